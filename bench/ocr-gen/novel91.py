#!/usr/bin/python3 -B
"""A ninety-first group of screens, all from hardware start-ups, electronics
makers and crowdfunding campaigns (a start-up's team channel on launch week
with the campaign platform's bot posting pledges, a mail thread with the
contract factory where the earlier mails fold away above the open one, a
build tracker sheet where the artwork request is one row among the parts, a
makers' forum post with its byline and comments, a build review document with
its comment column, a product data system's artwork request record, a
circuit board layout tool under a stack of pop-up notifications, an expo
countdown whiteboard of sticky notes photographed on a phone), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel91.py --out DIR [--seed novel91] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel91.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, share_bar, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON91 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE91 = "暨仝"
GIVEN91 = ["芯怡", "锐锋", "晗宇", "星澄", "铭宇", "觉非", "洛川", "昱辰", "弈航", "器之", "钰峰", "朗星", "坤鹏", "伯谦", "闻韬", "芮晴",
           "子砺", "定坤", "若钧", "嘉铖", "炜烨", "煜恒", "浚哲", "恺言", "岚曦"]
EN_FIRST91 = ["Eskil", "Solvei", "Folke", "Marijke", "Annelies", "Gerrit", "Tjalling", "Hidde", "Ceridwen", "Aneurin", "Asbjorn"]
EN_LAST91 = ["Ekholm", "Dahlgren", "Hedlund", "Wikstrom", "Holmberg", "Lundgren", "Sjoberg", "Dekker", "Visser", "Wijnands",
             "Hendriks", "Prothero", "Huws", "Ravnholt", "Voss", "Angwin", "Tonkin"]
PINYIN91 = ["Lei Yuchen", "Xiang Lanzhou", "Duan Yihang", "Wan Kunpeng", "Yi Boqian", "Gong Langxing"]

# what each look's asker is most likely to want
LAUNCH91 = ([("众筹页面头图", "众筹页面头图"), ("回报档位卡片图", "回报档位"), ("支持者感谢长图", "支持者感谢")],
            [("campaign page header image", "campaign page header"), ("reward tier graphics", "reward tier"),
             ("stretch goal graphic", "stretch goal")])
FACTORY91 = ([("开箱引导插卡", "开箱引导"), ("配件袋贴纸", "配件袋"), ("产品外盒印刷面", "外盒印刷面")],
             [("unboxing insert card", "unboxing insert"), ("accessory pouch sticker", "accessory pouch"),
              ("product box wrap", "box wrap")])
TRACKER91 = ([("机底合规标贴", "合规标贴"), ("主板丝印图标", "丝印图标"), ("序列号贴标", "序列号贴标")],
             [("rating label for the base", "rating label"), ("board silkscreen logo", "silkscreen logo"),
              ("serial number sticker", "serial number")])
MAKER91 = ([("开发板引脚速查卡", "引脚速查卡"), ("焊接套件说明书", "焊接套件"), ("合成器面板丝网图", "面板丝网")],
           [("pinout reference card", "pinout"), ("solder kit instruction booklet", "solder kit"),
            ("synth faceplate artwork", "faceplate")])
REVIEW91 = ([("快速上手指南", "快速上手"), ("三包凭证卡", "三包凭证"), ("充电底座顶面贴", "底座顶面贴")],
            [("getting-started leaflet", "getting-started"), ("guarantee card", "guarantee card"),
             ("charging dock top decal", "dock top decal")])
RECORD91 = ([("外箱运输标识图", "运输标识"), ("锂电池警示标", "锂电池警示"), ("认证标志汇总页", "认证标志")],
            [("outer carton markings", "carton markings"), ("lithium battery warning label", "lithium battery"),
             ("compliance marks sheet", "compliance marks")])
PITCH91 = ([("融资BP封面", "BP封面"), ("投资人月报头图", "投资人月报"), ("新品发布会邀请函", "发布会邀请函")],
           [("seed round slide cover", "seed round"), ("investor update header", "investor update"),
            ("launch party invite", "launch party")])
EXPO91 = ([("展位主视觉墙", "主视觉墙"), ("演示台桌卡", "演示台桌卡"), ("展会扫码立牌", "扫码立牌")],
          [("booth hero wall", "hero wall"), ("demo bench placard", "demo bench"), ("QR code totem", "totem")])

ASKS91 = ["想找设计帮忙出一版{d}", "{d}能不能麻烦你来做", "我们急需一套{d}", "{d}这块想请你操刀"]
EN_ASKS91 = ["Could you take on our {d}?", "We badly need a {d}", "Would you be up for designing the {d}?",
             "Any room on your bench for a {d}?"]
# booths and walls are measured large, labels and cards small, leaflets and boxes as flat sheets, campaign art in pixels
LARGE91 = ([("宽3米 高2.4米", "3m×2.4m"), ("88×205厘米", "88cm×205cm"), ("2950×2400mm", "2950mm×2400mm"), ("A1 横排", "A1")],
           [("3m wide x 2.4m", "3m×2.4m"), ("88 x 205 cm", "88cm×205cm"), ("A1, wide way", "A1")])
SMALL91 = ([("62×38毫米", "62mm×38mm"), ("35×22mm", "35mm×22mm"), ("A7 正反面", "A7"), ("8.6×5.2cm", "8.6cm×5.2cm")],
           [("62 x 38 mm", "62mm×38mm"), ("35 by 22mm", "35mm×22mm"), ("A7, printed both faces", "A7")])
FLAT91 = ([("展开 436×312mm", "436mm×312mm"), ("132×188毫米", "132mm×188mm"), ("A5 单折", "A5")],
          [("436 x 312 mm flat", "436mm×312mm"), ("132 x 188 mm", "132mm×188mm"), ("A5, folded once", "A5")])
SCREEN91 = ([("1552×873", "1552×873"), ("1920*1005", "1920×1005"), ("1080×1616", "1080×1616")],
            [("1552 x 873 px", "1552×873"), ("1920x1005", "1920×1005"), ("1080 x 1616", "1080×1616")])
SIZE_FORMS91 = ["图面按{s}", "尺寸按{s}排", "做{s}的图面"]
EN_SIZE_FORMS91 = ["guillotined at {s}", "it comes out at {s}", "{s} at the trim"]
DEADLINES91 = [("众筹上线前", "众筹上线"), ("工厂开模前", "工厂开模"), ("EVT样品回来前", "EVT样品回来"), ("1月9日中午前", "1月9日中午"),
               ("下周四SMT上线前", "下周四SMT上线"), ("硬件展开幕前一天", "硬件展开幕前一天")]
EN_DEADLINES91 = [("before the campaign goes live", "campaign goes live"), ("by the DVT build", "DVT build"),
                  ("before tooling starts", "tooling starts"), ("by Jan 9th", "Jan 9th"),
                  ("before the pre-launch page opens", "pre-launch page opens")]
DEADLINE_FORMS91 = ["{t}敲定终稿", "{t}得交稿", "最迟{t}要"]
EN_DEADLINE_FORMS91 = ["needs to be final {t}", "has to be locked {t}", "{t}, please"]
CHATTER91 = ["回流焊炉今天下午检修", "示波器探头别带回家", "原型机别放窗台上晒", "BOM里的电容又涨价了", "元器件快递到前台了"]
EN_CHATTER91 = ["Reflow oven is down this afternoon", "Who borrowed the good soldering iron?", "Backers just passed 2,000",
                "Stencils arrived from the fab"]
ACKS91 = ["收到，先画个线框", "好，我周末出初稿", "没问题，外形图发我", "行，产品渲染图打包给我"]
EN_ACKS91 = ["On it, send me the outline drawing", "Happy to, I'll mock something up", "Sure, renders please",
             "First pass tomorrow"]


person91 = novel.person_of(EN_FIRST91, EN_LAST91, PINYIN91, ["Duan", "Wan", "Lei"], RARE91, COMMON91, GIVEN91, rare_share=0.02)


WORDS91 = dict(person=person91, asks=(ASKS91, EN_ASKS91), deadlines=(DEADLINES91, EN_DEADLINES91),
               size_forms=(SIZE_FORMS91, EN_SIZE_FORMS91), deadline_forms=(DEADLINE_FORMS91, EN_DEADLINE_FORMS91), mend=novel.as_written)


content91 = novel.content_of(WORDS91, EN_FIRST91, EN_LAST91)


def when91(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "16:37", "昨天 23:05"], ["just now", "9 min ago", "4:37 PM", "Yesterday 11:05 PM"])


def sep91(k):
    return "：" if not k["ui_en"] else ": "


HAND91 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


def in_hand(c, measure, *args):
    """measure (fit, wrap or Canvas.width) as the hand writes: on a scratch canvas with the pen's fonts."""
    return measure(Canvas(1, 1, c.s, (255, 255, 255), HAND91), *args)


# ---------------------------------------------------------------- looks

def cx_launch_channel(rng, scale, fonts):
    """A hardware start-up's team messenger on the desktop in launch week: the workspace side bar with the signed-in
    user, the campaign channel where the crowdfunding platform's bot posts a new backer, a colleague @-mentions
    another, the asker's message (name and time over it) carries the request, and a reply thread folds under it."""
    k = content91(rng, LAUNCH91, rng.choice([SCREEN91, LARGE91]))
    dark = rng.random() < 0.35
    side = rng.choice([(38, 20, 48), (20, 36, 52), (30, 30, 34)])
    bg = (26, 27, 30) if dark else (255, 255, 255)
    fg, grey = ((220, 221, 224), (150, 152, 158)) if dark else ((29, 28, 29), (105, 105, 110))
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (224, 30, 90)])
    c = Canvas(1240, 780, scale, bg, fonts)
    d = k["decoys"]
    white = (236, 236, 240)
    c.rect(0, 0, 250, c.h, side)
    c.text(18, 16, ui(rng, k, ["芯野科技"], ["Voltbrook Labs"]), 17, (255, 255, 255), "chrome", bold=True)
    c.circle(18, 48, 9, (46, 182, 125))
    c.text(34, 44, fit(c, d[5], 12, 200), 12, mix(side, white, 0.75), "meta")
    chans = ui(rng, k, [["# 众筹上线", "# 硬件-evt", "# 供应链", "# 闲聊"]], [["# campaign-launch", "# hw-evt", "# supply-chain",
                                                                           "# random"]])
    c.text(18, 84, ui(rng, k, ["频道"], ["Channels"]), 12, mix(side, white, 0.55), "chrome")
    for i, ch in enumerate(chans):
        y = 108 + i * 28
        if i == 0:
            c.rect(8, y - 4, 234, 26, accent, radius=5)
        c.text(22, y, ch, 13, white if i == 0 else mix(side, white, 0.7), "chrome", bold=i == 0)
    c.text(18, 236, ui(rng, k, ["私信"], ["Direct messages"]), 12, mix(side, white, 0.55), "chrome")
    for i, n in enumerate([d[3], d[0]]):
        c.circle(22, 262 + i * 28, 8, gen.AVATARS[(i * 2 + 1) % len(gen.AVATARS)])
        c.text(38, 258 + i * 28, fit(c, n, 13, 190), 13, mix(side, white, 0.7), "meta")
    # channel header
    x = 270
    c.text(x, 16, chans[0], 17, fg, "chrome", bold=True)
    c.text(x, 42, fit(c, ui(rng, k, ["上线日 1月12日 · 目标 50万"], ["Goes live Jan 12 · goal $60k"]), 12, 500), 12, grey, "meta")
    c.text_right(c.w - 20, 18, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(8, 30), 12, grey, "chrome")
    c.rect(250, 66, c.w - 250, 1, mix(bg, fg, 0.12))
    bot = ui(rng, k, ["筹梦众筹 机器人"], ["Pledgeway bot"])
    tier = pick(rng, k, ["早期支持档 ¥399", "双机套装档 ¥699"], ["Early backer tier $129", "Twin pack tier $229"])
    msgs = [(bot, ui(rng, k, ["新支持者 {n} 支持了{t}，当前已筹 73%"], ["New backer {n} pledged to {t} · 73% funded"])
             .format(n=d[4], t=tier), "meta", 0),
            (d[1], pick(rng, k, ["@{m} 渲染图第三张的接口位置不对，USB口在左边", "@{m} 样品视频今晚能剪完吗"],
                        ["@{m} render #3 has the USB port on the wrong side", "@{m} can the sample video be cut by tonight?"])
             .format(m=d[2]), "meta", 0),
            (k["asker"], said(rng, k, joined=rng.random() < 0.6), "body", rng.randrange(2, 5))]
    if rng.random() < 0.5:
        msgs.insert(2, (d[2], pick(rng, k, CHATTER91, EN_CHATTER91), "meta", 0))
    msgs.insert(0, (d[3], pick(rng, k, ["第四版渲染图传上来了，大家看下颜色：渲染图_v4.zip", "视频分镜改好了，放在共享盘「上线素材」里"],
                               ["Render set v4 is up, check the colours: renders_v4.zip",
                                "Storyboard for the video is updated, it's in the launch folder"]), "meta", 0))
    msgs.insert(0, ("day", ui(rng, k, ["昨天"], ["Yesterday"]), "time", 0))
    msgs.insert(2, ("day", ui(rng, k, ["今天"], ["Today"]), "time", 0))
    msgs.append((d[0], pick(rng, k, ["工厂说首批外壳周五到，到了我拍照发群里", "众筹页文案我今晚再过一遍"],
                            ["Factory says the first shells land Friday, I'll post photos", "I'll go over the campaign copy again tonight"]),
                 "meta", 0))
    stamps = iter(ui(rng, k, [["23:05", "09:12", "09:40", "10:03", "10:31", "11:02", "11:20"]],
                           [["11:05 PM", "9:12 AM", "9:40 AM", "10:03 AM", "10:31 AM", "11:02 AM", "11:20 AM"]]))
    y = 80
    for who, text, role, replies in msgs:
        if who == "day":
            c.rect(x, y + 9, c.w - x - 20, 1, mix(bg, fg, 0.12))
            tw = c.width(text, 11, True) + 24
            c.rect(x + (c.w - x - 20 - tw) / 2, y, tw, 20, bg, radius=10, outline=mix(bg, fg, 0.2))
            c.text(x + (c.w - x - 20 - tw) / 2 + 12, y + 3, text, 11, fg, "time", bold=True)
            y += 34
            continue
        lines = wrap(c, text, 14, c.w - x - 90)
        if who == bot:
            c.rect(x, y, 40, 40, accent, radius=8)
            c.text(x + 10, y + 8, "¥" if not k["ui_en"] else "$", 18, (255, 255, 255), "chrome", bold=True)
        else:
            c.rect(x, y, 40, 40, rng.choice(gen.AVATARS), radius=8)
            c.text(x + 12, y + 8, who[0].upper(), 18, (255, 255, 255), "chrome")
        c.text(x + 54, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        tx = x + 60 + c.width(who, 14, True)
        if who == bot:
            chip(c, tx, y + 1, ui(rng, k, ["应用"], ["APP"]), 10, grey, mix(bg, fg, 0.1), "chrome")
            tx += c.width(ui(rng, k, ["应用"], ["APP"]), 10) + 20
        c.text(tx, y + 3, next(stamps), 11, grey, "time")
        yy = y + 24
        for line in lines:
            c.text(x + 54, yy, line, 14, fg, role)
            yy += 22
        if replies:
            for j in range(min(replies, 3)):
                c.rect(x + 54 + j * 22, yy + 8, 20, 20, gen.AVATARS[(j * 3 + 2) % len(gen.AVATARS)], radius=4)
            rx = x + 54 + min(replies, 3) * 22 + 8
            c.text(rx, yy + 10, ui(rng, k, ["%d 条回复"], ["%d replies"]) % replies, 12, accent, "chrome", bold=True)
            c.text(rx + 90, yy + 10, fit(c, d[2] + sep91(k) + pick(rng, k, ACKS91, EN_ACKS91), 12, 420), 12, grey, "meta")
            yy += 36
        y = yy + 18
    c.rect(x, c.h - 64, c.w - x - 20, 44, bg, radius=8, outline=mix(bg, fg, 0.3))
    c.text(x + 14, c.h - 52, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[0]), 14, grey, "chrome")
    return c, k["truth"]


def cx_factory_thread(rng, scale, fonts):
    """A mail thread with the contract factory in a conversation view: the earlier mails folded to one line each
    (the factory's sales rep, the co-founder), then the open mail with From, To and Cc rows, the request to the
    freelance designer, the asker's signature, and a folded quote under it."""
    k = content91(rng, FACTORY91, rng.choice([FLAT91, SMALL91]), no_size=0.1)
    c = Canvas(1180, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (110, 114, 124), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (200, 70, 40), (0, 120, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (246, 247, 249))
    c.text(22, 16, ui(rng, k, ["邮件"], ["Mail"]), 17, accent, "chrome", bold=True)
    c.rect(120, 10, 520, 34, (255, 255, 255), radius=17, outline=rule)
    c.text(140, 18, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    c.text_right(c.w - 22, 19, ui(rng, k, ["第 3 封，共 41 封"], ["3 of 41"]), 12, grey, "chrome")
    x, w = 60, c.w - 120
    subject = pick(rng, k, ["回复：首批500台包装物料确认", "回复：量产包装与印刷排期"], ["Re: first 500 units - packaging sign-off",
                                                                   "Re: mass production print schedule"])
    c.text(x, 76, subject, 20, fg, "meta", bold=True)
    chip(c, x, 110, ui(rng, k, ["工厂对接"], ["Factory"]), 11, fg, mix((255, 255, 255), accent, 0.18), "chrome")
    folded = [(d[0], pick(rng, k, ["您好，样品已寄出，顺丰单号见附件；包装的印刷文件请在下周一前提供……",
                                   "注塑件颜色我们按潘通色卡打了三版，请确认……"],
                          ["Samples shipped, tracking attached; we need the print files for the packaging by Monday...",
                           "We moulded three colour chips against your swatch, please confirm..."]), "12月8日"),
              (d[1], pick(rng, k, ["颜色选第二版，包装的事我让设计那边跟。", "收到，样品周三到，我们验完回复。"],
                          ["Go with chip two; I'll get design moving on the packaging.",
                           "Thanks, samples land Wednesday, we'll check and reply."]), "12月9日")]
    y = 148
    for who, snippet, day in folded:
        c.rect(x, y, w, 56, (250, 250, 251), radius=6, outline=rule)
        dot(c, x + 14, y + 12, 32, rng, who)
        c.text(x + 58, y + 9, fit(c, who, 13, 200), 13, fg, "meta", bold=True)
        c.text(x + 58, y + 30, fit(c, snippet, 12, w - 190), 12, grey, "meta")
        c.text_right(x + w - 14, y + 10, ui(rng, k, [day], [day.replace("12月", "Dec ").replace("日", "")]), 11, grey, "time")
        y += 64
    y += 8
    top = y
    dot(c, x + 16, y + 16, 40, rng, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = c.width(labels[0], 12) + 6
    c.text(x + 68, y + 16, labels[0], 12, grey, "chrome")
    c.text(x + 68 + lw, y + 15, k["asker"], 13, fg, "sender", bold=True)
    mail = "%s@%s" % (rng.choice(["hello", "ops", "founders"]), rng.choice(["voltbrook.io", "xinye-tech.cn"]))
    c.text(x + 74 + lw + c.width(k["asker"], 13, True), y + 16, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 68, y + 38, labels[1] + " " + d[2], 12, grey, "meta")
    c.text(x + 68, y + 58, labels[2] + " " + ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[0], b=d[1]), 12, grey, "meta")
    c.text_right(x + w - 16, y + 18, ui(rng, k, ["12月16日 周二 22:41"], ["Tue, Dec 16, 10:41 PM"]), 12, grey, "time")
    yy = y + 100
    bx, bw = x + 68, w - 100
    c.text(bx, yy, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hey {n},"]).format(n=d[2]), 14, fg, "meta")
    yy += 32
    yy = lines_at(c, bx, yy, pick(rng, k, ["工厂那边包装排期定了（见上面的邮件），首批500台一月出货。",
                                           "盒子的结构工厂已经打样确认，现在就差印刷文件。"],
                                  ["The factory has locked the packaging slot (see above); the first 500 ship in January.",
                                   "The box structure is signed off with the factory; only the print files are missing."]),
                  14, fg, "meta", bw) + 6
    yy = lines_at(c, bx, yy, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 14
    yy = lines_at(c, bx, yy, pick(rng, k, ["辛苦了，有问题随时微信我。", "谢谢！"], ["Thanks a lot,", "Cheers,"]), 14, fg, "meta", bw) + 8
    c.text(bx, yy, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, yy + 22, ui(rng, k, ["联合创始人 · 芯野科技"], ["Co-founder · Voltbrook Labs"]), 12, grey, "meta")
    c.text(bx, yy + 40, ui(rng, k, ["手机 139 %04d %04d"], ["Mobile +44 7700 %03d%03d"]) % (rng.randrange(1000), rng.randrange(1000)),
           12, grey, "meta")
    yy += 76
    if rng.random() < 0.4:
        c.rect(bx, yy, 34, 18, mix((255, 255, 255), grey, 0.2), radius=4)
        c.text(bx + 8, yy - 2, "···", 12, fg, "chrome")
        c.text(bx + 46, yy, ui(rng, k, ["显示引用的文字"], ["Show quoted text"]), 12, accent, "chrome")
        yy += 30
    else:
        shop = rng.choice(["sales@", "pm@"]) + rng.choice(["hengda-mould.cn", "lucent-ems.com"])
        c.text(bx, yy, fit(c, ui(rng, k, ["在 12月8日，{n} <{m}> 写道："], ["On Dec 8, {n} <{m}> wrote:"]).format(n=d[0], m=shop), 12,
                           bw), 12, grey, "meta")
        end = lines_at(c, bx + 14, yy + 26, folded[0][1].rstrip("…").rstrip(".") + pick(
            rng, k, ["。彩印按四色加专色，盒内印单色即可。"], [". Four-colour plus one spot outside, one colour inside is fine."]),
                       13, grey, "meta", bw - 20)
        c.rect(bx, yy + 22, 2, end - yy - 22, mix((255, 255, 255), grey, 0.5))
        yy = end + 10
    c.rect(x, top, w, yy - top + 16, None, radius=6, outline=rule)
    return c, k["truth"]


def cx_build_tracker(rng, scale, fonts):
    """A shared build tracker sheet for the EVT run: part number, item, size, supplier, owner, raised-by, needed-by
    and state columns; the parts rows are other people's, one row is the asker's artwork request with its size and
    date in their cells and its owner (the designer) beside the asker's name."""
    k = content91(rng, TRACKER91, SMALL91, no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 560, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(16, 124, 65), (26, 115, 232), (190, 80, 30)])
    d = k["decoys"]
    title = ui(rng, k, ["EVT 试产物料跟踪表"], ["EVT build tracker"])
    c.rect(0, 0, c.w, 44, (249, 251, 253))
    c.rect(14, 10, 24, 24, accent, radius=3)
    c.text(48, 12, title, 16, fg, "chrome")
    c.text(48 + c.width(title, 16) + 16, 15, ui(rng, k, ["已保存到云端"], ["Saved to cloud"]), 12, grey, "chrome")
    c.text_right(c.w - 110, 14, ui(rng, k, ["{n} 也在编辑"], ["{n} is also editing"]).format(n=d[5]), 11, grey, "meta")
    c.rect(c.w - 96, 8, 82, 28, accent, radius=4)
    c.text(c.w - 78, 13, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.text(14, 52, ui(rng, k, ["文件  开始  插入  公式  数据  审阅  视图"], ["File  Home  Insert  Formulas  Data  Review  View"]), 12,
           grey, "chrome")
    c.rect(0, 74, c.w, 30, (241, 243, 244))
    heads = ui(rng, k, [["料号", "物料 / 事项", "规格", "供应商", "负责人", "提出人", "需求日期", "状态"]],
               [["P/N", "Item", "Size", "Supplier", "Owner", "Raised by", "Needed by", "Status"]])
    widths = [104, 340, 140, 130, 130, 130, 150, 110]
    x0, y0 = 46, 110
    parts = pick(rng, k, [[("USB-C 母座 16P", "—"), ("0402 贴片电阻 10k", "5000只"), ("上壳 PC+ABS 哑光", "—"), ("锂电池 1800mAh", "—"),
                           ("导光柱 透明", "—")]],
                 [[("USB-C receptacle 16P", "—"), ("0402 resistor 10k", "5k pcs"), ("Top shell PC+ABS matte", "—"),
                   ("Li-ion cell 1800mAh", "—"), ("Light pipe, clear", "—")]])
    suppliers = pick(rng, k, [["锦川连接器", "和元电子", "恒达精密", "晟能电池", "光明塑胶"]],
                         [["Jinchuan Connect", "Heyuan Passives", "Hengda Precision", "Shengneng Cells", "Brightmould"]])
    states = ui(rng, k, [["已下单", "已到料", "打样中"]], [["Ordered", "Received", "Sampling"]])
    c.text(14, 80, "fx", 12, grey, "chrome")
    c.rect(40, 74, 1, 30, rule)
    rows = [["VB-%04d" % rng.randrange(1000, 9999), parts[i][0], parts[i][1], suppliers[i], d[i % 3], d[3 + (i + 1) % 3],
             ui(rng, k, ["12月%d日"], ["Dec %d"]) % (18 + i), rng.choice(states), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    ask = said(rng, k, size=False, deadline=False)
    owner = d[rng.randrange(0, 2)]
    rows.insert(target, ["VB-%04d" % rng.randrange(1000, 9999), ask, dash(k["size_text"]), ui(rng, k, ["设计外包"], ["Design"]), owner,
                         k["asker"], dash(due(k)), ui(rng, k, ["待出稿"], ["Awaiting art"]), "body"])
    c.text(52, 80, fit(c, ask, 12, 700), 12, fg, "meta")
    c.rect(0, y0, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    y = y0 + 24
    allrows = [heads + ["chrome"]] + rows
    for n, r in enumerate(allrows):
        lines = wrap(c, r[1], 13, widths[1] - 16) or [""]
        rh = max(30, 12 + 20 * len(lines))
        c.rect(0, y, 46, rh, (248, 249, 250))
        c.text(14, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else (232, 240, 234), outline=rule)
            role = r[8]
            if role == "body":
                role = "sender" if col == 5 else "body" if col in (1, 2, 6) else "meta"
            if col == 1:
                for j, line in enumerate(lines):
                    c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            else:
                c.text(x + 8, y + 7, fit(c, r[col], 13, w - 14), 13, fg, role, bold=not n)
            x += w
        if r[8] == "body":
            c.rect(x0 + widths[0], y, widths[1], rh, None, outline=accent)
            c.rect(x0 + widths[0] + 1, y + 1, widths[1] - 2, rh - 2, None, outline=accent)
        y += rh
    n = len(allrows)
    while y + 30 < c.h - 32:  # the sheet's empty rows
        n += 1
        c.rect(0, y, 46, 30, (248, 249, 250))
        c.text(14, y + 8, str(n), 11, grey, "chrome")
        x = x0
        for w in widths:
            c.rect(x, y, w, 30, (255, 255, 255), outline=rule)
            x += w
        y += 30
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    c.text(50, c.h - 24, ui(rng, k, ["EVT   DVT   包材   已关闭"], ["EVT   DVT   Packaging   Closed"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_maker_forum(rng, scale, fonts):
    """A makers' forum in a browser: the post with its votes, flair and a 'Posted by' byline naming the asker, the
    body mentioning the co-founder who drew the schematic, and the comments under it (one quoting another, one
    pointing at someone else's work); the board's moderators in the side column."""
    k = content91(rng, MAKER91, rng.choice([SMALL91, FLAT91]))
    dark = rng.random() < 0.3
    bg, panel = ((14, 16, 18), (26, 28, 31)) if dark else ((218, 224, 230), (255, 255, 255))
    fg, grey = ((215, 218, 222), (130, 134, 140)) if dark else ((26, 26, 27), (120, 124, 126))
    accent = rng.choice([(255, 69, 0), (0, 121, 211), (70, 160, 60)])
    c = Canvas(1160, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.circle(18, 9, 30, accent)
    c.text(58, 13, ui(rng, k, ["焊台社区"], ["Solderhaus"]), 17, fg, "chrome", bold=True)
    c.rect(300, 8, 420, 32, mix(panel, fg, 0.06), radius=16)
    c.text(320, 15, ui(rng, k, ["搜索 焊台社区"], ["Search Solderhaus"]), 13, grey, "chrome")
    c.text_right(c.w - 20, 15, ui(rng, k, ["登录   注册"], ["Log in   Sign up"]), 13, grey, "chrome")
    board = ui(rng, k, ["合作与招募"], ["collabs-and-wanted"])
    x, w = 24, 780
    c.rect(x, 64, w, 60, panel, radius=4)
    c.text(x + 16, 72, ui(rng, k, ["版块：{b}"], ["s/{b}"]).format(b=board), 18, fg, "chrome", bold=True)
    c.text(x + 16, 100, ui(rng, k, ["找人帮忙、拉伙伴、发小活儿"], ["Find collaborators, hire help, share gigs"]), 12, grey, "meta")
    # the post
    body_ctx = pick(rng, k, ["我们做的是一块开源的音频开发板，原理图是我搭档{m}画的，第一批120套已经贴片完了。",
                             "这个小项目众筹过了三百多套，硬件部分{m}搞定了，就差印刷品。"],
                        ["We make an open audio dev board; my co-founder {m} drew the schematic and the first 120 are assembled.",
                         "Our little kit got over 300 backers; {m} has the hardware sorted, the printed stuff is what's left."]
                        ).format(m=d[0])
    paid = pick(rng, k, ["有偿，预算可以聊，作品集私信我。", "付费，欢迎带作品链接回复。"],
                ["Paid gig, budget negotiable; DM me a portfolio.", "Paying for this, reply with a link to your work."])
    segments = [(body_ctx, "meta"), (said(rng, k, joined=rng.random() < 0.6), "body"), (paid, "meta")]
    lines = [(line, role) for text, role in segments for line in wrap(c, text, 14, w - 90)]
    h = 120 + len(lines) * 23 + 12 * len(segments) + 40
    y = 136
    c.rect(x, y, w, h, panel, radius=4)
    c.rect(x, y, 44, h, mix(panel, fg, 0.035))
    c.text(x + 15, y + 12, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(12, 240))
    c.text(x + 22 - c.width(votes, 12, True) / 2, y + 34, votes, 12, fg, "chrome", bold=True)
    c.text(x + 15, y + 56, "▼", 14, grey, "chrome")
    by = ui(rng, k, ["发帖人 "], ["Posted by "])
    c.text(x + 60, y + 12, by, 12, grey, "chrome")
    bx = x + 60 + c.width(by, 12)
    c.text(bx, y + 12, k["asker"], 12, fg, "sender", bold=True)
    c.text(bx + c.width(k["asker"], 12, True) + 10, y + 12, "· " + ui(rng, k, ["3小时前", "5小时前"], ["3h ago", "5 hr. ago"]), 12,
           grey, "time")
    title = pick(rng, k, ["【有偿】求一位懂印刷的设计师", "【招募】硬件项目找视觉设计合作"], ["[Paid] Looking for a designer who knows print",
                                                                    "[Hiring] Hardware project needs a graphic designer"])
    c.text(x + 60, y + 38, fit(c, title, 19, w - 80), 19, fg, "meta", bold=True)
    chip(c, x + 60, y + 72, ui(rng, k, ["有偿"], ["Paid gig"]), 11, (255, 255, 255), accent, "chrome")
    yy = y + 108
    for text, role in segments:
        for line in wrap(c, text, 14, w - 90):
            c.text(x + 60, yy, line, 14, fg, role)
            yy += 23
        yy += 12
    c.text(x + 60, y + h - 30, ui(rng, k, ["%d 条评论   分享   收藏"], ["%d Comments   Share   Save"]) % rng.randrange(6, 40), 12, grey,
           "chrome", bold=True)
    # comments
    y += h + 12
    first = (d[1], pick(rng, k, ["丝印颜色注意跟阻焊层对比度，白油在黑板上最稳。", "说明书建议做成A5，焊接步骤配实物照片。"],
                        ["Mind the contrast against the solder mask, white on black is safest.",
                         "Step photos beat line drawings for solder kits, trust me."]))
    comments = [(first[0], first[1], None, 0),
                (d[2], pick(rng, k, ["同意楼上，另外可以找{n}，她给好几个套件做过图。", "{n}之前做过类似的，效果很好，可以问问。"],
                             ["Agreed, and ask {n}, she did the art for a couple of kits.",
                              "{n} did something similar last year and it looked great."]).format(n=d[3]),
                 "%s%s%s" % (first[0], sep91(k), first[1]), 1),
                (d[5], pick(rng, k, ["已私信，附了之前做的两个套件说明书。", "我可以接，作品集链接发你私信了。"],
                            ["Sent you a DM with two kit manuals I've done.", "I could take this on, portfolio link in your DMs."]),
                 None, 0),
                (k["asker"], pick(rng, k, ["收到，谢谢，今晚回复大家。", "谢谢各位，私信都会看的。"],
                                  ["Thanks all, I'll reply to everyone tonight.", "Got them, thanks, going through DMs now."]), "op", 1)]
    c.rect(x, y, w, c.h - y - 16, panel, radius=4)
    y += 16
    stamps = iter(ui(rng, k, [["2小时前", "1小时前", "40分钟前", "刚刚"]], [["2h ago", "1h ago", "40 min ago", "just now"]]))
    for who, text, quote, depth in comments:
        cx = x + 20 + depth * 34
        if depth:
            c.rect(cx - 18, y, 2, 100, mix(panel, fg, 0.15))
        dot(c, cx, y, 26, rng, who)
        c.text(cx + 34, y + 4, who, 12, fg, "meta", bold=True)
        tx = cx + 40 + c.width(who, 12, True)
        if quote == "op":
            quote = None
            tx = chip(c, tx, y + 2, ui(rng, k, ["楼主"], ["OP"]), 10, (255, 255, 255), accent, "chrome")
        c.text(tx, y + 4, "· " + next(stamps), 11, grey, "time")
        yy = y + 32
        if quote:
            c.rect(cx + 34, yy, 3, 20, grey)
            c.text(cx + 44, yy + 2, fit(c, quote, 12, w - (cx - x) - 90), 12, grey, "meta")
            yy += 28
        yy = lines_at(c, cx + 34, yy, text, 13, fg, "meta", w - (cx - x) - 60, 1.55)
        c.text(cx + 34, yy + 4, ui(rng, k, ["▲ %d   回复"], ["▲ %d   Reply"]) % rng.randrange(1, 30), 11, grey, "chrome")
        y = yy + 34
    # side column
    sx = x + w + 20
    sw = c.w - sx - 24
    c.rect(sx, 64, sw, 250, panel, radius=4)
    c.rect(sx, 64, sw, 36, accent, radius=4)
    c.text(sx + 14, 72, ui(rng, k, ["关于版块"], ["About community"]), 13, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 14, 112, ui(rng, k, ["硬件创客找合作伙伴的地方。发帖请注明有偿/无偿。"],
                                 ["Where hardware makers find help. Mark posts paid or unpaid."]), 12, fg, "meta", sw - 28)
    c.text(sx + 14, 180, ui(rng, k, ["%d 成员 · %d 在线"], ["%dk members · %d online"]) % (rng.randrange(12, 90), rng.randrange(40, 400)),
           12, grey, "meta")
    c.text(sx + 14, 214, ui(rng, k, ["版主"], ["Moderators"]), 12, grey, "chrome", bold=True)
    c.text(sx + 14, 236, fit(c, d[4], 12, sw - 28), 12, fg, "meta")
    c.text(sx + 14, 258, fit(c, d[5], 12, sw - 28), 12, fg, "meta")
    c.rect(sx, 330, sw, 160, panel, radius=4)
    c.text(sx + 14, 342, ui(rng, k, ["版规"], ["Rules"]), 13, fg, "chrome", bold=True)
    for i, r in enumerate(ui(rng, k, [["1. 写清预算", "2. 不许抄袭开源设计", "3. 交易自负风险"]],
                             [["1. State a budget", "2. Credit open designs", "3. Deal at your own risk"]])):
        c.text(sx + 14, 372 + i * 26, r, 12, fg, "meta")
    return c, k["truth"]


def cx_review_doc(rng, scale, fonts):
    """A DVT build review document with its comment column open: the notes' author and attendees at the top, an
    issues table with owners, and in the margin a comment on an issue, the asker's comment on the packaging heading
    @-mentioning the designer with the request, the designer's reply, a resolved comment; a viewer in the top bar."""
    k = content91(rng, REVIEW91, rng.choice([FLAT91, SMALL91]))
    c = Canvas(1280, 820, scale, (241, 243, 246), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (230, 120, 20), (120, 70, 200)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    name = ui(rng, k, ["DVT 评审纪要 - 芯野 Nano"], ["DVT review notes - Voltbrook One"])
    c.text(20, 10, name, 16, fg, "chrome")
    c.text(20, 33, ui(rng, k, ["文件  编辑  查看  插入  格式  工具"], ["File  Edit  View  Insert  Format  Tools"]), 11, grey, "chrome")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 50, 780
    c.rect(px, 76, pw, 760, (255, 255, 255), outline=rule)
    c.text(px + 56, 110, ui(rng, k, ["DVT 评审纪要"], ["DVT review"]), 26, fg, "meta", bold=True)
    c.text(px + 56, 154, ui(rng, k, ["记录：{a}    参会：{b}、{c}"], ["Notes by {a}    Present: {b}, {c}"]).format(a=d[0], b=d[1], c=d[3]),
           13, grey, "meta")
    c.text(px + 56, 190, ui(rng, k, ["一、遗留问题"], ["1. Open issues"]), 17, fg, "meta", bold=True)
    heads = ui(rng, k, [["编号", "问题", "负责人"]], [["#", "Issue", "Owner"]])
    xs = [px + 58, px + 130, px + 560]
    y = 226
    c.rect(px + 56, y - 6, pw - 112, 30, (242, 244, 246))
    for xx, hd in zip(xs, heads):
        c.text(xx, y, hd, 13, fg, "chrome", bold=True)
    y += 32
    issues = pick(rng, k, [["按键行程偏短，手感发硬", "跌落测试后电池仓卡扣松动", "蓝牙天线靠近金属件，信号弱", "底座充电触点氧化"]],
                  [["Button travel too short, feels stiff", "Battery door clip loosens after drop test",
                    "Antenna too close to the metal frame", "Charging pins tarnish on the dock"]])
    issue_y = y
    for i, iss in enumerate(issues):
        c.text(xs[0], y, "D%02d" % (i + 1), 13, fg, "meta")
        c.text(xs[1], y, fit(c, iss, 13, 420), 13, fg, "meta")
        c.text(xs[2], y, fit(c, d[(i % 3) + 1], 13, 150), 13, fg, "meta")
        c.rect(px + 56, y + 24, pw - 112, 1, rule)
        y += 34
    y += 24
    head2 = ui(rng, k, ["二、包装与印刷物"], ["2. Packaging and print"])
    c.rect(px + 54, y - 2, c.width(head2, 17, True) + 6, 30, (255, 236, 170))
    c.text(px + 56, y, head2, 17, fg, "meta", bold=True)
    pack_y = y
    y = lines_at(c, px + 56, y + 40, pick(rng, k, ["外盒结构已确认，内衬改为纸浆模塑，印刷文件待出。说明书内容由产品组提供，保修条款法务已审。"],
                                          ["Box structure is signed off; the insert moves to moulded pulp and print files are still "
                                           "to come. Product wrote the copy, legal cleared the guarantee wording."]), 13, fg, "meta",
                 pw - 120, 1.7)
    c.text(px + 56, y + 20, ui(rng, k, ["三、下一步"], ["3. Next steps"]), 17, fg, "meta", bold=True)
    for i, st in enumerate(pick(rng, k, [["PVT 排期待工厂回复", "认证送样下周寄出"]], [["PVT slot pending the factory", "Certification samples go out next week"]])):
        c.text(px + 72, y + 56 + i * 30, "• " + st, 13, fg, "meta")
    y += 140
    c.text(px + 56, y, ui(rng, k, ["四、认证进度"], ["4. Certification"]), 17, fg, "meta", bold=True)
    heads = ui(rng, k, [["项目", "实验室", "状态"]], [["Test", "Lab", "State"]])
    y += 36
    for row in [heads] + pick(rng, k, [[["无线射频", "南湾检测", "预测试通过"], ["电池运输", "衡准检测", "待送样"], ["电磁兼容", "南湾检测", "排队中"]]],
                                [[["Radio", "Northbay Labs", "Pre-scan passed"], ["Battery transport", "Calibrook", "Samples due"],
                                  ["EMC", "Northbay Labs", "Queued"]]]):
        for xx, v in zip([px + 58, px + 260, px + 500], row):
            c.text(xx, y, v, 13, fg, "chrome" if row is heads else "meta", bold=row is heads)
        c.rect(px + 56, y + 24, pw - 112, 1, rule)
        y += 34
    # the comment column
    cx = px + pw + 24
    cw = c.w - cx - 20
    ask = "@%s %s" % (d[2], said(rng, k, joined=rng.random() < 0.6))
    comments = [(d[1], pick(rng, k, ["按键这条我跟结构再对一下", "D02 要不要加一轮跌落？"], ["I'll go over the button with mechanical",
                                                                           "Should D02 get another drop round?"]),
                 issue_y - 10, "meta", []),
                (k["asker"], ask, pack_y - 10, "body", [(d[2], pick(rng, k, ACKS91, EN_ACKS91))]),
                (d[4], pick(rng, k, ["保修条款已和{n}确认"], ["Guarantee wording checked with {n}"]).format(n=d[3]), pack_y + 200,
                 "resolved", [])]
    y = 76
    for who, text, anchor, role, replies in comments:
        y = max(y, anchor)
        lines = wrap(c, text, 13, cw - 28)
        h = 60 + len(lines) * 20 + 58 * len(replies)
        c.rect(cx, y, cw, h, (255, 255, 255) if role != "body" else mix((255, 255, 255), accent, 0.06), radius=8,
               outline=accent if role == "body" else rule)
        dot(c, cx + 12, y + 12, 26, rng, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(cx + 46, y + 28, when91(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = lines_at(c, cx + 14, y + 48, text, 13, fg if role != "resolved" else grey, "body" if role == "body" else "meta",
                      cw - 28, 1.5) + 6
        for rwho, rtext in replies:
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            c.text(cx + 14, yy + 8, rwho, 12, fg, "meta", bold=True)
            c.text(cx + 14, yy + 28, fit(c, rtext, 13, cw - 28), 13, fg, "meta")
            yy += 56
        y += h + 16
    return c, k["truth"]


def cx_artwork_record(rng, scale, fonts):
    """A product data system open on an artwork request record: tabs, then two columns of label and value rows
    (requester, project, product manager, assignee, reviewer, the size, the date needed), the description holding
    the ask, and the change history beside it; the signed-in user in the top bar."""
    k = content91(rng, RECORD91, rng.choice([SMALL91, FLAT91]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (236, 239, 243), fonts)
    fg, grey, rule = (30, 34, 42), (108, 114, 126), (222, 226, 232)
    accent = rng.choice([(0, 94, 184), (196, 60, 40), (20, 130, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (34, 40, 52))
    c.text(20, 14, ui(rng, k, ["部件通 PDM"], ["Partline PDM"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(200, 17, ui(rng, k, ["物料   BOM   变更   文档   需求"], ["Items   BOMs   Changes   Documents   Requests"]), 13,
           (190, 196, 210), "chrome")
    c.circle(c.w - 170, 13, 24, rng.choice(gen.AVATARS))
    c.text(c.w - 140, 17, fit(c, d[5], 13, 120), 13, (230, 232, 238), "meta")
    c.text(24, 66, ui(rng, k, ["需求 > 印刷品 > ART-%04d"], ["Requests > Print artwork > ART-%04d"]) % rng.randrange(100, 9999), 12, grey,
           "chrome")
    c.rect(24, 90, 800, 690, (255, 255, 255), radius=6)
    title = k["deliverable"]
    c.text(48, 108, fit(c, title, 20, 560), 20, fg, "meta", bold=True)
    chip(c, 48, 144, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, 48 + c.width(ui(rng, k, ["处理中"], ["In progress"]), 12) + 24, 144, ui(rng, k, ["优先级 高"], ["Priority: High"]), 12, fg,
         mix((255, 255, 255), accent, 0.15), "chrome")
    tabs = ui(rng, k, [["基本信息", "附件 (3)", "关联物料", "审批记录"]], [["Details", "Files (3)", "Linked parts", "Sign-offs"]])
    tx = 48
    for i, t in enumerate(tabs):
        c.text(tx, 186, t, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 208, c.width(t, 13, True), 2, accent)
        tx += c.width(t, 13, True) + 32
    c.rect(48, 210, 752, 1, rule)
    project = pick(rng, k, ["芯野 Nano 便携音箱", "芯野 Pad 绘图板"], ["Voltbrook One speaker", "Voltbrook Pad sketch tablet"])
    left = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属项目"], ["Project"]), project, "meta"),
            (ui(rng, k, ["产品经理"], ["Product manager"]), d[0], "meta"),
            (ui(rng, k, ["关联料号"], ["Linked P/N"]), "VB-%04d-%02d" % (rng.randrange(1000, 9999), rng.randrange(1, 20)), "meta")]
    right = [(ui(rng, k, ["处理人"], ["Assignee"]), d[1], "meta"),
             (ui(rng, k, ["审核人"], ["Reviewer"]), d[2], "meta"),
             (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    for col, rows in enumerate([left, right]):
        fx = 48 + col * 380
        for i, (label, value, role) in enumerate(rows):
            yy = 232 + i * 42
            field(c, fx, yy, label, fit(c, value, 14, 220), 14, fg, grey, role, 130)
            c.rect(fx, yy + 30, 360, 1, mix((255, 255, 255), rule, 0.7))
    y = 420
    c.text(48, y, ui(rng, k, ["需求描述"], ["Description"]), 14, fg, "chrome", bold=True)
    c.rect(48, y + 30, 752, 170, (250, 251, 252), radius=4, outline=rule)
    why = pick(rng, k, ["认证机构要求外箱和机身标识统一，旧版本的标志位置不合规。", "海外仓入库规则更新了，原来的标识不能用。"],
               ["The test lab wants the box and the unit marked the same way; the old layout fails.",
                "The overseas warehouse changed its intake rules and the old markings no longer pass."])
    lines_at(c, 62, y + 44, why + "\n" + said(rng, k, size=False, deadline=False), 14, fg, "body", 720, 1.6)
    y += 220
    c.text(48, y, ui(rng, k, ["附件"], ["Files"]), 14, fg, "chrome", bold=True)
    c.text(48, y + 28, pick(rng, k, ["标识清单_v2.xlsx   机身线框图.pdf   旧版标识.jpg"],
                            ["markings_list_v2.xlsx   unit_outline.pdf   old_label.jpg"]), 13, accent, "meta")
    # history
    sx = 846
    c.rect(sx, 90, c.w - sx - 24, 690, (255, 255, 255), radius=6)
    c.text(sx + 20, 108, ui(rng, k, ["变更历史"], ["History"]), 15, fg, "chrome", bold=True)
    hist = [(d[1], ui(rng, k, ["将状态改为 处理中"], ["changed status to In progress"])),
            (d[0], ui(rng, k, ["将处理人设为 {n}"], ["set assignee to {n}"]).format(n=d[1])),
            (d[2], ui(rng, k, ["被添加为审核人"], ["was added as reviewer"])),
            (k["asker"], ui(rng, k, ["创建了此需求"], ["created this request"]))]
    y = 146
    stamps = ui(rng, k, [["今天 10:12", "今天 09:40", "昨天 18:05", "昨天 17:58"]], [["Today 10:12", "Today 9:40", "Yesterday 6:05 PM",
                                                                               "Yesterday 5:58 PM"]])
    for (who, what), when in zip(hist, stamps):
        dot(c, sx + 20, y, 28, rng, who)
        c.text(sx + 58, y, fit(c, who, 13, c.w - sx - 110), 13, fg, "meta", bold=True)
        lines_at(c, sx + 58, y + 20, what, 12, grey, "meta", c.w - sx - 110)
        c.text(sx + 58, y + 40, when, 11, grey, "time")
        y += 78
    c.text(sx + 20, y + 10, ui(rng, k, ["关注人"], ["Watchers"]), 13, grey, "chrome", bold=True)
    c.text(sx + 20, y + 34, fit(c, ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[3], b=d[4]), 13, c.w - sx - 64), 13, fg, "meta")
    y += 80
    c.rect(sx + 20, y, c.w - sx - 64, 1, rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome", bold=True)
    c.text(sx + 20, y + 42, d[1], 13, fg, "meta", bold=True)
    lines_at(c, sx + 20, y + 64, pick(rng, k, ["标识的最小字号工厂有要求吗？我先按旧版排。", "认证机构给的标志源文件在附件里吗？"],
                                      ["Does the factory have a minimum type size? I'll follow the old layout for now.",
                                       "Are the lab's mark files in the attachments?"]), 13, fg, "meta", c.w - sx - 64)
    return c, k["truth"]


def cx_layout_toasts(rng, scale, fonts):
    """A circuit board layout tool on the desktop (board outline, pads and traces, the layers panel) with a stack
    of pop-up notifications in the corner: 'X shared with you' with a preview of the brief carrying the request,
    a build review reminder naming its organiser, the crowdfunding platform's new backer, a chat message."""
    k = content91(rng, PITCH91, rng.choice([SCREEN91, FLAT91]))
    c = Canvas(1280, 800, scale, (36, 38, 44), fonts)
    d = k["decoys"]
    light, dim = (220, 222, 228), (140, 144, 152)
    c.rect(0, 0, c.w, 34, (52, 55, 62))
    c.text(14, 8, ui(rng, k, ["迹线 PCB 设计 — 主板_revC"], ["Tracewright — mainboard_revC"]), 13, light, "chrome")
    c.text(14, 44, ui(rng, k, ["文件  编辑  视图  放置  布线  检查  工具"], ["File  Edit  View  Place  Route  Inspect  Tools"]), 12, dim,
           "chrome")
    c.rect(0, 68, c.w, 1, (60, 62, 70))
    # the layers panel, then the board
    c.rect(0, 70, 200, c.h - 98, (46, 48, 55))
    c.text(14, 82, ui(rng, k, ["图层"], ["Layers"]), 13, light, "chrome", bold=True)
    for i, (name, col) in enumerate([("F.Cu", (200, 60, 50)), ("B.Cu", (50, 90, 200)), ("F.Silkscreen", (230, 230, 230)),
                                     ("F.Mask", (160, 60, 160)), ("Edge.Cuts", (210, 200, 60))]):
        c.rect(14, 114 + i * 28, 14, 14, col)
        c.text(36, 112 + i * 28, name, 12, light, "chrome")
    bx, by, bw, bh = 216, 86, 1050, 670
    c.rect(bx, by, bw, bh, (12, 14, 18))
    ox, oy, ow, oh = bx + 60, by + 50, 640, bh - 110
    c.rect(ox, oy, ow, oh, (20, 60, 36), radius=26, outline=(210, 200, 60))
    for i in range(26):
        colour = rng.choice([(200, 60, 50), (50, 90, 200), (200, 60, 50)])
        if rng.random() < 0.5:
            n = rng.randrange(40, 220)
            c.rect(ox + 20 + rng.randrange(ow - 40 - n), oy + 20 + rng.randrange(oh - 40), n, 3, colour)
        else:
            n = rng.randrange(40, 180)
            c.rect(ox + 20 + rng.randrange(ow - 40), oy + 20 + rng.randrange(oh - 40 - n), 3, n, colour)
    for i in range(9):
        px_, py_ = ox + 30 + rng.randrange(ow - 100), oy + 30 + rng.randrange(oh - 80)
        c.rect(px_, py_, 60, 40, (30, 30, 30), outline=(210, 210, 210))
        for j in range(4):
            c.rect(px_ + 6 + j * 14, py_ - 6, 6, 6, (200, 170, 60))
    c.text(bx + 10, by + bh - 22, "X: 42.60 mm  Y: 18.35 mm   Grid 0.25 mm", 11, dim, "chrome")
    c.rect(0, c.h - 28, c.w, 28, (52, 55, 62))
    c.text(14, c.h - 22, ui(rng, k, ["DRC：0 错误  3 警告"], ["DRC: 0 errors, 3 warnings"]), 11, dim, "chrome")
    # the notifications
    white, card_fg, card_grey = (250, 250, 252), (28, 30, 36), (112, 116, 126)
    nx, nw = c.w - 390, 370
    brief = ui(rng, k, ["{d}-需求说明"], ["{d} - brief"]).format(d=k["deliverable"])
    share_label = ui(rng, k, [" 共享给你"], [" shared a document with you"])
    req = said(rng, k, joined=True)
    req_lines = wrap(c, req, 13, nw - 40)
    share_h = 108 + len(req_lines) * 19 + 44
    cards = [("share", share_h),
             ("meet", 96),
             ("backer", 84),
             ("chat", 84)]
    first = cards.pop(0)
    rng.shuffle(cards)
    cards.insert(rng.randrange(0, 2), first)
    y = 46
    for kind, h in cards:
        if y + h > c.h - 40:
            break
        c.rect(nx + 3, y + 4, nw, h, (18, 18, 22), radius=10)
        c.rect(nx, y, nw, h, white, radius=10)
        app, when = {"share": (ui(rng, k, ["云文档"], ["Docs"]), ui(rng, k, ["刚刚"], ["now"])),
                     "meet": (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["15分钟后"], ["in 15 min"])),
                     "backer": (ui(rng, k, ["筹梦众筹"], ["Pledgeway"]), ui(rng, k, ["3分钟前"], ["3m ago"])),
                     "chat": (ui(rng, k, ["芯野 · 消息"], ["Voltbrook chat"]), ui(rng, k, ["5分钟前"], ["5m ago"]))}[kind]
        c.rect(nx + 14, y + 12, 18, 18, rng.choice(gen.AVATARS), radius=4)
        c.text(nx + 40, y + 13, app, 12, card_grey, "chrome")
        c.text_right(nx + nw - 30, y + 13, when, 11, card_grey, "time")
        c.text_right(nx + nw - 12, y + 11, "×", 13, card_grey, "chrome")
        yy = y + 40
        if kind == "share":
            c.text(nx + 14, yy, k["asker"], 14, card_fg, "sender", bold=True)
            c.text(nx + 14 + c.width(k["asker"], 14, True), yy, fit(c, share_label, 14, nw - 40 - c.width(k["asker"], 14, True)), 14,
                   card_fg, "chrome")
            c.rect(nx + 14, yy + 28, nw - 28, 28, mix(white, card_grey, 0.1), radius=4)
            c.text(nx + 24, yy + 33, fit(c, "▤ " + brief, 13, nw - 50), 13, card_fg, "meta")
            yy += 66
            for line in req_lines:
                c.text(nx + 14, yy, line, 13, card_fg, "body")
                yy += 19
            yy += 8
            for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
                bxx = nx + 14 + i * 90
                c.rect(bxx, yy, 80, 26, mix(white, card_grey, 0.14), radius=6)
                c.text(bxx + (80 - c.width(b, 12)) / 2, yy + 5, b, 12, card_fg, "chrome")
        elif kind == "meet":
            c.text(nx + 14, yy, pick(rng, k, ["DVT 评审会 · 15:00 · 三楼会议室", "工厂视频会 · 15:00"],
                                     ["DVT review · 3:00 PM · Room 3", "Factory call · 3:00 PM"]), 14, card_fg, "meta", bold=True)
            c.text(nx + 14, yy + 24, fit(c, ui(rng, k, ["组织者：{n}"], ["Organizer: {n}"]).format(n=d[0]), 12, nw - 28), 12, card_grey,
                   "meta")
        elif kind == "backer":
            c.text(nx + 14, yy, fit(c, ui(rng, k, ["新支持者：{n}"], ["New backer: {n}"]).format(n=d[1]), 14, nw - 28), 14, card_fg,
                   "meta", bold=True)
            c.text(nx + 14, yy + 22, pick(rng, k, ["支持了 双机套装档 · 已筹 118%"], ["pledged to Twin pack · 118% funded"]), 12,
                   card_grey, "meta")
        else:
            c.text(nx + 14, yy, fit(c, d[2], 14, nw - 28), 14, card_fg, "meta", bold=True)
            c.text(nx + 14, yy + 22, fit(c, "@%s %s" % (d[3], pick(rng, k, CHATTER91, EN_CHATTER91)), 12, nw - 28), 12, card_grey,
                   "meta")
        y += h + 12
    return c, k["truth"]


def cx_expo_whiteboard(rng, scale, fonts):
    """An expo countdown whiteboard photographed on a phone: a marker heading with the booth lead's name, columns
    drawn in marker, sticky notes of tasks each with its owner's name, and one larger note asking for the design
    work, signed by the asker underneath; another note says whose logo files to fetch."""
    k = content91(rng, EXPO91, rng.choice([LARGE91, SMALL91]), no_size=0.12)
    c = Canvas(1100, 780, scale, (232, 233, 230), fonts)
    d = k["decoys"]
    marker = rng.choice([(30, 40, 110), (30, 30, 34), (20, 90, 60)])
    red = (170, 40, 40)
    c.rect(20, 20, c.w - 40, c.h - 40, (246, 247, 245), outline=(180, 182, 186))
    title = pick(rng, k, ["硬件展倒计时 D-12", "展会倒排 · 还剩 12 天"], ["EXPO COUNTDOWN  D-12", "Booth plan · 12 days to go"])
    pen_text(c, HAND91, 50, 40, title, 30, marker, "meta")
    lead = ui(rng, k, ["展位总负责：{n}"], ["Booth lead: {n}"]).format(n=d[0])
    pen_text(c, HAND91, c.w - 60 - in_hand(c, Canvas.width, lead, 20), 50, lead, 20, red, "meta")
    cols = ui(rng, k, [["待办", "进行中", "搞定"]], [["TO DO", "DOING", "DONE"]])
    colx = [50, 420, 770]
    for i, name in enumerate(cols):
        pen_text(c, HAND91, colx[i] + 10, 100, name, 22, marker, "chrome")
        if i:
            c.rect(colx[i] - 20, 100, 3, c.h - 150, marker)
    c.rect(50, 136, c.w - 100, 3, marker)
    notes = pick(rng, k, [["订展位电源", "6台演示机打包", "宣传册加印", "演示视频剪辑", "展位网络", "讲解词"]],
                 [["Booth power order", "Pack 6 demo units", "Reprint brochures", "Cut demo video", "Booth wifi", "Pitch script"]])
    colours = [(255, 236, 120), (255, 190, 200), (190, 236, 170), (180, 220, 250)]
    who = [n.split()[0] if n.isascii() else n for n in (d[1], d[2], d[3], d[4])]
    placed = [(430, 160), (590, 196), (430, 340), (775, 160), (925, 196), (775, 350)]
    for i, (sx, sy) in enumerate(placed):
        col = colours[i % len(colours)]
        c.rect(sx + 4, sy + 5, 140, 130, (200, 200, 196))
        c.rect(sx, sy, 140, 130, col)
        for j, line in enumerate(in_hand(c, wrap, notes[i], 17, 116)[:2]):
            pen_text(c, HAND91, sx + 12, sy + 14 + j * 28, line, 17, (40, 40, 44), "meta")
        pen_text(c, HAND91, sx + 12, sy + 92, "— " + in_hand(c, fit, who[i % 4], 15, 100), 15, (40, 40, 44), "meta")
    # the request, in the to-do column
    text = said(rng, k, joined=rng.random() < 0.5)
    lines = in_hand(c, wrap, text, 18, 282)
    h = 40 + len(lines) * 30 + 46
    sx, sy = 60, 160
    col = rng.choice(colours)
    c.rect(sx + 5, sy + 6, 320, h, (198, 198, 194))
    c.rect(sx, sy, 320, h, col)
    yy = sy + 18
    for line in lines:
        pen_text(c, HAND91, sx + 16, yy, line, 18, (30, 30, 40), "body")
        yy += 30
    pen_text(c, HAND91, sx + 140, yy + 10, ("—— " if not k["english"] else "— ") + k["asker"], 18, (30, 30, 40), "sender")
    y2 = sy + h + 24
    if y2 + 110 < c.h - 40:
        c.rect(sx + 4, y2 + 5, 220, 96, (198, 198, 194))
        c.rect(sx, y2, 220, 96, colours[(colours.index(col) + 1) % 4])
        for j, line in enumerate(in_hand(c, wrap, pick(rng, k, ["找{n}要logo源文件"], ["get logo files from {n}"]).format(n=d[5]), 16,
                                         196)[:2]):
            pen_text(c, HAND91, sx + 12, y2 + 12 + j * 24, line, 16, (40, 40, 44), "meta")
        pen_text(c, HAND91, sx + 180, y2 + 62, "!!", 18, red, "chrome")
    items = pick(rng, k, [["别忘了：", "· 插排两个", "· 名片补印", "· 备用充电线"]],
                 [["Don't forget:", "- power strips x2", "- business cards", "- spare cables"]])
    for i, item in enumerate(items):
        pen_text(c, HAND91, 70 if i == 0 else 84, 600 + i * 34, item, 19, marker, "meta")
    c.rect(c.w - 190, c.h - 36, 110, 12, (40, 40, 44), radius=4)
    c.rect(c.w - 70, c.h - 36, 40, 12, red, radius=4)
    photographed(c, rng)
    return c, k["truth"]


LOOKS91 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS91, "novel91.")
