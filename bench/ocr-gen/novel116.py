#!/usr/bin/python3 -B
"""A hundred-and-sixteenth group of screens, all from amateur football clubs and
supporters' groups (a Sunday-league side's group chat on a phone with an
availability poll in it, the club secretary's mail in a three-pane client with
the league's earlier mail quoted under it, a shared sheet of the home
matchday's jobs, the matchday programme's draft in an online document with its
comment column, the supporters' group forum on a thread page, the club's
admin system open on a request record with a toast over it, the clubhouse
corkboard photographed with a handwritten card pinned to it, a phone's lock
screen with its notifications stacked), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel116.py --out DIR [--seed novel116] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel116.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel108 import SHEET_LEFT, sheet_grid, sheet_note, sheet_top

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON116 = "曹彭曾吕苏卢蒋蔡贾丁"
RARE116 = "邰奚"
GIVEN116 = ["劲翔", "锋毅", "驰野", "锐翎", "朗拓", "啸川", "峻驰", "锋屹", "拓野", "绍锋", "球晖", "茵朗", "越岗"]
EN_FIRST116 = ["Godwina", "Botolph", "Cynewulf", "Guthlac", "Oswy", "Mildburh", "Tudwal", "Winwaloe"]
EN_LAST116 = ["Ramsden", "Holden", "Duckett", "Whittle", "Bamforth", "Cunliffe", "Gorst", "Rigby", "Fielden", "Heginbotham"]
PINYIN116 = ["Cao Jinxiang", "Peng Fengyi", "Zeng Chiye", "Su Xiaoteng", "Lu Langtuo", "Jiang Lifeng"]

ASKS116 = ["球队想请设计帮忙做个{d}", "{d}能不能帮忙设计一下", "俱乐部这边想要一个{d}，先谢过", "麻烦设计的朋友出个{d}"]
EN_ASKS116 = ["Could one of the design volunteers put together a {d}?", "The lads would love a {d}",
              "Any chance of a {d} for the club?", "The squad's hoping for a {d}"]
# flags and boards round the pitch are measured large, tickets and stickers small, programmes as pages, posts in pixels
LARGE116 = ([("宽8米 高1.2米", "8m×1.2m"), ("300×80厘米", "300cm×80cm"), ("2400×600mm", "2400mm×600mm"), ("A1 竖挂", "A1")],
            [("8 m long by 1.2 m deep", "8m×1.2m"), ("300 x 80 cm", "300cm×80cm"), ("2400 x 600 mm", "2400mm×600mm"),
             ("A1, hung portrait", "A1")])
SMALL116 = ([("70×100毫米", "70mm×100mm"), ("A6 单面彩印", "A6"), ("8×12cm", "8cm×12cm"), ("62×88毫米", "62mm×88mm")],
            [("70 x 100 mm", "70mm×100mm"), ("A6, colour on one side", "A6"), ("8 by 12 cm", "8cm×12cm")])
PAGE116 = ([("A5 骑马钉 24页", "A5"), ("165×235毫米", "165mm×235mm"), ("A4 关门折", "A4")],
           [("A5, saddle-stitched, 24pp", "A5"), ("165 x 235 mm", "165mm×235mm"), ("A4, gate-folded", "A4")])
SCREEN116 = ([("1080*1080 方图", "1080×1080"), ("1080*1350 竖版", "1080×1350"), ("1290*2796", "1290×2796")],
             [("1080 x 1080 pixels, square", "1080×1080"), ("1080 by 1350 px", "1080×1350"), ("1290 by 2796", "1290×2796")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT116 = [(("周日联赛对阵海报", "周日联赛对阵"), ("Sunday league match-up poster", "match-up poster"), [SCREEN116, LARGE116]),
           (("全场最佳球员图", "全场最佳"), ("player of the match graphic", "player of the match"), [SCREEN116]),
           (("球队合影横幅", "合影横幅"), ("squad photo banner", "squad photo banner"), [LARGE116])]
MAIL116 = [(("赞助商致谢展板", "致谢展板"), ("sponsors' thank-you board", "thank-you board"), [LARGE116]),
           (("场边广告围板", "广告围板"), ("pitch-side advertising hoarding", "advertising hoarding"), [LARGE116]),
           (("赛季颁奖晚宴邀请卡", "赛季颁奖"), ("end-of-season awards do invite", "awards do"), [SMALL116, SCREEN116])]
SHEET116 = [(("客队休息室指示牌", "客队休息室"), ("away dressing room sign", "dressing room sign"), [LARGE116, SMALL116]),
            (("入场票价牌", "票价牌"), ("gate admission prices board", "admission prices"), [LARGE116]),
            (("比赛日停车指引", "停车指引"), ("matchday parking directions", "parking directions"), [LARGE116, PAGE116])]
DOC116 = [(("季票续订宣传单", "季票续订"), ("season ticket renewal leaflet", "season ticket renewal"), [PAGE116, SMALL116]),
          (("会员大会通知海报", "会员大会"), ("members' AGM notice", "AGM notice"), [LARGE116, SCREEN116]),
          (("秩序册封底广告页", "封底广告"), ("programme back cover advert", "back cover advert"), [PAGE116])]
FORUM116 = [(("看台拼图巨幅", "看台拼图"), ("tifo for the home end", "tifo"), [LARGE116]),
            (("球迷会围巾图案", "围巾图案"), ("supporters' club scarf design", "scarf design"), [LARGE116, SMALL116]),
            (("客场大巴报名海报", "客场大巴"), ("away coach sign-up poster", "away coach"), [SCREEN116, LARGE116])]
RECORD116 = [(("少儿足球夏令营招生海报", "夏令营招生"), ("junior summer camp poster", "summer camp"), [LARGE116, SCREEN116]),
             (("球员注册卡", "球员注册卡"), ("player registration card", "registration card"), [SMALL116]),
             (("队徽贴纸", "队徽贴纸"), ("club crest sticker sheet", "crest sticker"), [SMALL116, PAGE116])]
BOARD116 = [(("酒吧看球夜海报", "看球夜"), ("clubhouse watch-along night poster", "watch-along"), [LARGE116, SMALL116]),
            (("季末抽奖券", "季末抽奖"), ("half-time golden goal ticket", "golden goal ticket"), [SMALL116]),
            (("草皮维护志愿者招募", "草皮维护"), ("pitch volunteers wanted poster", "pitch volunteers"), [LARGE116])]
LOCK116 = [(("比赛直播封面", "比赛直播"), ("match stream thumbnail", "stream thumbnail"), [SCREEN116]),
           (("首发十一人阵容图", "首发十一人"), ("starting eleven graphic", "starting eleven"), [SCREEN116]),
           (("新赛季季票海报", "新赛季季票"), ("new season pass poster", "season pass"), [SCREEN116, LARGE116])]

SIZE_FORMS116 = ["尺码给到{s}", "版面拉到{s}", "尺寸就做{s}"]
EN_SIZE_FORMS116 = ["{s} once it's printed", "brought out at {s}", "{s}, finished"]
DEADLINES116 = [("周日开球前", "周日开球"), ("3月13日晚上七点半前", "3月13日晚上七点半"), ("同城德比前", "同城德比"),
                ("周三杯赛抽签前", "周三杯赛抽签"), ("赛季揭幕战前", "赛季揭幕战"), ("下下周六主场前", "下下周六主场")]
EN_DEADLINES116 = [("before Sunday's kick-off", "Sunday's kick-off"), ("by 7:30pm on the 13th", "7:30pm on the 13th"),
                   ("ahead of the town derby", "town derby"), ("by Wednesday's cup draw", "Wednesday's cup draw"),
                   ("before the season opener", "season opener")]
DEADLINE_FORMS116 = ["{t}能贴出去", "{t}一定得印好", "{t}麻烦发我们"]
EN_DEADLINE_FORMS116 = ["it wants to be up {t}", "{t} would be ace", "hopefully {t}"]
CHATTER116 = ["周日客场集合时间改到八点", "球袋里的角旗少了一面", "更衣室热水器又坏了", "裁判费这周谁去交", "训练背心洗好了放车里"]
EN_CHATTER116 = ["Meet at 8 for the away game Sunday", "One corner flag is missing from the kit bag",
                 "Showers in the changing room are cold again", "Who's paying the ref this week?"]
ACKS116 = ["好的，把队徽原图发我", "收到，周末前给初稿", "行，我用上赛季那张改改", "没问题，球员名单最终版谁定？"]
EN_ACKS116 = ["Sure, send me the crest in high res", "Rough one before the weekend", "I'll rework last season's one",
              "No bother, who confirms the squad names?"]


person116 = novel.person_of(EN_FIRST116, EN_LAST116, PINYIN116, ["Cao", "Peng", "Jiang"], RARE116, COMMON116, GIVEN116,
                            rare_share=0.02)


WORDS116 = dict(person=person116, asks=(ASKS116, EN_ASKS116), deadlines=(DEADLINES116, EN_DEADLINES116),
                size_forms=(SIZE_FORMS116, EN_SIZE_FORMS116), deadline_forms=(DEADLINE_FORMS116, EN_DEADLINE_FORMS116),
                mend=novel.as_written)


content116 = novel.content_of(WORDS116, EN_FIRST116, EN_LAST116)


def when116(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "20:47", "昨天 22:05"], ["just now", "9 min ago", "8:47 PM", "Yesterday 10:05 PM"])


def others116(rng, k, n):
    """n more people of the screen (players, referees, fans) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person116)


HAND116 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
CLUB116 = (["红砖巷联队", "铁桥竞技", "东湖老男孩"], ["Redbrook Rovers", "Ironbridge Athletic", "Eastmere Old Boys"])


# ---------------------------------------------------------------- looks

def mail_rows(c, rng, k, rows, stamps, previews, lx, lw, y, colours):
    """A mail client's message list from y down: each row's sender, time and subject with a first line picked from
    previews (the Chinese choices, the English ones) under it, the selected row tinted with a bar in the accent."""
    fg, grey, rule, accent = colours
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 84, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 84, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, *previews), 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 76, lw - 1, 1, rule)
        y += 84
    return y


def mail_heads(c, x, w, subject, sender, labels, address, me, cc, colours, dy=0, room=230):
    """A mail's reading pane head from x across w: the subject, the sender's face, and the From (name and address),
    To and Cc rows after labels; dy moves it all down."""
    fg, grey = colours
    c.text(x, 66 + dy, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106 + dy, 40, sender)
    lw2 = max(c.width(lb, 12) for lb in labels) + 8
    c.text(x + 52, 104 + dy, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 103 + dy, sender, 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(sender, 14, True), 104 + dy, fit(c, "<%s>" % address, 12, w - room - lw2 - c.width(sender, 14, True)),
           12, grey, "meta")
    c.text(x + 52, 126 + dy, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 126 + dy, me, 12, fg, "meta")
    c.text(x + 52, 146 + dy, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 146 + dy, cc, 12, fg, "meta")


def cx_squad_chat(rng, scale, fonts):
    """A Sunday-league side's group chat on a phone: the captain @-mentioning a player, the manager's availability
    poll for Sunday, the asker (her name over her bubbles) sending a photo of last season's effort and asking for
    the design work; a team-mate answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content116(rng, *novel.item(rng, CHAT116))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB116)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["{c}·周日队(%d)"], ["{c} Sunday XI (%d)"]).format(c=club) % rng.randrange(16, 40), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    opponent = pick(rng, k, ["铁路工人队", "钢厂联", "河湾流浪者"], ["Railway Wanderers", "Steelworks United", "Riverside Nomads"])
    poll = (pick(rng, k, ["周日客场 vs {o}，能来的选一下"], ["Sunday away at {o}, who's in?"]).format(o=opponent),
            ui(rng, k, [["能来", "来不了", "待定"]], [["In", "Out", "Maybe"]]), (rng.randrange(7, 13), rng.randrange(1, 5), rng.randrange(0, 4)),
            rng.choice(gen.AVATARS))
    items = [(d[1], pick(rng, k, ["@{m} 周日你带球网和打气筒", "@{m} 护腿板别再忘了"],
                         ["@{m} you're on nets and the pump Sunday", "@{m} don't forget your shin pads this time"]).format(m=d[2]), "meta"),
             (d[4], "poll", "meta"),
             (d[2], pick(rng, k, CHATTER116, EN_CHATTER116), "meta"),
             ("time", when116(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上赛季那张是手机随便P的，太寒碜了", "看看别的队发的，咱们也该像样点"],
                                   ["Last season's one was done on a phone, it looked rough", "Other clubs post proper ones, time we did"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS116, EN_ACKS116), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周五给你们看", "行，我晚上弄"], ["I'll do it, will show you Friday", "On it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 160, 110, (60, 140, 70), radius=6)
        c.rect(66, y + 12, 70, 86, (250, 250, 246))
        c.rect(72, y + 20, 58, 30, poll[3])
        c.circle(170, y + 40, 26, (250, 250, 250))
        return y + 122

    def poll_card(c, name, text, role, y):
        w = 260
        head = wrap(c, poll[0], 13, w - 24)[:2]
        c.rect(56, y, w, 110 + 20 * len(head), th["other"], radius=8)
        c.text(68, y + 10, "POLL" if k["ui_en"] else "投票", 11, grey, "chrome", bold=True)
        for j, line in enumerate(head):
            c.text(68, y + 28 + 20 * j, line, 13, fg, "meta", bold=True)
        for j, (opt, n) in enumerate(zip(poll[1], poll[2])):
            yy = y + 34 + 20 * len(head) + j * 24
            c.rect(68, yy + 2, 14, 14, None, outline=grey)
            c.text(90, yy, opt, 12, fg, "meta")
            c.rect(160, yy + 6, n * 8, 6, th["accent"], radius=3)
            c.text_right(56 + w - 12, yy, str(n), 12, grey, "meta")
        return y + 122 + 20 * len(head)

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "poll": poll_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_secretary_mail(rng, scale, fonts):
    """The club secretary's mail in a three-pane client: folders, the message list (the league's and the
    sponsors' mail round the selected one), and the reading pane with From (the asker), To (the designer, signed
    in) and Cc rows, the request with her signature under it and the league's earlier mail quoted below."""
    k = content116(rng, *novel.item(rng, MAIL116), no_size=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(0, 100, 180), (170, 30, 40), (20, 120, 80)])
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB116)
    league = d[3]
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.2))
    c.text(20, 13, ui(rng, k, ["邮箱"], ["Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(260, 9, 420, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(274, 15, ui(rng, k, ["搜索"], ["Search"]), 12, (235, 240, 246), "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, (255, 255, 255), "meta")
    # folders
    c.rect(0, 48, 190, c.h - 48, (246, 247, 249))
    c.rect(16, 62, 158, 34, accent, radius=17)
    c.text(40, 69, ui(rng, k, ["写邮件"], ["New mail"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送", "草稿", "联赛", "赞助商", "归档"]],
                              [["Inbox  %d", "Sent", "Drafts", "League", "Sponsors", "Archive"]])):
        if i == 0:
            c.rect(0, 112, 190, 34, mix((255, 255, 255), accent, 0.15))
        c.text(28, 120 + i * 38, f.replace("%d", str(rng.randrange(3, 30))), 13, fg, "chrome", bold=i == 0)
    # message list
    lx, lw = 190, 350
    c.rect(lx, 48, 1, c.h - 48, rule)
    c.rect(lx + lw, 48, 1, c.h - 48, rule)
    subject = pick(rng, k, ["设计需求：{d}", "{d}，麻烦帮忙"], ["{d} for the club", "Design help: {d}"]).format(d=k["deliverable"])
    subject = subject[0].upper() + subject[1:]
    awards = "颁奖" in k["truth"]["title_key"] or "awards" in k["truth"]["title_key"]
    rows = [(d[4], pick(rng, k, ["周六场地确认", "球场租金发票"], ["Pitch booking for Saturday", "Invoice: pitch hire"]), False),
            (k["asker"], subject, True),
            (league, pick(rng, k, ["联赛通知：场边物料规定", "杯赛赛程更新"], ["League notice: pitch-side material", "Cup fixtures update"]), False),
            (d[5], pick(rng, k, ["球衣订单已发货", "年度会费提醒"], ["Kit order dispatched", "Annual subs reminder"]), False),
            (others116(rng, k, 1)[0], pick(rng, k, ["周日能借你们的场地吗", "友谊赛邀约"], ["Could we borrow your pitch Sunday?",
                                                                      "Friendly next month?"]), False)]
    y = 60
    stamps = ui(rng, k, [["09:12", "08:40", "昨天", "周一", "3月2日"]], [["09:12", "08:40", "Yesterday", "Mon", "2 Mar"]])
    mail_rows(c, rng, k, rows, stamps, (["你好，附件请查收……", "各位好，下面是……"], ["Hi all, please see below…", "Hello, attached is…"]),
              lx, lw, y, (fg, grey, rule, accent))
    # reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    domain = {"红砖巷联队": "hongzhuan-fc.cn", "铁桥竞技": "tieqiao-fc.cn", "东湖老男孩": "donghu-fc.cn", "Redbrook Rovers": "redbrookrovers.co.uk",
              "Ironbridge Athletic": "ironbridgeathletic.co.uk", "Eastmere Old Boys": "eastmereob.co.uk"}[club]
    mail = "%s@%s" % (rng.choice(["secretary", "fixtures", "hello"]), domain)
    mail_heads(c, x, w, subject, k["asker"], labels, mail, me, "%s; %s" % (d[1], d[2]), (fg, grey), room=250)
    c.text_right(x + w, 104, ui(rng, k, ["3月4日 周二 09:12"], ["Tue 4 Mar, 09:12"]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    if awards:
        context = pick(rng, k, ["赛季颁奖晚宴定在5月，联赛也会派人来（他们的邮件在下面）。"],
                       ["The awards night is booked for May and the league is sending someone (their mail is below)."])
    else:
        context = pick(rng, k, ["联赛那边发了新规定（见下面的邮件），主场得把赞助商和场边物料弄整齐。",
                                "下面是联赛的通知，这个赛季要检查主场的场边物料。"],
                       ["The league has sent new rules (their mail is below): home grounds have to show sponsors properly.",
                        "See the league's note underneath; they'll check our pitch-side boards this season."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["辛苦了！"], ["Cheers,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 俱乐部秘书"], ["Club Secretary · {c} FC"]).format(c=club), 12, grey, "meta")
    phone = ui(rng, k, ["手机 139 {a} {b}"], ["Mob 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                        c=rng.randrange(10000, 99999))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 76
    lmail = ui(rng, k, ["saicheng@county-league.cn"], ["fixtures@countyleague.org.uk"])
    head = ui(rng, k, ["在 2025年3月3日 18:20，{t} <{m}> 写道："], ["On Mon, 3 Mar 2025 at 18:20, {t} <{m}> wrote:"]).format(t=league, m=lmail)
    y = lines_at(c, x, y, head, 12, grey, "meta", w)
    y += 6
    quoted = pick(rng, k, ["各俱乐部秘书：赛季颁奖晚宴定于5月17日，联赛主席将出席并颁发公平竞赛奖。请在月底前报出席人数。联赛办公室"],
                  ["Dear club secretaries, the league chair will attend club awards evenings in May to present the fair play "
                   "trophy. Please send us your date and numbers by the end of the month. League office"]) if awards else \
        pick(rng, k, ["各俱乐部秘书：本赛季起，主场须在场边设置赞助商标识，入口处张贴票价。第二轮起抽查，未达标的扣一分。联赛办公室"],
                  ["Dear club secretaries, from this season home clubs must show sponsors' boards pitch-side and admission "
                   "prices at the gate. Checks start from round two; clubs that fall short lose a point. League office"])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 30 < c.h - 20:
        c.text(x + 14, y + 4, league, 13, grey, "meta")
    return c, k["truth"]


def cx_matchday_sheet(rng, scale, fonts):
    """A shared sheet of the home matchday's jobs: job, size or quantity, needed by, raised by, picked up by and
    status columns; one row is the asker's design request with its size and date in their cells, the rest are
    team-mates' jobs (lining the pitch, the tea hut, the referee); the sheet's owner and who is editing at the top,
    a cell's note by someone else open over the sheet."""
    k = content116(rng, *novel.item(rng, SHEET116), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 520, scale, (255, 255, 255), fonts)
    accent = rng.choice([(16, 124, 65), (0, 110, 180), (170, 40, 60)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB116)
    sheet_top(c, rng, k, accent, ui(rng, k, ["{c} 主场比赛日分工表"], ["{c} home matchday jobs"]).format(c=club),
              ui(rng, k, ["文件   编辑   查看   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]),
              ui(rng, k, ["所有者：{o} · {n} 正在编辑"], ["Owner: {o} · {n} is editing"]).format(o=d[4], n=d[5]))
    heads = ui(rng, k, [["比赛日", "事项", "尺寸/数量", "需要时间", "提出人", "认领人", "状态"]],
               [["Matchday", "Job", "Size / qty", "Needed by", "Raised by", "Picked up by", "Status"]])
    widths = [120, 410, 180, 190, 160, 150, 110]
    states = ui(rng, k, [["已完成", "进行中", "没人认领"]], [["Done", "Doing", "Nobody yet"]])
    jobs = pick(rng, k, [[("3/9 主场", "划线、插角旗", "4面"), ("3/9 主场", "茶水亭备货", "热水两壶"), ("3/9 主场", "联系裁判确认到场", "1人"),
                          ("3/16 客场", "订大巴", "1辆"), ("3/16 客场", "收客场车费", "每人15元")]],
                [[("Sat 9 Mar", "Line the pitch, corner flags", "4 flags"), ("Sat 9 Mar", "Stock the tea hut", "2 urns"),
                  ("Sat 9 Mar", "Confirm the referee", "1"), ("Sat 16 Mar", "Book the coach", "1"),
                  ("Sat 16 Mar", "Collect away travel money", "£8 a head")]])
    dates = ui(rng, k, [["3/8", "3/9 上午", "3/6", "3/12", "3/15"]], [["8 Mar", "9 Mar am", "6 Mar", "12 Mar", "15 Mar"]])
    rows = [[e[0], e[1], e[2], dates[i], d[1 + i % 3], rng.choice([d[4], d[5], d[1 + (i + 1) % 3]]), rng.choice(states), "meta"]
            for i, e in enumerate(jobs)]
    target = rng.randrange(1, 5)
    rows.insert(target, [pick(rng, k, ["3/9 主场"], ["Sat 9 Mar"]), asked(rng, k, size=False, deadline=False), dash(k["size_text"]),
                         dash(due(k)), k["asker"], d[0] if rng.random() < 0.6 else ui(rng, k, ["待认领"], ["Unclaimed"]),
                         ui(rng, k, ["待设计"], ["To design"]), "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n != target])

    def note(cell, bottom):  # a note on the selected row, by someone who is not asking for anything
        _, y, _, h = cell
        sheet_note(c, min(SHEET_LEFT + sum(widths[:5]) + 40, c.w - 300), y + h - 6, d[2],
                   pick(rng, k, ["钥匙在我这，早上七点半开门", "上周的还剩一点，够用"], ["I have the keys, gates open 7:30", "Some left over from last week"]))

    sheet_grid(c, rng, k, accent, heads, rows, widths, states, chosen, (["比赛日", "会费", "球衣"], ["Matchdays", "Subs", "Kit"]), note)
    return c, k["truth"]


def cx_programme_doc(rng, scale, fonts):
    """The matchday programme's draft in an online document, its comment column open: the manager's notes with
    their byline, the squad list, the club shop page; the asker opens a thread on the shop page's heading asking
    for the design work and the designer answers in it; another's comment @-mentions someone, a third is resolved;
    the document's owner and a viewer at the top."""
    k = content116(rng, *novel.item(rng, DOC116))
    c = Canvas(1280, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (180, 40, 50), (30, 120, 70)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB116)
    opponent = pick(rng, k, ["河湾流浪者", "钢厂联"], ["Riverside Nomads", "Steelworks United"])
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["比赛日秩序册：{c} vs {o}"], ["Matchday programme: {c} v {o}"]).format(c=club, o=opponent)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 21:14 保存"], ["Owner: {n} · saved today 21:14"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、主教练寄语"], ["1. Manager's notes"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["Words: {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["上周客场我们踢得很顽强，感谢一路跟来的球迷。这周主场，希望大家早点到，给小伙子们打打气。"],
                               ["We dug in for the point away last week, and thanks to everyone who travelled. Home this week: "
                                "come early and give the lads a lift."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["二、本场大名单"], ["2. Today's squad"]), 17, fg, "meta", bold=True)
    y += 34
    squad = others116(rng, k, 6)
    numbers = sorted(rng.sample(range(1, 24), 6))
    ty = y
    for i in range(3):
        for j in range(2):
            n = i * 2 + j
            c.text(x + j * 330, y, "%d  %s" % (numbers[n], squad[n]), 13, fg, "meta")
        y += 24
    y += 22
    heading3 = pick(rng, k, ["三、球迷商店与会员"], ["3. Club shop and membership"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["新款主场球衣已到货，会员九折。季票续订本月开放，老会员保留原座位。"],
                                   ["The new home shirt is in, with ten per cent off for members. Season ticket renewals open "
                                    "this month and members keep their seats."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、下一场"], ["4. Next up"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["下周日客场挑战铁路工人队，大巴早上八点半从俱乐部出发。"],
                                ["Away at Railway Wanderers next Sunday; the coach leaves the clubhouse at 8:30."]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["寄语能不能再短一点？", "照片用哪张？"], ["could the notes be a bit shorter?",
                                                                                    "which photo are we using?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["名单已和主教练核对", "号码都对上了"], ["Squad checked with the manager", "Numbers all match"]), ty,
                 "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS116, EN_ACKS116))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when116, y=74)
    return c, k["truth"]


def cx_fans_forum(rng, scale, fonts):
    """The supporters' group forum on a thread page: the board's path, the thread's title and tags, the first post
    with its byline "Posted by" the asker and the request, the designer's reply quoting her, a third post's chatter
    @-mentioning another member; a side column with the moderators and the next away trip; the signed-in member at
    the top."""
    k = content116(rng, *novel.item(rng, FORUM116))
    c = Canvas(1200, 860, scale, (242, 243, 245), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (218, 220, 226)
    accent = rng.choice([(180, 30, 40), (20, 60, 140), (10, 110, 70)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB116)
    c.rect(0, 0, c.w, 58, accent)
    c.text(26, 16, ui(rng, k, ["砖场看台 · 球迷会论坛"], ["The Brickyard End · supporters' forum"]), 18, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 48, 12, 34, d[5])
    c.text_right(c.w - 58, 20, d[5], 13, (255, 255, 255), "meta")
    c.text(26, 74, ui(rng, k, ["首页 › 看台与旗帜 › 帖子"], ["Home › Flags and tifo › Thread"]), 12, accent, "chrome")
    mx, mw = 26, 820
    title = pick(rng, k, ["【求设计】" + k["deliverable"], "关于{c}的{d}"], ["[Design] " + k["deliverable"], "{d} for {c}"]) \
        .format(c=club, d=k["deliverable"])
    title = title[0].upper() + title[1:]
    c.text(mx, 100, fit(c, title, 21, mw), 21, fg, "meta", bold=True)
    xx = chip(c, mx, 136, ui(rng, k, ["看台"], ["Terrace"]), 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    chip(c, xx, 136, ui(rng, k, ["设计"], ["Design"]), 11, grey, (230, 231, 234), "chrome")
    c.text_right(mx + mw, 138, ui(rng, k, ["浏览 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(90, 900), 12, grey, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["兄弟们，下赛季主场想整点像样的东西。", "上次德比对面的看台搞得挺好看，我们也不能输。"],
                   ["Right all, time the home end had something proper.", "Their end looked brilliant at the last derby, we can't be outdone."])
    posts = [(k["asker"], context + "\n" + parts, None, "body",
              ui(rng, k, ["{n} 发表于 3小时前"], ["Posted by {n} · 3 hours ago"])),
             (d[0], pick(rng, k, ACKS116, EN_ACKS116), k["asker"], "meta", ui(rng, k, ["{n} 回复于 2小时前"], ["Reply by {n} · 2 hours ago"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER116, EN_CHATTER116)), None, "meta",
              ui(rng, k, ["{n} 回复于 1小时前"], ["Reply by {n} · 1 hour ago"]))]
    y = 176
    first_line = parts.split("\n")[0]
    for who, text, quote, role, byline in posts:
        tw = mw - 100
        qlines = wrap(c, first_line, 12, tw - 28) if quote else []
        tlines = wrap(c, text, 14, tw)
        h = 64 + (len(qlines) * 18 + 44 if quote else 0) + len(tlines) * 24 + 36
        if y + h > c.h - 20:
            break
        c.rect(mx, y, mw, h, (255, 255, 255), radius=6, outline=rule)
        face(c, mx + 18, y + 18, 40, who)
        bx = mx + 76
        if role == "body":
            named(c, bx, y + 18, byline.format(n=who), who, 13, grey, "time")
        else:
            c.text(bx, y + 18, byline.format(n=who), 13, grey, "time")
        c.text_right(mx + mw - 18, y + 18, "#%d" % (posts.index((who, text, quote, role, byline)) + 1), 12, grey, "chrome")
        yy = y + 48
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (245, 246, 248))
            c.rect(bx, yy, 3, len(qlines) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n}："], ["{n} said:"]).format(n=quote), 12, grey, "meta", bold=True)
            for j, line in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, line, 12, grey, "meta")
            yy += len(qlines) * 18 + 44
        for line in tlines:
            c.text(bx, yy, line, 14, fg, role if line not in context else "meta")
            yy += 24
        c.text(bx, yy + 8, ui(rng, k, ["♥ %d   回复   分享"], ["♥ %d   Reply   Share"]) % rng.randrange(0, 40), 12, grey, "chrome")
        y += h + 14
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 100, sw, 150, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[3]]):
        face(c, sx + 16, 148 + i * 40, 26, m)
        c.text(sx + 52, 152 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 266, sw, 170, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 280, ui(rng, k, ["下一个客场"], ["Next away day"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 312, pick(rng, k, ["3月16日 铁路工人队\n大巴 8:30 俱乐部门口\n还剩 11 个座位"],
                                  ["Sat 16 Mar, Railway Wanderers\nCoach 8:30 from the clubhouse\n11 seats left"]), 13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_club_record(rng, scale, fonts):
    """The club's admin system open on a design request record: label and value rows (requested by the asker, the
    team, handled by a designer, approved by the chairman, the size and the date needed), the details with the
    request, about a player whose milestone it is now and then; the activity on the right; a "saved" toast
    by the signed-in user over the top."""
    k = content116(rng, *novel.item(rng, RECORD116), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 780, scale, (238, 240, 244), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 130), (222, 225, 230)
    accent = rng.choice([(0, 110, 90), (40, 70, 170), (190, 60, 30)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 200, c.h, mix(accent, (0, 0, 0), 0.45))
    c.text(20, 18, ui(rng, k, ["球会通"], ["ClubPitch"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "会员", "球队", "赛程", "场地预订", "设计需求", "财务"]],
                             [["Overview", "Members", "Teams", "Fixtures", "Pitch bookings", "Design requests", "Finance"]])):
        if i == 5:
            c.rect(0, 70 + i * 44, 200, 42, mix(accent, (0, 0, 0), 0.2))
        c.text(24, 82 + i * 44, m, 13, (236, 240, 244), "chrome", bold=i == 5)
    c.rect(200, 0, c.w - 200, 54, (255, 255, 255))
    c.rect(200, 54, c.w - 200, 1, rule)
    c.text(224, 18, ui(rng, k, ["设计需求 / 详情"], ["Design requests / Detail"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    px, pw = 224, 680
    c.rect(px, 74, pw, c.h - 94, (255, 255, 255), radius=6, outline=rule)
    no = "DR-%04d" % rng.randrange(100, 9999)
    c.text(px + 24, 94, no, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 19, True), 97, ui(rng, k, ["已批准"], ["Approved"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 130, fit(c, k["deliverable"][0].upper() + k["deliverable"][1:], 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 162, pw - 48, 1, rule)
    team = pick(rng, k, ["U11 女队", "老将队", "一线队"], ["U11 Girls", "Veterans", "First team"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属球队"], ["Team"]), team, "meta"),
            (ui(rng, k, ["处理人"], ["Handled by"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approved by"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = 180
    lab = 130
    y = face_rows(c, px + 24, y, rows, (k["asker"], d[0], d[1]), lab, pw - lab - 60, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        player = others116(rng, k, 1)[0]
        text = pick(rng, k, ["{p} 下个月就满一百场了，想顺便一起宣传一下。\n"], ["{p} plays a hundredth game next month, so we'd like to "
                                                                     "mark that too.\n"]).format(p=player) + text
    c.rect(px + 24, y + 26, pw - 48, 150, (250, 251, 252), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.6)
    y += 196
    c.text(px + 24, y, ui(rng, k, ["附件：队徽_高清.png（1.4MB）"], ["Attachment: crest_hires.png (1.4 MB)"]), 12, accent, "meta")
    # the activity
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 74, sw, 420, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    log = [(me, ui(rng, k, ["把处理人改为 {n}"], ["set the handler to {n}"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["just now"])),
           (d[1], ui(rng, k, ["批准了这条需求"], ["approved this request"]), ui(rng, k, ["今天 19:02"], ["Today 19:02"])),
           (d[2], pick(rng, k, ["备注：预算从青训经费里出", "备注：印刷找老供应商"], ["note: paid from the youth budget",
                                                                "note: use the usual printer"]), ui(rng, k, ["昨天 21:40"], ["Yesterday 21:40"])),
           (k["asker"], ui(rng, k, ["提交了这条需求"], ["submitted this request"]), ui(rng, k, ["昨天 20:15"], ["Yesterday 20:15"]))]
    y = 130
    for who, what, when in log:
        face(c, sx + 18, y, 26, who)
        yy = lines_at(c, sx + 54, y + 2, "%s %s" % (who, what), 13, fg, "meta", sw - 72)
        c.text(sx + 54, yy, when, 11, grey, "time")
        y = yy + 30
    # the toast
    tw = 340
    tx, ty = c.w - tw - 24, c.h - 78
    c.rect(tx + 3, ty + 4, tw, 54, (190, 194, 200), radius=8)
    c.rect(tx, ty, tw, 54, (36, 40, 48), radius=8)
    c.circle(tx + 16, ty + 17, 20, (70, 190, 110))
    c.text(tx + 46, ty + 9, ui(rng, k, ["已保存"], ["Saved"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 46, ty + 29, fit(c, ui(rng, k, ["处理人已改为 {n}"], ["Handler changed to {n}"]).format(n=d[0]), 12, tw - 70), 12,
           (210, 214, 220), "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_corkboard_photo(rng, scale, fonts):
    """The clubhouse corkboard, photographed: a printed fixture list with the referees, the tea hut rota, a
    lost-property note, and a lined card handwritten to the design volunteer with the request, signed by the
    asker under it."""
    k = content116(rng, *novel.item(rng, BOARD116), no_size=0.15)
    c = Canvas(1000, 760, scale, (120, 96, 70), fonts)
    d = k["decoys"]
    c.rect(30, 26, 940, 708, (92, 70, 48))
    c.rect(44, 40, 912, 680, (186, 146, 104))
    for i in range(260):  # the cork's grain
        x, y = rng.uniform(50, 950), rng.uniform(46, 714)
        c.circle(x, y, rng.uniform(2, 4), mix((186, 146, 104), (120, 86, 56), rng.uniform(0.2, 0.6)))
    ink = (40, 40, 46)
    # the printed fixture list
    fx, fy, fw = 70, 66, 360
    c.rect(fx + 4, fy + 5, fw, 330, (120, 90, 60))
    c.rect(fx, fy, fw, 330, (252, 252, 250))
    c.text(fx + 18, fy + 16, ui(rng, k, ["三月赛程"], ["MARCH FIXTURES"]), 16, ink, "chrome", bold=True)
    refs = [d[3]] + others116(rng, k, 3)
    games = pick(rng, k, [["3/2 主 钢厂联", "3/9 主 河湾流浪者", "3/16 客 铁路工人队", "3/23 杯 东湖老男孩"]],
                 [["2 Mar H Steelworks Utd", "9 Mar H Riverside Nomads", "16 Mar A Railway Wanderers", "23 Mar Cup Eastmere OB"]])
    y = fy + 52
    for g, r in zip(games, refs):
        c.text(fx + 18, y, g, 13, ink, "meta")
        c.text(fx + 18, y + 20, ui(rng, k, ["裁判：{n}"], ["Ref: {n}"]).format(n=r), 12, (100, 100, 104), "meta")
        y += 58
    c.circle(fx + fw / 2 - 8, fy - 6, 16, (200, 40, 40))
    # the tea hut rota
    rx, ry = 70, 430
    c.rect(rx + 4, ry + 5, 300, 230, (120, 90, 60))
    c.rect(rx, ry, 300, 230, (255, 248, 200))
    c.text(rx + 16, ry + 14, ui(rng, k, ["茶水亭值班"], ["TEA HUT ROTA"]), 15, ink, "chrome", bold=True)
    rota = [d[1], d[2]] + others116(rng, k, 2)
    for i, who in enumerate(rota):
        c.text(rx + 16, ry + 52 + i * 40, pick(rng, k, ["3/%d  {n}"], ["%d Mar  {n}"]).format(n=who) % (2 + 7 * i), 13, ink, "meta")
    c.circle(rx + 140, ry - 6, 16, (40, 110, 200))
    # the handwritten card
    cx, cy, cw, ch = 470, 70, 450, 420
    c.rect(cx + 5, cy + 6, cw, ch, (120, 90, 60))
    c.rect(cx, cy, cw, ch, (253, 253, 250))
    c.rect(cx, cy + 44, cw, 2, (230, 120, 120))
    for j in range(9):
        c.rect(cx, cy + 86 + j * 36, cw, 1, (180, 200, 230))
    c.circle(cx + cw / 2 - 8, cy - 6, 16, (40, 160, 80))
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    pen_text(c, HAND116, cx + 20, cy + 10, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    text = asked(rng, k, joined=True)
    y = cy + 56
    for line in in_pen(c, HAND116, wrap, text, 20, cw - 50):
        if y > cy + ch - 110:
            break
        pen_text(c, HAND116, cx + 22, y, line, 20, pen, "body")
        y += 36
    y += 6
    pen_text(c, HAND116, cx + 22, y, pick(rng, k, ["谢谢！"], ["Ta!"]), 19, pen, "meta")
    pen_text(c, HAND116, cx + cw - 40 - in_pen(c, HAND116, lambda c: c.width("—— " + k["asker"], 20)), y + 40, "—— " + k["asker"], 20, pen,
             "sender")
    # the lost-property note
    lx, ly = 560, 530
    c.rect(lx + 4, ly + 4, 250, 150, (120, 90, 60))
    c.rect(lx, ly, 250, 150, (190, 230, 250))
    note = pick(rng, k, ["失物招领：\n黑色护腿板一副\n找 {n}"], ["FOUND:\nblack shin pads\nask {n}"]).format(n=d[4])
    yy = ly + 16
    for line in note.split("\n"):
        for bit in in_pen(c, HAND116, wrap, line, 17, 220):
            pen_text(c, HAND116, lx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_lock_screen(rng, scale, fonts):
    """A phone's lock screen after training: the clock over the wallpaper and a stack of notifications, a team-mate's
    direct message, the asker's "shared a folder with you" from the drive carrying her note with the request
    expanded, the club app's full-time score with the scorers, a committee meeting's reminder with its organiser."""
    k = content116(rng, *novel.item(rng, LOCK116))
    c = Canvas(390, 844, scale, (20, 40, 30), fonts)
    d = k["decoys"]
    top, low = rng.choice([((20, 70, 50), (10, 24, 40)), ((40, 30, 80), (12, 14, 30)), ((90, 40, 30), (20, 16, 24))])
    for i in range(0, 844, 4):
        c.rect(0, i, c.w, 4, mix(top, low, i / 844))
    white = (250, 250, 252)
    c.text(24, 12, ui(rng, k, ["中国移动", "中国联通"], ["EE", "Vodafone", "O2"]), 12, white, "chrome")
    c.text_right(c.w - 20, 12, "%d%%" % rng.randrange(15, 90), 12, white, "chrome")
    date = ui(rng, k, ["3月5日 星期三"], ["Wednesday 5 March"])
    c.text((c.w - c.width(date, 16)) / 2, 58, date, 16, white, "time")
    clock = rng.choice(["21:36", "22:04", "20:58"])
    c.text((c.w - c.width(clock, 72, True)) / 2, 80, clock, 72, white, "time", bold=True)
    card, cfg, cgrey = (238, 240, 243), (24, 26, 30), (100, 104, 112)
    x, w = 12, c.w - 24
    y = 200

    def note(app, when, title, lines, role, title_role="meta", buttons=()):
        nonlocal y
        h = 74 + 20 * len(lines) + (40 if buttons else 0)
        c.rect(x, y, w, h, card, radius=18)
        c.rect(x + 14, y + 14, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(x + 42, y + 16, app, 11, cgrey, "chrome")
        c.text_right(x + w - 16, y + 16, when, 11, cgrey, "time")
        if title_role == "sender":
            named(c, x + 14, y + 40, fit(c, title, 14, w - 28), k["asker"], 14, cfg, "meta", bold=True)
        else:
            c.text(x + 14, y + 40, fit(c, title, 14, w - 28), 14, cfg, "meta", bold=True)
        yy = y + 62
        for line in lines:
            c.text(x + 14, yy, line, 13, cfg, role)
            yy += 20
        for i, b in enumerate(buttons):
            bw = (w - 42) / 2
            c.rect(x + 14 + i * (bw + 14), yy + 6, bw, 30, mix(card, cfg, 0.1), radius=15)
            c.text(x + 14 + i * (bw + 14) + (bw - c.width(b, 12)) / 2, yy + 12, b, 12, cfg, "chrome")
        y += h + 10

    chat = ui(rng, k, ["微聊"], ["Chatterbox"])
    drive = ui(rng, k, ["云盘"], ["Drive"])
    club = pick(rng, k, *CLUB116)
    dm = (chat, ui(rng, k, ["刚刚"], ["now"]), d[2], [fit(c, pick(rng, k, CHATTER116, EN_CHATTER116), 13, w - 28)], "meta", "meta", ())
    folder = pick(rng, k, ["「{d}」素材", "{d} 参考"], ["{d} - photos", "{d} - refs"]).format(d=k["deliverable"])
    share_title = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    body = [fit(c, folder, 13, w - 28)] + wrap(c, asked(rng, k, joined=True), 13, w - 28)
    shared = (drive, ui(rng, k, ["4分钟前"], ["4m ago"]), share_title, body, "body", "sender",
              tuple(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])))
    score = (ui(rng, k, ["球会通"], ["ClubPitch"]), ui(rng, k, ["1小时前"], ["1h ago"]),
             pick(rng, k, ["全场结束：{c} 2–1 钢厂联"], ["Full time: {c} 2-1 Steelworks"]).format(c=club),
             [fit(c, ui(rng, k, ["进球：{a}、{b}"], ["Goals: {a}, {b}"]).format(a=d[3], b=d[4]), 13, w - 28)], "meta", "meta", ())
    meet = (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["明天"], ["tomorrow"]), ui(rng, k, ["委员会例会 19:30"], ["Committee meeting 7:30pm"]),
            [fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[1]), 13, w - 28)], "meta", "meta", ())
    stack = [dm, shared, score, meet]
    first = stack.pop(rng.randrange(2))
    stack.insert(0, first)
    for app, when, title, lines, role, title_role, buttons in stack:
        if y + 74 + 20 * len(lines) + (40 if buttons else 0) > c.h - 140:
            break
        note(app, when, title, lines, role, title_role, buttons)
    c.circle(40, c.h - 84, 48, mix(low, white, 0.2))
    c.circle(c.w - 88, c.h - 84, 48, mix(low, white, 0.2))
    c.rect((c.w - 140) / 2, c.h - 14, 140, 5, white, radius=3)
    return c, k["truth"]


LOOKS116 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS116, "novel116.")
