#!/usr/bin/python3 -B
"""A ninetieth group of screens, all from live streamers, influencers and
talent agencies (a creator agency's live-ops group chat on a phone, a talent
manager's mail about a brand tie-in with the brand's earlier mail quoted, a
shared schedule sheet of the week's streams where one row asks for design
work, a creator platform's direct messages on the desktop, a streamer's live
console with a shared-file toast in its corner, a creators' forum post with
its comments, an agency's deals board with one record open beside it, a
live-selling run sheet photographed with a sticky note on it), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel90.py --out DIR [--seed novel90] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel90.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON90 = "罗邱侯孟熊秦江史顾邵万钱严"
RARE90 = "蒉戈"
GIVEN90 = ["予希", "安柠", "知鸢", "芊语", "一宸", "星禾", "嘉茵", "梓琳", "沐晞", "星澈", "语汐", "芷柠"]
EN_FIRST90 = ["Kaylee", "Brayden", "Nevaeh", "Ryker", "Jayden", "Skylar", "Zaylee", "Tenley", "Kenzie", "Paxton", "Brynlee",
              "Saylor"]
EN_LAST90 = ["Quarles", "Hollister", "Kincaid", "Montgomery", "Langford", "Kessler", "Sterling", "Dempsey", "Stroud", "Mercer",
             "Rooker", "Radclyffe", "Kittredge", "Sherwin", "Coleridge", "Brantley"]
PINYIN90 = ["Qiu Yuxi", "Hou Anning", "Meng Xinghe", "Xiong Zhiyuan", "Shao Qianyu", "Yan Yichen"]

# backdrops and boards are measured large, cards small, decks as pages, stream graphics and badges in pixels
LARGE90 = ([("3.5米×2.2米", "3.5m×2.2m"), ("宽2.6米 高1.7米", "2.6m×1.7m"), ("95×135厘米", "95cm×135cm"), ("640×1720mm", "640mm×1720mm")],
           [("3.5m x 2.2m", "3.5m×2.2m"), ("95 x 135 cm", "95cm×135cm"), ("640 x 1720 mm", "640mm×1720mm"),
            ("2.6m wide x 1.7m", "2.6m×1.7m")])
SMALL90 = ([("85×135毫米", "85mm×135mm"), ("B7 单面", "B7"), ("95×62mm", "95mm×62mm"), ("13×21cm", "13cm×21cm")],
           [("85 x 135 mm", "85mm×135mm"), ("B7, one side", "B7"), ("95 by 62mm", "95mm×62mm")])
PAGE90 = ([("A4 横版 8页", "A4"), ("200×260毫米", "200mm×260mm"), ("16:9 幻灯片", "16:9")],
          [("A4 landscape, 8 pages", "A4"), ("200 x 260 mm", "200mm×260mm"), ("16:9 slides", "16:9")])
WIDE90 = ([("1080×2280竖屏", "1080×2280"), ("2400*1350", "2400×1350"), ("1920×1200", "1920×1200")],
          [("1080 x 2280 px", "1080×2280"), ("2400x1350", "2400×1350"), ("1920 x 1200", "1920×1200")])
ICON90 = ([("144×144像素", "144×144"), ("640×640", "640×640"), ("84*84", "84×84")],
          [("144 x 144 px", "144×144"), ("640x640", "640×640"), ("84 x 84", "84×84")])

# what each look's asker is most likely to want, each with the sizes it is measured in (kit90)
CHAT90 = [(("直播间立牌背景墙", "立牌背景墙"), ("live room backdrop wall", "backdrop wall"), LARGE90),
          (("开播倒计时竖图", "倒计时竖图"), ("going-live countdown card", "countdown card"), WIDE90),
          (("粉丝灯牌抽奖贴纸", "抽奖贴纸"), ("giveaway sticker strip", "sticker strip"), SMALL90)]
MAIL90 = [(("联名礼盒外包装", "联名礼盒"), ("co-branded mailer box", "mailer box"), SMALL90),
          (("粉丝见面会签名板", "签名板"), ("meet-and-greet signing board", "signing board"), LARGE90),
          (("品牌合作方案首页", "方案首页"), ("sponsorship deck front page", "deck front page"), PAGE90)]
SHEET90 = [(("商品价签快闪卡", "价签快闪卡"), ("product price flash card", "price flash card"), SMALL90),
           (("主播口播提示板", "口播提示板"), ("host cue board", "cue board"), LARGE90),
           (("整点秒杀角标", "秒杀角标"), ("on-the-hour flash sale badge", "flash sale badge"), ICON90)]
DM90 = [(("频道主页横幅", "主页横幅"), ("channel header banner", "header banner"), WIDE90),
        (("短视频封面套版", "封面套版"), ("video thumbnail kit", "thumbnail kit"), WIDE90),
        (("粉丝团专属徽章", "专属徽章"), ("fan club membership badge", "membership badge"), ICON90)]
LIVE90 = [(("下播鸣谢卡", "鸣谢卡"), ("end-of-stream shout-out card", "shout-out card"), WIDE90),
          (("礼物榜单周报图", "榜单周报"), ("weekly top gifters graphic", "top gifters"), WIDE90),
          (("直播间角标水印", "角标水印"), ("corner watermark bug", "watermark bug"), ICON90)]
FORUM90 = [(("直播画面边框全套", "画面边框"), ("full stream overlay kit", "overlay kit"), WIDE90),
           (("暂离中画面", "暂离中画面"), ("be-right-back screen", "be-right-back"), WIDE90),
           (("打赏提示动画", "打赏提示"), ("tip alert animation", "tip alert"), ICON90)]
BOARD90 = [(("签约官宣海报", "官宣海报"), ("signing announcement graphic", "signing announcement"), WIDE90),
           (("达人媒体资料卡", "媒体资料卡"), ("creator media kit", "media kit"), PAGE90),
           (("年度创作者盛典邀请函", "盛典邀请函"), ("creator gala invitation", "gala invitation"), SMALL90)]
PAPER90 = [(("直播台桌卡", "直播台桌卡"), ("host desk nameplate", "desk nameplate"), SMALL90),
           (("背景泡沫展板", "泡沫展板"), ("foam board backdrop", "foam board"), LARGE90),
           (("主播手举牌", "手举牌"), ("handheld promo paddle", "promo paddle"), SMALL90)]

ASKS90 = ["想找设计帮忙做一套{d}", "{d}得重新设计，谁有空接", "运营这边要一个{d}", "拜托设计老师出个{d}"]
EN_ASKS90 = ["Could design whip up a {d}?", "We're after a {d} for the channel", "Anyone free to make a {d}?",
             "Need a designer on a {d}"]
SIZE_FORMS90 = ["画面按{s}来", "源文件做{s}"]
EN_SIZE_FORMS90 = ["canvas is {s}", "render it at {s}"]
DEADLINES90 = [("今晚十点下播前", "今晚十点下播"), ("周四彩排前", "周四彩排"), ("12月24日中午前", "12月24日中午"), ("年货节预热前", "年货节预热"),
               ("官宣前一天", "官宣前一天"), ("后天开播前", "后天开播")]
EN_DEADLINES90 = [("before Friday's 8pm stream", "Friday's 8pm stream"), ("by the 22nd at noon", "22nd at noon"),
                  ("before the sponsor call on Thursday", "sponsor call on Thursday"), ("by Sunday's subathon", "Sunday's subathon"),
                  ("ahead of the announcement on the 28th", "announcement on the 28th")]
DEADLINE_FORMS90 = ["{t}要挂到直播间", "{t}务必交付", "争取{t}给到"]
EN_DEADLINE_FORMS90 = ["needs to be live {t}", "{t} at the very outside", "all set {t} please"]
CHATTER90 = ["今晚在线破万了，辛苦大家", "补光灯坏了一个，明天换新的", "样品到了在二号仓", "下播后复盘别走", "后台敏感词表又更新了"]
EN_CHATTER90 = ["Ring light is flickering again", "Samples arrived, they're on shelf B", "Stay on after stream for the recap",
                "Blocked words list updated, check the pins"]
ACKS90 = ["好的，先给你出两版", "行，素材包丢我", "晚上下播前给你看", "明白，按品牌色来"]
EN_ACKS90 = ["On it, drafts after stream", "Sure, drop me the assets", "Can do, I'll match the brand kit", "Yep, I'll mock a couple up"]


person90 = novel.person_of(EN_FIRST90, EN_LAST90, PINYIN90, ["Qiu", "Hou", "Meng"], RARE90, COMMON90, GIVEN90, rare_share=0.02)


WORDS90 = dict(person=person90, asks=(ASKS90, EN_ASKS90), deadlines=(DEADLINES90, EN_DEADLINES90),
               size_forms=(SIZE_FORMS90, EN_SIZE_FORMS90), deadline_forms=(DEADLINE_FORMS90, EN_DEADLINE_FORMS90), mend=novel.as_written)


content90 = novel.content_of(WORDS90, EN_FIRST90, EN_LAST90)


def kit90(rng, table):
    """(deliverables, sizes) for content90: one of a look's deliverables with the sizes it is measured in."""
    zh, en, sizes = rng.choice(table)
    return ([zh], [en]), sizes


def when90(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "21:48", "昨天 23:06"], ["just now", "9 min ago", "9:48 PM", "Yesterday 11:06 PM"])


def colon90(k):
    return ": " if k["ui_en"] else "："


HAND90 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


def in_hand90(c, measure):
    """measure(canvas) done in the pen's fonts, as pen_text draws, on a scratch canvas of c's scale."""
    return measure(Canvas(1, 1, c.s, (0, 0, 0), HAND90))


# ---------------------------------------------------------------- looks

def cx_ops_group(rng, scale, fonts):
    """A creator agency's live-ops group chat on a phone: the group notice by its owner, a system line of who invited
    whom, a voice note, chatter, the asker's request in one bubble or two with her name above and an @ to the
    designer, and the logged-in user's own reply on the right."""
    k = content90(rng, *kit90(rng, CHAT90))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["耀芒·直播运营(%d)"], ["Glowmark live ops (%d)"]) % rng.randrange(12, 60), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["群公告 · {n}："], ["Notice · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["今晚八点主号开播，全员到岗", "周末两场连播，排班看群文件"],
                              ["Main channel live at 8 tonight, all hands", "Double stream this weekend, rota in files"]),
                       12, c.w - 28), 12, fg, "meta")
    parts = said(rng, k, joined=rng.random() < 0.5).split("\n")
    at = "@%s " % d[2]
    items = [("sys", ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b} to the group"]).format(a=d[0], b=d[4]), "meta"),
             (d[1], pick(rng, k, CHATTER90, EN_CHATTER90), "meta"),
             (d[3], ui(rng, k, ["[语音] 14\""], ["[Voice] 0:14"]), "meta"),
             (d[5], pick(rng, k, ["今晚的场景搭好了，大家看看", "新到的补光灯装上了"], ["Tonight's set is up, have a look",
                                                                       "New key light is in"]), "photo"),
             ("time", when90(rng, k), "time"),
             (k["asker"], pick(rng, k, ["{c}那边确认了，下周开专场", "跟大家说下，{c}的专场定了"],
                               ["{c}'s showcase stream is confirmed for next week", "Heads up: {c}'s showcase is on"])
              .format(c=d[1]), "meta")]
    items += [(k["asker"], (at if i == 0 else "") + p, "body") for i, p in enumerate(parts)]
    items.append(("me", pick(rng, k, ACKS90, EN_ACKS90), "meta"))
    y = 120
    prev = None
    for name, text, role in items:
        if name in ("sys", "time"):
            size = 11
            tw = c.width(text, size)
            if name == "sys":
                c.rect((c.w - tw) / 2 - 8, y - 3, tw + 16, 20, mix(th["bg"], fg, 0.08), radius=4)
            c.text((c.w - tw) / 2, y, text, size, grey, role)
            y += 30
            continue
        if name == "me":
            gen.avatar(c, c.w - 48, y, 36, rng, "")
            y = bubble(c, 0, y, text, 14, 240, fg, th["own"], role, right=c.w - 56) + 16
            continue
        if name != prev:
            gen.avatar(c, 12, y, 36, rng, name)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            y += 16
        prev = name
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "meta" if role == "photo" else role) + 14
        if role == "photo":
            c.rect(56, y - 6, 160, 110, mix(rng.choice(gen.AVATARS), th["bg"], 0.3), radius=6)
            y += 112
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_tiein_mail(rng, scale, fonts):
    """A talent manager's mail about a brand tie-in in a single-pane web mail: a header block with From, To, Cc and
    Date rows, the request about the creator she manages, her signature, and the brand's earlier mail quoted under
    a divider."""
    k = content90(rng, *kit90(rng, MAIL90))
    c = Canvas(1100, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (112, 116, 126), (226, 228, 233)
    accent = rng.choice([(214, 48, 96), (30, 110, 210), (110, 70, 190)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (248, 248, 250))
    c.rect(0, 54, c.w, 1, rule)
    c.text(24, 16, ui(rng, k, ["耀芒传媒 · 企业邮箱"], ["Glowmark Talent · Mail"]), 16, accent, "chrome", bold=True)
    c.text(300, 19, ui(rng, k, ["回复   全部回复   转发   删除   标记"], ["Reply   Reply all   Forward   Delete   Flag"]), 13, grey,
           "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["收件箱 · 第 3 封，共 41 封"], ["Inbox · 3 of 41"]), 12, grey, "chrome")
    x, w = 60, c.w - 120
    subject = pick(rng, k, ["【联名】品牌合作物料需求", "关于下月品牌联名的设计"], ["Brand tie-in: design needed",
                                                                   "Next month's collab - artwork"])
    c.text(x, 78, subject, 21, fg, "meta", bold=True)
    c.rect(x, 120, w, 118, (250, 250, 252), radius=6, outline=rule)
    mail = "%s@%s" % (rng.choice(["talent", "mgmt", "partners"]), rng.choice(["glowmark.tv", "yaomang-media.cn"]))
    labels = ui(rng, k, [("发件人", "收件人", "抄送", "时间")], [("From", "To", "Cc", "Date")])
    c.text(x + 18, 134, labels[0], 13, grey, "chrome")
    c.text(x + 90, 133, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 96 + c.width(k["asker"], 14, True), 134, "<%s>" % mail, 12, grey, "meta")
    field(c, x + 18, 160, labels[1], ui(rng, k, ["{a}（设计组）"], ["{a} (Design)"]).format(a=d[0]), 13, fg, grey, "meta", 72)
    field(c, x + 18, 186, labels[2], ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[2], b=d[3]), 13, fg, grey, "meta", 72)
    field(c, x + 18, 212, labels[3], ui(rng, k, ["2025年12月16日 周二 18:20"], ["Tue 16 Dec 2025, 6:20 PM"]), 13, fg, grey, "time", 72)
    y = 262
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hey {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["{c}和品牌那边的联名基本定了，品牌方的要求在下面原邮件里。",
                                        "我们家{c}下个月和品牌联名，细节看下面转来的邮件。"],
                                       ["{c}'s tie-in with the brand is confirmed; their notes are in the mail below.",
                                        "We've landed a collab for {c} next month - details from the brand below."]).format(c=d[5]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["辛苦啦，有问题随时叫我。", "谢谢！"], ["Thanks so much!", "Cheers, shout with any questions."]),
                 14, fg, "meta", w) + 10
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["艺人经纪 · 耀芒传媒"], ["Talent Manager · Glowmark Talent"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 13%d"], ["Mob 07%d"]) % rng.randrange(100000000, 999999999), 12, grey, "meta")
    y += 82
    c.text(x, y, ui(rng, k, ["------------------ 原始邮件 ------------------"], ["-------- Original message --------"]), 12, grey,
           "chrome")
    y += 26
    brand = rng.choice(["pr@", "collab@"]) + rng.choice(["velvetmoss.com", "qingcha-lab.cn", "northpeak-audio.com"])
    for label, value in ((ui(rng, k, ["发件人："], ["From: "]), "%s <%s>" % (d[1], brand)),
                         (ui(rng, k, ["发送时间："], ["Sent: "]), ui(rng, k, ["2025年12月12日 10:02"], ["Fri 12 Dec 2025 10:02"])),
                         (ui(rng, k, ["收件人："], ["To: "]), k["asker"])):
        c.text(x, y, label + value, 12, grey, "meta")
        y += 20
    y += 8
    lines_at(c, x, y, pick(rng, k, ["联名款下月中旬上线，需要达人配合拍一组开箱，品牌主色请用附件里的色号，logo 不要变形。",
                                    "我们这边预算已批，上线前两周要拿到物料做内部过审，品牌手册附在后面。"],
                                   ["The collab drops mid-January; we'd love an unboxing shoot, brand colours are in the "
                                    "attached guide and please keep the logo unstretched.",
                                    "Budget is signed off on our side; we need artwork two weeks before launch for internal "
                                    "review. Brand book attached."]), 13, grey, "meta", w)
    for i, f in enumerate(pick(rng, k, [["品牌手册.pdf", "联名款产品图.zip"]], [["brand_book.pdf", "product_shots.zip"]])):
        c.rect(x + i * 220, c.h - 64, 204, 40, (246, 247, 250), radius=6, outline=rule)
        c.rect(x + i * 220 + 10, c.h - 54, 20, 20, accent, radius=3)
        c.text(x + i * 220 + 40, c.h - 53, f, 12, fg, "chrome")
    return c, k["truth"]


def cx_stream_sheet(rng, scale, fonts):
    """A shared online sheet of the week's streams: date, slot, host, floor manager, what the stream needs, its size,
    when it is needed, who raised it and its state; the other rows reuse last week's material, one row is the asker's
    design request with the size and date in their own cells; the sheet's owner and who else is in it shown on top."""
    k = content90(rng, *kit90(rng, SHEET90), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 480, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(16, 124, 80), (22, 100, 220), (214, 80, 40)])
    d = k["decoys"]
    title = ui(rng, k, ["12月第三周 排播表"], ["Stream schedule · week 51"])
    c.rect(0, 0, c.w, 44, (249, 251, 253))
    c.rect(14, 10, 24, 24, accent, radius=3)
    c.text(48, 12, title, 16, fg, "chrome")
    c.text(48 + c.width(title, 16) + 16, 15, ui(rng, k, ["创建者：{n}"], ["Created by {n}"]).format(n=d[0]), 12, grey, "meta")
    c.text_right(c.w - 110, 14, ui(rng, k, ["{n} 也在看"], ["{n} is here"]).format(n=d[5]), 11, grey, "meta")
    c.rect(c.w - 96, 8, 82, 28, accent, radius=14)
    c.text(c.w - 80, 13, ui(rng, k, ["分享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.text(14, 52, ui(rng, k, ["文件  编辑  视图  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 12, grey, "chrome")
    c.rect(0, 74, c.w, 30, (241, 243, 244))
    c.text(14, 80, "fx", 12, grey, "chrome")
    c.rect(40, 74, 1, 30, rule)
    heads = ui(rng, k, [["日期", "时段", "主播", "场控", "物料需求", "尺寸", "要求完成", "提需求人", "状态"]],
               [["Date", "Slot", "Host", "Floor", "Needs", "Size", "Needed by", "Raised by", "Status"]])
    widths = [64, 104, 116, 110, 300, 120, 210, 150, 100]
    x0, y0 = 46, 110
    c.rect(0, y0, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGHI"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    hosts = [d[1], d[2], d[1], d[3]]
    slots = ["19:00-22:00", "12:00-14:00", "20:00-23:30", "10:00-12:00", "19:30-22:00"]
    reuse = ui(rng, k, [["沿用上周", "无", "沿用上周背景", "—"]], [["Reuse last week", "None", "Same as Tue", "—"]])
    states = ui(rng, k, [["已排", "已确认", "待定"]], [["Booked", "Confirmed", "TBC"]])
    rows = [["12/%02d" % (15 + i), slots[i % 4], hosts[i % 4], d[4] if i % 2 else d[0], rng.choice(reuse), "—", "—", "—",
             rng.choice(states), "meta"] for i in range(6)]
    gear = pick(rng, k, [["补光灯 2 台", "试用装 30 份到仓", "领夹麦换新"]],
                [["Two extra ring lights", "30 trial packs to the studio", "New lapel mic"]])
    for i, j in enumerate(rng.sample(range(6), 2)):  # needs that are not design work, raised by others
        rows[j][4:9] = [gear[i], "—", "—", d[5] if i == 0 else d[3], ui(rng, k, ["已处理"], ["Done"])]
    target = rng.randrange(1, 6)
    ask = said(rng, k, size=False, deadline=False)
    rows.insert(target, ["12/%02d" % (15 + target), slots[4], rng.choice(hosts), d[4], ask, dash(k["size_text"]),
                         dash(due(k)), k["asker"], ui(rng, k, ["待设计"], ["Needs design"]), "body"])
    for i, r in enumerate(rows[target + 1:]):
        r[0] = "12/%02d" % (16 + target + i)
    y = y0 + 24
    for n, r in enumerate([heads + ["chrome"]] + rows):
        lines = wrap(c, r[4], 13, widths[4] - 16) or [""]
        when = wrap(c, r[6], 13, widths[6] - 16) or [""]
        rh = max(30, 12 + 20 * max(len(lines), len(when)))
        c.rect(0, y, 46, rh, (248, 249, 250))
        c.text(14, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else (243, 246, 250), outline=rule)
            role = r[9]
            if role == "body" and col in (0, 1, 2, 3, 8):
                role = "meta"
            if role == "body" and col == 7:
                role = "sender"
            if col in (4, 6):
                for j, line in enumerate(lines if col == 4 else when):
                    c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            else:
                c.text(x + 8, y + 7, fit(c, r[col], 13, w - 14), 13, fg, role, bold=not n)
            x += w
        if r[9] == "body":
            ex = x0 + sum(widths[:7])
            c.rect(ex - 1, y - 1, widths[7] + 2, rh + 2, None, outline=accent)
            c.rect(ex + 1, y + 1, widths[7] - 2, rh - 2, None, outline=accent)
        y += rh
    while y + 30 < c.h - 32:  # the sheet's empty rows
        c.rect(0, y, 46, 30, (248, 249, 250))
        x = x0
        for w in widths:
            c.rect(x, y, w, 30, (255, 255, 255), outline=rule)
            x += w
        y += 30
    c.text(52, 80, k["asker"], 12, fg, "meta")
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    c.text(50, c.h - 24, ui(rng, k, ["排播   达人档期   样品登记"], ["Schedule   Creator diary   Samples"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_creator_dm(rng, scale, fonts):
    """A creator platform's direct messages on the desktop: the conversation list, the open conversation headed with
    the asker's name and role, her messages on the left about the creator she manages and the request, the signed-in
    designer's reply on the right, and the signed-in name in the corner."""
    k = content90(rng, *kit90(rng, DM90))
    dark = rng.random() < 0.35
    bg, panel, side = ((22, 23, 28), (32, 34, 40), (28, 29, 35)) if dark else ((255, 255, 255), (246, 247, 249), (250, 250, 252))
    fg, grey = ((228, 230, 236), (140, 144, 156)) if dark else ((28, 30, 36), (118, 122, 132))
    accent = rng.choice([(250, 60, 90), (120, 80, 240), (0, 160, 200)])
    c = Canvas(1280, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 64, c.h, mix(bg, (0, 0, 0), 0.25) if dark else (238, 239, 243))
    c.rect(14, 16, 36, 36, accent, radius=10)
    c.text(21, 22, "L", 20, (255, 255, 255), "chrome", bold=True)
    for i in range(5):
        c.rect(22, 90 + i * 56, 20, 20, mix(panel, grey, 0.5), radius=5)
    c.rect(64, 0, 320, c.h, side)
    c.rect(383, 0, 1, c.h, mix(bg, grey, 0.3))
    c.text(84, 20, ui(rng, k, ["私信"], ["Messages"]), 19, fg, "chrome", bold=True)
    c.rect(84, 58, 280, 32, panel, radius=16)
    c.text(100, 65, ui(rng, k, ["搜索联系人"], ["Search"]), 13, grey, "chrome")
    ack = pick(rng, k, ACKS90, EN_ACKS90)
    convs = [(d[3], pick(rng, k, ["合同扫描件发你了", "下周的样品寄到公司"], ["Sent the signed contract", "Samples go to the office next week"])),
             (k["asker"], ui(rng, k, ["你：{a}"], ["You: {a}"]).format(a=ack)),
             (d[4], pick(rng, k, CHATTER90, EN_CHATTER90)),
             (d[1], pick(rng, k, ["[图片]", "收到，谢谢"], ["[Photo]", "Got it, thanks"])),
             (d[5], pick(rng, k, ["周末那场你来吗", "直播回放链接"], ["Coming to Saturday's stream?", "Replay link"]))]
    rng.shuffle(convs)
    for i, (who, prev) in enumerate(convs):
        y = 108 + i * 72
        if who == k["asker"]:
            c.rect(64, y - 6, 319, 68, mix(side, accent, 0.12))
        dot(c, 80, y + 4, 40, rng, who)
        c.text(132, y + 2, fit(c, who, 14, 170), 14, fg, "meta", bold=True)
        c.text_right(370, y + 4, ui(rng, k, [["18:40", "昨天", "周一", "12/11", "12/09"][i]],
                                    [["6:40 PM", "Yesterday", "Mon", "11 Dec", "9 Dec"][i]]), 11, grey, "time")
        c.text(132, y + 26, fit(c, prev, 12, 236), 12, grey, "meta")
    x = 384
    c.rect(x, 0, c.w - x, 72, bg)
    c.rect(x, 72, c.w - x, 1, mix(bg, grey, 0.3))
    dot(c, x + 24, 16, 40, rng, k["asker"])
    c.text(x + 76, 14, k["asker"], 16, fg, "sender", bold=True)
    c.text(x + 76, 40, ui(rng, k, ["经纪人 · 耀芒传媒"], ["Talent manager · Glowmark Talent"]), 12, grey, "meta")
    c.text_right(c.w - 24, 26, ui(rng, k, ["当前账号：{n}（设计）"], ["Signed in as {n} (design)"]).format(n=d[2]), 12, grey, "meta")
    other = mix(panel, fg, 0.04)
    own = mix(bg, accent, 0.8) if not dark else mix(bg, accent, 0.6)
    y = 96
    for t, msgs in ((ui(rng, k, ["周一 15:10"], ["Mon 3:10 PM"]),
                     [("l", pick(rng, k, ["上次那版直播封面点击率很高，品牌方很满意", "合同那边走完了，周五前盖章"],
                                 ["Last month's thumbnails did really well, the brand was thrilled",
                                  "Contract's through, stamped by Friday"]), "meta"),
                      ("r", pick(rng, k, ["太好了！", "收到～"], ["Amazing!", "Great, thanks"]), "meta")]),
                    (ui(rng, k, ["今天 18:32"], ["Today 6:32 PM"]), None)):
        c.text(x + (c.w - x - c.width(t, 11)) / 2, y, t, 11, grey, "time")
        y += 30
        if msgs is None:
            break
        for side_, text, role in msgs:
            if side_ == "l":
                y = bubble(c, x + 30, y, text, 14, 420, fg, other, role, pad=12) + 10
            else:
                y = bubble(c, 0, y, text, 14, 420, (255, 255, 255), own, role, right=c.w - 30, pad=12) + 10
        y += 14
    msgs = [("l", pick(rng, k, ["{c}这周涨粉很猛，下个月要做一场专场", "{c}的频道要改版了，整体风格换一下"],
                       ["{c} grew like mad this week, we're planning a milestone stream", "{c}'s channel is getting a refresh"])
             .format(c=d[0]), "meta")]
    msgs += [("l", p, "body") for p in said(rng, k, joined=rng.random() < 0.5).split("\n")]
    msgs.append(("l", pick(rng, k, ["素材在共享盘，品牌色{n}会发你", "参考图我让{n}整理一下"],
                           ["Assets are in the shared drive, {n} will send the colours", "I'll get {n} to pull some references"])
                 .format(n=d[1]), "meta"))
    msgs.append(("r", ack, "meta"))
    for side_, text, role in msgs:
        if side_ == "l":
            y = bubble(c, x + 30, y, text, 14, 420, fg, other, role, pad=12) + 10
        else:
            y += 6
            y = bubble(c, 0, y, text, 14, 420, (255, 255, 255), own, role, right=c.w - 30, pad=12) + 10
    c.rect(x, c.h - 70, c.w - x, 1, mix(bg, grey, 0.3))
    c.rect(x + 24, c.h - 56, c.w - x - 140, 40, panel, radius=20)
    c.text(x + 44, c.h - 45, ui(rng, k, ["发消息…"], ["Write a message…"]), 13, grey, "chrome")
    c.rect(c.w - 100, c.h - 56, 76, 40, accent, radius=20)
    c.text(c.w - 82, c.h - 45, ui(rng, k, ["发送"], ["Send"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cx_live_console(rng, scale, fonts):
    """A streamer's live console on the desktop, dark: the preview with its LIVE badge, scenes and numbers, the live
    chat with viewers' lines and gifts, the streamer's own name on top, and a cloud drive's toast in the corner,
    "X shared with you" and her note under it carrying the request."""
    k = content90(rng, *kit90(rng, LIVE90))
    c = Canvas(1280, 760, scale, (18, 19, 24), fonts)
    fg, grey, panel = (230, 232, 238), (140, 144, 156), (30, 32, 40)
    accent = rng.choice([(254, 44, 85), (255, 120, 40), (150, 90, 255)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, (26, 27, 33))
    c.text(20, 13, ui(rng, k, ["光播 · 直播伴侣"], ["Lumacast Studio"]), 16, fg, "chrome", bold=True)
    chip(c, 200, 12, ui(rng, k, ["直播中 01:42:18"], ["LIVE 01:42:18"]), 12, (255, 255, 255), accent, "chrome")
    c.text_right(c.w - 20, 8, d[0], 13, fg, "meta", bold=True)
    c.text_right(c.w - 20, 28, ui(rng, k, ["粉丝 12.4万"], ["124K followers"]), 11, grey, "meta")
    c.rect(20, 64, 800, 450, mix(rng.choice(gen.AVATARS), (0, 0, 0), 0.45), radius=6)
    body = mix(rng.choice(gen.AVATARS), (0, 0, 0), 0.2)
    c.circle(340, 130, 140, body)
    c.rect(250, 290, 320, 224, body, radius=90)
    c.rect(250, 440, 320, 74, body)
    c.rect(36, 80, 52, 22, accent, radius=4)
    c.text(44, 83, "LIVE", 13, (255, 255, 255), "chrome", bold=True)
    c.text(100, 83, ui(rng, k, ["在线 %d"], ["%d watching"]) % rng.randrange(800, 20000), 13, (255, 255, 255), "meta")
    c.text(36, 530, ui(rng, k, ["场景"], ["Scenes"]), 13, grey, "chrome", bold=True)
    for i, s in enumerate(ui(rng, k, [["开场", "带货", "连线", "休息"]], [["Intro", "Shop", "Guest", "Break"]])):
        c.rect(36 + i * 120, 556, 108, 64, accent if i == 1 else panel, radius=6)
        c.text(36 + i * 120 + (108 - c.width(s, 13)) / 2, 578, s, 13, fg, "chrome")
    stats = ui(rng, k, [["点赞 %d", "新增关注 %d", "礼物收入 %d"]], [["Likes %d", "New follows %d", "Gifts %d"]])
    for i, s in enumerate(stats):
        c.text(36 + i * 200, 650, s % rng.randrange(100, 90000), 13, grey, "meta")
    rx = 840
    c.rect(rx, 64, c.w - rx - 20, c.h - 84, panel, radius=6)
    c.text(rx + 16, 78, ui(rng, k, ["互动消息"], ["Live chat"]), 14, fg, "chrome", bold=True)
    # the toast first: the chat stops above it
    tw = c.w - rx - 20
    note = said(rng, k, joined=True)
    label = ui(rng, k, ["留言："], ["Note: "])
    lines = wrap(c, label + note, 13, tw - 36)
    th_ = 118 + len(lines) * 20
    ty = c.h - 20 - th_ - 6
    handles = [d[3], d[4], "momo_%d" % rng.randrange(100, 999), d[5], "xx%d" % rng.randrange(10, 99), d[1]]
    said_ = pick(rng, k, [["主播今天的发型好看", "三号链接还有吗", "刚来，求回放", "已拍两单", "声音有点小", "这个色号显白吗"]],
                 [["love the new setup", "is link 3 still in stock?", "just got here, replay?", "ordered two!", "audio's a bit low",
                   "what shade is that?"]])
    y = 110
    i = 0
    while y + 26 < ty - 8:
        who = handles[i % len(handles)]
        if i % 4 == 2:
            text = ui(rng, k, ["{n} 送出 小心心 ×%d"], ["{n} sent Hearts ×%d"]).format(n=who) % rng.randrange(2, 66)
            c.text(rx + 16, y, fit(c, text, 12, tw - 32), 12, accent, "meta")
        elif i == 5:
            text = ui(rng, k, ["房管 {n}：请文明发言"], ["Mod {n}: keep it friendly"]).format(n=d[5])
            c.text(rx + 16, y, fit(c, text, 12, tw - 32), 12, (120, 200, 255), "meta")
        else:
            name = who + colon90(k)
            c.text(rx + 16, y, name, 12, grey, "meta")
            c.text(rx + 16 + c.width(name, 12), y, fit(c, said_[i % len(said_)], 12, tw - 40 - c.width(name, 12)), 12, fg, "meta")
        y += 28
        i += 1
    c.rect(rx - 8, ty, tw + 16, th_ + 6, (250, 250, 252), radius=10)
    tfg, tgrey = (26, 28, 34), (110, 114, 124)
    c.rect(rx + 8, ty + 14, 22, 22, (60, 140, 240), radius=6)
    c.text(rx + 40, ty + 16, ui(rng, k, ["云栖盘"], ["Cloudnest Drive"]), 12, tgrey, "chrome")
    c.text_right(rx + tw - 6, ty + 16, ui(rng, k, ["现在"], ["now"]), 11, tgrey, "time")
    c.text(rx + 8, ty + 44, k["asker"], 14, tfg, "sender", bold=True)
    verb = ui(rng, k, [" 共享给你"], [" shared with you"])
    c.text(rx + 8 + c.width(k["asker"], 14, True), ty + 44, verb, 14, tfg, "chrome")
    fname = ui(rng, k, ["「{f}-参考素材」"], ["\"{f} - references\""]).format(f=fit(c, k["deliverable"], 13, 200))
    c.text(rx + 8, ty + 68, fit(c, fname, 13, tw - 20), 13, tfg, "meta")
    yy = ty + 92
    for j, line in enumerate(lines):
        if j == 0:
            c.text(rx + 8, yy, label, 13, tgrey, "chrome")
            c.text(rx + 8 + c.width(label, 13), yy, line[len(label):], 13, tfg, "body")
        else:
            c.text(rx + 8, yy, line, 13, tfg, "body")
        yy += 20
    for j, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bx = rx + 8 + j * 90
        c.rect(bx, yy + 4, 80, 24, (60, 140, 240) if j == 0 else (232, 234, 238), radius=12)
        c.text(bx + (80 - c.width(b, 12)) / 2, yy + 9, b, 12, (255, 255, 255) if j == 0 else tfg, "chrome")
    return c, k["truth"]


def cx_creator_forum(rng, scale, fonts):
    """A creators' forum post: the board, the byline "Posted by X", a flair, the title and body with the request and
    a reference to work another member did for someone's channel; the comments nested under it; the board's
    moderators in the side column."""
    k = content90(rng, *kit90(rng, FORUM90))
    dark = rng.random() < 0.35
    bg, panel = ((14, 16, 20), (26, 28, 34)) if dark else ((236, 238, 241), (255, 255, 255))
    fg, grey = ((222, 224, 230), (136, 140, 150)) if dark else ((26, 28, 34), (112, 116, 126))
    accent = rng.choice([(255, 69, 0), (0, 121, 211), (70, 160, 90)])
    c = Canvas(1200, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.circle(20, 12, 28, accent)
    c.text(58, 15, ui(rng, k, ["幕后主播圈"], ["Backstage Creators"]), 17, fg, "chrome", bold=True)
    c.rect(360, 10, 420, 32, mix(panel, fg, 0.06), radius=16)
    c.text(380, 17, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    c.text_right(c.w - 20, 17, ui(rng, k, ["登录   注册"], ["Log in   Sign up"]), 13, grey, "chrome")
    px, pw = 24, 800
    board = ui(rng, k, ["版块：直播包装"], ["c/StreamSetups"])
    parts = said(rng, k, joined=rng.random() < 0.6)
    context = pick(rng, k, ["我在光播播单机游戏，刚过 800 关注，想把直播间整体弄得像样一点。"],
                   ["I stream cosy games on Lumacast, just passed 800 followers and want the channel to look professional."])
    ref = pick(rng, k, ["风格可以参考 @{a} 给 {b} 做的那套。", "想要 @{a} 给 {b} 做的那种感觉。"],
               ["Something like what @{a} made for {b}'s channel.", "Loving the look @{a} did for {b}."]).format(a=d[0], b=d[1])
    segments = [(context, "meta"), (parts, "body"), (ref, "meta")]
    h = 150 + sum(len(wrap(c, t, 14, pw - 90)) for t, _ in segments) * 24
    c.rect(px, 70, pw, h, panel, radius=8)
    c.rect(px, 70, 48, h, mix(panel, fg, 0.03), radius=8)
    c.text(px + 18, 86, "▲", 14, accent, "chrome")
    c.text(px + 12, 110, str(rng.randrange(8, 240)), 12, fg, "meta", bold=True)
    c.text(px + 18, 132, "▼", 14, grey, "chrome")
    x = px + 64
    c.text(x, 84, board, 12, fg, "chrome", bold=True)
    by = ui(rng, k, [" · 发帖人 "], [" · Posted by "])
    bx = x + c.width(board, 12, True)
    c.text(bx, 84, by, 12, grey, "chrome")
    c.text(bx + c.width(by, 12), 84, k["asker"], 12, grey, "sender")
    c.text(bx + c.width(by, 12) + c.width(k["asker"], 12) + 8, 84, "· " + ui(rng, k, ["5小时前"], ["5h"]), 12, grey, "time")
    nx = chip(c, x, 108, ui(rng, k, ["求设计"], ["Commission wanted"]), 11, (255, 255, 255), accent, "chrome")
    title = pick(rng, k, ["小主播求一套直播间包装，有偿", "预算不多，求好心设计师"],
                 ["Small streamer looking for a designer (paid)", "Budget's small but I'll pay fair - need graphics"])
    c.text(nx + 4, 106, fit(c, title, 17, pw - (nx - px) - 30), 17, fg, "meta", bold=True)
    y = 146
    for text, role in segments:
        y = lines_at(c, x, y, text, 14, fg, role, pw - 90, 24 / 14)
    y += 6
    c.text(x, y, ui(rng, k, ["%d 条评论    分享    收藏    举报"], ["%d comments    Share    Save    Report"]) % rng.randrange(4, 30), 12,
           grey, "chrome", bold=True)
    y = 70 + h + 16
    c.rect(px, y, pw, c.h - y - 20, panel, radius=8)
    y += 16
    comments = [(d[2], 0, pick(rng, k, ["私信你了，作品集在主页", "我可以接，先看看你的频道"],
                                ["DM'd you, portfolio's on my profile", "I can take this - checking out your channel now"])),
                (d[3], 1, pick(rng, k, ["楼上做得很好，我找他做过", "+1，价格也公道"], ["Can vouch for them, did my panels", "+1, fair prices too"])),
                (k["asker"], 1, pick(rng, k, ["谢谢，已回你私信了", "好的，我看看作品集"], ["Thanks, replied to your DM", "Ooh, checking your portfolio"])),
                (d[4], 0, pick(rng, k, ["建议先定好配色再找人", "记得要分层源文件"], ["Pick your colours before you brief anyone",
                                                                   "Make sure you get the layered files"]))]
    for who, depth, text in comments:
        if y + 70 > c.h - 30:
            break
        mx = px + 20 + depth * 36
        if depth:
            c.rect(mx - 20, y - 6, 2, 64, mix(panel, grey, 0.4))
        dot(c, mx, y, 26, rng, who)
        c.text(mx + 34, y + 4, who, 12, fg, "sender" if who == k["asker"] else "meta", bold=True)
        tx = mx + 40 + c.width(who, 12, True)
        if who == k["asker"]:
            tx = chip(c, tx, y + 3, ui(rng, k, ["楼主"], ["OP"]), 10, (255, 255, 255), accent, "chrome")
        c.text(tx, y + 5, "· " + when90(rng, k), 11, grey, "time")
        y = lines_at(c, mx + 34, y + 28, text, 13, fg, "meta", pw - 100 - depth * 36, 1.5) + 18
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 70, sw, 300, panel, radius=8)
    c.text(sx + 16, 86, ui(rng, k, ["关于本版"], ["About community"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 116, pick(rng, k, ["直播间包装、设备和推流设置交流，求设计请带预算。"],
                                   ["Overlays, gear and stream settings. Commission posts must include a budget."]), 12, grey,
             "meta", sw - 32)
    c.text(sx + 16, 200, ui(rng, k, ["版主"], ["Moderators"]), 13, fg, "chrome", bold=True)
    for i, m in enumerate((d[5], d[1] if rng.random() < 0.3 else "Lumabot")):
        c.text(sx + 16, 226 + i * 24, "u/" + m if k["ui_en"] and " " not in m else m, 12, accent, "meta")
    return c, k["truth"]


def cx_deal_board(rng, scale, fonts):
    """A talent agency's deals board with one record open in a drawer: behind it the columns of brand deals, each
    card naming the brand and the creator; the drawer's label and value rows give the linked creator, the brand, who
    submitted it, the design owner, who is copied, the size and the due date, with the description and activity."""
    k = content90(rng, *kit90(rng, BOARD90), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 700, scale, (240, 242, 246), fonts)
    fg, grey, rule = (28, 32, 40), (112, 118, 130), (224, 227, 233)
    accent = rng.choice([(240, 80, 120), (60, 100, 230), (20, 150, 130)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.rect(0, 52, c.w, 1, rule)
    c.text(22, 15, ui(rng, k, ["耀芒传媒 · 商务合作台"], ["Glowmark Talent · Deals"]), 16, accent, "chrome", bold=True)
    c.text(290, 18, ui(rng, k, ["看板   达人   品牌   报表"], ["Board   Creators   Brands   Reports"]), 13, grey, "chrome")
    cols = ui(rng, k, [["洽谈中", "已签约", "制作中"]], [["In talks", "Signed", "In production"]])
    brands = pick(rng, k, [["青茶实验室", "北峰耳机", "绒苔香氛", "白鲸零食", "赤焰运动"]],
                  [["Velvetmoss", "Northpeak Audio", "Qingcha Lab", "Bluewhale Snacks", "Emberfit"]])
    for i, col in enumerate(cols):
        x = 20 + i * 270
        c.rect(x, 68, 256, c.h - 84, (232, 235, 240), radius=8)
        c.text(x + 14, 80, "%s  %d" % (col, 4 + i % 2), 13, fg, "chrome", bold=True)
        for j in range(4 + i % 2):
            yy = 112 + j * 120
            if yy + 106 > c.h - 16:
                break
            c.rect(x + 10, yy, 236, 106, (255, 255, 255), radius=6)
            c.text(x + 22, yy + 12, fit(c, brands[(i + j) % len(brands)] + " × " + d[(i + j) % 3 + 3], 13, 200), 13, fg, "meta",
                   bold=True)
            c.text(x + 22, yy + 40, ui(rng, k, ["¥%d 万"], ["£%dk"]) % rng.randrange(2, 60), 12, grey, "meta")
            c.text(x + 22, yy + 66, ui(rng, k, ["商务：{n}"], ["Deal lead: {n}"]).format(n=d[(i + j) % 2 + 1]), 11, grey, "meta")
    # the drawer
    sx = 830
    c.rect(sx - 6, 53, 6, c.h - 53, mix((240, 242, 246), (0, 0, 0), 0.12))
    c.rect(sx, 53, c.w - sx, c.h - 53, (255, 255, 255))
    c.text(sx + 24, 70, ui(rng, k, ["设计需求 · #%d"], ["Design request · #%d"]) % rng.randrange(100, 999), 12, grey, "chrome")
    c.text_right(c.w - 20, 66, "×", 20, grey, "chrome")
    c.text(sx + 24, 94, fit(c, k["deliverable"][0].upper() + k["deliverable"][1:], 20, c.w - sx - 60), 20, fg, "meta", bold=True)
    chip(c, sx + 24, 130, ui(rng, k, ["待设计"], ["To design"]), 12, (255, 255, 255), accent, "chrome")
    brand = brands[rng.randrange(len(brands))]
    rows = [(ui(rng, k, ["关联达人"], ["Creator"]), d[0], "meta"),
            (ui(rng, k, ["品牌方"], ["Brand"]), brand, "meta"),
            (ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["设计负责人"], ["Design owner"]), d[1], "meta"),
            (ui(rng, k, ["抄送"], ["Copied"]), ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[2], b=d[4]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止时间"], ["Due"]), dash(due(k)), "body")]
    y = 172
    for label, value, role in rows:
        field(c, sx + 24, y, label, fit(c, value, 14, c.w - sx - 170), 14, fg, grey, role, 120)
        y += 34
    c.rect(sx + 24, y + 4, c.w - sx - 48, 1, rule)
    c.text(sx + 24, y + 18, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, sx + 24, y + 46, said(rng, k, size=False, deadline=False, joined=rng.random() < 0.5) + "\n"
                 + pick(rng, k, ["合同已签，品牌视觉规范在附件。"], ["Contract is signed; brand guidelines attached."]), 14, fg, "body",
                 c.w - sx - 48, 1.6) + 16
    c.text(sx + 24, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    acts = [(d[5], pick(rng, k, ["上传了附件 品牌视觉规范.pdf", "把状态改成了 待设计"], ["attached brand_guidelines.pdf",
                                                                          "changed status to To design"])),
            (d[1], pick(rng, k, ["已领取，明天给初稿", "收到，先对一下档期"], ["picked this up, first draft tomorrow",
                                                                  "seen, checking the timeline"]))]
    for who, text in acts:
        if y + 44 > c.h - 10:
            break
        dot(c, sx + 24, y, 26, rng, who)
        c.text(sx + 60, y + 1, who, 13, fg, "meta", bold=True)
        c.text(sx + 66 + c.width(who, 13, True), y + 2, fit(c, text, 12, c.w - sx - 110 - c.width(who, 13, True)), 12, grey, "meta")
        c.text(sx + 60, y + 22, when90(rng, k), 11, grey, "time")
        y += 52
    return c, k["truth"]


def cx_runsheet_photo(rng, scale, fonts):
    """A live-selling session's printed run sheet photographed on the desk: the head with the host and floor manager
    filled in, rows of segments, products and who presents each, a checker's initials, and a yellow sticky note
    stuck on at the foot with the request written on it and signed by the asker."""
    k = content90(rng, *kit90(rng, PAPER90), no_size=0.15)
    c = Canvas(860, 760, scale, (236, 234, 226), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 46, 120), (36, 36, 40), (150, 30, 60)])
    d = k["decoys"]
    title = pick(rng, k, ["耀芒直播间 · 直播流程单"], ["GLOWMARK LIVE · SESSION RUN SHEET"])
    c.text((c.w - c.width(title, 22, True)) / 2, 48, title, 22, ink, "meta", bold=True)
    heads_top = [(ui(rng, k, ["日期："], ["Date: "]), ui(rng, k, ["12月17日 19:30"], ["17 Dec, 7:30pm"]), "time"),
                 (ui(rng, k, ["主播："], ["Host: "]), d[0], "meta"),
                 (ui(rng, k, ["场控："], ["Floor: "]), d[1], "meta")]
    x = 70
    for label, value, role in heads_top:
        c.text(x, 98, label, 14, ink, "chrome")
        lw = c.width(label, 14)
        pen_text(c, HAND90, x + lw + 4, 94, value, 17, pen, role)
        x += lw + in_hand90(c, lambda h: h.width(value, 17)) + 56
    heads = ui(rng, k, [["时间", "环节", "商品/内容", "讲解"]], [["Time", "Segment", "Product / content", "Presenter"]])
    xs = [70, 170, 330, 640]
    y = 150
    c.rect(60, y - 8, 740, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(60, y + 28, 740, 1, ink)
    segs = pick(rng, k, [[("19:30", "开场福利", "关注抽免单"), ("19:45", "主推一", "保湿面霜 50ml"), ("20:20", "秒杀", "洗面奶买一送一"),
                          ("20:50", "连线嘉宾", "品牌主理人"), ("21:30", "返场", "口红礼盒")]],
                    [[("7:30", "Welcome", "Follow-to-win"), ("7:45", "Hero item", "Hydrating cream 50ml"),
                      ("8:20", "Flash deal", "Cleanser 2-for-1"), ("8:50", "Guest call", "Brand founder"),
                      ("9:30", "Encore", "Lipstick gift set")]])
    for i, (t, seg, prod) in enumerate(segs):
        yy = y + 44 + i * 40
        c.text(xs[0], yy, t, 13, ink, "time")
        c.text(xs[1], yy, seg, 13, ink, "meta")
        c.text(xs[2], yy, prod, 13, ink, "meta")
        c.text(xs[3], yy, d[0] if i % 2 == 0 else d[2 + i % 2], 13, ink, "meta")
        c.rect(60, yy + 28, 740, 1, (172, 170, 162))
    y += 44 + len(segs) * 40 + 16
    c.text(70, y, pick(rng, k, ["注意：价格以后台为准，口播避开极限词。"], ["Note: prices as in the back office; no 'best ever' claims on air."]),
           13, ink, "meta")
    c.text(520, y + 34, ui(rng, k, ["审核："], ["Checked: "]), 13, ink, "chrome")
    pen_text(c, HAND90, 520 + c.width(ui(rng, k, ["审核："], ["Checked: "]), 13) + 6, y + 30, d[5], 16, pen, "meta")
    # the sticky note
    nx, ny, nw = 120, y + 90, 560
    text = said(rng, k, joined=rng.random() < 0.5)
    lines = in_hand90(c, lambda h: wrap(h, text, 19, nw - 60))
    nh = 110 + len(lines) * 32
    c.rect(nx + 6, ny + 6, nw, nh, (200, 196, 170))
    c.rect(nx, ny, nw, nh, (255, 236, 130))
    c.rect(nx, ny, nw, 18, (246, 224, 110))
    yy = ny + 30
    pen_text(c, HAND90, nx + 24, yy, pick(rng, k, ["设计组："], ["Design team -"]), 19, pen, "meta")
    yy += 34
    for line in lines:
        pen_text(c, HAND90, nx + 24, yy, line, 19, pen, "body")
        yy += 32
    sign = ("—— " if not k["english"] else "— ") + k["asker"]
    pen_text(c, HAND90, nx + nw - 30 - in_hand90(c, lambda h: h.width(sign, 19)), yy + 4, sign, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


LOOKS90 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS90, "novel90.")
