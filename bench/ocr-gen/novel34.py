#!/usr/bin/python3 -B
"""A thirty-fourth group of screens, all from finance, legal, insurance and
real estate offices (a bank branch's marketing request record, a law firm's
matter intake with a brochure asked for, an insurer's campaign brief in a
workflow tool, a property agency's flyer request on a phone, an accounting
firm's year-end mailer asked for by mail, a wealth manager's newsletter
tracker, a compliance sign-off thread, a mortgage broker's social post
scheduler photographed off the monitor), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel34.py --out DIR [--seed novel34] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel34.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field
from novel17 import scanned
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES34 = "虢祢揭郏阚訾荀"
COMMON34 = "罗肖邓沈曹蔡"
COMPOUND34 = ["东方", "司空", "鲜于"]
GIVEN34 = ["穗丰", "永泰", "兴邦", "宝珊", "荟萃", "衡之", "裕祥", "金铎", "煦宁", "慧茹", "存信", "泓毅", "伯衡", "仲谦",
           "叔达", "鸿钧", "汝贤", "载舟", "笃之", "砚田", "稼轩", "瓒", "鋆"]
EN_FIRST34 = ["Bathsheba", "Hilary", "Millicent", "Valentine", "Aurelia", "Hermione", "Augustus", "Kenelm", "Tristram",
              "Zillah", "Cuthbert", "Dulcie"]
EN_LAST34 = ["Ambleside", "Cholmondeley", "Gascoigne", "Heathcote", "Osgood-Payne", "Scrimgeour", "Tunstall", "Witherspoon",
             "Youngman", "Jarrold", "Lockwood", "Mottram", "Oddie", "Pumphrey", "Quested", "Rudge", "Smethurst", "Trelawney"]
PINYIN34 = ["Luo Suifeng", "Xiao Huairu", "Deng Yongtai", "Shen Hongjun", "Cao Jinduo", "Cai Xuning"]

DELIVERABLES34 = [("理财产品宣传折页", "折页"), ("网点开业易拉宝", "易拉宝"), ("客户答谢会邀请函", "邀请函"), ("年报摘要长图", "年报")]
EN_DELIVERABLES34 = [("product leaflet", "leaflet"), ("branch opening pull-up banner", "pull-up banner"),
                     ("client thank-you invitation", "invitation"), ("annual results summary graphic", "annual results")]
BANK34 = ([("大额存单海报", "存单海报"), ("网点门头灯箱", "灯箱"), ("信用卡活动台卡", "台卡"), ("养老金宣传折页", "养老金")],
          [("term deposit poster", "term deposit"), ("branch window lightbox", "lightbox"),
           ("credit card tent card", "tent card"), ("pension leaflet", "pension")])
LAW34 = ([("律所业务介绍手册", "手册"), ("专业领域宣传册", "宣传册"), ("讲座易拉宝", "讲座"), ("合伙人名片", "名片")],
         [("practice area brochure", "brochure"), ("firm capabilities booklet", "capabilities"),
          ("seminar pull-up banner", "seminar"), ("partner business cards", "business cards")])
INSURE34 = ([("车险续保海报", "续保"), ("健康险主视觉", "主视觉"), ("理赔流程长图", "理赔"), ("代理人招募海报", "招募")],
            [("motor renewal campaign key visual", "key visual"), ("home cover web banner", "web banner"),
             ("claims steps explainer", "claims"), ("agent recruitment poster", "recruitment")])
PROPERTY34 = ([("楼盘单张", "单张"), ("房源推广海报", "房源海报"), ("开放日导视牌", "导视牌"), ("样板间宣传卡", "样板间")],
              [("listing brochure", "listing brochure"), ("open home sign", "open home"), ("window card", "window card"),
               ("just sold postcard", "just sold")])
ACCOUNT34 = ([("年终客户寄送卡片", "寄送卡片"), ("税务提醒单页", "税务提醒"), ("年底邮寄信封套", "信封")],
             [("year-end client mailer", "mailer"), ("tax deadline reminder card", "tax deadline"),
              ("season's greetings postcard", "greetings")])
WEALTH34 = ([("季度客户通讯", "通讯"), ("市场展望图表", "展望"), ("投资月报封面", "月报")],
            [("quarterly client newsletter", "newsletter"), ("market outlook charts", "outlook"),
             ("portfolio review cover", "portfolio review")])
BROKER34 = ([("利率播报海报", "利率"), ("朋友圈转发图", "转发图"), ("首付计算卡片", "首付")],
            [("rate update social post", "rate update"), ("first home buyer carousel", "carousel"),
             ("refinance reel cover", "refinance")])

ASKS34 = ["想申请设计一份{d}", "烦请设计同事支持{d}", "{d}这边需要设计出稿", "我们需要一张{d}，请安排", "{d}想请你们出个方案"]
EN_ASKS34 = ["Requesting a {d} from the studio", "Could marketing design a {d} for us?", "Might the studio draw up a {d}?",
             "Need a {d} designed, please", "Please could we have a {d}?"]
SIZES34 = [("A4 三折", "A4"), ("宽80 高200厘米", "80cm×200cm"), ("1080×1350", "1080×1350"), ("210*140毫米", "210mm×140mm"),
           ("宽1.2米×高2.4米", "1.2m×2.4m"), ("DL 尺寸 99×210mm", "99mm×210mm")]
EN_SIZES34 = [("A4 tri-fold", "A4"), ("80 x 200 cm", "80cm×200cm"), ("1080 by 1350", "1080×1350"),
              ("DL, 99 x 210 mm", "99mm×210mm"), ("1.2 m wide by 2.4 m tall", "1.2m×2.4m")]
PRINT34 = ([("A5 竖版", "A5"), ("210*140毫米", "210mm×140mm"), ("宽80 高200厘米", "80cm×200cm"), ("A3 横版", "A3")],
           [("A5 portrait", "A5"), ("148 x 210 mm", "148mm×210mm"), ("80 x 200 cm", "80cm×200cm"), ("A3 landscape", "A3")])
SOCIAL34 = ([("1080×1350", "1080×1350"), ("1080*1920 竖屏", "1080×1920"), ("1200×628", "1200×628")],
            [("1080 x 1350", "1080×1350"), ("1080x1920 story", "1080×1920"), ("1200 x 628 px", "1200×628")])
CARD34 = ([("90×54mm", "90mm×54mm"), ("148×105毫米", "148mm×105mm"), ("DL 尺寸 99×210mm", "99mm×210mm")],
          [("90 x 54 mm", "90mm×54mm"), ("A6 postcard", "A6"), ("DL, 99 x 210 mm", "99mm×210mm")])
SIZE_FORMS34 = ["统一做成{s}", "开本{s}", "规格请按{s}"]
EN_SIZE_FORMS34 = ["output size {s}", "set up at {s}", "finished at {s}, thanks"]
DEADLINES34 = [("季末前", "季末"), ("12月30日", "12月30日"), ("下周二上班前", "下周二上班"), ("结账日之前", "结账日"),
               ("本周五下班前", "本周五下班"), ("两个交易日内", "两个交易日"), ("封账前", "封账"), ("月末最后一个工作日", "月末最后一个工作日")]
EN_DEADLINES34 = [("before quarter end", "quarter end"), ("by 30 December", "30 December"),
                  ("by Wednesday morning", "Wednesday morning"), ("before settlement day", "settlement day"),
                  ("within three trading days", "three trading days"), ("by EOD Thursday", "EOD Thursday")]
DEADLINE_FORMS34 = ["{t}请交定稿", "希望{t}能拿到", "{t}麻烦交到我这"]
EN_DEADLINE_FORMS34 = ["{t} for sign-off", "signed-off files {t}", "hoping to hold it {t}"]
CHATTER34 = ["金库今天下午盘点", "保险柜钥匙在主任那", "系统五点后停机升级", "周会改到十点半", "新规培训请签到"]
EN_CHATTER34 = ["Vault audit this afternoon", "Systems down from 5 for patching", "Stand-up moved to 10:30",
                "Please sign the AML training register", "Printer on 4 is jammed again"]
ACKS34 = ["收到，排期后回复", "好的，先出两版", "明白，合规那边我同步", "行，资料发我邮箱"]
EN_ACKS34 = ["Logged, will confirm a slot", "Sure, two options by tomorrow", "Noted, I'll loop in compliance", "Right, drafts to you shortly"]


def person34(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST34)
        return first + (" " + rng.choice(EN_LAST34) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN34) if rng.random() < 0.5 else rng.choice(EN_FIRST34) + " " + rng.choice(COMMON34)
    if r < 0.26:
        return rng.choice(COMPOUND34) + rng.choice(GIVEN34)
    surname = rng.choice(COMMON34) if rng.random() < 0.55 else rng.choice(SURNAMES34)
    return surname + rng.choice(GIVEN34)


def mend34(form, deadline_text):
    """This group's phrasings read with each of its deadlines as they are."""
    return form


WORDS34 = dict(person=person34, deliverables=(DELIVERABLES34, EN_DELIVERABLES34), asks=(ASKS34, EN_ASKS34),
               sizes=(SIZES34, EN_SIZES34), deadlines=(DEADLINES34, EN_DEADLINES34),
               size_forms=(SIZE_FORMS34, EN_SIZE_FORMS34), deadline_forms=(DEADLINE_FORMS34, EN_DEADLINE_FORMS34), mend=mend34)


def content34(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS34, deliverables=deliverables or WORDS34["deliverables"], sizes=sizes or WORDS34["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST34, EN_LAST34, (2, 4))
    return k


def stamp34(rng, k):
    """A time of today as the screen's language writes it."""
    h, m = rng.randrange(8, 19), rng.randrange(60)
    return ui(rng, k, ["%02d:%02d" % (h, m)], ["%d:%02d %s" % ((h - 1) % 12 + 1, m, "AM" if h < 12 else "PM")])


def comments(c, rng, k, x, y, w, posts, fg, grey, size=13):
    """Posts, each a name over its text with a stamp at the right; the asker's text is the request. Returns the bottom."""
    for who, text in posts:
        mine = who == k["asker"]
        c.text(x, y, who, size, fg, "sender" if mine else "meta", bold=True)
        c.text_right(x + w, y, stamp34(rng, k), size - 2, grey, "time")
        y = lines_at(c, x, y + size + 8, text, size, fg, "body" if mine else "meta", w, 1.5) + 14
    return y


# ---------------------------------------------------------------- looks

def bh_branch_request(rng, scale, fonts):
    """A bank's intranet on one branch's marketing request: the record's fields (branch, who applied, the approver,
    the designer it went to, who is copied), the request's text in a box, and the handling log under it. Now and then
    printed for the branch's file and scanned back."""
    k = content34(rng, BANK34, PRINT34)
    c = Canvas(1200, 820, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (116, 120, 130), (214, 218, 224)
    accent = rng.choice([(190, 30, 45), (0, 90, 160), (20, 120, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 16, ui(rng, k, ["行内办公平台 · 营销物料申请"], ["Staff Portal · Marketing material request"]), 18, (255, 255, 255),
           "chrome", bold=True)
    c.text_right(c.w - 24, 20, d[5], 13, (255, 255, 255), "meta")
    c.rect(24, 76, c.w - 48, 720, (255, 255, 255), radius=6)
    c.text(48, 96, ui(rng, k, ["申请单 MK-%d"], ["Request MK-%d"]) % rng.randrange(20000, 99999), 20, fg, "chrome", bold=True)
    chip(c, 300, 98, ui(rng, k, ["审批中"], ["In approval"]), 12, accent, mix(accent, (255, 255, 255), 0.85), "chrome")
    branch = pick(rng, k, ["城东支行", "滨江路网点", "高新区支行"], ["Harbour Street branch", "Northgate branch", "Mill Lane branch"])
    rows = [(ui(rng, k, ["申请网点"], ["Branch"]), branch, "meta"), (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[0], "meta"), (ui(rng, k, ["设计对接"], ["Designer"]), d[1], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[2], d[3]), "meta"),
            (ui(rng, k, ["物料规格"], ["Format"]), k["size_text"] or "—", "meta"),
            (ui(rng, k, ["需求日期"], ["Needed by"]), due(k) or "—", "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48 + (i % 2) * 540, 146 + (i // 2) * 34, label, fit(c, value, 14, 360), 14, fg, grey, role, 110)
    c.text(48, 296, ui(rng, k, ["需求说明"], ["Description"]), 14, grey, "chrome")
    c.rect(48, 322, c.w - 96, 150, (248, 249, 251), outline=rule)
    lines_at(c, 64, 338, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 140, 1.6)
    c.text(48, 496, ui(rng, k, ["处理记录"], ["History"]), 15, fg, "chrome", bold=True)
    log = [(d[4], pick(rng, k, ["已核对活动合规要求，附风险提示", "请附上利率公示文件"],
                       ["Checked against the rate disclosure rules", "Please attach the published rate sheet"])),
           (d[0], pick(rng, k, ["同意，转设计中心", "预算在本季额度内"], ["Approved, passed to design", "Within this quarter's budget"]))]
    if rng.random() < 0.6:
        log.append((d[1], pick(rng, k, ACKS34, EN_ACKS34)))
    c.rect(48, 522, c.w - 96, 1, rule)
    comments(c, rng, k, 48, 536, c.w - 96, log, fg, grey, 13)
    if rng.random() < 0.25:
        scanned(c, rng)
    return c, k["truth"]


def bh_matter_intake(rng, scale, fonts):
    """A law firm's practice system on a new marketing matter: the left rail of matters, the intake's fields (client,
    responsible partner, the fee earner who instructs, conflicts checked by), the notes where the request sits, and
    the people on the matter at the right."""
    k = content34(rng, LAW34, PRINT34)
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((24, 26, 32), (34, 37, 45), (226, 228, 234), (140, 145, 156)) if dark else \
        ((244, 243, 239), (255, 255, 255), (34, 32, 30), (120, 116, 110))
    accent = rng.choice([(120, 30, 50), (30, 60, 110), (150, 110, 40)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 220, c.h, mix(bg, accent, 0.25))
    c.text(18, 20, ui(rng, k, ["案件管理"], ["Matters"]), 17, fg, "chrome", bold=True)
    others = pick(rng, k, [["股权转让尽调", "租赁纠纷", "年度常法", "商标续展"]],
                  [["Share purchase DD", "Lease dispute", "Retainer 2027", "Trade mark renewal"]])
    for i, m in enumerate(others):
        c.text(18, 64 + i * 50, m, 13, fg, "meta")
        c.text(18, 84 + i * 50, "M-%05d" % rng.randrange(10 ** 5), 11, grey, "meta")
    x, w = 244, 700
    c.rect(x, 20, w, 740, panel, radius=6)
    c.text(x + 20, 38, ui(rng, k, ["新建事项 · 市场推广（内部）"], ["New matter · Business development (internal)"]), 20, fg,
           "chrome", bold=True)
    rows = [(ui(rng, k, ["客户"], ["Client"]), ui(rng, k, ["本所（内部事项）"], ["The firm (internal)"]), "meta"),
            (ui(rng, k, ["负责合伙人"], ["Responsible partner"]), d[0], "meta"),
            (ui(rng, k, ["委托律师"], ["Instructing fee earner"]), k["asker"], "sender"),
            (ui(rng, k, ["利冲核查"], ["Conflicts cleared by"]), d[1], "meta"),
            (ui(rng, k, ["计费代码"], ["Billing code"]), "BD-%d" % rng.randrange(100, 999), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 20, 90 + i * 34, label, value, 14, fg, grey, role, 200)
    c.text(x + 20, 270, ui(rng, k, ["事项说明"], ["Matter notes"]), 14, grey, "chrome")
    c.rect(x + 20, 296, w - 40, 200, mix(panel, fg, 0.04), outline=mix(panel, fg, 0.15))
    lines_at(c, x + 36, 312, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 72, 1.6)
    c.text(x + 20, 520, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome")
    c.text(x + 20, 548, pick(rng, k, ["旧版手册.pdf · 合伙人照片.zip"], ["old-brochure.pdf · partner-headshots.zip"]), 13, fg, "meta")
    c.rect(x + 20, 700, 120, 36, accent, radius=4)
    c.text(x + 38, 709, ui(rng, k, ["提交"], ["Submit"]), 14, (255, 255, 255), "chrome", bold=True)
    sx = x + w + 20
    c.text(sx, 38, ui(rng, k, ["事项成员"], ["People on this matter"]), 15, fg, "chrome", bold=True)
    team = [d[0], k["asker"], d[2], d[3]] if rng.random() < 0.5 else [d[0], d[2], d[3]]
    for i, who in enumerate(team):
        dot(c, sx, 72 + i * 48, 30, rng, who)
        c.text(sx + 40, 78 + i * 48, who, 13, fg, "meta")
    c.text(sx, 300, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    comments(c, rng, k, sx, 330, c.w - sx - 20, [(d[4], pick(rng, k, CHATTER34, EN_CHATTER34)),
                                              (d[1], pick(rng, k, ["无利益冲突", "已完成利冲"], ["No conflicts found"]))], fg, grey, 12)
    return c, k["truth"]


def stepper(c, x, y, steps, at, accent, fg, grey):
    """A workflow's stages as numbered circles on a line, those done filled."""
    gap = 180
    c.rect(x + 14, y + 14, gap * (len(steps) - 1), 2, grey)
    for i, step in enumerate(steps):
        c.circle(x + i * gap, y, 30, accent if i <= at else (200, 204, 210))
        c.text(x + i * gap + 10, y + 6, str(i + 1), 13, (255, 255, 255), "chrome", bold=True)
        c.text(x + i * gap - 8, y + 40, step, 12, fg if i == at else grey, "chrome", bold=i == at)


def bh_campaign_flow(rng, scale, fonts):
    """An insurer's workflow tool on a campaign brief: the stages along the top, the brief's owner, the product lead
    and the agency contact as fields, the brief's text, and the activity feed beside it where others move the item."""
    k = content34(rng, INSURE34, SOCIAL34 if rng.random() < 0.5 else PRINT34)
    dark = rng.random() < 0.35
    bg, panel, fg, grey = ((18, 20, 26), (30, 33, 41), (224, 227, 234), (136, 141, 152)) if dark else \
        ((236, 239, 244), (255, 255, 255), (26, 30, 38), (112, 118, 130))
    accent = rng.choice([(0, 120, 200), (110, 70, 190), (0, 140, 120)])
    c = Canvas(1320, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, ui(rng, k, ["流程中心 › 品牌营销 › 活动简报"], ["Workflows › Brand marketing › Campaign briefs"]), 14, fg,
           "chrome")
    c.text_right(c.w - 20, 14, ui(rng, k, ["我的待办 (%d)"], ["My queue (%d)"]) % rng.randrange(2, 30), 14, grey, "chrome")
    c.rect(20, 64, 860, 716, panel, radius=8)
    c.text(44, 84, ui(rng, k, ["活动简报 CB-%d"], ["Campaign brief CB-%d"]) % rng.randrange(100, 999), 20, fg, "chrome", bold=True)
    steps = ui(rng, k, [["提交", "部门审批", "合规", "设计", "上线"]], [["Submitted", "Dept sign-off", "Compliance", "Design", "Live"]])
    stepper(c, 60, 130, steps, rng.randrange(1, 3), accent, fg, grey)
    rows = [(ui(rng, k, ["简报负责人"], ["Brief owner"]), k["asker"], "sender"),
            (ui(rng, k, ["产品线负责人"], ["Product lead"]), d[0], "meta"),
            (ui(rng, k, ["代理公司对接"], ["Agency contact"]), d[1], "meta"),
            (ui(rng, k, ["渠道"], ["Channels"]), ui(rng, k, ["公众号 / 网点"], ["Web, email, branch"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 44 + (i % 2) * 410, 214 + (i // 2) * 34, label, fit(c, value, 14, 240), 14, fg, grey, role, 140)
    c.text(44, 300, ui(rng, k, ["简报内容"], ["Brief"]), 14, grey, "chrome")
    lines_at(c, 44, 328, request_text2(rng, k, joined=rng.random() < 0.5), 16, fg, "body", 800, 1.6)
    c.text(44, 520, ui(rng, k, ["合规提示"], ["Compliance note"]), 14, grey, "chrome")
    lines_at(c, 44, 548, pick(rng, k, ["所有宣传须注明“保险有风险，投保需谨慎”", "费率仅供参考，以合同为准"],
                              ["All promotions must carry the key facts line", "Premium examples need the standard footnote"]),
             13, fg, "meta", 800)
    fx = 900
    c.rect(fx, 64, c.w - fx - 20, 716, panel, radius=8)
    c.text(fx + 18, 84, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    events = [(d[2], ui(rng, k, ["将此项移到“部门审批”"], ["moved this to Dept sign-off"])),
              (d[0], ui(rng, k, ["已批准"], ["approved"])), (d[3], ui(rng, k, ["被指派为审核人"], ["was added as reviewer"])),
              (d[4], pick(rng, k, CHATTER34, EN_CHATTER34))]
    y = 120
    for who, text in events:
        dot(c, fx + 18, y, 26, rng, who)
        c.text(fx + 54, y, who, 13, fg, "meta", bold=True)
        y = lines_at(c, fx + 54, y + 20, text, 12, grey, "meta", c.w - fx - 94, 1.5)
        c.text(fx + 54, y + 2, stamp34(rng, k), 11, grey, "time")
        y += 34
    return c, k["truth"]


def bh_agent_chat(rng, scale, fonts):
    """A property agency's team chat on a phone: the group's name and member count, the names over the bubbles, an
    agent asking the office's marketing person for a flyer for a new listing among sales chatter."""
    k = content34(rng, PROPERTY34, PRINT34 if rng.random() < 0.6 else SOCIAL34)
    dark = rng.random() < 0.3
    bg, fg, grey, other = ((12, 12, 14), (232, 232, 236), (140, 140, 148), (40, 40, 46)) if dark else \
        ((237, 237, 240), (24, 24, 28), (130, 130, 136), (255, 255, 255))
    c = Canvas(430, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "9:%02d" % rng.randrange(60), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "5G 76%", 12, fg, "chrome")
    group = pick(rng, k, ["城南门店销售群", "置业顾问二组"], ["Eastside Sales Team", "Lettings & Sales"])
    c.text(60, 44, "< %s (%d)" % (group, rng.randrange(8, 40)), 16, fg, "chrome", bold=True)
    c.rect(0, 76, c.w, 1, grey)
    addr = pick(rng, k, ["锦绣花园 3栋 1201", "江岸名邸 8-2-601"], ["14 Larkspur Road", "Flat 3, 22 Quay Street"])
    posts = [(d[0], pick(rng, k, ["今天带看三组，%s 那套有意向" % addr], ["Three viewings today, good interest in %s" % addr])),
             (d[1], pick(rng, k, CHATTER34, EN_CHATTER34)),
             (k["asker"], "@%s " % d[2] + request_text2(rng, k, joined=rng.random() < 0.6) + "\n" + addr)]
    if rng.random() < 0.6:
        posts.append((d[2], pick(rng, k, ACKS34, EN_ACKS34)))
    y = 92
    today = ui(rng, k, ["上午 9:12"], ["Today 9:12 AM"])
    c.text((c.w - c.width(today, 11)) / 2, y, today, 11, grey, "time")
    y += 28
    for who, text in posts:
        mine = who == k["asker"]
        dot(c, 12, y, 36, rng, who)
        c.text(58, y, who, 11, grey, "sender" if mine else "meta")
        y = bubble(c, 58, y + 18, text, 14, 300, fg, other, "body" if mine else "meta") + 16
    c.rect(0, c.h - 60, c.w, 60, mix(bg, fg, 0.05))
    c.rect(50, c.h - 48, c.w - 130, 36, other, radius=6)
    return c, k["truth"]


def bh_yearend_mail(rng, scale, fonts):
    """An accounting firm's mail client open on a partner's note to the design team about the year-end mailer: the
    folder list, the header with from, to and cc, the body greeting the designer and signed off by the sender, and
    the earlier message from the office manager quoted under it."""
    k = content34(rng, ACCOUNT34, CARD34)
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((28, 28, 32), (38, 38, 44), (228, 228, 232), (146, 146, 154)) if dark else \
        ((246, 246, 248), (255, 255, 255), (30, 30, 34), (118, 118, 126))
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    folders = ui(rng, k, [["收件箱", "已发送", "草稿", "客户往来", "税季", "归档"]],
                 [["Inbox", "Sent", "Drafts", "Clients", "Tax season", "Archive"]])
    for i, f in enumerate(folders):
        c.text(20, 30 + i * 34, f, 14, fg if i else (0, 110, 200), "chrome", bold=i == 0)
    x = 220
    c.rect(x, 0, c.w - x, c.h, panel)
    subject = pick(rng, k, ["年终寄送物料 – 设计需求", "关于今年客户年终卡片"], ["Year-end mailer – design request",
                                                                   "This year's client mailing"])
    c.text(x + 30, 24, subject, 20, fg, "meta", bold=True)
    who_from = k["asker"] + (" <%s@" % k["asker"].split()[0].lower() if k["english"] else " <") + \
        ("ledgerlane.co>" if k["english"] else "finance@hlcpa.cn>")
    rows = [(ui(rng, k, ["发件人"], ["From"]), who_from, "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"), (ui(rng, k, ["时间"], ["Sent"]), stamp34(rng, k), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 30, 70 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x + 30, 182, c.w - x - 60, 1, grey)
    first = d[0].split()[0] if k["english"] else d[0]
    body = ui(rng, k, ["%s，你好：\n"], ["Hi %s,\n"]) % first + request_text2(rng, k, joined=rng.random() < 0.5)
    y = lines_at(c, x + 30, 204, body, 15, fg, "body", c.w - x - 80, 1.6)
    y = lines_at(c, x + 30, y + 16, pick(rng, k, ["客户名单我周三前整理给你。", "去年的版本在共享盘里。"],
                                          ["Client list to follow by Wednesday.", "Last year's version is on the shared drive."]),
                 15, fg, "meta", c.w - x - 80, 1.6)
    c.text(x + 30, y + 18, ui(rng, k, ["谢谢！"], ["Thanks,"]), 15, fg, "meta")
    c.text(x + 30, y + 44, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 30, y + 68, pick(rng, k, ["合伙人 · 税务部"], ["Partner, Tax & Advisory"]), 12, grey, "meta")
    y += 110
    c.rect(x + 30, y, 2, 76, grey)
    quoted = ui(rng, k, ["在 %s，%s 写道："], ["On %s, %s wrote:"]) % (stamp34(rng, k), d[3])
    c.text(x + 44, y + 6, quoted, 13, grey, "meta")
    lines_at(c, x + 44, y + 34, pick(rng, k, ["各位合伙人，年终寄送名单请本周内确认，邮寄预算已批。"],
                                      ["Partners, please confirm your year-end mailing lists this week; postage budget is approved."]),
             13, grey, "meta", c.w - x - 100, 1.5)
    return c, k["truth"]


def bh_newsletter_plan(rng, scale, fonts):
    """A wealth manager's content tracker for the quarterly client newsletter: the pieces with their authors,
    reviewers and states in a grid, and the design request card open at the side with who raised it, who it is
    assigned to and the compliance reviewer; the card's text is the request."""
    k = content34(rng, WEALTH34, PRINT34)
    c = Canvas(1320, 780, scale, (250, 250, 251), fonts)
    fg, grey, rule = (26, 28, 34), (110, 114, 124), (222, 224, 230)
    accent = rng.choice([(20, 60, 110), (90, 60, 30), (40, 100, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["内容排期 · 2027 Q1 客户通讯"], ["Content tracker · Q1 2027 client letter"]), 17, (255, 255, 255),
           "chrome", bold=True)
    heads = ui(rng, k, [["栏目", "作者", "复核", "字数", "状态"]], [["Piece", "Author", "Reviewer", "Words", "State"]])
    xs = [24, 300, 460, 620, 700]
    for xx, h in zip(xs, heads):
        c.text(xx, 70, h, 13, grey, "chrome", bold=True)
    pieces = pick(rng, k, [["首席投资官致辞", "全球市场回顾", "利率展望", "家族信托问答", "税务筹划提示", "活动预告"]],
                  [["CIO letter", "Markets in review", "Rates outlook", "Trusts Q&A", "Tax year reminders", "Events"]])
    states = ui(rng, k, [["已定稿", "复核中", "撰写中"]], [["Final", "In review", "Drafting"]])
    authors = [d[0], d[1], d[2], d[1], d[3], d[2]]
    for i, piece in enumerate(pieces):
        y = 100 + i * 40
        c.rect(20, y - 6, 800, 1, rule)
        row = [piece, authors[i], d[4], str(rng.randrange(3, 16) * 100), rng.choice(states)]
        for xx, v in zip(xs, row):
            c.text(xx, y + 6, fit(c, v, 13, 150 if xx > 24 else 260), 13, fg, "meta")
    c.text(24, 360, ui(rng, k, ["评论 (%d)"], ["Comments (%d)"]) % 2, 14, fg, "chrome", bold=True)
    comments(c, rng, k, 24, 392, 780, [(d[0], pick(rng, k, ["致辞明天交", "图表数据截至 12 月 31 日"],
                                                     ["Letter lands tomorrow", "Chart data as at 31 Dec"])),
                                      (d[3], pick(rng, k, CHATTER34, EN_CHATTER34))], fg, grey)
    sx, sw = 850, c.w - 870
    c.rect(sx, 70, sw, 690, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 20, 90, ui(rng, k, ["设计需求"], ["Design request"]), 17, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["提出人"], ["Raised by"]), k["asker"], "sender"), (ui(rng, k, ["指派"], ["Assignee"]), d[5], "meta"),
            (ui(rng, k, ["合规复核"], ["Compliance"]), d[4], "meta"), (ui(rng, k, ["截止"], ["Due"]), due(k) or "—", "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, sx + 20, 132 + i * 30, label, fit(c, value, 13, sw - 150), 13, fg, grey, role, 100)
    c.rect(sx + 20, 260, sw - 40, 1, rule)
    lines_at(c, sx + 20, 278, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", sw - 40, 1.6)
    return c, k["truth"]


def bh_signoff_thread(rng, scale, fonts):
    """A compliance review tool's thread on a marketing piece: the item's title and its reviewers with their verdict
    chips on the right, the opening post where the business side asks design for the piece, then compliance and
    legal replying under it."""
    k = content34(rng)
    c = Canvas(1240, 800, scale, (243, 244, 246), fonts)
    fg, grey, rule = (32, 34, 40), (116, 120, 128), (220, 222, 228)
    accent = rng.choice([(180, 90, 20), (30, 90, 170), (120, 40, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (40, 44, 52))
    c.text(20, 14, ui(rng, k, ["合规审查 · 营销材料"], ["Compliance Review · Financial promotions"]), 16, (255, 255, 255), "chrome",
           bold=True)
    x, w = 24, 820
    c.rect(x, 70, w, 710, (255, 255, 255), radius=6)
    c.text(x + 20, 88, ui(rng, k, ["FP-%d · 待审"], ["FP-%d · Awaiting sign-off"]) % rng.randrange(1000, 9999), 19, fg, "chrome",
           bold=True)
    y = 136
    dot(c, x + 20, y, 36, rng, k["asker"])
    c.text(x + 66, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 66, y + 20, ui(rng, k, ["发起 · "], ["opened · "]) + stamp34(rng, k), 11, grey, "time")
    y = lines_at(c, x + 66, y + 46, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 100, 1.6) + 24
    c.rect(x + 20, y, w - 40, 1, rule)
    replies = [(d[0], pick(rng, k, ["需加上风险提示和监管备案号", "收益率不得写“保本”"],
                           ["Needs the capital-at-risk warning and our FCA number", "Drop 'guaranteed' from the headline"])),
               (d[1], pick(rng, k, ["法务无意见", "肖像使用已获授权"], ["No objection from legal", "Image rights are cleared"]))]
    if rng.random() < 0.5:
        replies.append((d[2], pick(rng, k, ACKS34, EN_ACKS34)))
    comments(c, rng, k, x + 20, y + 20, w - 40, replies, fg, grey, 13)
    sx = x + w + 20
    c.text(sx, 80, ui(rng, k, ["审核人"], ["Reviewers"]), 15, fg, "chrome", bold=True)
    verdicts = ui(rng, k, [["通过", "需修改", "待审"]], [["Approved", "Changes", "Pending"]])
    for i, who in enumerate([d[0], d[1], d[3]]):
        yy = 116 + i * 44
        c.text(sx, yy, fit(c, who, 13, 200), 13, fg, "meta")
        v = [1, 0, 2][i]
        chip(c, c.w - 120, yy - 2, verdicts[v], 11, (255, 255, 255), [(40, 140, 80), (200, 100, 30), (140, 144, 150)][v], "chrome")
    c.text(sx, 280, ui(rng, k, ["关注者"], ["Watchers"]), 15, fg, "chrome", bold=True)
    c.text(sx, 310, fit(c, "%s, %s" % (d[4], d[5]), 13, c.w - sx - 20), 13, fg, "meta")
    return c, k["truth"]


def bh_broker_post(rng, scale, fonts):
    """A mortgage broker's social scheduler: the week's queued posts in a strip, the draft open with its caption and
    an empty image slot, and the note to the designer under it with who created the draft; the brokerage's
    other posters named on the queued posts. Now and then a phone's photo of the monitor."""
    k = content34(rng, BROKER34, SOCIAL34)
    c = Canvas(1280, 780, scale, (245, 246, 250), fonts)
    fg, grey, rule = (28, 30, 38), (118, 122, 134), (220, 223, 230)
    accent = rng.choice([(230, 90, 60), (60, 110, 230), (20, 150, 130)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (32, 36, 48))
    for i, item in enumerate(ui(rng, k, [["日历", "队列", "草稿", "素材", "数据"]], [["Calendar", "Queue", "Drafts", "Assets", "Insights"]])):
        c.text(24, 30 + i * 40, item, 14, (255, 255, 255) if i == 2 else (170, 176, 190), "chrome", bold=i == 2)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    for i, day in enumerate(days):
        bx = 220 + i * 206
        c.rect(bx, 20, 196, 110, (255, 255, 255), radius=6, outline=rule)
        c.text(bx + 12, 30, day, 12, grey, "chrome", bold=True)
        if i % 2 == 0:
            c.text(bx + 12, 54, fit(c, pick(rng, k, ["本周利率一览", "客户好评"], ["Rates this week", "Client review"]), 13, 170), 13,
                   fg, "meta")
            c.text(bx + 12, 100, fit(c, d[i // 2], 11, 170), 11, grey, "meta")
    x, w = 220, 1040
    c.rect(x, 150, w, 610, (255, 255, 255), radius=8, outline=rule)
    c.text(x + 20, 168, ui(rng, k, ["草稿 · 待设计"], ["Draft · needs creative"]), 17, fg, "chrome", bold=True)
    c.rect(x + 20, 206, 300, 300, mix((255, 255, 255), accent, 0.12), outline=rule)
    c.text(x + 110, 346, ui(rng, k, ["图片待上传"], ["Image to come"]), 14, grey, "chrome")
    caption = pick(rng, k, ["首套房贷利率又降了！私信我算算你的月供 #房贷", "想换贷省利息？评论区聊"],
                   ["Rates are moving again! DM me for a quick repayment check #mortgages", "Thinking of refinancing? Let's chat"])
    c.text(x + 350, 206, ui(rng, k, ["文案"], ["Caption"]), 13, grey, "chrome")
    lines_at(c, x + 350, 232, caption, 14, fg, "meta", w - 380, 1.5)
    field(c, x + 350, 330, ui(rng, k, ["创建人"], ["Created by"]), k["asker"], 14, fg, grey, "sender", 110)
    field(c, x + 350, 362, ui(rng, k, ["审批"], ["Approver"]), d[3], 14, fg, grey, "meta", 110)
    c.text(x + 20, 530, ui(rng, k, ["给设计的备注"], ["Note for the designer"]), 14, grey, "chrome", bold=True)
    lines_at(c, x + 20, 560, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 40, 1.6)
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


LOOKS34 = {name[3:]: f for name, f in globals().items() if name.startswith("bh_")}


if __name__ == "__main__":
    novel.main_of(LOOKS34, "novel34.")
