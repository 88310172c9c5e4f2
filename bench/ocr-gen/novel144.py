#!/usr/bin/python3 -B
"""A hundred-and-forty-fourth group of screens, all from rowing clubs and
regatta committees (a crew's group chat on a phone with an outing card in it,
the regatta committee's desktop team channel on its publicity channel with the
channel's details beside it, the regatta secretary's forwarded mail read on a
phone with the host club's mail under it, the race day booklet's draft in an
online document with its comment column, the club's training log on a desktop
with a chat pop-up over the week's ranking, the boathouse whiteboard
photographed with the week's outings and a note in marker, a committee
meeting's recording transcribed on a phone, a publicity request form's
response open among the others), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel144.py --out DIR [--seed novel144] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel144.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, said, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON144 = "傅湛裘戚庄滕鲍洪"
RARE144 = "宦汲"
GIVEN144 = ["楫川", "沄溪", "溯言", "若汀", "棹宁", "汀远", "渟岳", "洄澜", "浦星", "涧舒", "楫扬", "溯宁", "沄川"]
EN_FIRST144 = ["Cenhelm", "Cyneburh", "Cyneheard", "Gruffudd", "Kensa", "Wihtburh", "Bleddyn", "Tegid", "Aldgyth", "Eadnoth"]
EN_LAST144 = ["Smallbones", "Loosemore", "Bellerby", "Dunnington", "Bolingbroke", "Doggett", "Searle", "Bushnell", "Whitelock", "Wisbey"]
PINYIN144 = ["Fu Jichuan", "Zhan Yunxi", "Qiu Suyan", "Qi Ruoting", "Zhuang Tingyuan", "Teng Huilan"]

ASKS144 = ["划船会这边想请设计弄个{d}", "赛艇会盼着有个{d}，拜托设计了", "{d}这活儿想交给设计", "组委会想请设计赶一个{d}"]
EN_ASKS144 = ["Could design take on a {d} for the club?", "The regatta committee would be glad to have a {d}",
              "Is there any chance design could do a {d}?", "Our crew are keen on a {d}"]
# banners along the bank are measured large, cards and decals small, booklets as pages, posts and the club's screen in pixels
LARGE144 = ([("宽6米 高0.9米", "6m×0.9m"), ("250×70厘米", "250cm×70cm"), ("3000×500mm", "3000mm×500mm"), ("A0 直版", "A0")],
            [("6 m wide, 0.9 m high", "6m×0.9m"), ("250 x 70 cm", "250cm×70cm"), ("3000 by 500 mm", "3000mm×500mm"),
             ("A0, stood upright", "A0")])
SMALL144 = ([("97×137毫米", "97mm×137mm"), ("A6 正反印", "A6"), ("200×98mm", "200mm×98mm"), ("13.5×19cm", "13.5cm×19cm")],
            [("97 x 137 mm", "97mm×137mm"), ("A6, print on both faces", "A6"), ("200 by 98 mm", "200mm×98mm")])
PAGE144 = ([("A5 直版", "A5"), ("148×210毫米 对开", "148mm×210mm"), ("A4 正反两面", "A4")],
           [("A5, upright", "A5"), ("148 x 210 mm, opening out", "148mm×210mm"), ("A4, printed on both faces", "A4")])
SCREEN144 = ([("1080*1350（竖）", "1080×1350"), ("1600*900 横屏", "1600×900")],
             [("portrait, 1080 x 1350", "1080×1350"), ("1600 x 900, landscape", "1600×900")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT144 = [(("新艇命名仪式海报", "命名仪式"), ("new boat naming-day poster", "naming-day"), [LARGE144, SCREEN144]),
           (("测功仪挑战赛战报", "测功仪挑战"), ("erg challenge leaderboard poster", "erg challenge"), [SCREEN144, LARGE144]),
           (("八人艇队员介绍图", "队员介绍"), ("meet-the-eight graphic", "meet-the-eight"), [SCREEN144])]
CHANNEL144 = [(("终点线拱门横幅", "拱门横幅"), ("finish arch banner", "finish arch"), [LARGE144]),
              (("出发台方位指示牌", "出发台"), ("start pontoon sign", "start pontoon"), [LARGE144]),
              (("赞助商桨叶贴", "桨叶贴"), ("sheet of sponsor blade stickers", "blade stickers"), [SMALL144])]
MAIL144 = [(("参赛船队说明折页", "船队说明"), ("competitors' instructions sheet", "competitors' instructions"), [PAGE144]),
           (("艇首号码卡", "号码卡"), ("set of bow number cards", "bow number"), [SMALL144]),
           (("比赛日程展板", "日程展板"), ("racing order board", "racing order"), [LARGE144])]
DOC144 = [(("赛日手册封面", "手册封面"), ("race day booklet cover", "race day booklet"), [PAGE144]),
          (("领奖码头背景板", "领奖码头"), ("medal pontoon backdrop", "medal pontoon"), [LARGE144]),
          (("河岸观赛指南", "观赛指南"), ("spectators' towpath guide", "towpath guide"), [PAGE144, SCREEN144])]
LOG144 = [(("陆上体能计划长图", "体能计划"), ("land training plan graphic", "land training plan"), [SCREEN144]),
          (("少年学划艇招募海报", "学划艇"), ("junior learn-to-row poster", "learn-to-row"), [LARGE144, SCREEN144]),
          (("两千米测试证书", "测试证书"), ("2k test certificate", "2k certificate"), [PAGE144, SMALL144])]
BOARD144 = [(("艇库守则牌", "艇库守则"), ("boat bay rules board", "boat bay rules"), [LARGE144]),
            (("栈桥防滑警示牌", "防滑警示"), ("landing stage slip warning", "slip warning"), [LARGE144, SMALL144]),
            (("艇架铭牌", "艇架铭牌"), ("set of boat rack name plates", "rack name plates"), [SMALL144])]
MEETING144 = [(("年度划艇晚宴席位卡", "划艇晚宴"), ("annual rowing dinner menu card", "rowing dinner"), [PAGE144, SMALL144]),
              (("校友对抗赛宣传海报", "校友对抗赛"), ("old members' race poster", "old members' race"), [LARGE144, SCREEN144]),
              (("裁判挂牌", "裁判挂牌"), ("umpire's accreditation card", "accreditation"), [SMALL144])]
FORM144 = [(("大师赛报名开启推文图", "报名开启"), ("masters regatta entries-open post", "entries-open"), [SCREEN144]),
           (("艇库开放日折页", "艇库开放日"), ("boathouse open day leaflet", "boathouse open day"), [PAGE144, SMALL144]),
           (("赞助合作介绍册", "赞助合作"), ("sponsorship pack", "sponsorship pack"), [PAGE144])]

SIZE_FORMS144 = ["{s}的版子", "版面做到{s}", "画幅拉成{s}"]
EN_SIZE_FORMS144 = ["{s}, bleed and all", "marked out at {s}", "boxed to {s}"]
DEADLINES144 = [("周六首轮预赛前", "周六首轮预赛"), ("5月24日早上六点半前", "5月24日早上六点半"), ("秋季长距离计时赛前", "秋季长距离计时赛"),
                ("新艇入水前", "新艇入水"), ("高校对抗赛前", "高校对抗赛"), ("下周四测功仪测试前", "下周四测功仪测试")]
EN_DEADLINES144 = [("before Saturday's first heats", "Saturday's first heats"), ("by 6:30am on the 24th", "6:30am on the 24th"),
                   ("ahead of the autumn head race", "autumn head race"), ("before the new boat is launched", "new boat is launched"),
                   ("by Thursday's erg test", "Thursday's erg test")]
DEADLINE_FORMS144 = ["{t}想摆出来", "{t}就得亮相", "{t}能交差就行"]
EN_DEADLINE_FORMS144 = ["ready and rigged {t}", "all shipshape {t}", "so it can go up {t}"]
CHATTER144 = ["今早河面起雾，出航推迟半小时", "二号教练艇的油箱快见底了", "栈桥第三块踏板又松了", "谁把备用桨放到四人艇的架子上了",
              "测功仪三号的显示屏不亮"]
EN_CHATTER144 = ["Mist on the river, outing pushed back half an hour", "Launch two is nearly out of fuel",
                 "Third plank on the landing stage is loose again", "Someone racked the spare blades with the fours"]
ACKS144 = ["好，把去年比赛的照片打包给我", "收到，周三前先画个草图", "行，就用俱乐部桨叶的配色", "可以，赛道图有矢量文件吗？"]
EN_ACKS144 = ["Sure, zip me last year's race photos", "Rough sketch by Wednesday", "I'll work from the club's blade colours",
              "Happy to, is there a vector of the course map?"]


person144 = novel.person_of(EN_FIRST144, EN_LAST144, PINYIN144, ["Fu", "Qiu", "Zhuang"], RARE144, COMMON144, GIVEN144,
                            rare_share=0.02)


WORDS144 = dict(person=person144, asks=(ASKS144, EN_ASKS144), deadlines=(DEADLINES144, EN_DEADLINES144),
                size_forms=(SIZE_FORMS144, EN_SIZE_FORMS144), deadline_forms=(DEADLINE_FORMS144, EN_DEADLINE_FORMS144),
                mend=novel.as_written)


content144 = novel.content_of(WORDS144, EN_FIRST144, EN_LAST144)


def when144(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "06:48", "昨天 21:26"], ["just now", "7 min ago", "6:48 AM", "Yesterday 9:26 PM"])


def others144(rng, k, n):
    """n more people of the screen (rowers, coxes, umpires) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person144)


def hosts144(rng, k):
    """A club and the regatta it runs, in the screen's people's words."""
    i = rng.randrange(len(CLUBS144[0]))
    return pick(rng, k, [CLUBS144[0][i]], [CLUBS144[1][i]]), pick(rng, k, [REGATTAS144[0][i]], [REGATTAS144[1][i]])


def scrolled(c, k, draw, items, top, bottom, keep):
    """A feed scrolled to its newest: drops the oldest items until draw(canvas, items, top) ends above bottom, the
    item keep(item) is true of staying, then draws the rest on c."""
    while draw(Canvas(c.w, 3000, 1, (255, 255, 255), c.fonts_spec), items, top) > bottom and not keep(items[0]):
        items.pop(0)
    return draw(c, items, top)


MARKER144 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
CLUBS144 = (["西津赛艇会", "南浦划船俱乐部", "北塘赛艇社"], ["Kingsholme Rowing Club", "Sallowford Boat Club", "Elvermere Amateur Rowing Club"])
DOMAINS144 = {"西津赛艇会": "xijinrowing.cn", "南浦划船俱乐部": "nanpubc.cn", "北塘赛艇社": "beitangrowing.cn",
              "Kingsholme Rowing Club": "kingsholmerc.org.uk", "Sallowford Boat Club": "sallowfordbc.co.uk",
              "Elvermere Amateur Rowing Club": "elvermerearc.org.uk"}
REGATTAS144 = (["西津湖春季赛艇赛", "南浦大师赛", "北塘河长距离赛"], ["Kingsholme Spring Regatta", "Sallowford Masters Regatta",
                                                                  "Elvermere Head"])
BOATS144 = (["「苍鹭号」", "「老舵」", "「晓渡」"], ["Grey Lady", "Old Tiller", "Dawn Crossing"])
EVENTS144 = (["男子大师单人双桨", "女子无舵手四人", "青年男子双人双桨", "混合八人单桨", "女子轻量级单人双桨"],
             ["Masters men's single sculls", "Women's coxless four", "Junior men's double sculls", "Mixed eight",
              "Lightweight women's single sculls"])


# ---------------------------------------------------------------- looks

def cx_crew_chat(rng, scale, fonts):
    """A crew's group chat on a phone: the coach @-mentioning a rower about the morning, an outing card from the
    captain with its boat and cox, chatter, then the asker (her name over her bubbles) with a photo from the bank
    and the request; a crew-mate answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content144(rng, *novel.item(rng, CHAT144))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    crew = pick(rng, k, ["女子八人艇", "大师四人艇", "青年双桨组"], ["Women's eight", "Masters four", "Junior scullers"])
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["{c}(%d)"], ["{c} (%d)"]).format(c=crew) % rng.randrange(9, 22), "chrome")
    bits = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    boat = pick(rng, k, *BOATS144)
    outing = (ui(rng, k, ["出航安排"], ["OUTING PLAN"]),
              pick(rng, k, ["周六 06:15 · 八人艇{b}", "周日 07:00 · 四人艇{b}"], ["Sat 6:15 AM · eight, {b}", "Sun 7:00 AM · four, {b}"]).format(b=boat),
              ui(rng, k, ["舵手：{n}"], ["Cox: {n}"]).format(n=d[5]),
              ui(rng, k, ["河道：绿旗"], ["River: green flag"]),
              ui(rng, k, [("报名", "请假")], [("Sign me up", "Not this time")]), rng.randrange(5, 10))
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["明早五点四十五艇库集合，舵手的扩音器记得充电", "你的脚蹬我调短了一格，上船前看一下"],
                                            ["boathouse at 5:45 tomorrow, and charge the cox box", "I moved your footplate in a notch, check it "
                                                                                                   "before we boat"])),
              "meta"),
             (d[4], "outing", "meta"),
             (d[2], pick(rng, k, CHATTER144, EN_CHATTER144), "meta"),
             ("time", when144(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["去年那张是借隔壁俱乐部的模板，今年想有自己的", "照片是我上周在桥上拍的，可以直接用"],
                                   ["Last year we borrowed another club's template, this year let's have our own",
                                    "I took the photo from the bridge last week, use it if it helps"]), "meta"))
    items += [(k["asker"], p, "body") for p in bits]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, bits[0], 11, 150))
                  + pick(rng, k, ACKS144, EN_ACKS144), "quote"))
    items.append(("me", pick(rng, k, ["交给我，周末前给你们看", "好，我今晚动手"], ["Leave it with me, something to show by the weekend",
                                                                      "I'll start on it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 118, (150, 190, 220), radius=6)
        c.rect(56, y + 58, 200, 60, (60, 100, 130))
        c.rect(56, y + 44, 200, 16, (70, 110, 70))
        c.rect(84, y + 82, 140, 4, (240, 240, 236))
        for j in range(5):
            c.rect(96 + j * 26, y + 72, 2, 26, (230, 200, 60))
        return y + 130

    def outing_card(c, name, text, role, y):
        w = 256
        c.rect(56, y, w, 150, th["other"], radius=8)
        c.text(68, y + 10, outing[0], 11, th["accent"], "chrome", bold=True)
        c.text(68, y + 32, fit(c, outing[1], 13, w - 24), 13, fg, "meta", bold=True)
        c.text(68, y + 54, fit(c, outing[2], 13, w - 24), 13, fg, "meta")
        c.circle(68, y + 80, 10, (60, 170, 90))
        c.text(84, y + 76, outing[3], 12, grey, "meta")
        bw = (w - 36) / 2
        for i, label in enumerate(outing[4]):
            c.rect(68 + i * (bw + 12), y + 104, bw, 30, mix(th["other"], fg, 0.08), radius=15)
            c.text(68 + i * (bw + 12) + (bw - c.width(label, 12)) / 2, y + 111, label, 12, fg, "chrome")
        c.text_right(56 + w - 12, y + 10, "%d/9" % outing[5], 11, grey, "chrome")
        return y + 162

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "outing": outing_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_committee_channel(rng, scale, fonts):
    """The regatta committee's desktop team channel open on its publicity channel: the channels and direct messages
    down the side, the signed-in member under them; messages with a name over each (one @-mentioning someone),
    the asker's with the request, an attachment and its replies folded; the channel's details with its members and
    a pinned file on the right."""
    k = content144(rng, *novel.item(rng, CHANNEL144), no_size=0.1)
    c = Canvas(1366, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 226)
    side = rng.choice([(26, 54, 93), (63, 14, 64), (20, 70, 60)])
    d = k["decoys"]
    me = d[0]
    _, regatta = hosts144(rng, k)
    members = [d[1], d[2], d[4], d[5], me] + others144(rng, k, 2)
    count = len(members) + rng.randrange(3, 20)
    # the workspaces and the sidebar
    c.rect(0, 0, 64, c.h, mix(side, (0, 0, 0), 0.35))
    for i in range(3):
        c.rect(12, 16 + i * 52, 40, 40, mix(side, (255, 255, 255), 0.25 + 0.2 * i), radius=9)
    c.text(26, 25, regatta[0], 16, (255, 255, 255), "chrome", bold=True)
    c.rect(64, 0, 246, c.h, side)
    c.text(82, 18, fit(c, ui(rng, k, ["{r}组委会"], ["{r} committee"]).format(r=regatta), 15, 210), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(64, 54, 246, 1, mix(side, (255, 255, 255), 0.15))
    light = (210, 214, 222)
    channels = ui(rng, k, [["总群", "报名与抽签", "裁判", "宣传", "后勤与栈桥", "志愿者"]],
                  [["general", "entries-and-draw", "umpires", "publicity", "landing-stage", "volunteers"]])
    c.text(82, 70, ui(rng, k, ["频道"], ["Channels"]), 13, light, "chrome")
    for i, ch in enumerate(channels):
        y = 98 + i * 30
        if i == 3:
            c.rect(72, y - 5, 230, 28, mix(side, (255, 255, 255), 0.25), radius=6)
        c.text(86, y, "# " + ch, 14, (255, 255, 255) if i == 3 else light, "chrome", bold=i == 3)
    c.text(82, 296, ui(rng, k, ["私信"], ["Direct messages"]), 13, light, "chrome")
    for i, who in enumerate([d[1], d[3], d[5]]):
        y = 324 + i * 30
        face(c, 86, y, 20, who, square=True)
        c.circle(101, y + 14, 8, (46, 182, 125) if i != 1 else (160, 160, 160))
        c.text(116, y + 1, fit(c, who, 14, 180), 14, light, "meta")
    face(c, 82, c.h - 52, 32, me, square=True)
    c.text(124, c.h - 52, fit(c, me, 13, 170), 13, (255, 255, 255), "meta", bold=True)
    c.text(124, c.h - 32, ui(rng, k, ["在线"], ["Active"]), 11, light, "chrome")
    # the channel
    mx, mw = 310, 740
    c.rect(mx, 0, mw, 62, (255, 255, 255))
    c.text(mx + 20, 12, "# " + channels[3], 17, fg, "chrome", bold=True)
    c.text(mx + 20, 37, fit(c, ui(rng, k, ["海报、横幅、社媒图，要找设计先发这里"], ["Posters, banners, social posts: ask design here"]), 12,
                            mw - 160), 12, grey, "chrome")
    c.text_right(mx + mw - 20, 22, ui(rng, k, ["%d 位成员"], ["%d members"]) % count, 12, grey, "chrome")
    c.rect(mx, 62, mw, 1, rule)
    c.rect(mx + mw, 0, 1, c.h, rule)
    context = pick(rng, k, ["去年用的还是租来的那套，颜色和今年的赞助商对不上。", "赛道那边我周末量过了，照片放在共享盘。"],
                   ["Last year we made do with the hired set and it clashed with this year's sponsors.",
                    "I measured up along the course at the weekend, photos are in the shared drive."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    replies = (ui(rng, k, ["%d 条回复"], ["%d replies"]) % rng.randrange(2, 5), ui(rng, k, ["最后回复 今天 10:14"], ["Last reply today at 10:14"]))
    posts = [("day", ui(rng, k, ["昨天"], ["Yesterday"])),
             ("post", d[2], ui(rng, k, ["16:02"], ["4:02 PM"]),
              [("@%s %s" % (d[3], pick(rng, k, ["赞助商的标志包在共享盘「赞助」文件夹里", "今年的赛事配色定了，见置顶文件"],
                                        ["the sponsors' logo pack is in the Sponsors folder", "this year's colours are settled, see the pinned file"])),
                "meta")]),
             ("post", d[4], ui(rng, k, ["17:35"], ["5:35 PM"]), [(pick(rng, k, CHATTER144, EN_CHATTER144), "meta")]),
             ("day", ui(rng, k, ["今天"], ["Today"])),
             ("post", k["asker"], ui(rng, k, ["09:52"], ["9:52 AM"]), [(context, "meta"), (request, "body")]),
             ("post", d[1], ui(rng, k, ["10:20"], ["10:20 AM"]),
              [(pick(rng, k, ["裁判艇安排更新了，{n} 周六在出发台", "周六六点前栈桥要清空，参赛艇八点开始下水"],
                     ["Umpire launches are updated, {n} is on the start on Saturday",
                      "Landing stage clear by six on Saturday, crews boat from eight"]).format(n=d[5]), "meta")])]

    def draw(c, posts, y):
        for post in posts:
            if post[0] == "day":
                c.rect(mx + 20, y + 10, mw - 40, 1, rule)
                w = c.width(post[1], 12, True) + 24
                c.rect(mx + (mw - w) / 2, y, w, 22, (255, 255, 255), radius=11, outline=rule)
                c.text(mx + (mw - w) / 2 + 12, y + 3, post[1], 12, fg, "chrome", bold=True)
                y += 36
                continue
            _, who, when, texts = post
            face(c, mx + 20, y, 36, who, square=True)
            c.text(mx + 68, y - 2, who, 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text(mx + 78 + c.width(who, 15, True), y, when, 12, grey, "time")
            y += 22
            for text, role in texts:
                y = lines_at(c, mx + 68, y, text, 15, fg, role, mw - 100, 1.55)
            if who == k["asker"]:
                c.rect(mx + 68, y + 6, 300, 52, (255, 255, 255), radius=8, outline=rule)
                c.rect(mx + 80, y + 16, 32, 32, (29, 155, 209), radius=6)
                c.text(mx + 124, y + 13, ui(rng, k, ["去年终点照片.jpg"], ["last-year-finish.jpg"]), 13, fg, "meta", bold=True)
                c.text(mx + 124, y + 33, "JPEG · 2.3 MB", 11, grey, "meta")
                y += 70
                chip(c, mx + 68, y, "+1  %d" % rng.randrange(2, 7), 12, fg, (239, 241, 245), "chrome")
                y += 32
                face(c, mx + 68, y, 22, me, square=True)
                face(c, mx + 94, y, 22, d[5], square=True)
                c.text(mx + 126, y + 3, replies[0], 13, (18, 100, 163), "chrome", bold=True)
                c.text(mx + 136 + c.width(replies[0], 13, True), y + 4, replies[1], 12, grey, "time")
                y += 30
            y += 18
        return y

    scrolled(c, k, draw, posts, 80, c.h - 96, lambda p: p[0] == "post" and p[1] == k["asker"])
    c.rect(mx, c.h - 86, mw, 86, (255, 255, 255))
    c.rect(mx + 20, c.h - 76, mw - 40, 60, (255, 255, 255), radius=8, outline=(190, 190, 190))
    c.text(mx + 34, c.h - 58, ui(rng, k, ["发送消息到 # {c}"], ["Message # {c}"]).format(c=channels[3]), 14, grey, "chrome")
    # the channel's details
    sx = mx + mw + 1
    sw = c.w - sx
    c.rect(sx, 0, sw, 62, (248, 248, 248))
    c.text(sx + 20, 20, ui(rng, k, ["频道详情"], ["Channel details"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 20, "×", 17, grey, "chrome")
    c.rect(sx, 62, sw, 1, rule)
    c.text(sx + 20, 82, ui(rng, k, ["主题"], ["Topic"]), 13, grey, "chrome", bold=True)
    c.text(sx + 20, 104, fit(c, ui(rng, k, ["{r} 宣传物料"], ["{r} publicity"]).format(r=regatta), 13, sw - 40), 13, fg, "meta")
    c.text(sx + 20, 144, ui(rng, k, ["已置顶"], ["Pinned"]), 13, grey, "chrome", bold=True)
    c.rect(sx + 20, 166, sw - 40, 48, (255, 255, 255), radius=8, outline=rule)
    c.rect(sx + 30, 176, 24, 28, (219, 68, 55), radius=3)
    c.text(sx + 64, 176, fit(c, ui(rng, k, ["赛事视觉规范.pdf"], ["regatta-colours.pdf"]), 12, sw - 100), 12, fg, "meta")
    c.text(sx + 64, 194, ui(rng, k, ["{n} 置顶了此文件"], ["pinned by {n}"]).format(n=fit(c, d[4], 11, sw - 160)), 11, grey, "meta")
    c.text(sx + 20, 238, ui(rng, k, ["成员 %d"], ["Members %d"]) % count, 13, grey, "chrome", bold=True)
    for i, who in enumerate(members):
        y = 266 + i * 40
        face(c, sx + 20, y, 28, who, square=True)
        c.text(sx + 58, y + 5, fit(c, who, 13, sw - 80), 13, fg, "meta")
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """The regatta secretary's forward read in a phone's mail app: the subject, From (the asker, her address beside
    her) with the designer as To and a colleague as Cc, the request with her signature under it, then the chief
    umpire's mail as forwarded, its own sender, date and race dates in it, signed, with the course map attached;
    the reply bar at the foot."""
    k = content144(rng, *novel.item(rng, MAIL144))
    dark = rng.random() < 0.25
    bg, fg, grey, rule = ((0, 0, 0), (236, 236, 240), (150, 150, 158), (50, 50, 54)) if dark else \
        ((255, 255, 255), (28, 28, 30), (118, 118, 126), (226, 226, 230))
    accent = (10, 132, 255) if dark else rng.choice([(0, 122, 255), (26, 115, 232), (200, 60, 40)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me, umpire = d[0], d[3]
    club, regatta = hosts144(rng, k)
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(14, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, "∧   ∨", 16, accent, "chrome")
    topic = pick(rng, k, ["{r} 裁判须知"], ["{r}: umpires' notes"]).format(r=regatta)
    y = lines_at(c, 16, 78, ui(rng, k, ["转发："], ["Fwd: "]) + topic, 20, fg, "meta", c.w - 32, 1.35, bold=True) + 10
    face(c, 16, y, 40, k["asker"])
    c.text(66, y, fit(c, k["asker"], 15, 220), 15, fg, "sender", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["昨天"], ["Yesterday"]), 12, grey, "time")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha())[:10] or "secretary"
    c.text(66, y + 20, fit(c, "%s@%s" % (local, DOMAINS144[club]), 12, c.w - 90), 12, grey, "meta")
    c.text(66, y + 38, fit(c, ui(rng, k, ["发给 {m} · 抄送 {c}"], ["To: {m} · Cc: {c}"]).format(m=me, c=d[2]), 12, c.w - 90), 12, grey,
           "meta")
    y += 64
    c.rect(16, y, c.w - 32, 1, rule)
    y += 14
    x, w = 16, c.w - 32
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 15, fg, "meta", w) + 4
    y = lines_at(c, x, y, pick(rng, k, ["裁判长{u}把今年的裁判须知发过来了，附在下面，给船队的材料得跟它一致。"],
                                ["{u}, our chief umpire, has sent this year's notes, forwarded below, and what we give crews "
                                 "has to match them."]).format(u=umpire), 15, fg, "meta", w, 1.5) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w, 1.5) + 8
    y = lines_at(c, x, y, pick(rng, k, ["辛苦了！"], ["Many thanks,"]), 15, fg, "meta", w)
    c.text(x, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x, y + 22, fit(c, pick(rng, k, ["{c} · 赛事秘书"], ["Regatta secretary, {c}"]).format(c=club), 12, w), 12, grey, "meta")
    y += 56
    c.text(x, y, ui(rng, k, ["—— 转发的邮件 ——"], ["Begin forwarded message:"]), 12, grey, "chrome")
    y += 24
    head = ui(rng, k, [["发件人：{o}", "日期：2025年4月28日 19:05", "主题：{t}", "收件人：{a}"]],
              [["From: {o}", "Date: 28 April 2025 at 19:05", "Subject: {t}", "To: {a}"]])
    for line in head:
        y = lines_at(c, x + 12, y, line.format(o=umpire, t=topic, a=k["asker"]), 12, grey, "quote", w - 12, 1.45)
    quoted = pick(rng, k, ["今年比赛定在6月7日、8日两天。每条船需在出发前一小时到检录区过船检，艇首号码卡在报到时领取；"
                           "出发顺序以下周公布的抽签为准。航道图见附件。\n{u}\n裁判长"],
                  ["Racing is on Saturday 7 and Sunday 8 June. Every crew goes through control commission an hour "
                   "before its start and collects bow numbers at registration; the starting order follows next week's "
                   "draw. The course map is attached.\n{u}\nChief umpire"]).format(u=umpire)
    top = y + 6
    for line in wrap(c, quoted, 13, w - 16):
        if y + 20 > c.h - 134:
            break
        c.text(x + 12, y + 6, line, 13, grey, "quote")
        y += 20
    c.rect(x, top, 3, y - top + 6, mix(bg, accent, 0.5))
    if y + 70 < c.h - 64:
        c.rect(x, y + 20, 220, 44, mix(bg, fg, 0.06), radius=8)
        c.rect(x + 10, y + 28, 20, 28, (219, 68, 55), radius=3)
        c.text(x + 40, y + 24, ui(rng, k, ["航道图.pdf"], ["course-map.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 42, "1.8 MB", 11, grey, "meta")
    c.rect(0, c.h - 64, c.w, 64, mix(bg, fg, 0.04))
    c.rect(0, c.h - 64, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["删除", "归档", "回复", "转发"]], [["Delete", "Archive", "Reply", "Forward"]])):
        c.text(24 + i * 96, c.h - 44, label, 13, accent, "chrome")
    return c, k["truth"]


def cx_booklet_doc(rng, scale, fonts):
    """The race day booklet's draft in an online document, its comment column open: the timetable in a table, the
    officials named, the publicity section; the asker opens a thread on that section's heading asking for the
    design work and the designer answers in it; another comment @-mentions someone, a third is resolved; the
    document's owner and a viewer at the top."""
    k = content144(rng, *novel.item(rng, DOC144))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (16, 110, 150), (140, 40, 70)])
    d = k["decoys"]
    _, regatta = hosts144(rng, k)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{r} 赛日手册（第二稿）"], ["{r}: race day booklet, draft 2"]).format(r=regatta)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 08:16 已保存"], ["Owner: {n} · saved today 08:16"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、赛程"], ["1. Timetable"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["时间", "项目", "轮次", "航道"]], [["Time", "Event", "Round", "Lanes"]])
    cols = [0, 90, 420, 540]
    events = rng.sample(pick(rng, k, [EVENTS144[0]], [EVENTS144[1]]), 4)
    rounds = pick(rng, k, [["预赛", "预赛", "复活赛", "决赛"]], [["Heat", "Heat", "Repechage", "Final"]])
    minute = rng.choice([8 * 60, 8 * 60 + 30])
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i in range(4):
        yy = y + 30 + i * 30
        row = ["%02d:%02d" % divmod(minute, 60), events[i], rounds[i], rng.choice(["1–4", "1–6", "2–5"])]
        for j, cell in enumerate(row):
            c.text(x + cols[j] + 10, yy + 7, fit(c, cell, 13, (cols + [w])[j + 1] - cols[j] - 16), 13, fg, "time" if j == 0 else "meta")
        minute += rng.choice([20, 25, 30])
    for i in range(6):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 150, rule)
    y += 180
    h2 = y
    c.text(x, y, pick(rng, k, ["二、裁判及赛会人员"], ["2. Umpires and officials"]), 17, fg, "meta", bold=True)
    y += 36
    staff = [d[1]] + others144(rng, k, 2) + [d[2]]
    for job, who in zip(pick(rng, k, [["裁判长", "出发裁判", "终点计时", "栈桥管理"]], [["Chief umpire", "Starter", "Finish timing",
                                                                                          "Landing stage"]]), staff):
        c.text(x, y, "%s%s%s" % (job, ui(rng, k, ["："], [": "]), who), 14, fg, "meta")
        y += 26
    y += 14
    heading3 = pick(rng, k, ["三、宣传与布置"], ["3. Signage and publicity"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["赛场沿岸的横幅和领奖区的背景板统一用今年的赛事配色，赞助商标志按合同顺序排列。"],
                               ["Banners along the bank and the medal area all use this year's colours, with sponsors' logos "
                                "in the order the contracts set."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、交通与停车"], ["4. Getting there"]), 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["拖船车辆从北门进，停在艇库后面的草地；观众车辆停在运动场停车场，步行十分钟到终点。"],
                               ["Trailers come in at the north gate and park on the grass behind the boathouse; spectators use "
                                "the sports ground car park, ten minutes' walk from the finish."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["五、颁奖"], ["5. Medals"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["每个项目决赛结束二十分钟后在领奖码头颁奖，颁奖嘉宾由{n}安排。"],
                           ["Medals for each final are presented at the pontoon twenty minutes after the race; {n} is "
                            "arranging who presents them."]).format(n=d[5]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["复活赛的时间是不是跟决赛撞了？", "航道数要不要按报名数再核一次？"],
                                                ["does the repechage clash with the final?", "should the lanes be checked against entries?"])),
                 ty, "meta", []),
                (d[3], pick(rng, k, ["裁判名单已按最新排班改好", "计时改由俱乐部自己的设备"], ["Officials updated to the latest rota",
                                                                          "Timing now uses the club's own kit"]),
                 h2, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS144, EN_ACKS144))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when144, y=74)
    return c, k["truth"]


def cx_log_popup(rng, scale, fonts):
    """The club's training log on a desktop open on the week's 2k ranking (rowers, times, splits, rates), the week's
    metres and the coach's signed note beside it; a "liked your workout" toast and a chat app's pop-up stacked in
    the corner, the pop-up carrying "asker: request" under the group's name."""
    k = content144(rng, *novel.item(rng, LOG144), no_size=0.1)
    c = Canvas(1366, 800, scale, (242, 244, 247), fonts)
    fg, grey, rule = (26, 30, 38), (108, 114, 126), (221, 224, 230)
    accent = rng.choice([(0, 90, 160), (180, 40, 60), (20, 120, 100)])
    d = k["decoys"]
    me = d[0]
    club, _ = hosts144(rng, k)
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.25))
    c.text(24, 16, ui(rng, k, ["桨频日志"], ["Strokebook"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, tab in enumerate(ui(rng, k, [["训练", "排行", "队伍", "日历"]], [["Workouts", "Rankings", "Squads", "Calendar"]])):
        if i == 1:
            c.rect(210 + i * 100, 50, 70, 4, (255, 255, 255))
        c.text(210 + i * 100, 19, tab, 14, (255, 255, 255) if i == 1 else (200, 210, 224), "chrome", bold=i == 1)
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, (255, 255, 255), "meta")
    c.text(32, 78, ui(rng, k, ["2000米测试排行 · 本周"], ["2k test ranking · this week"]), 22, fg, "chrome", bold=True)
    c.text(32, 112, fit(c, club, 13, 400), 13, grey, "meta")
    xx = 32
    for i, f in enumerate(ui(rng, k, [["全部", "男子", "女子", "大师组", "青年组"]], [["All", "Men", "Women", "Masters", "Juniors"]])):
        xx = chip(c, xx, 140, f, 12, (255, 255, 255) if i == 0 else fg, accent if i == 0 else (226, 229, 235), "chrome") + 4
    # the ranking
    tx, tw = 32, 860
    names = [d[2], d[3], d[4], d[5]] + others144(rng, k, 5)
    rng.shuffle(names)
    c.rect(tx, 182, tw, 44 + 52 * len(names), (255, 255, 255), radius=10, outline=rule)
    heads = ui(rng, k, [["名次", "队员", "成绩", "500米配速", "桨频", "日期"]], [["#", "Rower", "Time", "Split /500m", "Rate", "Date"]])
    cols = [20, 80, 420, 540, 680, 760]
    for cx, head in zip(cols, heads):
        c.text(tx + cx, 196, head, 12, grey, "chrome", bold=True)
    t = rng.uniform(380, 396)
    days = ui(rng, k, [["周一", "周二", "周三", "周四"]], [["Mon", "Tue", "Wed", "Thu"]])
    for i, who in enumerate(names):
        y = 226 + i * 52
        c.rect(tx, y, tw, 1, rule)
        split = t / 4
        row = [str(i + 1), None, "%d:%04.1f" % divmod(t, 60), "%d:%04.1f" % divmod(split, 60), str(rng.randrange(28, 35)),
               rng.choice(days)]
        for cx, cell in zip(cols, row):
            if cell is None:
                face(c, tx + cx, y + 12, 28, who)
                c.text(tx + cx + 38, y + 17, fit(c, who, 14, 290), 14, fg, "meta")
            else:
                c.text(tx + cx, y + 17, cell, 14, fg, "time" if cx == cols[-1] else "meta", bold=cx == cols[2])
        t += rng.uniform(2, 9)
    # the week's metres and the coach's note
    sx, sw = tx + tw + 24, c.w - tx - tw - 56
    c.rect(sx, 78, sw, 230, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 94, ui(rng, k, ["我的本周训练量"], ["My metres this week"]), 14, fg, "chrome", bold=True)
    total = 0
    for i, day in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        m = rng.choice([0, 6000, 8000, 10000, 12000, 16000])
        total += m
        h = m / 16000 * 120
        bx = sx + 28 + i * (sw - 56) / 7
        c.rect(bx, 266 - h, 22, h, accent, radius=3)
        c.text(bx + 6, 274, day, 11, grey, "chrome")
    c.text_right(sx + sw - 18, 95, "{0:,} m".format(total), 13, fg, "meta", bold=True)
    c.rect(sx, 324, sw, 150, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 340, ui(rng, k, ["教练寄语"], ["Coach's note"]), 14, fg, "chrome", bold=True)
    yy = lines_at(c, sx + 18, 368, pick(rng, k, ["前五百米别冲太猛，节奏稳住，最后两百五再提桨频。"],
                                       ["Don't go out too hard, hold the rhythm and only wind the rate up for the last 250."]), 13, fg,
                  "meta", sw - 36, 1.5)
    c.text(sx + 18, yy + 4, "—— " + d[1], 13, grey, "meta")
    # the toasts
    pw = 400
    px = c.w - pw - 18
    chat = ui(rng, k, ["艇友聊"], ["Oarchat"])
    group = ui(rng, k, ["{c}·宣传"], ["{c} · publicity"]).format(c=club)
    sep = "：" if not k["english"] else ": "
    text = k["asker"] + sep + asked(rng, k, joined=True)
    lines = wrap(c, text, 13, pw - 40)
    ph = 108 + 20 * len(lines)
    py = c.h - 20 - ph
    like_y = py - 74
    c.rect(px + 3, like_y + 4, pw, 62, (196, 200, 208), radius=10)
    c.rect(px, like_y, pw, 62, (255, 255, 255), radius=10, outline=rule)
    face(c, px + 14, like_y + 15, 32, d[4])
    c.text(px + 56, like_y + 12, fit(c, ui(rng, k, ["{n} 给你的训练点了赞"], ["{n} liked your workout"]).format(n=d[4]), 13, pw - 80), 13, fg,
           "meta")
    c.text(px + 56, like_y + 34, ui(rng, k, ["5分钟前 · 12,000 米"], ["5 min ago · 12,000 m"]), 11, grey, "time")
    c.rect(px + 3, py + 4, pw, ph, (196, 200, 208), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 16, py + 14, 18, 18, (70, 170, 110), radius=4)
    c.text(px + 42, py + 15, chat, 12, grey, "chrome")
    c.text_right(px + pw - 34, py + 15, ui(rng, k, ["刚刚"], ["now"]), 11, grey, "time")
    c.text_right(px + pw - 14, py + 13, "×", 14, grey, "chrome")
    c.text(px + 20, py + 40, fit(c, group, 14, pw - 40), 14, fg, "meta", bold=True)
    yy = py + 64
    for i, line in enumerate(lines):
        if i == 0:
            named(c, px + 20, yy, line, k["asker"], 13, fg, "body")
        else:
            c.text(px + 20, yy, line, 13, fg, "body")
        yy += 20
    for i, label in enumerate(ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark as seen"]])):
        c.text(px + 20 + i * 90, py + ph - 26, label, 12, accent, "chrome", bold=True)
    return c, k["truth"]


def cx_whiteboard_photo(rng, scale, fonts):
    """The boathouse whiteboard, photographed: the week's outings drawn up in marker with their boats and coxes and
    the coach under them, the days to the regatta counted down, the river status sheet held on with magnets naming
    who is on duty, a sticky note about blade repairs, and the request written to the designer in another colour,
    signed by the asker under it."""
    k = content144(rng, *novel.item(rng, BOARD144), no_size=0.15)
    c = Canvas(1000, 760, scale, (176, 170, 158), fonts)
    d = k["decoys"]
    _, regatta = hosts144(rng, k)
    c.rect(20, 16, 960, 716, (150, 152, 156))
    c.rect(30, 26, 940, 690, (246, 247, 245))
    c.rect(20, 718, 960, 16, (130, 132, 136))
    for i, colour in enumerate([(30, 30, 34), (30, 60, 170), (190, 30, 40)]):  # markers in the tray
        c.rect(80 + i * 90, 712, 70, 12, colour, radius=5)
    black, blue, red = (34, 34, 40), (30, 60, 170), (180, 30, 40)
    pen = rng.choice([blue, red])

    def marker(x, y, text, size, colour, role):
        pen_text(c, MARKER144, x, y, text, size, colour, role)

    def wide(text, size):
        return in_pen(c, MARKER144, lambda c: c.width(text, size))

    # the outings; people write a cox's first name on the board
    marker(60, 48, pick(rng, k, ["本周出航"], ["OUTINGS THIS WEEK"]), 26, black, "chrome")
    heads = pick(rng, k, [["日期", "艇", "舵手", "时间"]], [["Day", "Boat", "Cox", "Time"]])
    cols, right = [60, 140, 290, 474], 556
    for cx, head in zip(cols, heads):
        marker(cx + 8, 100, head, 18, black, "chrome")
    c.rect(60, 130, right - 60, 3, black)
    boats = pick(rng, k, [["苍鹭号", "老舵", "晓渡", "青鹬"]], [["Grey Lady", "Old Tiller", "Dawn", "Redshank"]])
    coxes = [who.split()[0] if " " in who and who not in PINYIN144 else who for who in [d[5], d[3]] + others144(rng, k, 2)]
    days = pick(rng, k, [["周二", "周四", "周六", "周日"]], [["Tue", "Thu", "Sat", "Sun"]])
    times = ["06:00", "18:30", "07:15", "08:00"]
    for i in range(4):
        y = 146 + i * 46
        for j, cell in enumerate([days[i], boats[i], coxes[i], times[i]]):
            marker(cols[j] + 8, y, cell, 18, black, "time" if j == 3 else "meta")
        c.rect(60, y + 36, right - 60, 1, (150, 150, 156))
    for cx in cols[1:]:
        c.rect(cx, 96, 2, 222, black)
    marker(60, 340, pick(rng, k, ["教练 {n}"], ["Coach — {n}"]).format(n=d[1]), 19, black, "meta")
    count = pick(rng, k, ["距{r}还有 %d 天！"], ["%d DAYS TO {r}!"]).format(r=regatta) % rng.randrange(6, 30)
    marker(60, 392, count, 22 if wide(count, 22) < 480 else 17, red, "meta")
    # the request in marker
    rx, rw = 590, 340
    marker(rx, 52, pick(rng, k, ["@{n}（设计组）看这里：", "{n}（设计组）看这里："], ["{n} (design) — please:", "Design / {n}:"]).format(n=d[0]), 19, pen,
           "meta")
    y = 94
    for line in in_pen(c, MARKER144, wrap, asked(rng, k, joined=True), 20, rw):
        if y > 330:
            break
        marker(rx, y, line, 20, pen, "body")
        y += 34
    y += 6
    marker(rx, y, pick(rng, k, ["谢谢！"], ["Thanks!"]), 19, pen, "meta")
    sx = rx + rw - wide("—— " + k["asker"], 20)
    marker(sx, y + 40, "—— ", 20, pen, "meta")
    marker(sx + wide("—— ", 20), y + 40, k["asker"], 20, pen, "sender")
    # the river status sheet under its magnets
    ix, iy = 70, 448
    c.rect(ix + 3, iy + 4, 300, 246, (200, 200, 200))
    c.rect(ix, iy, 300, 246, (255, 255, 255))
    c.text(ix + 20, iy + 20, ui(rng, k, ["河道状态"], ["RIVER STATUS"]), 20, (30, 30, 30), "chrome", bold=True)
    flag, colour = rng.choice([(ui(rng, k, ["黄旗"], ["AMBER"]), (240, 170, 30)), (ui(rng, k, ["绿旗"], ["GREEN"]), (60, 160, 80))])
    c.rect(ix + 20, iy + 58, 260, 56, colour)
    c.text(ix + 20 + (260 - c.width(flag, 24, True)) / 2, iy + 70, flag, 24, (255, 255, 255), "meta", bold=True)
    c.text(ix + 20, iy + 130, ui(rng, k, ["水位 1.32 米 · 水流 中等"], ["Level 1.32 m · stream moderate"]), 13, (60, 60, 60), "meta")
    c.text(ix + 20, iy + 156, ui(rng, k, ["仅限有经验的船队出航"], ["Experienced crews only"]), 13, (60, 60, 60), "meta")
    c.text(ix + 20, iy + 190, fit(c, ui(rng, k, ["安全值班：{n}"], ["Safety officer on duty: {n}"]).format(n=d[4]), 13, 260), 13,
           (30, 30, 30), "meta")
    for mx in (ix + 30, ix + 250):
        c.circle(mx, iy - 8, 22, (200, 40, 40))
    # the sticky note
    nx, ny = 640, 470
    c.rect(nx + 3, ny + 4, 230, 170, (200, 190, 120))
    c.rect(nx, ny, 230, 170, (255, 240, 130))
    note = pick(rng, k, ["桨叶修补\n找 {n}"], ["Blade repairs:\nsee {n}"]).format(n=d[2])
    yy = ny + 20
    for line in note.split("\n"):
        for bit in in_pen(c, MARKER144, wrap, line, 19, 200):
            marker(nx + 18, yy, bit, 19, black, "meta")
            yy += 34
    photographed(c, rng)
    return c, k["truth"]


def cx_meeting_transcript(rng, scale, fonts):
    """A committee meeting's recording transcribed on a phone: who recorded it and where, the turns under each
    speaker's name and time, the chair moving on to publicity, the asker's turn with the request as she said it,
    others answering (one naming someone who took photos); the player at the foot. Earlier turns scroll away
    when the request would not fit."""
    k = content144(rng, *novel.item(rng, MEETING144))
    dark = rng.random() < 0.3
    bg, fg, grey, rule = ((18, 18, 20), (234, 234, 238), (150, 150, 160), (52, 52, 58)) if dark else \
        ((250, 250, 252), (24, 24, 28), (120, 120, 130), (226, 226, 232))
    accent = rng.choice([(230, 70, 60), (240, 140, 30), (60, 120, 230)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 15, accent, "chrome")
    c.text(16, 72, ui(rng, k, ["委员会例会 · 4月9日"], ["Committee meeting, 9 Apr"]), 20, fg, "chrome", bold=True)
    c.text(16, 102, fit(c, ui(rng, k, ["录音人：{n} · 41:07 · 艇库二楼"], ["Recorded by {n} · 41:07 · boathouse"]).format(n=d[4]), 12, c.w - 32),
           12, grey, "meta")
    tabs = ui(rng, k, [["转写", "摘要", "笔记"]], [["Transcript", "Summary", "Notes"]])
    xx = 16
    for i, tab in enumerate(tabs):
        c.text(xx, 130, tab, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(xx, 152, c.width(tab, 14, True), 3, accent)
        xx += c.width(tab, 14, True) + 28
    c.rect(0, 156, c.w, 1, rule)
    spoken = asked(rng, k, joined=True).replace("*", "×")  # the transcriber writes a spoken "by" as a times sign
    if k["english"]:
        spoken = pick(rng, k, [""], ["Yes, so, ", "Right, "]) + spoken[0].lower() + spoken[1:]
    else:
        spoken = pick(rng, k, ["对，", "嗯，是这样，"], [""]) + spoken
    spoken += "" if spoken[-1] in "?？" else "." if k["english"] else "。"
    context = pick(rng, k, ["去年比赛现场什么都是手写的，看着不太正规。", "赞助商那边也问过我们今年有没有新东西。"],
                   ["Last year everything at the course was hand-lettered and it looked a bit amateur.",
                    "The sponsors have asked whether there's anything new this year, too."])
    turns = [(d[1], "12:04", [(pick(rng, k, ["好，人差不多齐了，先说报名。"], ["Right, I think we're all here, entries first."]), "meta")]),
             (d[3], "12:20", [(pick(rng, k, ["报名已经过了一百二十条船，比去年多，抽签下周一做。", "大师组的报名比去年翻了一倍。"],
                                    ["Entries are past a hundred and twenty crews, up on last year, and the draw is Monday.",
                                     "Masters entries have doubled on last year."]), "meta")]),
             (d[5], "14:47", [(pick(rng, k, ["航道浮标周四下午布，需要两条教练艇和四个人。", "裁判艇这次借了两条，周五下午送到栈桥。"],
                                    ["The course buoys go out Thursday afternoon, we need two launches and four people.",
                                     "We've borrowed two umpire launches, they arrive at the landing stage on Friday afternoon."]),
                               "meta")]),
             (d[1], "18:31", [(pick(rng, k, ["好，那下一项，宣传物料。", "行，这个先到这。下一项，宣传。"],
                                    ["Good. Next item, publicity.", "Fine, let's leave that there. Next, publicity."]), "meta")]),
             (k["asker"], "18:40", [(context, "meta"), (spoken, "body")]),
             (d[2], "19:37", [(pick(rng, k, ["{n}上周拍了很多赛道照片，可以一起发给设计。", "我会后把{n}拍的照片传到共享盘。"],
                                    ["{n} took loads of photos of the course last week, send those to design too.",
                                     "I'll put {n}'s photos in the shared drive after this."]).format(n=d[5]), "meta")]),
             (d[1], "20:05", [(pick(rng, k, ["好，那就这么定。下一项，栈桥维修。"], ["Right, agreed. Next, repairs to the landing stage."]),
                               "meta")])]
    colours = {}

    def draw(c, turns, y):
        for who, when, paragraphs in turns:
            colours.setdefault(who, gen.AVATARS[len(colours) % len(gen.AVATARS)])
            c.circle(16, y + 2, 12, colours[who])
            c.text(36, y, fit(c, who, 13, 220), 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text_right(c.w - 16, y + 1, when, 12, grey, "time")
            y += 24
            for text, role in paragraphs:
                y = lines_at(c, 36, y, text, 15, fg, role, c.w - 60, 1.55) + 6
            y += 10
        return y

    scrolled(c, k, draw, turns, 174, c.h - 116, lambda t: t[0] == k["asker"])
    c.rect(0, c.h - 104, c.w, 104, mix(bg, fg, 0.05))
    c.rect(0, c.h - 104, c.w, 1, rule)
    c.rect(20, c.h - 86, c.w - 40, 4, rule, radius=2)
    c.rect(20, c.h - 86, (c.w - 40) * 0.46, 4, accent, radius=2)
    c.circle(20 + (c.w - 40) * 0.46 - 6, c.h - 90, 12, accent)
    c.text(20, c.h - 74, "18:52", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 74, "41:07", 11, grey, "time")
    c.circle(c.w / 2 - 24, c.h - 58, 48, accent)
    c.rect(c.w / 2 - 7, c.h - 45, 5, 22, (255, 255, 255))
    c.rect(c.w / 2 + 3, c.h - 45, 5, 22, (255, 255, 255))
    c.text(40, c.h - 42, "15", 14, fg, "chrome")
    c.text_right(c.w - 40, c.h - 42, "1.0×", 14, fg, "chrome")
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """A publicity request form's responses in a forms tool, one response open: the list of who responded down the
    left with the asker's row chosen; the open response's answers (her name in the name field, her crew, what she
    needs, the size and when, someone to keep informed); the form's owner and where new responses go at the right."""
    k = content144(rng, *novel.item(rng, FORM144), no_size=0.15, no_deadline=0.1)
    c = Canvas(1320, 880, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (30, 100, 200)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(20, 16, 24, 32, accent, radius=3)
    title = ui(rng, k, ["宣传品需求登记表"], ["Publicity work request"])
    c.text(56, 20, title, 17, fg, "chrome")
    face(c, c.w - 50, 16, 32, d[4])
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    n = rng.randrange(9, 24)
    tx = c.w / 2 - 150
    for i, tab in enumerate(tabs):
        label = tab + (" %d" % n if i == 1 else "")
        c.text(tx + i * 120, 40, label, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx + i * 120, 61, c.width(label, 14, True), 3, accent)
    c.rect(0, 64, c.w, 1, rule)
    # the list of responses
    lx, lw = 30, 300
    names = [d[1], d[3]] + others144(rng, k, 4)
    pos = rng.randrange(1, 5)
    names.insert(pos, k["asker"])
    c.rect(lx, 86, lw, 60 + 48 * len(names), (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 18, 102, ui(rng, k, ["回复列表"], ["Who replied"]), 14, fg, "chrome", bold=True)
    times = ui(rng, k, [["4月16日", "4月15日", "4月14日", "4月14日", "4月12日", "4月11日", "4月9日"]],
               [["16 Apr", "15 Apr", "14 Apr", "14 Apr", "12 Apr", "11 Apr", "9 Apr"]])
    for i, who in enumerate(names):
        y = 136 + i * 48
        mine = who == k["asker"]
        if mine:
            c.rect(lx + 1, y - 8, lw - 2, 44, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 44, accent)
        c.text(lx + 18, y, fit(c, who, 14, lw - 110), 14, fg, "sender" if mine else "meta", bold=mine)
        c.text_right(lx + lw - 16, y + 1, times[i], 12, grey, "time")
    # the open response
    mx, mw = lx + lw + 24, 640
    c.rect(mx, 86, mw, 10, accent, radius=4)
    c.rect(mx, 92, mw, 96, (255, 255, 255))
    c.text(mx + 24, 108, ui(rng, k, ["回复 %d / %d"], ["Response %d of %d"]) % (pos + 1, n), 18, fg, "chrome")
    c.text(mx + 24, 142, ui(rng, k, ["提交于 {t} 21:32"], ["Submitted {t}, 21:32"]).format(t=times[pos]), 12, grey, "time")
    c.text_right(mx + mw - 24, 112, "<   >", 16, grey, "chrome")
    crew = pick(rng, k, ["女子大师组 队长", "青年组 教练", "赛事委员会 宣传"], ["Women's masters captain", "Junior coach", "Committee, publicity"])
    rows = [(ui(rng, k, ["姓名 *"], ["Full name *"]), k["asker"], "sender"),
            (ui(rng, k, ["所属队伍或职务"], ["Crew or committee role"]), crew, "meta"),
            (ui(rng, k, ["需要什么？尽量写清楚 *"], ["What do you need? As much detail as you can *"]),
             said(rng, k, size=False, deadline=False), "body"),
            (ui(rng, k, ["做出来多大？"], ["Size when done"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["最晚哪天要？"], ["When is it needed?"]), dash(due(k)), "body"),
            (ui(rng, k, ["完成后还要通知谁？"], ["Who else should hear when it's done?"]), d[2], "meta")]
    y = 200
    for label, value, role in rows:
        lines = wrap(c, value, 14, mw - 80)
        h = 64 + 22 * len(lines)
        c.rect(mx, y, mw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(mx + 24, y + 16, fit(c, label, 14, mw - 48), 14, fg, "chrome")
        yy = y + 42
        for line in lines:
            c.text(mx + 24, yy, line, 14, fg, role)
            yy += 22
        c.rect(mx + 24, yy + 2, min(mw - 48, max(200, c.width(lines[0], 14) + 20)), 1, (180, 182, 188))
        y += h + 12
    # the form's side card
    sx, sw = mx + mw + 24, c.w - mx - mw - 54
    c.rect(sx, 86, sw, 232, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 104, ui(rng, k, ["表单信息"], ["About this form"]), 14, fg, "chrome", bold=True)
    c.text(sx + 18, 138, ui(rng, k, ["所有者"], ["Owner"]), 12, grey, "chrome")
    face(c, sx + 18, 160, 26, d[4])
    c.text(sx + 52, 164, fit(c, d[4], 13, sw - 70), 13, fg, "meta")
    c.text(sx + 18, 204, ui(rng, k, ["新回复通知发给"], ["New responses go to"]), 12, grey, "chrome")
    face(c, sx + 18, 226, 26, d[0])
    c.text(sx + 52, 230, fit(c, d[0], 13, sw - 70), 13, fg, "meta")
    c.text(sx + 18, 276, ui(rng, k, ["● 正在接受回复"], ["● Accepting responses"]), 12, (30, 140, 70), "chrome")
    return c, k["truth"]


LOOKS144 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS144, "novel144.")
