#!/usr/bin/python3 -B
"""A twentieth group of screens in looks none of the other renderers draws,
all from community and public life (a neighbourhood forum thread in the old
layout of floors with the poster's column on the left, a church's weekly
bulletin scanned, a community fundraiser's page on a phone with the
organiser's update, a local paper's classified ads scanned, a residents'
app vote with its comments, a neighbourhood swap-and-sell site with a wanted
post open, a school class app's notice with read receipts and parents'
replies, a council community fund's application under review), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel20.py --out DIR [--seed novel20] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel20.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageFilter

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES20 = "胥禚甯蹇茆冒宣卿郤战"
COMMON20 = "黄赵吴周徐孙朱胡郭文"
COMPOUND20 = ["巫马", "公西", "羊舌"]
GIVEN20 = ["望舒", "清和", "知微", "疏影", "晚晴", "砚秋", "怀瑾", "如琢", "鹤年", "叙白", "予安", "承泽", "嘉禾", "稚鱼",
           "青禾", "云岫", "泊舟", "闻笛", "素问", "雪松", "国庆", "秀珍", "美凤", "志刚", "建军", "翠兰", "玉梅", "翀", "颢",
           "珩", "彧", "湉"]
EN_FIRST20 = ["Ottoline", "Peregrine", "Rosalind", "Thaddeus", "Evander", "Philippa", "Cormac", "Araminta", "Lachlan", "Imelda",
              "Barnaby", "Henrietta", "Caspian", "Winifred", "Leopold", "Marguerite", "Tobias", "Delphine", "Ezekiel", "Florentyna"]
EN_LAST20 = ["Abernathy", "Blackwood", "Cartwright", "Delacroix", "Featherstone", "Greenhalgh", "Holloway", "Jankowski",
             "Lindqvist", "Mensah", "Oyelaran", "Pemberton", "Somerville", "Thistlewood", "Villanueva"]
PINYIN20 = ["Xu Qinghe", "Zhou Wangshu", "Hu Jiahe", "Guo Chengze", "Wen Huaijin", "Zhao Yunxiu"]

DELIVERABLES20 = [("社区义集海报", "义集"), ("读书会书签", "书签"), ("邻里节手环贴", "手环"), ("楼道文明提示牌", "提示牌"),
                  ("公益跑号码布", "号码布"), ("社团招新易拉宝", "易拉宝"), ("捐赠感谢卡", "感谢卡")]
EN_DELIVERABLES20 = [("street party poster", "street party"), ("book club bookmark", "bookmark"), ("charity run bib", "bib"),
                     ("allotment gate sign", "gate sign"), ("jumble sale flyer", "jumble sale"),
                     ("thank-you card for donors", "thank-you card")]
# what each look's asker is most likely to want
PARISH20 = ([("圣诞报佳音海报", "报佳音"), ("主日周报封面", "周报封面"), ("爱心义卖会门票", "门票"), ("主日学结业证书", "结业证书")],
            [("carol service poster", "carol service"), ("harvest supper ticket", "harvest supper"),
             ("Sunday school certificate", "certificate"), ("bulletin cover", "bulletin cover")])
FUND20 = ([("筹款进度海报", "进度海报"), ("爱心义卖标签", "义卖标签"), ("感谢长图", "感谢长图"), ("募捐箱封条", "封条")],
          [("fundraiser progress poster", "progress poster"), ("donor thank-you graphic", "thank-you graphic"),
           ("collection tin label", "collection tin"), ("sponsor wall banner", "sponsor wall")])
CLASSIFIED20 = ([("协会会徽", "会徽"), ("庙会导览图", "导览图"), ("合唱团节目单", "节目单"), ("社区报刊头", "刊头")],
                [("society crest", "crest"), ("village fete map", "fete map"), ("choir concert programme", "programme"),
                 ("newsletter masthead", "masthead")])
ESTATE20 = ([("小区花园标识牌", "花园标识"), ("垃圾分类宣传栏", "宣传栏"), ("业委会公告模板", "公告模板"), ("车库导视贴", "导视贴")],
            [("courtyard garden sign", "garden sign"), ("recycling point poster", "recycling point"),
             ("residents' notice template", "notice template"), ("car park wayfinding decal", "wayfinding")])
SWAP20 = ([("二手书摊招牌", "书摊招牌"), ("旧物改造展海报", "旧物改造"), ("换物市集传单", "换物市集")],
          [("swap shop sign", "swap shop"), ("repair café flyer", "repair café"), ("toy swap poster", "toy swap")])
SCHOOL20 = ([("运动会班旗", "班旗"), ("班级合照相框卡", "相框卡"), ("毕业纪念册封面", "纪念册"), ("义卖摊价签", "价签")],
            [("sports day class flag", "class flag"), ("school fair raffle ticket", "raffle ticket"),
             ("leavers' yearbook cover", "yearbook"), ("bake sale price cards", "price card")])
GRANT20 = ([("长者食堂菜单板", "菜单板"), ("少儿足球队队徽", "队徽"), ("社区图书角标识", "图书角"), ("助老服务宣传折页", "折页")],
           [("lunch club menu board", "menu board"), ("youth football crest", "football crest"),
            ("community fridge sign", "community fridge"), ("befriending scheme leaflet", "leaflet")])

ASKS20 = ["想请懂设计的朋友帮忙做个{d}", "{d}还缺个设计，谁能搭把手", "拜托哪位会设计的出个{d}", "求好心人帮忙设计{d}",
          "能不能请你帮我们弄个{d}", "{d}这块想找人设计一下"]
EN_ASKS20 = ["Could a kind designer help us with a {d}?", "We're after someone to design a {d}",
             "Looking for a volunteer to make a {d}", "Would anyone be able to do a {d} for us?", "Any chance of a {d}?",
             "Hoping someone can whip up a {d}"]
SIZES20 = [("A3 竖版", "A3"), ("60×160cm", "60cm×160cm"), ("宽80cm 高180cm", "80cm×180cm"), ("148×210毫米", "148mm×210mm"),
           ("1242×1660", "1242×1660"), ("A2 海报", "A2"), ("90×54mm", "90mm×54mm"), ("2米×1米", "2m×1m"),
           ("1080*1440", "1080×1440")]
EN_SIZES20 = [("A3 portrait", "A3"), ("60 x 160 cm", "60cm×160cm"), ("148 x 210 mm", "148mm×210mm"),
              ("1242 x 1660 px", "1242×1660"), ("2m by 1m", "2m×1m"), ("A2", "A2"), ("90 x 54mm", "90mm×54mm")]
SIZE_FORMS20 = ["大概{s}", "做成{s}", "尺寸是{s}", "{s}就行", "规格{s}"]
EN_SIZE_FORMS20 = ["about {s}", "roughly {s}", "size {s}", "{s} please", "to fit {s}"]
DEADLINES20 = [("下周六活动前", "下周六"), ("月底之前", "月底"), ("元旦前", "元旦"), ("这周五中午前", "周五中午"),
               ("12月23号前", "12月23号"), ("三天内", "三天"), ("后天上午", "后天上午")]
EN_DEADLINES20 = [("by Saturday morning", "Saturday morning"), ("before the 21st", "21st"),
                  ("by the end of next week", "end of next week"), ("by Dec 22", "Dec 22"), ("within five days", "five days"),
                  ("by Thursday lunchtime", "Thursday lunchtime")]
DEADLINE_FORMS20 = ["{t}要用", "最好{t}能好", "{t}能给我吗", "{t}得印出来", "麻烦{t}交稿"]
EN_DEADLINE_FORMS20 = ["we need it {t}", "{t} at the latest", "ideally {t}", "any chance {t}?"]
CHATTER20 = ["今晚广场舞改到东门", "快递柜又满了", "周六上午停电检修", "谁家的猫在三楼楼道", "菜鸟驿站搬到北门了"]
EN_CHATTER20 = ["Bins go out Wednesday this week", "Found a set of keys by the gate", "Street lights on Elm Rd are out",
                "Choir practice moved to 7pm"]
ACKS20 = ["没问题，我晚上弄", "好呀，我试试看", "行，你把文字发我", "可以的，周末给你看稿"]
EN_ACKS20 = ["Happy to help!", "Count me in, send the wording", "I can have a go this weekend", "Sure thing, I'll sketch a couple"]


def person20(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST20)
        return first + (" " + rng.choice(EN_LAST20) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN20) if rng.random() < 0.5 else rng.choice(EN_FIRST20) + " " + rng.choice(COMMON20)
    if r < 0.27:
        return rng.choice(COMPOUND20) + rng.choice(GIVEN20)
    surname = rng.choice(COMMON20) if rng.random() < 0.5 else rng.choice(SURNAMES20)
    return surname + rng.choice(GIVEN20)


def mend20(form, deadline_text):
    """A span is not a latest point: "within five days at the latest" reads wrong."""
    if form == "{t} at the latest" and deadline_text.startswith("within"):
        return "ideally {t}"
    return form


WORDS20 = dict(person=person20, deliverables=(DELIVERABLES20, EN_DELIVERABLES20), asks=(ASKS20, EN_ASKS20),
               sizes=(SIZES20, EN_SIZES20), deadlines=(DEADLINES20, EN_DEADLINES20),
               size_forms=(SIZE_FORMS20, EN_SIZE_FORMS20), deadline_forms=(DEADLINE_FORMS20, EN_DEADLINE_FORMS20), mend=mend20)


def content20(rng, deliverables=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS20, deliverables=deliverables or WORDS20["deliverables"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST20, EN_LAST20, (1, 4))
    return k


def when20(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "20:14", "昨天 21:37"], ["just now", "6m", "8:14 PM", "Yesterday 9:37 PM"])


def phone20(rng):
    return "1%d%d****%04d" % (rng.choice([3, 5, 8]), rng.randrange(10), rng.randrange(10000))


def scanned(c, rng):
    """A page through an office scanner: greyed paper, a hair off straight, the lid's shadow down one edge, soft."""
    c.image = c.image.rotate(rng.uniform(-0.6, 0.6), resample=Image.BICUBIC, fillcolor=(250, 250, 248))
    shade = Image.linear_gradient("L").rotate(90, expand=True).resize(c.image.size)
    edge = shade.point(lambda v: max(0, v - 243) * 9) if rng.random() < 0.5 else shade.point(lambda v: max(0, 12 - v) * 9)
    c.image = Image.composite(Image.new("RGB", c.image.size, (90, 90, 88)), c.image, edge)
    c.image = c.image.filter(ImageFilter.GaussianBlur(0.4 * c.s))


# ---------------------------------------------------------------- looks

def k_bbs_floor(rng, scale, fonts):
    """A neighbourhood forum's thread in the old layout: each floor a row with the poster's column on the left
    (avatar, name, rank, post count) and the post on the right; the first floor is the asker's request, later floors
    are neighbours' replies, one quoting another, one tagging a designer."""
    k = content20(rng)
    c = Canvas(1200, 900, scale, (236, 240, 244), fonts)
    fg, grey, link = (34, 34, 34), (120, 120, 120), rng.choice([(51, 102, 153), (0, 102, 102), (153, 51, 0)])
    line_c, side_c = (205, 214, 224), (228, 236, 244)
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, mix(link, (255, 255, 255), 0.15))
    c.text(30, 18, ui(rng, k, ["梧桐里社区论坛"], ["Elmside Neighbours Forum"]), 22, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 30, 24, ui(rng, k, ["{n} | 消息(2) | 退出"], ["{n} | PM (2) | Log out"]).format(n=d[5]), 13,
                 (225, 235, 245), "meta")
    c.text(30, 80, ui(rng, k, ["首页 › 邻里互助 › 帖子详情"], ["Home › Help & Favours › Thread"]), 12, grey, "chrome")
    x0, w = 30, c.w - 60
    title = pick(rng, k, ["【求助】小区里有做设计的邻居吗", "【求助】找个会设计的街坊"],
                 ["[Help] Any designers on the estate?", "[Request] Designer neighbour wanted"])
    c.rect(x0, 104, w, 48, (255, 255, 255), outline=line_c)
    c.text(x0 + 16, 117, title, 17, fg, "meta", bold=True)
    c.text_right(x0 + w - 16, 120, ui(rng, k, ["查看: {v}  |  回复: {r}"], ["Views: {v}  |  Replies: {r}"])
                 .format(v=rng.randrange(90, 900), r=rng.randrange(3, 12)), 12, grey, "chrome")
    floors = [(k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
              (d[1], pick(rng, k, ["帮顶，我们楼也想要", "支持一下，这个活动挺好的"], ["Bump, our block wants one too",
                                                                          "Good cause, bumping"]), "meta"),
              (d[2], pick(rng, k, ["@{n} 你不就是做平面的吗", "{n} 好像接过这种活"], ["@{n} isn't this your line of work?",
                                                                         "{n} did our shop sign, ask them"]).format(n=d[3]),
               "meta"),
              (d[3], pick(rng, k, ACKS20, EN_ACKS20), "meta") if rng.random() < 0.5 else
              (d[4], pick(rng, k, CHATTER20, EN_CHATTER20), "meta")]
    y = 164
    for i, (name, text, role) in enumerate(floors):
        lines = wrap(c, text, 15, w - 240)
        quote = i == 3 and rng.random() < 0.6
        h = max(150, 76 + len(lines) * 26 + (50 if quote else 0) + (28 if i == 0 else 0))
        if y + h > c.h - 20:
            break
        quoted = floors[0] if floors[3][0] == d[3] else floors[1]  # the designer answers the asker
        y = floor(c, rng, k, (x0, y, w, h), i, name, lines, role, quote and quoted)
    return c, k["truth"]


def floor(c, rng, k, box, i, name, lines, role, quote):
    """One floor of a thread: the poster's column, the floor's header, the post (a quoted floor first)."""
    x0, y, w, h = box
    fg, grey = (34, 34, 34), (120, 120, 120)
    c.rect(x0, y, w, h, (255, 255, 255), outline=(205, 214, 224))
    c.rect(x0 + 1, y + 1, 180, h - 2, (228, 236, 244))
    size = 14 if c.width(name, 14, True) < 160 else 12  # the poster's column is narrow
    c.text(x0 + 16, y + 14, name, size, (51, 102, 153), "sender" if role == "body" else "meta", bold=True)
    gen.avatar(c, x0 + 16, y + 40, 54, rng, name)
    c.text(x0 + 16, y + 102, ui(rng, k, ["业主认证", "热心邻居", "新手上路"], ["Verified resident", "Regular", "Newcomer"]), 11,
           grey, "chrome")
    c.text(x0 + 16, y + 122, ui(rng, k, ["帖子 %d"], ["Posts %d"]) % rng.randrange(3, 2400), 11, grey, "meta")
    x = x0 + 200
    stamp = ui(rng, k, ["发表于 2026-12-%02d %02d:%02d"], ["Posted 2026-12-%02d %02d:%02d"]) % (
        12 + i, rng.randrange(7, 23), rng.randrange(60))
    c.text(x, y + 14, stamp, 12, grey, "time")
    mark = ui(rng, k, [["楼主", "沙发", "板凳", "地板"]], [["OP", "#2", "#3", "#4"]])[i]
    c.text_right(x0 + w - 16, y + 14, mark, 12, grey, "chrome")
    c.rect(x, y + 38, w - 220, 1, (225, 230, 236))
    yy = y + 52
    if quote:
        c.rect(x, yy, w - 240, 40, (246, 246, 246), outline=(220, 220, 220))
        c.text(x + 10, yy + 11, fit(c, ui(rng, k, ["引用 {n}："], ["Quote from {n}: "]).format(n=quote[0]) + quote[1], 12,
                                   w - 270), 12, grey, "meta")
        yy += 50
    for line in lines:
        c.text(x, yy, line, 15, fg, role)
        yy += 26
    if i == 0:
        c.text(x, yy + 6, ui(rng, k, ["本帖最后由 {n} 于 2026-12-12 21:03 编辑"], ["Last edited by {n} on 12 Dec 2026"])
               .format(n=name), 11, grey, "meta")
    return y + h + 10


def k_parish_bulletin(rng, scale, fonts):
    """A church's weekly bulletin printed on A4 and scanned: the masthead, this Sunday's rota of who preaches, leads,
    reads and plays, the week's notices; one notice asks for a designer and is signed by the parish office."""
    k = content20(rng, PARISH20, no_size=0.15)
    ink, paper = (26, 26, 26), (250, 249, 244)
    c = Canvas(900, 960, scale, paper, fonts)
    d = k["decoys"]
    name = pick(rng, k, ["圣恩堂", "福音堂", "恩典堂"], ["St Aldhelm's", "Holy Trinity, Ashcombe", "St Brigid's"])
    title = name + ui(rng, k, [" 主日周报"], [" Parish Bulletin"])
    c.text((c.w - c.width(title, 28, True)) / 2, 60, title, 28, ink, "chrome", bold=True)
    sub = ui(rng, k, ["2026年12月13日 · 将临期第三主日 · 第 %d 期"], ["Third Sunday of Advent · 13 December 2026 · No. %d"]) \
        % rng.randrange(400, 1600)
    c.text((c.w - c.width(sub, 14)) / 2, 106, sub, 14, ink, "time")
    c.rect(60, 140, c.w - 120, 2, ink)
    c.text(60, 164, ui(rng, k, ["本主日事奉"], ["THIS SUNDAY"]), 16, ink, "chrome", bold=True)
    rota = [(ui(rng, k, ["讲道"], ["Preacher"]), ui(rng, k, ["{n} 牧师"], ["Rev. {n}"]).format(n=d[0])),
            (ui(rng, k, ["司会"], ["Leading"]), d[1]), (ui(rng, k, ["读经"], ["Reader"]), d[2]),
            (ui(rng, k, ["司琴"], ["Organ"]), d[3]), (ui(rng, k, ["招待"], ["Welcome"]), d[4])]
    for i, (role, who) in enumerate(rota):
        field(c, 60, 200 + i * 30, role, fit(c, who, 14, 190), 14, ink, ink, "meta", 84)
    c.text(60, 370, ui(rng, k, ["读经：以赛亚书 35:1-10"], ["Readings: Isaiah 35:1-10"]), 13, ink, "meta")
    c.text(60, 396, ui(rng, k, ["诗歌：第 %d、%d 首"], ["Hymns: %d, %d"]) % (rng.randrange(1, 400), rng.randrange(1, 400)), 13, ink,
           "meta")
    c.text(60, 450, ui(rng, k, ["本周聚会"], ["THIS WEEK"]), 16, ink, "chrome", bold=True)
    week = ui(rng, k, [["周二 19:30  祷告会", "周三 19:30  查经班", "周五 19:00  青年团契", "周六 15:00  诗班练习",
                        "主日 9:00  主日学"]],
              [["Tue 7.30pm  Prayer group", "Wed 10am  Toddler church", "Thu 7.30pm  Bible study", "Sat 3pm  Choir practice",
                "Sun 9am  Sunday school"]])
    for i, item in enumerate(week):
        c.text(60, 486 + i * 28, item, 13, ink, "meta")
    c.text(60, 650, ui(rng, k, ["下主日讲员：{n}"], ["Next Sunday: {n}"]).format(n=d[1]), 13, ink, "meta")
    c.rect(350, 164, 1, 640, ink)
    x, w = 380, c.w - 380 - 60
    c.text(x, 164, ui(rng, k, ["报告事项"], ["NOTICES"]), 16, ink, "chrome", bold=True)
    office = ui(rng, k, ["（堂务办公室）", "（执事会）"], [", parish office", ", churchwarden"])
    ask = pick(rng, k, ["诚征设计同工：", "设计帮忙："], ["Can you design? ", "Design help wanted. "]) + request_text2(rng, k)
    notices = [pick(rng, k, ["下主日崇拜后有爱宴，请弟兄姊妹留步。", "圣诞崇拜将于 12 月 24 日晚 7:30 举行。"],
                    ["Soup lunch after the service next Sunday, all welcome.", "Christmas Eve service at 7:30pm."]),
               pick(rng, k, ["请为 {n} 弟兄的家人代祷。", "{n} 姊妹住院中，欢迎探访。"],
                    ["Please keep {n} and family in your prayers.", "{n} is in hospital and would welcome visits."]).format(n=d[5]),
               pick(rng, k, ["本堂停车场周六重新划线，请勿停放。"], ["The car park is being relined on Saturday."]),
               pick(rng, k, ["冬衣募集箱放在副堂门口，至 12 月 27 日。"], ["Winter coat collection box is in the porch until 27 Dec."]),
               pick(rng, k, ["下月起周三查经改在二楼会议室。"], ["From January, Bible study moves upstairs."])]
    notices.insert(rng.randrange(0, 4), "")
    y = 200
    for n, text in enumerate(notices, 1):
        if not text:
            y = lines_at(c, x, y, "%d. " % n + ask, 14, ink, "body", w, 1.6) + 2
            sig = ui(rng, k, ["—— {n}{o}"], ["— {n}{o}"]).format(n=k["asker"], o=office)
            c.text_right(x + w, y, sig, 14, ink, "sender")
            y += 44
        else:
            y = lines_at(c, x, y, "%d. " % n + text, 14, ink, "meta", w, 1.6) + 20
    c.rect(60, 830, c.w - 120, 1, ink)
    c.text(60, 850, ui(rng, k, ["上主日奉献：¥%d,%03d    出席：%d 人"], ["Last week's offertory: £%d,%03d    Attendance: %d"])
           % (rng.randrange(1, 20), rng.randrange(1000), rng.randrange(60, 400)), 13, ink, "meta")
    c.text(60, 880, ui(rng, k, ["办公室开放时间：周二至周五 9:00–12:00    电话：{p}"],
                        ["Parish office: Tue–Fri, 9am–12pm    Tel: {p}"]).format(p=phone20(rng)), 13, ink, "meta")
    scanned(c, rng)
    return c, k["truth"]


def k_fund_page(rng, scale, fonts):
    """A community fundraiser on a phone: the cover, the target and the progress bar, the organiser named under it
    with the recipient body, then the organiser's latest update (which asks for a designer) and the recent donors."""
    k = content20(rng, FUND20)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["筹款详情"], ["Fundraiser"]), "chrome")
    c.rect(0, 73, c.w, 150, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5))
    y = 236
    title = pick(rng, k, ["为社区食堂添一台冷柜", "给老街图书角换新书架", "让流浪猫过个暖冬"],
                 ["A new fridge for the Hollybank pantry", "Roof repairs for Ashcombe scout hut", "Warm winter for the cat shelter"])
    y = lines_at(c, 16, y, title, 18, fg, "meta", c.w - 32, 1.4, bold=True) + 6
    goal = rng.choice([20, 30, 50])
    got = rng.randrange(goal * 200, goal * 900)
    c.text(16, y, ui(rng, k, ["已筹 ¥{g:,}"], ["£{g:,} raised"]).format(g=got), 15, accent, "meta", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["目标 ¥{t},000"], ["of £{t},000"]).format(t=goal), 12, grey, "meta")
    c.rect(16, y + 28, c.w - 32, 8, mix(panel, fg, 0.1), radius=4)
    c.rect(16, y + 28, (c.w - 32) * got / (goal * 1000), 8, accent, radius=4)
    c.text(16, y + 44, ui(rng, k, ["{n} 次支持 · 还剩 {d} 天"], ["{n} donations · {d} days left"])
           .format(n=rng.randrange(40, 400), d=rng.randrange(2, 30)), 12, grey, "meta")
    y += 74
    dot(c, 16, y, 34, rng, k["asker"])
    c.text(60, y, k["asker"], 14, fg, "sender", bold=True)
    chip(c, 66 + c.width(k["asker"], 14, True), y - 1, ui(rng, k, ["发起人"], ["Organiser"]), 10, (255, 255, 255), accent, "chrome")
    c.text(60, y + 20, fit(c, ui(rng, k, ["善款接收：{o}"], ["Paid to {o}"]).format(
        o=pick(rng, k, ["市慈善总会", "河畔社区基金会"], ["Hollybank Community Trust", "Ashcombe Scouts"])), 11, c.w - 80), 11,
        grey, "meta")
    y += 52
    tabs = ui(rng, k, [["项目动态", "捐款记录", "详情"]], [["Updates", "Donations", "Story"]])
    for i, t in enumerate(tabs):
        c.text(16 + i * 110, y, t, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(16, y + 22, c.width(tabs[0], 13, True), 2, accent)
    y += 36
    update = pick(rng, k, ["谢谢大家，已经过半啦！", "好消息：物资第一批已送到。"], ["Thank you all, we're past halfway!",
                                                                  "First delivery went out today."]) + "\n" + request_text2(rng, k)
    c.text(16, y, ui(rng, k, ["12月14日 · 发起人更新"], ["14 Dec · update from the organiser"]), 11, grey, "time")
    y = bubble(c, 16, y + 20, update, 13, c.w - 52, fg, panel, "body") + 16
    c.text(16, y, ui(rng, k, ["最近支持"], ["Recent donations"]), 13, fg, "chrome", bold=True)
    y += 26
    gifts = [(d[1], "50"), (d[2], "200"), (ui(rng, k, ["爱心人士"], ["Anonymous"]), "20"), (d[3], "100"), (d[0], "10")]
    for name, amount in gifts:
        if y + 40 > c.h - 66:
            break
        dot(c, 16, y, 26, rng, name)
        c.text(52, y + 4, fit(c, name, 12, 200), 12, fg, "meta")
        c.text_right(c.w - 16, y + 4, ui(rng, k, ["¥"], ["£"]) + amount, 12, fg, "meta")
        y += 36
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    c.text(24, c.h - 38, ui(rng, k, ["分享"], ["Share"]), 14, grey, "chrome")
    c.rect(120, c.h - 50, c.w - 136, 40, accent, radius=20)
    c.text(c.w / 2 + 20, c.h - 40, ui(rng, k, ["我要支持"], ["Donate"]), 15, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def k_classifieds(rng, scale, fonts):
    """A local paper's page of classified ads, scanned: three columns under section heads, each ad a bold lead, a
    few lines and a contact; one ad asks for a volunteer designer, its contact the asker."""
    k = content20(rng, CLASSIFIED20)
    ink = (30, 28, 26)
    c = Canvas(700, 1120, scale, (238, 234, 222), fonts)
    paper = pick(rng, k, ["南湖社区报", "老城厢周刊"], ["THE MILLBROOK LOCAL", "ASHCOMBE ADVERTISER"])
    c.text(40, 40, paper, 30, ink, "chrome", bold=True)
    c.text(40, 84, ui(rng, k, ["2026年12月15日 第%d期 · 分类广告"], ["Tuesday 15 December 2026 · No. %d · Classified"])
           % rng.randrange(200, 3000), 13, ink, "time")
    c.rect(40, 110, c.w - 80, 3, ink)
    contacts = iter(k["decoys"] + others(rng, k, 14))
    sections = [(head, [ad(rng, k, lead, text, next(contacts)) for lead, text in ads])
                for head, ads in CLASSIFIED_ADS20[k["english"]]]
    lead = pick(rng, k, ["诚征志愿设计", "求设计"], ["VOLUNTEER DESIGNER", "DESIGNER SOUGHT"])
    sections[1][1].insert(rng.randrange(0, 3), ad(rng, k, lead, request_text2(rng, k), k["asker"]))
    wanted = sections.pop(1)  # the page is cut where the scan ends: the asker's section stays on it
    rng.shuffle(sections)
    sections.insert(rng.randrange(3), wanted)
    col_w, x, y = 290, 40, 130
    for head, ads in sections:
        for n, runs in enumerate(ads):
            h = (34 if n == 0 else 0) + len(wrap(c, "\n".join(t for t, _ in runs), 14, col_w)) * 21 + 24
            if y + h > c.h - 40:
                x, y = x + col_w + 40, 130
            if x > c.w - col_w:
                break
            if n == 0:
                c.rect(x, y, col_w, 26, ink)
                c.text(x + 8, y + 4, ui(rng, k, [head], [head]), 14, (238, 234, 222), "chrome", bold=True)
                y += 34
            for i, (text, role) in enumerate(runs):
                y = lines_at(c, x, y, text, 14, ink, role, col_w, 1.5, bold=i == 0)
            c.rect(x, y + 10, col_w, 1, mix(ink, (238, 234, 222), 0.6))
            y += 24
    for xx in range(40 + col_w + 20, c.w - 40, col_w + 40):
        c.rect(xx, 130, 1, c.h - 170, mix(ink, (238, 234, 222), 0.5))
    scanned(c, rng)
    return c, k["truth"]


def others(rng, k, n):
    """More people for a screen full of names, none the asker's namesake."""
    out = []
    while len(out) < n:
        name = person20(rng, k["english"] and rng.random() < 0.8)
        if name.split()[0] != k["asker"].split()[0] and name not in out + k["decoys"]:
            out.append(name)
    return out


def ad(rng, k, lead, text, contact):
    """An ad's lead, its text and its contact line, each with its role."""
    call = pick(rng, k, ["联系人：{n} {p}", "有意者请联系 {n}，电话 {p}"], ["Contact {n}, {p}", "Ring {n} on {p}"])
    mine = contact == k["asker"]
    return [(lead, "meta"), (text, "body" if mine else "meta"),
            (call.format(n=contact, p=phone20(rng)), "sender" if mine else "meta")]


CLASSIFIED_ADS20 = {
    False: [("出售", [("九成新钢琴", "搬家转让，音准良好，自提，价格面议。"), ("儿童自行车", "适合5到8岁，带辅助轮，80元。"),
                    ("实木餐桌", "一桌四椅，轻微划痕，300元，周末可看。")]),
            ("招募", [("招钟点工", "每周两次上午，东区，做饭打扫，待遇面谈。"), ("诚招合唱团员", "周四晚练习，不限年龄，欢迎退休长辈。")]),
            ("活动", [("冬至饺子宴", "12月21日中午社区食堂，欢迎长者，免费。"), ("太极晨练", "每天早上7点公园南门，有老师带。"),
                    ("旧书交换日", "周日下午图书角，带一本换一本。")]),
            ("寻物", [("寻橘猫", "胆小，戴蓝色项圈，名叫咪咪，有重谢。"), ("拾到钥匙", "一串三把，挂小熊，在菜场门口捡到。")]),
            ("服务", [("上门修家电", "洗衣机空调冰箱，老街坊价格实在。"), ("小学作业辅导", "师范在读，周一至周五傍晚。"),
                    ("改衣裁缝", "裤脚拉链换扣子，当天可取。")])],
    True: [("FOR SALE", [("UPRIGHT PIANO", "Good tone, recently tuned. Buyer collects. Offers."),
                         ("CHILD'S BIKE", "Age 5-8, stabilisers included, £20."),
                         ("OAK TABLE", "Seats four, a few marks, £60. View weekends.")]),
           ("WANTED", [("CLEANER WANTED", "Two mornings a week, Eastgate, references please."),
                       ("SINGERS WANTED", "Community choir, Thursdays, all ages, no audition.")]),
           ("EVENTS", [("CAROLS ON THE GREEN", "Sat 19 Dec, 6pm, mince pies and mulled apple."),
                       ("PILATES FOR BEGINNERS", "Tuesdays at the village hall, mats provided."),
                       ("BOOK SWAP", "Sunday afternoon in the library corner. Bring one, take one.")]),
           ("LOST & FOUND", [("LOST: GINGER CAT", "Shy, blue collar, answers to Biscuit. Reward."),
                             ("FOUND: KEYS", "Three keys on a bear keyring, by the market.")]),
           ("SERVICES", [("APPLIANCE REPAIRS", "Washing machines, fridges, fair prices, local."),
                         ("HOMEWORK HELP", "Trainee teacher, weekday evenings, primary ages."),
                         ("ALTERATIONS", "Hems, zips and buttons, same-day service.")])]}


def k_resident_poll(rng, scale, fonts):
    """A residents' app vote on a phone: the question, who started it (the residents' committee), when voting
    closes, the options with their shares, the note under it that also asks for a designer, and neighbours'
    comments signed with their building."""
    k = content20(rng, ESTATE20)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["议事投票"], ["Residents' vote"]), "chrome")
    q = pick(rng, k, ["中心花园改造，你选哪个方案？", "楼下空地改成什么？"], ["What should the courtyard become?",
                                                              "Which plan for the old bike shed?"])
    ask = request_text2(rng, k)
    note = pick(rng, k, ["补充：方案定了以后，", "另外，"], ["Also: once it's decided, ", "PS "]) + \
        (ask[0].lower() + ask[1:] if k["english"] else ask)
    heads, lines = wrap(c, q, 16, c.w - 48), wrap(c, note, 13, c.w - 48)
    c.rect(10, 84, c.w - 20, len(heads) * 22.4 + len(lines) * 20 + 224, panel, radius=10)
    y = lines_at(c, 24, 98, q, 16, fg, "meta", c.w - 48, 1.4, bold=True) + 4
    field(c, 24, y, ui(rng, k, ["发起人"], ["Started by"]), k["asker"] + ui(rng, k, ["（业委会）"], [" · committee"]), 12, fg, grey,
          "sender", 78)
    field(c, 24, y + 22, ui(rng, k, ["投票截止"], ["Closes"]), ui(rng, k, ["12月30日 24:00"], ["30 Dec, midnight"]), 12, fg,
          grey, "meta", 78)
    y += 54
    shares = sorted([rng.randrange(10, 60) for _ in range(3)], reverse=True)
    opts = pick(rng, k, [["儿童游乐区", "共享菜园", "保持草坪"]], [["Play area", "Shared veg beds", "Keep the lawn"]])
    for i, (opt, share) in enumerate(zip(opts, shares)):
        pct = share * 100 // sum(shares)
        c.rect(24, y, c.w - 48, 30, mix(panel, fg, 0.06), radius=6)
        c.rect(24, y, (c.w - 48) * pct / 100, 30, mix(panel, accent, 0.3), radius=6)
        c.text(34, y + 7, "ABC"[i] + "  " + opt, 13, fg, "chrome")
        c.text_right(c.w - 34, y + 7, "%d%%" % pct, 13, fg, "meta")
        y += 38
    c.text(24, y + 2, ui(rng, k, ["已有 %d 户参与"], ["%d households voted"]) % rng.randrange(40, 300), 11, grey, "meta")
    y += 26
    for line in lines:
        c.text(24, y, line, 13, fg, "body")
        y += 20
    y += 40
    c.text(14, y, ui(rng, k, ["评论 %d"], ["Comments %d"]) % rng.randrange(3, 30), 13, fg, "chrome", bold=True)
    y += 26
    comments = [(d[0], pick(rng, k, ["选B，菜园好", "孩子们需要地方玩"], ["B for sure", "Kids need somewhere to play"])),
                (d[1], pick(rng, k, ["@{n} 你家不是做设计的嘛", "A+1"], ["@{n} you do graphics, don't you?", "Keep the lawn!"])
                 .format(n=d[2])),
                (d[3], pick(rng, k, CHATTER20, EN_CHATTER20)),
                (d[2], pick(rng, k, ACKS20, EN_ACKS20)),
                (d[4], pick(rng, k, ["投了A", "什么时候开工？"], ["Voted A", "When would work start?"]))]
    for name, text in comments:
        if y + 56 > c.h - 70:
            break
        dot(c, 14, y, 28, rng, name)
        c.text(50, y, name, 12, grey, "meta")
        c.text_right(c.w - 14, y, ui(rng, k, ["%d栋"], ["Block %d"]) % rng.randrange(1, 20), 11, grey, "meta")
        c.text(50, y + 20, fit(c, text, 13, c.w - 70), 13, fg, "meta")
        y += 54
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    c.rect(16, c.h - 50, c.w - 32, 40, accent, radius=8)
    label = ui(rng, k, ["投票"], ["Cast your vote"])
    c.text((c.w - c.width(label, 15, True)) / 2, c.h - 40, label, 15, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def k_swap_grid(rng, scale, fonts):
    """A neighbourhood swap-and-sell site: a grid of item cards, each with its poster and distance in the footer, and
    a wanted post open on the right: the asker's profile, the request, and neighbours' comments under it."""
    k = content20(rng, SWAP20)
    c = Canvas(1280, 820, scale, (247, 246, 242), fonts)
    fg, grey = (33, 33, 33), (117, 117, 117)
    accent = rng.choice([(255, 102, 0), (46, 125, 50), (0, 121, 191)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.text(24, 16, ui(rng, k, ["邻物"], ["Swapsy"]), 22, accent, "chrome", bold=True)
    c.rect(160, 14, 420, 34, (242, 242, 242), radius=17)
    c.text(180, 22, ui(rng, k, ["搜索附近的闲置"], ["Search near you"]), 13, grey, "chrome")
    c.text_right(c.w - 24, 22, ui(rng, k, ["发布   消息   我的"], ["Post   Inbox   Me"]), 14, fg, "chrome")
    cats = ui(rng, k, [["全部", "家具", "童装", "图书", "免费送", "求助"]], [["All", "Furniture", "Kids", "Books", "Free", "Wanted"]])
    x = 24
    for i, cat in enumerate(cats):
        x = chip(c, x, 76, cat, 13, (255, 255, 255) if i == 5 else fg, accent if i == 5 else (232, 232, 228), "chrome") + 4
    items = pick(rng, k, [["实木书架", "婴儿推车", "绘本一箱", "折叠自行车", "电饭煲", "多肉盆栽"]],
                 [["Oak bookcase", "Pushchair", "Box of picture books", "Folding bike", "Rice cooker", "Succulent cuttings"]])
    for i in range(6):
        cx, cy = 24 + (i % 3) * 232, 120 + (i // 3) * 340
        card(c, rng, k, (cx, cy), items[i], d[i % 5], fg, grey)
    px = 740
    pw = c.w - px - 24
    c.rect(px, 120, pw, 680, (255, 255, 255), radius=10)
    chip(c, px + 20, 140, ui(rng, k, ["求助 · 设计"], ["Wanted · Design"]), 12, (255, 255, 255), accent, "chrome")
    y = lines_at(c, px + 20, 178, pick(rng, k, ["求一位会设计的邻居", "谁能帮忙设计一下？"], ["Designer wanted, nearby",
                                                                         "Anyone handy with design?"]),
                 20, fg, "meta", pw - 40, 1.4, bold=True) + 8
    y = lines_at(c, px + 20, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", pw - 40, 1.6) + 10
    c.text(px + 20, y, ui(rng, k, ["{t} · 浏览 {v}"], ["{t} · {v} views"]).format(t=when20(rng, k), v=rng.randrange(20, 400)),
           12, grey, "time")
    y += 34
    c.rect(px + 20, y, pw - 40, 1, (235, 235, 235))
    y += 16
    dot(c, px + 20, y, 44, rng, k["asker"])
    c.text(px + 76, y + 2, k["asker"], 15, fg, "sender", bold=True)
    c.text(px + 76, y + 26, ui(rng, k, ["住在 {p} · 好评率 98%"], ["Lives in {p} · 4.9 ★"]).format(
        p=pick(rng, k, ["翠湖苑", "东风新村"], ["Millbrook", "Ashcombe"])), 12, grey, "meta")
    c.rect(px + pw - 120, y + 6, 100, 32, accent, radius=16)
    c.text(px + pw - 102, y + 13, ui(rng, k, ["私信"], ["Message"]), 13, (255, 255, 255), "chrome")
    y += 66
    c.text(px + 20, y, ui(rng, k, ["留言 2"], ["2 comments"]), 13, fg, "chrome", bold=True)
    y += 28
    for name, text in [(d[5], pick(rng, k, ["我认识一个做设计的，@{n}"], ["My neighbour {n} does this, tagging them"])
                        .format(n=d[1])), (d[1], pick(rng, k, ACKS20, EN_ACKS20))]:
        if y + 50 > 790:
            break
        c.text(px + 20, y, name, 13, fg, "meta", bold=True)
        c.text(px + 20, y + 22, fit(c, text, 13, pw - 40), 13, fg, "meta")
        y += 54
    return c, k["truth"]


def card(c, rng, k, at, title, owner, fg, grey):
    """A swap item's card: the photo, the title, the price, the poster and how far away."""
    x, y = at
    c.rect(x, y, 216, 324, (255, 255, 255), radius=8)
    c.rect(x, y, 216, 200, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.55), radius=8)
    c.text(x + 12, y + 212, fit(c, title, 14, 192), 14, fg, "meta", bold=True)
    price = ui(rng, k, ["¥%d", "免费送"], ["£%d", "Free"])
    c.text(x + 12, y + 240, price % rng.randrange(5, 300) if "%" in price else price, 15, (220, 60, 40), "meta", bold=True)
    c.rect(x + 12, y + 272, 192, 1, (238, 238, 238))
    c.text(x + 12, y + 286, fit(c, owner, 12, 130), 12, grey, "meta")
    c.text_right(x + 204, y + 286, "%.1fkm" % rng.uniform(0.2, 4), 12, grey, "meta")


def k_class_notice(rng, scale, fonts):
    """A school class app on a parent's phone: the class teacher's notice about an event with its read receipts
    (who has not yet read it) and the parents' replies under it, one from the parents' committee asking for a
    design."""
    k = content20(rng, SCHOOL20)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["三年级(2)班"], ["Class 4B"]), "chrome")
    title, body = pick(rng, k, [("关于下周五运动会的通知", "请家长为孩子准备运动服和水杯，上午8点前到校。当天欢迎家长来观赛。"),
                                ("期末家长开放日安排", "开放日上午9点开始，请家长凭接送卡入校，停车位有限。")],
                       [("Sports day next Friday", "Please send your child in PE kit with a water bottle, gates open at 8:30. "
                                                   "Parents welcome to watch."),
                        ("End-of-term open morning", "Doors open at 9am; bring your pick-up card, parking is limited.")])
    total = rng.randrange(30, 46)
    names = ui(rng, k, ["未确认：{a}家长、{b}家长、{c}家长"], ["Not yet read: {a}, {b}, {c}"]).format(a=d[1], b=d[3], c=d[5])
    h = 108 + (len(wrap(c, body, 13, c.w - 48)) * 20 + len(wrap(c, names, 11, c.w - 48)) * 17)
    c.rect(10, 84, c.w - 20, h, panel, radius=10)
    c.text(24, 98, title, 16, fg, "meta", bold=True)
    teacher = ui(rng, k, ["{n}老师 · 班主任"], ["{n} · class teacher"]).format(n=d[0])
    c.text(24, 124, teacher + "  " + ui(rng, k, ["12月14日"], ["14 Dec"]), 11, grey, "meta")
    y = lines_at(c, 24, 150, body, 13, fg, "meta", c.w - 48, 1.55) + 8
    c.text(24, y, ui(rng, k, ["已确认 {a}/{t}"], ["Read by {a} of {t}"]).format(a=total - 3, t=total), 12, accent, "meta")
    lines_at(c, 24, y + 22, names, 11, grey, "meta", c.w - 48, 1.5)
    y = 84 + h + 18
    c.text(14, y, ui(rng, k, ["家长回复"], ["Replies"]), 13, fg, "chrome", bold=True)
    y += 28
    child = pick(rng, k, ["{s}妈妈", "{s}爸爸"], ["{s}'s mum", "{s}'s dad"]).format(
        s=pick(rng, k, ["小满", "豆豆", "乐乐"], ["Alfie", "Maisie", "Noor"]))
    replies = [(d[2], pick(rng, k, ["收到，谢谢老师", "好的"], ["Thanks, noted", "Got it, thank you"]), "meta", ""),
               (d[1], pick(rng, k, ["孩子的运动服要统一买吗？", "请问几点结束？"], ["Does it need to be the school PE kit?",
                                                                   "What time does it finish?"]), "meta", ""),
               (k["asker"], pick(rng, k, ["各位家长好，", "打扰大家一下，"], ["Hi all - ", "Hello everyone! "]) + request_text2(rng, k),
                "body", ui(rng, k, ["家委会 · "], ["PTA · "]) + child),
               (d[4], pick(rng, k, ACKS20, EN_ACKS20), "meta", ""),
               (teacher.split(" · ")[0], pick(rng, k, ["谢谢家委会！", "辛苦各位家长"], ["Thank you, PTA!", "Thanks all"]), "meta", "")]
    if rng.random() < 0.5:
        del replies[rng.randrange(0, 2)]
    for name, text, role, tag in replies:
        if y + 60 > c.h - 60:
            break
        dot(c, 14, y, 34, rng, name)
        c.text(58, y, name, 12, fg if tag else grey, "sender" if role == "body" else "meta", bold=bool(tag))
        if tag:
            c.text(58, y + 18, tag, 10, grey, "meta")
        y = bubble(c, 58, y + (36 if tag else 20), text, 13, c.w - 96, fg, panel, role) + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text(24, c.h - 35, ui(rng, k, ["回复老师和家长…"], ["Reply…"]), 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, accent, "chrome")
    return c, k["truth"]


def k_grant_review(rng, scale, fonts):
    """A council's community fund portal, an officer's view of one application: the group, its contact (who asks
    for the council's in-kind design help), treasurer and referee, the design support requested, and the case
    notes of officers on the right."""
    k = content20(rng, GRANT20)
    c = Canvas(1280, 820, scale, (243, 244, 246), fonts)
    fg, grey = (11, 12, 12), (80, 90, 95)
    accent = rng.choice([(29, 112, 184), (0, 112, 60), (102, 51, 153)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (11, 12, 12))
    c.text(24, 16, ui(rng, k, ["街道社区微基金 · 管理后台"], ["Millbrook Council · Community Fund"]), 17, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 24, 19, d[1] + ui(rng, k, ["  |  退出"], ["  |  Sign out"]), 13, (220, 220, 220), "meta")
    for i, m in enumerate(ui(rng, k, [["待审申请", "已批准", "资金拨付", "报表"]], [["To review", "Approved", "Payments", "Reports"]])):
        c.text(24, 80 + i * 36, m, 14, accent if i == 0 else fg, "chrome", bold=i == 0)
    x, w = 220, 640
    ref = "CF-2026-%04d" % rng.randrange(10000)
    c.text(x, 76, ui(rng, k, ["申请 {r}"], ["Application {r}"]).format(r=ref), 24, fg, "meta", bold=True)
    chip(c, x, 116, ui(rng, k, ["审核中"], ["Under review"]), 12, (255, 255, 255), accent, "chrome")
    group = pick(rng, k, ["东风新村长者互助会", "翠湖苑青少年足球队"], ["Ashcombe Lunch Club", "Millbrook Juniors FC"])
    rows = [(ui(rng, k, ["申请组织"], ["Organisation"]), group, "meta"),
            (ui(rng, k, ["联系人"], ["Contact"]), k["asker"], "sender"),
            (ui(rng, k, ["财务负责人"], ["Treasurer"]), d[0], "meta"),
            (ui(rng, k, ["推荐人"], ["Referee"]), d[2], "meta"),
            (ui(rng, k, ["申请金额"], ["Amount"]), ui(rng, k, ["¥%d,000"], ["£%d,000"]) % rng.randrange(2, 20), "meta"),
            (ui(rng, k, ["提交日期"], ["Submitted"]), ui(rng, k, ["2026-12-09"], ["9 Dec 2026"]), "time")]
    c.rect(x, 156, w, len(rows) * 40 + 16, (255, 255, 255))
    for i, (label, value, role) in enumerate(rows):
        c.rect(x, 164 + i * 40 + 38, w, 1, (230, 232, 234))
        field(c, x + 20, 172 + i * 40, label, value, 14, fg, grey, role, 190)
    y = 156 + len(rows) * 40 + 36
    c.text(x, y, ui(rng, k, ["项目简介"], ["Project summary"]), 17, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 32, pick(rng, k, ["每周为社区独居老人提供两次午餐和陪伴，目前有志愿者 %d 人。",
                                             "为小区 8 到 12 岁的孩子组织周末训练和友谊赛，现有队员 %d 人。"],
                                    ["Twice-weekly lunches and company for older neighbours living alone; %d volunteers so far.",
                                     "Weekend training and friendlies for local 8 to 12 year olds; %d players signed up."])
                 % rng.randrange(12, 60), 14, grey, "meta", w, 1.6) + 14
    c.text(x, y, ui(rng, k, ["需要的设计支持"], ["Design support requested"]), 17, fg, "chrome", bold=True)
    c.rect(x, y + 34, w, 124, (255, 255, 255))
    lines_at(c, x + 20, y + 50, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 40, 1.6)
    c.text(x, y + 172, ui(rng, k, ["转交：宣传设计组 · {n}"], ["Routed to: Design & Print · {n}"]).format(n=d[4]), 13, grey, "meta")
    px = 890
    c.rect(px, 76, c.w - px - 24, 700, (255, 255, 255))
    c.text(px + 20, 94, ui(rng, k, ["办理记录"], ["Case notes"]), 16, fg, "chrome", bold=True)
    notes = [(d[1], ui(rng, k, ["资格初审通过"], ["Eligibility checked, all fine"])),
             (d[3], ui(rng, k, ["评审会定于1月8日"], ["Panel meets 8 Jan"])),
             (d[5], ui(rng, k, ["已核对银行账户"], ["Bank details verified"]))]
    y = 134
    for i, (who, text) in enumerate(notes[:rng.randrange(2, 4)]):
        c.circle(px + 20, y + 2, 10, accent)
        c.text(px + 40, y - 2, who, 13, fg, "meta", bold=True)
        c.text(px + 40, y + 20, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (10 + i), 11, grey, "time")
        y = lines_at(c, px + 40, y + 42, text, 13, fg, "meta", c.w - px - 84) + 20
    c.rect(px + 20, 700, c.w - px - 64, 40, accent)
    c.text(px + 36, 711, ui(rng, k, ["添加记录"], ["Add a note"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


LOOKS20 = {name[2:]: f for name, f in globals().items() if name.startswith("k_")}


if __name__ == "__main__":
    novel.main_of(LOOKS20, "novel20.")
