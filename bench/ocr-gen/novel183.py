#!/usr/bin/python3 -B
"""A hundred-and-eighty-third group of screens, all from ice sculptors and snow
festivals (an ice carving studio's night crew in a group chat on a phone with a
weather card and a photo of a lit sculpture in it, the festival office's mail in
a desktop message window forwarding a sponsor's or an authority's mail under the
request, the festival's operations system open on a design request record with
a toast over it, the printed site plan photographed with a note handwritten in
its margin, an ice carvers' community app on a phone with a post's byline and
its comments, a walk-round on the frozen lake recorded on a tablet with its
transcript by speaker, a commission enquiry form's notification read in a
webmail, the festival's design board with one card open over it), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel183.py --out DIR [--seed novel183] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel183.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON183 = "冷凌乔卓倪闵温宁"
RARE183 = "雪冬"
GIVEN183 = ["凇言", "冱川", "澄凇", "琢雪", "凛舟", "霰青", "皑然", "冽之", "晶朗", "凝远", "朔禾", "砚凇", "晞白", "凇宁", "琢澄"]
EN_FIRST183 = ["Eirwen", "Yrsa", "Brynhild", "Vigdis", "Arnkel", "Orvar", "Hrefna", "Ketil", "Jorunn", "Ulfhild"]
EN_LAST183 = ["Coldham", "Snowdon", "Chillingworth", "Wintle", "Yule", "Hailwood", "Glasby", "Rimmington", "Blizard", "Sleath"]
PINYIN183 = ["Leng Songning", "Ling Huchuan", "Qiao Zhuocheng", "Zhuo Ningyuan", "Ni Airan", "Min Xianqing"]

ASKS183 = ["想请设计同事帮园区出一个{d}", "{d}想托设计连夜赶一版", "麻烦设计老师做一份{d}，多谢", "园区这边急需一个{d}"]
EN_ASKS183 = ["Would design chip out a {d} for us?", "Is there space in design's queue for a {d}?", "The crew would be grateful for a {d}",
              "The ice crew are after a {d}"]
# a client writes to the studio about her own event
ORDER_ASKS183 = ["想托你们设计{d}", "请帮我们设计{d}", "麻烦贵工作室出一版{d}"]
EN_ORDER_ASKS183 = ["Could your designer lay out the {d}?", "We'd like you to design the {d}", "Please could you prepare the {d}"]
# signs and boards are measured large, artwork frozen into or blasted onto ice by the block's face, badges and
# tickets small, guides as pages, posts in pixels
LARGE183 = ([("宽5.6米 高2.4米", "5.6m×2.4m"), ("360×150厘米", "360cm×150cm"), ("2600×900mm", "2600mm×900mm"), ("B1 竖立", "B1")],
            [("5.6 m wide and 2.4 m tall", "5.6m×2.4m"), ("360 x 150 cm", "360cm×150cm"), ("2600 x 900 mm", "2600mm×900mm"),
             ("B1, standing upright", "B1")])
ICE183 = ([("1.2×0.9米 整块冰面", "1.2m×0.9m"), ("宽80厘米 高50厘米", "80cm×50cm"), ("1000×500mm 一块冰砖", "1000mm×500mm")],
          [("1.2 by 0.9 m, a whole block face", "1.2m×0.9m"), ("80 cm wide by 50 cm high", "80cm×50cm"),
           ("1000 x 500 mm, one block", "1000mm×500mm")])
SMALL183 = ([("62×97毫米", "62mm×97mm"), ("A7 双面", "A7"), ("7.2×11cm", "7.2cm×11cm"), ("58×58毫米", "58mm×58mm")],
            [("62 x 97 mm", "62mm×97mm"), ("A7, both sides in colour", "A7"), ("7.2 by 11 cm", "7.2cm×11cm")])
PAGE183 = ([("A5 双折", "A5"), ("B5 锁线 16页", "B5"), ("215×295毫米", "215mm×295mm")],
           [("A5, double-folded", "A5"), ("B5, sewn in sections", "B5"), ("215 x 295 mm", "215mm×295mm")])
SCREEN183 = ([("1080*1440 竖图", "1080×1440"), ("2560*1080 横图", "2560×1080"), ("1125*2436 长图", "1125×2436")],
             [("1080 by 1440 pixels", "1080×1440"), ("2560 by 1080, landscape", "2560×1080"), ("1125 by 2436", "1125×2436")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT183 = [(("冰雕园夜游导览图", "夜游导览图"), ("night trail map for the ice garden", "night trail map"), [SCREEN183, PAGE183]),
           (("雪雕赛参赛队胸标", "参赛队胸标"), ("snow carving team arm patch", "arm patch"), [SMALL183]),
           (("冰滑梯排队须知牌", "排队须知牌"), ("ice slide queue rules board", "queue rules board"), [LARGE183])]
# the forwarded mail's sender, what they are to the festival, and what they wrote
MAIL183 = [(("冠名商冰墙嵌入图稿", "冰墙嵌入图稿"), ("sponsor logo panel to freeze into the ice wall", "logo panel"), [ICE183],
            ("冠名商市场部", "title sponsor"),
            ("你们好，今年冰雪节的冠名我们续上了。按合同，主入口那面冰墙要冻进我们的标志，品牌规范附在后面，颜色请以规范为准。",
             "Hello, we've renewed the title sponsorship for this winter. As agreed, our logo goes into the ice wall by the main "
             "gate; the brand guidelines are attached, and the colours are as given there.")),
           (("入口冰拱门题字", "冰拱门题字"), ("entrance ice arch lettering design", "ice arch lettering"), [ICE183, LARGE183],
            ("景区管委会", "park authority"),
            ("入口冰拱门今年交给你们，题字内容已经定了，就用“雪落无声 冰映长河”八个字。动工前请把效果图报给我们审一下。",
             "The entrance ice arch is yours this year. The wording is settled: \"Welcome to the frozen lake\". Please send us "
             "a visual to approve before building starts.")),
           (("合作单位感谢榜", "感谢榜"), ("festival partners' thank-you board", "partners' thank-you board"), [LARGE183],
            ("县文旅中心", "county tourism office"),
            ("今年的合作单位名单已经定稿，见附件，一共十七家。感谢榜请按名单顺序排，中心的标志放在最前面。",
             "This year's partner list is final (attached, seventeen names). Please keep them in that order on the board, "
             "with the office's crest first."))]
RECORD183 = [(("展区冰面安全牌", "冰面安全牌"), ("zone safety notice board", "safety notice board"), [LARGE183]),
             (("冰雕作品说明铭牌", "作品说明铭牌"), ("sculpture caption plaque", "caption plaque"), [SMALL183]),
             (("冰屋客房须知卡", "客房须知"), ("ice hotel room guide", "room guide"), [PAGE183])]
# which zone of the plan each of them goes in
SPOT183 = {"迷宫出口": 1, "maze exit": 1, "打卡框": 4, "photo cut-out": 4, "摊位号牌": 3, "stall number cards": 3}
PLAN183 = [(("冰灯迷宫出口指示牌", "迷宫出口"), ("set of ice maze exit signs", "maze exit"), [LARGE183]),
           (("观景台打卡框", "打卡框"), ("viewing deck photo cut-out", "photo cut-out"), [LARGE183]),
           (("冰上集市摊位号牌", "摊位号牌"), ("set of ice market stall number cards", "stall number cards"), [SMALL183, PAGE183])]
POST183 = [(("冰雕协会年会徽章", "年会徽章"), ("carvers' guild meet lapel pin", "lapel pin"), [SMALL183]),
           (("冰雕邀请赛宣传长图", "邀请赛宣传"), ("ice carving invitational promo graphic", "invitational promo"), [SCREEN183]),
           (("雪雕入门班招生海报", "雪雕入门班"), ("snow sculpting beginners' class poster", "beginners' class"), [LARGE183, SCREEN183])]
MEMO183 = [(("冰面承重警示牌", "承重警示牌"), ("thin ice warning board", "thin ice warning"), [LARGE183]),
           (("夜场灯光秀节目单", "灯光秀节目单"), ("light show running order card", "running order card"), [SMALL183, PAGE183]),
           (("采冰节开镩仪式背景板", "开镩仪式"), ("ice harvest opening day backdrop", "opening day backdrop"), [LARGE183])]
FORM183 = [(("婚礼冰雕新人姓名图稿", "新人姓名图稿"), ("names artwork for our wedding ice centrepiece", "wedding ice centrepiece"),
            [ICE183]),
           (("年会冰酒台标志图", "冰酒台标志"), ("company logo for the party's ice luge", "ice luge"), [ICE183]),
           (("冰吧台面嵌图", "冰吧台面"), ("inlay artwork for the ice bar front", "ice bar front"), [ICE183])]
# what a client's event is, by what she asks for
EVENTS183 = {"新人姓名图稿": (["婚礼"], ["Wedding"]), "wedding ice centrepiece": (["婚礼"], ["Wedding"]),
             "冰酒台标志": (["企业答谢会", "公司周年庆"], ["Company party", "Firm's anniversary"]),
             "ice luge": (["企业答谢会", "公司周年庆"], ["Company party", "Firm's anniversary"]),
             "冰吧台面": (["酒店开业", "冬日市集开幕"], ["Hotel opening", "Winter market launch"]),
             "ice bar front": (["酒店开业", "冬日市集开幕"], ["Hotel opening", "Winter market launch"])}
BOARD183 = [(("冰雪节开幕倒计时图", "开幕倒计时"), ("festival countdown tile", "countdown tile"), [SCREEN183]),
            (("冰雕园入园券", "入园券"), ("ice garden entry ticket", "entry ticket"), [SMALL183]),
            (("冰屋酒店房卡夹", "房卡夹"), ("ice hotel key card wallet", "key card wallet"), [SMALL183])]

SIZE_FORMS183 = ["整幅按{s}", "按{s}出图", "尺幅{s}"]
EN_SIZE_FORMS183 = ["worked up to {s}", "drawn out to {s}", "sized {s}"]
DEADLINES183 = [("开幕点灯前", "开幕点灯"), ("1月5日下午四点前", "1月5日下午四点"), ("评委打分前", "评委打分"), ("腊八夜场前", "腊八夜场"),
                ("下周二冷库盘点前", "下周二冷库盘点"), ("雪雕开铲前", "雪雕开铲")]
EN_DEADLINES183 = [("before the lighting-up night", "lighting-up night"), ("by 4pm on the 5th", "4pm on the 5th"),
                   ("ahead of the judges' walk-round", "judges' walk-round"), ("by Tuesday's ice harvest", "Tuesday's ice harvest"),
                   ("before the first block is set", "first block is set")]
# a client's dates are her own event's, not the festival's
ORDER_DEADLINES183 = ([("1月5日下午四点前", "1月5日下午四点"), ("答谢宴彩排前", "答谢宴彩排"), ("周六晚宴前", "周六晚宴")],
                      [("by 4pm on the 5th", "4pm on the 5th"), ("before our rehearsal dinner", "rehearsal dinner"),
                       ("by midday on the 9th", "midday on the 9th")])
DEADLINE_FORMS183 = ["{t}务必落地", "{t}请交到我这儿", "{t}到手就安心了"]
EN_DEADLINE_FORMS183 = ["nailed down {t}", "finished and approved {t}", "back with me {t}"]
CHATTER183 = ["冷库三号门又冻住了", "电锯链条该换了", "冰面上风硬，手套多带一副", "彩灯控制箱进雪了", "冰镩子谁拿去没还"]
EN_CHATTER183 = ["Cold store door three has frozen shut again", "The chainsaw wants a new chain", "The wind on the ice is bitter, bring spare gloves",
                 "Snow got into the LED controller box"]
ACKS183 = ["好，先把冰块摆位照片发我", "收到，后天出两稿", "行，我照去年冰灯会的字体来", "可以，最后的文字谁来定？"]
EN_ACKS183 = ["Sure, send me photos of the spot", "Two drafts by the day after tomorrow", "I'll start from last winter's lettering",
              "Happy to, who has the final say on the words?"]


person183 = novel.person_of(EN_FIRST183, EN_LAST183, PINYIN183, ["Leng", "Ling", "Qiao"], RARE183, COMMON183, GIVEN183,
                            rare_share=0.02)


WORDS183 = dict(person=person183, asks=(ASKS183, EN_ASKS183), deadlines=(DEADLINES183, EN_DEADLINES183),
                size_forms=(SIZE_FORMS183, EN_SIZE_FORMS183), deadline_forms=(DEADLINE_FORMS183, EN_DEADLINE_FORMS183),
                mend=novel.as_written)


content183 = novel.content_of(WORDS183, EN_FIRST183, EN_LAST183)
order183 = novel.content_of(dict(WORDS183, asks=(ORDER_ASKS183, EN_ORDER_ASKS183), deadlines=ORDER_DEADLINES183), EN_FIRST183,
                            EN_LAST183)


def when183(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "22:14", "昨天 23:35"], ["just now", "11 min ago", "10:14 PM", "Yesterday 11:35 PM"])


def others183(rng, k, n):
    """n more people of the screen (carvers, stewards, visitors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person183)


HAND183 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
FEST183 = (["雾凇岭冰雪节", "北湖冰灯会"], ["Rimefell Ice Festival", "Northmere Snow Fair"])
FEST_MAIL183 = {"雾凇岭冰雪节": "wusongling-bingxue.cn", "北湖冰灯会": "beihu-bingdeng.cn", "Rimefell Ice Festival": "rimefellice.org",
                "Northmere Snow Fair": "northmeresnowfair.co.uk"}
# where each party of the forwarded mails writes from, and what it attaches
PARTY_MAIL183 = {"title sponsor": (["beiguo-group.cn"], ["frostline-group.com"]),
                 "park authority": (["wusong-jingqu.gov.cn"], ["lakeland-parks.gov.uk"]),
                 "county tourism office": (["xian-wenlv.gov.cn"], ["visitnorthmere.org.uk"])}
PARTY_FILE183 = {"title sponsor": (["品牌规范.pdf"], ["brand-guide.pdf"]), "park authority": (["拱门位置图.pdf"], ["arch-site.pdf"]),
                 "county tourism office": (["合作单位名单.pdf"], ["partner-list.pdf"])}
STUDIO183 = (["冽光冰雕工作室", "寒玉冰艺"], ["Clearblock Ice Studio", "Rime & Chisel"])
STUDIO_MAIL183 = {"冽光冰雕工作室": "lieguang-ice.cn", "寒玉冰艺": "hanyu-bingyi.cn", "Clearblock Ice Studio": "clearblockice.co.uk",
                  "Rime & Chisel": "rimeandchisel.com"}
ZONES183 = (["A区 主冰雕", "B区 冰灯迷宫", "C区 冰滑梯", "D区 冰上集市", "E区 观景台"],
            ["Zone A, main sculptures", "Zone B, ice maze", "Zone C, slides", "Zone D, ice market", "Zone E, viewing deck"])
ICE, ICE_EDGE, NIGHT = (200, 228, 244), (126, 172, 206), (16, 24, 48)
LIGHTS = [(120, 200, 255), (190, 140, 255), (110, 230, 200), (255, 150, 200)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def ice_block(c, x, y, w, h, ice=ICE, edge=ICE_EDGE):
    """A block of clear ice: bluer at its edges, the seam of trapped air across the middle, a glint at a corner."""
    c.rect(x, y, w, h, edge)
    c.rect(x + 3, y + 3, w - 6, h - 6, ice)
    c.rect(x + w * 0.1, y + h * 0.48, w * 0.8, 2, mix(ice, (255, 255, 255), 0.7))
    line(c, [(x + w * 0.12, y + h * 0.2), (x + w * 0.3, y + h * 0.1)], (255, 255, 255), 2)


def swan(c, x, y, w, h, ice=ICE, edge=ICE_EDGE):
    """A carved swan on its plinth of stacked blocks: the body, the neck curling up, the wing cut in facets."""
    ice_block(c, x + w * 0.08, y + h * 0.8, w * 0.84, h * 0.2, ice, edge)
    poly(c, [(x + w * 0.12, y + h * 0.62), (x + w * 0.3, y + h * 0.47), (x + w * 0.72, y + h * 0.42), (x + w * 0.95, y + h * 0.5),
             (x + w * 0.82, y + h * 0.78), (x + w * 0.2, y + h * 0.78)], ice, outline=edge)
    poly(c, [(x + w * 0.24, y + h * 0.52), (x + w * 0.17, y + h * 0.22), (x + w * 0.26, y + h * 0.05), (x + w * 0.4, y + h * 0.1),
             (x + w * 0.32, y + h * 0.17), (x + w * 0.34, y + h * 0.5)], ice, outline=edge)
    poly(c, [(x + w * 0.4, y + h * 0.08), (x + w * 0.5, y + h * 0.12), (x + w * 0.4, y + h * 0.14)], mix(edge, (255, 160, 60), 0.4))
    for t in (0.45, 0.58, 0.7):  # the wing's facets
        line(c, [(x + w * t, y + h * 0.48), (x + w * (t + 0.18), y + h * 0.7)], edge, 1.5)


def night_shot(c, rng, x, y, w, h, glow):
    """A phone's photo of a sculpture at night: dark sky, the carving lit from below in one colour, snow in front."""
    c.rect(x, y, w, h, NIGHT, radius=6)
    for _ in range(14):
        c.circle(x + rng.uniform(6, w - 10), y + rng.uniform(6, h * 0.5), rng.uniform(1.5, 3), (200, 210, 240))
    glow_d = min(w * 0.8, h * 0.7)
    c.circle(x + (w - glow_d) / 2, y + h * 0.12, glow_d, mix(NIGHT, glow, 0.25))
    sw = min(w * 0.56, h * 0.9)
    swan(c, x + (w - sw) / 2, y + h * 0.12, sw, h * 0.72, mix(ICE, glow, 0.45), mix(ICE_EDGE, glow, 0.5))
    c.rect(x, y + h * 0.84, w, h * 0.16, (226, 232, 242), radius=6)


# ---------------------------------------------------------------- looks

def cx_carving_chat(rng, scale, fonts):
    """An ice carving studio's night crew in a group chat on a phone: the lead @-mentioning a carver about the cold
    store, a weather card another shares in, chatter, then the asker (her name over her bubbles), a photo of last
    night's sculpture now and then, and the request; a carver answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content183(rng, *novel.item(rng, CHAT183))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO183)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·夜班({n})"], ["{s} night crew ({n})"]).format(s=studio, n=rng.randrange(8, 27))
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 240), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    place = pick(rng, k, *FEST183)
    low = rng.randrange(21, 30)
    glow = rng.choice(LIGHTS)
    items = [("time", ui(rng, k, ["周四 17:40"], ["Thu 5:40 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早六点去冷库提冰，叉车钥匙在你那", "三号冰块有裂纹，别用在主雕上"],
                                           ["cold store at six tomorrow, you've got the forklift key",
                                            "block three has a crack, keep it off the main piece"])), "meta"),
             (d[4], "weather", "meta"),
             (d[2], pick(rng, k, CHATTER183, EN_CHATTER183), "meta"),
             ("time", when183(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["去年那块是马克笔写的纸板，游客根本看不清", "隔壁园区的都做得挺讲究，咱们也别太寒碜"],
                                   ["Last year's was cardboard and marker pen, nobody could read it",
                                    "The park next door has proper ones now, we should too"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS183, EN_ACKS183), "quote"))
    items.append(("me", pick(rng, k, ["我来接，明晚给大家过目", "好，今晚先勾个草图"], ["I'll take it, you'll see it tomorrow night",
                                                                       "I'll have a go this evening"]), "meta"))

    def weather(c, name, text, role, y):
        w, h = 240, 112
        c.rect(56, y, w, h, mix((40, 90, 170), (20, 40, 90), 0.4), radius=10)
        c.text(70, y + 10, ui(rng, k, ["天气 · 今夜"], ["Weather · tonight"]), 11, (200, 214, 240), "chrome")
        c.text(70, y + 28, fit(c, place, 13, w - 30), 13, (255, 255, 255), "meta", bold=True)
        c.text(70, y + 50, "-%d°" % low, 30, (255, 255, 255), "meta")
        c.text(160, y + 56, ui(rng, k, ["北风3级"], ["N wind 14 km/h"]), 12, (220, 230, 246), "meta")
        c.text(160, y + 76, ui(rng, k, ["体感 -{f}°"], ["feels like -{f}°"]).format(f=low + 7), 12, (220, 230, 246), "meta")
        return y + h + 12

    def photo(c, name, text, role, y):
        night_shot(c, rng, 56, y, 190, 128, glow)
        return y + 140

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"weather": weather, "photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_office_forward(rng, scale, fonts):
    """The festival office's mail in a desktop message window: the asker's mail, From her, To the designer and Cc a
    colleague, forwarding a sponsor's or an authority's mail under her own; her request, then her name and title
    under it; the forwarded mail's header names its writer, who wrote to her."""
    entry = rng.choice(MAIL183)
    k = content183(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    c = Canvas(1180, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(0, 104, 190), (36, 120, 150), (120, 70, 170)])
    d = k["decoys"]
    me, sender = d[0], d[3]
    fest = pick(rng, k, *FEST183)
    role, quoted = pick(rng, k, [entry[3][0]], [entry[3][1]]), pick(rng, k, [entry[4][0]], [entry[4][1]])
    c.rect(0, 0, c.w, 40, (234, 236, 240))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(16 + i * 22, 13, 13, col)
    subject = capital(pick(rng, k, ["{d}（附{r}来信）", "关于{d}"], ["{d} - from the {r}", "The {d}"]).format(d=k["deliverable"], r=role))
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject)
    c.text((c.w - c.width(fit(c, fwd, 13, 700), 13)) / 2, 12, fit(c, fwd, 13, 700), 13, grey, "chrome")
    c.rect(0, 40, c.w, 48, (248, 249, 251))
    c.rect(0, 88, c.w, 1, rule)
    x = 24
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "移动到", "删除", "标记未读"]],
                             [["Reply", "Reply All", "Forward", "Move to", "Delete", "Mark unread"]])):
        bw = c.width(b, 13) + 24
        c.rect(x, 50, bw, 28, accent if i == 0 else (255, 255, 255), radius=4, outline=None if i == 0 else rule)
        c.text(x + 12, 55, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        x += bw + 8
    x, w = 40, c.w - 80
    c.text(x, 106, fit(c, fwd, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 148, 44, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or rng.choice(["zhaoshang", "office"])
    address = "%s@%s" % (local, FEST_MAIL183[fest])
    c.text(x + 58, 148, labels[0], 13, grey, "chrome")
    c.text(x + 58 + lw, 147, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 14, True), 148, "<%s>" % address, 13, grey, "meta")
    c.text(x + 58, 170, labels[1], 13, grey, "chrome")
    c.text(x + 58 + lw, 170, me, 13, fg, "meta")
    c.text(x + 58, 192, labels[2], 13, grey, "chrome")
    c.text(x + 58 + lw, 192, d[1], 13, fg, "meta")
    c.text_right(x + w, 148, ui(rng, k, ["2024年12月19日 周四 09:26"], ["Thu 19 Dec 2024, 09:26"]), 12, grey, "time")
    c.rect(x, 222, w, 1, rule)
    y = 240
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{b}（{r}）昨天来信了，原文在下面。", "这封是{r}{b}发来的，你先过一眼。"],
                   ["{b} at the {r} wrote yesterday; the mail is below.", "Sending on what {b} ({r}) sent us; it's underneath."])
    y = lines_at(c, x, y, context.format(b=sender, r=role), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["劳驾啦！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{f} · 招商与合作"], ["Partnerships · {f}"]).format(f=fest), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0451-8%d %04d"], ["T 01768 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 84
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 24
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2024年12月18日 周三 16:02", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Wed, 18 Dec 2024 at 16:02", "Subject: {s}", "To: {n} <{a}>"]])
    theirs = pick(rng, k, ["冰雪节合作事宜", "关于今年的{d}"], ["This winter's festival", "Re: the {d}"]).format(d=k["deliverable"])
    them = "".join(ch for ch in sender.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["shichang", "shangwu"])
    domain = pick(rng, k, *PARTY_MAIL183[entry[3][1]])
    for h in head:
        y = lines_at(c, x, y, h.format(b=sender, m="%s@%s" % (them, domain), s=theirs, n=k["asker"], a=address), 12, grey, "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 24 < c.h - 80:
        c.text(x + 14, y + 4, sender, 13, grey, "quote")
        y += 28
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 60 < c.h - 10:
        c.rect(x, y + 16, 250, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 20, pick(rng, k, *PARTY_FILE183[entry[3][1]]), 12, fg, "meta")
        c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.3, 5.8), 11, grey, "meta")
    return c, k["truth"]


def cx_ops_record(rng, scale, fonts):
    """The festival's operations system open on a design request record: label and value rows (requested by the
    asker, her zone, assigned to the designer, cc'd to the zone's lead, the size and the date needed), the details
    with the request and the sculpture it sits beside with its lead carver; the record's activity beside it; a
    toast by the signed-in user at the foot."""
    k = content183(rng, *novel.item(rng, RECORD183), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (237, 240, 245), fonts)
    fg, grey, rule = (28, 34, 44), (110, 118, 130), (220, 224, 230)
    accent = rng.choice([(0, 120, 170), (50, 90, 180), (0, 130, 120)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    fest = pick(rng, k, *FEST183)
    c.rect(0, 0, 210, c.h, (22, 36, 58))
    c.text(22, 18, ui(rng, k, ["冰场运营台"], ["FrostDesk"]), 18, white, "chrome", bold=True)
    c.text(22, 44, fit(c, fest, 11, 170), 11, (170, 186, 210), "chrome")
    for i, m in enumerate(ui(rng, k, [["总览", "展区", "冰料", "施工进度", "设计需求", "安全巡查", "票务"]],
                             [["Overview", "Zones", "Ice stock", "Builds", "Design requests", "Safety rounds", "Tickets"]])):
        if i == 4:
            c.rect(0, 80 + i * 44, 210, 42, mix((22, 36, 58), accent, 0.5))
        c.text(24, 92 + i * 44, m, 13, (226, 234, 244), "chrome", bold=i == 4)
    c.rect(210, 0, c.w - 210, 54, white)
    c.rect(210, 54, c.w - 210, 1, rule)
    c.text(234, 18, ui(rng, k, ["设计需求 / 详情"], ["Design requests / Detail"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    px, pw = 234, 690
    c.rect(px, 74, pw, c.h - 94, white, radius=6, outline=rule)
    no = "SJ-%05d" % rng.randrange(10000, 99999)
    c.text(px + 24, 94, no, 19, fg, "meta", bold=True)
    xx = chip(c, px + 36 + c.width(no, 19, True), 97, ui(rng, k, ["待设计"], ["To design"]), 12, white, accent, "chrome")
    chip(c, xx, 97, ui(rng, k, ["普通", "加急"], ["Normal", "Urgent"]), 12, fg, (228, 232, 238), "chrome")
    c.text(px + 24, 130, fit(c, capital(k["deliverable"]), 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 162, pw - 48, 1, rule)
    zone = pick(rng, k, *ZONES183)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属展区"], ["Zone"]), zone, "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 130
    y = face_rows(c, px + 24, 180, rows, (k["asker"], d[0], d[1]), lab, pw - lab - 60, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if k["truth"]["title_key"] not in ("客房须知", "room guide") and rng.random() < 0.5:  # a sign stands somewhere
        piece = pick(rng, k, ["冰龙", "天鹅", "雪屋"], ["ice dragon", "swan", "snow house"])
        text = pick(rng, k, ["放在{p}旁边（主雕：{n}），游客停留最多的地方。\n"],
                    ["It goes beside the {p} (lead carver {n}), where visitors stop longest.\n"]).format(p=piece, n=d[2]) + text
    c.rect(px + 24, y + 26, pw - 48, 150, (249, 250, 252), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.6)
    y += 196
    c.rect(px + 24, y, 120, 80, mix(NIGHT, (80, 120, 200), 0.3), radius=4)
    swan(c, px + 44, y + 8, 80, 66)
    c.text(px + 160, y + 16, ui(rng, k, ["现场照片_夜间.jpg"], ["site_at_night.jpg"]), 13, accent, "meta")
    c.text(px + 160, y + 38, "%.1f MB" % rng.uniform(1.2, 6.4), 12, grey, "meta")
    # the activity
    sx = px + pw + 20
    sw = c.w - sx - 24
    log = [(me, ui(rng, k, ["指派给 {n}"], ["assigned it to {n}"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["now"])),
           (d[1], pick(rng, k, ["备注：夜里灯光偏蓝", "备注：立牌要防风"], ["noted: the lights are blue at night",
                                                              "noted: it must stand the wind"]), ui(rng, k, ["今天 08:10"], ["08:10"])),
           (d[4], ui(rng, k, ["改了所属展区"], ["changed the zone"]), ui(rng, k, ["昨天"], ["Yesterday"])),
           (k["asker"], ui(rng, k, ["提交了需求"], ["raised the request"]), ui(rng, k, ["昨天"], ["Yesterday"]))]
    entries = [wrap(c, "%s %s" % (who, what), 13, sw - 60) for who, what, _ in log]
    bottom = 132 + sum(19.5 * len(e) + 26 for e in entries) + 4
    c.rect(sx, 74, sw, bottom - 74, white, radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y = 132
    for lines, (_, _, when) in zip(entries, log):
        c.circle(sx + 18, y + 4, 10, accent)
        yy = lines_at(c, sx + 38, y, "\n".join(lines), 13, fg, "meta", sw - 60)
        c.text(sx + 38, yy, when, 11, grey, "time")
        y = yy + 26
    y = bottom + 16
    c.rect(sx, y, sw, 120, white, radius=6, outline=rule)
    c.text(sx + 18, y + 16, ui(rng, k, ["展区今日"], ["Zone today"]), 15, fg, "chrome", bold=True)
    lines_at(c, sx + 18, y + 46, pick(rng, k, ["冰温 -14°C · 游客 3,2%d0 人\n巡查：16:00 已完成"],
                                      ["Ice at -14°C · 3,2%d0 visitors\nSafety round done 16:00"]) % rng.randrange(10), 13, grey, "meta",
             sw - 36)
    # the toast
    tw = 330
    tx, ty = sx + sw - tw, c.h - 70
    hide_under(c, tx, ty, tw + 3, 58)
    c.rect(tx + 3, ty + 4, tw, 52, (190, 194, 202), radius=8)
    c.rect(tx, ty, tw, 52, (32, 38, 50), radius=8)
    c.circle(tx + 14, ty + 16, 20, (80, 190, 120))
    c.text(tx + 44, ty + 8, ui(rng, k, ["已保存"], ["Saved"]), 13, white, "chrome", bold=True)
    c.text(tx + 44, ty + 28, fit(c, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 12, tw - 70), 12, (210, 216, 226),
           "meta")
    c.text_right(tx + tw - 14, ty + 8, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_plan_photo(rng, scale, fonts):
    """The festival's printed site plan photographed on the site office's table: the zones with their leads in the
    plan's key, who drew it; the margin carries a note handwritten to the designer with the request, signed by the
    asker; a mug and a pair of gloves on the table."""
    k = content183(rng, *novel.item(rng, PLAN183), no_size=0.15)
    table = rng.choice([(120, 94, 70), (96, 100, 108), (140, 116, 86)])
    c = Canvas(1120, 800, scale, table, fonts)
    d = k["decoys"]
    ink = (40, 44, 56)
    paper = (250, 250, 246)
    sx, sy, sw, sh = 40, 36, 1000, 700
    c.rect(sx + 6, sy + 8, sw, sh, mix(table, (0, 0, 0), 0.35))
    c.rect(sx, sy, sw, sh, paper)
    fest = pick(rng, k, *FEST183)
    c.text(sx + 28, sy + 22, fit(c, ui(rng, k, ["{f} · 园区平面图 第3版"], ["{f} · site plan, rev 3"]).format(f=fest), 18, 560), 18,
           ink, "chrome", bold=True)
    # the plan: the lake's shore, the zones and the paths between them
    px, py, pw, ph = sx + 28, sy + 64, 580, 460
    poly(c, [(px, py + 280), (px + 160, py + 250), (px + 330, py + 300), (px + pw, py + 260), (px + pw, py + ph), (px, py + ph)],
         (214, 232, 244))
    c.rect(px, py, pw, ph, None, outline=ink)
    zones = ui(rng, k, [ZONES183[0]], [ZONES183[1]])
    boxes = [(px + 30, py + 30, 220, 130), (px + 300, py + 30, 250, 110), (px + 300, py + 170, 130, 90), (px + 40, py + 310, 230, 110),
             (px + 340, py + 320, 200, 100)]
    for (bx, by, bw, bh), z in zip(boxes, zones):
        c.rect(bx, by, bw, bh, (236, 240, 246), outline=(110, 130, 160))
        c.text(bx + 8, by + 8, fit(c, z, 12, bw - 16), 12, ink, "chrome", bold=True)
    for (x0, y0), (x1, y1) in (((px + 250, py + 95), (px + 300, py + 85)), ((px + 140, py + 160), (px + 150, py + 310)),
                               ((px + 365, py + 260), (px + 420, py + 320))):
        line(c, [(x0, y0), (x1, y1)], (170, 150, 110), 6)
    swan(c, px + 110, py + 60, 80, 90)
    c.text(px + pw - 60, py + ph - 26, "N ↑", 12, ink, "chrome", bold=True)
    # the key
    ky = py + ph + 18
    c.text(px, ky, ui(rng, k, ["展区负责人"], ["Zone leads"]), 13, ink, "chrome", bold=True)
    leads = [d[1], d[2], d[4], others183(rng, k, 1)[0]]
    for i, who in enumerate(leads):
        c.text(px + (i % 2) * 290, ky + 26 + (i // 2) * 24, "%s  %s" % ("ABCD"[i], fit(c, who, 13, 240)), 13, ink, "meta")
    c.text(px, ky + 80, ui(rng, k, ["制图：{n} · 比例 1:1500"], ["Drawn by {n} · scale 1:1500"]).format(n=d[3]), 12, (100, 104, 116), "meta")
    # the margin's note
    pen = rng.choice([(30, 50, 150), (34, 34, 40), (170, 40, 40)])
    nx, nw = px + pw + 30, sx + sw - px - pw - 56
    y = py + 4
    pen_text(c, HAND183, nx, y, pick(rng, k, ["给 {n}（设计）："], ["{n} (design) -"]).format(n=d[0]), 19, pen, "meta")
    y += 40
    for ln in in_pen(c, HAND183, wrap, asked(rng, k, joined=True), 20, nw):
        if y > sy + sh - 130:
            break
        pen_text(c, HAND183, nx + rng.uniform(-3, 3), y, ln, 20, pen, "body")
        y += 36
    y += 4
    pen_text(c, HAND183, nx, y, pick(rng, k, ["位置我在图上圈了。", "谢谢！"], ["Circled the spot on the plan.", "Thanks!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND183, nx + nw - in_pen(c, HAND183, lambda c: c.width(sign, 20)), y + 40, sign, 20, pen, "sender")
    bx, by, bw, bh = boxes[SPOT183[k["truth"]["title_key"]]]  # the ring round where it goes
    ex, ey = bw * 0.72, bh * 0.72
    c.draw.ellipse([c.px(bx + bw / 2 - ex), c.px(by + bh / 2 - ey), c.px(bx + bw / 2 + ex), c.px(by + bh / 2 + ey)], outline=pen,
                   width=max(1, c.px(2.5)))
    # the mug and the gloves
    c.circle(sx + sw - 150, sy + sh - 40, 130, mix(table, (0, 0, 0), 0.3))
    c.circle(sx + sw - 160, sy + sh - 50, 130, (236, 236, 232))
    c.circle(sx + sw - 145, sy + sh - 35, 100, (92, 60, 36))
    for i in range(2):
        gx, gy = 70 + i * 70, sy + sh - 30 + i * 10
        c.rect(gx, gy, 60, 76, (180, 40, 44), radius=18)
        c.rect(gx + 44 + i * 4, gy + 10, 22, 34, (180, 40, 44), radius=10)
    photographed(c, rng)
    return c, k["truth"]


def cx_guild_post(rng, scale, fonts):
    """An ice carvers' community app on a phone, a post open: the admin's pinned notice above it, the post's byline
    (posted by the asker), its title and the request with a photo of a carving, the counts; comments below, one
    @-mentioning another member, one the designer's answer quoting her. The signed-in member is the phone's."""
    k = content183(rng, *novel.item(rng, POST183))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, dict(th, bar=th["panel"]), rng)
    group = pick(rng, k, ["冰雕手艺人协会", "北方冰雪雕刻同好会"], ["Ice Carvers' Guild", "Snow & Ice Sculptors' Circle"])
    c.text(14, 42, "<", 18, fg, "chrome")
    c.text(36, 38, fit(c, group, 16, 270), 16, fg, "chrome", bold=True)
    c.text(36, 60, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(300, 4000), 11, grey, "chrome")
    c.rect(0, 84, c.w, 1, th["rule"])
    y = 96
    c.rect(12, y, c.w - 24, 48, mix(th["panel"], accent, 0.12), radius=8)
    c.text(24, y + 6, ui(rng, k, ["置顶 · 管理员 {n}"], ["Pinned · admin {n}"]).format(n=d[4]), 11, grey, "meta")
    c.text(24, y + 25, fit(c, pick(rng, k, ["发作品请注明冰块来源和用时", "本月例会改在冷库二楼"],
                                   ["Say where your ice came from when you post work", "This month's meet is upstairs at the cold store"]),
                           13, c.w - 60), 13, fg, "meta")
    y += 62
    face(c, 14, y, 36, k["asker"])
    named(c, 58, y, fit(c, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), 13, c.w - 80), k["asker"], 13, fg, "meta",
          bold=True)
    c.text(58, y + 19, ui(rng, k, ["3小时前 · 帮帮忙"], ["3h · Asking for help"]), 11, grey, "time")
    y += 48
    title = pick(rng, k, ["求设计：{d}", "{d}，谁能帮一把"], ["Who fancies making a {d}?", "Design help: {d}"]).format(d=k["deliverable"])
    y = lines_at(c, 14, y, capital(title), 17, fg, "meta", c.w - 48, 1.4, bold=True) + 4  # bold runs wider than it wraps
    context = pick(rng, k, ["今年协会要办的事多，门面得像样点。", "上届用的是临时拼的图，好多人说看不懂。"],
                   ["There's a lot on for the guild this year and we want to look the part.",
                    "Last time we made do with a patched-up picture and people found it confusing."])
    y = lines_at(c, 14, y, context, 14, fg, "meta", c.w - 28, 1.5)
    y = lines_at(c, 14, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", c.w - 28, 1.5) + 6
    if y < 470:
        night_shot(c, rng, 14, y, c.w - 28, 130, rng.choice(LIGHTS))
        y += 140
    c.text(14, y, ui(rng, k, ["赞 {a}   评论 {b}   分享"], ["{a} likes   {b} comments   Share"]).format(a=rng.randrange(8, 90), b=3), 12, grey,
           "chrome")
    y += 26
    c.rect(0, y, c.w, 8, mix(th["panel"], fg, 0.05))
    y += 18
    first = fit(c, asked(rng, k, joined=True), 11, 250)
    comments = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["你上回那个字体还在吗？", "你家冷库还有空位吗？"],
                                              ["do you still have that typeface from last time?", "any room left in your cold store?"])), None),
                (d[0], pick(rng, k, ACKS183, EN_ACKS183), first),
                (d[3], pick(rng, k, CHATTER183, EN_CHATTER183), None)]
    for who, text, quote in comments:
        lines = wrap(c, text, 13, c.w - 72)
        h = 44 + 19 * len(lines) + (30 if quote else 0)
        if y + h > c.h - 56:
            break
        face(c, 14, y, 30, who)
        c.text(54, y, fit(c, who, 12, c.w - 120), 12, grey, "meta", bold=True)
        c.text_right(c.w - 14, y, ui(rng, k, ["2小时前"], ["2h"]), 11, grey, "time")
        yy = y + 20
        if quote:
            c.rect(54, yy, c.w - 68, 24, mix(th["panel"], fg, 0.06), radius=4)
            c.text(62, yy + 5, fit(c, "%s: %s" % (k["asker"], quote), 11, c.w - 86), 11, grey, "quote")
            yy += 30
        for ln in lines:
            c.text(54, yy, ln, 13, fg, "meta")
            yy += 19
        c.text(54, yy + 2, ui(rng, k, ["回复"], ["Reply"]), 11, grey, "chrome")
        y = yy + 26
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 28, 36, th["bg"], radius=18)
    c.text(30, c.h - 35, ui(rng, k, ["写评论…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_lake_memo(rng, scale, fonts):
    """A walk-round on the frozen lake recorded on a tablet, its transcript open beside the list of recordings: who
    recorded it, each turn "Name: what was said" by its time; the site lead reads out the ice's thickness, others
    talk about the blocks and the crew, the asker (by her name before her words) says why and then asks for the design
    work, the designer answers. The earliest turns scroll away when the request would not fit."""
    k = content183(rng, *novel.item(rng, MEMO183))
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(1180, 820, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(0, 122, 255), (230, 70, 70), (20, 150, 140)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 24, th["bar"])
    c.text(14, 4, rng.choice(gen.CLOCKS), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 4, "%d%%" % rng.randrange(20, 96), 12, fg, "chrome")
    # the recordings
    lw = 320
    c.rect(0, 24, lw, c.h - 24, mix(th["bg"], fg, 0.04))
    c.rect(lw, 24, 1, c.h - 24, th["rule"])
    c.text(20, 44, ui(rng, k, ["录音"], ["Recordings"]), 24, fg, "chrome", bold=True)
    c.rect(16, 86, lw - 32, 32, mix(th["bg"], fg, 0.08), radius=8)
    c.text(30, 93, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    title = pick(rng, k, ["湖面踏勘", "冰场现场走查"], ["Lake walk-round", "Site walk on the ice"])
    recs = [(title, ui(rng, k, ["1月2日 14:10"], ["2 Jan 14:10"]), "31:48"),
            (pick(rng, k, ["灯光测试"], ["LED test on the arch"]), ui(rng, k, ["12月30日"], ["30 Dec"]), "12:05"),
            (pick(rng, k, ["冷库冰料清点"], ["Cold store count"]), ui(rng, k, ["12月27日"], ["27 Dec"]), "08:41"),
            (pick(rng, k, ["和评委的电话"], ["Call with the judges"]), ui(rng, k, ["12月21日"], ["21 Dec"]), "19:22")]
    y = 136
    for i, (t, when, length) in enumerate(recs):
        if i == 0:
            c.rect(8, y - 8, lw - 16, 62, mix(th["bg"], accent, 0.15), radius=8)
        c.text(24, y, fit(c, t, 14, lw - 60), 14, fg, "meta", bold=i == 0)
        c.text(24, y + 24, when, 12, grey, "time")
        c.text_right(lw - 24, y + 24, length, 12, grey, "time")
        y += 70
    # the transcript
    x = lw + 32
    w = c.w - x - 32
    c.text(x, 44, fit(c, title, 22, w - 160), 22, fg, "meta", bold=True)
    c.text_right(c.w - 32, 48, ui(rng, k, ["分享   更多"], ["Share   More"]), 14, accent, "chrome")
    c.text(x, 78, ui(rng, k, ["1月2日 14:10 · 31:48 · 录音：{n}"], ["2 Jan 14:10 · 31:48 · recorded by {n}"]).format(n=d[5]), 12, grey, "meta")
    seg = ui(rng, k, [["转写", "摘要", "待办"]], [["Transcript", "Summary", "Actions"]])
    for i, s in enumerate(seg):
        c.text(x + i * 110, 108, s, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(x, 132, c.width(seg[0], 14, True), 3, accent)
    c.rect(x, 135, w, 1, th["rule"])
    colon = "：" if not k["english"] else ": "
    thick = rng.randrange(34, 52)
    turns = [(d[5], "00:00", pick(rng, k, ["录上了，风大，大家说话靠近点。", "开始录了啊。"],
                                  ["It's recording; stand close, the wind's loud.", "Right, we're recording."]), "meta"),
             (d[1], "00:06", pick(rng, k, ["冰层钻了三个孔，北岸{t}公分，南岸薄一些。", "先看冰厚，北边{t}公分，够上车了。"],
                                  ["Three holes drilled, {t} cm at the north shore, thinner south.",
                                   "Thickness first: {t} cm on the north side, fine for the truck."]).format(t=thick), "meta"),
             (d[2], "04:30", pick(rng, k, CHATTER183, EN_CHATTER183), "meta"),
             (d[1], "06:48", pick(rng, k, ["东岸那片有气泡层，冰不透，雕不了主件。", "冰质不错，就是靠码头那边发白。"],
                                  ["The east bay has a layer of bubbles, too cloudy for the main piece.",
                                   "Good clear ice, only a bit white by the jetty."]), "meta"),
             (d[4], "09:12", pick(rng, k, ["明天采冰，{n}带一组人去东边。", "主雕的冰块我让{n}先挑。"],
                                  ["We cut ice tomorrow; {n} takes a crew to the east side.", "{n} gets first pick of the blocks for the main piece."])
              .format(n=d[3]), "meta"),
             (k["asker"], "14:47", pick(rng, k, ["趁大家都在，我说个事，这个我琢磨好几天了。", "我插一句，开幕前还有样东西没着落。"],
                                         ["While we're all out here, one thing I've been meaning to raise.",
                                          "Quick one: there's something still not sorted before we open."]), "meta"),
             (d[1], "15:02", pick(rng, k, ["嗯，接着说。", "那你看怎么办？"], ["Go on.", "So what do you want to do?"]), "meta"),
             (k["asker"], "15:08", asked(rng, k, joined=True), "body"),
             (d[0], "15:40", pick(rng, k, ACKS183, EN_ACKS183), "meta"),
             (d[1], "16:02", pick(rng, k, ["好，那就这么定。再往前走，看看滑梯那块。", "行，下一个是灯的电缆怎么走。"],
                                  ["Right, settled. On to where the slide goes.", "Fine. Next, how the light cables run."]), "meta"),
             (others183(rng, k, 1)[0], "16:35", pick(rng, k, ["电缆得架高，别埋雪里。", "滑梯那边冰薄，得再等两天。"],
                                                     ["Cables go up on posts, not in the snow.", "Ice by the slide is thin, give it two days."]),
              "meta")]

    def show(c, turns, y):
        for who, at, text, role in turns:
            if role == "body":
                bottom = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), x + 70, y, who + colon, text, 16, fg, "sender", role, w - 80)
                c.rect(x - 8, y - 8, w + 16, bottom - y + 6, mix(th["bg"], accent, 0.14), radius=8)
            c.text(x, y + 2, at, 12, grey, "time")
            y = spoken(c, x + 70, y, who + colon, text, 16, fg, "sender" if who == k["asker"] else "meta", role, w - 80) + 18
        return y

    bottom = c.h - 110
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, 156) > bottom and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, 156)
    # the player
    c.rect(lw + 1, c.h - 96, c.w - lw, 96, th["bar"])
    c.rect(lw + 1, c.h - 96, c.w - lw, 1, th["rule"])
    for i in range(110):
        hgt = 4 + 24 * abs(((i * 7907) % 89) / 89 - 0.5) * 2
        c.rect(x + i * 6.6, c.h - 68 - hgt / 2, 3, hgt, accent if i < 52 else mix(th["bar"], fg, 0.3), radius=1)
    c.text(x, c.h - 36, "15:08", 11, grey, "time")
    c.text_right(c.w - 32, c.h - 36, "31:48", 11, grey, "time")
    c.circle(x + w / 2 - 22, c.h - 48, 40, accent)
    c.rect(x + w / 2 - 7, c.h - 38, 5, 20, (255, 255, 255))
    c.rect(x + w / 2 + 3, c.h - 38, 5, 20, (255, 255, 255))
    return c, k["truth"]


def cx_enquiry_mail(rng, scale, fonts):
    """A commission enquiry form's notification read in a webmail: the list of the form's new entries, each row with
    the name someone filled in; the open mail from the form service (not a person) to the studio's design inbox,
    its answers in label and value rows with the client's name in the name field; her on-site contact named in the
    notes; the signed-in mailbox's owner at the top."""
    k = order183(rng, *novel.item(rng, FORM183), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(200, 60, 50), (0, 110, 200), (30, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    studio = pick(rng, k, *STUDIO183)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.rect(18, 14, 30, 28, accent, radius=6)
    c.text(58, 17, ui(rng, k, ["邮箱"], ["Webmail"]), 18, fg, "chrome")
    c.rect(240, 11, 520, 34, (236, 238, 242), radius=17)
    c.text(262, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # folders
    for i, f in enumerate(ui(rng, k, [["收件箱", "表单通知", "已发送", "草稿", "客户", "归档"]],
                             [["Inbox", "Form alerts", "Sent", "Drafts", "Clients", "Archive"]])):
        if i == 1:
            c.rect(8, 76 + i * 36, 184, 30, mix(white, accent, 0.16), radius=15)
        c.text(28, 82 + i * 36, f, 13, fg, "chrome", bold=i == 1)
        if i in (0, 1):
            c.text_right(180, 82 + i * 36, str(rng.randrange(2, 19)), 12, grey, "chrome")
    # the list of entries
    lx, lw = 200, 360
    c.rect(lx, 57, lw, c.h - 57, white)
    c.rect(lx + lw, 57, 1, c.h - 57, rule)
    form = ui(rng, k, ["冰雕定制咨询"], ["Ice commission enquiry"])
    no = rng.randrange(1040, 1190)
    names = others183(rng, k, 6)
    rows = [(names[0], no + 1, False), (k["asker"], no, True), (names[1], no - 1, False), (d[4], no - 2, False)] + \
        [(who, no - 3 - i, False) for i, who in enumerate(names[2:])]
    stamps = ui(rng, k, [["10:02", "09:47", "昨天", "周一", "12月27日", "12月26日", "12月24日", "12月22日"]],
                [["10:02", "09:47", "Yesterday", "Mon", "27 Dec", "26 Dec", "24 Dec", "22 Dec"]])
    y = 72
    for i, (who, n, sel) in enumerate(rows):
        if sel:
            c.rect(lx, y - 10, lw, 78, mix(white, accent, 0.1))
            c.rect(lx, y - 10, 4, 78, accent)
        c.text(lx + 18, y, ui(rng, k, ["表单通知"], ["Form alerts"]), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 21, fit(c, ui(rng, k, ["新提交 #{n}：{f}"], ["New entry #{n}: {f}"]).format(n=n, f=form), 12, lw - 36), 12, fg,
               "meta")
        c.text(lx + 18, y + 41, fit(c, ui(rng, k, ["姓名：{p} · 活动：…"], ["Name: {p} · Event: …"]).format(p=who), 12, lw - 36), 12, grey,
               "meta")
        c.rect(lx, y + 68, lw, 1, rule)
        y += 78
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 76, fit(c, ui(rng, k, ["新提交 #{n}：{f}"], ["New entry #{n}: {f}"]).format(n=no, f=form), 19, w), 19, fg, "meta", bold=True)
    c.rect(x, 114, 40, 40, (120, 128, 140), radius=8)
    c.text(x + 12, 122, "F", 18, white, "chrome", bold=True)
    mail = STUDIO_MAIL183[studio]
    c.text(x + 52, 114, ui(rng, k, ["表单通知 <forms-noreply@{m}>"], ["Form alerts <forms-noreply@{m}>"]).format(m=mail), 13, fg, "meta",
           bold=True)
    c.text(x + 52, 136, ui(rng, k, ["发给：{s} 设计 <design@{m}>"], ["to {s} Design <design@{m}>"]).format(s=studio, m=mail), 12, grey,
           "meta")
    c.text_right(x + w, 116, stamps[1], 12, grey, "time")
    c.rect(x, 170, w, 1, rule)
    c.text(x, 186, ui(rng, k, ["“{f}”收到一份新的回复："], ["Your form \"{f}\" has a new entry:"]).format(f=form), 14, fg, "chrome")
    kind = pick(rng, k, *EVENTS183[k["truth"]["title_key"]])
    contact = pick(rng, k, ["当天场地由 {n} 负责。", "到时候现场找 {n} 就行。"],
                   ["{n} runs the venue that evening.", "Our contact on the day will be {n}."]).format(n=d[2])
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    answers = [(ui(rng, k, ["姓名"], ["Name"]), k["asker"], "sender"),
               (ui(rng, k, ["电话"], ["Phone"]), phone, "meta"),
               (ui(rng, k, ["活动类型"], ["Event"]), kind, "meta"),
               (ui(rng, k, ["需要什么"], ["What do you need?"]), k["ask"], "body"),
               (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
               (ui(rng, k, ["图稿最晚何时要"], ["Artwork needed by"]), due(k), "body"),
               (ui(rng, k, ["补充说明"], ["Anything else?"]), contact, "meta")]
    y = 222
    lab = 150
    c.rect(x, y - 8, w, 16 + sum(22 * len(wrap(c, a or "-", 14, w - lab - 40)) + 18 for _, a, _ in answers), white, radius=8,
           outline=rule)
    for q, a, role in answers:
        c.text(x + 18, y + 6, q, 13, grey, "chrome")
        if a:
            yy = lines_at(c, x + lab, y + 4, a, 14, fg, role, w - lab - 40, 1.57)
        else:
            c.text(x + lab, y + 4, ui(rng, k, ["（未填写）"], ["(no answer)"]), 14, grey, "chrome")
            yy = y + 26
        y = yy + 14
        c.rect(x + 18, y - 8, w - 36, 1, rule)
    y += 20
    c.text(x, y, ui(rng, k, ["此邮件由表单自动发送，请勿直接回复。"], ["Sent automatically by your form. Replies go nowhere."]), 12, grey,
           "chrome")
    c.rect(x, y + 30, 130, 34, accent, radius=6)
    c.text(x + 18, y + 38, ui(rng, k, ["查看全部回复"], ["See responses"]), 13, white, "chrome")
    return c, k["truth"]


def cx_design_board(rng, scale, fonts):
    """The festival's design board with one card open over it: the board's columns behind, dimmed, each card with its
    members' faces; the card's title, its list, its members (the designer and a helper), labels, the description with
    the request, and its activity: a colleague's comment @-mentioning another, then who created the card (the asker)."""
    k = content183(rng, *novel.item(rng, BOARD183))
    dim = 0.55

    def shade(colour):
        return mix(colour, (0, 0, 0), dim)

    c = Canvas(1320, 820, scale, shade((40, 60, 96)), fonts)
    white = (255, 255, 255)
    fg, grey, rule = (24, 30, 40), (100, 108, 122), (222, 226, 232)
    accent = rng.choice([(0, 100, 200), (200, 80, 40), (100, 60, 180)])
    d = k["decoys"]
    fest = pick(rng, k, *FEST183)

    # the board, dimmed behind the card
    c.rect(0, 0, c.w, 52, shade(mix(accent, (0, 0, 0), 0.3)))
    c.text(20, 15, fit(c, ui(rng, k, ["{f} · 设计看板"], ["{f} · design board"]).format(f=fest), 17, 600), 17, shade(white), "chrome",
           bold=True)
    cols = ui(rng, k, [["待接单", "设计中", "待审核", "已交付"]], [["Requested", "In design", "For review", "Delivered"]])
    fillers = pick(rng, k, [["冰灯迷宫地图", "志愿者工牌", "夜场海报", "赞助商名单长图", "冰滑梯安全提示", "闭园通知"]],
                   [["Ice maze map", "Volunteer lanyards", "Night session poster", "Sponsor roll-call post", "Slide safety notice",
                     "Closing notice"]])
    for i, col in enumerate(cols):
        x = 16 + i * 300
        c.rect(x, 68, 284, c.h - 84, shade((235, 237, 241)), radius=8)
        c.text(x + 14, 80, col, 14, shade(fg), "chrome", bold=True)
        for j in range(4):
            cy = 112 + j * 112
            c.rect(x + 10, cy, 264, 96, shade(white), radius=6)
            c.text(x + 22, cy + 12, fillers[(i * 2 + j) % len(fillers)], 13, shade(fg), "meta")
            who = rng.choice(d[1:])
            c.circle(x + 230, cy + 56, 26, shade(gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)]))
            c.text(x + 237, cy + 61, who[0].upper(), 12, shade(white), "chrome")
    # the card
    mx, my, mw, mh = 290, 40, 760, c.h - 60
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=10)
    c.text_right(mx + mw - 18, my + 14, "×", 20, grey, "chrome")
    x, w = mx + 28, 520
    c.rect(x, my + 26, 24, 20, accent, radius=4)
    y = lines_at(c, x + 36, my + 22, capital(k["deliverable"]), 20, fg, "meta", w - 80, 1.35, bold=True)
    c.text(x + 36, y + 2, ui(rng, k, ["在列表“{l}”中"], ["in list {l}"]).format(l=cols[0]), 12, grey, "chrome")
    y += 34
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(x + 230, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    y += 22
    xx = x
    for who in (d[0], d[1]):
        face(c, xx, y, 30, who)
        xx += 36
    c.text(xx + 4, y + 7, fit(c, "%s, %s" % (d[0], d[1]), 12, 230 - (xx - x) - 10), 12, fg, "meta")
    lx = x + 230
    online = k["truth"]["title_key"] in ("开幕倒计时", "countdown tile")
    labels = [ui(rng, k, ["线上"], ["Online"]) if online else ui(rng, k, ["印刷"], ["Print"]), ui(rng, k, ["宣传"], ["Publicity"])]
    for label, colour in zip(labels, [(230, 150, 40), (60, 160, 100)]):
        lx = chip(c, lx, y + 2, label, 12, white, colour, "chrome")
    y += 50
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    text = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y, w, 24 * len(lines) + 24, white, radius=6, outline=rule)
    y = lines_at(c, x + 14, y + 12, text, 14, fg, "body", w - 28, 1.7) + 26
    steps = ui(rng, k, [["确认文字内容", "出两版草图", "定稿确认", "交付终稿文件"]],
               [["Confirm the wording", "Two rough drafts", "Sign-off", "Hand over final files"]])
    done = rng.randrange(0, 3)
    c.text(x, y, ui(rng, k, ["清单"], ["Checklist"]), 15, fg, "chrome", bold=True)
    c.text_right(x + w, y + 2, "%d/%d" % (done, len(steps)), 12, grey, "chrome")
    c.rect(x, y + 28, w, 6, rule, radius=3)
    c.rect(x, y + 28, w * done / len(steps), 6, accent, radius=3)
    y += 46
    for i, step in enumerate(steps):
        c.rect(x, y + 2, 16, 16, accent if i < done else white, radius=3, outline=None if i < done else grey)
        c.text(x + 28, y, step, 13, grey if i < done else fg, "chrome")
        y += 28
    y += 14
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(x, y, w, 40, white, radius=6, outline=rule)
    c.text(x + 12, y + 11, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 56
    note = "@%s %s" % (d[3], pick(rng, k, ["去年的源文件你那有吗？", "配色跟主视觉走吧"],
                                  ["have you got last year's files?", "let's keep to the main festival colours"]))
    face(c, x, y, 30, d[2])
    c.text(x + 40, y, d[2], 13, fg, "meta", bold=True)
    c.text(x + 48 + c.width(d[2], 13, True), y + 1, ui(rng, k, ["今天 09:20"], ["today 09:20"]), 11, grey, "time")
    nl = wrap(c, note, 13, w - 60)
    c.rect(x + 40, y + 22, w - 40, 20 * len(nl) + 16, white, radius=6, outline=rule)
    y = lines_at(c, x + 50, y + 30, note, 13, fg, "meta", w - 60, 1.55) + 20
    face(c, x, y, 30, k["asker"])
    made = ui(rng, k, ["{n} 创建了此卡片"], ["{n} created this card"]).format(n=k["asker"])
    named(c, x + 40, y + 6, fit(c, made, 13, w - 180), k["asker"], 13, fg, "meta")
    c.text_right(x + w, y + 7, ui(rng, k, ["12月30日 21:48"], ["30 Dec, 21:48"]), 11, grey, "time")
    # the card's side buttons
    bx = mx + mw - 190
    c.text(bx, my + 96, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "附件", "封面"]], [["Members", "Labels", "Checklist", "Attachment", "Cover"]])):
        c.rect(bx, my + 120 + i * 40, 164, 32, (228, 230, 234), radius=4)
        c.text(bx + 14, my + 127 + i * 40, b, 13, fg, "chrome")
    c.text(bx, my + 336, ui(rng, k, ["操作"], ["Actions"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]])):
        c.rect(bx, my + 360 + i * 40, 164, 32, (228, 230, 234), radius=4)
        c.text(bx + 14, my + 367 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


LOOKS183 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS183, "novel183.")
