#!/usr/bin/python3 -B
"""A hundred-and-twenty-third group of screens, all from equestrian centres and
riding stables (a livery yard's owners in a group chat on a phone with a voice
message turned into text, the staff's team channel in a desktop chat in its
compact view, a show secretary's mail forwarded by the asker and read in a
phone's mail app, the centre's design request form open on one submission, a
calendar's week of lessons with a design meeting's details open, the tack room
whiteboard photographed with the week's lessons and a note in marker, a staff
meeting's recording transcribed on a phone, the yard's board of design jobs
with one card open over it), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel123.py --out DIR [--seed novel123] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel123.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_feed, in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON123 = "康施葛倪章耿焦梅盛管"
RARE123 = "骈麋"
GIVEN123 = ["骊歌", "骢宁", "苜萱", "驹月", "鞍晴", "蹄音", "若驹", "青骢", "野牧", "林骓", "骊雪", "骢然", "牧晴"]
EN_FIRST123 = ["Leonora", "Epona", "Sabrina", "Aylward", "Bedivere", "Raymund", "Merrion", "Enoch", "Absalom", "Talbot"]
EN_LAST123 = ["Palfreyman", "Coltman", "Saddler", "Trotter", "Stubbings", "Cheveley", "Haycock", "Strawson", "Colthurst", "Rideout",
              "Horsington", "Fetherstone"]
PINYIN123 = ["Kang Qingcong", "Shi Yemu", "Ge Lixue", "Ni Congning", "Geng Muxuan", "Mei Tiyin"]

ASKS123 = ["马场想请设计给弄一个{d}", "{d}得麻烦设计出一版", "马房这边缺一个{d}，辛苦设计了", "能不能请设计做个{d}"]
EN_ASKS123 = ["Could the design team saddle up for a {d}?", "The yard needs a {d}", "Might design manage a {d} for us?",
              "Hoping for a {d} from design"]
# arena boards and banners are measured large, vouchers and rosette cards small, sheets, leaflets and booklets as
# pages with their folds or binding, posts in pixels
LARGE123 = ([("宽3.6米 高0.9米", "3.6m×0.9m"), ("250×75厘米", "250cm×75cm"), ("1500×1000mm", "1500mm×1000mm"), ("A0 单面", "A0")],
            [("3.6 m across by 0.9 m high", "3.6m×0.9m"), ("250 x 75 cm", "250cm×75cm"), ("1500 x 1000 mm", "1500mm×1000mm"),
             ("A0, single-sided", "A0")])
SMALL123 = ([("96×212毫米", "96mm×212mm"), ("65×310毫米", "65mm×310mm"), ("12.5×17.5cm", "12.5cm×17.5cm"), ("115×175mm", "115mm×175mm")],
            [("96 x 212 mm", "96mm×212mm"), ("65 by 310 mm", "65mm×310mm"), ("12.5 x 17.5 cm", "12.5cm×17.5cm")])
PAGE123 = ([("A4 竖向", "A4"), ("138×208毫米", "138mm×208mm"), ("B5 纸", "B5")],
           [("A4, upright", "A4"), ("138 x 208 mm", "138mm×208mm"), ("B5 paper", "B5")])
FOLD123 = ([("A4 Z字折", "A4"), ("420×297毫米 对折", "420mm×297mm")], [("A4, Z-folded", "A4"), ("420 x 297 mm, folded once", "420mm×297mm")])
BOOK123 = ([("B5 骑缝钉", "B5"), ("138×208毫米 锁线", "138mm×208mm")], [("B5, glued spine", "B5"), ("138 x 208 mm, sewn", "138mm×208mm")])
SCREEN123 = ([("1080*1296", "1080×1296"), ("1456*816 横版", "1456×816"), ("1560*878", "1560×878")],
             [("1080 x 1296 px", "1080×1296"), ("1456 by 816 pixels", "1456×816"), ("1560 by 878", "1560×878")])
# what each look's asker is most likely to want, each with the sizes it is measured in
VOICE123 = [(("马房门牌", "马房门牌"), ("set of stable door nameplates", "nameplates"), [SMALL123]),
            (("冬季放牧安排告示", "放牧安排"), ("winter grazing notice", "grazing notice"), [LARGE123]),
            (("马主联谊烧烤海报", "联谊烧烤"), ("liveries' summer barbecue poster", "barbecue poster"), [SCREEN123, LARGE123])]
CHANNEL123 = [(("暑期小马周报名图", "小马周"), ("half-term pony week graphic", "pony week"), [SCREEN123]),
              (("新马到场介绍图", "新马介绍"), ("meet the new horse post", "new horse"), [SCREEN123]),
              (("十次课骑乘卡", "骑乘卡"), ("ten-ride lesson card", "lesson card"), [SMALL123])]
FORWARD123 = [(("障碍赛赞助展板", "赞助展板"), ("jump sponsor panel", "jump sponsor"), [LARGE123]),
              (("盛装舞步出场时间表", "出场时间表"), ("dressage test times sheet", "test times"), [PAGE123, LARGE123]),
              (("马匹号码牌", "马匹号码牌"), ("set of bridle number tags", "bridle number"), [SMALL123])]
FORM123 = [(("骑手考级证书", "考级证书"), ("riding badge certificate", "badge certificate"), [PAGE123]),
           (("骑行礼券", "骑行礼券"), ("hack voucher", "hack voucher"), [SMALL123]),
           (("马场全景指引图", "全景指引"), ("yard and arena site plan", "site plan"), [LARGE123, FOLD123])]
INVITE123 = [(("绶带花结挂卡", "花结挂卡"), ("rosette backing card", "rosette card"), [SMALL123]),
             (("冬季联赛排名展板", "联赛排名"), ("winter series results board", "series results"), [LARGE123]),
             (("寄养马主须知册", "马主须知"), ("livery terms booklet", "livery terms"), [BOOK123])]
BOARD123 = [(("饲料桶标签", "饲料桶"), ("set of feed bucket labels", "feed bucket"), [SMALL123]),
            (("室内场骑乘规则牌", "骑乘规则"), ("indoor school rules board", "school rules"), [LARGE123]),
            (("马具间储物格标牌", "储物格"), ("set of tack room peg labels", "peg labels"), [SMALL123])]
MEETING123 = [(("骑马初体验优惠券", "骑马初体验"), ("first ride taster voucher", "first ride"), [SMALL123, SCREEN123]),
              (("退役马认养宣传单", "退役马"), ("leaflet on adopting a retired horse", "retired horse"), [FOLD123]),
              (("圣诞马术嘉年华海报", "马术嘉年华"), ("Christmas horse gala poster", "horse gala"), [LARGE123, SCREEN123])]
CARD123 = [(("官网马匹档案页头图", "马匹档案"), ("horse profile page banner", "horse profile"), [SCREEN123]),
           (("马具柜编号牌", "马具柜"), ("set of tack locker number plates", "tack locker"), [SMALL123]),
           (("野外骑行路线图", "骑行路线"), ("hacking routes map", "hacking routes"), [LARGE123, FOLD123])]

SIZE_FORMS123 = ["成品尺寸：{s}", "规格照着{s}", "幅面按{s}"]
EN_SIZE_FORMS123 = ["to finish at {s}", "the size: {s}", "size when done: {s}"]
DEADLINES123 = [("周六场地障碍赛前", "周六场地障碍赛"), ("4月26日上午九点前", "4月26日上午九点"), ("兽医春检日前", "兽医春检日"),
                ("小马周开营前", "小马周开营"), ("下周二钉蹄师来之前", "下周二钉蹄师来"), ("清明马术周末前", "清明马术周末")]
EN_DEADLINES123 = [("before Saturday's points show", "Saturday's points show"), ("by 8:30am on the 26th", "8:30am on the 26th"),
                   ("ahead of the vet's spring check", "vet's spring check"), ("before pony week opens", "pony week opens"),
                   ("by Tuesday's shoeing round", "Tuesday's shoeing round")]
DEADLINE_FORMS123 = ["{t}得准备好", "{t}拿到手就行", "{t}交给我们就行"]
EN_DEADLINE_FORMS123 = ["might it be done {t}?", "{t} if the weather holds", "ready {t}, ideally"]
CHATTER123 = ["三号马今天有点跛，先别排课", "干草车下午三点到", "饮水槽的浮球阀又卡住了", "明早八点钉蹄师来", "东边草场的电围栏没电了"]
EN_CHATTER123 = ["Conker is a bit lame today, no lessons on him", "Hay lorry due at 3 this afternoon",
                 "The trough's ball valve is stuck again", "Electric fence in the top paddock is off"]
ACKS123 = ["好的，先拍几张马的照片给我", "收到，周末前出草稿", "行，用马场的新标志做", "没问题，文字谁来定稿？"]
EN_ACKS123 = ["Sure, send me some photos of the horses", "Draft before the weekend", "I'll use the new yard logo",
              "Fine, who signs off the words?"]


person123 = novel.person_of(EN_FIRST123, EN_LAST123, PINYIN123, ["Kang", "Ni", "Geng"], RARE123, COMMON123, GIVEN123, rare_share=0.02)


WORDS123 = dict(person=person123, asks=(ASKS123, EN_ASKS123), deadlines=(DEADLINES123, EN_DEADLINES123),
                size_forms=(SIZE_FORMS123, EN_SIZE_FORMS123), deadline_forms=(DEADLINE_FORMS123, EN_DEADLINE_FORMS123),
                mend=novel.as_written)


content123 = novel.content_of(WORDS123, EN_FIRST123, EN_LAST123)


def when123(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "16:38", "昨天 19:24"], ["just now", "7 min ago", "4:38 PM", "Yesterday 7:24 PM"])


def others123(rng, k, n):
    """n more people of the screen (riders, parents, livery owners) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person123)


CENTRE123 = (["枫丘马术中心", "溪岸骑士俱乐部", "松坡马场"], ["Brackenholt Equestrian", "Fernleigh Riding School", "Whinfell Livery"])
HORSES123 = (["小栗", "黑珍珠", "可可", "雪团"], ["Conker", "Pippin", "Marmite", "Dapple"])
# marker on a whiteboard: a heavy serif for Chinese, a chancery hand for English
SEMIBOLD = "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc"
CHANCERY = "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf"
MARKER_ZH = (SEMIBOLD, 2, SEMIBOLD, 2)
MARKER_EN = (CHANCERY, 0, CHANCERY, 0)


# ---------------------------------------------------------------- looks

def cx_owners_voice(rng, scale, fonts):
    """A livery yard's owners in a group chat on a phone: the group notice pinned under the title with its poster's
    name, an owner @-mentioning another, chatter, the asker (her name over her bubbles) explaining in a line and then
    sending a voice message the app has turned into text, which holds the request; an owner answers quoting her; the
    phone's owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content123(rng, *novel.item(rng, VOICE123))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    centre = pick(rng, k, *CENTRE123)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}·马主群(%d)"], ["{c} owners (%d)"]).format(c=centre) % rng.randrange(14, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 260), "chrome")  # measured a size up: the bar draws it bold
    # the pinned notice
    c.rect(0, 73, c.w, 34, th["panel"])
    chip(c, 10, 80, ui(rng, k, ["公告"], ["Pinned"]), 11, (255, 255, 255), th["accent"], "chrome")
    notice = pick(rng, k, ["{n}：周六上午割草，南草场关闭", "{n}：本月寄养费请月底前交"], ["{n}: mowing Saturday, bottom field shut",
                                                                   "{n}: livery fees due by month end"]).format(n=d[4])
    c.text(66, 81, fit(c, notice, 12, c.w - 80), 12, fg, "meta")
    horse = pick(rng, k, *HORSES123)
    spoken = asked(rng, k, joined=True)
    newcomer = others123(rng, k, 1)[0]
    items = [("time", ui(rng, k, ["昨天 18:02"], ["Yesterday 6:02 PM"]), "time"),
             (d[5], pick(rng, k, ["有人看到我那把蓝色马刷吗？", "谁借了我的蹄油，记得还哈"], ["Has anyone seen my blue body brush?",
                                                                       "Whoever borrowed my hoof oil, can I have it back?"]), "meta"),
             (newcomer, "photo", "meta"),
             (newcomer, pick(rng, k, ["新来的小母马，住7号马房，大家多关照", "我家新马到了，7号马房"],
                             ["New mare in box 7, say hello!", "My new horse arrived, she's in box 7"]), "meta"),
             (d[1], pick(rng, k, ["@{m} 你家{h}的马衣我收进来了", "@{m} 明天能帮我给{h}喂一顿吗"],
                         ["@{m} I brought {h}'s rug in for you", "@{m} could you feed {h} for me tomorrow?"])
              .format(m=d[2], h=horse), "meta"),
             (d[2], pick(rng, k, CHATTER123, EN_CHATTER123), "meta"),
             ("time", when123(rng, k), "time"),
             (k["asker"], pick(rng, k, ["在开车，发语音了", "打字太慢，我说一下"], ["Driving, so a voice note", "Easier to say it"]), "meta"),
             (k["asker"], "voice", "body")]
    items.append((d[3], ui(rng, k, ["「{n}：[语音]」\n"], ["\"{n}: [Voice message]\"\n"]).format(n=k["asker"])
                  + pick(rng, k, ["好主意，早该弄了", "支持！要帮忙拍照喊我"], ["Great idea, about time",
                                                               "Yes please! Shout if you need photos"]), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周末给大家看", "收到，我晚上弄"], ["I'll do it, will share at the weekend", "On it tonight"]),
                  "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 170, 120, (150, 190, 225), radius=6)
        c.rect(56, y + 70, 170, 50, (96, 150, 70), radius=6)
        c.rect(100, y + 44, 70, 34, (120, 80, 50), radius=12)  # a horse in its field, roughly
        c.rect(156, y + 26, 22, 34, (120, 80, 50), radius=8)
        for lx in (106, 118, 150, 162):
            c.rect(lx, y + 74, 6, 26, (100, 66, 42))
        return y + 132

    def voice_note(c, name, text, role, y):
        secs = 8 + len(spoken) // (9 if k["english"] else 4)
        w = min(230, 80 + secs * 3)
        c.rect(56, y, w, 40, th["other"], radius=8)
        for j, h in enumerate((6, 12, 18)):  # the speaker's waves
            c.rect(68 + j * 6, y + 20 - h / 2, 3, h, fg, radius=1)
        c.text(56 + w - 40, y + 11, "%d\"" % secs, 13, fg, "chrome")
        c.circle(56 + w + 8, y + 16, 8, (230, 70, 60))
        y += 46
        lines = wrap(c, spoken, 13, 236)
        h = len(lines) * 20 + 38
        c.rect(56, y, 256, h, mix(th["bg"], th["other"], 0.6), radius=8)
        for j, line in enumerate(lines):
            c.text(66, y + 10 + j * 20, line, 13, fg, role)
        c.text(66, y + h - 22, ui(rng, k, ["转文字完成"], ["Converted to text"]), 10, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "voice": voice_note})

    def height(items):
        return feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 0)

    bottom = c.h - 64
    while 120 + height(items) > bottom and items[0][0] != k["asker"]:
        items.pop(0)
    # a short older line fills what the dropped ones left, as the scrolled chat would show it
    for who in others123(rng, k, 2):
        extra = (who, pick(rng, k, ["今天谁去镇上？帮带两桶蹄油", "我周末不在，{h}拜托大家了", "草料钱我转了"],
                            ["Anyone going into town? Need hoof oil", "Away this weekend, keep an eye on {h}?", "Hay money sent"])
                 .format(h=horse), "meta")
        if 120 + height([extra] + items) <= bottom:
            items.insert(0, extra)
    stamp = ("time", ui(rng, k, ["昨天 07:55"], ["Yesterday 7:55 AM"]), "time")
    if items[0][0] != "time" and 120 + height([stamp] + items) <= bottom:
        items.insert(0, stamp)
    feed(c, items, max(120, bottom - height(items)))  # the newest sits on the input bar
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_staff_channel(rng, scale, fonts):
    """The centre staff's team channel in a desktop chat, in its compact view where every message is one line of
    time, name and text: yesterday's talk of lessons and horses, a system line of someone joining, an @-mention, the
    asker's messages with the request and its thread folded under it, then another's message; the thread open on the
    right with the request again and the designer's and a colleague's replies; the channels and direct messages down
    the side, the signed-in designer at its foot."""
    k = content123(rng, *novel.item(rng, CHANNEL123))
    dark = rng.random() < 0.35
    bg, fg, grey, side, rule = ((26, 29, 33), (220, 222, 226), (140, 146, 154), (19, 21, 25), (48, 52, 58)) if dark else \
        ((255, 255, 255), (29, 28, 29), (97, 96, 97), rng.choice([(63, 14, 64), (25, 60, 50), (40, 48, 84)]), (226, 226, 226))
    accent = (18, 100, 163) if not dark else (90, 160, 230)
    c = Canvas(1360, 780, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    centre = pick(rng, k, *CENTRE123)
    stext = (232, 232, 236)
    c.rect(0, 0, 240, c.h, side)
    c.text(18, 16, fit(c, centre, 16, 204), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 52, 240, 1, mix(side, (255, 255, 255), 0.15))
    channel = ui(rng, k, ["设计需求"], ["design-requests"])
    chans = ui(rng, k, [["前台", "马房", "课程安排", "设计需求", "闲聊"]], [["front-desk", "yard", "lessons", "design-requests", "random"]])
    c.text(18, 66, ui(rng, k, ["频道"], ["Channels"]), 13, mix(stext, side, 0.3), "chrome", bold=True)
    y = 92
    for ch in chans:
        if ch == channel:
            c.rect(8, y - 4, 224, 28, mix(side, (255, 255, 255), 0.2), radius=5)
        c.text(22, y, "# " + ch, 14, stext, "chrome", bold=ch == channel)
        y += 30
    c.text(18, y + 14, ui(rng, k, ["私信"], ["Direct messages"]), 13, mix(stext, side, 0.3), "chrome", bold=True)
    y += 42
    for who in [d[4], d[2], d[5]]:
        c.circle(22, y + 4, 10, (46, 182, 125) if rng.random() < 0.6 else mix(side, (255, 255, 255), 0.4))
        c.text(40, y, fit(c, who, 14, 180), 14, stext, "meta")
        y += 30
    face(c, 16, c.h - 50, 32, me, square=True)
    c.text(58, c.h - 50, fit(c, me, 13, 170), 13, stext, "meta", bold=True)
    c.text(58, c.h - 31, ui(rng, k, ["● 在线"], ["● Active"]), 11, (46, 182, 125), "chrome")
    # the thread panel takes the right
    tw = 380
    x0, x1 = 240, c.w - tw
    c.rect(x1, 0, 1, c.h, rule)
    c.text(x0 + 20, 14, "# " + channel, 17, fg, "chrome", bold=True)
    topic = pick(rng, k, ["物料、海报、社媒图都发这里，写清尺寸和时间"], ["Posters, signs and posts for the yard go here"])
    c.text(x0 + 30 + c.width("# " + channel, 17, True), 18, fit(c, topic, 12, x1 - x0 - 120 - c.width("# " + channel, 17, True)), 12,
           grey, "meta")
    c.text_right(x1 - 18, 18, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(9, 30), 12, grey, "chrome")
    c.rect(x0, 52, x1 - x0, 1, rule)
    # the messages, one line each: time, name, text
    tx, nx = x0 + 20, x0 + 70
    times = sorted(rng.sample(range(8 * 60, 12 * 60), 9))
    stamp = ["%d:%02d" % (t // 60, t % 60) for t in times]
    horse = pick(rng, k, *HORSES123)
    riders = others123(rng, k, 2)
    yesterday = [(riders[0], pick(rng, k, ["明天{h}能给我女儿上课吗？", "周末的团体课还有位置吗"],
                                  ["Is {h} free for my daughter's lesson tomorrow?", "Any room left in Sunday's group?"])
                  .format(h=horse), "meta"),
                 (d[1], pick(rng, k, ["可以，排在十点", "还剩两个位置"], ["Yes, 10 o'clock", "Two places left"]), "meta"),
                 (riders[1], pick(rng, k, ["谢谢！马靴尺码表在哪儿下载？"], ["Thanks! Where's the boot size chart?"]), "meta")]
    lesson = pick(rng, k, ["周六下午的团体课加到六个人了", "今天室外场太湿，课都挪到室内"],
                  ["Saturday's group lesson is up to six riders", "Outdoor school is too wet, lessons move inside"])
    request = asked(rng, k, joined=rng.random() < 0.6)
    today = [("sys", ui(rng, k, ["{n} 加入了 #{c}"], ["{n} joined #{c}"]).format(n=d[5], c=channel), "meta"),
             (d[1], lesson, "meta"),
             (d[2], "@%s %s" % (d[3], pick(rng, k, ["体验课名单发你了", "明早的晨骑你带吗？"], ["the taster list is in your inbox",
                                                                           "are you taking the early hack tomorrow?"])), "meta"),
             (k["asker"], pick(rng, k, ["门口那张手写的纸被雨淋花了", "家长们老问这个，得弄个正式的"],
                                ["The handwritten one by the gate got rained on", "Parents keep asking, we need a proper one"]), "meta"),
             (k["asker"], request, "body"),
             (d[4], pick(rng, k, CHATTER123, EN_CHATTER123), "meta"),
             (d[2], "file", "meta")]
    width = x1 - nx - 24

    def message(y, when, who, text, role):
        c.text(tx, y + 2, when, 11, grey, "time")
        if who == "sys":
            c.text(nx, y, fit(c, text, 14, width), 14, grey, role)
            return y + 30
        nw = c.width(who, 14, True) + 10
        c.text(nx, y, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        if text == "file":
            c.text(nx + nw, y, ui(rng, k, ["上传了一个文件"], ["uploaded a file"]), 14, grey, "meta")
            c.rect(nx, y + 28, 320, 54, bg, radius=8, outline=rule)
            c.rect(nx + 10, y + 38, 34, 34, (224, 30, 90), radius=6)
            c.text(nx + 15, y + 48, "PDF", 11, (255, 255, 255), "chrome", bold=True)
            c.text(nx + 54, y + 36, pick(rng, k, ["四月课程表.pdf", "马匹驱虫记录.pdf"], ["april-lessons.pdf", "worming-record.pdf"]), 13, fg,
                   "meta", bold=True)
            c.text(nx + 54, y + 56, "PDF · %d KB" % rng.randrange(90, 900), 11, grey, "meta")
            return y + 94
        lines = wrap(c, text, 14, width - nw)
        c.text(nx + nw, y, lines[0], 14, fg, role)
        rest = wrap(c, text[len(lines[0]):].strip(), 14, width) if len(lines) > 1 else []
        for j, line in enumerate(rest):
            c.text(nx, y + 22 * (j + 1), line, 14, fg, role)
        return y + 22 * (len(rest) + 1) + 10

    def divider(y, day):
        c.rect(x0 + 20, y + 9, x1 - x0 - 40, 1, rule)
        dw = c.width(day, 12, True) + 24
        c.rect(x0 + (x1 - x0 - dw) / 2, y, dw, 20, bg, radius=10, outline=rule)
        c.text(x0 + (x1 - x0 - dw) / 2 + 12, y + 2, day, 12, fg, "chrome", bold=True)
        return y + 34

    y = divider(70, ui(rng, k, ["昨天"], ["Yesterday"]))
    for i, (who, text, role) in enumerate(yesterday):
        y = message(y, "16:%02d" % (10 + 9 * i), who, text, role)
    y = divider(y + 6, ui(rng, k, ["今天"], ["Today"]))
    for i, (who, text, role) in enumerate(today):
        y = message(y, stamp[i], who, text, role)
        if role == "body":  # the thread under the request
            face(c, nx, y, 20, d[0], square=True)
            face(c, nx + 22, y, 20, d[3], square=True)
            replies = ui(rng, k, ["2 条回复"], ["2 replies"])
            c.text(nx + 50, y + 2, replies, 12, accent, "chrome", bold=True)
            c.text(nx + 60 + c.width(replies, 12, True), y + 2, ui(rng, k, ["最后回复 {t}"], ["Last reply {t}"]).format(t=stamp[8]), 12,
                   grey, "time")
            y += 32
    c.rect(tx, c.h - 78, x1 - tx - 20, 58, bg, radius=8, outline=mix(bg, fg, 0.3))
    c.text(tx + 14, c.h - 60, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=channel), 14, grey, "chrome")
    # the thread
    px, pw = x1 + 20, tw - 40
    c.text(px, 14, ui(rng, k, ["话题"], ["Thread"]), 16, fg, "chrome", bold=True)
    c.text(px + c.width(ui(rng, k, ["话题"], ["Thread"]), 16, True) + 10, 18, "# " + channel, 12, grey, "chrome")
    c.text_right(c.w - 18, 12, "×", 18, grey, "chrome")
    y = 72
    thread = [(k["asker"], stamp[4], request, "body"), (d[0], stamp[7], pick(rng, k, ACKS123, EN_ACKS123), "meta"),
              (d[3], stamp[8], pick(rng, k, ["我这有去年的照片，发你", "马的名字我来核对"], ["I've got last year's photos, sending now",
                                                                           "I'll check the horses' names"]), "meta")]
    for n, (who, when, text, role) in enumerate(thread):
        face(c, px, y, 34, who, square=True)
        c.text(px + 44, y, fit(c, who, 14, pw - 110), 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(px + 50 + c.width(fit(c, who, 14, pw - 110), 14, True), y + 2, when, 11, grey, "time")
        y = lines_at(c, px + 44, y + 22, text, 14, fg, role, pw - 44, 1.55) + 14
        if not n:
            label = ui(rng, k, ["2 条回复"], ["2 replies"])
            c.text(px, y - 7, label, 11, grey, "chrome")
            c.rect(px + c.width(label, 11) + 10, y, pw - c.width(label, 11) - 10, 1, rule)
            y += 20
    c.rect(px, c.h - 78, pw, 58, bg, radius=8, outline=mix(bg, fg, 0.3))
    c.text(px + 14, c.h - 60, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A show secretary's mail forwarded by the asker and read in a phone's mail app: the subject, From (the asker),
    To (the designer, who holds the phone) and Cc rows, the asker's few lines with the request over the forwarded
    mail's own From, Date, Subject and To, and the secretary's text signed with her name."""
    k = content123(rng, *novel.item(rng, FORWARD123), no_size=0.1)
    dark = rng.random() < 0.3
    bg, fg, grey, rule = ((0, 0, 0), (235, 235, 240), (142, 142, 147), (44, 44, 48)) if dark else \
        ((255, 255, 255), (20, 20, 24), (128, 128, 134), (226, 226, 230))
    accent = rng.choice([(10, 122, 255), (0, 120, 110), (190, 60, 40)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me, secretary = d[0], d[3]
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(10, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, "···", 16, accent, "chrome")
    shows = pick(rng, k, [[("春季障碍赛参赛须知", "各参赛马场：春季障碍赛在4月中旬举行，请各马场自备马匹号码牌及赞助商标识，赛场四周的展板位置按报名顺序分配。"),
                           ("盛装舞步公开赛出场安排", "各参赛马场：盛装舞步公开赛的出场时间表将在赛前一周公布，请各马场核对骑手和马匹信息，赞助商展板请提前一天送到。")]],
                 [[("Spring show competitor information", "Dear competitors, the spring show runs in mid-April. Each yard brings its "
                    "own horse numbers and sponsor boards; spaces round the arena go in order of entry."),
                   ("Dressage open arrangements", "Dear competitors, test times for the dressage open go out a week before the day. "
                    "Please check your riders' and horses' details, and bring sponsor boards the day before.")]])
    title, quoted = shows[k["truth"]["title_key"] in ("出场时间表", "test times")]  # the dressage show's mail for its times sheet
    quoted += pick(rng, k, ["\n停车区在东门，马车请按指引停放，场内全程限速。如有疑问请回复本邮件。"],
                   ["\nLorries park by the east gate and there is a walking pace limit on site. Reply to this mail with any questions."])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=title)
    y = 78
    for line in wrap(c, subject, 20, c.w - 32)[:2]:
        c.text(16, y, line, 20, fg, "meta", bold=True)
        y += 28
    y += 8
    face(c, 16, y, 40, k["asker"])
    c.text(66, y + 1, fit(c, k["asker"], 15, 190), 15, fg, "sender", bold=True)
    c.text_right(c.w - 16, y + 3, ui(rng, k, ["上午 8:14"], ["8:14 AM"]), 12, grey, "time")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("To:", "Cc:")])
    c.text(66, y + 22, "%s %s" % (labels[0], me), 12, grey, "meta")
    c.text(66, y + 40, "%s %s" % (labels[1], d[2]), 12, grey, "meta")
    y += 70
    c.rect(16, y, c.w - 32, 1, rule)
    y += 14
    w = c.w - 32
    bottom = c.h - 70
    show = pick(rng, k, ["秘书处的邮件在下面，今年我们马场也报了三匹马。", "赛事那边发来的，下面是原邮件。"],
                ["The show secretary's mail is below; we've entered three horses this year.", "Forwarding the organisers' note below."])
    body = [(pick(rng, k, ["{n}，早：", "{n}："], ["Morning {n},", "Hi {n},"]).format(n=me), "meta"), (show, "meta"),
            (asked(rng, k, joined=rng.random() < 0.6), "body"), (pick(rng, k, ["谢啦"], ["Thanks!"]), "meta"),
            (ui(rng, k, ["发自我的手机"], ["Sent from my phone"]), "chrome")]
    for text, role in body:
        for line in wrap(c, text, 15, w):
            if y > bottom - 24:
                break
            c.text(16, y, line, 15, grey if role == "chrome" else fg, role)
            y += 23
        y += 10
    y += 6
    rows = ui(rng, k, [["---------- 转发的邮件 ----------", "发件人：{s} <{m}>", "日期：2025年4月2日 周三 19:06", "主题：{t}",
                        "收件人：{a}"]],
              [["---------- Forwarded message ---------", "From: {s} <{m}>", "Date: Wed, 2 Apr 2025 at 19:06", "Subject: {t}",
                "To: {a}"]])
    host = rng.choice(["hillbrook", "oakmere", "larchdene"])
    mail = ui(rng, k, ["secretary@{h}.org.cn"], ["secretary@{h}-horseshow.org.uk"]).format(h=host)
    for row in rows:
        text = row.format(s=secretary, m=mail, t=title, a=k["asker"])
        for line in wrap(c, text, 13, w):
            if y > bottom - 20:
                break
            c.text(16, y, line, 13, grey, "meta")
            y += 20
    y += 10
    for line in wrap(c, quoted, 14, w - 12) + [secretary, pick(rng, k, ["赛事秘书处"], ["Show Secretary"])]:
        if y > bottom - 20:
            break
        c.rect(16, y - 2, 3, 22, mix(bg, accent, 0.5))
        c.text(28, y, line, 14, fg, "meta")
        y += 22
    # the toolbar
    c.rect(0, c.h - 60, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["删除", "归档", "回复", "转发"]], [["Delete", "Archive", "Reply", "Forward"]])):
        c.text(30 + i * 92, c.h - 42, b, 13, accent, "chrome")
    c.rect((c.w - 134) / 2, c.h - 10, 134, 5, fg, radius=3)
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """The centre's design request form in an online form tool, open on one submission: the form's owner at the top,
    the list of submissions down the left (other staff's requests round the selected one), and the answers to each
    question, the asker's name in the name field, the request in the details, the size and the date in their own
    answers or "No answer" where she left them empty."""
    k = content123(rng, *novel.item(rng, FORM123), no_size=0.15, no_deadline=0.1)
    c = Canvas(1240, 860, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (194, 24, 91)])
    d = k["decoys"]
    centre = pick(rng, k, *CENTRE123)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(18, 14, 30, 32, accent, radius=4)
    for j in range(3):
        c.rect(24, 21 + j * 7, 18, 3, (255, 255, 255))
    form = ui(rng, k, ["设计需求登记表 · {c}"], ["Design request form · {c}"]).format(c=centre)
    c.text(60, 10, fit(c, form, 16, 560), 16, fg, "chrome")
    c.text(60, 35, ui(rng, k, ["所有者：{n} · 已与 {m} 共享"], ["Owner: {n} · shared with {m}"]).format(n=d[4], m=d[5]), 11, grey, "meta")
    c.rect(c.w - 110, 14, 92, 32, accent, radius=4)
    c.text(c.w - 88, 20, ui(rng, k, ["发送"], ["Send"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 60, c.w, 32, (255, 255, 255))
    c.rect(0, 91, c.w, 1, rule)
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    total = rng.randrange(7, 15)
    x = (c.w - 300) / 2
    for i, t in enumerate(tabs):
        label = t + (" %d" % total if i == 1 else "")
        c.text(x, 66, label, 13, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(x - 4, 88, c.width(label, 13, True) + 8, 3, accent)
        x += c.width(label, 13, True) + 50
    # the submissions
    lx, lw = 24, 300
    c.rect(lx, 108, lw, c.h - 128, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 16, 122, ui(rng, k, ["提交记录"], ["Submissions"]), 14, fg, "chrome", bold=True)
    snippets = pick(rng, k, [["前台价目牌", "马术夏令营横幅", "员工工牌", "停车指示牌"]], [["Reception price board", "Camp banner",
                                                                         "Staff badges", "Car park sign"]])
    people = [d[1], d[2], k["asker"], d[3], others123(rng, k, 1)[0]]
    dates = ui(rng, k, [["4月8日", "4月7日", "4月7日", "4月5日", "4月3日"]], [["8 Apr", "7 Apr", "7 Apr", "5 Apr", "3 Apr"]])
    mine = 2 if rng.random() < 0.6 else 1
    people.insert(mine, people.pop(2))
    y = 156
    for i, who in enumerate(people):
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 2, 66, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 66, accent)
        c.text(lx + 18, y, fit(c, who, 14, lw - 110), 14, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, dates[i], 11, grey, "time")
        item = capital(k["deliverable"]) if sel else snippets[i % len(snippets)]
        c.text(lx + 18, y + 24, fit(c, item, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 12, y + 57, lw - 24, 1, rule)
        y += 66
    # the submission
    px = lx + lw + 24
    pw = c.w - px - 24
    c.rect(px, 108, pw, 56, (255, 255, 255), radius=8, outline=rule)
    c.text(px + 20, 126, ui(rng, k, ["<   第 {i} 份，共 {n} 份   >"], ["<   {i} of {n}   >"]).format(i=total - mine, n=total), 14, fg, "chrome")
    c.text_right(px + pw - 20, 126, ui(rng, k, ["提交于 {d} 17:52"], ["Submitted {d}, 17:52"]).format(d=dates[people.index(k["asker"])]), 12,
                 grey, "time")
    none = ui(rng, k, ["未填写"], ["No answer"])
    why = pick(rng, k, ["现在用的还是好几年前的版本，信息都过时了。", "学员和家长问了好几次了。"],
               ["The one we have is years old and out of date. ", "Riders and parents keep asking for one. "])
    role_at = ui(rng, k, [["前台", "教练", "马房", "赛事"]], [["Reception", "Instructor", "Yard team", "Competitions"]])
    questions = [(ui(rng, k, ["您的姓名 *"], ["Your name *"]), k["asker"], "sender"),
                 (ui(rng, k, ["您在马场的岗位"], ["Your role at the centre"]), rng.randrange(len(role_at)), "radio"),
                 (ui(rng, k, ["需要做什么？ *"], ["What do you need? *"]), capital(k["deliverable"]), "meta"),
                 (ui(rng, k, ["具体说明"], ["Tell us more"]), why + asked(rng, k, size=False, deadline=False), "body"),
                 (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "body"),
                 (ui(rng, k, ["最晚什么时候要？"], ["When do you need it by?"]), due(k), "body"),
                 (ui(rng, k, ["参考图片"], ["Reference pictures"]), pick(rng, k, ["旧版照片.jpg", "马场标志.png"], ["old-one.jpg", "yard-logo.png"]),
                  "file")]
    y = 178
    for q, answer, role in questions:
        if role in ("radio", "file"):
            h = 78
        else:
            lines = wrap(c, answer, 14, pw - 60) if answer else [none]
            h = 70 + 22 * (len(lines) - 1)
        if y + h > c.h - 16:
            break
        c.rect(px, y, pw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(px + 20, y + 14, q, 14, fg, "chrome")
        if role == "radio":
            xx = px + 20
            for i, opt in enumerate(role_at):
                c.circle(xx, y + 44, 14, accent if i == answer else rule)
                c.circle(xx + 2, y + 46, 10, (255, 255, 255))
                if i == answer:
                    c.circle(xx + 4, y + 48, 6, accent)
                c.text(xx + 22, y + 42, opt, 13, fg, "meta")
                xx += c.width(opt, 13) + 60
        elif role == "file":
            c.rect(px + 20, y + 38, c.width(answer, 13) + 60, 28, (255, 255, 255), radius=14, outline=rule)
            c.rect(px + 28, y + 44, 16, 16, accent, radius=3)
            c.text(px + 52, y + 43, answer, 13, fg, "meta")
        elif answer:
            for j, line in enumerate(lines):
                c.text(px + 20, y + 40 + 22 * j, line, 14, fg, role)
            c.rect(px + 20, y + h - 10, pw - 40, 1, mix(rule, fg, 0.3))
        else:
            c.text(px + 20, y + 40, none, 14, grey, "chrome")
        y += h + 12
    return c, k["truth"]


def cx_lesson_calendar(rng, scale, fonts):
    """A calendar's week of the centre's lessons (private lessons with the riders' names, the farrier, the vet) with
    a design meeting's details open at the side: its title, time and place, the organiser (the asker), the guests
    with their answers, and the description with the request; the signed-in designer at the top."""
    k = content123(rng, *novel.item(rng, INVITE123), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (213, 0, 0)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(18, 14, 30, 32, accent, radius=4)
    c.text(28, 21, "9", 14, (255, 255, 255), "chrome", bold=True)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 18, fg, "chrome")
    c.rect(160, 16, 60, 28, (255, 255, 255), radius=4, outline=rule)
    c.text(172, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(236, 18, "<   >", 18, grey, "chrome")
    c.text(290, 18, ui(rng, k, ["2025年4月"], ["April 2025"]), 18, fg, "chrome")
    c.text_right(c.w - 60, 22, me, 13, fg, "meta")
    face(c, c.w - 48, 12, 34, me)
    c.rect(0, 60, c.w, 1, rule)
    # the week
    days = ui(rng, k, [["周一 7", "周二 8", "周三 9", "周四 10", "周五 11"]], [["Mon 7", "Tue 8", "Wed 9", "Thu 10", "Fri 11"]])
    gx, gw = 70, 820
    cw = gw / 5
    top, hh = 120, 62
    hours = list(range(8, 18))
    for i, day in enumerate(days):
        c.text(gx + i * cw + 10, 76, day, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        c.rect(gx + i * cw, 104, 1, c.h - 104, rule)
    for j, hr in enumerate(hours):
        yy = top + j * hh
        if yy > c.h - 20:
            break
        c.text_right(gx - 8, yy - 8, "%d:00" % hr, 11, grey, "time")
        c.rect(gx, yy, gw, 1, rule)
    riders = others123(rng, k, 4)
    lesson = ui(rng, k, ["私教课 · {n}"], ["Private lesson · {n}"])
    blue, green, yellow, rose, purple = (3, 155, 229), (51, 182, 121), (246, 191, 38), (230, 124, 115), (142, 36, 170)
    events = [(0, 9, 1, lesson.format(n=riders[0]), blue),
              (0, 14, 2, ui(rng, k, ["团体课（6人）"], ["Group lesson (6)"]), green),
              (1, 10, 1, lesson.format(n=riders[1]), blue),
              (1, 13, 1.5, ui(rng, k, ["钉蹄 · {n}"], ["Farrier · {n}"]).format(n=d[4]), yellow),
              (2, 8, 1, lesson.format(n=riders[2]), blue),
              (3, 9, 2, ui(rng, k, ["兽医巡诊 · {n}"], ["Vet round · {n}"]).format(n=d[5]), rose),
              (3, 15, 1, lesson.format(n=riders[3]), blue),
              (4, 11, 1, ui(rng, k, ["场地平整"], ["Arena harrowing"]), purple)]
    slot = rng.choice([(2, 11), (2, 15), (4, 14)])
    title = ui(rng, k, ["设计沟通：{d}"], ["Design chat: {d}"]).format(d=k["deliverable"])
    for day, hr, span, text, colour in events + [(slot[0], slot[1], 0.5, title, accent)]:
        x = gx + day * cw + 3
        y = top + (hr - 8) * hh + 2
        h = span * hh - 4
        sel = text == title
        c.rect(x, y, cw - 8, h, colour if sel else mix((255, 255, 255), colour, 0.75), radius=4)
        tc = (255, 255, 255) if sel else mix(colour, (0, 0, 0), 0.5)
        lines = wrap(c, text, 11, cw - 22)
        keep = max(1, int(h // 16) - 1)
        if len(lines) > keep:  # a short block ends its title with an ellipsis
            gap = " " if lines[keep - 1][-1].isascii() and lines[keep][0].isascii() else ""
            lines = lines[:keep - 1] + [fit(c, lines[keep - 1] + gap + lines[keep], 11, cw - 22)]
        for j, line in enumerate(lines):
            c.text(x + 6, y + 3 + j * 15, line, 11, tc, "meta", bold=j == 0)
        if span >= 1 and len(lines) * 15 + 20 < h:
            c.text(x + 6, y + 3 + len(lines) * 15, "%d:00" % hr, 10, tc, "time")
    # the event's details
    px = gx + gw + 20
    pw = c.w - px - 20
    c.rect(px + 3, 74, pw, c.h - 90, (226, 228, 232), radius=10)
    c.rect(px, 70, pw, c.h - 90, (255, 255, 255), radius=10, outline=rule)
    x, w = px + 22, pw - 44
    c.text_right(px + pw - 16, 78, "×", 18, grey, "chrome")
    c.rect(x, 112, 16, 16, accent, radius=3)
    y = 108
    for line in wrap(c, title, 18, w - 30)[:3]:
        c.text(x + 30, y, line, 18, fg, "meta")
        y += 26
    when = ui(rng, k, ["{d} {t}"], ["{d} · {t}"]).format(d=days[slot[0]], t="%d:00 – %d:30" % (slot[1], slot[1]))
    c.text(x + 30, y + 2, when, 13, grey, "time")
    y += 30
    c.text(x + 30, y, ui(rng, k, ["地点：马具间"], ["Where: tack room"]), 13, fg, "meta")
    c.text(x + 30, y + 22, ui(rng, k, ["提前 10 分钟提醒"], ["10 minutes before"]), 13, grey, "meta")
    y += 52
    c.text(x, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 22
    face(c, x, y, 30, k["asker"])
    c.text(x + 40, y + 6, fit(c, k["asker"], 14, w - 40), 14, fg, "sender")
    y += 44
    answers = ui(rng, k, [("已接受", "可能参加", "已拒绝")], [("Accepted", "Maybe", "Declined")])
    guests = [(me, answers[0]), (d[1], answers[1]), (d[2], answers[2])]
    c.text(x, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests) + 1), 12, grey, "chrome")
    y += 22
    for who, ans in guests:
        face(c, x, y, 26, who)
        c.text(x + 36, y + 1, fit(c, who, 13, w - 40), 13, fg, "meta")
        c.text(x + 36, y + 19, ans, 10, grey, "chrome")
        y += 38
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 12, grey, "chrome")
    y += 22
    text = asked(rng, k, joined=rng.random() < 0.5) + "\n" + pick(rng, k, ["我会带上去年的样品，大家一起看看。", "十分钟就好，顺便定一下文字。"],
                                                                         ["I'll bring last year's one to look at.",
                                                                          "Ten minutes, and we can settle the wording."])
    for line in wrap(c, text, 13, w):
        if y > c.h - 90:
            break
        c.text(x, y, line, 13, fg, "body")
        y += 20
    c.rect(px, c.h - 74, pw, 1, rule)
    c.text(x, c.h - 56, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    xx = x + 60
    for i, b in enumerate(ui(rng, k, [("是", "否", "可能")], [("Yes", "No", "Maybe")])):
        bw = c.width(b, 12) + 24
        c.rect(xx, c.h - 62, bw, 28, mix((255, 255, 255), accent, 0.15) if i == 0 else (255, 255, 255), radius=14, outline=rule)
        c.text(xx + 12, c.h - 56, b, 12, fg, "chrome")
        xx += bw + 8
    return c, k["truth"]


def marker(*texts):
    """The marker's hand for the lines one person writes: the chancery where all of it is Latin, else the heavy serif."""
    return MARKER_EN if all(ord(ch) < 0x250 or ch in "—×" for t in texts for ch in t) else MARKER_ZH


def cx_tackroom_whiteboard(rng, scale, fonts):
    """The tack room whiteboard, photographed: the week's lessons in a grid of days and instructors' names, the
    farrier's and the vet's days in red, a to-do list, a printed feed chart held on by magnets, and a note in marker
    to the designer with the request, signed under it by the asker."""
    k = content123(rng, *novel.item(rng, BOARD123), no_size=0.15)
    c = Canvas(1120, 780, scale, (196, 188, 172), fonts)
    d = k["decoys"]
    c.rect(30, 28, 1060, 720, (170, 172, 176))
    c.rect(40, 38, 1040, 700, (246, 247, 245))
    for i in range(40):  # old marker that never wiped off
        x, y = rng.uniform(60, 1040), rng.uniform(60, 700)
        c.rect(x, y, rng.uniform(30, 120), rng.uniform(2, 5), (232, 234, 232), radius=2)
    blue, red, green, black = (30, 60, 160), (190, 40, 40), (20, 120, 60), (30, 30, 34)

    def hand(pen, x, y, text, colour, role, s=None):
        pen_text(c, pen, x, y, text, s or (20 if pen == MARKER_EN else 18), colour, role)

    def short(name):  # first names on the board, as people write them
        return name.split()[0] if name.split()[0] in EN_FIRST123 else name

    # the week's lessons
    gx, gy = 70, 66
    coaches = [short(n) for n in [d[1], d[2], d[3]] + others123(rng, k, 1)]
    days = pick(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]])
    cols = pick(rng, k, [["上午", "下午"]], [["am", "pm"]])
    head = pick(rng, k, ["本周课程"], ["LESSONS THIS WEEK"])
    pen = marker(head, *coaches + days)
    size = 20 if pen == MARKER_EN else 18
    hand(pen, gx, gy, head, blue, "chrome", size + 4)
    col_w, row_h = 190, 48
    top = gy + 46
    hand(pen, gx + 110, top, cols[0], blue, "chrome")
    hand(pen, gx + 110 + col_w, top, cols[1], blue, "chrome")
    for i, day in enumerate(days):
        y = top + 38 + i * row_h
        c.rect(gx, y - 8, 100 + 2 * col_w, 2, mix(blue, (255, 255, 255), 0.4))
        hand(pen, gx, y, day, blue, "chrome")
        for j in range(2):
            if rng.random() < 0.85:
                who = coaches[(i + j * 2) % len(coaches)]
                hand(pen, gx + 110 + j * col_w, y, in_pen(c, pen, fit, who, size, col_w - 16), blue, "meta")
    for xx in (gx + 100, gx + 100 + col_w):
        c.rect(xx, top, 2, 38 + len(days) * row_h, mix(blue, (255, 255, 255), 0.4))
    # the farrier and the vet
    y = top + 56 + len(days) * row_h
    visits = [pick(rng, k, ["钉蹄：周四 {n}"], ["Farrier: Thu, {n}"]).format(n=short(d[4])),
              pick(rng, k, ["兽医：周二下午 {n}"], ["Vet: Tue pm, {n}"]).format(n=short(d[5]))]
    for j, line in enumerate(visits):
        hand(marker(line), gx, y + j * 34, line, red, "meta")
    # the to-do list
    y += 84
    todo = pick(rng, k, [["待办：", "订干草 50 捆", "修东边草场围栏", "马鞍送去保养"]],
                [["TO DO:", "Order 50 bales", "Fix the top paddock fence", "Saddles off for reflocking"]])
    tpen = marker(*todo)
    hand(tpen, gx, y, todo[0], black, "chrome")
    for j, line in enumerate(todo[1:]):
        yy = y + 34 + j * 32
        c.rect(gx + 2, yy + 4, 14, 14, None, outline=black)
        hand(tpen, gx + 26, yy, line, black, "meta")
        if j == 0:  # done, and struck through
            box = c.drawn[-1]["box"]
            c.rect(box[0] / c.s - 4, (box[1] + box[3]) / 2 / c.s, (box[2] - box[0]) / c.s + 8, 2, black)
    # the feed chart under magnets
    fx, fy, fw, fh = 620, 64, 420, 250
    c.rect(fx + 3, fy + 4, fw, fh, (205, 205, 205))
    c.rect(fx, fy, fw, fh, (255, 255, 255))
    c.text(fx + 16, fy + 14, pick(rng, k, ["马匹饲喂表"], ["FEED CHART"]), 15, (40, 40, 40), "chrome", bold=True)
    heads = pick(rng, k, [["马名", "早", "晚", "补充"]], [["Horse", "AM", "PM", "Extras"]])
    feeds = pick(rng, k, [[("小栗", "1勺", "1勺", "甜菜粕"), ("黑珍珠", "半勺", "1勺", "—"), ("可可", "1勺", "1.5勺", "关节粉"),
                           ("雪团", "半勺", "半勺", "盐砖")]],
                 [[("Conker", "1 scoop", "1 scoop", "beet"), ("Pippin", "1/2", "1 scoop", "-"), ("Marmite", "1 scoop", "1.5", "joint"),
                   ("Dapple", "1/2", "1/2", "salt lick")]])
    xs = [fx + 16, fx + 140, fx + 230, fx + 320]
    for j, row in enumerate([heads] + feeds):
        for xx, cell in zip(xs, row):
            c.text(xx, fy + 50 + j * 36, cell, 13, (40, 40, 40), "chrome" if not j else "meta", bold=not j)
        c.rect(fx + 12, fy + 76 + j * 36, fw - 24, 1, (200, 200, 200))
    for mx in (fx + 20, fx + fw - 44):
        c.circle(mx, fy - 10, 24, rng.choice([(210, 50, 50), (40, 90, 200), (240, 180, 30)]))
    # the note to the designer
    nx, ny, nw = 620, 356, 420
    ink = rng.choice([green, red, black])
    to = pick(rng, k, ["@{n}（设计）", "给设计 {n}："], ["@{n} (design)", "For {n}:"]).format(n=short(d[0]))
    text = asked(rng, k, joined=True)
    pen = marker(to, text, k["asker"])
    size = 22 if pen == MARKER_EN else 20
    hand(pen, nx, ny, to, ink, "meta", size)
    y = ny + 42
    for line in in_pen(c, pen, wrap, text, size, nw):
        if y > 640:
            break
        hand(pen, nx, y, line, ink, "body", size)
        y += size + 14
    dash_w = in_pen(c, pen, lambda c: c.width("— ", size))
    name_w = in_pen(c, pen, lambda c: c.width(k["asker"], size))
    sx = min(nx + nw - dash_w - name_w, 1040 - dash_w - name_w)
    hand(pen, sx, y + 8, "— ", ink, "meta", size)
    hand(pen, sx + dash_w, y + 8, k["asker"], ink, "sender", size)
    # the tray of markers
    c.rect(300, 738, 520, 14, (150, 152, 156))
    for i, colour in enumerate([blue, red, green, black]):
        c.rect(340 + i * 90, 728, 70, 12, colour, radius=5)
    photographed(c, rng)
    return c, k["truth"]


def cx_meeting_transcript(rng, scale, fonts):
    """A Monday yard meeting's recording transcribed in a phone app: the recording's title, date, length and who
    recorded it, then the speakers' turns, each under the speaker's name and the time into the recording; the asker's
    turn holds the request among the others' talk of horses and hay; the player at the foot. Earlier turns scroll away
    when the asker's would not fit."""
    k = content123(rng, *novel.item(rng, MEETING123))
    dark = rng.random() < 0.3
    bg, fg, grey, panel = ((18, 18, 20), (232, 232, 236), (140, 140, 148), (36, 36, 40)) if dark else \
        ((250, 250, 252), (24, 24, 28), (120, 120, 128), (238, 238, 242))
    accent = rng.choice([(230, 80, 60), (0, 122, 255), (88, 86, 214)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(12, 38, ui(rng, k, ["< 录音"], ["< Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 38, "···", 16, accent, "chrome")
    title = pick(rng, k, ["周一马房例会", "周一早会（马房+前台）"], ["Monday yard meeting", "Monday catch-up, yard and desk"])
    c.text(16, 70, fit(c, title, 22, c.w - 32), 22, fg, "meta", bold=True)
    length = "%d:%02d" % (rng.randrange(14, 38), rng.randrange(60))
    meta = ui(rng, k, ["4月7日 08:05 · {l} · {n} 录制"], ["7 Apr, 08:05 · {l} · recorded by {n}"]).format(l=length, n=d[5])
    c.text(16, 104, fit(c, meta, 12, c.w - 32), 12, grey, "meta")
    tabs = ui(rng, k, [["转写", "摘要", "关键词"]], [["Transcript", "Summary", "Keywords"]])
    x = 16
    for i, t in enumerate(tabs):
        c.text(x, 132, t, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(x, 154, c.width(t, 14, True), 3, accent)
        x += c.width(t, 14, True) + 28
    c.rect(0, 157, c.w, 1, panel)
    horse = pick(rng, k, *HORSES123)
    turns = [(d[1], pick(rng, k, ["好，人差不多齐了，我们快一点。这周{h}停骑，蹄子还在恢复。", "先说课程，这周末的团体课满了，周六再加一个教练。"],
                          ["Right, nearly everyone's here, let's be quick. {h} stays off work this week while the foot heals.",
                           "Lessons first: the weekend groups are full, so we need another instructor on Saturday."])
              .format(h=horse), "meta"),
             (d[2], pick(rng, k, CHATTER123, EN_CHATTER123) + pick(rng, k, ["，大家注意一下。"], [", just so you all know."]), "meta"),
             (d[4], pick(rng, k, ["周六的比赛我们报了四匹马，{r}骑{h}，早上六点装车。"],
                         ["We've four horses entered on Saturday; {r} rides {h}, and the lorry loads at six."])
              .format(r=others123(rng, k, 1)[0], h=pick(rng, k, *HORSES123)), "meta"),
             (k["asker"], pick(rng, k, ["我这边还有一件事。", "还有我一个。"], ["One more from me. "]) + asked(rng, k, joined=True), "body"),
             (d[0], pick(rng, k, ACKS123, EN_ACKS123), "meta"),
             (d[3], pick(rng, k, ["那我最后说一下，下周一排粪车改到早上七点。"], ["Last thing, the muck heap trailer moves to 7am next Monday."]),
              "meta"),
             (d[1], pick(rng, k, ["好，今天就到这，大家辛苦。"], ["Good, that's everything. Thanks all."]), "meta")]
    start = sorted(rng.sample(range(20, 600), len(turns)))
    turns = [turn + ("%02d:%02d" % (s // 60, s % 60),) for turn, s in zip(turns, start)]
    w = c.w - 32

    def height(turn):
        return 30 + 22 * len(wrap(c, turn[1], 15, w)) + 16

    bottom = c.h - 120
    while 172 + sum(map(height, turns)) > bottom and len(turns) > 1:  # scrolled to the asker's turn: earlier ones go first, then later ones
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    y = 172
    for who, text, role, stamp in turns:
        face(c, 16, y, 22, who)
        c.text(46, y + 2, fit(c, who, 13, 220), 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(46 + c.width(fit(c, who, 13, 220), 13, True) + 10, y + 4, stamp, 11, grey, "time")
        y = lines_at(c, 16, y + 30, text, 15, fg, role, w, 22 / 15) + 16
    # the player
    c.rect(0, c.h - 110, c.w, 110, panel)
    c.rect(16, c.h - 92, w, 4, mix(panel, fg, 0.2), radius=2)
    done = rng.uniform(0.2, 0.6)
    c.rect(16, c.h - 92, w * done, 4, accent, radius=2)
    c.circle(16 + w * done - 7, c.h - 97, 14, accent)
    c.text(16, c.h - 80, turns[-1][3], 11, grey, "time")
    c.text_right(c.w - 16, c.h - 80, length, 11, grey, "time")
    c.circle(c.w / 2 - 26, c.h - 66, 52, accent)
    for bar in (-8, 4):  # pause
        c.rect(c.w / 2 + bar, c.h - 52, 6, 24, (255, 255, 255), radius=1)
    c.text(c.w / 2 - 110, c.h - 50, "15«", 14, fg, "chrome")
    c.text(c.w / 2 + 80, c.h - 50, "»15", 14, fg, "chrome")
    return c, k["truth"]


def cx_jobs_card(rng, scale, fonts):
    """The yard's board of design jobs, dimmed under one card opened over it: the card's title and list, its
    members, labels and due date, the custom fields with the asker under "Requested by" and the size, the description
    with the request, the card's activity (another's comment @-mentioning someone, a move by a third); the buttons
    down the card's right."""
    k = content123(rng, *novel.item(rng, CARD123), no_size=0.1, no_deadline=0.1)
    board = rng.choice([(0, 101, 120), (137, 96, 158), (81, 152, 57), (176, 70, 50)])
    c = Canvas(1320, 820, scale, mix(board, (0, 0, 0), 0.55), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    d = k["decoys"]
    dim = 0.55
    c.rect(0, 0, c.w, 48, mix(mix(board, (0, 0, 0), 0.3), (0, 0, 0), dim))
    c.text(18, 13, ui(rng, k, ["马场设计任务"], ["Yard design jobs"]), 17, mix((255, 255, 255), (0, 0, 0), dim), "chrome", bold=True)
    lists = ui(rng, k, [["新需求", "进行中", "待确认", "完成"]], [["New", "Doing", "Check", "Done"]])
    titles = pick(rng, k, [["前台价目牌", "马房值班表", "夏季骑行营海报", "员工工牌", "停车场指示", "官网首页图", "马术课宣传单"]],
                  [["Reception price board", "Yard rota sheet", "Summer riding camp poster", "Staff badges", "Car park signs",
                    "Website home image", "Lesson flyer"]])
    cardc, textc = mix((255, 255, 255), (0, 0, 0), dim), mix(fg, (0, 0, 0), dim)
    mx, mw = 330, 820
    my, mh = 60, c.h - 80
    for i, name in enumerate(lists):
        x = 14 + i * 290
        shown = x + 272 <= mx or x >= mx + mw  # what the open card covers is not drawn as text
        c.rect(x, 62, 272, c.h - 80, mix((235, 236, 240), (0, 0, 0), dim), radius=10)
        if shown:
            c.text(x + 14, 74, name, 14, textc, "chrome", bold=True)
        y = 104
        for j in range(i, 7, 3):
            c.rect(x + 8, y, 256, 64, cardc, radius=8)
            if shown:
                c.text(x + 20, y + 10, fit(c, titles[j], 13, 230), 13, textc, "meta")
                face(c, x + 226, y + 32, 24, [d[1], d[2], d[4], d[5]][j % 4])
            y += 74
    c.rect(1174, 62, 272, 44, mix(board, (0, 0, 0), 0.3), radius=10)
    c.text(1190, 74, ui(rng, k, ["+ 添加列表"], ["+ Add a list"]), 14, (176, 178, 184), "chrome")
    # the open card
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    x, w = mx + 28, mw - 260
    title = capital(k["deliverable"])
    y = my + 24
    for line in wrap(c, title, 20, w)[:2]:
        c.text(x, y, line, 20, fg, "meta", bold=True)
        y += 28
    c.text(x, y, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=lists[1]), 12, grey, "chrome")
    c.text_right(mx + mw - 20, my + 16, "×", 22, grey, "chrome")
    y += 34
    heads = ui(rng, k, [("成员", "标签", "到期日")], [("Members", "Labels", "Due date")])
    c.text(x, y, heads[0], 12, grey, "chrome", bold=True)
    c.text(x + 120, y, heads[1], 12, grey, "chrome", bold=True)
    c.text(x + 330, y, heads[2], 12, grey, "chrome", bold=True)
    face(c, x, y + 22, 30, d[0])
    c.text(x + 36, y + 28, fit(c, d[0], 12, 80), 12, fg, "meta")
    xx = chip(c, x + 120, y + 26, ui(rng, k, ["印刷"], ["Print"]), 11, (255, 255, 255), (97, 189, 79), "chrome")
    chip(c, xx, y + 26, ui(rng, k, ["马房"], ["Yard"]), 11, (255, 255, 255), (0, 121, 191), "chrome")
    if k["deadline_text"]:
        label = due(k)
        c.rect(x + 330, y + 22, min(c.width(label, 13) + 20, w - 330), 30, (228, 230, 234), radius=4)
        c.text(x + 340, y + 28, fit(c, label, 13, w - 350), 13, fg, "body")
    else:
        c.text(x + 330, y + 28, ui(rng, k, ["+ 添加日期"], ["+ Add date"]), 12, grey, "chrome")
    y += 72
    # the custom fields
    fields = [(ui(rng, k, ["需求人"], ["Requested by"]), k["asker"], "sender"), (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["区域"], ["Area"]), pick(rng, k, ["室内场", "前台", "马房"], ["Indoor school", "Reception", "Yard"]), "meta")]
    fw = (w - 20) / 3
    rows = max(len(wrap(c, value, 13, fw - 20)) for _, value, _ in fields)
    for i, (label, value, role) in enumerate(fields):
        fx = x + i * (fw + 10)
        c.text(fx, y, label, 12, grey, "chrome", bold=True)
        c.rect(fx, y + 20, fw, 16 + 18 * rows, (255, 255, 255), radius=4, outline=rule)
        for j, line in enumerate(wrap(c, value, 13, fw - 20)):
            c.text(fx + 10, y + 28 + 18 * j, line, 13, fg, role)
    y += 58 + 18 * rows
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    desc = pick(rng, k, ["现在用的是手写的，时间一长就看不清了。", "家长和骑手老问这个。"],
                ["The handwritten ones fade within a month. ", "Riders and parents keep asking about this. "]) \
        + asked(rng, k, size=False, deadline=False)
    lines = wrap(c, desc, 14, w - 24)
    c.rect(x, y - 8, w, len(lines) * 22 + 16, (255, 255, 255), radius=4, outline=rule)
    for line in lines:
        c.text(x + 12, y, line, 14, fg, "body")
        y += 22
    y += 24
    checks = pick(rng, k, [["去现场拍照", "核对马名和编号", "找印刷厂报价"]], [["Take photos on site", "Check names and numbers",
                                                                   "Get a printer's quote"]])
    done = rng.randrange(0, 3)
    c.text(x, y, ui(rng, k, ["清单"], ["Checklist"]), 15, fg, "chrome", bold=True)
    c.text(x, y + 30, "%d%%" % (done * 100 // 3), 11, grey, "chrome")
    c.rect(x + 40, y + 35, w - 40, 8, (223, 225, 230), radius=4)
    if done:
        c.rect(x + 40, y + 35, (w - 40) * done / 3, 8, (97, 189, 79), radius=4)
    y += 56
    for i, item in enumerate(checks):
        c.rect(x, y + 2, 16, 16, (97, 189, 79) if i < done else (255, 255, 255), radius=3, outline=None if i < done else rule)
        c.text(x + 28, y, item, 13, grey if i < done else fg, "meta")
        if i < done:
            c.rect(x + 26, y + 10, c.width(item, 13) + 4, 1, grey)
        y += 28
    y += 16
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    activity = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["马的照片在共享盘“2025春”里", "字体用马场标志那套"],
                                              ["the horse photos are in the Spring 2025 folder", "use the fonts from the yard logo"])),
                 True, ui(rng, k, ["今天 10:12"], ["Today 10:12"])),
                (d[1], ui(rng, k, ["将此卡片从 {a} 移到 {b}"], ["moved this card from {a} to {b}"]).format(a=lists[0], b=lists[1]), False,
                 ui(rng, k, ["昨天 17:40"], ["Yesterday 17:40"]))]
    for who, text, comment, when in activity:
        if y > my + mh - 70:
            break
        face(c, x, y, 28, who)
        if comment:
            c.text(x + 38, y, who, 13, fg, "meta", bold=True)
            c.text(x + 46 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
            lines = wrap(c, text, 13, w - 60)
            c.rect(x + 38, y + 22, w - 38, len(lines) * 20 + 14, (255, 255, 255), radius=6, outline=rule)
            for j, line in enumerate(lines):
                c.text(x + 48, y + 29 + j * 20, line, 13, fg, "meta")
            y += len(lines) * 20 + 50
        else:
            c.text(x + 38, y + 2, fit(c, "%s %s" % (who, text), 13, w - 40), 13, fg, "meta")
            c.text(x + 38, y + 22, when, 11, grey, "time")
            y += 48
    # the card's buttons
    bx = mx + mw - 200
    c.text(bx, my + 96, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "封面"]], [["Members", "Labels", "Checklist", "Dates",
                                                                               "Attachment", "Cover"]])):
        c.rect(bx, my + 120 + i * 40, 172, 32, (228, 230, 234), radius=4)
        c.text(bx + 12, my + 127 + i * 40, b, 13, fg, "chrome")
    yy = my + 120 + 6 * 40 + 20
    c.text(bx, yy, ui(rng, k, ["操作"], ["Actions"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]])):
        c.rect(bx, yy + 24 + i * 40, 172, 32, (228, 230, 234), radius=4)
        c.text(bx + 12, yy + 31 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


LOOKS123 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS123, "novel123.")
