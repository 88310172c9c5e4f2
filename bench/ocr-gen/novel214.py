#!/usr/bin/python3 -B
"""A two-hundred-and-fourteenth group of screens, all from rope-access technicians and window cleaners (a
rope-access crew's group chat on a phone with a wind-at-height card and a photo of a drop down a facade in it,
a contracts manager's mail read on a tablet in split view with the building manager's earlier mail quoted under
her note, a method statement's draft in an online document with its comment column, the depot's whiteboard of
the week's drops photographed with a handwritten card taped to it, a form tool's responses open on one
technician's answers, the office phone system's voicemail inbox in a browser with one message's transcript
open beside the list, the kit register on a desktop with a chat message's pop-up over its corner, a
field-service job open on a phone at its internal request), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel214.py --out DIR [--seed novel214] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel214.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, pen_text, photographed
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON214 = "包季左燕翟项车靳"
RARE214 = "蹇戢"
GIVEN214 = ["索晴", "垂川", "悬青", "窗明", "岚升", "缆舟", "峭安", "登霄", "澈朗", "垂峰", "镜川", "攀霁", "攀远", "澄霄", "峭云"]
EN_FIRST214 = ["Wiremu", "Aroha", "Tamati", "Mereana", "Rawiri", "Anahera", "Gediminas", "Vaida", "Saulius", "Ausra"]
EN_LAST214 = ["Parata", "Rewiti", "Tipene", "Kazlauskas", "Petrauskas", "Windebank", "Steeples", "Toplis", "Craggs", "Pennycott",
              "Blenkiron"]
PINYIN214 = ["Bao Suoqing", "Ji Chuichuan", "Zuo Xuanqing", "Yan Lansheng", "Zhai Chelang", "Xiang Dengxiao"]

ASKS214 = ["劳驾设计给做一个{d}", "{d}还得靠设计帮忙", "我们队想要个{d}，劳您设计", "设计那边能不能排个{d}"]
EN_ASKS214 = ["Could design rope in a {d} for the crew?", "We could do with a {d} from design", "Would design be able to sort a {d}?",
              "The team could really use a {d}"]
# site boards and barrier panels are measured large, tags and stickers small, notices as sheets, posts in pixels, vans
# down their sides, vests across the back
LARGE214 = ([("宽4.75米 高0.85米", "4.75m×0.85m"), ("275×115厘米", "275cm×115cm"), ("3450×1350mm", "3450mm×1350mm"), ("A0 竖着立", "A0")],
            [("4.75 m wide by 0.85 m tall", "4.75m×0.85m"), ("275 x 115 cm", "275cm×115cm"), ("3450 x 1350 mm", "3450mm×1350mm"),
             ("A0, upright on a stand", "A0")])
SMALL214 = ([("104×76毫米", "104mm×76mm"), ("A7 覆膜防水", "A7"), ("6.3×9.7厘米", "6.3cm×9.7cm"), ("72×24毫米", "72mm×24mm")],
            [("104 x 76 mm", "104mm×76mm"), ("A7, wipeable", "A7"), ("6.3 by 9.7 cm", "6.3cm×9.7cm"), ("72 x 24 mm", "72mm×24mm")])
PAGE214 = ([("A4 竖版只印正面", "A4"), ("218×286毫米", "218mm×286mm"), ("A3 贴公告栏", "A3")],
           [("A4, front only", "A4"), ("218 x 286 mm", "218mm×286mm"), ("A3 for the lift lobby boards", "A3")])
SCREEN214 = ([("1080*1430 竖图", "1080×1430"), ("1920*660 横幅", "1920×660"), ("1680*880", "1680×880")],
             [("1080 x 1430 px", "1080×1430"), ("1920 by 660, for the website", "1920×660"), ("1680 by 880 pixels", "1680×880")])
VEST214 = ([("背部 310×190毫米", "310mm×190mm"), ("29×17厘米", "29cm×17cm")],
           [("310 x 190 mm across the back", "310mm×190mm"), ("29 by 17 cm", "29cm×17cm")])
VAN214 = ([("车侧 485×155厘米", "485cm×155cm"), ("宽5.2米 高1.65米", "5.2m×1.65m")],
          [("485 x 155 cm along each side", "485cm×155cm"), ("5.2 m by 1.65 m", "5.2m×1.65m")])
CARD214 = ([("95×215毫米", "95mm×215mm"), ("9.5×21.5厘米", "9.5cm×21.5cm")], [("95 x 215 mm", "95mm×215mm"), ("9.5 by 21.5 cm", "9.5cm×21.5cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT214 = [(("绳索技工招募海报", "技工招募"), ("rope technicians wanted poster", "technicians wanted"), [LARGE214, SCREEN214]),
           (("高空班组背心背标", "背心背标"), ("back patch for the crew's vests", "vest back patch"), [VEST214]),
           (("安全帽编号贴", "安全帽编号"), ("set of helmet number stickers", "helmet number"), [SMALL214])]
MAIL214 = [(("外墙清洗住户告示", "住户告示"), ("notice to residents about the facade clean", "notice to residents"), [PAGE214, LARGE214]),
           (("楼下警戒围挡画面", "警戒围挡"), ("set of ground-floor barrier panels", "barrier panel"), [LARGE214]),
           (("大堂电梯口提示海报", "电梯口提示"), ("lobby lift notice", "lift notice"), [PAGE214, LARGE214])]
DOC214 = [(("现场作业告示牌", "作业告示牌"), ("rope works site board", "rope works board"), [LARGE214]),
          (("高空救援流程图", "救援流程图"), ("rope rescue flowchart", "rescue flowchart"), [PAGE214]),
          (("绳位安全提示卡", "安全提示卡"), ("drop-by-drop safety prompt card", "safety prompt card"), [SMALL214, PAGE214])]
BOARD214 = [(("擦窗完工门挂牌", "门挂牌"), ("\"glass all clean\" card for the door", "all-clean card"), [CARD214]),
            (("面包车车身侧贴", "车身侧贴"), ("side graphics for the new van", "van side graphics"), [VAN214]),
            (("小区擦窗上门宣传单", "上门宣传单"), ("round-the-estate leaflet", "estate leaflet"), [PAGE214, SMALL214])]
FORM214 = [(("官网绳索作业栏目横图", "栏目横图"), ("banner for the rope access page of the website", "rope access page"), [SCREEN214]),
           (("报价函信头模板", "报价函信头"), ("quotation letterhead", "quotation letterhead"), [PAGE214]),
           (("投标资质介绍页", "资质介绍"), ("tender credentials page", "credentials page"), [PAGE214, SCREEN214])]
VOICE214 = [(("地面落物警戒牌", "落物警戒"), ("pavement closed sign for under the drops", "pavement closed sign"), [LARGE214, PAGE214]),
            (("慈善速降活动海报", "慈善速降"), ("charity abseil poster", "charity abseil"), [LARGE214, SCREEN214]),
            (("擦洗效果对比图", "效果对比"), ("clean-versus-grime comparison post", "comparison post"), [SCREEN214])]
KIT214 = [(("绳索检验吊牌", "检验吊牌"), ("set of rope inspection tags", "inspection tags"), [SMALL214]),
          (("装备柜标识贴", "装备柜"), ("set of kit cage labels", "kit cage labels"), [SMALL214]),
          (("年度装备检验证书", "检验证书"), ("annual gear check certificate", "gear check certificate"), [PAGE214])]
JOB214 = [(("吊篮作业时间告示", "作业时间告示"), ("cradle working hours notice", "working hours notice"), [PAGE214, LARGE214]),
          (("玻璃幕墙清洗季宣传单", "清洗季"), ("curtain wall cleaning season leaflet", "cleaning season"), [PAGE214]),
          (("业主群作业通知图", "作业通知图"), ("residents' group works update graphic", "works update"), [SCREEN214])]

SIZE_FORMS214 = ["幅面放到{s}", "画面拉到{s}", "稿子出成{s}"]
EN_SIZE_FORMS214 = ["{s}, to be exact", "the size wants to be {s}", "going up at {s}"]
DEADLINES214 = [("吊篮进场前", "吊篮进场"), ("6月12日上午十点半前", "6月12日上午十点半"), ("业委会开会前", "业委会开会"),
                ("周四第一条绳下放前", "周四第一条绳下放"), ("年度装备检验前", "年度装备检验"), ("台风季开始前", "台风季开始")]
EN_DEADLINES214 = [("before the cradle goes up", "cradle goes up"), ("by 10:30am on the 12th", "10:30am on the 12th"),
                   ("ahead of the tenants' association meeting", "tenants' association meeting"),
                   ("before Thursday's first drop", "Thursday's first drop"), ("by the annual kit inspection", "annual kit inspection")]
DEADLINE_FORMS214 = ["{t}要贴到位", "{t}得落实", "{t}交过来就成"]
EN_DEADLINE_FORMS214 = ["{t}, if it's not a bother", "all tied off {t}", "over to me {t}"]
CHATTER214 = ["三号楼顶的锚点还没验收", "下午风大，十二楼以上先停", "新到的下降器放在仓库第二格", "纯水机滤芯该换了", "谁把刮条装错箱了"]
EN_CHATTER214 = ["Anchors on block C still need signing off", "Wind's up, nothing above the 12th this afternoon",
                 "New descenders are on the second shelf", "The water-fed pole filter wants changing",
                 "Who packed the squeegee channels in the wrong box?"]
ACKS214 = ["好，先把大楼照片发我", "收到，明天给你两个方向", "行，我沿用公司那套蓝色", "没问题，上面写什么谁来拍板？"]
EN_ACKS214 = ["Sure, send me a photo of the building", "Two ideas by tomorrow", "I'll keep to our usual blue",
              "Fine by me, who's signing off the words?"]


person214 = novel.person_of(EN_FIRST214, EN_LAST214, PINYIN214, ["Bao", "Zhai", "Xiang"], RARE214, COMMON214, GIVEN214,
                            rare_share=0.02)


WORDS214 = dict(person=person214, asks=(ASKS214, EN_ASKS214), deadlines=(DEADLINES214, EN_DEADLINES214),
                size_forms=(SIZE_FORMS214, EN_SIZE_FORMS214), deadline_forms=(DEADLINE_FORMS214, EN_DEADLINE_FORMS214),
                mend=novel.as_written)


content214 = novel.content_of(WORDS214, EN_FIRST214, EN_LAST214)


def when214(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "06:58", "昨天 19:27"], ["just now", "6 min ago", "6:58 AM", "Yesterday 7:27 PM"])


def others214(rng, k, n):
    """n more people of the screen (technicians, building managers, residents) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person214)


HAND214 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
MARKER214 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
FIRM214 = (["明澈高空清洗", "垂岭绳索工程"], ["Clearview Rope Access", "Highpane Window Services"])
FIRM_MAIL214 = {"明澈高空清洗": "mingche-gaokong.cn", "垂岭绳索工程": "chuiling-rope.cn",
                "Clearview Rope Access": "clearviewropeaccess.co.uk", "Highpane Window Services": "highpane.co.uk"}
BUILDINGS214 = (["云锦大厦", "临江汇金中心", "南湖公寓7栋", "星桥写字楼"], ["Harbourgate Tower", "Skelwith House", "Ellerby Court", "The Lanterns"])
HIVIS, ROPE, BACKUP = (250, 150, 20), (230, 110, 30), (40, 120, 200)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def facade(c, x, y, w, h, wall, glass, drops, at):
    """A block's face as a phone photographs it from below: floors of windows, and for each drop a working line and
    its backup down from the roof with a technician on them, helmet and hi-vis, at a height of at (0 roof, 1 foot)."""
    c.rect(x, y, w, h, wall)
    cols, rows = 5, 8
    gw, gh = w / cols, h / rows
    for i in range(cols):
        for j in range(rows):
            c.rect(x + i * gw + 4, y + j * gh + 4, gw - 8, gh - 8, glass)
    c.rect(x - 2, y - 4, w + 4, 6, mix(wall, (0, 0, 0), 0.3))  # the parapet
    for n, t in zip(range(drops), at):
        rx = x + w * (0.3 + 0.4 * n)
        c.rect(rx, y, 2, h * 0.9, ROPE)
        c.rect(rx + 5, y, 2, h * 0.9, BACKUP)
        ty = y + h * t
        c.circle(rx - 5, ty, 11, (250, 250, 250))
        c.rect(rx - 4, ty + 11, 12, 18, HIVIS, radius=2)
        c.rect(rx - 2, ty + 29, 3, 12, (50, 50, 60))
        c.rect(rx + 4, ty + 29, 3, 12, (50, 50, 60))


def tape(c, x, y, w, h, colour=(236, 230, 200)):
    """A strip of masking tape holding paper to a board."""
    c.rect(x, y, w, h, colour)
    c.rect(x, y + h - 2, w, 2, mix(colour, (0, 0, 0), 0.12))


# ---------------------------------------------------------------- looks

def cx_rope_chat(rng, scale, fonts):
    """A rope-access crew's group chat on a phone: the supervisor @-mentioning a technician about the morning, a
    wind-at-height card another shares in, chatter, then the asker (her name over her bubbles), now and then a
    photo of a drop down a facade, and the request; a technician answers quoting her; the phone's owner writes on
    the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content214(rng, *novel.item(rng, CHAT214))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    firm = pick(rng, k, *FIRM214)
    gen.status_bar(c, th, rng)
    title = pick(rng, k, ["{f}·绳索队(%d)", "{f}放绳群(%d)"], ["{f} ropes (%d)", "{f} crew (%d)"]).format(f=firm) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    site = pick(rng, k, *BUILDINGS214)
    speeds = sorted(rng.sample(range(14, 58), 3))
    verdict = ui(rng, k, ["{h}点后12层以上停工"], ["Stop above L12 after {h}pm"]) if speeds[2] >= 36 else \
        ui(rng, k, ["全天可以放绳"], ["Fine for drops all day"])
    wind = (site, ui(rng, k, [["地面", "12层", "屋面"]], [["Ground", "Level 12", "Roof"]]), speeds, verdict.format(h=rng.choice([2, 3, 4])))
    items = [("time", ui(rng, k, ["周一 06:52"], ["Mon 6:52 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早七点楼下集合，带两根备用绳", "你的下降器记得交去检验"],
                                            ["meet downstairs at 7 tomorrow, bring two spare ropes",
                                             "hand your descender in for its check"])), "meta"),
             (d[4], "wind", "meta"),
             (d[2], pick(rng, k, CHATTER214, EN_CHATTER214), "meta"),
             ("time", when214(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "facade", "meta"))
    items.append((k["asker"], pick(rng, k, ["楼下好几个人问我们是哪家公司的", "客户说我们的人穿得跟别家分不出来"],
                                   ["Half the street asked who we were today", "The client says our lads look like any other firm's"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS214, EN_ACKS214), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周三前给你们看", "好，今晚先打个草稿"], ["Leave it with me, you'll see it Wednesday",
                                                                      "I'll get a first go done tonight"]), "meta"))
    sky = rng.choice([(150, 196, 232), (186, 200, 214)])
    heights = (rng.uniform(0.2, 0.5), rng.uniform(0.35, 0.65))

    def photo(c, name, text, role, y):
        c.rect(56, y, 190, 150, sky, radius=6)
        facade(c, 76, y + 16, 150, 134, (214, 210, 200), (120, 150, 176), 2, heights)
        return y + 162

    def wind_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 168, th["other"], radius=8)
        c.text(70, y + 10, ui(rng, k, ["高空风速 · 明天"], ["Wind at height · tomorrow"]), 11, grey, "chrome", bold=True)
        c.text(70, y + 30, fit(c, wind[0], 13, w - 28), 13, fg, "meta", bold=True)
        for j, (level, v) in enumerate(zip(wind[1], wind[2])):
            yy = y + 56 + j * 24
            c.text(70, yy, level, 12, fg, "meta")
            colour = (70, 170, 90) if v < 30 else (230, 160, 40) if v < 45 else (210, 70, 60)
            c.rect(140, yy + 5, v * 2.2, 8, colour, radius=4)
            c.text_right(56 + w - 12, yy, "%d km/h" % v, 12, grey, "meta")
        c.rect(56, y + 134, w, 1, mix(th["other"], fg, 0.1))
        c.text(70, y + 142, fit(c, wind[3], 12, w - 28), 12, fg, "meta")
        return y + 180

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"facade": photo, "wind": wind_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_split_mail(rng, scale, fonts):
    """A contracts manager's mail read on a tablet held sideways in split view: the inbox down the left (the
    building manager's, the kit supplier's and the asker's among them), the message on the right with From (the
    asker), To (the designer) and Cc rows, her note with the request and her signature, and under it the building
    manager's earlier mail quoted with its own header line."""
    k = content214(rng, *novel.item(rng, MAIL214), no_size=0.1)
    c = Canvas(1180, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(0, 122, 255), (200, 60, 50), (30, 130, 100)])
    d = k["decoys"]
    me, manager = d[0], d[3]
    firm = pick(rng, k, *FIRM214)
    site = pick(rng, k, *BUILDINGS214)
    # the tablet's own bar
    c.text(22, 8, ui(rng, k, ["9:41  6月3日周二"], ["9:41  Tue 3 Jun"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 8, "%d%%" % rng.randrange(30, 99), 12, fg, "chrome")
    # the list
    lw = 380
    c.rect(0, 30, lw, c.h - 30, (247, 247, 249))
    c.rect(lw, 30, 1, c.h - 30, rule)
    c.text(20, 44, ui(rng, k, ["< 邮箱"], ["< Mailboxes"]), 14, accent, "chrome")
    c.text_right(lw - 20, 44, ui(rng, k, ["编辑"], ["Edit"]), 14, accent, "chrome")
    c.text(20, 72, ui(rng, k, ["收件箱"], ["Inbox"]), 26, fg, "chrome", bold=True)
    c.rect(16, 116, lw - 32, 34, (232, 232, 236), radius=10)
    c.text(36, 124, ui(rng, k, ["搜索"], ["Search"]), 14, grey, "chrome")
    subject = capital(pick(rng, k, ["{s}：{d}", "{d}，帮忙瞧瞧"], ["{s}: the {d}", "The {d} ({s})"]).format(d=k["deliverable"], s=site))
    supplier = pick(rng, k, [("新批静力绳到货通知", "您订购的静力绳已发出……"), ("装备送检回执", "本次送检的装备均已合格……")],
                    [("Your rope order has shipped", "Thanks for your order, it's on its way…"),
                     ("Kit back from its inspection", "Everything sent in has passed…")])
    rows = [(d[4], supplier[0], supplier[1], False),
            (k["asker"], subject, pick(rng, k, ["物业那边来信了，见下方……", "楼管发来的邮件在下面……"],
                                          ["The building manager wrote, see below…", "Mail from the building is underneath…"]), True),
            (manager, pick(rng, k, ["{s} 外墙清洗安排"], ["{s} facade clean"]).format(s=site),
             pick(rng, k, ["各位好，贵司下周起在我楼……"], ["Hello, ahead of your facade clean…"]), False),
            (d[5], pick(rng, k, ["锚点年检报告"], ["Anchor test certificates"]), pick(rng, k, ["附件是今年的检测报告……"],
                                                                                ["Attached are this year's…"]), False),
            (others214(rng, k, 1)[0], pick(rng, k, ["询价：商铺玻璃门头清洗"], ["Quote for a shopfront clean?"]),
             pick(rng, k, ["你好，想问一下每月一次……"], ["Hi, could you let me know the monthly…"]), False),
            (d[2], pick(rng, k, ["下周轮班"], ["Rota for next week"]), pick(rng, k, ["周三我请假，和{n}换一天……"],
                                                                           ["Can I swap Wednesday with {n}…"]).format(n=d[1]), False),
            (pick(rng, k, ["高空作业协会"], ["Rope Access Network"]), pick(rng, k, ["六月会员通讯"], ["June members' newsletter"]),
             pick(rng, k, ["本期：新版救援规范解读……"], ["This month: the new rescue guidance…"]), False)]
    stamps = ui(rng, k, [["08:15", "07:54", "昨天", "周日", "5月30日", "5月29日", "5月27日"]],
                [["08:15", "07:54", "Yesterday", "Sunday", "30/05", "29/05", "27/05"]])
    y = 166
    for i, (who, subj, preview, sel) in enumerate(rows):
        if y + 92 > c.h:
            break
        if sel:
            c.rect(8, y - 6, lw - 16, 88, accent, radius=10)
        ink, soft = ((255, 255, 255), (230, 236, 248)) if sel else (fg, grey)
        if i < 2 and not sel:
            c.circle(6, y + 6, 8, accent)
        c.text(24, y, fit(c, who, 14, lw - 140), 14, ink, "meta", bold=True)
        c.text_right(lw - 22, y + 2, stamps[i], 12, soft, "time")
        c.text(24, y + 22, fit(c, subj, 13, lw - 48), 13, ink, "meta")
        c.text(24, y + 42, fit(c, preview, 13, lw - 48), 13, soft, "meta")
        if not sel:
            c.rect(24, y + 82, lw - 24, 1, rule)
        y += 94
    # the message
    x = lw + 32
    w = c.w - x - 32
    for i, b in enumerate(ui(rng, k, [["旗标", "移动", "删除", "回复", "新邮件"]], [["Flag", "Move", "Trash", "Reply", "Compose"]])):
        c.text_right(c.w - 24 - i * 78, 44, b, 13, accent, "chrome")
    c.rect(lw + 1, 70, c.w - lw - 1, 1, rule)
    face(c, x, 88, 44, k["asker"])
    c.text(x + 56, 88, k["asker"], 16, fg, "sender", bold=True)
    address = "%s@%s" % (rng.choice(["contracts", "ops", "office"]), FIRM_MAIL214[firm])
    c.text(x + 56 + c.width(k["asker"], 16, True) + 10, 91, fit(c, address, 12, w - 300), 12, grey, "meta")
    c.text_right(x + w, 90, ui(rng, k, ["今天 07:54"], ["Today, 07:54"]), 12, grey, "time")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("To:", "Cc:")])
    lw2 = max(c.width(lb, 13) for lb in labels) + 6
    c.text(x + 56, 114, labels[0], 13, grey, "chrome")
    c.text(x + 56 + lw2, 114, me, 13, accent, "meta")
    c.text(x + 56, 134, labels[1], 13, grey, "chrome")
    c.text(x + 56 + lw2, 134, d[1], 13, accent, "meta")
    c.rect(x, 164, w, 1, rule)
    y = lines_at(c, x, 180, subject, 19, fg, "meta", w, 1.35, bold=True) + 10
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{s}的物业来信了（见下方），我们下周开始在那边放绳。", "下面是楼管发来的邮件，住户那边得提前打招呼。"],
                   ["The building manager at {s} has written (see below); we start dropping there next week.",
                    "Mail from the building underneath: the residents need telling before we start."]).format(s=site)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, pick(rng, k, ["{f} · 合同经理"], ["Contracts lead · {f}"]).format(f=firm), 12, grey, "meta")
    c.text(x, y + 40, pick(rng, k, ["电话 186 {a:04d} {b:04d}"], ["Mobile 07711 {c:06d}"]).format(
        a=rng.randrange(10000), b=rng.randrange(10000), c=rng.randrange(10 ** 6)), 12, grey, "meta")
    y += 78
    mail = pick(rng, k, ["fuwu@huijin-wuye.cn", "kefu@nanhu-wuye.cn"], ["facilities@skelwithestates.co.uk", "manager@ellerbylettings.co.uk"])
    head = ui(rng, k, ["2025年6月2日 16:05，{m} <{a}> 写道："], ["On 2 Jun 2025, at 16:05, {m} <{a}> wrote:"]).format(m=manager, a=mail)
    y = lines_at(c, x, y, head, 12, grey, "quote", w) + 6
    quoted = pick(rng, k, ["各位好：贵司下周起在我楼进行外墙清洗，请提前张贴告示，告知住户作业时间和楼下警戒范围。"
                           "作业期间大堂东门暂停使用。如有需要请随时联系。{s}物业客服部"],
                  ["Hello, ahead of your facade clean starting next week, please make sure residents are told the working "
                   "hours and which parts of the ground floor will be closed off. The east door of the lobby will be shut "
                   "while you work. Do get in touch if you need anything. {s} facilities team"]).format(s=site)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.55)
    if y + 26 < c.h - 16:
        c.text(x + 14, y + 4, manager, 13, grey, "quote")
        y += 26
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
    return c, k["truth"]


def cx_method_statement(rng, scale, fonts):
    """A method statement's draft in an online document, its comment column open: the scope with its author's
    byline, the crew with their levels, the site's signage and exclusion zone, the rescue plan; the asker opens a
    thread on the heading her request belongs to and the designer answers in it; another's comment @-mentions
    someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content214(rng, *novel.item(rng, DOC214))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (200, 90, 20), (40, 120, 80)])
    d = k["decoys"]
    site = pick(rng, k, *BUILDINGS214)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["作业方案：{s} 外立面清洗", "{s} 绳索作业方案"], ["RAMS: {s} facade clean", "{s} rope access RAMS"]) \
        .format(s=site)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 3分钟前编辑过"], ["Owner: {n} · edited 3 min ago"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    c.text(x, 142, pick(rng, k, ["版本 0.3 · 草稿"], ["Rev 0.3 · draft"]), 12, grey, "meta")
    y = 176
    c.text(x, y, pick(rng, k, ["1. 作业范围"], ["1. Scope of work"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, pick(rng, k, ["编写：{n}"], ["Prepared by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["南、西两个立面的玻璃及窗框清洗，共十四条绳位，从屋面永久锚点下放，预计五个工作日。"],
                               ["Glass and frames on the south and west elevations, fourteen drops from the permanent roof "
                                "anchors, about five working days."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["2. 作业人员"], ["2. Crew"]), 17, fg, "meta", bold=True)
    y += 34
    crew = [d[3]] + others214(rng, k, 3)
    levels = pick(rng, k, [["三级 · 主管", "二级", "一级", "一级"]], [["Level 3 · supervisor", "Level 2", "Level 1", "Level 1"]])
    ty = y
    for who, level in zip(crew, levels):
        c.text(x, y, fit(c, who, 13, 300), 13, fg, "meta")
        c.text(x + 330, y, level, 13, grey, "meta")
        y += 24
    y += 20
    rescue = "救援" in k["truth"]["title_key"] or "rescue" in k["truth"]["title_key"]
    heads = [pick(rng, k, ["3. 现场标识与警戒区"], ["3. Signage and exclusion zone"]), pick(rng, k, ["4. 救援预案"], ["4. Rescue plan"])]
    texts = [pick(rng, k, ["楼下按绳位设警戒区，出入口张贴告示，警戒带外留出行人通道。"],
                  ["An exclusion zone under each drop, notices at every entrance, and a walkway kept open outside the tape."]),
             pick(rng, k, ["每组至少两人，随身携带救援包，主管负责指挥，五分钟内完成下放救援。"],
                  ["At least two on every drop with a rescue kit, the supervisor leading; a casualty lowered within five "
                   "minutes."])]
    anchor = 0
    for j, (head, text) in enumerate(zip(heads, texts)):
        mine = (j == 1) == rescue
        if mine:
            anchor = y
            c.rect(x - 3, y - 3, c.width(head, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
        c.text(x, y, head, 17, fg, "meta", bold=True)
        y = lines_at(c, x, y + 36, text, 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["5. 天气限制"], ["5. Weather limits"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 36, pick(rng, k, ["屋面风速超过每小时36公里、下雨或能见度不足时停止作业，由主管决定是否收绳。"],
                                ["Work stops when wind on the roof passes 36 km/h, in rain, or in poor light; the supervisor "
                                 "calls the ropes in."]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["锚点检测日期要写上", "第三条绳位要避开空调外机"],
                                               ["put the anchor test date in here", "drop three has to miss the aircon units"])), h1, "meta", []),
                (d[3], pick(rng, k, ["人员证书已核对", "等级都对上了"], ["Tickets checked", "Levels all correct"]), ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), anchor, "body", [(d[0], pick(rng, k, ACKS214, EN_ACKS214))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when214, y=74)
    return c, k["truth"]


def cx_depot_whiteboard(rng, scale, fonts):
    """The depot's whiteboard, photographed: the week's drops in marker (day, building, how many ropes, the crew),
    a printed kit inspection notice with its inspector held on by a magnet, and an index card taped on with the
    request handwritten to the designer and signed by the asker under it; the marker tray below."""
    k = content214(rng, *novel.item(rng, BOARD214), no_size=0.15)
    wall = rng.choice([(196, 198, 196), (214, 206, 190)])
    c = Canvas(1040, 780, scale, wall, fonts)
    d = k["decoys"]
    c.rect(26, 24, 988, 690, (170, 174, 180))
    c.rect(36, 34, 968, 670, (248, 249, 250))
    for i in range(3):  # the ghosts of last week's writing, where nothing is written now
        c.rect(rng.uniform(520, 620), rng.uniform(470, 560), rng.uniform(60, 120), 10, (240, 242, 244), radius=5)
    c.rect(80, 714, 880, 18, (160, 164, 170))  # the tray
    for i, col in enumerate([(30, 30, 34), (30, 80, 180), (190, 40, 40)]):
        c.rect(140 + i * 120, 708, 90, 14, col, radius=6)
    ink = rng.choice([(24, 60, 150), (30, 32, 36)])
    red = (190, 40, 40)
    # all of it is the crew's own writing, in the crew's language
    pen_text(c, MARKER214, 64, 54, pick(rng, k, ["本周放绳安排"], ["DROPS THIS WEEK"]), 26, ink, "chrome")
    heads = pick(rng, k, [["日期", "大楼", "绳数", "班组"]], [["Day", "Building", "Drops", "Crew"]])
    xs = [64, 150, 360, 440]
    for xx, h in zip(xs, heads):
        pen_text(c, MARKER214, xx, 104, h, 17, red, "chrome")
    c.rect(60, 132, 560, 2, ink)
    days = pick(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    sites = BUILDINGS214[1 if k["english"] else 0]
    crews = [d[1], d[2], d[4]] + others214(rng, k, 2)
    y = 148
    for i, day in enumerate(days):
        pen_text(c, MARKER214, xs[0], y, day, 17, ink, "meta")
        pen_text(c, MARKER214, xs[1], y, in_pen(c, MARKER214, fit, sites[i % len(sites)], 17, 200), 17, ink, "meta")
        pen_text(c, MARKER214, xs[2], y, str(rng.randrange(2, 9)), 17, ink, "meta")
        pen_text(c, MARKER214, xs[3], y, in_pen(c, MARKER214, fit, crews[i], 17, 176), 17, ink, "meta")
        y += 46
    pen_text(c, MARKER214, 64, y + 10, pick(rng, k, ["风速超过 36 km/h 不放绳！"], ["NO DROPS OVER 36 KM/H WIND!"]), 17, red, "meta")
    # the inspection notice
    nx, ny, nw, nh = 80, 470, 400, 210
    c.rect(nx + 3, ny + 4, nw, nh, (200, 202, 206))
    c.rect(nx, ny, nw, nh, (255, 255, 255))
    c.rect(nx, ny, nw, 40, (250, 200, 40))
    c.text(nx + 16, ny + 10, pick(rng, k, ["装备检验到期提醒"], ["KIT INSPECTION DUE"]), 16, (30, 30, 30), "chrome", bold=True)
    lines = pick(rng, k, [["所有静力绳、下降器、安全带", "请于本月20日前交回仓库", "未检验的装备一律停用", "检验员：{n}"]],
                 [["All ropes, descenders and harnesses", "back to the store by the 20th", "Anything not checked is quarantined",
                   "Inspector: {n}"]])
    for j, ln in enumerate(lines):
        c.text(nx + 16, ny + 58 + j * 28, fit(c, ln.format(n=d[5]), 14, nw - 32), 14, (40, 40, 44), "meta")
    c.circle(nx + nw / 2 - 12, ny - 10, 24, (40, 40, 44))
    # a tally the crew keep in marker
    pen_text(c, MARKER214, 650, 600, pick(rng, k, ["安全作业天数"], ["DAYS WITHOUT AN INCIDENT"]), 17, ink, "chrome")
    pen_text(c, MARKER214, 650, 628, str(rng.randrange(40, 400)), 40, (20, 120, 60), "meta")
    # the index card, as long as what is written on it
    lines = in_pen(c, HAND214, wrap, asked(rng, k, joined=True), 19, 310)
    cx, cy, cw, ch = 630, 70, 350, 58 + 34 * len(lines) + 110
    c.rect(cx + 4, cy + 5, cw, ch, (210, 212, 216))
    c.rect(cx, cy, cw, ch, (254, 254, 250))
    c.rect(cx, cy + 46, cw, 2, (230, 120, 120))
    for j in range((ch - 84) // 34):
        c.rect(cx, cy + 84 + j * 34, cw, 1, (186, 204, 232))
    tape(c, cx + 20, cy - 10, 70, 22)
    tape(c, cx + cw - 90, cy - 10, 70, 22)
    pen = rng.choice([(30, 50, 140), (36, 36, 40)])
    pen_text(c, HAND214, cx + 18, cy + 14, pick(rng, k, ["致 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 58
    for ln in lines:
        pen_text(c, HAND214, cx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND214, cx + 18, y, pick(rng, k, ["多谢！"], ["Ta, much obliged!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND214, cx + cw - 26 - in_pen(c, HAND214, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_form_answers(rng, scale, fonts):
    """A form tool's responses tab open on one answer to the firm's design request form: the asker's name in the
    first answer, her crew, what she wants and why, the size and the date, the manager to sign it off and who else
    to tell; the form's owner signed in at the top, the count of responses and the arrows between them."""
    k = content214(rng, *novel.item(rng, FORM214), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 1040, scale, rng.choice([(240, 235, 248), (232, 240, 250), (236, 244, 238)]), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (26, 115, 232), (15, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM214)
    c.rect(0, 0, c.w, 64, white)
    c.rect(20, 16, 26, 32, accent, radius=4)
    form = ui(rng, k, ["美工需求单 · {f}"], ["Design ask form · {f}"]).format(f=firm)
    c.text(60, 20, fit(c, form, 17, 600), 17, fg, "chrome")
    face(c, c.w - 52, 14, 36, d[0])
    c.text_right(c.w - 64, 23, d[0], 13, grey, "meta")
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    total = rng.randrange(9, 40)
    tx = c.w / 2 - 160
    for i, t in enumerate(tabs):
        label = t + (" %d" % total if i == 1 else "")
        c.text(tx, 70 + 4, label, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 98, c.width(label, 14, True), 3, accent)
        tx += c.width(label, 14, True) + 50
    c.rect(0, 101, c.w, 1, rule)
    x, w = (c.w - 760) / 2, 760
    c.rect(x, 118, w, 132, white, radius=8, outline=rule)
    c.rect(x, 118, w, 8, accent, radius=4)
    c.text(x + 24, 140, ui(rng, k, ["{n} 条回复"], ["{n} responses"]).format(n=total), 20, fg, "chrome")
    individual = ui(rng, k, [["摘要", "问题", "单个"]], [["Summary", "Question", "Individual"]])
    for i, t in enumerate(individual):
        c.text(x + 24 + i * 130, 180, t, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
    c.rect(x + 24 + 260, 200, c.width(individual[2], 13, True), 3, accent)
    n = rng.randrange(2, total)
    nav = ui(rng, k, ["<  第 {i} 条，共 {n} 条  >"], ["<  {i} of {n}  >"]).format(i=n, n=total)
    c.text_right(x + w - 24, 146, nav, 14, fg, "chrome")
    c.text(x + 24, 218, ui(rng, k, ["提交于 2025年6月3日 07:42"], ["Submitted 3 Jun 2025, 07:42"]), 12, grey, "time")
    y = 264
    team = pick(rng, k, ["绳索一组", "擦窗组", "吊篮组"], ["Rope team A", "Window round", "Cradle crew"])
    why = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        reason = {"栏目横图": "官网那一页还是三年前的照片。", "rope access page": "That page of the website still has photos from three years ago.",
                  "报价函信头": "现在的报价还是用Word默认格式发的。", "quotation letterhead": "Our quotes still go out on a plain Word page.",
                  "资质介绍": "招标文件里要求附上这个。", "credentials page": "The tender pack asks for one."}
        why = reason[k["truth"]["title_key"]] + (" " if k["english"] else "") + why
    questions = [(ui(rng, k, ["提交人姓名"], ["Your name"]), k["asker"], "sender"),
                 (ui(rng, k, ["你在哪个班组"], ["Your team"]), team, "meta"),
                 (ui(rng, k, ["这次要做啥？"], ["What's the job?"]), capital(k["deliverable"]), "meta"),
                 (ui(rng, k, ["说说具体情况"], ["Tell us a bit more"]), why, "body"),
                 (ui(rng, k, ["尺寸（如已知）"], ["Size (if known)"]), dash(k["size_text"]), "body"),
                 (ui(rng, k, ["哪天前要到手？"], ["Needed for"]), dash(due(k)), "body"),
                 (ui(rng, k, ["由谁审批"], ["Manager signing it off"]), d[1], "meta"),
                 (ui(rng, k, ["还要抄送给谁？"], ["Anyone else to keep posted?"]), "%s, %s" % (d[2], d[3]) if k["english"]
                  else "%s、%s" % (d[2], d[3]), "meta")]
    for q, answer, role in questions:
        lines = wrap(c, answer, 14, w - 48)
        h = 62 + 22 * len(lines)
        if y + h > c.h - 8:
            break
        c.rect(x, y, w, h, white, radius=8, outline=rule)
        c.text(x + 24, y + 14, q, 14, fg, "chrome")
        yy = y + 40
        for ln in lines:
            c.text(x + 24, yy, ln, 14, fg, role)
            yy += 22
        c.rect(x + 24, yy + 2, min(w - 48, max(160, c.width(lines[0], 14) + 10)), 1, rule)
        y += h + 10
    return c, k["truth"]


def cx_voicemail_inbox(rng, scale, fonts):
    """The office phone system's voicemail inbox in a browser: the mailbox's owner and extension, a table of the
    messages left (caller, number, when, how long), the asker's row picked and its message open in the panel
    beside it, her name over the player and the transcript with the request; the designer is greeted in it."""
    k = content214(rng, *novel.item(rng, VOICE214), no_size=0.15)
    c = Canvas(1320, 800, scale, (246, 247, 249), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (224, 226, 230)
    accent = rng.choice([(0, 120, 200), (210, 90, 30), (20, 140, 110)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM214)
    site = pick(rng, k, *BUILDINGS214)
    # the browser's chrome
    c.rect(0, 0, c.w, 38, (222, 224, 228))
    c.rect(12, 8, 230, 30, (246, 247, 249), radius=6)
    c.text(26, 14, ui(rng, k, ["语音信箱 - 云话机"], ["Voicemail - Cloud PBX"]), 12, fg, "chrome")
    c.rect(0, 38, c.w, 38, (246, 247, 249))
    c.rect(110, 44, 620, 26, white, radius=13)
    c.text(128, 49, "pbx.%s/voicemail" % FIRM_MAIL214[firm], 12, grey, "chrome")
    c.rect(0, 76, c.w, 1, rule)
    # the portal
    c.rect(0, 77, 210, c.h - 77, mix(accent, (0, 0, 0), 0.55))
    c.text(20, 94, ui(rng, k, ["云话机"], ["Cloud PBX"]), 17, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["呼叫记录", "语音信箱", "分机", "转接规则", "通讯录"]],
                             [["Call log", "Voicemail", "Extensions", "Call forwarding", "Contacts"]])):
        if i == 1:
            c.rect(0, 136 + i * 42, 210, 40, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 147 + i * 42, m, 13, (232, 236, 240), "chrome", bold=i == 1)
    ext = rng.randrange(201, 260)
    c.text(232, 96, ui(rng, k, ["语音信箱"], ["Voicemail"]), 20, fg, "chrome", bold=True)
    c.text(232, 126, ui(rng, k, ["信箱：{n} · 分机 {e}"], ["Mailbox: {n} · ext. {e}"]).format(n=d[0], e=ext), 12, grey, "meta")
    # the table
    tx, tw = 232, 560
    c.rect(tx, 156, tw, c.h - 176, white, radius=6, outline=rule)
    heads = ui(rng, k, [["来电人", "号码", "时间", "时长"]], [["Caller", "Number", "Received", "Length"]])
    cols = [tx + 44, tx + 230, tx + 380, tx + 500]
    for xx, h in zip(cols, heads):
        c.text(xx, 170, h, 12, grey, "chrome", bold=True)
    c.rect(tx, 196, tw, 1, rule)

    def number():  # a mobile as the callers' country writes it
        if k["english"]:
            return "07%d%02d %06d" % (rng.choice([3, 5, 8]), rng.randrange(100), rng.randrange(10 ** 6))
        return "1%d%d %04d %04d" % (rng.choice([3, 5, 8]), rng.randrange(10), rng.randrange(10000), rng.randrange(10000))

    mine = (k["asker"], number(), ui(rng, k, ["今天 07:12"], ["Today 07:12"]), "0:%02d" % rng.randrange(38, 59), True)
    rows = [(d[3], number(), ui(rng, k, ["今天 08:03"], ["Today 08:03"]), "0:%02d" % rng.randrange(10, 40), False, True),
            (mine[0], mine[1], mine[2], mine[3], True, True),
            (None, number(), ui(rng, k, ["昨天 18:44"], ["Yesterday 18:44"]), "0:07", False, False),
            (d[2], number(), ui(rng, k, ["昨天 12:26"], ["Yesterday 12:26"]), "1:%02d" % rng.randrange(60), False, False),
            (d[4], number(), ui(rng, k, ["6月1日 16:51"], ["1 Jun 16:51"]), "0:%02d" % rng.randrange(15, 59), False, False),
            (d[5], number(), ui(rng, k, ["5月31日 10:02"], ["31 May 10:02"]), "0:%02d" % rng.randrange(15, 59), False, False)]
    rows += [(who, number(), when, "0:%02d" % rng.randrange(8, 59), False, False)
             for who, when in zip(others214(rng, k, 2), ui(rng, k, [["5月30日 09:15", "5月28日 14:47"]], [["30 May 09:15", "28 May 14:47"]]))]
    y = 208
    for who, num, when, length, sel, new in rows:
        if sel:
            c.rect(tx + 1, y - 10, tw - 2, 46, mix(white, accent, 0.12))
            c.rect(tx + 1, y - 10, 4, 46, accent)
        if new:
            c.circle(tx + 18, y + 5, 9, accent)
        c.text(cols[0], y, fit(c, who or ui(rng, k, ["未知号码"], ["Unknown caller"]), 13, 176), 13, fg, "meta", bold=new)
        c.text(cols[1], y + 1, num, 12, grey, "meta")
        c.text(cols[2], y + 1, when, 12, grey, "time")
        c.text(cols[3], y + 1, length, 12, grey, "time")
        c.rect(tx + 1, y + 36, tw - 2, 1, rule)
        y += 46
    c.text(tx + 20, c.h - 50, ui(rng, k, ["共 {n} 条 · 第 1 页"], ["{n} messages · page 1"]).format(n=len(rows) + rng.randrange(3, 9)), 12,
           grey, "chrome")
    # the open message
    px = tx + tw + 20
    pw = c.w - px - 24
    c.rect(px, 156, pw, c.h - 176, white, radius=6, outline=rule)
    face(c, px + 20, 176, 48, k["asker"])
    c.text(px + 80, 178, fit(c, k["asker"], 18, pw - 100), 18, fg, "sender", bold=True)
    c.text(px + 80, 204, "%s · %s" % (mine[1], mine[2]), 12, grey, "meta")
    c.rect(px + 20, 244, pw - 40, 44, (244, 245, 248), radius=22)
    c.circle(px + 28, 250, 32, accent)
    c.text(px + 39, 255, "▶", 14, white, "chrome")
    c.rect(px + 74, 264, pw - 170, 4, rule, radius=2)
    c.rect(px + 74, 264, (pw - 170) * 0.3, 4, accent, radius=2)
    c.text_right(px + pw - 36, 258, mine[3], 12, grey, "time")
    for i, b in enumerate(ui(rng, k, [["回拨", "转发到邮箱", "下载", "删除"]], [["Call back", "Send to email", "Download", "Delete"]])):
        c.text(px + 20 + i * (pw - 40) / 4, 304, b, 12, accent, "chrome")
    c.rect(px + 20, 332, pw - 40, 1, rule)
    c.text(px + 20, 348, ui(rng, k, ["留言转写"], ["Transcript"]), 13, fg, "chrome", bold=True)
    y = 378
    greeting = pick(rng, k, ["{n}，我这刚从{s}楼顶落地。", "喂，{n}，我在{s}这边。"],
                    ["Hi {n}, just come down off the roof at {s}.", "Morning {n}, I'm over at {s}."]).format(n=d[0], s=site)
    y = lines_at(c, px + 20, y, greeting, 14, fg, "meta", pw - 40, 1.6)
    y = lines_at(c, px + 20, y, asked(rng, k, joined=True), 14, fg, "body", pw - 40, 1.6)
    y = lines_at(c, px + 20, y, pick(rng, k, ["有事打我电话，谢谢。"], ["Ring me back if you need anything, ta."]), 14, fg, "meta", pw - 40,
                 1.6) + 12
    c.text(px + 20, y, ui(rng, k, ["转写由系统自动生成，可能有误"], ["Transcribed automatically and may contain mistakes"]), 11, grey, "chrome")
    y += 40
    c.rect(px + 20, y, pw - 40, 1, rule)
    c.text(px + 20, y + 16, ui(rng, k, ["与该号码的通话"], ["Calls with this number"]), 13, fg, "chrome", bold=True)
    calls = ui(rng, k, [[("昨天 17:06", "已接听", "3:12"), ("5月29日 08:20", "未接", ""), ("5月26日 12:41", "已拨出", "1:05")]],
               [[("Yesterday 17:06", "Answered", "3:12"), ("29 May 08:20", "Missed", ""), ("26 May 12:41", "Outgoing", "1:05")]])
    y += 46
    for when, what, length in calls:
        if y + 30 > c.h - 24:
            break
        c.text(px + 20, y, when, 12, grey, "time")
        c.text(px + 200, y, what, 12, fg, "chrome")
        c.text_right(px + pw - 20, y, length, 12, grey, "time")
        y += 26
    return c, k["truth"]


def cx_kit_register(rng, scale, fonts):
    """The firm's kit register on a desktop: every rope, descender, ascender and harness with its serial, the last
    and the next inspection, who inspected it and its state, the store's keeper signed in; a chat app's pop-up
    over the lower right corner, the asker's name over her message holding the request, with its reply box."""
    k = content214(rng, *novel.item(rng, KIT214))
    c = Canvas(1360, 820, scale, (244, 245, 247), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 225, 230)
    accent = rng.choice([(220, 120, 0), (30, 110, 190), (40, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM214)
    keeper = d[5]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 15, ui(rng, k, ["装备档案"], ["Gear log"]), 17, white, "chrome", bold=True)
    c.text(150, 17, fit(c, firm, 13, 300), 13, mix(white, accent, 0.3), "chrome")
    face(c, c.w - 46, 10, 32, keeper)
    c.text_right(c.w - 56, 17, keeper, 13, white, "meta")
    x, w = 24, c.w - 48
    total = rng.randrange(80, 240)
    c.text(x, 72, ui(rng, k, ["全部装备（{n}）"], ["All kit ({n})"]).format(n=total), 18, fg, "chrome", bold=True)
    xx = x + 260
    for i, f in enumerate(ui(rng, k, [["全部", "即将到期", "停用"]], [["All", "Due soon", "Quarantined"]])):
        xx = chip(c, xx, 74, f, 12, white if i == 0 else fg, accent if i == 0 else (228, 230, 234), "chrome")
    c.rect(c.w - 340, 68, 316, 32, white, radius=6, outline=rule)
    c.text(c.w - 326, 75, ui(rng, k, ["搜索编号或序列号"], ["Search ID or serial"]), 13, grey, "chrome")
    heads = ui(rng, k, [["编号", "装备", "序列号", "上次检验", "下次到期", "检验员", "状态"]],
               [["ID", "Item", "Serial", "Last check", "Next due", "Inspected by", "State"]])
    cols = [x + 16, x + 110, x + 460, x + 640, x + 790, x + 940, x + 1150]
    c.rect(x, 116, w, c.h - 136, white, radius=6, outline=rule)
    for cx_, h in zip(cols, heads):
        c.text(cx_, 130, h, 12, grey, "chrome", bold=True)
    c.rect(x, 156, w, 1, rule)
    kit = pick(rng, k, [["静力绳 10.5mm 50米", "静力绳 11mm 80米", "下降器", "胸式上升器", "手式上升器", "全身式安全带", "安全帽",
                         "缓冲系带", "钢制主锁 ×10", "后备保护器", "坐板", "救援包"]],
               [["Static rope 10.5 mm, 50 m", "Static rope 11 mm, 80 m", "Descender", "Chest ascender", "Hand ascender",
                 "Full-body harness", "Helmet", "Shock-absorbing lanyard", "Steel karabiners ×10", "Back-up device", "Work seat",
                 "Rescue kit"]])
    states = ui(rng, k, [["在用", "即将到期", "停用"]], [["In service", "Due soon", "Quarantined"]])
    shades = [((222, 244, 228), (20, 110, 50)), ((255, 240, 200), (140, 90, 0)), ((252, 222, 222), (170, 40, 40))]
    inspectors = [d[1], d[2], d[4]]
    y = 170
    for i, item in enumerate(kit):
        if y + 36 > c.h - 24:
            break
        s = rng.choice([0, 0, 0, 1, 2])
        last = (rng.randrange(1, 6), rng.randrange(1, 29))  # a six-monthly check; due soon when it falls this month
        nxt = "2025-06-%02d" % rng.randrange(10, 29) if s == 1 else "2025-%02d-%02d" % (last[0] + 6, last[1]) if s == 0 else "—"
        c.text(cols[0], y, "RA-%03d" % (100 + i * 7), 13, grey, "meta")
        c.text(cols[1], y, item, 13, fg, "meta")
        c.text(cols[2], y, "%s%05d" % (rng.choice(["PZ", "KV", "SN"]), rng.randrange(100000)), 13, grey, "meta")
        c.text(cols[3], y, "2024-12-%02d" % last[1] if s == 1 else "2025-%02d-%02d" % last, 13, fg, "time")
        c.text(cols[4], y, nxt, 13, fg, "time")
        c.text(cols[5], y, fit(c, inspectors[i % 3], 13, 190), 13, fg, "meta")
        chip(c, cols[6], y - 3, states[s], 11, shades[s][1], shades[s][0], "chrome")
        c.rect(x + 1, y + 30, w - 2, 1, rule)
        y += 44
    c.text(x + 16, c.h - 50, ui(rng, k, ["第 1–{n} 条，共 {t} 条"], ["1–{n} of {t}"]).format(n=len(kit), t=total), 12, grey,
           "chrome")
    # the pop-up
    why = {"检验吊牌": "这批装备检完要重新挂牌。", "inspection tags": "The whole lot gets re-tagged after inspection.",
           "装备柜": "装备柜这周刚换了新的。", "kit cage labels": "The new kit cages went in this week.",
           "检验证书": "甲方的审核要看检验的凭证。", "gear check certificate": "The client's auditor wants proof of the checks."}
    context = why[k["truth"]["title_key"]] if rng.random() < 0.5 else ""
    pw = 400
    said = [(ln, "meta") for ln in wrap(c, context, 13, pw - 88)] + \
        [(ln, "body") for ln in wrap(c, asked(rng, k, joined=rng.random() < 0.5), 13, pw - 88)]
    ph = 132 + 20 * len(said)
    px, py = c.w - pw - 20, c.h - ph - 20
    hide_under(c, px, py, pw + 4, ph + 6)
    c.rect(px + 3, py + 5, pw, ph, (176, 180, 186), radius=10)
    c.rect(px, py, pw, ph, (252, 252, 253), radius=10)
    c.rect(px + 16, py + 14, 16, 16, accent, radius=4)
    c.text(px + 40, py + 14, ui(rng, k, ["绳队通"], ["Droplink"]), 11, grey, "chrome")
    c.text_right(px + pw - 16, py + 13, ui(rng, k, ["现在  ×"], ["now  ×"]), 11, grey, "time")
    face(c, px + 16, py + 44, 40, k["asker"])
    c.text(px + 68, py + 44, fit(c, k["asker"], 14, pw - 90), 14, fg, "sender", bold=True)
    yy = py + 66
    for ln, role in said:
        c.text(px + 68, yy, ln, 13, fg, role)
        yy += 20
    c.rect(px + 16, py + ph - 50, pw - 32, 34, white, radius=6, outline=rule)
    c.text(px + 28, py + ph - 42, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_job_request(rng, scale, fonts):
    """A field-service job open on a phone: the building and its address, the site contact, the crew lead and the
    job's dates in label and value rows, then its internal request card raised by the asker (label and value:
    raised by, assigned to the designer, the size and the date needed, her note with the request), the job's
    log under it and the action bar at the foot."""
    k = content214(rng, *novel.item(rng, JOB214), no_size=0.1, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "light", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(230, 110, 20), (20, 110, 200), (30, 140, 100)])
    white = (255, 255, 255)
    d = k["decoys"]
    site = pick(rng, k, *BUILDINGS214)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 50, accent)
    c.text(14, 42, "<", 18, white, "chrome")
    job = "J-%04d" % rng.randrange(1000, 9999)
    c.text(38, 42, ui(rng, k, ["工单 {j}"], ["Job {j}"]).format(j=job), 17, white, "chrome", bold=True)
    c.text_right(c.w - 14, 44, "···", 16, white, "chrome")
    x, w = 14, c.w - 28
    y = 90
    c.rect(x, y, w, 186, white, radius=10, outline=rule)
    c.text(x + 14, y + 12, fit(c, site, 16, w - 110), 16, fg, "meta", bold=True)
    chip(c, x + w - 80, y + 12, ui(rng, k, ["进行中"], ["On site"]), 11, (20, 110, 50), (222, 244, 228), "chrome")
    c.text(x + 14, y + 38, pick(rng, k, ["滨湖路 88 号", "江滨大道 1266 号"], ["14 Wharf Street", "Quayside, Level 2"]), 12, grey, "meta")
    rows = [(ui(rng, k, ["驻场联系人"], ["On-site contact"]), d[3], "meta"),
            (ui(rng, k, ["班组长"], ["Crew lead"]), d[1], "meta"),
            (ui(rng, k, ["作业"], ["Work"]), ui(rng, k, ["外立面清洗 · {n} 条绳"], ["Facade clean · {n} drops"]).format(n=rng.randrange(4, 16)),
             "meta"),
            (ui(rng, k, ["日期"], ["Dates"]), ui(rng, k, ["6月9日 – 6月13日"], ["9–13 June"]), "time")]
    face_rows(c, x + 14, y + 64, rows, (d[3], d[1]), 96, w - 124, fg, grey, step=30)
    y += 198
    for i, t in enumerate(ui(rng, k, [["详情", "请求 (1)", "照片", "记录"]], [["Details", "Requests (1)", "Photos", "Log"]])):
        tx = x + i * w / 4
        c.text(tx + 8, y, t, 13, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx + 8, y + 22, c.width(t, 13, True), 3, accent)
    c.rect(0, y + 25, c.w, 1, rule)
    y += 38
    note = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        note = pick(rng, k, ["业主群里一直在问什么时候擦到他们家。", "物业希望作业前三天贴出来。"],
                    ["Residents keep asking in their group when we'll reach them.",
                     "The managing agent wants it up three days before we start."]) + (" " if k["english"] else "") + note
    nlines = wrap(c, note, 14, w - 28)
    h = 212 + 21 * len(nlines)
    c.rect(x, y, w, h, white, radius=10, outline=rule)
    c.text(x + 14, y + 12, ui(rng, k, ["内部请求 · 设计 / 印刷"], ["Internal request · Design / print"]), 13, accent, "chrome", bold=True)
    rows = [(ui(rng, k, ["发起人"], ["Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["要用日期"], ["Needed by"]), dash(due(k)), "body")]
    yy = face_rows(c, x + 14, y + 40, rows, (k["asker"], d[0]), 96, w - 124, fg, grey, step=32)
    c.text(x + 14, yy + 4, ui(rng, k, ["说明"], ["Note"]), 13, grey, "chrome")
    yy += 28
    for ln in nlines:
        c.text(x + 14, yy, ln, 14, fg, "body")
        yy += 21
    y += h + 14
    log = [(d[2], ui(rng, k, ["上传了 4 张照片"], ["added 4 photos"]), "08:14"),
           (d[1], ui(rng, k, ["签到 · 屋面"], ["checked in on the roof"]), "07:31"),
           (None, ui(rng, k, ["工单已派发"], ["Job dispatched"]), ui(rng, k, ["昨天"], ["Yesterday"]))]
    y = timeline(c, x + 4, y, w - 8, log, (fg, grey, accent), bottom=90, step=28, cut=70) + 10
    files = pick(rng, k, [["立面照片_南.jpg", "住户名单.pdf"], ["锚点布置图.pdf", "屋面照片.jpg"]],
                 [["south_elevation.jpg", "resident_list.pdf"], ["anchor_plan.pdf", "roof_photo.jpg"]])
    if y + 26 + 38 * len(files) < c.h - 70:  # the job's attachments, where the log leaves room
        c.text(x + 4, y, ui(rng, k, ["附件（{n}）"], ["Attachments ({n})"]).format(n=len(files)), 13, grey, "chrome", bold=True)
        y += 26
        for f in files:
            c.rect(x, y, w, 34, white, radius=6, outline=rule)
            c.rect(x + 10, y + 8, 14, 18, (219, 68, 55) if f.endswith("pdf") else (66, 133, 244), radius=2)
            c.text(x + 34, y + 9, f, 13, fg, "meta")
            y += 38
    c.rect(0, c.h - 64, c.w, 64, th["bar"])
    c.rect(0, c.h - 64, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["补充备注", "拍照", "完工"]], [["Add note", "Photo", "Complete"]])):
        bw = (c.w - 40) / 3
        bx = 14 + i * (bw + 6)
        c.rect(bx, c.h - 52, bw, 38, accent if i == 2 else th["panel"], radius=8)
        c.text(bx + (bw - c.width(b, 13)) / 2, c.h - 43, b, 13, white if i == 2 else fg, "chrome")
    return c, k["truth"]


LOOKS214 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS214, "novel214.")
