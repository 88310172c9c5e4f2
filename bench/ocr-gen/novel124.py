#!/usr/bin/python3 -B
"""A hundred-and-twenty-fourth group of screens, all from glassblowing,
blacksmithing and bookbinding craft workshops (a glass studio's hot shop crew
in a group chat on a phone with each sender named in the bubble's head, a
forge meeting's recording open on its transcript with the speakers named, a
bindery's mail in a three-pane client forwarding a library's mail under the
request, a forge commission's brief in an online document with its comment
column, the glass studio's web shop open on an order with its staff notes, a
calendar invite to plan the three workshops' open weekend, the forge's
chalkboard of notes photographed, a design request form's single response),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel124.py --out DIR [--seed novel124] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel124.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON124 = "秦邹孟韦龚雷陶段柳骆"
RARE124 = "姒桓"
GIVEN124 = ["砺川", "铮远", "澈岚", "韬墨", "曜琳", "炽然", "钧彦", "翊笺", "璟澄", "焕卿", "淬言", "琢安"]
EN_FIRST124 = ["Eadgyth", "Fridswide", "Morcar", "Amice", "Ysolda", "Gorran", "Cuthburh", "Sigeberht"]
EN_LAST124 = ["Glazebrook", "Hammerton", "Ashburner", "Bellchambers", "Marbury", "Tewson", "Cutler", "Forgan", "Smithies",
              "Blackledge", "Goldring", "Ruddock"]
PINYIN124 = ["Qin Zhengyuan", "Zou Lichuan", "Meng Chelan", "Wei Chiran", "Gong Junyan", "Lei Yaolin"]

ASKS124 = ["想请设计给我们打一份{d}", "{d}这回还得仰仗设计", "工坊缺一个{d}，设计能接吗", "麻烦设计帮工坊琢磨个{d}"]
EN_ASKS124 = ["Would design be able to craft a {d}?", "Could design hammer out a {d} for us?",
              "Might design have time to shape a {d}?", "Fancy taking on a {d}?"]
# signs and banners for the workshops' walls are measured large, tags and cards small, booklets as pages, posts in pixels
LARGE124 = ([("3.4米×0.85米", "3.4m×0.85m"), ("150×200厘米", "150cm×200cm"), ("1800×450mm", "1800mm×450mm"), ("A0 竖幅", "A0")],
            [("3.4 by 0.85 m", "3.4m×0.85m"), ("150 x 200 cm", "150cm×200cm"), ("1800 x 450 mm", "1800mm×450mm"),
             ("A0 portrait, on foamboard", "A0")])
SMALL124 = ([("58×92毫米", "58mm×92mm"), ("B7 双面", "B7"), ("7×11cm", "7cm×11cm"), ("105×150毫米", "105mm×150mm")],
            [("58 x 92 mm", "58mm×92mm"), ("B7, both sides", "B7"), ("7 by 11 cm", "7cm×11cm")])
PAGE124 = ([("B5 单张", "B5"), ("164×236毫米", "164mm×236mm"), ("A4 滚折", "A4")],
           [("B5, one sheet", "B5"), ("164 x 236 mm", "164mm×236mm"), ("A4, roll-folded", "A4")])
BOOK124 = ([("B5 锁线平订 32页", "B5"), ("180×260毫米 线装 24页", "180mm×260mm")],
           [("B5, thread-sewn, 32pp", "B5"), ("180 x 260 mm, sewn through the fold", "180mm×260mm")])
SCREEN124 = ([("1240*1640 竖图", "1240×1640"), ("1296*1728", "1296×1728"), ("2000*560 横幅", "2000×560")],
             [("1240 x 1640 pixels, upright", "1240×1640"), ("1296 by 1728 px", "1296×1728"), ("2000 x 560, wide", "2000×560")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT124 = [(("吹玻璃初体验课海报", "初体验课"), ("first-gather glassblowing class poster", "first-gather class"), [LARGE124, SCREEN124]),
           (("热车间操作守则牌", "操作守则牌"), ("hot shop working rules sign", "working rules sign"), [LARGE124]),
           (("手吹玻璃杯礼盒标签", "礼盒标签"), ("hand-blown tumbler gift box label", "gift box label"), [SMALL124])]
MEMO124 = [(("打铁开放日海报", "打铁开放日"), ("open forge afternoon poster", "open forge afternoon"), [LARGE124, SCREEN124]),
           (("手锻刀具保养卡", "刀具保养卡"), ("hand-forged knife care card", "knife care card"), [SMALL124]),
           (("锻造课程视频封面", "课程视频封面"), ("forging course video title card", "video title card"), [SCREEN124])]
MAIL124 = [(("古籍修复成果展板", "修复成果展板"), ("book repair exhibition panel", "repair exhibition panel"), [LARGE124]),
           (("手工装帧课程招生册", "招生册"), ("hand bookbinding course booklet", "course booklet"), [BOOK124]),
           (("馆藏纪念书签", "纪念书签"), ("library anniversary bookmark", "anniversary bookmark"), [SMALL124])]
DOC124 = [(("铁艺大门效果展示板", "效果展示板"), ("wrought iron gate presentation board", "gate presentation"), [LARGE124]),
          (("大门铭牌", "大门铭牌"), ("maker's plate for the gate", "maker's plate"), [SMALL124]),
          (("铁艺保养手册", "保养手册"), ("ironwork rust-care booklet", "rust-care booklet"), [BOOK124, PAGE124])]
ORDER124 = [(("随箱问候卡", "问候卡"), ("in-the-box greeting note", "greeting note"), [SMALL124]),
            (("企业礼盒衬卡", "礼盒衬卡"), ("corporate gift box insert", "gift box insert"), [SMALL124, PAGE124]),
            (("易碎品包装贴纸", "包装贴纸"), ("handle-with-care packing sticker", "packing sticker"), [SMALL124])]
INVITE124 = [(("三坊开放周末路线卡", "路线卡"), ("open studios weekend route sheet", "route sheet"), [PAGE124, SMALL124]),
             (("三坊联展横幅", "联展横幅"), ("three-workshop show banner", "show banner"), [LARGE124]),
             (("现场演示时间表", "演示时间表"), ("live demo timetable", "demo timetable"), [LARGE124, SCREEN124])]
BOARD124 = [(("锻打体验收费牌", "体验收费牌"), ("have-a-go forging rates board", "forging rates"), [LARGE124]),
            (("马蹄铁纪念品吊牌", "纪念品吊牌"), ("horseshoe souvenir tag", "souvenir tag"), [SMALL124]),
            (("周末锻刀班招募海报", "锻刀班"), ("weekend knife-making class flyer", "knife-making class"), [LARGE124, SCREEN124])]
FORM124 = [(("手账本封面压印版", "压印版"), ("blind-stamp die for the notebook covers", "blind-stamp die"), [SMALL124]),
           (("官网首页横幅图", "官网首页横幅"), ("website front-page header", "front-page header"), [SCREEN124]),
           (("玻璃珠串挂卡", "珠串挂卡"), ("glass bead hanging card", "bead hanging card"), [SMALL124])]

SIZE_FORMS124 = ["成稿要{s}", "尺寸落在{s}", "尺幅按{s}"]
EN_SIZE_FORMS124 = ["at a final {s}", "{s}, squared off", "worked to {s}"]
DEADLINES124 = [("开炉日前", "开炉日"), ("4月12日下午三点前", "4月12日下午三点"), ("周六匠人集前", "周六匠人集"),
                ("周五熄炉前", "周五熄炉"), ("装帧展挂展前", "装帧展挂展"), ("下周四工作坊开课前", "下周四工作坊开课")]
EN_DEADLINES124 = [("before Monday's furnace charge", "Monday's furnace charge"), ("by 3pm on the 12th", "3pm on the 12th"),
                   ("ahead of Saturday's artisan fair", "Saturday's artisan fair"),
                   ("before the forge goes cold on Friday", "forge goes cold on Friday"),
                   ("by the bindery's Thursday late", "bindery's Thursday late")]
DEADLINE_FORMS124 = ["{t}就要拿来用", "{t}务必交到工坊", "{t}能出稿最好"]
EN_DEADLINE_FORMS124 = ["it needs to be ready {t}", "{t}, with luck", "{t}, that'd be grand"]
CHATTER124 = ["二号炉今天升温慢", "退火炉要到明早才能开", "焦炭这周送来了没", "骨刀又被谁拿走了", "鱼胶放冰箱第二格了"]
EN_CHATTER124 = ["Glory hole two is slow to heat today", "The annealer can't be opened till morning", "Has the coke come this week?",
                 "Who walked off with the bone folder?", "Wheat paste is on the fridge's second shelf"]
ACKS124 = ["好的，先拍几张作品照给我", "收到，我周末出草图", "行，字想要古朴一点吗？", "没问题，工坊的标志有矢量文件吗？"]
EN_ACKS124 = ["Sure, send me a few photos of the pieces", "Sketches by the weekend", "Happy to, any feel for the lettering?",
              "No problem, is there a vector of the maker's mark?"]


person124 = novel.person_of(EN_FIRST124, EN_LAST124, PINYIN124, ["Qin", "Zou", "Meng"], RARE124, COMMON124, GIVEN124,
                            rare_share=0.02)


WORDS124 = dict(person=person124, asks=(ASKS124, EN_ASKS124), deadlines=(DEADLINES124, EN_DEADLINES124),
                size_forms=(SIZE_FORMS124, EN_SIZE_FORMS124), deadline_forms=(DEADLINE_FORMS124, EN_DEADLINE_FORMS124),
                mend=novel.as_written)


content124 = novel.content_of(WORDS124, EN_FIRST124, EN_LAST124)


def when124(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "21:18", "昨天 16:42"], ["just now", "7 min ago", "9:18 PM", "Yesterday 4:42 PM"])


def others124(rng, k, n):
    """n more people of the screen (customers, clients, students) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person124)


def scrolled(draw, items, keep, bottom, *args):
    """Drops the oldest items until draw(canvas, items, *args) ends above bottom; an item of keep's stays."""
    while draw(None, items, *args) > bottom and items[0][0] != keep:
        items.pop(0)
    return items


CHALK124 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
GLASS124 = (["青焰玻璃工坊", "砂河吹制所"], ["Emberline Glass", "Sandwater Glassworks"])
FORGE124 = (["老铁匠铺", "北坡锻工间"], ["Hobnail Forge", "Slagwell Smithy"])
BINDERY124 = (["纸墨装帧社", "砂纸巷书坊"], ["Foxing & Fold Bindery", "Kettlestitch Bindery"])


# ---------------------------------------------------------------- looks

def cx_hotshop_chat(rng, scale, fonts):
    """A glass studio's hot shop crew in a group chat on a phone, each sender named in the head of their first bubble:
    the studio lead's pinned notice, a gaffer @-mentioning an assistant, chatter, then the asker with a photo of the
    pieces and the request; another member @-mentions her, and the phone's owner (the designer) answers on the
    right with her words quoted in the reply's head. The oldest messages scroll away when the request would not fit."""
    k = content124(rng, *novel.item(rng, CHAT124))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    other = mix(th["bg"], fg, 0.07) if th["bg"] == th["other"] else th["other"]
    own = mix(th["bg"], th["accent"], 0.25) if th["bg"] == th["own"] else th["own"]
    d = k["decoys"]
    studio = pick(rng, k, *GLASS124)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, ui(rng, k, ["{s}·热车间(%d)"], ["{s} hot shop (%d)"]).format(s=studio) % rng.randrange(9, 30),
                                      17, 260), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    pin = ui(rng, k, ["置顶 · {n}："], ["Pinned · {n}: "]).format(n=d[4])
    pin += pick(rng, k, ["本周吹制排班已更新，周三加一炉", "周末体验课名单在相册里"], ["This week's blowing slots are up", "Weekend class list is in the album"])
    c.text(14, 82, fit(c, pin, 12, c.w - 28), 12, fg, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    quote = fit(c, parts[0], 11, 190)
    items = [(d[1], pick(rng, k, ["@{m} 二号炉的吹管我泡水里了", "@{m} 明早帮我备两个料"],
                         ["@{m} the blowpipes for two are soaking", "@{m} could you prep two gathers for me tomorrow"]).format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER124, EN_CHATTER124), "meta"),
             ("time", when124(rng, k), "time"),
             (k["asker"], "photo", "meta"),
             (k["asker"], pick(rng, k, ["这批出退火炉了，拍了几张", "今天这几只颜色挺稳"],
                                ["This batch came out of the annealer", "Colour held nicely on these today"]), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], pick(rng, k, ["@{n} 灯光这张拍得好", "@{n} 烟灰色那只留一只给我"],
                             ["@{n} lovely light on that one", "@{n} save me one of the smoke ones"]).format(n=k["asker"]), "meta"))
    items.append(("me", pick(rng, k, ACKS124, EN_ACKS124), "meta"))
    glass = rng.sample([(90, 150, 200), (210, 120, 50), (120, 170, 110), (160, 150, 150)], 3)

    def feed(c, items, y):
        c = c or Canvas(390, 3000, 1, th["bg"], fonts)
        prev = None
        for name, text, role in items:
            if name == "time":
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
                y += 26
                prev = None
                continue
            if name == "me":  # the designer's reply, her words quoted in its head
                n0 = len(c.drawn)
                y = bubble(c, 0, y, text, 14, 230, fg, own, "meta", right=c.w - 12, head="%s：%s" % (k["asker"], quote)
                           if not k["ui_en"] else "%s: %s" % (k["asker"], quote), head_colour=grey) + 14
                if len(c.drawn) > n0:
                    c.drawn[n0]["role"] = "quote"
                continue
            head = name if name != prev else None
            if head:
                face(c, 12, y, 36, name)
            prev = name
            if text == "photo":  # the pieces on the marver, in the bubble under the name
                top = 30 if head else 8
                c.rect(56, y, 200, top + 104, other, radius=8)
                if head:
                    c.text(66, y + 8, name, 12, accent, "sender" if name == k["asker"] else "meta")
                c.rect(64, y + top, 184, 96, (36, 30, 28), radius=4)
                for i, col in enumerate(glass):
                    c.rect(84 + i * 52, y + top + 28 - i * 6, 34, 60 + i * 6, mix(col, (36, 30, 28), 0.25), radius=12)
                    c.rect(90 + i * 52, y + top + 34 - i * 6, 6, 40, mix(col, (255, 255, 255), 0.5), radius=3)
                y += top + 116
                continue
            n0 = len(c.drawn)
            y = bubble(c, 56, y, text, 14, 250, fg, other, role, head=head, head_colour=accent if name == k["asker"] else grey) + 12
            if head and name == k["asker"] and len(c.drawn) > n0 and c.drawn[n0]["text"] == name:
                c.drawn[n0]["role"] = "sender"
        return y

    feed(c, scrolled(feed, items, k["asker"], c.h - 58, 120), 120)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forge_transcript(rng, scale, fonts):
    """A forge's weekly meeting, recorded and shared with the designer, open on a phone's recorder on its transcript:
    who shared it, the waveform with the player's head at the turn playing, then each speaker's name with the time
    they spoke over what they said; the sharer opens the meeting, a smith tells of a customer's pick-up, another
    speaker's chatter, the asker's turn (why, then the request), and a colleague's answer after it. The earliest
    turns scroll away when the request would not fit."""
    k = content124(rng, *novel.item(rng, MEMO124))
    dark = rng.random() < 0.3
    bg, fg, grey = ((16, 16, 18), (236, 236, 240), (150, 150, 158)) if dark else ((255, 255, 255), (22, 22, 26), (120, 120, 128))
    accent = rng.choice([(230, 100, 40), (0, 150, 140), (200, 60, 70)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    forge = pick(rng, k, *FORGE124)
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 38, "···", 17, fg, "chrome")
    customer = others124(rng, k, 1)[0]
    chatter = pick(rng, k, CHATTER124, EN_CHATTER124)
    context = pick(rng, k, ["开放日那天来的人肯定多。", "上回好多客人问起这个。"], ["It'll be busy on the open day.", "Folk keep asking about it at the door."])
    turns = [(d[5], pick(rng, k, ["好，开始吧，先说上周的订单。", "人齐了，我们快点过一遍。"],
                         ["Right, let's start with last week's orders.", "Everyone's here, let's be quick."]), "meta"),
             (d[1], pick(rng, k, ["{c}那把火钳修好了，周四来取，钱已经付过了。"],
                         ["{c}'s tongs are mended, they're collecting Thursday, already paid."]).format(c=customer), "meta"),
             (d[2], chatter if chatter.endswith(("?", "？")) else chatter + pick(rng, k, ["。"], ["."]), "meta"),
             (k["asker"], context + "\n" + asked(rng, k, joined=True), "body"),
             (d[4], pick(rng, k, ["那我把去年的照片翻出来给设计。", "我周三去量一下炉边那面墙。"],
                         ["I'll dig out last year's photos for design.", "I'll measure the wall by the hearth on Wednesday."]), "meta")]
    stamps = sorted(rng.sample(range(40, 1200), len(turns)))
    turns = [t + (s,) for t, s in zip(turns, stamps)]
    now = turns[rng.choice([3, 4])]  # the turn playing, the player's head at its start
    played = now[3] / 1265
    title = pick(rng, k, ["{f} 周会"], ["{f} weekly meeting"]).format(f=forge)
    y = lines_at(c, 16, 74, title, 19, fg, "meta", c.w - 64, 1.4, bold=True) + 4
    c.text(16, y, ui(rng, k, ["{n} 分享给你 · 3月18日 · 21分05秒"], ["Shared with you by {n} · 18 Mar · 21m 05s"]).format(n=d[5]), 12, grey, "meta")
    y += 30
    for i in range(60):  # the waveform, played up to the head
        h = 6 + 30 * abs(((i * 7919) % 97) / 97 - 0.5) * (1.4 if 20 < i < 44 else 0.8)
        c.rect(16 + i * 6, y + 24 - h / 2, 3, h, accent if i / 60 < played else mix(bg, fg, 0.25), radius=1)
    c.rect(16 + 360 * played, y - 2, 2, 52, fg)
    y += 56
    c.text(16, y, "%02d:%02d" % divmod(now[3], 60), 11, grey, "time")
    c.text_right(c.w - 16, y, "21:05", 11, grey, "time")
    c.circle(c.w / 2 - 24, y + 14, 48, accent)
    c.text(c.w / 2 - 8, y + 26, "II", 18, (255, 255, 255), "chrome", bold=True)
    c.text(c.w / 2 - 104, y + 28, "-15", 13, fg, "chrome")
    c.text(c.w / 2 + 72, y + 28, "+15", 13, fg, "chrome")
    c.text(c.w - 52, y + 28, "1x", 13, fg, "chrome")
    y += 80
    tabs = ui(rng, k, [["转写", "摘要", "标记"]], [["Transcript", "Summary", "Marks"]])
    x = 16
    for i, t in enumerate(tabs):
        c.text(x, y, t, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(x, y + 24, c.width(t, 14, True), 3, accent)
        x += c.width(t, 14, True) + 28
    c.rect(0, y + 27, c.w, 1, mix(bg, fg, 0.12))
    top = y + 42

    def script(c, turns, y):
        c = c or Canvas(390, 3000, 1, bg, fonts)
        for turn in turns:
            who, text, role, at = turn
            if turn == now:
                c.rect(8, y - 8, c.w - 16, 44 + 21 * len(wrap(c, text, 14, c.w - 32)), mix(bg, accent, 0.1), radius=8)
            face(c, 16, y, 22, who)
            c.text(46, y + 2, who, 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text(54 + c.width(who, 13, True), y + 3, "%02d:%02d" % divmod(at, 60), 11, grey, "time")
            y += 30
            for n, said in enumerate(text.split("\n")):  # the asker says why before she asks
                y = lines_at(c, 16, y, said, 14, fg, role if n or role != "body" or "\n" not in text else "meta", c.w - 32, 1.5)
            y += 18
        return y

    script(c, scrolled(script, turns, k["asker"], c.h - 70, top), top)
    c.rect(0, c.h - 58, c.w, 58, mix(bg, fg, 0.04))
    c.rect(0, c.h - 58, c.w, 1, mix(bg, fg, 0.12))
    c.text(20, c.h - 38, ui(rng, k, ["搜索转写"], ["Search transcript"]), 13, grey, "chrome")
    c.text_right(c.w - 20, c.h - 38, ui(rng, k, ["导出   分享"], ["Export   Share"]), 13, accent, "chrome")
    return c, k["truth"]


def cx_bindery_mail(rng, scale, fonts):
    """A bindery's mail in a three-pane client: folders, the message list (a supplier's, a student's, a
    customer's, the fair's and colleagues' mail round the selected one), and the reading pane with From (the asker), To (the designer, signed
    in) and Cc rows, her note with the request and her signature, and under it the library's mail to her forwarded
    whole, its own From, Date, Subject and To rows."""
    k = content124(rng, *novel.item(rng, MAIL124), no_size=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 30, 28), (112, 108, 104), (226, 222, 218)
    accent = rng.choice([(120, 60, 40), (40, 90, 120), (80, 100, 50)])
    d = k["decoys"]
    me = d[0]
    bindery = pick(rng, k, *BINDERY124)
    library, mail = rng.choice(pick(rng, k, [[("城南图书馆古籍部", "guji@chengnan-lib.cn"), ("市档案馆修复室", "xiufu@shidanganguan.cn")]],
                                    [[("Eastgate Library special collections", "collections@eastgatelibrary.org.uk"),
                                      ("Borough Archive", "conservation@borougharchive.org.uk")]]))
    librarian = d[3]
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 13, ui(rng, k, ["邮件"], ["Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(250, 9, 420, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(264, 15, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, (236, 236, 236), "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, (255, 255, 255), "meta")
    c.rect(0, 48, 190, c.h - 48, (247, 245, 242))
    c.rect(16, 62, 158, 34, accent, radius=17)
    c.text(40, 69, ui(rng, k, ["写邮件"], ["Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "工坊", "归档"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Workshops", "Archive"]])):
        if i == 0:
            c.rect(0, 112, 190, 34, mix((255, 255, 255), accent, 0.15))
        c.text(28, 120 + i * 38, f.replace("%d", str(rng.randrange(2, 24))), 13, fg, "chrome", bold=i == 0)
    lx, lw = 190, 350
    c.rect(lx, 48, 1, c.h - 48, rule)
    c.rect(lx + lw, 48, 1, c.h - 48, rule)
    lib_subject = pick(rng, k, ["借展及展板事宜", "关于修复成果展的合作"], ["Loan of bindings for our display", "Working together on the repair show"])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=lib_subject)
    student = others124(rng, k, 1)[0]
    rows = [(d[4], pick(rng, k, ["山羊皮和麻线已发货", "手工纸报价单"], ["Goatskin and linen thread dispatched", "Quote: handmade paper"]), False),
            (k["asker"], subject, True),
            (student, pick(rng, k, ["四月的科普特装帧课还有位置吗", "作业照片发您看看"], ["Any places left on April's Coptic course?",
                                                                         "Photos of my homework"]), False),
            (d[5], pick(rng, k, ["工坊水电费分摊", "下月值班表"], ["Studio bills split", "Rota for next month"]), False),
            (others124(rng, k, 1)[0], pick(rng, k, ["家谱能重新装订吗", "旧账本书脊裂了"], ["Could you rebind a family bible?",
                                                                             "Spine split on an old ledger"]), False),
            (pick(rng, k, ["匠人集组委会"], ["Artisan fair office"]), pick(rng, k, ["摊位确认：B12"], ["Stall confirmed: B12"]), False),
            (d[2], pick(rng, k, ["样张已寄出", "烫印机借用"], ["Proofs in the post", "Borrowing the press on Sunday"]), False),
            (d[1], pick(rng, k, ["上周课程照片", "新到的大理石纹纸"], ["Photos from last week's class", "New marbled papers"]), False)]
    stamps = ui(rng, k, [["10:02", "09:15", "昨天", "周日", "3月9日", "3月8日", "3月6日", "3月5日"]],
                [["10:02", "09:15", "Yesterday", "Sun", "9 Mar", "8 Mar", "6 Mar", "5 Mar"]])
    y = 60
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 84, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 84, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["附上几张照片……", "有空帮忙看下……"], ["Photos attached…", "When you have a moment…"]), 12, lw - 36),
               12, grey, "meta")
        c.rect(lx + 1, y + 76, lw - 1, 1, rule)
        y += 84
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(l, 12) for l in labels) + 8
    domain = {"纸墨装帧社": "zhimo-bindery.cn", "砂纸巷书坊": "shazhixiang.cn", "Foxing & Fold Bindery": "foxingandfold.co.uk",
              "Kettlestitch Bindery": "kettlestitch.co.uk"}[bindery]
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, 103, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lab + c.width(k["asker"], 14, True), 104,
           fit(c, "<%s@%s>" % (rng.choice(["studio", "hello", "workshop"]), domain), 12, w - 230 - lab - c.width(k["asker"], 14, True)),
           12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, 146, d[1], 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["3月18日 周二 {t}"], ["Tue 18 Mar, {t}"]).format(t=stamps[1]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 190
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["图书馆那边来信了（见下面转发的邮件），想借我们几件修复过的书去展。",
                                        "转一下图书馆的来信，他们很喜欢上次修的那批线装书。"],
                               ["The library has written to us (their mail is forwarded below) about borrowing some of our repairs.",
                                "Forwarding the library's note; they liked the bindings we mended last autumn."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{b} · 装帧师"], ["Bookbinder · {b}"]).format(b=bindery), 12, grey, "meta")
    y += 58
    head = ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"])
    c.text(x, y, head, 12, grey, "quote")
    y += 22
    for row in ui(rng, k, [["发件人：{n} <{m}>", "日期：2025年3月14日 周五 16:40", "主题：{s}", "收件人：{a}"]],
                  [["From: {n} <{m}>", "Date: Fri, 14 Mar 2025 at 16:40", "Subject: {s}", "To: {a}"]]):
        c.text(x, y, fit(c, row.format(n=librarian, m=mail, s=lib_subject, a=k["asker"]), 12, w), 12, grey, "quote")
        y += 20
    y += 10
    body = pick(rng, k, ["{a}老师您好：我馆正在筹备一个古籍修复成果展，想借贵社修复过的几册书参展，展柜旁也想配一些介绍文字。"
                         "不知您是否方便，盼复。{n}，{l}"],
                     ["Dear {a}, we are planning a small display on book repair and would love to borrow a few of the bindings "
                      "you mended for us, with some words beside the case about how the work is done. Would that be possible? "
                      "Best wishes, {n}, {l}"]).format(a=k["asker"], n=librarian, l=library)
    top = y
    for line in wrap(c, body, 13, w - 20):
        if y > c.h - 30:
            break
        c.text(x + 14, y, line, 13, grey, "quote")
        y += 20
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y < c.h - 60:
        chip(c, x + 14, y + 14, ui(rng, k, ["借展清单.pdf  86 KB"], ["loan-list.pdf  86 KB"]), 12, fg, (240, 238, 235), "chrome")
    return c, k["truth"]


def cx_commission_doc(rng, scale, fonts):
    """A forge's brief for a client's gate in an online document, its comment column open: the client and site, the
    design notes with their author's byline, the materials, what the client is handed at the end, a photo of the
    site and the quote; the asker opens a thread on the handover's heading asking for the design work and the designer answers in it; another's
    comment @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content124(rng, *novel.item(rng, DOC124))
    c = Canvas(1280, 840, scale, (243, 242, 240), fonts)
    fg, grey, rule = (34, 32, 30), (108, 104, 100), (224, 222, 218)
    accent = rng.choice([(26, 115, 232), (190, 80, 30), (60, 60, 70)])
    d = k["decoys"]
    forge = pick(rng, k, *FORGE124)
    client = others124(rng, k, 1)[0]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["委托说明：{c}家的铁艺大门"], ["Commission brief: garden gate for {c}"]).format(c=client)
    c.text(58, 9, fit(c, title, 16, 680), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 昨天 22:40 已保存"], ["Owner: {n} · saved yesterday 22:40"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    y = lines_at(c, x, 104, title, 22, fg, "meta", w, 1.4, bold=True) + 4
    c.text(x, y, pick(rng, k, ["{f} · 委托编号 C-%d"], ["{f} · commission C-%d"]).format(f=forge) % rng.randrange(100, 400), 12, grey, "meta")
    y += 36
    heads, anchors = pick(rng, k, [["一、客户与场地", "二、设计要点", "三、材料与工艺", "四、交付给客户的资料"]],
                          [["1. Client and site", "2. Design notes", "3. Materials and finish", "4. What the client receives"]]), []
    texts = [pick(rng, k, ["客户{c}，老宅翻修，大门朝南，门柱是旧青砖，尺寸以现场复测为准。"],
                  ["{c} is restoring an old house; the gate faces south between brick piers, measurements to be confirmed on site."]),
             pick(rng, k, ["纹样取自老宅窗花，卷草用扁钢手锻，门顶做一道弧。"],
                  ["Scrollwork after the house's window grilles, hand-forged from flat bar, with an arched top rail."]),
             pick(rng, k, ["低碳钢，热浸镀锌后刷哑光黑漆，铰链用旧式吊环。"],
                  ["Mild steel, hot-dip galvanised and painted matt black, with strap hinges in the old pattern."]),
             pick(rng, k, ["完工后交给客户：效果展示板和保养手册，门上装一块铭牌。"],
                  ["At handover the client gets a presentation board and a rust-care booklet, and a maker's plate goes on the gate."])]
    for i, (head, text) in enumerate(zip(heads, texts)):
        anchors.append(y)
        if i == 3:
            c.rect(x - 3, y - 3, c.width(head, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
        c.text(x, y, head, 17, fg, "meta", bold=True)
        y += 34
        if i == 1:
            c.text(x, y, ui(rng, k, ["撰写：{n}"], ["Written by {n}"]).format(n=d[1]), 12, grey, "meta")
            y += 24
        y = lines_at(c, x, y, text.format(c=client), 14, fg, "meta", w, 1.7) + 22
    c.rect(x, y, w, 150, (214, 206, 196))  # the old gate on site, between its piers
    c.rect(x + 200, y + 20, 30, 130, (150, 90, 70))
    c.rect(x + w - 230, y + 20, 30, 130, (150, 90, 70))
    for i in range(13):
        c.rect(x + 244 + i * 14, y + 50 - (6 - abs(6 - i)) * 3, 4, 100 + (6 - abs(6 - i)) * 3, (40, 40, 44))
    c.rect(x + 236, y + 100, w - 472, 4, (40, 40, 44))
    c.text(x + 10, y + 128, ui(rng, k, ["门洞现场.jpg"], ["gateway-on-site.jpg"]), 11, (90, 84, 80), "chrome")
    y += 176
    c.text(x, y, pick(rng, k, ["五、报价"], ["5. Quote"]), 17, fg, "meta", bold=True)
    y += 34
    for line in pick(rng, k, [["锻造、镀锌与安装  ¥38,600", "定金 30% 已收"]], [["Forging, galvanising and fitting  £4,860", "30% deposit received"]]):
        c.text(x, y, line, 14, fg, "meta")
        y += 24
    comments = [(d[3], pick(rng, k, ["门柱间距已复核", "客户确认了纹样"], ["Pier spacing checked", "Client approved the scrolls"]),
                 anchors[0], "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["镀锌厂的排期问了吗？", "吊环铰链够不够重？"],
                                              ["did the galvanisers give us a slot?", "are the strap hinges heavy enough?"])), anchors[2], "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), anchors[3], "body", [(d[0], pick(rng, k, ACKS124, EN_ACKS124))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when124, y=74)
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The glass studio's web shop admin open on a company's order: the items, the totals, the customer and the
    delivery address on the right; under the items the order's timeline, where the asker's note (her name in its
    byline, "X left a note") @-mentions the designer with the request, a packer's note before it, and the order's
    own events; the signed-in designer at the top."""
    k = content124(rng, *novel.item(rng, ORDER124), no_size=0.1)
    c = Canvas(1280, 800, scale, (241, 241, 239), fonts)
    fg, grey, rule = (30, 30, 34), (110, 110, 118), (222, 222, 226)
    accent = rng.choice([(0, 120, 110), (90, 70, 170), (200, 90, 40)])
    d = k["decoys"]
    me = d[0]
    studio = pick(rng, k, *GLASS124)
    customer = d[1]
    c.rect(0, 0, 210, c.h, (32, 34, 38))
    c.text(22, 18, fit(c, studio, 16, 170), 16, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "客户", "折扣", "分析", "店铺设置"]],
                             [["Home", "Orders", "Products", "Customers", "Discounts", "Analytics", "Settings"]])):
        if i == 1:
            c.rect(10, 66 + i * 40, 190, 34, (60, 62, 68), radius=6)
        c.text(26, 74 + i * 40, m, 13, (230, 230, 234), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 52, (255, 255, 255))
    c.rect(210, 52, c.w - 210, 1, rule)
    c.rect(440, 11, 420, 30, (243, 243, 245), radius=6)
    c.text(454, 17, ui(rng, k, ["搜索订单、商品、客户"], ["Search orders, products, customers"]), 12, grey, "chrome")
    face(c, c.w - 44, 10, 32, me)
    c.text_right(c.w - 54, 17, me, 13, fg, "meta")
    px = 236
    no = "#%d" % rng.randrange(1100, 1990)
    c.text(px, 72, "←  " + no, 20, fg, "meta", bold=True)
    xx = chip(c, px + 40 + c.width("←  " + no, 20, True), 75, ui(rng, k, ["已付款"], ["Paid"]), 12, fg, (226, 230, 226), "chrome")
    chip(c, xx, 75, ui(rng, k, ["待发货"], ["Unfulfilled"]), 12, (120, 80, 0), (255, 234, 180), "chrome")
    c.text(px, 106, ui(rng, k, ["3月16日 20:14 · 来自网店"], ["16 March at 8:14 pm from Online Store"]), 12, grey, "time")
    mw = 640
    c.rect(px, 136, mw, 276, (255, 255, 255), radius=10, outline=rule)
    c.text(px + 20, 152, ui(rng, k, ["待发货 (3)"], ["Unfulfilled (3)"]), 14, fg, "chrome", bold=True)
    money = ui(rng, k, ["¥{}"], ["£{}"])
    goods = pick(rng, k, [[("手吹高球杯 · 烟灰", 168, 40), ("手吹小酒杯 · 琥珀", 98, 40), ("杯垫 · 黑胡桃", 35, 40)]],
                 [[("Hand-blown highball · smoke", 38, 40), ("Hand-blown tot glass · amber", 24, 40), ("Walnut coaster", 9, 40)]])
    y = 188
    for name, price, n in goods:
        c.rect(px + 20, y, 44, 44, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5), radius=6)
        c.text(px + 78, y + 2, name, 13, fg, "meta")
        c.text(px + 78, y + 22, "%s × %d" % (money.format(price), n), 12, grey, "meta")
        c.text_right(px + mw - 20, y + 12, money.format("{:,}".format(price * n)), 13, fg, "meta")
        y += 62
    total = sum(p * n for _, p, n in goods)
    c.rect(px + 20, y - 8, mw - 40, 1, rule)
    c.text(px + 20, y + 4, ui(rng, k, ["合计"], ["Total"]), 14, fg, "chrome", bold=True)
    c.text_right(px + mw - 20, y + 4, money.format("{:,}".format(total)), 14, fg, "meta", bold=True)
    # the timeline
    y = 428
    c.text(px, y, ui(rng, k, ["时间线"], ["Timeline"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(px, y, mw, 46, (255, 255, 255), radius=8, outline=rule)
    face(c, px + 12, y + 10, 26, me)
    c.text(px + 48, y + 14, ui(rng, k, ["留下备注…"], ["Leave a comment…"]), 13, grey, "chrome")
    y += 64
    context = pick(rng, k, ["这家公司年会订了40套，想每盒都配点东西。", "客户是送员工的，说想要有点心意的包装。"],
                   ["They're giving all 40 sets to their staff, so want something in each box.",
                    "It's a company gift, they asked for the boxes to feel special."])
    # each event: who, its line, the note's lines as (text, role), when
    note = [("@%s %s" % (me, context), "meta"), (asked(rng, k, joined=rng.random() < 0.6), "body")]
    packing = [(pick(rng, k, ["每只单独套气泡袋，外箱双层"], ["Bubble each glass, double-box the lot"]), "meta")]
    paid = ui(rng, k, ["已收到付款 {m}"], ["Payment of {m} received"]).format(m=money.format("{:,}".format(total)))
    placed = ui(rng, k, ["{n} 下了这笔订单"], ["{n} placed this order"]).format(n=customer)
    stamp = ui(rng, k, ["3月16日 20:14"], ["16 March 8:14 pm"])
    events = [(k["asker"], ui(rng, k, ["{n} 添加了备注"], ["{n} left a note"]), note, ui(rng, k, ["今天 09:40"], ["Today 9:40 am"])),
              (d[2], ui(rng, k, ["{n} 添加了备注"], ["{n} left a note"]), packing, ui(rng, k, ["昨天 18:05"], ["Yesterday 6:05 pm"])),
              (None, paid, [], stamp),
              (None, placed, [], stamp)]
    c.rect(px + 24, y, 2, c.h - y, rule)
    for who, line, text, when in events:
        if y > c.h - 40:
            break
        c.circle(px + 19, y + 4, 12, accent if who else (180, 180, 186))
        if who == k["asker"]:
            named(c, px + 44, y, line.format(n=who), who, 13, fg, "meta", bold=True)
        else:
            c.text(px + 44, y, line.format(n=who), 13, fg, "meta", bold=bool(who))
        c.text_right(px + mw, y, when, 11, grey, "time")
        y += 24
        lines = [(l, role) for said, role in text for l in wrap(c, said, 13, mw - 80)]
        if lines:
            c.rect(px + 44, y, mw - 44, 20 * len(lines) + 20, (255, 255, 255), radius=8, outline=rule)
            for j, (l, role) in enumerate(lines):
                c.text(px + 58, y + 10 + 20 * j, l, 13, fg, role)
            y += 20 * len(lines) + 20
        y += 18
    # the customer
    sx = px + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 136, sw, 196, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 152, ui(rng, k, ["客户"], ["Customer"]), 14, fg, "chrome", bold=True)
    c.text(sx + 18, 182, customer, 13, accent, "meta")
    c.text(sx + 18, 204, ui(rng, k, ["%d 个订单"], ["%d orders"]) % rng.randrange(1, 6), 12, grey, "meta")
    c.text(sx + 18, 236, ui(rng, k, ["联系方式"], ["Contact information"]), 12, fg, "chrome", bold=True)
    c.text(sx + 18, 258, fit(c, pick(rng, k, ["hr@lanting-media.cn"], ["office@ridgewaysurveyors.co.uk"]), 12, sw - 36),
           12, accent, "meta")
    phone = ui(rng, k, ["138 {a:04d} {b:04d}"], ["07700 9{a:04d}{b}"]).format(a=rng.randrange(10000), b=rng.randrange(10))
    c.text(sx + 18, 280, phone, 12, grey, "meta")
    c.rect(sx, 348, sw, 170, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 364, ui(rng, k, ["收货地址"], ["Shipping address"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 394, pick(rng, k, ["{n}\n兰亭文化传媒有限公司\n杭州市西湖区文三路 88 号 5 楼"],
                                   ["{n}\nRidgeway Surveyors Ltd\n14 Chapel Walk, Sheffield S1 2PD"]).format(n=customer),
             13, fg, "meta", sw - 36, 1.6)
    c.rect(sx, 534, sw, 92, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 550, ui(rng, k, ["标签"], ["Tags"]), 14, fg, "chrome", bold=True)
    chip(c, chip(c, sx + 18, 580, ui(rng, k, ["企业订单"], ["Corporate"]), 12, fg, (236, 236, 240), "chrome"), 580,
         ui(rng, k, ["需包装"], ["Gift wrap"]), 12, fg, (236, 236, 240), "chrome")
    return c, k["truth"]


def cx_open_day_invite(rng, scale, fonts):
    """A calendar's event page for planning the three workshops' open weekend: the month on the left, then the
    event's title, time and place, the organiser (the asker, with the organiser tag by her name), the guests with
    their answers (the designer among them), and the notes with the request; the meeting's own time is not the
    deadline."""
    k = content124(rng, *novel.item(rng, INVITE124))
    c = Canvas(1120, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(11, 87, 208), (0, 121, 107), (183, 28, 28)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(170, 22, ui(rng, k, ["今天    <  >    2025年3月"], ["Today    <  >    March 2025"]), 14, fg, "chrome")
    face(c, c.w - 48, 14, 32, me)
    # the month
    c.text(24, 84, ui(rng, k, ["2025年3月"], ["March 2025"]), 13, fg, "chrome", bold=True)
    days = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, day in enumerate(days):
        c.text(30 + i * 30, 112, day, 11, grey, "chrome")
    for n in range(1, 32):
        col, row = (n + 4) % 7, (n + 4) // 7
        if n == 18:
            c.circle(23 + col * 30, 131 + row * 26, 24, accent)
        c.text(30 + col * 30 - (4 if n > 9 else 0), 135 + row * 26, str(n), 11, (255, 255, 255) if n == 18 else fg, "chrome")
    c.text(24, 320, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, col) in enumerate(zip(ui(rng, k, [["工坊排班", "课程", "节假日"]], [["Workshop rota", "Classes", "Holidays"]]),
                                        [accent, (240, 160, 0), (60, 160, 90)])):
        c.rect(26, 348 + i * 28, 14, 14, col, radius=3)
        c.text(50, 346 + i * 28, name, 12, fg, "chrome")
    # the event
    x = 290
    w = c.w - x - 50
    c.rect(x, 84, 18, 18, accent, radius=4)
    title = pick(rng, k, ["三坊开放周末 · 筹备会", "开放周末碰头会"], ["Open studios weekend: planning", "Open weekend get-together"])
    c.text(x + 36, 80, fit(c, title, 22, w - 36), 22, fg, "meta")
    c.text(x + 36, 116, pick(rng, k, ["3月20日 星期四 · 19:00 – 20:00"], ["Thursday, 20 March · 7:00 – 8:00pm"]), 14, grey, "time")
    c.text(x + 36, 138, ui(rng, k, ["不重复"], ["Does not repeat"]), 12, grey, "chrome")
    place = pick(rng, k, ["{f} 二楼 · 长桌", "{b} 后院"], ["{f}, upstairs", "Back yard at {b}"]).format(f=pick(rng, k, *FORGE124),
                                                                                              b=pick(rng, k, *BINDERY124))
    c.text(x + 36, 172, ui(rng, k, ["地点"], ["Where"]), 12, grey, "chrome")
    c.text(x + 100, 171, fit(c, place, 14, w - 100), 14, fg, "meta")
    c.text(x + 36, 200, ui(rng, k, ["提醒"], ["Reminder"]), 12, grey, "chrome")
    c.text(x + 100, 199, ui(rng, k, ["提前 30 分钟"], ["30 minutes before"]), 14, fg, "chrome")
    y = 244
    guests = [d[1], me, d[2], d[3]]
    replies = ui(rng, k, [["已接受", "待定", "已拒绝", "未回复"]], [["Yes", "Maybe", "No", "Awaiting"]])
    c.text(x + 36, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests) + 1), 14, fg, "chrome", bold=True)
    answers = [replies[0], replies[0]] + [rng.choice(replies[1:]) for _ in guests[2:]]
    c.text(x + 36, y + 22, ui(rng, k, ["{a} 人接受 · {b} 人未回复"], ["{a} yes, {b} awaiting"]).format(
        a=answers.count(replies[0]) + 1, b=answers.count(replies[3])), 12, grey, "meta")
    y += 54
    face(c, x + 36, y, 30, k["asker"])
    c.text(x + 76, y + 5, k["asker"], 14, fg, "sender")
    c.text(x + 84 + c.width(k["asker"], 14), y + 7, ui(rng, k, ["组织者"], ["Organiser"]), 11, grey, "meta")
    y += 40
    for i, g in enumerate(guests):
        face(c, x + 36, y, 30, g)
        c.text(x + 76, y + 5, g + (ui(rng, k, ["（我）"], [" (you)"]) if g == me else ""), 14, fg, "meta")
        c.text_right(x + w, y + 7, answers[i], 12, grey, "meta")
        y += 40
    c.rect(x + 36, y + 4, w - 36, 1, rule)
    y += 22
    c.text(x + 36, y, ui(rng, k, ["说明"], ["Description"]), 12, grey, "chrome")
    y += 26
    y = lines_at(c, x + 36, y, pick(rng, k, ["四月的开放周末三个工坊一起开门，这次碰一下路线、演示和物料。",
                                             "玻璃、打铁、装帧三家四月一起开放，会上定分工。"],
                                    ["In April the glass studio, the forge and the bindery open together; let's settle the route, demos and print.",
                                     "All three workshops open on the same April weekend, so we'll split the jobs on the night."]),
                 14, fg, "meta", w - 36, 1.6) + 6
    y = lines_at(c, x + 36, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 36, 1.6)
    by = max(y + 24, c.h - 64)
    c.rect(x + 36, by - 14, w - 36, 1, rule)
    left = x + 36
    c.text(left, by + 6, ui(rng, k, ["参加吗？"], ["Going?"]), 13, fg, "chrome")
    left += 80
    for label in ui(rng, k, [["是", "否", "也许"]], [["Yes", "No", "Maybe"]]):
        left = chip(c, left, by, label, 13, fg, (241, 243, 244), "chrome") + 6
    return c, k["truth"]


def cx_chalkboard_photo(rng, scale, fonts):
    """The forge's chalkboard by the door, photographed: the week's notes in chalk, each as "name: what" (a
    delivery, a smith telling another his tongs are mended, a broken belt, the new apprentice) with the asker's note
    and the request among them; under them the work waiting to be collected by the customers' names, where there is
    room; a tally of firings and a chalk horseshoe in the corner."""
    k = content124(rng, *novel.item(rng, BOARD124), no_size=0.15)
    c = Canvas(1000, 760, scale, (96, 84, 72), fonts)
    d = k["decoys"]
    slate = rng.choice([(38, 46, 42), (34, 36, 40), (44, 54, 46)])
    c.rect(24, 22, 952, 716, (120, 82, 48))
    c.rect(44, 42, 912, 676, slate)
    for i in range(340):  # the smudges of old chalk
        x, y = rng.uniform(50, 940), rng.uniform(48, 706)
        c.circle(x, y, rng.uniform(3, 14), mix(slate, (200, 200, 196), rng.uniform(0.03, 0.1)))
    chalk = (236, 234, 224)
    colours = [chalk, (240, 222, 130), (236, 170, 160)]
    colon = ":" if k["english"] else "："
    width = lambda c, text, size: c.width(text, size)  # noqa: E731
    head = pick(rng, k, ["本周 · 炉边留言"], ["THIS WEEK AT THE FORGE"])
    pen_text(c, CHALK124, 80, 66, head, 28, chalk, "chrome")
    c.rect(80, 112, in_pen(c, CHALK124, width, head, 28) + 10, 3, mix(slate, chalk, 0.8))
    notes = [(d[1], pick(rng, k, ["焦炭周三到，一吨，后门卸", "周四下午停电两小时"], ["coke due Weds, 1 ton, round the back",
                                                                       "power off Thurs pm for 2 hrs"]), "meta"),
             (d[2], pick(rng, k, ["@{n} 火钳修好了，在架子上"], ["{n} your tongs are mended, on the rack"]).format(n=d[3]), "meta"),
             (d[4], pick(rng, k, ["磨刀石谁拿了？？", "砂带机的皮带快断了"], ["who has the whetstone??", "grinder belt nearly gone"]), "meta"),
             (d[5], pick(rng, k, ["新学徒周一来，先教他看火"], ["new apprentice starts Mon, fire-watch first"]), "meta")]
    notes.insert(rng.randrange(1, 4), (k["asker"], asked(rng, k, joined=True), "body"))
    inks = {who: colours[1] if who == k["asker"] and rng.random() < 0.5 else rng.choice([chalk, chalk, colours[2]]) for who, _, _ in notes}

    def board(c, notes, y):
        c = c or Canvas(1000, 3000, 1, slate, fonts)
        for who, text, role in notes:
            pen_text(c, CHALK124, 80, y, who, 22, inks[who], "sender" if who == k["asker"] else "meta")
            pen_text(c, CHALK124, 80 + in_pen(c, CHALK124, width, who, 22), y, colon, 22, inks[who], "meta")
            indent = in_pen(c, CHALK124, width, who + colon + " ", 22)
            lines = in_pen(c, CHALK124, wrap, text, 22, 640 - indent)
            for j, line in enumerate(lines):
                pen_text(c, CHALK124, 80 + indent, y + j * 38, line, 22, inks[who], role)
            y += 38 * len(lines) + 22
        return y

    y = board(c, scrolled(board, notes, k["asker"], 680, 142), 142)
    # the work waiting to be collected, by the customer's name, where the notes leave room
    y = max(y, 500)
    jobs = pick(rng, k, [["壁炉挂钩 ×6", "门环一对", "烤肉叉"]], [["fire hooks x6", "pair of door knockers", "toasting fork"]])
    if y < 600:
        pen_text(c, CHALK124, 80, y, pick(rng, k, ["待取件"], ["FOR COLLECTION"]), 20, chalk, "chrome")
    for who, job in zip(others124(rng, k, 3), jobs):
        y += 34
        if y > 664:
            break
        pen_text(c, CHALK124, 100, y, "%s — %s" % (who, job), 18, chalk, "meta")
    # the tally of the week's firings and a horseshoe for luck
    tx, ty = 760, 150
    pen_text(c, CHALK124, tx, ty, pick(rng, k, ["开炉次数"], ["FIRINGS"]), 18, chalk, "chrome")
    for i in range(rng.randrange(6, 13)):
        group, n = divmod(i, 5)
        if n < 4:
            c.rect(tx + group * 56 + n * 10, ty + 40, 3, 40, mix(slate, chalk, 0.85))
        else:
            c.rect(tx + group * 56 - 4, ty + 58, 44, 3, mix(slate, chalk, 0.85))
    c.circle(tx + 20, ty + 130, 130, mix(slate, chalk, 0.8))
    c.circle(tx + 46, ty + 156, 78, slate)
    c.rect(tx + 10, ty + 120, 150, 56, slate)
    for i in range(3):
        c.circle(tx + 28 + i * 8, ty + 186 + i * 22, 6, slate)
        c.circle(tx + 128 - i * 8, ty + 186 + i * 22, 6, slate)
    c.rect(44, 700, 912, 18, (100, 70, 40))
    for i in range(3):  # chalk on the ledge
        c.rect(120 + i * 70, 702, 40, 8, colours[i], radius=3)
    photographed(c, rng)
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """The workshops' design request form open on one response in the form builder: the form's title and owner,
    the Questions / Responses / Settings tabs, the count and the pager, when it came in, then each question with its
    answer: the asker's name, her workshop ticked, what she needs, the size, the date, and who else to keep told."""
    k = content124(rng, *novel.item(rng, FORM124), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 900, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 120, 150), (190, 80, 50)])
    c.rect(0, 0, c.w, c.h, mix((255, 255, 255), accent, 0.1))
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(20, 16, 24, 32, accent, radius=3)
    title = ui(rng, k, ["工坊设计需求登记表"], ["Workshop design requests"])
    c.text(58, 20, title, 17, fg, "chrome")
    c.text_right(c.w - 140, 24, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[4]), 12, grey, "meta")
    c.rect(c.w - 118, 14, 96, 36, accent, radius=6)
    c.text(c.w - 92, 22, ui(rng, k, ["发送"], ["Send"]), 14, (255, 255, 255), "chrome")
    total = rng.randrange(9, 40)
    tabs = ui(rng, k, [["题目", "回复  %d", "设置"]], [["Questions", "Responses  %d", "Settings"]])
    x = c.w / 2 - 160
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(total))
        c.text(x, 72, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(x, 96, c.width(t, 14, True), 3, accent)
        x += c.width(t, 14, True) + 44
    c.rect(0, 100, c.w, 1, rule)
    fx, fw = 300, 640
    y = 120
    c.rect(fx, y, fw, 130, (255, 255, 255), radius=8, outline=rule)
    c.text(fx + 24, y + 18, ui(rng, k, ["{n} 份回复"], ["{n} responses"]).format(n=total), 22, fg, "meta")
    xx = fx + 24
    for i, t in enumerate(ui(rng, k, [["摘要", "问题", "单份"]], [["Summary", "Question", "Individual"]])):
        c.text(xx, y + 66, t, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(xx, y + 88, c.width(t, 13, True), 3, accent)
        xx += c.width(t, 13, True) + 36
    at = rng.randrange(1, total)
    c.text_right(fx + fw - 24, y + 66, "<   %d / %d   >" % (at, total), 13, fg, "chrome")
    c.rect(fx, y + 100, fw, 1, rule)
    c.text(fx + 24, y + 106, ui(rng, k, ["提交于 3月17日 21:04"], ["Submitted 17/03/2025, 21:04"]), 12, grey, "time")
    y += 146
    shops = [pick(rng, k, *GLASS124), pick(rng, k, *FORGE124), pick(rng, k, *BINDERY124)]
    mine = rng.randrange(3)
    none = ui(rng, k, ["（未填写）"], ["No answer"])
    questions = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
                 (ui(rng, k, ["你在哪个工坊？"], ["Which workshop are you in?"]), shops, "meta"),
                 (ui(rng, k, ["想请设计做点什么？"], ["What would you like made?"]), asked(rng, k, size=False, deadline=False), "body"),
                 (ui(rng, k, ["成品多大？"], ["Size when finished"]), k["size_text"], "body"),
                 (ui(rng, k, ["最迟哪天要用？"], ["Latest date it's needed"]), due(k), "body"),
                 (ui(rng, k, ["还要通知谁？"], ["Anyone else to keep in the loop?"]), d[1], "meta")]
    for label, value, role in questions:
        if y > c.h - 60:
            break
        if isinstance(value, list):
            h = 58 + 30 * len(value)
        else:
            lines = wrap(c, value, 14, fw - 48) if value else [none]
            h = 86 + 22 * (len(lines) - 1)
        c.rect(fx, y, fw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(fx + 24, y + 18, label, 14, fg, "chrome")
        if isinstance(value, list):
            for j, shop in enumerate(value):
                c.circle(fx + 24, y + 50 + j * 30, 16, accent if j == mine else grey)
                c.circle(fx + 26, y + 52 + j * 30, 12, (255, 255, 255))
                if j == mine:
                    c.circle(fx + 28, y + 54 + j * 30, 8, accent)
                c.text(fx + 52, y + 49 + j * 30, shop, 13, fg, "meta")
        else:
            for j, line in enumerate(lines):
                c.text(fx + 24, y + 50 + j * 22, line, 14, fg if value else grey, role if value else "chrome")
            c.rect(fx + 24, y + h - 14, fw - 48, 1, rule)
        y += h + 12
    return c, k["truth"]


LOOKS124 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS124, "novel124.")
