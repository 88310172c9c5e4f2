#!/usr/bin/python3 -B
"""A seventieth group of screens, all from translation, localisation and
language services (a translation agency's project portal with its messages
tab, a localisation team's string review tool with a comment thread, an
interpreter booking group chat on a phone, a subtitling studio's job board
with a job drawer open, a language vendor's invoice forwarded by mail, a
terminology wiki page with its talk section, a conference interpreting quote
form, a freelance translator's inbox on a phone), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel70.py --out DIR [--seed novel70] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel70.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON70 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE70 = "阙宓"
GIVEN70 = ["述安", "敏言", "达卿", "雅韵", "晓译", "佩文", "岚舒", "海宁", "嘉音", "译丹", "若译", "沁语", "慕辞", "楚音", "玉珊"]
EN_FIRST70 = ["Margit", "Katrien", "Joaquim", "Giselle", "Dagmar", "Gustavo", "Jorunn", "Brigitta", "Fridolin", "Hedda",
              "Jolanda", "Kornel", "Liesbeth", "Norberto", "Reinout"]
EN_LAST70 = ["Thorvaldsen", "Quenneville", "Gruber", "Eggleston", "Ignatieff", "Lachapelle", "Reinholt", "Silvermann",
             "Ellingsen", "Nyberg", "Oakes"]
PINYIN70 = ["Zhao Yutong", "Xu Shuhe", "Guo Minyan", "Lin Zhiyao", "He Jiayin", "Yang Runzhi"]

# what each look's asker is most likely to want
PORTAL70 = ([("多语种样稿册", "样稿册"), ("服务报价单模板", "报价单"), ("客户案例折页", "案例折页")],
            [("multilingual sample booklet", "sample booklet"), ("rate card", "rate card"),
             ("capabilities brochure", "capabilities")])
REVIEW70 = ([("本地化商店横幅", "商店横幅"), ("阿语版启动页", "阿语版"), ("多语言推广图", "推广图")],
            [("localised store banner", "store banner"), ("right-to-left promo tile", "promo tile"),
             ("Japanese onboarding screen", "onboarding")])
INTERP70 = ([("同传间指示牌", "同传间"), ("译员胸牌", "胸牌"), ("耳机频道提示卡", "频道提示卡")],
            [("interpreting booth sign", "booth sign"), ("interpreter badge", "badge"), ("headset channel card", "channel card")])
SUBTITLE70 = ([("字幕样式示意图", "字幕样式"), ("外文版宣传海报", "外文版"), ("多语片名卡", "片名卡")],
              [("subtitle style sheet", "style sheet"), ("foreign-language poster", "foreign-language"),
               ("set of title cards", "title card")])
INVOICE70 = ([("语种价目表", "价目表"), ("供应商对账单模板", "对账单"), ("翻译服务信纸", "信纸")],
             [("language price list", "price list"), ("vendor statement template", "statement"),
              ("translation services letterhead", "letterhead")])
TERM70 = ([("术语表海报", "术语表"), ("术语速查卡", "速查卡"), ("词汇手册封面", "词汇手册")],
          [("glossary poster", "glossary"), ("terminology quick card", "quick card"), ("style guide cover", "style guide")])
QUOTE70 = ([("双语背景板", "背景板"), ("双语座签", "座签"), ("同传设备领取须知", "领取须知")],
           [("bilingual stage backdrop", "backdrop"), ("set of bilingual name cards", "name card"),
            ("headset collection notice", "collection notice")])
INBOX70 = ([("译后手册排版", "手册排版"), ("德语版说明书排版", "说明书"), ("中英双语菜单", "双语菜单")],
           [("typesetting of the translated manual", "translated manual"), ("bilingual menu layout", "menu layout"),
            ("French flyer layout", "French flyer")])

ASKS70 = ["想麻烦设计帮做个{d}", "能不能请设计支援一个{d}", "客户要一份{d}，麻烦安排", "{d}需要设计介入一下", "这边缺一个{d}，求助"]
EN_ASKS70 = ["Could design produce a {d}?", "We need a {d} for the client", "Requesting a {d} from the design team",
             "Any chance design could do a {d}?", "I'm after a {d}"]
# printed matter in paper sizes, signs and backdrops in centimetres or metres, screens in pixels
PRINT_SIZES70 = ([("A4 双面", "A4"), ("210×285毫米", "210mm×285mm"), ("A5 三折", "A5"), ("B5 胶装", "B5")],
                 [("A4, both sides", "A4"), ("210 x 285 mm", "210mm×285mm"), ("A5 tri-fold", "A5")])
SIGN_SIZES70 = ([("宽60 高40厘米", "60cm×40cm"), ("6米×3米", "6m×3m"), ("200×100mm", "200mm×100mm"), ("90×55毫米", "90mm×55mm")],
                [("60 x 40 cm", "60cm×40cm"), ("6m by 3m", "6m×3m"), ("200 x 100 mm", "200mm×100mm"), ("90 x 55mm", "90mm×55mm")])
SCREEN_SIZES70 = ([("1242×2208", "1242×2208"), ("2560*1440", "2560×1440"), ("1024×500像素", "1024×500")],
                  [("1242 x 2208", "1242×2208"), ("2560 by 1440 px", "2560×1440"), ("1024x500", "1024×500")])
SIZE_FORMS70 = ["规格{s}", "按{s}做", "尺寸：{s}", "出{s}的"]
EN_SIZE_FORMS70 = ["format {s}", "dimensions: {s}", "make it {s}", "we need {s}"]
DEADLINES70 = [("周三译审前", "周三译审"), ("12月21日下班前", "12月21日下班"), ("下周二开会前", "下周二开会"), ("后天上午", "后天上午"),
               ("本周日晚上", "本周日晚上"), ("1月5日", "1月5日"), ("两个工作日内", "两个工作日")]
EN_DEADLINES70 = [("by Thursday EOD", "Thursday EOD"), ("before the 23rd", "23rd"), ("ahead of the Monday kickoff", "Monday kickoff"),
                  ("by 10am CET Wednesday", "10am CET Wednesday"), ("within three business days", "three business days"),
                  ("before the client call on Friday", "client call on Friday")]
DEADLINE_FORMS70 = ["{t}交稿", "{t}要发给客户", "最晚{t}", "{t}之前请回传"]
EN_DEADLINE_FORMS70 = ["{t} if at all possible", "we'd need it {t}", "delivery {t} please", "the client expects it {t}"]
CHATTER70 = ["德语译员明天请假", "TMS 今晚十点维护", "术语库导出又报错了", "日语组下午三点开会", "泰语字体包已经装好"]
EN_CHATTER70 = ["CAT tool licences renew on Monday", "The TMS is slow again", "Spanish reviewer is out till Wednesday",
                "QA check flagged 40 tag errors"]
ACKS70 = ["好的，我先出个草图", "收到，源文件发我", "没问题，周内排上", "行，字体我先确认下"]
EN_ACKS70 = ["Sure, send the source files", "Noted, pencilling it in", "On it, drafts soon", "Okay, checking fonts for the Thai"]


person70 = novel.person_of(EN_FIRST70, EN_LAST70, PINYIN70, ["Zhao", "Xu", "Lin", "He"], RARE70, COMMON70, GIVEN70)


def mend70(form, deadline_text):
    """"…前之前" and "…内之前" are not said, nor "the client expects it before the client call": the plain phrasing
    instead."""
    if form == "{t}之前请回传" and deadline_text[-1] in "前内":
        return "{t}交稿"
    if form.startswith("the client") and "client" in deadline_text:
        return "we'd need it {t}"
    return form


WORDS70 = dict(person=person70, asks=(ASKS70, EN_ASKS70), deadlines=(DEADLINES70, EN_DEADLINES70),
               size_forms=(SIZE_FORMS70, EN_SIZE_FORMS70), deadline_forms=(DEADLINE_FORMS70, EN_DEADLINE_FORMS70), mend=mend70)


content70 = novel.content_of(WORDS70, EN_FIRST70, EN_LAST70)


theme70 = novel.theme_of(((22, 23, 28), (34, 36, 44), (224, 226, 232), (140, 145, 156)),
                         ((243, 244, 246), (255, 255, 255), (30, 32, 38), (112, 116, 126)))


def pair70(rng):
    return rng.choice(["ZH → EN", "EN → DE", "ZH → JA", "EN → FR", "ZH → ES", "EN → AR"])


# ---------------------------------------------------------------- looks

def cr_xlat_portal(rng, scale, fonts):
    """A translation agency's project portal in a browser: the project's facts as label and value rows (project
    manager, client contact, translator, reviewer), its language pairs with their linguists, and the Messages tab
    where each post has its writer's name and time over it; the asker's post asks the agency's studio for print."""
    k = content70(rng, PORTAL70, PRINT_SIZES70)
    bg, panel, fg, grey = theme70(rng, 0.25)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(30, 100, 200), (0, 130, 120), (150, 60, 140)])
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, c.w, 54, panel)
    c.rect(0, 54, c.w, 1, rule)
    c.text(24, 16, ui(rng, k, ["译通达 · 项目门户"], ["Polyglot Bureau · Project portal"]), 17, accent, "chrome", bold=True)
    c.text(330, 19, ui(rng, k, ["项目   报价   文件   账单"], ["Projects   Quotes   Files   Billing"]), 13, grey, "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["帮助   退出"], ["Help   Sign out"]), 13, grey, "chrome")
    no = "PRJ-26-%04d" % rng.randrange(10000)
    c.text(32, 74, no, 12, grey, "meta")
    c.text(32, 94, pick(rng, k, ["医疗器械说明书 · 多语种", "年度报告本地化"], ["Medical device IFU · 6 languages",
                                                                  "Annual report localisation"]), 20, fg, "meta", bold=True)
    chip(c, 32, 130, ui(rng, k, ["进行中"], ["In progress"]), 11, (255, 255, 255), accent, "chrome")
    c.rect(24, 168, 500, 632, panel, radius=8)
    rows = [(ui(rng, k, ["项目经理"], ["Project manager"]), d[0]), (ui(rng, k, ["客户联系人"], ["Client contact"]), d[1]),
            (ui(rng, k, ["字数"], ["Word count"]), "%d,%03d" % (rng.randrange(8, 90), rng.randrange(1000))),
            (ui(rng, k, ["交付日期"], ["Delivery"]), ui(rng, k, ["2027-01-12"], ["12 Jan 2027"]))]
    for i, (label, value) in enumerate(rows):
        field(c, 44, 190 + i * 30, label, value, 13, fg, grey, "meta", 130)
    c.text(44, 330, ui(rng, k, ["语言对"], ["Language pairs"]), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["语言对", "译员", "审校", "进度"]], [["Pair", "Translator", "Reviewer", "Progress"]])
    for x, h in zip((44, 150, 290, 430), heads):
        c.text(x, 362, h, 12, grey, "chrome", bold=True)
    for i in range(4):
        y = 392 + i * 34
        c.rect(44, y - 8, 460, 1, rule)
        row = [pair70(rng), d[2 + i % 2], d[4 + i % 2], "%d%%" % rng.randrange(10, 100)]
        for x, v in zip((44, 150, 290, 430), row):
            c.text(x, y, fit(c, v, 12, 130), 12, fg, "meta")
    mx = 548
    c.rect(mx, 168, c.w - mx - 24, 632, panel, radius=8)
    tabs = ui(rng, k, [["概览", "文件", "消息 (%d)", "历史"]], [["Overview", "Files", "Messages (%d)", "History"]])
    for i, t in enumerate(tabs):
        c.text(mx + 24 + i * 130, 188, t % 3 if "%d" in t else t, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
    c.rect(mx + 24 + 2 * 130, 212, 100, 3, accent)
    c.rect(mx, 216, c.w - mx - 24, 1, rule)
    posts = [(d[0], pick(rng, k, CHATTER70, EN_CHATTER70), "meta"), (k["asker"], request_text2(rng, k, rng.random() < 0.6), "body"),
             (d[1], pick(rng, k, ["客户确认了德语和法语的术语表", "源文件第 3 版已上传"],
                         ["Client approved the German glossary", "Source v3 is uploaded"]), "meta")]
    if rng.random() < 0.5:
        posts = posts[1:] + posts[:1]
    y = 240
    w = c.w - mx - 110
    for (who, text, role), when in zip(posts, ui(rng, k, [["12月14日 09:20", "12月15日 16:05", "今天 10:12"]],
                                                    [["14 Dec, 9:20", "15 Dec, 4:05 PM", "Today, 10:12"]])):
        dot(c, mx + 24, y, 32, rng, who)
        c.text(mx + 68, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(c.w - 48, y + 2, when, 11, grey, "time")
        y = lines_at(c, mx + 68, y + 24, text, 14, fg, role, w, 1.6) + 22
    c.rect(mx + 24, c.h - 90, c.w - mx - 72, 50, mix(panel, fg, 0.05), radius=6, outline=rule)
    c.text(mx + 40, c.h - 74, ui(rng, k, ["写一条消息…"], ["Write a message…"]), 13, grey, "chrome")
    return c, k["truth"]


def cr_l10n_review(rng, scale, fonts):
    """A localisation team's string review tool: a grid of string keys with source, target and state, one row
    selected; the reviewer signed in at the top; at the right the selected string's comments, each with its
    writer's name, where the asker asks for a localised image the strings go into."""
    k = content70(rng, REVIEW70, SCREEN_SIZES70)
    bg, panel, fg, grey = theme70(rng, 0.5)
    c = Canvas(1300, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(230, 120, 40), (60, 140, 230), (120, 90, 220)])
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, ui(rng, k, ["词条审校 · 移动端 v5.2"], ["StringDesk · mobile app v5.2"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["审校人：{a}"], ["Reviewer: {a}"]).format(a=d[0]), 13, grey, "meta")
    c.text(20, 64, ui(rng, k, ["语言：EN → DE    已审 %d / %d"], ["Locale: EN → DE    Reviewed %d / %d"])
           % (rng.randrange(100, 300), rng.randrange(300, 600)), 13, grey, "chrome")
    heads = ui(rng, k, [["键名", "原文", "译文", "状态"]], [["Key", "Source", "Target", "State"]])
    xs = [20, 230, 480, 730]
    c.rect(0, 92, 840, 32, mix(bg, fg, 0.06))
    for x, h in zip(xs, heads):
        c.text(x, 100, h, 12, grey, "chrome", bold=True)
    strings = [("onboarding.title", "Welcome aboard", "Willkommen an Bord"), ("cart.empty", "Your cart is empty", "Ihr Warenkorb ist leer"),
               ("promo.banner", "Winter sale", "Winterschlussverkauf"), ("settings.lang", "Language", "Sprache"),
               ("pay.retry", "Try again", "Erneut versuchen"), ("share.invite", "Invite friends", "Freunde einladen"),
               ("help.contact", "Contact us", "Kontakt"), ("order.track", "Track order", "Sendung verfolgen")]
    chosen = rng.randrange(1, 6)
    for i, row in enumerate(strings):
        y = 132 + i * 44
        if i == chosen:
            c.rect(0, y - 10, 840, 44, mix(bg, accent, 0.18))
        for x, v in zip(xs, row):
            c.text(x, y, fit(c, v, 12, 230), 12, fg, "meta")
        chip(c, xs[3], y - 4, ui(rng, k, ["已批准", "待审", "需修改"], ["Approved", "Pending", "Needs fix"]), 10, fg,
             mix(bg, accent, 0.25), "chrome")
    px = 860
    c.rect(px, 48, c.w - px, c.h - 48, panel)
    c.rect(px, 48, 1, c.h - 48, rule)
    c.text(px + 20, 66, ui(rng, k, ["评论 · {s}"], ["Comments · {s}"]).format(s=strings[chosen][0]), 14, fg, "chrome", bold=True)
    notes = [(d[1], pick(rng, k, ["这句德语太长，按钮放不下", "建议统一用“您”"], ["German is too long for the button",
                                                                   "Let's keep the formal 'Sie'"]), "meta"),
             (k["asker"], request_text2(rng, k, rng.random() < 0.5), "body"),
             (d[2], pick(rng, k, ["@{a} 截图我晚点补上", "@{a} 已改短"], ["@{a} I'll add the screenshot later", "@{a} shortened it"]),
              "meta")]
    y = 104
    for (who, text, role), hours in zip(notes, sorted(rng.sample(range(1, 12), 3), reverse=True)):
        dot(c, px + 20, y, 28, rng, who)
        c.text(px + 58, y, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(c.w - 20, y + 2, ui(rng, k, ["%d小时前"], ["%dh ago"]) % hours, 11, grey, "time")
        y = lines_at(c, px + 58, y + 22, text.format(a=d[3]), 13, fg, role, c.w - px - 80, 1.6) + 20
    c.rect(px + 20, c.h - 70, c.w - px - 40, 44, mix(panel, fg, 0.05), radius=6, outline=rule)
    c.text(px + 32, c.h - 56, ui(rng, k, ["添加评论，@提及同事"], ["Add a comment, @ to mention"]), 12, grey, "chrome")
    return c, k["truth"]


def cr_interp_chat(rng, scale, fonts):
    """An interpreter booking group chat on a phone: the agency's coordinator has pinned the booking, an interpreter
    confirms the sessions, the event organiser (the asker) asks the designer for the booth's printed matter in
    one bubble or several, the designer answers on the right, and another member @-mentions a colleague."""
    k = content70(rng, INTERP70, SIGN_SIZES70)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    other, own = (mix(th["bg"], fg, 0.07) if th["bg"] == th[key] else th[key] for key in ("other", "own"))
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["峰会同传对接群(%d)", "译员预约·年会(%d)"], ["Summit interpreting (%d)", "Booth crew · AGM (%d)"])
    gen.title_bar(c, th, rng, 28, group % rng.randrange(5, 30))
    c.rect(0, 73, c.w, 40, mix(th["bg"], th["accent"], 0.12))
    pin = ui(rng, k, ["置顶 · {a}：中英同传 2 名，12月22日全天"], ["Pinned · {a}: 2 EN/ZH interpreters, 22 Dec, full day"])
    c.text(14, 84, fit(c, pin.format(a=d[0]), 12, c.w - 28), 12, fg, "meta")

    def named(y, name, text, role):
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        return bubble(c, 60, y + 18, text, 14, 262, fg, other, role) + 14

    y = 130
    c.text((c.w - c.width("10:02", 11)) / 2, y, "10:02", 11, grey, "time")
    y = named(y + 26, d[1], pick(rng, k, ["上午场和下午场我都可以，搭档是{b}", "我负责开幕致辞那一段"],
                                 ["I can do both sessions, paired with {b}", "I'll take the opening speeches"]).format(b=d[2]), "meta")
    parts = [request_text2(rng, k, joined=True)] if rng.random() < 0.5 else [k["ask"]] + [
        p for p in (k["size"], k["deadline"]) if p]
    y = named(y, k["asker"], parts.pop(0), "body")
    for part in parts:
        y = bubble(c, 60, y, part, 14, 262, fg, other, "body") + 14
    if rng.random() < 0.8:
        y = bubble(c, 0, y, pick(rng, k, ACKS70, EN_ACKS70), 14, 240, fg, own, "meta", right=c.w - 12) + 14
    if y < c.h - 150:
        named(y, d[3], pick(rng, k, ["@{a} 设备清单发我一份", "@{a} 耳机要备多少副？"], ["@{a} can you send the kit list?",
                                                                        "@{a} how many headsets?"]).format(a=d[4]), "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cr_subtitle_jobs(rng, scale, fonts):
    """A subtitling studio's job board: a table of jobs, each with its title, languages, client and who requested
    it, one row selected; the job's drawer open under the table holds the request with "Requested by" and the
    subtitler as label and value rows, so the table's other names stand beside the asker's."""
    k = content70(rng, SUBTITLE70, rng.choice([SCREEN_SIZES70, PRINT_SIZES70]), no_size=0.18)
    bg, panel, fg, grey = theme70(rng, 0.55)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(220, 170, 40), (60, 170, 200), (200, 80, 100)])
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, c.w, 52, panel)
    c.text(22, 15, ui(rng, k, ["字幕工坊 · 任务看板"], ["SubLine Studio · Job board"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 17, ui(rng, k, ["本周 %d 单"], ["%d jobs this week"]) % rng.randrange(9, 30), 13, grey, "chrome")
    heads = ui(rng, k, [["编号", "片名", "语种", "客户", "提交人", "截止"]], [["Job", "Title", "Languages", "Client", "Requested by", "Due"]])
    xs = [24, 120, 380, 560, 760, 1000]
    c.rect(0, 70, c.w, 34, mix(bg, fg, 0.06))
    for x, h in zip(xs, heads):
        c.text(x, 78, h, 12, grey, "chrome", bold=True)
    titles = pick(rng, k, [["《归途》预告片", "纪录片《山海》第3集", "品牌短片·冬季", "访谈节目 E12", "发布会回放"]],
                  [["Homeward trailer", "Tides, episode 3", "Winter brand film", "Talk show E12", "Launch replay"]])
    dates = ui(rng, k, [["12/18", "12/20", "12/23", "12/29", "1/04"]], [["18 Dec", "20 Dec", "23 Dec", "29 Dec", "4 Jan"]])
    chosen = rng.randrange(len(titles))
    others = iter([d[0], d[1], d[2], d[0], d[1]])
    for i, title in enumerate(titles):
        y = 116 + i * 40
        who = k["asker"] if i == chosen else next(others)
        if i == chosen:
            c.rect(0, y - 8, c.w, 40, mix(bg, accent, 0.2))
        row = ["S-%03d" % (310 + i), title, rng.choice(["ZH/EN", "EN/ES/PT", "JA/ZH", "EN/FR/DE"]),
               rng.choice(["Northlight", "云帆影业", "Harbour TV", "橙子传媒"]), who, dates[i]]
        if i == chosen:  # the job's own row shows the asker's deadline as the board stores it
            row[5] = due(k) or "—"
        for j, (x, v) in enumerate(zip(xs, row)):
            role = ("sender", "body")[j - 4] if i == chosen and j >= 4 else "meta"
            c.text(x, y, fit(c, v, 13, 190 if j < 5 else 260), 13, fg, role)
        c.rect(0, y + 31, c.w, 1, rule)
    top = 330
    c.rect(24, top, c.w - 48, c.h - top - 24, panel, radius=8, outline=rule)
    c.text(48, top + 20, "S-%03d · %s" % (310 + chosen, titles[chosen]), 17, fg, "meta", bold=True)
    c.text_right(c.w - 48, top + 20, "×", 17, grey, "chrome")
    rows = [(ui(rng, k, ["提交人"], ["Requested by"]), k["asker"], "sender"), (ui(rng, k, ["字幕员"], ["Subtitler"]), d[3], "meta"),
            (ui(rng, k, ["校对"], ["QC"]), d[4], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48, top + 62 + i * 30, label, value, 13, fg, grey, role, 120)
    c.text(48, top + 162, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, 48, top + 188, request_text2(rng, k, rng.random() < 0.6), 15, fg, "body", c.w - 140, 1.6) + 14
    lines_at(c, 48, y, pick(rng, k, ["时间轴已对好，SRT 在共享盘。", "字体用无衬线，白字黑边。"],
                            ["Timings are locked, the SRT is on the share.", "Sans serif, white with a black edge."]), 13, grey,
             "meta", c.w - 140)
    c.rect(c.w - 200, c.h - 84, 140, 38, accent, radius=6)
    c.text(c.w - 178, c.h - 74, ui(rng, k, ["接单"], ["Claim job"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cr_vendor_invoice(rng, scale, fonts):
    """A language vendor's invoice forwarded in a desktop mail client: the localisation manager (the asker) forwards
    it to the design team with a line of her own asking for a document like it, Cc her lead; under the forward
    line the vendor's mail with its sender, its invoice table of languages, words and rates, and its signature."""
    k = content70(rng, INVOICE70, PRINT_SIZES70)
    bg, panel, fg, grey = theme70(rng, 0.25)
    c = Canvas(1200, 860, scale, panel, fonts)
    d = k["decoys"]
    rule = mix(panel, fg, 0.14)
    c.rect(0, 0, c.w, 46, bg)
    c.text(20, 13, ui(rng, k, ["回复   全部回复   转发   删除"], ["Reply   Reply all   Forward   Delete"]), 13, grey, "chrome")
    x, w = 40, c.w - 80
    subject = pick(rng, k, ["转发：12月发票 INV-%d", "Fw: 发票 INV-%d（11月语言服务）"], ["Fwd: Invoice INV-%d, November", "FW: INV-%d"])
    c.text(x, 66, subject % rng.randrange(20000, 30000), 20, fg, "meta", bold=True)
    dot(c, x, 110, 40, rng, k["asker"])
    c.text(x + 52, 110, k["asker"], 15, fg, "sender", bold=True)
    c.text_right(c.w - 40, 112, ui(rng, k, ["2026年12月16日 14:32"], ["16 Dec 2026, 14:32"]), 12, grey, "time")
    c.text(x + 52, 134, ui(rng, k, ["收件人：{a}   抄送：{b}"], ["To: {a}   Cc: {b}"]).format(a=d[0], b=d[1]), 12, grey, "meta")
    y = lines_at(c, x, 184, pick(rng, k, ["{a}，", "Hi {a}，"], ["Hi {a},", "{a},"]).format(a=d[0]), 14, fg, "meta", w)
    y = lines_at(c, x, y + 4, pick(rng, k, ["下面是供应商的发票，格式挺清楚，可以参考。"],
                                   ["The vendor's invoice is below, the layout is a good reference."]), 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y + 4, request_text2(rng, k, rng.random() < 0.6), 14, fg, "body", w, 1.6) + 18
    c.text(x, y, "---------- " + ui(rng, k, ["转发的邮件"], ["Forwarded message"]) + " ----------", 12, grey, "chrome")
    vendor = pick(rng, k, ["言桥翻译有限公司"], ["Lingua Bridge Ltd"])
    fwd = [ui(rng, k, ["发件人"], ["From"]) + ": %s <billing@%s>" % (d[2], rng.choice(["linguabridge.com", "yanqiao-trans.cn"])),
           ui(rng, k, ["日期"], ["Date"]) + ": " + ui(rng, k, ["2026年12月15日"], ["15 Dec 2026"]),
           ui(rng, k, ["主题"], ["Subject"]) + ": " + ui(rng, k, ["11月语言服务发票"], ["November invoice"])]
    for i, line in enumerate(fwd):
        c.text(x, y + 24 + i * 20, line, 12, grey, "meta")
    y += 100
    heads = ui(rng, k, [["语种", "字数", "单价", "金额"]], [["Language", "Words", "Rate", "Amount"]])
    xs = [x, x + 260, x + 420, x + 580]
    c.rect(x, y, 720, 30, mix(panel, fg, 0.06))
    for xx, h in zip(xs, heads):
        c.text(xx + 8, y + 7, h, 12, fg, "chrome", bold=True)
    total = 0
    for i, lang in enumerate(pick(rng, k, [["英语", "德语", "日语", "西班牙语"]], [["German", "French", "Japanese", "Spanish"]])):
        y += 30
        words, rate = rng.randrange(2000, 20000), rng.choice([0.09, 0.11, 0.12, 0.14])
        total += words * rate
        for xx, v in zip(xs, [lang, "{:,}".format(words), "%.2f" % rate, "{:,.2f}".format(words * rate)]):
            c.text(xx + 8, y + 7, v, 12, fg, "meta")
        c.rect(x, y + 29, 720, 1, rule)
    c.text(xs[2] + 8, y + 44, ui(rng, k, ["合计"], ["Total"]), 13, fg, "chrome", bold=True)
    c.text(xs[3] + 8, y + 44, "{:,.2f}".format(total), 13, fg, "meta", bold=True)
    y += 90
    for i, line in enumerate([pick(rng, k, ["请于30天内付款。"], ["Payment within 30 days, please."]), d[2],
                              pick(rng, k, ["财务部 · {v}"], ["Accounts, {v}"]).format(v=vendor)]):
        c.text(x, y + i * 22, line, 13, fg if i == 1 else grey, "meta")
    return c, k["truth"]


def cr_term_wiki(rng, scale, fonts):
    """A terminology wiki page: breadcrumbs, the term base's entries with who added each, "last edited by" under the
    title, and the talk section at the foot where each post ends in its writer's byline; the asker's post asks for
    the glossary in print."""
    k = content70(rng, TERM70, rng.choice([PRINT_SIZES70, SIGN_SIZES70]))
    bg, panel, fg, grey = theme70(rng, 0.2)
    c = Canvas(1180, 900, scale, panel, fonts)
    d = k["decoys"]
    link = (50, 100, 200) if panel[0] > 128 else (120, 170, 240)
    rule = mix(panel, fg, 0.15)
    c.rect(0, 0, 220, c.h, bg)
    for i, t in enumerate(ui(rng, k, [["首页", "术语库", "风格指南", "语种负责人", "最近更改"]],
                             [["Main page", "Term base", "Style guides", "Language leads", "Recent changes"]])):
        c.text(24, 30 + i * 30, t, 13, link, "chrome")
    x, w = 250, c.w - 290
    c.text(x, 24, ui(rng, k, ["术语库 / 产品界面 / 支付"], ["Term base / Product UI / Payments"]), 12, grey, "chrome")
    c.text(x, 50, ui(rng, k, ["支付相关术语"], ["Payments terminology"]), 24, fg, "meta", bold=True)
    c.text(x, 88, ui(rng, k, ["最后编辑：{a} · 12月11日"], ["Last edited by {a} · 11 Dec"]).format(a=d[0]), 12, grey, "meta")
    c.rect(x, 112, w, 1, rule)
    heads = ui(rng, k, [["源术语", "中文", "德语", "添加人"]], [["Source term", "Chinese", "German", "Added by"]])
    xs = [x, x + 220, x + 420, x + 620]
    terms = [("checkout", "结账", "Kasse"), ("refund", "退款", "Erstattung"), ("wallet", "钱包", "Wallet"),
             ("chargeback", "拒付", "Rückbuchung"), ("payout", "提现", "Auszahlung")]
    y = 130
    c.rect(x, y, w, 30, mix(panel, fg, 0.06))
    for xx, h in zip(xs, heads):
        c.text(xx + 8, y + 7, h, 12, fg, "chrome", bold=True)
    for i, term in enumerate(terms):
        y += 32
        for xx, v in zip(xs, list(term) + [(d[1], d[2], d[0])[i % 3]]):
            c.text(xx + 8, y + 7, v, 13, fg, "meta")
        c.rect(x, y + 31, w, 1, rule)
    y += 60
    c.text(x, y, ui(rng, k, ["讨论"], ["Talk"]), 18, fg, "chrome", bold=True)
    c.rect(x, y + 30, w, 1, rule)
    posts = [(d[3], pick(rng, k, ["“拒付”和“退单”要统一，建议用前者。"], ["Let's settle on 'chargeback', not 'dispute'."]), "meta"),
             (k["asker"], request_text2(rng, k, rng.random() < 0.6), "body"),
             (d[4], pick(rng, k, ["同意，德语那列我来补。"], ["Agreed, I'll fill in the German column."]), "meta")]
    y += 48
    posts = posts[:2] + posts[2:] * (rng.random() < 0.7)
    for (who, text, role), day in zip(posts, sorted(rng.sample(range(8, 17), len(posts)))):
        y = lines_at(c, x, y, text, 14, fg, role, w, 1.6)
        byline = "— " + who + ui(rng, k, [" · 12月%d日"], [" · %d Dec"]) % day
        c.text(x + 20, y, byline, 12, link, "sender" if role == "body" else "meta")
        y += 40
    return c, k["truth"]


def cr_booth_quote(rng, scale, fonts):
    """A conference interpreting quote form, filled in and printed, sometimes photographed on a desk: the event's
    details, the client's contact person (the asker) and company, the agency's sales contact, the booths and
    headsets ordered, and the extra design service asked for in a box of its own, in fields or as free text."""
    k = content70(rng, QUOTE70, SIGN_SIZES70, no_size=0.15)
    photo = rng.random() < 0.4
    paper = (251, 250, 246)
    c = Canvas(900, 1000, scale, paper, fonts)
    ink, grey = (24, 26, 30), (104, 106, 112)
    d = k["decoys"]
    c.text(70, 56, pick(rng, k, ["会议口译服务询价单"], ["Conference interpreting quote request"]), 22, ink, "meta", bold=True)
    c.text(70, 92, ui(rng, k, ["编号 Q-%d · 言桥会议服务"], ["Ref Q-%d · Lingua Bridge Events"]) % rng.randrange(3000, 9000), 12,
           grey, "chrome")
    c.rect(70, 118, c.w - 140, 2, ink)
    rows = [(ui(rng, k, ["会议名称"], ["Event"]), pick(rng, k, ["2027 亚太物流峰会"], ["Asia-Pacific Logistics Summit 2027"]), "meta"),
            (ui(rng, k, ["会议日期"], ["Dates"]), ui(rng, k, ["2027年1月12日–13日"], ["12–13 Jan 2027"]), "time"),
            (ui(rng, k, ["客户联系人"], ["Client contact"]), k["asker"], "sender"),
            (ui(rng, k, ["单位"], ["Organisation"]), pick(rng, k, ["远航物流集团"], ["Meridian Freight Group"]), "meta"),
            (ui(rng, k, ["销售顾问"], ["Account manager"]), d[0], "meta"),
            (ui(rng, k, ["语种"], ["Languages"]), pick(rng, k, ["中英、中日"], ["EN/ZH, EN/JA"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        y = 140 + i * 40
        field(c, 70, y, label, value, 15, ink, grey, role, 160)
        c.rect(230, y + 24, c.w - 300, 1, mix(paper, ink, 0.3))
    y = 400
    c.text(70, y, ui(rng, k, ["设备与人员"], ["Equipment and staff"]), 15, ink, "chrome", bold=True)
    kit = pick(rng, k, [["同传间 × 2", "译员 × 4（含组长 {a}）", "接收耳机 × %d"]],
                       [["Booths × 2", "Interpreters × 4 (team lead {a})", "Receivers × %d"]])
    for i, line in enumerate(kit):
        c.rect(70, y + 36 + i * 30, 14, 14, None, outline=ink)
        c.text(74, y + 33 + i * 30, "✓", 13, ink, "chrome")
        c.text(96, y + 34 + i * 30, line.format(a=d[1]).replace("%d", str(rng.randrange(80, 400))), 14, ink, "meta")
    y = 540
    c.rect(70, y, c.w - 140, 270, None, outline=ink)
    c.text(90, y + 16, ui(rng, k, ["附加服务：物料设计"], ["Extra: design of printed items"]), 15, ink, "chrome", bold=True)
    if rng.random() < 0.5:
        wants = [(ui(rng, k, ["物料"], ["Item"]), k["deliverable"]),
                 (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"])),
                 (ui(rng, k, ["需要时间"], ["Needed by"]), due(k) or ui(rng, k, ["待定"], ["TBC"]))]
        for i, (label, value) in enumerate(wants):
            field(c, 90, y + 56 + i * 34, label, value, 15, ink, grey, "body", 130)
    else:
        lines_at(c, 90, y + 56, request_text2(rng, k, rng.random() < 0.5), 15, ink, "body", c.w - 200, 1.7)
    c.text(90, y + 220, ui(rng, k, ["双语文案由客户提供"], ["Bilingual copy supplied by the client"]), 13, grey, "meta")
    c.text(70, c.h - 110, ui(rng, k, ["报价人：{a}      有效期 15 天"], ["Quoted by: {a}      Valid 15 days"]).format(a=d[2]), 13,
           grey, "meta")
    c.text(70, c.h - 80, ui(rng, k, ["客户签字：____________"], ["Client signature: ____________"]), 13, grey, "chrome")
    if photo:
        photographed(c, rng)
    return c, k["truth"]


def cr_linguist_mail(rng, scale, fonts):
    """A freelance translator's inbox on a phone with one mail open: an agency's project manager (the asker) asks
    the translator, who also typesets, for the layout of the translated job; the sender's name by the avatar,
    "to me" and a Cc line, the body greeting the translator, and a signature with the asker's name and title;
    under it the next mails of the inbox from other senders."""
    k = content70(rng, INBOX70, PRINT_SIZES70)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 44, th["panel"])
    c.text(14, 40, "<  " + ui(rng, k, ["收件箱"], ["Inbox"]), 15, th["link"], "chrome")
    c.text_right(c.w - 14, 40, "···", 15, fg, "chrome")
    subject = pick(rng, k, ["排版需求 · 项目 %d", "新项目：译后排版 %d"], ["DTP request · job %d", "Typesetting for job %d"])
    y = lines_at(c, 16, 86, subject % rng.randrange(4000, 9000), 19, fg, "meta", c.w - 32, 1.3, bold=True) + 12
    gen.avatar(c, 16, y, 40, rng, k["asker"])
    c.text(66, y, fit(c, k["asker"], 15, 220), 15, fg, "sender", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["昨天"], ["Yesterday"]), 12, grey, "time")
    c.text(66, y + 22, fit(c, ui(rng, k, ["发给 我，抄送 {a}"], ["to me, cc {a}"]).format(a=d[0]), 12, c.w - 90), 12, grey, "meta")
    y += 64
    y = lines_at(c, 16, y, pick(rng, k, ["{a}老师您好：", "Hi {a}，"], ["Dear {a},", "Hi {a},"]).format(a=d[1]), 15, fg, "meta",
                 c.w - 32) + 4
    y = lines_at(c, 16, y, pick(rng, k, ["上次的译稿客户很满意。"], ["The client loved your last translation."]), 15, fg, "meta",
                 c.w - 32, 1.55) + 4
    y = lines_at(c, 16, y, request_text2(rng, k, rng.random() < 0.6), 15, fg, "body", c.w - 32, 1.55) + 14
    sign = [pick(rng, k, ["祝好，"], ["Kind regards,", "Best,"]), k["asker"],
            pick(rng, k, ["项目经理 · 言桥翻译"], ["Project Manager, Lingua Bridge"])]
    for i, line in enumerate(sign):
        c.text(16, y + i * 22, line, 13, fg if i == 1 else grey, "meta")
    y += 90
    c.rect(0, y, c.w, 8, th["bg"])
    y += 18
    more = [(d[2], pick(rng, k, ["发票已收到"], ["Invoice received, thanks"])), (d[3], pick(rng, k, CHATTER70, EN_CHATTER70)),
            (d[4], pick(rng, k, ["新的审校邀请"], ["New review invitation"]))]
    for who, text in more:
        if y > c.h - 110:
            break
        c.text(16, y, fit(c, who, 14, 250), 14, fg, "meta", bold=True)
        c.text(16, y + 22, fit(c, text, 13, c.w - 32), 13, grey, "meta")
        c.rect(16, y + 50, c.w - 32, 1, th["rule"])
        y += 62
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    c.text(30, c.h - 40, ui(rng, k, ["回复      转发      归档"], ["Reply      Forward      Archive"]), 14, th["link"], "chrome")
    return c, k["truth"]


LOOKS70 = {name[3:]: f for name, f in globals().items() if name.startswith("cr_")}


if __name__ == "__main__":
    novel.main_of(LOOKS70, "novel70.")
