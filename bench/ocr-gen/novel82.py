#!/usr/bin/python3 -B
"""An eighty-second group of screens, all from co-working spaces, serviced
offices and their tenants (a space operator's back office open on a tenant's
service ticket, a floor's tenant group chat on a phone, a mail client with a
new tenant's reply to the welcome mail, the front desk's sheet of tenant
requests, a shared document about a lounge refresh with comments in its
margin, a phone's lock screen with a file shared by a tenant, a paper signage
request slip photographed at the front desk, a community team's board with
one card opened), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel82.py --out DIR [--seed novel82] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel82.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON82 = "王李张刘陈杨黄赵周吴徐孙朱马胡郭林何高梁郑谢"
RARE82 = "漆眭"
GIVEN82 = ["朗逸", "承晏", "岳霖", "洛宁", "以琛", "尧臣", "启铭", "季鹰", "伯钧", "佑安", "礼谦", "嗣音", "铮铮"]
EN_FIRST82 = ["Kenver", "Locryn", "Keverne", "Tressa", "Perran", "Senara", "Zennor", "Elestren", "Bersaba", "Jacca", "Cador",
              "Morvoren", "Steren", "Tegen", "Meraud", "Gerens"]
EN_LAST82 = ["Carveth", "Trewhella", "Polkinghorne", "Trounson", "Eustice", "Pendarves", "Spargo", "Retallack", "Trembath", "Vingoe",
             "Curnow", "Annear", "Blamey", "Hichens", "Tresidder", "Penberthy", "Rodda", "Paynter"]
PINYIN82 = ["Shen Yanqing", "Qiu Chengyan", "Lu Zhaoyuan", "Fang Zongyu", "Cen Weiyi", "Tang Xiuyuan"]

# what each look's asker is most likely to want
TICKET82 = ([("独立办公室门口铭牌", "门口铭牌"), ("前台背景墙公司字", "背景墙公司字"), ("玻璃隔断腰线贴", "腰线贴")],
            [("suite door plaque", "door plaque"), ("reception wall lettering", "wall lettering"),
             ("frosted band for the glass partition", "frosted band")])
GROUP82 = ([("周五路演之夜海报", "路演之夜"), ("屋顶市集摊位立牌", "摊位立牌"), ("楼层电梯厅导视贴", "电梯厅导视")],
           [("demo night poster", "demo night"), ("rooftop market stall card", "stall card"),
            ("lift lobby directory sticker", "directory sticker")])
LEASE82 = ([("新员工入驻欢迎卡", "入驻欢迎卡"), ("会客区访客指引立牌", "访客指引"), ("公司权益手册封面", "权益手册")],
           [("new starter welcome card", "starter welcome"), ("visitor notice stand for our meeting corner", "visitor notice"),
            ("staff perks leaflet", "perks leaflet")])
SHEET82 = ([("茶水间文明公约贴", "文明公约"), ("储物柜编号标签", "编号标签"), ("单车停放区指示牌", "单车停放")],
           [("kitchen rota sign", "rota sign"), ("set of locker number labels", "locker number"),
            ("bike store sign", "bike store")])
LOUNGE82 = ([("休息区主题墙绘", "主题墙绘"), ("电话间门贴", "电话间门贴"), ("楼层手绘导览图", "手绘导览")],
            [("lounge mural", "lounge mural"), ("phone booth door graphic", "phone booth"),
             ("hand-drawn floor guide", "floor guide")])
SHARE82 = ([("工位桌面名牌", "桌面名牌"), ("公司logo亚克力门头", "亚克力门头"), ("周年合影展板", "合影展板")],
           [("hot desk name card", "hot desk name"), ("acrylic logo sign for our door", "acrylic logo"),
            ("team photo wall panel", "photo wall panel")])
SLIP82 = ([("办公室玻璃门磨砂贴", "玻璃门磨砂"), ("大堂楼层指引插页", "楼层指引"), ("信报箱公司名牌", "信报箱")],
          [("office glass door vinyl", "glass door vinyl"), ("lobby directory insert", "directory insert"),
           ("pigeonhole name strip", "pigeonhole")])
CARD82 = ([("会员三周年派对电子邀请函", "三周年派对"), ("空间招租三折页", "招租三折页"), ("社群活动月历长图", "活动月历")],
          [("members' third-birthday e-invite", "third-birthday"), ("space leasing brochure", "leasing brochure"),
           ("community events calendar", "events calendar")])

ASKS82 = ["想请空间的设计同事帮忙做{d}", "我们公司需要一个{d}，麻烦安排下", "{d}能不能请你们出个稿", "劳驾帮我们设计{d}"]
EN_ASKS82 = ["Could your in-house designer do us a {d}?", "We're after a {d} for our team", "Can the space help us with a {d}?",
             "Hoping someone can design a {d} for us"]
# signs and walls are measured large, labels and cards small, leaflets in pages, screens in pixels
LARGE82 = ([("宽1.85米 高0.95米", "1.85m×0.95m"), ("125×245厘米", "125cm×245cm"), ("A1 横着用", "A1"), ("2400×900mm", "2400mm×900mm")],
           [("1.85m wide x 0.95m high", "1.85m×0.95m"), ("125 x 245 cm", "125cm×245cm"), ("A1, landscape", "A1")])
SMALL82 = ([("200×60毫米", "200mm×60mm"), ("A7 正反两面", "A7"), ("12×4.5cm", "12cm×4.5cm"), ("148×52mm", "148mm×52mm")],
           [("200 x 60 mm", "200mm×60mm"), ("A7, printed front and back", "A7"), ("148 by 52mm", "148mm×52mm")])
PAGE82 = ([("A5 对折 8页", "A5"), ("205×290毫米", "205mm×290mm"), ("A4 风琴折", "A4")],
          [("A5, 8 pages", "A5"), ("205 x 290 mm", "205mm×290mm"), ("A4, concertina-folded", "A4")])
SCREEN82 = ([("1272×1690", "1272×1690"), ("860*1500", "860×1500"), ("1600×640", "1600×640")],
            [("1272 x 1690 px", "1272×1690"), ("1600x640", "1600×640"), ("860 x 1500", "860×1500")])
SIZE_FORMS82 = ["物业给的尺寸是{s}", "照{s}来做", "成品做到{s}"]
EN_SIZE_FORMS82 = ["the space allows {s}", "the spot measures {s}", "the holder takes {s}"]
DEADLINES82 = [("下周一开放日前", "下周一开放日"), ("1月6日上午十点前", "1月6日上午十点"), ("物业验收前", "物业验收"),
               ("本周五下午五点前", "本周五下午五点"), ("搬家当天之前", "搬家当天"), ("租约起算日前", "租约起算日")]
EN_DEADLINES82 = [("by move-in day", "move-in day"), ("before the landlord walkthrough", "landlord walkthrough"),
                  ("by Jan 11th", "Jan 11th"), ("before Monday's open house", "Monday's open house"),
                  ("by Wednesday 5pm", "Wednesday 5pm"), ("before the fit-out sign-off", "fit-out sign-off")]
DEADLINE_FORMS82 = ["{t}要装上去", "{t}给到物业就行", "最迟{t}务必挂好"]
EN_DEADLINE_FORMS82 = ["we'd love it up {t}", "{t} is what we're aiming for", "sign-off ideally {t}"]
CHATTER82 = ["三楼打印机换好墨盒了", "周四下午茶水间有咖啡品鉴", "会议室B投影仪已报修", "本周六上午消防演练", "访客WiFi密码改了，看前台白板"]
EN_CHATTER82 = ["Coffee tasting in the kitchen Thursday 3pm", "Fire drill Saturday 10am, sorry all",
                "Meeting room B projector is reported", "Guest WiFi password changed, see reception"]
ACKS82 = ["收到，已转给设计同事", "好的，先出个初稿给您看", "明白，今天排进去", "OK，我跟物业确认下位置"]
EN_ACKS82 = ["Logged, thanks!", "Passing this to our in-house designer", "Will have a first draft to you soon",
             "Noted, I'll check placement with the landlord"]
COMPANY82 = (["北岸量子科技", "半山茶事", "栖木咨询", "砚池影像工作室", "澄川律师事务所"],
             ["Saltmarsh Analytics", "Lanternfish Games", "Halyard Legal", "Copperbeech Studio", "Brightwater Bio"])


person82 = novel.person_of(EN_FIRST82, EN_LAST82, PINYIN82, ["Qiu", "Cen", "Shen"], RARE82, COMMON82, GIVEN82, rare_share=0.02)


WORDS82 = dict(person=person82, asks=(ASKS82, EN_ASKS82), deadlines=(DEADLINES82, EN_DEADLINES82),
               size_forms=(SIZE_FORMS82, EN_SIZE_FORMS82), deadline_forms=(DEADLINE_FORMS82, EN_DEADLINE_FORMS82), mend=novel.as_written)


content82 = novel.content_of(WORDS82, EN_FIRST82, EN_LAST82)


def when82(rng, k):
    return ui(rng, k, ["刚刚", "8分钟前", "10:42", "昨天 17:05"], ["just now", "8 min ago", "10:42 AM", "Yesterday 5:05 PM"])


def company82(rng, k):
    return pick(rng, k, *COMPANY82)


def suite82(rng, k):
    return ui(rng, k, ["%dF-%02d室"], ["Suite %d%02d"]) % (rng.randrange(3, 16), rng.randrange(1, 30))


def cell_lines(c, text, size, maxw):
    """A value as a wrapped cell or field shows it, or a dash when there is none."""
    return wrap(c, text, size, maxw) if text else ["—"]


# ---------------------------------------------------------------- looks

def cx_desk_ticket(rng, scale, fonts):
    """A space operator's back office open on a tenant's service ticket: label-value rows with the tenant under
    'Requested by', the community manager as handler and another on cc, the size and the date wanted in fields,
    the description box and a log of who did what; the logged-in operator at the top right."""
    k = content82(rng, TICKET82, rng.choice([LARGE82, SMALL82]))
    c = Canvas(1280, 800, scale, (242, 244, 247), fonts)
    fg, grey, accent = (30, 34, 42), (112, 118, 130), rng.choice([(0, 122, 204), (22, 150, 120), (200, 90, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (28, 34, 46))
    c.text(24, 15, ui(rng, k, ["泊岸联合办公 · 运营后台"], ["Anchorage Workspace · Operator console"]), 17, (255, 255, 255), "chrome",
           bold=True)
    dot(c, c.w - 200, 11, 30, rng, d[5])
    c.text(c.w - 162, 17, fit(c, d[5], 13, 140), 13, (220, 226, 236), "meta")
    c.rect(0, 52, 200, c.h - 52, (255, 255, 255))
    for i, item in enumerate(ui(rng, k, [["工作台", "工单中心", "会员管理", "会议室", "账单", "访客"]],
                                [["Dashboard", "Tickets", "Members", "Rooms", "Billing", "Visitors"]])):
        if i == 1:
            c.rect(0, 72 + i * 40, 200, 36, mix((255, 255, 255), accent, 0.12))
            c.rect(0, 72 + i * 40, 3, 36, accent)
        c.text(28, 80 + i * 40, item, 14, accent if i == 1 else fg, "chrome", bold=i == 1)
    x, w = 224, c.w - 248
    number = "WS-%d" % rng.randrange(240000, 249999)
    c.text(x, 68, ui(rng, k, ["工单中心 / 全部工单 / "], ["Tickets / All tickets / "]) + number, 12, grey, "chrome")
    title = pick(rng, k, ["【设计制作】{d}", "{d}制作申请"], ["Design request: {d}", "Print & signage: {d}"]).format(d=k["deliverable"])
    c.text(x, 92, fit(c, title, 20, w - 160), 20, fg, "meta", bold=True)
    chip(c, c.w - 130, 94, ui(rng, k, ["处理中", "待受理"], ["In progress", "Open"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(x, 136, w, 206, (255, 255, 255), radius=6)
    c.text(x + 20, 150, ui(rng, k, ["基本信息"], ["Details"]), 15, fg, "chrome", bold=True)
    lw = 104 if k["ui_en"] else 84
    left = [(ui(rng, k, ["工单类型"], ["Type"]), ui(rng, k, ["设计制作"], ["Design & print"]), "meta"),
            (ui(rng, k, ["申请人", "提交人"], ["Requested by", "Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属公司"], ["Company"]), company82(rng, k), "meta"),
            (ui(rng, k, ["房间号"], ["Suite"]), suite82(rng, k), "meta")]
    right = [(ui(rng, k, ["处理人"], ["Assignee"]), d[0], "meta"),
             (ui(rng, k, ["抄送"], ["CC"]), "%s, %s" % (d[1], d[2]), "meta"),
             (ui(rng, k, ["期望完成"], ["Wanted by"]), due(k) or "—", "body"),
             (ui(rng, k, ["规格尺寸"], ["Size"]), k["size_text"] or "—", "body")]
    for col, rows in ((x + 20, left), (x + w / 2 + 10, right)):
        for i, (label, value, role) in enumerate(rows):
            field(c, col, 186 + i * 36, label, fit(c, value, 14, w / 2 - lw - 40), 14, fg, grey, role, lw)
    y = 358
    dw = 620
    c.rect(x, y, dw, c.h - y - 24, (255, 255, 255), radius=6)
    c.text(x + 20, y + 14, ui(rng, k, ["需求描述"], ["Description"]), 15, fg, "chrome", bold=True)
    if rng.random() < 0.45:
        text = request_text2(rng, k, joined=rng.random() < 0.5)
    else:
        text = k["ask"] + ("。" if not k["english"] else ". ") + pick(rng, k, ["logo源文件我放附件了。", "颜色跟我们官网保持一致就行。"],
                                                                         ["Logo files are attached.", "Colours as on our website, please."])
        text = text.replace("？。", "？").replace("?. ", "? ")
    yy = lines_at(c, x + 20, y + 50, text, 14, fg, "body", dw - 40, 1.6) + 14
    c.text(x + 20, yy, ui(rng, k, ["附件"], ["Attachments"]), 12, grey, "chrome")
    ax = x + 20
    for name in ("logo_vector.ai", ui(rng, k, ["现场照片.jpg"], ["site_photo.jpg"])):
        ax = chip(c, ax, yy + 22, name, 12, fg, (236, 239, 244), "chrome")
    lx, lw2 = x + dw + 16, w - dw - 16
    c.rect(lx, y, lw2, c.h - y - 24, (255, 255, 255), radius=6)
    c.text(lx + 20, y + 14, ui(rng, k, ["处理记录"], ["Activity"]), 15, fg, "chrome", bold=True)
    log = [("12-15 09:12", k["asker"], ui(rng, k, ["提交了工单"], ["opened the ticket"])),
           ("12-15 09:40", d[0], ui(rng, k, ["受理：{a}"], ["replied: {a}"]).format(a=pick(rng, k, ACKS82, EN_ACKS82))),
           ("12-15 11:05", d[3], ui(rng, k, ["补充：安装位置已拍照"], ["noted: placement photographed"]))]
    yy = y + 52
    for t, who, what in log:
        c.circle(lx + 20, yy + 4, 9, accent)
        c.text(lx + 40, yy - 2, t, 11, grey, "time")
        for line in wrap(c, "%s %s" % (who, what), 13, lw2 - 64):
            yy += 20
            c.text(lx + 40, yy, line, 13, fg, "meta")
        yy += 34
    return c, k["truth"]


def head_bubble(c, x, y, head, text, size, maxw, fg, bg, role, head_colour, quote=None, quote_colour=None, right=None,
                outline=None):
    """A group chat's bubble with the sender's name in colour on its first line, and optionally a quoted message
    (name, text) in a tinted box above the text; at x, or ending at right. Returns its bottom."""
    lines = wrap(c, text, size, maxw)
    pad = 9
    widths = [c.width(l, size) for l in lines]
    if head:
        widths.append(c.width(head, size * 0.86, True))
    qtext = None
    if quote:
        qtext = fit(c, quote[1], size * 0.86, maxw - 16)
        widths.append(min(maxw, c.width(qtext, size * 0.86) + 16))
    w = max(widths) + pad * 2
    if right is not None:
        x = right - w
    h = pad * 2 + len(lines) * size * 1.45 - size * 0.45 + (size + 4 if head else 0) + (size * 2.6 + 6 if quote else 0)
    c.rect(x, y, w, h, bg, radius=8, outline=outline)
    yy = y + pad
    if head:
        c.text(x + pad, yy, head, size * 0.86, head_colour, "sender" if role == "body" else "meta", bold=True)
        yy += size + 4
    if quote:
        c.rect(x + pad, yy, w - pad * 2, size * 2.6, mix(bg, quote_colour, 0.12), radius=4)
        c.rect(x + pad, yy, 3, size * 2.6, quote_colour)
        c.text(x + pad + 10, yy + 3, quote[0], size * 0.8, quote_colour, "meta", bold=True)
        c.text(x + pad + 10, yy + size * 1.25, qtext, size * 0.86, fg, "meta")
        yy += size * 2.6 + 6
    for line in lines:
        c.text(x + pad, yy, line, size, fg, role)
        yy += size * 1.45
    return y + h


def cx_tenant_group(rng, scale, fonts):
    """A floor's tenant group chat on a phone, names in colour inside the bubbles: the community manager's group
    notice pinned on top, tenants' chatter, the logged-in member's own green bubble, the asker's request
    @-mentioning the space's designer, and the designer's reply quoting it."""
    k = content82(rng, GROUP82, rng.choice([LARGE82, SMALL82, SCREEN82]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    names = [(200, 70, 90), (40, 130, 90), (60, 100, 200), (180, 110, 20), (140, 70, 170)]
    rng.shuffle(names)
    colour = {n: names[i % len(names)] for i, n in enumerate([k["asker"]] + d)}
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["泊岸·漕溪 5F 租户群(%d)"], ["Anchorage 5F tenants (%d)"]) % rng.randrange(40, 180),
                  "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], th["accent"], 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["群公告 {n}："], ["Notice · {n}: "]).format(n=d[0]) + pick(rng, k, CHATTER82, EN_CHATTER82), 12,
                       c.w - 28), 12, fg, "meta")
    parts = request_text2(rng, k, joined=rng.random() < 0.55).split("\n")
    parts[0] = "@%s %s" % (d[3], parts[0])
    earlier = pick(rng, k, ["有人知道楼下快递柜怎么开吗", "今天空调是不是没开"], ["Anyone know how the parcel lockers work?",
                                                                  "Is the heating off today?"])
    items = [(d[1], earlier, "meta", None),
             (d[2], pick(rng, k, ["扫前台那个码就行", "物业说十点以后开"], ["Scan the code at reception", "Facilities say it's on from 10"]),
              "meta", (d[1], earlier)),
             ("me", pick(rng, k, ["谢谢！", "收到"], ["Thanks!", "Cheers"]), "meta", None),
             ("time", when82(rng, k), "time", None)]
    items += [(k["asker"], p, "body", None) for p in parts]
    items.append((d[3], pick(rng, k, ACKS82, EN_ACKS82), "meta", (k["asker"], parts[0])))
    items.append((d[4], pick(rng, k, CHATTER82, EN_CHATTER82), "meta", None))
    line = (220, 220, 220) if th.get("outline") else None
    y = 120
    prev = None
    for name, text, role, quote in items:
        if y > c.h - 140:
            break
        if name == "time":
            w = c.width(text, 11) + 16
            c.rect((c.w - w) / 2, y, w, 20, mix(th["bg"], fg, 0.08), radius=6)
            c.text((c.w - w) / 2 + 8, y + 3, text, 11, grey, "time")
            y += 30
            prev = None
            continue
        if name == "me":
            y = head_bubble(c, 0, y, None, text, 14, 230, fg, th["own"], role, fg, right=c.w - 12, outline=line) + 10
            prev = None
            continue
        first = name != prev
        if first:
            dot(c, 10, y, 30, rng, name)
        y = head_bubble(c, 48, y, name if first else None, text, 14, 250, fg, th["other"], role, colour[name], quote,
                        colour.get(quote[0]) if quote else None, outline=line) + 8
        prev = name
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=18)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_lease_mail(rng, scale, fonts):
    """A three-pane mail client open on a new tenant's reply to the space's welcome mail: From, To and Cc rows, the
    request above a signature with the tenant's firm and suite, and the community manager's welcome mail quoted
    below it, which names the in-house designer; other tenants' mails in the list."""
    k = content82(rng, LEASE82, rng.choice([PAGE82, SMALL82]))
    c = Canvas(1280, 720, scale, (255, 255, 255), fonts)
    fg, grey, accent = (32, 34, 40), (112, 116, 126), rng.choice([(0, 99, 177), (16, 124, 100), (150, 60, 140)])
    d = k["decoys"]
    c.rect(0, 0, 190, c.h, (243, 244, 247))
    c.text(20, 22, ui(rng, k, ["邮件"], ["Mail"]), 18, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 (4)", "已发送", "草稿", "租户事务", "归档"]],
                             [["Inbox (4)", "Sent", "Drafts", "Tenants", "Archive"]])):
        if i == 0:
            c.rect(8, 64, 174, 30, mix((243, 244, 247), accent, 0.15), radius=4)
        c.text(24, 70 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 190, 320
    c.rect(lx, 0, 1, c.h, (222, 224, 230))
    c.text(lx + 16, 22, ui(rng, k, ["收件箱"], ["Inbox"]), 16, fg, "chrome", bold=True)
    welcome = pick(rng, k, ["欢迎入驻泊岸·漕溪园区", "入驻须知及物料申请"], ["Welcome to Anchorage Workspace", "Your move-in pack"])
    subject = ui(rng, k, ["回复：", "答复："], ["Re: ", "RE: "]) + welcome
    listing = [(d[2], pick(rng, k, ["11月会议室发票", "访客车位申请"], ["November meeting room invoice", "Visitor parking"])),
               (k["asker"], subject),
               (d[3], pick(rng, k, ["网络偶尔断线", "能加一张门禁卡吗"], ["WiFi dropping out", "One more access card?"])),
               (d[4], pick(rng, k, ["本周社群活动预告", "圣诞市集报名"], ["This week in the community", "Winter market sign-up"]))]
    rng.shuffle(listing)
    sel = next(i for i, (n, _) in enumerate(listing) if n == k["asker"])
    for i, (name, subj) in enumerate(listing):
        y = 58 + i * 78
        if i == sel:
            c.rect(lx + 1, y, lw - 1, 78, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y, 3, 78, accent)
        c.text(lx + 16, y + 10, fit(c, name, 14, lw - 110), 14, fg, "meta", bold=True)
        c.text_right(lx + lw - 14, y + 12, ui(rng, k, ["周二", "12/14", "09:18"], ["Tue", "14/12", "9:18 AM"]), 11, grey, "time")
        c.text(lx + 16, y + 32, fit(c, subj, 12, lw - 32), 12, fg, "meta")
        preview = k["ask"] if i == sel else pick(rng, k, CHATTER82, EN_CHATTER82)
        c.text(lx + 16, y + 52, fit(c, preview, 11, lw - 32), 11, grey, "meta")
        c.rect(lx + 16, y + 77, lw - 32, 1, (232, 234, 238))
    x = lx + lw + 1 + 28
    w = c.w - x - 28
    c.rect(lx + lw, 0, 1, c.h, (222, 224, 230))
    c.text(x, 22, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    dot(c, x, 62, 40, rng, k["asker"])
    firm = company82(rng, k)
    mail = rng.choice(["hello", "office", "admin"]) + "@" + rng.choice(["saltmarsh.io", "lanternfish.games", "halyard.law"])
    lbw = 64 if k["ui_en"] else 58
    c.text(x + 52, 60, ui(rng, k, ["发件人"], ["From"]), 12, grey, "chrome")
    c.text(x + 52 + lbw, 59, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lbw + c.width(k["asker"], 14, True), 61, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 82, ui(rng, k, ["收件人"], ["To"]), 12, grey, "chrome")
    c.text(x + 52 + lbw, 82, "%s <community@anchorage.work>" % d[0], 12, fg, "meta")
    c.text(x + 52, 102, ui(rng, k, ["抄送"], ["Cc"]), 12, grey, "chrome")
    c.text(x + 52 + lbw, 102, d[1], 12, fg, "meta")
    c.text_right(c.w - 28, 60, ui(rng, k, ["12月15日 10:26"], ["Tue 15/12 10:26"]), 12, grey, "time")
    c.rect(x, 130, w, 1, (232, 234, 238))
    y = 148
    c.text(x, y, pick(rng, k, ["{n}你好：", "{n}，您好！"], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["我们上周已经搬进来了，整体都很满意。", "谢谢欢迎邮件，大家都很喜欢新办公室。"],
                                ["Thanks for the warm welcome, the team loves the new office.",
                                 "We're all settled in now, thank you."]), 14, fg, "meta", w) + 8
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["辛苦啦！", "先谢过！"], ["Many thanks,", "Best,"]), 14, fg, "meta", w) + 12
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, "%s · %s" % (pick(rng, k, ["行政主管", "办公室经理"], ["Office manager", "Operations lead"]), firm), 12, grey,
           "meta")
    c.text(x, y + 40, "%s · %s" % (suite82(rng, k), ui(rng, k, ["泊岸·漕溪园区"], ["Anchorage Workspace, Canal Basin"])), 12, grey,
           "meta")
    y += 76
    c.rect(x, y, w, 1, (214, 216, 222))
    y += 12
    head = ui(rng, k, ["-----原始邮件-----"], ["From: {n} <community@anchorage.work>"]).format(n=d[0])
    c.text(x, y, head, 12, grey, "meta")
    if not k["ui_en"]:
        c.text(x, y + 20, "发件人：%s <community@anchorage.work>" % d[0], 12, grey, "meta")
        y += 20
    c.text(x, y + 20, ui(rng, k, ["主题：{s}"], ["Subject: {s}"]).format(s=welcome), 12, grey, "meta")
    y += 46
    quoted = pick(rng, k, ["欢迎入驻！门牌、前台标识、印刷品等物料，直接回复本邮件即可，我们的设计同事{n}会跟进。",
                           "欢迎加入泊岸！如需制作物料，回复此邮件，设计由{n}负责。"],
                  ["Welcome aboard! For door plaques, signage or print, just reply here and our in-house designer {n} "
                   "will pick it up.", "Welcome! Anything printed or signed, reply to this and {n} on our design desk will help."]
                  ).format(n=d[5])
    qlines = wrap(c, quoted, 13, w - 20)
    c.rect(x, y - 4, 3, len(qlines) * 21 + 4, (200, 204, 212))
    for line in qlines:
        if y > c.h - 24:
            break
        c.text(x + 14, y, line, 13, grey, "meta")
        y += 21
    bx = x
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        bw = c.width(b, 13) + 36
        c.rect(bx, y + 28, bw, 32, accent if i == 0 else (255, 255, 255), radius=4, outline=None if i == 0 else (200, 204, 212))
        c.text(bx + 18, y + 35, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_requests_sheet(rng, scale, fonts):
    """The front desk's web spreadsheet of tenant requests: access cards, repairs, parcels and one design job, each
    a row; the asker is that row's cell under 'Requested by', its size and due date in their own columns, handlers
    and the other rows' tenants around it; the formula bar shows the selected description."""
    k = content82(rng, SHEET82, rng.choice([SMALL82, LARGE82]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1260, 600, scale, (255, 255, 255), fonts)
    fg, grey, green = (32, 33, 36), (95, 99, 104), rng.choice([(16, 124, 16), (26, 115, 232), (33, 115, 70)])
    d = k["decoys"]
    c.text(56, 12, ui(rng, k, ["租户需求登记表 - 12月"], ["Tenant requests log - December"]), 17, fg, "chrome")
    c.rect(16, 10, 28, 28, green, radius=4)
    c.text(56, 38, ui(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 12,
           grey, "chrome")
    c.rect(0, 62, c.w, 34, (237, 242, 250))
    c.text(20, 70, ui(rng, k, ["100%   ¥   %   .0   默认字体   10   B  I  S   A"], ["100%   $   %   .0   Default   10   B  I  S   A"]), 12,
           grey, "chrome")
    c.rect(0, 96, c.w, 30, (255, 255, 255), outline=(218, 220, 224))
    heads = ui(rng, k, [["日期", "房号", "提交人", "类型", "需求描述", "尺寸", "期限", "处理人", "状态"]],
               [["Date", "Suite", "Requested by", "Type", "Details", "Size", "Due", "Handler", "Status"]])
    widths = [64, 70, 118, 74, 360, 150, 150, 104, 80]
    xs = [40]
    for wd in widths:
        xs.append(xs[-1] + wd)
    others = pick(rng, k, [[("门禁", "补办门禁卡一张"), ("报修", "空调出风口滴水"), ("快递", "大件快递暂存前台"), ("会议室", "周四下午包场路演厅"),
                            ("网络", "独立办公室加一个网口"), ("保洁", "地毯有咖啡渍")]],
                  [[("Access", "Replacement key card"), ("Repair", "Radiator dripping in 508"), ("Parcel", "Large delivery held at desk"),
                    ("Rooms", "Book the event hall Thursday pm"), ("Network", "Extra ethernet port"), ("Cleaning", "Coffee stain on carpet")]])
    rng.shuffle(others)
    at = rng.randrange(2, 6)
    rows = []
    for i, (kind, text) in enumerate(others[:6]):
        rows.append(dict(date="12/%02d" % (8 + i), suite=suite82(rng, k).replace("室", "").replace("Suite ", ""), who=d[1 + i % 5],
                         kind=kind, text=text, size="", due=rng.choice(["", "", "12/%02d" % (16 + i)]), handler=rng.choice([d[0], d[5]]),
                         status=ui(rng, k, ["已完成", "处理中"], ["Done", "In progress"]), role="meta"))
    rows.insert(at, dict(date="12/%02d" % (8 + at), suite=suite82(rng, k).replace("室", "").replace("Suite ", ""), who=k["asker"],
                         kind=pick(rng, k, ["设计"], ["Design"]), text=k["ask"], size=k["size_text"], due=due(k), handler=d[0],
                         status=ui(rng, k, ["待处理"], ["New"]), role="body"))
    col = "E"
    c.text(10, 103, "%s%d" % (col, at + 2), 12, fg, "chrome")
    c.rect(70, 96, 1, 30, (218, 220, 224))
    c.text(84, 103, fit(c, "fx   " + k["ask"], 12, c.w - 100), 12, fg, "meta")
    y = 134
    c.rect(0, y, c.w, 22, (248, 249, 250))
    for i in range(len(widths)):
        letter = "ABCDEFGHI"[i]
        c.text(xs[i] + widths[i] / 2 - 4, y + 4, letter, 11, grey, "chrome")
        c.rect(xs[i], y, 1, 22, (218, 220, 224))
    y += 22
    cells = [heads] + [[r["date"], r["suite"], r["who"], r["kind"], r["text"], r["size"], r["due"], r["handler"], r["status"]]
                       for r in rows]
    for ri, values in enumerate(cells):
        wrapped = [wrap(c, v, 13, widths[i] - 12) if v else [] for i, v in enumerate(values)]
        h = max(28, 10 + 19 * max(len(wl) for wl in wrapped))
        if y + h > c.h - 40:
            break
        c.rect(0, y, 40, h, (248, 249, 250), outline=(218, 220, 224))
        c.text(14, y + 6, str(ri + 1), 11, grey, "chrome")
        for i, wl in enumerate(wrapped):
            c.rect(xs[i], y, widths[i], h, (255, 255, 255) if ri else (243, 246, 250), outline=(226, 227, 230))
            role = "chrome" if ri == 0 else "meta"
            if ri and rows[ri - 1]["role"] == "body":
                role = "sender" if i == 2 else "body" if i in (4, 5, 6) else "meta"
            for j, line in enumerate(wl):
                c.text(xs[i] + 6, y + 5 + j * 19, line, 13, fg, role, bold=ri == 0)
        if ri and rows[ri - 1]["role"] == "body":
            c.rect(xs[4] - 1, y - 1, widths[4] + 2, h + 2, None, outline=green)
            c.rect(xs[4], y, widths[4], h, None, outline=green)
        y += h
    c.rect(0, c.h - 34, c.w, 34, (241, 243, 244))
    tx = 60
    for i, tab in enumerate(ui(rng, k, [["12月", "11月", "门禁卡台账"]], [["Dec", "Nov", "Access cards"]])):
        if i == 0:
            c.rect(tx - 10, c.h - 34, c.width(tab, 12) + 20, 34, (255, 255, 255))
        c.text(tx, c.h - 25, tab, 12, green if i == 0 else grey, "chrome", bold=i == 0)
        tx += c.width(tab, 12) + 40
    return c, k["truth"]


def cx_lounge_doc(rng, scale, fonts):
    """A shared document about refreshing a floor's lounge with a comment column: the doc's owner and who else is
    in it named at the top, a highlighted sentence with the asker's comment anchored to it (asking the space's
    designer by @-mention), that designer's reply, and other members' comments above and below."""
    k = content82(rng, LOUNGE82, rng.choice([LARGE82, SCREEN82]))
    c = Canvas(1280, 720, scale, (241, 243, 246), fonts)
    fg, grey, accent = (32, 33, 36), (110, 114, 120), rng.choice([(26, 115, 232), (0, 135, 110), (190, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(0, 58, c.w, 1, (222, 224, 228))
    c.rect(18, 14, 24, 30, accent, radius=3)
    doc = pick(rng, k, ["5F共享休息区改造说明", "休息区焕新方案（讨论稿）"], ["Level 5 lounge refresh - brief", "Lounge makeover (draft)"])
    c.text(54, 10, doc, 16, fg, "meta")
    c.text(54, 34, ui(rng, k, ["{n} 最后编辑于昨天 18:20"], ["Last edit by {n} yesterday"]).format(n=d[0]), 11, grey, "meta")
    for i, n in enumerate((d[0], d[4])):
        dot(c, c.w - 250 + i * 26, 15, 28, rng, n)
    c.rect(c.w - 180, 14, 90, 30, accent, radius=15)
    label = ui(rng, k, ["共享"], ["Share"])
    c.text(c.w - 135 - c.width(label, 13, True) / 2, 20, label, 13, (255, 255, 255), "chrome", bold=True)
    px, pw = 120, 700
    c.rect(px, 78, pw, c.h - 78, (255, 255, 255))
    y = 120
    c.text(px + 60, y, doc, 24, fg, "meta", bold=True)
    y += 48
    c.text(px + 60, y, ui(rng, k, ["负责人：{a}    参与：{b}"], ["Owner: {a}    With: {b}"]).format(a=d[0], b=d[4]), 12, grey, "meta")
    y += 36
    paras = pick(rng, k, [["目标：让休息区更适合非正式交流，白天可以开小会，晚上能办活动。",
                           "家具：沙发换成模块化的，靠窗加一排吧台椅，绿植由物业统一采购。",
                           "东侧那面白墙留出来做视觉焦点，会员可以在这里拍照打卡。",
                           "灯光：主灯调成暖色，活动时可以单独控制舞台区。"]],
                 [["Goal: a lounge that works for quick catch-ups by day and member events at night.",
                   "Furniture: modular sofas, a bar counter along the windows, plants ordered via the landlord.",
                   "The blank east wall stays free as the focal point, something members want to take photos of.",
                   "Lighting: warmer main lights, with the stage corner on its own switch."]])
    anchor = 2
    tops = []
    for i, p in enumerate(paras):
        lines = wrap(c, p, 15, pw - 120)
        tops.append(y)
        for line in lines:
            if i == anchor:
                c.rect(px + 58, y - 2, c.width(line, 15) + 4, 24, (255, 236, 160))
            c.text(px + 60, y, line, 15, fg, "meta")
            y += 27
        y += 14
    for j in range(4):
        c.rect(px + 60, y + j * 26 + 6, [520, 480, 540, 300][j], 10, (236, 238, 241), radius=3)
    cx, cw = px + pw + 24, c.w - px - pw - 40
    comments = [(d[1], pick(rng, k, ["沙发选深灰色会不会更耐脏？", "吧台椅高度要和窗台对一下"],
                            ["Darker sofas might hide coffee better?", "Check the bar stools against the sill height"]), []),
                (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6)),
                 [(d[2], pick(rng, k, ACKS82, EN_ACKS82))]),
                (d[3], pick(rng, k, ["插座位置记得跟物业确认", "活动区的音响谁来借？"], ["Confirm the sockets with facilities",
                                                                      "Who's sorting the speakers?"]), [])]
    y = max(100, tops[anchor] - 170)
    for ci, (name, text, replies) in enumerate(comments):
        lines = wrap(c, text, 13, cw - 32)
        h = 62 + len(lines) * 19 + sum(32 + 19 * len(wrap(c, r, 13, cw - 32)) for _, r in replies)
        if ci == 1:
            y = max(y, tops[anchor] - 20)
            c.rect(px + pw - 8, tops[anchor] + 10, cx - px - pw + 8, 1, (240, 200, 80))
        if y + h > c.h - 10:
            break
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=(240, 200, 80) if ci == 1 else (226, 228, 232))
        dot(c, cx + 12, y + 12, 28, rng, name)
        c.text(cx + 48, y + 12, fit(c, name, 13, cw - 60), 13, fg, "sender" if ci == 1 else "meta", bold=True)
        c.text(cx + 48, y + 30, when82(rng, k), 11, grey, "time")
        yy = y + 50
        for line in lines:
            c.text(cx + 16, yy, line, 13, fg, "body" if ci == 1 else "meta")
            yy += 19
        for rn, rt in replies:
            yy += 8
            c.rect(cx + 16, yy - 4, cw - 32, 1, (232, 234, 238))
            c.text(cx + 16, yy + 4, rn, 12, fg, "meta", bold=True)
            yy += 24
            for line in wrap(c, rt, 13, cw - 32):
                c.text(cx + 16, yy, line, 13, fg, "meta")
                yy += 19
        y += h + 12
    return c, k["truth"]


def cx_lock_share(rng, scale, fonts):
    """A phone's lock screen over a wallpaper: the big clock, then notifications from the space's app (a visitor at
    reception for someone), the calendar (a colleague's invitation), the parcel lockers, and a cloud drive's 'X
    shared with you' with the tenant's note asking for the design work."""
    k = content82(rng, SHARE82, rng.choice([SMALL82, LARGE82]))
    top, bottom = rng.choice([((40, 60, 110), (150, 90, 120)), ((20, 70, 80), (200, 150, 90)), ((50, 50, 60), (110, 120, 150))])
    c = Canvas(390, 844, scale, top, fonts)
    for i in range(0, 844, 8):
        c.rect(0, i, 390, 8, mix(top, bottom, i / 844))
    white = (255, 255, 255)
    d = k["decoys"]
    c.text(20, 8, rng.choice(["中国移动", "Carrier"]), 12, white, "chrome")
    c.text_right(370, 8, "%d%%" % rng.randrange(20, 99), 12, white, "chrome")
    c.rect(c.w / 2 - 5, 32, 10, 14, None, radius=5, outline=white)  # a padlock
    c.rect(c.w / 2 - 8, 40, 16, 12, white, radius=2)
    date = ui(rng, k, ["12月15日 星期二"], ["Tuesday 15 December"])
    c.text((c.w - c.width(date, 17)) / 2, 62, date, 17, white, "time")
    clock = rng.choice(["9:41", "10:26", "8:57"])
    c.text((c.w - c.width(clock, 72, True)) / 2, 82, clock, 72, white, "time", bold=True)
    card = mix(mix(top, bottom, 0.4), white, 0.82)
    dark = (28, 30, 36)
    share = ("share", ui(rng, k, ["方舟云盘"], ["Ark Drive"]),
             ui(rng, k, ["{n} 共享给你"], ["{n} shared with you"]).format(n=k["asker"]),
             pick(rng, k, ["「品牌素材」文件夹：", "「logo及现场照片」："], ["Folder 'Brand assets': ", "'Logo + site photos': "])
             + request_text2(rng, k, joined=True))
    notes = [("app", ui(rng, k, ["泊岸空间"], ["Anchorage"]), ui(rng, k, ["访客到达"], ["Visitor arrived"]),
              ui(rng, k, ["{a} 已在前台登记，来访 {b}（{s}）"], ["{a} signed in at reception to see {b} ({s})"]).format(
                  a=d[1], b=d[2], s=suite82(rng, k))),
             ("cal", ui(rng, k, ["日历"], ["Calendar"]), pick(rng, k, ["季度复盘 · 14:00", "周会 · 16:30"], ["Quarterly review · 2:00 PM",
                                                                                            "Team sync · 4:30 PM"]),
              ui(rng, k, ["{a} 邀请你 · 会议室 C"], ["{a} invited you · Room C"]).format(a=d[0])),
             ("box", ui(rng, k, ["智能快递柜"], ["Parcel lockers"]), ui(rng, k, ["取件提醒"], ["Parcel waiting"]),
              ui(rng, k, ["您的包裹已存入 B1 快递柜，取件码 %06d"], ["Your parcel is in locker B1, code %06d"]) % rng.randrange(10 ** 5, 10 ** 6))]
    notes.insert(rng.randrange(0, 3), share)
    y = 196
    for kind, app, title, body in notes:
        mine = kind == "share"
        lines = wrap(c, body, 13, 330)[:7 if mine else 2]
        h = 70 + len(lines) * 19
        if y + h > c.h - 110:
            break
        c.rect(16, y, 358, h, card, radius=16)
        c.rect(28, y + 12, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(56, y + 14, app, 12, (90, 94, 104), "chrome")
        c.text_right(360, y + 14, when82(rng, k), 11, (90, 94, 104), "time")
        c.text(28, y + 40, fit(c, title, 14, 330), 14, dark, "sender" if mine else "meta", bold=True)
        yy = y + 62
        for line in lines:
            c.text(28, yy, line, 13, dark, "body" if mine else "meta")
            yy += 19
        y += h + 10
    for xx in (44, 302):
        c.circle(xx, c.h - 96, 46, mix(bottom, (0, 0, 0), 0.35))
    c.rect((c.w - 136) / 2, c.h - 14, 136, 5, white, radius=3)
    hint = ui(rng, k, ["向上轻扫以解锁"], ["Swipe up to open"])
    c.text((c.w - c.width(hint, 12)) / 2, c.h - 40, hint, 12, white, "chrome")
    return c, k["truth"]


def cx_signage_slip(rng, scale, fonts):
    """A printed signage request slip filled in by hand at the front desk and photographed: the tenant's name
    written in the 'Applicant' box, the item, size and date wanted in theirs, the receptionist's and the property
    office's names in the boxes for who took it and who approved it, the front desk's contact printed at the foot."""
    k = content82(rng, SLIP82, rng.choice([SMALL82, LARGE82]), no_size=0.15)
    c = Canvas(860, 780, scale, (244, 242, 236), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 44, 120), (36, 36, 40), (20, 60, 110)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    title = pick(rng, k, ["泊岸联合办公 · 标识物料制作申请单"], ["ANCHORAGE WORKSPACE · SIGNAGE & PRINT REQUEST"])
    c.text((c.w - c.width(title, 22, True)) / 2, 56, title, 22, ink, "meta", bold=True)
    c.text_right(790, 98, "No. %06d" % rng.randrange(2300, 2999), 13, (170, 40, 40), "meta")
    lab = ui(rng, k, [["申请人", "公司/房号", "联系电话", "申请日期", "物料名称", "尺寸", "需要日期", "具体说明", "受理人", "物业审核"]],
             [["Applicant", "Company / suite", "Phone", "Date", "Item", "Size", "Needed by", "Details", "Taken by", "Approved"]])
    x0, x1, x2, x3, x4 = 70, 210, 430, 570, 790
    phone = pick(rng, k, ["1%d"], ["07%d"]) % rng.randrange(3 * 10 ** 9, 9 * 10 ** 9)
    details = k["ask"] if rng.random() < 0.5 else request_text2(rng, k, joined=True)
    rows = [[(lab[0], k["asker"], "sender"), (lab[1], "%s %s" % (company82(rng, k), suite82(rng, k)), "meta")],
            [(lab[2], phone, "meta"), (lab[3], "12.15", "time")],
            [(lab[4], k["deliverable"], "meta")],
            [(lab[5], k["size_text"], "body"), (lab[6], due(k), "body")],
            [(lab[7], details, "body")],
            [(lab[8], d[0], "meta"), (lab[9], ui(rng, k, ["同意 {n}"], ["OK {n}"]).format(n=d[1]), "meta")]]
    y = 130
    c.rect(x0, y, x4 - x0, 2, ink)
    for row in rows:
        spans = [(x0, x1, x2), (x2, x3, x4)] if len(row) == 2 else [(x0, x1, x4)]
        wrapped = [wrap(c, v, 18, b2 - b1 - 24) if v else [] for (_, v, _), (a, b1, b2) in zip(row, spans)]
        h = max(56 if row[0][0] != lab[7] else 130, 20 + 30 * max(len(w) for w in wrapped))
        for (label, value, role), (a, b1, b2), lines in zip(row, spans, wrapped):
            c.rect(a, y, 1, h, ink)
            c.rect(b1, y, 1, h, ink)
            c.rect(a + 1, y + 1, b1 - a - 1, h - 1, (232, 230, 222))
            c.text(a + 12, y + 16, label, 14, ink, "chrome", bold=True)
            for j, line in enumerate(lines):
                pen_text(c, hand, b1 + 14, y + 12 + j * 30, line, 18, pen, role)
        c.rect(x4, y, 1, h, ink)
        y += h
        c.rect(x0, y, x4 - x0, 1, ink)
    y += 24
    for line in wrap(c, ui(rng, k, ["注：本单一式两联，请交至一楼前台（联系人 {n}，分机 8021），受理后三个工作日内回复。"],
                           ["Hand this slip to reception on the ground floor ({n}, ext. 8021); we reply within three working "
                            "days."]).format(n=d[2]), 12, x4 - x0):
        c.text(x0, y, line, 12, ink, "meta")
        y += 20
    if rng.random() < 0.5:
        stamp = ui(rng, k, ["已受理"], ["RECEIVED"])
        c.rect(640, y + 16, c.width(stamp, 18, True) + 24, 38, None, radius=6, outline=(190, 50, 50))
        c.text(652, y + 24, stamp, 18, (190, 50, 50), "chrome", bold=True)
    photographed(c, rng)
    return c, k["truth"]


def cx_board_card(rng, scale, fonts):
    """The community team's request board with one card opened over it: the card's members (the team), its labels
    and due date, the description in the asker's words, and the activity where the asker created the card, a member
    joined it and the team lead @-mentions the designer; the board's other cards dimmed behind."""
    k = content82(rng, CARD82, rng.choice([SCREEN82, PAGE82]))
    c = Canvas(1280, 740, scale, (40, 44, 56), fonts)
    fg, grey, accent = (23, 43, 77), (94, 108, 132), rng.choice([(0, 101, 255), (90, 60, 200), (0, 130, 120)])
    d = k["decoys"]
    dim = (64, 70, 86)
    c.rect(0, 0, c.w, 48, (28, 32, 42))
    c.text(20, 14, ui(rng, k, ["社群运营 · 会员需求看板"], ["Community team · Member requests"]), 16, (200, 204, 214), "chrome", bold=True)
    cols = ui(rng, k, [["新需求", "排期中", "制作中", "已交付"]], [["Inbox", "Scheduled", "In progress", "Delivered"]])
    fillers = pick(rng, k, [["圣诞装饰采购", "季度会员调研", "屋顶花园开放", "打印机租赁续约", "访客系统升级", "早餐会场地"]],
                   [["Holiday decorations", "Member survey Q1", "Rooftop opening", "Printer lease renewal", "Visitor system update",
                     "Breakfast venue"]])
    for i, col in enumerate(cols):
        x = 20 + i * 310
        c.rect(x, 64, 290, 420, (52, 57, 70), radius=8)
        c.text(x + 14, 76, col, 13, (150, 156, 170), "chrome", bold=True)
        for j in range(3):
            c.rect(x + 10, 106 + j * 70, 270, 58, dim, radius=6)
            c.text(x + 22, 116 + j * 70, fillers[(i + j * 2) % len(fillers)], 12, (130, 136, 150), "chrome")
    mx, my, mw = 230, 40, 820
    c.rect(mx, my, mw, c.h - my - 20, (244, 245, 247), radius=10)
    c.rect(mx, my, mw, 10, accent, radius=5)
    c.text_right(mx + mw - 20, my + 14, "×", 20, grey, "chrome")
    x, w = mx + 28, 560
    y = lines_at(c, x, my + 24, k["deliverable"][:1].upper() + k["deliverable"][1:], 20, fg, "meta", w, 1.35, bold=True) + 2
    c.text(x, y, ui(rng, k, ["位于列表 {l}"], ["in list {l}"]).format(l=cols[0]), 12, grey, "chrome")
    y += 34
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(x + 220, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    y += 22
    for i, n in enumerate((d[0], d[1])):
        dot(c, x + i * 34, y, 30, rng, n)
    c.text(x + 74, y + 7, fit(c, "%s, %s" % (d[0], d[1]), 11, 140), 11, grey, "meta")
    lx = x + 220
    for lab, colr in zip(ui(rng, k, [["设计", "5F"]], [["Design", "5F"]]), [(97, 189, 79), (242, 214, 0)]):
        lx = chip(c, lx, y + 2, lab, 12, (30, 30, 30), colr, "chrome")
    y += 46
    if k["deadline_text"]:
        c.text(x, y, ui(rng, k, ["截止日期"], ["Due"]), 12, grey, "chrome", bold=True)
        chip(c, x + 80, y - 4, due(k), 12, fg, (223, 225, 230), "body")
        y += 32
    y += 8
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 22
    c.text(x, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(x + 40, y, w - 40, 34, (255, 255, 255), radius=6, outline=(210, 214, 222))
    c.text(x + 52, y + 9, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    dot(c, x, y + 2, 30, rng, d[5])
    y += 50
    acts = [(d[0], ui(rng, k, ["评论："], ["commented:"]),
             pick(rng, k, ["@{n} 这个你能排进本周吗？", "@{n} 麻烦看下，素材在附件"], ["@{n} can you fit this in this week?",
                                                                      "@{n} over to you, assets attached"]).format(n=d[2])),
            (d[1], ui(rng, k, ["加入了此卡片"], ["joined this card"]), None),
            (k["asker"], ui(rng, k, ["创建了此卡片", "创建了此卡片并添加到 {l}"], ["created this card", "created this card in {l}"])
             .format(l=cols[0]), None)]
    times = ui(rng, k, [["5分钟前", "1小时前", "昨天 16:20"], ["10:42", "09:15", "昨天 18:03"]],
               [["5 min ago", "1 hour ago", "Yesterday 4:20 PM"], ["10:42 AM", "9:15 AM", "Yesterday 6:03 PM"]])
    for (name, what, text), t in zip(acts, times):
        if y + 40 > c.h - 30:
            break
        dot(c, x, y, 30, rng, name)
        c.text(x + 40, y + 2, name, 13, fg, "sender" if name == k["asker"] else "meta", bold=True)
        c.text(x + 46 + c.width(name, 13, True), y + 3, what, 12, grey, "meta")
        c.text(x + 40, y + 20, t, 11, grey, "time")
        y += 40
        if text:
            c.rect(x + 40, y, w - 40, 34, (255, 255, 255), radius=6)
            c.text(x + 52, y + 9, fit(c, text, 13, w - 64), 13, fg, "meta")
            y += 46
    sx = mx + mw - 200
    c.text(sx, my + 90, ui(rng, k, ["添加到卡片"], ["Add to card"]), 11, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(sx, my + 112 + i * 40, 170, 32, (228, 230, 234), radius=4)
        c.text(sx + 14, my + 119 + i * 40, b, 13, fg, "chrome")
    c.text(sx, my + 330, ui(rng, k, ["关注者：{n}"], ["Watching: {n}"]).format(n=fit(c, d[3], 11, 110)), 11, grey, "meta")
    return c, k["truth"]


LOOKS82 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS82, "novel82.")
