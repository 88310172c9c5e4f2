#!/usr/bin/python3 -B
"""A hundred-and-fifty-fourth group of screens, all from sugar-craft and
cake-decorating schools (a weekend sugar-flower class's group chat on a phone
with a student's cake photo in it, the school office's forward of a tutor's
mail read in a webmail window, the studio's task board with one card open
over it, a kick-off invite open over the tutors' week in a calendar, the
chat column of the tutors' weekly video call, a post and its replies on the
staff community board, the practice room's whiteboard photographed with a
handwritten card held on it by magnets, the school shop's back office open
on a custom edible-print order), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel154.py --out DIR [--seed novel154] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel154.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON154 = "鹿花茹兰梅檀麦栗"
RARE154 = "枚果"
GIVEN154 = ["芊蕾", "沁蔓", "萦卉", "霜黛", "蔓莳", "蕾伊", "筠糖", "婳蕾", "瑷霜", "棠蔓", "莳音", "黛绒"]
EN_FIRST154 = ["Isolda", "Alvery", "Wymond", "Petronilla", "Annora", "Dionisia", "Christabel", "Edeva"]
EN_LAST154 = ["Treacher", "Icely", "Creamer", "Candler", "Sugarman", "Honeywell", "Pudsey", "Gingell", "Flowerdew", "Pannell"]
PINYIN154 = ["Lu Qianlei", "Hua Qinman", "Ru Yinghui", "Mei Shuangdai", "Tan Manshi", "Li Tangyun"]

ASKS154 = ["想请设计老师帮忙做个{d}", "{d}得麻烦设计帮忙", "这边需要一份{d}，辛苦了", "能不能请设计出一个{d}"]
EN_ASKS154 = ["Could design whip up a {d}?", "We'd love a {d} from design", "Any chance of a {d} from the design side?",
              "Hoping someone can design a {d}"]
# stands and roll-ups at shows are measured large, box seals and tags small, handbooks as pages, posts in pixels,
# and what goes on a cake by the sheet it is printed on
LARGE154 = ([("宽2.2米 高1.6米", "2.2m×1.6m"), ("78×195厘米 易拉宝", "78cm×195cm"), ("1850×900mm", "1850mm×900mm"), ("A0 竖版", "A0")],
            [("2.2 m wide, 1.6 m tall", "2.2m×1.6m"), ("78 x 195 cm roll-up", "78cm×195cm"), ("1850 x 900 mm", "1850mm×900mm"),
             ("A0, upright", "A0")])
SMALL154 = ([("92×60毫米", "92mm×60mm"), ("55×55毫米 圆贴", "55mm×55mm"), ("A7 卡片", "A7"), ("7.5×10cm", "7.5cm×10cm")],
            [("92 x 60 mm", "92mm×60mm"), ("55 by 55 mm, round", "55mm×55mm"), ("7.5 x 10 cm", "7.5cm×10cm")])
PAGE154 = ([("A4 竖版 单面", "A4"), ("220×220毫米 方册", "220mm×220mm"), ("B5 骑马钉 20页", "B5")],
           [("A4 portrait, one side", "A4"), ("220 x 220 mm square", "220mm×220mm"), ("B5, stapled, 20pp", "B5")])
SCREEN154 = ([("1242*1580 竖图", "1242×1580"), ("1536*864 横版", "1536×864"), ("960*1240", "960×1240")],
             [("1242 x 1580 px", "1242×1580"), ("1536 by 864, landscape", "1536×864"), ("960 x 1240", "960×1240")])
EDIBLE154 = ([("A4 威化纸整张", "A4"), ("190×190毫米", "190mm×190mm"), ("300×70毫米 围边", "300mm×70mm")],
             [("A4, on wafer paper", "A4"), ("190 x 190 mm", "190mm×190mm"), ("300 x 70 mm, for the sides", "300mm×70mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT154 = [(("学员作品展海报", "作品展"), ("student showcase poster", "showcase poster"), [LARGE154, SCREEN154]),
           (("周末糖花体验课招生图", "糖花体验课"), ("weekend sugar flower taster graphic", "taster graphic"), [SCREEN154]),
           (("糖花课结业证书", "结业证书"), ("sugar flower course certificate", "course certificate"), [PAGE154])]
MAIL154 = [(("开放日门口易拉宝", "开放日"), ("open day roll-up banner", "open day"), [LARGE154]),
           (("新学期课程手册", "课程手册"), ("new term course handbook", "course handbook"), [PAGE154]),
           (("学员围裙胸标", "围裙胸标"), ("apron badge for students", "apron badge"), [SMALL154])]
BOARD154 = [(("蛋糕盒封口贴", "封口贴"), ("cake box seal sticker", "box seal"), [SMALL154]),
            (("课程价目表", "价目表"), ("class price list", "price list"), [PAGE154, LARGE154]),
            (("门店橱窗贴", "橱窗贴"), ("shop window graphic", "window graphic"), [LARGE154])]
INVITE154 = [(("大师班宣传长图", "大师班宣传"), ("masterclass announcement graphic", "masterclass announcement"), [SCREEN154]),
             (("翻糖比赛报名表", "比赛报名表"), ("sugarcraft competition entry form", "entry form"), [PAGE154]),
             (("烘焙展展位背板", "展位背板"), ("bake show stand backdrop", "stand backdrop"), [LARGE154])]
CALL154 = [(("直播课封面", "直播课封面"), ("live lesson cover image", "live lesson cover"), [SCREEN154]),
           (("教学视频片头卡", "片头卡"), ("tutorial video title card", "title card"), [SCREEN154]),
           (("裱花课学员手册", "裱花课手册"), ("piping course workbook", "piping workbook"), [PAGE154])]
FORUM154 = [(("校友聚会邀请卡", "校友聚会"), ("alumni tea party invitation", "tea party invitation"), [SMALL154, SCREEN154]),
            (("翻糖比赛评分卡", "评分卡"), ("judges' scoring card", "scoring card"), [SMALL154, PAGE154]),
            (("学员作品集封面", "作品集封面"), ("student portfolio cover", "portfolio cover"), [PAGE154])]
WALL154 = [(("色膏收纳标签", "色膏标签"), ("set of gel colour shelf labels", "shelf labels"), [SMALL154]),
           (("裱花嘴对照表", "裱花嘴对照"), ("piping nozzle chart", "nozzle chart"), [LARGE154, PAGE154]),
           (("工作台卫生须知", "卫生须知"), ("bench hygiene notice", "hygiene notice"), [PAGE154, LARGE154])]
ORDER154 = [(("定制威化纸蝴蝶贴片", "威化纸蝴蝶"), ("batch of custom wafer paper butterflies", "wafer butterflies"), [EDIBLE154]),
            (("糖霜转印图案", "转印图案"), ("sugar sheet transfer design", "transfer design"), [EDIBLE154]),
            (("生日蛋糕围边图案", "蛋糕围边"), ("birthday cake side wrap", "side wrap"), [EDIBLE154])]

SIZE_FORMS154 = ["按成品{s}", "画面铺满{s}", "版心按{s}"]
EN_SIZE_FORMS154 = ["measuring {s}", "done at {s}", "{s} once trimmed"]
DEADLINES154 = [("周六结业展前", "周六结业展"), ("4月26日上午九点四十前", "4月26日上午九点四十"), ("大师班开课前", "大师班开课"),
                ("母亲节订单高峰前", "母亲节订单高峰"), ("烘焙展布展前", "烘焙展布展"), ("下周二试听课前", "下周二试听课")]
EN_DEADLINES154 = [("before Saturday's graduation showcase", "Saturday's graduation showcase"),
                   ("by 9:40am on the 26th", "9:40am on the 26th"), ("ahead of the masterclass", "masterclass"),
                   ("before the Mother's Day rush", "Mother's Day rush"), ("by set-up day at the bake show", "set-up day at the bake show")]
DEADLINE_FORMS154 = ["{t}要摆上展台", "{t}请一定备好", "{t}得送去印"]
EN_DEADLINE_FORMS154 = ["iced and ready {t}", "{t}, if you possibly can", "on my desk {t}"]
CHATTER154 = ["翻糖皮又干裂了，空调太干", "三号教室的烤箱温度偏高", "色膏快用完了，谁去补一下货", "今天的蛋白糖霜打发过头了", "糖花晾架不够放了"]
EN_CHATTER154 = ["The sugar paste keeps cracking in this heat", "Oven in room three runs hot", "We're nearly out of gel colours",
                 "Who borrowed the tilting turntable?"]
ACKS154 = ["好，把蛋糕成品照发我", "收到，明天给草稿", "行，我沿用上学期的配色", "没问题，文案谁来定？"]
EN_ACKS154 = ["Sure, send me photos of the finished cakes", "Draft by tomorrow", "I'll keep last term's colours",
              "Happy to, who's writing the copy?"]


person154 = novel.person_of(EN_FIRST154, EN_LAST154, PINYIN154, ["Lu", "Mei", "Tan"], RARE154, COMMON154, GIVEN154,
                            rare_share=0.02)


WORDS154 = dict(person=person154, asks=(ASKS154, EN_ASKS154), deadlines=(DEADLINES154, EN_DEADLINES154),
                size_forms=(SIZE_FORMS154, EN_SIZE_FORMS154), deadline_forms=(DEADLINE_FORMS154, EN_DEADLINE_FORMS154),
                mend=novel.as_written)


content154 = novel.content_of(WORDS154, EN_FIRST154, EN_LAST154)
# a shop's customers want their prints for their own days, not the school's
BUYER_DEADLINES154 = ([("下周六生日宴前", "下周六生日宴"), ("5月3日中午前", "5月3日中午"), ("女儿生日前", "女儿生日")],
                      [("before the party on Saturday week", "party on Saturday week"), ("by noon on 3 May", "noon on 3 May"),
                       ("in time for the christening", "christening")])
buyer154 = novel.content_of(dict(WORDS154, deadlines=BUYER_DEADLINES154), EN_FIRST154, EN_LAST154)


def when154(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "16:42", "昨天 21:37"], ["just now", "6 min ago", "4:42 PM", "Yesterday 9:37 PM"])


def others154(rng, k, n):
    """n more people of the screen (students, tutors, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person154)


HAND154 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
MARKER154 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc", 2)
SCHOOL154 = (["甜艺糖花学堂", "蔓卉翻糖学院", "莳兰裱花学校"], ["Meringue Lane Sugarcraft School", "Sweet Briar Cake Academy",
                                               "Lark Rise Sugar Studio"])
SCHOOL_MAIL154 = {"甜艺糖花学堂": "tianyi-tanghua.cn", "蔓卉翻糖学院": "manhui-fantang.cn", "莳兰裱花学校": "shilan-biaohua.cn",
                  "Meringue Lane Sugarcraft School": "meringuelane.co.uk", "Sweet Briar Cake Academy": "sweetbriarcakes.co.uk",
                  "Lark Rise Sugar Studio": "larkrisesugar.co.uk"}
ICING = [(250, 214, 226), (214, 236, 244), (252, 246, 232), (222, 240, 214), (236, 222, 246)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def sugar_rose(c, x, y, d, colour):
    """A sugar rose seen from above: petals in rings, darker to the heart."""
    for i, t in enumerate((0.0, 0.16, 0.3, 0.42)):
        c.circle(x + d * t, y + d * t, d * (1 - 2 * t), mix(colour, (120, 30, 60), 0.12 * i))


def cake(c, x, y, w, h, icing, rose):
    """A tiered cake on its board: three tiers, a piped edge on each, roses cascading down one side."""
    c.rect(x - 10, y + h - 8, w + 20, 10, (200, 200, 206), radius=4)
    tiers = [(0.42, 1.0), (0.32, 0.72), (0.26, 0.48)]
    bottom = y + h - 8
    for i, (th, tw) in enumerate(tiers):
        tx, tw_ = x + w * (1 - tw) / 2, w * tw
        top = bottom - h * th
        c.rect(tx, top, tw_, bottom - top, mix(icing, (255, 255, 255), 0.1 * i), radius=4)
        for j in range(int(tw_ // 8)):
            c.circle(tx + j * 8, bottom - 6, 7, mix(icing, (255, 255, 255), 0.5))
        bottom = top
    for j in range(4):
        sugar_rose(c, x + w * (0.52 + 0.09 * j), y + h * (0.14 + 0.2 * j), w * 0.17, rose)


def dim(c, t):
    """The screen behind a modal, darkened by t and still readable through it."""
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (9, 30, 66)), t)
    c.draw = ImageDraw.Draw(c.image)


# ---------------------------------------------------------------- looks

def cx_flower_class_chat(rng, scale, fonts):
    """A weekend sugar-flower class's group chat on a phone: a tutor @-mentioning a student about tomorrow's wire,
    a student's photo of her cake, chatter, then the asker (her name over her bubbles) with why and the request;
    a classmate answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll
    away when the request would not fit."""
    k = content154(rng, *novel.item(rng, CHAT154))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    school = pick(rng, k, *SCHOOL154)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·周末糖花班(%d)"], ["{s} weekend (%d)"]).format(s=school) % rng.randrange(18, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 280), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    icing, rose = rng.choice(ICING), rng.choice([(226, 90, 120), (250, 170, 60), (180, 120, 210)])
    items = [("time", ui(rng, k, ["周五 19:20"], ["Fri 7:20 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明天记得带26号花茎铁丝和花芯", "你的牡丹花瓣模具在我这"],
                                            ["bring your 26-gauge wire and stamens tomorrow", "I've got your peony cutter"])), "meta"),
             (d[4], "cake", "meta"),
             (d[4], pick(rng, k, ["周三课上做的，回家路上差点塌了", "第一次做三层，手都在抖"],
                         ["Wednesday's class cake, it nearly slid off in the car", "First three-tier, hands were shaking"]), "meta"),
             (d[2], pick(rng, k, CHATTER154, EN_CHATTER154), "meta"),
             ("time", when154(rng, k), "time"),
             (k["asker"], pick(rng, k, ["门口那张还是前年的照片，学员都说该换了", "隔壁烘焙学校的宣传做得很漂亮，我们也要跟上"],
                               ["The one by the door still has photos from two years ago", "The baking school down the road looks "
                                                                                         "so smart now, we need to keep up"]),
              "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ["我有上周糖花的照片，可以用！", "我的玫瑰能上海报吗哈哈"], ["I've got photos of last week's roses!",
                                                                           "Can my roses be on it? Ha"]), "quote"))
    items.append(("me", pick(rng, k, ACKS154, EN_ACKS154), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 190, 150, mix(th["other"], (90, 70, 60), 0.5), radius=6)
        cake(c, 86, y + 18, 130, 122, icing, rose)
        return y + 162

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"cake": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_office_forward(rng, scale, fonts):
    """The school office's forward of a tutor's mail, read in a webmail window: the forward's own header (from the
    office manager, to the designer, signed in), her short note, then the forwarded header with the asker as its
    From, its date, subject, To and Cc, and the asker's mail with her signature under it."""
    k = content154(rng, *novel.item(rng, MAIL154), no_size=0.1)
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(196, 60, 110), (30, 110, 200), (120, 80, 170)])
    d = k["decoys"]
    me, office = d[0], d[4]
    school = pick(rng, k, *SCHOOL154)
    domain = SCHOOL_MAIL154[school]
    c.rect(0, 0, c.w, 52, (248, 246, 248))
    c.rect(0, 52, c.w, 1, rule)
    c.circle(20, 12, 28, accent)
    c.text(58, 15, ui(rng, k, ["邮箱"], ["Webmail"]), 17, fg, "chrome", bold=True)
    c.rect(230, 10, 480, 32, (236, 234, 238), radius=16)
    c.text(254, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, fg, "meta")
    # the folders, narrow
    c.rect(0, 53, 200, c.h - 53, (250, 249, 251))
    c.rect(18, 68, 150, 36, accent, radius=18)
    c.text(48, 76, ui(rng, k, ["写信"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标邮件", "已发送", "草稿箱", "教务", "供应商"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Timetable", "Suppliers"]])):
        if i == 0:
            c.rect(0, 118, 200, 34, mix((255, 255, 255), accent, 0.14))
        c.text(30, 126 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    x = 236
    w = c.w - x - 40
    c.text(x, 70, ui(rng, k, ["← 返回   归档   删除   标为未读"], ["← Back   Archive   Delete   Mark unread"]), 12, grey, "chrome")
    subject = capital(pick(rng, k, ["{d}的事", "关于{d}"], ["The {d}", "About the {d}"]).format(d=k["deliverable"]))
    fw = ui(rng, k, ["转发：", "Fw: "], ["Fw: ", "Fwd: "])
    c.text(x, 100, fit(c, fw + subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 142, 40, office)
    c.text(x + 52, 142, office, 14, fg, "meta", bold=True)
    c.text(x + 58 + c.width(office, 14, True), 143, "<office@%s>" % domain, 12, grey, "meta")
    c.text(x + 52, 164, ui(rng, k, ["发给 {n}"], ["to {n}"]).format(n=me), 12, grey, "meta")
    c.text_right(x + w, 143, ui(rng, k, ["4月18日 周五 10:05"], ["Fri 18 Apr, 10:05"]), 12, grey, "time")
    y = 206
    note = pick(rng, k, ["{m}，下面是{a}老师的邮件，你看看这周能不能排上，有问题直接找她。",
                         "{m}，转给你，{a}那边比较急，辛苦先看一下。"],
                ["{m}, see {a}'s mail below. Could you fit it in this week? Ask her directly if anything's unclear.",
                 "{m}, passing this on from {a}; it's a bit urgent."]).format(m=me, a=k["asker"])
    y = lines_at(c, x + 52, y, note, 14, fg, "meta", w - 52, 1.6) + 4
    c.text(x + 52, y, office, 14, fg, "meta")
    c.text(x + 52, y + 22, ui(rng, k, ["{s} · 办公室"], ["Office · {s}"]).format(s=school), 12, grey, "meta")
    y += 66
    # the forwarded mail
    c.text(x + 52, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 24
    labels = ui(rng, k, [("发件人：", "日期：", "主题：", "收件人：", "抄送：")], [("From:", "Date:", "Subject:", "To:", "Cc:")])
    lab = max(c.width(l, 13) for l in labels) + 8
    login = rng.choice(["tutor", "classes", "studio"]) + str(rng.randrange(2, 9))
    values = [None, ui(rng, k, ["2025年4月17日 周四 21:48"], ["Thu 17 Apr 2025 at 21:48"]), subject, "%s <office@%s>" % (office, domain),
              d[5]]
    for i, (label, value) in enumerate(zip(labels, values)):
        c.text(x + 52, y, label, 13, grey, "chrome")
        if value is None:
            c.text(x + 52 + lab, y, k["asker"], 13, fg, "sender", bold=True)
            c.text(x + 58 + lab + c.width(k["asker"], 13, True), y, "<%s@%s>" % (login, domain), 13, grey, "meta")
        else:
            c.text(x + 52 + lab, y, fit(c, value, 13, w - lab - 60), 13, fg, "time" if i == 1 else "meta")
        y += 22
    y += 16
    top = y
    bx, bw = x + 66, w - 80
    y = lines_at(c, bx, y, pick(rng, k, ["{o}你好：", "{o}："], ["Hi {o},", "Dear {o},"]).format(o=office), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["新学期招了不少新学员，学校里印的东西大多是前年的，颜色也和新招牌对不上。",
                            "下个月开放日，家长来得多，学员也反映资料太散，想统一做得像样一点。"],
                   ["Lots of new students this term, and most of what we print is two years old and clashes with the new sign.",
                    "Open day is next month and students say our materials are all over the place; time they matched."])
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["糖花讲师 · {s}"], ["Sugar flower tutor · {s}"]).format(s=school), 12, grey, "meta")
    y += 44
    c.rect(x + 52, top - 4, 3, y - top + 4, mix((255, 255, 255), accent, 0.4))
    if y + 70 < c.h:
        for i, b in enumerate(ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]])):
            c.rect(x + 52 + i * 120, y + 20, 104, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(x + 52 + i * 120 + (104 - c.width(b, 13)) / 2, y + 28, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_studio_board(rng, scale, fonts):
    """The school studio's task board with one card open over it, the board dimmed: the card's list, its member
    (the designer), labels, due date, the description with the request, and its activity: the asker's line that
    she added the card, someone adding the member, a comment @-mentioning a colleague."""
    k = content154(rng, *novel.item(rng, BOARD154), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    board = rng.choice([(138, 70, 110), (0, 101, 140), (70, 120, 80)])
    d = k["decoys"]
    school = pick(rng, k, *SCHOOL154)
    c.rect(0, 0, c.w, c.h, board)
    c.rect(0, 0, c.w, 44, mix(board, (0, 0, 0), 0.3))
    c.text(18, 11, ui(rng, k, ["看板"], ["Boards"]), 15, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 40, 7, 30, d[5])
    c.text(18, 58, fit(c, ui(rng, k, ["{s} · 设计排期"], ["{s} · design jobs"]).format(s=school), 18, 600), 18, (255, 255, 255),
           "chrome", bold=True)
    lists = ui(rng, k, [["待排期", "待设计", "进行中", "待审核"]], [["Backlog", "To design", "Doing", "Review"]])
    jobs = pick(rng, k, [["母亲节礼盒腰封", "新教室门牌", "讲师介绍卡", "糖花材料包说明", "小红书笔记配图", "结业合影相框", "暑期班海报"]],
                [["Mother's Day box sleeve", "New classroom door signs", "Tutor profile cards", "Sugar flower kit insert",
                  "Instagram carousel", "Graduation photo frame", "Summer school poster"]])
    people = [d[1], d[2], d[3], d[4], d[0]]
    for i, name in enumerate(lists):
        lx = 18 + i * 300
        c.rect(lx, 96, 282, 440 if i % 2 else 350, (241, 242, 244), radius=10)
        c.text(lx + 14, 108, name, 14, fg, "chrome", bold=True)
        for j in range(2 if i % 2 else 3):
            job = jobs[(i * 2 + j) % len(jobs)]
            cy = 140 + j * 92
            c.rect(lx + 8, cy, 266, 80, (255, 255, 255), radius=8)
            c.rect(lx + 18, cy + 10, 40, 8, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=4)
            c.text(lx + 18, cy + 26, fit(c, job, 13, 240), 13, fg, "meta")
            face(c, lx + 240, cy + 48, 24, people[(i + j) % len(people)])
    dim(c, 0.6)
    mx, mw = 300, 760
    c.rect(mx, 40, mw, c.h - 60, (244, 245, 247), radius=10)
    c.text_right(mx + mw - 18, 52, "×", 20, grey, "chrome")
    title = capital(k["deliverable"])
    y = lines_at(c, mx + 54, 60, title, 20, fg, "meta", mw - 120, 1.3, bold=True)
    c.rect(mx + 22, 64, 20, 16, grey, radius=3)
    c.text(mx + 54, y + 2, ui(rng, k, ["位于列表 {l}"], ["in list {l}"]).format(l=lists[1]), 12, grey, "chrome")
    y += 34
    x, w = mx + 54, 500
    # members, labels, due date
    heads = ui(rng, k, [("成员", "标签", "截止日期")], [("Members", "Labels", "Due date")])
    c.text(x, y, heads[0], 12, grey, "chrome", bold=True)
    c.text(x + 150, y, heads[1], 12, grey, "chrome", bold=True)
    if k["deadline_text"]:
        c.text(x + 330, y, heads[2], 12, grey, "chrome", bold=True)
    face(c, x, y + 22, 30, d[0])
    c.text(x + 36, y + 28, fit(c, d[0], 12, 100), 12, fg, "meta")
    chip(c, x + 150, y + 24, ui(rng, k, ["印刷品"], ["Print"]), 12, (255, 255, 255), (97, 160, 79), "chrome")
    if k["deadline_text"]:
        c.rect(x + 330, y + 22, min(c.width(due(k), 13) + 24, mw - 400), 30, (228, 230, 234), radius=4)
        c.text(x + 342, y + 28, fit(c, due(k), 13, mw - 420), 13, fg, "body")
    y += 78
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    text = asked(rng, k, deadline=False, joined=rng.random() < 0.6)
    if rng.random() < 0.5:
        text = pick(rng, k, ["去年那批是外面印的，颜色偏了。\n"], ["Last year's were printed outside and the colours were off.\n"]) + text
    y = lines_at(c, x, y, text, 14, fg, "body", w, 1.6) + 14
    c.rect(x, y, 170, 38, (255, 255, 255), radius=6, outline=rule)
    c.rect(x + 10, y + 9, 16, 20, (220, 90, 110), radius=3)
    c.text(x + 34, y + 10, ui(rng, k, ["旧版照片.jpg"], ["old-version.jpg"]), 12, fg, "meta")
    y += 58
    steps = ui(rng, k, [["确认文字", "确认配色", "打样", "送印"]], [["Copy agreed", "Colours agreed", "Proof", "Off to print"]])
    done = rng.randrange(0, 3)
    c.text(x, y, ui(rng, k, ["清单  {a}/{b}"], ["Checklist  {a}/{b}"]).format(a=done, b=len(steps)), 15, fg, "chrome", bold=True)
    y += 28
    c.rect(x, y, w, 6, (223, 225, 230), radius=3)
    c.rect(x, y, w * done / len(steps), 6, (97, 189, 79), radius=3)
    y += 16
    for i, step in enumerate(steps):
        c.rect(x, y + 2, 14, 14, (97, 189, 79) if i < done else (255, 255, 255), radius=2, outline=grey)
        c.text(x + 24, y, step, 13, grey if i < done else fg, "meta")
        y += 24
    y += 16
    c.text(x, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    c.rect(x, y, w, 40, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 12, y + 11, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 56
    log = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["旧版源文件在共享盘的“门店”文件夹", "这个预算走市场那边"],
                                          ["the old source file is in the shop folder on the drive",
                                           "this one comes out of the marketing budget"])), ui(rng, k, ["1小时前"], ["1 hour ago"]), True),
           (d[5], ui(rng, k, ["将 {n} 加入此卡片"], ["added {n} to this card"]).format(n=d[0]), ui(rng, k, ["今天 09:12"], ["Today 9:12"]),
            False),
           (k["asker"], ui(rng, k, ["将此卡片添加到 {l}"], ["added this card to {l}"]).format(l=lists[1]),
            ui(rng, k, ["昨天 17:46"], ["Yesterday 5:46 PM"]), False)]
    for who, what, when, comment in log:
        if y + 60 > c.h - 30:
            break
        face(c, x, y, 28, who)
        if comment:
            c.text(x + 38, y, who, 13, fg, "meta", bold=True)
            c.text(x + 44 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
            c.rect(x + 38, y + 22, w - 38, 34, (255, 255, 255), radius=6, outline=rule)
            c.text(x + 48, y + 30, fit(c, what, 13, w - 60), 13, fg, "meta")
            y += 72
        else:
            line = "%s %s" % (who, what)
            named(c, x + 38, y + 2, fit(c, line, 13, w - 40), k["asker"], 13, fg, "meta")
            c.text(x + 38, y + 22, when, 11, grey, "time")
            y += 50
    # the card's side buttons
    sx = mx + mw - 190
    c.text(sx, 120, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(sx, 142 + i * 40, 168, 32, (228, 230, 234), radius=4)
        c.text(sx + 14, 149 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_kickoff_invite(rng, scale, fonts):
    """A kick-off invite open over the tutors' week in a calendar: the week's classes in their slots, and the
    event's card with its title, its time (the meeting's, not the deadline), the room, the organiser (the asker),
    the guests with their answers (the designer among them), and the description with the request."""
    k = content154(rng, *novel.item(rng, INVITE154), no_deadline=0.05)
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 230)
    accent = rng.choice([(3, 155, 229), (121, 134, 203), (213, 0, 110)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 62, (255, 255, 255))
    c.rect(0, 62, c.w, 1, rule)
    c.rect(20, 16, 30, 30, accent, radius=5)
    c.text(62, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(180, 15, 64, 32, (255, 255, 255), radius=4, outline=rule)
    c.text(194, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(270, 19, ui(rng, k, ["2025年4月"], ["April 2025"]), 19, fg, "chrome")
    face(c, c.w - 48, 14, 34, me)
    c.text_right(c.w - 58, 22, me, 13, grey, "meta")
    gx, gy = 70, 110
    days = ui(rng, k, [["周一 21", "周二 22", "周三 23", "周四 24", "周五 25"]], [["Mon 21", "Tue 22", "Wed 23", "Thu 24", "Fri 25"]])
    dw = (c.w - gx - 20) / 5
    for i, day in enumerate(days):
        c.text(gx + i * dw + 12, 76, day, 13, grey, "chrome")
    hours = list(range(9, 19))
    hh = (c.h - gy - 10) / len(hours)
    for j, hr in enumerate(hours):
        c.text_right(gx - 10, gy + j * hh - 8, "%d:00" % hr, 11, grey, "time")
        c.rect(gx, gy + j * hh, c.w - gx - 20, 1, rule)
    for i in range(6):
        c.rect(gx + i * dw, gy, 1, c.h - gy - 10, rule)
    classes = pick(rng, k, [["翻糖基础 A班", "裱花进阶", "糖花：牡丹", "蛋白糖霜挤花", "捏塑小动物", "威化纸花束"]],
                   [["Sugar paste basics A", "Piping, improvers", "Sugar peony", "Royal icing run-outs", "Modelled animals",
                     "Wafer paper bouquet"]])
    ev_day, ev_start = 2, 5
    for day in range(5):  # a class in the morning, most days one in the afternoon, none clashing with the meeting
        slots = [(rng.choice([0, 1]), rng.choice([2, 3]))]
        if rng.random() < 0.7:
            slots.append((rng.choice([6, 7]) if day == ev_day else rng.choice([5, 6]), 2))
        for start, length in slots:
            colour = mix((255, 255, 255), rng.choice([(51, 182, 121), (246, 191, 38), (230, 124, 115)]), 0.6)
            c.rect(gx + day * dw + 4, gy + start * hh + 2, dw - 10, length * hh - 4, colour, radius=4)
            c.text(gx + day * dw + 10, gy + start * hh + 6, fit(c, rng.choice(classes), 12, dw - 24), 12, fg, "meta")
    # the meeting's own block, selected
    c.rect(gx + ev_day * dw + 4, gy + ev_start * hh + 2, dw - 10, hh - 4, accent, radius=4)
    title = capital(pick(rng, k, ["{d}碰头会", "{d}对接"], ["Kick-off: {d}", "Briefing: {d}"]).format(d=k["deliverable"]))
    c.text(gx + ev_day * dw + 10, gy + ev_start * hh + 6, fit(c, title, 12, dw - 24), 12, (255, 255, 255), "meta")
    # the meeting's card, beside its block
    px = gx + (ev_day + 1) * dw + 8
    pw = c.w - px - 20
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.6), 14, pw - 96)
    context = pick(rng, k, ["见面前先把要求写在这，大家看一下。"], ["Putting what we need here first so we're all on the same page."])
    ph = 382 + 26 * len(wrap(c, title, 20, pw - 96)) + 22 * len(lines)
    py = max(76, min(gy + ev_start * hh - 140, c.h - ph - 12))
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 206), radius=12)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=12, outline=rule)
    c.text_right(px + pw - 20, py + 14, "×", 16, grey, "chrome")
    c.rect(px + 28, py + 48, 18, 18, accent, radius=4)
    y = lines_at(c, px + 64, py + 44, title, 20, fg, "meta", pw - 96, 1.3)
    c.text(px + 64, y + 2, ui(rng, k, ["4月23日 星期三 · 下午2:00 – 3:00"], ["Wednesday, 23 April · 2:00 – 3:00pm"]), 13, grey, "time")
    y += 36
    c.text(px + 64, y, pick(rng, k, ["二楼 三号教室"], ["Room 3, first floor"]), 13, fg, "meta")
    y += 32
    c.circle(px + 30, y + 2, 14, grey)
    named(c, px + 64, y, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta")
    y += 30
    c.text(px + 64, y, ui(rng, k, ["3 位邀请对象 · 2 位接受"], ["3 guests · 2 yes"]), 13, fg, "chrome")
    y += 24
    answers = ui(rng, k, [["已接受", "已接受", "待定"]], [["Yes", "Yes", "Maybe"]])
    for who, ans in zip([me, d[1], d[2]], answers):
        face(c, px + 64, y, 24, who)
        c.text(px + 96, y + 3, who, 13, fg, "meta")
        c.text(px + 104 + c.width(who, 13), y + 4, ans, 11, grey, "chrome")
        y += 30
    y += 8
    for j in range(3):  # the description's icon
        c.rect(px + 30, y + 4 + j * 5, 14, 2, grey)
    y = lines_at(c, px + 64, y, context, 13, grey, "meta", pw - 96) + 6
    for line in lines:
        c.text(px + 64, y, line, 14, fg, "body")
        y += 22
    c.rect(px, py + ph - 50, pw, 1, rule)
    c.text(px + 28, py + ph - 36, ui(rng, k, ["参加？   是   否   也许"], ["Going?   Yes   No   Maybe"]), 13, fg, "chrome")
    return c, k["truth"]


def cx_tutor_call(rng, scale, fonts):
    """The chat column of the tutors' weekly video call beside the speaker tiles: each message as "name: text" on its
    own rows with its time, the asker's carrying the request; others' chatter, one @-mentioning a colleague, the
    designer's answer; the participants' names on their tiles, the asker's among them or only in the chat."""
    k = content154(rng, *novel.item(rng, CALL154), no_size=0.15)
    c = Canvas(1320, 800, scale, (30, 31, 35), fonts)
    white, dim = (236, 238, 242), (150, 154, 162)
    d = k["decoys"]
    me = d[0]
    school = pick(rng, k, *SCHOOL154)
    c.text(20, 14, fit(c, ui(rng, k, ["{s} 讲师周会"], ["{s} tutors' weekly"]).format(s=school), 14, 500), 14, white, "chrome")
    c.circle(c.w - 420, 18, 10, (220, 60, 60))
    c.text(c.w - 402, 14, ui(rng, k, ["录制中 00:%02d:%02d"], ["REC 00:%02d:%02d"]) % (rng.randrange(10, 50), rng.randrange(60)), 12, white,
           "time")
    # the tiles
    tx, tw = 16, 860
    tiles = [d[1], d[2], d[3], me]
    if rng.random() < 0.5:
        tiles[2] = k["asker"]
    for i, who in enumerate(tiles):
        x, y = tx + (i % 2) * (tw / 2 + 4), 48 + (i // 2) * 340
        c.rect(x, y, tw / 2 - 4, 332, rng.choice([(52, 56, 64), (60, 52, 58), (46, 58, 62)]), radius=8)
        face(c, x + tw / 4 - 50, y + 118, 96, who)
        label = ui(rng, k, ["{n}（我）"], ["{n} (me)"]).format(n=who) if who == me else who
        c.rect(x + 10, y + 296, c.width(label, 13) + 20, 26, (20, 20, 24), radius=4)
        c.text(x + 20, y + 300, label, 13, white, "meta")
    # the toolbar
    c.rect(0, c.h - 56, tx + tw + 8, 56, (22, 23, 26))
    for i, b in enumerate(ui(rng, k, [["静音", "视频", "共享屏幕", "参会者 (6)", "聊天", "离开"]],
                              [["Mute", "Video", "Share", "People (6)", "Chat", "Leave"]])):
        c.text(36 + i * 138, c.h - 36, b, 12, (240, 90, 80) if i == 5 else white, "chrome")
    # the chat column
    cx = tx + tw + 24
    cw = c.w - cx - 16
    c.rect(cx - 8, 40, cw + 16, c.h - 40, (44, 46, 52))
    c.text(cx + 8, 54, ui(rng, k, ["聊天"], ["Chat"]), 15, white, "chrome", bold=True)
    c.rect(cx - 8, 84, cw + 16, 1, (70, 72, 80))
    sep = ui(rng, k, ["："], [": "])
    msgs = [(d[5], pick(rng, k, ["大家能听到我说话吗？", "我这边网有点卡"], ["Can everyone hear me?", "My connection's a bit choppy"]), "meta",
             "13:58"),
            (d[3], pick(rng, k, ["能，很清楚", "听得到"], ["Loud and clear", "Yes, fine here"]), "meta", "13:59"),
            (d[1], pick(rng, k, CHATTER154, EN_CHATTER154), "meta", "14:02"),
            (d[2], "@%s %s" % (d[3], pick(rng, k, ["下周糖花课的花材你订了没？", "试听课名单发我一下"],
                                           ["did you order the flower paste for next week?", "send me the taster list?"])), "meta", "14:05"),
            (k["asker"], pick(rng, k, ["刚才说的那个，我写在这里：", "补充一下刚才说的："], ["What I mentioned just now: ", "Writing it down: "])
             + asked(rng, k, joined=True), "body", "14:11"),
            (me, pick(rng, k, ACKS154, EN_ACKS154), "meta", "14:12"),
            (d[4], pick(rng, k, ["我下课后先走，有事微信", "麦克风好像有回声"], ["Have to leave at half past", "Someone's echoing"]), "meta", "14:15")]
    y = 100
    for who, text, role, when in msgs:
        c.text(cx + 8, y, when, 11, dim, "time")
        y += 18
        lines = wrap(c, who + sep + text, 14, cw - 16)
        if y + 22 * len(lines) > c.h - 80:
            break
        named(c, cx + 8, y, lines[0], who, 14, white, role if who != me else "meta")
        y += 22
        for line in lines[1:]:
            c.text(cx + 8, y, line, 14, white, role)
            y += 22
        y += 12
    c.rect(cx, c.h - 60, cw, 40, (58, 60, 68), radius=6)
    c.text(cx + 12, c.h - 50, ui(rng, k, ["发送给：所有人"], ["To: Everyone"]), 12, dim, "chrome")
    return c, k["truth"]


def cx_staff_forum(rng, scale, fonts):
    """A post on the school's staff community board: the board's path, the vote column, the title, the byline
    "posted by" the asker, her post with the request; the comments under it nested, the designer's answer,
    the asker's thanks, a colleague's chatter @-mentioning another; the board's side panel with its moderators."""
    k = content154(rng, *novel.item(rng, FORUM154))
    c = Canvas(1200, 880, scale, (234, 237, 240), fonts)
    fg, grey, rule = (28, 28, 30), (120, 124, 128), (214, 218, 222)
    accent = rng.choice([(210, 80, 120), (0, 121, 211), (60, 140, 100)])
    d = k["decoys"]
    school = pick(rng, k, *SCHOOL154)
    c.rect(0, 0, c.w, 50, (255, 255, 255))
    c.rect(0, 50, c.w, 1, rule)
    c.circle(18, 10, 30, accent)
    c.text(58, 14, fit(c, ui(rng, k, ["{s} 教职工社区"], ["{s} staff community"]).format(s=school), 16, 420), 16, fg, "chrome", bold=True)
    c.rect(500, 10, 360, 30, (240, 242, 244), radius=15)
    c.text(520, 16, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    face(c, c.w - 44, 10, 30, d[5])
    c.text_right(c.w - 54, 16, d[5], 13, fg, "meta")
    mx, mw = 24, 800
    c.rect(mx, 66, mw, c.h - 80, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 60, 80, ui(rng, k, ["版块：设计求助"], ["board: design requests"]), 12, accent, "chrome", bold=True)
    # the vote column
    c.text(mx + 20, 90, "▲", 16, accent, "chrome")
    c.text(mx + 18, 114, str(rng.randrange(4, 60)), 13, fg, "meta", bold=True)
    c.text(mx + 20, 136, "▼", 16, grey, "chrome")
    named(c, mx + 60, 102, ui(rng, k, ["由 {n} 发布 · 3小时前"], ["Posted by {n} · 3 hours ago"]).format(n=k["asker"]), k["asker"], 12,
          grey, "time")
    title = capital(pick(rng, k, ["求助：{d}", "谁能帮忙做{d}"], ["Help wanted: {d}", "Anyone free for a {d}?"]).format(d=k["deliverable"]))
    y = lines_at(c, mx + 60, 126, title, 20, fg, "meta", mw - 90, 1.3, bold=True) + 12
    chip(c, mx + 60, y, ui(rng, k, ["设计"], ["Design"]), 11, (255, 255, 255), accent, "chrome")
    y += 36
    context = pick(rng, k, ["这学期结课的学员比往年多，以前都是我们手写手画的，想正式一点。", "比赛和校友活动都在六月，评委那边也提了要求。"],
                   ["More students finishing this term than ever, and we've always done these by hand; time for something proper.",
                    "The competition and the alumni do are both in June, and the judges have asked for something tidier."])
    y = lines_at(c, mx + 60, y, context, 14, fg, "meta", mw - 90, 1.6) + 2
    y = lines_at(c, mx + 60, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", mw - 90, 1.6) + 10
    c.text(mx + 60, y, ui(rng, k, ["3 条评论   分享   收藏"], ["3 comments   Share   Save"]), 12, grey, "chrome")
    y += 30
    c.rect(mx + 60, y, mw - 90, 60, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 74, y + 10, ui(rng, k, ["写下你的评论"], ["What are your thoughts?"]), 13, grey, "chrome")
    y += 84
    comments = [(d[0], pick(rng, k, ACKS154, EN_ACKS154), 0, ui(rng, k, ["2小时前"], ["2 hr. ago"])),
                (k["asker"], pick(rng, k, ["太好了，照片今晚发你", "谢谢！素材在共享盘"], ["Brilliant, photos tonight", "Thank you! Files are on the drive"]),
                 1, ui(rng, k, ["1小时前"], ["1 hr. ago"])),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER154, EN_CHATTER154)), 0, ui(rng, k, ["40分钟前"], ["40 min. ago"]))]
    for who, text, depth, when in comments:
        x = mx + 60 + depth * 36
        lines = wrap(c, text, 14, mw - 150 - depth * 36)
        if y + 40 + 22 * len(lines) > c.h - 30:
            break
        if depth:
            c.rect(x - 22, y - 8, 2, 40 + 22 * len(lines), rule)
        face(c, x, y, 24, who)
        c.text(x + 32, y + 3, who, 13, fg, "meta", bold=True)
        c.text(x + 40 + c.width(who, 13, True), y + 4, "· " + when, 12, grey, "time")
        yy = y + 32
        for line in lines:
            c.text(x + 32, yy, line, 14, fg, "meta")
            yy += 22
        c.text(x + 32, yy + 4, ui(rng, k, ["▲ %d ▼   回复"], ["▲ %d ▼   Reply"]) % rng.randrange(1, 9), 11, grey, "chrome")
        y = yy + 34
    # more of the board under the thread
    more = pick(rng, k, [["暑期班海报用哪张合影？", "新讲师介绍卡的照片", "教室门牌换新字体了吗", "糖花材料包说明书改版"]],
                [["Which group photo for the summer poster?", "Photos for the new tutor cards", "Did the door signs get the new type?",
                  "Sugar flower kit insert, second go"]])
    y += 10
    if y + 80 < c.h - 20:
        c.rect(mx + 60, y, mw - 90, 1, rule)
        c.text(mx + 60, y + 16, ui(rng, k, ["本版其他帖子"], ["More from this board"]), 13, grey, "chrome", bold=True)
        y += 48
    for topic, who in zip(more, others154(rng, k, len(more))):
        if y + 50 > c.h - 20:
            break
        c.text(mx + 60, y, topic, 14, fg, "meta")
        c.text(mx + 60, y + 22, ui(rng, k, ["{n} · {c} 条评论"], ["{n} · {c} comments"]).format(n=who, c=rng.randrange(2, 12)), 12, grey,
               "meta")
        y += 56
    # the side panel
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 66, sw, 250, (255, 255, 255), radius=6, outline=rule)
    c.rect(sx, 66, sw, 40, accent, radius=6)
    c.text(sx + 14, 76, ui(rng, k, ["关于本版"], ["About this board"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 14, 120, ui(rng, k, ["给设计的需求发这里，写清尺寸和日期。"], ["Post what you need from design here, with sizes and dates."]),
             13, fg, "meta", sw - 28)
    c.text(sx + 14, 184, ui(rng, k, ["版主"], ["Moderators"]), 13, grey, "chrome", bold=True)
    for i, m in enumerate([d[3], d[4]]):
        face(c, sx + 14, 210 + i * 40, 26, m)
        c.text(sx + 48, 214 + i * 40, fit(c, m, 13, sw - 64), 13, fg, "meta")
    return c, k["truth"]


def cx_whiteboard_photo(rng, scale, fonts):
    """The practice room's whiteboard, photographed: marker notes (this week's bench duty, a reminder), the printed
    class timetable with its tutors held up by magnets, and an index card handwritten to the designer with the
    request, signed by the asker under it."""
    k = content154(rng, *novel.item(rng, WALL154), no_size=0.15)
    c = Canvas(1000, 760, scale, (150, 140, 128), fonts)
    d = k["decoys"]
    c.rect(24, 24, 952, 712, (176, 180, 186))
    c.rect(36, 36, 928, 688, (246, 247, 248))
    for i in range(6):  # old marker ghosts never quite wiped off
        c.rect(rng.uniform(60, 800), rng.uniform(60, 680), rng.uniform(60, 160), 3, (232, 234, 238))
    marker = rng.choice([(30, 60, 160), (40, 40, 44)])
    pen_text(c, MARKER154, 64, 60, ui(rng, k, ["本周值日："], ["Bench duty:"]), 22, marker, "meta")
    pen_text(c, MARKER154, 84, 94, d[1], 22, marker, "meta")
    pen_text(c, MARKER154, 84, 126, d[2], 22, marker, "meta")
    pen_text(c, MARKER154, 64, 170, pick(rng, k, ["用完的裱花袋别扔水槽！"], ["Used piping bags NOT in the sink!"]), 20, (200, 50, 50),
             "meta")
    # the printed timetable
    tx, ty, tw = 64, 236, 390
    c.rect(tx + 4, ty + 5, tw, 420, (190, 192, 196))
    c.rect(tx, ty, tw, 420, (255, 255, 255))
    ink = (40, 40, 46)
    c.text(tx + 18, ty + 16, ui(rng, k, ["本周课表"], ["THIS WEEK"]), 16, ink, "chrome", bold=True)
    tutors = [d[3], d[4]] + others154(rng, k, 3)
    slots = pick(rng, k, [["周一 翻糖基础", "周二 蛋白糖霜", "周三 糖花：玫瑰", "周四 捏塑", "周六 婚礼蛋糕"]],
                 [["Mon sugar paste basics", "Tue royal icing", "Wed sugar roses", "Thu modelling", "Sat wedding cakes"]])
    y = ty + 54
    for slot, tutor in zip(slots, tutors):
        c.text(tx + 18, y, slot, 13, ink, "meta")
        c.text(tx + 18, y + 20, ui(rng, k, ["讲师：{n}"], ["Tutor: {n}"]).format(n=tutor), 12, (100, 100, 106), "meta")
        y += 70
    for mxx in (tx + 20, tx + tw - 40):
        c.circle(mxx, ty - 8, 22, rng.choice([(220, 60, 60), (60, 140, 220), (250, 190, 40)]))
    # the index card
    cx, cy, cw, ch = 510, 100, 420, 430
    c.rect(cx + 5, cy + 6, cw, ch, (190, 192, 196))
    c.rect(cx, cy, cw, ch, (255, 253, 244))
    c.rect(cx, cy + 48, cw, 2, (230, 120, 130))
    for j in range(10):
        c.rect(cx, cy + 92 + j * 34, cw, 1, (176, 200, 230))
    c.circle(cx + cw / 2 - 11, cy - 10, 22, rng.choice([(60, 170, 90), (150, 80, 200)]))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (120, 40, 90)])
    pen_text(c, HAND154, cx + 18, cy + 12, pick(rng, k, ["{n}（设计）："], ["{n} (design) -"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 62
    for line in in_pen(c, HAND154, wrap, asked(rng, k, joined=True), 20, cw - 44):
        if y > cy + ch - 100:
            break
        pen_text(c, HAND154, cx + 20, y, line, 20, pen, "body")
        y += 34
    pen_text(c, HAND154, cx + 20, y, pick(rng, k, ["多谢啦！"], ["Thank you!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND154, cx + cw - 30 - in_pen(c, HAND154, lambda c: c.width(sign, 20)), y + 36, sign, 20, pen, "sender")
    # a sugar rose left drying on the ledge
    c.rect(36, 724, 928, 12, (160, 164, 170))
    sugar_rose(c, 620, 664, 60, rng.choice([(240, 150, 170), (250, 220, 120)]))
    sugar_rose(c, 700, 674, 50, rng.choice([(240, 150, 170), (200, 170, 230)]))
    photographed(c, rng)
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The school shop's back office open on a custom edible-print order: the order list down the left (other
    buyers), the order's label and value rows (the buyer, the item, the size and the date wanted, who handles it and
    who designs it), the buyer's note with the request, and a staff member's internal note @-mentioning another."""
    k = buyer154(rng, *novel.item(rng, ORDER154), no_size=0.1, no_deadline=0.15)
    c = Canvas(1300, 800, scale, (243, 244, 247), fonts)
    fg, grey, rule = (30, 33, 40), (112, 117, 128), (223, 226, 231)
    accent = rng.choice([(230, 90, 120), (250, 120, 40), (60, 130, 210)])
    d = k["decoys"]
    school = pick(rng, k, *SCHOOL154)
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.rect(0, 54, c.w, 1, rule)
    c.rect(18, 13, 28, 28, accent, radius=6)
    c.text(58, 16, fit(c, ui(rng, k, ["{s} 小店后台"], ["{s} shop admin"]).format(s=school), 16, 460), 16, fg, "chrome", bold=True)
    face(c, c.w - 46, 11, 32, d[1])
    c.text_right(c.w - 56, 18, d[1], 13, fg, "meta")
    # the order list
    lx, lw = 0, 300
    c.rect(lx, 55, lw, c.h - 55, (255, 255, 255))
    c.rect(lx + lw, 55, 1, c.h - 55, rule)
    c.text(lx + 18, 72, ui(rng, k, ["待处理订单"], ["Orders to handle"]), 14, fg, "chrome", bold=True)
    no = rng.randrange(20250400, 20250499) * 100 + rng.randrange(10, 99)
    buyers = [d[2], k["asker"], d[3]] + others154(rng, k, 3)
    goods = pick(rng, k, [["裱花嘴套装 24件", None, "食用色膏 12色", "硅胶花瓣模具", "转台 30cm", "蛋糕托板 10寸 ×5"]],
                 [["Piping nozzle set, 24", None, "Gel colours, 12", "Silicone petal veiner", "Turntable 30 cm", "Cake drums 10\" x5"]])
    y = 104
    for i, (who, what) in enumerate(zip(buyers, goods)):
        sel = who == k["asker"]
        if sel:
            c.rect(lx, y - 8, lw, 70, mix((255, 255, 255), accent, 0.12))
            c.rect(lx, y - 8, 4, 70, accent)
        c.text(lx + 18, y, "#%d" % (no + i - 1), 11, grey, "chrome")
        c.text(lx + 18, y + 18, fit(c, who, 13, lw - 36), 13, fg, "meta", bold=sel)
        c.text(lx + 18, y + 38, fit(c, what or capital(k["deliverable"]), 12, lw - 36), 12, grey, "meta")
        c.rect(lx, y + 62, lw, 1, rule)
        y += 70
    # the order
    px, pw = lw + 24, c.w - lw - 48
    c.rect(px, 74, pw, c.h - 94, (255, 255, 255), radius=8, outline=rule)
    head = "%s #%d" % (ui(rng, k, ["订单"], ["Order"]), no)
    c.text(px + 24, 92, head, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(head, 19, True), 95, ui(rng, k, ["已付款 · 待设计"], ["Paid · awaiting artwork"]), 12, (255, 255, 255),
         accent, "chrome")
    c.text_right(px + pw - 24, 96, ui(rng, k, ["下单时间 4月19日 22:31"], ["Placed 19 Apr, 22:31"]), 12, grey, "time")
    c.rect(px + 24, 128, pw - 48, 1, rule)
    item = ui(rng, k, ["定制图案 · {d}"], ["Custom print · {d}"]).format(d=k["deliverable"])
    rows = [(ui(rng, k, ["买家"], ["Buyer"]), k["asker"], "sender"),
            (ui(rng, k, ["商品"], ["Item"]), item, "meta"),
            (ui(rng, k, ["规格"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["期望发货"], ["Wanted by"]), dash(due(k)), "body"),
            (ui(rng, k, ["客服"], ["Handled by"]), d[1], "meta"),
            (ui(rng, k, ["设计"], ["Artwork by"]), d[0], "meta")]
    lab = 120
    half = (pw - 48) / 2
    y0 = 146
    for i, row in enumerate(rows):
        col, r = i % 2, i // 2
        face_rows(c, px + 24 + col * half, y0 + r * 40, [row], (k["asker"], d[0], d[1]), lab, half - lab - 20, fg, grey)
    y = y0 + 3 * 40 + 10
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 18
    c.text(px + 24, y, ui(rng, k, ["买家留言"], ["Buyer's note"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.6:
        text = pick(rng, k, ["女儿七岁生日，蛋糕是自己在家做的。\n", "上次在你们这学的糖花，这次想自己做一个。\n"],
                    ["It's for my daughter's seventh, I'm baking the cake myself.\n",
                     "I learnt sugar flowers with you last year and want to do this one myself.\n"]) + text
    tlines = wrap(c, text, 14, pw - 76)
    c.rect(px + 24, y + 26, pw - 48, 30 + 22 * len(tlines), (252, 250, 244), radius=6, outline=(240, 226, 190))
    yy = y + 40
    for line in tlines:
        c.text(px + 38, yy, line, 14, fg, "body")
        yy += 22
    y = yy + 30
    c.text(px + 24, y, ui(rng, k, ["附件：参考图_1.jpg、参考图_2.jpg"], ["Attachments: idea-1.jpg, idea-2.jpg"]), 12, accent, "meta")
    y += 36
    c.text(px + 24, y, ui(rng, k, ["内部备注"], ["Internal notes"]), 14, grey, "chrome")
    y += 28
    note = "@%s %s" % (d[4], pick(rng, k, ["威化纸库存只剩两包，记得补", "这个客户上次的图还在设计盘里"],
                                  ["only two packs of wafer paper left, please reorder", "this customer's last artwork is on the design drive"]))
    c.rect(px + 24, y, pw - 48, 64, (255, 248, 224), radius=6)
    face(c, px + 36, y + 12, 24, d[5])
    c.text(px + 68, y + 10, d[5], 13, fg, "meta", bold=True)
    c.text(px + 76 + c.width(d[5], 13, True), y + 11, when154(rng, k), 11, grey, "time")
    c.text(px + 68, y + 34, fit(c, note, 13, pw - 110), 13, fg, "meta")
    y += 96
    if y + 120 < c.h - 20:  # the order's progress and what was paid
        steps = ui(rng, k, [["下单", "付款", "设计确认", "打印", "发货"]], [["Placed", "Paid", "Artwork approved", "Printed", "Shipped"]])
        sw = (pw - 48) / len(steps)
        c.rect(px + 24 + sw / 2, y + 9, sw * (len(steps) - 1), 2, rule)
        for i, step in enumerate(steps):
            sx = px + 24 + i * sw + sw / 2
            c.circle(sx - 10, y, 20, accent if i < 2 else rule)
            if i >= 2:
                c.circle(sx - 7, y + 3, 14, (255, 255, 255))
            c.text(sx - c.width(step, 12) / 2, y + 28, step, 12, fg if i < 2 else grey, "chrome")
        y += 70
        price = rng.choice([38, 45, 58, 66])
        paid = ui(rng, k, ["商品 ¥{a}.00   运费 ¥{b}.00   实付 ¥{t}.00"], ["Item £{a}.00   Postage £{b}.00   Paid £{t}.00"])
        c.text_right(px + pw - 24, y, paid.format(a=price, b=8, t=price + 8), 13, fg, "meta")
    return c, k["truth"]


LOOKS154 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS154, "novel154.")
