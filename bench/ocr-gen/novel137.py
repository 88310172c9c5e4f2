#!/usr/bin/python3 -B
"""A hundred-and-thirty-seventh group of screens, all from mountain huts and
alpine guiding companies (a guided traverse's group thread in a satellite
messenger on a phone with a map strip and a check-in card, the hut's
operations system open on a helicopter supply flight's list of loads with one
load's note open, a guiding office's mail in a three-pane client forwarding
the tourist board's mail, a postcard from the hut written by hand and
photographed on the office desk, the summer guide's draft in a PDF reader
with a note's pop-up open, the guides' pre-season briefing on a video call
with its chat panel open, the booking back end on a private ascent's order
with its notes and history beside it, a shared photo album on a phone with
its invitation and activity), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel137.py --out DIR [--seed novel137] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel137.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON137 = "聂宁柴樊邢鲁牛甘"
RARE137 = "巴苗"
GIVEN137 = ["霁岚", "嵩远", "崇岭", "砾川", "巍然", "雪屏", "峤远", "云栈", "岭秀", "冰岩", "松崖", "岩溪", "朔岚"]
# many of the guides up high are Tibetan, and go by their two given names
TIBETAN137 = ["扎西次仁", "格桑旺堆", "尼玛多吉", "普布顿珠", "拉巴卓玛", "边巴次旦", "央金拉姆", "索朗平措"]
EN_FIRST137 = ["Seraina", "Ladina", "Corsin", "Flurina", "Annina", "Ueli", "Jachen", "Madlaina"]
EN_LAST137 = ["Zurbriggen", "Kronig", "Biner", "Taugwalder", "Anthamatten", "Imboden", "Furrer", "Gentinetta", "Supersaxo",
              "Aufdenblatten"]
PINYIN137 = ["Nie Jilan", "Ning Songya", "Chai Chongling", "Fan Qiaoyuan", "Xing Yunzhan", "Lu Xueping"]

ASKS137 = ["小屋这边想请设计做个{d}", "{d}能拜托设计老师出一下吗", "向导组需要一个{d}，麻烦了", "想请设计帮着弄一版{d}"]
EN_ASKS137 = ["Could design put their hand to a {d} for us?", "The guides need a {d}", "Any chance of squeezing in a {d}?",
              "We'd be glad to have a {d}"]
# signs at the hut are measured large, stamps and badges small, guides and certificates as pages, posts and slides in pixels
LARGE137 = ([("宽1.7米 高0.55米", "1.7m×0.55m"), ("110×45厘米", "110cm×45cm"), ("1450×480mm", "1450mm×480mm"), ("A2 横着用", "A2")],
            [("1.7 m across, 0.55 m high", "1.7m×0.55m"), ("110 x 45 cm", "110cm×45cm"), ("1450 by 480 mm", "1450mm×480mm"),
             ("A2, landscape format", "A2")])
SMALL137 = ([("38×38毫米", "38mm×38mm"), ("84×52mm", "84mm×52mm"), ("A7 印单面", "A7"), ("6.4×9.6cm", "6.4cm×9.6cm")],
            [("38 x 38 mm", "38mm×38mm"), ("84 by 52 mm", "84mm×52mm"), ("A7, one side only", "A7")])
CARD137 = ([("A6 横排", "A6"), ("150×105毫米", "150mm×105mm")], [("A6, landscape", "A6"), ("150 x 105 mm", "150mm×105mm")])
PAGE137 = ([("146×208毫米", "146mm×208mm"), ("A5 横向对折", "A5"), ("A3 折成四折", "A3")],
           [("146 x 208 mm", "146mm×208mm"), ("A5, folded landscape", "A5"), ("A3 folded in four", "A3")])
SCREEN137 = ([("1200*630 横图", "1200×630"), ("1242*1656", "1242×1656"), ("1600*900 投屏用", "1600×900")],
             [("1200 x 630 px", "1200×630"), ("1242 by 1656 pixels", "1242×1656"), ("1600 x 900 for the projector", "1600×900")])
# what each look's asker is most likely to want, each with the sizes it is measured in
SAT137 = [(("冰川徒步报名海报", "冰川徒步"), ("glacier walk sign-up poster", "glacier walk"), [LARGE137, SCREEN137]),
          (("登顶证书", "登顶证书"), ("summit certificate", "summit certificate"), [PAGE137]),
          (("向导头盔贴纸", "头盔贴纸"), ("guide helmet sticker sheet", "helmet sticker"), [SMALL137])]
MANIFEST137 = [(("床位价目牌", "床位价目"), ("overnight prices sign", "overnight prices"), [LARGE137]),
               (("冬季避难室使用须知", "避难室须知"), ("winter room instructions sign", "winter room"), [LARGE137, PAGE137]),
               (("半膳券", "半膳券"), ("set of half-board tokens", "half-board tokens"), [SMALL137])]
MAIL137 = [(("高山步道节展位背景板", "步道节"), ("mountain trail festival stand backdrop", "trail festival"), [LARGE137]),
           (("山屋联票宣传单页", "山屋联票"), ("hut-to-hut pass leaflet", "hut-to-hut pass"), [PAGE137, SMALL137]),
           (("旅游局官网专题头图", "专题头图"), ("tourist board feature banner", "feature banner"), [SCREEN137])]
POSTCARD137 = [(("小屋纪念印章", "纪念印章"), ("hut stamp", "hut stamp"), [SMALL137]),
               (("小屋餐牌", "小屋餐牌"), ("hut supper menu", "supper menu"), [PAGE137, CARD137]),
               (("门口欢迎木牌", "欢迎木牌"), ("hut door sign", "hut door sign"), [LARGE137])]
PDF137 = [(("路线难度分级图", "难度分级"), ("route difficulty chart", "difficulty chart"), [PAGE137, LARGE137]),
          (("雪崩安全须知页", "雪崩安全"), ("avalanche safety page", "avalanche safety"), [PAGE137]),
          (("攀登路线示意图", "路线示意"), ("climbing topo", "topo"), [PAGE137, SCREEN137])]
CALL137 = [(("向导课程招生海报", "向导课程"), ("guiding course poster", "guiding course"), [LARGE137, SCREEN137]),
           (("行前安全讲解幻灯片", "行前安全"), ("pre-climb briefing deck", "pre-climb briefing"), [SCREEN137]),
           (("向导胸卡", "向导胸卡"), ("set of guide name patches", "name patches"), [SMALL137])]
ORDER137 = [(("定制路线手册", "路线手册"), ("custom itinerary booklet", "itinerary booklet"), [PAGE137]),
            (("生日登顶贺卡", "登顶贺卡"), ("summit birthday card", "summit birthday"), [CARD137, PAGE137]),
            (("登顶合影卡", "登顶合影"), ("summit photo mount", "photo mount"), [CARD137, SMALL137])]
ALBUM137 = [(("夏季攀登宣传长图", "夏季攀登"), ("summer climbing promo graphic", "summer climbing"), [SCREEN137]),
            (("开放季海报", "开放季"), ("hut season start poster", "season start"), [LARGE137, SCREEN137]),
            (("山屋风景明信片", "风景明信片"), ("set of hut view postcards", "view postcards"), [CARD137])]

SIZE_FORMS137 = ["{s}大小就够", "{s}就成", "幅面拿{s}"]
EN_SIZE_FORMS137 = ["{s} will fit the spot", "{s} on the nose", "{s}, ta"]
DEADLINES137 = [("上山补给飞行前", "上山补给飞行"), ("6月15日开山前", "6月15日开山"), ("周五下午索道停运前", "周五下午索道停运"),
                ("夏季向导培训开课前", "夏季向导培训开课"), ("下周一早上六点前", "下周一早上六点"), ("封山前", "封山")]
EN_DEADLINES137 = [("before the supply flight", "supply flight"), ("by 6am Monday", "6am Monday"),
                   ("before the hut opens on 15 June", "hut opens on 15 June"), ("ahead of the guides' course", "guides' course"),
                   ("before the last lift on Friday", "last lift on Friday")]
DEADLINE_FORMS137 = ["{t}要能派上用场", "{t}麻烦给稿", "{t}能好就最好"]
EN_DEADLINE_FORMS137 = ["{t}, conditions allowing", "{t} and no later", "back to me {t}"]
CHATTER137 = ["今晚满员，连打地铺的位置都满了", "发电机的柴油只够三天", "垭口阵风十五米，明天的队可能改期", "取水管又冻住了", "直升机改到周四来"]
EN_CHATTER137 = ["Full tonight, even the winter room", "Generator diesel is down to three days",
                 "Gusting 50 km/h on the col, tomorrow's party may wait", "The water line froze again"]
ACKS137 = ["好，先把小屋的照片发我", "收到，这周出初稿", "行，配色沿用去年那套？", "没问题，文字你们定好发我"]
EN_ACKS137 = ["Sure, send me a photo of the hut", "First draft before the weekend", "Shall I keep last year's colours?",
              "Fine, send me the final wording"]


_person137 = novel.person_of(EN_FIRST137, EN_LAST137, PINYIN137, ["Nie", "Ning", "Chai"], RARE137, COMMON137, GIVEN137,
                             rare_share=0.02)


def person137(rng, english=False):
    if not english and rng.random() < 0.1:
        return rng.choice(TIBETAN137)
    return _person137(rng, english)


WORDS137 = dict(person=person137, asks=(ASKS137, EN_ASKS137), deadlines=(DEADLINES137, EN_DEADLINES137),
                size_forms=(SIZE_FORMS137, EN_SIZE_FORMS137), deadline_forms=(DEADLINE_FORMS137, EN_DEADLINE_FORMS137),
                mend=novel.as_written)


content137 = novel.content_of(WORDS137, EN_FIRST137, EN_LAST137)


def when137(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "06:18", "昨天 20:36"], ["just now", "12 min ago", "6:18 AM", "Yesterday 8:36 PM"])


def others137(rng, k, n):
    """n more people of the screen (clients, pilots, hut staff) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person137)


def peak(c, x, y, w, h, rock, snow=(250, 250, 252)):
    """A mountain's outline with a snowy top, for stamps, maps and photos."""
    c.draw.polygon([(c.px(x), c.px(y + h)), (c.px(x + w / 2), c.px(y)), (c.px(x + w), c.px(y + h))], fill=rock)
    c.draw.polygon([(c.px(x + w * 0.36), c.px(y + h * 0.28)), (c.px(x + w / 2), c.px(y)), (c.px(x + w * 0.64), c.px(y + h * 0.28))],
                   fill=snow)


HAND137 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
SCRIPT137 = ("/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", 0, "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", 0)
HUTS137 = (["雪线山屋", "冰湖避难小屋", "冷杉垭口山屋"], ["Feldjoch Hut", "Rifugio Cresta Nera", "Hollhorn Hut"])
OFFICES137 = (["岭上高山向导", "云栈登山学校"], ["Steinbock Alpine Guides", "Highline Mountain Guiding"])
PEAKS137 = (["玉岩峰", "白垭雪山", "双子峰"], ["Hollhorn", "Feldjochspitze", "Punta Nera"])


# ---------------------------------------------------------------- looks

def cx_sat_thread(rng, scale, fonts):
    """A guided traverse's group thread in a satellite messenger on a phone: a strip of map with the track and the
    hut over the messages, a guide's check-in card, another @-mentioning a client, the asker's messages (her name
    over them, each stamped with where it was sent from) asking for the design work, a colleague answering with
    her words quoted, the phone's owner on the right; the oldest scroll away when the request would not fit, and
    the composer counts the characters a satellite message allows."""
    k = content137(rng, *novel.item(rng, SAT137))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    hut = pick(rng, k, *HUTS137)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["穿越队（%d人）"], ["Traverse team (%d)"]) % rng.randrange(4, 8), "chrome")
    # the map strip: two summits' contours, the track up to the hut
    top = 73
    land = mix(th["bg"], (150, 176, 130), 0.5)
    c.rect(0, top, c.w, 104, land)
    for cx, cy, sizes in ((rng.uniform(270, 330), top + 52, (96, 72, 50, 28, 10)), (rng.uniform(60, 110), top + 40, (64, 42, 20))):
        for i, s in enumerate(sizes):
            c.circle(cx - s / 2, cy - s / 2, s, mix(land, (250, 250, 246) if i % 2 else (96, 120, 84), 0.2 + i * 0.12))
    for i in range(14):
        c.circle(18 + i * 11, top + 92 - i * 4.2, 4, (220, 70, 50))
    c.rect(172, top + 28, 12, 12, (40, 40, 44))
    c.text(190, top + 26, hut, 11, (30, 34, 30), "meta", bold=True)
    c.text_right(c.w - 10, top + 86, "1 km", 10, (40, 44, 40), "chrome")
    c.text(12, top + 110, ui(rng, k, ["卫星信号良好 · 上次同步 06:12"], ["Satellite signal good · synced 6:12 AM"]), 11, grey, "chrome")
    via = ui(rng, k, ["经卫星"], ["via satellite"])
    where = {who: "%.3f°N %.3f°E" % (45.9 + rng.random() * 0.2, 7.6 + rng.random() * 0.3) for who in [k["asker"]] + d}
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    context = pick(rng, k, ["到小屋了，趁有信号说个事。", "今天天气好，路上想起个事。"],
                   ["At the hut, quick one while the signal holds.", "Clear day up here, and it reminded me."])
    quote = ui(rng, k, ["「{n}：{q}」"], ["\"{n}: {q}\""]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
    items = [("time", "time", ui(rng, k, ["昨天 19:40"], ["Yesterday 7:40 PM"]), "time"),
             (d[1], "checkin", hut, "meta"),
             (d[2], "sat", "@%s %s" % (d[3], pick(rng, k, ["明早四点半出发，冰爪记得调好", "你的安全带在二号柜"],
                                                      ["we leave at 4:30, fit your crampons tonight",
                                                       "your harness is in locker two"])), "meta"),
             ("time", "time", ui(rng, k, ["今天 06:05"], ["Today 6:05 AM"]), "time"),
             (d[4], "sat", pick(rng, k, CHATTER137, EN_CHATTER137), "meta"),
             (k["asker"], "sat", context, "meta")]
    items += [(k["asker"], "sat", p, "body") for p in parts]
    items.append((d[5], "quote", quote + "\n" + pick(rng, k, ["照片我相机里有，下山发你们", "上次的底图还在共享盘里"],
                                                       ["I've got photos for that, will send when down",
                                                        "Last season's artwork is on the shared drive"]), "quote"))
    items.append(("me", "me", pick(rng, k, ACKS137, EN_ACKS137), "meta"))
    ok = ui(rng, k, ["已报平安"], ["Checked in: all OK"])
    arrived = ui(rng, k, ["抵达 {h} · 海拔 2,960 米"], ["Reached {h} · 2,960 m"])

    def checkin(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 76, th["other"], radius=8)
        c.circle(68, y + 11, 14, (60, 170, 90))
        c.text(90, y + 9, ok, 13, fg, "meta", bold=True)
        c.text(68, y + 32, fit(c, arrived.format(h=text), 12, w - 24), 12, fg, "meta")
        c.text(68, y + 52, where[name], 11, grey, "meta")
        return y + 88

    def sat(c, name, text, role, y):
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role)
        c.text(60, y + 3, "%s · %s" % (where[name], via), 10, grey, "meta")
        return y + 24

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"sat": sat, "checkin": checkin})

    chat_end(c, rng, k, th, feed, items, top=top + 136, bar=False)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 110, 36, th["panel"], radius=18)
    c.text(28, c.h - 35, ui(rng, k, ["写消息…"], ["Message…"]), 13, grey, "chrome")
    c.text_right(c.w - 106, c.h - 34, "0/160", 11, grey, "chrome")
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, th["accent"], "chrome")
    return c, k["truth"]


def cx_supply_manifest(rng, scale, fonts):
    """The hut's operations system open on a helicopter supply flight: the flight's time, pilot and weight allowance
    over its list of loads (what, how heavy, requested by, status), the staff's loads round the asker's printed
    item, whose row is open on her note to the design office; the weather window and who approved the flight at
    the side; the signed-in user at the top."""
    k = content137(rng, *novel.item(rng, MANIFEST137), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 760, scale, (241, 243, 246), fonts)
    fg, grey, rule = (28, 34, 44), (108, 116, 128), (222, 226, 232)
    white = (255, 255, 255)
    accent = rng.choice([(196, 60, 40), (30, 96, 160), (40, 120, 90)])
    d = k["decoys"]
    me = d[5]
    hut = pick(rng, k, *HUTS137)
    pilot, crew = others137(rng, k, 2)
    c.rect(0, 0, 210, c.h, (34, 40, 52))
    c.text(22, 20, ui(rng, k, ["山屋管家"], ["HutDesk"]), 18, white, "chrome", bold=True)
    c.text(22, 48, fit(c, hut, 12, 170), 12, (170, 180, 196), "meta")
    for i, m in enumerate(ui(rng, k, [["今日概览", "预订", "床位", "补给飞行", "维护", "员工排班", "报表"]],
                             [["Today", "Bookings", "Beds", "Supply flights", "Maintenance", "Staff rota", "Reports"]])):
        if i == 3:
            c.rect(0, 90 + i * 42, 210, 40, mix((34, 40, 52), accent, 0.5))
            c.rect(0, 90 + i * 42, 4, 40, accent)
        c.text(26, 101 + i * 42, m, 13, (226, 230, 236), "chrome", bold=i == 3)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    no = "F-%04d" % rng.randrange(200, 980)
    c.text(234, 19, ui(rng, k, ["补给飞行 / {n}"], ["Supply flights / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    # the flight
    px, pw = 234, 780
    c.rect(px, 76, pw, 112, white, radius=6, outline=rule)
    title = ui(rng, k, ["补给飞行 {n}"], ["Supply flight {n}"]).format(n=no)
    c.text(px + 22, 92, title, 20, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 20, True), 95, ui(rng, k, ["已排期"], ["Scheduled"]), 12, white, accent, "chrome")
    c.text(px + 22, 128, ui(rng, k, ["6月12日 周四 07:30 · 山谷停机坪 → {h}"], ["Thu 12 June, 07:30 · valley helipad → {h}"])
           .format(h=hut), 13, fg, "time")
    c.text(px + 22, 154, ui(rng, k, ["飞行员：{p}"], ["Pilot: {p}"]).format(p=pilot), 13, grey, "meta")
    # the loads
    loads = pick(rng, k, [[("柴油 2桶", 360), ("冷冻食品", 140), ("啤酒和饮料", 120), ("燃气罐 6个", 90), ("发电机配件", 25)]],
                 [[("Diesel, 2 drums", 360), ("Frozen food", 140), ("Beer and soft drinks", 120), ("Gas bottles x6", 90),
                   ("Generator spares", 25)]])
    states = ui(rng, k, [["已装", "待装"]], [["Loaded", "To load"]])
    rows = [(what, kg, d[1 + i % 4], rng.choice(states), "meta") for i, (what, kg) in enumerate(loads)]
    light = "券" in k["deliverable"] or "token" in k["deliverable"]
    mine = (ui(rng, k, ["印刷品：{d}"], ["Print: {d}"]).format(d=k["deliverable"]), 3 if light else 9, k["asker"],
            ui(rng, k, ["待设计"], ["Awaiting design"]), "body")
    target = rng.randrange(1, len(rows))
    rows.insert(target, mine)
    total = sum(r[1] for r in rows)
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 13, pw - 120)
    c.text(px + 22, 210, ui(rng, k, ["载货清单"], ["Loads"]), 15, fg, "chrome", bold=True)
    c.text_right(px + pw - 22, 212, ui(rng, k, ["载重 {t} / 800 kg"], ["Payload {t} / 800 kg"]).format(t=total), 12, grey, "meta")
    c.rect(px, 238, pw, 166 + 38 * len(rows) + 20 * len(lines), white, radius=6, outline=rule)
    heads = ui(rng, k, [["#", "货物", "重量", "提出人", "状态"]], [["#", "Load", "Weight", "Requested by", "Status"]])
    xs = [px + 20, px + 60, px + 390, px + 480, px + 660]
    for x, h in zip(xs, heads):
        c.text(x, 252, h, 12, grey, "chrome", bold=True)
    c.rect(px, 276, pw, 1, rule)
    y = 288
    for i, (what, kg, who, state, role) in enumerate(rows):
        own = role == "body"
        if own:
            c.rect(px + 1, y - 8, pw - 2, 38, mix(white, accent, 0.08))
        c.text(xs[0], y, str(i + 1), 13, grey, "meta")
        c.text(xs[1], y, fit(c, what, 13, 320), 13, fg, "meta", bold=own)
        c.text(xs[2], y, "%d kg" % kg, 13, fg, "meta")
        face(c, xs[3], y - 3, 22, who)
        c.text(xs[3] + 30, y, fit(c, who, 13, 140), 13, fg, "sender" if own else "meta")
        c.text(xs[4], y, state, 13, accent if own else grey, "meta")
        y += 38
        if own:
            c.rect(xs[1], y - 4, pw - 100, 40 + 20 * len(lines), (248, 249, 251), radius=4, outline=rule)
            c.text(xs[1] + 12, y + 4, ui(rng, k, ["给设计部的备注"], ["Note for the design office"]), 11, grey, "chrome", bold=True)
            for j, line in enumerate(lines):
                c.text(xs[1] + 12, y + 24 + 20 * j, line, 13, fg, "body")
            y += 48 + 20 * len(lines)
        c.rect(px + 12, y - 10, pw - 24, 1, rule)
    c.text(xs[1], y + 2, ui(rng, k, ["合计"], ["Total"]), 13, fg, "meta", bold=True)
    c.text(xs[2], y + 2, "%d kg" % total, 13, fg, "meta", bold=True)
    c.text(xs[1], y + 40, ui(rng, k, ["{n} 最后编辑于 今天 06:40"], ["Last edited by {n} today at 06:40"]).format(n=d[2]), 11, grey, "meta")
    # the side
    sx, sw = px + pw + 20, c.w - px - pw - 44
    c.rect(sx, 76, sw, 180, white, radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["天气窗口"], ["Weather window"]), 14, fg, "chrome", bold=True)
    for j, line in enumerate(ui(rng, k, [["07:00–10:30 可飞", "云底 3,200 m", "风 西北 12 km/h", "零度线 3,600 m"]],
                                 [["07:00–10:30 flyable", "Cloud base 3,200 m", "Wind NW 12 km/h", "Freezing level 3,600 m"]])):
        c.text(sx + 18, 124 + j * 28, line, 13, fg if j == 0 else grey, "meta")
    c.rect(sx, 272, sw, 170, white, radius=6, outline=rule)
    c.text(sx + 18, 288, ui(rng, k, ["审批"], ["Approval"]), 14, fg, "chrome", bold=True)
    for j, (label, who) in enumerate(((ui(rng, k, ["批准人"], ["Approved by"]), d[0]), (ui(rng, k, ["地面接应"], ["Ground crew"]), crew))):
        c.text(sx + 18, 322 + j * 54, label, 11, grey, "chrome")
        face(c, sx + 18, 340 + j * 54, 22, who)
        c.text(sx + 48, 342 + j * 54, fit(c, who, 13, sw - 64), 13, fg, "meta")
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """A guiding office's mail in a three-pane client: folders, the message list (a client's enquiry, the gear hire
    statement round the selected one), and the reading pane with From (the asker), To (the designer, signed in)
    and Cc, the request and her signature, then the tourist board's mail she forwards, with its own From, date
    and To; the summer's dates in it are not the deadline."""
    k = content137(rng, *novel.item(rng, MAIL137))
    c = Canvas(1320, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 34, 40), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(0, 95, 160), (150, 40, 60), (30, 110, 100)])
    d = k["decoys"]
    me, board = d[0], d[3]
    office = pick(rng, k, *OFFICES137)
    c.rect(0, 0, c.w, 50, (38, 42, 50))
    c.text(20, 14, ui(rng, k, ["邮件"], ["Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(250, 10, 440, 30, (58, 63, 74), radius=15)
    c.text(270, 16, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (190, 196, 206), "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, (235, 238, 242), "meta")
    c.rect(0, 50, 200, c.h - 50, (245, 246, 248))
    c.rect(16, 66, 168, 34, accent, radius=6)
    c.text(40, 73, ui(rng, k, ["写邮件"], ["Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "客户", "旅游局", "归档"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Clients", "Tourist board", "Archive"]])):
        if i == 0:
            c.rect(0, 116, 200, 34, mix((255, 255, 255), accent, 0.14))
        c.text(28, 124 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    lx, lw = 200, 340
    c.rect(lx, 50, 1, c.h - 50, rule)
    c.rect(lx + lw, 50, 1, c.h - 50, rule)
    fest = pick(rng, k, ["夏季山地旅游推广", "高山步道节"], ["Summer in the Mountains campaign", "Alpine Trails Festival"])
    subject = ui(rng, k, ["转发：{f}合作邀请"], ["Fwd: {f} - partners' invitation"]).format(f=fest)
    rows = [(d[2], pick(rng, k, ["咨询：七月的冰川徒步还有位置吗", "两日登顶团的装备清单"], ["July glacier walk, any places left?",
                                                                             "Kit list for the two-day ascent"])),
            (k["asker"], subject),
            (d[4], pick(rng, k, ["装备租赁五月对账单", "向导保险续保提醒"], ["Gear hire statement, May", "Guides' insurance renewal"])),
            (d[5], pick(rng, k, ["六月向导排班表", "冰川课学员名单"], ["June guides' rota", "Glacier course list"])),
            (others137(rng, k, 1)[0], pick(rng, k, ["能借你们的冰爪吗", "下周的天气培训"], ["Could we borrow crampons?",
                                                                          "Weather course next week"])),
            (board, pick(rng, k, ["旅游局：合作单位名单更新", "旅游局：五月简报"], ["Tourist board: partners list", "Tourist board: May newsletter"]))]
    stamps = ui(rng, k, [["07:48", "07:15", "昨天", "周一", "5月30日", "5月27日"]], [["07:48", "07:15", "Yesterday", "Mon", "30 May", "27 May"]])
    y = 66
    for i, (who, subj) in enumerate(rows):
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 82, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 82, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["附件是上次说的……", "转一下，看看……"], ["As promised, attached…", "Passing this on…"]), 12, lw - 36),
               12, grey, "meta")
        c.rect(lx + 1, y + 74, lw - 1, 1, rule)
        y += 82
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 68, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    domain = {"岭上高山向导": "lingshang-guides.cn", "云栈登山学校": "yunzhan-alpine.cn", "Steinbock Alpine Guides": "steinbock-guides.ch",
              "Highline Mountain Guiding": "highline-guiding.ch"}[office]
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 103, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), 104,
           fit(c, "<office@%s>" % domain, 12, w - 250 - lw2 - c.width(k["asker"], 14, True)), 12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 146, d[1], 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["6月3日 周二 07:15"], ["Tue 3 June, 07:15"]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, pick(rng, k, ["旅游局的邮件转给你，今年我们也参加。", "下面是旅游局的邀请，我们报名了。"],
                               ["Forwarding the tourist board's mail below; we're taking part this year.",
                                "The tourist board's invitation is underneath, and we've said yes."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,", "Best,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{o} · 办公室"], ["Office · {o}"]).format(o=office), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0891-63{a}"], ["T +41 27 967 {a}"]).format(a=rng.randrange(1000, 9999)), 12, grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "chrome")
    y += 24
    bmail = ui(rng, k, ["shichang@shanqu-lvyou.cn"], ["partners@valley-tourism.ch"])
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年6月2日 16:40", "主题：{f}合作邀请", "收件人：{a}"]],
              [["From: {b} <{m}>", "Date: Mon, 2 June 2025, 16:40", "Subject: {f} - partners' invitation", "To: {a}"]])
    for line in head:
        y = lines_at(c, x, y, line.format(b=board, m=bmail, f=fest, a=k["asker"]), 12, grey, "quote", w, 1.45)
    y += 8
    quoted = pick(rng, k, ["各合作单位：今年的{f}7月5日在镇中心广场启动，山屋联票和官网夏季专题同步上线。欢迎各山屋和向导公司带展位参加，"
                           "物料由各单位自备。旅游局市场部 {b}"],
                  ["Dear partners, this year's {f} opens on 5 July in the village square, with the hut-to-hut pass and the "
                   "summer pages on our website going live the same day. Huts and guiding companies are welcome to bring "
                   "a stand; please bring your own material. {b}, tourist board"]).format(f=fest, b=board)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    return c, k["truth"]


def cx_hut_postcard(rng, scale, fonts):
    """A postcard from the hut, written by hand and photographed on the office desk: the printed caption, the stamp
    and the hut's rubber stamp, the address naming the designer, the message with the request and the others'
    greetings, signed by the asker under it; a colleague's sticky note beside it."""
    k = content137(rng, *novel.item(rng, POSTCARD137), no_size=0.15)
    c = Canvas(1000, 700, scale, (150, 112, 76), fonts)
    d = k["decoys"]
    me = d[0]
    hut = pick(rng, k, *HUTS137)
    office = pick(rng, k, *OFFICES137)
    for i in range(0, 700, 6):  # the desk's grain
        c.rect(0, i, c.w, 3, mix((150, 112, 76), (120, 86, 56), rng.uniform(0, 0.5)))
    greet = pick(rng, k, ["{n}：", "{n}，你好！"], ["Dear {n},", "Hello {n},"]).format(n=me)
    context = pick(rng, k, ["山上信号时有时无，干脆写张明信片给你。", "今天下大雪，客人都在屋里，我总算有空写信。"],
                   ["The signal up here is hopeless, so you get a card.", "Snowing hard today and everyone's indoors, so I finally have time to write."])
    regards = pick(rng, k, ["{a}和{b}问你好。"], ["{a} and {b} send their best."]).format(a=d[1], b=d[2])
    request = asked(rng, k, joined=True)
    sign = ("—— " if not k["english"] else "") + k["asker"]
    latin = all(ord(ch) < 256 for ch in greet + context + request + regards + sign)
    pen = SCRIPT137 if latin else HAND137
    size = 24 if latin else 20
    ink = rng.choice([(28, 44, 120), (30, 30, 34)])
    # the card
    x0, y0, w0, h0 = 70, 80, 780, 500
    c.rect(x0 + 6, y0 + 8, w0, h0, (96, 70, 46))
    c.rect(x0, y0, w0, h0, (252, 250, 242))
    c.text(x0 + 20, y0 + 16, ui(rng, k, ["{h} · 海拔 2,960 米"], ["{h} · 2,960 m"]).format(h=hut), 11, (110, 110, 110), "meta")
    c.rect(x0 + w0 / 2, y0 + 40, 1, h0 - 70, (190, 186, 176))
    # the stamp and the hut's rubber stamp over it
    sx, sy = x0 + w0 - 110, y0 + 20
    c.rect(sx, sy, 84, 100, (255, 255, 255))
    c.rect(sx + 6, sy + 6, 72, 88, rng.choice([(120, 170, 210), (210, 140, 90), (140, 180, 130)]))
    peak(c, sx + 10, sy + 30, 64, 50, (70, 80, 96))
    c.text(sx + 10, sy + 78, "1.20", 10, (255, 255, 255), "chrome", bold=True)
    rx, ry = sx - 120, sy + 16
    purple = (110, 60, 140)
    c.circle(rx, ry, 96, purple)
    c.circle(rx + 4, ry + 4, 88, (252, 250, 242))
    rubber = wrap(c, hut, 10, 74)[:2] + ["2960 m"]
    for j, line in enumerate(rubber):
        c.text(rx + 48 - c.width(line, 10) / 2, ry + 48 - 8 * len(rubber) + 16 * j, line, 10, purple, "meta", bold=j < len(rubber) - 1)
    # the address
    ax, aw = x0 + w0 / 2 + 30, w0 / 2 - 60
    address = [ui(rng, k, ["{n} 收"], ["{n}"]).format(n=me), ui(rng, k, ["设计组"], ["Design office"]), office,
               ui(rng, k, ["云杉镇 登山路 12 号"], ["Dorfstrasse 12, 3920 Feldjoch"])]
    for j, line in enumerate(address):
        c.rect(ax, y0 + 226 + j * 52, aw, 1, (170, 166, 156))
        pen_text(c, pen, ax + 6, y0 + 226 + j * 52 - size - 12, in_pen(c, pen, fit, line, size, aw - 12), size, ink, "meta")
    # the message
    mx, mw = x0 + 22, w0 / 2 - 44
    blocks = [(greet, "meta"), (context, "meta"), (request, "body"), (regards, "meta")]
    step = size * 1.55
    room = int((h0 - 150) / step)
    while sum(len(in_pen(c, pen, wrap, t, size, mw)) for t, _ in blocks) > room and len(blocks) > 2:
        blocks.pop(1 if blocks[1][1] == "meta" else -1)  # the chat goes before the request does
    y = y0 + 52
    for text, role in blocks:
        for line in in_pen(c, pen, wrap, text, size, mw):
            pen_text(c, pen, mx, y, line, size, ink, role)
            y += step
    sw = in_pen(c, pen, lambda c: c.width(sign, size + 2))
    pen_text(c, pen, mx + mw - sw, max(y + 10, y0 + h0 - 70), sign, size + 2, ink, "sender")
    # a colleague's sticky note on the desk
    nx, ny = 820, 470
    c.rect(nx + 4, ny + 5, 160, 150, (110, 84, 56))
    c.rect(nx, ny, 160, 150, (252, 236, 120))
    note = pick(rng, k, ["{n} 来过电话：\n头盔到货了"], ["{n} rang:\nhelmets are in"]).format(n=d[4])
    yy = ny + 16
    for line in note.split("\n"):
        for bit in in_pen(c, HAND137, wrap, line, 15, 130):
            pen_text(c, HAND137, nx + 14, yy, bit, 15, (40, 40, 44), "meta")
            yy += 26
    c.circle(880, 40, 90, (236, 236, 232))  # a mug's rim
    c.circle(890, 50, 70, (92, 60, 40))
    photographed(c, rng)
    return c, k["truth"]


def cx_pdf_annotation(rng, scale, fonts):
    """The hut's summer guide, a draft, in a PDF reader: the toolbar with the file's name and page, the thumbnails,
    the page itself (a route table, a dashed box where a piece of design is to go, the credits naming the writer
    and the photographer) with a note's pop-up open in the margin beside the box, the asker's name at its head
    and the request in it; the comments column lists her note among others' highlights and notes."""
    k = content137(rng, *novel.item(rng, PDF137))
    c = Canvas(1360, 820, scale, (86, 90, 98), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (222, 224, 228)
    pale = (200, 204, 210)
    d = k["decoys"]
    hut = pick(rng, k, *HUTS137)
    c.rect(0, 0, c.w, 48, (44, 47, 54))
    c.text(18, 15, ui(rng, k, ["夏季指南_草稿v3.pdf"], ["summer-guide_draft-v3.pdf"]), 14, (236, 238, 242), "chrome")
    c.text(420, 15, "3 / 12", 13, pale, "chrome")
    c.text(520, 15, "125%", 13, pale, "chrome")
    c.text_right(c.w - 18, 15, ui(rng, k, ["注释   高亮   签名   分享"], ["Comment   Highlight   Sign   Share"]), 13, pale, "chrome")
    # thumbnails
    c.rect(0, 48, 140, c.h - 48, (60, 63, 70))
    for i in range(4):
        ty = 66 + i * 178
        if i == 2:
            c.rect(17, ty - 5, 108, 148, (110, 160, 230))
        c.rect(22, ty, 98, 138, (255, 255, 255))
        for j in range(6):
            c.rect(32, ty + 20 + j * 16, 60 + (j * 17) % 18, 4, (210, 212, 216))
        c.text(66, ty + 144, str(i + 1), 10, pale, "chrome")
    # the page
    px, pw = 170, 580
    c.rect(px + 4, 70, pw, c.h - 70, (60, 62, 68))
    c.rect(px, 66, pw, c.h - 66, (255, 255, 255))
    c.rect(px, 66, pw, 56, rng.choice([(30, 80, 120), (120, 40, 40), (40, 100, 80)]))
    c.text(px + 40, 82, ui(rng, k, ["{h} · 夏季指南"], ["{h} · Summer guide"]).format(h=hut), 18, (255, 255, 255), "meta", bold=True)
    x, w = px + 40, pw - 80
    c.text(x, 146, pick(rng, k, ["路线与时间"], ["Routes and times"]), 17, fg, "meta", bold=True)
    routes = pick(rng, k, [[("山谷停车场 → 小屋", "3.5 小时", "T3"), ("小屋 → 冰湖", "1.5 小时", "T2"), ("小屋 → 主峰（向导带领）", "5 小时", "PD+")]],
                  [[("Valley car park to the hut", "3.5 h", "T3"), ("Hut to the glacier lake", "1.5 h", "T2"),
                    ("Hut to the summit (guided)", "5 h", "PD+")]])
    y = 182
    for j, (route, time, grade) in enumerate(routes):
        if j == 0:
            c.rect(x - 4, y - 3, c.width(route, 13) + 8, 22, (255, 238, 150))  # someone's highlight
        c.text(x, y, route, 13, fg, "meta")
        c.text(x + 310, y, time, 13, fg, "meta")
        c.text(x + 430, y, grade, 13, fg, "meta")
        c.rect(x, y + 26, w, 1, rule)
        y += 36
    # where the design goes, dashed, with the note's icon at its corner
    bx, by, bw, bh = x, y + 18, w, 150
    dash_grey = (150, 154, 162)
    for i in range(0, int(bw), 14):
        c.rect(bx + i, by, 8, 2, dash_grey)
        c.rect(bx + i, by + bh, 8, 2, dash_grey)
    for i in range(0, bh, 14):
        c.rect(bx, by + i, 2, 8, dash_grey)
        c.rect(bx + bw, by + i, 2, 8, dash_grey)
    slot = ui(rng, k, ["[ 此处放：{d} ]"], ["[ {d} goes here ]"]).format(d=k["deliverable"])
    c.text(bx + (bw - c.width(slot, 13)) / 2, by + bh / 2 - 9, fit(c, slot, 13, bw - 20), 13, (140, 144, 150), "meta")
    c.rect(bx + bw - 34, by + 10, 24, 22, (250, 210, 60), radius=3)
    y = by + bh + 30
    c.text(x, y, pick(rng, k, ["住宿须知"], ["Staying the night"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["小屋六月中至九月底开放，需提前预订。晚餐18:30开始，22:00熄灯。请自带睡袋内胆，屋内不穿登山鞋。"],
                                    ["The hut is open from mid-June to the end of September; please book ahead. Dinner is at "
                                     "6:30pm and lights go out at 10. Bring a sleeping bag liner and leave your boots in the boot room."]),
                 13, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["紧急情况"], ["In an emergency"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["小屋电话 0891-638 2210，高山救援 0891-120 3000。"],
                                ["Hut +41 27 967 2210, mountain rescue 144."]), 13, fg, "meta", w, 1.7)
    c.text(x, c.h - 40, ui(rng, k, ["文字：{a}   摄影：{b}"], ["Words: {a}   Photos: {b}"]).format(a=d[3], b=d[4]), 11, grey, "meta")
    # the note's pop-up, in the margin beside the box
    nx, nw = px + pw + 20, 300
    text = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 13, nw - 28)
    ny, nh = by - 20, 82 + 20 * len(lines)
    c.rect(bx + bw - 10, by + 20, nx - bx - bw + 10, 2, (220, 196, 90))  # its leader to the icon
    c.rect(nx + 4, ny + 5, nw, nh, (60, 62, 68), radius=4)
    c.rect(nx, ny, nw, nh, (255, 250, 214), radius=4, outline=(220, 196, 90))
    c.rect(nx, ny, nw, 32, (250, 226, 120), radius=4)
    c.text(nx + 12, ny + 8, fit(c, k["asker"], 13, nw - 130), 13, fg, "sender", bold=True)
    c.text_right(nx + nw - 30, ny + 9, ui(rng, k, ["6月4日 21:12"], ["4 June, 21:12"]), 11, grey, "time")
    c.text_right(nx + nw - 10, ny + 6, "×", 14, grey, "chrome")
    yy = ny + 44
    for line in lines:
        c.text(nx + 14, yy, line, 13, fg, "body")
        yy += 20
    c.text(nx + 14, yy + 6, ui(rng, k, ["回复…"], ["Reply…"]), 12, grey, "chrome")
    # the comments column
    cx, cw = nx + nw + 20, c.w - nx - nw - 20
    c.rect(cx, 48, cw, c.h - 48, (246, 247, 249))
    c.text(cx + 20, 66, ui(rng, k, ["注释（3）"], ["Comments (3)"]), 15, fg, "chrome", bold=True)
    p1, p3 = ui(rng, k, [("第1页", "第3页")], [("Page 1", "Page 3")])
    notes = [(d[1], ui(rng, k, ["高亮"], ["Highlight"]), pick(rng, k, ["这段时间写错了，应该是4小时", "停车场收费了，要写上"],
                                                                ["The time's wrong here, it's 4 hours", "The car park charges now, say so"]),
              p3, "meta"),
             (k["asker"], ui(rng, k, ["注释"], ["Note"]), text.split("\n")[0], p3, "sender"),
             (d[2], ui(rng, k, ["注释"], ["Note"]), "@%s %s" % (d[4], pick(rng, k, ["封面照片的版权确认了吗？", "这张日出的能用原图吗？"],
                                                                             ["is the cover photo cleared for print?",
                                                                              "can we have the sunrise one at full size?"])), p1, "meta")]
    y = 104
    for who, kind, what, page, role in notes:
        c.rect(cx + 12, y, cw - 24, 112, (255, 255, 255), radius=6, outline=(250, 210, 60) if role == "sender" else rule)
        face(c, cx + 24, y + 12, 26, who)
        c.text(cx + 58, y + 10, fit(c, who, 13, cw - 150), 13, fg, role, bold=True)
        c.text_right(cx + cw - 24, y + 12, page, 11, grey, "chrome")
        c.text(cx + 58, y + 30, kind, 11, grey, "chrome")
        said = wrap(c, what, 12, cw - 52)
        for j, line in enumerate(said[:2]):
            c.text(cx + 24, y + 54 + j * 20, fit(c, line + "…", 12, cw - 52) if j == 1 and len(said) > 2 else line, 12, fg, "meta")
        y += 126
    return c, k["truth"]


def cx_briefing_call(rng, scale, fonts):
    """The guides' pre-season briefing on a video call: a guide sharing the week's conditions on her screen, the
    tiles of those on the call under it, and the meeting chat open at the side, each message headed "name to
    Everyone"; the asker's message asks for the design work, another's is sent privately to the designer, whose
    own reply closes it; the call's controls at the foot."""
    k = content137(rng, *novel.item(rng, CALL137))
    c = Canvas(1280, 780, scale, (26, 28, 32), fonts)
    white, light = (240, 242, 246), (200, 204, 212)
    d = k["decoys"]
    me = d[0]
    office = pick(rng, k, *OFFICES137)
    c.text(20, 14, ui(rng, k, ["{o} · 季前向导简报"], ["{o} · Pre-season guides' briefing"]).format(o=office), 14, white, "chrome")
    sx, sy, sw, sh = 20, 48, 840, 520
    rec = ui(rng, k, ["录制中  00:41:07"], ["REC  00:41:07"])
    c.circle(sx + sw - c.width(rec, 12) - 16, 18, 10, (220, 50, 50))
    c.text_right(sx + sw, 14, rec, 12, light, "chrome")
    # the shared screen
    c.text(sx, sy, ui(rng, k, ["{n} 正在共享屏幕"], ["{n} is sharing their screen"]).format(n=d[4]), 12, (120, 210, 140), "meta")
    c.rect(sx, sy + 22, sw, sh - 22, (255, 255, 255))
    c.rect(sx, sy + 22, sw, 60, (30, 70, 110))
    c.text(sx + 30, sy + 38, pick(rng, k, ["本周条件"], ["Conditions this week"]), 22, (255, 255, 255), "meta", bold=True)
    facts = pick(rng, k, [["零度线 3,400 米，午后回升", "雪崩危险 2 级（中等），东北坡注意", "冰川裂缝开始外露，结组必须", "周六起转晴，周日大风"]],
                 [["Freezing level 3,400 m, rising after noon", "Avalanche danger 2 (moderate), take care on NE slopes",
                   "Crevasses opening on the glacier: rope up", "Clearing from Saturday, windy Sunday"]])
    for j, f in enumerate(facts):
        c.circle(sx + 36, sy + 124 + j * 56, 10, (30, 70, 110))
        c.text(sx + 60, sy + 116 + j * 56, f, 18, (40, 44, 52), "meta")
    peak(c, sx + 520, sy + 340, 280, 140, (120, 130, 146), (214, 222, 232))
    peak(c, sx + 420, sy + 390, 200, 90, (150, 160, 172), (214, 222, 232))
    # the tiles
    names = [d[4], k["asker"], d[1], d[2], ui(rng, k, ["{n}（我）"], ["{n} (me)"]).format(n=me)]
    tw = (sw - 4 * 10) / 5
    for i, who in enumerate(names):
        tx = sx + i * (tw + 10)
        c.rect(tx, 590, tw, 110, (52, 56, 64), radius=6, outline=(120, 210, 140) if i == 0 else None)
        face(c, tx + tw / 2 - 22, 608, 44, who)
        c.text(tx + 8, 676, fit(c, who, 12, tw - 16), 12, white, "meta")
    # the meeting chat
    px = 880
    pw = c.w - px
    c.rect(px, 0, pw, c.h - 64, (255, 255, 255))
    fg, dim = (30, 32, 38), (110, 114, 122)
    c.text(px + 18, 14, ui(rng, k, ["会议聊天"], ["Meeting chat"]), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 14, "×", 16, dim, "chrome")
    c.rect(px, 46, pw, 1, (226, 228, 232))
    everyone = ui(rng, k, ["{n} 对 所有人"], ["{n} to Everyone"])
    private = ui(rng, k, ["{n} 对 你（私聊）"], ["{n} to You (privately)"])
    yours = ui(rng, k, ["你 对 所有人"], ["You to Everyone"])
    text = asked(rng, k, joined=rng.random() < 0.6)
    msgs = [(everyone.format(n=d[5]), "07:58", pick(rng, k, ["大家能听到我说话吗？", "我这边网不好，先关摄像头了"],
                                                      ["Am I coming through for everyone?", "My connection's poor, camera off for now"]), "meta"),
            (everyone.format(n=d[1]), "08:02", pick(rng, k, CHATTER137, EN_CHATTER137), "meta"),
            (everyone.format(n=d[2]), "08:05", "@%s %s" % (d[3], pick(rng, k, ["这周的冰川课你带吗？", "新绳子到了，去仓库拿"],
                                                                          ["are you taking the glacier course this week?",
                                                                           "the new ropes are in the store"])), "meta"),
            (everyone.format(n=k["asker"]), "08:11", pick(rng, k, ["趁大家都在，提一个：\n"], ["While everyone's here:\n"]) + text, "body"),
            (private.format(n=d[3]), "08:12", pick(rng, k, ["会后能打给我吗？说下保险的事", "我晚点发你上次的照片"],
                                                    ["Can you ring me after? Insurance stuff", "I'll send you last season's photos later"]), "meta"),
            (yours, "08:13", pick(rng, k, ACKS137, EN_ACKS137), "meta")]

    def height(body):
        return 38 + 21 * len(wrap(c, body, 14, pw - 40))

    while 62 + sum(height(m[2]) for m in msgs) > c.h - 150 and msgs[0][3] != "body":
        msgs.pop(0)
    y = 62
    for head, when, body, role in msgs:
        if role == "body":
            named(c, px + 18, y, fit(c, head, 12, pw - 90), k["asker"], 12, dim, "meta", bold=True)
        else:
            c.text(px + 18, y, fit(c, head, 12, pw - 90), 12, dim, "meta", bold=True)
        c.text_right(c.w - 16, y, when, 11, dim, "time")
        y += 22
        for j, line in enumerate(wrap(c, body, 14, pw - 40)):
            first = role == "body" and j == 0 and "\n" in body
            c.text(px + 18, y, line, 14, fg, "meta" if first else role)
            y += 21
        y += 16
    c.rect(px + 14, c.h - 140, pw - 28, 62, (246, 247, 249), radius=8, outline=(218, 220, 226))
    c.text(px + 26, c.h - 132, ui(rng, k, ["发送给：所有人"], ["To: Everyone"]), 11, dim, "chrome")
    c.text(px + 26, c.h - 108, ui(rng, k, ["输入消息…"], ["Type message here…"]), 13, dim, "chrome")
    # the controls
    c.rect(0, c.h - 64, c.w, 64, (20, 22, 26))
    for i, label in enumerate(ui(rng, k, [["静音", "停止视频", "参会者", "共享屏幕", "聊天", "录制"]],
                                  [["Mute", "Stop video", "Participants", "Share screen", "Chat", "Record"]])):
        c.text(40 + i * 130, c.h - 38, label, 12, light, "chrome")
    c.rect(c.w - 120, c.h - 50, 96, 36, (210, 50, 50), radius=8)
    c.text(c.w - 104, c.h - 41, ui(rng, k, ["离开会议"], ["Leave"]), 13, (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_tour_order(rng, scale, fonts):
    """The guiding company's booking back end on a private ascent's order: the client, the tour with its guide and
    dates, the items and the client's own note; the notes and history beside it, newest first, where the asker
    adds an internal note asking the designer for the design work, under the booking's events by others; the
    signed-in user at the top."""
    k = content137(rng, *novel.item(rng, ORDER137))
    c = Canvas(1280, 800, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 34, 40), (110, 116, 126), (224, 226, 230)
    white = (255, 255, 255)
    accent = rng.choice([(20, 110, 80), (40, 80, 160), (170, 70, 30)])
    d = k["decoys"]
    me, guide, client = d[0], d[1], d[2]
    partner = others137(rng, k, 1)[0]
    office = pick(rng, k, *OFFICES137)
    mount = pick(rng, k, *PEAKS137)
    c.rect(0, 0, 200, c.h, mix(accent, (0, 0, 0), 0.55))
    c.text(20, 20, fit(c, office, 15, 170), 15, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "订单", "行程", "向导", "装备", "客户", "设置"]],
                             [["Overview", "Orders", "Tours", "Guides", "Gear", "Clients", "Settings"]])):
        if i == 1:
            c.rect(0, 70 + i * 42, 200, 40, mix(accent, (0, 0, 0), 0.3))
        c.text(24, 81 + i * 42, m, 13, (232, 236, 240), "chrome", bold=i == 1)
    c.rect(200, 0, c.w - 200, 56, white)
    c.rect(200, 56, c.w - 200, 1, rule)
    no = "#AG-%04d" % rng.randrange(1000, 9999)
    c.text(224, 19, ui(rng, k, ["订单 / {n}"], ["Orders / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    px, pw = 224, 620
    c.rect(px, 76, pw, c.h - 96, white, radius=6, outline=rule)
    c.text(px + 24, 96, no, 20, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 20, True), 99, ui(rng, k, ["已确认"], ["Confirmed"]), 12, white, accent, "chrome")
    c.text_right(px + pw - 24, 102, ui(rng, k, ["下单于 5月28日 21:40"], ["Placed 28 May, 21:40"]), 12, grey, "time")
    c.rect(px + 24, 136, pw - 48, 1, rule)
    # the client and the tour
    col = [px + 24, px + 330]
    c.text(col[0], 150, ui(rng, k, ["客户"], ["Client"]), 12, grey, "chrome", bold=True)
    face(c, col[0], 174, 30, client)
    c.text(col[0] + 40, 174, fit(c, client, 14, 250), 14, fg, "meta")
    c.text(col[0] + 40, 194, ui(rng, k, ["2 人 · 回头客"], ["2 people · returning"]), 12, grey, "meta")
    phone = pick(rng, k, ["139 {a} {b}"], ["+41 79 {a} {b}"]).format(a=rng.randrange(100, 999), b=rng.randrange(1000, 9999))
    c.text(col[0], 222, phone, 12, grey, "meta")
    c.text(col[1], 150, ui(rng, k, ["行程"], ["Tour"]), 12, grey, "chrome", bold=True)
    c.text(col[1], 174, fit(c, pick(rng, k, ["{m} 两日登顶"], ["{m}, two-day ascent"]).format(m=mount), 14, 260), 14, fg, "meta", bold=True)
    c.text(col[1], 196, ui(rng, k, ["6月21日–22日 · 住 {h}"], ["21–22 June · night at {h}"]).format(h=pick(rng, k, *HUTS137)), 12, grey, "time")
    c.text(col[1], 218, fit(c, ui(rng, k, ["向导：{g}"], ["Guide: {g}"]).format(g=guide), 13, 260), 13, fg, "meta")
    c.rect(px + 24, 250, pw - 48, 1, rule)
    # the items
    cur = pick(rng, k, ["¥"], ["CHF "])
    items = pick(rng, k, [[("私人向导两日登顶（1:2）", 5200), ("山屋半膳 × 2", 620), ("冰爪与安全带租赁", 180)]],
                 [[("Private guide, two-day ascent (1:2)", 1650), ("Hut half-board x 2", 196), ("Crampon and harness hire", 60)]])
    y = 266
    for what, price in items:
        c.text(px + 24, y, what, 13, fg, "meta")
        c.text_right(px + pw - 24, y, "%s%s" % (cur, format(price, ",")), 13, fg, "meta")
        y += 30
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 12, ui(rng, k, ["合计"], ["Total"]), 13, fg, "meta", bold=True)
    c.text_right(px + pw - 24, y + 12, "%s%s" % (cur, format(sum(p for _, p in items), ",")), 13, fg, "meta", bold=True)
    y += 56
    # who is climbing, with the sizes of the hired gear
    c.text(px + 24, y, ui(rng, k, ["参加者"], ["Climbers"]), 12, grey, "chrome", bold=True)
    gear = ui(rng, k, ["鞋码 {b} · 安全带 {h}"], ["Boots {b} · harness {h}"])
    for j, (who, boots, harness) in enumerate(((client, rng.choice([38, 39, 40]), "S"), (partner, rng.choice([42, 43, 44]), "M"))):
        c.text(px + 24, y + 26 + j * 26, fit(c, who, 13, 250), 13, fg, "meta")
        c.text(px + 300, y + 26 + j * 26, gear.format(b=boots, h=harness), 13, grey, "meta")
    y += 92
    c.text(px + 24, y, ui(rng, k, ["客户备注"], ["Client's note"]), 12, grey, "chrome", bold=True)
    c.rect(px + 24, y + 24, pw - 48, 90, (250, 250, 251), radius=4, outline=rule)
    lines_at(c, px + 38, y + 36, pick(rng, k, ["这次是我先生五十岁生日，想在山顶给他一个惊喜。我们体力还行，但是第一次上四千米。"],
                                      ["It's my husband's fiftieth and we'd like to surprise him at the top. We're fit, "
                                       "but it's our first time above four thousand metres."]), 13, fg, "meta", pw - 76, 1.6)
    # notes and history
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, c.h - 96, white, radius=6, outline=rule)
    c.text(sx + 18, 94, ui(rng, k, ["备注与记录"], ["Notes and history"]), 15, fg, "chrome", bold=True)
    c.rect(sx + 18, 126, sw - 36, 40, (248, 249, 250), radius=6, outline=rule)
    c.text(sx + 30, 137, ui(rng, k, ["添加内部备注…"], ["Add an internal note…"]), 13, grey, "chrome")
    note = "@%s " % me + asked(rng, k, joined=rng.random() < 0.6)
    byline = ui(rng, k, ["{n} 添加了内部备注 · 20分钟前"], ["{n} added an internal note · 20 min ago"]).format(n=k["asker"])
    y = 188
    face(c, sx + 18, y, 28, k["asker"])
    named(c, sx + 56, y + 4, fit(c, byline, 12, sw - 76), k["asker"], 12, grey, "time")
    lines = wrap(c, note, 13, sw - 90)
    c.rect(sx + 56, y + 26, sw - 74, 20 + 20 * len(lines), (255, 248, 222), radius=6)
    for j, line in enumerate(lines):
        c.text(sx + 66, y + 36 + 20 * j, line, 13, fg, "body")
    y += 66 + 20 * len(lines)
    events = [(d[3], ui(rng, k, ["{n} 把集合时间改为 06:00"], ["{n} changed the meeting time to 06:00"]), ui(rng, k, ["昨天 17:20"], ["Yesterday 17:20"])),
              (None, ui(rng, k, ["客户已支付定金"], ["Client paid the deposit"]), ui(rng, k, ["5月29日 09:02"], ["29 May, 09:02"])),
              (d[4], ui(rng, k, ["{n} 指派 {g} 为向导"], ["{n} assigned {g} as guide"]), ui(rng, k, ["5月28日 22:15"], ["28 May, 22:15"])),
              (client, ui(rng, k, ["{n} 在网站下单"], ["{n} booked on the website"]), ui(rng, k, ["5月28日 21:40"], ["28 May, 21:40"]))]
    for who, what, when in events:
        if y + 60 > c.h - 30:
            break
        if who:
            face(c, sx + 18, y, 28, who)
        else:
            c.circle(sx + 22, y + 4, 20, (200, 204, 210))
        yy = lines_at(c, sx + 56, y + 2, what.format(n=who, g=guide), 13, fg, "meta", sw - 76)
        c.text(sx + 56, yy, when, 11, grey, "time")
        y = yy + 30
    return c, k["truth"]


def cx_shared_album(rng, scale, fonts):
    """A shared photo album on a phone: the summit day's album with the asker's invitation at its top ("name shared
    this album with you", her note with the request, accept or decline), the members, the photos, and the
    activity of the others who added photos and commented; the tabs at the foot."""
    k = content137(rng, *novel.item(rng, ALBUM137))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    mount = pick(rng, k, *PEAKS137)
    gen.status_bar(c, th, rng)
    c.text(12, 40, ui(rng, k, ["< 相簿"], ["< Albums"]), 15, th["accent"], "chrome")
    c.text_right(c.w - 16, 40, "···", 16, th["accent"], "chrome")
    title = pick(rng, k, ["{m} 登顶 · 6月8日"], ["{m} summit, 8 June"]).format(m=mount)
    y = lines_at(c, 16, 66, title, 22, fg, "meta", c.w - 32, 1.3, bold=True)
    count = rng.randrange(40, 120)
    c.text(16, y + 4, ui(rng, k, ["{p} 张照片 · {m} 位成员"], ["{p} photos · {m} members"]).format(p=count, m=5), 12, grey, "meta")
    # the invitation
    x, w = 12, c.w - 24
    note = pick(rng, k, ["上周登顶的照片都在这儿了。", "这次天气好，照片拍得不错。"],
                ["All the photos from last week's summit are in here.", "We had the weather for it, the photos came out well."]) + "\n" + asked(rng, k, joined=True)
    lines = wrap(c, note, 13, w - 40)
    head = ui(rng, k, ["{n} 共享了这个相簿给你"], ["{n} shared this album with you"]).format(n=k["asker"])
    heads = wrap(c, head, 14, w - 70)[:2]
    h = 98 + 20 * len(heads) + 20 * len(lines)
    y += 30
    c.rect(x, y, w, h, th["panel"], radius=12)
    face(c, x + 14, y + 14, 36, k["asker"])
    for j, line in enumerate(heads):
        named(c, x + 60, y + 14 + 20 * j, line, k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 60, y + 16 + 20 * len(heads), when137(rng, k), 11, grey, "time")
    yy = y + 44 + 20 * len(heads)
    c.rect(x + 14, yy - 2, 3, 20 * len(lines), mix(th["panel"], th["accent"], 0.6))
    first = len(wrap(c, note.split("\n")[0], 13, w - 40))
    for j, line in enumerate(lines):
        c.text(x + 24, yy, line, 13, fg, "meta" if j < first else "body")
        yy += 20
    bw = (w - 42) / 2
    for i, label in enumerate(ui(rng, k, [["接受", "拒绝"]], [["Accept", "Decline"]])):
        c.rect(x + 14 + i * (bw + 14), yy + 8, bw, 30, th["accent"] if i == 0 else mix(th["panel"], fg, 0.08), radius=15)
        c.text(x + 14 + i * (bw + 14) + (bw - c.width(label, 13)) / 2, yy + 14, label, 13, (255, 255, 255) if i == 0 else fg, "chrome")
    y += h + 12
    # the members
    slot = (c.w - 32) / 3
    for i, who in enumerate([d[1], d[2], d[3]]):
        face(c, 16 + i * slot, y, 24, who)
        c.text(46 + i * slot, y + 4, fit(c, who, 12, slot - 36), 12, grey, "meta")
    y += 38
    # the photos: skies, a summit each, the snow in front
    skies = [(120, 170, 220), (200, 220, 240), (250, 200, 150), (90, 130, 190)]
    tile = (c.w - 4) / 3
    rows = 2 if y > 360 else 3
    for i in range(3 * rows):
        tx, ty = (i % 3) * (tile + 2), y + (i // 3) * (tile + 2)
        c.rect(tx, ty, tile, tile, rng.choice(skies))
        pw, top = tile * rng.uniform(0.6, 0.9), tile * rng.uniform(0.2, 0.45)
        peak(c, tx + rng.uniform(0, tile - pw), ty + top, pw, tile * 0.86 - top, rng.choice([(90, 96, 110), (110, 104, 100)]))
        c.rect(tx, ty + tile * 0.86, tile, tile * 0.14, (232, 236, 240))
    y += rows * (tile + 2) + 12
    # the activity
    acts = [(d[1], ui(rng, k, ["{n} 添加了 {p} 张照片"], ["{n} added {p} photos"]).format(n=d[1], p=rng.randrange(6, 30))),
            (d[2], pick(rng, k, ["{n}：这张日出绝了！@{m}"], ["{n}: that sunrise! @{m}"]).format(n=d[2], m=d[4])),
            (d[3], ui(rng, k, ["{n} 喜欢了 3 张照片"], ["{n} liked 3 photos"]).format(n=d[3]))]
    for who, what in acts:
        if y + 40 > c.h - 76:
            break
        face(c, 16, y, 26, who)
        c.text(50, y + 4, fit(c, what, 13, c.w - 66), 13, fg, "meta")
        y += 36
    c.rect(0, c.h - 70, c.w, 70, th["bar"])
    for i, tab in enumerate(ui(rng, k, [["图库", "为你推荐", "相簿", "搜索"]], [["Library", "For You", "Albums", "Search"]])):
        c.text(18 + i * 96, c.h - 44, tab, 12, th["accent"] if i == 2 else grey, "chrome")
    return c, k["truth"]


LOOKS137 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS137, "novel137.")
