#!/usr/bin/python3 -B
"""A hundred-and-sixth group of screens, all from car-park operators, toll
roads and EV-charging networks (a charging network's field team in a group
chat on a phone, a toll road company's mail with the highway authority's
notice forwarded under the signature, a car-park operator's works board with
one card's drawer open, a shared sheet of new charging sites, a car park's
tariff and signage document with its comment column, a toll plaza's shift
handover book photographed, the charging network's staff community with a
post and its comments, a phone's lock screen full of notifications), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel106.py --out DIR [--seed novel106] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel106.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON106 = "夏秦严顾贺汤武莫邵毛"
RARE106 = "酆"
GIVEN106 = ["电驰", "桩宁", "岚驰", "畅达", "舜通", "逸途", "泊畅", "衡通", "昭行", "履坦", "允通", "骁驰", "驿宁", "骅然", "骥平"]
EN_FIRST106 = ["Aethelstan", "Cenric", "Nicodemus", "Eldred", "Emlyn", "Dagobert", "Hengist", "Iseult", "Odo", "Pernel",
               "Lanfranc", "Sabra", "Waleran"]
EN_LAST106 = ["Scrope", "Umfraville", "Warrender", "Aglionby", "Dimsdale", "Juxon", "Kynaston", "Lygon", "Pakenham", "Rolleston",
              "Uvedale", "Waldegrave", "Yarborough", "Zouche", "Carbery", "Garthwaite", "Killigrew", "Rathmore", "Challoner",
              "Pountney", "Wardell"]
PINYIN106 = ["Gu Shuntong", "Shao Hengtong", "Qin Zhaoxing", "He Yitu", "Mo Yitong", "Xia Yuntong"]

ASKS106 = ["想请设计组帮忙做个{d}", "{d}有设计同事能接一下吗", "运维这边缺一份{d}，辛苦了", "能不能给我们出一版{d}"]
EN_ASKS106 = ["Could design knock together a {d} for us?", "Ops is short of a {d}", "Anyone free to lay out a {d}?",
              "Is there room in design's queue for a {d}?"]
# gantry banners and car-park signs are measured large, decals and cards small, leaflets as pages, app images in pixels
LARGE106 = ([("640×860mm 铝板", "640mm×860mm"), ("宽4.8米 高1.4米", "4.8m×1.4m"), ("80×240厘米", "80cm×240cm"),
             ("1200×2400mm", "1200mm×2400mm")],
            [("640 x 860 mm, aluminium", "640mm×860mm"), ("4.8 m wide by 1.4 m high", "4.8m×1.4m"), ("80 x 240 cm", "80cm×240cm"),
             ("1200 by 2400 mm", "1200mm×2400mm")])
SMALL106 = ([("92×57毫米", "92mm×57mm"), ("A7 双面过膜", "A7"), ("115×72mm", "115mm×72mm"), ("16×11cm", "16cm×11cm")],
            [("92 x 57 mm", "92mm×57mm"), ("A7, laminated on both faces", "A7"), ("115 by 72mm", "115mm×72mm")])
PAGE106 = ([("A4 双折页", "A4"), ("208×286毫米", "208mm×286mm"), ("A5 订口装 16页", "A5")],
           [("A4, folded twice into a roll", "A4"), ("208 x 286 mm", "208mm×286mm"), ("A5, stapled, 16pp", "A5")])
SCREEN106 = ([("1080*1488", "1080×1488"), ("828×1472", "828×1472"), ("1920*520 横条", "1920×520")],
             [("1080 x 1488 px", "1080×1488"), ("828 by 1472", "828×1472"), ("1920 x 520, a wide strip", "1920×520")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT106 = [(("充电站开业海报", "开业海报"), ("charging hub opening poster", "opening poster"), [LARGE106, SCREEN106]),
           (("超充车位指引立牌", "超充车位指引"), ("ultra-rapid bay direction sign", "bay direction sign"), [LARGE106]),
           (("谷时电价朋友圈图", "谷时电价"), ("off-peak tariff social tile", "off-peak tariff"), [SCREEN106])]
MAIL106 = [(("节假日免费通行公告牌", "免费通行"), ("holiday toll-free notice board", "toll-free notice"), [LARGE106]),
           (("ETC办理宣传折页", "ETC办理"), ("tag sign-up leaflet", "tag sign-up"), [PAGE106]),
           (("收费员服务岗牌", "服务岗牌"), ("toll collector courtesy badge", "courtesy badge"), [SMALL106])]
BOARD106 = [(("地库楼层导视", "楼层导视"), ("basement level wayfinding panels", "level wayfinding"), [LARGE106]),
            (("包月续费提示牌", "包月续费"), ("season permit renewal notice", "season permit"), [LARGE106, SMALL106]),
            (("限高杆警示贴", "限高杆"), ("height barrier warning decal", "height barrier"), [SMALL106, LARGE106])]
SHEET106 = [(("桩体编号贴", "桩体编号"), ("charger number decals", "number decals"), [SMALL106]),
            (("场站入口灯柱", "入口灯柱"), ("forecourt lightbox sign", "forecourt lightbox"), [LARGE106]),
            (("扫码充电指引卡", "扫码充电"), ("scan-to-charge how-to card", "scan-to-charge"), [SMALL106, PAGE106])]
DOC106 = [(("停车计费规则公示牌", "计费规则"), ("parking tariff board", "parking tariff"), [LARGE106]),
          (("寻车指引图", "寻车指引"), ("find-your-car map", "find-your-car"), [LARGE106, SCREEN106]),
          (("车牌识别自动缴费说明页", "自动缴费"), ("pay-by-plate explainer page", "pay-by-plate"), [PAGE106, SCREEN106])]
HANDOVER106 = [(("收费亭窗口提示贴", "窗口提示贴"), ("booth window sticker", "booth window"), [SMALL106]),
               (("超限检测站告示", "超限检测"), ("overweight checkpoint notice", "overweight checkpoint"), [LARGE106]),
               (("应急车道警示横幅", "应急车道"), ("hard shoulder warning banner", "hard shoulder"), [LARGE106])]
POST106 = [(("充电App启动页", "启动页"), ("charging app start-up screen", "start-up screen"), [SCREEN106]),
           (("车主会员日长图", "车主会员日"), ("drivers' members day graphic", "members day"), [SCREEN106]),
           (("充电地图更新推送图", "充电地图"), ("charge map update push image", "charge map"), [SCREEN106])]
LOCK106 = [(("换电站指引海报", "换电站"), ("battery swap bay poster", "swap bay"), [LARGE106, SCREEN106]),
           (("夜间停车优惠海报", "夜间停车"), ("overnight parking offer poster", "overnight parking"), [LARGE106, SCREEN106]),
           (("新能源专用车位地贴", "专用车位"), ("EV-only bay floor marking", "EV-only bay"), [LARGE106])]

SIZE_FORMS106 = ["按{s}出成品", "尺寸取{s}", "画面出{s}"]
EN_SIZE_FORMS106 = ["sized up at {s}", "to come out at {s}", "with the artwork {s}"]
DEADLINES106 = [("周五早高峰前", "周五早高峰"), ("12月29日中午12点前", "12月29日中午12点"), ("新桩通电前", "新桩通电"),
                ("下周三场站交付前", "下周三场站交付"), ("元旦车流高峰前", "元旦车流高峰"), ("后天傍晚六点一刻", "后天傍晚六点一刻")]
EN_DEADLINES106 = [("before Friday's morning rush", "Friday's morning rush"), ("by midday on the 29th", "midday on the 29th"),
                   ("before the new chargers are switched on", "new chargers are switched on"),
                   ("by Wednesday's site handover", "Wednesday's site handover"), ("before the tariff change on the 1st", "tariff change on the 1st")]
DEADLINE_FORMS106 = ["{t}得装到现场", "{t}务必出稿", "{t}要能挂出去"]
EN_DEADLINE_FORMS106 = ["we'll be needing it {t}", "{t}, not a day later", "please have it done {t}"]
# toll plazas and car parks ask and set dates in words of their own
ASKS106S = ["我们这边想做一个{d}，麻烦设计帮忙", "{d}能排期做一下吗", "现场急需{d}，拜托各位"]
EN_ASKS106S = ["Could design make the site a {d}?", "We're after a {d} out here", "Any hope of a {d} for us?"]
DEADLINES106S = [("春节返程高峰前", "春节返程高峰"), ("下周一零点切换前", "下周一零点切换"), ("12月31日下午三点前", "12月31日下午三点"),
                 ("道路巡检前", "道路巡检"), ("本周六夜班前", "本周六夜班")]
EN_DEADLINES106S = [("before the return-trip peak", "return-trip peak"), ("by the Monday midnight switchover", "Monday midnight switchover"),
                    ("by 3pm on the 31st", "3pm on the 31st"), ("before the road inspection", "road inspection"),
                    ("by Saturday's night shift", "Saturday's night shift")]
CHATTER106 = ["7号桩枪头线缆又被压了", "电表读数月底要抄", "配电柜钥匙在值班室", "运维车下午去换熔断器", "桩位被燃油车占了两个"]
EN_CHATTER106 = ["Connector on bay 7 has been run over again", "Meter readings due at month end", "The switchgear key is in the office",
                 "Van goes out for fuses this afternoon"]
ACKS106 = ["好的，参考图发我一下", "没问题，明早出初稿", "收到，我按品牌规范来", "行，文案定了发我"]
EN_ACKS106 = ["Sure, send me some references", "Will have a first draft tomorrow morning", "I'll keep to the brand guide",
              "Happy to, send the wording when it's settled"]
ACKS106S = ["收到，道闸照片发我", "好的，本周给你排上", "了解，先拿旧牌子改"]
EN_ACKS106S = ["Sure, send a photo of the barrier", "Fine, it's in this week", "Noted, I'll start from the old board"]
CHATTER106S = ["ETC天线下午厂家来修", "道闸抬杆慢，已报修", "备用票据本周要盘点"]
EN_CHATTER106S = ["Tag reader engineer due this afternoon", "Barrier arm is slow, job raised", "Spare ticket rolls to be counted"]


person106 = novel.person_of(EN_FIRST106, EN_LAST106, PINYIN106, ["Gu", "Qin", "Shao"], RARE106, COMMON106, GIVEN106, rare_share=0.02)


WORDS106 = dict(person=person106, asks=(ASKS106, EN_ASKS106), deadlines=(DEADLINES106, EN_DEADLINES106),
                size_forms=(SIZE_FORMS106, EN_SIZE_FORMS106), deadline_forms=(DEADLINE_FORMS106, EN_DEADLINE_FORMS106),
                mend=novel.as_written)


content106 = novel.content_of(WORDS106, EN_FIRST106, EN_LAST106)
road106 = novel.content_of(dict(WORDS106, asks=(ASKS106S, EN_ASKS106S), deadlines=(DEADLINES106S, EN_DEADLINES106S)),
                           EN_FIRST106, EN_LAST106)


def when106(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "16:08", "昨天 21:15"], ["just now", "4 min ago", "4:08 PM", "Yesterday 9:15 PM"])


def others106(rng, k, n):
    """n more people of the screen (drivers, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person106)


def plate106(rng, k):
    return ui(rng, k, ["粤B·%s%03d", "沪A·%s%03d", "浙A·%s%03d"], ["KX%s %03d", "LB%s %03d"]) % (rng.choice("DFGK"), rng.randrange(100, 999))


HAND106 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_field_group(rng, scale, fonts):
    """A charging network's field team in a group chat on a phone: the duty lead's pinned notice, a fault alert card
    posted by the monitoring bot naming the engineer it is given to, chatter, then the asker (the name and a post tag
    over the bubbles) telling of a driver's complaint and asking for the design work; the designer replies quoting
    the asker."""
    k = content106(rng, *novel.item(rng, CHAT106))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["电途充电·城东运维(%d)"], ["Ampway East crew (%d)"]) % rng.randrange(9, 40), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["本周巡检表周五前交", "充电枪消毒每天两次"], ["Inspection sheets by Friday", "Wipe the connectors twice a day"]),
                       12, c.w - 28), 12, fg, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    driver = others106(rng, k, 1)[0]
    bot = ui(rng, k, ["告警助手"], ["Alert bot"])
    post = pick(rng, k, ["场站主管", "片区经理"], ["Site lead", "Area manager"])
    items = [(bot, "card", None),
             (d[1], pick(rng, k, ["收到，我过去看看", "@{m} 备件还有吗"], ["On my way", "@{m} any spare cables left?"]).format(m=d[2]), "meta"),
             ("time", when106(rng, k), None),
             (k["asker"], pick(rng, k, ["刚才车主{n}打电话投诉，说找不到充电位", "车主{n}在评论区说站里指示看不清"],
                                ["A driver, {n}, rang to complain he couldn't find the bays",
                                 "{n} left a review saying our signs are hard to read"]).format(n=driver), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], "quote", None))
    y = 120
    prev = None
    for name, text, role in items:
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name != prev:
            face(c, 12, y, 36, name, square=True)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            if name == k["asker"]:
                chip(c, 62 + c.width(name, 11), y - 3, post, 9, (255, 255, 255), mix(accent, grey, 0.3), "meta")
            y += 17
        prev = name
        if text == "card":
            cw = 270
            c.rect(56, y, cw, 112, th["other"], radius=8)
            c.rect(56, y, cw, 30, mix(th["other"], (220, 60, 50), 0.25), radius=8)
            c.text(68, y + 7, ui(rng, k, ["设备离线告警"], ["Charger offline"]), 13, fg, "meta", bold=True)
            c.text(68, y + 40, fit(c, pick(rng, k, ["站点：东湖P2 · 7号桩", "站点：科技园 · 3号桩"], ["Site: Lakeside P2 · bay 7",
                                                                                  "Site: Science Park · bay 3"]), 12, cw - 24), 12, fg, "meta")
            c.text(68, y + 62, fit(c, ui(rng, k, ["指派：{n}"], ["Assigned to {n}"]).format(n=d[1]), 12, cw - 24), 12, fg, "meta")
            c.text(68, y + 84, ui(rng, k, ["离线时长 42 分钟"], ["Offline for 42 min"]), 11, grey, "time")
            y += 126
            continue
        if text == "quote":
            quote = ui(rng, k, ["「{n}：{q}」"], ["\"{n}: {q}\""]).format(n=k["asker"], q=fit(c, parts[0], 11, 140))
            y = bubble(c, 56, y, pick(rng, k, ACKS106, EN_ACKS106), 14, 250, fg, th["other"], "meta") + 4
            c.rect(56, y, min(c.width(quote, 11) + 16, 300), 22, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 4, fit(c, quote, 11, 284), 11, grey, "meta")
            y += 30
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 12
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_toll_mail(rng, scale, fonts):
    """A toll road company's webmail open on one message: From, To and Cc rows, the request under a greeting to the
    designer, the asker's signature block, and under it the highway authority's notice forwarded with its own From
    and To rows; the mailbox owner named at the top right."""
    k = road106(rng, *novel.item(rng, MAIL106), no_size=0.1)
    c = Canvas(1200, 740, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(0, 100, 70), (20, 80, 160), (170, 90, 0)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["通衢高速 企业邮箱"], ["Tollvane Motorways Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(300, 11, 400, 30, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(314, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (240, 244, 246), "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 18, me, 13, (255, 255, 255), "meta")
    c.rect(0, 52, 170, c.h - 52, (245, 246, 247))
    c.rect(16, 68, 138, 34, accent, radius=17)
    compose = ui(rng, k, ["写信"], ["Compose"])
    c.text(85 - c.width(compose, 13) / 2, 76, compose, 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  12", "已发送", "草稿", "路政通知", "收费站", "已删除"]],
                             [["Inbox  12", "Sent", "Drafts", "Authority", "Plazas", "Bin"]])):
        c.text(26, 124 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    x = 200
    w = c.w - x - 40
    c.text(x, 68, ui(rng, k, ["← 返回   归档   删除   标记未读"], ["← Back   Archive   Delete   Mark unread"]), 12, grey, "chrome")
    c.rect(x, 94, w, 1, rule)
    subject = pick(rng, k, ["转发：关于{d}的需求", "需要设计支持：{d}"], ["Fwd: {d} needed", "Design help: {d}"]).format(d=k["deliverable"])
    c.text(x, 108, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 148, 40, k["asker"])
    mail = ui(rng, k, ["{p}@tongqu-gs.cn"], ["{p}@tollvane.co.uk"]).format(p=rng.choice(["plaza.ops", "west.plaza", "toll.ops"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 146, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 145, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 13, True), 146, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 167, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 167, me, 12, fg, "meta")
    c.text(x + 52, 187, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 187, "%s, %s" % (d[1], d[2]) if k["english"] else "%s；%s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(c.w - 40, 146, ui(rng, k, ["12月16日 周二 08:47"], ["Tue 16 Dec, 08:47"]), 12, grey, "time")
    c.rect(x, 214, w, 1, rule)
    y = 230
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["路政那边发来通知（见下方转发），站里得提前准备。", "下面是路政支队的通知，节前要求各站落实。"],
                                       ["The highway authority's notice is forwarded below; the plaza has to be ready for it.",
                                        "See the authority's note underneath, which every plaza must act on."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["通衢高速 西湾收费站 站长"], ["Plaza Manager · Westbay Plaza, Tollvane Motorways"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0755-2%d  ·  站内分机 6%02d"], ["Tel +44 1632 %d  ·  ext 6%02d"])
           % (rng.randrange(100000, 999999), rng.randrange(100)), 12, grey, "meta")
    y += 84
    authority = d[3]
    amail = ui(rng, k, ["luzheng@jtj-notice.cn"], ["notices@highways-authority.example"])
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    rows = [(ui(rng, k, ["发件人："], ["From:"]), "%s <%s>" % (authority, amail)),
            (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["2025年12月12日 周五 15:30"], ["Fri, 12 Dec 2025 at 15:30"])),
            (ui(rng, k, ["收件人："], ["To:"]), k["asker"])]
    y += 22
    for label, value in rows:
        c.text(x, y, label, 12, grey, "chrome")
        c.text(x + lw + 4, y, value, 12, grey, "meta")
        y += 20
    y += 8
    quoted = pick(rng, k, ["各收费站：元旦假期期间小型客车免收通行费，请在收费广场醒目位置设置告示，做好车辆分流引导，"
                           "并于节前完成应急车道的清障与警示设置。如有疑问请联系路政大队。"],
                  ["To all plazas: cars travel toll-free over the New Year holiday. Please put up clear notices on the plaza, "
                   "guide traffic into the right lanes and have the hard shoulder cleared and signed before the holiday. "
                   "Questions to the roads policing unit."])
    lines_at(c, x, y, quoted, 13, grey, "meta", w)
    return c, k["truth"]


def cx_works_board(rng, scale, fonts):
    """A car-park operator's works board: columns of cards (each with its owner's name), one card's drawer open on
    the right with label and value rows (requested by, assignee, site, size, due, watchers), the description and
    the card's activity; the signed-in user at the top."""
    k = road106(rng, *novel.item(rng, BOARD106), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 820, scale, (240, 242, 245), fonts)
    fg, grey, rule = (28, 31, 38), (108, 114, 126), (220, 223, 228)
    accent = rng.choice([(0, 120, 200), (220, 120, 0), (110, 70, 180)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (30, 36, 48))
    c.text(20, 14, ui(rng, k, ["稳泊停车 · 工单看板"], ["Parkwell · Works board"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 60, 17, ui(rng, k, ["当前用户：{n}"], ["Signed in: {n}"]).format(n=d[5]), 12, (210, 214, 222), "meta")
    face(c, c.w - 48, 9, 32, d[5])
    site = pick(rng, k, ["万象城P3地库", "高铁站南广场停车场", "市一医院停车楼"], ["Riverside multi-storey", "Station Road car park",
                                                                   "Infirmary car park"])
    c.text(20, 66, ui(rng, k, ["华南区 · 全部车场"], ["South region · all sites"]), 14, fg, "chrome", bold=True)
    cols = ui(rng, k, [["待处理", "处理中", "待验收", "已完成"]], [["To do", "Doing", "Check", "Done"]])
    cards = pick(rng, k, [[("道闸B口抬杆异常", d[1]), ("地面标线重划", d[2]), ("收费亭空调维修", d[1]), ("车位探测器更换", d[3]),
                           ("出口缴费机卡纸", d[2]), ("消防通道清理", d[4]), ("监控硬盘扩容", d[3])]],
                 [[("Barrier B arm sticking", d[1]), ("Repaint bay lines", d[2]), ("Booth air-con repair", d[1]),
                   ("Replace bay sensor", d[3]), ("Pay machine paper jam", d[2]), ("Clear fire lane", d[4]), ("CCTV storage", d[3])]])
    colw = 210
    mine_col = rng.randrange(2)
    for i, col in enumerate(cols):
        cx0 = 20 + i * (colw + 12)
        c.rect(cx0, 94, colw, c.h - 110, (230, 233, 238), radius=8)
        c.text(cx0 + 12, 106, col, 13, fg, "chrome", bold=True)
        yy = 136
        mine = [(k["deliverable"], None)] if i == mine_col else []
        for title, owner in (mine + cards[i * 2:i * 2 + 2]):
            h = 90
            c.rect(cx0 + 8, yy, colw - 16, h, (255, 255, 255), radius=6, outline=accent if owner is None else None)
            for j, line in enumerate(wrap(c, title, 13, colw - 36)[:2]):
                c.text(cx0 + 18, yy + 10 + j * 19, line, 13, fg, "meta")
            if owner:
                face(c, cx0 + 18, yy + 58, 22, owner)
                c.text(cx0 + 46, yy + 61, fit(c, owner, 11, colw - 70), 11, grey, "meta")
            else:
                c.text(cx0 + 18, yy + 61, "#%d" % rng.randrange(400, 999), 11, grey, "meta")
            yy += h + 10
    # the drawer
    px = 20 + 4 * (colw + 12) - 140
    pw = c.w - px
    c.rect(px - 6, 50, 6, c.h - 50, (214, 217, 222))
    c.rect(px, 50, pw, c.h - 50, (255, 255, 255))
    c.text_right(c.w - 24, 62, "×", 20, grey, "chrome")
    c.text(px + 28, 66, ui(rng, k, ["工单 #%d · 标识制作"], ["Job #%d · Signage"]) % rng.randrange(1000, 9999), 12, grey, "meta")
    y = lines_at(c, px + 28, 92, k["deliverable"], 21, fg, "meta", pw - 80, 1.4, bold=True) + 10
    chip(c, px + 28, y, cols[mine_col], 12, (255, 255, 255), accent, "chrome")
    y += 42
    rows = [(ui(rng, k, ["提交人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["车场"], ["Site"]), site, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[1], d[4]), "meta")]
    lw = max(c.width(r[0], 13) for r in rows) + 24
    for label, value, role in rows:
        c.text(px + 28, y, label, 13, grey, "chrome")
        if label in (rows[0][0], rows[1][0]):
            face(c, px + 28 + lw, y - 3, 22, value)
            c.text(px + 58 + lw, y, fit(c, value, 13, pw - lw - 100), 13, fg, role)
        else:
            c.text(px + 28 + lw, y, fit(c, value, 13, pw - lw - 70), 13, fg, role)
        y += 32
    y += 8
    c.rect(px + 28, y, pw - 56, 1, rule)
    c.text(px + 28, y + 14, ui(rng, k, ["描述"], ["Description"]), 13, fg, "chrome", bold=True)
    why = pick(rng, k, ["车场换了新的收费系统，旧牌子上的信息不对了。", "最近车主反映找不到出口。"],
               ["The site has a new payment system and the old boards are wrong.", "Drivers keep saying they can't find the exit."])
    y = lines_at(c, px + 28, y + 40, why, 13, fg, "meta", pw - 60, 1.6)
    y = lines_at(c, px + 28, y, asked(rng, k, size=False, deadline=False), 13, fg, "body", pw - 60, 1.6) + 14
    c.rect(px + 28, y, pw - 56, 1, rule)
    c.text(px + 28, y + 14, ui(rng, k, ["动态"], ["Activity"]), 13, fg, "chrome", bold=True)
    y += 42
    acts = [ui(rng, k, ["{n} 将负责人设为 {m}"], ["{n} set the assignee to {m}"]).format(n=d[4], m=d[0]),
            ui(rng, k, ["{n} 添加了附件 现场照片.jpg"], ["{n} attached site_photo.jpg"]).format(n=d[1]),
            ui(rng, k, ["{n} 创建了工单"], ["{n} created this job"]).format(n=k["asker"])]
    stamps = ui(rng, k, [["今天 10:20", "今天 09:41", "今天 09:35"]], [["Today 10:20", "Today 09:41", "Today 09:35"]])
    for a, s in zip(acts, stamps):
        if y > c.h - 90:
            break
        c.text(px + 28, y, fit(c, a, 12, pw - 160), 12, grey, "meta")
        c.text_right(c.w - 28, y, s, 11, grey, "time")
        y += 26
    c.rect(px + 28, c.h - 64, pw - 56, 44, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 42, c.h - 51, ui(rng, k, ["写评论，@提及同事…"], ["Write a comment, @ to mention…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_rollout_sheet(rng, scale, fonts):
    """A shared sheet of a charging network's new sites: site, item, size, needed by, raised by, contact and notes
    columns, a filter row; the other rows are installation errands, one row is the asker's design request with its
    size and date in their cells; another row's cell selected with its text in the formula bar; the sheet's owner
    and who is editing at the top."""
    k = content106(rng, *novel.item(rng, SHEET106), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 480, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (0, 110, 160), (150, 80, 20)])
    d = k["decoys"]
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, ui(rng, k, ["2026 Q1 新站上线跟进表"], ["Q1 2026 new sites tracker"]), 15, fg, "chrome", bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   查看   插入   数据   工具"], ["File   Edit   View   Insert   Data   Tools"]), 11, grey, "chrome")
    c.text_right(c.w - 130, 15, ui(rng, k, ["{n} 和另外 2 人正在编辑"], ["{n} + 2 editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 46, c.w, 28, (244, 245, 247))
    c.text(16, 52, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[4]), 11, grey, "meta")
    heads = ui(rng, k, [["场站", "事项", "尺寸", "需用日期", "提出人", "对接人", "备注"]],
               [["Site", "Item", "Size", "Needed by", "Raised by", "Contact", "Notes"]])
    widths = [170, 360, 150, 200, 150, 150, 140]
    x0, y0 = 46, 110
    sites = pick(rng, k, [["滨江湾超充站", "机场北P5", "科创园二期", "东站换乘中心", "湖畔服务区"]],
                 [["Quayside hub", "Airport North P5", "Science Park 2", "East Interchange", "Lakeside services"]])
    errands = pick(rng, k, [[("箱变送电验收", "1次"), ("地锁安装", "12个"), ("网络专线开通", "1条"), ("桩体防撞柱", "8根")]],
                   [[("Power-on test of the substation", "1"), ("Fit bay locks", "12"), ("Commission data line", "1"),
                     ("Bollards round the chargers", "8")]])
    dates = ui(rng, k, [["01/06", "01/08", "01/10", "01/12"]], [["6 Jan", "8 Jan", "10 Jan", "12 Jan"]])
    notes = pick(rng, k, [["待供电局", "已下单", "运营商排期", "—"]], [["waiting on grid", "ordered", "booked", "-"]])
    rows = [[sites[i], e[0], e[1], dates[i], d[1 + i % 3], d[4 - i % 3], notes[i], "meta"] for i, e in enumerate(errands)]
    target = rng.randrange(1, 4)
    rows.insert(target, [sites[4], asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         d[0], ui(rng, k, ["设计中"], ["with design"]), "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n != target])
    ref = "G%d" % (chosen + 2)
    c.rect(0, 74, c.w, 30, (255, 255, 255))
    c.rect(0, 103, c.w, 1, rule)
    c.rect(8, 78, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 82, ref, 12, fg, "chrome")
    c.text(84, 81, "fx", 12, grey, "chrome")
    c.text(114, 81, rows[chosen][6], 12, fg, "meta")
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    y = y0 + 24
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - (30 if not n else 16)) or [""] for col in range(7)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.12), outline=rule)
            role = r[7]
            if role == "body":
                role = "sender" if col == 4 else "meta" if col in (0, 5, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            if not n:  # the filter button in each header cell
                c.rect(x + w - 20, y + 9, 12, 12, None, outline=grey)
            x += w
        if n == chosen + 1:
            sx = x0 + sum(widths[:6])
            c.rect(sx - 1, y - 1, widths[6] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(sx, y, widths[6], rh, None, outline=(26, 115, 232))
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["新站跟进", "设备清单", "供应商"]], [["New sites", "Equipment", "Suppliers"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_tariff_doc(rng, scale, fonts):
    """A car park's tariff and signage document in an online editor, its comment column open: the asker opens a
    thread on the tariff table asking for the design work with the designer @-mentioned, a colleague adds to it and
    the designer answers; another colleague's comment on the opening hours, a resolved one; the author in the top
    bar, a viewer beside the share button."""
    k = road106(rng, *novel.item(rng, DOC106))
    c = Canvas(1280, 820, scale, (246, 246, 244), fonts)
    fg, grey, rule = (32, 32, 34), (104, 104, 110), (224, 224, 226)
    accent = rng.choice([(26, 115, 232), (0, 128, 110), (180, 80, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 28, 30, accent, radius=3)
    c.text(58, 9, ui(rng, k, ["停车场收费及导视更新方案 v2"], ["Car park tariff & signs update v2"]), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["作者 {n} · 12月15日创建"], ["By {n} · created 15 Dec"]).format(n=d[4]), 11, grey, "meta")
    c.text_right(c.w - 130, 20, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 12, 92, 32, accent, radius=16)
    c.text(c.w - 88, 18, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 56, c.w, 1, rule)
    px, pw = 46, 760
    c.rect(px, 76, pw, 760, (255, 255, 255), outline=rule)
    c.text(px + 56, 108, pick(rng, k, ["一、收费标准（2026年1月1日起）"], ["1. Tariff from 1 January 2026"]), 21, fg, "meta", bold=True)
    tab = pick(rng, k, [[("时段", "小型车", "新能源车"), ("首小时", "¥8", "¥4"), ("之后每小时", "¥5", "¥2.5"), ("24小时封顶", "¥60", "¥30"),
                         ("夜间 22:00–07:00", "¥10/次", "¥5/次")]],
                   [[("Stay", "Car", "EV"), ("First hour", "£3.20", "£1.60"), ("Each hour after", "£2.00", "£1.00"),
                     ("24 h cap", "£18.00", "£9.00"), ("Overnight 10pm–7am", "£5.00", "£2.50")]])
    y = 150
    tx = px + 56
    tw = [260, 180, 180]
    top = y
    c.rect(tx - 4, y - 4, sum(tw) + 8, 5 * 36 + 8, mix((255, 255, 255), accent, 0.12))
    for i, row in enumerate(tab):
        xx = tx
        for j, cell in enumerate(row):
            c.rect(xx, y, tw[j], 36, (255, 255, 255) if i else (240, 242, 245), outline=rule)
            c.text(xx + 10, y + 9, cell, 13, fg, "meta", bold=not i)
            xx += tw[j]
        y += 36
    y += 30
    c.text(px + 56, y, pick(rng, k, ["二、营业与出入"], ["2. Hours and access"]), 21, fg, "meta", bold=True)
    hours_y = y
    y = lines_at(c, px + 56, y + 40, pick(rng, k, ["全天24小时开放，B口出口夜间关闭，车辆请经A口离场。包月车辆凭车牌识别自动抬杆。",
                                                  "残疾人车位设于B1层电梯旁，共6个。"],
                                                 ["Open 24 hours; exit B closes at night, so leave by exit A. Permit holders are let out by "
                                                  "plate recognition.", "Six accessible bays by the lift on level -1."]), 14, fg, "meta", pw - 120, 1.7)
    y += 24
    c.text(px + 56, y, pick(rng, k, ["三、导视与公示"], ["3. Signs and notices"]), 21, fg, "meta", bold=True)
    y = lines_at(c, px + 56, y + 40, pick(rng, k, ["各出入口、缴费机旁及电梯厅须张贴最新收费标准。"],
                                          ["The new tariff must be shown at every entrance, each pay machine and the lift lobbies."]),
                 14, fg, "meta", pw - 120, 1.7) + 24
    c.text(px + 56, y, pick(rng, k, ["四、修订记录"], ["4. Revisions"]), 21, fg, "meta", bold=True)
    y += 44
    for row in ui(rng, k, [["v1 · 12月10日 · 初稿", "v2 · 12月15日 · 调整夜间价格与新能源优惠"]],
                  [["v1 · 10 Dec · first draft", "v2 · 15 Dec · overnight rate and EV discount changed"]]):
        c.text(px + 72, y, "-  " + row, 13, grey, "meta")
        y += 26
    cx = px + pw + 26
    cw = c.w - cx - 20
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    threads = [(k["asker"], ask, top - 10, "body", [(d[1], pick(rng, k, ["新能源那一列记得用绿色", "夜间那一行要加粗"],
                                                                       ["Use green for the EV column", "Make the overnight row bold"]), "meta"),
                                                   (d[0], pick(rng, k, ACKS106S, EN_ACKS106S), "meta")]),
               (d[3], pick(rng, k, ["B口夜间几点关？", "A口的限高写一下"], ["What time does exit B close?", "Add the height limit at exit A"]),
                hours_y + 20, "meta", []),
               (d[2], pick(rng, k, ["价格已和财务核对", "车位数已更新"], ["Prices checked with finance", "Bay count updated"]),
                hours_y + 140, "resolved", [])]
    y = 78
    stamps = iter(ui(rng, k, [["09:05", "09:22", "10:01"]], [["9:05 AM", "9:22 AM", "10:01 AM"]]))
    for who, text, anchor, role, replies in threads:
        y = max(y, anchor)
        lines = wrap(c, text, 13, cw - 28)
        rlines = [wrap(c, rtext, 13, cw - 28) for _, rtext, _ in replies]
        h = 60 + len(lines) * 20 + sum(46 + len(rl) * 20 for rl in rlines)
        mine = who == k["asker"]
        c.rect(cx, y, cw, h, mix((255, 255, 255), accent, 0.06) if mine else (255, 255, 255), radius=8,
               outline=accent if mine else rule)
        face(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 46, y + 28, next(stamps) if replies else when106(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, role if role == "body" else "meta")
            yy += 20
        yy += 6
        for (rwho, rtext, rrole), rl in zip(replies, rlines):
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            face(c, cx + 14, yy + 10, 20, rwho)
            c.text(cx + 42, yy + 11, fit(c, rwho, 12, cw - 150), 12, fg, "meta", bold=True)
            c.text_right(cx + cw - 14, yy + 12, next(stamps), 11, grey, "time")
            yy += 38
            for line in rl:
                c.text(cx + 14, yy, line, 13, fg, rrole)
                yy += 20
            yy += 8
        y += h + 16
    return c, k["truth"]


def cx_handover_photo(rng, scale, fonts):
    """A toll plaza's shift handover book photographed: the printed heading and the shift's fields (handed over by,
    taken over by) filled in by hand, numbered entries about lanes and a customer's underpaid toll, then a note to
    the design team with the request and the asker's signature under it; the duty manager's countersignature at
    the foot."""
    k = road106(rng, *novel.item(rng, HANDOVER106), no_size=0.15)
    c = Canvas(900, 1000, scale, (120, 104, 88), fonts)
    d = k["decoys"]
    paper = (250, 247, 236)
    c.rect(40, 30, 820, 940, paper)
    ink, blue, red = (40, 40, 44), (30, 60, 150), (170, 40, 40)
    printed = (80, 80, 86)
    c.text(70, 56, ui(rng, k, ["通衢高速 西湾收费站 交接班记录"], ["Tollvane Motorways · Westbay Plaza · Shift handover"]), 20, ink, "chrome",
           bold=True)
    c.rect(70, 92, 760, 2, printed)
    labels = ui(rng, k, [("日期", "班次", "交班人", "接班人")], [("Date", "Shift", "Handed over by", "Taken over by")])
    values = [ui(rng, k, ["12月16日"], ["16/12"]), pick(rng, k, ["早班", "中班"], ["Early", "Late"]), d[0], d[1]]
    for i, (label, value) in enumerate(zip(labels, values)):
        xx, yy = 70 + (i % 2) * 390, 110 + (i // 2) * 44
        c.text(xx, yy + 4, label + (":" if k["ui_en"] else "："), 14, printed, "chrome")
        lw = c.width(label + ":", 14) + 10
        c.rect(xx + lw, yy + 28, 300 - lw, 1, printed)
        pen_text(c, HAND106, xx + lw + 8, yy, value, 19, blue, "meta")
    y = 212
    c.rect(70, y, 760, 1, printed)
    c.text(70, y + 10, ui(rng, k, ["交接事项"], ["Handover notes"]), 14, printed, "chrome", bold=True)
    foot = 880
    step = 38
    for ly in range(y + 76, foot - 20, step):  # the book's ruled lines, written on or not
        c.rect(70, ly, 760, 1, mix(paper, printed, 0.3))
    y += 44
    customer = others106(rng, k, 1)[0]
    entries = [pick(rng, k, ["1. 5号车道ETC天线时好时坏，已报修", "1. 3号车道栏杆机异响，已通知维修"],
                    ["1. Lane 5 tag reader intermittent, job raised", "1. Lane 3 barrier noisy, maintenance told"]),
               pick(rng, k, ["2. 车主{n}少缴通行费¥35，已补缴", "2. {n}的车辆冲卡，已上报"],
                    ["2. {n} underpaid £4.20, paid on the spot", "2. {n} drove through lane 2, reported"]).format(n=customer),
               pick(rng, k, ["3. 备用票据剩 2 卷", "3. 对讲机 4 号电池鼓包"], ["3. Two spare ticket rolls left", "3. Radio 4 battery swollen"])]
    for e in entries:
        for line in in_pen(c, HAND106, wrap, e, 18, 720):
            pen_text(c, HAND106, 84, y, line, 18, blue, "meta")
            y += step
    pen_text(c, HAND106, 84, y, pick(rng, k, ["给设计组："], ["For the design team:"]), 19, red, "meta")
    y += step
    for line in in_pen(c, HAND106, wrap, asked(rng, k, joined=rng.random() < 0.5), 19, 690):
        pen_text(c, HAND106, 104, y, line, 19, ink, "body")
        y += step
    sig = "—— " + k["asker"]
    sw = in_pen(c, HAND106, lambda cc: cc.width(sig, 20))
    pen_text(c, HAND106, 800 - sw, y - 2, sig, 20, ink, "sender")
    pen_text(c, HAND106, 800 - in_pen(c, HAND106, lambda cc: cc.width("12/16", 15)), y + step, "12/16", 15, ink, "time")
    c.rect(70, foot, 760, 1, printed)
    label = ui(rng, k, ["值班站长签字："], ["Duty manager's signature:"])
    c.text(70, foot + 22, label, 14, printed, "chrome")
    pen_text(c, HAND106, 84 + c.width(label, 14), foot + 16, d[2], 21, blue, "meta")
    c.text_right(830, foot + 22, ui(rng, k, ["第 %d 页"], ["Page %d"]) % rng.randrange(12, 90), 12, printed, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_post(rng, scale, fonts):
    """The charging network's staff community on a post page: the space's name, the post's title, its byline
    ("Posted by" the asker, in a channel), the body with the request, reactions; comments under it (the designer
    answering the asker, a colleague @-mentioning another); top members in a side card; the signed-in user at the top."""
    k = content106(rng, *novel.item(rng, POST106))
    c = Canvas(1220, 820, scale, (243, 244, 247), fonts)
    fg, grey, rule = (26, 28, 34), (106, 112, 124), (222, 225, 231)
    accent = rng.choice([(90, 60, 200), (0, 130, 120), (210, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(24, 14, 28, 28, accent, radius=8)
    c.text(62, 16, ui(rng, k, ["电途社区"], ["Ampway Commons"]), 17, fg, "chrome", bold=True)
    c.rect(260, 12, 380, 32, (243, 244, 247), radius=16)
    c.text(280, 19, ui(rng, k, ["搜索帖子、同事"], ["Search posts and people"]), 12, grey, "chrome")
    face(c, c.w - 52, 12, 32, d[5])
    c.text_right(c.w - 62, 19, d[5], 13, fg, "meta")
    px, pw = 40, 780
    c.text(px, 76, ui(rng, k, ["首页 / 市场与品牌 / 设计需求"], ["Home / Marketing & brand / Design asks"]), 12, accent, "chrome")
    body = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["最近App改版，新版本下周提交审核。", "运营活动定在月底，想提前把物料准备好。"],
                    ["The app has had a refresh and the new build goes for review next week.",
                     "Our campaign lands at month end and I'd like the assets ready early."])
    blines = wrap(c, context + "\n" + body, 15, pw - 64)
    title = pick(rng, k, ["【设计需求】{d}", "求助：{d}"], ["Design ask: {d}", "Help wanted: {d}"]).format(d=k["deliverable"])
    tlines = wrap(c, title, 22, pw - 64)
    h = 164 + len(tlines) * 32 + len(blines) * 26
    c.rect(px, 104, pw, h, (255, 255, 255), radius=10, outline=rule)
    face(c, px + 32, 128, 44, k["asker"])
    by = ui(rng, k, ["{n} 发布于 #设计需求 · 2小时前"], ["Posted by {n} in #design-asks · 2h"])
    head, tail = by.split("{n}")
    xx = px + 88
    if head:
        c.text(xx, 132, head, 13, grey, "meta")
        xx += c.width(head, 13)
    c.text(xx, 132, k["asker"], 13, fg, "sender", bold=True)
    c.text(xx + c.width(k["asker"], 13, True), 132, tail, 13, grey, "meta")
    c.text(px + 88, 154, pick(rng, k, ["车主运营部", "充电产品部"], ["Driver growth", "Charging product"]), 12, grey, "meta")
    y = 194
    for line in tlines:
        c.text(px + 32, y, line, 22, fg, "meta", bold=True)
        y += 32
    y += 8
    for line in blines:
        c.text(px + 32, y, line, 15, fg, "meta" if line in context else "body")
        y += 26
    y += 14
    x = chip(c, px + 32, y, ui(rng, k, ["赞 %d"], ["Like · %d"]) % rng.randrange(2, 19), 12, fg, (240, 241, 245), "chrome")
    x = chip(c, x, y, ui(rng, k, ["3 条评论"], ["3 comments"]), 12, fg, (240, 241, 245), "chrome")
    chip(c, x, y, ui(rng, k, ["收藏"], ["Save"]), 12, fg, (240, 241, 245), "chrome")
    y = 104 + h + 20
    c.text(px, y, ui(rng, k, ["评论"], ["Comments"]), 15, fg, "chrome", bold=True)
    y += 32
    comments = [(d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS106, EN_ACKS106)), 0),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER106, EN_CHATTER106)), 0),
                (d[2], pick(rng, k, ["看到了，我明天去现场", "好的"], ["Seen it, I'll go on site tomorrow", "Will do"]), 1)]
    stamps = iter(ui(rng, k, [["1小时前", "40分钟前", "12分钟前"]], [["1h", "40m", "12m"]]))
    for who, text, depth in comments:
        lines = wrap(c, text, 14, pw - 110 - depth * 40)
        ch = 56 + len(lines) * 22
        if y + ch > c.h - 10:
            break
        cx0 = px + depth * 40
        c.rect(cx0, y, pw - depth * 40, ch, (255, 255, 255), radius=8, outline=rule)
        face(c, cx0 + 16, y + 14, 30, who)
        c.text(cx0 + 58, y + 12, who, 13, fg, "meta", bold=True)
        c.text(cx0 + 64 + c.width(who, 13, True), y + 13, next(stamps), 11, grey, "time")
        yy = y + 36
        for line in lines:
            c.text(cx0 + 58, yy, line, 14, fg, "meta")
            yy += 22
        y += ch + 10
    sx = px + pw + 24
    sw = c.w - sx - 30
    c.rect(sx, 104, sw, 280, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 20, 124, ui(rng, k, ["本周活跃成员"], ["Top members this week"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[3], d[4]] + others106(rng, k, 2)):
        face(c, sx + 20, 162 + i * 52, 32, m)
        c.text(sx + 62, 164 + i * 52, fit(c, m, 13, sw - 140), 13, fg, "meta")
        c.text_right(sx + sw - 20, 166 + i * 52, ui(rng, k, ["%d 帖"], ["%d posts"]) % rng.randrange(5, 60), 11, grey, "meta")
    c.rect(sx, 404, sw, 150, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 20, 424, ui(rng, k, ["版块规则"], ["Space rules"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 20, 452, ui(rng, k, ["需求请写清尺寸和时间，设计组每天上午统一回复。"],
                                 ["Say the size and date you need; the design team answers every morning."]), 12, grey, "chrome", sw - 40)
    return c, k["truth"]


def cx_lock_screen(rng, scale, fonts):
    """A phone's lock screen full of notifications: the clock and date, a charging app's offline alert assigned to
    an engineer, a parking payment by a customer's plate, the drive's "X shared with you" carrying the asker's note
    with the request, a mail from a colleague; torch and camera at the foot."""
    k = content106(rng, *novel.item(rng, LOCK106))
    top, bottom = rng.choice([((20, 40, 80), (90, 60, 120)), ((16, 60, 60), (40, 120, 110)), ((50, 30, 30), (150, 90, 60))])
    c = Canvas(390, 844, scale, top, fonts)
    for i in range(0, 844, 6):
        c.rect(0, i, 390, 6, mix(top, bottom, i / 844))
    d = k["decoys"]
    white, soft = (255, 255, 255), (226, 230, 238)
    c.text(20, 12, rng.choice(["中国移动", "Vodafone UK", "EE"]), 12, white, "chrome")
    c.text_right(c.w - 18, 12, "%d%%" % rng.randrange(20, 99), 12, white, "chrome")
    date = ui(rng, k, ["12月16日 星期二"], ["Tuesday 16 December"])
    c.text((c.w - c.width(date, 16)) / 2, 60, date, 16, soft, "time")
    clock = "%d:%02d" % (rng.randrange(7, 12), rng.randrange(60))
    c.text((c.w - c.width(clock, 72, True)) / 2, 84, clock, 72, white, "time", bold=True)
    card = (242, 243, 246)
    fg, grey = (22, 24, 30), (100, 104, 114)
    y = 210
    x, w = 12, c.w - 24

    def note(app, when, h):
        c.rect(x, y, w, h, card, radius=16)
        c.rect(x + 12, y + 12, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(x + 40, y + 13, app, 12, grey, "chrome")
        c.text_right(x + w - 14, y + 13, when, 11, grey, "time")
        return y + 40

    yy = note(ui(rng, k, ["电途运维"], ["Ampway Ops"]), ui(rng, k, ["现在"], ["now"]), 90)
    c.text(x + 14, yy, ui(rng, k, ["设备离线 · 湖畔P1 4号桩"], ["Offline · Lakeside P1 bay 4"]), 14, fg, "meta", bold=True)
    c.text(x + 14, yy + 23, fit(c, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 13, w - 28), 13, fg, "meta")
    y += 100
    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared with you"])
    doc = pick(rng, k, ["《{d} 需求说明》", "《{d} 文字稿》"], ["{d} brief", "{d} wording"]).format(d=k["deliverable"])
    nlines = wrap(c, asked(rng, k, joined=rng.random() < 0.6), 13, w - 40)
    dlines = wrap(c, doc, 13, w - 28)
    h = 40 + 24 + len(dlines) * 19 + 8 + len(nlines) * 19 + 16
    yy = note(ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["3分钟前"], ["3m ago"]), h)
    head, tail = verb.split("{n}")
    xx = x + 14
    if head:
        c.text(xx, yy, head, 14, fg, "meta", bold=True)
        xx += c.width(head, 14, True)
    c.text(xx, yy, fit(c, k["asker"], 14, w - 150), 14, fg, "sender", bold=True)
    c.text(xx + c.width(fit(c, k["asker"], 14, w - 150), 14, True), yy, tail, 14, fg, "meta", bold=True)
    yy += 24
    for line in dlines:
        c.text(x + 14, yy, line, 13, grey, "meta")
        yy += 19
    yy += 8
    c.rect(x + 14, yy - 2, 3, len(nlines) * 19, grey)
    for line in nlines:
        c.text(x + 26, yy, line, 13, fg, "body")
        yy += 19
    y += h + 10
    yy = note(ui(rng, k, ["稳泊停车"], ["Parkwell"]), ui(rng, k, ["12分钟前"], ["12m ago"]), 90)
    c.text(x + 14, yy, ui(rng, k, ["出场缴费成功"], ["Exit payment received"]), 14, fg, "meta", bold=True)
    customer = others106(rng, k, 1)[0]
    c.text(x + 14, yy + 23, fit(c, ui(rng, k, ["{p} · 车主 {n} · ¥18.00"], ["{p} · {n} · £6.40"]).format(p=plate106(rng, k), n=customer),
                                13, w - 28), 13, fg, "meta")
    y += 100
    if y + 90 < c.h - 110:
        yy = note(ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["1小时前"], ["1h ago"]), 90)
        c.text(x + 14, yy, fit(c, d[1], 14, w - 28), 14, fg, "meta", bold=True)
        c.text(x + 14, yy + 23, fit(c, pick(rng, k, ["周四场站验收的人员安排", "电费结算单已上传"],
                                            ["Thursday's site visit rota", "Electricity statement uploaded"]), 13, w - 28), 13, fg, "meta")
        y += 100
    for bx in (40, c.w - 90):
        c.circle(bx, c.h - 90, 50, mix(bottom, (0, 0, 0), 0.35))
    c.rect((c.w - 130) / 2, c.h - 14, 130, 5, white, radius=3)
    return c, k["truth"]


LOOKS106 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS106, "novel106.")
