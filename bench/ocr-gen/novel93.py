#!/usr/bin/python3 -B
"""A ninety-third group of screens, all from funeral homes, cemeteries and
memorial services (a funeral home's ceremony team group chat on a phone, a
service coordinator's mail in a desktop mail client with the family's earlier
mail quoted, a funeral home system's print request beside the arrangement it
belongs to, a memorial park's shared sheet for the grave-visiting season, a
service sheet's draft with its comment column, a family's print order form
filled in by pen and photographed on the counter, a memorial park group's
staff forum thread, a cloud drive's "shared with you" dialog over the list of
shared folders), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel93.py --out DIR [--seed novel93] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel93.<look>", held out), so score.py reads the set
unchanged.
"""


from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON93 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗郑"
RARE93 = "佴厍"
GIVEN93 = ["永宁", "慎远", "承德", "敬贤", "松柏", "孝先", "怀德", "景贤", "静远", "追远", "永怀", "崇礼", "念祖", "继业"]
EN_FIRST93 = ["Hezekiah", "Ulrica", "Tryphena", "Azariah", "Sidony", "Hilaria", "Jocosa", "Letitia", "Malachi", "Nehemiah",
              "Jerusha", "Adelheid"]
EN_LAST93 = ["Kirkby", "Cloke", "Eames", "Mortlake", "Rigglesworth", "Twelvetrees", "Allgood", "Bythesea", "Earwaker", "Mawdsley",
             "Sturdivant", "Tredinnick", "Leadbeater", "Oxspring", "Toothill", "Killingbeck", "Raistrick", "Thwaites"]
PINYIN93 = ["Zhuge Jingxian", "Huangfu Shenyuan", "Murong Yongning", "Shangguan Chengde", "Linghu Songbai", "Wenren Jingyuan"]

ASKS93 = ["想请设计帮忙出一份{d}", "{d}需要设计一下，拜托", "礼仪部这边需要一个{d}，能安排吗", "麻烦设计组尽快做一份{d}"]
EN_ASKS93 = ["Could design prepare a {d}?", "The ceremony team need a {d}", "Would someone in design be able to do a {d}?",
             "We'd be much obliged for a {d}"]
# halls and boards are measured large, cards small, service sheets as pages, hall screens and tribute pages in pixels
LARGE93 = ([("A0 竖版", "A0"), ("90×180厘米", "90cm×180cm"), ("宽3.2米 高2.1米", "3.2m×2.1m"), ("700×1500mm", "700mm×1500mm")],
           [("A0, portrait", "A0"), ("90 x 180 cm", "90cm×180cm"), ("3.2m wide by 2.1m high", "3.2m×2.1m"),
            ("700 x 1500 mm", "700mm×1500mm")])
SMALL93 = ([("95×140毫米", "95mm×140mm"), ("A6 对折", "A6"), ("54×90mm", "54mm×90mm"), ("12×17cm", "12cm×17cm")],
           [("95 x 140 mm", "95mm×140mm"), ("A6, folded once", "A6"), ("54 by 90mm", "54mm×90mm")])
PAGE93 = ([("A4 对折 8页", "A4"), ("176×250毫米", "176mm×250mm"), ("B5 骑马钉", "B5")],
          [("A4, folded, 8 pages", "A4"), ("176 x 250 mm", "176mm×250mm"), ("B5, stapled", "B5")])
SCREEN93 = ([("3840×1080", "3840×1080"), ("1125×2436", "1125×2436"), ("1500*600", "1500×600")],
            [("3840 x 1080 px", "3840×1080"), ("1125x2436", "1125×2436"), ("1500 x 600", "1500×600")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT93 = [(("告别厅LED屏背景图", "LED屏背景"), ("farewell hall LED screen backdrop", "LED screen backdrop"), [SCREEN93]),
          (("吊唁签到台牌", "吊唁签到"), ("condolence book stand sign", "condolence book"), [SMALL93, LARGE93]),
          (("仪式流程立牌", "流程立牌"), ("order of proceedings stand sign", "order of proceedings"), [LARGE93])]
MAIL93 = [(("追悼会邀请卡", "追悼会邀请"), ("invitation to the celebration of life", "celebration of life"), [SMALL93, SCREEN93]),
          (("生平事迹展板", "生平事迹"), ("life story display panel", "life story"), [LARGE93]),
          (("致谢回礼卡", "致谢回礼"), ("thank-you card for mourners", "for mourners"), [SMALL93])]
RECORD93 = [(("殡仪馆导向标识", "导向标识"), ("set of directional signs for the chapels", "directional signs"), [LARGE93, SMALL93]),
            (("服务收费公示牌", "收费公示"), ("fees disclosure board", "fees disclosure"), [LARGE93]),
            (("守灵厅门口电子水牌", "电子水牌"), ("vigil room door display", "door display"), [SCREEN93])]
SHEET93 = [(("清明祭扫路线图", "祭扫路线"), ("grave-finding map for the spring visits", "grave-finding"), [LARGE93, SCREEN93]),
           (("文明祭扫倡议海报", "文明祭扫"), ("green grave-visiting poster", "grave-visiting"), [LARGE93]),
           (("代客献花服务单页", "代客献花"), ("flowers-on-your-behalf leaflet", "on-your-behalf"), [SMALL93, PAGE93])]
DOC93 = [(("悼念仪式程序单封面", "程序单封面"), ("service sheet cover", "service sheet"), [PAGE93]),
         (("悼词页版式", "悼词页"), ("eulogy page layout", "eulogy page"), [PAGE93]),
         (("逝者生平小册子", "生平小册子"), ("life-in-pictures booklet", "life-in-pictures"), [PAGE93, SMALL93])]
FORM93 = [(("讣告", "讣告"), ("death notice for the paper", "death notice"), [PAGE93, SMALL93]),
          (("遗像海报", "遗像"), ("portrait board for the service", "portrait board"), [LARGE93]),
          (("追念卡", "追念卡"), ("keepsake prayer card", "prayer card"), [SMALL93])]
FORUM93 = [(("生态葬介绍折页", "生态葬"), ("natural burial leaflet", "natural burial"), [PAGE93, SMALL93]),
           (("墓园公众开放活动海报", "公众开放活动"), ("memorial park heritage walk poster", "heritage walk"), [LARGE93, SCREEN93]),
           (("哀伤抚慰讲座海报", "哀伤抚慰"), ("bereavement support evening poster", "bereavement support"), [LARGE93, SCREEN93])]
SHARE93 = [(("网上纪念馆头图", "网上纪念馆"), ("online tribute page header", "tribute page"), [SCREEN93]),
           (("周年追悼会海报", "周年追悼"), ("anniversary remembrance poster", "anniversary remembrance"), [LARGE93, SCREEN93]),
           (("骨灰堂分区索引牌", "分区索引"), ("columbarium niche directory", "niche directory"), [LARGE93])]

SIZE_FORMS93 = ["做出来要{s}", "版面是{s}", "幅面做成{s}"]
EN_SIZE_FORMS93 = ["proofed at {s}", "with a trim of {s}", "going to press at {s}"]
DEADLINES93 = [("周六追悼会前", "周六追悼会"), ("头七之前", "头七"), ("12月20日上午九点前", "12月20日上午九点"), ("清明前两周", "清明前两周"),
               ("后天告别仪式前", "后天告别仪式"), ("本周四下午两点", "本周四下午两点")]
EN_DEADLINES93 = [("before Saturday's memorial", "Saturday's memorial"), ("by the viewing on Thursday", "viewing on Thursday"),
                  ("by 9am on the 20th", "9am on the 20th"), ("before the committal service", "committal service"),
                  ("by Friday's family meeting", "Friday's family meeting")]
DEADLINE_FORMS93 = ["{t}务必摆上", "{t}要交给家属过目", "请{t}发我"]
EN_DEADLINE_FORMS93 = ["it must be with us {t}", "the family would like to see it {t}", "kindly send it over {t}"]
CHATTER93 = ["三号告别厅的音响又有杂音", "明早第一场八点整，灵车七点出发", "冷藏间温度记录记得签字", "白菊花到货了在后门", "家属休息室的茶叶补一下"]
EN_CHATTER93 = ["Hall 3's sound desk is crackling again", "First hearse leaves at 7 tomorrow", "White lilies are in the back cooler",
                "Sign the register for the chapel keys"]
ACKS93 = ["好的，逝者照片发我一张高清的", "收到，今晚排版", "明白，配色会素净一些", "行，家属确认过文字了吗？"]
EN_ACKS93 = ["Of course, send me a high-res photo", "Will lay it out tonight", "Understood, keeping it quiet and dignified",
             "Has the family signed off the wording?"]


person93 = novel.person_of(EN_FIRST93, EN_LAST93, PINYIN93, ["Zhuge", "Huangfu", "Murong"], RARE93, COMMON93, GIVEN93, rare_share=0.02)


WORDS93 = dict(person=person93, asks=(ASKS93, EN_ASKS93), deadlines=(DEADLINES93, EN_DEADLINES93),
               size_forms=(SIZE_FORMS93, EN_SIZE_FORMS93), deadline_forms=(DEADLINE_FORMS93, EN_DEADLINE_FORMS93), mend=novel.as_written)


content93 = novel.content_of(WORDS93, EN_FIRST93, EN_LAST93)


def when93(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "15:26", "昨天 20:40"], ["just now", "7 min ago", "3:26 PM", "Yesterday 8:40 PM"])


def late93(k, name):
    """The person a service is for, as the staff write it."""
    return "the late " + name if k["english"] else name


def dim93(c, x, y, w, h, share=0.45):
    """The screen behind a dialog dimmed; what the dialog then covers is no longer on the screen."""
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), share)
    c.draw = ImageDraw.Draw(c.image)
    for item in c.drawn:
        item["role"] = "chrome" if item["role"] == "chrome" else "meta"
    c.drawn = [t for t in c.drawn if not (t["box"][2] > c.px(x) and t["box"][0] < c.px(x + w) and t["box"][3] > c.px(y)
                                          and t["box"][1] < c.px(y + h))]


HAND93 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_ceremony_group(rng, scale, fonts):
    """A funeral home's ceremony team group chat on a phone: the hall manager's pinned notice, a colleague's note
    about a family's service naming the one it is for, chatter with an @-mention, the asker's request in one bubble or
    two under her name, a colleague's reply quoting her, and the signed-in user's own reply on the right."""
    k = content93(rng, *novel.item(rng, CHAT93))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["慈恩殡仪·礼仪部(%d)"], ["Hollowmere · Ceremonies (%d)"])
                  % rng.randrange(12, 46), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["进厅前手机调静音，着装统一深色", "本周告别厅排班已更新"],
                              ["Phones on silent in the halls, dark suits", "This week's hall rota is up"]), 12, c.w - 28), 12, fg,
           "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    note = pick(rng, k, ["{n}的告别仪式改到明早十点，二号厅", "{n}家属下午来看厅"],
                ["{n}'s service has moved to 10am in Hall 2", "{n}'s family are viewing the hall this afternoon"]).format(n=late93(k, d[4]))
    items = [(d[0], pick(rng, k, ["[图片]", "明天两场都在一号厅，注意换花"], ["[Photo]", "Both services are in Hall 1 tomorrow"]), "meta"),
             ("time", when93(rng, k), "time"), (d[3], note[0].upper() + note[1:], "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER93, EN_CHATTER93)), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    quoted = parts[0]
    items.append((d[2], pick(rng, k, ACKS93, EN_ACKS93), "quote"))
    if rng.random() < 0.5:
        items.append(("me", pick(rng, k, ["我先把上次的模板找出来", "好的"], ["I'll dig out last year's template", "Noted"]), "meta"))
    y = 120
    prev = None
    limit = c.h - 64
    for who, text, role in items:
        if who == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if who == "me":
            if y + 50 > limit:
                break
            face(c, c.w - 48, y, 36, d[5])
            y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 56, pad=10) + 12
            prev = who
            continue
        if who != prev:
            face(c, 12, y, 36, who)
            c.text(56, y, who, 12, grey, "sender" if who == k["asker"] else "meta")
            y += 18
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role if role != "quote" else "meta", pad=10) + 8
        if role == "quote":
            q = fit(c, "%s%s%s" % (k["asker"], "：" if not k["ui_en"] else ": ", quoted), 11, 236)
            c.rect(56, y, c.width(q, 11) + 16, 26, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 6, q, 11, grey, "meta")
            y += 34
        y += 6
        prev = who
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(50, c.h - 46, c.w - 130, 36, th["panel"], radius=6)
    c.circle(14, c.h - 44, 28, mix(th["bar"], fg, 0.25))
    c.circle(c.w - 72, c.h - 44, 28, mix(th["bar"], fg, 0.25))
    c.circle(c.w - 38, c.h - 44, 28, mix(th["bar"], fg, 0.25))
    return c, k["truth"]


def cx_coordinator_mail(rng, scale, fonts):
    """A funeral home's service coordinator's mail in a three-pane desktop mail client: the message list, then the
    open mail with From, To and Cc rows, the request, the asker's signature, and the family's earlier mail quoted
    under it with its own sender line, the one the service is for named in it."""
    k = content93(rng, *novel.item(rng, MAIL93))
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 124), (226, 228, 233)
    accent = rng.choice([(60, 80, 120), (90, 70, 110), (40, 100, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 40, (238, 239, 242))
    c.text(16, 11, ui(rng, k, ["收取   撰写   回复   全部回复   转发   删除"], ["Get Mail   Write   Reply   Reply All   Forward   Delete"]),
           13, (60, 64, 72), "chrome")
    c.text_right(c.w - 16, 11, ui(rng, k, ["当前账户：{n}"], ["Account: {n}"]).format(n=d[0]), 12, fg, "meta")
    c.rect(0, 40, 190, c.h - 40, (246, 246, 248))
    c.text(16, 56, ui(rng, k, ["慈恩殡仪邮箱"], ["Hollowmere mail"]), 13, accent, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 (6)", "已发送", "草稿", "家属往来", "供应商", "已删除"]],
                             [["Inbox (6)", "Sent", "Drafts", "Families", "Suppliers", "Trash"]])):
        if i == 0:
            c.rect(6, 84, 178, 28, mix((246, 246, 248), accent, 0.16), radius=4)
        c.text(24, 90 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 190, 330
    c.rect(lx, 40, 1, c.h - 40, rule)
    c.rect(lx + lw, 40, 1, c.h - 40, rule)
    subject = pick(rng, k, ["{n}追悼会的几件事", "关于{n}的仪式物料"], ["Arrangements for {n}", "Items for {n}'s service"])\
        .format(n=d[2])
    rows = [(d[4], pick(rng, k, ["花圈供应报价", "下周排班"], ["Wreath supplier quote", "Rota next week"]), "09:12"),
            (k["asker"], subject, "10:47"),
            (d[5], pick(rng, k, ["灵车年检提醒", "二号厅空调报修"], ["Hearse MOT reminder", "Hall 2 heating fault"]),
             ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[1], pick(rng, k, CHATTER93, EN_CHATTER93), ui(rng, k, ["周一"], ["Mon"]))]
    rng.shuffle(rows)
    y = 52
    for who, subj, when in rows:
        if who == k["asker"]:
            c.rect(lx + 1, y - 6, lw - 1, 70, mix((255, 255, 255), accent, 0.14))
        c.text(lx + 16, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=True)
        c.text_right(lx + lw - 12, y + 1, when, 11, grey, "time")
        c.text(lx + 16, y + 22, fit(c, subj, 12, lw - 32), 12, fg, "meta")
        c.text(lx + 16, y + 40, fit(c, pick(rng, k, ["您好，附件请查收……", "这个周末之前……"], ["Hello, please find…", "Before the weekend…"]),
                                    12, lw - 32), 12, grey, "meta")
        c.rect(lx + 1, y + 64, lw - 1, 1, rule)
        y += 76
    x = lx + lw + 28
    w = c.w - x - 30
    c.text(x, 58, fit(c, subject, 18, w), 18, fg, "meta", bold=True)
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：", "时间：")], [("From:", "To:", "Cc:", "Date:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    mail = "%s@%s" % (rng.choice(["services", "coordinator", "arrangements"]), "hollowmere.co.uk" if k["english"] else "cien-care.cn")
    c.text(x, 96, labels[0], 12, grey, "chrome")
    c.text(x + lw2, 95, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + lw2 + 6 + c.width(k["asker"], 13, True), 96, "<%s>" % mail, 12, grey, "meta")
    c.text(x, 116, labels[1], 12, grey, "chrome")
    c.text(x + lw2, 116, d[0], 12, fg, "meta")
    c.text(x, 136, labels[2], 12, grey, "chrome")
    c.text(x + lw2, 136, d[1], 12, fg, "meta")
    c.text(x, 156, labels[3], 12, grey, "chrome")
    c.text(x + lw2, 156, ui(rng, k, ["2025年12月16日 10:47"], ["Tue 16 Dec 2025 10:47"]), 12, fg, "time")
    c.rect(x, 180, w, 1, rule)
    y = 196
    c.text(x, y, pick(rng, k, ["{n}：", "{n}，你好："], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["家属昨晚来信，把老人的照片和生平都发过来了，下面附上原信。",
                                        "下面是家属的来信，仪式定在二号厅，他们希望整体朴素庄重。"],
                                       ["The family wrote last night with photographs and a few words about their loved one; "
                                        "their mail is below.", "The family's note is below. The service is in Hall 2 and they "
                                        "would like everything kept simple."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！", "辛苦了"], ["With thanks,", "Many thanks,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["治丧服务协调 · 慈恩殡仪"], ["Service Coordinator · Hollowmere Funeral Care"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["24小时服务热线 400-8%d"], ["24-hour line 0161 4%d"]) % rng.randrange(100000, 999999), 12, grey,
           "meta")
    y += 76
    family = d[3]
    fmail = rng.choice(["home", "family", "jz"]) + str(rng.randrange(10, 99)) + rng.choice(["@163.com", "@outlook.com", "@gmail.com"])
    c.text(x, y, fit(c, ui(rng, k, ["在 2025年12月15日 21:18，{n} <{m}> 写道："], ["On Mon 15 Dec 2025 at 21:18, {n} <{m}> wrote:"])
                     .format(n=family, m=fmail), 12, w), 12, grey, "meta")
    y += 24
    text = pick(rng, k, ["您好，{n}老人的照片和生平简介我整理好放在附件里了。老人一辈子喜欢书法和松树，告别仪式希望简单庄重，"
                         "来的多是老同事。还想确认一下当天家属几点到、需要带什么。谢谢您这几天的照顾。",
                         "您好，{n}老人的照片都在附件里。来宾大概八十位，我们希望仪式上能放老人生前喜欢的几首老歌。请问时间还有没有调整？"],
                    ["Hello, I've attached photographs of {n} and a short account of their life. They loved the allotment and "
                     "the brass band. We'd like the day to be simple; most of the guests will be old friends from the works. "
                     "What time should the family arrive? Thank you for all your kindness this week."])
    qlines = wrap(c, text.format(n=d[2]), 13, w - 20)
    c.rect(x, y - 2, 3, min(len(qlines), 8) * 20 + 2, mix(grey, (255, 255, 255), 0.4))
    for line in qlines[:8]:
        if y > c.h - 30:
            break
        c.text(x + 14, y, line, 13, grey, "meta")
        y += 20
    return c, k["truth"]


def cx_print_request(rng, scale, fonts):
    """A funeral home system open on a print and design request: label and value rows with the applicant, the item,
    its size and the date it is needed, the designer handling it and who approves; the reason holding the ask; the
    funeral arrangement it belongs to beside it, with the one it is for, the family contact and the arranger; the
    signed-in user in the top bar."""
    k = content93(rng, *novel.item(rng, RECORD93), no_size=0.1, no_deadline=0.1)
    c = Canvas(1260, 780, scale, (240, 241, 243), fonts)
    fg, grey, rule = (32, 34, 40), (110, 116, 126), (224, 226, 230)
    accent = rng.choice([(70, 84, 110), (96, 72, 96), (40, 96, 96)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.2))
    c.text(22, 15, ui(rng, k, ["慈恩殡仪 · 治丧服务管理系统"], ["Hollowmere · Arrangements"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(340, 18, ui(rng, k, ["服务单   礼厅排期   车辆   库存   印制需求"], ["Arrangements   Halls   Vehicles   Stock   Print"]), 13,
           (220, 224, 232), "chrome")
    c.text_right(c.w - 22, 18, ui(rng, k, ["{n} · 退出"], ["{n} · Sign out"]).format(n=d[5]), 12, (255, 255, 255), "meta")
    c.text(24, 68, ui(rng, k, ["印制需求 > 需求详情"], ["Print > Request detail"]), 12, grey, "chrome")
    px, pw = 24, 730
    c.rect(px, 92, pw, 672, (255, 255, 255), radius=6)
    title = ui(rng, k, ["印制与设计需求"], ["Print and design request"])
    c.text(px + 24, 110, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 113, ui(rng, k, ["待设计"], ["Awaiting design"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 144, ui(rng, k, ["编号 YZ-2025-%04d"], ["Ref PR-25-%04d"]) % rng.randrange(1, 9999), 12, grey, "meta")
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["申请部门"], ["Department"]), pick(rng, k, ["礼仪部", "服务中心", "馆务办公室"],
                                                               ["Ceremonies", "Family services", "Front office"]), "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需用时间"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["承办设计"], ["Handled by"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-12-16 08:55"], ["16 Dec 2025, 08:55"]), "time")]
    y = 176
    for i, (label, value, role) in enumerate(rows):
        c.rect(px + 16, y - 8, pw - 32, 36, (248, 248, 250) if i % 2 else (255, 255, 255))
        field(c, px + 30, y + 1, label, fit(c, value, 14, pw - 220), 14, fg, grey, role, 150)
        y += 36
    y += 16
    c.text(px + 30, y, ui(rng, k, ["需求说明"], ["Reason"]), 14, grey, "chrome")
    c.rect(px + 30, y + 26, pw - 60, 148, (250, 250, 251), radius=4, outline=rule)
    why = pick(rng, k, ["新馆区启用后家属常常找不到礼厅，现有的标识也旧了。", "年底检查前要把馆内的物料统一换新。"],
               ["Families keep losing their way since the new wing opened, and the old pieces are worn.",
                "Everything on the premises should be refreshed before the year-end inspection."])
    lines_at(c, px + 44, y + 38, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 90, 1.6)
    y += 192
    c.text(px + 30, y, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome")
    c.text(px + 180, y, pick(rng, k, ["现场照片.jpg · 旧版标识.pdf"], ["site_photos.jpg · current_signs.pdf"]), 13, accent, "meta")
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 92, sw, 340, (255, 255, 255), radius=6)
    c.text(sx + 20, 110, ui(rng, k, ["关联服务单"], ["Linked arrangement"]), 15, fg, "chrome", bold=True)
    c.text(sx + 20, 138, ui(rng, k, ["FS-2025-%04d"], ["AR-25-%04d"]) % rng.randrange(1, 9999), 12, grey, "meta")
    facts = [(ui(rng, k, ["逝者"], ["Deceased"]), d[3]),
             (ui(rng, k, ["家属联系人"], ["Family contact"]), d[2]),
             (ui(rng, k, ["礼厅"], ["Hall"]), pick(rng, k, ["二号厅 · 松风厅", "一号厅 · 清风厅"], ["Hall 2 · Cedar", "Hall 1 · Willow"])),
             (ui(rng, k, ["仪式时间"], ["Service"]), ui(rng, k, ["12月20日 10:00"], ["20 Dec, 10:00"])),
             (ui(rng, k, ["礼仪顾问"], ["Arranger"]), d[4])]
    y = 170
    for label, value in facts:
        c.text(sx + 20, y, label, 12, grey, "chrome")
        c.text(sx + 20, y + 18, fit(c, value, 14, sw - 40), 14, fg, "meta")
        y += 50
    c.rect(sx, 450, sw, 314, (255, 255, 255), radius=6)
    c.text(sx + 20, 468, ui(rng, k, ["流转记录"], ["History"]), 15, fg, "chrome", bold=True)
    log = [(k["asker"], ui(rng, k, ["提交了需求"], ["submitted the request"]), ui(rng, k, ["12-16 08:55"], ["16 Dec 08:55"])),
           (d[1], ui(rng, k, ["同意，转 {n} 处理"], ["approved, passed to {n}"]).format(n=d[0]), ui(rng, k, ["12-16 09:30"],
                                                                                                    ["16 Dec 09:30"]))]
    y = 504
    for who, what, when in log:
        c.circle(sx + 20, y + 4, 10, accent)
        c.text(sx + 40, y, fit(c, who, 13, sw - 60), 13, fg, "meta", bold=True)
        end = lines_at(c, sx + 40, y + 22, what, 12, fg, "meta", sw - 60)
        c.text(sx + 40, end + 4, when, 11, grey, "time")
        y += 104
    return c, k["truth"]


def cx_season_sheet(rng, scale, fonts):
    """A memorial park's shared sheet for the spring grave-visiting season: number, item, size / quantity, finish by,
    owner, raised-by and notes columns; the other rows are errands, one row is the asker's design request with its
    size and date in their cells; the formula bar shows the item cell selected in that row; the sheet's owner and
    who else is in it shown at the top."""
    k = content93(rng, *novel.item(rng, SHEET93), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 480, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(34, 110, 70), (70, 90, 140), (120, 90, 50)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (255, 255, 255))
    c.rect(14, 8, 26, 28, accent, radius=3)
    title = ui(rng, k, ["恒念园 · 清明祭扫保障工作表"], ["Yewmere Memorial Park · spring visits prep"])
    c.text(52, 6, title, 15, fg, "chrome")
    c.text(52, 26, ui(rng, k, ["所有者：{n} · 上次修改 2分钟前"], ["Owner: {n} · edited 2 min ago"]).format(n=d[0]), 10, grey, "meta")
    c.text_right(c.w - 130, 14, ui(rng, k, ["{n} 等 2 人在编辑"], ["{n} + 1 editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 28, accent, radius=14)
    c.text(c.w - 84, 12, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 44, c.w, 30, (243, 244, 246))
    c.text(16, 51, ui(rng, k, ["文件   编辑   查看   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]), 12, fg, "chrome")
    heads = ui(rng, k, [["#", "事项", "规格/数量", "完成时限", "负责人", "提出人", "备注"]],
               [["#", "Task", "Size / qty", "Finish by", "Owner", "Raised by", "Notes"]])
    widths = [50, 380, 170, 200, 150, 150, 200]
    x0, y0 = 46, 112
    target = rng.randrange(1, 5)
    ask = asked(rng, k, size=False, deadline=False)
    cell = "B%d" % (target + 2)
    c.rect(0, 74, c.w, 30, (255, 255, 255))
    c.rect(0, 104, c.w, 1, rule)
    c.text(12, 81, cell, 12, fg, "chrome")
    c.rect(60, 78, 1, 22, rule)
    c.text(70, 81, "fx", 12, grey, "chrome")
    c.text(100, 81, fit(c, ask, 12, c.w - 120), 12, fg, "meta")
    c.rect(0, y0 - 4, c.w, 22, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0, "ABCDEFG"[i], 10, grey, "chrome")
        c.rect(x, y0 - 4, 1, 22, rule)
        x += w
    errands = pick(rng, k, [[("临时停车场划线", "2处"), ("祭扫日志愿者排班", "40人"), ("摆渡车租赁", "3辆"), ("鲜花摊位搭建", "12个"),
                             ("广播词录音", "1条")]],
                   [[("Mark out overflow parking", "2 areas"), ("Volunteer rota for the weekend", "40 people"),
                     ("Shuttle bus hire", "3 buses"), ("Flower stall gazebos", "12"), ("Tannoy announcement", "1")]])
    notes = pick(rng, k, [["已联系物业", "", "等报价", "", "已完成"]], [["Site team told", "", "Awaiting quote", "", "Done"]])
    dates = ui(rng, k, [["3月20日", "3月25日", "3月18日", "3月28日", "3月22日"]], [["20 Mar", "25 Mar", "18 Mar", "28 Mar", "22 Mar"]])
    rows = [[errands[i][0], errands[i][1], dates[i], d[1 + i % 4], d[1 + (i + 2) % 4], notes[i], "meta"] for i in range(5)]
    rows.insert(target, [ask, dash(k["size_text"]), dash(due(k)), ui(rng, k, ["待分配"], ["Unassigned"]) if rng.random() < 0.4 else d[4],
                         k["asker"], ui(rng, k, ["设计需求"], ["Design job"]), "body"])
    y = y0 + 18
    for n, r in enumerate([heads[1:] + ["chrome"]] + rows):
        cells = [[str(n) if n else heads[0]]] + [wrap(c, r[col], 13, widths[col + 1] - 16) or [""] if col < 3
                                                 else [fit(c, r[col], 13, widths[col + 1] - 14)] for col in range(6)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.12), outline=rule)
            role = r[6]
            if role == "body":
                role = "sender" if col == 5 else "meta" if col in (0, 4, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if r[6] == "body":
            c.rect(x0 + widths[0] - 1, y - 1, widths[1] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(x0 + widths[0], y, widths[1], rh, None, outline=(26, 115, 232))
        y += rh
    c.rect(0, c.h - 30, c.w, 30, (243, 244, 246))
    for i, tab in enumerate(ui(rng, k, [["筹备事项", "园区分区", "联系电话"]], [["Prep", "Sections", "Contacts"]])):
        c.rect(50 + i * 120, c.h - 30, 116, 30, (255, 255, 255) if i == 0 else (243, 244, 246))
        c.text(66 + i * 120, c.h - 23, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_service_doc(rng, scale, fonts):
    """A service sheet's draft in an online document, its comment column open: the sheet names the one it is for,
    who leads the service, who gives the eulogy and who speaks for the family; a comment on the eulogy line, the
    asker's comment on the title asking for the design work with the designer @-mentioned and the designer's reply
    under it, a resolved comment; the last editor and a viewer named in the top bar."""
    k = content93(rng, *novel.item(rng, DOC93))
    c = Canvas(1280, 820, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(60, 90, 150), (110, 80, 60), (70, 110, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(18, 14, 28, 30, accent, radius=3)
    c.text(58, 10, ui(rng, k, ["悼念仪式程序单（草稿）"], ["Service sheet (draft)"]), 16, fg, "chrome")
    c.text(58, 34, ui(rng, k, ["最近编辑：{n} · 今天 09:40"], ["Last edit by {n} · today 09:40"]).format(n=d[5]), 11, grey, "meta")
    c.text_right(c.w - 130, 21, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[0]), 12, grey, "meta")
    c.rect(c.w - 110, 13, 92, 32, accent, radius=16)
    c.text(c.w - 88, 19, ui(rng, k, ["分享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 58, c.w, 1, rule)
    px, pw = 50, 760
    c.rect(px, 80, pw, 760, (255, 255, 255), outline=rule)
    heading = pick(rng, k, ["{n} 追悼会", "沉痛悼念 {n}"], ["In loving memory of {n}", "A service for {n}"]).format(n=d[3])
    c.rect(px + 56, 118, c.width(heading, 23, True) + 6, 36, mix((255, 255, 255), accent, 0.2))
    c.text(px + 59, 121, heading, 23, fg, "meta", bold=True)
    c.text(px + 59, 168, pick(rng, k, ["2025年12月20日 上午十时 · 慈恩殡仪二号厅"], ["Saturday 20 December, 11am · Hollowmere Chapel"]),
           13, grey, "time")
    steps = pick(rng, k, [[("一、奏哀乐，全体肃立", ""), ("二、主持人致辞", "{a}"), ("三、向遗体三鞠躬", ""), ("四、致悼词", "{b}"),
                           ("五、家属代表答谢", "{c}"), ("六、瞻仰遗容，告别", "")]],
                  [[("Music on entry", ""), ("Welcome and opening words", "{a}"), ("Reading", ""), ("Eulogy", "{b}"),
                    ("A few words from the family", "{c}"), ("Committal and closing music", "")]])
    y = 212
    anchors = []
    for step, who in steps:
        c.text(px + 62, y, step, 15, fg, "meta")
        if who:
            c.text_right(px + pw - 60, y, who.format(a=d[1], b=d[2], c=d[4]), 15, fg, "meta")
        anchors.append(y)
        y += 44
    y += 14
    c.text(px + 59, y, ui(rng, k, ["备注"], ["Notes"]), 17, fg, "meta", bold=True)
    lines_at(c, px + 59, y + 34, pick(rng, k, ["来宾请于九点四十分前到场签到，仪式结束后乘车前往墓园。"],
                                          ["Guests are asked to arrive by 10.40; cars to the cemetery leave after the service."]),
             13, fg, "meta", pw - 120)
    cx = px + pw + 28
    cw = c.w - cx - 22
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    comments = [(k["asker"], ask, 110, "body", [(d[0], pick(rng, k, ACKS93, EN_ACKS93))]),
                (d[1], pick(rng, k, ["悼词控制在五分钟内吧？", "这里加上单位名称"], ["Can we keep the eulogy to five minutes?",
                                                                   "Add where he worked here?"]), anchors[3], "meta", []),
                (d[5], pick(rng, k, ["日期已和家属核对", "地点已改"], ["Date checked with the family", "Venue corrected"]), anchors[5] + 40,
                 "resolved", [])]
    comment_cards(c, rng, k, comments, (cx, cw), (fg, grey, accent, rule), face, when93)
    return c, k["truth"]


def cx_order_form_photo(rng, scale, fonts):
    """A funeral home's printed order form for memorial print, filled in by pen and photographed on the counter: the
    one who orders (the asker) with a phone number and relationship, the one it is for, the item, its size and the
    date it is wanted, the staff member who took the order and the designer it goes to; the asker signs at the foot."""
    k = content93(rng, *novel.item(rng, FORM93), no_size=0.15)
    c = Canvas(860, 900, scale, (238, 236, 230), fonts)
    ink = (34, 34, 38)
    pen = rng.choice([(30, 46, 120), (36, 36, 40), (20, 70, 110)])
    d = k["decoys"]
    title = pick(rng, k, ["慈恩殡仪服务中心 · 纪念印制品订购单"], ["HOLLOWMERE FUNERAL CARE · MEMORIAL PRINT ORDER"])
    c.text((c.w - c.width(title, 21, True)) / 2, 50, title, 21, ink, "meta", bold=True)
    c.text(70, 96, pick(rng, k, ["地址：松风路 18 号　电话：0571-8866 2120"], ["12 Chapel Row, Ashby · 01530 412 880"]), 12, ink, "meta")
    c.text_right(790, 96, "No. %05d" % rng.randrange(1, 99999), 13, (170, 40, 40), "meta")
    c.rect(60, 124, 740, 2, ink)
    lw = 150
    relation = pick(rng, k, ["子女", "配偶", "孙辈", "兄弟姐妹"], ["Child", "Spouse", "Grandchild", "Sibling"])
    phone = "1%d" % rng.randrange(3000000000, 9999999999) if not k["english"] else "07%d %d" % (rng.randrange(100, 999),
                                                                                                  rng.randrange(100000, 999999))
    rows = [(pick(rng, k, ["订购人"], ["Ordered by"]), k["asker"], "sender"),
            (pick(rng, k, ["联系电话"], ["Telephone"]), phone, "meta"),
            (pick(rng, k, ["与逝者关系"], ["Relationship"]), relation, "meta"),
            (pick(rng, k, ["逝者姓名"], ["Deceased"]), d[3], "meta"),
            (pick(rng, k, ["告别日期"], ["Date of service"]), pick(rng, k, ["12月20日"], ["20 December"]), "time"),
            (pick(rng, k, ["品名"], ["Item"]), k["deliverable"], "meta"),
            (pick(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (pick(rng, k, ["取件时间"], ["Wanted by"]), dash(due(k)), "body")]
    y = 150
    for label, value, role in rows:
        c.text(74, y, label + ("：" if not k["english"] else ":"), 15, ink, "chrome")
        c.rect(74 + lw, y + 26, 560, 1, (120, 118, 110))
        pen_text(c, HAND93, 84 + lw, y - 2, fit(c, value, 19, 540), 19, pen, role)
        y += 46
    y += 8
    c.text(74, y, pick(rng, k, ["其他要求："], ["Other wishes:"]), 15, ink, "chrome")
    wishes = pick(rng, k, ["照片用我们带来的那张，底色素一点", "字写大一些，来的老人多", "生卒年月请再核对一遍"],
                  ["Please use the photo we brought in, plain background", "Large lettering, many elderly guests",
                   "Please double-check the dates"])
    lines = wrap(c, wishes, 19, 620)
    yy = y + 34
    for i in range(3):
        c.rect(74, yy + 26 + i * 38, 710, 1, (120, 118, 110))
    for line in lines[:3]:
        pen_text(c, HAND93, 84, yy - 2, line, 19, pen, "body")
        yy += 38
    y += 34 + 3 * 38 + 20
    c.rect(60, y, 740, 1, ink)
    y += 18
    c.text(74, y, pick(rng, k, ["以下由本馆填写"], ["For office use"]), 13, ink, "chrome", bold=True)
    y += 32
    c.text(74, y, pick(rng, k, ["接单人："], ["Taken by:"]), 15, ink, "chrome")
    pen_text(c, HAND93, 84 + 100, y - 2, d[0], 19, pen, "meta")
    c.text(440, y, pick(rng, k, ["设计："], ["Designer:"]), 15, ink, "chrome")
    pen_text(c, HAND93, 440 + 100, y - 2, d[1], 19, pen, "meta")
    y += 56
    c.text(74, y, pick(rng, k, ["订购人签字："], ["Signature of orderer:"]), 15, ink, "chrome")
    sx = 74 + c.width(pick(rng, k, ["订购人签字："], ["Signature of orderer:"]), 15) + 20
    c.rect(sx, y + 26, 260, 1, (120, 118, 110))
    pen_text(c, HAND93, sx + 10, y - 4, k["asker"], 21, pen, "sender")
    c.text(560, y, pick(rng, k, ["日期：12月16日"], ["Date: 16/12"]), 15, ink, "time")
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_forum(rng, scale, fonts):
    """A memorial park group's staff forum, a thread in the board for design requests: the opening post with the
    asker's author column and the byline 'posted by', the request in it; replies under it where a moderator
    @-mentions the designer and the designer answers quoting the post; the signed-in user in the header."""
    k = content93(rng, *novel.item(rng, FORUM93))
    c = Canvas(1180, 860, scale, (234, 236, 238), fonts)
    fg, grey, rule = (34, 38, 44), (112, 118, 128), (214, 218, 224)
    accent = rng.choice([(52, 94, 84), (80, 70, 120), (110, 80, 50)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, accent)
    c.text(28, 18, ui(rng, k, ["恒念园集团 · 员工论坛"], ["Yewmere Group · Staff forum"]), 19, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 28, 24, ui(rng, k, ["欢迎，{n}　消息(2)　退出"], ["Welcome, {n}   Messages (2)   Log out"]).format(n=d[5]), 12,
                 (236, 240, 238), "meta")
    c.text(28, 80, ui(rng, k, ["论坛首页 › 园区事务 › 宣传与设计需求"], ["Forum › Park business › Publicity & design requests"]), 12,
           grey, "chrome")
    subject = pick(rng, k, ["【求助】{d}", "{d}，谁有空？"], ["[Request] {d}", "{d} - anyone free?"]).format(d=k["deliverable"])
    c.text(28, 108, fit(c, subject, 20, c.w - 60), 20, fg, "meta", bold=True)
    c.text(28, 140, ui(rng, k, ["查看 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(30, 300), 12, grey, "meta")

    def post(y, who, role_line, floor, stamp, body, role, quote=None):
        lines = wrap(c, body, 14, c.w - 290)
        qlines = wrap(c, quote[1], 12, c.w - 320)[:2] if quote else []
        h = max(170, 70 + len(lines) * 24 + (46 + 18 * len(qlines) if quote else 0) + 24)
        c.rect(20, y, c.w - 40, h, (255, 255, 255), outline=rule)
        c.rect(20, y, 180, h, (246, 247, 248))
        c.rect(200, y, 1, h, rule)
        face(c, 70, y + 20, 64, who)
        c.text(36, y + 96, fit(c, who, 13, 150), 13, accent, "sender" if role == "body" else "meta", bold=True)
        c.text(36, y + 118, role_line, 11, grey, "meta")
        c.text(36, y + 136, ui(rng, k, ["帖子 %d"], ["Posts %d"]) % rng.randrange(3, 400), 11, grey, "meta")
        by = ui(rng, k, ["{n} 发表于 {t}"], ["Posted by {n} on {t}"]).format(n=who, t=stamp)
        c.text(220, y + 14, by, 12, grey, "sender" if role == "body" else "meta")
        c.text_right(c.w - 36, y + 14, floor, 12, grey, "chrome")
        c.rect(220, y + 38, c.w - 276, 1, rule)
        yy = y + 52
        if quote:
            c.rect(220, yy, c.w - 276, 24 + 18 * len(qlines), (244, 245, 247), outline=rule)
            c.text(232, yy + 6, ui(rng, k, ["引用 {n} 的帖子："], ["Quote from {n}:"]).format(n=quote[0]), 11, grey, "meta")
            for j, q in enumerate(qlines):
                c.text(232, yy + 22 + j * 18, q, 12, grey, "meta")
            yy += 36 + 18 * len(qlines)
        for line in lines:
            c.text(220, yy, line, 14, fg, role)
            yy += 24
        return y + h + 12

    body = pick(rng, k, ["各位好，", "大家好，"], ["Hello all,", "Hi everyone,"]) + "\n" + asked(rng, k, joined=rng.random() < 0.5) + "\n" + \
        pick(rng, k, ["素材已放在共享盘“园区宣传”里。", "有问题随时找我。"], ["Photos are in the park publicity folder.", "Shout if you need anything."])
    y = post(170, k["asker"], pick(rng, k, ["客户服务中心", "墓园管理处"], ["Family services", "Grounds office"]), ui(rng, k, ["楼主"], ["#1"]),
             ui(rng, k, ["2025-12-15 09:12"], ["15 Dec 2025 09:12"]), body, "body")
    y = post(y, d[1], ui(rng, k, ["版主"], ["Moderator"]), ui(rng, k, ["2楼"], ["#2"]),
             ui(rng, k, ["2025-12-15 10:03"], ["15 Dec 2025 10:03"]),
             "@%s %s" % (d[0], pick(rng, k, ["这个你能接吗？", "麻烦看下排期"], ["could you pick this up?", "can you fit this in?"])), "meta")
    if y + 180 < c.h:
        post(y, d[0], ui(rng, k, ["品牌设计"], ["Design"]), ui(rng, k, ["3楼"], ["#3"]), ui(rng, k, ["2025-12-15 11:20"], ["15 Dec 2025 11:20"]),
             pick(rng, k, ["收到，我这周排进去", "好的，活动时间地点定了再发我一下"], ["I'll fit it in this week", "Send me the final times and venue"]),
             "meta", quote=(k["asker"], asked(rng, k, size=False, deadline=False)))
    return c, k["truth"]


def cx_shared_folder(rng, scale, fonts):
    """A cloud drive's 'shared with me' list dimmed behind a dialog: the list's rows name who shared each folder, one
    named after the one a service is for; the dialog says the asker shared a folder with the signed-in user, carries
    her note with the request, and lists who has access."""
    k = content93(rng, *novel.item(rng, SHARE93))
    c = Canvas(1240, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (108, 112, 122), (228, 230, 234)
    accent = rng.choice([(26, 115, 232), (0, 120, 110), (120, 80, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (250, 250, 252))
    c.text(24, 18, ui(rng, k, ["云笺网盘"], ["Cloudquill Drive"]), 18, accent, "chrome", bold=True)
    c.rect(240, 12, 520, 36, (236, 238, 242), radius=18)
    c.text(264, 21, ui(rng, k, ["在网盘中搜索"], ["Search in Drive"]), 13, grey, "chrome")
    face(c, c.w - 56, 12, 36, d[5])
    for i, m in enumerate(ui(rng, k, [["我的网盘", "与我共享", "最近", "已加星标", "回收站"]],
                             [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(8, 84 + i * 38, 200, 32, mix((255, 255, 255), accent, 0.16), radius=16)
        c.text(32, 90 + i * 38, m, 13, fg, "chrome", bold=i == 1)
    x0 = 240
    c.text(x0, 80, ui(rng, k, ["与我共享"], ["Shared with me"]), 20, fg, "chrome")
    heads = ui(rng, k, [["名称", "共享者", "共享日期"]], [["Name", "Shared by", "Date shared"]])
    xs = [x0, x0 + 520, x0 + 760]
    for xx, h in zip(xs, heads):
        c.text(xx, 126, h, 12, grey, "chrome", bold=True)
    c.rect(x0, 150, c.w - x0 - 30, 1, rule)
    folders = pick(rng, k, [["{n} 告别仪式照片", "殡葬服务价格表 2026", "礼厅布置参考", "清明值班表", "车辆保养记录", "墓碑刻字样稿"]],
                   [["{n} - service photos", "Price list 2026", "Hall dressing ideas", "Spring visits rota", "Fleet servicing log",
                     "Headstone lettering proofs"]])
    sharers = [d[2], d[0], d[1], d[4], d[2], k["asker"]]
    y = 162
    for i, (f, who) in enumerate(zip(folders, sharers)):
        c.rect(x0 + 2, y + 2, 20, 16, mix(accent, (255, 255, 255), 0.4), radius=3)
        c.text(x0 + 34, y, fit(c, f.format(n=d[3]), 14, 460), 14, fg, "meta")
        c.text(xs[1], y, fit(c, who, 13, 220), 13, fg, "meta")
        c.text(xs[2], y, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (16 - i), 13, grey, "time")
        c.rect(x0, y + 32, c.w - x0 - 30, 1, rule)
        y += 48
    # the dialog
    note = asked(rng, k, joined=rng.random() < 0.6)
    mw = 560
    nlines = wrap(c, note, 14, mw - 80)
    verb = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    mh = 344 + len(nlines) * 22
    mx, my = (c.w - mw) / 2 + 60, max(70, (c.h - mh) / 2)
    dim93(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=12)
    face(c, mx + 28, my + 26, 44, k["asker"])
    i = verb.index(k["asker"])
    xx = mx + 86
    if verb[:i]:
        c.text(xx, my + 36, verb[:i], 16, fg, "meta", bold=True)
        xx += c.width(verb[:i], 16, True)
    c.text(xx, my + 36, k["asker"], 16, fg, "sender", bold=True)
    xx += c.width(k["asker"], 16, True)
    c.text(xx, my + 36, verb[i + len(k["asker"]):], 16, fg, "meta", bold=True)
    c.text_right(mx + mw - 20, my + 14, "×", 20, grey, "chrome")
    c.rect(mx + 28, my + 86, mw - 56, 44, (246, 247, 249), radius=6)
    c.rect(mx + 42, my + 100, 20, 16, mix(accent, (255, 255, 255), 0.4), radius=3)
    c.text(mx + 74, my + 98, fit(c, pick(rng, k, ["{d} 素材", "{d} 文字和照片"], ["{d} - material", "{d} - words and photos"])
                                 .format(d=k["deliverable"]), 14, mw - 120), 14, fg, "meta")
    y = my + 150
    c.rect(mx + 28, y - 4, 3, len(nlines) * 22 + 4, grey)
    for line in nlines:
        c.text(mx + 42, y, line, 14, fg, "body")
        y += 22
    y += 16
    c.text(mx + 28, y, ui(rng, k, ["有权访问的人"], ["People with access"]), 12, grey, "chrome", bold=True)
    y += 24
    people = [(k["asker"], ui(rng, k, ["所有者"], ["Owner"])), (d[4], ui(rng, k, ["可编辑"], ["Editor"])),
              (d[5] + ui(rng, k, ["（你）"], [" (you)"]), ui(rng, k, ["可编辑"], ["Editor"]))]
    for who, right in people:
        face(c, mx + 28, y, 24, who)
        c.text(mx + 62, y + 3, fit(c, who, 13, mw - 200), 13, fg, "meta")
        c.text_right(mx + mw - 28, y + 3, right, 12, grey, "chrome")
        y += 30
    bw = 110
    for j, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bx = mx + mw - 28 - bw * (j + 1) - 12 * j
        c.rect(bx, my + mh - 52, bw, 34, accent if j == 0 else (240, 241, 244), radius=17)
        c.text(bx + (bw - c.width(b, 13)) / 2, my + mh - 44, b, 13, (255, 255, 255) if j == 0 else fg, "chrome")
    return c, k["truth"]


LOOKS93 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS93, "novel93.")
