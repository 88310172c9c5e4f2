#!/usr/bin/python3 -B
"""A two-hundred-and-eighth group of screens, all from roller derby leagues and skate
parks (a derby league's skaters' group chat on a phone with a pinned notice
and a bench coach's line-up card in it, the bout coordinator's mail in a
desktop client's conversation view with the venue's and the treasurer's
earlier mails folded above it, the bout day's task board with one card open
in its side drawer, a skate park's community thread with its votes, its
picture of the bowl and nested comments, a video editor cutting a skate clip
with a "shared a project with you" dialog over it, the park's hire kiosk
wall photographed with a handwritten card taped to the plywood, a request
form's response mailed to the designer and read on a phone, the league
volunteers' chat server in compact mode with its channels and member list),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel208.py --out DIR [--seed novel208] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel208.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON208 = "康庞阎乔颜鲍柳易"
RARE208 = "撒冲"
GIVEN208 = ["飒宁", "骁妍", "翀语", "逍然", "翾雨", "飒蔓", "骁棠", "翀瑜", "逍禾", "飒如", "骁月", "翀岚"]
EN_FIRST208 = ["Raelynn", "Darlene", "Charlene", "Trixie", "Rhonda", "Wanda", "Tiernan", "Jett"]
EN_LAST208 = ["Spink", "Rollason", "Bowring", "Tickle", "Prowse", "Cutteridge", "Axford", "Dodsworth"]
PINYIN208 = ["Kang Saning", "Pang Xiaoyan", "Qiao Chongyu", "Bao Xiaotang", "Yi Xuanyu", "Liu Saru"]

ASKS208 = ["想请设计帮我们捣鼓个{d}", "{d}能不能劳设计画一版", "大伙儿想要一个{d}，辛苦设计了", "拜托设计的伙伴做个{d}"]
EN_ASKS208 = ["Could design throw together a {d}?", "Might design take a swing at a {d}?", "We'd love a {d} if design has a slot",
              "The whole crew's begging for a {d}"]
# rail and fence banners are measured large, tickets and patches small, programmes as pages, posts and clips in
# pixels, decks along the board, prints across the chest
LARGE208 = ([("宽5.7米 高0.85米", "5.7m×0.85m"), ("280×95厘米", "280cm×95cm"), ("3300×1100mm", "3300mm×1100mm"), ("A0 大海报", "A0")],
            [("5.7 m wide by 0.85 m tall", "5.7m×0.85m"), ("280 x 95 cm", "280cm×95cm"), ("3300 x 1100 mm", "3300mm×1100mm"),
             ("A0 tall", "A0")])
SMALL208 = ([("66×66毫米", "66mm×66mm"), ("A7 双面彩印", "A7"), ("6.5×9cm", "6.5cm×9cm"), ("52×84毫米", "52mm×84mm")],
            [("66 x 66 mm", "66mm×66mm"), ("A7 double-sided", "A7"), ("6.5 by 9 cm", "6.5cm×9cm")])
PAGE208 = ([("B6 骑马钉 12页", "B6"), ("165×240毫米", "165mm×240mm"), ("A4 三折宣传页", "A4")],
           [("B6 stapled booklet", "B6"), ("165 x 240 mm", "165mm×240mm"), ("A4 letterfold", "A4")])
SCREEN208 = ([("1080*1440 竖幅图", "1080×1440"), ("1500*500 横图", "1500×500"), ("1200*1800", "1200×1800")],
             [("1080 x 1440 upright", "1080×1440"), ("1500 by 500 pixels", "1500×500"), ("1200 by 1800", "1200×1800")])
VIDEO208 = ([("1920*1080 宽屏", "1920×1080"), ("2560*1440 高清", "2560×1440"), ("1080*1920 竖版视频", "1080×1920")],
            [("1920 x 1080 widescreen", "1920×1080"), ("2560 by 1440 pixels", "2560×1440"), ("1080 x 1920 tall", "1080×1920")])
DECK208 = ([("210×815毫米", "210mm×815mm"), ("宽21厘米 长82厘米", "21cm×82cm")],
           [("210 x 815 mm", "210mm×815mm"), ("21 cm by 82 cm", "21cm×82cm")])
PRINT208 = ([("300×380毫米", "300mm×380mm"), ("A3 胸前大图", "A3")], [("300 x 380 mm", "300mm×380mm"), ("A3 chest print", "A3")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT208 = [(("新秀招募海报", "新秀招募"), ("fresh meat recruitment poster", "fresh meat"), [LARGE208, SCREEN208]),
           (("队员背号贴", "背号贴"), ("set of skater number iron-ons", "number iron-ons"), [SMALL208]),
           (("主场赛宣传图", "主场赛宣传"), ("home bout promo graphic", "bout promo"), [SCREEN208])]
MAIL208 = [(("场边挡板横幅", "挡板横幅"), ("trackside rail banner", "rail banner"), [LARGE208]),
           (("比赛日观赛手册", "观赛手册"), ("bout day programme", "bout day programme"), [PAGE208]),
           (("比赛门票票面", "门票票面"), ("bout ticket", "bout ticket"), [SMALL208])]
BOARD208 = [(("裁判组布标", "裁判组布标"), ("zebra crew patch", "zebra crew patch"), [SMALL208]),
            (("联赛积分表长图", "积分表"), ("points table graphic", "points table"), [SCREEN208]),
            (("看台分区指示牌", "看台分区"), ("set of seating signs", "seating signs"), [LARGE208, PAGE208])]
FORUM208 = [(("夜场滑行海报", "夜场滑行"), ("night skate poster", "night skate"), [LARGE208, SCREEN208]),
            (("碗池赛报名图", "碗池赛"), ("bowl jam sign-up graphic", "bowl jam"), [SCREEN208]),
            (("公园周年纪念板面", "纪念板面"), ("park anniversary deck graphic", "anniversary deck"), [DECK208])]
CLIP208 = [(("短片片头字卡", "片头字卡"), ("set of opening titles for the skate clip", "opening titles"), [VIDEO208]),
           (("赞助滑手介绍卡", "滑手介绍卡"), ("sponsored rider intro card", "rider intro"), [VIDEO208, SCREEN208]),
           (("滑板短片放映会海报", "放映会"), ("skate video night poster", "video night"), [LARGE208, SCREEN208])]
KIOSK208 = [(("护具租借价目牌", "护具租借"), ("pads and helmet hire price board", "hire price board"), [LARGE208, PAGE208]),
            (("初学者滑板课传单", "滑板课传单"), ("beginners' skate lessons flyer", "lessons flyer"), [PAGE208, SMALL208]),
            (("开放时段牌", "开放时段"), ("park hours board", "park hours"), [LARGE208])]
FORM208 = [(("战队布标", "战队布标"), ("team patch", "team patch"), [SMALL208]),
           (("客队迎宾横幅", "迎宾横幅"), ("away bench banner", "away bench banner"), [LARGE208]),
           (("干扰手头盔星标", "头盔星标"), ("jammer helmet cover star", "helmet cover star"), [SMALL208])]
CHANNEL208 = [(("联盟连帽衫印花", "连帽衫印花"), ("league crewneck print", "crewneck print"), [PRINT208]),
              (("轮滑派对筹款海报", "轮滑派对"), ("roller disco fundraiser poster", "roller disco"), [LARGE208, SCREEN208]),
              (("赛季回顾长图", "赛季回顾"), ("season recap carousel", "season recap"), [SCREEN208])]

SIZE_FORMS208 = ["成品就取{s}", "尺寸依着{s}", "按{s}铺满"]
EN_SIZE_FORMS208 = ["stretched to {s}", "run at {s}", "rendered at {s}"]
# a league's dates are its bouts' and its practices', a park's its own reopening and its sessions
DEADLINES208 = [("周六比赛开门前", "周六比赛开门"), ("6月7日中午十二点前", "6月7日中午十二点"), ("新秀考核前", "新秀考核"),
                ("下周日联赛揭幕前", "下周日联赛揭幕")]
EN_DEADLINES208 = [("before doors open on bout day", "doors open on bout day"), ("by noon on the 7th", "noon on the 7th"),
                   ("ahead of fresh meat assessments", "fresh meat assessments"), ("by Thursday's scrimmage", "Thursday's scrimmage")]
PARK_DEADLINES208 = ([("滑板公园重新开放前", "滑板公园重新开放"), ("6月7日中午十二点前", "6月7日中午十二点"), ("周五夜场开滑前", "周五夜场开滑"),
                      ("夏季滑板营开营前", "夏季滑板营开营")],
                     [("before the park reopens", "park reopens"), ("by noon on the 7th", "noon on the 7th"),
                      ("before Friday's night session", "Friday's night session"), ("by the time summer classes start", "summer classes start")])
DEADLINE_FORMS208 = ["{t}交付就行", "{t}拿到手最好", "{t}务必搞掂"]
EN_DEADLINE_FORMS208 = ["laced up and ready {t}", "{t}, no pressure", "rolling out {t}"]
CHATTER208 = ["赛道胶带在二号弯又翘起来了", "谁借了备用轮子还没还", "周四训练改到七点半开始", "限位器的扳手谁拿走了", "护膝记得拿回家洗"]
EN_CHATTER208 = ["Track tape's lifting at turn two again", "Whoever borrowed the spare wheels, bring them back",
                 "Thursday practice starts at 7:30 now", "Who has the skate tool? My toe stop's loose"]
ACKS208 = ["好，把标志的矢量文件发我", "收到，周末前先给两版", "行，我用上个赛季的配色改", "可以，有高清照片吗？"]
EN_ACKS208 = ["Sure, send me the logo as a vector", "Two rough ideas by the weekend", "I'll work from last season's colours",
              "Happy to, got any hi-res photos?"]


person208 = novel.person_of(EN_FIRST208, EN_LAST208, PINYIN208, ["Kang", "Pang", "Qiao"], RARE208, COMMON208, GIVEN208,
                            rare_share=0.02)


WORDS208 = dict(person=person208, asks=(ASKS208, EN_ASKS208), deadlines=(DEADLINES208, EN_DEADLINES208),
                size_forms=(SIZE_FORMS208, EN_SIZE_FORMS208), deadline_forms=(DEADLINE_FORMS208, EN_DEADLINE_FORMS208),
                mend=novel.as_written)


content208 = novel.content_of(WORDS208, EN_FIRST208, EN_LAST208)
park208 = novel.content_of(dict(WORDS208, deadlines=PARK_DEADLINES208), EN_FIRST208, EN_LAST208)


def when208(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "21:17", "昨天 23:02"], ["just now", "11 min ago", "9:17 PM", "Yesterday 11:02 PM"])


def others208(rng, k, n):
    """n more people of the screen (skaters, referees, park regulars) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person208)


def colon(k):
    return ": " if k["english"] else "："


HAND208 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
LEAGUE208 = (["铁轮德比联盟", "霜桥轮滑德比"], ["Ironwheel Roller Derby", "Southbay Derby Dames"])
LEAGUE_MAIL208 = {"铁轮德比联盟": "tielun-derby.cn", "霜桥轮滑德比": "shuangqiao-derby.cn", "Ironwheel Roller Derby": "ironwheelderby.org",
                  "Southbay Derby Dames": "southbaydames.org.uk"}
PARK208 = (["河堤滑板公园", "旧水塔滑板场"], ["Riverbank Skatepark", "Watertower Skate Plaza"])
VENUE208 = (["东区体育馆", "纺织厂旧仓库"], ["Quarrybank Leisure Centre", "the Tannery Lane sports hall"])
RIVALS208 = (["海雾辣妹队", "红砾滚轴队"], ["Harbour City Hellcats", "Cinder Lane Wreckers"])
CONCRETE = (196, 198, 200)


# ---------------------------------------------------------------- what the sport's pictures are drawn with

def track(c, x, y, w, h, floor, tape, width=3):
    """A flat track from the stands: the taped outer and inner ovals on the hall floor, cones at the turns."""
    c.rect(x, y, w, h, floor, radius=6)
    lw = max(1, c.px(width))
    c.draw.ellipse([c.px(x + w * 0.08), c.px(y + h * 0.14), c.px(x + w * 0.92), c.px(y + h * 0.86)], outline=tape, width=lw)
    c.draw.ellipse([c.px(x + w * 0.28), c.px(y + h * 0.36), c.px(x + w * 0.72), c.px(y + h * 0.64)], outline=tape, width=lw)
    for cx in (x + w * 0.2, x + w * 0.78):
        poly(c, [(cx - 5, y + h * 0.52), (cx + 5, y + h * 0.52), (cx, y + h * 0.4)], (240, 120, 30))


def bowl(c, x, y, w, h, concrete=CONCRETE):
    """A skate park's bowl from its deck: the coping round the lip, the transition shading down to the flat bottom,
    a quarter pipe behind and a sky over it."""
    c.rect(x, y, w, h, (170, 206, 232))
    poly(c, [(x + w * 0.62, y + h * 0.35), (x + w * 0.95, y + h * 0.35), (x + w * 0.95, y + h * 0.5), (x + w * 0.62, y + h * 0.5)],
         mix(concrete, (0, 0, 0), 0.12))
    c.rect(x, y + h * 0.45, w, h * 0.55, concrete)
    c.rect(x + w * 0.08, y + h * 0.52, w * 0.84, h * 0.42, mix(concrete, (0, 0, 0), 0.18), radius=h * 0.2)
    c.rect(x + w * 0.18, y + h * 0.66, w * 0.64, h * 0.2, mix(concrete, (0, 0, 0), 0.3), radius=h * 0.1)
    c.draw.rounded_rectangle([c.px(x + w * 0.08), c.px(y + h * 0.52), c.px(x + w * 0.92), c.px(y + h * 0.94)], radius=c.px(h * 0.2),
                             outline=(120, 124, 130), width=max(1, c.px(3)))


def rider(c, x, y, s, colour):
    """A skater mid-air in silhouette, the board under the feet."""
    c.circle(x + s * 0.38, y, s * 0.24, colour)
    poly(c, [(x + s * 0.3, y + s * 0.26), (x + s * 0.64, y + s * 0.3), (x + s * 0.7, y + s * 0.7), (x + s * 0.24, y + s * 0.7)], colour)
    line(c, [(x + s * 0.3, y + s * 0.34), (x - s * 0.1, y + s * 0.2)], colour, s * 0.08)
    line(c, [(x + s * 0.62, y + s * 0.36), (x + s * 0.98, y + s * 0.5)], colour, s * 0.08)
    c.rect(x + s * 0.06, y + s * 0.86, s * 0.8, s * 0.07, colour, radius=s * 0.03)


# ---------------------------------------------------------------- looks

def cx_league_chat(rng, scale, fonts):
    """A derby league's skaters' group chat on a phone: a board member's notice pinned under the title as "name: text",
    the bench coach's line-up card for the next bout (or a word from her when the asker's photo of the taped track comes
    after), a captain @-mentioning a skater, chatter, then the asker (her name over her bubbles) and the request; a
    skater answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll away when the
    request would not fit."""
    k = content208(rng, *novel.item(rng, CHAT208))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    league = pick(rng, k, *LEAGUE208)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{l}·队员群(%d)"], ["{l} skaters (%d)"]).format(l=league) % rng.randrange(22, 64)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    c.rect(0, 73, c.w, 46, mix(th["bg"], fg, 0.05))
    c.rect(12, 81, 4, 30, th["accent"], radius=2)
    c.text(24, 79, ui(rng, k, ["置顶"], ["Pinned"]), 11, th["accent"], "chrome", bold=True)
    notice = pick(rng, k, ["周六主场 17:30 场馆集合，护具自查", "本周起训练费改为按月交"],
                  ["Saturday's home bout: skaters in by 5:30", "Practice dues go monthly from this week"])
    c.text(24, 96, fit(c, d[5] + colon(k) + notice, 12, c.w - 48), 12, fg, "meta")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    rival = pick(rng, k, *RIVALS208)
    lineup = (pick(rng, k, ["对阵{o} · 第一局"], ["v {o} · jam one"]).format(o=rival),
              ui(rng, k, [["干扰手", "中锋", "阻挡手", "阻挡手"]], [["Jammer", "Pivot", "Blocker", "Blocker"]]), others208(rng, k, 4),
              ui(rng, k, ["替补：{n}"], ["Alternate: {n}"]).format(n=d[2]))
    tape = rng.choice([(240, 240, 236), (250, 210, 60), (90, 170, 240)])
    snap = rng.random() < 0.5
    # a screen holds the line-up card or the asker's photo of the track, not both
    coach = (d[4], pick(rng, k, ["出场名单我晚点发", "周六的名单还差一个阻挡手"], ["Line-up coming later tonight",
                                                                   "Still one blocker short for Saturday"]), "meta") if snap else (d[4], "lineup", "meta")
    items = [("time", ui(rng, k, ["周四 21:05"], ["Thu 9:05 PM"]), "time"),
             coach,
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六你负责计时台，早点到", "你的护肘落在更衣室了"],
                                            ["you're on the jam timer's table Saturday, come early", "your elbow pads are in the changing room"])),
              "meta"),
             (d[2], pick(rng, k, CHATTER208, EN_CHATTER208), "meta"),
             ("time", when208(rng, k), "time")]
    if snap:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上次比赛的图是手机拼的，糊得看不清", "隔壁联盟的宣传都很酷，我们也该升级了"],
                                   ["Last bout's one was thrown together on a phone and came out blurry",
                                    "The league down the road looks slick, time we caught up"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS208, EN_ACKS208), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周末前发群里", "交给我，今晚先出个草稿"], ["Mine, I'll post it here by the weekend",
                                                                         "Leave it with me, rough one tonight"]), "meta"))

    def photo(c, name, text, role, y):
        track(c, 56, y, 190, 108, (120, 122, 128), tape)
        return y + 120

    def lineup_card(c, name, text, role, y):
        w = 262
        h = 52 + 17 * len(lineup[1]) + 24
        c.rect(56, y, w, h, th["other"], radius=8)
        c.text(68, y + 8, ui(rng, k, ["出场名单"], ["LINE-UP"]), 10, grey, "chrome", bold=True)
        c.text(68, y + 24, fit(c, lineup[0], 13, w - 24), 13, fg, "meta", bold=True)
        for j, (pos, who) in enumerate(zip(lineup[1], lineup[2])):
            c.text(68, y + 48 + j * 17, pos, 11, grey, "chrome")
            c.text(130, y + 47 + j * 17, fit(c, who, 12, w - 86), 12, fg, "meta")
        c.text(68, y + 52 + 17 * len(lineup[1]), fit(c, lineup[3], 11, w - 24), 11, grey, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "lineup": lineup_card})

    chat_end(c, rng, k, th, feed, items, top=132)
    return c, k["truth"]


def cx_venue_thread(rng, scale, fonts):
    """The bout coordinator's mail in a desktop client's conversation view: folders, the message list (the thread's
    row naming everyone in it, a sponsor's and a skater's mail round it), and the thread itself, the venue
    manager's and the treasurer's mails folded above the asker's opened one with its From (the asker), To (the
    designer, signed in) and Cc rows, the request and her signature."""
    k = content208(rng, *novel.item(rng, MAIL208), no_size=0.1)
    c = Canvas(1320, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(180, 40, 110), (30, 90, 170), (20, 120, 100)])
    d = k["decoys"]
    me, manager, treasurer = d[0], d[3], d[1]
    league = pick(rng, k, *LEAGUE208)
    venue = pick(rng, k, *VENUE208)
    c.rect(0, 0, c.w, 52, (246, 247, 249))
    c.rect(0, 52, c.w, 1, rule)
    c.rect(18, 14, 26, 24, accent, radius=5)
    c.text(54, 15, ui(rng, k, ["邮件"], ["Mail"]), 17, fg, "chrome", bold=True)
    c.rect(240, 10, 460, 32, (234, 236, 240), radius=16)
    c.text(262, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, fg, "meta")
    # folders
    c.rect(16, 66, 150, 38, accent, radius=10)
    c.text(36, 75, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "比赛日", "赞助", "场馆"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Bout day", "Sponsors", "Venues"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 118, 190, 32, mix((255, 255, 255), accent, 0.14), radius=0)
            c.text_right(176, 126, str(rng.randrange(3, 24)), 12, fg, "chrome", bold=True)
        c.text(28, 125 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 190, 340
    c.rect(lx, 53, 1, c.h - 53, rule)
    c.rect(lx + lw, 53, 1, c.h - 53, rule)
    subject = pick(rng, k, ["{v}：比赛日场地安排", "关于{v}的场地"], ["{v}: bout day set-up", "Re: the hall at {v}"]).format(v=venue)
    subject = capital(subject)
    sep = ", " if k["ui_en"] else "、"
    first = manager.split()[0] if k["ui_en"] else manager
    rows = [("%s%s%s%s%s (3)" % (first, sep, treasurer.split()[0] if k["ui_en"] else treasurer, sep, k["asker"]), subject,
             pick(rng, k, ["护栏上的东西……"], ["About the rail…"]), True),
            (d[2], pick(rng, k, ["赞助续约：场边广告位", "赞助款到账了"], ["Sponsorship renewal: trackside spots", "Sponsor money's in"]),
             pick(rng, k, ["合同附件请查收……"], ["Contract attached…"]), False),
            (d[5], pick(rng, k, ["护具团购名单", "训练录像"], ["Group order for pads", "Practice footage"]),
             pick(rng, k, ["还差三个人的尺码……"], ["Still missing three sizes…"]), False),
            (others208(rng, k, 1)[0], pick(rng, k, ["裁判培训报名", "客场拼车"], ["Officiating clinic sign-up", "Lifts to the away bout"]),
             pick(rng, k, ["名额还有六个……"], ["Six places left…"]), False),
            (d[4], pick(rng, k, ["上次比赛的照片", "新秀营名单"], ["Photos from the last bout", "Fresh meat intake list"]),
             pick(rng, k, ["网盘链接在下面……"], ["Link's below…"]), False),
            (pick(rng, k, ["联赛秘书处"], ["League office"]), pick(rng, k, ["下赛季赛程草案", "裁判认证更新"],
                                                                    ["Draft fixtures for next season", "Officials' certification update"]),
             pick(rng, k, ["请各联盟在月底前反馈……"], ["Please send comments by the end of…"]), False),
            (others208(rng, k, 1)[0], pick(rng, k, ["能借你们的计分板吗", "友谊赛邀约"], ["Could we borrow your scoreboard?",
                                                                          "Fancy a scrimmage next month?"]),
             pick(rng, k, ["我们下个月也有一场……"], ["We've a bout of our own next…"]), False)]
    stamps = ui(rng, k, [["10:24", "09:02", "昨天", "周二", "5月26日", "5月24日", "5月22日"]],
                [["10:24", "09:02", "Yesterday", "Tue", "26 May", "24 May", "22 May"]])
    y = 64
    for i, (who, subj, snippet, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 82, mix((255, 255, 255), accent, 0.1))
        c.text(lx + 18, y, fit(c, who, 13, lw - 100), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 21, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 41, fit(c, snippet, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 74, lw - 1, 1, rule)
        y += 82
    # the thread
    x = lx + lw + 28
    w = c.w - x - 28
    c.text(x, 68, fit(c, subject, 19, w - 90), 19, fg, "meta", bold=True)
    chip(c, x + min(c.width(subject, 19, True), w - 90) + 12, 72, ui(rng, k, ["场馆"], ["Venues"]), 11, grey, (234, 236, 240), "chrome")
    folded = [(manager, pick(rng, k, ["您好，6月14日全天场地为贵联盟保留，护栏可以挂东西，但材料需防火……",
                                      "场馆这边已确认，观众席这次能坐四百人，布场下午两点后可进……"],
                                 ["Hello, the hall is held for you all day on 14 June and the rail can carry banners if they're "
                                  "fire-rated…", "All confirmed this end: four hundred seats this time, and you can set up from 2pm…"]),
               ui(rng, k, ["5月27日"], ["27 May"])),
              (treasurer, pick(rng, k, ["押金我今天转过去了，收据在附件。", "场租发票开联盟的抬头就行。"],
                               ["I've paid the deposit today, receipt attached.", "The hire invoice can go to the league."]),
               ui(rng, k, ["5月28日"], ["28 May"]))]
    y = 110
    for who, snippet, when in folded:
        c.rect(x, y, w, 54, (250, 250, 252), radius=8, outline=rule)
        face(c, x + 14, y + 12, 30, who)
        c.text(x + 56, y + 8, fit(c, who, 13, 260), 13, fg, "meta", bold=True)
        c.text_right(x + w - 14, y + 9, when, 11, grey, "time")
        c.text(x + 56, y + 29, fit(c, snippet, 12, w - 80), 12, grey, "meta")
        y += 62
    y += 6
    top = y
    face(c, x + 14, y + 16, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(lb, 12) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["bouts", "events", "hello"]), LEAGUE_MAIL208[league])
    hx = x + 68
    c.text(hx, y + 16, labels[0], 12, grey, "chrome")
    c.text(hx + lab, y + 14, k["asker"], 14, fg, "sender", bold=True)
    c.text(hx + lab + 6 + c.width(k["asker"], 14, True), y + 16, fit(c, "<%s>" % address, 12, 260), 12, grey, "meta")
    c.text_right(x + w - 14, y + 16, ui(rng, k, ["5月29日 周四 10:24"], ["Thu 29 May, 10:24"]), 12, grey, "time")
    c.text(hx, y + 38, labels[1], 12, grey, "chrome")
    c.text(hx + lab, y + 38, me, 12, fg, "meta")
    c.text(hx, y + 58, labels[2], 12, grey, "chrome")
    c.text(hx + lab, y + 58, fit(c, "%s%s%s" % (manager, sep, treasurer), 12, w - 120 - lab), 12, fg, "meta")
    y += 92
    bx, bw = x + 24, w - 48
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hey {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{v}那边（见上面{m}的邮件）确认了6月14日的场地，这次观众能坐满四百人，护栏也能用。",
                            "场馆敲定了，{m}说护栏和观众席都可以布置，押金也交了。"],
                   ["{v} have confirmed 14 June (see {m}'s mail above): four hundred seats this time, and we get the rail.",
                    "The hall's booked. {m} says we can dress the rail and the seating, and the deposit's paid."])
    y = lines_at(c, bx, y, context.format(v=venue, m=manager), 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 6
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Thanks heaps,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, fit(c, pick(rng, k, ["{l} · 赛事统筹"], ["Bout production · {l}"]).format(l=league), 12, bw), 12, grey, "meta")
    y += 56
    if y + 60 < c.h - 60:  # her sketch of the hall goes with it
        plan = pick(rng, k, ["比赛日布置草图.pdf"], ["bout-day-layout.pdf"])
        c.rect(bx, y, 220, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(bx + 12, y + 10, 18, 24, (219, 68, 55), radius=3)
        c.text(bx + 40, y + 5, plan, 12, fg, "meta")
        c.text(bx + 40, y + 23, "%.1f MB" % rng.uniform(0.4, 3.8), 11, grey, "meta")
        y += 62
    c.rect(x, top, w, y - top, None, outline=rule)
    if y + 54 < c.h:
        bx2 = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw2 = c.width(b, 13) + 34
            c.rect(bx2, y + 14, bw2, 32, (255, 255, 255), radius=16, outline=rule)
            c.text(bx2 + 17, y + 21, b, 13, fg, "chrome")
            bx2 += bw2 + 12
    return c, k["truth"]


def cx_bout_board(rng, scale, fonts):
    """The bout day's task board: lists of cards (each with its faces, dates and comment counts), the asker's card in
    the requests list open in a side drawer over the board's right end: label and value rows (requested by the asker,
    the assignee, a watcher, the size and the date needed), the description with the request, a checklist of what is
    needed, a comment @-mentioning someone and the card's history."""
    k = content208(rng, *novel.item(rng, BOARD208), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (104, 110, 120), (222, 225, 230)
    accent = rng.choice([(170, 50, 120), (40, 90, 160), (200, 110, 20)])
    board = mix(accent, (255, 255, 255), 0.78)
    c.rect(0, 0, c.w, c.h, board)
    d = k["decoys"]
    me = d[0]
    league = pick(rng, k, *LEAGUE208)
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 15, fit(c, ui(rng, k, ["{l} · 主场赛筹备"], ["{l} · bout day prep"]).format(l=league), 17, 560), 17, (255, 255, 255),
           "chrome", bold=True)
    for i, who in enumerate([d[1], d[2], d[4], d[5]]):
        face(c, c.w - 250 + i * 24, 12, 30, who)
    c.text_right(c.w - 20, 18, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    lists = ui(rng, k, [["设计需求", "待办", "进行中", "完成"]], [["Design requests", "To do", "Doing", "Done"]])
    fillers = pick(rng, k, [["裁判席桌布", "计分板换电池", "记分员培训", "售票台备零钱", "急救箱补货", "重贴赛道线", "客队更衣室安排", "中场表演音乐",
                             "解说员排班", "周边摊位值班", "清点观众席座椅", "赛后聚餐订位", "直播机位", "给客队借护具"]],
                   [["Officials' table cloth", "Scoreboard batteries", "Score tracker training", "Change float for the door",
                     "First aid kit restock", "Re-tape the track", "Away team changing room", "Half-time music", "Announcer rota",
                     "Merch stall shifts", "Count the seats", "Book the after-party", "Livestream camera spot", "Loaner pads for visitors"]])
    rng.shuffle(fillers)
    people = [d[1], d[2], d[4], d[5], d[3]]
    dates = ui(rng, k, [["6月5日", "6月9日", "6月12日", "6月14日"]], [["5 Jun", "9 Jun", "12 Jun", "14 Jun"]])
    cw = 250
    f = 0
    for i, name in enumerate(lists):
        x = 16 + i * (cw + 14)
        c.rect(x, 70, cw, c.h - 86, mix(board, (0, 0, 0), 0.06), radius=10)
        c.text(x + 14, 82, name, 14, fg, "chrome", bold=True)
        c.text_right(x + cw - 14, 82, "···", 14, grey, "chrome")
        y = 114
        for j in range(rng.randrange(3, 5) if i == 0 else rng.randrange(4, 7)):
            mine = i == 0 and j == 1
            if y + 80 > c.h - 20:
                break
            title = capital(k["deliverable"]) if mine else fillers[f % len(fillers)]
            f += 0 if mine else 1
            tl = wrap(c, title, 13, cw - 40)[:2]
            h = 58 + 18 * len(tl)
            c.rect(x + 8, y, cw - 16, h, (255, 255, 255), radius=7, outline=accent if mine else None)
            c.rect(x + 18, y + 10, 36, 6, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=3)
            for n, ln in enumerate(tl):
                c.text(x + 18, y + 24 + n * 18, ln, 13, fg, "meta")
            fy = y + h - 26
            if rng.random() < 0.6 or mine:
                c.text(x + 18, fy, dates[(i + j) % len(dates)], 11, grey, "time")
            c.text(x + 86, fy, "≡  %d" % rng.randrange(0, 6), 11, grey, "chrome")
            face(c, x + cw - 40, fy - 4, 22, k["asker"] if mine else people[(i + j) % len(people)])
            y += h + 10
        c.text(x + 14, y + 4, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the drawer
    dw = 560
    dx = c.w - dw
    hide_under(c, dx - 10, 54, dw + 10, c.h - 54)
    c.rect(dx - 6, 54, 6, c.h - 54, mix(board, (0, 0, 0), 0.2))
    c.rect(dx, 54, dw, c.h - 54, (255, 255, 255))
    x, w = dx + 28, dw - 56
    c.text_right(c.w - 22, 66, "×", 20, grey, "chrome")
    c.text(x, 72, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    y = lines_at(c, x, 94, capital(k["deliverable"]), 20, fg, "meta", w - 30, 1.35, bold=True) + 14
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), me, "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], me, d[1]), 120, w - 120, fg, grey, step=34)
    y += 8
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这次是和{o}的比赛，来的人会比平时多。\n"], ["It's the {o} bout, so we'll have a bigger crowd than usual.\n"]) \
            .format(o=pick(rng, k, *RIVALS208)) + text
    y = lines_at(c, x, y + 28, text, 14, fg, "body", w, 1.6) + 8
    done = rng.randrange(0, 3)
    checks = ui(rng, k, [["联盟标志矢量文件", "场馆照片", "赞助商标志"]], [["League logo as vector", "Photos of the hall", "Sponsor logos"]])
    c.text(x, y, ui(rng, k, ["素材清单  {a}/{b}"], ["Checklist  {a}/{b}"]).format(a=done, b=len(checks)), 14, fg, "chrome", bold=True)
    y += 28
    for j, item in enumerate(checks):
        c.rect(x, y + 2, 14, 14, accent if j < done else (255, 255, 255), radius=3, outline=None if j < done else grey)
        c.text(x + 24, y, item, 13, grey if j < done else fg, "meta")
        y += 24
    y += 10
    c.text(x, y, ui(rng, k, ["评论与动态"], ["Comments and activity"]), 14, fg, "chrome", bold=True)
    y += 30
    note = "@%s %s" % (d[4], pick(rng, k, ["看台那边的尺寸你量过吗？", "场馆的物料规定在群文件里"],
                                   ["did you measure the stands?", "the venue's rules on signage are in the drive"]))
    nl = wrap(c, note, 13, w - 40)
    if y + 40 + 20 * len(nl) < c.h - 80:
        face(c, x, y, 28, d[2])
        c.text(x + 38, y, fit(c, d[2], 13, w - 160), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when208(rng, k), 11, grey, "time")
        c.rect(x + 38, y + 22, w - 38, 12 + 20 * len(nl), (245, 246, 248), radius=6)
        for n, ln in enumerate(nl):
            c.text(x + 46, y + 28 + n * 20, ln, 13, fg, "meta")
        y += 44 + 20 * len(nl)
    log = [(d[1], ui(rng, k, ["关注了此卡片"], ["started watching this card"]), ui(rng, k, ["昨天 22:40"], ["Yesterday 10:40 PM"])),
           (k["asker"], ui(rng, k, ["把此卡片加到了「{l}」"], ["added this card to {l}"]).format(l=lists[0]),
            ui(rng, k, ["昨天 21:58"], ["Yesterday 9:58 PM"]))]
    timeline(c, x, y, w, log, (grey, grey, mix(accent, (255, 255, 255), 0.3)), bottom=80, step=28, cut=150)
    c.rect(x, c.h - 58, w, 40, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 14, c.h - 47, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_park_forum(rng, scale, fonts):
    """A skate park's community thread on a desktop: the community's nav down the left, the post with its vote count,
    its byline "Posted by" the asker, her words with the request and a photo of the bowl; the comments nested under it
    (the designer answering her, a regular @-mentioning another and the answer under it, one more); the community's
    card with its moderators and the park's hours on the right; the signed-in member at the top."""
    k = park208(rng, *novel.item(rng, FORUM208))
    c = Canvas(1240, 940, scale, (234, 236, 240), fonts)
    fg, grey, rule = (28, 30, 34), (110, 114, 122), (218, 221, 226)
    accent = rng.choice([(230, 90, 30), (40, 120, 200), (20, 140, 100)])
    white = (255, 255, 255)
    d = k["decoys"]
    park = pick(rng, k, *PARK208)
    community = ui(rng, k, ["{p}"], ["{p} locals"]).format(p=park)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(18, 12, 32, accent)
    c.text(60, 16, ui(rng, k, ["板友社区"], ["Grindline"]), 18, fg, "chrome", bold=True)
    c.rect(330, 12, 520, 34, (240, 242, 245), radius=17)
    c.text(352, 20, ui(rng, k, ["搜索社区"], ["Search communities"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[0])
    c.text_right(c.w - 58, 19, d[0], 13, fg, "meta")
    # the communities
    for i, cm in enumerate(ui(rng, k, [["首页", "热门", "滑板公园", "碗池与坡道", "长板", "轮滑", "装备交换"]],
                              [["Home", "Popular", "Skateparks", "Bowls and ramps", "Longboards", "Quads", "Gear swap"]])):
        if i == 2:
            c.rect(10, 76 + i * 38, 180, 32, mix(white, accent, 0.12), radius=8)
        c.text(24, 82 + i * 38, cm, 13, fg, "chrome", bold=i == 2)
    # the post
    px, pw = 206, 700
    x, w = px + 64, pw - 90
    title = capital(pick(rng, k, ["求助：想给公园做个{d}", "有没有人能帮忙设计{d}"], ["Help wanted: a {d} for the park",
                                                                    "Anyone up for designing our {d}?"]).format(d=k["deliverable"]))
    context = pick(rng, k, ["公园新铺的那块地面终于开放了，大家周末都来了不少人。", "夏天晚上来滑的人越来越多，灯也修好了。"],
                   ["The new flat section finally opened and the place was packed all weekend.",
                    "More of us are skating late now the summer's here, and the floodlights are fixed."])
    said = wrap(c, context, 15, w)
    body = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 15, w)
    tlines = wrap(c, title, 19, w)
    ph = 62 + len(tlines) * 26 + 40 + 24 * (len(said) + len(body)) + 14 + 236 + 40
    c.rect(px, 72, pw, ph, white, radius=8, outline=rule)
    c.rect(px, 72, 48, ph, (246, 247, 249), radius=8)
    c.text(px + 17, 90, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(24, 480))
    c.text(px + 24 - c.width(votes, 13, True) / 2, 114, votes, 13, fg, "chrome", bold=True)
    c.text(px + 17, 136, "▼", 14, grey, "chrome")
    c.circle(x, 88, 22, mix(accent, (0, 0, 0), 0.2))
    c.text(x + 30, 90, fit(c, community, 12, 240), 12, fg, "chrome", bold=True)
    byline = ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5h"]).format(n=k["asker"])
    named(c, x + 42 + min(c.width(community, 12, True), 240), 90, byline, k["asker"], 12, grey, "meta")
    y = 124
    for ln in tlines:
        c.text(x, y, ln, 19, fg, "meta", bold=True)
        y += 26
    chip(c, x, y + 6, ui(rng, k, ["求助"], ["Help wanted"]), 11, white, accent, "chrome")
    y += 40
    for ln in said:
        c.text(x, y, ln, 15, fg, "meta")
        y += 24
    for ln in body:
        c.text(x, y, ln, 15, fg, "body")
        y += 24
    y += 14
    bowl(c, x, y, w, 220)
    if rng.random() < 0.6:
        rider(c, x + w * 0.42, y + 50, 60, (40, 40, 48))
    y += 236
    c.text(x, y, ui(rng, k, ["{n} 条评论    分享    收藏    ···"], ["{n} comments    Share    Save    ···"]).format(n=rng.randrange(6, 40)), 12,
           grey, "chrome")
    y = 72 + ph + 18
    c.text(px, y, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome")
    y += 28
    # a question and its answer go together
    question, answer = pick(rng, k, [("周六下午去碗池吗？", "去，三点见"), ("你那块板子修好了没", "修好了，换了新桥")],
                            [("bowl on Saturday afternoon?", "Yep, 3 o'clock"), ("did your board get fixed?", "Yeah, new trucks on it")])
    comments = [(0, d[0], pick(rng, k, ACKS208, EN_ACKS208), ui(rng, k, ["4小时前"], ["4h"])),
                (0, d[1], "@%s %s" % (d[2], question), ui(rng, k, ["3小时前"], ["3h"])),
                (1, d[2], answer, ui(rng, k, ["3小时前"], ["3h"])),
                (0, d[3], pick(rng, k, ["+1，我也想要一张", "去年那张还贴在我车库里"], ["+1, I'd want one too", "Last year's is still up in my garage"]),
                 ui(rng, k, ["1小时前"], ["1h"]))]
    for depth, who, text, when in comments:
        cx = px + 10 + depth * 34
        tl = wrap(c, text, 14, pw - (cx - px) - 60)
        h = 30 + 22 * len(tl) + 24
        if y + h > c.h - 10:
            break
        if depth:
            c.rect(cx - 20, y - 10, 2, h, rule)
        face(c, cx, y, 28, who)
        c.text(cx + 38, y + 4, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(cx + 46 + min(c.width(who, 13, True), 300), y + 5, when, 11, grey, "time")
        yy = y + 30
        for ln in tl:
            c.text(cx + 38, yy, ln, 14, fg, "meta")
            yy += 22
        c.text(cx + 38, yy + 2, ui(rng, k, ["▲ {v} ▼   回复"], ["▲ {v} ▼   Reply"]).format(v=rng.randrange(1, 60)), 11, grey, "chrome")
        y += h + 12
    # the community's card
    sx, sw = px + pw + 20, c.w - px - pw - 40
    c.rect(sx, 72, sw, 202, white, radius=8, outline=rule)
    c.rect(sx, 72, sw, 40, accent, radius=8)
    c.text(sx + 16, 82, fit(c, ui(rng, k, ["关于 {c}"], ["About {c}"]).format(c=community), 14, sw - 32), 14, white, "chrome", bold=True)
    lines_at(c, sx + 16, 124, pick(rng, k, ["{p}常客的交流地：约滑、修板、活动和公园的消息。"], ["Sessions, repairs, events and news for the "
                                                                                  "regulars at {p}."]).format(p=park), 13, fg, "meta", sw - 32)
    c.text(sx + 16, 178, ui(rng, k, ["{a} 位成员 · {b} 在线"], ["{a} members · {b} online"]).format(a="{:,}".format(rng.randrange(1200, 9000)),
                                                                                         b=rng.randrange(20, 200)), 12, grey, "meta")
    joined = ui(rng, k, ["已加入"], ["Joined"])
    c.rect(sx + 16, 212, sw - 32, 34, accent, radius=17)
    c.text(sx + sw / 2 - c.width(joined, 13) / 2, 220, joined, 13, white, "chrome")
    c.rect(sx, 290, sw, 140, white, radius=8, outline=rule)
    c.text(sx + 16, 304, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[5]]):
        face(c, sx + 16, 338 + i * 42, 28, m)
        c.text(sx + 54, 343 + i * 42, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 446, sw, 130, white, radius=8, outline=rule)
    c.text(sx + 16, 460, ui(rng, k, ["开放时间"], ["Park hours"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 492, ui(rng, k, ["周一至周五 14:00–21:30\n周末 09:00–22:00\n雨天关闭"],
                                  ["Mon–Fri 2pm–9:30pm\nWeekends 9am–10pm\nClosed when wet"]), 13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_clip_share(rng, scale, fonts):
    """A video editor cutting a skate clip (the media bin of clips named after the skaters in them, the viewer, the
    timeline, who is signed in) dimmed under a dialog: the asker's "shared a project with you" with her face, the
    project's name, her message with the request and who has access; a colleague's comment toast in the corner."""
    k = park208(rng, *novel.item(rng, CLIP208))
    c = Canvas(1360, 820, scale, (30, 31, 35), fonts)
    fg, grey, rule = (224, 226, 230), (140, 144, 152), (56, 58, 64)
    panel = (40, 41, 46)
    accent = rng.choice([(90, 120, 250), (236, 90, 70), (40, 180, 150)])
    d = k["decoys"]
    me = d[0]
    park = pick(rng, k, *PARK208)
    c.rect(0, 0, c.w, 30, (24, 25, 28))
    c.text(14, 7, ui(rng, k, ["文件   编辑   剪辑   序列   标记   窗口   帮助"], ["File   Edit   Clip   Sequence   Markers   Window   Help"]),
           12, fg, "chrome")
    face(c, c.w - 34, 4, 22, me)
    c.text_right(c.w - 42, 8, me, 12, fg, "meta")
    # the media bin
    c.rect(6, 36, 300, 420, panel, radius=4)
    c.text(18, 46, ui(rng, k, ["素材"], ["Media"]), 12, fg, "chrome", bold=True)
    skaters = [d[3], d[4]] + others208(rng, k, 2)
    tricks = ui(rng, k, [["豚跳", "碗池", "滑杆", "下坡"]], [["ollie", "bowl", "rail", "drop-in"]])
    for i, (who, trick) in enumerate(zip(skaters, tricks)):
        tx, ty = 18 + (i % 2) * 144, 74 + (i // 2) * 150
        c.rect(tx, ty, 132, 86, (70, 110, 140), radius=3)
        bowl(c, tx, ty, 132, 86)
        tag = who.split()[0] if " " in who else who
        c.text(tx, ty + 94, fit(c, "%s_%s.mov" % (tag, trick), 11, 132), 11, fg, "meta")
        c.text(tx, ty + 112, "00:00:%02d:%02d" % (rng.randrange(4, 40), rng.randrange(0, 24)), 10, grey, "time")
    # the viewer
    vx, vw = 314, 720
    c.rect(vx, 36, vw, 420, panel, radius=4)
    c.rect(vx + 40, 60, vw - 80, 340, (0, 0, 0))
    bowl(c, vx + 40, 60, vw - 80, 340)
    rider(c, vx + 320, 130, 90, (30, 30, 36))
    c.text(vx + 40, 414, "00:01:%02d:%02d" % (rng.randrange(0, 60), rng.randrange(0, 24)), 12, accent, "time")
    c.text_right(vx + vw - 40, 414, "00:02:48:11", 12, grey, "time")
    # the inspector
    ix = vx + vw + 8
    c.rect(ix, 36, c.w - ix - 6, 420, panel, radius=4)
    c.text(ix + 14, 46, ui(rng, k, ["效果控件"], ["Inspector"]), 12, fg, "chrome", bold=True)
    for i, (label, value) in enumerate(ui(rng, k, [[("位置", "960, 540"), ("缩放", "100%"), ("旋转", "0°"), ("不透明度", "100%")]],
                                          [[("Position", "960, 540"), ("Scale", "100%"), ("Rotation", "0°"), ("Opacity", "100%")]])):
        c.text(ix + 14, 80 + i * 30, label, 12, grey, "chrome")
        c.text_right(c.w - 24, 80 + i * 30, value, 12, fg, "chrome")
    # the timeline
    c.rect(6, 464, c.w - 12, c.h - 470, panel, radius=4)
    seq = ui(rng, k, ["{p}_短片_v4"], ["{p}_edit_v4"]).format(p=park.replace(" ", "_"))
    c.text(18, 474, seq, 12, fg, "chrome", bold=True)
    for i in range(12):
        c.text(110 + i * 100, 500, "00:%02d:%02d" % (i * 15 // 60, i * 15 % 60), 10, grey, "time")
    for r, trk in enumerate(["V2", "V1", "A1", "A2"]):
        ty = 524 + r * 64
        c.rect(6, ty, c.w - 12, 1, rule)
        c.text(22, ty + 22, trk, 12, grey, "chrome")
        at = 110
        for j in range(rng.randrange(3, 6)):
            cw = rng.randrange(120, 320)
            if at + cw > c.w - 20:
                break
            col = (80, 110, 170) if r < 2 else (60, 130, 90)
            c.rect(at, ty + 8, cw - 4, 48, col, radius=3)
            if r < 2:
                who = skaters[(r + j) % len(skaters)]
                tag = who.split()[0] if " " in who else who
                c.text(at + 8, ty + 14, fit(c, "%s_%s.mov" % (tag, tricks[(r + j) % 4]), 11, cw - 20), 11, (240, 242, 246), "meta")
            at += cw + rng.randrange(0, 30)
    c.rect(520, 490, 2, c.h - 500, (230, 60, 60))
    # the dialog over the dimmed editor
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.5)
    c.draw = ImageDraw.Draw(c.image)
    mw = 600
    msg = asked(rng, k, joined=rng.random() < 0.6)
    ml = wrap(c, msg, 14, mw - 92)
    mh = 432 + 22 * len(ml)
    mx, my = (c.w - mw) / 2, max(40, (c.h - mh) / 2)
    hide_under(c, mx, my, mw, mh)
    white, dfg, dgrey, drule = (255, 255, 255), (30, 32, 38), (110, 114, 122), (226, 228, 232)
    c.rect(mx, my, mw, mh, white, radius=12)
    face(c, mx + 28, my + 26, 44, k["asker"])
    verb = ui(rng, k, ["{n} 与你共享了一个项目"], ["{n} shared a project with you"]).format(n=k["asker"])
    named(c, mx + 86, my + 28, fit(c, verb, 16, mw - 130), k["asker"], 16, dfg, "meta", bold=True)
    c.text(mx + 86, my + 52, ui(rng, k, ["团队项目 · 2分钟前"], ["Team project · 2 min ago"]), 12, dgrey, "time")
    c.text_right(mx + mw - 22, my + 22, "×", 20, dgrey, "chrome")
    project = pick(rng, k, ["{p} 夏季短片", "{p} 滑手合集"], ["{p} summer edit", "{p} riders' reel"]).format(p=park)
    c.rect(mx + 28, my + 92, mw - 56, 48, (246, 247, 249), radius=8)
    c.rect(mx + 42, my + 104, 30, 24, accent, radius=4)
    c.text(mx + 84, my + 98, fit(c, project, 14, mw - 140), 14, dfg, "meta", bold=True)
    c.text(mx + 84, my + 118, ui(rng, k, ["{n} 个片段 · 3.2 GB"], ["{n} clips · 3.2 GB"]).format(n=rng.randrange(8, 40)), 11, dgrey, "meta")
    y = my + 158
    c.text(mx + 28, y, ui(rng, k, ["留言"], ["Message"]), 12, dgrey, "chrome", bold=True)
    y += 24
    c.rect(mx + 28, y - 4, 3, 22 * len(ml) + 4, accent)
    for ln in ml:
        c.text(mx + 44, y, ln, 14, dfg, "body")
        y += 22
    y += 18
    c.rect(mx + 28, y, mw - 56, 1, drule)
    y += 14
    c.text(mx + 28, y, ui(rng, k, ["有权访问的成员"], ["People with access"]), 12, dgrey, "chrome", bold=True)
    y += 26
    for who, right in [(k["asker"], ui(rng, k, ["所有者"], ["Owner"])), (me, ui(rng, k, ["可编辑（你）"], ["Can edit (you)"])),
                       (d[1], ui(rng, k, ["可查看"], ["Can view"]))]:
        face(c, mx + 28, y, 26, who)
        c.text(mx + 64, y + 4, fit(c, who, 13, mw - 260), 13, dfg, "meta")
        c.text_right(mx + mw - 28, y + 5, right, 12, dgrey, "chrome")
        y += 34
    later, open_ = ui(rng, k, [("稍后", "打开项目")], [("Not now", "Open project")])
    ow = c.width(open_, 14) + 40
    c.rect(mx + mw - 28 - ow, my + mh - 60, ow, 38, accent, radius=8)
    c.text(mx + mw - 28 - ow + 20, my + mh - 51, open_, 14, white, "chrome")
    lw = c.width(later, 14) + 40
    c.rect(mx + mw - 40 - ow - lw, my + mh - 60, lw, 38, white, radius=8, outline=drule)
    c.text(mx + mw - 40 - ow - lw + 20, my + mh - 51, later, 14, dfg, "chrome")
    # a comment's toast in the corner
    tw, th_ = 330, 66
    tx, ty = c.w - tw - 20, c.h - th_ - 20
    c.rect(tx, ty, tw, th_, (52, 54, 60), radius=10)
    face(c, tx + 14, ty + 17, 32, d[4])
    c.text(tx + 58, ty + 12, fit(c, ui(rng, k, ["{n} 评论了"], ["{n} commented"]).format(n=d[4]), 13, tw - 80), 13, fg, "meta", bold=True)
    c.text(tx + 58, ty + 34, fit(c, pick(rng, k, ["第二个镜头的落地太早切了", "这段音乐节奏对不上"], ["cut lands too early on the second shot",
                                                                               "music's off the beat here"]), 12, tw - 80), 12, grey, "meta")
    return c, k["truth"]


def cx_kiosk_photo(rng, scale, fonts):
    """The park's hire kiosk wall, photographed: stickers on the plywood, the printed hours with the staff on duty, the
    beginners' lessons sheet with its coaches, a colleague's sticky note, and a lined card taped up, handwritten to the
    designer with the request and signed by the asker under it."""
    k = park208(rng, *novel.item(rng, KIOSK208), no_size=0.15)
    ply = rng.choice([(214, 182, 134), (200, 168, 120), (222, 194, 150)])
    c = Canvas(1000, 760, scale, ply, fonts)
    d = k["decoys"]
    for j in range(40):  # the grain and the sheets' joins
        gy = rng.uniform(0, 760)
        c.rect(rng.uniform(-200, 800), gy, rng.uniform(200, 600), rng.choice([1, 2]), mix(ply, (90, 60, 30), rng.uniform(0.1, 0.25)))
    c.rect(498, 0, 3, 760, mix(ply, (0, 0, 0), 0.35))
    for sx, sy in ((14, 14), (480, 14), (520, 14), (980, 14), (14, 730), (480, 730), (520, 730), (980, 730)):
        c.circle(sx, sy, 8, (120, 120, 124))
    ink = (34, 34, 40)
    tape = (236, 232, 214)
    # stickers
    for word, x, y, col in ((ui(rng, k, ["滑起来"], ["ROLL ON"]), 420, 560, (230, 60, 60)), ("DERBY", 300, 690, (30, 30, 30)),
                            (ui(rng, k, ["碗池"], ["BOWL"]), 900, 520, (40, 120, 220))):
        bw = c.width(word, 14, True) + 24
        c.rect(x, y, bw, 32, col, radius=16)
        c.text(x + 12, y + 6, word, 14, (255, 255, 255), "chrome", bold=True)
    c.circle(380, 620, 50, (250, 200, 40))
    c.circle(392, 632, 26, (30, 30, 30))
    # the hours
    hx, hy, hw, hh = 46, 46, 380, 300
    c.rect(hx + 4, hy + 5, hw, hh, mix(ply, (0, 0, 0), 0.3))
    c.rect(hx, hy, hw, hh, (252, 252, 250))
    c.rect(hx + 150, hy - 8, 80, 22, tape)
    c.text(hx + 20, hy + 22, ui(rng, k, ["开放时间"], ["PARK HOURS"]), 20, ink, "chrome", bold=True)
    rows = ui(rng, k, [[("周一至周五", "14:00–21:30"), ("周六、周日", "09:00–22:00"), ("周五夜场", "19:00–23:00"), ("雨天", "关闭")]],
              [[("Mon–Fri", "2pm–9:30pm"), ("Sat & Sun", "9am–10pm"), ("Friday nights", "7pm–11pm"), ("Wet days", "Closed")]])
    for i, (a, b) in enumerate(rows):
        c.text(hx + 20, hy + 66 + i * 32, a, 14, ink, "meta")
        c.text_right(hx + hw - 20, hy + 66 + i * 32, b, 14, ink, "meta")
    c.rect(hx + 20, hy + 206, hw - 40, 1, (180, 180, 180))
    c.text(hx + 20, hy + 220, fit(c, ui(rng, k, ["今日值班：{n}"], ["On duty today: {n}"]).format(n=d[3]), 14, hw - 40), 14, ink, "meta")
    c.text(hx + 20, hy + 250, ui(rng, k, ["请佩戴头盔 · 禁止自行车"], ["Helmets on · No bikes"]), 12, (110, 110, 110), "chrome")
    # the lessons sheet
    lx, ly, lw_, lh = 60, 400, 330, 230
    c.rect(lx + 4, ly + 5, lw_, lh, mix(ply, (0, 0, 0), 0.3))
    c.rect(lx, ly, lw_, lh, (255, 236, 120))
    c.rect(lx - 10, ly - 6, 54, 20, tape)
    c.rect(lx + lw_ - 44, ly - 6, 54, 20, tape)
    c.text(lx + 18, ly + 18, ui(rng, k, ["周末新手课"], ["WEEKEND BEGINNERS"]), 17, ink, "chrome", bold=True)
    coaches = [d[1]] + others208(rng, k, 1)
    lines = [ui(rng, k, ["周六 10:00 · 6–12岁"], ["Sat 10am · ages 6–12"]), ui(rng, k, ["周日 10:00 · 成人"], ["Sun 10am · adults"]),
             ui(rng, k, ["教练：{a}、{b}"], ["Coaches: {a}, {b}"]).format(a=coaches[0], b=coaches[1]),
             ui(rng, k, ["在窗口报名"], ["Sign up at the window"])]
    yy = ly + 56
    for ln in lines:
        yy = lines_at(c, lx + 18, yy, ln, 14, ink, "meta", lw_ - 36, 1.5) + 6
    # the card
    cx, cy, cw, ch = 540, 60, 420, 440
    c.rect(cx + 5, cy + 6, cw, ch, mix(ply, (0, 0, 0), 0.3))
    c.rect(cx, cy, cw, ch, (253, 253, 250))
    c.rect(cx, cy + 44, cw, 2, (230, 120, 120))
    for j in range(10):
        c.rect(cx, cy + 82 + j * 34, cw, 1, (184, 202, 230))
    c.rect(cx - 14, cy - 8, 70, 24, tape)
    c.rect(cx + cw - 56, cy - 8, 70, 24, tape)
    pen = rng.choice([(20, 20, 24), (30, 60, 150), (160, 30, 40)])
    pen_text(c, HAND208, cx + 18, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 56
    for ln in in_pen(c, HAND208, wrap, asked(rng, k, joined=True), 19, cw - 40):
        if y > cy + ch - 100:
            break
        pen_text(c, HAND208, cx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND208, cx + 18, y, pick(rng, k, ["谢啦！"], ["Cheers!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND208, cx + cw - 26 - in_pen(c, HAND208, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # the sticky note
    nx, ny = 600, 560
    c.rect(nx + 4, ny + 4, 240, 150, mix(ply, (0, 0, 0), 0.3))
    c.rect(nx, ny, 240, 150, (150, 230, 200))
    note = pick(rng, k, ["护具押金放在\n左边抽屉\n—— {n}", "三号头盔扣坏了\n别租出去\n—— {n}"],
                ["Pad deposits are\nin the left drawer\n— {n}", "Helmet 3's buckle\nis broken, don't hire it\n— {n}"])
    yy = ny + 16
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND208, wrap, said_line, 16, 210):
            pen_text(c, HAND208, nx + 16, yy, bit, 16, (30, 30, 30), "meta")
            yy += 28
    photographed(c, rng)
    return c, k["truth"]


def cx_form_mail(rng, scale, fonts):
    """A request form's response mailed to the designer, read on a phone: the form's notification as the sender, the
    form's name and the league, then the answers as label over value: her name (the asker), her team, the board
    member who knows of it, what she needs (the request), the size, the date, anything else; who made the form at
    the foot, and the mail app's bar."""
    k = content208(rng, *novel.item(rng, FORM208), no_size=0.1, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    me = d[0]
    league = pick(rng, k, *LEAGUE208)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["‹ 收件箱"], ["‹ Inbox"]), 16, accent, "chrome")
    for i in range(3):
        c.rect(c.w - 110 + i * 36, 42, 18, 16, None, outline=accent)
    x, w = 16, c.w - 32
    form = ui(rng, k, ["设计需求表"], ["Artwork request form"])
    subject = ui(rng, k, ["新回复：《{f}》"], ["New response: {f}"]).format(f=form)
    y = lines_at(c, x, 80, subject, 19, fg, "meta", w, 1.35, bold=True) + 8
    c.rect(x, y, 40, 40, accent, radius=8)
    c.rect(x + 10, y + 9, 20, 22, (255, 255, 255), radius=3)
    c.text(x + 52, y, ui(rng, k, ["表单通知"], ["Form notifications"]), 15, fg, "meta", bold=True)
    c.text_right(x + w, y + 2, ui(rng, k, ["10:46"], ["10:46 AM"]), 12, grey, "time")
    c.text(x + 52, y + 21, fit(c, ui(rng, k, ["发给 {n}"], ["to {n}"]).format(n=me) + "  ·  forms@" + LEAGUE_MAIL208[league], 12, w - 60), 12,
           grey, "meta")
    y += 58
    c.rect(x, y, w, 1, rule)
    y += 14
    y = lines_at(c, x, y, ui(rng, k, ["{l} 的《{f}》收到一条新回复："], ["{l}'s {f} has a new response:"]).format(l=league, f=form), 13, grey,
                 "chrome", w) + 6
    team = pick(rng, k, ["A队", "B队", "新秀营", "裁判组", "志愿者"], ["A team", "B team", "Fresh meat", "Officials", "Volunteers"])
    extra = pick(rng, k, ["去年那套的源文件可能在{n}那儿。", "颜色跟联盟标志保持一致就好。"],
                 ["Last year's files might be with {n}.", "Keep to the league colours, please."]).format(n=d[5])
    fields = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["所属队伍"], ["Your team"]), team, "meta"),
              (ui(rng, k, ["理事会里谁知道这件事？"], ["Who on the board knows about this?"]), d[1], "meta"),
              (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), asked(rng, k, size=False, deadline=False), "body"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), dash(due(k)), "body"),
              (ui(rng, k, ["其他说明"], ["Anything else?"]), extra, "meta")]
    bottom = c.h - 110
    c.rect(x, y, w, 1, rule)
    for label, value, role in fields:
        vl = wrap(c, value, 15, w - 16)
        if y + 34 + 22 * len(vl) > bottom:
            break
        c.text(x + 8, y + 10, label, 12, grey, "chrome")
        yy = y + 30
        for ln in vl:
            c.text(x + 8, yy, ln, 15, fg, role, bold=role == "sender")
            yy += 22
        y = yy + 8
        c.rect(x, y, w, 1, rule)
    if y + 60 < bottom + 40:
        c.rect(x, y + 14, 160, 34, accent, radius=17)
        c.text(x + 18, y + 21, ui(rng, k, ["查看全部回复"], ["View all responses"]), 13, (255, 255, 255), "chrome")
    if y + 90 < bottom + 40:
        c.text(x, y + 62, fit(c, ui(rng, k, ["此表单由 {n} 创建"], ["This form was created by {n}"]).format(n=d[4]), 11, w), 11, grey, "meta")
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["回复", "转发", "归档"]], [["Reply", "Forward", "Archive"]])):
        c.text(28 + i * 124, c.h - 38, label, 13, accent, "chrome")
    return c, k["truth"]


def cx_crew_channel(rng, scale, fonts):
    """The league volunteers' chat server on a desktop in compact mode: the servers' rail, the channels with a voice
    room and who is in it, the artwork help channel's lines each as "time Name: text" (a board member's notice, a
    referee's chatter, an @-mention, the asker's context and then her request, the designer's answer, one more), and the
    member list grouped by role on the right; the signed-in designer at the channel list's foot. The earliest lines
    scroll away when the request would not fit."""
    k = content208(rng, *novel.item(rng, CHANNEL208))
    dark = rng.random() < 0.55
    if dark:
        bg, side, rail, fg, grey, rule = (49, 51, 56), (43, 45, 49), (30, 31, 34), (222, 224, 228), (148, 152, 160), (63, 65, 71)
    else:
        bg, side, rail, fg, grey, rule = (255, 255, 255), (242, 243, 245), (227, 229, 232), (40, 42, 48), (104, 108, 118), (222, 224, 228)
    c = Canvas(1320, 820, scale, bg, fonts)
    accent = rng.choice([(88, 101, 242), (230, 70, 120), (30, 160, 120)])
    d = k["decoys"]
    me = d[0]
    league = pick(rng, k, *LEAGUE208)
    c.rect(0, 0, 72, c.h, rail)
    for i in range(6):
        c.rect(14, 14 + i * 58, 44, 44, accent if i == 1 else mix(rail, fg, 0.15), radius=22 if i != 1 else 14)
    c.rect(72, 0, 240, c.h, side)
    c.text(88, 17, fit(c, league, 15, 200), 15, fg, "chrome", bold=True)
    c.rect(72, 52, 240, 1, rule)
    channels = ui(rng, k, [["公告", "比赛日", "图稿求助", "周边", "拼车", "闲聊"]],
                  [["announcements", "bout-day", "graphics-help", "merch", "lift-share", "off-skates"]])
    c.text(86, 68, ui(rng, k, ["文字频道"], ["TEXT CHANNELS"]), 11, grey, "chrome", bold=True)
    for i, ch in enumerate(channels):
        if i == 2:
            c.rect(80, 88 + i * 32, 224, 28, mix(side, fg, 0.1), radius=4)
        c.text(92, 93 + i * 32, "# " + ch, 14, fg if i == 2 else grey, "chrome", bold=i == 2)
    vy = 100 + len(channels) * 32
    c.text(86, vy, ui(rng, k, ["语音频道"], ["VOICE"]), 11, grey, "chrome", bold=True)
    c.text(92, vy + 24, ui(rng, k, ["场边语音"], ["Trackside"]), 14, grey, "chrome")
    for i, who in enumerate([d[5]] + others208(rng, k, 1)):
        face(c, 110, vy + 52 + i * 28, 20, who)
        c.text(138, vy + 53 + i * 28, fit(c, who, 12, 160), 12, grey, "meta")
    c.rect(72, c.h - 56, 240, 56, mix(side, rail, 0.5))
    face(c, 84, c.h - 46, 34, me)
    c.text(126, c.h - 46, fit(c, me, 13, 170), 13, fg, "meta", bold=True)
    c.text(126, c.h - 26, ui(rng, k, ["在线"], ["Online"]), 11, grey, "chrome")
    # the channel
    mx, rx = 312, c.w - 240
    c.text(mx + 20, 16, "# " + channels[2], 16, fg, "chrome", bold=True)
    topic = ui(rng, k, ["提需求请写清楚做什么、多大、哪天要"], ["Say what, what size and when"])
    c.text(mx + 40 + c.width("# " + channels[2], 16, True), 19, fit(c, topic, 12, rx - mx - 260), 12, grey, "chrome")
    c.rect(mx, 52, rx - mx, 1, rule)
    tx, tw = mx + 20, rx - mx - 40
    sep = colon(k)
    extra = others208(rng, k, 1)[0]
    before = [(d[5], "19:12", pick(rng, k, ["上赛季的海报源文件在共享盘「设计/2024」里", "新秀营的照片我传到相册了"],
                                  ["Last season's poster files are in the drive under Design/2024",
                                   "Fresh meat photos are up in the album"]), "meta"),
              (extra, "19:30", pick(rng, k, ["场馆说观众不能带饮料进场，大家转告一下", "周六停车场只开东门"],
                                    ["The venue says no drinks in the stands, pass it on", "Only the east car park is open Saturday"]), "meta"),
              (d[1], "19:31", pick(rng, k, ["收到", "好的，我发到公告里"], ["Noted", "I'll put it in announcements"]), "meta"),
              (None, "", ui(rng, k, ["今天"], ["Today"]), "time"),
              (d[1], "20:41", pick(rng, k, ["周六比赛的志愿者名单我发在公告了，大家看一下。", "提醒：下周起训练场只开到十点。"],
                                  ["Saturday's volunteer list is up in announcements, have a look.",
                                   "Heads up: the hall closes at 10 from next week."]), "meta"),
              (d[2], "20:44", pick(rng, k, CHATTER208, EN_CHATTER208), "meta"),
              (d[4], "20:52", "@%s %s" % (d[3], pick(rng, k, ["售票台的零钱是你带吗？", "你周六来当记分员吗？"],
                                                  ["are you bringing the float for the door?", "are you score tracking Saturday?"])), "meta"),
              (d[3], "20:55", pick(rng, k, ["对，我带", "来的，五点到"], ["Yep, I've got it", "I'll be there from 5"]), "meta")]
    context = pick(rng, k, ["我这边有个事。今年赞助多了，东西也该像样一点了。", "插一句，上次筹款活动的东西都是临时凑的。"],
                   ["One from me. We've more sponsors this year and our stuff should look the part.",
                    "Quick one: everything for the last fundraiser was thrown together last minute."])
    core = [(k["asker"], "21:03", context, "meta"),
            (k["asker"], "21:04", asked(rng, k, joined=True), "body"),
            (me, "21:10", pick(rng, k, ACKS208, EN_ACKS208), "meta")]
    after = [(d[5], "21:12", pick(rng, k, ["+1，到时候我帮忙发朋友圈", "赞，需要照片找我"], ["+1, I'll share it around", "Nice, shout if you need photos"]),
              "meta")]

    def show(c, turns, y):
        for who, at, text, role in turns:
            if who is None:  # the day's divider
                c.rect(tx, y + 9, tw, 1, rule)
                dw = c.width(text, 11, True) + 16
                c.rect(tx + (tw - dw) / 2, y, dw, 18, bg)
                c.text(tx + (tw - dw) / 2 + 8, y + 2, text, 11, grey, role, bold=True)
                y += 30
                continue
            c.text(tx, y + 2, at, 11, grey, "time")
            y = spoken(c, tx + 52, y, who + sep, text, 14, fg, "sender" if who == k["asker"] else "meta", role, tw - 60, 1.55) + 10
        return y

    bottom = c.h - 80
    while show(Canvas(c.w, 3000, 1, bg, fonts), before + core + after, 72) > bottom and (after or before):
        if after:
            after.pop()
        else:
            before.pop(0)
    turns = before + core + after
    y = max(72, bottom - show(Canvas(c.w, 3000, 1, bg, fonts), turns, 0))  # the newest line sits on the composer
    if y - 130 >= 72:  # the channel's whole history fits, its opening under it
        c.circle(tx, y - 130, 52, mix(bg, fg, 0.12))
        c.text(tx + 15, y - 120, "#", 26, fg, "chrome", bold=True)
        c.text(tx, y - 66, ui(rng, k, ["欢迎来到 #{c}"], ["Welcome to #{c}"]).format(c=channels[2]), 20, fg, "chrome", bold=True)
        c.text(tx, y - 36, ui(rng, k, ["这是 #{c} 频道的开始。"], ["This is the start of the #{c} channel."]).format(c=channels[2]), 13, grey,
               "chrome")
    show(c, turns, y)
    c.rect(mx + 20, c.h - 62, rx - mx - 40, 44, mix(bg, fg, 0.08), radius=8)
    c.text(mx + 40, c.h - 49, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=channels[2]), 14, grey, "chrome")
    # the members
    c.rect(rx, 0, c.w - rx, c.h, side)
    groups = [(ui(rng, k, ["理事会"], ["BOARD"]), [d[1], d[4]]), (ui(rng, k, ["裁判"], ["OFFICIALS"]), [d[2]]),
              (ui(rng, k, ["队员"], ["SKATERS"]), [k["asker"], d[3]] + others208(rng, k, 2)), (ui(rng, k, ["志愿者"], ["VOLUNTEERS"]), [d[5], me])]
    y = 20
    for title, names in groups:
        if y + 30 > c.h - 10:
            break
        c.text(rx + 16, y, "%s — %d" % (title, len(names)), 11, grey, "chrome", bold=True)
        y += 26
        for who in names:
            if y + 36 > c.h - 10:
                break
            face(c, rx + 16, y, 30, who)
            c.text(rx + 56, y + 6, fit(c, who, 13, c.w - rx - 70), 13, fg, "meta")
            y += 40
        y += 12
    return c, k["truth"]


LOOKS208 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS208, "novel208.")
