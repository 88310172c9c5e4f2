#!/usr/bin/python3 -B
"""A hundred-and-third group of screens, all from fire stations, lifeguard
services and first-aid trainers (a fire station's crew in a group chat on a
phone, a lifeguard company's mail in a conversation view with the pool
operator's earlier mail folded above it, a first-aid centre's course sheet
where one row asks for design work, a fire station's outreach system open on
a request with a call-out toast over it, a lifeguard service's printed
request form filled in by hand and photographed, a first-aid handbook in an
online document with a comment column, a station's shared drive with its
notifications open on a file shared with the designer, a trainers' community
forum with a post and its comments), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel103.py --out DIR [--seed novel103] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel103.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import field, in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON103 = "梁宋郑谢韩唐冯董萧曹袁邓许"
RARE103 = "訾郗"
GIVEN103 = ["守澜", "卫川", "靖波", "澄潮", "擎宇", "宁涛", "晏海", "铮然", "舟平", "柏炎", "承泳", "振川", "靖川"]
EN_FIRST103 = ["Aethelric", "Eadith", "Aelfreda", "Jacinth", "Hedley", "Leoba", "Osmund", "Gytha", "Elfleda",
               "Sigebert", "Eanfled", "Jabez", "Mehetabel", "Edwy"]
EN_LAST103 = ["Tidmarsh", "Hosegood", "Fairbrass", "Nankervis", "Hendy", "Grylls", "Hoblyn", "Frogley", "Hussell", "Sparkes",
              "Brazier", "Blewett", "Trerise", "Wheway", "Peplow", "Tapscott", "Venning", "Yeandle", "Dudman"]
PINYIN103 = ["Liang Shoulan", "Song Weichuan", "Zheng Jingbo", "Xie Chengchao", "Han Ningtao", "Tang Yanhai"]

ASKS103 = ["站里想请设计做个{d}", "{d}能排进设计吗", "中队这边需要一份{d}，辛苦了", "劳驾设计一份{d}"]
EN_ASKS103 = ["Could design put together a {d} for the station?", "The watch needs a {d}", "Is there space on the design board for a {d}?",
              "We'd like a {d} made for the station"]
# boards, banners and door panels are measured large, cards and badges small, handbooks as pages, phone posts in pixels
LARGE103 = ([("A1 竖版", "A1"), ("60×160厘米", "60cm×160cm"), ("宽4.2米 高0.9米", "4.2m×0.9m"), ("900×1800mm", "900mm×1800mm")],
            [("A1 portrait", "A1"), ("60 x 160 cm", "60cm×160cm"), ("4.2 m wide by 0.9 m", "4.2m×0.9m"),
             ("900 x 1800 mm", "900mm×1800mm")])
SMALL103 = ([("86×54毫米", "86mm×54mm"), ("A6 双面印", "A6"), ("105×148mm", "105mm×148mm"), ("9×13cm", "9cm×13cm")],
            [("86 x 54 mm", "86mm×54mm"), ("A6, printed both sides", "A6"), ("105 by 148mm", "105mm×148mm")])
PAGE103 = ([("A4 骑马钉 16页", "A4"), ("210×285毫米", "210mm×285mm"), ("A5 胶装", "A5")],
           [("A4, saddle-stitched, 16pp", "A4"), ("210 x 285 mm", "210mm×285mm"), ("A5, stapled", "A5")])
SCREEN103 = ([("1080*1350", "1080×1350"), ("1920*1080 横版", "1920×1080"), ("900*383", "900×383")],
             [("1080 x 1350 pixels", "1080×1350"), ("1920 by 1080 px, landscape", "1920×1080"), ("900 x 383", "900×383")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CREW103 = [(("车库开放日海报", "车库开放日"), ("engine bay open day poster", "engine bay"), [LARGE103, SCREEN103]),
           (("119宣传月推文配图", "宣传月"), ("fire safety week social tile", "fire safety week"), [SCREEN103]),
           (("消防车车门反光贴", "车门反光贴"), ("fire engine door magnet", "door magnet"), [LARGE103])]
POOL103 = [(("泳池入水须知牌", "入水须知"), ("pool safety rules board", "pool safety rules"), [LARGE103]),
           (("救生员夏训招新海报", "夏训招新"), ("lifeguard academy intake poster", "academy intake"), [LARGE103, SCREEN103]),
           (("海滩旗帜说明卡", "旗帜说明卡"), ("beach flag guide card", "flag guide"), [SMALL103])]
COURSE103 = [(("心肺复苏步骤卡", "步骤卡"), ("CPR steps pocket card", "CPR steps"), [SMALL103]),
             (("急救员结业证书", "急救员结业"), ("first-aider completion certificate", "first-aider completion"), [PAGE103]),
             (("急救课件首页", "课件首页"), ("course slides title page", "slides title"), [SCREEN103])]
OUTREACH103 = [(("小区疏散路线图", "疏散路线图"), ("estate evacuation route map", "evacuation route"), [LARGE103, PAGE103]),
               (("消防安全进校园展板", "进校园展板"), ("fire safety schools display board", "schools display"), [LARGE103]),
               (("灭火器使用示意贴", "灭火器"), ("extinguisher how-to sticker", "extinguisher"), [SMALL103])]
PAPER103 = [(("游泳馆救生岗位牌", "岗位牌"), ("lifeguard post sign", "post sign"), [LARGE103, SMALL103]),
            (("防溺水宣传单", "防溺水"), ("water safety leaflet", "water safety leaflet"), [PAGE103]),
            (("救生员胸牌", "救生员胸牌"), ("lifeguard name badge", "lifeguard name badge"), [SMALL103])]
HANDBOOK103 = [(("急救学员手册封面", "学员手册"), ("first-aid learner handbook cover", "learner handbook"), [PAGE103]),
               (("AED位置指示牌", "AED位置"), ("defibrillator location sign", "defibrillator location"), [LARGE103, SMALL103]),
               (("海姆立克法挂图", "海姆立克"), ("choking rescue wall chart", "choking rescue"), [LARGE103])]
DRIVE103 = [(("消防员招录长图", "招录长图"), ("firefighter recruitment long graphic", "firefighter recruitment"), [SCREEN103]),
            (("家庭防火检查清单", "防火检查清单"), ("home fire safety checklist", "home fire safety"), [PAGE103, SMALL103]),
            (("消防站年度纪实册封面", "年度纪实册"), ("station yearbook cover", "station yearbook"), [PAGE103])]
FORUM103 = [(("急救员招生横幅", "招生横幅"), ("first-aider course banner", "course banner"), [LARGE103]),
            (("课程报名二维码海报", "报名二维码"), ("course sign-up QR poster", "sign-up QR"), [LARGE103, SCREEN103]),
            (("急救教学视频封面", "教学视频"), ("teaching video thumbnail", "teaching video"), [SCREEN103])]

SIZE_FORMS103 = ["版面尺寸给到{s}", "按{s}的幅面做", "排成{s}大小"]
EN_SIZE_FORMS103 = ["with the artwork at {s}", "the panel to be {s}", "an artboard of {s}"]
DEADLINES103 = [("周日开放日之前", "周日开放日"), ("12月28日下午四点前", "12月28日下午四点"), ("下周一交班前", "下周一交班"),
                ("元旦消防检查前", "元旦消防检查"), ("周四消防演练前", "周四消防演练"), ("后天晚点名前", "后天晚点名")]
EN_DEADLINES103 = [("before the engine bay open day", "engine bay open day"), ("by 4pm on the 28th", "4pm on the 28th"),
                   ("ahead of Thursday's evacuation drill", "Thursday's evacuation drill"),
                   ("before watch handover on Monday", "watch handover on Monday"), ("by the New Year fire audit", "New Year fire audit")]
DEADLINE_FORMS103 = ["{t}得张贴出来", "{t}要发到大家手上", "{t}能交稿最好"]
EN_DEADLINE_FORMS103 = ["{t}, if it can be done", "we'd hope to hang it {t}", "{t} would really help"]
# lifeguard services ask and set dates in words of their own
ASKS103S = ["救生队想要一个{d}，麻烦设计", "{d}可以帮忙做一下吗", "泳池这边急用{d}"]
EN_ASKS103S = ["Could the studio do the lifeguard team a {d}?", "The pool team is after a {d}", "We urgently need a {d} for the poolside"]
DEADLINES103S = [("暑期开泳前", "暑期开泳"), ("救生员考核日之前", "救生员考核日"), ("1月5日上午十点前", "1月5日上午十点"), ("冬泳节开幕前", "冬泳节开幕"),
                 ("本周六早班前", "本周六早班")]
EN_DEADLINES103S = [("before the beach season opens", "beach season opens"), ("by the lifeguard assessment day", "lifeguard assessment day"),
                    ("by 10am on the 5th", "10am on the 5th"), ("before the New Year's Day dip", "New Year's Day dip"),
                    ("before Saturday's early shift", "Saturday's early shift")]
CHATTER103 = ["二号车的水带晾干了吗", "今晚器材保养轮到一班", "呼吸器气瓶充好了放库房", "防火检查台账周五交"]
EN_CHATTER103 = ["Hose tower is free after 3", "BA cylinders are refilled", "Pump test moved to Thursday", "Hydrant survey sheets are in the mess"]
ACKS103 = ["收到，现场照片发我", "好，今晚出个草稿", "明白，先拿去年的改", "行，队徽用新版的吧？"]
EN_ACKS103 = ["Sure, send me photos of the site", "I'll rough something out tonight", "Got it, I'll start from last year's",
              "Fine, the new crest, right?"]
ACKS103S = ["收到，池边照片发我看看", "没问题，周内给初稿", "了解，按上次的配色"]
EN_ACKS103S = ["Sure, send me a poolside photo", "No problem, draft this week", "Noted, same colours as last time"]
# first-aid trainers ask, set dates and answer in words of their own
ASKS103A = ["培训中心想做一个{d}，麻烦了", "{d}能帮忙设计一版吗", "讲师组这边需要{d}"]
EN_ASKS103A = ["Could the studio make the training centre a {d}?", "The trainers need a {d}", "Would anyone have a moment to design a {d}?"]
DEADLINES103A = [("下期开班前", "下期开班"), ("1月9日下午三点前", "1月9日下午三点"), ("复训考核之前", "复训考核"), ("周五学员报到前", "周五学员报到"),
                 ("招生简章发布前", "招生简章发布")]
EN_DEADLINES103A = [("before the next intake starts", "next intake starts"), ("by 3pm on the 9th", "3pm on the 9th"),
                    ("before the requalification assessments", "requalification assessments"),
                    ("before Friday's learner check-in", "Friday's learner check-in")]
ACKS103A = ["收到，课程信息发我一份", "好的，明天给你两版", "明白，用中心的标准色"]
EN_ACKS103A = ["Sure, send me the course details", "Two options by tomorrow", "Got it, in the centre's colours"]


person103 = novel.person_of(EN_FIRST103, EN_LAST103, PINYIN103, ["Liang", "Xie", "Tang"], RARE103, COMMON103, GIVEN103,
                            rare_share=0.02)


WORDS103 = dict(person=person103, asks=(ASKS103, EN_ASKS103), deadlines=(DEADLINES103, EN_DEADLINES103),
                size_forms=(SIZE_FORMS103, EN_SIZE_FORMS103), deadline_forms=(DEADLINE_FORMS103, EN_DEADLINE_FORMS103),
                mend=novel.as_written)


content103 = novel.content_of(WORDS103, EN_FIRST103, EN_LAST103)
guard103 = novel.content_of(dict(WORDS103, asks=(ASKS103S, EN_ASKS103S), deadlines=(DEADLINES103S, EN_DEADLINES103S)),
                            EN_FIRST103, EN_LAST103)
aid103 = novel.content_of(dict(WORDS103, asks=(ASKS103A, EN_ASKS103A), deadlines=(DEADLINES103A, EN_DEADLINES103A)),
                          EN_FIRST103, EN_LAST103)


def when103(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "16:02", "昨天 21:15"], ["just now", "6 min ago", "4:02 PM", "Yesterday 9:15 PM"])


def face103(c, x, y, d, name, square=False):
    """An avatar with the name's first letter, the same colour wherever the same person shows."""
    colour = gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]
    if square:
        c.rect(x, y, d, d, colour, radius=d * 0.12)
    else:
        c.circle(x, y, d, colour)
    c.text(x + d * 0.28, y + d * 0.18, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def others103(rng, k, n):
    """n more people of the screen (trainees, residents, swimmers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person103)


HAND103 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)


def cover(c, x, y, w, h):
    """Forgets the texts a pop-up about to be drawn at (x, y, w, h) hides: the case keeps only what can be seen."""
    x0, y0, x1, y1 = c.px(x), c.px(y), c.px(x + w), c.px(y + h)
    c.drawn = [t for t in c.drawn if not (x0 <= (t["box"][0] + t["box"][2]) / 2 <= x1 and y0 <= (t["box"][1] + t["box"][3]) / 2 <= y1)]
    c.placed = [t for t in c.placed if not (x <= t[1] <= x + w and y <= t[0] <= y + h)]


def button_row(c, x, y, labels, size, fg, rule, first=None):
    """Buttons left to right from x, the first filled with first's colour when given; returns the row's end."""
    for i, b in enumerate(labels):
        bw = c.width(b, size) + 32
        filled = first is not None and i == 0
        c.rect(x, y, bw, size + 20, first if filled else (255, 255, 255), radius=4, outline=None if filled else rule)
        c.text(x + 16, y + 10, b, size, (255, 255, 255) if filled else fg, "chrome")
        x += bw + 10
    return x


# ---------------------------------------------------------------- looks

def cx_crew_group(rng, scale, fonts):
    """A fire station's crew in a group chat on a phone: the watch commander's pinned notice, a system line of
    someone added by a colleague, an officer @-mentioning a firefighter, then the asker (her name and post over
    her bubbles) telling of the open day and asking for the design work; the designer replies quoting her."""
    k = content103(rng, *novel.item(rng, CREW103))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["东岚消防站·宣传组(%d)"], ["Ashcombe Station crew (%d)"]) % rng.randrange(9, 40), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.12))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["本周六早八点全员器材检查", "开放日当天请穿常服"],
                              ["Kit check, all watches, Sat 8am", "Undress uniform for the open day"]), 12, c.w - 28), 12, fg, "meta")
    posts = ui(rng, k, [("宣传员", "站长", "一班班长", "文员", "消防员")],
               [("Comms officer", "Station manager", "Crew manager", "Admin", "Firefighter")])
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    school = pick(rng, k, ["实验小学", "东岚社区", "滨江中学"], ["Marsh Lane Primary", "St Bride's Juniors", "Riverside Academy"])
    items = [("sys", ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b} to the group"]).format(a=d[1], b=d[4]), None),
             (d[1], pick(rng, k, ["@{m} 三号水带明天送检，你跟一下", "@{m} 周四消防演练的签到表在你那吗？"],
                             ["@{m} take hose 3 for testing tomorrow please", "@{m} have you got Thursday's drill sign-in sheet?"])
              .format(m=d[2]), posts[2]),
             (d[2], pick(rng, k, CHATTER103, EN_CHATTER103), posts[3]),
             ("time", when103(rng, k), None),
             (k["asker"], pick(rng, k, ["{s}说开放日要带三个班来参观", "开放日{s}也报名了"],
                                ["{s} are bringing three classes to the open day", "{s} signed up for the open day too"])
              .format(s=school), posts[0])]
    items += [(k["asker"], p, posts[0]) for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS103, EN_ACKS103), None))
    items.append((d[4], pick(rng, k, ["大家好，刚调到一班，请多关照", "新人报到，以后宣传的事也可以找我"],
                             ["Hi all, just moved to Blue watch", "New here, happy to help with comms too"]), posts[4]))
    y = 120
    prev = None
    for n, (name, text, post) in enumerate(items):
        if name in ("time", "sys"):
            w = c.width(text, 11)
            if name == "sys":
                c.rect((c.w - w) / 2 - 8, y - 3, w + 16, 20, mix(th["bg"], fg, 0.07), radius=4)
            c.text((c.w - w) / 2, y, text, 11, grey, "time" if name == "time" else "meta")
            y += 28
            prev = None
            continue
        if name != prev:
            face103(c, 12, y, 36, name)
            c.text(56, y, name, 12, grey, "sender" if name == k["asker"] else "meta")
            if post:
                chip(c, 62 + c.width(name, 12), y - 1, post, 9, accent, mix(th["bg"], accent, 0.15), "chrome")
            y += 20
        prev = name
        if "\n" in text and name == d[3]:
            quote, reply = text.split("\n")
            y = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta") + 4
            c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 4, quote, 11, grey, "meta")
            y += 30
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "body" if name == k["asker"] and text in parts else "meta") + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_pool_mail(rng, scale, fonts):
    """A lifeguard company's mail in a conversation view: the subject, the pool operator's earlier mail folded to
    one line, then the asker's mail open with its header details shown (From, To, Cc, date), the request, a sign-off
    and her signature; the mailbox's owner at the top and the folder rail at the left."""
    k = guard103(rng, *novel.item(rng, POOL103), no_size=0.1)
    c = Canvas(1200, 760, scale, (248, 249, 251), fonts)
    fg, grey, rule = (30, 34, 40), (108, 114, 124), (222, 226, 232)
    accent = rng.choice([(0, 110, 160), (200, 60, 40), (30, 120, 90)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.text(24, 16, ui(rng, k, ["浪哨邮"], ["Surfwatch Mail"]), 18, accent, "chrome", bold=True)
    c.rect(230, 12, 460, 32, (240, 242, 246), radius=16)
    c.text(252, 19, ui(rng, k, ["在邮件中搜索"], ["Search mail"]), 13, grey, "chrome")
    face103(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 20, me, 13, fg, "meta")
    c.rect(0, 57, 200, c.h - 57, (244, 246, 249))
    c.rect(20, 74, 120, 40, accent, radius=20)
    c.text(46, 84, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  4", "已加星标", "已发送", "排班", "泳池客户", "培训考核"]],
                             [["Inbox  4", "Starred", "Sent", "Rotas", "Pool clients", "Assessments"]])):
        if i == 0:
            c.rect(8, 130, 184, 32, mix((244, 246, 249), accent, 0.18), radius=16)
        c.text(32, 137 + i * 38, f, 13, fg, "chrome", bold=i == 0)
    x, w = 236, c.w - 236 - 40
    subject = pick(rng, k, ["回复：泳池重新开放前的准备", "关于下月开放的物料"], ["Re: getting ready for the reopening", "Re: signage for the pool"])
    c.text(x, 76, fit(c, subject, 20, w - 120), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 120) + 12, 80, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (232, 235, 240), "chrome")
    c.rect(x, 118, w, 1, rule)
    # the pool operator's mail, folded to one line
    operator = d[3]
    snippet = pick(rng, k, ["你们好，我们的泳池下月中旬重新开放，检查组要求池边张贴新的须知……",
                            "救生岗位调整后，请贵司把池边的标识一并更新……"],
                   ["Hello both, the pool reopens mid-month and the safety officers want new notices poolside...",
                    "After the post changes, could you update the signs around the pool too..."])
    face103(c, x, 132, 36, operator)
    c.text(x + 50, 134, operator, 14, fg, "meta", bold=True)
    c.text_right(x + w, 136, ui(rng, k, ["12月12日"], ["12 Dec"]), 12, grey, "time")
    c.text(x + 50, 156, fit(c, snippet, 13, w - 60), 13, grey, "meta")
    c.rect(x, 190, w, 1, rule)
    # the asker's mail, open
    face103(c, x, 206, 40, k["asker"])
    c.text(x + 54, 206, k["asker"], 15, fg, "sender", bold=True)
    mail = "%s@%s" % (rng.choice(["ops", "duty", "team"]), ui(rng, k, ["langshao-jiusheng.cn"], ["tidewell-lifeguards.co.uk"]))
    c.text(x + 62 + c.width(k["asker"], 15, True), 208, "<%s>" % mail, 12, grey, "meta")
    to = ui(rng, k, ["发送至 我、{n}"], ["to me, {n}"]).format(n=d[1])
    c.text(x + 54, 230, to, 12, grey, "meta")
    ax = x + 62 + c.width(to, 12)
    c.draw.polygon([(c.px(ax), c.px(236)), (c.px(ax + 8), c.px(236)), (c.px(ax + 4), c.px(241))], fill=grey)
    c.text_right(x + w, 210, ui(rng, k, ["12月16日 周二 09:41（1天前）"], ["Tue 16 Dec, 09:41 (1 day ago)"]), 12, grey, "time")
    # the header details pop-up under "to me"
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：", "日期：", "主题：")], [("from:", "to:", "cc:", "date:", "subject:")])
    values = [("%s <%s>" % (k["asker"], mail), "sender"), (me, "meta"), (d[1], "meta"),
              (ui(rng, k, ["2025年12月16日 09:41"], ["16 Dec 2025, 09:41"]), "time"), (subject, "meta")]
    bx, by, bw = x + 54, 252, 470
    c.rect(bx + 3, by + 4, bw, 20 + 22 * len(labels), (214, 218, 224), radius=6)
    c.rect(bx, by, bw, 20 + 22 * len(labels), (255, 255, 255), radius=6, outline=rule)
    lw = max(c.width(l, 12) for l in labels) + 12
    for i, (label, (value, role)) in enumerate(zip(labels, values)):
        c.text_right(bx + 12 + lw - 8, by + 10 + i * 22, label, 12, grey, "chrome")
        c.text(bx + 12 + lw, by + 10 + i * 22, fit(c, value, 12, bw - lw - 30), 12, fg, role)
    y = by + 20 + 22 * len(labels) + 22
    c.text(x + 54, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hello {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x + 54, y, pick(rng, k, ["{o}那边来信了（见上一封），泳池下月重新开放，检查前池边的东西得换新。",
                                             "{o}转来了检查组的意见，详见上一封。"],
                                    ["{o} wrote last week (see above): the pool reopens next month and the safety officers want it all new.",
                                     "{o} passed on the safety officers' notes, in the mail above."]).format(o=operator),
                 14, fg, "meta", w - 60) + 6
    y = lines_at(c, x + 54, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 60, 1.6) + 12
    y = lines_at(c, x + 54, y, pick(rng, k, ["辛苦了，谢谢！"], ["Many thanks,"]), 14, fg, "meta", w - 60) + 6
    c.rect(x + 54, y + 2, 30, 1, grey)
    y += 10
    c.text(x + 54, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 54, y + 22, ui(rng, k, ["浪哨救生服务 · 运营主管"], ["Operations lead · Tidewell Lifeguards"]), 12, grey, "meta")
    c.text(x + 54, y + 40, ui(rng, k, ["值班电话 0532-8%d"], ["Duty line 01637 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y = min(y + 76, c.h - 100)
    xx = x + 54
    for reply in pick(rng, k, [ACKS103S], [EN_ACKS103S]):  # the suggested short replies
        xx = chip(c, xx, y, reply, 12, accent, (255, 255, 255), "meta") + 4
    button_row(c, x + 54, y + 38, ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]), 13, fg, rule)
    return c, k["truth"]


def cx_course_sheet(rng, scale, fonts):
    """A first-aid training centre's shared course sheet: date, course, trainer, venue, what is needed, size, needed
    by and requested-by columns; each row a course with its errand, one row the asker's design request with its size
    and date in their cells; a note on another row's cell open; the sheet's owner and who is editing at the top."""
    k = aid103(rng, *novel.item(rng, COURSE103), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 520, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (200, 50, 50), (40, 90, 170)])
    d = k["decoys"]
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, ui(rng, k, ["稳手急救培训 · 2026年1月课表与物料"], ["Steadyhand First Aid · January courses & materials"]), 15, fg, "chrome",
           bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   查看   插入   格式   数据   工具"], ["File   Edit   View   Insert   Format   Data   Tools"]), 11,
           grey, "chrome")
    c.text_right(c.w - 130, 15, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[5]), 12, grey, "meta")
    for i, who in enumerate([d[4], d[1]]):
        face103(c, c.w - 190 - c.width(ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[5]), 12) - i * 26, 12, 24, who)
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    heads = ui(rng, k, [["日期", "课程", "讲师", "场地", "需要准备", "尺寸/数量", "需要时间", "提出人"]],
               [["Date", "Course", "Trainer", "Venue", "What's needed", "Size / qty", "Needed by", "Requested by"]])
    widths = [90, 190, 130, 130, 360, 160, 180, 130]
    x0, y0 = 46, 96
    courses = pick(rng, k, [[("1/6", "心肺复苏与AED", "社区活动中心", "借6个按压模拟人", "6个"),
                             ("1/8", "儿童急救", "本中心201", "打印学员讲义", "30份"),
                             ("1/10", "急救员复训", "本中心202", "检查急救包耗材", "12套"),
                             ("1/13", "海姆立克急救", "实验小学", "预约投影仪", "1台"),
                             ("1/15", "户外急救", "郊野公园", "租用大巴", "1辆")]],
                   [[("6 Jan", "CPR & AED", "Church hall", "Borrow 6 manikins", "6"),
                     ("8 Jan", "Paediatric first aid", "Room 1", "Print the handouts", "30 copies"),
                     ("10 Jan", "First aid requalification", "Room 2", "Restock the kit bags", "12 bags"),
                     ("13 Jan", "Choking & recovery", "Marsh Lane Primary", "Book the projector", "1"),
                     ("15 Jan", "Outdoor first aid", "Country park", "Hire the minibus", "1")]])
    needs = ui(rng, k, [["1/5", "1/7", "1/9", "1/12", "1/14"]], [["5 Jan", "7 Jan", "9 Jan", "12 Jan", "14 Jan"]])
    target = rng.randrange(4)
    rows = []
    for i, (date, course, venue, need, qty) in enumerate(courses):
        trainer = d[(i + 1) % 5]
        if i == target:
            rows.append([date, course, trainer, venue, asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)),
                         k["asker"], "body"])
        else:
            rows.append([date, course, trainer, venue, need, qty, needs[i], d[(i + 3) % 5], "meta"])
    noted = 4  # the last row's cell is selected, its note open over the empty rows below
    c.rect(0, 48, c.w, 30, (255, 255, 255))
    c.rect(0, 78, c.w, 1, rule)
    c.rect(8, 52, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 56, "E%d" % (noted + 2), 12, fg, "chrome")
    c.text(84, 55, "fx", 12, grey, "chrome")
    c.text(114, 55, rows[noted][4], 12, fg, "meta")
    c.rect(0, y0 - 16, c.w, 16, (255, 255, 255))
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    y = y0 + 24
    note_at = None
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] for col in range(8)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[8]
            if role == "body":
                role = "sender" if col == 7 else "body" if col in (4, 5, 6) else "meta"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n == noted + 1:
            ex = x0 + sum(widths[:4])
            c.rect(ex - 1, y - 1, widths[4] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(ex, y, widths[4], rh, None, outline=(26, 115, 232))
            tri = ex + widths[4]
            c.draw.polygon([(c.px(tri - 8), c.px(y)), (c.px(tri), c.px(y)), (c.px(tri), c.px(y + 8))], fill=(240, 160, 20))
            note_at = (tri + 6, y)
        y += rh
    while y < c.h - 32 - 30:  # the sheet's empty rows down to the tabs
        c.rect(0, y, 46, 30, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 2), 11, grey, "chrome")
        x = x0
        for w in widths:
            c.rect(x, y, w, 30, (255, 255, 255), outline=rule)
            x += w
        n += 1
        y += 30
    if note_at:  # the note on the selected cell, over the columns to its right
        nx, ny = note_at
        nw = 300
        cover(c, nx, ny, nw + 3, 70)
        text = pick(rng, k, ["场地已确认，钥匙找前台", "模拟人周一送回"], ["Venue confirmed, key at reception", "Manikins back on Monday"])
        c.rect(nx + 3, ny + 4, nw, 66, (210, 210, 200), radius=2)
        c.rect(nx, ny, nw, 66, (255, 250, 220), radius=2, outline=(220, 200, 120))
        c.text(nx + 10, ny + 8, d[0] + ":", 12, fg, "meta", bold=True)
        c.text(nx + 10, ny + 32, fit(c, text, 12, nw - 20), 12, fg, "meta")
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["1月课表", "讲师排班", "耗材库存"]], [["January", "Trainer rota", "Stock"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_outreach_record(rng, scale, fonts):
    """A fire station's outreach system open on a publicity material request: label and value rows down the page
    (the activity, the requester, her watch, the item, its size, the date it is needed, the person it is assigned to,
    who is copied), the remarks with the request, the record's history; the duty log beside it with colleagues'
    names; the user signed in at the top and a call-out toast in the corner."""
    k = content103(rng, *novel.item(rng, OUTREACH103), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 860, scale, (236, 238, 242), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (220, 224, 230)
    red = rng.choice([(190, 30, 36), (170, 40, 30), (200, 60, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, red)
    c.text(20, 14, ui(rng, k, ["消防宣传工作平台"], ["Fire Safety Outreach"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 18, ui(rng, k, ["东岚消防站   当前用户：{n}   退出"], ["Ashcombe Station   Signed in: {n}   Sign out"])
                 .format(n=d[5]), 12, (250, 236, 236), "meta")
    px, pw = 24, 800
    c.text(px, 66, ui(rng, k, ["宣传活动 > 物料申请 > 详情"], ["Activities > Material requests > Detail"]), 12, grey, "chrome")
    c.rect(px, 90, pw, c.h - 110, (255, 255, 255), radius=6)
    title = ui(rng, k, ["宣传物料制作申请"], ["Publicity material request"])
    c.text(px + 24, 108, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 111, ui(rng, k, ["待制作"], ["To do"]), 12, (255, 255, 255), red, "chrome")
    c.text_right(px + pw - 24, 112, ui(rng, k, ["编号 XC-2025-%04d"], ["Ref OR-25-%04d"]) % rng.randrange(1, 9999), 12, grey, "meta")
    c.rect(px + 24, 146, pw - 48, 1, rule)
    watch = ui(rng, k, ["一班", "二班", "防火监督组"], ["Red watch", "Blue watch", "Fire safety team"])
    activity = pick(rng, k, ["“119消防宣传月”进社区", "冬季防火入户宣传"], ["Fire safety week in the community", "Winter home visits"])
    rows = [(ui(rng, k, ["活动名称"], ["Activity"]), activity, "meta"),
            (ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属班组"], ["Watch"]), watch, "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需用时间"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Copied to"]), "%s、%s" % (d[1], d[2]) if not k["ui_en"] else "%s, %s" % (d[1], d[2]), "meta")]
    lw = 150
    y = 162
    for label, value, role in rows:
        c.rect(px + 24, y - 8, lw, 38, (247, 248, 250))
        field(c, px + 36, y, label, fit(c, value, 14, pw - lw - 80), 14, fg, grey, role, lw)
        c.rect(px + 24, y + 30, pw - 48, 1, rule)
        y += 39
    y += 18
    c.text(px + 24, y, ui(rng, k, ["备注"], ["Remarks"]), 14, grey, "chrome")
    c.rect(px + 24, y + 26, pw - 48, 100, (250, 250, 251), radius=4, outline=rule)
    why = pick(rng, k, ["这次要去三个小区和一所学校，旧的都褪色了。", "上级要求各站宣传物料统一样式。"],
               ["Three estates and a school this round; the old ones have faded.", "Brigade wants every station's material to match."])
    lines_at(c, px + 38, y + 38, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 80, 1.6)
    y += 146
    c.text(px + 24, y, ui(rng, k, ["处理记录"], ["History"]), 14, grey, "chrome")
    hist = [(ui(rng, k, ["12-15 09:20"], ["15/12 09:20"]), ui(rng, k, ["{n} 提交申请"], ["{n} submitted the request"]).format(n=k["asker"])),
            (ui(rng, k, ["12-15 14:05"], ["15/12 14:05"]), ui(rng, k, ["{n} 审核通过，指派给 {m}"], ["{n} approved, assigned to {m}"])
             .format(n=d[3], m=d[0]))]
    for i, (t, what) in enumerate(hist):
        c.circle(px + 28, y + 34 + i * 30, 10, red if i else grey)
        c.text(px + 48, y + 30 + i * 30, t, 12, grey, "time")
        c.text(px + 160, y + 30 + i * 30, fit(c, what, 13, pw - 200), 13, fg, "meta")
    button_row(c, px + 24, c.h - 76, ui(rng, k, [["接收任务", "退回", "打印"]], [["Accept", "Send back", "Print"]]), 13, fg, rule, red)
    # the duty log
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 180, sw, 290, (255, 255, 255), radius=6)
    c.text(sx + 18, 198, ui(rng, k, ["今日值班"], ["On duty today"]), 15, fg, "chrome", bold=True)
    duty = [(ui(rng, k, ["站长"], ["Station manager"]), d[3]), (ui(rng, k, ["值班班长"], ["Crew manager"]), d[4]),
            (ui(rng, k, ["通信员"], ["Control"]), d[1])]
    y = 234
    for role_name, who in duty:
        c.text(sx + 18, y, role_name, 12, grey, "chrome")
        c.text(sx + 140, y, fit(c, who, 13, sw - 160), 13, fg, "meta")
        y += 30
    c.rect(sx + 12, y + 4, sw - 24, 1, rule)
    c.text(sx + 18, y + 18, ui(rng, k, ["车辆状态"], ["Appliances"]), 13, grey, "chrome", bold=True)
    y += 48
    for name, state in ui(rng, k, [[("水罐消防车 1号", "在站"), ("抢险救援车", "出动"), ("举高喷射车", "保养")]],
                          [[("Pump 1", "Available"), ("Rescue tender", "Mobilised"), ("Aerial platform", "Off the run")]]):
        c.text(sx + 18, y, name, 13, fg, "meta")
        c.text_right(sx + sw - 18, y, state, 12, grey, "meta")
        y += 28
    # the call-out toast
    tx, tw = c.w - 380, 360
    cover(c, tx, 64, tw + 3, 84)
    c.rect(tx + 3, 64 + 4, tw, 80, (196, 198, 206), radius=8)
    c.rect(tx, 64, tw, 80, (255, 255, 255), radius=8, outline=rule)
    c.rect(tx, 64, 5, 80, red)
    c.text(tx + 20, 76, fit(c, ui(rng, k, ["出警通知：抢险救援车已出动"], ["Call-out: rescue tender mobilised"]), 14, tw - 40), 14, fg, "meta",
           bold=True)
    c.text(tx + 20, 102, fit(c, ui(rng, k, ["带队：{n} · 滨江路 · 刚刚"], ["Officer in charge: {n} · Quay Road · now"]).format(n=d[2]), 12,
                             tw - 40), 12, grey, "meta")
    return c, k["truth"]


def cx_request_paper(rng, scale, fonts):
    """A lifeguard service's printed request form filled in by hand and photographed on a desk: a grid of printed
    labels with handwritten values (the item, its size, when it is needed, what it is for), the requester's
    signature under the request, the team leader's approval and the design desk's own box; a sticky note with a
    colleague's number stuck on its corner."""
    k = guard103(rng, *novel.item(rng, PAPER103), no_size=0.1, no_deadline=0.1)
    k["ui_en"] = k["english"]  # a printed form is in one language
    c = Canvas(900, 940, scale, (120, 104, 86), fonts)
    d = k["decoys"]
    ink = (36, 36, 40)
    pen = rng.choice([(24, 44, 140), (28, 28, 34)])
    px, py, pw, ph = 70, 50, 760, 850
    c.rect(px + 6, py + 8, pw, ph, (80, 68, 56))
    c.rect(px, py, pw, ph, (250, 249, 244))
    title = ui(rng, k, ["浪哨救生服务有限公司\n宣传物料制作申请单"], ["TIDEWELL LIFEGUARDS\nPrint & design request"])
    for i, line in enumerate(title.split("\n")):
        size = 16 if i == 0 else 26
        c.text(px + (pw - c.width(line, size, True)) / 2, py + 34 + i * 30, line, size, ink, "chrome", bold=True)
    c.text(px + 40, py + 116, ui(rng, k, ["表单编号 LS-QR-07"], ["Form LS-QR-07"]), 11, ink, "chrome")
    dated = ui(rng, k, ["填表日期："], ["Date: "])
    c.text(px + pw - 250, py + 116, dated, 11, ink, "chrome")
    c.rect(px + pw - 246 + c.width(dated, 11), py + 130, 206 - c.width(dated, 11), 1, ink)
    pen_text(c, HAND103, px + pw - 240 + c.width(dated, 11), py + 108, ui(rng, k, ["2025.12.16"], ["16/12/2025"]), 16, pen, "time")
    gx, gy, gw = px + 40, py + 140, pw - 80
    lw = 150
    rows = [(ui(rng, k, ["申请部门"], ["Team"]), pick(rng, k, ["游泳馆救生组", "海滩救生队"], ["Leisure pool team", "Beach patrol"]), "meta", 1),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta", 1),
            (ui(rng, k, ["尺寸规格"], ["Size"]), k["size_text"], "body", 1),
            (ui(rng, k, ["需要时间"], ["Needed by"]), due(k), "body", 1),
            (ui(rng, k, ["用途说明"], ["Details"]), asked(rng, k, size=False, deadline=False), "body", 4)]
    why = pick(rng, k, ["池边旧的已经褪色看不清了。", "检查组要求下月前更换。", "新招的救生员要用。"],
                ["The old ones by the pool have faded.", "The safety officers want them replaced.", "For the new lifeguards."])
    y = gy
    rh = 52
    for label, value, role, span in rows:
        h = rh * span
        c.rect(gx, y, gw, h, None, outline=ink)
        c.rect(gx + lw, y, 1, h, ink)
        c.text(gx + 14, y + 16, label, 15, ink, "chrome")
        lines = in_pen(c, HAND103, wrap, value, 20, gw - lw - 40)
        if span > 1:  # what it is for, then the ask
            lines = [(line, "meta") for line in in_pen(c, HAND103, wrap, why, 20, gw - lw - 40)] + [(line, role) for line in lines]
        else:
            lines = [(line, role) for line in lines]
        for j, (line, line_role) in enumerate(lines[:1 if span == 1 else 5]):
            pen_text(c, HAND103, gx + lw + 16, y + 12 + j * 40, line, 20, pen, line_role)
        y += h
    # who signs: the requester under the request, the team leader, and the design desk's own box
    sign = [(ui(rng, k, ["申请人（签字）"], ["Requested by (sign)"]), k["asker"], "sender"),
            (ui(rng, k, ["部门负责人意见"], ["Team leader approval"]), d[0], "meta")]
    for label, who, role in sign:
        c.rect(gx, y, gw, 70, None, outline=ink)
        c.rect(gx + lw + 60, y, 1, 70, ink)
        c.text(gx + 14, y + 24, label, 14, ink, "chrome")
        if role == "meta":
            pen_text(c, HAND103, gx + lw + 80, y + 10, ui(rng, k, ["同意"], ["Approved"]), 18, pen, "meta")
            pen_text(c, HAND103, gx + lw + 80, y + 38, who, 18, pen, "meta")
        else:
            pen_text(c, HAND103, gx + lw + 80, y + 18, who, 24, pen, role)
        c.text(gx + gw - 200, y + 44, ui(rng, k, ["日期：12 / 16"], ["Date: 16 / 12"]), 12, ink, "chrome")
        y += 70
    c.rect(gx, y, gw, 110, (238, 238, 234), outline=ink)
    c.text(gx + 14, y + 12, ui(rng, k, ["以下由设计部填写"], ["Design desk use only"]), 13, ink, "chrome", bold=True)
    for bx, blank in zip((gx + 14, gx + 330), ui(rng, k, [("接单人：", "预计完成：")], [("Taken by: ", "Due out: ")])):
        c.text(bx, y + 44, blank, 13, ink, "chrome")
        c.rect(bx + c.width(blank, 13) + 4, y + 60, 290 - c.width(blank, 13) - 24, 1, ink)
    if rng.random() < 0.6:
        pen_text(c, HAND103, gx + 24 + c.width(ui(rng, k, ["接单人："], ["Taken by: "]), 13), y + 36, d[1], 17, pen, "meta")
    c.text(gx + 14, y + 78, ui(rng, k, ["制表：{n}   一式两联，白联留存"], ["Form owner: {n}   Keep the white copy"]).format(n=d[4]), 11, ink,
           "meta")
    # the sticky note on the top right corner
    sx, sy = px + pw - 170, py - 20
    c.rect(sx, sy, 170, 110, (250, 228, 110))
    pen_text(c, HAND103, sx + 12, sy + 12, ui(rng, k, ["问{n}"], ["ask {n}"]).format(n=d[2]), 17, (40, 40, 44), "meta")
    pen_text(c, HAND103, sx + 12, sy + 44, "138 %04d %04d" % (rng.randrange(10000), rng.randrange(10000)), 16, (40, 40, 44), "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_handbook_doc(rng, scale, fonts):
    """A first-aid handbook in an online document with its comment column: the asker's comment on a highlighted
    heading asks for the design work, assigned to the designer, who replies; another comment by a trainer about a
    step, and a resolved one; a trainee named in the text, the last editor and a viewer in the top bar."""
    k = aid103(rng, *novel.item(rng, HANDBOOK103))
    c = Canvas(1280, 780, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 114), (224, 225, 229)
    accent = rng.choice([(26, 115, 232), (200, 50, 50), (20, 130, 100)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 26, 30, accent, radius=3)
    c.text(56, 8, ui(rng, k, ["学员手册（2026版）· 成人心肺复苏"], ["Learner handbook 2026 · Adult CPR"]), 16, fg, "chrome")
    c.text(56, 32, ui(rng, k, ["最后编辑：{n} · 10分钟前"], ["Last edit by {n} · 10 minutes ago"]).format(n=d[4]), 11, grey, "meta")
    c.text_right(c.w - 130, 20, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 12, 92, 32, accent, radius=16)
    c.text(c.w - 88, 18, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 56, c.w, 1, rule)
    px, pw = 40, 760
    c.rect(px, 76, pw, 800, (255, 255, 255), outline=rule)
    heading = pick(rng, k, ["第三章 成人心肺复苏"], ["Chapter 3: Adult CPR"])
    c.rect(px + 56, 108, c.width(heading, 24, True) + 6, 38, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(px + 59, 111, heading, 24, fg, "meta", bold=True)
    trainee = others103(rng, k, 1)[0]
    steps = pick(rng, k, [["1. 确认现场安全，轻拍双肩大声呼喊。", "2. 呼救并请旁人取来AED。", "3. 胸外按压：深度5–6厘米，频率每分钟100–120次。",
                           "4. 开放气道，给予两次人工呼吸。", "5. AED到达后立即开机，按语音提示操作。"]],
                  [["1. Check for danger, then tap the shoulders and shout.", "2. Call for help and send someone for an AED.",
                    "3. Chest compressions: 5-6 cm deep, 100-120 a minute.", "4. Open the airway and give two rescue breaths.",
                    "5. Switch the AED on as soon as it arrives and follow its prompts."]])
    y = 172
    anchors = []
    for s in steps:
        anchors.append(y)
        y = lines_at(c, px + 59, y, s, 15, fg, "meta", pw - 120, 1.7) + 10
    y += 10
    case = pick(rng, k, ["案例：上月复训中，学员{n}在模拟人上按压深度始终不足，讲师现场纠正后合格。"],
                ["Case: at last month's refresher, {n} kept compressing too shallow until the trainer corrected it."]).format(n=trainee)
    c.rect(px + 56, y, pw - 112, 4, (255, 255, 255))
    top = y
    y = lines_at(c, px + 74, y + 12, case, 14, grey, "meta", pw - 150) + 10
    c.rect(px + 56, top, 4, y - top, accent)
    y += 20
    c.text(px + 59, y, pick(rng, k, ["3.2 儿童与婴儿"], ["3.2 Children and infants"]), 18, fg, "meta", bold=True)
    y += 40
    lines_at(c, px + 59, y, pick(rng, k, ["儿童按压深度约为胸廓前后径的三分之一，婴儿用两根手指按压。先做五次人工呼吸，再开始按压。"],
                                      ["Press down about a third of the chest's depth; use two fingers on an infant. Give five rescue "
                                       "breaths first, then start compressions."]), 15, fg, "meta", pw - 120, 1.7)
    cx = px + pw + 24
    cw = c.w - cx - 20
    ask = asked(rng, k, joined=rng.random() < 0.6)
    threads = [(k["asker"], ask, 100, "body", d[0], [(d[0], pick(rng, k, ACKS103A, EN_ACKS103A))]),
               (d[1], pick(rng, k, ["第3步的频率要不要加“至少”两个字？", "按压示意图能换成新版吗？"],
                               ["Should step 3 say 'at least' 100?", "Can we swap in the new compression picture?"]),
                anchors[2] - 10, "meta", None, []),
               (d[2], pick(rng, k, ["AED 统一写全称", "单位已统一成厘米"], ["AED spelled out on first use", "Units now all in cm"]),
                anchors[4] + 20, "resolved", None, [])]
    y = 78
    stamps = iter(ui(rng, k, [["昨天 17:40", "08:55", "09:12"]], [["Yesterday 5:40 PM", "8:55 AM", "9:12 AM"]]))
    for who, text, anchor, role, assignee, replies in threads:
        y = max(y, anchor)
        lines = wrap(c, text, 13, cw - 28)
        rlines = [wrap(c, rtext, 13, cw - 28) for _, rtext in replies]
        h = 60 + len(lines) * 20 + (28 if assignee else 0) + sum(46 + len(rl) * 20 for rl in rlines)
        mine = role == "body"
        c.rect(cx, y, cw, h, mix((255, 255, 255), accent, 0.06) if mine else (255, 255, 255), radius=8,
               outline=accent if mine else rule)
        face103(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 46, y + 28, next(stamps), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, role if role != "resolved" else "meta")
            yy += 20
        if assignee:
            c.text(cx + 14, yy + 4, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=assignee), 12, accent, "meta")
            yy += 28
        yy += 6
        for (rwho, rtext), rl in zip(replies, rlines):
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            face103(c, cx + 14, yy + 10, 20, rwho)
            c.text(cx + 42, yy + 11, fit(c, rwho, 12, cw - 150), 12, fg, "meta", bold=True)
            c.text_right(cx + cw - 14, yy + 12, when103(rng, k), 11, grey, "time")
            yy += 38
            for line in rl:
                c.text(cx + 14, yy, line, 13, fg, "meta")
                yy += 20
            yy += 8
        y += h + 16
    return c, k["truth"]


def cx_drive_share(rng, scale, fonts):
    """A fire station's shared drive: the folder's files with their owners and dates, the notifications panel open
    from the bell with the asker's "shared with you" at the top carrying her message (the request), under it a
    colleague's comment and another's edit; the signed-in user at the top and an upload toast at the foot."""
    k = content103(rng, *novel.item(rng, DRIVE103))
    c = Canvas(1240, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (190, 40, 40), (0, 120, 110)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 62, (255, 255, 255))
    c.rect(0, 62, c.w, 1, rule)
    c.rect(20, 16, 30, 30, accent, radius=6)
    c.text(62, 18, ui(rng, k, ["站务云盘"], ["Stationbox"]), 19, fg, "chrome")
    c.rect(240, 12, 520, 38, (241, 243, 244), radius=19)
    c.text(270, 21, ui(rng, k, ["在云盘中搜索"], ["Search in Stationbox"]), 14, grey, "chrome")
    c.circle(c.w - 116, 18, 26, mix((255, 255, 255), accent, 0.2))
    c.text(c.w - 108, 22, "3", 13, accent, "chrome", bold=True)
    face103(c, c.w - 58, 14, 34, me)
    c.rect(0, 63, 220, c.h - 63, (248, 249, 250))
    c.rect(16, 80, 110, 44, (255, 255, 255), radius=14, outline=rule)
    c.text(40, 92, ui(rng, k, ["＋ 新建"], ["+ New"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["我的云盘", "共享给我的", "最近使用", "已加星标", "回收站"]],
                             [["My drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(8, 140 + i * 38, 204, 32, mix((255, 255, 255), accent, 0.18), radius=16)
        c.text(30, 146 + i * 38, f, 13, fg, "chrome", bold=i == 1)
    x = 250
    c.text(x, 82, ui(rng, k, ["共享给我的 > 宣传科"], ["Shared with me > Community safety"]), 18, fg, "chrome")
    heads = ui(rng, k, [["名称", "所有者", "修改时间", "大小"]], [["Name", "Owner", "Last modified", "Size"]])
    cols = [x, x + 240, x + 390, x + 520]
    c.text(cols[0], 130, heads[0], 12, grey, "chrome", bold=True)
    c.text(cols[1], 130, heads[1], 12, grey, "chrome", bold=True)
    c.text(cols[2], 130, heads[2], 12, grey, "chrome", bold=True)
    c.text(cols[3], 130, heads[3], 12, grey, "chrome", bold=True)
    c.rect(x, 154, c.w - x - 20, 1, rule)
    brief = pick(rng, k, ["{d}需求说明.docx", "{d}.docx"], ["{d} brief.docx", "{d} notes.docx"]).format(d=k["deliverable"])
    files = [(pick(rng, k, ["2025年防火检查台账.xlsx"], ["Fire safety visits 2025.xlsx"]), d[2], "12/09", "84 KB"),
             (pick(rng, k, ["演练照片（十二月）"], ["Drill photos (December)"]), d[3], "12/11", "—"),
             (brief, k["asker"], "12/16", "22 KB"),
             (pick(rng, k, ["站徽矢量文件.ai"], ["Station crest.ai"]), d[4], "11/28", "1.3 MB"),
             (pick(rng, k, ["值班表 12月.pdf"], ["Watch rota Dec.pdf"]), d[1], "12/01", "210 KB"),
             (pick(rng, k, ["入户宣传话术.docx"], ["Home visit script.docx"]), d[3], "10/30", "36 KB"),
             (pick(rng, k, ["车辆保养记录.xlsx"], ["Appliance servicing.xlsx"]), d[4], "10/21", "58 KB"),
             (pick(rng, k, ["119宣传月照片"], ["Fire safety week photos"]), d[2], "11/12", "—"),
             (pick(rng, k, ["开放日流程.docx"], ["Open day running order.docx"]), d[1], "09/18", "19 KB")]
    y = 164
    for name, owner, date, size in files:
        c.rect(x + 2, y + 6, 18, 22, rng.choice([(66, 133, 244), (52, 168, 83), (234, 67, 53), (251, 188, 4)]), radius=3)
        c.text(cols[0] + 32, y + 8, fit(c, name, 13, 196), 13, fg, "meta")
        c.text(cols[1], y + 8, fit(c, owner, 13, 140), 13, fg, "meta")
        c.text(cols[2], y + 8, date, 13, grey, "time")
        c.text(cols[3], y + 8, size, 13, grey, "meta")
        c.rect(x, y + 40, c.w - x - 20, 1, rule)
        y += 41
    # the notifications panel, dropped from the bell over the right of the list
    nw = 380
    nx, ny = c.w - nw - 24, 58
    msg = asked(rng, k, joined=rng.random() < 0.6)
    mlines = wrap(c, msg, 13, nw - 96)
    nh = 60 + 36 + 24 + len(mlines) * 20 + 20 + 44 + 2 * 76 + 16
    cover(c, nx, ny, nw + 4, nh + 6)
    c.rect(nx + 4, ny + 6, nw, nh, (200, 203, 208), radius=10)
    c.rect(nx, ny, nw, nh, (255, 255, 255), radius=10, outline=rule)
    c.text(nx + 20, ny + 18, ui(rng, k, ["通知"], ["Notifications"]), 16, fg, "chrome", bold=True)
    c.text_right(nx + nw - 20, ny + 20, ui(rng, k, ["全部标为已读"], ["Mark all as read"]), 12, accent, "chrome")
    c.rect(nx, ny + 52, nw, 1, rule)
    yy = ny + 64
    c.rect(nx + 1, yy - 10, nw - 2, 36 + 24 + len(mlines) * 20 + 20 + 44, mix((255, 255, 255), accent, 0.05))
    face103(c, nx + 20, yy, 40, k["asker"])
    head = ui(rng, k, ["{n} 共享给你"], ["{n} shared a file with you"]).format(n=k["asker"])
    c.text(nx + 74, yy, fit(c, k["asker"], 14, nw - 100), 14, fg, "sender", bold=True)
    c.text(nx + 74, yy + 20, fit(c, head[len(k["asker"]):].strip(), 12, nw - 100), 12, grey, "meta")
    yy += 46
    c.rect(nx + 74, yy, nw - 96, 26, (241, 243, 244), radius=4)
    c.text(nx + 82, yy + 5, fit(c, brief, 12, nw - 112), 12, fg, "meta")
    yy += 36
    for line in mlines:
        c.text(nx + 74, yy, line, 13, fg, "body")
        yy += 20
    c.text(nx + 74, yy + 4, when103(rng, k), 11, grey, "time")
    yy += 28
    button_row(c, nx + 74, yy, ui(rng, k, [["打开", "回复"]], [["Open", "Reply"]]), 12, fg, rule, accent)
    yy += 52
    others = [(d[2], ui(rng, k, ["{n} 评论了「{f}」"], ["{n} commented on \"{f}\""]).format(n=d[2], f=files[0][0]),
               pick(rng, k, ["@{m} 十二月的数据还没填", "@{m} 东区的要补签字"], ["@{m} December isn't filled in", "@{m} east side needs signing"])
               .format(m=d[5])),
              (d[3], ui(rng, k, ["{n} 编辑了「{f}」"], ["{n} edited \"{f}\""]).format(n=d[3], f=files[1][0]), ui(rng, k, ["昨天"], ["Yesterday"]))]
    for who, what, sub in others:
        c.rect(nx + 16, yy - 8, nw - 32, 1, rule)
        face103(c, nx + 20, yy + 4, 32, who)
        c.text(nx + 66, yy + 2, fit(c, what, 13, nw - 90), 13, fg, "meta")
        c.text(nx + 66, yy + 26, fit(c, sub, 12, nw - 90), 12, grey, "meta")
        yy += 76
    # the upload toast
    c.rect(24, c.h - 70, 330, 50, (50, 52, 56), radius=6)
    c.text(42, c.h - 54, ui(rng, k, ["已上传 3 个文件"], ["3 uploads complete"]), 14, (255, 255, 255), "chrome")
    c.text(290, c.h - 54, ui(rng, k, ["查看"], ["View"]), 14, (138, 180, 248), "chrome")
    return c, k["truth"]


def cx_trainer_forum(rng, scale, fonts):
    """A first-aid trainers' community forum on one post: the group's name and rules at the side with its admins,
    the post's byline ("Posted by" the asker) over her title and text asking for the design work, its reactions,
    then comments: the designer's reply to her, a trainer @-mentioning another about a learner; the signed-in
    user at the top."""
    k = aid103(rng, *novel.item(rng, FORUM103))
    c = Canvas(1200, 820, scale, (236, 238, 241), fonts)
    fg, grey, rule = (28, 30, 36), (112, 116, 126), (218, 221, 226)
    accent = rng.choice([(210, 60, 40), (30, 110, 180), (40, 140, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 12, 32, accent)
    c.text(29, 18, "+", 16, (255, 255, 255), "chrome", bold=True)
    c.text(62, 16, ui(rng, k, ["急救同行"], ["Firstline Forum"]), 18, fg, "chrome", bold=True)
    c.rect(260, 12, 420, 32, (240, 241, 244), radius=16)
    c.text(282, 19, ui(rng, k, ["搜索帖子、圈子"], ["Search posts and circles"]), 13, grey, "chrome")
    face103(c, c.w - 50, 12, 32, d[5])
    c.text_right(c.w - 60, 20, d[5], 13, fg, "meta")
    mx, mw = 40, 780
    # the post
    title = pick(rng, k, ["求设计：{d}", "【设计需求】{d}"], ["Design help wanted: {d}", "Request: {d}"]).format(d=k["deliverable"])
    context = pick(rng, k, ["年后我们要在社区开三期急救员课程，报名的人比往年多。", "中心新开了周末班，想在宣传上好好弄一下。"],
                    ["We're running three first-aider courses in the community after New Year, and sign-ups are up.",
                     "The centre has opened weekend classes and we'd like to promote them properly."])
    body = context + "\n" + asked(rng, k, joined=rng.random() < 0.5)
    blines = wrap(c, body, 15, mw - 48)
    tlines = wrap(c, title, 20, mw - 48)
    ph = 74 + len(tlines) * 30 + 6 + len(blines) * 26 + 14 + 28 + 22
    y = 76
    c.rect(mx, y, mw, ph, (255, 255, 255), radius=8, outline=rule)
    circle_name = ui(rng, k, ["急救讲师交流圈"], ["c/first-aid-trainers"])
    face103(c, mx + 24, y + 20, 36, k["asker"])
    c.text(mx + 72, y + 18, circle_name, 12, fg, "chrome", bold=True)
    by = ui(rng, k, ["{n} 发布于 3小时前"], ["Posted by {n} · 3h"]).format(n=k["asker"])
    c.text(mx + 72, y + 38, by, 12, grey, "meta")
    # the asker's name in the byline is who asks
    c.drawn[-1]["role"] = "sender"
    yy = y + 74
    for line in tlines:
        c.text(mx + 24, yy, line, 20, fg, "meta", bold=True)
        yy += 30
    yy += 6
    for line in blines:
        c.text(mx + 24, yy, line, 15, fg, "meta" if line in context else "body")
        yy += 26
    yy += 14
    xx = mx + 24
    for label in ui(rng, k, [["▲ 24 ▼", "3 条评论", "分享", "收藏"]], [["▲ 24 ▼", "3 comments", "Share", "Save"]]):
        bw = c.width(label, 12) + 24
        c.rect(xx, yy, bw, 28, (244, 245, 247), radius=14)
        c.text(xx + 12, yy + 6, label, 12, grey, "chrome")
        xx += bw + 10
    y += ph + 18
    # the comments
    learner = others103(rng, k, 1)[0]
    comments = [(d[0], ui(rng, k, ["设计志愿者"], ["Designer"]), "@%s %s" % (k["asker"], pick(rng, k, ACKS103A, EN_ACKS103A)), 0),
                (d[1], ui(rng, k, ["讲师"], ["Trainer"]), ("@%s, %s" if k["english"] else "@%s %s") % (d[2], pick(rng, k, ["{l}的补考安排在周六了，记得带评估表。",
                                                                                      "{l}问能不能转到周末班。"],
                                                                                     ["{l}'s resit is on Saturday, bring the assessment sheet.",
                                                                                      "{l} asked about moving to the weekend class."])
                                                                   .format(l=learner)), 0),
                (d[2], ui(rng, k, ["讲师"], ["Trainer"]), pick(rng, k, ["好的，收到。", "我周六在的。"], ["Will do.", "I'm in on Saturday."]), 1)]
    c.text(mx, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 30
    stamps = iter(ui(rng, k, [["2小时前", "1小时前", "25分钟前"]], [["2h", "1h", "25m"]]))
    for who, badge, text, depth in comments:
        cx0 = mx + 20 + depth * 40
        lines = wrap(c, text, 14, mw - (cx0 - mx) - 70)
        h = 46 + len(lines) * 22 + 34
        if y + h > c.h - 20:
            break
        c.rect(cx0, y, mw - (cx0 - mx), h, (255, 255, 255), radius=8, outline=rule)
        face103(c, cx0 + 14, y + 14, 28, who)
        c.text(cx0 + 52, y + 12, fit(c, who, 13, 260), 13, fg, "meta", bold=True)
        chip(c, cx0 + 60 + min(c.width(who, 13, True), 260), y + 10, badge, 10, accent, mix((255, 255, 255), accent, 0.14), "chrome")
        c.text_right(cx0 + mw - (cx0 - mx) - 14, y + 14, next(stamps), 11, grey, "time")
        yy = y + 44
        for line in lines:
            c.text(cx0 + 52, yy, line, 14, fg, "meta")
            yy += 22
        c.text(cx0 + 52, yy + 6, ui(rng, k, ["回复   赞"], ["Reply   Like"]), 11, grey, "chrome")
        y += h + 12
    # the side: the circle's card with its admins and rules
    sx = mx + mw + 24
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, 310, (255, 255, 255), radius=8, outline=rule)
    c.rect(sx, 76, sw, 44, accent, radius=8)
    c.rect(sx, 104, sw, 16, accent)
    c.text(sx + 16, 88, fit(c, circle_name, 14, sw - 32), 14, (255, 255, 255), "chrome", bold=True)
    c.text(sx + 16, 136, ui(rng, k, ["成员 2,318 · 在线 41"], ["2,318 members · 41 online"]), 12, grey, "meta")
    c.text(sx + 16, 168, ui(rng, k, ["管理员"], ["Moderators"]), 12, fg, "chrome", bold=True)
    for i, who in enumerate([d[3], d[4]]):
        face103(c, sx + 16, 194 + i * 32, 22, who)
        c.text(sx + 46, 196 + i * 32, fit(c, who, 13, sw - 62), 13, fg, "meta")
    c.text(sx + 16, 272, ui(rng, k, ["圈规"], ["Rules"]), 12, fg, "chrome", bold=True)
    yy = 296
    for rule_text in ui(rng, k, [["1. 求助帖请写清尺寸和时间", "2. 不发广告", "3. 学员信息请打码"]],
                        [["1. Say the size and date", "2. No adverts", "3. Blur learners' details"]]):
        yy = lines_at(c, sx + 16, yy, rule_text, 12, grey, "meta", sw - 32) + 4
    return c, k["truth"]


LOOKS103 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS103, "novel103.")
