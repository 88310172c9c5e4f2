#!/usr/bin/python3 -B
"""A hundred-and-fifth group of screens, all from cooking schools and pottery
workshops (a pottery studio's group chat on a phone with the designer's own
replies on the right, a ceramicist's mail with a craft market organiser's
earlier mail quoted under her signature, a cooking school's admin system
open on a material request with a booking toast over it, a shared sheet of
the term's classes where one class's row carries the request, a recipe
handout in an online document with a "shared with you" card over it, a
pottery workshop's board with one card open in a drawer, the cooking school
chain's staff community with a thread's comments, a studio's message book
photographed), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel105.py --out DIR [--seed novel105] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel105.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import field, in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON105 = "韩曹彭曾田董袁蒋"
RARE105 = "窦蒯"
GIVEN105 = ["釉清", "窑安", "泥舟", "膳和", "味然", "盐梅", "瓷心", "烹雪", "炉青", "陶宁", "知饪", "景陶"]
EN_FIRST105 = ["Ealdgyth", "Aethelind", "Walburga", "Florentin", "Ysabeau", "Clothilde", "Jurian", "Eanswythe", "Rohese", "Hamon",
               "Cynwise", "Warin", "Milburga"]
EN_LAST105 = ["Crocker", "Ovenden", "Cheverell", "Trencher", "Thrower", "Mudgley", "Hearthwood", "Bulleigh", "Dunster", "Saddington",
              "Brickhill", "Potterne", "Claydon", "Firminger", "Kettleby", "Cauldwell", "Pipkin"]
PINYIN105 = ["Han Youqing", "Cao Nizhou", "Peng Shanhe", "Zeng Weiran", "Tian Cixin", "Dong Taoning"]

ASKS105 = ["想托设计老师出一版{d}", "{d}能不能排进设计", "工作室这边想要一个{d}，辛苦了", "劳烦帮我们设计{d}好吗"]
EN_ASKS105 = ["Could the studio sketch us a {d}?", "The school is after a {d}", "Would anyone have a free hour for a {d}?",
              "We could really use a new {d}"]
# walls, stalls and A-boards are measured large, tags and cards small, handouts as pages, phone posts in pixels
LARGE105 = ([("A2 竖版 哑膜", "A2"), ("68×158厘米", "68cm×158cm"), ("宽2.45米 高1.35米", "2.45m×1.35m"), ("610×915mm", "610mm×915mm")],
            [("A2, portrait, matt laminate", "A2"), ("68 x 158 cm", "68cm×158cm"), ("2.45 m wide by 1.35 m tall", "2.45m×1.35m"),
             ("610 x 915 mm", "610mm×915mm")])
SMALL105 = ([("86×58毫米", "86mm×58mm"), ("A6 双面印 圆角", "A6"), ("105×72mm", "105mm×72mm"), ("13×18.5cm", "13cm×18.5cm")],
            [("86 x 58 mm", "86mm×58mm"), ("A6, both sides, rounded corners", "A6"), ("105 by 72mm", "105mm×72mm")])
PAGE105 = ([("A4 骑马钉 12页", "A4"), ("205×255毫米", "205mm×255mm"), ("A5 对折两面", "A5")],
           [("A4, stapled, 12pp", "A4"), ("205 x 255 mm", "205mm×255mm"), ("A5, folded down the middle", "A5")])
SCREEN105 = ([("1080*1460", "1080×1460"), ("920*390", "920×390"), ("1242*2150 竖版", "1242×2150")],
             [("1080 x 1460 pixels", "1080×1460"), ("920 by 390 px", "920×390"), ("1242 x 2150, portrait", "1242×2150")])
# what each look's asker is most likely to want, each with the sizes it is measured in
GROUP105 = [(("周末拉坯体验课海报", "拉坯体验课"), ("weekend wheel-throwing taster poster", "wheel-throwing taster"),
             [LARGE105, SCREEN105]),
            (("柴窑开窑日预告图", "开窑日预告"), ("wood-fired kiln opening teaser", "kiln opening teaser"), [SCREEN105]),
            (("会员十次课卡", "十次课卡"), ("ten-session studio pass card", "studio pass"), [SMALL105])]
MAIL105 = [(("手作市集摊头招牌", "摊头招牌"), ("craft market stall fascia board", "stall fascia board"), [LARGE105]),
           (("器物价签", "器物价签"), ("set of swing tags for the pots", "swing tags"), [SMALL105]),
           (("年度作品图册封面", "作品图册"), ("studio portfolio cover", "portfolio cover"), [PAGE105])]
RECORD105 = [(("刀工课招生海报", "刀工课"), ("knife skills course poster", "knife skills"), [LARGE105, SCREEN105]),
             (("厨房安全守则挂图", "安全守则"), ("kitchen safety wall chart", "safety wall chart"), [LARGE105]),
             (("学员围裙胸前印花", "围裙印花"), ("apron chest print for students", "apron chest print"), [SMALL105])]
SHEET105 = [(("中式面点班招生单页", "面点班"), ("dumpling class flyer", "dumpling class"), [PAGE105, SMALL105]),
            (("亲子烘焙课桌卡", "烘焙课桌卡"), ("family baking table card", "family baking"), [SMALL105]),
            (("烹饪结业证", "烹饪结业证"), ("cookery course certificate", "cookery course certificate"), [PAGE105])]
DOC105 = [(("食谱卡", "食谱卡"), ("set of recipe cards", "recipe cards"), [SMALL105]),
          (("课程讲义封面", "讲义封面"), ("class handout cover", "handout cover"), [PAGE105]),
          (("手绘菜谱长图", "菜谱长图"), ("illustrated recipe graphic", "recipe graphic"), [SCREEN105])]
BOARD105 = [(("釉色试片标签", "试片标签"), ("sheet of glaze test tile labels", "test tile labels"), [SMALL105]),
            (("窑房安全提示牌", "窑房提示牌"), ("kiln room safety sign", "kiln room sign"), [LARGE105, SMALL105]),
            (("作品陈列架标牌", "陈列架标牌"), ("set of display shelf signs", "shelf signs"), [SMALL105])]
THREAD105 = [(("课程详情页头图", "详情页头图"), ("class page header image", "class page header"), [SCREEN105]),
             (("探店视频首帧图", "视频首帧"), ("kitchen tour clip thumbnail", "clip thumbnail"), [SCREEN105]),
             (("节日礼盒束带", "礼盒束带"), ("holiday hamper wrap band", "hamper wrap band"), [SMALL105, PAGE105])]
NOTE105 = [(("手作课程价目牌", "手作课程价目"), ("class price board", "class price board"), [LARGE105]),
           (("门口A字招牌", "A字招牌"), ("pavement chalkboard stand", "chalkboard stand"), [LARGE105]),
           (("开窑日传单", "开窑日传单"), ("open kiln day leaflet", "open kiln day"), [SMALL105, PAGE105])]

SIZE_FORMS105 = ["照{s}的尺寸出", "尺寸请按{s}来", "成品大小{s}"]
EN_SIZE_FORMS105 = ["{s} plus bleed", "for printing at {s}", "sized {s} for the printer"]
DEADLINES105 = [("周日素烧出窑前", "周日素烧出窑"), ("1月7日下午四点半前", "1月7日下午四点半"), ("下周三开课前", "下周三开课"),
                ("寒假班报名开始前", "寒假班报名开始"), ("周五釉烧装窑前", "周五釉烧装窑"), ("大后天中午十二点", "大后天中午十二点")]
EN_DEADLINES105 = [("before the glaze firing on Friday", "glaze firing on Friday"), ("by 4:30pm on the 7th", "4:30pm on the 7th"),
                   ("before the new term starts", "new term starts"), ("by the Sunday bisque unload", "Sunday bisque unload"),
                   ("before the open studio weekend", "open studio weekend")]
DEADLINE_FORMS105 = ["{t}要拿到成品", "{t}得交印厂", "{t}请发到群里"]
EN_DEADLINE_FORMS105 = ["we'd be glad to have it {t}", "{t}, touch wood", "{t}, before anything else"]
# the cooking school asks and sets dates in words of its own
ASKS105S = ["学校想做一个{d}，麻烦设计", "{d}能帮忙安排一下设计吗", "教学部急需{d}，拜托"]
EN_ASKS105S = ["Could design make the school a {d}?", "The kitchen team is after a {d}", "Any chance of a {d} for the school?"]
DEADLINES105S = [("寒假烘焙营开营前", "寒假烘焙营开营"), ("下周四品鉴课前", "下周四品鉴课"), ("1月6日上午十点半前", "1月6日上午十点半"),
                 ("本周六早课前", "本周六早课"), ("月底校区开放日前", "月底校区开放日")]
EN_DEADLINES105S = [("before Thursday's tasting class", "Thursday's tasting class"), ("by 10:30am on the 6th", "10:30am on the 6th"),
                    ("before the winter bake camp", "winter bake camp"), ("by Saturday's early class", "Saturday's early class"),
                    ("before the campus open day", "campus open day")]
CHATTER105 = ["三号拉坯机的踏板又松了", "泥料到货了，放在后门", "今晚电窑别开，要检修", "釉桶记得盖好盖子", "修坯刀少了两把"]
EN_CHATTER105 = ["Wheel three's pedal is loose again", "The clay delivery is at the back door", "Don't fire the electric kiln tonight",
                 "Lids back on the glaze buckets please"]
ACKS105 = ["好的，作品照片发我一下", "没问题，今晚出个草稿", "收到，我参照上次的配色", "行，釉色样片能拍张图吗？"]
EN_ACKS105 = ["Sure, send me some photos of the pots", "Will rough something out tonight", "I'll keep last time's colours",
              "Happy to, can you snap the glaze tiles?"]
CHATTER105S = ["冷库温度今早偏高", "黄油到货少了两箱", "新来的助教周二入职"]
EN_CHATTER105S = ["The walk-in fridge ran warm this morning", "Butter delivery came two cases short", "New teaching assistant starts Tuesday"]
ACKS105S = ["收到，菜品照片发我", "好的，这周排进去", "了解，先用上期的版式改"]
EN_ACKS105S = ["Sure, send me the dish photos", "Fine, I'll slot it in this week", "Noted, I'll start from last term's"]


person105 = novel.person_of(EN_FIRST105, EN_LAST105, PINYIN105, ["Han", "Cao", "Peng"], RARE105, COMMON105, GIVEN105, rare_share=0.02)


WORDS105 = dict(person=person105, asks=(ASKS105, EN_ASKS105), deadlines=(DEADLINES105, EN_DEADLINES105),
                size_forms=(SIZE_FORMS105, EN_SIZE_FORMS105), deadline_forms=(DEADLINE_FORMS105, EN_DEADLINE_FORMS105),
                mend=novel.as_written)


content105 = novel.content_of(WORDS105, EN_FIRST105, EN_LAST105)
school105 = novel.content_of(dict(WORDS105, asks=(ASKS105S, EN_ASKS105S), deadlines=(DEADLINES105S, EN_DEADLINES105S)),
                             EN_FIRST105, EN_LAST105)


def when105(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "14:06", "昨天 21:18"], ["just now", "4 min ago", "2:06 PM", "Yesterday 9:18 PM"])


def others105(rng, k, n):
    """n more people of the screen (students, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person105)


def named(c, x, y, line, name, size, colour, bold=False):
    """A line with a name in it, the name kept as the sender and the rest as the line's words."""
    if name not in line:
        c.text(x, y, line, size, colour, "meta", bold=bold)
        return
    i = line.index(name)
    c.text(x, y, line[:i], size, colour, "meta", bold=bold)
    xx = x + c.width(line[:i], size, bold)
    c.text(xx, y, name, size, colour, "sender", bold=bold)
    c.text(xx + c.width(name, size, bold), y, line[i + len(name):], size, colour, "meta", bold=bold)


HAND105 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_studio_group(rng, scale, fonts):
    """A pottery studio's group chat on a phone, read by the studio's designer: a pinned kiln rota, a colleague's
    forwarded firing notice, another @-mentioning someone, then the asker (her name over her first bubble) telling
    of a student's order and asking for the design work; the phone's owner answers on the right, quoting her."""
    k = content105(rng, *novel.item(rng, GROUP105))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["泥舟陶艺·工作室(%d)"], ["Clayhaven studio crew (%d)"]) % rng.randrange(9, 36), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["本周窑位表已更新", "周四下午全体清理釉房"], ["Kiln rota updated for the week", "Glaze room clean-up Thu pm"]),
                       12, c.w - 28), 12, fg, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    student = d[5]
    items = [(d[1], "card", pick(rng, k, ["[转发] 本周烧窑安排\n周二素烧 · 周五釉烧 · 周日出窑", "[转发] 窑位登记\n每人限两层板"],
                                 ["[Forwarded] Firing this week\nTue bisque · Fri glaze · Sun unload",
                                  "[Forwarded] Kiln shelf sign-up\nTwo shelves each"])),
             (d[2], "meta", pick(rng, k, ["@{m} 你那批杯子修完坯了吗", "@{m} 借一下你的拉坯机明早用"],
                                 ["@{m} have your mugs been trimmed yet?", "@{m} can I borrow your wheel tomorrow?"]).format(m=d[3])),
             (d[3], "meta", pick(rng, k, CHATTER105, EN_CHATTER105)),
             ("time", "time", when105(rng, k)),
             (k["asker"], "meta", pick(rng, k, ["学员{n}订了一套二十件的餐具", "{n}上周的课反响特别好"],
                                       ["{n} has ordered a twenty-piece dinner set", "{n}'s class last week went down really well"])
              .format(n=student))]
    items += [(k["asker"], "body", p) for p in parts]
    y = 120
    prev = None
    for name, role, text in items:
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name != prev:
            face(c, 12, y, 36, name, square=True)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            y += 16
        prev = name
        if role == "card":
            head, line = text.split("\n")
            c.rect(56, y, 250, 70, th["other"], radius=8)
            c.text(68, y + 10, fit(c, head, 13, 226), 13, fg, "meta", bold=True)
            c.text(68, y + 34, fit(c, line, 12, 226), 12, grey, "meta")
            y += 84
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 14
    # the phone's owner, the designer, answers on the right quoting the asker
    quote = ui(rng, k, ["{n}：{q}"], ["{n}: {q}"]).format(n=k["asker"], q=parts[0])
    y = bubble(c, 0, y, pick(rng, k, ACKS105, EN_ACKS105), 14, 240, fg, th["own"], "meta", right=c.w - 56) + 4
    qw = min(c.width(quote, 11) + 16, 260)
    c.rect(c.w - 56 - qw, y, qw, 22, mix(th["bg"], fg, 0.08), radius=4)
    c.text(c.w - 48 - qw, y + 4, fit(c, quote, 11, qw - 16), 11, grey, "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_market_mail(rng, scale, fonts):
    """A ceramicist's mail open in a webmail reader: subject, From, To and Cc rows, the greeting to the mailbox's
    owner, the request, her signature, then the craft market organiser's earlier mail quoted; a customer named in
    the body; the mailbox's owner named in the top bar and the folder list on the left."""
    k = content105(rng, *novel.item(rng, MAIL105), no_size=0.1)
    c = Canvas(1180, 680, scale, (250, 250, 251), fonts)
    fg, grey, rule = (36, 36, 40), (110, 112, 120), (226, 227, 231)
    accent = rng.choice([(176, 90, 50), (46, 110, 90), (70, 70, 150)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["陶邮 · 网页版"], ["Kilnpost Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(260, 11, 420, 30, mix(accent, (255, 255, 255), 0.25), radius=15)
    c.text(280, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (255, 255, 255), "chrome")
    c.text_right(c.w - 60, 17, me, 13, (255, 255, 255), "meta")
    face(c, c.w - 48, 10, 32, me)
    c.rect(0, 52, 190, c.h - 52, (242, 242, 244))
    c.rect(16, 68, 140, 36, accent, radius=18)
    c.text(40, 76, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  3", "已加星标", "已发送", "草稿", "市集", "订单", "窑厂"]],
                             [["Inbox  3", "Starred", "Sent", "Drafts", "Markets", "Orders", "Suppliers"]])):
        if i == 0:
            c.rect(8, 118, 174, 30, mix((242, 242, 244), accent, 0.2), radius=15)
        c.text(28, 124 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 220
    w = c.w - x - 30
    c.rect(x - 10, 52, c.w - x + 10, c.h - 52, (255, 255, 255))
    c.text(x, 66, ui(rng, k, ["← 返回   归档   删除   标为未读"], ["← Back   Archive   Delete   Mark unread"]), 12, grey, "chrome")
    c.rect(x, 92, w, 1, rule)
    subject = pick(rng, k, ["元旦手作市集的摊位物料", "市集要用的东西"], ["New Year craft market: stall things", "For the market, when you can"])
    c.text(x, 106, fit(c, subject, 20, w - 140), 20, fg, "meta", bold=True)
    chip(c, c.w - 120, 110, ui(rng, k, ["市集"], ["Markets"]), 11, fg, mix((255, 255, 255), accent, 0.2), "chrome")
    face(c, x, 148, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["hello", "studio", "make"]), ui(rng, k, ["nizhouceramics.cn"], ["clayhaven-pottery.co.uk"]))
    labels = ui(rng, k, [("发件人", "收件人", "抄送")], [("From", "To", "Cc")])
    lw = max(c.width(l, 12) for l in labels) + 12
    c.text(x + 52, 148, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 147, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 13, True), 148, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 168, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 168, me, 12, fg, "meta")
    c.text(x + 52, 188, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 188, d[1], 12, fg, "meta")
    c.text_right(c.w - 30, 148, ui(rng, k, ["12月16日 09:22"], ["16 Dec, 09:22"]), 12, grey, "time")
    y = 222
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    customer = d[2]
    y = lines_at(c, x, y, pick(rng, k, ["元旦市集的摊位批下来了，主办方的信在下面。上次{n}在市集上订的那套碗还没做完，这次想把摊位弄得像样些。",
                                        "市集那边确认了摊位，见下方来信。{n}说要带朋友来看新釉色。"],
                                       ["The New Year market has given us a pitch (their mail is below). {n} is bringing friends "
                                        "to see the new glazes, so I'd like the stall to look the part.",
                                        "We're in at the craft market; see the organiser's note underneath. {n} asked after us too."])
                 .format(n=customer), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks ever so much,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["泥舟陶艺 主理人 · 柴烧与釉上彩"], ["Potter · Clayhaven Pottery, Deptford"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["微信 / 电话 139%08d"], ["Studio 020 %d"]) % rng.randrange(10000000, 99999999), 12, grey, "meta")
    y += 78
    organiser = d[3]
    omail = "stalls@" + ui(rng, k, ["shouzuoshiji.cn"], ["riversidemakers.org"])
    c.text(x, y, fit(c, ui(rng, k, ["—— 2025年12月12日 周五 14:37，{n} <{m}> 写道："], ["On Fri 12 Dec 2025, 14:37, {n} <{m}> wrote:"])
                     .format(n=organiser, m=omail), 12, w), 12, grey, "meta")
    y += 24
    quoted = pick(rng, k, ["您好，恭喜入选元旦手作市集！贵工作室的摊位是C区7号，摊位宽两米。招牌、价签等请自备，布展时间为开市前一天下午。如需电源请提前报备。"],
                  ["Hello, and congratulations: you have a pitch at the Riverside New Year Makers' Market, row C, "
                   "pitch 7, two metres wide. Please bring your own sign and price tags; set-up is the afternoon before. "
                   "Tell us early if you need power."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.5))
    y += 26
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 40
        c.rect(x, y, bw, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(x + 20, y + 8, b, 13, fg, "chrome")
        x += bw + 10
    return c, k["truth"]


def cx_school_record(rng, scale, fonts):
    """A cooking school's admin system open on a material request: one column of label and value rows (the
    submitter, campus, item, size, date needed, the handler and who is copied), the reason; beside it today's
    classes with their chefs; the operator signed in at the top and a toast of a student's new booking."""
    k = school105(rng, *novel.item(rng, RECORD105), no_size=0.1, no_deadline=0.1)
    c = Canvas(1260, 800, scale, (241, 242, 240), fonts)
    fg, grey, rule = (34, 36, 32), (112, 116, 110), (222, 224, 220)
    accent = rng.choice([(200, 90, 40), (40, 120, 80), (150, 40, 60)])
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, mix(accent, (20, 20, 20), 0.55))
    c.text(22, 20, ui(rng, k, ["知味烹饪学校"], ["Saltmarsh Cookery"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(22, 44, ui(rng, k, ["教务后台"], ["School admin"]), 12, (220, 220, 220), "chrome")
    for i, m in enumerate(ui(rng, k, [["课程排期", "学员预约", "食材采购", "物料申请", "主厨档案", "财务"]],
                             [["Timetable", "Bookings", "Produce orders", "Materials", "Chefs", "Accounts"]])):
        if i == 3:
            c.rect(10, 88 + i * 42, 190, 36, mix(accent, (255, 255, 255), 0.2), radius=6)
        c.text(30, 96 + i * 42, m, 13, (255, 255, 255), "chrome", bold=i == 3)
    c.rect(210, 0, c.w - 210, 56, (255, 255, 255))
    c.rect(210, 56, c.w - 210, 1, rule)
    campus = pick(rng, k, ["滨江校区", "西湖校区", "老城校区"], ["Harbourside campus", "Old Town campus", "Northgate campus"])
    c.text(234, 18, ui(rng, k, ["物料申请 / 申请详情"], ["Materials / Request detail"]), 14, grey, "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["当前用户：{n}   退出"], ["Signed in: {n}   Sign out"]).format(n=d[5]), 12, grey, "meta")
    px, pw = 234, 600
    c.rect(px, 76, pw, c.h - 96, (255, 255, 255), radius=8, outline=rule)
    title = ui(rng, k, ["设计物料申请"], ["Design material request"])
    c.text(px + 24, 96, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 99, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    c.text_right(px + pw - 24, 100, ui(rng, k, ["编号 ZW-%05d"], ["Ref MR-%05d"]) % rng.randrange(1, 99999), 12, grey, "meta")
    c.rect(px + 24, 134, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属校区"], ["Campus"]), campus, "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-12-15 16:40"], ["15 Dec 2025, 4:40 pm"]), "time"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Copied to"]), "%s, %s" % (d[1], d[2]) if k["english"] or k["ui_en"] else "%s、%s" % (d[1], d[2]),
             "meta")]
    y = 150
    lw = 130
    for label, value, role in rows:
        lines = wrap(c, value, 14, pw - 48 - lw) or ["—"]
        for j, line in enumerate(lines):
            if j == 0:
                field(c, px + 24, y, label, line, 14, fg, grey, role, lw)
            else:
                c.text(px + 24 + lw, y + j * 22, line, 14, fg, role)
        y += 22 * len(lines) + 14
        c.rect(px + 24, y - 8, pw - 48, 1, rule)
    y += 8
    c.text(px + 24, y, ui(rng, k, ["申请说明"], ["Notes"]), 14, grey, "chrome")
    why = pick(rng, k, ["寒假报名快开始了，教室门口那张还是去年的。", "校长说新学期各校区要统一形象。"],
               ["Winter sign-ups open soon and the classroom door still has last year's.",
                "The principal wants every campus matching for the new term."])
    y = lines_at(c, px + 24, y + 28, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 48, 1.6) + 14
    c.text(px + 24, y, ui(rng, k, ["附件"], ["Files"]), 14, grey, "chrome")
    c.text(px + 24 + lw, y, pick(rng, k, ["教室照片.jpg · 往期海报.pdf"], ["classroom.jpg · old_poster.pdf"]), 13, accent, "meta")
    y += 40
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["处理记录"], ["History"]), 14, grey, "chrome")
    y += 42
    log = [(ui(rng, k, ["12-15 16:40"], ["15 Dec 16:40"]), ui(rng, k, ["{n} 提交了申请"], ["{n} submitted the request"]).format(n=k["asker"])),
           (ui(rng, k, ["12-16 09:12"], ["16 Dec 09:12"]), ui(rng, k, ["{n} 接单处理"], ["{n} picked it up"]).format(n=d[0]))]
    for when, what in log:
        c.circle(px + 26, y + 4, 9, accent)
        c.text(px + 44, y, when, 12, grey, "time")
        named(c, px + 160, y, fit(c, what, 13, pw - 200), k["asker"], 13, fg)
        y += 28
    bx = px + pw - 24
    for i, b in enumerate(ui(rng, k, [["转交设计", "退回"]], [["Pass to design", "Send back"]])):
        bw = c.width(b, 13) + 36
        bx -= bw
        c.rect(bx, c.h - 76, bw, 34, (255, 255, 255) if i else accent, radius=4, outline=rule if i else None)
        c.text(bx + 18, c.h - 68, b, 13, fg if i else (255, 255, 255), "chrome")
        bx -= 12
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, 420, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 94, ui(rng, k, ["今日课程"], ["Today's classes"]), 15, fg, "chrome", bold=True)
    classes = pick(rng, k, [["10:00 法式甜点入门", "13:30 川菜家常菜", "15:00 手工意面", "18:30 寿司与刺身"]],
                   [["10:00 French pastry basics", "13:30 Sichuan home cooking", "15:00 Fresh pasta", "18:30 Sushi evening"]])
    chefs = [d[3], d[4]] + others105(rng, k, 2)
    y = 130
    for i, cls in enumerate(classes):
        c.rect(sx + 12, y - 6, sw - 24, 1, rule)
        c.text(sx + 18, y + 4, fit(c, cls, 13, sw - 40), 13, fg, "meta")
        c.text(sx + 18, y + 26, fit(c, ui(rng, k, ["主厨 {n} · 已约 %d/12"], ["Chef {n} · %d/12 booked"]) % rng.randrange(5, 13), 12,
                                    sw - 40).format(n=chefs[i]), 12, grey, "meta")
        y += 62
    # the booking toast
    tx, tw = c.w - 380, 356
    c.rect(tx + 3, c.h - 110, tw, 84, (196, 198, 194), radius=8)
    c.rect(tx, c.h - 114, tw, 84, (255, 255, 255), radius=8, outline=rule)
    c.rect(tx, c.h - 114, 5, 84, accent)
    student = others105(rng, k, 1)[0]
    c.text(tx + 20, c.h - 100, fit(c, ui(rng, k, ["新预约"], ["New booking"]), 14, tw - 40), 14, fg, "meta", bold=True)
    c.text(tx + 20, c.h - 76, fit(c, pick(rng, k, ["{n} 报名了《手工意面》"], ["{n} booked Fresh pasta"]).format(n=student), 13, tw - 40),
           13, fg, "meta")
    c.text(tx + 20, c.h - 54, ui(rng, k, ["刚刚"], ["just now"]), 11, grey, "time")
    return c, k["truth"]


def cx_term_sheet(rng, scale, fonts):
    """A shared sheet of a cooking school's term: class, chef, first session, material, size, wanted by, requested
    by and designer columns; the other classes reuse last term's material and name no asker, one class's row asks
    for a new piece, its chef a different person from its asker; a chef's cell selected with its name in the formula
    bar; the sheet's owner and who is editing at the top."""
    k = school105(rng, *novel.item(rng, SHEET105), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 440, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (190, 100, 30), (60, 80, 170)])
    d = k["decoys"]
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, ui(rng, k, ["2026 春季学期 · 课程与物料"], ["Spring term 2026 · classes & print"]), 15, fg, "chrome", bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   视图   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]), 11, grey, "chrome")
    c.text_right(c.w - 130, 15, ui(rng, k, ["{n} 等 2 人正在编辑"], ["{n} and 1 other editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 46, c.w, 30, (244, 245, 247))
    c.text(16, 53, ui(rng, k, ["所有者：{n} · 3 分钟前修改"], ["Owner: {n} · changed 3 minutes ago"]).format(n=d[4]), 11, grey, "meta")
    heads = ui(rng, k, [["课程", "主讲", "首课", "宣传物料", "尺寸", "需要时间", "申请人", "设计"]],
               [["Class", "Chef", "First session", "Print / graphics", "Size", "Wanted by", "Requested by", "Designer"]])
    widths = [200, 130, 110, 330, 150, 190, 130, 110]
    x0, y0 = 46, 116
    reuse = ui(rng, k, ["沿用上学期"], ["Reuse last term's"])
    classes = pick(rng, k, [["法式甜点入门", "川菜家常菜", "手工意面", "寿司与刺身", "咖啡拉花"]],
                   [["French pastry basics", "Sichuan home cooking", "Fresh pasta", "Sushi evening", "Latte art"]])
    starts = ui(rng, k, [["2/21", "2/22", "2/28", "3/1", "3/7"]], [["21 Feb", "22 Feb", "28 Feb", "1 Mar", "7 Mar"]])
    chefs = [d[1], d[2], d[3]] + others105(rng, k, 2)
    rows = [[cl, chefs[i], starts[i], reuse, "—", "—", "", "", "meta"] for i, cl in enumerate(classes)]
    target = rng.randrange(0, 5)
    course = {"面点班": ("中式面点", "Dumplings & buns"), "dumpling class": ("中式面点", "Dumplings & buns"),
              "烘焙课桌卡": ("亲子烘焙", "Family baking"), "family baking": ("亲子烘焙", "Family baking"),
              "烹饪结业证": ("西点师结业班", "Pastry diploma"), "cookery course certificate": ("西点师结业班", "Pastry diploma")}
    rows[target] = [course[k["truth"]["title_key"]][1 if k["english"] else 0],
                    chefs[target], starts[target], asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)),
                    k["asker"], d[0] if rng.random() < 0.6 else ui(rng, k, ["待定"], ["TBC"]), "body"]
    chosen = rng.choice([n for n in range(len(rows)) if n != target])
    c.rect(0, 76, c.w, 30, (255, 255, 255))
    c.rect(0, 105, c.w, 1, rule)
    c.rect(8, 80, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 84, "B%d" % (chosen + 2), 12, fg, "chrome")
    c.text(84, 83, "fx", 12, grey, "chrome")
    c.text(114, 83, rows[chosen][1], 12, fg, "meta")
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    y = y0 + 24
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (0, 3, 4, 5) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(8)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.12), outline=rule)
            role = r[8]
            if role == "body":
                role = "sender" if col == 6 else "body" if col in (3, 4, 5) else "meta"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, grey if r[col] in (reuse, "—") and n else fg, role, bold=not n)
            x += w
        if n == chosen + 1:
            sx = x0 + widths[0]
            c.rect(sx - 1, y - 1, widths[1] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(sx, y, widths[1], rh, None, outline=(26, 115, 232))
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["春季课程", "主厨排班", "食材预算"]], [["Spring classes", "Chef rota", "Produce budget"]])):
        c.rect(50 + i * 130, c.h - 32, 126, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 130, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_recipe_share(rng, scale, fonts):
    """A recipe handout in an online document with its comment column: the recipe credited to a chef, comments by
    colleagues on the method, and over the page a card "X shared with you" carrying the asker's note with the
    request; the last editor and a viewer in the top bar."""
    k = school105(rng, *novel.item(rng, DOC105))
    c = Canvas(1280, 800, scale, (244, 244, 242), fonts)
    fg, grey, rule = (34, 34, 36), (106, 106, 112), (224, 224, 226)
    accent = rng.choice([(26, 115, 232), (190, 90, 40), (60, 130, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 28, 30, accent, radius=3)
    dish = pick(rng, k, ["红糖发糕"], ["Date and brown sugar loaf"])
    c.text(58, 9, ui(rng, k, ["讲义 · {x}"], ["Handout · {x}"]).format(x=dish), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["最近编辑：{n} · 今天 10:05"], ["Last edit by {n} · today 10:05"]).format(n=d[4]), 11, grey, "meta")
    c.text_right(c.w - 130, 20, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 12, 92, 32, accent, radius=16)
    c.text(c.w - 88, 18, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 56, c.w, 1, rule)
    px, pw = 50, 740
    c.rect(px, 76, pw, 760, (255, 255, 255), outline=rule)
    c.text(px + 56, 104, dish, 24, fg, "meta", bold=True)
    c.text(px + 56, 142, ui(rng, k, ["主讲：{n} · 4 人份 · 约 50 分钟"], ["Chef: {n} · serves 4 · about 50 minutes"]).format(n=d[2]), 13,
           grey, "meta")
    c.text(px + 56, 180, ui(rng, k, ["食材"], ["Ingredients"]), 16, fg, "meta", bold=True)
    stuff = pick(rng, k, [["中筋面粉 300克", "温水 160毫升", "红糖 60克", "酵母 3克", "红枣 8颗"]],
                 [["300g plain flour", "160ml warm water", "60g brown sugar", "3g dried yeast", "8 dates"]])
    y = 210
    anchors = []
    for s in stuff:
        c.circle(px + 60, y + 7, 5, fg)
        c.text(px + 74, y, s, 14, fg, "meta")
        anchors.append(y)
        y += 26
    c.text(px + 56, y + 16, ui(rng, k, ["做法"], ["Method"]), 16, fg, "meta", bold=True)
    y += 46
    steps = pick(rng, k, [["面粉与酵母拌匀，分次加入红糖水，揉成光滑面团。", "盖上保鲜膜，温暖处发酵至两倍大。", "排气后放入模具，二次发酵二十分钟。",
                           "水开后上锅，大火蒸二十五分钟，关火焖三分钟再开盖。"]],
                  [["Mix the flour and yeast, add the sugar water bit by bit and knead until smooth.",
                    "Cover and leave somewhere warm until doubled.", "Knock back, press into the tin and prove for twenty minutes.",
                    "Bake for twenty-five minutes, then rest three minutes before turning out."]])
    for i, s in enumerate(steps):
        c.text(px + 56, y, "%d." % (i + 1), 14, fg, "meta")
        y = lines_at(c, px + 80, y, s, 14, fg, "meta", pw - 150) + 8
        if i == 1:
            anchors.append(y)
    # the comment column
    cx = px + pw + 26
    cw = c.w - cx - 20
    comments = [(d[1], pick(rng, k, ["红糖换成黑糖会不会更香？", "酵母用量要不要加到4克？"], ["Could we use muscovado instead?", "Is 3g of yeast enough in winter?"]),
                 anchors[2] - 10),
                (d[3], pick(rng, k, ["冬天发酵时间写长一点", "第2步加个温度提示"], ["Give a longer rise for winter", "Add a temperature to step 2"]),
                 anchors[-1] - 20)]
    for who, text, top in comments:
        lines = wrap(c, text, 13, cw - 28)
        h = 58 + len(lines) * 20
        c.rect(cx, top, cw, h, (255, 255, 255), radius=8, outline=rule)
        face(c, cx + 12, top + 12, 26, who)
        c.text(cx + 46, top + 10, fit(c, who, 13, cw - 60), 13, fg, "meta", bold=True)
        c.text(cx + 46, top + 28, when105(rng, k), 11, grey, "time")
        for j, line in enumerate(lines):
            c.text(cx + 14, top + 48 + j * 20, line, 13, fg, "meta")
    # the "shared with you" card over the page's top right
    sw = 420
    sx, sy = px + pw - sw + 40, 70
    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared a document with you"]).format(n=k["asker"])
    what = ui(rng, k, ["《讲义 · {x}》 · 可编辑"], ["Handout · {x} · can edit"]).format(x=dish)
    note = asked(rng, k, joined=rng.random() < 0.6)
    vlines = wrap(c, verb, 14, sw - 80)
    nlines = wrap(c, note, 13, sw - 100)
    h = 20 + len(vlines) * 22 + 22 + 10 + len(nlines) * 20 + 20 + 48
    c.rect(sx + 4, sy + 6, sw, h, (196, 198, 204), radius=10)
    c.rect(sx, sy, sw, h, (255, 255, 255), radius=10, outline=rule)
    face(c, sx + 16, sy + 18, 36, k["asker"])
    yy = sy + 20
    for line in vlines:
        named(c, sx + 64, yy, line, k["asker"], 14, fg, bold=True)
        yy += 22
    c.text(sx + 64, yy, fit(c, what, 12, sw - 84), 12, grey, "meta")
    yy += 22
    yy += 10
    c.rect(sx + 64, yy - 4, 3, len(nlines) * 20 + 4, mix((255, 255, 255), accent, 0.6))
    for line in nlines:
        c.text(sx + 76, yy, line, 13, fg, "body")
        yy += 20
    yy += 18
    for i, b in enumerate(ui(rng, k, [["知道了", "回复"]], [["Got it", "Reply"]])):
        bw = c.width(b, 13) + 32
        bx = sx + sw - 20 - bw - (0 if i else c.width(ui(rng, k, ["回复"], ["Reply"]), 13) + 42)
        c.rect(bx, yy, bw, 30, accent if i == 0 else (255, 255, 255), radius=15, outline=None if i == 0 else rule)
        c.text(bx + 16, yy + 6, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
    c.text(sx + 20, yy + 7, when105(rng, k), 11, grey, "time")
    return c, k["truth"]


def cx_glaze_board(rng, scale, fonts):
    """A pottery workshop's task board: columns of cards with their assignees' initials and names, one card
    highlighted and open in a drawer on the right with its requester, assignee, size, date wanted, description and
    activity (the requester created it, a colleague assigned it); the board's owner and the signed-in member shown."""
    k = content105(rng, *novel.item(rng, BOARD105), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 660, scale, (236, 238, 241), fonts)
    fg, grey, rule = (38, 40, 46), (114, 118, 128), (220, 223, 228)
    accent = rng.choice([(120, 80, 200), (200, 110, 40), (30, 130, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 15, ui(rng, k, ["窑安陶坊 · 工作台"], ["Kettleby Clayworks · Board"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(340, 18, ui(rng, k, ["看板所有者：{n}"], ["Board owner: {n}"]).format(n=d[4]), 12, (230, 230, 240), "meta")
    face(c, c.w - 48, 9, 34, d[5])
    c.text_right(c.w - 58, 18, d[5], 13, (255, 255, 255), "meta")
    cols = ui(rng, k, [["待办", "进行中", "待确认", "已完成"]], [["To do", "Doing", "To check", "Done"]])
    colw, gap = 214, 12
    errands = pick(rng, k, [["订购一吨陶泥", "修理二号电窑温控", "整理釉料配方本", "清洗练泥机", "补拍新品照片", "更新会员名单"]],
                   [["Order a tonne of stoneware clay", "Fix kiln two's controller", "Tidy the glaze recipe book",
                     "Clean the pugmill", "Photograph the new mugs", "Update the members list"]])
    people = [d[0], d[1], d[2], d[3]] + others105(rng, k, 2)
    spots = [0, 0, 1, 1, 2, 3, 3]
    target = rng.choice([0, 1])
    cards = []
    for i, e in enumerate(errands):
        cards.append((spots[i], e, people[i], False))
    cards.insert(rng.randrange(0, 2), (target, k["deliverable"][0].upper() + k["deliverable"][1:], d[0], True))
    fill = [88] * 4
    for ci, name in enumerate(cols):
        x = 16 + ci * (colw + gap)
        c.rect(x, 64, colw, c.h - 80, (226, 229, 234), radius=8)
        c.text(x + 12, 72, name, 13, fg, "chrome", bold=True)
        c.text(x + 14, c.h - 44, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 12, grey, "chrome")
    for col, title, who, mine in cards:
        x = 16 + col * (colw + gap)
        lines = wrap(c, title, 13, colw - 40)
        h = 30 + len(lines) * 19 + 30
        y = fill[col] + 14
        c.rect(x + 8, y, colw - 16, h, (255, 255, 255), radius=6, outline=accent if mine else None)
        if mine:
            c.rect(x + 8, y, 4, h, accent)
        yy = y + 12
        for line in lines:
            c.text(x + 20, yy, line, 13, fg, "meta")
            yy += 19
        face(c, x + 20, yy + 8, 20, who)
        c.text(x + 46, yy + 10, fit(c, who, 11, colw - 70), 11, grey, "meta")
        fill[col] = y + h
    # the drawer
    dx = 16 + 4 * (colw + gap) - 4
    dw = c.w - dx
    c.rect(dx - 6, 52, dw + 6, c.h - 52, (200, 202, 208))
    c.rect(dx, 52, dw, c.h - 52, (255, 255, 255))
    c.text_right(c.w - 20, 64, "×", 18, grey, "chrome")
    y = 70
    c.text(dx + 24, y, ui(rng, k, ["在「{l}」列表中"], ["in list {l}"]).format(l=cols[target]), 11, grey, "chrome")
    y += 20
    for line in wrap(c, k["deliverable"][0].upper() + k["deliverable"][1:], 19, dw - 60):
        c.text(dx + 24, y, line, 19, fg, "meta", bold=True)
        y += 28
    y += 10
    lw = 110
    rows = [(ui(rng, k, ["发起人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Wanted by"]), dash(due(k)), "body"),
            (ui(rng, k, ["标签"], ["Label"]), ui(rng, k, ["设计 · 印刷"], ["Design · Print"]), "meta")]
    for label, value, role in rows:
        lines = wrap(c, value, 13, dw - 48 - lw) or ["—"]
        field(c, dx + 24, y, label, lines[0], 13, fg, grey, role, lw)
        for j, line in enumerate(lines[1:]):
            c.text(dx + 24 + lw, y + 20 * (j + 1), line, 13, fg, role)
        y += 20 * len(lines) + 12
    y += 6
    c.text(dx + 24, y, ui(rng, k, ["描述"], ["Description"]), 13, fg, "chrome", bold=True)
    y += 24
    y = lines_at(c, dx + 24, y, asked(rng, k, size=False, deadline=False), 13, fg, "body", dw - 48, 1.6) + 14
    c.rect(dx + 24, y, dw - 48, 1, rule)
    y += 14
    c.text(dx + 24, y, ui(rng, k, ["动态"], ["Activity"]), 13, fg, "chrome", bold=True)
    y += 26
    acts = [(k["asker"], ui(rng, k, ["{n} 创建了此卡片"], ["{n} created this card"]), ui(rng, k, ["12月15日 17:02"], ["15 Dec, 17:02"])),
            (d[1], ui(rng, k, ["{n} 将 %s 设为负责人"], ["{n} assigned %s"]) % d[0], ui(rng, k, ["12月15日 18:40"], ["15 Dec, 18:40"]))]
    for who, text, when in acts:
        face(c, dx + 24, y, 24, who)
        for j, line in enumerate(wrap(c, text.format(n=who), 12, dw - 90)):
            if who == k["asker"]:
                named(c, dx + 58, y + 2 + j * 18, line, who, 12, fg)
            else:
                c.text(dx + 58, y + 2 + j * 18, line, 12, fg, "meta")
            last = j
        c.text(dx + 58, y + 24 + last * 18, when, 11, grey, "time")
        y += 52 + last * 18
    c.rect(dx + 24, max(y + 4, c.h - 60), dw - 48, 40, (246, 247, 249), radius=6, outline=rule)
    c.text(dx + 36, max(y + 4, c.h - 60) + 11, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_staff_thread(rng, scale, fonts):
    """The cooking school chain's staff community on a thread: the post's title, the byline "Posted by X" under it
    (the asker) with her campus, the post with the request, reactions, then comments: the designer answering with
    her name @-mentioned, a chef's reply naming another colleague; the signed-in user's comment box at the foot."""
    k = school105(rng, *novel.item(rng, THREAD105))
    c = Canvas(1100, 780, scale, (246, 244, 240), fonts)
    fg, grey, rule = (36, 34, 32), (116, 112, 106), (226, 222, 216)
    accent = rng.choice([(210, 100, 40), (60, 120, 90), (120, 70, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(0, 58, c.w, 1, rule)
    c.text(24, 17, ui(rng, k, ["知味 · 员工社区"], ["Saltmarsh · Staff community"]), 18, accent, "chrome", bold=True)
    c.rect(360, 13, 340, 32, (244, 242, 238), radius=16)
    c.text(380, 20, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    face(c, c.w - 50, 12, 34, d[5])
    c.text_right(c.w - 60, 20, d[5], 13, fg, "meta")
    c.rect(0, 59, 200, c.h - 59, (250, 249, 246))
    for i, ch in enumerate(ui(rng, k, [["全部", "# 教学", "# 校区运营", "# 设计需求", "# 食材采购", "# 闲聊"]],
                              [["All posts", "# teaching", "# campus-ops", "# design-asks", "# produce", "# random"]])):
        if i == 3:
            c.rect(10, 78 + i * 36, 180, 30, mix((250, 249, 246), accent, 0.16), radius=6)
        c.text(24, 84 + i * 36, ch, 13, fg, "chrome", bold=i == 3)
    x, w = 236, 820
    c.rect(x - 16, 74, w + 32, c.h - 90, (255, 255, 255), radius=8, outline=rule)
    y = 94
    title = pick(rng, k, ["求助：" + k["deliverable"], "需要设计：" + k["deliverable"]], ["Request: " + k["deliverable"]])
    for line in wrap(c, title, 20, w):
        c.text(x, y, line, 20, fg, "meta", bold=True)
        y += 30
    face(c, x, y + 4, 30, k["asker"])
    campus = pick(rng, k, ["滨江校区", "老城校区"], ["Harbourside campus", "Old Town campus"])
    byline = ui(rng, k, ["由 {n} 发布 · {c} · 3小时前"], ["Posted by {n} · {c} · 3h ago"]).format(n=k["asker"], c=campus)
    named(c, x + 40, y + 10, byline, k["asker"], 12, grey)
    y += 50
    context = pick(rng, k, ["各位好，寒假的课已经排满了一半，线上来问的人很多。", "总部说下个月起各校区都要在小程序上卖课。"],
                   ["Hello all, winter classes are half full already and the enquiries keep coming.",
                    "Head office wants every campus selling classes online from next month."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 14
    bx = x
    for r in ui(rng, k, [["赞 %d", "收藏 %d"]], [["Like %d", "Save %d"]]):
        r = r % rng.randrange(2, 14)
        rw = c.width(r, 12) + 20
        c.rect(bx, y, rw, 26, (244, 242, 238), radius=13)
        c.text(bx + 10, y + 5, r, 12, fg, "chrome")
        bx += rw + 8
    c.text(bx + 10, y + 5, ui(rng, k, ["3 条评论"], ["3 comments"]), 12, grey, "chrome")
    y += 46
    c.rect(x, y, w, 1, rule)
    y += 18
    comments = [(d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS105S, EN_ACKS105S)), 0, ui(rng, k, ["2小时前"], ["2h ago"])),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER105S, EN_CHATTER105S)), 0, ui(rng, k, ["1小时前"], ["1h ago"])),
                (d[3], pick(rng, k, ["收到，我去看看", "我明早去确认"], ["On it, I'll check", "I'll look first thing"]), 1,
                 ui(rng, k, ["40分钟前"], ["40m ago"]))]
    for who, text, depth, when in comments:
        cx = x + depth * 44
        if depth:
            c.rect(cx - 26, y - 12, 2, 50, rule)
        face(c, cx, y, 28, who)
        c.text(cx + 38, y, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(fit(c, who, 13, 300), 13, True), y + 1, when, 11, grey, "time")
        y = lines_at(c, cx + 38, y + 22, text, 13, fg, "meta", w - 40 - depth * 44, 1.5) + 4
        c.text(cx + 38, y, ui(rng, k, ["回复   赞"], ["Reply   Like"]), 11, grey, "chrome")
        y += 30
    y += 10
    face(c, x, y + 6, 30, d[5])
    c.rect(x + 42, y, w - 42, 44, (250, 249, 246), radius=8, outline=rule)
    c.text(x + 56, y + 13, ui(rng, k, ["以 {n} 的身份评论…"], ["Comment as {n}…"]).format(n=d[5]), 13, grey, "meta")
    return c, k["truth"]


def cx_message_book(rng, scale, fonts):
    """A pottery studio's message book on the counter, photographed: a ruled page with dated entries in hand, each
    signed under it ("—— name"); one is addressed to a colleague and signed by the asker with the request; another's
    is about a student collecting pots; the studio's stamp and the day's kiln log in print along the margin."""
    k = content105(rng, *novel.item(rng, NOTE105), no_size=0.15)
    c = Canvas(900, 1000, scale, (120, 96, 74), fonts)
    d = k["decoys"]
    paper = (250, 247, 238)
    c.rect(40, 30, 820, 940, (226, 220, 206))
    c.rect(50, 36, 800, 930, paper)
    for yy in range(130, 940, 34):
        c.rect(70, yy, 760, 1, (196, 210, 228))
    c.rect(130, 36, 1, 930, (226, 160, 160))
    ink, blue, red = (40, 40, 48), (32, 60, 150), (170, 40, 40)
    c.text(140, 60, ui(rng, k, ["泥舟陶艺 · 留言本"], ["CLAYHAVEN POTTERY · MESSAGE BOOK"]), 18, (100, 100, 104), "chrome", bold=True)
    c.text(140, 90, ui(rng, k, ["第 %d 页"], ["page %d"]) % rng.randrange(20, 90), 12, (130, 130, 134), "chrome")
    sep = "" if not k["english"] else " "
    student = others105(rng, k, 1)[0]
    greeting = pick(rng, k, ["给{n}：", "{n}，你好！"], ["For {n}:", "Hi {n},"]).format(n=d[3])
    entries = [(d[0], pick(rng, k, ["{n}的那套碗釉烧好了，放在二号架，周六来拿，钱已付。", "{n}打电话说周日下午来上课，时间改到三点。"],
                           ["{n}'s bowls are out of the glaze kiln, shelf two, collecting Sat, paid.",
                            "{n} rang to move Sunday's lesson to 3pm."]).format(n=student), "meta", blue),
               (k["asker"], greeting + sep + asked(rng, k, joined=True), "body", ink),
               (d[1], pick(rng, k, CHATTER105, EN_CHATTER105), "meta", red)]
    if rng.random() < 0.4:
        entries = entries[2:] + entries[:2]
    dates = ui(rng, k, [["12月14日", "12月15日", "12月16日"]], [["14 Dec", "15 Dec", "16 Dec"]])
    y = 132
    size = 20
    for date, (who, text, role, pen) in zip(dates, entries):
        pen_text(c, HAND105, 140, y + 10, date, 16, pen, "time")
        y += 34
        for line in in_pen(c, HAND105, wrap, text, size, 650):
            pen_text(c, HAND105, 150, y + 6, line, size, pen, role)
            y += 34
        sign = "—— " + who
        sw = in_pen(c, HAND105, lambda cc: cc.width(sign, size))
        pen_text(c, HAND105, 800 - sw, y + 6, sign, size, pen, "sender" if role == "body" else "meta")
        y += 34 * 2
    # the studio's stamp in the corner and a printed kiln log slip tucked in
    c.circle(700, 60, 90, (232, 200, 196))
    c.circle(706, 66, 78, paper)
    c.text(718, 96, ui(rng, k, ["已读"], ["SEEN"]), 16, (200, 110, 100), "chrome", bold=True)
    ly = max(y + 10, 780)
    c.rect(150, ly, 360, 150, (255, 255, 255))
    c.rect(150, ly, 360, 26, (70, 70, 76))
    c.text(160, ly + 5, ui(rng, k, ["窑炉记录"], ["Kiln log"]), 12, (255, 255, 255), "chrome", bold=True)
    for i, row in enumerate(ui(rng, k, [["12/13 素烧 850°C  8小时", "12/15 釉烧 1230°C 11小时", "12/17 素烧 850°C  8小时"]],
                                 [["13 Dec bisque 850°C 8h", "15 Dec glaze 1230°C 11h", "17 Dec bisque 850°C 8h"]])):
        c.text(162, ly + 38 + i * 34, row, 12, (50, 50, 54), "meta")
    photographed(c, rng)
    return c, k["truth"]


LOOKS105 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS105, "novel105.")
