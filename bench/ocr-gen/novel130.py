#!/usr/bin/python3 -B
"""A hundred-and-thirtieth group of screens, all from fish farms and hatcheries
(the hatchery crew's group chat on a phone with the names inside the bubbles,
a supplier's earlier mail quoted under the asker's in a phone's mail app, a
materials approval open in the farm's office app on a phone, the marketing
board of cards with one card open over it, the hatchery office's whiteboard
photographed, a planning meeting's invite open in a desktop calendar, a request
form's single response in an online form tool, the water-quality monitoring
dashboard with chat pop-ups over it), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel130.py --out DIR [--seed novel130] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel130.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON130 = "伍蒲项卓靳季祁阮"
RARE130 = "水渠"
GIVEN130 = ["泓渊", "沅汀", "溯川", "泽渟", "滢洲", "淼生", "沛鳞", "汐苒", "澄渚", "鲤生", "汀蘅", "洄舟"]
EN_FIRST130 = ["Torcuil", "Ruairidh", "Somhairle", "Fionnlagh", "Iomhar", "Raonaid", "Oighrig", "Peigi"]
EN_LAST130 = ["Maclennan", "MacInnes", "MacLeod", "Macsween", "Morrison", "Macritchie", "Skelbo", "Tolmie"]
PINYIN130 = ["Wu Hongyuan", "Pu Yuanting", "Xiang Suchuan", "Zhuo Yingzhou", "Jin Miaosheng", "Ji Peilin"]

ASKS130 = ["场里想请设计做一个{d}", "{d}想麻烦设计部出一版", "孵化车间这边缺个{d}", "能不能抽空帮我们弄个{d}"]
EN_ASKS130 = ["Could the design desk do us a {d}?", "The hatchery is after a {d}", "Would you have time for a {d}?",
              "We're hoping design can turn out a {d}"]
# signs by the ponds are measured large, labels and badges small, booklets as pages, the shop and the stream in pixels
LARGE130 = ([("宽5米 高2.2米", "5m×2.2m"), ("240×120厘米", "240cm×120cm"), ("1500×3000mm", "1500mm×3000mm"), ("A0 竖版", "A0")],
            [("5 m wide by 2.2 m high", "5m×2.2m"), ("240 x 120 cm", "240cm×120cm"), ("1500 x 3000 mm", "1500mm×3000mm"),
             ("A0, portrait", "A0")])
SMALL130 = ([("85×125毫米", "85mm×125mm"), ("A6 双面印", "A6"), ("9×13cm", "9cm×13cm"), ("60×40毫米 不干胶", "60mm×40mm")],
            [("85 x 125 mm", "85mm×125mm"), ("A6, printed both sides", "A6"), ("9 by 13 cm", "9cm×13cm"),
             ("60 x 40 mm self-adhesive", "60mm×40mm")])
PAGE130 = ([("A4 三折页", "A4"), ("B5 骑马订", "B5"), ("180×260毫米", "180mm×260mm")],
           [("A4, folded in three", "A4"), ("B5, stapled", "B5"), ("180 x 260 mm", "180mm×260mm")])
SCREEN130 = ([("1242*1660 竖图", "1242×1660"), ("1080*1440", "1080×1440"), ("1920*1200 横版", "1920×1200")],
             [("1242 x 1660 px, portrait", "1242×1660"), ("1080 by 1440", "1080×1440"), ("1920 x 1200, landscape", "1920×1200")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT130 = [(("鱼苗出塘通知海报", "出塘通知"), ("fry collection days poster", "fry collection"), [LARGE130, SCREEN130]),
           (("加州鲈苗价目牌", "鲈苗价目"), ("bass fingerling price board", "price board"), [LARGE130, SMALL130]),
           (("增殖放流活动背景板", "增殖放流"), ("restocking day backdrop", "restocking day"), [LARGE130])]
MAIL130 = [(("鲟鱼子酱罐贴", "鱼子酱罐贴"), ("caviar tin label", "caviar tin"), [SMALL130]),
           (("活鱼苗运输箱标签", "运输箱标签"), ("live fry shipping box label", "shipping box label"), [SMALL130]),
           (("水产品检测结果展板", "检测结果展板"), ("water test results display board", "test results board"), [LARGE130, PAGE130])]
APPROVAL130 = [(("生物安保入场须知牌", "入场须知"), ("biosecurity entry sign", "biosecurity sign"), [LARGE130, SMALL130]),
               (("消毒通道地贴", "消毒通道"), ("footbath floor sticker", "footbath"), [LARGE130, SMALL130]),
               (("池塘编号牌", "池塘编号"), ("pond number plates", "pond number"), [SMALL130])]
CARD130 = [(("种鱼家系展示墙", "家系展示"), ("broodstock family tree wall", "family tree wall"), [LARGE130]),
           (("鱼苗认养证书", "认养证书"), ("adopt-a-smolt certificate", "adopt-a-smolt"), [PAGE130, SMALL130]),
           (("冷水鱼养殖手册封面", "养殖手册"), ("trout rearing handbook cover", "rearing handbook"), [PAGE130])]
BOARD130 = [(("投喂时间表", "投喂时间"), ("feeding times sign", "feeding times"), [LARGE130, SMALL130]),
            (("禁止垂钓警示牌", "禁止垂钓"), ("no angling warning sign", "no angling"), [LARGE130]),
            (("孵化车间参观路线图", "参观路线"), ("hatchery visitor route map", "visitor route"), [LARGE130, PAGE130])]
INVITE130 = [(("场区参观导览手册", "参观导览"), ("hatchery tour guide booklet", "tour guide"), [PAGE130]),
             (("研学活动报名海报", "研学活动"), ("school trips sign-up poster", "school trips"), [LARGE130, SCREEN130]),
             (("亲子放苗活动邀请函", "放苗活动"), ("family fry release invitation", "fry release"), [SMALL130, SCREEN130])]
FORM130 = [(("鱼苗订购单", "鱼苗订购"), ("fingerling order sheet", "order sheet"), [PAGE130]),
           (("活鱼运输车车身贴", "车身贴"), ("live-fish lorry livery", "lorry livery"), [LARGE130]),
           (("员工防寒服胸标", "胸标"), ("staff jacket chest badge", "chest badge"), [SMALL130])]
POPUP130 = [(("鱼苗直播间封面", "直播间封面"), ("fry sale live stream cover", "live stream cover"), [SCREEN130]),
            (("网店冷水鱼主图", "网店冷水鱼"), ("web shop trout hero image", "hero image"), [SCREEN130]),
            (("开捕季海报", "开捕季"), ("first harvest of the season poster", "first harvest"), [SCREEN130, LARGE130])]

SIZE_FORMS130 = ["成品{s}", "尺寸定在{s}", "按{s}出图"]
EN_SIZE_FORMS130 = ["{s} when finished", "worked up at {s}", "cut to {s}"]
DEADLINES130 = [("鱼苗出塘前", "鱼苗出塘"), ("5月20日放流日前", "5月20日放流日"), ("周四防疫抽检前", "周四防疫抽检"),
                ("下周二下午三点前", "下周二下午三点"), ("禁渔期开始前", "禁渔期开始"), ("第一批苗发车前", "第一批苗发车")]
EN_DEADLINES130 = [("before the fry ship out", "fry ship out"), ("by 3pm next Tuesday", "3pm next Tuesday"),
                   ("ahead of the restocking day", "restocking day"), ("before the vet's Thursday visit", "vet's Thursday visit"),
                   ("by the 20th of May", "20th of May")]
DEADLINE_FORMS130 = ["{t}要挂上", "{t}得交给印厂", "{t}发我就行"]
EN_DEADLINE_FORMS130 = ["it has to be up {t}", "{t} at the latest, please", "ideally done {t}"]
CHATTER130 = ["3号池溶氧偏低，增氧机已经开了", "饲料车下午两点到，记得去卸货", "孵化槽的过滤棉该换了", "今早水温掉到12度", "防疫站周三来抽检"]
EN_CHATTER130 = ["Oxygen's low in pond 3, aerators are on", "Feed lorry at 2, someone help unload",
                 "Filter pads in the hatching troughs need changing", "Water dropped to 12 degrees overnight"]
ACKS130 = ["好，先拍几张鱼苗的实拍图给我", "收到，这周内出初稿", "行，沿用场里的蓝绿配色", "没问题，文字谁来定稿？"]
EN_ACKS130 = ["Sure, send me a few photos of the fry", "Got it, first draft this week", "Will do, in the farm's blue and green",
              "Fine, who signs off the wording?"]


person130 = novel.person_of(EN_FIRST130, EN_LAST130, PINYIN130, ["Wu", "Pu", "Xiang"], RARE130, COMMON130, GIVEN130,
                            rare_share=0.02)


WORDS130 = dict(person=person130, asks=(ASKS130, EN_ASKS130), deadlines=(DEADLINES130, EN_DEADLINES130),
                size_forms=(SIZE_FORMS130, EN_SIZE_FORMS130), deadline_forms=(DEADLINE_FORMS130, EN_DEADLINE_FORMS130),
                mend=novel.as_written)


content130 = novel.content_of(WORDS130, EN_FIRST130, EN_LAST130)


def when130(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "07:42", "昨天 16:20"], ["just now", "6 min ago", "7:42 AM", "Yesterday 4:20 PM"])


def others130(rng, k, n):
    """n more people of the screen (pond hands, drivers, visitors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person130)


MARKER130 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
FARM130 = (["青溪鱼苗场", "白沙湾孵化基地", "云岭冷水鱼场"], ["Glenuig Hatchery", "Loch Sgeir Smolts", "Strathbeg Trout Farm"])
POND130 = (["孵化车间", "育苗一区", "种鱼池", "外塘"], ["Hatch house", "Nursery 1", "Broodstock", "Outdoor ponds"])


def hide_under(c, x, y, w, h):
    """Drops from what the canvas keeps the texts that a panel drawn at x, y, w, h covers, even in part."""
    box = [c.px(x), c.px(y), c.px(x + w), c.px(y + h)]
    c.drawn = [t for t in c.drawn if t["box"][2] <= box[0] or t["box"][0] >= box[2] or t["box"][3] <= box[1] or t["box"][1] >= box[3]]


def first_up(text):
    return text[0].upper() + text[1:]


# ---------------------------------------------------------------- looks

def cx_crew_chat(rng, scale, fonts):
    """The hatchery crew's group chat on a phone, each name printed in colour inside its bubble: a water-quality
    card posted by one hand @-mentioning another, chatter, the asker's photo of the fry and her request, a reply
    quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll away when the request
    would not fit."""
    k = content130(rng, *novel.item(rng, CHAT130))
    _, th = gen.theme(rng)
    if th.get("outline"):  # on the white theme the bubbles carry a rule, and one's own a tint
        th = dict(th, own=(222, 238, 255))
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    farm = pick(rng, k, *FARM130)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["{f}·苗场班组(%d)"], ["{f} crew (%d)"]).format(f=farm) % rng.randrange(9, 30), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    reading = (pick(rng, k, ["今早巡塘 @{m}"], ["Morning rounds @{m}"]).format(m=d[4]),
               [(ui(rng, k, ["水温"], ["Temp"]), "%.1f°C" % rng.uniform(11, 16)), (ui(rng, k, ["溶氧"], ["DO"]), "%.1f mg/L" % rng.uniform(6, 9)),
                ("pH", "%.1f" % rng.uniform(6.8, 7.8))])
    items = [(d[1], "reading", "meta"),
             (d[2], pick(rng, k, CHATTER130, EN_CHATTER130), "meta"),
             ("time", when130(rng, k), "time")]
    if rng.random() < 0.5:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["这批苗长得真好，规格很齐", "客户老问有没有像样的宣传"],
                                   ["This batch is coming on lovely, all one size", "Customers keep asking for something proper"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ("%s: %s" % (k["asker"], fit(c, parts[0], 11, 200)), pick(rng, k, ACKS130, EN_ACKS130)), "quote"))
    items.append(("me", pick(rng, k, ["我晚上先排个版", "好的我来"], ["I'll lay something out tonight", "I'll take it"]), "meta"))
    colours = [(200, 70, 60), (40, 130, 180), (150, 90, 190), (30, 140, 100), (210, 120, 30)]

    def head(c, y, name, h):
        """A bubble of the others, its sender's name printed in colour on its first line; returns the text's top."""
        c.rect(14, y, 270, h, th["other"], radius=9, outline=th["rule"] if th.get("outline") else None)
        role = "sender" if name == k["asker"] else "meta"
        c.text(24, y + 8, name, 12, colours[sum(map(ord, name)) % len(colours)], role, bold=True)
        return y + 28

    def feed(c, items, y):
        for name, text, role in items:
            if name == "time":
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
                y += 26
            elif name == "me":
                y = novel.bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 14) + 12
            elif text == "photo":
                yy = head(c, y, name, 140)
                c.rect(24, yy, 250, 98, (70, 110, 120), radius=6)
                for j in range(7):  # fry in a white bucket
                    c.circle(40 + j * 31, yy + 18 + (j % 3) * 22, 20, (200, 210, 200))
                    c.rect(44 + j * 31, yy + 25 + (j % 3) * 22, 28, 6, (110, 120, 110), radius=3)
                y += 152
            elif text == "reading":
                yy = head(c, y, name, 126)
                c.text(24, yy, reading[0], 14, fg, "meta")
                for j, (label, value) in enumerate(reading[1]):
                    c.rect(24 + j * 84, yy + 26, 78, 52, mix(th["other"], th["accent"], 0.12), radius=6)
                    c.text(32 + j * 84, yy + 31, label, 11, grey, "chrome")
                    c.text(32 + j * 84, yy + 50, value, 14, fg, "meta", bold=True)
                y += 138
            elif role == "quote":
                quote, reply = text
                lines = wrap(c, reply, 14, 240)
                yy = head(c, y, name, 80 + 20 * len(lines))
                c.rect(24, yy, 250, 34, mix(th["other"], fg, 0.07), radius=4)
                c.rect(24, yy, 3, 34, th["accent"])
                c.text(34, yy + 8, fit(c, quote, 11, 230), 11, grey, "meta")
                for j, line in enumerate(lines):
                    c.text(24, yy + 44 + 20 * j, line, 14, fg, "meta")
                y += 92 + 20 * len(lines)
            else:
                lines = wrap(c, text, 14, 246)
                yy = head(c, y, name, 40 + 20 * len(lines))
                for j, line in enumerate(lines):
                    c.text(24, yy + 20 * j, line, 14, fg, role)
                y += 52 + 20 * len(lines)
        return y

    chat_end(c, rng, k, th, feed, items, radius=18)
    return c, k["truth"]


def cx_supplier_mail(rng, scale, fonts):
    """A phone's mail app open on the asker's message: the subject, her name under From with her address, the To
    and Cc rows unfolded (the designer, who owns the phone, and two colleagues), the request with her signature,
    and the tin or box supplier's earlier mail quoted under it."""
    k = content130(rng, *novel.item(rng, MAIL130), no_size=0.1)
    c = Canvas(390, 844, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 34), (120, 124, 132), (228, 230, 234)
    accent = rng.choice([(0, 122, 255), (20, 140, 110), (200, 60, 40)])
    d = k["decoys"]
    supplier = d[3]
    c.text(16, 8, rng.choice(["08:14", "12:37", "17:52"]), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 8, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    c.text(12, 42, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, accent, "chrome")
    subject = first_up(pick(rng, k, ["{d}的设计", "请教：{d}"], ["{d} artwork", "Design for the {d}"]).format(d=k["deliverable"]))
    y = lines_at(c, 16, 82, subject, 20, fg, "meta", c.w - 32, 1.35, bold=True) + 12
    face(c, 16, y, 40, k["asker"])
    c.text(66, y, ui(rng, k, ["发件人"], ["From"]), 11, grey, "chrome")
    c.text(66 + c.width(ui(rng, k, ["发件人"], ["From"]), 11) + 8, y - 2, fit(c, k["asker"], 15, 200), 15, fg, "sender", bold=True)
    farm = pick(rng, k, *FARM130)
    domain = dict(zip(FARM130[0] + FARM130[1], ["qingxi-fish.cn", "baishawan-aqua.cn", "yunling-trout.cn", "glenuig-hatchery.co.uk",
                                                "lochsgeir.co.uk", "strathbegtrout.co.uk"]))[farm]
    mail = "%s@%s" % (rng.choice(["sales", "hatchery", "office"]), domain)
    c.text(66, y + 20, mail, 11, grey, "meta")
    c.text_right(c.w - 16, y, ui(rng, k, ["今天 07:58"], ["Today 7:58"]), 11, grey, "time")
    y += 48
    labels = ui(rng, k, [("收件人", "抄送")], [("To", "Cc")])
    c.text(66, y, labels[0], 11, grey, "chrome")
    c.text(106, y, fit(c, d[0], 12, c.w - 130), 12, fg, "meta")
    c.text(66, y + 20, labels[1], 11, grey, "chrome")
    c.text(106, y + 20, fit(c, "%s, %s" % (d[1], d[2]), 12, c.w - 130), 12, fg, "meta")
    c.text_right(c.w - 16, y + 20, ui(rng, k, ["隐藏"], ["Hide"]), 11, accent, "chrome")
    y += 50
    c.rect(16, y, c.w - 32, 1, rule)
    y += 16
    w = c.w - 32
    y = lines_at(c, 16, y, pick(rng, k, ["{n}，早：", "{n}你好："], ["Hi {n},", "Morning {n},"]).format(n=d[0]), 14, fg, "meta", w) + 4
    y = lines_at(c, 16, y, pick(rng, k, ["供货商那边回了（见下面的邮件），",
                                         "下面是供货商回的邮件，印刷他们那边能包。"],
                                ["The supplier's come back to us (see below).",
                                 "Their reply is underneath; they can do the printing too."]), 14, fg, "meta", w, 1.55) + 4
    y = lines_at(c, 16, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.55) + 10
    y = lines_at(c, 16, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w)
    c.text(16, y + 2, k["asker"], 14, fg, "sender")
    c.text(16, y + 22, ui(rng, k, ["{f} · 销售"], ["Sales · {f}"]).format(f=farm), 11, grey, "meta")
    y += 50
    c.rect(16, y, 220, 44, (245, 246, 248), radius=6, outline=rule)  # her photos of the last batch, attached
    c.rect(24, y + 8, 28, 28, (70, 110, 120), radius=4)
    c.text(60, y + 6, ui(rng, k, ["上批成品照片.zip"], ["last-batch-photos.zip"]), 12, fg, "meta")
    c.text(60, y + 24, "%.1f MB" % rng.uniform(2, 9), 10, grey, "meta")
    y += 62
    head = ui(rng, k, ["{t} 于 5月6日 16:02 写道："], ["On 6 May at 16:02, {t} wrote:"]).format(t=supplier)
    y = lines_at(c, 16, y, head, 11, grey, "meta", w) + 4
    if "展板" in k["deliverable"] or "board" in k["deliverable"]:
        quoted = pick(rng, k, ["您好，展板可以用户外PVC板，防水防晒，请把设计稿发PDF，出血5毫米。"],
                      ["Hello, we can do the board in outdoor PVC that stands up to rain and sun. Please send artwork "
                       "as PDF with 5 mm bleed."])
    else:
        quoted = pick(rng, k, ["您好，新一批罐子和泡沫箱下周到货，标签可以一起印，请把设计稿发PDF，出血3毫米。"],
                      ["Hello, the new tins and insulated boxes land next week and we can print the labels with them. "
                       "Please send artwork as PDF with 3 mm bleed."])
    top = y
    y = lines_at(c, 28, y, quoted, 12, grey, "meta", w - 14, 1.5)
    c.rect(16, top, 3, y - top, mix((255, 255, 255), accent, 0.45))
    c.rect(0, c.h - 70, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.text(30 + i * 120, c.h - 54, b, 13, accent, "chrome")
    c.rect((c.w - 134) / 2, c.h - 12, 134, 5, fg, radius=3)
    return c, k["truth"]


def cx_materials_approval(rng, scale, fonts):
    """A materials approval open in the farm's office app on a phone: the title after the applicant, label and
    value rows (applicant, section, item, size, date needed, purpose), then the approval flow with the section
    head who agreed, the designer whose turn it is and the people copied in; the phone's owner approves at the
    bottom."""
    k = content130(rng, *novel.item(rng, APPROVAL130), no_size=0.1, no_deadline=0.1)
    c = Canvas(390, 844, scale, (242, 243, 245), fonts)
    fg, grey, rule = (30, 32, 36), (130, 134, 140), (232, 233, 236)
    accent = rng.choice([(48, 110, 250), (0, 150, 120), (240, 120, 20)])
    d = k["decoys"]
    th = dict(gen.THEMES["white"], bar=(255, 255, 255), text=fg)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["审批详情"], ["Approval"]), "chrome")
    x, w = 12, c.w - 24
    c.rect(x, 84, w, 88, (255, 255, 255), radius=8)
    face(c, x + 14, 100, 40, k["asker"], square=True)
    title = ui(rng, k, ["{n}提交的物料设计申请"], ["Design materials request from {n}"]).format(n=k["asker"])
    named(c, x + 64, 100, fit(c, title, 15, w - 80), k["asker"], 15, fg, "meta", bold=True)
    chip(c, x + 64, 128, ui(rng, k, ["审批中"], ["In review"]), 11, accent, mix((255, 255, 255), accent, 0.14), "chrome")
    c.text(x + 140, 130, ui(rng, k, ["编号 WL%d"], ["No. WL%d"]) % rng.randrange(2025000, 2025999), 11, grey, "meta")
    y = 184
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["所属场区"], ["Section"]), pick(rng, k, *POND130), "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), first_up(k["deliverable"]), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    purpose = wrap(c, asked(rng, k, size=False, deadline=False), 14, w - 116)[:3]
    h = 24 + 34 * len(rows) + 22 * len(purpose) + 8
    c.rect(x, y, w, h, (255, 255, 255), radius=8)
    yy = y + 14
    for label, value, role in rows:
        c.text(x + 14, yy, label, 13, grey, "chrome")
        c.text(x + 100, yy, fit(c, value, 14, w - 116), 14, fg, role)
        yy += 34
    c.text(x + 14, yy, ui(rng, k, ["用途说明"], ["Purpose"]), 13, grey, "chrome")
    for line in purpose:
        c.text(x + 100, yy, line, 14, fg, "body")
        yy += 22
    y += h + 12
    flow = [(k["asker"], ui(rng, k, ["发起申请"], ["Submitted"]), ui(rng, k, ["5月7日 08:10"], ["7 May 08:10"]), "sender"),
            (d[1], ui(rng, k, ["场区主管 · 已同意"], ["Section head · Approved"]), ui(rng, k, ["5月7日 09:32"], ["7 May 09:32"]), "meta"),
            (d[0], ui(rng, k, ["设计部 · 审批中"], ["Design · Waiting"]), "", "meta")]
    c.rect(x, y, w, 80 + 56 * len(flow), (255, 255, 255), radius=8)
    c.text(x + 14, y + 14, ui(rng, k, ["流程"], ["Flow"]), 14, fg, "chrome", bold=True)
    yy = y + 46
    for i, (who, step, when, role) in enumerate(flow):
        if i < len(flow) - 1:
            c.rect(x + 29, yy + 32, 2, 24, rule)
        face(c, x + 14, yy, 32, who)
        c.text(x + 56, yy, fit(c, who, 13, 150), 13, fg, role, bold=True)
        c.text(x + 56, yy + 18, step, 11, accent if not when else grey, "chrome")
        if when:
            c.text_right(x + w - 14, yy + 2, when, 11, grey, "time")
        yy += 56
    c.text(x + 14, yy, fit(c, ui(rng, k, ["抄送：{a}、{b}"], ["Cc: {a}, {b}"]).format(a=d[2], b=d[3]), 12, w - 28), 12, grey, "meta")
    c.rect(0, c.h - 66, c.w, 66, (255, 255, 255))
    c.rect(0, c.h - 66, c.w, 1, rule)
    bw = (c.w - 48) / 3
    for i, b in enumerate(ui(rng, k, [["转交", "拒绝", "同意"]], [["Pass on", "Reject", "Approve"]])):
        bx = 12 + i * (bw + 12)
        c.rect(bx, c.h - 56, bw, 38, accent if i == 2 else (242, 243, 245), radius=6)
        c.text(bx + (bw - c.width(b, 14)) / 2, c.h - 47, b, 14, (255, 255, 255) if i == 2 else fg, "chrome")
    return c, k["truth"]


def cx_marketing_board(rng, scale, fonts):
    """The marketing board of cards with one card open over it: the card's title, "created by" the asker, its
    assignee and watchers, labels, a due date, the request in the description and the comments under it, one by
    the assignee and one @-mentioning someone; the board's other cards carry their owners' names behind the dimmed
    backdrop."""
    k = content130(rng, *novel.item(rng, CARD130), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (236, 239, 243), fonts)
    fg, grey, rule = (26, 30, 38), (112, 118, 128), (220, 223, 228)
    accent = rng.choice([(0, 121, 191), (90, 60, 170), (0, 130, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 14, ui(rng, k, ["{f} · 宣传物料看板"], ["{f} · Marketing board"]).format(f=pick(rng, k, *FARM130)), 17, (255, 255, 255),
           "chrome", bold=True)
    face(c, c.w - 44, 10, 32, d[5])
    cols = ui(rng, k, [["待排期", "设计中", "待确认", "已完成"]], [["Backlog", "Designing", "Sign-off", "Done"]])
    jobs = pick(rng, k, [["鱼苗品种对照卡", "展会易拉宝", "冷库温度记录表", "微信公众号头图", "年终客户答谢卡", "鲈鱼包装袋"]],
                [["Species ID card", "Show pull-up banner", "Cold store log sheet", "Newsletter header", "Customer thank-you card",
                  "Bass bag print"]])
    people = [d[1], d[2], d[3], d[4]] + others130(rng, k, 2)
    for i, col in enumerate(cols):
        x = 20 + i * 334
        c.rect(x, 68, 318, 560, (226, 230, 236), radius=8)
        c.text(x + 14, 80, col, 14, fg, "chrome", bold=True)
        for j in range(2 if i != 1 else 3):
            n = (i * 2 + j) % len(jobs)
            y = 112 + j * 110
            c.rect(x + 10, y, 298, 98, (255, 255, 255), radius=6)
            c.text(x + 22, y + 12, jobs[n], 13, fg, "meta")
            face(c, x + 22, y + 60, 24, people[(i + j) % len(people)])
            c.text(x + 52, y + 63, people[(i + j) % len(people)], 12, grey, "meta")
    # the dimmed backdrop and the open card
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)  # still legible behind the card
    c.draw = ImageDraw.Draw(c.image)
    mx, my, mw, mh = 250, 70, 860, 650
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=10)
    c.text(mx + 30, my + 24, fit(c, first_up(k["deliverable"]), 21, mw - 100), 21, fg, "meta", bold=True)
    c.text_right(mx + mw - 24, my + 22, "×", 20, grey, "chrome")
    byline = ui(rng, k, ["在「{c}」列表中 · 由 {n} 创建于 3天前"], ["in list {c} · created by {n} 3 days ago"]).format(c=cols[1], n=k["asker"])
    named(c, mx + 30, my + 60, byline, k["asker"], 12, grey, "meta")
    x, y = mx + 30, my + 96
    lw = 560
    c.text(x, y, ui(rng, k, ["负责人"], ["Assignee"]), 11, grey, "chrome")
    c.text(x + 170, y, ui(rng, k, ["关注者"], ["Watchers"]), 11, grey, "chrome")
    c.text(x + 370, y, ui(rng, k, ["截止日期"], ["Due"]), 11, grey, "chrome")
    face(c, x, y + 20, 26, d[0])
    c.text(x + 32, y + 24, fit(c, d[0], 13, 130), 13, fg, "meta")
    c.text(x + 170, y + 24, fit(c, "%s, %s" % (d[1], d[2]), 13, 190), 13, fg, "meta")
    c.rect(x + 370, y + 18, 180, 30, (230, 232, 236), radius=4)
    c.text(x + 380, y + 24, fit(c, dash(due(k)), 13, 160), 13, fg, "body")
    y += 70
    xx = chip(c, x, y, ui(rng, k, ["印刷品"], ["Print"]), 11, (255, 255, 255), (97, 189, 79), "chrome")
    chip(c, xx, y, ui(rng, k, ["市场"], ["Marketing"]), 11, (255, 255, 255), (242, 140, 40), "chrome")
    y += 40
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    text = asked(rng, k, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["去年那批亲鱼的档案在共享盘里。\n"], ["Last year's broodstock records are on the shared drive.\n"]) + text
    c.rect(x, y, lw, 130, (255, 255, 255), radius=6, outline=rule)
    lines_at(c, x + 14, y + 14, text, 14, fg, "body", lw - 28, 1.6)
    y += 150
    c.text(x, y, ui(rng, k, ["评论和动态"], ["Comments and activity"]), 15, fg, "chrome", bold=True)
    y += 34
    notes = [(d[0], pick(rng, k, ACKS130, EN_ACKS130), ui(rng, k, ["2小时前"], ["2 hours ago"])),
             (d[3], "@%s %s" % (d[4], pick(rng, k, CHATTER130, EN_CHATTER130)), ui(rng, k, ["昨天"], ["yesterday"])),
             (k["asker"], ui(rng, k, ["创建了此卡片"], ["created this card"]), ui(rng, k, ["3天前"], ["3 days ago"]))]
    for who, what, when in notes:
        if y > my + mh - 60:
            break
        face(c, x, y, 30, who)
        if what in ("创建了此卡片", "created this card"):
            named(c, x + 42, y + 6, "%s %s" % (who, what), who, 13, fg, "meta")
            c.text(x + 42, y + 26, when, 11, grey, "time")
            y += 50
            continue
        c.text(x + 42, y, who, 13, fg, "meta", bold=True)
        c.text(x + 50 + c.width(who, 13, True), y + 2, when, 11, grey, "time")
        c.rect(x + 42, y + 22, lw - 42, 34, (255, 255, 255), radius=4, outline=rule)
        c.text(x + 52, y + 30, fit(c, what, 13, lw - 62), 13, fg, "meta")
        y += 70
    sx = mx + mw - 220
    c.text(sx, my + 96, ui(rng, k, ["添加到卡片"], ["Add to card"]), 11, grey, "chrome")
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(sx, my + 118 + i * 40, 190, 32, (228, 230, 234), radius=4)
        c.text(sx + 12, my + 124 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_office_whiteboard(rng, scale, fonts):
    """The hatchery office's whiteboard, photographed: the week's pond rota and the morning readings with who took
    them in one marker, a boxed note to the designer in another with the request and the asker's name signed
    under it, and a reminder about the feed-store key."""
    k = content130(rng, *novel.item(rng, BOARD130), no_size=0.15)
    c = Canvas(1040, 760, scale, (150, 150, 146), fonts)
    d = k["decoys"]
    c.rect(24, 20, 992, 700, (190, 192, 194))
    c.rect(36, 32, 968, 676, (248, 249, 247))
    c.rect(36, 700, 968, 18, (170, 172, 174))  # the tray
    c.rect(180, 703, 80, 10, (40, 90, 190), radius=4)
    c.rect(300, 703, 80, 10, (30, 30, 30), radius=4)
    for i in range(90):  # old marker not quite wiped off
        x, y = rng.uniform(60, 980), rng.uniform(50, 680)
        c.rect(x, y, rng.uniform(10, 60), 2, (236, 238, 236))
    black, blue, red = (36, 38, 44), (30, 70, 170), (190, 40, 40)
    # the rota
    pen_text(c, MARKER130, 70, 58, ui(rng, k, ["本周值班"], ["ROTA THIS WEEK"]), 24, black, "chrome")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]])
    crew = [d[1], d[2]] + others130(rng, k, 2)
    y = 104
    for i, day in enumerate(days):
        pen_text(c, MARKER130, 74, y, day, 19, black, "meta")
        pen_text(c, MARKER130, 150, y, crew[i % len(crew)], 19, black, "meta")
        y += 38
    c.rect(66, 96, 2, 38 * len(days), black)
    # the readings
    pen_text(c, MARKER130, 70, 352, ui(rng, k, ["晨检"], ["AM CHECKS"]), 22, black, "chrome")
    ponds = pick(rng, k, [["1号池", "2号池", "孵化槽"]], [["Pond 1", "Pond 2", "Troughs"]])
    for i, (pond, temp) in enumerate(zip(ponds, [12.4, 13.1, 10.8])):
        pen_text(c, MARKER130, 74, 396 + i * 36, "%s  %.1f°" % (pond, temp + rng.uniform(-0.5, 0.5)), 19, blue, "meta")
    pen_text(c, MARKER130, 74, 510, ui(rng, k, ["记录：{n}"], ["by {n}"]).format(n=d[3]), 18, blue, "meta")
    # the note to the designer
    bx, by, bw = 440, 60, 520
    pen = rng.choice([blue, black])
    pen_text(c, MARKER130, bx + 18, by + 16, pick(rng, k, ["给 {n}（设计）"], ["{n} (design) -"]).format(n=d[0]), 22, red, "meta")
    y = by + 60
    for line in in_pen(c, MARKER130, wrap, asked(rng, k, joined=True), 21, bw - 44):
        if y > by + 340:
            break
        pen_text(c, MARKER130, bx + 20 + rng.uniform(-4, 4), y, line, 21, pen, "body")
        y += 38 + rng.uniform(-2, 3)
    sign = "— " + k["asker"]
    pen_text(c, MARKER130, bx + bw - 30 - in_pen(c, MARKER130, lambda c: c.width(sign, 21)), y + 10, sign, 21, pen, "sender")
    bottom = y + 58
    for (x0, y0, w0, h0) in [(bx, by, bw, 2), (bx, bottom, bw, 2), (bx, by, 2, bottom - by), (bx + bw, by, 2, bottom - by + 2)]:
        c.rect(x0, y0, w0, h0, red)
    # the reminder
    pen_text(c, MARKER130, bx + 20, min(bottom + 40, 620), pick(rng, k, ["饲料库钥匙在 {n} 那"], ["Feed store key: ask {n}"]).format(n=d[4]),
             19, black, "meta")
    sx, sy = 70 + rng.uniform(0, 30), 580
    for i in range(3):  # the ponds as someone sketched them while explaining the pipework
        c.rect(sx + i * 110, sy, 94, 2, black)
        c.rect(sx + i * 110, sy + 70, 94, 2, black)
        c.rect(sx + i * 110, sy, 2, 72, black)
        c.rect(sx + i * 110 + 92, sy, 2, 72, black)
        pen_text(c, MARKER130, sx + i * 110 + 38, sy + 20, str(i + 1), 22, black, "meta")
    c.rect(sx, sy + 96, 320, 2, blue)
    pen_text(c, MARKER130, sx + 330, sy + 82, ui(rng, k, ["进水"], ["inlet"]), 17, blue, "meta")
    c.circle(bx + bw - 40, 652, 26, (240, 200, 40))  # a magnet
    photographed(c, rng)
    return c, k["truth"]


def cx_meeting_invite(rng, scale, fonts):
    """A planning meeting's invite open in a desktop calendar: the week behind with the farm's other events, and the
    event's pane with the time and room, the organiser (the asker) and the guests with their answers, and her
    description carrying the request; the signed-in designer answers at the foot."""
    k = content130(rng, *novel.item(rng, INVITE130), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (112, 116, 122), (224, 226, 230)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(140, 22, ui(rng, k, ["2025年5月"], ["May 2025"]), 16, fg, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.rect(0, 60, c.w, 1, rule)
    gx, gw = 70, 720
    days = ui(rng, k, [["周一 12", "周二 13", "周三 14", "周四 15", "周五 16"]], [["Mon 12", "Tue 13", "Wed 14", "Thu 15", "Fri 16"]])
    cw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + i * cw + 10, 72, day, 12, grey, "chrome")
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    for h in range(8):
        c.text(20, 108 + h * 86, "%d:00" % (8 + h), 11, grey, "chrome")
        c.rect(gx, 104 + h * 86, gw, 1, rule)
    events = pick(rng, k, [["投喂培训", "防疫站抽检", "亲鱼催产", "饲料订货", "周例会"]],
                  [["Feeding training", "Vet inspection", "Broodstock stripping", "Feed order", "Weekly catch-up"]])
    colours = [(3, 155, 229), (246, 191, 38), (51, 182, 121), (230, 124, 115), (121, 134, 203)]
    target = rng.randrange(len(days))
    for i, ev in enumerate(events):
        day = (i * 2 + 1) % len(days)
        if day == target:
            day = (day + 1) % len(days)
        top = 104 + rng.randrange(0, 6) * 86
        c.rect(gx + day * cw + 3, top + 2, cw - 6, 76, colours[i], radius=4)
        c.text(gx + day * cw + 10, top + 8, fit(c, ev, 12, cw - 20), 12, (255, 255, 255), "meta", bold=True)
    title = pick(rng, k, ["放苗活动筹备会", "参观接待准备会"], ["Visitors' day planning", "School trips planning"])
    c.rect(gx + target * cw + 3, 104 + 2 * 86 + 2, cw - 6, 128, accent, radius=4)
    c.text(gx + target * cw + 10, 104 + 2 * 86 + 8, fit(c, title, 12, cw - 20), 12, (255, 255, 255), "meta", bold=True)
    # the event's pane
    px = gx + gw + 20
    pw = c.w - px - 20
    c.rect(px, 72, pw, c.h - 92, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 24, 96, 18, 18, accent, radius=4)
    c.text(px + 56, 92, fit(c, title, 20, pw - 80), 20, fg, "meta")
    c.text(px + 56, 124, ui(rng, k, ["5月{d}日 10:00 – 11:30"], ["{d} May, 10:00 – 11:30"]).format(d=12 + target), 13, grey, "time")
    c.text(px + 56, 152, pick(rng, k, ["孵化车间二楼会议室"], ["Hatch house, upstairs office"]), 13, fg, "meta")
    c.text(px + 24, 190, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, px + 24, 212, 30, k["asker"])
    c.text(px + 64, 217, fit(c, k["asker"], 14, pw - 90), 14, fg, "sender")
    guests = [(me, ui(rng, k, ["待回复"], ["Awaiting"])), (d[1], ui(rng, k, ["接受"], ["Yes"])),
              (d[2], ui(rng, k, ["接受"], ["Yes"])), (d[3], ui(rng, k, ["可能"], ["Maybe"]))]
    c.text(px + 24, 258, ui(rng, k, ["%d 位参与者"], ["%d guests"]) % (len(guests) + 1), 12, grey, "chrome")
    y = 280
    for who, answer in guests:
        face(c, px + 24, y, 26, who)
        c.text(px + 60, y + 4, fit(c, who, 13, pw - 180), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 5, answer, 11, grey, "chrome")
        y += 34
    c.rect(px + 24, y + 6, pw - 48, 1, rule)
    y += 20
    text = pick(rng, k, ["议程：分工、接待路线、物料。会前有件事：\n", "会上要定流程，另外：\n"],
                ["Agenda: who does what, the route, what we hand out. Before then:\n", "We'll settle the running order. Also:\n"])
    text += asked(rng, k, joined=rng.random() < 0.6)
    for j, line in enumerate(wrap(c, text, 13, pw - 48)):
        if y > c.h - 120:
            break
        c.text(px + 24, y, line, 13, fg, "meta" if j == 0 else "body")
        y += 21
    c.rect(px, c.h - 84, pw, 1, rule)
    c.text(px + 24, c.h - 66, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    for i, b in enumerate(ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]])):
        c.rect(px + 100 + i * 80, c.h - 72, 68, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(px + 134 + i * 80 - c.width(b, 13) / 2, c.h - 66, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_form_response(rng, scale, fonts):
    """One response to the design request form in an online form tool: the form's owner at the top, the list of
    respondents on the left with the asker's selected, and the answers on the right, her name in the name field,
    the size and the date in fields of their own and someone to keep informed in the last."""
    k = content130(rng, *novel.item(rng, FORM130), no_size=0.12, no_deadline=0.1)
    c = Canvas(1280, 840, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (220, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(20, 16, 24, 32, accent, radius=3)
    c.text(56, 12, ui(rng, k, ["设计需求登记表"], ["Design request form"]), 17, fg, "chrome")
    c.text(56, 38, ui(rng, k, ["{n} 的表单"], ["{n}'s form"]).format(n=d[5]), 11, grey, "meta")
    tabs = ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    n = rng.randrange(14, 60)
    for i, t in enumerate(tabs):
        tx = c.w / 2 - 170 + i * 130
        c.text(tx, 40, t.replace("%d", str(n)), 13, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 60, c.width(t.replace("%d", str(n)), 13, True), 4, accent)
    face(c, c.w - 46, 16, 32, d[5])
    # the respondents
    lx, lw = 40, 300
    c.rect(lx, 84, lw, 720, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 18, 100, ui(rng, k, ["单个回复"], ["Individual"]), 14, fg, "chrome", bold=True)
    people = [d[1], d[2], d[4]] + others130(rng, k, 3)
    at = rng.randrange(1, 5)
    people.insert(at, k["asker"])
    stamps = ui(rng, k, [["5月8日 07:12", "5月7日 18:40", "5月7日 10:05", "5月6日 16:33", "5月5日 09:20", "5月3日 14:02", "5月2日 11:47"]],
                [["8 May 07:12", "7 May 18:40", "7 May 10:05", "6 May 16:33", "5 May 09:20", "3 May 14:02", "2 May 11:47"]])
    y = 136
    for i, who in enumerate(people):
        if i == at:
            c.rect(lx + 1, y - 8, lw - 2, 54, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 54, accent)
        c.text(lx + 20, y, fit(c, who, 13, lw - 40), 13, fg, "meta", bold=i == at)
        c.text(lx + 20, y + 20, stamps[i], 11, grey, "time")
        y += 58
    # the answers
    ax, aw = lx + lw + 30, c.w - lx - lw - 70
    c.rect(ax, 84, aw, 10, accent, radius=4)
    c.rect(ax, 90, aw, 60, (255, 255, 255))
    c.text(ax + 24, 104, ui(rng, k, ["第 {i} 条回复，共 {n} 条"], ["Response {i} of {n}"]).format(i=at + 1, n=n), 14, fg, "chrome")
    c.text_right(ax + aw - 24, 106, stamps[at], 12, grey, "time")
    fields = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["所在场区"], ["Where you work"]), pick(rng, k, *POND130), "meta"),
              (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), asked(rng, k, size=False, deadline=False), "body"),
              (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or ui(rng, k, ["（未填写）"], ["(no answer)"]), "body"),
              (ui(rng, k, ["最晚什么时候要？"], ["Latest date you need it"]), due(k) or ui(rng, k, ["（未填写）"], ["(no answer)"]), "body"),
              (ui(rng, k, ["需要同步给谁？（选填）"], ["Anyone to keep in the loop? (optional)"]), d[2], "meta")]
    y = 164
    for q, a, role in fields:
        lines = wrap(c, a, 14, aw - 48)[:3]
        h = 58 + 22 * len(lines)
        if y + h > c.h - 16:
            break
        c.rect(ax, y, aw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(ax + 24, y + 14, q, 13, fg, "chrome")
        yy = y + 42
        for line in lines:
            c.text(ax + 24, yy, line, 14, grey if a.startswith(("（", "(")) else fg, role if not a.startswith(("（", "(")) else "meta")
            yy += 22
        c.rect(ax + 24, yy + 2, min(aw - 48, 380), 1, rule)
        y += h + 12
    return c, k["truth"]


def cx_tank_popups(rng, scale, fonts):
    """The water-quality monitoring dashboard with chat pop-ups over it: tiles of the tanks with their readings, an
    alarm acknowledged by one hand, the duty officer and the signed-in user at the top; in the corner a pop-up from
    the crew's group "name: text" with the asker's request, and an older one above it from someone else."""
    k = content130(rng, *novel.item(rng, POPUP130), no_size=0.1)
    c = Canvas(1366, 800, scale, (18, 26, 36), fonts)
    fg, grey, rule = (226, 232, 240), (140, 152, 168), (44, 56, 72)
    accent = rng.choice([(0, 180, 200), (60, 200, 120), (90, 140, 255)])
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, (12, 18, 26))
    c.text(22, 20, ui(rng, k, ["水质在线监测"], ["AquaWatch"]), 17, fg, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["总览", "孵化槽", "育苗池", "外塘", "告警", "报表"]],
                             [["Overview", "Troughs", "Nursery", "Ponds", "Alarms", "Reports"]])):
        if i == 0:
            c.rect(0, 72 + i * 44, 210, 40, (30, 42, 58))
        c.text(28, 82 + i * 44, m, 13, fg if i == 0 else grey, "chrome")
    c.text(232, 20, pick(rng, k, *FARM130), 16, fg, "meta", bold=True)
    c.text_right(c.w - 64, 14, ui(rng, k, ["值班：{n}"], ["On duty: {n}"]).format(n=d[2]), 12, grey, "meta")
    c.text_right(c.w - 64, 34, d[0], 12, fg, "meta")
    face(c, c.w - 52, 14, 34, d[0])
    tanks = ui(rng, k, [["孵化槽 A%d", "育苗池 %d", "外塘 %d"]], [["Trough A%d", "Nursery %d", "Pond %d"]])
    alarm = rng.randrange(7)  # the pop-ups sit over the last tiles
    for i in range(9):
        x, y = 232 + (i % 3) * 370, 70 + (i // 3) * 232
        bad = i == alarm
        c.rect(x, y, 354, 216, (26, 36, 50), radius=8, outline=(220, 80, 70) if bad else rule)
        c.text(x + 16, y + 14, tanks[i // 3] % (i % 3 + 1), 14, fg, "meta", bold=True)
        vals = [(ui(rng, k, ["水温"], ["Temp"]), "%.1f°C" % rng.uniform(9, 15)),
                (ui(rng, k, ["溶氧"], ["DO"]), "%.1f" % (rng.uniform(3.5, 4.5) if bad else rng.uniform(6.5, 9.5))),
                ("pH", "%.2f" % rng.uniform(6.9, 7.6))]
        for j, (label, v) in enumerate(vals):
            c.text(x + 16 + j * 112, y + 52, label, 11, grey, "chrome")
            c.text(x + 16 + j * 112, y + 72, v, 22, (240, 110, 100) if bad and j == 1 else fg, "meta", bold=True)
        pts = [rng.uniform(0, 1) for _ in range(24)]
        for j, p in enumerate(pts):
            c.rect(x + 16 + j * 13, y + 190 - p * 56, 9, p * 56 + 2, mix((26, 36, 50), accent, 0.55))
        if bad:
            c.text(x + 16, y + 104, fit(c, ui(rng, k, ["溶氧低 · 已确认 {n}"], ["Low DO · acked by {n}"]).format(n=d[1]), 12, 320), 12,
                   (240, 110, 100), "meta")
    # the pop-ups
    pw = 380
    px = c.w - pw - 20
    group = ui(rng, k, ["{f}工作群"], ["{f} crew"]).format(f=pick(rng, k, ["苗场", "孵化车间"], ["Hatchery", "Farm"]))
    lines = wrap(c, "%s: %s" % (k["asker"], asked(rng, k, joined=True)), 13, pw - 84)
    ph = 62 + 20 * len(lines)
    py = c.h - ph - 20
    older = "%s: %s" % (d[3], pick(rng, k, CHATTER130, EN_CHATTER130))
    oy = py - 84
    hide_under(c, px, oy, pw + 3, c.h - oy)
    for y, h, body, when in [(oy, 72, [fit(c, older, 13, pw - 70)], ui(rng, k, ["12分钟前"], ["12 min ago"])),
                             (py, ph, lines, ui(rng, k, ["刚刚"], ["now"]))]:
        c.rect(px + 3, y + 4, pw, h, (6, 10, 16), radius=10)
        c.rect(px, y, pw, h, (250, 250, 252), radius=10)
        c.rect(px + 14, y + 14, 36, 36, (7, 193, 96), radius=8)
        c.text(px + 62, y + 12, group, 13, (30, 32, 36), "chrome", bold=True)
        c.text_right(px + pw - 14, y + 12, when, 11, (120, 124, 130), "time")
        for j, line in enumerate(body):
            if body is lines and j == 0:
                named(c, px + 62, y + 36, line, k["asker"], 13, (30, 32, 36), "body")
            else:
                c.text(px + 62, y + 36 + 20 * j, line, 13, (30, 32, 36), "body" if body is lines else "meta")
    return c, k["truth"]


LOOKS130 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS130, "novel130.")
