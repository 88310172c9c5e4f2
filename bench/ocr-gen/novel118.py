#!/usr/bin/python3 -B
"""A hundred-and-eighteenth group of screens, all from observatories, planetariums
and amateur astronomy clubs (an astronomy club's group chat on a phone, red
under the phone's night filter now and then, with a member's sky forecast
pasted in, the planetarium's education officer forwarding a school's booking
to the designer in a webmail, a dome show's script in an online document with
its comment column, the astronomical society's forum on a thread page with
bylines and the posters' profiles, the observatory's visitor services desk on
a ticket with its details column, a request form's responses read one by
one, the observing log on the warm-room table photographed with a note
written under the night's entries, a committee meeting's voice recording on a
phone with its transcript by speaker), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel118.py --out DIR [--seed novel118] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel118.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import ImageOps

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON118 = "柏俞童温甘舒杭鲁"
RARE118 = "芈訚"
GIVEN118 = ["曜辰", "璇玑", "辰暄", "穹远", "斗垣", "月朗", "昴宁", "瑶光", "天枢", "清辉", "晷安", "宸曜", "霁辰"]
EN_FIRST118 = ["Urania", "Tycho", "Halley", "Lyra", "Caelum", "Selina", "Merope", "Corvina", "Auriel"]
EN_LAST118 = ["Flamsteed", "Lassell", "Maunder", "Challis", "Huggins", "Denning", "Bessell", "Lovell", "Starling", "Copeland"]
PINYIN118 = ["Shu Yaochen", "Hang Xuanji", "Tong Qiongyuan", "Wen Maoning", "Gan Yaoguang", "Lu Tianshu"]

ASKS118 = ["想请设计组为我们画一个{d}", "{d}这件事想交给设计", "我们正缺一个{d}，能帮忙吗", "观测组托我来问，能做个{d}吗"]
EN_ASKS118 = ["Could the design desk dream up a {d}?", "We're hoping to borrow your talents for a {d}", "Might you have time for a {d}?",
              "The observing group asked me to chase a {d}"]
# banners and boards in the lobby are measured large, cards and passes small, leaflets and maps as pages, the dome and screens
# in pixels (a dome master is square)
LARGE118 = ([("3米宽、2米高", "3m×2m"), ("85×200厘米 立式", "85cm×200cm"), ("1800×900mm", "1800mm×900mm"), ("A0 一整张", "A0")],
            [("3 m wide by 2 m tall", "3m×2m"), ("85 by 200 cm, free-standing", "85cm×200cm"), ("1800 x 900 mm", "1800mm×900mm"),
             ("A0, full sheet", "A0")])
SMALL118 = ([("54×86毫米 卡片", "54mm×86mm"), ("100×148毫米", "100mm×148mm"), ("58×58mm", "58mm×58mm"), ("B6 横开", "B6")],
            [("54 by 86 mm, card size", "54mm×86mm"), ("100 by 148 mm", "100mm×148mm"), ("B6, landscape", "B6")])
PAGE118 = ([("A4 对称三折", "A4"), ("148乘210毫米", "148mm×210mm"), ("A2 单面", "A2")],
           [("A4, folded into thirds", "A4"), ("148 by 210 mm", "148mm×210mm"), ("A2, one side", "A2")])
SCREEN118 = ([("4096*4096 穹幕母版", "4096×4096"), ("3840*2160 大厅屏", "3840×2160"), ("1080*1920 手机竖屏", "1080×1920")],
             [("4096 x 4096, dome master", "4096×4096"), ("3840 x 2160, lobby screen", "3840×2160"), ("1080 x 1920, portrait", "1080×1920")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT118 = [(("公众观测夜海报", "公众观测夜"), ("public viewing night poster", "viewing night"), [LARGE118, SCREEN118]),
           (("英仙座流星雨观测招募图", "英仙座流星雨"), ("Perseids watch sign-up graphic", "Perseids"), [SCREEN118]),
           (("月全食直播封面", "月全食直播"), ("lunar eclipse livestream cover", "eclipse livestream"), [SCREEN118])]
MAIL118 = [(("观星课结课纪念卡", "结课纪念卡"), ("stargazing course keepsake card", "keepsake card"), [SMALL118, PAGE118]),
           (("球幕影厅指引牌", "球幕影厅指引"), ("dome theatre direction signs", "dome theatre signs"), [LARGE118]),
           (("包场迎宾画面", "包场迎宾"), ("private dome hire welcome slide", "welcome slide"), [SCREEN118])]
DOC118 = [(("新节目开场字幕", "开场字幕"), ("opening title sequence for the new show", "title sequence"), [SCREEN118]),
          (("新节目宣传海报", "新节目宣传"), ("poster for the new dome show", "dome show poster"), [LARGE118, SCREEN118]),
          (("座椅背面导赏卡", "导赏卡"), ("seat-back show card", "show card"), [SMALL118])]
FORUM118 = [(("星空摄影大赛海报", "星空摄影大赛"), ("astrophotography contest poster", "astrophotography contest"), [LARGE118, SCREEN118]),
            (("社团会旗", "会旗"), ("society pennant", "pennant"), [LARGE118]),
            (("暗夜保护倡议横幅", "暗夜保护"), ("dark-sky campaign banner", "dark-sky"), [LARGE118])]
TICKET118 = [(("观测夜参观动线牌", "参观动线"), ("viewing night visitor route signs", "visitor route"), [LARGE118]),
             (("圆顶室注意事项牌", "圆顶室注意事项"), ("dome floor do's and don'ts board", "do's and don'ts"), [LARGE118, SMALL118]),
             (("目镜使用卡", "目镜使用卡"), ("eyepiece guide card", "eyepiece guide"), [SMALL118])]
FORM118 = [(("寒假观星营海报", "观星营"), ("winter stargazing camp poster", "stargazing camp"), [LARGE118, SCREEN118]),
           (("会员观测证", "观测证"), ("member's observing pass", "observing pass"), [SMALL118]),
           (("星座转盘", "星座转盘"), ("planisphere", "planisphere"), [SMALL118, PAGE118])]
LOG118 = [(("观测日志封面", "日志封面"), ("observing log cover", "log cover"), [PAGE118]),
          (("借镜登记卡", "借镜登记"), ("telescope loan card", "loan card"), [SMALL118, PAGE118]),
          (("光害地图展板", "光害地图"), ("light pollution map board", "light pollution map"), [LARGE118, PAGE118])]
MEMO118 = [(("馆刊封面", "馆刊封面"), ("members' journal cover", "journal cover"), [PAGE118]),
           (("太阳观测日展板", "太阳观测日"), ("solar viewing day board", "solar viewing"), [LARGE118]),
           (("公众夜讲海报", "公众夜讲"), ("public evening talk poster", "evening talk"), [LARGE118, SCREEN118])]

SIZE_FORMS118 = ["成品照{s}来做", "画幅取{s}", "尺寸请做成{s}"]
EN_SIZE_FORMS118 = ["{s} with the edges trimmed", "set out across {s}", "scaled to fill {s}"]
DEADLINES118 = [("流星雨极大夜之前", "流星雨极大夜"), ("8月12日晚八点前", "8月12日晚八点"), ("公众观测夜开放前", "公众观测夜开放"),
                ("下周五观测夜前", "下周五观测夜"), ("月全食前一周", "月全食前一周"), ("秋分那天", "秋分")]
EN_DEADLINES118 = [("before the Perseids peak", "Perseids peak"), ("by 8pm on the 12th", "8pm on the 12th"),
                   ("ahead of the public viewing night", "public viewing night"), ("by the next new moon", "next new moon"),
                   ("before the equinox talk", "equinox talk")]
DEADLINE_FORMS118 = ["{t}馆里就要用", "{t}请交初稿", "争取{t}能看到"]
EN_DEADLINE_FORMS118 = ["ready {t}, ideally", "{t} would be stellar", "could it land {t}?"]
CHATTER118 = ["今晚云量八成，观测取消", "赤道仪的配重块谁借走了", "露水大，记得带加热带", "圆顶的电机又卡住了", "新到的滤镜放在柜子第二层"]
EN_CHATTER118 = ["Cloud's rolling in, tonight's session is off", "Who borrowed the counterweight?", "Dew heaters are in the blue box",
                 "The dome motor is sticking again"]
ACKS118 = ["好，把馆标矢量文件发我", "收到，周末前先给草图", "行，我拿去年那版星图改", "可以，天体照片用谁拍的？"]
EN_ACKS118 = ["Sure, send over the logo artwork", "Sketch coming before the weekend", "I'll adapt last year's star map",
              "Happy to, whose photos are we using?"]


person118 = novel.person_of(EN_FIRST118, EN_LAST118, PINYIN118, ["Shu", "Tong", "Gan"], RARE118, COMMON118, GIVEN118,
                            rare_share=0.02)


WORDS118 = dict(person=person118, asks=(ASKS118, EN_ASKS118), deadlines=(DEADLINES118, EN_DEADLINES118),
                size_forms=(SIZE_FORMS118, EN_SIZE_FORMS118), deadline_forms=(DEADLINE_FORMS118, EN_DEADLINE_FORMS118),
                mend=novel.as_written)


content118 = novel.content_of(WORDS118, EN_FIRST118, EN_LAST118)


def when118(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "22:18", "昨天 23:40"], ["just now", "12 min ago", "10:18 PM", "Yesterday 11:40 PM"])


def others118(rng, k, n):
    """n more people of the screen (members, visitors, volunteers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person118)


PENCIL118 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
CLUB118 = (["拾星天文社", "北岭天文台", "青穹天文馆"], ["Lanthorn Astronomical Society", "Kestrelmoor Observatory", "Skyhaven Planetarium"])


# ---------------------------------------------------------------- looks

def sky_card(c, x, y, w, title, labels, cells, footer, fg, grey, bg):
    """The hourly forecast a member pastes into the chat: cloud, transparency and seeing, darker where it is better."""
    hours = ["20", "21", "22", "23", "00", "01", "02", "03"]
    h = 58 + 26 * len(labels) + 24
    c.rect(x, y, w, h, bg, radius=8)
    c.text(x + 12, y + 10, fit(c, title, 13, w - 24), 13, fg, "meta", bold=True)
    cw = (w - 80) / len(hours)
    for i, hr in enumerate(hours):
        c.text(x + 68 + i * cw + (cw - c.width(hr, 10)) / 2, y + 34, hr, 10, grey, "chrome")
    for j, label in enumerate(labels):
        yy = y + 52 + j * 26
        c.text(x + 12, yy + 3, label, 11, fg, "chrome")
        for i, good in enumerate(cells[j]):
            c.rect(x + 68 + i * cw, yy, cw - 2, 20, mix((232, 234, 238), (16, 52, 140), good))
    c.text(x + 12, y + h - 24, footer, 10, grey, "time")
    return h


def cx_night_chat(rng, scale, fonts):
    """An astronomy club's group chat on a phone, now and then red all over under the phone's night filter: a member
    pastes the night's sky forecast, another @-mentions who brings which telescope, chatter; the asker (her name over
    her bubbles) sends a photo of the sky and asks for the design work; a member answers quoting her; the phone's
    owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content118(rng, *novel.item(rng, CHAT118))
    night = rng.random() < 0.4
    th = gen.THEMES["dark"] if night else gen.theme(rng)[1]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    title = pick(rng, k, ["拾星天文社·观测群(%d)", "北岭天文台志愿者(%d)"], ["Lanthorn observers (%d)", "Kestrelmoor volunteers (%d)"])
    gen.title_bar(c, th, rng, 28, title % rng.randrange(18, 90), "chrome")
    site = pick(rng, k, ["水库东岸", "老茶场", "北岭停车场"], ["the reservoir dam", "Beacon Hill", "the Kestrelmoor car park"])
    labels = ui(rng, k, [["云量", "透明度", "视宁度"]], [["Cloud", "Transp.", "Seeing"]])
    clears = rng.randrange(1, 5)  # the hour the sky opens up
    cells = [[min(1.0, max(0.05, (i - clears + 2) / 4 + rng.uniform(-0.15, 0.15))) for i in range(8)] for _ in labels]
    sky = (ui(rng, k, ["今晚观测预报 · {s}"], ["Tonight's sky · {s}"]).format(s=site), labels, cells,
           ui(rng, k, ["18:00 更新 · 越深越好"], ["Updated 18:00 · darker is better"]))
    stars = [(rng.uniform(6, 160), rng.uniform(6, 84), rng.uniform(1, 3.2)) for _ in range(46)]
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[4], "sky", "meta"),
             (d[4], pick(rng, k, ["十点以后{s}能晴，透明度不错", "{s}后半夜应该能看"], ["{s} should clear after ten",
                                                                     "Looks good at {s} after midnight"]).format(s=site), "meta"),
             (d[1], pick(rng, k, ["@{m} 今晚你带那台8寸道布森", "@{m} 双筒和星图都在你车上吧？"],
                         ["@{m} you're bringing the 8-inch Dobsonian tonight", "@{m} are the binoculars still in your car?"]).format(m=d[2]),
              "meta"),
             (d[2], pick(rng, k, CHATTER118, EN_CHATTER118), "meta"),
             ("time", when118(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上次路过的人都问我们在看什么，可惜没个像样的宣传", "别的天文社都有自己的物料了"],
                                   ["Passers-by kept asking what we were looking at, and we had nothing to show them",
                                    "The other clubs all have proper material these days"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS118, EN_ACKS118), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周四给大家看", "交给我，今晚先画个草稿"], ["I'll do it, will share Thursday", "Leave it with me"]),
                  "meta"))

    def sky_message(c, name, text, role, y):
        return y + sky_card(c, 56, y, 270, *sky, fg, grey, th["other"]) + 12

    def photo(c, name, text, role, y):
        c.rect(56, y, 172, 120, (12, 16, 38), radius=6)
        for sx, sy, sd in stars:
            c.circle(56 + sx, y + sy, sd, (236, 238, 250))
        c.rect(56, y + 96, 172, 24, (6, 8, 12), radius=6)
        return y + 132

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"sky": sky_message, "photo": photo}, quote_shade=0.1)

    chat_end(c, rng, k, th, feed, items)
    if night:  # the phone's red filter keeps the observers' eyes dark-adapted
        c.image = ImageOps.colorize(c.image.convert("L"), (0, 0, 0), (255, 48, 34))
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """The planetarium's education officer forwards a school's booking to the in-house designer, read in a webmail:
    the folder rail, the toolbar, From (the asker), To (the designer, signed in) and Cc rows, her request with her
    signature, and the teacher's mail under a "Forwarded message" rule with its own From, Date and To rows."""
    k = content118(rng, *novel.item(rng, MAIL118), no_size=0.1)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (112, 116, 124), (226, 228, 232)
    white = (255, 255, 255)
    accent = rng.choice([(20, 60, 130), (90, 50, 150), (0, 110, 120)])
    d = k["decoys"]
    me, teacher = d[0], d[3]
    c.rect(0, 0, c.w, 52, accent)
    c.text(22, 15, ui(rng, k, ["邮件"], ["Mail"]), 17, white, "chrome", bold=True)
    c.rect(240, 11, 460, 30, mix(accent, white, 0.22), radius=15)
    c.text(260, 17, ui(rng, k, ["在邮件中搜索"], ["Search mail"]), 12, (230, 234, 242), "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, white, "meta")
    c.rect(0, 52, 210, c.h - 52, (245, 246, 249))
    c.rect(18, 66, 150, 36, accent, radius=10)
    c.text(38, 74, ui(rng, k, ["+  写信"], ["+  Compose"]), 13, white, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿箱", "学校预约", "外展活动", "垃圾箱"]],
                              [["Inbox", "Starred", "Sent", "Drafts", "School bookings", "Outreach", "Bin"]])):
        y = 122 + i * 36
        if i == 0:
            c.rect(0, y - 8, 210, 34, mix(white, accent, 0.14))
            c.text_right(190, y, str(rng.randrange(2, 40)), 12, fg, "meta", bold=True)
        c.text(30, y, f, 13, fg, "chrome", bold=i == 0)
    x0 = 210
    c.rect(x0, 98, c.w - x0, 1, rule)
    x = x0 + 24
    for b in ui(rng, k, [["← 返回", "回复", "全部回复", "转发", "归档", "删除"]], [["← Back", "Reply", "Reply all", "Forward", "Archive", "Delete"]]):
        c.text(x, 66, b, 13, accent if x == x0 + 24 else fg, "chrome")
        x += c.width(b, 13) + 28
    x, w = x0 + 40, c.w - x0 - 80
    school, omail = pick(rng, k, [("明德小学四年级", "kexue@mingde-xx.cn"), ("临江中学初一", "chunyou@linjiang-zx.cn"),
                                  ("城南实验小学", "office@chengnan-sy.cn")],
                         [("St Aldhelm's Primary", "office@staldhelms.sch.uk"), ("Harwood Academy Year 8", "trips@harwood.sch.uk"),
                          ("Millbrook Juniors", "admin@millbrook.sch.uk")])
    visit = pick(rng, k, ["{s}参观预约确认（3月14日）"], ["Visit booking: {s}, Friday 14 March"]).format(s=school)
    subject = pick(rng, k, ["转发：{v}"], ["Fwd: {v}"]).format(v=visit)
    c.text(x, 116, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 158, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    host = ui(rng, k, ["qingqiong-tianwen.cn"], ["skyhaven-planetarium.org"])
    c.text(x + 56, 156, labels[0], 12, grey, "chrome")
    c.text(x + 56 + lw, 155, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 14, True), 156, "<learning@%s>" % host, 12, grey, "meta")
    c.text(x + 56, 178, labels[1], 12, grey, "chrome")
    c.text(x + 56 + lw, 178, me, 12, fg, "meta")
    c.text(x + 56, 198, labels[2], 12, grey, "chrome")
    c.text(x + 56 + lw, 198, d[1], 12, fg, "meta")
    c.text_right(x + w, 156, ui(rng, k, ["2月27日 周四 09:05"], ["Thu 27 Feb, 09:05"]), 12, grey, "time")
    c.rect(x, 226, w, 1, rule)
    y = 246
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["{s}的参观定下来了，人数和时间都在下面的邮件里。", "{s}下个月来馆里，老师的邮件转给你看看。"],
                   ["{s} have confirmed their visit; their teacher's mail is below.", "Forwarding the booking from {s} so you have the details."])
    y = lines_at(c, x, y, context.format(s=school), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, pick(rng, k, ["青穹天文馆 · 科普教育部"], ["Learning Officer · Skyhaven Planetarium"]), 12, grey, "meta")
    c.text(x, y + 40, pick(rng, k, ["电话 0571-8%d"], ["Tel 01632 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 80
    c.text(x, y, pick(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 24
    for label, value in pick(rng, k, [[("发件人：", "{t} <{m}>"), ("日期：", "2025年2月26日 周三 16:20"), ("主题：", "{v}"), ("收件人：", "{a}")]],
                             [[("From:", "{t} <{m}>"), ("Date:", "Wed, 26 Feb 2025 at 16:20"), ("Subject:", "{v}"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "quote", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, fit(c, value.format(t=teacher, m=omail, v=visit, a=k["asker"]), 12, w - 90), 12, grey,
               "quote")
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好！我们3月14日上午带两个班（学生78人、老师6人）来馆参观，九点三刻到。想看一场球幕电影，再请讲解员讲讲冬季星空。"
                           "孩子们都是第一次来，麻烦馆里多照应。谢谢！"],
                  ["Hello, just to confirm our visit on Friday 14 March: two classes, 78 children and 6 adults, arriving about 9:45. "
                   "We'd love a dome show and a short talk on the winter sky. It's a first visit for most of them, so thank you "
                   "for looking after us!"])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20) + 4
    c.text(x + 14, y, teacher, 13, grey, "quote")
    c.text(x + 14, y + 20, school, 12, grey, "quote")
    y += 42
    c.rect(x, top - 2, 3, y - top, mix(white, accent, 0.4))
    # the teacher's list came along with the forward
    y += 14
    sheet = pick(rng, k, ["参观学生名单.xlsx"], ["visit-list.xlsx"])
    c.rect(x, y, 250, 48, (248, 249, 251), radius=6, outline=rule)
    c.rect(x + 10, y + 10, 22, 28, (30, 130, 70), radius=3)
    c.text(x + 42, y + 7, sheet, 12, fg, "meta")
    c.text(x + 42, y + 26, "24 KB", 11, grey, "meta")
    y = max(y + 66, c.h - 56)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        if y + 36 > c.h - 8:
            break
        c.rect(x + i * 124, y, 112, 36, white, radius=18, outline=(200, 204, 210))
        c.text(x + i * 124 + (112 - c.width(b, 13)) / 2, y + 9, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_script_doc(rng, scale, fonts):
    """A dome show's script in an online document, its comment column open: the writer's and the narrator's credits,
    the scene table (time, picture, narration), the titles-and-publicity heading the asker's comment thread hangs on
    with the designer's reply, another's comment @-mentioning a colleague, a resolved one; the document's owner and a
    viewer at the top."""
    k = content118(rng, *novel.item(rng, DOC118))
    c = Canvas(1280, 860, scale, (241, 243, 246), fonts)
    fg, grey, rule = (32, 32, 38), (104, 108, 116), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (110, 60, 170), (0, 120, 110)])
    d = k["decoys"]
    show = pick(rng, k, ["寻找第九行星", "猎户座的冬夜", "月背之旅"], ["Chasing the Ninth Planet", "Orion's Winter Night", "The Far Side"])
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["《{s}》球幕节目脚本 第三稿"], ["{s}: dome show script, draft 3"]).format(s=show)
    c.text(58, 9, fit(c, title, 16, 640), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 16:40 保存"], ["Owner: {n} · saved today 16:40"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    c.rect(0, 57, c.w, 40, (248, 249, 251))
    c.rect(0, 97, c.w, 1, rule)
    c.text(20, 68, ui(rng, k, ["文件  编辑  查看  插入  格式  工具"], ["File  Edit  View  Insert  Format  Tools"]), 12, grey, "chrome")
    c.text(330, 68, ui(rng, k, ["100%   正文   思源宋体   14   B  I  U"], ["100%   Normal text   Serif   14   B  I  U"]), 12, fg, "chrome")
    px, pw = 40, 780
    c.rect(px, 112, pw, c.h - 112, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 138, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    voice = others118(rng, k, 1)[0]
    c.text(x, 176, fit(c, ui(rng, k, ["编剧：{a}　　旁白：{b}"], ["Script: {a}    Narrator: {b}"]).format(a=d[1], b=voice), 13, w), 13, grey,
           "meta")
    y = 214
    c.text(x, y, pick(rng, k, ["一、分场"], ["1. Scenes"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 36
    heads = pick(rng, k, [["时间", "画面", "旁白"]], [["Time", "Picture", "Narration"]])
    scenes = pick(rng, k, [[("00:00–01:30", "穹顶全黑，银河从地平线慢慢升起", "抬头看，这是一万年前人们看到的夜空。"),
                            ("01:30–04:10", "镜头穿过猎户座，停在参宿四", "这颗红色的星，也许明天就会爆发。"),
                            ("04:10–07:00", "太阳系全景，行星依次排开", "我们的故事，要从最远的那颗开始。"),
                            ("07:00–10:20", "飞过柯伊伯带，冰块在身边掠过", "这里离太阳太远，阳光要走上好几天。"),
                            ("10:20–12:00", "穹顶亮起，回到今晚本馆上空的星空", "现在，请走出去，亲眼看看它。")]],
                  [[("00:00–01:30", "Dome goes black; the Milky Way rises from the horizon", "Look up. This is the sky people saw "
                     "ten thousand years ago."),
                    ("01:30–04:10", "We fly through Orion and stop at Betelgeuse", "This red star could explode tomorrow."),
                    ("04:10–07:00", "The whole solar system, planets in a row", "Our story starts with the farthest of them."),
                    ("07:00–10:20", "Through the Kuiper belt, ice tumbling past", "Out here sunlight takes days to arrive."),
                    ("10:20–12:00", "The dome brightens to tonight's sky over the building", "Now go outside and see it for yourself.")]])
    widths = [120, 240, w - 360]
    ty = y
    for n, row in enumerate([heads] + scenes):
        cells = [wrap(c, text, 13, cw - 20) for text, cw in zip(row, widths)]
        rh = 14 + 20 * max(len(cell) for cell in cells)
        xx = x
        for cell, cw in zip(cells, widths):
            c.rect(xx, y, cw, rh, mix((255, 255, 255), accent, 0.1) if not n else (255, 255, 255), outline=rule)
            for j, line in enumerate(cell):
                c.text(xx + 10, y + 7 + j * 20, line, 13, fg, "meta", bold=not n)
            xx += cw
        y += rh
    y += 30
    heading = pick(rng, k, ["二、开场字幕与宣传"], ["2. Titles and publicity"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["片名用馆里的标准字体，星空底图由观测组提供。首映前两周开始在大厅屏和公众号上预告。"],
                                   ["Titles in the house typeface over a sky the observing team will shoot. Trailers go on the "
                                    "lobby screen and socials two weeks before the premiere."]), 14, fg, "meta", w, 1.7) + 20
    closing = [(pick(rng, k, ["三、放映安排"], ["3. Screenings"]),
                pick(rng, k, ["首映后每天三场：10:30、14:00、16:30，周六加映晚场。"],
                     ["After the premiere: three shows a day at 10:30, 14:00 and 16:30, with an extra evening show on Saturdays."])),
               (pick(rng, k, ["四、配乐"], ["4. Music"]),
                pick(rng, k, ["配乐沿用上一部节目的弦乐主题，结尾换成钢琴。"], ["The strings theme from the last show, ending on piano."]))]
    for head, text in closing:
        if y + 80 > c.h:
            break
        c.text(x, y, head, 17, fg, "meta", bold=True)
        y = lines_at(c, x, y + 36, text, 14, fg, "meta", w, 1.7) + 20
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["这段旁白是不是太长了？", "参宿四那里能加个音效吗？"],
                                              ["isn't this narration a bit long?", "could we add a sound cue at Betelgeuse?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["时长已和放映组核对", "分场时间都对上了"], ["Timings checked with projection", "Scene timings all match"]),
                 ty + 40, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS118, EN_ACKS118))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when118, y=112)
    return c, k["truth"]


def cx_society_forum(rng, scale, fonts):
    """The astronomical society's forum on a thread page, in the old boards' style: the logged-in member and the
    breadcrumbs at the top, each post with its subject, its byline ("Posted by" the asker on the first), the text, the
    poster's gear signature and a profile column; a reply quotes her, another @-mentions a member; the moderators and
    who is online at the foot."""
    k = content118(rng, *novel.item(rng, FORUM118))
    c = Canvas(1200, 960, scale, (232, 236, 241), fonts)
    fg, grey, rule = (28, 32, 40), (96, 104, 116), (196, 206, 216)
    accent = rng.choice([(16, 40, 90), (60, 30, 90), (10, 70, 80)])
    link = mix(accent, (60, 140, 220), 0.6)
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, ["拾星天文社"], ["Lanthorn Astronomical Society"])
    c.rect(0, 0, c.w, 96, accent)
    for i in range(30):  # a few stars on the banner
        c.circle(600 + (i * 37) % 580, 10 + (i * 23) % 76, 2 + i % 3, mix(accent, white, 0.5))
    c.text(28, 20, club, 24, white, "chrome", bold=True)
    c.text(28, 58, pick(rng, k, ["业余天文爱好者的家 · 始于1998"], ["Amateur astronomers since 1998"]), 13, mix(accent, white, 0.75), "chrome")
    c.rect(0, 96, c.w, 36, mix(accent, white, 0.85))
    c.text(28, 105, ui(rng, k, ["常见问题    会员列表    私信 (2)"], ["FAQ    Members    Private messages (2)"]), 12, link, "chrome")
    c.text_right(c.w - 28, 105, ui(rng, k, ["已登录：{n} · 退出"], ["Logged in as {n} · Log out"]).format(n=d[5]), 12, link, "meta")
    c.text(28, 146, ui(rng, k, ["论坛首页 ‹ 社团事务 ‹ 活动与外展"], ["Board index ‹ Society business ‹ Events and outreach"]), 12, link, "chrome")
    title = pick(rng, k, ["【外展】{d}，求设计支援", "{d}：社里有懂设计的会友吗"], ["[Outreach] {d}: design help wanted", "{d}: any designers in the society?"]) \
        .format(d=k["deliverable"])
    title = title[0].upper() + title[1:]
    c.text(28, 170, fit(c, title, 21, c.w - 56), 21, fg, "meta", bold=True)
    button = ui(rng, k, ["发表回复"], ["Post reply"])
    c.rect(28, 210, c.width(button, 13) + 24, 28, link, radius=4)
    c.text(40, 215, button, 13, white, "chrome")
    c.text_right(c.w - 28, 216, ui(rng, k, ["3 篇帖子 • 第 1 页（共 1 页）"], ["3 posts • Page 1 of 1"]), 12, grey, "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位会友好，外展季又要到了，咱们得有点像样的东西。", "上次去郊外观测，路人都问我们是哪个社团的。"],
                   ["Evening all. With the outreach season coming up we ought to look the part.",
                    "At the last dark-site trip people kept asking who we were."])
    stamps = ui(rng, k, [["2025年3月8日 周六 21:40", "2025年3月8日 周六 22:15", "2025年3月9日 周日 08:02"]],
                [["Sat 08 Mar 2025, 21:40", "Sat 08 Mar 2025, 22:15", "Sun 09 Mar 2025, 08:02"]])
    gear = pick(rng, k, [["器材：8寸道布森 / 80ED折射 / 赤道仪", "拍星三年，还在和导星较劲", "10×50双筒走天下"]],
                [["Scopes: 8in Dob, 80ED refractor, EQ5", "Three years in and still fighting the autoguider", "10x50 binoculars, that's all"]])
    posts = [(k["asker"], context + "\n" + parts, None, "body"),
             (d[0], pick(rng, k, ACKS118, EN_ACKS118), k["asker"], "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER118, EN_CHATTER118)), None, "meta")]
    ranks = ui(rng, k, [["理事", "会员", "新会员"]], [["Council", "Member", "New member"]])
    first_line = parts.split("\n")[0]
    y = 252
    mx, mw, side = 28, c.w - 56, 200
    tw = mw - side - 48
    for n, (who, text, quote, role) in enumerate(posts):
        qlines = wrap(c, first_line, 12, tw - 28) if quote else []
        tlines = wrap(c, text, 14, tw)
        h = max(78 + (len(qlines) * 18 + 42 if quote else 0) + len(tlines) * 23 + 44, 150)
        if y + h > c.h - 70:
            break
        c.rect(mx, y, mw, h, (226, 234, 242) if n % 2 == 0 else (238, 242, 247), radius=6)
        subject = title if n == 0 else ui(rng, k, ["回复："], ["Re: "]) + title
        c.text(mx + 16, y + 14, fit(c, subject, 14, tw), 14, link, "meta", bold=True)
        byline = ui(rng, k, ["由 {n} 发布 » {t}"], ["Posted by {n} » {t}"]).format(n=who, t=stamps[n])
        if role == "body":
            named(c, mx + 16, y + 36, byline, who, 12, grey, "time")
        else:
            c.text(mx + 16, y + 36, byline, 12, grey, "time")
        yy = y + 64
        if quote:
            c.rect(mx + 16, yy, tw, len(qlines) * 18 + 32, (246, 246, 240), outline=rule)
            c.text(mx + 28, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, fg, "quote", bold=True)
            for j, line in enumerate(qlines):
                c.text(mx + 28, yy + 26 + j * 18, line, 12, grey, "quote")
            yy += len(qlines) * 18 + 42
        for line in tlines:
            c.text(mx + 16, yy, line, 14, fg, role if line not in context else "meta")
            yy += 23
        c.rect(mx + 16, y + h - 34, 180, 1, rule)
        c.text(mx + 16, y + h - 26, fit(c, gear[n], 11, tw), 11, grey, "meta")
        # the poster's profile
        sx = mx + mw - side
        c.rect(sx - 12, y + 12, 1, h - 24, rule)
        face(c, sx + 8, y + 14, 44, who, square=True)
        c.text(sx + 8, y + 66, fit(c, who, 13, side - 20), 13, link, "sender" if role == "body" else "meta", bold=True)
        c.text(sx + 8, y + 86, rng.choice(ranks), 11, grey, "meta")
        c.text(sx + 8, y + 104, ui(rng, k, ["帖子：%d"], ["Posts: %d"]) % rng.randrange(12, 2400), 11, grey, "meta")
        joined = ui(rng, k, ["注册：20{y}年{m}月"], ["Joined: {m}/20{y}"]).format(y="%02d" % rng.randrange(8, 24), m=rng.randrange(1, 13))
        c.text(sx + 8, y + 122, joined, 11, grey, "meta")
        y += h + 12
    y = max(y, c.h - 62)
    c.rect(0, y, c.w, c.h - y, mix(accent, white, 0.85))
    mods = ui(rng, k, ["版主：{a}、{b}"], ["Moderators: {a}, {b}"]).format(a=d[4], b=d[3])
    c.text(28, y + 10, fit(c, mods, 12, c.w - 56), 12, fg, "meta")
    online = others118(rng, k, 3) + [d[5]]
    c.text(28, y + 32, fit(c, ui(rng, k, ["在线会员："], ["Who is online: "]) + ("、" if not k["ui_en"] else ", ").join(online), 12, c.w - 56), 12, grey, "meta")
    return c, k["truth"]


def cx_visitor_ticket(rng, scale, fonts):
    """The observatory's visitor services desk open on a ticket: the open tickets as tabs, a colleague's "also viewing"
    strip, the description with the request, internal notes by others (one @-mentioning a colleague) and a priority
    change; the details column with label and value rows (the requester is the asker, the assignee and a follower are
    not, the size and the date needed)."""
    k = content118(rng, *novel.item(rng, TICKET118), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 740, scale, (244, 245, 248), fonts)
    fg, grey, rule = (30, 34, 44), (110, 116, 128), (222, 225, 231)
    white = (255, 255, 255)
    accent = rng.choice([(3, 54, 61), (38, 50, 110), (90, 40, 60)])
    d = k["decoys"]
    c.rect(0, 0, 58, c.h, accent)
    for i in range(6):
        c.rect(17, 20 + i * 52, 24, 24, mix(accent, white, 0.55 if i == 1 else 0.25), radius=6)
    face(c, 13, c.h - 52, 32, d[0])
    no = rng.randrange(2100, 9800)
    c.rect(58, 0, c.w - 58, 44, (232, 234, 238))
    tabs = [("#%d %s" % (no, k["deliverable"]), True),
            ("#%d %s" % (no - 4, pick(rng, k, ["三号圆顶电机异响"], ["Dome 3 motor noise"])), False),
            ("#%d %s" % (no - 9, pick(rng, k, ["团体票退款"], ["Group ticket refund"])), False)]
    x = 70
    for text, on in tabs:
        text = fit(c, text, 12, 210)
        tw = c.width(text, 12) + 40
        c.rect(x, 6, tw, 38, white if on else (232, 234, 238), radius=6)
        c.text(x + 14, 17, text, 12, fg if on else grey, "meta")
        x += tw + 4
    main_w = c.w - 58 - 360
    x, w = 90, main_w - 64
    c.rect(58, 44, main_w, 34, (255, 246, 214))
    c.text(x, 52, ui(rng, k, ["{n} 也在查看此工单"], ["{n} is also viewing this ticket"]).format(n=d[5]), 12, (120, 90, 10), "meta")
    subject = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(x, 96, fit(c, subject, 21, w), 21, fg, "meta", bold=True)
    xx = chip(c, x, 132, ui(rng, k, ["待处理"], ["Open"]), 11, white, (216, 80, 50), "chrome")
    xx = chip(c, xx, 132, ui(rng, k, ["外展"], ["Outreach"]), 11, fg, (226, 228, 234), "chrome")
    c.text(xx + 6, 134, ui(rng, k, ["通过网页表单提交 · 3月6日 14:22"], ["via web form · 6 Mar, 14:22"]), 12, grey, "time")
    c.rect(x, 168, w, 1, rule)
    c.text(x, 182, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome", bold=True)
    context = pick(rng, k, ["观测夜那天人很多，去年有家长带孩子走进了工作间。", "游客老是问前台同样的问题，我们想要个能指给他们看的东西。"],
                   ["The viewing night gets busy, and last year families wandered into the workshop.",
                    "Visitors keep asking the desk the same things; we'd like something to point them to."])
    y = lines_at(c, x, 210, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", w, 1.6) + 16
    c.text(x, y, ui(rng, k, ["附件：大厅平面图.pdf（860KB）"], ["Attachment: lobby-plan.pdf (860 KB)"]), 12, mix(accent, (60, 140, 220), 0.6), "meta")
    y += 40
    c.rect(x, y, w, 1, rule)
    y += 18
    stamps = ui(rng, k, [["3月6日 15:02", "3月6日 16:40", "3月7日 09:15", "3月7日 10:30"]], [["6 Mar, 15:02", "6 Mar, 16:40", "7 Mar, 09:15",
                                                                                         "7 Mar, 10:30"]])
    notes = [(d[0], pick(rng, k, ACKS118, EN_ACKS118), "reply"),
             (d[2], "@%s %s" % (d[4], pick(rng, k, ["旧牌子的尺寸你那有记录吗？", "印刷还找上次那家"],
                                           ["do you have the old sign's measurements?", "same printer as last time?"])), "note"),
             (d[1], ui(rng, k, ["将优先级从“普通”改为“高”"], ["changed the priority from Normal to High"]), "event"),
             (d[3], pick(rng, k, ["周五闭馆后可以进圆顶量尺寸", "我下午把现场照片传上来"],
                         ["The dome's free after closing on Friday if you need to measure", "Uploading photos of the spot this afternoon"]), "note")]
    for (who, text, kind), when in zip(notes, stamps):
        lines = wrap(c, text, 13, w - 70) if kind != "event" else []
        h = 44 + 20 * len(lines) if lines else 34
        if y + h > c.h - 96:
            break
        if kind == "note":
            c.rect(x, y, w, h, (255, 249, 228), radius=6, outline=(238, 222, 170))
        elif kind == "reply":
            c.rect(x, y, w, h, white, radius=6, outline=rule)
        face(c, x + 12, y + 8, 24, who)
        c.text(x + 46, y + 10, who, 13, fg, "meta", bold=True)
        xx = x + 56 + c.width(who, 13, True)
        if kind == "event":
            c.text(xx, y + 10, text, 13, grey, "meta")
            c.text_right(x + w - 12, y + 11, when, 11, grey, "time")
        else:
            label = ui(rng, k, ["内部备注 · "], ["Internal note · "]) if kind == "note" else ui(rng, k, ["公开回复 · "], ["Public reply · "])
            c.text(xx, y + 11, label + when, 11, grey, "time")
            for j, line in enumerate(lines):
                c.text(x + 46, y + 32 + j * 20, line, 13, fg, "meta")
        y += h + 10
    # the reply box
    c.rect(x, c.h - 84, w, 64, white, radius=6, outline=rule)
    c.text(x + 14, c.h - 76, ui(rng, k, ["公开回复    内部备注"], ["Public reply    Internal note"]), 12, grey, "chrome", bold=True)
    c.text(x + 14, c.h - 50, ui(rng, k, ["输入回复……"], ["Type your reply…"]), 13, mix(grey, white, 0.3), "chrome")
    # the details column
    sx = 58 + main_w
    c.rect(sx, 44, 1, c.h - 44, rule)
    c.rect(sx + 1, 44, c.w - sx, c.h - 44, white)
    c.text(sx + 24, 62, ui(rng, k, ["工单信息"], ["Ticket details"]), 14, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requester"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Department"]), pick(rng, k, ["科普教育部", "前台接待", "观测组"], ["Learning", "Front of house", "Observing team"]),
             "meta"),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Followers"]), d[1], "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高"], ["High"]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["标签"], ["Tags"]), pick(rng, k, ["标识 · 观测夜"], ["signage · viewing night"]), "meta")]
    y = 100
    lab = 104
    vw = c.w - sx - 24 - lab - 20
    for label, value, role in rows:
        c.text(sx + 24, y + 2, label, 12, grey, "chrome")
        if value in (k["asker"], d[0], d[1]) and role != "body":
            face(c, sx + 24 + lab, y, 22, value)
            c.text(sx + 24 + lab + 30, y + 2, fit(c, value, 13, vw - 30), 13, fg, role)
            y += 38
        else:
            lines = wrap(c, value, 13, vw)
            for j, line in enumerate(lines):
                c.text(sx + 24 + lab, y + 2 + j * 20, line, 13, fg, role)
            y += 18 + 20 * len(lines)
        c.rect(sx + 24, y - 8, c.w - sx - 48, 1, (238, 240, 243))
    c.text(sx + 24, y + 8, ui(rng, k, ["申请人的其他工单（2）"], ["Requester's other tickets (2)"]), 12, grey, "chrome", bold=True)
    past = pick(rng, k, [["去年观测夜的入场券", "讲座签到表"]], [["Last year's viewing night tickets", "Talk sign-in sheet"]])
    for i, t in enumerate(past):
        yy = y + 36 + i * 46
        c.text(sx + 24, yy, fit(c, "#%d %s" % (no - 300 - 170 * i, t), 13, c.w - sx - 48), 13, mix(accent, (60, 140, 220), 0.6), "meta")
        c.text(sx + 24, yy + 20, ui(rng, k, ["已解决"], ["Solved"]), 11, grey, "chrome")
    return c, k["truth"]


def cx_form_responses(rng, scale, fonts):
    """A request form's responses read one at a time: the form's title with its owner signed in, the tabs, the
    respondents down the left (neighbours of the asker's row), and her answers card by card: her name in the name
    field, her group, what she needs, the size, when she needs it, and a note pointing to a colleague."""
    k = content118(rng, *novel.item(rng, FORM118), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 940, scale, (238, 234, 246), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    white = (255, 255, 255)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (63, 81, 181)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB118)
    c.rect(0, 0, c.w, 64, white)
    c.rect(20, 16, 26, 32, accent, radius=3)
    form = ui(rng, k, ["设计需求登记"], ["Design requests"]) + " · " + club
    c.text(60, 12, fit(c, form, 17, 620), 17, fg, "chrome")
    c.text(60, 38, ui(rng, k, ["所有更改都已保存"], ["All changes saved"]), 11, grey, "chrome")
    face(c, c.w - 52, 14, 34, d[0])
    c.text_right(c.w - 62, 22, d[0], 13, fg, "meta")
    total = rng.randrange(18, 60)
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    x = c.w / 2 - 150
    for i, t in enumerate(tabs):
        label = t + (" %d" % total if i == 1 else "")
        c.text(x, 72, label, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(x, 96, c.width(label, 14, True), 3, accent)
        x += c.width(label, 14, True) + 50
    c.rect(0, 100, c.w, 1, rule)
    # the respondents
    lx, lw = 24, 260
    c.rect(lx, 116, lw, c.h - 136, white, radius=8)
    c.text(lx + 16, 132, ui(rng, k, ["回复人"], ["Respondents"]), 13, grey, "chrome", bold=True)
    people = others118(rng, k, 8)
    names = [people[0], d[1], people[1], k["asker"], d[2]] + people[2:]
    chosen = 3
    stamps = ui(rng, k, [["3月9日", "3月9日", "3月8日", "3月8日", "3月7日", "3月6日", "3月5日", "3月3日", "3月2日", "3月2日", "2月28日"]],
                [["9 Mar", "9 Mar", "8 Mar", "8 Mar", "7 Mar", "6 Mar", "5 Mar", "3 Mar", "2 Mar", "2 Mar", "28 Feb"]])
    y = 162
    for i, (who, when) in enumerate(zip(names, stamps)):
        if i == chosen:
            c.rect(lx, y - 8, lw, 48, mix(white, accent, 0.12))
            c.rect(lx, y - 8, 4, 48, accent)
        face(c, lx + 16, y, 30, who)
        c.text(lx + 56, y + 6, fit(c, who, 13, lw - 130), 13, fg, "meta", bold=i == chosen)
        c.text_right(lx + lw - 14, y + 7, when, 11, grey, "time")
        y += 52
    # the response, card by card
    mx = lx + lw + 24
    mw = c.w - mx - 24
    c.rect(mx, 116, mw, 50, white, radius=8)
    c.text(mx + 20, 131, "‹   %d / %d   ›" % (total - chosen, total), 14, fg, "chrome")
    c.text_right(mx + mw - 20, 132, ui(rng, k, ["提交于 3月8日 21:14"], ["Submitted 8 Mar, 21:14"]), 12, grey, "time")
    c.rect(mx, 180, mw, 84, white, radius=8)
    c.rect(mx, 180, mw, 8, accent, radius=4)
    c.text(mx + 24, 202, fit(c, form, 22, mw - 48), 22, fg, "chrome")
    c.text(mx + 24, 236, fit(c, ui(rng, k, ["填写后设计组会在两个工作日内联系你"], ["The design team will be in touch within two working days"]), 12,
                             mw - 48), 12, grey, "chrome")
    team = pick(rng, k, ["科普教育部", "观测组", "青少年天文营", "会员服务"], ["Learning team", "Observing team", "Junior astronomers", "Membership"])
    note = pick(rng, k, ["去年的照片在{n}那里，可以找他要原图。", "文字已经请{n}看过了。"], ["{n} has last year's photos.",
                                                                          "{n} has already checked the wording."]).format(n=d[3])
    questions = [(ui(rng, k, ["您的姓名"], ["Your name"]), True, k["asker"], "sender"),
                 (ui(rng, k, ["所属小组"], ["Group or team"]), False, team, "meta"),
                 (ui(rng, k, ["需要设计什么？请简单描述"], ["What do you need? A few words"]), True, asked(rng, k, size=False, deadline=False),
                  "body"),
                 (ui(rng, k, ["成品尺寸"], ["Finished size"]), False, dash(k["size_text"]), "body"),
                 (ui(rng, k, ["最晚什么时候要？"], ["When do you need it by?"]), True, dash(due(k)), "body"),
                 (ui(rng, k, ["还有什么要补充的？"], ["Anything else?"]), False, note, "meta")]
    y = 278
    for label, required, answer, role in questions:
        lines = wrap(c, answer, 14, mw - 48)
        h = 70 + 22 * len(lines)
        if y + h > c.h - 16:
            break
        c.rect(mx, y, mw, h, white, radius=8)
        c.text(mx + 24, y + 16, label, 14, fg, "chrome")
        if required:
            c.text(mx + 28 + c.width(label, 14), y + 16, "*", 14, (217, 48, 37), "chrome")
        for j, line in enumerate(lines):
            c.text(mx + 24, y + 46 + j * 22, line, 14, fg, role)
        c.rect(mx + 24, y + 48 + 22 * len(lines), min(mw - 48, 420), 1, rule)
        y += h + 12
    return c, k["truth"]


def cx_logbook_photo(rng, scale, fonts):
    """The observing log on the warm-room table, photographed: the printed columns (date, time, object, instrument,
    seeing, observer) filled in by the night's observers, and in the notes under them a request written to the
    designer, signed by the asker; a red torch lies on the table."""
    k = content118(rng, *novel.item(rng, LOG118), no_size=0.15)
    c = Canvas(1000, 800, scale, (70, 58, 48), fonts)
    d = k["decoys"]
    for i in range(0, c.h, 9):  # the table's grain
        c.rect(0, i, c.w, 3, mix((70, 58, 48), (92, 76, 60), rng.uniform(0, 1)))
    print_ = (60, 62, 70)
    px, py, pw, ph = 64, 30, 800, 740
    c.rect(px + 6, py + 8, pw, ph, (40, 32, 26))
    c.rect(px, py, pw, ph, (250, 248, 238))
    club = pick(rng, k, ["拾星天文社", "北岭天文台"], ["Lanthorn Astronomical Society", "Kestrelmoor Observatory"])
    c.text(px + 36, py + 28, ui(rng, k, ["观测记录"], ["OBSERVING LOG"]), 22, print_, "chrome", bold=True)
    c.text_right(px + pw - 36, py + 34, club, 13, print_, "chrome")
    heads = ui(rng, k, [["日期", "时间", "目标", "器材", "视宁度", "观测者"]], [["Date", "Time", "Object", "Instrument", "Seeing", "Observer"]])
    widths = [70, 70, 180, 150, 64, pw - 72 - 534]
    x0, y0 = px + 36, py + 76
    pen = rng.choice([(60, 62, 72), (34, 52, 130)])
    objects = pick(rng, k, [["M42 猎户座大星云", "木星 + 四颗卫星", "M31 仙女座星系", "辇道增七 双星", "土星 环很清楚"]],
                   [["M42 Orion Nebula", "Jupiter + 4 moons", "M31 Andromeda", "Albireo (double)", "Saturn, rings sharp"]])
    kit = pick(rng, k, [["8寸道布森", "80ED 折射", "15×70 双筒", "C8 + 相机", "80ED 折射"]],
               [["8in Dob", "80ED refractor", "15x70 binos", "C8 + camera", "80ED refractor"]])
    observers = [d[1], d[2], d[4], others118(rng, k, 1)[0], d[1]]
    dates = ui(rng, k, [["3/7", "3/7", "3/8", "3/8", "3/8"]], [["7/3", "7/3", "8/3", "8/3", "8/3"]])
    entries = [[dates[i], "%02d:%02d" % ((20 + i) % 24, rng.randrange(0, 60)), objects[i], kit[i], "%d/5" % rng.randrange(2, 6), observers[i]]
               for i in range(5)]
    y = y0
    for n, row in enumerate([heads] + entries + [[""] * 6]):
        x = x0
        for col, (cell, cw) in enumerate(zip(row, widths)):
            c.rect(x, y, cw, 40, (232, 232, 224) if not n else None, outline=print_)
            if not n:
                c.text(x + 8, y + 11, cell, 13, print_, "chrome", bold=True)
            elif cell:
                size = 16 if in_pen(c, PENCIL118, lambda c: c.width(cell, 16)) < cw - 10 else 13  # squeezed in, not cut
                pen_text(c, PENCIL118, x + 5 + rng.uniform(-1, 2), y + 8 + rng.uniform(-2, 2) + (16 - size) / 2, cell, size, pen, "meta")
            x += cw
        y += 40
    y += 24
    c.text(x0, y, ui(rng, k, ["备注"], ["NOTES"]), 13, print_, "chrome", bold=True)
    y += 30
    for j in range((py + ph - 30 - y) // 36):
        c.rect(x0, y + 30 + j * 36, pw - 72, 1, (190, 200, 220))
    y += 2
    # an earlier note in another hand, about the kit
    other = (30, 30, 34) if pen != (30, 30, 34) else (34, 52, 130)
    fault = pick(rng, k, ["3/7 圆顶北侧密封条脱落了，已报修。", "3/7 赤道仪极轴偏了，下次先校准。"],
                 ["7/3 Dome seal on the north side has come loose, reported.", "7/3 Mount's polar alignment is off, redo it first."])
    pen_text(c, PENCIL118, x0 + 4, y, fault + "  —— " + d[4], 17, other, "meta")
    y += 72
    pen_text(c, PENCIL118, x0 + 4, y, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y += 36
    for line in in_pen(c, PENCIL118, wrap, asked(rng, k, joined=True), 19, pw - 110):
        pen_text(c, PENCIL118, x0 + 4, y, line, 19, pen, "body")
        y += 36
    sign = "—— " + k["asker"]
    pen_text(c, PENCIL118, px + pw - 60 - in_pen(c, PENCIL118, lambda c: c.width(sign, 19)), y + 4, sign, 19, pen, "sender")
    # the red torch
    tx, ty = px + pw - 10, py + 520
    c.rect(tx, ty, 120, 34, (30, 30, 34), radius=10)
    c.circle(tx - 8, ty - 3, 40, (150, 20, 20))
    c.circle(tx - 2, ty + 3, 28, (230, 60, 50))
    photographed(c, rng)
    return c, k["truth"]


def spoken(c, x, y, head, text, size, fg, head_role, role, maxw, gap=1.6):
    """A transcript's turn, "Name: what was said", the words running on after the name and wrapping under it."""
    hw = c.width(head, size, True)
    c.text(x, y, head, size, fg, head_role, bold=True)
    first = wrap(c, text, size, maxw - hw)[:1]
    rest = text
    if first:
        c.text(x + hw, y, first[0], size, fg, role)
        rest = text[text.index(first[0]) + len(first[0]):]
    y += size * gap
    for line in wrap(c, rest, size, maxw):
        c.text(x, y, line, size, fg, role)
        y += size * gap
    return y


def cx_memo_transcript(rng, scale, fonts):
    """A committee meeting's voice recording on a phone, its transcript open: who recorded it, each turn as "Name: what
    was said" beside its time; the chair opens, members talk about the dome and the rota, the asker (by her name before
    her words) explains and then asks for the design work, and the designer, in the meeting, answers; the turn being
    played is lit, the player at the foot. The earliest turns scroll away when the request would not fit."""
    k = content118(rng, *novel.item(rng, MEMO118))
    th = gen.THEMES[rng.choice(["white", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(230, 80, 60), (250, 150, 30), (70, 130, 240)])
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["‹ 全部录音"], ["‹ All recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 14, accent, "chrome")
    title = pick(rng, k, ["观测委员会例会", "外展小组碰头会", "三月理事会"], ["Observing committee", "Outreach team catch-up", "March council meeting"])
    c.text(16, 72, fit(c, title, 22, c.w - 32), 22, fg, "meta", bold=True)
    c.text(16, 106, ui(rng, k, ["3月8日 19:32 · 42:17"], ["8 Mar 19:32 · 42:17"]), 12, grey, "time")
    c.text(16, 126, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, grey, "meta")
    seg = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.rect(16, 152, c.w - 32, 32, mix(th["bg"], fg, 0.08), radius=8)
    c.rect(18, 154, (c.w - 36) / 2, 28, th["panel"], radius=7)
    for i, s in enumerate(seg):
        c.text(16 + (c.w - 32) / 4 * (2 * i + 1) - c.width(s, 13) / 2, 159, s, 13, fg, "chrome", bold=i == 0)
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["还有一件事，下个月活动多，外面的人根本不知道我们在做什么。", "我补充一下，上次活动来的人比预想的少一半。"],
                   ["One more thing: there's a lot on next month and nobody outside knows about it.",
                    "Quick one from me. Last time we got half the people we expected."])
    turns = [(d[1], "00:04", pick(rng, k, ["好，人差不多齐了，我们开始吧。先说圆顶维修。", "先过一下上次的待办。"],
                                  ["Right, we're mostly here, let's start with the dome repairs.", "Let's run through last time's actions."]), "meta"),
             (d[2], "03:51", pick(rng, k, CHATTER118, EN_CHATTER118), "meta"),
             (d[4], "08:26", pick(rng, k, ["值班表我改好了，周六晚上{n}和我一起。", "望远镜的保养我约了{n}，下周二。"],
                                  ["I've redone the rota; {n} is with me on Saturday night.", "{n} is servicing the telescopes next Tuesday."])
              .format(n=d[3]), "meta"),
             (k["asker"], "12:05", context, "meta"),
             (d[1], "12:20", pick(rng, k, ["你展开说说。", "嗯，你说。"], ["Go on.", "Sure, what do you need?"]), "meta"),
             (k["asker"], "12:26", asked(rng, k, joined=True), "body"),
             (d[0], "13:02", pick(rng, k, ACKS118, EN_ACKS118), "meta"),
             (d[1], "13:20", pick(rng, k, ["好，那就这么定。下一项，观测夜的志愿者排班。", "行。下一项是新望远镜的保险。"],
                                  ["Good, that's settled. Next, volunteers for the viewing nights.", "Right. Next item, insuring the new scope."]), "meta"),
             (others118(rng, k, 1)[0], "13:41", pick(rng, k, ["我这个月能来两个晚上。", "保险公司的报价我发群里了。"],
                                                     ["I can do two nights this month.", "I've put the insurer's quote in the group."]), "meta")]

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            top = y
            if role == "body":
                bottom = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 66, y, head, text, 15, fg, "sender", role, c.w - 84)
                c.rect(8, y - 8, c.w - 16, bottom - y + 6, mix(th["bg"], accent, 0.14), radius=8)
            c.text(16, top + 2, at, 11, grey, "time")
            y = spoken(c, 66, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 84) + 14
        return y

    bottom = c.h - 150
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, 206) > bottom and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, 206)
    # the player
    c.rect(0, c.h - 136, c.w, 136, th["bar"])
    c.rect(0, c.h - 136, c.w, 1, th["rule"])
    for i in range(60):
        hgt = 4 + 26 * abs(((i * 7919) % 97) / 97 - 0.5) * 2
        c.rect(20 + i * 5.9, c.h - 104 - hgt / 2, 3, hgt, accent if i < 18 else mix(th["bar"], fg, 0.3), radius=1)
    c.text(20, c.h - 80, "12:26", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 80, "42:17", 11, grey, "time")
    c.text(c.w / 2 - 90, c.h - 58, "−15", 15, fg, "chrome")
    c.circle(c.w / 2 - 24, c.h - 68, 48, accent)
    c.rect(c.w / 2 - 7, c.h - 55, 5, 22, (255, 255, 255))
    c.rect(c.w / 2 + 3, c.h - 55, 5, 22, (255, 255, 255))
    c.text(c.w / 2 + 60, c.h - 58, "+15", 15, fg, "chrome")
    return c, k["truth"]


LOOKS118 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS118, "novel118.")
