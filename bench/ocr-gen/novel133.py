#!/usr/bin/python3 -B
"""A hundred-and-thirty-third group of screens, all from ice rinks and curling
clubs (the rink's floor crew in a group chat on a phone with the day's ice
card posted in it, a curling club's match secretary forwarding the
association's mail in a desktop mail client, the club committee's minutes in
an online document with each speaker's words after their name, a curling
community's thread with its byline and comments, the rink's service desk open
on a ticket with its properties panel, a league scorecard photographed with a
note handwritten and signed under the ends, the ice plant's monitoring
dashboard with a message popping up over it, a form's new-response mail read
on a phone), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel133.py --out DIR [--seed novel133] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel133.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON133 = "闫付余侯夏崔戴肖"
RARE133 = "冷干"
GIVEN133 = ["凛川", "霁雪", "砺岩", "皓凌", "寒汀", "冰岚", "霜朗", "凌澈", "冬砚", "朔澜", "凛昭", "凇岚", "冬峤"]
EN_FIRST133 = ["Iseabail", "Lilias", "Ealasaid", "Uisdean", "Coinneach", "Tearlach", "Dughall", "Ruaraidh"]
EN_LAST133 = ["Auchterlonie", "Threipland", "Pitblado", "Skene", "Affleck", "Lindores", "Traquair", "Gloag", "Meikle", "Waddell"]
PINYIN133 = ["Yan Linchuan", "Cui Jixue", "Dai Haoling", "Xiao Hanting", "Hou Shuolan", "Fu Songlan"]

ASKS133 = ["冰场这边想请设计做个{d}", "{d}想麻烦设计出一稿", "俱乐部急着要一个{d}，劳驾", "想托设计帮忙弄个{d}"]
EN_ASKS133 = ["Could the design folk knock up a {d}?", "The rink's hoping someone can do a {d}", "Might design have room for a {d}?",
              "Our lot are wanting a {d}"]
# boards round the ice are measured large, cards and stickers small, booklets as pages, the rink's screens in pixels,
# jackets by the print across the back
LARGE133 = ([("宽5.2米 高1.1米", "5.2m×1.1m"), ("260×110厘米", "260cm×110cm"), ("3600×900mm", "3600mm×900mm"), ("B1 横版", "B1")],
            [("5.2 m wide, 1.1 m high", "5.2m×1.1m"), ("260 x 110 cm", "260cm×110cm"), ("3600 x 900 mm", "3600mm×900mm"),
             ("B1, landscape", "B1")])
SMALL133 = ([("92×132毫米", "92mm×132mm"), ("A7 覆膜", "A7"), ("7.5×11cm", "7.5cm×11cm")],
            [("92 x 132 mm", "92mm×132mm"), ("A7, gloss laminated", "A7"), ("7.5 by 11 cm", "7.5cm×11cm")])
PAGE133 = ([("A5 四折页", "A5"), ("165×230毫米", "165mm×230mm"), ("A4 横式", "A4")],
           [("A5, four-page fold", "A5"), ("165 x 230 mm", "165mm×230mm"), ("A4 wide", "A4")])
SCREEN133 = ([("1200*1600 竖版", "1200×1600"), ("1024*1280", "1024×1280"), ("1366*768 记分屏", "1366×768")],
             [("1200 x 1600 pixels", "1200×1600"), ("1024 by 1280", "1024×1280"), ("1366 x 768 for the scoreboard screen", "1366×768")])
PRINT133 = ([("32×26厘米", "32cm×26cm"), ("背面 26×20cm", "26cm×20cm")],
            [("32 x 26 cm", "32cm×26cm"), ("26 by 20 cm across the back", "26cm×20cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT133 = [(("公众滑冰场次时间牌", "场次时间牌"), ("public skate session times board", "session times board"), [LARGE133, SCREEN133]),
           (("冰上蹦迪之夜海报", "冰上蹦迪"), ("ice disco night poster", "ice disco"), [LARGE133, SCREEN133]),
           (("租鞋处冰刀尺码对照牌", "尺码对照"), ("skate size chart for the hire counter", "skate size chart"), [LARGE133, SMALL133])]
MAIL133 = [(("冰壶公开赛赛程展板", "赛程展板"), ("open bonspiel draw board", "draw board"), [LARGE133]),
           (("青少年冰壶体验日海报", "青少年体验日"), ("junior come-and-try curling poster", "come-and-try"), [LARGE133, SCREEN133]),
           (("冰壶赛会选手须知", "选手须知"), ("bonspiel players' pack", "players' pack"), [PAGE133])]
MINUTES133 = [(("俱乐部年度晚宴菜单卡", "年度晚宴"), ("annual club dinner card", "dinner card"), [SMALL133, PAGE133]),
              (("新会员入会传单", "入会传单"), ("new curlers' joining leaflet", "joining leaflet"), [PAGE133, SMALL133]),
              (("冰壶奖杯铭牌", "奖杯铭牌"), ("trophy engraving artwork", "trophy engraving"), [SMALL133])]
FORUM133 = [(("冬季冰壶赛会海报", "冰壶赛会"), ("winter bonspiel poster", "winter bonspiel"), [LARGE133, SCREEN133]),
            (("冰壶队队服背标", "队服背标"), ("team jacket back print", "jacket back print"), [PRINT133]),
            (("记分屏赞助商画面", "记分屏画面"), ("scoreboard screen sponsor slide", "sponsor slide"), [SCREEN133])]
TICKET133 = [(("浇冰时段告示", "浇冰时段"), ("ice resurfacing times notice", "resurfacing times"), [LARGE133, PAGE133]),
             (("冰场入口防滑提示牌", "防滑提示"), ("slippery floor sign for the ice door", "slippery floor sign"), [LARGE133, SMALL133]),
             (("制冰机房安全标识", "机房标识"), ("set of ice plant room safety signs", "ice plant signs"), [SMALL133, LARGE133])]
CARD133 = [(("冰壶壶柄贴纸", "壶柄贴纸"), ("sheet of stone handle stickers", "handle stickers"), [SMALL133]),
           (("冰道号码牌", "冰道号码牌"), ("set of sheet number boards", "sheet number"), [LARGE133, SMALL133]),
           (("冰壶刷头印花", "冰壶刷"), ("broom head logo print", "broom head"), [SMALL133])]
POPUP133 = [(("学滑冰结业奖状", "结业奖状"), ("learn-to-skate passing certificate", "passing certificate"), [PAGE133]),
            (("冰球主场比赛海报", "冰球主场"), ("ice hockey home game poster", "home game poster"), [LARGE133, SCREEN133]),
            (("冰场季卡", "冰场季卡"), ("rink season card", "season card"), [SMALL133])]
FORM133 = [(("冰壶团建体验券", "团建体验券"), ("corporate curling night voucher", "curling night"), [SMALL133, SCREEN133]),
           (("冰壶入门规则卡", "入门规则卡"), ("learn-to-curl rules card", "learn-to-curl"), [SMALL133, PAGE133]),
           (("建会百年纪念刊", "百年纪念刊"), ("club centenary booklet", "centenary booklet"), [PAGE133])]

SIZE_FORMS133 = ["画面定成{s}", "大小：{s}", "尺寸报的是{s}"]
EN_SIZE_FORMS133 = ["it measures {s}", "specced at {s}", "{s} on the dot"]
DEADLINES133 = [("周六冰壶赛会开赛前", "周六冰壶赛会开赛"), ("12月9日傍晚六点前", "12月9日傍晚六点"), ("下周四制冰完成前", "下周四制冰完成"),
                ("圣诞公众场开放前", "圣诞公众场开放"), ("俱乐部锦标赛决赛前", "俱乐部锦标赛决赛"), ("元旦冰上派对前", "元旦冰上派对")]
EN_DEADLINES133 = [("before Saturday's bonspiel draw", "Saturday's bonspiel draw"), ("by 6.30pm on the 9th", "6.30pm on the 9th"),
                   ("before the ice goes in on Thursday", "ice goes in on Thursday"),
                   ("ahead of the club championship final", "club championship final"), ("by the Hogmanay skate", "Hogmanay skate")]
DEADLINE_FORMS133 = ["{t}务必交给我们", "{t}能出来就好", "{t}得交差"]
EN_DEADLINE_FORMS133 = ["we'd want it squared away {t}", "{t} would be a real help", "ideally out {t}"]
CHATTER133 = ["制冰机组的压缩机又报警了", "冰壶石周五送去磨底", "前台的暖手宝都没电了", "二号冰道的卵石点要重新喷", "观众席的暖风机谁开一下"]
EN_CHATTER133 = ["Compressor alarm on the ice plant again", "Stones go off for regrinding on Friday",
                 "Sheet 2 wants re-pebbling before the draw", "Can someone put the gallery heaters on?"]
ACKS133 = ["好的，把俱乐部会徽发我", "收到，这两天出个草稿", "行，沿用去年赛会的配色", "没问题，文字内容谁来确认？"]
EN_ACKS133 = ["Sure, send the club crest over", "Draft in a couple of days", "I'll reuse last year's bonspiel colours",
              "Happy to, who signs off the wording?"]


person133 = novel.person_of(EN_FIRST133, EN_LAST133, PINYIN133, ["Yan", "Cui", "Dai"], RARE133, COMMON133, GIVEN133,
                            rare_share=0.02)


WORDS133 = dict(person=person133, asks=(ASKS133, EN_ASKS133), deadlines=(DEADLINES133, EN_DEADLINES133),
                size_forms=(SIZE_FORMS133, EN_SIZE_FORMS133), deadline_forms=(DEADLINE_FORMS133, EN_DEADLINE_FORMS133),
                mend=novel.as_written)


content133 = novel.content_of(WORDS133, EN_FIRST133, EN_LAST133)


def when133(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "21:38", "昨天 23:02"], ["just now", "7 min ago", "9:38 PM", "Yesterday 11:02 PM"])


def others133(rng, k, n):
    """n more people of the screen (skaters, curlers, coaches) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person133)


def upper1(text):
    return text[0].upper() + text[1:]


def stop(k, text):
    """A spoken line as minutes write it, with its full stop."""
    return text if text[-1] in "?？.。!！" else text + ("." if k["english"] else "。")


PEN133 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
CLUB133 = (["镜湖冰壶俱乐部", "北岸冰壶会", "松岭冰壶社"], ["Lochend Curling Club", "Balquhidder Curling Club", "Kilbrannan Curling Club"])
RINK133 = (["白桦冰场", "松岭冰上中心", "银杉滑冰馆"], ["Craigallan Ice Rink", "Whinmoor Ice Arena", "Glenfarg Rink"])
DOMAINS133 = (["jinghu-curling.cn", "beian-curling.cn", "songling-curling.cn"],
              ["lochendcurling.org.uk", "balquhiddercc.org.uk", "kilbrannancurling.org.uk"])


def house(c, x, y, d):
    """A curling house seen from above: blue ring, white, red button, white centre."""
    for frac, colour in ((1, (40, 90, 190)), (0.66, (250, 250, 252)), (0.4, (200, 40, 50)), (0.14, (250, 250, 252))):
        c.circle(x + d * (1 - frac) / 2, y + d * (1 - frac) / 2, d * frac, colour)


# ---------------------------------------------------------------- looks

def cx_rink_chat(rng, scale, fonts):
    """The rink's floor crew in a group chat on a phone: the duty manager's card of the day's ice, someone
    @-mentioning the resurfacer's driver, the chatter, then the asker (her name over her bubbles) with a photo of
    what is up now, why it wants redoing and the request; a colleague answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content133(rng, *novel.item(rng, CHAT133))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    rink = pick(rng, k, *RINK133)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{r}·场务群(%d)"], ["{r} crew (%d)"]).format(r=rink) % rng.randrange(12, 36)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 300), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    sessions = pick(rng, k, [[("09:30", "公众场"), ("13:00", "冰壶体验课"), ("16:30", "花滑训练"), ("19:45", "冰球联赛")]],
                    [[("9:30", "Public skate"), ("1:00", "Learn to curl"), ("4:30", "Figure skating"), ("7:45", "Hockey league")]])
    items = [(d[4], "ice", "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["晚场散了你开浇冰车", "明早六点记得先开制冰机"],
                                           ["you're on the resurfacer after the late session", "ice plant on at six tomorrow please"])), "meta"),
             (d[2], pick(rng, k, CHATTER133, EN_CHATTER133), "meta"),
             ("time", when133(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    context = pick(rng, k, ["之前那张是打印店随手做的，太糊了", "现在用的还是开业时候印的，都褪色了"],
                   ["The old one was knocked up by the print shop, it's a blur", "What we've got dates from when we opened, it's faded"])
    items.append((k["asker"], context, "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS133, EN_ACKS133), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，明晚给你看", "好，我下班后做"], ["I'll do it, have a look tomorrow night", "On it after my shift"]),
                  "meta"))

    def ice_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 52 + 24 * len(sessions), th["other"], radius=8)
        c.rect(56, y, w, 34, mix(th["other"], th["accent"], 0.25), radius=8)
        c.text(68, y + 9, ui(rng, k, ["今日冰面安排"], ["Today on the ice"]), 13, fg, "chrome", bold=True)
        for j, (t, s) in enumerate(sessions):
            c.text(68, y + 44 + j * 24, t, 13, grey, "time")
            c.text(122, y + 44 + j * 24, s, 13, fg, "meta")
        return y + 64 + 24 * len(sessions)

    def photo(c, name, text, role, y):
        c.rect(56, y, 170, 116, (214, 226, 236), radius=6)
        c.rect(56, y + 70, 170, 46, (236, 242, 248), radius=6)
        c.rect(80, y + 14, 96, 58, (246, 240, 224))
        c.rect(88, y + 24, 60, 6, (170, 168, 160))
        c.rect(88, y + 38, 78, 6, (190, 188, 180))
        house(c, 168, y + 78, 36)
        return y + 128

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"ice": ice_card, "photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_secretary_forward(rng, scale, fonts):
    """A curling club's match secretary forwarding the association's mail, read in a desktop mail client: the folder
    rail, the toolbar, the subject, From (the asker) with her address, To (the designer, signed in) and Cc rows; her
    request and signature, then the forwarded mail with its own From (the association's officer), date and To;
    the competition's dates in it are not the deadline."""
    k = content133(rng, *novel.item(rng, MAIL133), no_size=0.1)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(20, 90, 170), (0, 120, 110), (150, 40, 60)])
    d = k["decoys"]
    me, officer = d[0], d[3]
    i = rng.randrange(3)
    club = (CLUB133[1] if k["english"] else CLUB133[0])[i]
    rink = pick(rng, k, *RINK133)
    c.rect(0, 0, c.w, 52, (246, 247, 249))
    c.rect(0, 52, c.w, 1, rule)
    c.text(22, 15, ui(rng, k, ["邮件"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(240, 10, 480, 32, (255, 255, 255), radius=16, outline=rule)
    c.text(262, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, fg, "meta")
    # the folder rail
    c.rect(16, 68, 176, 38, accent, radius=19)
    c.text(48, 77, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome", bold=True)
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "协会", "赛会", "归档"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Association", "Bonspiels", "Archive"]])
    for j, f in enumerate(folders):
        if j == 0:
            c.rect(0, 122, 206, 32, mix((255, 255, 255), accent, 0.14), radius=16)
            c.text_right(190, 129, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        c.text(32, 129 + j * 38, f, 13, fg, "chrome", bold=j == 0)
    # the reading pane; its text keeps to a readable measure
    x, w = 240, c.w - 280
    tools = ui(rng, k, ["←   归档   删除   标为未读   移至"], ["←   Archive   Delete   Mark unread   Move to"])
    c.text(x, 68, tools, 13, grey, "chrome")
    c.text_right(x + w, 68, ui(rng, k, ["第 3 封，共 41 封"], ["3 of 41"]), 12, grey, "chrome")
    fest = pick(rng, k, ["冬季冰壶公开赛", "镜湖杯混双赛"], ["Winter Open Bonspiel", "Loch Ard Mixed Doubles"])
    subject = ui(rng, k, ["转发：{f} 报名通知"], ["Fwd: {f} - entries now open"]).format(f=fest)
    c.text(x, 102, fit(c, subject, 20, w - 120), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 120) + 12, 106, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (238, 239, 241), "chrome")
    y = 148
    face(c, x, y, 40, k["asker"])
    local = rng.choice(["secretary", "matches", "competitions"])
    tw = 860
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, "<%s@%s>" % (local, (DOMAINS133[1] if k["english"] else DOMAINS133[0])[i]),
           12, grey, "meta")
    c.text(x + 52, y + 22, ui(rng, k, ["发给 {a}，抄送 {b}、{c}"], ["to {a}, cc {b}, {c}"]).format(a=me, b=d[1], c=d[2]), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["12月2日 周二 21:16"], ["Tue 2 Dec, 21:16"]), 12, grey, "time")
    y += 66
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n},"]).format(n=me), 14, fg, "meta", tw) + 6
    y = lines_at(c, x, y, pick(rng, k, ["协会的通知转给你（在下面），今年我们俱乐部也该摆点像样的东西了。",
                                        "公开赛今年轮到我们当东道主，协会的邮件附在下面。"],
                                   ["Forwarding the association's note below; we'd like to look the part this year.",
                                    "We're hosting the open this winter, the association's mail is underneath."]), 14, fg, "meta", tw) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", tw, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", tw) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 赛事干事"], ["Match Secretary, {c}"]).format(c=club), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{e}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                              e=rng.randrange(10000, 99999)), 12, grey, "meta")
    y += 82
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "chrome")
    y += 22
    mail = ui(rng, k, ["saishi@curling-assoc.cn"], ["competitions@curlingassociation.org.uk"])
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年11月28日 周五 10:42", "主题：{f} 报名通知", "收件人：{a}"]],
              [["From: {o} <{m}>", "Date: Fri, 28 Nov 2025 at 10:42", "Subject: {f} - entries now open", "To: {a}"]])
    for line in head:
        y = lines_at(c, x, y, line.format(o=officer, m=mail, f=fest, a=k["asker"]), 12, grey, "quote", tw, 1.45)
    y += 10
    quoted = pick(rng, k, ["各会员俱乐部：{f}定于1月17日至18日在{r}举行，每队四人，可报一名替补。请于12月20日前提交参赛队名单，"
                           "东道主俱乐部请准备现场的赛程与指引物料。协会竞赛部 {o}"],
                  ["Dear member clubs, the {f} will be played at {r} on 17-18 January, teams of four with one alternate. "
                   "Please send your entries by 20 December; the host club looks after the draw and the signs on the day. "
                   "{o}, competitions secretary"]).format(f=fest, r=rink, o=officer)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", tw - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 60 < c.h:
        for j, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
            c.rect(x + j * 120, y + 16, 108, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(x + j * 120 + (108 - c.width(label, 13)) / 2, y + 24, label, 13, fg, "chrome")
    return c, k["truth"]


def cx_committee_minutes(rng, scale, fonts):
    """The curling club committee's minutes in an online document, each speaker's words after their name
    ("name: text"): who chaired and who took the minutes, who came and who sent apologies, the ice, the money,
    the chair opening the promotion item and the asker's request under it, then the actions with their owners;
    a member's comments in the column beside; the document's owner and a viewer at the top."""
    k = content133(rng, *novel.item(rng, MINUTES133))
    c = Canvas(1280, 880, scale, (241, 243, 246), fonts)
    fg, grey, rule = (32, 33, 38), (104, 108, 116), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (0, 128, 96), (176, 60, 40)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB133)
    colon = ": " if k["english"] else "："
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c} 委员会会议纪要（12月3日）"], ["{c} committee minutes, 3 December"]).format(c=club)
    c.text(58, 9, fit(c, title, 16, 640), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 2分钟前已保存"], ["Owner: {n} · saved 2 minutes ago"]).format(n=d[2]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 800
    c.rect(px, 74, pw, 820, (255, 255, 255), outline=rule)
    x, w = px + 56, pw - 112
    c.text(x, 102, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    present = [d[1], d[2], k["asker"], d[3], d[4]]
    rng.shuffle(present)
    sep = ", " if k["english"] else "、"
    y = 148
    head = [(ui(rng, k, ["时间"], ["When"]), pick(rng, k, ["12月3日 周三 19:30，会所二楼"], ["Wed 3 Dec, 7.30pm, clubhouse upstairs"])),
            (pick(rng, k, ["主持"], ["Chair"]), d[1]),
            (pick(rng, k, ["记录"], ["Minutes"]), d[2]),
            (pick(rng, k, ["出席"], ["Present"]), sep.join(present)),
            (pick(rng, k, ["请假"], ["Apologies"]), d[5])]
    for label, value in head:
        c.text(x, y, label + colon, 13, grey, "meta")
        lines_at(c, x + 90, y, value, 13, fg, "meta", w - 90)
        y += 24 if c.width(value, 13) < w - 90 else 44
    y += 14
    anchors = {}

    def item(heading, said, key):
        nonlocal y
        anchors[key] = y
        c.text(x, y, heading, 16, fg, "meta", bold=True)
        y += 30
        for who, text, role in said:
            lines = wrap(c, who + colon + text, 14, w)
            named(c, x, y, lines[0], who, 14, fg, role)
            y += 23
            for line in lines[1:]:
                c.text(x, y, line, 14, fg, role)
                y += 23
            y += 6
        y += 12

    item(pick(rng, k, ["一、冰面与场地"], ["1. Ice and sheets"]),
         [(d[3], stop(k, pick(rng, k, CHATTER133, EN_CHATTER133)), "meta"),
          (d[1], pick(rng, k, ["周日前跟冰场确认一下。", "下次例会前给个答复。"], ["Check with the rink before Sunday.",
                                                                   "Report back at the next meeting."]), "meta")], "ice")
    item(pick(rng, k, ["二、会费与财务"], ["2. Subscriptions"]),
         [(d[4], pick(rng, k, ["会费已收齐三十八人，还差四人，月底前再催一次。"],
                       ["Thirty-eight subs are in, four to chase before the month is out."]), "meta")], "money")
    item(pick(rng, k, ["三、宣传与赛事"], ["3. Promotion and events"]),
         [(d[1], pick(rng, k, ["今年报名的新人多，宣传物料该更新了。", "年底几场活动都要用到印刷品，大家看看缺什么。"],
                       ["More beginners have signed up this year and our printed things look dated.",
                        "We have a run of events before Christmas, so what printing do we need?"]), "meta"),
          (k["asker"], stop(k, asked(rng, k, joined=True)), "body")], "promo")
    c.text(x, y, pick(rng, k, ["行动项"], ["Actions"]), 16, fg, "meta", bold=True)
    y += 30
    actions = [(d[0], pick(rng, k, ["跟进设计稿", "联系设计出稿"], ["to follow up the design", "to brief the designer"])),
               (d[3], pick(rng, k, ["和制冰师约周四重新喷点", "去问冰场能否多订一条冰道"], ["to book re-pebbling with the icemaker",
                                                                     "to ask the rink for an extra sheet"])),
               (d[4], pick(rng, k, ["月底前催缴剩余会费"], ["to chase the outstanding subs"]))]
    for who, what in actions:
        c.rect(x, y + 3, 13, 13, None, outline=grey)
        c.text(x + 24, y, fit(c, who + (" " if k["english"] else "：") + what, 14, w - 24), 14, fg, "meta")
        y += 26
    if y + 40 < 890:
        c.text(x, y + 14, pick(rng, k, ["下次例会：1月7日 周三 19:30"], ["Next meeting: Wed 7 Jan, 7.30pm"]), 13, grey, "meta")
    comments = [(d[5], "@%s %s" % (d[2], pick(rng, k, ["那天我在外地比赛，辛苦帮我记一下", "我下次一定到"],
                                                 ["I was away at a bonspiel, thanks for covering", "I'll be there next time"])),
                 148, "meta", []),
                (d[4], pick(rng, k, ["会费名单已更新到共享表", "还差的四人我私信了"], ["Subs list is updated in the shared folder",
                                                                       "Messaged the four who haven't paid"]),
                 anchors["money"], "resolved", [])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when133, y=74)
    return c, k["truth"]


def cx_bonspiel_thread(rng, scale, fonts):
    """A curling community's thread page: the board's path, the post's byline ("Posted by" the asker, "由 X 发布"),
    its title and flair, the request in its text, the votes and comments; the designer's comment, a member
    @-mentioning another, a third's chatter; the moderators and the coming bonspiels at the side; the signed-in
    member at the top."""
    k = content133(rng, *novel.item(rng, FORUM133))
    dark = rng.random() < 0.3
    bg, card, fg, grey, rule = ((14, 16, 20), (26, 28, 34), (222, 224, 228), (140, 144, 152), (52, 55, 62)) if dark else \
        ((234, 237, 241), (255, 255, 255), (28, 30, 36), (110, 114, 122), (220, 222, 226))
    c = Canvas(1200, 880, scale, bg, fonts)
    accent = rng.choice([(210, 60, 40), (30, 110, 200), (20, 140, 110)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB133)
    c.rect(0, 0, c.w, 56, card)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(22, 12, 32, accent)
    c.text(66, 16, ui(rng, k, ["冰壶圈"], ["Curlnet"]), 18, fg, "chrome", bold=True)
    c.rect(320, 11, 460, 34, mix(card, fg, 0.06), radius=17)
    c.text(344, 19, ui(rng, k, ["搜索社区"], ["Search communities"]), 13, grey, "chrome")
    face(c, c.w - 48, 11, 34, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, fg, "meta")
    mx, mw = 24, 800
    y = 74
    text = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["我们俱乐部今年第一次办赛会，想弄得正式一点。", "去年别的俱乐部的物料都挺好看，我们也不能太寒碜。"],
                   ["Our club is running its first bonspiel this winter and we want it to look right.",
                    "Everyone else's kit looked smart last season, ours didn't."])
    tw = mw - 96
    clines = wrap(c, context, 15, tw)
    blines = wrap(c, text, 15, tw)
    photo = rng.random() < 0.45
    h = 150 + 24 * (len(clines) + len(blines)) + (150 if photo else 0)
    c.rect(mx, y, mw, h, card, radius=8, outline=rule)
    c.rect(mx, y, 48, h, mix(card, fg, 0.03), radius=8)
    c.text(mx + 18, y + 14, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(12, 240))
    c.text(mx + 24 - c.width(votes, 12, True) / 2, y + 36, votes, 12, fg, "chrome", bold=True)
    c.text(mx + 18, y + 56, "▼", 14, grey, "chrome")
    bx = mx + 64
    c.circle(bx, y + 14, 20, accent)
    byline = ui(rng, k, ["c/冰壶赛会 · 由 {n} 发布 · 5小时前"], ["c/bonspiels · Posted by {n} · 5 hours ago"]).format(n=k["asker"])
    named(c, bx + 28, y + 15, fit(c, byline, 12, tw - 28), k["asker"], 12, grey, "time")
    title = pick(rng, k, ["【求设计】{d}", "{c}的{d}，求设计大神"], ["[Design help] {D}", "A {d} for {c}"]).format(d=k["deliverable"],
                                                                                              D=upper1(k["deliverable"]), c=club)
    title = title.replace("A a", "An a").replace("A i", "An i")
    c.text(bx, y + 44, fit(c, title, 20, tw), 20, fg, "meta", bold=True)
    chip(c, bx, y + 78, ui(rng, k, ["求助"], ["Help wanted"]), 11, (255, 255, 255), accent, "chrome")
    yy = y + 110
    for line in clines:
        c.text(bx, yy, line, 15, fg, "meta")
        yy += 24
    for line in blines:
        c.text(bx, yy, line, 15, fg, "body")
        yy += 24
    if photo:  # last year's sheet, photographed from the hack
        c.rect(bx, yy + 6, 260, 136, (232, 238, 244), radius=6)
        c.rect(bx + 120, yy + 6, 20, 136, (214, 224, 234))
        house(c, bx + 80, yy + 30, 90)
        yy += 150
    comments = rng.randrange(4, 19)
    c.text(bx, yy + 12, ui(rng, k, ["{n} 条评论    分享    收藏"], ["{n} comments    Share    Save"]).format(n=comments), 12, grey, "chrome")
    y += h + 16
    c.text(mx + 4, y, ui(rng, k, ["按热度排序"], ["Sort by: Best"]), 12, grey, "chrome")
    y += 26
    replies = [(d[0], pick(rng, k, ACKS133, EN_ACKS133), 0, ui(rng, k, ["3小时前"], ["3h ago"])),
               (d[1], "@%s %s" % (d[2], pick(rng, k, ["你们俱乐部的冰道今年订到几点？", "赛会那周你们谁负责扫冰？"],
                                           ["what time have you got the sheets till this year?", "who's sweeping the ice that week?"])), 0,
                ui(rng, k, ["2小时前"], ["2h ago"])),
               (d[2], pick(rng, k, CHATTER133, EN_CHATTER133), 1, ui(rng, k, ["1小时前"], ["1h ago"])),
               (d[3], pick(rng, k, ["去年那张海报现在还挂在会所墙上", "要是用得着，我有去年的照片"],
                           ["Last year's poster is still up in the clubhouse", "Happy to share last year's photos"]), 0,
                ui(rng, k, ["40分钟前"], ["40m ago"]))]
    shown, bottom = [], y + 16
    for who, said, depth, when in replies:
        lines = wrap(c, said, 14, mw - depth * 40 - 90)
        if bottom + 54 + 22 * len(lines) > c.h - 30:
            break
        shown.append((who, lines, depth, when, bottom))
        bottom += 64 + 22 * len(lines)
    c.rect(mx, y, mw, bottom - y, card, radius=8, outline=rule)
    for who, lines, depth, when, y in shown:
        cx = mx + 20 + depth * 40
        if depth:
            c.rect(cx - 22, y - 8, 2, 40 + 22 * len(lines), rule)
        face(c, cx, y, 28, who)
        c.text(cx + 38, y + 4, who, 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(who, 13, True), y + 5, "· " + when, 12, grey, "time")
        yy = y + 30
        for line in lines:
            c.text(cx + 38, yy, line, 14, fg, "meta")
            yy += 22
        c.text(cx + 38, yy + 4, ui(rng, k, ["▲ {v}   回复"], ["▲ {v}   Reply"]).format(v=rng.randrange(1, 30)), 11, grey, "chrome")
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 24
    about = wrap(c, pick(rng, k, ["各地冰壶赛会的报名、对阵和结果。请友善发言。"],
                         ["Entries, draws and results from bonspiels near and far. Be kind on and off the ice."]), 13, sw - 32)
    c.rect(sx, 74, sw, 100 + 20 * len(about), card, radius=8, outline=rule)
    c.rect(sx, 74, sw, 40, accent, radius=8)
    c.text(sx + 16, 84, ui(rng, k, ["关于 c/冰壶赛会"], ["About c/bonspiels"]), 14, (255, 255, 255), "chrome", bold=True)
    y = 126
    for line in about:
        c.text(sx + 16, y, line, 13, fg, "meta")
        y += 20
    c.text(sx + 16, y + 14, ui(rng, k, ["成员 {n}"], ["{n} members"]).format(n="%d,%03d" % (rng.randrange(2, 30), rng.randrange(1000))), 12,
           grey, "chrome")
    y = 74 + 100 + 20 * len(about) + 16
    c.rect(sx, y, sw, 140, card, radius=8, outline=rule)
    c.text(sx + 16, y + 14, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for j, m in enumerate([d[4]] + others133(rng, k, 1)):
        face(c, sx + 16, y + 48 + j * 40, 26, m)
        c.text(sx + 52, y + 52 + j * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    y += 156
    c.rect(sx, y, sw, 150, card, radius=8, outline=rule)
    c.text(sx + 16, y + 14, ui(rng, k, ["即将举行"], ["Coming up"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, y + 46, pick(rng, k, ["1月10日 松岭混双赛\n1月17日 冬季公开赛\n2月7日 元老杯"],
                                      ["10 Jan  Kilbrannan mixed doubles\n17 Jan  Winter Open\n7 Feb  Veterans' quaich"]), 13, fg, "meta",
             sw - 32, 1.8)
    return c, k["truth"]


def cx_service_ticket(rng, scale, fonts):
    """The rink's service desk open on a ticket: the queue down the left (others' tickets with their requesters), the
    ticket's title and description with the request (its size and date left to the fields), the designer's public
    reply and the duty manager's internal note under it; the properties panel on the right names the requester
    (the asker), the assignee, a follower, the size and the due date; the signed-in agent at the top."""
    k = content133(rng, *novel.item(rng, TICKET133), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 800, scale, (246, 247, 249), fonts)
    fg, grey, rule = (30, 34, 42), (108, 114, 126), (222, 225, 230)
    accent = rng.choice([(3, 54, 61), (40, 60, 140), (120, 40, 90)])
    d = k["decoys"]
    rink = pick(rng, k, *RINK133)
    me = d[5]
    c.rect(0, 0, c.w, 50, accent)
    c.text(20, 14, ui(rng, k, ["{r} · 服务台"], ["{r} · Service desk"]).format(r=rink), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(420, 10, 420, 30, mix(accent, (255, 255, 255), 0.18), radius=4)
    c.text(436, 16, ui(rng, k, ["搜索工单"], ["Search tickets"]), 13, (220, 226, 232), "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, (255, 255, 255), "meta")
    # the queue
    qw = 300
    c.rect(0, 50, qw, c.h - 50, (255, 255, 255))
    c.rect(qw, 50, 1, c.h - 50, rule)
    c.text(18, 66, ui(rng, k, ["未解决的工单"], ["Open tickets"]), 14, fg, "chrome", bold=True)
    c.text_right(qw - 16, 67, str(rng.randrange(9, 40)), 12, grey, "chrome")
    fillers = pick(rng, k, [["3号更衣室门锁坏了", "观众席第二排座椅松动", "租鞋处缺38码冰鞋", "广播音量太小", "停车场灯不亮"]],
                   [["Locker room 3 door won't lock", "Gallery seat row B is loose", "Hire desk is out of size 6 skates",
                     "PA too quiet at rink side", "Car park lights are out"]])
    no = rng.randrange(2100, 2900)
    queue = [(no + 3, fillers[0], d[1]), (no, upper1(k["deliverable"]), k["asker"]), (no - 2, fillers[1], d[2]),
             (no - 5, fillers[2], d[4]), (no - 9, fillers[3], others133(rng, k, 1)[0]), (no - 12, fillers[4], d[3])]
    ages = ui(rng, k, [["2小时", "昨天", "昨天", "周一", "周一", "11月27日"]], [["2h", "yesterday", "yesterday", "Mon", "Mon", "27 Nov"]])
    y = 96
    for (n, what, who), age in zip(queue, ages):
        sel = who == k["asker"]
        if sel:
            c.rect(1, y - 8, qw - 1, 74, mix((255, 255, 255), accent, 0.1))
            c.rect(1, y - 8, 4, 74, accent)
        c.text(18, y, "#%d" % n, 11, grey, "chrome")
        c.text(18, y + 18, fit(c, what, 13, qw - 40), 13, fg, "meta", bold=sel)
        c.text(18, y + 40, fit(c, who, 12, qw - 110), 12, grey, "meta")
        c.text_right(qw - 16, y + 40, age, 11, grey, "time")
        c.rect(0, y + 66, qw, 1, rule)
        y += 74
    # the ticket
    tx, tw = qw + 28, 600
    c.text(tx, 70, "#%d" % no, 13, grey, "chrome")
    chip(c, tx + 60, 68, ui(rng, k, ["待处理"], ["Open"]), 11, (255, 255, 255), (220, 120, 30), "chrome")
    c.text(tx, 98, fit(c, upper1(k["deliverable"]), 21, tw), 21, fg, "meta", bold=True)
    c.text(tx, 132, ui(rng, k, ["通过内部门户提交 · 昨天 16:48"], ["Submitted via staff portal · yesterday 4:48 PM"]), 12, grey, "time")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["经理周一巡场，说现在用的太旧了，想统一换新。\n"],
                    ["The manager walked round on Monday and wants the old ones replaced.\n"]) + text
    lines = wrap(c, text, 14, tw - 32)
    c.rect(tx, 158, tw, 66 + 23 * len(lines), (255, 255, 255), radius=6, outline=rule)
    c.text(tx + 16, 170, ui(rng, k, ["描述"], ["Description"]), 12, grey, "chrome", bold=True)
    yy = 194
    for line in lines:
        c.text(tx + 16, yy, line, 14, fg, "body")
        yy += 23
    c.text(tx + 16, yy + 6, ui(rng, k, ["附件：现场照片.jpg"], ["Attachment: site_photo.jpg"]), 12, accent, "meta")
    y = 158 + 66 + 23 * len(lines) + 20
    notes = [(d[0], pick(rng, k, ACKS133, EN_ACKS133), ui(rng, k, ["公开回复"], ["Public reply"]), (255, 255, 255)),
             (d[3], pick(rng, k, CHATTER133, EN_CHATTER133), ui(rng, k, ["内部备注"], ["Internal note"]), (255, 248, 214))]
    for who, said, kind, fill in notes:
        nl = wrap(c, said, 14, tw - 80)
        h = 50 + 22 * len(nl)
        if y + h > c.h - 90:
            break
        c.rect(tx, y, tw, h, fill, radius=6, outline=rule)
        face(c, tx + 14, y + 12, 30, who)
        c.text(tx + 54, y + 10, who, 13, fg, "meta", bold=True)
        c.text(tx + 62 + c.width(who, 13, True), y + 11, "· " + kind, 12, grey, "chrome")
        yy = y + 32
        for line in nl:
            c.text(tx + 54, yy, line, 14, fg, "meta")
            yy += 22
        y += h + 12
    trail = [(k["asker"], ui(rng, k, ["创建了工单"], ["opened the ticket"]), ui(rng, k, ["昨天 16:48"], ["yesterday 4:48 PM"])),
             (d[5], ui(rng, k, ["指派给 {n}"], ["assigned it to {n}"]).format(n=d[0]), ui(rng, k, ["昨天 17:02"], ["yesterday 5:02 PM"])),
             (d[1], ui(rng, k, ["关注了此工单"], ["started following"]), ui(rng, k, ["今天 09:15"], ["today 9:15 AM"]))]
    for who, what, when in trail:
        if y + 30 > c.h - 90:
            break
        c.circle(tx + 8, y + 6, 8, (190, 196, 206))
        c.text(tx + 26, y, fit(c, "%s %s · %s" % (who, what, when), 12, tw - 30), 12, grey, "meta")
        y += 26
    c.rect(tx, c.h - 74, tw, 54, (255, 255, 255), radius=6, outline=rule)
    c.text(tx + 16, c.h - 56, ui(rng, k, ["回复申请人…"], ["Reply to requester…"]), 13, grey, "chrome")
    # the properties
    rx = tx + tw + 24
    rw = c.w - rx - 20
    c.rect(rx, 66, rw, 404, (255, 255, 255), radius=6, outline=rule)
    c.text(rx + 16, 80, ui(rng, k, ["工单属性"], ["Ticket properties"]), 14, fg, "chrome", bold=True)
    team = pick(rng, k, ["前台", "冰壶部", "青训部", "场务"], ["Front desk", "Curling section", "Junior programme", "Rink crew"])
    rows = [(ui(rng, k, ["申请人"], ["Requester"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Team"]), team, "meta"),
            (ui(rng, k, ["指派给"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Follower"]), d[1], "meta"),
            (ui(rng, k, ["类型"], ["Type"]), ui(rng, k, ["设计 / 印刷"], ["Design / print"]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, rx + 16, 114, rows, (k["asker"], d[0], d[1]), 84, rw - 116, fg, grey, step=40)
    c.rect(rx + 16, y, rw - 32, 1, rule)
    c.text(rx + 16, y + 14, ui(rng, k, ["优先级"], ["Priority"]), 13, grey, "chrome")
    chip(c, rx + 100, y + 10, ui(rng, k, ["普通"], ["Normal"]), 11, fg, (236, 238, 242), "chrome")
    return c, k["truth"]


def cx_scorecard_note(rng, scale, fonts):
    """A curling league scorecard, photographed on the clubhouse table: the printed card with the sheet and draw, the
    two skips' rinks with the ends filled in pen and the umpire's name; under the ends, a note handwritten to the
    designer with the request, signed by the asker; the pencil beside it."""
    k = content133(rng, *novel.item(rng, CARD133), no_size=0.15)
    c = Canvas(1000, 780, scale, (120, 84, 56), fonts)
    d = k["decoys"]
    for j in range(0, 780, 26):  # the table's boards
        c.rect(0, j, 1000, 24, mix((132, 92, 60), (104, 70, 44), rng.uniform(0, 1)))
    club = pick(rng, k, *CLUB133)
    ink, pale = (40, 40, 46), (120, 122, 128)
    x0, y0, w0, h0 = 70, 40, 860, 700
    c.rect(x0 + 6, y0 + 8, w0, h0, (80, 54, 34))
    c.rect(x0, y0, w0, h0, (252, 251, 246))
    c.rect(x0, y0, w0, 62, (28, 70, 140))
    house(c, x0 + 18, y0 + 11, 40)
    c.text(x0 + 72, y0 + 10, club, 17, (255, 255, 255), "chrome", bold=True)
    c.text(x0 + 72, y0 + 36, ui(rng, k, ["俱乐部联赛 · 记分卡"], ["Club league · Scorecard"]), 12, (210, 222, 240), "chrome")
    pen = rng.choice([(24, 44, 130), (30, 30, 36)])
    labels = ui(rng, k, [("冰道", "轮次", "日期")], [("Sheet", "Draw", "Date")])
    vals = ("%d" % rng.randrange(1, 6), "%d" % rng.randrange(1, 9), pick(rng, k, ["12/3"], ["3/12"]))
    for j, (lab, val) in enumerate(zip(labels, vals)):
        c.text(x0 + 30 + j * 200, y0 + 84, lab, 13, pale, "chrome")
        c.rect(x0 + 30 + j * 200 + c.width(lab, 13) + 8, y0 + 102, 110, 1, pale)
        pen_text(c, PEN133, x0 + 46 + j * 200 + c.width(lab, 13), y0 + 78, val, 19, pen, "meta")
    # the ends
    gx, gy = x0 + 30, y0 + 130
    cols = [200] + [52] * 8 + [80]
    heads = [ui(rng, k, ["主将"], ["Skip"])] + [str(e) for e in range(1, 9)] + [ui(rng, k, ["总分"], ["Total"])]
    xs = [gx + sum(cols[:j]) for j in range(len(cols))]
    for j, (hx, hw, hd) in enumerate(zip(xs, cols, heads)):
        c.rect(hx, gy, hw, 34, (228, 234, 244))
        c.text(hx + (10 if j == 0 else (hw - c.width(hd, 13)) / 2), gy + 8, hd, 13, ink, "chrome", bold=True)
    scores = [[0] * 8, [0] * 8]
    for e in range(8):
        scores[rng.randrange(2)][e] = rng.choice([1, 1, 1, 2, 2, 3])
    for r, skip in enumerate([d[1], d[2]]):
        ry = gy + 34 + r * 50
        pen_text(c, PEN133, xs[0] + 10, ry + 10, fit(c, skip, 18, cols[0] - 20), 18, pen, "meta")
        for e in range(8):
            pen_text(c, PEN133, xs[1 + e] + 20, ry + 10, str(scores[r][e]) if scores[r][e] else "–", 19, pen, "meta")
        pen_text(c, PEN133, xs[9] + 30, ry + 10, str(sum(scores[r])), 20, pen, "meta")
    for j in range(3):
        c.rect(gx, gy + 34 + j * 50, sum(cols), 1, pale)
    for hx in xs + [gx + sum(cols)]:
        c.rect(hx, gy, 1, 134, pale)
    uy = gy + 160
    c.text(gx, uy, ui(rng, k, ["裁判"], ["Umpire"]), 13, pale, "chrome")
    pen_text(c, PEN133, gx + 60, uy - 6, d[3], 19, pen, "meta")
    c.text(gx + 360, uy, ui(rng, k, ["记分"], ["Scorer"]), 13, pale, "chrome")
    pen_text(c, PEN133, gx + 420, uy - 6, d[4], 19, pen, "meta")
    # the note, on the card's ruled foot
    ny = uy + 48
    c.text(gx, ny, ui(rng, k, ["备注"], ["Notes"]), 13, pale, "chrome")
    for j in range(7):
        c.rect(gx, ny + 56 + j * 38, w0 - 60, 1, (200, 210, 226))
    pen_text(c, PEN133, gx + 60, ny - 8, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 20, pen, "meta")
    y = ny + 26
    for line in in_pen(c, PEN133, wrap, asked(rng, k, joined=True), 21, w0 - 80):
        if y > y0 + h0 - 130:
            break
        pen_text(c, PEN133, gx + 6, y, line, 21, pen, "body")
        y += 38
    thanks = pick(rng, k, ["谢谢啦！"], ["Cheers!"])
    pen_text(c, PEN133, gx + 6, y, thanks, 20, pen, "meta")
    sign = "—— " + k["asker"] if not k["english"] else "— " + k["asker"]
    sw = in_pen(c, PEN133, lambda c: c.width(sign, 21))
    pen_text(c, PEN133, x0 + w0 - 50 - sw, y + 40, sign, 21, pen, "sender")
    c.rect(40, 748, 240, 12, (236, 190, 60), radius=3)  # the pencil it was written with
    c.rect(270, 748, 18, 12, (240, 200, 170), radius=3)
    photographed(c, rng)
    return c, k["truth"]


def cx_plant_popup(rng, scale, fonts):
    """The ice plant's monitoring dashboard on the duty desk's screen, with a message popping up over its corner:
    the slab, brine and hall readings, a day's curve, the compressors, the alarms with who acknowledged them and
    the shift log; the pop-up's head names the asker, her message holds the request; the engineer on duty and the
    log's author are other names."""
    k = content133(rng, *novel.item(rng, POPUP133))
    c = Canvas(1366, 800, scale, (20, 24, 32), fonts)
    fg, grey, panel, rule = (226, 230, 236), (138, 146, 160), (32, 38, 50), (52, 60, 76)
    ok, warn = (80, 200, 130), (240, 170, 40)
    d = k["decoys"]
    rink = pick(rng, k, *RINK133)
    duty = d[4]
    c.rect(0, 0, c.w, 54, (14, 17, 24))
    c.text(20, 15, ui(rng, k, ["制冰系统监控 · {r}"], ["Ice plant monitor · {r}"]).format(r=rink), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 200, 18, ui(rng, k, ["值班：{n}"], ["On duty: {n}"]).format(n=duty), 13, fg, "meta")
    c.text_right(c.w - 20, 18, ui(rng, k, ["12月4日 22:14"], ["4 Dec 22:14"]), 13, grey, "time")
    tiles = ui(rng, k, [[("冰面温度", "-5.4°C"), ("盐水供液", "-9.6°C"), ("盐水回液", "-7.2°C"), ("馆内湿度", "46%")]],
               [[("Ice surface", "-5.4°C"), ("Brine supply", "-9.6°C"), ("Brine return", "-7.2°C"), ("Hall humidity", "46%")]])
    tw = (c.w - 40 - 3 * 16) / 4
    for j, (label, value) in enumerate(tiles):
        tx = 20 + j * (tw + 16)
        c.rect(tx, 72, tw, 100, panel, radius=8)
        c.text(tx + 18, 86, label, 13, grey, "chrome")
        c.text(tx + 18, 112, value, 30, fg, "chrome", bold=True)
        c.circle(tx + tw - 30, 90, 12, ok if j != 2 or rng.random() < 0.5 else warn)
    # a day's curve of the slab
    gx, gy, gw, gh = 20, 190, 880, 270
    c.rect(gx, gy, gw, gh, panel, radius=8)
    c.text(gx + 18, gy + 14, ui(rng, k, ["冰面温度 · 过去24小时"], ["Ice surface · last 24 hours"]), 13, grey, "chrome")
    for j in range(4):
        c.rect(gx + 50, gy + 60 + j * 50, gw - 70, 1, rule)
        c.text(gx + 14, gy + 52 + j * 50, "-%d" % (4 + j), 11, grey, "chrome")
    v, walk = 0.47, []  # walked back from now, so the curve ends on the slab's reading (-5.4)
    for j in range(60):
        walk.append(v)
        v = min(1, max(0, v + rng.uniform(-0.08, 0.08)))
    points = [(c.px(gx + 50 + j * (gw - 70) / 59), c.px(gy + 60 + v * 150)) for j, v in enumerate(reversed(walk))]
    c.draw.line(points, fill=(90, 170, 250), width=max(1, c.px(2)))
    for j, hour in enumerate(["00:00", "06:00", "12:00", "18:00", "22:00"]):
        c.text(gx + 50 + j * (gw - 110) / 4, gy + gh - 30, hour, 11, grey, "time")
    # the compressors
    cx, cw = gx + gw + 16, c.w - gx - gw - 36
    c.rect(cx, gy, cw, gh, panel, radius=8)
    c.text(cx + 18, gy + 14, ui(rng, k, ["压缩机组"], ["Compressors"]), 13, grey, "chrome")
    states = ui(rng, k, [["运行", "运行", "待机"]], [["Running", "Running", "Standby"]])
    for j, s in enumerate(states):
        c.circle(cx + 18, gy + 56 + j * 46, 14, ok if j < 2 else grey)
        c.text(cx + 44, gy + 52 + j * 46, "C%d" % (j + 1), 14, fg, "chrome", bold=True)
        c.text(cx + 90, gy + 53 + j * 46, s, 13, fg, "chrome")
        c.text_right(cx + cw - 18, gy + 53 + j * 46, "%d%%" % rng.randrange(40, 90) if j < 2 else "0%", 13, grey, "chrome")
    c.text(cx + 18, gy + 210, ui(rng, k, ["下次浇冰：22:40"], ["Next resurface: 22:40"]), 13, fg, "meta")
    # the alarms and the shift log
    ay = gy + gh + 16
    c.rect(20, ay, 880, c.h - ay - 20, panel, radius=8)
    c.text(38, ay + 14, ui(rng, k, ["报警记录"], ["Alarms"]), 13, grey, "chrome")
    heads = ui(rng, k, [["时间", "事件", "级别", "确认人"]], [["Time", "Event", "Level", "Acknowledged by"]])
    ax = [38, 130, 560, 680]
    for hx, hd in zip(ax, heads):
        c.text(hx, ay + 44, hd, 12, grey, "chrome", bold=True)
    alarms = ui(rng, k, [[("21:52", "C2 排气温度偏高", "提示"), ("19:07", "盐水泵 P1 压差低", "警告"), ("15:30", "除湿机滤网到期", "提示"),
                          ("11:48", "浇冰车库门未关", "提示"), ("06:02", "制冰机组启动", "记录")]],
                [[("21:52", "C2 discharge temperature high", "Info"), ("19:07", "Brine pump P1 low differential", "Warning"),
                  ("15:30", "Dehumidifier filter due", "Info"), ("11:48", "Resurfacer bay door open", "Info"),
                  ("06:02", "Ice plant started", "Log")]])
    for j, ((t, what, level), who) in enumerate(zip(alarms, [duty, d[2], d[3], d[3], d[1]])):
        yy = ay + 72 + j * 34
        c.rect(38, yy - 8, 844, 1, rule)
        c.text(ax[0], yy, t, 13, fg, "time")
        c.text(ax[1], yy, what, 13, fg, "meta")
        c.text(ax[2], yy, level, 13, warn if j == 1 else fg, "chrome")
        c.text(ax[3], yy, fit(c, who, 13, 190), 13, fg, "meta")
    c.rect(cx, ay, cw, c.h - ay - 20, panel, radius=8)
    c.text(cx + 18, ay + 14, ui(rng, k, ["交接班记录"], ["Shift log"]), 13, grey, "chrome")
    # the message popping up, measured first: the log shows only what it leaves uncovered
    pw = 420
    text = asked(rng, k, joined=rng.random() < 0.6)
    if rng.random() < 0.5:
        text = pick(rng, k, ["在吗？帮我转给设计一下：", "你跟设计熟，帮忙说一声："], ["Could you pass this on to design? ",
                                                                     "You know the design lot, could you ask them: "]) + text
    lines = wrap(c, text, 14, pw - 90)
    ph = 120 + 22 * len(lines)
    px, py = c.w - pw - 24, c.h - ph - 24
    log = [(d[2], pick(rng, k, ["晚场结束后 C2 温度回落，明早再观察。"], ["C2 settled after the late session, watch it in the morning."])),
           (d[1], pick(rng, k, ["早上花滑训练前冰面要刮一遍。"], ["Shave the ice before the figure skaters in the morning."]))]
    yy = ay + 44
    for who, said in log:
        if yy + 22 + 20 * len(wrap(c, said, 13, cw - 36)) > py - 6:
            break
        c.text(cx + 18, yy, who, 13, fg, "meta", bold=True)
        yy = lines_at(c, cx + 18, yy + 22, said, 13, fg, "meta", cw - 36) + 8
    c.rect(px + 4, py + 6, pw, ph, (6, 8, 12), radius=10)
    c.rect(px, py, pw, ph, (250, 251, 253), radius=10)
    ink, soft = (28, 30, 36), (110, 114, 122)
    c.rect(px + 16, py + 14, 18, 18, rng.choice(gen.AVATARS), radius=4)
    c.text(px + 42, py + 15, ui(rng, k, ["工作微聊 · 现在"], ["Teamtalk · now"]), 11, soft, "chrome")
    c.text_right(px + pw - 16, py + 12, "×", 16, soft, "chrome")
    face(c, px + 16, py + 44, 40, k["asker"])
    head = ui(rng, k, ["{n} 发来一条消息"], ["{n} sent you a message"]).format(n=k["asker"])
    named(c, px + 70, py + 46, fit(c, head, 14, pw - 90), k["asker"], 14, ink, "meta", bold=True)
    yy = py + 70
    for line in lines:
        c.text(px + 70, yy, line, 14, ink, "body")
        yy += 22
    bx = px + 70
    for label in ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark as read"]]):
        bw = c.width(label, 12) + 28
        c.rect(bx, py + ph - 40, bw, 28, (236, 238, 242), radius=6)
        c.text(bx + 14, py + ph - 34, label, 12, ink, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_form_mail(rng, scale, fonts):
    """A form's new-response mail read on a phone, the newest of a thread of them: the form service sends them (no
    person's name in From) to the phone's owner; the earlier ones folded above with a line of another's answers;
    the open one's fields, the asker's name in the name field, what she needs, the size, the date and her note with
    the request; the form's owner named in the footer."""
    k = content133(rng, *novel.item(rng, FORM133), no_size=0.1, no_deadline=0.1)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    purple = (103, 58, 183)
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB133)
    gen.status_bar(c, th, rng)
    c.text(12, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, th["accent"], "chrome")
    c.text_right(c.w - 16, 40, "∧   ∨", 15, th["accent"], "chrome")
    form = ui(rng, k, ["设计需求登记"], ["Design request form"])
    subject = ui(rng, k, ["「{f}」有一条新回复"], ["New response to \"{f}\""]).format(f=form)
    y = lines_at(c, 16, 74, subject, 18, fg, "meta", c.w - 32, 1.35, bold=True) + 6
    sender = ui(rng, k, ["表单通知"], ["Forms"])

    def logo(x, y, s):
        c.rect(x, y, s, s, purple, radius=s * 0.2)
        for j, f in enumerate((0.5, 0.5, 0.32)):
            c.rect(x + s * 0.26, y + s * (0.27 + j * 0.2), s * f, s * 0.08, (255, 255, 255))

    # the earlier notifications, folded
    earlier = [(d[2], pick(rng, k, ["前台", "青训"], ["Front desk", "Juniors"]), ui(rng, k, ["11月28日"], ["28 Nov"])),
               (d[3], pick(rng, k, ["会员服务", "场务"], ["Members' desk", "Rink crew"]), ui(rng, k, ["11月25日"], ["25 Nov"]))]
    for who, team, when in earlier[:rng.randrange(1, 3)]:
        c.rect(0, y, c.w, 1, mix(th["bg"], fg, 0.1))
        logo(16, y + 12, 28)
        c.text(54, y + 10, sender, 13, fg, "meta", bold=True)
        c.text_right(c.w - 16, y + 11, when, 11, grey, "time")
        preview = ui(rng, k, ["姓名 {n} · 所在部门 {t} · 需要做什么 …"], ["Name {n} · Section {t} · What do you need? …"]).format(n=who, t=team)
        c.text(54, y + 30, fit(c, preview, 12, c.w - 70), 12, grey, "meta")
        y += 56
    c.rect(0, y, c.w, 1, mix(th["bg"], fg, 0.1))
    y += 12
    logo(16, y, 38)
    c.text(64, y, sender, 14, fg, "meta", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["08:12"], ["8:12 AM"]), 11, grey, "time")
    c.text(64, y + 20, fit(c, ui(rng, k, ["发给 {n}"], ["to {n}"]).format(n=me), 12, c.w - 90), 12, grey, "meta")
    y += 54
    x, w = 28, c.w - 56
    fields = [(ui(rng, k, ["姓名"], ["Name"]), k["asker"], "sender"),
              (ui(rng, k, ["所在部门"], ["Section"]), pick(rng, k, ["冰壶部", "青训", "会员服务", "赛事组"],
                                                          ["Curling section", "Juniors", "Members' desk", "Competitions"]), "meta"),
              (ui(rng, k, ["需要做什么"], ["What do you need?"]), upper1(k["deliverable"]), "meta"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["什么时候要"], ["Needed by"]), dash(due(k)), "body")]
    note = wrap(c, asked(rng, k, size=False, deadline=False), 14, w)
    owner = wrap(c, ui(rng, k, ["此表单由 {n} 创建。不想再收到通知？"], ["{n} owns this form. Stop these notifications?"]).format(n=d[1]),
                 11, w)
    c.rect(12, y, c.w - 24, 72 + 50 * len(fields) + 18 + 21 * len(note) + 64 + 17 * len(owner) + 8, th["panel"], radius=10)
    c.rect(12, y, c.w - 24, 8, purple, radius=4)
    y += 22
    c.text(x, y, form, 15, fg, "chrome", bold=True)
    c.text(x, y + 22, club, 12, grey, "meta")
    y += 50
    for label, value, role in fields:
        c.text(x, y, label, 11, grey, "chrome")
        c.text(x, y + 17, fit(c, value, 15, w), 15, fg, role)
        y += 50
    c.text(x, y, ui(rng, k, ["补充说明"], ["Anything else?"]), 11, grey, "chrome")
    y += 18
    for line in note:
        c.text(x, y, line, 14, fg, "body")
        y += 21
    y += 12
    label = ui(rng, k, ["查看全部回复"], ["View all responses"])
    c.rect(x, y, c.width(label, 13) + 32, 34, th["accent"], radius=17)
    c.text(x + 16, y + 8, label, 13, (255, 255, 255), "chrome")
    y += 52
    for line in owner:
        c.text(x, y, line, 11, grey, "meta")
        y += 17
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    for j, label in enumerate(ui(rng, k, [["回复", "转发", "归档", "删除"]], [["Reply", "Forward", "Archive", "Delete"]])):
        c.text(24 + j * 92, c.h - 36, label, 12, th["accent"], "chrome")
    return c, k["truth"]


LOOKS133 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS133, "novel133.")
