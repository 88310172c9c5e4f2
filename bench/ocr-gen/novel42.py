#!/usr/bin/python3 -B
"""A forty-second group of screens, all from games, music and live events (an
esports team's chat server, a concert promoter's ticket sales page, a music
festival's artist-relations mail, a game studio's patch-notes art request, a
streamer's overlay commission on a creator marketplace, a theatre's season
brochure thread, a karaoke chain's promo chat, a fan club's event order
form), with names, deliverables, asks, sizes, deadlines, labels and chatter
of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel42.py --out DIR [--seed novel42] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel42.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES42 = "乜毋佴禚笪蒯羿钭"
COMMON42 = "萧詹卢姚程"
COMPOUND42 = ["宰父", "谷梁", "呼延"]
GIVEN42 = ["弦歌", "锦瑟", "鸣玉", "竹笙", "越声", "知音", "笛飞", "鼓鼓", "响铃", "霓裳", "和鸣", "宫羽", "商音", "小调",
           "大鹏", "金锁", "来福", "二柱"]
EN_FIRST42 = ["Odalys", "Thorsten", "Wenonah", "Ignatz", "Orrin", "Henrike", "Brigida", "Casimira", "Thaddea",
              "Kasia", "Bernadine", "Gwynfor", "Ottavio"]
EN_LAST42 = ["Vantongeren", "Arkwright", "Tregothnan", "Pellegrini", "Honeyball", "Ferrante", "Lockridge", "Moorcroft",
             "Quarrington", "Stonebridge", "Gorseway", "Pendlebury", "Brocklehurst"]
PINYIN42 = ["Xiao Xiange", "Zhan Jinse", "Lu Mingyu", "Yao Zhusheng", "Cheng Yuesheng", "Qi Heming"]

DELIVERABLES42 = [("巡演城市海报", "城市海报"), ("战队队服印花", "队服"), ("演出季剧目单", "剧目单"), ("直播间叠加层", "叠加层"),
                  ("包厢优惠台卡", "台卡"), ("应援手幅", "手幅"), ("版本更新头图", "头图")]
EN_DELIVERABLES42 = [("tour date poster", "tour date poster"), ("team jersey print", "jersey"), ("season brochure", "season brochure"),
                     ("stream overlay pack", "stream overlay"), ("happy hour table card", "happy hour"),
                     ("supporter flag", "supporter flag"), ("patch notes header", "patch notes header")]
ASKS42 = ["{d}想找你们出一稿", "能帮我们赶个{d}吗", "{d}这次拜托美术组了", "求一张{d}", "{d}得麻烦设计同学搞一下"]
EN_ASKS42 = ["Can we get a {d} from you?", "Need a {d} made up", "Could art take the {d} this time?",
             "Any chance of a {d}?", "We're after a {d}"]
SIZES42 = [("1920×1080", "1920×1080"), ("竖版 60×90cm", "60cm×90cm"), ("A5 骑马钉", "A5"), ("2560*1440", "2560×1440"),
           ("横幅 3米×0.8米", "3m×0.8m"), ("100×150毫米", "100mm×150mm")]
EN_SIZES42 = [("1920 × 1080 px", "1920×1080"), ("60 × 90 cm", "60cm×90cm"), ("A5 saddle-stitched", "A5"),
              ("2560x1440", "2560×1440"), ("3m by 0.8m", "3m×0.8m"), ("4 x 6 in", "4×6in")]
SIZE_FORMS42 = ["规格{s}", "按{s}做", "{s}的画布", "出{s}"]
EN_SIZE_FORMS42 = ["canvas {s}", "needs to be {s}", "{s} please", "at {s} if possible"]
DEADLINES42 = [("开票前", "开票"), ("周四晚上", "周四晚上"), ("演出前三天", "演出前三天"), ("下周三上午", "下周三上午"),
               ("周边开售前", "周边开售"), ("26号", "26号")]
EN_DEADLINES42 = [("before tickets go on sale", "tickets go on sale"), ("by Thursday night", "Thursday night"),
                  ("three days before the show", "three days before the show"), ("by noon next Tuesday", "noon next Tuesday"),
                  ("by the 26th", "the 26th")]
DEADLINE_FORMS42 = ["{t}要上线", "{t}必须定稿", "{t}能出吗", "{t}给我就行"]
EN_DEADLINE_FORMS42 = ["we need it {t}", "has to be final {t}", "can you manage {t}?", "{t} would be perfect"]
CHATTER42 = ["今晚训练赛改到九点", "音响师说返送有杂音", "二号厅麦克风又没电了", "签售的桌子谁去借", "彩排推迟半小时"]
EN_CHATTER42 = ["Scrims moved to 9 tonight", "Soundcheck running late", "Merch boxes arrived", "Who has the green room key?",
                "Rehearsal pushed back half an hour"]
ACKS42 = ["收到，先出线稿", "好嘞，今晚开工", "行，参考发我", "明白，两版给你挑"]
EN_ACKS42 = ["On it, roughs tonight", "Sure thing, send refs", "Got it, two options coming", "Yep, queued for tomorrow"]


def person42(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST42)
        return first + (" " + rng.choice(EN_LAST42) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN42) if rng.random() < 0.5 else rng.choice(EN_FIRST42) + " " + rng.choice(COMMON42)
    if r < 0.26:
        return rng.choice(COMPOUND42) + rng.choice(GIVEN42)
    surname = rng.choice(COMMON42) if rng.random() < 0.5 else rng.choice(SURNAMES42)
    return surname + rng.choice(GIVEN42)


def mend42(form, deadline_text):
    """"演出前三天要上线" reads as the show going live; the span asks for the work handed over instead."""
    return "{t}给我就行" if form == "{t}要上线" and deadline_text.endswith("三天") else form


WORDS42 = dict(person=person42, deliverables=(DELIVERABLES42, EN_DELIVERABLES42), asks=(ASKS42, EN_ASKS42),
               sizes=(SIZES42, EN_SIZES42), deadlines=(DEADLINES42, EN_DEADLINES42),
               size_forms=(SIZE_FORMS42, EN_SIZE_FORMS42), deadline_forms=(DEADLINE_FORMS42, EN_DEADLINE_FORMS42), mend=mend42)


def content42(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, WORDS42, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST42, EN_LAST42, (1, 3))
    return k


def theme42(rng, dark_share=0.4):
    """(background, panel, text, grey) of a light or a dark screen."""
    if rng.random() < dark_share:
        return (30, 31, 34), (43, 45, 49), (220, 221, 225), (148, 152, 160)
    return (242, 243, 245), (255, 255, 255), (32, 34, 38), (116, 120, 128)


def when42(rng, k):
    return ui(rng, k, ["今天 14:02", "昨天 22:47", "5分钟前"], ["Today at 2:02 PM", "Yesterday at 10:47 PM", "5 min ago"])


def stamps42(rng, k, n):
    """n times of one day's thread, oldest first."""
    day = ui(rng, k, ["今天 ", "昨天 "], ["Today at ", "Yesterday at "])
    minute = rng.randrange(9 * 60, 20 * 60)
    times = []
    for _ in range(n):
        minute += rng.randrange(1, 45)
        times.append(day + "%02d:%02d" % divmod(minute % (24 * 60), 60))
    return times


def phone_bar(c, rng, fg):
    c.text(22, 12, "%d:%02d" % (rng.randrange(8, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 12, "4G  %d%%" % rng.randrange(15, 99), 12, fg, "chrome")


# ---------------------------------------------------------------- looks

def bp_team_server(rng, scale, fonts):
    """An esports team's chat server on a desktop: server icons, the channel list, messages with the name and a
    role tag above each, the team manager asking the art channel, and the member list with who is online."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.7)
    c = Canvas(1320, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 70, c.h, mix(bg, (0, 0, 0), 0.35))
    for i in range(6):
        c.circle(11, 14 + i * 62, 48, rng.choice([(88, 101, 242), (237, 66, 69), (59, 165, 93), (250, 166, 26)]))
    c.rect(70, 0, 230, c.h, mix(bg, panel, 0.5))
    c.text(86, 18, pick(rng, k, ["赤焰电竞 · 战队服务器"], ["Ember Wolves Esports"]), 14, fg, "chrome", bold=True)
    channels = ui(rng, k, [["# 公告", "# 训练赛", "# 美术需求", "# 周边", "语音一号"]],
                  [["# announcements", "# scrims", "# art-requests", "# merch", "Voice 1"]])
    for i, ch in enumerate(channels):
        if i == 2:
            c.rect(78, 60 + i * 34, 214, 30, mix(panel, fg, 0.1), radius=4)
        c.text(90, 66 + i * 34, ch, 14, fg if i == 2 else grey, "chrome")
    x, w = 320, 760
    c.text(x, 18, channels[2], 16, fg, "chrome", bold=True)
    c.rect(300, 54, 800, 1, mix(bg, fg, 0.15))
    roles = ui(rng, k, ["经理", "教练", "选手", "美术"], ["Manager", "Coach", "Player", "Artist"])
    posts = [(d[0], ui(rng, k, ["选手"], ["Player"]), pick(rng, k, CHATTER42, EN_CHATTER42), "meta"),
             (k["asker"], roles, "@%s %s" % (d[1], request_text2(rng, k, joined=rng.random() < 0.6)), "body")]
    if rng.random() < 0.7:
        posts.append((d[1], ui(rng, k, ["美术"], ["Artist"]), pick(rng, k, ACKS42, EN_ACKS42), "meta"))
    y = 80
    for (who, role, text, kind), when in zip(posts, stamps42(rng, k, len(posts))):
        dot(c, x, y, 40, rng, who)
        c.text(x + 54, y, who, 15, mix(fg, (250, 166, 26), 0.5) if kind == "body" else fg,
               "sender" if kind == "body" else "meta", bold=True)
        chip(c, x + 64 + c.width(who, 15, bold=True), y + 1, role, 10, fg, mix(panel, fg, 0.15), "chrome")
        c.text(x + 136 + c.width(who, 15, bold=True), y + 3, when, 11, grey, "time")
        y = lines_at(c, x + 54, y + 26, text, 15, fg, kind, w - 80, 1.5) + 24
    c.rect(x, c.h - 64, w, 44, mix(panel, fg, 0.06), radius=8)
    c.text(x + 16, c.h - 52, ui(rng, k, ["发消息到 #美术需求"], ["Message #art-requests"]), 13, grey, "chrome")
    mx = 1100
    c.rect(mx, 0, c.w - mx, c.h, mix(bg, panel, 0.5))
    c.text(mx + 16, 20, ui(rng, k, ["在线 — %d"], ["ONLINE — %d"]) % rng.randrange(5, 19), 11, grey, "chrome", bold=True)
    for i, who in enumerate([d[2], d[0], d[1], d[3], d[4]]):
        dot(c, mx + 16, 48 + i * 46, 30, rng, who)
        c.text(mx + 56, 54 + i * 46, fit(c, who, 13, c.w - mx - 64), 13, fg, "meta")
    return c, k["truth"]


def bp_onsale_page(rng, scale, fonts):
    """A concert promoter's ticketing back office: the show's page with headliner, venue, on-sale time and price
    tiers, the promoter's contact in the facts, and an internal notes box where the marketing lead asks design."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.25)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(226, 0, 116), (0, 120, 215), (255, 94, 0)])
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 16, pick(rng, k, ["声浪票务 · 主办后台"], ["Loudhouse Tickets · Promoter"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text(24, 78, pick(rng, k, ["「夜航」全国巡演 · 上海站"], ["NIGHT FERRY — UK Tour · Leeds"]), 24, fg, "chrome", bold=True)
    chip(c, 24, 118, ui(rng, k, ["预售中"], ["Presale live"]), 12, (255, 255, 255), (40, 170, 90), "chrome")
    facts = [(ui(rng, k, ["场馆"], ["Venue"]), pick(rng, k, ["梅赛德斯奔驰文化中心"], ["O2 Academy"])),
             (ui(rng, k, ["开票"], ["On sale"]), ui(rng, k, ["12月22日 12:00"], ["Fri 22 Dec, 10:00"])),
             (ui(rng, k, ["主办联系人"], ["Promoter contact"]), d[0]),
             (ui(rng, k, ["票务经理"], ["Box office"]), d[1])]
    for i, (label, value) in enumerate(facts):
        field(c, 24 + (i % 2) * 420, 158 + (i // 2) * 30, label, value, 14, fg, grey, "meta", 150)
    c.rect(24, 230, 560, 560, panel, radius=8)
    c.text(44, 248, ui(rng, k, ["票档"], ["Price tiers"]), 15, fg, "chrome", bold=True)
    for i, (tier, price) in enumerate(pick(rng, k, [[("内场", "¥1280"), ("看台A", "¥880"), ("看台B", "¥480")]],
                                           [[("Standing", "£45"), ("Circle", "£58"), ("VIP", "£120")]])):
        y = 290 + i * 50
        c.text(44, y, tier, 14, fg, "meta")
        c.text_right(560, y, price, 14, fg, "meta")
        c.text_right(460, y, ui(rng, k, ["已售 %d%%"], ["%d%% sold"]) % rng.randrange(10, 99), 12, grey, "meta")
    x = 610
    c.rect(x, 230, c.w - x - 24, 560, panel, radius=8)
    c.text(x + 20, 248, ui(rng, k, ["内部备注"], ["Internal notes"]), 15, fg, "chrome", bold=True)
    y = 290
    notes = [(d[1], pick(rng, k, ["座位图已更新", "VIP 加了 40 张"], ["Seat map updated", "Added 40 VIP"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body")]
    for (who, text, kind), when in zip(notes, stamps42(rng, k, 2)):
        y = lines_at(c, x + 20, y, text, 14, fg, kind, c.w - x - 80, 1.55) + 4
        c.text(x + 20, y, "— %s, %s" % (who, when), 12, grey, "sender" if kind == "body" else "meta")
        y += 40
    c.rect(x + 20, 720, c.w - x - 64, 44, mix(panel, fg, 0.05), radius=4)
    c.text(x + 32, 732, ui(rng, k, ["添加备注…"], ["Add a note…"]), 13, grey, "chrome")
    return c, k["truth"]


def bp_artist_mail(rng, scale, fonts):
    """A music festival's artist-relations mail read in a web client: From, To and Cc, the ask to the festival's
    design desk signed by the sender, and below it the artist's agent's earlier message quoted."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.2)
    c = Canvas(1120, 860, scale, panel, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, bg)
    c.text(20, 14, ui(rng, k, ["邮件 · 收件箱 (%d)"], ["Mail · Inbox (%d)"]) % rng.randrange(3, 60), 15, fg, "chrome", bold=True)
    subject = pick(rng, k, ["Re: 草莓音乐节 · 艺人物料"], ["Re: Harrowfield Festival — artist assets"])
    c.text(30, 74, subject, 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], "artists@harrowfieldfest.com"), "sender"),
            (ui(rng, k, ["收件人"], ["To"]), "design@harrowfieldfest.com", "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2023年12月15日 周五 16:20"], ["Fri, 15 Dec 2023 16:20"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 30, 118 + i * 26, label, value, 13, fg, grey, role, 80)
    c.rect(30, 230, c.w - 60, 1, mix(panel, fg, 0.2))
    y = 252
    c.text(30, y, pick(rng, k, ["设计组各位好，", "Hi design team,"], ["Hi design team,", "Hello all,"]), 15, fg, "meta")
    y = lines_at(c, 30, y + 36, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 100, 1.6) + 12
    y = lines_at(c, 30, y, pick(rng, k, ["艺人那边对配色比较在意，见下面经纪人的邮件。"],
                                ["The artist is particular about colours, see the agent's note below."]),
                 15, fg, "meta", c.w - 100, 1.6) + 20
    c.text(30, y, pick(rng, k, ["谢谢", "Cheers,"], ["Cheers,", "Thanks,"]), 15, fg, "meta")
    c.text(30, y + 26, k["asker"], 15, fg, "sender")
    c.text(30, y + 50, ui(rng, k, ["艺人统筹"], ["Artist Relations"]), 13, grey, "meta")
    y += 96
    quote = ui(rng, k, ["在 12月14日 周四 11:02，{a} 写道："], ["On Thu, 14 Dec at 11:02, {a} wrote:"]).format(a=d[0])
    c.text(30, y, quote, 13, grey, "meta")
    end = lines_at(c, 46, y + 28, pick(rng, k, ["我们艺人只接受黑白照片，logo 不能变形。另外乐队新专辑封面下周给到。"],
                                  ["Black and white photos only please, and no stretching the logo. "
                                   "New album art lands next week."]), 13, grey, "meta", c.w - 120, 1.6)
    c.rect(30, y + 26, 3, end - y - 26, mix(panel, fg, 0.3))
    return c, k["truth"]


def bp_patch_notes(rng, scale, fonts):
    """A game studio's tracker: the next patch's notes drafted on the left, and an art request card open on the
    right with the one asking under "Requested by", an artist assigned and a reviewer, and the ask as its body."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.5)
    c = Canvas(1300, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    title = pick(rng, k, ["星港 · 版本 2.7 · 更新公告草稿"], ["Starhaven · Patch 2.7 · notes draft"])
    c.text(20, 14, title, 15, fg, "chrome", bold=True)
    items = pick(rng, k, [["新英雄「霜语」上线", "排位赛匹配时间缩短", "修复商店偶发卡顿", "冬季活动「雪夜集市」开启"]],
                 [["New hero: Frostwhisper", "Ranked queue times reduced", "Fixed a rare shop freeze",
                   "Winter event: Snowlight Market"]])
    y = 80
    c.text(30, y, ui(rng, k, ["更新内容"], ["What's new"]), 18, fg, "chrome", bold=True)
    for item in items:
        y += 40
        c.text(30, y, "• " + item, 14, fg, "meta")
    byline = ui(rng, k, ["作者 {a} · 编辑于 {t}"], ["Written by {a} · edited {t}"])
    c.text(30, y + 50, byline.format(a=d[0], t=when42(rng, k)), 12, grey, "meta")
    x, w = 640, 630
    c.rect(x, 64, w, 710, panel, radius=8, outline=mix(panel, fg, 0.15))
    c.text(x + 20, 82, ui(rng, k, ["ART-%d"], ["ART-%d"]) % rng.randrange(100, 999), 12, grey, "chrome")
    c.text(x + 20, 104, fit(c, k["deliverable"], 20, w - 40), 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["提需求人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assignee"]), d[1], "meta"), (ui(rng, k, ["审核"], ["Reviewer"]), d[2], "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高"], ["High"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 20, 150 + i * 30, label, value, 14, fg, grey, role, 120)
    c.text(x + 20, 290, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, x + 20, 316, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 50, 1.6) + 24
    c.text(x + 20, y, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome", bold=True)
    y += 30
    if rng.random() < 0.7:
        c.text(x + 20, y, "%s · %s" % (d[1], when42(rng, k)), 12, grey, "meta")
        lines_at(c, x + 20, y + 22, pick(rng, k, ACKS42, EN_ACKS42), 14, fg, "meta", w - 50)
    return c, k["truth"]


def bp_overlay_order(rng, scale, fonts):
    """A creator marketplace's commissions table seen by an overlay artist: one row per commission with the client
    in its own column, the newest row opened under the table with the streamer's brief and the channel it is for."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.55)
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    purple = (145, 70, 255)
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, pick(rng, k, ["画师集 · 我的委托"], ["Pixelpost · Commissions"]), 18, purple, "chrome", bold=True)
    heads = ui(rng, k, [["委托人", "项目", "状态", "金额"]], [["Client", "Item", "Status", "Price"]])
    cols = [24, 300, 700, 960]
    c.rect(24, 80, c.w - 48, 40, mix(panel, fg, 0.06))
    for hx, h in zip(cols, heads):
        c.text(hx + 12, 90, h, 13, grey, "chrome", bold=True)
    others = pick(rng, k, [["头像重绘", "表情包 8 个", "开播动画"]], [["Avatar redraw", "8 emotes", "Starting soon screen"]])
    rows = [(d[i], others[i], ui(rng, k, ["进行中", "已完成", "待付款"], ["In progress", "Done", "Awaiting payment"]))
            for i in range(3)]
    rows.insert(0, (k["asker"], fit(c, k["deliverable"], 14, 380), ui(rng, k, ["新委托"], ["New"])))
    for i, (who, item, status) in enumerate(rows):
        y = 120 + i * 44
        c.rect(24, y, c.w - 48, 44, mix(panel, purple, 0.12) if i == 0 else panel)
        c.text(cols[0] + 12, y + 12, who, 14, fg, "sender" if i == 0 else "meta")
        c.text(cols[1] + 12, y + 12, item, 14, fg, "meta")
        c.text(cols[2] + 12, y + 12, status, 14, grey, "meta")
        c.text(cols[3] + 12, y + 12, pick(rng, k, ["¥%d"], ["$%d"]) % rng.randrange(40, 600), 14, fg, "meta")
    y = 330
    c.rect(24, y, c.w - 48, 400, panel, radius=8)
    c.text(44, y + 18, ui(rng, k, ["委托详情"], ["Commission details"]), 16, fg, "chrome", bold=True)
    label = ui(rng, k, ["频道"], ["Channel"])
    channel = "twitch.tv/" + rng.choice(["lunarpotato", "quietriot_gg", "mossbyte"])
    field(c, 44, y + 56, label, channel, 14, fg, grey, "meta", 100)
    c.text(44, y + 96, ui(rng, k, ["委托人留言"], ["Message from the client"]), 13, grey, "chrome", bold=True)
    yy = lines_at(c, 44, y + 122, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 140, 1.6) + 16
    if rng.random() < 0.6:
        lines_at(c, 44, yy, pick(rng, k, ["配色参考我的头像，紫色系", "想要像素风"], ["Match my purple branding", "Pixel-art style please"]),
                 15, fg, "meta", c.w - 140)
    chip(c, c.w - 200, y + 350, ui(rng, k, ["接受委托"], ["Accept"]), 14, (255, 255, 255), purple, "chrome")
    return c, k["truth"]


def bp_season_thread(rng, scale, fonts):
    """A theatre's intranet discussion about next season's brochure: the thread's title and starter, posts each
    with a byline and a post number, the box office and a director chatting, the marketing manager's ask among
    them; now and then a phone photo of the office monitor."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.2)
    c = Canvas(1100, 840, scale, bg, fonts)
    d = k["decoys"]
    wine = (140, 30, 50)
    c.rect(0, 0, c.w, 54, wine)
    c.text(24, 15, pick(rng, k, ["红砖剧院 · 内部论坛"], ["Redbrick Playhouse · Staff forum"]), 17, (255, 255, 255), "chrome",
           bold=True)
    c.text(24, 76, pick(rng, k, ["2024–25 演出季宣传册"], ["2024/25 season brochure"]), 22, fg, "chrome", bold=True)
    c.text(24, 110, ui(rng, k, ["发起人 {a} · %d 条回复"], ["Started by {a} · %d replies"]).format(a=d[0]) % rng.randrange(3, 12),
           13, grey, "meta")
    posts = [(d[0], pick(rng, k, ["新季剧目定了，八部戏，名单在附件里", "导演们的照片我周一收齐"],
                         ["Season is locked: eight shows, list attached", "Directors' headshots in by Monday"]), "meta"),
             (d[1], pick(rng, k, CHATTER42, EN_CHATTER42), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.6:
        posts.append((d[2], pick(rng, k, ACKS42, EN_ACKS42), "meta"))
    y = 146
    for i, ((who, text, kind), when) in enumerate(zip(posts, stamps42(rng, k, len(posts)))):
        c.rect(24, y, c.w - 48, 1, mix(bg, fg, 0.15))
        c.text(24, y + 12, "#%d" % (i + 1), 12, grey, "chrome")
        c.text(70, y + 12, who, 14, fg, "sender" if kind == "body" else "meta", bold=True)
        c.text_right(c.w - 24, y + 12, when, 12, grey, "time")
        y = lines_at(c, 70, y + 42, text, 15, fg, kind, c.w - 140, 1.6) + 22
    c.rect(24, c.h - 90, c.w - 48, 64, panel, radius=6, outline=mix(panel, fg, 0.2))
    c.text(40, c.h - 70, ui(rng, k, ["回复此帖…"], ["Reply to this thread…"]), 13, grey, "chrome")
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def bp_ktv_chat(rng, scale, fonts):
    """A karaoke chain's store managers' group in a compact desktop chat: each message one "name: text" run with a
    time before it, stores' names in the member list, the head office's promo lead asking for the month's artwork."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.3)
    c = Canvas(1040, 700, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, panel)
    c.text(20, 12, pick(rng, k, ["欢唱汇KTV · 门店店长群 (%d)"], ["SingSong Karaoke · store managers (%d)"]) % rng.randrange(12, 40),
           15, fg, "chrome", bold=True)
    side = 250
    c.rect(c.w - side, 46, side, c.h - 46, mix(bg, panel, 0.5))
    c.text(c.w - side + 16, 60, ui(rng, k, ["群成员"], ["Members"]), 13, grey, "chrome", bold=True)
    stores = pick(rng, k, [["徐汇店", "五角场店", "万象城店", "总部"]], [["Soho", "Camden", "Brixton", "Head office"]])
    form = "%s (%s)" if k["english"] else "%s（%s）"
    for i, who in enumerate([d[0], d[1], d[2], d[3]]):
        c.text(c.w - side + 16, 90 + i * 30, fit(c, form % (who, stores[i]), 13, side - 30), 13, fg, "meta")
    msgs = [(d[0], pick(rng, k, CHATTER42, EN_CHATTER42), "meta"),
            (d[2], pick(rng, k, ["本周包厢入座率 78%", "周末欢唱套餐卖爆了"],
                        ["Room bookings up 20% this week", "Weekend deal sold out"]), "meta"),
            (k["asker"], request_text2(rng, k, joined=True), "body")]
    if rng.random() < 0.7:
        msgs.append((d[1], pick(rng, k, ACKS42, EN_ACKS42), "meta"))
    y, w = 70, c.w - side - 40
    colon = ": " if k["english"] else "："
    minute = rng.randrange(9 * 60, 20 * 60)
    for who, text, kind in msgs:
        minute += rng.randrange(1, 40)
        c.text(20, y, "%02d:%02d" % divmod(minute, 60), 12, grey, "time")
        y = lines_at(c, 20, y + 20, who + colon + text, 14, fg, kind, w, 1.55) + 14
    c.rect(0, c.h - 120, c.w - side, 1, mix(bg, fg, 0.15))
    chip(c, c.w - side - 90, c.h - 44, ui(rng, k, ["发送"], ["Send"]), 13, (255, 255, 255), (18, 150, 219), "chrome")
    return c, k["truth"]


def bp_fanclub_form(rng, scale, fonts):
    """A fan club's order form for an event's goods, submitted on a phone: the idol and the club's president named
    in the form's head, the contact filling it in as a label and value, the wanted size and date as fields, and
    a card footer with who sent it and when."""
    k = content42(rng)
    bg, panel, fg, grey = theme42(rng, 0.3)
    c = Canvas(420, 900, scale, bg, fonts)
    d = k["decoys"]
    pink = (236, 72, 153)
    phone_bar(c, rng, fg)
    c.rect(0, 40, c.w, 120, pink)
    white = (255, 255, 255)
    c.text(20, 56, pick(rng, k, ["星河后援会 · 应援物料申请"], ["Starlight Fan Club · event order"]), 16, white, "chrome", bold=True)
    c.text(20, 88, fit(c, ui(rng, k, ["会长：{p}"], ["President: {p}"]).format(p=d[0]), 13, c.w - 40), 13, white, "meta")
    c.text(20, 114, pick(rng, k, ["生日应援会 · 12月30日"], ["Birthday meetup · 30 Dec"]), 13, white, "meta")
    c.rect(16, 180, c.w - 32, 620, panel, radius=10)
    rows = [(ui(rng, k, ["联系人"], ["Contact"]), k["asker"], "sender"),
            (ui(rng, k, ["需要的物料"], ["What you need"]), k["ask"], "body"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["不确定"], ["Not sure"]),
             "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or ui(rng, k, ["都可以"], ["Flexible"]), "body" if due(k) else "meta")]
    y = 200
    for label, value, role in rows:
        c.text(34, y, label, 12, grey, "chrome")
        y = lines_at(c, 34, y + 22, value, 15, fg, role, c.w - 80, 1.5) + 16
        c.rect(34, y - 8, c.w - 68, 1, mix(panel, fg, 0.12))
    c.text(34, y + 6, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    lines_at(c, 34, y + 28, pick(rng, k, ["应援色是星河蓝，别用粉色"], ["Our colour is galaxy blue, not pink"]), 14, fg, "meta", c.w - 80)
    footer = ui(rng, k, ["{a} 提交于 {t}"], ["Sent by {a} · {t}"]).format(a=k["asker"], t=when42(rng, k))
    c.text(34, 760, fit(c, footer, 12, c.w - 80), 12, grey, "sender")
    return c, k["truth"]


LOOKS42 = {name[3:]: f for name, f in globals().items() if name.startswith("bp_")}


if __name__ == "__main__":
    novel.main_of(LOOKS42, "novel42.")
