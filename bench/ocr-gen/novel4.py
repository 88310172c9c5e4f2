#!/usr/bin/python3 -B
"""A fourth group of screens in looks none of the other renderers draws (a
social network's direct-message inbox on a desktop, a shop's seller backend
with an order's buyer note, a video call with its chat sidebar, a design
tool's canvas with a comment pin open, a code-review page where a product
manager asks for an icon, a content calendar kept in a spreadsheet with a
cell's note, a note-taking app's note shared with a message, a company
intranet's forum post with replies), with names, deliverables, asks, sizes,
deadlines and labels of its own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel4.py --out DIR [--seed S] [--count N] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json as novel.py does
(genre "novel4.<look>", held out), so score.py reads the set unchanged.
"""


import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap

# ---------------------------------------------------------------- vocabulary (none of it from the other renderers)

SURNAMES4 = "冉湛郦昝佟荆寇霍燕仇费蒯晁桑阙"
COMMON4 = "何梁宋韩唐冯"
COMPOUND4 = ["东方", "皇甫", "尉迟", "令狐"]
GIVEN4 = ["语桐", "嘉树", "沐晴", "敬之", "玉梅", "国庆", "海波", "秋菊", "瑞雪", "奕辰", "安琪", "梓轩", "浩楠", "采薇",
          "卓", "岚", "煜", "彬", "书禾", "明远", "淑华", "志刚", "晓光", "念真", "心悦", "鹏", "雅琴"]
EN_FIRST4 = ["Maeve", "Jasper", "Anika", "Rory", "Selin", "Omar", "Greta", "Luca", "Imogen", "Tariq", "Esme", "Viktor",
             "Paloma", "Reuben", "Chiara", "Malik", "Tessa", "Anders", "Juno", "Farah"]
EN_LAST4 = ["Ashworth", "Nakamura", "Okonkwo", "Lindgren", "Bianchi", "Kovac", "Thornton", "Alvarez", "Eriksen", "Mahmoud",
            "Pereira", "Whitlock", "Szabo", "Dunmore"]
PINYIN4 = ["Liang Yutong", "Song Zihan", "Han Mingze", "Feng Shiyu", "Cao Yifan", "Jiang Ruohan"]

DELIVERABLES4 = [("探店打卡牌", "打卡牌"), ("新品白底图", "白底图"), ("开工利是封", "利是封"), ("外卖门头图", "门头图"), ("课程海报", "课程海报"),
                 ("工卡挂绳", "挂绳"), ("H5 长页面", "H5"), ("KV 主视觉", "主视觉|KV"), ("帆布袋图案", "帆布袋"), ("红包封面", "红包"),
                 ("产品对比图", "对比图"), ("店庆吊旗", "吊旗")]
EN_DELIVERABLES4 = [("hero image for the landing page", "landing page"), ("conference lanyard", "lanyard"),
                    ("set of Instagram stories", "Instagram"), ("product one-pager", "one-pager"), ("window decal", "decal"),
                    ("recruitment poster", "recruitment"), ("loading screen for the app", "loading screen")]
ICON_SIZES4 = [("96×96", "96×96"), ("1024×1024 像素", "1024×1024"), ("512*512", "512×512"), ("1:1", "1:1")]
EN_ICON_SIZES4 = [("96 x 96 px", "96×96"), ("1024x1024", "1024×1024"), ("512 by 512", "512×512")]
ICONS4 = [("设置页图标", "图标"), ("空状态插画", "空状态"), ("会员等级徽标", "徽标"), ("底部导航图标", "导航图标")]
EN_ICONS4 = [("settings icon", "icon"), ("empty-state graphic", "empty-state"), ("tab bar icon set", "icon"),
             ("badge for the new plan", "badge")]
ASKS4 = ["想请设计帮忙出一版{d}", "{d}这边得劳烦你们", "急需一个{d}", "可以帮忙做张{d}吗", "我们要上{d}，请设计同学支持",
         "{d}想请你操刀", "麻烦排期做个{d}", "需要设计一版{d}"]
EN_ASKS4 = ["Could I grab some design time for a {d}?", "We need a {d} put together", "Would design be able to take on a {d}?",
            "Requesting design support for a {d}", "Any bandwidth for a {d}?", "Please could you design a {d}"]
SIZES4 = [("720×1560", "720×1560"), ("1242×1660", "1242×1660"), ("A4 竖版", "A4"), ("宽3米 高2.2米", "3m×2.2m"),
          ("50×70cm", "50cm×70cm"), ("900*383", "900×383"), ("1:1 正方形", "1:1"), ("3000×1000 像素", "3000×1000"),
          ("210×285毫米", "210mm×285mm"), ("2m × 0.6m", "2m×0.6m")]
EN_SIZES4 = [("1080 × 2400", "1080×2400"), ("A4 portrait", "A4"), ("50 x 70 cm", "50cm×70cm"), ("1200x630", "1200×630"),
             ("1:1", "1:1"), ("3000 by 1000 px", "3000×1000"), ("2m x 0.6m", "2m×0.6m")]
SIZE_FORMS4 = ["成品尺寸{s}", "按{s}出图", "画布设成{s}", "{s}的版式", "输出{s}"]
EN_SIZE_FORMS4 = ["{s} canvas", "final size {s}", "output at {s}", "needs to be {s}"]
DEADLINES4 = [("周三上午十点前", "周三上午十点"), ("周一一早", "周一一早"), ("11号前", "11号"), ("这周四", "这周四"), ("月中", "月中"),
              ("今晚十二点前", "今晚十二点"), ("下周五", "下周五"), ("春节前", "春节前")]
EN_DEADLINES4 = [("by Thursday lunchtime", "Thursday lunchtime"), ("before Monday's launch", "Monday"), ("on the 11th", "11th"),
                 ("by end of day Friday", "Friday"), ("early next week", "next week"), ("in the next 3 days", "3 days")]
DEADLINE_FORMS4 = ["{t}发我", "{t}用得上", "争取{t}出稿", "{t}可以吗", "截稿{t}"]
EN_DEADLINE_FORMS4 = ["ready {t}", "{t} please", "we go live {t}", "the deadline is {t}"]
# the mixed screens: Chinese and English in one sentence, as many offices write
MIX_ASKS4 = ["帮忙出个{d}，thx", "{d}需要 design 支持一下", "想 book 一下设计资源做{d}", "{d}能不能 support 一下"]
MIX_DELIVERABLES4 = [("KV 主视觉", "主视觉|KV"), ("H5 长页面", "H5"), ("Banner 轮播图", "轮播"), ("PPT 封面页", "PPT")]
MIX_SIZES4 = [("1080x2400 px", "1080×2400"), ("720 x 1560", "720×1560"), ("A4 portrait", "A4"), ("1200x630", "1200×630")]
MIX_SIZE_FORMS4 = ["size {s}", "尺寸 follow {s}", "{s} 就 OK"]
MIX_DEADLINES4 = [("周五 end of day", "周五"), ("周四 noon", "周四"), ("11号 before noon", "11号"), ("这周四", "这周四")]
MIX_DEADLINE_FORMS4 = ["deadline {t}", "{t} 要 final", "{t} 给 draft"]
CHATTER4 = ["茶水间的咖啡豆补上了", "工位网线松了找IT", "周五下午全员大会", "快递柜满了", "停车券在前台领"]
EN_CHATTER4 = ["Town hall slides are posted", "Elevator B is out again", "Who left a laptop charger in 3B?",
               "Pizza in the kitchen"]
ACKS4 = ["OK，我接了", "收到，今天先出线稿", "可以，排在明天", "明白，有问题再找你"]
EN_ACKS4 = ["Happy to take this", "Will have a first pass tomorrow", "Sure, adding to my board", "Got it, I'll ping you"]
DEPTS4 = ["增长中心", "用户运营部", "直播电商部", "人力·招聘组"]
EN_DEPTS4 = ["Lifecycle Marketing", "Field Sales", "People Ops", "Product Growth"]


# how often each kind of name is drawn: (kind, weight on an English screen, weight on a Chinese one)
NAME_KINDS4 = [("english", 75, 10), ("pinyin", 5, 5), ("english_first", 5, 5), ("compound", 3, 7), ("chinese", 12, 73)]


def person4(rng, english=False):
    kind = rng.choices([n for n, _, _ in NAME_KINDS4], [e if english else z for _, e, z in NAME_KINDS4])[0]
    if kind == "english":
        return rng.choice(EN_FIRST4) + (" " + rng.choice(EN_LAST4) if rng.random() < 0.6 else "")
    if kind == "pinyin":
        return rng.choice(PINYIN4)
    if kind == "english_first":  # an English first name with a Chinese surname, as some sign their messages
        return rng.choice(EN_FIRST4) + " " + rng.choice(SURNAMES4 + COMMON4)
    surname = rng.choice(COMPOUND4) if kind == "compound" else rng.choice(COMMON4 if rng.random() < 0.4 else SURNAMES4)
    return surname + rng.choice(GIVEN4)


def mixed_person4(rng, english=False):
    return person4(rng, rng.random() < 0.5)


def mend4(form, deadline_text):
    """A deadline said the way its phrase allows: not "the deadline is by ...", not "截稿...前"."""
    if form in ("the deadline is {t}", "we go live {t}") and deadline_text.startswith(("by ", "in ", "before ")):
        return "ready {t}"
    if form == "截稿{t}" and deadline_text.endswith("前"):
        return "{t}给成稿"
    return form


WORDS4 = dict(person=person4, deliverables=(DELIVERABLES4, EN_DELIVERABLES4), asks=(ASKS4, EN_ASKS4), sizes=(SIZES4, EN_SIZES4),
              deadlines=(DEADLINES4, EN_DEADLINES4), size_forms=(SIZE_FORMS4, EN_SIZE_FORMS4),
              deadline_forms=(DEADLINE_FORMS4, EN_DEADLINE_FORMS4), mend=mend4)
MIXED4 = dict(WORDS4, person=mixed_person4, deliverables=(MIX_DELIVERABLES4,) * 2, asks=(MIX_ASKS4,) * 2,
              sizes=(MIX_SIZES4,) * 2, deadlines=(MIX_DEADLINES4,) * 2, size_forms=(MIX_SIZE_FORMS4,) * 2,
              deadline_forms=(MIX_DEADLINE_FORMS4,) * 2)


def content4(rng, icons=False, no_size=0.12, no_deadline=0.1):
    """content_in() in this group's words; one screen in ten is written in both languages at once."""
    words = WORDS4
    if rng.random() < 0.1:
        words = MIXED4
    elif icons:
        words = dict(WORDS4, deliverables=(ICONS4, EN_ICONS4), sizes=(ICON_SIZES4, EN_ICON_SIZES4))
    k = novel.content_in(rng, words, no_size, no_deadline)
    if words is MIXED4:
        k["english"] = rng.random() < 0.3  # the screen's own labels
    return k


def when4(rng, k):
    return pick(rng, k, ["刚刚", "3分钟前", "今天 11:07", "昨天 18:42"], ["now", "3m", "11:07 AM", "Yesterday"])


def ascii_handle(rng, name):
    letters = "".join(ch for ch in name.lower() if ch.isascii() and ch.isalpha())
    return letters or rng.choice(["mori", "kiwi", "lune", "taro", "yuzu"]) + str(rng.randrange(10, 99))


# ---------------------------------------------------------------- looks

def q_dm_inbox(rng, scale, fonts):
    """A social network's direct messages on a desktop browser: the inbox list (the asker's row selected among
    others), the open conversation headed by the asker's display name and handle, a post someone else wrote shared
    into the chat, the asker's messages without names, "Seen" under the reply."""
    k = content4(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 800, scale, th["bg"], fonts)
    c.rect(0, 0, 72, c.h, th["side"])
    for i in range(6):
        c.circle(22, 30 + i * 58, 28, mix(th["side"], th["side_text"], 0.35))
    lw, x0 = 340, 72
    c.rect(x0, 0, lw, c.h, th["panel"])
    c.rect(x0 + lw, 0, 1, c.h, th["rule"])
    c.text(x0 + 20, 22, pick(rng, k, ["私信", "消息"], ["Messages", "Direct messages"]), 20, th["text"], "chrome", bold=True)
    tabs = pick(rng, k, [["主要", "一般", "陌生人"]], [["Primary", "General", "Requests"]])
    tx = x0 + 20
    for i, tab in enumerate(tabs):
        c.text(tx, 64, tab, 13, th["text"] if i == 0 else th["grey"], "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 86, c.width(tab, 13, True), 2, th["accent"])
        tx += c.width(tab, 13) + 28
    c.rect(x0, 90, lw, 1, th["rule"])
    d = k["decoys"]
    rows = [d[0], d[1], k["asker"], d[2], d[3]]
    rng.shuffle(rows)
    previews = pick(rng, k, [["哈哈哈哈 太真实了", "你：好的谢谢", "分享了一条帖子", "已发送一张图片"]],
                    [["haha so true", "You: thanks!", "Shared a post", "Sent a photo"]])
    y = 106
    for i, who in enumerate(rows):
        if who == k["asker"]:
            c.rect(x0, y - 8, lw, 64, mix(th["panel"], th["accent"], 0.12))
        dot(c, x0 + 16, y, 44, rng, who)
        c.text(x0 + 72, y + 2, who, 14, th["text"], "meta", bold=who == k["asker"])
        prev = k["ask"] if who == k["asker"] else previews[i % 4]
        prev = prev if c.width(prev, 12) < lw - 150 else wrap(c, prev, 12, lw - 160)[0] + "…"
        c.text(x0 + 72, y + 24, prev, 12, th["grey"], "meta")
        c.text_right(x0 + lw - 14, y + 4, when4(rng, k), 11, th["grey"], "time")
        y += 68
    cx = x0 + lw + 1
    handle = "@" + ascii_handle(rng, k["asker"])
    dot(c, cx + 20, 16, 40, rng, k["asker"])
    c.text(cx + 72, 16, k["asker"], 15, th["text"], "sender", bold=True)
    c.text(cx + 72, 38, handle + pick(rng, k, [" · 5 分钟前在线"], [" · Active 5m ago"]), 12, th["grey"], "meta")
    c.text_right(c.w - 24, 24, "ⓘ", 16, th["grey"], "chrome")
    c.rect(cx, 72, c.w - cx, 1, th["rule"])
    y = 92
    stamp = pick(rng, k, ["12月14日 21:16"], ["Dec 14, 9:16 PM"])
    c.text((cx + c.w - c.width(stamp, 11)) / 2, y, stamp, 11, th["grey"], "time")
    y += 28
    # a post by someone else, shared by the asker
    poster = d[4]
    card_h = 118
    c.rect(cx + 24, y, 300, card_h, th["panel"], radius=12, outline=th["rule"])
    dot(c, cx + 36, y + 12, 22, rng, poster)
    c.text(cx + 66, y + 14, poster, 12, th["text"], "quote", bold=True)
    c.rect(cx + 36, y + 42, 276, 44, mix(th["panel"], th["accent"], 0.25), radius=6)
    c.text(cx + 36, y + 94, pick(rng, k, ["冬日限定上新，点击看看", "新作品集更新啦"], ["New winter drop is live", "Portfolio update!"]),
           12, th["grey"], "quote")
    y += card_h + 10
    greet = pick(rng, k, ["你好呀，{p}推荐的你，这个风格特别喜欢", "冒昧打扰~ 是{p}介绍我来的"],
                 ["Hi! {p} pointed me to you, love this style", "Hey, {p} said it's ok to DM you"]).format(p=poster)
    own = mix(th["accent"], (255, 255, 255), 0.1)
    other = mix(th["panel"], th["text"], 0.08)
    y = bubble(c, cx + 24, y, greet, 14, 420, th["text"], other, "body", pad=11) + 6
    for part in request_text2(rng, k, joined=rng.random() < 0.5).split("\n"):
        y = bubble(c, cx + 24, y, part, 14, 420, th["text"], other, "body", pad=11) + 6
    y += 10
    y = bubble(c, 0, y, pick(rng, k, ACKS4, EN_ACKS4), 14, 380, (255, 255, 255), own, "own", right=c.w - 24, pad=11) + 6
    c.text_right(c.w - 26, y, pick(rng, k, ["已读"], ["Seen"]), 11, th["grey"], "meta")
    c.rect(cx + 20, c.h - 60, c.w - cx - 40, 42, th["panel"], radius=21, outline=th["rule"])
    c.text(cx + 42, c.h - 48, pick(rng, k, ["发送消息…"], ["Message…"]), 13, th["grey"], "chrome")
    return c, k["truth"]


def q_shop_order(rng, scale, fonts):
    """A shop's seller backend, an order of a custom design service opened: order fields (the asker as the buyer, the
    parcel's recipient often someone else), the buyer's note holding the request, the shop's internal note by a
    colleague mentioning the designer, and the order's log."""
    k = content4(rng, no_size=0.15)
    c = Canvas(1300, 780, scale, (242, 243, 245), fonts)
    fg, grey, accent = (28, 31, 35), (120, 124, 130), rng.choice([(255, 80, 0), (22, 119, 255), (230, 30, 70)])
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.text(24, 15, pick(rng, k, ["千帆商家后台"], ["Harbor Seller Center"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 18, pick(rng, k, ["消息  帮助  店铺：小满设计工作室"], ["Inbox  Help  Store: Kiln & Co. Design"]), 13, grey, "chrome")
    c.rect(0, 52, 190, c.h - 52, (255, 255, 255))
    menu = pick(rng, k, [["首页", "商品", "订单", "售后", "客服", "数据", "营销"]],
                [["Home", "Products", "Orders", "Returns", "Chat", "Analytics", "Promotions"]])
    for i, m in enumerate(menu):
        if i == 2:
            c.rect(0, 68 + i * 40, 190, 36, mix((255, 255, 255), accent, 0.1))
        c.text(32, 76 + i * 40, m, 14, accent if i == 2 else fg, "chrome")
    x, w = 214, c.w - 238
    c.text(x, 70, pick(rng, k, ["订单 / 订单详情"], ["Orders / Order details"]), 12, grey, "chrome")
    c.rect(x, 96, w, 70, (255, 255, 255), radius=6)
    steps = pick(rng, k, [["买家下单", "已付款", "设计中", "待发货", "已完成"]], [["Placed", "Paid", "Designing", "Shipping", "Done"]])
    c.rect(x + 40, 115, w - 80, 2, (210, 212, 216))
    for i, s in enumerate(steps):
        sx = x + 40 + i * (w - 80) / 4
        c.circle(sx - 8, 108, 16, accent if i < 3 else (210, 212, 216))
        c.text(sx - c.width(s, 12) / 2, 134, s, 12, fg if i < 3 else grey, "chrome")
    recipient = k["asker"] if rng.random() < 0.4 else k["decoys"][0]
    d = k["decoys"]
    info = [(pick(rng, k, ["订单编号"], ["Order no."]), "%d%07d" % (rng.randrange(2, 9), rng.randrange(10 ** 7)), "meta"),
            (pick(rng, k, ["下单时间"], ["Placed"]), pick(rng, k, ["2026-12-14 20:31"], ["Dec 14, 2026 8:31 PM"]), "time"),
            (pick(rng, k, ["买家"], ["Buyer"]), k["asker"], "sender"),
            (pick(rng, k, ["收货人"], ["Ship to"]), recipient + "  1%02d****%04d" % (rng.randrange(30, 99), rng.randrange(10000)), "meta"),
            (pick(rng, k, ["客服"], ["Agent"]), d[1], "meta"),
            (pick(rng, k, ["实付款"], ["Paid"]), pick(rng, k, ["¥ 398.00"], ["$ 59.00"]), "meta")]
    y = 180
    c.rect(x, y, w, 132, (255, 255, 255), radius=6)
    c.text(x + 20, y + 14, pick(rng, k, ["订单信息"], ["Order information"]), 14, fg, "chrome", bold=True)
    for i, (label, value, role) in enumerate(info):
        ix, iy = x + 20 + (i % 3) * (w - 40) / 3, y + 46 + (i // 3) * 38
        c.text(ix, iy, label + pick(rng, k, ["："], [": "]), 13, grey, "chrome")
        c.text(ix + c.width(label + pick(rng, k, ["："], [": "]), 13) + 4, iy, value, 13, fg, role)
    y += 146
    c.rect(x, y, w, 64, (255, 255, 255), radius=6)
    c.rect(x + 20, y + 12, 40, 40, mix((255, 255, 255), accent, 0.3), radius=4)
    item = pick(rng, k, ["定制设计服务（{d}）  ×1"], ["Custom design service ({d})  ×1"]).format(d=k["deliverable"])
    c.text(x + 76, y + 22, item, 14, fg, "meta")
    y += 78
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 14, w - 60)
    nh = 52 + len(lines) * 22
    c.rect(x, y, w, nh, (255, 251, 235), radius=6, outline=(250, 219, 160))
    c.text(x + 20, y + 14, pick(rng, k, ["买家留言"], ["Note from buyer"]), 13, (170, 110, 0), "chrome", bold=True)
    lines_at(c, x + 20, y + 40, "\n".join(lines), 14, fg, "body", w - 40, 1.55)
    y += nh + 14
    c.rect(x, y, w, 92, (255, 255, 255), radius=6)
    c.text(x + 20, y + 14, pick(rng, k, ["商家备注（买家不可见）"], ["Internal note (not shown to buyer)"]), 13, grey, "chrome", bold=True)
    note = pick(rng, k, ["{a}：已转给 @{b} 跟进，素材在网盘"], ["{a}: passed to @{b}, files are in the drive"]).format(a=d[2], b=d[3])
    c.text(x + 20, y + 44, note, 13, fg, "meta")
    y += 106
    c.text(x, y, pick(rng, k, ["操作日志"], ["Activity log"]), 13, grey, "chrome", bold=True)
    logs = pick(rng, k, [["{n} 修改了订单备注", "{m} 将订单状态改为“设计中”"]], [["{n} edited the internal note", "{m} set status to Designing"]])
    for i, log in enumerate(logs):
        c.text(x, y + 26 + i * 22, log.format(n=d[2], m=d[3]), 12, grey, "meta")
    return c, k["truth"]


def q_video_call(rng, scale, fonts):
    """A video call on a desktop: participants' tiles with name labels, the toolbar, and the chat sidebar where each
    message sits under its sender's name and time; the recording notice and the others' messages carry other names."""
    k = content4(rng)
    bg, tile_bg, fg, grey = (26, 26, 28), (52, 53, 58), (236, 236, 238), (150, 150, 156)
    c = Canvas(1280, 760, scale, bg, fonts)
    c.text(20, 14, pick(rng, k, ["周例会 · 市场 × 设计", "{d} 对齐"], ["Weekly sync · Marketing × Design", "{D} kickoff"])
           .format(d=k["deliverable"], D=k["deliverable"].capitalize()), 14, fg, "chrome", bold=True)
    c.text(20, 36, "%02d:%02d" % (rng.randrange(0, 50), rng.randrange(60)), 12, grey, "time")
    sw = 360
    c.circle(c.w - sw - 90, 18, 10, (230, 60, 60))
    c.text(c.w - sw - 74, 14, pick(rng, k, ["录制中"], ["REC"]), 12, (230, 90, 90), "chrome")
    gx, gy, gw, gh = 16, 64, c.w - sw - 32, c.h - 150
    d = k["decoys"]
    people = [k["asker"], d[0], d[1], d[2], d[3], pick(rng, k, ["我"], ["You"])]
    rng.shuffle(people)
    tw, th_ = (gw - 16) / 3, (gh - 8) / 2
    for i, who in enumerate(people):
        tx, ty = gx + (i % 3) * (tw + 8), gy + (i // 3) * (th_ + 8)
        c.rect(tx, ty, tw, th_, tile_bg, radius=8)
        dot(c, tx + tw / 2 - 36, ty + th_ / 2 - 46, 72, rng, who)
        lw = c.width(who, 12) + 16
        c.rect(tx + 8, ty + th_ - 32, lw, 24, (20, 20, 22), radius=4)
        c.text(tx + 16, ty + th_ - 28, who, 12, fg, "meta")
    tools = pick(rng, k, [["静音", "停止视频", "共享屏幕", "参会者 6", "聊天", "举手"]],
                 [["Mute", "Stop video", "Share", "People 6", "Chat", "Raise hand"]])
    tx = gx + 40
    for t in tools:
        c.text(tx, c.h - 60, t, 12, fg, "chrome")
        tx += c.width(t, 12) + 40
    c.rect(gx + gw - 90, c.h - 68, 80, 32, (220, 50, 50), radius=6)
    c.text(gx + gw - 72, c.h - 61, pick(rng, k, ["离开"], ["Leave"]), 13, (255, 255, 255), "chrome", bold=True)
    sx = c.w - sw
    c.rect(sx, 0, sw, c.h, (36, 36, 40))
    c.text(sx + 20, 18, pick(rng, k, ["会议聊天"], ["Meeting chat"]), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 18, "×", 16, grey, "chrome")
    y = 58
    c.text(sx + 20, y, pick(rng, k, ["{n} 开始了录制"], ["{n} started recording"]).format(n=d[4]), 11, grey, "meta")
    y += 30
    clock = [rng.randrange(9, 17), rng.randrange(0, 40)]

    def message(who, text, yy, role):
        clock[1] += rng.randrange(1, 5)
        c.text(sx + 20, yy, who, 12, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(sx + 28 + c.width(who, 12, True), yy + 1, "%d:%02d" % tuple(clock), 11, grey, "time")
        return lines_at(c, sx + 20, yy + 20, text, 13, fg, role, sw - 40, 1.5) + 12

    y = message(d[1], pick(rng, k, ["大家能听到吗？我这边有点卡", "会议纪要我来记"], ["Can everyone hear me?", "I'll take notes"]), y, "body")
    y = message(d[2], pick(rng, k, CHATTER4, EN_CHATTER4), y, "body")
    y = message(k["asker"], request_text2(rng, k, joined=rng.random() < 0.7), y, "body")
    y = message(d[0], pick(rng, k, ["@{n} {a}"], ["@{n} {a}"]).format(n=k["asker"], a=pick(rng, k, ACKS4, EN_ACKS4)), y, "body")
    c.text(sx + 20, y, pick(rng, k, ["{n} 加入了会议"], ["{n} joined"]).format(n=d[5]), 11, grey, "meta")
    c.text(sx + 20, c.h - 100, pick(rng, k, ["发送给：所有人"], ["To: Everyone"]), 11, grey, "chrome")
    c.rect(sx + 16, c.h - 76, sw - 32, 56, (52, 53, 58), radius=8)
    c.text(sx + 28, c.h - 58, pick(rng, k, ["输入消息…"], ["Type a message…"]), 13, grey, "chrome")
    return c, k["truth"]


def q_canvas_pin(rng, scale, fonts):
    """A design tool's canvas in comment mode: frames on the canvas, comment pins with initials, one pin's thread
    open (the asker's comment, a reply by someone else), layers on the left, the frame's numbers on the right (a
    size that is not the request's)."""
    k = content4(rng)
    c = Canvas(1320, 800, scale, (229, 229, 229), fonts)
    fg, grey, ui = (30, 30, 30), (128, 128, 128), (255, 255, 255)
    c.rect(0, 0, c.w, 44, (44, 44, 44))
    file_name = pick(rng, k, ["{d} · 方案探索", "冬季活动 / 视觉"], ["{D} – explorations", "Winter campaign / Visuals"])
    file_name = file_name.format(d=k["deliverable"], D=k["deliverable"].capitalize())
    c.text((c.w - c.width(file_name, 13)) / 2, 14, file_name, 13, (235, 235, 235), "chrome")
    c.text_right(c.w - 20, 14, pick(rng, k, ["分享"], ["Share"]), 13, (235, 235, 235), "chrome")
    for i in range(4):
        c.circle(c.w - 180 + i * 22, 10, 24, rng.choice(gen.AVATARS))
    c.rect(0, 44, 240, c.h - 44, ui)
    c.text(16, 60, pick(rng, k, ["图层"], ["Layers"]), 12, fg, "chrome", bold=True)
    layers = pick(rng, k, [["封面 v3", "封面 v2", "参考", "组件"]], [["Cover v3", "Cover v2", "References", "Components"]])
    for i, layer in enumerate(layers):
        c.text(28, 92 + i * 28, "#  " + layer, 12, fg, "chrome")
    c.rect(c.w - 240, 44, 240, c.h - 44, ui)
    c.text(c.w - 224, 60, pick(rng, k, ["设计   原型"], ["Design   Prototype"]), 12, fg, "chrome", bold=True)
    fw, fh = rng.choice([(375, 812), (1440, 1024), (390, 844)])
    for i, (a, b) in enumerate([("X", rng.randrange(-200, 900)), ("Y", rng.randrange(-100, 400)), ("W", fw), ("H", fh)]):
        c.text(c.w - 224 + (i % 2) * 110, 96 + (i // 2) * 30, "%s  %d" % (a, b), 12, grey, "meta")
    # frames
    for i, (x, y, w, h) in enumerate([(290, 110, 220, 300), (540, 110, 220, 300), (290, 460, 220, 220)]):
        c.text(x, y - 18, layers[i], 11, grey, "chrome")
        c.rect(x, y, w, h, ui)
        c.rect(x + 16, y + 16, w - 32, h * 0.5, mix(ui, rng.choice(gen.AVATARS), 0.4))
        c.rect(x + 16, y + h * 0.5 + 30, w * 0.6, 10, (210, 210, 210))
    d = k["decoys"]
    for who, (x, y) in [(d[2], (500, 440)), (d[3], (350, 700))]:
        c.circle(x, y, 28, rng.choice(gen.AVATARS))
        c.text(x + 9, y + 5, who[0].upper(), 13, (255, 255, 255), "chrome")
    px, py = 760, 90
    c.circle(px - 36, py, 28, (24, 160, 251))
    c.text(px - 27, py + 5, k["asker"][0].upper(), 13, (255, 255, 255), "chrome")
    pw = 300
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 13, pw - 32)
    reply = pick(rng, k, ACKS4, EN_ACKS4)
    ph = 156 + 20 * len(lines) + 50
    c.rect(px + 3, py + 3, pw, ph, (200, 200, 200), radius=8)
    c.rect(px, py, pw, ph, ui, radius=8)
    c.text(px + 16, py + 12, pick(rng, k, ["评论"], ["Comment"]), 12, grey, "chrome", bold=True)
    c.text_right(px + pw - 16, py + 10, "✓   ⋯", 13, grey, "chrome")
    c.rect(px, py + 36, pw, 1, (230, 230, 230))
    dot(c, px + 16, py + 48, 26, rng, k["asker"])
    c.text(px + 50, py + 48, k["asker"], 13, fg, "sender", bold=True)
    c.text(px + 56 + c.width(k["asker"], 13, True), py + 50, when4(rng, k), 11, grey, "time")
    yy = lines_at(c, px + 16, py + 82, "\n".join(lines), 13, fg, "body", pw - 32, 1.55) + 12
    dot(c, px + 16, yy, 26, rng, d[0])
    c.text(px + 50, yy, d[0], 13, fg, "meta", bold=True)
    c.text(px + 50, yy + 22, reply, 13, fg, "body")
    c.rect(px + 12, py + ph - 44, pw - 24, 32, (245, 245, 245), radius=16)
    c.text(px + 26, py + ph - 37, pick(rng, k, ["回复"], ["Reply"]), 12, grey, "chrome")
    return c, k["truth"]


def q_code_review(rng, scale, fonts):
    """A code-review page of a merge request: the developer's description, a product manager's comment asking design
    for an icon, a reviewer's approval and pushed commits in the timeline; reviewers and assignee in the sidebar."""
    k = content4(rng, icons=True)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule, link = (31, 35, 40), (101, 109, 118), (216, 222, 228), (9, 105, 218)
    c.rect(0, 0, c.w, 56, (246, 248, 250))
    c.text(24, 18, "web-team / checkout-app", 15, link, "chrome", bold=True)
    tabs = pick(rng, k, [["代码", "议题 12", "合并请求 5", "流水线", "设置"]], [["Code", "Issues 12", "Pull requests 5", "Actions", "Settings"]])
    tx = 330
    for t in tabs:
        c.text(tx, 20, t, 13, fg, "chrome")
        tx += c.width(t, 13) + 30
    c.rect(0, 56, c.w, 1, rule)
    d = k["decoys"]
    dev = d[0]
    number = rng.randrange(300, 900)
    change = rng.randrange(2)
    title = pick(rng, k, [["设置页新增“已保存的卡片”", "会员中心改版第一期"]], [["Add saved cards to settings", "Membership page, phase one"]])[change]
    c.text(32, 76, "%s #%d" % (title, number), 24, fg, "meta")
    chip(c, 32, 118, pick(rng, k, ["开启"], ["Open"]), 13, (255, 255, 255), (31, 136, 61), "chrome")
    branch = ["feat/saved-cards", "feature/member-v1"][change]
    c.text(100, 122, pick(rng, k, ["{n} 请求将 3 个提交从 {b} 合并到 main"], ["{n} wants to merge 3 commits into main from {b}"])
           .format(n=dev, b=branch), 13, grey, "meta")
    c.rect(0, 156, c.w, 1, rule)
    pr_tabs = pick(rng, k, [["讨论 4", "提交 3", "检查 2", "文件改动 12"]], [["Conversation 4", "Commits 3", "Checks 2", "Files changed 12"]])
    for i, t in enumerate(pr_tabs):
        c.text(32 + i * 150, 168, t, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(32, 190, c.width(pr_tabs[0], 13, True), 2, (253, 140, 115))
    mx, mw = 32, 820

    def comment(who, text, y, role, note):
        lines = wrap(c, text, 14, mw - 90)
        h = 50 + len(lines) * 22 + 14
        dot(c, mx, y, 36, rng, who)
        c.rect(mx + 52, y, mw - 52, h, (255, 255, 255), radius=6, outline=rule)
        c.rect(mx + 53, y + 1, mw - 54, 36, (246, 248, 250), radius=6)
        c.text(mx + 66, y + 10, who, 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(mx + 74 + c.width(who, 13, True), y + 11, note, 12, grey, "time")
        lines_at(c, mx + 66, y + 50, "\n".join(lines), 14, fg, role, mw - 90, 1.55)
        return y + h + 22

    y = 214
    desc = pick(rng, k, [["设置页加入已保存的卡片列表，支持删除和设为默认。截图见下。", "会员中心首页改为卡片布局，等级图标暂用占位图。"]],
                [["Adds a saved cards list to settings, with remove and set-as-default. Screenshots below.",
                  "Moves the membership home to a card layout; tier icons are placeholders for now."]])[change]
    y = comment(dev, desc, y, "meta", pick(rng, k, ["评论于 昨天"], ["commented yesterday"]))
    pm = k["asker"]
    ask = request_text2(rng, k, joined=rng.random() < 0.6)
    ask = pick(rng, k, ["@{g} ", "@design "], ["@{g} ", "@design-team "]).format(g=d[1]) + ask
    y = comment(pm, ask, y, "body", pick(rng, k, ["评论于 2 小时前"], ["commented 2 hours ago"]))
    c.circle(mx + 8, y, 20, (31, 136, 61))
    c.text(mx + 40, y + 2, pick(rng, k, ["{n} 批准了这些改动"], ["{n} approved these changes"]).format(n=d[2]), 13, fg, "meta")
    y += 36
    for sha, msg in [("a1f9c3e", pick(rng, k, ["补充单测"], ["add tests for card list"])), ("7d02b4a", pick(rng, k, ["图标先用占位"], ["use placeholder icon"]))]:
        c.rect(mx + 19, y - 8, 2, 32, rule)
        c.circle(mx + 14, y + 2, 12, grey)
        c.text(mx + 40, y, "%s  %s  %s" % (dev, msg, sha), 12, grey, "meta")
        y += 26
    sx = 900
    sy = 214
    for label, names in [(pick(rng, k, ["审核人"], ["Reviewers"]), [d[2], d[3]]), (pick(rng, k, ["指派给"], ["Assignees"]), [dev]),
                         (pick(rng, k, ["标签"], ["Labels"]), [pick(rng, k, ["需设计"], ["needs design"])])]:
        c.text(sx, sy, label, 12, grey, "chrome", bold=True)
        sy += 24
        for n in names:
            c.text(sx, sy, n, 13, fg, "meta")
            sy += 22
        c.rect(sx, sy + 6, 340, 1, rule)
        sy += 20
    y = min(y + 16, c.h - 110)
    c.rect(mx + 52, y, mw - 52, 90, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 66, y + 14, pick(rng, k, ["添加评论…"], ["Leave a comment"]), 13, grey, "chrome")
    return c, k["truth"]


def q_calendar_sheet(rng, scale, fonts):
    """A content calendar kept in a spreadsheet: publish date, channel, topic, owner, design need and status per row;
    the asker's row has a note on its design cell, shown open with the asker's name over it; other rows have other
    owners, and the dates are publish dates, not the deadline."""
    k = content4(rng)
    c = Canvas(1340, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule, head = (32, 33, 36), (95, 99, 104), (218, 220, 224), (248, 249, 250)
    c.text(20, 12, pick(rng, k, ["内容排期表 2026Q4", "新媒体发布日历"], ["Content calendar Q4", "Social publishing plan"]), 16, fg, "chrome")
    c.text(20, 36, pick(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 12, grey, "chrome")
    c.rect(0, 60, c.w, 36, head)
    c.text(20, 70, "100%   ¥  %  .0  123   B  I  S  A", 12, grey, "chrome")
    c.rect(0, 96, c.w, 30, (255, 255, 255))
    c.text(20, 103, "fx", 12, grey, "chrome")
    c.text(60, 103, k["deliverable"], 12, fg, "meta")
    c.rect(0, 126, c.w, 1, rule)
    cols = pick(rng, k, [["发布日期", "渠道", "选题", "负责人", "设计需求", "状态"]],
                [["Publish date", "Channel", "Topic", "Owner", "Design need", "Status"]])
    widths = [120, 110, 280, 130, 260, 110]
    x0, top, rh = 46, 127, 30
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + w)
    c.rect(0, top, c.w, 24, head)
    for i, x in enumerate(xs[:-1]):
        c.text(x + widths[i] / 2 - 4, top + 5, "ABCDEFG"[i], 11, grey, "chrome")
    d = k["decoys"]
    channels = pick(rng, k, [["公众号", "小红书", "视频号", "微博", "社群"]], [["Newsletter", "Instagram", "LinkedIn", "TikTok", "Blog"]])
    topics = pick(rng, k, [["双十二返场", "员工故事第 4 期", "新品开箱", "冬至节气图", "用户问答合集", "年终盘点"]],
                  [["Holiday gift guide", "Customer story #4", "New arrivals unboxing", "Winter solstice post", "Reader Q&A roundup",
                    "Year in review"]])
    states = pick(rng, k, [["已发布", "撰写中", "待设计", "待审核"]], [["Published", "Drafting", "Needs design", "In review"]])
    mine = rng.randrange(2, 7)
    rows = [cols]
    first = rng.randrange(1, 8)
    for i in range(9):
        owner = k["asker"] if i == mine else d[i % 5]
        need = k["deliverable"] if i == mine else rng.choice(["", "", pick(rng, k, ["配图 3 张", "复用模板"], ["3 images", "reuse template"])])
        day = first + i * 2
        date = pick(rng, k, ["12/%d 周%s"], ["Dec %d (%s)"]) % (day, pick(rng, k, ["一二三四五六日"], [
            ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])[day % 7])  # the 7th of December 2026 is a Monday
        rows.append([date, channels[i % 5], topics[i % 6], owner, need, states[0 if i < mine else 2 if i == mine else rng.randrange(1, 4)]])
    y = top + 24
    for r, row in enumerate(rows):
        c.rect(0, y, x0, rh, head)
        c.text(14, y + 8, str(r + 1), 11, grey, "chrome")
        if r == 0:
            c.rect(x0, y, xs[-1] - x0, rh, (232, 240, 254))
        for i, v in enumerate(row):
            role = "chrome" if r == 0 else "sender" if v == k["asker"] else "time" if i == 0 else "meta"
            c.text(xs[i] + 6, y + 7, v, 12.5, fg, role, bold=r == 0)
        c.rect(0, y + rh, xs[-1], 1, rule)
        y += rh
    while y + rh < c.h - 34:
        c.rect(0, y, x0, rh, head)
        c.rect(0, y + rh, xs[-1], 1, rule)
        y += rh
    for x in xs:
        c.rect(x, top, 1, y - top, rule)
    # the note on the asker's design cell: a corner mark and the note open beside it
    cell_x, cell_y = xs[4], top + 24 + (mine + 1) * rh
    c.rect(cell_x - 1, cell_y - 1, widths[4] + 2, rh + 2, None, outline=(26, 115, 232))
    c.rect(xs[5] - 8, cell_y, 8, 8, (251, 188, 4))
    nx = xs[-1] + 10
    nw = c.w - nx - 12
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 13, nw - 28)
    nh = 48 + len(lines) * 20 + 10
    c.rect(nx + 3, cell_y + 3, nw, nh, (210, 210, 210))
    c.rect(nx, cell_y, nw, nh, (255, 255, 255), outline=(190, 190, 190))
    c.text(nx + 14, cell_y + 12, k["asker"] + pick(rng, k, ["：", ":"], [":"]), 13, fg, "sender", bold=True)
    lines_at(c, nx + 14, cell_y + 38, "\n".join(lines), 13, fg, "body", nw - 28, 1.55)
    c.rect(0, c.h - 34, c.w, 34, head)
    for i, tab in enumerate(pick(rng, k, [["12月", "1月", "素材库"]], [["December", "January", "Assets"]])):
        c.text(60 + i * 110, c.h - 24, tab, 12, fg if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def q_shared_note(rng, scale, fonts):
    """A note-taking app on a desktop: notebooks, the note list, and a note a colleague wrote that the asker shared
    with a message (the share banner names the asker and holds the request); the note's own body names others."""
    k = content4(rng)
    dark = rng.random() < 0.3
    bg, side, fg, grey, rule = ((30, 30, 30), (38, 38, 38), (228, 228, 228), (150, 150, 150), (60, 60, 60)) if dark else \
        ((255, 255, 255), (246, 245, 242), (38, 38, 38), (130, 130, 130), (230, 228, 224))
    accent = rng.choice([(0, 168, 90), (230, 160, 0), (90, 110, 240)])
    c = Canvas(1260, 800, scale, bg, fonts)
    c.rect(0, 0, 220, c.h, side)
    c.text(20, 20, pick(rng, k, ["+ 新建笔记"], ["+ New note"]), 14, accent, "chrome", bold=True)
    for i, nb in enumerate(pick(rng, k, [["全部笔记", "工作", "会议记录", "与我共享", "回收站"]],
                                [["All notes", "Work", "Meeting notes", "Shared with me", "Trash"]])):
        if i == 3:
            c.rect(8, 62 + i * 34, 204, 30, mix(side, accent, 0.18), radius=6)
        c.text(24, 68 + i * 34, nb, 13, fg, "chrome", bold=i == 3)
    c.rect(220, 0, 300, c.h, mix(bg, side, 0.5))
    c.rect(520, 0, 1, c.h, rule)
    d = k["decoys"]
    author = d[0]
    note_title = pick(rng, k, ["{d} · 需求笔记", "周二会议纪要"], ["{D} notes", "Tuesday sync notes"]).format(
        d=k["deliverable"], D=k["deliverable"].capitalize())
    entries = [(note_title, pick(rng, k, ["参会：{a}、{b}…"], ["Attendees: {a}, {b}…"]).format(a=author, b=d[1]), True),
               (pick(rng, k, ["读书笔记"], ["Reading list"]), pick(rng, k, ["第三章 用户访谈"], ["Chapter 3, interviews"]), False),
               (pick(rng, k, ["周报草稿"], ["Weekly update draft"]), pick(rng, k, ["本周完成：…"], ["Done this week: …"]), False)]
    y = 24
    for title, snippet, open_ in entries:
        if open_:
            c.rect(220, y - 10, 300, 76, mix(bg, accent, 0.12))
        c.text(240, y, title if c.width(title, 14) < 260 else wrap(c, title, 14, 250)[0] + "…", 14, fg, "meta", bold=True)
        c.text(240, y + 24, snippet if c.width(snippet, 12) < 260 else wrap(c, snippet, 12, 250)[0] + "…", 12, grey, "meta")
        c.text(240, y + 44, when4(rng, k), 11, grey, "time")
        y += 84
    x, w = 560, c.w - 600
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 14, w - 80)
    bh = 56 + len(lines) * 22 + 8
    c.rect(x, 24, w, bh, mix(bg, accent, 0.1), radius=8)
    dot(c, x + 16, 38, 32, rng, k["asker"])
    c.text(x + 60, 38, pick(rng, k, ["{n} 与你共享了这篇笔记", "{n} 分享给你："], ["{n} shared this note with you",
                                                                   "{n} shared a note:"]).format(n=k["asker"]), 13, fg, "sender", bold=True)
    lines_at(c, x + 60, 64, "\n".join(lines), 14, fg, "body", w - 80, 1.55)
    y = 24 + bh + 30
    c.text(x, y, note_title, 24, fg, "meta", bold=True)
    y += 42
    c.text(x, y, pick(rng, k, ["创建者 {a} · 上次编辑 {t}"], ["Created by {a} · Edited {t}"]).format(a=author, t=when4(rng, k)), 12, grey, "meta")
    y += 34
    body = pick(rng, k, [["参会：{a}、{b}、{c}", "· 活动预算已批，物料由各组自行提需求", "· 文案 @{b} 本周给初版", "[ ] 确认场地  @{c}",
                          "[ ] 对接供应商"]],
                [["Attendees: {a}, {b}, {c}", "· Budget approved; each team files its own design requests",
                  "· Copy: @{b} sends a first draft this week", "[ ] Confirm venue  @{c}", "[ ] Contact the printer"]])
    for line in body:
        if line.startswith("[ ] "):
            c.rect(x, y + 4, 14, 14, None, radius=3, outline=grey)
            y = lines_at(c, x + 24, y, line[4:].format(a=author, b=d[1], c=d[2]), 14, fg, "meta", w - 24, 1.6) + 10
            continue
        y = lines_at(c, x, y, line.format(a=author, b=d[1], c=d[2]), 14, fg, "meta", w, 1.6) + 10
    c.text(x, c.h - 40, pick(rng, k, ["共享给：设计组 · 可编辑"], ["Shared with: Design team · Can edit"]), 12, grey, "chrome")
    return c, k["truth"]


def q_intranet_post(rng, scale, fonts):
    """A company intranet's forum: a request post (title, the asker's byline with department, views), floor-numbered
    replies by others, and a sidebar of hot posts with their authors."""
    k = content4(rng)
    _, th = gen.theme(rng)
    c = Canvas(1220, 780, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 56, th["side"])
    c.text(24, 17, pick(rng, k, ["云杉内网"], ["Sprucehill Intranet"]), 17, th["side_text"], "chrome", bold=True)
    nav = pick(rng, k, [["首页", "新闻", "公告", "论坛", "通讯录", "IT 服务"]], [["Home", "News", "Notices", "Forum", "People", "IT help"]])
    nx = 220
    for i, n in enumerate(nav):
        c.text(nx, 19, n, 13, th["side_text"], "chrome", bold=i == 3)
        nx += c.width(n, 13) + 32
    c.text(24, 74, pick(rng, k, ["论坛 › 跨部门协作 › 帖子详情"], ["Forum › Cross-team help › Post"]), 12, th["grey"], "chrome")
    x, w = 24, 820
    d = k["decoys"]
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.4), 15, w - 48)
    ph = 150 + len(lines) * 24 + 40
    c.rect(x, 100, w, ph, th["panel"], radius=6, outline=th["rule"])
    title = pick(rng, k, ["【求助】{d}", "【设计需求】{d}"], ["[Help wanted] {D}", "Design request: {D}"]).format(
        d=k["deliverable"], D=k["deliverable"].capitalize())
    c.text(x + 24, 120, title, 20, th["text"], "meta", bold=True)
    dot(c, x + 24, 158, 36, rng, k["asker"])
    dept = pick(rng, k, DEPTS4, EN_DEPTS4)
    c.text(x + 72, 158, k["asker"], 14, th["text"], "sender", bold=True)
    c.text(x + 72, 178, pick(rng, k, ["{p} · 发布于 12-15 10:22 · 浏览 {v}"], ["{p} · Posted Dec 15, 10:22 · {v} views"])
           .format(p=dept, v=rng.randrange(40, 400)), 12, th["grey"], "meta")
    y = lines_at(c, x + 24, 220, "\n".join(lines), 15, th["text"], "body", w - 48, 1.6) + 8
    c.text(x + 24, y, pick(rng, k, ["相关同事：@{a}  @{b}"], ["Tagged: @{a}  @{b}"]).format(a=d[0], b=d[1]), 13, th["link"], "meta")
    y = 100 + ph + 18
    replies = [(d[2], pick(rng, k, ["顶一下，我们组下个月也要类似的", "设计组的同学看过来"], ["Bump, we need something similar next month",
                                                                        "Design folks, over to you"])),
               (d[0], pick(rng, k, ACKS4, EN_ACKS4)),
               (d[3], pick(rng, k, ["去年的模板在共享盘“品牌素材”里，可以参考", "@{n} 需要文案的话找我"],
                           ["Last year's template is in the shared drive", "@{n} shout if you need copy"]).format(n=k["asker"]))]
    for i, (who, text) in enumerate(replies[:rng.choice([2, 3])]):
        c.rect(x, y, w, 78, th["panel"], radius=6, outline=th["rule"])
        dot(c, x + 20, y + 16, 30, rng, who)
        c.text(x + 62, y + 14, who, 13, th["text"], "meta", bold=True)
        c.text_right(x + w - 20, y + 14, pick(rng, k, ["#%d 楼  12-15 %d:%02d"], ["#%d  Dec 15, %d:%02d"])
                     % (i + 1, 11 + i, rng.randrange(60)), 11, th["grey"], "time")
        c.text(x + 62, y + 42, text, 14, th["text"], "body")
        y += 90
    sx = x + w + 24
    c.rect(sx, 100, c.w - sx - 24, 300, th["panel"], radius=6, outline=th["rule"])
    c.text(sx + 18, 116, pick(rng, k, ["本周热帖"], ["Trending this week"]), 14, th["text"], "chrome", bold=True)
    hot = pick(rng, k, [["年会节目征集", "班车时刻表更新", "二手闲置：显示器"]], [["Talent show sign-ups", "New shuttle times", "Selling: monitor"]])
    for i, h in enumerate(hot):
        c.text(sx + 18, 150 + i * 64, h, 13, th["text"], "meta")
        c.text(sx + 18, 172 + i * 64, d[(i + 4) % 6], 12, th["grey"], "meta")
    return c, k["truth"]


LOOKS4 = {name[2:]: f for name, f in globals().items() if name.startswith("q_")}


if __name__ == "__main__":
    novel.main_of(LOOKS4, "novel4.")
