#!/usr/bin/python3 -B
"""A twelfth group of screens in looks none of the other renderers draws (a
social app's direct messages where the asker replied to the designer's story,
a shared calendar's event with its description and guests, a communications
team's press and media request as submitted, a community notice board
photographed with its pinned papers, a translation platform's string view
with a comment thread, a 3D model viewer with numbered markups and their
comments, a shopping mall's tenant service portal with a work order, an
internal recognition feed where one post asks for design help), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel12.py --out DIR [--seed novel12] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel12.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel10 import cap

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES12 = "柳鲁童颜祝舒凤华危农步初粟奚卫计巴归牧喻"
COMMON12 = "潘杜金汪贾夏方白邹秦"
COMPOUND12 = ["司空", "西门", "拓跋", "公冶", "乐正"]
GIVEN12 = ["悦宁", "怀安", "述白", "晨露", "秉文", "春妮", "蔓菁", "招娣", "永福", "长青", "骞", "珩", "濯", "蘅", "筠",
           "清禾", "攸宁", "稚鱼", "满仓", "桑榆", "听雨", "宛白", "拾光", "有容", "凤仪", "卫红", "定邦", "佩玖"]
EN_FIRST12 = ["Agnieszka", "Anouk", "Ciaran", "Cosimo", "Dorothea", "Eilidh", "Elowen", "Fionnuala", "Griffin", "Henrietta",
              "Juniper", "Kalani", "Kasimir", "Lavinia", "Lorcan", "Mungo", "Nerys", "Oskar", "Peregrine", "Tabitha"]
EN_LAST12 = ["Abiodun", "Brackenbury", "Coutinho", "Dimitriou", "Dunwoody", "Featherstone", "Gunawardena", "Holloway",
             "Ishikawa", "Llewellyn", "Nakashima", "Oduro", "Szymanski", "Thistlewood"]
PINYIN12 = ["Pan Yuheng", "Du Shiqi", "Jin Xiaoman", "Jia Ruoyu", "Xia Chenguang", "Qin Yanan"]

DELIVERABLES12 = [("周年庆请柬", "请柬"), ("公益展板", "展板"), ("社群头像框", "头像框"), ("快闪店围挡画面", "围挡"),
                  ("团购接龙海报", "接龙海报"), ("门店价签模板", "价签"), ("发布会背景墙", "背景墙"), ("拜年电子贺卡", "贺卡"), ("茶歇桌卡", "桌卡")]
EN_DELIVERABLES12 = [("anniversary invitation", "invitation"), ("hoarding graphic", "hoarding"), ("sticker pack", "sticker pack"),
                     ("price tag template", "price tag"), ("seasonal e-card", "e-card"), ("backdrop for the launch", "backdrop")]
# what a model's reviewer asks for
MODEL12 = [("产品爆炸图", "爆炸图"), ("展会用渲染海报", "渲染海报"), ("说明书结构插图", "结构插图"), ("包装盒三视图", "三视图")]
EN_MODEL12 = [("exploded-view poster", "exploded-view"), ("product render for the trade show", "product render"),
              ("assembly diagram for the manual", "assembly diagram")]
# what a tenant asks the mall for
MALL12 = [("橱窗贴画面", "橱窗贴"), ("中庭吊旗", "吊旗"), ("灯箱广告画面", "灯箱"), ("店招更换画面", "店招")]
EN_MALL12 = [("shop-window vinyl", "window vinyl"), ("atrium hanging banner", "hanging banner"), ("light box artwork", "light box"),
             ("fascia sign artwork", "fascia")]
ASKS12 = ["能否请设计同事帮忙做{d}", "{d}想请你们出手", "麻烦安排人做一下{d}", "我这边需要做个{d}，求支援", "可以帮忙设计{d}吗",
          "拜托各位做{d}"]
EN_ASKS12 = ["Is there any way design could help with a {d}?", "Could I borrow a designer for a {d}?",
             "Looking for design help with a {d}", "Would someone be up for designing a {d}?", "I'd be grateful for a {d}",
             "We'd love your help on a {d}"]
SIZES12 = [("1125×1500", "1125×1500"), ("宽2.4m 高1.2m", "2.4m×1.2m"), ("A1竖版", "A1"), ("70×100cm", "70cm×100cm"),
           ("960*540", "960×540"), ("四开", "四开"), ("竖版 1080×1440", "1080×1440"), ("120cm×80cm", "120cm×80cm"),
           ("200×270毫米", "200mm×270mm"), ("1170*2532", "1170×2532")]
EN_SIZES12 = [("1125 x 1500", "1125×1500"), ("2.4m by 1.2m", "2.4m×1.2m"), ("A1 portrait", "A1"), ("70 x 100 cm", "70cm×100cm"),
              ("960x540", "960×540"), ("1080 x 1440 px", "1080×1440"), ("120 cm x 80 cm", "120cm×80cm")]
SIZE_FORMS12 = ["尺寸大概{s}", "成图{s}", "尺寸按{s}来吧", "尺幅{s}", "做成{s}大小"]
EN_SIZE_FORMS12 = ["around {s}", "it's {s}", "{s} would suit", "measuring {s}"]
DEADLINES12 = [("本周四傍晚", "周四傍晚"), ("12月29日前", "12月29日"), ("腊八前", "腊八"), ("下周二上午", "下周二上午"),
               ("三天之内", "三天之内"), ("明天中饭前", "明天中饭前"), ("1月10日", "1月10日"), ("周末之前", "周末")]
EN_DEADLINES12 = [("by Thursday evening", "Thursday evening"), ("before the 29th", "29th"), ("by New Year's Eve", "New Year's Eve"),
                  ("by 10am Monday", "10am Monday"), ("within two days", "two days"), ("before the weekend", "weekend"),
                  ("by January 12", "January 12")]
DEADLINE_FORMS12 = ["{t}要拿去印", "争取{t}给到", "{t}得拿到", "辛苦{t}出来"]
EN_DEADLINE_FORMS12 = ["{t} ideally", "we'd really need it {t}", "can it be done {t}?", "it has to go out {t}"]
CHATTER12 = ["茶水间的微波炉修好了", "明早消防演习，八点半集合", "共享单车别停在门口", "快递柜满了，先放前台", "本周五穿便装"]
EN_CHATTER12 = ["Lift on level 2 is out today", "Mince pies in the kitchen", "Who left a scarf in room B?",
                "Payslips are out"]
ACKS12 = ["接了，今晚先出草图", "好的，文案发我邮箱", "可以，我排到明天上午", "收到，先给你两个方案"]
EN_ACKS12 = ["Count me in, sketches tonight", "Sure, email me the copy", "I can fit it in tomorrow", "Yes! Two options soon"]


def person12(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST12)
        return first + (" " + rng.choice(EN_LAST12) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN12) if rng.random() < 0.5 else rng.choice(EN_FIRST12) + " " + rng.choice(COMMON12)
    if r < 0.26:
        return rng.choice(COMPOUND12) + rng.choice(GIVEN12)
    surname = rng.choice(COMMON12) if rng.random() < 0.45 else rng.choice(SURNAMES12)
    return surname + rng.choice(GIVEN12)


def mend12(form, deadline_text):
    """Phrasings as people write them: a span takes no "要拿去印" after it."""
    if form == "{t}要拿去印" and deadline_text.endswith("内"):
        return "争取{t}给到"
    return form


WORDS12 = dict(person=person12, deliverables=(DELIVERABLES12, EN_DELIVERABLES12), asks=(ASKS12, EN_ASKS12),
               sizes=(SIZES12, EN_SIZES12), deadlines=(DEADLINES12, EN_DEADLINES12),
               size_forms=(SIZE_FORMS12, EN_SIZE_FORMS12), deadline_forms=(DEADLINE_FORMS12, EN_DEADLINE_FORMS12), mend=mend12)


def content12(rng, no_size=0.12, no_deadline=0.1, deliverables=None):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS12, deliverables=deliverables) if deliverables else WORDS12
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST12, EN_LAST12, (2, 5))
    return k


def when12(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:47", "昨天 19:32"], ["just now", "6m ago", "10:47 AM", "Yesterday 7:32 PM"])


def handle12(name):
    """A social handle made from a display name."""
    return "@" + "".join(ch for ch in name.lower() if ch.isalnum()) if name.isascii() else ""


def field_value(k, key, empty):
    return (k["size_text"] if key == "size" else due(k)) or empty


# ---------------------------------------------------------------- looks

def z_story_reply(rng, scale, fonts):
    """A social app's direct messages on a phone: the asker replied to the designer's story (the story's picture shown
    small, with someone tagged on it), the profile head says who else follows them, the designer answered; "Seen"."""
    k = content12(rng)
    dark = rng.random() < 0.5
    bg, fg, grey = ((0, 0, 0), (245, 245, 245), (150, 150, 150)) if dark else ((255, 255, 255), (20, 20, 20), (120, 120, 120))
    theirs = (38, 38, 40) if dark else (239, 239, 239)
    mine = rng.choice([(55, 98, 238), (120, 60, 220), (226, 60, 110)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(22, 12, rng.choice(gen.CLOCKS), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 12, "%d%%" % rng.randrange(15, 99), 12, fg, "chrome")
    c.text(14, 52, "<", 20, fg, "chrome")
    face = rng.choice(gen.AVATARS)
    c.circle(40, 46, 34, face)
    c.text(84, 46, fit(c, k["asker"], 15, 200), 15, fg, "sender", bold=True)
    c.text(84, 66, handle12(k["asker"]) or ui(rng, k, ["活跃于 3 分钟前", "在线"], ["Active 3m ago", "Active now"]), 11, grey, "meta")
    c.text_right(c.w - 16, 52, ui(rng, k, ["通话   视频"], ["Call   Video"]), 13, fg, "chrome")
    c.rect(0, 92, c.w, 1, mix(bg, fg, 0.15))
    req = request_text2(rng, k, joined=rng.random() < 0.6)
    req_h = len(wrap(c, req, 14, 240)) * 14 * 1.45 + 18
    y = 112
    c.circle(c.w / 2 - 30, y, 60, face)
    y += 70
    name = k["asker"]
    c.text((c.w - c.width(name, 16, True)) / 2, y, name, 16, fg, "sender", bold=True)
    y += 26
    followers = ui(rng, k, ["{n} 位粉丝 · {p} 条帖子"], ["{n} followers · {p} posts"]).format(n=rng.randrange(90, 3000),
                                                                                          p=rng.randrange(5, 400))
    c.text((c.w - c.width(followers, 12)) / 2, y, followers, 12, grey, "meta")
    y += 20
    mutual = ui(rng, k, ["{a} 和另外 {n} 人也关注了"], ["Followed by {a} and {n} others"]).format(a=d[0], n=rng.randrange(2, 40))
    c.text((c.w - c.width(mutual, 12)) / 2, y, fit(c, mutual, 12, c.w - 40), 12, grey, "meta")
    y += 26
    label = ui(rng, k, ["查看主页"], ["View profile"])
    c.rect(c.w / 2 - 56, y, 112, 30, theirs, radius=8)
    c.text((c.w - c.width(label, 13, True)) / 2, y + 7, label, 13, fg, "chrome", bold=True)
    y += 46
    if y + 138 + 266 + req_h < c.h - 64 and rng.random() < 0.7:  # an older share of someone else's post
        stamp = ui(rng, k, ["11月28日 21:05"], ["Nov 28, 9:05 PM"])
        c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
        y += 22
        c.rect(c.w - 196, y, 180, 124, theirs, radius=14)
        c.rect(c.w - 196, y + 34, 180, 56, rng.choice(gen.AVATARS))
        c.text(c.w - 186, y + 10, fit(c, d[1], 12, 160), 12, fg, "meta", bold=True)
        c.text(c.w - 186, y + 98, fit(c, pick(rng, k, ["冬日市集回顾", "新作品集上线"], ["Winter fair recap", "New work is up"]), 12, 160),
               12, grey, "meta")
        y += 138
    stamp = when12(rng, k)
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 22
    c.text(52, y, ui(rng, k, ["回复了你的快拍", "回复了你的动态"], ["Replied to your story"]), 11, grey, "meta")
    y += 20
    c.rect(52, y, 4, 124, mix(bg, fg, 0.25), radius=2)
    c.rect(64, y, 76, 124, rng.choice(gen.AVATARS), radius=10)
    c.circle(80, y + 26, 44, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.4))
    tag = "@" + d[2] if rng.random() < 0.6 else ""
    if tag:
        c.rect(68, y + 84, min(c.width(tag, 10) + 10, 68), 18, (255, 255, 255), radius=4)
        c.text(73, y + 87, fit(c, tag, 10, 58), 10, (20, 20, 20), "meta")
    y += 132
    c.circle(14, y + req_h - 28, 28, face)
    y = bubble(c, 50, y, req, 14, 240, fg, theirs, "body", pad=12) + 10
    y = bubble(c, 0, y, pick(rng, k, ACKS12, EN_ACKS12), 14, 240, (255, 255, 255), mine, "meta", right=c.w - 14, pad=12) + 4
    c.text_right(c.w - 16, y, ui(rng, k, ["已读"], ["Seen"]), 11, grey, "meta")
    c.rect(12, c.h - 58, c.w - 24, 42, theirs, radius=21)
    c.text(52, c.h - 46, ui(rng, k, ["发消息…"], ["Message…"]), 14, grey, "chrome")
    return c, k["truth"]


def z_event_detail(rng, scale, fonts):
    """A shared calendar's event opened in full: its title, time, place and video link, the description the organiser
    wrote (the request), the guests with their answers on the right, the organiser marked among them."""
    k = content12(rng)
    _, th = gen.theme(rng)
    c = Canvas(1160, 700, scale, th["bg"], fonts)
    d = k["decoys"]
    accent = th["accent"]
    c.rect(0, 0, c.w, 58, th["bar"])
    c.text(24, 18, "×", 18, th["text"], "chrome")
    label = ui(rng, k, ["保存"], ["Save"])
    c.rect(c.w - 110, 12, 86, 34, accent, radius=17)
    c.text(c.w - 67 - c.width(label, 14, True) / 2, 20, label, 14, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 130, 20, ui(rng, k, ["更多操作"], ["More actions"]), 13, th["text"], "chrome")
    c.rect(0, 58, c.w, 1, th["rule"])
    x = 64
    title = pick(rng, k, ["设计需求对接：{d}", "{d} 沟通会"], ["Design chat: {d}", "Kick-off: {D}"]).format(d=k["deliverable"],
                                                                                                D=cap(k["deliverable"]))
    c.rect(24, 84, 18, 18, accent, radius=4)
    c.text(x, 78, fit(c, title, 22, 660), 22, th["text"], "title")
    when = ui(rng, k, ["12月{d}日 星期{w} · 下午 {h}:00 – {h}:30", "12月{d}日 {h2}:00–{h2}:45"],
              ["Wednesday, December {d} · {h}:00 – {h}:30pm", "Dec {d}, {h2}:00 – {h2}:45"])
    c.text(x, 120, when.format(d=rng.randrange(17, 23), w=rng.choice("一二三四五"), h=rng.randrange(2, 5), h2=rng.randrange(9, 12)),
           14, th["text"], "meta")
    c.text(x, 144, ui(rng, k, ["不重复 · 时区 GMT+8"], ["Does not repeat · GMT+0"]), 12, th["grey"], "meta")
    rows = [(ui(rng, k, ["地点"], ["Location"]), pick(rng, k, ["5楼 小会议室「松」", "B座 302"], ["Room 3.14 (Ash)", "Level 2 pod"])),
            (ui(rng, k, ["视频会议"], ["Video call"]), "meet.example/%s-%s" % (rng.choice(["qzx", "tpa", "vno"]), rng.randrange(100, 999))),
            (ui(rng, k, ["提醒"], ["Remind me"]), ui(rng, k, ["提前 10 分钟"], ["10 minutes before"]))]
    y = 182
    for lab, val in rows:
        c.text(x, y, lab, 12, th["grey"], "chrome")
        c.text(x + 120, y, val, 13, th["link"] if "example" in val else th["text"], "meta")
        y += 30
    c.rect(x, y + 6, 640, 1, th["rule"])
    y += 24
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 13, th["grey"], "chrome", bold=True)
    y += 28
    hello = pick(rng, k, ["各位好，", "Hi 设计组，"], ["Hi all,", "Hello design folks,"])
    y = lines_at(c, x, y, hello, 14, th["text"], "body", 640, 1.7)
    y = lines_at(c, x, y + 4, request_text2(rng, k, joined=rng.random() < 0.5), 14, th["text"], "body", 640, 1.7)
    tail = pick(rng, k, ["会上过一下文案和参考图，{n} 也会来。"], ["We'll go over the copy and references; {n} is joining too."])
    y = lines_at(c, x, y + 8, tail.format(n=d[3]), 14, th["text"], "body", 640, 1.7)
    if rng.random() < 0.6:
        c.text(x, y + 12, "- " + k["asker"], 13, th["grey"], "sender")
    gx = 780
    c.rect(gx - 20, 78, 1, c.h - 110, th["rule"])
    guests = [k["asker"]] + d[:3] + ([d[4]] if rng.random() < 0.6 else [])
    answers = [0] + [rng.choice([0, 0, 0, 1, 1, 2]) for _ in guests[1:]]
    yes = answers.count(0)
    c.text(gx, 80, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests)), 15, th["text"], "chrome", bold=True)
    c.text(gx, 106, ui(rng, k, ["{y} 人接受，{w} 人待定"], ["{y} yes, {w} awaiting"]).format(y=yes, w=answers.count(1)), 12,
           th["grey"], "meta")
    marks = ui(rng, k, [["已接受", "待回复", "拒绝"]], [["Yes", "Awaiting", "No"]])
    y = 144
    for who, a in zip(guests, answers):
        dot(c, gx, y, 34, rng, who)
        c.text(gx + 46, y, fit(c, who, 14, 300), 14, th["text"], "sender" if who == k["asker"] else "meta")
        extra = ui(rng, k, ["组织者"], ["Organiser"]) if who == k["asker"] else marks[a]
        c.text(gx + 46, y + 20, extra, 11, th["grey"], "meta")
        y += 54
    c.text(gx, y + 14, ui(rng, k, ["参与者可以：邀请他人、查看参与者名单"], ["Guests can: invite others, see guest list"]), 11, th["grey"], "chrome")
    return c, k["truth"]


def z_press_form(rng, scale, fonts):
    """A communications team's press and media request as submitted in the request portal: the requester's
    details, the request's fields (type, channel, size, date) and description; status, owner and cc at the side."""
    k = content12(rng)
    c = Canvas(1220, 820, scale, (244, 245, 248), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (222, 225, 232)
    brand = rng.choice([(14, 70, 130), (120, 30, 60), (20, 100, 90)])
    d = k["decoys"]
    num = rng.randrange(1000, 9999)
    c.rect(0, 0, c.w, 56, brand)
    c.text(28, 16, ui(rng, k, ["品牌与公关部 · 需求中心"], ["Communications · Request centre"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 28, 20, ui(rng, k, ["我的申请   新建申请   指南"], ["My requests   New request   Guidelines"]), 13,
                 (220, 228, 240), "chrome")
    x, w = 40, 780
    c.text(x, 76, ui(rng, k, ["媒体/宣传需求 PR-%d"], ["Press & media request PR-%d"]) % num, 20, fg, "title", bold=True)
    c.text(x, 108, ui(rng, k, ["提交于 12月{d}日 {h}:{m:02d}"], ["Submitted Dec {d} at {h}:{m:02d}"])
           .format(d=rng.randrange(10, 16), h=rng.randrange(9, 18), m=rng.randrange(60)), 12, grey, "time")
    sections = [
        (ui(rng, k, ["申请人信息"], ["About you"]),
         [(ui(rng, k, ["姓名"], ["Your name"]), k["asker"]),
          (ui(rng, k, ["部门"], ["Team"]), pick(rng, k, ["社区运营部", "客户成功部", "校园招聘组"], ["Community", "Customer success", "Early careers"])),
          (ui(rng, k, ["分机"], ["Extension"]), str(rng.randrange(2000, 8999)))]),
        (ui(rng, k, ["申请内容"], ["Your request"]),
         [(ui(rng, k, ["申请事项"], ["Type of request"]), ui(rng, k, ["宣传品设计", "视觉设计"], ["Design artwork", "Visual artwork"])),
          (ui(rng, k, ["发布渠道"], ["Channel"]), pick(rng, k, ["线下活动、公众号", "官网、微博"], ["Event, website", "Print and social"])),
          (ui(rng, k, ["画面规格"], ["Size or format"]), field_value(k, "size", ui(rng, k, ["未填写"], ["Not given"]))),
          (ui(rng, k, ["希望交付日期"], ["Date needed"]), field_value(k, "deadline", ui(rng, k, ["未填写"], ["Not given"])))])]
    y = 144
    for head, fields in sections:
        c.rect(x, y, w, 44 + 46 * len(fields), (255, 255, 255), radius=6, outline=rule)
        c.text(x + 20, y + 14, head, 14, brand, "chrome", bold=True)
        yy = y + 52
        for lab, val in fields:
            c.text(x + 20, yy, lab, 13, grey, "chrome")
            c.text(x + 220, yy, fit(c, val, 14, w - 250), 14, fg, "sender" if val == k["asker"] else "meta")
            yy += 46
        y += 44 + 46 * len(fields) + 18
    c.rect(x, y, w, c.h - y - 24, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 20, y + 14, ui(rng, k, ["详细说明"], ["Tell us more"]), 14, brand, "chrome", bold=True)
    yy = lines_at(c, x + 20, y + 48, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 40, 1.7)
    more = pick(rng, k, ["主题和文案已和{n}确认过。"], ["Wording has been signed off by {n}."]).format(n=d[4])
    lines_at(c, x + 20, yy + 6, more, 14, fg, "body", w - 40, 1.7)
    sx = x + w + 24
    sw = c.w - sx - 32
    c.rect(sx, 76, sw, 380, (255, 255, 255), radius=6, outline=rule)
    state = ui(rng, k, ["审核中", "已受理"], ["In review", "Accepted"])
    chip(c, sx + 20, 94, state, 12, (255, 255, 255), brand, "chrome")
    side = [(ui(rng, k, ["负责人"], ["Owner"]), d[0]), (ui(rng, k, ["审批人"], ["Approver"]), d[1]),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s、%s" % (d[2], d[3]) if not k["ui_en"] else "%s, %s" % (d[2], d[3])),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["中"], ["Medium"]))]
    yy = 140
    for lab, val in side:
        c.text(sx + 20, yy, lab, 12, grey, "chrome")
        c.text(sx + 20, yy + 20, fit(c, val, 13, sw - 40), 13, fg, "meta")
        yy += 66
    return c, k["truth"]


def z_bulletin_board(rng, scale, fonts):
    """A community or a church notice board photographed: cork, pinned papers of different colours, each a notice with
    a contact; one asks for someone to design a thing and is signed by the asker, with tear-off tabs at its foot."""
    k = content12(rng, no_size=0.2)
    cork = rng.choice([(176, 132, 88), (164, 124, 84), (188, 146, 100)])
    c = Canvas(1000, 760, scale, cork, fonts)
    for _ in range(900):  # the cork's grain
        x, y = rng.uniform(0, c.w), rng.uniform(0, c.h)
        c.rect(x, y, rng.uniform(2, 5), rng.uniform(2, 4), mix(cork, (90, 60, 30), rng.uniform(0.1, 0.5)))
    c.rect(0, 0, c.w, 24, (96, 66, 40))
    c.rect(0, c.h - 24, c.w, 24, (96, 66, 40))
    ink = (34, 34, 40)
    d = k["decoys"]
    papers = [(255, 253, 240), (255, 244, 170), (210, 236, 255), (255, 220, 226), (226, 246, 214)]
    rng.shuffle(papers)

    def note(x, y, w, colour, lines, sign_role="meta", extra=0):
        """A pinned paper as tall as its lines (and extra); returns where its lines end."""
        h = 44 + extra + sum(len(wrap(c, t, size, w - 32)) * size * 1.45 + 6 for t, size, _, _ in lines)
        c.rect(x + 5, y + 6, w, h, (80, 56, 36))
        c.rect(x, y, w, h, colour)
        c.circle(x + w / 2 - 7, y + 6, 14, rng.choice([(200, 40, 40), (40, 90, 200), (40, 150, 70)]))
        yy = y + 30
        for text, size, bold, role in lines:
            yy = lines_at(c, x + 16, yy, text, size, ink, sign_role if role == "sign" else role, w - 32, 1.45, bold) + 6
        return yy

    first = pick(rng, k, [[("合唱团招新", 22, True, "meta"), ("每周四晚7点在活动室排练，不会识谱也没关系，欢迎加入！", 15, False, "meta"),
                           ("联系：%s" % d[0], 14, False, "meta")],
                          [("寻猫启事", 24, True, "meta"), ("橘色，右耳缺一角，小区西门走失。有线索请联系，必有重谢！", 15, False, "meta"),
                           ("%s 136-0121-4478" % d[0], 14, False, "meta")]],
                 [[("Choir rehearsals", 22, True, "meta"), ("Thursdays 7pm in the church hall. No need to read music, all welcome!",
                                                           15, False, "meta"), ("Ask %s" % d[0], 14, False, "meta")],
                  [("LOST CAT", 24, True, "meta"), ("Ginger, nicked left ear, last seen by the school gates. Reward!", 15, False, "meta"),
                   ("Call %s 07700 914 228" % d[0], 14, False, "meta")]])
    rota = pick(rng, k, [[("本周鲜花值日", 18, True, "meta"), ("周日：%s、%s" % (d[1], d[3]), 15, False, "meta"),
                          ("换班请提前一天说", 13, False, "meta")]],
                [[("Flower rota", 18, True, "meta"), ("Sunday: %s & %s" % (d[1], d[3]), 15, False, "meta"),
                  ("Swaps: please give a day's notice", 13, False, "meta")]])
    note(40, 56, 270, papers[0], first, extra=rng.randrange(10, 60))
    note(52, 400, 250, papers[1], rota, extra=rng.randrange(10, 50))
    head = pick(rng, k, ["求助：会做设计的朋友", "征集志愿设计师"], ["Volunteer designer wanted!", "Can you design?"])
    sign = pick(rng, k, ["联系人：{n}", "—— {n}（居委会）", "{n} 敬上"], ["Please speak to {n}", "Thanks, {n} (Parish office)", "- {n}"])
    body = request_text2(rng, k, joined=rng.random() < 0.5)
    why = pick(rng, k, ["社区活动需要，没有报酬但有很多感谢！"], ["It's for the community, no pay but lots of gratitude!"])
    x, w = 350, 330
    lines = [(head, 22, True, "meta"), (body, 16, False, "body"), (why, 14, False, "meta"), (sign.format(n=k["asker"]), 15, False, "sign")]
    bottom = note(x, 64, w, papers[2], lines, "sender", extra=96)
    tel = "%d %04d %04d" % (rng.choice([138, 159, 186]), rng.randrange(10000), rng.randrange(10000)) if not k["english"] else \
        "07%d %06d" % (rng.randrange(700, 999), rng.randrange(10 ** 6))
    ty = bottom + 10
    for i in range(3):  # tear-off tabs, one already gone
        if i != 1 or rng.random() < 0.5:
            c.rect(x + 4 + i * 108, ty, 104, 60, mix(papers[2], (255, 255, 255), 0.3))
            c.text(x + 12 + i * 108, ty + 22, tel, 10, ink, "meta")
    for i in range(1, 3):
        c.rect(x + i * 108, ty, 1, 74, mix(papers[2], ink, 0.35))
    clinic = pick(rng, k, [[("义诊通知", 22, True, "meta"), ("周六上午社区卫生站免费量血压、测血糖。", 15, False, "meta"),
                            ("%s 医生" % d[4], 14, False, "meta")]],
                  [[("Coffee morning", 22, True, "meta"), ("Saturday 10am in the hall, bring a friend.", 15, False, "meta"),
                    ("Hosted by %s" % d[4], 14, False, "meta")]])
    note(720, 44, 240, papers[3], clinic, extra=rng.randrange(10, 80))
    if bottom + 90 < 420:  # a small card lower down
        lessons = pick(rng, k, [[("钢琴陪练", 18, True, "meta"), ("上门教学 · 联系 %s" % d[5], 14, False, "meta")]],
                       [[("Piano lessons", 18, True, "meta"), ("All ages, ask for %s" % d[5].split()[0], 14, False, "meta")]])
        note(rng.randrange(370, 420), 460, 220, mix(papers[0], (255, 255, 255), 0.5), lessons, extra=20)
    note(712, 420, 250, papers[4], [(pick(rng, k, ["二手书交换", "读书会"], ["Book swap", "Knitting circle"]), 20, True, "meta"),
                                   (pick(rng, k, ["每月第一个周日下午"], ["First Sunday of the month, 2pm"]), 15, False, "meta")], extra=30)
    return c, k["truth"]


def z_string_view(rng, scale, fonts):
    """A translation platform's editor: the project's strings in a list, one open with its source, the translation
    being typed and a memory match, and its comment thread where the asker asks design to redraw the thing."""
    k = content12(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 800, scale, th["bg"], fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, th["side"])
    proj = pick(rng, k, ["会员小程序 v3", "官网 2025"], ["Member app v3", "Help centre"])
    c.text(20, 15, "%s  /  %s" % (proj, ui(rng, k, ["英语 → 简体中文"], ["English → Chinese (Simplified)"])), 14, th["side_text"],
           "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["已翻译 86%   已审校 71%"], ["Translated 86%   Approved 71%"]), 12, th["side_text"], "chrome")
    lw = 380
    c.rect(0, 50, lw, c.h - 50, th["panel"])
    c.rect(12, 62, lw - 24, 30, th["bg"], radius=4)
    c.text(22, 69, ui(rng, k, ["搜索字符串"], ["Search strings"]), 12, th["grey"], "chrome")
    sources = ["Sign in to continue", "Your basket is empty", "Redeem points", "Gift cards", "Spring sale ends soon",
               "Order history", "Change delivery address", "Invite a friend"]
    targets = ["登录后继续", "购物篮是空的", "兑换积分", "礼品卡", "春季特卖即将结束", "历史订单", "修改收货地址", "邀请好友"]
    keys = ["auth.signin", "cart.empty", "points.redeem", "menu.gift", "banner.sale", "orders.title", "addr.edit", "invite.cta"]
    sel = rng.randrange(2, 6)
    y = 104
    for i, (key, src) in enumerate(zip(keys, sources)):
        if i == sel:
            c.rect(0, y - 6, lw, 62, mix(th["panel"], th["accent"], 0.18))
        c.text(20, y, key, 11, th["grey"], "chrome")
        c.text(20, y + 18, src, 13, th["text"], "meta")
        c.circle(lw - 30, y + 12, 10, rng.choice([th["accent"], (230, 170, 40), th["rule"]]))
        y += 66
    x = lw + 24
    mw = 480
    c.text(x, 66, ui(rng, k, ["原文"], ["Source"]), 12, th["grey"], "chrome", bold=True)
    c.text(x, 88, sources[sel], 16, th["text"], "meta")
    c.text(x, 118, ui(rng, k, ["上下文：首页横幅，最多 24 个字符"], ["Context: home banner, max 24 characters"]), 12, th["grey"], "meta")
    c.text(x, 156, ui(rng, k, ["译文"], ["Translation"]), 12, th["grey"], "chrome", bold=True)
    c.rect(x, 178, mw, 90, th["panel"], radius=4, outline=th["accent"])
    c.text(x + 12, 190, targets[sel][:rng.randrange(2, len(targets[sel]) + 1)], 15, th["text"], "meta")
    c.text(x, 282, ui(rng, k, ["保存   跳过   复制原文"], ["Save   Skip   Copy source"]), 12, th["link"], "chrome")
    c.text(x, 326, ui(rng, k, ["翻译记忆"], ["Translation memory"]), 12, th["grey"], "chrome", bold=True)
    c.text(x, 350, "%d%%  %s" % (rng.randrange(76, 99), targets[sel]), 13, th["text"], "meta")
    c.text(x, 372, ui(rng, k, ["来自 {n} · 已审校"], ["by {n} · approved"]).format(n=d[0]), 11, th["grey"], "meta")
    c.text(x, 410, ui(rng, k, ["历史"], ["History"]), 12, th["grey"], "chrome", bold=True)
    c.text(x, 434, ui(rng, k, ["{n} 建议了译文 · 2天前"], ["{n} suggested a translation · 2 days ago"]).format(n=d[1]), 12, th["text"], "meta")
    cx = x + mw + 24
    cw = c.w - cx - 16
    c.rect(cx - 12, 50, 1, c.h - 50, th["rule"])
    c.text(cx, 66, ui(rng, k, ["评论（3）"], ["Discussion (3)"]), 14, th["text"], "chrome", bold=True)
    thread = [(d[1], pick(rng, k, ["中文比原文长，横幅上放不下。"], ["The translation runs longer than the English; it won't fit the banner."]),
               "meta", ui(rng, k, ["译员"], ["Translator"])),
              (k["asker"], "@%s " % d[2] + request_text2(rng, k, joined=rng.random() < 0.6), "body",
               ui(rng, k, ["本地化经理"], ["Localisation manager"])),
              (d[2], pick(rng, k, ACKS12, EN_ACKS12), "meta", ui(rng, k, ["设计"], ["Design"]))]
    y = 104
    stamps = ui(rng, k, [["昨天 18:20", "今天 09:05", "10:47"], ["2天前", "昨天", "刚刚"]],
                [["Yesterday", "9:05 AM", "10:47 AM"], ["2d ago", "1d ago", "just now"]])
    for (who, text, role, tag), stamp in zip(thread, stamps):
        dot(c, cx, y, 28, rng, who)
        c.text(cx + 38, y, fit(c, who, 13, cw - 120), 13, th["text"], "sender" if who == k["asker"] else "meta", bold=True)
        c.text(cx + 38, y + 18, tag + "  ·  " + stamp, 11, th["grey"], "time")
        y = lines_at(c, cx + 38, y + 42, text, 13, th["text"], role, cw - 40, 1.55) + 18
    c.rect(cx, c.h - 70, cw - 8, 48, th["panel"], radius=4, outline=th["rule"])
    c.text(cx + 10, c.h - 56, ui(rng, k, ["写评论，@ 提及他人"], ["Comment, @ to mention"]), 12, th["grey"], "chrome")
    return c, k["truth"]


def z_model_markup(rng, scale, fonts):
    """A 3D model viewer in a review: the model in the viewport with numbered markup pins, a tool strip, and the
    markups' list where each pin has its author's comment; one asks for an illustration made from the model."""
    k = content12(rng, deliverables=(MODEL12, EN_MODEL12))
    c = Canvas(1280, 780, scale, (38, 40, 44), fonts)
    fg, grey, panel = (226, 228, 232), (150, 154, 162), (30, 31, 35)
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (24, 25, 28))
    part = rng.choice(["HX-204", "TB-17", "MK3-housing", "K9-bracket"])
    c.text(16, 13, "%s.step  ·  %s" % (part, ui(rng, k, ["版本 7"], ["Version 7"])), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 14, ui(rng, k, ["共享   导出   评审模式"], ["Share   Export   Review mode"]), 12, fg, "chrome")
    vw = 860
    c.rect(0, 44, vw, c.h - 44, mix((38, 40, 44), (90, 96, 110), 0.4))
    for i, tool in enumerate(ui(rng, k, [["选择", "测量", "剖切", "标注", "爆炸"]], [["Select", "Measure", "Section", "Markup", "Explode"]])):
        c.rect(12, 64 + i * 50, 64, 40, (24, 25, 28), radius=6)
        c.text(20, 76 + i * 50, tool, 11, fg if i != 3 else (250, 190, 60), "chrome")
    ox, oy = 260, 200
    c.rect(ox, oy + 80, 380, 220, (170, 174, 182))
    c.rect(ox + 40, oy, 300, 84, (196, 200, 208))
    c.circle(ox + 140, oy + 140, 100, (120, 124, 134))
    c.rect(ox + 380, oy + 150, 90, 60, (150, 154, 162))
    pins = [(ox + 60, oy + 30), (ox + 200, oy + 190), (ox + 420, oy + 160)]
    rng.shuffle(pins)
    for i, (px, py) in enumerate(pins):
        c.circle(px, py, 26, (250, 190, 60))
        c.text(px + 8, py + 4, str(i + 1), 14, (20, 20, 20), "chrome", bold=True)
    c.text(100, c.h - 40, ui(rng, k, ["单位 mm · 透视 · 着色+边线"], ["Units mm · Perspective · Shaded with edges"]), 11, grey, "chrome")
    c.text_right(vw - 20, c.h - 40, "X 12.4  Y -3.0  Z 88.1", 11, grey, "chrome")
    sx = vw
    c.rect(sx, 44, c.w - sx, c.h - 44, panel)
    c.text(sx + 20, 60, ui(rng, k, ["标注（3）"], ["Markups (3)"]), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 62, ui(rng, k, ["未解决"], ["Open"]), 12, grey, "chrome")
    items = [(d[0], pick(rng, k, ["这里的圆角改成 R2。", "卡扣太薄，容易断。"], ["Make this fillet R2.", "This clip looks too thin."]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[1], pick(rng, k, ["螺丝孔位置和上一版不一样，请确认。"], ["Screw boss moved since v6, please confirm."]), "meta")]
    rng.shuffle(items)
    y = 100
    stamps = ui(rng, k, [["昨天 16:10", "今天 09:30", "10:47"], ["3天前", "昨天", "6分钟前"]],
                [["Yesterday", "9:30 AM", "10:47 AM"], ["3d ago", "1d ago", "6m ago"]])
    for i, (who, text, role) in enumerate(items):
        c.rect(sx + 12, y - 8, c.w - sx - 24, 1, (56, 58, 64))
        c.circle(sx + 20, y + 2, 22, (250, 190, 60))
        c.text(sx + 27, y + 5, str(i + 1), 12, (20, 20, 20), "chrome", bold=True)
        c.text(sx + 54, y + 4, fit(c, who, 13, 230), 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text_right(c.w - 20, y + 5, stamps[i], 11, grey, "time")
        y = lines_at(c, sx + 54, y + 30, text, 13, fg, role, c.w - sx - 80, 1.55) + 6
        if who == k["asker"] and rng.random() < 0.6:
            c.text(sx + 54, y, ui(rng, k, ["指派给 {n}"], ["Assigned to {n}"]).format(n=d[2]), 11, grey, "meta")
            y += 22
        y += 18
    c.rect(sx + 16, c.h - 64, c.w - sx - 32, 40, (44, 46, 52), radius=6)
    c.text(sx + 28, c.h - 52, ui(rng, k, ["在模型上点击以添加标注"], ["Click the model to add a markup"]), 12, grey, "chrome")
    return c, k["truth"]


def z_mall_tenant(rng, scale, fonts):
    """A shopping mall's tenant service portal: a work order a shop sent to the mall's marketing team for artwork in
    the mall, its fields (unit, brand, contact, what and where), and the log of who took it and who it went to."""
    k = content12(rng, deliverables=(MALL12, EN_MALL12))
    _, th = gen.theme(rng)
    c = Canvas(1240, 590, scale, th["bg"], fonts)
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, th["side"])
    c.text(22, 22, ui(rng, k, ["汇川广场 商户服务"], ["Riverside Mall · Tenants"]), 15, th["side_text"], "chrome", bold=True)
    menu = ui(rng, k, [["工作台", "报修", "装修申请", "广告位申请", "推广活动", "账单缴费"]],
              [["Home", "Repairs", "Fit-out", "Advertising", "Campaigns", "Invoices"]])
    for i, m in enumerate(menu):
        if i == 3:
            c.rect(10, 72 + i * 42, 190, 34, mix(th["side"], (255, 255, 255), 0.15), radius=4)
        c.text(24, 80 + i * 42, m, 14, th["side_text"], "chrome", bold=i == 3)
    x = 240
    num = "GD%d%04d" % (rng.randrange(2412, 2413), rng.randrange(10000))
    c.text(x, 24, ui(rng, k, ["工单详情"], ["Work order"]) + "  " + num, 20, th["text"], "title", bold=True)
    chip(c, c.w - 140, 24, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), th["accent"], "chrome")
    unit = "L%d-%03d" % (rng.randrange(1, 5), rng.randrange(1, 200))
    brand = pick(rng, k, ["拾光烘焙", "青禾茶饮", "小满眼镜"], ["Crumb & Co", "Leaf Tea Bar", "Specs Corner"])
    fields = [(ui(rng, k, ["商铺号"], ["Unit"]), unit), (ui(rng, k, ["品牌"], ["Brand"]), brand),
              (ui(rng, k, ["联系人"], ["Contact"]), k["asker"]),
              (ui(rng, k, ["联络电话"], ["Phone"]), "1%d****%04d" % (rng.randrange(30, 90), rng.randrange(10000))
               if not k["english"] else "0161 %03d %04d" % (rng.randrange(1000), rng.randrange(10000))),
              (ui(rng, k, ["申请类型"], ["Category"]), ui(rng, k, ["广告画面设计"], ["Artwork design"])),
              (ui(rng, k, ["点位"], ["Location"]), pick(rng, k, ["一层中庭", "二层扶梯口"], ["Ground floor atrium", "Level 1 escalators"]))]
    y = 72
    for i, (lab, val) in enumerate(fields):
        fx = x + (i % 2) * 480
        c.text(fx, y, lab, 12, th["grey"], "chrome")
        c.text(fx + 110, y, val, 14, th["text"], "sender" if val == k["asker"] else "meta")
        if i % 2:
            y += 38
    y += 12
    c.text(x, y, ui(rng, k, ["画面要求"], ["Details"]), 12, th["grey"], "chrome")
    c.rect(x + 110, y - 8, 850, 1, th["rule"])
    y = lines_at(c, x + 110, y + 4, request_text2(rng, k, joined=rng.random() < 0.5), 14, th["text"], "body", 840, 1.7) + 16
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 12, th["grey"], "chrome")
    for i, f in enumerate([unit + "_logo.ai", rng.choice(["photo_site.jpg", "现场照片.jpg"])]):
        chip(c, x + 110 + i * 180, y - 4, f, 12, th["text"], th["panel"], "meta")
    y += 50
    c.rect(x, y, c.w - x - 30, 1, th["rule"])
    c.text(x, y + 18, ui(rng, k, ["处理记录"], ["Activity"]), 15, th["text"], "chrome", bold=True)
    y += 54
    log = [(ui(rng, k, ["{n} 提交了工单"], ["{n} submitted the request"]).format(n=k["asker"]), True),
           (ui(rng, k, ["物业客服 {n} 已受理"], ["Tenant desk ({n}) accepted it"]).format(n=d[0]), False),
           (ui(rng, k, ["{a} 转派给 营销部 {b}"], ["{a} passed it to marketing: {b}"]).format(a=d[0], b=d[1]), False),
           (ui(rng, k, ["{b}：{r}"], ["{b}: {r}"]).format(b=d[1], r=pick(rng, k, ACKS12, EN_ACKS12)), False)]
    t0 = rng.randrange(9 * 60, 11 * 60)
    for i, (text, own) in enumerate(log[:rng.randrange(3, 5)]):
        c.circle(x + 2, y + 4, 12, th["accent"] if own else th["grey"])
        c.text(x + 26, y, text, 13, th["text"], "sender" if own else "meta")
        c.text_right(c.w - 40, y, ui(rng, k, ["12-14 "], ["Dec 14, "]) + "%d:%02d" % divmod(t0 + 17 * i + i * i * 5, 60), 11, th["grey"],
                     "time")
        y += 38
    return c, k["truth"]


def z_kudos_feed(rng, scale, fonts):
    """An internal recognition feed: posts where one person thanks another with a badge, likes and a comment; one post
    is the asker's to the design team, thanking them and asking for the next thing."""
    k = content12(rng)
    _, th = gen.theme(rng)
    c = Canvas(1120, 820, scale, th["bg"], fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, th["bar"])
    c.text(24, 17, ui(rng, k, ["点赞墙", "同事认可"], ["Shout-outs", "Recognition"]), 18, th["accent"], "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["动态   排行榜   我的徽章"], ["Feed   Leaderboard   My badges"]), 13, th["text"], "chrome")
    c.rect(0, 56, c.w, 1, th["rule"])
    x, w = 180, 640
    badges = ui(rng, k, [["团队协作", "超出预期", "乐于助人", "求助"]], [["Team player", "Above and beyond", "Helping hand", "Ask"]])
    design = ui(rng, k, ["@设计中心", "@品牌设计组"], ["@Design team", "@Brand studio"])
    thanks = pick(rng, k, ["上次的海报大家都说好看！", "感谢上次的支持！"], ["Everyone loved the last poster!", "Thanks for last time!"])
    posts = [(d[0], "@" + d[1], badges[0], pick(rng, k, ["谢谢你周末帮忙搬展台！"], ["Thanks for helping set up the stand at the weekend!"]),
              d[3], "meta"),
             (k["asker"], design, badges[3], thanks + ("" if not k["english"] else " ") + request_text2(rng, k, joined=True), d[4], "body"),
             (d[2], "@" + d[5], badges[rng.randrange(0, 3)], pick(rng, k, ["系统迁移那晚多亏有你。"], ["You saved the migration night."]),
              d[0], "meta")]
    rng.shuffle(posts)
    for i, item in enumerate(ui(rng, k, [["动态", "我收到的", "我送出的", "礼品兑换", "团队"]], [["Feed", "Received", "Given", "Rewards", "Teams"]])):
        c.text(36, 88 + i * 40, item, 14, th["accent"] if i == 0 else th["text"], "chrome", bold=i == 0)
    y = 80
    c.rect(x, y, w, 52, th["panel"], radius=8, outline=th["rule"])
    c.text(x + 18, y + 16, ui(rng, k, ["想感谢谁？@ 同事并选择徽章"], ["Who do you want to thank? @ a colleague"]), 13, th["grey"], "chrome")
    y += 72
    stamps = ui(rng, k, [["刚刚", "25分钟前", "1小时前"], ["10:52", "09:40", "昨天"]],
                [["just now", "25m ago", "1h ago"], ["10:52 AM", "9:40 AM", "Yesterday"]])
    replies = pick(rng, k, [["太棒了", "+1，确实辛苦", "羡慕，我也想要这个徽章"]], [["Well deserved", "+1!", "Couldn't agree more"]])
    for (who, to, badge, text, liker, role), stamp in zip(posts, stamps):
        top = y
        body = wrap(c, text, 14, w - 90)
        said = rng.random() < 0.5
        h = 98 + len(body) * 14 * 1.6 + (38 if said else 0)
        c.rect(x, y, w, h, th["panel"], radius=8, outline=th["rule"])
        dot(c, x + 18, y + 16, 40, rng, who)
        c.text(x + 70, y + 16, who, 14, th["text"], "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + 76 + c.width(who, 14, True), y + 16, "→ " + to, 14, th["link"], "meta")
        c.text(x + 70, y + 36, stamp, 11, th["grey"], "time")
        chip(c, x + w - 30 - c.width(badge, 12) - 12, y + 16, badge, 12, (255, 255, 255), th["accent"], "chrome")
        yy = lines_at(c, x + 70, y + 64, text, 14, th["text"], role, w - 90, 1.6)
        likes = ui(rng, k, ["{n} 等 {m} 人觉得很赞"], ["{n} and {m} others liked this"]).format(n=liker, m=rng.randrange(2, 30))
        c.text(x + 70, yy + 4, likes, 11, th["grey"], "meta")
        if said:
            c.rect(x + 70, yy + 28, w - 100, 28, th["bg"], radius=6)
            other = rng.choice([n for n in d if n not in (who, liker)])
            reply = pick(rng, k, ACKS12, EN_ACKS12) if who == k["asker"] else rng.choice(replies)
            c.text(x + 80, yy + 34, pick(rng, k, ["{n}：{r}"], ["{n}: {r}"]).format(n=other, r=reply), 12, th["text"], "meta")
        y = top + h + 18
    sx = x + w + 30
    c.rect(sx, 80, c.w - sx - 24, 186, th["panel"], radius=8, outline=th["rule"])
    c.text(sx + 16, 96, ui(rng, k, ["本月最多被感谢"], ["Most thanked this month"]), 13, th["text"], "chrome", bold=True)
    yy = 130
    for n in [d[1], d[5], d[3]]:
        dot(c, sx + 16, yy, 28, rng, n)
        c.text(sx + 54, yy + 5, fit(c, n, 13, c.w - sx - 110), 13, th["text"], "meta")
        yy += 44
    return c, k["truth"]


LOOKS12 = {name[2:]: f for name, f in globals().items() if name.startswith("z_")}

if __name__ == "__main__":
    novel.main_of(LOOKS12, "novel12.")
