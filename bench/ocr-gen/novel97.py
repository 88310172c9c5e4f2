#!/usr/bin/python3 -B
"""A ninety-seventh group of screens, all from makerspaces, 3D-printing
bureaus and laser-cutting studios (a makerspace's community channel on the
desktop with its member list, a laser studio's front-desk direct messages on a
phone with a group's mention dropping in, a studio mail quoting a customer's
earlier mail, a print bureau's design job ticket, the makerspace's shared
sheet of machine bookings and asks, a laser induction handout with its comment
column, a walk-in order form filled in by hand and photographed at the
counter, the makerspace forum's request thread with its replies), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel97.py --out DIR [--seed novel97] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel97.<look>", held out), so score.py reads the set
unchanged.
"""

import re

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, due, face, lines_at, mix, pick, said, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON97 = "黄周吴徐孙胡朱高林何郭马罗梁宋郑谢韩唐冯"
RARE97 = "雒"
GIVEN97 = ["铭锐", "启垣", "琢言", "镌宁", "奕诚", "栩然", "构之", "予衡", "硕文", "翊澄", "凯安", "镂月", "启铎", "若梓", "铖宇",
           "承钧", "柘言", "佑铭", "毓铭", "珩之", "炜锋", "屹洲", "容之"]
EN_FIRST97 = ["Theodosia", "Ambrosius", "Ermentrude", "Fulbert", "Ishmael", "Nahum", "Parthenia", "Gunnora", "Wilbert", "Waldo"]
EN_LAST97 = ["Marjoribanks", "Wyndham", "Threlkeld", "Lowther", "Crossley", "Ecclestone", "Swinburne", "Ditchburn", "Gedling",
             "Kirkbride", "Wragg", "Hindle", "Normanton", "Eccleshall", "Lindley", "Spenceley"]
PINYIN97 = ["Duanmu Mingrui", "Zhongli Qiyuan", "Yuchi Zhuoyan", "Helian Yicheng", "Zhangsun Xuran", "Duanmu Shuowen"]

ASKS97 = ["能请设计组帮忙画一版{d}吗", "{d}想找人出个设计", "我们这边还差一个{d}，谁有空设计一下", "想请设计师接一个{d}"]
EN_ASKS97 = ["Could a designer lay out a {d} for us?", "Any chance a designer could do us a {d}?",
             "We're missing a {d} and need it designed", "Would one of the designers fancy a {d}?"]
# wall pieces are measured large, laser work by the bed it is cut on, cards small, handouts as pages, posts on screens in pixels
LARGE97 = ([("A1 竖版挂墙", "A1"), ("90×180厘米", "90cm×180cm"), ("宽2.4米 高1.2米", "2.4m×1.2m"), ("700×1000mm", "700mm×1000mm")],
           [("A1, portrait for the wall", "A1"), ("90 x 180 cm", "90cm×180cm"), ("2.4m wide by 1.2m high", "2.4m×1.2m"),
            ("700 x 1000 mm", "700mm×1000mm")])
BED97 = ([("600×400毫米 椴木板", "600mm×400mm"), ("300×200mm 亚克力", "300mm×200mm"), ("45×30厘米", "45cm×30cm")],
         [("600 x 400 mm birch ply", "600mm×400mm"), ("300 x 200 mm acrylic", "300mm×200mm"), ("45 by 30 cm", "45cm×30cm")])
SMALL97 = ([("54×86毫米", "54mm×86mm"), ("A6 双面印", "A6"), ("70×70mm", "70mm×70mm"), ("12×18cm", "12cm×18cm")],
           [("54 x 86 mm", "54mm×86mm"), ("A6, printed both sides", "A6"), ("70 by 70mm", "70mm×70mm")])
PAGE97 = ([("A5 骑马钉 16页", "A5"), ("A4 单页", "A4"), ("170×240毫米", "170mm×240mm")],
          [("A5, stapled, 16 pages", "A5"), ("A4, one sheet", "A4"), ("170 x 240 mm", "170mm×240mm")])
SCREEN97 = ([("1080×1440", "1080×1440"), ("1600*1200", "1600×1200"), ("1280×640", "1280×640")],
            [("1080 x 1440 px", "1080×1440"), ("1600x1200", "1600×1200"), ("1280 x 640", "1280×640")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHANNEL97 = [(("创客开放夜招募海报", "创客开放夜"), ("makers' open night poster", "makers' open night"), [LARGE97, SCREEN97]),
             (("激光切割工作坊宣传图", "工作坊宣传"), ("laser workshop promo tile", "laser workshop"), [SCREEN97]),
             (("会员墙贴纸", "会员墙"), ("members' wall decal", "wall decal"), [LARGE97])]
DM97 = [(("打印成品展示标签卡", "展示标签卡"), ("set of showcase label cards", "showcase label"), [SMALL97]),
        (("耗材价目表", "耗材价目"), ("filament price sheet", "filament price"), [PAGE97, LARGE97]),
        (("设备扫码预约牌", "扫码预约牌"), ("scan-to-book machine sign", "scan-to-book"), [BED97, SMALL97])]
MAIL97 = [(("亚克力奖牌刻字稿", "亚克力奖牌"), ("acrylic award engraving artwork", "engraving artwork"), [BED97]),
          (("公司开放日激光体验课海报", "激光体验课"), ("team-day laser taster poster", "laser taster"), [LARGE97, SCREEN97]),
          (("木质门牌雕刻图", "木质门牌"), ("engraved timber nameplate", "timber nameplate"), [BED97])]
TICKET97 = [(("打印服务价目灯膜", "价目灯膜"), ("print bureau price lightbox", "price lightbox"), [LARGE97]),
            (("设备安全操作贴", "安全操作贴"), ("set of machine safety decals", "safety decals"), [BED97, SMALL97]),
            (("取件柜标签", "取件柜"), ("set of pickup locker labels", "locker labels"), [SMALL97])]
SHEET97 = [(("集市摊位立板", "摊位立板"), ("maker market stall board", "stall board"), [BED97, LARGE97]),
           (("新会员入门卡", "入门卡"), ("new member induction card", "induction card"), [SMALL97]),
           (("年度作品合集封面", "作品合集"), ("makers' annual cover", "makers' annual"), [PAGE97])]
DOC97 = [(("激光机入门培训讲义", "入门培训讲义"), ("laser induction handbook", "induction handbook"), [PAGE97]),
         (("板材兼容对照海报", "兼容对照"), ("materials cheat-sheet poster", "cheat-sheet"), [LARGE97, PAGE97]),
         (("设备操作流程图", "操作流程图"), ("machine workflow diagram", "workflow diagram"), [SCREEN97, PAGE97])]
FORM97 = [(("婚礼木质迎宾板", "木质迎宾板"), ("oak wedding sign", "oak wedding"), [BED97, LARGE97]),
          (("店铺亚克力招牌", "亚克力招牌"), ("acrylic storefront plaque", "storefront plaque"), [BED97]),
          (("定制钥匙扣图案", "钥匙扣"), ("custom key fob design", "key fob"), [SMALL97])]
FORUM97 = [(("社区维修咖啡馆海报", "维修咖啡馆"), ("fix-it night poster", "fix-it night"), [LARGE97, SCREEN97]),
           (("青少年机器人营传单", "机器人营"), ("kids' robotics camp flyer", "robotics camp"), [PAGE97, SMALL97]),
           (("论坛头图", "论坛头图"), ("forum masthead banner", "forum masthead"), [SCREEN97])]

SIZE_FORMS97 = ["成品是{s}", "出来要{s}", "整体{s}"]
EN_SIZE_FORMS97 = ["the piece should be {s}", "outer size {s}", "{s} when it's done"]
DEADLINES97 = [("周六创客集市前", "周六创客集市"), ("下周二激光机保养前", "下周二激光机保养"), ("12月22日晚上七点前", "12月22日晚上七点"),
               ("寒假工作坊开课前", "寒假工作坊开课"), ("这周四夜场开门前", "这周四夜场开门"), ("1月7号下午", "1月7号下午")]
EN_DEADLINES97 = [("by Saturday's maker market", "Saturday's maker market"),
                  ("before the laser's service on Tuesday", "laser's service on Tuesday"), ("by 7pm on the 22nd", "7pm on the 22nd"),
                  ("before the January workshops start", "January workshops start"),
                  ("by Thursday's members' night", "Thursday's members' night")]
DEADLINE_FORMS97 = ["拜托{t}搞定", "{t}能用上就行", "最好{t}弄完"]
EN_DEADLINE_FORMS97 = ["it has to be done {t}", "we're counting on it {t}", "{t}, no later"]
# a walk-in customer collects on a day of the calendar
PICKUPS97 = [("12月19日下午四点前", "12月19日下午四点"), ("下周五傍晚", "下周五傍晚"), ("跨年夜前", "跨年夜")]
EN_PICKUPS97 = [("by noon on the 20th", "noon on the 20th"), ("next Friday evening", "next Friday evening"),
                ("before the shop's reopening", "shop's reopening")]
CHATTER97 = ["激光机排风又响了", "PLA白色耗材到了，放二号柜", "3号打印机喷头堵了别用", "周三晚上木工课改到二楼", "谁借了游标卡尺记得还"]
EN_CHATTER97 = ["Laser fume extractor is rattling again", "White PLA restock is in cabinet 2", "Printer 3's nozzle is clogged, skip it",
                "Who borrowed the digital calipers?"]
ACKS97 = ["好，Logo矢量文件发我", "收到，晚上排版", "可以，我先摆个版", "行，板材颜色定了吗？"]
EN_ACKS97 = ["Sure, send me the vector logo", "Happy to, sketch by Friday", "Got it, what sheet colour?", "I'll do a test cut of the layout"]


person97 = novel.person_of(EN_FIRST97, EN_LAST97, PINYIN97, ["Duanmu", "Zhongli", "Helian"], RARE97, COMMON97, GIVEN97, rare_share=0.02)


WORDS97 = dict(person=person97, asks=(ASKS97, EN_ASKS97), deadlines=(DEADLINES97, EN_DEADLINES97),
               size_forms=(SIZE_FORMS97, EN_SIZE_FORMS97), deadline_forms=(DEADLINE_FORMS97, EN_DEADLINE_FORMS97), mend=novel.as_written)


def distinct97(content):
    """content with no two people on a screen sharing a first name, so "Gunnora" alone names one person only."""
    def wrapped(rng, *args, **kw):
        k = content(rng, *args, **kw)
        seen = {k["asker"].split()[0]}
        for i, name in enumerate(k["decoys"]):
            while name.split()[0] in seen or name == k["asker"]:
                name = person97(rng, k["english"] and rng.random() < 0.7)
            k["decoys"][i] = name
            seen.add(name.split()[0])
        return k
    return wrapped


content97 = distinct97(novel.content_of(WORDS97, EN_FIRST97, EN_LAST97))
pickup97 = distinct97(novel.content_of(dict(WORDS97, deadlines=(PICKUPS97, EN_PICKUPS97)), EN_FIRST97, EN_LAST97))


def when97(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "20:14", "昨天 21:36"], ["just now", "7 min ago", "8:14 PM", "Yesterday 9:36 PM"])


def said97(rng, k, size=True, deadline=True, joined=True):
    """The request as its asker writes it, without the size or the deadline where a field of the screen holds it."""
    text = re.sub(r"吗(\n|$)", r"吗？\1", said(rng, k, size, deadline, joined))
    return re.sub(r"\n([a-z])", lambda m: "\n" + m.group(1).upper(), text)  # a line of its own starts a sentence


HAND97 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_space_channel(rng, scale, fonts):
    """A makerspace's community app on the desktop, open on its design-asks channel: the channel list and the
    signed-in member at the foot, a pinned message by the space manager in the header, messages grouped under their
    author's name and time (the asker's carries the request, another's @-mentions a volunteer designer), the member
    list on the right with the staff and who is online."""
    k = content97(rng, *novel.item(rng, CHANNEL97))
    dark = rng.random() < 0.55
    bg, side, rail = ((49, 51, 56), (43, 45, 49), (30, 31, 34)) if dark else ((255, 255, 255), (242, 243, 245), (227, 229, 232))
    fg, grey = ((222, 224, 228), (148, 152, 160)) if dark else ((36, 38, 42), (98, 102, 110))
    accent = rng.choice([(88, 101, 242), (35, 165, 90), (230, 126, 34)])
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 68, c.h, rail)
    for i in range(5):
        c.rect(12, 14 + i * 58, 44, 44, accent if i == 1 else mix(rail, fg, 0.18), radius=14 if i == 1 else 22)
    c.text(25, 86, ui(rng, k, ["榫"], ["B"]), 18, (255, 255, 255), "chrome", bold=True)
    lx, lw = 68, 232
    c.rect(lx, 0, lw, c.h, side)
    c.text(lx + 16, 16, ui(rng, k, ["榫卯创客空间"], ["Burrfield Makerspace"]), 15, fg, "chrome", bold=True)
    c.rect(lx, 50, lw, 1, mix(side, fg, 0.12))
    chans = ui(rng, k, [["公告", "激光切割", "3D打印", "设计需求", "木工房", "闲聊"]],
               [["announcements", "laser-cutting", "3d-printing", "design-asks", "wood-shop", "off-topic"]])
    for i, ch in enumerate(chans):
        if i == 3:
            c.rect(lx + 8, 64 + i * 36, lw - 16, 30, mix(side, fg, 0.12), radius=4)
        c.text(lx + 18, 69 + i * 36, "# " + ch, 14, fg if i == 3 else grey, "chrome", bold=i == 3)
    me = d[5]
    c.rect(lx, c.h - 56, lw, 56, mix(rail, side, 0.5))
    face(c, lx + 12, c.h - 46, 34, me)
    c.text(lx + 54, c.h - 46, fit(c, me, 13, lw - 70), 13, fg, "meta", bold=True)
    c.text(lx + 54, c.h - 26, ui(rng, k, ["在线"], ["Online"]), 11, grey, "chrome")
    mx = lx + lw
    rx = c.w - 230
    mw = rx - mx
    c.rect(mx, 0, mw, 50, bg)
    c.rect(mx, 50, mw, 1, mix(bg, fg, 0.12))
    c.text(mx + 18, 15, "# " + chans[3], 15, fg, "chrome", bold=True)
    pin = ui(rng, k, ["置顶 · {n}：提需求请写清尺寸和日期"], ["Pinned · {n}: please give the size and date with every ask"]).format(n=d[0])
    c.text(mx + 40 + c.width("# " + chans[3], 15, True), 17, fit(c, pin, 12, mw - 80 - c.width("# " + chans[3], 15, True)), 12,
           grey, "meta")
    parts = said97(rng, k, joined=rng.random() < 0.5).split("\n")
    ack = pick(rng, k, ACKS97, EN_ACKS97)
    stamps = ui(rng, k, [["今天 18:02", "今天 18:40", "今天 19:15", "今天 19:21"]],
                [["Today at 6:02 PM", "Today at 6:40 PM", "Today at 7:15 PM", "Today at 7:21 PM"]])
    groups = [(d[1], stamps[0], [(pick(rng, k, CHATTER97, EN_CHATTER97), "meta")]),
              (d[2], stamps[1], [("@%s %s" % (d[3], pick(rng, k, ["周末的亚克力订单你能帮忙切一下吗", "你上次那张海报的源文件还在吗"],
                                                               ["could you help cut the acrylic order this weekend?",
                                                                "do you still have the source file for your last poster?"])),
                                  "meta")]),
              (k["asker"], stamps[2], [(p, "body") for p in parts]),
              (d[3], stamps[3], [(ack, "meta")])]
    y = 66

    def divider(label):
        c.rect(mx + 16, y + 9, mw - 32, 1, mix(bg, fg, 0.14))
        c.rect(mx + (mw - c.width(label, 11)) / 2 - 8, y, c.width(label, 11) + 16, 18, bg)
        c.text(mx + (mw - c.width(label, 11)) / 2, y + 1, label, 11, grey, "time")
        return y + 30

    y = divider(ui(rng, k, ["12月15日"], ["December 15"]))
    face(c, mx + 16, y, 38, d[4])
    c.text(mx + 68, y, d[4], 14, fg, "meta", bold=True)
    c.text(mx + 78 + c.width(d[4], 14, True), y + 2, ui(rng, k, ["昨天 22:47"], ["Yesterday at 10:47 PM"]), 11, grey, "time")
    y = lines_at(c, mx + 68, y + 24, pick(rng, k, ["新到的胡桃木板试切了一下，参数放这了", "UV打印机的白墨换好了"],
                                              ["Test cut on the new walnut ply, settings in the photo",
                                               "White ink on the UV printer is swapped"]), 14, fg, "meta", mw - 100, 1.55) + 4
    c.rect(mx + 68, y, 220, 120, mix(bg, fg, 0.1), radius=6)
    c.rect(mx + 84, y + 16, 188, 70, mix(bg, (150, 110, 70), 0.6), radius=3)
    c.text(mx + 80, y + 96, "IMG_2%03d.jpg" % rng.randrange(1000), 11, grey, "meta")
    y += 138
    y = divider(ui(rng, k, ["今天"], ["Today"]))
    for who, when, msgs in groups:
        face(c, mx + 16, y, 38, who)
        bold_role = "sender" if who == k["asker"] else "meta"
        c.text(mx + 68, y, who, 14, fg, bold_role, bold=True)
        c.text(mx + 78 + c.width(who, 14, True), y + 2, when, 11, grey, "time")
        y += 24
        for text, role in msgs:
            y = lines_at(c, mx + 68, y, text, 14, fg, role, mw - 100, 1.55)
        y += 18
    c.rect(mx + 16, c.h - 62, mw - 32, 44, mix(bg, fg, 0.08), radius=8)
    c.text(mx + 34, c.h - 50, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=chans[3]), 14, grey, "chrome")
    c.rect(rx, 0, c.w - rx, c.h, side)
    y = 20
    online = [k["asker"], d[1], d[2], d[3], d[4]]
    rng.shuffle(online)
    for head, names in ((ui(rng, k, ["空间管理员 — 1"], ["SPACE STAFF — 1"]), [d[0]]),
                        (ui(rng, k, ["在线 — %d"], ["ONLINE — %d"]) % len(online), online)):
        c.text(rx + 16, y, head, 11, grey, "chrome", bold=True)
        y += 26
        for who in names:
            face(c, rx + 16, y, 30, who)
            c.text(rx + 56, y + 6, fit(c, who, 13, c.w - rx - 70), 13, fg if who != d[0] else accent, "meta")
            y += 42
        y += 14
    return c, k["truth"]


def cx_desk_dm(rng, scale, fonts):
    """A laser studio's front desk and its designer in a phone messenger's direct conversation: the asker's name in
    the title bar (her bubbles on the left carry none), the designer's own on the right; she names the customer the
    piece is for, a contact card of someone else is forwarded, and an in-app strip shows a group's mention by another
    colleague."""
    k = content97(rng, *novel.item(rng, DM97))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 58, th["bar"])
    c.text(12, 44, "<", 18, fg, "chrome")
    name_w = c.width(k["asker"], 17, True)
    c.text((c.w - name_w) / 2, 34, k["asker"], 17, fg, "sender", bold=True)
    sub = ui(rng, k, ["切缝激光工坊 · 前台"], ["Kerfwise Laser · front desk"])
    c.text((c.w - c.width(sub, 11)) / 2, 60, sub, 11, grey, "meta")
    c.text_right(c.w - 14, 42, "···", 17, fg, "chrome")
    c.rect(0, 86, c.w, 1, th["rule"])
    # the in-app strip: someone else's mention in a group
    c.rect(10, 94, c.w - 20, 46, mix(th["panel"], accent, 0.12), radius=10)
    c.rect(20, 104, 26, 26, accent, radius=6)
    c.text(54, 99, ui(rng, k, ["工坊全员群 · 有人@你"], ["Kerfwise team · you were mentioned"]), 11, grey, "chrome")
    c.text(54, 117, fit(c, "%s: @%s %s" % (d[1], d[5], pick(rng, k, CHATTER97, EN_CHATTER97)), 13, c.w - 80), 13, fg, "meta")
    y = 156
    before = ui(rng, k, ["昨天 19:03"], ["Yesterday 7:03 PM"])
    c.text((c.w - c.width(before, 11)) / 2, y, before, 11, grey, "time")
    y += 26
    face(c, 12, y, 34, k["asker"])
    y = bubble(c, 54, y, pick(rng, k, CHATTER97, EN_CHATTER97), 14, 250, fg, th["other"] if not th.get("outline") else
               (242, 242, 244), "meta", pad=11) + 12
    face(c, c.w - 46, y, 34, d[5])
    y = bubble(c, 0, y, pick(rng, k, ["好的", "知道了"], ["OK", "Noted"]), 14, 250, fg,
               th["own"] if not th.get("outline") else mix(th["bg"], accent, 0.16), "meta", right=c.w - 54, pad=11) + 18
    stamp = ui(rng, k, ["今天 14:26"], ["Today 2:26 PM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 26
    customer = d[0]
    parts = said97(rng, k, joined=rng.random() < 0.5).split("\n")
    own, other = th["own"], th["other"]
    if th.get("outline"):  # a white theme's bubbles need a tint to show
        own, other = mix(th["bg"], accent, 0.16), (242, 242, 244)
    msgs = [("them", pick(rng, k, ["{n}刚来取了上周那批亚克力，挺满意", "{n}又来问了，说店里想做一套"],
                          ["{n} just picked up last week's acrylic and loved it", "{n} was in again asking about a set"]
                          ).format(n=customer), "meta")]
    msgs += [("them", p, "body") for p in parts]
    msgs.append(("card", d[2], "meta"))
    msgs.append(("me", pick(rng, k, ACKS97, EN_ACKS97), "meta"))
    prev = None
    for who, text, role in msgs:
        if y > c.h - 120:
            break
        if who == "card":
            if prev != "them":
                face(c, 12, y, 34, k["asker"])
            c.rect(54, y, 220, 82, other, radius=8)
            c.text(66, y + 10, ui(rng, k, ["个人名片"], ["Contact card"]), 11, grey, "chrome")
            face(c, 66, y + 32, 36, text)
            c.text(112, y + 38, fit(c, text, 14, 150), 14, fg, "meta", bold=True)
            y += 96
            prev = "them"
            continue
        if who == "them":
            if prev != "them":
                face(c, 12, y, 34, k["asker"])
            y = bubble(c, 54, y, text, 14, 250, fg, other, role, pad=11) + 12
        else:
            face(c, c.w - 46, y, 34, d[5])
            y = bubble(c, 0, y, text, 14, 250, fg, own, role, right=c.w - 54, pad=11) + 12
        prev = who
    c.rect(0, c.h - 58, c.w, 58, th["bar"])
    c.rect(46, c.h - 48, c.w - 120, 38, th["panel"], radius=6)
    c.text(14, c.h - 40, "◎", 18, grey, "chrome")
    c.text_right(c.w - 16, c.h - 40, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_quoted_mail(rng, scale, fonts):
    """A laser studio's mail in a two-pane mail client: the message list on the left with the asker's message
    selected among others; the open message with From (the asker), To (the designer), Cc (the workshop lead), the
    request and the asker's signature, and under it the customer's earlier mail quoted line by line."""
    k = content97(rng, *novel.item(rng, MAIL97))
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 124), (228, 230, 235)
    accent = rng.choice([(0, 110, 200), (170, 60, 30), (40, 120, 80)])
    d = k["decoys"]
    customer = d[4]
    c.rect(0, 0, c.w, 50, mix((255, 255, 255), accent, 0.1))
    c.text(20, 15, ui(rng, k, ["切缝激光 · 邮件"], ["Kerfwise Laser · Mail"]), 16, accent, "chrome", bold=True)
    c.text_right(c.w - 20, 17, d[0], 13, fg, "meta")  # the designer's own mailbox
    lw = 340
    c.rect(lw, 50, 1, c.h - 50, rule)
    c.text(20, 64, ui(rng, k, ["收件箱"], ["Inbox"]), 15, fg, "chrome", bold=True)
    subject = pick(rng, k, ["{d} — 客户订单要用", "设计需求：{d}"], ["Design needed: {d}", "{d} for a customer order"]).format(
        d=k["deliverable"])
    subject = subject[0].upper() + subject[1:]
    inbox = [(d[2], pick(rng, k, ["椴木板到货清点", "本周排班"], ["Plywood delivery count", "This week's rota"]), "09:12"),
             (k["asker"], subject, "10:47"),
             (d[3], pick(rng, k, ["二氧化碳激光管更换报价", "Re: 月底盘点"], ["CO2 tube replacement quote", "Re: month-end stock take"]),
              ui(rng, k, ["昨天"], ["Yesterday"])),
             (customer, pick(rng, k, ["关于定制的问题", "报价确认"], ["Quick question about an order", "Quote confirmation"]),
              ui(rng, k, ["周一"], ["Mon"])),
             (d[1], pick(rng, k, CHATTER97, EN_CHATTER97), ui(rng, k, ["周一"], ["Mon"]))]
    rng.shuffle(inbox)
    y = 98
    for who, subj, when in inbox:
        sel = who == k["asker"]
        if sel:
            c.rect(0, y - 10, lw, 76, mix((255, 255, 255), accent, 0.14))
        c.text(20, y, fit(c, who, 14, lw - 120), 14, fg, "meta", bold=sel)
        c.text_right(lw - 16, y + 2, when, 11, grey, "time")
        c.text(20, y + 24, fit(c, subj, 12, lw - 40), 12, fg if sel else grey, "meta")
        c.rect(0, y + 65, lw, 1, rule)
        y += 76
    x = lw + 36
    w = c.w - x - 40
    c.text(x, 70, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 110, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["desk", "orders", "studio"]), pick(rng, k, ["qiefeng-laser.cn"], ["kerfwise.co.uk"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 108, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, 107, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lab + c.width(k["asker"], 13, True), 108, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 129, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, 129, d[0], 12, fg, "meta")
    c.text(x + 52, 149, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, 149, d[2], 12, fg, "meta")
    c.text_right(c.w - 40, 110, ui(rng, k, ["12月16日 10:47"], ["Tue 16 Dec, 10:47"]), 12, grey, "time")
    c.rect(x, 178, w, 1, rule)
    y = 194
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n},"]).format(n=d[0]), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["下面是{n}的来信，她那边的订单我们已经接了，切割没问题，就差图。",
                                        "{n}的邮件附在下面，材料和数量都确认过了。"],
                                       ["{n}'s mail is below; we've taken the order and the cutting is fine, it's the artwork we need.",
                                        "See {n}'s note below, material and quantity are agreed."]).format(n=customer),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, said97(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["客户接待 · 切缝激光工坊"], ["Customer desk · Kerfwise Laser Studio"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 021-6%d"], ["Tel 0113 4%d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 78
    cmail = rng.choice(["hello", "info", "office"]) + "@" + pick(rng, k, ["xiaoyu-studio.cn", "163.com"],
                                                                ["quillandoak.com", "brightsidecafe.co.uk"])
    c.text(x, y, ui(rng, k, ["在 2025年12月14日 20:05，{n} <{m}> 写道："], ["On Sun, 14 Dec 2025 at 20:05, {n} <{m}> wrote:"])
           .format(n=customer, m=cmail), 12, grey, "meta")
    y += 24
    quoted = pick(rng, k, ["你好，上次在集市上看到你们的作品很喜欢。我们公司月底有个活动，四十来位同事，想找你们一起做点东西，周五可以来店里聊吗？价格麻烦再发我一下，谢谢。"],
                  ["Hello, we loved your work at the market. We have a staff evening at the end of the month, about forty "
                   "of us, and would like you to make something for it. Could we pop in on Friday, and would you resend "
                   "the prices? Many thanks."])
    for line in wrap(c, quoted, 13, w - 30):
        if y > c.h - 80:
            break
        c.rect(x, y - 2, 3, 22, mix((255, 255, 255), accent, 0.5))
        c.text(x + 14, y, line, 13, grey, "meta")
        y += 22
    y += 24
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.rect(x + i * 120, y, 108, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(x + i * 120 + (108 - c.width(b, 13)) / 2, y + 8, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_job_ticket(rng, scale, fonts):
    """A 3D-printing bureau's job system open on a design job ticket: its fields in a grid, label above value (the
    requester, the designer it is handled by, the reviewer, the customer order it belongs to, the size and the date
    needed), the description, and a work log on the right; the signed-in user in the top bar."""
    k = content97(rng, *novel.item(rng, TICKET97), no_size=0.1, no_deadline=0.1)
    c = Canvas(1260, 780, scale, (243, 244, 246), fonts)
    fg, grey, rule = (28, 32, 40), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(235, 110, 20), (20, 140, 150), (110, 70, 180)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (24, 28, 36))
    c.text(22, 16, ui(rng, k, ["叠层三维 · 工单"], ["Spoolhouse 3D · Jobs"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(250, 19, ui(rng, k, ["打印队列   设计工单   材料库存   客户"], ["Print queue   Design jobs   Stock   Customers"]), 13,
           (190, 196, 206), "chrome")
    c.text_right(c.w - 22, 19, ui(rng, k, ["当前登录：{n}"], ["Signed in as {n}"]).format(n=d[5]), 12, (230, 232, 236), "meta")
    px, pw = 24, 800
    c.rect(px, 74, pw, 690, (255, 255, 255), radius=6, outline=rule)
    title = ui(rng, k, ["设计工单 DJ-%04d"], ["Design job DJ-%04d"]) % rng.randrange(1, 9999)
    c.text(px + 24, 94, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 97, ui(rng, k, ["待设计"], ["Awaiting design"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 128, fit(c, k["deliverable"], 14, pw - 48), 14, grey, "meta")
    order = "%s · #%d" % (d[1], rng.randrange(20000, 99999))
    cells = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
             (ui(rng, k, ["处理设计师"], ["Handled by"]), d[0], "meta"),
             (ui(rng, k, ["审核"], ["Reviewer"]), d[2], "meta"),
             (ui(rng, k, ["关联订单"], ["Customer order"]), order, "meta"),
             (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
             (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-12-15 16:08"], ["15 Dec 2025 16:08"]), "time"),
             (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["普通", "加急"], ["Normal", "Rush"]), "meta")]
    cw = (pw - 48) / 2
    for i, (label, value, role) in enumerate(cells):
        cx = px + 24 + (i % 2) * cw
        cy = 168 + (i // 2) * 66
        c.rect(cx, cy, cw - 12, 56, (248, 249, 251), radius=4)
        c.text(cx + 12, cy + 8, label, 12, grey, "chrome")
        c.text(cx + 12, cy + 28, fit(c, value, 15, cw - 40), 15, fg, role, bold=role == "sender")
    y = 168 + 4 * 66 + 14
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Description"]), 14, fg, "chrome", bold=True)
    c.rect(px + 24, y + 28, pw - 48, 150, (250, 251, 252), radius=4, outline=rule)
    why = pick(rng, k, ["下个月起价目和取件流程都改了，店里现有的要全部换掉。", "现在用的那套是手写的，已经褪色看不清了。"],
               ["Prices and the pickup routine change next month, so what's up in the shop has to go.",
                "The current ones were handwritten and have faded."])
    lines_at(c, px + 40, y + 40, why + "\n" + said97(rng, k, size=False, deadline=False), 14, fg, "body", pw - 80, 1.6)
    y += 196
    c.text(px + 24, y, ui(rng, k, ["附件"], ["Files"]), 14, fg, "chrome", bold=True)
    c.text(px + 120, y, pick(rng, k, ["现场照片.jpg · 旧标签.svg"], ["photo_of_desk.jpg · old_labels.svg"]), 13, accent, "meta")
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 74, sw, 690, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 94, ui(rng, k, ["工作记录"], ["Work log"]), 15, fg, "chrome", bold=True)
    log = [(k["asker"], ui(rng, k, ["提交了工单"], ["opened this job"]), ui(rng, k, ["12-15 16:08"], ["15 Dec 16:08"])),
           (d[2], ui(rng, k, ["审核通过，分派给 {n}"], ["approved it and gave it to {n}"]).format(n=d[0]),
            ui(rng, k, ["12-15 17:30"], ["15 Dec 17:30"])),
           (d[3], ui(rng, k, ["3号机打印完成，已入取件柜"], ["Printer 3 finished, parts in locker"]), ui(rng, k, ["12-16 08:55"], ["16 Dec 08:55"])),
           (d[0], pick(rng, k, ACKS97, EN_ACKS97), ui(rng, k, ["12-16 09:20"], ["16 Dec 09:20"]))]
    y = 134
    for who, what, when in log:
        face(c, sx + 18, y, 28, who)
        c.text(sx + 56, y, fit(c, who, 13, sw - 70), 13, fg, "meta", bold=True)
        end = lines_at(c, sx + 56, y + 22, what, 12, fg, "meta", sw - 74)
        c.text(sx + 56, end + 4, when, 11, grey, "time")
        y = end + 40
    return c, k["truth"]


def cx_booking_sheet(rng, scale, fonts):
    """The makerspace's shared sheet of machine bookings and asks: date, member, machine, what for, size, needed by
    and contact columns; every other row books a machine, one row asks for design work with its size and date in
    their cells and the asker in the member column; the owner at the top and a collaborator's cursor flag on another
    row."""
    k = content97(rng, *novel.item(rng, SHEET97), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 500, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(16, 124, 65), (26, 115, 232), (190, 90, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(16, 12, 26, 32, accent, radius=3)
    name = ui(rng, k, ["榫卯创客空间 · 设备预约与需求登记"], ["Burrfield Makerspace · machine bookings & asks"])
    c.text(54, 9, name, 15, fg, "chrome")
    c.text(54, 32, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[0]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey)
    c.rect(0, 57, c.w, 30, (245, 246, 248))
    c.text(16, 64, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 12, fg, "chrome")
    heads = ui(rng, k, [["日期", "会员", "设备", "用途", "尺寸", "需要时间", "对接人"]],
               [["Date", "Member", "Machine", "What for", "Size", "Needed by", "Contact"]])
    widths = [90, 160, 170, 390, 170, 180, 110]
    x0, y0 = 46, 96
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    machines = ui(rng, k, [["激光机A 14:00-16:00", "3D打印机 #2 整晚", "CNC雕刻机 10:00-12:00", "激光机B 19:00-21:00",
                            "UV打印机 15:00-16:00", "缝纫机 全天", "激光机A 10:00-11:00"]],
                  [["Laser A 2-4 PM", "Printer #2 overnight", "CNC router 10-12", "Laser B 7-9 PM", "UV printer 3-4 PM",
                    "Sewing machine all day", "Laser A 10-11 AM"]])
    uses = pick(rng, k, [["切亚克力灯罩", "打印无人机机架", "雕刻砧板", "切木质拼图", "印手机壳样品", "做帆布包", "给学校社团切齿轮"]],
                [["Cutting acrylic lampshades", "Printing a drone frame", "Carving chopping boards", "Cutting a wooden puzzle",
                  "Phone case samples", "Canvas tote bags", "Gears for the school club"]])
    dates = ["12/16", "12/16", "12/17", "12/17", "12/18", "12/18", "12/19"]
    duty = [ui(rng, k, ["值班"], ["Duty"]), d[0]]
    rows = [[dates[i], d[1 + i % 4], machines[i], uses[i], "—", "—", duty[i % 3 == 2], "meta"] for i in range(7)]
    target = rng.randrange(1, 7)
    ask = said97(rng, k, size=False, deadline=False)
    rows.insert(target, [dates[target], k["asker"], ui(rng, k, ["—（设计）"], ["— (design)"]), ask, dash(k["size_text"]), dash(due(k)),
                         d[0] if rng.random() < 0.6 else ui(rng, k, ["待定"], ["TBC"]), "body"])
    y = y0 + 24
    flag_row = rng.choice([i for i in range(1, 9) if i != target + 1])
    for n, r in enumerate([heads + ["", "chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (3, 4, 5) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(7)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[7]
            if role == "body":
                role = "sender" if col == 1 else "time" if col == 0 else "meta" if col in (2, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n == flag_row:
            fx = x0 + sum(widths[:2])
            col = gen.AVATARS[sum(map(ord, d[4])) % len(gen.AVATARS)]
            c.rect(fx, y, widths[2], rh, None, outline=col)
            c.rect(fx + 1, y + 1, widths[2] - 2, rh - 2, None, outline=col)
            c.rect(fx + widths[2] - c.width(d[4], 10) - 12, y - 16, c.width(d[4], 10) + 10, 16, col)
            c.text(fx + widths[2] - c.width(d[4], 10) - 7, y - 15, d[4], 10, (255, 255, 255), "meta")
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["十二月", "耗材借用", "会员名单"]], [["December", "Supplies", "Members"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_induction_doc(rng, scale, fonts):
    """The makerspace's laser induction handout in an online document, its comment column open: a member's question
    on a rule, the asker's comment on the title asking for the design work with the volunteer designer @-mentioned
    and his reply under it, a resolved comment by the safety lead; the last editor and a viewer in the top bar."""
    k = content97(rng, *novel.item(rng, DOC97))
    c = Canvas(1280, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (200, 120, 0), (0, 140, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 28, 30, accent, radius=3)
    c.text(58, 9, ui(rng, k, ["激光切割机 · 入门须知"], ["Laser cutter · induction notes"]), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["最近修改：{n} · 今天 09:40"], ["Last edited by {n} · today 09:40"]).format(n=d[3]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[4])
    px, pw = 50, 760
    c.rect(px, 78, pw, 760, (255, 255, 255), outline=rule)
    heading = ui(rng, k, ["激光切割机使用须知（新会员）"], ["Using the laser cutter: new members"])
    c.rect(px + 56, 114, c.width(heading, 23, True) + 6, 36, mix((255, 255, 255), accent, 0.22))
    c.text(px + 59, 117, heading, 23, fg, "meta", bold=True)
    c.text(px + 59, 164, pick(rng, k, ["完成培训并签字后才能单独预约激光机。"], ["You may book the laser on your own once trained and signed off."]),
           13, grey, "meta")
    rules = pick(rng, k, [["开机前先开排风和气泵", "切割时人不离机", "禁止切PVC和含氯材料", "亚克力先贴保护膜", "对焦用专用对焦块",
                           "结束后清理蜂窝台", "异常立即按急停并报告值班"]],
                 [["Turn on the extractor and air assist first", "Never leave the laser while it cuts", "No PVC or vinyl, ever",
                   "Leave the film on acrylic", "Focus with the gauge block", "Clear the honeycomb bed after use",
                   "Hit the stop and tell the duty host if anything looks wrong"]])
    y = 208
    anchors = []
    for i, item in enumerate(rules):
        c.text(px + 62, y, "%d." % (i + 1), 14, fg, "meta")
        c.text(px + 88, y, item, 14, fg, "meta")
        anchors.append(y)
        y += 38
    y += 14
    c.text(px + 59, y, ui(rng, k, ["材料速览"], ["Materials at a glance"]), 17, fg, "meta", bold=True)
    lines_at(c, px + 59, y + 34, pick(rng, k, ["椴木板3mm：功率65%，速度20；亚克力5mm：功率80%，速度8。参数仅供参考，先在废料上试切。"],
                                          ["3mm birch ply: 65% power, speed 20. 5mm acrylic: 80% power, speed 8. Test on scrap "
                                           "first; these are starting points only."]), 13, fg, "meta", pw - 120)
    cx = px + pw + 28
    cw = c.w - cx - 22
    ask = "@%s %s" % (d[0], said97(rng, k, joined=rng.random() < 0.6))
    comments = [(k["asker"], ask, 110, "body", [(d[0], pick(rng, k, ACKS97, EN_ACKS97))]),
                (d[1], pick(rng, k, ["MDF可以切吗？烟有点大", "蜂窝台多久换一次？"], ["Is MDF allowed? It smokes a lot", "How often is the bed changed?"]),
                 anchors[2], "meta", []),
                (d[2], pick(rng, k, ["急停位置已补充照片", "PVC那条已加粗"], ["Added a photo of the stop button", "Made the PVC rule bold"]),
                 anchors[6] - 20, "resolved", [])]
    comment_cards(c, rng, k, comments, (cx, cw), (fg, grey, accent, rule), face, when97, y=78)
    return c, k["truth"]


def cx_order_photo(rng, scale, fonts):
    """A laser studio's walk-in order form, filled in by hand at the counter and photographed: printed labels with
    handwritten values (who ordered it, a phone number, the piece, its size and material, the pickup date, the
    wording to engrave naming others), then the staff boxes: taken by and designer; the shop manager printed in the
    form's foot."""
    k = pickup97(rng, *novel.item(rng, FORM97), no_size=0.1, no_deadline=0.1)
    c = Canvas(820, 860, scale, (240, 238, 232), fonts)
    ink = (34, 34, 38)
    pen = rng.choice([(28, 44, 130), (30, 30, 34), (120, 30, 40)])
    d = k["decoys"]
    c.rect(50, 30, 720, 800, (252, 251, 247))
    title = pick(rng, k, ["切缝激光工坊 · 定制委托单"], ["KERFWISE LASER STUDIO · ORDER FORM"])
    c.text((c.w - c.width(title, 21, True)) / 2, 60, title, 21, ink, "meta", bold=True)
    c.text(80, 104, ui(rng, k, ["门店：滨江店"], ["Branch: Canal Street"]), 12, ink, "meta")
    c.text_right(740, 104, "No. %05d" % rng.randrange(1, 99999), 13, (170, 40, 40), "meta", bold=True)
    c.rect(70, 130, 680, 2, ink)
    key = k["truth"]["title_key"]
    if key in ("木质迎宾板", "oak wedding"):  # the couple's names go on a wedding sign
        engrave = pick(rng, k, ["{a} & {b} 2026.01.18"], ["{a} & {b}, 18.01.2026"])
    elif key in ("亚克力招牌", "storefront plaque"):
        engrave = pick(rng, k, ["{a}手作工作室"], ["{a} Handmade"])
    else:
        engrave = pick(rng, k, ["{a}", "To {a}"], ["{a}", "For {a}"])
    engrave = engrave.format(a=d[3], b=d[4])
    material = pick(rng, k, ["3mm 椴木板", "5mm 透明亚克力", "橡木实木"], ["3mm birch ply", "5mm clear acrylic", "solid oak"])
    rows = [(ui(rng, k, ["委托人"], ["Ordered by"]), k["asker"], "sender"),
            (ui(rng, k, ["联系电话"], ["Phone"]), "1%d" % rng.randrange(3000000000, 9999999999) if not k["english"] else
             "07%d %06d" % (rng.randrange(100, 999), rng.randrange(0, 999999)), "meta"),
            (ui(rng, k, ["制作内容"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["材料"], ["Material"]), material, "meta"),
            (ui(rng, k, ["取件日期"], ["Collect by"]), dash(due(k)), "body"),
            (ui(rng, k, ["刻字内容"], ["Wording to engrave"]), engrave, "meta")]
    y = 150
    lw = 150
    for label, value, role in rows:
        c.text(80, y + 6, label, 14, ink, "chrome")
        c.rect(80 + lw, y + 32, 740 - 80 - lw, 1, (120, 118, 112))
        pen_text(c, HAND97, 80 + lw + 8, y, fit(c, value, 19, 740 - 100 - lw), 19, pen, role)
        y += 48
    y += 10
    c.text(80, y, ui(rng, k, ["设计要求 / 备注"], ["Design notes"]), 14, ink, "chrome")
    c.rect(80, y + 26, 660, 150, None, outline=(120, 118, 112))
    yy = y + 40
    for line in wrap(c, said97(rng, k, size=False, deadline=False), 19, 620)[:3]:
        pen_text(c, HAND97, 96, yy, line, 19, pen, "body")
        yy += 32
    pen_text(c, HAND97, 96, yy, pick(rng, k, ["字体想要圆一点的，边角倒圆角", "颜色参考店里那块样板"],
                                       ["Rounded lettering, soft corners", "Colours like the sample on the wall"]), 19, pen, "meta")
    y += 196
    c.rect(70, y, 680, 1, ink)
    boxes = [(ui(rng, k, ["接单人"], ["Taken by"]), d[0]), (ui(rng, k, ["设计师"], ["Designer"]), d[1]),
             (ui(rng, k, ["定金"], ["Deposit"]), pick(rng, k, ["¥100", "¥200"], ["£20", "£40"]))]
    for i, (label, value) in enumerate(boxes):
        bx = 80 + i * 224
        c.rect(bx, y + 16, 210, 70, None, outline=(120, 118, 112))
        c.text(bx + 10, y + 22, label, 12, ink, "chrome")
        pen_text(c, HAND97, bx + 14, y + 44, fit(c, value, 18, 186), 18, (30, 30, 34), "meta")
    c.text(80, y + 110, ui(rng, k, ["店长：{n}　　营业时间 10:00–20:00　　定制件概不退换"],
                            ["Manager: {n}   Open 10–8   Custom work is non-refundable"]).format(n=d[2]), 11, ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_forum_thread(rng, scale, fonts):
    """The makerspace's forum open on a request thread: the opening post with the asker in the author column and in
    its 'posted by' line, replies under it (one @-mentions a member who made the last piece, who answers), and the
    board's moderators and the thread's last reply named in the sidebar."""
    k = content97(rng, *novel.item(rng, FORUM97))
    c = Canvas(1220, 860, scale, (236, 238, 241), fonts)
    fg, grey, rule = (34, 36, 42), (112, 116, 124), (218, 221, 226)
    accent = rng.choice([(52, 96, 170), (170, 80, 40), (60, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, accent)
    c.text(24, 16, ui(rng, k, ["榫卯创客论坛"], ["Burrfield Makers Forum"]), 19, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["{n} · 消息 · 退出"], ["{n} · Messages · Log out"]).format(n=d[5]), 12,
                 (236, 240, 246), "meta")
    c.text(24, 74, ui(rng, k, ["首页 › 需求互助 › 设计求助"], ["Home › Help wanted › Design asks"]), 12, grey, "chrome")
    mx, mw = 24, 880
    title = pick(rng, k, ["【求设计】{d}", "【需求】{d}，有人能接吗"], ["[Request] {d}", "[Help wanted] {d}"]).format(d=k["deliverable"])
    c.text(mx, 100, fit(c, title, 20, mw), 20, fg, "meta", bold=True)
    c.text(mx, 132, ui(rng, k, ["回复 2 · 查看 %d"], ["2 replies · %d views"]) % rng.randrange(40, 400), 12, grey, "meta")
    y = 162
    context = pick(rng, k, ["活动照片和报名信息我放在共享盘“活动”文件夹里了。", "往期的素材可以在空间相册里找。"],
                   ["Photos and the sign-up details are in the Events folder on the shared drive.",
                    "Past material is in the space's photo album."])
    posts = [(k["asker"], said97(rng, k, joined=rng.random() < 0.6) + "\n" + context, "body",
              ui(rng, k, ["楼主 · 发表于 2025-12-14 20:31"], ["Posted by {n} · 14 Dec 2025, 20:31"]).format(n=k["asker"]),
              ui(rng, k, ["正式会员 · 帖子 %d"], ["Member · %d posts"]) % rng.randrange(20, 300)),
             (d[0], "@%s %s" % (d[1], pick(rng, k, ["上次那张活动海报就是你做的吧？风格挺合适", "你手上还有空档吗"],
                                           ["you did the last event poster, right? that style would suit", "any room on your list?"])),
              "meta", ui(rng, k, ["#2 · 2025-12-14 21:02"], ["#2 · 14 Dec 2025, 21:02"]),
              ui(rng, k, ["版主 · 帖子 %d"], ["Moderator · %d posts"]) % rng.randrange(300, 2000)),
             (d[1], pick(rng, k, ACKS97, EN_ACKS97), "meta", ui(rng, k, ["#3 · 2025-12-15 08:47"], ["#3 · 15 Dec 2025, 08:47"]),
              ui(rng, k, ["志愿设计 · 帖子 %d"], ["Designer · %d posts"]) % rng.randrange(50, 500))]
    for who, text, role, stamp, rank in posts:
        lines = wrap(c, text, 15, mw - 230)
        h = max(150, 70 + len(lines) * 26 + 40)
        if y + h > c.h - 10:
            h = c.h - 10 - y
            if h < 90:
                break
        c.rect(mx, y, mw, h, (255, 255, 255), outline=rule)
        c.rect(mx, y, 170, h, (247, 248, 250))
        c.rect(mx + 170, y, 1, h, rule)
        face(c, mx + 55, y + 16, 60, who)
        for j, line in enumerate(wrap(c, who, 13, 150)[:2]):
            c.text(mx + 85 - c.width(line, 13, True) / 2, y + 86 + j * 18, line, 13, fg, "sender" if role == "body" else "meta",
                   bold=True)
        c.text(mx + 85 - c.width(fit(c, rank, 11, 150), 11) / 2, y + 126, fit(c, rank, 11, 150), 11, grey, "meta")
        if k["asker"] in stamp:  # "Posted by X · date": the name is who posted it
            i = stamp.index(k["asker"])
            c.text(mx + 190, y + 14, stamp[:i], 12, grey, "meta")
            xx = mx + 190 + c.width(stamp[:i], 12)
            c.text(xx, y + 14, k["asker"], 12, fg, "sender", bold=True)
            c.text(xx + c.width(k["asker"], 12, True), y + 14, stamp[i + len(k["asker"]):], 12, grey, "time")
        else:
            c.text(mx + 190, y + 14, stamp, 12, grey, "time")
        c.rect(mx + 190, y + 38, mw - 210, 1, rule)
        yy = y + 52
        for line in lines:
            if yy > y + h - 24:
                break
            c.text(mx + 190, yy, line, 15, fg, role)
            yy += 26
        y += h + 14
    if y + 100 < c.h:
        c.rect(mx, y, mw, 84, (255, 255, 255), outline=rule)
        c.text(mx + 18, y + 14, ui(rng, k, ["回复本帖…"], ["Reply to this thread…"]), 14, grey, "chrome")
        c.rect(mx + mw - 110, y + 40, 92, 32, accent, radius=4)
        c.text(mx + mw - 64 - c.width(ui(rng, k, ["回复"], ["Reply"]), 13) / 2, y + 47, ui(rng, k, ["回复"], ["Reply"]), 13,
               (255, 255, 255), "chrome")
    sx = mx + mw + 20
    sw = c.w - sx - 20
    c.rect(sx, 100, sw, 300, (255, 255, 255), outline=rule)
    c.text(sx + 16, 116, ui(rng, k, ["本版版主"], ["Moderators"]), 13, grey, "chrome", bold=True)
    for i, who in enumerate((d[0], d[2])):
        c.text(sx + 16, 144 + i * 26, fit(c, who, 13, sw - 32), 13, fg, "meta")
    c.text(sx + 16, 214, ui(rng, k, ["最后回复"], ["Last reply"]), 13, grey, "chrome", bold=True)
    c.text(sx + 16, 240, fit(c, d[1], 13, sw - 32), 13, fg, "meta")
    c.text(sx + 16, 260, ui(rng, k, ["今天 08:47"], ["Today 08:47"]), 11, grey, "time")
    c.text(sx + 16, 296, ui(rng, k, ["相关帖子"], ["Related"]), 13, grey, "chrome", bold=True)
    c.text(sx + 16, 322, fit(c, pick(rng, k, CHATTER97, EN_CHATTER97), 12, sw - 32), 12, fg, "meta")
    c.text(sx + 16, 346, fit(c, ui(rng, k, ["作者 {n}"], ["by {n}"]).format(n=d[4]), 12, sw - 32), 12, grey, "meta")
    return c, k["truth"]


LOOKS97 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS97, "novel97.")
