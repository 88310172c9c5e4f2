#!/usr/bin/python3 -B
"""A hundred-and-thirty-sixth group of screens, all from mushroom growers and
foragers' co-operatives (a foraging club's group chat on a phone with a
meeting point's map card and a photo of the morning's finds in it, the
co-op's sales mail in a webmail's conversation view with a chef's earlier
mail quoted under the asker's, a materials request in the co-op's approval
app on a phone with its approval steps, the members' group page on a social
site with the asker's post and its comments, a workspace's table of the
week's jobs with one row asking for design work, the grow rooms' climate
dashboard with a desktop's notifications stacked over it, an intake slip
photographed on the packing table with a handwritten sticky note beside it,
a phone's voice recorder open on a members' meeting transcript), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel136.py --out DIR [--seed novel136] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel136.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel112 import wave

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON136 = "党关华成时景曲游苗辛"
RARE136 = "普玉"
GIVEN136 = ["杉岚", "雾松", "林霏", "菁野", "岚溪", "松霖", "雨杉", "涧苔", "霁林", "栎川", "榛禾", "樾青", "山霭"]
EN_FIRST136 = ["Sjoukje", "Wiebe", "Tjitske", "Jildou", "Eelke", "Sytse", "Aukje", "Siebren"]
EN_LAST136 = ["Hazlehurst", "Birkett", "Ferncombe", "Mossman", "Ellershaw", "Spedding", "Tuckwood", "Dunnage", "Wildgoose",
              "Cudworth"]
PINYIN136 = ["Dang Shanlan", "Hua Wusong", "Miao Linfei", "Xin Yushan", "Jing Jiantai", "You Zhenhe"]

ASKS136 = ["想请设计给社里做个{d}", "{d}劳烦设计帮忙弄一下", "社里琢磨着做一个{d}，请设计帮帮忙", "能否帮菌友们出个{d}"]
EN_ASKS136 = ["Could one of you design a {d}?", "The pickers are after a {d}", "Might design find time for a {d}?",
              "Would someone have time to do a {d}?"]
# boards hang in sheds and over stalls, labels go on punnets, leaflets fold, posts are for phones
LARGE136 = ([("宽2.7米 高0.9米", "2.7m×0.9m"), ("220×70厘米", "220cm×70cm"), ("1750×450mm", "1750mm×450mm"), ("A3 横挂", "A3")],
            [("2.7 m across, 0.9 m deep", "2.7m×0.9m"), ("220 x 70 cm", "220cm×70cm"), ("1750 x 450 mm", "1750mm×450mm"),
             ("A3, hung landscape", "A3")])
SMALL136 = ([("55×35毫米", "55mm×35mm"), ("7.5×5cm", "7.5cm×5cm"), ("A7 卡片", "A7")],
            [("55 x 35 mm", "55mm×35mm"), ("7.5 by 5 cm", "7.5cm×5cm"), ("A7 card", "A7")])
PAGE136 = ([("A5 小折页", "A5"), ("130×190毫米", "130mm×190mm"), ("A4 单张正反", "A4")],
           [("A5, folded in four", "A5"), ("130 x 190 mm", "130mm×190mm"), ("A4 sheet, both sides", "A4")])
SCREEN136 = ([("1200*900 横图", "1200×900"), ("900*1200 竖图", "900×1200"), ("1280*720 横屏", "1280×720")],
             [("1200 by 900 px", "1200×900"), ("900 wide by 1200 tall", "900×1200"), ("1280 wide, 720 high", "1280×720")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT136 = [(("秋季野生菌识别海报", "识别海报"), ("autumn mushroom ID poster", "ID poster"), [LARGE136, SCREEN136]),
           (("毒菌警示卡", "毒菌警示"), ("poisonous lookalikes card", "lookalikes"), [SMALL136, SCREEN136]),
           (("周末采菌活动招募图", "采菌活动"), ("weekend foray sign-up post", "foray sign-up"), [SCREEN136])]
MAIL136 = [(("餐厅菌菇时令菜单插页", "时令菜单"), ("seasonal mushroom menu insert", "menu insert"), [PAGE136]),
           (("菌菇汤料包包装贴", "汤料包"), ("mushroom broth pack label", "broth pack"), [SMALL136]),
           (("鲜菌批发目录", "批发目录"), ("wholesale catalogue", "wholesale catalogue"), [PAGE136])]
APPROVAL136 = [(("菇棚安全操作规程牌", "操作规程"), ("grow tunnel hygiene board", "hygiene board"), [LARGE136]),
               (("菌包批次标签", "批次标签"), ("set of spawn bag batch labels", "batch labels"), [SMALL136]),
               (("基地来访登记牌", "来访登记"), ("farm visitor sign-in board", "visitor sign-in"), [LARGE136, PAGE136])]
POST136 = [(("菌菇节摊位背景布", "摊位背景布"), ("fungus fair stall backdrop", "stall backdrop"), [LARGE136]),
           (("采菌守则折页", "采菌守则"), ("foraging code leaflet", "foraging code"), [PAGE136, SMALL136]),
           (("孢子印工作坊海报", "孢子印"), ("spore print workshop poster", "spore print"), [LARGE136, SCREEN136])]
TABLE136 = [(("平菇盒装贴标", "平菇"), ("oyster mushroom punnet label", "punnet label"), [SMALL136]),
            (("干牛肝菌礼盒插卡", "礼盒插卡"), ("dried porcini gift card", "porcini"), [SMALL136, PAGE136]),
            (("冷库门温控提示牌", "温控提示"), ("cold room door sign", "cold room door"), [LARGE136, SMALL136])]
NOTICE136 = [(("菇房开放日直播封面", "开放日直播"), ("grow room open day stream cover", "open day stream"), [SCREEN136]),
             (("菌丝体科普长图", "菌丝体"), ("mycelium explainer carousel", "mycelium"), [SCREEN136]),
             (("猴头菇上市海报", "猴头菇"), ("lion's mane launch poster", "lion's mane"), [SCREEN136, LARGE136])]
SLIP136 = [(("收购点今日收价牌", "今日收价"), ("buying station price board", "buying station"), [LARGE136]),
           (("鲜菌分级对照卡", "分级对照"), ("fresh grading chart", "grading chart"), [PAGE136, SMALL136]),
           (("集市摊位价签", "摊位价签"), ("set of market stall price tags", "stall price tags"), [SMALL136])]
MEMO136 = [(("社员分红公示海报", "分红公示"), ("members' dividend notice", "dividend notice"), [LARGE136, PAGE136]),
           (("松茸季宣传片片头", "宣传片片头"), ("matsutake season video title card", "matsutake"), [SCREEN136]),
           (("社员大会横幅", "社员大会"), ("members' meeting banner", "members' meeting"), [LARGE136])]

SIZE_FORMS136 = ["按{s}的版面", "成稿{s}", "{s}，别裁小了"]
EN_SIZE_FORMS136 = ["{s} once it's trimmed", "{s} when it's cut", "{s} as it comes out"]
DEADLINES136 = [("松茸开山前", "松茸开山"), ("9月6日赶集前", "9月6日赶集"), ("下周四早市前", "下周四早市"), ("菌菇节开幕前", "菌菇节开幕"),
                ("头潮菇出棚前", "头潮菇出棚"), ("国庆收购高峰前", "国庆收购高峰")]
EN_DEADLINES136 = [("before the Saturday stall", "Saturday stall"), ("by noon on the 21st", "noon on the 21st"),
                   ("ahead of the fungus fair", "fungus fair"), ("before the autumn foray weekend", "autumn foray weekend"),
                   ("by Thursday's packing run", "Thursday's packing run")]
DEADLINE_FORMS136 = ["{t}拿去用", "{t}一定要赶上", "最好{t}能交到社里"]
EN_DEADLINE_FORMS136 = ["good to go {t}", "for use {t}", "{t}, weather permitting"]
CHATTER136 = ["北坡的鸡枞今早冒了一片", "冷库温度又报警了", "收购点的秤该校准了", "明天有雨，进山注意路滑", "这批菌包有点长绿霉"]
EN_CHATTER136 = ["Chanterelles are up on the north slope", "Cold room alarm went off again", "The intake scales need calibrating",
                 "Rain tomorrow, mind the paths up top", "Some green mould in this lot of bags"]
ACKS136 = ["好，先把实拍图发我", "收到，周末前出个初稿", "可以，学名和俗名都要标吗？", "行，文字内容谁把关？"]
EN_ACKS136 = ["Sure, send over your best photos", "First draft by the weekend", "Happy to, do we put the Latin names on?",
              "Will do, who checks the species list?"]


person136 = novel.person_of(EN_FIRST136, EN_LAST136, PINYIN136, ["Hua", "Miao", "Xin"], RARE136, COMMON136, GIVEN136,
                            rare_share=0.02)


WORDS136 = dict(person=person136, asks=(ASKS136, EN_ASKS136), deadlines=(DEADLINES136, EN_DEADLINES136),
                size_forms=(SIZE_FORMS136, EN_SIZE_FORMS136), deadline_forms=(DEADLINE_FORMS136, EN_DEADLINE_FORMS136),
                mend=novel.as_written)


content136 = novel.content_of(WORDS136, EN_FIRST136, EN_LAST136)


def when136(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "06:18", "昨天 21:34"], ["just now", "7 min ago", "6:18 AM", "Yesterday 9:34 PM"])


def others136(rng, k, n):
    """n more people of the screen (pickers, growers, buyers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person136)


def spoken(k, text, lead=True):
    """Words as said aloud, closed with a stop unless asked; after a lead-in, lower-cased in English."""
    if k["english"] and lead:
        text = text[0].lower() + text[1:]
    return text + ("" if text[-1] in "?？" else "." if k["english"] else "。")


def caps(rng, x, y, w, h):
    """Where a picture of mushrooms puts them: (x, y, size, colour) each, drawn by finds()."""
    return [(x + rng.uniform(8, w - 52), y + rng.uniform(h * 0.3, h - 50), rng.uniform(30, 46),
             rng.choice([(176, 112, 52), (214, 150, 40), (150, 92, 58), (232, 196, 150)])) for _ in range(rng.randrange(3, 6))]


def mushroom(c, x, y, s, colour):
    """A mushroom standing with its cap's top left at x, y: the stem, then the domed cap over it."""
    c.rect(x + s * 0.38, y + s * 0.3, s * 0.24, s * 0.62, (236, 228, 210), radius=s * 0.08)
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + s), c.px(y + s * 0.55)], fill=colour)
    c.draw.ellipse([c.px(x + s * 0.22), c.px(y + s * 0.08), c.px(x + s * 0.42), c.px(y + s * 0.2)], fill=mix(colour, (255, 255, 255), 0.3))


def finds(c, x, y, w, h, spots, ground=True):
    """A photo of the finds on the forest floor; without ground, mushrooms left lying on a table."""
    if ground:
        c.rect(x, y, w, h, (64, 78, 48), radius=6)
        c.rect(x, y + h * 0.6, w, h * 0.4, (84, 66, 44))
    for sx, sy, s, colour in sorted(spots, key=lambda p: p[1]):
        mushroom(c, sx, sy, s, colour)


PEN136 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
COOP136 = (["云岭山珍合作社", "青冈坡菌菇合作社", "雾涧野生菌联社"], ["Ferngill Fungi Co-op", "Hollowmoss Growers", "Birchmere Foragers"])
DOMAIN136 = {"云岭山珍合作社": "yunling-coop.cn", "青冈坡菌菇合作社": "qinggangpo.cn", "雾涧野生菌联社": "wujian-fungi.cn",
             "Ferngill Fungi Co-op": "ferngillfungi.coop", "Hollowmoss Growers": "hollowmoss.co.uk",
             "Birchmere Foragers": "birchmereforagers.org.uk"}


# ---------------------------------------------------------------- looks

def cx_foray_chat(rng, scale, fonts):
    """A foraging club's group chat on a phone: one member posting the meeting point's map card, another
    @-mentioning a third, the asker (her name over her bubbles) with a photo of the morning's finds and the
    request; the one she mentioned answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content136(rng, *novel.item(rng, CHAT136))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["周末采菌小分队", "北坡菌友群", "合作社采收群"], ["Weekend foray crew", "North slope pickers", "Co-op pickers"])
    gen.title_bar(c, th, rng, 28, pick(rng, k, ["{g}({n})"], ["{g} ({n})"]).format(g=group, n=rng.randrange(12, 60)), "chrome")
    spot = pick(rng, k, [("老林场岔路口", "林场检查站往东两百米，路边停车"), ("青冈坡水库大坝", "坝下停车场，别停草地上")],
                [("Old sawmill gate", "Top of Brackenside Lane, by the cattle grid"),
                 ("Hollow Wood car park", "Overflow field if the main one is full")])
    spots = caps(rng, 56, 0, 210, 140)
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    if k["truth"]["title_key"] in ("采菌活动", "foray sign-up"):
        context = pick(rng, k, ["这周末天气好，想多拉些人一起上山。"], ["The weekend looks dry, let's get more people out."])
    else:
        context = pick(rng, k, ["上周有新人差点把毒鹅膏当成鸡枞，我们得做点像样的东西。", "今年入会的人多，光靠嘴说记不住。"],
                       ["A newcomer nearly bagged a death cap last week, we need something proper.",
                        "Lots of new members this year and nobody remembers what we tell them."])
    items = [(d[1], pick(rng, k, ["明早六点这里集合，过时不候", "周六还是老地方"], ["Meeting here at six tomorrow, won't wait", "Same spot Saturday"]),
              "meta"),
             (d[1], "pin", "meta"),
             (d[2], "@%s %s" % (d[3], pick(rng, k, ["篮子和小刀记得带", "这次轮到你带急救包"], ["bring your basket and knife",
                                                                                    "you're on first aid kit this time"])), "meta"),
             ("time", when136(rng, k), "time")]
    if rng.random() < 0.5:
        items.append((d[4], pick(rng, k, CHATTER136, EN_CHATTER136), "meta"))
    if rng.random() < 0.6:
        items.append((k["asker"], "find", "meta"))
    items.append((k["asker"], context, "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ["北坡那几种我都拍过，照片可以给", "毒鹅膏的照片我有，回头发群里"],
                         ["I've photos of most of the north slope ones", "I can send a death cap photo for it"]), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，菌子照片发我", "交给我吧"], ["Leave it with me", "I'll have a go tonight"]), "meta"))

    def pin(c, name, text, role, y):
        w = 240
        c.rect(56, y, w, 150, th["other"], radius=8)
        c.rect(56, y, w, 92, (220, 232, 212), radius=8)
        c.rect(56, y + 40, w, 7, (255, 255, 255))
        c.rect(206, y, 7, 92, (255, 255, 255))
        c.rect(100, y + 8, 4, 84, (246, 230, 180))
        c.circle(160, y + 16, 22, (214, 64, 52))
        c.circle(167, y + 23, 8, (255, 255, 255))
        c.text(66, y + 100, fit(c, spot[0], 13, w - 20), 13, fg, "meta", bold=True)
        c.text(66, y + 122, fit(c, spot[1], 11, w - 20), 11, grey, "meta")
        return y + 162

    def find(c, name, text, role, y):
        finds(c, 56, y, 210, 140, [(x, y + sy, s, col) for x, sy, s, col in spots])
        return y + 152

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"pin": pin, "find": find})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_chef_mail(rng, scale, fonts):
    """The co-op's sales mail in a webmail's conversation view: a colleague's earlier message folded at the top,
    the asker's open under it with From (the asker), To (the signed-in designer) and Cc rows, the request and her
    signature, and the chef's mail she answers quoted below it."""
    k = content136(rng, *novel.item(rng, MAIL136))
    c = Canvas(1280, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 231)
    accent = rng.choice([(11, 87, 208), (0, 121, 107), (176, 58, 46)])
    d = k["decoys"]
    me, chef = d[0], d[3]
    coop = pick(rng, k, *COOP136)
    kitchen, kmail = pick(rng, k, [("松涛小馆", "chef@songtao-kitchen.cn"), ("山居素食", "hello@shanju-veg.cn")],
                          [("The Mossy Larder", "kitchen@mossylarder.co.uk"), ("Birchwood Kitchen", "chef@birchwoodkitchen.co.uk")])
    c.rect(0, 0, c.w, 62, (246, 248, 252))
    c.text(24, 19, ui(rng, k, ["邮箱"], ["Mail"]), 20, fg, "chrome")
    c.rect(220, 11, 560, 40, (233, 238, 246), radius=20)
    c.text(248, 22, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 52, 14, 34, me)
    c.text_right(c.w - 62, 22, me, 13, grey, "meta")
    c.rect(16, 78, 150, 50, mix(accent, (255, 255, 255), 0.8), radius=16)
    c.text(46, 93, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "合作社", "客户"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Co-op", "Customers"]])):
        if i == 0:
            c.rect(0, 146, 184, 32, mix(accent, (255, 255, 255), 0.85), radius=16)
        c.text(30, 152 + i * 36, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    x, w = 210, 1000
    for i in range(5):  # the add-ons rail
        c.circle(c.w - 44, 90 + i * 48, 24, mix(rule, accent, 0.15 * (i % 2)))
    subject = pick(rng, k, ["回复：{k}想订我们的菌子", "和{k}谈供货"], ["Re: {k} wants our mushrooms", "Working with {k}"]).format(k=kitchen)
    c.text(x, 80, fit(c, subject, 21, w - 140), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 140) + 14, 84, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 237, 240), "chrome")
    y = 128
    c.rect(x, y, w, 1, rule)
    sales = d[4]
    face(c, x, y + 14, 32, sales)
    c.text(x + 46, y + 12, sales, 14, fg, "meta", bold=True)
    c.text(x + 46, y + 33, fit(c, pick(rng, k, ["大家好，{k}那边想长期从我们这进货，详情见下……", "转给大家看看，这位主厨挺有诚意……"],
                                       ["Morning all, {k} would like a regular order from us, details below…",
                                        "Passing this round, the chef sounds keen…"]).format(k=kitchen), 13, w - 200), 13, grey, "meta")
    c.text_right(x + w, y + 14, ui(rng, k, ["9月1日"], ["1 Sep"]), 12, grey, "time")
    y += 68
    c.rect(x, y, w, 1, rule)
    y += 20
    face(c, x, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 54, y + 2, labels[0], 12, grey, "chrome")
    c.text(x + 54 + lw, y, k["asker"], 15, fg, "sender", bold=True)
    mail = "%s@%s" % (rng.choice(["sales", "orders", "hello"]), DOMAIN136[coop])
    c.text(x + 62 + lw + c.width(k["asker"], 15, True), y + 2, "<%s>" % mail, 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["9月2日 周二 07:26"], ["Tue 2 Sep, 07:26"]), 12, grey, "time")
    c.text(x + 54, y + 24, labels[1], 12, grey, "chrome")
    c.text(x + 54 + lw, y + 24, me, 12, fg, "meta")
    c.text(x + 54, y + 44, labels[2], 12, grey, "chrome")
    c.text(x + 54 + lw, y + 44, "%s; %s" % (d[1], sales), 12, fg, "meta")
    y += 84
    bw = 820
    y = lines_at(c, x + 54, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    y = lines_at(c, x + 54, y, pick(rng, k, ["{k}的主厨回信了（原信在下面），想把我们的菌子写进菜单，柜台上也卖我们的干货。"],
                                    ["The chef at {k} has written back (the mail is below): they want our mushrooms named on the menu "
                                     "and our dried packs on their counter."]).format(k=kitchen), 14, fg, "meta", bw) + 6
    y = lines_at(c, x + 54, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, x + 54, y, pick(rng, k, ["谢谢！"], ["Thanks,", "Cheers,"]), 14, fg, "meta", bw) + 2
    c.text(x + 54, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 54, y + 22, ui(rng, k, ["{c} · 销售"], ["Sales · {c}"]).format(c=coop), 12, grey, "meta")
    y += 56
    head = ui(rng, k, ["在 2025年9月1日 周一 16:08，{n} <{m}> 写道："], ["On Mon, 1 Sep 2025 at 16:08, {n} <{m}> wrote:"]).format(
        n=chef, m=kmail)
    y = lines_at(c, x + 54, y, head, 12, grey, "meta", bw) + 4
    quoted = pick(rng, k, ["你们好！下一季的菜单我们想以野生菌为主，菜单上会注明产地和合作社的名字。柜台也想摆一些你们的干货。"
                           "供货量和价格我们再电话细谈。{k} 主厨 {n}"],
                      ["Hello all, we'd like next season's menu to be built round wild mushrooms, with your co-op named as the "
                       "source, and we'd love some of your dried packs on the counter. Let's talk quantities and prices on the "
                       "phone. {n}, head chef, {k}"]).format(k=kitchen, n=chef)
    top = y
    y = lines_at(c, x + 68, y, quoted, 13, grey, "quote", bw - 14)
    c.rect(x + 54, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 60 < c.h:
        bx = x + 54
        for label in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw2 = c.width(label, 13) + 36
            c.rect(bx, y + 16, bw2, 34, (255, 255, 255), radius=17, outline=(190, 194, 200))
            c.text(bx + 18, y + 24, label, 13, fg, "chrome")
            bx += bw2 + 12
    return c, k["truth"]


def cx_spawn_approval(rng, scale, fonts):
    """A materials request in the co-op's approval app on a phone: the form's label and value rows (the applicant,
    the base, the item, the size, the date needed, what it is for), then the approval steps with the base
    manager who agreed, the chair who has it now and the people copied in."""
    k = content136(rng, *novel.item(rng, APPROVAL136), no_size=0.1, no_deadline=0.1)
    fg, grey, rule = (25, 31, 40), (128, 134, 145), (232, 234, 238)
    accent = rng.choice([(22, 119, 255), (0, 150, 110), (235, 110, 30)])
    c = Canvas(390, 844, scale, (242, 243, 246), fonts)
    d = k["decoys"]
    gen.status_bar(c, dict(bar=(255, 255, 255), text=fg), rng)
    c.rect(0, 28, c.w, 46, (255, 255, 255))
    c.text(14, 39, "<", 18, fg, "chrome")
    head = ui(rng, k, ["审批详情"], ["Approval"])
    c.text((c.w - c.width(head, 17, True)) / 2, 40, head, 17, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 39, "···", 17, fg, "chrome")
    x, w = 12, c.w - 24
    top = 86
    base = pick(rng, k, ["北坡菇棚", "河湾收购点", "二号冷库"], ["North slope tunnels", "Riverside buying station", "Cold store 2"])
    lab = 92
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["所属基地"], ["Base"]), base, "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"][0].upper() + k["deliverable"][1:], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    # the card's height first, from the request's lines
    use = pick(rng, k, ["", "挂在基地门口用。", "放在包装间里。"], ["", "It's for the farm gate. ", "It goes up in the packing shed. "])
    said = wrap(c, use + asked(rng, k, size=False, deadline=False), 14, w - lab - 32)
    card = 78 + 36 * len(rows) + 22 * len(said) + 22 + 44
    c.rect(x, top, w, card, (255, 255, 255), radius=10)
    c.text(x + 16, top + 16, ui(rng, k, ["物料设计申请"], ["Design materials request"]), 18, fg, "chrome", bold=True)
    state = ui(rng, k, ["审批中"], ["In review"])
    chip(c, x + w - 28 - c.width(state, 11), top + 18, state, 11, (255, 255, 255), (240, 150, 30), "chrome")
    c.text(x + 16, top + 46, ui(rng, k, ["编号 WL2509%05d"], ["No. WL2509%05d"]) % rng.randrange(100, 99999), 11, grey, "meta")
    c.rect(x + 16, top + 68, w - 32, 1, rule)
    y = face_rows(c, x + 16, top + 80, rows, (k["asker"],), lab, w - lab - 32, fg, grey, step=36)
    c.text(x + 16, y + 2, ui(rng, k, ["用途说明"], ["Details"]), 13, grey, "chrome")
    for line in said:
        c.text(x + 16 + lab, y + 2, line, 14, fg, "body")
        y += 22
    y += 14
    c.text(x + 16, y + 2, ui(rng, k, ["附件"], ["Attachment"]), 13, grey, "chrome")
    c.text(x + 16 + lab, y + 2, ui(rng, k, ["参考图.jpg  1.4MB"], ["reference.jpg  1.4 MB"]), 13, accent, "meta")
    # the approval steps
    y = top + card + 12
    chair, manager = d[2], d[1]
    steps = [(k["asker"], ui(rng, k, ["发起申请"], ["Submitted"]), ui(rng, k, ["09-02 07:41"], ["2 Sep 07:41"]), (60, 170, 100)),
             (manager, ui(rng, k, ["基地主管 · 已同意"], ["Base manager · Approved"]), ui(rng, k, ["09-02 08:15"], ["2 Sep 08:15"]),
              (60, 170, 100)),
             (chair, ui(rng, k, ["社长 · 审批中"], ["Chair · Pending"]), "", (240, 150, 30))]
    cc = [d[0], d[3]]
    h2 = 52 + 58 * len(steps) + 58
    if y + h2 > c.h - 70:
        h2 = c.h - 70 - y
    c.rect(x, y, w, h2, (255, 255, 255), radius=10)
    c.text(x + 16, y + 16, ui(rng, k, ["审批流程"], ["Approval steps"]), 15, fg, "chrome", bold=True)
    yy = y + 52
    for i, (who, what, when, colour) in enumerate(steps + [(None, None, None, None)]):
        if yy + 50 > y + h2:
            break
        if who is None:
            c.text(x + 16, yy + 2, ui(rng, k, ["抄送"], ["Copied to"]), 13, grey, "chrome")
            xx = x + 16 + lab
            for n in cc:
                face(c, xx, yy, 22, n)
                c.text(xx + 28, yy + 2, fit(c, n, 13, 96), 13, fg, "meta")
                xx += 36 + min(c.width(n, 13), 96)
            break
        c.circle(x + 22, yy + 6, 10, colour)
        if i < len(steps) - 1:
            c.rect(x + 26, yy + 20, 2, 40, rule)
        face(c, x + 44, yy, 30, who)
        c.text(x + 84, yy, fit(c, who, 14, 150), 14, fg, "meta")
        c.text(x + 84, yy + 20, what, 12, grey, "meta")
        if when:
            c.text_right(x + w - 16, yy + 2, when, 11, grey, "time")
        yy += 58
    c.rect(0, c.h - 58, c.w, 58, (255, 255, 255))
    c.rect(0, c.h - 58, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["评论", "催办", "转交"]], [["Comment", "Nudge", "Hand on"]])):
        c.text(30 + i * 120, c.h - 36, label, 14, accent if i == 1 else fg, "chrome")
    return c, k["truth"]


def cx_group_post(rng, scale, fonts):
    """The members' group page on a social site: the group's cover and tabs, the asker's post with its byline
    ("Posted by" her), the request and photos of finds, who liked it, comments by the designer and by a member
    @-mentioning another; the admins and an upcoming class with its organiser down the side; the signed-in member
    at the top."""
    k = content136(rng, *novel.item(rng, POST136))
    c = Canvas(1280, 900, scale, (240, 242, 245), fonts)
    fg, grey, rule = (28, 30, 33), (101, 103, 107), (222, 224, 228)
    accent = rng.choice([(24, 119, 242), (46, 125, 50), (160, 82, 45)])
    d = k["decoys"]
    coop = pick(rng, k, *COOP136)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.circle(20, 10, 36, accent)
    c.text(66, 16, ui(rng, k, ["小组"], ["Groups"]), 17, fg, "chrome", bold=True)
    c.rect(170, 10, 300, 36, (240, 242, 245), radius=18)
    c.text(190, 19, ui(rng, k, ["搜索小组"], ["Search this group"]), 13, grey, "chrome")
    face(c, c.w - 52, 10, 36, d[5])
    c.text_right(c.w - 62, 19, d[5], 13, fg, "meta")
    # the cover, the group's name and its tabs
    top, low = (70, 96, 56), (120, 90, 60)
    for i in range(0, 150, 5):
        c.rect(0, 56 + i, c.w, 5, mix(top, low, i / 150))
    for mx_, my_, s in [(900, 120, 80), (980, 146, 54), (1050, 100, 110), (200, 140, 50)]:
        mushroom(c, mx_, my_, s, (196, 128, 70))
    c.rect(0, 206, c.w, 110, (255, 255, 255))
    c.text(40, 218, fit(c, coop, 26, 700), 26, fg, "chrome", bold=True)
    c.text(40, 256, ui(rng, k, ["私密小组 · %d 位成员"], ["Private group · %d members"]) % rng.randrange(300, 2400), 13, grey, "chrome")
    for i, tab in enumerate(ui(rng, k, [["讨论", "精选", "活动", "文件", "成员"]], [["Discussion", "Featured", "Events", "Files", "Members"]])):
        tx = 40 + i * 110
        c.text(tx, 288, tab, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 312, c.width(tab, 14, True), 3, accent)
    c.rect(0, 316, c.w, 1, rule)
    # the post
    mx, mw = 40, 760
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = {"摊位背景布": "今年菌菇节合作社要去摆摊，我们也该有点自己的东西了。",
               "采菌守则": "好几个新社员问采菌的规矩，口头说总说不全。",
               "孢子印": "想在仓库办个孢子印工作坊，让社员带孩子来玩玩。",
               "stall backdrop": "The co-op has a stall at the fungus fair this year and we look a bit homemade.",
               "foraging code": "New members keep asking about the picking rules and we never tell them the same thing twice.",
               "spore print": "We'd like to run a spore print afternoon in the barn for members' kids."}[k["truth"]["title_key"]]
    text = context + "\n" + parts
    tw = mw - 48
    tlines = wrap(c, text, 15, tw)
    keep = wrap(c, context, 15, tw)
    photos = rng.random() < 0.6
    likes = d[1]
    comments = [(d[0], pick(rng, k, ACKS136, EN_ACKS136)),
                (d[2], "@%s %s" % (d[3], pick(rng, k, CHATTER136, EN_CHATTER136)))]
    y = 334
    h = 170 + len(tlines) * 25 + (150 if photos else 0) + 74 * len(comments) + 6
    c.rect(mx, y, mw, h, (255, 255, 255), radius=8)
    face(c, mx + 20, y + 18, 44, k["asker"])
    named(c, mx + 76, y + 20, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    c.text(mx + 76, y + 42, ui(rng, k, ["3小时前 · 小组成员可见"], ["3 hrs · Members only"]), 12, grey, "time")
    c.text_right(mx + mw - 20, y + 18, "···", 16, grey, "chrome")
    yy = y + 80
    for j, line in enumerate(tlines):
        c.text(mx + 24, yy, line, 15, fg, "meta" if j < len(keep) else "body")
        yy += 25
    if photos:
        for i in range(3):
            finds(c, mx + 24 + i * 178, yy + 6, 170, 130, caps(rng, mx + 24 + i * 178, yy + 6, 170, 130))
        yy += 150
    yy += 10
    c.text(mx + 24, yy, ui(rng, k, ["♥ {n} 和其他 %d 人"], ["♥ {n} and %d others"]).format(n=likes) % rng.randrange(4, 40), 12, grey, "meta")
    c.text_right(mx + mw - 24, yy, ui(rng, k, ["%d 条评论"], ["%d comments"]) % len(comments), 12, grey, "chrome")
    c.rect(mx + 16, yy + 26, mw - 32, 1, rule)
    for i, a in enumerate(ui(rng, k, [["赞", "评论", "分享"]], [["Like", "Comment", "Share"]])):
        c.text(mx + 90 + i * 230, yy + 38, a, 13, grey, "chrome")
    c.rect(mx + 16, yy + 64, mw - 32, 1, rule)
    yy += 80
    for who, said in comments:
        if yy + 70 > c.h - 10:
            break
        face(c, mx + 24, yy, 32, who)
        bw = max(c.width(who, 13, True), c.width(said, 13)) + 28
        c.rect(mx + 66, yy - 4, min(bw, mw - 100), 50, (240, 242, 245), radius=16)
        c.text(mx + 80, yy + 2, who, 13, fg, "meta", bold=True)
        c.text(mx + 80, yy + 22, fit(c, said, 13, mw - 130), 13, fg, "meta")
        c.text(mx + 80, yy + 50, ui(rng, k, ["赞 · 回复 · 1小时"], ["Like · Reply · 1h"]), 11, grey, "chrome")
        yy += 74
    below = y + h + 16
    if below + 80 < c.h:  # an older post, running off the page's foot
        older = others136(rng, k, 1)[0]
        c.rect(mx, below, mw, c.h - below + 20, (255, 255, 255), radius=8)
        face(c, mx + 20, below + 18, 44, older)
        c.text(mx + 76, below + 20, older, 14, fg, "meta", bold=True)
        c.text(mx + 76, below + 42, ui(rng, k, ["昨天 18:20"], ["Yesterday at 6:20 PM"]), 12, grey, "time")
        yy = below + 80
        for line in wrap(c, pick(rng, k, ["今天在北坡下面捡到一窝干巴菌，谁要的话明早收购点见。"],
                                 ["Found a flush of hedgehogs under the north slope today, come to the buying station tomorrow if "
                                  "you want some."]), 15, mw - 48):
            if yy + 22 > c.h:
                break
            c.text(mx + 24, yy, line, 15, fg, "meta")
            yy += 25
    # the side column
    sx, sw = mx + mw + 24, c.w - mx - mw - 64
    c.rect(sx, 334, sw, 230, (255, 255, 255), radius=8)
    c.text(sx + 18, 350, ui(rng, k, ["关于"], ["About"]), 16, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 382, pick(rng, k, ["种菇、采菌的社员交流地，买卖请走合作社。"], ["For members who grow and pick. Buying and selling "
                                                                      "goes through the co-op."]), 13, grey, "meta", sw - 36)
    c.text(sx + 18, 446, ui(rng, k, ["管理员"], ["Admins"]), 13, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[3]]):
        face(c, sx + 18, 474 + i * 40, 28, m)
        c.text(sx + 56, 480 + i * 40, fit(c, m, 13, sw - 76), 13, fg, "meta")
    c.rect(sx, 580, sw, 170, (255, 255, 255), radius=8)
    c.text(sx + 18, 596, ui(rng, k, ["即将举行"], ["Upcoming"]), 16, fg, "chrome", bold=True)
    c.rect(sx + 18, 632, 52, 56, mix((255, 255, 255), accent, 0.15), radius=6)
    c.text(sx + 30, 640, ui(rng, k, ["周六"], ["SAT"]), 12, accent, "chrome", bold=True)
    c.text(sx + 82, 632, fit(c, pick(rng, k, ["菌包接种培训"], ["Spawn inoculation class"]), 14, sw - 100), 14, fg, "meta", bold=True)
    c.text(sx + 82, 656, ui(rng, k, ["9:00 · 合作社仓库"], ["9:00 · the co-op barn"]), 12, grey, "meta")
    c.text(sx + 82, 678, fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=others136(rng, k, 1)[0]), 12, sw - 100), 12, grey,
           "meta")
    return c, k["truth"]


def cx_jobs_table(rng, scale, fonts):
    """A workspace's table of the week's jobs at the co-op: job, raised by, picked up by, size or quantity, due
    and status columns; one row, the one the pointer is on, is the asker's design job with its size and date in
    its cells, the rest are colleagues' jobs (the cold rooms, the scales, the spawn delivery); the page's last
    editor at the top."""
    k = content136(rng, *novel.item(rng, TABLE136), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 600, scale, (255, 255, 255), fonts)
    fg, grey, rule = (55, 53, 47), (120, 119, 116), (233, 233, 231)
    accent = rng.choice([(35, 131, 226), (15, 123, 108), (217, 115, 13)])
    d = k["decoys"]
    coop = pick(rng, k, *COOP136)
    page = ui(rng, k, ["本周事务"], ["This week's jobs"])
    c.rect(0, 0, 236, c.h, (247, 247, 245))
    c.rect(14, 14, 22, 22, accent, radius=5)
    c.text(44, 15, fit(c, coop, 14, 180), 14, fg, "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["搜索", "首页", "收件箱"]], [["Search", "Home", "Inbox"]])):
        c.text(20, 56 + i * 28, item, 13, grey, "chrome")
    c.text(20, 156, ui(rng, k, ["页面"], ["Pages"]), 11, grey, "chrome", bold=True)
    pages = ui(rng, k, [["社员名录", "收购记录", "本周事务", "冷库台账", "采收排班"]],
               [["Members", "Intake log", "This week's jobs", "Cold store book", "Picking rota"]])
    for i, p in enumerate(pages):
        if p == page:
            c.rect(8, 176 + i * 30, 220, 28, (232, 232, 230), radius=4)
        c.text(20, 181 + i * 30, p, 13, fg, "chrome", bold=p == page)
    x0 = 266
    c.text(x0, 16, "%s / %s" % (fit(c, coop, 13, 260), page), 13, grey, "chrome")
    c.text_right(c.w - 110, 16, ui(rng, k, ["{n} 编辑于 10分钟前"], ["Edited by {n} 10m ago"]).format(n=d[5]), 12, grey, "meta")
    c.text_right(c.w - 30, 16, ui(rng, k, ["共享"], ["Share"]), 13, fg, "chrome")
    c.text(x0, 64, page, 30, fg, "chrome", bold=True)
    for i, v in enumerate(ui(rng, k, [["表格", "看板", "日历"]], [["Table", "Board", "Calendar"]])):
        c.text(x0 + i * 90, 124, v, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(x0, 146, c.width(v, 13, True), 2, fg)
    bx = c.w - 30 - c.width(ui(rng, k, ["新建"], ["New"]), 13) - 20
    c.rect(bx, 118, c.w - 30 - bx, 28, accent, radius=4)
    c.text(bx + 10, 123, ui(rng, k, ["新建"], ["New"]), 13, (255, 255, 255), "chrome")
    c.text_right(bx - 20, 124, ui(rng, k, ["筛选   排序"], ["Filter   Sort"]), 13, grey, "chrome")
    c.rect(x0, 150, c.w - x0 - 30, 1, rule)
    heads = ui(rng, k, [["Aa 事项", "@ 提出人", "@ 认领人", "# 尺寸/数量", "截止", "状态"]],
               [["Aa Job", "@ Raised by", "@ Picked up by", "# Size / qty", "Due", "Status"]])
    widths = [340, 160, 160, 150, 120, 110]
    xs = [x0 + sum(widths[:i]) for i in range(len(widths))]
    for hx, hd in zip(xs, heads):
        c.text(hx + 8, 162, hd, 12, grey, "chrome")
    states = ui(rng, k, [[("进行中", (211, 229, 239)), ("已完成", (219, 237, 219)), ("未开始", (227, 226, 224))]],
                [[("Doing", (211, 229, 239)), ("Done", (219, 237, 219)), ("Not started", (227, 226, 224))]])
    jobs = pick(rng, k, [[("冷库除霜、清点库存", "2间", "周二"), ("校准收购点电子秤", "3台", "周三"), ("联系纸箱厂补货", "800个", "9月5日"),
                          ("菌包进货验收", "1200袋", "周四"), ("更新采收工排班表", "—", "周五")]],
                [[("Defrost the cold rooms, count stock", "2 rooms", "Tue"), ("Calibrate the intake scales", "3 scales", "Wed"),
                  ("Reorder punnets from the box maker", "800", "5 Sep"), ("Check in the spawn delivery", "1,200 bags", "Thu"),
                  ("Update the pickers' rota", "—", "Fri")]])
    jobs = rng.sample(jobs, 4)
    people = [d[1], d[2], d[3], d[4]]
    rows = [(job, people[i], rng.choice([p for p in people + [d[0]] if p != people[i]]), qty, when, rng.choice(states), False)
            for i, (job, qty, when) in enumerate(jobs)]
    mine = (asked(rng, k, size=False, deadline=False), k["asker"], d[0] if rng.random() < 0.6 else "",
            dash(k["size_text"]), dash(due(k)), (ui(rng, k, ["新提交"], ["New"]), mix((255, 255, 255), accent, 0.3)), True)
    rows.insert(rng.randrange(1, 5), mine)
    y = 186
    c.rect(x0, y, c.w - x0 - 30, 1, rule)
    for job, raised, taken, qty, when, (state, shade), own in rows:
        tw = widths[0] - 16 - (64 if own else 0)
        lines = wrap(c, job, 14, tw)
        h = max(44, 20 + 21 * len(lines))
        if own:
            c.rect(x0, y + 1, c.w - x0 - 30, h - 1, mix((255, 255, 255), accent, 0.08))
            open_ = ui(rng, k, ["打开"], ["OPEN"])
            c.rect(xs[1] - 58, y + 10, 50, 22, (255, 255, 255), radius=4, outline=rule)
            c.text(xs[1] - 58 + (50 - c.width(open_, 10, True)) / 2, y + 14, open_, 10, grey, "chrome", bold=True)
        role = "body" if own else "meta"
        for j, line in enumerate(lines):
            c.text(xs[0] + 8, y + 11 + j * 21, line, 14, fg, role)
        for col, who in ((1, raised), (2, taken)):
            if who:
                face(c, xs[col] + 8, y + 11, 20, who)
                c.text(xs[col] + 34, y + 12, fit(c, who, 13, widths[col] - 42), 13, fg, "sender" if own and col == 1 else "meta")
            elif own:
                c.text(xs[col] + 8, y + 12, ui(rng, k, ["待认领"], ["Unclaimed"]), 13, grey, "meta")
        c.text(xs[3] + 8, y + 12, fit(c, qty, 13, widths[3] - 16), 13, fg, role)
        c.text(xs[4] + 8, y + 12, fit(c, when, 13, widths[4] - 16), 13, fg, role)
        chip(c, xs[5] + 8, y + 10, state, 11, fg, shade, "chrome")
        y += h
        c.rect(x0, y, c.w - x0 - 30, 1, rule)
    c.text(x0 + 8, y + 14, ui(rng, k, ["+ 新建"], ["+ New"]), 13, grey, "chrome")
    c.text(xs[0] + widths[0] - 90, y + 50, ui(rng, k, ["计数 %d"], ["COUNT %d"]) % len(rows), 11, grey, "chrome")
    return c, k["truth"]


def cx_climate_desk(rng, scale, fonts):
    """The grow rooms' climate dashboard on a desktop, its notifications stacked top right: the asker's "shared
    with you" from the drive carrying her note with the request, a humidity alarm someone acknowledged, a
    colleague's message and a meeting's reminder with its organiser; the signed-in user in the side bar."""
    k = content136(rng, *novel.item(rng, NOTICE136))
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((22, 25, 30), (34, 38, 45), (226, 229, 234), (140, 146, 156)) if dark else \
        ((241, 243, 246), (255, 255, 255), (30, 34, 40), (112, 118, 128))
    c = Canvas(1366, 820, scale, bg, fonts)
    accent = rng.choice([(46, 160, 110), (60, 130, 220), (230, 140, 40)])
    d = k["decoys"]
    coop = pick(rng, k, *COOP136)
    side = mix(bg, (0, 0, 0), 0.25) if dark else (33, 45, 40)
    c.rect(0, 0, 210, c.h, side)
    c.text(20, 20, ui(rng, k, ["菇房环境监控"], ["Grow room monitor"]), 15, (255, 255, 255), "chrome", bold=True)
    c.text(20, 44, fit(c, coop, 12, 176), 12, (180, 196, 188), "chrome")
    for i, m in enumerate(ui(rng, k, [["总览", "菇房", "告警", "设备", "报表"]], [["Overview", "Rooms", "Alarms", "Devices", "Reports"]])):
        if i == 0:
            c.rect(8, 86, 194, 34, mix(side, accent, 0.5), radius=6)
        c.text(26, 94 + i * 42, m, 14, (240, 244, 242), "chrome", bold=i == 0)
    c.circle(160, 180, 18, (220, 70, 60))
    c.text(165, 181, "1", 11, (255, 255, 255), "chrome")
    me = d[0]
    face(c, 18, c.h - 52, 34, me)
    c.text(62, c.h - 50, fit(c, me, 13, 140), 13, (255, 255, 255), "meta")
    c.text(62, c.h - 30, ui(rng, k, ["值班"], ["On shift"]), 11, (170, 220, 180), "chrome")
    # the rooms
    c.text(234, 20, ui(rng, k, ["总览"], ["Overview"]), 20, fg, "chrome", bold=True)
    c.text(234, 50, ui(rng, k, ["数据更新于 06:40"], ["Updated 06:40"]), 12, grey, "time")
    crops = ui(rng, k, [["平菇 · 出菇第4天", "香菇 · 转色期", "猴头菇 · 出菇第2天", "平菇 · 养菌期", "金耳 · 出菇第6天", "空棚 · 消毒"]],
               [["Oyster · fruiting day 4", "Shiitake · browning", "Lion's mane · day 2", "Oyster · colonising", "Golden ear · day 6",
                 "Empty · cleaning"]])
    tw, th_ = 224, 190
    alarm = rng.randrange(6)
    for i, crop in enumerate(crops):
        tx, ty = 234 + (i % 3) * (tw + 14), 84 + (i // 3) * (th_ + 14)
        c.rect(tx, ty, tw, th_, panel, radius=8, outline=(220, 70, 60) if i == alarm else None)
        c.text(tx + 16, ty + 14, ui(rng, k, ["%d号菇房"], ["Room %d"]) % (i + 1), 14, fg, "chrome", bold=True)
        c.text(tx + 16, ty + 38, fit(c, crop, 12, tw - 32), 12, grey, "meta")
        c.text(tx + 16, ty + 66, "%.1f°C" % rng.uniform(13, 19), 30, fg, "meta", bold=True)
        hum = rng.randrange(80, 84) if i == alarm else rng.randrange(86, 96)
        c.text(tx + 16, ty + 118, "RH %d%%" % hum, 13, (220, 70, 60) if i == alarm else fg, "meta")
        c.text(tx + 110, ty + 118, "CO2 %d ppm" % rng.randrange(600, 1400), 13, fg, "meta")
        for j in range(12):  # the spark line
            c.rect(tx + 16 + j * 16, ty + 166 - rng.uniform(4, 22), 10, 2, accent)
    # the humidity chart across the foot
    gx, gy, gw, gh = 234, 520, c.w - 234 - 24, 280
    c.rect(gx, gy, gw, gh, panel, radius=8)
    c.text(gx + 16, gy + 14, ui(rng, k, ["近24小时湿度"], ["Humidity, last 24 h"]), 14, fg, "chrome", bold=True)
    for j, v in enumerate(("95%", "90%", "85%", "80%")):
        c.text(gx + 16, gy + 52 + j * 50, v, 11, grey, "chrome")
        c.rect(gx + 60, gy + 60 + j * 50, gw - 80, 1, mix(panel, fg, 0.1))
    for n, colour in enumerate([accent, (120, 140, 220), (220, 160, 60)]):
        level = rng.uniform(0.2, 0.6)
        pts = []
        for j in range(0, int(gw - 80), 24):
            level = min(0.95, max(0.05, level + rng.uniform(-0.08, 0.08)))
            pts.append((c.px(gx + 60 + j), c.px(gy + 60 + level * 150)))
        c.draw.line(pts, fill=colour, width=max(1, c.px(2)))
    for j, t in enumerate(("06:00", "12:00", "18:00", "00:00", "06:00")):
        c.text(gx + 60 + j * (gw - 120) / 4, gy + gh - 34, t, 11, grey, "time")
    # the floor plan behind the notifications, a drawing without words
    fx, fy = 940, 84
    c.rect(fx, fy, c.w - fx - 24, 394, panel, radius=8)
    for i in range(6):
        c.rect(fx + 20 + (i % 3) * 124, fy + 30 + (i // 3) * 170, 112, 150, mix(panel, accent, 0.35 if i == alarm else 0.12), radius=4)
    # the notifications
    nw = 370
    nx = c.w - nw - 16
    card, cfg, cgrey = ((58, 62, 70), (236, 238, 242), (168, 172, 180)) if dark else ((250, 250, 252), (24, 26, 30), (104, 108, 116))
    fname = pick(rng, k, ["{d}-素材", "{d} 参考图"], ["{d} - photos", "{d} refs"]).format(d=k["deliverable"])
    title = ui(rng, k, ["{n} 共享给你「{f}」"], ["{n} shared \"{f}\" with you"]).format(n=k["asker"], f=fname)
    shared = (ui(rng, k, ["云盘"], ["Drive"]), None, wrap(c, title, 14, nw - 32),
              wrap(c, asked(rng, k, joined=True), 13, nw - 32), "body", ui(rng, k, [("打开", "稍后")], [("Open", "Later")]))
    room = alarm + 1
    notes = [(ui(rng, k, ["菇房监控"], ["Grow monitor"]), None,
              [ui(rng, k, ["%d号菇房湿度低于85%%"], ["Room %d humidity below 85%%"]) % room],
              [fit(c, ui(rng, k, ["已由 {n} 确认，加湿器已开"], ["Acknowledged by {n}, humidifier on"]).format(n=d[2]), 13, nw - 32)],
              "meta", ()),
             (ui(rng, k, ["信息"], ["Messages"]), None, [d[1]],
              [fit(c, pick(rng, k, CHATTER136, EN_CHATTER136), 13, nw - 32)], "meta", ()),
             (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["14:00"], ["2:00 PM"]),
              [fit(c, ui(rng, k, ["采收排班会"], ["Picking rota meeting"]), 14, nw - 32)],
              [fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[3]), 13, nw - 32)], "meta", ())]
    notes.insert(rng.randrange(2), shared)
    ago = iter(ui(rng, k, [["刚刚", "5分钟前", "12分钟前"]], [["now", "5m ago", "12m ago"]]))  # the newest on top
    y = 14
    for app, when, heads, lines, role, buttons in notes:
        when = when or next(ago)
        h = 44 + 20 * len(heads) + 19 * len(lines) + (44 if buttons else 0) + 8
        if y + h > 500:
            break
        c.rect(nx, y + 2, nw, h, mix(bg, (0, 0, 0), 0.12), radius=14)
        c.rect(nx, y, nw, h, card, radius=14, outline=mix(card, cgrey, 0.35))
        c.rect(nx + 16, y + 14, 18, 18, accent if role == "body" else rng.choice(gen.AVATARS), radius=4)
        c.text(nx + 42, y + 15, app, 11, cgrey, "chrome")
        c.text_right(nx + nw - 16, y + 15, when, 11, cgrey, "time")
        yy = y + 42
        for line in heads:
            if role == "body":
                named(c, nx + 16, yy, line, k["asker"], 14, cfg, "meta", bold=True)
            else:
                c.text(nx + 16, yy, line, 14, cfg, "meta", bold=True)
            yy += 20
        for line in lines:
            c.text(nx + 16, yy, line, 13, cfg, role)
            yy += 19
        for i, b in enumerate(buttons):
            bw = (nw - 44) / 2
            c.rect(nx + 16 + i * (bw + 12), yy + 8, bw, 30, mix(card, cfg, 0.1), radius=8)
            c.text(nx + 16 + i * (bw + 12) + (bw - c.width(b, 12)) / 2, yy + 14, b, 12, cfg, "chrome")
        y += h + 10
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """An intake slip photographed on the packing table: the co-op's printed slip with the picker, the weigher and
    the checker named and the morning's weights, and beside it a sticky note handwritten to the designer with
    the request, signed by the asker under it."""
    k = content136(rng, *novel.item(rng, SLIP136), no_size=0.15)
    c = Canvas(1000, 700, scale, (150, 112, 76), fonts)
    d = k["decoys"]
    for i in range(0, 700, 38):  # the table's boards
        c.rect(0, i, c.w, 36, mix((158, 118, 80), (130, 94, 62), rng.uniform(0, 1)))
        c.rect(0, i + 36, c.w, 2, (104, 74, 48))
    coop = pick(rng, k, *COOP136)
    ink, red = (44, 44, 50), (180, 50, 50)
    sx, sy, sw, sh = 50, 46, 470, 500
    c.rect(sx + 5, sy + 7, sw, sh, (96, 70, 46))
    c.rect(sx, sy, sw, sh, (250, 249, 243))
    c.text(sx + 24, sy + 22, fit(c, coop, 18, sw - 48), 18, ink, "chrome", bold=True)
    c.text(sx + 24, sy + 52, ui(rng, k, ["鲜菌收购单"], ["INTAKE SLIP"]), 15, ink, "chrome", bold=True)
    c.text_right(sx + sw - 24, sy + 54, "No. 0%05d" % rng.randrange(1000, 99999), 13, red, "chrome")
    c.rect(sx + 24, sy + 84, sw - 48, 1, ink)
    station = pick(rng, k, ["北坡收购点", "河湾收购点"], ["North slope", "Riverside"])
    y = sy + 98
    for label, value, role in [(ui(rng, k, ["交售人："], ["Picker: "]), d[2], "meta"),
                               (ui(rng, k, ["日期："], ["Date: "]), ui(rng, k, ["9月2日 07:40"], ["2 Sep, 07:40"]), "time"),
                               (ui(rng, k, ["收购点："], ["Station: "]), station, "meta")]:
        c.text(sx + 24, y, label, 13, ink, "chrome")
        c.text(sx + 24 + c.width(label, 13), y, value, 13, ink, role)
        y += 26
    y += 10
    heads = ui(rng, k, [["品种", "等级", "重量kg", "单价", "金额"]], [["Kind", "Grade", "kg", "Price", "Sum"]])
    cols = [sx + 24, sx + 140, sx + 210, sx + 290, sx + 370]
    c.rect(sx + 24, y - 6, sw - 48, 1, ink)
    for hx, hd in zip(cols, heads):
        c.text(hx, y, hd, 12, ink, "chrome", bold=True)
    c.rect(sx + 24, y + 22, sw - 48, 1, ink)
    y += 32
    kinds = pick(rng, k, [[("鸡枞", 80), ("牛肝菌", 36), ("青头菌", 30), ("鸡油菌", 42)]],
                 [[("Chanterelle", 14), ("Cep", 18), ("Hedgehog", 9), ("Trompette", 22)]])
    total = 0
    money = pick(rng, k, ["{:.1f}"], ["£{:.2f}"])
    for name, price in rng.sample(kinds, 3):
        kg = round(rng.uniform(1.2, 6.5), 1)
        total += kg * price
        for hx, v in zip(cols, [name, ui(rng, k, ["一级", "二级"], ["A", "B"]), "%.1f" % kg, money.format(price), money.format(kg * price)]):
            c.text(hx, y, v, 13, ink, "meta")
        y += 26
    c.rect(sx + 24, y + 2, sw - 48, 1, ink)
    c.text(sx + 24, y + 12, ui(rng, k, ["合计：{t}"], ["Total: {t}"]).format(t=money.format(total) + ("" if k["english"] else " 元")), 14,
           ink, "meta", bold=True)
    y += 60
    for label, who in [(ui(rng, k, ["过秤员："], ["Weighed by: "]), d[3]), (ui(rng, k, ["复核："], ["Checked: "]), d[4])]:
        c.text(sx + 24, y, label, 13, ink, "chrome")
        pen_text(c, PEN136, sx + 24 + c.width(label, 13) + 6, y - 4, who, 18, (30, 50, 140), "meta")
        y += 40
    c.text(sx + 24, sy + sh - 36, ui(rng, k, ["白联：社员  黄联：合作社"], ["White copy: picker · Yellow copy: co-op"]), 11,
           (120, 120, 120), "chrome")
    # the sticky note, as tall as the note needs
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    nx, ny, nw = 560, 80, 390
    text = in_pen(c, PEN136, wrap, asked(rng, k, joined=True), 20, nw - 48)
    nh = 86 + 36 * len(text) + 100
    c.rect(nx + 5, ny + 7, nw, nh, (110, 80, 50))
    c.rect(nx, ny, nw, nh, (255, 234, 128))
    c.rect(nx, ny, nw, 26, (247, 222, 108))
    pen_text(c, PEN136, nx + 22, ny + 36, pick(rng, k, ["{n}：", "给 {n}："], ["{n} -", "For {n}:"]).format(n=d[0]), 20, pen, "meta")
    y = ny + 80
    for line in text:
        pen_text(c, PEN136, nx + 24, y, line, 20, pen, "body")
        y += 36
    pen_text(c, PEN136, nx + 24, y + 4, pick(rng, k, ["谢谢！"], ["Thanks!"]), 20, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, PEN136, nx + nw - 28 - in_pen(c, PEN136, lambda c: c.width(sign, 20)), y + 46, sign, 20, pen, "sender")
    # the pen, and a punnet of the morning's finds on the table
    c.rect(600, ny + nh + 36, 260, 14, (30, 60, 140), radius=7)
    c.rect(840, ny + nh + 36, 40, 14, (200, 200, 206), radius=7)
    py = ny + nh + 74
    if py + 130 < c.h:
        c.rect(604, py + 6, 320, 130, (96, 70, 46), radius=6)
        c.rect(600, py, 320, 130, (200, 166, 116), radius=6)
        c.rect(612, py + 12, 296, 106, (178, 144, 98), radius=4)
        colour = rng.choice([(206, 140, 44), (124, 80, 50), (170, 116, 70)])
        for i in range(10):  # caps seen from above, packed in
            s_ = rng.uniform(50, 58)
            x_, y_ = 616 + (i % 5) * 57 + rng.uniform(-3, 3), py + 10 + (i // 5) * 50 + rng.uniform(-3, 3)
            tone = mix(colour, (50, 30, 16), rng.uniform(0, 0.25))
            c.circle(x_, y_, s_, mix(tone, (40, 26, 14), 0.3))
            c.circle(x_ + s_ * 0.06, y_ + s_ * 0.04, s_ * 0.86, tone)
            c.circle(x_ + s_ * 0.2, y_ + s_ * 0.16, s_ * 0.22, mix(tone, (255, 255, 255), 0.15))
    photographed(c, rng)
    return c, k["truth"]


def cx_meeting_memo(rng, scale, fonts):
    """A phone's voice recorder open on the members' meeting: the recording's name, date and length, its
    waveform and player, then the transcript with each speaker's turn as "name: words" under its time (the chair,
    the buyer, the asker with the request, the designer answering); the oldest turns scroll away when the
    request would not fit."""
    k = content136(rng, *novel.item(rng, MEMO136))
    dark = rng.random() < 0.35
    bg, fg, grey = ((16, 16, 18), (232, 232, 236), (142, 142, 150)) if dark else ((252, 252, 252), (24, 24, 28), (120, 120, 128))
    accent = rng.choice([(250, 80, 70), (255, 149, 0), (52, 120, 246)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(12, 40, ui(rng, k, ["< 全部录音"], ["< All recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, "···", 17, accent, "chrome")
    name = pick(rng, k, ["社员例会 0903", "九月收购碰头会"], ["Members' meeting 3 Sep", "September buying meeting"])
    c.text(16, 76, fit(c, name, 22, c.w - 32), 22, fg, "chrome", bold=True)
    c.text(16, 108, ui(rng, k, ["9月3日 19:32 · 41:07"], ["3 Sep, 7:32 PM · 41:07"]), 12, grey, "time")
    wave(c, rng, 16, 136, c.w - 32, 56, mix(bg, fg, 0.45))
    c.rect(16 + (c.w - 32) * 0.3, 130, 2, 68, accent)
    c.text(16, 202, "12:40", 11, grey, "time")
    c.text_right(c.w - 16, 202, "-28:27", 11, grey, "time")
    c.circle(c.w / 2 - 26, 224, 52, accent)
    c.rect(c.w / 2 - 7, 240, 5, 20, bg)
    c.rect(c.w / 2 + 3, 240, 5, 20, bg)
    c.text(c.w / 2 - 100, 240, "-15", 14, fg, "chrome")
    c.text(c.w / 2 + 76, 240, "+15", 14, fg, "chrome")
    tabs = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    for i, t in enumerate(tabs):
        c.text(16 + i * 120, 296, t, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(16, 320, c.width(tabs[0], 14, True), 2, accent)
    c.rect(0, 322, c.w, 1, mix(bg, fg, 0.12))
    sep = ": " if k["english"] else "："
    lead = pick(rng, k, ["还有个事，", "我这边补一句，"], ["One more thing, ", "Quick one from me, "])
    turns = [(d[1], "02:14", pick(rng, k, ["好，人差不多到齐了，先说今年的收购价。"], ["Right, most of us are here, let's start with this year's prices."]),
              "meta"),
             (d[4], "05:37", pick(rng, k, ["鸡枞一级还是八十一斤，二级降到五十。"], ["Grade one chanterelles stay at fourteen a kilo, grade two drops."]),
              "meta"),
             (d[2], "09:05", spoken(k, pick(rng, k, CHATTER136, EN_CHATTER136), lead=False), "meta"),
             (k["asker"], "12:40", lead + spoken(k, asked(rng, k, joined=True)), "body"),
             (d[0], "13:22", spoken(k, pick(rng, k, ACKS136, EN_ACKS136), lead=False), "meta"),
             (d[3], "13:50", pick(rng, k, ["茶水钱这次我来出。"], ["Tea money's on me this time."]), "meta")]
    bottom = c.h - 70

    def height(turns):
        return 338 + sum(22 + 21 * len(wrap(c, who + sep + text, 14, c.w - 32)) + 12 for who, _, text, _ in turns)

    while height(turns) > bottom and turns[0][0] != k["asker"]:
        turns.pop(0)
    y = 338
    for who, stamp, text, role in turns:
        c.text(16, y, stamp, 11, accent if who == k["asker"] else grey, "time")
        y += 22
        for j, line in enumerate(wrap(c, who + sep + text, 14, c.w - 32)):
            if j == 0 and role == "body":
                named(c, 16, y, line, who, 14, fg, role)
            else:
                c.text(16, y, line, 14, fg, role)
            y += 21
        y += 12
    c.rect(0, c.h - 58, c.w, 58, mix(bg, fg, 0.04))
    for i, label in enumerate(ui(rng, k, [["分享", "导出文字", "编辑"]], [["Share", "Export text", "Edit"]])):
        c.text(30 + i * 126, c.h - 36, label, 13, accent, "chrome")
    return c, k["truth"]


LOOKS136 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS136, "novel136.")
