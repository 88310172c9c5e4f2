#!/usr/bin/python3 -B
"""A hundred-and-seventh group of screens, all from wholesale markets,
cold-chain firms and seafood traders (a seafood trader's direct messages with
the designer on a phone, a forwarded chat record among them, a cold-chain
firm's mail with a supermarket buyer's earlier mail under it, a cold store's
warehouse system open on a material request with a temperature alarm's toast
over it, the market's shared sheet of the New Year fair's materials, a frozen
food catalogue in an online document with its comment column, a paper
request slip filled in by hand and photographed, a post on the market's
merchant app with its comments, a phone's lock screen with a file shared),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel107.py --out DIR [--seed novel107] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel107.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON107 = "林陈黄郑蔡许洪庄柯翁"
RARE107 = "鲍詹"
GIVEN107 = ["渔舟", "汛平", "港泉", "渚清", "帆远", "浪平", "冰洁", "霜序", "海帆", "鲜蓉", "沐潮", "岸青", "舟航", "雪舟", "航远",
            "津渡", "澜生"]
EN_FIRST107 = ["Eilif", "Odvar", "Steinar", "Sveinung", "Brynjar", "Tormod", "Ingebjorg", "Haakon", "Vebjorn", "Gudrun", "Kjetil",
               "Torunn", "Signy"]
EN_LAST107 = ["Trawley", "Codrington", "Skerritt", "Kittering", "Breckon", "Sealy", "Tarrant", "Quaylock", "Hallworth",
              "Fjeldstad", "Hovland", "Sandvik", "Brekkestad"]
PINYIN107 = ["Lin Fanyuan", "Zheng Yuzhou", "Hong Gangquan", "Cai Langping", "Xu Xunping", "Zhuang Anqing"]

ASKS107 = ["想请设计帮忙做一个{d}", "{d}能不能帮忙出一版", "我们这边要一份{d}，辛苦了", "麻烦设计部给弄个{d}"]
EN_ASKS107 = ["Could design knock up a {d} for us?", "The quay office wants a {d}", "Would the studio have room for a {d}?",
              "Need a fresh {d} from you"]
# trucks, doors and stalls are measured large, labels and tags small, catalogues and leaflets as pages, posts in pixels
LARGE107 = ([("宽2.35米 高0.85米", "2.35m×0.85m"), ("95×245厘米", "95cm×245cm"), ("1220×3650mm", "1220mm×3650mm"), ("A1 竖向防水", "A1")],
            [("2.35 m wide, 0.85 m high", "2.35m×0.85m"), ("95 x 245 cm", "95cm×245cm"), ("1220 x 3650 mm", "1220mm×3650mm"),
             ("A1, upright, waterproof", "A1")])
SMALL107 = ([("104×72毫米", "104mm×72mm"), ("A7 耐冷不干胶", "A7"), ("64×38mm", "64mm×38mm"), ("9.5×13.5cm", "9.5cm×13.5cm")],
            [("104 x 72 mm", "104mm×72mm"), ("A7, freezer-grade sticker", "A7"), ("64 by 38mm", "64mm×38mm")])
PAGE107 = ([("A4 风琴折四页", "A4"), ("207×279毫米", "207mm×279mm"), ("A5 骑马钉 20页", "A5")],
           [("A4, concertina fold", "A4"), ("207 x 279 mm", "207mm×279mm"), ("A5, stapled, 20 pages", "A5")])
SCREEN107 = ([("1206*1608", "1206×1608"), ("1000*426", "1000×426"), ("1010*1262 竖图", "1010×1262")],
             [("1206 x 1608 px", "1206×1608"), ("1000 by 426 px", "1000×426"), ("1010 x 1262, upright", "1010×1262")])
# what each look's asker is most likely to want, each with the sizes it is measured in
DM107 = [(("活鲜池价目水牌", "活鲜池价目"), ("live tank chalk board", "tank chalk board"), [LARGE107, SMALL107]),
         (("帝王蟹礼盒封套", "帝王蟹礼盒"), ("king crab hamper band", "crab hamper"), [SMALL107, PAGE107]),
         (("鱼获朋友圈海报", "鱼获海报"), ("today's catch social post", "catch post"), [SCREEN107])]
MAIL107 = [(("冷藏车厢体广告", "厢体广告"), ("reefer trailer livery", "trailer livery"), [LARGE107]),
           (("冷链线路服务手册", "线路服务手册"), ("cold-chain routes handbook", "routes handbook"), [PAGE107]),
           (("温控追溯标签", "追溯标签"), ("temperature trace label", "trace label"), [SMALL107])]
STORE107 = [(("冷库库区标识牌", "库区标识牌"), ("cold store zone boards", "zone boards"), [LARGE107, SMALL107]),
            (("月台编号牌", "月台编号牌"), ("loading bay number boards", "bay number"), [LARGE107]),
            (("低温作业防冻提示", "防冻提示"), ("freezer frostbite warning", "frostbite warning"), [LARGE107, PAGE107])]
FAIR107 = [(("年货节档口横额", "档口横额"), ("New Year fair stall streamer", "stall streamer"), [LARGE107]),
           (("市场逛档路线图", "逛档路线图"), ("market walking map", "market walking"), [PAGE107, LARGE107]),
           (("摊位铝制号码牌", "铝制号码牌"), ("stall number tins", "number tins"), [SMALL107])]
CATALOGUE107 = [(("冻品目录扉页", "目录扉页"), ("frozen range catalogue opener", "catalogue opener"), [PAGE107]),
                (("海产展展位易拉宝", "海产展易拉宝"), ("seafood expo pull-up stand", "expo pull-up"), [LARGE107]),
                (("产品参数单页", "参数单页"), ("product data leaflet", "data leaflet"), [PAGE107])]
SLIP107 = [(("批发部门楣", "批发部门楣"), ("trade counter lintel sign", "lintel sign"), [LARGE107]),
           (("外箱唛头贴", "唛头贴"), ("outer case sea-mark label", "sea-mark label"), [SMALL107]),
           (("年会答谢宴背景板", "背景板"), ("thank-you dinner backdrop", "dinner backdrop"), [LARGE107])]
FORUM107 = [(("开海节活动海报", "开海节活动"), ("first-boat festival poster", "first-boat festival"), [LARGE107, SCREEN107]),
            (("档口直播背景墙", "直播背景墙"), ("stall live-selling wall", "live-selling wall"), [SCREEN107, LARGE107]),
            (("商户号推文首图", "推文首图"), ("merchant bulletin top image", "bulletin top image"), [SCREEN107])]
LOCK107 = [(("海味团圆礼盒包装", "团圆礼盒"), ("seafood reunion hamper wrap", "reunion hamper"), [PAGE107, SMALL107]),
           (("冰鲜柜台插牌", "柜台插牌"), ("chilled counter ticket stakes", "ticket stakes"), [SMALL107]),
           (("团购小程序首页图", "团购首页"), ("group-buy app home banner", "group-buy banner"), [SCREEN107])]

SIZE_FORMS107 = ["做出来{s}", "尺寸照{s}来", "版心放{s}"]
EN_SIZE_FORMS107 = ["guillotined to {s}", "off the press at {s}", "to be made {s}"]
DEADLINES107 = [("开海节前", "开海节"), ("12月29日下午四点半前", "12月29日下午四点半"), ("周五早市开秤前", "周五早市开秤"),
                ("腊月十九前", "腊月十九"), ("下周一装柜前", "下周一装柜"), ("大后天中午过秤前", "大后天中午过秤")]
EN_DEADLINES107 = [("before the fishing season opens", "fishing season opens"), ("by 4.30pm on the 29th", "4.30pm on the 29th"),
                   ("before Friday's early market", "Friday's early market"), ("before the container loads on Monday", "container loads"),
                   ("by the seafood expo", "seafood expo")]
DEADLINE_FORMS107 = ["{t}要挂上", "{t}必须到位", "烦请{t}交来"]
EN_DEADLINE_FORMS107 = ["we need it hung {t}", "{t} at the very latest", "please have it with us {t}"]
# merchants of the market and the trading houses ask and set dates in words of their own
ASKS107S = ["档口要做一个{d}，麻烦设计", "{d}能帮忙排一下吗", "铺面急需{d}，拜托"]
EN_ASKS107S = ["Could you do the stall a {d}?", "The stall is after a {d}", "Any chance of a {d} this season?"]
DEADLINES107S = [("小年夜收档前", "小年夜收档"), ("下周二凌晨开市前", "下周二凌晨开市"), ("1月9日上午十点前", "1月9日上午十点"), ("年货节开幕前", "年货节开幕"),
                 ("这周六收市前", "这周六收市")]
EN_DEADLINES107S = [("before the winter fair opens", "winter fair opens"), ("by Tuesday's 3am market", "Tuesday's 3am market"),
                    ("by 10am on the 9th", "10am on the 9th"), ("before the cod season ends", "cod season ends"),
                    ("by Saturday close of market", "Saturday close of market")]
CHATTER107 = ["冷库三号门的门帘该换了", "今早到港的三文鱼晚了半小时", "叉车充电桩又跳闸了", "检疫证明放前台了", "明天凌晨两点开秤"]
EN_CHATTER107 = ["Bay 3 strip curtain needs replacing", "The salmon off the airport truck landed late", "Forklift charger tripped again",
                 "Health certificates are at the front desk"]
ACKS107 = ["好的，档口照片发我一下", "收到，今天先勾个草样", "行，我找下去年的源文件", "明白，鱼获图要实拍的吗？"]
EN_ACKS107 = ["Sure, send me a photo of the stall", "Got it, rough sketch today", "I'll dig out last year's files",
              "Will do, have we real catch photos?"]
CHATTER107S = ["冰块供应商明早涨价", "B区下水道周三疏通", "市场管理处查电子秤"]
EN_CHATTER107S = ["Ice supplier puts prices up tomorrow", "Hall B drains cleared on Wednesday", "Scales get checked this week"]


person107 = novel.person_of(EN_FIRST107, EN_LAST107, PINYIN107, ["Lin", "Cai", "Hong"], RARE107, COMMON107, GIVEN107, rare_share=0.02)


WORDS107 = dict(person=person107, asks=(ASKS107, EN_ASKS107), deadlines=(DEADLINES107, EN_DEADLINES107),
                size_forms=(SIZE_FORMS107, EN_SIZE_FORMS107), deadline_forms=(DEADLINE_FORMS107, EN_DEADLINE_FORMS107),
                mend=novel.as_written)


content107 = novel.content_of(WORDS107, EN_FIRST107, EN_LAST107)
stall107 = novel.content_of(dict(WORDS107, asks=(ASKS107S, EN_ASKS107S), deadlines=(DEADLINES107S, EN_DEADLINES107S)),
                            EN_FIRST107, EN_LAST107)


def when107(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "05:36", "昨天 22:17"], ["just now", "4 min ago", "5:36 AM", "Yesterday 10:17 PM"])


def face107(c, x, y, d, name, square=False):
    """An avatar with the name's first letter, the same colour wherever the same person shows."""
    colour = gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]
    if square:
        c.rect(x, y, d, d, colour, radius=d * 0.14)
    else:
        c.circle(x, y, d, colour)
    c.text(x + d * 0.28, y + d * 0.18, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def others107(rng, k, n):
    """n more people of the screen (buyers, drivers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person107)


def named_line(c, x, y, line, name, size, colour, bold=False):
    """A line of text with a name in it, the name kept as the asker's."""
    i = line.index(name)
    c.text(x, y, line[:i], size, colour, "meta", bold)
    xx = x + c.width(line[:i], size, bold)
    c.text(xx, y, name, size, colour, "sender", bold)
    c.text(xx + c.width(name, size, bold), y, line[i + len(name):], size, colour, "meta", bold)


HAND107 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_trader_dm(rng, scale, fonts):
    """A seafood trader's direct messages with the designer on a phone: the asker named only in the chat's title,
    her bubbles on the left carry no name; she tells of a restaurant buyer's order, forwards a chat record between two
    colleagues, then asks for the design work; the designer's own replies on the right."""
    k = stall107(rng, *novel.item(rng, DM107))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    y = 90
    c.text((c.w - c.width(when107(rng, k), 11)) / 2, y, when107(rng, k), 11, grey, "time")
    y += 28
    buyer = d[2]
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    left = [("text", pick(rng, k, ["{n}那边订了春节的货，量比去年大", "{n}的酒店又加了二十箱"],
                          ["{n} at the harbour grill doubled the holiday order", "{n}'s hotel took twenty more cases"]).format(n=buyer)),
            ("record", None)]
    left += [("body", p) for p in parts]
    for kind, text in left:
        if kind == "record":
            cw = 250
            head = ui(rng, k, ["{a}和{b}的聊天记录"], ["Chat history: {a} and {b}"]).format(a=d[0], b=d[1])
            rows = [(d[0], pick(rng, k, ["今早到的帝王蟹个头都在三斤以上", "价目表明天一早更新"],
                                ["This morning's crabs are all over 1.5 kg", "Price list changes first thing"])),
                    (d[1], pick(rng, k, ["好，我跟客户说", "收到，冰台我来摆"], ["OK, I'll tell the buyer", "Fine, I'll set the ice table"]))]
            face107(c, 12, y, 36, k["asker"], square=True)
            h = 40 + len(rows) * 20 + 34
            c.rect(56, y, cw, h, th["other"], radius=8, outline=th["rule"])
            c.text(68, y + 10, fit(c, head, 14, cw - 24), 14, fg, "meta")
            yy = y + 36
            for who, line in rows:
                c.text(68, yy, fit(c, "%s: %s" % (who, line), 12, cw - 24), 12, grey, "meta")
                yy += 20
            c.rect(68, yy + 6, cw - 24, 1, th["rule"])
            c.text(68, yy + 12, ui(rng, k, ["聊天记录"], ["Chat history"]), 11, grey, "chrome")
            y += h + 14
            continue
        face107(c, 12, y, 36, k["asker"], square=True)
        y = bubble(c, 56, y, text, 15, 250, fg, th["other"], "body" if kind == "body" else "meta") + 14
    for text in [pick(rng, k, ACKS107, EN_ACKS107)] + ([pick(rng, k, ["尺寸我按你说的来"], ["I'll keep to that size"])]
                                                      if rng.random() < 0.4 else []):
        face107(c, c.w - 48, y, 36, d[5], square=True)
        y = bubble(c, 0, y, text, 15, 250, fg, th["own"], "meta", right=c.w - 56) + 14
    if rng.random() < 0.6 and y < c.h - 140:
        face107(c, 12, y, 36, k["asker"], square=True)
        y = bubble(c, 56, y, pick(rng, k, ["好嘞，谢谢", "辛苦"], ["Cheers", "Thanks a lot"]), 15, 250, fg, th["other"], "meta") + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(44, c.h - 44, c.w - 110, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_reefer_mail(rng, scale, fonts):
    """A cold-chain firm's mail open in a webmail client: the subject, the From row naming the asker, To the
    mailbox's owner, Cc two colleagues; the request, the asker's signature, then a supermarket buyer's earlier mail
    under an 'original message' rule with its own From, Sent and To rows."""
    k = content107(rng, *novel.item(rng, MAIL107), no_size=0.1)
    c = Canvas(1240, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(0, 110, 160), (20, 120, 110), (60, 70, 150)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["北岸冷运 · 企业邮箱"], ["Northbight Cold Chain · Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(360, 11, 380, 30, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(374, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (235, 240, 245), "chrome")
    c.text_right(c.w - 20, 17, me, 13, (255, 255, 255), "meta")
    c.rect(0, 52, 200, c.h - 52, (245, 246, 248))
    c.rect(16, 66, 168, 36, accent, radius=18)
    c.text(58, 74, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  12", "待办", "已发送", "草稿", "客户询价", "车队调度", "回收站"]],
                             [["Inbox  12", "Flagged", "Sent", "Drafts", "Quotes", "Fleet", "Bin"]])):
        if i == 0:
            c.rect(8, 116, 184, 30, mix((245, 246, 248), accent, 0.15), radius=4)
        c.text(26, 122 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 230
    w = c.w - x - 40
    c.rect(200, 52, c.w - 200, 44, (255, 255, 255))
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发", "删除", "标记"]], [["Reply", "Reply all", "Forward", "Delete", "Flag"]]):
        c.text(bx, 65, b, 13, grey, "chrome")
        bx += c.width(b, 13) + 26
    c.rect(200, 96, c.w - 200, 1, rule)
    subject = pick(rng, k, ["新客户那边要用的东西，麻烦安排", "关于" + k["deliverable"]],
                   ["Something for the new account", "Re the " + k["deliverable"]])
    c.text(x, 112, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face107(c, x, 154, 44, k["asker"])
    mail = "%s@%s" % (rng.choice(["sales", "ops", "kam"]), ui(rng, k, ["beian-coldchain.cn"], ["northbight-cold.com"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄　送：", "时　间：")], [("From:", "To:", "Cc:", "Date:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 58, 152, labels[0], 12, grey, "chrome")
    c.text(x + 58 + lw, 151, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 13, True), 152, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 58, 172, labels[1], 12, grey, "chrome")
    c.text(x + 58 + lw, 172, me, 12, fg, "meta")
    c.text(x + 58, 192, labels[2], 12, grey, "chrome")
    c.text(x + 58 + lw, 192, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text(x + 58, 212, labels[3], 12, grey, "chrome")
    c.text(x + 58 + lw, 212, ui(rng, k, ["2025年12月17日 (周三) 06:48"], ["Wed 17 Dec 2025 06:48"]), 12, fg, "time")
    att = pick(rng, k, ["车型尺寸图.pdf  (1.2 MB)", "客户LOGO.ai  (860 KB)"], ["trailer_drawing.pdf  (1.2 MB)", "client_logo.ai  (860 KB)"])
    c.rect(x, 240, c.width(att, 12) + 48, 30, (246, 247, 249), radius=4, outline=rule)
    c.rect(x + 10, 248, 14, 14, accent, radius=2)
    c.text(x + 32, 247, att, 12, fg, "meta")
    c.rect(x, 284, w, 1, rule)
    y = 302
    c.text(x, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    buyer = d[3]
    y = lines_at(c, x, y, pick(rng, k, ["新签的商超客户下个月开始走我们的冷链线，客户的来信附在下面。",
                                        "{n}那边的合同签了，对方对车辆外观有要求，见下方邮件。"],
                                       ["The supermarket account starts on our routes next month; their buyer's mail is below.",
                                        "{n}'s contract is signed and they care how our kit looks, see underneath."]).format(n=buyer),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    c.text(x, y, pick(rng, k, ["多谢！"], ["Thanks,"]), 14, fg, "meta")
    y += 28
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["北岸冷运 大客户部"], ["Key Accounts · Northbight Cold Chain"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 139 %04d %04d"], ["Mob +47 9%d %05d"]) % (rng.randrange(1000, 9999), rng.randrange(1000, 9999)), 12,
           grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["------------------ 原始邮件 ------------------"], ["-------- Original message --------"]), 12, grey, "chrome")
    y += 24
    bmail = "buyer@" + ui(rng, k, ["xianduomart.com"], ["harbourfresh-stores.com"])
    qlabels = ui(rng, k, [("发件人：", "发送时间：", "收件人：")], [("From:", "Sent:", "To:")])
    for lab, val in zip(qlabels, ["%s <%s>" % (buyer, bmail), ui(rng, k, ["2025年12月15日 16:02"], ["15 December 2025 16:02"]), k["asker"]]):
        c.text(x, y, lab, 12, grey, "chrome", bold=True)
        c.text(x + c.width(lab, 12, True) + 6, y, val, 12, grey, "meta")
        y += 20
    y += 6
    quoted = pick(rng, k, ["您好，我司生鲜门店的冷链配送将于下月起交由贵司承运。为统一门店形象，进场车辆的外观和随货单据请符合我方品牌要求，"
                           "资料稍后发送。谢谢配合。"],
                  ["Hello, from next month your company will carry our chilled deliveries to all stores. Vehicles and paperwork "
                   "coming to our docks should fit our brand guide, which follows separately. Many thanks."])
    lines_at(c, x, y, quoted, 13, grey, "meta", w)
    return c, k["truth"]


def cx_coldstore_record(rng, scale, fonts):
    """A cold store's warehouse system open on a material request: a bordered table of label and value rows with the
    submitter, her area, the item, its size and the date it is wanted, the handler, who is copied and the customer it is
    for; the explanation; the store's room temperatures beside it with the shift on duty; the user signed in at the top
    and an alarm's toast acknowledged by a colleague."""
    k = content107(rng, *novel.item(rng, STORE107), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (234, 238, 242), fonts)
    fg, grey, rule = (28, 34, 42), (104, 114, 126), (210, 216, 224)
    accent = rng.choice([(0, 98, 150), (14, 110, 120), (40, 70, 130)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, (24, 42, 62))
    c.text(20, 13, ui(rng, k, ["海汇冷链 WMS"], ["Tidemark Cold Store WMS"]), 16, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["入库", "出库", "库存", "温控", "行政申请"]], [["Inbound", "Outbound", "Stock", "Temperature", "Admin"]])):
        c.text(240 + i * 100, 15, m, 13, (255, 255, 255) if i == 4 else (170, 184, 200), "chrome", bold=i == 4)
    c.text_right(c.w - 20, 16, ui(rng, k, ["当前用户：{n}"], ["Signed in: {n}"]).format(n=d[5]), 12, (210, 220, 230), "meta")
    px, pw = 24, 800
    c.text(px, 62, ui(rng, k, ["行政申请 / 物料制作 / 详情"], ["Admin / Printed material / Detail"]), 12, grey, "chrome")
    c.rect(px, 86, pw, c.h - 106, (255, 255, 255), radius=4)
    c.text(px + 20, 102, ui(rng, k, ["物料制作申请"], ["Printed material request"]), 18, fg, "meta", bold=True)
    c.text_right(px + pw - 20, 106, ui(rng, k, ["单号 XZ%s"], ["Ref. AD%s"]) % rng.randrange(202512000, 202512999), 12, grey, "meta")
    site = pick(rng, k, ["冻品一号库", "超低温库", "分拣月台"], ["Freezer 1", "Ultra-low room", "Picking dock"])
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属库区"], ["Area"]), site, "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["要求完成"], ["Wanted by"]), dash(due(k)), "body"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Copied to"]), d[1], "meta"),
            (ui(rng, k, ["关联客户"], ["For customer"]), d[2], "meta")]
    tx, tw, lw = px + 20, pw - 40, 150
    y = 140
    for label, value, role in rows:
        lines = wrap(c, value, 14, tw - lw - 24) or ["—"]
        h = 18 + 20 * len(lines)
        c.rect(tx, y, lw, h, (243, 246, 249), outline=rule)
        c.rect(tx + lw, y, tw - lw, h, (255, 255, 255), outline=rule)
        c.text(tx + 12, y + 10, label, 13, grey, "chrome")
        for j, line in enumerate(lines):
            c.text(tx + lw + 12, y + 9 + j * 20, line, 14, fg, role)
        y += h - 1
    y += 20
    c.text(tx, y, ui(rng, k, ["申请说明"], ["Notes"]), 14, grey, "chrome")
    why = pick(rng, k, ["客户审厂要求库内标识清楚统一，旧的都结霜看不清了。", "年前新客户要来验库。"],
               ["The customer's audit wants clear signs everywhere and ours are frosted over.", "A new customer walks the store before the holidays."])
    text = why + "\n" + asked(rng, k, size=False, deadline=False)
    lines = wrap(c, text, 14, tw - 28)
    c.rect(tx, y + 26, tw, len(lines) * 22 + 22, (250, 251, 252), radius=4, outline=rule)
    yy = y + 37
    for line in lines:
        c.text(tx + 14, yy, line, 14, fg, "meta" if line in why else "body")
        yy += 22
    y = yy + 30
    bx = tx + tw
    for i, b in enumerate(ui(rng, k, [["受理", "驳回", "转办"]], [["Accept", "Reject", "Reassign"]])):
        bw = c.width(b, 13) + 36
        bx -= bw
        c.rect(bx, y, bw, 34, accent if i == 0 else (255, 255, 255), radius=4, outline=None if i == 0 else rule)
        c.text(bx + 18, y + 8, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx -= 10
    y += 56
    c.rect(tx, y, tw, 1, rule)
    c.text(tx, y + 14, ui(rng, k, ["处理记录"], ["History"]), 14, grey, "chrome")
    log = [(ui(rng, k, ["12-16 06:20"], ["16/12 06:20"]), ui(rng, k, ["{n} 提交了申请"], ["{n} submitted the request"]).format(n=k["asker"])),
           (ui(rng, k, ["12-16 08:02"], ["16/12 08:02"]), ui(rng, k, ["系统 抄送给 {n}"], ["System copied {n}"]).format(n=d[1])),
           (ui(rng, k, ["12-16 09:45"], ["16/12 09:45"]), ui(rng, k, ["{n} 已查看"], ["{n} viewed it"]).format(n=d[0]))]
    yy = y + 44
    for stamp, what in log:
        if yy > c.h - 44:
            break
        c.circle(tx + 2, yy + 4, 9, accent)
        c.text(tx + 22, yy, stamp, 12, grey, "time")
        c.text(tx + 140, yy, what, 13, fg, "meta")
        yy += 26
    # the room temperatures
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 152, sw, 380, (255, 255, 255), radius=4)
    c.text(sx + 16, 168, ui(rng, k, ["库房实时温度"], ["Room temperatures"]), 15, fg, "chrome", bold=True)
    rooms = ui(rng, k, [["冻品一号库", "冻品二号库", "超低温库", "冷藏库", "分拣月台"]], [["Freezer 1", "Freezer 2", "Ultra-low", "Chiller", "Dock"]])
    temps = ["-18.%d°C" % rng.randrange(0, 9), "-19.%d°C" % rng.randrange(0, 9), "-55.%d°C" % rng.randrange(0, 9),
             "2.%d°C" % rng.randrange(0, 9), "8.%d°C" % rng.randrange(0, 9)]
    yy = 206
    for i, (room, t) in enumerate(zip(rooms, temps)):
        c.rect(sx + 12, yy - 6, sw - 24, 1, rule)
        c.circle(sx + 16, yy + 4, 10, (46, 160, 90) if i != 1 else (220, 140, 30))
        c.text(sx + 34, yy, room, 13, fg, "meta")
        c.text_right(sx + sw - 16, yy, t, 13, fg, "meta", bold=True)
        yy += 40
    c.text(sx + 16, yy + 10, ui(rng, k, ["当班：{n}"], ["On shift: {n}"]).format(n=d[4]), 13, grey, "meta")
    c.text(sx + 16, yy + 34, ui(rng, k, ["更新于 06:15"], ["Updated 06:15"]), 12, grey, "time")
    # the toast
    tx2, tw2 = c.w - 380, 356
    c.rect(tx2 + 3, 62 + 4, tw2, 74, (196, 202, 210), radius=6)
    c.rect(tx2, 62, tw2, 74, (255, 248, 236), radius=6, outline=(236, 190, 120))
    c.circle(tx2 + 16, 78, 20, (220, 140, 30))
    c.text(tx2 + 23, 80, "!", 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx2 + 48, 74, fit(c, ui(rng, k, ["冻品二号库温度告警已确认"], ["Freezer 2 alarm acknowledged"]), 14, tw2 - 64), 14, fg, "meta",
           bold=True)
    c.text(tx2 + 48, 100, fit(c, ui(rng, k, ["确认人：{n} · 1分钟前"], ["By {n} · 1 min ago"]).format(n=d[3]), 12, tw2 - 64), 12, grey, "meta")
    return c, k["truth"]


def cx_fair_sheet(rng, scale, fonts):
    """The wholesale market's shared sheet of the New Year fair's materials: a merged title row, then stall, merchant,
    item, size, wanted-by, requested-by, designer and progress columns; one row is the asker's request with its size
    and date in their cells, the others are other stalls' orders; a cell's note open on another row; the sheet's
    owner and who else is editing at the top."""
    k = stall107(rng, *novel.item(rng, FAIR107), no_size=0.1, no_deadline=0.1)
    c = Canvas(1620, 500, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (212, 214, 218)
    accent = rng.choice([(33, 115, 70), (200, 90, 20), (40, 90, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, mix((255, 255, 255), accent, 0.08))
    c.rect(14, 9, 26, 26, accent, radius=4)
    c.text(50, 12, ui(rng, k, ["东港市场年货节物料汇总.xlsx"], ["Eastquay New Year fair materials.xlsx"]), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 14, ui(rng, k, ["所有者：{o}    {n} 正在编辑"], ["Owner: {o}    {n} is editing"]).format(o=d[4], n=d[5]), 12,
                 grey, "meta")
    c.rect(0, 44, c.w, 30, (248, 248, 249))
    c.text(16, 51, ui(rng, k, ["开始   插入   公式   数据   审阅   视图"], ["Home   Insert   Formulas   Data   Review   View"]), 12, grey, "chrome")
    c.rect(0, 74, c.w, 28, (255, 255, 255))
    c.rect(0, 101, c.w, 1, rule)
    heads = ui(rng, k, [["档口", "商户", "物料内容", "尺寸", "要货日期", "需求人", "设计", "进度"]],
               [["Stall", "Trader", "Item", "Size", "Wanted by", "Requested by", "Designer", "Progress"]])
    widths = [80, 150, 330, 170, 190, 150, 130, 110]
    x0, y0 = 40, 112
    shops = pick(rng, k, [["鲜丰水产", "阿海冻品", "蓝湾海产", "金鳞干货", "顺潮贝类", "北冰洋冻品"]],
                 [["Fresh Tide Fish", "Polar Frozen", "Bluecove Seafoods", "Goldscale Dried", "Rocksalt Shellfish", "North Ice"]])
    errands = pick(rng, k, [[("价目表灯箱换片", "60×90cm"), ("试吃台桌布", "1.2×0.6m"), ("冰台防滑地贴", "—"), ("档口编号更新", "—"),
                             ("满减活动吊旗", "40×60cm")]],
                   [[("Price lightbox insert", "60 x 90 cm"), ("Tasting table cloth", "1.2 x 0.6 m"), ("Anti-slip floor decal", "—"),
                     ("Stall number refresh", "—"), ("Offer hanging flags", "40 x 60 cm")]])
    dates = ui(rng, k, [["1/06", "1/07", "1/07", "1/08", "1/09"]], [["6 Jan", "7 Jan", "7 Jan", "8 Jan", "9 Jan"]])
    states = ui(rng, k, [["已完成", "制作中", "待确认"]], [["Done", "In work", "To confirm"]])
    rows = []
    for i, (what, size) in enumerate(errands):
        rows.append(["%s-%02d" % ("ABC"[i % 3], rng.randrange(1, 40)), shops[i], what, size, dates[i], d[1 + i % 3],
                     d[(i + 1) % 3 + 1] if i % 2 else d[0], rng.choice(states), "meta"])
    target = rng.randrange(1, 5)
    rows.insert(target, ["B-%02d" % rng.randrange(1, 40), shops[5], asked(rng, k, size=False, deadline=False), dash(k["size_text"]),
                         dash(due(k)), k["asker"], d[0] if rng.random() < 0.6 else ui(rng, k, ["未分配"], ["—"]),
                         ui(rng, k, ["待排期"], ["Queued"]), "body"])
    c.rect(8, 78, 60, 20, (255, 255, 255), outline=rule)
    c.text(18, 81, "C%d" % (target + 3), 12, fg, "chrome")
    c.text(84, 80, "fx", 12, grey, "chrome")
    c.text(114, 80, fit(c, rows[target][2], 12, c.w - 140), 12, fg, "body")
    c.rect(0, y0 - 10, c.w, 10, (255, 255, 255))
    c.rect(0, y0, c.w, 22, (244, 244, 245))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 4, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 22, rule)
        x += w
    y = y0 + 22
    title = ui(rng, k, ["2026 年货节 · 档口物料需求"], ["2026 New Year fair · stall materials"])
    c.rect(0, y, 40, 32, (244, 244, 245), outline=rule)
    c.text(14, y + 9, "1", 11, grey, "chrome")
    c.rect(x0, y, sum(widths), 32, mix((255, 255, 255), accent, 0.18), outline=rule)
    c.text(x0 + (sum(widths) - c.width(title, 15, True)) / 2, y + 6, title, 15, fg, "chrome", bold=True)
    y += 32
    note_at = None
    chosen = rng.choice([n for n in range(len(rows)) if n != target])
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 14) or [""] if col in (2, 3, 4) else [fit(c, r[col], 13, widths[col] - 12)]
                 for col in range(8)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 40, rh, (244, 244, 245), outline=rule)
        c.text(14, y + 8, str(n + 2), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else (236, 238, 241), outline=rule)
            role = r[8]
            if role == "body":
                role = "sender" if col == 5 else "body" if col in (2, 3, 4) else "meta"
            for j, line in enumerate(cells[col]):
                c.text(x + 7, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n == chosen + 1:
            nx = x0 + sum(widths)
            c.draw.polygon([(c.px(nx - 8), c.px(y)), (c.px(nx), c.px(y)), (c.px(nx), c.px(y + 8))], fill=(220, 40, 40))
            note_at = (nx, y)
        if n == target + 1:
            c.rect(x0 + sum(widths[:2]) - 1, y - 1, widths[2] + 2, rh + 2, None, outline=(26, 115, 232))
        y += rh
    if note_at:
        nx, ny = note_at
        nw = 230
        note = pick(rng, k, ["{n}：这批吊旗跟去年一样，直接加印", "{n}：灯箱尺寸我再去量一下"],
                    ["{n}: same flags as last year, just reprint", "{n}: I'll measure the lightbox again"]).format(n=d[3])
        nl = wrap(c, note, 12, nw - 20)
        ny = min(ny, c.h - 50 - len(nl) * 18 - 20)
        c.rect(nx + 6, ny, nw, len(nl) * 18 + 18, (255, 250, 205), outline=(200, 190, 120))
        for j, line in enumerate(nl):
            c.text(nx + 16, ny + 9 + j * 18, line, 12, fg, "meta")
    c.rect(0, c.h - 30, c.w, 30, (241, 241, 242))
    for i, tab in enumerate(ui(rng, k, [["年货节物料", "档口名录", "收费明细"]], [["Fair materials", "Stalls", "Fees"]])):
        c.rect(50 + i * 130, c.h - 30, 126, 30, (255, 255, 255) if i == 0 else (241, 241, 242))
        c.text(64 + i * 130, c.h - 23, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_catalogue_doc(rng, scale, fonts):
    """A frozen food trader's catalogue copy in an online document, its comment column open: the asker's own comment
    on the heading asking for the design work with the designer @-mentioned, the designer's reply under it; a
    colleague's comment on a product's line and a resolved one; the document's owner and a viewer at the top."""
    k = content107(rng, *novel.item(rng, CATALOGUE107))
    c = Canvas(1280, 800, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 32, 36), (102, 106, 114), (222, 224, 228)
    accent = rng.choice([(0, 102, 204), (0, 128, 128), (170, 60, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 26, 30, accent, radius=3)
    c.text(56, 9, ui(rng, k, ["2026 冻品产品目录（文稿）"], ["2026 frozen range catalogue (copy)"]), 16, fg, "chrome")
    c.text(56, 33, ui(rng, k, ["所有者：{n} · 自动保存于 07:02"], ["Owner: {n} · saved 07:02"]).format(n=d[4]), 11, grey, "meta")
    c.text_right(c.w - 130, 20, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 12, 92, 32, accent, radius=16)
    c.text(c.w - 86, 18, ui(rng, k, ["分享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 56, c.w, 1, rule)
    px, pw = 40, 780
    c.rect(px, 76, pw, 740, (255, 255, 255), outline=rule)
    heading = pick(rng, k, ["冻品系列 · 产品一览"], ["Frozen range at a glance"])
    c.rect(px + 50, 106, c.width(heading, 24, True) + 8, 38, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(px + 54, 109, heading, 24, fg, "meta", bold=True)
    y = lines_at(c, px + 54, 164, pick(rng, k, ["全部产品船上急冻，全程-18°C以下冷链配送，可提供检验检疫证明。"],
                                           ["Everything is frozen at sea and kept below -18°C all the way, with health papers on request."]),
                 14, grey, "meta", pw - 110) + 14
    heads = ui(rng, k, [["品名", "规格", "产地", "包装"]], [["Product", "Grade", "Origin", "Pack"]])
    goods = pick(rng, k, [[("阿根廷红虾", "L1 20-30只/kg", "阿根廷", "2kg×6盒"), ("挪威三文鱼排", "200-250g", "挪威", "5kg/箱"),
                           ("北极甜虾", "70-90只/kg", "格陵兰", "1kg×10袋"), ("鳕鱼柳", "无骨去皮", "冰岛", "10kg/箱"),
                           ("帝王蟹腿", "3L", "俄罗斯", "5kg/箱")]],
                 [[("Argentine red prawn", "L1 20-30/kg", "Argentina", "6 x 2kg"), ("Salmon portions", "200-250g", "Norway", "5kg case"),
                   ("Cold-water prawns", "70-90/kg", "Greenland", "10 x 1kg"), ("Cod loins", "skinless", "Iceland", "10kg case"),
                   ("King crab legs", "3L", "Russia", "5kg case")]])
    xs = [px + 54, px + 280, px + 470, px + 600]
    c.rect(px + 50, y, pw - 100, 32, (240, 242, 245))
    for xx, h in zip(xs, heads):
        c.text(xx, y + 7, h, 13, fg, "chrome", bold=True)
    y += 32
    anchors = []
    for row in goods:
        for xx, cell in zip(xs, row):
            c.text(xx, y + 9, cell, 13, fg, "meta")
        anchors.append(y)
        c.rect(px + 50, y + 35, pw - 100, 1, rule)
        y += 36
    y += 20
    c.text(px + 54, y, pick(rng, k, ["包装与储运"], ["Packing and storage"]), 18, fg, "meta", bold=True)
    y = lines_at(c, px + 54, y + 36, pick(rng, k, ["所有产品采用真空单冻包装，外箱五层瓦楞纸板，标签注明捕捞海域、生产日期和批次号。到货后请立即放入-18°C以下冷库保存，解冻后不可再次冷冻。"],
                                              ["Every product is vacuum packed and individually frozen; outer cases are five-ply board, labelled "
                                               "with catch area, production date and lot number. Store at -18°C or below on arrival and never "
                                               "refreeze once thawed."]), 14, fg, "meta", pw - 110, 1.7) + 20
    lines_at(c, px + 54, y, pick(rng, k, ["联系我们：订货热线 400-8%02d-%04d，最低起订 1 托。" % (rng.randrange(10, 99), rng.randrange(1000, 9999))],
                                     ["Orders: 0800 %03d %04d · minimum order one pallet." % (rng.randrange(100, 999), rng.randrange(1000, 9999))]),
             13, grey, "meta", pw - 110)
    cx = px + pw + 24
    cw = c.w - cx - 20
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    threads = [(k["asker"], ask, 90, "body", [(d[0], pick(rng, k, ACKS107, EN_ACKS107))]),
               (d[1], pick(rng, k, ["红虾的规格写错了，是20-30只", "三文鱼产地要不要加上渔场名？"],
                               ["The prawn grade is 20-30, not 30-40", "Should the salmon name its farm?"]), anchors[1] - 20, "meta", []),
               (d[3], pick(rng, k, ["包装一栏已统一单位", "已删掉旧的热线号码"], ["Pack sizes now use one unit", "Old hotline number removed"]),
                anchors[3], "resolved", [])]
    y = 76
    stamps = iter(ui(rng, k, [["06:41", "06:55", "昨天 19:30", "昨天 17:05"]], [["6:41 AM", "6:55 AM", "Yesterday 7:30 PM", "Yesterday 5:05 PM"]]))
    for who, text, anchor, role, replies in threads:
        y = max(y, anchor - 10)
        lines = wrap(c, text, 13, cw - 28)
        rlines = [wrap(c, rtext, 13, cw - 28) for _, rtext in replies]
        h = 62 + len(lines) * 20 + sum(46 + len(rl) * 20 for rl in rlines)
        mine = role == "body"
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=accent if mine else rule)
        face107(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 46, y + 29, next(stamps), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 52
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, role if role == "body" else "meta")
            yy += 20
        yy += 6
        for (rwho, rtext), rl in zip(replies, rlines):
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            face107(c, cx + 14, yy + 10, 20, rwho)
            c.text(cx + 42, yy + 11, fit(c, rwho, 12, cw - 150), 12, fg, "meta", bold=True)
            c.text_right(cx + cw - 14, yy + 12, next(stamps), 11, grey, "time")
            yy += 38
            for line in rl:
                c.text(cx + 14, yy, line, 13, fg, "meta")
                yy += 20
            yy += 8
        y += h + 16
    return c, k["truth"]


def cx_paper_slip(rng, scale, fonts):
    """A seafood trading house's paper request slip for printed material, filled in by hand and photographed on a
    desk: printed labels in a ruled table (date, department, item, size, wanted by, what it is for, the request), the
    use naming a customer; at the foot the applicant's signature under the request, the department head's and the
    design desk's receiver beside it; a red company stamp."""
    k = content107(rng, *novel.item(rng, SLIP107), no_size=0.1, no_deadline=0.1)
    c = Canvas(900, 1000, scale, (96, 84, 72), fonts)
    d = k["decoys"]
    paper = (250, 248, 240)
    ink, blue = (40, 40, 44), (28, 52, 140)
    c.rect(60, 40, 780, 920, paper)
    c.text(60 + (780 - c.width(ui(rng, k, ["蓝湾海产有限公司"], ["Bluecove Seafoods Ltd"]), 16)) / 2, 70,
           ui(rng, k, ["蓝湾海产有限公司"], ["Bluecove Seafoods Ltd"]), 16, ink, "chrome")
    title = ui(rng, k, ["宣传物料制作申请单"], ["PRINTED MATERIAL REQUEST"])
    c.text(60 + (780 - c.width(title, 24, True)) / 2, 98, title, 24, ink, "chrome", bold=True)
    c.text(620, 142, ui(rng, k, ["编号：No. 0%d"], ["No. 0%d"]) % rng.randrange(1000, 9999), 12, ink, "chrome")
    tx, tw, lw = 100, 700, 150
    customer = d[2]
    use = pick(rng, k, ["给{n}的新店做陈列用", "{n}订货会上要摆"], ["For {n}'s new shop", "To show at {n}'s buyers' day"]).format(n=customer)
    rows = [(ui(rng, k, ["申请日期"], ["Date"]), ui(rng, k, ["2025年12月16日"], ["16/12/2025"]), "time"),
            (ui(rng, k, ["申请部门"], ["Department"]), pick(rng, k, ["批发二部", "进口冻品部"], ["Wholesale 2", "Imports"]), "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
            (ui(rng, k, ["需完成日期"], ["Needed by"]), due(k), "body"),
            (ui(rng, k, ["用途"], ["Use"]), use, "meta")]
    y = 170
    c.rect(tx, y, tw, 1, ink)
    for label, value, role in rows:
        h = 46
        c.rect(tx, y, 1, h, ink)
        c.rect(tx + lw, y, 1, h, ink)
        c.rect(tx + tw, y, 1, h, ink)
        c.text(tx + 12, y + 14, label, 14, ink, "chrome")
        if value:
            pen_text(c, HAND107, tx + lw + 14, y + 10, in_pen(c, HAND107, fit, value, 19, tw - lw - 30), 19, blue, role)
        y += h
        c.rect(tx, y, tw, 1, ink)
    # the request, written across the big box
    bh = 190
    c.rect(tx, y, 1, bh, ink)
    c.rect(tx + tw, y, 1, bh, ink)
    c.text(tx + 12, y + 12, ui(rng, k, ["制作内容及要求："], ["What is wanted:"]), 14, ink, "chrome")
    yy = y + 48
    for line in in_pen(c, HAND107, wrap, asked(rng, k, size=False, deadline=False), 20, tw - 60):
        pen_text(c, HAND107, tx + 30, yy, line, 20, blue, "body")
        yy += 36
    extra = "PS: logo as on our cartons, photos to follow" if k["english"] else "附：LOGO按纸箱上的，照片随后发"
    pen_text(c, HAND107, tx + 30, yy + 8, extra, 18, blue, "meta")
    y += bh
    c.rect(tx, y, tw, 1, ink)
    # the signatures
    y += 34
    sign = [(ui(rng, k, ["申请人（签字）："], ["Applicant (sign):"]), k["asker"], "sender"),
            (ui(rng, k, ["部门负责人："], ["Head of dept:"]), d[0], "meta"),
            (ui(rng, k, ["设计部接收："], ["Received (design):"]), d[1], "meta")]
    for i, (label, who, role) in enumerate(sign):
        sx, sy = (tx, y) if i == 0 else (tx + 380, y + (i - 1) * 70)
        c.text(sx, sy, label, 14, ink, "chrome")
        lw2 = c.width(label, 14)
        c.rect(sx + lw2, sy + 26, 170, 1, ink)
        pen_text(c, HAND107, sx + lw2 + 10, sy - 6, who, 22, blue, role)
    c.text(tx, y + 70, ui(rng, k, ["日期：12月16日"], ["Date: 16 Dec"]), 14, ink, "chrome")
    sx, sy = tx + 570, y + 110
    c.draw.ellipse([c.px(sx), c.px(sy), c.px(sx + 110), c.px(sy + 110)], outline=(200, 40, 40), width=max(2, c.px(3)))
    c.text(sx + 44, sy + 26, "★", 22, (200, 40, 40), "chrome")
    seal = ui(rng, k, ["业务专用章"], ["BLUECOVE"])
    c.text(sx + 55 - c.width(seal, 13) / 2, sy + 66, seal, 13, (200, 40, 40), "chrome")
    c.text(tx, 900, ui(rng, k, ["第一联 申请部门留存  第二联 设计部"], ["White copy: department · Yellow copy: design desk"]), 11, ink,
           "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_merchant_post(rng, scale, fonts):
    """A post in the wholesale market's merchant app on a phone: the asker's byline over it ("Posted by" her, or her
    name over "published at" with her stall), the request in its text, photos, who liked it, then comments written
    as "name: text" where the market's design desk answers her and another merchant @-mentions a third."""
    k = stall107(rng, *novel.item(rng, FORUM107))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["东港商户圈"], ["Eastquay Traders"]), "chrome")
    y = 88
    stall = pick(rng, k, ["冻品区B-%02d", "活鲜区A-%02d"], ["Hall B, stall %d", "Live hall, stall %d"]) % rng.randrange(1, 60)
    face107(c, 16, y, 42, k["asker"])
    english_byline = k["ui_en"]
    if english_byline:
        c.text(68, y + 2, "Posted by", 12, grey, "chrome")
        c.text(68 + c.width("Posted by ", 12), y, fit(c, k["asker"], 15, 220), 15, fg, "sender", bold=True)
        c.text(68, y + 24, "%s · %s" % (stall, when107(rng, k)), 12, grey, "meta")
    else:
        c.text(68, y, fit(c, k["asker"], 15, 220), 15, fg, "sender", bold=True)
        c.text(68, y + 24, "%s · 发布于 %s" % (stall, rng.choice(["05:12", "今天 04:48", "昨天 21:30"])), 12, grey, "meta")
    c.rect(c.w - 76, y + 6, 60, 26, None, outline=accent, radius=13)
    c.text(c.w - 62, y + 10, ui(rng, k, ["关注"], ["Follow"]), 12, accent, "chrome")
    y += 58
    chip(c, 16, y, ui(rng, k, ["#求设计"], ["#design wanted"]), 12, accent, mix(th["panel"], accent, 0.12), "chrome")
    y += 34
    intro = pick(rng, k, ["今年开海第一船的货下周到，想好好宣传一下。", "档口准备做直播卖货了。"],
                 ["First boat of the season lands next week and we want people to know.", "We're starting live sales from the stall."])
    y = lines_at(c, 16, y, intro, 15, fg, "meta", c.w - 32) + 2
    y = lines_at(c, 16, y, asked(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 32) + 10
    pw = (c.w - 32 - 12) / 3
    for i in range(3):
        c.rect(16 + i * (pw + 6), y, pw, pw, mix(th["panel"], gen.AVATARS[(i + 3) % len(gen.AVATARS)], 0.35), radius=4)
    y += pw + 14
    likes = ui(rng, k, ["♡ {a}、{b} 等 %d 人觉得很赞"], ["♡ {a}, {b} and %d others"]).format(a=d[3], b=d[4]) % rng.randrange(3, 30)
    c.text(16, y, fit(c, likes, 12, c.w - 32), 12, grey, "meta")
    y += 24
    c.rect(0, y, c.w, 8, mix(th["panel"], fg, 0.05))
    y += 20
    c.text(16, y, ui(rng, k, ["评论 3"], ["Comments 3"]), 14, fg, "chrome", bold=True)
    y += 30
    sep = "：" if not k["ui_en"] else ": "
    comments = [(d[0], ui(rng, k, ["回复 {n}"], ["replying to {n}"]).format(n=k["asker"]) + sep + pick(rng, k, ACKS107, EN_ACKS107)),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER107S, EN_CHATTER107S))),
                (d[3], pick(rng, k, ["第一船的带鱼给我留两箱", "支持！"], ["Save me two boxes of the first catch", "Good luck with it!"]))]
    badge = ui(rng, k, ["市场设计服务"], ["Market design desk"])
    hour = rng.choice([6, 7, 8])
    for i, (who, text) in enumerate(comments):
        face107(c, 16, y, 30, who)
        head = who + (" · " + badge if i == 0 else "")
        c.text(56, y, fit(c, head, 12, c.w - 120), 12, grey, "meta", bold=True)
        c.text_right(c.w - 16, y, "%02d:%02d" % (hour, 12 + i * 9 + rng.randrange(0, 8)), 11, grey, "time")
        y = lines_at(c, 56, y + 20, text, 14, fg, "meta", c.w - 72, 1.45) + 14
        if y > c.h - 90:
            break
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 110, 36, th["panel"], radius=18)
    c.text(30, c.h - 36, ui(rng, k, ["说点什么…"], ["Add a comment…"]), 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 36, "♡ %d" % rng.randrange(3, 40), 14, grey, "chrome")
    return c, k["truth"]


def cx_lock_notices(rng, scale, fonts):
    """A phone's lock screen before dawn: the clock and date, then notifications: the market's group chat with two
    merchants' lines, a cloud drive's "X shared a file with you" carrying the asker's note with the request, a
    reefer truck's arrival with its driver, and the day's first calendar item with its organiser."""
    k = content107(rng, *novel.item(rng, LOCK107))
    top, bottom = rng.choice([((18, 40, 70), (60, 110, 140)), ((30, 30, 46), (90, 60, 90)), ((10, 60, 70), (30, 120, 120))])
    c = Canvas(390, 844, scale, top, fonts)
    for i in range(0, 844, 6):
        c.rect(0, i, 390, 6, mix(top, bottom, i / 844))
    white, soft = (255, 255, 255), (226, 232, 238)
    d = k["decoys"]
    c.text(18, 12, rng.choice(["中国移动", "Telenor", "中国联通"]), 12, white, "chrome")
    c.text_right(c.w - 16, 12, "%d%%" % rng.randrange(30, 99), 12, white, "chrome")
    clock = "%d:%02d" % (rng.randrange(4, 7), rng.randrange(0, 60))
    c.text((c.w - c.width(clock, 64)) / 2, 60, clock, 64, white, "chrome")
    date = ui(rng, k, ["12月17日 星期三"], ["Wednesday 17 December"])
    c.text((c.w - c.width(date, 16)) / 2, 150, date, 16, soft, "time")
    card, fg, grey = (246, 247, 249), (24, 26, 30), (104, 108, 116)
    px, pw = 12, c.w - 24
    y = 210

    def notice(app, when, h, colour):
        c.rect(px, y, pw, h, card, radius=14)
        c.rect(px + 12, y + 12, 18, 18, colour, radius=4)
        c.text(px + 38, y + 12, app, 12, grey, "chrome")
        c.text_right(px + pw - 12, y + 12, when, 11, grey, "time")
        return y + 38

    # the group chat
    yy = notice(ui(rng, k, ["冻品商户群"], ["Frozen hall traders"]), ui(rng, k, ["现在"], ["now"]), 92, (7, 193, 96))
    sep = "：" if not k["english"] else ": "
    for who, text in [(d[1], pick(rng, k, CHATTER107, EN_CHATTER107)), (d[2], pick(rng, k, CHATTER107S, EN_CHATTER107S))]:
        c.text(px + 12, yy, fit(c, who + sep + text, 13, pw - 24), 13, fg, "meta")
        yy += 20
    y += 104
    # the shared file with its note
    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["「%s 参考图」", "「%s 文字和价格」"], ["\"%s - references\"", "\"%s - copy and prices\""]) % k["deliverable"]
    note = asked(rng, k, joined=rng.random() < 0.6)
    vlines = wrap(c, verb, 14, pw - 24)
    nlines = wrap(c, note, 13, pw - 40)
    h = 38 + len(vlines) * 21 + 24 + len(nlines) * 19 + 14
    yy = notice(ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["3分钟前"], ["3m ago"]), h, (51, 112, 255))
    for line in vlines:
        if k["asker"] in line:
            named_line(c, px + 12, yy, line, k["asker"], 14, fg, True)
        else:
            c.text(px + 12, yy, line, 14, fg, "meta", True)
        yy += 21
    c.text(px + 12, yy, fit(c, doc, 13, pw - 24), 13, grey, "meta")
    yy += 24
    c.rect(px + 12, yy - 2, 3, len(nlines) * 19, grey)
    for line in nlines:
        c.text(px + 24, yy, line, 13, fg, "body")
        yy += 19
    y += h + 12
    # the truck
    yy = notice(ui(rng, k, ["冷链调度"], ["Fleet"]), ui(rng, k, ["25分钟前"], ["25m ago"]), 72, (230, 120, 40))
    plate = ui(rng, k, ["闽D·%d%dF7" % (rng.randrange(1, 9), rng.randrange(10, 99))], ["RF%d %dKX" % (rng.randrange(10, 99), rng.randrange(1, 9))])
    c.text(px + 12, yy, fit(c, ui(rng, k, ["{p} 已到达3号月台 · 司机 {n}"], ["{p} at bay 3 · driver {n}"]).format(p=plate, n=d[3]), 13, pw - 24),
           13, fg, "meta")
    y += 84
    if y + 72 < c.h - 90:
        yy = notice(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["1小时前"], ["1h ago"]), 72, (214, 85, 60))
        c.text(px + 12, yy, fit(c, ui(rng, k, ["08:30 年货节筹备会 · 组织者 {n}"], ["8:30 fair planning · organiser {n}"]).format(n=d[4]), 13,
                                 pw - 24), 13, fg, "meta")
    c.circle(36, c.h - 78, 46, mix(top, (255, 255, 255), 0.2))
    c.circle(c.w - 82, c.h - 78, 46, mix(top, (255, 255, 255), 0.2))
    c.rect(c.w / 2 - 66, c.h - 14, 132, 5, white, radius=3)
    return c, k["truth"]


LOOKS107 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS107, "novel107.")
