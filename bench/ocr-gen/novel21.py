#!/usr/bin/python3 -B
"""A twenty-first group of screens in looks none of the other renderers draws,
all where a customer asks a shop, studio or freelancer for design work (a
web shop's checkout as the buyer fills it in, an illustrator's commission
form sent back with the artist's queue beside it, a handmade marketplace's
seller inbox, a product's reviews with the shop's replies, a studio booking
on a phone, a freelancer's printed quotation photographed or scanned, a
print shop's order on a delivery platform's merchant app, a print shop's
artwork upload page), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel21.py --out DIR [--seed novel21] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel21.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, photographed
from novel20 import scanned

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES21 = "宰苌吉泮铎粘奉鹿银乌虎强"
COMMON21 = "梁宋唐冯许沈韩郑谢"
COMPOUND21 = ["太叔", "微生", "宰父", "夹谷"]
GIVEN21 = ["可期", "初霁", "凌霜", "扶摇", "临渊", "望川", "归荑", "月白", "枕溪", "知遇", "予怀", "半山", "照水", "雁回",
           "沅芷", "叔夜", "砚冰", "晓岚", "乐游", "樾", "琦", "珞", "霏", "泓", "骐", "钰", "美兰", "振东", "永红"]
EN_FIRST21 = ["Ophelia", "Leonie", "Jago", "Wendeline", "Benedetta", "Caoimhe", "Faustina", "Radhika", "Torin", "Vesna",
              "Zofia", "Bronagh", "Oisin", "Tancredi"]
EN_LAST21 = ["Brathwaite", "Crowhurst", "Farquharson", "Gilchrist", "Inglethorpe", "Kettleborough", "Leclerc", "Vandermeer",
             "Corrigan", "Gwynne", "Hartigan", "Illingworth", "Mackintosh", "Quimby", "Ramsbottom", "Underhill"]
PINYIN21 = ["Liang Yingxue", "Song Qiwu", "Tang Chuji", "Feng Wangchuan", "Xu Yanqing", "Shen Zhaoshui"]

DELIVERABLES21 = [("宠物肖像插画", "宠物肖像"), ("满月宴背景墙", "满月宴"), ("手账贴纸套装", "手账贴纸"), ("冰箱磁铁图案", "冰箱磁铁"),
                  ("婚礼座位图", "座位图"), ("店铺招牌头像", "招牌头像"), ("生日派对邀请卡", "派对邀请卡")]
EN_DELIVERABLES21 = [("pet portrait", "pet portrait"), ("save-the-date card", "save-the-date"),
                     ("baby shower invitation", "baby shower"), ("embroidered patch", "embroidered patch"), ("shop avatar", "avatar"),
                     ("wedding seating chart", "seating chart")]
# what each look's customer is most likely to order
COMMISSION21 = ([("角色立绘", "立绘"), ("情侣头像", "情侣头像"), ("全家福插画", "全家福"), ("小说封面插画", "小说封面")],
                [("character sheet", "character sheet"), ("couple portrait", "couple portrait"),
                 ("novel cover painting", "cover painting"), ("set of channel badges", "channel badge")])
REVIEW21 = ([("配套回礼卡", "回礼卡"), ("同款桌卡", "桌卡"), ("回礼贴纸", "回礼贴纸"), ("签到簿封面", "签到簿")],
            [("matching place card", "place card"), ("matching reply slip", "reply slip"), ("favour tag", "favour tag"),
             ("guest book cover", "guest book")])
BOOKING21 = ([("工作室品牌标志", "标志"), ("宝宝百天海报", "百天"), ("写真集封面", "写真集"), ("美甲店收费单", "收费单")],
             [("studio logo", "studio logo"), ("treatment menu for my salon", "treatment menu"), ("photo book cover", "photo book"),
              ("personal brand kit", "brand kit")])
QUOTE21 = ([("品牌视觉手册", "视觉手册"), ("包装盒刀版稿", "刀版"), ("菜单改版", "菜单改版"), ("展位效果图", "展位")],
           [("brand style guide", "style guide"), ("box dieline artwork", "dieline"), ("menu refresh", "menu refresh"),
            ("trade stand visual", "trade stand")])
ERRAND21 = ([("简历排版", "简历"), ("活动签到表", "签到表"), ("毕业答辩封面", "答辩封面"), ("寻宠启事", "寻宠启事")],
            [("CV layout", "CV"), ("missing tortoise poster", "tortoise"), ("sign-up sheet", "sign-up sheet"),
             ("thesis cover page", "thesis cover")])
UPLOAD21 = ([("名片正反面", "名片"), ("不干胶圆标", "圆标"), ("外卖餐袋贴", "餐袋贴"), ("风琴折页", "风琴折")],
            [("double-sided business card", "business card"), ("roll of product labels", "label"),
             ("gatefold leaflet", "gatefold"), ("roller banner", "roller banner")])

ASKS21 = ["想定制一个{d}", "能帮我设计个{d}吗", "想找你们做{d}", "下单前想问下能不能做{d}", "麻烦店家帮忙设计{d}",
          "我想订一份{d}"]
EN_ASKS21 = ["Could you design a {d} for me?", "I'd like to order a custom {d}", "Do you take on a {d}?",
             "Hoping you can make a {d}", "Can I commission a {d}?", "Would the studio be able to do a {d}?"]
SIZES21 = [("14×21cm", "14cm×21cm"), ("A6 卡片", "A6"), ("宽65 高95厘米", "65cm×95cm"), ("2800×2800 像素", "2800×2800"),
           ("13.5×18.5厘米", "13.5cm×18.5cm"), ("1440*3120", "1440×3120"), ("B6 横版", "B6"), ("60×40mm", "60mm×40mm"),
           ("2560×1280", "2560×1280")]
EN_SIZES21 = [("14 x 21 cm", "14cm×21cm"), ("A6", "A6"), ("65 x 95 cm", "65cm×95cm"), ("2800 x 2800 px", "2800×2800"),
              ("1440 by 3120", "1440×3120"), ("B6 landscape", "B6"), ("60 x 40 mm", "60mm×40mm")]
# what drawings and printed pieces measure
PIXEL21 = ([("2800×2800 像素", "2800×2800"), ("3508×4960", "3508×4960"), ("4000*2000", "4000×2000"), ("1500×2100", "1500×2100")],
           [("2800 x 2800 px", "2800×2800"), ("3508 x 4960", "3508×4960"), ("112 x 112 px", "112×112")])
PAGES21 = ([("A4 一页", "A4"), ("A5 两面", "A5"), ("A3 单张", "A3")],
           [("one A4 page", "A4"), ("A5 both sides", "A5"), ("A3", "A3")])
PRINT21 = ([("85×55mm", "85mm×55mm"), ("216×279mm", "216mm×279mm"), ("90×220cm", "90cm×220cm"), ("50×50毫米", "50mm×50mm")],
           [("85 x 55 mm", "85mm×55mm"), ("90 x 220 cm", "90cm×220cm"), ("50 x 50 mm", "50mm×50mm"), ("A4 tri-fold", "A4")])
SIZE_FORMS21 = ["成品要{s}", "大约{s}吧", "{s}的画面", "{s}的规格", "按{s}尺寸"]
EN_SIZE_FORMS21 = ["approx {s}", "at about {s}", "working to {s}", "to a size of {s}"]
DEADLINES21 = [("周一早上九点前", "周一早上九点"), ("12月21号前", "12月21号"), ("礼拜四晚上之前", "礼拜四晚上"), ("两周内", "两周"),
               ("除夕前", "除夕"), ("腊月廿三前", "腊月廿三"), ("本周六晚上前", "本周六晚上"), ("大后天下午前", "大后天下午")]
EN_DEADLINES21 = [("by next Monday", "next Monday"), ("before the 26th", "26th"), ("by Wednesday night", "Wednesday night"),
                  ("within 10 working days", "10 working days"), ("by 2 January", "2 January"), ("by Sunday lunchtime", "Sunday lunchtime")]
DEADLINE_FORMS21 = ["{t}来得及吗", "{t}要发给客人", "{t}收到就行", "{t}麻烦交我", "希望{t}能看到初稿"]
EN_DEADLINE_FORMS21 = ["{t}, if that works", "ready {t} ideally", "any hope of it {t}?", "must have it {t}"]
CHATTER21 = ["今天下午四点前付款当天发货", "双旦期间快递可能延迟", "店铺周一休息，消息周二统一回复", "定制类商品不支持七天无理由"]
EN_CHATTER21 = ["Orders after 3pm ship the next day", "Holiday postage cut-off is the 18th", "Studio closed Mondays",
                "Custom items can't be returned"]
ACKS21 = ["好的亲，已经记下了", "收到～我先出个草图给你", "没问题，这周排得上", "可以的，定金付了就开工"]
EN_ACKS21 = ["Lovely, noted!", "Sure, I'll send a sketch first", "Yes, I have a slot this week",
             "Happy to, a deposit secures the slot"]


def person21(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST21)
        return first + (" " + rng.choice(EN_LAST21) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN21) if rng.random() < 0.5 else rng.choice(EN_FIRST21) + " " + rng.choice(COMMON21)
    if r < 0.27:
        return rng.choice(COMPOUND21) + rng.choice(GIVEN21)
    surname = rng.choice(COMMON21) if rng.random() < 0.5 else rng.choice(SURNAMES21)
    return surname + rng.choice(GIVEN21)


def mend21(form, deadline_text):
    """A span is not a moment to be ready at: "ready within 10 working days ideally" reads wrong."""
    if form == "ready {t} ideally" and deadline_text.startswith("within"):
        return "{t}, if that works"
    return form


WORDS21 = dict(person=person21, deliverables=(DELIVERABLES21, EN_DELIVERABLES21), asks=(ASKS21, EN_ASKS21),
               sizes=(SIZES21, EN_SIZES21), deadlines=(DEADLINES21, EN_DEADLINES21),
               size_forms=(SIZE_FORMS21, EN_SIZE_FORMS21), deadline_forms=(DEADLINE_FORMS21, EN_DEADLINE_FORMS21), mend=mend21)


def content21(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS21, deliverables=deliverables or WORDS21["deliverables"], sizes=sizes or WORDS21["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST21, EN_LAST21, (1, 4))
    return k


def when21(rng, k):
    return ui(rng, k, ["刚刚", "14分钟前", "16:27", "昨天 22:05"], ["just now", "14m ago", "4:27 PM", "Yesterday 10:05 PM"])


def stars(c, x, y, n, size, colour):
    c.text(x, y, "★" * n + "☆" * (5 - n), size, colour, "chrome")


def shop_name(rng, k):
    return pick(rng, k, ["纸鸢手作设计", "青柚小画铺", "半盏灯工作室"], ["Inkwell & Thread", "Marrow Lane Studio", "Paper Heron"])


# ---------------------------------------------------------------- looks

def a_checkout_page(rng, scale, fonts):
    """A web shop's checkout as the buyer fills it in: the buyer's own contact, a gift parcel's recipient, a gift
    message to someone else, and the note to the studio holding the request; the order summary and a support chat
    bubble with the agent's name at the side."""
    k = content21(rng)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 30, 34), (110, 112, 120), (222, 224, 228)
    accent = rng.choice([(32, 96, 80), (150, 60, 90), (40, 70, 150)])
    d = k["decoys"]
    c.text(60, 28, shop_name(rng, k), 22, fg, "chrome", bold=True)
    crumbs = ui(rng, k, [["购物车", "填写信息", "配送", "付款"]], [["Cart", "Information", "Shipping", "Payment"]])
    c.text(60, 72, "  >  ".join(crumbs), 12, grey, "chrome")
    x, w = 60, 640
    c.text(x, 110, ui(rng, k, ["联系人"], ["Contact"]), 17, fg, "chrome", bold=True)
    y = 146
    rows = [(ui(rng, k, ["姓名"], ["Full name"]), k["asker"], "sender"),
            (ui(rng, k, ["邮箱"], ["Email"]), pick(rng, k, ["m%d@qq.com"], ["hello%d@mailbox.org"]) % rng.randrange(100, 999), "meta")]
    for label, value, role in rows:
        c.text(x, y, label, 11, grey, "chrome")
        c.rect(x, y + 18, w, 40, (255, 255, 255), radius=5, outline=rule)
        c.text(x + 12, y + 29, value, 14, fg, role)
        y += 72
    c.text(x, y + 6, ui(rng, k, ["收货地址（礼物直接寄给对方）"], ["Ship to (sent as a gift)"]), 17, fg, "chrome", bold=True)
    y += 42
    addr = pick(rng, k, ["{n}  ·  浙江省杭州市西湖区文三路 %d 号"], ["{n}  ·  %d Quayside Mews, Bristol"]) % rng.randrange(3, 400)
    c.rect(x, y, w, 40, (250, 250, 251), radius=5, outline=rule)
    c.text(x + 12, y + 11, fit(c, addr.format(n=d[0]), 14, w - 24), 14, fg, "meta")
    y += 54
    gift = pick(rng, k, ["给{n}：生日快乐，愿你天天开心！"], ["To {n}: happy birthday, with love"]).format(n=d[1])
    c.text(x, y, ui(rng, k, ["贺卡留言"], ["Gift message"]), 11, grey, "chrome")
    c.rect(x, y + 18, w, 40, (255, 255, 255), radius=5, outline=rule)
    c.text(x + 12, y + 29, fit(c, gift, 14, w - 24), 14, fg, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["给店家的备注"], ["Note for the studio"]), 11, grey, "chrome")
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 14, w - 28)
    h = max(90, 26 + len(lines) * 22)
    c.rect(x, y + 18, w, h, (255, 255, 255), radius=5, outline=accent)
    for i, line in enumerate(lines):
        c.text(x + 12, y + 30 + i * 22, line, 14, fg, "body")
    y += h + 40
    c.rect(x, y, 220, 48, accent, radius=6)
    c.text(x + 28, y + 14, ui(rng, k, ["继续选择配送方式"], ["Continue to shipping"]), 14, (255, 255, 255), "chrome", bold=True)
    c.text(x + 250, y + 15, ui(rng, k, ["< 返回购物车"], ["< Return to cart"]), 13, accent, "chrome")
    summary(c, rng, k, 760, fg, grey, rule)
    c.rect(c.w - 320, c.h - 96, 290, 70, (255, 255, 255), radius=10, outline=rule)
    dot(c, c.w - 308, c.h - 84, 36, rng, d[3])
    c.text(c.w - 262, c.h - 86, d[3] + ui(rng, k, [" · 在线客服"], [" · Support"]), 12, fg, "meta", bold=True)
    c.text(c.w - 262, c.h - 62, ui(rng, k, ["有问题随时问我哦"], ["Questions? I'm here"]), 12, grey, "meta")
    return c, k["truth"]


def summary(c, rng, k, x, fg, grey, rule):
    """The checkout's right column: the item in the cart, a discount code and the totals."""
    c.rect(x, 0, c.w - x, c.h, (247, 247, 249))
    c.rect(x, 0, 1, c.h, rule)
    c.rect(x + 40, 110, 64, 64, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5), radius=8)
    chip(c, x + 92, 102, "1", 10, (255, 255, 255), grey, "chrome")
    item = pick(rng, k, ["定制设计服务（一稿两改）", "手绘定制 · 标准档"], ["Made-to-order design", "Bespoke artwork, standard"])
    c.text(x + 122, 122, item, 14, fg, "meta", bold=True)
    price = rng.randrange(120, 900)
    c.text(x + 122, 146, ui(rng, k, ["规格：电子稿"], ["Format: digital file"]), 12, grey, "meta")
    c.text_right(c.w - 40, 122, pick(rng, k, ["¥%d.00"], ["£%d.00"]) % price, 14, fg, "meta")
    c.rect(x + 40, 210, 300, 40, (255, 255, 255), radius=5, outline=rule)
    c.text(x + 52, 221, ui(rng, k, ["优惠码"], ["Discount code"]), 13, grey, "chrome")
    c.rect(x + 352, 210, c.w - x - 392, 40, (228, 229, 233), radius=5)
    c.text(x + 368, 221, ui(rng, k, ["使用"], ["Apply"]), 13, grey, "chrome")
    ship = rng.choice([0, 8, 12])
    rows = [(ui(rng, k, ["小计"], ["Subtotal"]), price), (ui(rng, k, ["运费"], ["Shipping"]), ship)]
    for i, (label, value) in enumerate(rows):
        c.text(x + 40, 280 + i * 32, label, 13, grey, "chrome")
        c.text_right(c.w - 40, 280 + i * 32, pick(rng, k, ["¥%d.00"], ["£%d.00"]) % value, 13, fg, "meta")
    c.rect(x + 40, 350, c.w - x - 80, 1, rule)
    c.text(x + 40, 368, ui(rng, k, ["合计"], ["Total"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 40, 366, pick(rng, k, ["¥%d.00"], ["£%d.00"]) % (price + ship), 20, fg, "meta", bold=True)
    lines_at(c, x + 40, 420, pick(rng, k, CHATTER21, EN_CHATTER21), 12, grey, "meta", c.w - x - 80)


def a_commission_form(rng, scale, fonts):
    """An illustrator's site after a commission request was sent: the answers read back label by label (the
    customer's name, who sent them, the brief), and at the side the artist's queue with other clients' names."""
    k = content21(rng, COMMISSION21, PIXEL21, no_size=0.15)
    dark = rng.random() < 0.35
    bg, panel, fg, grey = ((26, 24, 32), (38, 35, 46), (232, 228, 238), (150, 144, 162)) if dark else \
        ((250, 246, 240), (255, 255, 255), (40, 34, 30), (128, 118, 108))
    accent = rng.choice([(214, 110, 120), (110, 150, 210), (120, 170, 110)])
    c = Canvas(1180, 860, scale, bg, fonts)
    d = k["decoys"]
    artist = d[5]
    c.text(48, 30, ui(rng, k, ["{n} 的约稿页"], ["{n} · commissions"]).format(n=artist), 22, fg, "meta", bold=True)
    c.text(48, 64, ui(rng, k, ["作品集   价目   约稿须知   联系"], ["Portfolio   Prices   Terms   Contact"]), 13, grey, "chrome")
    chip(c, 48, 100, ui(rng, k, ["约稿开放中 · 剩 %d 个名额"], ["Open · %d slots left"]) % rng.randrange(1, 5), 12,
         (255, 255, 255), accent, "chrome")
    x, w = 48, 700
    c.rect(x, 150, w, 680, panel, radius=12)
    c.text(x + 28, 172, ui(rng, k, ["已提交！以下是你填写的内容"], ["Sent! Here is what you told us"]), 16, accent, "chrome",
           bold=True)
    contact = pick(rng, k, ["微信 wx_%d"], ["@%s on Instagram"])
    contact = contact % rng.randrange(1000, 9999) if "%d" in contact else contact % k["asker"].split()[0].lower()
    rows = [(ui(rng, k, ["你的称呼"], ["Your name"]), k["asker"], "sender"),
            (ui(rng, k, ["联系方式"], ["Contact"]), contact, "meta"),
            (ui(rng, k, ["委托类型"], ["Commission type"]), k["deliverable"], "meta"),
            (ui(rng, k, ["画面尺寸"], ["Canvas size"]), k["size_text"] or ui(rng, k, ["老师定"], ["Artist's choice"]), "meta"),
            (ui(rng, k, ["期望交稿"], ["Needed by"]), due(k) or ui(rng, k, ["不急"], ["No rush"]), "meta"),
            (ui(rng, k, ["从哪知道我"], ["Referred by"]), d[0], "meta"),
            (ui(rng, k, ["是否商用"], ["Commercial use"]), ui(rng, k, ["否", "是"], ["No", "Yes"]), "meta")]
    y = 214
    for label, value, role in rows:
        field(c, x + 28, y, label, fit(c, value, 14, w - 220), 14, fg, grey, role, 150)
        y += 36
    c.text(x + 28, y + 8, ui(rng, k, ["详细描述"], ["Tell me about it"]), 14, grey, "chrome")
    k["size"] = k["size"] if rng.random() < 0.5 else ""  # the size field often holds it alone
    y = lines_at(c, x + 28, y + 36, request_text2(rng, k), 14, fg, "body", w - 56, 1.6) + 16
    refs = rng.randrange(1, 5)
    c.text(x + 28, y, ui(rng, k, ["参考图 %d 张"], ["%d reference images"]) % refs, 13, grey, "meta")
    for i in range(refs):
        c.rect(x + 28 + i * 96, y + 26, 84, 84, mix(rng.choice(gen.AVATARS), panel, 0.55), radius=6)
    queue(c, rng, k, 780, fg, grey, panel, accent)
    return c, k["truth"]


def queue(c, rng, k, x, fg, grey, panel, accent):
    """The artist's public queue: other clients by name, what they ordered and where it stands."""
    d = k["decoys"]
    c.rect(x, 150, c.w - x - 40, 420, panel, radius=12)
    c.text(x + 20, 170, ui(rng, k, ["排单表"], ["Queue"]), 16, fg, "chrome", bold=True)
    states = ui(rng, k, [["上色中", "草稿", "已完成", "排队中"]], [["Colouring", "Sketch", "Done", "Waiting"]])
    kinds = ui(rng, k, [["头像", "半身", "全身", "Q版"]], [["Headshot", "Half body", "Full body", "Chibi"]])
    for i, name in enumerate([d[1], d[2], d[3], d[4]]):
        yy = 214 + i * 82
        c.text(x + 20, yy, "%d. %s" % (i + 1, name), 14, fg, "meta", bold=True)
        c.text(x + 20, yy + 26, kinds[i], 12, grey, "meta")
        chip(c, x + 200, yy + 20, states[i], 11, (255, 255, 255), accent if i < 2 else grey, "chrome")
    c.rect(x, 590, c.w - x - 40, 150, panel, radius=12)
    c.text(x + 20, 610, ui(rng, k, ["须知"], ["Terms"]), 14, fg, "chrome", bold=True)
    lines_at(c, x + 20, 640, pick(rng, k, ["先付五成定金，草稿确认后不退定金。", "加急另收三成费用。"],
                                  ["50% deposit up front, non-refundable after the sketch.", "Rush jobs add 30%."]),
             12, grey, "meta", c.w - x - 80)


def a_market_inbox(rng, scale, fonts):
    """A handmade marketplace's inbox on the seller's side: conversations down the left (buyers' names, the last line,
    when), the open one with the buyer's name and orders over it, the listing it is about, and the messages each
    under its sender's name, the seller's own marked as the shop."""
    k = content21(rng)
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((24, 26, 30), (34, 37, 43), (228, 230, 234), (146, 150, 160)) if dark else \
        ((255, 255, 255), (246, 244, 240), (34, 32, 30), (120, 116, 110))
    rule = mix(bg, fg, 0.12)
    accent = rng.choice([(241, 100, 30), (60, 130, 110), (120, 80, 170)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    shop = shop_name(rng, k)
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, ui(rng, k, ["手作集 · 卖家中心"], ["Craftly · Shop Manager"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 19, shop, 13, grey, "meta")
    c.rect(0, 56, 320, c.h - 56, panel)
    c.text(20, 74, ui(rng, k, ["消息"], ["Messages"]), 16, fg, "chrome", bold=True)
    people = [(d[0], pick(rng, k, ["包裹收到啦，谢谢！", "可以开发票吗"], ["Parcel arrived, thank you!", "Can I get a receipt?"])),
              (k["asker"], None), (d[2], pick(rng, k, ["还有库存吗？", "颜色可以换吗"], ["Is this still available?",
                                                                               "Does it come in blue?"])),
              (d[3], pick(rng, k, ["好的", "周末发货吗"], ["Cheers, that's lovely", "Do you ship at weekends?"]))]
    rng.shuffle(people)
    for i, (name, last) in enumerate(people):
        yy = 110 + i * 76
        if last is None:
            c.rect(0, yy - 8, 320, 72, mix(panel, accent, 0.15))
            last = pick(rng, k, ["我想问个定制的事…", "老板在不在？"], ["Quick question about a custom…", "Hiya, are you around?"])
        dot(c, 20, yy, 40, rng, name)
        c.text(72, yy, fit(c, name, 14, 170), 14, fg, "meta", bold=True)
        c.text_right(304, yy + 2, ui(rng, k, ["周一", "10:12", "12/14"], ["Mon", "10:12", "Dec 14"]), 11, grey, "time")
        c.text(72, yy + 24, fit(c, last, 12, 230), 12, grey, "meta")
    x = 344
    c.text(x, 74, k["asker"], 18, fg, "meta", bold=True)
    c.text(x, 102, ui(rng, k, ["买家 · 已购 %d 次 · 所在地 成都"], ["Buyer · %d orders · Leeds, UK"]) % rng.randrange(1, 7), 12,
           grey, "meta")
    c.rect(x, 130, c.w - x - 24, 70, panel, radius=8)
    c.rect(x + 10, 140, 50, 50, mix(rng.choice(gen.AVATARS), panel, 0.4), radius=4)
    c.text(x + 74, 146, pick(rng, k, ["手绘定制 · 可改字"], ["Personalised illustration, made to order"]), 13, fg, "meta")
    c.text(x + 74, 170, pick(rng, k, ["¥%d 起"], ["from £%d"]) % rng.randrange(30, 200), 12, grey, "meta")
    thread(c, rng, k, x, 220, fg, grey, panel, accent, shop)
    c.rect(x, c.h - 60, c.w - x - 24, 40, bg, radius=6, outline=rule)
    c.text(x + 14, c.h - 49, ui(rng, k, ["回复 {n}…"], ["Reply to {n}…"]).format(n=k["asker"]), 13, grey, "chrome")
    return c, k["truth"]


def thread(c, rng, k, x, y, fg, grey, panel, accent, shop):
    """The open conversation: a greeting, the shop's answer, then the request; an ack from the shop at times."""
    d = k["decoys"]
    you = ui(rng, k, ["{s}（你）"], ["{s} (you)"]).format(s=shop)
    posts = [(k["asker"], pick(rng, k, ["你好，你们家{n}推荐我来的", "在吗，之前在你家买过东西"],
                                ["Hi! {n} sent me your way", "Hello, I bought from you last year"]).format(n=d[1]), "meta"),
             (you, pick(rng, k, ["在的～有什么可以帮你", "你好呀，请说"], ["Hi, how can I help?", "Hello! What can I do for you?"]),
              "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        posts.append((you, pick(rng, k, ACKS21, EN_ACKS21), "meta"))
    for name, text, role in posts:
        mine = name == you
        c.text(x, y, name, 12, accent if mine else fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + c.width(name, 12, True) + 10, y + 1, when21(rng, k), 11, grey, "time")
        y = bubble(c, x, y + 20, text, 14, 560, fg, mix(panel, accent, 0.12) if mine else panel, role) + 18


def a_review_reply(rng, scale, fonts):
    """A product's reviews in a web shop: the rating summary, then reviews each with stars, the reviewer, a badge and
    a date; one buyer's review asks for a matching piece, and under it the shop owner's reply, signed."""
    k = content21(rng, REVIEW21)
    c = Canvas(1120, 900, scale, (255, 255, 255), fonts)
    fg, grey, rule = (33, 33, 33), (117, 117, 117), (230, 230, 230)
    gold = (232, 164, 20)
    d = k["decoys"]
    c.text(40, 28, pick(rng, k, ["「拾月」烫金婚礼请柬套装", "森系手绘喜帖 · 可定制文字"],
                       ["Gold foil wedding invitation suite", "Botanical wedding invitations, personalised"]), 20, fg,
           "meta", bold=True)
    n = rng.randrange(40, 400)
    c.text(40, 66, ui(rng, k, ["评价 ({n})   问答   店铺信息"], ["Reviews ({n})   Q&A   Shop info"]).format(n=n), 14, grey,
           "chrome")
    c.rect(40, 92, c.w - 80, 1, rule)
    c.text(40, 114, "4.%d" % rng.randrange(5, 10), 40, fg, "meta", bold=True)
    stars(c, 40, 170, 5, 18, gold)
    for i in range(5):
        yy = 118 + i * 20
        c.text(160, yy - 3, "%d★" % (5 - i), 11, grey, "chrome")
        c.rect(196, yy, 240, 8, (238, 238, 238), radius=4)
        c.rect(196, yy, 240 * [0.82, 0.12, 0.04, 0.01, 0.01][i], 8, gold, radius=4)
    y = 230
    owner = d[0]
    others = [(d[1], pick(rng, k, ["纸张很厚实，烫金很亮，宾客都夸！", "物流有点慢，但东西很好。"],
                          ["Beautiful card stock, guests loved them.", "Took a while to arrive but worth it."])),
              (d[2], pick(rng, k, ["客服很耐心，改了三次字都没嫌烦。", "和图片一样，推荐。"],
                          ["So patient with my wording changes.", "Exactly as pictured, would recommend."]))]
    mine = pick(rng, k, ["请柬收到了，超出预期！", "东西太美了，家里人都说好看。"],
                ["The invitations arrived and they're perfect!", "Absolutely stunning, thank you."])
    text = mine + (" " if k["english"] else "") + request_text2(rng, k, joined=True)
    items = [(d[1], others[0][1], "meta"), (k["asker"], text, "body"), (d[2], others[1][1], "meta")]
    rng.shuffle(items)
    days = sorted(rng.sample(range(1, 16), len(items)), reverse=True)  # newest first, as the shop sorts them
    for (name, body, role), day in zip(items, days):
        y = review(c, rng, k, y, name, body, role, day, fg, grey, gold)
        if role == "body":
            y = owner_reply(c, rng, k, y, owner, fg, grey)
        c.rect(40, y, c.w - 80, 1, rule)
        y += 20
    c.text(40, y + 10, ui(rng, k, ["查看全部 {n} 条评价 >"], ["See all {n} reviews >"]).format(n=n), 13, grey, "chrome")
    return c, k["truth"]


def review(c, rng, k, y, name, body, role, day, fg, grey, gold):
    stars(c, 40, y, rng.choice([5, 5, 4]), 15, gold)
    c.text(150, y + 1, ui(rng, k, ["2026年12月%d日"], ["%d December 2026"]) % day, 12, grey, "time")
    dot(c, 40, y + 30, 30, rng, name)
    c.text(80, y + 36, name, 14, fg, "sender" if role == "body" else "meta", bold=True)
    x = 92 + c.width(name, 14, True)
    chip(c, x, y + 33, ui(rng, k, ["已购买"], ["Verified purchase"]), 10, (40, 120, 70), (226, 242, 230), "chrome")
    c.text(80, y + 60, ui(rng, k, ["款式：{s}"], ["Style: {s}"]).format(s=pick(rng, k, ["香槟金 · 50套"], ["Champagne, set of 50"])),
           11, grey, "meta")
    return lines_at(c, 80, y + 84, body, 14, fg, role, c.w - 160, 1.6) + 14


def owner_reply(c, rng, k, y, owner, fg, grey):
    """The shop's reply under a review, indented on a grey ground, the owner signing it."""
    text = pick(rng, k, ["谢谢亲的认可！这个我们可以做，稍后私信你确认细节～", "感谢喜欢！定制款我这边安排设计师跟进。"],
                ["Thank you so much! We can absolutely do that, I'll message you to confirm.",
                 "So glad you love them. I'll pass this to our designer."])
    lines = wrap(c, text, 13, c.w - 220)
    h = 56 + len(lines) * 21
    c.rect(80, y, c.w - 160, h, (245, 245, 245), radius=6)
    c.text(96, y + 12, ui(rng, k, ["商家回复 · {n}"], ["Response from the owner · {n}"]).format(n=owner), 12, fg, "meta", bold=True)
    for i, line in enumerate(lines):
        c.text(96, y + 38 + i * 21, line, 13, grey, "meta")
    return y + h + 16


def a_booking_app(rng, scale, fonts):
    """A booking app on a phone, one appointment at a design studio open: the service and time, who booked it, who
    comes along, the designer assigned, the customer's note holding the request, and the studio's message."""
    k = content21(rng, BOOKING21)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["预约详情"], ["Booking details"]), role="chrome")
    y = 88
    c.rect(14, y, c.w - 28, 150, panel, radius=12)
    chip(c, 28, y + 14, ui(rng, k, ["已确认"], ["Confirmed"]), 11, (255, 255, 255), accent, "chrome")
    c.text(28, y + 46, pick(rng, k, ["一对一设计咨询 · 60分钟", "品牌视觉面谈 · 45分钟"],
                            ["1:1 design consultation · 60 min", "Brand chat · 45 min"]), 15, fg, "meta", bold=True)
    c.text(28, y + 74, ui(rng, k, ["12月19日 周六 14:30–15:30"], ["Sat 19 Dec, 2:30 – 3:30 PM"]), 13, grey, "time")
    c.text(28, y + 98, fit(c, pick(rng, k, ["{s} · 南山区科技园 2 栋"], ["{s} · 12 Weaver's Yard"]).format(s=shop_name(rng, k)), 12,
                           c.w - 70), 12, grey, "meta")
    c.text(28, y + 122, ui(rng, k, ["预约号 BK%06d"], ["Ref BK%06d"]) % rng.randrange(10 ** 6), 11, grey, "meta")
    y += 166
    rows = [(ui(rng, k, ["预约人"], ["Booked by"]), k["asker"], "sender"), (ui(rng, k, ["同行"], ["Guest"]), d[1], "meta"),
            (ui(rng, k, ["设计师"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["定金"], ["Deposit"]), pick(rng, k, ["¥%d 已付"], ["£%d paid"]) % rng.randrange(50, 300), "meta")]
    c.rect(14, y, c.w - 28, 44 * len(rows) + 8, panel, radius=12)
    for i, (label, value, role) in enumerate(rows):
        c.text(28, y + 14 + i * 44, label, 13, grey, "chrome")
        c.text_right(c.w - 28, y + 14 + i * 44, fit(c, value, 13, 220), 13, fg, role)
    y += 44 * len(rows) + 24
    c.text(18, y, ui(rng, k, ["备注"], ["Your notes"]), 13, grey, "chrome")
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 13, c.w - 60)
    c.rect(14, y + 22, c.w - 28, 24 + len(lines) * 20, panel, radius=12)
    for i, line in enumerate(lines):
        c.text(30, y + 34 + i * 20, line, 13, fg, "body")
    y += 22 + 24 + len(lines) * 20 + 16
    if y + 110 < c.h - 84:
        c.text(18, y, ui(rng, k, ["商家留言"], ["From the studio"]), 13, grey, "chrome")
        note = pick(rng, k, ["到了前台报名字就行，停车场在B2", "带上参考图会更高效哦"],
                    ["Just give your name at the front desk", "Bring any reference pictures you like"])
        bottom = bubble(c, 14, y + 22, note, 13, c.w - 60, fg, mix(panel, accent, 0.1), "meta", head=d[2], head_colour=accent)
        y = bottom + 12
    c.rect(0, c.h - 76, c.w, 76, th["bar"])
    c.rect(14, c.h - 64, (c.w - 40) / 2, 44, panel, radius=22)
    c.text(56, c.h - 52, ui(rng, k, ["改期"], ["Reschedule"]), 14, fg, "chrome")
    c.rect(26 + (c.w - 40) / 2, c.h - 64, (c.w - 40) / 2, 44, accent, radius=22)
    c.text(60 + (c.w - 40) / 2, c.h - 52, ui(rng, k, ["联系商家"], ["Message studio"]), 14, (255, 255, 255), "chrome")
    return c, k["truth"]


def a_quote_sheet(rng, scale, fonts):
    """A freelancer's quotation printed and photographed or scanned: the freelancer's letterhead, quoted to the client
    and quoted by the freelancer, the lines priced, the client's notes carrying a further ask, and signatures."""
    k = content21(rng, QUOTE21, no_size=0.2)
    paper = (246, 244, 238)
    c = Canvas(860, 1000, scale, paper, fonts)
    ink, grey = (30, 30, 34), (100, 100, 104)
    d = k["decoys"]
    maker = d[0]
    c.text(60, 56, pick(rng, k, ["{n} 设计工作室"], ["{n} Design"]).format(n=maker), 22, ink, "meta", bold=True)
    c.text(60, 92, pick(rng, k, ["独立设计 · 品牌 / 包装 / 空间"], ["Independent design · brand, packaging, print"]), 12, grey, "meta")
    title = ui(rng, k, ["报 价 单"], ["QUOTATION"])
    c.text_right(c.w - 60, 56, title, 26, ink, "chrome", bold=True)
    c.text_right(c.w - 60, 98, ui(rng, k, ["编号 Q-2026-%03d"], ["No. Q-2026-%03d"]) % rng.randrange(1000), 12, grey, "meta")
    c.rect(60, 130, c.w - 120, 2, ink)
    company = pick(rng, k, ["成都麦禾食品有限公司", "小野咖啡"], ["Fernhill Bakery Ltd", "Copperpot Kitchen"])
    rows = [(ui(rng, k, ["客户"], ["Client"]), company, "meta"), (ui(rng, k, ["联系人"], ["Contact"]), k["asker"], "sender"),
            (ui(rng, k, ["报价人"], ["Quoted by"]), maker, "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026年12月14日"], ["14 December 2026"]), "time"),
            (ui(rng, k, ["有效期"], ["Valid for"]), ui(rng, k, ["30天"], ["30 days"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 60 + (i % 2) * 390, 152 + (i // 2) * 30, label, value, 13, ink, grey, role, 84)
    y = 260
    heads = ui(rng, k, [["项目", "数量", "单价", "金额"]], [["Item", "Qty", "Rate", "Amount"]])
    xs = [70, 480, 580, 700]
    c.rect(60, y, c.w - 120, 32, mix(paper, ink, 0.08))
    for x, h in zip(xs, heads):
        c.text(x, y + 8, h, 13, ink, "chrome", bold=True)
    lines = pick(rng, k, [["标志设计（三个方向）", "名片及信纸延展", "修改轮次（两次以内）"]],
                 [["Logo design, three routes", "Business card and letterhead", "Revisions (up to two rounds)"]])
    total = 0
    for i, item in enumerate(lines):
        yy = y + 44 + i * 36
        price = rng.randrange(8, 60) * 100
        total += price
        for x, v in zip(xs, [item, "1", "%d.00" % price, "%d.00" % price]):
            c.text(x, yy, v, 13, ink, "meta")
        c.rect(60, yy + 26, c.w - 120, 1, mix(paper, ink, 0.25))
    y += 44 + len(lines) * 36 + 10
    c.text(xs[2], y, ui(rng, k, ["合计"], ["Total"]), 14, ink, "chrome", bold=True)
    c.text(xs[3], y, pick(rng, k, ["¥%d.00"], ["£%d.00"]) % total, 14, ink, "meta", bold=True)
    y += 50
    notes(c, rng, k, y, ink, grey)
    c.text(60, c.h - 150, ui(rng, k, ["客户确认签字："], ["Accepted by the client:"]), 13, ink, "meta")
    c.rect(220, c.h - 130, 200, 1, ink)
    c.text(480, c.h - 150, ui(rng, k, ["报价人："], ["Quoted by:"]), 13, ink, "meta")
    c.text(570, c.h - 152, maker, 15, ink, "meta")
    c.text(60, c.h - 90, pick(rng, k, ["开户行：招商银行  账号尾号 %04d  ·  抄送 {n}"], ["Bank: Monzo, ending %04d  ·  cc {n}"])
           .format(n=d[1]) % rng.randrange(10000), 11, grey, "meta")
    (photographed if rng.random() < 0.5 else scanned)(c, rng)
    return c, k["truth"]


def notes(c, rng, k, y, ink, grey):
    """The quotation's notes box: payment terms, then the client's own words, marked as theirs."""
    c.text(60, y, ui(rng, k, ["备注"], ["Notes"]), 14, ink, "chrome", bold=True)
    terms = pick(rng, k, ["1. 预付50%，定稿后付清余款；首稿约5个工作日。"],
                 ["1. 50% up front, balance on sign-off; first drafts in about five working days."])
    said = ui(rng, k, ["2. 客户补充（{n}）："], ["2. From the client ({n}): "]).format(n=k["asker"])
    y = lines_at(c, 60, y + 32, terms, 13, ink, "meta", c.w - 120, 1.6)
    c.text(60, y, said, 13, ink, "meta")
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    return lines_at(c, 80, y + 24, text, 13, ink, "body", c.w - 150, 1.6)


def a_rider_order(rng, scale, fonts):
    """A print shop's orders in a delivery platform's merchant app on a phone: one order card open with its number,
    the customer and a masked phone, the items, the customer's note holding the request, the courier, and the
    staff member who accepted it."""
    k = content21(rng, ERRAND21, PAGES21, no_size=0.2)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 52, th["bar"])
    c.text(16, 42, ui(rng, k, ["商家版 · 印象图文快印"], ["Merchant · QuickPrint Corner"]), 16, fg, "chrome", bold=True)
    tabs = ui(rng, k, [["新订单 3", "待配送", "已完成"]], [["New 3", "To deliver", "Done"]])
    for i, t in enumerate(tabs):
        c.text(20 + i * 120, 94, t, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(20, 118, c.width(tabs[0], 14, True), 3, accent)
    y = 136
    c.rect(10, y, c.w - 20, 640, panel, radius=12)
    c.text(24, y + 14, "#%d" % rng.randrange(5, 60), 24, fg, "meta", bold=True)
    c.text(80, y + 20, ui(rng, k, ["外送 · 预计 12:40 送达"], ["Delivery · due 12:40"]), 13, accent, "time")
    c.text(24, y + 56, k["asker"], 15, fg, "sender", bold=True)
    c.text(24, y + 80, ui(rng, k, ["手机尾号 %04d · 距离 1.%dkm"], ["Phone ends %04d · 1.%d km away"])
           % (rng.randrange(10000), rng.randrange(10)), 12, grey, "meta")
    c.text(24, y + 102, fit(c, pick(rng, k, ["大学城北区 %d 栋宿舍"], ["Flat %d, Union Court halls"]) % rng.randrange(1, 30), 12,
                            c.w - 60), 12, grey, "meta")
    yy = y + 134
    c.rect(24, yy - 8, c.w - 48, 1, mix(panel, fg, 0.12))
    items = pick(rng, k, [[("黑白打印 双面", "×%d"), ("彩色打印 单面", "×%d"), ("骑马钉装订", "×1")]],
                 [[("B&W print, double-sided", "×%d"), ("Colour print", "×%d"), ("Saddle stitching", "×1")]])
    for name, n in items[:rng.randrange(2, 4)]:
        c.text(24, yy, name, 13, fg, "meta")
        c.text_right(c.w - 24, yy, n % rng.randrange(2, 40) if "%d" in n else n, 13, fg, "meta")
        yy += 26
    yy += 8
    c.text(24, yy, ui(rng, k, ["顾客备注"], ["Customer note"]), 12, grey, "chrome")
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 13, c.w - 76)
    c.rect(20, yy + 20, c.w - 40, 20 + len(lines) * 20, mix(panel, (255, 200, 60), 0.18), radius=8)
    for i, line in enumerate(lines):
        c.text(30, yy + 30 + i * 20, line, 13, fg, "body")
    yy += 20 + 20 + len(lines) * 20 + 16
    rows = [(ui(rng, k, ["骑手"], ["Courier"]), d[0] + ui(rng, k, ["（已到店）"], [" (arrived)"])),
            (ui(rng, k, ["接单员"], ["Accepted by"]), d[1]),
            (ui(rng, k, ["下单时间"], ["Placed"]), ui(rng, k, ["12-15 11:52"], ["15 Dec, 11:52"])),
            (ui(rng, k, ["顾客实付"], ["Customer paid"]), pick(rng, k, ["¥%d.50"], ["£%d.50"]) % rng.randrange(4, 60))]
    for label, value in rows:
        c.text(24, yy, label, 12, grey, "chrome")
        c.text_right(c.w - 24, yy, value, 12, fg, "meta")
        yy += 26
    c.rect(24, y + 580, c.w - 48, 44, accent, radius=22)
    c.text(c.w / 2 - 40, y + 592, ui(rng, k, ["出餐完成"], ["Mark ready"]), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    for i, t in enumerate(ui(rng, k, [["订单", "商品", "消息", "我的"]], [["Orders", "Items", "Inbox", "Me"]])):
        c.text(30 + i * 94, c.h - 36, t, 12, accent if i == 0 else grey, "chrome")
    return c, k["truth"]


def a_artwork_upload(rng, scale, fonts):
    """A print shop's upload step on the web: the product and its options, a drop zone with "no artwork? our
    designers can make it" switched on and the customer's brief typed in, the account menu greeting the customer by
    name, the account manager named, and a support chat's greeting."""
    k = content21(rng, UPLOAD21, PRINT21)
    c = Canvas(1280, 820, scale, (244, 246, 248), fonts)
    fg, grey, rule = (24, 30, 40), (104, 112, 124), (214, 219, 226)
    accent = rng.choice([(230, 0, 120), (0, 120, 200), (20, 140, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.text(28, 20, ui(rng, k, ["速印网"], ["PrintDock"]), 20, accent, "chrome", bold=True)
    c.text(200, 24, ui(rng, k, ["名片   贴纸   海报   展架   包装"], ["Cards   Stickers   Posters   Banners   Packaging"]), 13, fg,
           "chrome")
    hello = ui(rng, k, ["你好，{n}"], ["Hi, {n}"]).format(n=k["asker"])
    c.text_right(c.w - 120, 24, hello, 13, fg, "sender")
    c.text_right(c.w - 28, 24, ui(rng, k, ["购物车 (1)"], ["Basket (1)"]), 13, fg, "chrome")
    steps = ui(rng, k, [["① 选择产品", "② 上传文件", "③ 确认下单"]], [["1 Product", "2 Artwork", "3 Review"]])
    for i, s in enumerate(steps):
        c.text(40 + i * 200, 88, s, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
    x, w = 40, 780
    c.rect(x, 124, w, 660, (255, 255, 255), radius=8)
    c.text(x + 24, 144, ui(rng, k, ["上传你的设计文件"], ["Upload your artwork"]), 18, fg, "chrome", bold=True)
    c.rect(x + 24, 184, w - 48, 130, (250, 251, 252), radius=8, outline=rule)
    c.text(x + 250, 232, ui(rng, k, ["拖拽 PDF / AI / PNG 到这里"], ["Drop PDF, AI or PNG here"]), 14, grey, "chrome")
    c.rect(x + 24, 336, 40, 22, accent, radius=11)
    c.circle(x + 44, 338, 18, (255, 255, 255))
    c.text(x + 76, 338, ui(rng, k, ["没有设计稿？让我们的设计师帮你做（+¥68）"], ["No artwork? Our designers can make it (+£15)"]), 14,
           fg, "chrome", bold=True)
    c.text(x + 24, 378, ui(rng, k, ["告诉设计师你想要什么"], ["Tell the designer what you need"]), 12, grey, "chrome")
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 14, w - 76)
    c.rect(x + 24, 398, w - 48, max(120, 28 + len(lines) * 23), (255, 255, 255), radius=6, outline=accent)
    for i, line in enumerate(lines):
        c.text(x + 38, 412 + i * 23, line, 14, fg, "body")
    c.text(x + 24, 560, ui(rng, k, ["专属客户经理：{n}  ·  工作日 9:00–18:00"], ["Your account manager: {n}  ·  Mon–Fri 9–6"])
           .format(n=d[0]), 12, grey, "meta")
    c.rect(x + 24, 720, 200, 44, accent, radius=6)
    c.text(x + 56, 732, ui(rng, k, ["下一步：确认"], ["Next: review"]), 14, (255, 255, 255), "chrome", bold=True)
    spec(c, rng, k, 844, fg, grey, rule)
    c.rect(c.w - 330, c.h - 110, 300, 84, (255, 255, 255), radius=10, outline=rule)
    dot(c, c.w - 316, c.h - 96, 34, rng, d[1])
    c.text(c.w - 272, c.h - 98, d[1] + ui(rng, k, [" · 客服"], [" · Support"]), 12, fg, "meta", bold=True)
    c.text(c.w - 272, c.h - 74, ui(rng, k, ["上传遇到问题可以找我"], ["Stuck uploading? Ask me"]), 12, grey, "meta")
    return c, k["truth"]


def spec(c, rng, k, x, fg, grey, rule):
    """The order's product and options; no size in it, the brief carries that."""
    c.rect(x, 124, c.w - x - 40, 420, (255, 255, 255), radius=8)
    c.text(x + 20, 144, ui(rng, k, ["订单摘要"], ["Order summary"]), 16, fg, "chrome", bold=True)
    opts = [(ui(rng, k, ["产品"], ["Product"]), k["deliverable"]),
            (ui(rng, k, ["纸张"], ["Paper"]), ui(rng, k, ["300g 哑粉", "铜版纸"], ["350gsm silk", "Matte 300gsm"])),
            (ui(rng, k, ["数量"], ["Quantity"]), str(rng.choice([100, 250, 500, 1000]))),
            (ui(rng, k, ["工艺"], ["Finish"]), ui(rng, k, ["覆哑膜", "无"], ["Soft-touch lamination", "None"])),
            (ui(rng, k, ["交货"], ["Delivery"]), ui(rng, k, ["标准 3–5 天"], ["Standard 3–5 days"]))]
    for i, (label, value) in enumerate(opts):
        c.text(x + 20, 186 + i * 34, label, 12, grey, "chrome")
        c.text_right(c.w - 60, 186 + i * 34, fit(c, value, 12, 220), 12, fg, "meta")
    c.rect(x + 20, 370, c.w - x - 80, 1, rule)
    c.text(x + 20, 390, ui(rng, k, ["小计"], ["Subtotal"]), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 60, 388, pick(rng, k, ["¥%d.00"], ["£%d.00"]) % rng.randrange(60, 600), 16, fg, "meta", bold=True)
    lines_at(c, x + 20, 430, pick(rng, k, CHATTER21, EN_CHATTER21), 12, grey, "meta", c.w - x - 80)


LOOKS21 = {name[2:]: f for name, f in globals().items() if name.startswith("a_")}


if __name__ == "__main__":
    novel.main_of(LOOKS21, "novel21.")
