#!/usr/bin/python3 -B
"""A seventh group of screens in looks none of the other renderers draws (a
design studio's website with its help chat widget open, a video creator's
studio inbox with a brand's collaboration message, a hospital's or school's
intranet notice with a section asking for publicity material, a sprint
board's task card opened as a dialog with its checklist and activity, a
desktop with a browser and a chat window overlapping, a one-page marketing
brief in a document editor, a phone's text thread with a short-code
notification over it, a retro board of sticky notes exported as a picture),
with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel7.py --out DIR [--seed novel7] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel7.<look>", held out), so score.py reads the set
unchanged.
"""


import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES7 = "滑雍璩桓谯荀邢查班阴郁屠鲍浦贲景麻薄靖汲邸嵇帅谷匡牟"
COMMON7 = "曹彭董袁邓许傅沈曾吕苏蒋蔡"
COMPOUND7 = ["夏侯", "宇文", "长孙", "澹台", "独孤", "呼延", "百里", "南宫"]
GIVEN7 = ["星遥", "沛然", "晚舟", "素心", "翊", "霁", "洛", "建平", "晨曦", "芊芊", "琛", "天佑", "云舒", "继红", "韶华",
          "叔同", "杏儿", "玉洁", "立群", "嘉懿", "蔚", "楠", "若愚", "怀素", "广生", "知秋", "南乔", "维桢"]
EN_FIRST7 = ["Niamh", "Caleb", "Marisol", "Stellan", "Ronan", "Gideon", "Odette", "Pieter", "Saoirse", "Wesley", "Amara",
             "Lorenzo", "Dagny", "Ottilie", "Desmond", "Imelda", "Cyrus", "Philippa", "Augustin", "Keziah"]
EN_LAST7 = ["Achterberg", "Mwangi", "Valdivia", "Lindahl", "Ferreira", "Galloway", "Nieminen", "Rourke", "Takahashi",
            "Zielinski", "Blackwood", "Acheampong", "Pemberton", "Castellanos"]
PINYIN7 = ["Dong Jiaxin", "Tian Zihan", "Shen Yiran", "Wei Chenxi", "Pan Shuyi", "Cui Haoyu"]

DELIVERABLES7 = [("校庆倒计时海报", "倒计时"), ("义诊宣传展板", "展板"), ("播客单集封面", "单集封面"), ("科室宣传栏版面", "宣传栏"),
                 ("运动会班旗", "班旗"), ("健康讲座课件模板", "课件模板"), ("公众号次条头图", "次条"), ("门诊楼层索引牌", "索引牌"),
                 ("新品试吃价签", "价签"), ("答谢晚宴桌卡", "桌卡"), ("视频号直播预约海报", "预约海报"), ("家长开放日邀请卡", "邀请卡")]
EN_DELIVERABLES7 = [("podcast episode artwork", "episode artwork"), ("webinar title slide", "title slide"),
                    ("ward noticeboard poster", "noticeboard"), ("open day flyer", "open day"), ("set of video chapter cards",
                                                                                               "chapter cards"),
                    ("chalkboard menu", "chalkboard"), ("sponsor thank-you card", "thank-you")]
ASKS7 = ["想请你们帮忙出一版{d}", "这边有个{d}要麻烦设计", "能帮忙做个{d}不", "我们需要一张{d}，拜托了", "想找设计同学约个{d}",
         "{d}得麻烦你们了", "看看能不能安排一下{d}"]
EN_ASKS7 = ["Would you have time to design a {d}?", "We're hoping to get a {d} made", "Looking for someone to make a {d}",
            "Could I book you for a {d}?", "Hoping you can help us with a {d}", "I'd love your help on a {d}"]
SIZES7 = [("1200×675", "1200×675"), ("85×200cm", "85cm×200cm"), ("竖版 1080*1440", "1080×1440"), ("大度8开", "大度8开"),
          ("3000*3000", "3000×3000"), ("宽5米×高3米", "5m×3m"), ("60×150cm", "60cm×150cm"), ("2480×3508像素", "2480×3508"),
          ("宽 1.4m 高 2.6m", "1.4m×2.6m"), ("148×210mm", "148mm×210mm")]
EN_SIZES7 = [("1200 x 675 px", "1200×675"), ("85 x 200 cm", "85cm×200cm"), ("A3 landscape", "A3"), ("3000 x 3000", "3000×3000"),
             ("5m wide by 3m high", "5m×3m"), ("148 x 210 mm", "148mm×210mm"), ("1080 by 1440", "1080×1440")]
SIZE_FORMS7 = ["画幅{s}", "出图按{s}", "{s}，出血各3mm", "规格为{s}", "尺寸请按{s}"]
EN_SIZE_FORMS7 = ["sizing is {s}", "working size {s}", "{s}, plus bleed", "we'd like it at {s}"]
DEADLINES7 = [("本周四下午五点前", "周四下午五点"), ("12月19日（周五）", "12月19日"), ("元旦假期前", "元旦"), ("下周一早上", "下周一"),
              ("后天上班前", "后天"), ("这个月20号", "20号"), ("两天内", "两天"), ("周末前", "周末")]
EN_DEADLINES7 = [("by Thursday 3pm", "Thursday 3pm"), ("no later than Dec 19", "Dec 19"), ("before New Year's", "New Year"),
                 ("by COB Wednesday", "Wednesday"), ("in the next two weeks", "two weeks"), ("by the 22nd", "22nd")]
DEADLINE_FORMS7 = ["{t}要定稿", "{t}务必交", "{t}我们要送印", "交付时间{t}", "能不能{t}给到"]
EN_DEADLINE_FORMS7 = ["{t} latest", "due back {t}", "need final art {t}", "any chance of it {t}?"]
CHATTER7 = ["饭卡充值窗口挪到二楼了", "谁的车挡住消防通道了", "下午三点消防演练", "明天降温记得带外套", "茶歇的点心在前台"]
EN_CHATTER7 = ["Car park barrier is stuck again", "Cake in the staff room", "Badge reader on level 2 is down",
               "Minutes from Monday are up"]
ACKS7 = ["好，我这边接一下", "收到，晚点给你报时间", "可以，先发我参考", "行，明早出草图"]
EN_ACKS7 = ["Sure, send refs over", "Happy to, will quote you", "On my list", "Let me check my week"]

RETRO7 = [(["上线前的走查很有用", "和印厂对接很顺", "文案提前锁定了", "新人上手很快"],
           ["Walkthrough before launch helped", "Printer handover was smooth", "Copy was locked early", "New starters got going fast"]),
          (["需求临时插队太多", "源文件命名混乱", "评审会时间太长", "反馈散落在各个群里"],
           ["Too many last-minute asks", "File naming is a mess", "Reviews run long", "Feedback is spread over five chats"]),
          (["建一个共享素材库", "每周二统一排期", "评审控制在30分钟内"],
           ["Set up a shared asset folder", "Plan every Tuesday", "Keep reviews to 30 minutes"])]


def person7(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST7)
        return first + (" " + rng.choice(EN_LAST7) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN7) if rng.random() < 0.5 else rng.choice(EN_FIRST7) + " " + rng.choice(COMMON7)
    if r < 0.28:
        return rng.choice(COMPOUND7) + rng.choice(GIVEN7)
    surname = rng.choice(COMMON7) if rng.random() < 0.45 else rng.choice(SURNAMES7)
    return surname + rng.choice(GIVEN7)


def mend7(form, deadline_text):
    """Phrasings as people write them: "latest" only after a "by", no "交付时间" before a span."""
    if form == "{t} latest" and not deadline_text.startswith("by "):
        return "due back {t}"
    if form == "交付时间{t}" and deadline_text.endswith("内"):
        return "{t}务必交"
    return form


WORDS7 = dict(person=person7, deliverables=(DELIVERABLES7, EN_DELIVERABLES7), asks=(ASKS7, EN_ASKS7), sizes=(SIZES7, EN_SIZES7),
              deadlines=(DEADLINES7, EN_DEADLINES7), size_forms=(SIZE_FORMS7, EN_SIZE_FORMS7),
              deadline_forms=(DEADLINE_FORMS7, EN_DEADLINE_FORMS7), mend=mend7)


def content7(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software's own labels in
    English, the people writing Chinese, English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS7, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST7, EN_LAST7, (1, 4), share=0.15)
    return k


def when7(rng, k):
    return ui(rng, k, ["刚刚", "2分钟前", "10:07", "昨天 18:31"], ["just now", "2m", "10:07 AM", "Yesterday"])


def stamps7(rng, k, n):
    """n times of one morning, in order."""
    t = rng.randrange(9 * 60, 11 * 60)
    out = []
    for _ in range(n):
        out.append(ui(rng, k, ["%d:%02d" % divmod(t, 60)], ["%d:%02d AM" % divmod(t, 60)]))
        t += rng.randrange(1, 15)
    return out


def initials(name):
    """What a sticky note or an avatar shows of a name: two letters, or a Chinese name's given name."""
    parts = name.split()
    if len(parts) > 1:
        return (parts[0][0] + parts[-1][0]).upper()
    return name[-2:] if not name.isascii() else name[:2].upper()


# ---------------------------------------------------------------- looks

def u_help_widget(rng, scale, fonts):
    """A design studio's website with its help chat widget open in the corner: the details the visitor typed before
    the chat (name, company), the agent's greeting under the agent's name, the visitor's request in their own
    bubbles, and the chat handed to a design consultant."""
    k = content7(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 800, scale, (250, 250, 248), fonts)
    brand = ui(rng, k, ["栖光设计工作室", "木白视觉"], ["Northlight Studio", "Hemlock & Pine Design"])
    ink = (30, 34, 40)
    c.text(48, 26, brand, 18, ink, "chrome", bold=True)
    nav = ui(rng, k, ["作品    服务    关于我们    联系"], ["Work    Services    About    Contact"])
    c.text_right(c.w - 48, 28, nav, 14, ink, "chrome")
    c.text(48, 150, ui(rng, k, ["让品牌被看见"], ["Design that gets noticed"]), 44, ink, "chrome", bold=True)
    c.text(48, 222, ui(rng, k, ["品牌 · 包装 · 活动物料 · 空间导视"], ["Brand · Packaging · Events · Signage"]), 18, (110, 110, 110),
           "chrome")
    for i in range(3):
        c.rect(48 + i * 260, 300, 240, 300, rng.choice(gen.AVATARS), radius=4)
        c.rect(48 + i * 260, 600, 240, 60, (255, 255, 255))
        c.text(60 + i * 260, 618, ui(rng, k, ["案例 0%d"], ["Case study 0%d"]) % (i + 1), 13, ink, "chrome")
    d = k["decoys"]
    agent, consultant = d[0], d[1]
    x, y0, w, h = c.w - 400, 120, 370, 640
    c.rect(x + 4, y0 + 4, w, h, (200, 200, 200), radius=14)
    c.rect(x, y0, w, h, th["panel"], radius=14)
    c.rect(x, y0, w, 84, th["accent"], radius=14)
    c.rect(x, y0 + 60, w, 24, th["accent"])
    dot(c, x + 16, y0 + 18, 44, rng, agent)
    c.text(x + 72, y0 + 18, ui(rng, k, ["{n} · 在线客服"], ["{n} from support"]).format(n=agent), 15, (255, 255, 255), "meta", bold=True)
    c.text(x + 72, y0 + 44, ui(rng, k, ["通常几分钟内回复"], ["Usually replies in a few minutes"]), 12, (235, 245, 240), "chrome")
    c.text_right(x + w - 16, y0 + 14, "—   ×", 14, (255, 255, 255), "chrome")
    y = y0 + 100
    c.rect(x + 16, y, w - 32, 76, mix(th["panel"], th["text"], 0.05), radius=8)
    company = pick(rng, k, ["澜庭酒店", "青屿中学", "和睦家诊所"], ["Larkfield Primary", "Quayside Dental", "Orchard Hotel"])
    for i, (label, val, role) in enumerate([(ui(rng, k, ["姓名"], ["Name"]), k["asker"], "sender"),
                                            (ui(rng, k, ["单位"], ["Company"]), company, "meta")]):
        c.text(x + 28, y + 12 + i * 28, label, 12, th["grey"], "chrome")
        c.text(x + 100, y + 11 + i * 28, val, 13, th["text"], role)
    y += 92
    c.text(x + 16, y, agent, 11, th["grey"], "sender")
    greet = ui(rng, k, ["您好，欢迎咨询，请问有什么可以帮您？"], ["Hi there! How can we help today?"])
    y = bubble(c, x + 16, y + 16, greet, 13, 250, th["text"], th["other"] if th["other"] != th["panel"] else th["bg"], "body") + 12
    for part in request_text2(rng, k, joined=False).split("\n"):
        y = bubble(c, 0, y, part, 13, 250, (255, 255, 255), th["accent"], "body", right=x + w - 16) + 6
    y += 8
    handoff = ui(rng, k, ["{a} 已将对话转接给设计顾问 {b}"], ["{a} transferred the chat to {b}, design consultant"])
    for line in wrap(c, handoff.format(a=agent, b=consultant), 11, w - 40):
        c.text(x + (w - c.width(line, 11)) / 2, y, line, 11, th["grey"], "meta")
        y += 16
    y += 8
    if y < y0 + h - 140:
        c.text(x + 16, y, consultant, 11, th["grey"], "sender")
        y = bubble(c, x + 16, y + 16, pick(rng, k, ACKS7, EN_ACKS7), 13, 250, th["text"], th["bg"], "body")
    c.rect(x, y0 + h - 56, w, 1, th["rule"])
    c.text(x + 18, y0 + h - 38, ui(rng, k, ["输入消息…"], ["Write a message…"]), 13, th["grey"], "chrome")
    return c, k["truth"]


def u_creator_studio(rng, scale, fonts):
    """A video creator's studio, its inbox open: conversations on the left (fans, the platform, brands), a brand's
    collaboration message open on the right with the sender's name and company over it."""
    k = content7(rng)
    dark = rng.random() < 0.4
    bg, side, fg, grey, line = ((24, 24, 27), (33, 33, 36), (236, 236, 238), (150, 150, 156), (54, 54, 58)) if dark else \
        ((249, 249, 249), (255, 255, 255), (24, 24, 24), (110, 110, 116), (226, 226, 230))
    red = (234, 60, 83)
    c = Canvas(1280, 780, scale, bg, fonts)
    c.rect(0, 0, 220, c.h, side)
    c.rect(220, 0, 1, c.h, line)
    channel = ui(rng, k, ["阿晚的手作日记", "画画的老查"], ["Sketchbook Sundays", "Inkpot Tutorials"])
    c.circle(80, 28, 60, rng.choice(gen.AVATARS))
    c.text((220 - c.width(channel, 14, True)) / 2, 100, channel, 14, fg, "chrome", bold=True)
    c.text((220 - c.width("12.4万粉丝", 11)) / 2, 122, ui(rng, k, ["12.4万粉丝"], ["124K followers"]), 11, grey, "chrome")
    menu = ui(rng, k, [["首页", "内容管理", "数据中心", "评论", "私信", "收益", "设置"]],
              [["Dashboard", "Content", "Analytics", "Comments", "Inbox", "Earn", "Settings"]])
    for i, m in enumerate(menu):
        if i == 4:
            c.rect(10, 160 + i * 42, 200, 34, mix(side, red, 0.15), radius=6)
        c.text(36, 168 + i * 42, m, 14, red if i == 4 else fg, "chrome", bold=i == 4)
    c.text(244, 22, menu[4], 22, fg, "chrome", bold=True)
    tabs = ui(rng, k, [["全部", "商务合作", "粉丝", "系统通知"]], [["All", "Brand deals", "Fans", "System"]])
    tx = 244
    for i, t in enumerate(tabs):
        c.text(tx, 66, t, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 88, c.width(t, 13, True), 3, red)
        tx += c.width(t, 13, True) + 28
    lx, lw = 221, 340
    c.rect(lx, 96, c.w - lx, 1, line)
    c.rect(lx + lw, 96, 1, c.h - 96, line)
    d = k["decoys"]
    company = pick(rng, k, ["拾光文创", "禾野咖啡", "云杉书店"], ["Pollen Coffee", "Fernhill Books", "Marlow Paints"])
    rows = [(d[0], pick(rng, k, ["太喜欢这期了！求出教程", "请问用的什么笔"], ["Loved this one! Tutorial please", "Which pens are these?"])),
            (ui(rng, k, ["创作者助手"], ["Creator Team"]), ui(rng, k, ["你的视频已通过审核"], ["Your video is now live"])),
            (d[2], pick(rng, k, ["上次的合作款已经收到啦", "样品寄出了，单号发你"], ["Samples are in the post", "Invoice received, thanks"])),
            (d[3], pick(rng, k, ["已关注，期待下一期", "能出个同款教程吗"], ["Followed! Can't wait for the next one", "Can you do a tutorial on this?"]))]
    rows.insert(rng.randrange(3), (k["asker"], k["ask"]))
    y = 112
    for who, prev in rows:
        mine = who == k["asker"]
        if mine:
            c.rect(lx + 1, y - 10, lw - 1, 72, mix(bg, red, 0.1))
        c.circle(lx + 16, y, 40, rng.choice(gen.AVATARS))
        c.text(lx + 66, y, who, 14, fg, "meta", bold=mine)
        c.text_right(lx + lw - 14, y + 2, when7(rng, k), 11, grey, "time")
        c.text(lx + 66, y + 24, fit(c, prev, 12, lw - 90), 12, grey, "meta")
        y += 78
    x = lx + lw + 28
    w = c.w - x - 28
    dot(c, x, 116, 44, rng, k["asker"])
    c.text(x + 56, 116, k["asker"], 16, fg, "sender", bold=True)
    chip(c, x + 64 + c.width(k["asker"], 16, True), 116, ui(rng, k, ["品牌方"], ["Brand"]), 11, red, mix(bg, red, 0.15), "chrome")
    c.text(x + 56, 140, company + ui(rng, k, [" · 已认证"], [" · Verified"]), 12, grey, "meta")
    c.rect(x, 176, w, 1, line)
    c.text((x + c.w - 28 - c.width("12月15日 14:20", 11)) / 2, 192, ui(rng, k, ["12月15日 14:20"], ["Dec 15, 2:20 PM"]), 11, grey, "time")
    hello = pick(rng, k, ["你好，一直在看你的视频，风格很适合我们。"], ["Hi! Big fan of your channel, your style fits us perfectly."])
    y = bubble(c, x, 220, hello, 14, 440, fg, mix(bg, fg, 0.08), "body", pad=12) + 10
    y = bubble(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, 440, fg, mix(bg, fg, 0.08), "body", pad=12) + 10
    c.rect(x, y, 260, 52, mix(bg, fg, 0.04), radius=8, outline=line)
    c.text(x + 14, y + 8, ui(rng, k, ["合作简介.pdf"], ["Collab brief.pdf"]), 13, fg, "meta")
    c.text(x + 14, y + 28, "PDF · 1.2 MB", 11, grey, "chrome")
    y += 70
    reply = pick(rng, k, ["感谢喜欢！我看一下档期～"], ["Thanks so much! Let me look at my calendar"])
    y = bubble(c, 0, y, reply, 14, 400, (255, 255, 255), red, "own", right=c.w - 28, pad=12) + 6
    c.text_right(c.w - 28, y, ui(rng, k, ["已读"], ["Seen"]), 11, grey, "meta")
    c.rect(x, c.h - 64, w, 44, mix(bg, fg, 0.05), radius=22)
    c.text(x + 20, c.h - 52, ui(rng, k, ["回复 {n}…"], ["Reply to {n}…"]).format(n=k["asker"]), 13, grey, "chrome")
    return c, k["truth"]


def u_ward_notice(rng, scale, fonts):
    """A hospital's or a school's intranet notice: who posted it and when, a few numbered sections, one of them asking
    the publicity team for material and naming the contact; the issuing office signs at the foot, cc'd staff below."""
    k = content7(rng)
    school = rng.random() < 0.5
    head = rng.choice([(0, 102, 153), (150, 30, 40), (20, 110, 80)])
    fg, grey, line = (34, 34, 34), (110, 110, 110), (220, 220, 220)
    c = Canvas(1100, 800, scale, (238, 240, 243), fonts)
    c.rect(0, 0, c.w, 64, head)
    org = (ui(rng, k, ["星河实验学校 · 教职工内网"], ["Riverside Academy · Staff intranet"]) if school else
           ui(rng, k, ["市第二人民医院 · 院内办公平台"], ["St Aldric's Hospital · Staff intranet"]))
    c.text(40, 20, org, 18, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 40, 24, ui(rng, k, ["首页  通知公告  规章制度  下载中心"], ["Home  Notices  Policies  Downloads"]), 13,
                 (230, 236, 240), "chrome")
    x, w = 70, c.w - 140
    c.rect(x, 84, w, c.h - 84, (255, 255, 255))
    c.text(x + 30, 100, ui(rng, k, ["当前位置：首页 > 通知公告 > 正文"], ["Home > Notices > Notice"]), 12, grey, "chrome")
    d = k["decoys"]
    office = (ui(rng, k, ["校长办公室", "德育处"], ["Office of the Head", "Pastoral Team"]) if school else
              ui(rng, k, ["护理部", "门诊办公室"], ["Nursing Directorate", "Outpatients Office"]))
    event = (pick(rng, k, ["关于举办冬季家长开放日的通知"], ["Notice: winter open evening for families"]) if school else
             pick(rng, k, ["关于开展冬季健康宣教周活动的通知"], ["Notice: winter health awareness week"]))
    c.text(x + (w - c.width(event, 22, True)) / 2, 140, event, 22, fg, "meta", bold=True)
    meta = ui(rng, k, ["发布部门：{o}    发布人：{p}    发布时间：2025-12-15    浏览：{n}"],
              ["{o}  ·  Posted by {p}  ·  15 Dec 2025  ·  {n} views"]).format(o=office, p=d[0], n=rng.randrange(80, 900))
    c.text(x + (w - c.width(meta, 12)) / 2, 182, meta, 12, grey, "meta")
    c.rect(x + 30, 210, w - 60, 1, line)
    y = 232
    intro = pick(rng, k, ["各位老师：" if school else "各科室："], ["Dear colleagues,"])
    c.text(x + 30, y, intro, 14, fg, "meta")
    y += 30
    first = pick(rng, k, ["为做好本次活动的组织工作，现将有关事项通知如下。"], ["Here is what we have planned and what we need from each team."])
    y = lines_at(c, x + 58, y, first, 14, fg, "meta", w - 100, 1.8) + 8
    heads = pick(rng, k, [["一、活动时间", "二、人员安排", "三、宣传物料需求"]], [["1. Dates", "2. Staffing", "3. Publicity material"]])
    texts = pick(rng, k, [["12月22日至12月26日，每天上午9:00—11:30。", "各%s安排一名联络员，名单请于本周内报送。" % ("年级组" if school else "科室")]],
                 [["Monday 22 to Friday 26 December, 9:00 to 11:30 each morning.",
                   "Each team names one contact; send names to the office this week."]])
    for h, t in zip(heads, texts):
        c.text(x + 30, y, h, 15, fg, "meta", bold=True)
        y = lines_at(c, x + 58, y + 28, t, 14, fg, "meta", w - 100, 1.8) + 10
    c.text(x + 30, y, heads[2], 15, fg, "meta", bold=True)
    team = pick(rng, k, ["请宣传科协助：", "烦请宣传中心支持："], ["For the design team: "])
    y = lines_at(c, x + 58, y + 28, team + request_text2(rng, k, joined=rng.random() < 0.7), 14, fg, "body", w - 100, 1.8)
    ext = rng.randrange(6000, 8999)
    contact = ui(rng, k, ["物料需求联系人：{n}（内线 {e}）"], ["Contact for this request: {n} (ext. {e})"]).format(n=k["asker"], e=ext)
    c.text(x + 58, y + 4, contact, 14, fg, "sender")
    y += 60
    for t in (office, ui(rng, k, ["2025年12月15日"], ["15 December 2025"])):
        c.text_right(x + w - 40, y, t, 14, fg, "meta")
        y += 26
    y += 20
    c.rect(x + 30, y, w - 60, 1, line)
    cc = ui(rng, k, ["抄送：{a}、{b}、{c}"], ["Cc: {a}, {b}, {c}"]).format(a=d[2], b=d[3], c=d[4])
    c.text(x + 30, y + 14, cc, 12, grey, "meta")
    c.text(x + 30, y + 40, ui(rng, k, ["附件：活动安排表.xlsx"], ["Attachment: rota.xlsx"]), 12, (40, 90, 180), "chrome")
    return c, k["truth"]


def u_sprint_modal(rng, scale, fonts):
    """A sprint board with one task card opened as a dialog: its title and list, the custom field naming who asked,
    members, the description, a checklist with its progress, and the activity with comments."""
    k = content7(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 780, scale, mix(th["bg"], (0, 0, 0), 0.45), fonts)
    cols = ui(rng, k, [["待办", "进行中", "待验收", "已完成"]], [["Backlog", "In progress", "Review", "Done"]])
    dim = mix(th["panel"], (0, 0, 0), 0.45)
    for i, col in enumerate(cols):
        c.rect(20 + i * 310, 20, 290, c.h - 40, mix(th["bg"], (0, 0, 0), 0.55), radius=8)
        if i == 0:  # the others lie under the dialog
            c.text(34, 32, col, 13, mix(th["text"], (0, 0, 0), 0.45), "chrome", bold=True)
        for j in range(rng.randrange(2, 5)):
            c.rect(30 + i * 310, 62 + j * 86, 270, 74, dim, radius=6)
    x, y0, w, h = 230, 36, 820, 710
    c.rect(x, y0, w, h, th["panel"], radius=10)
    c.text_right(x + w - 20, y0 + 16, "×", 20, th["grey"], "chrome")
    title = pick(rng, k, ["{d}", "设计：{d}"], ["{D}", "Design – {d}"]).format(d=k["deliverable"], D=k["deliverable"].capitalize())
    c.text(x + 28, y0 + 22, title, 20, th["text"], "meta", bold=True)
    c.text(x + 28, y0 + 54, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=cols[rng.randrange(2)]), 12, th["grey"], "chrome")
    d = k["decoys"]
    mx, mw = x + 28, 540
    y = y0 + 86
    c.text(mx, y, ui(rng, k, ["成员"], ["Members"]), 11, th["grey"], "chrome")
    c.text(mx + 150, y, ui(rng, k, ["需求方"], ["Requested by"]), 11, th["grey"], "chrome")
    c.text(mx + 330, y, ui(rng, k, ["截止"], ["Due"]), 11, th["grey"], "chrome")
    for i, m in enumerate(d[:2]):
        dot(c, mx + i * 34, y + 18, 30, rng, initials(m))
    dot(c, mx + 150, y + 20, 24, rng, k["asker"])
    c.text(mx + 180, y + 23, k["asker"], 13, th["text"], "sender")
    chip(c, mx + 330, y + 20, due(k) or ui(rng, k, ["未设置"], ["None"]), 12, th["text"], mix(th["panel"], th["accent"], 0.18), "meta")
    y += 74
    c.text(mx, y, ui(rng, k, ["描述"], ["Description"]), 15, th["text"], "chrome", bold=True)
    y = lines_at(c, mx, y + 28, request_text2(rng, k, joined=rng.random() < 0.5), 14, th["text"], "body", mw, 1.6) + 16
    steps = pick(rng, k, [["确认文案", "出两版草图", "定稿", "交付源文件"]], [["Confirm copy", "Two rough sketches", "Sign-off", "Hand over files"]])
    done = rng.randrange(0, 3)
    c.text(mx, y, ui(rng, k, ["检查项"], ["Checklist"]), 15, th["text"], "chrome", bold=True)
    c.text(mx, y + 28, "%d%%" % (done * 25), 11, th["grey"], "chrome")
    c.rect(mx + 40, y + 33, mw - 40, 6, th["rule"], radius=3)
    if done:
        c.rect(mx + 40, y + 33, (mw - 40) * done / 4, 6, th["accent"], radius=3)
    y += 52
    for i, s in enumerate(steps):
        c.rect(mx, y + 2, 16, 16, th["accent"] if i < done else th["panel"], radius=3, outline=th["grey"])
        c.text(mx + 28, y, s, 14, th["grey"] if i < done else th["text"], "meta")
        y += 28
    y += 14
    c.text(mx, y, ui(rng, k, ["活动"], ["Activity"]), 15, th["text"], "chrome", bold=True)
    y += 30
    c.rect(mx + 36, y, mw - 36, 34, th["bg"], radius=6, outline=th["rule"])
    c.text(mx + 48, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, th["grey"], "chrome")
    y += 48
    acts = [(d[0], pick(rng, k, ["@{n} 参考图我放附件里了", "尺寸我再跟印厂确认下"], ["@{n} refs are attached", "Checking the size with the printer"])
             .format(n=d[1]), True),
            (k["asker"], ui(rng, k, ["将此卡片添加到 {l}"], ["added this card to {l}"]).format(l=cols[0]), False)]
    for (who, text, comment), stamp in zip(acts, reversed(stamps7(rng, k, 2))):
        dot(c, mx, y, 28, rng, who)
        c.text(mx + 36, y + 2, who, 13, th["text"], "sender", bold=True)
        if comment:
            c.text(mx + 44 + c.width(who, 13, True), y + 4, stamp, 11, th["grey"], "time")
            y = bubble(c, mx + 36, y + 24, text, 13, mw - 80, th["text"], th["bg"], "body") + 14
        else:
            c.text(mx + 44 + c.width(who, 13, True), y + 2, text, 13, th["grey"], "meta")
            c.text(mx + 36, y + 22, stamp, 11, th["grey"], "time")
            y += 48
    bx = x + w - 210
    c.text(bx, y0 + 86, ui(rng, k, ["添加到卡片"], ["Add to card"]), 11, th["grey"], "chrome")
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "检查项", "日期", "附件", "封面"]], [["Members", "Labels", "Checklist", "Dates",
                                                                                    "Attachment", "Cover"]])):
        c.rect(bx, y0 + 108 + i * 40, 180, 32, mix(th["panel"], th["text"], 0.07), radius=4)
        c.text(bx + 14, y0 + 115 + i * 40, b, 13, th["text"], "chrome")
    return c, k["truth"]


def u_two_windows(rng, scale, fonts):
    """A desktop screenshot: a browser with a picture library open (captions crediting photographers) and, over its
    corner, a chat window where the asker's message carries the request under their name."""
    k = content7(rng)
    c = Canvas(1280, 800, scale, (70, 96, 130), fonts)
    for i in range(8):  # the wallpaper's bands
        c.rect(0, i * 100, c.w, 100, mix((58, 84, 124), (168, 120, 150), i / 8))
    c.rect(0, c.h - 44, c.w, 44, (30, 32, 38))
    for i in range(6):
        c.rect(520 + i * 44, c.h - 36, 30, 30, rng.choice(gen.AVATARS), radius=6)
    c.text_right(c.w - 16, c.h - 32, ui(rng, k, ["14:26  2025/12/15"], ["2:26 PM  12/15/2025"]), 12, (230, 230, 230), "chrome")
    d = k["decoys"]
    bx, by, bw, bh = 30, 24, 860, 640
    c.rect(bx + 6, by + 6, bw, bh, (40, 50, 70))
    c.rect(bx, by, bw, bh, (255, 255, 255))
    c.rect(bx, by, bw, 78, (222, 225, 230))
    c.rect(bx + 10, by + 8, 220, 30, (255, 255, 255), radius=6)
    site = ui(rng, k, ["素材库 - 图片搜索"], ["Photo library – search"])
    c.text(bx + 22, by + 14, site, 12, (40, 40, 40), "chrome")
    c.rect(bx + 10, by + 44, bw - 20, 28, (255, 255, 255), radius=14)
    q, n = rng.choice([("冬季", "winter"), ("校园", "campus"), ("咖啡", "coffee")])
    c.text(bx + 26, by + 49, "https://photos.example.net/search?q=%s" % n, 12, (90, 90, 90), "chrome")
    c.text(bx + 30, by + 100, ui(rng, k, ["“%s”相关图片 1,284 张" % q], ["1,284 photos for “%s”" % n]), 18, (30, 30, 30), "chrome", bold=True)
    names = [d[2], d[3], d[4], d[5], d[1], d[0]]
    for i in range(6):
        px, py = bx + 30 + (i % 3) * 270, by + 146 + (i // 3) * 240
        c.rect(px, py, 250, 180, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.3), radius=4)
        if i % 3 < 2:  # the third column's captions lie under the chat window
            c.text(px, py + 190, ui(rng, k, ["摄影：{n}"], ["Photo by {n}"]).format(n=names[i]), 12, (90, 90, 90), "meta")
    dark = rng.random() < 0.35
    cbg, cfg, cgrey, cbar = ((36, 37, 41), (228, 228, 230), (140, 142, 148), (28, 29, 32)) if dark else \
        ((255, 255, 255), (30, 30, 30), (130, 130, 136), (245, 246, 248))
    x, y0, w, h = 640, 170, 600, 520
    c.rect(x + 8, y0 + 8, w, h, (30, 36, 50))
    c.rect(x, y0, w, h, cbg, outline=(120, 120, 130))
    c.rect(x, y0, w, 40, cbar)
    for i, col in enumerate([(236, 95, 87), (245, 190, 60), (98, 197, 84)]):
        c.circle(x + 14 + i * 20, y0 + 14, 12, col)
    group = pick(rng, k, ["市场部-设计对接", "运营小分队"], ["Marketing x Design", "Campus comms"])
    c.text(x + (w - c.width(group, 14, True)) / 2, y0 + 11, group, 14, cfg, "chrome", bold=True)
    chat = rng.sample(EN_CHATTER7 if k["english"] else CHATTER7, 2)
    msgs = [(d[0], chat[0]), (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6)), (d[1], None)]
    if rng.random() < 0.4:
        msgs.insert(0, (d[5], chat[1]))
    y = y0 + 56
    for (who, text), stamp in zip(msgs, stamps7(rng, k, len(msgs))):
        if text is None:
            text = "@%s %s" % (k["asker"], pick(rng, k, ACKS7, EN_ACKS7))
        dot(c, x + 16, y, 34, rng, who)
        c.text(x + 60, y, who, 12, cgrey, "sender")
        c.text(x + 68 + c.width(who, 12), y, stamp, 11, cgrey, "time")
        y = bubble(c, x + 60, y + 18, text, 14, w - 130, cfg, mix(cbg, cfg, 0.08), "body") + 16
    c.rect(x, y0 + h - 90, w, 1, mix(cbg, cfg, 0.15))
    c.text(x + 16, y0 + h - 74, ui(rng, k, ["按 Enter 发送，Shift+Enter 换行"], ["Enter to send, Shift+Enter for a new line"]), 12, cgrey,
           "chrome")
    return c, k["truth"]


def u_brief_doc(rng, scale, fonts):
    """A one-page marketing brief in a document editor: a table of who asked and who approves at the top, then
    background, objective, deliverables, specs, timeline and contact, the editors' avatars in the title bar."""
    k = content7(rng, no_size=0.1)
    c = Canvas(1100, 1040, scale, (241, 243, 244), fonts)
    fg, grey, line, accent = (32, 33, 36), (95, 99, 104), (218, 220, 224), rng.choice([(26, 115, 232), (200, 80, 40), (0, 128, 96)])
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    name = ui(rng, k, ["需求简报_{d}"], ["Brief – {d}"]).format(d=k["deliverable"])
    c.text(20, 10, name, 16, fg, "chrome")
    c.text(20, 34, ui(rng, k, ["文件  编辑  视图  插入  格式  工具"], ["File  Edit  View  Insert  Format  Tools"]), 12, grey, "chrome")
    d = k["decoys"]
    for i, who in enumerate(d[2:5]):
        dot(c, c.w - 220 + i * 30, 14, 28, rng, who)
    chip(c, c.w - 110, 14, ui(rng, k, ["分享"], ["Share"]), 13, (255, 255, 255), accent, "chrome")
    x, w = 150, 800
    c.rect(x, 76, w, c.h - 76, (255, 255, 255))
    px, pw = x + 70, w - 140
    y = 120
    c.text(px, y, ui(rng, k, ["设计需求简报"], ["Creative brief"]), 26, fg, "meta", bold=True)
    y += 54
    dept = pick(rng, k, ["市场部", "教务处", "患者服务中心"], ["Marketing", "Admissions", "Patient Experience"])
    table = [(ui(rng, k, ["需求方"], ["Requested by"]), "%s（%s）" % (k["asker"], dept) if not k["english"] else "%s, %s" % (k["asker"], dept)),
             (ui(rng, k, ["审批人"], ["Approver"]), d[0]), (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2025-12-15"], ["15 Dec 2025"]))]
    for label, val in table:
        c.rect(px, y, pw, 34, (255, 255, 255), outline=line)
        c.rect(px, y, 150, 34, (246, 247, 248), outline=line)
        c.text(px + 12, y + 9, label, 13, grey, "chrome")
        c.text(px + 164, y + 8, val, 14, fg, "sender" if val.startswith(k["asker"]) else "meta")
        y += 34
    y += 26
    secs = [(ui(rng, k, ["背景"], ["Background"]),
             pick(rng, k, ["年底活动集中，现有物料风格不统一，来访者反馈找不到信息。"],
                  ["Year-end events are piling up and our materials look different everywhere; visitors say they can't find things."]),
             "meta"),
            (ui(rng, k, ["目标"], ["Objective"]), pick(rng, k, ["统一视觉，让活动信息一眼可见。"], ["One look, and the key facts readable at a glance."]),
             "meta"),
            (ui(rng, k, ["交付物"], ["Deliverables"]), k["ask"], "body"),
            (ui(rng, k, ["规格"], ["Specs"]), "%s\n%s" % (k["size_text"] or ui(rng, k, ["尺寸待定"], ["Size TBC"]),
                                                          pick(rng, k, ["交付印刷 PDF 及源文件"], ["Print-ready PDF plus source files"])), "body"),
            (ui(rng, k, ["时间"], ["Timeline"]), "%s\n%s" % (pick(rng, k, ["启动：12月16日"], ["Kick-off: 16 Dec"]),
                                                            pick(rng, k, ["交付：{t}"], ["Final files: {t}"]).format(
                                                                t=due(k) or ui(rng, k, ["待定"], ["TBC"]))), "body")]
    for head, text, role in secs:
        c.text(px, y, head, 17, accent, "chrome", bold=True)
        y = lines_at(c, px, y + 32, text, 14, fg, role, pw, 1.7) + 22
    c.text(px, y, ui(rng, k, ["联系人"], ["Contact"]), 17, accent, "chrome", bold=True)
    mail = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "req%d" % rng.randrange(100, 999)
    c.text(px, y + 32, "%s  ·  %s@example.org  ·  %s" % (k["asker"], mail, ui(rng, k, ["分机 %d"], ["ext. %d"]) % rng.randrange(2000, 5999)),
           14, fg, "sender")
    cc = ui(rng, k, ["知会：{a}、{b}"], ["Also in the loop: {a}, {b}"]).format(a=d[1], b=d[3])
    c.text(px, y + 60, cc, 13, grey, "meta")
    y += 110
    if y < c.h - 120 and rng.random() < 0.6:  # a margin comment
        cx = x + w + 12
        c.rect(cx, 380, c.w - cx - 8, 110, (255, 255, 255), radius=6, outline=line)
        c.text(cx + 10, 390, d[0], 12, fg, "meta", bold=True)
        lines_at(c, cx + 10, 412, pick(rng, k, ["预算没问题，可以推进"], ["Budget is fine, go ahead"]), 12, fg, "meta", c.w - cx - 30, 1.5)
    return c, k["truth"]


def u_sms_shortcode(rng, scale, fonts):
    """A phone's text thread with a saved contact (the name only in the header), a short-code sender's text sliding
    in as a banner over it; the contact says who referred them, then asks."""
    k = content7(rng)
    dark = rng.random() < 0.3
    bg, fg, grey, theirs = ((0, 0, 0), (240, 240, 240), (142, 142, 147), (38, 38, 41)) if dark else \
        ((255, 255, 255), (0, 0, 0), (142, 142, 147), (233, 233, 235))
    mine = rng.choice([(10, 132, 255), (52, 199, 89)])
    c = Canvas(390, 844, scale, bg, fonts)
    c.rect(0, 0, c.w, 156, mix(bg, fg, 0.04))
    c.text(16, 100, "<", 22, mine, "chrome")
    c.circle(c.w / 2 - 26, 62, 52, (160, 164, 172))  # under the banner: the status bar and the avatar's top
    c.text((c.w - c.width(k["asker"] + " ›", 12)) / 2, 124, k["asker"] + " ›", 12, fg, "title")
    c.rect(0, 156, c.w, 1, mix(bg, fg, 0.12))
    d = k["decoys"]
    label = ui(rng, k, ["短信 · 今天 10:12"], ["Text Message · Today 10:12"])
    c.text((c.w - c.width(label, 11)) / 2, 172, label, 11, grey, "time")
    hello = pick(rng, k, ["您好，我是{n}介绍来的，说您接设计的活儿", "你好！{n}给的号码，冒昧打扰"],
                 ["Hi, {n} gave me your number, hope that's ok", "Hello! Got your number from {n} at the fair"]).format(n=d[1])
    y = bubble(c, 14, 196, hello, 15, 250, fg, theirs, "body", pad=11) + 6
    for part in request_text2(rng, k, joined=rng.random() < 0.4).split("\n"):
        y = bubble(c, 14, y, part, 15, 250, fg, theirs, "body", pad=11) + 6
    y += 10
    y = bubble(c, 0, y, pick(rng, k, ACKS7, EN_ACKS7), 15, 250, (255, 255, 255), mine, "own", right=c.w - 14, pad=11) + 4
    c.text_right(c.w - 18, y, ui(rng, k, ["已送达"], ["Delivered"]), 11, grey, "meta")
    y += 26
    if rng.random() < 0.5:
        bubble(c, 14, y, pick(rng, k, ["太好了，谢谢！", "好的好的"], ["Brilliant, thank you!", "Great, thanks"]), 15, 250, fg, theirs,
               "body", pad=11)
    code = rng.choice(["95338", "10690", "106980095188"])
    note = pick(rng, k, ["【顺丰速运】快递员{n}正在派送您的快件，请保持电话畅通。", "【丰巢】您的包裹已由{n}存入3号柜，取件码 4{c}。"],
                ["Your parcel is out for delivery with {n}. Track at dlvr.example/t", "Your courier {n} will arrive 14:00-15:00. Reply STOP to opt out."])
    note = note.format(n=d[0], c=rng.randrange(100, 999))
    nx, nw = 10, c.w - 20
    lines = wrap(c, note, 13, nw - 64)[:2]
    c.rect(nx, 8, nw, 48 + 19 * len(lines), mix(bg, fg, 0.13) if dark else (246, 246, 248), radius=16, outline=mix(bg, fg, 0.1))
    c.rect(nx + 12, 20, 30, 30, mine, radius=7)
    c.text(nx + 52, 18, code, 13, fg, "meta", bold=True)
    c.text_right(nx + nw - 14, 19, ui(rng, k, ["现在"], ["now"]), 11, grey, "time")
    lines_at(c, nx + 52, 38, "\n".join(lines), 13, fg, "meta", nw - 64, 1.45)
    c.rect(0, c.h - 60, c.w, 60, bg)
    c.rect(54, c.h - 52, c.w - 70, 36, bg, radius=18, outline=mix(bg, fg, 0.2))
    c.text(70, c.h - 43, ui(rng, k, ["短信"], ["Text Message"]), 14, grey, "chrome")
    return c, k["truth"]


def u_retro_board(rng, scale, fonts):
    """A sprint retro board exported as a picture: three columns of sticky notes, each with its author's initials in a
    circle and the name beside it, votes in a corner; the request sits among the action items."""
    k = content7(rng)
    c = Canvas(1400, 660, scale, (246, 244, 240), fonts)
    fg, grey = (40, 40, 40), (120, 116, 110)
    d = k["decoys"]
    title = ui(rng, k, ["Sprint %d 回顾会", "第%d期迭代复盘"], ["Sprint %d retro", "Retrospective – sprint %d"]) % rng.randrange(12, 48)
    c.text(40, 26, title, 24, fg, "chrome", bold=True)
    c.text(40, 64, ui(rng, k, ["主持：{n}    导出于 2025-12-15 17:40"], ["Facilitator: {n}    Exported 15 Dec 2025, 17:40"]).format(n=d[0]),
           13, grey, "meta")
    cols = ui(rng, k, [["做得好的", "可以改进的", "行动项"]], [["Went well", "To improve", "Action items"]])
    said = [rng.sample(zh if not k["english"] else en, 3) for zh, en in RETRO7]
    colours = [(255, 236, 140), (255, 196, 206), (190, 234, 200), (190, 220, 250)]
    cw = (c.w - 80 - 40) / 3
    placed = {0: list(zip(d[1:4], said[0])), 1: list(zip(d[3:6], said[1])), 2: [(d[2], said[2][0])]}
    if rng.random() < 0.5:
        placed[2].append((d[4], said[2][1]))
    placed[2].insert(rng.randrange(2), (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6)))
    for i, col in enumerate(cols):
        x = 40 + i * (cw + 20)
        c.rect(x, 100, cw, c.h - 130, (234, 231, 225), radius=10)
        c.text(x + 16, 114, col, 16, fg, "chrome", bold=True)
        c.text_right(x + cw - 16, 116, str(len(placed[i])), 13, grey, "chrome")
        y = 152
        for j, (who, text) in enumerate(placed[i]):
            nw = cw - 32
            lines = wrap(c, text, 15, nw - 32)
            nh = 24 * len(lines) + 74
            colour = colours[(i + j) % 4] if who != k["asker"] else rng.choice(colours)
            c.rect(x + 19, y + 3, nw, nh, (214, 210, 200))
            c.rect(x + 16, y, nw, nh, colour)
            lines_at(c, x + 32, y + 16, "\n".join(lines), 15, fg, "body" if who == k["asker"] else "meta", nw - 32, 1.6)
            c.circle(x + 32, y + nh - 38, 26, mix(colour, (0, 0, 0), 0.45))
            ini = initials(who)
            c.text(x + 45 - c.width(ini, 10) / 2, y + nh - 32, ini, 10, (255, 255, 255), "chrome")
            if who == k["asker"] or rng.random() < 0.6:
                c.text(x + 66, y + nh - 34, who, 12, mix(colour, (0, 0, 0), 0.6), "sender" if who == k["asker"] else "meta")
            votes = rng.randrange(0, 6)
            if votes:
                c.text_right(x + 16 + nw - 12, y + nh - 34, "▲ %d" % votes, 12, mix(colour, (0, 0, 0), 0.55), "chrome")
            y += nh + 18
    return c, k["truth"]


LOOKS7 = {name[2:]: f for name, f in globals().items() if name.startswith("u_")}


if __name__ == "__main__":
    novel.main_of(LOOKS7, "novel7.")
