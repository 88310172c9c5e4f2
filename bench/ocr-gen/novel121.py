#!/usr/bin/python3 -B
"""A hundred-and-twenty-first group of screens, all from bathhouses, saunas and hot springs (the floor staff's
group chat on a phone in voice messages turned into text, the spa chain's team channel on a desktop with a thread
open beside it, a front-desk manager's mail forwarding an outsider's mail under her own, a hot spring resort's
room board with a work order open over it, a shop's seller back end on a company's order with the buyer's note,
the staff room's whiteboard photographed, a request form's responses with one response open, a shared note on a
phone's notes app), with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel121.py --out DIR [--seed novel121] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel121.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, face_rows, in_pen, named, pen_text, photographed
from novel27 import voice
from novel103 import cover

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON121 = "崔向段白肖闫陶雷龙万"
RARE121 = "俎充"
GIVEN121 = ["暖汀", "温禾", "霁泉", "温玥", "暖棠", "潆汐", "澜熙", "沁禾", "岚泉", "润霖", "泓熙", "熠汐", "沐霖"]
EN_FIRST121 = ["Aino", "Eino", "Lempi", "Onni", "Veikko", "Sirkka", "Ilmari", "Toivo", "Helmi", "Oskari"]
EN_LAST121 = ["Salminen", "Kettunen", "Heikkinen", "Rautio", "Pennanen", "Nurmi", "Ojala", "Hakala", "Laaksonen", "Halloway",
              "Hotchkiss", "Soderholm"]
PINYIN121 = ["Cui Nuanting", "Xiang Wenhe", "Duan Runlin", "Bai Hongxi", "Tao Qinhe", "Lei Jiquan"]

ASKS121 = ["想请设计这边出个{d}", "{d}这事得请设计帮把手", "想劳烦设计做个新的{d}", "{d}拜托设计了"]
EN_ASKS121 = ["Could design do a {d} for us?", "Would you have room for a {d}?", "Hoping design can run up a {d}",
              "We'd really value a fresh {d}"]
# signs in the steam and by the pools are measured large, tags and vouchers small, menus as pages, posts in pixels
LARGE121 = ([("长1.6米 高0.75米", "1.6m×0.75m"), ("45×70厘米", "45cm×70cm"), ("600×1500mm", "600mm×1500mm"), ("A2 横挂", "A2")],
            [("1.6 m long, 0.75 m high", "1.6m×0.75m"), ("45 x 70 cm", "45cm×70cm"), ("600 x 1500 mm", "600mm×1500mm"),
             ("A2, turned landscape", "A2")])
SMALL121 = ([("58×88毫米", "58mm×88mm"), ("A7 双面覆膜", "A7"), ("4.5×9cm", "4.5cm×9cm"), ("62×98mm", "62mm×98mm")],
            [("58 x 88 mm", "58mm×88mm"), ("A7, laminated front and back", "A7"), ("4.5 by 9 cm", "4.5cm×9cm")])
PAGE121 = ([("A4 折成三折", "A4"), ("155×215毫米", "155mm×215mm"), ("B5 两折", "B5")],
           [("A4, a tri-fold", "A4"), ("155 x 215 mm", "155mm×215mm"), ("B5, folded in half", "B5")])
SCREEN121 = ([("1242*1620 竖图", "1242×1620"), ("960*520 横图", "960×520"), ("1200*1560", "1200×1560")],
             [("1242 x 1620 pixels", "1242×1620"), ("960 by 520 px, landscape", "960×520"), ("1200 x 1560", "1200×1560")])
# what each look's asker is most likely to want, each with the sizes it is measured in
VOICE121 = [(("搓澡价目牌", "搓澡价目"), ("body scrub price board", "scrub price board"), [LARGE121]),
            (("汗蒸房温馨提示牌", "汗蒸房"), ("steam room reminder sign", "steam room reminder"), [LARGE121]),
            (("夜宵档口菜单", "夜宵档口"), ("late-night noodle bar menu", "noodle bar menu"), [PAGE121, LARGE121])]
CHANNEL121 = [(("冬季泡汤季主视觉", "泡汤季"), ("winter bathing season key visual", "bathing season"), [SCREEN121, LARGE121]),
              (("药浴池上新推文头图", "药浴池上新"), ("herbal soak launch header", "herbal soak"), [SCREEN121]),
              (("双人汤屋套餐图", "汤屋套餐"), ("private bath for two offer tile", "bath for two"), [SCREEN121])]
# the forwarded mail each deliverable comes out of
MAIL121 = [(("温泉节摊位楣板", "摊位楣板"), ("hot spring fair stall name board", "stall name board"), [LARGE121], "fair"),
           (("旅行团欢迎指引牌", "欢迎指引"), ("coach party arrivals sign", "arrivals sign"), [LARGE121], "coach"),
           (("企业包场泡汤券", "泡汤券"), ("company bathing day pass", "bathing day pass"), [SMALL121], "company")]
ROOM121 = [(("客房汤池使用说明卡", "汤池使用说明"), ("in-room onsen tub guide card", "tub guide"), [SMALL121, PAGE121]),
           (("露天风吕入口指引牌", "露天风吕"), ("outdoor bath entrance sign", "outdoor bath"), [LARGE121]),
           (("浴衣穿法图示卡", "浴衣穿法"), ("how to tie your robe card", "robe card"), [SMALL121, PAGE121])]
ORDER121 = [(("定制浴资券", "浴资券"), ("set of custom bath vouchers", "bath voucher"), [SMALL121]),
            (("企业专属泡汤卡", "泡汤卡"), ("corporate spa day card", "spa day card"), [SMALL121]),
            (("员工福利套票封套", "套票封套"), ("staff perks ticket wallet", "ticket wallet"), [SMALL121, PAGE121])]
BOARD121 = [(("更衣柜手牌", "手牌"), ("set of locker wristband tags", "wristband tag"), [SMALL121]),
            (("冷水池安全警示牌", "冷水池"), ("plunge pool safety sign", "plunge pool"), [LARGE121]),
            (("足疗技师介绍牌", "技师介绍"), ("foot massage team board", "massage team board"), [LARGE121, PAGE121])]
FORM121 = [(("桑拿礼仪海报", "桑拿礼仪"), ("sauna etiquette poster", "sauna etiquette"), [LARGE121, SCREEN121]),
           (("汤屋钥匙卡套", "钥匙卡套"), ("key card holder", "key card holder"), [SMALL121]),
           (("汤屋预约二维码台牌", "预约台牌"), ("private bath booking stand", "booking stand"), [SMALL121, LARGE121])]
NOTE121 = [(("冬至汗蒸夜海报", "汗蒸夜"), ("solstice sauna night poster", "sauna night"), [LARGE121, SCREEN121]),
           (("试营业邀请图", "试营业邀请"), ("soft opening invite graphic", "soft opening invite"), [SCREEN121]),
           (("毛巾浴袍挂牌", "浴袍挂牌"), ("set of towel and robe swing tickets", "swing ticket"), [SMALL121])]

SIZE_FORMS121 = ["成稿做成{s}", "尺寸拿{s}来做", "版面定成{s}"]
EN_SIZE_FORMS121 = ["{s} fits where it goes", "it should end up {s}", "{s} is what we've been told"]
DEADLINES121 = [("冬至泡汤节前", "冬至泡汤节"), ("12月18日下午四点前", "12月18日下午四点"), ("周四停水检修前", "周四停水检修"),
                ("周五夜场开门前", "周五夜场开门"), ("下周一试营业前", "下周一试营业"), ("大寒前", "大寒")]
EN_DEADLINES121 = [("before the solstice steam night", "solstice steam night"), ("by 4pm on the 18th", "4pm on the 18th"),
                   ("before Thursday's drain and clean", "Thursday's drain and clean"),
                   ("ahead of Friday's late session", "Friday's late session"), ("before Monday's soft opening", "Monday's soft opening")]
DEADLINE_FORMS121 = ["{t}得到位", "{t}赶得上最好", "{t}一定要弄好"]
EN_DEADLINE_FORMS121 = ["needed {t} please", "{t} would be ideal for us", "{t} so we're not caught short"]
CHATTER121 = ["二号桑拿房的温控又跳闸了", "男宾区拖鞋不够，库房再搬两箱", "今晚十点后冷水池放水", "这批搓澡巾太薄，客人有意见", "前台手牌少了三个"]
EN_CHATTER121 = ["Sauna two's thermostat tripped again", "Men's side is short of slippers, fetch two boxes",
                 "Plunge pool drains after 10 tonight", "Three locker keys missing from the front desk"]
ACKS121 = ["好的，先拍张墙面给我量一下", "收到，明天上午出个样", "行，我把旧牌子的字先誊一遍", "没问题，文字最后谁来定？"]
EN_ACKS121 = ["Sure, send me a photo of the wall", "First go by tomorrow morning", "I'll copy out the old sign's wording first",
              "Happy to, who has the final say on the text?"]


person121 = novel.person_of(EN_FIRST121, EN_LAST121, PINYIN121, ["Cui", "Bai", "Tao"], RARE121, COMMON121, GIVEN121,
                            rare_share=0.02)


WORDS121 = dict(person=person121, asks=(ASKS121, EN_ASKS121), deadlines=(DEADLINES121, EN_DEADLINES121),
                size_forms=(SIZE_FORMS121, EN_SIZE_FORMS121), deadline_forms=(DEADLINE_FORMS121, EN_DEADLINE_FORMS121),
                mend=novel.as_written)


content121 = novel.content_of(WORDS121, EN_FIRST121, EN_LAST121)


def when121(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "21:18", "昨天 23:02"], ["just now", "7 min ago", "9:18 PM", "Yesterday 11:02 PM"])


def others121(rng, k, n):
    """n more people of the screen (guests, attendants, therapists) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person121)


PLACE121 = (["清池浴场", "松汤温泉", "云雾汤泉"], ["Steamhollow Sauna", "Birchwater Hot Springs", "Mossgrove Bathhouse"])
# a marker on a whiteboard writes rounder and heavier than a pen on paper
MARKER121 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_voice_chat(rng, scale, fonts):
    """The bathhouse floor staff's group chat on a phone, mostly voice messages turned into text: a recalled
    message's system line, the duty manager @-mentioning an attendant, the asker (her name over her bubbles) saying
    what is wrong and then asking for the design work in a voice message shown as text, now and then after one left
    unconverted; a colleague answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content121(rng, *novel.item(rng, VOICE121))
    _, th = gen.theme(rng)
    if th.get("outline"):  # white bubbles on white want a tint of their own here
        th = dict(th, other=(242, 243, 245), own=(222, 238, 255))
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    place = pick(rng, k, *PLACE121)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{p}·前厅班组(%d)"], ["{p} staff (%d)"]).format(p=place) % rng.randrange(9, 34)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 250), "chrome")
    spot = pick(rng, k, ["搓澡区", "汗蒸房门口", "二楼休息大厅"], ["the scrub room", "the steam room door", "the upstairs lounge"])
    request = asked(rng, k, joined=True)
    items = [(d[5], pick(rng, k, ["女宾区吹风机坏了一个，已经报修", "今天储物柜钥匙清点完了，少一把"],
                         ["One of the hairdryers on the women's side is broken, reported it", "Counted the locker keys, one short"]),
              "meta"),
             ("time", ui(rng, k, ["昨天 19:40"], ["Yesterday 7:40 PM"]), "time"),
             ("system", ui(rng, k, ["{n} 撤回了一条消息"], ["{n} unsent a message"]).format(n=d[4]), "meta"),
             (d[1], pick(rng, k, ["@{m} 今晚你盯女宾区，十点交班", "@{m} 三号柜的锁又卡住了，去看一下"],
                         ["@{m} you're on the women's side tonight, handover at 10", "@{m} locker 3 is sticking again, have a look"])
              .format(m=d[2]), "meta"),
             (d[2], ("voice", rng.randrange(3, 9), pick(rng, k, CHATTER121, EN_CHATTER121)), "meta"),
             ("time", when121(rng, k), "time")]
    if rng.random() < 0.4:
        items.append((k["asker"], ("voice", rng.randrange(5, 14), ""), "meta"))
    items.append((k["asker"], ("voice", rng.randrange(6, 15), pick(rng, k, ["{s}那块旧的字都花了，客人老来问", "客人说{s}那块看不清"],
                                                                      ["The old one at {s} has gone blotchy, guests keep asking",
                                                                       "Guests say they can't read the one at {s}"]).format(s=spot)),
                  "meta"))
    items.append((k["asker"], ("voice", rng.randrange(9, 24), request), "body"))
    quoted = ui(rng, k, ["「{n}：[语音] {q}」\n"], ["\"{n}: [Voice] {q}\"\n"]).format(n=k["asker"], q=fit(c, request, 11, 120))
    items.append((d[3], quoted + pick(rng, k, ACKS121, EN_ACKS121), "quote"))
    items.append(("me", pick(rng, k, ["我这边记下了，晚点回你", "收到，我先找找旧的源文件"], ["Noted, I'll come back to you later",
                                                                             "Got it, digging out the old files"]), "meta"))

    def feed(c, items, y):
        prev = None
        for name, what, role in items:
            if name == "time":
                c.text((c.w - c.width(what, 11)) / 2, y, what, 11, grey, "time")
                y += 26
                prev = None
                continue
            if name == "system":
                w = c.width(what, 11) + 16
                c.rect((c.w - w) / 2, y - 2, w, 20, mix(th["bg"], fg, 0.08), radius=4)
                c.text((c.w - w) / 2 + 8, y, what, 11, grey, role)
                y += 30
                continue
            if name == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = bubble(c, 0, y, what, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
                continue
            if name != prev:
                face(c, 12, y, 36, name)
                c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
                y += 16
            prev = name
            if isinstance(what, tuple):
                _, secs, text = what
                y = voice(c, th, rng, k, 56, y, secs, text, role) + 12
            elif role == "quote":
                quote, reply = what.split("\n")
                y = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta") + 4
                c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
                c.text(64, y + 4, quote, 11, grey, "meta")
                y += 34
            else:
                y = bubble(c, 56, y, what, 14, 250, fg, th["other"], role) + 12
        return y

    chat_end(c, rng, k, th, feed, items, bar=False)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(12, c.h - 42, 30, mix(th["bar"], fg, 0.12))
    c.rect(52, c.h - 44, c.w - 124, 36, th["panel"], radius=6)
    talk = ui(rng, k, ["按住 说话"], ["Hold to talk"])
    c.text(52 + (c.w - 124 - c.width(talk, 13)) / 2, c.h - 35, talk, 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 36, "+", 18, grey, "chrome")
    return c, k["truth"]


def cx_team_channel(rng, scale, fonts):
    """The spa chain's team channel on a desktop: the workspace's channels and direct messages down the side, the
    design requests channel with its topic naming the designer, a colleague's chatter, someone joining, the asker's
    message ("name  time" over it) with its replies folded under it, a photo shared by another; the thread panel open
    on the right with the asker's message again and the replies, the designer's and one @-mentioning a colleague."""
    k = content121(rng, *novel.item(rng, CHANNEL121))
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 228)
    side = rng.choice([(63, 14, 64), (25, 60, 74), (40, 44, 52)])
    side_fg = (228, 224, 232)
    d = k["decoys"]
    place = pick(rng, k, *PLACE121)
    me = d[5]
    # the side
    sw = 250
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 16, fit(c, ui(rng, k, ["{p} · 品牌中心"], ["{p} HQ"]).format(p=place), 16, sw - 36), 16, (255, 255, 255), "chrome", bold=True)
    c.circle(18, 44, 9, (46, 182, 125))
    c.text(32, 40, fit(c, me, 12, sw - 50), 12, side_fg, "meta")
    c.rect(0, 66, sw, 1, mix(side, (255, 255, 255), 0.15))
    c.text(18, 80, ui(rng, k, ["频道"], ["Channels"]), 12, side_fg, "chrome", bold=True)
    chans = ui(rng, k, [["公告", "设计需求", "门店-前厅", "活动排期", "闲聊"]],
               [["announcements", "design-requests", "front-desk", "events", "random"]])
    for i, ch in enumerate(chans):
        y = 106 + i * 30
        if i == 1:
            c.rect(8, y - 5, sw - 16, 28, mix(side, (18, 100, 163), 0.8), radius=5)
        c.text(22, y, "# " + ch, 13, (255, 255, 255) if i in (1, 3) else side_fg, "chrome", bold=i in (1, 3))
    c.text(18, 266, ui(rng, k, ["私信"], ["Direct messages"]), 12, side_fg, "chrome", bold=True)
    for i, who in enumerate([d[1], d[4], d[3]]):
        y = 292 + i * 30
        face(c, 20, y - 2, 20, who, square=True)
        c.text(50, y, fit(c, who, 13, sw - 70), 13, side_fg, "meta")
    # the channel
    mx, mw = sw, 640
    c.rect(mx + mw, 0, 1, c.h, rule)
    c.text(mx + 22, 14, "# " + chans[1], 17, fg, "chrome", bold=True)
    c.text_right(mx + mw - 20, 17, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(14, 60), 12, grey, "chrome")
    topic = ui(rng, k, ["提需求请写清尺寸和时间 · 设计：{n}"], ["Say the size and the date, please · design: {n}"]).format(n=d[0])
    c.text(mx + 22, 40, fit(c, topic, 12, mw - 44), 12, grey, "meta")
    c.rect(mx, 64, mw, 1, rule)
    request = asked(rng, k, joined=rng.random() < 0.6)
    stamps = ui(rng, k, [["16:12", "17:45", "11:20", "15:37", "15:51", "16:03"]],
                [["4:12 PM", "5:45 PM", "11:20 AM", "3:37 PM", "3:51 PM", "4:03 PM"]])
    x, w = mx + 72, mw - 96
    replies = ui(rng, k, ["2 条回复"], ["2 replies"])
    items = [("msg", d[3], stamps[2], pick(rng, k, ["下周的排班表发到群文件了"], ["Next week's rota is in the files tab"]), "meta"),
             ("msg", d[2], stamps[0], pick(rng, k, ["上周的活动图客人反馈不错，谢啦", "大堂电视的轮播图已经换好了"],
                                               ["Guests liked last week's offer graphic, thanks all",
                                                "The lobby screen's slides are swapped over"]), "meta"),
             ("msg", d[1], stamps[1], pick(rng, k, CHATTER121, EN_CHATTER121), "meta"),
             ("day", ui(rng, k, ["今天"], ["Today"]), "", "", "time"),
             ("join", d[4], "", ui(rng, k, ["{n} 加入了 #{c}"], ["{n} joined #{c}"]).format(n=d[4], c=chans[1]), "meta"),
             ("msg", k["asker"], stamps[3], request, "body"),
             ("photo", d[2], stamps[4], pick(rng, k, ["新装的桑拿房拍好了，素材放这", "药浴池的实拍图"],
                                             ["Shots of the new sauna cabin, for whoever needs them", "Photos of the herbal pool"]),
              "meta"),
             ("msg", others121(rng, k, 1)[0], stamps[5], pick(rng, k, ["东区门店下周换新毛巾，旧的别扔", "谁拿了储藏室的钥匙？"],
                                                               ["East site gets new towels next week, keep the old ones",
                                                                "Who has the store room key?"]), "meta")]

    def feed(c, items, y):
        for kind, who, stamp, text, role in items:
            if kind == "day":
                c.rect(mx + 20, y + 10, mw - 40, 1, rule)
                c.rect(mx + mw / 2 - 40, y, 80, 22, (255, 255, 255), radius=11, outline=rule)
                c.text(mx + mw / 2 - c.width(who, 11, True) / 2, y + 4, who, 11, fg, role, bold=True)
                y += 36
                continue
            face(c, mx + 20, y + 2, 36, who, square=True)
            if kind == "join":
                c.text(x, y + 8, fit(c, text, 13, w), 13, grey, role)
                y += 52
                continue
            c.text(x, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
            c.text(x + c.width(who, 14, True) + 8, y + 2, stamp, 11, grey, "time")
            y = lines_at(c, x, y + 22, text, 14, fg, role, w, 1.55)
            if kind == "photo":
                c.rect(x, y + 6, 200, 120, mix((150, 110, 80), (255, 255, 255), 0.3), radius=6)
                c.rect(x + 12, y + 60, 176, 54, (120, 84, 60), radius=3)
                c.circle(x + 150, y + 20, 28, (250, 236, 200))
                y += 132
            if role == "body":
                chip(c, x, y + 6, "+1  2", 11, grey, (240, 242, 245), "chrome")
                y += 36
                face(c, x, y, 20, d[0], square=True)
                face(c, x + 22, y, 20, d[3], square=True)
                c.text(x + 50, y + 2, replies, 12, (18, 100, 163), "chrome", bold=True)
                c.text(x + 56 + c.width(replies, 12, True), y + 3, ui(rng, k, ["最后回复 5分钟前"], ["Last reply 5 min ago"]), 11, grey,
                       "time")
                y += 24
            y += 18
        return y

    # the newest messages sit on the input box, the oldest scroll away above the channel's header
    def height():
        return feed(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), items, 0)

    bottom = c.h - 80
    while height() > bottom - 84 and items[0][1] != k["asker"]:
        items.pop(0)
    feed(c, items, bottom - height())
    c.rect(mx + 20, c.h - 62, mw - 40, 44, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(mx + 34, c.h - 49, fit(c, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=chans[1]), 13, mw - 80), 13, grey, "chrome")
    # the thread panel
    tx = mx + mw + 1
    tw = c.w - tx
    head = ui(rng, k, ["话题"], ["Thread"])
    c.text(tx + 20, 14, head, 17, fg, "chrome", bold=True)
    c.text(tx + 24 + c.width(head, 17, True), 18, "# " + chans[1], 12, grey, "chrome")
    c.text_right(c.w - 20, 12, "×", 20, grey, "chrome")
    c.rect(tx, 64, tw, 1, rule)
    px, pw = tx + 72, tw - 92
    y = 84
    face(c, tx + 20, y + 2, 36, k["asker"], square=True)
    c.text(px, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(px + c.width(k["asker"], 14, True) + 8, y + 2, stamps[3], 11, grey, "time")
    y = lines_at(c, px, y + 22, request, 14, fg, "body", pw, 1.55) + 14
    c.text(tx + 20, y, replies, 12, grey, "chrome")
    c.rect(tx + 30 + c.width(replies, 12), y + 8, tw - 50 - c.width(replies, 12), 1, rule)
    y += 30
    thread = [(d[0], pick(rng, k, ACKS121, EN_ACKS121), ui(rng, k, ["15:44"], ["3:44 PM"])),
              (d[3], "@%s %s" % (d[1], pick(rng, k, ["门店实拍你那有吗？发一下", "文案等你确认"],
                                            ["have you got the shots from the site? send them over", "the wording wants your OK"])),
               ui(rng, k, ["15:46"], ["3:46 PM"]))]
    for who, text, stamp in thread:
        face(c, tx + 20, y + 2, 36, who, square=True)
        c.text(px, y, fit(c, who, 14, pw - 80), 14, fg, "meta", bold=True)
        c.text(px + min(c.width(who, 14, True), pw - 80) + 8, y + 2, stamp, 11, grey, "time")
        y = lines_at(c, px, y + 22, text, 14, fg, "meta", pw, 1.55) + 16
    c.rect(tx + 20, c.h - 62, tw - 40, 44, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(tx + 34, c.h - 49, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A front-desk manager's mail in a desktop client, forwarding an outsider's mail (a fair's organiser, a coach
    tour operator, a company's office) under her own: From (the asker), To (the designer) and Cc rows, her request
    and signature, then the forwarded mail's own header and text, signed by its writer."""
    zh, en, sizes, about = rng.choice(MAIL121)
    k = content121(rng, ([zh], [en]), rng.choice(sizes), no_size=0.1)
    c = Canvas(1080, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (106, 110, 116), (226, 227, 230)
    accent = rng.choice([(11, 87, 208), (190, 60, 40), (0, 121, 107)])
    d = k["decoys"]
    me, outsider = d[0], d[3]
    place = pick(rng, k, *PLACE121)
    # the folders
    c.rect(0, 0, 200, c.h, (246, 247, 249))
    c.rect(18, 16, 150, 40, accent, radius=20)
    c.text(44, 27, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱", "星标邮件", "已发送", "草稿箱", "门店来信", "垃圾邮件"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "From the sites", "Spam"]])):
        if i == 0:
            c.rect(8, 76, 184, 30, mix((246, 247, 249), accent, 0.15), radius=15)
        c.text(30, 82 + i * 34, f, 13, fg, "chrome", bold=i == 0)
        if i in (0, 4):
            c.text_right(180, 82 + i * 34, str(rng.randrange(2, 30)), 12, fg, "chrome")
    # the reading pane
    x = 232
    w = c.w - x - 36
    bx = x
    for b in ui(rng, k, [["← 返回", "回复", "全部回复", "转发", "删除"]], [["← Back", "Reply", "Reply all", "Forward", "Delete"]]):
        c.text(bx, 20, b, 13, grey, "chrome")
        bx += c.width(b, 13) + 28
    c.rect(200, 50, c.w - 200, 1, rule)
    subject0 = {"fair": pick(rng, k, ["温泉文化节参展确认"], ["Hot spring fair: your stall"]),
                "coach": pick(rng, k, ["12月团队到店安排"], ["Coach parties in December"]),
                "company": pick(rng, k, ["年底福利日包场事宜"], ["Our staff bathing day"])}[about]
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject0)
    c.text(x, 70, fit(c, subject, 20, w), 20, fg, "meta")
    face(c, x, 114, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    domain = {"清池浴场": "qingchi-bath.cn", "松汤温泉": "songtang-spa.cn", "云雾汤泉": "yunwu-springs.cn",
              "Steamhollow Sauna": "steamhollow.co.uk", "Birchwater Hot Springs": "birchwatersprings.com",
              "Mossgrove Bathhouse": "mossgrovebaths.co.uk"}[place]
    c.text(x + 52, 112, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 111, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 14, True), 112, "<frontdesk@%s>" % domain, 12, grey, "meta")
    c.text(x + 52, 134, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 134, me, 12, fg, "meta")
    c.text(x + 52, 154, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 154, d[1], 12, fg, "meta")
    c.text_right(x + w, 112, ui(rng, k, ["12月9日 周一 10:47"], ["Mon 9 Dec, 10:47"]), 12, grey, "time")
    c.rect(x, 182, w, 1, rule)
    y = 200
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    lead = pick(rng, k, ["{o}那边来了封邮件（在下面），", "转给你看一下{o}的来信，"], ["Forwarding {o}'s mail below. ", "See {o}'s note underneath. "])
    y = lines_at(c, x, y, lead.format(o=outsider) + pick(rng, k, ["咱们这边得配合一下。"], ["We need to do our bit for it."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["前厅经理 · {p}"], ["Front of House Manager · {p}"]).format(p=place), 12, grey, "meta")
    y += 60
    # the forwarded mail
    mark = ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"])
    c.text(x, y, mark, 12, grey, "quote")
    y += 22
    org, omail = {"fair": pick(rng, k, [("温泉文化节组委会", "expo@wqwhj.org.cn")],
                               [("Spa Town Winter Fair", "stalls@spatownfair.org.uk")]),
                  "coach": pick(rng, k, [("悦途旅行社 团队部", "tuandui@yuetu-travel.cn")],
                                [("Hollins Coach Tours", "groups@hollinscoaches.co.uk")]),
                  "company": pick(rng, k, [("朗川科技 行政部", "xingzheng@langchuan-tech.cn")],
                                  [("Corrib Analytics, Office Team", "office@corrib-analytics.com")])}[about]
    heads = ui(rng, k, [["发件人：{o} <{m}>", "日期：2024年12月6日 周五 16:32", "主题：{s}", "收件人：{a}"]],
               [["From: {o} <{m}>", "Date: Fri, 6 Dec 2024 at 16:32", "Subject: {s}", "To: {a}"]])
    for line in heads:
        y = lines_at(c, x, y, line.format(o=outsider, m=omail, s=subject0, a=k["asker"]), 12, grey, "quote", w, 1.55)
    y += 12
    body = {"fair": pick(rng, k, ["各参展单位：今年的温泉文化节定在镇中心广场举办，贵单位的摊位号是 B-07。现场提供桌椅两套，"
                                  "摊位招牌请各家自备，布展当天上午八点开始。"],
                          ["Dear exhibitors, this year's fair is on the town square and your stall is B-07. Two tables and "
                           "chairs are provided; please bring your own stall sign. Set-up opens at 8am on the day."]),
            "coach": pick(rng, k, ["您好，12月我社有三批团要到贵店泡汤，每批四十人左右，多为老年客人。麻烦在入口处安排好指引，"
                                   "领队到时候会先跟前台联系。"],
                          ["Hello, we're bringing three coach parties to you in December, about forty each and mostly "
                           "older guests. Could the entrance be clearly signed? The tour leader will call the front desk first."]),
            "company": pick(rng, k, ["您好，我们公司年底想包场办一次员工福利日，大约一百二十人。想给每位员工发一张印有公司名称的泡汤券，"
                                     "具体费用麻烦报个价。"],
                            ["Hello, we'd like to book the whole place for a staff day at the end of the year, about 120 "
                             "people. We'd like each of them to get a pass with our company's name on it; could you quote?"])}[about]
    top = y
    y = lines_at(c, x + 14, y, body, 13, grey, "quote", w - 20, 1.6) + 8
    for line in (outsider, org):
        if y < c.h - 30:
            c.text(x + 14, y, line, 13, grey, "quote")
            y += 22
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    y += 16
    if y + 120 < c.h:  # the forwarded mail's attachment, and the buttons under the thread
        clip = {"fair": ui(rng, k, ["摊位平面图.pdf"], ["stall_plan.pdf"]), "coach": ui(rng, k, ["行程单.docx"], ["itinerary.docx"]),
                "company": ui(rng, k, ["公司logo.png"], ["company_logo.png"])}[about]
        c.rect(x, y, 220, 44, (255, 255, 255), radius=6, outline=rule)
        c.rect(x + 10, y + 10, 24, 24, (220, 70, 60) if clip.endswith("pdf") else accent, radius=3)
        c.text(x + 44, y + 13, clip, 12, fg, "meta")
        y += 64
        for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
            c.rect(x, y, c.width(b, 13) + 48, 36, (255, 255, 255), radius=18, outline=(190, 192, 196))
            c.text(x + 24, y + 9, b, 13, fg, "chrome")
            x += c.width(b, 13) + 60
    return c, k["truth"]


def cx_room_board(rng, scale, fonts):
    """A hot spring resort's front-desk system on the room board (floors of rooms, each with its guest and the day
    they leave), dimmed under a work order opened over it: raised by the asker, assigned to the designer, watched by
    two others, with its area, size, due date and description; the duty manager is signed in at the top."""
    k = content121(rng, *novel.item(rng, ROOM121), no_size=0.1, no_deadline=0.1)
    c = Canvas(1366, 780, scale, (236, 238, 242), fonts)
    d = k["decoys"]
    place = pick(rng, k, *PLACE121)
    accent = rng.choice([(0, 122, 110), (150, 80, 40), (60, 80, 170)])

    def dim(col):  # the board under the work order's shade
        return mix(col, (0, 0, 0), 0.42)

    fg, grey = (30, 34, 40), (110, 116, 126)
    c.rect(0, 0, c.w, 52, dim(mix(accent, (0, 0, 0), 0.35)))
    product = ui(rng, k, ["{p} 前台系统"], ["{p} Front Desk"]).format(p=place)
    c.text(22, 15, product, 16, dim((255, 255, 255)), "chrome", bold=True)
    nav = ui(rng, k, ["房态   预订   入住   账务   工单"], ["Rooms   Bookings   Check-in   Folios   Work orders"])
    c.text(c.width(product, 16, True) + 70, 18, nav, 13, dim((230, 234, 240)), "chrome")
    c.text_right(c.w - 20, 18, ui(rng, k, ["值班经理 {n}"], ["Duty manager {n}"]).format(n=d[5]), 13, dim((255, 255, 255)), "meta")
    c.rect(0, 52, c.w, 1, (0, 0, 0))
    c.text(22, 70, ui(rng, k, ["12月16日 周一"], ["Mon 16 Dec"]), 15, dim(fg), "time", bold=True)
    states = ui(rng, k, [["在住", "空净", "待清洁", "维修"]], [["Occupied", "Vacant", "Dirty", "Out of order"]])
    hues = [(214, 232, 250), (222, 242, 226), (252, 236, 206), (236, 222, 222)]
    xx = 200
    for s, h in zip(states, hues):
        c.rect(xx, 72, 14, 14, dim(h), radius=3)
        c.text(xx + 20, 71, s, 12, dim(grey), "chrome")
        xx += 40 + c.width(s, 12)
    x0, y0, tw, th_, gap = 70, 112, 146, 104, 12
    guests = others121(rng, k, 26) + [d[2], d[4]]
    rng.shuffle(guests)
    types = ui(rng, k, [["和室汤屋", "景观双床", "露台套房"]], [["Onsen tatami", "Garden twin", "Terrace suite"]])
    for f in range(5):
        y = y0 + f * (th_ + gap)
        c.text(24, y + 40, "%dF" % (f + 1), 14, dim(grey), "chrome", bold=True)
        for col in range(8):
            x = x0 + col * (tw + gap)
            state = rng.choices(range(4), [6, 3, 2, 1])[0]
            c.rect(x, y, tw, th_, dim(hues[state]), radius=6)
            c.text(x + 10, y + 8, "%d%02d" % (f + 1, col + 1), 14, dim(fg), "meta", bold=True)
            c.text_right(x + tw - 10, y + 10, types[(f + col) % 3], 11, dim(grey), "meta")
            if state == 0 and guests:
                c.text(x + 10, y + 40, fit(c, guests.pop(), 13, tw - 20), 13, dim(fg), "meta")
                c.text(x + 10, y + 66, ui(rng, k, ["离店 12/%d"], ["Out %d Dec"]) % rng.randrange(17, 22), 11, dim(grey), "time")
            else:
                c.text(x + 10, y + 40, states[state], 12, dim(grey), "meta")
    occupied = ui(rng, k, ["共 40 间 · 入住率 %d%%"], ["40 rooms · %d%% occupied"]) % rng.randrange(55, 92)
    c.text(24, y0 + 5 * (th_ + gap) + 12, occupied, 12, dim(grey), "chrome")
    # the work order, lying over whole columns of the board so no room is half hidden
    area = pick(rng, k, ["二楼汤屋走廊", "露天风吕入口", "大堂前台旁"], ["Onsen rooms, 2nd floor corridor", "Outdoor bath entrance",
                                                             "Lobby, by the desk"])
    rows = [(ui(rng, k, ["提单人"], ["Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Department"]), ui(rng, k, ["宾客关系部"], ["Guest relations"]), "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[1], d[3]), "meta"),
            (ui(rng, k, ["区域"], ["Area"]), area, "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["完成时限"], ["Due"]), dash(due(k)), "body")]
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["好几位客人问过怎么用，前台解释不过来。\n"], ["Several guests have asked how it works and the desk can't keep up.\n"]) + text
    mw = 4 * (tw + gap)
    x, w = x0 + 3 * (tw + gap) - gap / 2 + 28, mw - 56
    lines = wrap(c, text, 14, w - 28)
    mh = 110 + 34 * len(rows) + 30 + 22 * len(lines) + 24 + 56 + 72
    mx, my = x0 + 3 * (tw + gap) - gap / 2, y0 - 10
    cover(c, mx, my, mw + 4, mh + 4)
    rule = (226, 228, 232)
    c.rect(mx + 3, my + 4, mw, mh, (20, 22, 26), radius=10)
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=10)
    no = "WO-%05d" % rng.randrange(1000, 99999)
    c.text(x, my + 22, ui(rng, k, ["工单 {n}"], ["Work order {n}"]).format(n=no), 18, fg, "meta", bold=True)
    c.text_right(mx + mw - 20, my + 16, "×", 22, grey, "chrome")
    end = chip(c, x, my + 56, ui(rng, k, ["设计制作"], ["Design & print"]), 12, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    chip(c, end, my + 56, ui(rng, k, ["待接单"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(x, my + 94, w, 1, rule)
    y, lab = my + 110, 120
    y = face_rows(c, x, y, rows, (k["asker"], d[0]), lab, w - lab, fg, grey)
    c.text(x, y + 6, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome")
    c.rect(x, y + 30, w, 22 * len(lines) + 24, (248, 249, 251), radius=6, outline=rule)
    lines_at(c, x + 14, y + 42, "\n".join(lines), 14, fg, "body", w - 28, 1.57)
    y += 30 + 22 * len(lines) + 40
    named(c, x, y, ui(rng, k, ["{n} 创建于 今天 09:26"], ["Created by {n} · today 09:26"]).format(n=k["asker"]), k["asker"], 12, grey,
          "time")
    bx = x
    for i, b in enumerate(ui(rng, k, [["接单", "转派", "关闭"]], [["Accept", "Reassign", "Close"]])):
        bw = c.width(b, 13) + 36
        c.rect(bx, my + mh - 58, bw, 36, accent if i == 0 else (255, 255, 255), radius=6, outline=None if i == 0 else rule)
        c.text(bx + 18, my + mh - 49, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_gift_order(rng, scale, fonts):
    """A shop's seller back end on a company's order of the bathhouse's vouchers: the order's number, status and
    steps, the buyer (the asker, with her company) and a different recipient with the address, the buyer's note
    holding the request, the items; the order's log and the seller's note by the shop's service staff on the right;
    the shop's account signed in at the top."""
    k = content121(rng, *novel.item(rng, ORDER121), no_size=0.1)
    c = Canvas(1300, 850, scale, (243, 244, 246), fonts)
    fg, grey, rule = (34, 36, 40), (112, 116, 124), (228, 229, 232)
    accent = rng.choice([(255, 80, 0), (230, 30, 90), (20, 110, 220)])
    d = k["decoys"]
    place = pick(rng, k, *PLACE121)
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.rect(0, 54, c.w, 1, rule)
    c.text(22, 16, ui(rng, k, ["商家后台"], ["Seller Centre"]), 17, accent, "chrome", bold=True)
    c.text(160, 19, fit(c, pick(rng, k, ["{p}官方店"], ["{p} shop"]).format(p=place), 13, 400), 13, fg, "meta")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, ui(rng, k, ["{n}（主账号）"], ["{n} (owner)"]).format(n=d[5]), 13, fg, "meta")
    c.rect(0, 55, 180, c.h - 55, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["首页", "订单管理", "商品管理", "营销中心", "客服", "数据"]],
                             [["Home", "Orders", "Products", "Promotions", "Customer service", "Insights"]])):
        if i == 1:
            c.rect(0, 78 + i * 42, 180, 38, mix((255, 255, 255), accent, 0.1))
            c.rect(0, 78 + i * 42, 3, 38, accent)
        c.text(26, 88 + i * 42, m, 13, accent if i == 1 else fg, "chrome", bold=i == 1)
    x, w = 204, 730
    c.text(x, 72, ui(rng, k, ["订单管理 / 订单详情"], ["Orders / Order details"]), 12, grey, "chrome")
    c.rect(x, 98, w, 120, (255, 255, 255), radius=6)
    no = "%d%07d" % (rng.randrange(2412, 2413), rng.randrange(10 ** 6, 10 ** 7))
    c.text(x + 20, 114, ui(rng, k, ["订单号 {n}"], ["Order {n}"]).format(n=no), 15, fg, "meta", bold=True)
    chip(c, x + w - 110, 112, ui(rng, k, ["待发货"], ["To dispatch"]), 12, (255, 255, 255), accent, "chrome")
    steps = ui(rng, k, [["下单", "付款", "发货", "完成"]], [["Placed", "Paid", "Shipped", "Done"]])
    stamps = ui(rng, k, [["12-14 20:31", "12-14 20:33", "", ""]], [["14 Dec 20:31", "14 Dec 20:33", "", ""]])
    for i, (s, t) in enumerate(zip(steps, stamps)):
        sx = x + 40 + i * 200
        done = i < 2
        c.circle(sx, 150, 18, accent if done else (210, 212, 216))
        if i < 3:
            c.rect(sx + 24, 158, 170, 2, accent if i < 1 else (220, 222, 226))
        c.text(sx - 4, 174, s, 12, fg if done else grey, "chrome")
        if t:
            c.text(sx - 4, 194, t, 11, grey, "time")
    # the buyer and where it goes
    c.rect(x, 232, w, 188, (255, 255, 255), radius=6)
    c.text(x + 20, 248, ui(rng, k, ["买家信息"], ["Buyer"]), 14, fg, "chrome", bold=True)
    company = pick(rng, k, ["朗川科技有限公司", "北湖建设集团"], ["Corrib Analytics Ltd", "Northmere Building Co."])
    recipient = d[2]
    phone = ui(rng, k, ["1{a}****{b}"], ["07{a} ***{b}"]).format(a=rng.randrange(30, 90), b=rng.randrange(1000, 9999))
    rows = [(ui(rng, k, ["买家"], ["Buyer"]), k["asker"], "sender", company),
            (ui(rng, k, ["收货人"], ["Recipient"]), recipient, "meta", phone),
            (ui(rng, k, ["收货地址"], ["Address"]), pick(rng, k, ["滨江区江南大道 88 号 7 楼前台"], ["Reception, 7th floor, 88 Quay Street"]), "meta", "")]
    y = 282
    for label, value, role, extra in rows:
        c.text(x + 20, y, label, 13, grey, "chrome")
        c.text(x + 120, y, value, 14, fg, role)
        if extra:
            c.text(x + 132 + c.width(value, 14), y + 1, extra, 13, grey, "meta")
        y += 34
    c.text(x + 20, y + 4, ui(rng, k, ["发票：增值税普通发票 · 抬头同公司名"], ["Invoice: VAT receipt to the company"]), 12, grey, "meta")
    # the buyer's note
    note = asked(rng, k, joined=rng.random() < 0.5)
    if rng.random() < 0.5:
        note = pick(rng, k, ["要印我们公司的名字和logo，"], ["With our company's name and logo on, please. "]) + note
    nl = wrap(c, note, 14, w - 72)
    nh = 62 + len(nl) * 23
    c.rect(x, 434, w, nh + 20, (255, 255, 255), radius=6)
    c.text(x + 20, 450, ui(rng, k, ["买家留言"], ["Note from the buyer"]), 14, fg, "chrome", bold=True)
    c.rect(x + 20, 478, w - 40, nh - 40, (255, 248, 230), radius=4)
    lines_at(c, x + 36, 490, "\n".join(nl), 14, fg, "body", w - 72, 1.64)
    # the items and what they come to
    y = 434 + nh + 34
    c.rect(x, y, w, 226, (255, 255, 255), radius=6)
    heads = ui(rng, k, [["商品", "单价", "数量", "小计"]], [["Item", "Price", "Qty", "Subtotal"]])
    cols = [x + 20, x + 420, x + 520, x + 610]
    for cx_, h in zip(cols, heads):
        c.text(cx_, y + 16, h, 12, grey, "chrome", bold=True)
    c.rect(x + 20, y + 40, w - 40, 1, rule)
    qty = rng.choice([120, 150, 200])
    price = rng.choice([68, 88, 128])
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.rect(x + 20, y + 54, 44, 44, mix((200, 170, 130), (255, 255, 255), 0.3), radius=4)
    c.text(x + 76, y + 56, fit(c, title, 13, 330), 13, fg, "meta")
    c.text(x + 76, y + 78, ui(rng, k, ["规格：企业定制款"], ["Option: company print"]), 11, grey, "meta")
    c.text(cols[1], y + 56, ui(rng, k, ["¥{p}.00"], ["£{p}.00"]).format(p=price), 13, fg, "meta")
    c.text(cols[2], y + 56, "×%d" % qty, 13, fg, "meta")
    c.text(cols[3], y + 56, ui(rng, k, ["¥{p}.00"], ["£{p}.00"]).format(p=price * qty), 13, fg, "meta", bold=True)
    c.rect(x + 20, y + 112, w - 40, 1, rule)
    sums = ui(rng, k, [["商品总价", "运费", "实付款"]], [["Items", "Postage", "Paid"]])
    for i, (label, value) in enumerate(zip(sums, [price * qty, 0, price * qty])):
        c.text_right(cols[3] - 20, y + 126 + i * 26, label, 13, grey, "chrome")
        c.text(cols[3], y + 126 + i * 26, ui(rng, k, ["¥{p}.00"], ["£{p}.00"]).format(p=value), 13, accent if i == 2 else fg, "meta",
               bold=i == 2)
    # the log and the seller's note
    sx = x + w + 20
    sw = c.w - sx - 24
    c.rect(sx, 98, sw, 140, (255, 255, 255), radius=6)
    c.text(sx + 18, 114, ui(rng, k, ["商家备注"], ["Seller note"]), 14, fg, "chrome", bold=True)
    c.text_right(sx + sw - 16, 116, ui(rng, k, ["编辑"], ["Edit"]), 12, accent, "chrome")
    memo = pick(rng, k, ["已电话联系买家，logo 文件走邮件发过来", "发票和券一起寄出，别漏了"],
                ["Rang the buyer, logo coming by e-mail", "Send the invoice with the vouchers"])
    yy = lines_at(c, sx + 18, 146, memo, 13, fg, "meta", sw - 36, 1.6) + 6
    c.text(sx + 18, yy, "—— %s · %s" % (d[1], ui(rng, k, ["客服"], ["customer service"])), 12, grey, "meta")
    c.rect(sx, 254, sw, 300, (255, 255, 255), radius=6)
    c.text(sx + 18, 270, ui(rng, k, ["订单日志"], ["Order log"]), 14, fg, "chrome", bold=True)
    log = [(ui(rng, k, ["{n} 添加了商家备注"], ["{n} added a seller note"]).format(n=d[1]), ui(rng, k, ["12-15 10:12"], ["15 Dec 10:12"])),
           (ui(rng, k, ["{n} 改了运费为 0"], ["{n} set postage to 0"]).format(n=d[3]), ui(rng, k, ["12-14 21:05"], ["14 Dec 21:05"])),
           (ui(rng, k, ["买家已付款"], ["Buyer paid"]), ui(rng, k, ["12-14 20:33"], ["14 Dec 20:33"])),
           (ui(rng, k, ["买家下单"], ["Order placed"]), ui(rng, k, ["12-14 20:31"], ["14 Dec 20:31"]))]
    yy = 304
    for what, when in log:
        c.circle(sx + 20, yy + 4, 10, (200, 203, 210))
        yy = lines_at(c, sx + 40, yy, what, 13, fg, "meta", sw - 58, 1.5)
        c.text(sx + 40, yy, when, 11, grey, "time")
        yy += 30
    return c, k["truth"]


def cx_whiteboard_photo(rng, scale, fonts):
    """The staff room's whiteboard, photographed: the week's rota in marker, the saunas' temperature log with who
    checked, a printed "star of the month" held by a magnet, and a boxed note to the designer with the request, signed
    by the asker under it."""
    k = content121(rng, *novel.item(rng, BOARD121), no_size=0.1)
    c = Canvas(1100, 780, scale, (196, 190, 178), fonts)
    d = k["decoys"]
    c.rect(40, 30, 1020, 690, (170, 172, 176), radius=4)
    c.rect(50, 40, 1000, 670, (247, 248, 246))
    for i in range(24):  # old marker that never quite wiped off
        x, y = rng.uniform(80, 1000), rng.uniform(60, 680)
        c.rect(x, y, rng.uniform(30, 140), rng.uniform(3, 8), mix((247, 248, 246), rng.choice([(30, 60, 160), (35, 35, 40)]), 0.04),
               radius=3)
    c.rect(200, 708, 640, 14, (150, 152, 156))
    for i, col in enumerate([(30, 60, 160), (190, 40, 40), (30, 30, 34)]):
        c.rect(260 + i * 90, 700, 70, 10, col, radius=4)
    blue, red, black = (30, 60, 160), (190, 40, 40), (35, 35, 40)
    # the rota
    pen_text(c, MARKER121, 84, 64, ui(rng, k, ["本周排班"], ["ROTA"]), 26, black, "chrome")
    c.rect(84, 104, 130, 3, black)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    crew = [d[1], d[2]] + others121(rng, k, 3)
    rng.shuffle(crew)
    for i, (day, who) in enumerate(zip(days, crew)):
        pen_text(c, MARKER121, 84 + rng.uniform(-3, 3), 124 + i * 44 + rng.uniform(-2, 2), "%s  %s" % (day, who), 20, blue, "meta")
    # the temperatures
    pen_text(c, MARKER121, 84, 370, ui(rng, k, ["桑拿温度"], ["SAUNA TEMPS"]), 24, black, "chrome")
    c.rect(84, 406, 150, 3, black)
    temps = [("1", rng.randrange(78, 90)), ("2", rng.randrange(88, 98)), ("3", rng.randrange(60, 70))]
    for i, (n, t) in enumerate(temps):
        line = ui(rng, k, ["{n}号 {t}°"], ["No.{n} {t}°"]).format(n=n, t=t)
        pen_text(c, MARKER121, 84 + rng.uniform(-3, 3), 426 + i * 42, line, 20, blue, "meta")
    checker = ui(rng, k, ["{n} 查过"], ["checked {n}"]).format(n=d[4])
    pen_text(c, MARKER121, 84, 560, checker, 18, red, "meta")
    # the printed star of the month, held by a magnet
    px, py = 420, 70
    c.rect(px + 4, py + 5, 200, 250, (200, 200, 198))
    c.rect(px, py, 200, 250, (255, 255, 255))
    c.text(px + 16, py + 14, ui(rng, k, ["本月之星"], ["STAR OF THE MONTH"]), 14, (60, 60, 64), "chrome", bold=True)
    c.rect(px + 40, py + 44, 120, 130, mix(gen.AVATARS[sum(map(ord, d[3])) % 7], (255, 255, 255), 0.4))
    c.circle(px + 76, py + 64, 48, (250, 226, 200))
    c.text(px + 16, py + 190, fit(c, d[3], 16, 170), 16, (40, 40, 44), "meta", bold=True)
    c.text(px + 16, py + 216, ui(rng, k, ["搓澡区 · 好评 %d 条"], ["Scrub room · %d kind reviews"]) % rng.randrange(20, 60), 11,
           (100, 100, 104), "meta")
    c.circle(px + 88, py - 10, 22, (220, 60, 50))
    # the note to the designer
    bx, by, bw = 670, 80, 350
    ink = rng.choice([blue, black])
    head = ui(rng, k, ["@{n} 设计："], ["@{n} (design):"]).format(n=d[0])
    lines = in_pen(c, MARKER121, wrap, asked(rng, k, joined=True), 19, bw - 36)
    bh = 90 + len(lines) * 34 + 60
    c.rect(bx, by, bw, bh, None, outline=red)
    c.rect(bx + 1, by + 1, bw - 2, bh - 2, None, outline=red)
    pen_text(c, MARKER121, bx + 18, by + 18, head, 20, red, "meta")
    y = by + 66
    for line in lines:
        pen_text(c, MARKER121, bx + 18 + rng.uniform(-2, 4), y + rng.uniform(-2, 2), line, 19, ink, "body")
        y += 34
    sign = "—— " + k["asker"]
    pen_text(c, MARKER121, bx + bw - 24 - in_pen(c, MARKER121, lambda c: c.width(sign, 19)), y + 14, sign, 19, ink, "sender")
    # the numbers to ring, printed and held by a magnet
    ex, ey = 300, 420
    c.rect(ex + 4, ey + 5, 250, 200, (200, 200, 198))
    c.rect(ex, ey, 250, 200, (255, 255, 250))
    c.text(ex + 16, ey + 14, ui(rng, k, ["紧急联系电话"], ["EMERGENCY NUMBERS"]), 14, (60, 60, 64), "chrome", bold=True)
    posts = ui(rng, k, [["值班经理", "锅炉房", "水质检测"]], [["Duty manager", "Boiler room", "Water testing"]])
    for i, (post, who) in enumerate(zip(posts, others121(rng, k, 3))):
        c.text(ex + 16, ey + 48 + i * 48, "%s  %s" % (post, who), 12, (60, 60, 64), "meta")
        number = ui(rng, k, ["1{a} {b:04d} {c:04d}"], ["07{a} {b:03d} {c:04d}"]).format(a=rng.randrange(30, 90), b=rng.randrange(1000),
                                                                                       c=rng.randrange(10000))
        c.text(ex + 16, ey + 68 + i * 48, number, 12, (100, 100, 104), "meta")
    c.circle(ex + 112, ey - 10, 22, (40, 110, 200))
    # the handover notes under the request, in another hand's colour
    hy = by + bh + 40
    pen_text(c, MARKER121, bx, hy, ui(rng, k, ["交班注意"], ["HANDOVER"]), 22, black, "chrome")
    c.rect(bx, hy + 34, 120, 3, black)
    notes = [ui(rng, k, ["冷水池滤网 周三换 —— {n}"], ["Plunge filter Wed - {n}"]).format(n=d[5]),
             pick(rng, k, ["毛巾车送到了，在二号仓", "三号柜锁已修好"], ["Towel delivery in store 2", "Locker 3 lock fixed"])]
    for i, line in enumerate(notes):
        for j, part in enumerate(in_pen(c, MARKER121, wrap, line, 18, 330)):
            pen_text(c, MARKER121, bx + rng.uniform(-2, 3), hy + 52 + i * 64 + j * 28, part, 18, rng.choice([blue, black]), "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """A request form's responses, one response open: the form's title and its owner's note, the responses down
    the left with their names and times, and the open response's answers: the name (the asker), the site, a contact
    on site (someone else), what is needed, the size and the date, a photo."""
    k = content121(rng, *novel.item(rng, FORM121), no_size=0.15, no_deadline=0.1)
    c = Canvas(1280, 900, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 137, 123), (26, 115, 232)])
    c.rect(0, 0, c.w, 1, accent)
    d = k["decoys"]
    place = pick(rng, k, *PLACE121)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(18, 14, 24, 32, accent, radius=3)
    c.text(54, 18, ui(rng, k, ["门店物料设计申请表"], ["Site print & design requests"]), 17, fg, "chrome")
    tabs = ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    total = rng.randrange(18, 40)
    tx = c.w / 2 - 150
    for i, t in enumerate(tabs):
        t = t % total if "%d" in t else t
        c.text(tx, 22, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 56, c.width(t, 14, True), 4, accent)
        tx += c.width(t, 14, True) + 44
    c.rect(c.w - 110, 14, 90, 32, accent, radius=4)
    c.text(c.w - 90, 21, ui(rng, k, ["发送"], ["Send"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 60, c.w, 1, rule)
    # the responses, newest first
    lx, lw = 24, 300
    c.rect(lx, 80, lw, c.h - 100, (255, 255, 255), radius=8)
    c.text(lx + 18, 96, ui(rng, k, ["全部回复"], ["All responses"]), 14, fg, "chrome", bold=True)
    index = rng.randrange(2, 6)
    more = others121(rng, k, 6)
    listed = [d[1]] + more[:2] + [d[3]] + more[2:]
    listed.insert(index, k["asker"])
    stamps = ui(rng, k, [["今天 22:58", "今天 21:07", "今天 19:30", "12月15日 22:41", "12月15日 16:05", "12月15日 09:12", "12月14日",
                          "12月13日", "12月12日"]],
                [["Today 22:58", "Today 21:07", "Today 19:30", "15 Dec, 22:41", "15 Dec, 16:05", "15 Dec, 09:12", "14 Dec",
                  "13 Dec", "12 Dec"]])
    y = 130
    for who, stamp in zip(listed, stamps):
        mine = who == k["asker"]
        if mine:
            c.rect(lx + 6, y - 8, lw - 12, 52, mix((255, 255, 255), accent, 0.12), radius=6)
        face(c, lx + 18, y, 30, who)
        c.text(lx + 58, y, fit(c, who, 13, lw - 80), 13, fg, "sender" if mine else "meta", bold=mine)
        c.text(lx + 58, y + 20, stamp, 11, grey, "time")
        y += 58
    # the open response
    x, w = lx + lw + 30, c.w - lx - lw - 54
    c.rect(x, 80, w, 110, (255, 255, 255), radius=8)
    c.rect(x, 80, w, 8, accent, radius=4)
    c.text(x + 24, 102, ui(rng, k, ["第 {i} 份，共 {n} 份"], ["Response {i} of {n}"]).format(i=index + 1, n=total), 15, fg, "chrome", bold=True)
    c.text_right(x + w - 24, 104, "<   >", 16, grey, "chrome")
    owner = ui(rng, k, ["各门店要设计或印刷的东西都填这里，每周一排期。—— {n}"],
               ["Anything a site needs designed or printed goes here; we plan it every Monday. - {n}"]).format(n=d[4])
    c.text(x + 24, 134, fit(c, owner, 12, w - 48), 12, grey, "meta")
    c.text(x + 24, 158, ui(rng, k, ["提交于 {t}"], ["Submitted {t}"]).format(t=stamps[index]), 12, grey, "time")
    empty = ui(rng, k, ["（未填写）"], ["(no answer)"])
    answers = [(ui(rng, k, ["您的姓名 *"], ["Your name *"]), k["asker"], "sender"),
               (ui(rng, k, ["所在门店 *"], ["Which site? *"]), place, "meta"),
               (ui(rng, k, ["现场对接人"], ["Contact on site"]), d[2], "meta"),
               (ui(rng, k, ["需要做什么？ *"], ["What do you need? *"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "body"),
               (ui(rng, k, ["最晚什么时候要？"], ["Latest date you need it"]), due(k), "body")]
    y = 206
    for question, answer, role in answers:
        lines = wrap(c, answer, 14, w - 48) if answer else [empty]
        h = 60 + 22 * len(lines)
        c.rect(x, y, w, h, (255, 255, 255), radius=8)
        c.text(x + 24, y + 16, question, 14, fg, "chrome")
        for j, line in enumerate(lines):
            c.text(x + 24, y + 44 + j * 22, line, 14, grey if not answer else fg, role if answer else "chrome")
        c.rect(x + 24, y + 44 + 22 * len(lines), min(w - 48, 360), 1, rule)
        y += h + 10
    if y + 90 < c.h - 20:
        c.rect(x, y, w, 86, (255, 255, 255), radius=8)
        c.text(x + 24, y + 16, ui(rng, k, ["现场照片"], ["Photo of the spot"]), 14, fg, "chrome")
        c.rect(x + 24, y + 44, 28, 28, (220, 90, 70), radius=4)
        c.text(x + 62, y + 48, "IMG_%04d.jpg" % rng.randrange(1000, 9999), 13, accent, "meta")
    return c, k["truth"]


def cx_shared_note(rng, scale, fonts):
    """A note shared on a phone's notes app: "X shared this note with you" over it (the asker), the people in it, the
    week's list with others' jobs @-named and ticked, the asker's lines to the designer with the request among them,
    a line of opening hours, and who last edited which line at the foot."""
    k = content121(rng, *novel.item(rng, NOTE121))
    dark = rng.random() < 0.25
    bg, fg, grey, tint = ((28, 28, 30), (236, 236, 238), (150, 150, 156), (58, 52, 30)) if dark else \
        ((255, 253, 248), (28, 28, 30), (128, 128, 134), (255, 244, 204))
    accent = (230, 170, 20)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    place = pick(rng, k, *PLACE121)
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(12, 40, ui(rng, k, ["< 备忘录"], ["< Notes"]), 16, accent, "chrome")
    for i in range(3):  # the "more" button
        c.circle(c.w - 36 + i * 8, 50, 4, accent)
    c.text_right(c.w - 52, 41, ui(rng, k, ["共享"], ["Share"]), 15, accent, "chrome")
    shared = ui(rng, k, ["{n} 共享给你 · 可编辑"], ["{n} shared this note with you"]).format(n=k["asker"])
    lines = wrap(c, shared, 13, c.w - 84)
    c.rect(14, 74, c.w - 28, 28 + 20 * len(lines), tint, radius=10)
    face(c, 24, 82 + (len(lines) - 1) * 10, 26, k["asker"])
    for j, line in enumerate(lines):
        named(c, 60, 84 + j * 20, line, k["asker"], 13, fg, "meta")
    y = 74 + 28 + 20 * len(lines) + 14
    people = [k["asker"], d[1], d[2]]
    for i, who in enumerate(people):
        c.circle(14 + i * 22, y - 2, 32, bg)
        face(c, 16 + i * 22, y, 28, who)
    c.text(16 + len(people) * 22 + 16, y + 6, ui(rng, k, ["{n} 人在协作"], ["{n} people"]).format(n=len(people) + 1), 12, grey, "meta")
    y += 44
    c.text(16, y, ui(rng, k, ["12月14日 22:31"], ["14 December 2024 at 22:31"]), 11, grey, "time")
    y += 24
    title = pick(rng, k, ["{p} 下周要办的事", "{p} 筹备清单"], ["{p}: next week", "{p} to-do"]).format(p=place)
    for line in wrap(c, title, 22, c.w - 32):
        c.text(16, y, line, 22, fg, "meta", bold=True)
        y += 32
    y += 8
    jobs = [(True, pick(rng, k, ["桑拿石补货 @{n}", "冰桶和毛巾加一倍 @{n}"],
                        ["Restock sauna stones @{n}", "Double the ice buckets and towels @{n}"]).format(n=d[1])),
            (False, pick(rng, k, ["通知老会员，群发短信 @{n}", "夜场加两个搓澡师傅 @{n}"],
                         ["Text the regulars @{n}", "Two more scrub staff for the late session @{n}"]).format(n=d[2])),
            (False, pick(rng, k, ["汗蒸房换新的沙漏计时器"], ["New sand timers for the steam room"]))]
    later = [(True, pick(rng, k, ["门口地垫换新"], ["New mats at the door"])),
             (False, pick(rng, k, ["冷水池水温调到12度 @{n}"], ["Plunge pool down to 12 degrees @{n}"]).format(n=d[4]))]

    def tick(y, done, text, role):
        c.circle(16, y + 1, 18, accent if done else grey)
        if not done:
            c.circle(17.5, y + 2.5, 15, bg)
        else:
            c.draw.line([(c.px(20), c.px(y + 10)), (c.px(24), c.px(y + 14)), (c.px(30), c.px(y + 6))], fill=(255, 255, 255),
                        width=max(1, c.px(2)))
        for line in wrap(c, text, 15, c.w - 62):
            c.text(44, y, line, 15, grey if done else fg, role)
            y += 23
        return y + 10

    for done, text in jobs:
        y = tick(y, done, text, "meta")
    y = tick(y, False, ui(rng, k, ["设计 @{n}："], ["Design @{n}:"]).format(n=d[0]), "meta")
    for line in wrap(c, asked(rng, k, joined=rng.random() < 0.5), 15, c.w - 62):
        c.text(44, y, line, 15, fg, "body")
        y += 23
    y += 10
    for done, text in later:
        if y + 24 * len(wrap(c, text, 15, c.w - 62)) < c.h - 160:
            y = tick(y, done, text, "meta")
    hours = pick(rng, k, ["营业时间：周五周六延长到凌晨两点，其他照旧。"], ["Hours: open till 2am Friday and Saturday, otherwise as usual."])
    if y + 24 * len(wrap(c, hours, 15, c.w - 32)) < c.h - 100:
        lines_at(c, 16, y + 6, hours, 15, fg, "meta", c.w - 32, 1.53)
    foot = ui(rng, k, ["{n} 编辑了「{t}」· 5分钟前"], ["{n} edited \"{t}\" · 5 min ago"]).format(n=d[2], t=fit(c, jobs[1][1], 12, 120))
    c.rect(0, c.h - 84, c.w, 1, mix(bg, fg, 0.1))
    c.text(16, c.h - 72, fit(c, foot, 12, c.w - 32), 12, grey, "meta")
    for i in range(3):  # the checklist, camera and new-note buttons
        c.rect(40 + i * 140, c.h - 40, 22, 20, None, radius=4, outline=accent)
    return c, k["truth"]


LOOKS121 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS121, "novel121.")
