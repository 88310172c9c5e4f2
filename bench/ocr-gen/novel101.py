#!/usr/bin/python3 -B
"""A hundred-and-first group of screens, all from locksmiths, key cutters and
security-door fitters (a locksmith's direct messages with the in-house
designer on a desktop messenger with a forwarded chat history in them, a door
fitter's mail forwarding a builder's earlier mail, a call-out dispatch
system's internal request record with a job-done toast over it, a key shop's
shared sheet of errands, a master-key schedule in an online document with its
comment column, the key counter's job book photographed with a sticky note on
it, a fitting team's board with one card open, a phone's lock screen with its
notifications), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel101.py --out DIR [--seed novel101] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel101.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, share_bar, ui
from novel16 import in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON101 = "宋韩唐冯曹彭袁蔡"
RARE101 = "闵栾"
GIVEN101 = ["守诚", "铭钧", "安固", "铁城", "保平", "钥华", "铜生", "锡安", "钧卫", "固本", "锦钧", "承锐", "立钧"]
EN_FIRST101 = ["Swithun", "Hildebrand", "Wulfstan", "Hildred", "Orsola", "Isabeau", "Joscelin", "Theobald", "Basilia", "Helewise",
               "Dionysia", "Aelfric", "Tiphaine"]
EN_LAST101 = ["Wardwell", "Latchford", "Keyworth", "Boltwood", "Hasper", "Staplehurst", "Smithwick", "Pinfold", "Barrowclough",
              "Wardle", "Pennicott", "Shackleford", "Clinkard", "Tumblety", "Haspall"]
PINYIN101 = ["Song Mingjun", "Han Tiecheng", "Tang Shoucheng", "Feng Baoping", "Cao Tongsheng", "Yuan Jinjun"]

ASKS101 = ["店里想请设计帮忙做个{d}", "{d}能不能安排设计一下", "锁店这边需要{d}，辛苦", "能帮我们出一版{d}吗"]
EN_ASKS101 = ["Could design knock together a {d}?", "The workshop needs a {d}", "Is there room in the queue for a {d}?",
              "We'd like a {d} done"]
# vans, fascias and backdrops are measured large, cards and tags small, guides and brochures as pages, phone posts in pixels
LARGE101 = ([("A0 横版", "A0"), ("68×176厘米", "68cm×176cm"), ("长4.2米 高1.6米", "4.2m×1.6m"), ("540×1280mm", "540mm×1280mm")],
            [("A0 landscape", "A0"), ("68 x 176 cm", "68cm×176cm"), ("4.2 m long, 1.6 m high", "4.2m×1.6m"),
             ("540 x 1280 mm", "540mm×1280mm")])
SMALL101 = ([("85×55毫米", "85mm×55mm"), ("A7 双面印", "A7"), ("70×110mm", "70mm×110mm"), ("9×16cm", "9cm×16cm")],
            [("85 x 55 mm", "85mm×55mm"), ("A7, printed both sides", "A7"), ("70 by 110mm", "70mm×110mm")])
PAGE101 = ([("A4 胶装 32页", "A4"), ("210×285毫米", "210mm×285mm"), ("A5 风琴折", "A5")],
           [("A4, perfect bound, 32pp", "A4"), ("210 x 285 mm", "210mm×285mm"), ("A5, concertina fold", "A5")])
SCREEN101 = ([("1080*1350", "1080×1350"), ("1242*2208 竖版", "1242×2208"), ("900*383", "900×383")],
             [("1080 x 1350 px", "1080×1350"), ("1242 by 2208 pixels, portrait", "1242×2208"), ("900 x 383", "900×383")])
# what each look's asker is most likely to want, each with the sizes it is measured in
DM101 = [(("开锁应急磁贴", "应急磁贴"), ("emergency lockout magnet", "lockout magnet"), [SMALL101]),
         (("开锁服务朋友圈海报", "开锁服务"), ("lockout service social post", "lockout service"), [SCREEN101]),
         (("汽车钥匙匹配广告图", "汽车钥匙"), ("car key programming advert", "car key programming"), [SCREEN101, SMALL101])]
MAIL101 = [(("防盗门图册", "防盗门图册"), ("security door catalogue", "door catalogue"), [PAGE101]),
           (("展厅门楣招牌", "门楣招牌"), ("showroom fascia sign", "showroom fascia"), [LARGE101]),
           (("新房交付门贴", "交付门贴"), ("door care card for the new flats", "door care card"), [SMALL101])]
RECORD101 = [(("开锁服务车侧身喷绘", "侧身喷绘"), ("side panels for the locksmith van", "van side panels"), [LARGE101]),
             (("门把挂牌", "门把挂牌"), ("doorknob card", "doorknob card"), [SMALL101]),
             (("换锁质保卡", "质保卡"), ("lock warranty slip", "warranty slip"), [SMALL101])]
SHEET101 = [(("配匙价目表", "配匙价目"), ("key cutting price list", "key cutting price"), [LARGE101, SMALL101]),
            (("锁店玻璃门贴字", "玻璃门贴字"), ("glass door signwriting", "glass door signwriting"), [LARGE101]),
            (("钥匙编号吊牌", "编号吊牌"), ("set of numbered key tags", "key tags"), [SMALL101])]
DOC101 = [(("总钥匙系统说明页", "总钥匙系统"), ("master key system leaflet", "master key system"), [PAGE101]),
          (("钥匙借用登记表", "钥匙借用"), ("key register sheet", "key register"), [PAGE101, SMALL101]),
          (("IC卡锁使用须知卡", "IC卡锁"), ("fob user guide card", "fob user guide"), [SMALL101, PAGE101])]
PAD101 = [(("电子密码箱促销海报", "密码箱"), ("safe clearance poster", "safe clearance"), [LARGE101, SCREEN101]),
          (("修锁服务价目牌", "修锁服务"), ("lock repair price board", "lock repair price"), [LARGE101]),
          (("夜间急修电话贴", "急修电话"), ("after-hours callout sticker", "after-hours callout"), [SMALL101])]
BOARD101 = [(("智能锁安装说明书", "安装说明书"), ("smart lock fitting guide", "fitting guide"), [PAGE101]),
            (("防盗门展会背板", "展会背板"), ("door expo backdrop", "expo backdrop"), [LARGE101]),
            (("样板门展架", "样板门"), ("sample door stand", "sample door stand"), [LARGE101])]
SHARE101 = [(("智能锁直播封面", "智能锁直播"), ("smart lock livestream cover", "livestream cover"), [SCREEN101]),
            (("换锁芯活动长图", "换锁芯"), ("cylinder swap offer graphic", "cylinder swap"), [SCREEN101]),
            (("防火门年检提醒单", "防火门年检"), ("fire door check reminder", "fire door check"), [SMALL101, PAGE101])]

SIZE_FORMS101 = ["规格{s}", "尺寸按{s}", "成品{s}"]
EN_SIZE_FORMS101 = ["printed to {s}", "finished size {s}", "cut at {s}"]
DEADLINES101 = [("周三上门安装前", "周三上门安装"), ("12月22日中午十二点前", "12月22日中午十二点"), ("下周一五金展开幕前", "下周一五金展开幕"),
                ("小区交房前", "小区交房"), ("周五物业验收前", "周五物业验收"), ("大后天上午十点", "大后天上午十点")]
EN_DEADLINES101 = [("before Wednesday's install", "Wednesday's install"), ("by noon on the 22nd", "noon on the 22nd"),
                   ("before the hardware show opens", "hardware show opens"), ("by the handover on Friday", "handover on Friday"),
                   ("before the flats are handed over", "flats are handed over")]
DEADLINE_FORMS101 = ["{t}要用上", "{t}务必到位", "{t}请发我"]
EN_DEADLINE_FORMS101 = ["we must have it {t}", "{t} at the very latest", "it's wanted {t}"]
# door fitters ask and set dates in words of their own
ASKS101F = ["安装队想要一个{d}，麻烦设计", "{d}帮忙设计一版可以吗", "门业这边急要{d}"]
EN_ASKS101F = ["Could the studio do the fitting team a {d}?", "The fitters are after a {d}", "Any chance of a {d} for the door team?"]
DEADLINES101F = [("月底样板间开放前", "月底样板间开放"), ("下周四展厅开业前", "下周四展厅开业"), ("12月29日下午四点前", "12月29日下午四点"),
                 ("本周六进场前", "本周六进场")]
EN_DEADLINES101F = [("before the show flat opens", "show flat opens"), ("by the showroom launch on Thursday", "showroom launch on Thursday"),
                    ("by 4pm on the 29th", "4pm on the 29th"), ("before we go on site Saturday", "go on site Saturday")]
CHATTER101 = ["配钥匙机的铣刀该换了", "锁芯样品到了，放前台", "今晚夜班开锁谁值", "C级锁芯补货单交了", "开锁备案登记本在抽屉里"]
EN_CHATTER101 = ["The key machine cutter needs replacing", "Cylinder samples are at the front desk", "Who's on the night lockout shift?",
                 "Blank stock order went in"]
ACKS101 = ["好的，门店照片发我", "收到，这两天出稿", "行，车身尺寸我再量一下", "了解，logo源文件有吗？"]
EN_ACKS101 = ["Sure, send a photo of the shop", "Got it, drafts in a couple of days", "Have you got the logo file?",
              "Fine, I'll start from the old flyer"]
CHATTER101F = ["门框测量仪借出去了", "铰链样品下午到", "明天进场记得带防尘膜"]
EN_CHATTER101F = ["The frame gauge is out on loan", "Hinge samples arrive this afternoon", "Bring dust sheets on site tomorrow"]


person101 = novel.person_of(EN_FIRST101, EN_LAST101, PINYIN101, ["Song", "Han", "Peng"], RARE101, COMMON101, GIVEN101, rare_share=0.02)


WORDS101 = dict(person=person101, asks=(ASKS101, EN_ASKS101), deadlines=(DEADLINES101, EN_DEADLINES101),
                size_forms=(SIZE_FORMS101, EN_SIZE_FORMS101), deadline_forms=(DEADLINE_FORMS101, EN_DEADLINE_FORMS101),
                mend=novel.as_written)


content101 = novel.content_of(WORDS101, EN_FIRST101, EN_LAST101)
fitter101 = novel.content_of(dict(WORDS101, asks=(ASKS101F, EN_ASKS101F), deadlines=(DEADLINES101F, EN_DEADLINES101F)),
                             EN_FIRST101, EN_LAST101)


def when101(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "10:17", "昨天 21:36"], ["just now", "4 min ago", "10:17 AM", "Yesterday 9:36 PM"])


def others101(rng, k, n):
    """n more people of the screen (customers, residents) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person101)


def colon(k):
    """The colon after a name in a line of chat, as the line's language writes it."""
    return ": " if k["english"] else "："


def named(c, x, y, parts, size, colour, bold=False):
    """A line drawn in runs of (text, role), so a name inside a sentence keeps a role of its own. Returns its end."""
    for text, role in parts:
        c.text(x, y, text, size, colour, role, bold)
        x += c.width(text, size, bold)
    return x


def pen_width(c, pen, text, size):
    """text's width in the pen's fonts."""
    return in_pen(c, pen, lambda c: c.width(text, size))


def runs(template, name, role):
    """template's "{n}" as (text, role) runs: the name in role, the rest as meta."""
    head, _, tail = template.partition("{n}")
    return [p for p in ((head, "meta"), (name, role), (tail, "meta")) if p[0]]


HAND101 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_lockout_dm(rng, scale, fonts):
    """A locksmith's direct messages with the in-house designer on a desktop messenger: the conversation list with
    colleagues and the crew's group, the open conversation headed with the asker's name, her message about a
    customer, a forwarded chat history between the dispatcher and that customer, then her request; the designer
    (the signed-in user) answers on the right."""
    k = content101(rng, *novel.item(rng, DM101))
    c = Canvas(1220, 760, scale, (255, 255, 255), fonts)
    if rng.random() < 0.3:
        bg, side, panel, fg, grey, rule, other = ((30, 31, 35), (24, 25, 28), (46, 48, 54), (228, 230, 234), (150, 154, 162),
                                                  (58, 60, 66), (48, 50, 57))
    else:
        bg, side, panel, fg, grey, rule, other = ((255, 255, 255), (243, 244, 246), (232, 234, 238), (30, 32, 36), (112, 116, 124),
                                                  (226, 228, 232), (240, 241, 244))
    c.rect(0, 0, c.w, c.h, bg)
    accent = rng.choice([(36, 110, 200), (200, 90, 30), (20, 130, 100)])
    d = k["decoys"]
    me, customer = d[0], d[4]
    dispatcher = next((n for n in (d[5], d[2], d[1]) if n.split()[0] != customer.split()[0]), d[5])
    c.rect(0, 0, 64, c.h, mix(accent, (0, 0, 0), 0.4))
    face(c, 14, 16, 36, me, square=True)
    for i in range(5):
        c.rect(22, 82 + i * 52, 20, 20, mix(mix(accent, (0, 0, 0), 0.4), (255, 255, 255), 0.55 if i == 0 else 0.3), radius=5)
    lx, lw = 64, 290
    c.rect(lx, 0, lw, c.h, side)
    c.rect(lx + lw - 1, 0, 1, c.h, rule)
    c.rect(lx + 14, 16, lw - 28, 30, panel, radius=6)
    c.text(lx + 28, 22, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    group = ui(rng, k, ["金钥匠·城东开锁组"], ["Wardkey east crew"])
    reply = pick(rng, k, ACKS101, EN_ACKS101)
    convs = [(k["asker"], ui(rng, k, ["我：{r}"], ["You: {r}"]).format(r=reply), "10:26"),
             (group, d[3] + colon(k) + pick(rng, k, CHATTER101, EN_CHATTER101), "10:02"),
             (d[1], pick(rng, k, ["明天的门锁样品放哪", "发票开好了"], ["Where do the lock samples go?", "Invoice is done"]), "09:40"),
             (d[2], pick(rng, k, ["[图片]", "好的"], ["[Photo]", "Thanks!"]), ui(rng, k, ["昨天"], ["Yesterday"]))]
    if rng.random() < 0.5:
        convs[0], convs[1] = convs[1], convs[0]
    y = 62
    for who, preview, stamp in convs:
        if who == k["asker"]:
            c.rect(lx + 6, y, lw - 12, 62, mix(side, accent, 0.14), radius=6)
        face(c, lx + 16, y + 12, 38, who, square=who == group)
        c.text(lx + 64, y + 12, fit(c, who, 14, lw - 130), 14, fg, "meta", bold=True)
        c.text_right(lx + lw - 16, y + 14, stamp, 11, grey, "time")
        c.text(lx + 64, y + 36, fit(c, preview, 12, lw - 84), 12, grey, "meta")
        y += 66
    x0 = lx + lw
    c.rect(x0, 0, c.w - x0, 64, bg)
    c.rect(x0, 64, c.w - x0, 1, rule)
    c.text(x0 + 24, 12, k["asker"], 17, fg, "sender", bold=True)
    c.text(x0 + 24, 38, pick(rng, k, ["开锁师傅 · 城东店", "配匙部 · 总店"], ["Locksmith · East branch", "Key counter · Main shop"]), 12, grey,
           "meta")
    for i in range(3):
        c.circle(c.w - 40 - i * 34, 22, 20, panel)
    mx, mw = x0 + 24, c.w - x0 - 48
    y = 82
    c.text(mx + mw / 2 - c.width(ui(rng, k, ["今天 10:12"], ["Today 10:12 AM"]), 11) / 2, y,
           ui(rng, k, ["今天 10:12"], ["Today 10:12 AM"]), 11, grey, "time")
    y += 26
    face(c, mx, y, 34, k["asker"])
    c.text(mx + 46, y, k["asker"], 12, grey, "sender")
    c.text(mx + 54 + c.width(k["asker"], 12), y, "10:12", 11, grey, "time")
    y += 20
    opener = pick(rng, k, ["{n}那单反锁的昨晚处理好了，她说找我们号码找了半天", "{n}又来问换锁芯，说上次的卡片弄丢了"],
                  ["Sorted {n}'s lockout last night; they said they couldn't find our number", "{n} rang again, lost our card"])
    y = bubble(c, mx + 46, y, opener.format(n=customer), 14, 460, fg, other, "meta") + 8
    # the forwarded chat history
    hist = [(dispatcher, pick(rng, k, ["您好，师傅大概二十分钟到", "请问门是反锁还是钥匙丢了？"], ["Hi, the locksmith is 20 min away",
                                                                                     "Is it locked from inside, or a lost key?"])),
            (customer, pick(rng, k, ["好的，我在楼下等", "下次怎么找你们最快？"], ["OK, waiting downstairs", "How do I reach you fastest next time?"]))]
    hw = 340
    c.rect(mx + 46, y, hw, 40 + len(hist) * 22 + 34, other, radius=8)
    c.text(mx + 58, y + 10, fit(c, ui(rng, k, ["{a}和{b}的聊天记录"], ["Chat history: {a} and {b}"]).format(a=dispatcher, b=customer), 13,
                                hw - 24), 13, fg, "meta", bold=True)
    yy = y + 36
    for who, text in hist:
        c.text(mx + 58, yy, fit(c, who + colon(k) + text, 12, hw - 24), 12, grey, "meta")
        yy += 22
    c.rect(mx + 58, yy + 4, hw - 24, 1, rule)
    c.text(mx + 58, yy + 10, ui(rng, k, ["聊天记录"], ["Chat history"]), 11, grey, "chrome")
    y = yy + 46
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    for p in parts:
        y = bubble(c, mx + 46, y, p, 14, 460, fg, other, "body") + 8
    y += 14
    c.text_right(mx + mw, y, "10:26", 11, grey, "time")
    y += 18
    bubble(c, 0, y, reply, 14, 380, (255, 255, 255), accent, "meta", right=mx + mw)
    c.rect(x0 + 20, c.h - 64, c.w - x0 - 40, 46, panel, radius=8)
    c.text(x0 + 36, c.h - 51, ui(rng, k, ["发送给 {n}"], ["Message {n}"]).format(n=k["asker"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_fitter_mail(rng, scale, fonts):
    """A security-door fitter's mail open in a web client: the subject, From (the asker), To (the designer, whose
    mailbox it is), Cc, the request with the asker's signature under it, then the builder's site manager's
    earlier mail forwarded below; attachments at the foot."""
    k = fitter101(rng, *novel.item(rng, MAIL101), no_size=0.1)
    c = Canvas(1240, 740, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 124), (226, 228, 232)
    accent = rng.choice([(150, 40, 40), (40, 70, 130), (60, 90, 60)])
    d = k["decoys"]
    me, cc, builder = d[0], d[1], d[3]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.2))
    c.text(20, 15, ui(rng, k, ["坚盾门业 · 企业邮箱"], ["Stoutbar Doors · Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(330, 11, 440, 30, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(344, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (240, 240, 244), "chrome")
    c.text_right(c.w - 60, 17, me, 13, (255, 255, 255), "meta")
    face(c, c.w - 48, 10, 32, me)
    c.rect(0, 52, 200, c.h - 52, (246, 247, 249))
    c.rect(16, 66, 168, 36, accent, radius=18)
    c.text(60, 74, ui(rng, k, ["写邮件"], ["Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  3", "已发送", "草稿", "工地项目", "供应商", "已删除"]],
                             [["Inbox  3", "Sent", "Drafts", "Site jobs", "Suppliers", "Bin"]])):
        if i == 0:
            c.rect(8, 118, 184, 30, mix((246, 247, 249), accent, 0.14), radius=4)
        c.text(26, 124 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 230
    w = c.w - x - 30
    for i, b in enumerate(ui(rng, k, [["← 返回", "回复", "转发", "删除", "标记"]], [["← Back", "Reply", "Forward", "Delete", "Flag"]])):
        c.text(x + i * 80, 66, b, 12, grey, "chrome")
    c.rect(x, 92, w, 1, rule)
    proj = pick(rng, k, ["翠湖苑二期", "锦屏里小区", "南岸新城三期"], ["Larchmere Court phase 2", "Wharfside Gardens", "Orchard Rise"])
    subject = ui(rng, k, ["转发：{p} 入户门安装安排"], ["Fwd: {p} entrance doors"]).format(p=proj)
    c.text(x, 106, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 148, 42, k["asker"])
    mail = "%s@%s" % (rng.choice(["install", "site", "fitting"]), ui(rng, k, ["jiandun-door.cn"], ["stoutbar-doors.co.uk"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 54, 146, labels[0], 12, grey, "chrome")
    c.text(x + 54 + lw, 145, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 60 + lw + c.width(k["asker"], 13, True), 146, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 54, 166, labels[1], 12, grey, "chrome")
    c.text(x + 54 + lw, 166, me, 12, fg, "meta")
    c.text(x + 54, 186, labels[2], 12, grey, "chrome")
    c.text(x + 54 + lw, 186, cc, 12, fg, "meta")
    c.text_right(c.w - 30, 146, ui(rng, k, ["2025年12月16日 周二 14:08"], ["Tue 16 Dec 2025, 14:08"]), 12, grey, "time")
    c.rect(x, 214, w, 1, rule)
    y = 232
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["{b}那边发来的邮件转给你看下，{p}这批入户门下个月开始装，开发商想要统一的样子。",
                                        "{p}的门下个月进场安装，{b}的原邮件在下面。"],
                                       ["Forwarding {b}'s mail below: we start fitting the doors at {p} next month and the developer "
                                        "wants everything to look right.", "See {b}'s note underneath about {p}."])
                 .format(b=builder, p=proj), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, pick(rng, k, ["坚盾门业 安装部主管", "坚盾门业 工程部"], ["Installations lead · Stoutbar Doors",
                                                                      "Site team · Stoutbar Doors"]), 12, grey, "meta")
    phone = "Mob 07700 %06d" % rng.randrange(100000, 999999) if k["english"] else "手机 139 %04d %04d" % (
        rng.randrange(1000, 9999), rng.randrange(1000, 9999))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 78
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 22
    bmail = "pm@" + ui(rng, k, ["cuihu-dev.cn"], ["orchard-homes.co.uk"])
    heads = ui(rng, k, [("发件人：", "日期：", "主题：", "收件人：")], [("From:", "Date:", "Subject:", "To:")])
    vals = [("%s <%s>" % (builder, bmail), "meta"),
            (ui(rng, k, ["2025年12月12日 周五 09:31"], ["Fri, 12 Dec 2025 at 09:31"]), "time"),
            (ui(rng, k, ["{p} 入户门安装"], ["{p}: entrance doors"]).format(p=proj), "meta"),
            ("%s <%s>" % (k["asker"], mail), "meta")]
    for h, (v, role) in zip(heads, vals):
        c.text(x, y, h, 12, grey, "chrome")
        c.text(x + c.width(h, 12) + 6, y, v, 12, grey, role)
        y += 20
    y += 8
    quoted = pick(rng, k, ["你好，{p}共 46 户，入户门统一为深灰色甲级防盗门，样板间先装 2 套。交房前需要每户门上贴保养说明，"
                           "售楼处也想放一份你们的产品介绍。进场时间另行通知。"],
                  ["Hello, {p} has 46 flats, all with grade-A security entrance doors in dark grey; two go into the show flat "
                   "first. Every door should carry care instructions at handover, and the sales suite would like your "
                   "product information too. We will confirm site access dates."]).format(p=proj)
    y = lines_at(c, x, y, quoted, 13, grey, "meta", w) + 16
    for a in ui(rng, k, [["门洞尺寸表.xlsx", "样板间照片.zip"]], [["door_openings.xlsx", "show_flat_photos.zip"]]):
        aw = c.width(a, 12) + 44
        c.rect(x, y, aw, 32, (246, 247, 249), radius=6, outline=rule)
        c.rect(x + 10, y + 9, 14, 14, accent, radius=2)
        c.text(x + 32, y + 8, a, 12, fg, "chrome")
        x += aw + 10
    return c, k["truth"]


def cx_dispatch_record(rng, scale, fonts):
    """A locksmith's call-out dispatch system open on an internal request: label and value rows with who it was
    requested by, the branch, the item, its size and the date it is wanted, the assignee and who is copied in; the
    description and the request's activity; beside it today's call-outs with their technicians and customers, and a
    toast over the corner about a job another technician has closed."""
    k = content101(rng, *novel.item(rng, RECORD101), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 820, scale, (236, 238, 242), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (222, 225, 230)
    accent = rng.choice([(210, 120, 20), (30, 100, 170), (40, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (34, 38, 48))
    c.text(20, 14, ui(rng, k, ["锁事通 · 派单系统"], ["Tumblerdesk · Dispatch"]), 16, (255, 255, 255), "chrome", bold=True)
    branch = pick(rng, k, ["城东店", "火车站店", "开发区店"], ["Eastside branch", "Station Road branch", "Riverside branch"])
    c.text(260, 17, ui(rng, k, ["派单   工单   技师   客户   内部需求"], ["Jobs   Work orders   Technicians   Customers   Requests"]), 13,
           (200, 204, 214), "chrome")
    c.text_right(c.w - 20, 17, ui(rng, k, ["当前用户：{n}"], ["Signed in: {n}"]).format(n=d[5]), 12, (220, 224, 232), "meta")
    px, pw = 20, 800
    c.text(px, 64, ui(rng, k, ["内部需求 › 需求详情"], ["Requests › Detail"]), 12, grey, "chrome")
    c.rect(px, 88, pw, c.h - 108, (255, 255, 255), radius=6)
    title = ui(rng, k, ["设计物料需求"], ["Design request"])
    c.text(px + 24, 106, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 109, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    c.text_right(px + pw - 24, 110, ui(rng, k, ["编号 NB-%05d"], ["Ref IR-%05d"]) % rng.randrange(1, 99999), 12, grey, "meta")
    c.rect(px + 24, 146, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["提交人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属门店"], ["Branch"]), branch, "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-12-15 16:42"], ["15 Dec 2025, 4:42 PM"]), "time"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Wanted by"]), dash(due(k)), "body"),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Copied in"]), d[1], "meta")]
    lw = 130
    y = 162
    for label, value, role in rows:
        lines = wrap(c, value, 14, pw - 48 - lw) or ["—"]
        c.text(px + 24, y + 1, label, 13, grey, "chrome")
        for j, line in enumerate(lines):
            c.text(px + 24 + lw, y + j * 20, line, 14, fg, role)
        y += 20 * len(lines) + 16
        c.rect(px + 24, y - 9, pw - 48, 1, rule)
    y += 10
    c.text(px + 24, y, ui(rng, k, ["需求描述"], ["Description"]), 14, grey, "chrome")
    why = pick(rng, k, ["最近夜里的开锁单多了，客户常说找不到我们电话。", "车和门店的样子不统一，客户认不出来。"],
               ["Night call-outs are up and customers keep saying they can't find our number.",
                "The vans and the shop don't match, so customers don't recognise us."])
    text = why + "\n" + asked(rng, k, size=False, deadline=False)
    dl = wrap(c, text, 14, pw - 80)
    c.rect(px + 24, y + 26, pw - 48, len(dl) * 22 + 24, (250, 250, 251), radius=4, outline=rule)
    yy = y + 38
    for line in dl:
        c.text(px + 38, yy, line, 14, fg, "meta" if line in why else "body")
        yy += 22
    y = yy + 30
    c.text(px + 24, y, ui(rng, k, ["动态"], ["Activity"]), 14, grey, "chrome")
    y += 28
    acts = [(ui(rng, k, ["{n} 领取了此需求"], ["{n} picked this up"]), d[0], "meta", ui(rng, k, ["12-16 09:05"], ["16 Dec, 9:05"])),
            (ui(rng, k, ["{n} 被添加为抄送人"], ["{n} was copied in"]), d[1], "meta", ui(rng, k, ["12-15 16:43"], ["15 Dec, 4:43"])),
            (ui(rng, k, ["{n} 提交了需求"], ["{n} submitted the request"]), k["asker"], "sender", ui(rng, k, ["12-15 16:42"], ["15 Dec, 4:42"]))]
    for template, who, role, stamp in acts:
        if y > c.h - 40:
            break
        c.circle(px + 28, y + 4, 10, accent if role == "sender" else rule)
        end = named(c, px + 48, y, runs(template, who, role), 13, fg)
        c.text(end + 12, y + 1, stamp, 11, grey, "time")
        y += 26
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 160, sw, 420, (255, 255, 255), radius=6)
    c.text(sx + 18, 176, ui(rng, k, ["今日派单"], ["Today's call-outs"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["时间", "客户", "技师"]], [["Time", "Customer", "Technician"]])
    xs = [sx + 18, sx + 80, sx + 270]
    for xx, h in zip(xs, heads):
        c.text(xx, 210, h, 12, grey, "chrome", bold=True)
    customers = [d[2]] + others101(rng, k, 4)
    techs = [d[3], d[4], d[3], d[4], d[0] if rng.random() < 0.3 else d[3]]
    y = 236
    for i, who in enumerate(customers):
        c.rect(sx + 12, y - 6, sw - 24, 1, rule)
        c.text(xs[0], y + 4, "%02d:%02d" % (8 + i * 2, rng.choice([0, 15, 30, 45])), 12, fg, "time")
        c.text(xs[1], y + 4, fit(c, who, 12, 180), 12, fg, "meta")
        c.text(xs[2], y + 4, fit(c, techs[i], 12, sx + sw - xs[2] - 14), 12, fg, "meta")
        c.text(xs[1], y + 24, fit(c, pick(rng, k, ["反锁开门", "换C级锁芯", "保险柜开启", "汽车钥匙匹配", "防盗门调试"],
                                          ["Lockout", "Cylinder swap", "Safe opening", "Car key", "Door adjustment"]), 11, 180), 11, grey,
               "meta")
        y += 56
    # the toast over the corner
    tx, tw = c.w - 360, 340
    c.rect(tx + 3, 64 + 4, tw, 76, (196, 200, 208), radius=8)
    c.rect(tx, 64, tw, 76, (255, 255, 255), radius=8, outline=rule)
    c.circle(tx + 16, 80, 20, (46, 160, 90))
    c.draw.line([(c.px(tx + 21), c.px(90)), (c.px(tx + 25), c.px(94)), (c.px(tx + 31), c.px(86))], fill=(255, 255, 255),
                width=max(1, c.px(2)))
    c.text(tx + 48, 76, fit(c, ui(rng, k, ["工单 J%06d 已完工"], ["Job J%06d completed"]) % rng.randrange(100000, 999999), 14, tw - 64),
           14, fg, "meta", bold=True)
    c.text(tx + 48, 102, fit(c, ui(rng, k, ["技师：{n} · 刚刚"], ["Technician: {n} · just now"]).format(n=d[4]), 12, tw - 64), 12, grey,
           "meta")
    return c, k["truth"]


def cx_counter_sheet(rng, scale, fonts):
    """A key shop's shared sheet of errands: item, branch, size, due, asked-by, owner and notes columns; the other
    rows are errands, one row is the asker's design request with its size and date in their cells; a note hovering
    on another row's cell with its writer's name; who is editing at the top."""
    k = content101(rng, *novel.item(rng, SHEET101), no_size=0.1, no_deadline=0.1)
    c = Canvas(1660, 440, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (30, 100, 180), (170, 90, 20)])
    d = k["decoys"]
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, ui(rng, k, ["金钥匠 · 门店杂事表 12月"], ["Wardkey shops · December errands"]), 15, fg, "chrome", bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   视图   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]), 11, grey, "chrome")
    c.text_right(c.w - 130, 15, ui(rng, k, ["{n} 正在编辑"], ["{n} is editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    heads = ui(rng, k, [["事项", "门店", "尺寸/数量", "截止", "提出人", "跟进人", "备注"]],
               [["Item", "Branch", "Size / qty", "Due", "Asked by", "Owner", "Notes"]])
    widths = [370, 110, 160, 180, 180, 180, 150]
    spare = 130  # the empty columns H and I right of the sheet's own
    x0, y0 = 46, 96
    errands = pick(rng, k, [[("订钥匙胚 KW1、SC1 各200", "总店", "400个"), ("配匙机铣刀更换", "城东店", "2把"),
                             ("夜班开锁排班表更新", "全部", "—"), ("汽车芯片机送修", "总店", "1台"), ("保险柜样品退回厂家", "火车站店", "3台")]],
                   [[("Order KW1 and SC1 blanks, 200 each", "Main", "400"), ("Replace key machine cutters", "East", "2"),
                     ("Update the night lockout rota", "All", "-"), ("Send the transponder tool for repair", "Main", "1"),
                     ("Return sample safes to the maker", "Station", "3")]])
    dates = ui(rng, k, [["12/17", "12/18", "12/19", "12/19", "12/22"]], [["17 Dec", "18 Dec", "19 Dec", "19 Dec", "22 Dec"]])
    rows = [[e[0], e[1], e[2], dates[i], d[1 + i % 4], d[1 + (i + 1) % 4], "", "meta"] for i, e in enumerate(errands)]
    target = rng.randrange(0, 5)
    rows.insert(target, [asked(rng, k, size=False, deadline=False), pick(rng, k, ["城东店", "总店"], ["East", "Main"]),
                         dash(k["size_text"]), dash(due(k)), k["asker"], ui(rng, k, ["设计部"], ["Design"]) if rng.random() < 0.4 else d[0],
                         pick(rng, k, ["急", "老版本作废"], ["urgent", "old one retired"]), "body"])
    noted = rng.choice([n for n in range(len(rows)) if n != target])
    rows[noted][6] = pick(rng, k, ["见批注"], ["see note"])
    c.rect(0, 46, c.w, 30, (255, 255, 255))
    c.rect(0, 75, c.w, 1, rule)
    c.rect(8, 50, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 54, "A1", 12, fg, "chrome")
    c.text(84, 53, "fx", 12, grey, "chrome")
    c.text(114, 53, heads[0], 12, fg, "chrome")
    c.rect(0, y0 - 10, c.w, 10, (255, 255, 255))
    c.rect(0, y0 - 14, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths + [spare, spare]):
        c.text(x + w / 2 - 4, y0 - 9, "ABCDEFGHI"[i], 11, grey, "chrome")
        c.rect(x, y0 - 14, 1, 24, rule)
        x += w
    y = y0 + 10
    note_at = None
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (0, 2, 3, 4) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(7)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.12), outline=rule)
            role = r[7]
            if role == "body":
                role = "sender" if col == 4 else "meta" if col in (1, 5, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        for _ in range(2):
            c.rect(x, y, spare, rh, (255, 255, 255), outline=rule)
            x += spare
        if n == noted + 1:
            nx = x0 + sum(widths[:7])
            c.draw.polygon([(c.px(nx - 8), c.px(y)), (c.px(nx), c.px(y)), (c.px(nx), c.px(y + 8))], fill=(230, 150, 20))
            note_at = y
        y += rh
    # the note on the marked cell, hovering to its left
    note = pick(rng, k, ["{n}：这个下周再说", "{n}：跟供应商确认过了"], ["{n}: leave this till next week", "{n}: checked with the supplier"])
    writer = d[2]
    nw = 250
    nlines = wrap(c, note.format(n=writer), 12, nw - 24)
    nh = 20 + len(nlines) * 18
    ny = min(note_at + 4, c.h - nh - 40)
    nx = x0 + sum(widths) + 10
    c.rect(nx + 3, ny + 3, nw, nh, (206, 208, 212))
    c.rect(nx, ny, nw, nh, (255, 255, 240), outline=(220, 210, 160))
    for j, line in enumerate(nlines):
        c.text(nx + 12, ny + 10 + j * 18, line, 12, fg, "meta")
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["12月杂事", "钥匙胚库存", "供应商"]], [["Errands", "Blank stock", "Suppliers"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_keying_doc(rng, scale, fonts):
    """A master-key schedule for a client's building in an online document, its comment column open: a colleague's
    comment on a door, the asker's own comment asking for the design work with the designer @-mentioned and the
    designer's reply under it, and a resolved one; the client's contact named in the document, the last editor
    and a viewer in the top bar."""
    k = content101(rng, *novel.item(rng, DOC101))
    c = Canvas(1280, 820, scale, (246, 246, 244), fonts)
    fg, grey, rule = (32, 32, 34), (104, 104, 110), (224, 224, 226)
    accent = rng.choice([(26, 115, 232), (180, 100, 20), (90, 60, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 28, 30, accent, radius=3)
    site = pick(rng, k, ["景泰大厦", "东湖实验学校", "滨江医院门诊楼"], ["Carrow House", "St Aldric's School", "Mill Lane Clinic"])
    c.text(58, 9, ui(rng, k, ["{s} · 总钥匙系统钥匙表"], ["{s} · master key schedule"]).format(s=site), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["最近修改：{n} · 今天 11:05"], ["Last edited by {n} · today 11:05"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 46, 760
    c.rect(px, 76, pw, 760, (255, 255, 255), outline=rule)
    c.text(px + 56, 110, ui(rng, k, ["{s} 钥匙表"], ["{s}: key schedule"]).format(s=site), 22, fg, "meta", bold=True)
    c.text(px + 56, 148, pick(rng, k, ["客户联系人：{n}（物业部）  版本：第3版"], ["Client contact: {n} (facilities)  Issue 3"]).format(n=d[2]),
           13, grey, "meta")
    heads = pick(rng, k, [["门位", "锁芯编号", "开启钥匙", "数量"]], [["Door", "Cylinder", "Opened by", "Keys"]])
    doors = pick(rng, k, [[("一楼大堂正门", "GM-01", "总钥匙 / 大堂", "4"), ("一楼机房", "GM-02", "总钥匙 / 工程", "2"),
                           ("二楼财务室", "SM-201", "总钥匙 / 二楼分区", "3"), ("二楼会议室", "SM-202", "总钥匙 / 二楼分区", "3"),
                           ("三楼档案室", "SM-301", "总钥匙 / 三楼分区", "2"), ("屋顶检修门", "GM-09", "总钥匙", "1")]],
                 [[("Ground floor main entrance", "GM-01", "Grand master / Lobby", "4"), ("Plant room", "GM-02", "Grand master / Works", "2"),
                   ("First floor accounts", "SM-201", "Master / First floor", "3"), ("First floor meeting room", "SM-202",
                                                                                      "Master / First floor", "3"),
                   ("Second floor archive", "SM-301", "Master / Second floor", "2"), ("Roof access", "GM-09", "Grand master", "1")]])
    ws = [250, 120, 250, 60]
    tx, ty = px + 56, 186
    c.rect(tx, ty, sum(ws), 32, mix((255, 255, 255), accent, 0.12))
    xx = tx
    for h, w in zip(heads, ws):
        c.text(xx + 10, ty + 8, h, 13, fg, "meta", bold=True)
        xx += w
    ty += 32
    anchors = []
    for row in doors:
        xx = tx
        c.rect(tx, ty + 33, sum(ws), 1, rule)
        for v, w in zip(row, ws):
            c.text(xx + 10, ty + 9, fit(c, v, 13, w - 16), 13, fg, "meta")
            xx += w
        anchors.append(ty)
        ty += 34
    c.rect(tx, 186, sum(ws), ty - 186, None, outline=rule)
    ty += 20
    ty = lines_at(c, tx, ty, pick(rng, k, ["说明：总钥匙由物业部统一保管，借出需登记。分区钥匙按楼层发放，丢失须整层换芯。"],
                                  ["Note: grand master keys stay with facilities and are signed out; floor masters are issued per "
                                   "floor, and a lost key means recoring the whole floor."]), 13, grey, "meta", pw - 120)
    ty += 14
    c.text(tx, ty, pick(rng, k, ["钥匙编号规则"], ["Key numbering"]), 16, fg, "meta", bold=True)
    ty += 32
    lines_at(c, tx, ty, pick(rng, k, ["GM 为总钥匙系列，SM 为分区系列，后三位为楼层加房号。钥匙上只刻编号，不刻门位。"],
                                 ["GM keys are the grand master series, SM the floor series; the last three digits are floor and "
                                  "room. Keys are stamped with the number only, never the door."]), 13, fg, "meta", pw - 120)
    cx = px + pw + 26
    cw = c.w - cx - 20
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    threads = [(d[1], pick(rng, k, ["机房要不要单独开一个系列？", "财务室的钥匙数量跟客户确认了吗？"],
                                 ["Should the plant room sit outside the master?", "Has the client confirmed key numbers for accounts?"]),
                anchors[1] - 30, "meta", []),
               (k["asker"], ask, anchors[3] - 20, "body", [(d[0], pick(rng, k, ACKS101, EN_ACKS101))]),
               (d[3], pick(rng, k, ["屋顶门的编号已改", "版本号已更新"], ["Roof door number corrected", "Issue number updated"]),
                anchors[5] + 40, "resolved", [])]
    y = 76
    for who, text, anchor, role, replies in threads:
        y = max(y, anchor)
        lines = wrap(c, text, 13, cw - 28)
        rlines = [wrap(c, rtext, 13, cw - 28) for _, rtext in replies]
        h = 60 + len(lines) * 20 + sum(46 + len(rl) * 20 for rl in rlines)
        mine = role == "body"
        c.rect(cx, y, cw, h, mix((255, 255, 255), accent, 0.06) if mine else (255, 255, 255), radius=8,
               outline=accent if mine else rule)
        face(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 46, y + 28, when101(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, "body" if mine else "meta")
            yy += 20
        yy += 6
        for (rwho, _), rl in zip(replies, rlines):
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            face(c, cx + 14, yy + 10, 20, rwho)
            c.text(cx + 42, yy + 11, fit(c, rwho, 12, cw - 150), 12, fg, "meta", bold=True)
            c.text_right(cx + cw - 14, yy + 12, ui(rng, k, ["刚刚"], ["just now"]), 11, grey, "time")
            yy += 38
            for line in rl:
                c.text(cx + 14, yy, line, 13, fg, "meta")
                yy += 20
            yy += 8
        y += h + 16
    return c, k["truth"]


def cx_counter_book(rng, scale, fonts):
    """The key counter's job book photographed: a printed ruled page with date, customer, job and taken-by columns
    filled in by hand, and a sticky note on the desk beside it addressed to the designer, the request written on it
    and the asker's signature under it."""
    k = content101(rng, *novel.item(rng, PAD101), no_size=0.15)
    c = Canvas(1000, 760, scale, (150, 118, 84), fonts)
    d = k["decoys"]
    for i in range(0, 760, 38):  # the desk's grain
        c.rect(0, i, c.w, 2, mix((150, 118, 84), (110, 84, 58), 0.5))
    paper, ink, blue = (250, 249, 244), (40, 42, 48), (34, 60, 150)
    px, py, pw, ph = 40, 30, 600, 700
    c.rect(px + 5, py + 6, pw, ph, (96, 74, 52))
    c.rect(px, py, pw, ph, paper)
    c.text(px + 30, py + 24, ui(rng, k, ["金钥匠 · 配匙修锁登记簿"], ["Wardkey · key counter book"]), 18, ink, "chrome", bold=True)
    c.text_right(px + pw - 30, py + 28, ui(rng, k, ["第 14 页"], ["Page 14"]), 12, ink, "chrome")
    heads = ui(rng, k, [["日期", "客户", "内容", "接单"]], [["Date", "Customer", "Job", "Taken by"]])
    ws = [70, 160, 220, 110]
    tx, ty = px + 20, py + 70
    xx = tx
    for h, w in zip(heads, ws):
        c.text(xx + 6, ty + 6, h, 13, ink, "chrome", bold=True)
        xx += w
    c.rect(tx, ty + 30, sum(ws), 2, ink)
    customers = others101(rng, k, 6)
    jobs = pick(rng, k, [["配 KW1 ×3", "换锁芯 C级", "保险箱忘密码", "车钥匙复制", "配门禁扣 ×2", "防盗门锁体维修"]],
                [["Cut 3 x KW1", "Swap cylinder", "Safe: lost code", "Copy car key", "2 x fobs", "Door lock repair"]])
    takers = [d[0], d[1], d[0], d[1], d[0], d[1]]
    days = ["12/13", "12/13", "12/14", "12/15", "12/15", "12/16"]
    y = ty + 40
    for i in range(13):
        c.rect(tx, y + 30, sum(ws), 1, (190, 196, 210))
        if i < 6:
            xx = tx
            for v, w in zip([days[i], customers[i], jobs[i], takers[i]], ws):
                # a hand writes a long name shorter or smaller, never cut off
                if pen_width(c, HAND101, v, 16) > w - 10:
                    v = v.split()[0]
                size = 16
                while size > 11 and pen_width(c, HAND101, v, size) > w - 10:
                    size -= 1
                pen_text(c, HAND101, xx + 6, y + 2 + (16 - size) / 2, v, size, blue, "meta")
                xx += w
        y += 42
    for xx in (tx + ws[0], tx + ws[0] + ws[1], tx + ws[0] + ws[1] + ws[2]):
        c.rect(xx, ty, 1, y - ty, (190, 196, 210))
    # the sticky note beside the book
    nx, nw = 672, 300
    size = 19
    to = pick(rng, k, ["给{n}：", "{n}，"], ["For {n}:", "{n} -"]).format(n=d[2])
    body = in_pen(c, HAND101, wrap, asked(rng, k, joined=True), size, nw - 40)
    sign = pick(rng, k, ["—— {n}", "{n} 留"], ["- {n}", "Thanks, {n}"]).format(n=k["asker"])
    nh = 40 + 34 + len(body) * 32 + 20 + 34 + 24
    ny = rng.randrange(120, max(121, c.h - nh - 40))
    c.rect(nx + 4, ny + 6, nw, nh, (110, 84, 58))
    c.rect(nx, ny, nw, nh, (252, 232, 120))
    c.rect(nx, ny, nw, 26, (246, 222, 100))
    y = ny + 36
    pen_text(c, HAND101, nx + 20, y, to, size, ink, "meta")
    y += 34
    for line in body:
        pen_text(c, HAND101, nx + 20, y, line, size, ink, "body")
        y += 32
    y += 20
    sw = in_pen(c, HAND101, lambda c: c.width(sign, size))
    if sign.startswith(k["asker"]):
        pen_text(c, HAND101, nx + nw - 24 - sw, y, k["asker"], size, ink, "sender")
        pen_text(c, HAND101, nx + nw - 24 - sw + in_pen(c, HAND101, lambda c: c.width(k["asker"], size)), y, sign[len(k["asker"]):], size,
                 ink, "meta")
    else:
        head = sign[:sign.index(k["asker"])]
        pen_text(c, HAND101, nx + nw - 24 - sw, y, head, size, ink, "meta")
        pen_text(c, HAND101, nx + nw - 24 - sw + in_pen(c, HAND101, lambda c: c.width(head, size)), y, k["asker"], size, ink, "sender")
    # a key on the desk
    c.circle(720, 40, 44, (196, 170, 90))
    c.circle(734, 54, 16, (150, 118, 84))
    c.rect(762, 56, 120, 12, (196, 170, 90), radius=3)
    photographed(c, rng)
    return c, k["truth"]


def cx_fitting_board(rng, scale, fonts):
    """A door fitting team's board with one card open over it: the card's title, its list, members, labels and due
    date, the description with the request, and the activity under it (the asker having added the card, a member
    joining, a colleague's comment @-mentioning another); the lists' edges and their cards showing either side."""
    k = fitter101(rng, *novel.item(rng, BOARD101), no_deadline=0.05)
    c = Canvas(1300, 780, scale, (40, 70, 110), fonts)
    base = rng.choice([(40, 70, 110), (70, 50, 90), (40, 90, 70)])
    dim = mix(base, (0, 0, 0), 0.5)
    c.rect(0, 0, c.w, c.h, dim)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, mix(dim, (0, 0, 0), 0.3))
    c.text(18, 12, ui(rng, k, ["坚盾门业 · 安装看板"], ["Stoutbar Doors · Fitting board"]), 15, (220, 222, 228), "chrome", bold=True)
    lists = [(ui(rng, k, ["待设计"], ["To design"]), 20), (ui(rng, k, ["已完成"], ["Done"]), c.w - 250)]
    cards = [[pick(rng, k, ["样板间门牌号", "售后回访卡"], ["Show flat door numbers", "Aftercare call card"]),
              pick(rng, k, ["展厅灯箱换画"], ["Showroom lightbox refresh"])],
             [pick(rng, k, ["报价单模板", "员工安全帽贴"], ["Quote template", "Hard hat stickers"]),
              pick(rng, k, ["工地围挡", "门店开业海报"], ["Site hoarding", "Shop opening poster"])]]
    for (name, lx), cs, who in zip(lists, cards, (d[3], d[4])):
        c.rect(lx, 60, 230, 360, mix(dim, (255, 255, 255), 0.62), radius=8)
        c.text(lx + 12, 72, name, 13, mix(fg, dim, 0.3), "chrome", bold=True)
        y = 104
        for i, t in enumerate(cs):
            c.rect(lx + 8, y, 214, 84, mix(dim, (255, 255, 255), 0.75), radius=6)
            c.text(lx + 18, y + 10, fit(c, t, 13, 190), 13, mix(fg, dim, 0.3), "meta")
            if i == 0:
                face(c, lx + 190, y + 50, 24, who)
            y += 96
    mx, mw, my = 280, 740, 56
    c.rect(mx, my, mw, c.h - my - 20, (244, 245, 247), radius=10)
    c.rect(mx + 22, my + 26, 18, 16, grey, radius=3)
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    if rng.random() < 0.5:
        title = pick(rng, k, ["设计：{d}"], ["Design: {d}"]).format(d=k["deliverable"])
    tl = wrap(c, title, 20, mw - 280)
    y = my + 22
    for line in tl:
        c.text(mx + 54, y, line, 20, fg, "meta", bold=True)
        y += 28
    c.text(mx + 54, y + 2, ui(rng, k, ["在列表 待设计 中"], ["in list To design"]), 12, grey, "chrome")
    c.text_right(mx + mw - 22, my + 20, "×", 22, grey, "chrome")
    y += 36
    main_w = mw - 260
    c.text(mx + 54, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(mx + 240, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    in_field = bool(k["deadline_text"]) and rng.random() < 0.5
    if in_field:
        c.text(mx + 400, y, ui(rng, k, ["截止日期"], ["Due date"]), 12, grey, "chrome", bold=True)
    y += 22
    xx = mx + 54
    for who in (d[0], d[1]):
        face(c, xx, y, 30, who)
        xx += 36
    c.text(mx + 54, y + 36, fit(c, "%s, %s" % (d[0], d[1]), 11, 180), 11, grey, "meta")
    lx = mx + 240
    for lab, col in zip(pick(rng, k, [["印刷", "安装部"]], [["Print", "Fitting"]]), [(97, 189, 79), (242, 214, 0)]):
        lx = chip(c, lx, y + 4, lab, 11, fg, col, "chrome")
    if in_field:
        c.rect(mx + 400, y + 2, min(c.width(due(k), 13) + 24, main_w - 160), 28, rule, radius=4)
        c.text(mx + 412, y + 7, fit(c, due(k), 13, main_w - 184), 13, fg, "body")
    y += 66
    c.text(mx + 54, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    context = pick(rng, k, ["这批门下月进场，样板间先装。", "开发商想看到统一的东西。"],
                   ["The doors go in next month, show flat first.", "The developer wants it all to match."])
    desc = context + "\n" + asked(rng, k, deadline=not in_field, joined=rng.random() < 0.6)
    for line in wrap(c, desc, 14, main_w - 20):
        c.text(mx + 54, y, line, 14, fg, "meta" if line in context else "body")
        y += 22
    y += 26
    c.text(mx + 54, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    face(c, mx + 54, y, 30, d[5])
    c.rect(mx + 94, y, main_w - 50, 34, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 106, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 52
    comment = "@%s %s" % (d[3], pick(rng, k, ["样板间照片放共享盘了", "门洞尺寸表更新了"], ["show flat photos are on the drive",
                                                                         "door openings sheet updated"]))
    face(c, mx + 54, y, 30, d[2])
    c.text(mx + 94, y, d[2], 13, fg, "meta", bold=True)
    c.text(mx + 102 + c.width(d[2], 13, True), y + 1, ui(rng, k, ["12月16日 08:50"], ["Dec 16, 8:50 AM"]), 11, grey, "time")
    cl = wrap(c, comment, 13, main_w - 70)
    c.rect(mx + 94, y + 22, main_w - 50, 16 + 20 * len(cl), (255, 255, 255), radius=6, outline=rule)
    for j, line in enumerate(cl):
        c.text(mx + 104, y + 30 + j * 20, line, 13, fg, "meta")
    y += 56 + 20 * len(cl)
    acts = [(ui(rng, k, ["{n} 加入了此卡片"], ["{n} joined this card"]), d[1], "meta", ui(rng, k, ["12月15日 17:20"], ["Dec 15, 5:20 PM"])),
            (ui(rng, k, ["{n} 将此卡片添加到 待设计"], ["{n} added this card to To design"]), k["asker"], "sender",
             ui(rng, k, ["12月15日 16:02"], ["Dec 15, 4:02 PM"]))]
    for template, who, role, stamp in acts:
        face(c, mx + 54, y, 30, who)
        named(c, mx + 94, y, runs(template, who, role), 13, fg)
        c.text(mx + 94, y + 20, stamp, 11, grey, "time")
        y += 46
    sx = mx + mw - 200
    c.text(sx, my + 150, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(sx, my + 174 + i * 40, 176, 32, rule, radius=4)
        c.text(sx + 14, my + 181 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_lock_screen(rng, scale, fonts):
    """A locksmith's phone lock screen: the clock, then notifications (a dispatch app's new job with its customer
    and dispatcher, "X shared with you" from a documents app carrying the asker's note with the request, a missed
    call, a chat message from the crew's group)."""
    k = content101(rng, *novel.item(rng, SHARE101))
    top, bottom = rng.choice([((30, 40, 70), (120, 90, 130)), ((20, 60, 70), (150, 150, 110)), ((50, 50, 56), (140, 120, 100))])
    c = Canvas(390, 844, scale, top, fonts)
    for i in range(0, 844, 6):
        c.rect(0, i, 390, 6, mix(top, bottom, i / 844))
    d = k["decoys"]
    white = (255, 255, 255)
    clock = "%d:%02d" % (rng.randrange(7, 12), rng.randrange(0, 60))
    c.text(28, 14, clock, 14, white, "chrome", bold=True)
    c.text_right(366, 14, "5G  86%", 13, white, "chrome")
    c.draw.arc([c.px(188), c.px(38), c.px(202), c.px(56)], 180, 360, fill=white, width=max(1, c.px(2)))
    c.rect(185, 47, 20, 16, white, radius=3)
    c.text(195 - c.width(ui(rng, k, ["12月16日 星期二"], ["Tuesday, 16 December"]), 16) / 2, 84,
           ui(rng, k, ["12月16日 星期二"], ["Tuesday, 16 December"]), 16, white, "chrome")
    c.text(195 - c.width(clock, 72, True) / 2, 104, clock, 72, white, "chrome", bold=True)
    card, fg, grey = (236, 236, 240), (20, 22, 28), (96, 100, 110)
    x, w = 12, 366
    notes = []
    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared with you"])
    doc = pick(rng, k, ["《%s》需求", "%s 文案"], ["%s brief", "%s - wording"]) % k["deliverable"]
    notes.append(("share", ui(rng, k, ["云文档"], ["Docs"]), ui(rng, k, ["5分钟前"], ["5m ago"])))
    notes.append(("job", ui(rng, k, ["锁事通"], ["Tumblerdesk"]), ui(rng, k, ["现在"], ["now"])))
    notes.append(("call", ui(rng, k, ["电话"], ["Phone"]), ui(rng, k, ["12分钟前"], ["12m ago"])))
    notes.append(("chat", ui(rng, k, ["微聊"], ["Chatter"]), ui(rng, k, ["30分钟前"], ["30m ago"])))
    if rng.random() < 0.5:
        notes[0], notes[1] = notes[1], notes[0]
    y = 210
    for kind, app, stamp in notes:
        if kind == "share":
            note = asked(rng, k, joined=rng.random() < 0.6)
            vl = wrap(c, verb.format(n=k["asker"]), 14, w - 28)
            nl = wrap(c, note, 13, w - 28)
            h = 40 + len(vl) * 20 + 22 + len(nl) * 19 + 12
        elif kind == "job":
            h = 40 + 20 + 19 * 2 + 12
        else:
            h = 40 + 20 + 19 + 12
        if y + h > c.h - 90:
            break
        c.rect(x, y, w, h, card, radius=16)
        c.rect(x + 14, y + 12, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(x + 42, y + 14, app, 12, grey, "chrome")
        c.text_right(x + w - 14, y + 14, stamp, 11, grey, "time")
        yy = y + 40
        if kind == "share":
            for line in vl:
                if k["asker"] in line:
                    i = line.index(k["asker"])
                    named(c, x + 14, yy, [p for p in ((line[:i], "meta"), (k["asker"], "sender"), (line[i + len(k["asker"]):], "meta"))
                                          if p[0]], 14, fg, bold=True)
                else:
                    c.text(x + 14, yy, line, 14, fg, "meta", bold=True)
                yy += 20
            c.text(x + 14, yy, fit(c, doc, 13, w - 28), 13, grey, "meta")
            yy += 22
            for line in nl:
                c.text(x + 14, yy, line, 13, fg, "body")
                yy += 19
        elif kind == "job":
            c.text(x + 14, yy, fit(c, ui(rng, k, ["新派单 · 派单员 {n}"], ["New job from {n}"]).format(n=d[1]), 14, w - 28), 14, fg, "meta",
                   bold=True)
            yy += 20
            c.text(x + 14, yy, fit(c, pick(rng, k, ["客户 {n} · 反锁开门", "客户 {n} · 换锁芯"], ["{n} · locked out", "{n} · cylinder swap"])
                                   .format(n=d[4]), 13, w - 28), 13, fg, "meta")
            yy += 19
            c.text(x + 14, yy, fit(c, pick(rng, k, ["锦绣路 88 号 3 单元 1202", "和平街 17 号"], ["14 Tanner's Row, flat 3", "2 Quay Street"]), 13,
                                   w - 28), 13, fg, "meta")
        elif kind == "call":
            c.text(x + 14, yy, fit(c, d[2], 14, w - 28), 14, fg, "meta", bold=True)
            yy += 20
            c.text(x + 14, yy, ui(rng, k, ["未接来电 (2)"], ["Missed call (2)"]), 13, fg, "meta")
        else:
            c.text(x + 14, yy, fit(c, ui(rng, k, ["城东开锁组"], ["East crew"]), 14, w - 28), 14, fg, "meta", bold=True)
            yy += 20
            c.text(x + 14, yy, fit(c, d[3] + colon(k) + pick(rng, k, CHATTER101, EN_CHATTER101), 13, w - 28), 13, fg, "meta")
        y += h + 10
    c.circle(40, c.h - 84, 50, mix(top, (0, 0, 0), 0.3))
    c.circle(c.w - 90, c.h - 84, 50, mix(top, (0, 0, 0), 0.3))
    c.rect(130, c.h - 14, 130, 5, white, radius=3)
    return c, k["truth"]


LOOKS101 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS101, "novel101.")
