#!/usr/bin/python3 -B
"""A forty-fourth group of screens, all from state-owned companies and large
organisations (an OA approval for the safety-month poster, a party-building
publicity board request on the branch's work portal, a trade union's activity
notice with its sign-up list, an annual meeting backdrop's forum thread, the
staff canteen's group chat about its menu board, the internal magazine's
layout mail, headquarters' branding compliance check sheet, a retirees'
association's request slip photographed on a desk), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel44.py --out DIR [--seed novel44] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel44.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES44 = "訾阚茅滕鞠佘寇柴晏蔺"
COMMON44 = "马胡罗彭蒋丁"
COMPOUND44 = ["钟离", "闾丘", "端木"]
GIVEN44 = ["运来", "兴华", "喜梅", "连生", "万里", "满堂", "有才", "金宝", "来娣", "红旗", "抗美", "海潮", "晨阳", "德润", "瑞芬",
           "惠英"]
EN_FIRST44 = ["Algernon", "Hortensia", "Reginald", "Aurelius", "Cressy", "Erasmus", "Florizel", "Marmaduke"]
EN_LAST44 = ["Halliwell", "Murgatroyd", "Cockburn", "Dimmock", "Fairclough", "Jagger", "Mellor", "Pickles", "Thackeray",
             "Womersley", "Pilling", "Featherstonehaugh", "Sowerbutts", "Hepplewhite"]
PINYIN44 = ["Hu Xinghua", "Peng Ruifen", "Jiang Lianshen", "Ding Mantang", "Ma Huiying", "Luo Chenyang"]

# what each look's asker is most likely to want
SAFETY44 = ([("安全月主题海报", "安全月海报"), ("安全警示挂图", "警示挂图")],
            [("safety month poster", "safety month"), ("hazard warning chart", "hazard chart")])
PARTY44 = ([("党建文化墙", "党建文化墙"), ("支部宣传栏换版", "宣传栏换版")],
           [("party history wall", "history wall"), ("branch noticeboard panels", "noticeboard panels")])
UNION44 = ([("趣味运动会秩序单", "秩序单"), ("工会健步走背景板", "健步走")],
           [("sports day order of events", "sports day"), ("union walkathon banner", "walkathon")])
GALA44 = ([("年会舞台主画面", "舞台主画面"), ("表彰大会签到墙", "表彰大会")],
          [("annual gala stage backdrop", "stage backdrop"), ("awards night step-and-repeat", "step-and-repeat")])
CANTEEN44 = ([("食堂菜单灯箱", "菜单灯箱"), ("光盘行动桌贴", "光盘行动")],
             [("canteen menu lightbox", "menu lightbox"), ("clean-plate table sticker", "clean-plate")])
MAGAZINE44 = ([("内刊内页版式", "内页版式"), ("内刊年终特刊封面", "特刊封面")],
              [("staff magazine spread", "magazine spread"), ("year-end issue cover", "year-end cover")])
BRAND44 = ([("VI整改门头", "VI整改"), ("标准色工服胸标", "工服胸标")],
           [("brand signage fix", "signage fix"), ("compliant uniform badge", "uniform badge")])
RETIREE44 = ([("重阳节活动单页", "重阳节单页"), ("老年大学招生折页", "招生折页")],
             [("retirees' tea party flyer", "tea party"), ("seniors' college leaflet", "college leaflet")])
ASKS44 = ["{d}需要宣传部支持一下", "烦请设计中心制作{d}", "{d}请帮忙设计，谢谢", "按部门要求，需制作{d}", "想请您这边协助出{d}"]
EN_ASKS44 = ["Requesting design support for the {d}", "Could the design centre produce our {d}?",
             "Our department needs a {d}", "Kindly prepare the {d}", "Please could you take on the {d}"]
SIZES44 = [("宽3米×高2米", "3m×2m"), ("1.2米×2.4米", "1.2m×2.4m"), ("宽6米 高3.5米", "6m×3.5m"), ("90×200厘米", "90cm×200cm"),
           ("420×570mm", "420mm×570mm"), ("A1 立式", "A1"), ("B2 竖版", "B2")]
EN_SIZES44 = [("3 metres by 2", "3m×2m"), ("1.2 by 2.4 metres", "1.2m×2.4m"), ("6 x 3.5 m", "6m×3.5m"),
              ("90 by 200 cm", "90cm×200cm"), ("420 x 570 mm", "420mm×570mm"), ("A1 standing", "A1")]
SIZE_FORMS44 = ["喷绘尺寸{s}", "按{s}喷绘", "{s}制作"]
EN_SIZE_FORMS44 = ["to be produced at {s}", "spec {s}", "overall {s}"]
DEADLINES44 = [("本月26日前", "26日"), ("下周四上午十点", "下周四上午十点"), ("职代会开幕前", "职代会开幕"),
               ("12月29日下班前", "12月29日下班"), ("下月初", "下月初"), ("小寒之前", "小寒")]
EN_DEADLINES44 = [("before the shareholders' meeting", "the shareholders' meeting"), ("by 29 December", "29 December"),
                  ("ahead of the year-end gala", "the year-end gala"), ("by Wednesday 4pm", "Wednesday 4pm"),
                  ("inside seven working days", "seven working days")]
DEADLINE_FORMS44 = ["{t}张贴到位", "最迟{t}出样", "务必{t}交稿", "{t}得挂出来"]
EN_DEADLINE_FORMS44 = ["to be delivered {t}", "final files {t} please", "proofs needed {t}", "must be up {t}"]
CHATTER44 = ["下午两点消防演练，请各部门配合", "工会慰问品已到，请到三楼领取", "本周五全员学习会", "车队通知：班车改点",
             "请各支部上报学习台账"]
EN_CHATTER44 = ["Fire drill at 2pm, please assemble outside", "Gift boxes from the union are at reception",
                "Study session Friday, all staff", "Shuttle bus timetable has changed"]
ACKS44 = ["收到，已安排设计人员", "好的，明天出初稿", "已阅，按流程办理", "收到，请把文字稿发过来"]
EN_ACKS44 = ["Noted, assigning a designer", "Received, draft tomorrow", "Acknowledged, proceeding", "Please send the copy text"]


def person44(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST44)
        return first + (" " + rng.choice(EN_LAST44) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN44) if rng.random() < 0.5 else rng.choice(EN_FIRST44) + " " + rng.choice(COMMON44)
    if r < 0.24:
        return rng.choice(COMPOUND44) + rng.choice(GIVEN44)
    surname = rng.choice(COMMON44) if rng.random() < 0.55 else rng.choice(SURNAMES44)
    return surname + rng.choice(GIVEN44)


def mend44(form, deadline_text):
    """"最迟" already says "before"; the span then reads without its own "前"."""
    return "{t}张贴到位" if form == "最迟{t}出样" and deadline_text.endswith("前") else form


WORDS44 = dict(person=person44, asks=(ASKS44, EN_ASKS44), sizes=(SIZES44, EN_SIZES44), deadlines=(DEADLINES44, EN_DEADLINES44),
               size_forms=(SIZE_FORMS44, EN_SIZE_FORMS44), deadline_forms=(DEADLINE_FORMS44, EN_DEADLINE_FORMS44), mend=mend44)


def content44(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS44, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST44, EN_LAST44, (1, 3))
    return k


theme44 = novel.theme_of(((24, 26, 30), (36, 39, 45), (230, 231, 234), (148, 152, 160)),
                         ((240, 242, 245), (255, 255, 255), (32, 34, 38), (116, 120, 128)))


def dept44(rng, k):
    return pick(rng, k, ["安全环保部", "综合办公室", "党群工作部", "人力资源部", "财务部", "生产技术部"],
                ["HSE Dept.", "General Office", "Party & Masses Work", "Human Resources", "Finance", "Production"])


# ---------------------------------------------------------------- looks

def br_safety_oa(rng, scale, fonts):
    """An OA system's approval form for the safety-month poster: the applicant and department in the form's head,
    the request in its body, and the approval trail below with the section heads who signed it on."""
    k = content44(rng, SAFETY44)
    bg, panel, fg, grey = theme44(rng, 0.2)
    c = Canvas(1240, 820, scale, bg, fonts)
    d = k["decoys"]
    red = (190, 40, 40)
    c.rect(0, 0, c.w, 52, red)
    c.text(24, 14, pick(rng, k, ["协同办公平台"], ["Collaborative OA"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["待办 %d   已办   我的申请"], ["To do %d   Done   Mine"]) % rng.randrange(3, 40), 13,
                 (255, 230, 230), "chrome")
    c.rect(24, 72, c.w - 48, 730, panel, radius=4)
    c.text(48, 90, ui(rng, k, ["宣传品制作申请单"], ["Publicity material request"]), 20, fg, "chrome", bold=True)
    c.text_right(c.w - 48, 96, ui(rng, k, ["流水号 XC-2026-%04d"], ["No. XC-2026-%04d"]) % rng.randrange(1, 9999), 12, grey,
                 "meta")
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"), (ui(rng, k, ["申请部门"], ["Department"]),
                                                                          dept44(rng, k), "meta"),
            (ui(rng, k, ["经办人"], ["Handled by"]), d[0], "meta"), (ui(rng, k, ["申请日期"], ["Date"]), "2026-12-%02d" %
                                                                    rng.randrange(1, 17), "time"),
            (ui(rng, k, ["宣传品名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["规格尺寸"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["需求时间"], ["Needed by"]), due(k) or "—", "body" if due(k) else "meta"),
            (ui(rng, k, ["数量"], ["Quantity"]), "%d" % rng.randrange(2, 60), "meta")]
    for i, (label, value, role) in enumerate(rows):
        x, y = 48 + (i % 2) * 580, 134 + (i // 2) * 42
        c.rect(x, y - 8, 560, 36, None, outline=mix(panel, fg, 0.15))
        c.rect(x, y - 8, 120, 36, mix(panel, fg, 0.05))
        field(c, x + 10, y, label, value, 14, fg, grey, role, 130)
    c.text(48, 316, ui(rng, k, ["申请事由"], ["Reason"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 48, 342, request_text2(rng, k, joined=True), 15, fg, "body", c.w - 120, 1.6) + 26
    c.text(48, y, ui(rng, k, ["审批记录"], ["Approval trail"]), 15, fg, "chrome", bold=True)
    steps = [(d[1], ui(rng, k, ["部门负责人 · 同意"], ["Head of dept · Approved"])),
             (d[2], ui(rng, k, ["分管领导 · 同意"], ["Deputy GM · Approved"])),
             (d[3], ui(rng, k, ["宣传部 · 处理中"], ["Publicity · In progress"]))]
    for i, (who, what) in enumerate(steps[:rng.randrange(2, 4)]):
        yy = y + 36 + i * 56
        c.circle(56, yy + 4, 12, (60, 160, 90) if i < 2 else (230, 160, 40))
        c.text(80, yy, "%s  %s" % (who, what), 14, fg, "meta")
        c.text(80, yy + 22, pick(rng, k, ["意见：同意，请抓紧", "意见：注意安全标识规范"], ["Note: agreed", "Note: follow the signage rules"]),
               12, grey, "meta")
    chip(c, c.w - 240, c.h - 70, ui(rng, k, ["同意"], ["Approve"]), 14, (255, 255, 255), red, "chrome")
    chip(c, c.w - 150, c.h - 70, ui(rng, k, ["退回"], ["Return"]), 14, fg, mix(panel, fg, 0.08), "chrome")
    return c, k["truth"]


def br_party_board(rng, scale, fonts):
    """A branch's work portal: a party-building publicity column with its latest bulletins, and a request card from
    a branch secretary for the board's new panels, with the committee members named under it."""
    k = content44(rng, PARTY44)
    bg, panel, fg, grey = theme44(rng, 0.15)
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    red, gold = (180, 20, 30), (230, 190, 90)
    c.rect(0, 0, c.w, 90, red)
    c.text(30, 24, pick(rng, k, ["党建e家 · 第三党支部"], ["Party Building Portal · Branch 3"]), 24, gold, "chrome", bold=True)
    c.text(30, 62, ui(rng, k, ["首页  学习园地  组织生活  宣传阵地  党费管理"], ["Home  Study  Branch life  Publicity  Dues"]), 13,
           (255, 230, 200), "chrome")
    c.rect(24, 110, 560, 650, panel, radius=6)
    c.text(44, 126, ui(rng, k, ["支部动态"], ["Branch news"]), 16, red, "chrome", bold=True)
    news = pick(rng, k, [["开展主题党日活动", "学习贯彻全会精神", "党员志愿服务进社区", "召开组织生活会"]],
                [["Theme day held", "Plenary study session", "Volunteers in the community", "Branch review meeting"]])
    for i, title in enumerate(news):
        y = 166 + i * 68
        c.text(44, y, title, 14, fg, "meta")
        c.text(44, y + 24, "%s · 12-%02d" % (d[i % 3 + 3], rng.randrange(1, 17)), 11, grey, "meta")
    x = 610
    c.rect(x, 110, c.w - x - 24, 650, panel, radius=6)
    c.text(x + 24, 126, ui(rng, k, ["宣传栏制作需求"], ["Publicity board request"]), 17, fg, "chrome", bold=True)
    chip(c, c.w - 150, 124, ui(rng, k, ["待受理"], ["Pending"]), 12, (255, 255, 255), (220, 120, 30), "chrome")
    y = lines_at(c, x + 24, 170, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - x - 80, 1.6) + 20
    y = lines_at(c, x + 24, y, pick(rng, k, ["内容含支部简介、党员风采、学习专栏三块。"],
                                    ["Three sections: branch profile, member stories, study corner."]), 14, grey, "meta",
                 c.w - x - 80) + 26
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["支部委员"], ["Committee"]), "%s、%s" % (d[0], d[1]) if not k["ui_en"] else "%s, %s" % (d[0], d[1]),
             "meta"),
            (ui(rng, k, ["对接设计"], ["Designer"]), d[2], "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["12月%d日 09:30"], ["Dec %d, 9:30"]) % rng.randrange(1, 17),
             "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24, y + i * 30, label, value, 13, fg, grey, role, 100)
    c.rect(x + 24, c.h - 80, c.w - x - 72, 40, mix(panel, fg, 0.05), radius=4)
    c.text(x + 36, c.h - 70, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def br_union_notice(rng, scale, fonts):
    """A trade union's activity notice in the staff app: the notice's body, signed by the union committee, a
    sign-up list under it, and a comment from the union's organiser asking the design team for the materials."""
    k = content44(rng, UNION44)
    bg, panel, fg, grey = theme44(rng, 0.3)
    c = Canvas(440, 860, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 48, panel)
    c.text(16, 52, "‹  " + ui(rng, k, ["工会通知"], ["Union notices"]), 16, fg, "chrome", bold=True)
    c.rect(12, 100, c.w - 24, 320, panel, radius=8)
    title = pick(rng, k, ["关于举办职工趣味运动会的通知", "关于开展冬季健步走活动的通知"],
                 ["Staff fun sports day", "Winter walking challenge"])
    lines_at(c, 28, 116, title, 17, fg, "chrome", c.w - 60, bold=True)
    c.text(28, 170, ui(rng, k, ["发布：公司工会  阅读 %d"], ["Posted by the Union  ·  %d reads"]) % rng.randrange(80, 2000), 11,
           grey, "meta")
    y = lines_at(c, 28, 198, pick(rng, k, ["为丰富职工文化生活，经工会研究决定举办本次活动，请各分会积极组织报名。"],
                                  ["To enrich staff life the union committee will hold this event. Branches, please sign "
                                   "your teams up."]), 14, fg, "meta", c.w - 60, 1.6) + 16
    c.text(28, y, ui(rng, k, ["报名截止：12月%d日"], ["Sign-up closes: Dec %d"]) % rng.randrange(18, 31), 13, grey, "meta")
    c.text_right(c.w - 28, 384, ui(rng, k, ["公司工会委员会"], ["Union Committee"]), 13, fg, "meta")
    c.text(28, 440, ui(rng, k, ["已报名 (%d)"], ["Signed up (%d)"]) % rng.randrange(20, 90), 13, grey, "chrome")
    x = 28
    for who in d[3:6]:
        x = chip(c, x, 464, who, 12, fg, mix(panel, fg, 0.08), "meta") + 6
        if x > c.w - 100:
            break
    c.text(20, 514, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y = 548
    for who, text, role in [(d[0], pick(rng, k, CHATTER44, EN_CHATTER44), "meta"),
                            (k["asker"], "@%s %s" % (d[1], request_text2(rng, k, joined=True)), "body")]:
        dot(c, 20, y, 32, rng, who)
        c.text(62, y, who, 12, grey, "sender" if role == "body" else "meta")
        y = lines_at(c, 62, y + 20, text, 14, fg, role, c.w - 90, 1.5) + 18
    if rng.random() < 0.6:
        dot(c, 20, y, 32, rng, d[1])
        c.text(62, y, d[1], 12, grey, "meta")
        lines_at(c, 62, y + 20, pick(rng, k, ACKS44, EN_ACKS44), 14, fg, "meta", c.w - 90)
    return c, k["truth"]


def br_gala_thread(rng, scale, fonts):
    """An intranet forum thread on the annual meeting's backdrop: the thread's starter is the events committee, the
    second floor asks for the backdrop, later floors chatter or quote the ask; some floors are dark-themed."""
    k = content44(rng, GALA44)
    bg, panel, fg, grey = theme44(rng, 0.3)
    c = Canvas(1180, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 16, pick(rng, k, ["集团内网 · 员工论坛"], ["Group Intranet · Staff Forum"]), 17, fg, "chrome", bold=True)
    topic = pick(rng, k, ["【年会筹备】2027年度总结表彰大会物料征集"], ["[Annual meeting] Materials for the 2027 awards night"])
    c.text(24, 76, fit(c, topic, 20, c.w - 60), 20, fg, "chrome", bold=True)
    c.text(24, 110, ui(rng, k, ["回复 %d · 查看 %d"], ["%d replies · %d views"]) % (rng.randrange(4, 40), rng.randrange(200, 5000)),
           12, grey, "meta")
    floors = [(d[0], pick(rng, k, ["各单位有物料需求请在本帖回复，年会筹备组统一安排。"],
                          ["Please reply here with any materials you need; the committee will coordinate."]), "meta"),
              (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
              (d[2], pick(rng, k, CHATTER44, EN_CHATTER44), "meta")]
    if rng.random() < 0.5:
        floors.append((d[3], pick(rng, k, ["回复 {a}：{s}", "顶，{a}说的背景也算我们部门一份"], ["Re {a}: {s}", "+1 to {a}"])
                       .format(a=k["asker"], s=pick(rng, k, ACKS44, EN_ACKS44)), "meta"))
    y = 144
    for i, (who, text, role) in enumerate(floors):
        h = 40 + 22 * max(2, len(novel.wrap(c, text, 14, c.w - 320)))
        c.rect(24, y, c.w - 48, h + 30, panel, radius=4)
        c.rect(24, y, 180, h + 30, mix(panel, fg, 0.04))
        dot(c, 44, y + 16, 44, rng, who)
        c.text(44, y + 68, fit(c, who, 13, 150), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(44, y + 90, ui(rng, k, ["楼主"], ["OP"]) if i == 0 else ui(rng, k, ["%d楼"], ["#%d"]) % (i + 1),
               11, grey, "chrome")
        c.text_right(c.w - 40, y + 12, "2026-12-%02d %02d:%02d" % (rng.randrange(1, 17), rng.randrange(8, 19), rng.randrange(60)),
                     11, grey, "time")
        lines_at(c, 228, y + 36, text, 14, fg, role, c.w - 320, 1.57)
        y += h + 44
        if y > c.h - 120:
            break
    return c, k["truth"]


def br_canteen_chat(rng, scale, fonts):
    """The staff canteen's work group chat on a desktop: the canteen manager's photo of the old menu board, kitchen
    staff chatting, and the manager asking the admin office's designer for the new board; a member list on the side."""
    k = content44(rng, CANTEEN44)
    bg, panel, fg, grey = theme44(rng, 0.35)
    c = Canvas(1160, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, panel)
    group = ui(rng, k, ["职工食堂工作群 (%d)"], ["Staff canteen team (%d)"]) % rng.randrange(9, 40)
    c.text(24, 14, group, 16, fg, "chrome", bold=True)
    side = c.w - 220
    c.rect(side, 50, 220, c.h - 50, mix(panel, fg, 0.03))
    c.text(side + 16, 64, ui(rng, k, ["群成员"], ["Members"]), 13, grey, "chrome", bold=True)
    for i, who in enumerate([d[0], k["asker"], d[1], d[2], d[4]]):
        dot(c, side + 16, 96 + i * 44, 28, rng, who)
        c.text(side + 54, 100 + i * 44, who + (ui(rng, k, [" (群主)"], [" (owner)"]) if i == 0 else ""), 12, fg, "meta")
    other = mix(panel, fg, 0.08)
    y = 74
    c.text(40, y, d[1], 12, grey, "meta")
    c.rect(40, y + 20, 240, 150, (200, 170, 120), radius=6)
    c.text(56, y + 40, pick(rng, k, ["今日菜谱", "本周菜单"], ["Today's menu", "This week"]), 18, (80, 40, 20), "meta", bold=True)
    c.text(56, y + 74, pick(rng, k, ["红烧肉 宫保鸡丁 清炒时蔬"], ["Stew · Noodles · Greens"]), 12, (80, 40, 20), "meta")
    y += 190
    say = [(d[1], pick(rng, k, ["这块板子字太小，老同志看不清", "旧板子掉漆了"], ["Board's too small to read", "Old board is peeling"]),
            "meta"),
           (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
           (d[2], pick(rng, k, ["明早七点进货，别忘了签收", "周三加个饺子窗口"], ["Delivery 7am tomorrow", "Dumpling counter on Wed"]),
            "meta")]
    for who, text, role in say:
        dot(c, 20, y, 34, rng, who)
        c.text(64, y, who, 12, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 64, y + 18, text, 14, 520, fg, other, role) + 16
    if rng.random() < 0.7:
        bubble(c, 0, y, "@%s %s" % (k["asker"], pick(rng, k, ACKS44, EN_ACKS44)), 14, 460, (20, 20, 20),
               (149, 236, 105), "meta", right=side - 20)
    c.rect(0, c.h - 70, side, 70, panel)
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def br_magazine_mail(rng, scale, fonts):
    """The internal magazine's editor mails the layout designer: a mail client with folder pane, the header's From,
    To and Cc, a quoted earlier mail from a contributor, and the editor's signature with title and extension."""
    k = content44(rng, MAGAZINE44)
    bg, panel, fg, grey = theme44(rng, 0.25)
    c = Canvas(1280, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, mix(panel, (0, 0, 0), 0.06))
    for i, f in enumerate(ui(rng, k, [["收件箱", "已发送", "草稿", "内刊编辑部", "归档"]],
                             [["Inbox", "Sent", "Drafts", "Staff Magazine", "Archive"]])):
        c.text(20, 24 + i * 36, f, 14, fg, "chrome", bold=i == 3)
    x = 230
    subject = pick(rng, k, ["【内刊第{n}期】版式设计需求", "内刊{n}期排版"], ["Staff magazine issue {n}: layout request"])
    c.text(x, 24, subject.format(n=rng.randrange(40, 160)), 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月%d日 10:12"], ["%d Dec 2026, 10:12"]) % rng.randrange(1, 17),
             "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 66 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 176, c.w - x - 30, 1, mix(bg, fg, 0.2))
    c.text(x, 196, pick(rng, k, ["{n}老师：", "{n}，你好："], ["Dear {n},", "Hi {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 232, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["稿件和图片已放共享盘，封面用基层一线的照片。"],
                               ["Copy and photos are on the shared drive; cover should show frontline staff."]), 15, fg,
                 "meta", c.w - x - 60, 1.6) + 22
    for i, line in enumerate([pick(rng, k, ["此致", "谢谢"], ["Best regards,"]), k["asker"],
                              pick(rng, k, ["党群工作部 · 内刊编辑", "企业文化处"], ["Editor, Staff Magazine"]),
                              ui(rng, k, ["分机 %d"], ["Ext. %d"]) % rng.randrange(2000, 8999)]):
        c.text(x, y + i * 24, line, 14 if i else 15, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 120
    c.rect(x, y, 3, 110, grey)
    c.text(x + 16, y, ui(rng, k, ["—— 原始邮件 ——  发件人：{p}"], ["-- Original message --  From: {p}"]).format(p=d[3]), 12, grey,
           "meta")
    lines_at(c, x + 16, y + 26, pick(rng, k, ["投稿一篇，关于班组安全标准化的，请审阅。", "附件是车间的采访稿。"],
                                     ["Attached is my piece on the shift team.", "Interview transcript attached."]), 13, grey,
             "meta", c.w - x - 80)
    return c, k["truth"]


def br_brand_audit(rng, scale, fonts):
    """Headquarters' brand compliance check on subsidiaries' signage: a table of items with their inspector and
    status, and a corrective task where the branch asking for the redesign is named in the row's requester column."""
    k = content44(rng, BRAND44)
    bg, panel, fg, grey = theme44(rng, 0.2)
    c = Canvas(1320, 700, scale, bg, fonts)
    d = k["decoys"]
    blue = (20, 80, 160)
    c.rect(0, 0, c.w, 56, blue)
    c.text(24, 16, pick(rng, k, ["集团品牌管理系统 · VI 合规检查"], ["Group Brand Portal · VI compliance"]), 17,
           (255, 255, 255), "chrome", bold=True)
    c.text(24, 74, ui(rng, k, ["检查批次：2026年第四季度   检查人：{a}"], ["Round: Q4 2026   Inspector: {a}"]).format(a=d[0]), 13,
           grey, "meta")
    heads = ui(rng, k, [["检查项", "单位", "问题", "整改申请人", "状态"]], [["Item", "Unit", "Finding", "Raised by", "Status"]])
    xs = [24, 280, 470, 880, 1100]
    c.rect(24, 104, c.w - 48, 36, mix(panel, blue, 0.1))
    for x, h in zip(xs, heads):
        c.text(x + 10, 114, h, 13, fg, "chrome", bold=True)
    items = pick(rng, k, [["门头标识", "工服胸标", "车辆涂装", "会议室背景墙"]], [["Entrance sign", "Uniform badge", "Fleet livery",
                                                                          "Meeting room wall"]])
    units = pick(rng, k, [["华东分公司", "第二项目部", "物流中心", "研究院"]], [["East Branch", "Project Office 2", "Logistics",
                                                                       "Research Institute"]])
    mine = rng.randrange(4)
    for i in range(4):
        y = 140 + i * 50
        c.rect(24, y, c.w - 48, 50, panel if i % 2 else mix(panel, fg, 0.02))
        c.text(34, y + 16, items[i], 13, fg, "meta")
        c.text(290, y + 16, units[i], 13, fg, "meta")
        c.text(480, y + 16, fit(c, pick(rng, k, ["标准色偏差", "字体不规范", "Logo比例错误"], ["Off-brand colour", "Wrong typeface",
                                                                             "Logo stretched"]), 13, 380), 13, fg, "meta")
        c.text(890, y + 16, k["asker"] if i == mine else d[i + 1], 13, fg, "sender" if i == mine else "meta")
        chip(c, 1110, y + 12, ui(rng, k, ["待整改", "已整改"], ["Open", "Fixed"]) if i != mine else ui(rng, k, ["设计中"],
                                                                                                ["In design"]), 12,
             (255, 255, 255), (200, 120, 30) if i == mine else (90, 150, 100), "chrome")
    y = 370
    c.rect(24, y, c.w - 48, 300, panel, radius=6, outline=mix(panel, fg, 0.12))
    c.text(44, y + 18, ui(rng, k, ["整改说明 · {u}"], ["Corrective note · {u}"]).format(u=units[mine]), 15, fg, "chrome", bold=True)
    y = lines_at(c, 44, y + 56, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 140, 1.6) + 16
    y = lines_at(c, 44, y, pick(rng, k, ["需符合集团VI手册2024版。", "请同步更新电子版源文件。"],
                                ["Must follow the 2024 brand book.", "Please update the source files too."]), 14, grey,
                 "meta", c.w - 140) + 20
    c.text(44, y, ui(rng, k, ["指派给：{a}    抄送：{b}"], ["Assigned to: {a}    Cc: {b}"]).format(a=d[5], b=d[0]), 13, grey,
           "meta")
    field(c, 44, y + 30, ui(rng, k, ["提交人"], ["Raised by"]), k["asker"], 13, fg, grey, "sender", 90)
    return c, k["truth"]


def br_retiree_slip(rng, scale, fonts):
    """A retirees' association's printed request slip, filled in by hand and photographed on a desk: the association's
    contact fills in the request, a committee member countersigns, and the office's reception stamp sits in a corner."""
    k = content44(rng, RETIREE44)
    c = Canvas(900, 800, scale, (250, 248, 240), fonts)
    d = k["decoys"]
    ink = rng.choice([(30, 40, 120), (20, 20, 30)])
    fg, grey = (40, 40, 40), (110, 110, 110)
    title = ui(rng, k, ["离退休职工协会 宣传品制作联系单"], ["Retirees' Association · Print Request Slip"])
    c.text(c.w / 2 - c.width(title, 22, True) / 2, 50, title, 22, fg, "chrome", bold=True)
    c.text(60, 104, ui(rng, k, ["编号：LT-%03d"], ["No. LT-%03d"]) % rng.randrange(1, 300), 13, grey, "meta")
    rows = [(ui(rng, k, ["联系人"], ["Contact"]), k["asker"], "sender"),
            (ui(rng, k, ["联系电话"], ["Phone"]), "139%08d" % rng.randrange(10 ** 8), "meta"),
            (ui(rng, k, ["内容"], ["What"]), k["ask"], "body"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
            (ui(rng, k, ["取件时间"], ["Needed by"]), due(k), "body"),
            (ui(rng, k, ["备注"], ["Notes"]), pick(rng, k, ["字号放大，老人看得清", "印200份"], ["Large print please", "200 copies"]),
             "meta")]
    y = 140
    for label, value, role in rows:
        lines = novel.wrap(c, value, 20, 560) if value else [""]
        h = max(60, 32 * len(lines) + 28)
        c.rect(60, y, c.w - 120, h, None, outline=fg)
        c.rect(60, y, 160, h, None, outline=fg)
        c.text(76, y + 20, label, 16, fg, "chrome")
        for i, line in enumerate(lines):
            c.text(240, y + 16 + i * 32, line, 20, ink, role if value else "meta")
        y += h
    c.text(60, y + 30, ui(rng, k, ["协会审核：{a}"], ["Countersigned: {a}"]).format(a=d[0]), 16, fg, "meta")
    c.text(480, y + 30, ui(rng, k, ["经办：{a}"], ["Handled by: {a}"]).format(a=d[1]), 16, fg, "meta")
    c.text(60, y + 70, ui(rng, k, ["2026年12月%d日"], ["%d Dec 2026"]) % rng.randrange(1, 17), 15, grey, "time")
    cx, cy = c.w - 230, y + 60
    c.draw.ellipse([c.px(cx), c.px(cy), c.px(cx + 150), c.px(cy + 150)], outline=(200, 40, 40), width=c.px(3))
    c.text(cx + 36, cy + 62, ui(rng, k, ["收件专用"], ["RECEIVED"]), 16, (200, 40, 40), "chrome")
    photographed(c, rng)
    return c, k["truth"]


LOOKS44 = {name[3:]: f for name, f in globals().items() if name.startswith("br_")}


if __name__ == "__main__":
    novel.main_of(LOOKS44, "novel44.")
