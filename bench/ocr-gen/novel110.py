#!/usr/bin/python3 -B
"""A hundred-and-tenth group of screens, all from trampoline parks and climbing
gyms (the route setters' channel in a desktop team chat, a front-desk lead's
direct messages on a phone with a parent's chat forwarded into them, an events
mail read in a three-pane client with a club's earlier mail quoted, the jump
park's back office with a request's details open in a dialog, a shared sheet
of a bouldering competition's preparations, a youth team's season plan in an
online document with its comment column, the front desk's handover book
photographed, the staff community's feed with one post and its comments), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel110.py --out DIR [--seed novel110] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel110.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import in_pen, pen_text, photographed
from novel108 import sheet_grid, sheet_note, sheet_top

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON110 = "栗谈毕申席郎柳邢卞费"
RARE110 = "晏羿"
GIVEN110 = ["岩峰", "攀宇", "凌跃", "峭宁", "登朗", "崖青", "跃舟", "悦攀", "思岩", "若崖", "攀晴", "知岩"]
EN_FIRST110 = ["Albinia", "Thirza", "Benedikta", "Quentina", "Fortunata", "Leopoldina", "Severina", "Emmerich", "Philbert",
               "Ansgar"]
EN_LAST110 = ["Ropely", "Highmoor", "Scarcliffe", "Stonehewer", "Cliffmoor", "Tumbleston", "Gritton", "Chalkley", "Pinnock",
              "Haulbrook", "Oakroyd", "Crimmins", "Ledbury"]
PINYIN110 = ["Tan Panyu", "Bi Lingyue", "Shen Qiaoning", "Xi Denglang", "Liu Yazhou", "Xing Yaqing"]

ASKS110 = ["岩馆这边想请设计帮忙做一版{d}", "{d}想排进设计的单子里", "前台这边急需一个{d}，拜托啦", "劳驾设计伙伴给岩馆绘制一个{d}"]
EN_ASKS110 = ["Might design chalk up a {d} for us?", "The front counter is pining for a {d}", "Is there a slot on the design side for a {d}?",
              "We've set our hearts on a {d}"]
# walls and arenas are measured large, tags and cards small, leaflets as pages, the app and lobby screens in pixels
LARGE110 = ([("B0 竖版", "B0"), ("80×200厘米", "80cm×200cm"), ("宽3.6米 高1.2米", "3.6m×1.2m"), ("700×1800mm", "700mm×1800mm")],
            [("B0, portrait", "B0"), ("80 x 200 cm", "80cm×200cm"), ("3.6 m wide by 1.2 m high", "3.6m×1.2m"),
             ("700 x 1800 mm", "700mm×1800mm")])
SMALL110 = ([("85×120毫米", "85mm×120mm"), ("A6 双面", "A6"), ("100×70mm", "100mm×70mm"), ("7×12cm", "7cm×12cm")],
            [("85 x 120 mm", "85mm×120mm"), ("A6, double-sided", "A6"), ("100 by 70mm", "100mm×70mm")])
PAGE110 = ([("A4 三折页", "A4"), ("200×280毫米", "200mm×280mm"), ("A3 对折", "A3")],
           [("A4, tri-fold", "A4"), ("200 x 280 mm", "200mm×280mm"), ("A3, folded in half", "A3")])
SCREEN110 = ([("1080*1920 竖屏", "1080×1920"), ("1440*720", "1440×720"), ("1242*2208", "1242×2208")],
             [("1080 x 1920 pixels, portrait", "1080×1920"), ("1440 by 720 px", "1440×720"), ("1242 x 2208", "1242×2208")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHANNEL110 = [(("新线路难度标识卡", "难度标识卡"), ("set of new route grade tags", "grade tags"), [SMALL110]),
              (("抱石区换线公告", "换线公告"), ("boulder reset notice", "reset notice"), [LARGE110, SCREEN110]),
              (("顶绳保护操作示意图", "保护操作示意"), ("top-rope belay how-to board", "belay how-to"), [LARGE110])]
DM110 = [(("生日派对邀请卡", "派对邀请卡"), ("birthday party invitation", "party invitation"), [SMALL110, SCREEN110]),
         (("防滑袜价目牌", "防滑袜"), ("grip socks price board", "grip socks"), [LARGE110, SMALL110]),
         (("蹦床区安全须知", "蹦床区安全须知"), ("jump zone safety rules", "safety rules"), [LARGE110])]
MAIL110 = [(("攀岩体验课宣传单", "体验课宣传单"), ("taster climbing session flyer", "taster session"), [PAGE110, SMALL110]),
           (("企业团建套餐介绍", "团建套餐"), ("team day package sheet", "team day package"), [PAGE110]),
           (("联赛颁奖背景板", "颁奖背景板"), ("league prize-giving backdrop", "prize-giving backdrop"), [LARGE110])]
RECORD110 = [(("暑期蹦床营海报", "蹦床营海报"), ("summer jump camp poster", "jump camp"), [LARGE110, SCREEN110]),
             (("泡沫池入口指示牌", "泡沫池指示"), ("foam pit entrance sign", "foam pit sign"), [LARGE110]),
             (("夜场荧光派对长图", "荧光派对"), ("glow jump night graphic", "glow jump night"), [SCREEN110])]
SHEET110 = [(("抱石赛号码布", "号码布"), ("set of bouldering comp bib numbers", "bib numbers"), [SMALL110]),
            (("赛道分区地图", "分区地图"), ("comp zone map", "zone map"), [PAGE110, LARGE110]),
            (("决赛直播封面", "直播封面"), ("finals livestream cover", "livestream cover"), [SCREEN110])]
DOC110 = [(("青少年攀岩队招新海报", "攀岩队招新"), ("youth climbing squad recruitment poster", "squad recruitment"), [LARGE110, SCREEN110]),
          (("秋季联赛积分榜", "联赛积分榜"), ("autumn league leaderboard", "league leaderboard"), [LARGE110, PAGE110]),
          (("家长说明会邀请函", "家长说明会"), ("parents' evening invitation", "parents' evening"), [SMALL110, SCREEN110])]
BOOK110 = [(("储物柜使用提示", "储物柜提示"), ("locker reminder card", "locker reminder"), [SMALL110]),
           (("会员续卡优惠海报", "续卡优惠"), ("membership renewal poster", "membership renewal"), [LARGE110]),
           (("前台收费价目表", "收费价目"), ("front desk price list", "price list"), [LARGE110, PAGE110])]
FEED110 = [(("新岩壁开放倒计时海报", "新岩壁开放"), ("new wall opening countdown poster", "countdown poster"), [LARGE110, SCREEN110]),
           (("亲子蹦床日传单", "亲子蹦床日"), ("family jump day flyer", "family jump day"), [PAGE110, SMALL110]),
           (("教练介绍展板", "教练介绍"), ("meet the coaches board", "meet the coaches"), [LARGE110])]

SIZE_FORMS110 = ["成品按{s}出片", "尺寸定为{s}吧", "画面请用{s}"]
EN_SIZE_FORMS110 = ["bled to the edges at {s}", "framed at {s}", "scaled for {s}"]
DEADLINES110 = [("周六抱石赛开赛前", "周六抱石赛开赛"), ("8月9日中午前", "8月9日中午"), ("新岩壁开放前", "新岩壁开放"),
                ("下周一换线日前", "下周一换线日"), ("暑假第一周前", "暑假第一周"), ("后天开馆前", "后天开馆")]
EN_DEADLINES110 = [("before Saturday's bouldering comp", "Saturday's bouldering comp"), ("by noon on the 9th", "noon on the 9th"),
                   ("before the new wall opens", "new wall opens"), ("by Monday's reset day", "Monday's reset day"),
                   ("before half term", "half term")]
DEADLINE_FORMS110 = ["{t}要挂上墙", "{t}烦请交付", "最迟{t}给到前台"]
EN_DEADLINE_FORMS110 = ["pop it over {t}, if you can", "it must hang on the wall {t}", "can it climb onto the wall {t}?"]
CHATTER110 = ["二号蹦床的弹簧罩又松了", "镁粉桶快空了，记得补货", "抱石垫拉链坏了一条", "下午有两个学校团来", "自动保护器今天做年检"]
EN_CHATTER110 = ["Spring cover on bed 2 is loose again", "Chalk bucket is nearly empty", "A crash pad zip has split",
                 "Auto-belay safety check is today"]
ACKS110 = ["好的，先发我几张现场照片", "收到，明早把草图发你", "了解，我用上次比赛的模板", "行，标语那几行字谁来写？"]
EN_ACKS110 = ["Sure, send me a few photos of the wall", "Sketches in your inbox by morning", "I'll reuse the last comp's template",
              "Fine, who is penning the slogan?"]


person110 = novel.person_of(EN_FIRST110, EN_LAST110, PINYIN110, ["Tan", "Shen", "Liu"], RARE110, COMMON110, GIVEN110, rare_share=0.02)


WORDS110 = dict(person=person110, asks=(ASKS110, EN_ASKS110), deadlines=(DEADLINES110, EN_DEADLINES110),
                size_forms=(SIZE_FORMS110, EN_SIZE_FORMS110), deadline_forms=(DEADLINE_FORMS110, EN_DEADLINE_FORMS110),
                mend=novel.as_written)


content110 = novel.content_of(WORDS110, EN_FIRST110, EN_LAST110)


def when110(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "16:38", "昨天 20:05"], ["just now", "4 min ago", "4:38 PM", "Yesterday 8:05 PM"])


def others110(rng, k, n):
    """n more people of the screen (members, parents, coaches) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person110)


HAND110 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_setter_channel(rng, scale, fonts):
    """The route setters' channel in a desktop team chat: the workspace's channels and direct messages on the left,
    a message pinned by the head setter, a colleague @-mentioning another, the reset rota, then the asker (her
    name on the sender row over her messages) asking for the design work; the designer answers in a thread under
    it; the signed-in user at the foot of the sidebar."""
    k = content110(rng, *novel.item(rng, CHANNEL110), no_size=0.1)
    dark = rng.random() < 0.35
    bg, side, fg, grey, rule = (((26, 29, 33), (19, 21, 25), (222, 224, 228), (140, 144, 152), (48, 52, 58)) if dark else
                                ((255, 255, 255), (52, 30, 60), (29, 28, 29), (97, 96, 97), (226, 226, 228)))
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (200, 80, 40)])
    c = Canvas(1200, 760, scale, bg, fonts)
    d = k["decoys"]
    me = d[5]
    sw = 240
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 16, ui(rng, k, ["峭壁森林攀岩馆"], ["Ledgewick Climbing"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 52, sw, 1, mix(side, (255, 255, 255), 0.15))
    sfg = (214, 206, 216)
    y = 66
    c.text(18, y, ui(rng, k, ["频道"], ["Channels"]), 12, sfg, "chrome", bold=True)
    y += 26
    chans = ui(rng, k, [["前台", "定线组", "教练组", "设计需求", "团课排班"]], [["front-desk", "route-setting", "coaches", "design-asks", "rota"]])
    for i, ch in enumerate(chans):
        if i == 1:
            c.rect(8, y - 4, sw - 16, 26, accent, radius=4)
        c.text(22, y, "# " + ch, 13, (255, 255, 255) if i == 1 else sfg, "chrome", bold=i == 1)
        y += 28
    y += 14
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, sfg, "chrome", bold=True)
    y += 26
    for who in [d[0], d[4]] + others110(rng, k, 2):
        c.circle(22, y + 4, 9, (60, 180, 110) if rng.random() < 0.6 else sfg)
        c.text(40, y, fit(c, who, 13, sw - 60), 13, sfg, "meta")
        y += 28
    face(c, 16, c.h - 50, 32, me, square=True)
    c.text(58, c.h - 48, fit(c, me, 13, sw - 70), 13, (255, 255, 255), "meta", bold=True)
    c.text(58, c.h - 28, ui(rng, k, ["在线"], ["Active"]), 11, sfg, "chrome")
    x0 = sw + 24
    w = c.w - x0 - 24
    c.text(x0, 16, "# " + chans[1], 17, fg, "chrome", bold=True)
    c.text(x0 + c.width("# " + chans[1], 17, True) + 16, 19,
           ui(rng, k, ["%d 位成员 · 每周一、周四换线"], ["%d members · resets Mon & Thu"]) % rng.randrange(8, 30), 12, grey, "chrome")
    c.rect(sw, 52, c.w - sw, 1, rule)
    pin = pick(rng, k, ["周四换线：A区和洞穴区，早上八点到", "新岩点到货了，放在仓库二层"],
               ["Thursday reset: wall A and the cave, in at 8am", "New holds have arrived, they're on the store's top shelf"])
    c.rect(sw, 53, c.w - sw, 34, mix(bg, (250, 200, 40), 0.15))
    c.text(x0, 61, fit(c, ui(rng, k, ["已置顶 · {n}："], ["Pinned by {n}: "]).format(n=d[4]) + pin, 12, w), 12, fg, "meta")
    y = 104
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    wall = pick(rng, k, ["新开的那面斜壁", "洞穴区", "儿童攀岩墙"], ["the new overhang", "the cave", "the kids' wall"])
    context = pick(rng, k, ["{w}这周换了十二条新线，会员老问难度怎么看。", "{w}的旧牌子被镁粉糊得看不清了。"],
                   ["We set twelve new problems on {w} this week and members keep asking about the grades.",
                    "The old board by {w} is caked in chalk and unreadable."]).format(w=wall)
    msgs = [(d[3], [pick(rng, k, ["本周换线：周一 B区，周四 洞穴区和A区", "新线路已录入系统，难度颜色照旧"],
                         ["This week's resets: wall B Monday, the cave and wall A Thursday",
                          "New problems are in the app, same grade colours as before"])], "meta"),
            ("divider", [], ""),
            (d[1], ["@%s %s" % (d[2], pick(rng, k, ["今天下午你带体验课吗？", "绳子的检查记录签一下"],
                                          ["are you taking the taster session this afternoon?", "please sign the rope log"]))], "meta"),
            (d[2], [pick(rng, k, CHATTER110, EN_CHATTER110)], "meta"),
            (k["asker"], [context] + parts, "body")]
    stamps = ui(rng, k, [["昨天 18:20", "", "10:02", "10:15", "11:40"]], [["Yesterday 6:20 PM", "", "10:02 AM", "10:15 AM", "11:40 AM"]])
    for (who, texts, role), stamp in zip(msgs, stamps):
        if who == "divider":
            label = ui(rng, k, ["今天"], ["Today"])
            c.rect(x0, y + 9, w, 1, rule)
            lw = c.width(label, 12, True) + 24
            c.rect(x0 + (w - lw) / 2, y, lw, 20, bg, radius=10, outline=rule)
            c.text(x0 + (w - lw) / 2 + 12, y + 2, label, 12, fg, "chrome", bold=True)
            y += 36
            continue
        face(c, x0, y, 36, who, square=True)
        c.text(x0 + 48, y - 1, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x0 + 56 + c.width(who, 14, True), y + 2, stamp, 11, grey, "time")
        y += 22
        for n, t in enumerate(texts):
            y = lines_at(c, x0 + 48, y, t, 14, fg, role if n or who != k["asker"] else "meta", w - 48, 1.55) + 4
        y += 16
    # the thread under the request
    c.rect(x0 + 48, y - 8, 150, 24, mix(bg, fg, 0.05), radius=4)
    face(c, x0 + 52, y - 5, 18, d[0], square=True)
    c.text(x0 + 76, y - 5, ui(rng, k, ["1 条回复"], ["1 reply"]), 12, accent, "chrome", bold=True)
    y += 26
    c.rect(x0 + 48, y, 2, 48, rule)
    c.text(x0 + 60, y + 2, d[0], 13, fg, "meta", bold=True)
    c.text(x0 + 60, y + 24, fit(c, pick(rng, k, ACKS110, EN_ACKS110), 13, w - 80), 13, fg, "meta")
    c.rect(x0, c.h - 70, w, 50, bg, radius=8, outline=mix(bg, fg, 0.3))
    c.text(x0 + 16, c.h - 54, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=chans[1]), 14, grey, "chrome")
    return c, k["truth"]


def cx_desk_dm(rng, scale, fonts):
    """A front-desk lead's direct messages with the designer on a phone: her name in the title bar, a parent's chat
    she forwards as a card (the parent's name on it), a colleague she names as the one who took the booking, and
    her request; the phone's owner answers on the right."""
    k = content110(rng, *novel.item(rng, DM110))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    y = 86
    for stamp, who, text in [(ui(rng, k, ["昨天 11:20"], ["Yesterday 11:20"]), k["asker"], pick(rng, k, CHATTER110, EN_CHATTER110)),
                             (None, "me", pick(rng, k, ["好的，我跟店长说一声", "知道了"], ["OK, I'll tell the manager", "Noted"])),
                             (when110(rng, k), None, None)]:
        if stamp:
            c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
            y += 28
        if who == "me":
            face(c, c.w - 48, y, 36, d[0])
            y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 16
        elif who:
            face(c, 12, y, 36, who)
            y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "meta") + 12
    parent = others110(rng, k, 1)[0]
    face(c, 12, y, 36, k["asker"])
    # the forwarded chat, as a card
    cw = 250
    c.rect(56, y, cw, 132, th["other"], radius=8)
    c.text(68, y + 10, fit(c, ui(rng, k, ["{n}的聊天记录"], ["Chat with {n}"]).format(n=parent), 14, cw - 24), 14, fg, "meta")
    lines = pick(rng, k, [["{n}：想给孩子办十岁生日会", "{n}：大概十五个小朋友", "{n}：周六下午两点可以吗"]],
                 [["{n}: We'd like a 10th birthday party", "{n}: about fifteen kids", "{n}: is 2pm Saturday free?"]])
    yy = y + 36
    for line in lines:
        c.text(68, yy, fit(c, line.format(n=parent), 12, cw - 24), 12, grey, "quote")
        yy += 20
    c.rect(68, y + 104, cw - 24, 1, mix(th["other"], fg, 0.15))
    c.text(68, y + 110, ui(rng, k, ["聊天记录"], ["Chat history"]), 10, grey, "chrome")
    y += 148
    context = pick(rng, k, ["这位家长是{n}接的单，定金已经付了", "{n}说最近这样的预订特别多"],
                   ["{n} took this booking, the deposit is paid", "{n} says we're getting lots of these lately"]).format(n=d[2])
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    for i, text in enumerate([context] + parts):
        face(c, 12, y, 36, k["asker"])
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "body" if i else "meta") + 12
    face(c, c.w - 48, y, 36, d[0])
    y = bubble(c, 0, y, pick(rng, k, ACKS110, EN_ACKS110), 14, 230, fg, th["own"], "meta", right=c.w - 56) + 12
    if y < c.h - 140:
        face(c, 12, y, 36, k["asker"])
        bubble(c, 56, y, pick(rng, k, ["好的，谢谢！", "辛苦啦"], ["Thank you!", "You're a star"]), 14, 250, fg, th["other"], "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_events_mail(rng, scale, fonts):
    """A climbing gym's events mail in a three-pane mail client: folders, the inbox list (other senders, the open
    mail selected), and the reading pane with From (the asker), To (the designer, signed in) and Cc rows, the
    request signed by the asker, and a club's or company's earlier mail quoted under "wrote:"."""
    k = content110(rng, *novel.item(rng, MAIL110), no_size=0.1)
    c = Canvas(1320, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(0, 103, 184), (120, 60, 160), (30, 130, 90)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 13, ui(rng, k, ["峭壁森林 · 邮件"], ["Ledgewick Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(260, 9, 360, 30, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(274, 15, ui(rng, k, ["搜索"], ["Search"]), 12, (240, 244, 248), "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, (255, 255, 255), "meta")
    # folders
    c.rect(0, 48, 180, c.h - 48, (246, 247, 249))
    for i, f in enumerate(ui(rng, k, [["收件箱 (6)", "已发送", "草稿", "活动合作", "已删除"]],
                             [["Inbox (6)", "Sent", "Drafts", "Events", "Deleted"]])):
        if i == 0:
            c.rect(8, 64 + i * 36, 164, 30, mix((255, 255, 255), accent, 0.18), radius=4)
        c.text(22, 70 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 181, 330
    c.rect(lx + lw, 48, 1, c.h - 48, rule)
    subject = pick(rng, k, ["活动物料：{d}", "关于{d}"], ["Events: {d}", "Re: {d}"]).format(d=k["deliverable"])
    rows = [(d[3], pick(rng, k, ["自动保护器年检报告", "岩点供应商报价"], ["Auto-belay safety check report", "Hold supplier quote"]), False),
            (k["asker"], subject, True),
            (d[2], pick(rng, k, ["下周教练排班", "会员投诉回复"], ["Coaching rota next week", "Reply to a member's complaint"]), False)]
    rows += [(who, pick(rng, k, ["场地预约确认", "发票已开"], ["Booking confirmed", "Invoice attached"]), False)
             for who in others110(rng, k, 3)]
    times = ui(rng, k, [["10:12", "09:47", "昨天", "昨天", "周四", "周三"]], [["10:12", "09:47", "Yesterday", "Yesterday", "Thu", "Wed"]])
    y = 48
    for (who, subj, sel), stamp in zip(rows, times):
        c.rect(lx, y, lw, 72, mix((255, 255, 255), accent, 0.12) if sel else (255, 255, 255))
        c.rect(lx, y + 71, lw, 1, rule)
        c.text(lx + 16, y + 12, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=True)
        c.text_right(lx + lw - 14, y + 13, stamp, 11, grey, "time")
        c.text(lx + 16, y + 36, fit(c, subj, 12, lw - 32), 12, grey, "meta")
        y += 72
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 70, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 112, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    mail = "%s@%s" % (rng.choice(["events", "hello", "groups"]), ui(rng, k, ["qiaobi-climb.cn"], ["ledgewick-climbing.co.uk"]))
    c.text(x + 56, 110, labels[0], 12, grey, "chrome")
    c.text(x + 56 + lw2, 109, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw2 + c.width(k["asker"], 14, True), 110, fit(c, "<%s>" % mail, 12, w - 300), 12, grey, "meta")
    c.text(x + 56, 132, labels[1], 12, grey, "chrome")
    c.text(x + 56 + lw2, 132, me, 12, fg, "meta")
    c.text(x + 56, 152, labels[2], 12, grey, "chrome")
    c.text(x + 56 + lw2, 152, "%s; %s" % (d[1], d[3]), 12, fg, "meta")
    c.text_right(x + w, 110, ui(rng, k, ["8月2日 周六 09:47"], ["Sat 2 Aug, 09:47"]), 12, grey, "time")
    c.rect(x, 180, w, 1, rule)
    y = 198
    club = d[4]
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hello {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    company = "team day" in k["truth"]["title_key"] or "团建" in k["truth"]["title_key"] or rng.random() < 0.4
    if company:
        context = pick(rng, k, ["下个月有个公司要来包场团建，下面是对方的来信。"],
                       ["A company has booked the whole gym for a team day next month; their note is below."])
    else:
        context = pick(rng, k, ["青少年俱乐部那边确认了人数，邮件附在下面。"], ["The youth club has confirmed numbers, their mail is underneath."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["峭壁森林攀岩馆 · 活动与团体"], ["Events & Groups · Ledgewick Climbing"]), 12, grey, "meta")
    y += 58
    head = ui(rng, k, ["在 2025年7月30日 周三 16:12，{n} 写道："], ["On Wed 30 Jul 2025 at 16:12, {n} wrote:"]).format(n=club)
    c.text(x, y, fit(c, head, 12, w), 12, grey, "meta")
    y += 24
    if company:
        quoted = pick(rng, k, ["您好，我司9月5日计划团建，约60人，希望安排攀岩体验和蹦床，中午需要简餐。"],
                      ["Hi, we're planning a team day on 5 September for about 60 people, with climbing and trampolines, "
                       "and a light lunch."])
    else:
        quoted = pick(rng, k, ["你好，我们俱乐部8月16日想带32名队员来训练，另有家长约20人观摩，请帮忙安排场地和保护员，谢谢。"],
                      ["Hello, our club would like to bring 32 climbers on 16 August, with about 20 parents watching. Could "
                       "you arrange the walls and belayers? Thanks."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 4, club, 13, grey, "meta")
    return c, k["truth"]


def cx_request_dialog(rng, scale, fonts):
    """The jump park's back office on its list of print and design requests, greyed under a details dialog: the
    dialog's label and value rows (the applicant is the asker, the handler a designer, the approver a manager, a
    booking's customer under "Related booking"), the size and date needed, the description; a toast of a comment
    at the corner; the signed-in user at the top."""
    k = content110(rng, *novel.item(rng, RECORD110), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 780, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 33, 40), (108, 113, 124), (222, 225, 230)
    accent = rng.choice([(245, 110, 30), (30, 160, 140), (80, 90, 220)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.rect(18, 13, 28, 28, accent, radius=14)
    c.text(56, 15, ui(rng, k, ["跃云蹦床公园 · 门店后台"], ["Boinglark Jump Park · Back office"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 18, ui(rng, k, ["{n} · 店长   退出"], ["{n} · Manager   Log out"]).format(n=d[5]), 12, grey, "meta")
    c.rect(0, 54, c.w, 1, rule)
    c.text(24, 74, ui(rng, k, ["物料与设计申请"], ["Print & design requests"]), 18, fg, "chrome", bold=True)
    heads = ui(rng, k, [["编号", "名称", "申请人", "状态", "更新时间"]], [["No.", "Item", "Applicant", "Status", "Updated"]])
    xs = [24, 140, 560, 760, 975]
    c.rect(24, 110, c.w - 48, 40, (250, 251, 252), outline=rule)
    for xx, h in zip(xs, heads):
        c.text(xx + 12, 122, h, 13, grey, "chrome", bold=True)
    names = pick(rng, k, [["更衣区指示牌", "会员卡新版", "教练胸牌", "防滑袜包装贴", "蹦床营横幅", "店庆抽奖券", "儿童区墙绘"]],
                 [["Changing room signs", "New member card", "Coach name badges", "Grip sock labels", "Camp banner",
                   "Raffle tickets", "Kids' zone mural"]])
    people = others110(rng, k, 4) + [d[2], d[3], d[4]]
    rng.shuffle(people)
    states = ui(rng, k, [["已完成", "设计中", "待审批"]], [["Done", "In design", "Awaiting approval"]])
    y = 150
    for i, (n, who) in enumerate(zip(names, people)):
        c.rect(24, y, c.w - 48, 44, (255, 255, 255), outline=rule)
        for xx, v in zip(xs, ["R-%04d" % rng.randrange(1000, 9999), n, who, rng.choice(states), "2025-07-%02d" % (20 - i)]):
            c.text(xx + 12, y + 13, fit(c, v, 13, 160), 13, fg, "meta")
        y += 44
    # the grey veil and the dialog
    veil = c.image.point(lambda v: int(v * 0.55))
    c.image.paste(veil)
    dw = 620
    dx = (c.w - dw) / 2
    desc = asked(rng, k, size=False, deadline=False)
    dl = wrap(c, desc, 14, dw - 200)
    booking = others110(rng, k, 1)[0]
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["申请门店"], ["Site"]), pick(rng, k, ["滨江店", "万象店"], ["Riverside", "Northgate"]), "meta"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta"),
            (ui(rng, k, ["关联预订"], ["Related booking"]), ui(rng, k, ["B-%d · 客户 {n}"], ["B-%d · customer {n}"]).replace(
                "%d", str(rng.randrange(20000, 99999))).format(n=booking), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    dh = 72 + 40 * len(rows) + 16 + len(dl) * 22 + 62
    dy = max(70, (c.h - dh) / 2)
    box = [c.px(dx), c.px(dy), c.px(dx + dw + 4), c.px(dy + dh + 6)]
    c.drawn = [t for t in c.drawn if t["box"][2] <= box[0] or t["box"][0] >= box[2] or t["box"][3] <= box[1] or t["box"][1] >= box[3]]
    c.rect(dx + 4, dy + 6, dw, dh, (60, 62, 66), radius=10)
    c.rect(dx, dy, dw, dh, (255, 255, 255), radius=10)
    no = "R-%04d" % rng.randrange(1000, 9999)
    head = ui(rng, k, ["申请详情 {n}"], ["Request {n}"]).format(n=no)
    c.text(dx + 28, dy + 22, head, 17, fg, "chrome", bold=True)
    chip(c, dx + 44 + c.width(head, 17, True), dy + 24, states[2], 12, (160, 90, 10), (255, 240, 214), "chrome")
    c.text_right(dx + dw - 22, dy + 18, "×", 20, grey, "chrome")
    c.rect(dx, dy + 60, dw, 1, rule)
    y = dy + 78
    lab = 160
    for label, value, role in rows:
        c.text(dx + 28, y, label, 13, grey, "chrome")
        if value in (k["asker"], d[0], d[1]):
            face(c, dx + 28 + lab, y - 3, 22, value)
            c.text(dx + 58 + lab, y, fit(c, value, 14, dw - lab - 90), 14, fg, role)
        else:
            c.text(dx + 28 + lab, y, fit(c, value, 14, dw - lab - 56), 14, fg, role)
        y += 40
    c.text(dx + 28, y, ui(rng, k, ["申请说明"], ["Description"]), 13, grey, "chrome")
    for line in dl:
        c.text(dx + 28 + lab, y, line, 14, fg, "body")
        y += 22
    y += 16
    c.rect(dx, y, dw, 1, rule)
    bx = dx + dw - 28
    for i, b in enumerate(ui(rng, k, [["通过", "驳回", "关闭"]], [["Approve", "Reject", "Close"]])):
        bw = c.width(b, 13) + 36
        bx -= bw
        c.rect(bx, y + 14, bw, 34, accent if i == 0 else (255, 255, 255), radius=5, outline=None if i == 0 else rule)
        c.text(bx + 18, y + 21, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx -= 10
    # a toast at the corner
    tw = 320
    tx, ty = c.w - tw - 20, c.h - 96
    if ty > y + 60 or tx > dx + dw:
        c.rect(tx, ty, tw, 76, (38, 42, 50), radius=8)
        c.text(tx + 16, ty + 12, fit(c, ui(rng, k, ["{n} 评论了 R-%04d"], ["{n} commented on R-%04d"]).format(n=d[3])
                                     % rng.randrange(1000, 9999), 13, tw - 32), 13, (255, 255, 255), "meta", bold=True)
        c.text(tx + 16, ty + 40, fit(c, pick(rng, k, CHATTER110, EN_CHATTER110), 12, tw - 32), 12, (200, 204, 212), "meta")
    return c, k["truth"]


def cx_comp_sheet(rng, scale, fonts):
    """A shared sheet of a bouldering competition's preparations: item, detail, raised-by, owner, size, due and
    status columns; one row is the asker's design request, her name in its raised-by cell, the size and date in
    theirs; the rest are colleagues' errands with other names; a cell's note by someone else, and the sheet's owner
    and who is editing at the top."""
    k = content110(rng, *novel.item(rng, SHEET110), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 540, scale, (255, 255, 255), fonts)
    accent = rng.choice([(16, 124, 65), (0, 110, 180), (180, 60, 60)])
    d = k["decoys"]
    sheet_top(c, rng, k, accent, ui(rng, k, ["第三届抱石公开赛 筹备清单"], ["Boulder Open 3 · prep list"]),
              ui(rng, k, ["文件   编辑   查看   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]),
              ui(rng, k, ["{o} 创建 · {n} 正在编辑"], ["Created by {o} · {n} editing"]).format(o=d[4], n=d[5]))
    heads = ui(rng, k, [["类别", "事项", "提出人", "负责人", "规格", "截止", "状态"]],
               [["Area", "Item", "Raised by", "Owner", "Size", "Due", "Status"]])
    widths = [120, 420, 150, 150, 200, 200, 110]
    states = ui(rng, k, [["完成", "进行中", "未开始"]], [["Done", "Doing", "To do"]])
    errands = pick(rng, k, [[("场地", "决赛区铺新垫子", "12块"), ("裁判", "打印评分表", "80份"), ("器材", "清洗全部岩点", "—"),
                             ("报名", "核对选手名单", "—"), ("后勤", "订午餐盒饭", "120份")]],
                   [[("Venue", "Lay new mats in the final zone", "12"), ("Judges", "Print the score sheets", "80"),
                     ("Kit", "Wash every hold", "—"), ("Entries", "Check the entry list", "—"), ("Food", "Order lunch boxes", "120")]])
    dates = ui(rng, k, [["8/4", "8/5", "8/6", "8/7", "8/8"]], [["4 Aug", "5 Aug", "6 Aug", "7 Aug", "8 Aug"]])
    rows = [[e[0], e[1], d[1 + i % 3], rng.choice([d[4], d[5], d[1 + (i + 1) % 3]]), e[2], dates[i], rng.choice(states), "meta"]
            for i, e in enumerate(errands)]
    target = rng.randrange(1, 5)
    rows.insert(target, [ui(rng, k, ["宣传"], ["Publicity"]), asked(rng, k, size=False, deadline=False), k["asker"],
                         d[0] if rng.random() < 0.6 else ui(rng, k, ["待定"], ["TBC"]), dash(k["size_text"]), dash(due(k)),
                         states[2], "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n != target])

    def note(cell, bottom):  # a comment's corner on the selected cell, its note open under the rows
        x, y, w, _ = cell
        right = x + w
        c.draw.polygon([(c.px(right - 9), c.px(y)), (c.px(right), c.px(y)), (c.px(right), c.px(y + 9))], fill=(240, 140, 0))
        sheet_note(c, right - 120, bottom + 8, d[2], pick(rng, k, ["已经跟供应商确认过了", "数量可能还要加"],
                                                          ["Checked with the supplier already", "We may need more of these"]), w=260, h=92)

    sheet_grid(c, rng, k, accent, heads, rows, widths, states, chosen, (["筹备", "选手名单", "裁判"], ["Prep", "Entries", "Judges"]), note,
               text=(1, 4, 5), sender=2, pad=20)
    return c, k["truth"]


def cx_squad_doc(rng, scale, fonts):
    """A youth climbing squad's season plan in an online document with its comment column: the asker's comment on
    the publicity heading carries the request, the designer replies under it; a coach's comment on the training
    table and a resolved one; the coaches' table names others; the doc's owner and a viewer at the top."""
    k = content110(rng, *novel.item(rng, DOC110))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (200, 90, 40), (40, 140, 100)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = ui(rng, k, ["青少年攀岩队 2025秋季计划"], ["Youth squad · autumn 2025 plan"])
    c.text(58, 9, title, 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 最近编辑 昨天 21:40"], ["Owner: {n} · last edit yesterday 21:40"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, title, 23, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、训练安排"], ["1. Training"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["组别", "时间", "教练"]], [["Group", "When", "Coach"]])
    groups = pick(rng, k, [[("U10", "周二 17:00"), ("U14", "周四 18:00"), ("U18", "周六 09:00")]],
                  [[("Under 10", "Tue 5pm"), ("Under 14", "Thu 6pm"), ("Under 18", "Sat 9am")]])
    coaches = [d[1], d[2], d[3]]
    for i, row in enumerate([heads] + [(g, t, "@" + n) for (g, t), n in zip(groups, coaches)]):
        c.rect(x, y, w, 32, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        for j, (cell, cx) in enumerate(zip(row, [12, 200, 400])):
            c.text(x + cx, y + 8, fit(c, cell, 13, 240), 13, accent if i and j == 2 else fg, "meta", bold=not i)
        y += 32
    y += 30
    c.text(x, y, pick(rng, k, ["二、比赛"], ["2. Competitions"]), 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["10月省青少年联赛两站，11月馆内积分赛，每站报名截止前一周公布名单。"],
                               ["Two rounds of the regional youth league in October, and our own points comp in November; "
                                "the squad list goes up a week before each entry closes."]), 14, fg, "meta", w, 1.7) + 24
    heading = pick(rng, k, ["三、招新与宣传"], ["3. Recruiting and publicity"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["九月开学后开放试训，名额二十个。宣传物料在馆内、公众号和家长群同步发布。"],
                               ["Trial sessions open after school starts in September, twenty places. Posters go up in the gym, "
                                "on the social pages and in the parents' group on the same day."]), 14, fg, "meta", w, 1.7) + 24
    c.text(x, y, pick(rng, k, ["四、安全"], ["4. Safety"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["每次训练前检查保护器和安全带，记录由当班教练签字。"],
                           ["Belay devices and harnesses are checked before every session and signed by the coach on duty."]),
             14, fg, "meta", w, 1.7)
    cx = px + pw + 24
    comments = [(d[2], pick(rng, k, ["U14的时间能不能改到周五？", "周六场地和会员课冲突了"],
                            ["Could Under 14 move to Friday?", "Saturday clashes with the members' class"]), ty, "meta", []),
                (d[3], pick(rng, k, ["保险已经续好了", "报名表发家长群了"], ["Insurance is renewed", "Entry form is in the parents' group"]),
                 ty + 60, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS110, EN_ACKS110))])]
    comment_cards(c, rng, k, comments, (cx, c.w - cx - 20), (fg, grey, accent, rule), face, when110, y=74)
    return c, k["truth"]


def cx_handover_book(rng, scale, fonts):
    """The front desk's handover book photographed: a printed page header, handwritten entries each signed under
    it; one entry, addressed to the designer by name, is the asker's request, her signature under it; the entries
    around it are colleagues' notes with their own signatures; a sticky note by another colleague."""
    k = content110(rng, *novel.item(rng, BOOK110), no_size=0.1, no_deadline=0.1)
    c = Canvas(900, 900, scale, (122, 104, 86), fonts)
    d = k["decoys"]
    ink = rng.choice([(28, 48, 140), (30, 30, 36)])
    print_ = (90, 100, 120)
    px, py, pw, ph = 60, 30, 760, 850
    c.rect(px + 6, py + 8, pw, ph, (90, 76, 62))
    c.rect(px, py, pw, ph, (252, 251, 246))
    c.text(px + 40, py + 26, ui(rng, k, ["前台交接记录"], ["FRONT DESK HANDOVER"]), 20, print_, "chrome", bold=True)
    date = ui(rng, k, ["日期 ____月____日"], ["Date ________"])
    c.text_right(px + pw - 40, py + 30, date, 13, print_, "chrome")
    dx = px + pw - 40 - c.width(date, 13)
    if "月" in date:
        pen_text(c, HAND110, dx + c.width("日期 __", 13), py + 20, "8", 18, ink, "time")
        pen_text(c, HAND110, dx + c.width("日期 ____月__", 13), py + 20, "2", 18, ink, "time")
    else:
        pen_text(c, HAND110, dx + c.width("Date ___", 13), py + 20, "2/8", 18, ink, "time")
    c.rect(px + 40, py + 66, pw - 80, 2, (200, 90, 90))
    line_h = 40
    for yy in range(py + 110, py + ph - 20, line_h):
        c.rect(px + 30, yy, pw - 60, 1, (190, 205, 225))
    tw = pw - 120
    x = px + 60

    def entry(y, stamp, text, who, role, sign_role):
        pen_text(c, HAND110, x, y - 30, stamp, 16, ink, "time")
        y += line_h
        for line in in_pen(c, HAND110, wrap, text, 19, tw):
            pen_text(c, HAND110, x, y - 31, line, 19, ink, role)
            y += line_h
        sign = "—— " + who
        pen_text(c, HAND110, px + pw - 80 - in_pen(c, HAND110, lambda cc: cc.width(sign, 19)), y - 31, sign, 19, ink, sign_role)
        return y + line_h

    designer = d[0]
    lead = pick(rng, k, ["设计部{n}：", "@{n} "], ["To {n} in design: ", "For {n}: "]).format(n=designer)
    y = py + 110 + line_h
    y = entry(y, ui(rng, k, ["早班 9:30"], ["Early 9:30"]), pick(rng, k, CHATTER110, EN_CHATTER110), d[1], "meta", "meta")
    y = entry(y, ui(rng, k, ["中班 13:10"], ["Mid 13:10"]), lead + asked(rng, k), k["asker"], "body", "sender")
    if y < py + ph - 7 * line_h - 130:
        y = entry(y, ui(rng, k, ["晚班 18:45"], ["Late 18:45"]), pick(rng, k, ["储物柜23号钥匙丢了，已登记", "今晚的生日会有三桌，蛋糕已到"],
                                                                          ["Key for locker 23 is missing, logged",
                                                                           "Three tables for tonight's party, the cake is here"]), d[2], "meta", "meta")
    # the sticky note
    nx, ny = px + pw - 250, min(y, py + ph - 130)
    c.rect(nx + 4, ny + 4, 210, 110, (150, 130, 60))
    c.rect(nx, ny, 210, 110, (255, 214, 140))
    note = pick(rng, k, ["{n}：\n周三找维修师傅", "{n}：\n记得充对讲机"], ["{n}:\ncall the repair man Wed", "{n}:\ncharge the radios"])
    yy = ny + 16
    for line in note.format(n=d[3]).split("\n"):
        for part in in_pen(c, HAND110, wrap, line, 16, 184):
            pen_text(c, HAND110, nx + 14, yy, part, 16, (40, 40, 40), "meta")
            yy += 28
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_feed(rng, scale, fonts):
    """The jump park chain's staff community feed: groups on the left, upcoming events with their hosts on the
    right, one post in the middle with its byline ("Posted by" the asker, in a group) carrying the request, the
    likes, and comments under it by the designer and by a colleague @-mentioning another; the signed-in user at
    the top and in the comment box."""
    k = content110(rng, *novel.item(rng, FEED110))
    c = Canvas(1240, 780, scale, (238, 240, 244), fonts)
    fg, grey, rule = (28, 30, 36), (106, 110, 120), (220, 223, 228)
    accent = rng.choice([(230, 80, 120), (40, 110, 220), (20, 150, 120)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.text(24, 16, ui(rng, k, ["跃云员工圈"], ["Boinglark Crew"]), 18, accent, "chrome", bold=True)
    c.rect(300, 12, 420, 32, (240, 242, 245), radius=16)
    c.text(318, 19, ui(rng, k, ["搜索同事、小组、帖子"], ["Search people, groups, posts"]), 13, grey, "chrome")
    face(c, c.w - 48, 10, 36, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # the groups
    c.text(24, 80, ui(rng, k, ["我的小组"], ["My groups"]), 14, fg, "chrome", bold=True)
    groups = ui(rng, k, [["全体员工", "市场与设计", "蹦床教练", "前台服务", "安全巡查"]],
                [["Everyone", "Marketing & design", "Jump coaches", "Front desk", "Safety rounds"]])
    for i, g in enumerate(groups):
        c.rect(24, 112 + i * 40, 24, 24, gen.AVATARS[i % len(gen.AVATARS)], radius=6)
        c.text(58, 115 + i * 40, g, 13, fg, "chrome")
    # the post
    px, pw = 250, 680
    group = groups[1]
    parts = asked(rng, k, joined=rng.random() < 0.5)
    intro = pick(rng, k, ["下个月要搞活动，场馆里得换一批新物料。", "家长群里好几位问起这件事了。"],
                 ["We've an event next month and the floor needs new print.", "Several parents in the group have asked about this."])
    tl = wrap(c, intro + "\n" + parts, 15, pw - 48)
    ph = 96 + len(tl) * 26 + 20 + 44
    y = 76
    c.rect(px, y, pw, ph, (255, 255, 255), radius=8, outline=rule)
    face(c, px + 24, y + 20, 44, k["asker"])
    by = ui(rng, k, ["{n} 发布于 {g}"], ["Posted by {n} in {g}"]).format(n=k["asker"], g=group)
    i = by.find(k["asker"])
    c.text(px + 80, y + 22, by[:i], 14, grey, "meta")
    xx = px + 80 + c.width(by[:i], 14)
    c.text(xx, y + 22, k["asker"], 14, fg, "sender", bold=True)
    c.text(xx + c.width(k["asker"], 14, True), y + 22, by[i + len(k["asker"]):], 14, grey, "meta")
    c.text(px + 80, y + 46, ui(rng, k, ["2小时前 · 前台服务"], ["2h · Front desk"]), 12, grey, "time")
    yy = y + 90
    for line in tl:
        c.text(px + 24, yy, line, 15, fg, "meta" if line in intro else "body")
        yy += 26
    yy += 12
    c.rect(px + 24, yy, pw - 48, 1, rule)
    c.text(px + 24, yy + 14, ui(rng, k, ["赞 %d   ·   评论 2"], ["%d likes   ·   2 comments"])
           % rng.randrange(3, 40), 12, grey, "chrome")
    y += ph + 12
    comments = [(d[0], pick(rng, k, ACKS110, EN_ACKS110)),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["上次活动的照片在你那吧？", "家长问卷的结果也放进去"],
                                              ["you've got the photos from last time, right?", "put the parents' survey results in too"])))]
    c.rect(px, y, pw, 24 + 76 * len(comments) + 60, (255, 255, 255), radius=8, outline=rule)
    y += 20
    for who, text in comments:
        face(c, px + 24, y, 32, who)
        c.rect(px + 66, y - 4, pw - 90, 62, (244, 245, 248), radius=10)
        c.text(px + 80, y + 2, who, 13, fg, "meta", bold=True)
        c.text(px + 80, y + 26, fit(c, text, 13, pw - 120), 13, fg, "meta")
        y += 76
    face(c, px + 24, y, 32, me)
    c.rect(px + 66, y, pw - 90, 34, (255, 255, 255), radius=17, outline=rule)
    c.text(px + 82, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 68
    if y + 150 < c.h:  # an older post, cut by the window's edge
        c.rect(px, y, pw, c.h - y + 20, (255, 255, 255), radius=8, outline=rule)
        face(c, px + 24, y + 20, 44, d[1])
        c.text(px + 80, y + 22, fit(c, ui(rng, k, ["{n} 发布于 {g}"], ["Posted by {n} in {g}"]).format(n=d[1], g=groups[2]), 14, pw - 110),
               14, grey, "meta")
        c.text(px + 80, y + 46, ui(rng, k, ["昨天 · 蹦床教练"], ["Yesterday · Jump coaches"]), 12, grey, "time")
        lines_at(c, px + 24, y + 90, pick(rng, k, CHATTER110, EN_CHATTER110), 15, fg, "meta", pw - 48)
    # upcoming events
    rx = px + pw + 20
    rw = c.w - rx - 20
    c.rect(rx, 76, rw, 330, (255, 255, 255), radius=8, outline=rule)
    c.text(rx + 18, 92, ui(rng, k, ["近期活动"], ["Coming up"]), 14, fg, "chrome", bold=True)
    events = pick(rng, k, [["周五 教练急救复训", "周日 亲子开放日", "下周三 全员安全例会"]],
                  [["Fri · first aid refresher", "Sun · family open day", "Wed · all-staff safety talk"]])
    hosts = [d[1], d[4]] + others110(rng, k, 1)
    yy = 128
    for ev, host in zip(events, hosts):
        c.rect(rx + 18, yy, 4, 48, accent)
        c.text(rx + 32, yy + 2, fit(c, ev, 13, rw - 50), 13, fg, "meta")
        c.text(rx + 32, yy + 26, fit(c, ui(rng, k, ["主持：{n}"], ["Host: {n}"]).format(n=host), 12, rw - 50), 12, grey, "meta")
        yy += 80
    return c, k["truth"]


LOOKS110 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS110, "novel110.")
