#!/usr/bin/python3 -B
"""A ninety-sixth group of screens, all from escape rooms, board-game cafés
and amusement arcades (an escape room shop's staff group chat on a phone, a
board-game café owner's mail with a games publisher's earlier mail quoted
under it, an escape room chain's store system open on a materials request, an
arcade's task tracker grouped by week, a café's games menu document with a
comment thread in its margin, a paper design request slip filled in by pen
and photographed, a chain's staff forum thread with its floors, a café's
event calendar with one invitation's popover open), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel96.py --out DIR [--seed novel96] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel96.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, lines_at, mix, pick, wrap
from novel5 import fit, share_bar, ui
from novel16 import pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON96 = "郭何高罗梁宋郑谢韩唐冯于董萧程曹袁邓许傅"
RARE96 = "殳嬴"
GIVEN96 = ["弈辰", "子弈", "书钥", "乐骁", "星玥", "逸骅", "若棋", "锦楠", "欢颜", "梓游", "知棋", "启钥", "奕霖", "嘉游"]
EN_FIRST96 = ["Hippolyta", "Aethelred", "Eadric", "Leofwine", "Berengaria", "Cunegonde", "Sibylla", "Ethelburga", "Engelbert",
              "Thisbe"]
EN_LAST96 = ["Wapshott", "Shufflebotham", "Luckhurst", "Gamlin", "Dibnah", "Honeybone", "Goodliffe", "Funnell", "Smallbone",
             "Tuckwell", "Blewitt", "Catchpole", "Trundle", "Gubbins", "Spragg", "Kitchingman"]
PINYIN96 = ["Xiahou Yichen", "Zhuge Qiyao", "Linghu Ruoqi", "Huangfu Leyou", "Gongsun Xingyue", "Xiao Zhiqi"]

ASKS96 = ["想请设计帮忙做一张{d}", "{d}谁有空帮忙设计一下", "店里要一份{d}，麻烦安排", "能给我们出个{d}吗"]
EN_ASKS96 = ["Could someone dream up a {d}?", "The crew could use a {d}", "The shop's crying out for a {d}",
             "Would someone mock up a {d} for us?"]
# posters and walls are measured large, machine decals in centimetres, cards small, menus as pages, screens in pixels
LARGE96 = ([("A1 横着挂", "A1"), ("75×190厘米", "75cm×190cm"), ("宽1.35米 高2.1米", "1.35m×2.1m"), ("880×1180mm", "880mm×1180mm")],
           [("A1, hung landscape", "A1"), ("75 x 190 cm", "75cm×190cm"), ("1.35m wide by 2.1m high", "1.35m×2.1m"),
            ("880 x 1180 mm", "880mm×1180mm")])
DECAL96 = ([("42×68厘米", "42cm×68cm"), ("宽58cm 高36cm", "58cm×36cm"), ("325×515mm", "325mm×515mm")],
           [("42 x 68 cm", "42cm×68cm"), ("58cm wide, 36cm tall", "58cm×36cm"), ("325 by 515 mm", "325mm×515mm")])
SMALL96 = ([("57×89毫米", "57mm×89mm"), ("A7 双面印", "A7"), ("74×118mm", "74mm×118mm"), ("9×14cm", "9cm×14cm")],
           [("57 x 89 mm", "57mm×89mm"), ("A7, print on both sides", "A7"), ("74 by 118mm", "74mm×118mm")])
PAGE96 = ([("A4 对折成8页", "A4"), ("B5 胶装 16页", "B5"), ("200×200毫米方册", "200mm×200mm")],
          [("A4, folded, 8pp", "A4"), ("B5, perfect bound, 16pp", "B5"), ("200 x 200 mm square booklet", "200mm×200mm")])
SCREEN96 = ([("1536×864", "1536×864"), ("1290*1720", "1290×1720"), ("2160×1215", "2160×1215")],
            [("1536 x 864 px", "1536×864"), ("1290 x 1720", "1290×1720"), ("2160 x 1215", "2160×1215")])
# what each look's asker is most likely to want, each with the sizes it is measured in
GROUP96 = [(("《深海疑案》主题海报", "深海疑案"), ("'Abyss Files' room poster", "Abyss Files"), [LARGE96, SCREEN96]),
           (("通关合影板", "通关合影"), ("escaped-in-time photo frame board", "photo frame board"), [LARGE96]),
           (("NPC工作证", "NPC工作证"), ("actors' neck-cord pass", "neck-cord pass"), [SMALL96])]
MAIL96 = [(("新品桌游试玩日海报", "试玩日"), ("release-day try-it-out poster", "try-it-out"), [LARGE96, SCREEN96]),
          (("会员积点卡", "积点卡"), ("members' dice-stamp card", "dice-stamp"), [SMALL96]),
          (("桌游租借价目册", "租借价目"), ("game library price booklet", "library price"), [PAGE96])]
RECORD96 = [(("密室入口灯箱", "入口灯箱"), ("entrance lightbox", "entrance lightbox"), [LARGE96]),
            (("玩家须知展板", "玩家须知"), ("player house-rules board", "house-rules"), [LARGE96, DECAL96]),
            (("线索卡套装", "线索卡"), ("clue card set", "clue card"), [SMALL96])]
TRACK96 = [(("娃娃机玻璃贴", "娃娃机玻璃贴"), ("claw machine glass decal", "claw machine decal"), [DECAL96]),
           (("奖品兑换价目牌", "兑换价目"), ("prize counter price board", "prize counter"), [LARGE96, DECAL96]),
           (("游戏币套餐灯片", "游戏币套餐"), ("token bundle light panel", "token bundle"), [DECAL96, SCREEN96])]
MENU96 = [(("桌游菜单封面", "菜单封面"), ("games menu cover", "games menu"), [PAGE96]),
          (("饮品价目小卡", "饮品价目"), ("drinks price card", "drinks card"), [SMALL96]),
          (("新手推荐桌游清单页", "新手推荐"), ("beginners' picks page", "beginners' picks"), [PAGE96, SCREEN96])]
SLIP96 = [(("周年庆横幅", "周年庆横幅"), ("anniversary banner", "anniversary banner"), [LARGE96]),
          (("生日趴套餐单页", "生日趴"), ("birthday bash package flyer", "birthday bash"), [SMALL96, PAGE96]),
          (("充值卡卡面", "充值卡"), ("top-up card face", "top-up card"), [SMALL96])]
FORUM96 = [(("剧本杀新本上架宣传图", "新本上架"), ("new murder-mystery script promo", "murder-mystery"), [SCREEN96]),
           (("跑团周末招募图", "跑团招募"), ("RPG weekend recruitment graphic", "RPG weekend"), [SCREEN96, LARGE96]),
           (("联赛积分榜长图", "积分榜"), ("league standings graphic", "league standings"), [SCREEN96])]
EVENT96 = [(("狼人杀之夜活动海报", "狼人杀之夜"), ("werewolf night poster", "werewolf night"), [LARGE96, SCREEN96]),
           (("街机大赛对阵表", "对阵表"), ("arcade tournament draw sheet", "draw sheet"), [LARGE96]),
           (("亲子游园日导览图", "游园日导览"), ("family fun day map", "fun day map"), [SMALL96, LARGE96])]

SIZE_FORMS96 = ["尺寸照{s}做", "成品照{s}出", "规格就定{s}吧"]
EN_SIZE_FORMS96 = ["the finished piece should be {s}", "trim it to {s}", "size wise, {s}"]
DEADLINES96 = [("周六密室夜场开场前", "周六密室夜场开场"), ("12月29日中午十二点前", "12月29日中午十二点"), ("新主题试玩会前", "新主题试玩会"),
               ("寒假客流高峰前", "寒假客流高峰"), ("下周二盘点前", "下周二盘点"), ("这周四打烊前", "这周四打烊")]
EN_DEADLINES96 = [("before Saturday's late session", "Saturday's late session"), ("by noon on the 29th", "noon on the 29th"),
                  ("before the playtest night", "playtest night"), ("by Dec 19th", "Dec 19th"),
                  ("before the winter-break crowds", "winter-break crowds"), ("by Thursday closing time", "Thursday closing time")]
DEADLINE_FORMS96 = ["{t}能用上最好", "{t}得拿到终稿", "{t}交过来就行"]
EN_DEADLINE_FORMS96 = ["we'd want it up {t}", "{t} at the outside", "could we have the artwork {t}"]
CHATTER96 = ["3号房的磁力锁又没吸住", "前台的骰子塔被小朋友碰倒了", "推币机卡币了，先挂维修牌", "夜场的烟雾机液没了", "新到的卡套放仓库第二层"]
EN_CHATTER96 = ["Room 3's maglock isn't catching again", "Coin pusher jammed, out-of-order sign is up",
                "Fog machine fluid has run out", "New card sleeves are on the stockroom shelf"]
ACKS96 = ["收到，主题的字体包发我", "好，今晚先出两版草图", "行，我找找上次的素材", "明白，现场照片拍几张给我"]
EN_ACKS96 = ["Sure thing, send me the room's fonts", "Two rough drafts by tonight", "I'll dig out last season's files",
             "Grab me a few photos of the spot"]


person96 = novel.person_of(EN_FIRST96, EN_LAST96, PINYIN96, ["Xiahou", "Zhuge", "Linghu"], RARE96, COMMON96, GIVEN96,
                           rare_share=0.02)


WORDS96 = dict(person=person96, asks=(ASKS96, EN_ASKS96), deadlines=(DEADLINES96, EN_DEADLINES96),
               size_forms=(SIZE_FORMS96, EN_SIZE_FORMS96), deadline_forms=(DEADLINE_FORMS96, EN_DEADLINE_FORMS96), mend=novel.as_written)


content96 = novel.content_of(WORDS96, EN_FIRST96, EN_LAST96)


def when96(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "21:48", "昨天 23:10"], ["just now", "7 min ago", "9:48 PM", "Yesterday 11:10 PM"])


def face96(c, x, y, d, name, square=False):
    """An avatar with the name's first letter, the same colour wherever the same person shows."""
    colour = gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]
    if square:
        c.rect(x, y, d, d, colour, radius=d * 0.12)
    else:
        c.circle(x, y, d, colour)
    c.text(x + d * 0.28, y + d * 0.18, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def centre(c, x, w, y, text, size, colour, role, bold=False):
    c.text(x + (w - c.width(text, size, bold)) / 2, y, text, size, colour, role, bold)


HAND96 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_staff_group(rng, scale, fonts):
    """An escape room shop's staff group chat on a phone: the manager's pinned notice, game masters' chatter with an
    @-mention, the asker's name above her bubbles (a team of players she talks about named in the first), and the
    phone owner's own reply on the right quoting her."""
    k = content96(rng, *novel.item(rng, GROUP96))
    dark = rng.random() < 0.3
    bg, bar = ((17, 17, 20), (30, 30, 34)) if dark else ((237, 237, 237), (247, 247, 247))
    fg, grey = ((230, 230, 234), (140, 142, 150)) if dark else ((24, 24, 28), (122, 122, 130))
    other, own = ((46, 46, 52), (38, 120, 72)) if dark else ((255, 255, 255), (149, 236, 105))
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 28, bar)
    c.text(18, 6, rng.choice(["9:12", "22:47", "18:05", "13:31"]), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 6, "%d%%" % rng.randrange(18, 99), 12, fg, "chrome")
    c.rect(0, 28, c.w, 46, bar)
    c.text(12, 40, "<", 18, fg, "chrome")
    title = ui(rng, k, ["迷踪密室·万象城店(%d)"], ["Lockwise Escapes crew (%d)"]) % rng.randrange(9, 30)
    centre(c, 0, c.w, 40, title, 16, fg, "chrome", True)
    c.text_right(c.w - 14, 38, "···", 17, fg, "chrome")
    c.rect(0, 74, c.w, 1, mix(bar, fg, 0.12))
    c.rect(0, 75, c.w, 36, mix(bg, (255, 200, 60), 0.18))
    c.text(14, 85, fit(c, ui(rng, k, ["置顶 · {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["夜场开始前所有房间复位检查", "新员工周日下午培训"],
                              ["Reset every room before the late slots", "New GM training Sunday 2pm"]), 12, c.w - 28), 12, fg,
           "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    team = d[3]
    items = [("time", ui(rng, k, ["下午 5:02"], ["5:02 PM"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER96, EN_CHATTER96)), "meta"),
             (d[2], pick(rng, k, ["马上去看", "我拿工具箱"], ["On my way", "Grabbing the toolbox"]), "meta"),
             ("time", ui(rng, k, ["下午 6:40"], ["6:40 PM"])),
             (k["asker"], pick(rng, k, ["刚才{n}那一队出来说门口的海报都褪色了", "{n}他们团建刚通关，拍照的时候背景太乱"],
                                   ["{n}'s team just came out and said the posters by the door look faded",
                                    "{n}'s office party just escaped and the photo corner looked a mess"]).format(n=team), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append(("me", ui(rng, k, ["「{n}：{q}」"], ["\"{n}: {q}\""]).format(n=k["asker"], q=fit(c, parts[0], 11, 170)), "quote"))
    items.append(("me", pick(rng, k, ACKS96, EN_ACKS96), "meta"))
    y = 124
    prev = None
    for item in items:
        if item[0] == "time":
            centre(c, 0, c.w, y, item[1], 11, grey, "time")
            y += 26
            prev = None
            continue
        who, text, role = item
        if who == "me":
            if role == "quote":
                qw = c.width(text, 11) + 16
                c.rect(c.w - 60 - qw, y, qw, 22, mix(bg, fg, 0.08), radius=4)
                c.text(c.w - 52 - qw, y + 4, text, 11, grey, "meta")
                y += 28
                continue
            face96(c, c.w - 48, y, 36, "Me" if k["ui_en"] else "我", square=True)
            y = bubble(c, 0, y, text, 14, 240, (20, 20, 20) if not dark else (236, 244, 238), own, "meta", right=c.w - 58) + 14
            continue
        if who != prev:
            face96(c, 12, y, 36, who, square=True)
            c.text(58, y, who, 11, grey, "sender" if who == k["asker"] else "meta")
            y += 16
        prev = who
        y = bubble(c, 58, y, text, 14, 250, fg, other, role) + 12
    c.rect(0, c.h - 56, c.w, 56, bar)
    c.rect(48, c.h - 46, c.w - 140, 36, (255, 255, 255) if not dark else (46, 46, 52), radius=6)
    c.circle(12, c.h - 42, 28, mix(bar, fg, 0.2))
    c.text_right(c.w - 16, c.h - 38, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_publisher_mail(rng, scale, fonts):
    """A board-game café owner's mail in a desktop mail client: the message list with other senders, the open
    message's From row naming the asker, To the designer, Cc the publisher's rep, the request with her signature, then
    the rep's earlier mail quoted under "X wrote:"."""
    k = content96(rng, *novel.item(rng, MAIL96))
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 124), (228, 230, 235)
    accent = rng.choice([(36, 110, 210), (180, 60, 40), (30, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (242, 243, 246))
    c.text(20, 15, ui(rng, k, ["掷点桌游馆 · 邮件"], ["Tumbledice Café · Mail"]), 15, fg, "chrome", bold=True)
    c.rect(300, 10, 420, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(316, 16, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    c.text_right(c.w - 20, 16, d[0], 13, fg, "meta")
    # the message list
    lx, lw = 0, 340
    c.rect(lx, 50, lw, c.h - 50, (249, 249, 251))
    c.rect(lx + lw, 50, 1, c.h - 50, rule)
    c.text(18, 64, ui(rng, k, ["收件箱"], ["Inbox"]), 16, fg, "chrome", bold=True)
    subject = pick(rng, k, ["试玩日物料 + 出版社那边的回复", "关于下个月的新品活动"], ["Demo day bits + the publisher's reply",
                                                                    "Next month's new release event"])
    others = [(d[1], pick(rng, k, ["下周进货单", "本周排班表"], ["Restock order for next week", "This week's rota"]),
               pick(rng, k, CHATTER96, EN_CHATTER96)),
              (d[4], pick(rng, k, ["发票已开", "场地预订确认"], ["Invoice attached", "Booking confirmed"]),
               pick(rng, k, ["请查收附件", "周六下午两点，十二人"], ["Please find attached", "Saturday 2pm, party of twelve"])),
              (d[2], pick(rng, k, ["回复：样品寄送", "新品到货时间"], ["Re: demo copies", "Release date update"]),
               pick(rng, k, ["样品周四发出", "物流已经揽收"], ["Copies ship Thursday", "Courier has collected"]))]
    at = rng.randrange(0, 3)
    others.insert(at, (k["asker"], subject, asked(rng, k, joined=True)))
    stamps = ui(rng, k, [["17:42", "16:05", "14:30", "昨天"]], [["5:42 PM", "4:05 PM", "2:30 PM", "Yesterday"]])
    y = 100
    for i, (who, subj, preview) in enumerate(others):
        if i == at:
            c.rect(lx, y - 8, lw, 84, mix((255, 255, 255), accent, 0.12))
            c.rect(lx, y - 8, 3, 84, accent)
        c.text(20, y, fit(c, who, 14, lw - 120), 14, fg, "meta", bold=True)
        c.text_right(lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(20, y + 22, fit(c, subj, 13, lw - 40), 13, fg, "meta")
        c.text(20, y + 44, fit(c, preview, 12, lw - 40), 12, grey, "meta")
        y += 92
    # the open message
    x = lw + 40
    w = c.w - x - 40
    y = lines_at(c, x, 70, subject, 19, fg, "meta", w, 1.4, bold=True) + 12
    face96(c, x, y, 42, k["asker"])
    mail = "%s@%s" % (rng.choice(["owner", "hello", "events"]), rng.choice(["tumbledice.cafe", "zhidian-boardgames.cn"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 54, y, labels[0], 12, grey, "chrome")
    c.text(x + 54 + lw2, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + lw2 + c.width(k["asker"], 14, True), y, "<%s>" % mail, 12, grey, "meta")
    rep = d[3]
    c.text(x + 54, y + 22, labels[1], 12, grey, "chrome")
    c.text(x + 54 + lw2, y + 22, d[0], 12, fg, "meta")
    c.text(x + 54, y + 42, labels[2], 12, grey, "chrome")
    c.text(x + 54 + lw2, y + 42, "%s <%s>" % (rep, "partners@quillbright-games.com"), 12, fg, "meta")
    c.text_right(c.w - 40, y + 2, ui(rng, k, ["12月15日 周一 17:42"], ["Mon 15 Dec, 17:42"]), 12, grey, "time")
    y += 72
    c.rect(x, y, w, 1, rule)
    y += 18
    c.text(x, y, pick(rng, k, ["{n}，你好：", "Hi {n}："], ["Hi {n},", "{n} -"]).format(n=d[0]), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["出版社那边答应寄试玩样品了（见下面的邮件），我们打算趁这个机会办一场。",
                                        "下面是青枫桌游的回复，他们愿意出样品和小礼品，我们这边物料得跟上。"],
                                       ["The publisher has agreed to send demo copies (their mail is below), so we're going ahead.",
                                        "See Quillbright's reply below; they'll send copies and a few giveaways."]), 14, fg, "meta",
                 w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["谢谢啦", "辛苦！"], ["Cheers,", "Thanks a lot,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["店长 · 掷点桌游馆（鼓楼店）"], ["Owner · Tumbledice Café, Old Town"]), 12, grey, "meta")
    y += 60
    when = ui(rng, k, ["在 2025年12月13日 周六 15:02，{n} <{m}> 写道："], ["On Sat, 13 Dec 2025 at 15:02, {n} <{m}> wrote:"])
    y = lines_at(c, x, y, when.format(n=rep, m="partners@quillbright-games.com"), 12, grey, "meta", w) + 8
    quote = pick(rng, k, ["您好！我们可以寄两套《星港贸易》的试玩样品，外加一盒宣传卡和骰子挂件。活动日期定下来以后告诉我，我们也可以派一位讲解员过去。",
                          "您好，《星港贸易》中文版下个月上市，门店试玩的样品这周可以发出，海报的电子版我们稍后补发。"],
                 ["Hello! We can send two demo copies of Starport Traders, plus a box of promo cards and dice keyrings. Once "
                  "you have a date, let me know and we may be able to send a demonstrator too.",
                  "Hi, Starport Traders is out next month; demo copies for your store can go out this week, and we'll send "
                  "the artwork files later."])
    qlines = wrap(c, quote, 13, w - 24)
    c.rect(x, y, 3, len(qlines) * 20 + 4, mix(grey, (255, 255, 255), 0.4))
    for line in qlines:
        c.text(x + 16, y + 2, line, 13, grey, "meta")
        y += 20
    return c, k["truth"]


def cx_store_request(rng, scale, fonts):
    """An escape room chain's store system open on a materials request: a grid of labelled values (the applicant with
    her avatar, the handler and the approver with theirs, store, room theme, size, date needed), the reason in a box,
    comments by the handler and the approver beside it; the signed-in user in the top bar."""
    k = content96(rng, *novel.item(rng, RECORD96), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (243, 244, 247), fonts)
    fg, grey, rule = (28, 32, 40), (112, 118, 130), (225, 228, 234)
    accent = rng.choice([(110, 60, 170), (200, 70, 50), (20, 110, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (26, 28, 36))
    c.text(22, 16, ui(rng, k, ["迷踪密室 · 门店管理系统"], ["Lockwise Escapes · Store admin"]), 16, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["当前登录：{n}"], ["Logged in: {n}"]).format(n=d[5]), 12, (220, 222, 230), "meta")
    c.rect(0, 54, 190, c.h - 54, (255, 255, 255))
    c.rect(190, 54, 1, c.h - 54, rule)
    for i, m in enumerate(ui(rng, k, [["预约日历", "场次看板", "房间维护", "物料申请", "会员", "报表"]],
                             [["Bookings", "Sessions", "Room upkeep", "Materials", "Members", "Reports"]])):
        if i == 3:
            c.rect(10, 70 + i * 44, 170, 36, mix((255, 255, 255), accent, 0.14), radius=6)
        c.text(30, 78 + i * 44, m, 13, accent if i == 3 else fg, "chrome", bold=i == 3)
    px, pw = 214, 690
    c.text(px, 70, ui(rng, k, ["物料申请 / 详情"], ["Materials / Request detail"]), 12, grey, "chrome")
    c.rect(px, 96, pw, 684, (255, 255, 255), radius=8)
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(px + 26, 116, fit(c, title, 20, pw - 200), 20, fg, "meta", bold=True)
    chip(c, px + pw - 100, 118, ui(rng, k, ["待处理"], ["Pending"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 26, 150, ui(rng, k, ["申请单号 WL-%05d · 提交于 12-15 21:36"], ["Ref ML-%05d · submitted 15 Dec 21:36"])
           % rng.randrange(1, 99999), 12, grey, "meta")
    c.rect(px + 26, 178, pw - 52, 1, rule)
    room = pick(rng, k, ["《深海疑案》", "《午夜照相馆》", "《失落车站》"], ["Abyss Files", "Midnight Darkroom", "The Lost Platform"])
    store = pick(rng, k, ["万象城店", "滨江店", "大学城店"], ["Riverside", "Market Square", "Campus"])
    cells = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender", True),
             (ui(rng, k, ["申请门店"], ["Store"]), store, "meta", False),
             (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta", True),
             (ui(rng, k, ["审批人"], ["Approver"]), d[2], "meta", True),
             (ui(rng, k, ["关联主题"], ["Room"]), room, "meta", False),
             (ui(rng, k, ["数量"], ["Quantity"]), pick(rng, k, ["1", "2", "4"], ["1", "2", "4"]), "meta", False),
             (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body", False),
             (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body", False)]
    colw = (pw - 52) / 2
    for i, (label, value, role, person) in enumerate(cells):
        cx = px + 26 + (i % 2) * colw
        cy = 196 + (i // 2) * 64
        c.text(cx, cy, label, 12, grey, "chrome")
        if person:
            face96(c, cx, cy + 20, 26, value)
            c.text(cx + 34, cy + 24, fit(c, value, 14, colw - 50), 14, fg, role)
        else:
            c.text(cx, cy + 24, fit(c, value, 14, colw - 20), 14, fg, role)
    y = 196 + 4 * 64 + 6
    c.text(px + 26, y, ui(rng, k, ["申请说明"], ["Reason"]), 12, grey, "chrome")
    why = pick(rng, k, ["门口那块已经用了两年，灯管发黄，顾客拍照都不好看。", "新主题下个月开放，门店这边的东西还没准备。"],
               ["The old one has been up two years and looks tired in every photo.",
                "The new room opens next month and we have nothing ready at the store."])
    text = why + "\n" + asked(rng, k, size=False, deadline=False)
    lines = wrap(c, text, 14, pw - 80)
    c.rect(px + 26, y + 22, pw - 52, len(lines) * 23 + 26, (249, 249, 251), radius=6, outline=rule)
    lines_at(c, px + 40, y + 34, text, 14, fg, "body", pw - 80, 1.6)
    y += 22 + len(lines) * 23 + 46
    c.text(px + 26, y, ui(rng, k, ["附件"], ["Attachments"]), 12, grey, "chrome")
    c.text(px + 26, y + 22, pick(rng, k, ["现场照片1.jpg   主题字体.zip"], ["photo_door.jpg   room_fonts.zip"]), 13, accent, "meta")
    sx = px + pw + 20
    sw = c.w - sx - 22
    c.rect(sx, 96, sw, 684, (255, 255, 255), radius=8)
    c.text(sx + 20, 116, ui(rng, k, ["评论 (3)"], ["Comments (3)"]), 15, fg, "chrome", bold=True)
    notes = [(d[2], pick(rng, k, ["预算没问题，走门店物料费。", "同意，注意和总部品牌色一致。"],
                         ["Budget is fine, charge it to store materials.", "Approved - keep to the brand colours."]), "12-15 22:10"),
             (d[0], pick(rng, k, ["接了，{n} 那边的尺寸我去现场量一下。", "我来做，先要一张现场照片。"],
                         ["Picking this up; I'll measure the wall with {n}.", "Mine - need a photo of the spot first."])
              .format(n=d[4]), "12-16 10:05"),
             (d[1], pick(rng, k, CHATTER96, EN_CHATTER96), "12-16 11:30")]
    y = 156
    for who, text, when in notes:
        face96(c, sx + 20, y, 30, who)
        c.text(sx + 60, y, fit(c, who, 13, sw - 150), 13, fg, "meta", bold=True)
        c.text_right(sx + sw - 18, y + 2, when, 11, grey, "time")
        y = lines_at(c, sx + 60, y + 22, text, 13, fg, "meta", sw - 80) + 22
    c.rect(sx + 20, 720, sw - 40, 40, (247, 248, 250), radius=6, outline=rule)
    c.text(sx + 34, 731, ui(rng, k, ["写评论，@提及同事"], ["Add a comment, @ to mention"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_arcade_tracker(rng, scale, fonts):
    """An arcade's task tracker in a table grouped by week: task, requester (avatar and name), owner, size, due and a
    status pill; the other rows are repairs and errands asked by others, one row is the asker's design request with
    its size and date in their cells; who else is online at the top."""
    k = content96(rng, *novel.item(rng, TRACK96), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 600, scale, (255, 255, 255), fonts)
    fg, grey, rule = (36, 38, 44), (116, 120, 130), (230, 232, 236)
    accent = rng.choice([(240, 90, 40), (90, 70, 220), (0, 150, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 14, 28, 28, accent, radius=6)
    c.text(58, 16, ui(rng, k, ["星环电玩城 · 运营任务"], ["Starloop Arcade · Ops tasks"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 20, ui(rng, k, ["{n} 等 2 人在线"], ["{n} + 2 online"]).format(n=d[5]), 12, grey, "meta")
    c.rect(0, 56, c.w, 1, rule)
    xx = 20
    for i, tab in enumerate(ui(rng, k, [["表格", "看板", "日历"]], [["Table", "Board", "Calendar"]])):
        c.text(xx, 70, tab, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(xx, 94, c.width(tab, 13, True), 2, accent)
        xx += c.width(tab, 13, True) + 28
    c.text_right(c.w - 20, 70, ui(rng, k, ["分组：周   筛选   排序   + 新任务"], ["Group: week   Filter   Sort   + New task"]), 12,
                 grey, "chrome")
    c.rect(0, 100, c.w, 1, rule)
    heads = ui(rng, k, [["任务", "提出人", "负责人", "尺寸", "截止", "状态"]], [["Task", "Requester", "Owner", "Size", "Due", "Status"]])
    widths = [360, 220, 200, 170, 190, 120]
    x0 = 30
    states = ui(rng, k, [[("待处理", (230, 150, 30)), ("进行中", (40, 120, 220)), ("已完成", (40, 160, 90))]],
                [[("To do", (230, 150, 30)), ("Doing", (40, 120, 220)), ("Done", (40, 160, 90))]])
    chores = pick(rng, k, [["2号赛车机方向盘异响", "推币机更换感应器", "兑换柜补货：毛绒公仔", "周末收银排班确认", "篮球机计分屏闪烁"]],
                  [["Racer 2 steering wheel grinding", "Coin pusher sensor swap", "Restock plush prizes", "Weekend till rota",
                    "Basketball score screen flickers"]])
    dates = ui(rng, k, [["12/17", "12/18", "12/19", "12/22", "12/23"]], [["17 Dec", "18 Dec", "19 Dec", "22 Dec", "23 Dec"]])
    rows = [[chores[i], d[1 + i % 4], d[1 + (i + 2) % 4], "—", dates[i], states[i % 3], False] for i in range(5)]
    target = rng.randrange(0, 4)
    rows.insert(target, [asked(rng, k, size=False, deadline=False), k["asker"],
                         ui(rng, k, ["未分配"], ["Unassigned"]) if rng.random() < 0.4 else d[0], dash(k["size_text"]),
                         dash(due(k)), states[0], True])
    groups = [(ui(rng, k, ["本周"], ["This week"]), rows[:4]), (ui(rng, k, ["下周"], ["Next week"]), rows[4:])]
    y = 112
    x = x0
    for h, w in zip(heads, widths):
        c.text(x + 10, y, h, 12, grey, "chrome", bold=True)
        x += w
    y += 28
    c.rect(x0, y - 4, sum(widths), 1, rule)
    for gname, grows in groups:
        c.draw.polygon([(c.px(x0 + 2), c.px(y + 12)), (c.px(x0 + 12), c.px(y + 12)), (c.px(x0 + 7), c.px(y + 18))], fill=grey)
        c.text(x0 + 20, y + 6, "%s  %d" % (gname, len(grows)), 13, fg, "chrome", bold=True)
        y += 34
        for task, who, owner, size, when, (state, colour), mine in grows:
            lines = wrap(c, task, 13, widths[0] - 40)
            rh = max(40, 16 + 20 * len(lines))
            if mine:
                c.rect(x0, y, sum(widths), rh, mix((255, 255, 255), accent, 0.07))
            x = x0
            c.rect(x + 10, y + rh / 2 - 7, 14, 14, None, outline=grey)
            for j, line in enumerate(lines):
                c.text(x + 34, y + 10 + j * 20, line, 13, fg, "body" if mine else "meta")
            x += widths[0]
            face96(c, x + 10, y + rh / 2 - 12, 24, who)
            c.text(x + 42, y + rh / 2 - 9, fit(c, who, 13, widths[1] - 50), 13, fg, "sender" if mine else "meta")
            x += widths[1]
            if owner in d:
                face96(c, x + 10, y + rh / 2 - 12, 24, owner)
                c.text(x + 42, y + rh / 2 - 9, fit(c, owner, 13, widths[2] - 50), 13, fg, "meta")
            else:
                c.text(x + 10, y + rh / 2 - 9, owner, 13, grey, "meta")
            x += widths[2]
            c.text(x + 10, y + rh / 2 - 9, fit(c, size, 13, widths[3] - 16), 13, fg, "body" if mine else "meta")
            x += widths[3]
            c.text(x + 10, y + rh / 2 - 9, fit(c, when, 13, widths[4] - 16), 13, fg, "body" if mine else "time")
            x += widths[4]
            chip(c, x + 10, y + rh / 2 - 11, state, 12, (255, 255, 255), colour, "chrome")
            y += rh
            c.rect(x0, y, sum(widths), 1, rule)
        y += 12
    return c, k["truth"]


def cx_menu_doc(rng, scale, fonts):
    """A board-game café's winter menu in an online document, its comment column open: a colleague's comment on the
    menu's heading with the asker's reply asking for the design work, the designer @-mentioned and answering under
    it; another comment and a resolved one; the last editor and a viewer at the top."""
    k = content96(rng, *novel.item(rng, MENU96))
    c = Canvas(1280, 820, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 33, 36), (104, 108, 116), (222, 224, 228)
    accent = rng.choice([(52, 120, 246), (214, 120, 20), (140, 70, 180)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 26, 30, accent, radius=3)
    c.text(56, 9, ui(rng, k, ["掷点桌游馆 · 冬季菜单 v3"], ["Tumbledice Café · winter menu v3"]), 16, fg, "chrome")
    c.text(56, 33, ui(rng, k, ["最近编辑：{n} · 昨天 23:05"], ["Last edit by {n} · yesterday 23:05"]).format(n=d[3]), 11, grey,
           "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[4])
    px, pw = 46, 770
    c.rect(px, 78, pw, 760, (255, 255, 255), outline=rule)
    heading = pick(rng, k, ["冬季菜单 · 饮品与桌游"], ["Winter menu · drinks & games"])
    c.rect(px + 56, 112, c.width(heading, 24, True) + 8, 38, mix((255, 255, 255), accent, 0.22))
    c.text(px + 60, 115, heading, 24, fg, "meta", bold=True)
    c.text(px + 60, 164, pick(rng, k, ["开桌费按人头计，工作日下午三小时封顶。"], ["Table fee per person; weekday afternoons capped at three hours."]),
           13, grey, "meta")
    sections = pick(rng, k, [[("热饮", [("桂花拿铁", "¥28"), ("热可可（加棉花糖）", "¥24"), ("伯爵奶茶", "¥22")]),
                              ("桌游开桌", [("工作日 3 小时", "¥39/人"), ("周末 3 小时", "¥49/人"), ("通宵场 22:00–次日 6:00", "¥69/人")]),
                              ("小食", [("芝士薯条", "¥26"), ("骰子饼干（6块）", "¥18")])]],
                    [[("Hot drinks", [("Osmanthus latte", "£3.80"), ("Hot chocolate with marshmallows", "£3.50"),
                                      ("Earl Grey milk tea", "£3.20")]),
                      ("Table fee", [("Weekday, 3 hours", "£6 pp"), ("Weekend, 3 hours", "£8 pp"),
                                     ("All-nighter 10pm-6am", "£12 pp")]),
                      ("Snacks", [("Cheesy fries", "£4.50"), ("Dice cookies (6)", "£3")])]])
    y = 206
    for name, rows in sections:
        c.text(px + 60, y, name, 17, fg, "meta", bold=True)
        y += 34
        for item, price in rows:
            c.text(px + 72, y, item, 14, fg, "meta")
            dots = px + 80 + c.width(item, 14)
            c.text(dots, y, "." * int((pw - 220 - (dots - px)) / c.width(".", 14)), 14, (190, 190, 196), "chrome")
            c.text_right(px + pw - 80, y, price, 14, fg, "meta")
            y += 30
        y += 18
    cx = px + pw + 24
    cw = c.w - cx - 20
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    threads = [[(d[1], pick(rng, k, ["今年的菜单排得太挤了，客人都说找不到通宵场的价格。", "封面还是去年的圣诞版，该换了。"],
                             ["Guests keep saying they can't find the all-nighter price on this.",
                              "The cover is still last year's Christmas one."]), "meta"),
                (k["asker"], ask, "body"),
                (d[0], pick(rng, k, ACKS96, EN_ACKS96), "meta")],
               [(d[2], pick(rng, k, ["桂花拿铁是不是涨到30了？", "薯条要不要标辣度"], ["Did the latte go up to £4?",
                                                                       "Mark the fries as spicy?"]), "meta")]]
    stamps = [ui(rng, k, [["昨天 22:40", "昨天 23:12", "刚刚"]], [["Yesterday 10:40 PM", "Yesterday 11:12 PM", "just now"]]),
              [ui(rng, k, ["今天 09:15", "2小时前"], ["Today 9:15 AM", "2 hours ago"])]]
    y = 96
    for n, thread in enumerate(threads):
        blocks = [wrap(c, t, 13, cw - 28) for _, t, _ in thread]
        h = 20 + sum(44 + len(b) * 20 for b in blocks) + 18 * (len(thread) - 1)
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=accent if n == 0 else rule)
        yy = y + 12
        for j, ((who, _, role), lines) in enumerate(zip(thread, blocks)):
            if j:
                yy += 6
                c.rect(cx + 12, yy, cw - 24, 1, rule)
                yy += 12
            face96(c, cx + 12, yy, 26, who)
            c.text(cx + 46, yy - 2, fit(c, who, 13, cw - 140), 13, fg, "sender" if role == "body" else "meta", bold=True)
            c.text(cx + 46, yy + 16, stamps[n][j], 11, grey, "time")
            yy += 40
            for line in lines:
                c.text(cx + 14, yy, line, 13, fg, role)
                yy += 20
            yy += 4
        y += h + 14
    c.rect(cx, y, cw, 74, (250, 250, 251), radius=8, outline=rule)
    face96(c, cx + 12, y + 12, 26, d[3])
    c.text(cx + 46, y + 12, fit(c, d[3], 13, cw - 140), 13, grey, "meta", bold=True)
    c.text_right(cx + cw - 12, y + 14, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
    c.text(cx + 14, y + 44, fit(c, pick(rng, k, ["小食价格已核对", "通宵场时间改好了"], ["Snack prices checked", "All-nighter hours fixed"]),
                                13, cw - 28), 13, grey, "meta")
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """A printed design request slip filled in by pen and photographed: the store, the date, the requester, the item,
    its finished size and the date it is needed in ruled cells, the details written across, the manager's signature
    under them; the designer who took it in the design team's section below, and the office that printed the form
    named in small print."""
    k = content96(rng, *novel.item(rng, SLIP96), no_size=0.12, no_deadline=0.12)
    c = Canvas(880, 860, scale, (92, 80, 68), fonts)
    ink = (34, 34, 38)
    pen = rng.choice([(28, 44, 130), (30, 30, 34), (120, 30, 40)])
    d = k["decoys"]
    paper = rng.choice([(250, 248, 242), (246, 246, 240), (252, 250, 236)])
    c.rect(40, 30, 800, 800, paper)
    title = ui(rng, k, ["迷踪密室 · 门店设计需求单"], ["LOCKWISE ESCAPES · STORE DESIGN REQUEST"])
    centre(c, 40, 760, 66, title, 21, ink, "meta", True)
    c.text_right(800, 108, "No. %06d" % rng.randrange(1, 999999), 13, (170, 40, 40), "meta")
    L = ui(rng, k, [("门店", "申请日期", "申请人", "联系电话", "物料名称", "成品尺寸", "需要日期", "内容说明", "店长审批", "审批日期",
                     "接单设计", "接单日期")],
           [("Store", "Date", "Requested by", "Phone", "Item", "Finished size", "Needed by", "Details", "Approved by", "Date",
             "Designer", "Taken on")])
    store = pick(rng, k, ["滨江店", "大学城店", "万象城店"], ["Riverside", "Campus", "Market Square"])
    x0, x1, lw = 80, 800, 136
    grey_cell = mix(paper, (0, 0, 0), 0.06)
    at = [136]

    def row(h, cells):
        """cells: (label, value, role) pairs across the row, one or two; values written by pen."""
        y = at[0]
        c.rect(x0, y, x1 - x0, 1, ink)
        span = (x1 - x0) / len(cells)
        for i, (label, value, role) in enumerate(cells):
            cx = x0 + i * span
            c.rect(cx, y + 1, lw, h - 1, grey_cell)
            c.rect(cx, y, 1, h, ink)
            c.rect(cx + lw, y, 1, h, ink)
            c.text(cx + 12, y + 16, label, 14, ink, "chrome", bold=True)
            for j, line in enumerate(wrap(c, value, 20, span - lw - 24) if value else []):
                pen_text(c, HAND96, cx + lw + 14, y + 10 + j * 32, line, 20, pen, role)
        c.rect(x1, y, 1, h, ink)
        at[0] = y + h

    phone = "13%d****%04d" % (rng.randrange(0, 10), rng.randrange(0, 10000))
    day = ui(rng, k, ["12月16日", "12/16"], ["16/12", "16 Dec"])
    row(52, [(L[0], store, "meta"), (L[1], day, "time")])
    row(52, [(L[2], k["asker"], "sender"), (L[3], phone, "meta")])
    row(52, [(L[4], k["deliverable"], "meta")])
    row(52, [(L[5], k["size_text"], "body")])
    row(52, [(L[6], due(k), "body")])
    detail = pick(rng, k, ["门口和大厅各一份，颜色跟主题走暗色系。", "参考去年那版，但要换成新的主题照片。"],
                  ["One for the shop front, one for the lobby, dark like the rooms.",
                   "Like last year's, but with photos of the new rooms."]) + " " + asked(rng, k, size=False, deadline=False)
    lines = wrap(c, detail, 20, x1 - x0 - lw - 24)
    row(max(110, 24 + 32 * len(lines)), [(L[7], detail, "body")])
    row(56, [(L[8], d[1], "meta"), (L[9], day, "time")])
    c.rect(x0, at[0], x1 - x0, 1, ink)
    at[0] += 22
    c.text(x0, at[0], ui(rng, k, ["以下由设计部填写"], ["For the design team"]), 13, ink, "chrome", bold=True)
    at[0] += 26
    row(56, [(L[10], d[0], "meta"), (L[11], ui(rng, k, ["12/17"], ["17/12"]), "time")])
    c.rect(x0, at[0], x1 - x0, 1, ink)
    y = at[0] + 18
    c.text(x0, y, pick(rng, k, ["此单一式两联：白联门店留存，黄联交设计部。"], ["Two copies: white stays at the store, yellow goes to design."]),
           12, ink, "meta")
    c.text(x0, y + 22, ui(rng, k, ["运营部制表 · 联系人 {n} · 2025版"], ["Printed by Operations · contact {n} · 2025 edition"])
           .format(n=d[2]), 12, ink, "meta")
    # a paper clip at the top edge
    c.rect(790, 14, 22, 90, (170, 170, 178), radius=10)
    c.rect(795, 22, 12, 70, paper, radius=6)
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_forum(rng, scale, fonts):
    """A café chain's staff forum thread: the board's moderator in its header, the opening floor with the asker in the
    poster's column (the "OP" badge by her name) and a moderator's edit note over her text, a designer's reply, a
    third floor quoting the designer."""
    k = content96(rng, *novel.item(rng, FORUM96))
    c = Canvas(1240, 880, scale, (236, 238, 241), fonts)
    fg, grey, rule = (34, 36, 42), (118, 122, 132), (218, 221, 226)
    accent = rng.choice([(20, 120, 100), (60, 90, 190), (190, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(24, 14, ui(rng, k, ["掷点连锁 · 店员论坛"], ["Tumbledice staff forum"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(280, 17, ui(rng, k, ["首页   版块   我的帖子   消息"], ["Home   Boards   My posts   Messages"]), 13,
           mix(accent, (255, 255, 255), 0.8), "chrome")
    c.text_right(c.w - 24, 17, d[5], 13, (255, 255, 255), "meta")
    x, w = 40, c.w - 80
    c.text(x, 66, ui(rng, k, ["首页 › 物料与设计 › 帖子"], ["Home › Print & design › Thread"]), 12, grey, "chrome")
    c.rect(x, 90, w, 74, (255, 255, 255), outline=rule)
    c.text(x + 20, 102, pick(rng, k, ["【求设计】" + k["deliverable"]], ["[Design wanted] " + k["deliverable"]]), 18, fg, "meta",
           bold=True)
    c.text(x + 20, 134, ui(rng, k, ["版主：{m}    查看 %d · 回复 2"], ["Moderator: {m}    %d views · 2 replies"]).format(m=d[3])
           % rng.randrange(30, 400), 12, grey, "meta")
    floors = [(k["asker"], ui(rng, k, ["楼主"], ["OP"]), ui(rng, k, ["店长 · 鼓楼店"], ["Manager · Old Town"]),
               asked(rng, k, joined=rng.random() < 0.5), "body", "18:22"),
              (d[0], "", ui(rng, k, ["设计部"], ["Design team"]), pick(rng, k, ACKS96, EN_ACKS96), "meta", "19:40"),
              (d[1], "", ui(rng, k, ["店员 · 滨江店"], ["Staff · Riverside"]),
               pick(rng, k, ["我们店也想要一份，到时候文件共享一下呗", "顺便把我们店的二维码也加上？"],
                    ["Could we have a copy for our store too?", "Any room to add our store's QR code?"]), "meta", "20:15")]
    y = 176
    side = 190
    for n, (who, badge, role_line, text, role, stamp) in enumerate(floors):
        pre = []
        if n == 0:
            pre.append(("note", ui(rng, k, ["本帖最后由 {m} 于 2025-12-15 19:02 编辑"], ["Last edited by {m} on 15 Dec 2025, 19:02"])
                        .format(m=d[3])))
        if n == 2:
            pre.append(("quote", ui(rng, k, ["{n} 发表于 12-15 19:40"], ["{n} wrote at 19:40"]).format(n=d[0]),
                        floors[1][3]))
        body = wrap(c, text, 15, w - side - 60)
        h = max(196, 64 + len(body) * 26 + sum(30 if p[0] == "note" else 70 for p in pre) + 50)
        if y + h > c.h - 10:
            break
        c.rect(x, y, w, h, (255, 255, 255), outline=rule)
        c.rect(x, y, side, h, (247, 248, 250))
        c.rect(x + side, y, 1, h, rule)
        face96(c, x + 55, y + 18, 80, who, square=True)
        centre(c, x, side, y + 108, fit(c, who, 14, side - 20), 14, accent, "sender" if n == 0 else "meta", True)
        if badge:
            bw = c.width(badge, 11) + 12
            chip(c, x + (side - bw) / 2, y + 132, badge, 11, (255, 255, 255), accent, "chrome")
        centre(c, x, side, y + (158 if badge else 134), fit(c, role_line, 11, side - 16), 11, grey, "meta")
        mx = x + side + 24
        c.text(mx, y + 16, ui(rng, k, ["发表于 2025-12-15 %s"], ["Posted 15 Dec 2025, %s"]) % stamp, 12, grey, "time")
        c.text_right(x + w - 20, y + 16, "%d#" % (n + 1), 12, grey, "chrome")
        c.rect(mx, y + 42, w - side - 48, 1, rule)
        yy = y + 56
        for p in pre:
            if p[0] == "note":
                c.text(mx, yy, p[1], 12, grey, "meta")
                yy += 30
            else:
                c.rect(mx, yy, w - side - 48, 58, (246, 247, 249), outline=rule)
                c.text(mx + 14, yy + 8, p[1], 12, grey, "meta")
                c.text(mx + 14, yy + 30, fit(c, p[2], 13, w - side - 80), 13, grey, "meta")
                yy += 70
        for line in body:
            c.text(mx, yy, line, 15, fg, role)
            yy += 26
        c.rect(mx, y + h - 34, 120, 1, rule)
        c.text(mx, y + h - 26, pick(rng, k, ["骰子不停，快乐不停", "今天也要好好复位"], ["Roll on.", "Reset every room, every time."]),
               11, grey, "chrome")
        y += h + 14
    return c, k["truth"]


def cx_event_popover(rng, scale, fonts):
    """A board-game café's event calendar in week view with one invitation's popover open: the meeting's title, its
    time and room, the organiser named with her avatar, the guests with their answers, the description holding the
    request; the calendar's owner at the top and a toast that a guest accepted another event."""
    k = content96(rng, *novel.item(rng, EVENT96))
    dark = rng.random() < 0.25
    bg, panel = ((30, 31, 35), (44, 46, 52)) if dark else ((255, 255, 255), (255, 255, 255))
    fg, grey = ((228, 230, 234), (150, 154, 162)) if dark else ((32, 33, 36), (112, 116, 124))
    rule = mix(bg, fg, 0.12)
    accent = rng.choice([(66, 133, 244), (0, 150, 136), (230, 100, 60)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, bg)
    c.rect(0, 60, c.w, 1, rule)
    c.text(24, 18, ui(rng, k, ["掷点桌游馆 · 活动日历"], ["Tumbledice · Events calendar"]), 17, fg, "chrome", bold=True)
    c.text(330, 20, ui(rng, k, ["今天   ‹  ›   2025年12月 第3周"], ["Today   ‹  ›   December 2025, week 51"]), 14, fg, "chrome")
    face96(c, c.w - 56, 12, 36, d[5])
    c.text_right(c.w - 66, 21, d[5], 12, grey, "meta")
    gx, gw = 90, c.w - 110
    days = ui(rng, k, [["周一 15", "周二 16", "周三 17", "周四 18", "周五 19", "周六 20", "周日 21"]],
              [["Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19", "Sat 20", "Sun 21"]])
    dw = gw / 7
    for i, day in enumerate(days):
        centre(c, gx + i * dw, dw, 74, day, 13, accent if i == 2 else grey, "chrome", i == 2)
    top, hh = 110, 56
    for h in range(12):
        c.text_right(gx - 10, top + h * hh - 7, "%d:00" % (11 + h), 11, grey, "time")
        c.rect(gx, top + h * hh, gw, 1, rule)
    for i in range(8):
        c.rect(gx + i * dw, top, 1, c.h - top, rule)
    events = pick(rng, k, [["新品试玩", "狼人杀周五场", "跑团：失落神殿", "亲子桌游课", "店员例会", "拼豆手工夜"]],
                  [["New release demo", "Friday werewolf", "RPG: the lost temple", "Family games class", "Staff meeting",
                    "Bead craft night"]])
    blocks = [(0, 8, 2), (4, 8, 3), (5, 3, 4), (6, 0, 2), (1, 1, 1), (3, 8, 2)]
    for (day, start, span), name in zip(blocks, events):
        colour = rng.choice(gen.AVATARS)
        ex, ey = gx + day * dw + 3, top + start * hh + 2
        c.rect(ex, ey, dw - 6, span * hh - 4, mix(bg, colour, 0.3), radius=4)
        c.rect(ex, ey, 3, span * hh - 4, colour)
        c.text(ex + 8, ey + 6, fit(c, name, 12, dw - 20), 12, fg, "meta")
    # the meeting the popover belongs to, on Wednesday afternoon
    ex, ey = gx + 2 * dw + 3, top + 4 * hh + 2
    c.rect(ex, ey, dw - 6, hh - 4, accent, radius=4)
    c.text(ex + 8, ey + 6, fit(c, pick(rng, k, ["物料沟通"], ["Artwork chat"]), 12, dw - 20), 12, (255, 255, 255), "meta")
    px, pw = gx + 3 * dw + 10, 460
    title = pick(rng, k, ["物料沟通：{d}"], ["Artwork chat: {d}"]).format(d=k["deliverable"])
    desc = asked(rng, k, joined=False)
    tlines = wrap(c, title, 18, pw - 60)
    dlines = wrap(c, desc, 14, pw - 60)
    guests = [d[0], d[1], d[5]]
    ph = 30 + len(tlines) * 26 + 60 + 40 + 28 + len(guests) * 30 + 20 + len(dlines) * 22 + 70
    py = min(130, c.h - ph - 20)
    c.rect(px + 4, py + 6, pw, ph, mix(bg, (0, 0, 0), 0.25), radius=10)
    c.rect(px, py, pw, ph, panel, radius=10, outline=rule)
    c.text_right(px + pw - 16, py + 12, "×", 18, grey, "chrome")
    y = py + 26
    c.rect(px + 22, y + 4, 16, 16, accent, radius=4)
    for line in tlines:
        c.text(px + 50, y, line, 18, fg, "meta", bold=True)
        y += 26
    c.text(px + 50, y + 4, pick(rng, k, ["12月17日 周三 · 15:00 – 15:45"], ["Wed 17 Dec · 3:00 – 3:45 PM"]), 13, grey, "time")
    c.text(px + 50, y + 26, pick(rng, k, ["二楼包间 B"], ["Upstairs room B"]), 13, grey, "meta")
    y += 60
    face96(c, px + 20, y, 30, k["asker"])
    org = ui(rng, k, ["组织者"], ["Organizer"])
    c.text(px + 60, y + 6, k["asker"], 14, fg, "sender", bold=True)
    c.text(px + 68 + c.width(k["asker"], 14, True), y + 8, org, 12, grey, "chrome")
    y += 40
    c.text(px + 22, y, ui(rng, k, ["{n} 位参与者 · 1 人接受"], ["{n} guests · 1 yes"]).format(n=len(guests) + 1), 12, grey, "chrome")
    y += 28
    answers = ui(rng, k, [["已接受", "待定", "未回复"]], [["accepted", "maybe", "awaiting"]])
    for g, a in zip(guests, answers):
        face96(c, px + 24, y, 22, g)
        c.text(px + 56, y + 3, g, 13, fg, "meta")
        c.text(px + 66 + c.width(g, 13), y + 4, a, 11, grey, "meta")
        y += 30
    y += 8
    c.rect(px + 22, y, pw - 44, 1, rule)
    y += 12
    for line in dlines:
        c.text(px + 22, y, line, 14, fg, "body")
        y += 22
    y += 16
    xx = px + 22
    for label in ui(rng, k, [["接受", "暂定", "拒绝"]], [["Yes", "Maybe", "No"]]):
        xx = chip(c, xx, y, label, 13, fg, mix(panel, fg, 0.08), "chrome") + 6
    # a toast at the foot
    tw = 380
    c.rect(24, c.h - 84, tw, 64, (50, 52, 58), radius=8)
    c.text(42, c.h - 74, fit(c, ui(rng, k, ["{n} 接受了「周五狼人杀」"], ["{n} accepted \"Friday werewolf\""]).format(n=d[4]), 13,
                             tw - 40), 13, (240, 240, 244), "meta")
    c.text(42, c.h - 48, ui(rng, k, ["周五 19:00 – 22:00"], ["Fri 7:00 – 10:00 PM"]), 12, (180, 182, 190), "time")
    c.text_right(24 + tw - 16, c.h - 48, when96(rng, k), 11, (180, 182, 190), "time")
    return c, k["truth"]


LOOKS96 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS96, "novel96.")
