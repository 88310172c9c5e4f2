#!/usr/bin/python3 -B
"""A forty-seventh group of screens, all from children's and family services (a toy shop owner's chat with the
shop's designer, a children's ward play-room request ticket, a summer camp's staff board, a piano school's recital
flyer memo, an indoor playground's promo desk, a children's library reading event page, an after-school tutoring
centre's OA request, a family photo studio's client messages), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel47.py --out DIR [--seed novel47] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through novel.write_set (genre "novel47.<look>", held
out), so score.py reads the set unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES47 = "郜蒯"
COMMON47 = "王李张刘陈杨黄赵吴周徐孙朱郭何林高"
GIVEN47 = ["屿川", "槿年", "澍禾", "穗宁", "星苒", "岑屹", "锦棠", "桉然", "言蹊", "禹泽", "榆舟", "苒苒", "青柠", "芷菡", "若朴",
           "昀舒"]
EN_FIRST47 = ["Brody", "Kinsley", "Paisley", "Jaxon", "Maddox", "Everly", "Sawyer", "Bodhi", "Remy", "Tatum", "Sloane"]
EN_LAST47 = ["Featherby", "Blackmore", "Elsworth", "Gladwell", "Hobday", "Inchbold", "Kilburn", "Brindle", "Cotterill",
             "Hartnell", "Kettering", "Lovegrove", "Mossop"]
PINYIN47 = ["Zhou Suining", "Lin Yuzhou", "Gao Yuze", "Xu Jintang", "He Anran", "Guo Yunshu"]

# what each look's asker is most likely to want
TOY47 = ([("玩具区防撞条贴纸", "防撞条贴纸"), ("积木新品价签", "积木价签")],
         [("play corner bumper stickers", "bumper stickers"), ("building-block shelf talkers", "shelf talkers")])
WARD47 = ([("游戏室手偶剧背景", "手偶剧"), ("住院小朋友涂色卡", "涂色卡")],
          [("play-room wall mural", "wall mural"), ("colouring cards for young patients", "colouring cards")])
CAMP47 = ([("冬令营营地徽章", "营地徽章"), ("营员T恤印花", "T恤印花")],
          [("camp badge", "camp badge"), ("cabin t-shirt print", "t-shirt print")])
RECITAL47 = ([("学员汇报音乐会海报", "音乐会海报"), ("演奏会折叠节目册", "折叠节目册")],
             [("student recital poster", "recital poster"), ("concert running-order card", "running-order card")])
PLAY47 = ([("蹦床区安全须知牌", "蹦床区"), ("生日派对套餐展架", "派对套餐")],
          [("trampoline zone rules board", "trampoline zone"), ("birthday party package stand", "party package")])
LIBRARY47 = ([("故事妈妈招募海报", "故事妈妈"), ("亲子共读积分卡", "共读积分卡")],
             [("picture-book storytime invite", "storytime invite"), ("family reading tracker", "reading tracker")])
TUTOR47 = ([("春季班招生单页", "春季班单页"), ("期末光荣榜", "光荣榜")],
           [("spring term enrolment flyer", "enrolment flyer"), ("end-of-term honour board", "honour board")])
PHOTO47 = ([("宝宝成长相册封面", "成长相册"), ("全家福挂画裱框", "挂画裱框")],
           [("growth album cover", "growth album"), ("baby's 100-day milestone calendar", "milestone calendar")])
ASKS47 = ["麻烦帮我们弄一下{d}", "{d}想请你们出个稿", "能不能帮忙做个{d}呀", "{d}就拜托啦", "想定制一份{d}"]
EN_ASKS47 = ["Would you be able to design our {d}?", "We'd love some help with the {d}",
             "Could you put together a {d} for us?", "Hoping you can make the {d}", "Need a hand with the {d}"]
SIZES47 = [("40×60cm", "40cm×60cm"), ("宽1.5米高2米", "1.5m×2m"), ("A4竖版", "A4"), ("10寸", "10寸"), ("宽1.8米高0.9米", "1.8m×0.9m"),
           ("长2.4米 高1.2米", "2.4m×1.2m"), ("30×30cm", "30cm×30cm")]
EN_SIZES47 = [("40 x 60 cm", "40cm×60cm"), ("1.5 m wide by 2 m", "1.5m×2m"), ("A4 portrait", "A4"),
              ("10 inch", "10in"), ("1.8 m by 0.9", "1.8m×0.9m"), ("30 x 30 cm", "30cm×30cm")]
SIZE_FORMS47 = ["尺寸{s}", "做成{s}", "{s}就行"]
EN_SIZE_FORMS47 = ["at {s}", "size {s}", "roughly {s}"]
DEADLINES47 = [("小年夜前", "小年夜"), ("期末考前", "期末考"), ("下周三午饭前", "下周三午饭"), ("1月19日", "1月19日"),
               ("学期结束前", "学期结束"), ("周六下午", "周六下午")]
EN_DEADLINES47 = [("before the prize-giving", "the prize-giving"), ("by 6 January", "6 January"),
                  ("before report day", "report day"), ("by Thursday 5pm", "Thursday 5pm"),
                  ("ahead of the first day of term", "the first day of term")]
DEADLINE_FORMS47 = ["{t}要用", "{t}能好吗", "争取{t}给我", "{t}前要印好"]
EN_DEADLINE_FORMS47 = ["we need it {t}", "ideally {t}", "printing {t}", "hoping for files {t}"]
CHATTER47 = ["今天来了三个班的小朋友", "前台饮水机没水了", "家长群里问停车的事", "下午的绘画课改到三点", "消毒记录记得签"]
EN_CHATTER47 = ["Three school groups in today", "The water cooler at reception is empty",
                "Parents are asking about parking", "Art class moved to 3pm"]
ACKS47 = ["好嘞，我先画个草图", "收到～晚点发你", "没问题，孩子们肯定喜欢", "OK，先看看参考图"]
EN_ACKS47 = ["On it, sketch first", "Got it, will send later today", "Sure, the kids will love it", "Fine, send references"]


def person47(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST47)
        return first + (" " + rng.choice(EN_LAST47) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN47) if rng.random() < 0.5 else rng.choice(EN_FIRST47) + " " + rng.choice("王李张陈")
    surname = rng.choice(COMMON47) if rng.random() < 0.92 else rng.choice(SURNAMES47)
    return surname + rng.choice(GIVEN47)


def mend47(form, deadline_text):
    """"{t}前" after a span already ending in "前" would read twice."""
    return "{t}要印好" if form == "{t}前要印好" and deadline_text.endswith("前") else form


WORDS47 = dict(person=person47, asks=(ASKS47, EN_ASKS47), sizes=(SIZES47, EN_SIZES47), deadlines=(DEADLINES47, EN_DEADLINES47),
               size_forms=(SIZE_FORMS47, EN_SIZE_FORMS47), deadline_forms=(DEADLINE_FORMS47, EN_DEADLINE_FORMS47), mend=mend47)


def content47(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS47, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST47, EN_LAST47, (1, 3))
    return k


theme47 = novel.theme_of(((26, 24, 32), (40, 37, 48), (232, 230, 236), (150, 146, 160)),
                         ((246, 243, 238), (255, 255, 255), (40, 36, 44), (120, 116, 124)))


def chat_lines47(c, rng, y, say, maxw, fg, other, x=20):
    """Avatars, names over bubbles; the asker's line is the body. Returns the bottom."""
    for who, text, role in say:
        dot(c, x, y, 34, rng, who)
        c.text(x + 44, y, who, 12, mix(fg, other, 0.45), "sender" if role == "body" else "meta")
        y = bubble(c, x + 44, y + 18, text, 14, maxw, fg, other, role) + 16
    return y


# ---------------------------------------------------------------- looks

def bu_toy_chat(rng, scale, fonts):
    """A toy shop owner's chat with a freelance designer on a phone: the shop's name in the title, a photo of the
    window, the owner's ask; earlier the owner's shop assistant chimed in, and a supplier's card was forwarded."""
    k = content47(rng, TOY47)
    bg, panel, fg, grey = theme47(rng, 0.35)
    c = Canvas(430, 880, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(8, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 54, panel)
    c.text(16, 56, "<", 18, fg, "chrome")
    c.text(44, 50, k["asker"], 16, fg, "sender", bold=True)
    c.text(44, 72, pick(rng, k, ["小熊玩具屋 · 店主", "童趣积木馆"], ["Teddy & Top Toys · owner", "Bricks Corner"]), 11, grey,
           "meta")
    other = mix(panel, fg, 0.06)
    y = 110
    c.rect(c.w / 2 - 60, y, 120, 22, mix(bg, fg, 0.08), radius=10)
    c.text(c.w / 2 - 40, y + 4, ui(rng, k, ["昨天 20:14"], ["Yesterday 8:14 PM"]), 11, grey, "time")
    y += 40
    c.rect(20, y, 200, 130, (200, 80, 70), radius=8)
    c.text(36, y + 50, pick(rng, k, ["橱窗现状.jpg"], ["window_now.jpg"]), 13, (255, 240, 230), "meta")
    y += 146
    card = ui(rng, k, ["[名片] {p} · 玩具批发"], ["[Contact] {p} · toy wholesale"]).format(p=d[2])
    y = bubble(c, 20, y, card, 13, 300, fg, other, "meta") + 14
    y = bubble(c, 20, y, request_text2(rng, k, joined=rng.random() < 0.6), 15, 300, fg, other, "body") + 14
    y = bubble(c, 20, y, pick(rng, k, ["{a}说颜色要亮一点", "店员{a}会把货架尺寸发你"], ["{a} says brighter colours",
                                                                       "{a} will send the shelf sizes"]).format(a=d[0]),
               14, 300, fg, other, "meta") + 14
    if rng.random() < 0.7:
        bubble(c, 0, y, pick(rng, k, ACKS47, EN_ACKS47), 15, 280, (20, 20, 20), (160, 225, 120), "meta", right=c.w - 20)
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(16, c.h - 48, c.w - 80, 36, mix(panel, fg, 0.06), radius=18)
    return c, k["truth"]


def bu_ward_ticket(rng, scale, fonts):
    """A hospital's facilities ticket for the children's ward play room: the requester in a label row with the
    ward, a child-life specialist and head nurse named as approvers, and the assigned designer."""
    k = content47(rng, WARD47)
    bg, panel, fg, grey = theme47(rng, 0.2)
    c = Canvas(1200, 760, scale, bg, fonts)
    d = k["decoys"]
    teal = (30, 140, 150)
    c.rect(0, 0, c.w, 54, teal)
    c.text(24, 16, pick(rng, k, ["后勤服务工单"], ["Facilities Service Desk"]), 17, (255, 255, 255), "chrome", bold=True)
    c.rect(24, 76, c.w - 48, 660, panel, radius=6)
    c.text(48, 94, ui(rng, k, ["工单 #%d · 儿科病区游戏室"], ["Ticket #%d · Paediatric play room"]) % rng.randrange(1000, 9999), 19,
           fg, "chrome", bold=True)
    chip(c, c.w - 160, 94, ui(rng, k, ["处理中"], ["Open"]), 13, (255, 255, 255), (230, 150, 40), "chrome")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["科室"], ["Ward"]), ui(rng, k, ["儿科二病区"], ["Children's Ward 2"]), "meta"),
            (ui(rng, k, ["审批"], ["Approver"]), d[0], "meta"), (ui(rng, k, ["护士长"], ["Head nurse"]), d[1], "meta"),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[2], "meta"),
            (ui(rng, k, ["提交"], ["Created"]), "2026-12-%02d 14:%02d" % (rng.randrange(1, 17), rng.randrange(60)), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48 + (i % 2) * 560, 144 + (i // 2) * 34, label, value, 14, fg, grey, role, 110)
    c.rect(48, 252, c.w - 96, 1, mix(panel, fg, 0.15))
    c.text(48, 268, ui(rng, k, ["描述"], ["Description"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 48, 296, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 120, 1.6) + 14
    y = lines_at(c, 48, y, pick(rng, k, ["材料需无毒、可擦洗，图案避免尖角。"], ["Wipe-clean, non-toxic finish; no sharp shapes."]),
                 14, grey, "meta", c.w - 120) + 30
    c.text(48, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    for i, (who, what) in enumerate([(d[0], pick(rng, k, ["同意，费用走公益基金"], ["Approved, charity fund"])),
                                     (d[2], pick(rng, k, ACKS47, EN_ACKS47))]):
        c.text(48, y + 32 + i * 30, "%s · %s" % (who, what), 13, fg, "meta")
    return c, k["truth"]


def bu_camp_board(rng, scale, fonts):
    """A summer camp's staff board in columns: cards with counsellors' avatars and a footer naming who raised each;
    the design card's footer names the asker, other cards name other staff."""
    k = content47(rng, CAMP47)
    bg, panel, fg, grey = theme47(rng, 0.3)
    c = Canvas(1300, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (70, 130, 60))
    c.text(24, 16, pick(rng, k, ["松果营地 · 员工看板"], ["Pinecone Camp · Staff board"]), 18, (255, 255, 255), "chrome", bold=True)
    cols = ui(rng, k, [["待办", "进行中", "已完成"]], [["To do", "Doing", "Done"]])
    others = pick(rng, k, [["补充防晒霜", "篝火晚会排班", "家长开放日流程", "独木舟安全检查"]],
                  [["Restock sunscreen", "Campfire rota", "Parents' day plan", "Canoe safety check"]])
    mine = rng.randrange(3)
    for ci, name in enumerate(cols):
        x = 24 + ci * 424
        c.rect(x, 76, 404, 684, mix(bg, fg, 0.05), radius=8)
        c.text(x + 16, 90, "%s  %d" % (name, 2 + (ci == mine)), 14, fg, "chrome", bold=True)
        y = 124
        cards = [(others[ci], d[ci + 2], "meta")]
        if ci == mine:
            cards.insert(rng.randrange(2), (request_text2(rng, k, joined=True), k["asker"], "body"))
        cards.append((others[ci + 1], d[(ci + 3) % 6], "meta"))
        for text, who, role in cards:
            h = 60 + 21 * len(novel.wrap(c, text, 14, 360))
            c.rect(x + 10, y, 384, h, panel, radius=6)
            lines_at(c, x + 22, y + 12, text, 14, fg, role, 360, 1.5)
            c.text(x + 22, y + h - 26, ui(rng, k, ["发起：{p}"], ["Raised by {p}"]).format(p=who), 12, grey,
                   "sender" if role == "body" else "meta")
            dot(c, x + 362, y + h - 30, 22, rng, d[0])
            y += h + 12
    c.text_right(c.w - 24, 20, ui(rng, k, ["营长：{p}"], ["Director: {p}"]).format(p=d[0]), 13, (230, 245, 220), "meta")
    return c, k["truth"]


def bu_recital_memo(rng, scale, fonts):
    """A piano school's printed memo for the recital flyer, scanned: the school's letterhead, To and From lines, the
    teacher asking, and the principal and accompanist named in the body and the cc line."""
    k = content47(rng, RECITAL47)
    c = Canvas(860, 1000, scale, (252, 251, 247), fonts)
    d = k["decoys"]
    fg, grey = (30, 30, 30), (110, 110, 110)
    c.text(60, 50, pick(rng, k, ["音符钢琴艺术学校"], ["Crotchet Piano School"]), 24, fg, "chrome", bold=True)
    c.rect(60, 92, c.w - 120, 2, fg)
    c.text(60, 114, ui(rng, k, ["内部便笺"], ["MEMO"]), 18, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["致"], ["To"]), d[0], "meta"), (ui(rng, k, ["发自"], ["From"]), k["asker"], "sender"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026年12月%d日"], ["%d December 2026"]) % rng.randrange(1, 17), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 60, 156 + i * 30, label, value, 15, fg, grey, role, 80)
    c.rect(60, 290, c.w - 120, 1, grey)
    y = lines_at(c, 60, 314, request_text2(rng, k, joined=rng.random() < 0.5), 16, fg, "body", c.w - 130, 1.6) + 16
    y = lines_at(c, 60, y, pick(rng, k, ["伴奏老师{a}会提供曲目表，校长{b}要审一下。"],
                                ["{a} (accompanist) will send the running order; {b} would like to see a proof."])
                 .format(a=d[3], b=d[1]), 15, fg, "meta", c.w - 130, 1.6) + 40
    c.text(60, y, k["asker"], 17, fg, "sender")
    c.text(60, y + 28, pick(rng, k, ["钢琴教研组"], ["Keyboard faculty"]), 13, grey, "meta")
    photographed(c, rng)
    return c, k["truth"]


def bu_playground_desk(rng, scale, fonts):
    """An indoor playground's promo desk in a web dashboard: a list of promo requests with store, requester and status
    columns, one opened on the right with its comments."""
    k = content47(rng, PLAY47)
    bg, panel, fg, grey = theme47(rng, 0.3)
    c = Canvas(1320, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (240, 110, 60))
    c.text(24, 14, pick(rng, k, ["蹦蹦乐园 · 推广需求台"], ["Bounce Town · Promo desk"]), 17, (255, 255, 255), "chrome", bold=True)
    heads = ui(rng, k, [["门店", "需求人", "状态"]], [["Store", "Requester", "Status"]])
    c.rect(24, 72, 560, 36, mix(panel, fg, 0.06))
    for x, h in zip([36, 220, 440], heads):
        c.text(x, 82, h, 13, fg, "chrome", bold=True)
    stores = pick(rng, k, [["万达店", "滨江店", "西城店", "南站店", "大学城店"]], [["Riverside", "West Mall", "Station", "Harbour",
                                                                          "Uptown"]])
    mine = rng.randrange(5)
    for i in range(5):
        y = 108 + i * 46
        c.rect(24, y, 560, 46, mix(panel, (240, 110, 60), 0.12) if i == mine else panel)
        c.text(36, y + 14, stores[i], 13, fg, "meta")
        c.text(220, y + 14, k["asker"] if i == mine else d[i], 13, fg, "sender" if i == mine else "meta")
        c.text(440, y + 14, ui(rng, k, ["待处理", "已上线", "设计中"], ["New", "Live", "In design"]), 13, grey, "meta")
    x = 610
    c.rect(x, 72, c.w - x - 24, 668, panel, radius=6)
    c.text(x + 24, 92, fit(c, k["deliverable"], 19, c.w - x - 80), 19, fg, "chrome", bold=True)
    field(c, x + 24, 132, heads[1], k["asker"], 14, fg, grey, "sender", 90)
    field(c, x + 24, 160, ui(rng, k, ["门店"], ["Store"]), stores[mine], 14, fg, grey, "meta", 90)
    field(c, x + 24, 188, ui(rng, k, ["设计"], ["Designer"]), d[5], 14, fg, grey, "meta", 90)
    y = lines_at(c, x + 24, 232, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 80, 1.6) + 30
    c.text(x + 24, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate([d[5], d[0]]):
        c.text(x + 24, y + 30 + i * 48, who, 12, grey, "meta", bold=True)
        c.text(x + 24, y + 50 + i * 48, pick(rng, k, ACKS47 + CHATTER47, EN_ACKS47 + EN_CHATTER47), 13, fg, "meta")
    return c, k["truth"]


def bu_storytime_page(rng, scale, fonts):
    """A children's library's event page in the staff CMS: the event's details, the librarian hosting it (a decoy),
    and a note to the design volunteer signed by the programme coordinator who asks for the material."""
    k = content47(rng, LIBRARY47, no_size=0.3)
    bg, panel, fg, grey = theme47(rng, 0.2)
    c = Canvas(1180, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 220, c.h, mix(panel, (60, 90, 160), 0.15))
    for i, item in enumerate(ui(rng, k, [["活动", "馆藏", "读者", "志愿者", "设置"]], [["Events", "Catalogue", "Members",
                                                                                 "Volunteers", "Settings"]])):
        c.text(24, 30 + i * 40, item, 14, fg, "chrome", bold=i == 0)
    x = 250
    c.text(x, 28, pick(rng, k, ["周六绘本时光：冬天的小熊"], ["Saturday Storytime: The Winter Bear"]), 21, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["主讲"], ["Host"]), d[0], "meta"), (ui(rng, k, ["地点"], ["Room"]), ui(rng, k, ["少儿阅览室"],
                                                                                              ["Children's room"]), "meta"),
            (ui(rng, k, ["名额"], ["Places"]), "%d / 30" % rng.randrange(5, 30), "meta"),
            (ui(rng, k, ["最后编辑"], ["Last edited by"]), d[1], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 76 + i * 28, label, value, 14, fg, grey, role, 110)
    c.rect(x, 200, c.w - x - 30, 330, panel, radius=6, outline=mix(panel, fg, 0.12))
    c.text(x + 20, 216, ui(rng, k, ["给设计志愿者的留言"], ["Note for the design volunteer"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, x + 20, 252, pick(rng, k, ["{v}你好！"], ["Hi {v},"]).format(v=d[2]), 15, fg, "meta", c.w - x - 90) + 6
    y = lines_at(c, x + 20, y, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - x - 90, 1.6) + 14
    c.text(x + 20, y, "— " + k["asker"], 15, fg, "sender")
    c.text(x + 20, y + 26, pick(rng, k, ["少儿部活动协调"], ["Children's programme coordinator"]), 12, grey, "meta")
    c.text(x, 560, ui(rng, k, ["报名家庭"], ["Families signed up"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate(d[3:6]):
        c.text(x + (i % 3) * 280, 592, ui(rng, k, ["{p} 家长"], ["{p} (parent)"]).format(p=who), 13, grey, "meta")
    return c, k["truth"]


def bu_tutor_oa(rng, scale, fonts):
    """An after-school tutoring centre's OA on a phone: the request's form card with applicant and campus, the approval
    chain below with the head teacher and the principal, a cc list at the foot."""
    k = content47(rng, TUTOR47)
    bg, panel, fg, grey = theme47(rng, 0.3)
    c = Canvas(440, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 48, panel)
    c.text(16, 52, "‹  " + ui(rng, k, ["物料申请详情"], ["Material request"]), 16, fg, "chrome", bold=True)
    c.rect(12, 100, c.w - 24, 430, panel, radius=8)
    c.text(28, 116, ui(rng, k, ["{p}提交的物料申请"], ["Request from {p}"]).format(p=k["asker"]), 16, fg, "sender", bold=True)
    c.text(28, 144, ui(rng, k, ["审批中"], ["Pending"]), 13, (230, 140, 30), "chrome")
    rows = [(ui(rng, k, ["校区"], ["Campus"]), pick(rng, k, ["启明星·东湖校区"], ["Eastlake campus"]), "meta"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["规格"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["期望完成"], ["Wanted by"]), due(k) or "—", "body" if due(k) else "meta")]
    y = 180
    for label, value, role in rows:
        c.text(28, y, label, 13, grey, "chrome")
        y = lines_at(c, 28, y + 20, value, 14, fg, role, c.w - 70) + 10
    c.text(28, y, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    lines_at(c, 28, y + 20, k["ask"], 14, fg, "body", c.w - 70, 1.5)
    y = 550
    for i, (who, role_name) in enumerate([(k["asker"], ui(rng, k, ["发起申请"], ["Submitted"])),
                                          (d[0], ui(rng, k, ["教学主管 · 已同意"], ["Head teacher · Approved"])),
                                          (d[1], ui(rng, k, ["校长 · 审批中"], ["Principal · Pending"]))]):
        dot(c, 24, y + i * 64, 34, rng, who)
        c.text(70, y + i * 64, who, 14, fg, "sender" if i == 0 else "meta")
        c.text(70, y + i * 64 + 22, role_name, 12, grey, "meta")
    c.text(24, y + 200, ui(rng, k, ["抄送：{a}、{b}"], ["Cc: {a}, {b}"]).format(a=d[2], b=d[3]), 13, grey, "meta")
    return c, k["truth"]


def bu_studio_messages(rng, scale, fonts):
    """A family photo studio's client messages on a desktop: a conversation list with other clients, the open chat
    with a parent asking for the print product, and the studio's own staff replying under their names."""
    k = content47(rng, PHOTO47)
    bg, panel, fg, grey = theme47(rng, 0.35)
    c = Canvas(1180, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 300, c.h, mix(panel, fg, 0.03))
    c.text(20, 20, ui(rng, k, ["客户消息"], ["Client messages"]), 17, fg, "chrome", bold=True)
    clients = [k["asker"], d[3], d[4], d[5]]
    rng.shuffle(clients)
    for i, who in enumerate(clients):
        y = 70 + i * 66
        if who == k["asker"]:
            c.rect(0, y - 8, 300, 62, mix(panel, (90, 150, 230), 0.2))
        dot(c, 16, y, 40, rng, who)
        c.text(66, y, fit(c, who, 14, 160), 14, fg, "meta", bold=True)
        c.text(66, y + 24, fit(c, pick(rng, k, ["照片选好了吗？", "周末还有档期吗", "谢谢！"], ["Photos picked?", "Any weekend slot?",
                                                                               "Thank you!"]), 12, 200), 12, grey, "meta")
    x = 320
    c.rect(300, 0, c.w - 300, 60, panel)
    c.text(x, 18, k["asker"], 17, fg, "sender", bold=True)
    c.text_right(c.w - 24, 22, ui(rng, k, ["订单 #%d · 亲子套餐"], ["Order #%d · Family package"]) % rng.randrange(100, 999), 12,
                 grey, "meta")
    other = mix(panel, fg, 0.08)
    y = chat_lines47(c, rng, 84, [(k["asker"], pick(rng, k, ["上次拍的底片收到啦，宝宝好可爱", "照片都很喜欢"],
                                                    ["Got the proofs, they're lovely", "We love the photos"]), "meta"),
                                  (d[0], pick(rng, k, ["精修版本周三前发您", "还有两张在修"], ["Retouched set by Wednesday",
                                                                                  "Two more being retouched"]), "meta"),
                                  (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")], 480, fg,
                     other, x)
    if rng.random() < 0.7:
        chat_lines47(c, rng, y, [(d[1], "%s %s" % (pick(rng, k, ACKS47, EN_ACKS47), pick(rng, k, ["（前台）"], ["(front desk)"])),
                                  "meta")], 480, fg, other, x)
    c.rect(300, c.h - 70, c.w - 300, 70, panel)
    return c, k["truth"]


LOOKS47 = {name[3:]: f for name, f in globals().items() if name.startswith("bu_")}


if __name__ == "__main__":
    novel.main_of(LOOKS47, "novel47.")
