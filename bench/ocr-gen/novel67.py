#!/usr/bin/python3 -B
"""A sixty-seventh group of screens, all from car repair, car washes and
petrol stations (a garage's staff group chat on the owner's phone, a car
wash's loyalty dashboard with the team's notes, a petrol station chain's
request ticket for forecourt promotions, a tyre shop's mail about its price
board, a dealership service desk's portal with internal notes, a car club's
membership card editor with its comments, a parts shop's counter notebook
photographed, a fleet manager's task app), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel67.py --out DIR [--seed novel67] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel67.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON67 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE67 = "占言"
GIVEN67 = ["嘉豪", "金龙", "小军", "学兵", "腾飞", "骏驰", "国豪", "海龙", "小峰", "晓龙", "彩霞", "智勇", "铭轩", "昕怡", "光辉",
           "金生", "芷晴", "海霞", "秀娥", "巧玲", "惠兰", "亚琴", "晓丽", "佩琳", "紫涵"]
EN_FIRST67 = ["Lyle", "Brent", "Clint", "Rocco", "Benny", "Dale", "Harlan", "Kurt", "Nadine", "Corinne", "Shane", "Travis",
              "Wade", "Cody", "Brett", "Garth", "Raelene", "Kylie", "Dawn"]
EN_LAST67 = ["Wheeler", "Madsen", "Stokes", "Ferris", "Mackie", "Brodie", "Cusack", "Thorne", "Pruitt", "Caldwell", "Royce",
             "Doyle", "Haslam", "Tully"]
PINYIN67 = ["Zhao Haitao", "Ma Zhigang", "Luo Guodong", "Hu Xuemei", "Gao Lifeng", "Lin Jianye"]

# what each look's asker is most likely to want
GARAGE67 = ([("保养套餐价目表", "保养套餐"), ("钣金喷漆宣传单", "钣金喷漆"), ("修理厂门头招牌", "修理厂门头")],
            [("service menu board", "service menu"), ("bodywork and paint flyer", "bodywork"),
             ("workshop fascia sign", "workshop fascia")])
WASH67 = ([("洗车储值卡宣传单", "储值卡宣传"), ("洗车集章活动单页", "集章活动"), ("精洗套餐海报", "精洗套餐")],
          [("car wash loyalty flyer", "loyalty flyer"), ("stamp card promo leaflet", "stamp card promo"),
           ("valet package poster", "valet package")])
FORECOURT67 = ([("加油站立柱海报", "立柱海报"), ("便利店门口地贴", "门口地贴"), ("加油机顶牌", "加油机顶牌")],
               [("pump topper", "pump topper"), ("forecourt banner", "forecourt banner"),
                ("shop door floor sticker", "floor sticker")])
TYRE67 = ([("轮胎价目板", "轮胎价目板"), ("换胎优惠吊旗", "换胎吊旗"), ("四轮定位价格牌", "四轮定位")],
          [("tyre price board", "tyre price board"), ("winter tyre offer poster", "winter tyre"),
           ("wheel alignment price sign", "wheel alignment")])
SERVICE67 = ([("售后保养提醒卡", "保养提醒卡"), ("预约到店须知卡", "到店须知"), ("服务顾问胸牌", "顾问胸牌")],
             [("service reminder card", "service reminder"), ("booking confirmation card", "booking confirmation"),
              ("service advisor name badge", "advisor badge")])
CLUB67 = ([("车友会会员卡", "车友会会员卡"), ("洗车年卡卡面", "年卡卡面"), ("养车月卡", "养车月卡")],
          [("car club membership card", "club membership card"), ("annual valet pass", "valet pass"),
           ("members' glovebox card", "glovebox card")])
PARTS67 = ([("配件店价签", "配件价签"), ("机油促销堆头牌", "堆头牌"), ("雨刮器挂卡", "雨刮挂卡")],
           [("oil offer counter card", "oil offer"), ("wiper blade hang tag", "wiper hang tag"),
            ("parts catalogue front cover", "catalogue front")])
FLEET67 = ([("车队车身喷绘贴", "车身喷绘"), ("车门标识贴", "车门标识"), ("车尾警示贴", "车尾警示贴")],
           [("van livery", "van livery"), ("set of fleet door decals", "fleet door decals"),
            ("rear warning decal", "rear warning")])

ASKS67 = ["想托你做个{d}", "{d}这块你帮忙弄下", "店里缺个{d}，你接不接", "帮我们出一版{d}呗", "{d}能不能拜托你"]
EN_ASKS67 = ["Can you knock up a {d} for us?", "After a {d} if you've got room", "We need a {d} sorting",
             "Could you sort us a {d}?", "Fancy doing a {d}?"]
# cards are measured small, signs and boards large, vehicles by the panel
CARD_SIZES67 = ([("88×56mm", "88mm×56mm"), ("A6 两面印", "A6"), ("9.5×6.5厘米", "9.5cm×6.5cm"), ("115×165毫米", "115mm×165mm")],
                [("88 x 56 mm", "88mm×56mm"), ("A6, both sides", "A6"), ("96 x 66mm", "96mm×66mm"),
                 ("115 by 165 mm", "115mm×165mm")])
SIGN_SIZES67 = ([("宽1.3米 高2.6米", "1.3m×2.6m"), ("65×170cm", "65cm×170cm"), ("A1 竖着的", "A1"), ("3×1米", "3m×1m"),
                 ("宽85高125厘米", "85cm×125cm")],
                [("1.3m wide, 2.6m tall", "1.3m×2.6m"), ("65 x 170cm", "65cm×170cm"), ("A1, standing up", "A1"),
                 ("3 x 1 metres", "3m×1m")])
FLYER_SIZES67 = ([("A5 单张", "A5"), ("14.8×21厘米", "14.8cm×21cm"), ("220×300mm", "220mm×300mm"), ("A4 对折", "A4")],
                 [("A5 single sheet", "A5"), ("220 x 300mm", "220mm×300mm"), ("A4 folded in half", "A4")])
FORECOURT_SIZES67 = ([("宽96 高64厘米", "96cm×64cm"), ("72×102cm", "72cm×102cm"), ("宽50 高30厘米", "50cm×30cm")],
                     [("96 x 64 cm", "96cm×64cm"), ("72 x 102cm", "72cm×102cm"), ("50cm by 30cm", "50cm×30cm")])
DECAL_SIZES67 = ([("车门 62×46cm", "62cm×46cm"), ("后窗 120×40厘米", "120cm×40cm"), ("48×32cm", "48cm×32cm")],
                 [("62 x 46 cm per door", "62cm×46cm"), ("rear window, 120 x 40cm", "120cm×40cm"), ("48cm x 32cm", "48cm×32cm")])
SIZE_FORMS67 = ["尺寸嘛，{s}", "弄成{s}", "{s}就行了吧", "我这边要{s}"]
EN_SIZE_FORMS67 = ["make it {s} please", "{s} is the space we've got", "we've room for {s}", "roughly {s} overall"]
DEADLINES67 = [("周四提车前", "周四提车"), ("下周一开工前", "下周一开工"), ("十二月二十三号", "十二月二十三号"), ("后天上午十点", "后天上午十点"),
               ("年检高峰前", "年检高峰"), ("这个礼拜天", "这个礼拜天"), ("元旦促销前", "元旦促销"), ("两个礼拜内", "两个礼拜")]
EN_DEADLINES67 = [("by Thursday after lunch", "Thursday after lunch"), ("before Tuesday the 22nd", "Tuesday the 22nd"),
                  ("before the weekend rush", "the weekend rush"),
                  ("by Wednesday the 23rd", "Wednesday the 23rd"), ("before the January sale", "January sale"),
                  ("before the bank holiday", "the bank holiday")]
DEADLINE_FORMS67 = ["{t}要挂上去", "{t}先给个初稿", "{t}弄好行不", "最迟{t}交"]
EN_DEADLINE_FORMS67 = ["is there any way {t}?", "has to go up {t}", "{t}, if it's doable", "we'd be after it {t}"]
CHATTER67 = ["举升机二号位又漏油了", "今天来了三台保险车", "机油到货了，来人卸一下", "洗车机刷子该换了", "下午有客户来提车"]
EN_CHATTER67 = ["Ramp two is leaking again", "Oil delivery's at the back door", "Brush on the wash bay needs replacing",
                "Courtesy car's back, keys on the hook"]
ACKS67 = ["行，晚上出两版给你看", "收到，发几张现场照片给我", "好的老板，明天给你", "可以，logo原图发我"]
EN_ACKS67 = ["Sound, I'll have a go tonight", "Yep, send me some photos of the site", "Cheers, drafts by Friday",
             "Leave it with me, mate"]


def person67(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST67)
        return first + (" " + rng.choice(EN_LAST67) if rng.random() < 0.6 else "")
    if r < 0.17:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN67) if rng.random() < 0.5 else rng.choice(EN_FIRST67) + " " + rng.choice(COMMON67)
    surname = rng.choice(RARE67) if rng.random() < 0.008 else rng.choice(COMMON67)
    return surname + rng.choice(GIVEN67)


def mend67(form, deadline_text):
    """"最迟" before a span or a "前" says it twice; "要挂上去" wants a moment, not a span."""
    if form == "最迟{t}交" and deadline_text.endswith(("前", "内")) or form == "{t}要挂上去" and deadline_text.endswith("内"):
        return "{t}先给个初稿"
    return form


WORDS67 = dict(person=person67, asks=(ASKS67, EN_ASKS67), deadlines=(DEADLINES67, EN_DEADLINES67),
               size_forms=(SIZE_FORMS67, EN_SIZE_FORMS67), deadline_forms=(DEADLINE_FORMS67, EN_DEADLINE_FORMS67), mend=mend67)


content67 = novel.content_of(WORDS67, EN_FIRST67, EN_LAST67)


theme67 = novel.theme_of(((24, 26, 30), (36, 39, 45), (226, 228, 232), (144, 149, 158)),
                         ((242, 243, 245), (255, 255, 255), (28, 31, 36), (112, 117, 126)))


def plate(rng, k):
    """A number plate as the screen's country writes it."""
    if k["english"]:
        return "%s%d %s" % ("".join(rng.choice("ABDEFGKLMNRSVY") for _ in range(2)), rng.randrange(10, 75),
                            "".join(rng.choice("ABCDEFHJKLMNPRSTWXY") for _ in range(3)))
    return "%s%s·%05d" % (rng.choice("沪苏浙粤京鲁"), rng.choice("ABCDEF"), rng.randrange(100000))


def phone(rng, k):
    """A mobile number as the screen's country writes it."""
    if k["english"]:
        return "07%03d %06d" % (rng.randrange(1000), rng.randrange(10 ** 6))
    return "1%d" % rng.randrange(3 * 10 ** 9, 9 * 10 ** 9)


# ---------------------------------------------------------------- looks

def co_garage_chat(rng, scale, fonts):
    """A garage's staff group chat on the owner's phone: the group notice pinned under the title with its poster,
    mechanics' names over their bubbles, the owner (a role tag beside the name) asking the freelance designer,
    @-named, for shop artwork; the designer and a mechanic answer."""
    k = content67(rng, GARAGE67, SIGN_SIZES67)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["顺达汽修 · 车间群(%d)", "老马汽修厂 内部群(%d)"], ["Kingsway Motors crew (%d)", "Bay 3 Autos team (%d)"])
    gen.title_bar(c, th, rng, 28, fit(c, group % rng.randrange(6, 19), 17, 260))
    c.rect(0, 73, c.w, 34, th["panel"])
    notice = ui(rng, k, ["群公告：周日轮休表已更新 —— {a}"], ["Pinned: Sunday rota updated, {a}"]).format(a=d[3])
    c.text(14, 82, fit(c, notice, 12, c.w - 28), 12, grey, "meta")
    designer = d[4]
    ask = "@%s " % designer + request_text2(rng, k, joined=rng.random() < 0.6)
    items = [("stamp", ui(rng, k, ["今天 08:12"], ["Today 8:12 AM"])),
             (d[0], pick(rng, k, ["那台白色SUV刹车片换好了，试过车了", "{p} 的变速箱油到了"],
                         ["The silver estate's pads are done and road tested", "Gearbox oil for {p} came in"])
              .format(p=plate(rng, k)), "meta", ""),
             (d[1], pick(rng, k, CHATTER67, EN_CHATTER67), "meta", ""),
             (k["asker"], ask, "body", ui(rng, k, ["老板"], ["Owner"])),
             (designer, pick(rng, k, ACKS67, EN_ACKS67), "meta", "")]
    if rng.random() < 0.5:
        items.append((d[2], pick(rng, k, ["老板我下午去拉配件", "四号位空出来了"], ["Off to collect parts this afternoon",
                                                                       "Bay four's free now"]), "meta", ""))
    y = 122
    for item in items:
        if item[0] == "stamp":
            c.text((c.w - c.width(item[1], 11)) / 2, y, item[1], 11, grey, "time")
            y += 26
            continue
        name, text, role, tag = item
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        if tag:
            chip(c, 66 + c.width(name, 11), y - 3, tag, 9, (255, 255, 255), th["accent"], "chrome")
        y = bubble(c, 60, y + 18, text, 14, 262, fg, th["other"], role) + 14
        if y > c.h - 110:
            break
    gen.input_bar(c, th, rng, c.h - 50)
    return c, k["truth"]


def co_wash_flyer(rng, scale, fonts):
    """A car wash's loyalty dashboard in a browser: member counts, the regulars with their plates and visits, and
    the team notes beside them where each line reads "name: note"; the manager's note asks for the printed
    loyalty material, the site owner named at the foot."""
    k = content67(rng, WASH67, FLYER_SIZES67)
    bg, panel, fg, grey = theme67(rng, 0.3)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 150, 200), (40, 170, 110), (230, 110, 30)])
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, pick(rng, k, ["蓝鲸洗车 · 会员后台", "净途汽车美容 会员系统"], ["Splash Bay Rewards", "Suds & Shine Loyalty"]), 18,
           accent, "chrome", bold=True)
    c.text(360, 20, ui(rng, k, ["概览   会员   集章   储值   门店"], ["Overview   Members   Stamps   Top-ups   Sites"]), 13, grey,
           "chrome")
    c.text_right(c.w - 24, 20, d[5], 13, grey, "meta")
    stats = [(ui(rng, k, ["会员总数"], ["Members"]), "%d" % rng.randrange(800, 6000)),
             (ui(rng, k, ["本月洗车"], ["Washes this month"]), "%d" % rng.randrange(300, 2400)),
             (ui(rng, k, ["集满兑换"], ["Free washes redeemed"]), "%d" % rng.randrange(20, 200)),
             (ui(rng, k, ["储值余额"], ["Prepaid balance"]), pick(rng, k, ["¥%d,%03d"], ["£%d,%03d"]) % (rng.randrange(10, 90),
                                                                                                   rng.randrange(1000)))]
    for i, (label, value) in enumerate(stats):
        x = 24 + i * 200
        c.rect(x, 76, 184, 90, panel, radius=8)
        c.text(x + 16, 90, label, 12, grey, "chrome")
        c.text(x + 16, 116, value, 24, fg, "meta", bold=True)
    c.rect(24, 184, 784, 592, panel, radius=8)
    c.text(40, 200, ui(rng, k, ["常客（近30天）"], ["Regulars, last 30 days"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["会员", "车牌", "到店次数", "章数", "最近到店"]], [["Member", "Plate", "Visits", "Stamps", "Last visit"]])
    xs = [40, 230, 400, 520, 620]
    for x, h in zip(xs, heads):
        c.text(x, 238, h, 12, grey, "chrome", bold=True)
    for i in range(11):
        y = 270 + i * 44
        c.rect(40, y - 10, 752, 1, mix(panel, fg, 0.1))
        row = [person67(rng, k["english"]), plate(rng, k), str(rng.randrange(3, 30)), "%d/10" % rng.randrange(0, 10),
               ui(rng, k, ["12-%02d"], ["%02d Dec"]) % rng.randrange(1, 17)]
        if row[0] == k["asker"]:
            row[0] = d[0]
        for x, v in zip(xs, row):
            c.text(x, y, v, 13, fg, "meta")
    px, pw = 828, c.w - 828 - 24
    c.rect(px, 76, pw, 700, panel, radius=8)
    c.text(px + 18, 92, ui(rng, k, ["店内备忘"], ["Team notes"]), 15, fg, "chrome", bold=True)
    notes = [(d[1], pick(rng, k, CHATTER67, EN_CHATTER67), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[2], pick(rng, k, ["泡沫剂只剩两桶了", "周六预约已满"], ["Snow foam's down to two drums", "Saturday's fully booked"]),
              "meta")]
    if rng.random() < 0.5:
        notes.append((d[3], pick(rng, k, ACKS67, EN_ACKS67), "meta"))
    y, day = 130, rng.randrange(8, 13)
    for i, (who, text, role) in enumerate(notes):
        c.text(px + 18, y, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (day + i), 11, grey, "time")
        y = said(c, px + 18, y + 20, who + ui(rng, k, ["："], [": "]), text, 14, fg, accent, role, pw - 36) + 14
    field(c, px + 18, c.h - 64, ui(rng, k, ["门店负责人"], ["Site owner"]), d[4], 13, fg, grey, "meta", 96)
    return c, k["truth"]


def co_forecourt_ticket(rng, scale, fonts):
    """A petrol station chain's request tracker: the ticket's title and number, a row of label-value facts with the
    requester and the site, the description holding the ask, a sidebar of assignee, watchers and approver, and
    the activity where others comment."""
    k = content67(rng, FORECOURT67, FORECOURT_SIZES67)
    bg, panel, fg, grey = theme67(rng, 0.4)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(220, 40, 40), (0, 120, 70), (250, 170, 0)])
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.45))
    c.text(22, 15, pick(rng, k, ["顺途联营油站 · 需求工单", "畅行能源 服务台"], ["Northway Fuels Service Desk", "Greenfield Forecourts Requests"]),
           16, (240, 240, 240), "chrome", bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["我的工单   知识库   退出"], ["My tickets   Knowledge base   Sign out"]), 13,
                 (200, 200, 200), "chrome")
    x, w = 30, 820
    no = ui(rng, k, ["工单 #%d"], ["Ticket #%d"]) % rng.randrange(10000, 99999)
    c.text(x, 72, no, 13, grey, "meta")
    title = pick(rng, k, ["油站促销物料申请", "冬季便利店活动物料"], ["Forecourt promo artwork request", "Winter shop promotion materials"])
    c.text(x, 96, title, 22, fg, "meta", bold=True)
    cx = chip(c, x, 136, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, cx, 136, ui(rng, k, ["市场物料"], ["Marketing"]), 12, fg, mix(panel, fg, 0.08), "chrome")
    site = pick(rng, k, ["第%d加油站（城东）", "%d号站 · 高速服务区"], ["Site %d, Ring Road", "Site %d, Moorside services"])
    site %= rng.randrange(3, 90)
    facts = [(ui(rng, k, ["提交人"], ["Requester"]), k["asker"], "sender"), (ui(rng, k, ["站点"], ["Site"]), site, "meta"),
             (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2026-12-16 07:48"], ["16 Dec 2026, 07:48"]), "time"),
             (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["中"], ["Normal"]), "meta")]
    c.rect(x, 178, w, 96, panel, radius=8)
    for i, (label, value, role) in enumerate(facts):
        field(c, x + 18 + (i % 2) * 400, 196 + (i // 2) * 36, label, fit(c, value, 13, 270), 13, fg, grey, role, 100)
    c.text(x, 296, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    c.rect(x, 322, w, 150, panel, radius=8)
    lines_at(c, x + 18, 340, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 36, 1.6)
    c.text(x, 494, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    events = [(d[0], pick(rng, k, ["已认领此工单", "把状态改为 处理中"], ["picked this up", "moved this to In progress"])),
              (d[1], pick(rng, k, ["站内灯箱尺寸我上周量过，照片在附件", "上次的模板在共享盘"],
                          ["I measured the canopy panels last week, photos attached", "Last year's template is on the drive"])),
              (d[2], pick(rng, k, ["预算已批", "同意"], ["Budget's signed off", "Approved"]))]
    y = 524
    for who, text in events[:rng.randrange(2, 4)]:
        dot(c, x, y, 30, rng, who)
        c.text(x + 42, y, who, 13, fg, "meta", bold=True)
        c.text(x + 42, y + 20, fit(c, text, 13, w - 60), 13, grey, "meta")
        y += 62
    sx = 880
    c.rect(sx, 72, c.w - sx - 24, 400, panel, radius=8)
    side = [(ui(rng, k, ["处理人"], ["Assignee"]), d[0]), (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[3], d[4])),
            (ui(rng, k, ["审批人"], ["Approver"]), d[2]), (ui(rng, k, ["区域"], ["Region"]), pick(rng, k, ["华东二区"], ["North East"])),
            (ui(rng, k, ["时限"], ["SLA"]), ui(rng, k, ["3 个工作日"], ["3 working days"]))]
    for i, (label, value) in enumerate(side):
        c.text(sx + 18, 92 + i * 74, label, 12, grey, "chrome")
        c.text(sx + 18, 114 + i * 74, fit(c, value, 14, c.w - sx - 60), 14, fg, "meta")
    return c, k["truth"]


def co_tyre_mail(rng, scale, fonts):
    """A tyre shop's manager writes to the designer about the price board: a message list with other senders on the
    left, the open mail with From, To and Cc, the body naming the supplier, a signature with role and phone,
    and the supplier's earlier mail quoted below."""
    k = content67(rng, TYRE67, SIGN_SIZES67)
    bg, panel, fg, grey = theme67(rng, 0.25)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    shop = pick(rng, k, ["恒通轮胎快修", "路路顺轮胎店"], ["Tread Right Tyres", "Quickfit Tyre Centre"])
    c.rect(0, 0, 330, c.h, mix(panel, fg, 0.03))
    c.text(20, 18, ui(rng, k, ["收件箱"], ["Inbox"]), 18, fg, "chrome", bold=True)
    subject = pick(rng, k, ["店里的价目板要换了", "{d}的事"], ["New price board for the shop", "Re: {d}"]).format(d=k["deliverable"])
    others = [(d[2], pick(rng, k, ["12月报价单", "冬季胎到货通知"], ["December price list", "Winter stock arriving"])),
              (d[3], pick(rng, k, ["下周盘点安排"], ["Stocktake next week"])),
              (d[4], pick(rng, k, ["发票已寄出"], ["Your November statement"]))]
    rows = others[:1] + [(k["asker"], subject)] + others[1:]
    for i, (who, subj) in enumerate(rows):
        y = 60 + i * 76
        if who == k["asker"]:
            c.rect(0, y, 330, 76, mix(panel, (0, 120, 220), 0.15))
        c.text(20, y + 12, who, 14, fg, "meta", bold=True)
        c.text(20, y + 38, fit(c, subj, 12, 290), 12, grey, "meta")
    x = 360
    c.text(x, 24, fit(c, subject, 20, c.w - x - 30), 20, fg, "chrome", bold=True)
    addr = rng.choice(["manager@hengtong-tyres.com", "shop@roadright.co.uk", "service@quickfit-tyres.net"])
    heads = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], addr), "sender"),
             (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"), (ui(rng, k, ["抄送"], ["Cc"]), d[1], "meta"),
             (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月16日 09:31"], ["Wed 16 Dec 2026, 09:31"]), "time")]
    for i, (label, value, role) in enumerate(heads):
        field(c, x, 66 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 176, c.w - x - 30, 1, mix(bg, fg, 0.15))
    w = c.w - x - 60
    y = lines_at(c, x, 196, pick(rng, k, ["{a}你好，"], ["Hi {a},"]).format(a=d[0]), 15, fg, "meta", w) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w, 1.6) + 6
    y = lines_at(c, x, y, pick(rng, k, ["新价格按{a}发来的报价单，附件里有。"], ["Prices are from {a}'s list, attached."])
                 .format(a=d[2]), 15, fg, "meta", w, 1.6) + 20
    sign = [pick(rng, k, ["谢谢", "辛苦了"], ["Cheers,", "Thanks,"]), k["asker"],
            pick(rng, k, ["店长 · {s}"], ["Manager, {s}"]).format(s=shop),
            "%s %s" % (ui(rng, k, ["电话"], ["Mobile"]), phone(rng, k))]
    for i, line in enumerate(sign):
        c.text(x, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 120
    quoted = ui(rng, k, ["{a} 于 12月14日 写道："], ["On 14 Dec, {a} wrote:"]).format(a=d[2])
    c.text(x + 14, y, quoted, 13, grey, "meta")
    end = lines_at(c, x + 14, y + 26, pick(rng, k, ["附件是明年一季度的轮胎报价，205/55R16 涨了 15 元。"],
                                     ["Attached is the Q1 list; 205/55 R16 is up £3 a tyre."]), 13, grey, "meta", w - 20)
    c.rect(x, y, 3, end - y, mix(bg, fg, 0.25))
    return c, k["truth"]


def co_service_desk(rng, scale, fonts):
    """A car dealership's after-sales portal at the service desk: today's repair orders with customers and service
    advisors, and internal notes as cards whose footer names who wrote them and their role; the after-sales
    manager's card asks for the design work."""
    k = content67(rng, SERVICE67, CARD_SIZES67)
    bg, panel, fg, grey = theme67(rng, 0.2)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(20, 60, 140), (150, 20, 40), (30, 30, 30)])
    c.rect(0, 0, c.w, 54, accent)
    c.text(22, 16, pick(rng, k, ["骏达汽车 售后服务系统", "华驰4S店 · 服务前台"], ["Riverside Motors Aftersales", "Hallam Autos Service Desk"]),
           16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 19, ui(rng, k, ["接车   工单   预约   配件   结算"], ["Check-in   Orders   Bookings   Parts   Billing"]), 13,
                 (225, 228, 240), "chrome")
    c.text(24, 74, ui(rng, k, ["今日工单"], ["Today's repair orders"]), 18, fg, "chrome", bold=True)
    c.rect(24, 110, 800, 666, panel, radius=6)
    heads = ui(rng, k, [["工单号", "车牌", "客户", "服务顾问", "项目", "状态"]], [["RO", "Plate", "Customer", "Advisor", "Job", "Status"]])
    xs = [40, 150, 290, 440, 580, 720]
    for x, h in zip(xs, heads):
        c.text(x, 126, h, 12, grey, "chrome", bold=True)
    jobs = pick(rng, k, [["首保", "更换机油", "钣喷", "四轮定位", "空调检修"]], [["First service", "Oil change", "Body repair", "Alignment",
                                                                           "Air con check"]])
    states = ui(rng, k, [["在修", "待取车", "待派工", "质检"]], [["In work", "Ready", "Waiting", "QC"]])
    for i in range(13):
        y = 158 + i * 46
        c.rect(40, y - 12, 768, 1, mix(panel, fg, 0.1))
        customer = person67(rng, k["english"])
        row = ["RO%05d" % rng.randrange(10 ** 5), plate(rng, k), d[0] if customer == k["asker"] else customer,
               d[1 + i % 3], jobs[i % len(jobs)], states[i % len(states)]]
        for x, v in zip(xs, row):
            c.text(x, y, fit(c, v, 13, 132), 13, fg, "meta")
    px, pw = 846, c.w - 846 - 24
    c.text(px, 74, ui(rng, k, ["内部便签"], ["Internal notes"]), 18, fg, "chrome", bold=True)
    notes = [(d[2], ui(rng, k, ["服务顾问"], ["Service advisor"]), pick(rng, k, CHATTER67, EN_CHATTER67), "meta"),
             (k["asker"], ui(rng, k, ["售后经理"], ["Aftersales manager"]), request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[3], ui(rng, k, ["配件主管"], ["Parts lead"]), pick(rng, k, ["滤芯缺货，周三到", "新到一批雨刮"],
                                                                     ["Filters out of stock till Wednesday",
                                                                      "Wiper blades delivered"]), "meta")]
    if rng.random() < 0.5:
        notes[0], notes[2] = notes[2], notes[0]
    y = 110
    for (who, role_name, text, role), time in zip(notes, ["08:40", "10:15", "13:02"]):
        lines = wrap(c, text, 14, pw - 36)
        h = len(lines) * 22 + 66
        c.rect(px, y, pw, h, mix(panel, (255, 220, 90), 0.25) if role == "body" else panel, radius=6)
        for i, line in enumerate(lines):
            c.text(px + 18, y + 16 + i * 22, line, 14, fg, role)
        foot = ui(rng, k, ["{r} {n} · {t}"], ["{n}, {r} · {t}"]).format(r=role_name, n=who, t=time)
        c.text(px + 18, y + h - 30, foot, 12, grey, "sender" if role == "body" else "meta")
        y += h + 16
    return c, k["truth"]


def member_card(c, rng, k, x, y, holder):
    """The card as it prints: the club's name, a sample member's name and number."""
    colour = rng.choice([(20, 30, 60), (120, 20, 30), (30, 90, 70), (40, 40, 44)])
    c.rect(x, y, 428, 270, colour, radius=18)
    c.rect(x, y + 190, 428, 6, (212, 175, 55))
    c.text(x + 28, y + 28, pick(rng, k, ["驰骋车友会", "极速洗车俱乐部"], ["Apex Car Club", "Gleam Members Club"]), 24, (255, 255, 255),
           "meta", bold=True)
    c.text(x + 28, y + 66, ui(rng, k, ["尊享会员"], ["MEMBER"]), 14, (212, 175, 55), "chrome")
    c.text(x + 28, y + 140, holder, 18, (255, 255, 255), "meta")
    c.text(x + 28, y + 214, "NO. %04d %04d" % (rng.randrange(10000), rng.randrange(10000)), 14, (220, 220, 220), "meta")
    c.text_right(x + 400, y + 214, ui(rng, k, ["有效期 12/27"], ["VALID 12/27"]), 12, (220, 220, 220), "chrome")


def co_club_card(rng, scale, fonts):
    """A car club's card editor: the current member card previewed with a sample holder's name, its version and
    who last changed it, and the comments beside it, each under its author with a role tag; the club's own person
    asks the designer for the new card."""
    k = content67(rng, CLUB67, CARD_SIZES67)
    bg, panel, fg, grey = theme67(rng, 0.35)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(90, 80, 220), (0, 140, 140), (210, 90, 40)])
    c.rect(0, 0, c.w, 54, panel)
    c.text(22, 16, ui(rng, k, ["会员卡设计 · 卡面管理"], ["Card designs"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 19, ui(rng, k, ["模板   印刷订单   设置"], ["Templates   Print orders   Settings"]), 13, grey, "chrome")
    c.rect(24, 74, 700, 700, panel, radius=8)
    c.text(48, 94, ui(rng, k, ["当前卡面（正面）"], ["Current card, front"]), 15, fg, "chrome", bold=True)
    c.rect(48, 128, 652, 360, mix(panel, fg, 0.05), radius=6)
    member_card(c, rng, k, 160, 172, d[0])
    facts = [(ui(rng, k, ["版本"], ["Version"]), "v%d.%d" % (rng.randrange(1, 5), rng.randrange(10))),
             (ui(rng, k, ["最后修改"], ["Last edited by"]), d[1]),
             (ui(rng, k, ["已印数量"], ["Printed"]), "%d" % rng.randrange(200, 5000)),
             (ui(rng, k, ["印刷厂"], ["Printer"]), pick(rng, k, ["彩印坊", "鑫达卡业"], ["Pressline Cards", "Cardworks"]))]
    for i, (label, value) in enumerate(facts):
        field(c, 48 + (i % 2) * 330, 516 + (i // 2) * 34, label, value, 13, fg, grey, "meta", 120)
    lines_at(c, 48, 610, pick(rng, k, ["背面：会员权益、客服电话、二维码。"], ["Back: member perks, helpline and QR code."]), 13, grey,
             "meta", 640)
    px, pw = 744, c.w - 744 - 24
    c.rect(px, 74, pw, 700, panel, radius=8)
    c.text(px + 18, 94, ui(rng, k, ["评论 (%d)"], ["Comments (%d)"]) % rng.randrange(3, 9), 15, fg, "chrome", bold=True)
    posts = [(d[1], ui(rng, k, ["设计"], ["Design"]), pick(rng, k, ["v2 改了金色线条，大家看下", "烫金已经和印刷厂确认"],
                                                           ["Tweaked the gold stripe in v2", "Foil confirmed with the printer"])),
             (k["asker"], ui(rng, k, ["会长"], ["Club secretary"]), request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.6:
        posts.append((d[1], ui(rng, k, ["设计"], ["Design"]), pick(rng, k, ACKS67, EN_ACKS67)))
    y, day = 134, rng.randrange(8, 14)
    for i, (name, tag, text) in enumerate(posts):
        mine = name == k["asker"]
        dot(c, px + 18, y, 32, rng, name)
        c.text(px + 60, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        chip(c, px + 66 + c.width(name, 13, True), y - 2, tag, 10, fg, mix(panel, accent, 0.25), "chrome")
        c.text(px + 60, y + 20, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (day + i), 11, grey, "time")
        y = lines_at(c, px + 60, y + 44, text, 13, fg, "body" if mine else "meta", pw - 84, 1.55) + 22
    c.rect(px + 18, 716, pw - 36, 40, mix(panel, fg, 0.05), radius=6)
    c.text(px + 30, 728, ui(rng, k, ["写评论…"], ["Add a comment…"]), 12, grey, "chrome")
    return c, k["truth"]


def co_parts_counter(rng, scale, fonts):
    """A parts shop's counter notebook photographed: the suppliers' numbers on a printed sticker at the top, then
    dated notes in pen each signed at its right end; one note is the owner's design request among the staff's
    messages."""
    k = content67(rng, PARTS67, CARD_SIZES67, no_size=0.2)
    paper = (240, 237, 228)
    c = Canvas(900, 1000, scale, paper, fonts)
    d = k["decoys"]
    ink, pen = (50, 50, 56), rng.choice([(28, 46, 130), (30, 30, 36), (120, 30, 40)])
    for y in range(150, c.h - 40, 38):
        c.rect(50, y, c.w - 100, 1, (190, 200, 215))
    c.text(60, 40, ui(rng, k, ["柜台留言本"], ["COUNTER NOTES"]), 22, ink, "chrome", bold=True)
    c.rect(520, 30, 330, 100, (255, 255, 255), outline=ink)
    suppliers = [(d[4], pick(rng, k, ["滤清器", "刹车片"], ["Filters", "Brakes"])), (d[5], pick(rng, k, ["机油", "蓄电池"],
                                                                                           ["Oils", "Batteries"]))]
    c.text(534, 40, ui(rng, k, ["供应商电话"], ["Supplier numbers"]), 12, ink, "chrome", bold=True)
    for i, (who, part) in enumerate(suppliers):
        c.text(534, 66 + i * 26, "%s  %s  %s" % (part, who, phone(rng, k)), 12, ink, "meta")
    entries = [(pick(rng, k, ["{p} 车主来电问火花塞，已报价", "刹车盘两副，{p} 下午来取"],
                     ["Rang back about spark plugs for {p}", "Two brake discs on hold for {p}"]).format(p=plate(rng, k)), d[0],
                "meta"),
               (pick(rng, k, CHATTER67, EN_CHATTER67), d[1], "meta"),
               (request_text2(rng, k, joined=False), k["asker"], "body"),
               (pick(rng, k, ["退货单已交给{a}", "{a}的货到了，放二号架"], ["Returns slip handed to {a}", "{a}'s order in, shelf 2"])
                .format(a=d[2]), d[3], "meta")]
    if rng.random() < 0.5:
        entries[2], entries[3] = entries[3], entries[2]
    y = 160
    day = rng.randrange(9, 15)
    for i, (text, who, role) in enumerate(entries):
        pen_text(c, HAND, 60, y, ui(rng, k, ["12/%d"], ["%d/12"]) % (day + i // 2), 16, pen, "time")
        for line in wrap(c, text, 19, 600):
            pen_text(c, HAND, 150, y - 2, line, 19, pen, role)
            y += 38
        sign = rng.choice(["—{a}", "{a}"]).format(a=who)
        pen_text(c, HAND, c.w - 80 - c.width(sign, 18), y - 2, sign, 18, pen, "sender" if role == "body" else "meta")
        y += 38 + 38
    photographed(c, rng)
    return c, k["truth"]


def co_fleet_tasks(rng, scale, fonts):
    """A fleet manager's task app on a phone, one task open: its title, who created it (the manager, a role under
    the name), who it is assigned to, the due date, the description with the ask, the vans it covers with their
    drivers, and a comment."""
    k = content67(rng, FLEET67, DECAL_SIZES67)
    bg, panel, fg, grey = theme67(rng, 0.4)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 122, 255), (52, 168, 83), (255, 120, 0)])
    c.text(20, 10, "%d:%02d" % (rng.randrange(7, 20), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 10, "4G %d%%" % rng.randrange(15, 99), 12, fg, "chrome")
    c.text(16, 44, "<", 20, accent, "chrome")
    c.text(40, 46, ui(rng, k, ["车队任务"], ["Fleet tasks"]), 15, accent, "chrome")
    c.text(18, 84, fit(c, pick(rng, k, ["新车上牌前贴标识", "车队形象更新"], ["Livery for the new vans", "Fleet branding refresh"]),
                       20, c.w - 36), 20, fg, "meta", bold=True)
    x = chip(c, 18, 120, ui(rng, k, ["进行中"], ["In progress"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, x, 120, ui(rng, k, ["设计"], ["Design"]), 11, fg, mix(panel, fg, 0.1), "chrome")
    c.rect(12, 156, c.w - 24, 164, panel, radius=10)
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["截止"], ["Due"]), due(k) or ui(rng, k, ["未设置"], ["None"]), "time"),
            (ui(rng, k, ["车辆"], ["Vehicles"]), ui(rng, k, ["%d 台"], ["%d vans"]) % rng.randrange(3, 12), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 28, 172 + i * 36, label, fit(c, value, 14, 220), 14, fg, grey, role, 110)
    c.text(138, 192, ui(rng, k, ["车队经理"], ["Fleet manager"]), 10, grey, "meta")
    y = 340
    c.text(18, y, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome")
    y = lines_at(c, 18, y + 24, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - 36, 1.55) + 14
    c.text(18, y, ui(rng, k, ["车辆与司机"], ["Vans and drivers"]), 13, grey, "chrome")
    y += 26
    for who in d[1:4]:
        c.rect(12, y, c.w - 24, 44, panel, radius=8)
        c.text(26, y + 13, plate(rng, k), 13, fg, "meta", bold=True)
        c.text_right(c.w - 26, y + 13, fit(c, who, 13, 160), 13, grey, "meta")
        y += 52
    if y + 90 < c.h - 70:
        y += 8
        dot(c, 18, y, 30, rng, d[0])
        c.text(58, y, d[0], 12, fg, "meta", bold=True)
        c.text(58, y + 20, fit(c, pick(rng, k, ACKS67, EN_ACKS67), 13, c.w - 76), 13, fg, "meta")
    c.rect(0, c.h - 60, c.w, 60, panel)
    for i, tab in enumerate(ui(rng, k, [["任务", "车辆", "保养", "我的"]], [["Tasks", "Vehicles", "Service", "Me"]])):
        c.text(36 + i * 92, c.h - 36, tab, 12, accent if i == 0 else grey, "chrome")
    return c, k["truth"]


LOOKS67 = {name[3:]: f for name, f in globals().items() if name.startswith("co_")}


if __name__ == "__main__":
    novel.main_of(LOOKS67, "novel67.")
