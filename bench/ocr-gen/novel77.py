#!/usr/bin/python3 -B
"""A seventy-seventh group of screens, all from pet shops, vets, groomers and
animal shelters (a dog groomer's direct messages with a forwarded booking, a
rescue's mail to its volunteer designer with an earlier mail quoted under it,
a pet shop's weekly task sheet, a vet practice's shared document with a
comment column, a shelter's volunteer roster with a file shared in a pop-up,
a vet hospital's paper request form photographed on the counter, a practice's
staff noticeboard post, a ward's staff channel in one line a message), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel77.py --out DIR [--seed novel77] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel77.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON77 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE77 = "濮缑"
GIVEN77 = ["绍谦", "卓尔", "延龄", "鼎文", "蕴玉", "懋功", "孟津", "佩弦", "仲衡", "季鸾", "晋元", "贻芳", "慧琛", "瑞麟", "恩泽"]
EN_FIRST77 = ["Cadoc", "Macsen", "Gruffydd", "Peredur", "Mared", "Gwenno", "Catrin", "Tudur", "Geraint", "Rhydian",
              "Myfanwy", "Teleri", "Eifion", "Caradog"]
EN_LAST77 = ["Gwillim", "Prosser", "Bevan", "Meredith", "Parry", "Pugh", "Gittins", "Probert", "Pritchard", "Havard",
             "Scudamore", "Ludgrove", "Prydderch", "Cadwaladr", "Bowditch", "Trumper", "Gwatkin", "Rowlands"]
PINYIN77 = ["Liang Shaoqian", "Song Zhuoer", "Zheng Dingwen", "Xie Yunyu", "Han Mengjin", "Tang Peixian", "Feng Zhongheng"]

# what each look's asker is most likely to want
GROOM77 = ([("洗护价目表灯箱片", "价目表灯箱"), ("洗澡次卡", "洗澡次卡"), ("宠物造型对比海报", "造型对比")],
           [("grooming menu chalkboard", "menu chalkboard"), ("bath club loyalty card", "bath club"),
            ("makeover poster for the window", "makeover poster")])
RESCUE77 = ([("领养日海报", "领养日海报"), ("待领养档案牌", "领养档案牌"), ("爱心捐赠罐贴", "捐赠罐")],
            [("adoption day poster", "adoption day"), ("set of kennel profile cards", "kennel profile"),
             ("donation tin label", "donation tin")])
SHOP77 = ([("门口年货促销展架", "年货促销"), ("猫粮货架价签", "货架价签"), ("新品冻干试吃海报", "试吃海报")],
          [("shopfront glass sticker", "glass sticker"), ("aisle-end dangler", "dangler"),
           ("opening weekend flyer", "opening weekend")])
VACC77 = ([("疫苗月宣传单页", "疫苗月"), ("候诊区驱虫提醒海报", "驱虫提醒"), ("绝育套餐易拉宝", "绝育套餐")],
          [("vaccination month leaflet", "vaccination month"), ("flea and worm reminder poster", "worm reminder"),
           ("neutering package pull-up banner", "neutering package")])
ROSTER77 = ([("周末义工招募长图", "义工招募"), ("遛狗志愿者胸牌", "遛狗志愿者"), ("云认养证书", "云认养")],
            [("volunteer recruitment graphic", "volunteer recruitment"), ("dog walker ID badge", "walker ID"),
             ("sponsor-a-kennel certificate", "sponsor-a-kennel")])
FORM77 = ([("住院部探望时间牌", "探望时间"), ("术后护理说明卡", "术后护理"), ("前台挂号流程图", "挂号流程")],
          [("ward visiting times sign", "visiting times"), ("post-op care card", "post-op care"),
           ("reception check-in flowchart", "check-in flowchart")])
FORUM77 = ([("医院年历", "年历"), ("老年宠物体检折页", "老年宠物"), ("员工值班表模板", "值班表模板")],
           [("practice calendar for next year", "calendar for next year"), ("senior pet health check leaflet", "senior pet"),
            ("staff shift planner", "shift planner")])
WARD77 = ([("出院小贴士卡", "出院小贴士"), ("住院笼位标识卡", "笼位标识"), ("口腔护理月电梯广告", "口腔护理月")],
          [("discharge tips card", "discharge tips"), ("kennel ID card for the ward", "kennel ID"),
           ("dental month lift advert", "dental month")])

ASKS77 = ["想托你画个{d}", "{d}能麻烦设计一下吗", "店里缺一个{d}，能帮做吗", "我们需要一版{d}"]
EN_ASKS77 = ["Fancy doing us a {d}?", "Could I borrow your design skills for a {d}?", "Can I pester you for a {d}?",
             "Would you be able to put together a {d}?"]
# signs and banners are measured large, cards and tags small, leaflets in pages, phone posts in pixels
LARGE77 = ([("78×196厘米", "78cm×196cm"), ("A1 竖版", "A1"), ("宽1.35米 高0.65米", "1.35m×0.65m"), ("620×880mm", "620mm×880mm")],
           [("78 x 196 cm", "78cm×196cm"), ("A1 portrait", "A1"), ("1.35m wide by 0.65m", "1.35m×0.65m")])
SMALL77 = ([("90×50毫米", "90mm×50mm"), ("A7 两面印", "A7"), ("8.5×5.4cm", "8.5cm×5.4cm"), ("98×140mm", "98mm×140mm")],
           [("90 x 50 mm", "90mm×50mm"), ("A7, front and back", "A7"), ("98 by 140mm", "98mm×140mm")])
PAGE77 = ([("A4 两折六面", "A4"), ("200×280毫米", "200mm×280mm"), ("A5 装订12页", "A5")],
          [("A4, two folds", "A4"), ("200 x 280 mm", "200mm×280mm"), ("A5, 12 pages", "A5")])
SCREEN77 = ([("1125×1520", "1125×1520"), ("690*920", "690×920"), ("1600×560", "1600×560")],
            [("1125 x 1520 px", "1125×1520"), ("1600x560", "1600×560"), ("690 x 920", "690×920")])
SIZE_FORMS77 = ["尺码定在{s}", "成品尺码为{s}", "画面按{s}排"]
EN_SIZE_FORMS77 = ["the finished piece is {s}", "it'll be {s} when printed", "it'll be cut to {s}"]
DEADLINES77 = [("周六领养日前", "周六领养日"), ("12月30日下午三点前", "12月30日下午三点"), ("下周一开诊前", "下周一开诊"),
               ("疫苗周开始前", "疫苗周开始"), ("年廿八前", "年廿八"), ("后天上午十一点半", "后天上午十一点半")]
EN_DEADLINES77 = [("by Saturday's adoption day", "Saturday's adoption day"),
                  ("before the puppy class on the 21st", "puppy class on the 21st"), ("by Dec 31st", "Dec 31st"),
                  ("before the January vaccine clinic", "January vaccine clinic"),
                  ("by Wednesday afternoon surgery", "Wednesday afternoon surgery")]
DEADLINE_FORMS77 = ["{t}想挂出来", "{t}发我就行", "麻烦{t}弄完"]
EN_DEADLINE_FORMS77 = ["{t} if that suits", "we'd like it up {t}", "any hope of having it {t}?"]
CHATTER77 = ["三号笼的泰迪今天出院", "冻干到货了在仓库", "下午两点有绝育手术", "前台的驱虫药快没了", "烘干机谁忘了关"]
EN_CHATTER77 = ["Kennel 3 goes home today", "Kibble delivery is in the back", "Two spays booked this afternoon",
                "Someone left the grooming dryer on"]
ACKS77 = ["收到，今晚出个初稿", "行，先把照片发我", "好的，我排在明天", "没问题，文案你定"]
EN_ACKS77 = ["Sure thing, send the photos over", "I'll draw something up tonight", "Happy to, what colours are we thinking?",
             "Pencilled in for tomorrow"]

# animals on the screens: never anyone's name for a person
PETS77 = (["糯米糍", "年糕", "汤圆儿", "芝麻", "布丁仔", "橘座", "奶盖", "奶黄包"],
          ["Bara", "Cwtch", "Mabli", "Tango", "Nutmeg", "Pudding", "Taffy", "Sgwt"])


person77 = novel.person_of(EN_FIRST77, EN_LAST77, PINYIN77, ["Liang", "Song", "Tang"], RARE77, COMMON77, GIVEN77,
                           rare_share=0.02)


WORDS77 = dict(person=person77, asks=(ASKS77, EN_ASKS77), deadlines=(DEADLINES77, EN_DEADLINES77),
               size_forms=(SIZE_FORMS77, EN_SIZE_FORMS77), deadline_forms=(DEADLINE_FORMS77, EN_DEADLINE_FORMS77), mend=novel.as_written)


content77 = novel.content_of(WORDS77, EN_FIRST77, EN_LAST77)


def when77(rng, k):
    return ui(rng, k, ["刚刚", "8分钟前", "10:26", "昨天 18:05"], ["just now", "8 min ago", "10:26 AM", "Yesterday 6:05 PM"])


def pets(rng, k, n):
    return rng.sample(PETS77[1 if k["english"] else 0], n)


# ---------------------------------------------------------------- looks

def cx_groom_dm(rng, scale, fonts):
    """A dog groomer's direct messages on a phone, the other party's name in the title bar only: she forwards a
    customer's booking card (customer and groomer named on it), then asks for the design work in a bubble or two;
    the logged-in designer's own replies on the right without a name."""
    k = content77(rng, GROOM77, rng.choice([LARGE77, SMALL77]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    own = th["own"] if th["own"] != th["bg"] else mix(th["bg"], accent, 0.18)
    other = th["other"] if th["other"] != th["bg"] else mix(th["bg"], (0, 0, 0), 0.06)
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    y = 88
    c.text((c.w - c.width(when77(rng, k), 11)) / 2, y, when77(rng, k), 11, grey, "time")
    y += 26
    parts = request_text2(rng, k, joined=rng.random() < 0.5).split("\n")
    pet = pets(rng, k, 1)[0]
    theirs, mine = rng.sample(gen.AVATARS, 2)
    corner = rng.choice([4, 18])
    items = [("them", pick(rng, k, ["上次的门头效果图客人都说好看", "新店招已经装上了"], ["Everyone loved the shop sign mock-up",
                                                                           "The new fascia went up yesterday"])),
             ("me", pick(rng, k, ["昨天那只比熊的照片收到了", "海报的字体我换好了"], ["Got the photos of the bichon, thanks",
                                                                      "Swapped the font on the sign"])),
             ("them", pick(rng, k, ["在吗？", "你好呀"], ["Hiya, you free this week?", "Morning!"])),
             ("card", None)]
    items += [("them", p) for p in parts]
    items.append(("me", pick(rng, k, ACKS77, EN_ACKS77)))
    for who, text in items:
        if who == "card":
            c.rect(12, y, 36, 36, theirs, radius=corner)
            c.rect(56, y, 250, 132, other, radius=8)
            c.text(68, y + 10, ui(rng, k, ["[转发] 预约单"], ["Fwd: Booking"]), 13, fg, "meta", bold=True)
            rows = [(ui(rng, k, ["顾客"], ["Client"]), d[0]), (ui(rng, k, ["宠物"], ["Pet"]), pet),
                    (ui(rng, k, ["项目"], ["Service"]), pick(rng, k, ["洗护+修剪", "SPA 药浴"], ["Full groom", "Bath & tidy"])),
                    (ui(rng, k, ["美容师"], ["Groomer"]), d[1])]
            for i, (label, value) in enumerate(rows):
                field(c, 68, y + 36 + i * 22, label, fit(c, value, 12, 160), 12, fg, grey, "meta", 62)
            y += 144
            continue
        if who == "them":
            c.rect(12, y, 36, 36, theirs, radius=corner)
            y = bubble(c, 56, y, text, 14, 250, fg, other, "body" if text in parts else "meta") + 12
        else:
            c.rect(c.w - 48, y, 36, 36, mine, radius=corner)
            y = bubble(c, 0, y, text, 14, 250, fg, own, "meta", right=c.w - 56) + 12
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_rescue_mail(rng, scale, fonts):
    """A rescue's mail in a desktop client: From, To and Cc rows, the request to the volunteer designer signed by
    the coordinator, and under it the earlier mail from the event partner quoted with '>' marks."""
    k = content77(rng, RESCUE77, rng.choice([LARGE77, SMALL77]))
    c = Canvas(1200, 740, scale, (255, 255, 255), fonts)
    fg, grey, accent = (32, 34, 40), (112, 116, 126), rng.choice([(200, 90, 40), (40, 110, 180), (70, 130, 70)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, mix(accent, (255, 255, 255), 0.85))
    c.text(20, 12, ui(rng, k, ["邮件"], ["Mail"]), 15, fg, "chrome", bold=True)
    c.text(120, 14, ui(rng, k, ["回复   全部回复   转发   删除   归档"], ["Reply   Reply all   Forward   Delete   Archive"]), 12, fg,
           "chrome")
    c.rect(0, 44, 220, c.h - 44, (244, 245, 247))
    for i, f in enumerate(ui(rng, k, [["收件箱 (4)", "已发送", "领养申请", "志愿者", "草稿"]],
                             [["Inbox (4)", "Sent", "Adoption forms", "Volunteers", "Drafts"]])):
        if i == 0:
            c.rect(8, 60 + i * 34, 204, 28, mix((244, 245, 247), accent, 0.18), radius=4)
        c.text(22, 65 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    x = 250
    subject = pick(rng, k, ["回复：一月领养日场地确认", "关于周末领养活动的物料"], ["Re: January adoption day at the garden centre",
                                                                  "Materials for the weekend rehoming event"])
    c.text(x, 64, subject, 19, fg, "meta", bold=True)
    org = ui(rng, k, ["xiaoyuan-jiuzhu.cn", "pawsafe-shelter.org"], ["hollyhock-rescue.org.uk", "pawsafe-shelter.org"])
    mail = "%s@%s" % (rng.choice(["coordinator", "events", "hello"]), org)
    rows = [(ui(rng, k, ["发件人："], ["From:"]), "%s <%s>" % (k["asker"], mail), "sender"),
            (ui(rng, k, ["收件人："], ["To:"]), d[0], "meta"),
            (ui(rng, k, ["抄送："], ["Cc:"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["时间："], ["Date:"]), ui(rng, k, ["2026年12月14日 周一 19:42"], ["Mon 14 Dec 2026, 19:42"]), "time")]
    y = 104
    for label, value, role in rows:
        field(c, x, y, label, value, 13, fg, grey, role, 70)
        y += 24
    c.rect(x, y + 8, c.w - x - 30, 1, (226, 228, 232))
    y += 28
    c.text(x, y, pick(rng, k, ["{n}，你好！", "{n}：", "Hi {n},"], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["花园中心那边同意给我们一块场地，下面是他们的回信。",
                                        "这次有十二只狗狗和六只猫参加，照片都在共享相册里。"],
                                ["The garden centre have said yes, their mail is below.",
                                 "Twelve dogs and six cats are coming along; photos are in the shared album."]), 14, fg, "meta",
                 860) + 10
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", 860, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢你一直帮忙！", "辛苦啦～"], ["Thanks so much, as always.", "Diolch, you're a star."]), 14,
                 fg, "meta", 860) + 18
    c.text(x, y, "-- ", 13, grey, "chrome")
    c.text(x, y + 22, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 44, ui(rng, k, ["小院流浪动物救助站 · 志愿者协调"], ["Volunteer coordinator, Hollyhock Animal Rescue"]), 12, grey,
           "meta")
    c.text(x, y + 64, ui(rng, k, ["热线 400-%d"], ["Helpline 01%d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 104
    quoted = ui(rng, k, ["在 2026年12月11日 {n} <{m}> 写道："], ["On Fri 11 Dec 2026, {n} <{m}> wrote:"])
    c.text(x, y, fit(c, quoted.format(n=d[3], m="events@" + ui(rng, k, ["lvye-huayuan.cn"], ["greenacre-garden.co.uk"])), 13,
                     860), 13, grey, "meta")
    y += 26
    top = y
    for line in wrap(c, pick(rng, k, ["场地可以用停车场东侧，帐篷我们出，请提前一天把海报发来我们在店里先贴。"
                                      "另外我们同事{n}会在现场协助。"],
                               ["We can give you the east end of the car park and a gazebo. Send any posters a day ahead "
                                "so we can put them up in store. My colleague {n} will be around on the day."]).format(n=d[4]),
                     13, 820)[:4]:
        c.text(x + 14, y + 4, line, 13, grey, "meta")
        y += 22
    c.rect(x, top, 3, y - top + 10, (200, 204, 212))
    return c, k["truth"]


def cx_shop_sheet(rng, scale, fonts):
    """A pet shop's weekly task sheet in a spreadsheet: one row is the request for design work, its asker in the
    'Raised by' column and its size and deadline in their own cells; the other rows are shop jobs raised by and
    given to others; the selected cell's text in the formula bar."""
    k = content77(rng, SHOP77, rng.choice([LARGE77, SMALL77, SCREEN77]), no_size=0.15, no_deadline=0.1)
    c = Canvas(1300, 700, scale, (255, 255, 255), fonts)
    fg, grey, line = (30, 30, 30), (100, 104, 110), (218, 220, 224)
    accent = rng.choice([(16, 124, 65), (26, 115, 232), (190, 90, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 40, accent)
    c.text(16, 10, ui(rng, k, ["萌宠生活馆 · 本周店务.xlsx"], ["Pawprint Pantry - weekly jobs.xlsx"]), 15, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 16, 12, ui(rng, k, ["已保存   共享"], ["Saved   Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 40, c.w, 34, (243, 244, 246))
    c.text(16, 49, ui(rng, k, ["文件  开始  插入  公式  数据  审阅  视图"], ["File  Home  Insert  Formulas  Data  Review  View"]), 12, fg,
           "chrome")
    n = rng.randrange(2, 7)
    heads = ui(rng, k, [["日期", "门店", "事项", "规格", "截止", "提出人", "负责人", "状态"]],
               [["Date", "Branch", "Job", "Spec", "Due", "Raised by", "Owner", "Status"]])
    xs = [40, 110, 200, 520, 670, 890, 1030, 1170, 1290]
    col = 2
    c.rect(0, 74, c.w, 30, (255, 255, 255))
    c.rect(0, 103, c.w, 1, line)
    cell = "%s%d" % ("ABCDEFGH"[col], n + 1)
    c.text(12, 81, cell, 12, fg, "chrome")
    c.text(76, 80, "fx", 12, grey, "chrome")
    c.text(110, 81, fit(c, k["ask"], 12, c.w - 130), 12, fg, "meta")
    y0 = 104
    c.rect(0, y0, c.w, 22, (243, 244, 246))
    for i in range(8):
        c.text((xs[i] + xs[i + 1]) / 2 - 4, y0 + 4, "ABCDEFGH"[i], 11, grey, "chrome")
    branches = pick(rng, k, [["东门店", "万达店", "滨河店"]], [["High St", "Retail park", "Riverside"]])
    jobs = pick(rng, k, [["猫砂补货 20袋", "冷柜除霜", "驱虫药盘点", "鱼缸滤材更换", "仓鼠区重新布置", "收银台零钱", "退货打包", "幼犬围栏消毒"]],
                [["Restock cat litter x20", "Defrost the chiller", "Count flea treatments", "Change aquarium filters",
                  "Reset the small-animal bay", "Float for the till", "Bag up returns for the rep", "Clean puppy pen"]])
    jobs = rng.sample(jobs, len(jobs))
    shorts = ui(rng, k, [["周二", "周三", "周四", "周五"]], [["Tue", "Wed", "Thu", "Fri"]])
    states = ui(rng, k, [["已完成", "进行中", "待处理"]], [["Done", "In progress", "To do"]])
    rh = 38
    for r in range(14):
        y = y0 + 22 + r * rh
        c.rect(0, y, 40, rh, (243, 244, 246))
        c.text(12, y + 11, str(r + 1), 11, grey, "chrome")
        c.rect(0, y + rh - 1, c.w, 1, line)
        if r >= 9:
            vals, roles = [""] * 8, ["meta"] * 8
        elif r == 0:
            vals = heads
            roles = ["chrome"] * 8
        elif r == n:
            vals = [ui(rng, k, ["12/14"], ["14 Dec"]), branches[0], k["ask"], k["size_text"] or "—",
                    due(k) or "—", k["asker"], d[0], states[2]]
            roles = ["time", "meta", "body", "body", "body", "sender", "meta", "chrome"]
        else:
            who = d[1 + r % 5]
            vals = [ui(rng, k, ["12/%d"], ["%d Dec"]) % (13 + r // 3), rng.choice(branches), jobs[r - 1], "",
                    rng.choice(shorts), who, d[1 + (r + 2) % 5] if d[1 + (r + 2) % 5] != who else d[0], rng.choice(states)]
            roles = ["time", "meta", "meta", "meta", "time", "meta", "meta", "chrome"]
        if r == n:
            c.rect(xs[col], y, xs[col + 1] - xs[col], rh - 1, mix((255, 255, 255), accent, 0.12))
            c.rect(xs[col], y, xs[col + 1] - xs[col], rh - 1, None, outline=accent)
        for i, (v, role) in enumerate(zip(vals, roles)):
            if v:
                c.text(xs[i] + 6, y + 11, fit(c, v, 12, xs[i + 1] - xs[i] - 12), 12, fg, role, bold=r == 0)
    for xx in xs:
        c.rect(xx, y0, 1, 22 + 14 * rh, line)
    c.rect(0, c.h - 30, c.w, 30, (243, 244, 246))
    c.text(16, c.h - 23, ui(rng, k, ["本周   上周   门店联系人"], ["This week   Last week   Contacts"]), 12, fg, "chrome")
    return c, k["truth"]


def cx_vaccine_doc(rng, scale, fonts):
    """A vet practice's shared document about a campaign, with its comment column: the owner and last editor in
    the header, a comment from the practice manager on another paragraph, the asker's comment on the highlighted
    line carrying the request and @-mentioning the designer, the designer's reply under it."""
    k = content77(rng, VACC77, rng.choice([LARGE77, PAGE77, SMALL77]))
    c = Canvas(1260, 800, scale, (241, 243, 244), fonts)
    fg, grey, accent = (32, 33, 36), (95, 99, 104), rng.choice([(26, 115, 232), (0, 128, 96), (170, 60, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    title = pick(rng, k, ["冬季疫苗月活动方案", "一月驱虫提醒计划"], ["Winter vaccination month plan", "January parasite campaign"])
    c.text(20, 10, title, 17, fg, "meta", bold=True)
    c.text(20, 38, ui(rng, k, ["所有者 {a} · {b} 最后编辑于 {t}"], ["Owner {a} · Last edit by {b} {t}"])
           .format(a=d[0], b=d[1], t=when77(rng, k)), 11, grey, "meta")
    c.rect(c.w - 110, 16, 90, 32, accent, radius=16)
    share = ui(rng, k, ["共享"], ["Share"])
    c.text(c.w - 65 - c.width(share, 14, True) / 2, 23, share, 14, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 64, c.w, 1, (218, 220, 224))
    px, pw = 60, 780
    c.rect(px, 84, pw, c.h - 84, (255, 255, 255))
    x, y = px + 60, 120
    c.text(x, y, title, 24, fg, "meta", bold=True)
    y += 50
    paras = pick(rng, k, [["活动时间：一月整月。老客户疫苗加强针九折，新客户首免送驱虫。",
                           "宣传渠道：前台、候诊区、公众号推文和社区群。",
                           "需要的物料见下表，前台负责发放。"]],
                 [["Runs all of January: boosters at 10% off for existing clients, free flea treatment with a first course.",
                   "Channels: reception, the waiting room, our newsletter and the local community page.",
                   "Materials needed are in the table below; reception hands them out."]])
    anchors = []
    for i, p in enumerate(paras):
        top = y
        lines = wrap(c, p, 14, pw - 120)
        if i == 2:
            c.rect(x - 2, y - 2, c.width(lines[0], 14) + 4, 22, (255, 236, 160))
        y = lines_at(c, x, y, p, 14, fg, "meta", pw - 120, 1.6) + 14
        anchors.append(top)
    heads = ui(rng, k, [["物料", "数量", "位置"]], [["Item", "Qty", "Where"]])
    rows = pick(rng, k, [[("海报", "4", "候诊区"), ("单页", "500", "前台"), ("推文头图", "1", "公众号")]],
                [[("Poster", "4", "Waiting room"), ("Leaflet", "500", "Reception"), ("Header image", "1", "Newsletter")]])
    for j, h in enumerate(heads):
        c.text(x + j * 200, y, h, 13, fg, "chrome", bold=True)
    c.rect(x, y + 24, pw - 120, 1, (200, 200, 200))
    y += 34
    for row in rows:
        for j, v in enumerate(row):
            c.text(x + j * 200, y, v, 13, fg, "meta")
        y += 28
    y += 24
    c.text(x, y, ui(rng, k, ["分工"], ["Who does what"]), 17, fg, "meta", bold=True)
    y += 36
    for label, name in ((ui(rng, k, ["前台发放"], ["Reception handout"]), d[4]), (ui(rng, k, ["推文撰写"], ["Newsletter copy"]), d[5]),
                        (ui(rng, k, ["预约登记"], ["Booking slots"]), d[2])):
        c.text(x, y, ("•  %s：%s" if not k["ui_en"] else "•  %s: %s") % (label, name), 14, fg, "meta")
        y += 28
    # the comment column
    cx = px + pw + 24
    cw = c.w - cx - 20
    comments = [(anchors[0], d[2], pick(rng, k, ["九折和前台系统里的价格核对过了吗？", "首免送驱虫要写清楚限犬猫"],
                                        ["Has the 10% been checked against the till prices?",
                                         "Say the free treatment is dogs and cats only"]), "meta", None),
                (anchors[2], k["asker"], "@%s %s" % (d[3], request_text2(rng, k, joined=rng.random() < 0.6)), "body",
                 (d[3], pick(rng, k, ACKS77, EN_ACKS77)))]
    y = 100
    for top, name, text, role, reply in comments:
        y = max(y, top - 10)
        lines = wrap(c, text, 13, cw - 28)
        h = 64 + len(lines) * 20 + (62 if reply else 0)
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=accent if reply else (218, 220, 224))
        dot(c, cx + 12, y + 12, 28, rng, name)
        c.text(cx + 48, y + 10, fit(c, name, 13, cw - 60), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(cx + 48, y + 28, when77(rng, k), 11, grey, "time")
        yy = lines_at(c, cx + 14, y + 52, text, 13, fg, role, cw - 28, 1.54)
        if reply:
            c.rect(cx + 14, yy + 4, cw - 28, 1, (230, 230, 230))
            c.text(cx + 14, yy + 14, fit(c, reply[0], 12, cw - 28), 12, fg, "meta", bold=True)
            c.text(cx + 14, yy + 34, fit(c, reply[1], 12, cw - 28), 12, fg, "meta")
        y += h + 14
    return c, k["truth"]


def cx_roster_toast(rng, scale, fonts):
    """A shelter's volunteer roster, a week of shifts with the volunteers on each, the logged-in volunteer at the
    top right; a pop-up in the corner says the asker shared a file and shows her note with the request."""
    k = content77(rng, ROSTER77, rng.choice([SCREEN77, SMALL77]))
    c = Canvas(1280, 760, scale, (248, 247, 244), fonts)
    fg, grey, accent = (36, 36, 40), (118, 118, 124), rng.choice([(220, 120, 40), (60, 140, 120), (100, 90, 190)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.text(22, 16, ui(rng, k, ["爪印之家 · 志愿者排班"], ["Pawsafe Shelter · Volunteer rota"]), 18, accent, "chrome", bold=True)
    dot(c, c.w - 200, 12, 30, rng, d[5])
    c.text(c.w - 162, 18, fit(c, d[5], 13, 140), 13, fg, "meta")
    c.rect(0, 54, c.w, 1, (226, 224, 218))
    c.text(22, 72, ui(rng, k, ["12月14日 – 12月20日"], ["14 – 20 December"]), 16, fg, "meta", bold=True)
    c.text(300, 75, ui(rng, k, ["< 上一周   本周   下一周 >"], ["< Previous   This week   Next >"]), 12, grey, "chrome")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])
    shifts = ui(rng, k, [["早班 遛狗", "午班 喂食", "晚班 清洁"]], [["AM dog walks", "Midday feeds", "PM cleaning"]])
    x0, y0, cw, rh = 150, 110, 158, 150
    for i, dd in enumerate(days):
        c.text(x0 + i * cw + 10, y0, "%s %d" % (dd, 14 + i), 13, fg, "chrome", bold=True)
    names = [d[0], d[1], d[2], d[3], d[4], d[5]]
    # the pop-up's place, worked out first: the shifts under it are hidden
    w = 400
    text = request_text2(rng, k, joined=True)
    lines = wrap(c, text, 13, w - 40)
    h = 150 + len(lines) * 20
    px, py = c.w - w - 24, c.h - h - 24
    for r, s in enumerate(shifts):
        y = y0 + 28 + r * rh
        c.text(22, y + 10, s, 13, fg, "chrome", bold=True)
        for i in range(7):
            c.rect(x0 + i * cw, y, cw - 6, rh - 8, (255, 255, 255), radius=6, outline=(230, 228, 222))
            for j, name in enumerate(rng.sample(names, rng.randrange(1, 4))):
                if x0 + (i + 1) * cw > px - 6 and y + 42 + j * 32 > py - 6:
                    break
                chip(c, x0 + i * cw + 8, y + 10 + j * 32, fit(c, name, 12, cw - 36), 12, fg,
                     mix((255, 255, 255), rng.choice(gen.AVATARS), 0.2), "meta")
    # the pop-up
    c.rect(px + 3, py + 4, w, h, (200, 198, 192), radius=10)
    c.rect(px, py, w, h, (255, 255, 255), radius=10, outline=(210, 208, 202))
    dot(c, px + 18, py + 18, 36, rng, k["asker"])
    head = ui(rng, k, ["{n} 共享给你"], ["{n} shared a file with you"]).format(n=k["asker"])
    c.text(px + 66, py + 18, fit(c, head, 14, w - 100), 14, fg, "sender", bold=True)
    c.text_right(px + w - 16, py + 16, "×", 16, grey, "chrome")
    c.text(px + 66, py + 40, when77(rng, k), 11, grey, "time")
    fname = pick(rng, k, ["领养动物照片合集.zip", "设计需求.docx"], ["adoptable-animals-photos.zip", "design brief.docx"])
    c.rect(px + 18, py + 66, w - 36, 30, (245, 244, 240), radius=4)
    c.text(px + 28, py + 72, fname, 12, fg, "meta")
    yy = lines_at(c, px + 20, py + 108, text, 13, fg, "body", w - 40, 1.54)
    bx = px + w - 20
    for label, filled in ((ui(rng, k, ["打开"], ["Open"]), True), (ui(rng, k, ["稍后"], ["Later"]), False)):
        bw = c.width(label, 13) + 28
        bx -= bw
        c.rect(bx, yy + 6, bw, 30, accent if filled else (255, 255, 255), radius=15, outline=None if filled else (200, 200, 200))
        c.text(bx + 14, yy + 13, label, 13, (255, 255, 255) if filled else fg, "chrome")
        bx -= 10
    return c, k["truth"]


def cx_paper_form(rng, scale, fonts):
    """A vet hospital's printed request form for printed materials, filled in by hand and photographed on the
    counter: the asker's name written against 'Requested by', the request in its box and the size and date in
    their own rows; the head of department's signature and the received-by stamp in other rows."""
    k = content77(rng, FORM77, rng.choice([LARGE77, SMALL77, PAGE77]), no_size=0.1, no_deadline=0.1)
    c = Canvas(820, 900, scale, (238, 236, 229), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 50, 140), (40, 40, 44)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    title = pick(rng, k, ["安康动物医院 · 宣传物料申请单"], ["ASHGROVE VETERINARY HOSPITAL · PRINT & SIGNAGE REQUEST"])
    c.text((c.w - c.width(title, 20, True)) / 2, 60, title, 20, ink, "meta", bold=True)
    c.text_right(c.w - 70, 100, ui(rng, k, ["编号 No. %04d"], ["Form no. %04d"]) % rng.randrange(1, 999), 12, ink, "meta")
    x, lw, w = 70, 170, 680
    rows = [(ui(rng, k, ["申请部门"], ["Department"]), pick(rng, k, ["住院部", "前台", "外科"], ["Ward", "Reception", "Surgery"]), "meta", 50),
            (ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender", 50),
            (ui(rng, k, ["申请日期"], ["Date"]), ui(rng, k, ["12月15日"], ["15/12"]), "time", 50),
            (ui(rng, k, ["需求内容"], ["What is needed"]), None, "body", 120),
            (ui(rng, k, ["尺寸/规格"], ["Size"]), k["size_text"], "body", 50),
            (ui(rng, k, ["需完成时间"], ["Needed by"]), due(k), "body", 50),
            (ui(rng, k, ["部门主管签字"], ["Head of dept. signature"]), d[0], "meta", 56),
            (ui(rng, k, ["设计部接收人"], ["Received by (design)"]), None, "stamp", 56)]
    y = 130
    c.rect(x, y, w, 2, ink)
    for label, value, role, h in rows:
        c.rect(x, y, 1, h, ink)
        c.rect(x + lw, y, 1, h, ink)
        c.rect(x + w - 1, y, 1, h, ink)
        c.text(x + 12, y + 14, label, 13 if len(label) < 16 else 11, ink, "chrome", bold=True)
        if role == "body" and value is None:
            yy = y + 14
            need = pick(rng, k, ["{d}一套，{p}", "{d}，{p}"], ["{d}, {p}", "{d} - {p}"]).format(
                d=k["deliverable"], p=pick(rng, k, ["放前台给主人取用", "贴在住院部门口", "出院时随药一起给"],
                                           ["for owners to take from reception", "to go up by the ward door",
                                            "to hand out with discharge meds"]))
            need = need[0].upper() + need[1:]
            for line in wrap(c, need, 19, w - lw - 40)[:4]:
                pen_text(c, hand, x + lw + 16, yy, line, 19, pen, "body")
                yy += 32
        elif role == "stamp":
            sc = (190, 50, 50)
            c.rect(x + lw + 20, y + 8, 170, 40, None, radius=6, outline=sc)
            c.text(x + lw + 32, y + 19, ui(rng, k, ["已收 {n}"], ["RECEIVED {n}"]).format(n=d[1]), 13, sc, "meta")
        elif value:
            pen_text(c, hand, x + lw + 16, y + 10, value, 20, pen, role)
        y += h
        c.rect(x, y, w, 1, ink)
    c.rect(x, y, w, 2, ink)
    c.text(x, y + 16, ui(rng, k, ["注：一式两联，白联交设计部，黄联申请人留存。"],
                         ["Note: white copy to design, yellow copy kept by the person requesting."]), 11, ink, "meta")
    if rng.random() < 0.5:
        pen_text(c, hand, x + 440, y + 44, pick(rng, k, ["急！", "照片在前台电脑"], ["urgent!", "photos on reception PC"]), 17, pen,
                 "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_forum(rng, scale, fonts):
    """A vet practice's staff noticeboard: one post opened, its byline 'Posted by' the asker with her team, the
    request in its body, likes, and the comments under it (one pointing at a colleague who did it last year); the
    duty vet and on-call nurse in the side panel."""
    k = content77(rng, FORUM77, rng.choice([PAGE77, SMALL77, SCREEN77]))
    dark = rng.random() < 0.25
    bg, panel = ((26, 28, 32), (38, 41, 47)) if dark else ((243, 241, 237), (255, 255, 255))
    fg, grey = ((228, 228, 230), (148, 150, 156)) if dark else ((34, 34, 38), (116, 116, 122))
    accent = rng.choice([(0, 140, 140), (190, 80, 60), (80, 100, 190)])
    c = Canvas(1160, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(24, 14, ui(rng, k, ["安康动物医院 · 员工园地"], ["Ashgrove Vets · Staff room"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["公告  讨论  排班  文件"], ["Notices  Discussion  Rota  Files"]), 13, (255, 255, 255),
                 "chrome")
    mx, mw = 24, 800
    team = pick(rng, k, ["前台", "住院部", "护理组"], ["Reception", "Ward team", "Nursing"])
    title = pick(rng, k, ["【求助】设计需求一则", "有会做设计的同事吗"], ["Design help wanted", "Anyone handy with design?"])
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 15, mw - 48)
    h = 150 + len(lines) * 26
    c.rect(mx, 72, mw, h, panel, radius=8)
    c.text(mx + 24, 90, title, 20, fg, "meta", bold=True)
    dot(c, mx + 24, 126, 26, rng, k["asker"])
    by = ui(rng, k, ["发布人 "], ["Posted by "])
    c.text(mx + 58, 130, by, 12, grey, "chrome")
    c.text(mx + 58 + c.width(by, 12), 130, k["asker"], 12, fg, "sender", bold=True)
    c.text(mx + 66 + c.width(by, 12) + c.width(k["asker"], 12, True), 130, "· %s · %s" % (team, when77(rng, k)), 12, grey, "meta")
    y = lines_at(c, mx + 24, 170, text, 15, fg, "body", mw - 48, 1.73)
    c.text(mx + 24, y + 6, ui(rng, k, ["赞 %d   评论 3"], ["Likes %d   3 comments"]) % rng.randrange(2, 14), 12, grey, "chrome")
    y = 72 + h + 16
    comments = [(d[0], pick(rng, k, ["去年是{n}做的，可以问问她", "@{n} 你上次那个做得很好"],
                            ["{n} did last year's, maybe ask her?", "@{n} yours last time was lovely"]).format(n=d[1])),
                (d[2], pick(rng, k, CHATTER77, EN_CHATTER77)),
                (d[1], pick(rng, k, ACKS77, EN_ACKS77))]
    for name, ctext in comments:
        if y + 70 > c.h:
            break
        c.rect(mx, y, mw, 62, panel, radius=8)
        dot(c, mx + 16, y + 14, 30, rng, name)
        c.text(mx + 58, y + 10, name, 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 16, y + 10, when77(rng, k), 11, grey, "time")
        c.text(mx + 58, y + 34, fit(c, ctext, 13, mw - 90), 13, fg, "meta")
        y += 72
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 72, sw, 220, panel, radius=8)
    c.text(sx + 18, 88, ui(rng, k, ["今日值班"], ["On today"]), 14, fg, "chrome", bold=True)
    for i, (label, name) in enumerate(((ui(rng, k, ["值班医生"], ["Duty vet"]), d[3]), (ui(rng, k, ["夜班护士"], ["On-call nurse"]), d[4]),
                                       (ui(rng, k, ["前台"], ["Reception"]), d[5]))):
        c.text(sx + 18, 124 + i * 52, label, 11, grey, "chrome")
        c.text(sx + 18, 142 + i * 52, fit(c, name, 14, sw - 36), 14, fg, "meta")
    c.rect(sx, 312, sw, 140, panel, radius=8)
    c.text(sx + 18, 328, ui(rng, k, ["提醒"], ["Reminders"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 358, pick(rng, k, CHATTER77, EN_CHATTER77), 12, grey, "meta", sw - 36)
    if y + 120 < c.h:
        c.text(mx, y + 8, ui(rng, k, ["讨论区更多帖子"], ["More in Discussion"]), 14, fg, "chrome", bold=True)
        others = pick(rng, k, [["十二月聚餐统计", "冷库温度记录表更新了", "新来的实习生介绍", "麻醉机周三维护"]],
                      [["Christmas do - numbers please", "New fridge temperature log", "Say hello to our new student",
                        "Anaesthetic machine service on Wednesday"]])
        for i, t in enumerate(rng.sample(others, 3)):
            yy = y + 40 + i * 30
            if yy + 20 > c.h:
                break
            c.text(mx, yy, t, 13, fg, "meta")
            c.text_right(mx + mw, yy, "%s · %s" % (d[(i + 3) % 6], when77(rng, k)), 12, grey, "meta")
    return c, k["truth"]


def cx_ward_channel(rng, scale, fonts):
    """A vet hospital's staff messenger on a desktop with one line a message, 'time  name: text': the channel's
    topic names the duty vet, a nurse writes about a patient and its owner, the asker's line carries the request
    (its wrapped lines indented under it), another answers @-ing her; the members in a list on the right."""
    k = content77(rng, WARD77, rng.choice([SMALL77, LARGE77, SCREEN77]))
    dark = rng.random() < 0.4
    bg, side = ((30, 31, 36), (22, 23, 27)) if dark else ((255, 255, 255), (63, 14, 64) if rng.random() < 0.5 else (36, 52, 71))
    fg, grey = ((220, 221, 224), (140, 142, 150)) if dark else ((29, 28, 29), (110, 110, 116))
    palette = [(18, 100, 163), (200, 70, 60), (40, 130, 70), (140, 80, 170), (190, 120, 20), (20, 130, 140)]
    rng.shuffle(palette)
    c = Canvas(1240, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 220, c.h, side)
    c.text(18, 18, ui(rng, k, ["安康动物医院"], ["Ashgrove Vets"]), 16, (255, 255, 255), "chrome", bold=True)
    chans = ui(rng, k, [["# 全院通知", "# 住院部", "# 前台", "# 手术室", "# 闲聊"]], [["# announcements", "# ward", "# reception",
                                                                          "# theatre", "# random"]])
    for i, ch in enumerate(chans):
        if i == 1:
            c.rect(8, 60 + i * 30, 204, 26, mix(side, (255, 255, 255), 0.2), radius=4)
        c.text(20, 64 + i * 30, ch, 13, (236, 236, 240), "chrome", bold=i == 1)
    mx, mw = 236, 760
    c.text(mx, 16, chans[1], 17, fg, "chrome", bold=True)
    c.text(mx, 44, fit(c, ui(rng, k, ["主题：今日值班医生 {n} · 有事先在这里说"], ["Topic: duty vet today is {n} · post ward stuff here"])
                       .format(n=d[0]), 12, mw), 12, grey, "meta")
    c.rect(mx - 16, 70, mw + 16, 1, (226, 226, 230) if not dark else (50, 52, 58))
    pet = pets(rng, k, 2)
    lines = [("sys", ui(rng, k, ["—— {n} 加入了频道 ——"], ["— {n} joined #ward —"]).format(n=d[5]), "chrome"),
             (d[0], pick(rng, k, ["早，今天住院的有七只", "化验室的离心机修好了"], ["Morning all, seven in today",
                                                                   "Lab centrifuge is fixed"]), "meta"),
             (d[1], pick(rng, k, CHATTER77, EN_CHATTER77), "meta"),
             (d[2], pick(rng, k, ["{p}（{o}家的）今天下午出院，记得打电话", "{o}来问{p}的化验结果了"],
                             ["{p} ({o}'s spaniel) goes home at four, ring her first", "{o} phoned about {p}'s bloods"])
              .format(p=pet[0], o=d[3]), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body"),
             (d[4], "@%s %s" % (k["asker"], pick(rng, k, ACKS77, EN_ACKS77)), "meta"),
             (d[1], pick(rng, k, ["{p}的笼子消毒好了", "{p}今天吃了半碗"], ["{p}'s kennel is cleaned", "{p} ate half her bowl"])
              .format(p=pet[1]), "meta")]
    y = 90
    t = rng.randrange(8, 11) * 60 + rng.randrange(0, 40)
    colour = {}
    for name, text, role in lines:
        t += rng.randrange(1, 9)
        if name == "sys":
            c.text(mx + 52, y, text, 12, grey, "chrome")
            y += 30
            continue
        stamp = "%02d:%02d" % (t // 60, t % 60)
        c.text(mx, y, stamp, 12, grey, "time")
        head = name + ": "
        nx = mx + 52
        if name not in colour:
            colour[name] = palette[len(colour) % len(palette)]
            if dark:
                colour[name] = mix(colour[name], (255, 255, 255), 0.35)
        c.text(nx, y, head, 14, colour[name], "sender" if role == "body" else "meta", bold=True)
        hw = c.width(head, 14, True)
        first = wrap(c, text, 14, mw - 52 - hw)
        c.text(nx + hw, y, first[0], 14, fg, role)
        rest = text[len(first[0]):].strip()
        y += 24
        if rest:
            y = lines_at(c, nx + 24, y, rest, 14, fg, role, mw - 76, 1.7)
        y += 8
    c.rect(mx - 8, c.h - 56, mw + 8, 40, bg, radius=6, outline=(200, 200, 206) if not dark else (70, 72, 80))
    c.text(mx + 4, c.h - 46, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[1]), 13, grey, "chrome")
    rx = mx + mw + 24
    c.rect(rx - 12, 0, 1, c.h, (226, 226, 230) if not dark else (50, 52, 58))
    c.text(rx, 18, ui(rng, k, ["成员 %d"], ["Members %d"]) % rng.randrange(12, 30), 13, grey, "chrome", bold=True)
    members = [d[0], d[1], d[2], k["asker"], d[4], d[5]]
    rng.shuffle(members)
    for i, m in enumerate(members):
        c.circle(rx, 56 + i * 32, 10, (60, 180, 90) if rng.random() < 0.7 else (160, 160, 160))
        c.text(rx + 18, 50 + i * 32, fit(c, m, 13, c.w - rx - 40), 13, fg, "meta")
    return c, k["truth"]


LOOKS77 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS77, "novel77.")
