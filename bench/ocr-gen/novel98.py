#!/usr/bin/python3 -B
"""A ninety-eighth group of screens, all from aquariums, zoos and
fishing-tackle shops (the zoo keepers' group chat on a phone, a tackle shop
manager's mail to the designer with a rod maker's earlier mail quoted under
it, an aquarium's work-order system open on an exhibit graphics request, the
zoo's shared sheet of weekend jobs, a life-support water log on a clipboard
photographed with a note written at its foot, an anglers' club forum thread,
a tackle shop's till with a "shared with you" pop-up over it, the zoo
marketing team's board with one card open), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel98.py --out DIR [--seed novel98] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel98.<look>", held out), so score.py reads the set
unchanged.
"""


from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON98 = "黄周吴徐孙马朱胡郭何高罗林邵贺龚"
RARE98 = "邝鲍"
GIVEN98 = ["汀鹭", "鸣鹿", "泳川", "栖鸥", "潜鳞", "望渊", "沐鲸", "渔歌", "雁汀", "听潮", "澄波", "鲸歌"]
EN_FIRST98 = ["Somerled", "Fingal", "Murdina", "Seonaid", "Dolina", "Kenina", "Sigvald", "Gunnhild", "Torgeir", "Nimue"]
EN_LAST98 = ["Boscawen", "Nankivell", "Menhenick", "Rescorla", "Throckmorton", "Fitzwarren", "Strangways", "Mouat", "Scarth",
             "Groat", "Sclater", "Yorston", "Garson", "Trebilcock"]
PINYIN98 = ["Shangguan Tinglu", "Zhuge Yongchuan", "Huangfu Qiou", "Linghu Wangyuan", "Murong Yuge", "Gong Chengbo"]

ASKS98 = ["想请美工室出一版{d}", "{d}该换新的了，设计组哪位方便接", "这边急用{d}，辛苦设计同学", "想托设计部赶一份{d}"]
EN_ASKS98 = ["Could design net us a {d}?", "Our lot are after a {d}", "Would a designer be free to land us a {d}?",
             "Fancy making us a {d}, studio?"]
# exhibit panels and banners are measured large, tank labels and tags small, guides as pages, app tiles in pixels
LARGE98 = ([("A0 竖版", "A0"), ("150×100厘米", "150cm×100cm"), ("宽2.35米 高1.15米", "2.35m×1.15m"), ("900×1800mm", "900mm×1800mm")],
           [("A0, portrait", "A0"), ("150 x 100 cm", "150cm×100cm"), ("2.35m wide by 1.15m high", "2.35m×1.15m"),
            ("900 x 1800 mm", "900mm×1800mm")])
SMALL98 = ([("115×75毫米", "115mm×75mm"), ("A6 双面印", "A6"), ("55×90mm", "55mm×90mm"), ("15×21cm", "15cm×21cm")],
           [("115 x 75 mm", "115mm×75mm"), ("A6, printed both sides", "A6"), ("55 by 90mm", "55mm×90mm")])
PAGE98 = ([("A4 四折页", "A4"), ("205×275毫米", "205mm×275mm"), ("A5 骑钉12页", "A5")],
          [("A4, four-panel fold", "A4"), ("205 x 275 mm", "205mm×275mm"), ("A5, stapled, 12pp", "A5")])
SCREEN98 = ([("1080×1575", "1080×1575"), ("936*528", "936×528"), ("1242×1588", "1242×1588")],
            [("1080 x 1575 px", "1080×1575"), ("936x528", "936×528"), ("1242 x 1588", "1242×1588")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT98 = [(("小熊猫馆科普展板", "小熊猫馆"), ("red panda info panel", "red panda"), [LARGE98]),
          (("饲养员讲解时间牌", "讲解时间牌"), ("keeper talk times board", "keeper talk"), [LARGE98, SMALL98]),
          (("投喂体验须知海报", "投喂体验"), ("feeding experience rules poster", "feeding experience"), [LARGE98])]
MAIL98 = [(("新款路亚竿上市海报", "路亚竿上市"), ("lure rod launch poster", "lure rod"), [LARGE98, SCREEN98]),
          (("渔轮货架价签", "渔轮货架价签"), ("reel shelf price tags", "price tags"), [SMALL98]),
          (("夜钓灯促销易拉宝", "夜钓灯"), ("night fishing lamp pull-up banner", "night fishing lamp"), [LARGE98])]
FORM98 = [(("水母厅展缸说明牌", "水母厅"), ("jellyfish gallery tank label", "jellyfish"), [SMALL98]),
          (("珊瑚礁展区导视牌", "珊瑚礁"), ("coral reef gallery wayfinding sign", "coral reef"), [LARGE98]),
          (("海龟救助故事展板", "海龟救助"), ("sea turtle rescue story panel", "sea turtle"), [LARGE98])]
SHEET98 = [(("长颈鹿投喂台指示牌", "长颈鹿投喂台"), ("giraffe feeding deck sign", "giraffe feeding"), [LARGE98, SMALL98]),
           (("周末亲子导览手册", "亲子导览"), ("family trail booklet", "family trail"), [PAGE98]),
           (("动物认养证书", "认养证书"), ("animal adoption certificate", "adoption certificate"), [PAGE98, SMALL98])]
PHOTO98 = [(("维生系统参观路线图", "维生系统"), ("life-support tour route map", "life-support tour"), [LARGE98, PAGE98]),
           (("鲨鱼池夜宿活动海报", "鲨鱼池夜宿"), ("shark tank sleepover poster", "sleepover"), [LARGE98, SCREEN98]),
           (("后台参观须知卡", "后台参观"), ("behind-the-scenes visitor card", "behind-the-scenes"), [SMALL98])]
FORUM98 = [(("春季鲫鱼赛海报", "鲫鱼赛"), ("spring carp match poster", "carp match"), [LARGE98, SCREEN98]),
           (("钓友会会员卡", "会员卡"), ("angling club membership card", "membership card"), [SMALL98]),
           (("水库钓位地图", "钓位地图"), ("reservoir pegs map", "pegs map"), [PAGE98, LARGE98])]
POS98 = [(("会员积分活动长图", "积分活动"), ("loyalty points promo tile", "loyalty points"), [SCREEN98]),
         (("饵料配方说明卡", "饵料配方"), ("groundbait recipe card", "groundbait"), [SMALL98]),
         (("钓具店重新开业海报", "重新开业"), ("shop reopening poster", "reopening"), [LARGE98, SCREEN98])]
BOARD98 = [(("夜游动物园门票", "夜游"), ("zoo night safari ticket", "night safari"), [SMALL98]),
           (("企鹅馆入口拱门画面", "企鹅馆入口"), ("penguin house entrance arch", "penguin house"), [LARGE98]),
           (("年卡宣传折页", "年卡"), ("annual pass leaflet", "annual pass"), [PAGE98, SMALL98])]

SIZE_FORMS98 = ["画幅按{s}", "幅面取{s}", "成品幅面{s}"]
EN_SIZE_FORMS98 = ["drawn up at {s}", "with the artboard at {s}", "worked up at {s}"]
# the aquarium's and the zoo's dates are its shows and opening hours, the tackle shop's its deliveries and matches
DEADLINES98 = [("海豚表演季开幕前", "海豚表演季开幕"), ("周六投喂秀前", "周六投喂秀"), ("12月20日夜场闭馆前", "12月20日夜场闭馆"),
               ("下周二早上八点开馆前", "下周二早上八点开馆"), ("后天午间喂食前", "后天午间喂食")]
EN_DEADLINES98 = [("before the penguin parade reopens", "penguin parade reopens"), ("by Saturday's feeding talk", "Saturday's feeding talk"),
                  ("by Dec 22nd", "Dec 22nd"), ("by the sea lion show on Tuesday", "sea lion show on Tuesday")]
SHOP_DEADLINES98 = [("钓鱼赛放号前", "钓鱼赛放号"), ("周五新货到店前", "周五新货到店"), ("禁渔期结束前", "禁渔期结束"),
                    ("12月19日晚上七点前", "12月19日晚上七点")]
EN_SHOP_DEADLINES98 = [("before the match draw opens", "match draw opens"), ("by Friday's delivery", "Friday's delivery"),
                       ("before the close season ends", "close season ends"), ("by Dec 22nd", "Dec 22nd")]
DEADLINE_FORMS98 = ["{t}得挂进馆里", "{t}务必交到美工室", "{t}可以交稿吗"]
EN_DEADLINE_FORMS98 = ["we'd want it hung {t}", "{t} come what may", "can it be landed {t}"]
SHOP_FORMS98 = ["{t}得摆进店里", "{t}务必交到美工室", "{t}可以交稿吗"]
EN_SHOP_FORMS98 = ["we'd want it in the shop {t}", "{t} come what may", "can it be landed {t}"]
CHATTER98 = ["3号缸的冷水机又报警了", "今天游客特别多，通道注意疏导", "冻鱼到货了放冷库", "河马池换水改到明早", "新到的鱼线在仓库二层"]
EN_CHATTER98 = ["Tank 3's chiller alarm went off again", "Frozen sprats are in the walk-in", "Hippo pool drain moved to tomorrow",
                "The new braid spools are in the stockroom"]
ACKS98 = ["收到，把动物高清图发我一下", "好的，我按场馆的配色来", "可以，今晚先勾个线稿", "明白，文案谁来定？"]
EN_ACKS98 = ["Sure, send me the animal shots", "On it, I'll match the exhibit colours", "Will sketch it tonight",
             "OK, who signs off the copy?"]
SHOP_ACKS98 = ["行，赛事信息整理好发我", "可以，周末抽空弄出来", "明白，文案谁来定？"]
EN_SHOP_ACKS98 = ["Go on then, send me the match details", "Can do, I'll have a go at the weekend", "OK, who signs off the copy?"]


person98 = novel.person_of(EN_FIRST98, EN_LAST98, PINYIN98, ["Shangguan", "Zhuge", "Linghu"], RARE98, COMMON98, GIVEN98,
                           rare_share=0.02)


WORDS98 = dict(person=person98, asks=(ASKS98, EN_ASKS98), deadlines=(DEADLINES98, EN_DEADLINES98),
               size_forms=(SIZE_FORMS98, EN_SIZE_FORMS98), deadline_forms=(DEADLINE_FORMS98, EN_DEADLINE_FORMS98), mend=novel.as_written)


content98 = novel.content_of(WORDS98, EN_FIRST98, EN_LAST98)
shop98 = novel.content_of(dict(WORDS98, deadlines=(SHOP_DEADLINES98, EN_SHOP_DEADLINES98),
                               deadline_forms=(SHOP_FORMS98, EN_SHOP_FORMS98)), EN_FIRST98, EN_LAST98)


def when98(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "15:26", "昨天 20:14"], ["just now", "7 min ago", "3:26 PM", "Yesterday 8:14 PM"])


def colon(k, label, value):
    return ("%s: %s" if k["ui_en"] else "%s：%s") % (label, value)


HAND98 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_keeper_chat(rng, scale, fonts):
    """The zoo keepers' group chat on a phone: the curator's pinned notice, keepers' chatter with an @-mention, the
    asker's request in one bubble or two with her name above them, a visitor she talks about named in her first
    message, the signed-in keeper's own reply on the right (no name), another keeper @-ing the asker back."""
    k = content98(rng, *novel.item(rng, CHAT98))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["栖林动物园·饲养组(%d)"], ["Thornwood Zoo keepers (%d)"]) % rng.randrange(18, 70), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["今天起进后台一律刷卡登记", "寒潮来了，户外兽舍加垫草"],
                              ["Swipe in at every back-of-house door from today", "Cold snap: extra straw in the outdoor dens"]),
                       12, c.w - 28), 12, fg, "meta")
    visitor = d[4]
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    lead = pick(rng, k, ["昨天有位游客{n}在留言板上问了半天", "游客{n}投诉说现在的牌子看不清"],
                ["A visitor, {n}, left a long note on the comments board", "{n} from the public says the old sign is unreadable"])
    items = [("time", ui(rng, k, ["08:12"], ["8:12 AM"]), "time"),
             (d[0], pick(rng, k, ["[图片]", "熊猫馆今天体检，上午暂停开放"], ["[Photo]", "Panda house shut this morning for health checks"]),
              "meta"),
             ("time", when98(rng, k), "time"),
             (d[1], pick(rng, k, ["@{m} 大象馆的磅秤修好了吗", "@{m} 下午帮我顶一下班"],
                         ["@{m} is the elephant scale fixed yet?", "@{m} can you cover my afternoon round?"]).format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER98, EN_CHATTER98), "meta"),
             (k["asker"], lead.format(n=visitor), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append(("me", pick(rng, k, ACKS98, EN_ACKS98), "meta"))
    if rng.random() < 0.6:
        items.append((d[3], "@%s %s" % (k["asker"], pick(rng, k, ["照片我这有，去年拍的", "+1 我们馆也要"],
                                                           ["I've got photos from last spring", "+1, we need one too"])), "meta"))
    y = 120
    prev = None
    for who, text, role in items:
        if y > c.h - 110:
            break
        if who == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            prev = None
            continue
        if who == "me":
            face(c, c.w - 48, y, 36, d[5])
            y = bubble(c, 0, y, text, 14, 240, fg, th["own"], role, right=c.w - 56) + 14
            prev = who
            continue
        if who != prev:
            face(c, 12, y, 36, who)
            c.text(58, y - 2, who, 11, grey, "sender" if who == k["asker"] else "meta")
            y += 16
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 10
        prev = who
    gen.input_bar(c, th, rng, c.h - 56)
    return c, k["truth"]


def cx_tackle_mail(rng, scale, fonts):
    """A tackle shop manager's mail in a desktop mail client: the From row names the asker, the designer it is to is the
    signed-in account, a colleague copied; the request and the asker's signature, then a rod maker's earlier mail quoted
    under "On ... X wrote:" with its lines marked."""
    k = shop98(rng, *novel.item(rng, MAIL98))
    c = Canvas(1220, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 33, 40), (110, 114, 124), (225, 228, 233)
    accent = rng.choice([(0, 105, 148), (190, 90, 20), (40, 120, 70)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, 240, c.h, (244, 246, 248))
    c.text(22, 20, ui(rng, k, ["渔趣钓具 · 邮箱"], ["Reelwright Tackle Mail"]), 15, accent, "chrome", bold=True)
    c.text(22, 46, fit(c, me, 12, 200), 12, grey, "meta")
    for i, f in enumerate(ui(rng, k, [["收件箱  4", "已发送", "草稿箱", "供应商", "门店", "垃圾邮件"]],
                             [["Inbox  4", "Sent", "Drafts", "Suppliers", "Shops", "Junk"]])):
        if i == 0:
            c.rect(10, 86, 220, 30, mix((244, 246, 248), accent, 0.16), radius=6)
        c.text(28, 92 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 272
    w = c.w - x - 40
    c.rect(240, 0, c.w - 240, 48, (255, 255, 255))
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "删除"]], [["Reply", "Reply all", "Forward", "Delete"]])):
        c.text(x + i * 100, 15, b, 13, grey, "chrome")
    c.rect(240, 48, c.w - 240, 1, rule)
    subject = pick(rng, k, ["转发：新品到店物料", "Fwd: 厂家新品陈列的事"], ["Fwd: in-store material for the new range",
                                                                     "Fwd: launch display from the maker"])
    c.text(x, 66, subject, 19, fg, "meta", bold=True)
    face(c, x, 108, 42, k["asker"])
    mail = "%s@%s" % (rng.choice(["shop", "manager", "riverside"]), rng.choice(["reelwright.co", "yuqu-tackle.cn"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 56, 106, labels[0], 12, grey, "chrome")
    c.text(x + 56 + lw, 105, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 13, True), 106, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 56, 127, labels[1], 12, grey, "chrome")
    c.text(x + 56 + lw, 127, me, 12, fg, "meta")
    c.text(x + 56, 147, labels[2], 12, grey, "chrome")
    c.text(x + 56 + lw, 147, d[1], 12, fg, "meta")
    c.text_right(c.w - 40, 108, ui(rng, k, ["12月15日 周一 09:12"], ["Mon 15 Dec, 9:12 AM"]), 12, grey, "time")
    c.rect(x, 176, w, 1, rule)
    y = 194
    c.text(x, y, pick(rng, k, ["{n}：", "{n}，早："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["厂家那边的邮件我附在下面了，新货下周就到，店里得有点像样的东西。",
                                        "你先看下面厂家的来信，这批新品他们很看重陈列。"],
                                       ["The maker's note is below; stock lands next week and the shop needs something decent.",
                                        "See the rod maker's mail underneath, they care a lot about how it's shown."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", w) + 8
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["店长 · 渔趣钓具 滨河店"], ["Shop manager · Reelwright Tackle, Riverside"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d"], ["Tel 01209 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 80
    rep = d[3]
    rmail = rng.choice(["sales", "trade", "asia"]) + "@" + rng.choice(["kingfisher-rods.com", "harbourline.com"])
    c.text(x, y, ui(rng, k, ["在 2025年12月12日 16:05，{n} <{m}> 写道："], ["On Fri, 12 Dec 2025 at 16:05, {n} <{m}> wrote:"])
           .format(n=rep, m=rmail), 12, grey, "meta")
    y += 26
    quote = pick(rng, k, ["{s}您好，新款碳素路亚竿将于下周发往各门店，每店首批六支，另附展示架一个。请在到货后三日内完成陈列并拍照回传。如有问题请联系区域经理{r}。"],
                 ["Dear {s}, the new carbon lure rods ship to every stockist next week, six per shop plus a display stand. "
                  "Please have them on show within three days of delivery and send us a photo. Any questions, ask "
                  "your area rep {r}."]).format(s=k["asker"], r=d[2])
    qlines = wrap(c, quote, 13, w - 24)
    c.rect(x, y - 2, 3, len(qlines) * 20 + 2, (200, 204, 212))
    for line in qlines:
        c.text(x + 14, y, line, 13, grey, "meta")
        y += 20
    y = max(y + 30, c.h - 90)
    c.rect(x, y, w, 60, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 16, y + 20, ui(rng, k, ["点击此处回复或转发"], ["Click here to reply or forward"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_exhibit_order(rng, scale, fonts):
    """An aquarium's work-order system open on an exhibit graphics request: label and value rows in two columns with the
    requester and her gallery, the item, its size and the date it is needed, the handler in the design office and the
    approving curator; the description; the order's history beside it; the signed-in user in the top bar."""
    k = content98(rng, *novel.item(rng, FORM98), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 780, scale, (236, 241, 245), fonts)
    fg, grey, rule = (28, 36, 46), (108, 118, 130), (220, 226, 232)
    accent = rng.choice([(0, 110, 150), (20, 80, 160), (0, 130, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(24, 16, ui(rng, k, ["澜湾海洋馆 · 工单系统"], ["Bluecove Aquarium · Work orders"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(330, 19, ui(rng, k, ["我的工单   维生系统   展区维护   图文制作"], ["My orders   Life support   Exhibits   Graphics"]), 13,
           (220, 236, 244), "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["当前用户：{n}"], ["Signed in: {n}"]).format(n=d[5]), 12, (255, 255, 255), "meta")
    c.text(30, 70, ui(rng, k, ["图文制作 > 工单详情"], ["Graphics > Order detail"]), 12, grey, "chrome")
    px, pw = 30, 920
    c.rect(px, 96, pw, 664, (255, 255, 255), radius=6)
    title = ui(rng, k, ["展区图文制作申请"], ["Exhibit graphics request"])
    c.text(px + 24, 116, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 119, ui(rng, k, ["待排期"], ["Awaiting slot"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 150, ui(rng, k, ["工单号 TW-%05d"], ["Order WO-%05d"]) % rng.randrange(1, 99999), 12, grey, "meta")
    gallery = pick(rng, k, ["水母厅", "深海隧道", "珊瑚礁区", "海龟救护中心"], ["Jellyfish gallery", "Deep tunnel", "Reef hall",
                                                                    "Turtle hospital"])
    left = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属展区"], ["Gallery"]), gallery, "meta"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body")]
    right = [(ui(rng, k, ["提交时间"], ["Raised"]), ui(rng, k, ["2025-12-15 08:40"], ["15 Dec 2025 08:40"]), "time"),
             (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
             (ui(rng, k, ["经办人"], ["Handler"]), d[0], "meta"),
             (ui(rng, k, ["审核馆长"], ["Approving curator"]), d[1], "meta")]
    y = 188
    for i in range(4):
        c.rect(px + 16, y - 8, pw - 32, 40, (247, 249, 251) if i % 2 else (255, 255, 255))
        for (label, value, role), xx in ((left[i], px + 30), (right[i], px + 460)):
            field(c, xx, y + 2, label, fit(c, value, 14, 280), 14, fg, grey, role, 150)
        y += 40
    y += 22
    c.text(px + 30, y, ui(rng, k, ["需求说明"], ["Description"]), 14, grey, "chrome")
    c.rect(px + 30, y + 26, pw - 60, 130, (250, 251, 252), radius=4, outline=rule)
    why = pick(rng, k, ["展缸换了新的品种，原来的说明牌内容全不对了。", "去年的画面被海水盐雾泡得发白，游客拍照都看不清。"],
               ["The tank has new residents and the old label is wrong now.",
                "Salt spray has bleached last year's print and visitors can't read it."])
    lines_at(c, px + 44, y + 38, why + "\n" + asked(rng, k, size=False, deadline=rng.random() < 0.3), 14, fg, "body", pw - 90, 1.6)
    y += 180
    c.text(px + 30, y, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome")
    c.text(px + 160, y, pick(rng, k, ["展缸现场.jpg · 物种资料.docx"], ["tank_front.jpg · animal_notes.docx"]), 13, accent, "meta")
    for i, b in enumerate(ui(rng, k, [["接单", "退回", "转派"]], [["Accept", "Return", "Reassign"]])):
        c.rect(px + 30 + i * 116, 700, 100, 36, accent if i == 0 else (255, 255, 255), radius=4, outline=None if i == 0 else rule)
        c.text(px + 30 + i * 116 + (100 - c.width(b, 14)) / 2, 709, b, 14, (255, 255, 255) if i == 0 else fg, "chrome")
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 96, sw, 664, (255, 255, 255), radius=6)
    c.text(sx + 20, 116, ui(rng, k, ["工单记录"], ["Order history"]), 15, fg, "chrome", bold=True)
    log = [(k["asker"], ui(rng, k, ["提交了工单"], ["raised this order"]), ui(rng, k, ["12-15 08:40"], ["15 Dec 08:40"])),
           (d[1], ui(rng, k, ["审核通过"], ["approved it"]), ui(rng, k, ["12-15 11:02"], ["15 Dec 11:02"])),
           (d[2], ui(rng, k, ["指派给 {n}"], ["assigned it to {n}"]).format(n=d[0]), ui(rng, k, ["12-15 13:30"], ["15 Dec 13:30"])),
           (d[0], ui(rng, k, ["备注：周四去现场量一下"], ["note: will measure on site Thursday"]), ui(rng, k, ["12-16 09:15"],
                                                                                           ["16 Dec 09:15"]))]
    y = 156
    for i, (who, what, when) in enumerate(log):
        c.circle(sx + 20, y + 4, 10, accent)
        if i < len(log) - 1:
            c.rect(sx + 24, y + 18, 2, 90, rule)
        c.text(sx + 42, y, fit(c, who, 13, sw - 60), 13, fg, "meta", bold=True)
        end = lines_at(c, sx + 42, y + 22, what, 12, fg, "meta", sw - 70)
        c.text(sx + 42, end + 4, when, 11, grey, "time")
        y += 110
    c.text(sx + 20, y + 10, ui(rng, k, ["关注人"], ["Watchers"]), 13, grey, "chrome")
    c.text(sx + 20, y + 34, fit(c, ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[3], b=d[4]), 13, sw - 40), 13, fg, "meta")
    return c, k["truth"]


def cx_weekend_sheet(rng, scale, fonts):
    """The zoo's shared sheet of weekend jobs: date, area, job, size, needed-by, logged-by, owner and state columns; the
    other rows are keepers' errands, one row is the asker's design request with its size and date in their cells; the
    sheet's owner and who else has it open shown at the top."""
    k = content98(rng, *novel.item(rng, SHEET98), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 440, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (40, 110, 200), (160, 90, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (250, 251, 252))
    c.rect(14, 9, 26, 26, accent, radius=4)
    title = ui(rng, k, ["栖林动物园 · 周末活动与物料登记"], ["Thornwood Zoo · weekend jobs & materials"])
    c.text(52, 12, title, 15, fg, "chrome", bold=True)
    c.text(64 + c.width(title, 15, True), 15, ui(rng, k, ["所有更改已保存"], ["All changes saved"]), 11, grey, "chrome")
    c.text_right(c.w - 120, 14, ui(rng, k, ["{n} 正在编辑"], ["{n} is editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 104, 8, 88, 28, accent, radius=14)
    c.text(c.w - 82, 13, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 44, c.w, 30, (240, 242, 244))
    c.text(16, 51, ui(rng, k, ["文件   编辑   插入   格式   数据   视图"], ["File   Edit   Insert   Format   Data   View"]), 12, fg, "chrome")
    c.text_right(c.w - 18, 52, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[0]), 11, grey, "meta")
    heads = ui(rng, k, [["日期", "区域", "事项", "尺寸", "需要时间", "登记人", "跟进人", "状态"]],
               [["Date", "Area", "Job", "Size", "Needed by", "Logged by", "Owner", "State"]])
    widths = [80, 110, 340, 150, 180, 150, 150, 110]
    x0, y0 = 40, 100
    c.rect(0, 74, c.w, 26, (250, 250, 250))
    c.rect(0, 99, c.w, 1, rule)
    c.text(12, 79, "fx", 12, grey, "chrome")
    areas = pick(rng, k, [["非洲草原", "熊猫馆", "儿童农场", "两爬馆", "猛禽区", "灵长区"]],
                 [["Savannah", "Panda house", "Kids' farm", "Reptile house", "Raptors", "Primates"]])
    errands = pick(rng, k, [["补充投喂胡萝卜 20kg", "换儿童农场围栏锁", "猛禽表演音响调试", "借两台对讲机", "周日讲解排班"]],
                   [["Order 20kg of carrots for feeds", "Replace the kids' farm gate lock", "Test the bird show speakers",
                     "Borrow two radios", "Sunday keeper talk rota"]])
    states = ui(rng, k, [["已完成", "进行中", "待确认"]], [["Done", "Doing", "To check"]])
    dates = ui(rng, k, [["12/20", "12/20", "12/21", "12/21", "12/20"]], [["20 Dec", "20 Dec", "21 Dec", "21 Dec", "20 Dec"]])
    needs = ui(rng, k, [["周五下午", "周六 9:00", "周五", "周六早上", "周日 8:00"]], [["Fri pm", "Sat 9:00", "Fri", "Sat am", "Sun 8:00"]])
    rows = [[dates[i], areas[i], errands[i], "", needs[i], d[1 + i % 4], d[1 + (i + 2) % 4], rng.choice(states), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    rows.insert(target, [dates[0], areas[5] if rng.random() < 0.5 else areas[1], asked(rng, k, size=False, deadline=False),
                         dash(k["size_text"]), dash(due(k)), k["asker"],
                         ui(rng, k, ["待认领"], ["Unclaimed"]) if rng.random() < 0.4 else d[0], ui(rng, k, ["待设计"], ["Needs design"]),
                         "body"])
    y = y0
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (2, 3, 4) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(8)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, x0, rh, (246, 246, 246), outline=rule)
        c.text(14, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[8]
            if role == "body":
                role = "sender" if col == 5 else "body" if col in (2, 3, 4) else "meta"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if r[8] == "body":
            c.rect(x0 - 1, y - 1, sum(widths) + 2, rh + 2, None, outline=accent)
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["周末活动", "饲料订购", "值班表"]], [["Weekend", "Feed orders", "Rota"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_water_log_photo(rng, scale, fonts):
    """A life-support water log on a clipboard, photographed: tank, time, temperature, salinity, pH and ammonia readings
    with who tested each, the supervisor at the head; at the foot a note written in by hand asking for the design work,
    signed by the asker."""
    k = content98(rng, *novel.item(rng, PHOTO98), no_size=0.15)
    c = Canvas(860, 860, scale, (232, 230, 222), fonts)
    ink = (28, 30, 36)
    pen = rng.choice([(24, 50, 130), (30, 30, 34), (150, 30, 40)])
    d = k["decoys"]
    c.rect(330, 0, 200, 40, (150, 150, 156), radius=6)
    title = pick(rng, k, ["澜湾海洋馆 维生系统 每日水质记录"], ["BLUECOVE AQUARIUM · LIFE SUPPORT DAILY WATER LOG"])
    c.text((c.w - c.width(title, 20, True)) / 2, 60, title, 20, ink, "meta", bold=True)
    c.text(60, 104, ui(rng, k, ["日期：2025年12月16日"], ["Date: 16/12/2025"]), 13, ink, "time")
    c.text_right(800, 104, ui(rng, k, ["当班主管：{n}"], ["Supervisor: {n}"]).format(n=d[0]), 13, ink, "meta")
    heads = ui(rng, k, [["缸号", "时间", "水温℃", "盐度‰", "pH", "氨氮", "检测人"]],
               [["Tank", "Time", "Temp °C", "Sal. ppt", "pH", "NH3", "Tested by"]])
    xs = [60, 150, 240, 340, 440, 520, 610]
    y = 144
    c.rect(50, y - 8, 760, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, ink, "chrome", bold=True)
    c.rect(50, y + 26, 760, 1, ink)
    tanks = ["T01", "T03", "T07", "J2", "R5", "S1", "S2"]
    times = ["07:30", "07:45", "08:05", "08:20", "08:40", "09:00", "09:15"]
    for i in range(7):
        yy = y + 40 + i * 34
        vals = [tanks[i], times[i], "%.1f" % rng.uniform(22, 26.5), "%.1f" % rng.uniform(30, 35), "%.2f" % rng.uniform(7.9, 8.3),
                "%.2f" % rng.uniform(0, 0.05)]
        for xx, v in zip(xs, vals):
            c.text(xx, yy, v, 13, ink, "meta")
        c.text(xs[6], yy, fit(c, d[1 + i % 3], 13, 190), 13, ink, "meta")
        c.rect(50, yy + 24, 760, 1, (170, 168, 160))
    c.text(60, y + 290, pick(rng, k, ["氨氮超过0.02请立即报告主管并复测。"], ["Report any ammonia above 0.02 to the supervisor and retest."]),
           12, ink, "meta")
    c.text(60, y + 316, ui(rng, k, ["备注："], ["Notes:"]), 13, ink, "chrome", bold=True)
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 18, 680)
    for i in range(max(6, len(lines) + 3)):
        c.rect(60, y + 364 + i * 36, 740, 1, (190, 188, 180))
    yy = y + 335
    pen_text(c, HAND98, 70, yy, pick(rng, k, ["致设计部：", "给美工："], ["To the design office -", "For design:"]), 18, pen, "meta")
    yy += 36
    for line in lines:
        pen_text(c, HAND98, 70, yy, line, 18, pen, "body")
        yy += 36
    sig = ("—— " if not k["english"] else "— ") + k["asker"]
    pen_text(c, HAND98, 790 - c.width(sig, 18), yy + 2, sig, 18, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_angler_forum(rng, scale, fonts):
    """An anglers' club forum thread: the opening post with the asker in the author column on its left and the byline
    "posted by" over it, the request in its text; replies under it, one @-ing the club's designer, one quoting another
    member; the board's moderator and the signed-in member named in the bars."""
    k = shop98(rng, *novel.item(rng, FORUM98))
    c = Canvas(1180, 860, scale, (232, 236, 230), fonts)
    fg, grey, rule = (34, 38, 34), (110, 118, 108), (210, 216, 206)
    accent = rng.choice([(46, 110, 60), (30, 90, 140), (140, 80, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 17, ui(rng, k, ["渔趣钓友会 论坛"], ["Reelwright Anglers' Club forum"]), 19, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 21, ui(rng, k, ["欢迎，{n}  |  消息  |  退出"], ["Welcome, {n}  |  Messages  |  Log out"]).format(n=d[5]), 12,
                 (236, 244, 236), "meta")
    c.text(24, 74, ui(rng, k, ["论坛首页 › 赛事与活动 › 帖子"], ["Forum index › Matches & events › Topic"]), 12, grey, "chrome")
    c.text_right(c.w - 24, 74, ui(rng, k, ["版主：{n}"], ["Moderator: {n}"]).format(n=d[3]), 12, grey, "meta")
    subject = pick(rng, k, ["【求助】想请会里的美工帮个忙", "活动物料找人设计"], ["Design help wanted for the club", "Anyone handy with design?"])
    c.text(24, 100, subject, 18, fg, "meta", bold=True)
    x, w, aw = 24, c.w - 48, 180
    lead = pick(rng, k, ["各位钓友好，开春水库那场比赛定下来了，会里想搞得正式点。", "今年会员多了不少，会里的东西也该换一换了。"],
                ["Evening all, the spring match on the reservoir is confirmed and we want it to look smart.",
                 "We've more members than ever this year, so it's time our bits and pieces caught up."])
    nudge = pick(rng, k, ["你不是做平面的吗，帮帮忙", "这个你最拿手"], ["you do graphics for a living, don't you?", "right up your street"])
    posts = [(k["asker"], lead + "\n" + asked(rng, k, joined=rng.random() < 0.5), "body", None, "#1"),
             (d[1], "@%s %s" % (d[0], nudge), "meta", None, "#2"),
             (d[0], pick(rng, k, SHOP_ACKS98, EN_SHOP_ACKS98), "meta", (d[1], nudge), "#3"),
             (d[4], pick(rng, k, ["顺便问下，比赛那天水库几点开闸放人？", "报名费还是跟去年一样吗"],
                         ["While we're here, what time do the gates open on the day?", "Is the entry fee the same as last year?"]),
              "meta", None, "#4")]
    stamps = ui(rng, k, [["2025-12-15 07:41", "2025-12-15 08:06", "2025-12-15 12:30"]],
                [["Mon Dec 15, 2025 7:41 am", "Mon Dec 15, 2025 8:06 am", "Mon Dec 15, 2025 12:30 pm"]])
    y = 138
    for who, text, role, quote, num in posts:
        if y + 150 > c.h - 10:
            break
        lines = wrap(c, text, 14, w - aw - 60)
        qlines = wrap(c, quote[1], 13, w - aw - 90) if quote else []
        h = max(150, 70 + len(lines) * 24 + (len(qlines) * 20 + 44 if quote else 0) + 20)
        if y + h > c.h - 10:
            h = c.h - 10 - y
        c.rect(x, y, w, h, (255, 255, 255), outline=rule)
        c.rect(x, y, aw, h, (244, 247, 242))
        c.rect(x + aw, y, 1, h, rule)
        face(c, x + 20, y + 18, 48, who)
        c.text(x + 20, y + 76, fit(c, who, 13, aw - 30), 13, accent, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 20, y + 98, ui(rng, k, ["帖子：%d"], ["Posts: %d"]) % rng.randrange(12, 900), 11, grey, "meta")
        joined = (rng.randrange(2014, 2025), rng.randrange(1, 10))
        c.text(x + 20, y + 116, ui(rng, k, ["注册：%d-0%d"], ["Joined: 0%d/%d"]) % (joined if not k["ui_en"] else joined[::-1]), 11,
               grey, "meta")
        bx = x + aw + 20
        byline = ui(rng, k, ["{n} 发表于 2025-12-14 20:31"], ["Posted by {n} » Sun Dec 14, 2025 8:31 pm"]).format(n=who) \
            if num == "#1" else (ui(rng, k, ["发表于 "], ["» "]) + stamps[int(num[1:]) - 2])
        c.text(bx, y + 14, byline, 12, grey, "meta")
        c.text_right(x + w - 16, y + 14, num, 12, grey, "chrome")
        c.rect(bx, y + 38, w - aw - 40, 1, rule)
        yy = y + 52
        if quote:
            c.rect(bx, yy, w - aw - 60, len(qlines) * 20 + 34, (246, 246, 240), outline=rule)
            c.text(bx + 12, yy + 6, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote[0]), 12, grey, "meta", bold=True)
            for j, line in enumerate(qlines):
                c.text(bx + 12, yy + 26 + j * 20, line, 13, grey, "meta")
            yy += len(qlines) * 20 + 44
        for j, line in enumerate(lines):
            c.text(bx, yy, line, 14, fg, "meta" if num == "#1" and j < len(wrap(c, lead, 14, w - aw - 60)) else role)
            yy += 24
        y += h + 12
    return c, k["truth"]


def cx_till_popup(rng, scale, fonts):
    """A tackle shop's till on a desktop with a pop-up in its corner: "X shared a file with you" carrying the asker's note
    with the request; the cashier who is signed in, the member at the till and a stock alert naming who counted it."""
    k = shop98(rng, *novel.item(rng, POS98))
    c = Canvas(1280, 780, scale, (236, 238, 240), fonts)
    fg, grey = (30, 34, 40), (112, 118, 128)
    accent = rng.choice([(0, 120, 90), (220, 90, 20), (30, 90, 180)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (34, 40, 48))
    c.text(20, 14, ui(rng, k, ["渔趣钓具 收银台 · 滨河店"], ["Reelwright Tackle · Till · Riverside"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["收银员：{n}"], ["Cashier: {n}"]).format(n=d[5]), 13, (220, 224, 230), "meta")
    cats = ui(rng, k, [["鱼竿", "渔轮", "鱼线", "钩子", "饵料", "浮漂", "服装"]], [["Rods", "Reels", "Line", "Hooks", "Bait", "Floats", "Clothing"]])
    for i, cat in enumerate(cats):
        c.rect(16 + i * 104, 64, 96, 34, accent if i == 4 else (255, 255, 255), radius=6)
        c.text(16 + i * 104 + (96 - c.width(cat, 13)) / 2, 72, cat, 13, (255, 255, 255) if i == 4 else fg, "chrome")
    goods = pick(rng, k, [["鲫鱼专攻饵 500g", "红虫冻 10盒", "玉米粒 罐装", "诱鱼剂 100ml", "颗粒窝料 1kg", "腥香拉丝粉", "鱼虾粉", "酒米 2kg",
                           "蚯蚓 一盒", "麦粒 1kg", "面包虫", "商品饵套装"]],
                 [["Sweetcorn tin", "Maggots, 1 pint", "Groundbait 1kg", "Hemp seed 2kg", "Pellets 6mm", "Boilies 15mm", "Liquid attractor",
                   "Bread punch kit", "Worms, tub", "Casters, 1 pint", "Luncheon meat", "Feeder mix 2kg"]])
    for i, g in enumerate(goods):
        gx, gy = 16 + (i % 4) * 178, 116 + (i // 4) * 150
        c.rect(gx, gy, 166, 136, (255, 255, 255), radius=8)
        c.rect(gx + 12, gy + 12, 142, 62, mix((255, 255, 255), rng.choice(gen.AVATARS), 0.25), radius=4)
        c.text(gx + 12, gy + 84, fit(c, g, 13, 142), 13, fg, "meta")
        c.text(gx + 12, gy + 106, "¥%d.00" % rng.randrange(6, 90) if not k["ui_en"] else "£%d.99" % rng.randrange(1, 30), 13, accent,
               "meta", bold=True)
    ox, ow = 740, 524
    c.rect(ox, 64, ow, 700, (255, 255, 255), radius=8)
    c.text(ox + 20, 80, ui(rng, k, ["当前订单"], ["Current sale"]), 15, fg, "chrome", bold=True)
    c.text(ox + 20, 108, ui(rng, k, ["会员：{n} · 积分 %d"], ["Member: {n} · %d points"]).format(n=d[4]) % rng.randrange(100, 9000), 12, grey,
           "meta")
    y = 140
    total = 0
    for i in range(4):
        price = rng.randrange(8, 60)
        total += price
        c.text(ox + 20, y, fit(c, goods[i * 2 % len(goods)], 13, 260), 13, fg, "meta")
        c.text(ox + 300, y, "×%d" % rng.randrange(1, 4), 13, grey, "meta")
        c.text_right(ox + ow - 20, y, "%d.00" % price, 13, fg, "meta")
        c.rect(ox + 20, y + 26, ow - 40, 1, (232, 234, 238))
        y += 38
    c.text(ox + 20, y + 16, ui(rng, k, ["合计"], ["Total"]), 16, fg, "chrome", bold=True)
    c.text_right(ox + ow - 20, y + 14, "%d.00" % total, 20, fg, "meta", bold=True)
    c.rect(ox + 20, c.h - 90, ow - 40, 52, accent, radius=8)
    pay = ui(rng, k, ["收款"], ["Take payment"])
    c.text(ox + (ow - c.width(pay, 17, True)) / 2, c.h - 76, pay, 17, (255, 255, 255), "chrome", bold=True)
    # the shared-file pop-up over the sale, a stock alert under it, both above the pay button
    tx, tw = c.w - 420, 400
    sy = c.h - 100 - 88
    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["「%s 文案.docx」", "「%s 素材」"], ["%s - copy.docx", "%s assets"]) % k["deliverable"]
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 13, tw - 52)
    h = 164 + len(nlines) * 20
    py = sy - 14 - h
    c.rect(tx + 4, py + 5, tw, h, (200, 204, 210), radius=10)
    c.rect(tx, py, tw, h, (255, 255, 255), radius=10, outline=(210, 214, 220))
    c.text(tx + 16, py + 12, ui(rng, k, ["云盘"], ["Drive"]), 12, grey, "chrome")
    c.text_right(tx + tw - 16, py + 10, "×", 16, grey, "chrome")
    face(c, tx + 16, py + 38, 34, k["asker"])
    i = verb.index(k["asker"])
    xx = tx + 60
    if i:
        c.text(xx, py + 44, verb[:i], 14, fg, "meta", bold=True)
        xx += c.width(verb[:i], 14, True)
    c.text(xx, py + 44, k["asker"], 14, fg, "sender", bold=True)
    c.text(xx + c.width(k["asker"], 14, True), py + 44, verb[i + len(k["asker"]):], 14, fg, "meta", bold=True)
    c.text(tx + 60, py + 68, fit(c, doc, 12, tw - 76), 12, accent, "meta")
    yy = py + 100
    c.rect(tx + 20, yy - 4, 3, len(nlines) * 20 + 4, (200, 204, 212))
    for line in nlines:
        c.text(tx + 32, yy, line, 13, fg, "body")
        yy += 20
    yy += 16
    for j, b in enumerate(ui(rng, k, [["打开", "忽略"]], [["Open", "Dismiss"]])):
        c.rect(tx + 16 + j * 110, yy, 96, 30, accent if j == 0 else (240, 242, 245), radius=6)
        c.text(tx + 16 + j * 110 + (96 - c.width(b, 13)) / 2, yy + 6, b, 13, (255, 255, 255) if j == 0 else fg, "chrome")
    c.rect(tx, sy, tw, 88, (255, 250, 236), radius=8, outline=(236, 200, 120))
    c.text(tx + 16, sy + 12, ui(rng, k, ["库存提醒"], ["Low stock"]), 13, (160, 100, 10), "chrome", bold=True)
    c.text(tx + 16, sy + 36, fit(c, ui(rng, k, ["红虫冻仅剩 3 盒 · 盘点人 {n}"], ["Maggots down to 3 · counted by {n}"]).format(n=d[1]), 13,
                                 tw - 32), 13, fg, "meta")
    c.text(tx + 16, sy + 60, when98(rng, k), 11, grey, "time")
    return c, k["truth"]


def cx_zoo_board(rng, scale, fonts):
    """The zoo marketing team's board with one card open: behind it the columns of campaign jobs, each with its
    owner; the open card is the design request, its side fields naming the requester, the assignee and the watchers,
    the size and the due date there too; a comment @-ing the assignee and an activity line."""
    k = content98(rng, *novel.item(rng, BOARD98), no_deadline=0.12)
    c = Canvas(1280, 800, scale, (226, 232, 228), fonts)
    fg, grey = (30, 36, 34), (108, 118, 114)
    accent = rng.choice([(30, 130, 90), (200, 110, 30), (60, 90, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 13, ui(rng, k, ["栖林动物园 · 市场部看板"], ["Thornwood Zoo · Marketing board"]), 16, (255, 255, 255), "chrome", bold=True)
    cols = ui(rng, k, [["需求池", "设计中", "待审核", "已上线"]], [["Requests", "Designing", "For review", "Live"]])
    jobs = pick(rng, k, [["春节灯会主视觉", "熊猫生日直播封面", "学校团体票海报", "园区地图改版"]],
                [["Lantern festival key visual", "Panda birthday stream cover", "School groups poster", "Park map refresh"]])
    for i, col in enumerate(cols):
        x = 20 + i * 312
        c.rect(x, 64, 296, 720, (238, 242, 240), radius=8)
        c.text(x + 14, 76, col, 13, fg, "chrome", bold=True)
        for j in range(3):
            yy = 106 + j * 110
            c.rect(x + 10, yy, 276, 96, (255, 255, 255), radius=6)
            c.text(x + 22, yy + 12, jobs[(i + j) % len(jobs)], 13, fg, "meta")
            c.text(x + 22, yy + 38, ui(rng, k, ["负责：{n}"], ["Owner: {n}"]).format(n=d[(i + j) % 6]), 11, grey, "meta")
            c.text(x + 22, yy + 60, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (16 + i + j), 11, grey, "time")
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    for item in c.drawn:
        item["role"] = "chrome" if item["role"] == "chrome" else "meta"
    mx, my, mw, mh = 190, 100, 900, 600
    c.drawn = [t for t in c.drawn if not (t["box"][0] >= c.px(mx) and t["box"][2] <= c.px(mx + mw) and t["box"][1] >= c.px(my)
                                          and t["box"][3] <= c.px(my + mh))]
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=10)
    c.text(mx + 30, my + 26, fit(c, k["deliverable"][0].upper() + k["deliverable"][1:], 20, 560), 20, fg, "meta", bold=True)
    c.text(mx + 30, my + 60, ui(rng, k, ["位于列表：需求池"], ["in list Requests"]), 12, grey, "chrome")
    c.text_right(mx + mw - 24, my + 22, "×", 22, grey, "chrome")
    c.text(mx + 30, my + 100, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, mx + 30, my + 130, asked(rng, k, size=rng.random() < 0.4, deadline=False, joined=rng.random() < 0.5), 14, fg,
                 "body", 560, 1.6) + 20
    c.text(mx + 30, y, ui(rng, k, ["评论与动态"], ["Comments and activity"]), 14, fg, "chrome", bold=True)
    y += 32
    acts = [(d[2], "@%s %s" % (d[1], pick(rng, k, ["这张排进下周吧", "先看看去年的版本"], ["can we fit this in next week?",
                                                                               "last year's file is in the drive"]))),
            (d[3], pick(rng, k, ["把卡片移到了 需求池", "添加了标签 印刷"], ["moved this card to Requests", "added the label Print"]))]
    for who, text in acts:
        face(c, mx + 30, y, 28, who)
        c.text(mx + 70, y + 1, who, 13, fg, "meta", bold=True)
        lines_at(c, mx + 70, y + 22, text, 13, fg, "meta", 500)
        c.text(mx + 70, y + 44, when98(rng, k), 11, grey, "time")
        y += 74
    sx = mx + 620
    labels = [(ui(rng, k, ["需求方"], ["Requested by"]), k["asker"], "sender"),
              (ui(rng, k, ["指派给"], ["Assignee"]), d[1], "meta"),
              (ui(rng, k, ["关注者"], ["Watchers"]), ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[4], b=d[5]), "meta"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = my + 100
    for label, value, role in labels:
        c.text(sx, y, label, 12, grey, "chrome", bold=True)
        c.text(sx, y + 22, fit(c, value, 14, mw - 650), 14, fg, role)
        y += 62
    chip(c, sx, y + 4, ui(rng, k, ["设计"], ["Design"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(mx + 30, my + mh - 64, 560, 42, (246, 247, 249), radius=6, outline=(222, 226, 232))
    c.text(mx + 44, my + mh - 53, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS98 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS98, "novel98.")
