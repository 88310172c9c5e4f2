#!/usr/bin/python3 -B
"""An eighty-fourth group of screens, all from couriers, removal firms and
same-day delivery (a same-day depot's riders' group chat on a phone, a
removal firm's mail about its van livery with the wrap shop's earlier mail
quoted, an office system's approval form for depot print, a shared sheet of
what each depot has logged, a shift handover book photographed with a note
written in at the foot, a price list document with its comment column, a
phone's lock screen full of notifications, a removal firm's job board with a
card open), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel84.py --out DIR [--seed novel84] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel84.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, share_bar, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON84 = "郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘蒋蔡余"
RARE84 = "甪庹"
GIVEN84 = ["行远", "立程", "景迁", "诗遥", "芷舟", "宏运", "长河", "嘉驹", "致和", "泊宁", "庭安", "驿辰"]
EN_FIRST84 = ["Dymphna", "Merrick", "Edwina", "Kezia", "Darnell", "Eldric", "Jubal", "Lemuel", "Thurston", "Corliss"]
EN_LAST84 = ["Catterall", "Fazackerley", "Stannard", "Bickerstaffe", "Dunkerley", "Haigh", "Unsworth", "Yarwood", "Gomersall",
             "Holdsworth", "Judson", "Northrop", "Brannock", "Pomeroy"]
PINYIN84 = ["Tang Xingyuan", "Yuan Jingqian", "Pan Yuchuan", "Cao Zhiyuan", "Deng Sitong", "Xiao Peilin"]

# what each look's asker is most likely to want
RIDER84 = ([("骑手保温箱侧贴", "保温箱侧贴"), ("站点招募骑手海报", "招募骑手"), ("头盔反光贴", "反光贴")],
           [("rider box side decal", "box side decal"), ("rider recruitment poster", "recruitment poster"),
            ("helmet reflective sticker", "reflective sticker")])
LIVERY84 = ([("新厢货车身彩绘", "车身彩绘"), ("尾门喷绘广告", "尾门喷绘"), ("车门磁吸车贴", "磁吸车贴")],
            [("van livery for the new Lutons", "van livery"), ("tail-lift door graphic", "tail-lift"),
             ("magnetic cab door sign", "cab door sign")])
APPROVE84 = ([("网点门头灯箱", "门头灯箱"), ("收寄台价格公示牌", "价格公示牌"), ("快递柜侧面广告", "快递柜侧面")],
             [("depot fascia lightbox", "fascia lightbox"), ("counter tariff board", "tariff board"),
              ("parcel locker side wrap", "locker side wrap")])
SHEET84 = ([("驿站开业门挂卡", "门挂卡"), ("小区投递通知单", "投递通知单"), ("寄件优惠券", "寄件优惠券")],
           [("depot opening door hanger", "door hanger"), ("missed delivery card", "missed delivery card"),
            ("send-a-parcel voucher", "parcel voucher")])
LOG84 = ([("夜班安全须知挂板", "安全须知"), ("分拣区地贴", "分拣区地贴"), ("装车顺序示意牌", "装车顺序")],
         [("night shift safety board", "safety board"), ("sorting bay floor sticker", "floor sticker"),
          ("loading order sign", "loading order")])
PRICE84 = ([("搬家价目三折页", "价目三折页"), ("小程序下单引导图", "下单引导图"), ("纸箱包装说明卡", "包装说明卡")],
           [("removals price leaflet", "price leaflet"), ("booking app guide banner", "guide banner"),
            ("packing tips card", "packing tips")])
NOTIFY84 = ([("跑腿代买活动长图", "代买活动"), ("同城急送开城海报", "开城海报"), ("骑手冲单奖励图", "冲单奖励")],
            [("errand runs promo graphic", "errand runs"), ("city launch poster", "city launch"),
             ("rider peak bonus graphic", "peak bonus")])
BOARD84 = ([("钢琴搬运服务宣传单", "钢琴搬运"), ("搬家工装背后印花", "工装背后"), ("包装材料价签", "包装材料价签")],
           [("piano moving flyer", "piano moving"), ("crew overalls back print", "overalls back"),
            ("packing materials price tag", "price tag")])

ASKS84 = ["麻烦设计这边出一版{d}", "{d}想找人重新做一下", "站里急需一份{d}，谁能接", "想请你们帮忙设计{d}"]
EN_ASKS84 = ["Could the design lot do us a {d}?", "We're after a fresh {d}", "Can anyone take on a {d}?",
             "Need someone to put together a {d}"]
# vans and boards are measured large, labels and cards small, leaflets as pages, app slots in pixels
LARGE84 = ([("A1 竖版", "A1"), ("120×240厘米", "120cm×240cm"), ("宽3米 高1米", "3m×1m"), ("640×900mm", "640mm×900mm")],
           [("A1, portrait", "A1"), ("120 x 240 cm", "120cm×240cm"), ("3m wide x 1m", "3m×1m"), ("640 x 900 mm", "640mm×900mm")])
VAN84 = ([("车身侧面 4.2米×1.9米", "4.2m×1.9m"), ("尾门 宽1.8米 高1.7米", "1.8m×1.7m"), ("车门 60×45厘米", "60cm×45cm")],
         [("4.2m x 1.9m side panel", "4.2m×1.9m"), ("1.8m x 1.7m tail door", "1.8m×1.7m"), ("60 x 45 cm cab door", "60cm×45cm")])
SMALL84 = ([("100×210毫米", "100mm×210mm"), ("A7 双面", "A7"), ("80×50mm", "80mm×50mm"), ("10×15cm", "10cm×15cm")],
           [("100 x 210 mm", "100mm×210mm"), ("A7, double-sided", "A7"), ("80 by 50mm", "80mm×50mm")])
PAGE84 = ([("A4 三折", "A4"), ("210×285毫米", "210mm×285mm"), ("A5 双面", "A5")],
          [("A4, folded in three", "A4"), ("210 x 285 mm", "210mm×285mm"), ("A5, double-sided", "A5")])
SCREEN84 = ([("750×1334", "750×1334"), ("1200*500", "1200×500"), ("690×280", "690×280")],
            [("750 x 1334 px", "750×1334"), ("1200x500", "1200×500"), ("690 x 280", "690×280")])
SIZE_FORMS84 = ["成品做{s}", "尺寸给你：{s}", "按{s}出图"]
EN_SIZE_FORMS84 = ["finished size {s}", "artwork at {s}", "it needs to fit {s}"]
DEADLINES84 = [("下周一早班前", "下周一早班"), ("本周六搬场前", "本周六搬场"), ("12月19日下午三点前", "12月19日下午三点"), ("双旦高峰前", "双旦高峰"),
               ("月结对账日前", "月结对账日"), ("大后天上午", "大后天上午")]
EN_DEADLINES84 = [("by Monday's early shift", "Monday's early shift"), ("before the Boxing Day rush", "Boxing Day rush"),
                  ("by 3pm on the 19th", "3pm on the 19th"), ("before the new vans arrive", "new vans arrive"),
                  ("by Friday's depot briefing", "Friday's depot briefing")]
DEADLINE_FORMS84 = ["{t}要用上", "{t}得交到印厂", "{t}能给我最好"]
EN_DEADLINE_FORMS84 = ["needed {t}", "{t} would be ideal", "we must have it {t}"]
CHATTER84 = ["3号车胎压灯又亮了", "今天单量爆了，大家骑慢点", "充电柜满了先去二楼充", "纸箱到货了在后门", "晚班加餐到了自己拿"]
EN_CHATTER84 = ["Van 3's tyre light is on again", "Cage trolleys are by the back door", "Fuel cards need signing back in",
                "Heavy volumes today, ride safe"]
ACKS84 = ["收到，先出个草图", "行，车型尺寸图发我", "好，下午排进去", "明白，我对一下品牌色"]
EN_ACKS84 = ["Leave it with me", "Righto, send over the van drawings", "Will sketch something by lunch", "Noted, slotting it in"]


person84 = novel.person_of(EN_FIRST84, EN_LAST84, PINYIN84, ["Tang", "Deng", "Pan"], RARE84, COMMON84, GIVEN84, rare_share=0.02)


WORDS84 = dict(person=person84, asks=(ASKS84, EN_ASKS84), deadlines=(DEADLINES84, EN_DEADLINES84),
               size_forms=(SIZE_FORMS84, EN_SIZE_FORMS84), deadline_forms=(DEADLINE_FORMS84, EN_DEADLINE_FORMS84), mend=novel.as_written)


content84 = novel.content_of(WORDS84, EN_FIRST84, EN_LAST84)


def when84(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "07:42", "昨天 22:15"], ["just now", "6 min ago", "7:42 AM", "Yesterday 10:15 PM"])


HAND84 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_rider_chat(rng, scale, fonts):
    """A same-day depot's riders' group chat on a phone: the depot manager's pinned notice, riders' chatter with an
    @-mention, the asker's request in one bubble or two (her name above them, or in the bubble's head), a rider's
    reply quoting her."""
    k = content84(rng, RIDER84, rng.choice([SMALL84, LARGE84, SCREEN84]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["驰鸽同城·东区站(%d)"], ["Kestrelrun East depot (%d)"]) % rng.randrange(20, 90), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["早班 7:30 点名，迟到扣单", "今天起取件必须拍照"],
                              ["Early roll call 7:30 sharp", "Photo on every pickup from today"]), 12, c.w - 28), 12, fg, "meta")
    inside = rng.random() < 0.4
    parts = said(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[1], pick(rng, k, ["@{m} 你那单在万达北门，客户说放前台", "@{m} 帮我带两卷胶带回来"],
                         ["@{m} your drop at Northgate says leave at reception", "@{m} grab me two rolls of tape"]).format(m=d[2]),
              "meta"),
             (d[2], pick(rng, k, CHATTER84, EN_CHATTER84), "meta"),
             (d[4], pick(rng, k, ["[图片]", "[位置] 万达广场北门"], ["[Photo]", "[Location] Northgate car park"]), "meta"),
             ("time", when84(rng, k), "time")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS84, EN_ACKS84), "quote"))
    y = 120
    prev = None
    for name, text, role in items:
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        head = None
        if name != prev:
            gen.avatar(c, 12, y, 36, rng, name)
            if inside:
                head = name
            else:
                c.text(56, y, name, 11, grey, "sender" if role == "body" else "meta")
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
                   head_colour=accent if role == "body" else grey) + 16
    if inside:  # the head line of the asker's bubble is who sent it
        for item in c.drawn:
            if item["text"] == k["asker"] and item["role"] == "meta":
                item["role"] = "sender"
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_livery_mail(rng, scale, fonts):
    """A removal firm's mail about its van livery in a three-pane mail client: the message list, then the open
    mail with From, To and Cc rows, the request, the asker's signature, and the wrap shop's earlier mail quoted
    under it."""
    k = content84(rng, LIVERY84, VAN84, no_size=0.1)
    c = Canvas(1280, 740, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (112, 116, 126), (228, 230, 234)
    accent = rng.choice([(0, 100, 180), (190, 90, 20), (20, 120, 80)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (244, 245, 248))
    c.text(20, 22, ui(rng, k, ["稳迁搬家 邮箱"], ["Hearthmove Mail"]), 15, accent, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  4", "已发送", "草稿", "车队", "供应商"]], [["Inbox  4", "Sent", "Drafts", "Fleet", "Suppliers"]])):
        if i == 0:
            c.rect(8, 62, 184, 30, mix((244, 245, 248), accent, 0.15), radius=4)
        c.text(24, 68 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    lx = 200
    c.rect(lx, 0, 330, c.h, (250, 250, 252))
    c.rect(lx + 329, 0, 1, c.h, rule)
    subject = pick(rng, k, ["新车到了，车身设计的事", "关于车队外观统一"], ["New Lutons - livery artwork", "Fleet graphics refresh"])
    rows = [(d[4], pick(rng, k, ["周末加班排班表", "保险续保提醒"], ["Weekend crew rota", "Goods-in-transit renewal"])),
            (k["asker"], subject),
            (d[5], pick(rng, k, ["客户投诉回访记录", "仓储到期提醒"], ["Customer callback notes", "Storage unit renewals"])),
            (d[1], pick(rng, k, ["油卡对账", "纸箱补货"], ["Fuel card statement", "Box restock"]))]
    for i, (who, subj) in enumerate(rows):
        y = 20 + i * 78
        if who == k["asker"]:
            c.rect(lx, y - 8, 329, 78, mix((255, 255, 255), accent, 0.1))
        c.text(lx + 18, y, fit(c, who, 13, 200), 13, fg, "meta", bold=True)
        c.text_right(lx + 312, y + 1, ui(rng, k, [["09:12", "昨天", "周一", "12/12"][i]], [["9:12", "Yesterday", "Mon", "12/12"][i]]),
                     11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, 290), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, CHATTER84, EN_CHATTER84), 11, 290), 11, grey, "meta")
    x = 560
    w = c.w - x - 40
    c.text(x, 22, subject, 19, fg, "meta", bold=True)
    dot(c, x, 62, 40, rng, k["asker"])
    mail = "%s@%s" % (rng.choice(["ops", "fleet", "depot"]), rng.choice(["hearthmove.co.uk", "wenqian-banjia.cn"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    c.text(x + 52, 60, labels[0], 12, grey, "chrome")
    lw = c.width(labels[0], 12) + 6
    c.text(x + 52 + lw, 59, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 13, True), 60, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 82, labels[1] + " " + d[0], 12, grey, "meta")
    c.text(x + 52, 102, labels[2] + " " + ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[2], b=d[3]), 12, grey, "meta")
    c.text_right(c.w - 40, 62, ui(rng, k, ["12月16日 周二 08:47"], ["Tue 16 Dec, 08:47"]), 12, grey, "time")
    c.rect(x, 130, w, 1, rule)
    y = 150
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["两台4.2米厢货下周提车，贴膜店那边的车身尺寸见下面。", "车队外观这次要统一，老车也跟着换。"],
                                ["The two new Lutons land next week; the wrap shop's measurements are below.",
                                 "We're making the whole fleet match this time, old vans included."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", w) + 8
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["车队主管 · 稳迁搬家"], ["Fleet Manager · Hearthmove Removals"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 021-6%d"], ["Tel 0161 %d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 80
    shop = rng.choice(["wraps@", "studio@"]) + rng.choice(["signfast.co.uk", "tiemo88.cn"])
    c.text(x + 14, y, ui(rng, k, ["{n} <{m}> 于 12月12日 写道："], ["On 12 Dec, {n} <{m}> wrote:"]).format(n=d[1], m=shop), 12, grey,
           "meta")
    end = lines_at(c, x + 14, y + 26, pick(rng, k, ["车身两侧可贴区域已经量好，轮拱和油箱盖位置要避开，尾门有铰链，文字别放太低。报价单见附件。"],
                                      ["Measured up both sides; keep clear of the wheel arches and fuel cap, and the "
                                       "tail-lift hinges, so nothing important low down. Quote attached."]), 13, grey, "meta", w - 20)
    c.rect(x, y - 4, 2, end - y, mix((255, 255, 255), grey, 0.5))
    return c, k["truth"]


def cx_print_approval(rng, scale, fonts):
    """A courier network's office system open on an approval form for depot print: label and value rows with the
    applicant, the item, its size and the date it is needed; the reason holding the ask; the approval flow beside it
    with the approvers, the handler and those copied; the signed-in user in the top bar."""
    k = content84(rng, APPROVE84, LARGE84, no_size=0.1, no_deadline=0.1)
    c = Canvas(1260, 800, scale, (242, 244, 247), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (226, 229, 234)
    accent = rng.choice([(220, 60, 40), (30, 110, 220), (230, 140, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.rect(0, 52, c.w, 1, rule)
    c.text(22, 15, ui(rng, k, ["驰鸽速运 · 协同办公"], ["Kestrelrun Network · Workplace"]), 16, accent, "chrome", bold=True)
    c.text(300, 18, ui(rng, k, ["工作台   审批   公告   通讯录"], ["Home   Approvals   News   People"]), 13, grey, "chrome")
    c.text_right(c.w - 22, 18, d[5], 13, fg, "meta")
    c.text(24, 70, ui(rng, k, ["审批 > 我处理的 > 网点物料申请"], ["Approvals > Assigned to me > Depot print request"]), 12, grey,
           "chrome")
    c.rect(24, 96, 780, 680, (255, 255, 255), radius=6)
    c.text(48, 116, ui(rng, k, ["网点宣传物料申请单"], ["Depot print & signage request"]), 19, fg, "meta", bold=True)
    chip(c, 48 + c.width(ui(rng, k, ["网点宣传物料申请单"], ["Depot print & signage request"]), 19, True) + 14, 118,
         ui(rng, k, ["审批中"], ["Pending"]), 12, (255, 255, 255), accent, "chrome")
    c.text(48, 152, ui(rng, k, ["编号 WL-2512-%04d"], ["Ref SR-2512-%04d"]) % rng.randrange(1, 9999), 12, grey, "meta")
    depot = pick(rng, k, ["滨江二部网点", "城北分拨中心", "高新区营业部"], ["Riverside depot", "North hub", "Science Park branch"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属网点"], ["Depot"]), depot, "meta"),
            (ui(rng, k, ["申请日期"], ["Date raised"]), ui(rng, k, ["2025-12-15"], ["15 Dec 2025"]), "time"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["规格尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["数量"], ["Quantity"]), str(rng.randrange(1, 30)), "meta")]
    y = 190
    for label, value, role in rows:
        c.rect(48, y - 8, 732, 40, mix((255, 255, 255), fg, 0.025) if rows.index((label, value, role)) % 2 else (255, 255, 255))
        field(c, 64, y + 2, label, fit(c, value, 14, 540), 14, fg, grey, role, 150)
        y += 40
    y += 16
    c.text(64, y, ui(rng, k, ["申请事由"], ["Reason"]), 14, grey, "chrome")
    c.rect(214, y - 6, 560, 130, (250, 251, 252), radius=4, outline=rule)
    why = pick(rng, k, ["原来的旧了，褪色严重，客户经常找不到我们。", "网点刚搬了新址，原来的用不上了。"],
               ["The old one has faded badly and customers keep missing us.", "We've just moved premises and the old one won't fit."])
    lines_at(c, 226, y + 4, why + "\n" + said(rng, k, size=False, deadline=False), 14, fg, "body",
             530, 1.6)
    y += 150
    c.text(64, y, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome")
    c.text(214, y, pick(rng, k, ["门头实拍.jpg  ·  现场尺寸.pdf"], ["site_photo.jpg  ·  measurements.pdf"]), 13, accent, "meta")
    c.rect(48, c.h - 90, 732, 1, rule)
    for i, b in enumerate(ui(rng, k, [["同意", "驳回", "转交"]], [["Approve", "Reject", "Forward"]])):
        c.rect(64 + i * 120, c.h - 72, 104, 36, accent if i == 0 else (255, 255, 255), radius=4, outline=None if i == 0 else rule)
        c.text(64 + i * 120 + (104 - c.width(b, 14)) / 2, c.h - 63, b, 14, (255, 255, 255) if i == 0 else fg, "chrome")
    sx = 830
    c.rect(sx, 96, c.w - sx - 24, 680, (255, 255, 255), radius=6)
    c.text(sx + 20, 116, ui(rng, k, ["审批流程"], ["Approval flow"]), 15, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["发起申请"], ["Submitted"]), k["asker"], ui(rng, k, ["已提交"], ["Done"]), "meta"),
             (ui(rng, k, ["网点负责人审批"], ["Depot manager"]), d[0], ui(rng, k, ["已同意"], ["Approved"]), "meta"),
             (ui(rng, k, ["区域品牌审批"], ["Regional brand"]), d[1], ui(rng, k, ["审批中"], ["Pending"]), "meta"),
             (ui(rng, k, ["设计经办人"], ["Design handler"]), d[2], ui(rng, k, ["待处理"], ["Waiting"]), "meta")]
    y = 160
    for i, (step, who, state, role) in enumerate(steps):
        c.circle(sx + 22, y + 2, 14, accent if i < 2 else (200, 204, 212))
        if i < len(steps) - 1:
            c.rect(sx + 28, y + 20, 2, 66, (214, 218, 226))
        c.text(sx + 48, y, step, 13, fg, "chrome", bold=True)
        c.text(sx + 48, y + 22, who, 13, fg, role)
        c.text_right(c.w - 44, y + 22, state, 12, grey, "chrome")
        y += 86
    c.text(sx + 20, y + 10, ui(rng, k, ["抄送人"], ["Copied to"]), 13, grey, "chrome")
    c.text(sx + 20, y + 34, ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[3], b=d[4]), 13, fg, "meta")
    c.text(sx + 20, y + 80, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome")
    lines_at(c, sx + 20, y + 104, "%s：%s" % (d[0], pick(rng, k, ["门头尺寸我已经复核过"], ["Checked the fascia on site"])) if not
             k["ui_en"] else "%s: %s" % (d[0], pick(rng, k, ["门头尺寸我已经复核过"], ["Checked the fascia on site"])), 13, fg, "meta",
             c.w - sx - 64)
    return c, k["truth"]


def cx_depot_sheet(rng, scale, fonts):
    """A shared online sheet where the depots log what they need from head office: date, depot, item, size,
    needed-by, logged-by and state columns; the supply rows are other people's, one row is the asker's design
    request with its size and date in their cells; the sheet's owner and who else is in it shown at the top."""
    k = content84(rng, SHEET84, rng.choice([SMALL84, PAGE84]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 520, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(24, 128, 56), (26, 115, 232), (200, 90, 30)])
    d = k["decoys"]
    title = ui(rng, k, ["各网点物料需求登记表"], ["Depot requests log"])
    c.rect(0, 0, c.w, 44, (249, 251, 253))
    c.rect(14, 10, 24, 24, accent, radius=3)
    c.text(48, 12, title, 16, fg, "chrome")
    c.text(48 + c.width(title, 16) + 16, 15, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[0]), 12, grey, "meta")
    for i in range(3):
        c.circle(c.w - 190 + i * 26, 10, 24, gen.AVATARS[(i * 3) % len(gen.AVATARS)])
    c.text_right(c.w - 200, 14, ui(rng, k, ["{n} 正在编辑"], ["{n} is editing"]).format(n=d[5]), 11, grey, "meta")
    c.rect(c.w - 96, 8, 82, 28, accent, radius=14)
    c.text(c.w - 80, 13, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.text(14, 52, ui(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 12, grey,
           "chrome")
    c.rect(0, 74, c.w, 30, (241, 243, 244))
    c.text(14, 80, "fx", 12, grey, "chrome")
    c.rect(40, 74, 1, 30, (218, 220, 224))
    heads = ui(rng, k, [["日期", "网点", "事项", "规格/数量", "要求完成", "登记人", "状态"]],
               [["Date", "Depot", "Request", "Size / qty", "Needed by", "Logged by", "Status"]])
    widths = [70, 120, 390, 150, 220, 150, 120]
    x0, y0 = 46, 110
    c.rect(0, y0, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    depots = pick(rng, k, [["东区站", "滨江二部", "城北分拨", "高新营业部", "南站驿站"]],
                  [["East depot", "Riverside", "North hub", "Science Park", "Station Rd"]])
    supplies = pick(rng, k, [[("热敏面单", "20卷"), ("封箱胶带", "5箱"), ("PDA充电线", "12根"), ("防水袋 大号", "3包"), ("手推车轮子", "8个")]],
                    [[("Thermal label rolls", "20 rolls"), ("Parcel tape", "5 boxes"), ("Scanner charging leads", "12"),
                      ("Large mailing bags", "3 packs"), ("Cage trolley wheels", "8")]])
    states = ui(rng, k, [["已发货", "已到货", "待审核"]], [["Shipped", "Received", "Checking"]])
    rows = [["12/%02d" % (8 + i), depots[i % len(depots)], supplies[i][0], supplies[i][1], "—", d[1 + i % 4],
             rng.choice(states), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    ask = said(rng, k, size=False, deadline=False)
    rows.insert(target, ["12/%02d" % (8 + target), rng.choice(depots), ask, dash(k["size_text"]), dash(due(k)), k["asker"],
                         ui(rng, k, ["待设计"], ["Needs design"]), "body"])
    for i, r in enumerate(rows[target + 1:]):
        r[0] = "12/%02d" % (9 + target + i)
    c.text(52, 80, k["asker"], 12, fg, "meta")
    y = y0 + 24
    allrows = [heads + ["chrome"]] + rows
    for n, r in enumerate(allrows):
        lines = wrap(c, r[2], 13, widths[2] - 16) or [""]
        rh = max(30, 12 + 20 * len(lines))
        c.rect(0, y, 46, rh, (248, 249, 250))
        c.text(14, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else (243, 246, 250), outline=rule)
            value = r[col]
            role = r[7]
            if role == "body" and col in (0, 1, 6):
                role = "meta"
            if role == "body" and col == 5:
                role = "sender"
            if col == 2:
                for j, line in enumerate(lines):
                    c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            else:
                c.text(x + 8, y + 7, fit(c, value, 13, w - 14), 13, fg, role, bold=not n)
            x += w
        if r[7] == "body":
            c.rect(x0 + sum(widths[:5]) - 1, y - 1, widths[5] + 2, rh + 2, None, outline=accent)
            c.rect(x0 + sum(widths[:5]) + 1, y + 1, widths[5] - 2, rh - 2, None, outline=accent)
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    c.text(50, c.h - 24, ui(rng, k, ["12月   11月   归档"], ["December   November   Archive"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_handover_photo(rng, scale, fonts):
    """A depot's shift handover book photographed on the desk: the printed page head with the shift lead's name
    filled in, ruled rows written by each shift's lead, and a note written in at the foot asking for the design
    work, signed by the asker."""
    k = content84(rng, LOG84, rng.choice([LARGE84, SMALL84]), no_size=0.15)
    c = Canvas(860, 820, scale, (238, 236, 226), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 46, 120), (36, 36, 40)])
    pen2 = rng.choice([(40, 40, 44), (20, 70, 140)])
    d = k["decoys"]
    title = pick(rng, k, ["驰鸽同城 · 交接班记录本"], ["KESTRELRUN SAME-DAY · SHIFT HANDOVER BOOK"])
    c.text((c.w - c.width(title, 22, True)) / 2, 50, title, 22, ink, "meta", bold=True)
    c.text(70, 100, ui(rng, k, ["日期："], ["Date: "]), 14, ink, "chrome")
    pen_text(c, HAND84, 130, 96, ui(rng, k, ["12月16日"], ["16/12"]), 18, pen2, "time")
    lab = ui(rng, k, ["当班主管："], ["Shift lead: "])
    c.text(380, 100, lab, 14, ink, "chrome")
    pen_text(c, HAND84, 380 + c.width(lab, 14) + 8, 96, d[0], 18, pen2, "meta")
    heads = ui(rng, k, [["时间", "交接事项", "记录人"]], [["Time", "Handover notes", "Signed"]])
    xs = [70, 170, 640]
    y = 150
    c.rect(60, y - 8, 740, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(60, y + 28, 740, 1, ink)
    c.rect(160, y - 8, 1, 250, (150, 148, 140))
    c.rect(630, y - 8, 1, 250, (150, 148, 140))
    notes = pick(rng, k, [["3号车刹车异响，已报修", "城西两单改明早派", "分拣线二号口扫码枪坏了", "夜班少一人，已找替班"]],
                 [["Van 3 brakes squealing, booked in", "Two west-side drops moved to morning", "Scanner on belt 2 is dead",
                   "Night shift one short, cover found"]])
    times = ["06:40", "14:05", "18:30", "22:10"]
    for i in range(4):
        yy = y + 44 + i * 52
        pen_text(c, HAND84, xs[0], yy, times[i], 17, pen2, "time")
        pen_text(c, HAND84, xs[1], yy, notes[i], 17, pen2, "meta")
        pen_text(c, HAND84, xs[2], yy, d[1 + i % 3], 17, pen2, "meta")
        c.rect(60, yy + 34, 740, 1, (176, 174, 164))
    y += 300
    for r in range(8):
        c.rect(60, y + r * 36 + 34, 740, 1, (200, 198, 188))
    lines = wrap(c, said(rng, k, joined=rng.random() < 0.5), 20, 640)
    yy = y + 4
    pen_text(c, HAND84, 80, yy, pick(rng, k, ["转设计部："], ["For the design team:"]), 20, pen, "meta")
    yy += 36
    for line in lines:
        pen_text(c, HAND84, 80, yy, line, 20, pen, "body")
        yy += 36
    pen_text(c, HAND84, 470, yy + 6, ("—— " if not k["english"] else "— ") + k["asker"], 20, pen, "sender")
    if rng.random() < 0.5:
        pen_text(c, HAND84, 560, yy + 48, ui(rng, k, ["已阅 {n}"], ["seen {n}"]).format(n=d[4]), 15, pen2, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_price_doc(rng, scale, fonts):
    """A removal firm's price list in an online document, its comment column open: a comment on a price row, the
    asker's comment on the title asking for the design work, a reply under it, a resolved comment; the doc's editor
    and viewer named in the top bar."""
    k = content84(rng, PRICE84, rng.choice([PAGE84, SCREEN84]))
    c = Canvas(1280, 800, scale, (248, 249, 250), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (0, 128, 96), (180, 60, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    name = ui(rng, k, ["2026 搬家服务价目表"], ["Hearthmove price list 2026"])
    c.text(20, 10, name, 16, fg, "chrome")
    c.text(20, 33, ui(rng, k, ["最近编辑：{n} · 2小时前"], ["Last edit by {n} · 2 hours ago"]).format(n=d[3]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[4])
    px, pw = 60, 760
    c.rect(px, 80, pw, 740, (255, 255, 255), outline=rule)
    heading = ui(rng, k, ["稳迁搬家 · 服务价目表"], ["Hearthmove Removals · Prices"])
    c.rect(px + 56, 120, c.width(heading, 24, True) + 4, 34, (255, 236, 170))
    c.text(px + 58, 122, heading, 24, fg, "meta", bold=True)
    c.text(px + 58, 168, pick(rng, k, ["以下价格含两名搬运师傅，楼层费另计。"], ["All prices include a two-person crew; stairs charged extra."]),
           13, grey, "meta")
    heads = ui(rng, k, [["车型", "起步价", "超出里程", "楼层费"]], [["Vehicle", "From", "Extra miles", "Stairs"]])
    vans = pick(rng, k, [["小面包车", "4.2米厢货", "7.6米厢货", "钢琴专车"]], [["Small van", "Luton 3.5t", "7.5t lorry", "Piano van"]])
    xs = [px + 58, px + 270, px + 430, px + 590]
    y = 210
    c.rect(px + 56, y - 6, pw - 112, 32, (242, 244, 246))
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, fg, "chrome", bold=True)
    y += 34
    cur = "¥" if not k["ui_en"] else "£"
    price_y = y
    for i, v in enumerate(vans):
        vals = [v, cur + str(rng.randrange(2, 12) * 50), cur + "%d/km" % rng.randrange(3, 9) if not k["ui_en"] else
                cur + "%.2f/mile" % rng.uniform(1, 3), cur + str(rng.randrange(1, 6) * 10)]
        for xx, val in zip(xs, vals):
            c.text(xx, y, val, 13, fg, "meta")
        c.rect(px + 56, y + 26, pw - 112, 1, rule)
        y += 36
    lines_at(c, px + 58, y + 20, pick(rng, k, ["提前三天预约享九五折；周末及节假日加收10%。纸箱免费提供，用后回收。"],
                                       ["Book three days ahead for 5% off; weekends and bank holidays +10%. Boxes lent free "
                                        "and collected afterwards."]), 13, fg, "meta", pw - 120)
    y += 90
    c.text(px + 58, y, ui(rng, k, ["增值服务"], ["Extras"]), 17, fg, "meta", bold=True)
    for i, extra in enumerate(pick(rng, k, [["拆装家具 按件计价", "打包服务 每小时两人", "短期仓储 按周计费"]],
                                   [["Furniture dismantling, per item", "Packing service, two people per hour",
                                     "Short-term storage, weekly"]])):
        c.text(px + 72, y + 36 + i * 30, "• " + extra, 13, fg, "meta")
    # the comment column
    cx = px + pw + 30
    cw = c.w - cx - 24
    comments = [(k["asker"], said(rng, k, joined=rng.random() < 0.6), 110, "body",
                 [(d[0], pick(rng, k, ACKS84, EN_ACKS84))]),
                (d[1], pick(rng, k, ["4.2米的起步价是不是要涨？", "钢琴专车那行先别对外"], ["Should the Luton rate go up?",
                                                                        "Keep the piano van line internal for now"]),
                 price_y + 36, "meta", []),
                (d[2], pick(rng, k, ["楼层费已和财务确认", "优惠条款法务看过了"], ["Stairs fee agreed with accounts",
                                                                     "Legal are fine with the discount wording"]),
                 price_y + 150, "resolved", [])]
    y = 80
    for who, text, anchor, role, replies in comments:
        y = max(y, anchor - 10)
        lines = wrap(c, text, 13, cw - 28)
        h = 56 + len(lines) * 20 + sum(56 for _ in replies)
        c.rect(cx, y, cw, h, (255, 255, 255) if role != "body" else mix((255, 255, 255), accent, 0.06), radius=8,
               outline=accent if role == "body" else rule)
        dot(c, cx + 12, y + 12, 26, rng, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(cx + 46, y + 28, when84(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = lines_at(c, cx + 14, y + 48, text, 13, fg if role != "resolved" else grey, "body" if role == "body" else "meta",
                      cw - 28, 1.5)
        for rwho, rtext in replies:
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            c.text(cx + 14, yy + 8, rwho, 12, fg, "meta", bold=True)
            c.text(cx + 14, yy + 28, fit(c, rtext, 13, cw - 28), 13, fg, "meta")
            yy += 56
        y += h + 16
    return c, k["truth"]


def cx_lock_notices(rng, scale, fonts):
    """A phone's lock screen piled with notifications: a delivery app naming the rider on the way, the messenger's
    group notification where each line reads "name: text" and the asker's carries the request, a mail from someone
    else, a missed call."""
    k = content84(rng, NOTIFY84, rng.choice([SCREEN84, LARGE84]))
    dark = rng.random() < 0.6
    top, bottom = rng.choice([((40, 60, 100), (150, 90, 120)), ((30, 70, 70), (180, 150, 100)), ((70, 50, 90), (30, 30, 50))])
    c = Canvas(390, 844, scale, top, fonts)
    for i in range(0, 844, 8):
        c.rect(0, i, 390, 8, mix(top, bottom, i / 844))
    white = (255, 255, 255)
    d = k["decoys"]
    c.text(22, 12, ui(rng, k, ["中国移动"], ["EE"]), 13, white, "chrome", bold=True)
    c.text_right(370, 12, "%d%%" % rng.randrange(15, 95), 12, white, "chrome")
    date = ui(rng, k, ["12月16日 星期二"], ["Tuesday 16 December"])
    c.text((c.w - c.width(date, 17)) / 2, 70, date, 17, white, "chrome")
    clock = "%d:%02d" % (rng.randrange(7, 10), rng.randrange(0, 60))
    c.text((c.w - c.width(clock, 72, True)) / 2, 96, clock, 72, white, "chrome", bold=True)
    card = (246, 246, 248) if not dark else (44, 44, 50)
    fg, grey = ((24, 24, 28), (110, 110, 118)) if not dark else ((236, 236, 240), (160, 160, 170))
    y = 230

    def note(app, when, title, body_lines, h):
        c.rect(12, y, c.w - 24, h, card, radius=18)
        c.rect(26, y + 14, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(54, y + 15, app, 12, grey, "chrome")
        c.text_right(c.w - 28, y + 15, when, 11, grey, "time")
        c.text(26, y + 42, title, 14, fg, "meta", bold=True)
        return y + 66

    yy = note(ui(rng, k, ["驰鸽同城"], ["Kestrelrun"]), ui(rng, k, ["现在"], ["now"]),
              ui(rng, k, ["骑手正在赶来"], ["Your rider is on the way"]), [], 96)
    c.text(26, yy, fit(c, ui(rng, k, ["骑手 {n} 预计4分钟到达取件点"], ["{n} is 4 min from the pickup"]).format(n=d[0]), 13, c.w - 60),
           13, fg, "meta")
    y += 108
    # the group notification
    group = ui(rng, k, ["同城急送 · 运营群"], ["Same-day ops"])
    msgs = [(d[1], pick(rng, k, CHATTER84, EN_CHATTER84), "meta"), (k["asker"], said(rng, k, joined=True), "body")]
    if rng.random() < 0.5:
        msgs.append((d[2], "@%s %s" % (d[3], pick(rng, k, ["你看下这个", "这个你熟"], ["one for you?", "your area"])), "meta"))
    body = []
    for who, text, role in msgs:
        sep = "：" if not k["ui_en"] else ": "
        lines = wrap(c, who + sep + text, 13, c.w - 64)
        body.append((who + sep, lines, role))
    h = 74 + sum(len(b[1]) for b in body) * 19 + 6
    yy = note(ui(rng, k, ["信鸽"], ["Chatter"]), ui(rng, k, ["2分钟前"], ["2m ago"]), group, [], h)
    for prefix, lines, role in body:
        for j, line in enumerate(lines):
            if j == 0:
                c.text(26, yy, prefix, 13, fg, "sender" if role == "body" else "meta", bold=True)
                c.text(26 + c.width(prefix, 13, True), yy, line[len(prefix):], 13, fg, role)
            else:
                c.text(26, yy, line, 13, fg, role)
            yy += 19
    y += h + 12
    yy = note(ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["8:02"], ["8:02"]), d[4], [], 96)
    c.text(26, yy, fit(c, pick(rng, k, ["十一月月结对账单，请查收", "保险单续期确认"], ["November account statement attached",
                                                                   "Insurance renewal confirmation"]), 13, c.w - 60), 13, fg, "meta")
    y += 108
    if y + 80 < c.h - 90:
        note(ui(rng, k, ["电话"], ["Phone"]), ui(rng, k, ["昨天"], ["Yesterday"]),
             ui(rng, k, ["未接来电：{n}"], ["Missed call: {n}"]).format(n=d[5]), [], 70)
    c.rect((c.w - 130) / 2, c.h - 14, 130, 5, white, radius=3)
    for x in (40, c.w - 84):
        c.circle(x, c.h - 90, 44, mix(top, (0, 0, 0), 0.3))
    return c, k["truth"]


def cx_job_board(rng, scale, fonts):
    """A removal firm's job board with one card open: behind it the columns of move jobs, each with its customer and
    crew; the open card is the design request, with Created by, Assignee and Watchers in its side fields, the due
    date there too, and its activity log."""
    k = content84(rng, BOARD84, rng.choice([SMALL84, LARGE84, PAGE84]), no_deadline=0.12)
    c = Canvas(1280, 800, scale, (228, 232, 238), fonts)
    fg, grey = (30, 34, 42), (110, 116, 128)
    accent = rng.choice([(0, 121, 191), (200, 80, 40), (90, 60, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 13, ui(rng, k, ["稳迁搬家 · 调度看板"], ["Hearthmove · Jobs board"]), 16, (255, 255, 255), "chrome", bold=True)
    cols = ui(rng, k, [["待上门估价", "已排期", "进行中", "已完成"]], [["To survey", "Booked", "Moving today", "Done"]])
    jobs = pick(rng, k, [["三室搬五楼无电梯", "办公室整体搬迁", "钢琴单件搬运", "小件搬家 两箱"]],
                [["3-bed, 5th floor, no lift", "Office move, 40 desks", "Upright piano only", "Studio flat, few boxes"]])
    for i, col in enumerate(cols):
        x = 20 + i * 312
        c.rect(x, 64, 296, 720, (238, 240, 244), radius=8)
        c.text(x + 14, 76, col, 13, fg, "chrome", bold=True)
        for j in range(3):
            yy = 106 + j * 110
            c.rect(x + 10, yy, 276, 96, (255, 255, 255), radius=6)
            c.text(x + 22, yy + 12, jobs[(i + j) % len(jobs)], 13, fg, "meta")
            c.text(x + 22, yy + 38, ui(rng, k, ["客户：{n}"], ["Customer: {n}"]).format(n=d[(i + j) % 6]), 11, grey, "meta")
            c.text(x + 22, yy + 60, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (15 + i + j), 11, grey, "time")
    # the dimmed board and the open card
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    for item in c.drawn:
        item["role"] = "chrome" if item["role"] == "chrome" else "meta"
    mx, my, mw, mh = 200, 112, 880, 560
    c.drawn = [t for t in c.drawn if not (t["box"][0] >= c.px(mx) and t["box"][2] <= c.px(mx + mw) and t["box"][1] >= c.px(my)
                                          and t["box"][3] <= c.px(my + mh))]
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=10)
    c.text(mx + 30, my + 26, k["deliverable"], 20, fg, "meta", bold=True)
    c.text(mx + 30, my + 60, ui(rng, k, ["所在列表：待上门估价 · 设计需求"], ["in list To survey · design request"]), 12, grey, "chrome")
    c.text_right(mx + mw - 24, my + 22, "×", 22, grey, "chrome")
    c.text(mx + 30, my + 100, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, mx + 30, my + 130, said(rng, k, deadline=False, joined=rng.random() < 0.5), 14, fg, "body", 540, 1.6) + 20
    c.text(mx + 30, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 32
    acts = [(d[0], pick(rng, k, ["把卡片移到了 待上门估价", "添加了标签 设计"], ["moved this card to To survey", "added the label Design"])),
            (d[2], pick(rng, k, ["老客户{n}上次就问过有没有这种".format(n=d[3]), "上次{n}那单就缺这个".format(n=d[3])],
                            ["{n} asked about exactly this last time".format(n=d[3]), "We needed this on {n}'s move".format(n=d[3])]))]
    for who, text in acts:
        dot(c, mx + 30, y, 28, rng, who)
        c.text(mx + 70, y + 1, who, 13, fg, "meta", bold=True)
        lines_at(c, mx + 70, y + 22, text, 13, fg, "meta", 500)
        c.text(mx + 70, y + 44, when84(rng, k), 11, grey, "time")
        y += 74
    sx = mx + 610
    labels = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"),
              (ui(rng, k, ["负责人"], ["Assignee"]), d[1], "meta"),
              (ui(rng, k, ["关注者"], ["Watchers"]), ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[4], b=d[5]), "meta"),
              (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = my + 100
    for label, value, role in labels:
        c.text(sx, y, label, 12, grey, "chrome", bold=True)
        c.text(sx, y + 22, fit(c, value, 14, mw - 640), 14, fg, role)
        y += 64
    chip(c, sx, y + 4, ui(rng, k, ["设计"], ["Design"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(mx + 30, my + mh - 70, 540, 44, (246, 247, 249), radius=6, outline=(222, 226, 232))
    c.text(mx + 44, my + mh - 58, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS84 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS84, "novel84.")
