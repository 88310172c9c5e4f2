#!/usr/bin/python3 -B
"""A seventy-first group of screens, all from interior design, furniture and
home renovation (an interior studio's chat with its client, a furniture
shop's showroom display ticket, a renovation contractor's site group, a
kitchen showroom's quote mail, a home-decor brand's social DMs, a flooring
supplier's sample order form, a mood-board app with its comments, a building
materials market stall's texts), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel71.py --out DIR [--seed novel71] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel71.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON71 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗郑梁谢宋唐"
RARE71 = "亓"
GIVEN71 = ["书棠", "念禾", "屿白", "若棠", "小凤", "檀溪", "榆生", "枫眠", "樟华", "楠溪", "槐安", "桦林", "杉杉", "柚宁", "桂馨",
           "苇杭", "荻秋", "艾青", "依依", "芮希", "筠竹", "栎阳", "秋萍"]
EN_FIRST71 = ["Livia", "Marcella", "Courtney", "Gary", "Deborah", "Brandon", "Tyler", "Dylan", "Chloe", "Jade", "Gregor",
              "Murdo"]
EN_LAST71 = ["Tallis", "Laycock", "Pennefather", "Gillow", "Ketteridge", "Trelawny", "Wainhouse", "Liddiard", "Attwood", "Pybus",
             "Shipley", "Tebbutt", "Allsop", "Brockbank", "Cowgill", "Dewhirst"]
PINYIN71 = ["Tang Shutang", "Xie Yu'an", "Liang Jinyan", "Song Peiran", "Zheng Nianhe", "Luo Yubai"]

# what each look's asker is most likely to want
CLIENT71 = ([("全屋配色方案展示板", "配色方案"), ("软装清单排版", "软装清单"), ("客厅效果图标注版", "标注版")],
            [("colour scheme board for the whole flat", "colour scheme"), ("furnishing schedule layout", "furnishing schedule"),
             ("annotated living-room render", "living-room render")])
DISPLAY71 = ([("样品标价卡", "标价卡"), ("展厅促销立牌", "促销立牌"), ("沙发功能说明卡", "功能说明卡")],
             [("set of floor-model price tags", "floor-model price"), ("showroom offer stand", "offer stand"),
              ("recliner feature card", "feature card")])
SITE71 = ([("工地外墙喷绘", "外墙喷绘"), ("施工公告牌", "施工公告"), ("工地大门喷绘", "大门喷绘")],
          [("scaffold wrap print", "scaffold wrap"), ("site gate banner", "site gate banner"),
           ("van side livery", "van side")])
KITCHEN71 = ([("橱柜报价单模板", "橱柜报价单"), ("台面选材对比页", "台面"), ("门板颜色样卡", "颜色样卡")],
             [("kitchen quote template", "quote template"), ("worktop comparison sheet", "worktop"),
              ("cabinet door swatch card", "swatch card")])
DECOR71 = ([("抱枕新品上新图", "抱枕"), ("香薰蜡烛礼盒贴纸", "蜡烛礼盒"), ("小红书笔记封面", "笔记封面")],
           [("cushion launch post", "cushion"), ("candle gift box sticker", "candle gift box"), ("story cover for the rug edit", "rug edit")])
SAMPLE71 = ([("样板盒外包装", "样板盒外包装"), ("木纹样册内页", "样册"), ("铺装示意图", "铺装示意")],
            [("sample box sleeve", "sample box sleeve"), ("plank swatch booklet", "swatch booklet"), ("herringbone laying diagram", "laying diagram")])
SWATCH71 = ([("客户提案封面", "提案封面"), ("材质灵感拼图", "灵感拼图"), ("色板海报", "色板")],
            [("client pitch cover", "pitch cover"), ("materials collage", "materials collage"), ("palette poster", "palette poster")])
STALL71 = ([("瓷砖店招牌灯箱", "招牌灯箱"), ("摊位价目表", "摊位价目表"), ("店铺联系卡", "店铺联系卡")],
           [("stall shop sign", "stall shop sign"), ("tile price board", "tile price board"), ("trade card", "trade card")])

ASKS71 = ["能帮我们弄个{d}吗", "{d}想请设计这边出一下", "我们这边缺个{d}，麻烦啦", "帮忙设计一份{d}呗"]
EN_ASKS71 = ["Would you be up for doing a {d}?", "Hoping you can knock up a {d}", "Fancy designing a {d} for us?",
             "Need your help with a {d}, if you've got space"]
# boards and hoardings are measured large, print in paper sizes, tags and stickers small
LARGE_SIZES71 = ([("宽3米 高1.8米", "3m×1.8m"), ("A0 立着", "A0"), ("90×180cm", "90cm×180cm"), ("6米乘2米", "6m×2m")],
                 [("3 m wide by 1.8 m high", "3m×1.8m"), ("A0 standing", "A0"), ("90 x 180 cm", "90cm×180cm")])
PAPER_SIZES71 = ([("A4 双面印", "A4"), ("A3 横着排", "A3"), ("210×210mm", "210mm×210mm"), ("B5 大小", "B5")],
                 [("A4, double-sided", "A4"), ("A3 on its side", "A3"), ("210 x 210mm", "210mm×210mm")])
SMALL_SIZES71 = ([("7×4.5厘米", "7cm×4.5cm"), ("92×56mm", "92mm×56mm"), ("A8", "A8"), ("直径7.5cm", "7.5cm")],
                 [("92 x 56 mm", "92mm×56mm"), ("70 by 45mm", "70mm×45mm"), ("A8", "A8"), ("75mm across", "75mm")])
SCREEN_SIZES71 = ([("1500*2000 竖图", "1500×2000"), ("2400×1200px", "2400×1200"), ("1242 宽 1660 高", "1242×1660")],
                  [("1500 x 2000", "1500×2000"), ("2400 by 1200 px", "2400×1200")])
SIZE_FORMS71 = ["规格定的{s}", "照{s}做就好", "墙面留的位置是{s}"]
EN_SIZE_FORMS71 = ["wants to come out at {s}", "planned at {s}", "{s} is the size we've got"]
DEADLINES71 = [("下周二量房前", "下周二量房"), ("周六开放日前", "周六开放日"), ("12月23日傍晚", "12月23日傍晚"), ("周四收工前", "周四收工"),
               ("装窗帘那天之前", "装窗帘那天"), ("周日软装进场前", "周日软装进场"), ("月底交房前", "月底交房")]
EN_DEADLINES71 = [("before Saturday's open house", "Saturday's open house"), ("by Thursday the 24th", "Thursday the 24th"),
                  ("before the tilers start on Monday", "tilers start on Monday"), ("ahead of the Boxing Day sale", "Boxing Day sale"),
                  ("before the plasterer's visit", "plasterer's visit"), ("before the client walkthrough", "client walkthrough")]
DEADLINE_FORMS71 = ["{t}要能贴上去", "{t}拿得到就行", "{t}能看到初稿吗", "{t}得出稿"]
EN_DEADLINE_FORMS71 = ["would be great to have it {t}", "{t} would be spot on", "ideally finished {t}"]
CHATTER71 = ["瓷砖到货了在楼下", "物业说下午不能开电锤", "主卧窗帘杆装歪了", "木工明天进场", "样板间钥匙在前台"]
EN_CHATTER71 = ["Skip arrives Tuesday morning", "Plasterer is running a day late", "The oak samples came in",
                "Parking permit is on the dashboard"]
ACKS71 = ["好的，晚上先给你两版", "收到，户型图发我一下", "没问题，我先排个初稿", "可以，我问下工厂色号"]
EN_ACKS71 = ["Lovely, first pass tomorrow", "Sure, send me the floor plan", "On it, two options to start",
             "Will do, checking the colour codes"]


person71 = novel.person_of(EN_FIRST71, EN_LAST71, PINYIN71, ["Tang", "Liang", "Zheng"], RARE71, COMMON71, GIVEN71)


WORDS71 = dict(person=person71, asks=(ASKS71, EN_ASKS71), deadlines=(DEADLINES71, EN_DEADLINES71),
               size_forms=(SIZE_FORMS71, EN_SIZE_FORMS71), deadline_forms=(DEADLINE_FORMS71, EN_DEADLINE_FORMS71), mend=novel.as_written)


content71 = novel.content_of(WORDS71, EN_FIRST71, EN_LAST71)


theme71 = novel.theme_of(((24, 22, 20), (38, 35, 32), (232, 228, 222), (150, 144, 136)),
                         ((244, 241, 236), (255, 255, 255), (34, 30, 28), (120, 114, 106)))


def messages71(rng, k):
    """The request as a chat sends it: in one message, or a message for each part, each begun as a sentence."""
    if rng.random() < 0.5:
        return [request_text2(rng, k, joined=True)]
    return [p[0].upper() + p[1:] for p in (k["ask"], k["size"], k["deadline"]) if p]


# ---------------------------------------------------------------- looks

def cs_client_chat(rng, scale, fonts):
    """An interior studio's group chat with a client household on a phone: the studio's project manager posts the
    site photo, the client asks for the design work under her name in one bubble or several, her partner chimes in,
    the designer's own reply sits on the right."""
    k = content71(rng, CLIENT71, rng.choice([PAPER_SIZES71, SCREEN_SIZES71]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    other, own = (mix(th["bg"], fg, 0.07) if th["bg"] == th[key] else th[key] for key in ("other", "own"))
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["栖木设计·滨江花园3栋(%d)", "禾舍空间 × 翠湖苑项目(%d)"], ["Oakroom Interiors · Flat 12 (%d)",
                                                                              "Mill Lane reno + studio (%d)"])
    gen.title_bar(c, th, rng, 28, fit(c, group % rng.randrange(4, 9), 17, 260))

    def stamp(y, text):
        c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
        return y + 26

    def named(y, name, text, role):
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        return bubble(c, 60, y + 18, text, 14, 262, fg, other, role) + 14

    y = stamp(86, ui(rng, k, ["昨天 20:13"], ["Yesterday 8:13 PM"]))
    gen.avatar(c, 12, y, 38, rng, d[0])
    c.text(60, y, d[0], 11, grey, "meta")
    c.rect(60, y + 18, 190, 120, mix(rng.choice(gen.AVATARS), (200, 190, 170), 0.6), radius=8)
    c.text(70, y + 112, pick(rng, k, ["客厅现场 12.15"], ["Living room, 15 Dec"]), 11, (255, 255, 255), "meta")
    y = named(y + 152, d[0], pick(rng, k, ["吊顶今天封板了，大家看下", "地暖打压测试通过了"],
                                  ["Ceiling boarded today, have a look", "Underfloor heating passed the pressure test"]), "meta")
    y = stamp(y, ui(rng, k, ["10:26"], ["10:26 AM"]))
    parts = messages71(rng, k)
    y = named(y, k["asker"], parts.pop(0), "body")
    for part in parts:
        y = bubble(c, 60, y, part, 14, 262, fg, other, "body") + 14
    if rng.random() < 0.7:
        y = named(y, d[1], pick(rng, k, ["我同意，顺便问下沙发什么时候到", "+1，颜色别太冷就行"],
                                ["Agreed, also when does the sofa arrive?", "+1, nothing too cold please"]), "meta")
    if rng.random() < 0.8 and y < c.h - 120:
        bubble(c, 0, y, pick(rng, k, ACKS71, EN_ACKS71), 14, 240, fg, own, "meta", right=c.w - 12)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cs_display_tag(rng, scale, fonts):
    """A furniture shop's showroom display ticket, printed and sometimes photographed on the counter: the store and
    zone, who raised it, the store manager and the visual merchandiser as rows, the floor models in a table, the
    design ask in a box and the manager's sign-off line at the foot."""
    k = content71(rng, DISPLAY71, SMALL_SIZES71, no_size=0.15)
    paper = (252, 251, 247)
    c = Canvas(860, 780, scale, paper, fonts)
    ink, grey = (30, 28, 26), (104, 100, 96)
    d = k["decoys"]
    c.text(60, 54, pick(rng, k, ["林居家具 · 展厅陈列单"], ["Hartley & Vane Furniture · Display ticket"]), 20, ink, "chrome", bold=True)
    c.text_right(c.w - 60, 60, "No. %05d" % rng.randrange(100000), 13, grey, "meta")
    c.rect(60, 92, c.w - 120, 2, ink)
    rows = [(ui(rng, k, ["门店"], ["Store"]), pick(rng, k, ["红星卖场 3F-A12"], ["Leeds Kirkstall"]), "meta"),
            (ui(rng, k, ["区域"], ["Zone"]), ui(rng, k, ["客厅区 / 沙发"], ["Living / sofas"]), "meta"),
            (ui(rng, k, ["发起人"], ["Raised by"]), k["asker"], "sender"), (ui(rng, k, ["店长"], ["Manager"]), d[0], "meta"),
            (ui(rng, k, ["陈列师"], ["VM"]), d[1], "meta"), (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026.12.15"], ["15/12/26"]), "time")]
    if rng.random() < 0.4:
        rows[2], rows[3] = rows[3], rows[2]
    for i, (label, value, role) in enumerate(rows):
        field(c, 60 + (i % 2) * 380, 112 + (i // 2) * 30, label, value, 14, ink, grey, role, 90)
    heads = ui(rng, k, [["型号", "品名", "面料 / 颜色", "展价"]], [["Code", "Item", "Cover", "Floor price"]])
    xs = [60, 180, 420, 640]
    y = 220
    c.rect(60, y, c.w - 120, 32, mix(paper, ink, 0.08))
    for x, h in zip(xs, heads):
        c.text(x + 8, y + 8, h, 13, ink, "chrome", bold=True)
    items = pick(rng, k, [[("三人位布艺沙发", "燕麦色棉麻"), ("电动单椅", "焦糖色真皮"), ("岩板茶几", "鱼肚白"), ("圆角边几", "胡桃木")]],
                 [[("Three-seat sofa", "Oat linen"), ("Power recliner", "Tan leather"), ("Coffee table", "Ceramic top"),
                   ("Side table", "Walnut")]])
    for i, (name, cover) in enumerate(items):
        y += 32
        c.rect(60, y + 31, c.w - 120, 1, mix(paper, ink, 0.25))
        for x, v in zip(xs, ["SF-%03d" % rng.randrange(1000), name, cover, ui(rng, k, ["¥%d"], ["£%d"]) % rng.randrange(900, 9000)]):
            c.text(x + 8, y + 8, v, 13, ink, "meta")
    y += 66
    c.text(60, y, ui(rng, k, ["需设计物料"], ["Graphics needed"]), 15, ink, "chrome", bold=True)
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    h = len(wrap(c, text, 15, c.w - 160)) * 26 + 30
    c.rect(60, y + 30, c.w - 120, h, None, outline=ink)
    y = lines_at(c, 80, y + 44, text, 15, ink, "body", c.w - 160, 1.7) + 40
    lines_at(c, 60, y, pick(rng, k, ["价签统一用门店VI色，字要大。"], ["House font only, prices big enough to read from the aisle."]),
             13, grey, "meta", c.w - 120)
    c.rect(60, c.h - 110, c.w - 120, 1, ink)
    c.text(60, c.h - 92, ui(rng, k, ["店长签字：{a}        陈列完成：□"], ["Manager sign-off: {a}        Set up: □"]).format(a=d[0]),
           13, grey, "meta")
    if rng.random() < 0.45:
        photographed(c, rng)
    return c, k["truth"]


def cs_site_group(rng, scale, fonts):
    """A renovation contractor's site group on a phone, its messages in the compact "name: text" form under a pinned
    daily-progress card: the foreman and trades report in, the contractor's boss asks for the design work, the
    homeowner is @-mentioned."""
    k = content71(rng, SITE71, LARGE_SIZES71)
    bg, panel, fg, grey = theme71(rng, 0.45)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(230, 120, 30), (40, 140, 200), (60, 160, 90)])
    c.rect(0, 0, c.w, 28, panel)
    c.text(16, 6, "%d:%02d" % (rng.randrange(7, 19), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 28, c.w, 48, panel)
    title = pick(rng, k, ["顺达装饰·锦绣苑8-1202 工地群", "筑匠家装 施工群(%d)" % rng.randrange(6, 20)],
                 ["Brightwell Builders · 14 Ash Grove", "Kitchen extension crew"])
    c.text(16, 42, fit(c, title, 16, c.w - 40), 16, fg, "chrome", bold=True)
    c.rect(12, 88, c.w - 24, 96, mix(panel, accent, 0.15), radius=8)
    c.text(24, 98, ui(rng, k, ["置顶 · 今日施工"], ["Pinned · Today on site"]), 12, accent, "chrome", bold=True)
    plan = pick(rng, k, ["水电开槽 / 厨房墙砖铺贴", "卫生间闭水第二天"], ["First fix electrics, kitchen tiling", "Screed drying, keep off"])
    c.text(24, 122, fit(c, plan, 14, c.w - 60), 14, fg, "meta")
    c.text(24, 150, ui(rng, k, ["工长：{a}"], ["Foreman: {a}"]).format(a=d[0]), 12, grey, "meta")
    y = 204
    lines = [(d[0], pick(rng, k, ["材料已经到小区门口了", "电工八点半到"], ["Materials are at the gate", "Sparky in at 8:30"]), "meta"),
             (d[2], pick(rng, k, CHATTER71, EN_CHATTER71), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body"),
             (d[3], pick(rng, k, ["@{b} 业主明天来验收吗？", "@{b} 插座位置再确认下"],
                         ["@{b} is the owner coming round tomorrow?", "@{b} can you confirm socket heights?"]).format(b=d[4]), "meta")]
    if rng.random() < 0.5:
        lines[1], lines[2] = lines[2], lines[1]
    for i, (who, text, role) in enumerate(lines):
        c.text(16, y, ui(rng, k, ["%d:%02d"], ["%d:%02d"]) % (8 + i, rng.randrange(60)), 10, grey, "time")
        y = said(c, 16, y + 16, who + ui(rng, k, ["："], [": "]), text, 14, fg, accent, role, c.w - 36, 1.55) + 14
    if rng.random() < 0.7:
        c.text(16, y, ui(rng, k, ["{a} 撤回了一条消息"], ["{a} unsent a message"]).format(a=d[5]), 11, grey, "meta")
    c.rect(0, c.h - 54, c.w, 54, panel)
    c.rect(14, c.h - 44, c.w - 28, 34, bg, radius=17)
    c.text(30, c.h - 36, ui(rng, k, ["发消息…"], ["Message…"]), 13, grey, "chrome")
    return c, k["truth"]


def cs_kitchen_quote(rng, scale, fonts):
    """A kitchen showroom's quote mail in a desktop client: From is the showroom's sales adviser (the asker), To the
    designer, Cc the fitter; the body asks for the design work over a quote table of units and worktops, the adviser
    signs off, and the homeowner's earlier mail is quoted below."""
    k = content71(rng, KITCHEN71, PAPER_SIZES71)
    bg, panel, fg, grey = theme71(rng, 0.25)
    c = Canvas(1200, 740, scale, bg, fonts)
    d = k["decoys"]
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, 250, c.h, mix(bg, fg, 0.04))
    for i, (who, sub) in enumerate(zip([d[4], k["asker"], d[5]], pick(rng, k, [["灯具到货通知", "报价 #%d 跟进", "门店周会"]],
                                                                       [["Lighting delivery", "Quote #%d follow-up", "Showroom rota"]]))):
        y = 24 + i * 70
        if i == 1:
            c.rect(0, y - 10, 250, 70, mix(panel, (200, 150, 80), 0.18))
        c.text(18, y, fit(c, who, 13, 210), 13, fg, "meta", bold=True)
        c.text(18, y + 22, fit(c, sub.replace("%d", str(rng.randrange(1000, 9999))), 12, 210), 12, grey, "meta")
    x, w = 280, c.w - 310
    c.rect(250, 0, c.w - 250, c.h, panel)
    c.text(x, 24, pick(rng, k, ["关于御景湾 L 型厨房报价"], ["Re: L-shaped kitchen, 7 Orchard Close"]), 19, fg, "chrome", bold=True)
    domain = pick(rng, k, ["chuyue-home.cn"], ["hearthline-kitchens.co.uk", "oakandslate.com"])
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <sales@%s>" % (k["asker"], domain), "sender"),
            (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"), (ui(rng, k, ["抄送"], ["Cc"]), d[1], "meta"),
            (ui(rng, k, ["时间"], ["Sent"]), ui(rng, k, ["2026年12月15日 16:22"], ["Tue 15 Dec 2026 16:22"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 62 + i * 24, label, value, 13, fg, grey, role, 70)
    c.rect(x, 166, w, 1, rule)
    y = lines_at(c, x, 184, pick(rng, k, ["{a}你好，"], ["Hi {a},"]).format(a=d[0]), 14, fg, "meta", w)
    y = lines_at(c, x, y + 6, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    heads = ui(rng, k, [["项目", "规格", "数量", "小计"]], [["Item", "Spec", "Qty", "Subtotal"]])
    xs = [x, x + 300, x + 560, x + 680]
    c.rect(x, y, w, 30, mix(panel, fg, 0.06))
    for xx, h in zip(xs, heads):
        c.text(xx + 8, y + 7, h, 12, fg, "chrome", bold=True)
    units = pick(rng, k, [[("地柜", "800 宽 烤漆"), ("吊柜", "600 宽 平板"), ("石英石台面", "20mm 厚"), ("水槽", "单槽 台下")]],
                 [[("Base unit", "800 wide, matt"), ("Wall unit", "600 wide, shaker"), ("Quartz worktop", "20mm"),
                   ("Sink", "Undermount")]])
    for i, (item, spec) in enumerate(units):
        y += 30
        row = [item, spec, str(rng.randrange(1, 6)), ui(rng, k, ["¥%d"], ["£%d"]) % rng.randrange(300, 6000)]
        for xx, v in zip(xs, row):
            c.text(xx + 8, y + 7, v, 12, fg, "meta")
        c.rect(x, y + 29, w, 1, rule)
    y += 50
    for i, line in enumerate([pick(rng, k, ["谢谢，"], ["Many thanks,", "Cheers,"]), k["asker"],
                              pick(rng, k, ["厨悦整体厨房 · 展厅顾问"], ["Showroom adviser, Hearthline Kitchens"])]):
        c.text(x, y + i * 22, line, 13, fg if i < 2 else grey, "meta")
    y += 84
    c.rect(x, y, 3, 70, rule)
    c.text(x + 14, y + 4, ui(rng, k, ["{a} 于 12月14日 写道："], ["On 14 Dec, {a} wrote:"]).format(a=d[2]), 12, grey, "meta")
    lines_at(c, x + 14, y + 28, pick(rng, k, ["台面想换成浅灰色，预算可以再加一点。"], ["Could the worktop be a paler grey? We can stretch a bit."]),
             12, grey, "meta", w - 20)
    return c, k["truth"]


def cs_decor_dms(rng, scale, fonts):
    """A home-decor brand's social inbox on the desktop: the list of conversations with other shoppers and
    creators, the open thread headed by the asker's display name and handle, the brand's marketing lead asking
    the freelance designer for the design work, a shared post card from another account in between."""
    k = content71(rng, DECOR71, rng.choice([SCREEN_SIZES71, SMALL_SIZES71]))
    bg, panel, fg, grey = theme71(rng, 0.5)
    c = Canvas(1180, 780, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(220, 60, 110), (90, 90, 220), (20, 150, 140)])
    c.rect(0, 0, 340, c.h, panel)
    c.text(24, 24, ui(rng, k, ["私信"], ["Messages"]), 20, fg, "chrome", bold=True)
    c.text_right(320, 30, ui(rng, k, ["请求 (%d)"], ["Requests (%d)"]) % rng.randrange(2, 30), 12, accent, "chrome")
    inbox = [(d[0], pick(rng, k, ["这个地毯还有货吗？"], ["Is the jute rug back in stock?"])),
             (k["asker"], pick(rng, k, ["好的，等你消息"], ["Brilliant, speak soon"])),
             (d[1], pick(rng, k, ["合作的事情想聊聊"], ["Loved the collab idea!"])), (d[2], pick(rng, k, ["已读"], ["Seen"]))]
    for i, (who, last) in enumerate(inbox):
        y = 76 + i * 72
        if i == 1:
            c.rect(0, y - 8, 340, 72, mix(panel, accent, 0.12))
        dot(c, 20, y, 44, rng, who)
        c.text(76, y + 2, fit(c, who, 14, 240), 14, fg, "meta", bold=True)
        c.text(76, y + 24, fit(c, last, 12, 240), 12, grey, "meta")
    x = 370
    handle = "@" + rng.choice(["loomandlinen", "nest.and.nook", "qiuhe.home", "whitebirch_living"])
    dot(c, x, 20, 44, rng, k["asker"])
    c.text(x + 56, 20, k["asker"], 16, fg, "sender", bold=True)
    c.text(x + 56, 44, handle, 12, grey, "meta")
    c.rect(340, 80, c.w - 340, 1, mix(panel, fg, 0.15))
    other, own = mix(bg, fg, 0.1), accent
    y = 100
    c.text(740, y, ui(rng, k, ["12月15日 14:08"], ["15 Dec, 2:08 PM"]), 11, grey, "time")
    y += 28
    c.rect(x, y, 220, 150, panel, radius=10, outline=mix(panel, fg, 0.2))
    c.rect(x, y, 220, 100, mix(rng.choice(gen.AVATARS), (230, 220, 200), 0.5), radius=10)
    c.text(x + 12, y + 110, "@" + d[3].replace(" ", "").lower()[:14], 12, fg, "meta", bold=True)
    c.text(x + 12, y + 128, pick(rng, k, ["冬日客厅改造分享"], ["Cosy winter living room"]), 11, grey, "meta")
    y += 166
    parts = messages71(rng, k)
    for part in parts:
        y = bubble(c, x, y, part, 14, 420, fg, other, "body") + 10
    if rng.random() < 0.8:
        y = bubble(c, 0, y + 6, pick(rng, k, ACKS71, EN_ACKS71), 14, 360, (255, 255, 255), own, "meta", right=c.w - 30) + 10
    c.rect(x, c.h - 60, c.w - x - 30, 40, panel, radius=20, outline=mix(panel, fg, 0.2))
    c.text(x + 20, c.h - 50, ui(rng, k, ["发消息…"], ["Message…"]), 14, grey, "chrome")
    return c, k["truth"]


def cs_sample_form(rng, scale, fonts):
    """A flooring supplier's internal sample order form in a browser, seen after submitting: the sales rep who
    applied (the asker), the region's approver and the trade customer as rows, the planks picked as ticked boxes,
    then the design ask as fields or a free text, and the approval trail in a side box."""
    k = content71(rng, SAMPLE71, rng.choice([PAPER_SIZES71, SMALL_SIZES71]))
    c = Canvas(1200, 700, scale, (241, 242, 240), fonts)
    fg, grey = (32, 34, 32), (116, 120, 116)
    d = k["decoys"]
    accent = rng.choice([(120, 80, 40), (40, 100, 70), (60, 60, 60)])
    c.rect(0, 0, c.w, 56, accent)
    c.text(26, 16, pick(rng, k, ["森铺地板 · 样品申领系统"], ["Greyfield Floors · Sample orders"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 26, 20, ui(rng, k, ["待办 %d   帮助"], ["Tasks %d   Help"]) % rng.randrange(1, 9), 13, (235, 235, 235), "chrome")
    c.rect(30, 76, 840, 600, (255, 255, 255))
    c.text(54, 96, ui(rng, k, ["样品申领单 SP-%05d · 已提交"], ["Sample order SP-%05d · submitted"]) % rng.randrange(100000), 16, fg,
           "chrome", bold=True)
    info = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["区域审批"], ["Area approver"]), d[0], "meta"),
            (ui(rng, k, ["客户"], ["Trade customer"]), pick(rng, k, ["{a}（佳和装饰）"], ["{a}, Northgate Fitters"]).format(a=d[1]), "meta"),
            (ui(rng, k, ["寄送地址"], ["Ship to"]), pick(rng, k, ["建材城 C 馆 2-18"], ["Unit 4, Canal Yard"]), "meta")]
    for i, (label, value, role) in enumerate(info):
        field(c, 54, 138 + i * 32, label, value, 14, fg, grey, role, 130)
    c.text(54, 282, ui(rng, k, ["样品"], ["Samples"]), 15, fg, "chrome", bold=True)
    planks = pick(rng, k, [["欧橡 烟熏 15mm", "柚木 原色 18mm", "SPC 石塑 灰橡", "人字拼 胡桃"]],
                  [["Smoked oak 15mm", "Natural teak 18mm", "SPC grey oak", "Walnut herringbone"]])
    for i, p in enumerate(planks):
        x, y = 54 + (i % 2) * 380, 314 + (i // 2) * 30
        ticked = rng.random() < 0.6
        c.rect(x, y + 2, 16, 16, accent if ticked else None, outline=grey)
        c.text(x + 26, y, p, 14, fg, "meta")
    y = 400
    c.text(54, y, ui(rng, k, ["配套物料设计"], ["Print & design request"]), 15, fg, "chrome", bold=True)
    y += 36
    if rng.random() < 0.5:
        wants = [(ui(rng, k, ["物料"], ["Item"]), k["deliverable"]),
                 (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"])),
                 (ui(rng, k, ["需要日期"], ["Wanted by"]), due(k) or ui(rng, k, ["待定"], ["TBC"]))]
        for i, (label, value) in enumerate(wants):
            field(c, 54, y + i * 32, label, value, 14, fg, grey, "body", 130)
    else:
        c.text(54, y, ui(rng, k, ["说明"], ["Notes"]), 14, grey, "chrome")
        lines_at(c, 184, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", 640, 1.6)
    c.text(54, 620, ui(rng, k, ["附件：logo_客户.png"], ["Attached: customer-logo.png"]), 13, grey, "meta")
    sx = 900
    c.rect(sx, 76, c.w - sx - 30, 300, (255, 255, 255))
    c.text(sx + 20, 96, ui(rng, k, ["审批记录"], ["Approval trail"]), 14, fg, "chrome", bold=True)
    trail = [(k["asker"], ui(rng, k, ["提交"], ["submitted"])), (d[0], ui(rng, k, ["审批中"], ["reviewing"])),
             (d[2], ui(rng, k, ["仓库待发"], ["warehouse, waiting"]))]
    for i, (who, state) in enumerate(trail):
        y = 134 + i * 70
        dot(c, sx + 20, y, 30, rng, who)
        c.text(sx + 60, y, fit(c, who, 13, c.w - sx - 110), 13, fg, "meta", bold=True)
        c.text(sx + 60, y + 22, state, 12, grey, "meta")
    return c, k["truth"]


def cs_swatch_app(rng, scale, fonts):
    """A mood-board app on the desktop: the board's canvas of swatches and pictures with its owner and collaborators
    in the header, sticky notes by others on the canvas, and the comments panel where the asker's comment under
    her name asks for the design work among remarks on the palette."""
    k = content71(rng, SWATCH71, rng.choice([SCREEN_SIZES71, LARGE_SIZES71, PAPER_SIZES71]))
    bg, panel, fg, grey = theme71(rng, 0.35)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(22, 16, pick(rng, k, ["云杉公寓 · 主卧灵感板"], ["Harbour flat · bedroom moodboard"]), 16, fg, "chrome", bold=True)
    c.text(420, 19, ui(rng, k, ["所有者：{a}"], ["Owner: {a}"]).format(a=d[0]), 13, grey, "meta")
    for i in range(3):
        dot(c, 760 + i * 24, 13, 28, rng, d[i + 1])
    c.text_right(c.w - 22, 18, ui(rng, k, ["分享"], ["Share"]), 14, fg, "chrome", bold=True)
    swatches = [(196, 170, 140), (120, 132, 110), (230, 222, 206), (80, 70, 64), (170, 120, 96), (210, 196, 170)]
    for i, col in enumerate(rng.sample(swatches, 5)):
        c.rect(40 + i * 110, 90, 96, 96, col, radius=6)
        c.text(40 + i * 110, 192, "#%02X%02X%02X" % col, 11, grey, "meta")
    for i in range(4):
        c.rect(40 + (i % 2) * 290, 240 + (i // 2) * 200, 270, 180, mix(rng.choice(gen.AVATARS), (230, 225, 215), 0.55), radius=6)
    for i, (who, note) in enumerate([(d[1], pick(rng, k, ["床头墙用这块布", "亚麻质感不错"], ["This linen for the headboard wall"])),
                                     (d[2], pick(rng, k, ["地毯再浅一点？"], ["Rug one shade lighter?"]))]):
        nx, ny = 640, 240 + i * 170
        c.rect(nx, ny, 200, 130, (250, 230, 140), radius=3)
        lines_at(c, nx + 12, ny + 12, note, 13, (40, 36, 20), "meta", 176)
        c.text(nx + 12, ny + 104, "— " + d[1 + i], 11, (110, 100, 60), "meta")
    px = 880
    c.rect(px, 54, c.w - px, c.h - 54, panel)
    c.rect(px, 54, 1, c.h - 54, mix(panel, fg, 0.15))
    c.text(px + 20, 72, ui(rng, k, ["评论 (3)"], ["Comments (3)"]), 15, fg, "chrome", bold=True)
    comments = [(d[3], pick(rng, k, ["窗帘选第二个灰绿吧", "木色和地板会不会撞？"], ["Second sage green for the curtains?"]), "meta"),
                (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
                (d[4], pick(rng, k, ["周末一起去看灯"], ["Shall we look at lamps on Saturday?"]), "meta")]
    if rng.random() < 0.4:
        comments[0], comments[1] = comments[1], comments[0]
    y = 110
    for who, text, role in comments:
        dot(c, px + 20, y, 30, rng, who)
        c.text(px + 60, y, fit(c, who, 13, 220), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(c.w - 20, y + 2, ui(rng, k, ["%d小时前"], ["%dh"]) % rng.randrange(1, 20), 11, grey, "time")
        y = lines_at(c, px + 60, y + 24, text, 13, fg, role, c.w - px - 84, 1.55) + 22
    c.rect(px + 20, c.h - 60, c.w - px - 40, 38, bg, radius=6)
    c.text(px + 32, c.h - 50, ui(rng, k, ["添加评论，@提及成员"], ["Add a comment, @ to mention"]), 13, grey, "chrome")
    return c, k["truth"]


def cs_tile_stall(rng, scale, fonts):
    """A building materials market stall owner's texts on an Android phone: the contact's name at the top, a
    delivery notice from another number dropping in as a banner, the stall owner's texts asking for the design work
    and naming the neighbouring stall's owner, the designer's answers on the right."""
    k = content71(rng, STALL71, rng.choice([LARGE_SIZES71, SMALL_SIZES71, PAPER_SIZES71]))
    bg, panel, fg, grey = theme71(rng, 0.4)
    c = Canvas(400, 860, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(26, 115, 232), (0, 137, 123)])
    c.text(18, 8, "%d:%02d" % (rng.randrange(7, 20), rng.randrange(60)), 13, fg, "chrome")
    c.rect(0, 30, c.w, 64, panel)
    c.text(16, 50, "←", 18, fg, "chrome")
    dot(c, 48, 44, 36, rng, k["asker"])
    c.text(94, 44, fit(c, k["asker"], 16, 230), 16, fg, "sender", bold=True)
    c.text(94, 68, "1%d%d %04d %04d" % (rng.randrange(3, 9), rng.randrange(10), rng.randrange(10000), rng.randrange(10000)), 11, grey,
           "meta")
    y = 190 if rng.random() < 0.6 else 120
    if y > 120:  # a text from another number drops in over the top of the thread
        c.rect(10, 100, c.w - 20, 70, mix(panel, fg, 0.06), radius=14, outline=mix(panel, fg, 0.15))
        c.text(24, 110, ui(rng, k, ["信息 · {a}"], ["Messages · {a}"]).format(a=d[2]), 12, grey, "meta", bold=True)
        c.text(24, 134, fit(c, pick(rng, k, ["您的水泥 20 袋已发车，请留意"], ["Your tile adhesive order is out for delivery"]), 13, c.w - 60),
               13, fg, "meta")
    stamp = ui(rng, k, ["周二 18:40"], ["Tue 6:40 PM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 26
    other = mix(bg, fg, 0.1)
    y = bubble(c, 16, y, pick(rng, k, ["我店在建材城B区二排，卖瓷砖和卫浴", "你好，{b}推荐我来找你的"],
                              ["Hi, {b} from the next unit gave me your number"]).format(b=d[0]), 14, 270, fg, other, "meta") + 10
    parts = messages71(rng, k)
    for part in parts:
        y = bubble(c, 16, y, part, 14, 270, fg, other, "body") + 10
    y = bubble(c, 16, y, pick(rng, k, ["要跟{b}家那块差不多大气", "颜色跟{b}家别一样就行"],
                              ["Something smarter than {b}'s next door"]).format(b=d[1]), 14, 270, fg, other, "meta") + 16
    if rng.random() < 0.8:
        y = bubble(c, 0, y, pick(rng, k, ACKS71, EN_ACKS71), 14, 250, (255, 255, 255), accent, "meta", right=c.w - 16) + 10
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(14, c.h - 50, c.w - 80, 40, bg, radius=20)
    c.text(30, c.h - 40, ui(rng, k, ["短信"], ["Text message"]), 14, grey, "chrome")
    c.circle(c.w - 56, c.h - 50, 40, accent)
    return c, k["truth"]


LOOKS71 = {name[3:]: f for name, f in globals().items() if name.startswith("cs_")}


if __name__ == "__main__":
    novel.main_of(LOOKS71, "novel71.")
