#!/usr/bin/python3 -B
"""A hundred-and-second group of screens, all from bowling alleys, billiard
halls and ice rinks (a bowling centre's front-desk crew in a group chat on a
phone, an ice rink's mail in a webmail client with a skating coach's earlier
mail forwarded under it, a billiard hall's table screen with the desk's
notifications stacked over it, a shared sheet of the bowling league's new
season, the rink's ice show running order in an online document with a
comment column, the billiard hall's handover book photographed, the bowling
centre's members' forum with a thread and its replies, the rink chain's
request board with one card open in a drawer), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel102.py --out DIR [--seed novel102] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel102.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON102 = "向闫万莫陶韦付侯孔戴"
RARE102 = "帅鄢"
GIVEN102 = ["冰砚", "霜序", "镜澄", "凝晶", "冬澜", "雪岑", "滢川", "朗击", "冰弦", "晶远", "澈寒", "清弧"]
EN_FIRST102 = ["Sabinus", "Vespasian", "Quintin", "Feodora", "Nicasia", "Theophila", "Urian", "Sexburga", "Wigstan", "Fabiola",
               "Osburga", "Rufina", "Zephyrine"]
EN_LAST102 = ["Brabazon", "Folliott", "Tyrwhitt", "Gatacre", "Lathbury", "Mounsey", "Stukeley", "Quarrendon", "Cholmeley", "Dymchurch",
              "Fettiplace", "Heneage", "Meverell", "Poyntz", "Roscarrock", "Shuckburgh", "Tregonwell"]
PINYIN102 = ["Xiang Bingyan", "Yan Shuangxu", "Wan Jingcheng", "Mo Donglan", "Tao Xuecen", "Kong Yingchuan"]

ASKS102 = ["想请设计组给做个{d}", "{d}有空帮忙设计一下吗", "馆里这边要一张{d}，辛苦", "能麻烦出个{d}吗"]
EN_ASKS102 = ["Could the design desk rustle up a {d}?", "The front desk could do with a {d}", "Has anybody got time for a {d}?",
              "We're badly missing a proper {d}"]
# hoardings and boards are measured large, table cards and stickers small, programmes as pages, screens in pixels
LARGE102 = ([("A1 横挂", "A1"), ("82×204厘米", "82cm×204cm"), ("宽4.6米 高1.3米", "4.6m×1.3m"), ("640×1760mm", "640mm×1760mm")],
            [("A1, hung sideways", "A1"), ("82 x 204 cm", "82cm×204cm"), ("4.6 m long, 1.3 m high", "4.6m×1.3m"),
             ("640 x 1760 mm", "640mm×1760mm")])
SMALL102 = ([("104×68毫米", "104mm×68mm"), ("A6 哑膜", "A6"), ("138×92mm", "138mm×92mm"), ("12×21cm", "12cm×21cm")],
            [("104 x 68 mm", "104mm×68mm"), ("A6, matt laminated", "A6"), ("138 by 92mm", "138mm×92mm")])
PAGE102 = ([("A5 无线装 28页", "A5"), ("205×285毫米", "205mm×285mm"), ("B5 对开折页", "B5")],
           [("A5, perfect bound, 28pp", "A5"), ("205 x 285 mm", "205mm×285mm"), ("B5, single fold", "B5")])
SCREEN102 = ([("1080*1480", "1080×1480"), ("1150*480", "1150×480"), ("1176*2352", "1176×2352")],
             [("1080 x 1480 pixels", "1080×1480"), ("1150 by 480 px", "1150×480"), ("1176 x 2352", "1176×2352")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT102 = [(("周末亲子保龄球套餐海报", "亲子保龄"), ("family bowling weekend poster", "family bowling"), [LARGE102, SCREEN102]),
           (("全中挑战赛宣传图", "全中挑战"), ("strike challenge promo tile", "strike challenge"), [SCREEN102]),
           (("球道计分屏广告", "球道计分屏"), ("lane scoreboard advert", "scoreboard advert"), [SCREEN102])]
MAIL102 = [(("冰场寒假班招生海报", "冰场寒假班"), ("winter holiday skating class poster", "skating class"), [LARGE102, SCREEN102]),
           (("冰场围挡广告板", "围挡广告"), ("rink dasher board panels", "dasher board"), [LARGE102]),
           (("速滑比赛秩序册", "速滑比赛秩序册"), ("speed skating meet programme", "meet programme"), [PAGE102])]
POS102 = [(("会员充值活动台卡", "充值台卡"), ("membership top-up table tent", "top-up table tent"), [SMALL102]),
          (("九球公开赛海报", "九球公开赛"), ("nine-ball open poster", "nine-ball open"), [LARGE102, SCREEN102]),
          (("台球厅计时价目表", "计时价目"), ("table hire rates board", "hire rates"), [LARGE102, SMALL102])]
LEAGUE102 = [(("本季联赛积分榜展板", "本季联赛积分榜"), ("league standings board", "standings board"), [LARGE102]),
             (("球队队服号码贴", "号码贴"), ("team shirt number transfers", "number transfers"), [SMALL102]),
             (("联赛报名表", "联赛报名表"), ("league sign-up sheet", "league sign-up"), [PAGE102, SMALL102])]
SHOW102 = [(("冰上圣诞汇演节目单", "汇演节目单"), ("Christmas ice show programme", "ice show programme"), [PAGE102, SMALL102]),
           (("冰上汇演门票", "冰上汇演门票"), ("ice show ticket", "show ticket"), [SMALL102]),
           (("汇演冰面背景屏", "冰面背景屏"), ("ice show backdrop screen", "backdrop screen"), [SCREEN102, LARGE102])]
BOOK102 = [(("前台租杆须知牌", "租杆须知"), ("cue hire counter sign", "cue hire"), [LARGE102, SMALL102]),
           (("包厢禁烟提示贴", "禁烟"), ("no-smoking sticker for the private rooms", "no-smoking"), [SMALL102]),
           (("夜场特价灯箱片", "夜场特价"), ("late-night offer lightbox", "late-night offer"), [LARGE102])]
FORUM102 = [(("俱乐部年终颁奖抽奖券", "颁奖抽奖券"), ("club awards night raffle ticket", "awards night raffle"), [SMALL102]),
            (("球馆预约首页轮播图", "预约首页轮播"), ("booking app home carousel slide", "carousel slide"), [SCREEN102]),
            (("新手保龄教学长图", "新手教学"), ("beginner bowling tips graphic", "bowling tips"), [SCREEN102])]
BOARD102 = [(("冰球赛事直播封面", "冰球直播"), ("ice hockey stream cover", "hockey stream"), [SCREEN102]),
            (("更衣室指引牌", "更衣室指引"), ("changing room wayfinding signs", "changing room wayfinding"), [SMALL102, LARGE102]),
            (("冰场安全须知海报", "冰场安全须知"), ("rink safety rules poster", "rink safety rules"), [LARGE102, PAGE102])]

SIZE_FORMS102 = ["稿子按{s}出", "尺寸请给{s}", "幅度定在{s}"]
EN_SIZE_FORMS102 = ["full size {s}", "done at {s}", "artwork coming out {s}"]
DEADLINES102 = [("周六联赛开赛前", "周六联赛开赛"), ("1月6日下午四点前", "1月6日下午四点"), ("下周二球道打油前", "下周二球道打油"),
                ("寒假开场前", "寒假开场"), ("后天晚上七点", "后天晚上七点")]
EN_DEADLINES102 = [("before league night on Tuesday", "league night on Tuesday"), ("by noon on the 2nd", "noon on the 2nd"),
                   ("before the lanes are oiled on Monday", "lanes are oiled on Monday"),
                   ("by Saturday's glow bowling night", "Saturday's glow bowling night")]
# the rinks set dates by their ice
DEADLINES102R = [("下周三冰面维护前", "下周三冰面维护"), ("周日花滑汇演前", "周日花滑汇演"), ("1月7日上午十点一刻前", "1月7日上午十点一刻"),
                 ("冰球联赛揭幕前", "冰球联赛揭幕")]
EN_DEADLINES102R = [("before the ice show on Sunday", "ice show on Sunday"), ("by Friday's open session", "Friday's open session"),
                    ("before the holiday sessions start", "holiday sessions start"), ("by half eleven on the 8th", "half eleven on the 8th")]
DEADLINE_FORMS102 = ["{t}得摆到前台", "{t}一定得有", "{t}发过来就行"]
EN_DEADLINE_FORMS102 = ["it'd be grand {t}", "{t}, if it can be managed", "it ought to be in hand {t}"]
# the billiard hall asks and sets dates in words of its own
ASKS102B = ["球房想做一个{d}，麻烦设计", "{d}能帮忙排一版吗", "球房缺个{d}，拜托"]
EN_ASKS102B = ["Could the hall get a {d} made?", "The hall needs a {d} sorting", "Might the hall have a {d}?"]
DEADLINES102B = [("月底换台呢前", "月底换台呢"), ("周五晚场开台前", "周五晚场开台"), ("12月30日傍晚前", "12月30日傍晚"), ("公开赛报名截止前", "公开赛报名截止")]
EN_DEADLINES102B = [("before the cloths are changed at month end", "cloths are changed"), ("by Friday's evening session", "Friday's evening session"),
                    ("by midday on the 31st", "midday on the 31st"), ("before the open's entry list closes", "open's entry list closes")]
CHATTER102 = ["3号道回球机又卡球了", "冰刀磨刀机下午有人来修", "租鞋消毒柜满了，先别放", "今晚夜场预订已满", "浇冰车两点进场"]
EN_CHATTER102 = ["Lane 3's ball return is jamming again", "Skate sharpener is being serviced at 2", "Shoe sanitiser is full, hold off",
                 "The late session is fully booked"]
ACKS102 = ["好的，球馆照片发我下", "收到，明天出初稿", "行，我照上个赛季的风格来", "没问题，logo用新版的吧？"]
EN_ACKS102 = ["Sure, send over some photos of the lanes", "Rough draft tomorrow", "I'll follow last season's style",
              "Fine, the new crest I assume?"]
CHATTER102B = ["8号台台呢起球了", "巧克粉补货到了", "杆架第三排有两支杆头松了"]
EN_CHATTER102B = ["Cloth on table 8 is bobbling", "Chalk restock has arrived", "Two tips on the third rack are loose"]


person102 = novel.person_of(EN_FIRST102, EN_LAST102, PINYIN102, ["Xiang", "Tao", "Kong"], RARE102, COMMON102, GIVEN102,
                            rare_share=0.02)


WORDS102 = dict(person=person102, asks=(ASKS102, EN_ASKS102), deadlines=(DEADLINES102, EN_DEADLINES102),
                size_forms=(SIZE_FORMS102, EN_SIZE_FORMS102), deadline_forms=(DEADLINE_FORMS102, EN_DEADLINE_FORMS102),
                mend=novel.as_written)


content102 = novel.content_of(WORDS102, EN_FIRST102, EN_LAST102)
rink102 = novel.content_of(dict(WORDS102, deadlines=(DEADLINES102R, EN_DEADLINES102R)), EN_FIRST102, EN_LAST102)
hall102 = novel.content_of(dict(WORDS102, asks=(ASKS102B, EN_ASKS102B), deadlines=(DEADLINES102B, EN_DEADLINES102B)),
                           EN_FIRST102, EN_LAST102)


def when102(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "18:06", "昨天 22:15"], ["just now", "4 min ago", "6:06 PM", "Yesterday 10:15 PM"])


def others102(rng, k, n, short=False):
    """n more people of the screen (customers, skaters, bowlers) who are neither the asker nor a decoy."""
    out = []
    while len(out) < n:
        who = person102(rng, k["english"])
        if short and " " in who and who.isascii():  # a printed list keeps the family name short
            who = who.split()[0] + " " + who.split()[1][0] + "."
        firsts = [o.split()[0] for o in out + [k["asker"]]]
        if who not in k["decoys"] and who.split()[0] not in firsts:
            out.append(who)
    return out


def split_name(c, x, y, text, name, size, colour, bold=False):
    """One line with a name inside it: the name drawn as the sender, the rest as meta."""
    i = text.index(name)
    c.text(x, y, text[:i], size, colour, "meta", bold=bold)
    x += c.width(text[:i], size, bold)
    c.text(x, y, name, size, colour, "sender", bold=bold)
    c.text(x + c.width(name, size, bold), y, text[i + len(name):], size, colour, "meta", bold=bold)


HAND102 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_lanes_group(rng, scale, fonts):
    """A bowling centre's front-desk crew in a group chat on a phone: a note that someone joined the group, a
    colleague's photo of a lane's score and a captain's booking, chatter with an @-mention, then the asker (name over
    her bubbles) telling of a league team and asking for the design work; the designer answers @-mentioning her."""
    k = content102(rng, *novel.item(rng, CHAT102))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["星瓶保龄·前台班组(%d)"], ["Pinwheel Bowl desk crew (%d)"]) % rng.randrange(9, 36), "chrome")
    note = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b} to the group"]).format(a=d[4], b=d[5])
    note = fit(c, note, 11, c.w - 60)
    c.rect((c.w - c.width(note, 11)) / 2 - 8, 84, c.width(note, 11) + 16, 20, mix(th["bg"], fg, 0.07), radius=4)
    c.text((c.w - c.width(note, 11)) / 2, 87, note, 11, grey, "meta")
    captain = others102(rng, k, 1)[0]
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[1], "photo", pick(rng, k, ["7号道刚打出一局 279", "今晚 4 号道有人打了个 Turkey"],
                                  ["Lane 7 just bowled a 279", "Someone got a turkey on lane 4"])),
             (d[2], "meta", "@%s %s" % (d[3], pick(rng, k, CHATTER102, EN_CHATTER102))),
             ("time", "time", when102(rng, k)),
             (k["asker"], "meta", pick(rng, k, ["{n} 那支队下赛季要包 6 条道", "联赛队长 {n} 刚来问报名的事"],
                                            ["{n}'s team want six lanes next season", "League captain {n} asked about entries"])
              .format(n=captain))]
    if k["english"] and len(parts) > 1:  # a long English request in lines leaves no room for the photo above it
        items[0] = (d[1], "meta", items[0][2])
    items += [(k["asker"], "body", p) for p in parts]
    items.append((d[0], "reply", "@%s %s" % (k["asker"], pick(rng, k, ACKS102, EN_ACKS102))))
    y = 118
    prev = None
    for name, role, text in items:
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name != prev:
            face(c, 12, y, 36, name)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            y += 16
        prev = name
        if role == "photo":
            # a photo of the lane's score screen: a dark monitor, two rows of frames, the ball lit at one end
            c.rect(56, y, 180, 110, (38, 40, 52), radius=8)
            c.rect(64, y + 10, 164, 78, (20, 34, 90), radius=3)
            for row in range(2):
                for i in range(10):
                    c.rect(68 + i * 16, y + 18 + row * 34, 14, 26, (60, 90, 170) if (i + row) % 3 else (220, 170, 40))
            c.rect(56, y + 94, 180, 16, (70, 52, 40), radius=4)
            y += 118
            y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "meta") + 14
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "meta" if role == "reply" else role) + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_rink_mail(rng, scale, fonts):
    """An ice rink's mail in a webmail client, one message open: From names the asker, To the mailbox's owner, Cc a
    manager and the coach; the request and her signature, then a skating club coach's earlier mail forwarded under it
    with its own From, Date and To rows; folders on the left, the owner in the top bar."""
    k = rink102(rng, *novel.item(rng, MAIL102), no_size=0.1)
    c = Canvas(1240, 760, scale, (248, 249, 251), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 122), (224, 226, 231)
    accent = rng.choice([(20, 110, 170), (40, 70, 140), (0, 120, 140)])
    d = k["decoys"]
    me, coach = d[0], d[3]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.text(22, 16, ui(rng, k, ["银湾冰场 · 企业邮箱"], ["Glassmoor Ice Arena · Webmail"]), 16, accent, "chrome", bold=True)
    c.rect(330, 12, 460, 32, (241, 243, 246), radius=16)
    c.text(352, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 52, 12, 32, me)
    c.text_right(c.w - 62, 19, me, 13, fg, "meta")
    c.rect(18, 74, 150, 40, accent, radius=20)
    c.text(50, 84, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  4", "已加星标", "已发送", "草稿", "冰球联赛", "培训班", "垃圾邮件"]],
                             [["Inbox  4", "Starred", "Sent", "Drafts", "Hockey league", "Lessons", "Spam"]])):
        if i == 0:
            c.rect(0, 128, 190, 30, mix((248, 249, 251), accent, 0.15), radius=0)
        c.text(30, 134 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    x, w = 220, c.w - 250
    c.rect(x - 14, 70, w + 28, c.h - 84, (255, 255, 255), radius=8)
    for i, b in enumerate(ui(rng, k, [["← 返回", "归档", "删除", "标为未读"]], [["← Back", "Archive", "Delete", "Mark unread"]])):
        c.text(x + i * 100, 84, b, 12, grey, "chrome")
    subject = pick(rng, k, ["转发：冬季俱乐部训练营的宣传物料", "寒假要用的宣传品，转一下教练的信"],
                   ["Fwd: winter club camp - publicity", "Fwd: the coach's note about the holidays"])
    c.text(x, 118, fit(c, subject, 20, w - 40), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 140) + 12, 122, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (238, 240, 243), "chrome")
    face(c, x, 162, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["ops", "programmes", "desk"]), ui(rng, k, ["yinwan-ice.cn"], ["glassmoor-ice.co.uk"]))
    c.text(x + 52, 162, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), 163, "<%s>" % mail, 12, grey, "meta")
    to = ui(rng, k, ["发送至 {a}，抄送 {b}、{c}"], ["to {a}, cc {b}, {c}"]).format(a=me, b=d[1], c=coach)
    c.text(x + 52, 184, fit(c, to, 12, w - 260), 12, grey, "meta")
    c.text_right(x + w - 10, 164, ui(rng, k, ["12月16日 09:41"], ["16 Dec, 09:41"]), 12, grey, "time")
    y = 228
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["花滑俱乐部的教练来信说寒假要在我们这里办训练营，原信转在下面。",
                                        "下面是俱乐部教练的来信，寒假期间冰面会多出好几个时段。"],
                                       ["The figure skating club's coach wants to run a holiday camp here; her mail is below.",
                                        "See the club coach's note underneath; we'll have extra ice time over the holidays."]),
                 14, fg, "meta", w - 20) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 20, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks ever so much,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["银湾冰场 · 运营主管"], ["Operations lead · Glassmoor Ice Arena"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["前台 0571-8%d"], ["Rink desk 0113 %d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 22
    cmail = "coach@" + ui(rng, k, ["lingfeng-skating.cn"], ["aireborough-fsc.org"])
    for label, value, role in [(ui(rng, k, ["发件人："], ["From:"]), "%s <%s>" % (coach, cmail), "meta"),
                               (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["2025年12月12日 周五 18:20"], ["Fri, 12 Dec 2025, 18:20"]),
                                "time"),
                               (ui(rng, k, ["收件人："], ["To:"]), mail, "meta")]:
        c.text(x, y, label, 12, grey, "chrome")
        c.text(x + 60, y, value, 12, fg, role)
        y += 20
    y += 10
    lines_at(c, x, y, pick(rng, k, ["您好！我们俱乐部计划1月中旬在贵场办两周寒假训练营，每天上午两个小时冰面，大约四十名小队员。"
                                    "想请场馆帮忙做些招生宣传，我们这边提供照片和队员名单。"],
                                   ["Hello, our club would like to hold a two-week holiday camp at your rink in mid January, two "
                                    "hours of ice each morning, about forty young skaters. Could the rink help us spread the word? "
                                    "We can send photos and the squad list."]),
             13, grey, "meta", w - 20)
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 44
        c.rect(bx, c.h - 70, bw, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(bx + 22, c.h - 62, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_table_pos(rng, scale, fonts):
    """A billiard hall's table screen: twelve tables with their timers and the players on them, the operator and the
    shift at the top; over the right side the desk's notifications, a member's top-up, "X shared a file with you"
    carrying the asker's note with the request, and a booking by a colleague."""
    k = hall102(rng, *novel.item(rng, POS102))
    c = Canvas(1360, 830, scale, (24, 28, 34), fonts)
    fg, grey = (232, 236, 240), (150, 158, 170)
    felt = rng.choice([(24, 110, 70), (30, 80, 140), (120, 40, 50)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (14, 16, 20))
    c.text(22, 15, ui(rng, k, ["九杆台球会所 · 台桌管理"], ["Ninerack Cue Club · Tables"]), 18, fg, "chrome", bold=True)
    c.text(360, 20, ui(rng, k, ["台桌   会员   商品   报表   设置"], ["Tables   Members   Shop   Reports   Settings"]), 13, grey, "chrome")
    c.text_right(c.w - 22, 20, ui(rng, k, ["晚班  收银员：{n}"], ["Late shift  Cashier: {n}"]).format(n=d[5]), 13, grey, "meta")
    players = [d[2], d[4]] + others102(rng, k, 8, short=True)
    rng.shuffle(players)
    kinds = ui(rng, k, [["中式八球", "斯诺克", "九球"]], [["8-ball", "Snooker", "9-ball"]])
    gx, gy, gw, gh = 24, 72, 200, 166
    free = set(rng.sample(range(16), 16 - len(players)))
    seated = iter(players)
    for n in range(16):
        col, row = n % 4, n // 4
        x, y = gx + col * (gw + 14), gy + row * (gh + 14)
        busy = n not in free
        c.rect(x, y, gw, gh, (36, 41, 49), radius=8)
        c.rect(x + 12, y + 42, gw - 24, 56, felt if busy else (60, 66, 76), radius=6)
        c.text(x + 14, y + 12, ui(rng, k, ["%d号台"], ["Table %d"]) % (n + 1), 14, fg, "chrome", bold=True)
        c.text_right(x + gw - 14, y + 14, kinds[n % 3], 12, grey, "chrome")
        if busy:
            c.text(x + 14, y + 108, fit(c, next(seated), 13, gw - 28), 13, fg, "meta")
            c.text(x + 14, y + 132, "%d:%02d:%02d" % (rng.randrange(0, 3), rng.randrange(60), rng.randrange(60)), 13,
                   (120, 220, 160), "time")
            c.text_right(x + gw - 14, y + 132, ui(rng, k, ["¥%d"], ["£%d"]) % rng.randrange(18, 160), 13, grey, "meta")
        else:
            c.text(x + 14, y + 114, ui(rng, k, ["空闲"], ["Free"]), 13, grey, "chrome")
    # the notifications, over the right side
    px, pw = c.w - 420, 396
    card, cfg, cgrey = (250, 250, 252), (26, 28, 34), (108, 112, 122)
    y = 74

    def toast(app, when, h):
        c.rect(px + 4, y + 5, pw, h, (10, 12, 14), radius=10)
        c.rect(px, y, pw, h, card, radius=10)
        c.rect(px + 14, y + 14, 18, 18, felt, radius=4)
        c.text(px + 40, y + 14, app, 12, cgrey, "chrome")
        c.text_right(px + pw - 14, y + 14, when, 11, cgrey, "time")
        return y + 42

    yy = toast(ui(rng, k, ["会员系统"], ["Members"]), ui(rng, k, ["刚刚"], ["now"]), 90)
    c.text(px + 14, yy, fit(c, ui(rng, k, ["会员 {n} 充值 ¥500，赠送 2 小时"], ["{n} topped up £50, 2 free hours"]).format(n=d[3]), 14,
                            pw - 28), 14, cfg, "meta", bold=True)
    y += 102
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["%s-需求说明.docx", "%s 参考图.zip"], ["%s - brief.docx", "%s references.zip"]) % k["deliverable"]
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 13, pw - 48)
    vlines = wrap(c, verb, 14, pw - 28)
    h = 42 + len(vlines) * 22 + 28 + len(nlines) * 20 + 14 + 46
    yy = toast(ui(rng, k, ["网盘"], ["Drive"]), ui(rng, k, ["3分钟前"], ["3m ago"]), h)
    for line in vlines:
        if k["asker"] in line:
            split_name(c, px + 14, yy, line, k["asker"], 14, cfg, bold=True)
        else:
            c.text(px + 14, yy, line, 14, cfg, "meta", bold=True)
        yy += 22
    c.text(px + 14, yy, fit(c, doc, 13, pw - 28), 13, cgrey, "meta")
    yy += 28
    c.rect(px + 14, yy - 4, 3, len(nlines) * 20 + 4, felt)
    for line in nlines:
        c.text(px + 26, yy, line, 13, cfg, "body")
        yy += 20
    yy += 14
    for i, b in enumerate(ui(rng, k, [["打开", "忽略"]], [["Open", "Dismiss"]])):
        bw = (pw - 42) / 2
        c.rect(px + 14 + i * (bw + 14), yy, bw, 32, mix(card, cfg, 0.08 if i else 0.16), radius=6)
        c.text(px + 14 + i * (bw + 14) + (bw - c.width(b, 13)) / 2, yy + 7, b, 13, cfg, "chrome")
    y += h + 12
    yy = toast(ui(rng, k, ["预约"], ["Bookings"]), ui(rng, k, ["12分钟前"], ["12m ago"]), 90)
    c.text(px + 14, yy, fit(c, ui(rng, k, ["{n} 预约了 8号台 · 今晚 20:00"], ["{n} booked table 8 · 8:00 PM tonight"]).format(n=d[1]),
                            14, pw - 28), 14, cfg, "meta", bold=True)
    c.rect(0, c.h - 40, c.w, 40, (14, 16, 20))
    c.text(22, c.h - 29, ui(rng, k, ["在用 %d 台 · 空闲 %d 台 · 今日营业额 ¥%d"], ["%d in use · %d free · takings £%d"])
           % (len(players), 16 - len(players), rng.randrange(1200, 9000)), 12, grey, "meta")
    return c, k["truth"]


def cx_league_sheet(rng, scale, fonts):
    """A shared sheet of the bowling league's new season: raised-by, task, lanes, size / quantity, due, owner and notes
    columns; the other rows are errands, one row is the asker's design request with its size and date in their
    cells; another row's owner cell selected with the name in the formula bar; the sheet's creator and who is editing
    at the top."""
    k = content102(rng, *novel.item(rng, LEAGUE102), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 450, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (180, 90, 20), (60, 80, 170)])
    d = k["decoys"]
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, ui(rng, k, ["2026 春季保龄联赛 · 筹备"], ["Spring league 2026 · prep"]), 15, fg, "chrome", bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   查看   插入   格式   数据   工具"], ["File   Edit   View   Insert   Format   Data   Tools"]), 11,
           grey, "chrome")
    c.text_right(c.w - 130, 15, ui(rng, k, ["{n} 正在编辑"], ["{n} is editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 46, c.w, 28, (244, 245, 247))
    c.text(16, 52, ui(rng, k, ["所有者：{n} · 已保存到云端"], ["Owner: {n} · all changes saved"]).format(n=d[4]), 11, grey, "meta")
    heads = ui(rng, k, [["提出人", "事项", "球道", "尺寸/数量", "截止", "负责人", "备注"]],
               [["Raised by", "Task", "Lanes", "Size / qty", "Due", "Owner", "Notes"]])
    widths = [150, 390, 90, 180, 190, 150, 200]
    x0, y0 = 46, 114
    errands = pick(rng, k, [[("回球机全面检修", "1–12", "12条道"), ("联赛用球上蜡", "—", "60个"), ("计分系统更新球队名单", "1–16", "16队"),
                             ("冠军奖杯订购", "—", "3座"), ("开幕夜饮品预订", "—", "80份")]],
                   [[("Service every ball return", "1-12", "12 lanes"), ("Resurface league balls", "-", "60"),
                     ("Load team names into scoring", "1-16", "16 teams"), ("Order the trophies", "-", "3"),
                     ("Drinks for opening night", "-", "80")]])
    dates = ui(rng, k, [["1/03", "1/05", "1/06", "1/08", "1/09"]], [["3 Jan", "5 Jan", "6 Jan", "8 Jan", "9 Jan"]])
    notes = pick(rng, k, [["", "已下单", "", "等报价", "", "见群里"]], [["", "ordered", "", "awaiting quote", "", "see chat"]])
    rows = [[d[1 + i % 4], e[0], e[1], e[2], dates[i], d[1 + (i + 1) % 4], notes[i], "meta"] for i, e in enumerate(errands)]
    target = rng.randrange(0, 5)
    rows.insert(target, [k["asker"], asked(rng, k, size=False, deadline=False), pick(rng, k, ["全部", "1–8"], ["all", "1-8"]),
                         dash(k["size_text"]), dash(due(k)), ui(rng, k, ["待认领"], ["unclaimed"]) if rng.random() < 0.4 else d[0],
                         ui(rng, k, ["给设计"], ["for design"]), "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n != target and rows[n][5] != k["asker"]])
    ref = "F%d" % (chosen + 2)
    c.rect(0, 74, c.w, 30, (255, 255, 255))
    c.rect(0, 103, c.w, 1, rule)
    c.rect(8, 78, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 82, ref, 12, fg, "chrome")
    c.text(84, 81, "fx", 12, grey, "chrome")
    c.text(114, 81, rows[chosen][5], 12, fg, "meta")
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    y = y0 + 24
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (1, 3, 4) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(7)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.12), outline=rule)
            role = r[7]
            if role == "body":
                role = "sender" if col == 0 else "meta" if col in (2, 5, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n == chosen + 1:
            sx = x0 + sum(widths[:5])
            c.rect(sx - 1, y - 1, widths[5] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(sx, y, widths[5], rh, None, outline=(26, 115, 232))
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["筹备", "球队名单", "赛程"]], [["Prep", "Teams", "Fixtures"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_show_doc(rng, scale, fonts):
    """The rink's ice show running order in an online document, its comment column open: the asker opens a thread on
    the title asking for the design work with the designer @-mentioned and the designer answers; a colleague's
    comment on a skater's number and a resolved one; the skaters named in the running order, the last editor and a
    viewer named in the top bar."""
    k = rink102(rng, *novel.item(rng, SHOW102))
    c = Canvas(1280, 820, scale, (241, 243, 246), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 114), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (0, 130, 150), (120, 60, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(18, 14, 28, 30, accent, radius=3)
    c.text(58, 10, ui(rng, k, ["冰上圣诞汇演 · 节目单（第3稿）"], ["Christmas on Ice · running order (draft 3)"]), 16, fg, "chrome")
    c.text(58, 34, ui(rng, k, ["最后编辑：{n} · 10分钟前"], ["Last edit by {n} · 10 minutes ago"]).format(n=d[4]), 11, grey, "meta")
    c.text_right(c.w - 130, 21, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 13, 92, 32, accent, radius=16)
    c.text(c.w - 88, 19, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 58, c.w, 1, rule)
    px, pw = 40, 780
    c.rect(px, 76, pw, 760, (255, 255, 255), outline=rule)
    heading = pick(rng, k, ["冰上圣诞汇演 节目单"], ["Christmas on Ice: running order"])
    c.rect(px + 56, 108, c.width(heading, 23, True) + 6, 36, mix((255, 255, 255), accent, 0.22))
    c.text(px + 59, 111, heading, 23, fg, "meta", bold=True)
    c.text(px + 59, 158, pick(rng, k, ["12月21日 周日 19:00 · 主冰场 · 约75分钟"], ["Sunday 21 December, 7pm · main rink · about 75 minutes"]),
           13, grey, "time")
    skaters = others102(rng, k, 6, short=True)
    acts = pick(rng, k, [["开场群舞《雪夜》", "少儿组 单人滑", "双人滑《胡桃夹子》", "冰球表演赛（8分钟）", "成人组 冰上舞蹈", "全体谢幕"]],
                [["Opening group number", "Junior solo", "Pairs: Nutcracker", "Hockey exhibition (8 min)", "Adult ice dance",
                  "Finale, all skaters"]])
    who = [ui(rng, k, ["花滑俱乐部全体"], ["Whole club"])] + skaters[:4] + [""]
    heads = ui(rng, k, [["序号", "节目", "表演者", "时长"]], [["No.", "Act", "Skater", "Length"]])
    xs = [px + 59, px + 120, px + 420, px + 640]
    y = 198
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, grey, "chrome", bold=True)
    c.rect(px + 56, y + 26, pw - 112, 1, rule)
    anchors = []
    for i, act in enumerate(acts):
        yy = y + 40 + i * 44
        c.text(xs[0], yy, "%02d" % (i + 1), 14, fg, "meta")
        c.text(xs[1], yy, fit(c, act, 14, 290), 14, fg, "meta")
        c.text(xs[2], yy, fit(c, who[i], 14, 210), 14, fg, "meta")
        c.text(xs[3], yy, "%d'" % rng.choice([4, 5, 6, 8]) if i else "6'", 14, fg, "meta")
        c.rect(px + 56, yy + 30, pw - 112, 1, rule)
        anchors.append(yy)
    y = y + 40 + len(acts) * 44 + 20
    y = lines_at(c, px + 59, y, pick(rng, k, ["中场浇冰10分钟，期间大屏播放赞助商广告。灯光、音乐提示见第二页。"],
                                         ["Ten-minute resurface at the interval, with sponsors on the big screen. Light and music "
                                          "cues are on page two."]), 13, grey, "meta", pw - 120)
    y += 30
    c.text(px + 59, y, pick(rng, k, ["工作人员"], ["Crew"]), 17, fg, "meta", bold=True)
    y += 40
    crew = [(pick(rng, k, ["现场导演"], ["Show director"]), d[2]), (pick(rng, k, ["音乐与灯光"], ["Music and lights"]), d[5]),
            (pick(rng, k, ["检票与引导"], ["Tickets and ushers"]), skaters[5])]
    for role_name, person in crew:
        c.text(px + 59, y, role_name, 14, grey, "meta")
        c.text(px + 260, y, person, 14, fg, "meta")
        y += 32
    cx = px + pw + 24
    cw = c.w - cx - 20
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    threads = [(k["asker"], ask, 100, "body", [(d[0], pick(rng, k, ACKS102, EN_ACKS102))]),
               (d[1], pick(rng, k, ["{n} 的节目能不能挪到冰球表演后面？", "{n} 的音乐剪好了吗？"],
                               ["Can {n}'s solo move after the hockey?", "Has {n}'s music been cut?"]).format(n=skaters[1]),
                anchors[2] - 10, "meta", []),
               (d[3], pick(rng, k, ["时长已核对", "谢幕顺序已统一"], ["Lengths checked", "Finale order agreed"]), anchors[5] - 20, "resolved", [])]
    stamps = iter(ui(rng, k, [["09:05", "09:31"]], [["9:05 AM", "9:31 AM"]]))
    y = 78
    for who_, text, anchor, role, replies in threads:
        y = max(y, anchor)
        lines = wrap(c, text, 13, cw - 28)
        rlines = [wrap(c, rtext, 13, cw - 28) for _, rtext in replies]
        h = 60 + len(lines) * 20 + sum(46 + len(rl) * 20 for rl in rlines)
        mine = role == "body"
        c.rect(cx, y, cw, h, mix((255, 255, 255), accent, 0.06) if mine else (255, 255, 255), radius=8,
               outline=accent if mine else rule)
        face(c, cx + 12, y + 12, 26, who_)
        c.text(cx + 46, y + 10, fit(c, who_, 13, cw - 140), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 46, y + 28, next(stamps) if mine else when102(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, role if role == "body" else "meta")
            yy += 20
        yy += 6
        for (rwho, _), rl in zip(replies, rlines):
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            face(c, cx + 14, yy + 10, 20, rwho)
            c.text(cx + 42, yy + 11, fit(c, rwho, 12, cw - 150), 12, fg, "meta", bold=True)
            c.text_right(cx + cw - 14, yy + 12, next(stamps), 11, grey, "time")
            yy += 38
            for line in rl:
                c.text(cx + 14, yy, line, 13, fg, "meta")
                yy += 20
            yy += 8
        y += h + 16
    return c, k["truth"]


def cx_handover_book(rng, scale, fonts):
    """The billiard hall's shift handover book photographed on the counter: a printed head with the date, who hands
    over and who takes over written in; the shift's entries in pen, each signed under it by whoever wrote it (a lost
    cue and its owner, the asker's request for the design work, a broken light), the manager's tick at the foot."""
    k = hall102(rng, *novel.item(rng, BOOK102), no_size=0.15)
    c = Canvas(900, 980, scale, (96, 74, 58), fonts)
    paper, line_c = (250, 248, 240), (190, 205, 222)
    ink = (40, 40, 44)
    pens = [(28, 48, 130), (36, 36, 40), (30, 90, 60)]
    rng.shuffle(pens)
    d = k["decoys"]
    c.rect(56, 30, 800, 920, paper, radius=4)
    c.rect(56, 30, 24, 920, mix(paper, (0, 0, 0), 0.05))
    for i in range(9):
        c.circle(62, 70 + i * 100, 12, (96, 74, 58))
    title = ui(rng, k, ["交接班记录"], ["SHIFT HANDOVER BOOK"])
    c.text((c.w - c.width(title, 22, True)) / 2 + 20, 52, title, 22, ink, "chrome", bold=True)
    heads = ui(rng, k, [("日期", "交班人", "接班人")], [("Date", "Off shift", "On shift")])
    c.text(110, 104, heads[0], 13, ink, "chrome")
    pen_text(c, HAND102, 110 + c.width(heads[0], 13) + 10, 98, ui(rng, k, ["12月18日"], ["18/12"]), 18, pens[2], "time")
    xx = 300
    for label, who in zip(heads[1:], (d[0], d[1])):
        c.text(xx, 104, label, 13, ink, "chrome")
        pen_text(c, HAND102, xx + c.width(label, 13) + 10, 98, who, 18, pens[2], "meta")
        xx += 250
    c.rect(100, 132, 720, 2, ink)
    for i in range(24):
        c.rect(100, 170 + i * 32, 720, 1, line_c)
    c.rect(150, 134, 1, 780, (230, 170, 170))
    sep = "—— " if not k["english"] else "— "
    customer, caller = others102(rng, k, 2, short=True)
    entries = [(pick(rng, k, ["客人 {n} 的球杆忘在 5 号台了，已收进柜台，来取时看下身份证。", "{n} 的会员卡余额有误，明天和财务核对。"],
                     ["{n} left a cue on table 5, it's behind the counter; check ID when collected.",
                      "{n}'s membership balance looks wrong, check with accounts tomorrow."]).format(n=customer), d[2], "meta"),
               (asked(rng, k, joined=True), k["asker"], "body"),
               (pick(rng, k, ["3号包厢顶灯坏了一只，已报修。", "收银机小票纸只剩一卷。"] + CHATTER102B,
                     ["The light over private room 3 is out, reported.", "Only one till roll left."] + EN_CHATTER102B), d[3], "meta"),
               (pick(rng, k, ["今晚 {n} 订了 2 号包厢，21:00 到，押金已收。", "{n} 打电话问周六的比赛几点开始，请回电。"],
                     ["{n} booked private room 2 for 9pm tonight, deposit taken.", "{n} rang about Saturday's match times, call back."])
                .format(n=caller), d[0], "meta"),
               (pick(rng, k, ["现金已点清，交到保险柜。", "冰柜饮料补了两箱。"], ["Cash counted and in the safe.", "Two crates of drinks restocked."]),
                d[0], "meta")]
    order = rng.choice([[0, 1, 2], [1, 0, 2], [0, 2, 1]])
    order.insert(rng.randrange(len(order) + 1), 3)
    order.append(4)
    y = 142
    size = 19
    for n, i in enumerate(order):
        text, who, role = entries[i]
        pen = pens[n % 2]
        pen_text(c, HAND102, 112, y + 2, "%d." % (n + 1), size, pen, "meta")
        for line in in_pen(c, HAND102, wrap, text, size, 640):
            pen_text(c, HAND102, 162, y, line, size, pen, role)
            y += 32
        sig = sep + who
        pen_text(c, HAND102, 800 - in_pen(c, HAND102, lambda cc: cc.width(sig, size)), y, sig, size, pen,
                 "sender" if role == "body" else "meta")
        y += 32 * 2
    ok = ui(rng, k, ["已阅 {n}"], ["Seen, {n}"]).format(n=d[4])
    pen_text(c, HAND102, 560, min(max(y + 20, 760), 880), ok, 20, (170, 40, 40), "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_bowl_forum(rng, scale, fonts):
    """The bowling centre's members' forum on a thread: the board in the breadcrumbs, the thread's title, the opening
    post "Posted by" the asker with the request in its text and its votes; replies under it, nested, where the designer
    answers, a bowler @-mentions someone and another answers him; the signed-in member at the top and the board's
    moderators in the side column."""
    k = content102(rng, *novel.item(rng, FORUM102))
    c = Canvas(1200, 780, scale, (236, 238, 241), fonts)
    fg, grey, rule = (28, 30, 36), (112, 116, 126), (218, 221, 226)
    accent = rng.choice([(210, 80, 30), (30, 100, 180), (120, 50, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.rect(0, 54, c.w, 1, rule)
    c.circle(22, 12, 30, accent)
    c.text(62, 15, ui(rng, k, ["星瓶保龄 社区"], ["Pinwheel Bowl community"]), 17, fg, "chrome", bold=True)
    c.rect(380, 11, 380, 32, (243, 244, 246), radius=16)
    c.text(400, 18, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    face(c, c.w - 48, 11, 32, d[5])
    c.text_right(c.w - 58, 18, d[5], 13, fg, "meta")
    mx, mw = 30, 800
    c.text(mx, 70, ui(rng, k, ["社区 › 馆务与活动 › 帖子"], ["Community › Centre & events › Thread"]), 12, grey, "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["新赛季报名下周开放，前台这边想先把宣传弄起来。", "最近来打球的新手很多，前台问得最多的都是同样几个问题。"],
                    ["Sign-ups for the new season open next week, so the desk wants the publicity sorted first.",
                     "Lots of first-timers lately, and the desk keeps getting the same questions."])
    body = wrap(c, context + "\n" + parts, 15, mw - 90)
    title = pick(rng, k, ["[求设计] " + k["deliverable"], "求助：" + k["deliverable"]], ["Design request: " + k["deliverable"]])
    h = 130 + len(body) * 26
    c.rect(mx, 96, mw, h, (255, 255, 255), radius=6, outline=rule)
    c.rect(mx, 96, 50, h, (247, 248, 250), radius=6)
    c.text(mx + 18, 112, "▲", 14, accent, "chrome")
    c.text(mx + 25 - c.width("46", 13) / 2, 136, str(rng.randrange(8, 90)), 13, fg, "meta", bold=True)
    c.text(mx + 18, 160, "▼", 14, grey, "chrome")
    bx = mx + 66
    face(c, bx, 110, 22, k["asker"])
    by = ui(rng, k, ["{n} 发布于 5小时前"], ["Posted by {n} · 5h ago"]).format(n=k["asker"])
    split_name(c, bx + 30, 113, by, k["asker"], 12, grey)
    c.text(bx, 142, fit(c, title, 19, mw - 90), 19, fg, "meta", bold=True)
    y = 180
    for line in body:
        c.text(bx, y, line, 15, fg, "meta" if line in context else "body")
        y += 26
    chip(c, bx, y + 6, ui(rng, k, ["设计需求"], ["Design request"]), 11, (255, 255, 255), accent, "chrome")
    c.text(bx + 120, y + 9, ui(rng, k, ["3 条评论   分享   收藏"], ["3 comments   Share   Save"]), 12, grey, "chrome")
    y = 96 + h + 14
    c.rect(mx, y, mw, 46, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 16, y + 14, ui(rng, k, ["以 {n} 的身份评论…"], ["Comment as {n}…"]).format(n=d[5]), 13, grey, "meta")
    y += 62
    bowler = others102(rng, k, 1)[0]
    replies = [(d[0], 0, pick(rng, k, ACKS102, EN_ACKS102), "2h"),
               (d[1], 0, "@%s %s" % (d[2], pick(rng, k, ["5号道回球机今天又卡了两次", "9号道回球机一直响"],
                                                ["lane 5's ball return jammed twice today", "the ball return on lane 9 keeps beeping"])), "1h"),
               (bowler, 1, pick(rng, k, ["我昨天也碰到了，打到一半球就不回来了", "周四联赛那天记得提前修好"],
                                ["Same for me yesterday, ball never came back", "Please get it fixed before Thursday's league"]), "40m")]
    for who, depth, text, ago in replies:
        ix = mx + 16 + depth * 40
        lines = wrap(c, text, 14, mw - (ix - mx) - 60)
        hh = 50 + len(lines) * 22
        c.rect(mx, y, mw, hh + 10, (255, 255, 255))
        if depth:
            c.rect(ix - 22, y - 10, 2, hh, rule)
        face(c, ix, y + 8, 24, who)
        c.text(ix + 32, y + 12, fit(c, who, 13, 260), 13, fg, "meta", bold=True)
        c.text(ix + 40 + min(c.width(who, 13, True), 260), y + 12, ui(rng, k, ["· {a}前"], ["· {a} ago"]).format(a=ago.replace(
            "h", "小时" if not k["ui_en"] else "h").replace("m", "分钟" if not k["ui_en"] else "m")), 12, grey, "time")
        yy = y + 40
        for line in lines:
            c.text(ix + 32, yy, line, 14, fg, "meta")
            yy += 22
        y += hh + 10
    # the board's other threads under the replies, as far as the page shows them
    y += 16
    c.text(mx, y, ui(rng, k, ["本版其他帖子"], ["More in this board"]), 14, fg, "chrome", bold=True)
    y += 30
    threads = pick(rng, k, [["周三晚上的业余联赛还缺两支队", "租鞋处能不能加大码？", "生日派对套餐包含几局？", "球道打油时间表更新了"]],
                   [["Wednesday social league needs two more teams", "Bigger shoe sizes at the counter?", "What's in the birthday package?",
                     "Lane oiling times updated"]])
    for t, who in zip(threads, others102(rng, k, 4)):
        if y > c.h - 40:
            break
        c.rect(mx, y, mw, 40, (255, 255, 255), outline=rule)
        c.text(mx + 16, y + 11, fit(c, t, 14, mw - 300), 14, accent, "meta")
        c.text_right(mx + mw - 16, y + 12, fit(c, who, 12, 240), 12, grey, "meta")
        y += 40
    sx = mx + mw + 20
    sw = c.w - sx - 20
    c.rect(sx, 96, sw, 240, (255, 255, 255), radius=6, outline=rule)
    c.rect(sx, 96, sw, 40, accent, radius=6)
    c.text(sx + 14, 106, ui(rng, k, ["关于本版"], ["About this board"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 14, 150, ui(rng, k, ["馆务通知、活动和设计需求都在这里。请先看置顶帖。"],
                                         ["Centre news, events and design requests. Please read the pinned post first."]),
             12, grey, "meta", sw - 28)
    c.text(sx + 14, 222, ui(rng, k, ["版主"], ["Moderators"]), 13, fg, "chrome", bold=True)
    for i, m in enumerate((d[3], d[4])):
        face(c, sx + 14, 248 + i * 34, 22, m)
        c.text(sx + 44, 250 + i * 34, fit(c, m, 13, sw - 60), 13, fg, "meta")
    return c, k["truth"]


def cx_rink_drawer(rng, scale, fonts):
    """The rink chain's request board with one card open in a drawer: columns of cards each with its assignee's
    avatar and name; the drawer's rows give the requester (the asker), the assignee, the watchers, the size and the
    due date, then the description and the card's activity, where a colleague moved it."""
    k = rink102(rng, *novel.item(rng, BOARD102), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (232, 236, 242), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (218, 222, 228)
    accent = rng.choice([(0, 120, 190), (70, 90, 200), (0, 140, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 14, ui(rng, k, ["霜林冰场 · 市场需求看板"], ["Frostholm Rinks · Marketing requests"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["我：{n}"], ["Me: {n}"]).format(n=d[5]), 13, (230, 236, 244), "meta")
    cols = ui(rng, k, [["待处理", "设计中", "待审核"]], [["To do", "In design", "Review"]])
    titles = pick(rng, k, [["周末冰上迪斯科海报", "会员年卡续费短信图", "教练介绍展板", "储物柜编号贴", "冰刀租赁价目", "生日派对套餐单页",
                            "冰壶体验课推文配图", "新年倒计时滑冰夜", "员工胸牌"]],
                  [["Ice disco night poster", "Season pass renewal image", "Coaches' profiles board", "Locker number labels",
                    "Skate hire price list", "Birthday party flyer", "Curling taster post image", "New Year's Eve skate night",
                    "Staff name badges"]])
    people = [d[1], d[2], d[3], d[4], d[1], d[2], d[3], d[4], d[2]]
    cw = 250
    for i, name in enumerate(cols):
        x = 20 + i * (cw + 16)
        c.rect(x, 66, cw, c.h - 86, (244, 246, 249), radius=8)
        c.text(x + 14, 80, name, 13, fg, "chrome", bold=True)
        c.text_right(x + cw - 14, 80, str(3 + (i == 0)), 12, grey, "chrome")
    # the open card sits at the top of the first column
    open_title = k["deliverable"][0].upper() + k["deliverable"][1:]
    slots = [(0, open_title, d[0])] + [(j % 3 if j else 0, titles[j], people[j]) for j in range(9)]
    filled = [0, 0, 0]
    for col, t, who in slots:
        x = 20 + col * (cw + 16) + 10
        y = 110 + filled[col] * 112
        filled[col] += 1
        chosen = t == open_title
        c.rect(x, y, cw - 20, 100, (255, 255, 255), radius=6, outline=accent if chosen else rule)
        for j, line in enumerate(wrap(c, t, 13, cw - 48)[:2]):
            c.text(x + 12, y + 12 + j * 20, line, 13, fg, "meta")
        face(c, x + 12, y + 66, 22, who)
        c.text(x + 40, y + 69, fit(c, who, 12, cw - 120), 12, grey, "meta")
        c.text_right(x + cw - 32, y + 69, ui(rng, k, ["12/%d"], ["Dec %d"]) % rng.randrange(18, 31), 11, grey, "time")
    # the drawer
    dx = 820
    dw = c.w - dx
    c.rect(dx - 6, 50, 6, c.h - 50, (200, 204, 212))
    c.rect(dx, 50, dw, c.h - 50, (255, 255, 255))
    c.text(dx + 28, 70, ui(rng, k, ["待处理 · MK-%d"], ["To do · MK-%d"]) % rng.randrange(100, 999), 12, grey, "chrome")
    c.text_right(c.w - 24, 68, "×", 18, grey, "chrome")
    y = 96
    for line in wrap(c, open_title, 22, dw - 56):
        c.text(dx + 28, y, line, 22, fg, "meta", bold=True)
        y += 32
    y += 10
    lw = 110
    rows = [(ui(rng, k, ["提交人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[1], d[3]) if k["ui_en"] else "%s、%s" % (d[1], d[3]), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["门店"], ["Site"]), pick(rng, k, ["滨江店", "奥体店"], ["Riverside rink", "Northgate rink"]), "meta")]
    for label, value, role in rows:
        vlines = wrap(c, value, 14, dw - 56 - lw) or ["—"]
        c.text(dx + 28, y + 1, label, 13, grey, "chrome")
        if role == "sender":
            face(c, dx + 28 + lw, y - 2, 22, value)
            c.text(dx + 28 + lw + 30, y, vlines[0], 14, fg, role)
        else:
            for j, line in enumerate(vlines):
                c.text(dx + 28 + lw, y + j * 20, line, 14, fg, role)
        y += 20 * len(vlines) + 16
    c.rect(dx + 28, y, dw - 56, 1, rule)
    y += 16
    c.text(dx + 28, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y += 28
    why = pick(rng, k, ["寒假人多，现在这版已经旧了。", "新店开业后还没有这个。"], ["The holidays get busy and the current one is tired.",
                                                              "The new site never got one."])
    y = lines_at(c, dx + 28, y, why, 14, fg, "meta", dw - 56)
    y = lines_at(c, dx + 28, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", dw - 56) + 14
    c.rect(dx + 28, y, dw - 56, 1, rule)
    y += 16
    c.text(dx + 28, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    acts = [ui(rng, k, ["{n} 创建了卡片 · 昨天"], ["{n} created this card · yesterday"]).format(n=k["asker"]),
            ui(rng, k, ["{n} 把卡片指派给 {m} · 2小时前"], ["{n} assigned {m} · 2h ago"]).format(n=d[4], m=d[0])]
    for i, a in enumerate(acts):
        face(c, dx + 28, y - 2, 20, d[4] if i else k["asker"])
        if i == 0 and k["asker"] in fit(c, a, 12, dw - 90):
            split_name(c, dx + 56, y, fit(c, a, 12, dw - 90), k["asker"], 12, grey)
        else:
            c.text(dx + 56, y, fit(c, a, 12, dw - 90), 12, grey, "meta")
        y += 28
    # a colleague's comment, and the box to add one
    y += 12
    face(c, dx + 28, y, 28, d[2])
    c.text(dx + 66, y, d[2], 13, fg, "meta", bold=True)
    c.text(dx + 74 + c.width(d[2], 13, True), y + 1, when102(rng, k), 11, grey, "time")
    y = lines_at(c, dx + 66, y + 24, pick(rng, k, ["旧版的源文件在共享盘“冰场物料”里。", "店里的照片我周五补拍。"],
                                              ["The old artwork files are on the shared drive.", "I'll take fresh photos of the site on Friday."]),
                 13, fg, "meta", dw - 100)
    c.rect(dx + 28, c.h - 64, dw - 56, 40, (255, 255, 255), radius=6, outline=rule)
    c.text(dx + 42, c.h - 53, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS102 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS102, "novel102.")
