#!/usr/bin/python3 -B
"""A thirteenth group of screens in looks none of the other renderers draws
(a chat where an intake bot interviews the person asking, a request form's
confirmation page with the summary of what was sent, a video review tool with
time-coded comments beside the player, a mind map whose nodes carry their
authors' tags, a photo of a smartwatch showing a message, a restaurant point
of sale's back office with a menu-update ticket, a museum's collection record
with an exhibit-label request, a scanned fax cover sheet), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel13.py --out DIR [--seed novel13] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel13.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES13 = "郇钦仰咸盖扶慕茹庾暨居弘禄师连古全"
COMMON13 = "高罗郑谢何余石范"
COMPOUND13 = ["淳于", "鲜于", "万俟", "濮阳", "东郭", "闾丘", "宗政"]
GIVEN13 = ["守义", "桂芬", "凯旋", "鸿儒", "海鸥", "峤", "艺璇", "素梅", "庆丰", "书翰", "含章", "兆麟", "秀琴", "丹青", "伯远",
           "芸", "启明", "时雨", "初晴", "嘉言", "以沫", "清源", "学勤", "若水", "乐安", "朔", "湄", "翎", "澍", "苒"]
EN_FIRST13 = ["Wilhelmina", "Cornelius", "Philomena", "Lysander", "Isadora", "Ambrose", "Leander", "Seraphina", "Casimir",
              "Bronwyn", "Gulliver", "Horatio", "Kristof", "Ludovica", "Osvaldo", "Piers", "Sigrid", "Valentina", "Xanthe",
              "Crispin", "Berenice", "Anneliese"]
EN_LAST13 = ["Abernethy", "Blenkinsop", "Fotheringham", "Iwuchukwu", "Kowalczyk", "Mbatha", "Obermeyer", "Pankhurst",
             "Strachan", "Trevelyan", "Vasquez", "Wojcik", "Zeller", "Bancroft", "Cartwright", "Ellingham"]
PINYIN13 = ["Gao Xinran", "Luo Jingtian", "Zheng Mufeng", "Xie Yunshu", "He Zhiyao", "Yu Qingchuan"]

DELIVERABLES13 = [("冬令营招生海报", "招生海报"), ("读书角书签", "书签"), ("团队文化衫图案", "文化衫"), ("志愿者胸牌", "胸牌"),
                  ("外卖店铺头图", "店铺头图"), ("年货节挂幅", "挂幅"), ("社区跳蚤市场海报", "跳蚤市场"), ("新品试饮卡", "试饮卡"),
                  ("导览手册封面", "导览手册"), ("公众号文章配图", "文章配图"), ("社团招新易拉宝", "招新"), ("节气日签", "日签")]
EN_DELIVERABLES13 = [("winter camp poster", "winter camp"), ("bookmark for the reading nook", "bookmark"),
                     ("team T-shirt graphic", "T-shirt"), ("volunteer name badge", "name badge"),
                     ("charity raffle poster", "raffle"), ("cover for the visitor guide", "visitor guide"),
                     ("blog header illustration", "blog header")]
# what a video's reviewer asks for
VIDEO13 = [("片尾引导卡", "片尾"), ("视频封面缩略图", "缩略图"), ("人名条字幕样式", "人名条"), ("片头标题底图", "片头")]
EN_VIDEO13 = [("end card", "end card"), ("thumbnail for the upload", "thumbnail"), ("lower-third name strap", "lower-third"),
              ("title card for the opening", "title card")]
# what a restaurant asks for
MENU13 = [("新菜单板", "菜单板"), ("菜单立牌", "立牌"), ("今日特价小黑板", "小黑板"), ("外卖单页", "外卖单页")]
EN_MENU13 = [("new menu board", "menu board"), ("table talker", "table talker"), ("chalk specials board", "specials"),
             ("takeaway leaflet", "takeaway")]
# what a curator asks for
LABEL13 = [("展品说明牌", "说明牌"), ("展厅墙面文字", "墙面文字"), ("导览二维码牌", "二维码牌"), ("展柜标签", "展柜标签")]
EN_LABEL13 = [("object label", "object label"), ("gallery wall text panel", "wall text"), ("audio-guide number sign", "audio-guide"),
              ("case label", "case label")]
ASKS13 = ["想请设计组帮做{d}", "{d}这边需要你们支持一下", "申请做一个{d}", "能不能排个{d}的设计", "请帮忙赶一版{d}",
          "麻烦给我们设计个{d}"]
EN_ASKS13 = ["Would the studio be able to take on a {d}?", "I'm after a {d}", "We need someone to put together a {d}",
             "Could you squeeze in a {d} for us?", "Design support needed: {d}", "Any chance of a {d}?"]
SIZES13 = [("宽90cm×高240cm", "90cm×240cm"), ("1242*1660", "1242×1660"), ("正度16开", "正度16开"), ("600×900mm", "600mm×900mm"),
           ("1920*600像素", "1920×600"), ("竖版9:16", "9:16"), ("30×40厘米", "30cm×40cm"), ("宽1.8米 高0.6米", "1.8m×0.6m"),
           ("1242×1660px", "1242×1660"), ("A4横版", "A4")]
EN_SIZES13 = [("1920 by 600 pixels", "1920×600"), ("A4 landscape", "A4"), ("90 by 240 cm", "90cm×240cm"),
              ("600 x 900 mm", "600mm×900mm"), ("2560x1440", "2560×1440"), ("30 x 40 cm", "30cm×40cm"), ("1242 x 1660", "1242×1660")]
SIZE_FORMS13 = ["成品{s}", "需要{s}的", "出图尺寸是{s}", "大致{s}"]
EN_SIZE_FORMS13 = ["trimmed to {s}", "it should come out at {s}", "to fit {s}", "{s} overall"]
DEADLINES13 = [("下周四之前", "下周四"), ("12月24日下午", "12月24日"), ("腊月二十三前", "腊月二十三"), ("大后天中午", "大后天"),
               ("1月5号上午", "1月5号"), ("三个工作日以内", "三个工作日"), ("这周之内", "这周"), ("周二下班前", "周二")]
EN_DEADLINES13 = [("by next Thursday", "next Thursday"), ("ahead of Christmas Eve", "Christmas Eve"),
                  ("by Sunday night", "Sunday night"), ("on Jan 5", "Jan 5"), ("within 3 business days", "3 business days"),
                  ("by the 27th", "27th"), ("by Tuesday close of play", "Tuesday")]
DEADLINE_FORMS13 = ["{t}要用上", "希望{t}能好", "{t}得交", "{t}要挂出去"]
EN_DEADLINE_FORMS13 = ["needs to be up {t}", "could it be with us {t}?", "has to be ready {t}", "{t} at a push"]
CHATTER13 = ["楼下停车场今晚封闭", "周三的例会取消了", "谁订的奶茶到了", "新的打卡机装好了", "年假余额可以查了"]
EN_CHATTER13 = ["Recycling day moved to Friday", "The lift alarm test is at 2", "Pizza's here", "Timesheets due today"]
ACKS13 = ["收到，我来安排", "好，这两天给你初稿", "明白，先对一下文案", "行，放进本周排期"]
EN_ACKS13 = ["Sure thing, I'll pick this up", "Draft by the end of the week", "Send me the copy and I'll start",
             "Booked in for this week"]


def person13(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST13)
        return first + (" " + rng.choice(EN_LAST13) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN13) if rng.random() < 0.5 else rng.choice(EN_FIRST13) + " " + rng.choice(COMMON13)
    if r < 0.26:
        return rng.choice(COMPOUND13) + rng.choice(GIVEN13)
    surname = rng.choice(COMMON13) if rng.random() < 0.45 else rng.choice(SURNAMES13)
    return surname + rng.choice(GIVEN13)


def mend13(form, deadline_text):
    """Phrasings as people write them: a span is not "up" or "at a push", a time of day takes no "得交"."""
    if deadline_text.startswith("within") and form in ("needs to be up {t}", "{t} at a push"):
        return "has to be ready {t}"
    if form == "{t}得交" and deadline_text.endswith(("中午", "上午", "下午")):
        return "{t}要用上"
    return form


WORDS13 = dict(person=person13, deliverables=(DELIVERABLES13, EN_DELIVERABLES13), asks=(ASKS13, EN_ASKS13),
               sizes=(SIZES13, EN_SIZES13), deadlines=(DEADLINES13, EN_DEADLINES13),
               size_forms=(SIZE_FORMS13, EN_SIZE_FORMS13), deadline_forms=(DEADLINE_FORMS13, EN_DEADLINE_FORMS13), mend=mend13)


def content13(rng, no_size=0.12, no_deadline=0.1, deliverables=None):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS13, deliverables=deliverables) if deliverables else WORDS13
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST13, EN_LAST13, (1, 4))
    return k


def stamps13(rng, k, n, start=None):
    """n times of one working day, in order."""
    t = start if start is not None else rng.randrange(9 * 60, 16 * 60)
    out = []
    for _ in range(n):
        h, m = divmod(t, 60)
        out.append(ui(rng, k, ["%d:%02d" % (h, m)], ["%d:%02d %s" % ((h - 1) % 12 + 1, m, "AM" if h < 12 else "PM")]))
        t += rng.randrange(1, 9)
    return out


def whole(c, k, text, size, maxw):
    """A width up to maxw at which the wrapped text keeps the size and the deadline each on one line, as a box of
    another width on the same screen would."""
    for w in range(int(maxw), int(maxw * 0.6), -6):
        lines = wrap(c, text, size, w)
        if all(not t or t not in text or any(t in l for l in lines) for t in (k["size_text"], k["deadline_text"])):
            return w
    return maxw


def called(name):
    """What a greeting calls someone: an English first name, a Chinese or pinyin name whole."""
    return name.split()[0] if name.split()[0] in EN_FIRST13 else name


def line(c, x0, y0, x1, y1, colour, width=1):
    c.draw.line([c.px(x0), c.px(y0), c.px(x1), c.px(y1)], fill=colour, width=max(1, c.px(width)))


# ---------------------------------------------------------------- looks

def b_intake_bot(rng, scale, fonts):
    """A team chat app with the design team's intake bot open: the bot greets the asker by name and asks what, what
    size and by when, the asker answers each under their own name, and the bot posts the ticket it filed with the
    designer it went to; direct messages with other people in the sidebar."""
    k = content13(rng)
    _, th = gen.theme(rng)
    c = Canvas(1240, 800, scale, th["bg"], fonts)
    side = 240
    c.rect(0, 0, side, c.h, th["side"])
    ws = ui(rng, k, ["鲸落文化 · 工作台", "栖木教育"], ["Fernbrook Trust", "Marlowe & Kite"])
    c.text(18, 18, ws, 15, th["side_text"], "chrome", bold=True)
    d = k["decoys"]
    y = 62
    for head, items in [(ui(rng, k, ["频道"], ["Channels"]), ui(rng, k, [["# 全员通知", "# 市场-活动", "# 设计需求"]],
                                                                      [["# general", "# events", "# design-requests"]])),
                        (ui(rng, k, ["私信"], ["Direct messages"]), [d[2], d[3], d[5]]),
                        (ui(rng, k, ["应用"], ["Apps"]), [ui(rng, k, ["设计需求助手"], ["Design Intake"])])]:
        c.text(18, y, head, 12, mix(th["side_text"], th["side"], 0.3), "chrome", bold=True)
        y += 26
        for i, it in enumerate(items):
            if head in ("应用", "Apps"):
                c.rect(8, y - 5, side - 16, 28, mix(th["side"], th["accent"], 0.5), radius=5)
            c.text(26, y, it, 14, th["side_text"], "meta" if it in d else "chrome")
            y += 30
        y += 14
    bot = ui(rng, k, ["设计需求助手"], ["Design Intake"])
    x = side + 28
    c.rect(side, 0, c.w - side, 58, th["panel"])
    c.rect(side, 58, c.w - side, 1, th["rule"])
    c.text(x, 18, bot, 17, th["text"], "chrome", bold=True)
    chip(c, x + c.width(bot, 17, True) + 10, 20, ui(rng, k, ["应用"], ["APP"]), 10, th["grey"], mix(th["panel"], th["text"], 0.08),
         "chrome")
    asker = k["asker"]
    first = called(asker)
    hello = ui(rng, k, ["{n}你好！我是设计需求助手，帮你登记新需求。这次要做什么？"],
               ["Hi {n}! I'll log your design request. What do you need made?"]).format(n=first)
    ask_size = ui(rng, k, ["好的。有尺寸要求吗？"], ["Got it. Any size or format?"])
    ask_when = ui(rng, k, ["最晚什么时候要？"], ["And when do you need it by?"])
    size_ans = k["size"] or pick(rng, k, ["尺寸没定，你们看着来"], ["No fixed size, whatever works"])
    when_ans = k["deadline"] or pick(rng, k, ["不着急，排得上就行"], ["No rush really"])
    turns = [(bot, hello), (asker, k["ask"]), (bot, ask_size), (asker, size_ans), (bot, ask_when), (asker, when_ans)]
    y = 78
    last, face = None, rng.choice(gen.AVATARS)
    for (who, text), stamp in zip(turns, stamps13(rng, k, len(turns) + 1)):
        if who != last:
            if who == bot:
                c.rect(x, y, 36, 36, th["accent"], radius=8)
                c.text(x + 9, y + 7, bot[0], 17, (255, 255, 255), "chrome", bold=True)
            else:
                c.circle(x, y, 36, face)
                c.text(x + 10, y + 6, who[0].upper(), 16, (255, 255, 255), "chrome")
            c.text(x + 48, y, who, 14, th["text"], "sender" if who == asker else "chrome", bold=True)
            c.text(x + 56 + c.width(who, 14, True), y + 2, stamp, 11, th["grey"], "time")
            y += 22
        y = lines_at(c, x + 48, y, text, 14, th["text"], "body" if who == asker else "chrome", c.w - x - 90, 1.5) + 10
        last = who
    c.rect(x + 48, y + 4, 520, 112, th["panel"], radius=6, outline=th["rule"])
    c.rect(x + 48, y + 4, 4, 112, th["accent"])
    no = rng.randrange(1200, 4999)
    card = [ui(rng, k, ["已创建需求 #%d"], ["Request #%d created"]) % no,
            ui(rng, k, ["处理人：{a}"], ["Assigned to {a}"]).format(a=d[0]),
            ui(rng, k, ["抄送：{b}"], ["Cc: {b}"]).format(b=d[1]),
            ui(rng, k, ["状态：待排期"], ["Status: waiting to be scheduled"])]
    for i, t in enumerate(card):
        c.text(x + 64, y + 16 + i * 24, t, 13 if i else 14, th["text"] if i < 2 else th["grey"], "meta", bold=i == 0)
    c.rect(x, c.h - 62, c.w - x - 28, 42, th["panel"], radius=8, outline=th["rule"])
    c.text(x + 14, c.h - 51, ui(rng, k, ["发消息给 {b}"], ["Message {b}"]).format(b=bot), 13, th["grey"], "chrome")
    return c, k["truth"]


def b_intake_thanks(rng, scale, fonts):
    """A request form's confirmation page in a browser: "Thanks, <name>!" over the reference number, what happens next
    and who picks it up, then the summary of every answer the asker sent."""
    k = content13(rng)
    accent = rng.choice([(0, 110, 190), (120, 60, 170), (200, 90, 30), (20, 130, 90)])
    dark = rng.random() < 0.25
    bg, card, fg, grey, rule = ((22, 24, 28), (34, 36, 42), (230, 230, 232), (150, 152, 158), (60, 62, 70)) if dark else \
        ((244, 245, 247), (255, 255, 255), (30, 32, 36), (110, 114, 120), (225, 227, 231))
    c = Canvas(1180, 860, scale, bg, fonts)
    c.rect(0, 0, c.w, 38, (222, 224, 228) if not dark else (14, 15, 18))
    c.rect(140, 6, 600, 26, (255, 255, 255) if not dark else (40, 42, 48), radius=13)
    c.text(158, 11, "forms.example.org/design-request/confirmation", 12, grey, "chrome")
    c.rect(0, 38, c.w, 60, accent)
    org = ui(rng, k, ["创意服务中心 · 需求登记"], ["Creative Services · Request form"])
    c.text(40, 56, org, 18, (255, 255, 255), "chrome", bold=True)
    x, w = 190, 800
    c.rect(x, 130, w, c.h - 160, card, radius=10, outline=rule)
    c.circle(x + w / 2 - 28, 160, 56, mix(card, (40, 170, 90), 0.85))
    c.text(x + w / 2 - 13, 172, "✓", 26, (255, 255, 255), "chrome", bold=True)
    asker = k["asker"]
    first = called(asker)
    head = ui(rng, k, ["谢谢，{n}！需求已收到", "{n}，您的需求已提交成功"], ["Thanks, {n}! Your request was received", "Thank you, {n} – we've got it"])
    head = head.format(n=first)
    c.text(x + (w - c.width(head, 24, True)) / 2, 236, head, 24, fg, "meta", bold=True)
    no = "DR-%d-%04d" % (rng.choice([2025, 2026]), rng.randrange(100, 9999))
    sub = ui(rng, k, ["编号 {n} · 确认邮件已发送至您的邮箱"], ["Reference {n} · a copy is on its way to your inbox"]).format(n=no)
    c.text(x + (w - c.width(sub, 13)) / 2, 280, sub, 13, grey, "meta")
    d = k["decoys"]
    nxt = ui(rng, k, ["接下来：{a}会在一个工作日内联系您确认细节，需求审批人为{b}。"],
             ["What happens next: {a} will be in touch within one working day; {b} approves the budget."]).format(a=d[0], b=d[1])
    y = lines_at(c, x + 60, 320, nxt, 14, fg, "meta", w - 120, 1.6) + 20
    c.rect(x + 40, y, w - 80, 1, rule)
    y += 22
    c.text(x + 60, y, ui(rng, k, ["您提交的内容"], ["Your answers"]), 16, fg, "chrome", bold=True)
    y += 40
    dept = pick(rng, k, ["市场部", "校友会", "社区服务中心"], ["Community Outreach", "Alumni Office", "Events"])
    mail = "".join(ch for ch in asker.lower() if ch.isascii() and ch.isalpha())[:14] or "user%d" % rng.randrange(10, 99)
    rows = [(ui(rng, k, ["姓名"], ["Your name"]), asker, "sender"), (ui(rng, k, ["邮箱"], ["Email"]), mail + "@example.org", "meta"),
            (ui(rng, k, ["部门"], ["Team"]), dept, "meta"),
            (ui(rng, k, ["需求内容"], ["What do you need?"]), k["ask"], "body"),
            (ui(rng, k, ["尺寸 / 规格"], ["Size or format"]), k["size_text"] or ui(rng, k, ["未填写"], ["(left blank)"]), "body"),
            (ui(rng, k, ["期望完成时间"], ["Needed by"]), due(k) or ui(rng, k, ["未填写"], ["(left blank)"]), "body"),
            (ui(rng, k, ["其他说明"], ["Anything else?"]), pick(rng, k, ["参考图稍后邮件发给{n}"], ["I'll send references to {n}"])
             .format(n=d[0]), "meta")]
    for label, val, role in rows:
        c.text(x + 60, y, label, 13, grey, "chrome")
        y2 = lines_at(c, x + 240, y, val, 14, fg, role, w - 300, 1.5)
        y = max(y + 22, y2) + 14
        c.rect(x + 60, y - 8, w - 120, 1, mix(rule, card, 0.4))
    y += 16
    again = ui(rng, k, ["再提交一个需求"], ["Submit another request"])
    c.rect(x + 60, y, c.width(again, 14) + 36, 40, accent, radius=6)
    c.text(x + 78, y + 10, again, 14, (255, 255, 255), "chrome")
    c.text(x + 120 + c.width(again, 14), y + 10, ui(rng, k, ["返回首页"], ["Back to home"]), 14, accent, "chrome")
    return c, k["truth"]



def b_video_review(rng, scale, fonts):
    """A video review tool: the player with its timeline and comment markers on the left, the version's comments on
    the right, each with its author, a time code and replies; one reviewer's comment asks design for an extra piece."""
    k = content13(rng, deliverables=(VIDEO13, EN_VIDEO13))
    bg, panel, fg, grey, rule = (20, 21, 24), (30, 31, 36), (228, 228, 232), (140, 142, 150), (52, 54, 60)
    accent = rng.choice([(88, 101, 242), (240, 90, 60), (0, 170, 140)])
    c = Canvas(1320, 780, scale, bg, fonts)
    c.rect(0, 0, c.w, 52, panel)
    project = pick(rng, k, ["年终回顾短片", "校园开放日宣传片", "新店开业vlog"], ["Year in review film", "Open day promo", "Founder interview"])
    c.text(20, 16, project, 15, fg, "chrome", bold=True)
    c.text(28 + c.width(project, 15, True), 18, "  /  v%d.mp4" % rng.randrange(2, 7), 13, grey, "chrome")
    d = k["decoys"]
    for i, who in enumerate((d[0], d[2], d[3])):
        c.circle(c.w - 260 + i * 24, 12, 28, rng.choice(gen.AVATARS))
        c.text(c.w - 252 + i * 24, 16, who[0].upper(), 12, (255, 255, 255), "chrome")
    chip(c, c.w - 150, 14, ui(rng, k, ["批准此版本"], ["Approve version"]), 12, (255, 255, 255), accent, "chrome")
    vw = 860
    c.rect(20, 70, vw - 40, 460, (0, 0, 0))
    top, low = rng.choice([((60, 90, 130), (200, 150, 110)), ((40, 60, 50), (170, 190, 140)), ((90, 60, 90), (230, 180, 150))])
    for i in range(10):
        c.rect(20, 70 + i * 46, vw - 40, 46, mix(top, low, i / 10))
    c.rect(260, 300, 340, 44, (0, 0, 0))
    c.text(280, 310, pick(rng, k, ["我们的这一年"], ["A year of small wins"]), 18, (255, 255, 255), "chrome")
    length = rng.randrange(90, 240)
    at = sorted(rng.sample(range(3, length - 3), 5))
    c.rect(20, 550, vw - 40, 6, rule, radius=3)
    pos = rng.randrange(at[0], length)
    c.rect(20, 550, (vw - 40) * pos / length, 6, accent, radius=3)
    for t in at:
        c.circle(20 + (vw - 40) * t / length - 6, 564, 12, rng.choice(gen.AVATARS))
    c.text(20, 590, "▶   %d:%02d / %d:%02d" % (pos // 60, pos % 60, length // 60, length % 60), 14, fg, "chrome")
    c.text_right(vw - 20, 590, "1x    HD", 13, grey, "chrome")
    c.rect(20, 640, vw - 40, 40, panel, radius=6, outline=rule)
    c.text(34, 650, ui(rng, k, ["在 %d:%02d 留下评论…"], ["Leave a comment at %d:%02d…"]) % (pos // 60, pos % 60), 13, grey, "chrome")
    c.rect(vw, 52, c.w - vw, c.h - 52, panel)
    c.rect(vw, 52, 1, c.h - 52, rule)
    notes = pick(rng, k, [["开头的logo出来太早了", "这里音乐可以再弱一点", "字幕和画面对不上", "这个镜头换成航拍那段？"]],
                 [["Logo comes in a bit early", "Music could dip here", "Captions are out of sync", "Swap this for the drone shot?"]])
    said = [(d[0], notes[0]), (d[2], notes[1]), (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6)), (d[3], notes[2])]
    rng.shuffle(said)
    c.text(vw + 20, 68, ui(rng, k, ["评论 (%d)"], ["Comments (%d)"]) % (len(said) + 1), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 70, ui(rng, k, ["按时间排序"], ["Sort: timecode"]), 12, grey, "chrome")
    y, cw = 104, c.w - vw - 40
    for (who, text), t, stamp in zip(said, at, [ui(rng, k, ["2小时前", "昨天", "刚刚"], ["2h", "1d", "now"]) for _ in said]):
        c.circle(vw + 20, y, 28, rng.choice(gen.AVATARS))
        c.text(vw + 28, y + 5, who[0].upper(), 12, (255, 255, 255), "chrome")
        c.text(vw + 58, y + 4, who, 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text_right(c.w - 20, y + 5, stamp, 11, grey, "time")
        x2 = chip(c, vw + 58, y + 28, "%02d:%02d" % divmod(t, 60), 11, accent, mix(panel, accent, 0.2), "chrome")
        y = lines_at(c, vw + 58, y + 52, text, 13, fg, "body" if who == k["asker"] else "meta", cw - 40, 1.5) + 4
        if who == k["asker"]:
            c.text(vw + 78, y + 4, d[1], 12, fg, "meta", bold=True)
            y = lines_at(c, vw + 78, y + 24, pick(rng, k, ACKS13, EN_ACKS13), 12, grey, "meta", cw - 60, 1.5)
        c.text(vw + 58, y + 4, ui(rng, k, ["回复 · 标记完成"], ["Reply · Resolve"]), 11, grey, "chrome")
        y += 34
        c.rect(vw + 20, y - 8, cw, 1, rule)
    return c, k["truth"]


def b_mind_map(rng, scale, fonts):
    """A shared mind map on a planning board: a central topic, branches of nodes each with its author's tag in a
    corner, one node holding the request; collaborators' cursors and a toolbar."""
    k = content13(rng)
    dark = rng.random() < 0.3
    bg, fg, grey = ((32, 33, 38), (232, 232, 236), (150, 152, 160)) if dark else ((250, 250, 247), (36, 38, 44), (120, 122, 130))
    c = Canvas(1360, 820, scale, bg, fonts)
    for gx in range(0, c.w, 40):
        for gy in range(60, c.h, 40):
            c.rect(gx, gy, 2, 2, mix(bg, fg, 0.12))
    c.rect(0, 0, c.w, 52, mix(bg, fg, 0.05))
    board = pick(rng, k, ["春季活动脑暴", "开放日筹备"], ["Spring events brainstorm", "Open day planning"])
    c.text(20, 16, board, 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 18, ui(rng, k, ["分享    导出    100%"], ["Share    Export    100%"]), 13, grey, "chrome")
    d = k["decoys"]
    cx, cy = 620, 400
    centre = pick(rng, k, ["活动物料", "宣传计划"], ["Publicity", "What we need"])
    cwid = c.width(centre, 20, True) + 48
    colours = [(255, 214, 102), (160, 214, 255), (190, 236, 170), (255, 182, 193), (214, 190, 255)]
    ideas = pick(rng, k, [["报名表上线", "联系场地", "请摄影志愿者", "准备伴手礼", "邀请嘉宾名单"]],
                 [["Sign-up form live", "Book the hall", "Find a volunteer photographer", "Goodie bags", "Guest list"]])
    slots = [(90, 110), (90, 560), (980, 110), (1000, 420), (980, 640), (420, 660)]
    rng.shuffle(slots)
    nodes = [(k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), True)] + \
        [(d[i], ideas[i], False) for i in range(rng.randrange(3, 6))]
    for (who, text, mine), (nx, ny) in zip(nodes, slots):
        nw = whole(c, k, text, 14, 302) + 28 if mine else 230
        lines = wrap(c, text, 14, nw - 28)
        nh = len(lines) * 21 + 56
        colour = rng.choice(colours)
        line(c, cx + cwid / 2, cy + 28, nx + nw / 2, ny + nh / 2, mix(bg, fg, 0.35), 2)
        c.rect(nx, ny, nw, nh, colour, radius=10)
        lines_at(c, nx + 14, ny + 12, "\n".join(lines), 14, (30, 30, 30), "body" if mine else "meta", nw - 20, 1.5)
        tag = who if rng.random() < 0.7 or mine else who.split()[0]
        tw = c.width(tag, 11) + 14
        c.rect(nx + nw - tw - 10, ny + nh - 28, tw, 20, mix(colour, (0, 0, 0), 0.55), radius=10)
        c.text(nx + nw - tw - 3, ny + nh - 25, tag, 11, (255, 255, 255), "sender" if mine else "meta")
    c.rect(cx, cy, cwid, 56, (60, 64, 80) if not dark else (220, 220, 230), radius=28)
    c.text(cx + 24, cy + 15, centre, 20, (255, 255, 255) if not dark else (30, 30, 30), "chrome", bold=True)
    for who, (px, py) in ((d[4], (760, 250)), (d[5], (380, 470))):
        col = rng.choice(gen.AVATARS)
        c.draw.polygon([(c.px(px), c.px(py)), (c.px(px + 4), c.px(py + 18)), (c.px(px + 14), c.px(py + 12))], fill=col)
        chip(c, px + 16, py + 16, who, 11, (255, 255, 255), col, "meta")
    c.rect(c.w / 2 - 180, c.h - 58, 360, 44, mix(bg, fg, 0.06), radius=10)
    c.text(c.w / 2 - 160, c.h - 46, ui(rng, k, ["选择   便签   连线   文本   形状"], ["Select   Sticky   Connector   Text   Shape"]), 13,
           grey, "chrome")
    return c, k["truth"]


def b_watch_photo(rng, scale, fonts):
    """A photo of a smartwatch on a wrist showing a message that has just come in: the app and time, the sender (or a
    group with the sender in front of the text), the message, the reply buttons, a count of more notifications."""
    k = content13(rng, no_size=0.15)
    skin = rng.choice([(222, 186, 160), (190, 140, 110), (140, 100, 80), (236, 206, 186)])
    c = Canvas(760, 820, scale, mix(skin, (40, 40, 40), 0.2), fonts)
    for i in range(16):
        c.rect(0, i * 52, c.w, 52, mix(mix(skin, (60, 50, 40), 0.35), skin, abs(8 - i) / 10))
    strap = rng.choice([(40, 40, 44), (180, 170, 150), (90, 110, 140), (200, 80, 70)])
    c.rect(230, 0, 300, c.h, strap, radius=30)
    c.rect(170, 110, 420, 600, (50, 50, 54), radius=90)
    c.rect(186, 126, 388, 568, (10, 10, 10), radius=78)
    c.rect(590, 280, 22, 70, (70, 70, 74), radius=8)
    x, w = 214, 332
    app = ui(rng, k, ["信息", "工作台", "消息"], ["Messages", "Chat", "Mail"])
    c.circle(x, 156, 30, rng.choice([(7, 193, 96), (30, 130, 240), (52, 199, 89)]))
    c.text(x + 40, 160, app, 16, (200, 200, 205), "chrome")
    c.text_right(x + w, 160, ui(rng, k, ["现在"], ["now"]), 16, (160, 160, 165), "time")
    asker = k["asker"]
    text = request_text2(rng, k, joined=True)
    y = 204
    if rng.random() < 0.5:
        group = pick(rng, k, ["设计对接群", "周末活动小组"], ["Design requests", "Weekend crew"])
        c.text(x, y, group, 20, (255, 255, 255), "chrome", bold=True)
        text = asker + ("：" if not k["english"] else ": ") + text
        y = lines_at(c, x, y + 34, text, 18, (235, 235, 240), "body", whole(c, k, text, 18, w), 1.4)
    else:
        c.text(x, y, asker, 20, (255, 255, 255), "sender", bold=True)
        y = lines_at(c, x, y + 34, text, 18, (235, 235, 240), "body", whole(c, k, text, 18, w), 1.4)
    y += 20
    for label in (ui(rng, k, ["回复"], ["Reply"]), ui(rng, k, ["忽略"], ["Dismiss"])):
        c.rect(x, y, w, 44, (44, 44, 48), radius=22)
        c.text(x + (w - c.width(label, 17)) / 2, y + 11, label, 17, (255, 255, 255), "chrome")
        y += 54
    more = ui(rng, k, ["还有 %d 条来自 {n} 等"], ["+%d more from {n}"]) % rng.randrange(2, 6)
    c.text(x + (w - c.width(more.format(n=k["decoys"][0]), 14)) / 2, y + 4, more.format(n=k["decoys"][0]), 14, (150, 150, 155), "meta")
    return c, k["truth"]



def b_pos_ticket(rng, scale, fonts):
    """A restaurant point of sale's back office in a browser: today's takings along the top, the support tickets of the
    chain's shops in a list, one menu-update ticket open with the shop manager who filed it, the assignee and a
    comment."""
    k = content13(rng, deliverables=(MENU13, EN_MENU13))
    _, th = gen.theme(rng)
    c = Canvas(1300, 800, scale, th["bg"], fonts)
    c.rect(0, 0, 200, c.h, th["side"])
    brand = pick(rng, k, ["椒盐小馆", "面面俱到", "一碗山河"], ["Saltbox Kitchen", "The Daily Crumb", "Noodle Lane"])
    c.text(20, 20, brand, 16, th["side_text"], "chrome", bold=True)
    nav = ui(rng, k, [["概览", "订单", "菜品管理", "员工", "门店", "工单", "设置"]],
             [["Overview", "Orders", "Menu items", "Staff", "Locations", "Tickets", "Settings"]])
    for i, n in enumerate(nav):
        if i == 5:
            c.rect(10, 70 + i * 40, 180, 32, mix(th["side"], th["accent"], 0.45), radius=6)
        c.text(28, 76 + i * 40, n, 14, th["side_text"], "chrome", bold=i == 5)
    x0 = 220
    stats = ui(rng, k, [["今日营业额", "订单数", "客单价"]], [["Sales today", "Orders", "Avg. ticket"]])
    vals = ["¥%d,%03d" % (rng.randrange(8, 40), rng.randrange(1000)), str(rng.randrange(120, 600)), "¥%d.%d" % (rng.randrange(38, 90), rng.randrange(10))]
    if k["ui_en"]:
        vals = ["$%d,%03d" % (rng.randrange(2, 9), rng.randrange(1000)), vals[1], "$%d.%02d" % (rng.randrange(14, 40), rng.randrange(100))]
    for i, (st, v) in enumerate(zip(stats, vals)):
        c.rect(x0 + i * 200, 20, 184, 70, th["panel"], radius=8)
        c.text(x0 + 16 + i * 200, 30, st, 12, th["grey"], "chrome")
        c.text(x0 + 16 + i * 200, 52, v, 20, th["text"], "chrome", bold=True)
    d = k["decoys"]
    shops = rng.sample(pick(rng, k, [["万象店", "大学城店", "河西店", "机场店"]], [["Riverside", "Old Town", "Airport", "Market St"]]), 4)
    others = pick(rng, k, [["收银机打印不出小票", "外卖平台价格不同步", "新员工账号开通"]],
                  [["Receipt printer offline", "Delivery prices out of sync", "New staff login"]])
    lx, lw = x0, 330
    c.rect(lx, 110, lw, c.h - 130, th["panel"], radius=8)
    c.text(lx + 16, 124, ui(rng, k, ["工单"], ["Tickets"]), 15, th["text"], "chrome", bold=True)
    rows = [(others[0], d[2], shops[1]), (others[1], d[3], shops[2]), (others[2], d[4], shops[3])]
    title = ui(rng, k, ["菜单更新：{d}"], ["Menu update: {d}"]).format(d=k["deliverable"])
    mine = rng.randrange(3)
    rows.insert(mine, (title, k["asker"], shops[0]))
    y = 160
    for i, (t, who, shop) in enumerate(rows):
        if i == mine:
            c.rect(lx, y - 8, lw, 64, mix(th["panel"], th["accent"], 0.12))
        c.text(lx + 16, y, fit(c, t, 13, lw - 32), 13, th["text"], "meta", bold=i == mine)
        c.text(lx + 16, y + 24, "%s · %s" % (who, shop), 12, th["grey"], "meta")
        y += 66
        c.rect(lx, y - 10, lw, 1, th["rule"])
    x, w = lx + lw + 20, c.w - lx - lw - 40
    c.rect(x, 110, w, c.h - 130, th["panel"], radius=8)
    no = rng.randrange(10200, 19999)
    c.text(x + 20, 126, "#%d" % no, 12, th["grey"], "chrome")
    y = lines_at(c, x + 20, 146, title, 18, th["text"], "meta", w - 40, 1.4, bold=True) + 12
    fields = [(ui(rng, k, ["门店"], ["Location"]), shops[0], "meta"), (ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
              (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
              (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["普通", "高"], ["Normal", "High"]), "meta")]
    for i, (label, val, role) in enumerate(fields):
        fx, fy = x + 20 + (i % 2) * (w / 2), y + (i // 2) * 50
        c.text(fx, fy, label, 11, th["grey"], "chrome")
        c.text(fx, fy + 18, val, 14, th["text"], role)
    y += 110
    c.rect(x + 20, y, w - 40, 1, th["rule"])
    c.text(x + 20, y + 14, ui(rng, k, ["问题描述"], ["Description"]), 12, th["grey"], "chrome", bold=True)
    intro = pick(rng, k, ["下周起春季新菜上线，{p}", "涨价后旧菜单要换掉，{p}"], ["Spring dishes go on from next week, so {p}",
                                                                       "Prices changed, so {p}"])
    body = request_text2(rng, k, joined=rng.random() < 0.6)
    body = intro.format(p=body[0].lower() + body[1:] if k["english"] else body)
    y = lines_at(c, x + 20, y + 38, body, 14, th["text"], "body", w - 40, 1.6) + 10
    chip(c, x + 20, y, ui(rng, k, ["菜品价格表.xlsx"], ["menu-prices.xlsx"]), 12, th["text"], mix(th["panel"], th["text"], 0.08), "chrome")
    y += 46
    c.text(x + 20, y, d[0], 13, th["text"], "meta", bold=True)
    c.text(x + 28 + c.width(d[0], 13, True), y + 1, stamps13(rng, k, 1)[0], 11, th["grey"], "time")
    lines_at(c, x + 20, y + 22, pick(rng, k, ACKS13, EN_ACKS13), 13, th["text"], "meta", w - 40, 1.5)
    c.rect(x + 20, c.h - 80, w - 40, 40, th["bg"], radius=6, outline=th["rule"])
    c.text(x + 34, c.h - 70, ui(rng, k, ["添加备注…"], ["Add an internal note…"]), 13, th["grey"], "chrome")
    return c, k["truth"]


def b_museum_record(rng, scale, fonts):
    """A museum's collection record: the object's photo and catalogue fields (its own dimensions among them), then the
    record's requests tab with an exhibit-label request in a table and its note opened; who catalogued and last edited
    the record at the foot."""
    k = content13(rng, deliverables=(LABEL13, EN_LABEL13))
    fg, grey, rule, head = (34, 36, 40), (105, 108, 115), (222, 224, 228), rng.choice([(92, 40, 40), (30, 60, 90), (50, 70, 50)])
    c = Canvas(1240, 880, scale, (236, 236, 232), fonts)
    c.rect(0, 0, c.w, 50, head)
    c.text(24, 15, ui(rng, k, ["藏品管理系统 · 市博物馆"], ["Collections · City Museum"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 17, ui(rng, k, ["检索   藏品   展览   借展   报表"], ["Search   Objects   Exhibitions   Loans   Reports"]), 13,
                 (230, 225, 220), "chrome")
    x, w = 30, c.w - 60
    c.rect(x, 70, w, c.h - 90, (255, 255, 255), radius=4)
    acc = "%d.%d.%d" % (rng.randrange(1958, 2024), rng.randrange(1, 80), rng.randrange(1, 40))
    n = rng.randrange(3)
    obj = pick(rng, k, [["青花缠枝莲纹盘", "民国月份牌画稿", "铜鎏金佛坐像"]], [["Brass ship's chronometer", "Embroidered sampler",
                                                                     "Glazed stoneware jug"]])[n]
    c.text(x + 24, 88, "%s  %s" % (acc, obj), 20, fg, "chrome", bold=True)
    c.rect(x + 24, 130, 260, 260, mix((200, 190, 170), (255, 255, 255), rng.random() * 0.4))
    c.circle(x + 84, 190, 140, mix((150, 120, 90), (255, 255, 255), rng.random() * 0.3))
    d = k["decoys"]
    cat = [(ui(rng, k, ["登记号"], ["Accession no."]), acc), (ui(rng, k, ["名称"], ["Title"]), obj),
           (ui(rng, k, ["年代"], ["Date"]), pick(rng, k, [["清乾隆", "1930年代", "明晚期"]], [["c. 1860", "1790–1810", "late 19th century"]])[n]),
           (ui(rng, k, ["质地"], ["Medium"]), pick(rng, k, [["瓷", "纸本设色", "铜鎏金"]], [["Brass, glass", "Silk on linen", "Stoneware"]])[n]),
           (ui(rng, k, ["实物尺寸"], ["Object dimensions"]), pick(rng, k, [["口径21.4厘米", "纵76厘米 横51厘米", "通高38厘米"]],
                                                                   [["H 19 cm, diam. 12 cm", "43 x 38 cm", "H 31.5 cm"]])[n]),
           (ui(rng, k, ["来源"], ["Credit line"]), pick(rng, k, ["1962年征集", "{n}先生捐赠"], ["Gift of {n}, 1974", "Purchased 1988"])
            .format(n=d[5])), (ui(rng, k, ["位置"], ["Location"]), ui(rng, k, ["二号库房 B-14"], ["Store 2, bay B-14"]))]
    y = 132
    for label, val in cat:
        c.text(x + 310, y, label, 13, grey, "chrome")
        c.text(x + 460, y, val, 14, fg, "meta")
        y += 36
    y = 420
    tabs = ui(rng, k, [["基本信息", "展览记录", "需求", "保护修复"]], [["Summary", "Exhibitions", "Requests", "Conservation"]])
    tx = x + 24
    for i, t in enumerate(tabs):
        c.text(tx, y, t, 14, fg if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, y + 26, c.width(t, 14, True), 3, head)
        tx += c.width(t, 14, True) + 36
    c.rect(x + 24, y + 29, w - 48, 1, rule)
    cols = ui(rng, k, [["类型", "申请人", "展览", "日期", "状态"]], [["Type", "Requested by", "Exhibition", "Date", "Status"]])
    xs = [x + 24, x + 200, x + 400, x + 700, x + 860]
    y += 48
    for cx, col in zip(xs, cols):
        c.text(cx, y, col, 12, grey, "chrome", bold=True)
    show = pick(rng, k, ["“瓷上山水”特展", "城市记忆常设展"], ["Tides and Trade", "Made at Home"])
    rows = [(ui(rng, k, ["拍照"], ["Photography"]), d[2], show, ui(rng, k, ["已完成"], ["Done"])),
            (ui(rng, k, ["展签设计"], ["Label design"]), k["asker"], show, ui(rng, k, ["待处理"], ["Open"]))]
    y += 30
    for i, row in enumerate(rows):
        vals = list(row[:3]) + [ui(rng, k, ["2025-12-%02d"], ["%02d/12/2025"]) % rng.randrange(1, 16), row[3]]
        for cx, v in zip(xs, vals):
            c.text(cx, y, v, 13, fg, "sender" if v == k["asker"] else "meta", bold=i == 1 and cx == xs[0])
        y += 34
        c.rect(x + 24, y - 10, w - 48, 1, rule)
    c.rect(x + 44, y, w - 88, 1, rule)
    c.text(x + 44, y + 12, ui(rng, k, ["申请说明"], ["Request note"]), 12, grey, "chrome", bold=True)
    y = lines_at(c, x + 44, y + 36, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 120, 1.6) + 8
    c.text(x + 44, y, ui(rng, k, ["指派给：{n}"], ["Assigned to: {n}"]).format(n=d[0]), 13, fg, "meta")
    foot = ui(rng, k, ["编目：{a}    最后修改：{b}，2025-12-15"], ["Catalogued by {a}    Last edited by {b}, 15 Dec 2025"])
    c.text(x + 24, c.h - 54, foot.format(a=d[3], b=d[1]), 12, grey, "meta")
    return c, k["truth"]


def b_fax_cover(rng, scale, fonts):
    """A fax cover sheet as it came out of the scanner: the machine's header line, the sender's letterhead, the To and
    From boxes, the tick boxes, the message, and the sender's name under it."""
    k = content13(rng)
    paper = rng.choice([(248, 247, 242), (242, 241, 236), (250, 250, 250)])
    ink = (28, 28, 30)
    c = Canvas(850, 1100, scale, paper, fonts)
    for _ in range(160):  # toner specks
        c.rect(rng.uniform(0, c.w), rng.uniform(0, c.h), rng.uniform(0.6, 2), rng.uniform(0.6, 2), mix(paper, ink, rng.uniform(0.3, 0.8)))
    d = k["decoys"]
    phone = "+86 %d %04d %04d" % (rng.choice([10, 21, 571, 755]), rng.randrange(10000), rng.randrange(10000))
    if k["ui_en"]:
        phone = "+44 %d %04d %04d" % (rng.choice([20, 161, 131]), rng.randrange(10000), rng.randrange(10000))
    c.text(40, 16, "2025-12-%02d %02d:%02d   FROM: %s   P.001/%03d" % (rng.randrange(1, 16), rng.randrange(8, 18), rng.randrange(60),
                                                                   phone, rng.randrange(2, 5)), 11, mix(paper, ink, 0.7), "chrome")
    org = pick(rng, k, ["和丰社区服务中心", "启航少年宫", "南湖街道办事处"], ["Hartwell Parish Council", "Elmbridge Food Bank",
                                                                   "St Brendan's Primary"])
    c.text(60, 60, org, 20, ink, "chrome", bold=True)
    c.text(60, 92, pick(rng, k, ["地址：文化路88号    电话：{p}"], ["12 Mill Lane  ·  Tel {p}"]).format(p=phone), 12, ink, "chrome")
    word = ui(rng, k, ["传  真"], ["FAX"])
    c.text(c.w - 60 - c.width(word, 44, True), 54, word, 44, ink, "chrome", bold=True)
    c.rect(60, 130, c.w - 120, 3, ink)
    studio = pick(rng, k, ["青瓦设计工作室", "拾间视觉"], ["Penrose Design Studio", "Inkwell Graphics"])
    left = [(ui(rng, k, ["收件人"], ["To"]), d[0], "meta"), (ui(rng, k, ["单位"], ["Company"]), studio, "meta"),
            (ui(rng, k, ["传真号"], ["Fax"]), "%s" % phone[:-4] + "%04d" % rng.randrange(10000), "chrome")]
    right = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2025年12月15日"],
             ["15 December 2025"]), "meta"), (ui(rng, k, ["页数"], ["Pages"]), str(rng.randrange(2, 5)), "chrome")]
    y = 156
    for (l1, v1, r1), (l2, v2, r2) in zip(left, right):
        c.text(60, y, l1 + ui(rng, k, ["："], [":"]), 14, ink, "chrome", bold=True)
        c.text(160, y, v1, 15, ink, r1)
        c.rect(160, y + 24, 240, 1, mix(paper, ink, 0.5))
        c.text(440, y, l2 + ui(rng, k, ["："], [":"]), 14, ink, "chrome", bold=True)
        c.text(580 if k["ui_en"] else 540, y, v2, 15, ink, r2)
        c.rect(580 if k["ui_en"] else 540, y + 24, 200, 1, mix(paper, ink, 0.5))
        y += 46
    c.text(60, y, ui(rng, k, ["事由："], ["Re:"]), 14, ink, "chrome", bold=True)
    c.text(160, y, k["deliverable"], 15, ink, "meta")
    c.rect(160, y + 24, c.w - 220, 1, mix(paper, ink, 0.5))
    y += 52
    boxes = ui(rng, k, [["紧急", "请审阅", "请回复", "请传阅"]], [["Urgent", "For review", "Please reply", "Please recycle"]])
    ticked = set(rng.sample(range(4), rng.randrange(1, 3)))
    bx = 60
    for i, b in enumerate(boxes):
        c.rect(bx, y + 2, 16, 16, paper, outline=ink)
        if i in ticked:
            c.text(bx + 1, y - 2, "✓" if rng.random() < 0.5 else "X", 16, ink, "chrome", bold=True)
        c.text(bx + 24, y, b, 14, ink, "chrome")
        bx += c.width(b, 14) + 70
    y += 40
    c.rect(60, y, c.w - 120, 2, ink)
    c.text(60, y + 16, ui(rng, k, ["留言："], ["Comments:"]), 14, ink, "chrome", bold=True)
    y += 50
    dear = pick(rng, k, ["{n}您好：", "{n}老师："], ["Dear {n},", "Hello {n},"]).format(n=called(d[0]))
    c.text(60, y, dear, 15, ink, "meta")
    text = request_text2(rng, k, joined=True)
    y = lines_at(c, 84, y + 34, text, 15, ink, "body", whole(c, k, text, 15, c.w - 160), 1.8) + 10
    more = pick(rng, k, ["现有样稿附后，共两页，如有疑问请致电。经办人{n}也可联系。"], ["Our old version is attached. If I'm out, {n} can answer questions."])
    y = lines_at(c, 84, y, more.format(n=d[1]), 15, ink, "meta", c.w - 160, 1.8) + 30
    c.text(c.w - 300, y, pick(rng, k, ["盼复，谢谢！", "谢谢！"], ["Many thanks,", "Kind regards,"]), 15, ink, "meta")
    c.text(c.w - 300, y + 34, k["asker"], 17, ink, "sender")
    c.text(c.w - 300, y + 62, org, 13, ink, "meta")
    note = ui(rng, k, ["本传真如误发，请致电告知并销毁。"], ["If you received this fax in error, please call us and destroy it."])
    c.text(60, c.h - 60, note, 11, mix(paper, ink, 0.6), "chrome")
    return c, k["truth"]


LOOKS13 = {name[2:]: f for name, f in globals().items() if name.startswith("b_")}


if __name__ == "__main__":
    novel.main_of(LOOKS13, "novel13.")
