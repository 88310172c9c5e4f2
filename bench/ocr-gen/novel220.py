#!/usr/bin/python3 -B
"""A two-hundred-and-twentieth group of screens, all from hay merchants and animal-feed stores (the
feed store's staff group chat on a phone with the day's delivery run card
and a photo of the bale stack in it, the merchant's webmail open on a
conversation with the grower's and a salesman's mails folded above the
asker's, the store's board of design jobs with one card open in a drawer
over it, the feed merchants' co-operative's members' forum on a post with
its votes, byline and nested comments, the store's stock system with a
colleague's toast and a "shared with you" toast over its table, the shop
counter photographed with the price list, a carbon delivery docket and a
handwritten note on a kraft pad, an online form tool's responses tab open
on one store's answers, a phone's voice recorder with the yard meeting's
transcript by speaker), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel220.py --out DIR [--seed novel220] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel220.<look>", held out), so score.py reads the set
unchanged.
"""

import random

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON220 = "田毛贾严付卢孟"
RARE220 = "仓廪"
GIVEN220 = ["秣青", "稷川", "秸禾", "耘晴", "畦舒", "稔秋", "穰生", "秣远", "穗晚", "秣然", "穰禾", "畦川", "秸言"]
EN_FIRST220 = ["Thurza", "Truda", "Gertie", "Norah", "Martha", "Alfred", "Jessie", "Abel"]
EN_LAST220 = ["Oatway", "Mowforth", "Rickman", "Haywood", "Hayter", "Thresher", "Granger", "Stooke", "Tedder", "Ricketts"]
PINYIN220 = ["Tian Moqing", "Mao Jichuan", "Jia Yunqing", "Yan Qishu", "Fu Renqiu", "Lu Rangsheng"]

ASKS220 = ["想劳烦设计帮忙弄个{d}", "麻烦设计给仓里做个{d}", "咱们店缺个{d}，请设计费心", "{d}想托设计出一版"]
EN_ASKS220 = ["Could design make us up a {d}?", "The store's after a {d}, if design will oblige",
              "Might design put their hand to a {d}?", "The yard's short of a {d}; can design lend a hand?"]
# lorry sides, banners and yard signs are measured large, tags and cards small, leaflets as pages, bag fronts by the
# sack, posts in pixels
LARGE220 = ([("宽4.65米 高1.35米", "4.65m×1.35m"), ("460×115厘米", "460cm×115cm"), ("2750×820mm", "2750mm×820mm"), ("A2 贴在仓门上", "A2")],
            [("4.65 m by 1.35 m", "4.65m×1.35m"), ("460 x 115 cm", "460cm×115cm"), ("2750 x 820 mm", "2750mm×820mm"),
             ("A2, for the barn door", "A2")])
SMALL220 = ([("68×98毫米", "68mm×98mm"), ("57×83毫米", "57mm×83mm"), ("7.3×10.4cm", "7.3cm×10.4cm"), ("A7 贴麻绳吊着", "A7")],
            [("68 by 98 mm", "68mm×98mm"), ("57 x 83 mm", "57mm×83mm"), ("7.3 by 10.4 cm", "7.3cm×10.4cm"), ("A7, strung on twine", "A7")])
PAGE220 = ([("A4 对折 哑粉纸", "A4"), ("A5 装订 16页", "A5"), ("193×193毫米", "193mm×193mm")],
           [("A4, folded once on matt", "A4"), ("A5, stitched, 12 pages", "A5"), ("193 x 193 mm", "193mm×193mm")])
SCREEN220 = ([("1080*1448 竖图", "1080×1448"), ("1280*672", "1280×672"), ("1140*2030 全屏", "1140×2030")],
             [("1080 by 1448 px", "1080×1448"), ("1280 by 672, wide", "1280×672"), ("1140 by 2030, full screen", "1140×2030")])
BAG220 = ([("宽40厘米 高62厘米", "40cm×62cm"), ("380×580mm", "380mm×580mm")],
          [("40 cm wide, 62 cm tall", "40cm×62cm"), ("380 x 580 mm", "380mm×580mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT220 = [(("舔砖货架插卡", "舔砖插卡"), ("set of mineral lick shelf strips", "lick shelf strips"), [SMALL220]),
           (("春季雏鸡到店海报", "雏鸡到店"), ("poster for the spring chicks' arrival", "spring chicks"), [LARGE220, SCREEN220]),
           (("买草积点卡", "买草积点卡"), ("hay-club loyalty card", "hay-club card"), [SMALL220])]
MAIL220 = [(("新季牧草分级价目表", "分级价目表"), ("new-season hay grading price list", "grading price list"), [PAGE220, LARGE220]),
           (("草捆产地吊牌", "产地吊牌"), ("bale provenance tag", "provenance tag"), [SMALL220]),
           (("种草户招募单页", "种草户招募"), ("growers wanted leaflet", "growers wanted"), [PAGE220])]
BOARD220 = [(("送草车挡板喷绘", "挡板喷绘"), ("set of lorry side graphics", "lorry side graphics"), [LARGE220]),
            (("卸货区安全告示", "卸货区告示"), ("loading bay safety sign", "loading bay sign"), [LARGE220, PAGE220]),
            (("自有品牌马料袋正面", "马料袋正面"), ("own-brand horse mix bag front", "horse mix bag"), [BAG220])]
# the forum's asks, each with why the member posts it
FORUM220 = [(("联营社交流日摊位挂布", "摊位挂布"), ("co-op trade day stand wall", "trade day stand wall"), [LARGE220],
             ("今年交流日我们{s}和另外两家拼一个摊位，去年的东西太寒碜了。",
              "This year {s} is sharing a stand with two other stores at the trade day, and last year's kit was shabby.")),
            (("秋季兽医讲座海报", "兽医讲座"), ("autumn vet talk evening poster", "vet talk"), [LARGE220, SCREEN220],
             ("各位会员好，联营社这次请了县里的兽医来讲，得好好宣传一下。",
              "Hello all, the co-op has the county vet coming to speak this time, so it wants doing properly.")),
            (("牧草化验报告模板", "化验报告"), ("forage analysis report template", "forage analysis"), [PAGE220],
             ("我们{s}替种草户送检的草越来越多，化验结果一直是手抄的，客户看不明白。",
              "{s} sends more and more growers' hay off for testing, and the results go out handwritten; nobody can follow them."))]
TOAST220 = [(("兔粮新品货架海报", "兔粮新品"), ("new rabbit food shelf poster", "rabbit food poster"), [PAGE220, LARGE220]),
            (("宠物区导视吊旗", "导视吊旗"), ("set of pet aisle ceiling hangers", "ceiling hangers"), [LARGE220, SMALL220]),
            (("收银台促销台卡", "促销台卡"), ("till-side offers card", "offers card"), [SMALL220])]
PAPER220 = [(("谷仓开门日横幅", "开门日横幅"), ("barn open morning banner", "open morning banner"), [LARGE220]),
            (("草捆称重票", "称重票"), ("book of bale weight tickets", "weight tickets"), [SMALL220]),
            (("送货范围地图", "送货范围"), ("delivery area map", "delivery area"), [PAGE220, LARGE220])]
FORM220 = [(("青贮喂养指南折页", "喂养指南"), ("silage feeding guide leaflet", "feeding guide"), [PAGE220]),
           (("周年店庆优惠券", "店庆优惠券"), ("anniversary sale voucher", "sale voucher"), [SMALL220]),
           (("马料新品社媒图", "马料新品"), ("new horse mix social post", "horse mix post"), [SCREEN220])]
MEMO220 = [(("麦秸垫料促销海报", "垫料促销"), ("straw bedding offer poster", "bedding offer"), [LARGE220, SCREEN220]),
           (("小方捆价签", "小方捆价签"), ("set of small bale price labels", "bale price labels"), [SMALL220]),
           (("农机展摊位传单", "农机展传单"), ("machinery show flyer", "show flyer"), [PAGE220])]

SIZE_FORMS220 = ["成品照{s}裁", "尺码定{s}", "幅面{s}就够"]
EN_SIZE_FORMS220 = ["{s} finished", "cut to {s}", "measuring {s}"]
DEADLINES220 = [("二茬草打捆前", "二茬草打捆"), ("6月17日上午十一点前", "6月17日上午十一点"), ("农资交流会前", "农资交流会"),
                ("周四送货车出车前", "周四送货车出车"), ("秋季盘库前", "秋季盘库"), ("下月逢集日前", "下月逢集日")]
EN_DEADLINES220 = [("before second-cut baling", "second-cut baling"), ("by 10:45am on the 23rd", "10:45am on the 23rd"),
                   ("ahead of the farmers' trade day", "farmers' trade day"),
                   ("before Thursday's delivery round", "Thursday's delivery round"),
                   ("by the autumn stock-take", "autumn stock-take")]
DEADLINE_FORMS220 = ["{t}一定用得上", "{t}交来就好", "{t}请弄齐"]
EN_DEADLINE_FORMS220 = ["sorted {t}, please", "wanted {t}", "in hand {t}"]
CHATTER220 = ["叉车电瓶该充了", "后棚那垛草摸着有点潮", "舔砖到了一车，先堆门口", "兔粮那批保质期快到了，摆前面", "下午有拖拉机来拉燕麦草"]
EN_CHATTER220 = ["Forklift battery needs charging", "The back stack feels a bit damp", "A pallet of licks is in, left by the door",
                 "Rabbit food batch is near its date, moved to the front", "Tractor coming for the oat hay this afternoon"]
ACKS220 = ["好，先把现有的照片发我", "收到，周三前给你看草图", "行，我用去年秋季那套配色", "没问题，价格最后谁来核？"]
EN_ACKS220 = ["Righto, send me the photos you've got", "Rough sketch to you by Wednesday", "I'll borrow last autumn's colours",
              "Fine by me, who's checking the prices?"]


person220 = novel.person_of(EN_FIRST220, EN_LAST220, PINYIN220, ["Tian", "Jia", "Meng"], RARE220, COMMON220, GIVEN220,
                            rare_share=0.02)


WORDS220 = dict(person=person220, asks=(ASKS220, EN_ASKS220), deadlines=(DEADLINES220, EN_DEADLINES220),
                size_forms=(SIZE_FORMS220, EN_SIZE_FORMS220), deadline_forms=(DEADLINE_FORMS220, EN_DEADLINE_FORMS220),
                mend=novel.as_written)


content220 = novel.content_of(WORDS220, EN_FIRST220, EN_LAST220)


def when220(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "06:52", "昨天 19:47"], ["just now", "11 min ago", "6:52 AM", "Yesterday 7:47 PM"])


def others220(rng, k, n):
    """n more people of the screen (farmers, drivers, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person220)


HAND220 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
STORE220 = (["丰穰牧草行", "北坡农资店", "秣香饲草站"], ["Longmeadow Feed & Seed", "Oxley Hay & Straw", "Cleeve Country Store"])
STORE_MAIL220 = {"丰穰牧草行": "fengrang-mucao.cn", "北坡农资店": "beipo-nongzi.cn", "秣香饲草站": "moxiang-sicao.cn",
                 "Longmeadow Feed & Seed": "longmeadowfeed.co.uk", "Oxley Hay & Straw": "oxleyhay.co.uk",
                 "Cleeve Country Store": "cleevecountry.co.uk"}
STRAW, TWINE = (226, 196, 120), (200, 70, 50)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def bales(c, rng, x, y, w, h, rows=3, straw=STRAW):
    """A stack of small square bales seen end on, laid brick-fashion, two strings round each and a few stalks
    standing out of the cut ends."""
    bh = h / rows
    bw = bh * 1.6
    for r in range(rows):
        yy = y + h - (r + 1) * bh
        xx = x + (bw / 2 if r % 2 else 0)
        while xx + bw <= x + w + 0.5:
            tone = mix(straw, (150, 120, 60), rng.uniform(0, 0.3))
            c.rect(xx + 1, yy + 1, bw - 2, bh - 2, tone, radius=3)
            for t in (0.3, 0.7):
                c.rect(xx + bw * t - 1, yy + 1, 2, bh - 2, TWINE)
            for _ in range(4):
                sx, sy = xx + rng.uniform(4, bw - 8), yy + rng.uniform(4, bh - 8)
                c.rect(sx, sy, rng.uniform(4, 9), 1, mix(tone, (120, 90, 40), 0.5))
            xx += bw


def triangle(c, x, y, s, colour, up=True):
    """A vote arrow: a triangle s wide with its tip up or down."""
    pts = [(x, y + s * 0.8), (x + s, y + s * 0.8), (x + s / 2, y)] if up else [(x, y), (x + s, y), (x + s / 2, y + s * 0.8)]
    c.draw.polygon([(c.px(a), c.px(b)) for a, b in pts], fill=colour)


# ---------------------------------------------------------------- looks

def cx_store_chat(rng, scale, fonts):
    """The feed store's staff group chat on a phone: the manager @-mentioning a hand about the morning's load, the
    day's delivery run card shared in with its driver, chatter, then the asker (her name over her bubbles), a photo
    of the bale stack now and then, and the request; a colleague answers quoting her; the phone's owner writes on
    the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content220(rng, *novel.item(rng, CHAT220))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    store = pick(rng, k, *STORE220)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·店里(%d)"], ["{s} staff (%d)"]).format(s=store) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 236), "chrome")  # the bar draws it bold
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    # the run card's words, fixed before the feed is measured
    run = dict(no=ui(rng, k, ["配送单 #%d"], ["Round #%d"]) % rng.randrange(120, 980),
               route="%s · %s" % (pick(rng, k, ["北线", "河东线", "山后线"], ["North loop", "Valley farms", "Hill round"]),
                                  ui(rng, k, ["%d 站"], ["%d drops"]) % rng.randrange(4, 10)),
               load=pick(rng, k, ["小方捆 %d 个 · 颗粒料 %d 袋"], ["%d small bales · %d sacks of pellets"]) % (rng.randrange(40, 160),
                                                                                                 rng.randrange(8, 40)),
               driver=ui(rng, k, ["司机：{n}"], ["Driver: {n}"]).format(n=others220(rng, k, 1)[0]),
               leaves=ui(rng, k, ["08:30 出车"], ["Out 8:30"]), foot=ui(rng, k, ["配送排班"], ["Delivery runs"]))
    items = [("time", ui(rng, k, ["周一 07:40"], ["Mon 7:40 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["九点那车提摩西草你去卸", "叉车钥匙在你那吗？"],
                                            ["you're unloading the timothy at nine", "have you got the forklift key?"])), "meta"),
             (d[4], "run", "meta"),
             (d[2], pick(rng, k, CHATTER220, EN_CHATTER220), "meta"),
             ("time", when220(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "stack", "meta"))
    items.append((k["asker"], pick(rng, k, ["来买草的老客户总问这个", "柜台上那几张手写的早该换了"],
                                   ["Regulars keep asking about it at the counter", "The handwritten ones by the till are past it"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS220, EN_ACKS220), "quote"))
    items.append(("me", pick(rng, k, ["我接了，周末前拿给大家瞧", "好，今晚先描个底稿"], ["Mine, you'll have a look before the weekend",
                                                                          "I'll get going on it this evening"]), "meta"))
    sky = rng.choice([(168, 200, 228), (196, 210, 222)])
    seed = rng.random()

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 140, sky, radius=6)
        c.rect(56, y + 104, 200, 36, (140, 124, 92), radius=6)  # the yard's concrete
        bales(c, random.Random(seed), 66, y + 22, 180, 96)
        return y + 152

    def run_card(c, name, text, role, y):
        w, h = 262, 146
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, (120, 150, 60), radius=3)
        c.text(72, y + 10, run["no"], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, run["leaves"], 11, grey, "time")
        c.text(72, y + 34, fit(c, run["route"], 12, w - 30), 12, fg, "meta")
        c.text(72, y + 54, fit(c, run["load"], 12, w - 30), 12, fg, "meta")
        c.text(72, y + 76, fit(c, run["driver"], 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 22, run["foot"], 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"stack": photo, "run": run_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_thread_mail(rng, scale, fonts):
    """The hay merchant's mail in a browser's webmail, one conversation open: the grower's first mail and a
    salesman's answer folded to a line each (sender, first words, date), then the asker's message opened under them
    with its From (her name and address), To (the designer, signed in) and Cc rows, the request and her signature;
    the reply buttons under it."""
    k = content220(rng, *novel.item(rng, MAIL220), no_size=0.1)
    c = Canvas(1280, 820, scale, (244, 245, 247), fonts)
    fg, grey, rule, white = (32, 34, 40), (106, 110, 118), (222, 224, 229), (255, 255, 255)
    accent = rng.choice([(176, 110, 20), (40, 110, 60), (30, 90, 170)])
    d = k["decoys"]
    me, grower = d[0], d[3]
    store = pick(rng, k, *STORE220)
    c.rect(0, 0, c.w, 60, white)
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=6)
    c.text(60, 18, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(250, 12, 560, 36, (236, 238, 242), radius=18)
    c.text(276, 21, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    # the folders
    c.rect(20, 78, 150, 42, accent, radius=12)
    c.text(46, 89, ui(rng, k, ["写信"], ["Compose"]), 14, white, "chrome")
    folders = ui(rng, k, [["收件箱", "星标", "已发送", "草稿", "种草户", "门店"]], [["Inbox", "Starred", "Sent", "Drafts", "Growers", "Store"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(8, 136, 212, 32, mix(white, accent, 0.18), radius=16)
            c.text_right(206, 143, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
        c.text(34, 142 + i * 38 + (10 if i > 3 else 0), f, 13, fg, "chrome", bold=i == 0)
    c.rect(24, 142 + 4 * 38 - 2, 180, 1, rule)
    # the conversation
    x, w = 250, c.w - 250 - 36
    subject = capital(pick(rng, k, ["回复：今年的新草", "关于今年的草和{d}"], ["Re: this season's hay", "{g}'s hay and the {d}"])
                      .format(d=k["deliverable"], g=grower))
    c.text(x, 80, fit(c, subject, 20, w - 180), 20, fg, "meta", bold=True)
    xx = chip(c, x + c.width(fit(c, subject, 20, w - 180), 20, True) + 14, 84, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (232, 234, 238),
              "chrome")
    chip(c, xx, 84, ui(rng, k, ["种草户"], ["Growers"]), 11, mix(accent, (0, 0, 0), 0.2), mix(white, accent, 0.2), "chrome")
    y = 124
    folded = [(grower, pick(rng, k, ["今年的草打得早，水分都在百分之十四以下，化验单附在后面……", "我们这季收了两千多捆，想跟你们谈谈价……"],
                            ["We baled early this year, all under fourteen per cent moisture, test sheets attached…",
                             "Just over two thousand bales this season, we'd like to talk prices…"]),
               ui(rng, k, ["5月6日"], ["6 May"])),
              (d[1], pick(rng, k, ["收到，我周五去他们场里看看草垛……", "价钱我先按去年的报，回头再说……"],
                          ["Thanks, I'll go and look at the stacks on Friday…", "I've quoted last year's prices for now…"]),
               ui(rng, k, ["5月7日"], ["7 May"]))]
    for who, snip, when in folded:
        c.rect(x, y, w, 54, white, outline=rule)
        face(c, x + 16, y + 11, 32, who)
        c.text(x + 60, y + 8, fit(c, who, 14, 260), 14, fg, "meta", bold=True)
        c.text(x + 60, y + 29, fit(c, snip, 13, w - 220), 13, grey, "meta")
        c.text_right(x + w - 16, y + 10, when, 12, grey, "time")
        y += 54
    # the opened message, its card as tall as what it holds
    y += 10
    px, pw = x + 24, w - 48
    context = pick(rng, k, ["上面是{g}的来信，今年的草分了三个等级，店里的东西也得跟着换。", "{g}那边的草定下来了（见上面的邮件），我们这季要主推他家的。"],
                   ["See {g}'s mail above: this season's hay comes in three grades and the store has to follow suit.",
                    "We're going with {g}'s hay (their mail is above) and pushing it hard this season."]).format(g=grower)
    paras = [(wrap(c, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, pw), "meta", 4),
             (wrap(c, context, 14, pw), "meta", 2),
             (wrap(c, asked(rng, k, joined=rng.random() < 0.6), 14, pw), "body", 10),
             (wrap(c, pick(rng, k, ["有劳了！"], ["Much obliged,"]), 14, pw), "meta", 2)]
    h = 114 + sum(22.4 * len(lines) + gap for lines, _, gap in paras) + 78 + 34 + 56 + 6
    c.rect(x, y, w, h, white, radius=6, outline=rule)
    bottom = y + h
    face(c, px, y + 20, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(lb, 12) for lb in labels) + 8
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or \
        pick(rng, k, ["dianzhang", "menshi"], ["office", "counter"])
    address = "%s@%s" % (local, STORE_MAIL220[store])
    c.text(px + 54, y + 20, labels[0], 12, grey, "chrome")
    c.text(px + 54 + lab, y + 18, k["asker"], 14, fg, "sender", bold=True)
    c.text(px + 60 + lab + c.width(k["asker"], 14, True), y + 20, "<%s>" % address, 12, grey, "meta")
    c.text(px + 54, y + 42, labels[1], 12, grey, "chrome")
    c.text(px + 54 + lab, y + 42, me, 12, fg, "meta")
    c.text(px + 54, y + 62, labels[2], 12, grey, "chrome")
    c.text(px + 54 + lab, y + 62, d[2], 12, fg, "meta")
    c.text_right(px + pw, y + 20, ui(rng, k, ["5月8日 周四 09:26"], ["Thu 8 May, 09:26"]), 12, grey, "time")
    y += 96
    c.rect(px, y, pw, 1, rule)
    y += 18
    for lines, role, gap in paras:
        for line in lines:
            c.text(px, y, line, 14, fg, role)
            y += 22.4
        y += gap
    c.text(px, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(px, y + 22, ui(rng, k, ["{s} · 门店经理"], ["Store manager · {s}"]).format(s=store), 12, grey, "meta")
    c.text(px, y + 40, ui(rng, k, ["电话 0471-6%d %04d"], ["T 01568 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 12,
           grey, "meta")
    y += 72
    c.rect(px, y, 36, 18, (232, 234, 238), radius=9)  # the quoted thread, trimmed
    for i in range(3):
        c.circle(px + 9 + i * 7, y + 7, 4, grey)
    y += 34
    c.rect(px, y, 230, 44, (248, 248, 250), radius=6, outline=rule)  # the grower's test sheet travels with the thread
    c.rect(px + 12, y + 10, 18, 24, (219, 68, 55), radius=3)
    c.text(px + 40, y + 5, ui(rng, k, ["牧草化验单.pdf"], ["hay-tests.pdf"]), 12, fg, "meta")
    c.text(px + 40, y + 23, "%.1f MB" % rng.uniform(0.3, 3.2), 11, grey, "meta")
    by = min(bottom + 18, c.h - 46)
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 36
        c.rect(bx, by, bw, 34, white, radius=17, outline=(190, 194, 200))
        c.text(bx + 18, by + 8, b, 13, fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_jobs_board(rng, scale, fonts):
    """The merchant's board of design jobs in a project tool, one card open in a drawer over its right side: the
    columns' cards each with its owner's face and name, and in the drawer the card's label and value rows
    (requested by the asker, assigned to the designer, a watcher, the size and the due date), its description with
    the request, a checklist and a colleague's comment @-mentioning another; the signed-in member at the top."""
    k = content220(rng, *novel.item(rng, BOARD220), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (234, 236, 240), fonts)
    fg, grey, rule, white = (30, 32, 40), (108, 112, 122), (220, 223, 228), (255, 255, 255)
    accent = rng.choice([(96, 130, 40), (40, 96, 170), (170, 96, 30)])
    d = k["decoys"]
    store = pick(rng, k, *STORE220)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, fit(c, ui(rng, k, ["{s} · 设计排期"], ["{s} · design jobs"]).format(s=store), 16, 520), 16, white, "chrome", bold=True)
    c.text(600, 17, ui(rng, k, ["看板   列表   日历"], ["Board   List   Calendar"]), 13, (220, 226, 214), "chrome")
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, white, "meta")
    heads = ui(rng, k, [["待排期", "在做", "待审核", "已交付"]], [["To do", "Doing", "For sign-off", "Done"]])
    fillers = pick(rng, k, [["夏季价目表更新", "仓库指示牌换新", "兽药柜标签", "送货单模板", "春播种子海报", "周末特价长图", "装卸工胸牌", "草场照片修图",
                             "门头灯箱换字", "种子目录内页", "提货须知小卡", "秋季订草通知", "防鼠药警示贴", "微信群二维码台牌"]],
                   [["Summer price list refresh", "Warehouse signs", "Medicine cabinet labels", "Delivery docket template",
                     "Seed potatoes poster", "Weekend deals graphic", "Loaders' name badges", "Retouch the meadow photos",
                     "Shop fascia lettering",
                     "Seed catalogue pages", "Collection rules card", "Autumn hay orders notice", "Rat bait warning stickers",
                     "Newsletter sign-up card"]])
    tags = ui(rng, k, [[("印刷", (250, 214, 120)), ("线上", (160, 200, 250)), ("门店", (170, 220, 160)), ("急", (250, 170, 160))]],
              [[("Print", (250, 214, 120)), ("Online", (160, 200, 250)), ("Shop", (170, 220, 160)), ("Urgent", (250, 170, 160))]])
    dues = ui(rng, k, [["5月9日", "5月12日", "5月15日", "5月20日", "本周"]], [["9 May", "12 May", "15 May", "20 May", "This wk"]])
    owners = [d[1], d[2], d[4], d[5]] + others220(rng, k, 3)
    rng.shuffle(fillers)
    target = (rng.randrange(2), rng.randrange(2))
    title = capital(k["deliverable"])
    cw = 246
    n = 0
    for i, head in enumerate(heads):
        x = 20 + i * (cw + 14)
        c.rect(x, 66, cw, c.h - 80, mix((234, 236, 240), fg, 0.05), radius=8)
        c.text(x + 14, 78, head, 13, fg, "chrome", bold=True)
        y = 108
        cards, most = 0, rng.randrange(3, 6)
        while cards < most or (i, cards) == target:
            mine = (i, cards) == target
            text = title if mine else fillers[n % len(fillers)]
            lines = wrap(c, text, 13, cw - 32)[:2]
            h = 78 + 19 * len(lines)
            if y + h > c.h - 60:
                break
            who = d[0] if mine else owners[(n * 3 + i) % len(owners)]
            n += not mine
            tag = tags[0] if mine else rng.choice(tags)
            c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=accent if mine else rule)
            c.rect(x + 20, y + 12, 40, 6, tag[1], radius=3)
            for m, line in enumerate(lines):
                c.text(x + 20, y + 26 + m * 19, line, 13, fg, "meta")
            face(c, x + 20, y + h - 34, 22, who)
            c.text(x + 48, y + h - 31, fit(c, who, 11, cw - 130), 11, grey, "meta")
            if i < 3 and (mine or rng.random() < 0.6):
                chip(c, x + cw - 84, y + h - 34, rng.choice(dues), 10, grey, (236, 238, 242), "chrome")
            y += h + 10
            cards += 1
        c.text_right(x + cw - 14, 79, str(cards), 12, grey, "chrome")
        c.text(x + 16, y + 6, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 12, grey, "chrome")
    # the drawer
    dx, dw = c.w - 520, 520
    hide_under(c, dx - 6, 52, dw + 6, c.h - 52)
    c.rect(dx - 6, 52, 6, c.h - 52, (200, 203, 210))
    c.rect(dx, 52, dw, c.h - 52, white)
    px, pw = dx + 28, dw - 56
    c.text(px, 70, ui(rng, k, ["{h} · 卡片"], ["{h} · card"]).format(h=heads[target[0]]), 12, grey, "chrome")
    c.text_right(px + pw, 66, "×", 20, grey, "chrome")
    y = lines_at(c, px, 94, title, 19, fg, "meta", pw, 1.35, bold=True) + 6
    xx = chip(c, px, y, ui(rng, k, ["门店物料"], ["Store print"]), 11, mix(accent, (0, 0, 0), 0.3), mix(white, accent, 0.2), "chrome")
    chip(c, xx, y, ui(rng, k, ["印刷"], ["Print"]), 11, grey, (236, 238, 242), "chrome")
    y += 40
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, px, y, rows, (k["asker"], d[0], d[1]), 120, pw - 120, fg, grey, step=36)
    c.rect(px, y + 2, pw, 1, rule)
    y += 16
    c.text(px, y, ui(rng, k, ["描述"], ["Description"]), 13, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["老板说这个月一定要弄好。\n", "上回那版风吹日晒早就褪色了。\n"],
                    ["The boss wants it sorted this month.\n", "The old one has faded in the sun and rain.\n"]) + text
    y = lines_at(c, px, y + 26, text, 14, fg, "body", pw, 1.6) + 10
    c.text(px, y, ui(rng, k, ["检查项 1/3"], ["Checklist 1/3"]), 13, fg, "chrome", bold=True)
    y += 26
    checks = pick(rng, k, [["量好实际尺寸", "找出店标原文件", "报价给老板"]],
                  [["Measure up on site", "Dig out the logo file", "Ring the printer for a price"]])
    for j, item in enumerate(checks):
        c.rect(px, y + 2, 14, 14, accent if j == 0 else white, radius=3, outline=grey)
        c.text(px + 24, y, item, 13, grey if j == 0 else fg, "meta")
        y += 24
    y += 10
    c.rect(px, y, pw, 1, rule)
    c.text(px, y + 14, ui(rng, k, ["评论和动态"], ["Comments and activity"]), 13, fg, "chrome", bold=True)
    y += 44
    if y + 70 < c.h - 70:
        face(c, px, y, 28, d[2])
        c.text(px + 38, y, fit(c, d[2], 13, pw - 150), 13, fg, "meta", bold=True)
        c.text_right(px + pw, y + 1, when220(rng, k), 11, grey, "time")
        note = "@%s %s" % (d[4], pick(rng, k, ["上次的印刷厂电话你还有吗？", "老照片我放网盘了"], ["have you still got the printer's number?",
                                                                               "the old photos are on the shared drive"]))
        y = lines_at(c, px + 38, y + 22, note, 13, fg, "meta", pw - 38, 1.5) + 12
    log = [ui(rng, k, ["{n} 把卡片移到了「{h}」"], ["{n} moved this card to {h}"]).format(n=d[5], h=heads[target[0]]),
           ui(rng, k, ["{n} 创建了这张卡片"], ["{n} added this card"]).format(n=k["asker"])]
    for line in log:
        if y + 24 > c.h - 70:
            break
        c.circle(px + 9, y + 5, 10, (196, 200, 208))
        named(c, px + 38, y, fit(c, line, 12, pw - 40), k["asker"], 12, grey, "meta")
        y += 26
    c.rect(px, c.h - 56, pw, 38, (246, 247, 249), radius=6, outline=rule)
    c.text(px + 14, c.h - 46, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_coop_forum(rng, scale, fonts):
    """The feed merchants' co-operative's members' forum on a desktop, one post open: its votes down the left, the
    byline "Posted by" the asker over the title, her words with the request; the comments under it, nested, the
    designer answering her and her thanks under that, a member @-mentioning another, a third; the board's
    moderators in the side column and the signed-in member at the top."""
    entry = rng.choice(FORUM220)
    k = content220(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]))
    c = Canvas(1220, 880, scale, (236, 238, 240), fonts)
    fg, grey, rule, white = (28, 30, 34), (110, 114, 120), (220, 222, 226), (255, 255, 255)
    accent = rng.choice([(200, 110, 20), (60, 120, 50), (150, 40, 40)])
    d = k["decoys"]
    store = pick(rng, k, *STORE220)
    c.rect(0, 0, c.w, 54, white)
    c.rect(0, 54, c.w, 1, rule)
    c.circle(20, 12, 30, accent)
    c.text(60, 15, ui(rng, k, ["农资联营 · 会员论坛"], ["Feed Merchants' Co-op · members"]), 17, fg, "chrome", bold=True)
    c.rect(440, 10, 380, 34, (240, 241, 243), radius=17)
    c.text(462, 18, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    face(c, c.w - 48, 11, 32, d[5])
    c.text_right(c.w - 58, 18, d[5], 13, fg, "meta")
    mx, mw = 30, 800
    # the post
    lines_ctx = pick(rng, k, [entry[3][0]], [entry[3][1]]).format(s=store)
    request = asked(rng, k, joined=rng.random() < 0.5)
    title = capital(pick(rng, k, ["{d}，谁能揽下？", "想请人做{d}"], ["Wanted: {d}", "Can anyone help with our {d}?"]).format(d=k["deliverable"]))
    tlines = wrap(c, title, 20, mw - 90)
    blines = wrap(c, lines_ctx, 15, mw - 90) + wrap(c, request, 15, mw - 90)
    ph = 96 + 30 * len(tlines) + 25 * len(blines) + 40
    y = 74
    c.rect(mx, y, mw, ph, white, radius=6, outline=rule)
    c.rect(mx, y, 50, ph, (246, 247, 248), radius=6)
    triangle(c, mx + 16, y + 16, 18, accent)
    votes = str(rng.randrange(12, 140))
    c.text(mx + 25 - c.width(votes, 13, True) / 2, y + 40, votes, 13, fg, "meta", bold=True)
    triangle(c, mx + 16, y + 64, 18, grey, up=False)
    bx = mx + 66
    c.text(bx, y + 14, ui(rng, k, ["门店闲话"], ["Store chat"]), 12, fg, "chrome", bold=True)
    byline = ui(rng, k, ["· 由 {n} 发布"], ["· Posted by {n}"]).format(n=k["asker"])
    ox = bx + c.width(ui(rng, k, ["门店闲话"], ["Store chat"]), 12, True) + 8
    named(c, ox, y + 14, byline, k["asker"], 12, grey, "meta")
    c.text(ox + c.width(byline, 12) + 8, y + 14, ui(rng, k, ["5小时前"], ["5h ago"]), 12, grey, "time")
    yy = y + 40
    for line in tlines:
        c.text(bx, yy, line, 20, fg, "meta", bold=True)
        yy += 30
    chip(c, bx, yy + 2, ui(rng, k, ["求设计"], ["Design help"]), 11, white, accent, "chrome")
    yy += 36
    nctx = len(wrap(c, lines_ctx, 15, mw - 90))
    for j, line in enumerate(blines):
        c.text(bx, yy, line, 15, fg, "meta" if j < nctx else "body")
        yy += 25
    c.text(bx, y + ph - 34, ui(rng, k, ["评论 4   分享   收藏   举报"], ["4 comments   Share   Save   Report"]), 12, grey, "chrome")
    y += ph + 16
    # the comments, their card as tall as those that fit
    comments = [(d[0], 0, pick(rng, k, ACKS220, EN_ACKS220), "meta"),
                (k["asker"], 1, pick(rng, k, ["太好了，文字和照片我今晚发你", "谢谢！标志原文件在我这"], ["Brilliant, I'll send the words and photos tonight",
                                                                               "Thank you! I've got the logo files"]), "meta"),
                (d[1], 0, "@%s %s" % (d[2], pick(rng, k, ["你们店今年还挨着我们吗？", "上回借的推车还没还呢"],
                                                 ["are you next to us again this year?", "you've still got our sack truck"])), "meta"),
                (d[2], 1, pick(rng, k, ["还挨着，桌子我们带", "明天就给你送回去"], ["Same pitch, we'll bring the tables", "Dropping it back tomorrow"]),
                 "meta"),
                (d[3], 0, pick(rng, k, ["今年的交流日还在老粮站那边办吗？", "我们店也想跟着印一份，能一起做吗？"],
                               ["Is the trade day at the old grain store again?", "Could our store get one done alongside?"]), "meta")]
    stamps = ui(rng, k, [["4小时前", "3小时前", "2小时前", "1小时前", "40分钟前"]], [["4h", "3h", "2h", "1h", "40m"]])
    shown, total = [], 44
    for (who, depth, text, role), when in zip(comments, stamps):
        tl = wrap(c, text, 14, mw - depth * 36 - 80)
        h = 58 + 21 * len(tl)
        if y + total + h + 8 > c.h - 20:
            break
        shown.append((who, depth, tl, role, when, h))
        total += h + 8
    c.rect(mx, y, mw, total + 8, white, radius=6, outline=rule)
    c.text(mx + 20, y + 14, ui(rng, k, ["排序：热门"], ["Sort: top"]), 12, grey, "chrome")
    y += 44
    for who, depth, tl, role, when, h in shown:
        cx = mx + 20 + depth * 36
        if depth:
            c.rect(cx - 22, y - 6, 2, h - 4, rule)
        face(c, cx, y, 26, who)
        c.text(cx + 36, y + 3, fit(c, who, 13, 300), 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(cx + 46 + c.width(fit(c, who, 13, 300), 13, True), y + 4, when, 11, grey, "time")
        yy = y + 28
        for ln in tl:
            c.text(cx + 36, yy, ln, 14, fg, role)
            yy += 21
        c.text(cx + 36, yy + 4, ui(rng, k, ["赞   回复"], ["Upvote   Reply"]), 11, grey, "chrome")
        y += h + 8
    # the side column
    sx, sw = mx + mw + 24, c.w - mx - mw - 50
    about = wrap(c, ui(rng, k, ["联营社会员门店交流进货、价格和活动。"], ["Member stores talk buying, prices and events."]), 13, sw - 32)
    ah = 104 + 20 * len(about)
    c.rect(sx, 74, sw, ah, white, radius=6, outline=rule)
    c.rect(sx, 74, sw, 36, accent, radius=6)
    c.text(sx + 16, 83, ui(rng, k, ["关于本版"], ["About this board"]), 14, white, "chrome", bold=True)
    yy = lines_at(c, sx + 16, 124, "\n".join(about), 13, fg, "chrome", sw - 32, 1.5) + 8
    c.text(sx + 16, yy, ui(rng, k, ["{n} 位会员"], ["{n} members"]).format(n=rng.randrange(80, 600)), 13, fg, "chrome", bold=True)
    c.text(sx + 16, yy + 22, ui(rng, k, ["{n} 在线"], ["{n} online"]).format(n=rng.randrange(3, 30)), 12, grey, "chrome")
    y = 74 + ah + 16
    c.rect(sx, y, sw, 136, white, radius=6, outline=rule)
    c.text(sx + 16, y + 14, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4]] + others220(rng, k, 1)):
        face(c, sx + 16, y + 48 + i * 42, 28, m)
        c.text(sx + 54, y + 53 + i * 42, fit(c, m, 13, sw - 70), 13, fg, "meta")
    y += 152
    c.rect(sx, y, sw, 130, white, radius=6, outline=rule)
    c.text(sx + 16, y + 14, ui(rng, k, ["版规"], ["Rules"]), 14, fg, "chrome", bold=True)
    rules = ui(rng, k, [["1. 只谈生意，不吵架", "2. 价格贴出来要写日期", "3. 转卖牧草请注明产地"]],
               [["1. Keep it civil", "2. Date any prices you post", "3. Say where resold hay came from"]])
    for j, r in enumerate(rules):
        c.text(sx + 16, y + 46 + j * 26, fit(c, r, 12, sw - 32), 12, fg, "chrome")
    return c, k["truth"]


def cx_stock_toast(rng, scale, fonts):
    """The feed store's stock system on a desktop, stock on hand open (each line's supplier and who last counted it),
    two toasts over its lower right: a colleague's stock adjustment and the asker's "shared a file with you" carrying
    her note with the request; the signed-in member of staff at the top."""
    k = content220(rng, *novel.item(rng, TOAST220))
    c = Canvas(1320, 800, scale, (247, 248, 250), fonts)
    fg, grey, rule, white = (28, 32, 38), (108, 114, 124), (224, 227, 232), (255, 255, 255)
    accent = rng.choice([(30, 120, 90), (200, 120, 20), (50, 90, 160)])
    d = k["decoys"]
    store = pick(rng, k, *STORE220)
    me = d[0]
    c.rect(0, 0, 210, c.h, (34, 44, 40))
    c.text(22, 20, ui(rng, k, ["进销存"], ["StockBarn"]), 18, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "销售", "库存", "采购", "供应商", "客户", "报表"]],
                             [["Overview", "Sales", "Stock", "Purchasing", "Suppliers", "Customers", "Reports"]])):
        if i == 2:
            c.rect(0, 72 + i * 44, 210, 40, mix((34, 44, 40), accent, 0.5))
        c.text(26, 82 + i * 44, m, 13, (226, 232, 228), "chrome", bold=i == 2)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(234, 18, fit(c, ui(rng, k, ["{s} / 库存 / 在库"], ["{s} / Stock / On hand"]).format(s=store), 14, 600), 14, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    x, w = 234, c.w - 234 - 24
    c.text(x, 76, ui(rng, k, ["在库商品"], ["Stock on hand"]), 22, fg, "chrome", bold=True)
    xx = x
    for j, f in enumerate(ui(rng, k, [["全部", "牧草", "颗粒料", "宠物", "低库存"]], [["All", "Hay", "Feed", "Pet", "Low stock"]])):
        xx = chip(c, xx, 118, f, 12, white if j == 0 else fg, accent if j == 0 else (232, 234, 238), "chrome") + 4
    heads = ui(rng, k, [["商品", "批次", "供应商", "在库", "补货线", "盘点人", "状态"]],
               [["Item", "Lot", "Supplier", "On hand", "Reorder at", "Counted by", "Status"]])
    xs = [x + 16, x + 290, x + 400, x + 600, x + 690, x + 790, x + 960]
    y = 160
    c.rect(x, y, w, c.h - y - 20, white, radius=6, outline=rule)
    for cx, h in zip(xs, heads):
        c.text(cx, y + 14, h, 12, grey, "chrome", bold=True)
    y += 44
    c.rect(x, y, w, 1, rule)
    goods = pick(rng, k, [["提摩西草 小方捆", "苜蓿草 大圆捆", "燕麦草 小方捆", "麦秸垫料 压缩包", "羊草 压缩包", "蛋鸡颗粒料 25kg", "兔粮 5kg",
                           "舔砖 10kg", "青贮 裹包", "马料 20kg"]],
                 [["Timothy, small bales", "Lucerne, round bales", "Oat hay, small bales", "Straw bedding, baled", "Meadow hay, compressed",
                   "Layers pellets 20 kg", "Rabbit nuggets 5 kg", "Mineral licks 10 kg", "Haylage, wrapped", "Horse mix 20 kg"]])
    suppliers = [d[1], d[3]] + others220(rng, k, 2)
    counters = [d[2], d[4], d[5]]
    ok, low = ui(rng, k, [("正常", "低库存")], [("OK", "Low")])
    for i, item in enumerate(goods):
        if y + 50 > c.h - 24:
            break
        have, floor = rng.randrange(4, 240), rng.randrange(10, 60)
        vals = [item, "L%04d" % rng.randrange(1000, 9999), suppliers[i % len(suppliers)], str(have), str(floor), counters[(i * 2) % 3]]
        for j, (cx, v) in enumerate(zip(xs, vals)):
            if j in (2, 5):
                face(c, cx, y + 12, 22, v)
                c.text(cx + 30, y + 14, fit(c, v, 13, xs[j + 1] - cx - 44), 13, fg, "meta")
            else:
                c.text(cx, y + 14, fit(c, v, 13, xs[j + 1] - cx - 16), 13, fg, "time" if j == 1 else "meta")
        chip(c, xs[6], y + 11, low if have < floor else ok, 11, (160, 40, 30) if have < floor else (30, 110, 60),
             (252, 226, 222) if have < floor else (222, 242, 228), "chrome")
        y += 48
        c.rect(x, y, w, 1, rule)
    # the toasts
    tw = 400
    tx = c.w - tw - 28
    card, cfg, cgrey = (255, 255, 255), (24, 26, 30), (100, 104, 112)
    adjust = (ui(rng, k, ["库存"], ["Stock"]), ui(rng, k, ["刚刚"], ["now"]), ui(rng, k, ["{n} 调整了库存"], ["{n} adjusted stock"]).format(n=d[2]),
              [fit(c, pick(rng, k, ["舔砖 10kg  +20  （到货）", "兔粮 5kg  −3  （破袋）"], ["Mineral licks 10 kg  +20  (delivery)",
                                                                              "Rabbit nuggets 5 kg  −3  (split sacks)"]), 13, tw - 28)],
              "meta", (), False)
    doc = pick(rng, k, ["{d}_参考图.zip", "{d}_文字.docx"], ["{d} - refs.zip", "{d} - wording.docx"]).format(d=capital(k["deliverable"]))
    shared = (ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["3分钟前"], ["3m ago"]),
              ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"]),
              [fit(c, doc, 13, tw - 28)] + wrap(c, asked(rng, k, joined=True), 13, tw - 28), "body",
              tuple(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])), True)
    stack = [adjust, shared] if rng.random() < 0.5 else [shared, adjust]
    heights = [70 + 20 * len(t[3]) + (42 if t[5] else 0) for t in stack]
    y = c.h - 24 - sum(heights) - 12 * (len(stack) - 1)
    for (app, when, title, lines, role, buttons, sender), h in zip(stack, heights):
        hide_under(c, tx, y, tw + 4, h + 6)
        c.rect(tx + 3, y + 5, tw, h, (196, 198, 204), radius=12)
        c.rect(tx, y, tw, h, card, radius=12, outline=(214, 216, 222))
        c.rect(tx + 14, y + 14, 18, 18, accent if sender else rng.choice(gen.AVATARS), radius=5)
        c.text(tx + 40, y + 15, app, 11, cgrey, "chrome")
        c.text_right(tx + tw - 16, y + 15, when, 11, cgrey, "time")
        if sender:
            named(c, tx + 14, y + 40, fit(c, title, 14, tw - 28), k["asker"], 14, cfg, "meta", bold=True)
        else:
            c.text(tx + 14, y + 40, fit(c, title, 14, tw - 28), 14, cfg, "meta", bold=True)
        yy = y + 62
        for ln in lines:
            c.text(tx + 14, yy, ln, 13, cfg, role)
            yy += 20
        for i, b in enumerate(buttons):
            bw = (tw - 42) / 2
            c.rect(tx + 14 + i * (bw + 14), yy + 6, bw, 30, mix(card, cfg, 0.08), radius=8)
            c.text(tx + 14 + i * (bw + 14) + (bw - c.width(b, 12)) / 2, yy + 13, b, 12, cfg, "chrome")
        y += h + 12
    return c, k["truth"]


def cx_counter_photo(rng, scale, fonts):
    """The shop counter photographed: the printed price list by the bale with who last updated it, a pink carbon
    delivery docket filled in by hand (the customer, the goods, the driver), a calculator and a pen, and a kraft pad
    with a note handwritten to the designer with the request, signed by the asker under it."""
    k = content220(rng, *novel.item(rng, PAPER220), no_size=0.15)
    top = rng.choice([(120, 96, 72), (92, 98, 104), (150, 120, 86)])
    c = Canvas(1000, 760, scale, top, fonts)
    d = k["decoys"]
    store = pick(rng, k, *STORE220)
    for _ in range(40):  # scuffs on the counter
        c.rect(rng.uniform(0, 980), rng.uniform(0, 750), rng.uniform(20, 120), 1, mix(top, (0, 0, 0), rng.uniform(0.05, 0.15)))
    ink, shade = (34, 34, 40), mix(top, (0, 0, 0), 0.4)
    # the price list
    px, py, pw, ph = 40, 40, 420, 420
    c.rect(px + 5, py + 6, pw, ph, shade)
    c.rect(px, py, pw, ph, (252, 252, 248))
    c.text(px + 22, py + 20, fit(c, store, 17, pw - 44), 17, ink, "chrome", bold=True)
    c.text(px + 22, py + 48, ui(rng, k, ["牧草价目（每捆）"], ["HAY & STRAW PRICES (per bale)"]), 13, (90, 90, 96), "chrome")
    prices = pick(rng, k, [[("提摩西草 小方捆", "¥38"), ("苜蓿草 小方捆", "¥52"), ("燕麦草 小方捆", "¥30"), ("麦秸 小方捆", "¥14"),
                            ("羊草 压缩包", "¥46"), ("青贮 裹包", "¥180")]],
                   [[("Timothy, small bale", "£9.50"), ("Lucerne, small bale", "£12.00"), ("Oat hay, small bale", "£7.80"),
                     ("Barley straw, small bale", "£4.20"), ("Meadow hay, compressed", "£11.40"), ("Haylage, wrapped", "£38.00")]])
    y = py + 86
    for item, price in prices:
        c.text(px + 22, y, item, 14, ink, "meta")
        c.text_right(px + pw - 22, y, price, 14, ink, "meta")
        c.rect(px + 22, y + 26, pw - 44, 1, (210, 210, 206))
        y += 40
    updated = ui(rng, k, ["5月1日起执行 · 更新：{n}"], ["From 1 May · updated by {n}"]).format(n=d[3])
    c.text(px + 22, py + ph - 40, updated, 12, (90, 90, 96), "meta")
    # the carbon docket
    dx, dy, dw, dh = 60, 500, 400, 230
    c.rect(dx + 4, dy + 5, dw, dh, shade)
    c.rect(dx, dy, dw, dh, (250, 214, 220))
    red = (170, 40, 60)
    c.text(dx + 16, dy + 12, ui(rng, k, ["送货凭单"], ["DELIVERY NOTE"]), 14, red, "chrome", bold=True)
    c.text_right(dx + dw - 16, dy + 13, "No. %05d" % rng.randrange(10000, 99999), 13, red, "chrome")
    fields = ui(rng, k, [("客户", "货品", "司机")], [("Customer", "Goods", "Driver")])
    goods = pick(rng, k, ["小方捆 %d 个", "圆捆 %d 个"], ["%d small bales", "%d round bales"]) % rng.randrange(6, 60)
    blue = (40, 50, 130)
    for i, (label, value) in enumerate(zip(fields, (d[4], goods, d[1]))):
        yy = dy + 52 + i * 54
        c.text(dx + 16, yy + 6, label, 12, red, "chrome")
        c.rect(dx + 96, yy + 30, dw - 116, 1, red)
        pen_text(c, HAND220, dx + 104, yy, value, 18, blue, "meta")
    # the calculator and the pen
    c.rect(500, 560, 120, 170, (50, 52, 56), radius=10)
    c.rect(512, 574, 96, 34, (170, 184, 160), radius=3)
    for r in range(4):
        for q in range(3):
            c.rect(514 + q * 32, 620 + r * 26, 26, 20, (90, 94, 100), radius=3)
    c.draw.line([(c.px(660), c.px(720)), (c.px(900), c.px(640))], fill=(30, 60, 150), width=c.px(9))
    # the kraft pad
    nx, ny, nw, nh = 520, 50, 440, 470
    c.rect(nx + 6, ny + 8, nw, nh, shade)
    kraft = (206, 172, 128)
    c.rect(nx, ny, nw, nh, kraft)
    c.rect(nx, ny, nw, 26, mix(kraft, (0, 0, 0), 0.25))
    for j in range(12):
        c.rect(nx + 16, ny + 80 + j * 36, nw - 32, 1, mix(kraft, (0, 0, 0), 0.18))
    pen = rng.choice([(30, 40, 110), (30, 30, 34)])
    # the writing sits on the pad's rules: each line's top 30 over the rule it stands on
    pen_text(c, HAND220, nx + 22, ny + 50, pick(rng, k, ["{n}（设计）："], ["To {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 86
    for line in in_pen(c, HAND220, wrap, asked(rng, k, joined=True), 20, nw - 48):
        if y > ny + nh - 110:
            break
        pen_text(c, HAND220, nx + 24, y, line, 20, pen, "body")
        y += 36
    pen_text(c, HAND220, nx + 24, y + 1, pick(rng, k, ["先谢了！"], ["Thanks a heap!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND220, nx + nw - 36 - in_pen(c, HAND220, lambda c: c.width(sign, 20)), y + 36, sign, 20, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_form_response(rng, scale, fonts):
    """An online form tool on the store's artwork request form, its responses tab open on one response: the answer
    under "Your name" is the asker, then her branch, what she needs, the size, the date, who signs it off and a note
    naming a colleague; the other respondents listed down the left, the form's owner at the top."""
    k = content220(rng, *novel.item(rng, FORM220), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 900, scale, (240, 236, 246), fonts)
    fg, grey, rule, white = (32, 33, 36), (95, 99, 104), (218, 220, 224), (255, 255, 255)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (200, 90, 20)])
    d = k["decoys"]
    store = pick(rng, k, *STORE220)
    c.rect(0, 0, c.w, 104, white)
    c.rect(22, 16, 26, 34, accent, radius=4)
    form = ui(rng, k, ["{s} 设计物料申请"], ["{s} artwork requests"]).format(s=store)
    c.text(62, 14, fit(c, form, 17, 700), 17, fg, "chrome")
    c.text(62, 40, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[4]), 12, grey, "meta")
    c.rect(c.w - 124, 16, 100, 34, accent, radius=6)
    c.text(c.w - 102, 23, ui(rng, k, ["发送"], ["Send"]), 14, white, "chrome")
    total = rng.randrange(9, 30)
    tabs = ui(rng, k, [["问题", "回复 %d" % total, "设置"]], [["Questions", "Responses %d" % total, "Settings"]])
    tx = c.w / 2 - 170
    for i, t in enumerate(tabs):
        c.text(tx, 72, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 100, c.width(t, 14, True), 4, accent)
        tx += c.width(t, 14, True) + 48
    # the respondents
    lx, lw = 30, 300
    c.rect(lx, 124, lw, c.h - 144, white, radius=8, outline=rule)
    c.text(lx + 18, 140, ui(rng, k, ["按人查看"], ["By respondent"]), 13, fg, "chrome", bold=True)
    people = others220(rng, k, 5)
    listed = [(people[3], ui(rng, k, ["4月27日"], ["27 Apr"])), (d[3], ui(rng, k, ["5月2日"], ["2 May"])),
              (people[0], ui(rng, k, ["5月4日"], ["4 May"])), (k["asker"], ui(rng, k, ["5月8日"], ["8 May"])),
              (d[5], ui(rng, k, ["5月9日"], ["9 May"])), (people[1], ui(rng, k, ["5月11日"], ["11 May"])),
              (people[2], ui(rng, k, ["5月12日"], ["12 May"])), (people[4], ui(rng, k, ["5月13日"], ["13 May"]))]
    y = 174
    for who, when in listed:
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 2, 46, mix(white, accent, 0.12))
        face(c, lx + 18, y, 28, who)
        c.text(lx + 56, y + 4, fit(c, who, 13, lw - 140), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 5, when, 11, grey, "time")
        y += 50
    # the response
    rx = lx + lw + 24
    rw = c.w - rx - 30
    c.rect(rx, 124, rw, 54, white, radius=8, outline=rule)
    nav = ui(rng, k, ["‹   第 {i} 条，共 {n} 条   ›"], ["‹   {i} of {n}   ›"]).format(i=total - 3, n=total)
    c.text(rx + 20, 140, nav, 14, fg, "chrome")
    c.text_right(rx + rw - 20, 141, ui(rng, k, ["提交于 5月8日 20:14"], ["Submitted 8 May, 20:14"]), 12, grey, "time")
    branch = pick(rng, k, ["城西门店", "镇上门店", "北坡仓库"], ["Market Street shop", "Mill Lane yard", "Town branch"])
    note = pick(rng, k, ["样品在{n}那里，可以去拿", "印好后交给{n}签收"], ["{n} has the samples on the shelf",
                                                                  "{n} will sign for the prints"]).format(n=d[2])
    qs = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
          (ui(rng, k, ["门店"], ["Branch"]), branch, "meta"),
          (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
          (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
          (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), dash(due(k)), "body"),
          (ui(rng, k, ["谁来审核"], ["Who signs it off?"]), d[1], "meta"),
          (ui(rng, k, ["其他说明"], ["Anything else?"]), note, "meta")]
    y = 194
    for q, answer, role in qs:
        lines = wrap(c, answer, 14, rw - 48)
        h = 62 + 22 * len(lines)
        if y + h > c.h - 16:
            break
        c.rect(rx, y, rw, h, white, radius=8, outline=rule)
        c.text(rx + 22, y + 14, q, 14, fg, "chrome")
        yy = y + 42
        for line in lines:
            c.text(rx + 24, yy, line, 14, fg, role)
            yy += 22
        c.rect(rx + 22, yy + 2, min(rw - 44, max(c.width(l, 14) for l in lines) + 10), 1, (190, 192, 196))
        y += h + 10
    return c, k["truth"]


def cx_yard_memo(rng, scale, fonts):
    """A phone's voice recorder open on the morning's yard meeting: the waveform with who spoke, then the transcript,
    each turn "Name: what was said" under its time; the foreman opens, hands talk about the loads, the asker (by her
    name before her words) explains and asks for the design work, the designer answers; the player at the foot. The
    earliest turns scroll away when the request would not fit."""
    k = content220(rng, *novel.item(rng, MEMO220))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(230, 70, 60), (240, 140, 20), (60, 120, 230)])
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["‹ 录音"], ["‹ Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    title = ui(rng, k, ["草棚碰头 5月8日"], ["Barn huddle 8 May"])
    c.text(16, 72, title, 22, fg, "meta", bold=True)
    c.text(16, 104, ui(rng, k, ["07:32 · 14分06秒 · 5 人发言"], ["7:32 AM · 14:06 · 5 speakers"]), 12, grey, "time")
    # the waveform
    wy = 136
    for i in range(72):
        h = rng.uniform(4, 40) * (0.5 + 0.5 * abs(((i * 7) % 23) / 23 - 0.5) * 2)
        c.rect(16 + i * 5, wy + 24 - h / 2, 3, h, accent if i < 33 else mix(th["bg"], fg, 0.3), radius=1)
    c.rect(16 + 33 * 5, wy - 4, 2, 56, fg)
    tabs = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.text(16, 204, tabs[0], 14, fg, "chrome", bold=True)
    c.text(16 + c.width(tabs[0], 14, True) + 28, 204, tabs[1], 14, grey, "chrome")
    c.rect(16, 228, c.width(tabs[0], 14, True), 3, accent)
    c.rect(0, 231, c.w, 1, rule)
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["先别散，我还有个事。{w}", "顺带说个事，{w}"], ["Something else from me. {w}", "Quick one while we're stood here. {w}"]).format(
        w=pick(rng, k, ["这阵子来问价的人多，门口那块旧牌子早看不清了。", "隔壁县那家店都换新的了，咱们也得跟上。"],
               ["More people are asking prices lately and the old board by the gate is unreadable.",
                "The store over in the next town has smartened up, we should too."]))
    before = [(d[1], "00:04", pick(rng, k, ["人齐了，先说今天的车。", "早，先把送货排一下。"], ["Right, we're all here, the lorries first.",
                                                                              "Morning, let's sort the deliveries."]), "meta"),
              (d[2], "01:18", pick(rng, k, CHATTER220, EN_CHATTER220), "meta"),
              (d[4], "03:40", pick(rng, k, ["{n}家要的四十捆燕麦草我下午送。", "{n}那边的圆捆明天才能拉。"],
                                   ["I'm taking {n}'s forty bales of oat hay this afternoon.", "{n}'s round bales can't go till tomorrow."])
               .format(n=others220(rng, k, 1)[0]), "meta"),
              (d[1], "05:02", pick(rng, k, ["行，别忘了开票。", "好，过磅单拍照发群里。"], ["Fine, don't forget the invoice.",
                                                                          "Good, photo the weighbridge ticket for the group."]), "meta")]
    core = [(k["asker"], "06:10", context, "meta"),
            (d[1], "06:25", pick(rng, k, ["你说。", "嗯，要弄啥？"], ["Go on.", "What do you need?"]), "meta"),
            (k["asker"], "06:31", asked(rng, k, joined=True), "body"),
            (d[0], "07:02", pick(rng, k, ACKS220, EN_ACKS220), "meta")]
    after = [(d[1], "07:20", pick(rng, k, ["好，散了吧。", "行，都去忙吧。"], ["Right, back to the bales.", "Good, off you go then."]), "meta")]
    mark = mix(th["bg"], accent, 0.12)
    bottom = c.h - 118

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 16, y + 18, head, text, 14, fg, "sender", role, c.w - 32)
                c.rect(8, y - 6, c.w - 16, end - y + 8, mark, radius=8)
            c.text(16, y, at, 11, grey, "time")
            y = spoken(c, 16, y + 18, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, c.w - 32) + 12
        return y

    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), before + core + after, 246) > bottom and (after or before):
        if after:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, 246)
    # the player
    c.rect(0, c.h - 110, c.w, 110, th["bar"])
    c.rect(0, c.h - 110, c.w, 1, rule)
    c.rect(16, c.h - 94, c.w - 32, 4, mix(th["bar"], fg, 0.2), radius=2)
    c.rect(16, c.h - 94, (c.w - 32) * 0.46, 4, accent, radius=2)  # playing the lit turn
    c.text(16, c.h - 84, "06:33", 11, grey, "time")
    c.text_right(c.w - 16, c.h - 84, "-07:33", 11, grey, "time")
    c.circle(c.w / 2 - 26, c.h - 66, 52, accent)
    c.rect(c.w / 2 - 9, c.h - 52, 6, 24, (255, 255, 255))
    c.rect(c.w / 2 + 3, c.h - 52, 6, 24, (255, 255, 255))
    c.text(c.w / 2 - 110, c.h - 50, "-15", 14, fg, "chrome")
    c.text(c.w / 2 + 80, c.h - 50, "+15", 14, fg, "chrome")
    return c, k["truth"]


LOOKS220 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS220, "novel220.")
