#!/usr/bin/python3 -B
"""A hundred-and-seventy-third group of screens, all from bookbinders and paper mills (a
paper mill's vat room crew in a group chat on a phone with a making batch's card
and a photo of the drying loft in it, a bindery's mail in a desktop client's
three panes forwarding a library's mail under the request, the bindery's web
shop back office open on a customer's commission with her note, the mill's
marketing board with one card open in a dialog of label and value rows, a
binders' circle forum thread with its byline and replies, the binding bench
photographed with a job ticket and a handwritten note on a deckle-edged
offcut, the mill's walk-round recorded on a phone with its transcript by
speaker, a request form's new-response mail read on a phone), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel173.py --out DIR [--seed novel173] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel173.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, note_card, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON173 = "康文乔傅易常洪"
RARE173 = "督东"
GIVEN173 = ["漉清", "帘青", "蕉白", "浆如", "缃绮", "芸轩", "笺宁", "缃禾", "帙远", "绫安", "纤溪", "笺白", "帘舒"]
EN_FIRST173 = ["Hendrikje", "Wessel", "Sybrand", "Doutzen", "Gerolt", "Aafke", "Jelmer", "Ysbrand"]
EN_LAST173 = ["Ledsham", "Pulford", "Sturgess", "Harnwell", "Colbeck", "Scaife", "Foulds", "Pollitt"]
PINYIN173 = ["Kang Luqing", "Wen Lianqing", "Qiao Xiangqi", "Fu Yunxuan", "Yi Jianning", "Chang Xianxi"]

ASKS173 = ["想请设计帮忙排一个{d}", "{d}能否请设计赶一版", "手上缺一份{d}，想请设计出手", "请设计的同事给做个{d}"]
EN_ASKS173 = ["Is there any chance design could sew up a {d}?", "Would design be able to press out a {d}?",
              "Design, could we trouble you for a {d} when there's a gap?", "Could design lay us out a {d}?"]
# a customer writes to the shop about her own book
ORDER_ASKS173 = ["想请你们的设计师帮我做{d}", "{d}能不能由你们来设计", "想麻烦你们设计{d}"]
EN_ORDER_ASKS173 = ["I'm hoping your designer can do our {d}", "Would your designer be free to design the {d}?",
                    "Please could your studio design our {d}"]
# stands and panels are measured large, a mill's wrappers as the sheets they wrap, labels and cards small, spines
# and bands long and narrow, books and leaflets as pages, posts in pixels
LARGE173 = ([("宽2.75米 高0.85米", "2.75m×0.85m"), ("260×90厘米", "260cm×90cm"), ("1850×640mm", "1850mm×640mm"), ("A1 贴在展墙上", "A1")],
            [("2.75 m wide by 0.85 m", "2.75m×0.85m"), ("260 x 90 cm", "260cm×90cm"), ("1850 x 640 mm", "1850mm×640mm"),
             ("A1, pinned to the display wall", "A1")])
SHEET173 = ([("56×76厘米 全张", "56cm×76cm"), ("64×94cm", "64cm×94cm"), ("787×1092毫米", "787mm×1092mm")],
            [("56 x 76 cm, a full sheet", "56cm×76cm"), ("64 by 94 cm", "64cm×94cm"), ("787 x 1092 mm", "787mm×1092mm")])
SMALL173 = ([("54×132毫米", "54mm×132mm"), ("A7 硬卡", "A7"), ("64×96mm", "64mm×96mm"), ("10.5×7cm", "10.5cm×7cm")],
            [("54 x 132 mm", "54mm×132mm"), ("A7 on heavy board", "A7"), ("64 by 96 mm", "64mm×96mm"), ("10.5 x 7 cm", "10.5cm×7cm")])
NARROW173 = ([("25×240毫米", "25mm×240mm"), ("宽3厘米 长26厘米", "3cm×26cm"), ("420×60毫米", "420mm×60mm")],
             [("25 x 240 mm", "25mm×240mm"), ("3 cm by 26 cm", "3cm×26cm"), ("420 by 60 mm", "420mm×60mm")])
BOOK173 = ([("A5 锁线精装", "A5"), ("B6 线装 40页", "B6"), ("212×276毫米", "212mm×276mm"), ("A4 长边翻", "A4")],
           [("A5, sewn and cased", "A5"), ("B6, stab-bound, 40pp", "B6"), ("212 x 276 mm", "212mm×276mm"),
            ("A4, opening on the long edge", "A4")])
FLAT173 = ([("A5 单页双面印", "A5"), ("180×250毫米", "180mm×250mm"), ("A4 竖版单页", "A4")],
           [("A5 flyer, double-sided", "A5"), ("180 x 250 mm", "180mm×250mm"), ("A4 upright, one sheet", "A4")])
SCREEN173 = ([("1080*1532 竖图", "1080×1532"), ("1500*840 横图", "1500×840"), ("1242*1656", "1242×1656")],
             [("1080 x 1532 px", "1080×1532"), ("1500 by 840, for the website", "1500×840"), ("1242 x 1656", "1242×1656")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT173 = [(("纸坊探访日海报", "探访日"), ("paper mill welcome day poster", "welcome day"), [LARGE173, SCREEN173]),
           (("整令包装纸图案", "整令包装纸"), ("ream wrapper design", "ream wrapper"), [SHEET173]),
           (("水印样张卡", "水印样张"), ("watermark specimen card", "watermark specimen"), [SMALL173])]
MAIL173 = [(("修复纪录展展板", "修复纪录展"), ("repair display panel", "repair display"), [LARGE173]),
           (("函套题签", "函套题签"), ("slipcase title label", "slipcase label"), [SMALL173, NARROW173]),
           (("修复前后对照图册", "对照图册"), ("album of repairs, before and after", "album of repairs"), [BOOK173])]
ORDER173 = [(("婚礼签名册封面", "签名册封面"), ("wedding signing book cover", "signing book cover"), [BOOK173]),
            (("宗谱精装封面", "宗谱封面"), ("family chronicle binding cover", "family chronicle"), [BOOK173]),
            (("书房藏书标签", "藏书标签"), ("home library book label", "home library label"), [SMALL173])]
BOARD173 = [(("纸张样本扇", "样本扇"), ("paper swatch fan", "swatch fan"), [NARROW173, SMALL173]),
            (("纸品展摊位顶牌", "摊位顶牌"), ("paper fair stand name panel", "stand name panel"), [LARGE173]),
            (("新纸系列上市长图", "新纸系列"), ("new paper range announcement", "range announcement"), [SCREEN173])]
FORUM173 = [(("同好会装订作品展海报", "装订作品展"), ("binders' circle group show poster", "group show poster"), [LARGE173, SCREEN173]),
            (("缝线针位图解", "针位图解"), ("sewing station diagram", "sewing station diagram"), [SCREEN173, FLAT173]),
            (("同好会换书卡", "换书卡"), ("book swap card for the circle", "book swap card"), [SMALL173])]
BENCH173 = [(("书脊烫印字样", "烫印字样"), ("spine foil lettering", "foil lettering"), [NARROW173]),
            (("纸盒课结业卡", "结业卡"), ("box-making course memento card", "memento card"), [SMALL173]),
            (("工作室门口告示", "门口告示"), ("studio door notice", "door notice"), [LARGE173, FLAT173])]
MEMO173 = [(("捞纸车间导览标识", "导览标识"), ("vat house visitor signs", "vat house signs"), [LARGE173]),
           (("纸品礼盒封签", "礼盒封签"), ("gift box seal band", "seal band"), [NARROW173]),
           (("造纸体验课传单", "造纸体验课"), ("hand papermaking day flyer", "papermaking day"), [FLAT173, SCREEN173])]
FORM173 = [(("出口样品吊牌", "出口吊牌"), ("export sample hang label", "hang label"), [SMALL173]),
           (("年度纸品目录封面", "纸品目录"), ("annual paper catalogue cover", "paper catalogue"), [BOOK173]),
           (("工厂导览报名页头图", "导览报名"), ("mill tour booking page header", "tour booking header"), [SCREEN173])]

SIZE_FORMS173 = ["开出来是{s}", "净尺寸取{s}", "成品就{s}"]
EN_SIZE_FORMS173 = ["sitting at {s}", "squared off at {s}", "held to {s}"]
DEADLINES173 = [("春季纸品展开幕前", "春季纸品展开幕"), ("6月17日傍晚前", "6月17日傍晚"), ("下一槽开抄前", "下一槽开抄"),
                ("周四货车来前", "周四货车来"), ("下周二上机前", "下周二上机"), ("纸坊探访日前", "纸坊探访日")]
EN_DEADLINES173 = [("before the spring paper show opens", "spring paper show opens"), ("by teatime on the 17th", "teatime on the 17th"),
                   ("ahead of the next vat run", "next vat run"), ("before Thursday's lorry", "Thursday's lorry"),
                   ("by Tuesday's press date", "Tuesday's press date")]
DEADLINE_FORMS173 = ["{t}要见到成稿", "{t}请交到我手上", "{t}能用上就好"]
EN_DEADLINE_FORMS173 = ["in my hands {t}", "wanted back {t}", "{t}, ideally sooner"]
CHATTER173 = ["二号槽的浆又稠了", "压榨机的毛布该换了", "晒纸墙今天返潮", "锥子谁拿走了没还", "新到的苎麻线颜色偏黄"]
EN_CHATTER173 = ["Vat two's pulp is thick again", "The press blankets want changing", "Drying wall's damp today",
                 "Who's had my bradawl?", "The new flax thread is too yellow"]
ACKS173 = ["好，先把纸样拍给我", "收到，周四前出初稿", "行，我照去年那本的版式改", "没问题，上面的字谁来定稿？"]
EN_ACKS173 = ["Sure, photograph the sheet for me", "First pass by Thursday", "I'll start from last year's layout",
              "Fine, who approves the text?"]


person173 = novel.person_of(EN_FIRST173, EN_LAST173, PINYIN173, ["Kang", "Wen", "Qiao"], RARE173, COMMON173, GIVEN173,
                            rare_share=0.02)


WORDS173 = dict(person=person173, asks=(ASKS173, EN_ASKS173), deadlines=(DEADLINES173, EN_DEADLINES173),
                size_forms=(SIZE_FORMS173, EN_SIZE_FORMS173), deadline_forms=(DEADLINE_FORMS173, EN_DEADLINE_FORMS173),
                mend=novel.as_written)


content173 = novel.content_of(WORDS173, EN_FIRST173, EN_LAST173)
# a customer's dates are her family's, not the mill's shows and lorries
ORDER_DEADLINES173 = ([("6月17日傍晚前", "6月17日傍晚"), ("六月办婚礼前", "六月办婚礼"), ("族里清明聚会前", "清明聚会"),
                       ("父亲八十寿辰前", "八十寿辰")],
                      [("by teatime on the 17th", "teatime on the 17th"), ("before the June wedding", "June wedding"),
                       ("ahead of the cousins' reunion", "cousins' reunion"), ("before Nan's birthday tea", "Nan's birthday tea")])
order173 = novel.content_of(dict(WORDS173, asks=(ORDER_ASKS173, EN_ORDER_ASKS173), deadlines=ORDER_DEADLINES173), EN_FIRST173,
                            EN_LAST173)


def when173(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "08:14", "昨天 17:52"], ["just now", "12 min ago", "8:14 AM", "Yesterday 5:52 PM"])


def others173(rng, k, n):
    """n more people of the screen (vatmen, binders, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person173)


HAND173 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
MILL173 = (["涧头纸坊", "石臼湾手工纸厂"], ["Millbeck Handmade Paper", "Pennywell Paper Mill"])
BINDERY173 = (["穿线巷订书坊", "青灯书坊"], ["Blindtool Bindery", "Sewn Board Bindery"])
BINDERY_MAIL173 = {"穿线巷订书坊": "chuanxianxiang.cn", "青灯书坊": "qingdeng-shufang.cn", "Blindtool Bindery": "blindtool.co.uk",
                   "Sewn Board Bindery": "sewnboard.co.uk"}
LIBRARY173 = (["临澜市图书馆古籍部", "青圃县档案馆"], ["Frithley Library, rare books", "Stannery Record Office"])
LIBRARY_MAIL173 = {"临澜市图书馆古籍部": "guji@linlan-lib.cn", "青圃县档案馆": "xiufu@qingpu-archives.cn",
                   "Frithley Library, rare books": "rarebooks@frithleylibrary.org.uk",
                   "Stannery Record Office": "conservation@stannery-ro.gov.uk"}
PAPER, FELT = (246, 242, 230), (120, 112, 104)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def poly(c, points, colour, outline=None):
    c.draw.polygon([(c.px(x), c.px(y)) for x, y in points], fill=colour, outline=outline)


def deckle(c, rng, x, y, w, h, colour, jag=1.4, step=6):
    """A handmade sheet: its four edges feathered where the pulp ran out under the deckle."""
    top = [(x + min(i * step, w), y + rng.uniform(-jag, jag)) for i in range(int(w // step) + 1)]
    right = [(x + w + rng.uniform(-jag, jag), y + min(j * step, h)) for j in range(int(h // step) + 1)]
    foot = [(x + w - min(i * step, w), y + h + rng.uniform(-jag, jag)) for i in range(int(w // step) + 1)]
    left = [(x + rng.uniform(-jag, jag), y + h - min(j * step, h)) for j in range(int(h // step) + 1)]
    poly(c, top + right + foot + left, colour)


def loft(c, x, y, w, h, wall):
    """The drying loft: sheets hung over the lines in rows, each a shade off the next."""
    c.rect(x, y, w, h, wall, radius=6)
    rows = max(1, int((h - 16) // 62))
    n = max(1, int((w - 16) // 37))
    gap = (w - 16 - n * 32) / max(1, n - 1)
    for j in range(rows):
        ly = y + 14 + j * 62
        c.rect(x + 4, ly, w - 8, 2, (110, 92, 70))
        for i in range(n):
            c.rect(x + 8 + i * (32 + gap), ly + 2, 32, 46 - (i % 2) * 5, mix(PAPER, wall, 0.12 * (i % 3)))


def book(c, x, y, w, h, cloth, rng):
    """A finished book standing beside its sewn text block: raised bands on the spine, a title label, and the
    sections fanned with the thread showing at each station."""
    c.rect(x, y, w * 0.42, h, cloth, radius=3)
    c.rect(x, y, w * 0.1, h, mix(cloth, (0, 0, 0), 0.25))
    for j in range(4):
        c.rect(x - 2, y + h * (0.18 + j * 0.2), w * 0.1 + 4, 5, mix(cloth, (0, 0, 0), 0.45), radius=2)
    c.rect(x + w * 0.16, y + h * 0.2, w * 0.2, h * 0.16, (232, 220, 180))
    bx = x + w * 0.52
    for i in range(6):
        c.rect(bx + i * 4, y + h * 0.1 + i * 5, w * 0.4, h * 0.7, mix(PAPER, (200, 190, 170), i / 8))
    thread = (150, 60, 50)
    for j in range(5):
        sy = y + h * 0.2 + j * h * 0.12
        c.rect(bx, sy, 26, 2, thread)
        c.circle(bx - 2, sy - 2, 6, (90, 80, 70))


# ---------------------------------------------------------------- looks

def cx_vat_chat(rng, scale, fonts):
    """A paper mill's vat room crew in a group chat on a phone: the mill manager @-mentioning a vatman, a making
    batch's card another shares in, chatter, then the asker (her name over her bubbles), a photo of the drying loft
    now and then, and the request; a colleague answers quoting her; the phone's owner writes on the right, unnamed.
    Scrolled to the newest, the oldest messages run up under the bars."""
    k = content173(rng, *novel.item(rng, CHAT173))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    mill = pick(rng, k, *MILL173)
    title = ui(rng, k, ["{m}·抄纸间(%d)"], ["{m} vat room (%d)"]).format(m=mill) % rng.randrange(8, 26)
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    batch = (rng.randrange(120, 890),
             pick(rng, k, ["楮皮纸 28克", "竹浆毛边纸 40克", "麻纤维水彩纸 300克"], ["Mulberry tissue, 28 g", "Bamboo wove, 40 g",
                                                                       "Hemp watercolour sheet, 300 g"]),
             ui(rng, k, ["{n} 张 · {v}号槽"], ["{n} sheets · vat {v}"]).format(n=rng.choice([240, 360, 480, 600]), v=rng.randrange(1, 4)),
             others173(rng, k, 1)[0], ui(rng, k, ["压榨中"], ["In the press"]))
    items = [("time", ui(rng, k, ["周一 07:46"], ["Mon 7:46 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你去溪边把泡着的楮皮捞上来", "毛布晒干了，你收一下"],
                                            ["can you fetch the soaking bark up from the stream today",
                                             "the blankets are dry, could you bring them in"])), "meta"),
             (d[4], "batch", "meta"),
             (d[2], pick(rng, k, CHATTER173, EN_CHATTER173), "meta"),
             ("time", when173(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "loft", "meta"))
    items.append((k["asker"], pick(rng, k, ["来的客人每次都问我们有没有像样的东西", "以前都是拿打印纸凑合的"],
                                   ["Visitors keep asking whether we have anything proper", "We've been making do with office printouts"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS173, EN_ACKS173), "quote"))
    items.append(("me", pick(rng, k, ["这个归我，周末前发群里", "行，今晚排个初稿"], ["This one's mine, draft by Friday",
                                                                     "I'll sketch one tonight"]), "meta"))

    def photo(c, name, text, role, y):
        loft(c, 56, y, 200, 140, rng.choice([(206, 196, 178), (190, 176, 150)]))
        return y + 152

    def batch_card(c, name, text, role, y):
        w = 262
        h = 126
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, (120, 150, 90), radius=3)
        c.text(72, y + 10, ui(rng, k, ["抄纸批次 #%d"], ["Making batch #%d"]) % batch[0], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, batch[4], 11, grey, "meta")
        c.text(72, y + 34, fit(c, batch[1], 12, w - 30), 12, fg, "meta")
        c.text(72, y + 54, fit(c, batch[2], 12, w - 30), 12, fg, "meta")
        c.text(72, y + 74, fit(c, ui(rng, k, ["抄纸：{n}"], ["Vatman: {n}"]).format(n=batch[3]), 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 22, ui(rng, k, ["抄造日志"], ["Mill log"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"loft": photo, "batch": batch_card})

    # scrolled to the newest: the older messages run up under the bars, cut where the bars cover them
    end = feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 0)
    chat_end(c, rng, k, th, feed, items, top=min(86, c.h - 64 - end))
    hide_under(c, 0, -3000, c.w, 3073)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    return c, k["truth"]


def cx_bindery_forward(rng, scale, fonts):
    """A bindery's mail in a desktop client's three panes: the folders, the message list (the library's original
    among others) and the reading pane with the forward open: From (the asker) with her address, To the designer,
    Cc two binders; her note with the request and her signature, then the library's mail under a rule with its own
    From, Sent, To and Subject lines, as the client quotes a forward."""
    k = content173(rng, *novel.item(rng, MAIL173), no_size=0.1)
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 32, 36), (100, 104, 112), (225, 226, 230)
    white = (255, 255, 255)
    accent = rng.choice([(16, 96, 170), (110, 60, 120), (30, 110, 80)])
    d = k["decoys"]
    me, keeper = d[0], d[3]
    bindery = pick(rng, k, *BINDERY173)
    library = pick(rng, k, *LIBRARY173)
    domain = BINDERY_MAIL173[bindery]
    c.rect(0, 0, c.w, 34, accent)
    c.text(16, 9, ui(rng, k, ["收件箱 - design@{a} - 邮件"], ["Inbox - design@{a} - Mail"]).format(a=domain), 12, white, "chrome")
    c.rect(0, 34, c.w, 92, (246, 246, 248))
    x = 20
    for i, tab in enumerate(ui(rng, k, [["文件", "开始", "发送/接收", "文件夹", "视图"]], [["File", "Home", "Send / Receive", "Folder", "View"]])):
        c.text(x, 42, tab, 13, accent if i == 1 else fg, "chrome", bold=i == 1)
        if i == 1:
            c.rect(x, 62, c.width(tab, 13, True), 2, accent)
        x += c.width(tab, 13, True) + 30
    x = 20
    for b in ui(rng, k, [["新建邮件", "删除", "答复", "全部答复", "转发", "移动", "标记"]],
                [["New Email", "Delete", "Reply", "Reply All", "Forward", "Move", "Flag"]]):
        bw = max(c.width(b, 12) + 20, 54)
        c.rect(x + bw / 2 - 11, 74, 22, 20, mix(accent, white, 0.55), radius=4)
        c.text(x + (bw - c.width(b, 12)) / 2, 100, b, 12, fg, "chrome")
        x += bw + 8
    c.rect(0, 126, c.w, 1, rule)
    # the folders
    c.rect(0, 127, 190, c.h - 127, (250, 250, 251))
    c.text(18, 142, ui(rng, k, ["收藏夹"], ["Favourites"]), 12, grey, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送邮件", "草稿", "图书馆项目", "供应商", "已删除邮件"]],
                              [["Inbox  %d", "Sent Items", "Drafts", "Library jobs", "Suppliers", "Deleted Items"]])):
        if i == 0:
            c.rect(0, 166, 190, 30, mix(white, accent, 0.14))
        c.text(30, 172 + i * 34, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 190, 350
    c.rect(lx, 127, 1, c.h - 127, rule)
    c.rect(lx + lw, 127, 1, c.h - 127, rule)
    c.text(lx + 16, 140, ui(rng, k, ["重点   其他"], ["Focused   Other"]), 13, fg, "chrome", bold=True)
    theirs = pick(rng, k, ["馆藏账册修复项目", "秋季修复展的事"], ["The ledger repairs", "Our autumn display of repaired books"])
    subject = ui(rng, k, ["转发: {s}"], ["FW: {s}"]).format(s=theirs)
    rows = [(k["asker"], subject, True, ui(rng, k, ["10:06"], ["10:06"])),
            (keeper, theirs, False, ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[4], pick(rng, k, ["苎麻线到货通知", "皮料报价单"], ["Your thread order has shipped", "Goatskin price list"]), False,
             ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[5], pick(rng, k, ["周五下午盘点纸板", "压书机维修"], ["Board stocktake Friday", "Nipping press repair"]), False,
             ui(rng, k, ["周一"], ["Mon"])),
            (others173(rng, k, 1)[0], pick(rng, k, ["装订课学员作品", "老相册能修吗"], ["Photos from the class", "Can an old album be saved?"]),
             False, ui(rng, k, ["5月8日"], ["8 May"]))]
    y = 170
    for who, subj, sel, when in rows:
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 80, mix(white, accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 80, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, when, 11, grey, "time")
        c.text(lx + 18, y + 21, fit(c, subj, 12, lw - 36), 12, accent if sel else fg, "meta")
        snippet = pick(rng, k, ["你好，详见下方……", "各位好，附件是……"], ["Hello, see the note below…", "Hi, attached please find…"])
        c.text(lx + 18, y + 41, fit(c, snippet, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 72, lw - 1, 1, rule)
        y += 80
    # the reading pane
    x = lx + lw + 28
    w = c.w - x - 28
    c.text(x, 142, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 182, 44, k["asker"])
    labels = ui(rng, k, [("发件人:", "收件人:", "抄送:")], [("From:", "To:", "Cc:")])
    lab = max(c.width(lb, 12) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["studio", "office", "hello"]), domain)
    c.text(x + 58, 182, labels[0], 12, grey, "chrome")
    c.text(x + 58 + lab, 180, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 64 + lab + c.width(k["asker"], 15, True), 182, "<%s>" % address, 12, grey, "meta")
    c.text(x + 58, 204, labels[1], 12, grey, "chrome")
    c.text(x + 58 + lab, 204, me, 12, fg, "meta")
    c.text(x + 58, 224, labels[2], 12, grey, "chrome")
    c.text(x + 58 + lab, 224, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 182, ui(rng, k, ["2025/5/13 周二 10:06"], ["Tue 13/05/2025 10:06"]), 12, grey, "time")
    c.rect(x, 252, w, 1, rule)
    y = 268
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["下面是{p}（{l}）的来信，他们修好的那批账册秋天要展出。", "{l}的{p}来信了，见下方，展览的事定了。"],
                   ["Below is a note from {p} at {l}: the ledgers we repaired go on show in the autumn.",
                    "{p} from {l} has written (see underneath); the display is going ahead."]).format(p=keeper, l=library)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{b} · 作坊主理人"], ["Workshop manager · {b}"]).format(b=bindery), 12, grey, "meta")
    phone = ui(rng, k, ["电话 0571-8{a} {b:04d}"], ["T 01865 {a}{b:04d}"]).format(a=rng.randrange(100, 999), b=rng.randrange(10000))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 78
    c.rect(x, y, w * 0.55, 1, grey)
    y += 12
    head = ui(rng, k, [["发件人: {p} <{m}>", "发送时间: 2025年5月12日 星期一 16:20", "收件人: {n}", "主题: {s}"]],
              [["From: {p} <{m}>", "Sent: Monday, 12 May 2025 16:20", "To: {n}", "Subject: {s}"]])
    for h in head:
        c.text(x, y, fit(c, h.format(p=keeper, m=LIBRARY_MAIL173[library], n=k["asker"], s=theirs), 12, w), 12, fg, "quote",
               bold=h.startswith(("发件人", "From")))
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好！贵所今年为我馆修复的一批清代账册，定于秋季在一楼展厅展出。届时想把修复前后的对比和工序一并展示，"
                           "相关物料还请贵所协助。具体尺寸我们量好展柜后再发给您。{p}"],
                  ["Hello, the ledgers you repaired for us this year will go on show in the ground floor gallery this autumn. "
                   "We'd like to show the before and after and the steps in between, and would welcome your studio's help with "
                   "the materials. I'll send the case sizes once we've measured up. {p}"]).format(p=keeper)
    for ln in wrap(c, quoted, 13, w):
        if y + 22 > c.h - 10:
            break
        c.text(x, y, ln, 13, grey, "quote")
        y += 21
    if y + 70 < c.h:
        c.rect(x, y + 16, 240, 46, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 27, 18, 24, (230, 160, 40), radius=3)
        c.text(x + 40, y + 21, ui(rng, k, ["账册修复前照片.zip"], ["ledgers-before.zip"]), 12, fg, "meta")
        c.text(x + 40, y + 39, "%.1f MB" % rng.uniform(8, 40), 11, grey, "meta")
    return c, k["truth"]


def cx_commission_order(rng, scale, fonts):
    """The bindery's web shop back office: the orders list down the left (each row with its customer), the selected
    commission open beside it: the items (a design service with its options, handmade flyleaves), the customer's note
    with the request, the staff's timeline; down the right the customer's card (the asker), who it ships to, the
    binder and the designer it was handed to; the signed-in member of staff at the top."""
    k = order173(rng, *novel.item(rng, ORDER173), no_size=0.1)
    c = Canvas(1360, 800, scale, (242, 242, 240), fonts)
    fg, grey, rule = (34, 32, 30), (110, 106, 100), (224, 221, 216)
    white = (255, 255, 255)
    accent = rng.choice([(120, 60, 40), (40, 90, 120), (70, 100, 50)])
    d = k["decoys"]
    bindery = pick(rng, k, *BINDERY173)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.rect(18, 14, 28, 28, accent, radius=6)
    c.text(58, 17, ui(rng, k, ["{b} · 网店管理"], ["{b} · shop admin"]).format(b=bindery), 15, fg, "chrome", bold=True)
    c.rect(480, 12, 360, 32, (242, 242, 240), radius=8)
    c.text(496, 19, ui(rng, k, ["查找订单或客户"], ["Find an order or customer"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, fg, "meta")
    # the orders list
    ox, ow = 0, 330
    c.rect(ox, 57, ow, c.h - 57, white)
    c.rect(ox + ow, 57, 1, c.h - 57, rule)
    c.text(ox + 20, 74, ui(rng, k, ["订单"], ["Orders"]), 18, fg, "chrome", bold=True)
    xx = ox + 20
    for i, f in enumerate(ui(rng, k, [["全部", "待设计", "待发货"]], [["All", "Awaiting design", "To ship"]])):
        xx = chip(c, xx, 108, f, 11, white if i == 1 else fg, accent if i == 1 else (236, 234, 230), "chrome")
    money = ui(rng, k, ["¥{0:,}"], ["£{0:,}"])
    label = k["truth"]["title_key"] in ("藏书标签", "home library label")
    if label:  # labels are printed by the hundred on gummed paper, covers go on a binding
        service = (pick(rng, k, ["定制标签设计"], ["Bespoke label design"]),
                   [ui(rng, k, ["项目：{d}"], ["Item: {d}"]).format(d=k["deliverable"]),
                    pick(rng, k, ["印量：200 枚 · 背胶纸"], ["Print run: 200 on gummed paper"])], 1, rng.choice([120, 160]))
        leaves = (pick(rng, k, ["备用背胶纸"], ["Spare gummed sheets"]), [ui(rng, k, ["规格：A4"], ["Size: A4"])], rng.choice([5, 10]),
                  rng.choice([2, 3]))
    else:
        service = (pick(rng, k, ["定制封面设计", "设计加装订"], ["Bespoke cover design", "Design and binding"]),
                   [ui(rng, k, ["项目：{d}"], ["Item: {d}"]).format(d=k["deliverable"]),
                    pick(rng, k, ["装订：锁线精装 · 布面", "装订：线装 · 宣纸"], ["Binding: sewn, cloth case", "Binding: stab-sewn, paper covers"])],
                   1, rng.choice([280, 360, 420]))
        leaves = (pick(rng, k, ["手工纸衬页", "楮皮纸扉页"], ["Handmade flyleaves", "Mulberry paper flyleaves"]),
                  [ui(rng, k, ["颜色：本白"], ["Colour: natural"])], rng.choice([2, 4]), rng.choice([6, 9]))
    total = service[2] * service[3] + leaves[2] * leaves[3]
    no = rng.randrange(1040, 1990)
    more = others173(rng, k, 5)
    states = ui(rng, k, [["待设计", "待发货", "已发货", "已完成"]], [["Awaiting design", "To ship", "Shipped", "Completed"]])
    rows = [(no + 3, more[0], rng.choice([88, 126, 240]), states[1]), (no + 2, d[3], rng.choice([64, 180]), states[1]),
            (no, k["asker"], total, states[0]), (no - 1, more[1], rng.choice([45, 96]), states[2]),
            (no - 4, d[5], rng.choice([150, 310]), states[3]), (no - 6, more[2], rng.choice([72, 118]), states[3]),
            (no - 7, more[3], rng.choice([36, 54]), states[3]), (no - 9, more[4], rng.choice([210, 264]), states[3])]
    y = 150
    for n, who, total_, state in rows:
        if y + 60 > c.h:
            break
        sel = who == k["asker"]
        if sel:
            c.rect(ox, y - 10, ow, 70, mix(white, accent, 0.1))
            c.rect(ox, y - 10, 4, 70, accent)
        c.text(ox + 20, y, "#BK-%d" % n, 12, grey, "chrome")
        c.text_right(ox + ow - 18, y, money.format(total_), 12, fg, "meta")
        c.text(ox + 20, y + 20, fit(c, who, 14, ow - 150), 14, fg, "meta", bold=sel)
        c.text_right(ox + ow - 18, y + 22, state, 11, accent if state == states[0] else grey, "chrome")
        c.rect(ox, y + 59, ow, 1, rule)
        y += 70
    # the order
    mx = ox + ow + 26
    rx = c.w - 320
    mw = rx - mx - 22
    head = ui(rng, k, ["订单 #BK-{n}"], ["Order #BK-{n}"]).format(n=no)
    c.text(mx, 74, head, 22, fg, "chrome", bold=True)
    xx = chip(c, mx + 14 + c.width(head, 22, True), 79, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (226, 224, 220), "chrome")
    chip(c, xx, 79, states[0], 11, (110, 60, 0), (255, 224, 160), "chrome")
    c.text(mx, 110, ui(rng, k, ["2025年5月9日 21:14 · 来自网店"], ["9 May 2025 at 21:14 from the web shop"]), 12, grey, "time")
    y = 140
    c.rect(mx, y, mw, 240, white, radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["商品"], ["Items"]), 14, fg, "chrome", bold=True)
    yy = y + 50
    for name, options, qty, price in (service, leaves):
        c.rect(mx + 20, yy, 48, 56, (236, 232, 224), radius=4)
        c.rect(mx + 26, yy + 6, 30, 44, rng.choice([(120, 40, 40), (40, 70, 110), (60, 90, 60)]), radius=2)
        c.text(mx + 84, yy, fit(c, name, 14, mw - 330), 14, accent, "meta")
        for j, o in enumerate(options):
            c.text(mx + 84, yy + 22 + j * 19, fit(c, o, 12, mw - 330), 12, grey, "meta")
        c.text(mx + mw - 230, yy, "%s × %d" % (money.format(price), qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, yy, money.format(price * qty), 13, fg, "meta")
        yy += 76
    c.text(mx + mw - 230, yy, ui(rng, k, ["合计"], ["Total"]), 13, fg, "chrome", bold=True)
    c.text_right(mx + mw - 20, yy, money.format(total), 13, fg, "meta", bold=True)
    y += 258
    note = asked(rng, k, joined=rng.random() < 0.5)
    y = note_card(c, mx, y, mw, ui(rng, k, ["买家留言"], ["Customer's message"]), note, (fg, white, rule)) + 20
    c.text(mx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    log = [(d[1], ui(rng, k, ["已指派设计 {n}"], ["handed the artwork to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:02"], ["Today 09:02"])),
           (d[4], pick(rng, k, ["备注：已和客户确认用字", "备注：颜色按样本第三张"], ["noted: wording agreed by phone",
                                                               "noted: colour to match swatch three"]),
            ui(rng, k, ["昨天 16:30"], ["Yesterday 16:30"])),
           (None, ui(rng, k, ["客户已下单付款"], ["Customer paid at checkout"]), ui(rng, k, ["5月9日 21:14"], ["9 May 21:14"]))]
    timeline(c, mx, y + 32, mw, log, (fg, grey, accent))
    # the right column
    sx, sw = rx, c.w - rx - 24
    y = 74
    c.rect(sx, y, sw, 172, white, radius=10, outline=rule)
    c.text(sx + 18, y + 14, ui(rng, k, ["客户"], ["Customer"]), 13, grey, "chrome", bold=True)
    face(c, sx + 18, y + 42, 40, k["asker"])
    c.text(sx + 68, y + 44, fit(c, k["asker"], 16, sw - 86), 16, fg, "sender", bold=True)
    c.text(sx + 68, y + 66, ui(rng, k, ["第 {n} 笔订单"], ["{n} orders"]).format(n=rng.randrange(2, 6)), 12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "book%d" % rng.randrange(100, 999)
    c.text(sx + 18, y + 102, fit(c, "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "btinternet.com"])), 13, sw - 36),
           13, accent, "meta")
    phone = ui(rng, k, ["13{a} {b:04d} {c:04d}"], ["07{a} {b:03d} {c:04d}"]).format(a=rng.randrange(10, 99), b=rng.randrange(1000),
                                                                                   c=rng.randrange(10000))
    c.text(sx + 18, y + 128, phone, 13, fg, "meta")
    y += 188
    c.rect(sx, y, sw, 176, white, radius=10, outline=rule)
    c.text(sx + 18, y + 14, ui(rng, k, ["收货地址"], ["Ship to"]), 13, grey, "chrome", bold=True)
    address = pick(rng, k, [["{n}", "西湖区文三路 88 号 3 幢", "杭州市 310012"], ["{n}", "鼓楼区中山北路 26 号", "南京市 210008"]],
                   [["{n}", "14 Cinderhill Row", "Kendal LA9 4QB"], ["{n}", "The Old Vicarage, Church Lane", "Ludlow SY8 1AP"]])
    for j, ln in enumerate(address):
        c.text(sx + 18, y + 44 + j * 26, fit(c, ln.format(n=d[2]), 13, sw - 36), 13, fg, "meta")
    c.text(sx + 18, y + 130, fit(c, ui(rng, k, ["顺丰 · 保价"], ["Tracked, signed for"]), 12, sw - 36), 12, grey, "chrome")
    y += 192
    c.rect(sx, y, sw, 150, white, radius=10, outline=rule)
    for j, (label, who) in enumerate(((ui(rng, k, ["装订师"], ["Binder"]), d[1]), (ui(rng, k, ["设计"], ["Designer"]), d[0]))):
        c.text(sx + 18, y + 14 + j * 66, label, 13, grey, "chrome", bold=True)
        face(c, sx + 18, y + 38 + j * 66, 26, who)
        c.text(sx + 54, y + 42 + j * 66, fit(c, who, 13, sw - 72), 13, fg, "meta")
    return c, k["truth"]


def cx_range_board(rng, scale, fonts):
    """The paper mill's marketing board (columns of cards, each with its assignee's face) dimmed under one card's
    dialog: its labels, label and value rows (requested by the asker, the assignee, the watchers, the size and the
    due date), the description with the request, a checklist, and a comment @-mentioning a colleague."""
    k = content173(rng, *novel.item(rng, BOARD173), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (226, 232, 238), fonts)
    fg, grey, rule = (30, 34, 40), (108, 114, 124), (222, 225, 230)
    white = (255, 255, 255)
    accent = rng.choice([(0, 121, 191), (90, 110, 60), (160, 80, 50)])
    d = k["decoys"]
    mill = pick(rng, k, *MILL173)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 15, ui(rng, k, ["{m} · 推广物料"], ["{m} · marketing"]).format(m=mill), 16, white, "chrome", bold=True)
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, white, "meta")
    cols = ui(rng, k, [["想法", "待办", "进行中", "已完成"]], [["Ideas", "To do", "Doing", "Done"]])
    fillers = pick(rng, k, [["样纸寄送信封", "官网纸张介绍页", "秋季订货单", "展会名片", "纸浆工艺视频封面", "经销商感谢信", "价目表更新",
                             "车间安全标识"]],
                   [["Sample mailer envelope", "Paper range web page", "Autumn order form", "Fair business cards",
                     "Pulp process video cover", "Stockist thank-you note", "Price list update", "Vat room safety signs"]])
    rng.shuffle(fillers)
    people = [d[1], d[2], d[4]] + others173(rng, k, 2)
    cw = 280
    n = 0
    for i, col in enumerate(cols):
        x = 20 + i * (cw + 20)
        cards = rng.randrange(3, 7)
        c.rect(x, 68, cw, c.h - 84, (240, 242, 245), radius=10)
        c.text(x + 14, 82, "%s  %d" % (col, cards), 13, fg, "chrome", bold=True)
        y = 114
        for j in range(cards):
            if y + 86 > c.h - 24:  # the rest of a long list is scrolled out of the column
                break
            title = fillers[n % len(fillers)]
            n += 1
            c.rect(x + 10, y, cw - 20, 86, white, radius=8)
            c.rect(x + 22, y + 12, 40, 8, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=4)
            c.text(x + 22, y + 28, fit(c, title, 13, cw - 50), 13, fg, "meta")
            who = rng.choice(people)
            face(c, x + cw - 46, y + 52, 24, who)
            c.text(x + 22, y + 58, ui(rng, k, ["5月{n}日"], ["{n} May"]).format(n=rng.randrange(6, 30)), 11, grey, "time")
            y += 98
    c.rect(20 + 4 * (cw + 20), 68, c.w - 40 - 4 * (cw + 20), 44, (240, 242, 245), radius=10)
    c.text(34 + 4 * (cw + 20), 80, ui(rng, k, ["+ 添加列表"], ["+ Add list"]), 13, grey, "chrome")
    # the card's dialog over the dimmed board
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["经销商一直在要，我们手上的太旧了。\n", "去年的那版放在展会上有点寒酸。\n"],
                    ["The stockists keep asking and what we have is tired.\n", "Last year's looked a bit thin at the fair.\n"]) + text
    mw = 720
    lines = wrap(c, text, 14, mw - 88)
    mh = 596 + 23 * len(lines)
    mx, my = (c.w - mw) / 2, max(20, (c.h - mh) / 2)
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.text(mx + 30, my + 24, fit(c, capital(k["deliverable"]), 20, mw - 100), 20, fg, "meta", bold=True)
    c.text_right(mx + mw - 24, my + 20, "×", 22, grey, "chrome")
    c.text(mx + 30, my + 58, ui(rng, k, ["在列表「{c}」中"], ["in list {c}"]).format(c=cols[1]), 12, grey, "chrome")
    xx = mx + 30
    tags = rng.sample(ui(rng, k, [["印刷", "展会", "线上", "样品"]], [["Print", "Fair", "Online", "Samples"]]), 2)
    for tag, colour in zip(tags, ((97, 160, 79), (200, 120, 30))):
        xx = chip(c, xx, my + 84, tag, 11, white, colour, "chrome")
    watchers = ("、" if not k["ui_en"] else ", ").join([d[1], d[2]])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watchers"]), watchers, "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, mx + 30, my + 124, rows, (k["asker"], d[0]), 140, mw - 200, fg, grey, step=38)
    c.text(mx + 30, y + 6, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    c.rect(mx + 30, y + 32, mw - 60, 26 + 23 * len(lines), white, radius=6, outline=rule)
    lines_at(c, mx + 44, y + 44, text, 14, fg, "body", mw - 88, 1.6)
    y += 32 + 26 + 23 * len(lines) + 18
    c.text(mx + 30, y, ui(rng, k, ["检查项 1/3"], ["Checklist 1/3"]), 14, fg, "chrome", bold=True)
    checks = pick(rng, k, [["纸样拍照", "文字校对", "打样"]], [["Photograph the sheets", "Final wording", "Print a proof"]])
    for j, item in enumerate(checks):
        c.rect(mx + 30, y + 30 + j * 24, 14, 14, accent if j == 0 else white, radius=3, outline=grey)
        c.text(mx + 54, y + 27 + j * 24, item, 13, grey if j == 0 else fg, "meta")
    y += 30 + 24 * len(checks) + 12
    c.rect(mx + 30, y, mw - 60, 1, rule)
    face(c, mx + 30, y + 12, 28, d[3])
    c.text(mx + 68, y + 12, d[3], 13, fg, "meta", bold=True)
    c.text(mx + 76 + c.width(d[3], 13, True), y + 13, when173(rng, k), 11, grey, "time")
    c.text(mx + 68, y + 32, fit(c, "@%s %s" % (d[4], pick(rng, k, ["样纸照片在共享盘“纸样”文件夹", "去年的文件我找到了"],
                                                          ["the sheet photos are in the shared drive", "found last year's files"])),
                                13, mw - 110), 13, fg, "meta")
    return c, k["truth"]


def cx_circle_forum(rng, scale, fonts):
    """A binders' circle forum on a thread page: the board's path, the first post with its byline "Posted by" the
    asker, its title, her words with the request and a photo of a book and its sewn text block; replies under it,
    the designer's quoting her, a member @-mentioning another, one more; the moderators and the next meeting in a
    side column, the signed-in member at the top."""
    k = content173(rng, *novel.item(rng, FORUM173))
    c = Canvas(1200, 900, scale, (244, 242, 238), fonts)
    fg, grey, rule = (36, 32, 28), (112, 106, 98), (222, 216, 208)
    white = (255, 255, 255)
    accent = rng.choice([(130, 50, 40), (40, 80, 110), (80, 90, 40)])
    d = k["decoys"]
    me = others173(rng, k, 1)[0]
    c.rect(0, 0, c.w, 60, white)
    c.rect(0, 60, c.w, 1, rule)
    c.rect(24, 14, 32, 32, accent, radius=4)
    c.text(68, 12, ui(rng, k, ["一针一线 · 订书同好会"], ["Signatures & Sections"]), 18, fg, "chrome", bold=True)
    c.text(68, 37, ui(rng, k, ["手工书爱好者的论坛"], ["a forum for hand binders"]), 11, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, fg, "meta")
    c.text(30, 78, ui(rng, k, ["首页 / 活动与展览 / 帖子"], ["Home / Meetings and shows / Thread"]), 12, accent, "chrome")
    mx, mw = 30, 800
    y = 106
    # the first post
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位好，今年同好会的事情多了起来，想趁这次把东西做得正式些。", "上次聚会大家都说咱们该有个像样的样子。"],
                   ["Hello all, there's more going on in the circle this year, so let's do things properly.",
                    "At the last meeting everyone agreed we ought to look presentable."])
    tlines = wrap(c, context + "\n" + parts, 14, mw - 48)
    ph = 290 + 24 * len(tlines)
    c.rect(mx, y, mw, ph, white, radius=8, outline=rule)
    face(c, mx + 24, y + 20, 40, k["asker"])
    named(c, mx + 76, y + 20, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta", bold=True)
    c.text(mx + 76, y + 40, ui(rng, k, ["2天前 · 活动与展览"], ["2 days ago · Meetings and shows"]), 11, grey, "time")
    title = capital(pick(rng, k, ["求助：{d}", "有没有人愿意接{d}"], ["Help wanted: {d}", "Any takers for our {d}?"]).format(d=k["deliverable"]))
    c.text(mx + 24, y + 78, fit(c, title, 20, mw - 48), 20, fg, "meta", bold=True)
    yy = y + 118
    for ln in tlines:
        c.text(mx + 24, yy, ln, 14, fg, "body" if ln in parts else "meta")
        yy += 24
    c.rect(mx + 24, yy + 6, 260, 120, (230, 224, 214), radius=6)
    book(c, mx + 50, yy + 20, 200, 92, rng.choice([(120, 40, 40), (40, 70, 110), (60, 90, 60)]), rng)
    c.text(mx + 24, y + ph - 26, ui(rng, k, ["♥ {a}   回复 3   分享"], ["♥ {a}   3 replies   Share"]).format(a=rng.randrange(4, 60)), 12, grey,
           "chrome")
    y += ph + 16
    # the replies
    first = parts.split("\n")[0]
    replies = [(d[0], pick(rng, k, ACKS173, EN_ACKS173), k["asker"], ui(rng, k, ["1天前"], ["1 day ago"])),
               (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六缝书会你带那台打孔器来吗？", "上次借的压痕棒还在你那儿"],
                                              ["are you bringing the punching cradle on Saturday?",
                                               "you've still got my creasing stick from last time"])), None,
                ui(rng, k, ["20小时前"], ["20 hours ago"])),
               (d[3], pick(rng, k, ["+1，我可以帮忙拍照", "我家里有上次的旧版，可以拿来对比"],
                           ["+1, I can help with photos", "I've the old one at home if you want to compare"]), None,
                ui(rng, k, ["5小时前"], ["5 hours ago"]))]
    for who, text, quote, when in replies:
        qlines = wrap(c, first, 12, mw - 130) if quote else []
        rl = wrap(c, text, 14, mw - 100)
        h = 56 + (len(qlines) * 18 + 46 if quote else 0) + 22 * len(rl) + 14
        if y + h > c.h - 16:
            break
        c.rect(mx, y, mw, h, white, radius=8, outline=rule)
        face(c, mx + 20, y + 16, 32, who)
        c.text(mx + 64, y + 16, who, 13, fg, "meta", bold=True)
        c.text(mx + 72 + c.width(who, 13, True), y + 17, when, 11, grey, "time")
        yy = y + 44
        if quote:
            c.rect(mx + 64, yy, mw - 90, len(qlines) * 18 + 36, (246, 243, 238))
            c.rect(mx + 64, yy, 3, len(qlines) * 18 + 36, accent)
            c.text(mx + 76, yy + 6, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(mx + 76, yy + 24 + j * 18, ln, 12, grey, "quote")
            yy += len(qlines) * 18 + 46
        for ln in rl:
            c.text(mx + 64, yy, ln, 14, fg, "meta")
            yy += 22
        y += h + 12
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 30
    c.rect(sx, 106, sw, 160, white, radius=8, outline=rule)
    c.text(sx + 16, 120, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[5]]):
        face(c, sx + 16, 154 + i * 44, 28, m)
        c.text(sx + 54, 159 + i * 44, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 282, sw, 176, white, radius=8, outline=rule)
    c.text(sx + 16, 296, ui(rng, k, ["下次聚会"], ["Next meeting"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 328, pick(rng, k, ["6月14日 周六 下午两点\n社区图书馆二楼\n主题：长针缝与软皮面"],
                                   ["Sat 14 June, 2pm\nUpstairs at the community library\nTopic: long-stitch bindings"]), 13, fg, "meta",
             sw - 32)
    return c, k["truth"]


def cx_bench_note(rng, scale, fonts):
    """The binding bench photographed: a cutting mat, a printed job ticket (customer, binder, materials), a bone folder,
    an awl and a spool of thread, a colleague's sticky note, and a deckle-edged offcut of handmade paper with the
    request written on it in pen to the designer, signed by the asker under it."""
    k = content173(rng, *novel.item(rng, BENCH173), no_size=0.15)
    mat = rng.choice([(46, 96, 76), (38, 70, 96), (60, 60, 64)])
    c = Canvas(1040, 780, scale, (150, 116, 82), fonts)
    d = k["decoys"]
    c.rect(24, 20, 992, 740, mat, radius=10)
    for i in range(1, 25):  # the mat's grid
        c.rect(24 + i * 41, 20, 1, 740, mix(mat, (255, 255, 255), 0.22 if i % 5 else 0.4))
    for j in range(1, 18):
        c.rect(24, 20 + j * 41, 992, 1, mix(mat, (255, 255, 255), 0.22 if j % 5 else 0.4))
    ink = (40, 40, 46)
    # the job ticket
    tx, ty, tw, th = 60, 60, 400, 380
    c.rect(tx + 5, ty + 6, tw, th, mix(mat, (0, 0, 0), 0.4))
    c.rect(tx, ty, tw, th, (250, 248, 240))
    bindery = pick(rng, k, *BINDERY173)
    c.text(tx + 20, ty + 16, fit(c, bindery, 15, tw - 40), 15, ink, "chrome", bold=True)
    c.text(tx + 20, ty + 42, ui(rng, k, ["工单 No. {n}"], ["JOB TICKET No. {n}"]).format(n=rng.randrange(3100, 3999)), 12, ink, "chrome")
    c.rect(tx + 20, ty + 66, tw - 40, 1, ink)
    rows = [(ui(rng, k, ["客户"], ["Customer"]), d[3]), (ui(rng, k, ["装订"], ["Binder"]), d[1]),
            (ui(rng, k, ["书名"], ["Title"]), pick(rng, k, ["《溪山行旅诗抄》", "家藏旧账本"], ["Parish register, 1840s", "A family cookbook"])),
            (ui(rng, k, ["材料"], ["Materials"]), pick(rng, k, ["山羊皮 · 手工纸衬页"], ["Goatskin, handmade flyleaves"])),
            (ui(rng, k, ["交货"], ["Due out"]), ui(rng, k, ["待定"], ["TBC"]))]
    for i, (label, value) in enumerate(rows):
        yy = ty + 80 + i * 52
        c.text(tx + 20, yy, label, 12, (110, 110, 114), "chrome")
        c.text(tx + 20, yy + 18, fit(c, value, 14, tw - 40), 14, ink, "meta")
        c.rect(tx + 20, yy + 42, tw - 40, 1, (210, 206, 196))
    # the bone folder, the awl and the thread
    c.rect(90, 500, 300, 30, (236, 230, 214), radius=15)
    c.rect(100, 590, 140, 26, (150, 100, 60), radius=12)
    c.rect(240, 600, 120, 6, (170, 174, 180), radius=3)
    c.circle(420, 560, 110, (210, 200, 180))
    c.circle(446, 586, 58, (150, 60, 50))
    c.circle(466, 606, 18, (210, 200, 180))
    # the offcut with the note
    pen = rng.choice([(30, 50, 140), (34, 34, 40), (110, 40, 30)])
    nx, ny, nw = 540, 70, 440
    note_lines = in_pen(c, HAND173, wrap, asked(rng, k, joined=True), 20, nw - 56)[:9]
    nh = 66 + 36 * len(note_lines) + 110
    deckle(c, rng, nx + 6, ny + 7, nw, nh, mix(mat, (0, 0, 0), 0.4))
    deckle(c, rng, nx, ny, nw, nh, rng.choice([(244, 238, 222), (238, 232, 214), (246, 244, 236)]))
    pen_text(c, HAND173, nx + 24, ny + 22, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 66
    for ln in note_lines:
        pen_text(c, HAND173, nx + 26, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND173, nx + 26, y + 4, pick(rng, k, ["辛苦了！"], ["Thank you!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND173, nx + nw - 36 - in_pen(c, HAND173, lambda c: c.width(sign, 20)), y + 44, sign, 20, pen, "sender")
    # the sticky note
    sx, sy = 600, 600
    c.rect(sx + 4, sy + 4, 250, 140, mix(mat, (0, 0, 0), 0.4))
    c.rect(sx, sy, 250, 140, (255, 230, 120))
    note = pick(rng, k, ["浆糊罐在最下面抽屉\n—— {n}", "压书机别拧太紧\n—— {n}"],
                ["Paste pot is in the\nbottom drawer\n— {n}", "Don't crank the\npress too tight\n— {n}"])
    yy = sy + 16
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND173, wrap, said_line, 17, 220):
            pen_text(c, HAND173, sx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_walk_memo(rng, scale, fonts):
    """The mill's Monday walk-round recorded on a phone, its transcript open: who recorded it and when, the
    waveform, each turn "Name: what was said" under its time; the mill manager opens, the crew talk about the vats
    and the loft, the asker explains and then asks for the design work, the designer answers. The turn being played
    is lit; the earliest turns scroll away when the request would not fit."""
    k = content173(rng, *novel.item(rng, MEMO173))
    th = gen.THEMES[rng.choice(["white", "light", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 全部录音"], ["< All Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    x, w = 16, c.w - 32
    title = pick(rng, k, ["周一巡厂", "周一车间走一圈"], ["Monday walk-round", "Monday round the mill"])
    c.text(x, 72, title, 22, fg, "meta", bold=True)
    c.text(x, 104, ui(rng, k, ["5月12日 08:05 · 23:41"], ["12 May 2025, 8:05 AM · 23:41"]), 12, grey, "time")
    c.text(x, 122, fit(c, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, w), 12, grey, "meta")
    # the waveform
    y = 148
    for i in range(72):
        h = 4 + abs(((i * 37) % 23) - 11) * rng.uniform(0.8, 2.2)
        c.rect(x + i * 5, y + 24 - h / 2, 3, h, accent if i < 30 else mix(th["bg"], fg, 0.25), radius=1)
    y += 60
    for i, tab in enumerate(ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])):
        c.text(x + i * 110, y, tab, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(x, y + 24, c.width(ui(rng, k, ["转写"], ["Transcript"]), 14, True), 3, accent)
    c.rect(0, y + 27, c.w, 1, rule)
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["我这儿有一件，{w}", "我补充一句，{w}"], ["Something else, quickly. {w}", "Before we move on. {w}"]) \
        .format(w=pick(rng, k, ["来参观的人越来越多，我们拿得出手的东西太少。", "上周有两拨客人都问起这个。"],
                       ["More visitors every week and we've little to show them.", "Two groups of visitors asked about it last week."]))
    before = [(d[1], "00:04", pick(rng, k, ["好，从打浆间开始走。", "人到齐了，先看打浆机。"],
                                   ["Right, beater room first.", "Everyone's here, let's start at the beater."]), "meta"),
              (d[2], "02:31", pick(rng, k, CHATTER173, EN_CHATTER173), "meta"),
              (d[4], "05:18", pick(rng, k, ["晒纸墙那边我下午开风扇，{n}帮我看着点。", "新抄的那批我压了一夜，今天揭纸。"],
                                   ["I'll run the fans on the drying wall this afternoon, {n} can keep an eye on it.",
                                    "The new batch had a night in the press, the sheets come off the felts today."])
               .format(n=others173(rng, k, 1)[0]),
               "meta")]
    core = [(k["asker"], "09:40", context, "meta"),
            (d[1], "09:52", pick(rng, k, ["你说，要什么？", "嗯，你讲。"], ["Go on, what is it?", "Mm, go on."]), "meta"),
            (k["asker"], "10:03", asked(rng, k, joined=True), "body"),
            (d[0], "10:31", pick(rng, k, ACKS173, EN_ACKS173), "meta")]
    after = [(d[1], "10:50", pick(rng, k, ["好，那下一站去晒纸间。", "行，接着走，去仓库。"], ["Good, on to the loft.", "Right, the store next."]),
              "meta"),
             (d[4], "11:12", pick(rng, k, ["仓库里还有三令去年的存货。", "晒纸间的窗要修一下了。"],
                                  ["There are three reams of last year's stock in the store.", "The loft window wants mending."]), "meta")]
    mark = mix(th["bg"], accent, 0.14)
    tx, tw = x, w
    top = y + 44
    bottom = c.h - 120

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), tx, y + 18, head, text, 14, fg, "sender", role, tw)
                c.rect(tx - 8, y - 6, tw + 16, end - y + 4, mark, radius=6)
            c.text(tx, y, at, 11, grey, "time")
            y += 18
            y = spoken(c, tx, y, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, tw) + 10
        return y

    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), before + core + after, top) > bottom and (after or before):
        if after:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, top)
    # the player
    c.rect(0, c.h - 112, c.w, 112, th["bar"])
    c.rect(0, c.h - 112, c.w, 1, rule)
    c.rect(x, c.h - 96, w, 4, mix(th["bg"], fg, 0.2), radius=2)
    c.rect(x, c.h - 96, w * 0.43, 4, accent, radius=2)
    c.text(x, c.h - 86, "10:03", 11, grey, "time")
    c.text_right(x + w, c.h - 86, "-13:38", 11, grey, "time")
    c.circle(c.w / 2 - 26, c.h - 68, 52, fg)
    c.rect(c.w / 2 - 9, c.h - 54, 6, 24, th["bg"])
    c.rect(c.w / 2 + 3, c.h - 54, 6, 24, th["bg"])
    c.text(c.w / 2 - 110, c.h - 52, "15", 14, fg, "chrome")
    c.text(c.w / 2 + 92, c.h - 52, "15", 14, fg, "chrome")
    return c, k["truth"]


def cx_form_mail(rng, scale, fonts):
    """A request form's new-response mail read on a phone: the form service as its sender, to the designer; the
    answers as label and value boxes (the asker in the name field, her team, what she needs, the size and the date),
    a note naming a colleague who holds the samples; the form's owner named in the mail's foot."""
    k = content173(rng, *novel.item(rng, FORM173), no_size=0.15, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "light", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    mill = pick(rng, k, *MILL173)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, accent, "chrome")
    for i in range(3):
        c.rect(c.w - 108 + i * 34, 42, 18, 16, None, outline=accent)
    x, w = 16, c.w - 32
    form = pick(rng, k, ["{m}做图申请表"], ["{m} job request form"]).format(m=mill)
    subject = ui(rng, k, ["新回复：{f}"], ["New response: {f}"]).format(f=form)
    y = lines_at(c, x, 74, subject, 18, fg, "meta", w, 1.35, bold=True) + 8
    c.rect(x, y, 36, 36, (103, 58, 183), radius=8)
    c.text(x + 9, y + 7, "F", 16, (255, 255, 255), "chrome", bold=True)
    c.text(x + 46, y, ui(rng, k, ["表单回执"], ["Forms"]), 14, fg, "meta", bold=True)
    c.text_right(x + w, y + 1, ui(rng, k, ["08:37"], ["8:37 AM"]), 12, grey, "time")
    c.text(x + 46, y + 20, fit(c, ui(rng, k, ["发给 {n}"], ["to {n}"]).format(n=d[0]), 12, w - 60), 12, grey, "meta")
    y += 52
    c.rect(0, y, c.w, 1, rule)
    y += 14
    y = lines_at(c, x, y, ui(rng, k, ["「{f}」收到一份新回复："], ["\"{f}\" has a new response:"]).format(f=form), 13, grey, "chrome", w) + 10
    team = pick(rng, k, ["抄纸车间", "销售部", "打浆组", "仓储发货"], ["Vat room", "Sales", "Beater room", "Dispatch"])
    holder = d[4]
    extra = pick(rng, k, ["样纸在{n}那里，直接去拿。", "文字我周三前给到，纸样找{n}。"],
                 ["{n} has the sample sheets if you need them.", "Wording to follow by Wednesday; {n} has the samples."]).format(n=holder)
    fields = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["所在部门"], ["Team"]), team, "meta"),
              (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), dash(due(k)), "body"),
              (ui(rng, k, ["其他说明"], ["Anything else?"]), extra, "meta")]
    box = mix(th["bg"], fg, 0.04)
    for label, value, role in fields:
        lines = wrap(c, value, 14, w - 24)
        h = 20 + 21 * len(lines)
        if y + 18 + h > c.h - 150:
            break
        c.text(x, y, label, 12, grey, "chrome")
        y += 18
        c.rect(x, y, w, h, box, radius=6, outline=rule)
        for j, ln in enumerate(lines):
            c.text(x + 12, y + 9 + j * 21, ln, 14, fg, role)
        y += h + 10
    c.rect(x, y + 4, w, 38, accent, radius=19)
    label = ui(rng, k, ["查看全部回复"], ["View all responses"])
    c.text(x + (w - c.width(label, 14)) / 2, y + 13, label, 14, (255, 255, 255), "chrome")
    y += 58
    foot = ui(rng, k, ["此表单由 {n} 创建。你开启了新回复提醒，所以收到这封邮件。"],
              ["This form belongs to {n}. You're getting this because new-response alerts are on."]).format(n=d[1])
    lines_at(c, x, y, foot, 11, grey, "meta", w, 1.5)
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["回复", "转发", "归档"]], [["Reply", "Forward", "Archive"]])):
        c.text(36 + i * 124, c.h - 38, b, 13, accent, "chrome")
    return c, k["truth"]


LOOKS173 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS173, "novel173.")
