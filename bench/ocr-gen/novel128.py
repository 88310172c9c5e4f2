#!/usr/bin/python3 -B
"""A hundred-and-twenty-eighth group of screens, all from care homes and day centres for the elderly (the activities
team's group chat on a phone with each name inside its bubble, a forwarded mail from a resident's daughter read in a
webmail pane, the care group's intranet list of design requests with a toast over it, a task board with one card
open, a calendar's event opened beside the week, a request form's responses, the staff handover book photographed
on the nurses' station, a voice message turned to text in a phone's direct chat), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel128.py --out DIR [--seed novel128] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel128.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON128 = "仲宗卜冷商屈娄司吉全"
RARE128 = "闾暴"
GIVEN128 = ["颐年", "霜华", "椿萱", "延年", "寿山", "福龄", "耆英", "菊秋", "丹枫", "晚香", "敬仁", "惠萱", "慈荫"]
EN_FIRST128 = ["Werburgh", "Hereswith", "Egwina", "Brithwen", "Wenefride", "Alberic", "Aelred", "Bonaventure"]
EN_LAST128 = ["Tonks", "Quiggin", "Gribble", "Pounder", "Chubb", "Muckle", "Crumpsall", "Lowcock", "Pugsley", "Ransome"]
PINYIN128 = ["Zhong Yinian", "Zong Shuanghua", "Leng Songhe", "Shang Fuling", "Lou Juqiu", "Si Danfeng"]

ASKS128 = ["活动组想请设计帮忙做{d}", "{d}可以麻烦设计部出一版吗", "护理部这边需要{d}，辛苦", "想请美编帮院里弄个{d}"]
EN_ASKS128 = ["Could the design team do us a {d}?", "We're after a {d} for the residents", "Might design have time for a {d}?",
              "The home would be grateful for a {d}"]
# corridor signs and backdrops are measured large, cards small, the residents' reading in large-print pages, the lobby screen in pixels
LARGE128 = ([("宽3米 高0.9米", "3m×0.9m"), ("180×60厘米", "180cm×60cm"), ("A2 竖版", "A2"), ("1500×500mm", "1500mm×500mm")],
            [("3 m wide by 0.9 m high", "3m×0.9m"), ("180 x 60 cm", "180cm×60cm"), ("A2, upright", "A2"), ("1500 x 500 mm", "1500mm×500mm")])
SMALL128 = ([("95×135毫米", "95mm×135mm"), ("A6 卡纸", "A6"), ("10×15cm", "10cm×15cm")],
            [("95 x 135 mm", "95mm×135mm"), ("A6 on card", "A6"), ("10 by 15 cm", "10cm×15cm")])
PAGE128 = ([("A4 大字版 双面", "A4"), ("A3 对折", "A3"), ("240×330毫米", "240mm×330mm")],
           [("A4, large print, both sides", "A4"), ("A3 folded to A4", "A3"), ("240 x 330 mm", "240mm×330mm")])
SCREEN128 = ([("1080*1920 竖屏", "1080×1920"), ("1920*1080 大厅电视", "1920×1080"), ("1080*1350", "1080×1350")],
             [("1080 x 1920, portrait", "1080×1920"), ("1920 by 1080 for the lobby TV", "1920×1080"), ("1080 x 1350 px", "1080×1350")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT128 = [(("敬老茶话会海报", "敬老茶话会"), ("autumn tea party poster", "tea party poster"), [LARGE128, SCREEN128]),
           (("月度寿星会背景板", "寿星会"), ("monthly birthday party backdrop", "birthday party backdrop"), [LARGE128]),
           (("怀旧电影下午场海报", "怀旧电影"), ("golden oldies film afternoon poster", "film afternoon"), [LARGE128, SMALL128])]
MAIL128 = [(("大字版每周活动表", "每周活动表"), ("large-print weekly activities sheet", "activities sheet"), [PAGE128]),
           (("家属探视时间告示", "探视时间告示"), ("visiting times notice for families", "visiting times"), [LARGE128, PAGE128]),
           (("院庆纪念册", "院庆纪念册"), ("anniversary memory book", "memory book"), [PAGE128])]
TABLE128 = [(("防跌倒提醒牌", "防跌倒提醒"), ("falls prevention reminder sign", "falls prevention"), [LARGE128, SMALL128]),
            (("房门名牌", "房门名牌"), ("bedroom door name plates", "door name plates"), [SMALL128]),
            (("助行器停放标识", "助行器停放"), ("walking frame parking sign", "walking frame"), [LARGE128])]
CARD128 = [(("日托中心宣传单", "日托中心"), ("day centre leaflet", "day centre leaflet"), [PAGE128, SMALL128]),
           (("陪护员招募长图", "陪护员招募"), ("care assistant hiring post", "hiring post"), [SCREEN128]),
           (("记忆咖啡馆海报", "记忆咖啡馆"), ("memory café poster", "memory café"), [LARGE128, SCREEN128])]
INVITE128 = [(("家属座谈会邀请函", "座谈会邀请"), ("relatives' meeting invitation", "relatives' meeting"), [SMALL128, PAGE128]),
             (("志愿者感谢状", "志愿者感谢状"), ("volunteers' thank-you certificate", "thank-you certificate"), [PAGE128]),
             (("冬至午餐菜单卡", "冬至午餐"), ("midwinter lunch menu card", "midwinter lunch"), [SMALL128])]
FORM128 = [(("接送车时刻表", "接送车时刻表"), ("minibus pick-up timetable", "pick-up timetable"), [PAGE128, LARGE128]),
           (("手指操图解海报", "手指操"), ("seated exercises wall chart", "seated exercises"), [LARGE128]),
           (("长寿面午宴海报", "长寿面"), ("harvest lunch poster", "harvest lunch"), [LARGE128, SCREEN128])]
BOOK128 = [(("回忆墙照片说明卡", "回忆墙"), ("reminiscence wall captions", "reminiscence wall"), [SMALL128]),
           (("银发合唱团节目单", "银发合唱团"), ("silver singers concert programme", "silver singers"), [PAGE128, SMALL128]),
           (("走廊找房间指引", "找房间指引"), ("corridor way-to-your-room signs", "way-to-your-room"), [LARGE128])]
MEMO128 = [(("百岁寿星祝寿图", "百岁寿星"), ("hundredth birthday graphic", "hundredth birthday"), [SCREEN128]),
           (("大厅电视欢迎页", "大厅电视欢迎"), ("lobby screen welcome slide", "welcome slide"), [SCREEN128]),
           (("开放参观日宣传图", "开放参观日"), ("come-and-see-us day graphic", "come-and-see-us"), [SCREEN128, LARGE128])]

SIZE_FORMS128 = ["做成{s}", "尺寸按{s}来", "规格定{s}"]
EN_SIZE_FORMS128 = ["made up at {s}", "{s} if you can", "to fit {s}"]
DEADLINES128 = [("重阳节前", "重阳节"), ("10月9日下午三点前", "10月9日下午三点"), ("周四家属来访日前", "周四家属来访日"),
                ("下周一消防演练前", "下周一消防演练"), ("民政局检查前", "民政局检查"), ("院庆十周年前", "院庆十周年")]
EN_DEADLINES128 = [("before the families' open afternoon", "families' open afternoon"), ("by 3pm on the 9th", "3pm on the 9th"),
                   ("ahead of the care inspector's visit", "care inspector's visit"), ("by Friday's residents' meeting", "Friday's residents' meeting"),
                   ("before the fire drill on Monday", "fire drill on Monday")]
DEADLINE_FORMS128 = ["{t}能挂上", "{t}要用上", "{t}请发过来"]
EN_DEADLINE_FORMS128 = ["needed {t}", "ideally {t}", "{t} at the latest"]
CHATTER128 = ["三楼电梯又停了", "今天午餐改成南瓜粥", "理发师周三上午来", "208房的助听器找到了", "血压计该校准了"]
EN_CHATTER128 = ["The lift on the second floor is out again", "Hairdresser's in Wednesday morning",
                 "Found the hearing aid from room 12", "Minibus needs its service booking"]
ACKS128 = ["好的，照片记得附上家属同意书", "收到，字我会放大一点", "行，我套用去年院庆那版", "没问题，文案谁来最后确认？"]
EN_ACKS128 = ["Will do, big clear type", "Send the photos with the consent forms", "I'll adapt last year's one",
              "Happy to, who checks the wording?"]


person128 = novel.person_of(EN_FIRST128, EN_LAST128, PINYIN128, ["Zhong", "Lou", "Shang"], RARE128, COMMON128, GIVEN128,
                            rare_share=0.02)


WORDS128 = dict(person=person128, asks=(ASKS128, EN_ASKS128), deadlines=(DEADLINES128, EN_DEADLINES128),
                size_forms=(SIZE_FORMS128, EN_SIZE_FORMS128), deadline_forms=(DEADLINE_FORMS128, EN_DEADLINE_FORMS128),
                mend=novel.as_written)


content128 = novel.content_of(WORDS128, EN_FIRST128, EN_LAST128)


def when128(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "15:26", "昨天 16:48"], ["just now", "12 min ago", "3:26 PM", "Yesterday 4:48 PM"])


def others128(rng, k, n):
    """n more people of the screen (residents, relatives, carers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person128)


def relabel(c, text, role):
    """Gives the last drawn text equal to text another role (a name a shared helper drew as meta)."""
    for d in reversed(c.drawn):
        if d["text"] == text:
            d["role"] = role
            return


HAND128 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
HOME128 = (["松柏苑颐养院", "夕照日间照料中心", "椿萱护理院"], ["Pinecroft Care Home", "Evensong Day Centre", "Larchfield House"])


# ---------------------------------------------------------------- looks

def cx_activity_chat(rng, scale, fonts):
    """The activities team's group chat on a phone, each sender's name inside the top of her bubble: a carer's chatter,
    the nurse in charge @-mentioning a colleague, the asker's request, a colleague's reply quoting her; the phone's
    owner answers on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content128(rng, *novel.item(rng, CHAT128))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    home = pick(rng, k, *HOME128)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, ui(rng, k, ["{h}活动组(%d)"], ["{h} activities (%d)"]).format(h=home) % rng.randrange(8, 25), 17, 300),
                  "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.6)
    items = [(d[1], pick(rng, k, CHATTER128, EN_CHATTER128), "meta"),
             (d[2], pick(rng, k, ["@{m} 下午的手工课材料到了吗", "@{m} 今天谁陪老人们去晒太阳"],
                         ["@{m} did the craft things arrive for this afternoon?", "@{m} who's taking the residents out to the garden?"])
              .format(m=d[3]), "meta"),
             ("time", when128(rng, k), "time"),
             (k["asker"], pick(rng, k, ["上次的通知字太小，好几位老人看不清", "家属们说想在群里转发一下"],
                               ["Last notice was too small for most of the residents to read", "The families want something to share round"]),
              "meta"),
             (k["asker"], parts, "body"),
             (d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts.split("\n")[0], 11, 150))
              + pick(rng, k, ["我这边有上次活动的照片", "老人们一定喜欢"], ["I've got photos from last time", "The residents will love that"]), "quote"),
             ("me", pick(rng, k, ACKS128, EN_ACKS128), "meta")]

    def feed(c, items, y):
        for name, text, role in items:
            if name == "time":
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
                y += 26
            elif name == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            else:
                face(c, 12, y, 36, name)
                head = name
                if role == "quote":
                    quote, text = text.split("\n")
                    head = name + "  " + quote
                y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role if role != "quote" else "meta", head=fit(c, head, 12, 250),
                           head_colour=th["accent"]) + 12
                if name == k["asker"]:
                    relabel(c, name, "sender")
        return y

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A forwarded mail in a webmail reading pane: From (the asker, the home's activities coordinator), To (the
    designer, signed in) and Cc rows, her request and signature, and under it the forwarded mail from a resident's
    daughter with its own From, date and subject."""
    k = content128(rng, *novel.item(rng, MAIL128), no_size=0.1)
    c = Canvas(1180, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 36, 40), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(90, 60, 140), (0, 120, 110), (190, 90, 30)])
    d = k["decoys"]
    me, daughter = d[0], d[2]
    home = pick(rng, k, *HOME128)
    c.rect(0, 0, c.w, 52, (248, 248, 250))
    c.rect(0, 52, c.w, 1, rule)
    c.text(22, 15, ui(rng, k, ["企业邮"], ["Webmail"]), 17, accent, "chrome", bold=True)
    c.rect(200, 11, 460, 30, (236, 237, 240), radius=15)
    c.text(218, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 18, me, 12, fg, "meta")
    c.rect(0, 53, 180, c.h - 53, (250, 250, 252))
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标", "已发送", "家属来信", "草稿"]], [["Inbox  %d", "Starred", "Sent", "Families", "Drafts"]])):
        if i == 0:
            c.rect(0, 70, 180, 32, mix((255, 255, 255), accent, 0.15))
        c.text(24, 77 + i * 38, f.replace("%d", str(rng.randrange(2, 19))), 13, fg, "chrome", bold=i == 0)
    x, w = 220, c.w - 260
    subject = ui(rng, k, ["转发："], ["Fwd: "]) + pick(rng, k, ["关于{d}", "{d}，麻烦设计"], ["About a {d}", "{d} - design help"]) \
        .format(d=k["deliverable"])
    c.text(x, 72, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 112, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 111, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 110, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 14, True), 111, "<activities@%s>" % rng.choice(["songbai-care.cn", "pinecroft.org.uk"]),
           12, grey, "meta")
    c.text(x + 52, 132, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 132, me, 12, fg, "meta")
    c.text(x + 52, 152, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 152, d[1], 12, fg, "meta")
    c.text_right(x + w, 111, ui(rng, k, ["10月2日 周四 10:41"], ["Thu 2 Oct, 10:41"]), 12, grey, "time")
    c.rect(x, 180, w, 1, rule)
    y = 198
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y = lines_at(c, x, y + 30, pick(rng, k, ["下面是一位老人家属的来信，说得挺在理。"], ["See the note below from one of our families; she has a point."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{h} · 活动协调员"], ["Activities Coordinator · {h}"]).format(h=home), 12, grey, "meta")
    y += 64
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 22
    for label, value in ui(rng, k, [[("发件人：", "{n} <{m}>"), ("日期：", "2025年9月30日 周二 21:07"), ("主题：", "关于我母亲看不清活动表")]],
                           [[("From:", "{n} <{m}>"), ("Date:", "Tue, 30 Sep 2025 at 21:07"), ("Subject:", "Mum can't read the activities list")]]):
        c.text(x, y, label, 12, grey, "chrome")
        c.text(x + lw + 10, y, value.format(n=daughter, m="%s@%s" % (rng.choice(["family", "home", "mail"]), rng.choice(["163.com", "outlook.com"]))),
               12, fg if label != labels[0] else grey, "meta")
        y += 20
    y += 8
    top = y
    y = lines_at(c, x + 14, y, pick(rng, k, ["您好，我母亲住在二楼，她说走廊上贴的活动表字太小，每次都要别人念给她听。她很想参加周三的手工课，可是常常错过。能不能做得大一点、清楚一点？谢谢你们的照顾。"],
                                    ["Hello, my mother is on the first floor and says the activities list in the corridor is far too small "
                                     "to read, so she keeps missing the Wednesday crafts she loves. Could it be made bigger and clearer? "
                                     "Thank you all for looking after her."]), 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 24 < c.h - 10:
        c.text(x + 14, y + 4, daughter, 13, grey, "meta")
    return c, k["truth"]


def cx_request_list(rng, scale, fonts):
    """The care group's intranet list of design requests: ref, item, home, requested by, size, needed by, assignee and
    status columns, the asker's row selected and its details open under the list; other homes' requests round it and a
    toast of the signed-in user's colleague assigning one of them."""
    k = content128(rng, *novel.item(rng, TABLE128), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 780, scale, (244, 245, 248), fonts)
    fg, grey, rule = (32, 36, 44), (110, 116, 128), (222, 225, 232)
    accent = rng.choice([(30, 110, 160), (120, 70, 150), (40, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(24, 15, ui(rng, k, ["颐年关爱 · 内部平台"], ["Evergreen Care Group · Intranet"]), 17, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 46, 11, 32, d[0])
    c.text_right(c.w - 56, 19, d[0], 13, (255, 255, 255), "meta")
    c.text(24, 72, ui(rng, k, ["设计需求（本月）"], ["Design requests (this month)"]), 18, fg, "chrome", bold=True)
    heads = ui(rng, k, [["编号", "物料", "院区", "申请人", "尺寸", "需要日期", "负责人", "状态"]],
               [["Ref", "Item", "Home", "Requested by", "Size", "Needed by", "Assignee", "Status"]])
    widths = [80, 250, 170, 150, 190, 210, 130, 120]
    homes = HOME128[1] if k["ui_en"] and k["english"] else HOME128[0] if not k["english"] else HOME128[1]
    states = ui(rng, k, [["待处理", "设计中", "已完成"]], [["New", "In design", "Done"]])
    jobs = pick(rng, k, [[("餐厅座位卡", "A6 卡纸", "10月3日"), ("消防疏散图", "A3", "10月5日"), ("护士站值班表", "A4", "10月8日"),
                          ("花园长椅铭牌", "20×8cm", "10月12日")]],
                [[("Dining table place cards", "A6 on card", "3 Oct"), ("Fire escape plan", "A3", "5 Oct"),
                  ("Nurses' station duty board", "A4", "8 Oct"), ("Garden bench plaque", "20 x 8 cm", "12 Oct")]])
    rows = [[e[0], homes[i % 3], d[1 + i % 3], e[1], e[2], rng.choice([d[0], d[4]]), rng.choice(states)] for i, e in enumerate(jobs)]
    target = rng.randrange(0, 5)
    rows.insert(target, [k["deliverable"][0].upper() + k["deliverable"][1:], rng.choice(homes), k["asker"], dash(k["size_text"]),
                         dash(due(k)), ui(rng, k, ["未指派"], ["Unassigned"]), states[0]])
    x0, y = 24, 108
    tw = sum(widths)
    c.rect(x0, y, tw, 36, (236, 238, 243), outline=rule)
    x = x0
    for h, w in zip(heads, widths):
        c.text(x + 10, y + 10, h, 12, grey, "chrome", bold=True)
        x += w
    y += 36
    refs = sorted(rng.sample(range(300, 999), len(rows)))
    for n, r in enumerate(rows):
        cells = ["RQ-%d" % refs[n]] + r
        lines = [wrap(c, v, 13, w - 20) or [""] for v, w in zip(cells, widths)]
        rh = 16 + 20 * max(len(l) for l in lines)
        sel = n == target
        c.rect(x0, y, tw, rh, mix((255, 255, 255), accent, 0.1) if sel else (255, 255, 255), outline=rule)
        if sel:
            c.rect(x0, y, 4, rh, accent)
        x = x0
        for col, (ls, w) in enumerate(zip(lines, widths)):
            role = "meta"
            if sel:
                role = {3: "sender", 4: "body", 5: "body", 1: "body"}.get(col, "meta")
            for j, line in enumerate(ls):
                if col == 7:
                    chip(c, x + 8, y + 5, line, 11, fg, mix((255, 255, 255), accent, 0.2 if line == states[0] else 0.05), role)
                else:
                    c.text(x + 10, y + 8 + j * 20, line, 13, fg, role, bold=sel and col == 3)
            x += w
        y += rh
    # the selected request's details
    y += 18
    c.rect(x0, y, tw, c.h - y - 20, (255, 255, 255), radius=6, outline=rule)
    c.text(x0 + 20, y + 16, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome", bold=True)
    face(c, x0 + 20, y + 44, 28, k["asker"])
    text = asked(rng, k, size=False, deadline=False)
    yy = lines_at(c, x0 + 60, y + 48, text, 14, fg, "body", tw - 100, 1.6) + 8
    c.text(x0 + 60, yy, ui(rng, k, ["附件：现场照片_3张.zip"], ["Attachment: photos_of_the_spot.zip"]), 12, accent, "meta")
    yy += 40
    c.text(x0 + 20, yy, ui(rng, k, ["评论"], ["Comments"]), 14, grey, "chrome", bold=True)
    face(c, x0 + 20, yy + 28, 28, d[2])
    c.text(x0 + 60, yy + 28, d[2], 13, fg, "meta", bold=True)
    c.text(x0 + 60, yy + 48, pick(rng, k, ["我们院也想要一份，能一起做吗？", "上次那版的原文件还在吗？"],
                                  ["Could our home have a copy too?", "Is last time's file still about?"]), 13, fg, "meta")
    # the toast, over the foot of the page
    tx, ty, tww = c.w - 384, c.h - 90, 360
    c.rect(tx + 3, ty + 4, tww, 54, (200, 202, 208), radius=8)
    c.rect(tx, ty, tww, 54, (38, 42, 50), radius=8)
    c.text(tx + 16, ty + 9, ui(rng, k, ["新的指派"], ["New assignment"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 16, ty + 29, fit(c, ui(rng, k, ["{a} 把 RQ-{r} 指派给了 {b}"], ["{a} assigned RQ-{r} to {b}"])
                             .format(a=d[5], r=refs[(target + 1) % len(rows)], b=d[4]), 12, tww - 40), 12, (210, 214, 220), "meta")
    c.text_right(tx + tww - 14, ty + 9, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_board_card(rng, scale, fonts):
    """A task board with one card open over it: the card's title, list, members and labels, the description with the
    request, and the activity under it, where the asker added the card and a colleague's comment @-mentions another;
    the board's lists dimmed behind."""
    k = content128(rng, *novel.item(rng, CARD128))
    c = Canvas(1280, 820, scale, (60, 110, 150), fonts)
    d = k["decoys"]
    fg, grey, rule = (30, 34, 40), (100, 106, 116), (220, 223, 228)
    accent = rng.choice([(0, 121, 191), (97, 189, 79), (195, 119, 224)])
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.4))
    c.text(20, 13, ui(rng, k, ["宣传物料看板"], ["Comms board"]), 16, (255, 255, 255), "chrome", bold=True)
    lists = ui(rng, k, [["待办", "进行中", "待审核", "已完成"]], [["To do", "Doing", "Review", "Done"]])
    for i, name in enumerate(lists):
        lx = 16 + i * 314
        c.rect(lx, 64, 300, 620, (235, 236, 240), radius=10)
        c.text(lx + 14, 76, name, 14, fg, "chrome", bold=True)
        for j in range(3):
            c.rect(lx + 10, 110 + j * 86, 280, 74, (255, 255, 255), radius=8)
            c.rect(lx + 22, 124 + j * 86, 180 - 30 * j, 10, (214, 216, 222), radius=5)
            c.rect(lx + 22, 144 + j * 86, 120 + 20 * j, 10, (226, 228, 232), radius=5)
    c.image.paste(c.image.point(lambda v: v * 45 // 100))  # the board dims behind the open card
    mx, my, mw = 240, 90, 780
    c.rect(mx, my, mw, 640, (244, 245, 247), radius=12)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "附件", "移动"]], [["Members", "Labels", "Checklist", "Attachment", "Move"]])):
        c.rect(mx + mw - 170, my + 150 + i * 40, 146, 32, (228, 230, 234), radius=4)
        c.text(mx + mw - 158, my + 157 + i * 40, b, 13, fg, "chrome")
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(mx + 56, my + 26, fit(c, title, 20, mw - 120), 20, fg, "meta", bold=True)
    c.text_right(mx + mw - 24, my + 22, "×", 22, grey, "chrome")
    c.text(mx + 56, my + 58, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    y = my + 92
    c.text(mx + 56, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(mx + 300, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    xx = mx + 56
    for m in (d[0], d[4]):
        face(c, xx, y + 22, 28, m)
        c.text(xx + 34, y + 28, fit(c, m, 12, 120), 12, fg, "meta")
        xx += 46 + min(c.width(m, 12), 120)
    xx = mx + 300
    for lab, col in zip(ui(rng, k, [["日托", "印刷"], ["招募", "线上"]], [["Day centre", "Print"], ["Hiring", "Online"]]),
                        [(97, 189, 79), (242, 214, 0)]):
        xx = chip(c, max(xx, mx + 300), y + 24, lab, 12, fg, col, "chrome")
    y += 76
    c.text(mx + 56, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, mx + 56, y + 30, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", mw - 290, 1.6) + 18
    c.text(mx + 56, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 34
    face(c, mx + 56, y, 30, d[5])
    c.rect(mx + 96, y - 4, mw - 330, 36, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 108, y + 6, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 50
    comment = pick(rng, k, ["@{m} 上次的照片放在共享盘“活动照片”里了", "@{m} 印好后放前台就行"],
                   ["@{m} last month's photos are in the shared drive", "@{m} leave the printed ones at reception"]).format(m=d[3])
    log = [(d[1], d[1], comment, when128(rng, k)),
           (d[0], ui(rng, k, ["{n} 把 {m} 加入了此卡片"], ["{n} added {m} to this card"]).format(n=d[0], m=d[4]), "", ui(rng, k, ["今天 09:12"], ["Today 9:12 AM"])),
           (k["asker"], ui(rng, k, ["{n} 将此卡片添加到 {l}"], ["{n} added this card to {l}"]).format(n=k["asker"], l=lists[0]), "",
            ui(rng, k, ["昨天 17:30"], ["Yesterday 5:30 PM"]))]
    for who, line, text, when in log:
        if y > my + 580:
            break
        face(c, mx + 56, y, 30, who)
        named(c, mx + 96, y + 2, fit(c, line, 13, mw - 330), k["asker"], 13, fg, "meta", bold=True)
        if text:
            c.rect(mx + 96, y + 24, mw - 330, 34, (255, 255, 255), radius=6, outline=rule)
            c.text(mx + 108, y + 32, fit(c, text, 13, mw - 356), 13, fg, "meta")
            y += 40
        c.text(mx + 96, y + 24, when, 11, grey, "time")
        y += 56
    return c, k["truth"]


def cx_calendar_event(rng, scale, fonts):
    """A calendar's week with one event opened beside it: the design catch-up's title, time and room, its organiser
    (the asker) and the guests with their answers, the description with the request; other events in the week name
    a relative's visit and a carer's training."""
    k = content128(rng, *novel.item(rng, INVITE128))
    c = Canvas(1300, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (142, 36, 170)])
    d = k["decoys"]
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(160, 22, ui(rng, k, ["2025年10月 第41周"], ["October 2025 · week 41"]), 15, fg, "chrome")
    face(c, c.w - 48, 12, 32, d[0])
    gx, gw, top = 60, 760, 96
    days = ui(rng, k, [["周一 6", "周二 7", "周三 8", "周四 9", "周五 10"]], [["Mon 6", "Tue 7", "Wed 8", "Thu 9", "Fri 10"]])
    dw = gw / 5
    c.rect(0, 66, c.w, 1, rule)
    for i, day in enumerate(days):
        c.text(gx + i * dw + 10, 72, day, 12, grey, "chrome")
        c.rect(gx + i * dw, top, 1, c.h - top, rule)
    for h in range(9):
        c.rect(gx, top + h * 76, gw, 1, rule)
        c.text(14, top + h * 76 - 7, "%d:00" % (9 + h), 10, grey, "chrome")
    slot = rng.randrange(5)
    events = [(0, 1, 1, pick(rng, k, ["探视：{n} 家属"], ["Visit: {n}'s family"]).format(n=d[3])),
              (2, 4, 1.5, pick(rng, k, ["护理员培训（{n}）"], ["Carers' training ({n})"]).format(n=d[4])),
              (4, 0.5, 1, pick(rng, k, ["理发日"], ["Hairdresser day"])),
              (slot, 5.5, 0.5, "*")]
    for day, start, length, text in events:
        ex, ey = gx + day * dw + 4, top + start * 76 + 2
        colour = accent if text == "*" else mix((255, 255, 255), rng.choice(gen.AVATARS), 0.7)
        c.rect(ex, ey, dw - 8, length * 76 - 4, colour, radius=4)
        label = ui(rng, k, ["设计碰头"], ["Design catch-up"]) if text == "*" else text
        lines_at(c, ex + 6, ey + 4, label, 11, (255, 255, 255) if text == "*" else fg, "meta", dw - 20, 1.3)
    # the opened event
    px, pw = gx + gw + 24, c.w - gx - gw - 40
    c.rect(px + 3, 84, pw, 700, (210, 212, 216), radius=10)
    c.rect(px, 80, pw, 700, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 20, 104, 14, 14, accent, radius=3)
    title = ui(rng, k, ["设计碰头："], ["Design catch-up: "]) + k["deliverable"]
    y = lines_at(c, px + 46, 100, title, 17, fg, "meta", pw - 70, 1.35, bold=True) + 4
    c.text(px + 46, y, ui(rng, k, ["10月{d}日 周{w} · 14:30–15:00"], ["{w} {d} October · 2:30 – 3:00pm"])
           .format(d=6 + slot, w=ui(rng, k, [["一", "二", "三", "四", "五"]], [["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"]])[slot]),
           12, grey, "time")
    c.text(px + 46, y + 22, ui(rng, k, ["二楼活动室"], ["First-floor lounge"]), 12, grey, "meta")
    y += 58
    c.text(px + 20, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, px + 20, y + 22, 30, k["asker"])
    c.text(px + 58, y + 28, fit(c, k["asker"], 14, pw - 80), 14, fg, "sender")
    y += 68
    c.text(px + 20, y, ui(rng, k, ["3 位邀请对象"], ["3 guests"]), 12, grey, "chrome")
    y += 22
    answers = ui(rng, k, [["你 · 待回复", "已接受", "可能"]], [["you · awaiting", "accepted", "maybe"]])
    for who, ans in zip((d[0], d[1], d[2]), answers):
        face(c, px + 20, y, 26, who)
        c.text(px + 54, y + 1, fit(c, who, 13, pw - 80), 13, fg, "meta")
        c.text(px + 54, y + 18, ans, 11, grey, "chrome")
        y += 40
    c.rect(px + 20, y + 4, pw - 40, 1, rule)
    y = lines_at(c, px + 20, y + 18, asked(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 40, 1.6) + 10
    c.text(px + 20, min(y, 690), pick(rng, k, ["会上带几份去年的样稿。"], ["Bringing last year's copies along."]), 13, fg, "meta")
    buttons = ui(rng, k, [["接受", "可能", "拒绝"]], [["Yes", "Maybe", "No"]])
    for i, b in enumerate(buttons):
        bx = px + 20 + i * 88
        c.rect(bx, 726, 78, 32, (255, 255, 255), radius=16, outline=rule)
        c.text(bx + (78 - c.width(b, 13)) / 2, 733, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_form_responses(rng, scale, fonts):
    """A request form's responses: the form's title and owner, the list of who answered on the left (the asker among
    other homes' staff), and her answer open: her name in the name field, her home, her line manager, what she needs,
    the size and the date she needs it by, each in its own field."""
    k = content128(rng, *novel.item(rng, FORM128), no_size=0.15, no_deadline=0.1)
    c = Canvas(1200, 840, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 137, 123), (219, 68, 55)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(18, 14, 30, 32, accent, radius=4)
    c.text(62, 10, ui(rng, k, ["宣传设计需求登记"], ["Design request form"]), 16, fg, "chrome")
    c.text(62, 34, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[4]), 11, grey, "meta")
    tabs = ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(rng.randrange(12, 40)))
        tx = c.w / 2 - 180 + i * 130
        c.text(tx, 36, t, 13, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 56, c.width(t, 13, True), 4, accent)
    # who answered
    lx, lw = 24, 300
    c.rect(lx, 80, lw, c.h - 100, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 16, 96, ui(rng, k, ["单个回复"], ["Individual"]), 14, fg, "chrome", bold=True)
    people = [d[1], d[2], k["asker"], d[3], d[5]] + others128(rng, k, 2)
    rng.shuffle(people)
    times = sorted((rng.randrange(1, 30) for _ in people), reverse=True)
    y = 132
    for who, t in zip(people, times):
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 2, 56, mix((255, 255, 255), accent, 0.12))
        face(c, lx + 16, y, 30, who)
        c.text(lx + 56, y, fit(c, who, 13, lw - 80), 13, fg, "meta", bold=sel)
        c.text(lx + 56, y + 20, ui(rng, k, ["9月%d日 提交"], ["Submitted %d Sep"]) % t, 11, grey, "time")
        y += 60
    # the answer open
    fx, fw = lx + lw + 24, c.w - lx - lw - 48
    c.rect(fx, 80, fw, 10, accent, radius=4)
    fields = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["所在院区 / 日间中心"], ["Home or day centre"]), pick(rng, k, *HOME128), "meta"),
              (ui(rng, k, ["直属主管"], ["Line manager"]), d[0], "meta"),
              (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), asked(rng, k, size=False, deadline=False), "body"),
              (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["最晚什么时候要？"], ["When do you need it by?"]), dash(due(k)), "body")]
    y = 86
    for i, (label, value, role) in enumerate(fields):
        lines = wrap(c, value, 14, fw - 48)
        h = 64 + 22 * len(lines)
        c.rect(fx, y, fw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(fx + 24, y + 14, "%d. %s" % (i + 1, label), 13, fg, "chrome")
        yy = y + 40
        for line in lines:
            c.text(fx + 24, yy, line, 14, fg, role)
            yy += 22
        c.rect(fx + 24, yy + 2, fw - 48, 1, rule)
        y += h + 10
    return c, k["truth"]


def cx_handover_book(rng, scale, fonts):
    """The staff handover book on the nurses' station, photographed: the day's lined page with entries in several
    hands, each "time name: what", the asker's entry with the request for the designer, the shift lead's name on a
    sticky note and a pen lying across the desk."""
    k = content128(rng, *novel.item(rng, BOOK128), no_size=0.15)
    c = Canvas(1000, 780, scale, (150, 120, 90), fonts)
    d = k["decoys"]
    for i in range(0, 780, 6):  # the desk's grain
        c.rect(0, i, c.w, 3, mix((150, 120, 90), (128, 100, 72), rng.random()))
    px, py, pw, ph = 120, 40, 700, 700
    c.rect(px + 6, py + 8, pw, ph, (90, 70, 50))
    c.rect(px, py, pw, ph, (252, 251, 244))
    c.rect(px + 70, py, 2, ph, (230, 140, 140))
    for j in range(17):
        c.rect(px, py + 90 + j * 36, pw, 1, (176, 198, 226))
    ink = (40, 40, 44)
    date = ui(rng, k, ["交班记录  10月6日（周一）"], ["Handover — Mon 6 Oct"])
    pen_text(c, HAND128, px + 90, py + 30, date, 22, ink, "time")
    pens = [(30, 50, 140), (30, 30, 36), (20, 90, 60)]
    entries = [("07:40", d[1], pick(rng, k, CHATTER128, EN_CHATTER128), "meta"),
               ("10:15", d[2], pick(rng, k, ["{m} 血压偏高，已告知家属"], ["{m}'s blood pressure up, family told"]).format(m=others128(rng, k, 1)[0]),
                "meta"),
               ("13:50", k["asker"], pick(rng, k, ["给设计 {n}：", "@{n}（设计）"], ["For {n} in design:", "{n} (design) -"]).format(n=d[0]) + " "
                + asked(rng, k, joined=True), "body"),
               ("15:20", d[3], pick(rng, k, ["明早送药车八点到", "晚班 {m} 请假"], ["Pharmacy drop 8am tomorrow", "{m} off sick tonight"])
                .format(m=d[4]), "meta")]
    y = py + 98
    for when, who, text, role in entries:
        pen = rng.choice(pens)
        size = 19
        head = "%s %s%s" % (when, who, "：" if not k["english"] else ":")
        pen_text(c, HAND128, px + 8, y - 6, when, 16, pen, "time")
        pen_text(c, HAND128, px + 84, y - 6, who, size, pen, "sender" if who == k["asker"] else "meta")
        pen_text(c, HAND128, px + 84 + in_pen(c, HAND128, lambda c: c.width(who, size)), y - 6, head[-1], size, pen, "meta")
        first = in_pen(c, HAND128, lambda c: c.width(head[len(when) + 1:] + " ", size))
        lines = in_pen(c, HAND128, wrap, text, size, pw - 120 - first)
        rest = in_pen(c, HAND128, wrap, text[len(lines[0]):].strip(), size, pw - 110) if len(lines) > 1 else []
        pen_text(c, HAND128, px + 84 + first, y - 6, lines[0], size, pen, role)
        y += 36
        for line in rest:
            pen_text(c, HAND128, px + 84, y - 6, line, size, pen, role)
            y += 36
        if y > py + ph - 60:
            break
    # the shift lead's sticky note and a pen
    c.rect(px + pw - 150, py + 16, 170, 110, (255, 236, 130))
    pen_text(c, HAND128, px + pw - 136, py + 30, ui(rng, k, ["今日护士长"], ["Nurse in charge"]), 16, ink, "chrome")
    pen_text(c, HAND128, px + pw - 136, py + 62, d[5], 18, ink, "meta")
    c.rect(40, 620, 60, 10, (30, 60, 140), radius=5)
    photographed(c, rng)
    return c, k["truth"]


def cx_voice_memo(rng, scale, fonts):
    """A phone's direct chat with the asker, her name over the chat: the owner's earlier line naming the home's manager,
    her voice message with its text written out under it, a line naming who will send the photos, the owner's reply."""
    k = content128(rng, *novel.item(rng, MEMO128))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    y = 90
    c.text((c.w - c.width(when128(rng, k), 11)) / 2, y, when128(rng, k), 11, grey, "time")
    y += 26
    face(c, c.w - 48, y, 36, d[0])
    y = bubble(c, 0, y, pick(rng, k, ["听{m}说你们那边要搞活动？", "{m}说有东西要我做？"], ["{m} said you've got something on?",
                                                                                   "{m} mentioned you need a hand?"]).format(m=d[1]),
               14, 230, fg, th["own"], "meta", right=c.w - 56) + 16
    face(c, 12, y, 36, k["asker"])
    secs = rng.randrange(24, 58)
    bw = 90 + secs * 2
    c.rect(56, y, bw, 40, th["other"], radius=8)
    c.text(70, y + 10, ")))", 15, fg, "chrome", bold=True)
    c.text_right(56 + bw - 12, y + 11, '%d"' % secs, 13, grey, "chrome")
    y += 48
    text = pick(rng, k, ["喂，是我。", "你好你好，"], ["Hi, it's me. ", "Hello, me again. "]) + asked(rng, k, joined=True) + \
        pick(rng, k, ["，老人们都在等呢", "，拜托啦"], [". The residents are looking forward to it", ". Thanks ever so much"])
    lines = wrap(c, text, 14, 250)
    h = 34 + 21 * len(lines)
    c.rect(56, y, 274, h, mix(th["other"], th["bg"], 0.4), radius=8)
    c.text(68, y + 8, ui(rng, k, ["转文字"], ["Transcript"]), 11, grey, "chrome")
    for j, line in enumerate(lines):
        c.text(68, y + 26 + j * 21, line, 14, fg, "body")
    y += h + 14
    y = bubble(c, 56, y, pick(rng, k, ["老人们的照片让{m}发你", "{m}那里有上次的照片"], ["{m} will send you the photos", "{m} has last year's pictures"])
               .format(m=d[2]), 14, 250, fg, th["other"], "meta") + 16
    face(c, c.w - 48, y, 36, d[0])
    bubble(c, 0, y, pick(rng, k, ACKS128, EN_ACKS128), 14, 230, fg, th["own"], "meta", right=c.w - 56)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(44, c.h - 44, c.w - 110, 36, th["panel"], radius=6)
    c.text(c.w / 2 - 40, c.h - 36, ui(rng, k, ["按住 说话"], ["Hold to talk"]), 14, grey, "chrome")
    return c, k["truth"]


LOOKS128 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS128, "novel128.")
