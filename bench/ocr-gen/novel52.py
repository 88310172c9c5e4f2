#!/usr/bin/python3 -B
"""A fifty-second group of screens, all from religion, culture and heritage (a temple's festival notice board, a
community centre's event desk, a heritage site's signage request, a calligraphy society's group chat, a folk music
troupe's tour poster mail, a lantern festival committee's task sheet, a cultural centre's class schedule, an
ancestral hall's printed clan gathering invitation), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel52.py --out DIR [--seed novel52] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through novel.write_set (genre "novel52.<look>", held out),
so score.py reads the set unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON52 = "林郑谢韩唐冯"
RARE52 = "訚"
GIVEN52 = ["承祖", "慕贤", "宗耀", "秋棠", "梓墨", "守礼", "敬先", "兰亭", "崇文", "祈年", "承宗", "敦义", "颂恩", "慈航"]
EN_FIRST52 = ["Wolstan", "Ethelind", "Gwladys", "Melisende", "Sybilla", "Elfrida", "Cedric", "Hesketh"]
EN_LAST52 = ["Moffatt", "Rudyard", "Sallow", "Vosper", "Yeldham", "Coldwell", "Dorrington", "Caldecott", "Greystoke",
             "Kingsmill", "Winterbourne", "Ellerby"]
PINYIN52 = ["Lin Chengzong", "Zheng Shouli", "Xie Qiutang", "Han Zimo", "Tang Qinian", "Feng Dunyi"]

# what each look's asker is most likely to want
TEMPLE52 = ([("庙会摊位分布图", "摊位分布图"), ("祈福法会海报", "祈福法会")],
            [("temple fair map", "fair map"), ("blessing ceremony poster", "blessing ceremony")])
CENTRE52 = ([("社区春晚节目单", "春晚节目单"), ("百家宴易拉宝", "百家宴")],
            [("community gala programme", "gala programme"), ("street potluck roll-up", "potluck")])
HERITAGE52 = ([("古建筑说明牌", "说明牌"), ("文保单位导视牌", "导视牌")],
              [("heritage plaque", "heritage plaque"), ("conservation-area signpost", "signpost")])
CALLIG52 = ([("书法展请柬", "书法展请柬"), ("临帖作品集封面", "作品集封面")],
            [("calligraphy show invitation", "show invitation"), ("copybook anthology cover", "anthology cover")])
TROUPE52 = ([("民乐巡演海报", "巡演海报"), ("专场音乐会节目册", "节目册")],
            [("folk tour poster", "folk tour"), ("concert programme booklet", "programme booklet")])
LANTERN52 = ([("猜谜长廊吊牌", "猜谜长廊"), ("花灯巡游路线图", "路线图")],
             [("lantern riddle boards", "riddle boards"), ("lantern parade route map", "route map")])
CLASS52 = ([("春季课程表海报", "课程表海报"), ("非遗体验课传单", "体验课传单")],
           [("spring timetable poster", "spring timetable"), ("heritage craft class flyer", "craft class flyer")])
CLAN52 = ([("宗亲联谊会请柬", "联谊会请柬"), ("祠堂修缮功德榜", "功德榜")],
          [("clan reunion invitation", "reunion invitation"), ("hall restoration donor roll", "donor roll")])
ASKS52 = ["麻烦帮忙做一下{d}", "{d}想请设计组出一版", "我们这边要一份{d}", "能否请老师设计{d}", "{d}拜托各位了"]
EN_ASKS52 = ["Could you possibly lay out the {d}?", "We'd love a {d} from you", "Hoping you can put together the {d}",
             "Need your help with the {d}", "Can the studio handle our {d}?"]
SIZES52 = [("75×110厘米", "75cm×110cm"), ("宽1.5米高0.8米", "1.5m×0.8m"), ("B3 竖幅", "B3"), ("800×1800mm", "800mm×1800mm"),
           ("240×330mm", "240mm×330mm"), ("2.4米×1.2米", "2.4m×1.2m")]
EN_SIZES52 = [("75 by 110 cm", "75cm×110cm"), ("1.5 m wide, 0.8 m high", "1.5m×0.8m"), ("B3, vertical", "B3"),
              ("800 x 1800 mm", "800mm×1800mm"), ("2.4 by 1.2 metres", "2.4m×1.2m")]
SIZE_FORMS52 = ["尺寸{s}", "做成{s}", "规格{s}"]
EN_SIZE_FORMS52 = ["{s} in print", "at {s}", "{s} on paper"]
DEADLINES52 = [("正月十四前", "正月十四"), ("腊八之前", "腊八"), ("12月30日中午", "12月30日中午"), ("下周日晚上", "下周日晚上"),
               ("祭祖大典之前", "祭祖大典"), ("1月9日", "1月9日")]
EN_DEADLINES52 = [("before the Lantern Festival", "the Lantern Festival"), ("by 8 January", "8 January"),
                  ("ahead of the Qingming rites", "the Qingming rites"), ("by Thursday at noon", "Thursday at noon"),
                  ("within eight days", "eight days")]
DEADLINE_FORMS52 = ["{t}挂上墙", "请于{t}交稿", "截止{t}", "{t}须付印"]
EN_DEADLINE_FORMS52 = ["needed {t}", "artwork {t} if possible", "must go to print {t}", "files {t}"]
CHATTER52 = ["香油钱登记表放在偏殿了", "明早七点排练，别迟到", "停车场周六不开放", "茶水间的开水器修好了", "义工名单请再核对一遍"]
EN_CHATTER52 = ["Rehearsal moved to 7 tomorrow", "Car park closed Saturday", "Volunteers, please check the rota",
                "Tea urn is fixed"]
ACKS52 = ["好的，我来排版", "收到，先给你出三稿", "明白，祝词原文麻烦发一下", "没问题，初稿下周一前给你"]
EN_ACKS52 = ["Happy to, will start tonight", "Got it, three rough ideas first", "Send me the blessing text please",
             "Sure, rough layout by Monday"]


def person52(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST52)
        return first + (" " + rng.choice(EN_LAST52) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN52) if rng.random() < 0.5 else rng.choice(EN_FIRST52) + " " + rng.choice(COMMON52)
    surname = rng.choice(RARE52) if rng.random() < 0.04 else rng.choice(COMMON52)
    return surname + rng.choice(GIVEN52)


def mend52(form, deadline_text):
    """"截止" already says "by"; a span ending in "前" then stands alone."""
    return "{t}挂上墙" if form == "截止{t}" and deadline_text.endswith("前") else form


WORDS52 = dict(person=person52, asks=(ASKS52, EN_ASKS52), sizes=(SIZES52, EN_SIZES52), deadlines=(DEADLINES52, EN_DEADLINES52),
               size_forms=(SIZE_FORMS52, EN_SIZE_FORMS52), deadline_forms=(DEADLINE_FORMS52, EN_DEADLINE_FORMS52), mend=mend52)


def content52(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS52, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST52, EN_LAST52, (1, 3))
    return k


theme52 = novel.theme_of(((22, 24, 28), (34, 37, 43), (228, 230, 233), (146, 150, 158)),
                         ((243, 241, 236), (255, 255, 255), (34, 32, 30), (118, 116, 112)))


def rows_at(c, x, y, rows, size, fg, grey, lw, step):
    """label-value rows one under another."""
    for i, (label, value, role) in enumerate(rows):
        field(c, x, y + i * step, label, value, size, fg, grey, role, lw)
    return y + len(rows) * step


# ---------------------------------------------------------------- looks

def bz_temple_fair(rng, scale, fonts):
    """A temple's notice page in its members' app: the abbot's festival notice on top, then a volunteer's comment
    asking for the fair's print work, with other devotees' comments around it."""
    k = content52(rng, TEMPLE52)
    bg, panel, fg, grey = theme52(rng, 0.2)
    c = Canvas(460, 880, scale, bg, fonts)
    d = k["decoys"]
    ochre = (176, 110, 30)
    c.rect(0, 0, c.w, 56, ochre)
    c.text(18, 16, "‹  " + ui(rng, k, ["寺务公告"], ["Temple notices"]), 17, (255, 250, 235), "chrome", bold=True)
    card = c.h - 70  # drawn first, cut to the notice's length below
    c.rect(12, 70, c.w - 24, card, panel, radius=8)
    title = pick(rng, k, ["关于举办新春庙会及祈福法会的通知"], ["Spring temple fair and blessing ceremony"])
    y = lines_at(c, 28, 86, title, 17, fg, "chrome", c.w - 60, bold=True) + 8
    c.text(28, y, ui(rng, k, ["发布：{a}  ·  浏览 %d"], ["By {a}  ·  %d views"]).format(a=d[0]) % rng.randrange(90, 3000),
           11, grey, "meta")
    y = lines_at(c, 28, y + 28, pick(rng, k, ["庙会期间山门开放至晚九点，请各组义工提前到岗，斋堂供应素面。"],
                                      ["The gate stays open till 9pm during the fair; volunteers please arrive early."]),
                 14, fg, "meta", c.w - 60, 1.6) + 16
    c.text(28, y, ui(rng, k, ["点赞 %d   收藏"], ["%d likes   Save"]) % rng.randrange(5, 200), 12, grey, "chrome")
    c.rect(12, y + 36, c.w - 24, card, bg)
    c.text(20, y + 56, ui(rng, k, ["留言 (%d)"], ["Comments (%d)"]) % rng.randrange(3, 30), 14, fg, "chrome", bold=True)
    y += 90
    say = [(d[1], pick(rng, k, CHATTER52, EN_CHATTER52), "meta"),
           (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
           (d[2], pick(rng, k, ["随喜赞叹", "那天我带孩子来帮忙"], ["Lovely, count me in", "I'll bring the kids to help"]), "meta")]
    for who, text, role in say:
        dot(c, 20, y, 32, rng, who)
        c.text(62, y, who, 12, grey, "sender" if role == "body" else "meta")
        c.text_right(c.w - 20, y, "12-%02d" % rng.randrange(1, 17), 11, grey, "time")
        y = lines_at(c, 62, y + 20, text, 14, fg, role, c.w - 90, 1.5) + 18
    if rng.random() < 0.6:
        dot(c, 20, y, 32, rng, d[3])
        c.text(62, y, d[3], 12, grey, "meta")
        lines_at(c, 62, y + 20, "@%s %s" % (k["asker"], pick(rng, k, ACKS52, EN_ACKS52)), 14, fg, "meta", c.w - 90)
    return c, k["truth"]


def bz_event_desk(rng, scale, fonts):
    """A community centre's front-desk booking system: today's rooms list on the left, and the open event record
    with its organiser, the staff member on duty and a publicity request typed into its notes."""
    k = content52(rng, CENTRE52)
    bg, panel, fg, grey = theme52(rng, 0.3)
    c = Canvas(1260, 780, scale, bg, fonts)
    d = k["decoys"]
    teal = (20, 120, 120)
    c.rect(0, 0, c.w, 50, teal)
    c.text(22, 14, pick(rng, k, ["街道文化活动中心 · 前台"], ["Community Centre · Front Desk"]), 17, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["值班：{a}"], ["On duty: {a}"]).format(a=d[0]), 13, (220, 245, 245), "meta")
    c.rect(20, 66, 360, 694, panel, radius=6)
    c.text(36, 80, ui(rng, k, ["今日场地"], ["Rooms today"]), 15, fg, "chrome", bold=True)
    rooms = pick(rng, k, [["多功能厅", "舞蹈室", "书画室", "棋牌室", "阅览室"]], [["Main hall", "Dance studio", "Art room",
                                                                          "Games room", "Reading room"]])
    for i, room in enumerate(rooms):
        y = 118 + i * 64
        c.text(36, y, room, 14, fg, "meta", bold=i == 0)
        c.text(36, y + 22, "%02d:00–%02d:00  %s" % (9 + i, 11 + i, d[i % 3 + 3]), 12, grey, "meta")
    x = 400
    c.rect(x, 66, c.w - x - 20, 694, panel, radius=6)
    c.text(x + 24, 82, pick(rng, k, ["活动登记 · 多功能厅"], ["Event record · Main hall"]), 18, fg, "chrome", bold=True)
    chip(c, c.w - 150, 80, ui(rng, k, ["已确认"], ["Confirmed"]), 12, (255, 255, 255), teal, "chrome")
    rows = [(ui(rng, k, ["活动负责人"], ["Organiser"]), k["asker"], "sender"),
            (ui(rng, k, ["联系电话"], ["Phone"]), "137%08d" % rng.randrange(10 ** 8), "meta"),
            (ui(rng, k, ["登记人"], ["Booked in by"]), d[0], "meta"),
            (ui(rng, k, ["预计人数"], ["Expected"]), "%d" % rng.randrange(40, 300), "meta"),
            (ui(rng, k, ["活动日期"], ["Date"]), "2027-01-%02d" % rng.randrange(2, 28), "meta")]
    y = rows_at(c, x + 24, 130, rows, 14, fg, grey, 110, 34) + 16
    c.text(x + 24, y, ui(rng, k, ["宣传物料需求"], ["Publicity needs"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, x + 24, y + 28, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 90, 1.6) + 20
    c.text(x + 24, y, ui(rng, k, ["设备：音响、投影、折叠桌 %d 张"], ["Kit: PA, projector, %d folding tables"]) %
           rng.randrange(4, 20), 13, grey, "meta")
    c.text(x + 24, c.h - 70, ui(rng, k, ["最后修改：{a} 12-%02d"], ["Last edited by {a} 12-%02d"]).format(a=d[1]) %
           rng.randrange(1, 17), 12, grey, "meta")
    return c, k["truth"]


def bz_heritage_sign(rng, scale, fonts):
    """A heritage site's works request in a web tracker: the request's title, a photo placeholder of the old plaque,
    the requester in the side panel with the conservator and the assignee, and an activity list."""
    k = content52(rng, HERITAGE52)
    bg, panel, fg, grey = theme52(rng, 0.25)
    c = Canvas(1300, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, mix(panel, (90, 60, 40), 0.5))
    c.text(22, 13, pick(rng, k, ["古城文保所 · 工单"], ["Old Town Heritage Office · Requests"]), 16, (250, 245, 235), "chrome",
           bold=True)
    c.text(30, 70, ui(rng, k, ["#%d  标识更新"], ["#%d  Signage update"]) % rng.randrange(100, 900), 13, grey, "meta")
    c.text(30, 94, fit(c, k["deliverable"], 22, 820), 22, fg, "chrome", bold=True)
    c.rect(30, 140, 300, 200, (150, 140, 120), radius=4)
    c.text(50, 226, pick(rng, k, ["旧牌照片.jpg"], ["old_plaque.jpg"]), 13, (240, 235, 225), "meta")
    y = lines_at(c, 360, 140, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", 520, 1.6) + 16
    lines_at(c, 360, y, pick(rng, k, ["文字需经文物局审核，材质建议仿古铜。"], ["Wording must be cleared by the bureau; bronze-look finish."]),
             14, grey, "meta", 520)
    c.text(30, 370, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    acts = [(d[2], ui(rng, k, ["上传了附件"], ["attached a file"])), (d[1], ui(rng, k, ["修改了状态为 处理中"], ["set status to In progress"])),
            (d[0], ui(rng, k, ["评论：请补充碑文原文"], ["commented: please add the inscription text"]))]
    for i, (who, what) in enumerate(acts):
        yy = 406 + i * 50
        dot(c, 30, yy, 28, rng, who)
        c.text(70, yy + 4, "%s %s" % (who, what), 13, fg, "meta")
        c.text(70, yy + 24, ui(rng, k, ["%d 小时前"], ["%d hours ago"]) % rng.randrange(1, 30), 11, grey, "time")
    side = 930
    c.rect(side, 60, c.w - side - 20, 680, panel, radius=6)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["文保专员"], ["Conservator"]), d[0], "meta"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["截止"], ["Due"]), due(k) or "—", "body" if due(k) else "meta"),
            (ui(rng, k, ["点位"], ["Location"]), pick(rng, k, ["东门牌坊", "戏台北侧"], ["East gate arch", "North of the stage"]), "meta")]
    rows_at(c, side + 20, 84, rows, 13, fg, grey, 100, 40)
    return c, k["truth"]


def bz_brush_chat(rng, scale, fonts):
    """A calligraphy society's group chat on a phone: a member's photo of a practice sheet, chatter about the next
    meeting, and the society's secretary asking for the print work; sometimes the group is in dark mode."""
    k = content52(rng, CALLIG52)
    bg, panel, fg, grey = theme52(rng, 0.35)
    c = Canvas(440, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 50, panel)
    name = ui(rng, k, ["墨缘书法社 (%d)"], ["Ink Circle Society (%d)"]) % rng.randrange(20, 180)
    c.text(c.w / 2 - c.width(name, 16, True) / 2, 54, name, 16, fg, "chrome", bold=True)
    other = mix(panel, fg, 0.06)
    y = 110
    c.text(60, y, d[0], 11, grey, "meta")
    dot(c, 14, y, 36, rng, d[0])
    c.rect(60, y + 18, 180, 140, (236, 228, 208), radius=6)
    c.text(84, y + 60, "上善若水", 24, (30, 30, 30), "meta", bold=True)
    y += 176
    say = [(d[1], pick(rng, k, ["周六雅集改在二楼茶室", "下次带自己的砚台"], ["Saturday meet is upstairs in the tea room",
                                                                 "Bring your own inkstone next time"]), "meta"),
           (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
           (d[2], pick(rng, k, ["字写得真好", "👍"], ["Beautiful brushwork", "👍"]), "meta")]
    for who, text, role in say:
        dot(c, 14, y, 36, rng, who)
        c.text(60, y, who, 11, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 60, y + 18, text, 14, 300, fg, other, role) + 16
    if rng.random() < 0.7:
        bubble(c, 0, y, "@%s %s" % (k["asker"], pick(rng, k, ACKS52, EN_ACKS52)), 14, 280, (20, 20, 20), (149, 236, 105),
               "meta", right=c.w - 60)
    c.rect(0, c.h - 60, c.w, 60, panel)
    return c, k["truth"]


def bz_troupe_mail(rng, scale, fonts):
    """A folk music troupe's manager mails the poster designer: From, To and Cc in the header, the ask with the tour's
    stops, a signature, and a venue's earlier mail quoted below."""
    k = content52(rng, TROUPE52)
    bg, panel, fg, grey = theme52(rng, 0.25)
    c = Canvas(1420, 700, scale, panel, fonts)
    d = k["decoys"]
    c.rect(0, 0, 360, c.h, bg)
    c.text(20, 20, ui(rng, k, ["收件箱  %d 封未读"], ["Inbox  %d unread"]) % rng.randrange(2, 30), 15, fg, "chrome", bold=True)
    inbox = [(d[3], pick(rng, k, ["场地确认", "灯光方案"], ["Venue confirmed", "Lighting plan"])), (k["asker"], None),
             (d[4], pick(rng, k, ["二胡弦到货了", "排练室钥匙"], ["Erhu strings arrived", "Rehearsal room key"])),
             (d[5], pick(rng, k, ["票务结算", "门票分配"], ["Ticket settlement", "Comps list"]))]
    for i, (who, what) in enumerate(inbox):
        y = 60 + i * 72
        if what is None:
            c.rect(0, y - 8, 360, 72, mix(bg, (60, 120, 200), 0.18))
        c.text(20, y, fit(c, who, 14, 240), 14, fg, "meta", bold=what is None)
        c.text_right(340, y + 2, "12-%02d" % rng.randrange(1, 17), 11, grey, "time")
        c.text(20, y + 24, fit(c, what or k["deliverable"], 12, 310), 12, grey, "meta")
    x = 390
    subject = pick(rng, k, ["巡演物料：{c}站", "关于{c}专场的设计"], ["Tour artwork: {c} date"])
    c.text(x, 24, subject.format(c=pick(rng, k, ["泉州", "绍兴", "大理"], ["Quanzhou", "Shaoxing", "Dali"])), 20, fg, "chrome",
           bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta")]
    rows_at(c, x, 66, rows, 13, fg, grey, 70, 26)
    c.rect(x, 150, c.w - x - 30, 1, mix(panel, fg, 0.2))
    c.text(x, 170, pick(rng, k, ["{n}你好：", "{n}老师："], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 206, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["演出曲目：二泉映月、春江花月夜、阳关三叠。"],
                               ["Programme: erhu solos, a pipa suite and a guzheng duet."]), 15, fg, "meta", c.w - x - 60) + 22
    for i, line in enumerate([pick(rng, k, ["谢谢！"], ["Thanks,"]), k["asker"],
                              pick(rng, k, ["丝竹民乐团 · 巡演经理"], ["Tour manager, Silk & Bamboo Ensemble"])]):
        c.text(x, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 100
    c.rect(x, y, 3, 90, grey)
    c.text(x + 16, y, ui(rng, k, ["—— 原始邮件 ——  发件人：{p}"], ["-- Original message --  From: {p}"]).format(p=d[3]), 12,
           grey, "meta")
    lines_at(c, x + 16, y + 26, pick(rng, k, ["剧场可提供两块灯箱位，尺寸另告。"], ["The theatre has two lightbox slots; sizes to follow."]),
             13, grey, "meta", c.w - x - 80)
    return c, k["truth"]


def bz_lantern_sheet(rng, scale, fonts):
    """A lantern festival committee's shared task sheet: one row per job with its owner and helper, the design row
    raised by a committee member, and the row's note opened in a comment bubble."""
    k = content52(rng, LANTERN52)
    bg, panel, fg, grey = theme52(rng, 0.2)
    c = Canvas(1320, 680, scale, panel, fonts)
    d = k["decoys"]
    red = (190, 40, 40)
    c.rect(0, 0, c.w, 46, red)
    c.text(20, 12, pick(rng, k, ["元宵灯会筹委会 · 任务表"], ["Lantern Festival Committee · Tasks"]), 16, (255, 240, 220), "chrome",
           bold=True)
    heads = ui(rng, k, [["事项", "提出人", "协助", "状态"]], [["Task", "Raised by", "Helper", "Status"]])
    xs = [20, 560, 780, 1000]
    c.rect(20, 60, c.w - 40, 34, mix(panel, red, 0.1))
    for x, h in zip(xs, heads):
        c.text(x + 10, 68, h, 13, fg, "chrome", bold=True)
    tasks = pick(rng, k, [["灯笼采购", "舞龙队排练", "安保与消防", "摊位划分"]], [["Buy lanterns", "Dragon dance rehearsal",
                                                                         "Safety and fire", "Stall plan"]])
    mine = rng.randrange(5)
    tasks.insert(mine, k["deliverable"])
    for i, task in enumerate(tasks):
        y = 94 + i * 44
        c.rect(20, y, c.w - 40, 44, panel if i % 2 else mix(panel, fg, 0.03))
        c.text(30, y + 13, fit(c, task, 13, 500), 13, fg, "meta")
        c.text(570, y + 13, k["asker"] if i == mine else d[i], 13, fg, "sender" if i == mine else "meta")
        c.text(790, y + 13, d[(i + 2) % 6], 13, grey, "meta")
        chip(c, 1010, y + 9, ui(rng, k, ["进行中", "已完成", "未开始"], ["Doing", "Done", "To do"]), 12, (255, 255, 255),
             (200, 120, 30) if i == mine else (100, 140, 110), "chrome")
    y = 94 + 5 * 44 + 30
    c.rect(560, y, 620, 200, mix(panel, (255, 230, 120), 0.25), radius=6, outline=mix(panel, fg, 0.2))
    c.text(580, y + 14, "%s  %s" % (k["asker"], ui(rng, k, ["批注"], ["comment"])), 13, fg, "meta", bold=True)
    lines_at(c, 580, y + 44, request_text2(rng, k, joined=True), 14, fg, "body", 570, 1.5)
    c.text(20, c.h - 36, ui(rng, k, ["最后编辑：{a}"], ["Last edit: {a}"]).format(a=d[4]), 12, grey, "meta")
    return c, k["truth"]


def bz_class_grid(rng, scale, fonts):
    """A cultural centre's weekly class schedule grid with the teachers in its cells, and a side panel where the
    programme officer's request for the term's print work is pinned."""
    k = content52(rng, CLASS52)
    bg, panel, fg, grey = theme52(rng, 0.3)
    c = Canvas(1300, 740, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 18, pick(rng, k, ["文化馆 · 本周课程"], ["Cultural Centre · This week"]), 19, fg, "chrome", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    classes = pick(rng, k, [["剪纸", "古琴", "扎染", "昆曲", "茶艺"]], [["Paper cut", "Guqin", "Tie-dye", "Kunqu", "Tea art"]])
    for j, day in enumerate(days):
        x = 24 + j * 170
        c.text(x + 10, 60, day, 14, grey, "chrome", bold=True)
        for i in range(3):
            y = 90 + i * 150
            c.rect(x, y, 160, 136, mix(panel, (200, 120, 60), 0.12 * ((i + j) % 3)), radius=6)
            c.text(x + 10, y + 12, classes[(i + j) % 5], 14, fg, "meta", bold=True)
            c.text(x + 10, y + 40, "%02d:00" % (9 + i * 4), 12, grey, "time")
            c.text(x + 10, y + 64, fit(c, d[(i + j) % 6], 12, 140), 12, fg, "meta")
    x = 900
    c.rect(x, 50, c.w - x - 20, 670, panel, radius=8)
    c.text(x + 20, 66, ui(rng, k, ["置顶 · 物料需求"], ["Pinned · print request"]), 15, fg, "chrome", bold=True)
    c.text(x + 20, 100, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 20, 124, ui(rng, k, ["项目专员 · 12月%d日"], ["Programme officer · Dec %d"]) % rng.randrange(1, 17), 12, grey, "meta")
    y = lines_at(c, x + 20, 156, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 70, 1.6) + 20
    c.text(x + 20, y, ui(rng, k, ["已读：{a}、{b}"], ["Seen by {a}, {b}"]).format(a=d[0], b=d[2]), 12, grey, "meta")
    return c, k["truth"]


def bz_clan_letter(rng, scale, fonts):
    """An ancestral hall's printed notice of the clan gathering, with a handwritten note at its foot from the clan
    elder asking for the print work, the council members listed above; photographed on a table."""
    k = content52(rng, CLAN52)
    c = Canvas(880, 620, scale, (248, 242, 228), fonts)
    d = k["decoys"]
    red, fg, grey = (170, 30, 30), (40, 34, 30), (110, 104, 96)
    ink = rng.choice([(30, 40, 110), (25, 25, 30)])
    title = ui(rng, k, ["林氏宗祠 冬至祭祖暨宗亲联谊通告"], ["Lin Ancestral Hall · Winter Rites and Clan Gathering"])
    c.text(c.w / 2 - c.width(title, 22, True) / 2, 50, title, 22, red, "chrome", bold=True)
    y = lines_at(c, 70, 110, pick(rng, k, ["兹定于冬至日上午九时在祠堂举行祭祖仪式，午间设宴，敬请各房宗亲携家眷出席。"],
                                  ["Rites will be held in the hall at nine on the morning of the winter solstice, "
                                   "followed by a banquet; all branches and families are welcome."]), 16, fg, "meta",
                 c.w - 140, 1.7) + 24
    c.text(70, y, ui(rng, k, ["理事会：{a}  {b}  {c}"], ["Council: {a}, {b}, {c}"]).format(a=d[0], b=d[1], c=d[2]), 14, fg,
           "meta")
    c.text(70, y + 32, ui(rng, k, ["联络：{a}  139%08d"], ["Contact: {a}  139%08d"]).format(a=d[3]) % rng.randrange(10 ** 8), 14,
           grey, "meta")
    y += 90
    c.rect(60, y, c.w - 120, 1, grey)
    y = lines_at(c, 70, y + 24, request_text2(rng, k, joined=rng.random() < 0.5), 20, ink, "body", c.w - 160, 1.6) + 16
    c.text(c.w - 300, y, "—— " + k["asker"], 20, ink, "sender")
    c.text(c.w - 300, y + 36, ui(rng, k, ["十二月%s日"], ["Dec %s"]) % rng.choice(["三", "九", "十一"] if not k["ui_en"]
                                                                           else ["3", "9", "11"]), 15, grey, "time")
    photographed(c, rng)
    return c, k["truth"]


LOOKS52 = {name[3:]: f for name, f in globals().items() if name.startswith("bz_")}


if __name__ == "__main__":
    novel.main_of(LOOKS52, "novel52.")
