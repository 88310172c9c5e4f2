#!/usr/bin/python3 -B
"""A hundred-and-sixtieth group of screens, all from boatbuilders and sail lofts (the
sail loft's cutting crew in a group chat on a phone with a repair ticket and a
photo of a sail on the loft floor in it, a yard's sales office forwarding a
broker's or an owner's mail in a desktop mail client's message window, the
yard's build schedule with a design request's dialog open over it, a
builders' community group on a phone with a post's byline and its comments,
the loft's weekly call's recap page with its transcript by speaker, a sail
design program with the desktop's notifications stacked over its corner, the
boat shed's bench photographed with a lines plan and a handwritten card on it,
the loft's web shop back office open on a customer's order), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel160.py --out DIR [--seed novel160] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel160.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, note_card, note_stack, person_card, tag_card, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON160 = "罗郭胡朱马邓黄殷"
RARE160 = "芦练"
GIVEN160 = ["桅青", "篷远", "杉禾", "柚舟", "樟言", "帷舒", "楸然", "榫平", "刨云", "桅安", "篷生", "杉朗", "樟禾"]
EN_FIRST160 = ["Erland", "Torbjorn", "Gwenaelle", "Maelys", "Soizic", "Armelle", "Pedrek", "Hedra", "Alrik", "Gwendal", "Ingolf",
               "Bleuenn"]
EN_LAST160 = ["Rigsby", "Luffman", "Cordell", "Marrack", "Nance", "Oates", "Rickard", "Pardew", "Gilbard", "Hosken"]
PINYIN160 = ["Luo Weiqing", "Guo Pengyuan", "Hu Shanhe", "Zhu Youzhou", "Ma Zhangyan", "Deng Qiuran"]

ASKS160 = ["想请设计帮着画一个{d}", "{d}能否麻烦设计做一版", "我们这边想要个{d}，有劳了", "劳驾设计的同事给弄个{d}"]
EN_ASKS160 = ["Could design rig up a {d} for us?", "Could design splice together a {d}?", "Might we trouble design for a {d}?",
              "We'd be ever so glad of a {d}"]
# a customer writes to the shop about her own boat
ORDER_ASKS160 = ["想请你们帮我设计{d}", "{d}能帮忙设计一下吗", "麻烦给我们的船做个{d}"]
EN_ORDER_ASKS160 = ["Could your designer draw up our {d}?", "I'd like you to design the {d}",
                    "Please could you design the {d} for our boat"]
# stands and notices are measured large, sails in metres across the cloth, plates and tags small, name boards long
# and low, flags by the hoist, booklets as pages, posts in pixels
LARGE160 = ([("宽4.6米 高2.3米", "4.6m×2.3m"), ("540×190厘米", "540cm×190cm"), ("3150×1250mm", "3150mm×1250mm"), ("A0 横贴墙上", "A0")],
            [("4.6 m across by 2.3 m high", "4.6m×2.3m"), ("540 x 190 cm", "540cm×190cm"), ("3150 x 1250 mm", "3150mm×1250mm"),
             ("A0, across the wall", "A0")])
SAIL160 = ([("宽6.2米 高9.8米", "6.2m×9.8m"), ("宽2.15米 高1.45米", "2.15m×1.45m"), ("1850×1150毫米", "1850mm×1150mm")],
           [("6.2 m wide by 9.8 m high", "6.2m×9.8m"), ("2.15 by 1.45 m", "2.15m×1.45m"), ("1850 x 1150 mm", "1850mm×1150mm")])
SMALL160 = ([("85×52毫米", "85mm×52mm"), ("A6 三百克卡纸", "A6"), ("9.5×5.8cm", "9.5cm×5.8cm"), ("115×42毫米", "115mm×42mm")],
            [("85 x 52 mm", "85mm×52mm"), ("A6, heavy card", "A6"), ("9.5 by 5.8 cm", "9.5cm×5.8cm")])
NAME160 = ([("1250×260毫米", "1250mm×260mm"), ("宽95厘米 高22厘米", "95cm×22cm"), ("1550×310mm", "1550mm×310mm")],
           [("1250 x 260 mm", "1250mm×260mm"), ("95 cm by 22 cm", "95cm×22cm"), ("1550 x 310 mm", "1550mm×310mm")])
FLAG160 = ([("47×32厘米", "47cm×32cm"), ("62×41cm", "62cm×41cm")], [("47 x 32 cm", "47cm×32cm"), ("62 by 41 cm", "62cm×41cm")])
PAGE160 = ([("A4 双面 铜版纸", "A4"), ("225×225毫米 方册", "225mm×225mm"), ("B5 穿线胶装", "B5")],
           [("A4, double-sided on gloss", "A4"), ("225 x 225 mm, square booklet", "225mm×225mm"), ("B5, stitched with thread", "B5")])
SCREEN160 = ([("1260*1575 竖图", "1260×1575"), ("1920*1010 横图", "1920×1010"), ("1170*2080", "1170×2080")],
             [("1260 by 1575 pixels", "1260×1575"), ("1920 by 1010, for the website", "1920×1010"), ("1170 x 2080, tall", "1170×2080")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT160 = [(("帆袋标签", "帆袋标签"), ("sail bag label", "sail bag label"), [SMALL160]),
           (("帆篷社开门日海报", "开门日海报"), ("sail loft open doors poster", "open doors poster"), [LARGE160, SCREEN160]),
           (("旧帆改制手袋吊牌", "手袋吊牌"), ("hang tags for the sailcloth bags", "hang tags"), [SMALL160])]
# the forwarded mail's sender, what they are to the yard, and what they wrote
MAIL160 = [(("游艇展展台背景板", "展台背景板"), ("boat show stand rear wall", "stand rear wall"), [LARGE160],
            ("游艇经纪", "yacht broker"),
            ("您好，今年游艇展给贵坞留的还是B区12号位，后墙可以整面做画面。布展时间和用电要求见附件，有问题随时找我。",
             "Hello, your stand at the boat show is B12 again, with the whole back wall yours to dress. Build-up times and "
             "power are in the attached pack; shout if anything is unclear.")),
           (("新船型资料单页", "资料单页"), ("particulars sheet for the new design", "particulars sheet"), [PAGE160],
            ("游艇经纪", "yacht broker"),
            ("你们的新船型有两位客户很感兴趣，能不能给我一份正式的资料单页，我好转给他们？照片也请附几张。",
             "Two of my clients are keen on your new design. Could you let me have a proper particulars sheet to pass on, "
             "with a few photographs?")),
           (("下水仪式请柬", "下水仪式请柬"), ("launching ceremony invitation", "launching ceremony"), [SMALL160, PAGE160],
            ("船东", "owner"),
            ("船下水那天我想请家里人和几位老朋友来，大概四十人。想要一份正式一点的请柬，船名请用我们定的那个写法。",
             "For the launching I'd like to ask family and a few old friends, about forty of us. Something proper by way "
             "of an invitation, please, with her name written the way we agreed."))]
DIALOG160 = [(("建造铭牌", "建造铭牌"), ("builder's plate", "builder's plate"), [SMALL160]),
             (("船主手册封面", "船主手册"), ("owner's handbook cover", "owner's handbook"), [PAGE160]),
             (("船坞燕尾旗", "燕尾旗"), ("yard burgee", "burgee"), [FLAG160])]
THREAD160 = [(("木船节摊位挂幅", "摊位挂幅"), ("wooden boat festival stand banner", "festival stand banner"), [LARGE160]),
             (("造船课程招生海报", "造船课程"), ("boatbuilding course poster", "boatbuilding course"), [LARGE160, SCREEN160]),
             (("建造日志系列题图", "建造日志"), ("build log series header", "build log header"), [SCREEN160])]
CALL160 = [(("修帆价目表", "修帆价目"), ("sail repair tariff", "repair tariff"), [PAGE160, LARGE160]),
           (("帆具养护卡", "养护卡"), ("sail care card", "sail care card"), [SMALL160]),
           (("冬季存帆通知", "存帆通知"), ("winter sail storage notice", "sail storage notice"), [PAGE160, SCREEN160])]
CAD160 = [(("球帆图案", "球帆图案"), ("spinnaker artwork", "spinnaker artwork"), [SAIL160]),
          (("帆号与船级会徽排版", "船级会徽"), ("sail number and class emblem layout", "class emblem"), [SAIL160]),
          (("主帆赞助商徽标", "赞助商徽标"), ("sponsor's logo for the mainsail", "sponsor's logo"), [SAIL160])]
BENCH160 = [(("船名雕刻板", "船名雕刻板"), ("carved name plank", "name plank"), [NAME160]),
            (("下水日流程卡", "流程卡"), ("launch day programme of events card", "programme of events"), [SMALL160, PAGE160]),
            (("船棚开门周末告示", "开门周末"), ("shed doors-open weekend notice", "doors-open weekend"), [LARGE160])]
ORDER160 = [(("船尾船名贴", "船名贴"), ("transom name lettering", "transom name"), [NAME160]),
            (("定制帆袋印花", "帆袋印花"), ("custom sail bag print", "sail bag print"), [SMALL160]),
            (("小艇帆号贴", "帆号贴"), ("dinghy sail number set", "sail number set"), [NAME160, SAIL160])]

SIZE_FORMS160 = ["成品按{s}放样", "尺寸放到{s}", "画面落在{s}"]
EN_SIZE_FORMS160 = ["lofted out at {s}", "scribed out at {s}", "drafted at {s}"]
DEADLINES160 = [("下水仪式前", "下水仪式"), ("4月26日大潮前", "4月26日大潮"), ("游艇展布展前", "游艇展布展"), ("船东试航前", "船东试航"),
                ("周五吊船前", "周五吊船"), ("木船节开幕前", "木船节开幕")]
EN_DEADLINES160 = [("before she goes in the water", "goes in the water"), ("by high water on the 26th", "high water on the 26th"),
                   ("ahead of boat show build-up", "boat show build-up"), ("before the owner's sea trial", "owner's sea trial"),
                   ("by Friday's lift-out", "Friday's lift-out")]
DEADLINE_FORMS160 = ["{t}就派用场", "{t}请务必备好", "{t}交来就行"]
EN_DEADLINE_FORMS160 = ["rigged and ready {t}", "finished {t} if at all possible", "sorted {t}, ideally"]
CHATTER160 = ["二号船台今天合龙骨", "环氧胶又快见底了", "大缝纫机断了两根针", "蒸木箱该加水了", "吊车改到周四来"]
EN_CHATTER160 = ["Keel goes on hull 14 today", "Epoxy's nearly out again", "Two needles snapped on the big machine",
                 "Steam box wants topping up", "Crane's moved to Thursday"]
ACKS160 = ["好，先把船的线型图发我", "收到，后天先出两个方向", "可以，我照去年那套字体改", "没问题，上面印的字谁来校？"]
EN_ACKS160 = ["Sure, send me the lines drawing", "Two directions by the day after tomorrow",
              "Happy to, I'll start from last year's lettering", "No bother, who's checking the wording?"]


person160 = novel.person_of(EN_FIRST160, EN_LAST160, PINYIN160, ["Luo", "Guo", "Deng"], RARE160, COMMON160, GIVEN160,
                            rare_share=0.02)


WORDS160 = dict(person=person160, asks=(ASKS160, EN_ASKS160), deadlines=(DEADLINES160, EN_DEADLINES160),
                size_forms=(SIZE_FORMS160, EN_SIZE_FORMS160), deadline_forms=(DEADLINE_FORMS160, EN_DEADLINE_FORMS160),
                mend=novel.as_written)


content160 = novel.content_of(WORDS160, EN_FIRST160, EN_LAST160)
# a customer's dates are her boat's, not the yard's show or its sea trials
ORDER_DEADLINES160 = ([d for d in DEADLINES160 if d[1] not in ("游艇展布展", "船东试航")],
                      [d for d in EN_DEADLINES160 if d[1] not in ("boat show build-up", "owner's sea trial")])
order160 = novel.content_of(dict(WORDS160, asks=(ORDER_ASKS160, EN_ORDER_ASKS160), deadlines=ORDER_DEADLINES160), EN_FIRST160,
                            EN_LAST160)


def when160(rng, k):
    return ui(rng, k, ["刚刚", "19分钟前", "07:58", "昨天 18:26"], ["just now", "19 min ago", "7:58 AM", "Yesterday 6:26 PM"])


def others160(rng, k, n):
    """n more people of the screen (owners, shipwrights, students) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person160)


HAND160 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
LOFT160 = (["北澳帆篷社", "白礁帆篷工坊"], ["Northreach Sail Loft", "Windlass Sailmakers"])
YARD160 = (["鸥汀船坞", "石埠木船坊"], ["Gullhaven Boatyard", "Quayhead Boatbuilders"])
YARD_MAIL160 = {"鸥汀船坞": "ouding-boats.cn", "石埠木船坊": "shibu-muchuan.cn", "Gullhaven Boatyard": "gullhavenboatyard.co.uk",
                "Quayhead Boatbuilders": "quayheadboats.co.uk"}
BOATS160 = (["青鸥号", "晚潮号", "白礁号", "拾贝号", "听涛号", "远帆号", "小满号", "望舒号", "青萍号"],
            ["Guillemot", "Sea Holly", "Dunlin", "Curlew II", "Whimbrel", "Little Auk", "Sanderling", "Razorbill", "Oystercatcher"])
CLOTH, SEAM = (250, 249, 244), (190, 186, 176)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def poly(c, points, colour, outline=None):
    c.draw.polygon([(c.px(x), c.px(y)) for x, y in points], fill=colour, outline=outline)


def line(c, points, colour, width=1.0):
    c.draw.line([(c.px(x), c.px(y)) for x, y in points], fill=colour, width=max(1, c.px(width)))


def sail(c, x, y, w, h, cloth=CLOTH, seam=SEAM, panels=9):
    """A mainsail as it lies flat: the luff up the left, the leech out to a little roach, cross-cut panels, battens."""
    leech = [(x, y), (x + w * 0.42, y + h * 0.3), (x + w * 0.8, y + h * 0.68), (x + w, y + h)]
    poly(c, leech + [(x, y + h)], cloth, outline=seam)

    def edge(t):  # the leech's x at a height t (0 head, 1 foot)
        for (x0, y0), (x1, y1) in zip(leech, leech[1:]):
            if y + t * h <= y1:
                return x0 + (x1 - x0) * (y + t * h - y0) / max(1, y1 - y0)
        return x + w

    for i in range(1, panels):
        t = i / panels
        line(c, [(x, y + t * h), (edge(t), y + t * h)], seam)
    for t in (0.3, 0.52, 0.74):  # batten pockets in from the leech
        e = edge(t)
        c.rect(e - w * 0.22, y + t * h - 3, w * 0.2, 6, mix(cloth, seam, 0.5), radius=3)
    poly(c, [(x, y + h), (x + w * 0.16, y + h), (x, y + h - w * 0.16)], mix(cloth, seam, 0.35))  # the tack's patch


def hull(c, x, y, w, h, colour, plank=None, strakes=5, outline=None, flip=False):
    """A clinker hull side on: the sheer sagging to the stem, the keel's rocker, the raked transom, a line at each
    land; flip turns her keel up, as she is built over the moulds."""
    def at(u, v):
        return x + u * w, (y + (1 - v) * h) if flip else (y + v * h)

    sheer = [at(0, 0.1), at(0.45, 0.2), at(1, 0)]
    keel = [at(0.9, 0.55), at(0.76, 0.88), at(0.5, 1), at(0.2, 0.95), at(0.05, 0.72)]
    poly(c, sheer + keel, colour, outline=outline)
    plank = plank or mix(colour, (0, 0, 0), 0.3)
    for i in range(1, strakes):
        t = i / strakes
        line(c, [at(0.05 * t, 0.1 + 0.62 * t), at(0.45, 0.2 + 0.8 * t), at(1 - 0.1 * t, 0.55 * t)], plank)
    line(c, sheer, outline or mix(colour, (255, 255, 255), 0.5), 2)


# ---------------------------------------------------------------- looks

def cx_loft_chat(rng, scale, fonts):
    """The sail loft's cutting crew in a group chat on a phone: the foreman @-mentioning a sailmaker, a repair ticket
    another shares in, chatter, then the asker (her name over her bubbles), a photo of a sail lofted on the floor
    now and then, and the request; a sailmaker answers quoting her; the phone's owner writes on the right, unnamed.
    The oldest messages scroll away when the request would not fit."""
    k = content160(rng, *novel.item(rng, CHAT160))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    loft = pick(rng, k, *LOFT160)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{l}·裁帆组(%d)"], ["{l} crew (%d)"]).format(l=loft) % rng.randrange(9, 30)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    ticket = (rng.randrange(300, 990), pick(rng, k, *BOATS160),
              pick(rng, k, ["主帆 · 重缝第三条帆骨袋", "前帆 · 换防紫外线边", "球帆 · 补40厘米裂口"],
                   ["Mainsail · restitch the third batten pocket", "Genoa · new UV strip", "Spinnaker · patch a 40 cm tear"]),
              others160(rng, k, 1)[0], ui(rng, k, ["周五取"], ["Collect Fri"]))
    items = [("time", ui(rng, k, ["周三 07:48"], ["Wed 7:48 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你跟我去码头量前帆", "帆布到了，你去签收一下"],
                                            ["you're with me measuring a genoa on the pontoon today",
                                             "the cloth delivery is here, can you sign for it"])), "meta"),
             (d[4], "ticket", "meta"),
             (d[2], pick(rng, k, CHATTER160, EN_CHATTER160), "meta"),
             ("time", when160(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "sail", "meta"))
    items.append((k["asker"], pick(rng, k, ["来店里问的人越来越多了", "这些以前都是手写的，太不像样了"],
                                   ["More and more people are asking at the counter", "We've handwritten these for years, it's time"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS160, EN_ACKS160), "quote"))
    items.append(("me", pick(rng, k, ["我来，周末前给大家看", "好，今晚先排一版"], ["Mine, you'll see a draft by Saturday",
                                                                       "I'll lay one out tonight"]), "meta"))

    def photo(c, name, text, role, y):
        floor = (196, 160, 112)
        c.rect(56, y, 200, 140, floor, radius=6)
        for j in range(1, 6):  # the loft floor's boards
            c.rect(56, y + j * 23, 200, 1, mix(floor, (0, 0, 0), 0.2))
        sail(c, 92, y + 10, 120, 120)
        return y + 152

    def ticket_card(c, name, text, role, y):
        w = 262
        lines = wrap(c, ticket[2], 12, w - 24)[:2]
        h = 116 + 18 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, rng.choice([(220, 120, 30), (40, 120, 200)]), radius=3)
        c.text(72, y + 10, ui(rng, k, ["修帆单 #%d"], ["Repair #%d"]) % ticket[0], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, ticket[4], 11, grey, "time")
        c.text(72, y + 32, fit(c, ticket[1], 12, w - 30), 12, fg, "meta")
        for j, ln in enumerate(lines):
            c.text(72, y + 52 + j * 18, ln, 12, fg, "meta")
        c.text(72, y + 58 + 18 * len(lines), fit(c, ui(rng, k, ["船东：{n}"], ["Owner: {n}"]).format(n=ticket[3]), 12, w - 30), 12,
               grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 21, ui(rng, k, ["修帆登记"], ["Repairs book"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"sail": photo, "ticket": ticket_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_broker_forward(rng, scale, fonts):
    """A yard's sales office mail open in a desktop client's message window: From (the asker) with her address, To the
    designer, Cc a colleague; her note with the request and her signature, and under it the forwarded mail of a
    broker or an owner with its own From, To and subject lines; the attachment that came with it."""
    entry = rng.choice(MAIL160)
    k = content160(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1000, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(20, 100, 200), (30, 120, 110), (150, 60, 40)])
    d = k["decoys"]
    me, sender = d[0], d[3]
    yard = pick(rng, k, *YARD160)
    c.rect(0, 0, c.w, 40, (236, 237, 240))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(16 + i * 22, 13, 13, col)
    subject = capital(pick(rng, k, ["{d}：{n}的邮件", "关于{d}"], ["{d}: {n}'s note", "Re the {d}"]).format(d=k["deliverable"], n=sender))
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject)
    c.text((c.w - c.width(fit(c, fwd, 13, 700), 13)) / 2, 12, fit(c, fwd, 13, 700), 13, grey, "chrome")
    c.rect(0, 40, c.w, 50, (248, 248, 250))
    c.rect(0, 90, c.w, 1, rule)
    x = 30
    for b in ui(rng, k, [["回复", "全部回复", "转发", "归档", "删除", "标记"]], [["Reply", "Reply All", "Forward", "Archive", "Delete", "Flag"]]):
        bw = c.width(b, 13) + 26
        c.rect(x, 52, bw, 28, (255, 255, 255), radius=6, outline=rule)
        c.text(x + 13, 57, b, 13, fg, "chrome")
        x += bw + 10
    x, w = 40, c.w - 80
    c.text(x, 108, fit(c, fwd, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 150, 44, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["office", "sales", "owners"]), YARD_MAIL160[yard])
    c.text(x + 58, 150, labels[0], 13, grey, "chrome")
    c.text(x + 58 + lw, 149, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 14, True), 150, "<%s>" % address, 13, grey, "meta")
    c.text(x + 58, 172, labels[1], 13, grey, "chrome")
    c.text(x + 58 + lw, 172, me, 13, fg, "meta")
    c.text(x + 58, 194, labels[2], 13, grey, "chrome")
    c.text(x + 58 + lw, 194, d[1], 13, fg, "meta")
    c.text_right(x + w, 150, ui(rng, k, ["2025年4月15日 周二 10:41"], ["Tue 15 Apr 2025, 10:41"]), 12, grey, "time")
    c.rect(x, 224, w, 1, rule)
    y = 244
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["下面是{b}（{r}）的来信，你先看一下。", "转一封{r}{b}的邮件给你，详情见下方。"],
                   ["Forwarding a note from {b} (the {r}), see below.",
                    "{b}, the {r}, wrote to us this morning; the mail is underneath."])
    y = lines_at(c, x, y, context.format(b=sender, r=role), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks a million,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{y} · 销售与船东联络"], ["Sales & owners' liaison · {y}"]).format(y=yard), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0574-8%d %04d"], ["T 01326 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 84
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年4月14日 周一 17:20", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Mon, 14 Apr 2025 at 17:20", "Subject: {s}", "To: {n} <{a}>"]])
    theirs = pick(rng, k, ["{d}的事", "您好，关于{d}"], ["About the {d}", "The {d}"]).format(d=k["deliverable"])
    local = "".join(ch for ch in sender.lower() if ch.isascii() and ch.isalpha())
    if entry[3][1] == "owner":  # an owner writes from a mailbox of his own, a broker from the brokerage's
        local = local or rng.choice(["sailing1962", "bluewater88", "haifeng.j"])
        mail = pick(rng, k, ["163.com", "qq.com"], ["btinternet.com", "gmail.com"])
    else:
        local = local or "sales"
        mail = pick(rng, k, ["haiyue-yacht.cn", "lanjing-yachts.cn"], ["harbourlightyachts.co.uk", "tidewatermarine.com"])
    for h in head:
        h = h.format(b=sender, m="%s@%s" % (local, mail), s=theirs, n=k["asker"], a=address)
        y = lines_at(c, x, y, h, 12, grey, "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 24 < c.h - 80:
        c.text(x + 14, y + 4, sender, 13, grey, "quote")
        y += 28
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 60 < c.h - 10:
        c.rect(x, y + 16, 230, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
        sent = ui(rng, k, ["宾客名单.pdf"], ["guest list.pdf"]) if entry[3][1] == "owner" else ui(rng, k, ["资料包.pdf"], ["pack.pdf"])
        c.text(x + 40, y + 20, sent, 12, fg, "meta")
        c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.4, 6.5), 11, grey, "meta")
    return c, k["truth"]


def cx_build_dialog(rng, scale, fonts):
    """The yard's build schedule (each hull's row with its lead shipwright, the stages in bars across the weeks)
    dimmed under a design request's dialog: label and value rows (requested by the asker, the boat's owner, the
    hull's lead shipwright, assigned to the designer, the size and the date needed), then the request's details."""
    k = content160(rng, *novel.item(rng, DIALOG160), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (244, 245, 247), fonts)
    fg, grey, rule = (28, 32, 40), (110, 116, 126), (222, 225, 230)
    accent = rng.choice([(16, 110, 150), (150, 90, 30), (60, 120, 60)])
    white = (255, 255, 255)
    d = k["decoys"]
    yard = pick(rng, k, *YARD160)
    c.rect(0, 0, 200, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(20, 18, ui(rng, k, ["船台排程"], ["Slipways"]), 18, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["总览", "船体", "排程", "物料", "设计需求", "船东", "报表"]],
                             [["Overview", "Hulls", "Schedule", "Stores", "Design requests", "Owners", "Reports"]])):
        if i == 2:
            c.rect(0, 70 + i * 44, 200, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 82 + i * 44, m, 13, (232, 236, 240), "chrome", bold=i == 2)
    c.rect(200, 0, c.w - 200, 54, white)
    c.rect(200, 54, c.w - 200, 1, rule)
    c.text(224, 17, ui(rng, k, ["{y} · 2025 建造排程"], ["{y} · build schedule 2025"]).format(y=yard), 15, fg, "chrome", bold=True)
    face(c, c.w - 46, 11, 32, d[0])
    c.text_right(c.w - 56, 18, d[0], 13, fg, "meta")
    # the schedule
    gx, lab = 220, 250
    weeks = ui(rng, k, [["4/7", "4/14", "4/21", "4/28", "5/5", "5/12", "5/19", "5/26", "6/2", "6/9"]],
               [["7 Apr", "14 Apr", "21 Apr", "28 Apr", "5 May", "12 May", "19 May", "26 May", "2 Jun", "9 Jun"]])
    ww = (c.w - gx - lab - 20) / len(weeks)
    c.rect(gx, 72, c.w - gx - 20, 720, white, radius=6, outline=rule)
    for i, wk in enumerate(weeks):
        c.text(gx + lab + i * ww + 10, 86, wk, 12, grey, "time")
        c.rect(gx + lab + i * ww, 72, 1, 720, rule)
    stages = ui(rng, k, [["放样", "龙骨", "外板", "舾装", "下水"]], [["Lofting", "Backbone", "Planking", "Fit-out", "Launch"]])
    colours = [(180, 200, 230), (200, 180, 140), (170, 210, 170), (230, 200, 160), (240, 160, 150)]
    boats = pick(rng, k, [BOATS160[0]], [BOATS160[1]])
    leads = [d[1], d[2], d[4], d[5]] + others160(rng, k, 5)
    linked = rng.randrange(4)
    y = 112
    for r in range(9):
        c.rect(gx, y - 8, c.w - gx - 20, 1, rule)
        c.text(gx + 16, y + 2, "#%d  %s" % (11 + r, boats[r]), 14, fg, "meta", bold=r == linked)
        c.text(gx + 16, y + 24, leads[r], 12, grey, "meta")
        at, s = rng.uniform(-1.5, 1.5), rng.randrange(3)  # each hull from where she stands to her launch
        while s < 5 and at < len(weeks):
            span = rng.choice([1, 1.5, 2, 2.5, 3])
            x0, x1 = max(at, 0), min(at + span, len(weeks))
            if x1 - x0 > 0.4:
                bx, bw = gx + lab + x0 * ww + 3, (x1 - x0) * ww - 6
                c.rect(bx, y + 6, bw, 30, colours[s], radius=5)
                c.text(bx + 8, y + 13, fit(c, stages[s], 12, bw - 14), 12, fg, "meta")
            at += span
            s += 1
        y += 74
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["船东下个月来看船，想一起看到。\n", "这条船是今年的头一条，要像样一点。\n"],
                    ["The owner visits next month and would like to see it then.\n",
                     "She's the first hull of the year, so it should look right.\n"]) \
            + text
    mw = 700
    lines = wrap(c, text, 14, mw - 88)
    mh = 538 + 23 * len(lines)
    mx, my = 400, max(24, (c.h - mh) / 2)
    # the dimmed page and the dialog
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.42)
    c.draw = ImageDraw.Draw(c.image)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, white, radius=10)
    no = "DR-%04d" % rng.randrange(100, 9999)
    c.text(mx + 30, my + 26, ui(rng, k, ["设计需求 {n}"], ["Design request {n}"]).format(n=no), 20, fg, "meta", bold=True)
    c.text_right(mx + mw - 26, my + 22, "×", 22, grey, "chrome")
    c.text(mx + 30, my + 62, ui(rng, k, ["关联船体：#{h} {b}"], ["Hull: #{h} {b}"]).format(h=11 + linked, b=boats[linked]), 13, grey, "meta")
    c.rect(mx + 30, my + 92, mw - 60, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["船东"], ["Owner"]), d[3], "meta"),
            (ui(rng, k, ["负责船匠"], ["Lead shipwright"]), leads[linked], "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, mx + 30, my + 110, rows, (k["asker"], d[3], leads[linked], d[0]), 150, mw - 210, fg, grey, step=40)
    c.text(mx + 30, y + 8, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    c.rect(mx + 30, y + 34, mw - 60, 30 + 23 * len(lines), (248, 249, 251), radius=6, outline=rule)
    lines_at(c, mx + 44, y + 48, text, 14, fg, "body", mw - 88, 1.6)
    y += 34 + 30 + 23 * len(lines) + 18
    c.text(mx + 30, y, ui(rng, k, ["附件：{y}_标志.ai"], ["Attachment: {y}_logo.ai"]).format(y=yard), 12, accent, "meta")
    by = my + mh - 62
    c.rect(mx, by - 14, mw, 1, rule)
    cancel, save = ui(rng, k, [("取消", "保存")], [("Cancel", "Save")])
    sw = c.width(save, 14) + 40
    c.rect(mx + mw - 30 - sw, by, sw, 36, accent, radius=6)
    c.text(mx + mw - 30 - sw + 20, by + 8, save, 14, white, "chrome")
    cw = c.width(cancel, 14) + 40
    c.rect(mx + mw - 42 - sw - cw, by, cw, 36, white, radius=6, outline=rule)
    c.text(mx + mw - 42 - sw - cw + 20, by + 8, cancel, 14, fg, "chrome")
    return c, k["truth"]


def cx_builders_thread(rng, scale, fonts):
    """A wooden boat builders' community group on a phone, one post open: its byline "Posted by" the asker over the
    title, her words with the request and a photo of the hull on its trestles; the comments under it, the designer
    answering her, a member @-mentioning another, one more; the phone's owner named in the comment box."""
    k = content160(rng, *novel.item(rng, THREAD160))
    th = gen.THEMES[rng.choice(["white", "light", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 56, th["bar"])
    c.text(12, 44, "‹", 20, fg, "chrome")
    group = ui(rng, k, ["木船建造者之家"], ["Clinker & Carvel Builders"])
    c.text(36, 36, group, 16, fg, "chrome", bold=True)
    c.text(36, 58, ui(rng, k, ["小组 · {n} 位成员"], ["Group · {n} members"]).format(n="{:,}".format(rng.randrange(900, 6000))), 11, grey,
           "chrome")
    c.rect(0, 84, c.w, 1, rule)
    x, w = 14, c.w - 28
    y = 98
    face(c, x, y, 40, k["asker"])
    named(c, x + 50, y + 2, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta", bold=True)
    c.text(x + 50, y + 22, ui(rng, k, ["3小时前 · 求助"], ["3h · Help wanted"]), 11, grey, "time")
    c.text_right(x + w, y + 4, "···", 16, grey, "chrome")
    y += 56
    title = pick(rng, k, ["求助：{d}", "哪位能帮忙做{d}"], ["Help wanted: {d}", "Who's up for designing our {d}?"])
    title = capital(title.format(d=k["deliverable"]))
    y = lines_at(c, x, y, title, 16, fg, "meta", w, 1.4, bold=True) + 4
    context = pick(rng, k, ["我们几个周末在船棚里造的那条小艇快完工了，想借这个机会把事情办像样。",
                            "今年报名的人比往年多，船棚也收拾出来了。"],
                   ["The little boat a few of us have built in the shed at weekends is nearly done, so we'd like to do it properly.",
                    "More people have signed up than ever this year, and the shed is cleared out."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.55)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.55) + 6
    if y + 150 < c.h - 330:
        wood, trestle = (222, 208, 184), (120, 84, 52)
        c.rect(x, y, w, 140, wood, radius=8)
        c.rect(x, y + 124, w, 16, mix(wood, (0, 0, 0), 0.15), radius=8)  # the shed floor
        for tx in (x + w * 0.28, x + w * 0.68):  # the trestles she sits on
            line(c, [(tx - 18, y + 128), (tx, y + 92), (tx + 18, y + 128)], trestle, 4)
            c.rect(tx - 26, y + 90, 52, 6, trestle)
        hull(c, x + 30, y + 12, w - 60, 82, rng.choice([(230, 226, 214), (70, 96, 130), (160, 60, 50)]))
        y += 152
    c.text(x, y, ui(rng, k, ["赞 {a} · 评论 {b}"], ["{a} likes · {b} comments"]).format(a=rng.randrange(8, 90), b=3), 12, grey, "chrome")
    y += 26
    c.rect(0, y, c.w, 1, rule)
    y += 14
    comments = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS160, EN_ACKS160)),
                (d[1], None, "@%s %s" % (d[2], pick(rng, k, ["周六来船棚帮忙刮胶吗？", "你那把刨子还我没？"],
                                                   ["coming down Saturday to help fair the epoxy?",
                                                    "have you still got my block plane?"]))),
                (d[3], None, pick(rng, k, ["去年的横幅还在我车库里，可以拿来对比一下", "+1，我也想要一张"],
                                  ["Last year's banner is still in my garage if you want to compare", "+1, I'd have one too"]))]
    bottom = c.h - 64
    stamps = ui(rng, k, [["2小时前", "1小时前", "25分钟前"]], [["2h", "1h", "25m"]])
    for (who, to, text), when in zip(comments, stamps):
        tl = wrap(c, text, 14, w - 44)
        h = 26 + (18 if to else 0) + 21 * len(tl) + 20
        if y + h > bottom:
            break
        face(c, x, y, 32, who)
        c.text(x + 44, y, fit(c, who, 13, w - 120), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        yy = y + 22
        if to:
            c.text(x + 44, yy, fit(c, to, 12, w - 44), 12, accent, "quote")
            yy += 18
        for ln in tl:
            c.text(x + 44, yy, ln, 14, fg, "meta")
            yy += 21
        c.text(x + 44, yy + 2, ui(rng, k, ["赞   回复"], ["Like   Reply"]), 11, grey, "chrome")
        y += h + 10
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    face(c, 12, c.h - 46, 32, d[5])
    c.rect(52, c.h - 46, c.w - 66, 34, th["panel"], radius=17)
    c.text(66, c.h - 38, fit(c, ui(rng, k, ["以 {n} 的身份评论…"], ["Comment as {n}…"]).format(n=d[5]), 13, c.w - 100), 13, grey, "meta")
    return c, k["truth"]


def cx_call_recap(rng, scale, fonts):
    """The loft's weekly call's recap page on a desktop: the recording with the participants' tiles, who joined,
    the notes, and the transcript down the right with each turn "Name: what was said" beside its time; the
    organiser opens, sailmakers talk about the week's work, the asker explains and then asks for the design work,
    the designer answers. The earliest turns scroll away when the request would not fit."""
    k = content160(rng, *novel.item(rng, CALL160))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(90, 80, 220), (20, 130, 120), (200, 90, 40)])
    d = k["decoys"]
    loft = pick(rng, k, *LOFT160)
    c.rect(0, 0, c.w, 56, (248, 248, 250))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 14, 28, 28, accent, radius=7)
    c.text(60, 17, ui(rng, k, ["会议   录制   日程"], ["Meetings   Recordings   Schedule"]), 14, fg, "chrome")
    face(c, c.w - 48, 12, 32, d[0])
    c.text_right(c.w - 58, 19, d[0], 13, fg, "meta")
    x = 32
    title = pick(rng, k, ["{l} 周一例会", "{l} 每周碰头"], ["{l} Monday call", "{l} weekly catch-up"]).format(l=loft)
    c.text(x, 76, fit(c, title, 22, 600), 22, fg, "meta", bold=True)
    c.text(x, 112, ui(rng, k, ["4月14日 周一 08:30 · 37分钟"], ["Mon 14 Apr, 8:30 AM · 37 min"]), 12, grey, "time")
    c.text(x + 250, 112, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[1]), 12, grey, "meta")
    # the recording
    vw, vh = 560, 315
    c.rect(x, 142, vw, vh, (24, 26, 32), radius=8)
    tiles = [k["asker"], d[1], d[2], d[0]]
    rng.shuffle(tiles)
    for i, who in enumerate(tiles):
        tx, ty = x + 8 + (i % 2) * (vw / 2 - 4), 150 + (i // 2) * (vh / 2 - 30)
        c.rect(tx, ty, vw / 2 - 12, vh / 2 - 40, (44, 48, 58), radius=6)
        face(c, tx + (vw / 2 - 12) / 2 - 26, ty + 30, 52, who)
        c.text(tx + 8, ty + vh / 2 - 64, fit(c, who, 11, vw / 2 - 30), 11, (230, 232, 236), "meta")
    c.rect(x + 16, 142 + vh - 30, vw - 32, 4, (80, 84, 94), radius=2)
    c.rect(x + 16, 142 + vh - 30, (vw - 32) * 0.38, 4, accent, radius=2)
    c.text(x + 16, 142 + vh - 22, "14:06 / 37:12", 10, (200, 202, 208), "time")
    y = 142 + vh + 24
    people = [k["asker"], d[0], d[1], d[2], d[4]]
    c.text(x, y, ui(rng, k, ["参会者（{n}）"], ["Participants ({n})"]).format(n=len(people)), 14, fg, "chrome", bold=True)
    y += 30
    for i, who in enumerate(people):
        px = x + (i % 3) * 190
        py = y + (i // 3) * 34
        face(c, px, py, 24, who)
        c.text(px + 32, py + 3, fit(c, who, 13, 150), 13, fg, "meta")
    y += 84
    notes = [ui(rng, k, ["{n} 跟进帆布到货"], ["{n} to chase the cloth delivery"]).format(n=d[2]),
             ui(rng, k, ["{n} 周四去码头量帆"], ["{n} measuring on the pontoon Thursday"]).format(n=d[4]),
             ui(rng, k, ["两面旧帆下周报废"], ["Two old sails to be scrapped next week"]),
             ui(rng, k, ["月底盘点定在周五下午"], ["Stocktake on Friday afternoon"])]
    c.rect(x, y, vw, 56 + 24 * len(notes), (248, 248, 251), radius=8)
    c.text(x + 16, y + 14, ui(rng, k, ["会议要点"], ["Notes"]), 14, fg, "chrome", bold=True)
    for j, n in enumerate(notes):
        c.text(x + 16, y + 44 + j * 24, fit(c, "· " + n, 13, vw - 32), 13, fg, "meta")
    # the transcript
    tx, tw = 640, c.w - 640 - 30
    c.rect(tx - 16, 72, 1, c.h - 92, rule)
    for i, tab in enumerate(ui(rng, k, [["转写", "摘要", "聊天"]], [["Transcript", "Summary", "Chat"]])):
        c.text(tx + i * 110, 76, tab, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(tx, 102, c.width(ui(rng, k, ["转写"], ["Transcript"]), 14, True), 3, accent)
    c.rect(tx, 105, tw, 1, rule)
    c.rect(tx, 118, tw, 32, (246, 247, 249), radius=6)
    c.text(tx + 12, 125, ui(rng, k, ["在转写中搜索"], ["Search transcript"]), 12, grey, "chrome")
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["还有一件事，{w}", "我这边补充一下，{w}"], ["One more from me. {w}", "Quick one before we finish. {w}"]) \
        .format(w=pick(rng, k, ["店里来问的客人越来越多，咱们手上的东西太旧了。", "上周有两位船东都问起这个。"],
                       ["More owners are asking at the counter and what we hand out is tired.",
                        "Two owners asked about it last week."]))
    # a question and its answer go together
    asked_back = pick(rng, k, [("帆布那边还没回话？", "我今天再打电话催。"), ("上周那两面旧帆怎么处理？", "没法修了，下周报废。")],
                      [("Still nothing from the cloth people?", "I'll ring them again today."),
                       ("What's happening with last week's two old sails?", "Beyond repair, they go next week.")])
    next_item = pick(rng, k, [("好，那就这样。最后一项，月底盘点。", "盘点我来，周五下午。"), ("行，下一项是新缝纫机的保养。", "保养师傅约的是下周二。")],
                     [("Good, settled. Last thing, the stocktake.", "I'll do the stocktake Friday afternoon."),
                      ("Right. Next, servicing the new machine.", "The engineer's booked for next Tuesday.")])
    before = [(d[1], "00:02", pick(rng, k, ["好，人都到了，先过一下这周的活。", "早，先看看本周交付。"],
                                   ["Right, everyone's on, let's go through the week.", "Morning, deliveries first."]), "meta"),
              (d[2], "02:40", pick(rng, k, CHATTER160, EN_CHATTER160), "meta"),
              (d[4], "07:15", pick(rng, k, ["{n}那条船的前帆我周四去码头量，顺便看看滑轨。", "{n}的球帆下午能裁完。"],
                                   ["I'm measuring {n}'s genoa on the pontoon Thursday and I'll check the track.",
                                    "{n}'s spinnaker will be cut by this afternoon."]).format(n=others160(rng, k, 1)[0]), "meta"),
              (d[1], "11:30", asked_back[0], "meta"),
              (d[2], "11:52", asked_back[1], "meta")]
    core = [(k["asker"], "13:48", context, "meta"),
            (d[1], "14:01", pick(rng, k, ["你说。", "嗯，需要什么？"], ["Go on.", "Go on, what's needed?"]), "meta"),
            (k["asker"], "14:06", asked(rng, k, joined=True), "body"),
            (d[0], "14:40", pick(rng, k, ACKS160, EN_ACKS160), "meta")]
    after = [(d[1], "15:02", next_item[0], "meta"),
             (d[4], "15:20", next_item[1], "meta"),
             (d[1], "15:41", pick(rng, k, ["好，今天就到这儿。", "行，散会。"], ["Good, that's us for today.", "Right, thanks all."]), "meta")]
    mark = mix((255, 255, 255), accent, 0.12)

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), tx + 56, y, head, text, 14, fg, "sender", role, tw - 64)
                c.rect(tx - 6, y - 8, tw + 12, end - y + 6, mark, radius=6)
            c.text(tx, y + 2, at, 11, grey, "time")
            y = spoken(c, tx + 56, y, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, tw - 64) + 16
        return y

    while show(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), before + core + after, 170) > c.h - 20 and (after or before):
        if after:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    turns = before + core + after
    show(c, turns, 170)
    return c, k["truth"]


def cx_sail_cad(rng, scale, fonts):
    """The loft's sail design program on a desktop, a mainsail's plan open with its panels and edge lengths, the
    sail's project details (the boat, her owner, the sail designer) down the right; the desktop's notifications
    stacked over the lower right: a colleague's chat message, the asker's "shared a file with you" with her note
    holding the request, a fitting on the pontoon with its organiser."""
    k = content160(rng, *novel.item(rng, CAD160))
    c = Canvas(1360, 820, scale, (232, 234, 238), fonts)
    fg, grey, rule = (30, 32, 38), (104, 108, 118), (210, 214, 220)
    accent = rng.choice([(0, 110, 200), (200, 80, 40), (40, 140, 100)])
    d = k["decoys"]
    me = d[0]
    boat = pick(rng, k, *BOATS160)
    c.rect(0, 0, c.w, 34, (250, 250, 252))
    c.text(16, 8, ui(rng, k, ["文件   编辑   视图   帆片   输出   帮助"], ["File   Edit   View   Panels   Export   Help"]), 13, fg, "chrome")
    c.text_right(c.w - 56, 9, me, 12, fg, "meta")
    face(c, c.w - 46, 5, 24, me)
    c.rect(0, 34, c.w, 40, (244, 245, 248))
    c.rect(0, 74, c.w, 1, rule)
    project = ui(rng, k, ["{b}_主帆_v3.sail"], ["{b}_mainsail_v3.sail"]).format(b=boat)
    c.rect(200, 40, c.width(project, 13) + 30, 34, (255, 255, 255))
    c.text(214, 48, project, 13, fg, "chrome")
    for i in range(6):
        c.rect(16 + i * 30, 44, 20, 20, mix(accent, (255, 255, 255), 0.5 if i else 0.1), radius=4)
    # the layers
    c.rect(0, 75, 190, c.h - 75, (246, 247, 249))
    c.rect(190, 75, 1, c.h - 75, rule)
    c.text(14, 88, ui(rng, k, ["图层"], ["Layers"]), 13, fg, "chrome", bold=True)
    layers = ui(rng, k, [["帆片 1–9", "接缝", "帆骨袋", "加强片", "缩帆眼", "帆号", "尺寸标注"]],
                [["Panels 1–9", "Seams", "Batten pockets", "Patches", "Reef points", "Sail number", "Dimensions"]])
    for i, layer in enumerate(layers):
        c.rect(14, 122 + i * 30, 12, 12, None, outline=grey)
        c.text(34, 118 + i * 30, layer, 13, fg, "chrome")
    # the plan
    c.rect(191, 75, 780, c.h - 75, (255, 255, 255))
    for gx in range(200, 970, 40):
        c.rect(gx, 75, 1, c.h - 75, (240, 241, 244))
    for gy in range(80, c.h, 40):
        c.rect(191, gy, 780, 1, (240, 241, 244))
    sx, sy, sw, sh = 420, 110, 360, 620
    sail(c, sx, sy, sw, sh, (250, 250, 246), (150, 156, 170))
    edges = ui(rng, k, [("前缘 {a} m", "后缘 {b} m", "底边 {f} m")], [("Luff {a} m", "Leech {b} m", "Foot {f} m")])
    a = rng.uniform(10.5, 13.5)
    labels = edges[0].format(a="%.2f" % a), edges[1].format(b="%.2f" % (a * 1.03)), edges[2].format(f="%.2f" % (a * 0.36))
    c.text_right(sx - 14, sy + sh / 2, labels[0], 13, accent, "meta")
    c.text(sx + sw * 0.62, sy + sh * 0.4, labels[1], 13, accent, "meta")
    c.text(sx + sw / 2 - 40, sy + sh + 14, labels[2], 13, accent, "meta")
    c.text(210, c.h - 28, ui(rng, k, ["缩放 25%   ·   帆片 9   ·   面积 {m} ㎡"], ["Zoom 25%   ·   9 panels   ·   Area {m} m²"])
           .format(m="%.1f" % (a * a * 0.18)), 12, grey, "chrome")
    # the project's details
    px = 972
    c.rect(px, 75, c.w - px, c.h - 75, (248, 249, 251))
    c.rect(px, 75, 1, c.h - 75, rule)
    c.text(px + 20, 90, ui(rng, k, ["项目信息"], ["Project"]), 14, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["船名"], ["Boat"]), boat), (ui(rng, k, ["船东"], ["Owner"]), d[3]),
            (ui(rng, k, ["帆设计"], ["Sail designer"]), d[4]),
            (ui(rng, k, ["帆布"], ["Cloth"]), ui(rng, k, ["涤纶 8.2盎司"], ["Dacron 8.2 oz"]))]
    for i, (label, value) in enumerate(rows):
        c.text(px + 20, 124 + i * 44, label, 12, grey, "chrome")
        c.text(px + 20, 142 + i * 44, fit(c, value, 13, c.w - px - 40), 13, fg, "meta")
    # the notifications
    nx, nw = c.w - 392, 376
    y = 310
    card, cfg, cgrey = (252, 252, 253), (24, 26, 30), (100, 104, 112)

    chat = (ui(rng, k, ["帆语"], ["Luffline"]), ui(rng, k, ["刚刚"], ["now"]), d[2], [fit(c, pick(rng, k, CHATTER160, EN_CHATTER160), 13,
                                                                                            nw - 28)], "meta", (), False)
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["{b}_帆面尺寸.pdf", "{b}_参考图.zip"], ["{b}_sail_sizes.pdf", "{b}_refs.zip"]).format(b=boat)
    shared = (ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["6分钟前"], ["6m ago"]), verb,
              [fit(c, doc, 13, nw - 28)] + wrap(c, asked(rng, k, joined=True), 13, nw - 28), "body",
              tuple(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])), True)
    fitting = (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["14:00"], ["2:00 PM"]),
               ui(rng, k, ["码头试帆 14:00"], ["Sail fitting on the pontoon, 2 PM"]),
               [fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[1]), 13, nw - 28)], "meta", (), False)
    stack = [chat, shared, fitting]
    note_stack(c, rng, k, nx, y, nw, stack, (card, cfg, cgrey), (190, 192, 198))
    return c, k["truth"]


def cx_bench_photo(rng, scale, fonts):
    """The boat shed's bench photographed: a printed lines plan with its title block (drawn by, checked by, the
    owner), a steel rule, a pencil and shavings, a colleague's sticky note, and an index card handwritten to the
    designer with the request, signed by the asker under it."""
    k = content160(rng, *novel.item(rng, BENCH160), no_size=0.15)
    wood = rng.choice([(182, 138, 92), (160, 116, 76), (196, 160, 112)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    for j in range(12):  # the bench's boards and grain
        c.rect(0, j * 68, c.w, 2, mix(wood, (0, 0, 0), 0.3))
        for _ in range(6):
            gy = j * 68 + rng.uniform(6, 62)
            c.rect(rng.uniform(-200, 900), gy, rng.uniform(120, 400), 1, mix(wood, (0, 0, 0), rng.uniform(0.08, 0.18)))
    ink = (40, 44, 60)
    # the lines plan
    px, py, pw, ph = 40, 36, 580, 500
    c.rect(px + 5, py + 6, pw, ph, mix(wood, (0, 0, 0), 0.35))
    c.rect(px, py, pw, ph, (247, 246, 238))
    c.rect(px + 12, py + 12, pw - 24, ph - 24, None, outline=ink)
    c.text(px + 28, py + 24, ui(rng, k, ["4.3米 鱼鳞板小艇 · 型线图"], ["14 FT CLINKER DINGHY - LINES"]), 15, ink, "chrome", bold=True)
    for i in range(9):  # stations
        sx = px + 50 + i * 56
        line(c, [(sx, py + 70), (sx, py + 250)], (170, 176, 196))
        c.text(sx - 3, py + 254, str(i), 10, ink, "chrome")
    for j in range(4):  # waterlines
        line(c, [(px + 40, py + 150 + j * 22), (px + pw - 40, py + 150 + j * 22)], (170, 176, 196))
    hull(c, px + 50, py + 90, 450, 140, (247, 246, 238), plank=(60, 80, 140), strakes=6, outline=(60, 80, 140))
    bx, by = px + 130, py + 300  # the body plan: half sections either side of the centreline
    line(c, [(bx, by - 10), (bx, by + 170)], (170, 176, 196))
    for j in range(4):
        line(c, [(bx - 100, by + 30 + j * 30), (bx + 100, by + 30 + j * 30)], (170, 176, 196))
    for j in range(5):
        r = 22 + j * 18
        c.draw.arc([c.px(bx - r), c.px(by + 10 - r * 0.3), c.px(bx + r), c.px(by + 10 + r * 1.5)], 0, 180, fill=(60, 80, 140),
                   width=max(1, c.px(1)))
    # the title block
    bx, by, bw = px + 250, py + 300, 310
    rows = [(ui(rng, k, ["设计"], ["Design"]), ui(rng, k, ["4.3米 鱼鳞板"], ["14' clinker"])),
            (ui(rng, k, ["绘图"], ["Drawn"]), d[1]), (ui(rng, k, ["校核"], ["Checked"]), d[2]),
            (ui(rng, k, ["船东"], ["Owner"]), d[3]), (ui(rng, k, ["比例 / 日期"], ["Scale / date"]), "1:10  2025-03")]
    for i, (label, value) in enumerate(rows):
        c.rect(bx, by + i * 34, bw, 34, None, outline=ink)
        c.rect(bx + 100, by + i * 34, 1, 34, ink)
        c.text(bx + 10, by + i * 34 + 9, label, 12, ink, "chrome")
        c.text(bx + 110, by + i * 34 + 8, fit(c, value, 13, bw - 120), 13, ink, "meta")
    # the steel rule and the pencil
    c.rect(60, 580, 540, 34, (200, 204, 210))
    for i in range(0, 54):
        c.rect(62 + i * 10, 580, 1, 12 if i % 5 else 20, (60, 64, 70))
        if i % 10 == 0:
            c.text(64 + i * 10, 596, str(i // 10 * 10), 9, (60, 64, 70), "chrome")
    line(c, [(120, 690), (440, 650)], (230, 180, 40), 12)
    line(c, [(440, 650), (462, 647)], (60, 50, 40), 5)
    for _ in range(9):  # shavings
        sx, sy = rng.uniform(480, 620), rng.uniform(640, 760)
        c.draw.arc([c.px(sx), c.px(sy), c.px(sx + 34), c.px(sy + 22)], rng.uniform(0, 90), rng.uniform(200, 330),
                   fill=mix(wood, (255, 255, 255), 0.45), width=max(1, c.px(4)))
    # the index card
    cx, cy, cw, ch = 650, 70, 350, 470
    c.rect(cx + 5, cy + 6, cw, ch, mix(wood, (0, 0, 0), 0.35))
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 44, cw, 2, (230, 120, 120))
    for j in range(11):
        c.rect(cx, cy + 84 + j * 34, cw, 1, (186, 204, 232))
    pen = rng.choice([(30, 50, 140), (36, 36, 40)])
    pen_text(c, HAND160, cx + 18, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 58
    for ln in in_pen(c, HAND160, wrap, asked(rng, k, joined=True), 19, cw - 40):
        pen_text(c, HAND160, cx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND160, cx + 18, y, pick(rng, k, ["麻烦了！"], ["Cheers!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND160, cx + cw - 26 - in_pen(c, HAND160, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # the sticky note
    nx, ny = 690, 590
    c.rect(nx + 4, ny + 4, 230, 150, mix(wood, (0, 0, 0), 0.35))
    c.rect(nx, ny, 230, 150, (255, 232, 120))
    note = pick(rng, k, ["清漆还没干，别碰\n—— {n}", "胶在二号柜\n—— {n}"],
                ["Varnish still wet,\ndon't touch\n— {n}", "Glue's in cupboard 2\n— {n}"])
    yy = ny + 18
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND160, wrap, said_line, 17, 200):
            pen_text(c, HAND160, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The sail loft's web shop back office open on a customer's order: the items (the lettering or print design
    service with its options, and a bag), the customer's note with the request, the staff's timeline; the customer
    (the asker) in the header's card with her contact details, the shipping address with someone else receiving
    it, the designer it was handed to; the signed-in member of staff at the top."""
    k = order160(rng, *novel.item(rng, ORDER160), no_size=0.1)
    c = Canvas(1320, 860, scale, (240, 241, 244), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(0, 96, 160), (180, 70, 40), (20, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    loft = pick(rng, k, *LOFT160)
    boat = pick(rng, k, *BOATS160)
    c.rect(0, 0, 64, c.h, (24, 40, 60))
    for i in range(7):
        c.rect(20, 80 + i * 52, 24, 24, accent if i == 1 else (90, 104, 124), radius=6)
    c.rect(64, 0, c.w - 64, 56, white)
    c.rect(64, 56, c.w - 64, 1, rule)
    c.text(86, 17, ui(rng, k, ["{l} · 网店后台"], ["{l} · shop admin"]).format(l=loft), 15, fg, "chrome", bold=True)
    c.rect(500, 12, 380, 32, (240, 241, 244), radius=8)
    c.text(516, 19, ui(rng, k, ["搜索订单、客户"], ["Search orders, customers"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, fg, "meta")
    no = "NR-%05d" % rng.randrange(10000, 99999)
    head = ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no)
    c.text(96, 76, head, 22, fg, "chrome", bold=True)
    xx = chip(c, 110 + c.width(head, 22, True), 81, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (222, 226, 230), "chrome")
    chip(c, xx, 81, ui(rng, k, ["待设计"], ["Awaiting design"]), 11, (110, 60, 0), (255, 222, 150), "chrome")
    c.text(96, 112, ui(rng, k, ["2025年4月11日 20:37 · 来自网店"], ["11 April 2025 at 20:37 from the web shop"]), 12, grey, "time")
    # the customer, across the top
    cy = 140
    c.rect(96, cy, c.w - 126, 96, white, radius=10, outline=rule)
    face(c, 116, cy + 22, 52, k["asker"])
    c.text(184, cy + 20, ui(rng, k, ["客户"], ["Customer"]), 12, grey, "chrome")
    c.text(184, cy + 40, k["asker"], 17, accent, "sender", bold=True)
    c.text(184 + c.width(k["asker"], 17, True) + 14, cy + 44, ui(rng, k, ["第 {n} 笔订单"], ["{n} orders"]).format(n=rng.randrange(2, 7)),
           12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "sail%d" % rng.randrange(100, 999)
    c.text(620, cy + 24, "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["mail.com", "outlook.com"])), 13, fg, "meta")
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    c.text(620, cy + 50, phone, 13, fg, "meta")
    c.text(960, cy + 24, ui(rng, k, ["会员 · 船东俱乐部"], ["Member · owners' club"]), 13, fg, "meta")
    c.text(960, cy + 50, ui(rng, k, ["船名：{b}"], ["Boat: {b}"]).format(b=boat), 13, fg, "meta")
    # the items
    mx, mw = 96, 780
    y = cy + 116
    money = ui(rng, k, ["¥{0:,}.00"], ["£{0:,}.00"])
    service = (pick(rng, k, ["定制图样设计", "设计加制作"], ["Bespoke artwork service", "Design and make"]),
               [ui(rng, k, ["项目：{d}"], ["Item: {d}"]).format(d=k["deliverable"]), ui(rng, k, ["船名：{b}"], ["Boat: {b}"]).format(b=boat)],
               1, rng.choice([120, 240, 360]))
    bag = (pick(rng, k, ["帆布收纳袋 40升 深蓝"], ["Sailcloth kit bag, 40 L, navy"]), [ui(rng, k, ["颜色：深蓝"], ["Colour: navy"])],
           rng.choice([1, 2]), rng.choice([45, 68]))
    c.rect(mx, y, mw, 300, white, radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["商品"], ["Items"]), 14, fg, "chrome", bold=True)
    yy = y + 52
    for name, options, qty, price in (service, bag):
        c.rect(mx + 20, yy, 52, 52, (232, 236, 240), radius=6)
        poly(c, [(mx + 34, yy + 44), (mx + 34, yy + 8), (mx + 60, yy + 44)], rng.choice([(250, 250, 246), (40, 70, 120)]))
        c.text(mx + 88, yy, fit(c, name, 14, 380), 14, accent, "meta")
        for j, o in enumerate(options):
            c.text(mx + 88, yy + 22 + j * 20, fit(c, o, 12, 400), 12, grey, "meta")
        c.text(mx + 520, yy, "%s × %d" % (money.format(price), qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, yy, money.format(price * qty), 13, fg, "meta")
        yy += 80
    total = service[2] * service[3] + bag[2] * bag[3]
    for label, value, bold in ((ui(rng, k, ["小计"], ["Subtotal"]), total, False), (ui(rng, k, ["运费"], ["Postage"]), 10, False),
                               (ui(rng, k, ["合计"], ["Total"]), total + 10, True)):
        c.text(mx + 460, yy, label, 13, fg, "chrome", bold=bold)
        c.text_right(mx + mw - 20, yy, money.format(value), 13, fg, "meta", bold=bold)
        yy += 28
    # the customer's note
    y += 318
    note = asked(rng, k, joined=rng.random() < 0.5)
    y = note_card(c, mx, y, mw, ui(rng, k, ["买家留言"], ["Customer note"]), note, (fg, white, rule)) + 18
    # the timeline
    c.text(mx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], ui(rng, k, ["把设计转给了 {n}"], ["passed the design to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:12"], ["Today 09:12"])),
           (d[5], pick(rng, k, ["备注：给客户回了电话，船名写法已确认", "备注：帆袋颜色缺货，改发深灰"],
                       ["noted: rang the customer back to confirm the spelling", "noted: navy bag out of stock, sending charcoal"]),
            ui(rng, k, ["今天 08:40"], ["Today 08:40"])),
           (None, ui(rng, k, ["客户下单并付款"], ["Order placed and paid"]), ui(rng, k, ["4月11日 20:37"], ["11 Apr 20:37"]))]
    y = timeline(c, mx, y, mw, log, (fg, grey, accent))
    # the right column
    sx, sw = mx + mw + 20, c.w - mx - mw - 50
    y = cy + 116
    c.rect(sx, y, sw, 190, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["收货地址"], ["Shipping address"]), 14, fg, "chrome", bold=True)
    address = pick(rng, k, [["{n}", "港湾路 6 号 游艇会码头", "宁波市 象山县", "13%d %04d %04d"]],
                   [["{n}", "Harbour Office, The Quay", "Falmouth TR11 3HT", "07%d %03d %04d"]])
    for j, ln in enumerate(address):
        ln = ln.format(n=d[2]) if "{n}" in ln else ln
        if "%" in ln:
            ln = ln % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
        c.text(sx + 20, y + 50 + j * 26, fit(c, ln, 13, sw - 40), 13, fg, "meta")
    y += 206
    person_card(c, sx, y, sw, 104, ui(rng, k, ["负责设计"], ["Designer"]), d[0], (fg, white, rule))
    y += 120
    tag_card(c, sx, y, sw, ui(rng, k, ["标签"], ["Tags"]), [ui(rng, k, ["定制"], ["Custom"]), ui(rng, k, ["船东"], ["Owner"])], (fg, white, rule, (232, 234, 237)))
    return c, k["truth"]


LOOKS160 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS160, "novel160.")
