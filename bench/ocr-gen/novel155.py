#!/usr/bin/python3 -B
"""A hundred-and-fifty-fifth group of screens, all from orchestras' librarians and
music-hire libraries (the players' group chat on a phone with a part's PDF
shared into it, the librarian's mail in a desktop client forwarding the hire
library's mail under it, the programme notes' draft in an online document
with its comment column, the hire library's web shop open on one order with
the customer's note, the library's task board with one card open over it,
the library's whiteboard photographed with a marker note on it, a calendar
with a meeting's details open over the week, a direct chat on a phone with a
voice message written out under it), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel155.py --out DIR [--seed novel155] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel155.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON155 = "于武闫龙万严孔毛"
RARE155 = "乐管"
GIVEN155 = ["韵笙", "谱晴", "琴舟", "笛远", "箫竹", "钧韶", "咏弦", "筝月", "瑟然", "谱安", "弦川", "琴歌", "韶舟"]
EN_FIRST155 = ["Ignaz", "Mathilde", "Amadea", "Antonin", "Bedrich", "Ferruccio", "Leokadia", "Ottokar"]
EN_LAST155 = ["Stringer", "Fiddes", "Tromans", "Cantrell", "Semple", "Pizzey", "Rosser", "Wenzel"]
PINYIN155 = ["Wu Puqing", "Yan Qinzhou", "Long Diyuan", "Wan Xiaozhu", "Kong Zhengyue", "Mao Xianchuan"]

ASKS155 = ["谱库这边想请设计做个{d}", "{d}想劳烦设计同事出一版", "乐团想要一个{d}，辛苦了", "能不能请设计帮我们弄个{d}"]
EN_ASKS155 = ["Could design put together a {d} for the library?", "The orchestra would be glad of a {d}",
              "Is there any chance of a {d} from design?", "We're after a {d}, if design can fit it in"]
# banners for the hall are measured large, labels and cards small, covers and booklets as pages, posts in pixels
LARGE155 = ([("宽6米 高1.5米", "6m×1.5m"), ("240×90厘米", "240cm×90cm"), ("1750×480mm", "1750mm×480mm"), ("A0 落地架", "A0")],
            [("6 m wide by 1.5 m high", "6m×1.5m"), ("240 x 90 cm", "240cm×90cm"), ("1750 x 480 mm", "1750mm×480mm"),
             ("A0, on a stand", "A0")])
SMALL155 = ([("40×15毫米", "40mm×15mm"), ("A6 正背双面", "A6"), ("9×5cm", "9cm×5cm"), ("88×55毫米", "88mm×55mm")],
            [("40 x 15 mm", "40mm×15mm"), ("A6, double-sided", "A6"), ("9 by 5 cm", "9cm×5cm")])
PAGE155 = ([("A4 谱页大小", "A4"), ("230×305毫米", "230mm×305mm"), ("B5 骑马钉 16页", "B5")],
           [("A4, same as the parts", "A4"), ("230 x 305 mm", "230mm×305mm"), ("B5, staple-bound, 16pp", "B5")])
SCREEN155 = ([("1080*1920 竖屏", "1080×1920"), ("1200*628 横图", "1200×628"), ("1080*1350", "1080×1350")],
             [("1080 x 1920, upright", "1080×1920"), ("1200 x 628 for the web", "1200×628"), ("1080 x 1350, portrait", "1080×1350")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT155 = [(("巡演乐器箱吊牌", "乐器箱吊牌"), ("set of tour case tags", "tour case tags"), [SMALL155]),
           (("室内乐系列海报", "室内乐系列"), ("chamber series poster", "chamber series"), [LARGE155, SCREEN155]),
           (("演奏员分谱封套", "分谱封套"), ("set of players' part covers", "part covers"), [PAGE155])]
MAIL155 = [(("租借乐谱封面贴", "封面贴"), ("hire set cover sticker", "cover sticker"), [SMALL155]),
           (("委约新作宣传海报", "委约新作"), ("new commission poster", "new commission"), [LARGE155, SCREEN155]),
           (("出租谱目录册", "出租谱目录"), ("hire list booklet", "hire list"), [PAGE155])]
DOC155 = [(("曲目介绍页插图", "曲目介绍"), ("programme note illustration", "programme note"), [PAGE155]),
          (("演出季手册封面", "演出季手册"), ("subscription brochure cover", "subscription brochure"), [PAGE155]),
          (("加演曲目公告长图", "加演曲目"), ("encore announcement graphic", "encore announcement"), [SCREEN155])]
ORDER155 = [(("乐团徽标分谱封皮", "徽标封皮"), ("set of crested part binders", "part binders"), [PAGE155]),
            (("谱架前挡布", "谱架前挡"), ("set of stand banners", "stand banners"), [LARGE155]),
            (("还谱日期卡", "还谱日期卡"), ("return-by card", "return-by card"), [SMALL155])]
BOARD155 = [(("开幕音乐会主视觉", "开幕主视觉"), ("gala opening key visual", "gala opening"), [LARGE155, SCREEN155]),
            (("弓法符号说明页", "弓法说明"), ("bowing key sheet", "bowing key"), [PAGE155]),
            (("乐器室门牌", "乐器室门牌"), ("instrument store plaque", "store plaque"), [SMALL155, PAGE155])]
WHITE155 = [(("谱库借还须知", "借还须知"), ("library loans notice", "loans notice"), [LARGE155, PAGE155]),
            (("分谱条形码标签", "条形码标签"), ("barcode label sheet for the parts", "barcode label sheet"), [SMALL155]),
            (("谱库搬迁告示", "搬迁告示"), ("library relocation notice", "relocation notice"), [LARGE155])]
INVITE155 = [(("新演出季发布会背景板", "发布会背景板"), ("season reveal backdrop", "reveal backdrop"), [LARGE155]),
             (("青少年专场导赏手册", "导赏手册"), ("family concert activity booklet", "activity booklet"), [PAGE155]),
             (("赞助人答谢宴菜单", "答谢宴菜单"), ("patrons' reception menu", "reception menu"), [SMALL155, PAGE155])]
VOICE155 = [(("排练时刻长图", "排练时刻"), ("rehearsal timetable graphic", "rehearsal timetable"), [SCREEN155]),
            (("观众入场指引海报", "入场指引"), ("audience way-in poster", "way-in poster"), [LARGE155, SCREEN155]),
            (("谱面勘误单", "勘误单"), ("parts errata slip", "errata slip"), [SMALL155, PAGE155])]

SIZE_FORMS155 = ["尺寸参照{s}", "做{s}的版", "按谱库惯例出{s}"]
EN_SIZE_FORMS155 = ["{s} as the finished size", "cut down to {s}", "to the library's usual {s}"]
DEADLINES155 = [("周四带排前", "周四带排"), ("4月9日上午十点前", "4月9日上午十点"), ("谱子寄出前", "谱子寄出"),
                ("总彩排前", "总彩排"), ("演出季发布会前", "演出季发布会"), ("下周一发谱前", "下周一发谱")]
EN_DEADLINES155 = [("before Thursday's tutti call", "Thursday's tutti call"), ("by 10am on the 9th", "10am on the 9th"),
                   ("before the parts go out", "parts go out"), ("ahead of the general rehearsal", "general rehearsal"),
                   ("by the season reveal", "season reveal")]
DEADLINE_FORMS155 = ["{t}务请办妥", "{t}得交到谱库", "{t}拜托赶出来"]
EN_DEADLINE_FORMS155 = ["{t} would save my life", "on the stands {t}", "{t}, the players are asking"]
CHATTER155 = ["二提第三本分谱少了一页", "谱库的影印机又卡纸了", "练习用的弱音器谁拿错了", "下周换谱记得带铅笔和橡皮", "定音鼓的谱还在指挥那"]
EN_CHATTER155 = ["Second oboe's part is missing page 3", "The library copier has jammed again",
                 "Whoever borrowed my spare bow, pop it back", "Pencil only on hire parts, please, no biro"]
ACKS155 = ["好，把节目单定稿发我", "收到，下周一前给初稿", "行，我沿用上个演出季的字体", "没问题，演奏员名单谁最后核对？"]
EN_ACKS155 = ["Sure, send me the final running order", "First draft before Monday", "I'll carry over last season's type",
              "No problem, who checks the players' list?"]


person155 = novel.person_of(EN_FIRST155, EN_LAST155, PINYIN155, ["Wu", "Yan", "Kong"], RARE155, COMMON155, GIVEN155,
                            rare_share=0.02)


WORDS155 = dict(person=person155, asks=(ASKS155, EN_ASKS155), deadlines=(DEADLINES155, EN_DEADLINES155),
                size_forms=(SIZE_FORMS155, EN_SIZE_FORMS155), deadline_forms=(DEADLINE_FORMS155, EN_DEADLINE_FORMS155),
                mend=novel.as_written)


content155 = novel.content_of(WORDS155, EN_FIRST155, EN_LAST155)


def when155(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "16:24", "昨天 21:37"], ["just now", "6 min ago", "4:24 PM", "Yesterday 9:37 PM"])


def others155(rng, k, n):
    """n more people of the screen (players, conductors, hire staff) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person155)


def works155(rng, k, n):
    """n of the works on the stands, in the screen's language."""
    return rng.sample(WORKS155[1] if k["english"] else WORKS155[0], n)


def shades155(th):
    """(other's bubble, own bubble): a theme that outlines its white bubbles gets them shaded instead."""
    if th.get("outline"):
        return mix(th["bg"], th["text"], 0.06), mix(th["bg"], th["accent"], 0.16)
    return th["other"], th["own"]


def upper(text):
    return text[0].upper() + text[1:]


MARKER155 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-DemiLight.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-DemiLight.ttc", 2)
ORCH155 = (["澄江交响乐团", "北麓青年管弦乐团", "柳汀室内乐团"], ["Wrenfield Sinfonia", "Ashcombe Philharmonic", "Tollmere Chamber Orchestra"])
DOMAINS155 = {"澄江交响乐团": "chengjiang-so.cn", "北麓青年管弦乐团": "beilu-yo.cn", "柳汀室内乐团": "liuting-co.cn",
              "Wrenfield Sinfonia": "wrenfieldsinfonia.org", "Ashcombe Philharmonic": "ashcombephil.org.uk",
              "Tollmere Chamber Orchestra": "tollmerechamber.org"}
HIRE155 = (["乐府谱务出租", "知音乐谱租赁"], ["Fermata Music Hire", "Stavewell Hire Library"])
WORKS155 = (["勃拉姆斯 第二交响曲", "德沃夏克 大提琴协奏曲", "西贝柳斯 第五交响曲", "拉威尔 鹅妈妈组曲", "埃尔加 谜语变奏曲"],
            ["Brahms Symphony No. 2", "Dvorak Cello Concerto", "Sibelius Symphony No. 5", "Ravel Ma mère l'Oye", "Elgar Enigma Variations"])


def staves(c, x, y, w, colour, n=3, gap=30):
    """A part's page in miniature: staves of five lines and a few note heads."""
    for s in range(n):
        top = y + s * gap
        for j in range(5):
            c.rect(x, top + j * 3, w, 1, colour)
        for i in range(6):
            c.circle(x + 10 + i * (w - 20) / 6, top + (i * 5 % 4) * 3 - 1, 3.5, colour)


# ---------------------------------------------------------------- looks

def cx_players_chat(rng, scale, fonts):
    """The orchestra's players' group chat on a phone: the section leader @-mentioning a player, a player sharing a
    part's PDF, chatter, then the asker (her name over her bubbles) with the request; a player answers quoting
    her; the phone's owner writes on the right, unnamed. The oldest messages scroll away when the request would not
    fit."""
    k = content155(rng, *novel.item(rng, CHAT155))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    orch = pick(rng, k, *ORCH155)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["{o}·全体(%d)"], ["{o} players (%d)"]).format(o=orch) % rng.randrange(40, 80), "chrome")
    other, own = shades155(th)
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    work = pick(rng, k, *WORKS155)
    pdf = ui(rng, k, ["{w}_中提琴.pdf"], ["{w} - Viola.pdf"]).format(w=work)
    items = [(d[1], pick(rng, k, ["@{m} 明天带排你坐第二谱台", "@{m} 你那本分谱周五前还谱库"],
                         ["@{m} you're on desk two tomorrow", "@{m} your part is due back at the library Friday"]).format(m=d[2]), "meta"),
             (d[4], "pdf", "meta"),
             (d[2], pick(rng, k, CHATTER155, EN_CHATTER155), "meta"),
             ("time", when155(rng, k), "time"),
             (k["asker"], pick(rng, k, ["下个月的演出我这边在准备谱子，顺便有件事", "谱库这周事多，先说正事"],
                                   ["Getting the parts ready for next month, and one more thing", "Busy week in the library, but quickly"]),
              "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS155, EN_ACKS155), "quote"))
    items.append(("me", pick(rng, k, ["我来跟，周末发你们看", "好的，我今晚先排版"], ["I'll take it, drafts at the weekend", "On it tonight"]),
                  "meta"))

    def pdf_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 74, other, radius=8)
        c.rect(66, y + 10, 40, 52, (250, 250, 248), radius=3)
        staves(c, 70, y + 16, 32, (120, 120, 120), n=2, gap=18)
        c.text(116, y + 12, fit(c, pdf, 13, w - 70), 13, fg, "meta")
        c.text(116, y + 36, "PDF · %.1f MB" % rng.uniform(1.2, 9.8), 11, grey, "meta")
        return y + 86

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"pdf": pdf_card}, own=own, other=other)

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """The orchestra librarian's mail in a desktop client, read in a wide pane: the asker in From, the designer
    (signed in) in To and a colleague in Cc; her request and signature, then the hire library's mail she forwards
    under it with its own From, Date and To rows."""
    k = content155(rng, *novel.item(rng, MAIL155), no_size=0.1)
    c = Canvas(1180, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (224, 226, 230)
    accent = rng.choice([(40, 90, 170), (120, 40, 90), (20, 110, 100)])
    d = k["decoys"]
    me = d[0]
    orch = pick(rng, k, *ORCH155)
    hire = pick(rng, k, *HIRE155)
    c.rect(0, 0, c.w, 44, (246, 247, 249))
    c.rect(0, 44, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "归档", "删除"]], [["Reply", "Reply all", "Forward", "Archive", "Delete"]])):
        c.text(24 + i * 96, 13, b, 13, fg, "chrome")
    face(c, c.w - 44, 6, 32, me)
    c.text_right(c.w - 54, 13, me, 13, fg, "meta")
    c.rect(0, 45, 64, c.h - 45, (240, 242, 246))
    for i in range(5):
        c.rect(18, 70 + i * 54, 28, 28, mix((240, 242, 246), accent, 0.35 if i else 0.9), radius=6)
    x, w = 104, c.w - 150
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=pick(rng, k, ["{h} 租谱确认 #{n}"], ["{h} hire confirmation #{n}"])
                                                              .format(h=hire, n=rng.randrange(2000, 9999)))
    c.text(x, 66, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 108, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    domain = DOMAINS155[orch]
    c.text(x + 52, 106, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 105, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 14, True), 106, "<library@%s>" % domain, 12, grey, "meta")
    c.text(x + 52, 128, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 128, me, 12, fg, "meta")
    c.text(x + 52, 148, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 148, d[1], 12, fg, "meta")
    c.text_right(x + w, 106, ui(rng, k, ["4月2日 周三 10:48"], ["Wed 2 Apr, 10:48"]), 12, grey, "time")
    c.rect(x, 176, w, 1, rule)
    y = 194
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["{h}把这次的租谱确认发来了（见下面转发的邮件），谱子下周到。"],
                               ["{h} have confirmed this hire (their mail is below), and the parts arrive next week."])
                 .format(h=hire), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{o} · 乐谱管理"], ["Orchestra Librarian · {o}"]).format(o=orch), 12, grey, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    hmail = {"乐府谱务出租": "zulin@yuefu-pu.cn", "知音乐谱租赁": "kefu@zhiyin-score.cn", "Fermata Music Hire": "hires@fermatamusic.co.uk",
             "Stavewell Hire Library": "orders@stavewell.co.uk"}[hire]
    for label, value in ui(rng, k, [[("发件人：", "{h} <{m}>"), ("日期：", "2025年4月1日 17:05"), ("主题：", "租谱确认 #{n}"),
                                     ("收件人：", "{a}")]],
                           [[("From:", "{h} <{m}>"), ("Date:", "Tue, 1 Apr 2025 at 17:05"), ("Subject:", "Hire confirmation #{n}"),
                             ("To:", "{a}")]]):
        value = value.format(h=d[3], m=hmail, n=rng.randrange(2000, 9999), a=k["asker"])
        c.text(x, y, label + " " + value, 12, grey, "meta")
        y += 20
    y += 8
    quoted = pick(rng, k, ["您好：{w} 的全套乐谱（弦乐 8.7.6.5.4 及管乐分谱）已备好，4月8日寄出，租期至5月20日。"
                           "请勿用钢笔在谱上做记号，归还时请擦去铅笔记号。{h}"],
                  ["Dear librarian, the full set for {w} (strings 8.7.6.5.4 plus wind parts) is ready and ships on 8 April; "
                   "the hire runs to 20 May. Please mark in pencil only and rub it out before the parts come back. {h}"]) \
        .format(w=pick(rng, k, *WORKS155), h=hire)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 30 < c.h - 10:
        c.text(x + 14, y + 4, d[3], 13, grey, "quote")
    return c, k["truth"]


def cx_notes_doc(rng, scale, fonts):
    """The concert's programme notes in an online document, its comment column open: the running order, a note's
    byline, the players' list; the asker opens a thread on a heading with the request and the designer answers in
    it; another comment @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content155(rng, *novel.item(rng, DOC155))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 60, 120), (30, 120, 70)])
    d = k["decoys"]
    orch = pick(rng, k, *ORCH155)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{o} 五月音乐会 节目册文字"], ["{o}: May concert programme text"]).format(o=orch)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 16:02 保存"], ["Owner: {n} · saved today 16:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    h1 = y
    c.text(x, y, pick(rng, k, ["一、曲目"], ["1. Running order"]), 17, fg, "meta", bold=True)
    y += 34
    works = works155(rng, k, 3)
    for i, wk in enumerate(works):
        c.text(x, y, wk, 14, fg, "meta")
        c.text_right(x + w, y, ui(rng, k, ["约 %d 分钟"], ["c. %d min"]) % rng.randrange(12, 44), 13, grey, "meta")
        y += 26
        if i == 1:
            c.text(x, y, ui(rng, k, ["— 中场休息 —"], ["— Interval —"]), 13, grey, "meta")
            y += 26
    y += 16
    hy = y
    heading = pick(rng, k, ["二、曲目解说"], ["2. About the music"])
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 32
    c.text(x, y, ui(rng, k, ["撰文 / {n}"], ["Notes by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["这部作品写于作曲家一生中最明亮的夏天，第一乐章的圆号主题贯穿全曲，末乐章在铜管的齐奏中收束。"],
                               ["Written in the composer's sunniest summer, the work carries the horn theme of its first "
                                "movement all the way through, and ends on the full brass."]), 14, fg, "meta", w, 1.7) + 16
    ty = y
    c.text(x, y, pick(rng, k, ["三、演奏员名单"], ["3. The players"]), 17, fg, "meta", bold=True)
    y += 34
    players = others155(rng, k, 6)
    seats = ui(rng, k, [["首席", "第二小提琴首席", "中提琴首席", "大提琴首席", "长笛首席", "圆号首席"]],
               [["Leader", "Principal 2nd violin", "Principal viola", "Principal cello", "Principal flute", "Principal horn"]])
    for i in range(3):
        for j in range(2):
            n = i * 2 + j
            c.text(x + j * 330, y, fit(c, "%s  %s" % (seats[n], players[n]), 13, 320), 13, fg, "meta")
        y += 24
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["演出时长要不要写进去？", "中场休息写二十分钟吗？"],
                                                 ["should the timings go in?", "is the interval twenty minutes?"])), h1, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS155, EN_ACKS155))]),
                (d[3], pick(rng, k, ["名单已和乐队首席核对", "座次都对上了"], ["List checked with the leader", "Seating all matches"]), ty,
                 "resolved", [])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when155, y=74)
    return c, k["truth"]


def cx_hire_order(rng, scale, fonts):
    """The music-hire library's web shop, open on one order in its admin: the hired sets as line items with their
    dates, the customer's note to the library with the request, a customer card with the asker's name, the
    delivery contact and the staff member handling it, and the order's timeline."""
    k = content155(rng, *novel.item(rng, ORDER155), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 820, scale, (241, 242, 245), fonts)
    fg, grey, rule = (26, 30, 38), (110, 116, 126), (222, 225, 230)
    accent = rng.choice([(0, 102, 94), (92, 60, 150), (170, 80, 20)])
    d = k["decoys"]
    hire = pick(rng, k, *HIRE155)
    orch = pick(rng, k, *ORCH155)
    c.rect(0, 0, c.w, 56, (28, 32, 40))
    c.text(24, 17, hire + ui(rng, k, [" · 店铺后台"], [" · Shop admin"]), 16, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 46, 12, 32, d[0])
    c.text_right(c.w - 56, 19, d[0], 13, (230, 232, 236), "meta")
    no = "#%d" % rng.randrange(10400, 19999)
    c.text(32, 76, ui(rng, k, ["‹ 订单"], ["‹ Orders"]), 13, accent, "chrome")
    c.text(32, 100, ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no), 22, fg, "meta", bold=True)
    xx = chip(c, 48 + c.width(ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no), 22, True), 104,
              ui(rng, k, ["已付款"], ["Paid"]), 11, (20, 90, 40), (210, 240, 218), "chrome")
    chip(c, xx, 104, ui(rng, k, ["待发货"], ["Unfulfilled"]), 11, (120, 80, 0), (252, 236, 190), "chrome")
    c.text(32, 134, ui(rng, k, ["4月3日 09:26 · 来自网店"], ["3 April at 09:26 · from the web shop"]), 12, grey, "time")
    # the hired sets
    lx, lw = 32, 780
    c.rect(lx, 164, lw, 270, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 20, 180, ui(rng, k, ["租借项目"], ["Hire items"]), 14, fg, "chrome", bold=True)
    sets = works155(rng, k, 3)
    y = 214
    for i, wk in enumerate(sets):
        c.rect(lx + 20, y, 44, 56, (248, 247, 242), radius=3, outline=rule)
        staves(c, lx + 24, y + 10, 36, (150, 150, 150), n=2, gap=22)
        c.text(lx + 78, y + 2, wk, 14, fg, "meta")
        c.text(lx + 78, y + 24, pick(rng, k, ["全套分谱 弦乐 8.7.6.5.4 · 租期 5/1–5/20", "总谱1 + 分谱 · 租期 5/1–5/20"],
                                     ["Full set, strings 8.7.6.5.4 · hire 1–20 May", "Score + parts · hire 1–20 May"]), 12, grey, "meta")
        c.text_right(lx + lw - 20, y + 2, ui(rng, k, ["¥%d"], ["£%d"]) % rng.randrange(90, 640), 14, fg, "meta")
        c.rect(lx + 20, y + 68, lw - 40, 1, rule)
        y += 72
    # the customer's note
    ny = 452
    note = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, note, 14, lw - 40)
    c.rect(lx, ny, lw, 76 + 23 * len(lines), (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 20, ny + 16, ui(rng, k, ["客户备注"], ["Note from customer"]), 14, fg, "chrome", bold=True)
    yy = ny + 46
    for line in lines:
        c.text(lx + 20, yy, line, 14, fg, "body")
        yy += 23
    # the timeline
    ty = ny + 96 + 23 * len(lines)
    c.text(lx, ty, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    log = [(ui(rng, k, ["{n} 把订单分配给 {m}"], ["{n} assigned this order to {m}"]).format(n=d[1], m=d[0]), ui(rng, k, ["10:02"], ["10:02 AM"])),
           (ui(rng, k, ["已收到付款"], ["Payment received"]), ui(rng, k, ["09:27"], ["9:27 AM"])),
           (ui(rng, k, ["订单已创建"], ["Order placed"]), ui(rng, k, ["09:26"], ["9:26 AM"]))]
    yy = ty + 30
    for what, when in log:
        if yy > c.h - 30:
            break
        c.circle(lx + 4, yy + 4, 10, mix(accent, (255, 255, 255), 0.3))
        c.text(lx + 26, yy, what, 13, fg, "meta")
        c.text_right(lx + lw, yy, when, 12, grey, "time")
        yy += 30
    # the side cards
    sx = lx + lw + 24
    sw = c.w - sx - 32
    c.rect(sx, 164, sw, 200, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 180, ui(rng, k, ["客户"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 18, 212, 32, k["asker"])
    c.text(sx + 60, 212, fit(c, k["asker"], 14, sw - 80), 14, accent, "sender")
    c.text(sx + 60, 232, fit(c, orch, 12, sw - 80), 12, grey, "meta")
    c.text(sx + 18, 268, ui(rng, k, ["%d 个订单"], ["%d orders"]) % rng.randrange(3, 40), 12, grey, "meta")
    c.text(sx + 18, 292, ui(rng, k, ["联系邮箱"], ["Contact"]), 12, grey, "chrome")
    c.text(sx + 18, 312, fit(c, "library@" + DOMAINS155[orch], 12, sw - 36), 12, fg, "meta")
    c.rect(sx, 380, sw, 170, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 396, ui(rng, k, ["收货地址"], ["Shipping address"]), 14, fg, "chrome", bold=True)
    addr = pick(rng, k, ["收件人：{n}\n音乐厅后台 乐谱室\n南门卸货区"], ["Attn: {n}\nStage door, music library\nLoading bay, south gate"])
    lines_at(c, sx + 18, 426, addr.format(n=d[2]), 13, fg, "meta", sw - 36, 1.6)
    c.rect(sx, 566, sw, 110, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 582, ui(rng, k, ["负责人"], ["Handled by"]), 14, fg, "chrome", bold=True)
    face(c, sx + 18, 614, 28, d[0])
    c.text(sx + 56, 618, fit(c, d[0], 13, sw - 76), 13, fg, "meta")
    return c, k["truth"]


def cx_parts_board(rng, scale, fonts):
    """The library's task board with one card open over it: the lists behind (marking, bowing, to design, done)
    with their cards and members, and the open card with its list, members, labels, due date, the request as its
    description, and the activity: the asker's "added this card", a member's comment @-mentioning another."""
    k = content155(rng, *novel.item(rng, BOARD155), no_size=0.1, no_deadline=0.15)
    c = Canvas(1300, 820, scale, (60, 90, 140), fonts)
    accent = rng.choice([(60, 90, 140), (90, 70, 130), (30, 110, 110)])
    c.rect(0, 0, c.w, c.h, accent)
    fg, grey, rule = (28, 32, 40), (100, 106, 118), (220, 223, 228)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 14, ui(rng, k, ["谱库 · 演出季工作板"], ["Music library · season board"]), 16, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 44, 8, 32, d[5])
    lists = ui(rng, k, [["待标记", "弓法", "待设计", "已完成"]], [["To mark up", "Bowings", "To design", "Done"]])
    tasks = ui(rng, k, [["擦掉上次的铅笔记号", "圆号分谱补页", "核对小节号", "弦乐弓法统一", "打印指挥总谱", "装订大提琴分谱"]],
               [["Rub out last hire's pencil", "Replace missing horn page", "Check the bar numbers", "Match the string bowings",
                 "Print the conductor's score", "Bind the cello parts"]])
    people = [d[1], d[2], d[3], d[4]]
    for i, name in enumerate(lists):
        if i in (1, 2):  # under the open card
            continue
        x = 20 + i * 318
        c.rect(x, 64, 300, 380 + (i % 2) * 60, (236, 238, 242), radius=10)
        c.text(x + 14, 78, name, 14, fg, "chrome", bold=True)
        for j in range(2 + (i % 2)):
            y = 110 + j * 92
            c.rect(x + 10, y, 280, 80, (255, 255, 255), radius=6)
            c.text(x + 22, y + 12, fit(c, tasks[(i * 2 + j) % len(tasks)], 13, 250), 13, fg, "meta")
            face(c, x + 254, y + 44, 24, people[(i + j) % 4])
    # the open card, as tall as what is in it
    mx, my, mw = 330, 60, 632
    desc = wrap(c, asked(rng, k, deadline=False, joined=rng.random() < 0.5), 14, mw - 56)
    mh = min(c.h - my - 16, 420 + len(desc) * 22.4)
    c.rect(mx + 4, my + 6, mw, mh, mix(accent, (0, 0, 0), 0.5), radius=12)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.text_right(mx + mw - 20, my + 16, "×", 20, grey, "chrome")
    c.text(mx + 28, my + 24, fit(c, upper(k["deliverable"]), 20, mw - 90), 20, fg, "meta", bold=True)
    c.text(mx + 28, my + 56, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[2]), 12, grey, "chrome")
    y = my + 90
    c.text(mx + 28, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(mx + 220, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    c.text(mx + 420, y, ui(rng, k, ["截止日期"], ["Due date"]), 12, grey, "chrome")
    xx = mx + 28
    for m in (d[0], d[4]):
        face(c, xx, y + 22, 30, m)
        xx += 36
    c.text(mx + 28, y + 60, fit(c, "%s, %s" % (d[0], d[4]), 12, 180), 12, fg, "meta")
    xx = chip(c, mx + 220, y + 24, ui(rng, k, ["设计"], ["Design"]), 11, (255, 255, 255), (200, 90, 60), "chrome")
    chip(c, xx, y + 24, ui(rng, k, ["五月音乐会"], ["May concert"]), 11, (255, 255, 255), (70, 130, 90), "chrome")
    c.rect(mx + 420, y + 20, 180, 32, (230, 232, 236), radius=4)
    c.text(mx + 432, y + 27, fit(c, novel.dash(due(k)), 13, 160), 13, fg, "body")
    y += 100
    c.text(mx + 28, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    for line in desc:
        c.text(mx + 28, y, line, 14, fg, "body")
        y += 22.4
    y += 18
    c.text(mx + 28, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 34
    # a comment of another first, newest on top, then the card's creation by the asker
    face(c, mx + 28, y, 30, d[2])
    c.text(mx + 68, y, d[2], 13, fg, "meta", bold=True)
    c.text(mx + 74 + c.width(d[2], 13, True), y + 1, when155(rng, k), 11, grey, "time")
    c.rect(mx + 68, y + 22, mw - 100, 40, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 80, y + 32, fit(c, "@%s %s" % (d[3], pick(rng, k, CHATTER155, EN_CHATTER155)), 13, mw - 130), 13, fg, "meta")
    y += 80
    face(c, mx + 28, y, 30, k["asker"])
    named(c, mx + 68, y + 6, ui(rng, k, ["{n} 将此卡片添加到「{l}」"], ["{n} added this card to {l}"]).format(n=k["asker"], l=lists[2]),
          k["asker"], 13, fg, "meta")
    c.text(mx + 68, y + 26, ui(rng, k, ["昨天 15:12"], ["Yesterday at 3:12 PM"]), 11, grey, "time")
    return c, k["truth"]


def cx_library_whiteboard(rng, scale, fonts):
    """The orchestra library's whiteboard, photographed: this week's works in marker with who is marking or bowing
    each, a printed rota stuck on with magnets, and a marker note to the designer with the request, signed by the
    asker under it."""
    k = content155(rng, *novel.item(rng, WHITE155), no_size=0.15, no_deadline=0.1)
    c = Canvas(1060, 760, scale, (150, 146, 138), fonts)
    d = k["decoys"]
    c.rect(30, 30, 1000, 690, (190, 192, 196))
    c.rect(40, 40, 980, 670, (248, 249, 250))
    for i in range(30):  # the ghosts of old writing
        x, y = rng.uniform(60, 960), rng.uniform(60, 680)
        c.rect(x, y, rng.uniform(40, 160), 3, (234, 236, 238))
    c.rect(40, 700, 980, 14, (170, 172, 176))
    black, blue, red = (40, 44, 52), (30, 70, 160), (180, 40, 40)
    pen_text(c, MARKER155, 70, 62, ui(rng, k, ["本周谱子"], ["PARTS THIS WEEK"]), 24, black, "chrome")
    works = works155(rng, k, 3)
    who = [d[1], d[2], d[4]]
    jobs = ui(rng, k, [["标记", "弓法", "补页"]], [["marking", "bowings", "missing pp"]])
    y = 112
    for wk, w, j in zip(works, who, jobs):
        pen_text(c, MARKER155, 70, y, "· " + wk, 19, black, "meta")
        pen_text(c, MARKER155, 96, y + 32, "%s → %s" % (j, w), 17, blue, "meta")
        y += 78
    # the printed rota, held by magnets
    rx, ry = 70, 380
    c.rect(rx + 3, ry + 4, 330, 280, (200, 200, 204))
    c.rect(rx, ry, 330, 280, (255, 255, 255))
    c.text(rx + 16, ry + 14, ui(rng, k, ["谱库值班表"], ["LIBRARY ROTA"]), 15, black, "chrome", bold=True)
    rota = [d[3]] + others155(rng, k, 3)
    days = ui(rng, k, [["周一", "周二", "周四", "周六"]], [["Mon", "Tue", "Thu", "Sat"]])
    for i, (day, p) in enumerate(zip(days, rota)):
        c.text(rx + 16, ry + 52 + i * 48, day, 13, (90, 90, 96), "meta")
        c.text(rx + 80, ry + 52 + i * 48, p, 13, black, "meta")
        c.rect(rx + 16, ry + 78 + i * 48, 298, 1, (220, 220, 224))
    c.circle(rx + 20, ry - 10, 22, (220, 60, 60))
    c.circle(rx + 290, ry - 10, 22, (60, 120, 220))
    # the marker note
    nx, nw = 500, 480
    pen = rng.choice([red, blue])
    pen_text(c, MARKER155, nx, 70, ui(rng, k, ["设计 @{n}："], ["Design @{n}:"]).format(n=d[0]), 21, pen, "meta")
    y = 112
    for line in in_pen(c, MARKER155, wrap, asked(rng, k, joined=True), 21, nw):
        if y > 520:
            break
        pen_text(c, MARKER155, nx, y, line, 21, pen, "body")
        y += 38
    y += 10
    sign = "—— " + k["asker"]
    pen_text(c, MARKER155, nx + nw - in_pen(c, MARKER155, lambda c: c.width(sign, 21)), y, sign, 21, pen, "sender")
    c.rect(nx - 14, 60, 4, y - 20, mix(pen, (255, 255, 255), 0.5))
    # a reminder of someone else's low down in the free corner
    pen_text(c, MARKER155, 560, 600, pick(rng, k, ["还谱箱周五清空 —— {n}"], ["Returns box emptied Fri — {n}"]).format(n=d[5]), 18,
             black, "meta")
    # the tray's markers
    for i, col in enumerate((black, blue, red)):
        c.rect(600 + i * 90, 702, 70, 10, col, radius=4)
    photographed(c, rng)
    return c, k["truth"]


def cx_meeting_invite(rng, scale, fonts):
    """A desktop calendar's week with rehearsals and concerts in it and one meeting's details open over it: its
    title, time and room, the organiser (the asker) with her face, the guests with their answers, and the
    description with the request."""
    k = content155(rng, *novel.item(rng, INVITE155), no_deadline=0.12)
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (110, 114, 122), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (0, 120, 110), (150, 70, 140)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(150, 20, ui(rng, k, ["2025年4月"], ["April 2025"]), 17, fg, "chrome")
    c.text_right(c.w - 70, 22, ui(rng, k, ["周"], ["Week"]), 13, grey, "chrome")
    face(c, c.w - 52, 14, 32, d[0])
    gx, gw = 70, (c.w - 90) / 5
    days = ui(rng, k, [["周一 7", "周二 8", "周三 9", "周四 10", "周五 11"]], [["Mon 7", "Tue 8", "Wed 9", "Thu 10", "Fri 11"]])
    for i, day in enumerate(days):
        c.text(gx + i * gw + 12, 74, day, 13, grey, "chrome")
        c.rect(gx + i * gw, 100, 1, c.h - 100, rule)
    for h in range(9):
        c.text(20, 110 + h * 78, "%d:00" % (9 + h), 11, grey, "chrome")
        c.rect(gx, 108 + h * 78, c.w - gx, 1, rule)
    # the meeting's details
    title = pick(rng, k, ["设计对接：{d}"], ["Design catch-up: {d}"]).format(d=k["deliverable"])
    px, py, pw = 380, 120, 540
    desc = asked(rng, k, joined=rng.random() < 0.5)
    dlines = wrap(c, desc, 14, pw - 90)
    tlines = wrap(c, title, 19, pw - 90)[:2]
    ph = 372 + 28 * len(tlines) + 23 * len(dlines)
    events = ui(rng, k, [["弦乐分排", "全团排练", "音乐厅走台", "谱库盘点", "晚场音乐会"]],
                [["Strings rehearsal", "Full rehearsal", "Hall walk-through", "Library stocktake", "Evening concert"]])
    for i, ev in enumerate(events):
        top = 108 + rng.choice([0, 78, 312, 390]) + (i % 2) * 39
        if 0 < i < 4:  # the open details hide the middle of the week: its events show below them only
            top = max(top, py + ph + 12 + (i % 2) * 39)
            if top + 110 > c.h:
                continue
        col = mix((255, 255, 255), gen.AVATARS[i % len(gen.AVATARS)], 0.3)
        c.rect(gx + i * gw + 4, top, gw - 8, 110, col, radius=5)
        c.text(gx + i * gw + 12, top + 8, fit(c, ev, 12, gw - 24), 12, fg, "meta", bold=True)
    c.rect(px + 4, py + 6, pw, ph, (196, 198, 204), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text_right(px + pw - 20, py + 12, "···   ×", 16, grey, "chrome")
    c.rect(px + 26, py + 52, 16, 16, accent, radius=3)
    y = py + 48
    for line in tlines:
        c.text(px + 60, y, line, 19, fg, "meta")
        y += 28
    c.text(px + 60, y + 2, ui(rng, k, ["4月9日 星期三 · 14:00–14:30"], ["Wednesday, 9 April · 2:00 – 2:30pm"]), 13, grey, "time")
    y += 40
    c.text(px + 60, y, pick(rng, k, ["音乐厅三楼 乐谱室"], ["Music library, 3rd floor"]), 13, fg, "meta")
    y += 36
    c.text(px + 60, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 22
    face(c, px + 60, y, 28, k["asker"])
    c.text(px + 98, y + 4, k["asker"], 14, fg, "sender")
    y += 44
    c.text(px + 60, y, ui(rng, k, ["3 位邀请对象 · 2 人接受"], ["3 guests · 2 yes"]), 12, grey, "chrome")
    y += 22
    for who, ans in ((d[0], ui(rng, k, ["接受"], ["yes"])), (d[1], ui(rng, k, ["接受"], ["yes"])), (d[2], ui(rng, k, ["待定"], ["maybe"]))):
        face(c, px + 60, y, 24, who)
        c.text(px + 94, y + 3, who, 13, fg, "meta")
        c.text_right(px + pw - 30, y + 3, ans, 12, grey, "chrome")
        y += 32
    y += 10
    c.rect(px + 60, y, pw - 90, 1, rule)
    y += 14
    for line in dlines:
        c.text(px + 60, y, line, 14, fg, "body")
        y += 23
    return c, k["truth"]


def cx_voice_note(rng, scale, fonts):
    """A direct chat on a phone with the asker, her name in the title bar: an older message of hers forwarded from a
    player, the phone owner's replies on the right, then her voice message with the request written out under it."""
    k = content155(rng, *novel.item(rng, VOICE155), no_size=0.12)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    other, own = shades155(th)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 56, th["bar"])
    c.text(12, 42, "<", 17, fg, "chrome")
    c.text((c.w - c.width(k["asker"], 17, True)) / 2, 34, k["asker"], 17, fg, "sender", bold=True)
    sub = ui(rng, k, ["乐谱管理 · 在线"], ["Orchestra librarian · online"])
    c.text((c.w - c.width(sub, 11)) / 2, 58, sub, 11, grey, "meta")
    c.rect(0, 84, c.w, 1, th["rule"])
    y = 100
    stamp = ui(rng, k, ["昨天 18:20"], ["Yesterday 6:20 PM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 26
    fwd = ui(rng, k, ["转发自 {n}"], ["Forwarded from {n}"]).format(n=d[1])
    face(c, 12, y, 36, k["asker"])
    y = bubble(c, 56, y, pick(rng, k, CHATTER155, EN_CHATTER155), 14, 250, fg, other, "meta", head=fwd, head_colour=th["accent"]) + 12
    face(c, c.w - 48, y, 36, d[0])
    y = bubble(c, 0, y, pick(rng, k, ["我跟他说了，下次排练前换好", "知道了，我转给舞台监督"], ["I'll tell him, sorted before the next call",
                                                                          "Noted, passing it to stage management"]),
               14, 230, fg, own, "meta", right=c.w - 56) + 18
    stamp = ui(rng, k, ["今天 11:05"], ["Today 11:05 AM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 26
    face(c, 12, y, 36, k["asker"])
    secs = rng.randrange(18, 58)
    c.rect(56, y, 200, 40, other, radius=8)
    c.text(68, y + 10, "▶", 14, th["accent"], "chrome")
    for i in range(18):
        hgt = 4 + (i * 7 % 5) * 4
        c.rect(90 + i * 6, y + 20 - hgt / 2, 3, hgt, grey)
    c.text_right(246, y + 11, "0:%02d" % secs, 12, grey, "meta")
    y += 48
    c.text(60, y, ui(rng, k, ["转文字"], ["Transcript"]), 11, grey, "chrome")
    y += 18
    text = pick(rng, k, ["喂，是我。", "嗨，语音说一下哈。"], ["Hi, it's me, quick voice note.", "Hey, easier to say this than type it."]) \
        + (" " if k["english"] else "") + asked(rng, k, joined=True)
    y = bubble(c, 56, y, text, 14, 260, fg, other, "body") + 14
    face(c, c.w - 48, y, 36, d[0])
    bubble(c, 0, y, pick(rng, k, ACKS155, EN_ACKS155), 14, 230, fg, own, "meta", right=c.w - 56)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=18)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


LOOKS155 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS155, "novel155.")
