#!/usr/bin/python3 -B
"""A hundredth group of screens, all from auction houses, antique dealers and
pawn shops (an auction house's sale team in a group chat on a phone, an
antique dealer's mail in a three-pane client with the fair organiser's
earlier mail quoted, a pawn shop's store system open on a material request
with a pledge-ticket toast over it, a shared sheet of the viewing's
preparations, catalogue entries in an online document with a comment thread,
the back room's whiteboard photographed, the pawn chain's staff forum with a
thread's floors, a calendar's week with an invite's pop-up open), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel100.py --out DIR [--seed novel100] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel100.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON100 = "何高罗胡朱林郭马孙徐"
RARE100 = "鞠牟"
GIVEN100 = ["藏真", "鉴古", "博雅", "珍如", "宝坤", "集珍", "雅藏", "存古", "宝瑜", "怀璧", "璞真", "慕古", "蕴珍"]
EN_FIRST100 = ["Mordaunt", "Sempronia", "Lancelyn", "Emerentia", "Seraphine", "Clarimond", "Columbine", "Pelagia", "Ferelith", "Aldwyn",
               "Hamnet", "Cassian", "Winthrop"]
EN_LAST100 = ["Sotheran", "Dashwood", "Haverfield", "Kneller", "Lascelles", "Plumptre", "Rathbone", "Amherst", "Beauclerk",
              "Courtenay", "Fiennes", "Jermyn", "Kerslake", "Luttrell", "Molyneux", "Orlebar", "Verney"]
PINYIN100 = ["He Baokun", "Luo Cangzhen", "Zhu Jiangu", "Guo Yazang", "Ma Cungu", "Lin Zhenru"]

ASKS100 = ["想请设计同事做一个{d}", "{d}能不能排个设计", "拍卖部这边要一份{d}，拜托了", "麻烦帮忙设计{d}好吗"]
EN_ASKS100 = ["Could the studio design us a {d}?", "The saleroom needs a {d}", "Would someone have time for a {d}?",
              "We're in want of a new {d}"]
# stands, windows and backdrops are measured large, labels and paddles small, catalogues as pages, phone posts in pixels
LARGE100 = ([("A0 竖挂", "A0"), ("75×185厘米", "75cm×185cm"), ("宽3.4米 高2.3米", "3.4m×2.3m"), ("580×1420mm", "580mm×1420mm")],
            [("A0, hung portrait", "A0"), ("75 x 185 cm", "75cm×185cm"), ("3.4 m across, 2.3 m high", "3.4m×2.3m"),
             ("580 x 1420 mm", "580mm×1420mm")])
SMALL100 = ([("98×62毫米", "98mm×62mm"), ("A6 双面覆膜", "A6"), ("125×85mm", "125mm×85mm"), ("14×22cm", "14cm×22cm")],
            [("98 x 62 mm", "98mm×62mm"), ("A6, laminated both sides", "A6"), ("125 by 85mm", "125mm×85mm")])
PAGE100 = ([("A4 锁线精装 64页", "A4"), ("230×297毫米", "230mm×297mm"), ("B5 无线胶装", "B5")],
           [("A4, sewn hardback, 64pp", "A4"), ("230 x 297 mm", "230mm×297mm"), ("B5, perfect bound", "B5")])
SCREEN100 = ([("1080*1920 竖版", "1080×1920"), ("1000*420", "1000×420"), ("1284*2778", "1284×2778")],
             [("1080 x 1920 pixels, portrait", "1080×1920"), ("1000 by 420 px", "1000×420"), ("1284 x 2778", "1284×2778")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT100 = [(("秋拍预展导览海报", "预展导览"), ("autumn sale viewing poster", "viewing poster"), [LARGE100, SCREEN100]),
           (("专场朋友圈预告图", "专场预告"), ("sale preview social tile", "preview tile"), [SCREEN100]),
           (("举牌号牌", "号牌"), ("bidding paddle", "bidding paddle"), [SMALL100])]
MAIL100 = [(("古董博览会展台楣头板", "展台楣头板"), ("antiques fair stand fascia", "stand fascia"), [LARGE100]),
           (("展柜说明卡", "展柜说明卡"), ("set of cabinet label cards", "label cards"), [SMALL100]),
           (("店铺宣传册封面", "宣传册封面"), ("gallery brochure cover", "gallery brochure"), [PAGE100])]
PAWN100 = [(("典当行临街橱窗字", "橱窗字"), ("front window gold-leaf lettering", "gold-leaf lettering"), [LARGE100]),
           (("绝当品特卖海报", "绝当品特卖"), ("unredeemed pledges sale poster", "unredeemed pledges"), [LARGE100, SCREEN100]),
           (("黄金回收价目牌", "回收价目牌"), ("gold buying price board", "gold buying"), [LARGE100, SMALL100])]
VIEW100 = [(("预展拍品说明牌", "拍品说明牌"), ("set of lot labels for the viewing", "lot labels"), [SMALL100]),
           (("预展入口背景板", "入口背景板"), ("viewing entrance backdrop", "entrance backdrop"), [LARGE100]),
           (("竞投登记表", "竞投登记表"), ("bidder registration form", "registration form"), [PAGE100, SMALL100])]
CATALOGUE100 = [(("秋拍图录封面", "秋拍图录封面"), ("autumn catalogue jacket", "catalogue jacket"), [PAGE100]),
                (("专场图录内页版式", "图录内页"), ("catalogue spread layout", "catalogue spread"), [PAGE100]),
                (("拍品估价单页", "估价单页"), ("printed estimate sheet", "estimate sheet"), [PAGE100, SMALL100])]
BOARD100 = [(("开业周年店招", "周年店招"), ("shop anniversary sign", "anniversary sign"), [LARGE100]),
            (("寄售须知牌", "寄售须知"), ("consignment terms board", "consignment terms"), [LARGE100, SMALL100]),
            (("鉴定日海报", "鉴定日"), ("valuation day poster", "valuation day"), [LARGE100, SCREEN100])]
FORUM100 = [(("典当小程序开机画面", "开机画面"), ("pawn app opening screen", "opening screen"), [SCREEN100]),
            (("门店短视频封面", "短视频封面"), ("store reel thumbnail image", "reel thumbnail"), [SCREEN100]),
            (("奢侈品包回收长图", "包回收"), ("designer handbag buying graphic", "handbag buying"), [SCREEN100])]
INVITE100 = [(("拍卖晚宴邀请函", "晚宴邀请函"), ("sale dinner invitation", "dinner invitation"), [SMALL100, PAGE100]),
             (("拍卖台台口贴", "台口贴"), ("rostrum front panel", "rostrum"), [LARGE100]),
             (("同步拍直播封面", "同步拍直播"), ("live online bidding stream cover", "stream cover"), [SCREEN100])]

SIZE_FORMS100 = ["成品照{s}做", "尺寸就用{s}", "版面定为{s}"]
EN_SIZE_FORMS100 = ["made up to {s}", "please size it {s}", "the finished piece at {s}"]
DEADLINES100 = [("周六预展开幕前", "周六预展开幕"), ("12月26日上午九点前", "12月26日上午九点"), ("下周二截拍前", "下周二截拍"),
                ("春拍征集截止前", "春拍征集截止"), ("周四图录付印前", "周四图录付印"), ("后天下午三点半", "后天下午三点半")]
EN_DEADLINES100 = [("before the viewing opens on Saturday", "viewing opens on Saturday"), ("by 9am on the 26th", "9am on the 26th"),
                   ("before the catalogue goes to press", "catalogue goes to press"),
                   ("by Thursday's valuation clinic", "Thursday's valuation clinic"), ("before consignments close", "consignments close")]
DEADLINE_FORMS100 = ["{t}得摆出来", "{t}就得用", "{t}烦请交稿"]
EN_DEADLINE_FORMS100 = ["we'd be grateful to have it {t}", "{t}, no later please", "it has to be ready {t}"]
# pawn shops and dealers ask and set dates in words of their own
ASKS100S = ["门店想做一个{d}，麻烦设计", "{d}能帮忙出一版吗", "店里急需{d}，拜托了"]
EN_ASKS100S = ["Could the studio make the shop a {d}?", "The shop is after a {d}", "Any chance of a {d} for us?"]
DEADLINES100S = [("年终盘库前", "年终盘库"), ("下周一早上开门前", "下周一早上开门"), ("12月30日下午两点前", "12月30日下午两点"), ("元旦金饰促销前", "元旦金饰促销"),
                 ("本周五打烊前", "本周五打烊")]
EN_DEADLINES100S = [("before the month-end stocktake", "month-end stocktake"), ("by Monday opening", "Monday opening"),
                    ("by 2pm on the 30th", "2pm on the 30th"), ("before the New Year sale", "New Year sale"),
                    ("by Friday closing time", "Friday closing time")]
CHATTER100 = ["库房温湿度计该换电池了", "鉴定证书原件锁在保险柜里", "下午有藏家来看瓷器，贵宾室留一下", "押运车九点到后门", "拍品入库单记得签字"]
EN_CHATTER100 = ["The strongroom hygrometer needs a battery", "Shippers are booked for 9am", "Condition reports are on the drive",
                 "Gold price moved again this morning"]
ACKS100S = ["收到，门店照片发我一下", "好的，这周排上", "了解，我先拿旧版改"]
EN_ACKS100S = ["Sure, send me a shopfront photo", "Fine, I'll fit it in this week", "Noted, I'll start from the old one"]
CHATTER100S = ["验金仪周末要校准", "保险柜密码本周更换", "新来的鉴定师周三报到"]
EN_CHATTER100S = ["The gold tester needs calibrating at the weekend", "Safe codes change this week", "New appraiser starts Wednesday"]
ACKS100 = ["好的，拍品图发我一下", "没问题，今晚出初稿", "收到，我套用上季的版式", "行，委托方同意用图了吗？"]
EN_ACKS100 = ["Sure, send me the lot photos", "Will sketch a rough tonight", "I'll borrow last season's layout",
              "Happy to, is the consignor fine with images?"]


person100 = novel.person_of(EN_FIRST100, EN_LAST100, PINYIN100, ["Luo", "Guo", "Lin"], RARE100, COMMON100, GIVEN100, rare_share=0.02)


WORDS100 = dict(person=person100, asks=(ASKS100, EN_ASKS100), deadlines=(DEADLINES100, EN_DEADLINES100),
                size_forms=(SIZE_FORMS100, EN_SIZE_FORMS100), deadline_forms=(DEADLINE_FORMS100, EN_DEADLINE_FORMS100),
                mend=novel.as_written)


content100 = novel.content_of(WORDS100, EN_FIRST100, EN_LAST100)
shop100 = novel.content_of(dict(WORDS100, asks=(ASKS100S, EN_ASKS100S), deadlines=(DEADLINES100S, EN_DEADLINES100S)),
                           EN_FIRST100, EN_LAST100)


def when100(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "15:24", "昨天 20:41"], ["just now", "7 min ago", "3:24 PM", "Yesterday 8:41 PM"])


def face100(c, x, y, d, name, square=False):
    """An avatar with the name's first letter, the same colour wherever the same person shows."""
    colour = gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]
    if square:
        c.rect(x, y, d, d, colour, radius=d * 0.12)
    else:
        c.circle(x, y, d, colour)
    c.text(x + d * 0.28, y + d * 0.18, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def others100(rng, k, n, short=False):
    """n more people of the screen (customers, consignors) who are neither the asker nor a decoy."""
    out = []
    while len(out) < n:
        who = person100(rng, k["english"])
        if short and " " in who and who.isascii():  # a printed list keeps the family name short
            who = who.split()[0] + " " + who.split()[1][0] + "."
        if who != k["asker"] and who not in k["decoys"] and who not in out and who.split()[0] != k["asker"].split()[0]:
            out.append(who)
    return out


HAND100 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_sale_group(rng, scale, fonts):
    """An auction house's sale team in a group chat on a phone: the head of sale's pinned notice, an expert
    @-mentioning a colleague, chatter, then the asker (her name over her bubbles, or in their head) telling of a
    consignor's collection and asking for the design work; the designer replies quoting her."""
    k = content100(rng, *novel.item(rng, CHAT100))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["嘉鉴拍卖·秋拍筹备(%d)"], ["Autumn sale team (%d)"]) % rng.randrange(12, 48), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["周五前所有拍品入库拍照", "预展布展周六早八点开始"],
                              ["All lots photographed by Friday", "Viewing set-up 8am Saturday"]), 12, c.w - 28), 12, fg, "meta")
    inside = rng.random() < 0.4
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    consignor = d[5]
    items = [(d[1], pick(rng, k, ["@{m} 312号拍品的证书原件在你那吗", "@{m} 帮我把那对花瓶挪到二号柜"],
                         ["@{m} do you have the certificate for lot 312?", "@{m} could you move the pair of vases to case 2"]).format(m=d[2]),
              "meta"),
             (d[2], pick(rng, k, CHATTER100, EN_CHATTER100), "meta"),
             ("time", when100(rng, k), "time"),
             (k["asker"], pick(rng, k, ["藏家{n}那批瓷器今天全部入库了", "{n}送拍的书画到了"],
                                ["{n}'s porcelain has all come in today", "The pictures from {n} arrived"]).format(n=consignor), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS100, EN_ACKS100), "quote"))
    y = 120
    prev = None
    for name, text, role in items:
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        head = None
        if name != prev:
            face100(c, 12, y, 36, name, square=True)
            if inside:
                head = name
            else:
                c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
                y += 16
        prev = name
        if role == "quote":
            quote, reply = text.split("\n")
            y = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta", head=head, head_colour=grey) + 4
            c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 4, quote, 11, grey, "meta")
            y += 30
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role, head=head,
                   head_colour=accent if name == k["asker"] else grey) + 14
    if inside:  # the head line of the asker's bubble is who sent it
        for item in c.drawn:
            if item["text"] == k["asker"] and item["role"] == "meta":
                item["role"] = "sender"
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_dealer_mail(rng, scale, fonts):
    """An antique dealer's mail in a three-pane client: folders, the message list with the asker's mail selected
    among others, then the open mail with From, To and Cc rows, the request, the asker's signature and the fair
    organiser's earlier mail quoted under it; the mailbox's owner named in the top bar."""
    k = shop100(rng, *novel.item(rng, MAIL100), no_size=0.1)
    c = Canvas(1300, 660, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 34, 38), (112, 114, 122), (228, 229, 233)
    accent = rng.choice([(120, 70, 30), (30, 90, 160), (130, 30, 50)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 48, mix((255, 255, 255), accent, 0.1))
    c.text(20, 14, ui(rng, k, ["古韵斋 · 邮箱"], ["Quillfeather Antiques · Mail"]), 15, accent, "chrome", bold=True)
    c.rect(420, 9, 420, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(436, 15, ui(rng, k, ["搜索邮件、联系人"], ["Search mail and people"]), 12, grey, "chrome")
    face100(c, c.w - 46, 8, 32, me)
    c.text_right(c.w - 56, 15, me, 13, fg, "meta")
    c.rect(0, 48, 180, c.h - 48, (246, 246, 248))
    for i, f in enumerate(ui(rng, k, [["收件箱  6", "星标邮件", "已发送", "草稿箱", "展会", "藏家往来", "物流"]],
                             [["Inbox  6", "Starred", "Sent", "Drafts", "Fairs", "Collectors", "Shipping"]])):
        if i == 0:
            c.rect(8, 66, 164, 30, mix((246, 246, 248), accent, 0.16), radius=4)
        c.text(24, 72 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 180, 330
    c.rect(lx, 48, lw, c.h - 48, (252, 252, 253))
    c.rect(lx + lw - 1, 48, 1, c.h - 48, rule)
    subject = pick(rng, k, ["春季博览会的展位物料", "展会要用的东西，麻烦你"], ["Spring fair: stand material", "For the fair, when you can"])
    rows = [(d[4], pick(rng, k, ["保险估价单已寄出", "周三去仓库清点"], ["Insurance valuation posted", "Stocktake at the store Wed"])),
            (k["asker"], subject),
            (d[2], pick(rng, k, ["回复：那对官帽椅的修复报价", "回复：运输木箱尺寸"], ["Re: chair restoration quote", "Re: crate sizes"])),
            (d[3], pick(rng, k, ["展位分配确认", "参展商手册"], ["Stand allocation confirmed", "Exhibitor handbook"])),
            (d[5], pick(rng, k, ["上周成交清单", "图片版权"], ["Last week's sales", "Photo permissions"]))]
    stamps = ui(rng, k, [["11:52", "10:37", "09:14", "昨天", "周一"]], [["11:52", "10:37", "09:14", "Yesterday", "Mon"]])
    y = 56
    for i, (who, subj) in enumerate(rows):
        if who == k["asker"]:
            c.rect(lx, y, lw - 1, 74, mix((255, 255, 255), accent, 0.14))
            c.rect(lx, y, 3, 74, accent)
        c.text(lx + 18, y + 12, fit(c, who, 14, lw - 110), 14, fg, "meta", bold=i < 2)
        c.text_right(lx + lw - 14, y + 14, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 38, fit(c, subj, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 12, y + 73, lw - 24, 1, rule)
        y += 74
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face100(c, x, 106, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["owner", "gallery", "shop"]), ui(rng, k, ["guyunzhai.cn"], ["quillfeather-antiques.co.uk"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 103, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 13, True), 104, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 125, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 125, me, 12, fg, "meta")
    c.text(x + 52, 145, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 145, d[1], 12, fg, "meta")
    c.text_right(c.w - 30, 104, ui(rng, k, ["12月16日 周二 10:37"], ["Tue 16 Dec, 10:37"]), 12, grey, "time")
    c.rect(x, 172, w, 1, rule)
    y = 190
    c.text(x, y, pick(rng, k, ["{n}：", "{n}，你好："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["博览会的展位定下来了，主办方的邮件附在下面。今年我们想做得体面一点。",
                                        "主办方来信确认了展位，见下方。开展前东西得备齐。"],
                                       ["The fair organisers have confirmed our stand (their mail is below), so let's make a good showing.",
                                        "We have our stand at the spring fair; see the organisers' note underneath."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["With thanks,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["古韵斋 店主 · 明清家具与瓷器"], ["Director · Quillfeather Antiques, est. 1987"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 021-6%d"], ["Tel +44 1865 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 80
    organiser = d[3]
    omail = "stands@" + ui(rng, k, ["guwanbolan.cn"], ["springantiquesfair.com"])
    c.text(x, y, ui(rng, k, ["在 2025年12月12日 周五 09:14，{n} <{m}> 写道："], ["On Fri, 12 Dec 2025 at 09:14, {n} <{m}> wrote:"])
           .format(n=organiser, m=omail), 12, grey, "meta")
    y += 26
    quoted = pick(rng, k, ["您好，贵店明年春季古董博览会的展位已确认为B区12号，为转角展位。展位内的楣板、展柜说明卡等物料请自行准备，开展前一日可进场布置。"
                           "如需加装射灯请提前告知。"],
                  ["Dear exhibitor, we are pleased to confirm your stand at the Spring Antiques Fair: Hall B, stand 12, a corner "
                   "stand. Please bring your own fascia, labels and cabinet cards; build-up is the day before opening. Let us "
                   "know early if you need extra spotlights."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
    y += 24
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 40
        c.rect(x, y, bw, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(x + 20, y + 8, b, 13, fg, "chrome")
        x += bw + 10
    return c, k["truth"]


def cx_pawn_record(rng, scale, fonts):
    """A pawn shop's store system open on a store material request: label and value rows with the applicant, her
    store, the item, its size and the date it is needed, the handler it is given to and the approver; the
    explanation; beside it the day's pledge tickets falling due with their customers; the operator signed in at
    the top and a toast about another ticket renewed by a colleague."""
    k = shop100(rng, *novel.item(rng, PAWN100), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 830, scale, (238, 240, 243), fonts)
    fg, grey, rule = (30, 33, 40), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(160, 110, 20), (150, 30, 40), (20, 90, 140)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.45))
    c.text(20, 14, ui(rng, k, ["裕丰典当 · 业务管理系统"], ["Goldhollow Pawn · Store System"]), 16, (255, 255, 255), "chrome", bold=True)
    store = pick(rng, k, ["人民路店", "南门店", "新华街店"], ["High Street branch", "Eastgate branch", "Market Row branch"])
    c.text_right(c.w - 20, 16, ui(rng, k, ["门店：{s}   操作员：{n}   退出"], ["Store: {s}   Operator: {n}   Log out"])
                 .format(s=store, n=d[5]), 12, (236, 238, 242), "meta")
    c.rect(0, 50, 190, c.h - 50, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["收当登记", "续当 / 赎当", "绝当处理", "库存查询", "门店物料申请", "统计报表"]],
                             [["New pledge", "Renew / redeem", "Forfeited goods", "Stock", "Store material", "Reports"]])):
        if i == 4:
            c.rect(0, 64 + i * 42, 190, 40, mix((255, 255, 255), accent, 0.16))
            c.rect(0, 64 + i * 42, 4, 40, accent)
        c.text(26, 75 + i * 42, m, 13, fg, "chrome", bold=i == 4)
    px, pw = 210, 690
    c.text(px, 64, ui(rng, k, ["门店物料申请 > 申请详情"], ["Store material > Request"]), 12, grey, "chrome")
    c.rect(px, 88, pw, c.h - 108, (255, 255, 255), radius=6)
    title = ui(rng, k, ["物料设计申请单"], ["Material design request"])
    c.text(px + 24, 106, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 109, ui(rng, k, ["待设计"], ["Awaiting design"]), 12, (255, 255, 255), accent, "chrome")
    c.text_right(px + pw - 24, 110, ui(rng, k, ["单号 WL-2025-%04d"], ["No. SM-25-%04d"]) % rng.randrange(1, 9999), 12, grey, "meta")
    c.rect(px + 24, 146, pw - 48, 1, rule)
    left = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["申请门店"], ["Store"]), store, "meta"),
            (ui(rng, k, ["申请日期"], ["Raised on"]), ui(rng, k, ["2025-12-15"], ["15/12/2025"]), "time"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta")]
    right = [(ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["需用日期"], ["Needed by"]), dash(due(k)), "body"),
             (ui(rng, k, ["经办人"], ["Handled by"]), d[0], "meta"),
             (ui(rng, k, ["审批人"], ["Approved by"]), d[1], "meta")]
    half = (pw - 48) / 2
    y = 164
    for pair in zip(left, right):  # a long value wraps, and its row grows for both columns
        cells = [wrap(c, value, 14, half - 108) or ["—"] for _, value, _ in pair]
        h = 44 + 20 * (max(len(cell) for cell in cells) - 1)
        for col, ((label, _, role), cell) in enumerate(zip(pair, cells)):
            xx = px + 24 + col * half
            c.text(xx, y + 1, label, 13, grey, "chrome")
            for j, line in enumerate(cell):
                c.text(xx + 92, y + j * 20, line, 14, fg, role)
            c.rect(xx, y + h - 14, half - 16, 1, rule)
        y += h
    y += 16
    c.text(px + 24, y, ui(rng, k, ["申请说明"], ["Why it is needed"]), 14, grey, "chrome")
    c.rect(px + 24, y + 26, pw - 48, 112, (250, 250, 251), radius=4, outline=rule)
    why = pick(rng, k, ["年底进店的客人多，门口想换点新东西。", "总部要求各门店门面统一，我们店的还是旧版。"],
               ["Footfall is up before the holidays and the front looks tired.",
                "Head office wants every branch to match, and ours still has the old look."])
    lines_at(c, px + 38, y + 38, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 80, 1.6)
    y += 158
    c.text(px + 24, y, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome")
    c.text(px + 124, y, pick(rng, k, ["门头照片.jpg · 去年样稿.pdf"], ["shopfront.jpg · last_year.pdf"]), 13, accent, "meta")
    y += 44
    bx = px + pw - 24
    for i, b in enumerate(ui(rng, k, [["转交设计", "退回"]], [["Pass to design", "Send back"]])):
        bw = c.width(b, 13) + 36
        bx -= bw
        c.rect(bx, y, bw, 34, (255, 255, 255) if i else accent, radius=4, outline=rule if i else None)
        c.text(bx + 18, y + 8, b, 13, fg if i else (255, 255, 255), "chrome")
        bx -= 12
    y += 64
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 16, ui(rng, k, ["流程"], ["Workflow"]), 14, grey, "chrome")
    steps = [(ui(rng, k, ["提交申请"], ["Submitted"]), k["asker"]), (ui(rng, k, ["店长审批"], ["Approved"]), d[1]),
             (ui(rng, k, ["设计制作"], ["Design"]), d[0]), (ui(rng, k, ["完成"], ["Done"]), "")]
    step = (pw - 48) / 4
    for i, (what, who) in enumerate(steps):
        sx0 = px + 24 + i * step
        if i < 3:
            c.rect(sx0 + 22, y + 59, step - 8, 2, accent if i < 1 else rule)
        c.circle(sx0 + 8, y + 50, 20, accent if i < 2 else (255, 255, 255))
        if i >= 2:
            c.circle(sx0 + 10, y + 52, 16, mix((255, 255, 255), accent, 0.3 if i == 2 else 0.1))
        c.text(sx0, y + 80, what, 13, fg, "chrome", bold=i == 2)
        if who:
            c.text(sx0, y + 102, fit(c, who, 12, step - 10), 12, grey, "meta")
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 156, sw, 400, (255, 255, 255), radius=6)
    c.text(sx + 18, 174, ui(rng, k, ["今日到期当票"], ["Tickets due today"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["当票号", "当户", "当物"]], [["Ticket", "Customer", "Pledge"]])
    xs = [sx + 18, sx + 110, sx + 230]
    for xx, h in zip(xs, heads):
        c.text(xx, 208, h, 12, grey, "chrome", bold=True)
    customers = [d[2], d[4]] + others100(rng, k, 3)
    goods = pick(rng, k, [["足金手镯", "劳力士腕表", "翡翠挂件", "单反相机", "铂金戒指"]],
                 [["Gold bangle", "Steel watch", "Jade pendant", "DSLR camera", "Platinum ring"]])
    y = 234
    for i, who in enumerate(customers):
        c.rect(sx + 12, y - 6, sw - 24, 1, rule)
        c.text(xs[0], y + 4, "DP%06d" % rng.randrange(100000, 999999), 12, fg, "meta")
        c.text(xs[1], y + 4, fit(c, who, 12, 112), 12, fg, "meta")
        c.text(xs[2], y + 4, fit(c, goods[i], 12, sx + sw - xs[2] - 14), 12, fg, "meta")
        y += 40
    gold = "Gold today: £%d.40/g" % rng.choice([96, 98, 101]) if k["ui_en"] else "今日金价 %d 元/克" % rng.choice([612, 618, 624])
    c.text(sx + 18, y + 12, gold, 12, grey, "meta")
    # the toast over the corner
    tx, tw = c.w - 360, 340
    c.rect(tx + 3, 64 + 4, tw, 76, (200, 203, 210), radius=8)
    c.rect(tx, 64, tw, 76, (255, 255, 255), radius=8, outline=rule)
    c.circle(tx + 16, 80, 20, (46, 160, 90))
    c.draw.line([(c.px(tx + 21), c.px(90)), (c.px(tx + 25), c.px(94)), (c.px(tx + 31), c.px(86))], fill=(255, 255, 255),
                width=max(1, c.px(2)))
    c.text(tx + 48, 76, fit(c, ui(rng, k, ["当票 DP%06d 已续当"], ["Ticket DP%06d renewed"]) % rng.randrange(100000, 999999), 14, tw - 64),
           14, fg, "meta", bold=True)
    c.text(tx + 48, 102, fit(c, ui(rng, k, ["经办：{n} · 刚刚"], ["By {n} · just now"]).format(n=d[3]), 12, tw - 64), 12, grey, "meta")
    return c, k["truth"]


def cx_viewing_sheet(rng, scale, fonts):
    """A shared sheet of the viewing's preparations: task, lots, size / quantity, due, raised-by, owner and status
    columns; the other rows are errands, one row is the asker's design request with its size and date in their
    cells; another row's cell selected with its text in the formula bar; who created the sheet and who is editing
    shown at the top."""
    k = content100(rng, *novel.item(rng, VIEW100), no_size=0.1, no_deadline=0.1)
    c = Canvas(1380, 500, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (120, 80, 40), (60, 80, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, (255, 255, 255))
    c.rect(14, 10, 24, 28, accent, radius=3)
    title = ui(rng, k, ["2025 秋季拍卖会 · 预展筹备表"], ["Autumn Sale 2025 · viewing prep"])
    c.text(50, 8, title, 15, fg, "chrome", bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   查看   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]), 11, grey, "chrome")
    c.text_right(c.w - 130, 15, ui(rng, k, ["{n} 等 3 人正在编辑"], ["{n} and 2 others editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["分享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 46, c.w, 30, (244, 245, 247))
    c.text(16, 53, ui(rng, k, ["创建者：{n} · 上次修改 5 分钟前"], ["Created by {n} · edited 5 minutes ago"]).format(n=d[4]), 11, grey,
           "meta")
    heads = ui(rng, k, [["事项", "涉及拍品", "尺寸/数量", "完成时间", "提出人", "负责人", "状态"]],
               [["Task", "Lots", "Size / qty", "Due", "Raised by", "Owner", "Status"]])
    widths = [380, 120, 170, 200, 160, 160, 120]
    x0, y0 = 46, 116
    states = ui(rng, k, [["已完成", "进行中", "未开始"]], [["Done", "In hand", "Not started"]])
    errands = pick(rng, k, [[("展柜玻璃清洁、除尘", "全部", "8个展柜"), ("保险公司现场查验", "101–160", "1次"), ("展厅灯光调试", "—", "1次"),
                             ("安保人员排班", "—", "6人"), ("贵宾茶歇预订", "—", "40份")]],
                   [[("Clean and dust the glass cases", "all", "8 cases"), ("Insurer's walk-round", "101-160", "1 visit"),
                     ("Test the gallery lighting", "-", "1"), ("Security rota for the viewing", "-", "6 guards"),
                     ("Order refreshments for VIPs", "-", "40")]])
    dates = ui(rng, k, [["12/18", "12/19", "12/19", "12/20", "12/20"]], [["18 Dec", "19 Dec", "19 Dec", "20 Dec", "20 Dec"]])
    rows = [[e[0], e[1], e[2], dates[i], d[1 + i % 4], d[1 + (i + 2) % 4], rng.choice(states), "meta"] for i, e in enumerate(errands)]
    target = rng.randrange(1, 5)
    lots = pick(rng, k, ["201–288", "全部", "瓷器专场"], ["201-288", "all", "ceramics sale"])
    rows.insert(target, [asked(rng, k, size=False, deadline=False), lots, dash(k["size_text"]), dash(due(k)), k["asker"],
                         ui(rng, k, ["待分配"], ["Unassigned"]) if rng.random() < 0.4 else d[0],
                         ui(rng, k, ["待设计"], ["With design"]), "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n != target])
    ref = "G%d" % (chosen + 2)
    c.rect(0, 76, c.w, 30, (255, 255, 255))
    c.rect(0, 105, c.w, 1, rule)
    c.rect(8, 80, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 84, ref, 12, fg, "chrome")
    c.text(84, 83, "fx", 12, grey, "chrome")
    c.text(114, 83, rows[chosen][6], 12, fg, "meta")
    c.rect(0, y0 - 10, c.w, 10, (255, 255, 255))
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    y = y0 + 24
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (0, 2, 3, 4) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(7)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[7]
            if role == "body":
                role = "sender" if col == 4 else "meta" if col in (1, 5, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n == chosen + 1:
            sx = x0 + sum(widths[:6])
            c.rect(sx - 1, y - 1, widths[6] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(sx, y, widths[6], rh, None, outline=(26, 115, 232))
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["预展筹备", "拍品清单", "人员联络"]], [["Viewing", "Lots", "Contacts"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_catalogue_doc(rng, scale, fonts):
    """Catalogue entries for a sale in an online document, its comment column open: a colleague opens a thread on
    the heading, the asker answers in it asking for the design work with the designer @-mentioned, the designer
    replies; another comment on an estimate and a resolved one; the consignor named in a lot's provenance, the
    last editor and a viewer named in the top bar."""
    k = content100(rng, *novel.item(rng, CATALOGUE100))
    c = Canvas(1280, 820, scale, (246, 246, 244), fonts)
    fg, grey, rule = (32, 32, 34), (104, 104, 110), (224, 224, 226)
    accent = rng.choice([(26, 115, 232), (150, 90, 30), (140, 40, 70)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    name = ui(rng, k, ["秋拍图录文稿 · 瓷器工艺品专场"], ["Autumn catalogue copy · Ceramics & Works of Art"])
    c.rect(18, 14, 28, 30, accent, radius=3)
    c.text(58, 10, name, 16, fg, "chrome")
    c.text(58, 34, ui(rng, k, ["最近修改：{n} · 今天 09:48"], ["Last edited by {n} · today 09:48"]).format(n=d[4]), 11, grey, "meta")
    c.text_right(c.w - 130, 21, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 13, 92, 32, accent, radius=16)
    c.text(c.w - 88, 19, ui(rng, k, ["分享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 58, c.w, 1, rule)
    px, pw = 46, 760
    c.rect(px, 78, pw, 760, (255, 255, 255), outline=rule)
    heading = pick(rng, k, ["瓷器工艺品专场 · 图录文字"], ["Ceramics & Works of Art: entries"])
    c.rect(px + 56, 112, c.width(heading, 23, True) + 6, 36, mix((255, 255, 255), accent, 0.22))
    c.text(px + 59, 115, heading, 23, fg, "meta", bold=True)
    consignor = d[2]
    lots = pick(rng, k, [[("LOT 1208", "清乾隆 粉彩缠枝花卉纹碗", "估价：RMB 180,000–260,000", "来源：{n} 旧藏，1998年购于香港"),
                          ("LOT 1209", "清康熙 青花山水人物笔筒", "估价：RMB 90,000–120,000", "来源：欧洲私人收藏"),
                          ("LOT 1210", "明 黄花梨小方角柜", "估价：RMB 320,000–450,000", "来源：{n} 旧藏"),
                          ("LOT 1211", "清中期 白玉雕福寿佩", "估价：RMB 40,000–60,000", "来源：北京藏家旧藏")]],
                 [[("LOT 1208", "A famille rose bowl, Qianlong period", "Estimate: £18,000-26,000",
                    "Provenance: the collection of {n}, bought in Hong Kong, 1998"),
                   ("LOT 1209", "A blue and white brushpot, Kangxi", "Estimate: £9,000-12,000", "Provenance: a European private collection"),
                   ("LOT 1210", "A huanghuali square-corner cabinet, Ming", "Estimate: £32,000-45,000",
                    "Provenance: the collection of {n}"),
                   ("LOT 1211", "A white jade pendant, mid Qing", "Estimate: £4,000-6,000", "Provenance: a Paris collection")]])
    y = 176
    anchors = []
    for lot, title, est, prov in lots:
        c.text(px + 59, y, lot, 14, accent, "meta", bold=True)
        c.text(px + 59, y + 26, title, 16, fg, "meta", bold=True)
        c.text(px + 59, y + 54, est, 13, fg, "meta")
        c.text(px + 59, y + 76, fit(c, prov.format(n=consignor), 13, pw - 120), 13, grey, "meta")
        anchors.append(y)
        y += 118
    lines_at(c, px + 59, y + 4, pick(rng, k, ["注：所有拍品均附品相报告，预展期间可预约上手。"],
                                         ["All lots are sold with a condition report; handling by appointment during the viewing."]),
             13, grey, "meta", pw - 120)
    cx = px + pw + 26
    cw = c.w - cx - 20
    opener = pick(rng, k, ["这一版文稿可以定了吗？", "专场名称还要再改吗？"], ["Are these entries final now?", "Is the sale title settled?"])
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    threads = [(d[1], opener, 90, "meta", [(k["asker"], ask, "body"), (d[0], pick(rng, k, ACKS100, EN_ACKS100), "meta")]),
               (d[3], pick(rng, k, ["1209的估价跟藏家确认过了吗？", "1209的款识要不要拍特写？"],
                               ["Has the 1209 estimate been agreed with the consignor?", "Do we want a close-up of the 1209 mark?"]),
                anchors[1] + 40, "meta", []),
               (d[1] if rng.random() < 0.5 else d[4], pick(rng, k, ["“旧藏”统一改成“珍藏”", "年份写法已统一"],
                                                                ["Provenance wording made consistent", "Dates now styled the same"]),
                anchors[2] + 60, "resolved", [])]
    y = 80
    stamps = iter(ui(rng, k, [["昨天 18:20", "09:12", "09:30"]], [["Yesterday 6:20 PM", "9:12 AM", "9:30 AM"]]))
    for who, text, anchor, role, replies in threads:
        y = max(y, anchor - 10)
        lines = wrap(c, text, 13, cw - 28)
        rlines = [wrap(c, rtext, 13, cw - 28) for _, rtext, _ in replies]
        h = 60 + len(lines) * 20 + sum(46 + len(rl) * 20 for rl in rlines)
        mine = any(rwho == k["asker"] for rwho, _, _ in replies)
        c.rect(cx, y, cw, h, mix((255, 255, 255), accent, 0.06) if mine else (255, 255, 255), radius=8,
               outline=accent if mine else rule)
        face100(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "meta", bold=True)
        c.text(cx + 46, y + 28, next(stamps) if replies else when100(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, "meta")
            yy += 20
        yy += 6
        for (rwho, rtext, rrole), rl in zip(replies, rlines):
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            face100(c, cx + 14, yy + 10, 20, rwho)
            c.text(cx + 42, yy + 11, fit(c, rwho, 12, cw - 150), 12, fg, "sender" if rrole == "body" else "meta", bold=True)
            c.text_right(cx + cw - 14, yy + 12, next(stamps), 11, grey, "time")
            yy += 38
            for line in rl:
                c.text(cx + 14, yy, line, 13, fg, rrole)
                yy += 20
            yy += 8
        y += h + 16
    return c, k["truth"]


def cx_backroom_board(rng, scale, fonts):
    """The whiteboard in an antique shop's back room, photographed: the week's trips out on the left, notes on the
    right each written as "name: text" (a colleague's about a customer collecting, the asker's asking for the
    design work, another's about the scanner), the week's duty at the foot and a printed sale calendar held on by
    a magnet."""
    k = shop100(rng, *novel.item(rng, BOARD100), no_size=0.15)
    c = Canvas(980, 740, scale, (206, 198, 184), fonts)
    d = k["decoys"]
    c.rect(34, 30, 912, 650, (178, 182, 188), radius=6)
    c.rect(44, 40, 892, 630, (246, 247, 245))
    c.rect(60, 672, 860, 14, (160, 164, 170), radius=3)
    c.rect(200, 672, 40, 8, (40, 40, 44), radius=3)
    c.rect(256, 672, 40, 8, (30, 70, 160), radius=3)
    black, blue, red = (34, 36, 40), (30, 70, 160), (180, 40, 40)
    pen_text(c, HAND100, 70, 56, ui(rng, k, ["本周 12/15–12/21"], ["THIS WEEK 15–21 Dec"]), 24, black, "time")
    c.rect(70, 96, 840, 2, mix((246, 247, 245), black, 0.5))
    c.rect(360, 110, 2, 520, mix((246, 247, 245), black, 0.4))
    pen_text(c, HAND100, 70, 112, ui(rng, k, ["外出"], ["OUT"]), 20, red, "chrome")
    trips = [pick(rng, k, ["周二 {n} 城南提货", "周二 {n} 去库房"], ["Tue {n} collecting", "Tue {n} at the store"]).format(n=d[0]),
             pick(rng, k, ["周四 {n} 上门估价", "周四 {n} 拍卖行送拍"], ["Thu {n} house call", "Thu {n} to the saleroom"]).format(n=d[1]),
             pick(rng, k, ["周六 全员在店", "周六 开门十点"], ["Sat all in", "Sat open 10am"])]
    y = 150
    for t in trips:
        for line in in_pen(c, HAND100, wrap, t, 18, 270):
            pen_text(c, HAND100, 74, y, line, 18, blue, "meta")
            y += 30
        y += 12
    # the printed sale calendar under a magnet
    c.rect(86, 420, 230, 190, (255, 255, 255))
    c.rect(86, 420, 230, 28, (60, 60, 66))
    c.text(96, 426, ui(rng, k, ["本地拍卖日程"], ["Local sale dates"]), 13, (255, 255, 255), "chrome", bold=True)
    for i, row in enumerate(pick(rng, k, [["12/20 瓷器工艺品", "12/21 中国书画", "01/10 钟表珠宝", "01/17 家具杂项"]],
                                 [["20 Dec Ceramics", "21 Dec Pictures", "10 Jan Watches", "17 Jan Furniture"]])):
        c.text(98, 462 + i * 34, row, 12, (50, 50, 54), "meta")
    c.circle(280, 408, 24, (200, 50, 50))
    pen_text(c, HAND100, 400, 112, ui(rng, k, ["留言"], ["NOTES"]), 20, red, "chrome")
    sep = "：" if not k["english"] else ": "
    customer = others100(rng, k, 1)[0]
    notes = [(d[2], pick(rng, k, ["周六 {n} 来取那对官帽椅，定金已付", "{n} 的座钟修好了，打电话通知"],
                         ["{n} collecting the chairs Sat, deposit paid", "{n}'s clock is mended, ring them"]).format(n=customer), blue, "meta"),
             (k["asker"], asked(rng, k, joined=True), black, "body"),
             (d[4], pick(rng, k, ["扫码枪没电了", "门口射灯坏了一个"], ["Card reader needs charging", "One window spotlight is out"]), red,
              "meta")]
    order = [0, 1, 2] if rng.random() < 0.5 else [1, 0, 2]
    y = 150
    size = 19
    for i in order:
        who, text, pen, role = notes[i]
        head = who + sep
        pen_text(c, HAND100, 400, y, head, size, pen, "sender" if role == "body" else "meta")
        head_w = in_pen(c, HAND100, lambda c: c.width(head, size))
        first = in_pen(c, HAND100, wrap, text, size, 500 - head_w)[0]
        rest = text[text.index(first) + len(first):].strip() if first in text else ""
        pen_text(c, HAND100, 400 + head_w + 2, y, first, size, pen, role)
        y += 32
        for line in in_pen(c, HAND100, wrap, rest, size, 480):
            pen_text(c, HAND100, 420, y, line, size, pen, role)
            y += 32
        y += 22
    pen_text(c, HAND100, 400, max(y + 10, 560), ui(rng, k, ["值日：{n}"], ["On duty: {n}"]).format(n=d[5]), 18, blue, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_branch_forum(rng, scale, fonts):
    """The pawn chain's staff forum on a thread page: breadcrumbs and the board's moderator, the thread's title, the
    first floor by the asker ("Posted by" her, her name in the user column) with the request, the designer's floor
    quoting her and answering, a third floor's chatter @-mentioning someone; the signed-in user at the top."""
    k = shop100(rng, *novel.item(rng, FORUM100))
    c = Canvas(1180, 860, scale, (232, 234, 237), fonts)
    fg, grey, rule = (34, 36, 42), (110, 114, 124), (214, 217, 222)
    accent = rng.choice([(150, 100, 20), (40, 80, 150), (130, 40, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, mix(accent, (0, 0, 0), 0.3))
    c.text(30, 18, ui(rng, k, ["裕丰典当 员工论坛"], ["Goldhollow staff forum"]), 20, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 30, 24, ui(rng, k, ["欢迎您，{n}  |  消息(2)  |  退出"], ["Welcome, {n}  |  Messages (2)  |  Log out"])
                 .format(n=d[5]), 12, (236, 236, 240), "meta")
    c.rect(20, 76, c.w - 40, 36, (255, 255, 255), outline=rule)
    c.text(34, 85, ui(rng, k, ["论坛首页 › 门店运营 › 设计需求"], ["Forum › Store operations › Design requests"]), 12, accent, "chrome")
    c.text_right(c.w - 34, 85, ui(rng, k, ["版主：{n}"], ["Moderator: {n}"]).format(n=d[4]), 12, grey, "meta")
    title = pick(rng, k, ["[求助] " + k["deliverable"], "[设计需求] " + k["deliverable"]], ["[Request] " + k["deliverable"]])
    c.rect(20, 124, c.w - 40, 48, mix((255, 255, 255), accent, 0.08), outline=rule)
    c.text(34, 136, fit(c, title, 17, c.w - 320), 17, fg, "meta", bold=True)
    c.text_right(c.w - 34, 140, ui(rng, k, ["查看: %d | 回复: 2"], ["Views: %d | Replies: 2"]) % rng.randrange(80, 600), 12, grey, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位老师好，最近线上来咨询的人越来越多。", "总部说下个月要推线上预约。"],
                    ["Hello all, more and more people find us online these days.", "Head office wants online booking next month."])
    floors = [(k["asker"], ui(rng, k, ["区域经理"], ["Area manager"]), context + "\n" + parts, None, "body",
               ui(rng, k, ["楼主"], ["#1"])),
              (d[0], ui(rng, k, ["设计专员"], ["Designer"]), pick(rng, k, ACKS100S, EN_ACKS100S),
               ui(rng, k, ["引用 {n} 发表于 2025-12-15 10:12"], ["{n} wrote:"]).format(n=k["asker"]), "meta", ui(rng, k, ["2楼"], ["#2"])),
              (d[1], ui(rng, k, ["鉴定师"], ["Appraiser"]), "@%s %s" % (d[2], pick(rng, k, CHATTER100S, EN_CHATTER100S)), None, "meta",
               ui(rng, k, ["3楼"], ["#3"]))]
    stamps = ui(rng, k, [["2025-12-15 10:12", "2025-12-15 11:03", "2025-12-15 13:26"]],
                [["Mon Dec 15, 2025 10:12 am", "Mon Dec 15, 2025 11:03 am", "Mon Dec 15, 2025 1:26 pm"]])
    y = 184
    uw = 180
    first_line = parts.split("\n")[0]
    for i, (who, rank, text, quote, role, floor) in enumerate(floors):
        tw = c.w - 40 - uw - 48
        qlines = wrap(c, first_line, 12, tw - 28) if quote else []
        tlines = wrap(c, text, 14, tw)
        h = max(170, 56 + (len(qlines) * 18 + 42 if quote else 0) + len(tlines) * 24 + 20)
        if y + h > c.h - 70:
            break
        c.rect(20, y, c.w - 40, h, (255, 255, 255), outline=rule)
        c.rect(20, y, uw, h, (246, 247, 249))
        c.rect(20 + uw, y, 1, h, rule)
        c.text(34, y + 14, fit(c, who, 14, uw - 28), 14, accent, "sender" if role == "body" else "meta", bold=True)
        face100(c, 34, y + 42, 64, who, square=True)
        c.text(34, y + 116, rank, 12, grey, "meta")
        c.text(34, y + 136, ui(rng, k, ["帖子 %d"], ["Posts: %d"]) % rng.randrange(20, 2400), 12, grey, "meta")
        bx = 20 + uw + 24
        head = ui(rng, k, ["{n} 发表于 {s}"], ["Posted by {n} » {s}"]).format(n=who, s=stamps[i])
        c.text(bx, y + 14, head, 12, grey, "time")
        c.text_right(c.w - 34, y + 14, floor, 12, accent, "chrome", bold=True)
        c.rect(bx, y + 38, tw, 1, rule)
        yy = y + 52
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (244, 245, 247), outline=rule)
            c.text(bx + 12, yy + 8, quote, 12, grey, "meta", bold=True)
            for j, line in enumerate(qlines):
                c.text(bx + 12, yy + 28 + j * 18, line, 12, grey, "meta")
            yy += len(qlines) * 18 + 42
        for line in tlines:
            c.text(bx, yy, line, 14, fg, role if line not in context else "meta")
            yy += 24
        y += h + 12
    c.rect(20, c.h - 56, c.w - 40, 44, (255, 255, 255), outline=rule)
    c.text(34, c.h - 43, ui(rng, k, ["快速回复…"], ["Quick reply…"]), 13, grey, "chrome")
    c.rect(c.w - 130, c.h - 50, 96, 32, accent, radius=4)
    c.text(c.w - 106, c.h - 43, ui(rng, k, ["发表"], ["Post"]), 13, (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_sale_invite(rng, scale, fonts):
    """A calendar's week at an auction house with one event's pop-up open: the event's title, time and room, the
    organiser (the asker), the guests with their answers, and the description with the request; the other events
    of the week carry colleagues' names; the calendar's owner at the top."""
    k = content100(rng, *novel.item(rng, INVITE100), no_deadline=0.0)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (226, 228, 232)
    accent = rng.choice([(11, 87, 208), (0, 120, 110), (150, 60, 130)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 56, c.w, 1, rule)
    c.text(24, 16, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.rect(140, 12, 70, 32, (255, 255, 255), radius=16, outline=rule)
    c.text(175 - c.width(ui(rng, k, ["今天"], ["Today"]), 13) / 2, 19, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(236, 17, ui(rng, k, ["2025年12月"], ["December 2025"]), 18, fg, "chrome")
    face100(c, c.w - 50, 10, 36, me)
    c.text_right(c.w - 60, 19, me, 13, fg, "meta")
    # the mini month (December 2025 starts on a Monday) and the calendar list
    c.text(24, 76, ui(rng, k, ["2025年12月"], ["December 2025"]), 12, fg, "chrome", bold=True)
    for i, dn in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(28 + i * 24, 100, dn, 11, grey, "chrome")
    for n in range(31):
        col, row = n % 7, n // 7
        if n + 1 == 17:
            c.circle(22 + col * 24, 118 + row * 24, 22, accent)
        c.text(28 + col * 24 - (3 if n >= 9 else 0), 122 + row * 24, str(n + 1), 11, (255, 255, 255) if n + 1 == 17 else fg, "chrome")
    c.text(24, 266, ui(rng, k, ["我的日历"], ["My calendars"]), 12, fg, "chrome", bold=True)
    for i, cal in enumerate(ui(rng, k, [["个人", "拍卖部", "库房押运"]], [["Personal", "Saleroom", "Shipping"]])):
        c.rect(26, 292 + i * 26, 12, 12, gen.AVATARS[i * 2], radius=2)
        c.text(46, 290 + i * 26, cal, 12, fg, "chrome")
    gx, gy = 250, 70
    cols = 5
    colw = (c.w - gx - 20) / cols
    days = ui(rng, k, [["周一 15", "周二 16", "周三 17", "周四 18", "周五 19"]], [["Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19"]])
    for i, dn in enumerate(days):
        c.text(gx + i * colw + 12, gy + 6, dn, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
    top = gy + 40
    hour = 64
    for h in range(9, 19):
        yy = top + (h - 9) * hour
        c.rect(gx, yy, c.w - gx - 20, 1, rule)
        c.text_right(gx - 8, yy - 7, "%02d:00" % h, 10, grey, "time")
    for i in range(cols + 1):
        c.rect(gx + i * colw, top, 1, 10 * hour, rule)
    # the other events stay clear of the pop-up, which covers Monday and Tuesday down to the middle of the afternoon
    events = [(0, 16, 1, pick(rng, k, ["拍品征集会 · {n}", "估价会 · {n}"], ["Valuation day · {n}", "Consignment meeting · {n}"]).format(n=d[2])),
              (1, 17, 1, pick(rng, k, ["押运 · 库房", "保险查验"], ["Shippers at the store", "Insurer's visit"])),
              (3, 10, 2, pick(rng, k, ["预展布展 · {n}", "图录校对 · {n}"], ["Viewing set-up · {n}", "Catalogue proofs · {n}"]).format(n=d[4])),
              (4, 15, 1, pick(rng, k, ["部门周会"], ["Team weekly"])),
              (2, 9.5, 1, pick(rng, k, ["晨会"], ["Morning huddle"]))]
    for col, start, length, text in events:
        ex, ey = gx + col * colw + 4, top + (start - 9) * hour + 2
        colour = mix((255, 255, 255), gen.AVATARS[(col * 3) % len(gen.AVATARS)], 0.3)
        c.rect(ex, ey, colw - 8, length * hour - 4, colour, radius=4)
        c.text(ex + 8, ey + 6, fit(c, text, 12, colw - 24), 12, fg, "meta")
    title = pick(rng, k, ["{d} 设计沟通", "沟通：{d}"], ["{d}: quick chat", "Briefing: {d}"]).format(d=k["deliverable"])
    ex, ey = gx + 2 * colw + 4, top + 5 * hour + 2
    c.rect(ex, ey, colw - 8, hour - 4, accent, radius=4)
    c.text(ex + 8, ey + 6, fit(c, title, 12, colw - 24), 12, (255, 255, 255), "meta")
    c.text(ex + 8, ey + 26, "14:00–15:00", 11, (255, 255, 255), "time")
    # the pop-up, to the left of the event
    pw = 400
    desc = asked(rng, k, joined=rng.random() < 0.6)
    dlines = wrap(c, desc, 13, pw - 76)
    tlines = wrap(c, title, 18, pw - 76)
    ph = 44 + len(tlines) * 26 + 34 + 30 + 24 + 22 + 3 * 26 + 8 + len(dlines) * 20 + 16 + 48
    px, py = ex - pw - 10, 100
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 208), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    for i in range(3):  # edit, delete, close
        c.rect(px + pw - 36 - i * 30, py + 16, 14, 14, None, outline=grey)
    c.rect(px + 24, py + 50, 14, 14, accent, radius=3)
    yy = py + 44
    for line in tlines:
        c.text(px + 52, yy, line, 18, fg, "meta")
        yy += 26
    c.text(px + 52, yy + 2, ui(rng, k, ["12月17日 周三 · 14:00–15:00"], ["Wednesday, 17 December · 2:00 – 3:00 pm"]), 13, grey, "time")
    yy += 34
    c.rect(px + 26, yy + 3, 12, 12, None, outline=grey)
    c.text(px + 52, yy, pick(rng, k, ["二楼贵宾室", "三号洽谈室"], ["First floor, VIP room", "Meeting room 3"]), 13, fg, "meta")
    yy += 30
    c.circle(px + 26, yy + 2, 13, grey)
    label = ui(rng, k, ["组织者"], ["Organizer"])
    c.text(px + 52, yy, label, 13, grey, "chrome")
    c.text(px + 60 + c.width(label, 13), yy, fit(c, k["asker"], 13, pw - 130), 13, fg, "sender", bold=True)
    yy += 24
    guests = [(me, ui(rng, k, ["已接受"], ["Yes"])), (d[1], ui(rng, k, ["待定"], ["Maybe"])), (d[3], ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(px + 52, yy, ui(rng, k, ["3 位参与者"], ["3 guests"]), 13, grey, "chrome")
    yy += 22
    for who, ans in guests:
        face100(c, px + 54, yy, 20, who)
        c.text(px + 82, yy + 1, fit(c, who, 13, pw - 200), 13, fg, "meta")
        c.text_right(px + pw - 24, yy + 2, ans, 12, grey, "meta")
        yy += 26
    yy += 8
    for i in range(3):
        c.rect(px + 26, yy + 4 + i * 4, 12, 2, grey)
    for line in dlines:
        c.text(px + 52, yy, line, 13, fg, "body")
        yy += 20
    yy += 16
    c.rect(px, yy - 4, pw, 1, rule)
    c.text(px + 24, yy + 9, ui(rng, k, ["是否参加？"], ["Going?"]), 13, fg, "chrome")
    bx = px + 130
    for i, b in enumerate(ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]])):
        bw = c.width(b, 12) + 28
        c.rect(bx, yy + 4, bw, 28, mix((255, 255, 255), accent, 0.25) if i == 0 else (255, 255, 255), radius=14, outline=rule)
        c.text(bx + 14, yy + 10, b, 12, fg, "chrome")
        bx += bw + 8
    return c, k["truth"]


LOOKS100 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS100, "novel100.")
