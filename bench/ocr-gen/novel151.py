#!/usr/bin/python3 -B
"""A hundred-and-fifty-first group of screens, all from tyre shops and
wheel-alignment garages (the fitters' group chat on a phone with a worn tyre's
photo and a voice message in it, a supplier's mail forwarded by the branch
manager and read in a two-pane desktop client, the workshop system open on an
internal request record with the day's bookings beside it and a toast over
it, an alignment printout on the counter photographed with a sticky note
handwritten on it, the chain's desktop team channel in its compact layout, an
online form's responses open on one branch's answers, a desktop calendar's
week with an invite's details open, a task board with a card opened over
it), with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel151.py --out DIR [--seed novel151] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel151.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON151 = "单凌包兰楼尤闵欧"
RARE151 = "轩庆"
GIVEN151 = ["守衡", "正途", "稳舟", "定方", "钧正", "铮平", "乘远", "履平", "若砥", "启轩", "慕衡", "曜川"]
EN_FIRST151 = ["Seaborn", "Clement", "Emmot", "Petronel", "Mahault", "Nichola", "Juliana", "Alinor", "Matilda", "Milo"]
EN_LAST151 = ["Gollop", "Scarrott", "Mayhew", "Tickner", "Axtell", "Tranter", "Lugg", "Tyrrell", "Pilbeam", "Goodhew", "Chilcott",
              "Widdicombe"]
PINYIN151 = ["Shan Shouheng", "Ling Zhengtu", "Bao Wenzhou", "Lan Dingfang", "Lou Muheng", "Ou Qixuan"]

ASKS151 = ["店里想请设计帮忙出一版{d}", "{d}想麻烦设计老师弄一下", "门店这边急需一个{d}", "能否请设计部做个{d}"]
EN_ASKS151 = ["Could design knock up a {d} for the branch?", "We're after a {d}, if design can help",
              "Any chance design could do us a {d}?", "The branch needs a {d}"]
# forecourt and workshop signs are measured large, tags and cards small, leaflets as pages, posts in pixels
LARGE151 = ([("宽4.6米 高0.75米", "4.6m×0.75m"), ("260×65厘米", "260cm×65cm"), ("1650×420mm", "1650mm×420mm"), ("A0 横向", "A0")],
            [("4.6 m across, 0.75 m tall", "4.6m×0.75m"), ("260 x 65 cm", "260cm×65cm"), ("1650 x 420 mm", "1650mm×420mm"),
             ("A0, landscape", "A0")])
SMALL151 = ([("52×92毫米", "52mm×92mm"), ("A7 双面印", "A7"), ("38×140毫米 长条", "38mm×140mm")],
            [("52 x 92 mm", "52mm×92mm"), ("A7, printed both sides", "A7"), ("38 by 140 mm, a long strip", "38mm×140mm")])
PAGE151 = ([("A4 三折页", "A4"), ("A5 单张双面", "A5")],
           [("A4, folded in three", "A4"), ("A5, double-sided", "A5")])
SCREEN151 = ([("1280*1280 方图", "1280×1280"), ("1080*1500 竖图", "1080×1500"), ("1440*1800", "1440×1800")],
             [("1280 x 1280 px, square", "1280×1280"), ("1080 by 1500 pixels", "1080×1500"), ("1440 x 1800", "1440×1800")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT151 = [(("雪地胎预约海报", "雪地胎预约"), ("snow tyre booking poster", "snow tyre booking"), [LARGE151, SCREEN151]),
           (("免费补胎活动图", "免费补胎"), ("free puncture repair post", "puncture repair"), [SCREEN151]),
           (("轮毂修复前后对比图", "轮毂修复"), ("alloy wheel refurb before-and-after graphic", "wheel refurb"), [SCREEN151])]
MAIL151 = [(("换胎工位墙面喷绘", "工位墙面"), ("fitting bay wall graphic", "fitting bay wall"), [LARGE151]),
           (("轮胎仓储服务宣传单", "轮胎仓储"), ("tyre hotel storage leaflet", "tyre hotel"), [PAGE151, SMALL151]),
           (("供应商联合促销横幅", "联合促销"), ("supplier co-promotion banner", "co-promotion banner"), [LARGE151])]
RECORD151 = [(("四轮定位报告封套", "定位报告封套"), ("alignment report wallet", "report wallet"), [PAGE151]),
             (("取车钥匙吊牌", "钥匙吊牌"), ("set of customer key fob tags", "key fob tags"), [SMALL151]),
             (("胎纹深度自查卡", "胎纹深度"), ("tread depth check card", "tread depth card"), [SMALL151, PAGE151])]
PHOTO151 = [(("定位地沟安全警示牌", "地沟警示牌"), ("alignment pit safety sign", "pit safety sign"), [LARGE151]),
            (("休息室免费饮品牌", "免费饮品牌"), ("customer lounge refreshments card", "lounge refreshments"), [PAGE151, SMALL151]),
            (("保养后视镜吊卡", "后视镜吊卡"), ("rear-view mirror service tag", "mirror service tag"), [SMALL151])]
CHANNEL151 = [(("新分店开业周宣传图", "开业周"), ("new branch opening-week post", "opening-week post"), [SCREEN151]),
              (("免费胎压检查日横幅", "胎压检查日"), ("free tyre pressure check day banner", "pressure check day"), [LARGE151, SCREEN151]),
              (("换胎集点卡", "集点卡"), ("fitting rewards card", "rewards card"), [SMALL151])]
FORM151 = [(("工位编号挂牌", "工位编号"), ("set of bay number boards", "bay number boards"), [LARGE151, PAGE151]),
           (("轮胎三年保障卡", "三年保障卡"), ("three-year tyre cover card", "tyre cover card"), [SMALL151]),
           (("防爆胎说明折页", "防爆胎说明"), ("run-flat tyre explainer", "run-flat explainer"), [PAGE151])]
INVITE151 = [(("雨天行车讲座海报", "雨天行车讲座"), ("wet-weather driving talk poster", "wet-weather driving talk"), [LARGE151, SCREEN151]),
             (("新定位仪启用公告图", "定位仪启用"), ("new alignment rig announcement", "alignment rig announcement"), [SCREEN151]),
             (("技师工装背部字样", "工装背部"), ("technicians' jacket back print", "jacket back print"), [SMALL151, LARGE151])]
CARD151 = [(("旧胎回收点指示牌", "旧胎回收点"), ("old tyre drop-off sign", "tyre drop-off sign"), [LARGE151]),
           (("动平衡服务价目卡", "动平衡服务"), ("wheel balancing menu card", "balancing menu"), [PAGE151, SMALL151]),
           (("店内电视轮播图", "电视轮播"), ("reception TV slide", "reception TV slide"), [SCREEN151])]

SIZE_FORMS151 = ["出图尺寸{s}", "做成品{s}", "画幅给{s}"]
EN_SIZE_FORMS151 = ["{s} on the finished job", "with {s} as the size", "{s} once made up"]
DEADLINES151 = [("冬季换胎高峰前", "冬季换胎高峰"), ("4月18日上午九点前", "4月18日上午九点"), ("新定位仪到货前", "新定位仪到货"),
                ("五一自驾高峰前", "五一自驾高峰"), ("门店周年庆前", "门店周年庆"), ("下周一早上开门前", "下周一早上开门")]
EN_DEADLINES151 = [("before the winter tyre rush", "winter tyre rush"), ("by 9am on the 18th", "9am on the 18th"),
                   ("before the new alignment rig arrives", "new alignment rig arrives"),
                   ("ahead of the bank holiday getaway", "bank holiday getaway"), ("by Monday's opening", "Monday's opening")]
DEADLINE_FORMS151 = ["{t}务必到店", "{t}交稿就来得及", "{t}得装好"]
EN_DEADLINE_FORMS151 = ["it needs to be up {t}", "{t} at the very latest", "ready {t}, ideally"]
CHATTER151 = ["扒胎机的气管又漏气了", "225/45R17 的库存只剩四条", "平衡块快用完了，记得补货", "卧式千斤顶周五送修", "下午三点有辆商务车约了定位"]
EN_CHATTER151 = ["The tyre changer's air line is leaking again", "Down to four 225/45 R17s in stock", "We're nearly out of balance weights",
                 "Trolley jack goes off for repair Friday", "Van booked in for tracking at 3"]
ACKS151 = ["好，把门店照片发我", "收到，明天给个草稿", "行，我拿总部那套模板改", "没问题，文案最后谁来定？"]
EN_ACKS151 = ["Sure, send me a photo of the bay", "Draft to you tomorrow", "I'll adapt head office's template",
              "No problem, who signs off the wording?"]


person151 = novel.person_of(EN_FIRST151, EN_LAST151, PINYIN151, ["Shan", "Ling", "Lou"], RARE151, COMMON151, GIVEN151,
                            rare_share=0.02)


WORDS151 = dict(person=person151, asks=(ASKS151, EN_ASKS151), deadlines=(DEADLINES151, EN_DEADLINES151),
                size_forms=(SIZE_FORMS151, EN_SIZE_FORMS151), deadline_forms=(DEADLINE_FORMS151, EN_DEADLINE_FORMS151),
                mend=novel.as_written)


content151 = novel.content_of(WORDS151, EN_FIRST151, EN_LAST151)


def when151(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "08:26", "昨天 18:50"], ["just now", "6 min ago", "8:26 AM", "Yesterday 6:50 PM"])


def others151(rng, k, n):
    """n more people of the screen (customers, fitters, reps) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person151)


def plate(rng, k):
    """A registration as the booking list shows it."""
    if k["english"]:
        return "%s%s%d %s" % (rng.choice("BDKLMRSY"), rng.choice("AEFHJKNPT"), rng.randrange(10, 75), "".join(rng.sample("BCDFGHKLNRTVXY", 3)))
    return "%s%s·%d%s%d" % (rng.choice("浙苏沪皖"), rng.choice("ABCE"), rng.randrange(10, 99), rng.choice("DFHKLX"), rng.randrange(10, 99))


HAND151 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
SHOPS151 = (["稳途轮胎", "衡轮汽车服务", "正驰四轮定位中心"], ["Kerbline Tyres", "Truetrack Wheel Alignment", "Gripwell Tyre & Tracking"])
SUPPLIERS151 = (["锐行轮胎华东分销", "固途橡胶渠道部"], ["Broadgate Tyre Distribution", "Castleford Rubber Trade"])
SERVICES151 = (["四轮定位", "换胎 ×4", "补胎", "动平衡", "换季拆装"], ["Tracking", "4 tyres", "Puncture", "Balancing", "Seasonal swap"])


def face_ink(name, dark):
    """A name's colour in a compact channel: its avatar's colour, lifted on a dark screen."""
    colour = gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]
    return mix(colour, (255, 255, 255), 0.35) if dark else mix(colour, (0, 0, 0), 0.25)


def tyre(c, x, y, d, rubber=(34, 34, 36), rim=(176, 178, 184)):
    """A wheel seen side on: the tyre, its alloy and the hub, a few spokes' gaps."""
    c.circle(x, y, d, rubber)
    c.circle(x + d * 0.2, y + d * 0.2, d * 0.6, rim)
    for i in range(5):
        c.circle(x + d * (0.3 + 0.14 * (i % 3)), y + d * (0.3 + 0.18 * (i // 3)), d * 0.1, mix(rim, rubber, 0.5))
    c.circle(x + d * 0.43, y + d * 0.43, d * 0.14, mix(rim, (0, 0, 0), 0.3))


# ---------------------------------------------------------------- looks

def cx_fitters_chat(rng, scale, fonts):
    """The fitters' group chat on a phone: the manager @-mentioning a fitter about a car on the ramp, a voice message,
    a worn tyre's photo, chatter, then the asker (her name over her bubbles) with a photo of the faded old sign now
    and then and the request; a fitter answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content151(rng, *novel.item(rng, CHAT151))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS151)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·门店群(%d)"], ["{s} crew (%d)"]).format(s=shop) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 260), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    secs = rng.randrange(4, 30)
    items = [("time", ui(rng, k, ["周四 08:12"], ["Thu 8:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["二号工位那台SUV做完定位把报告打出来", "客户十点来取车，胎压按标准打好"],
                                           ["bay 2's SUV wants its alignment printout when done",
                                            "customer collects at 10, pressures to spec please"])), "meta"),
             (d[5], "voice", "meta"),
             (d[4], "tread", "meta"),
             (d[4], pick(rng, k, ["这条胎侧鼓包了，客户还想补，劝了换新", "胎纹都磨平了，还跑了两万公里"],
                         ["Bulge on the sidewall, talked him into a new one", "Tread's bald and he's done another 12,000 miles"]), "meta"),
             (d[2], pick(rng, k, CHATTER151, EN_CHATTER151), "meta"),
             ("time", when151(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "sign", "meta"))
    items.append((k["asker"], pick(rng, k, ["现在门口那张还是三年前做的，颜色都褪了", "隔壁那家店的宣传图做得比咱们精神多了"],
                                   ["The one by our door is three years old and faded", "The place down the road has much smarter ones"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS151, EN_ACKS151), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末前给你们看", "好，我今晚先排一版"], ["I'll do it, you'll see it before the weekend",
                                                                      "Leave it with me tonight"]), "meta"))

    def voice(c, name, text, role, y):
        w = 74 + secs * 4
        c.rect(56, y, w, 38, th["other"], radius=8)
        c.text(68, y + 9, ")))", 14, fg, "chrome")
        c.text(64 + w, y + 11, "%d\"" % secs, 12, grey, "meta")
        return y + 50

    def tread(c, name, text, role, y):
        c.rect(56, y, 190, 124, (128, 126, 120), radius=6)
        tyre(c, 84, y + 8, 108)
        c.rect(200, y + 20, 10, 86, (230, 190, 40), radius=3)  # the depth gauge held up to it
        return y + 136

    def sign(c, name, text, role, y):
        c.rect(56, y, 190, 110, (196, 200, 204), radius=6)
        c.rect(68, y + 14, 166, 60, mix((200, 60, 50), (235, 230, 220), 0.55))
        c.rect(80, y + 26, 90, 12, (240, 236, 228))
        c.rect(80, y + 46, 130, 8, (240, 236, 228))
        c.rect(68, y + 78, 166, 20, (120, 120, 124))
        return y + 122

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"voice": voice, "tread": tread, "sign": sign})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A supplier's mail forwarded by the branch manager, read in a two-pane desktop client: the message list with the
    forward selected among the area manager's and the supplier's mail, and the reading pane with From (the asker),
    To (the designer, signed in) and Cc rows, her note with the request and her signature, and under it the forwarded
    message's own header (the supplier's rep as its sender, the asker as its recipient) and text."""
    k = content151(rng, *novel.item(rng, MAIL151), no_size=0.1)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(0, 95, 184), (196, 80, 20), (40, 110, 60)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOPS151)
    supplier = pick(rng, k, *SUPPLIERS151)
    rep = d[3]
    # the rail and the top bar
    c.rect(0, 0, 56, c.h, mix(accent, (0, 0, 0), 0.3))
    for i in range(5):
        c.rect(16, 70 + i * 50, 24, 20, mix(accent, (255, 255, 255), 0.45 if i else 0.9), radius=4)
    c.rect(56, 0, c.w - 56, 50, (247, 248, 250))
    c.rect(56, 50, c.w - 56, 1, rule)
    c.rect(80, 10, 360, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(98, 16, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, grey, "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, fg, "meta")
    # the message list
    lx, lw = 56, 340
    c.rect(lx + lw, 51, 1, c.h - 51, rule)
    c.text(lx + 18, 66, ui(rng, k, ["收件箱"], ["Inbox"]), 17, fg, "chrome", bold=True)
    c.text_right(lx + lw - 16, 70, ui(rng, k, ["按日期"], ["By date"]), 11, grey, "chrome")
    theirs = pick(rng, k, ["春季联合促销：合作门店物料说明", "合作门店形象升级通知"],
                  ["Spring co-promotion: materials for partner branches", "Partner branch refresh: what you need to know"])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    more = others151(rng, k, 3)
    rows = [(k["asker"], subject, True), (rep, theirs, False),
            (d[4], pick(rng, k, ["本周各店销量汇总", "下月排班表"], ["This week's branch sales", "Next month's rota"]), False),
            (d[5], pick(rng, k, ["定位仪年检预约确认", "工位地面翻新报价"], ["Alignment rig calibration booked", "Quote: bay floor resurfacing"]),
             False),
            (more[0], pick(rng, k, ["发票已开，请查收", "客户投诉回访记录"], ["Your invoice is attached", "Customer callback notes"]), False),
            (more[1], pick(rng, k, ["三月轮胎返利对账单"], ["March tyre rebate statement"]), False),
            (more[2], pick(rng, k, ["消防检查通知"], ["Fire safety inspection notice"]), False)]
    if rng.random() < 0.5:  # something newer has come in over the forward
        rows.insert(0, (d[1], pick(rng, k, ["回复：周六人手安排"], ["Re: Saturday cover"]), False))
    stamps = ui(rng, k, [["09:31", "09:05", "昨天", "昨天", "周一", "4月4日", "4月3日", "4月1日"]],
                [["9:31 AM", "9:05 AM", "Yesterday", "Yesterday", "Mon", "4 Apr", "3 Apr", "1 Apr"]])[8 - len(rows):]
    rows = [r + (when,) for r, when in zip(rows, stamps)]
    y = 104
    for who, subj, sel, when in rows:
        if sel:
            c.rect(lx + 1, y - 10, lw - 1, 82, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 10, 3, 82, accent)
        c.text(lx + 20, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 1, when, 11, grey, "time")
        c.text(lx + 20, y + 21, fit(c, subj, 12, lw - 40), 12, fg, "meta")
        c.text(lx + 20, y + 41, fit(c, pick(rng, k, ["您好，详见附件……", "各位好，下面是……"], ["Hello, please find…", "Hi all, below is…"]),
                                    12, lw - 40), 12, grey, "meta")
        c.rect(lx + 1, y + 71, lw - 1, 1, rule)
        y += 82
    # the reading pane
    x = lx + lw + 32
    w = c.w - x - 32
    y = lines_at(c, x, 68, subject, 19, fg, "meta", w, 1.35, bold=True) + 10
    face(c, x, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, y, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, y - 1, k["asker"], 14, fg, "sender", bold=True)
    mail = {"稳途轮胎": "wentu-tyre.cn", "衡轮汽车服务": "henglun-auto.cn", "正驰四轮定位中心": "zhengchi-dingwei.cn",
            "Kerbline Tyres": "kerblinetyres.co.uk", "Truetrack Wheel Alignment": "truetrack.co.uk",
            "Gripwell Tyre & Tracking": "gripwell.co.uk"}[shop]
    c.text(x + 58 + lab + c.width(k["asker"], 14, True), y, "<manager@%s>" % mail, 12, grey, "meta")
    c.text_right(x + w, y, ui(rng, k, ["4月9日 周三 09:05"], ["Wed 9 Apr, 09:05"]), 12, grey, "time")
    c.text(x + 52, y + 22, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, y + 22, me, 12, fg, "meta")
    c.text(x + 52, y + 42, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, y + 42, d[1], 12, fg, "meta")
    y += 72
    c.rect(x, y, w, 1, rule)
    y += 18
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{s}的邮件转给你，他们这季度给合作门店出钱做物料，要求见下面。",
                            "供应商那边发来的通知在下面，咱们店在名单上。"],
                   ["Forwarding this from {s}: they're paying for materials at partner branches this quarter, details below.",
                    "The supplier's note is underneath; we're on their list."]).format(s=supplier)
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, fit(c, ui(rng, k, ["店长 · {s}"], ["Branch manager · {s}"]).format(s=shop), 12, w), 12, grey, "meta")
    y += 58
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "quote")
    y += 22
    rmail = {"锐行轮胎华东分销": "qudao@ruixing-tyre.cn", "固途橡胶渠道部": "qudao@gutu-rubber.cn",
             "Broadgate Tyre Distribution": "trade@broadgatetyres.co.uk", "Castleford Rubber Trade": "partners@castlefordrubber.co.uk"}[supplier]
    head = [(labels[0], "%s <%s>" % (rep, rmail)),
            (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["2025年4月8日 周二 16:40"], ["Tue, 8 Apr 2025 at 16:40"])),
            (ui(rng, k, ["主题："], ["Subject:"]), theirs),
            (labels[1], k["asker"])]
    hl = max(c.width(l, 12) for l, _ in head) + 8
    for label, value in head:
        c.text(x, y, label, 12, grey, "quote")
        c.text(x + hl, y, fit(c, value, 12, w - hl), 12, grey, "quote")
        y += 19
    y += 10
    quoted = pick(rng, k, ["各合作门店：本季度凡进货满两百条的门店，可申请一次店内物料制作费用，画面须使用品牌新版标识，"
                           "完成后请拍照回传。有问题联系区域渠道经理。{s}"],
                  ["Dear partners, branches taking 200 tyres or more this quarter can claim back one set of in-store "
                   "materials. Artwork must carry the new logo; send us a photo once it is up. Any questions, ask your "
                   "area rep. {s}"]).format(s=supplier)
    top = y
    for line in wrap(c, quoted, 13, w - 20):
        if y + 20 > c.h - 70:
            break
        c.text(x + 14, y, line, 13, grey, "quote")
        y += 21
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 60 < c.h:
        c.rect(x, y + 12, 230, 42, (255, 255, 255), radius=6, outline=rule)
        c.rect(x + 10, y + 22, 18, 22, (219, 68, 55), radius=3)
        c.text(x + 38, y + 14, ui(rng, k, ["新版标识使用规范.pdf"], ["new-logo-guide.pdf"]), 12, fg, "meta")
        c.text(x + 38, y + 32, "%.1f MB" % rng.uniform(0.8, 6.0), 11, grey, "meta")
    return c, k["truth"]


def cx_workshop_record(rng, scale, fonts):
    """The workshop system open on an internal request record: label and value rows (requested by the asker, her
    branch, assigned to the designer, cc the area manager, the size and the date needed), the details; the day's
    bookings down the right with customers, cars and fitters; a toast for a new booking over the corner."""
    k = content151(rng, *novel.item(rng, RECORD151), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 130), (222, 225, 230)
    accent = rng.choice([(214, 110, 20), (30, 90, 160), (0, 120, 100)])
    d = k["decoys"]
    me = d[5]
    shop = pick(rng, k, *SHOPS151)
    c.rect(0, 0, 190, c.h, (36, 40, 48))
    c.text(20, 18, ui(rng, k, ["车间通"], ["BayBook"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["预约", "工单", "轮胎库存", "客户", "内部需求", "报表"]],
                             [["Bookings", "Job cards", "Tyre stock", "Customers", "Internal requests", "Reports"]])):
        if i == 4:
            c.rect(0, 70 + i * 44, 190, 42, accent)
        c.text(22, 82 + i * 44, m, 13, (236, 240, 244), "chrome", bold=i == 4)
    c.rect(190, 0, c.w - 190, 54, (255, 255, 255))
    c.rect(190, 54, c.w - 190, 1, rule)
    c.text(214, 18, fit(c, ui(rng, k, ["{s} / 内部需求 / 详情"], ["{s} / Internal requests / Detail"]).format(s=shop), 13, 600), 13, grey,
           "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    px, pw = 214, 660
    c.rect(px, 74, pw, c.h - 94, (255, 255, 255), radius=6, outline=rule)
    no = "IR-%05d" % rng.randrange(1000, 99999)
    c.text(px + 24, 94, no, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 19, True), 97, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 130, fit(c, capital(k["deliverable"]), 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 162, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["门店"], ["Branch"]), shop, "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 130
    y = face_rows(c, px + 24, 180, rows, (k["asker"], d[0], d[1]), lab, pw - lab - 60, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["上次总部巡店说店里的物料太旧了，想趁这次一起换掉。\n"],
                    ["Head office's last visit said our in-store bits look tired, so we'd like to refresh them.\n"]) + text
    c.rect(px + 24, y + 26, pw - 48, 150, (250, 251, 252), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.6)
    y += 196
    c.text(px + 24, y, ui(rng, k, ["附件：门店照片_工位区.jpg（2.1MB）"], ["Attachment: bay-photo.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 40
    c.text(px + 24, y, ui(rng, k, ["处理记录"], ["History"]), 14, grey, "chrome")
    log = [ui(rng, k, ["{a} 指派给 {b}"], ["{a} assigned this to {b}"]).format(a=me, b=d[0]),
           ui(rng, k, ["{a} 提交了需求"], ["{a} raised this request"]).format(a=k["asker"])]
    for line, when in zip(log, ui(rng, k, [["今天 08:10", "昨天 18:50"]], [["Today 08:10", "Yesterday 18:50"]])):
        y += 28
        c.circle(px + 26, y + 5, 8, grey)
        named(c, px + 44, y, fit(c, line, 13, pw - 200), k["asker"], 13, fg, "meta")
        c.text_right(px + pw - 24, y, when, 12, grey, "time")
    # the day's bookings
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 74, sw, c.h - 170, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["今日预约"], ["Today's bookings"]), 15, fg, "chrome", bold=True)
    customers = others151(rng, k, 8)
    walk = customers.pop()
    services = ui(rng, k, [SERVICES151[0]], [SERVICES151[1]])
    fitters = [d[2], d[4], d[2], d[4], d[2], d[4], d[2]]
    y = 128
    for i, (who, hour) in enumerate(zip(customers, ["08:30", "09:40", "11:00", "11:45", "13:30", "14:15", "15:10"])):
        c.text(sx + 18, y, hour, 12, grey, "time")
        c.text(sx + 72, y, fit(c, who, 13, sw - 170), 13, fg, "meta", bold=True)
        c.text_right(sx + sw - 16, y, plate(rng, k), 11, grey, "meta")
        c.text(sx + 72, y + 20, fit(c, "%s · %s" % (rng.choice(services), fitters[i]), 12, sw - 90), 12, grey, "meta")
        c.rect(sx + 18, y + 44, sw - 36, 1, rule)
        y += 58
    # the toast
    tw = 360
    tx, ty = c.w - tw - 24, c.h - 82
    c.rect(tx + 3, ty + 4, tw, 58, (190, 194, 200), radius=8)
    c.rect(tx, ty, tw, 58, (36, 40, 48), radius=8)
    c.circle(tx + 14, ty + 18, 22, accent)
    c.text(tx + 46, ty + 9, ui(rng, k, ["新预约"], ["New booking"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 46, ty + 31, fit(c, ui(rng, k, ["{n} · 16:20 · 四轮定位"], ["{n} · 4:20 PM · tracking"]).format(n=walk), 12, tw - 70), 12,
           (210, 214, 220), "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_printout_photo(rng, scale, fonts):
    """The front counter photographed: the alignment printout of a customer's car (customer, registration, the
    fitter, the angles before and after), a car key with its paper tag, and a sticky note stuck over the printout,
    handwritten to the designer with the request and signed by the asker under it."""
    k = content151(rng, *novel.item(rng, PHOTO151), no_size=0.15)
    c = Canvas(1000, 780, scale, (150, 146, 140), fonts)
    d = k["decoys"]
    top = rng.choice([(176, 172, 164), (120, 128, 136), (190, 180, 160)])
    c.rect(0, 0, c.w, c.h, top)
    ink = (36, 36, 40)
    shop = pick(rng, k, *SHOPS151)
    # the printout
    px, py, pw, ph = 30, 40, 390, 700
    c.rect(px + 5, py + 6, pw, ph, mix(top, (0, 0, 0), 0.3))
    c.rect(px, py, pw, ph, (252, 252, 250))
    c.text(px + 24, py + 22, fit(c, shop, 15, pw - 48), 15, ink, "chrome", bold=True)
    c.text(px + 24, py + 50, ui(rng, k, ["四轮定位检测报告"], ["WHEEL ALIGNMENT REPORT"]), 17, ink, "chrome", bold=True)
    c.rect(px + 24, py + 82, pw - 48, 2, ink)
    fields = [(ui(rng, k, ["客户"], ["Customer"]), d[3]), (ui(rng, k, ["车牌"], ["Reg."]), plate(rng, k)),
              (ui(rng, k, ["技师"], ["Technician"]), d[2]), (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2025-04-09 10:14"], ["09/04/2025 10:14"]))]
    for i, (label, value) in enumerate(fields):
        xx = px + 24 + (i % 2) * 180
        yy = py + 96 + (i // 2) * 26
        c.text(xx, yy, label, 12, (100, 100, 104), "chrome")
        c.text(xx + 66, yy, fit(c, value, 12, 108), 12, ink, "meta")
    heads = ui(rng, k, [["项目", "调整前", "调整后", "标准"]], [["", "Before", "After", "Spec"]])
    names = ui(rng, k, [["左前前束", "右前前束", "左前外倾", "右前外倾", "主销后倾", "后轮总前束"]],
               [["Toe FL", "Toe FR", "Camber FL", "Camber FR", "Caster", "Rear total toe"]])
    y = py + 168
    cols = [0, 112, 180, 246]
    for cx, h in zip(cols, heads):
        c.text(px + 24 + cx, y, h, 12, ink, "chrome", bold=True)
    y += 26
    c.rect(px + 24, y - 4, pw - 48, 1, ink)
    for name in names:
        before = "%+d°%02d'" % (rng.choice([-1, 0, 0]), rng.randrange(0, 59))
        after = "%+d°%02d'" % (0, rng.randrange(0, 15))
        c.text(px + 24, y + 4, name, 12, ink, "meta")
        c.text(px + 24 + cols[1], y + 4, before, 12, (190, 40, 40), "meta")
        c.text(px + 24 + cols[2], y + 4, after, 12, (30, 130, 60), "meta")
        c.text(px + 24 + cols[3], y + 4, "0°00'±0°15'", 12, (100, 100, 104), "meta")
        y += 30
    for i in range(2):  # the wheel diagrams under the table
        tyre(c, px + 50 + i * 180, y + 30, 90, (60, 60, 64), (210, 210, 214))
    y += 150
    c.text(px + 24, y, ui(rng, k, ["结论：调整后各项均在标准范围内"], ["Result: all angles within spec after adjustment"]), 12, ink, "meta")
    c.text(px + 24, y + 40, ui(rng, k, ["技师签字：", "客户签字："], ["Technician's signature:", "Customer's signature:"]), 12, ink, "chrome")
    c.rect(px + 24, y + 60, pw - 48, 1, ink)
    # the key and its tag
    kx, ky = 520, 610
    c.rect(kx, ky, 70, 110, (30, 30, 34), radius=22)
    c.circle(kx + 22, ky + 20, 26, (70, 70, 76))
    c.draw.ellipse([c.px(kx + 15), c.px(ky - 34), c.px(kx + 45), c.px(ky - 4)], outline=(150, 150, 156), width=c.px(3))
    c.rect(kx + 90, ky + 10, 150, 80, (250, 244, 214), radius=4)
    c.circle(kx + 100, ky + 20, 10, top)
    c.text(kx + 118, ky + 40, plate(rng, k), 13, ink, "meta")
    # the sticky note, stuck over the printout's right edge
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (140, 30, 40)])
    nx, nw = 450, 510
    text = asked(rng, k, joined=True)
    size = 20
    lines = in_pen(c, HAND151, wrap, text, size, nw - 56)
    while len(lines) > 9 and size > 16:
        size -= 1
        lines = in_pen(c, HAND151, wrap, text, size, nw - 56)
    step = size * 1.75
    nh = 160 + len(lines) * step
    ny = max(20, min(80, c.h - 20 - nh))
    c.rect(nx + 4, ny + 6, nw, nh, mix(top, (0, 0, 0), 0.3))
    c.rect(nx, ny, nw, nh, rng.choice([(252, 236, 130), (250, 200, 210), (190, 230, 250)]))
    pen_text(c, HAND151, nx + 24, ny + 22, pick(rng, k, ["{n}（设计）："], ["{n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 66
    for line in lines:
        pen_text(c, HAND151, nx + 26, y, line, size, pen, "body")
        y += step
    pen_text(c, HAND151, nx + 26, y + 4, pick(rng, k, ["辛苦啦！", "谢谢"], ["Thanks!", "Cheers"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND151, nx + nw - 40 - in_pen(c, HAND151, lambda c: c.width(sign, 20)), y + 44, sign, 20, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_team_channel(rng, scale, fonts):
    """The chain's desktop team channel in its compact layout, each message a line "time  name: text": chatter, a
    manager @-mentioning someone, someone joining, then the asker's lines (a word of why, the request), a thread
    under it with its last replier; the channel list and direct messages down the left, the signed-in designer at
    its foot."""
    k = content151(rng, *novel.item(rng, CHANNEL151))
    dark = rng.random() < 0.35
    bg, side = ((26, 29, 33), (19, 21, 24)) if dark else ((255, 255, 255), rng.choice([(63, 14, 64), (25, 50, 90), (40, 44, 52)]))
    fg, grey = ((220, 222, 226), (140, 144, 152)) if dark else ((29, 28, 29), (110, 110, 116))
    rule = mix(bg, fg, 0.12)
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    sw = 240
    c.rect(0, 0, sw, c.h, side)
    chain = ui(rng, k, ["稳途连锁"], ["Kerbline Group"]) if rng.random() < 0.5 else ui(rng, k, ["正驰养护"], ["Gripwell Branches"])
    c.text(18, 16, chain, 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 50, sw, 1, mix(side, (255, 255, 255), 0.15))
    channel = ui(rng, k, ["设计需求"], ["design-requests"])
    chans = ui(rng, k, [["全员通知", "设计需求", "轮胎到货", "东区门店", "随便聊"]], [["announcements", "design-requests", "tyre-deliveries",
                                                                             "east-branches", "random"]])
    light = (210, 212, 220)
    c.text(18, 66, ui(rng, k, ["频道"], ["Channels"]), 12, mix(light, side, 0.3), "chrome")
    y = 90
    for ch in chans:
        if ch == channel:
            c.rect(8, y - 5, sw - 16, 28, mix(side, (255, 255, 255), 0.2), radius=5)
        c.text(22, y, "# " + ch, 13, light, "chrome", bold=ch == channel)
        y += 30
    y += 12
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, mix(light, side, 0.3), "chrome")
    y += 24
    for who in (d[4], d[5], others151(rng, k, 1)[0]):
        face(c, 22, y - 2, 20, who, square=True)
        c.text(50, y, fit(c, who, 13, sw - 70), 13, light, "meta")
        y += 30
    c.rect(0, c.h - 56, sw, 1, mix(side, (255, 255, 255), 0.15))
    face(c, 16, c.h - 44, 32, me, square=True)
    c.text(58, c.h - 42, fit(c, me, 13, sw - 76), 13, (255, 255, 255), "meta", bold=True)
    c.text(58, c.h - 23, ui(rng, k, ["在线"], ["Active"]), 11, mix(light, side, 0.3), "chrome")
    # the channel
    x0 = sw + 24
    w = c.w - x0 - 24
    c.text(x0, 16, "# " + channel, 17, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(14, 60), 12, grey, "chrome")
    c.rect(sw, 52, c.w - sw, 1, rule)
    parts = asked(rng, k, joined=rng.random() < 0.4).split("\n")
    why = pick(rng, k, ["下个月店里做活动，门口和网上都得有东西", "总部让各店自己报物料，我先报一个"],
                ["We've an event at the branch next month and need something up in store and online",
                 "Head office wants each branch to ask for its own materials, so here's ours"])
    msgs = [("divider", "", ui(rng, k, ["昨天"], ["Yesterday"]), "chrome"),
            ("17:20", d[4], pick(rng, k, ["东区门店的吊旗装好了，照片传到群相册了", "新到的价签已经分到各店"],
                                 ["East branch's flags are up, photos are in the album", "New price tickets have gone out to every branch"]),
             "meta"),
            ("17:26", d[1], pick(rng, k, ["收到，辛苦", "好的"], ["Nice one, thanks", "Great"]), "meta"),
            ("18:02", others151(rng, k, 1)[0], pick(rng, k, ["明天谁开门？我九点才到"], ["Who's opening tomorrow? I'm not in till 9"]), "meta"),
            ("divider", "", ui(rng, k, ["今天"], ["Today"]), "chrome"),
            ("08:02", d[2], pick(rng, k, CHATTER151, EN_CHATTER151), "meta"),
            ("08:15", d[1], "@%s %s" % (d[3], pick(rng, k, ["上周的物料照片还没回传", "东区门店的门头灯修好了吗"],
                                                   ["last week's install photos haven't come back yet", "is the east branch's sign light fixed?"])),
             "meta"),
            ("08:31", "join", ui(rng, k, ["{n} 加入了频道"], ["{n} joined #{c}"]).format(n=d[5], c=channel), "meta"),
            ("08:44", k["asker"], why, "meta")]
    msgs += [("08:44" if i == 0 else "08:45", k["asker"], p, "body") for i, p in enumerate(parts)]
    msgs.append(("thread", d[3], "", "meta"))
    msgs.append(("09:02", d[4], pick(rng, k, ["周六东区盘点，谁有空", "新到的防爆胎放二号库"], ["Stock take at the east branch Saturday, who's free?",
                                                                               "Run-flats are in store room 2"]), "meta"))
    y = 66
    tx = x0 + 70
    for when, who, text, role in msgs:
        if when == "divider":
            c.rect(x0, y + 8, w, 1, rule)
            tw = c.width(text, 11) + 24
            c.rect(x0 + (w - tw) / 2, y, tw, 18, bg, radius=9, outline=rule)
            c.text(x0 + (w - tw) / 2 + 12, y + 2, text, 11, grey, role)
            y += 32
            continue
        if who == "join":
            c.text(x0, y, when, 12, grey, "time")
            c.text(tx, y, text, 13, grey, "meta")
            y += 30
            continue
        if when == "thread":
            c.rect(tx, y - 4, 300, 30, mix(bg, fg, 0.05), radius=6)
            face(c, tx + 8, y + 1, 20, who, square=True)
            c.text(tx + 36, y + 2, fit(c, ui(rng, k, ["2 条回复 · 最后回复 {n}"], ["2 replies · last reply from {n}"]).format(n=who), 12, 250),
                   12, mix(fg, (40, 110, 220), 0.6), "meta")
            y += 40
            continue
        hw = c.width(who + ": ", 14)
        c.text(x0, y + 1, when, 12, grey, "time")
        c.text(tx, y, who, 14, face_ink(who, dark), "sender" if who == k["asker"] else "meta")
        c.text(tx + c.width(who, 14) + 1, y, ":", 14, fg, "chrome")
        lines = wrap(c, text, 14, w - 70 - hw)
        for j, line in enumerate(lines):
            c.text(tx + hw if j == 0 else tx, y + j * 22, line, 14, fg, role)
        y += 22 * len(lines) + 12
    c.rect(x0, c.h - 70, w, 48, bg, radius=8, outline=rule)
    c.text(x0 + 16, c.h - 55, ui(rng, k, ["发送消息到 #{c}"], ["Message #{c}"]).format(c=channel), 13, grey, "chrome")
    return c, k["truth"]


def cx_form_response(rng, scale, fonts):
    """An online form's responses page open on one answer: the branch materials request form, the owner at the top,
    the response count and the arrows between them, then a card per question: the name field (the asker), the
    branch, the manager who signs it off, what is wanted, the size, the date needed, who else to tell."""
    k = content151(rng, *novel.item(rng, FORM151), no_size=0.1, no_deadline=0.1)
    c = Canvas(1080, 960, scale, rng.choice([(240, 235, 248), (232, 240, 250), (236, 244, 238)]), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (26, 115, 232), (15, 130, 90)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS151)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(20, 14, 24, 32, accent, radius=3)
    title = ui(rng, k, ["门店物料设计申请"], ["Branch materials request"])
    c.text(56, 10, title, 16, fg, "chrome")
    c.text(56, 34, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[4]), 11, grey, "meta")
    c.rect(c.w - 110, 14, 90, 32, accent, radius=4)
    c.text(c.w - 90, 20, ui(rng, k, ["发送"], ["Send"]), 14, (255, 255, 255), "chrome")
    total = rng.randrange(18, 60)
    tabs = ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    xx = c.w / 2 - 170
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(total))
        c.text(xx, 72, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(xx, 96, c.width(t, 14, True), 3, accent)
        xx += c.width(t, 14, True) + 60
    c.rect(0, 100, c.w, 1, rule)
    fx, fw = 190, 700
    y = 118
    c.rect(fx, y, fw, 64, (255, 255, 255), radius=8, outline=rule)
    n = rng.randrange(3, total)
    c.text(fx + 24, y + 12, ui(rng, k, ["<   第 {n} 份，共 {t} 份   >"], ["<   {n} of {t}   >"]).format(n=n, t=total), 14, fg, "chrome")
    c.text(fx + 24, y + 36, ui(rng, k, ["提交时间：4月9日 08:47"], ["Submitted 9 Apr, 08:47"]), 12, grey, "time")
    c.text_right(fx + fw - 24, y + 22, ui(rng, k, ["打印   删除"], ["Print   Delete"]), 12, grey, "chrome")
    y += 80
    none = ui(rng, k, ["（未填写）"], ["(no answer)"])
    cards = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender", True),
             (ui(rng, k, ["所在门店"], ["Your branch"]), shop, "meta", True),
             (ui(rng, k, ["审批店长"], ["Branch manager who signs this off"]), d[1], "meta", True),
             (ui(rng, k, ["需要做什么？请尽量写清楚"], ["What do you need? Please be as specific as you can"]),
              asked(rng, k, size=False, deadline=False), "body", True),
             (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or none, "body" if k["size_text"] else "chrome", False),
             (ui(rng, k, ["最晚什么时候要？"], ["When do you need it by?"]), due(k) or none, "body" if k["deadline_text"] else "chrome", True),
             (ui(rng, k, ["还需要通知谁？"], ["Anyone else to keep in the loop?"]), "%s, %s" % (d[2], d[3]), "meta", False)]
    for q, a, role, req in cards:
        lines = wrap(c, a, 14, fw - 48)
        h = 70 + 22 * len(lines)
        if y + h > c.h - 10:
            break
        c.rect(fx, y, fw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(fx + 24, y + 16, q + (" *" if req else ""), 14, fg, "chrome")
        yy = y + 46
        for line in lines:
            c.text(fx + 24, yy, line, 14, fg if role != "chrome" else grey, role)
            yy += 22
        c.rect(fx + 24, yy + 2, fw - 48, 1, rule)
        y += h + 12
    return c, k["truth"]


def cx_calendar_invite(rng, scale, fonts):
    """A desktop calendar's week with one event's details open beside it: the event's title, its own time and place,
    the organiser row (the asker), the guests with their answers (the designer, a fitter, the area manager), and the
    description holding the request; the week's other events carry other people's names."""
    k = content151(rng, *novel.item(rng, INVITE151), no_deadline=0)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (228, 230, 234)
    accent = rng.choice([(3, 155, 229), (11, 128, 67), (213, 0, 0), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(150, 20, ui(rng, k, ["今天   <  >   2025年4月"], ["Today   <  >   April 2025"]), 16, fg, "chrome")
    face(c, c.w - 48, 14, 32, me)
    # the week
    gx, gw = 60, 760
    days = ui(rng, k, [["周一 7", "周二 8", "周三 9", "周四 10", "周五 11"]], [["Mon 7", "Tue 8", "Wed 9", "Thu 10", "Fri 11"]])
    dw = gw / 5
    for i, day in enumerate(days):
        c.text(gx + i * dw + 12, 74, day, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
    top, hh = 110, 64
    for j in range(11):
        c.rect(gx, top + j * hh, gw, 1, rule)
        if j < 11:
            c.text(14, top + j * hh - 8, "%02d:00" % (8 + j), 11, grey, "time")
    for i in range(6):
        c.rect(gx + i * dw, 100, 1, c.h - 100, rule)
    week = [(0, 8.5, 1, pick(rng, k, ["早会"], ["Morning huddle"]), ""),
            (1, 10, 1.5, ui(rng, k, ["{n} 休假"], ["{n} off"]).format(n=d[4]), ""),
            (3, 9, 2, pick(rng, k, ["轮胎到货盘点"], ["Tyre delivery check-in"]), d[2]),
            (4, 13, 1, pick(rng, k, ["定位仪年检"], ["Rig calibration visit"]), d[5]),
            (0, 15, 1, pick(rng, k, ["客户回访"], ["Customer callbacks"]), "")]
    for day, start, length, name, who in week:
        x, y = gx + day * dw + 4, top + (start - 8) * hh + 2
        c.rect(x, y, dw - 8, length * hh - 4, mix((255, 255, 255), accent, 0.25), radius=4)
        c.text(x + 6, y + 4, fit(c, name, 12, dw - 20), 12, fg, "meta")
        if who and length > 1:
            c.text(x + 6, y + 22, fit(c, who, 11, dw - 20), 11, grey, "meta")
    title = pick(rng, k, ["碰一下：{d}", "{d} 需求沟通"], ["Quick chat: {d}", "{D} - briefing"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    ex, ey = gx + 3 * dw + 4, top + 6 * hh + 2
    c.rect(ex, ey, dw - 8, hh * 0.5 - 4, accent, radius=4)
    c.text(ex + 6, ey + 5, fit(c, title, 11, dw - 20), 11, (255, 255, 255), "meta")
    # the details
    px = gx + gw + 30
    pw = c.w - px - 24
    c.rect(px + 4, 84, pw, c.h - 104, (214, 216, 220), radius=10)
    c.rect(px, 80, pw, c.h - 104, (255, 255, 255), radius=10, outline=rule)
    x, w = px + 24, pw - 48
    c.rect(x, 104, 16, 16, accent, radius=4)
    y = lines_at(c, x + 28, 100, title, 19, fg, "meta", w - 28, 1.35)
    c.text(x + 28, y + 2, ui(rng, k, ["4月10日 周四 · 14:00–14:30"], ["Thursday, 10 April · 2:00–2:30 PM"]), 13, grey, "time")
    c.text(x + 28, y + 24, pick(rng, k, ["前台后面的办公室", "二号工位旁"], ["Back office behind reception", "By bay 2"]), 13, grey, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 22
    face(c, x, y, 30, k["asker"])
    c.text(x + 40, y + 6, fit(c, k["asker"], 14, w - 40), 14, fg, "sender", bold=True)
    y += 44
    c.text(x, y, ui(rng, k, ["3 位邀请对象 · 1 人接受"], ["3 guests · 1 yes"]), 12, grey, "chrome")
    y += 24
    answers = ui(rng, k, [["已接受", "待定", "未回复"]], [["Yes", "Maybe", "Awaiting"]])
    for who, ans in zip((me, d[1], d[3]), answers):
        face(c, x, y, 26, who)
        c.text(x + 36, y + 4, fit(c, who, 13, w - 130), 13, fg, "meta")
        c.text_right(x + w, y + 5, ans, 12, grey, "chrome")
        y += 34
    c.rect(x, y + 4, w, 1, rule)
    y += 18
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6)
    y = lines_at(c, x, y + 4, pick(rng, k, ["到时候我把门店照片带上。"], ["I'll bring photos of the branch along."]), 14, fg, "meta", w, 1.6)
    by = c.h - 80
    c.rect(x, by - 12, w, 1, rule)
    c.text(x, by, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    bx = x + 70
    for b in ui(rng, k, [["是", "否", "也许"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 28
        c.rect(bx, by - 6, bw, 28, (255, 255, 255), radius=14, outline=rule)
        c.text(bx + 14, by, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_board_card(rng, scale, fonts):
    """A task board with a card opened over it: the board's columns dimmed behind, the card's title, its list, the
    members (the designer) and labels, the description with the request, the activity with the asker's "added this
    card" line and comments by others (one @-mentioning someone), watchers on the right."""
    k = content151(rng, *novel.item(rng, CARD151))
    bgc = rng.choice([(0, 101, 163), (81, 152, 57), (176, 70, 50), (90, 70, 150)])
    c = Canvas(1280, 840, scale, bgc, fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    d = k["decoys"]
    lists = ui(rng, k, [["待排期", "设计中", "待门店确认", "已完成"]], [["To do", "In design", "With the branch", "Done"]])
    stale = pick(rng, k, [["夏季空调检查吊旗", "新员工胸牌", "轮胎品牌墙更新", "洗车券", "雨刮更换提示", "门店营业时间牌", "电瓶检测海报",
                           "春节值班表"]],
                 [["Summer aircon check flags", "New starter badges", "Tyre brand wall", "Car wash voucher", "Wiper blade reminder",
                   "Opening hours sign", "Battery check poster", "Holiday rota graphic"]])
    rng.shuffle(stale)
    # the board behind
    c.rect(0, 0, c.w, 48, mix(bgc, (0, 0, 0), 0.25))
    c.text(20, 13, ui(rng, k, ["门店物料看板"], ["Branch materials board"]), 16, (255, 255, 255), "chrome", bold=True)
    for i, name in enumerate(lists):
        x = 16 + i * 300
        c.rect(x, 62, 284, 460, (235, 236, 240), radius=10)
        c.text(x + 14, 74, name, 14, fg, "chrome", bold=True)
        for j in range(2 + (i + 1) % 3):
            c.rect(x + 10, 106 + j * 72, 264, 60, (255, 255, 255), radius=6)
            c.text(x + 22, 116 + j * 72, fit(c, stale[(i * 2 + j) % 8], 13, 240), 13, fg, "chrome")
    veil = c.image.point(lambda v: int(v * 0.45))
    c.image.paste(veil)
    # the card, and nothing of the board kept that it covers
    mx, mw = 200, 880
    my = 40
    c.rect(mx, my, mw, c.h - 70, (244, 245, 247), radius=12)
    left, right, top = c.px(mx), c.px(mx + mw), c.px(my)
    c.drawn = [t for t in c.drawn if t["box"][2] <= left or t["box"][0] >= right or t["box"][3] <= top]
    c.placed = [p for p in c.placed if p[1] + c.width(p[3], p[2]) <= mx or p[1] >= mx + mw or p[0] + p[2] * 1.4 <= my]
    c.text_right(mx + mw - 20, my + 16, "×", 20, grey, "chrome")
    x = mx + 32
    w = mw - 260
    y = lines_at(c, x, my + 22, capital(k["deliverable"]), 20, fg, "meta", w, 1.35, bold=True)
    c.text(x, y + 2, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    y += 34
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(x + 150, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    face(c, x, y + 20, 30, d[0])
    xx = x + 150
    for lab, col in zip(ui(rng, k, [["门店物料", "供应商补贴"]], [["In-store", "Supplier-funded"]]), [(97, 189, 79), (242, 214, 0)]):
        xx = chip(c, xx, y + 22, lab, 12, fg, col, "chrome")
    y += 68
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["参考图在附件里。", "之前那版太旧了，得换掉。"],
                               ["Reference photo attached.", "The old one's looking tired."]), 14, fg, "meta", w, 1.6) + 18
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    y += 32
    c.rect(x, y, 110, 70, (200, 204, 210), radius=4)
    tyre(c, x + 30, y + 8, 54)
    c.text(x + 124, y + 12, ui(rng, k, ["门店现场.jpg"], ["branch-photo.jpg"]), 13, fg, "meta", bold=True)
    c.text(x + 124, y + 34, ui(rng, k, ["昨天 17:34 添加 · 删除"], ["Added yesterday 5:34 PM · Delete"]), 12, grey, "chrome")
    y += 96
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 34
    c.rect(x + 40, y, w - 40, 40, (255, 255, 255), radius=6, outline=rule)
    face(c, x, y + 4, 30, d[0])
    c.text(x + 52, y + 11, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 56
    comments = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["这块的安装你那边安排一下", "供应商补贴的单据记得留"],
                                                ["can you sort the fitting for this one?", "keep the paperwork for the supplier claim"])),
                 ui(rng, k, ["今天 09:40"], ["Today 9:40 AM"])),
                (d[0], pick(rng, k, ACKS151, EN_ACKS151), ui(rng, k, ["今天 09:12"], ["Today 9:12 AM"]))]
    for who, text, when in comments:
        face(c, x, y, 30, who)
        c.text(x + 40, y, who, 13, fg, "meta", bold=True)
        c.text(x + 48 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
        lines = wrap(c, text, 13, w - 64)
        c.rect(x + 40, y + 22, w - 40, 18 + 20 * len(lines), (255, 255, 255), radius=6, outline=rule)
        for j, line in enumerate(lines):
            c.text(x + 52, y + 30 + j * 20, line, 13, fg, "meta")
        y += 54 + 20 * len(lines)
    face(c, x, y, 30, k["asker"])
    named(c, x + 40, y + 2, ui(rng, k, ["{n} 将此卡片添加到 {l}"], ["{n} added this card to {l}"]).format(n=k["asker"], l=lists[0]),
          k["asker"], 13, fg, "meta")
    c.text(x + 40, y + 22, ui(rng, k, ["昨天 17:35"], ["Yesterday 5:35 PM"]), 11, grey, "time")
    # the side column
    sx = mx + mw - 200
    c.text(sx, my + 84, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome")
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "截止日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(sx, my + 106 + i * 40, 170, 32, (225, 228, 234), radius=4)
        c.text(sx + 12, my + 113 + i * 40, b, 13, fg, "chrome")
    y = my + 330
    c.text(sx, y, ui(rng, k, ["关注者"], ["Watching"]), 12, grey, "chrome")
    for i, who in enumerate((d[3], d[4])):
        face(c, sx, y + 24 + i * 34, 24, who)
        c.text(sx + 32, y + 27 + i * 34, fit(c, who, 12, 140), 12, fg, "meta")
    return c, k["truth"]


LOOKS151 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS151, "novel151.")
