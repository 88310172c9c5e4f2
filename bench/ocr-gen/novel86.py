#!/usr/bin/python3 -B
"""An eighty-sixth group of screens, all from laundries, tailors, cobblers
and small repair shops (a tailor's direct messages with a customer's chat
forwarded in, an alterations shop's mail with the print shop's earlier mail
quoted, a phone repair counter's list of work orders, a bespoke workroom's
order board with one card open in a side panel, a cobbler's repair book
photographed with a sticky note on it, a watch repairers' forum thread, a
laundry's price list document with its notifications open, a dry cleaner's
till with a chat notification over it), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel86.py --out DIR [--seed novel86] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel86.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import ImageDraw

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, share_bar, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON86 = "杜戴夏钟汪任姜范方石姚谭廖邹熊金陆"
RARE86 = "覃逄"
GIVEN86 = ["德茂", "根发", "履安", "裕昌", "恒顺", "宝顺", "金娣", "美琴", "巧英", "银娣", "长贵", "振兴"]
EN_FIRST86 = ["Hilarion", "Bettany", "Aveline", "Lowenna", "Eithne", "Donnacha", "Orlaith", "Deirdre", "Muireann", "Iarla"]
EN_LAST86 = ["Rowse", "Jewell", "Opie", "Kessell", "Grigg", "Rawsthorne", "Whittaker", "Ambler", "Dearden", "Speight",
             "Swithenbank", "Horsfall"]
PINYIN86 = ["Du Demao", "Jiang Yuchang", "Yao Hengshun", "Liao Baoshun", "Zou Genfa", "Tan Meiqin"]

# what each look's asker is most likely to want
TAILOR86 = ([("定制西装领标", "领标"), ("量体预约海报", "量体预约"), ("门口挂的木招牌", "木招牌")],
            [("woven suit label", "suit label"), ("made-to-measure poster", "made-to-measure"),
             ("hanging shop sign", "hanging shop sign")])
ALTER86 = ([("改衣价目卡", "改衣价目"), ("改衣取件凭条", "取件凭条"), ("橱窗改衣广告贴", "改衣广告贴")],
           [("alterations price card", "alterations price"), ("collection slip", "collection slip"),
            ("window lettering for hems and zips", "window lettering")])
FIXPHONE86 = ([("维修保修卡", "保修卡"), ("柜台换屏价目牌", "换屏价目"), ("旧机回收活动图", "旧机回收")],
              [("repair promise card", "promise card"), ("screen repair price board", "screen repair price"),
               ("old-phone buyback graphic", "buyback")])
BESPOKE86 = ([("面料小样册封面", "小样册"), ("定制西装防尘袋印花", "防尘袋"), ("试衣间镜贴", "镜贴")],
             [("cloth bunch cover", "cloth bunch"), ("garment bag print", "garment bag"),
              ("fitting room mirror sticker", "mirror sticker")])
COBBLER86 = ([("修鞋价目牌", "修鞋价目"), ("皮鞋护理小卡", "皮鞋护理"), ("配钥匙灯箱片", "配钥匙")],
             [("shoe repair price board", "shoe repair price"), ("leather care card", "leather care"),
              ("key cutting lightbox panel", "key cutting")])
WATCH86 = ([("修表铺橱窗贴", "修表铺橱窗"), ("换表电池价目小牌", "换表电池"), ("钟表保养小册子", "保养小册")],
           [("watch repair window transfer", "window transfer"), ("battery swap price tent", "battery swap"),
            ("clock servicing booklet", "servicing booklet")])
LAUNDRY86 = ([("洗烫价目海报", "洗烫价目"), ("洗衣年卡卡面", "洗衣年卡"), ("洗衣袋印花", "洗衣袋")],
             [("wash and press price poster", "wash and press"), ("prepaid wash card", "wash card"),
              ("laundry bag print", "laundry bag")])
TILL86 = ([("衣架套广告", "衣架套"), ("取衣提醒小卡", "取衣提醒"), ("分店开张单页", "分店开张")],
          [("hanger cover ad", "hanger cover"), ("ready-to-collect card", "ready-to-collect"),
           ("new branch opening leaflet", "opening leaflet")])

ASKS86 = ["店里想做个{d}，你能帮着设计下吗", "{d}想请你出一版", "麻烦帮我们店弄个{d}", "想找你设计一下{d}"]
EN_ASKS86 = ["Might you design a {d}?", "The shop could really use a {d}", "Any chance you could draw up a {d}?",
             "I'm after a new {d} when you have time"]
# signs and windows are measured large, tags and cards small, price lists as pages, phone posts in pixels
LARGE86 = ([("宽1.3米 高0.55米", "1.3m×0.55m"), ("84×176厘米", "84cm×176cm"), ("A1 横着贴", "A1"), ("520×730mm", "520mm×730mm")],
           [("1.3m wide x 0.55m", "1.3m×0.55m"), ("84 x 176 cm", "84cm×176cm"), ("A1, sideways on", "A1"),
            ("520 x 730 mm", "520mm×730mm")])
SMALL86 = ([("45×90毫米", "45mm×90mm"), ("6×10cm", "6cm×10cm"), ("88×52mm 双面", "88mm×52mm"), ("A7 只印一面", "A7")],
           [("45 x 90 mm", "45mm×90mm"), ("6 by 10cm", "6cm×10cm"), ("88 x 52 mm, both sides", "88mm×52mm")])
PAGE86 = ([("A4 一张纸", "A4"), ("A5 对半折", "A5"), ("195×270毫米", "195mm×270mm")],
          [("A4, one sheet", "A4"), ("A5, folded in half", "A5"), ("195 x 270 mm", "195mm×270mm")])
SCREEN86 = ([("1080×1460", "1080×1460"), ("960*410", "960×410"), ("1236×650", "1236×650")],
            [("1080 x 1460 px", "1080×1460"), ("960x410", "960×410"), ("1236 x 650", "1236×650")])
SIZE_FORMS86 = ["大小{s}就好", "以{s}为准", "画面定在{s}"]
EN_SIZE_FORMS86 = ["{s} in size", "at {s}, please", "{s} is what fits"]
DEADLINES86 = [("换季大促前", "换季大促"), ("下周四早上开铺前", "下周四早上开铺"), ("12月23日中午前", "12月23日中午"), ("店庆前一天", "店庆前一天"),
               ("礼拜天收摊前", "礼拜天收摊"), ("冬至那天", "冬至那天")]
EN_DEADLINES86 = [("by the winter sale", "winter sale"), ("before we reopen on the 29th", "reopen on the 29th"),
                  ("by 11am on the 23rd", "11am on the 23rd"), ("before the coat rush", "coat rush"),
                  ("by half-day closing on Wednesday", "half-day closing")]
DEADLINE_FORMS86 = ["{t}得装上", "{t}能给到我就好", "劳驾{t}出稿"]
EN_DEADLINE_FORMS86 = ["it ought to be up {t}", "{t} would suit me nicely", "we would need it {t}"]
CHATTER86 = ["蒸汽熨斗又漏水了", "3号洗衣机脱水报错", "拉链头到货了放抽屉", "明天停水，今天早点收衣", "顶针和划粉快用完了"]
EN_CHATTER86 = ["The steam press is leaking again", "Zips and heel tips arrived, top drawer", "Machine 3 keeps faulting on spin",
                "Water's off tomorrow, close early"]
ACKS86 = ["行，店招照片发我", "好，先出两个样子给你挑", "没问题，周末前给你初稿", "收到，有矢量的logo吗"]
EN_ACKS86 = ["Sure, send me a photo of the window", "Happy to, I'll mock up two options", "Leave it with me till Friday",
             "Got it, have you a logo file?"]


person86 = novel.person_of(EN_FIRST86, EN_LAST86, PINYIN86, ["Du", "Fang", "Yao"], RARE86, COMMON86, GIVEN86, rare_share=0.02)


WORDS86 = dict(person=person86, asks=(ASKS86, EN_ASKS86), deadlines=(DEADLINES86, EN_DEADLINES86),
               size_forms=(SIZE_FORMS86, EN_SIZE_FORMS86), deadline_forms=(DEADLINE_FORMS86, EN_DEADLINE_FORMS86), mend=novel.as_written)


content_words86 = novel.content_of(WORDS86, EN_FIRST86, EN_LAST86)


def content86(rng, deliverables, sizes, no_size=0.12, no_deadline=0.1):
    """content_of()'s content, no decoy with the asker's given name (汪银娣 and 谭银娣 side by side read as one)."""
    k = content_words86(rng, deliverables, sizes, no_size, no_deadline)
    for i, name in enumerate(k["decoys"]):
        if " " not in name and " " not in k["asker"] and name[-2:] == k["asker"][-2:]:
            k["decoys"][i] = others86(rng, k, 1)[0]
    return k


def when86(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "16:23", "昨天 19:48"], ["just now", "9 min ago", "4:23 PM", "Yesterday 7:48 PM"])


def others86(rng, k, n):
    """n more people (customers, mostly) who are neither the asker nor a decoy."""
    out = []
    while len(out) < n:
        p = person86(rng, k["english"] and rng.random() < 0.8)
        if p != k["asker"] and p not in k["decoys"] and p not in out and p.split()[0] != k["asker"].split()[0] \
                and p[-2:] != k["asker"][-2:]:
            out.append(p)
    return out


def face(c, x, y, d, name):
    """A chat avatar the same for every message of one person."""
    c.rect(x, y, d, d, gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)], radius=d * 0.15)


def crop(c, h):
    """Cuts the canvas to h logical pixels high, where the page ends."""
    if h < c.h:
        c.image = c.image.crop((0, 0, c.image.width, c.px(h)))
        c.draw = ImageDraw.Draw(c.image)
        c.h = h
        c.drawn = [t for t in c.drawn if t["box"][3] <= c.image.height]


def hide_under(c, x, y, w, h):
    """Forgets the texts a panel drawn over them now covers, wholly or in part."""
    x0, y0, x1, y1 = c.px(x), c.px(y), c.px(x + w), c.px(y + h)
    c.drawn = [t for t in c.drawn if t["box"][2] <= x0 or t["box"][0] >= x1 or t["box"][3] <= y0 or t["box"][1] >= y1]


HAND86 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_tailor_dm(rng, scale, fonts):
    """A tailor's direct messages with a designer on a phone: the tailor's name is the chat's title; she forwards a
    customer's chat, asks for the design work in a bubble or two, names her cutter; the designer's own replies on
    the right."""
    k = content86(rng, TAILOR86, rng.choice([LARGE86, SMALL86, PAGE86]))
    _, th = gen.theme(rng)
    while th.get("outline"):  # bubbles as light as the page read as no bubbles at all
        _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, k["asker"], 17, 250), "sender")
    y = 88
    stamp = when86(rng, k)
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 26
    parts = said(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [("them", pick(rng, k, ["在吗？有个事想麻烦你", "忙不忙呀，想请你帮个忙"], ["Hello! Have you got a minute?",
                                                                   "Hi, are you busy this week?"]), "meta"),
             ("me", pick(rng, k, ["在的，你说", "不忙，啥事"], ["Sure, go ahead", "Not too busy, what's up?"]), "meta"),
             ("them", pick(rng, k, ["客人发来的，好多人这么问", "你看这个客人说的"], ["A customer sent me this, lots ask the same",
                                                                 "Look what this customer said"]), "meta"),
             ("forward", None, "meta")]
    items += [("them", p, "body") for p in parts]
    items += [("them", pick(rng, k, ["店里的照片找{n}师傅要", "布料小样在{n}那儿"], ["{n} in the workroom has photos of the shop",
                                                                 "{n} has the cloth samples"]).format(n=d[1]), "meta"),
              ("me", pick(rng, k, ACKS86, EN_ACKS86), "meta")]
    for who, text, role in items:
        if who == "forward":
            face(c, 12, y, 36, k["asker"])
            w, x = 262, 56
            head = ui(rng, k, ["{n}的聊天记录"], ["Chat history: {n}"]).format(n=d[0])
            asked = pick(rng, k, ["裤脚能改短吗？大衣换里子多少钱？", "西装袖子长了，你们能改吗"], ["Can you take up trousers? How much to reline a coat?",
                                                                            "My jacket sleeves are too long, can you fix?"])
            lines = wrap(c, d[0] + ui(rng, k, ["："], [": "]) + asked, 12, w - 24)[:3]
            h = 62 + len(lines) * 18
            c.rect(x, y, w, h, th["other"], radius=8)
            c.text(x + 12, y + 10, fit(c, head, 13, w - 24), 13, fg, "meta")
            yy = y + 32
            for line in lines:
                c.text(x + 12, yy, line, 12, grey, "meta")
                yy += 18
            c.rect(x + 12, y + h - 24, w - 24, 1, th["rule"])
            c.text(x + 12, y + h - 18, ui(rng, k, ["聊天记录"], ["Chat history"]), 10, grey, "chrome")
            y += h + 14
            continue
        if who == "them":
            face(c, 12, y, 36, k["asker"])
            y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 12
        else:
            face(c, c.w - 48, y, 36, "")
            y = bubble(c, 0, y, text, 14, 240, fg, th["own"], role, right=c.w - 56) + 12
    gen.input_bar(c, th, rng, c.h - 52)
    return c, k["truth"]


def cx_alter_mail(rng, scale, fonts):
    """An alterations shop's mail in a webmail reading pane: the action bar, From, To, Cc and date rows, the request
    with the sender's signature under it, and the print shop's earlier mail quoted at the foot."""
    k = content86(rng, ALTER86, rng.choice([SMALL86, LARGE86, PAGE86]), no_size=0.1)
    c = Canvas(1240, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 122), (226, 228, 232)
    accent = rng.choice([(18, 110, 200), (200, 70, 50), (40, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, accent)
    c.text(22, 14, ui(rng, k, ["邮箱"], ["Mail"]), 18, (255, 255, 255), "chrome", bold=True)
    c.rect(240, 10, 420, 30, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(254, 16, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, (235, 240, 245), "chrome")
    c.rect(0, 50, 210, c.h - 50, (246, 247, 249))
    c.rect(14, 64, 180, 36, accent, radius=18)
    c.text(62, 72, ui(rng, k, ["写信"], ["New mail"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 (3)", "已发送", "草稿箱", "印刷报价", "垃圾邮件"]],
                             [["Inbox (3)", "Sent", "Drafts", "Print quotes", "Junk"]])):
        if i == 0:
            c.rect(8, 118, 194, 30, mix((246, 247, 249), accent, 0.15), radius=4)
        c.text(28, 124 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 240
    w = c.w - x - 40
    acts = ui(rng, k, [["回复", "回复全部", "转发", "删除", "标记"]], [["Reply", "Reply all", "Forward", "Delete", "Flag"]])
    xx = x
    for a in acts:
        c.text(xx, 64, a, 13, fg, "chrome")
        xx += c.width(a, 13) + 28
    c.rect(x, 92, w, 1, rule)
    subject = pick(rng, k, ["店里要做的新东西，想请你帮忙", "改衣铺物料设计（附印刷报价）"],
                   ["A design job for the shop", "New bits for the shop (print quote below)"])
    c.text(x, 108, subject, 20, fg, "meta", bold=True)
    dot(c, x, 148, 44, rng, k["asker"])
    mail = "%s@%s" % (rng.choice(["hello", "shop", "orders"]), pick(rng, k, ["qiaoshou-gaiyi.cn"], ["hemline-alterations.co.uk"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：", "时间：")], [("From:", "To:", "Cc:", "Date:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 58, 148, labels[0], 12, grey, "chrome")
    c.text(x + 58 + lw, 147, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 13, True), 148, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 58, 168, labels[1], 12, grey, "chrome")
    c.text(x + 58 + lw, 168, d[0], 12, fg, "meta")
    c.text(x + 58, 188, labels[2], 12, grey, "chrome")
    c.text(x + 58 + lw, 188, ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[2], b=d[3]), 12, fg, "meta")
    c.text(x + 58, 208, labels[3], 12, grey, "chrome")
    c.text(x + 58 + lw, 208, ui(rng, k, ["2025年12月15日 周一 10:26"], ["Mon 15 Dec 2025, 10:26"]), 12, fg, "time")
    c.rect(x, 236, w, 1, rule)
    y = 254
    c.text(x, y, pick(rng, k, ["{n}你好，", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["年底来改衣服的客人多，好多人进门先问价钱，我想把店里弄得清楚一点。",
                                        "下面是印刷店的报价，我看了觉得还行。"],
                                ["We're busy with winter coats and everyone asks the prices first, so I want things clearer.",
                                 "The print shop's quote is below and looks fine to me."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["先谢谢啦！", "辛苦了。"], ["Many thanks,", "Thanks ever so much,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["店主 · 巧手改衣坊"], ["Owner · Hemline Alterations"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["西门路 18 号 · 0571-8%d"], ["18 Tanner Row · 01904 %d"]) % rng.randrange(100000, 999999), 12,
           grey, "meta")
    y += 78
    c.text(x, y, ui(rng, k, ["------------------ 原始邮件 ------------------"], ["-----Original Message-----"]), 12, grey, "meta")
    shop = rng.choice(["quotes@", "print@"]) + pick(rng, k, ["mingyin-kuaiyin.cn"], ["inkwell-print.co.uk"])
    qlabels = ui(rng, k, [("发件人：", "发送时间：", "主题：")], [("From:", "Sent:", "Subject:")])
    rows = [(qlabels[0], "%s <%s>" % (d[1], shop)), (qlabels[1], ui(rng, k, ["2025年12月12日 16:40"], ["12 December 2025 16:40"])),
            (qlabels[2], ui(rng, k, ["回复：印刷报价"], ["RE: Print quote"]))]
    y += 22
    for label, value in rows:
        c.text(x, y, label + " " + value, 12, grey, "meta")
        y += 20
    lines_at(c, x, y + 8, pick(rng, k, ["您好，铜版纸单面四色每百张 45 元，覆膜另加 10 元，文件请发 PDF，出血 3 毫米。",
                                        "不干胶和写真布都能做，下单后两个工作日出货，文件请转曲。"],
                                ["Hello, 350gsm silk, full colour one side is £38 per hundred, lamination extra; PDF with "
                                 "3mm bleed please.", "We can do vinyl or poster paper; two working days from order."]), 13, grey,
             "meta", w)
    return c, k["truth"]


def cx_repair_orders(rng, scale, fonts):
    """A phone repair counter's back office open on its work orders: a table of repairs, each with its customer,
    who took it in and the technician; one row is an in-house design job whose 'Raised by' cell is the asker, with
    the size and the date in their cells; the signed-in clerk in the top bar."""
    k = content86(rng, FIXPHONE86, rng.choice([SMALL86, LARGE86, SCREEN86]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 520, scale, (245, 246, 248), fonts)
    fg, grey, rule = (30, 33, 40), (112, 117, 128), (224, 227, 232)
    accent = rng.choice([(0, 150, 136), (63, 81, 181), (230, 100, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (34, 40, 52))
    c.text(22, 15, ui(rng, k, ["修单通 · 门店后台"], ["Mendwell Counter"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["人民路店  |  当班：{n}"], ["High St branch  |  Signed in: {n}"]).format(n=d[5]), 13,
                 (210, 215, 225), "meta")
    tabs = ui(rng, k, [["全部 32", "待检测 5", "维修中 9", "待取机 11", "内部事项 2"]],
              [["All 32", "Awaiting check 5", "In repair 9", "Ready 11", "In-house 2"]])
    x = 22
    for i, t in enumerate(tabs):
        c.text(x, 70, t, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(x, 94, c.width(t, 14, True), 3, accent)
        x += c.width(t, 14, True) + 32
    c.rect(c.w - 190, 64, 168, 34, accent, radius=4)
    c.text(c.w - 170, 72, ui(rng, k, ["+ 新建工单"], ["+ New job"]), 14, (255, 255, 255), "chrome", bold=True)
    heads = ui(rng, k, [["单号", "类型", "客户", "内容", "规格/备注", "交期", "提交人", "处理人", "状态"]],
               [["Job", "Type", "Customer", "Details", "Size / notes", "Due", "Raised by", "Technician", "Status"]])
    widths = [82, 72, 130, 330, 140, 150, 140, 150, 102]
    x0, y = 22, 112
    c.rect(x0, y, sum(widths), 36, (236, 238, 242))
    xx = x0
    for h, w in zip(heads, widths):
        c.text(xx + 10, y + 10, h, 12, grey, "chrome", bold=True)
        xx += w
    y += 36
    fixes = pick(rng, k, [["手机换外屏", "平板尾插松动", "手表换后盖电池", "笔记本键盘进水", "耳机仓不充电", "手机进水开不了机"]],
                 [["Cracked screen, replace", "Tablet charging port loose", "Smartwatch battery", "Laptop keyboard spill",
                   "Earbud case won't charge", "Phone dropped in water"]])
    notes = pick(rng, k, [["带壳", "无密码", "已备份", "客户自带配件", "加急"]], [["case on", "no passcode", "backed up", "own part",
                                                                        "rush"]])
    dues = ui(rng, k, [["今天 18:00", "明天 12:00", "12/19", "12/20 下午"]], [["Today 6pm", "Tomorrow noon", "19 Dec", "20 Dec pm"]])
    states = ui(rng, k, [["维修中", "待取机", "待检测"]], [["In repair", "Ready", "Checking"]])
    n = 5
    customers = others86(rng, k, n)
    rows = [["#%d" % (4810 + i), ui(rng, k, ["维修"], ["Repair"]), customers[i], fixes[i % len(fixes)], rng.choice(notes),
             rng.choice(dues), [d[2], d[3]][i % 2], [d[4], d[1]][(i + 1) % 2], rng.choice(states), "meta"] for i in range(n)]
    target = rng.randrange(1, n)
    rows.insert(target, ["#%d" % (4810 + n), ui(rng, k, ["设计"], ["Design"]), "—", said(rng, k, size=False, deadline=False),
                         dash(k["size_text"]), dash(due(k)), k["asker"], d[0], ui(rng, k, ["待接单"], ["Unassigned"]), "body"])
    for i, r in enumerate(rows):
        r[0] = "#%d" % (4810 + i)
    for r in rows:
        lines = wrap(c, r[3], 13, widths[3] - 20)[:3] or [""]
        rh = max(40, 18 + 20 * len(lines))
        c.rect(x0, y, sum(widths), rh, (255, 255, 255) if r[9] == "meta" else mix((255, 255, 255), accent, 0.07))
        c.rect(x0, y + rh - 1, sum(widths), 1, rule)
        xx = x0
        for col, w in enumerate(widths):
            role = r[9]
            if role == "body" and col in (0, 1, 2, 7, 8):
                role = "meta"
            if role == "body" and col == 6:
                role = "sender"
            if col == 3:
                for j, line in enumerate(lines):
                    c.text(xx + 10, y + 10 + j * 20, line, 13, fg, role)
            elif col == 1:
                chip(c, xx + 8, y + 8, r[col], 11, (255, 255, 255), accent if r[9] == "body" else (150, 156, 168), "meta")
            elif col == 8:
                c.text(xx + 10, y + 10, fit(c, r[col], 12, w - 16), 12, accent if r[9] == "body" else grey, "chrome")
            else:
                c.text(xx + 10, y + 10, fit(c, r[col], 13, w - 18), 13, fg, role)
            xx += w
        y += rh
    c.text(x0, y + 18, ui(rng, k, ["共 32 条  ·  每页 6 条"], ["32 jobs  ·  6 per page"]), 12, grey, "chrome")
    c.text_right(x0 + sum(widths), y + 18, "<  1  2  3  4  5  6  >", 12, grey, "chrome")
    return c, k["truth"]


def cx_bespoke_board(rng, scale, fonts):
    """A bespoke tailor's workroom board with one card open in a side panel: behind it the columns of garment orders
    with their customers; the panel's fields give who requested the design card, who it is assigned to and the
    customer's order it is for, with the size and the due date there or in the description; a comment under it."""
    k = content86(rng, BESPOKE86, rng.choice([SMALL86, PAGE86, LARGE86]), no_deadline=0.12)
    c = Canvas(1280, 700, scale, (238, 235, 230), fonts)
    fg, grey, rule = (36, 34, 32), (118, 112, 106), (222, 218, 212)
    accent = rng.choice([(120, 80, 50), (40, 70, 110), (90, 110, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, accent)
    c.text(20, 14, ui(rng, k, ["锦衣定制 · 工坊看板"], ["Gussetworks Bespoke · Workroom"]), 17, (255, 255, 255), "chrome", bold=True)
    cols = ui(rng, k, [["待量体", "裁剪中", "试穿"]], [["To measure", "Cutting", "Fitting"]])
    garments = pick(rng, k, [["三件套西装", "大衣改腰身", "中式立领衫", "婚礼礼服", "羊毛马甲", "衬衫六件"]],
                    [["Three-piece suit", "Overcoat, take in waist", "Mandarin collar shirt", "Wedding morning suit",
                      "Wool waistcoat", "Six shirts"]])
    clients = others86(rng, k, 7) + [d[3]]
    rng.shuffle(clients)
    n = 0
    for i, col in enumerate(cols):
        x = 20 + i * 272
        count = 3 if i < 2 else 2
        c.rect(x, 66, 260, 618, (228, 224, 218), radius=8)
        c.text(x + 12, 78, "%s  %d" % (col, count), 13, fg, "chrome", bold=True)
        for j in range(count):
            yy = 108 + j * 118
            c.rect(x + 8, yy, 244, 106, (255, 255, 255), radius=6)
            c.text(x + 20, yy + 12, fit(c, garments[(n + i) % len(garments)], 13, 220), 13, fg, "meta", bold=True)
            c.text(x + 20, yy + 38, fit(c, ui(rng, k, ["客户：{n}"], ["Client: {n}"]).format(n=clients[n]), 12, 220), 12, grey, "meta")
            c.text(x + 20, yy + 62, ui(rng, k, ["试穿 12/%d"], ["Fitting %d Dec"]) % (17 + i + j), 11, grey, "time")
            n += 1
    px = 840
    c.rect(px - 4, 50, 4, c.h - 50, mix((238, 235, 230), (0, 0, 0), 0.12))
    c.rect(px, 50, c.w - px, c.h - 50, (255, 255, 255))
    pw = c.w - px - 48
    c.text(px + 24, 66, ui(rng, k, ["设计需求 · D-%03d"], ["Design request · D-%03d"]) % rng.randrange(1, 300), 12, grey, "chrome")
    c.text_right(c.w - 22, 62, "×", 20, grey, "chrome")
    y = lines_at(c, px + 24, 94, k["deliverable"], 19, fg, "meta", pw, 1.35, bold=True) + 10
    in_fields = rng.random() < 0.6
    rows = [(ui(rng, k, ["提交人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[1], "meta"),
            (ui(rng, k, ["关联订单"], ["For order"]), ui(rng, k, ["#%d · {n}的礼服"], ["#%d · {n}'s suit"]).format(n=d[3])
             % rng.randrange(2100, 2999), "meta")]
    if in_fields:
        rows += [(ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"), (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    for label, value, role in rows:
        field(c, px + 24, y, label, fit(c, value, 13, pw - 120), 13, fg, grey, role, 120)
        y += 32
    c.text(px + 24, y, ui(rng, k, ["标签"], ["Labels"]), 13, grey, "chrome")
    chip(c, px + 144, y - 3, ui(rng, k, ["平面设计"], ["Graphics"]), 12, (255, 255, 255), accent, "chrome")
    y += 40
    c.rect(px + 24, y, pw, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, px + 24, y + 42, said(rng, k, size=not in_fields, deadline=not in_fields, joined=rng.random() < 0.5), 14, fg,
                 "body", pw, 1.6) + 16
    c.rect(px + 24, y, pw, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 46
    dot(c, px + 24, y, 30, rng, d[2])
    c.text(px + 64, y, d[2], 13, fg, "meta", bold=True)
    c.text(px + 64 + c.width(d[2], 13, True) + 10, y + 1, when86(rng, k), 11, grey, "time")
    lines_at(c, px + 64, y + 22, pick(rng, k, ["面料是藏青人字呢，配色可以参考", "客人喜欢低调一点的"], ["The cloth is navy herringbone, "
                                                                          "worth matching", "The client likes it understated"]),
             13, fg, "meta", pw - 44)
    c.rect(px + 24, c.h - 64, pw, 40, (248, 247, 245), radius=6, outline=rule)
    c.text(px + 38, c.h - 53, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_cobbler_book(rng, scale, fonts):
    """A cobbler's repair book photographed on the counter: the printed page with the day's tickets written in (the
    customer, the shoes, the work, the pick-up day and who took them in), and a yellow sticky note stuck below them,
    addressed to the designer, asking for the design work and signed by the asker."""
    k = content86(rng, COBBLER86, rng.choice([LARGE86, SMALL86, PAGE86]), no_size=0.15)
    c = Canvas(860, 720, scale, (236, 232, 222), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 46, 120), (36, 36, 40), (110, 30, 30)])
    pen2 = rng.choice([(40, 40, 44), (20, 60, 130)])
    d = k["decoys"]
    title = pick(rng, k, ["老街修鞋铺 · 修鞋取件登记"], ["LAST & AWL SHOE REPAIRS · REPAIR BOOK"])
    c.text((c.w - c.width(title, 22, True)) / 2, 44, title, 22, ink, "meta", bold=True)
    c.text(64, 92, ui(rng, k, ["日期："], ["Date: "]), 14, ink, "chrome")
    pen_text(c, HAND86, 64 + c.width(ui(rng, k, ["日期："], ["Date: "]), 14) + 8, 88, ui(rng, k, ["12月15日"], ["15/12"]), 18, pen2,
             "time")
    heads = ui(rng, k, [["票号", "顾客", "鞋", "修理项目", "取件日", "经手"]], [["No.", "Customer", "Shoes", "Work", "Ready", "Took in"]])
    xs = [64, 124, 254, 384, 604, 700]
    y = 136
    c.rect(56, y - 8, 748, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(56, y + 28, 748, 1, ink)
    for xx in xs[1:]:
        c.rect(xx - 8, y - 8, 1, 280, (150, 146, 138))
    customers = others86(rng, k, 5)
    shoes = pick(rng, k, [["男皮鞋", "高跟鞋", "短靴", "运动鞋", "皮包"]], [["Brogues", "Heels", "Chelsea boots", "Trainers", "Handbag"]])
    works = pick(rng, k, [["换半掌", "换鞋跟", "拉链换新", "补胶", "换包带"]], [["Half soles", "New heel tips", "New zip", "Re-glue sole",
                                                                   "New strap"]])
    for i in range(5):
        yy = y + 42 + i * 48
        pen_text(c, HAND86, xs[0], yy, "%d" % (318 + i), 16, pen2, "meta")
        pen_text(c, HAND86, xs[1], yy, customers[i].split()[0], 16, pen2, "meta")
        pen_text(c, HAND86, xs[2], yy, shoes[i], 16, pen2, "meta")
        pen_text(c, HAND86, xs[3], yy, works[i], 16, pen2, "meta")
        pen_text(c, HAND86, xs[4], yy, ui(rng, k, ["12/%d"], ["%d/12"]) % (17 + i % 3), 16, pen2, "time")
        pen_text(c, HAND86, xs[5], yy, [d[1], d[2]][i % 2].split()[0], 16, pen2, "meta")
        c.rect(56, yy + 34, 748, 1, (178, 174, 164))
    y += 300
    terms = pick(rng, k, ["凭此单取件，三十天未取不再保管。修好的鞋请当面验收，离店后恕不负责。"],
                 ["Bring this ticket to collect. Items not collected within 30 days may be disposed of. Please check your "
                  "shoes before you leave the counter."])
    lines_at(c, 64, y + 10, terms, 12, ink, "meta", 300, 1.6)
    c.text(64, y + 140, ui(rng, k, ["钥匙 · 修表 · 换电池 · 修包"], ["Keys · Watch straps · Batteries · Bags"]), 13, ink, "meta",
           bold=True)
    # the sticky note
    nx, nw = 410, 390
    lines = wrap(c, said(rng, k, joined=rng.random() < 0.5), 19, nw - 40)
    nh = 110 + len(lines) * 32
    ny = min(y, c.h - 16 - nh)
    c.rect(nx + 5, ny + 6, nw, nh, (200, 192, 170))
    c.rect(nx, ny, nw, nh, (252, 236, 130))
    yy = ny + 16
    pen_text(c, HAND86, nx + 20, yy, ui(rng, k, ["给{n}："], ["For {n}:"]).format(n=d[0]), 18, pen, "meta")
    yy += 36
    for line in lines:
        pen_text(c, HAND86, nx + 20, yy, line, 19, pen, "body")
        yy += 32
    sig = ("—— " if not k["english"] else "— ") + k["asker"]
    pen_text(c, HAND86, nx + nw - 24 - c.width(sig, 19), yy + 6, sig, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_watch_forum(rng, scale, fonts):
    """A watch and clock repairers' forum: the opening post's byline 'Posted by' the asker, her post asking for the
    design work, the comment thread under it (a reply that names another member, a nested answer), and the
    moderators listed in the sidebar."""
    k = content86(rng, WATCH86, rng.choice([LARGE86, SMALL86, PAGE86]))
    dark = rng.random() < 0.3
    bg, panel = ((22, 24, 28), (34, 37, 42)) if dark else ((232, 234, 238), (255, 255, 255))
    fg, grey = ((222, 224, 228), (148, 152, 160)) if dark else ((28, 30, 36), (116, 120, 130))
    accent = rng.choice([(190, 140, 40), (50, 110, 180), (160, 60, 80)])
    c = Canvas(1200, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(24, 14, ui(rng, k, ["擒纵圈 · 钟表修复同好"], ["Escapement Circle"]), 18, accent, "chrome", bold=True)
    c.rect(330, 11, 380, 30, mix(panel, fg, 0.06), radius=15)
    c.text(348, 17, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    c.text_right(c.w - 24, 17, ui(rng, k, ["发帖   消息   登录"], ["New post   Inbox   Log in"]), 13, grey, "chrome")
    mx, mw = 24, 800
    title = pick(rng, k, ["【求助】小铺子想换个门面", "自家修表铺的物料，求会设计的朋友"], ["Help wanted: sprucing up my little repair counter",
                                                                     "Any designers here? Small job for my shop"])
    story = pick(rng, k, ["开了十二年的修表铺，主要换电池、洗油、配表带，门口一直没像样的招牌。", "店在菜场旁边，老顾客多，年轻人路过都不知道能修表。"],
                 ["Twelve years fixing watches - batteries, services, straps - and still nothing decent in the window.",
                  "I'm next to the market; regulars know me but younger folk walk past."])
    ask = said(rng, k, joined=rng.random() < 0.5)
    h = 42 + len(wrap(c, title, 19, mw - 40)) * 19 * 1.35 + 8 + (len(wrap(c, story, 14, mw - 40)) + len(wrap(c, ask, 14, mw - 40))) \
        * 14 * 1.6 + 16 + 96 + 36
    c.rect(mx, 68, mw, h, panel, radius=6)
    by = ui(rng, k, ["修表铺子交流  ·  由 "], ["Repair bench talk  ·  Posted by "])
    c.text(mx + 20, 84, by, 12, grey, "meta")
    bx = mx + 20 + c.width(by, 12)
    c.text(bx, 84, k["asker"], 12, fg, "sender", bold=True)
    c.text(bx + c.width(k["asker"], 12, True) + 4, 84, ui(rng, k, [" 发布 · 5小时前"], [" · 5 hours ago"]), 12, grey, "time")
    y = lines_at(c, mx + 20, 110, title, 19, fg, "meta", mw - 40, 1.35, bold=True) + 8
    y = lines_at(c, mx + 20, y, story, 14, fg, "meta", mw - 40, 1.6) + 6
    y = lines_at(c, mx + 20, y, ask, 14, fg, "body", mw - 40, 1.6) + 10
    for j in range(3):
        c.rect(mx + 20 + j * 130, y, 118, 80, mix(rng.choice(gen.AVATARS), panel, 0.45), radius=4)
    y += 96
    c.text(mx + 20, y, ui(rng, k, ["▲ %d   ·   %d 条评论   ·   分享   ·   收藏"], ["▲ %d   ·   %d comments   ·   Share   ·   Save"])
           % (rng.randrange(12, 90), 3), 12, grey, "chrome")
    y = 68 + h + 16
    replies = [(d[0], 0, pick(rng, k, ["去过楼主的店，手艺没得说，支持！", "这种老店就该好好打扮一下"],
                               ["Been to the shop, lovely work. Good luck!", "Shops like this deserve a proper front"]),
                ui(rng, k, ["4小时前"], ["4h ago"])),
               (d[1], 36, pick(rng, k, ["@{n} 你上次给钟表店做的那个就不错", "@{n} 接不接？你擅长这个"],
                                ["@{n} you did one for a clockmaker last year, didn't you?", "@{n} right up your street"])
                .format(n=d[2]), ui(rng, k, ["3小时前"], ["3h ago"])),
               (d[3], 0, pick(rng, k, ACKS86, EN_ACKS86), ui(rng, k, ["1小时前"], ["1h ago"]))]
    ch = 32 + sum(26 + len(wrap(c, text, 13, mw - 80 - indent)) * 19.5 + 14 for _, indent, text, _ in replies)
    c.rect(mx, y, mw, ch, panel, radius=6)
    bottom = y + ch
    y += 16
    for who, indent, text, when in replies:
        x = mx + 20 + indent
        if indent:
            c.rect(x - 16, y - 4, 2, 60, mix(panel, fg, 0.2))
        dot(c, x, y, 26, rng, who)
        c.text(x + 36, y + 4, who, 12, fg, "meta", bold=True)
        c.text(x + 42 + c.width(who, 12, True), y + 5, when, 11, grey, "time")
        y = lines_at(c, x + 36, y + 26, text, 13, fg, "meta", mw - 80 - indent, 1.5) + 14
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 68, sw, 320, panel, radius=6)
    c.text(sx + 18, 84, ui(rng, k, ["关于本圈"], ["About this circle"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 114, pick(rng, k, ["修表师傅和爱好者的交流地，机芯、工具、店铺经营都能聊。"],
                                   ["Watch and clock repairers, pros and hobbyists: movements, tools and running a bench."]),
             13, grey, "meta", sw - 36, 1.5)
    c.text(sx + 18, 200, ui(rng, k, ["成员 2.4k  ·  在线 86"], ["2.4k members  ·  86 online"]), 12, grey, "meta")
    c.text(sx + 18, 240, ui(rng, k, ["版主"], ["Moderators"]), 13, fg, "chrome", bold=True)
    c.text(sx + 18, 266, fit(c, d[4], 13, sw - 36), 13, accent, "meta")
    c.text(sx + 18, 290, fit(c, d[5], 13, sw - 36), 13, accent, "meta")
    c.rect(sx, 404, sw, 150, panel, radius=6)
    c.text(sx + 18, 420, ui(rng, k, ["版规"], ["Rules"]), 14, fg, "chrome", bold=True)
    for i, rule in enumerate(ui(rng, k, [["1. 不卖假表", "2. 报价请私信", "3. 求助带照片"]],
                                [["1. No replicas", "2. Prices by message", "3. Photos with questions"]])):
        c.text(sx + 18, 450 + i * 26, rule, 12, grey, "meta")
    crop(c, max(bottom, 554) + 20)
    return c, k["truth"]


def cx_pricelist_share(rng, scale, fonts):
    """A laundry's price list open in an online document with its comment column, and the notifications panel
    dropped down over it: 'X shared with you' with the message the asker wrote when sharing (the request), another
    member's mention, an edit; the doc's last editor in the top bar."""
    k = content86(rng, LAUNDRY86, rng.choice([LARGE86, PAGE86, SMALL86]))
    c = Canvas(1280, 800, scale, (246, 247, 249), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (0, 128, 96), (200, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    doc = ui(rng, k, ["洁衣坊 冬季价目表"], ["Suds & Press winter prices"])
    c.text(20, 10, doc, 16, fg, "chrome")
    c.text(20, 33, ui(rng, k, ["最近编辑：{n} · 昨天"], ["Last edit by {n} · yesterday"]).format(n=d[0]), 11, grey, "meta")
    c.circle(c.w - 182, 14, 28, (236, 238, 242))
    c.text(c.w - 175, 18, "◎", 15, grey, "chrome")
    c.circle(c.w - 162, 10, 14, (220, 50, 50))
    c.text(c.w - 158, 10, "3", 9, (255, 255, 255), "chrome")
    share_bar(c, rng, k, accent, rule, grey)
    px, pw = 50, 760
    c.rect(px, 80, pw, 740, (255, 255, 255), outline=rule)
    c.text(px + 56, 124, ui(rng, k, ["洁衣坊 · 洗衣价目"], ["Suds & Press · Price list"]), 24, fg, "meta", bold=True)
    c.text(px + 56, 170, pick(rng, k, ["价格含熨烫，特殊面料另议。会员九折。"], ["Prices include pressing; delicate fabrics by quote. "
                                                                 "Members 10% off."]), 13, grey, "meta")
    heads = ui(rng, k, [["衣物", "干洗", "水洗", "熨烫"]], [["Item", "Dry clean", "Wash", "Press only"]])
    items = pick(rng, k, [["衬衫", "西装两件套", "羽绒服", "羊毛大衣", "真丝连衣裙", "窗帘（每公斤）", "床品四件套"]],
                 [["Shirt", "Two-piece suit", "Down jacket", "Wool overcoat", "Silk dress", "Curtains (per kg)", "Duvet cover set"]])
    cur = "¥" if not k["ui_en"] else "£"
    xs = [px + 56, px + 300, px + 450, px + 600]
    y = 212
    c.rect(px + 54, y - 6, pw - 108, 32, (242, 244, 246))
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, fg, "chrome", bold=True)
    y += 34
    rows_y = []
    for it, base in zip(items, [12, 45, 40, 50, 35, 12, 30]):
        rows_y.append(y)
        vals = [it] + [cur + str(max(5, int(base * f * rng.uniform(0.9, 1.2) / 5) * 5)) if rng.random() < 0.85 else "—"
                       for f in (1.3, 1.0, 0.5)]
        for xx, v in zip(xs, vals):
            c.text(xx, y, v, 13, fg, "meta")
        c.rect(px + 54, y + 26, pw - 108, 1, rule)
        y += 38
    lines_at(c, px + 56, y + 20, pick(rng, k, ["收衣时请当面检查口袋；七天内免费保管，逾期每天收取保管费。"],
                                       ["Please empty pockets at the counter; we keep items free for seven days."]), 13, grey,
             "meta", pw - 112)
    # the comment column
    cx = px + pw + 30
    cw = c.w - cx - 24
    comments = [(d[1], pick(rng, k, ["羽绒服是不是该涨五块？", "窗帘按公斤算客人总问"], ["Should down jackets go up a bit?",
                                                                        "Customers keep asking about curtain pricing"]),
                 rows_y[3], False),
                (d[2], pick(rng, k, ["会员折扣已和老板确认", "真丝那行改好了"], ["Member discount agreed with the owner", "Silk row fixed"]),
                 rows_y[6], True)]
    for who, text, anchor, resolved in comments:
        y = anchor - 10
        lines = wrap(c, text, 13, cw - 28)
        h = 60 + len(lines) * 20
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=rule)
        dot(c, cx + 12, y + 12, 26, rng, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 130), 13, fg, "meta", bold=True)
        c.text(cx + 46, y + 28, when86(rng, k), 11, grey, "time")
        if resolved:
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        lines_at(c, cx + 14, y + 50, text, 13, grey if resolved else fg, "meta", cw - 28, 1.5)
    # the notifications panel over it
    nw = 400
    nx = c.w - nw - 20
    ask = said(rng, k, joined=True)
    alines = wrap(c, ui(rng, k, ["“%s”"], ['"%s"']) % ask, 13, nw - 84)
    notes = [("share", k["asker"], 96 + len(alines) * 20),
             ("mention", d[3], 84), ("edit", d[4], 64)]
    if rng.random() < 0.5:
        notes[0], notes[1] = notes[1], notes[0]
    nh = 50 + sum(n[2] for n in notes) + 40
    ny = 62
    hide_under(c, nx, ny, nw + 4, nh + 5)
    c.rect(nx + 4, ny + 5, nw, nh, (200, 202, 208), radius=10)
    c.rect(nx, ny, nw, nh, (255, 255, 255), radius=10, outline=rule)
    c.text(nx + 18, ny + 16, ui(rng, k, ["通知"], ["Notifications"]), 15, fg, "chrome", bold=True)
    c.text_right(nx + nw - 18, ny + 18, ui(rng, k, ["全部标为已读"], ["Mark all read"]), 12, accent, "chrome")
    y = ny + 50
    for kind, who, h in notes:
        c.rect(nx + 1, y, nw - 2, 1, rule)
        dot(c, nx + 16, y + 14, 32, rng, who)
        tx = nx + 60
        if kind == "share":
            c.circle(nx + nw - 22, y + 18, 8, accent)
            c.text(tx, y + 12, fit(c, who, 13, 200), 13, fg, "sender", bold=True)
            verb = ui(rng, k, [" 共享给你"], [" shared a document with you"])
            c.text(tx + c.width(fit(c, who, 13, 200), 13, True), y + 12, fit(c, verb, 13, nw - 100 - c.width(who, 13, True)), 13, fg,
                   "chrome")
            c.text(tx, y + 34, fit(c, "「%s」" % doc if not k["ui_en"] else doc, 13, nw - 90), 13, accent, "chrome")
            yy = y + 58
            for line in alines:
                c.text(tx, yy, line, 13, fg, "body")
                yy += 20
            c.text(tx, yy + 4, ui(rng, k, ["可编辑 · 12分钟前"], ["Can edit · 12 min ago"]), 11, grey, "time")
        elif kind == "mention":
            c.text(tx, y + 12, fit(c, who + ui(rng, k, [" 在评论中提到了你"], [" mentioned you in a comment"]), 13, nw - 90), 13, fg,
                   "meta")
            c.text(tx, y + 34, fit(c, pick(rng, k, ["@你 床品四件套的价格再核对一下", "@你 这周末能来帮忙收衣吗"],
                                           ["@you can you double-check the duvet price?", "@you free to help on the counter Saturday?"]),
                                   12, nw - 90), 12, grey, "meta")
            c.text(tx, y + 56, ui(rng, k, ["1小时前"], ["1 hour ago"]), 11, grey, "time")
        else:
            c.text(tx, y + 12, fit(c, who + ui(rng, k, [" 编辑了此文档"], [" edited this document"]), 13, nw - 90), 13, fg, "meta")
            c.text(tx, y + 34, ui(rng, k, ["昨天 21:05"], ["Yesterday 9:05 PM"]), 11, grey, "time")
        y += h
    c.rect(nx + 1, y, nw - 2, 1, rule)
    c.text(nx + 18, y + 12, ui(rng, k, ["查看全部通知"], ["See all notifications"]), 12, accent, "chrome")
    return c, k["truth"]


def cx_laundry_till(rng, scale, fonts):
    """A dry cleaner's till on the counter PC: the customer's card and the ticket being rung up, the garment keys,
    the signed-in clerk; over its corner a chat app's notification from the branches' group, each line "name: text",
    the asker's line carrying the request."""
    k = content86(rng, TILL86, rng.choice([SMALL86, PAGE86, LARGE86]))
    c = Canvas(1280, 780, scale, (232, 236, 240), fonts)
    fg, grey, rule = (28, 32, 40), (110, 116, 126), (218, 222, 228)
    accent = rng.choice([(0, 120, 200), (0, 140, 110), (180, 60, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (30, 38, 50))
    c.text(20, 14, ui(rng, k, ["净衫洗衣 · 收银台"], ["Pressline Dry Cleaners · Till"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["收银员：{n}   |   12-16 周二"], ["Clerk: {n}   |   Tue 16 Dec"]).format(n=d[5]), 13,
                 (200, 208, 220), "meta")
    # the customer and the ticket
    c.rect(20, 66, 500, 110, (255, 255, 255), radius=6)
    customer = others86(rng, k, 1)[0]
    c.text(38, 80, ui(rng, k, ["会员"], ["Member"]), 12, grey, "chrome")
    c.text(38, 100, customer, 17, fg, "meta", bold=True)
    c.text(38, 132, ui(rng, k, ["138****%04d  ·  余额 ¥%d"], ["07700 9%05d  ·  Balance £%d"]) % (rng.randrange(10000),
                                                                                             rng.randrange(20, 400)), 12, grey,
           "meta")
    c.rect(20, 190, 500, 560, (255, 255, 255), radius=6)
    heads = ui(rng, k, [["衣物", "服务", "数量", "金额"]], [["Item", "Service", "Qty", "Amount"]])
    xs = [38, 220, 350, 430]
    for xx, h in zip(xs, heads):
        c.text(xx, 206, h, 12, grey, "chrome", bold=True)
    c.rect(38, 230, 464, 1, rule)
    goods = pick(rng, k, [["衬衫", "西裤", "羊绒大衣", "羽绒服", "领带"]], [["Shirt", "Trousers", "Cashmere coat", "Down jacket", "Tie"]])
    services = ui(rng, k, [["干洗", "水洗", "熨烫"]], [["Dry clean", "Wash", "Press"]])
    cur = "¥" if not k["ui_en"] else "£"
    total = 0
    y = 242
    for g in goods[:rng.randrange(3, 6)]:
        q, p = rng.randrange(1, 4), rng.randrange(1, 9) * 5
        total += q * p
        for xx, v in zip(xs, [g, rng.choice(services), str(q), "%s%d" % (cur, q * p)]):
            c.text(xx, y, v, 13, fg, "meta")
        y += 34
    c.rect(38, 640, 464, 1, rule)
    c.text(38, 656, ui(rng, k, ["取衣日：12月19日"], ["Ready: Fri 19 Dec"]), 13, fg, "time")
    c.text_right(502, 652, "%s%d" % (cur, total), 22, fg, "meta", bold=True)
    # the garment keys and the pay button
    kx = 540
    keys = pick(rng, k, [["衬衫", "西装", "大衣", "羽绒服", "裤子", "裙子", "床品", "窗帘", "鞋", "包", "皮衣", "其他"]],
                [["Shirt", "Suit", "Coat", "Down", "Trousers", "Skirt", "Bedding", "Curtains", "Shoes", "Bags", "Leather",
                  "Other"]])
    for i, key in enumerate(keys):
        x, yy = kx + (i % 4) * 182, 66 + (i // 4) * 96
        c.rect(x, yy, 170, 84, (255, 255, 255), radius=8, outline=rule)
        c.text(x + (170 - c.width(key, 16, True)) / 2, yy + 30, key, 16, fg, "chrome", bold=True)
    c.rect(kx, 370, 716, 60, accent, radius=8)
    pay = ui(rng, k, ["收款"], ["Take payment"])
    c.text(kx + (716 - c.width(pay, 20, True)) / 2, 386, pay, 20, (255, 255, 255), "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["挂单", "打印小票", "作废"]], [["Hold", "Print ticket", "Void"]])):
        c.rect(kx + i * 244, 446, 228, 44, (255, 255, 255), radius=6, outline=rule)
        c.text(kx + i * 244 + (228 - c.width(b, 14)) / 2, 458, b, 14, fg, "chrome")
    # the notification over the corner
    tw = 400
    tx = c.w - tw - 20
    sep = "：" if not k["ui_en"] else ": "
    msgs = [(d[1], pick(rng, k, CHATTER86, EN_CHATTER86), "meta"), (k["asker"], said(rng, k, joined=True), "body")]
    if rng.random() < 0.5:
        msgs.append((d[2], "@%s %s" % (d[3], pick(rng, k, ["你们店有旧的吗", "这个你之前弄过"], ["did your branch have one?",
                                                                                   "you sorted one before"])), "meta"))
    if rng.random() < 0.4:
        msgs.reverse()
    body = [(who + sep, wrap(c, who + sep + text, 13, tw - 48), role) for who, text, role in msgs]
    th = 74 + sum(len(b[1]) for b in body) * 20 + 50
    ty = c.h - th - 16
    hide_under(c, tx, ty, tw + 4, th + 6)
    c.rect(tx + 4, ty + 6, tw, th, (170, 176, 186), radius=10)
    c.rect(tx, ty, tw, th, (250, 251, 252), radius=10, outline=rule)
    c.rect(tx + 16, ty + 14, 20, 20, rng.choice(gen.AVATARS), radius=5)
    c.text(tx + 44, ty + 15, ui(rng, k, ["小蜂"], ["Hivechat"]), 12, grey, "chrome")
    c.text_right(tx + tw - 16, ty + 15, ui(rng, k, ["现在"], ["now"]), 11, grey, "time")
    c.text(tx + 16, ty + 42, ui(rng, k, ["净衫各门店群（%d条新消息）"], ["Pressline branches (%d new)"]) % len(msgs), 14, fg, "meta",
           bold=True)
    y = ty + 70
    for prefix, lines, role in body:
        for j, line in enumerate(lines):
            if j == 0 and line.startswith(prefix):
                c.text(tx + 16, y, prefix, 13, fg, "sender" if role == "body" else "meta", bold=True)
                c.text(tx + 16 + c.width(prefix, 13, True), y, line[len(prefix):], 13, fg, role)
            else:
                c.text(tx + 16, y, line, 13, fg, role)
            y += 20
    y += 10
    for i, b in enumerate(ui(rng, k, [["回复", "忽略"]], [["Reply", "Dismiss"]])):
        c.rect(tx + 16 + i * 100, y, 88, 28, (236, 238, 242), radius=6)
        c.text(tx + 16 + i * 100 + (88 - c.width(b, 13)) / 2, y + 6, b, 13, fg, "chrome")
    return c, k["truth"]


LOOKS86 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS86, "novel86.")
