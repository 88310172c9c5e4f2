#!/usr/bin/python3 -B
"""A hundred-and-thirty-ninth group of screens, all from scrap yards and
recycling centres (the weighbridge program on the office PC with a team chat's
pop-ups over its corner, the sorting crew's group chat on a phone with a voice
message turned to text, a council contract's mail thread in a webmail's
conversation view, a phone message slip photographed on the weighbridge desk
beside a weigh ticket, the sites' service desk open on a ticket beside its
queue, the volunteers' repair group's post in a community app on a phone, a
phone calendar's invitation to a planning meeting, the household recycling
booklet's draft in an online document with its comment column), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel139.py --out DIR [--seed novel139] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel139.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON139 = "干仓恭弋台桐别宝山海"
RARE139 = "铜锡"
GIVEN139 = ["镕川", "铄宁", "循岚", "再禾", "炼青", "锻远", "铖野", "焕今", "镔澜", "钜安", "循野", "复岳", "铸晴"]
EN_FIRST139 = ["Illtud", "Padarn", "Teilo", "Dyfrig", "Lleucu", "Morfudd", "Gwerful", "Elystan", "Goronwy", "Dwynwen"]
EN_LAST139 = ["Leadbitter", "Brassington", "Coppock", "Scrivens", "Rivett", "Mettam", "Hammett", "Furnell", "Grindle",
              "Copperthwaite"]
PINYIN139 = ["Gan Rongchuan", "Cang Shuoning", "Gong Xunlan", "Tai Zaihe", "Tong Duanyuan", "Yi Chengye"]

ASKS139 = ["场部想请设计出一个{d}", "{d}能排进设计吗，场里急着用", "回收站这边打算做个{d}，先行谢过", "想请设计同事给场里弄个{d}"]
EN_ASKS139 = ["Could design cobble together a {d} for the yard?", "Is anyone in design able to knock out a {d}?",
              "Hoping design can find room for a {d}", "Can you spare a moment for a {d}?"]
# signs on the fence and the bays are measured large, labels and cards small, leaflets as pages, posts in pixels
LARGE139 = ([("长5米 高1.4米", "5m×1.4m"), ("260×130厘米", "260cm×130cm"), ("1750×850mm", "1750mm×850mm"), ("A2 横着挂", "A2")],
            [("5 m across by 1.4 m", "5m×1.4m"), ("260 x 130 cm", "260cm×130cm"), ("1750 x 850 mm", "1750mm×850mm"),
             ("A2, the wide way", "A2")])
SMALL139 = ([("74×104毫米", "74mm×104mm"), ("A7 卡纸", "A7"), ("7.5×10cm", "7.5cm×10cm")],
            [("74 x 104 mm", "74mm×104mm"), ("A7 on card", "A7"), ("7.5 by 10 cm", "7.5cm×10cm")])
PAGE139 = ([("A5 两面都印", "A5"), ("195×195毫米", "195mm×195mm"), ("A3 四折页", "A3")],
           [("A5, printed either side", "A5"), ("195 x 195 mm", "195mm×195mm"), ("A3, folded in four", "A3")])
SCREEN139 = ([("1000*1250 竖版", "1000×1250"), ("1080*1520", "1080×1520"), ("2400*1260 横图", "2400×1260")],
             [("1000 x 1250 px", "1000×1250"), ("1080 by 1520 pixels", "1080×1520"), ("2400 wide, 1260 tall", "2400×1260")])
# what each look's asker is most likely to want, each with the sizes it is measured in
POPUP139 = [(("磅房称重须知牌", "称重须知"), ("weighbridge drivers' notice", "drivers' notice"), [LARGE139]),
            (("卸料区安全须知牌", "卸料区"), ("tipping bay safety sign", "tipping bay"), [LARGE139, SMALL139]),
            (("磅房窗口收购报价板", "收购报价板"), ("weighbridge window price panel", "window price panel"), [LARGE139])]
CHAT139 = [(("旧家电换购活动海报", "旧家电换购"), ("old appliance swap-in poster", "swap-in poster"), [SCREEN139, LARGE139]),
           (("分拣线岗位标识", "岗位标识"), ("sorting line station signs", "station signs"), [SMALL139, LARGE139]),
           (("回收站公众体验日配图", "公众体验日"), ("yard visit day social post", "yard visit day"), [SCREEN139])]
MAIL139 = [(("垃圾分类宣传折页", "分类折页"), ("kerbside sorting leaflet", "kerbside sorting"), [PAGE139]),
           (("回收箱贴纸", "回收箱贴纸"), ("recycling bin stickers", "bin stickers"), [SMALL139]),
           (("社区回收日横幅", "回收日横幅"), ("street collection day banner", "street collection"), [LARGE139])]
SLIP139 = [(("废料收购价目单", "收购价目"), ("scrap buying prices sheet", "buying prices"), [PAGE139, LARGE139]),
           (("双休日收货时间牌", "收货时间"), ("weekend hours plate", "weekend hours"), [SMALL139, LARGE139]),
           (("拖挂车车厢喷字", "车厢喷字"), ("skip lorry side lettering", "side lettering"), [LARGE139])]
TICKET139 = [(("危废暂存间警示牌", "危废暂存"), ("hazardous waste store warning sign", "hazardous waste store"), [LARGE139, SMALL139]),
             (("废电池回收箱标识", "废电池"), ("battery drop-off box label", "battery drop-off"), [SMALL139]),
             (("场区平面示意图", "场区平面"), ("site layout board", "site layout"), [LARGE139, PAGE139])]
POST139 = [(("修车修家电市集海报", "修理市集"), ("fix-it fair poster", "fix-it fair"), [LARGE139, SCREEN139]),
           (("翻新单车义卖传单", "单车义卖"), ("refurbished bicycle stall flyer", "bicycle stall"), [PAGE139, SCREEN139]),
           (("旧衣回收箱箱贴", "旧衣回收"), ("textile bank wrap", "textile bank"), [LARGE139])]
INVITE139 = [(("参观步道指引图", "参观步道"), ("visitor walking route map", "walking route"), [PAGE139, LARGE139]),
             (("年度回收量信息图", "回收量信息图"), ("annual tonnage infographic", "tonnage"), [SCREEN139, PAGE139]),
             (("合作社区致谢奖状", "致谢奖状"), ("partner appreciation certificate", "appreciation certificate"), [PAGE139])]
DOC139 = [(("家庭回收手册封面", "回收手册"), ("household sorting booklet cover", "sorting booklet"), [PAGE139]),
          (("可回收物分类速查图", "分类速查"), ("what-goes-where chart", "what-goes-where"), [PAGE139, LARGE139]),
          (("大件物品预约卡", "大件预约"), ("bulky item booking card", "bulky item booking"), [SMALL139])]

SIZE_FORMS139 = ["{s}，尺寸定死了", "出图照{s}", "{s}，大小就这么定"]
EN_SIZE_FORMS139 = ["{s}, that's the size agreed", "{s} once it's made up", "{s} for the finished piece"]
DEADLINES139 = [("环保局检查前", "环保局检查"), ("下周一早上开磅前", "下周一早上开磅"), ("4月22日地球日前", "4月22日地球日"),
                ("月底结算前", "月底结算"), ("社区回收日前", "社区回收日"), ("新打包机进场前", "新打包机进场")]
EN_DEADLINES139 = [("before the council inspection", "council inspection"), ("before the weighbridge opens Monday", "weighbridge opens Monday"),
                   ("by Earth Day on the 22nd", "Earth Day on the 22nd"), ("ahead of the street collection day", "street collection day"),
                   ("before the new baler arrives", "new baler arrives")]
DEADLINE_FORMS139 = ["{t}先挂上", "{t}交给场里就行", "{t}能弄好最好"]
EN_DEADLINE_FORMS139 = ["to hand {t}", "{t} with any luck", "{t}, that would be grand"]
CHATTER139 = ["抓钢机的液压管又漏油了", "今天废铜价又涨了两毛", "磅房的打印纸没了", "三号压块机下午检修", "纸板堆那边有人乱倒建筑垃圾"]
EN_CHATTER139 = ["The grab's leaking hydraulic oil again", "Copper's up again this morning", "Weighbridge printer is out of paper",
                 "Someone's fly-tipped rubble by the cardboard bay"]
ACKS139 = ["好，先把现场拍两张给我", "收到，这两天出第一稿", "可以，颜色用场里那个绿？", "没问题，上面写什么谁来定？"]
EN_ACKS139 = ["Sure, send me a snap of where it goes", "First go by Thursday", "Happy to, in the yard's green?",
              "Fine, who's giving me the wording?"]


person139 = novel.person_of(EN_FIRST139, EN_LAST139, PINYIN139, ["Gan", "Cang", "Tong"], RARE139, COMMON139, GIVEN139,
                            rare_share=0.02)


WORDS139 = dict(person=person139, asks=(ASKS139, EN_ASKS139), deadlines=(DEADLINES139, EN_DEADLINES139),
                size_forms=(SIZE_FORMS139, EN_SIZE_FORMS139), deadline_forms=(DEADLINE_FORMS139, EN_DEADLINE_FORMS139),
                mend=novel.as_written)


content139 = novel.content_of(WORDS139, EN_FIRST139, EN_LAST139)


def when139(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "07:26", "昨天 16:50"], ["just now", "7 min ago", "7:26 AM", "Yesterday 4:50 PM"])


def others139(rng, k, n):
    """n more people of the screen (drivers, customers, volunteers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person139)


def plate139(rng, k):
    """A lorry's number plate as the yard's customers' lorries carry them."""
    if k["english"]:
        letters = "ABCDEFGHJKLMNOPRSTVWXY"
        return "%s%s%02d %s" % (rng.choice(letters), rng.choice(letters), rng.randrange(10, 74),
                                "".join(rng.choice(letters) for _ in range(3)))
    return "%s%s·%s" % (rng.choice("苏皖鲁豫晋冀"), rng.choice("ABCDEF"), "".join(rng.choice("0123456789ABCDEFGHJK") for _ in range(5)))


HAND139 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
YARD139 = (["东坪再生资源", "北郊废旧金属回收站", "鑫循环回收中心"], ["Furnace Lane Metals", "Bryngarw Reclaim", "Cwm Tawe Recycling"])
MATERIALS139 = ([["重废钢", "轻薄料", "光亮铜", "黄铜", "铝合金", "不锈钢", "废纸板", "杂线"]],
                [["Heavy steel", "Light iron", "Bright copper", "Brass", "Cast alloy", "Stainless", "Cardboard", "Mixed cable"]])


# ---------------------------------------------------------------- looks

def cx_weighbridge_popup(rng, scale, fonts):
    """The weighbridge program on the office PC: the live weight, the ticket on the bridge (its customer, the lorry,
    the material, the weights and who weighed it) and the day's tickets with their customers; over its corner the
    team chat's pop-ups, the newest from the office group holding the asker's request as "name: text", an older one
    from the plant crew's group; the signed-in operator in the status line."""
    k = content139(rng, *novel.item(rng, POPUP139))
    c = Canvas(1280, 760, scale, (228, 231, 236), fonts)
    fg, grey, rule = (24, 28, 34), (104, 110, 120), (204, 208, 214)
    accent = rng.choice([(0, 90, 160), (30, 110, 60), (150, 70, 20)])
    d = k["decoys"]
    me = d[0]
    yard = pick(rng, k, *YARD139)
    materials = pick(rng, k, *MATERIALS139)
    c.rect(0, 0, c.w, 32, mix(accent, (0, 0, 0), 0.3))
    c.text(14, 7, fit(c, ui(rng, k, ["称重管理系统 - 1号地磅 - {y}"], ["Weighbridge - Bridge 1 - {y}"]).format(y=yard), 13, 900), 13,
           (255, 255, 255), "chrome")
    c.text_right(c.w - 14, 6, "—    □    ×", 13, (255, 255, 255), "chrome")
    c.rect(0, 32, c.w, 28, (248, 249, 250))
    c.text(14, 37, ui(rng, k, ["文件    称重    客户    报表    设置    帮助"], ["File    Weigh    Customers    Reports    Settings    Help"]), 12,
           fg, "chrome")
    c.rect(0, 60, c.w, 1, rule)
    # the indicator
    gross = rng.randrange(16000, 42000) // 20 * 20
    tare = rng.randrange(7000, 14000) // 20 * 20
    green = (90, 240, 120)
    c.rect(16, 74, 500, 128, (12, 14, 16), radius=4)
    c.text(30, 84, ui(rng, k, ["稳定"], ["STABLE"]), 12, green, "chrome", bold=True)
    c.text(30, 176, ui(rng, k, ["毛重"], ["GROSS"]), 12, green, "chrome")
    c.text_right(436, 96, "{:,}".format(gross), 60, green, "meta", bold=True)
    c.text(448, 150, "kg", 22, green, "chrome")
    # the ticket on the bridge, its lorry's plate read by the camera under it
    plate = plate139(rng, k)
    c.rect(16, 216, 500, 330, (255, 255, 255), radius=4, outline=rule)
    c.text(32, 228, ui(rng, k, ["当前磅单"], ["Current ticket"]), 14, fg, "chrome", bold=True)
    cells = [(ui(rng, k, ["磅单号"], ["Ticket no."]), "W-%05d" % rng.randrange(100, 99999)),
             (ui(rng, k, ["车牌号"], ["Vehicle"]), plate),
             (ui(rng, k, ["客户"], ["Customer"]), d[2]),
             (ui(rng, k, ["物料"], ["Material"]), rng.choice(materials)),
             (ui(rng, k, ["毛重"], ["Gross"]), "%d kg" % gross),
             (ui(rng, k, ["皮重"], ["Tare"]), "%d kg" % tare),
             (ui(rng, k, ["净重"], ["Net"]), "%d kg" % (gross - tare)),
             (ui(rng, k, ["司磅员"], ["Weighed by"]), me)]
    for i, (label, value) in enumerate(cells):
        x, y = 32 + (i % 2) * 242, 258 + (i // 2) * 60
        c.text(x, y, label, 12, grey, "chrome")
        c.rect(x, y + 18, 226, 30, (248, 249, 251), radius=3, outline=rule)
        c.text(x + 8, y + 24, fit(c, value, 14, 210), 14, fg, "meta")
    bx = 32
    for label, fill in ((ui(rng, k, ["保存并打印"], ["Save and print"]), accent), (ui(rng, k, ["重新称重"], ["Reweigh"]), None),
                        (ui(rng, k, ["作废"], ["Void"]), None)):
        bw = c.width(label, 13) + 28
        c.rect(bx, 500, bw, 32, fill or (255, 255, 255), radius=4, outline=None if fill else rule)
        c.text(bx + 14, 507, label, 13, (255, 255, 255) if fill else fg, "chrome")
        bx += bw + 10
    # the plate camera
    c.rect(16, 560, 500, 164, (60, 64, 70), radius=4)
    c.rect(16, 660, 500, 64, (90, 92, 96), radius=4)
    c.rect(186, 600, 160, 40, (240, 200, 40) if k["english"] else (30, 70, 170), radius=3)
    c.text(186 + (160 - c.width(plate, 18, True)) / 2, 606, plate, 18, (20, 20, 20) if k["english"] else (255, 255, 255), "meta", bold=True)
    c.text(28, 568, ui(rng, k, ["车牌识别 · 入口"], ["Plate camera · in"]), 11, (220, 224, 230), "chrome")
    # where the pop-ups will sit, so the rows under them show only what the pop-ups leave uncovered
    pw = 384
    px = c.w - pw - 22
    text = "%s%s%s" % (k["asker"], "：" if not k["english"] else ": ", asked(rng, k, joined=True))
    lines = wrap(c, text, 13, pw - 28)
    h = 72 + 20 * len(lines) + 50
    ty = c.h - 40 - h
    old = 96
    oy = ty - old - 10

    def cell(x, y, value, colour, role, right=None):
        if right is not None:
            x = right - c.width(value, 12)
        if y + 15 > oy and x + c.width(value, 12) > px - 2:
            if x >= px - 2 or right is not None:
                return
            while value and x + c.width(value, 12) > px - 2:  # cut where the pop-up's edge covers it
                value = value[:-1]
        c.text(x, y, value, 12, colour, role)

    # the day's tickets
    tx = 536
    c.rect(tx, 74, c.w - tx - 16, 650, (255, 255, 255), radius=4, outline=rule)
    c.text(tx + 16, 86, ui(rng, k, ["今日磅单（%d）"], ["Today's tickets (%d)"]) % rng.randrange(30, 90), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["磅单", "时间", "车牌", "客户", "物料"]], [["Ticket", "Time", "Vehicle", "Customer", "Material"]])
    xs = [tx + 16, tx + 96, tx + 160, tx + 290, tx + 480]
    for x, head in zip(xs, heads):
        c.text(x, 120, head, 12, grey, "chrome", bold=True)
    c.text_right(c.w - 32, 120, ui(rng, k, ["净重(kg)"], ["Net kg"]), 12, grey, "chrome", bold=True)
    c.rect(tx, 142, c.w - tx - 16, 1, rule)
    firms = pick(rng, k, [["东湖拆迁队", "顺达物流", "宏远五金厂"]], [["Pengam Demolition", "Tawe Skips Ltd", "Garw Valley Plant"]])
    who = [d[1], d[3], d[4], d[5]] + others139(rng, k, 7) + firms
    rng.shuffle(who)
    y = 152
    hour, minute = 7, rng.randrange(0, 20)
    for i, name in enumerate(who[:15]):
        if i % 2:
            c.rect(tx + 1, y - 6, c.w - tx - 18, 32, (247, 248, 250))
        cell(xs[0], y, "W-%05d" % (40000 + i * 7 + rng.randrange(7)), fg, "meta")
        cell(xs[1], y, "%02d:%02d" % (hour, minute), grey, "time")
        cell(xs[2], y, plate139(rng, k), fg, "meta")
        cell(xs[3], y, fit(c, name, 12, 180), fg, "meta")
        cell(xs[4], y, rng.choice(materials), fg, "meta")
        cell(0, y, "{:,}".format(rng.randrange(300, 30000) // 20 * 20), fg, "meta", right=c.w - 32)
        minute += rng.randrange(6, 22)
        hour, minute = hour + minute // 60, minute % 60
        y += 32
    c.rect(0, c.h - 26, c.w, 26, (240, 241, 243))
    c.text(14, c.h - 20, ui(rng, k, ["操作员：{n}    仪表 COM3 已连接"], ["Operator: {n}    Indicator on COM3"]).format(n=me), 12, grey, "meta")
    c.text_right(c.w - 14, c.h - 20, ui(rng, k, ["2025-04-08 星期二"], ["Tue 08/04/2025"]), 12, grey, "time")
    # the pop-ups, the newest at the foot
    card, cfg, cgrey = (250, 250, 252), (26, 28, 34), (108, 112, 122)
    app = ui(rng, k, ["工作群"], ["Team chat"])
    for top, height in ((oy, old), (ty, h)):
        c.rect(px + 3, top + 5, pw, height, (150, 154, 162), radius=8)
        c.rect(px, top, pw, height, card, radius=8)
        c.rect(px + 14, top + 14, 18, 18, accent, radius=4)
        c.text(px + 40, top + 15, app, 11, cgrey, "chrome")
        c.text_right(px + pw - 34, top + 15, ui(rng, k, ["刚刚"], ["now"]) if top == ty else ui(rng, k, ["4分钟前"], ["4m ago"]), 11, cgrey,
                     "time")
        c.text_right(px + pw - 12, top + 13, "×", 14, cgrey, "chrome")
    crew = ui(rng, k, ["叉车班组"], ["Plant crew"])
    c.text(px + 14, oy + 42, crew, 14, cfg, "meta", bold=True)
    c.text(px + 14, oy + 66, fit(c, "%s%s%s" % (d[4], "：" if not k["english"] else ": ", pick(rng, k, CHATTER139, EN_CHATTER139)), 13, pw - 28),
           13, cfg, "meta")
    c.text(px + 14, ty + 42, fit(c, ui(rng, k, ["{y} 办公室"], ["{y} office"]).format(y=yard), 14, pw - 28), 14, cfg, "meta", bold=True)
    yy = ty + 66
    for line in lines:
        named(c, px + 14, yy, line, k["asker"], 13, cfg, "body")
        yy += 20
    c.rect(px + 14, yy + 8, pw - 28, 32, (255, 255, 255), radius=4, outline=(210, 212, 218))
    c.text(px + 24, yy + 15, ui(rng, k, ["回复…"], ["Reply…"]), 12, cgrey, "chrome")
    return c, k["truth"]


def cx_sorting_chat(rng, scale, fonts):
    """The sorting crew's group chat on a phone: a foreman @-mentioning a picker, the buyer's card of today's
    prices, chatter; the asker (her name over her bubbles) says why, then asks in a voice message turned to text
    under it, or in bubbles; a colleague answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content139(rng, *novel.item(rng, CHAT139))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["分拣线·早班(%d)", "分拣班组(%d)"], ["Sorting line (%d)", "Picking crew (%d)"])
                  % rng.randrange(12, 40), "chrome")
    voice = rng.random() < 0.6
    request = asked(rng, k, joined=voice or rng.random() < 0.5)
    context = pick(rng, k, ["下个月区里要来检查，场里的东西该换换了", "上回来参观的人都说咱们的东西太旧"],
                   ["The council's coming round next month, time we smartened up", "Visitors last time said our stuff looks tired"])
    prices = pick(rng, k, [[("光亮铜", "58.6 元/kg"), ("黄铜", "36.2 元/kg"), ("铝合金", "13.8 元/kg"), ("重废钢", "2.35 元/kg")]],
                  [[("Bright copper", "£5.90/kg"), ("Brass", "£3.75/kg"), ("Cast alloy", "£1.15/kg"), ("Heavy steel", "£210/t")]])
    price_head = ui(rng, k, ["今日收购价 · 4月8日"], ["Today's prices · 8 Apr"])
    secs = rng.randrange(9, 48)
    converted = ui(rng, k, ["已转文字"], ["Converted to text"])
    items = [(d[1], pick(rng, k, ["@{m} 下午打包机你盯一下", "@{m} 三号车别再装那么满了"],
                         ["@{m} you're on the baler this afternoon", "@{m} don't overload lorry three again"]).format(m=d[2]), "meta"),
             (d[4], "prices", "meta"),
             (d[2], pick(rng, k, CHATTER139, EN_CHATTER139), "meta"),
             ("time", when139(rng, k), "time")]
    if rng.random() < 0.5:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], context, "meta"))
    if voice:
        items.append((k["asker"], "voice", request, "body"))
        quoted = ui(rng, k, ["[语音]"], ["[Voice message]"])
    else:
        items += [(k["asker"], p, "body") for p in request.split("\n")]
        quoted = fit(c, request.split("\n")[0], 11, 150)
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=quoted) + pick(rng, k, ACKS139, EN_ACKS139),
                  "quote"))
    items.append(("me", pick(rng, k, ["我中午去量一下尺寸", "好的，我跟设计说"], ["I'll measure up at lunch", "OK, I'll pass it on"]), "meta"))

    def price_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 44 + 24 * len(prices), th["other"], radius=8)
        c.rect(56, y, w, 34, mix(th["other"], (230, 150, 40), 0.25), radius=8)
        c.text(68, y + 8, price_head, 13, fg, "meta", bold=True)
        for j, (metal, price) in enumerate(prices):
            c.text(68, y + 42 + j * 24, metal, 13, fg, "meta")
            c.text_right(56 + w - 12, y + 42 + j * 24, price, 13, fg, "meta")
        return y + 56 + 24 * len(prices)

    def photo(c, name, text, role, y):
        c.rect(56, y, 170, 120, (120, 110, 96), radius=6)
        c.rect(70, y + 20, 120, 64, (150, 80, 50))
        c.rect(80, y + 30, 100, 14, (200, 190, 170))
        c.rect(56, y + 92, 170, 28, (96, 90, 84), radius=6)
        return y + 132

    def voice_note(c, name, text, role, y):
        w = min(230, 80 + secs * 3)
        c.rect(56, y, w, 40, th["other"], radius=8)
        c.text(68, y + 10, ")))", 14, fg, "chrome")
        c.text_right(56 + w - 12, y + 10, "%d\"" % secs, 14, fg, "chrome")
        y += 46
        lines = wrap(c, text, 14, 244)
        h = len(lines) * 21 + 16
        c.rect(56, y, 268, h, mix(th["other"], fg, 0.06), radius=8)
        for j, line in enumerate(lines):
            c.text(68, y + 8 + j * 21, line, 14, fg, role)
        y += h + 4
        c.text(58, y, converted, 10, grey, "chrome")
        return y + 24

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"prices": price_card, "photo": photo, "voice": voice_note})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_council_mail(rng, scale, fonts):
    """A council contract's mail thread in a webmail's conversation view: the council officer's first mail and a
    colleague's answer folded to a line each, the newest expanded with the asker as its sender, to the designer
    (signed in) with a colleague copied, the request and her signature; the labels and folders round it."""
    k = content139(rng, *novel.item(rng, MAIL139), no_size=0.1)
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    accent = rng.choice([(26, 115, 232), (0, 120, 110), (180, 50, 40)])
    d = k["decoys"]
    me, officer = d[0], d[3]
    yard = pick(rng, k, *YARD139)
    c.rect(0, 0, c.w, 60, (246, 248, 252))
    c.text(24, 18, ui(rng, k, ["邮箱"], ["Mail"]), 20, fg, "chrome")
    c.rect(220, 10, 620, 40, (232, 236, 242), radius=20)
    c.text(250, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 52, 13, 34, me)
    c.text_right(c.w - 62, 21, me, 13, grey, "meta")
    # folders and labels
    c.rect(16, 76, 150, 48, mix((255, 255, 255), accent, 0.2), radius=16)
    c.text(44, 90, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "区政府合同", "供应商"]],
                 [["Inbox  %d", "Starred", "Sent", "Drafts", "Council contract", "Suppliers"]])
    for i, f in enumerate(folders):
        if i == 4:
            c.rect(0, 144 + i * 36, 210, 32, mix((255, 255, 255), accent, 0.12), radius=16)
        if i >= 4:
            c.rect(24, 154 + i * 36, 12, 12, accent if i == 4 else (240, 170, 40), radius=3)
        c.text(48 if i >= 4 else 28, 150 + i * 36, f.replace("%d", str(rng.randrange(4, 60))), 13, fg, "chrome", bold=i == 0)
    # the conversation
    x, w = 240, c.w - 240 - 40
    c.text(x, 76, ui(rng, k, ["←    归档    删除    标为未读    移至"], ["←    Archive    Delete    Mark unread    Move to"]), 13, grey, "chrome")
    c.rect(x, 104, w, 1, rule)
    subject = pick(rng, k, ["回复：五月起的社区回收合同", "回复：{y} 社区回收点"], ["Re: Kerbside contract from May", "Re: {y} drop-off points"]).format(y=yard)
    c.text(x, 120, fit(c, subject, 20, w - 160), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 160) + 14, 124, ui(rng, k, ["区政府合同"], ["Council contract"]), 11, fg, (226, 230, 236), "chrome")
    y = 166
    folded = [(officer, pick(rng, k, ["各位好，五月一日起的社区回收点合同已签，附件是站点清单和……",
                                      "关于新合同的宣传要求，区里希望各回收点……"],
                             ["Hello all, the kerbside contract from 1 May is signed and the list of drop-off points is attached…",
                              "Further to our meeting, the borough would like every site to…"]), ui(rng, k, ["4月2日"], ["2 Apr"])),
              (d[4], pick(rng, k, ["车辆和收运路线我这边已经排好了……", "收到，站点清单我核对过了……"],
                          ["I've sorted the lorries and the rounds for the new points…", "Thanks, I've checked the site list…"]),
               ui(rng, k, ["4月3日"], ["3 Apr"]))]
    for who, snippet, when in folded:
        c.rect(x, y, w, 58, (255, 255, 255), outline=rule)
        face(c, x + 14, y + 12, 34, who)
        c.text(x + 60, y + 10, fit(c, who, 14, 260), 14, fg, "meta", bold=True)
        c.text(x + 60, y + 32, fit(c, snippet, 13, w - 200), 13, grey, "meta")
        c.text_right(x + w - 14, y + 12, when, 12, grey, "time")
        y += 58
    # the newest, open
    top = y
    y += 18
    face(c, x + 14, y, 40, k["asker"])
    domain = {"东坪再生资源": "dongping-recycle.cn", "北郊废旧金属回收站": "beijiao-metal.cn", "鑫循环回收中心": "xinxunhuan.cn",
              "Furnace Lane Metals": "furnacelanemetals.co.uk", "Bryngarw Reclaim": "bryngarwreclaim.co.uk",
              "Cwm Tawe Recycling": "cwmtawe-recycling.co.uk"}[yard]
    c.text(x + 66, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 74 + c.width(k["asker"], 15, True), y + 2, "<%s@%s>" % (rng.choice(["yard", "office", "manager"]), domain), 12, grey, "meta")
    c.text(x + 66, y + 22, ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=d[1]), 12, grey, "meta")
    c.text_right(x + w - 14, y + 2, ui(rng, k, ["4月8日 周二 08:14"], ["Tue 8 Apr, 08:14"]), 12, grey, "time")
    y += 64
    bw = w - 80
    y = lines_at(c, x + 66, y, pick(rng, k, ["{n}，早：", "{n} 你好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta", bw) + 8
    y = lines_at(c, x + 66, y, pick(rng, k, ["区里（见上面 {o} 的邮件）要求五月起每个回收点都要有统一的宣传物料。",
                                             "合同里写了我们要负责回收点的宣传，{o} 上周又催了一次。"],
                                    ["The borough wants every drop-off point to carry proper publicity from May ({o}'s mail is above).",
                                     "The contract makes the publicity our job, and {o} chased it again last week."]).format(o=officer),
                 14, fg, "meta", bw, 1.6) + 6
    y = lines_at(c, x + 66, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 12
    y = lines_at(c, x + 66, y, pick(rng, k, ["辛苦！"], ["Thanks,", "Cheers,"]), 14, fg, "meta", bw) + 4
    c.text(x + 66, y, k["asker"], 14, fg, "sender")
    c.text(x + 66, y + 22, fit(c, pick(rng, k, ["场长 · {y}"], ["Yard manager · {y}"]).format(y=yard), 12, bw), 12, grey, "meta")
    c.text(x + 66, y + 40, ui(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                               c=rng.randrange(10000, 99999)), 12, grey, "meta")
    c.rect(x + 66, y + 66, 34, 16, (232, 234, 238), radius=8)
    c.text(x + 74, y + 66, "···", 12, grey, "chrome")
    y += 96
    c.rect(x + 66, y, 300, 56, (255, 255, 255), radius=6, outline=rule)
    c.rect(x + 80, y + 12, 26, 32, (200, 60, 50), radius=3)
    c.text(x + 118, y + 9, fit(c, ui(rng, k, ["回收点清单-五月起.pdf"], ["Drop-off points from May.pdf"]), 13, 236), 13, fg, "meta")
    c.text(x + 118, y + 30, "%d KB" % rng.randrange(120, 900), 11, grey, "chrome")
    y += 76
    c.rect(x, top, w, y - top, None, outline=rule)
    bx = x + 66
    for label in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw2 = c.width(label, 13) + 40
        c.rect(bx, y + 18, bw2, 36, (255, 255, 255), radius=18, outline=(190, 194, 200))
        c.text(bx + 20, y + 27, label, 13, grey, "chrome")
        bx += bw2 + 12
    return c, k["truth"]


def cx_message_slip(rng, scale, fonts):
    """A phone message slip from the weighbridge office's pad, filled in by hand and photographed on the desk: for
    the designer, who rang (the asker, from the other yard), the number to call back, the boxes ticked, the message
    with the request and who answered the call; a weigh ticket beside it names the driver and the weighman."""
    k = content139(rng, *novel.item(rng, SLIP139), no_size=0.15)
    c = Canvas(1000, 760, scale, (138, 100, 66), fonts)
    d = k["decoys"]
    for i in range(0, 760, 6):  # the desk's grain
        c.rect(0, i, c.w, rng.choice([2, 3, 4]), mix((138, 100, 66), (110, 76, 48), rng.uniform(0, 0.6)))
    ink = rng.choice([(30, 50, 140), (30, 30, 36)])
    red = (176, 44, 44)
    sx, sy, sw, sh = 60, 30, 540, 700
    c.rect(sx + 6, sy + 8, sw, sh, (86, 60, 40))
    c.rect(sx, sy, sw, sh, (255, 247, 226))
    c.rect(sx, sy, sw, 60, (250, 232, 200))
    c.text(sx + 24, sy + 14, ui(rng, k, ["磅房来电登记"], ["PHONE MESSAGE"]), 24, red, "chrome", bold=True)
    c.text_right(sx + sw - 24, sy + 22, "№ %04d" % rng.randrange(1, 9999), 13, red, "chrome")
    lab = 118

    def row(y, label, value, role):
        c.text(sx + 24, y + 12, label, 14, red, "chrome")
        c.rect(sx + 24 + lab, y + 36, sw - 48 - lab, 1, red)
        if value:
            pen_text(c, HAND139, sx + 34 + lab, y + 2, value, 22, ink, role)
        return y + 46

    y = sy + 72
    y = row(y, ui(rng, k, ["致"], ["For"]), d[0], "meta")
    c.text(sx + 24, y + 12, ui(rng, k, ["日期"], ["Date"]), 14, red, "chrome")
    c.rect(sx + 24 + lab, y + 36, 130, 1, red)
    pen_text(c, HAND139, sx + 34 + lab, y + 2, ui(rng, k, ["4/8"], ["8/4"]), 22, ink, "time")
    c.text(sx + 300, y + 12, ui(rng, k, ["时间"], ["Time"]), 14, red, "chrome")
    c.rect(sx + 360, y + 36, sw - 384, 1, red)
    pen_text(c, HAND139, sx + 370, y + 2, rng.choice(["9:40", "10:15", "2:20"]), 22, ink, "time")
    y += 46
    y = row(y, ui(rng, k, ["来电者"], ["Who rang"]), k["asker"], "sender")
    branch = pick(rng, k, ["东坪分场", "北郊二场", "河西收购点"], ["the Pengam yard", "the top yard", "Bryngarw site"])
    y = row(y, ui(rng, k, ["单位"], ["From site"]), branch, "meta")
    phone = ui(rng, k, ["139 {a} {b}"], ["07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999), c=rng.randrange(10000, 99999))
    y = row(y, ui(rng, k, ["回电号码"], ["Call back on"]), phone, "meta")
    boxes = ui(rng, k, [["请回电话", "会再来电", "本人来访", "加急"]], [["Wants a call back", "Will ring again", "Called in", "Urgent"]])
    ticked = {0, 3} if rng.random() < 0.4 else {rng.randrange(2)}
    y += 8
    for i, b in enumerate(boxes):
        bx = sx + 24 + (i % 2) * 250
        by = y + (i // 2) * 32
        c.rect(bx, by + 2, 18, 18, None, outline=red)
        c.text(bx + 28, by, b, 14, red, "chrome")
        if i in ticked:
            pen_text(c, HAND139, bx + 1, by - 8, "√", 24, ink, "chrome")
    y += 72
    c.text(sx + 24, y, ui(rng, k, ["留言"], ["Message"]), 14, red, "chrome")
    y += 22
    foot = sy + sh - 60  # the "answered by" row
    room = int((foot - y) // 38)
    message = asked(rng, k, joined=True)
    for size in (21, 19, 17, 15):  # a long message is written smaller to fit the lines
        lines = in_pen(c, HAND139, wrap, message, size, sw - 60)
        if len(lines) <= room:
            break
    for j in range(room):
        c.rect(sx + 24, y + 34 + j * 38, sw - 48, 1, mix(red, (255, 247, 226), 0.5))
    for line in lines:
        pen_text(c, HAND139, sx + 30, y + 2 + (21 - size), line, size, ink, "body")
        y += 38
    c.text(sx + 24, foot + 12, ui(rng, k, ["接听人"], ["Answered by"]), 14, red, "chrome")
    c.rect(sx + 24 + lab, foot + 36, sw - 48 - lab, 1, red)
    pen_text(c, HAND139, sx + 34 + lab, foot + 2, d[1], 22, ink, "meta")
    # the weigh ticket beside it
    tx, ty, tw = 650, 70, 270
    c.rect(tx + 4, ty + 6, tw, 560, (96, 68, 44))
    c.rect(tx, ty, tw, 560, (250, 250, 248))
    mono = (52, 52, 56)
    yard = pick(rng, k, *YARD139)
    gross = rng.randrange(16000, 42000) // 20 * 20
    tare = rng.randrange(7000, 14000) // 20 * 20
    lines = [(fit(c, yard, 15, tw - 32), 15, True), (ui(rng, k, ["过磅单"], ["WEIGH TICKET"]), 13, True), ("", 13, False),
             (ui(rng, k, ["单号  W-%05d"], ["No.  W-%05d"]) % rng.randrange(100, 99999), 13, False),
             (ui(rng, k, ["车牌  {p}"], ["Reg   {p}"]).format(p=plate139(rng, k)), 13, False),
             (fit(c, ui(rng, k, ["司机  {n}"], ["Driver  {n}"]).format(n=d[2]), 13, tw - 32), 13, False),
             (ui(rng, k, ["物料  {m}"], ["Grade  {m}"]).format(m=rng.choice(pick(rng, k, *MATERIALS139))), 13, False), ("", 13, False),
             (ui(rng, k, ["毛重  {g} kg"], ["Gross  {g} kg"]).format(g=gross), 13, False),
             (ui(rng, k, ["皮重  {t} kg"], ["Tare   {t} kg"]).format(t=tare), 13, False),
             (ui(rng, k, ["净重  {n} kg"], ["Net    {n} kg"]).format(n=gross - tare), 14, True), ("", 13, False),
             (fit(c, ui(rng, k, ["司磅  {n}"], ["Weighman  {n}"]).format(n=d[5]), 13, tw - 32), 13, False),
             ("2025-04-08  %02d:%02d" % (rng.randrange(7, 17), rng.randrange(60)), 12, False)]
    yy = ty + 22
    for text, size, bold in lines:
        if text:
            c.text(tx + 16, yy, text, size, mono, "meta", bold=bold)
        yy += 30
    for i in range(0, tw, 10):  # the torn edge
        c.rect(tx + i, ty + 554, 6, 6, (138, 100, 66))
    c.rect(tx - 20, 660, 300, 12, (30, 30, 34), radius=6)  # the pen lying across
    photographed(c, rng)
    return c, k["truth"]


def cx_site_ticket(rng, scale, fonts):
    """The sites' service desk in an agent's view: the queue down the left (each ticket with its requester), the
    open ticket with label and value rows (raised by the asker, the site, assigned to the designer, a watcher, the
    size and the date needed), the details with the request, the comments of others, and the ticket's timers and
    related tickets on the right; the signed-in agent at the top."""
    k = content139(rng, *novel.item(rng, TICKET139), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 800, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 34, 40), (110, 116, 126), (222, 225, 230)
    accent = rng.choice([(3, 105, 161), (120, 60, 160), (200, 90, 30)])
    d = k["decoys"]
    agent = d[5]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, ui(rng, k, ["场站服务台"], ["Site Service Desk"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(220, 18, ui(rng, k, ["工单    知识库    报表"], ["Tickets    Knowledge    Reports"]), 13, (220, 226, 236), "chrome")
    face(c, c.w - 46, 10, 32, agent)
    c.text_right(c.w - 56, 18, agent, 13, (255, 255, 255), "meta")
    # the queue
    qw = 320
    c.rect(0, 52, qw, c.h - 52, (255, 255, 255))
    c.rect(qw, 52, 1, c.h - 52, rule)
    c.text(20, 68, ui(rng, k, ["我的队列 · 未解决 %d"], ["My queue · open %d"]) % rng.randrange(8, 30), 13, grey, "chrome", bold=True)
    jobs = pick(rng, k, [["叉车区地面划线", "磅房空调漏水", "二号门道闸抬不起来", "监控硬盘满了", "员工更衣柜换锁"]],
                [["Forklift lane markings", "Weighbridge office aircon leak", "Gate 2 barrier stuck", "CCTV recorder full",
                  "Locker locks for the mess room"]])
    queue = [(jobs[0], d[1]), (jobs[1], d[2]), (k["deliverable"], k["asker"]), (jobs[2], d[4])] + \
        [(j, o) for j, o in zip(jobs[3:], others139(rng, k, 2))]
    no = rng.randrange(2000, 8000)
    y = 98
    for i, (title, who) in enumerate(queue):
        sel = who == k["asker"]
        if sel:
            c.rect(1, y - 10, qw - 1, 74, mix((255, 255, 255), accent, 0.12))
            c.rect(1, y - 10, 4, 74, accent)
        c.text(20, y, "#%d" % (no + 17 - i * 3), 11, grey, "meta")
        c.text_right(qw - 16, y, ui(rng, k, ["%d小时"], ["%dh"]) % (i * 3 + 2), 11, grey, "time")
        c.text(20, y + 18, fit(c, title[0].upper() + title[1:], 14, qw - 40), 14, fg, "meta", bold=sel)
        c.text(20, y + 40, fit(c, who, 12, qw - 40), 12, grey, "meta")
        c.rect(0, y + 64, qw, 1, rule)
        y += 74
    # the ticket
    px, pw = qw + 24, 620
    c.rect(px, 70, pw, c.h - 90, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 24, 88, "#%d · %s" % (no + 11, ui(rng, k, ["标识与宣传物料"], ["Signs and print"])), 12, grey, "meta")
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(px + 24, 110, fit(c, title, 20, pw - 48), 20, fg, "meta", bold=True)
    xx = chip(c, px + 24, 146, ui(rng, k, ["待处理"], ["Open"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, 146, ui(rng, k, ["优先级：中"], ["Priority: normal"]), 11, fg, (236, 238, 242), "chrome")
    site = pick(rng, k, *YARD139)
    rows = [(ui(rng, k, ["提出人"], ["Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["站点"], ["Site"]), site, "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 120
    y = face_rows(c, px + 24, 186, rows, (k["asker"], d[0], d[1]), lab, pw - lab - 48, fg, grey, step=34)
    c.rect(px + 24, y + 2, pw - 48, 1, rule)
    c.text(px + 24, y + 16, ui(rng, k, ["详情"], ["Details"]), 14, fg, "chrome", bold=True)
    y += 44
    why = pick(rng, k, ["旧的那块已经锈得看不清字了，上周安全员检查还点名了。", "环保局上次来说我们这块标识不规范。"],
               ["The old one has rusted past reading and the safety walk flagged it last week.",
                "The inspector said last time that ours isn't up to standard."])
    y = lines_at(c, px + 24, y, why, 14, fg, "meta", pw - 48, 1.6)
    y = lines_at(c, px + 24, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 48, 1.6) + 14
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 44
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["旧牌子拆下来放在仓库了", "安装的螺丝我这还有"],
                                              ["the old one is down and in the store", "I've got the fixings for it"]))),
                (d[0], pick(rng, k, ACKS139, EN_ACKS139))]
    stamps = ui(rng, k, [["昨天 17:20", "今天 07:48"]], [["Yesterday 5:20 PM", "Today 7:48 AM"]])
    for (who, text), when in zip(comments, stamps):
        if y + 50 > c.h - 130:
            break
        face(c, px + 24, y, 26, who)
        c.text(px + 60, y, fit(c, who, 13, pw - 200), 13, fg, "meta", bold=True)
        c.text_right(px + pw - 24, y + 1, when, 11, grey, "time")
        y = lines_at(c, px + 60, y + 22, text, 13, fg, "meta", pw - 84) + 12
    # the agent's reply box at the panel's foot
    c.rect(px + 24, c.h - 118, pw - 48, 72, (255, 255, 255), radius=4, outline=rule)
    c.text(px + 36, c.h - 108, ui(rng, k, ["回复提出人…"], ["Reply to the requester…"]), 13, grey, "chrome")
    c.text_right(px + pw - 36, c.h - 72, ui(rng, k, ["内部备注   发送"], ["Internal note   Send"]), 12, accent, "chrome")
    # the timers and related tickets
    rx = px + pw + 20
    rw = c.w - rx - 20
    c.rect(rx, 70, rw, 150, (255, 255, 255), radius=6, outline=rule)
    c.text(rx + 16, 86, ui(rng, k, ["服务时限"], ["SLA"]), 14, fg, "chrome", bold=True)
    for j, (label, value) in enumerate(ui(rng, k, [[("首次响应", "已达成"), ("解决时限", "剩余 2天 4小时")]],
                                          [[("First reply", "met"), ("Resolve by", "2d 4h left")]])):
        c.text(rx + 16, 120 + j * 44, label, 12, grey, "chrome")
        c.text(rx + 16, 138 + j * 44, value, 13, fg, "meta")
    c.rect(rx, 236, rw, 200, (255, 255, 255), radius=6, outline=rule)
    c.text(rx + 16, 252, ui(rng, k, ["相关工单"], ["Related"]), 14, fg, "chrome", bold=True)
    related = [(pick(rng, k, ["卸料区限速牌"], ["Tipping bay speed sign"]), d[4]), (pick(rng, k, ["消防通道地贴"], ["Fire lane floor stickers"]), d[3])]
    for j, (title, who) in enumerate(related):
        c.text(rx + 16, 288 + j * 64, fit(c, title, 13, rw - 32), 13, accent, "meta")
        c.text(rx + 16, 308 + j * 64, fit(c, ui(rng, k, ["提出人 {n} · 已解决"], ["by {n} · solved"]).format(n=who), 12, rw - 32), 12, grey, "meta")
    return c, k["truth"]


def cx_repair_post(rng, scale, fonts):
    """The recycling centre volunteers' repair group in a community app on a phone: the group's name and its admin,
    the post's title and its byline "Posted by" the asker, the why and the request, a photo, and the comments of
    others under it, the designer's reply and one @-mentioning another; the comment box at the foot."""
    k = content139(rng, *novel.item(rng, POST139))
    light = rng.random() < 0.7
    bg, panel, fg, grey = ((244, 242, 238), (255, 255, 255), (30, 30, 32), (112, 112, 118)) if light else \
        ((22, 24, 26), (34, 36, 40), (230, 230, 234), (150, 152, 158))
    accent = rng.choice([(46, 125, 50), (0, 121, 107), (200, 100, 20)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    th = dict(gen.THEMES["light" if light else "dark"], bar=panel, text=fg)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 56, panel)
    c.text(14, 44, "<", 18, accent, "chrome")
    yard = pick(rng, k, *YARD139)
    c.text(36, 36, fit(c, ui(rng, k, ["{y} 修理志愿者"], ["{y} repair volunteers"]).format(y=yard), 15, c.w - 80), 15, fg, "chrome", bold=True)
    c.text(36, 58, fit(c, ui(rng, k, ["%d 位成员 · 管理员 {n}"], ["%d members · admin {n}"]).format(n=d[4]) % rng.randrange(40, 300), 11,
                       c.w - 80), 11, grey, "meta")
    c.text_right(c.w - 14, 42, "···", 16, fg, "chrome")
    y = 96
    c.rect(0, y, c.w, c.h - y - 56, panel)
    x, w = 16, c.w - 32
    title = pick(rng, k, ["【求助】{d}", "谁能帮忙设计一下{d}？"], ["Help wanted: {d}", "Anyone up for a {d}?"]).format(d=k["deliverable"])
    y = lines_at(c, x, y + 14, title[0].upper() + title[1:], 19, fg, "meta", w, 1.4, bold=True) + 4
    face(c, x, y, 30, k["asker"])
    named(c, x + 40, y + 6, ui(rng, k, ["由 {n} 发布 · 3小时前"], ["Posted by {n} · 3h"]).format(n=k["asker"]), k["asker"], 12, grey, "time")
    y += 44
    context = pick(rng, k, ["这个月我们修好了四十多台旧电器，想办一场像样点的活动。", "回收站旁边那间空仓库借给我们用了，终于有地方了。"],
                   ["We fixed over forty old appliances this month and want to do a proper event.",
                    "The centre's lent us the empty shed next to the tip, so we finally have a space."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.55) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.55) + 10
    c.rect(x, y, w, 120, (150, 140, 120), radius=8)
    c.rect(x + 20, y + 30, 90, 70, (200, 196, 186))
    c.rect(x + 130, y + 20, 70, 80, (110, 130, 150))
    c.circle(x + 230, y + 40, 50, (176, 90, 60))
    y += 132
    c.text(x, y, ui(rng, k, ["赞 %d   ·   评论 %d"], ["%d likes   ·   %d comments"]) % (rng.randrange(5, 60), 3), 12, grey, "chrome")
    y += 24
    c.rect(0, y, c.w, 1, mix(panel, fg, 0.12))
    y += 14
    comments = [(d[0], pick(rng, k, ACKS139, EN_ACKS139)),
                (d[1], "@%s %s" % (d[2], pick(rng, k, ["上次的易拉宝还在你那吗？", "周六的桌子你借到了没"],
                                              ["is the old roller banner still at yours?", "did you get the tables for Saturday?"]))),
                (d[3], pick(rng, k, CHATTER139, EN_CHATTER139))]
    stamps = ui(rng, k, [["2小时前", "1小时前", "25分钟前"]], [["2h", "1h", "25m"]])
    for (who, text), when in zip(comments, stamps):
        lines = wrap(c, text, 13, w - 52)
        if y + 44 + 19 * len(lines) > c.h - 64:
            break
        face(c, x, y, 30, who)
        c.text(x + 40, y, fit(c, who, 13, w - 120), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        yy = y + 20
        for line in lines:
            c.text(x + 40, yy, line, 13, fg, "meta")
            yy += 19
        c.text(x + 40, yy + 2, ui(rng, k, ["回复"], ["Reply"]), 11, grey, "chrome")
        y = yy + 28
    c.rect(0, c.h - 56, c.w, 56, panel)
    c.rect(0, c.h - 56, c.w, 1, mix(panel, fg, 0.12))
    c.rect(14, c.h - 46, c.w - 28, 36, mix(panel, fg, 0.06), radius=18)
    c.text(30, c.h - 38, ui(rng, k, ["写评论…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_planning_invite(rng, scale, fonts):
    """A phone calendar's invitation: the meeting's title, its time (not the deadline) and place, "X invited you"
    with the asker as the organiser, the invitees with their answers, the alert and the notes holding the request;
    the answer buttons at the foot."""
    k = content139(rng, *novel.item(rng, INVITE139))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(12, 44, ui(rng, k, ["< 4月"], ["< April"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 44, "···", 16, accent, "chrome")
    x, w = 20, c.w - 40
    y = 88
    title = pick(rng, k, ["开放参观筹备会", "社区合作伙伴碰头会"], ["Visitor day planning", "Community partners catch-up"])
    c.rect(x, y + 6, 14, 14, accent, radius=3)
    y = lines_at(c, x + 24, y, title, 22, fg, "meta", w - 24, 1.35, bold=True) + 6
    y = lines_at(c, x + 24, y, pick(rng, k, ["磅房二楼会议室"], ["Weighbridge office, upstairs"]), 14, grey, "meta", w - 24) + 4
    c.text(x + 24, y, ui(rng, k, ["4月10日 周四"], ["Thursday, 10 April"]), 14, fg, "time")
    c.text(x + 24, y + 22, ui(rng, k, ["上午10:00 至 11:00"], ["from 10:00 to 11:00"]), 14, fg, "time")
    y += 60
    c.rect(x, y, w, 1, mix(th["bg"], fg, 0.12))
    y += 14
    face(c, x, y, 36, k["asker"])
    invited = ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"])
    if c.width(invited, 14, True) <= w - 48:
        named(c, x + 48, y, invited, k["asker"], 14, fg, "meta", bold=True)
        c.text(x + 48, y + 22, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    else:  # a long name takes the line to itself
        c.text(x + 48, y, fit(c, k["asker"], 14, w - 48), 14, fg, "sender", bold=True)
        c.text(x + 48, y + 22, ui(rng, k, ["邀请了你 · 组织者"], ["invited you · Organiser"]), 12, grey, "chrome")
    y += 54
    c.rect(x, y, w, 1, mix(th["bg"], fg, 0.12))
    y += 14
    c.text(x, y, ui(rng, k, ["受邀者（4）"], ["Invitees (4)"]), 13, grey, "chrome")
    y += 26
    answers = ui(rng, k, [["已接受", "暂定", "未回复"]], [["Accepted", "Maybe", "No reply"]])
    for who, ans in zip([d[1], d[2], d[3]], answers):
        face(c, x, y, 26, who)
        c.text(x + 36, y + 3, fit(c, who, 14, w - 140), 14, fg, "meta")
        c.text_right(x + w, y + 5, ans, 12, grey, "chrome")
        y += 34
    c.rect(x, y, w, 1, mix(th["bg"], fg, 0.12))
    y += 12
    c.text(x, y, ui(rng, k, ["提醒"], ["Alert"]), 14, fg, "chrome")
    c.text_right(x + w, y, ui(rng, k, ["提前15分钟"], ["15 minutes before"]), 14, grey, "chrome")
    y += 30
    c.rect(x, y, w, 1, mix(th["bg"], fg, 0.12))
    y += 12
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome")
    y += 24
    context = pick(rng, k, ["会上定一下参观那天的分工，另外：", "顺便说一件事："], ["We'll sort out who does what on the day. Also:",
                                                                "One more thing:"])
    request = asked(rng, k, joined=rng.random() < 0.6)
    if y + 21 * (len(wrap(c, context, 14, w)) + len(wrap(c, request, 14, w))) > c.h - 80:
        context = ""
    if context:
        y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.5)
    lines_at(c, x, y, request, 14, fg, "body", w, 1.5)
    c.rect(0, c.h - 64, c.w, 64, th["bar"])
    c.rect(0, c.h - 64, c.w, 1, th["rule"])
    for i, label in enumerate(ui(rng, k, [["接受", "可能", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        cx = c.w * (i + 0.5) / 3
        c.text(cx - c.width(label, 15) / 2, c.h - 44, label, 15, accent if i == 0 else fg, "chrome")
    return c, k["truth"]


def cx_booklet_doc(rng, scale, fonts):
    """The household recycling booklet's draft in an online document with its comment column open: what the centre
    takes, its opening hours and how to book a bulky collection; the asker opens a thread on one section's heading
    with the request and the designer answers in it; another's comment @-mentions someone, a third is resolved;
    the document's owner and a viewer at the top."""
    k = content139(rng, *novel.item(rng, DOC139))
    c = Canvas(1280, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (30, 120, 70), (140, 60, 160)])
    d = k["decoys"]
    yard = pick(rng, k, *YARD139)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{y} 家庭回收手册（2025版）草稿"], ["{y} household recycling booklet 2025 (draft)"]).format(y=yard)
    c.text(58, 9, fit(c, title, 16, 680), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 10:12 保存"], ["Owner: {n} · saved today 10:12"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    heads = pick(rng, k, [["一、我们收什么", "二、营业时间", "三、大件物品怎么预约", "四、找到我们"]],
                 [["1. What we take", "2. Opening hours", "3. Booking a bulky collection", "4. Finding us"]])
    texts = pick(rng, k, [["废铜、废铝、不锈钢、旧电线按斤收购，价格以当天磅房挂牌为准；纸板、塑料瓶、玻璃瓶、旧衣物免费收。"
                           "电池、灯管和过期药品请放进门口的专用箱，不要混在别的东西里。",
                           "周一至周六 7:30–17:00，周日上午开半天。中午 12:00–13:00 磅房休息，只收小件。法定节假日另行通知。",
                           "沙发、床垫、旧家电可以预约上门收，提前两天在小程序下单，运费按车次算。冰箱和空调请先断电、放干水。",
                           "北环路与纺织路路口往东 200 米，绿色大门。公交 23 路在回收站下车。"]],
                  [["We buy copper, aluminium, stainless and old cable by weight at the day's price on the weighbridge board, and "
                    "take cardboard, plastic and glass bottles and clothes for free. Batteries, tubes and old medicines go in the "
                    "bins by the gate, never in with anything else.",
                    "Monday to Saturday 7:30-17:00, Sunday mornings only. The weighbridge shuts 12:00-13:00 for small loads only. "
                    "Bank holidays as posted at the gate.",
                    "We collect sofas, mattresses and old appliances from your door: book two days ahead online and pay per "
                    "load. Please switch fridges off and let them drain first.",
                    "Two hundred yards past the mill roundabout, green gates on the left. The 23 bus stops outside."]])
    target = rng.randrange(3)
    anchors = []
    y = 160
    for i, (head, text) in enumerate(zip(heads, texts)):
        if i == target:
            c.rect(x - 3, y - 3, c.width(head, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
        c.text(x, y, head, 17, fg, "meta", bold=True)
        anchors.append(y)
        y = lines_at(c, x, y + 36, text, 14, fg, "meta", w, 1.7) + 22
    if y + 150 < c.h:
        c.rect(x, y, w, 130, (246, 247, 249), radius=4, outline=rule)
        c.text(x + 20, y + 54, ui(rng, k, ["［插图：分类对照示意，待设计］"], ["[Picture: sorting chart, to come]"]), 13, grey, "chrome")
    others = [i for i in range(4) if i != target]
    rng.shuffle(others)
    # each of the others' comments is about the section it hangs on: a question still open, or one done
    asks = pick(rng, k, [["价格别写死，每天都在变", "午休那条要写清楚", "运费写个大概数吧", "要不要放个地图？"]],
                [["don't print prices, they change daily", "make the lunch break clearer", "can we give a rough charge?",
                  "shall we add a map?"]])
    done = pick(rng, k, [["改成以挂牌价为准了", "营业时间已和场长核对", "运费标准补上了", "地图链接加上了"]],
                [["Changed to the day's board price", "Hours checked with the yard manager", "Charges added", "Map link added"]])
    comments = [(d[2], "@%s %s" % (d[3], asks[others[0]]), anchors[others[0]], "meta", []),
                (d[3], done[others[1]], anchors[others[1]], "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), anchors[target], "body", [(d[0], pick(rng, k, ACKS139, EN_ACKS139))])]
    comments.sort(key=lambda cm: cm[2])
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when139, y=74)
    return c, k["truth"]


LOOKS139 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS139, "novel139.")
