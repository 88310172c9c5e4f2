#!/usr/bin/python3 -B
"""A hundred-and-seventy-ninth group of screens, all from lighthouse trusts and coastguard stations (a coastguard
rescue team's group chat on a phone with a pager callout card and a photo of the light in it, a lighthouse trust's
mail forwarded in a webmail conversation view with the funder's mail under it and the day's calendar beside it,
the trust's volunteer task board with a card's drawer open over it, an invitation to a station briefing on a
phone's calendar, the friends of the light's forum on a topic page, a station meeting's voice recording on a phone
with its transcript, the light's log book photographed open with a handwritten note on its right-hand page, an
online form's responses open on one volunteer's answers), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel179.py --out DIR [--seed novel179] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel179.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel112 import wave
from novel118 import spoken
from novel123 import marker
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON179 = "汪潘田程肖杜"
RARE179 = "礼须"
GIVEN179 = ["岬明", "灯屿", "望澜", "礁晖", "照航", "岚塔", "晴岬", "引航", "烁澜", "守汐", "明礁", "航晞", "岬宁"]
EN_FIRST179 = ["Steinunn", "Bergthora", "Eyvindur", "Sveinbjorn", "Ingibjorg", "Kolbeinn", "Eldrid", "Borghild", "Tarjei"]
EN_LAST179 = ["Gaskin", "Tindale", "Gatenby", "Verrill", "Theaker", "Cappleman", "Eglon", "Trattles", "Cammish", "Mainprize"]
PINYIN179 = ["Pan Dengyu", "Tian Wanglan", "Cheng Jiaohui", "Xiao Zhaohang", "Wang Qingjia", "Du Shouxi"]

ASKS179 = ["想请设计出手做个{d}", "{d}想劳烦设计帮着做", "麻烦设计费心做一份{d}", "设计那边能不能帮忙弄个{d}"]
EN_ASKS179 = ["Could design run up a {d} for us?", "Is there any chance design could take on a {d}?",
              "Would design be able to draft a {d}?", "The crew would be glad of a {d}"]
# boards on the railings and the station fence are measured large, tickets and cards small, guides as pages, posts in
# pixels, rosters and rules as a sheet, plates long and low, a bag's print in centimetres
LARGE179 = ([("宽2.7米 高1.3米", "2.7m×1.3m"), ("380×110厘米", "380cm×110cm"), ("1650×1150mm", "1650mm×1150mm"), ("A0 横版 覆哑膜", "A0")],
            [("2.7 m across, 1.3 m high", "2.7m×1.3m"), ("380 x 110 cm", "380cm×110cm"), ("1650 x 1150 mm", "1650mm×1150mm"),
             ("A0 landscape, with a matt film", "A0")])
SMALL179 = ([("67×99毫米", "67mm×99mm"), ("A6 卡纸 单面", "A6"), ("7.2×10.8cm", "7.2cm×10.8cm"), ("63×63毫米", "63mm×63mm")],
            [("67 x 99 mm", "67mm×99mm"), ("A6, printed on card one side", "A6"), ("7.2 by 10.8 cm", "7.2cm×10.8cm")])
PAGE179 = ([("A5 拉页 四联", "A5"), ("B6 锁线 40页", "B6"), ("208×208毫米 方形小册", "208mm×208mm"), ("A4 竖向对开", "A4")],
           [("A5, accordion in four panels", "A5"), ("B6, sewn, 40pp", "B6"), ("208 x 208 mm, a square booklet", "208mm×208mm")])
SCREEN179 = ([("1080*1340 竖版图", "1080×1340"), ("1210*636 网页横幅", "1210×636"), ("1440*1930", "1440×1930")],
             [("1080 by 1340 pixels", "1080×1340"), ("1210 x 636 for the web page", "1210×636"), ("1440 x 1930, upright", "1440×1930")])
SHEET179 = ([("A3 横贴", "A3"), ("A4 竖版 过塑", "A4")], [("A3, pinned up sideways", "A3"), ("A4 upright, laminated", "A4")])
PLATE179 = ([("45×15厘米", "45cm×15cm"), ("600×200mm", "600mm×200mm")], [("45 x 15 cm", "45cm×15cm"), ("600 by 200 mm", "600mm×200mm")])
BAG179 = ([("38×42厘米", "38cm×42cm"), ("32×36cm", "32cm×36cm")], [("38 x 42 cm", "38cm×42cm"), ("32 by 36 cm", "32cm×36cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT179 = [(("救援站参观日海报", "救援站参观日"), ("coastguard station visit day poster", "station visit day"), [LARGE179, SCREEN179]),
           (("海滩安全提示牌", "海滩安全提示"), ("beach safety sign", "beach safety sign"), [LARGE179]),
           (("志愿队员招募长图", "队员招募"), ("new crew recruits graphic", "crew recruits"), [SCREEN179])]
MAIL179 = [(("灯塔两百周年展板", "两百周年展板"), ("lighthouse bicentenary display board", "bicentenary display"), [LARGE179]),
           (("捐助者致谢名录", "致谢名录"), ("donors' roll of thanks", "roll of thanks"), [PAGE179, LARGE179]),
           (("修缮筹款宣传册", "筹款宣传册"), ("restoration appeal leaflet", "appeal leaflet"), [PAGE179])]
TASK179 = [(("守塔人小屋门牌", "小屋门牌"), ("keepers' cottage door plate", "cottage door plate"), [PLATE179]),
           (("登塔参观门票", "登塔参观门票"), ("tower climb ticket", "tower climb ticket"), [SMALL179]),
           (("讲解员胸牌", "讲解员胸牌"), ("tour guide's enamel badge", "enamel badge"), [SMALL179])]
INVITE179 = [(("海上搜救演练宣传图", "搜救演练"), ("search and rescue exercise graphic", "rescue exercise"), [SCREEN179]),
             (("潮汐时刻卡", "潮汐时刻卡"), ("pocket tide table card", "tide table card"), [SMALL179]),
             (("救援艇入列仪式背景板", "入列仪式"), ("rescue boat dedication backdrop", "dedication backdrop"), [LARGE179])]
FORUM179 = [(("雾笛音乐会海报", "雾笛音乐会"), ("foghorn concert poster", "foghorn concert"), [LARGE179, SCREEN179]),
            (("灯塔明信片组", "灯塔明信片"), ("set of lighthouse postcards", "lighthouse postcards"), [SMALL179]),
            (("守塔人口述史封面", "口述史封面"), ("keepers' oral history cover", "oral history"), [PAGE179])]
MEMO179 = [(("夜间值守排班表", "值守排班表"), ("night watch roster sheet", "watch roster"), [SHEET179]),
           (("海岸巡逻车车贴", "巡逻车车贴"), ("patrol truck bonnet graphics", "bonnet graphics"), [LARGE179]),
           (("泥滩危险警示牌", "泥滩危险警示"), ("mudflat danger sign", "mudflat danger sign"), [LARGE179, PLATE179])]
LOG179 = [(("灯室参观守则", "灯室参观守则"), ("lantern room rules board", "lantern room rules"), [SHEET179, LARGE179]),
          (("救生衣借用登记卡", "救生衣借用"), ("lifejacket loan card", "lifejacket loan"), [SMALL179]),
          (("冷水游泳安全横幅", "冷水游泳"), ("cold water swim safety banner", "cold water swim"), [LARGE179])]
FORM179 = [(("礼品店手提布袋图案", "手提布袋图案"), ("gift shop canvas bag artwork", "canvas bag artwork"), [BAG179]),
           (("灯塔婚礼场地宣传册", "婚礼场地"), ("lighthouse weddings brochure", "weddings brochure"), [PAGE179]),
           (("灯塔星空夜活动网页横幅", "星空夜"), ("dark skies night web banner", "dark skies night"), [SCREEN179])]

SIZE_FORMS179 = ["成品尺寸给{s}", "出图以{s}为准", "规格照{s}"]
EN_SIZE_FORMS179 = ["cutting it at {s}", "printed out to {s}", "blown up to {s}"]
DEADLINES179 = [("灯塔开放日前", "灯塔开放日"), ("6月8日下午四点前", "6月8日下午四点"), ("周六天文大潮前", "周六天文大潮"),
                ("理事会开会前", "理事会开会"), ("暑期游客季开始前", "暑期游客季"), ("下周四海上联合演练前", "下周四海上联合演练")]
EN_DEADLINES179 = [("before the lighthouse open day", "lighthouse open day"), ("by 4pm on the 8th", "4pm on the 8th"),
                   ("ahead of Saturday's big spring tide", "Saturday's big spring tide"), ("before the trustees meet", "trustees meet"),
                   ("by Thursday's exercise", "Thursday's exercise")]
DEADLINE_FORMS179 = ["{t}一定要就位", "{t}最好能拿到", "{t}请发给我"]
EN_DEADLINE_FORMS179 = ["on our desks {t}", "{t} if we possibly can", "sorted and signed off {t}"]
CHATTER179 = ["灯室的透镜今天要擦一遍", "雾笛的压缩机又漏气了", "巡逻车的后胎该换了", "电台周三上午检修", "今晚有大风预警，值班的注意"]
EN_CHATTER179 = ["The lens wants a polish today", "Foghorn compressor is leaking again", "Patrol truck needs new back tyres",
                 "Radio check moved to Wednesday morning", "Gale warning tonight, watch crew take note"]
ACKS179 = ["好，把灯塔的航拍图传我一份", "收到，这两天先出两个方向", "可以，我沿用灯塔的红白配色", "没问题，文字内容谁来最后把关？"]
EN_ACKS179 = ["Sure, send me the drone shot of the tower", "Two directions in a couple of days",
              "Happy to, I'll keep to the red and white", "No problem, who checks the wording last?"]


person179 = novel.person_of(EN_FIRST179, EN_LAST179, PINYIN179, ["Pan", "Tian", "Xiao"], RARE179, COMMON179, GIVEN179,
                            rare_share=0.02)


WORDS179 = dict(person=person179, asks=(ASKS179, EN_ASKS179), deadlines=(DEADLINES179, EN_DEADLINES179),
                size_forms=(SIZE_FORMS179, EN_SIZE_FORMS179), deadline_forms=(DEADLINE_FORMS179, EN_DEADLINE_FORMS179),
                mend=novel.as_written)


content179 = novel.content_of(WORDS179, EN_FIRST179, EN_LAST179)


def when179(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "06:54", "昨天 23:10"], ["just now", "12 min ago", "6:54 AM", "Yesterday 11:10 PM"])


def others179(rng, k, n):
    """n more people of the screen (keepers, crew, visitors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person179)


HAND179 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
TRUST179 = (["鸥角灯塔保护基金会", "石屿灯塔之友会"], ["Skerrow Point Lighthouse Trust", "Friends of Hollin Ness Light"])
TRUST_MAIL179 = {"鸥角灯塔保护基金会": "ouj-dengta.org.cn", "石屿灯塔之友会": "shiyu-light.org.cn",
                 "Skerrow Point Lighthouse Trust": "skerrowlight.org.uk", "Friends of Hollin Ness Light": "hollinnesslight.org.uk"}
STATION179 = (["礁湾海岸救援站", "北岬海岸警戒站"], ["Brackwick Coastguard Rescue Team", "Sallow Head Coastguard Station"])
FUND179 = (["滨海遗产基金", "市文旅局"], ["Coastal Heritage Fund", "district council heritage office"])
FUND_MAIL179 = {"滨海遗产基金": "binhai-heritage.org.cn", "市文旅局": "wlj.gov.cn", "Coastal Heritage Fund": "coastalheritagefund.org.uk",
                "district council heritage office": "council.gov.uk"}
RED, WHITE, IRON = (196, 44, 40), (248, 247, 242), (44, 46, 52)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def tower(c, x, y, w, h, band=RED, paint=WHITE):
    """A lighthouse: the tapering tower in two bands of colour, the iron gallery round the top, the lantern lit, the
    dome; x, w are the tower's foot and y, h the whole height."""
    head = h * 0.3
    tx, tw = x + w * 0.18, w * 0.64
    ty, foot = y + head, y + h

    def edges(t):  # the tower's sides t of the way down
        return tx - (tx - x) * t, tx + tw + (x + w - tx - tw) * t

    poly(c, [(x, foot), (x + w, foot), (tx + tw, ty), (tx, ty)], paint)
    for t0 in (0.0, 0.5):
        (l0, r0), (l1, r1) = edges(t0), edges(t0 + 0.25)
        poly(c, [(l0, ty + t0 * (foot - ty)), (r0, ty + t0 * (foot - ty)), (r1, ty + (t0 + 0.25) * (foot - ty)),
                 (l1, ty + (t0 + 0.25) * (foot - ty))], band)
    c.rect(tx - w * 0.1, ty - h * 0.03, tw + w * 0.2, h * 0.03, IRON)
    lx, lw, lh = tx + tw * 0.14, tw * 0.72, h * 0.15
    c.rect(lx, ty - h * 0.03 - lh, lw, lh, (252, 236, 150))
    for i in range(1, 3):  # the lantern's glazing bars
        c.rect(lx + lw * i / 3, ty - h * 0.03 - lh, 1, lh, IRON)
    top = ty - h * 0.03 - lh
    poly(c, [(lx - 2, top), (lx + lw + 2, top), (lx + lw / 2, top - h * 0.1)], IRON)


def headland(c, x, y, w, h, sky, sea, land):
    """The light on its headland: sky over the sea, the cliff from the right, the tower on it."""
    c.rect(x, y, w, h, sky)
    c.rect(x, y + h * 0.62, w, h * 0.38, sea)
    for i in range(4):  # swell
        c.rect(x + 10 + i * 37 % (w - 40), y + h * (0.7 + i * 0.07), 28, 2, mix(sea, (255, 255, 255), 0.35))
    poly(c, [(x + w * 0.45, y + h), (x + w * 0.52, y + h * 0.58), (x + w, y + h * 0.52), (x + w, y + h)], land)
    tower(c, x + w * 0.7, y + h * 0.14, w * 0.13, h * 0.42)


# ---------------------------------------------------------------- looks

def cx_station_chat(rng, scale, fonts):
    """The coastguard rescue team's group chat on a phone: the station officer @-mentioning a volunteer, a pager
    callout card another shares in with its coordinator, chatter, then the asker (her name over her bubbles), a photo
    of the light on its headland now and then, and the request; a volunteer answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content179(rng, *novel.item(rng, CHAT179))
    _, th = gen.theme(rng)
    if th.get("outline"):  # white bubbles would vanish on the white theme
        th = dict(th, other=(242, 243, 245), own=(220, 236, 255))
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    station = pick(rng, k, *STATION179)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·队员({n})"], ["{s} ({n})"]).format(s=station, n=rng.randrange(12, 34))
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 240), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    page = dict(head=ui(rng, k, ["呼叫 · 海岸警卫"], ["PAGER · Coastguard"]), at=rng.choice(["13:42", "02:17", "17:05"]),
                what=pick(rng, k, ["出动：北侧海滩有人被潮水围困", "出动：礁石区一名钓鱼者落水", "协助救生艇：沙滩上走失一名儿童"],
                          ["Tasked: two people cut off by the tide, north beach", "Tasked: angler in the water off the rocks",
                           "Assist the lifeboat: child missing on the sands"]),
                lead=ui(rng, k, ["协调员：{n}"], ["Coordinator: {n}"]).format(n=d[5]),
                reply=ui(rng, k, ["已响应 {a}/{b}"], ["Responding {a}/{b}"]).format(a=rng.randrange(4, 9), b=rng.randrange(9, 13)))
    items = [("time", ui(rng, k, ["周一 18:20"], ["Mon 6:20 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六那班是你，记得把对讲机充好电", "绳索训练改到周三晚上七点"],
                                            ["you're on Saturday's shift, charge the radio", "rope training is Wednesday at 7 now"])), "meta"),
             (d[4], "callout", "meta"),
             (d[2], pick(rng, k, CHATTER179, EN_CHATTER179), "meta"),
             ("time", when179(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回用的还是手写的纸，游客都看不清", "隔壁站的宣传都做得挺正规了"],
                                   ["Last time it was a handwritten sheet and nobody could read it", "The next station along has proper ones now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS179, EN_ACKS179), "quote"))
    items.append(("me", pick(rng, k, ["我先画个草图，明早发群里", "我接了，周五前出初稿"], ["I'll sketch it tonight and post it in the morning",
                                                                      "I'll pick this up, draft by Friday"]), "meta"))
    dusk = rng.random() < 0.5
    sky, sea = ((250, 196, 140), (60, 90, 130)) if dusk else ((170, 206, 236), (40, 110, 150))

    def photo(c, name, text, role, y):
        headland(c, 56, y, 220, 146, sky, sea, (86, 110, 70))
        return y + 158

    def callout(c, name, text, role, y):
        w = 262
        lines = wrap(c, page["what"], 13, w - 24)[:3]
        h = 98 + 19 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 28, RED, radius=8)
        c.rect(56, y + 18, w, 10, RED)
        c.text(68, y + 6, page["head"], 12, (255, 255, 255), "chrome", bold=True)
        c.text_right(56 + w - 12, y + 7, page["at"], 11, (255, 232, 226), "time")
        for j, ln in enumerate(lines):
            c.text(68, y + 38 + j * 19, ln, 13, fg, "meta")
        c.text(68, y + 44 + 19 * len(lines), fit(c, page["lead"], 12, w - 24), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, page["reply"], 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "callout": callout})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_trust_forward(rng, scale, fonts):
    """The lighthouse trust's mail in a webmail's conversation view: the folders down the left, the asker's message
    open with her name and address at its head, the designer (signed in) and two trustees on cc under it, her note
    with the request and her signature, and the funder's mail forwarded under it with its own From and To lines;
    the day's calendar beside it with each event's organiser."""
    k = content179(rng, *novel.item(rng, MAIL179), no_size=0.1)
    c = Canvas(1280, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (228, 230, 233)
    accent = rng.choice([(11, 87, 208), (0, 120, 110), (160, 50, 40)])
    d = k["decoys"]
    me, funder = d[0], d[3]
    trust = pick(rng, k, *TRUST179)
    fund = pick(rng, k, *FUND179)
    c.rect(0, 0, c.w, 64, (246, 248, 252))
    c.rect(22, 18, 28, 28, accent, radius=6)
    c.text(60, 20, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(240, 12, 620, 40, (233, 238, 246), radius=20)
    c.text(290, 22, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 52, 14, 36, me)
    c.text_right(c.w - 62, 23, me, 13, fg, "meta")
    # the folders
    c.rect(16, 80, 150, 50, mix(accent, (255, 255, 255), 0.82), radius=16)
    c.text(46, 95, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "理事会", "基金申请"]], [["Inbox", "Starred", "Sent", "Drafts", "Trustees", "Grants"]])
    for i, f in enumerate(folders):
        yy = 154 + i * 36
        if i == 0:
            c.rect(0, yy - 8, 216, 34, mix(accent, (255, 255, 255), 0.86), radius=17)
            c.text_right(200, yy, str(rng.randrange(4, 60)), 12, fg, "chrome", bold=True)
        c.text(36, yy, f, 14, fg, "chrome", bold=i == 0)
    # the conversation
    x, w = 240, c.w - 240 - 344
    for i in range(4):  # back, archive, delete, mark
        c.rect(x + 4 + i * 40, 82, 18, 18, None, outline=grey)
    c.text_right(x + w, 82, "%d / %d" % (rng.randrange(1, 9), rng.randrange(40, 300)), 12, grey, "chrome")
    theirs = pick(rng, k, ["拨款确认及使用要求", "关于资助款项的说明"], ["Grant confirmed: conditions", "Your award and what comes next"])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    c.text(x, 116, fit(c, subject, 21, w - 90), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 90) + 12, 120, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 239), "chrome")
    y = 168
    face(c, x, y, 40, k["asker"])
    bx, bw = x + 52, w - 52
    c.text(bx, y, k["asker"], 15, fg, "sender", bold=True)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "volunteers"
    address = "%s@%s" % (local, TRUST_MAIL179[trust])
    c.text(bx + c.width(k["asker"], 15, True) + 8, y + 2, fit(c, "<%s>" % address, 12, 260), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["6月2日 周一 21:06"], ["Mon 2 Jun, 21:06"]), 12, grey, "time")
    cc = ui(rng, k, ["发给 我，抄送 {a}、{b}"], ["to me, cc {a}, {b}"]).format(a=d[1], b=d[2])
    c.text(bx, y + 22, fit(c, cc, 12, bw), 12, grey, "meta")
    y += 64
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{f}的{n}来信了（转在下面），拨款批下来了，但要求我们按时把宣传物料做出来。",
                            "基金那边回信了，见下方转发。钱到了，接下来得把东西做出来给他们看。"],
                   ["{n} at the {f} has written (forwarded below): the grant is through, but they want to see it spent on "
                    "proper materials.", "The funder has replied, see underneath. The money's in, now we have to show them the work."])
    y = lines_at(c, bx, y, context.format(f=fund, n=funder), 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 8
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Thank you kindly,"]), 14, fg, "meta", bw)
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, fit(c, ui(rng, k, ["{t} · 志愿者联络人"], ["Volunteers' organiser · {t}"]).format(t=trust), 12, bw), 12, grey, "meta")
    c.text(bx, y + 40, ui(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{a}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999)),
           12, grey, "meta")
    y += 78
    bottom = c.h - 76
    c.text(bx, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 22
    flocal = "".join(ch for ch in funder.lower() if ch.isascii() and ch.isalpha()) or "grants"
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年5月30日 周五 16:42", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Fri, 30 May 2025 at 16:42", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        h = h.format(b=funder, m="%s@%s" % (flocal, FUND_MAIL179[fund]), s=theirs, n=k["asker"], a=address)
        c.text(bx, y, fit(c, h, 12, bw), 12, grey, "quote")
        y += 19
    y += 8
    quoted = pick(rng, k, ["您好，贵会申请的灯塔修缮与展示项目已获资助，款项将在十个工作日内到账。请在项目期间于现场和线上注明本基金的支持，"
                           "并在结项时提交宣传物料的照片。"],
                  ["Dear trustees, I'm pleased to confirm your award for the lighthouse restoration and display project; the "
                   "first payment reaches you within ten working days. Please credit the fund on site and online, and send us "
                   "photographs of the finished materials at the end of the project."])
    top = y
    for ln in wrap(c, quoted, 13, bw - 40):
        if y + 20 > bottom:
            break
        c.text(bx + 14, y, ln, 13, grey, "quote")
        y += 21
    if y + 22 < bottom:
        c.text(bx + 14, y + 2, fit(c, "%s · %s" % (funder, fund), 13, bw - 16), 13, grey, "quote")
        y += 24
    c.rect(bx, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 40 < bottom:
        c.rect(bx, y + 12, 250, 44, (248, 249, 250), radius=6, outline=rule)
        c.rect(bx + 12, y + 22, 18, 24, (219, 68, 55), radius=3)
        c.text(bx + 40, y + 16, ui(rng, k, ["资助协议.pdf"], ["grant-agreement.pdf"]), 12, fg, "meta")
        c.text(bx + 40, y + 34, "%.1f MB" % rng.uniform(0.3, 2.8), 11, grey, "meta")
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        bwid = c.width(b, 13) + 44
        c.rect(bx + i * 130, c.h - 56, bwid, 36, (255, 255, 255), radius=18, outline=(200, 204, 208))
        c.text(bx + i * 130 + 22, c.h - 47, b, 13, fg, "chrome")
    # the day's calendar
    rx, rw = c.w - 300, 280
    c.rect(rx - 20, 64, 1, c.h - 64, rule)
    c.text(rx, 82, ui(rng, k, ["日历"], ["Calendar"]), 15, fg, "chrome", bold=True)
    c.text(rx, 110, ui(rng, k, ["6月3日 周二"], ["Tue 3 June"]), 13, grey, "time")
    events = [("09:30", pick(rng, k, ["灯塔值守交接"], ["Keepers' handover at the light"]), d[4]),
              ("14:00", pick(rng, k, ["理事会季度会议"], ["Trustees' quarterly meeting"]), d[5]),
              ("18:30", pick(rng, k, ["导览志愿者培训"], ["Tour guide training"]), others179(rng, k, 1)[0])]
    y = 140
    for at, what, who in events:
        c.rect(rx, y, rw, 70, mix((255, 255, 255), accent, 0.1), radius=6)
        c.rect(rx, y, 4, 70, accent)
        c.text(rx + 14, y + 8, at, 12, grey, "time")
        c.text(rx + 14, y + 26, fit(c, what, 13, rw - 24), 13, fg, "meta", bold=True)
        c.text(rx + 14, y + 46, fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=who), 12, rw - 24), 12, grey, "meta")
        y += 82
    return c, k["truth"]


def cx_task_board(rng, scale, fonts):
    """The trust's volunteer task board: columns of job cards with their assignees' faces and dates, the request's card
    picked out and its drawer open over the right of the board: label and value rows (requested by the asker, the
    assignee, a watcher, the size and the date due), the description with the request, and the card's activity by
    others; the board's members and the signed-in volunteer at the top."""
    k = content179(rng, *novel.item(rng, TASK179), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    accent = rng.choice([(0, 82, 204), (0, 121, 107), (137, 60, 160)])
    white = (255, 255, 255)
    d = k["decoys"]
    trust = pick(rng, k, *TRUST179)
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 13, ui(rng, k, ["{t} · 志愿者任务"], ["{t} · volunteer jobs"]).format(t=trust), 16, white, "chrome", bold=True)
    face(c, c.w - 44, 8, 32, d[0])
    c.text_right(c.w - 54, 15, d[0], 13, white, "meta")
    c.rect(0, 48, c.w, c.h - 48, mix(accent, white, 0.78))
    for i, who in enumerate([d[1], d[4], d[5]]):  # the board's members
        face(c, 640 + i * 26, 56, 28, who)
    c.text(730, 61, "+%d" % rng.randrange(3, 9), 12, fg, "chrome")
    for i, tab in enumerate(ui(rng, k, [["看板", "列表", "日历"]], [["Board", "List", "Calendar"]])):
        c.text(20 + i * 86, 60, tab, 13, fg, "chrome", bold=i == 0)
    cols = ui(rng, k, [["待办", "进行中", "待审核", "已完成"]], [["To do", "Doing", "For review", "Done"]])
    jobs = pick(rng, k, [["给灯塔栏杆刷防锈漆", "补印参观指南", "检查灭火器有效期", "修游客中心的门锁", "整理守塔人老照片", "清理步道上的落石",
                          "换雾笛房的灯泡", "排暑期导览志愿者", "给售票亭换新锁", "登记本月捐款", "修补展厅的窗帘", "给雾笛房的门除锈",
                          "联系学校参观团", "盘点礼品店库存"]],
                [["Repaint the gallery railings", "Reprint the visitor guide", "Check the extinguisher dates", "Fix the visitor centre lock",
                  "Sort the keepers' old photographs", "Clear the fallen stones off the path", "New bulbs in the foghorn house",
                  "Summer tour guide rota", "New padlock for the ticket hut", "Log this month's donations", "Mend the exhibition room blinds",
                  "Derust the foghorn house door", "Book in the school visit", "Stocktake in the gift shop"]])
    rng.shuffle(jobs)
    days = ui(rng, k, [["6月4日", "6月6日", "6月9日", "6月12日", "5月30日"]], [["4 Jun", "6 Jun", "9 Jun", "12 Jun", "30 May"]])
    people = [d[1], d[2], d[4], d[5]] + others179(rng, k, 2)
    target = rng.randrange(2)
    slot = rng.randrange(2)
    cw = 272
    picked, n = None, 0
    for i, col in enumerate(cols):
        x = 16 + i * (cw + 12)
        c.rect(x, 92, cw, c.h - 108, (241, 242, 244), radius=10)
        c.text(x + 14, 104, "%s  %d" % (col, rng.randrange(2, 9)), 13, fg, "chrome", bold=True)
        y = 132
        for j in range(3 + (i < 2)):
            mine = i == target and j == slot
            if not mine:
                n += 1
            title = capital(k["deliverable"]) if mine else jobs[n % len(jobs)]
            lines = wrap(c, title, 13, cw - 40)[:3]
            h = 66 + 19 * len(lines)
            if y + h > c.h - 28:
                break
            c.rect(x + 8, y, cw - 16, h, white, radius=8, outline=accent if mine else (220, 222, 226))
            c.rect(x + 20, y + 10, 40, 6, accent if mine else rng.choice(gen.AVATARS), radius=3)
            for m, ln in enumerate(lines):
                c.text(x + 20, y + 24 + m * 19, ln, 13, fg, "meta")
            who = d[0] if mine else rng.choice(people)
            face(c, x + cw - 48, y + h - 34, 24, who)
            if not mine:
                chip(c, x + 20, y + h - 32, rng.choice(days), 11, grey, (235, 236, 240), "time")
            else:
                picked = ui(rng, k, ["在「{c}」列表中"], ["in list {c}"]).format(c=col)
            y += h + 10
    # the card's drawer
    dx, dw = c.w - 540, 540
    hide_under(c, dx - 8, 48, dw + 8, c.h - 48)
    c.rect(dx - 8, 48, 8, c.h - 48, mix(accent, (0, 0, 0), 0.15))
    c.rect(dx, 48, dw, c.h - 48, white)
    x, w = dx + 28, dw - 56
    c.text(x, 66, picked, 12, grey, "chrome")
    c.text_right(dx + dw - 24, 62, "×", 20, grey, "chrome")
    y = lines_at(c, x, 90, capital(k["deliverable"]), 20, fg, "meta", w, 1.4, bold=True) + 6
    xx = chip(c, x, y, ui(rng, k, ["设计"], ["Design"]), 11, white, accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["灯塔"], ["Lighthouse"]), 11, fg, (235, 236, 240), "chrome")
    y += 40
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[2], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[2]), 120, w - 130, fg, grey, step=36)
    y += 8
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    context = pick(rng, k, ["去年用的还是打印纸，风一吹就卷边了。", "来参观的人越来越多，现在这个太寒酸了。"],
                   ["Last year's was a sheet from the printer and the wind curled it up.",
                    "More and more people come round, and what we have looks shabby."])
    tl = wrap(c, context, 14, w - 28) + wrap(c, text, 14, w - 28)
    c.rect(x, y + 28, w, 24 + 22 * len(tl), (247, 248, 249), radius=6, outline=rule)
    yy = lines_at(c, x + 14, y + 40, context, 14, fg, "meta", w - 28, 1.57)
    lines_at(c, x + 14, yy, text, 14, fg, "body", w - 28, 1.57)
    y += 28 + 24 + 22 * len(tl) + 22
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 14, fg, "chrome", bold=True)
    c.rect(x, y + 28, 96, 64, (232, 236, 240), radius=6)
    tower(c, x + 38, y + 34, 20, 52)
    c.text(x + 110, y + 36, ui(rng, k, ["灯塔外景.jpg"], ["tower-from-the-path.jpg"]), 13, fg, "meta")
    c.text(x + 110, y + 58, ui(rng, k, ["昨天 19:58 添加"], ["Added yesterday 19:58"]), 11, grey, "time")
    y += 112
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[4], "@%s %s" % (d[5], pick(rng, k, CHATTER179, EN_CHATTER179)), ui(rng, k, ["1小时前"], ["1 hour ago"])),
           (d[1], ui(rng, k, ["把此卡片从「{a}」移到了「{b}」"], ["moved this card from {a} to {b}"]).format(a=cols[0], b=cols[1]) if target
            else ui(rng, k, ["添加了标签「设计」"], ["added the label Design"]), ui(rng, k, ["昨天 20:12"], ["Yesterday 20:12"])),
           (k["asker"], ui(rng, k, ["创建了此卡片"], ["added this card"]), ui(rng, k, ["昨天 19:58"], ["Yesterday 19:58"]))]
    for who, what, when in log:
        if y + 44 > c.h - 10:
            break
        face(c, x, y, 26, who)
        c.text(x + 36, y + 2, fit(c, "%s %s" % (who, what), 13, w - 40), 13, fg, "meta")
        c.text(x + 36, y + 22, when, 11, grey, "time")
        y += 46
    return c, k["truth"]


def cx_briefing_invite(rng, scale, fonts):
    """An invitation open in a phone's calendar: the briefing's title, its own time and place, "invited you" by the
    asker who organises it, the guests with their answers, and her notes with the request; the reply buttons at the
    foot. The briefing's time is not the deadline."""
    k = content179(rng, *novel.item(rng, INVITE179), no_size=0.1)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(230, 80, 60), (40, 120, 220), (30, 150, 110)])
    d = k["decoys"]
    station = pick(rng, k, *STATION179)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 日历"], ["< Calendar"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 38, "···", 17, fg, "chrome")
    x, w = 20, c.w - 40
    title = pick(rng, k, ["{d}碰头会", "演练前简报：{d}"], ["{D}: catch-up", "Briefing on the {d}"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    c.rect(x, 84, 14, 14, accent, radius=3)
    y = lines_at(c, x + 24, 76, title, 20, fg, "meta", w - 24, 1.35, bold=True) + 6
    c.text(x + 24, y, ui(rng, k, ["6月5日 周四 19:00 – 20:00"], ["Thu 5 Jun · 7:00 – 8:00 PM"]), 14, fg, "time")
    c.text(x + 24, y + 22, ui(rng, k, ["不重复 · 提前30分钟提醒"], ["Does not repeat · alert 30 min before"]), 12, grey, "chrome")
    place = pick(rng, k, ["{s} 二楼值班室", "{s} 装备库"], ["Crew room upstairs, {s}", "Kit store, {s}"]).format(s=station)
    c.text(x + 24, y + 44, fit(c, place, 13, w - 24), 13, grey, "meta")
    y += 78
    c.rect(x, y, w, 1, rule)
    y += 16
    face(c, x, y, 40, k["asker"])
    named(c, x + 52, y + 1, fit(c, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), 15, w - 52), k["asker"], 15, fg,
          "meta", bold=True)
    c.text(x + 52, y + 23, fit(c, ui(rng, k, ["组织者 · {s}"], ["Organiser · {s}"]).format(s=station), 12, w - 52), 12, grey, "meta")
    y += 58
    c.rect(x, y, w, 1, rule)
    y += 14
    notes_head = ui(rng, k, ["备注"], ["Notes"])
    context = pick(rng, k, ["会上顺便把这件事定下来。", "简报前先说一下，大家心里有数。"],
                   ["Let's settle this while we're all together.", "Flagging it before the briefing so nobody's surprised."])
    text = asked(rng, k, joined=rng.random() < 0.6)
    guests = [(d[1], 0), (d[2], 1), (d[4], 2), (d[0], 0)]
    answers = ui(rng, k, [["已接受", "待定", "未回复"]], [["Going", "Maybe", "No reply"]])
    need = 40 + 22 * len(wrap(c, context + "\n" + text, 14, w)) + 40
    while len(guests) > 2 and y + 34 + 36 * len(guests) + need > c.h - 96:
        guests.pop()
    if y + 34 + 36 * len(guests) + need > c.h - 96:
        context = ""
    c.text(x, y, ui(rng, k, ["参加者（{n}）"], ["Guests ({n})"]).format(n=len(guests) + 1), 13, grey, "chrome")
    y += 28
    for who, a in guests:
        face(c, x, y, 28, who)
        c.text(x + 38, y + 5, fit(c, who, 14, w - 140), 14, fg, "meta")
        c.text_right(x + w, y + 6, answers[a], 12, grey, "meta")
        y += 36
    y += 4
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, notes_head, 13, grey, "chrome")
    y += 26
    if context:
        y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.57)
    y = lines_at(c, x, y, text, 14, fg, "body", w, 1.57) + 10
    if y + 40 < c.h - 96:
        c.rect(x, y, 200, 36, mix(th["bg"], fg, 0.05), radius=6)
        c.text(x + 12, y + 9, ui(rng, k, ["附件：站徽.ai"], ["Attached: crest.ai"]), 12, fg, "meta")
    c.rect(0, c.h - 86, c.w, 86, th["bar"])
    c.rect(0, c.h - 86, c.w, 1, rule)
    c.text(x, c.h - 76, ui(rng, k, ["参加吗？"], ["Going?"]), 12, grey, "chrome")
    for i, b in enumerate(ui(rng, k, [["接受", "待定", "拒绝"]], [["Yes", "Maybe", "No"]])):
        bw = (w - 20) / 3
        c.rect(x + i * (bw + 10), c.h - 54, bw, 34, mix(th["bar"], fg, 0.07), radius=17)
        c.text(x + i * (bw + 10) + (bw - c.width(b, 13)) / 2, c.h - 46, b, 13, accent if i == 0 else fg, "chrome")
    return c, k["truth"]


def cx_friends_forum(rng, scale, fonts):
    """The friends of the light's forum on a topic page: the categories down the left, the topic's first post under
    its byline "Posted by" the asker with the request and a photo of the light, the designer's reply quoting her, a
    third post's chatter @-mentioning another member; the topic's facts, its participants and the coming events with
    their organisers on the right; the signed-in member at the top."""
    k = content179(rng, *novel.item(rng, FORUM179))
    c = Canvas(1240, 900, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 34, 34), (115, 115, 115), (232, 232, 232)
    accent = rng.choice([(200, 60, 50), (30, 90, 160), (20, 120, 110)])
    d = k["decoys"]
    trust = pick(rng, k, *TRUST179)
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(0, 64, c.w, 1, rule)
    tower(c, 26, 10, 20, 46)
    c.text(60, 20, fit(c, ui(rng, k, ["{t} · 论坛"], ["{t} · Forum"]).format(t=trust), 19, 520), 19, fg, "chrome", bold=True)
    face(c, c.w - 52, 14, 36, d[5])
    c.text_right(c.w - 62, 23, d[5], 13, fg, "meta")
    c.text_right(c.w - 70 - c.width(d[5], 13), 23, ui(rng, k, ["搜索   "], ["Search   "]), 13, grey, "chrome")
    cats = ui(rng, k, [["最新", "公告", "活动", "守塔人往事", "志愿者", "海报与传单", "海鸟观察"]],
              [["Latest", "Announcements", "Events", "Keepers' stories", "Volunteers", "Posters & leaflets", "Seabird sightings"]])
    for i, cat in enumerate(cats):
        yy = 92 + i * 36
        if i == 5:
            c.rect(12, yy - 7, 196, 32, mix((255, 255, 255), accent, 0.12), radius=6)
        c.rect(24, yy + 4, 10, 10, rng.choice(gen.AVATARS) if i != 5 else accent, radius=2)
        c.text(44, yy, cat, 13, fg, "chrome", bold=i == 5)
    mx, mw = 250, 700
    title = pick(rng, k, ["求助：{d}", "关于{d}，盼设计援手"], ["Design help, please: {D}", "Can design help with our {d}?"]) \
        .format(d=k["deliverable"], D=capital(k["deliverable"]))
    y = lines_at(c, mx, 86, title, 23, fg, "meta", mw, 1.35, bold=True) + 10
    xx = chip(c, mx, y, cats[5], 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["求助"], ["help"]), 11, grey, (238, 238, 238), "chrome")
    y += 40
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位好，夏天来参观的人多，理事会想把宣传的东西做得像样一点。", "上次开放日有人问我们有没有正式的宣传品，这回想好好弄一下。"],
                   ["Hello all, with the summer visitors coming the trustees want our things to look the part.",
                    "At the last open day people asked whether we had anything proper to take away, so let's do it right this time."])
    when = ui(rng, k, ["5小时前"], ["5 hours ago"])
    posts = [(k["asker"], context, pieces, None, ui(rng, k, ["由 {n} 发布 · 3天前"], ["Posted by {n} · 3 days ago"])),
             (d[0], "", pick(rng, k, ACKS179, EN_ACKS179), k["asker"], ui(rng, k, ["{n} 回复于 2天前"], ["{n} replied 2 days ago"])),
             (d[1], "", "@%s %s" % (d[2], pick(rng, k, CHATTER179, EN_CHATTER179)), None, ui(rng, k, ["{n} 回复于 5小时前"], ["{n} replied 5 hours ago"]))]
    first_line = pieces.split("\n")[0]
    tx, tw = mx + 60, mw - 60
    for n, (who, before, text, quote, byline) in enumerate(posts):
        qlines = wrap(c, first_line, 13, tw - 30)[:2] if quote else []
        h = 40 + 23 * len(wrap(c, before, 14, tw)) + 23 * len(wrap(c, text, 14, tw)) + (len(qlines) * 20 + 48 if quote else 0) \
            + (176 if n == 0 else 0) + 44
        if y + h > c.h - 16:
            break
        face(c, mx, y, 44, who)
        line_ = byline.format(n=who)
        if n == 0:
            named(c, tx, y + 2, line_, who, 13, grey, "meta", bold=False)
        else:
            c.text(tx, y + 2, line_, 13, grey, "meta")
        c.text_right(mx + mw, y + 2, "#%d" % (n + 1), 12, grey, "chrome")
        yy = y + 30
        if quote:
            c.rect(tx, yy, tw, len(qlines) * 20 + 36, (247, 247, 247))
            c.rect(tx, yy, 3, len(qlines) * 20 + 36, accent)
            c.text(tx + 14, yy + 8, ui(rng, k, ["{n}："], ["{n}:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(tx + 14, yy + 28 + j * 20, ln, 13, grey, "quote")
            yy += len(qlines) * 20 + 48
        if before:
            yy = lines_at(c, tx, yy, before, 14, fg, "meta", tw, 1.65)
        yy = lines_at(c, tx, yy, text, 14, fg, "body" if n == 0 else "meta", tw, 1.65)
        if n == 0:
            headland(c, tx, yy + 8, 280, 160, (176, 200, 226), (50, 96, 136), (96, 118, 80))
            yy += 176
        c.text(tx, yy + 8, ui(rng, k, ["赞 {a}   回复   分享"], ["Like {a}   Reply   Share"]).format(a=rng.randrange(0, 30)), 12, grey, "chrome")
        y = yy + 40
        c.rect(mx, y - 8, mw, 1, rule)
        y += 12
    # the side column
    sx, sw = 990, c.w - 990 - 24
    c.text(sx, 92, ui(rng, k, ["话题"], ["Topic"]), 14, fg, "chrome", bold=True)
    facts = ui(rng, k, [["创建于 6月1日", "最后回复 {w}", "浏览 {v}"]], [["Created 1 Jun", "Last reply {w}", "{v} views"]])
    for i, f in enumerate(facts):
        c.text(sx, 122 + i * 24, f.format(w=when, v=rng.randrange(80, 900)), 12, grey, "meta")
    c.text(sx, 206, ui(rng, k, ["参与者"], ["Participants"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate([k["asker"], d[0], d[1], d[2]]):
        face(c, sx + i * 40, 236, 32, who)
    c.rect(sx, 290, sw, 1, rule)
    c.text(sx, 306, ui(rng, k, ["即将举行"], ["Coming up"]), 14, fg, "chrome", bold=True)
    events = [(ui(rng, k, ["6月14日 登塔夜游"], ["14 Jun · Night climb"]), d[3]),
              (ui(rng, k, ["6月21日 守塔人后代聚会"], ["21 Jun · Keepers' families day"]), d[4])]
    y = 336
    for what, who in events:
        c.text(sx, y, fit(c, what, 13, sw), 13, fg, "meta")
        c.text(sx, y + 20, fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=who), 12, sw), 12, grey, "meta")
        y += 54
    return c, k["truth"]


def cx_meeting_memo(rng, scale, fonts):
    """A station meeting's voice recording on a phone, its transcript open under the recording's waveform: who
    recorded it, each turn as "Name: what was said" with its time on the right; the station officer opens, the crew
    talk about the week, the asker (by her name before her words) explains and then asks for the design work, and
    the designer answers; the turn being played is lit, the player at the foot. The earliest turns scroll away when
    the request would not fit."""
    k = content179(rng, *novel.item(rng, MEMO179))
    th = gen.THEMES[rng.choice(["white", "dark", "beige"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(230, 80, 60), (40, 130, 220), (20, 150, 120)])
    d = k["decoys"]
    station = pick(rng, k, *STATION179)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    title = pick(rng, k, ["{s} 周会", "{s} 值班交接会"], ["{s} weekly", "{s} watch change meeting"]).format(s=station)
    c.text(16, 70, fit(c, title, 20, c.w - 32), 20, fg, "meta", bold=True)
    c.text(16, 100, ui(rng, k, ["6月2日 19:05 · 31:48"], ["2 Jun 19:05 · 31:48"]), 12, grey, "time")
    c.text_right(c.w - 16, 100, fit(c, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, 200), 12, grey, "meta")
    wave(c, rng, 16, 124, c.w - 32, 40, mix(th["bg"], fg, 0.3))
    c.rect(16 + (c.w - 32) * 0.38, 120, 2, 48, accent)
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["我说个事，夏天游客一多，现在用的那个太旧了，好些人看不明白。", "补充一件，上周巡逻的时候有游客问起这个。"],
                   ["One thing from me. Summer's coming and what we've got is tired; people can't make it out.",
                    "Quick one. A visitor asked about this on last week's patrol."])
    turns = [(d[1], "00:03", pick(rng, k, ["好，人齐了，先过一下本周的出动。", "开始吧，先说上周两次出动。"],
                                  ["Right, we're all here, callouts first.", "Let's start with last week's two callouts."]), "meta"),
             (d[2], "02:46", pick(rng, k, CHATTER179, EN_CHATTER179), "meta"),
             (d[4], "06:10", pick(rng, k, ["周六的夜班我和{n}一起，绳索包我来检查。", "{n}的急救证下个月到期，得去复训。"],
                                  ["{n} and I have Saturday night; I'll check the rope bags.", "{n}'s first aid ticket runs out next month."])
              .format(n=d[3]), "meta"),
             (k["asker"], "11:52", context, "meta"),
             (d[1], "12:04", pick(rng, k, ["说吧，我听着。", "好，什么事？"], ["Let's hear it.", "Go ahead, what is it?"]), "meta"),
             (k["asker"], "12:10", asked(rng, k, joined=True), "body"),
             (d[0], "12:48", pick(rng, k, ACKS179, EN_ACKS179), "meta"),
             (d[1], "13:05", pick(rng, k, ["好，就这么定。下一项，新队员的体能测试。", "行，下一项是巡逻车保养。"],
                                  ["Good, settled. Next, the new recruits' fitness test.", "Right. Next, servicing the truck."]), "meta"),
             (others179(rng, k, 1)[0], "13:30", pick(rng, k, ["测试我可以带，周日上午。", "车行说周四能排上。"],
                                                     ["I can run the test, Sunday morning.", "The garage can fit it in Thursday."]), "meta")]
    lit = mix(th["bg"], accent, 0.14)

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                bottom = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 16, y, head, text, 15, fg, "sender", role, c.w - 76)
                c.rect(8, y - 8, c.w - 16, bottom - y + 6, lit, radius=8)
            c.text_right(c.w - 14, y + 2, at, 11, grey, "time")
            y = spoken(c, 16, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 76) + 14
        return y

    bottom = c.h - 120
    top = 190
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, top) > bottom and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, top)
    # the player
    c.rect(0, c.h - 108, c.w, 108, th["bar"])
    c.rect(0, c.h - 108, c.w, 1, th["rule"])
    c.rect(20, c.h - 92, c.w - 40, 4, mix(th["bar"], fg, 0.2), radius=2)
    c.rect(20, c.h - 92, (c.w - 40) * 0.38, 4, accent, radius=2)
    c.text(20, c.h - 82, "12:10", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 82, "31:48", 11, grey, "time")
    c.text(40, c.h - 50, "1.0×", 14, fg, "chrome")
    c.circle(c.w / 2 - 24, c.h - 64, 48, accent)
    c.rect(c.w / 2 - 7, c.h - 51, 5, 22, (255, 255, 255))
    c.rect(c.w / 2 + 3, c.h - 51, 5, 22, (255, 255, 255))
    c.text_right(c.w - 40, c.h - 50, "+15", 14, fg, "chrome")
    return c, k["truth"]


def cx_log_book(rng, scale, fonts):
    """The light's log book photographed open on the watch room desk: the printed columns of the left-hand page filled
    in by the keepers on watch (time, weather, what was done, who), and on the right-hand page a note handwritten to
    the designer with the request, signed under it by the asker; a pen and a mug beside the book."""
    k = content179(rng, *novel.item(rng, LOG179), no_size=0.15)
    desk = rng.choice([(92, 70, 52), (64, 74, 70), (120, 96, 70)])
    c = Canvas(1120, 800, scale, desk, fonts)
    d = k["decoys"]
    paper, ink, printed = (246, 242, 228), rng.choice([(30, 44, 120), (36, 36, 40)]), (90, 100, 120)
    bx, by, bw, bh = 60, 50, 1000, 690
    c.rect(bx - 10, by - 8, bw + 20, bh + 18, (40, 50, 70), radius=6)  # the cover
    c.rect(bx, by, bw, bh, paper)
    c.rect(bx + bw / 2 - 10, by, 20, bh, mix(paper, (0, 0, 0), 0.12))  # the spine's shadow
    # the left-hand page: the log
    lx, lw = bx + 30, bw / 2 - 60
    c.text(lx, by + 22, ui(rng, k, ["灯塔值守日志"], ["LIGHT KEEPING LOG"]), 16, printed, "chrome", bold=True)
    c.text_right(lx + lw, by + 24, ui(rng, k, ["第 {n} 页"], ["Page {n}"]).format(n=rng.randrange(40, 190)), 12, printed, "chrome")
    heads = ui(rng, k, [["时间", "天气/能见度", "记录", "值守人"]], [["Time", "Weather / vis.", "Remarks", "Keeper"]])
    xs = [lx, lx + 58, lx + 152, lx + 300]
    top = by + 60
    for xx, hd in zip(xs, heads):
        c.text(xx + 4, top, hd, 11, printed, "chrome", bold=True)
    keepers = [d[1], d[1], d[2], d[3], d[3], d[2], d[4], d[4]]
    entries = pick(rng, k, [[("6月1日", "", ""), ("14:30", "晴 好", "游客登塔 42人"), ("20:58", "西风3级 好", "点灯"),
                             ("23:30", "西南5级 中", "透镜检查正常"), ("02:10", "有雾 差", "开雾笛"), ("05:40", "雾散 好", "停雾笛"),
                             ("05:52", "东南3级 好", "熄灯"), ("6月2日", "", ""), ("08:00", "东南2级 好", "交班"),
                             ("13:15", "多云 好", "电台例行通话")]],
                   [[("1 June", "", ""), ("14:30", "Fair, good", "42 visitors up the tower"), ("20:58", "W 3, good", "Light exhibited"),
                     ("23:30", "SW 5, mod.", "Lens checked, fine"), ("02:10", "Fog, poor", "Fog signal on"),
                     ("05:40", "Fog lifting", "Fog signal off"), ("05:52", "SE 3, good", "Extinguished"), ("2 June", "", ""),
                     ("08:00", "SE 2, good", "Watch handed over"), ("13:15", "Cloudy, good", "Routine radio check")]])
    row = 44
    ends = xs[1:] + [lx + lw]
    who = iter(keepers)
    for j in range(13):
        yy = top + 24 + j * row
        c.rect(lx, yy, lw, 1, mix(paper, printed, 0.45))
        if j >= len(entries):
            continue
        cells = entries[j]
        if not cells[1]:  # a new day's date across the row
            pen_text(c, HAND179, xs[0] + 4, yy + 12, cells[0], 15, ink, "time")
            continue
        for xx, end, cell in zip(xs, ends, cells + (next(who),)):
            size = 15
            while size > 10 and in_pen(c, HAND179, lambda c: c.width(cell, size)) > end - xx - 8:  # squeezed into the column
                size -= 1
            pen_text(c, HAND179, xx + 4, yy + 12 + (15 - size) / 2, cell, size, ink, "time" if xx == xs[0] else "meta")
    for xx in xs[1:]:
        c.rect(xx, top - 4, 1, 24 + 13 * row, mix(paper, printed, 0.45))
    # the right-hand page: the note, on the notes page's rules
    rx, rw = bx + bw / 2 + 40, bw / 2 - 80
    c.text(rx, by + 22, ui(rng, k, ["备忘"], ["NOTES"]), 16, printed, "chrome", bold=True)
    for j in range(14):
        c.rect(rx, by + 104 + j * 40, rw, 1, mix(paper, printed, 0.3))
    to = pick(rng, k, ["致 {n}（设计）：", "{n}：设计的事拜托了"], ["To {n} (design):", "{n} — design favour:"]).format(n=d[0])
    text = asked(rng, k, joined=True)
    thanks = pick(rng, k, ["多谢！"], ["Many thanks!"])
    sign = "—— " + k["asker"] if not k["english"] else "— " + k["asker"]
    stamp = pick(rng, k, ["6月2日 夜班"], ["2 June, night watch"])
    pen = marker(to, text, thanks, sign, stamp)
    size = 20
    pen_text(c, pen, rx + rw - in_pen(c, pen, lambda c: c.width(stamp, 16)), by + 20, stamp, 16, ink, "time")
    y = by + 114
    pen_text(c, pen, rx, y - 40, to, size, ink, "meta")
    for ln in in_pen(c, pen, wrap, text, size, rw):
        pen_text(c, pen, rx, y, ln, size, ink, "body")
        y += 40
    pen_text(c, pen, rx, y, thanks, size, ink, "meta")
    pen_text(c, pen, rx + rw - in_pen(c, pen, lambda c: c.width(sign, size)), y + 40, sign, size, ink, "sender")
    # the pen and the mug
    line(c, [(bx + bw - 300, by + bh + 30), (bx + bw - 80, by + bh - 10)], (20, 20, 24), 9)
    c.circle(bx + bw - 40, by + bh - 140, 130, (230, 230, 226))
    c.circle(bx + bw - 26, by + bh - 126, 102, (110, 70, 40))
    photographed(c, rng)
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """An online form's responses for the trust's design requests: the list of respondents down the left (each with
    what they asked and when), one response open on the right with its answers, the respondent's name the first of
    them (the asker), then her address, her team, what she needs, its size, when by, and who signs it off; the
    form's owner signed in at the top and a colleague's star on the response."""
    k = content179(rng, *novel.item(rng, FORM179), no_size=0.12, no_deadline=0.1)
    c = Canvas(1280, 900, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (200, 80, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    trust = pick(rng, k, *TRUST179)
    c.rect(0, 0, c.w, 60, white)
    c.rect(20, 14, 24, 32, accent, radius=3)
    c.text(58, 18, fit(c, ui(rng, k, ["{t} · 设计需求申请表"], ["{t} · design request form"]).format(t=trust), 17, 600), 17, fg, "chrome")
    face(c, c.w - 50, 12, 36, d[0])
    c.text_right(c.w - 60, 21, d[0], 13, fg, "meta")
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    total = rng.randrange(14, 40)
    tx = c.w / 2 - 160
    for i, t in enumerate(tabs):
        label = t + (" %d" % total if i == 1 else "")
        c.text(tx + i * 120, 70, label, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx + i * 120, 94, c.width(label, 14, True), 3, accent)
    c.rect(0, 97, c.w, 1, rule)
    # the respondents
    lx, lw = 40, 330
    c.rect(lx, 120, lw, c.h - 140, white, radius=8, outline=rule)
    c.text(lx + 18, 136, ui(rng, k, ["全部回复"], ["All responses"]), 14, fg, "chrome", bold=True)
    asks = pick(rng, k, [["崖顶步行路线图", "志愿者帽子刺绣", "募捐罐标签", "灯塔讲座预告", "会员年刊封面"]],
                [["coast path walk map", "volunteer cap embroidery", "collection tin wrap", "lighthouse talk notice", "yearly newsletter cover"]])
    people = [d[1], d[2], k["asker"], d[4], d[5]] + others179(rng, k, 2)
    pos = 2
    stamps = ui(rng, k, [["6月3日 08:12", "6月2日 22:40", "6月2日 21:14", "6月1日 17:03", "5月31日 10:26", "5月30日 19:55", "5月29日 09:41"]],
                [["3 Jun 08:12", "2 Jun 22:40", "2 Jun 21:14", "1 Jun 17:03", "31 May 10:26", "30 May 19:55", "29 May 09:41"]])
    y = 170
    for i, who in enumerate(people):
        if y + 60 > c.h - 24:
            break
        mine = who == k["asker"]
        if mine:
            c.rect(lx + 1, y - 8, lw - 2, 62, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 62, accent)
        c.text(lx + 18, y, fit(c, who, 14, lw - 130), 14, fg, "meta", bold=mine)
        c.text_right(lx + lw - 16, y + 2, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, k["deliverable"] if mine else asks[i % len(asks)], 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 53, lw - 2, 1, rule)
        y += 62
    # the open response
    px, pw = lx + lw + 30, c.w - lx - lw - 70
    c.rect(px, 120, pw, 64, white, radius=8, outline=rule)
    c.text(px + 24, 140, ui(rng, k, ["第 {i} 条，共 {n} 条"], ["Response {i} of {n}"]).format(i=pos + 1, n=total), 14, fg, "chrome")
    c.text_right(px + pw - 24, 140, "<   >", 16, grey, "chrome")
    y = 200
    c.rect(px, y, pw, c.h - y - 20, white, radius=8, outline=rule)
    c.rect(px, y, pw, 8, accent, radius=4)
    c.text(px + 24, y + 24, ui(rng, k, ["提交时间：{s}"], ["Submitted {s}"]).format(s=stamps[pos]), 12, grey, "time")
    c.text_right(px + pw - 24, y + 24, ui(rng, k, ["★ {n} 已标星"], ["★ starred by {n}"]).format(n=d[4]), 12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "helper%d" % rng.randrange(10, 99)
    mail = "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "btinternet.com"]))
    team = pick(rng, k, ["礼品部", "讲解员组", "筹款小组"], ["Shop volunteers", "Tour guides", "Appeal committee"])
    no = ui(rng, k, ["（未填写）"], ["(no answer)"])
    qa = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
          (ui(rng, k, ["邮箱"], ["Email"]), mail, "meta"),
          (ui(rng, k, ["所在小组"], ["Your team"]), team, "meta"),
          (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
          (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
          (ui(rng, k, ["什么时候要？"], ["When do you need it by?"]), due(k), "body"),
          (ui(rng, k, ["谁来审批？"], ["Who signs it off?"]), d[3], "meta")]
    y += 54
    for q, a, role in qa:
        c.text(px + 24, y, q, 13, fg, "chrome", bold=True)
        lines = wrap(c, a, 14, pw - 72) if a else [no]
        c.rect(px + 24, y + 22, pw - 48, 16 + 22 * len(lines), (248, 248, 250), radius=4)
        for j, ln in enumerate(lines):
            c.text(px + 36, y + 30 + j * 22, ln, 14, fg if a else grey, role if a else "chrome")
        y += 22 + 16 + 22 * len(lines) + 16
    return c, k["truth"]


LOOKS179 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS179, "novel179.")
