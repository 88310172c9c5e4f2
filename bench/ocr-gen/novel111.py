#!/usr/bin/python3 -B
"""A hundred-and-eleventh group of screens, all from costume and prop rental
houses (the hire shop's floor staff in a group chat on a phone, a hire desk's
mail in a three-pane client with a drama teacher's earlier mail forwarded
under it, the rental system's list of internal jobs, a design request form
open in a pop-up over the bookings calendar, the season's hire catalogue
draft in an online document with its comment column, a printed internal memo
signed by hand and photographed, the staff intranet's feed with a post and
its comments, the hire counter's returns check-in with notifications stacked
over it), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel111.py --out DIR [--seed novel111] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel111.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON111 = "文庞樊殷贺龚常乔颜邵"
RARE111 = "顿郏"
GIVEN111 = ["绮罗", "云裳", "织锦", "翎羽", "绣春", "青罗", "裁云", "映红", "黛眉", "若绡", "霓衣", "锦裁", "彩衣"]
EN_FIRST111 = ["Prospero", "Titania", "Oberon", "Viola", "Orsino", "Benvolio", "Portia", "Malvolio", "Antigonus", "Hermia"]
EN_LAST111 = ["Threadgold", "Cutmore", "Lacewell", "Buttonshaw", "Tailyour", "Silkwood", "Velvick", "Mothersole", "Thimbleby",
              "Tuckett", "Wardrop", "Gussett"]
PINYIN111 = ["Wen Qiluo", "Pang Yunshang", "Fan Zhijin", "Yin Lingyu", "Gong Xiuchun", "Qiao Qingluo"]

ASKS111 = ["租赁部想请设计帮忙做个{d}", "{d}可以排进设计吗", "门店这边需要一份{d}，麻烦了", "能否请设计同学出个{d}"]
EN_ASKS111 = ["Could design whip up a {d} for us?", "The hire desk needs a {d}", "Any room in the studio for a {d}?",
              "The counter would love a {d}"]
# shop walls and store bays are measured large, tags and counter cards small, catalogues as pages, the web shop in pixels
LARGE111 = ([("A1 挂墙立式", "A1"), ("72×190厘米", "72cm×190cm"), ("宽2.8米 高1.9米", "2.8m×1.9m"), ("640×1750mm", "640mm×1750mm")],
            [("A1, portrait hang", "A1"), ("72 x 190 cm", "72cm×190cm"), ("2.8 m wide and 1.9 m tall", "2.8m×1.9m"),
             ("640 x 1750 mm", "640mm×1750mm")])
SMALL111 = ([("55×95毫米", "55mm×95mm"), ("A7 横版覆哑膜", "A7"), ("60×110mm", "60mm×110mm"), ("8×13cm", "8cm×13cm")],
            [("55 x 95 mm", "55mm×95mm"), ("A7 landscape, matt laminated", "A7"), ("60 by 110mm", "60mm×110mm")])
PAGE111 = ([("A4 骑马钉 32页", "A4"), ("218×285毫米", "218mm×285mm"), ("A5 风琴三折", "A5")],
           [("A4, saddle-stitched, 32pp", "A4"), ("218 x 285 mm", "218mm×285mm"), ("A5, folded in three", "A5")])
SCREEN111 = ([("1242*1660 竖版", "1242×1660"), ("790*300", "790×300"), ("1206*2622", "1206×2622")],
             [("1242 x 1660 pixels, upright", "1242×1660"), ("790 by 300 px", "790×300"), ("1206 by 2622 px", "1206×2622")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT111 = [(("万圣节变装租赁海报", "变装租赁海报"), ("Halloween costume hire poster", "costume hire poster"), [LARGE111, SCREEN111]),
           (("橱窗陈列背景画", "橱窗陈列"), ("shop window display backdrop", "window display"), [LARGE111]),
           (("衣架尺码分隔牌", "尺码分隔牌"), ("set of rail size divider cards", "size divider"), [SMALL111])]
MAIL111 = [(("校园演出服租赁宣传单", "演出服租赁"), ("school play costume hire flyer", "school play"), [PAGE111, SMALL111]),
           (("剧组合作价目册", "合作价目册"), ("film and TV rate book", "rate book"), [PAGE111]),
           (("剧组道具租赁展架", "道具租赁展架"), ("production props hire roll-up stand", "roll-up stand"), [LARGE111]),
           (("圣诞剧演出服套装宣传页", "圣诞剧演出服"), ("nativity play costume sets leaflet", "nativity"), [PAGE111, SMALL111])]
JOBS111 = [(("归还须知吊牌", "归还须知"), ("returns and care hang tag", "care hang tag"), [SMALL111]),
           (("押金说明台卡", "押金说明"), ("deposit terms counter card", "deposit terms"), [SMALL111]),
           (("道具仓货架标识", "货架标识"), ("set of prop store bay signs", "bay signs"), [LARGE111, SMALL111])]
FORM111 = [(("年会造型套餐宣传页", "年会造型套餐"), ("office party outfit package leaflet", "outfit package"), [PAGE111, SCREEN111]),
           (("汉服写真套餐海报", "汉服写真"), ("period portrait package poster", "portrait package"), [LARGE111, SCREEN111]),
           (("剧组取货须知单", "取货须知"), ("crew collection instructions sheet", "collection instructions"), [PAGE111, SMALL111])]
DOC111 = [(("秋冬租赁目录封面", "目录封面"), ("autumn and winter hire catalogue cover", "catalogue cover"), [PAGE111]),
          (("目录分类隔页", "分类隔页"), ("set of catalogue section divider pages", "section divider"), [PAGE111]),
          (("租赁价目表", "租赁价目"), ("costume hire price card", "hire price card"), [PAGE111, SMALL111])]
MEMO111 = [(("试衣间镜面贴", "镜面贴"), ("changing cubicle mirror sticker", "mirror sticker"), [SMALL111, LARGE111]),
           (("营业时间门牌", "营业时间"), ("opening hours door plate", "door plate"), [SMALL111, LARGE111]),
           (("道具仓安全告示", "安全告示"), ("prop store safety notice", "safety notice"), [LARGE111])]
FEED111 = [(("变装派对套餐长图", "变装派对套餐"), ("fancy dress party bundle graphic", "party bundle"), [SCREEN111]),
           (("圣诞老人服出租海报", "圣诞老人服"), ("Father Christmas suit hire poster", "Father Christmas suit"), [LARGE111, SCREEN111]),
           (("道具开箱视频封面", "开箱视频封面"), ("prop unboxing video thumbnail", "unboxing"), [SCREEN111])]
SHARE111 = [(("网店首页横幅", "网店首页横幅"), ("web shop home banner", "web shop banner"), [SCREEN111]),
            (("线上预约试装页头图", "预约试装"), ("online try-on booking header", "try-on booking"), [SCREEN111]),
            (("新到戏服图册", "新到戏服"), ("new costume arrivals album", "arrivals album"), [PAGE111, SCREEN111])]

SIZE_FORMS111 = ["做成{s}的", "画幅做成{s}", "{s}大小就好"]
EN_SIZE_FORMS111 = ["finishing at {s}", "sized up as {s}", "measuring {s} once printed"]
DEADLINES111 = [("万圣节变装派对前", "万圣节变装派对"), ("10月28日下午四点前", "10月28日下午四点"), ("剧组周三来取货前", "剧组周三来取货"),
                ("换季盘点前", "换季盘点"), ("校园戏剧节彩排前", "校园戏剧节彩排"), ("下礼拜四午饭前", "下礼拜四午饭")]
EN_DEADLINES111 = [("before the Halloween fitting rush", "Halloween fitting rush"), ("by half four on the 28th", "half four on the 28th"),
                   ("before the film crew's Wednesday pickup", "film crew's Wednesday pickup"),
                   ("by the panto dress rehearsal", "panto dress rehearsal"), ("before the seasonal stocktake", "seasonal stocktake")]
DEADLINE_FORMS111 = ["{t}得挂进店里", "{t}把稿子交来", "务必{t}做好"]
EN_DEADLINE_FORMS111 = ["could it be done {t}?", "hopefully wrapped up {t}", "we'd want final artwork {t}"]
CHATTER111 = ["三号衣架那件斗篷的拉链要补", "干洗店下午来收衣服", "仓库的假发头模不够用了", "道具剑和盾要重新喷漆", "二号试装间的灯泡坏了"]
EN_CHATTER111 = ["The cloak on rail 3 needs its zip mended", "Dry cleaner collects at three", "We're short of wig stands in the store",
                 "Prop swords want a fresh coat of silver"]
ACKS111 = ["好的，先拍几件衣服给我参考", "收到，今晚出草图", "明白，我翻翻去年的物料", "可以，文案你们定好发我"]
EN_ACKS111 = ["Sure, send me a few costume shots", "I'll pencil something tonight", "Let me dig through the old costume shots",
              "Happy to, send the wording once it's settled"]


person111 = novel.person_of(EN_FIRST111, EN_LAST111, PINYIN111, ["Wen", "Pang", "Fan"], RARE111, COMMON111, GIVEN111, rare_share=0.02)


WORDS111 = dict(person=person111, asks=(ASKS111, EN_ASKS111), deadlines=(DEADLINES111, EN_DEADLINES111),
                size_forms=(SIZE_FORMS111, EN_SIZE_FORMS111), deadline_forms=(DEADLINE_FORMS111, EN_DEADLINE_FORMS111),
                mend=novel.as_written)


content111 = novel.content_of(WORDS111, EN_FIRST111, EN_LAST111)


def when111(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "15:37", "昨天 20:26"], ["just now", "9 min ago", "3:37 PM", "Yesterday 8:26 PM"])


def others111(rng, k, n):
    """n more people of the screen (customers, shop staff) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person111)


HAND111 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_floor_group(rng, scale, fonts):
    """The hire shop's floor staff in a group chat on a phone: a system line of the group notice changed by a
    colleague, a voice message, someone @-mentioning another, a customer's chat forwarded as a record card by a
    colleague, then the asker (her name over her bubbles) asking for the design work; a colleague answers quoting
    her; the phone's owner writes on the right, unnamed."""
    k = content111(rng, *novel.item(rng, CHAT111))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["锦翎租赁·门店群(%d)"], ["Motley & Mask floor (%d)"]) % rng.randrange(9, 40), "chrome")
    y = 86
    system = ui(rng, k, ["{a} 修改了群公告", "{a} 撤回了一条消息"], ["{a} changed the group notice", "{a} unsent a message"]).format(a=d[4])
    c.rect((c.w - c.width(system, 11) - 16) / 2, y - 2, c.width(system, 11) + 16, 20, mix(th["bg"], fg, 0.08), radius=4)
    c.text((c.w - c.width(system, 11)) / 2, y, system, 11, grey, "meta")
    y += 32
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    customer = others111(rng, k, 1)[0]
    context = pick(rng, k, ["跟大家说个事", "今天又有好几拨客人问起", "店长让我来群里说一下"],
                   ["Quick one for everyone", "Several customers asked about it again today", "The manager asked me to post this here"])
    items = [(d[1], "voice", "meta"),
             (d[2], "@%s %s" % (d[3], pick(rng, k, CHATTER111, EN_CHATTER111)), "meta"),
             ("time", when111(rng, k), "time"),
             (d[5], "record", "meta"),
             (k["asker"], context, "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS111, EN_ACKS111), "quote"))
    items.append(("me", pick(rng, k, ["我下班前把尺码表发群里", "好的，辛苦两位"], ["I'll post the size chart before I go", "Thanks both"]),
                  "meta"))
    if sum(len(wrap(c, p, 14, 230)) for p in parts) > 4:
        items = items[:2] + items[4:]  # a long request leaves no room for the forwarded record
    prev = None
    for name, text, role in items:
        if y > c.h - 120:
            break
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name == "me":
            face(c, c.w - 48, y, 36, d[0])
            y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            continue
        if name != prev:
            face(c, 12, y, 36, name)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            y += 16
        prev = name
        if text == "voice":
            c.rect(56, y, 120, 38, th["other"], radius=8)
            c.text(68, y + 10, "))) ", 13, fg, "chrome")
            c.text(130, y + 10, '14"', 13, fg, "meta")
            y += 50
            continue
        if text == "record":
            title = ui(rng, k, ["与客户{n}的聊天记录"], ["Chat with customer {n}"]).format(n=customer)
            lines = pick(rng, k, ["{n}：下个月要借二十套民国学生装", "{n}：能送到学校吗？"],
                         ["{n}: we need twenty 1920s outfits next month", "{n}: can you deliver to the school?"]).format(n=customer)
            c.rect(56, y, 250, 96, th["other"], radius=8)
            c.text(68, y + 10, fit(c, title, 13, 226), 13, fg, "meta", bold=True)
            c.text(68, y + 34, fit(c, lines, 11, 226), 11, grey, "meta")
            c.rect(68, y + 64, 226, 1, mix(th["other"], fg, 0.15))
            c.text(68, y + 72, ui(rng, k, ["聊天记录"], ["Chat history"]), 10, grey, "chrome")
            y += 108
            continue
        if role == "quote":
            quote, reply = text.split("\n")
            y = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta") + 4
            c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 4, quote, 11, grey, "meta")
            y += 34
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 12
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_desk_mail(rng, scale, fonts):
    """The hire desk's mail in a three-pane client: folders, a message list with the open mail selected among
    others, and the reading pane with From (the asker), To (the designer, signed in) and Cc rows, the request with
    her signature, and a drama teacher's or production's earlier mail forwarded under it."""
    k = content111(rng, *novel.item(rng, MAIL111), no_size=0.1)
    c = Canvas(1320, 820, scale, (246, 246, 248), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (222, 224, 229)
    accent = rng.choice([(150, 40, 90), (40, 100, 170), (30, 120, 90)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.2))
    c.text(20, 14, ui(rng, k, ["锦翎邮箱"], ["Motley & Mask Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(260, 10, 360, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(274, 16, ui(rng, k, ["搜索邮件、联系人"], ["Search mail and people"]), 12, (240, 240, 244), "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, (255, 255, 255), "meta")
    # folders
    c.rect(0, 50, 180, c.h - 50, (238, 238, 242))
    c.rect(16, 66, 148, 34, accent, radius=17)
    c.text(46, 73, ui(rng, k, ["写邮件"], ["New mail"]), 13, (255, 255, 255), "chrome")
    folders = ui(rng, k, [["收件箱  %d", "星标邮件", "已发送", "草稿箱", "剧组订单", "已归档"]],
                 [["Inbox  %d", "Starred", "Sent", "Drafts", "Production hires", "Archive"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(8, 116, 164, 32, mix((238, 238, 242), accent, 0.15), radius=6)
        c.text(24, 123 + i * 36, f.replace("%d", str(rng.randrange(3, 40))), 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 180, 340
    c.rect(lx, 50, lw, c.h - 50, (255, 255, 255))
    c.rect(lx + lw, 50, 1, c.h - 50, rule)
    c.text(lx + 18, 64, ui(rng, k, ["收件箱"], ["Inbox"]), 15, fg, "chrome", bold=True)
    subject = pick(rng, k, ["请设计：{d}", "关于{d}的设计需求"], ["Design request: {d}", "A {d}, please"]).format(d=k["deliverable"])
    others = others111(rng, k, 2)
    entries = [(d[4], pick(rng, k, ["十月排班表", "干洗账单核对"], ["October rota", "Dry-cleaning invoice"]), False),
               (k["asker"], subject, True),
               (others[0], pick(rng, k, ["租借合同已签回", "询价：维多利亚礼服"], ["Hire agreement signed", "Quote: Victorian gowns"]), False),
               (d[5], pick(rng, k, ["仓库消防检查通知", "新到一批假发"], ["Store fire check", "New wigs arrived"]), False),
               (others[1], pick(rng, k, ["归还延期申请", "发票抬头修改"], ["Late return request", "Invoice address change"]), False)]
    times = ui(rng, k, [["09:12", "10:48", "昨天", "昨天", "周一"]], [["09:12", "10:48", "Yesterday", "Yesterday", "Mon"]])
    y = 96
    for (who, subj, open_), t in zip(entries, times):
        if open_:
            c.rect(lx, y, lw, 76, mix((255, 255, 255), accent, 0.12))
            c.rect(lx, y, 4, 76, accent)
        c.text(lx + 18, y + 10, fit(c, who, 13, lw - 110), 13, fg, "sender" if open_ else "meta", bold=True)
        c.text_right(lx + lw - 14, y + 11, t, 11, grey, "time")
        c.text(lx + 18, y + 32, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 52, fit(c, pick(rng, k, ["您好，附件请查收……", "麻烦看一下……"], ["Hi, please see attached…", "Could you take a look…"]),
                                    11, lw - 36), 11, grey, "meta")
        c.rect(lx + 12, y + 76, lw - 24, 1, rule)
        y += 78
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 68, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    mail = "%s@%s" % (rng.choice(["hire", "desk", "shop"]), ui(rng, k, ["jinling-hire.cn"], ["motleyandmask.co.uk"]))
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 103, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), 104, fit(c, "<%s>" % mail, 12, 200), 12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 146, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["10月14日 周二 10:48"], ["Tue 14 Oct, 10:48"]), 12, grey, "time")
    c.rect(x, 172, w, 1, rule)
    y = 190
    teacher = d[3]
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    school = not any(w in k["truth"]["title_key"] for w in ("rate book", "roll-up", "价目册", "展架"))
    if school:
        context = pick(rng, k, ["下面是学校老师转来的邮件，学期末的演出基本都从我们这里租服装，想趁机做一下宣传。",
                                "又有学校来问演出服了，老师的邮件在下面。"],
                       ["Forwarding the teacher's mail below: most of the end-of-term plays rent from us, so it's a good moment "
                        "to remind schools we're here.", "Another school is asking about costumes, their teacher's mail is below."])
    else:
        context = pick(rng, k, ["剧组那边又来问道具和价格了，制片的邮件转给你看看。", "最近影视剧组的询价多起来了，下面是其中一封。"],
                       ["Another production has been asking about props and rates, their coordinator's mail is below.",
                        "We're getting more enquiries from film crews lately; here's one of them."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thank you,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["锦翎服装道具租赁 · 租赁前台"], ["Hire Desk · Motley & Mask Costume Hire"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 021-6%d"], ["Tel 0117 %d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    omail = ui(rng, k, ["drama@hongxing-school.cn"], ["drama@ashcombe.sch.uk"]) if school else \
        ui(rng, k, ["prod@qingyu-films.cn"], ["office@kestrelhill-films.co.uk"])
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("日期：", "2025年10月10日 16:20"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Date:", "Fri, 10 Oct 2025 at 16:20"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, fit(c, value.format(t=teacher, m=omail, a=k["asker"]), 12, w - 80), 12, grey, "meta")
        y += 20
    y += 8
    if school:
        quoted = pick(rng, k, ["您好，我们12月的英语剧要演《小妇人》，需要女装十二套、男装六套，另外想借一盏油灯和两个旧皮箱。请问怎么预约试装？"],
                      ["Hello, our December play is Little Women: we need twelve dresses and six suits, plus an oil lamp and two "
                       "old trunks. How do we book a fitting?"])
    else:
        quoted = pick(rng, k, ["您好，我们11月在松江开机，需要民国时期的街景道具：黄包车一辆、报摊一个、老式电话三部，租期约三周，请报价。"],
                      ["Hello, we start shooting in November and need 1940s street props: a bicycle, a newsstand and three "
                       "old telephones, for about three weeks. Could you send us your rates?"])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 4, teacher, 13, grey, "meta")
    return c, k["truth"]


def cx_jobs_list(rng, scale, fonts):
    """The rental system's list of internal jobs (mending, cleaning, buying, design): number, type, job, size,
    needed-by, requested-by, handler and status columns; one row is the asker's design job with its size and date in
    their cells, the rest colleagues' errands; the row under the pointer shows its actions; the signed-in user at
    the top."""
    k = content111(rng, *novel.item(rng, JOBS111), no_size=0.1, no_deadline=0.1)
    c = Canvas(1440, 600, scale, (242, 243, 246), fonts)
    fg, grey, rule = (34, 36, 44), (112, 116, 126), (224, 226, 232)
    accent = rng.choice([(170, 50, 80), (60, 90, 180), (190, 120, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.rect(0, 52, c.w, 1, rule)
    c.rect(18, 12, 28, 28, accent, radius=6)
    c.text(56, 15, ui(rng, k, ["锦翎租赁管理系统"], ["Motley & Mask Hire Manager"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 60, 18, ui(rng, k, ["{n}（店长）"], ["{n} (Manager)"]).format(n=d[5]), 13, fg, "meta")
    face(c, c.w - 48, 10, 32, d[5])
    c.rect(0, 53, 170, c.h - 53, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["工作台", "租赁订单", "库存衣物", "道具库", "内部需求", "客户", "报表"]],
                             [["Home", "Hire orders", "Costume stock", "Props", "Internal jobs", "Customers", "Reports"]])):
        if i == 4:
            c.rect(0, 66 + i * 40, 170, 38, mix((255, 255, 255), accent, 0.14))
            c.rect(0, 66 + i * 40, 4, 38, accent)
        c.text(24, 76 + i * 40, m, 13, fg, "chrome", bold=i == 4)
    px = 190
    c.text(px, 70, ui(rng, k, ["内部需求"], ["Internal jobs"]), 19, fg, "chrome", bold=True)
    xx = px
    for i, t in enumerate(ui(rng, k, [["全部", "设计", "缝补", "清洗", "采购"]], [["All", "Design", "Mending", "Cleaning", "Buying"]])):
        xx = chip(c, xx, 108, t, 12, (255, 255, 255) if i == 0 else fg, accent if i == 0 else (255, 255, 255), "chrome") + 8
    c.rect(c.w - 260, 104, 150, 30, (255, 255, 255), radius=4, outline=rule)
    c.text(c.w - 250, 110, ui(rng, k, ["搜索单号/事项"], ["Search jobs"]), 12, grey, "chrome")
    c.rect(c.w - 100, 104, 80, 30, accent, radius=4)
    c.text(c.w - 86, 110, ui(rng, k, ["+ 新建"], ["+ New"]), 12, (255, 255, 255), "chrome")
    heads = ui(rng, k, [["单号", "类型", "事项", "尺寸", "需用日期", "申请人", "经办人", "状态", "操作"]],
               [["No.", "Type", "Job", "Size", "Needed by", "Requested by", "Handler", "Status", ""]])
    widths = [84, 96, 280, 150, 170, 140, 130, 100, 90]
    kinds = ui(rng, k, [["缝补", "清洗", "采购", "设计"]], [["Mending", "Cleaning", "Buying", "Design"]])
    errands = pick(rng, k, [[(0, "第3架燕尾服袖口脱线", "6件", "10/16"), (1, "万圣节归还的斗篷统一干洗", "40件", "10/20"),
                             (2, "补购假发头模", "12个", "10/18"), (0, "动物玩偶服拉链更换", "3套", "10/22"),
                             (1, "婚纱裙摆去污", "2件", "10/17")]],
                   [[(0, "Tailcoats on rail 3, cuffs coming apart", "6", "16 Oct"), (1, "Dry-clean the cloaks back from Halloween", "40", "20 Oct"),
                     (2, "Buy more wig stands", "12", "18 Oct"), (0, "New zips in the animal suits", "3 sets", "22 Oct"),
                     (1, "Clean the hem of the bridal gown", "2", "17 Oct")]])
    states = ui(rng, k, [["已完成", "进行中", "待处理"]], [["Done", "In hand", "Open"]])
    rows = []
    for i, (t, job, qty, date) in enumerate(errands):
        rows.append(["J%04d" % rng.randrange(1000, 9999), kinds[t], job, qty, date, d[1 + i % 3],
                     rng.choice([d[4], others111(rng, k, 1)[0]]), rng.choice(states), "", "meta"])
    target = rng.randrange(1, 5)
    rows.insert(target, ["J%04d" % rng.randrange(1000, 9999), kinds[3], asked(rng, k, size=False, deadline=False), dash(k["size_text"]),
                         dash(due(k)), k["asker"], d[0] if rng.random() < 0.6 else ui(rng, k, ["待分配"], ["Unassigned"]), states[2], "",
                         "body"])
    hover = target if rng.random() < 0.5 else rng.choice([n for n in range(len(rows)) if n != target])
    x0, y = px, 152
    tw = sum(widths)
    c.rect(x0, y, tw, 40, (250, 250, 252), outline=rule)
    x = x0
    for h, w in zip(heads, widths):
        c.text(x + 10, y + 12, h, 12, grey, "chrome", bold=True)
        x += w
    y += 40
    for n, r in enumerate(rows):
        cells = [wrap(c, r[col], 13, widths[col] - 20) or [""] if col in (2, 3, 4, 5, 6) else [fit(c, r[col], 13, widths[col] - 20)]
                 for col in range(8)]
        rh = max(44, 18 + 20 * max(len(cell) for cell in cells))
        c.rect(x0, y, tw, rh, mix((255, 255, 255), accent, 0.07) if n == hover else (255, 255, 255))
        c.rect(x0, y + rh - 1, tw, 1, rule)
        x = x0
        for col, w in enumerate(widths[:8]):
            role = r[9]
            if role == "body":
                role = "sender" if col == 5 else "body" if col in (2, 3, 4) else "meta"
            if col == 7:
                colour = {0: (40, 140, 80), 1: (200, 130, 20)}.get(states.index(r[7]), accent)
                c.circle(x + 10, y + rh / 2 - 4, 8, colour)
                c.text(x + 24, y + rh / 2 - 10, cells[col][0], 13, fg, "meta")
            else:
                for j, line in enumerate(cells[col]):
                    c.text(x + 10, y + rh / 2 - 10 * len(cells[col]) + j * 20, line, 13, accent if col == 0 else fg, role)
            x += w
        c.text(x + 10, y + rh / 2 - 10, ui(rng, k, ["查看"], ["View"]), 13, accent, "chrome")
        if n == hover:
            c.text(x + 46, y + rh / 2 - 10, ui(rng, k, ["编辑"], ["Edit"]), 13, accent, "chrome")
        y += rh
    c.text(x0, y + 18, ui(rng, k, ["共 %d 条"], ["%d jobs"]) % len(rows), 12, grey, "chrome")
    c.text_right(x0 + tw, y + 18, ui(rng, k, ["< 1 >   10 条/页"], ["< 1 >   10 / page"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_request_modal(rng, scale, fonts):
    """A design request form open in a pop-up over the rental system's bookings calendar (customers' hires as bars
    across the week): the form's number and status, label and value rows (the asker as applicant, a designer as
    handler, the hire order and its customer, the size and the date it is needed), the description, and who last
    changed it in the footer."""
    k = content111(rng, *novel.item(rng, FORM111), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (248, 248, 250), fonts)
    fg, grey, rule = (30, 32, 40), (110, 114, 124), (222, 224, 230)
    accent = rng.choice([(120, 60, 160), (20, 120, 150), (200, 70, 60)])
    d = k["decoys"]
    # the calendar under the pop-up
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.text(20, 16, ui(rng, k, ["锦翎租赁 · 预约日历"], ["Motley & Mask · Bookings"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 18, ui(rng, k, ["登录：{n}"], ["Signed in: {n}"]).format(n=d[5]), 12, grey, "meta")
    days = ui(rng, k, [["周一 13", "周二 14", "周三 15", "周四 16", "周五 17", "周六 18", "周日 19"]],
              [["Mon 13", "Tue 14", "Wed 15", "Thu 16", "Fri 17", "Sat 18", "Sun 19"]])
    cw = (c.w - 40) / 7
    for i, day in enumerate(days):
        c.text(20 + i * cw + 10, 70, day, 13, grey, "chrome", bold=True)
        c.rect(20 + i * cw, 96, 1, c.h - 110, rule)
    customers = others111(rng, k, 6)
    for i, cust in enumerate(customers):
        start, span = rng.randrange(0, 5), rng.randrange(2, 4)
        span = min(span, 7 - start)
        bar = gen.AVATARS[i % len(gen.AVATARS)]
        c.rect(24 + start * cw, 110 + i * 100, span * cw - 8, 34, mix((255, 255, 255), bar, 0.35), radius=4)
        c.text(34 + start * cw, 118 + i * 100, fit(c, cust + ui(rng, k, [" · 取货"], [" · pickup"]), 12, span * cw - 30), 12, fg, "meta")
    # dimmed, then the pop-up
    shade = c.image.point(lambda v: int(v * 0.55))
    c.image.paste(shade)
    mx, mw, my = 290, 720, 70
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["经办人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["关联订单"], ["Hire order"]), "BK-%05d" % rng.randrange(10000, 99999), "meta"),
            (ui(rng, k, ["客户"], ["Customer"]), d[3], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["交付日期"], ["Due"]), dash(due(k)), "body")]
    why = pick(rng, k, ["{c}那边这次订得多，想顺便做一套物料在店里和网上用。", "最近来问这个套餐的客人不少，像{c}这样的老客也在问。"],
               ["{c} has booked a big order this time, and we'd like something for the shop and the website too.",
                "More people are asking about this package, regulars like {c} included."]).format(c=d[3])
    desc = wrap(c, why + "\n" + asked(rng, k, size=False, deadline=False), 14, mw - 64)
    half = (mw - 56) / 2
    lab = 90
    grid = []
    for i in range(0, len(rows), 2):
        cells = [wrap(c, v, 14, half - lab - 16) or ["—"] for _, v, _ in rows[i:i + 2]]
        grid.append(44 + 20 * (max(len(cell) for cell in cells) - 1))
    mh = 130 + sum(grid) + 50 + len(desc) * 24 + 30 + 70
    c.rect(mx + 3, my + 5, mw, mh, (70, 70, 78), radius=10)
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=10)
    no = "DR-2025-%04d" % rng.randrange(100, 9999)
    c.text(mx + 28, my + 24, ui(rng, k, ["设计需求单"], ["Design request"]), 18, fg, "chrome", bold=True)
    c.text(mx + 28, my + 54, no, 13, grey, "meta")
    chip(c, mx + 40 + c.width(no, 13), my + 52, ui(rng, k, ["待排期"], ["To schedule"]), 11, accent, mix((255, 255, 255), accent, 0.15),
         "chrome")
    c.text_right(mx + mw - 24, my + 20, "×", 22, grey, "chrome")
    c.rect(mx, my + 88, mw, 1, rule)
    c.text(mx + 28, my + 100, fit(c, k["deliverable"], 15, mw - 56), 15, fg, "meta", bold=True)
    y = my + 136
    for gi, i in enumerate(range(0, len(rows), 2)):
        for col, (label, value, role) in enumerate(rows[i:i + 2]):
            xx = mx + 28 + col * half
            c.text(xx, y + 1, label, 13, grey, "chrome")
            if role != "body" and value in (k["asker"], d[0]):
                face(c, xx + lab, y - 2, 22, value)
                c.text(xx + lab + 28, y, fit(c, value, 14, half - lab - 40), 14, fg, role)
            else:
                for j, line in enumerate(wrap(c, value, 14, half - lab - 16) or ["—"]):
                    c.text(xx + lab, y + j * 20, line, 14, fg, role)
        y += grid[gi]
    c.rect(mx + 28, y, mw - 56, 1, rule)
    y += 14
    c.text(mx + 28, y, ui(rng, k, ["需求说明"], ["Description"]), 13, grey, "chrome")
    y += 26
    c.rect(mx + 28, y - 6, mw - 56, len(desc) * 24 + 14, (250, 250, 252), radius=4, outline=rule)
    for line in desc:
        c.text(mx + 36, y, line, 14, fg, "body" if line not in why else "meta")
        y += 24
    y += 24
    c.rect(mx, y, mw, 1, rule)
    c.text(mx + 28, y + 24, fit(c, ui(rng, k, ["最后修改：{n} · 今天 15:02"], ["Last edited by {n} · today 15:02"]).format(n=d[1]), 12,
                                mw - 300), 12, grey, "meta")
    for i, b in enumerate(ui(rng, k, [["取消", "保存"]], [["Cancel", "Save"]])):
        bx = mx + mw - 200 + i * 96
        c.rect(bx, y + 16, 84, 34, accent if i else (255, 255, 255), radius=5, outline=None if i else rule)
        c.text(bx + (84 - c.width(b, 13)) / 2, y + 24, b, 13, (255, 255, 255) if i else fg, "chrome")
    return c, k["truth"]


def cx_catalogue_doc(rng, scale, fonts):
    """The season's hire catalogue draft in an online document, its comment column open: the asker's comment on a
    heading asks for the design work and the designer replies under it; a colleague asks about the stock count and
    another's comment is resolved; the catalogue's table names the lead of each section; the doc's owner and a
    viewer at the top."""
    k = content111(rng, *novel.item(rng, DOC111))
    c = Canvas(1280, 860, scale, (243, 244, 246), fonts)
    fg, grey, rule = (32, 32, 38), (106, 108, 116), (224, 225, 229)
    accent = rng.choice([(150, 50, 110), (30, 110, 200), (40, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = ui(rng, k, ["2025 秋冬租赁目录（草稿）"], ["Autumn/Winter 2025 hire catalogue (draft)"])
    c.text(58, 9, title, 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 14:18 保存"], ["Owner: {n} · saved today 14:18"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 820, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, pick(rng, k, ["秋冬租赁目录"], ["Autumn/Winter hire catalogue"]), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、目录分类"], ["1. Sections"]), 17, fg, "meta", bold=True)
    y += 36
    heads = pick(rng, k, [["分类", "件数", "负责人"]], [["Section", "Pieces", "Lead"]])
    sections = pick(rng, k, [["民国学生装", "维多利亚礼服", "动物玩偶服", "兵器与盔甲道具"]],
                    [["1920s school uniforms", "Victorian gowns", "Animal suits", "Swords and armour props"]])
    leads = [d[1], d[2], d[3], d[0]]
    ty = y
    for i, (a, n, b) in enumerate([heads] + [(s, str(rng.randrange(12, 240)), "@" + l) for s, l in zip(sections, leads)]):
        c.rect(x, y, w, 32, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        c.rect(x + 280, y, 1, 32, rule)
        c.rect(x + 380, y, 1, 32, rule)
        c.text(x + 12, y + 8, a, 13, fg, "meta", bold=not i)
        c.text(x + 292, y + 8, n, 13, fg, "meta", bold=not i)
        c.text(x + 392, y + 8, fit(c, b, 13, w - 400), 13, accent if i else fg, "meta", bold=not i)
        y += 32
    y += 30
    heading2 = pick(rng, k, ["二、封面与版式"], ["2. Cover and layout"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading2, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading2, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["每个分类配一张整身照和三张细节照，模特照由仓库同事周末统一拍。价格和押金写在每页右下角。"],
                                   ["Each section gets one full-length shot and three close-ups; the store team shoots them all at the "
                                    "weekend. Prices and deposits go in the bottom corner of every page."]), 14, fg, "meta", w, 1.7)
    y += 20
    c.text(x, y, pick(rng, k, ["三、印刷与发放"], ["3. Printing and handing out"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["印一千册，门店前台放两百册，其余寄给合作的学校和剧团。"],
                           ["A thousand copies: two hundred on the counter, the rest posted to partner schools and theatre groups."]),
             14, fg, "meta", w, 1.7)
    comments = [(d[2], pick(rng, k, ["动物玩偶服的件数要等盘点完再填", "兵器道具能放进目录吗？"],
                            ["Animal suit numbers wait for the stock count", "Can the armour props go in at all?"]), 150, "meta", []),
                (d[3], pick(rng, k, ["件数已核对", "分类顺序已调整"], ["Counts checked", "Sections reordered"]), ty + 60, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS111, EN_ACKS111))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when111, y=74)
    return c, k["truth"]


def cx_memo_photo(rng, scale, fonts):
    """A printed internal memo of the rental house, photographed on the counter: the company's header, To (the
    studio's designer), Cc, date and subject rows, the typed body about a customer and the request, and the asker's
    signature in pen under it; the studio's received-by box signed by someone else in the corner."""
    k = content111(rng, *novel.item(rng, MEMO111), no_size=0.1, no_deadline=0.1)
    c = Canvas(960, 940, scale, (118, 96, 78), fonts)
    d = k["decoys"]
    ink = rng.choice([(24, 40, 130), (20, 20, 26)])
    print_ = (40, 40, 44)
    px, py, pw, ph = 50, 30, 790, 880
    c.rect(px + 7, py + 9, pw, ph, (84, 66, 52))
    c.rect(px, py, pw, ph, (251, 250, 246))
    x, w = px + 60, pw - 120
    c.text(x, py + 40, ui(rng, k, ["锦翎服装道具租赁有限公司"], ["MOTLEY & MASK COSTUME AND PROP HIRE LTD"]), 14, print_, "chrome", bold=True)
    title = ui(rng, k, ["内部联络单"], ["INTERNAL MEMO"])
    c.text(x, py + 66, title, 26, print_, "chrome", bold=True)
    c.rect(x, py + 110, w, 2, print_)
    rows = [(ui(rng, k, ["致："], ["To:"]), ui(rng, k, ["设计部 {n}"], ["{n}, Studio"]).format(n=d[0])),
            (ui(rng, k, ["抄送："], ["Cc:"]), "%s%s%s" % (d[1], ui(rng, k, ["、"], [", "]), d[2])),
            (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["2025年10月14日"], ["14 October 2025"])),
            (ui(rng, k, ["事由："], ["Re:"]), k["deliverable"])]
    y = py + 130
    lw = 80
    for label, value in rows:
        c.text(x, y, label, 15, print_, "chrome", bold=True)
        c.text(x + lw, y, fit(c, value, 15, w - lw), 15, print_, "meta")
        y += 32
    c.rect(x, y + 6, w, 1, print_)
    y += 30
    customer = d[3]
    context = pick(rng, k, ["上周{c}来还衣服时提到，店里很多地方找不到说明，客人要问好几遍。", "{c}那边反映，上次来取道具时不知道该去哪里办手续。"],
                    ["When {c} brought the costumes back last week, they said customers can't find anything explained in the "
                     "shop and have to ask twice.", "{c} told us they didn't know where to go when they came to collect the props."]
                    ).format(c=customer)
    y = lines_at(c, x, y, pick(rng, k, ["{n}：", "{n}，你好："], ["Dear {n},", "{n},"]).format(n=d[0]), 15, print_, "meta", w) + 6
    y = lines_at(c, x, y, context, 15, print_, "meta", w, 1.7) + 10
    y = lines_at(c, x, y, asked(rng, k, joined=True), 15, print_, "body", w, 1.7) + 10
    y = lines_at(c, x, y, pick(rng, k, ["请予支持，谢谢。"], ["Many thanks for your help."]), 15, print_, "meta", w) + 40
    sign = in_pen(c, HAND111, lambda cc: cc.width(k["asker"], 26))
    sx = x + w - max(sign, 160) - 20
    pen_text(c, HAND111, sx, y, k["asker"], 26, ink, "sender")
    pen_text(c, HAND111, sx, y + 44, ui(rng, k, ["10.14"], ["14/10"]), 18, ink, "time")
    y += 110
    # the studio's box, signed on receipt
    bx, by = x, max(y, py + ph - 170)
    c.rect(bx, by, 300, 110, None, outline=print_)
    c.text(bx + 12, by + 10, ui(rng, k, ["设计部签收："], ["Received by studio:"]), 13, print_, "chrome")
    pen_text(c, HAND111, bx + 40, by + 44, d[4], 22, ink, "meta")
    c.circle(bx + 190, by + 20, 80, (236, 200, 200))
    c.circle(bx + 196, by + 26, 68, (251, 250, 246))
    c.text(bx + 208, by + 48, ui(rng, k, ["已阅"], ["SEEN"]), 18, (200, 60, 60), "chrome", bold=True)
    c.text(x, py + ph - 40, ui(rng, k, ["本单一式两份，一份交设计部，一份由申请部门留存。"], ["Two copies: one to the studio, one kept by the sender."]),
           11, print_, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_feed(rng, scale, fonts):
    """The rental house's staff intranet on a channel's feed: a pinned notice by a manager, then the asker's post
    ("Posted by" her) with the request, a reference photo, likes naming colleagues, comments by the designer and by
    someone @-mentioning another; who is on the shop floor today in the side column; the signed-in user at the top."""
    k = content111(rng, *novel.item(rng, FEED111))
    c = Canvas(1240, 880, scale, (238, 239, 242), fonts)
    fg, grey, rule = (30, 32, 40), (108, 112, 122), (220, 222, 228)
    accent = rng.choice([(180, 60, 60), (50, 100, 180), (100, 70, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 15, ui(rng, k, ["锦翎内网"], ["Motley & Mask Staff Hub"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 62, 18, d[5], 13, (240, 240, 244), "meta")
    face(c, c.w - 50, 11, 32, d[5])
    c.rect(0, 54, 200, c.h - 54, (250, 250, 252))
    chans = ui(rng, k, [["# 全员通知", "# 设计需求", "# 仓库与道具", "# 前台", "# 休假登记"]],
               [["# everyone", "# design-requests", "# store-and-props", "# front-desk", "# time-off"]])
    for i, ch in enumerate(chans):
        if i == 1:
            c.rect(8, 72 + i * 38, 184, 34, mix((255, 255, 255), accent, 0.15), radius=6)
        c.text(22, 79 + i * 38, ch, 13, fg, "chrome", bold=i == 1)
    mx, mw = 224, 700
    c.text(mx, 72, chans[1], 18, fg, "chrome", bold=True)
    # the pinned notice
    c.rect(mx, 106, mw, 56, (255, 249, 225), radius=8, outline=(236, 220, 160))
    c.text(mx + 16, 114, ui(rng, k, ["置顶 · {n}"], ["Pinned by {n}"]).format(n=d[4]), 11, grey, "meta")
    c.text(mx + 16, 134, fit(c, pick(rng, k, ["设计需求请发在本频道，写清尺寸和日期。"], ["Please post design jobs here, with the size and the date."]),
                             13, mw - 32), 13, fg, "meta")
    # the post
    y = 178
    context = pick(rng, k, ["最近网店和门店都在推新套餐，客人问得多。", "这周末有个大型动漫展，很多人来租道具。"],
                    ["We're pushing the new bundles in the shop and online and people keep asking.",
                     "There's a big comic con this weekend and lots of people are hiring props."])
    text = context + "\n" + asked(rng, k, joined=rng.random() < 0.5)
    tl = wrap(c, text, 14, mw - 40)
    likes = ui(rng, k, ["{a}、{b} 等 %d 人觉得很赞"], ["{a}, {b} and %d others liked this"]).format(a=d[1], b=d[2]) % rng.randrange(3, 12)
    comments = [(d[0], pick(rng, k, ACKS111, EN_ACKS111)),
                (d[3], "@%s %s" % (d[4], pick(rng, k, CHATTER111, EN_CHATTER111)))]
    ch = sum(32 + 20 * len(wrap(c, t, 13, mw - 100)) for _, t in comments)
    ph = 70 + len(tl) * 24 + 150 + 60 + ch + 50
    c.rect(mx, y, mw, ph, (255, 255, 255), radius=8, outline=rule)
    face(c, mx + 18, y + 16, 40, k["asker"])
    byline = ui(rng, k, ["{n} 发布于 {c}"], ["Posted by {n} in {c}"]).format(n=k["asker"], c=chans[1])
    named(c, mx + 70, y + 18, fit(c, byline, 14, mw - 200), k["asker"], 14, fg, "meta", bold=True)
    c.text(mx + 70, y + 40, when111(rng, k), 11, grey, "time")
    yy = y + 72
    for line in tl:
        c.text(mx + 20, yy, line, 14, fg, "meta" if line in context else "body")
        yy += 24
    yy += 6
    c.rect(mx + 20, yy, 240, 134, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.45), radius=6)
    c.rect(mx + 100, yy + 20, 80, 100, mix((90, 40, 60), (255, 255, 255), 0.2), radius=30)
    c.text(mx + 274, yy + 112, ui(rng, k, ["参考图.jpg"], ["reference.jpg"]), 12, grey, "meta")
    yy += 150
    c.text(mx + 20, yy, fit(c, likes, 12, mw - 40), 12, grey, "meta")
    yy += 26
    c.rect(mx + 20, yy, mw - 40, 1, rule)
    yy += 12
    for who, t in comments:
        face(c, mx + 20, yy, 28, who)
        c.text(mx + 58, yy, fit(c, who, 13, mw - 200), 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 20, yy + 1, when111(rng, k), 11, grey, "time")
        yy = lines_at(c, mx + 58, yy + 22, t, 13, fg, "meta", mw - 100) + 12
    c.rect(mx + 20, yy, mw - 40, 32, (246, 247, 249), radius=16, outline=rule)
    c.text(mx + 36, yy + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 12, grey, "chrome")
    # who is on the floor today
    sx = mx + mw + 24
    sw = c.w - sx - 20
    staff = others111(rng, k, 3) + [d[1]]
    rng.shuffle(staff)
    c.rect(sx, 72, sw, 60 + len(staff) * 52, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 16, 88, ui(rng, k, ["今日当班"], ["On the floor today"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate(staff):
        face(c, sx + 16, 124 + i * 52, 30, who)
        c.text(sx + 56, 124 + i * 52, fit(c, who, 13, sw - 70), 13, fg, "meta")
        c.text(sx + 56, 143 + i * 52, pick(rng, k, ["前台", "仓库", "试装间"], ["Counter", "Store", "Fitting rooms"]), 11, grey, "meta")
    return c, k["truth"]


def cx_counter_toasts(rng, scale, fonts):
    """The hire counter's returns check-in (the customer's order, the costumes and props back with their condition,
    the deposit) with notifications stacked over the right side: a low-stock alert, "X shared a file with you" from
    the asker carrying her note with the request, a colleague mentioning the signed-in clerk in the shift handover."""
    k = content111(rng, *novel.item(rng, SHARE111))
    c = Canvas(1280, 680, scale, (236, 238, 242), fonts)
    fg, grey, rule = (30, 32, 40), (110, 114, 124), (220, 223, 228)
    accent = rng.choice([(170, 40, 80), (30, 110, 170), (200, 120, 20)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 52, (34, 38, 50))
    c.text(20, 15, ui(rng, k, ["锦翎租赁 · 前台收银"], ["Motley & Mask · Counter"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(300, 18, ui(rng, k, ["出租   归还   押金   会员"], ["Hire out   Returns   Deposits   Members"]), 13, (200, 204, 214), "chrome")
    c.text_right(c.w - 60, 18, ui(rng, k, ["操作员：{n}"], ["Clerk: {n}"]).format(n=me), 12, (230, 232, 238), "meta")
    face(c, c.w - 48, 10, 32, me)
    px, pw = 24, 780
    c.rect(px, 70, pw, c.h - 90, (255, 255, 255), radius=8)
    customer = others111(rng, k, 1)[0]
    c.text(px + 24, 88, ui(rng, k, ["归还登记  RT-%05d"], ["Return  RT-%05d"]) % rng.randrange(10000, 99999), 17, fg, "meta", bold=True)
    info = ui(rng, k, [[("客户", "{c}"), ("租期", "10月9日 – 10月13日"), ("押金", "¥1,200")]],
              [[("Customer", "{c}"), ("Hire", "9 Oct – 13 Oct"), ("Deposit", "£240")]])
    for i, (label, value) in enumerate(info):
        x = px + 24 + i * 250
        c.text(x, 126, label, 12, grey, "chrome")
        c.text(x, 146, fit(c, value.format(c=customer), 14, 230), 14, fg, "meta")
    heads = ui(rng, k, [["编号", "名称", "数量", "状况"]], [["Code", "Item", "Qty", "Condition"]])
    xs = [px + 24, px + 140, px + 480, px + 560]
    y = 190
    c.rect(px + 16, y - 8, pw - 32, 32, (246, 247, 250))
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 12, grey, "chrome", bold=True)
    y += 36
    things = pick(rng, k, [["民国长衫（藏青）", "旗袍 M码", "礼帽", "折扇道具", "油纸伞", "怀表道具"]],
                  [["Frock coat, navy", "Tea dress, size 12", "Top hat", "Folding fan", "Paper parasol", "Pocket watch prop"]])
    conds = ui(rng, k, [["完好", "需清洗", "轻微破损"]], [["Good", "Needs cleaning", "Slight damage"]])
    for t in things:
        c.text(xs[0], y, "C%04d" % rng.randrange(1000, 9999), 13, fg, "meta")
        c.text(xs[1], y, t, 13, fg, "meta")
        c.text(xs[2], y, str(rng.randrange(1, 4)), 13, fg, "meta")
        cond = rng.choice(conds)
        chip(c, xs[3], y - 2, cond, 11, fg, (226, 244, 230) if cond == conds[0] else (255, 240, 214), "meta")
        y += 40
        c.rect(px + 16, y - 12, pw - 32, 1, rule)
    c.text(px + 24, c.h - 60, ui(rng, k, ["应退押金 ¥1,080"], ["Deposit to refund £216"]), 15, fg, "meta", bold=True)
    c.rect(px + pw - 180, c.h - 68, 156, 38, accent, radius=6)
    c.text(px + pw - 150, c.h - 59, ui(rng, k, ["确认归还"], ["Confirm return"]), 14, (255, 255, 255), "chrome")
    # the notification stack
    nx, nw = c.w - 430, 400
    y = 66
    card, cfg, cgrey = (252, 252, 253), (26, 28, 34), (108, 112, 122)

    def toast(app, when, h, dot):
        c.rect(nx + 4, y + 6, nw, h, (150, 154, 164), radius=10)
        c.rect(nx, y, nw, h, card, radius=10, outline=rule)
        c.rect(nx + 14, y + 14, 18, 18, dot, radius=4)
        c.text(nx + 40, y + 14, app, 12, cgrey, "chrome")
        c.text_right(nx + nw - 14, y + 14, when, 11, cgrey, "time")
        return y + 42

    yy = toast(ui(rng, k, ["库存提醒"], ["Stock alert"]), ui(rng, k, ["现在"], ["now"]), 84, (220, 140, 30))
    c.text(nx + 14, yy, fit(c, pick(rng, k, ["燕尾服 L码 仅剩 2 套"], ["Tailcoat, large: 2 left"]), 14, nw - 28), 14, cfg, "meta", bold=True)
    c.text(nx + 14, yy + 22, fit(c, ui(rng, k, ["万圣节前预约已满 86%"], ["Halloween bookings 86% full"]), 12, nw - 28), 12, cgrey, "meta")
    y += 96
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["《%s 文案与参考》"], ["%s - copy and references"]) % k["deliverable"]
    note = asked(rng, k, joined=rng.random() < 0.6)
    vlines = wrap(c, verb, 14, nw - 28)
    nlines = wrap(c, note, 13, nw - 48)
    h = 42 + len(vlines) * 22 + 28 + len(nlines) * 20 + 14 + 46
    yy = toast(ui(rng, k, ["网盘"], ["Drive"]), ui(rng, k, ["4分钟前"], ["4m ago"]), h, (60, 130, 230))
    for line in vlines:
        named(c, nx + 14, yy, line, k["asker"], 14, cfg, "meta", bold=True)
        yy += 22
    c.text(nx + 14, yy, fit(c, doc, 13, nw - 28), 13, cgrey, "meta")
    yy += 28
    c.rect(nx + 14, yy - 4, 3, len(nlines) * 20 + 4, cgrey)
    for line in nlines:
        c.text(nx + 26, yy, line, 13, cfg, "body")
        yy += 20
    yy += 14
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = (nw - 42) / 2
        c.rect(nx + 14 + i * (bw + 14), yy, bw, 32, mix(card, cfg, 0.08 if i else 0.16), radius=6)
        c.text(nx + 14 + i * (bw + 14) + (bw - c.width(b, 13)) / 2, yy + 7, b, 13, cfg, "chrome")
    y += h + 12
    if y + 88 < c.h - 10:
        yy = toast(ui(rng, k, ["交接班"], ["Handover"]), ui(rng, k, ["25分钟前"], ["25m ago"]), 88, (90, 170, 90))
        c.text(nx + 14, yy, fit(c, ui(rng, k, ["{n} 在交班记录中提到了你"], ["{n} mentioned you in the handover"]).format(n=d[2]), 14,
                                nw - 28), 14, cfg, "meta", bold=True)
        c.text(nx + 14, yy + 22, fit(c, pick(rng, k, ["@{m} 晚班记得锁好道具仓", "@{m} 明早有剧组来取货"],
                                             ["@{m} lock the prop store on the late shift", "@{m} a film crew collects first thing"])
                                     .format(m=me), 13, nw - 28), 13, cfg, "meta")
    return c, k["truth"]


LOOKS111 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS111, "novel111.")
