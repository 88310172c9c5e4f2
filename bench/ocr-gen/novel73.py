#!/usr/bin/python3 -B
"""A seventy-third group of screens, all from ports, shipping and freight (a
freight forwarder's booking portal with its message thread, a shipping line's
customer service team chat, a customs broker's document checklist, a port
terminal's notice request in the office system, a warehouse yard's gate
console with the dispatch log, a logistics sales rep's mail read on a phone, a
container depot's whiteboard photographed, a ship chandler's order texts),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel73.py --out DIR [--seed novel73] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel73.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON73 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE73 = "粟练"
GIVEN73 = ["靖洋", "晗蔓", "沁桐", "屿帆", "澜琪", "汐宁", "锦航", "霖川", "振洋", "梓汀", "建港", "秋菱", "颂航", "家泽", "润东", "嘉澍"]
EN_FIRST73 = ["Ebba", "Maarten", "Sietske", "Joost", "Femke", "Ingvar", "Liesbeth", "Wouter", "Marieke", "Jorien", "Agnetha", "Rutger",
              "Katrien"]
EN_LAST73 = ["Vermeulen", "Brouwer", "Dijkstra", "Hendriksen", "Sandberg", "Oosterhuis", "Kuipers", "Visscher", "Noordhoek",
             "Mulder", "Bakker", "Ljungberg"]
PINYIN73 = ["Zhao Jingyang", "Lin Qintong", "He Xining", "Guo Yufan", "Xu Hanman", "Luo Jiashu"]

# what each look's asker is most likely to want
BOOKING73 = ([("订舱操作指引长图", "订舱指引"), ("截关时间提示卡", "截关"), ("危险品申报流程图", "危险品")],
             [("booking how-to graphic", "how-to"), ("cut-off times card", "cut-off times"), ("dangerous goods flowchart", "dangerous goods")])
LINER73 = ([("船期表海报", "船期表"), ("客服热线海报", "热线"), ("新航线开通长图", "新航线")],
           [("sailing schedule poster", "sailing schedule"), ("new service launch graphic", "launch graphic"),
            ("customer hotline poster", "hotline poster")])
CUSTOMS73 = ([("报关资料清单卡", "资料清单"), ("查验须知折页", "查验须知"), ("原产地证样例页", "原产地证")],
             [("document checklist card", "checklist card"), ("inspection guide leaflet", "inspection guide"),
              ("certificate of origin sample sheet", "origin sample")])
NOTICE73 = ([("闸口限行通告", "限行通告"), ("大风停工公告", "大风停工"), ("岸桥检修公告", "岸桥检修")],
            [("gate closure notice", "gate closure"), ("high wind stoppage notice", "wind stoppage"), ("reefer plug-in notice", "plug-in notice")])
GATE73 = ([("进闸须知指示牌", "进闸须知"), ("车道编号地贴", "车道编号"), ("堆场限速标牌", "限速")],
          [("gate rules sign", "gate rules"), ("lane number floor decal", "lane number"), ("yard speed limit sign", "speed limit")])
LANE73 = ([("航线运价单页", "运价单页"), ("公司介绍PPT", "公司介绍"), ("拼箱服务推广图", "拼箱")],
          [("lane rate one-pager", "rate one-pager"), ("capabilities deck", "capabilities deck"), ("LCL service flyer", "LCL")])
DEPOT73 = ([("堆场安全警示牌", "安全警示"), ("空箱区指示牌", "空箱区"), ("洗箱间流程板", "洗箱")],
           [("yard safety rules board", "safety rules board"), ("empties area sign", "empties"), ("wash bay process board", "wash bay process")])
CHANDLER73 = ([("供船报价单模板", "报价单"), ("船供物资目录封面", "目录"), ("货车车身贴", "车身贴")],
              [("ship stores price list", "ship stores"), ("provisions catalogue cover", "provisions catalogue"),
               ("van livery decal", "livery decal")])

ASKS73 = ["想请设计帮咱们做个{d}", "{d}能不能请设计帮忙弄一下", "麻烦设计的同事出一个{d}", "这边急着要一个{d}", "{d}想找设计的同事帮忙"]
EN_ASKS73 = ["Could design put a {d} together?", "We're hoping for a {d} soon", "Would your team have time for a {d} this week?",
             "Hoping your lot can help with a {d}", "Can someone rough out a {d}?"]
# notices and signs hang on walls and fences, leaflets and cards are paper, graphics go out on phones
POSTER_SIZES73 = ([("A2 竖着", "A2"), ("宽60高90公分", "60cm×90cm"), ("1.2米宽0.8米高", "1.2m×0.8m"), ("750×3200长图", "750×3200")],
                  [("A2, portrait", "A2"), ("60cm wide, 90cm high", "60cm×90cm"), ("750 x 3200 px", "750×3200")])
SIGN_SIZES73 = ([("600×450mm 铝板", "600mm×450mm"), ("宽1米高1.5米", "1m×1.5m"), ("80×120公分", "80cm×120cm"), ("A3 PVC板", "A3")],
                [("600 x 450mm", "600mm×450mm"), ("80 by 120cm", "80cm×120cm"), ("A3 on Dibond", "A3")])
PAPER_SIZES73 = ([("A4 双面印", "A4"), ("210×99mm 三折", "210mm×99mm"), ("A5 单张不折", "A5"), ("88×58mm", "88mm×58mm")],
                 [("A4, printed both sides", "A4"), ("99 x 210mm DL", "99mm×210mm"), ("A5 leaflet", "A5"), ("88 x 58 mm", "88mm×58mm")])
SCREEN_SIZES73 = ([("1080×1080方图", "1080×1080"), ("750×2400像素", "750×2400"), ("1920×1080横屏", "1920×1080")],
                  [("1080 x 1080 square", "1080×1080"), ("1920 x 1080 px", "1920×1080"), ("750 by 2400", "750×2400")])
SIZE_FORMS73 = ["规格按{s}走", "照{s}做就行", "大小定成{s}"]
EN_SIZE_FORMS73 = ["at {s} exactly", "sized {s}, please", "it's {s} finished"]
DEADLINES73 = [("周二截关之前", "周二截关"), ("12月22号下班前", "12月22号下班"), ("下周一早上九点", "下周一早上九点"), ("本周五船开前", "本周五船开"),
               ("后天十二点前", "后天十二点"), ("周四装船前", "周四装船"), ("元月六号", "元月六号")]
EN_DEADLINES73 = [("before Tuesday's vessel cut-off", "Tuesday's vessel cut-off"), ("by 4.30pm Thursday", "4.30pm Thursday"),
                  ("before the Christmas Eve sailing", "Christmas Eve sailing"),
                  ("by close of play next Wednesday", "close of play next Wednesday"), ("by Tues 22 Dec", "Tues 22 Dec")]
DEADLINE_FORMS73 = ["{t}要群发给客户", "{t}就要用到", "{t}先给我看个初稿", "{t}能出最好了"]
EN_DEADLINE_FORMS73 = ["needed {t} to send to shippers", "{t}, if it can be squeezed in", "could we see a rough {t}?",
                       "it must be approved {t}"]
CHATTER73 = ["三号泊位下午靠船", "今天闸口排队很长", "冷箱插电区满了", "台风预警，明天可能停工", "报关系统下午维护"]
EN_CHATTER73 = ["Berth 3 slipped to 14:00", "Gate queue is long today", "Reefer plugs are all taken",
                "Customs system down for maintenance at 3"]
ACKS73 = ["收到，今天先出草图", "好的，我先翻下以前的版本", "行，把航线信息发我", "没问题，明早给你"]
EN_ACKS73 = ["Got it, draft this afternoon", "Sure, send me the port list", "Okay, first pass by tomorrow",
             "Yes, on it after lunch"]


person73 = novel.person_of(EN_FIRST73, EN_LAST73, PINYIN73, ["Zhao", "Lin", "He", "Guo"], RARE73, COMMON73, GIVEN73)


WORDS73 = dict(person=person73, asks=(ASKS73, EN_ASKS73), deadlines=(DEADLINES73, EN_DEADLINES73),
               size_forms=(SIZE_FORMS73, EN_SIZE_FORMS73), deadline_forms=(DEADLINE_FORMS73, EN_DEADLINE_FORMS73), mend=novel.as_written)


content73 = novel.content_of(WORDS73, EN_FIRST73, EN_LAST73)


theme73 = novel.theme_of(((18, 22, 28), (30, 36, 44), (224, 228, 234), (140, 148, 160)),
                         ((240, 243, 246), (255, 255, 255), (24, 30, 40), (110, 118, 130)))


def box_no(rng):
    """A container number as the yard writes it."""
    return "%s %07d" % (rng.choice(["TGHU", "MSKU", "CSNU", "OOLU", "TCLU"]), rng.randrange(10 ** 7))


# ---------------------------------------------------------------- looks

def cu_booking_portal(rng, scale, fonts):
    """A freight forwarder's booking portal: one booking open with its ports, vessel, containers, shipper, consignee
    and who keyed it in as label and value rows; beside it the booking's message thread, each message under its
    writer's name, the asker's request among the operations team's notes."""
    k = content73(rng, BOOKING73, rng.choice([SCREEN_SIZES73, PAPER_SIZES73]))
    bg, panel, fg, grey = theme73(rng, 0.25)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 94, 160), (214, 104, 20), (22, 130, 110)])
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 17, pick(rng, k, ["远捷国际货代 · 订舱平台"], ["Seabridge Forwarding · Bookings"]), 17, (255, 255, 255), "chrome",
           bold=True)
    c.text(340, 20, ui(rng, k, ["订舱   报价   跟踪   单证   账单"], ["Bookings   Quotes   Tracking   Documents   Billing"]), 13,
           (225, 235, 245), "chrome")
    c.text_right(c.w - 24, 20, ui(rng, k, ["客服中心   退出"], ["Help   Sign out"]), 13, (225, 235, 245), "chrome")
    no = "BK%d%05d" % (rng.choice([26, 27]), rng.randrange(10 ** 5))
    c.rect(24, 76, 720, 700, panel, radius=6)
    c.text(48, 96, ui(rng, k, ["订舱单 {n}"], ["Booking {n}"]).format(n=no), 19, fg, "meta", bold=True)
    chip(c, 48, 130, ui(rng, k, ["已放舱"], ["Confirmed"]), 11, (255, 255, 255), accent, "chrome")
    ports = pick(rng, k, [["宁波", "鹿特丹"], ["青岛", "洛杉矶"], ["深圳蛇口", "汉堡"]],
                 [["Ningbo", "Rotterdam"], ["Qingdao", "Los Angeles"], ["Shekou", "Hamburg"]])
    rows = [(ui(rng, k, ["起运港"], ["Port of loading"]), ports[0]), (ui(rng, k, ["目的港"], ["Port of discharge"]), ports[1]),
            (ui(rng, k, ["船名/航次"], ["Vessel / voyage"]), "%s %03dW" % (rng.choice(["CMA CGM ARGUS", "EVER LOTUS", "COSCO PEARL"]),
                                                                         rng.randrange(1, 999))),
            (ui(rng, k, ["箱型箱量"], ["Equipment"]), "%d × 40HQ" % rng.randrange(1, 9)),
            (ui(rng, k, ["截关时间"], ["Cut-off"]), ui(rng, k, ["12月22日 12:00"], ["22 Dec, 12:00"])),
            (ui(rng, k, ["发货人"], ["Shipper"]), pick(rng, k, ["华晟五金制品有限公司"], ["Northgate Hardware Ltd"])),
            (ui(rng, k, ["收货人联系人"], ["Consignee contact"]), d[0]),
            (ui(rng, k, ["录入人"], ["Booked by"]), d[1])]
    for i, (label, value) in enumerate(rows):
        field(c, 48, 168 + i * 36, label, fit(c, value, 14, 480), 14, fg, grey, "meta", 170)
    c.rect(48, 470, 672, 1, mix(panel, fg, 0.12))
    c.text(48, 488, ui(rng, k, ["货物描述"], ["Cargo"]), 13, grey, "chrome", bold=True)
    lines_at(c, 48, 514, pick(rng, k, ["五金配件，纸箱包装，共 1,240 箱，毛重 18,600 kg"],
                              ["Hardware fittings in cartons, 1,240 ctns, 18,600 kg gross"]), 14, fg, "meta", 660)
    px, pw = 768, c.w - 792
    c.rect(px, 76, pw, 700, panel, radius=6)
    c.text(px + 20, 96, ui(rng, k, ["留言 (%d)"], ["Messages (%d)"]) % 3, 15, fg, "chrome", bold=True)
    notes = [(d[2], pick(rng, k, ["舱位已确认，提单草稿明天发", "VGM 请在截关前 24 小时提交"],
                         ["Space confirmed, draft B/L tomorrow", "VGM due 24h before cut-off"])),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6)),
             (d[3], pick(rng, k, ACKS73 + CHATTER73, EN_ACKS73 + EN_CHATTER73))]
    y = 134
    for i, (who, text) in enumerate(notes):
        dot(c, px + 20, y, 32, rng, who)
        c.text(px + 62, y, fit(c, who, 13, 260), 13, fg, "sender" if i == 1 else "meta", bold=True)
        c.text_right(px + pw - 20, y + 2, ui(rng, k, ["12-%02d %02d:%02d"], ["%02d Dec %02d:%02d"])
                     % (14 + i, rng.randrange(8, 19), rng.randrange(60)), 11, grey, "time")
        y = lines_at(c, px + 62, y + 24, text, 14, fg, "body" if i == 1 else "meta", pw - 86, 1.55) + 22
    c.rect(px + 20, 700, pw - 40, 56, mix(panel, fg, 0.05), radius=6)
    c.text(px + 34, 718, ui(rng, k, ["输入留言…"], ["Write a message…"]), 13, grey, "chrome")
    return c, k["truth"]


def cu_liner_cs(rng, scale, fonts):
    """A shipping line's customer service team chat on a phone: the group notice pinned at the top by the team lead,
    each message with its sender's name inside the bubble's head, a forwarded customer complaint, the asker's
    request in one bubble or two, and a colleague's own reply on the right."""
    k = content73(rng, LINER73, rng.choice([POSTER_SIZES73, SCREEN_SIZES73]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    other, own = (mix(th["bg"], fg, 0.07) if th["bg"] == th[key] else th[key] for key in ("other", "own"))
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    title = pick(rng, k, ["海丰航运 客服二组(%d)", "东方航线客服(%d)"], ["Meridian Line CS team (%d)", "Customer desk (%d)"])
    gen.title_bar(c, th, rng, 28, fit(c, title % rng.randrange(8, 60), 17, 260))
    c.rect(0, 73, c.w, 46, mix(th["bg"], th["accent"], 0.12))
    notice = ui(rng, k, ["群公告 · {a}：节假日值班表已更新"], ["Pinned · {a}: holiday rota is updated"]).format(a=d[0])
    c.text(14, 87, fit(c, notice, 12, c.w - 28), 12, fg, "meta")
    y = 136
    c.text((c.w - c.width("10:26", 11)) / 2, y, "10:26", 11, grey, "time")
    y += 26

    def headed(y, name, text, role):
        gen.avatar(c, 12, y, 36, rng, name)
        return bubble(c, 56, y, text, 14, 270, fg, other, role, head=name, head_colour=th["link"]) + 14

    fwd = pick(rng, k, ["[转发] 客户：我们的柜子为什么还没上船？", "[转发] 客户投诉：提单迟迟没收到"],
                ["[Fwd] Customer: why was our box rolled?", "[Fwd] Customer: still no B/L copy"])
    y = headed(y, d[1], fwd, "meta")
    parts = [request_text2(rng, k, joined=True)] if rng.random() < 0.5 else [k["ask"]] + [
        p for p in (k["size"], k["deadline"]) if p]
    for i, part in enumerate(parts):
        if i == 0:
            y = headed(y, k["asker"], part, "body")
        else:
            y = bubble(c, 56, y, part, 14, 270, fg, other, "body") + 14
    if rng.random() < 0.8:
        y = bubble(c, 0, y, pick(rng, k, ACKS73, EN_ACKS73), 14, 240, fg, own, "meta", right=c.w - 12) + 14
    if y < c.h - 160:
        headed(y, d[2], pick(rng, k, ["@{a} 下午的客户回访你跟一下", "@{a} 船期有变记得同步"],
                              ["@{a} can you take the 3pm callback?"]).format(a=d[3]), "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cu_customs_checklist(rng, scale, fonts):
    """A customs broker's document checklist, printed and sometimes photographed: the client, the entry's broker,
    who prepared the sheet and who asks as rows, the documents with their ticks and who supplied each, a note
    asking design for a handout, and the checker at the foot; now and then the asker signs the note instead."""
    k = content73(rng, CUSTOMS73, PAPER_SIZES73, no_size=0.15)
    paper = (251, 250, 246)
    c = Canvas(900, 980, scale, paper, fonts)
    ink, grey = (24, 26, 30), (100, 102, 110)
    d = k["decoys"]
    c.text(70, 56, pick(rng, k, ["通关宝报关行"], ["Harbourline Customs Brokers"]), 13, grey, "chrome", bold=True)
    c.text(70, 80, ui(rng, k, ["进口报关资料核对单"], ["Import entry document checklist"]), 22, ink, "meta", bold=True)
    c.rect(70, 120, c.w - 140, 2, ink)
    signed = rng.random() < 0.3
    rows = [(ui(rng, k, ["委托客户"], ["Client"]), pick(rng, k, ["润泽食品进出口"], ["Kestrel Foods Import Co."]), "meta"),
            (ui(rng, k, ["报关员"], ["Broker"]), d[0], "meta"), (ui(rng, k, ["制单"], ["Prepared by"]), d[1], "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026-12-15"], ["15/12/2026"]), "time")]
    if not signed:
        rows[3] = (ui(rng, k, ["需求人"], ["Requested by"]), k["asker"], "sender")
    for i, (label, value, role) in enumerate(rows):
        field(c, 70 + (i % 2) * 390, 140 + (i // 2) * 30, label, value, 14, ink, grey, role, 100)
    heads = ui(rng, k, [["", "单证", "份数", "提供人"]], [["", "Document", "Copies", "Supplied by"]])
    xs = [70, 110, 520, 620]
    y = 220
    c.rect(70, y, c.w - 140, 32, mix(paper, ink, 0.08))
    for x, h in zip(xs, heads):
        c.text(x + 8, y + 7, h, 13, ink, "chrome", bold=True)
    docs = pick(rng, k, [["商业发票", "装箱单", "提单副本", "原产地证", "卫生证书", "报关委托书"]],
                [["Commercial invoice", "Packing list", "Bill of lading copy", "Certificate of origin", "Health certificate",
                  "Power of attorney"]])
    for i, doc in enumerate(docs):
        y += 32
        c.rect(70, y + 31, c.w - 140, 1, mix(paper, ink, 0.25))
        c.rect(80, y + 8, 14, 14, None, outline=ink)
        if rng.random() < 0.7:
            c.rect(83, y + 11, 8, 8, ink)
        for x, v in zip(xs[1:], [doc, str(rng.choice([1, 2, 3])), d[2] if i % 2 else d[4]]):
            c.text(x + 8, y + 7, v, 13, ink, "meta")
    y += 70
    c.text(70, y, ui(rng, k, ["备注 · 设计需求"], ["Note for design"]), 15, ink, "chrome", bold=True)
    y = lines_at(c, 70, y + 32, request_text2(rng, k, joined=rng.random() < 0.5), 15, ink, "body", c.w - 140, 1.7) + 10
    y = lines_at(c, 70, y, pick(rng, k, ["客户老是漏交卫生证书，卡片上请标红。"], ["Clients keep forgetting the health certificate, make it stand out."]),
                 14, grey, "meta", c.w - 140, 1.6)
    if signed:
        c.text(70, y + 10, "— " + k["asker"], 15, ink, "sender")
    c.rect(70, c.h - 110, c.w - 140, 1, ink)
    c.text(70, c.h - 92, ui(rng, k, ["复核：{a}      第 %d 页 / 共 1 页"], ["Checked: {a}      Page %d of 1"]).format(a=d[3]) % 1, 13,
           grey, "meta")
    if rng.random() < 0.4:
        photographed(c, rng)
    return c, k["truth"]


def cu_berth_notice(rng, scale, fonts):
    """A port terminal's office system, a notice request open for approval: the form's header rows (title,
    department, applicant, date), the notice's wording asked of design in a box, the approval steps with each
    approver's name and state on the right, and a comment by the duty manager."""
    k = content73(rng, NOTICE73, rng.choice([POSTER_SIZES73, SIGN_SIZES73]), no_size=0.15)
    c = Canvas(1240, 820, scale, (236, 239, 243), fonts)
    fg, grey = (28, 32, 40), (112, 118, 128)
    d = k["decoys"]
    accent = rng.choice([(24, 86, 160), (0, 120, 130), (170, 60, 40)])
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.text(24, 16, pick(rng, k, ["北港集装箱码头 协同办公"], ["North Quay Container Terminal · Workflow"]), 17, accent, "chrome",
           bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["待办 %d   已办   我的申请"], ["To do %d   Done   My requests"]) % rng.randrange(2, 20), 13,
                 grey, "chrome")
    c.rect(24, 74, 800, 726, (255, 255, 255), radius=4)
    c.text(48, 94, ui(rng, k, ["公告发布申请"], ["Notice request"]), 20, fg, "chrome", bold=True)
    c.text_right(800, 100, "NR-%05d" % rng.randrange(10 ** 5), 12, grey, "meta")
    rows = [(ui(rng, k, ["申请部门"], ["Department"]), pick(rng, k, ["生产调度部", "闸口管理科"], ["Operations control", "Gate office"]),
             "meta"), (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["代填人"], ["Filled in by"]), d[4], "meta"),
            (ui(rng, k, ["申请日期"], ["Date"]), ui(rng, k, ["2026-12-16"], ["16 Dec 2026"]), "time"),
            (ui(rng, k, ["发布范围"], ["Audience"]), pick(rng, k, ["全港车队、船代"], ["Hauliers and ship agents"]), "meta")]
    if rng.random() < 0.5:
        rows.pop(2)
    for i, (label, value, role) in enumerate(rows):
        c.rect(48, 136 + i * 40, 752, 40, None, outline=(222, 225, 230))
        c.rect(48, 136 + i * 40, 140, 40, (246, 247, 249))
        field(c, 62, 147 + i * 40, label, value, 14, fg, grey, role, 150)
    y = 136 + len(rows) * 40 + 24
    c.text(48, y, ui(rng, k, ["需求说明"], ["What is needed"]), 14, grey, "chrome", bold=True)
    c.rect(48, y + 28, 752, 170, (250, 250, 251), outline=(222, 225, 230))
    lines_at(c, 64, y + 44, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 720, 1.65)
    y += 220
    c.text(48, y, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome", bold=True)
    c.text(160, y, pick(rng, k, ["作业区平面图.pdf"], ["yard-plan.pdf"]), 14, accent, "meta")
    sx = 848
    c.rect(sx, 74, c.w - sx - 24, 726, (255, 255, 255), radius=4)
    c.text(sx + 20, 94, ui(rng, k, ["审批流程"], ["Approvals"]), 15, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["部门负责人"], ["Head of department"]), d[0], ui(rng, k, ["已同意"], ["Approved"])),
             (ui(rng, k, ["安全部"], ["Safety"]), d[1], ui(rng, k, ["已同意"], ["Approved"])),
             (ui(rng, k, ["品牌设计"], ["Design"]), d[2], ui(rng, k, ["处理中"], ["In progress"]))]
    for i, (step, who, state) in enumerate(steps):
        y = 136 + i * 86
        c.circle(sx + 20, y + 2, 14, accent if i < 2 else (200, 204, 210))
        if i < 2:
            c.rect(sx + 26, y + 18, 2, 70, (210, 214, 220))
        c.text(sx + 46, y, step, 13, grey, "chrome")
        c.text(sx + 46, y + 22, who, 14, fg, "meta", bold=True)
        c.text_right(c.w - 44, y + 22, state, 12, accent if i < 2 else grey, "chrome")
    y = 420
    c.rect(sx + 20, y, c.w - sx - 64, 1, (226, 228, 232))
    c.text(sx + 20, y + 16, ui(rng, k, ["意见"], ["Comments"]), 14, grey, "chrome", bold=True)
    c.text(sx + 20, y + 46, d[3], 13, fg, "meta", bold=True)
    lines_at(c, sx + 20, y + 70, pick(rng, k, ["中英文都要有，司机很多看不懂中文", "字要大，货车司机在驾驶室里能看清"],
                                      ["Bilingual please, many drivers don't read Chinese", "Big type, readable from a cab"]),
             13, fg, "meta", c.w - sx - 64)
    return c, k["truth"]


def cu_gate_console(rng, scale, fonts):
    """A warehouse yard's gate console, mostly dark: lane tiles with their trucks, the queue as a table with plates,
    drivers and containers, and the dispatch log at the right, "name: message" on each line with its time; the yard
    supervisor's line asks for the sign between truck check-ins."""
    k = content73(rng, GATE73, SIGN_SIZES73)
    bg, panel, fg, grey = theme73(rng, 0.7)
    c = Canvas(1280, 720, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(250, 180, 40), (60, 190, 140), (90, 160, 240)])
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 13, pick(rng, k, ["恒通物流园 · 闸口管理"], ["Eastfield Logistics Park · Gate control"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 15, ui(rng, k, ["值班：{a}   14:{m:02d}"], ["On duty: {a}   14:{m:02d}"]).format(a=d[0], m=rng.randrange(60)),
                 13, grey, "meta")
    for i in range(4):
        x = 20 + i * 190
        c.rect(x, 64, 176, 86, panel, radius=6)
        c.text(x + 14, 76, ui(rng, k, ["%d 号道"], ["Lane %d"]) % (i + 1), 13, grey, "chrome")
        state = ui(rng, k, [["放行", "查验", "空闲", "称重"]], [["Open", "Inspect", "Idle", "Weighing"]])[i]
        c.text(x + 14, 102, state, 18, accent if i != 2 else grey, "chrome", bold=True)
    heads = ui(rng, k, [["车牌", "司机", "箱号", "预约", "状态"]], [["Plate", "Driver", "Container", "Slot", "Status"]])
    xs = [20, 150, 290, 480, 590]
    c.rect(20, 170, 760, 34, panel)
    for x, h in zip(xs, heads):
        c.text(x + 10, 178, h, 13, grey, "chrome", bold=True)
    drivers = [d[1], d[2], d[5]] + [pick(rng, k, ["赵师傅", "孙师傅"], ["Dev", "Mick"])] * 3
    for i in range(9):
        y = 214 + i * 50
        plate = pick(rng, k, ["浙B%05d", "沪D%05d"], ["KX%02d ZTR", "LG%02d HVB"]) % rng.randrange(10 ** (2 if k["english"] else 5))
        row = [plate, drivers[i % len(drivers)], box_no(rng), "%02d:%02d" % (14 + i // 4, rng.choice([0, 15, 30, 45])),
               ui(rng, k, [["排队", "已进闸", "待查验"]], [["Queued", "In", "Hold"]])[i % 3]]
        for x, v in zip(xs, row):
            c.text(x + 10, y, fit(c, v, 13, 130), 13, fg, "meta")
        c.rect(20, y + 34, 760, 1, mix(bg, fg, 0.1))
    lx, lw = 808, c.w - 828
    c.rect(lx, 64, lw, c.h - 84, panel, radius=6)
    c.text(lx + 16, 78, ui(rng, k, ["调度日志"], ["Dispatch log"]), 15, fg, "chrome", bold=True)
    log = [(d[3], pick(rng, k, ["3号道地磅校准好了", "下午两点后危险品车走5号道"], ["Lane 3 scale calibrated", "DG trucks to lane 5 after 2pm"]),
            "meta"), (d[0], pick(rng, k, CHATTER73, EN_CHATTER73), "meta"),
           (k["asker"], request_text2(rng, k, joined=True), "body"),
           (d[4], pick(rng, k, ACKS73, EN_ACKS73), "meta")]
    y = 112
    for minute, (who, text, role) in zip(sorted(rng.sample(range(100), len(log))), log):
        c.text(lx + 16, y, "%d:%02d" % divmod(13 * 60 + minute, 60), 11, grey, "time")
        y = said(c, lx + 16, y + 18, who + ": ", text, 14, fg, accent, role, lw - 32, 1.55) + 12
    return c, k["truth"]


def cu_lane_mail(rng, scale, fonts):
    """A logistics sales rep's mail read on a phone: the sender's name over the subject, or the sales team's shared
    box with the rep signing at the end; To and Cc folded open, the body naming the customer's buyer, the request,
    a signature with title and phone, and the quoted mail from the customer below."""
    k = content73(rng, LANE73, rng.choice([PAPER_SIZES73, SCREEN_SIZES73]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 44, th["bar"])
    c.text(12, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, th["link"], "chrome")
    y = 86
    subject = pick(rng, k, ["关于美西航线报价的物料", "Q1 运价推广，需要设计支持"], ["Materials for the US West Coast rates",
                                                                  "Design help for the Q1 rate push"])
    y = lines_at(c, 16, y, subject, 19, fg, "meta", c.w - 32, 1.4, bold=True) + 10
    shared = rng.random() < 0.3
    sender = ui(rng, k, ["销售部"], ["Sales team"]) if shared else k["asker"]
    dot(c, 16, y, 40, rng, sender)
    c.text(66, y, sender, 15, fg, "meta" if shared else "sender", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["昨天"], ["Yesterday"]), 12, grey, "time")
    c.text(66, y + 22, fit(c, ui(rng, k, ["发给 {a}，抄送 {b}"], ["To {a}, cc {b}"]).format(a=d[0], b=d[1]), 12, c.w - 90), 12, grey,
           "meta")
    y += 62
    c.rect(16, y, c.w - 32, 1, th["rule"])
    y = lines_at(c, 16, y + 14, pick(rng, k, ["{a}你好，", "Hi {a}，"], ["Hi {a},", "Morning {a},"]).format(a=d[0]), 15, fg, "meta",
                 c.w - 32) + 4
    intro = pick(rng, k, ["客户{b}那边下周要比价，我想带点像样的资料过去。"], ["{b}, the buyer at one of my accounts, is comparing rates next week."])
    y = lines_at(c, 16, y, intro.format(b=d[2]), 15, fg, "meta", c.w - 32, 1.55) + 6
    y = lines_at(c, 16, y, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 32, 1.55) + 12
    sign = [pick(rng, k, ["谢谢", "辛苦了"], ["Cheers all,", "Much obliged,"]), k["asker"],
            pick(rng, k, ["华东区 销售经理", "大客户经理 · 上海分公司"], ["Sales Manager, Felixstowe branch", "Key Accounts, Northern Europe"]),
            "+86 139 %04d %04d" % (rng.randrange(10 ** 4), rng.randrange(10 ** 4))]
    for i, line in enumerate(sign):
        c.text(16, y + i * 22, line, 14 if i < 2 else 12, fg if i < 2 else grey, "sender" if i == 1 and shared else "meta")
    y += 100
    if y < c.h - 180:
        c.rect(16, y, 3, 100, th["rule"])
        c.text(28, y + 2, ui(rng, k, ["{a} 于 12月14日 写道："], ["On 14 Dec, {a} wrote:"]).format(a=d[3]), 12, grey, "meta")
        lines_at(c, 28, y + 24, pick(rng, k, ["请报一下 1 月份宁波到长滩的 40HQ 价格，含附加费。"],
                                     ["Please quote 40HQ Ningbo to Long Beach for January, all-in."]), 12, grey, "meta", c.w - 56)
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.text(24, c.h - 38, ui(rng, k, ["回复      转发      删除"], ["Reply      Forward      Delete"]), 14, th["link"], "chrome")
    return c, k["truth"]


def cu_depot_board(rng, scale, fonts):
    """A container depot's whiteboard photographed: today's date and shift in marker, the crews and their cranes as
    a hand-drawn table, a strip of notes, and a sticky paper note with the request in the asker's hand, signed at
    the bottom or headed with the name."""
    k = content73(rng, DEPOT73, SIGN_SIZES73, no_size=0.15, no_deadline=0.15)
    board = (236, 238, 236)
    c = Canvas(1100, 760, scale, (90, 84, 76), fonts)
    d = k["decoys"]
    ink = rng.choice([(30, 40, 110), (30, 30, 36)])
    red = (180, 40, 40)
    c.rect(30, 30, c.w - 60, c.h - 60, board, outline=(170, 170, 176))
    pen_text(c, HAND, 60, 56, ui(rng, k, ["12月17日  白班"], ["17 Dec  Day shift"]), 26, ink, "time")
    heads = ui(rng, k, [["班组", "负责人", "设备", "任务"]], [["Crew", "Lead", "Kit", "Job"]])
    xs = [60, 170, 400, 510]
    c.rect(60, 108, 650, 2, ink)
    for x, h in zip(xs, heads):
        pen_text(c, HAND, x, 118, h, 19, ink, "chrome")
    jobs = pick(rng, k, [["修箱 12 个", "空箱进场", "重箱出场", "洗箱 8 个"]], [["12 repairs", "empties in", "fulls out", "8 washes"]])
    for i, job in enumerate(jobs):
        y = 160 + i * 56
        row = [ui(rng, k, ["%s组"], ["Crew %s"]) % "ABCD"[i], [d[0], d[1], d[2], d[4]][i], "RS-%02d" % rng.randrange(1, 20), job]
        for x, v in zip(xs, row):
            pen_text(c, HAND, x, y, v, 19, ink, "meta")
        c.rect(60, y + 40, 650, 1, mix(board, ink, 0.35))
    pen_text(c, HAND, 60, 400, pick(rng, k, CHATTER73, EN_CHATTER73), 20, red, "meta")
    pen_text(c, HAND, 60, 440, ui(rng, k, ["叉车 3 号送修 — {a}"], ["Forklift 3 in for repair — {a}"]).format(a=d[3]), 18, ink, "meta")
    nx, ny, nw = 740, 90, 310
    paper = rng.choice([(250, 236, 120), (250, 200, 210), (190, 230, 250)])
    head = rng.random() < 0.4
    text = request_text2(rng, k, joined=False)
    lines = novel.wrap(c, text, 19, nw - 40)
    nh = 110 + len(lines) * 30
    c.rect(nx + 5, ny + 6, nw, nh, (180, 180, 176))
    c.rect(nx, ny, nw, nh, paper)
    y = ny + 20
    if head:
        pen_text(c, HAND, nx + 20, y, k["asker"] + ui(rng, k, ["："], [":"]), 19, ink, "sender")
        y += 34
    for line in lines:
        pen_text(c, HAND, nx + 20, y, line, 19, ink, "body")
        y += 30
    if not head:
        pen_text(c, HAND, nx + 20, y + 10, "— " + k["asker"], 19, ink, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cu_chandler_sms(rng, scale, fonts):
    """A ship chandler's order texts on a phone: the thread with the boss, whose name heads the screen, a forwarded
    order from a ship's master, a contact card of the driver, the boss's request to the designer in grey bubbles
    and the designer's green replies."""
    k = content73(rng, CHANDLER73, rng.choice([PAPER_SIZES73, SIGN_SIZES73]))
    dark = rng.random() < 0.35
    bg, fg, grey = ((0, 0, 0), (235, 235, 240), (142, 142, 147)) if dark else ((255, 255, 255), (20, 20, 24), (142, 142, 147))
    other, own = ((38, 38, 41), (48, 160, 80)) if dark else ((233, 233, 235), (52, 199, 89))
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(16, 8, rng.choice(["9:41", "10:07", "16:22"]), 14, fg, "chrome", bold=True)
    dot(c, c.w / 2 - 24, 40, 48, rng, k["asker"])
    name = fit(c, k["asker"] + " >", 13, c.w - 40)
    c.text((c.w - c.width(name, 13)) / 2, 94, name, 13, fg, "sender")
    c.rect(0, 120, c.w, 1, mix(bg, fg, 0.12))
    y = 134
    stamp = ui(rng, k, ["短信 · 今天 08:12"], ["Text Message · Today 8:12 AM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 24
    fwd = pick(rng, k, ["转发：{a}船长 — 明早靠泊，需要淡水 20 吨、大米 200 公斤、鸡蛋 30 箱"],
                ["Fwd from Capt. {a}: alongside at 0600, need 20t fresh water, 200kg rice, 30 trays eggs"]).format(a=d[0])
    y = bubble(c, 12, y, fwd, 15, 260, fg, other, "meta") + 8
    card = d[1] + "\n" + "+86 136 %04d %04d" % (rng.randrange(10 ** 4), rng.randrange(10 ** 4))
    y = bubble(c, 12, y, card, 14, 220, fg, other, "meta", head=ui(rng, k, ["名片"], ["Contact"]), head_colour=grey) + 8
    y = bubble(c, 12, y, pick(rng, k, ["让他送到 5 号码头"], ["Have him drop it at Berth 5"]), 15, 260, fg, other, "meta") + 18
    c.text((c.w - c.width("09:35", 11)) / 2, y, "09:35", 11, grey, "time")
    y += 24
    for part in [k["ask"]] + [p for p in (k["size"], k["deadline"]) if p]:
        y = bubble(c, 12, y, part, 15, 260, fg, other, "body") + 6
    if rng.random() < 0.8:
        y = bubble(c, 0, y + 10, pick(rng, k, ACKS73, EN_ACKS73), 15, 240, (255, 255, 255), own, "meta", right=c.w - 12) + 6
        c.text_right(c.w - 14, y, ui(rng, k, ["已送达"], ["Delivered"]), 11, grey, "chrome")
    c.rect(0, c.h - 60, c.w, 60, bg)
    c.rect(56, c.h - 50, c.w - 72, 36, bg, radius=18, outline=mix(bg, fg, 0.25))
    c.text(72, c.h - 42, ui(rng, k, ["短信"], ["Text Message"]), 14, grey, "chrome")
    return c, k["truth"]


LOOKS73 = {name[3:]: f for name, f in globals().items() if name.startswith("cu_")}


if __name__ == "__main__":
    novel.main_of(LOOKS73, "novel73.")
