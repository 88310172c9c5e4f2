#!/usr/bin/python3 -B
"""A two-hundred-and-third group of screens, all from trampoline parks and soft-play centres (the party hosts'
group chat on a phone with a party booking shared into it, a party booking's page in the centre's back office
with the parent's note on it, the park's marketing board with one card open in a drawer beside it, the front
desk's till with the staff messenger popped up over it, a manager's voice messages to the designer on a phone
with their words transcribed under them, a design request slip filled in by hand and photographed on the staff
room board, a school's or a company's mail forwarded on in a web mail client, an event's invitation open in a
phone's calendar), with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel203.py --out DIR [--seed novel203] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel203.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import poly
from novel184 import forwarded

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON203 = "代惠来皮言冒明蔚"
RARE203 = "菅邸"
GIVEN203 = ["纵歌", "翩禾", "绒溪", "欢蕊", "跹月", "弹宁", "腾萱", "棉朵", "弹溪", "欢屿", "纵欢", "绵溪", "腾歌", "欢棠", "跃绵"]
EN_FIRST203 = ["Vilja", "Kerttu", "Tuuli", "Eevi", "Veeti", "Yannig", "Aziliz", "Rozenn"]
EN_LAST203 = ["Leapingwell", "Hopkirk", "Skipsey", "Springthorpe", "Springett", "Hopley", "Leaper", "Hopgood", "Padgett", "Softley"]
PINYIN203 = ["Dai Zongge", "Hui Rongxi", "Lai Huanrui", "Pi Xianyue", "Ming Tengxuan", "Mao Mianduo"]

ASKS203 = ["乐园这边想请设计帮忙出个{d}", "{d}想劳烦设计搭把手", "麻烦设计的伙伴给我们整一个{d}", "场馆里想添一个{d}，劳驾设计出手"]
EN_ASKS203 = ["Could design pull together a {d} for the park?", "We'd be chuffed to bits with a {d}", "Is there room on design's list for a {d}?",
              "Might design bounce out a {d} for us?"]
# a parent writes to the centre about her own child's party
ORDER_ASKS203 = ["孩子过生日，想请你们设计{d}", "{d}可以帮忙设计一下吗", "能不能给我们家的派对做个{d}"]
EN_ORDER_ASKS203 = ["Could your designer do the {d} for us?", "I'd be so grateful if you designed the {d}", "Please could the {d} be designed for us"]
# hoardings round the courts and wall graphics are measured large, passes and stickers small, wristbands long and
# thin, leaflets as pages, posts and the lobby screens in pixels
LARGE203 = ([("宽4.7米 高1.3米", "4.7m×1.3m"), ("310×85厘米", "310cm×85cm"), ("2650×720mm", "2650mm×720mm"), ("A2 贴在立柱上", "A2")],
            [("4.7 m across and 1.3 m tall", "4.7m×1.3m"), ("310 by 85 cm", "310cm×85cm"), ("2650 x 720 mm", "2650mm×720mm"),
             ("A2, wrapped round a post", "A2")])
SMALL203 = ([("69×103毫米", "69mm×103mm"), ("A7 压膜", "A7"), ("6.5×17cm", "6.5cm×17cm"), ("92×92毫米", "92mm×92mm")],
            [("69 x 103 mm", "69mm×103mm"), ("A7, sealed in film", "A7"), ("6.5 by 17 cm", "6.5cm×17cm"), ("92 x 92 mm", "92mm×92mm")])
BAND203 = ([("255×19毫米", "255mm×19mm")], [("255 x 19 mm", "255mm×19mm")])
PAGE203 = ([("A5 四折风琴页", "A5"), ("207×207毫米 方页", "207mm×207mm"), ("A4 单面竖排", "A4")],
           [("A5, folded four ways", "A5"), ("207 x 207 mm, square", "207mm×207mm"), ("A4 upright, printed on one face", "A4")])
SCREEN203 = ([("1136*1520 竖图", "1136×1520"), ("1180*1640", "1180×1640"), ("1640*860 横版", "1640×860")],
             [("1136 by 1520 px", "1136×1520"), ("1180 x 1640", "1180×1640"), ("1640 by 860, landscape", "1640×860")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT203 = [(("派对主持人胸牌", "主持人胸牌"), ("set of party host name badges", "host name badges"), [SMALL203]),
           (("球池派对回礼袋贴纸", "回礼袋贴纸"), ("ball pit party bag sticker", "party bag sticker"), [SMALL203]),
           (("寿星纸王冠", "纸王冠"), ("birthday paper crown", "paper crown"), [PAGE203, SMALL203])]
ORDER203 = [(("派对定制横幅", "定制横幅"), ("personalised party banner", "party banner"), [LARGE203]),
            (("寿星名字蛋糕插牌", "蛋糕插牌"), ("cake topper with the birthday child's name", "cake topper"), [SMALL203]),
            (("派对房寿星门贴", "寿星门贴"), ("name sign for the party room door", "party room door"), [SMALL203, PAGE203])]
BOARD203 = [(("躲避球联赛赛程海报", "躲避球联赛"), ("dodgeball league fixtures poster", "dodgeball league"), [LARGE203, SCREEN203]),
            (("自由跳场次时刻表", "场次时刻表"), ("open jump session timetable", "session timetable"), [LARGE203, PAGE203]),
            (("弹跳健身课宣传图", "弹跳健身课"), ("fitness bounce class graphic", "fitness bounce"), [SCREEN203])]
TILL203 = [(("收银台顶上的价目吊板", "价目吊板"), ("price board to hang over the till", "price board over the till"), [LARGE203]),
           (("十次跳卡卡面", "十次跳卡"), ("ten-jump pass card", "ten-jump pass"), [SMALL203]),
           (("鞋格号码贴", "鞋格号码"), ("set of shoe cubby number labels", "cubby labels"), [SMALL203])]
VOICE203 = [(("幼儿专场海报", "幼儿专场"), ("toddler-only morning poster", "toddler morning"), [LARGE203, SCREEN203]),
            (("暑期周卡推广图", "暑期周卡"), ("summer weekly pass graphic", "weekly pass"), [SCREEN203]),
            (("安全巡场员招聘启事", "巡场员招聘"), ("court marshal job advert", "court marshal"), [SCREEN203, PAGE203])]
SLIP203 = [(("攀爬架立柱软包贴图", "立柱软包"), ("soft-play frame padding wrap", "padding wrap"), [LARGE203]),
           (("入口脱鞋提示牌", "脱鞋提示"), ("shoes-off sign for the entrance", "shoes-off sign"), [LARGE203, SMALL203]),
           (("洗手消毒提示贴", "洗手提示贴"), ("hand-wash reminder sticker", "hand-wash sticker"), [SMALL203])]
# the forwarded mail's sender, what they are, where they write from, its subject and what they wrote
MAIL203 = [(("学校包场方案单页", "包场方案"), ("school exclusive-hire flyer", "exclusive-hire flyer"), [PAGE203],
            ("小学老师", "teacher"), "school", ("期末包场咨询", "End-of-term exclusive hire"),
            ("您好，我们三年级想在期末包场一个上午，大约九十个孩子加十位老师。想先看看包场怎么安排、价格多少，方便的话发一份资料给我。",
             "Hello, Year 3 would like the park to ourselves one morning at the end of term: about ninety children and ten "
             "staff. Could you send something we can share with parents showing how an exclusive hire works and what it costs?")),
           (("幼儿园春游须知", "春游须知"), ("nursery outing info sheet", "outing info sheet"), [PAGE203],
            ("幼儿园园长", "nursery manager"), "nursery", ("下月来园参观的安排", "Our visit next month"),
            ("您好，我们园下个月带两个小班过来玩，孩子都是三四岁。家长们很关心安全、穿什么、要不要带袜子，能不能给一份须知我们转发？",
             "Hello, we're bringing our two pre-school rooms over next month, all three and four year olds. The parents have "
             "lots of questions about safety, what to wear and socks; is there an information sheet we could pass on?")),
           (("企业家庭日背景墙", "家庭日背景墙"), ("company family day photo wall", "family day photo wall"), [LARGE203],
            ("公司行政", "HR officer"), "company", ("六月家庭日", "Family day in June"),
            ("您好，我们公司六月的家庭日定在贵园，员工加家属大约一百五十人。想在入口做一面拍照墙，印上公司的标志和活动名称，请问能否安排？",
             "Hello, our family day in June is booked with you, about a hundred and fifty staff and families. We'd like a "
             "photo wall at the entrance with our logo and the day's name on it; can that be arranged?"))]
INVITE203 = [(("万圣节变装跳跳夜海报", "变装跳跳夜"), ("Halloween fancy-dress jump night poster", "fancy-dress jump night"),
              [LARGE203, SCREEN203]),
             (("周年庆刮刮卡", "周年庆刮刮卡"), ("anniversary scratch card", "scratch card"), [SMALL203]),
             (("寒假托管班招生单页", "寒假托管班"), ("holiday club leaflet", "holiday club"), [PAGE203])]

SIZE_FORMS203 = ["成品依{s}出", "版式落到{s}", "尺码请按{s}"]
EN_SIZE_FORMS203 = ["finished off at {s}", "at a trim size of {s}", "{s} once it is trimmed"]
DEADLINES203 = [("周六生日派对场前", "周六生日派对场"), ("6月19日上午九点半前", "6月19日上午九点半"), ("安全年检前", "安全年检"),
                ("消防复检前", "消防复检"), ("新球池开放前", "新球池开放"), ("儿童节活动前", "儿童节活动")]
EN_DEADLINES203 = [("before Saturday's first party slot", "Saturday's first party slot"), ("by 9:30am on the 19th", "9:30am on the 19th"),
                   ("before the fire officer's visit", "fire officer's visit"), ("before the new ball pit opens", "new ball pit opens"),
                   ("before the Easter holidays start", "Easter holidays start")]
DEADLINE_FORMS203 = ["{t}得挂好", "{t}就要摆上", "{t}送到前台"]
EN_DEADLINE_FORMS203 = ["ready for the jumpers {t}", "{t}, pretty please", "in our mitts {t}"]
# a parent's dates are her party's, not the park's inspections
ORDER_DEADLINES203 = ([("派对前三天", "派对前三天"), ("周六生日派对场前", "周六生日派对场"), ("6月19日上午九点半前", "6月19日上午九点半")],
                      [("three days before the party", "three days before the party"),
                       ("before Saturday's first party slot", "Saturday's first party slot"), ("by 9:30am on the 19th", "9:30am on the 19th")])
ORDER_DEADLINE_FORMS203 = (["{t}到我手上就行", "{t}能好就太棒了"], ["in time for us {t}", "sent our way {t}"])
CHATTER203 = ["球池今晚要整池消毒", "滑梯下面捡到一只儿童凉鞋", "三号网床边垫的魔术贴开了", "咖啡区的奶泡机又漏水", "下午两点有个幼儿园团"]
EN_CHATTER203 = ["Ball pit gets its deep clean tonight", "Found a little sandal under the big slide",
                 "Velcro on court 3's edge pad has come away", "Café milk frother is leaking again"]
ACKS203 = ["好，把场地照片拍几张给我", "收到，周四前给你看小样", "行，我拿去年的卡通形象改", "可以，上面写什么字谁来拍板？"]
EN_ACKS203 = ["Sure, snap me a few photos of the space", "Mock-up to you before Thursday", "I'll rework last year's mascot",
              "Happy to, who's got the final say on the words?"]


person203 = novel.person_of(EN_FIRST203, EN_LAST203, PINYIN203, ["Dai", "Hui", "Mao"], RARE203, COMMON203, GIVEN203,
                            rare_share=0.02)


WORDS203 = dict(person=person203, asks=(ASKS203, EN_ASKS203), deadlines=(DEADLINES203, EN_DEADLINES203),
                size_forms=(SIZE_FORMS203, EN_SIZE_FORMS203), deadline_forms=(DEADLINE_FORMS203, EN_DEADLINE_FORMS203),
                mend=novel.as_written)


content203 = novel.content_of(WORDS203, EN_FIRST203, EN_LAST203)
order203 = novel.content_of(dict(WORDS203, asks=(ORDER_ASKS203, EN_ORDER_ASKS203), deadlines=ORDER_DEADLINES203,
                                 deadline_forms=ORDER_DEADLINE_FORMS203), EN_FIRST203, EN_LAST203)


def when203(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "17:52", "昨天 20:33"], ["just now", "11 min ago", "5:52 PM", "Yesterday 8:33 PM"])


def others203(rng, k, n):
    """n more people of the screen (parents, children, jumpers, staff) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person203)


HAND203 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
PARK203 = (["云朵跳跳蹦床公园", "棉花糖亲子乐园", "弹力星球"], ["Cloudhop Trampoline Park", "Marshmallow Mountain Soft Play", "Planet Boing"])
PARK_MAIL203 = {"云朵跳跳蹦床公园": "yunduo-tiao.cn", "棉花糖亲子乐园": "mianhuatang-leyuan.cn", "弹力星球": "tanli-xingqiu.cn",
                "Cloudhop Trampoline Park": "cloudhop.co.uk", "Marshmallow Mountain Soft Play": "marshmallowmountain.co.uk",
                "Planet Boing": "planetboing.co.uk"}
ROOMS203 = (["丛林房", "海洋房", "太空房"], ["Jungle Room", "Ocean Room", "Rocket Room"])
BALLS = [(230, 64, 60), (250, 200, 40), (40, 120, 220), (60, 180, 90), (240, 130, 30)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def soft_play(c, rng, x, y, w, h):
    """A soft-play frame as a phone photographs it: the posts, the padded decks and their netting, a slide down the
    side, and the ball pit in front."""
    c.rect(x, y, w, h, (238, 232, 222))
    deck = [(250, 190, 40), (230, 70, 70), (60, 170, 90)]
    for i in range(13):  # the netting, behind the decks
        c.rect(x + 12 + i * (w - 24) / 12, y + 8, 1, h * 0.56, (196, 196, 200))
    for j in range(3):
        c.rect(x + 8, y + h * (0.14 + 0.18 * j), w * 0.7, 9, deck[j], radius=4)
    for i in range(4):
        c.rect(x + 8 + i * (w * 0.7 - 8) / 3, y + 6, 7, h * 0.6, (40, 100, 190), radius=3)
    poly(c, [(x + w * 0.72, y + h * 0.16), (x + w * 0.8, y + h * 0.16), (x + w - 6, y + h * 0.62), (x + w * 0.88, y + h * 0.62)],
         (60, 180, 90))
    c.rect(x + 6, y + h * 0.6, w - 12, h * 0.38, (40, 100, 190), radius=6)
    d = max(7.0, w / 22)
    for _ in range(int(w * h * 0.38 / (d * d) * 0.9)):
        c.circle(rng.uniform(x + 10, x + w - 10 - d), rng.uniform(y + h * 0.6, y + h * 0.98 - d), d, rng.choice(BALLS))


def court(c, x, y, w, h, beds=3):
    """A row of trampoline beds seen from the gallery: the blue pads round each, the black mat with its weave."""
    c.rect(x, y, w, h, (36, 110, 200), radius=4)
    bw = (w - 10) / beds
    for i in range(beds):
        bx = x + 5 + i * bw
        c.rect(bx + 4, y + 6, bw - 8, h - 12, (28, 28, 32))
        for j in range(1, 4):
            c.rect(bx + 4, y + 6 + j * (h - 12) / 4, bw - 8, 1, (56, 56, 62))
            c.rect(bx + 4 + j * (bw - 8) / 4, y + 6, 1, h - 12, (56, 56, 62))


# ---------------------------------------------------------------- looks

def cx_hosts_chat(rng, scale, fonts):
    """The party hosts' group chat on a phone: the duty manager @-mentioning a host about tomorrow's rooms, a party
    booking another shares in (its room, the birthday child and the time), chatter, then the asker (her name over
    her bubbles), a photo of a party room now and then, and the request; a host answers quoting her; the phone's
    owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content203(rng, *novel.item(rng, CHAT203))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    park = pick(rng, k, *PARK203)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{p}·派对组(%d)"], ["{p} hosts (%d)"]).format(p=park) % rng.randrange(8, 27)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    room = pick(rng, k, *ROOMS203)
    booking = (rng.randrange(1200, 9800), room, others203(rng, k, 1)[0], rng.randrange(3, 10),
               ui(rng, k, ["周六 14:00–16:00"], ["Sat 2:00–4:00 PM"]), rng.randrange(10, 25))
    items = [("time", ui(rng, k, ["周五 18:06"], ["Fri 6:06 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明天{r}第一场你来主持", "明早你先去把{r}的气球打好"],
                                            ["you're hosting the first party in the {r} tomorrow",
                                             "can you blow up the balloons in the {r} first thing?"]).format(r=room)), "meta"),
             (d[4], "booking", "meta"),
             (d[2], pick(rng, k, CHATTER203, EN_CHATTER203), "meta"),
             ("time", when203(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "room", "meta"))
    items.append((k["asker"], pick(rng, k, ["家长老问有没有这个，每次都说没有", "现在都是手写的，拍照出来不好看"],
                                   ["Parents keep asking for these and we never have any", "We handwrite them now and they look scruffy in photos"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS203, EN_ACKS203), "quote"))
    items.append(("me", pick(rng, k, ["交给我，周末前让大家过目", "好，今晚我先出一版"], ["Leave it with me, you'll see it before the weekend",
                                                                        "I'll do a first go tonight"]), "meta"))

    def photo(c, name, text, role, y):
        soft_play(c, rng, 56, y, 200, 136)
        return y + 148

    def booking_card(c, name, text, role, y):
        no, room, child, age, when, kids = booking
        w = 262
        c.rect(56, y, w, 140, th["other"], radius=8)
        c.rect(56, y, w, 34, mix(th["other"], (240, 130, 30), 0.25), radius=8)
        c.text(68, y + 9, ui(rng, k, ["派对预订 #%d"], ["Party booking #%d"]) % no, 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 10, room, 12, fg, "meta")
        c.text(68, y + 44, fit(c, ui(rng, k, ["寿星：{n}（{a}岁）"], ["Birthday: {n} ({a})"]).format(n=child, a=age), 12, w - 24), 12, fg,
               "meta")
        c.text(68, y + 64, when, 12, fg, "time")
        c.text(68, y + 84, ui(rng, k, ["小朋友 {n} 位 · 热狗套餐"], ["{n} children · hot dog party food"]).format(n=kids), 12, grey, "meta")
        c.rect(56, y + 110, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + 117, ui(rng, k, ["派对预订系统"], ["Party bookings"]), 11, grey, "chrome")
        return y + 152

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"room": photo, "booking": booking_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_party_order(rng, scale, fonts):
    """A party booking open in the soft-play centre's back office: who booked it (the asker, a parent) in the card
    across the top with her contact details, the party's details (the birthday child, the room, the host), the
    package and the design add-on, her note with the request, the staff's timeline; the designer it was passed to
    and the signed-in member of staff."""
    k = order203(rng, *novel.item(rng, ORDER203), no_size=0.15)
    c = Canvas(1320, 820, scale, (241, 242, 246), fonts)
    fg, grey, rule = (30, 32, 40), (108, 112, 122), (222, 224, 230)
    accent = rng.choice([(230, 100, 40), (120, 70, 200), (0, 140, 150)])
    white = (255, 255, 255)
    d = k["decoys"]
    park = pick(rng, k, *PARK203)
    room = pick(rng, k, *ROOMS203)
    child = others203(rng, k, 1)[0]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.55))
    lines_at(c, 20, 12, park, 14, white, "chrome", 176, 1.35, bold=True)
    for i, m in enumerate(ui(rng, k, [["今日概览", "场次", "派对预订", "会员", "团体", "库存", "报表"]],
                             [["Today", "Sessions", "Party bookings", "Members", "Groups", "Stock", "Reports"]])):
        if i == 2:
            c.rect(0, 68 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.3))
        c.text(24, 80 + i * 44, m, 13, (236, 238, 244), "chrome", bold=i == 2)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(232, 19, ui(rng, k, ["派对预订 / 详情"], ["Party bookings / Detail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, fg, "meta")
    no = "PB-%05d" % rng.randrange(10000, 99999)
    x = 236
    head = ui(rng, k, ["预订 {n}"], ["Booking {n}"]).format(n=no)
    c.text(x, 76, head, 22, fg, "chrome", bold=True)
    xx = chip(c, x + 14 + c.width(head, 22, True), 81, ui(rng, k, ["已付定金"], ["Deposit paid"]), 11, fg, (222, 226, 232), "chrome")
    chip(c, xx, 81, ui(rng, k, ["待设计"], ["Artwork to do"]), 11, (120, 60, 0), (255, 224, 160), "chrome")
    c.text(x, 112, ui(rng, k, ["5月28日 21:16 通过官网预订"], ["Booked online, 28 May at 21:16"]), 12, grey, "time")
    # who booked, across the top
    cy, cw = 140, c.w - x - 30
    c.rect(x, cy, cw, 92, white, radius=10, outline=rule)
    face(c, x + 20, cy + 20, 52, k["asker"])
    c.text(x + 88, cy + 18, ui(rng, k, ["预订人"], ["Booked by"]), 12, grey, "chrome")
    c.text(x + 88, cy + 38, k["asker"], 17, accent, "sender", bold=True)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "mama%d" % rng.randrange(100, 999)
    c.text(x + 480, cy + 22, "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "icloud.com"])), 13, fg, "meta")
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    c.text(x + 480, cy + 50, phone, 13, fg, "meta")
    c.text(x + 780, cy + 22, ui(rng, k, ["会员 · 已来过 {n} 次"], ["Member · {n} visits"]).format(n=rng.randrange(3, 40)), 13, fg, "meta")
    c.text(x + 780, cy + 50, ui(rng, k, ["上次派对：去年 6 月"], ["Last party: June last year"]), 13, grey, "meta")
    # the party
    mx, mw = x, 640
    y = cy + 112
    c.rect(mx, y, mw, 226, white, radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["派对信息"], ["The party"]), 14, fg, "chrome", bold=True)
    age = rng.randrange(3, 10)
    rows = [(ui(rng, k, ["寿星"], ["Birthday child"]), ui(rng, k, ["{n}（{a}岁）"], ["{n} ({a})"]).format(n=child, a=age), "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["6月21日 周六 14:00–16:00"], ["Sat 21 June, 2:00–4:00 PM"]), "time"),
            (ui(rng, k, ["房间"], ["Room"]), room, "meta"),
            (ui(rng, k, ["人数"], ["Children"]), str(rng.randrange(10, 26)), "meta"),
            (ui(rng, k, ["主持"], ["Party host"]), d[1], "meta")]
    face_rows(c, mx + 20, y + 50, rows, (d[1],), 140, mw - 180, fg, grey, step=34)
    # the package and the add-on
    y += 242
    money = ui(rng, k, ["¥{0:,}"], ["£{0:,}"])
    prices = ui(rng, k, [([1680, 1980, 2280], [120, 180])], [([240, 275, 310], [25, 35])])
    package = (pick(rng, k, ["{r} 两小时派对套餐"], ["{r} two-hour party"]).format(r=room), rng.choice(prices[0]))
    addon = (ui(rng, k, ["加购：定制设计 · {d}"], ["Add-on: bespoke artwork · {d}"]).format(d=k["deliverable"]), rng.choice(prices[1]))
    c.rect(mx, y, mw, 126, white, radius=10, outline=rule)
    for j, (name, price) in enumerate((package, addon)):
        c.text(mx + 20, y + 20 + j * 34, fit(c, name, 14, mw - 160), 14, fg, "meta")
        c.text_right(mx + mw - 20, y + 20 + j * 34, money.format(price), 14, fg, "meta")
    c.rect(mx + 20, y + 88, mw - 40, 1, rule)
    c.text(mx + 20, y + 96, ui(rng, k, ["合计（已付定金 30%）"], ["Total (30% deposit paid)"]), 13, grey, "chrome")
    c.text_right(mx + mw - 20, y + 96, money.format(package[1] + addon[1]), 14, fg, "meta", bold=True)
    # her note
    y += 142
    note = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, note, 14, mw - 40)
    c.rect(mx, y, mw, 58 + 22 * len(lines), white, radius=10, outline=rule)
    c.text(mx + 20, y + 14, ui(rng, k, ["预订人留言"], ["Message from the booker"]), 14, fg, "chrome", bold=True)
    yy = y + 42
    for ln in lines:
        c.text(mx + 20, yy, ln, 14, fg, "body")
        yy += 22
    # the right column: the designer, the room, the timeline
    sx, sw = mx + mw + 20, c.w - mx - mw - 50
    y = cy + 112
    c.rect(sx, y, sw, 100, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["设计"], ["Artwork by"]), 14, fg, "chrome", bold=True)
    face(c, sx + 20, y + 50, 30, d[0])
    c.text(sx + 60, y + 55, fit(c, d[0], 13, sw - 80), 13, fg, "meta")
    y += 116
    c.rect(sx, y, sw, 176, white, radius=10, outline=rule)
    c.text(sx + 20, y + 14, room, 14, fg, "chrome", bold=True)
    soft_play(c, rng, sx + 20, y + 42, sw - 40, 118)
    y += 192
    c.text(sx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    log = [(d[5], ui(rng, k, ["转给了 {n}"], ["passed to {n}"]).format(n=d[0]), ui(rng, k, ["今天 10:02"], ["Today 10:02"])),
           (d[2], pick(rng, k, ["打电话确认了人数", "备注：有一位小朋友坚果过敏"], ["rang to confirm numbers", "noted a nut allergy"]),
            ui(rng, k, ["昨天 16:40"], ["Yesterday 16:40"])),
           (None, ui(rng, k, ["预订人在线付了定金"], ["Deposit paid online"]), ui(rng, k, ["5月28日"], ["28 May"]))]
    timeline(c, sx, y + 34, sw, log, (fg, grey, accent), cut=110)
    return c, k["truth"]


def cx_board_drawer(rng, scale, fonts):
    """The park's marketing board: its lists of cards (each with its label, its due chip and its assignee's face),
    and one card open in a drawer over the right: the card's fields as label and value rows (raised by the asker,
    the assignee, who watches it, the due date and the size), its description with the request, and the comments
    under it, one @-mentioning someone, one the assignee's."""
    k = content203(rng, *novel.item(rng, BOARD203), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 780, scale, (226, 232, 240), fonts)
    fg, grey, rule = (28, 32, 40), (104, 110, 122), (216, 220, 228)
    accent = rng.choice([(0, 121, 191), (210, 80, 50), (90, 80, 190)])
    white = (255, 255, 255)
    d = k["decoys"]
    park = pick(rng, k, *PARK203)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 14, fit(c, ui(rng, k, ["{p} · 市场物料"], ["{p} · Marketing"]).format(p=park), 17, 520), 17, white, "chrome", bold=True)
    members = [d[0], d[1], d[2], d[3], k["asker"]]
    for i, who in enumerate(members):
        face(c, 600 + i * 26, 12, 28, who)
    c.text(752, 17, ui(rng, k, ["+ 邀请"], ["+ Invite"]), 13, white, "chrome")
    face(c, c.w - 48, 10, 32, d[5])
    c.text_right(c.w - 58, 17, d[5], 13, white, "meta")
    lists = ui(rng, k, [["待办", "设计中", "待审", "已上墙"]], [["To do", "Designing", "Sign-off", "Live on the wall"]])
    labels = ui(rng, k, [[("前台", (97, 189, 79)), ("派对", (242, 214, 0)), ("场馆", (255, 159, 26)), ("线上", (0, 121, 191))]],
                [[("Front desk", (97, 189, 79)), ("Parties", (242, 214, 0)), ("Courts", (255, 159, 26)), ("Online", (0, 121, 191))]])
    cards = [[(pick(rng, k, ["储物柜钥匙牌补印"], ["Reprint locker key tags"]), d[1]),
              (capital(k["deliverable"]), d[0]),
              (pick(rng, k, ["派对菜单换新价格"], ["New prices on the party menu"]), d[2]),
              (pick(rng, k, ["生日墙照片框"], ["Birthday wall photo frame"]), d[3])],
             [(pick(rng, k, ["六一活动长图"], ["Half-term offers post"]), d[0]),
              (pick(rng, k, ["员工T恤背后图案"], ["Back print for staff T-shirts"]), d[3]),
              (pick(rng, k, ["学校包场报价单"], ["School visit price sheet"]), d[0])],
             [(pick(rng, k, ["球池区地贴"], ["Ball pit floor stickers"]), d[0]),
              (pick(rng, k, ["官网首页大图换季"], ["Website homepage slider"]), d[2]),
              (pick(rng, k, ["咖啡区餐牌"], ["Café menu board"]), d[1])],
             [(pick(rng, k, ["会员集章卡"], ["Jumper loyalty card"]), d[2]), (pick(rng, k, ["停车场限时提示"], ["Car park time-limit signs"]), d[1])]]
    dues = ui(rng, k, [["5月30日", "6月2日", "6月5日", "6月9日", "6月12日"]], [["30 May", "2 Jun", "5 Jun", "9 Jun", "12 Jun"]])
    lw = 272
    for i, name in enumerate(lists):
        lx = 20 + i * (lw + 14)
        col = cards[i]
        c.rect(lx, 68, lw, 62 + 96 * len(col) + 34, (241, 242, 244), radius=10)
        c.text(lx + 14, 80, name, 14, fg, "chrome", bold=True)
        c.text_right(lx + lw - 14, 80, str(len(col)), 12, grey, "chrome")
        y = 112
        for j, (title, who) in enumerate(col):
            mine = i == 0 and j == 1
            c.rect(lx + 8, y, lw - 16, 86, white, radius=8, outline=accent if mine else None)
            lab, colour = labels[(i + j * 3) % len(labels)]
            c.rect(lx + 18, y + 10, 46, 8, colour, radius=4)
            c.text(lx + 18, y + 26, fit(c, title, 13, lw - 50), 13, fg, "meta")
            when = due(k) if mine else dues[(i + j) % len(dues)]
            if when:  # the request's card shows its own date, or none
                chip(c, lx + 18, y + 52, fit(c, when, 10, lw - 90), 10, grey, (236, 238, 242), "body" if mine else "time")
            face(c, lx + lw - 44, y + 50, 24, who)
            y += 96
        c.text(lx + 14, y + 4, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 12, grey, "chrome")
    # the card's drawer
    dw = 520
    dx = c.w - dw
    hide_under(c, dx - 8, 52, dw + 8, c.h - 52)
    c.rect(dx - 8, 52, 8, c.h - 52, mix((226, 232, 240), (0, 0, 0), 0.12))
    c.rect(dx, 52, dw, c.h - 52, white)
    x, w = dx + 28, dw - 56
    c.text_right(dx + dw - 20, 64, "×", 20, grey, "chrome")
    y = lines_at(c, x, 70, capital(k["deliverable"]), 19, fg, "meta", w - 30, 1.35, bold=True) + 2
    c.text(x, y, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    y += 30
    rows = [(ui(rng, k, ["发起人"], ["Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 110, w - 110, fg, grey, step=34)
    c.rect(x, y + 2, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y += 28
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["前台每天都有人问，贴出来能省不少口舌。\n", "上次那版太挤了，小朋友家长看不清。\n"],
                    ["The front desk gets asked about this all day long.\n", "The last one was far too crowded to read.\n"]) + text
    first = text.split("\n")[0] if "\n" in text else None
    for ln in text.split("\n"):
        y = lines_at(c, x, y, ln, 14, fg, "meta" if ln == first else "body", w, 1.6)
    y += 10
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 14, fg, "chrome", bold=True)
    court(c, x, y + 30, 120, 76)
    c.text(x + 136, y + 36, ui(rng, k, ["场地照片.jpg"], ["courts-from-gallery.jpg"]), 13, fg, "meta")
    c.text(x + 136, y + 58, ui(rng, k, ["{n} 添加 · 昨天"], ["Added by {n} · yesterday"]).format(n=d[4]), 12, grey, "meta")
    y += 126
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 30
    comments = [(d[3], "@%s %s" % (d[4], pick(rng, k, ["立柱的实际尺寸你量一下？", "新logo的文件在共享盘"],
                                                ["can you measure the posts for real?", "the new logo files are on the shared drive"])),
                 ui(rng, k, ["2小时前"], ["2 hours ago"])),
                (d[0], pick(rng, k, ACKS203, EN_ACKS203), ui(rng, k, ["40分钟前"], ["40 minutes ago"]))]
    for who, said_text, when in comments:
        tl = wrap(c, said_text, 13, w - 44)
        if y + 30 + 20 * len(tl) > c.h - 16:
            break
        face(c, x, y, 30, who)
        c.text(x + 42, y, fit(c, who, 13, w - 180), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        yy = y + 22
        for ln in tl:
            c.text(x + 42, yy, ln, 13, fg, "meta")
            yy += 20
        y = yy + 16
    if y + 24 < c.h - 10:
        c.text(x, y + 4, fit(c, ui(rng, k, ["{n} 把此卡片移到了「{l}」· 3天前"], ["{n} moved this card to {l} · 3 days ago"])
                             .format(n=d[5], l=lists[0]), 12, w), 12, grey, "meta")
    return c, k["truth"]


def cx_till_messenger(rng, scale, fonts):
    """The front desk's till on its touch screen: the session's places left, the tiles of tickets and extras, the
    sale in progress with a member's name on it and the cashier signed in; over the corner the staff messenger's
    window, each message "name: text", a colleague's chatter, the asker's request and a reply under it."""
    k = content203(rng, *novel.item(rng, TILL203), no_size=0.1)
    c = Canvas(1366, 768, scale, (236, 238, 242), fonts)
    fg, grey, rule = (26, 30, 38), (108, 114, 126), (214, 218, 226)
    accent = rng.choice([(240, 110, 30), (30, 150, 200), (150, 60, 190)])
    white = (255, 255, 255)
    d = k["decoys"]
    park = pick(rng, k, *PARK203)
    c.rect(0, 0, c.w, 54, (30, 34, 44))
    c.text(20, 15, fit(c, ui(rng, k, ["{p} · 前台收银"], ["{p} · Front desk"]).format(p=park), 17, 520), 17, white, "chrome", bold=True)
    left = rng.randrange(6, 40)
    session = ui(rng, k, ["当前场次 15:00 · 余位 {n}/80"], ["15:00 session · {n} of 80 left"]).format(n=left)
    c.text(620, 18, session, 14, (250, 200, 80) if left < 12 else (200, 210, 224), "meta")
    c.text_right(c.w - 20, 9, ui(rng, k, ["收银员"], ["Cashier"]), 11, (170, 176, 190), "chrome")
    c.text_right(c.w - 20, 27, d[5], 13, white, "meta")
    # the tiles
    tiles = ui(rng, k, [[("自由跳 60分钟", 78), ("自由跳 90分钟", 98), ("幼儿场 (5岁以下)", 58), ("家长陪同", 20),
                         ("蹦床专用袜", 15), ("储物柜代币", 5), ("冰沙", 18), ("十次跳卡", 680)]],
               [[("Open jump 60 min", 14), ("Open jump 90 min", 18), ("Toddler session", 8), ("Watching adult", 3),
                 ("Jump socks", 2.5), ("Locker token", 1), ("Slushie", 3), ("Ten-jump pass", 120)]])
    money = ui(rng, k, ["¥{0:g}"], ["£{0:.2f}"])
    colours = [(255, 138, 60), (255, 112, 80), (90, 190, 120), (130, 150, 170), (70, 150, 230), (150, 120, 200), (60, 190, 200),
               (230, 80, 120)]
    tw, th_ = 196, 118
    for i, (name, price) in enumerate(tiles):
        tx, ty = 20 + (i % 4) * (tw + 12), 72 + (i // 4) * (th_ + 12)
        c.rect(tx, ty, tw, th_, colours[i], radius=10)
        c.text(tx + 14, ty + 14, fit(c, name, 15, tw - 28), 15, white, "meta", bold=True)
        c.text(tx + 14, ty + th_ - 34, money.format(price), 18, white, "meta")
    court(c, 20, 340, 4 * tw + 36, 140, beds=4)
    for _ in range(rng.randrange(5, 11)):  # whoever is jumping
        c.circle(rng.uniform(36, 4 * tw + 20), rng.uniform(356, 450), 14, rng.choice(BALLS))
    c.text(30, 488, ui(rng, k, ["场地实况：1–4 号网床"], ["Live view: courts 1–4"]), 12, grey, "chrome")
    for i, label in enumerate(ui(rng, k, [["挂单", "会员查询", "退款", "交班"]], [["Hold", "Find member", "Refund", "End shift"]])):
        c.rect(20 + i * 208, 512, 196, 48, white, radius=8, outline=rule)
        c.text(20 + i * 208 + (196 - c.width(label, 14)) / 2, 526, label, 14, fg, "chrome")
    c.text(20, 580, ui(rng, k, ["今日场次"], ["Today's jump sessions"]), 14, fg, "chrome", bold=True)
    for i, at in enumerate(["10:00", "11:30", "13:00", "15:00", "16:30", "18:00"]):
        bx = 20 + i * 138
        taken = 80 if i < 2 else 80 - left if i == 3 else rng.randrange(20, 80)
        c.rect(bx, 608, 128, 128, white, radius=8, outline=accent if i == 3 else rule)
        c.text(bx + 14, 620, at, 18, fg, "time", bold=True)
        state = ui(rng, k, ["已满"], ["Full"]) if taken >= 80 else ui(rng, k, ["余 {n}"], ["{n} left"]).format(n=80 - taken)
        c.text(bx + 14, 650, state, 13, grey, "meta")
        c.rect(bx + 14, 690, 100, 8, (232, 234, 238), radius=4)
        c.rect(bx + 14, 690, 100 * taken / 80, 8, accent if taken < 80 else (220, 70, 60), radius=4)
        c.text(bx + 14, 708, "%d/80" % taken, 11, grey, "meta")
    # the sale in progress
    sx = 20 + 4 * (tw + 12) + 16
    sw = c.w - sx - 20
    c.rect(sx, 72, sw, c.h - 92, white, radius=10, outline=rule)
    c.text(sx + 18, 88, ui(rng, k, ["当前订单"], ["Current sale"]), 15, fg, "chrome", bold=True)
    member = others203(rng, k, 1)[0] if rng.random() < 0.5 else d[2]
    c.text(sx + 18, 116, fit(c, ui(rng, k, ["会员：{n} · 卡号 {c}"], ["Member: {n} · card {c}"]).format(n=member, c=rng.randrange(10000, 99999)),
                             12, sw - 36), 12, grey, "meta")
    sale = rng.sample(range(len(tiles)), 3)
    y = 150
    total = 0
    for i in sale:
        name, price = tiles[i]
        qty = 1 if i == len(tiles) - 1 else rng.randrange(1, 4)  # nobody buys passes by the handful
        total += price * qty
        c.text(sx + 18, y, fit(c, name, 14, sw - 150), 14, fg, "meta")
        c.text(sx + 18, y + 20, "%d × %s" % (qty, money.format(price)), 12, grey, "meta")
        c.text_right(sx + sw - 18, y, money.format(price * qty), 14, fg, "meta")
        y += 52
    c.rect(sx + 18, y, sw - 36, 1, rule)
    c.text(sx + 18, y + 14, ui(rng, k, ["应收"], ["To pay"]), 16, fg, "chrome", bold=True)
    c.text_right(sx + sw - 18, y + 12, money.format(total), 20, fg, "meta", bold=True)
    c.rect(sx + 18, c.h - 92, sw - 36, 54, accent, radius=10)
    pay = ui(rng, k, ["收款"], ["Take payment"])
    c.text(sx + 18 + (sw - 36 - c.width(pay, 17, True)) / 2, c.h - 76, pay, 17, white, "chrome", bold=True)
    # the staff messenger over the corner
    colon = "：" if not k["english"] else ": "
    msgs = [(d[3], pick(rng, k, CHATTER203, EN_CHATTER203), "meta", ui(rng, k, ["14:41"], ["2:41 PM"])),
            (k["asker"], asked(rng, k, joined=True), "body", ui(rng, k, ["14:52"], ["2:52 PM"])),
            (d[1], pick(rng, k, ["收到，回头我转告{n}", "{n}今天休息，明天转给他"], ["{n} will see it when they're in", "{n}'s off today, I'll tell them tomorrow"])
             .format(n=d[0]), "meta", ui(rng, k, ["14:53"], ["2:53 PM"]))]
    pw = 430
    px = c.w - pw - 24

    def show(c, y):
        for who, text, role, when in msgs:
            c.text(px + 18, y, when, 10, grey, "time")
            y = spoken(c, px + 18, y + 16, who + colon, text, 13, fg, "sender" if who == k["asker"] else "meta", role, pw - 36, 1.55) + 10
        return y

    ph = show(Canvas(c.w, 3000, 1, white, fonts), 56) + 56
    py = c.h - ph - 16
    hide_under(c, px, py, pw + 4, ph + 5)
    c.rect(px + 4, py + 5, pw, ph, (150, 156, 168), radius=12)
    c.rect(px, py, pw, ph, white, radius=12)
    c.rect(px, py, pw, 44, mix(white, accent, 0.16), radius=12)
    c.rect(px, py + 32, pw, 12, mix(white, accent, 0.16))
    c.text(px + 16, py + 12, ui(rng, k, ["员工群 · 3 条新消息"], ["Staff chat · 3 new"]), 14, fg, "chrome", bold=True)
    c.text_right(px + pw - 16, py + 10, "— ×", 15, grey, "chrome")
    show(c, py + 56)
    c.rect(px + 14, py + ph - 48, pw - 28, 34, (244, 245, 248), radius=17)
    c.text(px + 30, py + ph - 40, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_voice_notes(rng, scale, fonts):
    """A manager's direct messages with the designer on a phone, her name in the title bar: an earlier exchange, a
    printer's contact card she passes on, then her voice messages, each with its words transcribed under it, one
    naming a colleague, the next holding the request; the phone's owner answers on the right."""
    k = content203(rng, *novel.item(rng, VOICE203))
    th = gen.THEMES[rng.choice(["light", "dark", "beige", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    printer = d[2]
    context = pick(rng, k, ["{n}说这个月来问的家长特别多，我们得赶紧弄。", "刚跟{n}开完会，定下来了。"],
                   ["{n} says loads of parents have been asking this month, so we need to get moving.",
                    "Just out of a meeting with {n} and it's decided."]).format(n=d[3])
    items = [("time", ui(rng, k, ["昨天 21:14"], ["Yesterday 9:14 PM"])),
             ("me", pick(rng, k, ["下周的活我排好了，明早发你", "周五的派对物料都送去印了"],
                         ["I've planned next week's work, will send it in the morning", "Friday's party bits have gone to print"])),
             ("her", pick(rng, k, ["好的辛苦", "好嘞谢谢"], ["Great, thanks", "Lovely, ta"])),
             ("time", when203(rng, k)),
             ("card", printer),
             ("her", pick(rng, k, ["印的时候找他，他家便宜", "以后印东西都找这家"], ["Use him for printing, he's cheapest",
                                                                   "Let's use this lot for printing from now on"])),
             ("voice", (rng.randrange(9, 22), context, "meta")),
             ("voice", (rng.randrange(14, 38), asked(rng, k, joined=True), "body")),
             ("me", pick(rng, k, ACKS203, EN_ACKS203))]
    transcribed = ui(rng, k, ["转文字"], ["Transcript"])

    def feed(c, items, y):
        for kind, what in items:
            if kind == "time":
                c.text((c.w - c.width(what, 11)) / 2, y, what, 11, grey, "time")
                y += 26
            elif kind == "me":
                face(c, c.w - 48, y, 36, me)
                y = bubble(c, 0, y, what, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            elif kind == "her":
                face(c, 12, y, 36, k["asker"])
                y = bubble(c, 56, y, what, 14, 250, fg, th["other"], "meta") + 14
            elif kind == "card":
                face(c, 12, y, 36, k["asker"])
                c.rect(56, y, 240, 96, th["other"], radius=8)
                face(c, 68, y + 12, 40, what)
                c.text(118, y + 14, fit(c, what, 14, 166), 14, fg, "meta", bold=True)
                c.text(118, y + 36, ui(rng, k, ["快印店 · 老板"], ["Print shop · owner"]), 12, grey, "meta")
                c.rect(56, y + 66, 240, 1, mix(th["other"], fg, 0.12))
                c.text(68, y + 73, ui(rng, k, ["个人名片"], ["Contact card"]), 11, grey, "chrome")
                y += 110
            else:
                secs, said_text, role = what
                face(c, 12, y, 36, k["asker"])
                bw = 90 + secs * 4
                c.rect(56, y, bw, 38, th["other"], radius=8)
                c.text(68, y + 9, "◀)))", 14, fg, "chrome")
                c.text(56 + bw - 12 - c.width('%d"' % secs, 13), y + 10, '%d"' % secs, 13, fg, "time")
                lines = wrap(c, said_text, 14, 238)
                h = 34 + 21 * len(lines)
                c.rect(56, y + 44, 262, h, mix(th["bg"], th["other"], 0.5), radius=8)
                c.text(68, y + 52, transcribed, 10, grey, "chrome")
                yy = y + 70
                for ln in lines:
                    c.text(68, yy, ln, 14, fg, role)
                    yy += 21
                y += 44 + h + 14
        return y

    while feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86) > c.h - 64 and items[0][0] != "voice":
        items.pop(0)
    feed(c, items, 86)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(12, c.h - 42, 30, mix(th["bar"], fg, 0.12))
    c.rect(23, c.h - 35, 8, 13, fg, radius=4)  # hold to talk
    c.rect(26, c.h - 21, 2, 5, fg)
    c.rect(52, c.h - 44, c.w - 112, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """The staff room's pin board photographed: the park's printed design request slip filled in by hand (the
    asker's name in its name box, what she needs, its size and the date, signed off by the manager, the designer's
    name printed as where it goes), the week's marshal rota, and a colleague's sticky note."""
    k = content203(rng, *novel.item(rng, SLIP203), no_size=0.15, no_deadline=0.1)
    board = rng.choice([(184, 146, 104), (120, 136, 150), (200, 196, 188)])
    c = Canvas(1040, 800, scale, mix(board, (0, 0, 0), 0.35), fonts)
    d = k["decoys"]
    c.rect(24, 22, 992, 756, board)
    for _ in range(220):  # the board's speckle
        x, y = rng.uniform(30, 1000), rng.uniform(28, 760)
        c.circle(x, y, rng.uniform(2, 4), mix(board, (0, 0, 0), rng.uniform(0.1, 0.3)))
    ink = (34, 36, 44)
    shadow = mix(board, (0, 0, 0), 0.4)
    park = pick(rng, k, *PARK203)
    pen = rng.choice([(28, 48, 140), (30, 30, 34)])
    # the slip
    fx, fy, fw, fh = 470, 50, 520, 590
    c.rect(fx + 5, fy + 6, fw, fh, shadow)
    c.rect(fx, fy, fw, fh, (253, 253, 250))
    c.circle(fx + fw / 2 - 8, fy - 6, 16, (220, 50, 50))
    c.rect(fx + 20, fy + 20, 44, 44, (240, 130, 30), radius=22)
    c.text(fx + 76, fy + 20, fit(c, park, 14, fw - 100), 14, ink, "chrome", bold=True)
    c.text(fx + 76, fy + 42, ui(rng, k, ["美工物料申请条"], ["REQUEST FOR ARTWORK"]), 18, ink, "chrome", bold=True)
    c.rect(fx + 20, fy + 78, fw - 40, 2, ink)
    labels = ui(rng, k, [("申请人", "区域", "要做什么东西", "尺寸", "哪天之前要", "主管签字")],
                [("Your name", "Area", "What needs making?", "Size", "Needed by", "Manager's OK")])
    lab = 150
    y = fy + 100

    def box(label, value, role, lines=1):
        nonlocal y
        c.text(fx + 22, y + 8, label, 13, ink, "chrome")
        bits = in_pen(c, HAND203, wrap, value, 19, fw - 54 - lab) if value else []
        lines = max(lines, len(bits))
        for j in range(lines):
            c.rect(fx + 22 + lab, y + 34 + j * 38, fw - 44 - lab, 1, (150, 150, 156))
        for j, bit in enumerate(bits):
            pen_text(c, HAND203, fx + 28 + lab, y + 4 + j * 38, bit, 19, pen, role)
        y += 38 * lines + 14

    area = pick(rng, k, ["软体区", "蹦床区", "前台", "派对房"], ["Soft play", "Courts", "Front desk", "Party rooms"])
    box(labels[0], k["asker"], "sender")
    box(labels[1], area, "meta")
    box(labels[2], asked(rng, k, size=False, deadline=False), "body", lines=3)
    box(labels[3], k["size_text"], "body")
    box(labels[4], due(k), "body")
    box(labels[5], d[1], "meta")
    c.rect(fx + 20, y + 4, fw - 40, 1, ink)
    c.text(fx + 22, y + 16, fit(c, ui(rng, k, ["填好交设计：{n}（办公室二楼）"], ["Hand to design: {n} (upstairs office)"]).format(n=d[0]), 12,
                                  fw - 44), 12, ink, "meta")
    c.text(fx + 22, y + 38, ui(rng, k, ["一般需要五个工作日"], ["Please allow five working days"]), 12, ink, "chrome")
    # the rota
    rx, ry, rw = 50, 60, 380
    c.rect(rx + 5, ry + 6, rw, 380, shadow)
    c.rect(rx, ry, rw, 380, (250, 250, 252))
    c.circle(rx + rw / 2 - 8, ry - 6, 16, (40, 110, 200))
    c.text(rx + 18, ry + 16, ui(rng, k, ["巡场员排班 · 本周"], ["COURT MARSHALS · THIS WEEK"]), 15, ink, "chrome", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])
    crew = [d[2], d[3], d[4]] + others203(rng, k, 2)
    for i, day in enumerate(days):
        yy = ry + 56 + i * 44
        c.rect(rx + 14, yy - 8, rw - 28, 1, (200, 202, 208))
        c.text(rx + 18, yy + 4, day, 13, ink, "chrome", bold=True)
        c.text(rx + 80, yy + 4, fit(c, "%s / %s" % (crew[i % len(crew)], crew[(i + 2) % len(crew)]), 13, rw - 100), 13, ink, "meta")
    # the sticky note
    nx, ny = 80, 500
    c.rect(nx + 4, ny + 5, 270, 190, shadow)
    c.rect(nx, ny, 270, 190, rng.choice([(255, 234, 110), (255, 190, 200), (190, 236, 170)]))
    note = pick(rng, k, ["球池周二闭池消毒\n别排派对！\n—— {n}", "三号网床弹簧\n周四有人来修\n—— {n}"],
                ["Ball pit shut Tues\nfor cleaning, no\nparties! — {n}", "Court 3 springs\nbeing fixed Thurs\n— {n}"])
    yy = ny + 18
    for said_line in note.format(n=d[5]).split("\n"):
        for bit in in_pen(c, HAND203, wrap, said_line, 18, 236):
            pen_text(c, HAND203, nx + 16, yy, bit, 18, (40, 40, 44), "meta")
            yy += 32
    photographed(c, rng)
    return c, k["truth"]


def cx_forward_webmail(rng, scale, fonts):
    """A web mail client open on a mail the park's group bookings lead forwards to the designer: folders down the
    left, the subject, From (the asker) with her address, To the designer, Cc a colleague; her note with the
    request and her signature, and under it the forwarded mail of a school, a nursery or a company with its own
    From, Date, Subject and To lines, and its attachment."""
    entry = rng.choice(MAIL203)
    k = content203(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    theirs = pick(rng, k, [entry[5][0]], [entry[5][1]])
    quoted = pick(rng, k, [entry[6][0]], [entry[6][1]])
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (106, 110, 118), (226, 228, 233)
    accent = rng.choice([(12, 100, 200), (200, 60, 60), (30, 130, 90)])
    d = k["decoys"]
    me, sender = d[0], d[3]
    park = pick(rng, k, *PARK203)
    c.rect(0, 0, c.w, 56, (246, 248, 252))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(18, 14, 30, 28, accent, radius=6)
    c.text(58, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(240, 10, 560, 36, (234, 238, 244), radius=18)
    c.text(264, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, grey, "meta")
    c.rect(14, 72, 150, 42, mix((255, 255, 255), accent, 0.18), radius=14)
    c.text(40, 84, ui(rng, k, ["写信"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "派对", "团体预订"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Parties", "Group bookings"]])):
        if i == 0:
            c.rect(0, 128, 210, 34, mix((255, 255, 255), accent, 0.12), radius=0)
        c.text(30, 136 + i * 38, f.replace("%d", str(rng.randrange(4, 60))), 13, fg, "chrome", bold=i == 0)
    x = 240
    w = c.w - x - 40
    for i, b in enumerate(ui(rng, k, [["← 返回", "归档", "删除", "标为未读", "移至"]], [["← Back", "Archive", "Delete", "Mark unread", "Move to"]])):
        c.text(x + i * 100, 72, b, 13, grey, "chrome")
    c.rect(x, 98, w, 1, rule)
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    c.text(x, 114, fit(c, fwd, 20, w - 120), 20, fg, "meta")
    chip(c, x + min(c.width(fwd, 20), w - 120) + 14, 118, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 240), "chrome")
    y = 160
    face(c, x, y, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["groups", "bookings", "events"]), PARK_MAIL203[park])
    c.text(x + 56, y, labels[0], 13, grey, "chrome")
    c.text(x + 56 + lw, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 14, True), y, "<%s>" % address, 13, grey, "meta")
    c.text(x + 56, y + 22, labels[1], 13, grey, "chrome")
    c.text(x + 56 + lw, y + 22, me, 13, fg, "meta")
    c.text(x + 56, y + 44, labels[2], 13, grey, "chrome")
    c.text(x + 56 + lw, y + 44, d[1], 13, fg, "meta")
    c.text_right(x + w, y, ui(rng, k, ["5月26日 周一 09:48"], ["Mon 26 May, 09:48"]), 12, grey, "time")
    y += 84
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["下面是{b}（{r}）的邮件，麻烦先过一眼。", "{r}{b}来信了，原文附在下面。"],
                   ["Passing on a mail from {b} (the {r}), see below.", "{b}, the {r}, wrote to us on Friday; their mail is underneath."])
    y = lines_at(c, x, y, context.format(b=sender, r=role), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{p} · 团体预订"], ["Group bookings · {p}"]).format(p=park), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 0161 %d %04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 80
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    local = "".join(ch for ch in sender.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["office", "admin", "hr"])
    domain = {"school": pick(rng, k, ["qingshan-xiaoxue.cn"], ["greenbankprimary.sch.uk"]),
              "nursery": pick(rng, k, ["xiaoyezi-yey.cn"], ["littleacornsnursery.co.uk"]),
              "company": pick(rng, k, ["hengtai-tech.cn"], ["northgatelogistics.co.uk"])}[entry[4]]
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年5月23日 周五 16:05", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Fri, 23 May 2025 at 16:05", "Subject: {s}", "To: {n} <{a}>"]])
    y = forwarded(c, x, y, w, head, dict(b=sender, m="%s@%s" % (local, domain), s=theirs, n=k["asker"], a=address), quoted, sender,
                  grey, accent)
    if y + 60 < c.h - 10:
        c.rect(x, y + 16, 240, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 20, ui(rng, k, ["名单及时间.pdf"], ["numbers-and-times.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.2, 3.5), 11, grey, "meta")
        y += 60
    if y + 70 < c.h - 10:
        bx = x
        for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
            bw = c.width(b, 13) + 48
            c.rect(bx, y + 24, bw, 36, (255, 255, 255), radius=18, outline=(190, 194, 200))
            c.text(bx + 24, y + 33, b, 13, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_calendar_invite(rng, scale, fonts):
    """An event's invitation open in a phone's calendar: its title and colour, the time and the party room it is in,
    "X invited you" with the asker as the organiser, the guests with their answers, her notes holding the request,
    and the reply bar at the foot."""
    k = content203(rng, *novel.item(rng, INVITE203), no_size=0.1)
    th = gen.THEMES[rng.choice(["white", "light", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(240, 120, 40), (140, 80, 210), (30, 150, 140)])
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 5月"], ["< May"]), 16, th["link"], "chrome")
    c.text_right(c.w - 16, 40, "···", 16, th["link"], "chrome")
    x, w = 18, c.w - 36
    title = pick(rng, k, ["下半年活动筹备会", "六月活动碰头会", "场馆活动策划会"], ["Events planning", "June events catch-up", "What's on: planning"])
    c.rect(x, 82, 8, 64, accent, radius=4)
    y = lines_at(c, x + 20, 80, title, 22, fg, "meta", w - 20, 1.3, bold=True)
    room = pick(rng, k, *ROOMS203)
    c.text(x + 20, y + 4, ui(rng, k, ["5月29日 周四 · 10:00 – 11:00"], ["Thursday 29 May · 10:00 – 11:00"]), 14, fg, "time")
    c.text(x + 20, y + 26, pick(rng, k, ["二楼{r}（没有派对时）"], ["In the {r}, upstairs (no party booked)"]).format(r=room), 13, grey, "meta")
    y += 58
    for label, value in ui(rng, k, [[("日历", "工作"), ("提醒", "提前 30 分钟")]], [[("Calendar", "Work"), ("Alert", "30 minutes before")]]):
        c.text(x + 20, y, label, 12, grey, "chrome")
        c.text(x + 110, y, value, 12, fg, "chrome")
        y += 22
    y += 8
    c.rect(x, y, w, 1, rule)
    y += 14
    invited = ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"])
    face(c, x, y, 34, k["asker"])
    named(c, x + 46, y + 2, fit(c, invited, 14, w - 50), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 46, y + 22, ui(rng, k, ["组织者"], ["Organiser"]), 11, grey, "chrome")
    y += 50
    yes, maybe, no = ui(rng, k, [("接受", "可能", "拒绝")], [("Going", "Maybe", "Not going")])
    guests = [(me, ui(rng, k, ["待回复"], ["Awaiting"])), (d[1], yes), (d[2], maybe), (d[5], yes), (d[4], no)]
    c.text(x, y, ui(rng, k, ["{n} 位参与者 · {y} 人接受"], ["{n} guests · {y} going"]).format(n=len(guests) + 1, y=3), 12, grey, "chrome")
    y += 24
    for who, answer in guests:
        face(c, x, y, 28, who)
        c.text(x + 40, y + 5, fit(c, who, 13, w - 140), 13, fg, "meta")
        c.text_right(x + w, y + 6, answer, 11, grey, "chrome")
        y += 36
    c.rect(x, y + 2, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    y += 22
    agenda = pick(rng, k, ["议程：暑假场次、派对套餐调价、{n}汇报安全检查。", "先过一遍下个月的团体预订，{n}讲讲新来的巡场员。"],
                  ["Agenda: summer sessions, party prices, {n} on the safety check.",
                   "Next month's group bookings first, then {n} on the new marshals."]).format(n=d[3])
    parts = [(wrap(c, agenda, 14, w), "meta"), (wrap(c, asked(rng, k, joined=rng.random() < 0.6), 14, w), "body")]
    if y + 28 * len(parts) + 22 * sum(len(p) for p, _ in parts) > c.h - 130:
        parts.pop(0)  # the agenda is the notes' head: it folds away before the request does
    for lines, role in parts:
        for ln in lines:
            c.text(x, y, ln, 14, fg, role)
            y += 22
        y += 6
    if y + 60 < c.h - 130:
        c.rect(x, y + 6, 220, 44, th["panel"], radius=6, outline=rule)
        c.rect(x + 12, y + 16, 18, 24, accent, radius=3)
        c.text(x + 40, y + 10, ui(rng, k, ["上次活动照片.jpg"], ["last-event-photos.jpg"]), 12, fg, "meta")
        c.text(x + 40, y + 28, "%.1f MB" % rng.uniform(0.4, 4.2), 11, grey, "meta")
    c.rect(0, c.h - 120, c.w, 120, th["bar"])
    c.rect(0, c.h - 120, c.w, 1, rule)
    c.text(x, c.h - 106, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    for i, b in enumerate(ui(rng, k, [["接受", "可能", "拒绝"]], [["Yes", "Maybe", "No"]])):
        bx = x + i * (w / 3)
        c.rect(bx + 3, c.h - 80, w / 3 - 6, 38, th["panel"], radius=19)
        c.text(bx + (w / 3 - c.width(b, 14)) / 2, c.h - 70, b, 14, th["link"] if i == 0 else fg, "chrome")
    return c, k["truth"]


LOOKS203 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS203, "novel203.")
