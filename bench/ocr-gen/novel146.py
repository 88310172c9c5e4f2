#!/usr/bin/python3 -B
"""A hundred-and-forty-sixth group of screens, all from puppet theatres and
marionette makers (a touring company's group chat on a phone with the venue's
technical sheet shared in it, the company manager's reply open in a desktop
mail window with the puppet festival's mail under it, the production office's
request list with one request open in a drawer, the workshop bench
photographed with a design request slip filled in by hand, the puppetry
guild's community thread, a calendar invitation to talk the design over, a
production meeting's voice recording with its transcript on a phone, a cloud
drive's shared files with the notifications open over them), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel146.py --out DIR [--seed novel146] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel146.<look>", held out), so score.py reads the set
unchanged.
"""

import re

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, lines_to, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON146 = "毛汤莫薛邱郝钱陶顾黎"
RARE146 = "偃"
GIVEN146 = ["牵云", "偶青", "影舟", "线岚", "雕禾", "幕遥", "弦木", "悬铃", "丝桐", "戏棠", "偶澄", "牵月", "栎言"]
EN_FIRST146 = ["Bohumil", "Vaclav", "Miroslav", "Svatava", "Kvetoslava", "Jarmila", "Drahomira", "Vratislav"]
EN_LAST146 = ["Stringfellow", "Cordwell", "Bellhanger", "Spendlove", "Goodenough", "Hollingdrake", "Wrathall", "Tallowin"]
PINYIN146 = ["Mao Qianyun", "Tang Ouqing", "Xue Xianlan", "Qiu Diaohe", "Gu Muyao", "Tao Xiling"]

ASKS146 = ["剧团这边想烦请设计做一份{d}", "{d}想请设计老师赐一版", "能否帮我们赶一个{d}", "想定一个{d}，拜托了"]
EN_ASKS146 = ["Could the design desk pull the strings on a {d}?", "The company's hoping for a {d}",
              "Would design be able to make us a {d}?", "Is a {d} something you could squeeze in?"]
# scenery, signs and vans are measured large, tickets and labels small, booklets as pages, screens and posts in pixels
LARGE146 = ([("宽2.8米 高1.4米", "2.8m×1.4m"), ("160×240厘米", "160cm×240cm"), ("3200×800mm", "3200mm×800mm"), ("A0 竖着挂", "A0")],
            [("2.8 m across, 1.4 m high", "2.8m×1.4m"), ("160 x 240 cm", "160cm×240cm"), ("3200 x 800 mm", "3200mm×800mm"),
             ("A0, hung lengthways", "A0")])
SMALL146 = ([("62×95毫米", "62mm×95mm"), ("45×120毫米", "45mm×120mm"), ("A7 两面都印", "A7"), ("7.5×10.5cm", "7.5cm×10.5cm")],
            [("62 x 95 mm", "62mm×95mm"), ("45 by 120 mm", "45mm×120mm"), ("A7, ink on both faces", "A7")])
PAGE146 = ([("240×240毫米 方册", "240mm×240mm"), ("A5 竖版 8页", "A5"), ("B5 一张", "B5")],
           [("240 x 240 mm, square", "240mm×240mm"), ("A5, 8pp stitched", "A5"), ("B5, a single leaf", "B5")])
# a van's side and a pin badge come in sizes of their own
VAN146 = ([("车身侧面 4.4×1.7米", "4.4m×1.7m"), ("440×170厘米", "440cm×170cm")],
          [("4.4 m by 1.7 m, the van's side", "4.4m×1.7m"), ("440 x 170 cm", "440cm×170cm")])
BADGE146 = ([("36×36毫米", "36mm×36mm"), ("32×32mm", "32mm×32mm")], [("36 x 36 mm", "36mm×36mm"), ("32 by 32 mm", "32mm×32mm")])
SCREEN146 = ([("1080*1512 竖图", "1080×1512"), ("1600*1000 横图", "1600×1000"), ("1320*1320", "1320×1320")],
             [("1080 x 1512 px", "1080×1512"), ("1600 by 1000", "1600×1000"), ("1320 x 1320 pixels", "1320×1320")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT146 = [(("巡演宣传海报", "巡演宣传"), ("touring marionette show poster", "touring show poster"), [LARGE146, SCREEN146]),
           (("中场休息提示屏", "中场提示屏"), ("interval slide for the foyer screen", "interval slide"), [SCREEN146]),
           (("巡演车车身贴", "巡演车"), ("tour van side livery", "tour van"), [VAN146])]
MAIL146 = [(("艺术节展位背景板", "艺术节展位"), ("festival stall backdrop", "festival stall"), [LARGE146]),
           (("布袋戏专场门票", "专场门票"), ("set of glove puppet matinee tickets", "matinee tickets"), [SMALL146]),
           (("木偶制作工作坊报名海报", "工作坊报名"), ("puppet-making workshop sign-up poster", "workshop sign-up"), [LARGE146, SCREEN146])]
RECORD146 = [(("皮影戏幕布投影底图", "投影底图"), ("shadow play screen backdrop", "shadow backdrop"), [SCREEN146, LARGE146]),
             (("候场区地贴", "候场区地贴"), ("set of foyer queue floor stickers", "queue floor stickers"), [SMALL146, LARGE146]),
             (("木偶修复前后对比展板", "修复对比"), ("restoration panel showing before and after", "restoration panel"), [LARGE146])]
SLIP146 = [(("偶头雕刻工序说明卡", "工序说明卡"), ("head-carving steps card", "head-carving steps"), [SMALL146, PAGE146]),
           (("工作室门头招牌", "工作室门头"), ("workshop shopfront sign", "workshop shopfront"), [LARGE146]),
           (("提线木偶包装盒标签", "包装盒标签"), ("marionette box label", "marionette box"), [SMALL146])]
FORUM146 = [(("同好会开放日海报", "同好会开放日"), ("guild open studio day poster", "open studio day"), [LARGE146, SCREEN146]),
            (("提线操纵板图解", "操纵板图解"), ("marionette control bar diagram", "control bar diagram"), [PAGE146, SCREEN146]),
            (("会员别针徽章", "别针徽章"), ("guild member pin badge", "member pin"), [BADGE146])]
INVITE146 = [(("新戏《灯笼渡》主视觉", "灯笼渡"), ("key art for our new show, The Lantern Ferry", "Lantern Ferry"), [SCREEN146, LARGE146]),
             (("首演夜观众留言卡", "留言卡"), ("opening night audience comment card", "audience comment"), [SMALL146]),
             (("亲子场集章护照", "亲子场集章"), ("family matinee stamp passport", "stamp passport"), [PAGE146, SMALL146])]
VOICE146 = [(("后台安全须知牌", "后台安全须知"), ("backstage safety rules board", "backstage safety"), [LARGE146, PAGE146]),
            (("谢幕合影拍照框", "合影拍照框"), ("bow-and-smile photo board", "bow-and-smile"), [LARGE146, SCREEN146]),
            (("剧场外墙灯箱画面", "外墙灯箱"), ("lightbox poster for the theatre front", "theatre front"), [LARGE146])]
SHARE146 = [(("木偶角色设定图册", "角色设定"), ("character sheet booklet for the puppets", "character sheet booklet"), [PAGE146]),
            (("网店商品主图", "商品主图"), ("shop listing photos layout", "listing photos"), [SCREEN146]),
            (("众筹项目首图", "众筹项目"), ("header for our crowdfunder page", "crowdfunder"), [SCREEN146])]

SIZE_FORMS146 = ["成品就按{s}", "版式按{s}来", "尺幅要{s}"]
EN_SIZE_FORMS146 = ["taking up {s}", "at {s} overall", "cut out at {s}"]
DEADLINES146 = [("周五带妆彩排前", "周五带妆彩排"), ("5月27日下午三点前", "5月27日下午三点"), ("木偶节开幕前", "木偶节开幕"),
                ("下周二技术合成前", "下周二技术合成"), ("巡演出发前", "巡演出发"), ("儿童节专场前", "儿童节专场")]
EN_DEADLINES146 = [("before Friday's dress rehearsal", "Friday's dress rehearsal"), ("by 3pm on the 27th", "3pm on the 27th"),
                   ("ahead of the puppet festival opening", "puppet festival opening"),
                   ("before Tuesday's technical rehearsal", "Tuesday's technical rehearsal"), ("before the tour sets off", "tour sets off")]
DEADLINE_FORMS146 = ["{t}得交到剧团", "{t}请务必发来", "{t}一定备齐"]
EN_DEADLINE_FORMS146 = ["wanted {t}", "{t}, strings permitting", "ideally in hand {t}"]
CHATTER146 = ["三号木偶的膝关节线又断了", "侧台追光的灯泡该换了", "布景今晚十点装车", "桥台上的挂偶钩少了两个", "小剧场的空调还没修好"]
EN_CHATTER146 = ["The fox's knee string snapped again", "The bridge rail has a loose bolt", "Set pieces get loaded at ten tonight",
                 "Who has the spare control bar?"]
ACKS146 = ["好的，把木偶的定妆照发我", "收到，明天先出个草图", "行，我按上一季的风格走", "没问题，剧名用哪款字体谁来定？"]
EN_ACKS146 = ["Sure, send me photos of the puppets", "You'll have a pencil rough tomorrow", "I'll keep to last season's look",
              "Happy to, who picks the lettering for the title?"]


person146 = novel.person_of(EN_FIRST146, EN_LAST146, PINYIN146, ["Mao", "Qiu", "Gu"], RARE146, COMMON146, GIVEN146,
                            rare_share=0.02)


WORDS146 = dict(person=person146, asks=(ASKS146, EN_ASKS146), deadlines=(DEADLINES146, EN_DEADLINES146),
                size_forms=(SIZE_FORMS146, EN_SIZE_FORMS146), deadline_forms=(DEADLINE_FORMS146, EN_DEADLINE_FORMS146),
                mend=novel.as_written)


content146 = novel.content_of(WORDS146, EN_FIRST146, EN_LAST146)


def when146(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "15:26", "昨天 22:40"], ["just now", "7 min ago", "3:26 PM", "Yesterday 10:40 PM"])


def others146(rng, k, n):
    """n more people of the screen (puppeteers, carvers, audience) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person146)


def triangle(c, x, y, w, colour, down=False):
    """A small arrowhead (a vote, a play button), drawn rather than typed so every font shows it."""
    tip, base = (y + w * 0.8, y) if down else (y, y + w * 0.8)
    c.draw.polygon([(c.px(x), c.px(base)), (c.px(x + w), c.px(base)), (c.px(x + w / 2), c.px(tip))], fill=colour)


HAND146 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
TROUPES146 = (["小提线木偶剧团", "青梧偶戏社", "灯芯草木偶坊"], ["Tangled Strings Marionettes", "Hobgoblin Puppet Theatre",
                                                   "Crooked Crossbar Company"])
DOMAINS146 = {"小提线木偶剧团": "xiaotixian.cn", "青梧偶戏社": "qingwu-puppet.cn", "灯芯草木偶坊": "dengxincao.cn",
              "Tangled Strings Marionettes": "tangledstrings.org.uk", "Hobgoblin Puppet Theatre": "hobgoblinpuppets.co.uk",
              "Crooked Crossbar Company": "crookedcrossbar.com"}
FESTIVALS146 = (["江南国际木偶艺术节", "梧桐湾偶戏周"], ["Harbourside Puppet Festival", "Wychwood Festival of Puppetry"])
FEST_MAIL146 = {"江南国际木偶艺术节": "zhanwei@jn-puppetfest.cn", "梧桐湾偶戏周": "yanchu@wutongwan-ouxi.cn",
                "Harbourside Puppet Festival": "programme@harboursidepuppets.org", "Wychwood Festival of Puppetry": "artists@wychwoodpuppetry.org.uk"}
SHOWS146 = (["《灯笼渡》", "《木匠与狐狸》", "《纸鸢姑娘》"], ["The Lantern Ferry", "The Carpenter and the Fox", "The Paper Kite Girl"])


# ---------------------------------------------------------------- looks

def cx_troupe_chat(rng, scale, fonts):
    """A touring company's group chat on a phone: the stage manager @-mentioning a puppeteer, the venue's technical
    sheet shared as a file by another, chatter, then the asker (her name over her bubbles) with a photo of a
    marionette and the request; a puppeteer answers quoting her; the phone's owner writes on the right, unnamed.
    The oldest messages scroll away when the request would not fit."""
    k = content146(rng, *novel.item(rng, CHAT146))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    troupe = pick(rng, k, *TROUPES146)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{t}·巡演(%d)"], ["Tour crew (%d)", "On the road (%d)"]).format(t=troupe) % rng.randrange(9, 28)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 280), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    sheet = (pick(rng, k, ["{v}技术参数.pdf", "{v}装台时间.pdf"], ["{v} spec.pdf", "{v} get-in.pdf"])
             .format(v=pick(rng, k, ["东门剧场", "老粮仓", "河畔剧场"], ["Granary", "Wharf Theatre", "Maltings"])), "%.1f MB" % rng.uniform(0.3, 4.8))
    costume = rng.choice([(170, 50, 50), (40, 90, 150), (60, 120, 70), (150, 110, 40)])
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["偶箱的锁扣修好了，钥匙放你包里", "明早八点半剧场后门卸车"],
                                         ["the puppet trunk's catch is fixed, key's in your bag", "we unload at the stage door at 8:30"])),
              "meta"),
             (d[4], "file", "meta"),
             (d[2], pick(rng, k, CHATTER146, EN_CHATTER146), "meta"),
             ("time", when146(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["每到一个城市都要重新印，得有个像样的底版", "上一站的观众问我们有没有宣传物料"],
                                   ["Every town wants something printed and we keep making do", "The last venue asked us for proper publicity"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS146, EN_ACKS146), "quote"))
    items.append(("me", pick(rng, k, ["交给我，周末前发群里", "好，今晚我先起个稿"], ["Mine, you'll see it in here by Sunday",
                                                                     "Righto, sketching tonight"]), "meta"))

    def file_card(c, name, text, role, y):
        w = 260
        c.rect(56, y, w, 66, th["other"], radius=8)
        c.rect(68, y + 12, 32, 42, (208, 64, 52), radius=4)
        c.text(72, y + 26, "PDF", 10, (255, 255, 255), "chrome", bold=True)
        c.text(110, y + 13, fit(c, sheet[0], 13, w - 66), 13, fg, "meta")
        c.text(110, y + 36, sheet[1], 11, grey, "meta")
        return y + 78

    def photo(c, name, text, role, y):  # a marionette hanging from its control bar against the black tabs
        c.rect(56, y, 170, 140, (34, 30, 38), radius=6)
        c.rect(96, y + 12, 90, 6, (168, 124, 78))
        c.rect(136, y + 6, 8, 20, (168, 124, 78))
        for sx, ex in ((100, 118), (140, 140), (182, 164)):
            c.rect(sx, y + 18, 1, 36 if sx == 140 else 70, (210, 210, 210))
        c.circle(124, y + 44, 32, (232, 202, 168))
        c.rect(118, y + 78, 44, 42, costume, radius=4)
        c.rect(106, y + 80, 10, 34, costume, radius=3)
        c.rect(164, y + 80, 10, 34, costume, radius=3)
        c.rect(124, y + 120, 10, 16, (90, 70, 50))
        c.rect(146, y + 120, 10, 16, (90, 70, 50))
        return y + 152

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"file": file_card, "photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_festival_mail(rng, scale, fonts):
    """The company manager's reply open in a desktop mail window: the ribbon, then From (the asker), Sent, To (the
    designer) and Cc rows, the festival's floor plan attached, the request with her signature under it, and the
    festival organiser's original message below with its own From, To and Subject."""
    k = content146(rng, *novel.item(rng, MAIL146), no_size=0.1)
    c = Canvas(1100, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(0, 95, 184), (120, 60, 150), (176, 70, 30)])
    d = k["decoys"]
    me, organiser = d[0], d[3]
    troupe = pick(rng, k, *TROUPES146)
    festival = pick(rng, k, *FESTIVALS146)
    original = ui(rng, k, ["{f} 展位与演出场次确认"], ["{f}: your stall and performance slots"]).format(f=festival)
    subject = ui(rng, k, ["回复：", "答复："], ["RE: "]) + original
    # the window's title strip and ribbon
    c.rect(0, 0, c.w, 34, (234, 236, 240))
    c.text(14, 9, fit(c, subject + ui(rng, k, [" - 邮件"], [" - Message"]), 12, c.w - 200), 12, grey, "chrome")
    c.rect(c.w - 120, 17, 12, 1, grey)  # the window's buttons
    c.rect(c.w - 76, 11, 11, 11, None, outline=grey)
    c.text(c.w - 30, 7, "×", 14, grey, "chrome")
    c.rect(0, 34, c.w, 66, (248, 249, 251))
    c.rect(0, 100, c.w, 1, rule)
    x = 20
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "删除", "归档", "移动", "标记为未读"]],
                             [["Reply", "Reply All", "Forward", "Delete", "Archive", "Move", "Mark Unread"]])):
        bw = c.width(b, 12) + 24
        c.rect(x + bw / 2 - 10, 44, 20, 20, mix(accent, (255, 255, 255), 0.55 if i > 2 else 0.2), radius=4)
        c.text(x + 12, 72, b, 12, fg, "chrome")
        x += bw + 6
    # the header
    x, w = 40, c.w - 80
    c.text(x, 118, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    y = 162
    face(c, x, y, 48, k["asker"])
    hx = x + 64
    labels = ui(rng, k, [("发件人：", "发送时间：", "收件人：", "抄送：")], [("From:", "Sent:", "To:", "Cc:")])
    lw = max(c.width(l, 13) for l in labels) + 10
    addr = "%s@%s" % (rng.choice(["office", "tour", "hello"]), DOMAINS146[troupe])
    c.text(hx, y, labels[0], 13, grey, "chrome")
    c.text(hx + lw, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(hx + lw + 8 + c.width(k["asker"], 14, True), y, "<%s>" % addr, 13, grey, "meta")
    c.text(hx, y + 24, labels[1], 13, grey, "chrome")
    c.text(hx + lw, y + 24, ui(rng, k, ["2025年4月22日 星期二 10:14"], ["Tuesday, 22 April 2025 10:14"]), 13, fg, "time")
    c.text(hx, y + 48, labels[2], 13, grey, "chrome")
    c.text(hx + lw, y + 48, me, 13, fg, "meta")
    c.text(hx, y + 72, labels[3], 13, grey, "chrome")
    c.text(hx + lw, y + 72, "%s; %s" % (d[1], d[2]), 13, fg, "meta")
    y += 106
    plan = pick(rng, k, ["展位布局图.pdf"], ["stall floor plan.pdf"])
    c.rect(x, y, 250, 44, (255, 255, 255), radius=4, outline=rule)
    c.rect(x + 10, y + 10, 20, 24, (208, 64, 52), radius=3)
    c.text(x + 40, y + 6, plan, 12, fg, "meta")
    c.text(x + 40, y + 24, "%d KB" % rng.randrange(180, 900), 11, grey, "meta")
    y += 60
    c.rect(x, y, w, 1, rule)
    y += 18
    bottom = c.h - 16
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{f}确认了我们的展位和两场演出（见下面的邮件），展位现在还空空的。",
                            "艺术节那边把场次定下来了，邮件在下面，我们得把展位布置起来。"],
                   ["{f} have confirmed our stall and two shows (their message is below), and the stall is bare.",
                    "The festival has fixed our slots, see below, so the stall needs dressing."]).format(f=festival)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{t} · 剧团经理"], ["Company Manager · {t}"]).format(t=troupe), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8620 {a}"], ["Tel 01632 96{a}"]).format(a=rng.randrange(1000, 9999)), 12, grey, "meta")
    y += 76
    # the organiser's message as the client keeps it under a reply
    c.text(x, y, ui(rng, k, ["-----原始邮件-----"], ["-----Original Message-----"]), 12, grey, "quote")
    y += 22
    head = ui(rng, k, [["发件人：{o} <{m}>", "发送时间：2025年4月18日 16:52", "收件人：{a}", "主题：{s}"]],
              [["From: {o} <{m}>", "Sent: 18 April 2025 16:52", "To: {a}", "Subject: {s}"]])
    for line in head:
        if y + 20 > bottom:
            break
        c.text(x, y, fit(c, line.format(o=organiser, m=FEST_MAIL146[festival], a=k["asker"], s=original), 12, w), 12, grey, "quote")
        y += 19
    y += 10
    quoted = pick(rng, k, ["您好！贵团的展位在主展厅东侧 B12 号，开幕前一周可以进场布置；两场演出定在开幕日下午和次日上午，"
                           "装台时间另行通知。展位背景板和门票可以自行设计，请在开幕前两周把文件发给我们审核。"],
                  ["Hello from the festival office: your stall is B12 on the east side of the main hall and can be dressed from the week "
                   "before. Your two performances are on the opening afternoon and the next morning; get-in times to follow. "
                   "You are welcome to design your own stall backdrop and tickets; please send files for approval two weeks "
                   "before opening."])
    top = y
    y = lines_to(c, x + 14, y, quoted, 13, grey, "quote", w - 20, bottom, 1.55)
    y = lines_to(c, x + 14, y + 4, "%s · %s" % (organiser, festival), 13, grey, "quote", w - 20, bottom)
    c.rect(x, top - 2, 3, min(y, bottom) - top, mix((255, 255, 255), accent, 0.4))
    return c, k["truth"]


def cx_production_drawer(rng, scale, fonts):
    """The production office's list of design requests (number, request, who asked, show, status) with one request
    open in a drawer over its right side: label and value rows (requested by the asker, the show, the designer on
    it, a watcher, the size and the date needed), the details and a colleague's comment @-mentioning another;
    the signed-in member of staff at the top."""
    k = content146(rng, *novel.item(rng, RECORD146), no_size=0.1, no_deadline=0.1)
    c = Canvas(1366, 800, scale, (245, 246, 248), fonts)
    fg, grey, rule = (30, 33, 40), (110, 116, 126), (224, 226, 231)
    accent = rng.choice([(96, 56, 160), (0, 120, 110), (190, 80, 40)])
    d = k["decoys"]
    me = d[5]
    show = pick(rng, k, *SHOWS146)
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 16, ui(rng, k, ["剧务通"], ["Wingspace"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["排练", "演出", "道具", "设计需求", "巡演"]], [["Rehearsals", "Shows", "Props", "Design", "Touring"]])):
        c.text(160 + i * 110, 19, m, 13, (255, 255, 255) if i == 3 else (200, 204, 214), "chrome", bold=i == 3)
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, (255, 255, 255), "meta")
    # the list, kept clear of the drawer
    lx, right = 24, 790
    c.text(lx, 74, ui(rng, k, ["设计需求"], ["Design requests"]), 20, fg, "chrome", bold=True)
    xx = lx
    for i, f in enumerate(ui(rng, k, [["全部", "待排期", "设计中", "已交付"]], [["All", "Waiting", "In design", "Delivered"]])):
        xx = chip(c, xx, 112, f, 12, (255, 255, 255) if i == 0 else fg, accent if i == 0 else (232, 234, 238), "chrome")
    heads = ui(rng, k, [["编号", "需求", "申请人", "剧目", "状态"]], [["No.", "Request", "Requested by", "Show", "Status"]])
    xs = [lx + 16, lx + 96, lx + 386, lx + 546, lx + 676]
    c.rect(lx, 150, right - lx, c.h - 170, (255, 255, 255), radius=6, outline=rule)
    for x, h in zip(xs, heads):
        c.text(x, 164, h, 12, grey, "chrome", bold=True)
    c.rect(lx, 190, right - lx, 1, rule)
    fillers = pick(rng, k, [["偶头翻新记录卡", "后台道具清单版式", "巡演行李箱标签", "演员名牌", "观众须知立牌", "剧场导视更新",
                             "排练日程表模板", "捐赠者感谢墙", "剧团年报封面"]],
                   [["Head repaint record card", "Props list layout", "Touring trunk labels", "Puppeteer name tags",
                     "Audience notice stand", "Theatre signage refresh", "Rehearsal schedule template", "Donor thank-you wall",
                     "Annual report cover"]])
    rng.shuffle(fillers)
    shows = pick(rng, k, [SHOWS146[0]], [SHOWS146[1]])
    states = ui(rng, k, [["待排期", "设计中", "已交付"]], [["Waiting", "In design", "Delivered"]])
    askers = [d[3], d[4], d[1]] + others146(rng, k, 4)
    target = rng.randrange(1, 5)
    no = rng.randrange(240, 600)
    y = 204
    for i in range(10):
        mine = i == target
        title = capital(k["deliverable"]) if mine else fillers[(i - (i > target)) % len(fillers)]
        who = k["asker"] if mine else askers[(i - (i > target)) % len(askers)]
        if mine:
            c.rect(lx + 1, y - 10, right - lx - 2, 42, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 1, y - 10, 3, 42, accent)
        c.text(xs[0], y, "R-%d" % (no - i), 13, grey, "meta")
        c.text(xs[1], y, fit(c, title, 13, 270), 13, fg, "meta", bold=mine)
        c.text(xs[2], y, fit(c, who, 13, 158), 13, fg, "sender" if mine else "meta")
        c.text(xs[3], y, fit(c, show if mine else rng.choice(shows), 13, 120), 13, fg, "meta")
        chip(c, xs[4], y - 3, states[0] if mine else rng.choice(states), 11, fg, (236, 238, 242), "chrome")
        c.rect(lx, y + 32, right - lx, 1, rule)
        y += 44
    c.text(xs[0], c.h - 56, ui(rng, k, ["共 %d 条"], ["%d requests"]) % rng.randrange(30, 90), 12, grey, "chrome")
    c.text_right(right - 16, c.h - 56, "<  1  2  3  4  >", 12, grey, "chrome")
    # the drawer
    dx = 812
    dw = c.w - dx
    c.rect(dx - 6, 54, 6, c.h - 54, (214, 216, 222))
    c.rect(dx, 54, dw, c.h - 54, (255, 255, 255))
    x, w = dx + 28, dw - 56
    c.text(x, 74, "R-%d" % (no - target), 13, grey, "meta")
    c.text_right(c.w - 24, 70, "×", 20, grey, "chrome")
    y = lines_at(c, x, 98, capital(k["deliverable"]), 19, fg, "meta", w, 1.35, bold=True) + 6
    chip(c, x, y, states[0], 12, (255, 255, 255), accent, "chrome")
    y += 40
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属剧目"], ["Show"]), show, "meta"),
            (ui(rng, k, ["设计负责人"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 120, w - 120, fg, grey, step=36)
    c.rect(x, y + 4, w, 1, rule)
    y += 20
    c.text(x, y, ui(rng, k, ["说明"], ["Details"]), 14, grey, "chrome")
    context = pick(rng, k, ["{s}下个月要去儿童剧场演十场，现场物料还缺这一样。"],
                   ["{s} goes into the children's theatre for ten shows next month and this is the one piece missing."]
                   ).format(s=show) if rng.random() < 0.5 else ""
    lines = [(line, "meta") for line in wrap(c, context, 14, w - 28)]
    lines += [(line, "body") for line in wrap(c, asked(rng, k, size=False, deadline=False), 14, w - 28)]
    c.rect(x, y + 26, w, 24 + 22 * len(lines), (249, 250, 251), radius=4, outline=rule)
    yy = y + 38
    for line, role in lines:
        c.text(x + 14, yy, line, 14, fg, role)
        yy += 22
    y += 50 + 22 * len(lines) + 14
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 14, grey, "chrome")
    y += 28
    comment = "@%s %s" % (d[3], pick(rng, k, ["上一版的源文件在共享盘「演出物料」里", "剧照我周四拍完发你"],
                                      ["last version's files are in the Show materials folder", "I'll shoot the production photos Thursday"]))
    if y + 70 < c.h - 70:
        face(c, x, y, 28, d[2])
        c.text(x + 38, y, d[2], 13, fg, "meta", bold=True)
        c.text(x + 46 + c.width(d[2], 13, True), y + 1, when146(rng, k), 11, grey, "time")
        lines_at(c, x + 38, y + 22, comment, 13, fg, "meta", w - 38)
    c.rect(x, c.h - 58, w, 38, (246, 247, 249), radius=6, outline=rule)
    c.text(x + 14, c.h - 48, ui(rng, k, ["写评论…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """The workshop bench photographed: a printed design request slip filled in by hand (the asker's name in its
    requested-by field, the request, the size and the date wanted in theirs, the designer who took it in another
    pen), a half-strung marionette beside it with a customer's hang tag, and a phone message note stuck by it."""
    k = content146(rng, *novel.item(rng, SLIP146), no_size=0.15, no_deadline=0.1)
    c = Canvas(1000, 780, scale, (150, 112, 74), fonts)
    d = k["decoys"]
    for i in range(36):  # the bench's grain
        y = rng.uniform(0, 780)
        c.rect(0, y, 1000, rng.uniform(1, 4), mix((150, 112, 74), (104, 72, 46), rng.uniform(0.2, 0.7)))
    for i in range(30):  # shavings
        x, y = rng.uniform(20, 960), rng.uniform(20, 740)
        if not 300 < x < 780:
            c.circle(x, y, rng.uniform(6, 14), (226, 196, 150))
    ink = (36, 36, 42)
    workshop = pick(rng, k, *TROUPES146)
    # the slip
    sx, sy, sw, sh = 300, 40, 470, 700
    c.rect(sx + 6, sy + 8, sw, sh, (92, 66, 42))
    c.rect(sx, sy, sw, sh, (252, 251, 246))
    c.text(sx + 24, sy + 22, fit(c, workshop, 13, sw - 160), 13, ink, "chrome")
    c.text(sx + 24, sy + 44, ui(rng, k, ["设计委托单"], ["DESIGN REQUEST SLIP"]), 20, ink, "chrome", bold=True)
    c.text_right(sx + sw - 24, sy + 26, "No. %04d" % rng.randrange(200, 3000), 14, (190, 40, 40), "meta")
    c.rect(sx + 24, sy + 80, sw - 48, 2, ink)
    pens = rng.sample([(28, 46, 140), (30, 30, 36), (20, 90, 70)], 2)
    labels = ui(rng, k, [("日期", "委托人", "工位", "委托内容", "尺寸", "何时要", "接手设计")],
                [("Date", "Requested by", "Bench", "What's wanted", "Size", "Wanted by", "Taken by")])
    lw = max(c.width(l, 13) for l in labels) + 14
    y = sy + 104

    def field(label, value, role, pen):
        c.text(sx + 24, y + 8, label, 13, ink, "chrome")
        c.rect(sx + 24 + lw, y + 30, sw - 48 - lw, 1, (120, 120, 126))
        size = 20
        while size > 13 and in_pen(c, HAND146, lambda c: c.width(value, size)) > sw - 60 - lw:
            size -= 1  # a hand writes smaller where the line runs short
        if value:
            pen_text(c, HAND146, sx + 30 + lw, y + 20 - size, value, size, pen, role)

    field(labels[0], pick(rng, k, ["4月21日", "4/21"], ["21/4", "21 Apr"]), "time", pens[0])
    y += 48
    field(labels[1], k["asker"], "sender", pens[0])
    y += 48
    field(labels[2], pick(rng, k, ["偶头雕刻", "服装组", "提线组装"], ["Heads & hands", "Costumes", "Stringing"]), "meta", pens[0])
    y += 56
    c.text(sx + 24, y, labels[3], 13, ink, "chrome")
    y += 24
    for j in range(5):
        c.rect(sx + 24, y + 30 + j * 38, sw - 48, 1, (170, 186, 214))
    for j, line in enumerate(in_pen(c, HAND146, wrap, asked(rng, k, size=False, deadline=False, joined=True), 20, sw - 60)[:5]):
        pen_text(c, HAND146, sx + 28, y + j * 38, line, 20, pens[0], "body")
    y += 5 * 38 + 20
    field(labels[4], k["size_text"], "body", pens[0])
    y += 48
    field(labels[5], re.sub(r"^(by|before|ahead of) ", "", k["deadline_text"]), "body", pens[0])
    y += 48
    field(labels[6], d[0], "meta", pens[1])
    y += 60
    boxes = ui(rng, k, [["印刷", "线上", "展陈"]], [["Print", "Online", "Display"]])
    ticked = rng.randrange(3)
    xx = sx + 24
    for i, b in enumerate(boxes):
        c.rect(xx, y + 2, 14, 14, None, outline=ink)
        if i == ticked:
            c.draw.line([(c.px(xx + 2), c.px(y + 8)), (c.px(xx + 6), c.px(y + 14)), (c.px(xx + 16), c.px(y - 2))], fill=pens[0],
                        width=max(1, c.px(2)))
        c.text(xx + 20, y, b, 13, ink, "chrome")
        xx += 40 + c.width(b, 13)
    # the marionette on the bench, its strings gathered to the bar
    mx, my = 60, 130
    wood, cloth = (214, 176, 128), rng.choice([(150, 40, 40), (40, 80, 140), (70, 110, 60)])
    c.rect(mx + 40, my, 150, 10, (120, 84, 52))
    c.rect(mx + 108, my - 20, 12, 50, (120, 84, 52))
    for x0, x1, y1 in ((mx + 44, mx + 60, my + 260), (mx + 114, mx + 114, my + 110), (mx + 186, mx + 170, my + 260)):
        c.draw.line([(c.px(x0), c.px(my + 10)), (c.px(x1), c.px(y1))], fill=(236, 236, 230), width=1)
    c.circle(mx + 84, my + 110, 60, wood)
    c.circle(mx + 100, my + 134, 6, (40, 30, 24))
    c.circle(mx + 124, my + 134, 6, (40, 30, 24))
    c.rect(mx + 80, my + 174, 72, 120, cloth, radius=8)
    c.rect(mx + 56, my + 182, 20, 100, cloth, radius=6)
    c.rect(mx + 156, my + 182, 20, 100, cloth, radius=6)
    c.rect(mx + 88, my + 294, 20, 110, wood, radius=6)
    c.rect(mx + 124, my + 294, 20, 110, wood, radius=6)
    # the hang tag
    tx, ty = 40, 560
    c.rect(tx + 4, ty + 5, 220, 120, (92, 66, 42))
    c.rect(tx, ty, 220, 120, (246, 238, 214), radius=6)
    c.circle(tx + 10, ty + 10, 12, (150, 112, 74))
    c.text(tx + 30, ty + 12, ui(rng, k, ["订单 #%d"], ["Order #%d"]) % rng.randrange(1100, 1900), 13, ink, "meta", bold=True)
    pen_text(c, HAND146, tx + 16, ty + 42, fit(c, ui(rng, k, ["客户：{n}"], ["For: {n}"]).format(n=d[2]), 17, 196), 17, pens[1], "meta")
    pen_text(c, HAND146, tx + 16, ty + 76, pick(rng, k, ["换左手，重新穿线"], ["new left hand, restring"]), 17, pens[1], "meta")
    # the phone message note
    nx, ny = 800, 90
    c.rect(nx + 3, ny + 4, 170, 180, (110, 84, 40))
    c.rect(nx, ny, 170, 180, (255, 232, 120))
    note = pick(rng, k, ["{n} 来电：\n椴木周四到\n回电"], ["{n} called:\nlimewood due Thu,\ncall back"]).format(n=d[4])
    yy = ny + 14
    for line in note.split("\n"):
        for bit in in_pen(c, HAND146, wrap, line, 16, 146):
            pen_text(c, HAND146, nx + 12, yy, bit, 16, (40, 40, 40), "meta")
            yy += 30
    c.rect(820, 420, 150, 14, (180, 180, 186), radius=3)  # a chisel
    c.rect(800, 416, 40, 22, (120, 76, 40), radius=6)
    photographed(c, rng)
    return c, k["truth"]


def cx_guild_thread(rng, scale, fonts):
    """The puppetry guild's community on a thread page: the post with its votes, its byline "posted by" the asker,
    its flair and the request; comments under it, the designer volunteer's answer, a member's chatter @-mentioning
    another, a reply quoting the asker's first line; the moderators in the side column and the signed-in member at
    the top."""
    k = content146(rng, *novel.item(rng, FORUM146))
    c = Canvas(1200, 900, scale, (232, 235, 239), fonts)
    fg, grey, rule = (26, 28, 32), (110, 114, 122), (216, 219, 224)
    accent = rng.choice([(200, 70, 30), (40, 90, 170), (120, 50, 120)])
    d = k["decoys"]
    guild = ui(rng, k, ["偶戏同好会"], ["Strings & Rods Guild"])
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.circle(20, 10, 32, accent)
    c.text(62, 14, ui(rng, k, ["社区"], ["Commons"]), 18, fg, "chrome", bold=True)
    c.rect(320, 10, 520, 32, (240, 242, 245), radius=16)
    c.text(340, 17, ui(rng, k, ["在 {g} 中搜索"], ["Search in {g}"]).format(g=guild), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, fg, "meta")
    c.rect(0, 52, c.w, 1, rule)
    c.rect(0, 53, c.w, 64, mix(accent, (255, 255, 255), 0.75))
    c.circle(30, 66, 40, accent)
    c.text(84, 72, guild, 20, fg, "chrome", bold=True)
    mx, mw = 24, 800
    # the post
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["下个月同好会办开放日，各家工作室都会来。", "会里的新人越来越多，老是问同一个问题。"],
                   ["The guild's open studio day is next month and every workshop is coming.",
                    "We've a lot of new members and they all ask the same thing."])
    title = pick(rng, k, ["【设计求助】{d}", "有会员会做{d}吗？"], ["[Design please] {D}", "Anyone up for our {d}?"]) \
        .format(d=k["deliverable"], D=capital(k["deliverable"]))
    tw = mw - 84
    body = wrap(c, context, 14, tw) + ["\n"] + wrap(c, parts, 14, tw)
    ph = 150 + sum(22 if line != "\n" else 8 for line in body) + 24 * (len(wrap(c, title, 20, tw)) - 1)
    py = 136
    c.rect(mx, py, mw, ph, (255, 255, 255), radius=8, outline=rule)
    c.rect(mx, py, 52, ph, (247, 248, 250), radius=8)
    triangle(c, mx + 18, py + 16, 16, accent)
    votes = str(rng.randrange(12, 240))
    c.text(mx + 26 - c.width(votes, 12, True) / 2, py + 38, votes, 12, fg, "meta", bold=True)
    triangle(c, mx + 18, py + 62, 16, grey, down=True)
    x = mx + 68
    by = ui(rng, k, ["{g} · 由 {n} 发布 · 5小时前"], ["{g} · Posted by {n} · 5h"]).format(g=guild, n=k["asker"])
    face(c, x, py + 14, 22, k["asker"])
    named(c, x + 30, py + 16, fit(c, by, 12, tw - 30), k["asker"], 12, grey, "meta")
    y = lines_at(c, x, py + 46, title, 20, fg, "meta", tw, 1.3, bold=True) + 6
    chip(c, x, y, ui(rng, k, ["设计征集"], ["Commission call"]), 11, (255, 255, 255), accent, "chrome")
    y += 34
    for line in body:
        if line == "\n":
            y += 8
            continue
        c.text(x, y, line, 14, fg, "meta" if line in wrap(c, context, 14, tw) else "body")
        y += 22
    c.text(x, py + ph - 30, ui(rng, k, ["评论 %d    分享    收藏    举报"], ["%d Comments    Share    Save    Report"])
           % rng.randrange(4, 30), 12, grey, "chrome")
    # the comments
    y = py + ph + 14
    cy = y
    c.rect(mx, cy, mw, c.h - cy - 16, (255, 255, 255), radius=8, outline=rule)
    c.text(mx + 20, cy + 14, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome")
    first = parts.replace("\n", " ")
    comments = [(d[0], pick(rng, k, ACKS146, EN_ACKS146), None, 0, ui(rng, k, ["4小时前"], ["4h"])),
                (d[3], pick(rng, k, ["先把尺寸定了，别像上回做大了", "可以参考去年开放日的那套配色"],
                             ["Settle the size first, last time it came out too big", "Last year's open day colours would work"]),
                 first, 1, ui(rng, k, ["3小时前"], ["3h"])),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER146, EN_CHATTER146)), None, 0, ui(rng, k, ["1小时前"], ["1h"])),
                (others146(rng, k, 1)[0], pick(rng, k, ["开放日那天我可以来帮忙挂偶", "上一回的那版我还留着一个"],
                                                ["Happy to help hang puppets on the day", "I kept one from last time"]), None, 1,
                 ui(rng, k, ["40分钟前"], ["40m"]))]
    y = cy + 44
    for who, text, quote, depth, when in comments:
        x = mx + 20 + depth * 40
        w = mw - 40 - depth * 40
        lines = wrap(c, text, 13, w - 38)
        h = 30 + 20 * len(lines) + (40 if quote else 0) + 30
        if y + h > c.h - 24:
            break
        if depth:
            c.rect(x - 22, y - 6, 2, h, rule)
        face(c, x, y, 26, who)
        c.text(x + 34, y + 4, fit(c, who, 13, w - 140), 13, fg, "meta", bold=True)
        c.text(x + 42 + c.width(fit(c, who, 13, w - 140), 13, True), y + 5, when, 11, grey, "time")
        yy = y + 30
        if quote:
            c.rect(x + 34, yy, 3, 28, mix(accent, (255, 255, 255), 0.4))
            c.text(x + 46, yy + 6, fit(c, first, 12, w - 60), 12, grey, "quote")
            yy += 40
        for line in lines:
            c.text(x + 34, yy, line, 13, fg, "meta")
            yy += 20
        c.text(x + 34, yy + 4, ui(rng, k, ["赞 %d   回复"], ["%d points   Reply"]) % rng.randrange(1, 30), 11, grey, "chrome")
        y += h + 10
    if y + 40 < c.h - 24:
        c.text(mx + 20, y + 4, ui(rng, k, ["查看更多评论（%d）"], ["View more comments (%d)"]) % rng.randrange(3, 20), 13, accent, "chrome")
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 136, sw, 190, (255, 255, 255), radius=8, outline=rule)
    c.rect(sx, 136, sw, 36, accent, radius=8)
    c.text(sx + 16, 144, ui(rng, k, ["关于社区"], ["About community"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 16, 186, pick(rng, k, ["提线、杖头、布袋、皮影，做偶的和演偶的都欢迎。"],
                                   ["Marionettes, rod, glove and shadow: makers and performers all welcome."]), 13, fg, "meta", sw - 32)
    c.text(sx + 16, 254, ui(rng, k, ["成员 3.4千 · 在线 41"], ["3.4k members · 41 online"]), 12, grey, "meta")
    c.text(sx + 16, 280, ui(rng, k, ["创建于 2016年9月"], ["Created Sep 2016"]), 12, grey, "time")
    c.rect(sx, 342, sw, 150, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 16, 356, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4]] + others146(rng, k, 1)):
        face(c, sx + 16, 390 + i * 42, 26, m)
        c.text(sx + 52, 394 + i * 42, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 508, sw, 150, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 16, 522, ui(rng, k, ["版规"], ["Rules"]), 14, fg, "chrome", bold=True)
    for i, r in enumerate(ui(rng, k, [["1. 友善交流", "2. 作品请注明作者", "3. 买卖请去集市版"]],
                              [["1. Be kind", "2. Credit the maker", "3. Selling goes in the Market"]])):
        c.text(sx + 16, 556 + i * 28, r, 13, fg, "meta")
    return c, k["truth"]


def cx_design_invite(rng, scale, fonts):
    """A calendar's invitation to talk the design over, open on a page of its own: "invited you" by the asker over
    it, the meeting's time and room (not the deadline), the description with the request, the guests (the asker
    as organiser, the designer, a puppeteer and a director) with their answers; a colleague's calendar among the
    shared ones on the left."""
    k = content146(rng, *novel.item(rng, INVITE146))
    c = Canvas(1200, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (180, 60, 120)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(18, 14, 32, 32, accent, radius=6)
    c.text(26, 20, "14", 14, (255, 255, 255), "chrome", bold=True)
    c.text(62, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(180, 14, 70, 32, None, radius=6, outline=rule)
    c.text(194, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(272, 19, ui(rng, k, ["<  >   2025年5月"], ["<  >   May 2025"]), 17, fg, "chrome")
    face(c, c.w - 48, 13, 34, me)
    c.rect(0, 60, c.w, 1, rule)
    # the side: a month, and whose calendars are shown
    c.rect(20, 78, 130, 44, (255, 255, 255), radius=22, outline=rule)
    c.text(48, 90, ui(rng, k, ["+ 创建"], ["+ Create"]), 14, fg, "chrome")
    c.text(24, 146, ui(rng, k, ["2025年5月"], ["May 2025"]), 13, fg, "chrome", bold=True)
    for i, wd in enumerate(ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])):
        c.text(26 + i * 28, 172, wd, 11, grey, "chrome")
    for n in range(1, 32):
        pos = n + 2  # the first of the month falls on a Thursday
        col, row = pos % 7, pos // 7
        xx, yy = 26 + col * 28, 196 + row * 24
        if n == 14:
            c.circle(xx - 6, yy - 4, 22, accent)
        c.text(xx - (3 if n > 9 else 0), yy, str(n), 11, (255, 255, 255) if n == 14 else fg, "chrome")
    c.text(24, 362, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = ui(rng, k, [["排练", "巡演", "节假日"]], [["Rehearsals", "Touring", "Holidays"]])
    cals.insert(2, d[4])
    for i, cal in enumerate(cals):
        c.rect(26, 392 + i * 30, 14, 14, rng.choice(gen.AVATARS), radius=3)
        c.text(50, 390 + i * 30, fit(c, cal, 13, 170), 13, fg, "meta")
    c.rect(240, 60, 1, c.h - 60, rule)
    # the invitation
    x = 280
    y = 84
    c.rect(x, y + 2, 18, 14, None, radius=2, outline=grey)
    invited = ui(rng, k, ["{n} 邀请你参加此活动"], ["{n} invited you to this event"]).format(n=k["asker"])
    named(c, x + 28, y, invited, k["asker"], 13, grey, "meta")
    y += 34
    title = pick(rng, k, ["{d} 设计对一下", "聊聊{d}"], ["Design huddle: {d}", "{D}: first look"]).format(d=k["deliverable"],
                                                                                               D=capital(k["deliverable"]))
    c.rect(x, y + 6, 16, 16, accent, radius=4)
    y = lines_at(c, x + 30, y, title, 24, fg, "meta", 840, 1.3) + 8
    c.text(x + 30, y, ui(rng, k, ["5月14日（星期三）下午4:00 – 4:30", "5月15日（星期四）上午10:30 – 11:00"],
                         ["Wednesday, 14 May · 4:00 – 4:30pm", "Thursday, 15 May · 10:30 – 11:00am"]), 14, fg, "time")
    c.text(x + 30, y + 22, ui(rng, k, ["不重复"], ["Does not repeat"]), 12, grey, "chrome")
    y += 58
    c.text(x + 30, y, pick(rng, k, ["二楼排练厅", "木偶工作间"], ["Rehearsal room 2", "The workshop, upstairs"]), 14, fg, "meta")
    y += 30
    c.rect(x + 30, y, 200, 34, accent, radius=6)
    c.text(x + 46, y + 8, ui(rng, k, ["加入视频会议"], ["Join video call"]), 13, (255, 255, 255), "chrome")
    y += 56
    c.rect(x, y, c.w - x - 30, 1, rule)
    y += 20
    # the description, and the guests beside it
    dw = 520
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome", bold=True)
    yy = y + 28
    context = pick(rng, k, ["演出排期刚定，想赶在装台前把物料定下来。", "{m}说木偶的定妆照这周能拍好，可以一起看。"],
                   ["The run is fixed now, so I'd like the printed bits settled before we get in.",
                    "{m} says the puppet photos will be done this week, so we can look at them together."]).format(m=d[2])
    yy = lines_at(c, x, yy, context, 14, fg, "meta", dw, 1.6) + 4
    yy = lines_at(c, x, yy, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", dw, 1.6) + 10
    files = pick(rng, k, ["木偶定妆照.zip"], ["puppet photos.zip"])
    c.rect(x, yy, 220, 38, (248, 249, 250), radius=6, outline=rule)
    c.rect(x + 10, yy + 9, 16, 20, (244, 180, 0), radius=3)
    c.text(x + 36, yy + 10, files, 12, fg, "meta")
    gx = x + dw + 60
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"]), "sender"), (me, ui(rng, k, ["等待回复"], ["Awaiting"]), "meta"),
              (d[1], ui(rng, k, ["已接受"], ["Yes"]), "meta"), (d[3], ui(rng, k, ["待定"], ["Maybe"]), "meta")]
    c.text(gx, y, ui(rng, k, ["%d 位嘉宾"], ["%d guests"]) % len(guests), 13, grey, "chrome", bold=True)
    c.text(gx, y + 22, ui(rng, k, ["1 人已接受，1 人待定"], ["1 yes, 1 maybe, 1 awaiting"]), 12, grey, "chrome")
    gy = y + 58
    gw = c.w - gx - 30
    for who, state, role in guests:
        face(c, gx, gy, 32, who)
        c.text(gx + 44, gy, fit(c, who, 14, gw - 44), 14, fg, role)
        c.text(gx + 44, gy + 20, state, 11, grey, "meta")
        gy += 48
    # the answer bar
    c.rect(240, c.h - 64, c.w - 240, 1, rule)
    c.text(x, c.h - 42, ui(rng, k, ["参加？"], ["Going?"]), 14, fg, "chrome")
    bx = x + 80
    for label in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(label, 13) + 36
        c.rect(bx, c.h - 50, bw, 32, (255, 255, 255), radius=16, outline=rule)
        c.text(bx + 18, c.h - 43, label, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_memo_transcript(rng, scale, fonts):
    """A production meeting's voice recording on the designer's phone with its transcript: the recording's name, date
    and length, the waveform and the player; then each turn with its time and "name: words", the director's and
    a puppeteer's, the asker's with the request and someone she means to ask named in it, the phone owner's answer.
    The earliest turns scroll away when the request would not fit."""
    k = content146(rng, *novel.item(rng, VOICE146))
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((0, 0, 0), (28, 28, 30), (236, 236, 240), (142, 142, 148)) if dark else \
        ((255, 255, 255), (242, 242, 247), (20, 20, 24), (118, 118, 126))
    red = (255, 69, 58)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    troupe = pick(rng, k, *TROUPES146)
    c.text(28, 14, rng.choice(gen.CLOCKS), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 15, "%d%%" % rng.randrange(18, 95), 12, fg, "chrome")
    c.text(16, 52, ui(rng, k, ["< 全部录音"], ["< All Recordings"]), 16, red, "chrome")
    c.text_right(c.w - 16, 52, ui(rng, k, ["编辑"], ["Edit"]), 16, red, "chrome")
    name = pick(rng, k, ["{t} 制作会", "周二排练复盘"], ["{t} production meeting", "Tuesday rehearsal notes"]).format(t=troupe)
    y = lines_at(c, 20, 90, name, 22, fg, "meta", c.w - 40, 1.25, bold=True)
    length = rng.randrange(18 * 60, 46 * 60)
    played = rng.randrange(4 * 60, 12 * 60)
    c.text(20, y + 4, ui(rng, k, ["2025年5月6日 · {m}:{s:02d}"], ["6 May 2025 · {m}:{s:02d}"]).format(m=length // 60, s=length % 60),
           13, grey, "time")
    y += 38
    heights = [rng.uniform(4, 40) for _ in range(58)]
    for i, h in enumerate(heights):
        c.rect(20 + i * 6, y + 30 - h / 2, 3, h, mix(bg, fg, 0.55) if i < 22 else mix(bg, fg, 0.25), radius=1)
    c.rect(20 + 22 * 6 - 2, y - 6, 2, 72, red)
    y += 74
    c.text(20, y, "%02d:%02d" % divmod(played, 60), 11, grey, "chrome")
    c.text_right(c.w - 20, y, "-%02d:%02d" % divmod(length - played, 60), 11, grey, "chrome")
    y += 24
    c.circle(c.w / 2 - 26, y, 52, panel)
    triangle_right = [(c.px(c.w / 2 - 6), c.px(y + 14)), (c.px(c.w / 2 - 6), c.px(y + 38)), (c.px(c.w / 2 + 14), c.px(y + 26))]
    c.draw.polygon(triangle_right, fill=fg)
    c.text(c.w / 2 - 110, y + 16, "-15", 14, fg, "chrome")
    c.text(c.w / 2 + 84, y + 16, "+15", 14, fg, "chrome")
    y += 70
    c.rect(20, y, c.w - 40, 34, panel, radius=9)
    tabs = ui(rng, k, [["转写文本", "摘要"]], [["Transcript", "Summary"]])
    c.rect(23, y + 3, (c.w - 46) / 2, 28, mix(panel, fg, 0.18) if dark else (255, 255, 255), radius=7)
    for i, t in enumerate(tabs):
        cx = 20 + (c.w - 40) * (0.25 + 0.5 * i)
        c.text(cx - c.width(t, 13) / 2, y + 8, t, 13, fg, "chrome", bold=i == 0)
    top = y + 52
    sep = ui(rng, k, ["："], [": "])

    def stop(text):  # the transcriber ends each sentence once
        return text if text[-1] in "?？.。!！" else text + ("." if k["english"] else "。")

    spoken = asked(rng, k, joined=True).replace("*", "×")  # the transcriber writes a spoken "by" as a times sign
    if k["english"]:
        spoken = spoken[0].lower() + spoken[1:]
    end = "" if spoken[-1] in "?？" else "." if k["english"] else "。"
    lead = pick(rng, k, ["顺便说一下，", "趁今天人齐，", "对了，{m}那边我问过了，"], ["Before we wrap up, ", "While everyone's in the room, ",
                                                                   "oh, and I've checked with {m}, "]).format(m=d[3])
    turns = [("11:02", d[1], pick(rng, k, ["第二场狐狸上桥台那段，节奏再慢半拍。", "开场灯收得太快，观众还没看清木偶。"],
                                  ["In scene two take the fox onto the bridge half a beat slower.",
                                   "The opening fade is too quick, nobody sees the puppet."]), "meta"),
             ("12:47", d[2], stop(pick(rng, k, CHATTER146, EN_CHATTER146)), "meta"),
             ("14:15", d[1], pick(rng, k, ["{m}，新的操纵板改好了吗？"], ["{m}, is the new control bar done?"]).format(m=d[3]), "meta"),
             ("16:38", k["asker"], capital(lead + spoken + end) if k["english"] else lead + spoken + end, "body"),
             ("17:20", me, stop(pick(rng, k, ACKS146, EN_ACKS146)), "meta")]

    def feed(c, turns, y):
        for stamp, who, text, role in turns:
            c.text(20, y, stamp, 11, grey, "time")
            y += 20
            head = who + sep
            lines = wrap(c, head + text, 15, c.w - 40)
            c.text(20, y, head, 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
            rest = lines[0][len(head):]
            if rest.strip():
                c.text(20 + c.width(head, 15, True), y, rest.strip(), 15, fg, role)
            for line in lines[1:]:
                y += 23
                c.text(20, y, line, 15, fg, role)
            y += 36
        return y

    while feed(Canvas(c.w, 3000, 1, bg, c.fonts_spec), turns, top) > c.h - 30 and turns[0][1] != k["asker"]:
        turns.pop(0)
    feed(c, turns, top)
    c.rect((c.w - 140) / 2, c.h - 12, 140, 5, fg, radius=3)
    return c, k["truth"]


def cx_drive_share(rng, scale, fonts):
    """A cloud drive's "shared with me" list (name, who shared it, when), the asker's folder at the top of it, with
    the notifications open over the right: her "shared a folder with you" with her message holding the request,
    a comment mentioning the signed-in designer by another, an upload by a third."""
    k = content146(rng, *novel.item(rng, SHARE146))
    c = Canvas(1320, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 231)
    accent = rng.choice([(26, 115, 232), (0, 120, 212), (200, 90, 30)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 62, (248, 250, 253))
    c.rect(22, 16, 30, 28, accent, radius=5)
    c.text(64, 18, ui(rng, k, ["云盘"], ["Drive"]), 20, fg, "chrome")
    c.rect(250, 11, 600, 40, (233, 238, 246), radius=20)
    c.text(290, 21, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 14, grey, "chrome")
    c.circle(c.w - 120, 18, 26, mix(accent, (255, 255, 255), 0.8))
    c.circle(c.w - 102, 16, 9, (220, 50, 40))
    face(c, c.w - 54, 13, 36, me)
    # the side
    c.rect(16, 76, 120, 50, (255, 255, 255), radius=16, outline=rule)
    c.text(40, 91, ui(rng, k, ["+ 新建"], ["+ New"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["我的云盘", "与我共享", "最近使用", "已加星标", "回收站"]],
                             [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(0, 142 + i * 38, 230, 34, mix(accent, (255, 255, 255), 0.82), radius=17)
        c.text(40, 149 + i * 38, f, 14, fg, "chrome", bold=i == 1)
    c.rect(24, 360, 180, 4, (226, 228, 232), radius=2)
    c.rect(24, 360, 70, 4, accent, radius=2)
    c.text(24, 372, ui(rng, k, ["已使用 78 GB，共 200 GB"], ["78 GB of 200 GB used"]), 12, grey, "chrome")
    # the list, kept clear of the notifications
    x, right = 260, 858
    c.text(x, 80, ui(rng, k, ["与我共享"], ["Shared with me"]), 22, fg, "chrome")
    heads = ui(rng, k, [["名称", "共享者", "共享日期"]], [["Name", "Shared by", "Share date"]])
    xs = [x + 10, x + 290, x + 520]
    for xx, h in zip(xs, heads):
        c.text(xx, 130, h, 13, grey, "chrome", bold=True)
    c.rect(x, 156, right - x, 1, rule)
    folder = pick(rng, k, ["{d}素材", "{d}（参考图）"], ["{D} - materials", "{D} refs"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    files = pick(rng, k, [["巡演合同扫描件", "排练录像 0506", "木偶关节尺寸表", "剧照精选", "节目单定稿.pdf", "偶头上色参考",
                           "装台清单.pdf", "观众调查问卷"]],
                 [["Tour contracts (scans)", "Rehearsal video 0506", "Puppet joint sizes", "Production photos",
                   "Programme final.pdf", "Head painting refs", "Get-in checklist.pdf", "Audience feedback forms"]])
    sharers = [d[2], d[3], d[4], d[5], d[1]] + others146(rng, k, 3)
    dates = ui(rng, k, [["5月5日", "5月2日", "4月30日", "4月28日", "4月21日", "4月17日", "4月9日", "3月30日"]],
               [["5 May", "2 May", "30 Apr", "28 Apr", "21 Apr", "17 Apr", "9 Apr", "30 Mar"]])
    rows = [(folder, k["asker"], ui(rng, k, ["今天"], ["Today"]))] + list(zip(files, sharers, dates))
    y = 170
    for i, (name, who, when) in enumerate(rows):
        if y + 40 > c.h - 10:
            break
        is_file = name.endswith(".pdf")
        c.rect(xs[0], y + 2, 20, 16, (219, 68, 55) if is_file else (120, 126, 134), radius=3)
        c.text(xs[0] + 32, y, fit(c, name, 14, 250), 14, fg, "meta", bold=i == 0)
        face(c, xs[1], y - 2, 22, who)
        c.text(xs[1] + 30, y, fit(c, who, 13, 190), 13, fg, "sender" if i == 0 else "meta")
        c.text(xs[2], y, when, 13, grey, "time")
        c.rect(x, y + 32, right - x, 1, rule)
        y += 46
    # the notifications
    px, pw = 876, 420
    ix, iw = px + 70, pw - 90
    headline = wrap(c, ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"]), 14, iw)
    msg = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 13, iw - 14)
    mention = "@%s %s" % (me, pick(rng, k, ["第三张能用在海报上吗？", "这几张的版权都清楚了"], ["can the third one go on the poster?",
                                                                       "rights on these are all cleared"]))
    items = [("share", 16 + 22 * len(headline) + 48 + 20 * len(msg) + 56), ("comment", 92), ("upload", 66)]
    ph = 56 + sum(h for _, h in items)
    c.rect(px + 4, 58, pw, ph, (205, 208, 214), radius=10)
    c.rect(px, 54, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text(px + 20, 70, ui(rng, k, ["通知"], ["Notifications"]), 17, fg, "chrome", bold=True)
    c.text_right(px + pw - 20, 74, ui(rng, k, ["全部标为已读"], ["Mark all as read"]), 12, accent, "chrome")
    y = 106
    for kind, h in items:
        c.rect(px, y, pw, 1, rule)
        if kind == "share":
            c.rect(px + 1, y + 1, pw - 2, h - 1, mix((255, 255, 255), accent, 0.06))
            face(c, px + 20, y + 16, 36, k["asker"])
            yy = y + 16
            for part in headline:
                named(c, ix, yy, part, k["asker"], 14, fg, "meta")
                yy += 22
            c.rect(ix, yy + 4, iw, 30, (255, 255, 255), radius=6, outline=rule)
            c.rect(ix + 10, yy + 12, 16, 14, (120, 126, 134), radius=2)
            c.text(ix + 34, yy + 10, fit(c, folder, 12, iw - 44), 12, fg, "meta")
            yy += 48
            c.rect(ix, yy, 3, 20 * len(msg), mix(accent, (255, 255, 255), 0.4))
            for part in msg:
                c.text(ix + 12, yy + 1, part, 13, fg, "body")
                yy += 20
            c.text(ix, yy + 18, ui(rng, k, ["12分钟前"], ["12 minutes ago"]), 11, grey, "time")
            label = ui(rng, k, ["打开"], ["Open"])
            c.rect(px + pw - 96, yy + 10, 76, 28, accent, radius=14)
            c.text(px + pw - 58 - c.width(label, 12) / 2, yy + 16, label, 12, (255, 255, 255), "chrome")
        elif kind == "comment":
            face(c, px + 20, y + 16, 36, d[2])
            c.text(ix, y + 16, fit(c, ui(rng, k, ["{n} 在「{f}」中提到了你"], ["{n} mentioned you in {f}"]).format(n=d[2], f=files[3]), 13, iw),
                   13, fg, "meta")
            c.text(ix, y + 40, fit(c, mention, 13, iw), 13, grey, "meta")
            c.text(ix, y + 64, ui(rng, k, ["2小时前"], ["2 hours ago"]), 11, grey, "time")
        else:
            face(c, px + 20, y + 14, 36, d[3])
            c.text(ix, y + 14, fit(c, ui(rng, k, ["{n} 上传了 4 个文件到「{f}」"], ["{n} added 4 files to {f}"]).format(n=d[3], f=files[1]), 13, iw),
                   13, fg, "meta")
            c.text(ix, y + 38, ui(rng, k, ["昨天"], ["Yesterday"]), 11, grey, "time")
        y += h
    return c, k["truth"]


LOOKS146 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS146, "novel146.")
