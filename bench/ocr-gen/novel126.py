#!/usr/bin/python3 -B
"""A hundred-and-twenty-sixth group of screens, all from falconry centres, birds-of-prey displays and owl cafés (the
bird keepers' group chat on a phone with the morning's weights posted in it, the centre's team channel on a desktop
in its compact view with each line "time name: text", a display manager's mail forwarding a county show's booking
under her own, the owl café's web shop back end on an order with the staff's notes in its timeline, the bird records
system with a signage request open in a dialog over a bird's page, the mews whiteboard photographed with the flying
list and a note in marker signed under it, a planning meeting's invite opened in a phone's calendar, the staff
noticeboard's post with its byline and comments), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel126.py --out DIR [--seed novel126] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel126.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON126 = "倪卞席盛童管纪葛谈费"
RARE126 = "羽啜"
GIVEN126 = ["翎风", "羽宁", "隼川", "啸林", "振羽", "翱宇", "望峰", "鹞青", "云翮", "栖羽", "凌翼", "远鸢"]
EN_FIRST126 = ["Hawisa", "Rainald", "Sisley", "Talwyn", "Treeve", "Avice", "Goscelin", "Roesia", "Alard", "Ranulf", "Mahaut",
               "Orderic"]
EN_LAST126 = ["Falconer", "Mewburn", "Kestell", "Sparrowhawk", "Owlett", "Merriman", "Lapthorne", "Ruddiforth", "Hawtrey",
              "Mutlow", "Sewell", "Gilbey"]
PINYIN126 = ["Ni Lingfeng", "Bian Yuning", "Sheng Zhenyu", "Tong Aoyu", "Guan Wangfeng", "Fei Yunhe"]

ASKS126 = ["鹰园这边想请设计出个{d}", "{d}想拜托设计同事帮忙弄一下", "猫头鹰馆需要一个{d}，劳烦了", "能不能请设计做一版{d}"]
EN_ASKS126 = ["Could the design desk make us a {d}?", "The keepers would be grateful for a {d}",
              "Would there be time for a {d}?", "We're after a {d} if you can fit it in"]
# arena boards and aviary panels are measured large, handling certificates and perch cards small, guides as pages
LARGE126 = ([("宽5米 高1.5米", "5m×1.5m"), ("180×120厘米", "180cm×120cm"), ("1500×600mm", "1500mm×600mm"), ("A0 横挂", "A0")],
            [("5 m wide by 1.5 m tall", "5m×1.5m"), ("180 x 120 cm", "180cm×120cm"), ("1500 x 600 mm", "1500mm×600mm"),
             ("A0, hung landscape", "A0")])
SMALL126 = ([("85×120毫米", "85mm×120mm"), ("A6 双面哑膜", "A6"), ("11×15cm", "11cm×15cm"), ("55×90毫米", "55mm×90mm")],
            [("85 x 120 mm", "85mm×120mm"), ("A6, matt both sides", "A6"), ("11 by 15 cm", "11cm×15cm")])
PAGE126 = ([("A5 三折页", "A5"), ("148×210毫米 十二页", "148mm×210mm"), ("A4 单页", "A4")],
           [("A5, folded in three", "A5"), ("148 x 210 mm, 12 pages", "148mm×210mm"), ("A4, one sheet", "A4")])
SCREEN126 = ([("1080*1350 竖图", "1080×1350"), ("1080*1920 全屏", "1080×1920"), ("1200*628", "1200×628")],
             [("1080 x 1350 pixels, portrait", "1080×1350"), ("1080 by 1920 px", "1080×1920"), ("1200 by 628", "1200×628")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT126 = [(("飞行表演时间牌", "飞行表演时间"), ("flying display times board", "flying display times"), [LARGE126]),
           (("猛禽认养证书", "认养证书"), ("adopt-a-raptor certificate", "adopt-a-raptor"), [SMALL126, PAGE126]),
           (("雏鸟命名投票海报", "命名投票"), ("name-the-owlet vote poster", "name-the-owlet"), [SCREEN126, LARGE126])]
CHANNEL126 = [(("架鹰体验课介绍图", "架鹰体验"), ("hawk walk experience graphic", "hawk walk"), [SCREEN126]),
              (("鸟舍名牌", "鸟舍名牌"), ("aviary name plaque", "aviary name plaque"), [LARGE126, SMALL126]),
              (("夜间猫头鹰观察活动海报", "夜间猫头鹰观察"), ("owl evening walk poster", "owl evening walk"), [LARGE126, SCREEN126])]
MAIL126 = [(("农展会飞行表演场地横幅", "飞行表演场地横幅"), ("county show arena banner", "arena banner"), [LARGE126]),
           (("表演解说词提示卡", "解说词提示卡"), ("commentary cue cards", "cue cards"), [SMALL126]),
           (("展位猛禽介绍展板", "猛禽介绍展板"), ("show stand bird profiles board", "bird profiles board"), [LARGE126, PAGE126])]
ORDER126 = [(("猫头鹰咖啡礼品卡", "礼品卡"), ("owl café gift voucher", "gift voucher"), [SMALL126]),
            (("认养礼包说明页", "认养礼包"), ("adoption pack insert", "adoption pack"), [PAGE126, SMALL126]),
            (("店内拍照须知立牌", "拍照须知"), ("photo etiquette table sign", "photo etiquette"), [SMALL126, PAGE126])]
RECORD126 = [(("鸟舍物种介绍牌", "物种介绍牌"), ("species panel for the aviary", "species panel"), [LARGE126, PAGE126]),
             (("请勿投喂警示牌", "请勿投喂"), ("please don't feed the birds sign", "don't feed"), [LARGE126, SMALL126]),
             (("候鸟救助募捐海报", "救助募捐"), ("raptor rescue appeal poster", "rescue appeal"), [LARGE126, SCREEN126])]
BOARD126 = [(("训鹰师招募海报", "训鹰师招募"), ("trainee falconer wanted poster", "trainee falconer"), [LARGE126, SCREEN126]),
            (("游客手套租借价目牌", "手套租借"), ("glove hire prices board", "glove hire"), [LARGE126, SMALL126]),
            (("鹰隼称重记录表", "称重记录表"), ("weigh-in chart for the mews", "weigh-in chart"), [PAGE126])]
INVITE126 = [(("新展季主视觉", "新展季主视觉"), ("new season key visual", "new season key visual"), [SCREEN126, LARGE126]),
             (("学校研学讲座课件封面", "研学讲座"), ("school talk slides cover", "school talk"), [SCREEN126]),
             (("会员通讯刊头", "会员通讯"), ("members' newsletter masthead", "newsletter masthead"), [PAGE126, SCREEN126])]
POST126 = [(("雕鸮生日派对海报", "生日派对"), ("eagle owl's birthday party poster", "birthday party"), [LARGE126, SCREEN126]),
           (("员工名牌（带鸟种图标）", "员工名牌"), ("keeper name badges with bird icons", "name badges"), [SMALL126]),
           (("开放日导览地图", "开放日导览"), ("open day trail map", "trail map"), [PAGE126, LARGE126])]

SIZE_FORMS126 = ["尺寸按{s}来", "出{s}的成品", "幅面定{s}"]
EN_SIZE_FORMS126 = ["{s} when it's made up", "coming out at {s}", "{s} is the brief"]
DEADLINES126 = [("五一飞行表演首演前", "五一飞行表演首演"), ("4月26日下午三点前", "4月26日下午三点"), ("换羽期结束前", "换羽期结束"),
                ("周四兽医巡检前", "周四兽医巡检"), ("猫头鹰咖啡周年庆前", "咖啡周年庆"), ("复活节假期开园前", "复活节假期开园")]
EN_DEADLINES126 = [("before the first display on May Day", "first display on May Day"), ("by 3pm on the 26th", "3pm on the 26th"),
                   ("ahead of Thursday's vet round", "Thursday's vet round"), ("by the café's first birthday", "café's first birthday"),
                   ("before the Easter holidays open", "Easter holidays open")]
DEADLINE_FORMS126 = ["{t}要挂到场边", "{t}请交稿", "{t}赶得上就好"]
EN_DEADLINE_FORMS126 = ["we'd like it up {t}", "{t} ideally", "hoping for it {t}"]
CHATTER126 = ["今天风大，下午那场不放飞了", "冻鹌鹑快用完了，记得下单", "雕鸮的脚环有点松", "三号鸟舍的栖木该换了", "兽医周四上午来"]
EN_CHATTER126 = ["Too windy, the 3 o'clock flight is off", "We're low on frozen quail, order more", "The eagle owl's jess looks worn",
                 "Perches in aviary 3 want replacing"]
ACKS126 = ["好的，把鸟的照片发我几张", "收到，这周先出个草图", "行，我照着去年的改", "没问题，文字谁来写？"]
EN_ACKS126 = ["Sure, send me a few photos of the birds", "Will sketch something this week", "I'll rework last year's",
              "Happy to, who's writing the words?"]


person126 = novel.person_of(EN_FIRST126, EN_LAST126, PINYIN126, ["Ni", "Sheng", "Guan"], RARE126, COMMON126, GIVEN126,
                            rare_share=0.02)


WORDS126 = dict(person=person126, asks=(ASKS126, EN_ASKS126), deadlines=(DEADLINES126, EN_DEADLINES126),
                size_forms=(SIZE_FORMS126, EN_SIZE_FORMS126), deadline_forms=(DEADLINE_FORMS126, EN_DEADLINE_FORMS126),
                mend=novel.as_written)


content126 = novel.content_of(WORDS126, EN_FIRST126, EN_LAST126)


def when126(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "16:38", "昨天 19:24"], ["just now", "12 min ago", "4:38 PM", "Yesterday 7:24 PM"])


def others126(rng, k, n):
    """n more people of the screen (visitors, volunteers, vets) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person126)


MARKER126 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
CENTRE126 = (["鹰岭猛禽中心", "栖枝猫头鹰咖啡", "北坡鹰隼园"], ["Hawkridge Falconry", "The Perch Owl Café", "Northfell Birds of Prey"])
BIRDS126 = (["雕鸮 阿墨", "游隼 疾风", "仓鸮 雪团", "红隼 小栗", "哈里斯鹰 铁羽", "纵纹腹小鸮 豆豆"],
            ["Bramble (eagle owl)", "Flint (peregrine)", "Pippin (barn owl)", "Rusty (kestrel)", "Sable (Harris hawk)",
             "Dot (little owl)"])


# ---------------------------------------------------------------- looks

def cx_keepers_chat(rng, scale, fonts):
    """The bird keepers' group chat on a phone: the head keeper's morning weights as a card, a keeper @-mentioning
    another about the afternoon flight, the asker (her name over her bubbles) with a photo of the tired old board and
    the request; a keeper answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages
    scroll away when the request would not fit."""
    k = content126(rng, *novel.item(rng, CHAT126))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    centre = pick(rng, k, *CENTRE126)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["{c}·饲养组(%d)"], ["{c} keepers (%d)"]).format(c=centre) % rng.randrange(8, 30), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    birds = rng.sample(BIRDS126[k["english"]], 3)
    weights = [(b, "%dg" % rng.randrange(180, 3200)) for b in birds]
    items = [(d[1], "weights", "meta"),
             (d[2], pick(rng, k, ["@{m} 下午那场你放，手套在二号柜", "@{m} 疾风今天有点躁，先别上拳"],
                         ["@{m} you're flying the 2pm, glove's in locker 2", "@{m} Flint's a bit jumpy today, go easy"]).format(m=d[4]), "meta"),
             (d[4], pick(rng, k, CHATTER126, EN_CHATTER126), "meta"),
             ("time", when126(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["门口那块旧牌子被雨泡得看不清了", "游客老是问下一场几点"],
                                   ["The old board by the gate has gone soggy in the rain", "Visitors keep asking when the next show is"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS126, EN_ACKS126), "quote"))
    items.append(("me", pick(rng, k, ["我下班前去拍几张现场", "好，我来跟"], ["I'll grab photos before I leave", "Leave it with me"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 160, 110, (96, 120, 80), radius=6)
        c.rect(70, y + 16, 92, 62, (120, 92, 60))
        c.rect(76, y + 22, 80, 50, (214, 206, 186))
        c.rect(112, y + 78, 8, 32, (90, 70, 50))
        return y + 122

    def weights_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 44 + 22 * len(weights), th["other"], radius=8)
        c.text(68, y + 10, ui(rng, k, ["今早称重"], ["This morning's weights"]), 12, grey, "chrome", bold=True)
        for j, (b, g) in enumerate(weights):
            c.text(68, y + 34 + 22 * j, fit(c, b, 13, w - 90), 13, fg, "meta")
            c.text_right(56 + w - 12, y + 34 + 22 * j, g, 13, fg, "meta")
        return y + 56 + 22 * len(weights)

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "weights": weights_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_compact_channel(rng, scale, fonts):
    """The centre's team channel on a desktop in its compact view, each line "time name: text": the channels and
    direct messages down the left, a volunteer's rota note, the vet's visit, the asker's request over two or three
    lines, a reply by the designer and another keeper's line @-mentioning someone; the channel's members on the
    right, the signed-in user at the foot of the sidebar."""
    k = content126(rng, *novel.item(rng, CHANNEL126))
    c = Canvas(1240, 600, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 226)
    side = rng.choice([(63, 14, 64), (26, 45, 60), (50, 62, 40)])
    d = k["decoys"]
    me = d[0]
    centre = pick(rng, k, *CENTRE126)
    c.rect(0, 0, 240, c.h, side)
    c.text(18, 16, fit(c, centre, 16, 210), 16, (255, 255, 255), "chrome", bold=True)
    chans = ui(rng, k, [["# 日常", "# 飞行表演", "# 设计需求", "# 鸟舍维护", "# 志愿者"]],
               [["# general", "# flying-displays", "# design-asks", "# aviary-upkeep", "# volunteers"]])
    sel = 2
    c.text(18, 58, ui(rng, k, ["频道"], ["Channels"]), 12, (200, 190, 200), "chrome")
    for i, ch in enumerate(chans):
        if i == sel:
            c.rect(8, 80 + i * 30, 224, 28, (18, 100, 163), radius=5)
        c.text(22, 85 + i * 30, ch, 14, (255, 255, 255) if i == sel else (210, 205, 210), "chrome", bold=i == sel)
    y = 96 + len(chans) * 30
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, (200, 190, 200), "chrome")
    for i, who in enumerate([d[5], d[3]]):
        face(c, 22, y + 26 + i * 30, 20, who)
        c.text(50, y + 27 + i * 30, fit(c, who, 13, 180), 13, (210, 205, 210), "meta")
    face(c, 18, c.h - 46, 28, me)
    c.text(56, c.h - 42, fit(c, me, 13, 170), 13, (255, 255, 255), "meta", bold=True)
    # the channel
    x0 = 240
    c.rect(x0, 0, c.w - x0, 54, (255, 255, 255))
    c.text(x0 + 22, 16, chans[sel], 16, fg, "chrome", bold=True)
    c.text(x0 + 40 + c.width(chans[sel], 16, True), 19, ui(rng, k, ["需要设计的东西都发这里"], ["Anything that needs the designer goes here"]),
           12, grey, "chrome")
    c.rect(x0, 54, c.w - x0, 1, rule)
    mx = c.w - 260
    c.rect(mx, 54, 1, c.h - 54, rule)
    times = sorted(rng.sample(range(8 * 60, 17 * 60), 6))
    stamp = ["%d:%02d" % (t // 60, t % 60) for t in times]
    lines = [(d[1], pick(rng, k, ["周六志愿者排班表更新了，缺一个上午的", "新来的志愿者明天九点到"],
                         ["Saturday's volunteer rota is updated, one morning still short", "New volunteer starts 9am tomorrow"]), "meta"),
             (d[2], pick(rng, k, ["兽医周四上午来给仓鸮剪喙", "红隼的体检报告我放共享盘了"],
                         ["Vet is in Thursday morning to cope the barn owl", "Kestrel's health check is on the drive"]), "meta"),
             (k["asker"], asked(rng, k, joined=rng.random() < 0.6), "body"),
             (me, pick(rng, k, ACKS126, EN_ACKS126), "meta"),
             (d[4], "@%s %s" % (d[2], pick(rng, k, CHATTER126, EN_CHATTER126)), "meta")]
    if rng.random() < 0.5:
        lines.insert(3, (k["asker"], pick(rng, k, ["参考图我放在帖子下面了", "上次游客拍的照片可以用"],
                                          ["Reference photos are in the thread", "The visitor photos from last month are fine to use"]),
                         "meta"))
    c.text(x0 + 22, 72, ui(rng, k, ["今天"], ["Today"]), 12, grey, "time", bold=True)
    y = 100
    tw = mx - x0 - 44
    for i, (who, text, role) in enumerate(lines):
        t = stamp[min(i, 5)]
        c.text(x0 + 22, y, t, 12, grey, "time")
        nx = x0 + 22 + c.width("00:00", 12) + 12
        head = who + ": "
        c.text(nx, y - 1, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(nx + c.width(who, 14, True), y - 1, ":", 14, fg, "chrome", bold=True)
        first = nx + c.width(head, 14, True) + 4
        words = wrap(c, text, 14, tw - (first - x0 - 22))
        if len(words) > 1:  # the rest wraps under the name, as the compact view does
            rest = wrap(c, text[len(words[0]):].strip(), 14, tw - (nx - x0 - 22))
            words = words[:1] + rest
        for j, line in enumerate(words):
            c.text(first if j == 0 else nx, y - 1 + j * 22, line, 14, fg, role)
        y += 22 * len(words) + 12
    c.rect(x0 + 20, c.h - 70, mx - x0 - 40, 50, (255, 255, 255), radius=8, outline=(190, 190, 190))
    c.text(x0 + 34, c.h - 54, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[sel]), 14, (150, 150, 150), "chrome")
    # the members
    c.text(mx + 20, 72, ui(rng, k, ["成员 %d"], ["Members %d"]) % rng.randrange(9, 24), 13, fg, "chrome", bold=True)
    for i, who in enumerate([d[5], d[1], d[2], d[4]] + others126(rng, k, 2)):
        face(c, mx + 20, 104 + i * 36, 24, who)
        c.text(mx + 52, 107 + i * 36, fit(c, who, 13, 180), 13, fg, "meta")
    return c, k["truth"]


def cx_show_forward(rng, scale, fonts):
    """The display manager's mail in a three-pane client, forwarding a county show's booking: folders, the message
    list, the reading pane with From (the asker), To (the designer, signed in) and Cc, her note with the request and
    her signature, then the show organiser's mail under a "Forwarded message" rule with its own From and To."""
    k = content126(rng, *novel.item(rng, MAIL126), no_size=0.1)
    c = Canvas(1320, 660, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 230)
    accent = rng.choice([(120, 80, 40), (30, 90, 150), (60, 110, 60)])
    d = k["decoys"]
    me = d[0]
    organiser = d[3]
    centre = pick(rng, k, *CENTRE126)
    show = pick(rng, k, ["西山农业博览会", "河谷乡村展"], ["Wealdbury County Show", "Tamar Valley Show"])
    c.rect(0, 0, c.w, 50, (246, 247, 248))
    c.rect(0, 50, c.w, 1, rule)
    c.text(20, 14, ui(rng, k, ["邮件"], ["Mail"]), 17, accent, "chrome", bold=True)
    c.rect(240, 10, 440, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(258, 16, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, grey, "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, fg, "meta")
    c.rect(0, 51, 180, c.h - 51, (250, 250, 251))
    c.rect(14, 64, 150, 34, accent, radius=8)
    c.text(34, 71, ui(rng, k, ["写邮件"], ["Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "星标", "已发送", "展会", "领养人", "已归档"]],
                              [["Inbox", "Starred", "Sent", "Shows", "Adopters", "Archive"]])):
        if i == 0:
            c.rect(0, 112, 180, 32, mix((255, 255, 255), accent, 0.15))
        c.text(26, 118 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 180, 340
    c.rect(lx + lw, 51, 1, c.h - 51, rule)
    c.rect(lx, 51, 1, c.h - 51, rule)
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=pick(rng, k, ["{w}飞行表演确认"], ["Flying display at {w}"]).format(w=show))
    rows = [(d[5], pick(rng, k, ["冻鹌鹑到货单", "鸟舍网片报价"], ["Quail delivery note", "Aviary mesh quote"]), False),
            (k["asker"], subject, True),
            (d[2], pick(rng, k, ["本周飞行表演排班", "年度保险续保"], ["Display rota this week", "Insurance renewal"]), False),
            (others126(rng, k, 1)[0], pick(rng, k, ["认养证书收到了，谢谢", "周末能带孩子来喂鹰吗"],
                                           ["Adoption pack arrived, thank you", "Can kids feed the hawks at weekends?"]), False)]
    stamps = ui(rng, k, [["11:20", "10:41", "昨天", "周二"]], [["11:20", "10:41", "Yesterday", "Tue"]])
    y = 62
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 80, mix((255, 255, 255), accent, 0.12))
        c.text(lx + 16, y, fit(c, who, 13, lw - 100), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 12, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 16, y + 22, fit(c, subj, 12, lw - 32), 12, fg, "meta")
        c.text(lx + 16, y + 42, fit(c, pick(rng, k, ["你好，详见附件……", "您好，如下……"], ["Hello, see attached…", "Hi, as below…"]), 12,
                                    lw - 32), 12, grey, "meta")
        c.rect(lx + 1, y + 72, lw - 1, 1, rule)
        y += 80
    x = lx + lw + 28
    w = c.w - x - 28
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 104, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 102, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 101, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 52, 124, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 124, me, 12, fg, "meta")
    c.text(x + 52, 144, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 144, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 102, ui(rng, k, ["4月8日 周二 10:41"], ["Tue 8 Apr, 10:41"]), 12, grey, "time")
    c.rect(x, 172, w, 1, rule)
    y = 190
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n} -"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["{s}那边确认请我们去做飞行表演了，对方的邮件在下面。"],
                   ["{s} have confirmed us for the flying display; their mail is below."]).format(s=show)
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks ever so,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 表演主管"], ["Display Manager · {c}"]).format(c=centre), 12, grey, "meta")
    y += 56
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    omail = ui(rng, k, ["huodong@xishan-expo.cn"], ["events@wealdburyshow.org.uk"])
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("日期：", "2025年4月7日 16:02"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Date:", "Mon, 7 Apr 2025 at 16:02"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, value.format(t=organiser, m=omail, a=k["asker"]), 12, grey, "meta")
        y += 20
    y += 8
    quoted = pick(rng, k, ["您好，确认贵中心6月14、15日两天在主场地做飞行表演，每天两场，上午11点和下午3点。场地约60米见方，"
                           "观众席在东侧。请提前告知用电和停车需求。活动组 {t}"],
                  ["Hello, we're delighted to confirm your flying display on 14 and 15 June, two shows a day at 11am and 3pm "
                   "in the main ring (about 60 m square, seating on the east side). Please let us know your power and parking "
                   "needs. Best wishes, {t}"]).format(t=organiser)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    return c, k["truth"]


def cx_cafe_order(rng, scale, fonts):
    """The owl café's web shop back end on one order: the buyer's details and items (a decoy's order), the fulfilment
    by a colleague, and the timeline of the order with the staff's notes; one note, by the asker under her name,
    asks the designer for the work; the signed-in user at the top."""
    k = content126(rng, *novel.item(rng, ORDER126), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (241, 241, 241), fonts)
    fg, grey, rule = (32, 32, 32), (110, 110, 110), (222, 222, 222)
    accent = rng.choice([(0, 128, 96), (90, 60, 160), (170, 90, 30)])
    d = k["decoys"]
    buyer = d[2]
    c.rect(0, 0, c.w, 52, (26, 26, 26))
    c.text(20, 15, ui(rng, k, ["栖枝 · 店铺后台"], ["The Perch · Shop admin"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 60, 17, d[5], 13, (230, 230, 230), "meta")
    face(c, c.w - 48, 10, 32, d[5])
    c.rect(0, 52, 210, c.h - 52, (235, 235, 235))
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "顾客", "预约", "优惠券", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Bookings", "Discounts", "Settings"]])):
        if i == 1:
            c.rect(8, 64 + i * 38, 194, 34, (255, 255, 255), radius=6)
        c.text(24, 72 + i * 38, m, 13, fg, "chrome", bold=i == 1)
    px = 234
    no = "#%d" % rng.randrange(1200, 9800)
    c.text(px, 72, ui(rng, k, ["← 订单"], ["← Orders"]), 12, grey, "chrome")
    c.text(px, 96, no, 22, fg, "meta", bold=True)
    xx = chip(c, px + c.width(no, 22, True) + 14, 101, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (226, 230, 226), "chrome")
    chip(c, xx, 101, ui(rng, k, ["待发货"], ["Unfulfilled"]), 11, (120, 80, 0), (255, 235, 180), "chrome")
    c.text(px, 132, ui(rng, k, ["4月9日 14:22 · 来自网店"], ["9 April at 2:22 pm from Online Store"]), 12, grey, "time")
    lw = 640
    c.rect(px, 162, lw, 230, (255, 255, 255), radius=10, outline=rule)
    c.text(px + 20, 178, ui(rng, k, ["待发货（2）"], ["Unfulfilled (2)"]), 14, fg, "chrome", bold=True)
    goods = pick(rng, k, [[("仓鸮认养礼包（年度）", "¥298"), ("猫头鹰咖啡双人下午茶券", "¥168")]],
                 [[("Barn owl adoption, 12 months", "£45.00"), ("Owl café afternoon tea for two", "£32.00")]])
    y = 214
    for name, price in goods:
        c.rect(px + 20, y, 44, 44, mix((255, 255, 255), accent, 0.3), radius=6)
        c.text(px + 78, y + 4, name, 13, fg, "meta")
        c.text(px + 78, y + 24, "× 1", 12, grey, "meta")
        c.text_right(px + lw - 20, y + 12, price, 13, fg, "meta")
        y += 60
    c.text(px + 20, y + 14, ui(rng, k, ["由 {n} 负责发货"], ["Fulfilment by {n}"]).format(n=d[1]), 12, grey, "meta")
    # the timeline
    c.text(px, 414, ui(rng, k, ["时间线"], ["Timeline"]), 15, fg, "chrome", bold=True)
    c.rect(px, 444, lw, 58, (255, 255, 255), radius=8, outline=rule)
    c.text(px + 16, 464, ui(rng, k, ["留个备注……"], ["Leave a comment..."]), 13, (160, 160, 160), "chrome")
    note = pick(rng, k, ["这位顾客是老会员，认养礼包里的说明页还是旧版。", "这单是送人的礼物，顾客问能不能换个好看点的卡。"],
                ["This buyer is a regular and the pack still has the old insert.",
                 "It's a present and the buyer asked if the card could look nicer."])
    text = note + "\n" + asked(rng, k, joined=True)
    events = [(k["asker"], text, "body", when126(rng, k)),
              (d[3], pick(rng, k, ["已打电话确认收货地址", "顾客要求周六前送到"], ["Rang to confirm the address", "Buyer wants it by Saturday"]),
               "meta", ui(rng, k, ["今天 10:12"], ["Today 10:12"])),
              (None, ui(rng, k, ["{n} 下单，付款 {p}"], ["{n} placed this order, paid {p}"]).format(n=buyer, p=goods[0][1]), "meta",
               ui(rng, k, ["4月9日 14:22"], ["9 Apr 14:22"]))]
    y = 524
    c.rect(px + 18, y, 2, c.h - y - 20, rule)
    for who, what, role, when in events:
        if y > c.h - 60:
            break
        c.circle(px + 12, y + 4, 14, accent if who else (190, 190, 190))
        if who:
            c.text(px + 40, y, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
            c.text_right(px + lw, y, when, 11, grey, "time")
            lines = wrap(c, what, 13, lw - 60)
            c.rect(px + 40, y + 22, lw - 40, 16 + 20 * len(lines), (255, 255, 255), radius=6, outline=rule)
            for j, line in enumerate(lines):
                c.text(px + 52, y + 30 + 20 * j, line, 13, fg, role)
            y += 54 + 20 * len(lines)
        else:
            c.text(px + 40, y, fit(c, what, 13, lw - 150), 13, grey, "meta")
            c.text_right(px + lw, y, when, 11, grey, "time")
            y += 34
    # the customer
    sx = px + lw + 20
    sw = c.w - sx - 24
    c.rect(sx, 162, sw, 250, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 178, ui(rng, k, ["顾客"], ["Customer"]), 14, fg, "chrome", bold=True)
    c.text(sx + 18, 208, buyer, 13, accent, "meta")
    c.text(sx + 18, 230, ui(rng, k, ["第 %d 笔订单"], ["%d orders"]) % rng.randrange(2, 9), 12, grey, "meta")
    c.text(sx + 18, 266, ui(rng, k, ["收货地址"], ["Shipping address"]), 13, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 292, pick(rng, k, ["{n}\n青石巷 18 号 3 单元\n杭州 310000"], ["{n}\n4 Mill Lane\nKendal LA9 6PQ"]).format(n=buyer), 12,
             grey, "meta", sw - 36)
    c.rect(sx, 428, sw, 120, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 444, ui(rng, k, ["标签"], ["Tags"]), 14, fg, "chrome", bold=True)
    xx = chip(c, sx + 18, 476, ui(rng, k, ["会员"], ["member"]), 11, fg, (230, 230, 230), "chrome")
    chip(c, xx, 476, ui(rng, k, ["礼物"], ["gift"]), 11, fg, (230, 230, 230), "chrome")
    return c, k["truth"]


def cx_record_dialog(rng, scale, fonts):
    """The bird records system on one bird's page (species, ring number, keeper, vet, recent weights), with a
    "Signage request" dialog open over it: label and value rows (requested by the asker, for the aviary, assigned
    to the designer, the size, the date needed) and the request's details, read-only after submitting."""
    k = content126(rng, *novel.item(rng, RECORD126), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 780, scale, (236, 238, 240), fonts)
    fg, grey, rule = (33, 37, 41), (108, 117, 125), (222, 226, 230)
    accent = rng.choice([(13, 110, 253), (25, 135, 84), (111, 66, 193)])
    d = k["decoys"]
    bird = rng.choice(BIRDS126[k["english"]])
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, ui(rng, k, ["鸟只档案"], ["BirdBook records"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(200, 18, ui(rng, k, ["鸟只   称重   喂食   医疗   鸟舍   需求"], ["Birds   Weights   Feeding   Health   Aviaries   Requests"]), 13,
           (220, 226, 236), "chrome")
    c.text_right(c.w - 20, 18, d[5], 13, (255, 255, 255), "meta")
    # the bird's page, behind
    c.rect(24, 72, c.w - 48, c.h - 96, (255, 255, 255), radius=6)
    c.text(48, 92, bird, 22, fg, "meta", bold=True)
    info = [(ui(rng, k, ["脚环号"], ["Ring no."]), "UK%d-%04d" % (rng.randrange(17, 24), rng.randrange(1, 9999))),
            (ui(rng, k, ["负责饲养员"], ["Keeper"]), d[1]),
            (ui(rng, k, ["兽医"], ["Vet"]), d[2]),
            (ui(rng, k, ["鸟舍"], ["Aviary"]), ui(rng, k, ["3号"], ["No. 3"]))]
    for i, (label, value) in enumerate(info):
        x = 48 + i * 290
        c.text(x, 134, label, 12, grey, "chrome")
        c.text(x, 154, value, 14, fg, "meta")
    c.rect(48, 190, c.w - 96, 1, rule)
    c.text(48, 206, ui(rng, k, ["近七天体重（克）"], ["Weights, last 7 days (g)"]), 14, fg, "chrome", bold=True)
    base = rng.randrange(250, 1800)
    for i in range(7):
        v = base + rng.randrange(-30, 30)
        h = 40 + (v - base + 30) * 2
        c.rect(60 + i * 160, 360 - h, 60, h, mix((255, 255, 255), accent, 0.4), radius=3)
        c.text(64 + i * 160, 366, str(v), 12, grey, "meta")
    c.text(48, 410, ui(rng, k, ["备注"], ["Notes"]), 14, fg, "chrome", bold=True)
    lines_at(c, 48, 436, pick(rng, k, ["换羽中，飞行减量。{n} 建议下周复查。"], ["Moulting, flying cut back. {n} to recheck next week."])
             .format(n=d[2]), 13, fg, "meta", 600)
    # the shade and the dialog
    shade = c.image.point(lambda v: int(v * 0.55))
    c.image.paste(shade)
    dw, dh = 620, 560
    dx, dy = (c.w - dw) / 2, (c.h - dh) / 2
    c.rect(dx, dy, dw, dh, (255, 255, 255), radius=10)
    c.text(dx + 26, dy + 22, ui(rng, k, ["标识制作申请"], ["Signage request"]), 18, fg, "chrome", bold=True)
    chip(c, dx + dw - 120, dy + 24, ui(rng, k, ["已提交"], ["Submitted"]), 11, (255, 255, 255), accent, "chrome")
    c.text_right(dx + dw - 20, dy + 20, "×", 20, grey, "chrome")
    c.rect(dx, dy + 62, dw, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["对应鸟只"], ["For bird"]), bird, "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 130
    y = dy + 82
    y = face_rows(c, dx + 26, y, rows, (k["asker"], d[0]), lab, dw - lab - 56, fg, grey, cut=34)
    c.text(dx + 26, y + 8, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    c.rect(dx + 26, y + 32, dw - 52, 120, (248, 249, 250), radius=4, outline=rule)
    lines_at(c, dx + 40, y + 44, asked(rng, k, size=False, deadline=False), 14, fg, "body", dw - 80, 1.6)
    c.rect(dx + dw - 130, dy + dh - 56, 106, 36, accent, radius=6)
    c.text(dx + dw - 130 + (106 - c.width(ui(rng, k, ["关闭"], ["Close"]), 13)) / 2, dy + dh - 47, ui(rng, k, ["关闭"], ["Close"]), 13,
           (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_mews_whiteboard(rng, scale, fonts):
    """The mews whiteboard photographed: the day's flying list with each bird's handler, a feeding line, a magnet
    holding a vet's card, and a note in marker asking the designer for the work, signed by the asker under it."""
    k = content126(rng, *novel.item(rng, BOARD126), no_size=0.15)
    c = Canvas(1000, 720, scale, (140, 128, 112), fonts)
    d = k["decoys"]
    c.rect(28, 24, 944, 672, (170, 170, 174))
    c.rect(40, 36, 920, 648, (248, 249, 247))
    for i in range(40):  # old marker ghosts
        x, y = rng.uniform(60, 900), rng.uniform(50, 660)
        c.rect(x, y, min(rng.uniform(30, 120), 950 - x), 3, (236, 238, 236))
    blue, red, black = (30, 60, 160), (190, 40, 40), (40, 40, 44)
    pen_text(c, MARKER126, 70, 60, ui(rng, k, ["今日放飞"], ["FLYING TODAY"]), 24, blue, "chrome")
    handlers = [d[1], d[2], d[3]] + others126(rng, k, 1)
    birds = rng.sample(BIRDS126[k["english"]], 4)
    slots = ["11:00", "12:30", "14:00", "15:30"]
    y = 112
    for s, b, h in zip(slots, birds, handlers):
        pen_text(c, MARKER126, 70, y, s, 19, black, "meta")
        pen_text(c, MARKER126, 150, y, b, 19, black, "meta")
        pen_text(c, MARKER126, 150, y + 30, "— " + h, 17, blue, "meta")
        y += 74
    pen_text(c, MARKER126, 70, y + 10, pick(rng, k, ["喂食：鹌鹑×6 小鸡×10"], ["Feed: 6 quail, 10 chicks"]), 18, red, "meta")
    c.rect(470, 50, 3, 600, (225, 226, 224))
    # the vet's card under a magnet
    vx, vy = 720, 470
    c.rect(vx + 3, vy + 4, 210, 120, (200, 200, 200))
    c.rect(vx, vy, 210, 120, (255, 255, 255))
    c.text(vx + 14, vy + 16, ui(rng, k, ["兽医  {n}"], ["Vet: {n}"]).format(n=d[4]), 14, black, "meta", bold=True)
    c.text(vx + 14, vy + 44, ui(rng, k, ["鸟类门诊 · 24小时"], ["Avian clinic · 24 hours"]), 12, (90, 90, 90), "meta")
    c.text(vx + 14, vy + 66, "07700 9%05d" % rng.randrange(0, 99999), 12, (90, 90, 90), "meta")
    c.circle(vx + 92, vy - 10, 24, (220, 60, 60))
    # the request in marker
    x, w = 500, 420
    pen = rng.choice([blue, black])
    pen_text(c, MARKER126, x, 62, pick(rng, k, ["致 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 20, pen, "meta")
    y = 104
    for line in in_pen(c, MARKER126, wrap, asked(rng, k, joined=True), 20, w):
        if y > 400:
            break
        pen_text(c, MARKER126, x, y, line, 20, pen, "body")
        y += 36
    sign = "— " + k["asker"]
    pen_text(c, MARKER126, x + w - in_pen(c, MARKER126, lambda c: c.width(sign, 20)), y + 12, sign, 20, pen, "sender")
    todo = pick(rng, k, ["待办：三号鸟舍换栖木 → {n}"], ["To do: new perches, aviary 3 → {n}"]).format(n=d[5])
    pen_text(c, MARKER126, x, max(y + 80, 330), in_pen(c, MARKER126, fit, todo, 17, w), 17, red, "meta")
    c.rect(260, 684, 180, 12, (90, 90, 96))
    photographed(c, rng)
    return c, k["truth"]


def cx_planning_invite(rng, scale, fonts):
    """A planning meeting's invite opened in a phone's calendar: its title, time and place, the organiser (the asker)
    with her note holding the request, the guests with their answers, and the reader's own reply buttons."""
    k = content126(rng, *novel.item(rng, INVITE126))
    dark = rng.random() < 0.3
    bg, card, fg, grey = ((0, 0, 0), (28, 28, 30), (240, 240, 245), (142, 142, 147)) if dark else \
        ((242, 242, 247), (255, 255, 255), (20, 20, 22), (120, 120, 126))
    c = Canvas(390, 844, scale, bg, fonts)
    accent = rng.choice([(255, 59, 48), (0, 122, 255), (52, 168, 83)])
    d = k["decoys"]
    c.text(24, 14, rng.choice(gen.CLOCKS), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 14, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    c.text(16, 54, ui(rng, k, ["‹ 4月"], ["‹ April"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 54, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    title = pick(rng, k, ["新展季设计碰头会", "{d}讨论"], ["Season design catch-up", "{d}: planning"]).format(d=k["deliverable"])
    y = 96
    for line in wrap(c, title[0].upper() + title[1:], 22, c.w - 40)[:2]:
        c.text(20, y, line, 22, fg, "meta", bold=True)
        y += 30
    c.text(20, y + 4, pick(rng, k, ["训练场旁的会议室"], ["Meeting room by the weathering lawn"]), 14, grey, "meta")
    c.text(20, y + 26, ui(rng, k, ["4月15日 周二  10:00 – 10:45"], ["Tuesday 15 Apr  10:00 – 10:45"]), 14, grey, "time")
    y += 64
    c.rect(16, y, c.w - 32, 50, card, radius=10)
    c.text(30, y + 15, ui(rng, k, ["日历"], ["Calendar"]), 14, fg, "chrome")
    c.circle(c.w - 120, y + 20, 10, accent)
    c.text_right(c.w - 30, y + 15, ui(rng, k, ["工作"], ["Work"]), 14, grey, "chrome")
    y += 64
    # organiser and note
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, c.w - 64)
    h = 72 + 22 * len(nlines) + 14
    c.rect(16, y, c.w - 32, h, card, radius=10)
    c.text(30, y + 12, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, 30, y + 32, 26, k["asker"])
    c.text(64, y + 36, fit(c, k["asker"], 14, c.w - 110), 14, fg, "sender", bold=True)
    yy = y + 72
    for line in nlines:
        c.text(32, yy, line, 14, fg, "body")
        yy += 22
    y += h + 14
    # guests
    guests = [(d[0], ui(rng, k, ["待定"], ["Awaiting"])), (d[1], ui(rng, k, ["接受"], ["Accepted"])),
              (d[2], ui(rng, k, ["接受"], ["Accepted"])), (d[4], ui(rng, k, ["拒绝"], ["Declined"]))]
    gh = 44 + 38 * len(guests)
    if y + gh < c.h - 90:
        c.rect(16, y, c.w - 32, gh, card, radius=10)
        c.text(30, y + 12, ui(rng, k, ["受邀人 %d"], ["Invitees %d"]) % len(guests), 12, grey, "chrome")
        for i, (who, ans) in enumerate(guests):
            gy = y + 38 + i * 38
            face(c, 30, gy, 24, who)
            c.text(64, gy + 3, fit(c, who, 14, c.w - 190), 14, fg, "meta")
            c.text_right(c.w - 30, gy + 4, ans, 12, grey, "meta")
    c.rect(0, c.h - 80, c.w, 80, card)
    for i, b in enumerate(ui(rng, k, [["接受", "待定", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bx = 16 + i * (c.w - 32) / 3
        c.text(bx + ((c.w - 32) / 3 - c.width(b, 15)) / 2, c.h - 58, b, 15, accent, "chrome")
    c.rect((c.w - 134) / 2, c.h - 12, 134, 5, fg, radius=3)
    return c, k["truth"]


def cx_notice_post(rng, scale, fonts):
    """The staff noticeboard of the centres on a post: the byline "Posted by" the asker over the request, a picture
    of the last one, the likes, and comments by others (the designer answering, a keeper @-mentioning another); a
    side column with the week's events and who organises them."""
    k = content126(rng, *novel.item(rng, POST126))
    c = Canvas(1180, 680, scale, (240, 242, 245), fonts)
    fg, grey, rule = (28, 30, 34), (101, 103, 107), (220, 222, 226)
    accent = rng.choice([(24, 119, 242), (200, 90, 20), (30, 130, 90)])
    d = k["decoys"]
    centre = pick(rng, k, *CENTRE126)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.text(24, 16, ui(rng, k, ["员工公告栏"], ["Staff noticeboard"]), 18, accent, "chrome", bold=True)
    c.text(230, 20, fit(c, centre, 13, 300), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, fg, "meta")
    mx, mw = 40, 720
    y = 80
    text = pick(rng, k, ["大家好！", "各位同事："], ["Hello all!", "Morning everyone,"]) + "\n" + asked(rng, k, joined=rng.random() < 0.5)
    tl = wrap(c, text, 15, mw - 48)
    ph = 180
    h = 90 + 26 * len(tl) + ph + 60
    c.rect(mx, y, mw, h, (255, 255, 255), radius=8, outline=rule)
    face(c, mx + 20, y + 18, 42, k["asker"])
    byline = ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"])
    named(c, mx + 74, y + 20, byline, k["asker"], 14, fg, "meta", bold=True)
    c.text(mx + 74, y + 42, ui(rng, k, ["2小时前 · 全体员工"], ["2 hrs · Everyone"]), 12, grey, "time")
    yy = y + 80
    for line in tl:
        c.text(mx + 24, yy, line, 15, fg, "body")
        yy += 26
    c.rect(mx + 24, yy + 6, mw - 48, ph, mix((255, 255, 255), accent, 0.2), radius=6)
    c.circle(mx + 80, yy + 40, 90, (120, 96, 70))
    c.circle(mx + 104, yy + 66, 16, (250, 210, 60))
    c.circle(mx + 140, yy + 66, 16, (250, 210, 60))
    yy += ph + 20
    c.text(mx + 24, yy, ui(rng, k, ["赞 %d   评论 2"], ["Likes %d   Comments 2"]) % rng.randrange(3, 40), 12, grey, "chrome")
    y += h + 14
    comments = [(d[0], pick(rng, k, ACKS126, EN_ACKS126)),
                (d[2], "@%s %s" % (d[3], pick(rng, k, CHATTER126, EN_CHATTER126)))]
    for who, text in comments:
        lines = wrap(c, text, 13, mw - 110)
        ch = 44 + 20 * len(lines)
        if y + ch > c.h - 16:
            break
        face(c, mx + 20, y + 4, 32, who)
        c.rect(mx + 62, y, mw - 62, ch, (255, 255, 255), radius=12, outline=rule)
        c.text(mx + 76, y + 10, who, 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 14, y + 10, when126(rng, k), 11, grey, "time")
        for j, line in enumerate(lines):
            c.text(mx + 76, y + 32 + 20 * j, line, 13, fg, "meta")
        y += ch + 10
    # the week's events
    sx = mx + mw + 24
    sw = c.w - sx - 30
    c.rect(sx, 80, sw, 280, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 96, ui(rng, k, ["本周"], ["This week"]), 15, fg, "chrome", bold=True)
    events = pick(rng, k, [["周二 夜间猫头鹰观察", "周四 兽医巡检", "周六 学校研学团"]],
                  [["Tue: owl evening walk", "Thu: vet round", "Sat: school visit"]])
    for i, (e, who) in enumerate(zip(events, [d[1], d[4], d[3]])):
        ey = 134 + i * 72
        c.text(sx + 18, ey, fit(c, e, 13, sw - 36), 13, fg, "meta")
        c.text(sx + 18, ey + 22, fit(c, ui(rng, k, ["负责：{n}"], ["Led by {n}"]).format(n=who), 12, sw - 36), 12, grey, "meta")
    return c, k["truth"]


LOOKS126 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS126, "novel126.")
