#!/usr/bin/python3 -B
"""A thirty-second group of screens, all from media, publishing and
entertainment (a newspaper's page planner with the page's notes, a
publisher's title record with its cover brief, a film's key art brief open
in a PDF viewer, a game studio's art request queue, a record label's release
planner, a podcast's remote recording room with its chat, a TV newsroom's
rundown with a graphics order under it, a magazine's advertisement booking
form filled in by pen and scanned), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel32.py --out DIR [--seed novel32] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel32.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND, box_tick, scanned
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES32 = "尧母却郈羌弥邾蒿"
COMMON32 = "冯许曾蒋夏韩"
COMPOUND32 = ["公伯", "仉督", "相里", "乌孙"]
GIVEN32 = ["禾川", "墨言", "之恒", "照雪", "锦书", "燕妮", "春晖", "伟东", "亚楠", "静怡", "嘉木", "归帆", "新雨", "摘星", "映川",
           "素衣", "胜利", "小燕", "婷婷", "临溪", "照野", "柘", "翃", "玙", "曈"]
EN_FIRST32 = ["Montague", "Neville", "Ninian", "Sybil", "Theodora", "Alistair", "Ellery", "Tallulah", "Agatha", "Gervase",
              "Inigo", "Kit", "Merritt", "Norbert", "Pippa", "Una", "Vaughan"]
EN_LAST32 = ["Abercrombie", "Chetwynd", "Dunsford", "Elphinstone", "Fanshawe", "Isherwood", "Jellicoe", "Lethbridge",
             "Netherwood", "Rothwell", "Stonehouse", "Villiers", "Wetherby", "Ackroyd", "Cattermole", "Kershaw", "Lumsden",
             "Pickersgill", "Langridge", "Tattersall", "Delacourt", "Fairbrother", "Loxley", "Rackham"]
PINYIN32 = ["Xu Zhaoxue", "Zeng Jinshu", "Jiang Guifan", "Xia Moyan", "Han Yingchuan", "Feng Zhiheng"]

DELIVERABLES32 = [("栏目题花", "题花"), ("专栏头像插画", "专栏头像"), ("年度盘点长图", "盘点长图"), ("订阅推广海报", "订阅"),
                  ("活动现场背景板", "背景板")]
EN_DELIVERABLES32 = [("column header illustration", "column header"), ("subscription drive poster", "subscription"),
                     ("year-in-review long graphic", "year-in-review"), ("launch event backdrop", "event backdrop")]
# what each look's asker is most likely to want
PAGE32 = ([("跨版信息图", "信息图"), ("头版导读条", "导读条"), ("专题版头", "版头"), ("选情数据图表", "数据图表")],
          [("double-page infographic", "infographic"), ("front-page teaser strip", "teaser strip"),
           ("special report page head", "page head"), ("results chart", "results chart")])
COVER32 = ([("长篇小说封面", "封面"), ("精装护封", "护封"), ("丛书统一封面", "丛书"), ("新版腰封", "腰封")],
           [("front cover for the debut novel", "front cover"), ("hardback jacket", "jacket"),
            ("paperback reissue cover", "reissue"), ("series look for the essays", "series look")])
POSTER32 = ([("院线正式海报", "正式海报"), ("角色海报一组", "角色海报"), ("先导海报", "先导海报"), ("首映礼背景墙", "首映礼")],
            [("theatrical one-sheet", "one-sheet"), ("set of character posters", "character posters"),
             ("teaser poster", "teaser poster"), ("premiere backdrop", "premiere")])
GAME32 = ([("技能图标一套", "技能图标"), ("角色立绘", "立绘"), ("加载界面插画", "加载界面"), ("大厅活动入口图", "活动入口")],
          [("set of skill icons", "skill icons"), ("character splash art", "splash art"),
           ("loading screen illustration", "loading screen"), ("lobby event banner", "lobby event")])
MUSIC32 = ([("单曲封面", "单曲封面"), ("专辑封面", "专辑封面"), ("黑胶内页", "黑胶"), ("巡演海报", "巡演")],
           [("single artwork", "single artwork"), ("album cover", "album cover"), ("vinyl gatefold", "gatefold"),
            ("tour poster", "tour poster")])
PODCAST32 = ([("本期单集封面", "单集封面"), ("嘉宾预告图", "预告图"), ("音频波形视频背景", "波形")],
             [("episode artwork", "episode artwork"), ("guest announcement tile", "guest announcement"),
              ("audiogram background", "audiogram")])
TV32 = ([("新栏目片头包装", "片头"), ("台标角标", "角标"), ("人名条模板", "人名条"), ("天气预报背景", "天气")],
        [("graphics package for the new bulletin", "graphics package"), ("lower-third set", "lower-third"),
         ("election night studio backdrop", "studio backdrop"), ("weather map background", "weather map")])
AD32 = ([("整版广告", "整版"), ("半版横栏广告", "半版"), ("封二广告", "封二"), ("跨页广告", "跨页")],
        [("full-page ad", "full-page"), ("half-page ad", "half-page"), ("inside front cover ad", "inside front cover"),
         ("double-page spread ad", "spread")])

ASKS32 = ["想请设计做个{d}", "求一版{d}，拜托", "{d}得请美编出手了", "想约个{d}", "设计这边能排个{d}吗", "{d}需要你们支援一下"]
EN_ASKS32 = ["Could design mock up a {d}?", "We need a {d} for this one", "Can I book the team for a {d}?",
             "Hoping to get a {d} from you", "Would someone have room for a {d}?", "Putting my hand up for a {d}"]
# an editor briefs the cover in the house's own words
COVER_ASKS32 = (["{d}想请设计部出方案", "麻烦美编做个{d}", "{d}该启动了，拜托设计"],
                ["Could design start on the {d}?", "We're ready to brief the {d}",
                 "Please can the art department take on the {d}"])
# an advertiser asks the magazine's own studio to make the ad it booked
AD_ASKS32 = (["我们没有现成稿件，{d}请贵刊代为设计", "{d}由你们设计，辛苦", "{d}麻烦杂志社美编代做"],
             ["Please design the {d} for us", "We need your studio to create the {d}", "Could your team design our {d}?"])
SIZES32 = [("宽160 高220毫米", "160mm×220mm"), ("1242×1660", "1242×1660"), ("A2 直版", "A2"), ("宽2.2米×高1.1米", "2.2m×1.1m"),
           ("900*500", "900×500"), ("330×240mm", "330mm×240mm")]
EN_SIZES32 = [("160mm wide, 220mm deep", "160mm×220mm"), ("1242 by 1660", "1242×1660"), ("A2 upright", "A2"),
              ("2.2 x 1.1 m", "2.2m×1.1m"), ("330 x 240 mm", "330mm×240mm")]
# what pages, covers, posters, screens and sleeves measure
NEWS_SIZES32 = ([("330×120mm", "330mm×120mm"), ("宽160 高220毫米", "160mm×220mm"), ("半版 330×240mm", "330mm×240mm"),
                 ("双版 700×480mm", "700mm×480mm")],
                [("330 x 120 mm", "330mm×120mm"), ("160mm wide, 220mm deep", "160mm×220mm"),
                 ("700 x 480 mm across the spread", "700mm×480mm")])
BOOK_SIZES32 = ([("148*210毫米", "148mm×210mm"), ("A5", "A5"), ("140×203毫米", "140mm×203mm"), ("153×234mm", "153mm×234mm")],
                [("129 x 198 mm", "129mm×198mm"), ("Demy, 138 x 216 mm", "138mm×216mm"), ("153 x 234mm", "153mm×234mm")])
POSTER_SIZES32 = ([("宽70 高100厘米", "70cm×100cm"), ("B1 竖版", "B1"), ("4000*6000", "4000×6000"), ("宽6米 高3米", "6m×3m")],
                  [("70 by 100 cm", "70cm×100cm"), ("B1 portrait", "B1"), ("4000 x 6000 px", "4000×6000"), ("6m x 3m", "6m×3m")])
SCREEN_SIZES32 = ([("256×256", "256×256"), ("2048*1152", "2048×1152"), ("1920×1080", "1920×1080"), ("3840*2160 横版", "3840×2160")],
                  [("256 x 256", "256×256"), ("2048x1152", "2048×1152"), ("1920 x 1080", "1920×1080"),
                   ("3840 x 2160", "3840×2160")])
SQUARE_SIZES32 = ([("3000×3000", "3000×3000"), ("1600x1600", "1600×1600"), ("1080×1440", "1080×1440")],
                  [("3000 x 3000 px", "3000×3000"), ("1600 x 1600", "1600×1600"), ("1080 x 1440", "1080×1440")])
SLEEVE_SIZES32 = (SQUARE_SIZES32[0] + [("12寸 315×315mm", "315mm×315mm")],
                  SQUARE_SIZES32[1] + [("12-inch sleeve, 315 x 315 mm", "315mm×315mm")])
AD_SIZES32 = ([("215×280mm 含出血", "215mm×280mm"), ("190×120毫米", "190mm×120mm"), ("430×280mm", "430mm×280mm")],
              [("215 x 280 mm trim", "215mm×280mm"), ("190 x 120 mm", "190mm×120mm"), ("430 x 280 mm", "430mm×280mm")])
SIZE_FORMS32 = ["尺寸卡{s}", "画面控制在{s}", "按{s}来做", "尺幅定{s}"]
EN_SIZE_FORMS32 = ["trim {s}", "final art at {s}", "coming out at {s}", "sized {s}"]
DEADLINES32 = [("周四截稿前", "周四截稿"), ("12月22号", "12月22号"), ("下周一上午十点前", "下周一上午十点"), ("发布前", "发布"),
               ("后天中午", "后天中午"), ("本周日晚十点前", "本周日晚十点"), ("72小时内", "72小时"), ("元旦假期前", "元旦假期")]
EN_DEADLINES32 = [("ahead of Thursday's launch", "Thursday's launch"), ("by 22 Dec", "22 Dec"),
                  ("before the Monday edit meeting", "Monday edit meeting"), ("by noon on the 28th", "noon on the 28th"),
                  ("inside of three business days", "three business days"), ("by Friday lunchtime", "Friday lunchtime")]
DEADLINE_FORMS32 = ["{t}我这边要排进去", "{t}交稿就行", "最好{t}给我", "{t}赶得上不"]
EN_DEADLINE_FORMS32 = ["{t} if you can", "ideally landing {t}", "{t}, no later", "any hope of seeing it {t}?"]
CHATTER32 = ["印厂说今晚机器要检修", "谁拿了三楼的样报", "晚班编辑会推到九点", "图片库账号又过期了", "演播室灯光下午调试"]
EN_CHATTER32 = ["Press hall tour moved to 3pm", "Who took the spare proofs?", "Picture desk login expired again",
                "Late edit meeting is at nine", "Studio B lighting check after lunch"]
ACKS32 = ["好，先给你两个版式", "收到，晚上出小样", "明白，图片发我", "行，明早前搞定"]
EN_ACKS32 = ["Cool, roughs by tonight", "Sure, send me the picture refs", "Locking it in", "I'll have a first pass after lunch"]


def person32(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST32)
        return first + (" " + rng.choice(EN_LAST32) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN32) if rng.random() < 0.5 else rng.choice(EN_FIRST32) + " " + rng.choice(COMMON32)
    if r < 0.26:
        return rng.choice(COMPOUND32) + rng.choice(GIVEN32)
    surname = rng.choice(COMMON32) if rng.random() < 0.55 else rng.choice(SURNAMES32)
    return surname + rng.choice(GIVEN32)


def mend32(form, deadline_text):
    """This group's phrasings read with each of its deadlines as they are."""
    return form


WORDS32 = dict(person=person32, deliverables=(DELIVERABLES32, EN_DELIVERABLES32), asks=(ASKS32, EN_ASKS32),
               sizes=(SIZES32, EN_SIZES32), deadlines=(DEADLINES32, EN_DEADLINES32),
               size_forms=(SIZE_FORMS32, EN_SIZE_FORMS32), deadline_forms=(DEADLINE_FORMS32, EN_DEADLINE_FORMS32), mend=mend32)


def content32(rng, deliverables=None, sizes=None, asks=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables, sizes and asks where given. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS32, deliverables=deliverables or WORDS32["deliverables"], sizes=sizes or WORDS32["sizes"],
                 asks=asks or WORDS32["asks"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST32, EN_LAST32, (1, 3))
    return k


def byline(c, x, y, who, tag, size, fg, tag_fg, tag_bg, role):
    """A poster's name in bold with a small role chip after it."""
    c.text(x, y, who, size, fg, role, bold=True)
    chip(c, x + 6 + c.width(who, size, True), y - 3, tag, size - 3, tag_fg, tag_bg, "chrome")


def stamps32(rng, k, n, spread=150):
    """n times of day within spread minutes, earliest first, as the screen's language writes them."""
    start = rng.randrange(9 * 60, 21 * 60 - spread)
    minutes = sorted(start + m for m in rng.sample(range(spread), n))
    if k["ui_en"]:
        return ["%d:%02d %s" % ((m // 60 - 1) % 12 + 1, m % 60, "AM" if m < 720 else "PM") for m in minutes]
    return ["%02d:%02d" % divmod(m, 60) for m in minutes]


def thread(c, rng, k, x, y, w, posts, colours, gap=18):
    """Posts of a side thread, each an avatar, a byline with its role chip, a stamp and the text; the asker's text is
    the request. Returns the bottom."""
    fg, grey, chip_bg = colours
    for (who, tag, text), stamp in zip(posts, stamps32(rng, k, len(posts))):
        mine = who == k["asker"]
        dot(c, x, y, 30, rng, who)
        byline(c, x + 40, y, who, tag, 13, fg, fg, chip_bg, "sender" if mine else "meta")
        c.text(x + 40, y + 20, stamp, 11, grey, "time")
        y = lines_at(c, x + 40, y + 42, text, 13, fg, "body" if mine else "meta", w - 40, 1.55) + gap
    return y


# ---------------------------------------------------------------- looks

def flatplan(c, rng, k, x, y, page, accent, fg, grey, rule):
    """The section's eight pages as small sheets with their blocks, the open one outlined."""
    sections = ui(rng, k, [["要闻", "要闻", "本地", "本地", "经济", "经济", "文体", "广告"]],
                  [["News", "News", "Local", "Local", "Business", "Business", "Sport", "Advert"]])
    for i in range(8):
        px, py = x + (i % 2) * 114, y + (i // 2) * 166
        c.rect(px, py, 104, 150, (255, 255, 255), outline=accent if i == page else rule)
        c.rect(px + 8, py + 26, 88, 42, (222, 224, 229))
        c.rect(px + 8, py + 76, 42, 64, (232, 234, 238))
        c.rect(px + 54, py + 76, 42, 64, (226, 230, 236) if i != 7 else mix(accent, (255, 255, 255), 0.7))
        c.text(px + 8, py + 6, "A%d" % (i + 1), 11, accent if i == page else fg, "chrome", bold=True)
        c.text(px + 36, py + 7, sections[i], 10, grey, "chrome")
    return sections[page]


def bf_page_plan(rng, scale, fonts):
    """A newspaper's page planning system on tomorrow's edition: the section's flatplan, the open page's stories with
    their reporters, lengths and art, and the page's notes where its page editor asks the design desk for a graphic,
    the night editor and the designer around it."""
    k = content32(rng, PAGE32, NEWS_SIZES32)
    c = Canvas(1320, 820, scale, (236, 238, 241), fonts)
    fg, grey, rule = (28, 30, 36), (110, 114, 124), (216, 219, 224)
    accent = rng.choice([(178, 30, 40), (20, 70, 140), (30, 110, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (34, 38, 46))
    c.text(20, 14, ui(rng, k, ["采编排版系统 · 明日 A 叠"], ["Pageline · Tomorrow, section A"]), 16, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["截版 22:30 · 夜班"], ["Off-stone 22:30 · Night desk"]), 13, (200, 205, 215), "chrome")
    c.text(20, 66, ui(rng, k, ["版面总览"], ["Flatplan"]), 14, fg, "chrome", bold=True)
    page = rng.randrange(1, 7)
    section_name = flatplan(c, rng, k, 20, 96, page, accent, fg, grey, rule)
    x, w = 268, 610
    c.rect(x, 66, w, 740, (255, 255, 255), radius=6)
    c.text(x + 20, 82, "A%d · %s" % (page + 1, section_name), 22, fg, "chrome", bold=True)
    field(c, x + 20, 122, ui(rng, k, ["本版编辑"], ["Page editor"]), k["asker"], 13, fg, grey, "sender", 90)
    field(c, x + 320, 122, ui(rng, k, ["美编"], ["Designer"]), d[5], 13, fg, grey, "meta", 70)
    field(c, x + 20, 148, ui(rng, k, ["校对"], ["Proofs"]), d[4], 13, fg, grey, "meta", 90)
    field(c, x + 320, 148, ui(rng, k, ["广告"], ["Ads"]), ui(rng, k, ["右下 1/4 版"], ["Quarter page, bottom right"]), 13, fg, grey,
          "meta", 70)
    heads = ui(rng, k, [["稿件", "记者", "字数", "配图", "状态"]], [["Slug", "Reporter", "Words", "Art", "Status"]])
    xs = [x + 20, x + 230, x + 380, x + 450, x + 530]
    c.rect(x, 184, w, 30, (246, 247, 249))
    for xx, h in zip(xs, heads):
        c.text(xx, 191, h, 12, grey, "chrome", bold=True)
    slugs = pick(rng, k, [["地铁四期开工", "菜价周报", "老街改造听证", "冬季供暖投诉", "校园足球联赛", "暴雪预警"]],
                 [["Tram extension go-ahead", "Council tax vote", "Winter pressures at A&E", "Harbour wall repairs",
                   "Schools league final", "Snow warning"]])
    arts = ui(rng, k, [["图 2", "图表", "待定", "图 1", "无"]], [["2 pics", "Chart", "TBC", "1 pic", "None"]])
    states = ui(rng, k, [["已编", "待改", "在写", "已签"]], [["Subbed", "Revise", "Writing", "Signed off"]])
    for i in range(rng.randrange(4, 7)):
        yy = 226 + i * 40
        row = [slugs[i], d[i % 3], str(rng.randrange(3, 16) * 100), arts[i % 5], states[i % 4]]
        for xx, v in zip(xs, row):
            c.text(xx, yy, fit(c, v, 13, 200), 13, fg, "meta")
        c.rect(x + 12, yy + 28, w - 24, 1, rule)
    c.text(x + 20, 700, ui(rng, k, ["版面进度"], ["Page progress"]), 12, grey, "chrome")
    c.rect(x + 20, 722, w - 40, 10, (232, 234, 238), radius=5)
    c.rect(x + 20, 722, (w - 40) * rng.uniform(0.3, 0.8), 10, accent, radius=5)
    nx, nw = 896, c.w - 896 - 20
    c.rect(nx, 66, nw, 740, (255, 255, 255), radius=6)
    c.text(nx + 18, 82, ui(rng, k, ["本版备注 (%d)"], ["Page notes (%d)"]) % rng.randrange(3, 9), 14, fg, "chrome", bold=True)
    posts = [(d[3], ui(rng, k, ["夜班主编"], ["Night editor"]),
              pick(rng, k, ["头条可能换成地铁那篇，留好位置", "广告位确认了，右下四分之一"],
                   ["Lead may swap to the tram story, keep room", "Ad is confirmed, bottom right quarter"])),
             (k["asker"], ui(rng, k, ["版面编辑"], ["Page editor"]),
              "@%s " % d[5] + request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.6:
        posts.append((d[5], ui(rng, k, ["美编"], ["Design desk"]), pick(rng, k, ACKS32, EN_ACKS32)))
    thread(c, rng, k, nx + 18, 120, nw - 36, posts, (fg, grey, mix((255, 255, 255), accent, 0.15)))
    c.rect(nx + 18, 750, nw - 36, 40, (245, 246, 248), radius=6)
    c.text(nx + 30, 761, ui(rng, k, ["添加备注，@ 同事"], ["Add a note, @ a colleague"]), 12, grey, "chrome")
    return c, k["truth"]


def bf_title_sheet(rng, scale, fonts):
    """A publisher's title record for next season's book: the cover still a placeholder, the book's facts (author,
    translator, ISBN, format, publication month), the people on it with the editor among them, and the cover brief
    that editor wrote and signed; a sales note under it."""
    k = content32(rng, COVER32, BOOK_SIZES32, COVER_ASKS32)
    paper, fg, grey, rule = (250, 248, 244), (36, 32, 28), (120, 112, 104), (226, 220, 212)
    accent = rng.choice([(120, 40, 50), (30, 80, 90), (90, 70, 30)])
    c = Canvas(1280, 760, scale, paper, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(24, 16, ui(rng, k, ["书目管理 · 2027 春季书单"], ["Titles · Spring 2027 list"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["选题   书目   印制   版权   发行"], ["Acquisitions   Titles   Production   Rights   Sales"]),
                 13, (240, 232, 226), "chrome")
    c.rect(40, 84, 210, 310, (228, 224, 218), outline=rule)
    c.text(86, 226, ui(rng, k, ["封面待定"], ["Cover TBC"]), 16, grey, "chrome")
    x = 290
    book = pick(rng, k, ["《潮间带》", "《听见山谷》", "《纸上城市》"], ["The Lampwick Hours", "A Year of Small Weather", "Borrowed Rooms"])
    c.text(x, 84, book, 28, fg, "meta", bold=True)
    c.text(x, 130, ui(rng, k, ["{a} 著"], ["by {a}"]).format(a=d[0]) + (ui(rng, k, ["  ·  {t} 译"], ["  ·  translated by {t}"])
                                                                        .format(t=d[1]) if rng.random() < 0.5 else ""), 15,
           grey, "meta")
    isbn = "978-7-%04d-%04d-%d" % (rng.randrange(10 ** 4), rng.randrange(10 ** 4), rng.randrange(10))
    facts = [("ISBN", isbn),
             (ui(rng, k, ["开本"], ["Format"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"])),
             (ui(rng, k, ["出版时间"], ["Publication"]), ui(rng, k, ["2027年4月"], ["April 2027"])),
             (ui(rng, k, ["页数"], ["Extent"]), ui(rng, k, ["%d 页"], ["%d pp"]) % rng.randrange(180, 520)),
             (ui(rng, k, ["定价"], ["Price"]), pick(rng, k, ["¥%d.00"], ["£%d.99"]) % rng.randrange(16, 89))]
    for i, (label, value) in enumerate(facts):
        field(c, x, 176 + i * 32, label, value, 14, fg, grey, "meta", 110)
    sx, sw = 880, c.w - 880 - 30
    c.rect(sx, 84, sw, 300, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 100, ui(rng, k, ["本书团队"], ["People on this title"]), 14, fg, "chrome", bold=True)
    team = [(ui(rng, k, ["责任编辑"], ["Editor"]), k["asker"], "sender"), (ui(rng, k, ["版权代理"], ["Agent"]), d[2], "meta"),
            (ui(rng, k, ["营销编辑"], ["Publicist"]), d[3], "meta"), (ui(rng, k, ["印制"], ["Production"]), d[4], "meta")]
    rng.shuffle(team)
    for i, (label, who, role) in enumerate(team):
        field(c, sx + 18, 140 + i * 56, label, fit(c, who, 14, sw - 140), 14, fg, grey, role, 104)
    y = 420
    c.text(40, y, ui(rng, k, ["封面需求"], ["Cover brief"]), 16, fg, "chrome", bold=True)
    mood = pick(rng, k, ["希望安静一点，留白多，书名字体可以手写感。", "参考同系列前两本的色调，不要人物正脸。"],
                ["Quiet, lots of air, a title lettering with a hand to it.", "Keep to the palette of the first two; no faces."])
    text = request_text2(rng, k, joined=True) + "\n" + mood
    lines = wrap(c, text, 14, 760)
    c.rect(40, y + 32, 800, 60 + len(lines) * 24, (255, 255, 255), outline=rule)
    yy = lines_at(c, 58, y + 48, text, 14, fg, "body", 760, 1.7)
    if rng.random() < 0.6:
        c.text(58, yy + 4, "—— " + k["asker"], 14, fg, "sender")
    y += 130 + len(lines) * 24
    c.text(40, y, ui(rng, k, ["销售意见 · {n}"], ["Sales note · {n}"]).format(n=d[5]), 13, grey, "meta")
    lines_at(c, 40, y + 26, pick(rng, k, ["书店希望书名再大一些，线上缩略图要看得清。"],
                                   ["Shops want the title bigger; it has to read as a thumbnail online."]), 13, fg, "meta", 800)
    return c, k["truth"]


def brief_page(c, rng, k, x, y, w, d):
    """The brief's first page: heading, film title, who prepared it, the credits, the ask and the tone."""
    ink, grey, dark = (24, 24, 28), (110, 110, 118), (60, 20, 24)
    c.text(x, y, ui(rng, k, ["主视觉海报需求简报 · 内部资料"], ["KEY ART BRIEF · CONFIDENTIAL"]), 12, grey, "chrome", bold=True)
    film = pick(rng, k, ["《雾港》", "《北行列车》", "《白鹭洲》"], ["The Salt Road", "Low Tide", "Winter Orchard"])
    c.text(x, y + 26, film, 34, dark, "meta", bold=True)
    by = ui(rng, k, ["撰写：{n} · 宣发部 · 2026年12月14日"], ["Prepared by {n}, Marketing · 14 Dec 2026"]).format(n=k["asker"])
    c.text(x, y + 82, by, 13, grey, "sender")
    c.rect(x, y + 110, w, 1, (210, 210, 214))
    credits = [(ui(rng, k, ["导演"], ["Director"]), d[0]),
               (ui(rng, k, ["主演"], ["Starring"]), ui(rng, k, ["{a}、{b}、{c}"], ["{a}, {b}, {c}"]).format(a=d[1], b=d[2], c=d[3])),
               (ui(rng, k, ["定档"], ["In cinemas"]), ui(rng, k, ["2027年2月12日"], ["12 February 2027"])),
               (ui(rng, k, ["出品"], ["Production"]), pick(rng, k, ["远岸影业"], ["Farshore Pictures"]))]
    yy = y + 128
    for label, value in credits:
        field(c, x, yy, label, fit(c, value, 14, w - 110), 14, ink, grey, "meta", 100)
        yy += 30
    c.text(x, yy + 18, ui(rng, k, ["一、需求"], ["1. The ask"]), 16, dark, "chrome", bold=True)
    yy = lines_at(c, x, yy + 50, request_text2(rng, k, joined=rng.random() < 0.5), 14, ink, "body", w, 1.7)
    c.text(x, yy + 18, ui(rng, k, ["二、调性"], ["2. Tone"]), 16, dark, "chrome", bold=True)
    tone = pick(rng, k, ["冷色、潮湿、克制；人物不必全露脸，留给片名足够的空间。", "温暖的怀旧感，胶片颗粒，避免满屏明星脸。"],
                ["Cold, damp, restrained; faces can stay half hidden, leave the title room.",
                 "Warm and nostalgic, film grain, no wall of star faces."])
    yy = lines_at(c, x, yy + 50, tone, 14, ink, "meta", w, 1.7)
    c.text(x, yy + 18, ui(rng, k, ["三、参考"], ["3. References"]), 16, dark, "chrome", bold=True)
    for i in range(3):
        c.rect(x + i * (w // 3), yy + 52, w // 3 - 12, 90, (200 - i * 30, 196 - i * 20, 190))


def bf_poster_deck(rng, scale, fonts):
    """A film's key art brief open in a PDF viewer (dark chrome): page thumbnails on the left, the brief's first
    page with who prepared it in the byline and the director and cast listed, and the viewer's comments on the
    right from people checking it."""
    k = content32(rng, POSTER32, POSTER_SIZES32)
    bg, bar, fg, grey = (52, 54, 58), (38, 40, 44), (230, 230, 234), (150, 152, 160)
    c = Canvas(1300, 880, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, bar)
    name = pick(rng, k, ["海报需求简报_v2.pdf", "主视觉brief_终.pdf"], ["keyart_brief_v2.pdf", "poster_brief_FINAL.pdf"])
    c.text(18, 13, name, 14, fg, "meta", bold=True)
    c.text(520, 14, "1 / %d     100%%" % rng.randrange(3, 7), 13, grey, "chrome")
    c.text_right(c.w - 18, 14, ui(rng, k, ["批注   打印   分享"], ["Comment   Print   Share"]), 13, grey, "chrome")
    for i in range(4):
        c.rect(40, 70 + i * 170, 110, 150, (255, 255, 255) if i else (250, 250, 250),
               outline=(120, 160, 240) if i == 0 else None)
        c.text(88, 224 + i * 170, str(i + 1), 11, grey, "chrome")
    px, pw = 190, 740
    c.rect(px, 62, pw, c.h - 62, (255, 255, 255))
    brief_page(c, rng, k, px + 56, 100, pw - 112, d)
    sx, sw = 950, c.w - 950
    c.rect(sx, 46, sw, c.h - 46, bar)
    c.text(sx + 18, 66, ui(rng, k, ["批注 (%d)"], ["Comments (%d)"]) % rng.randrange(2, 6), 14, fg, "chrome", bold=True)
    notes = [(d[4], pick(rng, k, ["演员排名顺序要法务再确认一下", "片方要求片名用定制字体"],
                         ["Billing order still needs legal sign-off", "Studio wants the custom title font"])),
             (d[5], pick(rng, k, ["@{n} 定档日期还会变吗？"], ["@{n} is the release date final?"]).format(n=k["asker"]))]
    y = 104
    for (who, note), stamp in zip(notes, stamps32(rng, k, len(notes))):
        dot(c, sx + 18, y, 28, rng, who)
        c.text(sx + 56, y, who, 13, fg, "meta", bold=True)
        c.text(sx + 56, y + 20, stamp, 11, grey, "time")
        y = lines_at(c, sx + 56, y + 42, note, 13, fg, "meta", sw - 76, 1.55) + 20
    return c, k["truth"]


def queue_table(c, rng, k, x, y, w, mine, colours):
    """The queue's rows (id, asset, type, who asked, artist, milestone, state); row mine is the asker's, selected.
    Returns that row's id."""
    fg, grey, rule, select = colours
    d = k["decoys"]
    heads = ui(rng, k, [["编号", "资源", "类型", "提需人", "美术", "里程碑", "状态"]],
               [["ID", "Asset", "Type", "Requested by", "Artist", "Milestone", "Status"]])
    xs = [x + 12, x + 90, x + 250, x + 320, x + 450, x + 560, x + 640]
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 12, grey, "chrome", bold=True)
    assets = pick(rng, k, [["雪原地图贴图", "坐骑模型", "商城礼包图", "新手引导插图", "宠物表情包", "赛季徽章", "Boss 技能特效"]],
                  [["Tundra map tiles", "Mount model", "Store bundle art", "Tutorial illustrations", "Pet emotes",
                    "Season badges", "Boss VFX"]])
    types = ui(rng, k, [["2D", "3D", "UI", "特效"]], [["2D", "3D", "UI", "VFX"]])
    states = ui(rng, k, [["进行中", "待评审", "排队", "已完成"]], [["In progress", "In review", "Queued", "Done"]])
    rng.shuffle(assets)
    ids = sorted(rng.sample(range(1200, 1900), 8), reverse=True)
    for i in range(8):
        yy = y + 34 + i * 46
        own = i == mine
        if own:
            c.rect(x, yy - 12, w, 42, select)
        row = ["ART-%d" % ids[i], k["deliverable"] if own else assets[i - (i > mine)], types[i % 4],
               k["asker"] if own else d[i % 4], "—" if own else d[4 + i % 2],
               "Alpha 2" if own else "Alpha %d" % rng.randrange(1, 4),
               states[2] if own else states[i % 4]]
        for j, (xx, v) in enumerate(zip(xs, row)):
            c.text(xx, yy, fit(c, v, 13, (xs + [x + w])[j + 1] - xx - 10), 13, fg,
                   "sender" if own and j == 3 else "meta")
        c.rect(x, yy + 32, w, 1, rule)
    return "ART-%d" % ids[mine]


def bf_art_queue(rng, scale, fonts):
    """A game studio's art request queue (dark or light): the project's requests in a table with who asked for each
    and the artist on it, the asker's new one selected, and its detail pane on the right with the requester, the
    watchers, the request and its reference images."""
    k = content32(rng, GAME32, SCREEN_SIZES32)
    dark = rng.random() < 0.6
    bg, panel, fg, grey = ((24, 25, 30), (34, 36, 43), (222, 224, 230), (140, 144, 156)) if dark else \
        ((240, 241, 244), (255, 255, 255), (30, 32, 38), (110, 114, 124))
    rule = mix(panel, fg, 0.1)
    accent = rng.choice([(120, 90, 240), (240, 110, 60), (40, 170, 150)])
    c = Canvas(1320, 800, scale, bg, fonts)
    d = k["decoys"]
    code = pick(rng, k, ["星垣", "雾岛", "赤潮"], ["Starfall", "Mistisle", "Redtide"])
    c.rect(0, 0, 190, c.h, mix(bg, (0, 0, 0), 0.3 if dark else 0.05))
    c.text(20, 20, "Artline", 18, accent, "chrome", bold=True)
    c.text(20, 48, ui(rng, k, ["项目《{p}》"], ["Project {p}"]).format(p=code), 12, grey, "chrome")
    for i, item in enumerate(ui(rng, k, [["需求池", "里程碑", "风格指南", "外包", "资源库"]],
                                   [["Request queue", "Milestones", "Style guide", "Outsourcing", "Asset store"]])):
        if i == 0:
            c.rect(10, 88, 170, 30, mix(bg, accent, 0.25), radius=6)
        c.text(22, 94 + i * 38, item, 13, fg if i == 0 else grey, "chrome")
    x, w = 210, 730
    c.text(x, 22, ui(rng, k, ["美术需求池"], ["Art requests"]), 21, fg, "chrome", bold=True)
    counts = (rng.randrange(30, 90), rng.randrange(3, 12))
    c.text(x, 54, ui(rng, k, ["共 %d 条 · 本周新增 %d"], ["%d open · %d new this week"]) % counts, 12, grey, "chrome")
    c.rect(x, 84, w, 420, panel, radius=8)
    mine = rng.randrange(0, 6)
    art_id = queue_table(c, rng, k, x, 100, w, mine, (fg, grey, rule, mix(panel, accent, 0.22)))
    c.rect(x, 520, w, 256, panel, radius=8)
    c.text(x + 16, 536, ui(rng, k, ["频道 #美术需求"], ["#art-requests"]), 13, fg, "chrome", bold=True)
    lines = [(d[0], pick(rng, k, ["构建服务器中午重启", "谁动了共享盘的 PSD 模板"], ["Build server restarts at noon",
                                                                        "Who moved the PSD templates on the share?"])),
             (d[2], pick(rng, k, ["雪原贴图 v3 已上传", "Boss 特效等策划定数值"], ["Tundra tiles v3 uploaded",
                                                                     "Boss VFX waiting on design numbers"])),
             (d[1], pick(rng, k, ["{a} 提的 {i} 我先看了，下周排", "{i} 的参考图收到了"],
                         ["Seen {i} from {a}, pencilling it for next week", "Got the refs for {i}"])
              .format(a=k["asker"], i=art_id)),
             (d[5], pick(rng, k, ["周五美术评审改到下午四点", "外包那批图标明天到"], ["Friday art review moved to 4pm",
                                                                    "Outsourced icons land tomorrow"]))]
    for i, (who, line) in enumerate(lines[:rng.randrange(2, 5)]):
        c.text(x + 16, 570 + i * 44, who + ":", 13, fg, "meta", bold=True)
        c.text(x + 24 + c.width(who + ":", 13, True), 570 + i * 44, fit(c, line, 13, w - 200), 13, fg, "meta")
    px, pw = 960, c.w - 960 - 20
    c.rect(px, 20, pw, c.h - 40, panel, radius=8)
    c.text(px + 18, 36, art_id, 12, grey, "meta")
    y = lines_at(c, px + 18, 58, k["deliverable"], 18, fg, "meta", pw - 36, 1.4, bold=True) + 10
    rows = [(ui(rng, k, ["提需人"], ["Requester"]), k["asker"], "sender"), (ui(rng, k, ["负责美术"], ["Artist"]),
            ui(rng, k, ["未分配"], ["Unassigned"]), "meta"), (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[1], d[4]), "meta"),
            (ui(rng, k, ["里程碑"], ["Milestone"]), "Alpha 2", "meta")]
    for label, value, role in rows:
        field(c, px + 18, y, label, fit(c, value, 13, pw - 130), 13, fg, grey, role, 90)
        y += 30
    c.text(px + 18, y + 10, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome")
    y = lines_at(c, px + 18, y + 36, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 36, 1.6) + 14
    c.text(px + 18, y, ui(rng, k, ["参考图 (3)"], ["References (3)"]), 13, grey, "chrome")
    for i in range(3):
        c.rect(px + 18 + i * ((pw - 36) // 3), y + 26, (pw - 36) // 3 - 8, 70, mix(panel, accent, 0.15 + 0.15 * i), radius=4)
    return c, k["truth"]


def bf_release_plan(rng, scale, fonts):
    """A record label's release planner on a coming release: the band's name, the release's formats and date, the
    tracklist, the team with its roles (the product manager among them), and the artwork thread where that manager
    asks the label's designer for the cover."""
    k = content32(rng, MUSIC32, SLEEVE_SIZES32)
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((18, 18, 22), (30, 30, 36), (232, 232, 236), (146, 146, 156)) if dark else \
        ((246, 244, 241), (255, 255, 255), (30, 28, 26), (116, 110, 104))
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(230, 70, 90), (250, 170, 40), (60, 160, 200)])
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 16, ui(rng, k, ["回声唱片 · 发行排期"], ["Bramblewick Records · Release planner"]), 16, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["排期   艺人   版权   报表"], ["Schedule   Artists   Royalties   Reports"]), 13, grey,
                 "chrome")
    band = pick(rng, k, ["潮汐乐队", "雾灯乐队", "松果电台"], ["Paper Lanterns", "The Quiet Orchard", "Glasshouse Choir"])
    title = pick(rng, k, ["《退潮以后》", "《灯塔和我》"], ["Afterlight", "Slow Harbour"])
    c.rect(24, 76, 150, 150, mix(panel, accent, 0.3), radius=6)
    c.text(56, 140, ui(rng, k, ["封面待交"], ["Art due"]), 13, fg, "chrome")
    c.text(196, 80, band, 14, grey, "meta")
    c.text(196, 104, title, 28, fg, "meta", bold=True)
    nx = 196
    for f in ui(rng, k, [["数字", "黑胶 12寸", "CD"]], [["Digital", "12\" vinyl", "CD"]]):
        nx = chip(c, nx, 152, f, 12, fg, mix(panel, accent, 0.2), "chrome")
    c.text(196, 194, ui(rng, k, ["发行日 2027-01-15 · 厂牌编号 BWR0%d"], ["Release 15 Jan 2027 · Cat. BWR0%d"]) % rng.randrange(10, 99),
           13, grey, "meta")
    c.rect(24, 250, 520, 540, panel, radius=8)
    c.text(42, 266, ui(rng, k, ["曲目"], ["Tracklist"]), 14, fg, "chrome", bold=True)
    songs = pick(rng, k, [["潮声", "旧码头", "无人电话亭", "十一月", "慢车", "白噪音", "回航", "灯塔"]],
                 [["Low Water", "Old Pier", "Phone Box", "November", "Slow Train", "White Noise", "Homeward", "Lamplight"]])
    for i, song in enumerate(songs[:rng.randrange(5, 9)]):
        yy = 304 + i * 44
        c.text(42, yy, "%d" % (i + 1), 13, grey, "meta")
        c.text(74, yy, song, 14, fg, "meta")
        c.text_right(524, yy, "%d:%02d" % (rng.randrange(2, 6), rng.randrange(60)), 13, grey, "time")
        c.rect(42, yy + 30, 482, 1, rule)
    sx, sw = 566, c.w - 566 - 24
    c.rect(sx, 76, sw, 160, panel, radius=8)
    c.text(sx + 18, 92, ui(rng, k, ["团队"], ["Team"]), 14, fg, "chrome", bold=True)
    team = [("A&R", d[0], "meta"), (ui(rng, k, ["产品经理"], ["Product manager"]), k["asker"], "sender"),
            (ui(rng, k, ["母带"], ["Mastering"]), d[1], "meta"), (ui(rng, k, ["宣传"], ["Press"]), d[2], "meta")]
    for i, (label, who, role) in enumerate(team):
        field(c, sx + 18 + (i % 2) * 330, 128 + (i // 2) * 44, label, fit(c, who, 13, 180), 13, fg, grey, role, 126)
    c.rect(sx, 252, sw, 538, panel, radius=8)
    c.text(sx + 18, 268, ui(rng, k, ["封面 · 讨论"], ["Artwork · discussion"]), 14, fg, "chrome", bold=True)
    posts = [(d[0], "A&R", pick(rng, k, ["母带周五回来，曲序就按这个", "乐队想在封面用海边那组照片"],
                                ["Masters back Friday, running order is final", "Band want the seaside photos on the cover"])),
             (k["asker"], ui(rng, k, ["产品经理"], ["Product"]), "@%s " % d[3] + request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.5:
        posts.insert(0, (d[2], ui(rng, k, ["宣传"], ["Press"]), pick(rng, k, ["媒体首发定在发行前一周", "电台那边要一张宣传照"],
                                                                       ["Premiere with the blog is a week before release",
                                                                        "Radio want a press shot"])))
    if rng.random() < 0.6:
        posts.append((d[3], ui(rng, k, ["设计"], ["Design"]), pick(rng, k, ACKS32, EN_ACKS32)))
    thread(c, rng, k, sx + 18, 306, sw - 36, posts, (fg, grey, mix(panel, accent, 0.25)))
    c.rect(sx + 18, 734, sw - 36, 40, mix(panel, fg, 0.05), radius=6)
    c.text(sx + 30, 745, ui(rng, k, ["回复… @ 提及同事"], ["Reply… @ to mention"]), 13, grey, "chrome")
    return c, k["truth"]


def track_tile(c, rng, x, y, w, h, who, tag, colours, talking):
    """One participant's tile: initial, name and role, a waveform of the local recording, its level."""
    panel, fg, grey, accent = colours
    c.rect(x, y, w, h, panel, radius=10, outline=accent if talking else None)
    dot(c, x + 16, y + 16, 44, rng, who)
    c.text(x + 72, y + 18, who, 14, fg, "meta", bold=True)
    c.text(x + 72, y + 40, tag, 11, grey, "chrome")
    mid = y + h * 0.62
    for i in range(int((w - 32) // 6)):
        a = rng.uniform(0.1, 1.0 if talking else 0.35) * h * 0.22
        c.rect(x + 16 + i * 6, mid - a, 3, a * 2, accent if talking else grey)
    c.text(x + 16, y + h - 26, "48 kHz · ● REC", 11, (230, 80, 80), "chrome")


def bf_record_room(rng, scale, fonts):
    """A podcast's remote recording room (dark): the episode and its running clock at the top, a tile per voice with
    its waveform (the hosts and a guest), and the room's chat on the right where the producer asks the show's designer
    for the episode's art while they record. Now and then a phone's photo of the monitor."""
    k = content32(rng, PODCAST32, SQUARE_SIZES32)
    bg, panel, fg, grey = (16, 17, 21), (30, 32, 38), (228, 230, 236), (136, 140, 150)
    accent = rng.choice([(110, 200, 140), (120, 150, 250), (250, 170, 70)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    show = pick(rng, k, ["《夜半长桌》", "《半拍之外》"], ["The Late Shelf", "Off the Beat"])
    episode = rng.randrange(20, 180)
    c.text(24, 20, show, 18, fg, "meta", bold=True)
    c.text(24, 48, ui(rng, k, ["第 %d 期 · 录制中"], ["Episode %d · recording"]) % episode, 12, grey, "meta")
    c.circle(380, 26, 14, (230, 60, 60))
    c.text(402, 22, "%02d:%02d:%02d" % (0, rng.randrange(5, 59), rng.randrange(60)), 16, fg, "time", bold=True)
    tiles = [(d[0], ui(rng, k, ["主播"], ["Host"])), (d[1], ui(rng, k, ["搭档"], ["Co-host"])),
             (d[2], ui(rng, k, ["嘉宾"], ["Guest"]))]
    if rng.random() < 0.5:
        tiles.append((k["asker"], ui(rng, k, ["制作人 · 仅监听"], ["Producer · listening"])))
    talking = rng.randrange(3)
    for i, (who, tag) in enumerate(tiles):
        track_tile(c, rng, 24 + (i % 2) * 420, 86 + (i // 2) * 300, 400, 280, who, tag, (panel, fg, grey, accent), i == talking)
    c.rect(0, c.h - 64, 864, 64, (22, 23, 28))
    c.text(24, c.h - 42, ui(rng, k, ["静音   停止录制   标记   邀请"], ["Mute   Stop recording   Marker   Invite"]), 13, grey,
           "chrome")
    cx, cw = 864, c.w - 864
    c.rect(cx, 0, cw, c.h, panel)
    c.text(cx + 18, 20, ui(rng, k, ["聊天 · 后台"], ["Backstage chat"]), 14, fg, "chrome", bold=True)
    posts = [(d[1], pick(rng, k, ["试音，一二三", "我这边准备好了"], ["Sound check, one two", "Ready when you are"])),
             (d[0], pick(rng, k, ["我这边耳机有点回声", "第二段我想重录开头"], ["Getting a bit of echo in my cans",
                                                                "Want to redo the top of part two"])),
             (d[2], pick(rng, k, ["网络还稳吗？", "喝口水，马上回来"], ["Is my line OK?", "Grabbing water, back in a sec"])),
             (k["asker"], "@%s " % d[3] + request_text2(rng, k, joined=rng.random() < 0.6))]
    if rng.random() < 0.5:
        posts.append((d[3], pick(rng, k, ACKS32, EN_ACKS32)))
    y = 62
    for (who, text), stamp in zip(posts, stamps32(rng, k, len(posts), 50)):
        mine = who == k["asker"]
        c.text(cx + 18, y, who, 12, accent if mine else grey, "sender" if mine else "meta", bold=True)
        c.text_right(c.w - 18, y, stamp, 11, grey, "time")
        y = lines_at(c, cx + 18, y + 22, text, 13, fg, "body" if mine else "meta", cw - 36, 1.5) + 16
    c.rect(cx + 14, c.h - 56, cw - 28, 40, (40, 42, 50), radius=6)
    c.text(cx + 26, c.h - 44, ui(rng, k, ["发消息（嘉宾不可见）"], ["Message (guests can't see this)"]), 12, grey, "chrome")
    if rng.random() < 0.25:
        monitor_photo(c, rng)
    return c, k["truth"]


def rundown_rows(c, rng, k, x, y, w, colours):
    """The bulletin's items as rows (page, slug, talent, type, duration, graphics, ready); returns the bottom."""
    fg, grey, rule, head_bg = colours
    d = k["decoys"]
    heads = ui(rng, k, [["页", "标题", "主播/记者", "类型", "时长", "图文", "状态"]],
               [["Pg", "Slug", "Talent", "Type", "Dur", "GFX", "State"]])
    xs = [x + 10, x + 60, x + 330, x + 500, x + 580, x + 660, x + 860]
    c.rect(x, y, w, 28, head_bg)
    for xx, h in zip(xs, heads):
        c.text(xx, y + 7, h, 12, fg, "chrome", bold=True)
    slugs = pick(rng, k, [["开场提要", "暴雪交通", "现场连线", "港口扩建", "医保新规", "广告 1", "菜篮子", "球市快讯", "天气",
                           "结束语"]],
                 [["Headlines", "Snow travel", "Live: ring road", "Port expansion", "Hospital waits", "Break 1", "Food prices",
                   "Sport round-up", "Weather", "Close"]])
    gfx = ui(rng, k, [["标题条", "地图", "连线框", "—", "数据图", "—", "价格表", "比分条", "天气图", "—"]],
              [["Strap", "Map", "Live box", "—", "Chart", "—", "Price table", "Scores", "Wx map", "—"]])
    talent = [d[0], d[1], d[2], d[1], d[0], "", d[2], d[1], d[0], d[0]]
    ready = ui(rng, k, [["就绪", "待定"]], [["Ready", "Hold"]])
    y += 28
    for i, slug in enumerate(slugs):
        row = ["A%d" % (i + 1), slug, talent[i], rng.choice(["VO", "SOT", "PKG", "LIVE"]),
               "%d:%02d" % (rng.randrange(0, 3), rng.randrange(60)), gfx[i], ready[rng.random() < 0.3]]
        for xx, v in zip(xs, row):
            c.text(xx, y + 7, fit(c, v, 12, 250), 12, fg, "meta")
        c.rect(x, y + 28, w, 1, rule)
        y += 29
    return y


def bf_rundown(rng, scale, fonts):
    """A TV newsroom's rundown for tonight's bulletin in the old grey-and-blue system: the items with their talent,
    durations and graphics, the clock to air, and a graphics order open under it with who ordered it, who it is
    assigned to and the director, the order's text the request."""
    k = content32(rng, TV32, SCREEN_SIZES32)
    c = Canvas(1320, 800, scale, (212, 216, 222), fonts)
    fg, grey, rule = (20, 24, 30), (90, 96, 108), (184, 190, 200)
    head = rng.choice([(24, 56, 110), (40, 40, 48), (16, 90, 100)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 40, head)
    c.text(14, 10, ui(rng, k, ["新闻中心 · 《晚间新闻》18:30 串联单"], ["Newsroom · Evening News 18:30 · Rundown"]), 15,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 14, 11, ui(rng, k, ["距直播 %02d:%02d:%02d"], ["On air in %02d:%02d:%02d"])
                 % (rng.randrange(0, 4), rng.randrange(60), rng.randrange(60)), 14, (255, 220, 120), "time", bold=True)
    c.rect(0, 40, c.w, 28, (232, 234, 238))
    c.text(14, 46, ui(rng, k, ["文件  编辑  串联  图文  字幕  帮助"], ["File  Edit  Rundown  Graphics  Captions  Help"]), 12, fg, "chrome")
    x, w = 14, 900
    c.rect(x, 80, w, 440, (248, 249, 251), outline=rule)
    y = rundown_rows(c, rng, k, x, 80, w, (fg, grey, rule, (222, 226, 234)))
    c.text(x + 10, y + 12, ui(rng, k, ["合计 %d:%02d / 目标 28:00"], ["Total %d:%02d / target 28:00"])
           % (rng.randrange(24, 30), rng.randrange(60)), 12, grey, "meta")
    ox, ow = x, w
    c.rect(ox, 540, ow, 240, (248, 249, 251), outline=rule)
    c.rect(ox, 540, ow, 28, head)
    c.text(ox + 10, 546, ui(rng, k, ["图文包装单 GO-%d"], ["Graphics order GO-%d"]) % rng.randrange(3000, 9999), 13,
           (255, 255, 255), "chrome", bold=True)
    rows = [(ui(rng, k, ["下单人"], ["Ordered by"]), k["asker"] + ui(rng, k, ["（制片人）"], [" (Producer)"]), "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[3], "meta"), (ui(rng, k, ["导播"], ["Director"]), d[4], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, ox + 14, 582 + i * 28, label, fit(c, value, 13, 220), 13, fg, grey, role, 80)
    c.rect(ox + 340, 580, 1, 186, rule)
    c.text(ox + 356, 582, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome")
    lines_at(c, ox + 356, 608, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", ow - 380, 1.6)
    sx, sw = 934, c.w - 934 - 14
    c.rect(sx, 80, sw, 700, (248, 249, 251), outline=rule)
    c.text(sx + 12, 92, ui(rng, k, ["消息"], ["Messages"]), 13, fg, "chrome", bold=True)
    msgs = [(d[5], pick(rng, k, ["A3 现场连线信号已通", "暴雪那条换了新素材"], ["A3 live feed is up", "Snow package re-cut with new pictures"])),
            (d[1], pick(rng, k, CHATTER32, EN_CHATTER32)), (d[4], pick(rng, k, ["六点二十走一遍串联"], ["Run-through at 18:20"])),
            (d[2], pick(rng, k, ["港口那条我在路上，五点半回台", "连线机位在北门"], ["On my way back from the port, in by 17:30",
                                                                  "Live position is at the north gate"])),
            (d[0], pick(rng, k, ["提词器稿子几点能锁？", "我先去化妆"], ["When does the prompter script lock?", "Off to make-up"]))]
    y = 124
    for (who, text), stamp in zip(msgs, stamps32(rng, k, len(msgs))):
        c.text(sx + 12, y, who, 12, fg, "meta", bold=True)
        c.text_right(sx + sw - 12, y, stamp, 11, grey, "time")
        y = lines_at(c, sx + 12, y + 20, text, 12, fg, "meta", sw - 24, 1.5) + 14
    c.rect(0, c.h - 20, c.w, 20, (200, 204, 212))
    c.text(14, c.h - 17, ui(rng, k, ["最后修改：{n} 17:02"], ["Last modified by {n} 17:02"]).format(n=d[5]), 11, grey, "meta")
    return c, k["truth"]


def bf_ad_booking(rng, scale, fonts):
    """A magazine's advertisement booking form filled in by pen and scanned (or photographed): the advertiser and its
    contact, the issue, position and ad size, the box ticked that asks the magazine's studio to design the ad with
    the brief under it, the artwork date, and the sales executive, the advertiser's signatory and the magazine's
    acceptance at the foot."""
    k = content32(rng, AD32, AD_SIZES32, AD_ASKS32, no_size=0.15)
    c = Canvas(900, 1100, scale, (252, 252, 250), fonts)
    ink, pen = (30, 30, 34), rng.choice([(25, 45, 130), (30, 30, 36)])
    d = k["decoys"]
    title = ui(rng, k, ["《行旅人》杂志 广告刊登确认单"], ["WAYFARER MAGAZINE · ADVERTISEMENT BOOKING FORM"])
    c.text((c.w - c.width(title, 22, True)) / 2, 50, title, 22, ink, "meta", bold=True)
    c.text_right(c.w - 60, 96, ui(rng, k, ["编号 AD-%d"], ["Ref AD-%d"]) % rng.randrange(1000, 9999), 12, ink, "meta")
    firm = pick(rng, k, ["山屿民宿", "青简茶器", "原野户外"], ["Harebell Hotels", "Larchmoor Outdoor", "Thimble & Reed"])
    rows = [(ui(rng, k, ["客户名称"], ["Advertiser"]), firm, "meta"), (ui(rng, k, ["联系人"], ["Contact name"]), k["asker"], "sender"),
            (ui(rng, k, ["电话"], ["Phone"]), "1%d %04d %04d" % (rng.randrange(30, 90), rng.randrange(10 ** 4),
                                                             rng.randrange(10 ** 4)), "meta"),
            (ui(rng, k, ["刊期"], ["Issue"]), ui(rng, k, ["2027年2月号"], ["February 2027"]), "time"),
            (ui(rng, k, ["广告尺寸"], ["Ad size"]), k["size_text"], "meta")]
    y = 130
    for label, value, role in rows:
        c.text(60, y + 12, label, 15, ink, "chrome")
        c.rect(200, y + 38, 640, 1, ink)
        if value:
            pen_text(c, HAND, 214, y + 8, value, 20 if c.width(value, 20) < 600 else 16, pen, role)
        y += 50
    c.text(60, y + 14, ui(rng, k, ["版位"], ["Position"]), 15, ink, "chrome")
    spots = ui(rng, k, [["封二", "封三", "内页", "跨页"]], [["Inside front", "Inside back", "Run of book", "Spread"]])
    key = k["truth"]["title_key"]
    tick = 0 if key in ("封二", "inside front cover") else 3 if key in ("跨页", "spread") else 2
    xx = 200
    for i, spot in enumerate(spots):
        xx = box_tick(c, xx, y + 14, spot, i == tick, ink, pen, 14)
    y += 60
    c.text(60, y + 14, ui(rng, k, ["稿件"], ["Artwork"]), 15, ink, "chrome")
    xx = box_tick(c, 200, y + 14, ui(rng, k, ["客户自备"], ["Supplied by advertiser"]), False, ink, pen, 14)
    box_tick(c, xx, y + 14, ui(rng, k, ["请本刊代为设计（写明要求）"], ["Design by the magazine (brief below)"]), True, ink, pen, 14)
    y += 56
    c.rect(60, y, 780, 170, None, outline=ink)
    c.text(72, y + 10, ui(rng, k, ["设计要求"], ["Design brief"]), 13, ink, "chrome", bold=True)
    extra = pick(rng, k, ["用我们发的雪景图，logo 放右下", "主推冬季套餐，价格要醒目"],
                 ["Use the snow photo we sent, logo bottom right", "Lead on the winter offer, price big"])
    for i, line in enumerate(wrap(c, k["ask"] + "\n" + extra, 19, 740)[:4]):
        pen_text(c, HAND, 76, y + 40 + i * 32, line, 19, pen, "body" if i < len(wrap(c, k["ask"], 19, 740)) else "meta")
    y += 190
    foot = [(ui(rng, k, ["稿件截止"], ["Artwork needed by"]), due(k), "meta"),
            (ui(rng, k, ["刊例价"], ["Rate"]), pick(rng, k, ["¥ %d,000"], ["£%d,000 + VAT"]) % rng.randrange(8, 60), "meta"),
            (ui(rng, k, ["广告经理"], ["Sales executive"]), d[0], "meta"), (ui(rng, k, ["客户授权人"], ["Authorised by"]), d[1], "meta"),
            (ui(rng, k, ["本刊确认"], ["Accepted for the magazine"]), d[2], "meta")]
    for label, value, role in foot:
        c.text(60, y + 12, label, 15, ink, "chrome")
        c.rect(260, y + 38, 580, 1, ink)
        if value:
            pen_text(c, HAND, 274, y + 8, value, 19, pen, role)
        y += 50
    c.text(60, c.h - 70, ui(rng, k, ["请于截稿日前回传本单；代设计稿件含两轮修改。"],
                                ["Return this form by the artwork date. Studio design includes two rounds of changes."]), 12, ink,
           "meta")
    (scanned if rng.random() < 0.6 else photographed)(c, rng)
    return c, k["truth"]


LOOKS32 = {name[3:]: f for name, f in globals().items() if name.startswith("bf_")}


if __name__ == "__main__":
    novel.main_of(LOOKS32, "novel32.")
