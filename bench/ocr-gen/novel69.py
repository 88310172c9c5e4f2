#!/usr/bin/python3 -B
"""A sixty-ninth group of screens, all from care homes and home nursing (a
care home's family group chat, a nursing agency's carer app with the office's
note, a day centre's month of activities with a request drawer open, a
home-care coordinator's mail, a residents' committee board photographed, a
care home's visitor kiosk in its admin mode, a rehabilitation ward's
whiteboard photographed, a senior college's course listing form), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel69.py --out DIR [--seed novel69] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel69.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON69 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗梁宋郑谢"
RARE69 = "厍隗"
GIVEN69 = ["翠英", "瑞芝", "德贵", "荣根", "佩珍", "双喜", "碧霞", "雪芬", "顺英", "菊芳", "宥谦", "杏芳", "银凤", "玉琴", "爱珍", "雪娥",
           "润芝", "奎生", "福根", "淑兰", "馨怡"]
EN_FIRST69 = ["Edna", "Ethel", "Mildred", "Irene", "Muriel", "Elsie", "Hilda", "Arthur", "Sidney", "Percy", "Herbert", "Dorothy",
              "Ivy", "Cliff", "Roy", "Bryan", "Olwen", "Rhian"]
EN_LAST69 = ["Heaton", "Pogson", "Redfearn", "Longbottom", "Schofield", "Clegg", "Butterworth"]
PINYIN69 = ["Zhao Cuiying", "Wu Ruizhi", "Xu Degui", "Guo Ronggen", "Liang Peizhen", "Song Shuangxi"]

# what each look's asker is most likely to want
FAMILY69 = ([("九十寿辰邀请卡", "寿辰邀请"), ("寿宴背景板", "寿宴"), ("家属开放日海报", "开放日"), ("全家福相册封面", "相册封面")],
            [("90th birthday invitation", "birthday invitation"), ("memory book cover", "memory book"),
             ("family day poster", "family day"), ("birthday tea banner", "birthday tea")])
CARERS69 = ([("护理员胸卡", "护理员胸卡"), ("上门服务须知卡", "须知卡"), ("护理员招聘海报", "招聘")],
            [("carer lanyard badge", "lanyard badge"), ("home visit checklist card", "checklist card"), ("carer recruitment poster", "carer recruitment")])
CENTRE69 = ([("一月活动日历海报", "活动日历"), ("手工坊报名单", "手工坊"), ("迎新春茶话会海报", "茶话会")],
            [("January activities calendar", "activities calendar"), ("tea dance flyer", "tea dance"),
             ("craft club sign-up sheet", "craft club")])
HOMECARE69 = ([("居家照护服务三折页", "照护服务"), ("用药提醒贴纸", "用药提醒"), ("冰箱贴紧急联系卡", "紧急联系")],
              [("home care leaflet", "home care"), ("medication reminder sticker", "medication"), ("fridge emergency card", "fridge card")])
ESTATE69 = ([("防电信诈骗宣传海报", "电信诈骗"), ("重阳节登高活动海报", "重阳"), ("冬季养生讲座通知", "养生讲座")],
            [("doorstep scam poster", "doorstep scam"), ("coffee morning poster", "coffee morning"),
             ("flu jab clinic notice", "flu jab")])
KIOSK69 = ([("探视须知屏保", "屏保"), ("访客登记欢迎页", "欢迎页"), ("节日问候画面", "节日问候")],
           [("visiting hours screen", "visiting hours"), ("kiosk welcome screen", "welcome screen"),
            ("seasonal greeting slide", "seasonal greeting")])
REHAB69 = ([("康复操步骤图", "康复操"), ("防跌倒提示牌", "防跌倒"), ("床头信息卡", "床头")],
           [("exercise steps chart", "exercise steps"), ("falls prevention sign", "falls prevention"),
            ("bedside info card", "bedside")])
COURSE69 = ([("春季学期课程介绍册", "课程介绍册"), ("结业纪念证书", "纪念证书"), ("学员证", "学员证")],
            [("spring term prospectus", "prospectus"), ("end-of-course certificate", "end-of-course"), ("student card", "student card")])

ASKS69 = ["能不能帮忙做个{d}", "想麻烦设计师做一份{d}", "{d}得找人设计一下", "谁有空帮忙弄个{d}", "求助：{d}要重新设计"]
EN_ASKS69 = ["Could somebody design a {d} for us?", "We need help with a {d}", "Would you be able to make a {d}?",
             "Could you possibly rustle up a {d}?"]
# posters and boards are measured large, leaflets in paper sizes, badges and cards small, kiosks in pixels
POSTER_SIZES69 = ([("A2 竖向", "A2"), ("65×95厘米", "65cm×95cm"), ("宽1.3米 高2.2米", "1.3m×2.2m"), ("55*75cm", "55cm×75cm")],
                  [("A2, portrait please", "A2"), ("65 x 95 cm", "65cm×95cm"), ("1.3 by 2.2 m", "1.3m×2.2m")])
PRINT_SIZES69 = ([("A4 三折页 正反", "A4"), ("A5 两面印", "A5"), ("215×290毫米", "215mm×290mm")],
                 [("A4, folds into three", "A4"), ("A5, printed both sides", "A5"), ("215 x 290mm", "215mm×290mm")])
CARD_SIZES69 = ([("86×56mm", "86mm×56mm"), ("A6 两面", "A6"), ("95×135毫米", "95mm×135mm"), ("11×16cm", "11cm×16cm")],
                [("86 x 56 mm", "86mm×56mm"), ("A6, double sided card", "A6"), ("95 by 135mm", "95mm×135mm")])
SCREEN_SIZES69 = ([("1920×1080 横屏显示", "1920×1080"), ("1080*1800", "1080×1800"), ("1366×768像素", "1366×768")],
                  [("1920 x 1080, landscape", "1920×1080"), ("1366 by 768 px", "1366×768")])
SIZE_FORMS69 = ["尺寸呢，{s}", "照着{s}做", "大小定在{s}"]
EN_SIZE_FORMS69 = ["about {s} give or take", "{s} all told", "it'd be {s}"]
DEADLINES69 = [("周二探视日前", "周二探视日"), ("下周四茶话会前", "下周四茶话会"), ("12月26号上午", "12月26号上午"), ("冬至包饺子前", "冬至包饺子"),
               ("这周五交班前", "这周五交班"), ("下个月头几天", "下个月头几天"), ("后天午睡前", "后天午睡")]
EN_DEADLINES69 = [("before Thursday's family day", "Thursday's family day"), ("by Wed 23rd Dec", "Wed 23rd Dec"),
                  ("before the Christmas lunch", "Christmas lunch"), ("by Monday teatime", "Monday teatime"),
                  ("before the residents' meeting", "residents' meeting"), ("ahead of Sunday visiting", "Sunday visiting")]
DEADLINE_FORMS69 = ["{t}就要用", "{t}麻烦给到", "最好{t}能出稿"]
EN_DEADLINE_FORMS69 = ["{t} if we can manage it", "ideally wanted {t}", "it'd be lovely to have it {t}"]
CHATTER69 = ["今天午饭是清蒸鱼和南瓜粥", "三楼的电视遥控器找到了", "下午理发师来，要理发的登记", "周六上午有合唱排练", "明天打流感疫苗"]
EN_CHATTER69 = ["Hairdresser is in on Wednesday", "Lunch today is shepherd's pie", "Minibus is back from the garage",
                "Flu jabs tomorrow morning in lounge 2"]
ACKS69 = ["好嘞，我今晚弄", "没问题，照片发我", "收到，明天先给您看草图", "我来吧，周末有空"]
EN_ACKS69 = ["Leave that with me", "Happy to help, send me the photos", "Yes, I'll have a go tonight", "Sure, draft by Friday"]


person69 = novel.person_of(EN_FIRST69, EN_LAST69, PINYIN69, ["Zhao", "Wu", "Xu", "Song"], RARE69, COMMON69, GIVEN69)


def mend69(form, deadline_text):
    """"下个月头几天" is a span: nothing is handed over at a span, it is used within it."""
    return "{t}就要用" if deadline_text == "下个月头几天" else form


WORDS69 = dict(person=person69, asks=(ASKS69, EN_ASKS69), deadlines=(DEADLINES69, EN_DEADLINES69),
               size_forms=(SIZE_FORMS69, EN_SIZE_FORMS69), deadline_forms=(DEADLINE_FORMS69, EN_DEADLINE_FORMS69), mend=mend69)


content69 = novel.content_of(WORDS69, EN_FIRST69, EN_LAST69)


theme69 = novel.theme_of(((22, 24, 28), (34, 37, 44), (224, 226, 232), (146, 150, 160)),
                         ((243, 244, 246), (255, 255, 255), (30, 32, 38), (112, 116, 126)))


def home69(rng, k):
    """A care home's name in the screen's language."""
    return pick(rng, k, ["松鹤颐养院", "康宁护理院", "夕阳红养老中心"], ["Elmbrook Care Home", "Rosewood Lodge", "Meadowbank House"])


def tabs69(c, y, labels, active, fg, grey, accent):
    """A phone's tab bar."""
    step = c.w / len(labels)
    for i, tab in enumerate(labels):
        c.text(i * step + (step - c.width(tab, 12)) / 2, y, tab, 12, accent if i == active else grey, "chrome")


# ---------------------------------------------------------------- looks

def cq_family_chat(rng, scale, fonts):
    """A care home's family group chat on a phone: the carer's photo of a resident's afternoon, relatives' chatter,
    the asker's request under her name in one bubble or several, the designer relative's own reply on the right, and
    someone @-mentioning a cousin."""
    k = content69(rng, FAMILY69, rng.choice([POSTER_SIZES69, CARD_SIZES69]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    other, own = (mix(th["bg"], fg, 0.07) if th["bg"] == th[key] else th[key] for key in ("other", "own"))
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    room = pick(rng, k, ["%d房 家属群(%d)", "{h}·%d室亲友群(%d)"], ["Room %d families (%d)", "{h} · Room %d (%d)"])
    title = room.format(h=home69(rng, k)) % (rng.randrange(101, 420), rng.randrange(5, 30))
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 260))

    def stamp(y, text):
        c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
        return y + 26

    def named(y, name, text, role):
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        return bubble(c, 60, y + 18, text, 14, 262, fg, other, role) + 14

    y = stamp(86, ui(rng, k, ["昨天 15:26"], ["Yesterday 3:26 PM"]))
    gen.avatar(c, 12, y, 38, rng, d[0])
    c.text(60, y, d[0] + ui(rng, k, ["（护理员）"], [" (carer)"]), 11, grey, "meta")
    c.rect(60, y + 18, 200, 130, mix(rng.choice(gen.AVATARS), (250, 240, 220), 0.45), radius=8)
    c.text(72, y + 120, pick(rng, k, ["奶奶下午在花园晒太阳", "爷爷今天写了毛笔字"], ["Gran in the garden this afternoon",
                                                                   "Grandad's painting class"]), 11, (40, 40, 40), "meta")
    y = named(y + 162, d[1], pick(rng, k, ["气色真好！谢谢护理员", "看着精神不错"], ["She looks so well!", "Lovely, thank you"]), "meta")
    y = stamp(y, ui(rng, k, ["08:47"], ["8:47 AM"]))
    parts = [request_text2(rng, k, joined=True)] if rng.random() < 0.5 else [k["ask"]] + [
        p for p in (k["size"], k["deadline"]) if p]
    head = pick(rng, k, ["下个月就是奶奶九十岁生日了", "院里说家属可以一起办活动"], ["Mum turns ninety next month!",
                                                                    "The home says families can join in"])
    y = named(y, k["asker"], head if rng.random() < 0.4 else parts.pop(0), "body")
    for part in parts:
        y = bubble(c, 60, y, part, 14, 262, fg, other, "body") + 14
    if rng.random() < 0.8:
        y = bubble(c, 0, y, pick(rng, k, ACKS69, EN_ACKS69), 14, 240, fg, own, "meta", right=c.w - 12) + 14
    if y < c.h - 150:
        named(y, d[2], pick(rng, k, ["@{a} 老照片你那儿有吧？", "@{a} 记得跟院里订蛋糕"],
                            ["@{a} have you got the old photos?", "@{a} can you ask about the cake?"]).format(a=d[3]), "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cq_carer_shifts(rng, scale, fonts):
    """A nursing agency's carer app on a phone: today's home visits with each client and the carer paired on them,
    then a note from the office with the coordinator's name and role over it carrying the request, a tab bar."""
    k = content69(rng, CARERS69, rng.choice([CARD_SIZES69, POSTER_SIZES69]))
    bg, panel, fg, grey = theme69(rng, 0.35)
    accent = rng.choice([(0, 132, 150), (96, 72, 180), (210, 96, 40)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(18, 10, rng.choice(["9:41", "07:12", "13:05"]), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 10, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    c.text(18, 44, ui(rng, k, ["今日上门"], ["Today's visits"]), 22, fg, "chrome", bold=True)
    c.text(18, 76, ui(rng, k, ["12月17日 周四 · 共 %d 单"], ["Thu 17 Dec · %d visits"]) % rng.randrange(3, 7), 12, grey, "meta")
    y = 104
    visits = [("07:30", d[0], pick(rng, k, ["晨间护理 · 协助洗漱", "测血压 · 服药"], ["Morning call · wash & dress", "Meds prompt"])),
              ("10:00", d[2], pick(rng, k, ["助浴 · 双人", "陪同复诊"], ["Bath assist · double up", "Escort to GP"])),
              ("13:30", d[4], pick(rng, k, ["午餐助餐", "康复训练 45分钟"], ["Lunch call", "Mobility exercises, 45 min"]))]
    for i, (time, client, task) in enumerate(visits):
        c.rect(14, y, c.w - 28, 74, panel, radius=10)
        c.rect(14, y, 5, 74, accent if i == 0 else mix(panel, grey, 0.5))
        c.text(30, y + 10, time, 15, fg, "time", bold=True)
        c.text(96, y + 10, client, 15, fg, "meta", bold=True)
        c.text(96, y + 34, task, 12, grey, "meta")
        c.text(96, y + 52, ui(rng, k, ["搭档 {n}"], ["Paired with {n}"]).format(n=d[1 + i % 2 * 4]), 11, grey, "meta")
        y += 84
    y += 6
    c.text(18, y, ui(rng, k, ["办公室留言"], ["From the office"]), 13, grey, "chrome", bold=True)
    y += 26
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = [l for part in text.split("\n") for l in wrap(c, part, 13, c.w - 64)]
    h = 84 + len(lines) * 20
    c.rect(14, y, c.w - 28, h, mix(panel, accent, 0.08), radius=10)
    dot(c, 28, y + 14, 36, rng, k["asker"])
    c.text(74, y + 14, k["asker"], 14, fg, "sender", bold=True)
    c.text(74, y + 34, ui(rng, k, ["排班协调 · 08:05"], ["Care coordinator · 8:05 AM"]), 11, grey, "meta")
    for i, line in enumerate(lines):
        c.text(30, y + 62 + i * 20, line, 13, fg, "body")
    y += h + 12
    if y + 50 < c.h - 70:
        c.text(18, y, ui(rng, k, ["本周工时 %d 小时 · 里程 %d 公里"], ["%d hours this week · %d miles"])
               % (rng.randrange(12, 40), rng.randrange(20, 160)), 12, grey, "meta")
    c.rect(0, c.h - 62, c.w, 62, panel)
    tabs69(c, c.h - 36, ui(rng, k, [["上门", "排班", "消息", "我的"]], [["Visits", "Rota", "Inbox", "Me"]]), 0, fg, grey, accent)
    return c, k["truth"]


def cq_centre_month(rng, scale, fonts):
    """A day centre's activities calendar on a desktop: a month grid of sessions with their leaders' names, and a
    request drawer on the right: submitted by the asker, handled by a designer, with the request as its note."""
    k = content69(rng, CENTRE69, rng.choice([POSTER_SIZES69, PRINT_SIZES69]))
    bg, panel, fg, grey = theme69(rng, 0.25)
    accent = rng.choice([(46, 125, 90), (200, 90, 60), (60, 100, 190)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, c.w, 54, panel)
    c.text(22, 16, pick(rng, k, ["乐龄日间照料中心 · 活动安排"], ["Brookside Day Centre · Activities"]), 16, accent, "chrome", bold=True)
    c.text(420, 19, ui(rng, k, ["日历   会员   接送   需求"], ["Calendar   Members   Transport   Requests"]), 13, grey, "chrome")
    c.text(22, 72, ui(rng, k, ["2027年1月"], ["January 2027"]), 20, fg, "chrome", bold=True)
    gx, gy, cw, ch = 22, 112, 114, 132
    for i, day in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])):
        c.text(gx + i * cw + 8, gy, day, 12, grey, "chrome")
    acts = pick(rng, k, [["八段锦", "书法", "合唱", "手工", "电影", "茶话会", "象棋"]],
                [["Chair yoga", "Bingo", "Choir", "Crafts", "Film club", "Tea dance", "Dominoes"]])
    leaders = [d[0], d[2], d[4], d[5]]
    for i in range(35):
        x, y = gx + (i % 7) * cw, gy + 22 + (i // 7) * ch
        c.rect(x, y, cw - 4, ch - 4, panel, outline=rule)
        day = i - 4
        if 0 <= day < 31:
            c.text(x + 6, y + 4, str(day + 1), 11, grey, "time")
            if i % 7 < 5 and rng.random() < 0.75:
                chip(c, x + 6, y + 26, acts[(i * 3) % len(acts)], 11, (255, 255, 255), accent, "meta")
                c.text(x + 8, y + 56, fit(c, leaders[i % 4], 11, cw - 20), 11, grey, "meta")
    px = 830
    pw = c.w - px
    c.rect(px - 4, 54, 4, c.h - 54, rule)
    c.rect(px, 54, pw, c.h - 54, panel)
    c.text(px + 22, 74, ui(rng, k, ["活动物料需求"], ["Materials request"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 76, "×", 17, grey, "chrome")
    no = "REQ-%04d" % rng.randrange(10000)
    chip(c, px + 22, 104, ui(rng, k, ["待处理"], ["New"]), 11, (255, 255, 255), accent, "chrome")
    c.text(px + 90, 108, no, 12, grey, "meta")
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["处理人"], ["Handled by"]), d[1], "meta"),
            (ui(rng, k, ["关联活动"], ["Session"]), acts[5] + ui(rng, k, [" · 每周五"], [" · Fridays"]), "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2026-12-16 14:08"], ["16 Dec 2026, 2:08 PM"]), "time")]
    y = 146
    for label, value, role in rows:
        field(c, px + 22, y, label, fit(c, value, 13, pw - 160), 13, fg, grey, role, 116)
        y += 32
    c.text(px + 22, y + 8, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome")
    y = lines_at(c, px + 22, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 48, 1.6) + 18
    c.text(px + 22, y, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome")
    said(c, px + 22, y + 28, d[3] + ": ", pick(rng, k, CHATTER69, EN_CHATTER69), 12, fg, fg, "meta", pw - 48)
    c.rect(px + 22, c.h - 60, 96, 34, accent, radius=6)
    c.text(px + 38, c.h - 52, ui(rng, k, ["接收"], ["Accept"]), 13, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cq_coord_mail(rng, scale, fonts):
    """A home-care coordinator's mail in a web client: folders, a list of other senders, and the open mail: From the
    asker, To the agency's designer, Cc the care manager; the body names a client and her daughter, and the asker
    signs it with her role."""
    k = content69(rng, HOMECARE69, rng.choice([PRINT_SIZES69, CARD_SIZES69]))
    bg, panel, fg, grey = theme69(rng, 0.3)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, 190, c.h, mix(bg, fg, 0.04))
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送", "草稿", "护理计划", "家属来信"]],
                             [["Inbox  %d", "Sent", "Drafts", "Care plans", "Families"]])):
        c.text(22, 30 + i * 34, f % rng.randrange(3, 60) if "%d" in f else f, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(190, 0, 320, c.h, panel)
    c.rect(510, 0, 1, c.h, rule)
    subject = pick(rng, k, ["宣传物料需求：{d}", "想做{d}"], ["Design request – {d}", "Re: the {d}"]).format(d=k["deliverable"])
    listed = [(d[4], pick(rng, k, ["下周排班表已更新"], ["Next week's rota is up"])), (k["asker"], subject),
              (d[5], pick(rng, k, ["移位培训签到表"], ["Manual handling refresher"])), (d[2], pick(rng, k, ["回复：探访记录"], ["Re: visit notes"]))]
    for i, (who, sub) in enumerate(listed):
        y = 20 + i * 78
        if i == 1:
            c.rect(190, y - 10, 320, 78, mix(panel, (70, 130, 200), 0.15))
        c.text(206, y, who, 13, fg, "meta", bold=True)
        c.text_right(496, y, ui(rng, k, [["11:20", "09:02", "昨天", "周一"]], [["11:20", "09:02", "Yesterday", "Mon"]])[i], 11, grey,
                     "time")
        c.text(206, y + 22, fit(c, sub, 12, 280), 12, fg, "meta")
        c.text(206, y + 42, fit(c, pick(rng, k, CHATTER69, EN_CHATTER69), 11, 280), 11, grey, "meta")
    x, w = 540, c.w - 570
    c.text(x, 26, fit(c, subject, 20, w), 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[1], "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月17日 09:02"], ["17 Dec 2026, 09:02"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 66 + i * 24, label, value, 13, fg, grey, role, 64)
    c.rect(x, 172, w, 1, rule)
    y = lines_at(c, x, 190, pick(rng, k, ["{a}，你好！", "{a}老师："], ["Morning {a},", "Hello again {a},"]).format(a=d[0]), 14, fg, "meta", w)
    intro = pick(rng, k, ["上周去{b}家回访，她女儿{c}说家里老人总记不住我们的电话。"],
                 ["When I visited {b} last week, her daughter {c} said the family keeps losing our number."])
    y = lines_at(c, x, y + 6, intro.format(b=d[2], c=d[3]), 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y + 6, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    sign = [pick(rng, k, ["麻烦你啦，谢谢！"], ["Ta very much,", "Warmly,"]), k["asker"],
            pick(rng, k, ["居家照护协调员 · 安心到家护理"], ["Home Care Coordinator, Hearthside Home Care"])]
    for i, line in enumerate(sign):
        c.text(x, y + i * 22, line, 13, fg if i < 2 else grey, "meta")
    return c, k["truth"]


def notice69(c, x, y, w, h, paper, ink, title, text, sign, role, tilt_shade):
    """One sheet pinned on a board: a title, its text and who put it up."""
    c.rect(x + 3, y + 4, w, h, tilt_shade)
    c.rect(x, y, w, h, paper)
    c.circle(x + w / 2 - 6, y + 6, 12, (200, 40, 40))
    c.text(x + 16, y + 26, fit(c, title, 17, w - 32), 17, ink, "meta", bold=True)
    yy = lines_at(c, x + 16, y + 58, text, 13, ink, "body" if role == "sender" else "meta", w - 32, 1.55)
    c.text_right(x + w - 16, max(yy + 8, y + h - 30), sign, 13, ink, role)


def cq_estate_board(rng, scale, fonts):
    """A residents' committee notice board by the lobby, photographed: a glass case of pinned sheets (a water cut, a
    lost key, the committee's call for someone to design something, signed by the asker), a duty rota with names."""
    k = content69(rng, ESTATE69, POSTER_SIZES69, no_size=0.2)
    c = Canvas(1100, 860, scale, (92, 70, 52), fonts)
    cork = (186, 150, 108)
    ink = (28, 28, 32)
    d = k["decoys"]
    c.rect(30, 30, c.w - 60, c.h - 60, (160, 160, 150))
    c.rect(44, 44, c.w - 88, c.h - 88, cork)
    head = pick(rng, k, ["和平里社区居委会 公告栏", "翠湖苑居民委员会 宣传栏"], ["Hollins Court Residents' Association",
                                                                     "Larch Row Tenants' Committee"])
    c.rect(250, 60, c.w - 500, 44, (170, 30, 30))
    c.text((c.w - c.width(head, 20, True)) / 2, 70, head, 20, (255, 240, 220), "chrome", bold=True)
    shade = (140, 108, 76)
    water = pick(rng, k, ["停水通知", "捡到钥匙"], ["Water off Thursday", "Keys found"])
    water_text = pick(rng, k, ["12月19日9点至15点二号楼停水，请提前储水。", "在花坛边捡到钥匙一串，请到门卫室认领。"],
                      ["Block B supply off 9am–3pm on the 19th for pipe work.", "Bunch of keys by the bins, ask at the office."])
    notice69(c, 70, 130, 300, 240, (250, 250, 244), ink, water, water_text, d[0], "meta", shade)
    title = pick(rng, k, ["征集志愿设计", "求助帖"], ["Volunteer designer wanted", "Can anyone help?"])
    body = request_text2(rng, k, joined=rng.random() < 0.6)
    sign = ui(rng, k, ["—— {n}"], ["— {n}"]).format(n=k["asker"])
    notice69(c, 400, 124, 340, 330, (255, 250, 214), ink, title, body, sign, "sender", shade)
    rota = ui(rng, k, ["本周值班"], ["On duty this week"])
    c.rect(772, 128, 260, 300, (240, 246, 250))
    c.text(790, 148, rota, 16, ink, "chrome", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    for i, day in enumerate(days):
        c.text(790, 186 + i * 44, day, 14, ink, "meta")
        c.text(860, 186 + i * 44, d[i + 1], 14, ink, "meta")
    notice69(c, 110, 480, 420, 260, (236, 244, 255), ink, pick(rng, k, ["健步走打卡", "合唱队招新"], ["Walking group", "Choir needs tenors"]),
             pick(rng, k, CHATTER69, EN_CHATTER69), d[5], "meta", shade)
    notice69(c, 580, 500, 400, 230, (250, 250, 244), ink, ui(rng, k, ["楼道须知"], ["Reminder"]),
             pick(rng, k, ["楼道内请勿堆放杂物，电动车禁止上楼充电。"], ["Please keep the stairwells clear; no scooters charging indoors."]),
             d[4], "meta", shade)
    photographed(c, rng)
    return c, k["truth"]


def cq_kiosk_admin(rng, scale, fonts):
    """A care home's visitor kiosk in its admin mode on a landscape tablet: today's sign-ins with who each visitor
    came to see, a preview of the welcome screen, and a content change request card naming the asker in a
    "Requested by" row, the approver beside."""
    k = content69(rng, KIOSK69, SCREEN_SIZES69, no_size=0.1)
    bg, panel, fg, grey = theme69(rng, 0.4)
    accent = rng.choice([(120, 60, 150), (20, 120, 110), (40, 90, 170)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 18, home69(rng, k) + ui(rng, k, [" · 访客登记（管理）"], [" · Visitor kiosk (admin)"]), 18, (255, 255, 255),
           "chrome", bold=True)
    c.text_right(c.w - 24, 21, ui(rng, k, ["退出管理   12:04"], ["Exit admin   12:04"]), 13, (235, 235, 245), "chrome")
    c.rect(24, 80, 600, 696, panel, radius=10)
    c.text(44, 98, ui(rng, k, ["今日访客"], ["Today's visitors"]), 16, fg, "chrome", bold=True)
    heads = ui(rng, k, [["时间", "访客", "探望", "房间"]], [["In", "Visitor", "Visiting", "Room"]])
    xs = [44, 124, 314, 504]
    for xx, h in zip(xs, heads):
        c.text(xx, 136, h, 12, grey, "chrome", bold=True)
    rule = mix(panel, fg, 0.1)
    visitors = [d[0], d[2], d[3], d[4], d[5]]
    residents = [n for n in (person69(rng, k["english"]) for _ in range(5)) if n != k["asker"] and n not in visitors]
    for i, (visitor, resident) in enumerate(zip(visitors, residents)):
        yy = 168 + i * 44
        c.rect(44, yy + 32, 560, 1, rule)
        row = ["%02d:%02d" % (9 + i // 2, rng.randrange(60)), visitor, resident, str(rng.randrange(101, 330))]
        for xx, v in zip(xs, row):
            c.text(xx, yy, fit(c, v, 13, 180), 13, fg, "time" if xx == 44 else "meta")
    c.text(44, 740, ui(rng, k, ["已签到 %d 人 · 在院 %d 人"], ["%d signed in · %d still here"]) % (rng.randrange(9, 30), rng.randrange(2, 9)),
           12, grey, "meta")
    x, w = 648, c.w - 672
    c.rect(x, 80, w, 250, mix(accent, (255, 255, 255), 0.8), radius=10)
    c.text(x + 24, 100, ui(rng, k, ["当前欢迎页预览"], ["Current welcome screen"]), 12, grey, "chrome")
    c.text(x + 24, 150, pick(rng, k, ["欢迎探望，请先登记"], ["Welcome! Please sign in"]), 26, (40, 40, 60), "meta", bold=True)
    c.text(x + 24, 200, pick(rng, k, ["探视时间 9:00–11:30 · 14:00–17:00"], ["Visiting 10am–12pm and 2pm–6pm"]), 15, (60, 60, 80), "meta")
    c.rect(x, 350, w, 426, panel, radius=10)
    c.text(x + 24, 370, ui(rng, k, ["内容更换申请"], ["Content change request"]), 16, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"), (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta"),
            (ui(rng, k, ["状态"], ["Status"]), ui(rng, k, ["待设计"], ["Awaiting design"]), "chrome")]
    y = 408
    for label, value, role in rows:
        field(c, x + 24, y, label, value, 13, fg, grey, role, 110)
        y += 30
    lines_at(c, x + 24, y + 12, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 48, 1.6)
    return c, k["truth"]


def cq_rehab_board(rng, scale, fonts):
    """A rehabilitation ward's whiteboard, photographed: printed headings, beds with patients, therapists and goals
    in marker, the nurse in charge today, and a note in the corner where a member of staff asks the hospital's
    designer for something, signed with her name."""
    k = content69(rng, REHAB69, rng.choice([CARD_SIZES69, POSTER_SIZES69]), no_size=0.2)
    c = Canvas(1200, 820, scale, (246, 247, 245), fonts)
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    ink, blue, red = (30, 30, 34), (30, 60, 150), (180, 40, 40)
    d = k["decoys"]
    c.rect(0, 0, c.w, 20, (150, 152, 156))
    c.rect(0, c.h - 20, c.w, 20, (150, 152, 156))
    c.text(40, 40, pick(rng, k, ["康复二病区 · 今日安排", "康复科 三楼"], ["Ward 7 Rehab · Today", "Stroke Rehab Unit"]), 24, ink, "chrome",
           bold=True)
    heads = ui(rng, k, [["床号", "患者", "治疗师", "今日目标"]], [["Bed", "Patient", "Therapist", "Goal today"]])
    xs = [40, 130, 310, 560]
    for xx, h in zip(xs, heads):
        c.text(xx, 96, h, 16, ink, "chrome", bold=True)
    c.rect(40, 124, 720, 2, ink)
    goals = pick(rng, k, [["扶拐走30米", "独立坐起", "上下楼梯练习", "手功能训练"]],
                 [["Walk 30m with frame", "Sit to stand x10", "Stairs practice", "Hand exercises"]])
    therapists = [d[1], d[3]]
    for i, patient in enumerate([d[0], d[2], d[4]]):
        yy = 144 + i * 70
        pen_text(c, hand, 48, yy, str(rng.randrange(1, 40)), 20, blue, "meta")
        pen_text(c, hand, 130, yy, patient, 20, blue, "meta")
        pen_text(c, hand, 310, yy, therapists[i % 2].split()[0], 20, blue, "meta")
        pen_text(c, hand, 560, yy, goals[i % 4], 20, blue, "meta")
    x, w = 800, 360
    c.rect(x, 90, w, 520, (255, 255, 210))
    pen_text(c, hand, x + 20, 110, pick(rng, k, ["给设计部：", "@宣传科"], ["For the design team:", "Design pls!"]), 22, red, "meta")
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    y = 160
    for line in [l for part in text.split("\n") for l in wrap(c, part, 20, w - 40)]:
        pen_text(c, hand, x + 20, y, line, 20, ink, "body")
        y += 34
    pen_text(c, hand, x + 20, y + 16, ui(rng, k, ["—— {n}"], ["— {n}"]).format(n=k["asker"]), 20, ink, "sender")
    c.text(40, 500, ui(rng, k, ["今天当班"], ["On today"]), 16, ink, "chrome", bold=True)
    pen_text(c, hand, 40, 530, ui(rng, k, ["责任护士 {a}"], ["Nurse in charge {a}"]).format(a=d[5]), 20, blue, "meta")
    pen_text(c, hand, 40, 600, pick(rng, k, CHATTER69, EN_CHATTER69), 20, red, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cq_course_form(rng, scale, fonts):
    """A senior college's course listing form in a browser, filled in: the course, its teacher and class monitor, who
    filled it in (the asker), the first students signed up in a table, and a box asking design for printed matter."""
    k = content69(rng, COURSE69, rng.choice([PRINT_SIZES69, CARD_SIZES69]))
    bg, panel, fg, grey = theme69(rng, 0.2)
    accent = rng.choice([(176, 60, 50), (30, 110, 150), (90, 120, 40)])
    c = Canvas(1100, 880, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, accent)
    c.text(28, 16, pick(rng, k, ["银龄老年大学 · 开课登记", "长青老年大学 · 课程申报"], ["Silverleaf U3A · New course form"]), 18,
           (255, 255, 255), "chrome", bold=True)
    x, w = 120, c.w - 240
    c.rect(x, 80, w, 780, panel, radius=8)
    course = pick(rng, k, ["智能手机入门班", "太极拳提高班", "国画花鸟班"], ["Smartphones for beginners", "Watercolour landscapes"])
    rows = [(ui(rng, k, ["课程名称"], ["Course"]), course, "meta"), (ui(rng, k, ["授课老师"], ["Tutor"]), d[0], "meta"),
            (ui(rng, k, ["班长"], ["Class rep"]), d[2], "meta"), (ui(rng, k, ["填表人"], ["Form filled in by"]), k["asker"], "sender"),
            (ui(rng, k, ["上课时间"], ["When"]), pick(rng, k, ["每周二 9:00–10:30"], ["Tuesdays, 10–11.30am"]), "meta")]
    y = 108
    for label, value, role in rows:
        c.text(x + 30, y, label, 13, grey, "chrome")
        c.rect(x + 180, y - 8, w - 210, 34, mix(panel, fg, 0.04), outline=mix(panel, fg, 0.15))
        c.text(x + 192, y, value, 14, fg, role)
        y += 50
    c.text(x + 30, y + 4, ui(rng, k, ["已报名学员"], ["Signed up so far"]), 14, fg, "chrome", bold=True)
    y += 34
    for i, name in enumerate([d[1], d[3], d[4], d[5]][:rng.randrange(2, 5)]):
        c.text(x + 30, y, "%d." % (i + 1), 13, grey, "meta")
        c.text(x + 60, y, name, 13, fg, "meta")
        c.text(x + 300, y, "1%02d****%04d" % (rng.randrange(30, 99), rng.randrange(10000)), 13, grey, "meta")
        y += 30
    y += 16
    c.text(x + 30, y, ui(rng, k, ["需要设计支持"], ["Design help needed"]), 14, fg, "chrome", bold=True)
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = [l for part in text.split("\n") for l in wrap(c, part, 14, w - 84)]
    c.rect(x + 30, y + 28, w - 60, 30 + len(lines) * 24, mix(panel, fg, 0.04), outline=mix(panel, fg, 0.15))
    for i, line in enumerate(lines):
        c.text(x + 42, y + 42 + i * 24, line, 14, fg, "body")
    c.rect(x + w - 150, 800, 120, 38, accent, radius=6)
    c.text(x + w - 122, 809, ui(rng, k, ["提交"], ["Submit"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


LOOKS69 = {name[3:]: f for name, f in globals().items() if name.startswith("cq_")}


if __name__ == "__main__":
    novel.main_of(LOOKS69, "novel69.")
