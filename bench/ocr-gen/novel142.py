#!/usr/bin/python3 -B
"""A hundred-and-forty-second group of screens, all from esports arenas and LAN
cafés (a LAN café's night crew in a group chat on a phone with a repair slip
card in it, a partnerships manager's forward open in a desktop mail window
with the sponsor's mail under it, the grand final's show rundown in an online
document with its comment column, the LAN café's seat console with the
manager's notes popped up over the seat map, the arena's venue operations
tracker open on a ticket, a tournament check-in sheet on a clipboard
photographed with a handwritten sticky note on it, an arena hire enquiry
form's responses with one response open, a calendar invite open on a phone),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel142.py --out DIR [--seed novel142] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel142.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON142 = "温庄柯卓阮聂蓝伍俞齐"
RARE142 = "闪琴"
GIVEN142 = ["弈帆", "骁屏", "竞尧", "澄键", "昱帧", "霆弈", "珂凯", "凯屿", "奕骁", "宸弈", "晞屏", "予竞", "烁帆"]
EN_FIRST142 = ["Aitor", "Gorka", "Itziar", "Amaia", "Nerea", "Unai", "Oihane", "Garazi"]
EN_LAST142 = ["Goikoetxea", "Arrizabalaga", "Urrutia", "Zubizarreta", "Olaizola", "Aranburu", "Elizondo", "Larrabide",
              "Wiersma", "Haitsma"]
PINYIN142 = ["Wen Shuofan", "Zhuang Xiaoping", "Ke Jingyao", "Zhuo Chengjian", "Ruan Yuzhen", "Nie Tingyi"]

ASKS142 = ["想请设计这边出一个{d}", "{d}能不能劳驾设计帮忙", "这边急需一版{d}，辛苦设计同事了", "想约设计做份{d}"]
EN_ASKS142 = ["Could design whip together a {d}?", "We've got no {d} yet, could design step in?", "Has design got room in the queue for a {d}?",
              "Ops would be grateful for a {d}"]
# stage and booth boards are measured large, seat stickers and passes small, programmes as pages, the LED walls
# and the socials in pixels
LARGE142 = ([("宽6.4米 高2.4米", "6.4m×2.4m"), ("240×70厘米", "240cm×70cm"), ("3200×900mm", "3200mm×900mm"), ("A0 竖版挂墙", "A0")],
            [("6.4 m across and 2.4 m high", "6.4m×2.4m"), ("240 x 70 cm", "240cm×70cm"), ("3200 x 900 mm", "3200mm×900mm"),
             ("A0, hung the tall way", "A0")])
SMALL142 = ([("210×65毫米", "210mm×65mm"), ("94×58毫米", "94mm×58mm"), ("7.5×7.5cm", "7.5cm×7.5cm"), ("B7 覆哑膜", "B7")],
            [("210 x 65 mm", "210mm×65mm"), ("94 by 58 mm", "94mm×58mm"), ("7.5 x 7.5 cm", "7.5cm×7.5cm")])
PAGE142 = ([("B5 骑马钉 12页", "B5"), ("152×203毫米", "152mm×203mm"), ("A4 单页双面", "A4")],
           [("B5, saddle-stitched, 12pp", "B5"), ("152 x 203 mm", "152mm×203mm"), ("A4, a single sheet", "A4")])
LED142 = ([("7680*1080 LED长屏", "7680×1080"), ("3840*1280", "3840×1280"), ("3440*1440 带鱼屏", "3440×1440")],
          [("7680 x 1080 for the LED wall", "7680×1080"), ("3840 by 1280 px", "3840×1280"), ("3440 x 1440, ultrawide", "3440×1440")])
STRIP142 = ([("1800×120毫米", "1800mm×120mm"), ("160×10厘米", "160cm×10cm")],
            [("1800 x 120 mm", "1800mm×120mm"), ("160 by 10 cm", "160cm×10cm")])
SOCIAL142 = ([("1152*1536 竖图", "1152×1536"), ("1464*1952", "1464×1952")], [("1152 x 1536 px", "1152×1536"), ("1464 by 1952", "1464×1952")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT142 = [(("包夜套餐价目牌", "包夜套餐"), ("overnight session price board", "overnight session"), [LARGE142, PAGE142]),
           (("充值送时长海报", "充值送时长"), ("top-up bonus hours poster", "bonus hours"), [LARGE142, SOCIAL142]),
           (("电竞区机位编号贴", "机位编号贴"), ("sheet of gaming zone seat stickers", "seat stickers"), [SMALL142])]
MAIL142 = [(("外设赞助商展台背景画面", "展台背景画面"), ("peripheral sponsor booth backdrop", "booth backdrop"), [LARGE142]),
           (("选手桌赞助商贴条", "赞助商贴条"), ("player desk sponsor strip", "sponsor strip"), [STRIP142]),
           (("联名键盘开售海报", "联名键盘"), ("co-branded keyboard launch poster", "keyboard launch"), [SOCIAL142, LARGE142])]
DOC142 = [(("解说台前板", "解说台"), ("caster desk front panel", "caster desk"), [LARGE142]),
          (("选手入场大屏画面", "入场大屏"), ("player walkout screen graphic", "walkout screen"), [LED142]),
          (("中场福利抽签画面", "福利抽签"), ("half-time draw screen", "half-time draw"), [LED142])]
CONSOLE142 = [(("包间门牌", "包间门牌"), ("private booth door sign", "booth door sign"), [SMALL142]),
              (("前台上网资费灯片", "上网资费"), ("front desk rates lightbox", "rates lightbox"), [LARGE142]),
              (("饮品小食菜单立牌", "小食菜单"), ("drinks and snacks menu stand", "snacks menu"), [PAGE142, SMALL142])]
TICKET142 = [(("观赛区座位分区图", "座位分区"), ("spectator seating zone map", "seating zone"), [LARGE142, PAGE142]),
             (("安检入口指引牌", "安检入口"), ("bag check entrance sign", "bag check"), [LARGE142]),
             (("选手通道门贴", "选手通道"), ("players' tunnel door decal", "players' tunnel"), [LARGE142])]
CLIP142 = [(("选手检录处指示牌", "选手检录处"), ("team check-in desk sign", "check-in desk sign"), [LARGE142, PAGE142]),
           (("选手证件挂牌", "选手证件"), ("competitor lanyard pass", "competitor lanyard"), [SMALL142]),
           (("观众应援手举牌", "应援手举牌"), ("set of crowd cheer paddles", "cheer paddles"), [SMALL142, PAGE142])]
FORM142 = [(("高校联赛包场横幅", "包场横幅"), ("campus league buyout banner", "buyout banner"), [LARGE142]),
           (("团建友谊赛奖状", "团建友谊赛"), ("team-building cup certificate", "team-building cup"), [PAGE142]),
           (("生日包厢欢迎屏", "生日包厢"), ("birthday booth welcome screen", "birthday booth"), [LED142, SOCIAL142])]
INVITE142 = [(("新赛季战队定妆海报", "定妆海报"), ("new-season roster reveal poster", "roster reveal"), [SOCIAL142, LARGE142]),
             (("观赛派对领奖图", "观赛派对"), ("watch party rewards graphic", "watch party"), [SOCIAL142]),
             (("选手个人名片图", "选手名片"), ("player intro card", "intro card"), [SOCIAL142])]

SIZE_FORMS142 = ["尺寸拉成{s}", "出图就照{s}", "成稿做到{s}"]
EN_SIZE_FORMS142 = ["{s} on the final file", "printed size {s}", "a final size of {s}"]
DEADLINES142 = [("周五晚上揭幕战前", "周五晚上揭幕战"), ("8月23日晚上八点前", "8月23日晚上八点"), ("总决赛彩排前", "总决赛彩排"),
                ("通宵赛开场前", "通宵赛开场"), ("新店试营业前", "新店试营业"), ("周三选手报到前", "周三选手报到")]
EN_DEADLINES142 = [("before Friday night's opener", "Friday night's opener"), ("by 8pm on the 23rd", "8pm on the 23rd"),
                   ("ahead of the grand final rehearsal", "grand final rehearsal"), ("before the all-night LAN", "all-night LAN"),
                   ("by Wednesday's player check-in", "Wednesday's player check-in")]
DEADLINE_FORMS142 = ["{t}得能用上", "{t}务必弄妥", "{t}发过来就成"]
EN_DEADLINE_FORMS142 = ["wanted {t}", "{t}, not a minute later", "could it be wrapped up {t}?"]
CHATTER142 = ["耳机区的左声道又没声了", "饮料柜的冰红茶补一下", "二楼空调又在滴水", "收银机小票纸快用完了", "6号包间的椅子扶手松了"]
EN_CHATTER142 = ["A headset in row C has lost its left channel", "Drinks fridge needs restocking",
                 "Upstairs aircon is dripping again", "Receipt roll on the till is nearly out"]
ACKS142 = ["好，先把现场照片发我", "收到，明天中午前给初稿", "行，我套用战队那套主色", "没问题，文案谁来定？"]
EN_ACKS142 = ["Happy to, snap the wall for me first", "First pass by tomorrow lunchtime", "I'll reuse the team colours",
              "Fine, who's writing the copy?"]
# an outside organiser asks through the hire form in a customer's words, to a date of their own
FORM_ASKS142 = ["想请贵场馆帮我们设计{d}", "{d}希望由场馆这边来做", "包场当天需要一份{d}"]
EN_FORM_ASKS142 = ["We'd like your team to design our {d}", "Could the arena's designers do the {d}?", "We'd be after a {d} on the day"]
FORM_DEADLINES142 = [("11月14日前", "11月14日"), ("下周四傍晚前", "下周四傍晚"), ("活动前十天", "活动前十天")]
EN_FORM_DEADLINES142 = [("by 14 November", "14 November"), ("before Thursday evening next week", "Thursday evening next week"),
                        ("ten days before the event", "ten days before the event")]
FORM_FORMS142 = ["{t}要", "{t}还赶得上吗", "{t}务必收到"]
EN_FORM_FORMS142 = ["{t} ideally", "{t} if it works", "{t} if it can be done"]


person142 = novel.person_of(EN_FIRST142, EN_LAST142, PINYIN142, ["Ke", "Ruan", "Nie"], RARE142, COMMON142, GIVEN142,
                            rare_share=0.02)


WORDS142 = dict(person=person142, asks=(ASKS142, EN_ASKS142), deadlines=(DEADLINES142, EN_DEADLINES142),
                size_forms=(SIZE_FORMS142, EN_SIZE_FORMS142), deadline_forms=(DEADLINE_FORMS142, EN_DEADLINE_FORMS142),
                mend=novel.as_written)


content142 = novel.content_of(WORDS142, EN_FIRST142, EN_LAST142)
enquiry142 = novel.content_of(dict(WORDS142, asks=(FORM_ASKS142, EN_FORM_ASKS142), deadlines=(FORM_DEADLINES142, EN_FORM_DEADLINES142),
                                   deadline_forms=(FORM_FORMS142, EN_FORM_FORMS142)), EN_FIRST142, EN_LAST142)


def when142(rng, k):
    return ui(rng, k, ["刚刚", "17分钟前", "23:41", "昨天 02:16"], ["just now", "17 min ago", "11:41 PM", "Yesterday 2:16 AM"])


def others142(rng, k, n):
    """n more people of the screen (players, members, casters) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person142)


HAND142 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-ExtraLight.ttc", 2,
           "/usr/share/fonts/opentype/noto/NotoSerifCJK-ExtraLight.ttc", 2)
VENUES142 = (["极光电竞馆", "星火网咖", "零延迟电竞中心"], ["Afterglow Arena", "Respawn LAN Lounge", "Zero Ping Esports Hall"])
TEAMS142 = (["赤焰狐", "寒星", "雷鸣鲸", "夜枭", "灰鹭", "铁犀", "青鸾", "山猫"],
            ["Crimson Foxes", "Frost Comets", "Thunder Whales", "Night Owls", "Paper Cranes", "Iron Rhinos", "Jade Kites", "Lynx Pack"])
SPONSORS142 = (["疾风外设", "北极鲸电竞椅"], ["Gale Peripherals", "Narwhal Gaming Chairs"])
SPONSOR_MAIL142 = {"疾风外设": "shichang@jifeng-gear.cn", "北极鲸电竞椅": "pinpai@beijijing.cn",
                   "Gale Peripherals": "partners@galeperipherals.com", "Narwhal Gaming Chairs": "brand@narwhalchairs.co.uk"}
VENUE_MAIL142 = {"极光电竞馆": "jiguang-arena.cn", "星火网咖": "xinghuo-lan.cn", "零延迟电竞中心": "zeroping.cn",
                 "Afterglow Arena": "afterglowarena.com", "Respawn LAN Lounge": "respawnlounge.co.uk",
                 "Zero Ping Esports Hall": "zeropinghall.com"}


# ---------------------------------------------------------------- looks

def cx_night_crew(rng, scale, fonts):
    """A LAN café's night crew in a group chat on a phone: one of the crew @-mentioning another about the till, a
    repair slip card for a seat (who reported it, who fixes it), chatter, then the asker (her name over her bubbles)
    with a photo of the tired sheet taped up by the counter and the request; a crew member answers quoting her; the
    phone's owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content142(rng, *novel.item(rng, CHAT142))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    venue = pick(rng, k, *VENUES142)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{v}·夜班(%d)"], ["{v} · nights (%d)"]).format(v=venue) % rng.randrange(5, 19)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 260), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    seat = "%s-%02d" % (rng.choice("ABC"), rng.randrange(1, 40))
    slip = (ui(rng, k, ["报修单"], ["REPAIR SLIP"]), ui(rng, k, ["机位 {s}"], ["Seat {s}"]).format(s=seat),
            pick(rng, k, ["显卡风扇异响，玩到一半黑屏", "键盘上 WASD 三个键失灵", "显示器闪屏，换了线也不行"],
                 ["GPU fan grinding, went black mid-game", "W, A and S dead on the keyboard", "Monitor flickers, a new cable didn't help"]),
            ui(rng, k, ["报修：{a}　处理：{b}"], ["Reported: {a} · Fix: {b}"]).format(a=d[4], b=d[5]))
    strokes = [rng.uniform(50, 130) for _ in range(7)]  # the photo's scrawl, fixed before the feed is measured
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["收银机零钱不够了，来的时候带两卷硬币", "上个班的交接表你签一下"],
                                            ["bring a roll of coins, the till's short", "sign the handover sheet from last shift"])), "meta"),
             (d[4], "slip", "meta"),
             (d[2], pick(rng, k, CHATTER142, EN_CHATTER142), "meta"),
             ("time", when142(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["前台那张纸都卷边了，字也看不清", "周末包夜的人多，老有人问价"],
                                   ["The sheet at the counter is curling and faded", "Weekend nights are packed and everyone asks the price"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS142, EN_ACKS142), "quote"))
    items.append(("me", pick(rng, k, ["这个交给我，明晚发群里", "好，下班前先排个版"], ["Leave it with me, you'll see it tomorrow night",
                                                                       "Will lay it out before I clock off"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 170, 124, (70, 74, 84), radius=6)
        c.rect(74, y + 10, 110, 104, (246, 244, 236))
        for j, w in enumerate(strokes):
            c.rect(84, y + 22 + j * 12, min(w, 90), 3, (60, 60, 70))
        c.rect(120, y + 6, 30, 10, (236, 226, 170))
        return y + 136

    def slip_card(c, name, text, role, y):
        w = 250
        lines = wrap(c, slip[2], 13, w - 24)[:2]
        h = 88 + 20 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 4, h, (220, 80, 60))
        c.text(68, y + 10, slip[0], 11, (220, 80, 60), "chrome", bold=True)
        c.text(68, y + 28, slip[1], 15, fg, "meta", bold=True)
        for j, line in enumerate(lines):
            c.text(68, y + 52 + j * 20, line, 13, fg, "meta")
        c.text(68, y + h - 28, fit(c, slip[3], 12, w - 24), 12, grey, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "slip": slip_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_sponsor_forward(rng, scale, fonts):
    """The arena's partnerships manager's forward open in a desktop mail window: the toolbar, the header rows (From
    the asker, sent, To the designer, Cc two colleagues, subject), the attachments, her note with the request and
    her signature, then the sponsor's original mail under a divider with its own From, To and sender's colleague."""
    k = content142(rng, *novel.item(rng, MAIL142), no_size=0.1)
    c = Canvas(1180, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (100, 104, 112), (226, 228, 232)
    accent = rng.choice([(0, 95, 184), (112, 48, 160), (196, 60, 30)])
    d = k["decoys"]
    venue = pick(rng, k, *VENUES142)
    brand = pick(rng, k, *SPONSORS142)
    subject = ui(rng, k, ["转发：{b} × {v} 秋季赛合作物料"], ["FW: {b} x {v} autumn season partnership assets"]).format(b=brand, v=venue)
    # the window's own title bar and toolbar
    c.rect(0, 0, c.w, 34, mix(accent, (0, 0, 0), 0.25))
    c.text(14, 8, fit(c, subject + ui(rng, k, [" - 邮件"], [" - Message"]), 13, c.w - 160), 13, (255, 255, 255), "chrome")
    for i, mark in enumerate(["—", "□", "×"]):
        c.text(c.w - 104 + i * 36, 7, mark, 14, (255, 255, 255), "chrome")
    c.rect(0, 34, c.w, 64, (245, 246, 248))
    c.rect(0, 98, c.w, 1, rule)
    x = 20
    for label in ui(rng, k, [["回复", "全部回复", "转发", "|", "删除", "归档", "|", "移动到", "标记"]],
                    [["Reply", "Reply all", "Forward", "|", "Delete", "Archive", "|", "Move", "Flag"]]):
        if label == "|":
            c.rect(x, 48, 1, 36, rule)
            x += 14
            continue
        c.rect(x + (c.width(label, 12) - 20) / 2, 44, 20, 20, mix(accent, (255, 255, 255), 0.55), radius=4)
        c.text(x, 68, label, 12, fg, "chrome")
        x += c.width(label, 12) + 26
    # the header rows
    y = 114
    c.text(24, y, fit(c, subject, 19, c.w - 60), 19, fg, "meta", bold=True)
    y += 42
    face(c, 24, y, 48, k["asker"])
    addr = "%s@%s" % (rng.choice(["bd", "partners", "sponsorship"]), VENUE_MAIL142[venue])
    lab = 86
    hx = 88
    rows = [(ui(rng, k, ["发件人："], ["From:"]), None),
            (ui(rng, k, ["发送时间："], ["Sent:"]), ui(rng, k, ["2025年10月13日 星期一 10:26"], ["Monday, 13 October 2025 10:26"])),
            (ui(rng, k, ["收件人："], ["To:"]), d[0]),
            (ui(rng, k, ["抄送："], ["Cc:"]), ui(rng, k, ["{a}; {b}"], ["{a}; {b}"]).format(a=d[2], b=d[1]))]
    for label, value in rows:
        c.text(hx, y, label, 13, grey, "chrome")
        if value is None:
            c.text(hx + lab, y, k["asker"], 13, fg, "sender", bold=True)
            c.text(hx + lab + c.width(k["asker"], 13, True) + 8, y, "<%s>" % addr, 13, grey, "meta")
        else:
            c.text(hx + lab, y, fit(c, value, 13, c.w - hx - lab - 40), 13, fg, "time" if label.startswith(("发送", "Sent")) else "meta")
        y += 22
    y += 10
    files = pick(rng, k, [["展台尺寸图.pdf", "品牌视觉规范.zip"]], [["booth dimensions.pdf", "brand guidelines.zip"]])
    for i, name in enumerate(files):
        c.rect(hx + i * 230, y, 216, 44, (248, 249, 250), radius=6, outline=rule)
        c.rect(hx + i * 230 + 12, y + 10, 18, 24, (219, 68, 55) if name.endswith("pdf") else (240, 170, 20), radius=3)
        c.text(hx + i * 230 + 40, y + 6, fit(c, name, 12, 166), 12, fg, "meta")
        c.text(hx + i * 230 + 40, y + 24, "%.1f MB" % rng.uniform(0.3, 14.0), 11, grey, "meta")
    y += 62
    c.rect(24, y, c.w - 48, 1, rule)
    y += 20
    bx, bw = 40, c.w - 100
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hey {n},"]).format(n=d[0]), 14, fg, "meta", bw) + 6
    y = lines_at(c, bx, y, pick(rng, k, ["{b}的秋季赛赞助已经签了（原邮件在下面），他们的物料要求也附上了。",
                                         "{b}那边确认续约了，下面是他们市场部的邮件，细节都在里面。"],
                                ["{b} have signed for the autumn season (their mail is below) and sent their asset requirements.",
                                 "{b} are renewing with us; their marketing team's mail is underneath with the details."]).format(b=brand),
                 14, fg, "meta", bw) + 6
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Cheers, much appreciated,"]), 14, fg, "meta", bw)
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["商务合作经理 · {v}"], ["Sponsorship Manager · {v}"]).format(v=venue), 12, grey, "meta")
    c.text(bx, y + 40, ui(rng, k, ["电话 0571-8826 {a}"], ["T +44 161 496 {a}"]).format(a="%04d" % rng.randrange(10000)), 12, grey, "meta")
    y += 78
    c.text(bx, y, ui(rng, k, ["-----原始邮件-----"], ["-----Original Message-----"]), 12, grey, "chrome")
    y += 22
    head = ui(rng, k, [["发件人：{o} <{m}>", "发送时间：2025年10月10日 17:52", "收件人：{a}", "主题：{b} × {v} 秋季赛合作物料"]],
              [["From: {o} <{m}>", "Sent: Friday, 10 October 2025 17:52", "To: {a}", "Subject: {b} x {v} autumn season partnership assets"]])
    for line in head:
        y = lines_at(c, bx, y, line.format(o=d[3], m=SPONSOR_MAIL142[brand], a=k["asker"], b=brand, v=venue), 12, grey, "quote", bw, 1.45)
    y += 10
    quoted = pick(rng, k, ["您好！秋季赛期间我们的标识需要出现在选手桌、展台和直播画面三处，标志使用请严格按照附件的规范，"
                           "画面颜色以潘通色号为准。我们这边的对接人是{c}，印刷前请发她确认一次。"],
                  ["Hello, for the autumn season our marks need to appear on the player desks, the booth and the broadcast. "
                   "Please follow the attached guidelines for the logo and match colours to the Pantone references. "
                   "{c} on our side will look after this, so please send her proofs before anything goes to print."])
    top = y
    y = lines_at(c, bx + 14, y, quoted.format(c=d[5]), 13, grey, "quote", bw - 20, 1.55)
    y = lines_at(c, bx + 14, y + 4, "%s · %s" % (d[3], brand), 13, grey, "quote", bw - 20)
    c.rect(bx, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    return c, k["truth"]


def cx_show_rundown(rng, scale, fonts):
    """The grand final's show rundown in an online document, its comment column open: the running order as a table
    of times, segments, what is on screen and who owns it, the casters and guests, the stage and screens section;
    the asker opens a thread on that section's heading asking for the design work and the designer answers in it;
    another's comment @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content142(rng, *novel.item(rng, DOC142))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (120, 60, 200), (200, 60, 80)])
    d = k["decoys"]
    venue = pick(rng, k, *VENUES142)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{v} 秋季总决赛 直播流程单 v3"], ["{v} autumn grand final - show rundown v3"]).format(v=venue)
    c.text(58, 9, fit(c, title, 16, 640), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 16:08 保存"], ["Owner: {n} · saved today 16:08"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 50, pw - 100
    c.text(x, 100, fit(c, title, 21, w), 21, fg, "meta", bold=True)
    y = 146
    c.text(x, y, pick(rng, k, ["一、流程"], ["1. Running order"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["时间", "环节", "画面", "负责"]], [["Time", "Segment", "On screen", "Owner"]])
    owners = others142(rng, k, 3) + [d[1]]
    rows = pick(rng, k, [[("18:30", "检票入场、暖场", "倒计时"), ("19:00", "开场秀", "主视觉"), ("19:12", "选手入场", "入场画面"),
                          ("19:25", "BO5 第一局", "比赛画面"), ("20:40", "中场休息", "赞助商轮播")]],
                [[("18:30", "Doors, warm-up DJ", "Countdown"), ("19:00", "Opening show", "Key art"), ("19:12", "Player walkouts", "Walkout"),
                  ("19:25", "Game 1 of 5", "Game feed"), ("20:40", "Half-time break", "Sponsor loop")]])
    cols = [0, 80, 300, 480]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, row in enumerate(rows):
        yy = y + 30 + i * 30
        cells = list(row) + [owners[i % len(owners)]]
        for j, (cx, cell) in enumerate(zip(cols, cells)):
            c.text(x + cx + 10, yy + 7, fit(c, cell, 13, (cols + [w])[j + 1] - cx - 16), 13, fg, "time" if j == 0 else "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    y += 30 * (len(rows) + 1) + 28
    c.text(x, y, pick(rng, k, ["二、解说与嘉宾"], ["2. Casters and guests"]), 17, fg, "meta", bold=True)
    h2 = y
    y += 34
    casters = others142(rng, k, 3)
    y = lines_at(c, x, y, pick(rng, k, ["解说：{a}、{b}；嘉宾：{g}（上赛季冠军队长）。赛前二十分钟到二号化妆间。"],
                               ["Casters: {a} and {b}; guest: {g} (last season's winning captain). Make-up room 2, twenty minutes "
                                "before doors."]).format(a=casters[0], b=casters[1], g=casters[2]), 14, fg, "meta", w, 1.7) + 14
    heading3 = pick(rng, k, ["三、舞台与大屏"], ["3. Stage and screens"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["主舞台两侧是竖屏，中间是 LED 长屏；选手区和解说台都在镜头里，所有画面跟主视觉保持同一套颜色。"],
                               ["Portrait screens either side of the main stage, the long LED wall in the middle; the player pods "
                                "and the caster desk are both in shot, so everything sits in the key art's colours."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、断网预案"], ["4. If the network drops"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["比赛服务器断线超过三分钟，切到赛前采访录像，导播通知解说拖时间。"],
                                    ["If the match server is down for over three minutes, cut to the pre-recorded interviews and "
                                     "the director cues the casters to fill."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["五、当晚人员"], ["5. Crew on the night"]), 17, fg, "meta", bold=True)
    y += 34
    crew = others142(rng, k, 3)
    for job, who in zip(pick(rng, k, [["导播", "现场导演", "舞台监督"]], [["Director", "Floor manager", "Stage manager"]]), crew):
        if y > 840:
            break
        c.text(x, y, "· %s — %s" % (job, who), 14, fg, "meta")
        y += 26
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["入场环节十三分钟够吗？", "第一局的时间是不是要往后挪？"],
                                                ["are thirteen minutes enough for walkouts?", "should game 1 move back a bit?"])), ty, "meta", []),
                (d[3], pick(rng, k, ["嘉宾已确认到场", "化妆间已经订好"], ["Guest confirmed", "Make-up room is booked"]), h2, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS142, EN_ACKS142))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when142, y=74)
    return c, k["truth"]


def cx_seat_console(rng, scale, fonts):
    """The LAN café's seat console on the front desk PC: the zones down the side, the seat map with the member on each
    seat in use and the time left, seats out of order or calling for help; the manager's notes popped up over it,
    each note "name: text", one of them the asker's request, with the desk's reply box; a seat's call in the corner;
    who is on duty in the top bar."""
    k = content142(rng, *novel.item(rng, CONSOLE142), no_size=0.15)
    dark = rng.random() < 0.5
    bg, panel, fg, grey, rule = ((26, 28, 34), (38, 41, 49), (226, 229, 235), (140, 146, 158), (56, 60, 70)) if dark else \
        ((236, 239, 244), (255, 255, 255), (30, 33, 40), (112, 118, 130), (220, 223, 229))
    accent = rng.choice([(0, 150, 136), (63, 110, 230), (120, 90, 220)])
    c = Canvas(1366, 768, scale, bg, fonts)
    d = k["decoys"]
    venue = pick(rng, k, *VENUES142)
    c.rect(0, 0, c.w, 46, mix(accent, (0, 0, 0), 0.35))
    c.text(18, 12, ui(rng, k, ["云吧管家"], ["SeatKeeper"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(150, 14, fit(c, venue + ui(rng, k, [" · 二楼"], [" · Level 2"]), 13, 300), 13, (230, 236, 240), "meta")
    c.text_right(c.w - 20, 14, ui(rng, k, ["当班：{n}　23:52"], ["On duty: {n}   23:52"]).format(n=d[5]), 13, (255, 255, 255), "meta")
    # the zones
    c.rect(0, 46, 180, c.h - 46, panel)
    zones = ui(rng, k, [["全部", "大厅", "电竞区", "包间", "直播位"]], [["All seats", "Main hall", "Pro zone", "Booths", "Stream pods"]])
    counts = [rng.randrange(20, 60) for _ in zones]
    for i, (z, n) in enumerate(zip(zones, counts)):
        if i == 2:
            c.rect(8, 60 + i * 40, 164, 34, mix(panel, accent, 0.25), radius=6)
        c.text(22, 68 + i * 40, z, 13, fg, "chrome", bold=i == 2)
        c.text_right(160, 68 + i * 40, str(n), 12, grey, "chrome")
    legend = ui(rng, k, [["上机中", "空闲", "呼叫", "故障"]], [["In use", "Free", "Calling", "Fault"]])
    colours = [accent, mix(panel, fg, 0.25), (240, 170, 40), (220, 70, 60)]
    for i, (label, colour) in enumerate(zip(legend, colours)):
        c.rect(22, 300 + i * 28, 12, 12, colour, radius=3)
        c.text(42, 297 + i * 28, label, 12, grey, "chrome")
    # the manager's notes, worked out first: the seat map stays hidden under them
    pw = 520
    px, py = (c.w - pw) / 2 + 60, 120
    colon = "：" if not k["english"] else ": "
    notes = [(d[2], pick(rng, k, ["明早九点前把A区键盘都消毒一遍", "饮料柜的进货单放抽屉里了"],
                         ["wipe down every keyboard in row A before 9 tomorrow", "the drinks order is in the drawer"]), "meta",
              ui(rng, k, ["昨天 21:10"], ["Yesterday 21:10"])),
             (k["asker"], asked(rng, k, joined=True), "body", ui(rng, k, ["今天 22:47"], ["Today 22:47"])),
             (d[4], pick(rng, k, CHATTER142, EN_CHATTER142), "meta", ui(rng, k, ["今天 23:30"], ["Today 23:30"]))]
    if rng.random() < 0.5:
        notes = notes[1:] + notes[:1]
    blocks = [(who, wrap(c, who + colon + text, 14, pw - 48), role, when) for who, text, role, when in notes]
    ph = 62 + sum(26 + 22 * len(lines) for _, lines, _, _ in blocks) + 58

    def tile_text(x, y, text, size, colour, role, bold=False):
        if x + c.width(text, size, bold) < px or x > px + pw + 6 or y + size * 1.25 < py or y > py + ph + 8:
            c.text(x, y, text, size, colour, role, bold=bold)

    # the seat map: named members on some seats, member numbers and walk-in cards on the rest; C07 is calling
    members = others142(rng, k, 9) + [d[1]]
    rng.shuffle(members)
    cols, rows, tw, th_ = 8, 6, 132, 92
    mx, my = 200, 64
    for r in range(rows):
        for col in range(cols):
            x, y = mx + col * (tw + 10), my + r * (th_ + 10)
            seat = "%s%02d" % ("ABCDEF"[r], col + 1)
            state = 2 if seat == "C07" else rng.choices([0, 1, 3], [0.64, 0.31, 0.05])[0]
            colour = colours[state]
            c.rect(x, y, tw, th_, panel, radius=6, outline=colour if state else None)
            c.rect(x, y, tw, 6, colour, radius=3)
            tile_text(x + 10, y + 14, seat, 13, fg, "chrome", bold=True)
            if state in (0, 2):
                if state == 2:
                    who = d[3]
                elif members and rng.random() < 0.4:
                    who = members.pop()
                else:
                    who = rng.choice(ui(rng, k, [["会员 %04d", "临时卡 %03d"]], [["Member %04d", "Walk-in %03d"]])) % rng.randrange(1, 9999)
                tile_text(x + 10, y + 38, fit(c, who, 12, tw - 20), 12, fg, "meta")
                tile_text(x + 10, y + 60, "%d:%02d" % (rng.randrange(0, 6), rng.randrange(60)), 12, grey, "time")
                if state == 2:
                    tile_text(x + tw - 10 - c.width(legend[2], 11, True), y + 60, legend[2], 11, colours[2], "chrome", bold=True)
            else:
                tile_text(x + 10, y + 38, legend[state], 12, grey, "chrome")
    c.rect(180, c.h - 30, c.w - 180, 30, panel)
    c.text(200, c.h - 23, ui(rng, k, ["在线 %d / 120　今日上机 %d 人次　待结账 %d"], ["Online %d / 120   Sessions today %d   Unpaid %d"])
           % (rng.randrange(60, 110), rng.randrange(200, 600), rng.randrange(0, 6)), 12, grey, "chrome")
    c.rect(px + 6, py + 8, pw, ph, mix(bg, (0, 0, 0), 0.4), radius=10)
    c.rect(px, py, pw, ph, panel, radius=10, outline=rule)
    c.rect(px, py, pw, 44, mix(panel, accent, 0.18), radius=10)
    c.text(px + 20, py + 12, ui(rng, k, ["店长留言（3）"], ["Manager's notes (3)"]), 14, fg, "chrome", bold=True)
    c.text_right(px + pw - 18, py + 10, "×", 18, grey, "chrome")
    y = py + 62
    for who, lines, role, when in blocks:
        c.text_right(px + pw - 24, y, when, 11, grey, "time")
        head = who + colon
        if lines[0].startswith(head):  # the writer's name, then what they wrote
            c.text(px + 24, y + 16, who, 14, fg, "sender" if who == k["asker"] else "meta")
            c.text(px + 24 + c.width(who, 14), y + 16, colon.strip(), 14, fg, "chrome")
            c.text(px + 24 + c.width(head, 14), y + 16, lines[0][len(head):], 14, fg, role)
        else:
            c.text(px + 24, y + 16, lines[0], 14, fg, role)
        for j, line in enumerate(lines[1:]):
            c.text(px + 24, y + 38 + j * 22, line, 14, fg, role)
        y += 26 + 22 * len(lines)
        c.rect(px + 24, y - 4, pw - 48, 1, rule)
    y += 10
    c.rect(px + 24, y, pw - 150, 36, bg, radius=6, outline=rule)
    c.text(px + 36, y + 9, ui(rng, k, ["回复店长…"], ["Reply…"]), 13, grey, "chrome")
    send = ui(rng, k, ["发送"], ["Send"])
    c.rect(px + pw - 114, y, 90, 36, accent, radius=6)
    c.text(px + pw - 114 + (90 - c.width(send, 13)) / 2, y + 9, send, 13, (255, 255, 255), "chrome")
    # the calling seat's alert in the corner
    tx, ty, tw2 = c.w - 330, c.h - 100, 300
    c.rect(tx, ty, tw2, 64, (52, 40, 20) if dark else (255, 246, 224), radius=8, outline=colours[2])
    c.text(tx + 16, ty + 10, ui(rng, k, ["呼叫网管"], ["Help requested"]), 13, colours[2], "chrome", bold=True)
    c.text(tx + 16, ty + 34, fit(c, ui(rng, k, ["C07 {n}：耳机没声音"], ["C07 {n}: headset has no sound"]).format(n=d[3]), 12, tw2 - 32), 12,
           fg, "meta")
    return c, k["truth"]


def cx_venue_ticket(rng, scale, fonts):
    """The arena's venue operations tracker open on a ticket: the project's path, the title and the actions, the
    description with the request, the activity with comments (one @-mentioning a colleague, the designer's answer)
    and its history; down the right the details (assignee, reporter the asker, watchers, venue, due date, size);
    the signed-in user at the top."""
    k = content142(rng, *novel.item(rng, TICKET142), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    accent = rng.choice([(0, 82, 204), (101, 84, 192), (0, 135, 90)])
    d = k["decoys"]
    venue = pick(rng, k, *VENUES142)
    c.rect(0, 0, 64, c.h, mix(accent, (0, 0, 0), 0.3))
    for i in range(6):
        c.rect(20, 70 + i * 52, 24, 24, mix(accent, (255, 255, 255), 0.5 if i == 1 else 0.2), radius=5)
    c.rect(64, 0, c.w - 64, 54, (255, 255, 255))
    c.rect(64, 54, c.w - 64, 1, rule)
    c.text(88, 17, ui(rng, k, ["场馆运营"], ["Venue Ops"]), 15, fg, "chrome", bold=True)
    c.rect(260, 11, 360, 32, (244, 245, 247), radius=4, outline=rule)
    c.text(274, 18, ui(rng, k, ["搜索工单"], ["Search tickets"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, fg, "meta")
    key = "VOPS-%d" % rng.randrange(120, 990)
    mx, mw = 96, 760
    c.text(mx, 74, ui(rng, k, ["场馆运营 / {v} / {k}"], ["Venue Ops / {v} / {k}"]).format(v=venue, k=key), 12, grey, "chrome")
    y = lines_at(c, mx, 100, capital(k["deliverable"]), 22, fg, "meta", mw, 1.35, bold=True) + 10
    x = mx
    for label in ui(rng, k, [["编辑", "评论", "指派", "···"]], [["Edit", "Comment", "Assign", "···"]]):
        bw = c.width(label, 13) + 26
        c.rect(x, y, bw, 32, (244, 245, 247), radius=4)
        c.text(x + 13, y + 7, label, 13, fg, "chrome")
        x += bw + 8
    chip(c, x + 20, y + 6, ui(rng, k, ["待处理"], ["TO DO"]), 11, fg, (223, 225, 230), "chrome")
    y += 56
    c.text(mx, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    context = pick(rng, k, ["上周末观众在入口排成一团，好几个人找不到自己的区。", "场馆新改了动线，旧的那套已经对不上了。"],
                   ["Last weekend the crowd bunched up at the doors and plenty of people couldn't find their block.",
                    "The routes through the hall changed and the old set no longer matches."])
    y = lines_at(c, mx, y, context, 14, fg, "meta", mw, 1.6)
    y = lines_at(c, mx, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", mw, 1.6) + 14
    for i, name in enumerate(pick(rng, k, [["场馆平面图.pdf", "入口现场.jpg"]], [["hall floor plan.pdf", "doors today.jpg"]])):
        c.rect(mx + i * 210, y, 196, 52, (250, 251, 252), radius=4, outline=rule)
        c.rect(mx + i * 210 + 12, y + 12, 22, 28, (219, 68, 55) if name.endswith("pdf") else (80, 150, 220), radius=3)
        c.text(mx + i * 210 + 44, y + 17, fit(c, name, 12, 140), 12, fg, "meta")
    y += 76
    c.text(mx, y, ui(rng, k, ["子任务"], ["Subtasks"]), 15, fg, "chrome", bold=True)
    y += 30
    subtasks = pick(rng, k, [["找印刷厂报价", "现场量一下墙面", "安保确认位置"]], [["Get a print quote", "Measure the wall on site",
                                                                           "Security to confirm the spot"]])
    for i, (task, who) in enumerate(zip(subtasks, [d[4], d[1], d[3]])):
        c.rect(mx, y, mw, 36, (250, 251, 252), outline=rule)
        c.text(mx + 14, y + 9, "%s-%d" % (key.split("-")[0], int(key.split("-")[1]) + i + 1), 12, accent, "chrome")
        c.text(mx + 110, y + 8, fit(c, task, 13, 330), 13, fg, "meta")
        face(c, mx + mw - 220, y + 7, 22, who)
        c.text(mx + mw - 190, y + 9, fit(c, who, 12, 120), 12, fg, "meta")
        c.text_right(mx + mw - 12, y + 9, ui(rng, k, ["完成", "进行中", "待办"], ["Done", "In progress", "To do"]), 11, grey, "chrome")
        y += 36
    y += 26
    c.text(mx, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    tabs = ui(rng, k, [["全部", "评论", "历史"]], [["All", "Comments", "History"]])
    tx = mx + 90
    for i, t in enumerate(tabs):
        c.text(tx, y + 2, t, 13, accent if i == 1 else grey, "chrome", bold=i == 1)
        tx += c.width(t, 13) + 22
    y += 36
    entries = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["安保那边要确认一下挂在哪面墙", "消防通道那块不能挡"],
                                              ["can security confirm which wall it goes on?", "it can't block the fire exit"])),
                ui(rng, k, ["昨天 19:04"], ["Yesterday 7:04 PM"])),
               (d[0], pick(rng, k, ACKS142, EN_ACKS142), ui(rng, k, ["今天 10:22"], ["Today 10:22 AM"]))]
    for who, text, when in entries:
        lines = wrap(c, text, 14, mw - 48)
        if y + 40 + 22 * len(lines) > c.h - 50:
            break
        face(c, mx, y, 32, who)
        c.text(mx + 46, y, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(mx + 56 + c.width(fit(c, who, 13, 300), 13, True), y + 1, when, 12, grey, "time")
        for j, line in enumerate(lines):
            c.text(mx + 46, y + 24 + j * 22, line, 14, fg, "meta")
        y += 40 + 22 * len(lines)
    if y < c.h - 40:
        c.text(mx, y, ui(rng, k, ["{n} 创建了此工单 · 前天 18:20"], ["{n} created this ticket · 2 days ago"]).format(n=k["asker"]), 12, grey,
               "meta")
    # the details
    sx = mx + mw + 40
    sw = c.w - sx - 30
    c.rect(sx, 74, sw, 430, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["详情"], ["Details"]), 15, fg, "chrome", bold=True)
    watchers = ui(rng, k, ["、"], [", "]).join([d[3], d[4]])
    rows = [(ui(rng, k, ["经办人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["报告人"], ["Reporter"]), k["asker"], "sender"),
            (ui(rng, k, ["关注者"], ["Watchers"]), watchers, "meta"),
            (ui(rng, k, ["场馆"], ["Venue"]), venue, "meta"),
            (ui(rng, k, ["截止日期"], ["Due date"]), dash(due(k)), "body"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高", "中"], ["High", "Medium"]), "meta")]
    y = face_rows(c, sx + 18, 130, rows, (k["asker"], d[0]), 104, sw - 140, fg, grey, step=40)
    c.rect(sx + 18, y + 4, sw - 36, 1, rule)
    c.text(sx + 18, y + 18, ui(rng, k, ["创建于 前天 18:20"], ["Created 2 days ago"]), 12, grey, "time")
    c.text(sx + 18, y + 40, ui(rng, k, ["更新于 今天 10:22"], ["Updated today 10:22"]), 12, grey, "time")
    return c, k["truth"]


def cx_checkin_clipboard(rng, scale, fonts):
    """The tournament desk's clipboard photographed: the printed check-in sheet for the weekend open (team, captain,
    players, ticked in by hand), the head referee and the scorekeeper at its foot; a sticky note over its corner
    handwritten to the designer with the request, signed by the asker, stuck on half off the board; a staff pass lying
    beside it."""
    k = content142(rng, *novel.item(rng, CLIP142), no_size=0.15)
    c = Canvas(1000, 800, scale, (58, 60, 66), fonts)
    d = k["decoys"]
    for i in range(30):  # the desk mat's weave
        y = rng.uniform(0, 800)
        c.rect(0, y, 1000, 1, mix((58, 60, 66), (80, 82, 90), rng.uniform(0.3, 1)))
    ink, pen = (36, 36, 40), rng.choice([(30, 50, 150), (30, 30, 36)])
    bx, by, bw, bh = 70, 30, 580, 750
    c.rect(bx + 6, by + 8, bw, bh, (30, 30, 34), radius=10)
    c.rect(bx, by, bw, bh, (168, 124, 80), radius=10)
    px, py, pw, ph = bx + 22, by + 60, bw - 44, bh - 78
    c.rect(px, py, pw, ph, (252, 252, 250))
    c.rect(bx + bw / 2 - 90, by + 14, 180, 64, (196, 198, 204), radius=8)
    c.rect(bx + bw / 2 - 60, by + 30, 120, 14, (150, 152, 158), radius=6)
    venue = pick(rng, k, *VENUES142)
    c.text(px + 24, py + 34, fit(c, ui(rng, k, ["{v} 周末公开赛 · 签到表"], ["{v} weekend open - check-in"]).format(v=venue), 18, pw - 48),
           18, ink, "chrome", bold=True)
    c.text(px + 24, py + 62, ui(rng, k, ["第3轮 · 12:30 截止检录"], ["Round 3 · check-in closes 12:30"]), 12, ink, "chrome")
    heads = ui(rng, k, [["#", "战队", "队长", "人数", "签到"]], [["#", "Team", "Captain", "Players", "In"]])
    cols = [0, 36, 200, 380, 450]
    tx, tw = px + 20, pw - 40
    y = py + 92
    c.rect(tx, y, tw, 28, (232, 233, 236))
    for cx, head in zip(cols, heads):
        c.text(tx + cx + 8, y + 6, head, 12, ink, "chrome", bold=True)
    teams = list(pick(rng, k, [TEAMS142[0]], [TEAMS142[1]]))
    rng.shuffle(teams)
    captains = [d[1], d[2]] + others142(rng, k, 6)
    rng.shuffle(captains)
    y += 28
    for i, (team, cap) in enumerate(zip(teams, captains)):
        for j, cell in enumerate(["%d" % (i + 1), team, fit(c, cap, 13, cols[3] - cols[2] - 14), "%d" % rng.choice([5, 5, 5, 6])]):
            c.text(tx + cols[j] + 8, y + 9, cell, 13, ink, "meta")
        if rng.random() < 0.7:  # ticked in pen
            x0, y0 = c.px(tx + cols[4] + 22), c.px(y + 20)
            c.draw.line([(x0, y0), (x0 + c.px(6), y0 + c.px(7)), (x0 + c.px(20), y0 - c.px(10))], fill=pen, width=max(1, c.px(2)))
        c.rect(tx, y + 36, tw, 1, (200, 200, 204))
        y += 37
    for cx in cols[1:]:
        c.rect(tx + cx, py + 92, 1, y - py - 92, (200, 200, 204))
    y += 24
    c.text(tx, y, ui(rng, k, ["裁判长：{r}　　记分：{s}"], ["Head referee: {r}    Scorekeeper: {s}"]).format(r=d[3], s=d[4]), 13, ink, "meta")
    y += 34
    rules = ui(rng, k, [["1. 检录截止后 15 分钟未到按弃权处理", "2. 外设自带，须在比赛前交裁判检查", "3. 每队限一名替补"]],
               [["1. Teams not in 15 min after check-in closes forfeit", "2. Own peripherals allowed, checked by a referee first",
                 "3. One substitute per team"]])
    for line in rules:
        c.text(tx, y, fit(c, line, 11, tw), 11, (90, 90, 96), "chrome")
        y += 20
    # a staff pass on the desk
    lx, ly = 730, 36
    c.rect(lx + 4, ly + 6, 210, 300, (20, 20, 24), radius=10)
    c.rect(lx, ly, 210, 300, (250, 250, 252), radius=10)
    c.rect(lx, ly, 210, 70, mix((58, 60, 66), (200, 40, 60), 0.8), radius=10)
    c.rect(lx + 80, ly + 12, 50, 10, (58, 60, 66), radius=5)
    c.text(lx + 20, ly + 36, ui(rng, k, ["工作人员"], ["STAFF"]), 18, (255, 255, 255), "chrome", bold=True)
    c.rect(lx + 55, ly + 90, 100, 110, (210, 214, 222))
    c.circle(lx + 80, ly + 104, 50, (160, 166, 178))
    c.text(lx + 20, ly + 216, fit(c, d[5], 16, 170), 16, ink, "meta", bold=True)
    c.text(lx + 20, ly + 244, ui(rng, k, ["赛事运营"], ["Tournament ops"]), 12, (100, 100, 108), "meta")
    c.text(lx + 20, ly + 266, fit(c, venue, 12, 170), 12, (100, 100, 108), "meta")
    # the sticky note
    nx, ny, nw = 664, 400, 300  # stuck half off the board, clear of the printing
    note = [ui(rng, k, ["{n}（设计）："], ["{n} (design):"]).format(n=d[0])] + in_pen(c, HAND142, wrap, asked(rng, k, joined=True), 19,
                                                                                           nw - 40)
    nh = 38 + 34 * len(note) + 60
    ny = min(ny, c.h - nh - 16)
    c.rect(nx + 5, ny + 6, nw, nh, (34, 34, 30))
    c.rect(nx, ny, nw, nh, (255, 232, 110))
    c.rect(nx, ny, nw, 30, (246, 220, 96))
    yy = ny + 38
    for j, line in enumerate(note):
        pen_text(c, HAND142, nx + 20, yy, line, 19, pen, "meta" if j == 0 else "body")
        yy += 34
    sign = "—— " + k["asker"]
    sx = nx + nw - 24 - in_pen(c, HAND142, lambda c: c.width(sign, 19))
    pen_text(c, HAND142, sx, yy + 6, "—— ", 19, pen, "meta")
    pen_text(c, HAND142, sx + in_pen(c, HAND142, lambda c: c.width("—— ", 19)), yy + 6, k["asker"], 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


EVENTS142 = {"高校联赛包场横幅": ("高校联赛", "Campus league"), "campus league buyout banner": ("高校联赛", "Campus league"),
             "团建友谊赛奖状": ("公司团建", "Team-building day"), "team-building cup certificate": ("公司团建", "Team-building day"),
             "生日包厢欢迎屏": ("生日派对", "Birthday party"), "birthday booth welcome screen": ("生日派对", "Birthday party")}


def cx_hire_responses(rng, scale, fonts):
    """The arena's hire enquiry form in a form tool, its responses open one at a time: the other respondents down the
    side, the open response's answers as cards (the name field the asker's, the organisation, the event, what
    to design with the request, the size if known, when the artwork is needed, who referred them); the form's
    owner at the top."""
    k = enquiry142(rng, *novel.item(rng, FORM142), no_size=0.2, no_deadline=0)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (211, 47, 47)])
    c = Canvas(1280, 860, scale, mix(accent, (255, 255, 255), 0.9), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    d = k["decoys"]
    venue = pick(rng, k, *VENUES142)
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(20, 16, 26, 32, accent, radius=3)
    c.text(60, 12, fit(c, ui(rng, k, ["{v} 包场与活动合作咨询"], ["{v} hire & events enquiry"]).format(v=venue), 17, 600), 17, fg, "chrome")
    c.text(60, 38, ui(rng, k, ["所有更改均已保存到云端"], ["All changes saved"]), 11, grey, "chrome")
    face(c, c.w - 48, 14, 34, d[4])
    c.text_right(c.w - 58, 22, d[4], 13, fg, "meta")
    total = rng.randrange(9, 30)
    tabs = ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    x = c.w / 2 - 150
    c.rect(0, 64, c.w, 44, (255, 255, 255))
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(total))
        c.text(x, 76, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(x, 104, c.width(t, 14, True), 4, accent)
        x += c.width(t, 14, True) + 40
    c.rect(0, 108, c.w, 1, rule)
    # the respondents
    lx, lw = 120, 300
    c.rect(lx, 128, lw, c.h - 148, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 18, 144, ui(rng, k, ["回复者"], ["Respondents"]), 14, fg, "chrome", bold=True)
    people = [d[1], d[2]] + others142(rng, k, 4)
    rng.shuffle(people)
    at = rng.randrange(2, 5)
    people.insert(at, k["asker"])
    days = ui(rng, k, [["10月%d日" % n for n in range(14, 4, -1)]], [["%d Oct" % n for n in range(14, 4, -1)]])
    y = 178
    for i, who in enumerate(people):
        if i == at:
            c.rect(lx + 1, y - 8, lw - 2, 48, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 48, accent)
        face(c, lx + 18, y, 30, who)
        c.text(lx + 58, y + 5, fit(c, who, 13, 150), 13, fg, "meta", bold=i == at)
        c.text_right(lx + lw - 16, y + 6, days[i], 11, grey, "time")
        y += 56
    # the open response
    rx, rw = lx + lw + 24, 640
    c.rect(rx, 128, rw, 54, (255, 255, 255), radius=8, outline=rule)
    c.text(rx + 20, 145, ui(rng, k, ["第 {i} 份，共 {n} 份"], ["Response {i} of {n}"]).format(i=at + 1, n=total), 14, fg, "chrome")
    c.text_right(rx + rw - 20, 145, "<   >", 16, grey, "chrome")
    event = EVENTS142[k["deliverable"]]
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["学校或公司"], ["School or company"]),
                pick(rng, k, ["江湾理工大学电竞社", "北岸软件有限公司", "南桥中学家委会"],
                     ["Riverside Polytechnic Esports Society", "Northbank Software Ltd", "Southbridge Parents' Association"]), "meta"),
               (ui(rng, k, ["活动类型"], ["Type of event"]), event[1] if k["english"] else event[0], "meta"),
               (ui(rng, k, ["需要我们设计什么？"], ["What would you like our designers to make?"]),
                asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["尺寸（知道的话）"], ["Size, if you know it"]), k["size_text"] or pick(rng, k, ["不清楚"], ["Not sure"]), "body"),
               (ui(rng, k, ["设计稿最晚什么时候要？"], ["When do you need the artwork by?"]), due(k), "body"),
               (ui(rng, k, ["是谁推荐您来的？"], ["Who pointed you our way?"]), d[3], "meta")]
    y = 198
    for question, answer, role in answers:
        lines = wrap(c, answer, 14, rw - 40)
        h = 58 + 22 * len(lines)
        if y + h > c.h - 12:
            break
        c.rect(rx, y, rw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(rx + 20, y + 12, question, 13, fg, "chrome", bold=True)
        for j, line in enumerate(lines):
            c.text(rx + 20, y + 36 + j * 22, line, 14, fg, role)
        c.rect(rx + 20, y + 42 + 22 * len(lines), min(rw - 40, 360), 1, rule)
        y += h + 10
    return c, k["truth"]


def cx_phone_invite(rng, scale, fonts):
    """A calendar invite open on a phone: the meeting's title, its day and time (not the deadline), the room, "X
    invited you" with the asker's face, the invitees with their answers, the reminder, the notes with the request
    and a call link; the answer buttons at the foot."""
    k = content142(rng, *novel.item(rng, INVITE142))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    d = k["decoys"]
    accent = rng.choice([(0, 122, 255), (255, 59, 48), (175, 82, 222), (52, 199, 89)])
    gen.status_bar(c, dict(th, bar=th["panel"]), rng)
    c.text(14, 40, ui(rng, k, ["< 10月"], ["< October"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    x, w = 20, c.w - 40
    title = pick(rng, k, ["{d}碰头会", "对一下{d}"], ["{D} sync", "Quick chat: {d}"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    c.rect(x, 84, 6, 30, accent, radius=3)
    y = lines_at(c, x + 16, 82, title, 21, fg, "meta", w - 46, 1.35, bold=True) + 6  # measured light, drawn bold
    c.text(x, y, ui(rng, k, ["10月14日 星期二"], ["Tuesday, 14 October"]), 15, fg, "time")
    c.text(x, y + 24, ui(rng, k, ["15:00 至 15:30"], ["3:00 – 3:30 PM"]), 15, fg, "time")
    y += 58
    c.text(x, y, pick(rng, k, ["三楼导播间", "二号训练室"], ["Production room, level 3", "Scrim room 2"]), 14, grey, "meta")
    y += 32
    c.rect(x, y, w, 1, rule)
    y += 14
    face(c, x, y, 34, k["asker"])
    invite = ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"])
    named(c, x + 46, y + 7, fit(c, invite, 15, w - 50), k["asker"], 15, fg, "meta")
    y += 50
    c.text(x, y, ui(rng, k, ["受邀人（4）"], ["Invitees (4)"]), 13, grey, "chrome")
    y += 26
    answers = ui(rng, k, [["已接受", "待定", "未回复"]], [["Accepted", "Maybe", "No reply"]])
    for who, ans in zip([d[1], d[2], d[4], d[0]], answers + [ui(rng, k, ["你"], ["You"])]):
        face(c, x, y, 26, who)
        c.text(x + 36, y + 4, fit(c, who, 14, w - 140), 14, fg, "meta")
        c.text_right(x + w, y + 5, ans, 12, grey, "meta")
        y += 36
    c.rect(x, y + 4, w, 1, rule)
    y += 18
    c.text(x, y, ui(rng, k, ["提醒"], ["Alert"]), 14, fg, "chrome")
    c.text_right(x + w, y, ui(rng, k, ["提前 15 分钟"], ["15 minutes before"]), 14, grey, "chrome")
    y += 30
    c.text(x, y, ui(rng, k, ["日历"], ["Calendar"]), 14, fg, "chrome")
    cal = ui(rng, k, ["赛事部"], ["Events team"])
    c.text_right(x + w, y, cal, 14, grey, "chrome")
    c.circle(x + w - c.width(cal, 14) - 16, y + 5, 9, accent)
    y += 30
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome")
    y += 24
    context = pick(rng, k, ["{t}那边的照片周末拍完了，原图在共享盘。", "赛季发布排在下周，宣传节奏想提前对一下。"],
                   ["The {t} shoot wrapped at the weekend, the originals are on the shared drive.",
                    "The season announcement goes out next week, so let's line things up."]).format(t=pick(rng, k, *TEAMS142))
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.5)
    bottom = c.h - 130
    for line in wrap(c, asked(rng, k, joined=rng.random() < 0.5), 14, w):
        if y > bottom - 21:
            break
        c.text(x, y, line, 14, fg, "body")
        y += 21
    if y < bottom - 30:
        c.text(x, y + 8, "meet.%s/%s" % (VENUE_MAIL142[pick(rng, k, *VENUES142)], "".join(rng.choice("abcdefghjkmnpqrstuvwxyz") for _ in range(9))),
               13, accent, "meta")
    c.rect(0, c.h - 96, c.w, 96, th["bar"])
    c.rect(0, c.h - 96, c.w, 1, rule)
    c.text((c.w - c.width(ui(rng, k, ["参加吗？"], ["Going?"]), 12)) / 2, c.h - 88, ui(rng, k, ["参加吗？"], ["Going?"]), 12, grey, "chrome")
    for i, label in enumerate(ui(rng, k, [["接受", "暂定", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bw = (c.w - 56) / 3
        bx = 16 + i * (bw + 12)
        c.rect(bx, c.h - 64, bw, 36, mix(th["bar"], accent, 0.12), radius=10)
        c.text(bx + (bw - c.width(label, 14)) / 2, c.h - 56, label, 14, accent, "chrome")
    c.rect((c.w - 140) / 2, c.h - 12, 140, 5, fg, radius=3)
    return c, k["truth"]


LOOKS142 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS142, "novel142.")
