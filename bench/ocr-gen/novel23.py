#!/usr/bin/python3 -B
"""A twenty-third group of screens in looks none of the other renderers draws,
all from social and creator platforms (the comments under a video on its
page, a photo app's direct messages on a phone, a live stream's chat with a
paid message, a fan club's board with the organiser's post, a creator's
brand-deal inbox, a question-and-answer site's thread, a collaboration
invitation in a creator app, a short-video platform's business messages
console), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel23.py --out DIR [--seed novel23] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel23.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageFilter

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES23 = "麴镡矫奉泮淡闫万向"
COMMON23 = "林梁宋唐田付于齐"
COMPOUND23 = ["微生", "夹谷", "壤驷"]
GIVEN23 = ["清欢", "怀真", "初霁", "朝颜", "夏至", "半山", "如晦", "秋水", "欣妍", "诗琪", "浩宇", "俊熙", "永红", "树林", "昭昭",
           "甜甜", "大伟", "玥", "璟", "祎", "骁", "蕊", "鸢", "澈"]
EN_FIRST23 = ["Ezra", "Bram", "Clio", "Tobin", "Ansel", "Kiri", "Dorian", "Agathe", "Benno", "Fleur", "Jago", "Minna", "Pim",
              "Sunny", "Tove", "Valentin"]
EN_LAST23 = ["Coulthard", "Drinkwater", "Gillingham", "Harcourt", "Ilunga", "Jaramillo", "Lefebvre", "Pendleton", "Quarrie",
             "Hartigan", "Brannigan", "Castellano", "Petrakis", "Rosenthal"]
PINYIN23 = ["Lin Qinghuan", "Liang Chuji", "Song Zhaoyan", "Tang Huaizhen", "Tian Banshan", "Yu Xinyan"]
# what people call themselves on these platforms
NICKS23 = ["是柚子呀", "晚风小卖部", "芋圆不加冰", "橘子海的猫", "阿蛮今天画了吗", "一只大白鹅", "山竹不吃竹", "小满在烤面包"]
EN_HANDLES23 = ["inkwell.ruby", "mossy_bramble", "thepaperfox", "saltmarsh.studio", "dottie_draws", "plumcake.kitchen"]

DELIVERABLES23 = [("频道横幅", "横幅"), ("小店头像", "头像"), ("视频封面模板", "封面模板"), ("节日贺卡插画", "贺卡"),
                  ("手作市集摊位牌", "摊位牌"), ("播客封面", "播客封面")]
EN_DELIVERABLES23 = [("channel banner", "channel banner"), ("profile picture for my shop", "profile picture"),
                     ("thumbnail template", "thumbnail"), ("holiday card illustration", "holiday card"),
                     ("market stall sign", "stall sign"), ("artwork for my podcast", "podcast")]
# what each look's asker is most likely to want
STREAM23 = ([("订阅徽章", "徽章"), ("直播间表情", "表情"), ("开播等待画面", "等待画面"), ("直播间信息栏", "信息栏")],
            [("set of sub badges", "badge"), ("set of channel emotes", "emote"), ("starting-soon screen", "starting-soon"),
             ("set of profile panels", "panel")])
FAN23 = ([("生日应援手幅", "手幅"), ("应援灯牌", "灯牌"), ("应援小卡", "小卡"), ("地铁应援横幅", "横幅")],
         [("birthday fan banner", "fan banner"), ("light-up cheer board", "cheer board"), ("fan photocard", "photocard"),
          ("fan project flyer", "fan project")])
BRAND23 = ([("联名包装插画", "联名包装"), ("新品图文九宫格", "九宫格"), ("品牌合作海报", "合作海报"), ("联名周边贴纸", "周边贴纸")],
           [("co-branded packaging illustration", "packaging"), ("launch carousel", "carousel"),
            ("sponsored post artwork", "sponsored post"), ("collab sticker sheet", "sticker sheet")])
SHOP23 = ([("门店招牌", "招牌"), ("双人套餐团购图", "团购图"), ("新一季菜单", "菜单"), ("探店视频封面", "视频封面")],
          [("shopfront sign", "shopfront"), ("deal listing image", "deal listing"), ("winter menu", "menu"),
           ("video cover", "video cover")])

ASKS23 = ["博主你好，想约一个{d}", "请问接{d}的单吗", "想找你定制{d}", "能不能请老师帮忙画个{d}", "求接一个{d}",
          "我们想做个{d}，想请你来设计"]
EN_ASKS23 = ["Do you take commissions for a {d}?", "Hey! Would you be up for a {d}?", "We'd love to commission a {d}",
             "Any chance you could design a {d}?", "Looking to hire you for a {d}", "Are you open for a {d}?"]
# how a stream's viewers, a club's organiser and a shop's owner put it
STREAM_ASKS23 = (["主播接{d}的约稿吗", "想请主播画一套{d}", "主播可以帮我做个{d}吗", "排队约一个{d}"],
                 ["do you take commissions for a {d}?", "could you draw me a {d}?", "I'd love to book you for a {d}"])
FAN_ASKS23 = (["群里有会设计的姐妹吗？想做一批{d}", "征集设计：{d}", "求会画画的宝子帮忙设计{d}"],
              ["Any designers in the club? We need a {d}", "Looking for a fan designer for the {d}",
               "Could someone with design skills make the {d}?"])
SHOP_ASKS23 = (["你们工作室能做{d}吗", "看了视频想找你们设计{d}", "我家店想重新做{d}"],
               ["Can your studio do a {d} for us?", "Saw your video, we need a {d}", "Our shop wants a fresh {d}"])
QA_ASKS23 = (["想请一位设计师帮忙做{d}", "需要做一个{d}，预算好说", "我们小店想做{d}，求有经验的设计师接单"],
             ["We need someone to design a {d}", "I'm looking for a designer to make a {d}",
              "Small business here, hoping to hire someone for a {d}"])
SIZES23 = [("2048×1152", "2048×1152"), ("1400×1400像素", "1400×1400"), ("宽1.2米 高0.4米", "1.2m×0.4m"), ("55×85mm", "55mm×85mm"),
           ("1080×2340", "1080×2340"), ("B6 竖版", "B6"), ("640×360", "640×360")]
EN_SIZES23 = [("2048 x 1152", "2048×1152"), ("1400 x 1400 px", "1400×1400"), ("1.2 m x 0.4 m", "1.2m×0.4m"),
              ("55 x 85 mm", "55mm×85mm"), ("1080x2340", "1080×2340"), ("B6 upright", "B6")]
# what a stream's overlays, printed fan goods and a shop's listings measure
STREAM_SIZES23 = ([("112×112", "112×112"), ("320×100", "320×100"), ("1920×1080 透明底", "1920×1080"), ("72×72", "72×72")],
                  [("112 x 112", "112×112"), ("320 x 100 px", "320×100"), ("1920x1080, transparent", "1920×1080")])
FAN_SIZES23 = ([("70×25厘米", "70cm×25cm"), ("60×40cm", "60cm×40cm"), ("55×85mm", "55mm×85mm"), ("3米×0.8米", "3m×0.8m")],
               [("70 x 25 cm", "70cm×25cm"), ("60 x 40cm", "60cm×40cm"), ("3m x 0.8m", "3m×0.8m")])
SHOP_SIZES23 = ([("750×560", "750×560"), ("宽4米 高1米", "4m×1m"), ("A3 双面", "A3"), ("1242×1656", "1242×1656")],
                [("750 x 560", "750×560"), ("4m wide, 1m tall", "4m×1m"), ("A3 double-sided", "A3")])
SIZE_FORMS23 = ["尺寸差不多{s}", "得是{s}的", "{s}左右", "成品{s}就好"]
EN_SIZE_FORMS23 = ["size would be {s}", "{s} would suit us", "we'd need {s}", "at {s} if possible"]
DEADLINES23 = [("平安夜那天", "平安夜"), ("下周一晚上前", "下周一晚上"), ("12月29号", "12月29号"), ("两天之内", "两天"),
               ("这个周日之前", "周日"), ("元旦小长假之前", "元旦小长假"), ("周四午饭前", "周四午饭"), ("后天晚上十点前", "后天晚上十点")]
EN_DEADLINES23 = [("by Sunday evening", "Sunday evening"), ("by Boxing Day morning", "Boxing Day morning"),
                  ("by the 29th", "29th"), ("in the next two days", "next two days"),
                  ("by next Monday night", "next Monday night"), ("by Dec 30", "Dec 30")]
DEADLINE_FORMS23 = ["{t}要上线", "{t}能交稿吗", "最迟在{t}", "{t}交图就好", "想{t}拿到手"]
EN_DEADLINE_FORMS23 = ["{t} works best for us", "we'd be hoping for it {t}", "{t} would be perfect", "could it be done {t}?"]
CHATTER23 = ["主播今天状态好好", "前排占座", "第一次来，已关注", "这首背景音乐叫什么", "打卡打卡，晚安"]
EN_CHATTER23 = ["first time catching you live!", "the lighting in this one is gorgeous", "what brush is that?",
                "hi from Lisbon"]
ACKS23 = ["可以的，私信细聊", "收到～我看下档期", "好呀，报价发你", "没问题，先出草图给你"]
EN_ACKS23 = ["Sure! DMing you now", "Sounds fun, sending my rates", "I'm in, let's talk details", "Yes! I'll sketch a few ideas"]


def person23(rng, english=False):
    r = rng.random()
    if english and r < 0.68 or not english and r < 0.07:
        first = rng.choice(EN_FIRST23)
        return first + (" " + rng.choice(EN_LAST23) if rng.random() < 0.6 else "")
    if english and r < 0.8 or not english and r < 0.15:  # a screen name, as the platform shows it
        return rng.choice(EN_HANDLES23 if english else NICKS23)
    if r < 0.23:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN23) if rng.random() < 0.5 else rng.choice(EN_FIRST23) + " " + rng.choice(COMMON23)
    if r < 0.3:
        return rng.choice(COMPOUND23) + rng.choice(GIVEN23)
    surname = rng.choice(COMMON23) if rng.random() < 0.5 else rng.choice(SURNAMES23)
    return surname + rng.choice(GIVEN23)


def mend23(form, deadline_text):
    """Phrasings as people write them: "at the latest" is not said before a "before", nor a span "put live"."""
    if form == "最迟在{t}" and deadline_text.endswith("前") or form == "{t}要上线" and deadline_text.endswith("内"):
        return "{t}交图就好"
    return form


WORDS23 = dict(person=person23, deliverables=(DELIVERABLES23, EN_DELIVERABLES23), asks=(ASKS23, EN_ASKS23),
               sizes=(SIZES23, EN_SIZES23), deadlines=(DEADLINES23, EN_DEADLINES23),
               size_forms=(SIZE_FORMS23, EN_SIZE_FORMS23), deadline_forms=(DEADLINE_FORMS23, EN_DEADLINE_FORMS23), mend=mend23)


def content23(rng, deliverables=None, sizes=None, asks=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables, sizes and asks where given. About one Chinese
    screen in six is mixed: the platform's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS23, deliverables=deliverables or WORDS23["deliverables"], sizes=sizes or WORDS23["sizes"],
                 asks=asks or WORDS23["asks"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST23, EN_LAST23, (1, 4))
    return k


def when23(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "20:14", "昨天 22:37"], ["just now", "5m", "8:14 PM", "Yesterday 10:37 PM"])


def count23(rng, k, low, high):
    """A counter as the platforms print it: 3.4万 / 34K past ten thousand."""
    n = rng.randrange(low, high)
    if n < 10000:
        return "{:,}".format(n) if k["ui_en"] else str(n)
    return ("%.1fK" % (n / 1000) if n < 10 ** 6 else "%.1fM" % (n / 10 ** 6)) if k["ui_en"] else "%.1f万" % (n / 10000)


def screen_photo(c, rng):
    """A phone's photo of a monitor showing the screen: turned a little, soft, darker towards the corners."""
    c.image = c.image.rotate(rng.uniform(-1.2, 1.2), resample=Image.BICUBIC, fillcolor=(12, 12, 14))
    c.image = c.image.filter(ImageFilter.GaussianBlur(rng.uniform(0.4, 0.8) * c.s))
    light = Image.radial_gradient("L").resize(c.image.size)
    c.image = Image.composite(Image.new("RGB", c.image.size, (6, 8, 12)), c.image, light.point(lambda v: max(0, v - 130) // 2))


# ---------------------------------------------------------------- looks

def j_video_comments(rng, scale, fonts):
    """A video page in a browser: the player, the video's title and its channel, then the comments, the channel's
    own pinned note first; a viewer's comment asks the creator for design work, with replies under it naming others
    and the asker; videos up next with their channels down the right."""
    k = content23(rng)
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((15, 15, 15), (39, 39, 39), (241, 241, 241), (170, 170, 170)) if dark else \
        ((255, 255, 255), (242, 242, 242), (15, 15, 15), (96, 96, 96))
    accent = rng.choice([(230, 33, 23), (251, 114, 153), (0, 161, 214)])
    c = Canvas(1280, 1000, scale, bg, fonts)
    d = k["decoys"]
    creator = d[0]
    c.text(24, 18, ui(rng, k, ["拾帧视频"], ["Reelwick"]), 19, accent, "chrome", bold=True)
    c.rect(380, 12, 460, 36, panel, radius=18)
    c.text(400, 20, ui(rng, k, ["搜索"], ["Search"]), 14, grey, "chrome")
    c.text_right(c.w - 24, 20, ui(rng, k, ["投稿   消息 9   历史"], ["Upload   Inbox 9   History"]), 13, fg, "chrome")
    c.rect(24, 64, 840, 420, (0, 0, 0))
    c.rect(184, 94, 520, 360, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.35))
    c.rect(40, 462, 808, 4, (90, 90, 90))
    c.rect(40, 462, rng.randrange(100, 700), 4, accent)
    c.text(40, 440, "%d:%02d / %d:%02d" % (rng.randrange(1, 20), rng.randrange(60), rng.randrange(21, 50), rng.randrange(60)), 11,
           (235, 235, 235), "time")
    title = pick(rng, k, ["【过程】三小时画一张雨夜街角", "手写招牌字体全过程｜第%d期"],
                 ["Speedpaint: a rainy street corner in three hours", "Lettering a shop sign from scratch | ep. %d"])
    c.text(24, 500, title.replace("%d", str(rng.randrange(3, 60))), 19, fg, "meta", bold=True)
    dot(c, 24, 540, 40, rng, creator)
    c.text(74, 540, creator, 15, fg, "meta", bold=True)
    c.text(74, 562, ui(rng, k, ["{n} 位粉丝"], ["{n} subscribers"]).format(n=count23(rng, k, 3000, 900000)), 11, grey, "meta")
    c.rect(360, 542, 96, 34, accent, radius=17)
    c.text(378, 550, ui(rng, k, ["+ 关注"], ["Subscribe"]), 13, (255, 255, 255), "chrome", bold=True)
    likes = ui(rng, k, ["赞 {n}   收藏   分享"], ["{n} likes   Save   Share"]).format(n=count23(rng, k, 800, 90000))
    c.text_right(864, 550, likes, 13, fg, "chrome")
    c.text(24, 604, ui(rng, k, ["{n} 条评论    按热度 | 按时间"], ["{n} Comments    Sort by"]).format(n=count23(rng, k, 60, 4000)), 15,
           fg, "chrome", bold=True)
    comments = [(creator, pick(rng, k, ["笔刷和素材包放在简介里了，自取～", "下期画什么？评论区点菜"],
                                ["Brushes are linked in the description!", "What should I paint next? Tell me below"]),
                 "meta", True),
                (d[1], pick(rng, k, CHATTER23, EN_CHATTER23), "meta", False),
                (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body", False)]
    replies = [(d[2], pick(rng, k, ["@{n} 同问，我也想约", "蹲一个后续"], ["@{n} same, following this", "waiting on this too"])),
               (creator, pick(rng, k, ["@{n} 可以的，私信我～", "@{n} 感谢喜欢，后台聊"],
                                   ["@{n} thank you! Check your DMs", "@{n} would love to, messaging you"]))]
    y = 642
    for name, text, role, pinned in comments:
        dot(c, 24, y, 40, rng, name)
        x = 76
        if pinned:
            x = chip(c, x, y - 2, ui(rng, k, ["置顶"], ["Pinned"]), 10, grey, panel, "chrome")
        c.text(x, y, name, 13, accent if name == creator else fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + c.width(name, 13, True) + 10, y + 1, when23(rng, k), 11, grey, "time")
        y = lines_at(c, 76, y + 24, text, 14, fg, role, 780, 1.5) + 4
        c.text(76, y, ui(rng, k, ["赞 %d   回复"], ["%d likes   Reply"]) % rng.randrange(2, 900), 11, grey, "chrome")
        y += 30
    for name, text in replies[:rng.randrange(1, 3)]:
        dot(c, 76, y, 26, rng, name)
        c.text(112, y, name, 12, accent if name == creator else fg, "meta", bold=True)
        y = lines_at(c, 112, y + 20, text.format(n=k["asker"]), 13, fg, "meta", 740) + 14
    c.text(892, 64, ui(rng, k, ["接下来播放"], ["Up next"]), 15, fg, "chrome", bold=True)
    nexts = pick(rng, k, [["板绘上色的五个小技巧", "一分钟学会复古字体", "我的工作台大公开", "从草图到成稿：品牌插画"]],
                 [["Five tips for flat colour", "Retro lettering in a minute", "What's on my desk",
                   "Sketch to final: a brand mural"]])
    for i, t in enumerate(nexts):
        yy = 100 + i * 112
        c.rect(892, yy, 160, 92, mix(rng.choice(gen.AVATARS), bg, 0.4), radius=6)
        lines_at(c, 1064, yy, t, 13, fg, "meta", 190, 1.4, bold=True)
        c.text(1064, yy + 46, [creator, d[3], d[4], d[5]][i], 11, grey, "meta")
        c.text(1064, yy + 66, ui(rng, k, ["{n}次播放"], ["{n} views"]).format(n=count23(rng, k, 900, 400000)), 11, grey, "meta")
    return c, k["truth"]


def j_photo_dm(rng, scale, fonts):
    """A photo app's direct messages on a phone: the asker's name and handle in the header and on the profile card
    that opens a new thread, a post by another account shared first, then the asker's messages in grey bubbles with
    no name on them; a first message shows as a request to accept."""
    k = content23(rng)
    dark = rng.random() < 0.5
    bg, fg, grey, other = ((0, 0, 0), (245, 245, 245), (150, 150, 150), (38, 38, 40)) if dark else \
        ((255, 255, 255), (10, 10, 10), (115, 115, 115), (239, 239, 239))
    own = rng.choice([(55, 151, 240), (120, 80, 230)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    handle = "@" + "".join(ch for ch in k["asker"].lower() if ch.isalnum() or ch in "._") if k["asker"].isascii() else \
        "@user%d" % rng.randrange(1000, 99999)
    c.text(16, 8, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 8, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    c.text(14, 42, "<", 20, fg, "chrome")
    dot(c, 40, 38, 34, rng, k["asker"])
    c.text(84, 38, fit(c, k["asker"], 15, 220), 15, fg, "sender", bold=True)
    c.text(84, 58, ui(rng, k, ["12分钟前在线", handle], ["Active 12m ago", handle]), 11, grey, "meta")
    c.text_right(c.w - 16, 44, ui(rng, k, ["通话  ⓘ"], ["Call  ⓘ"]), 13, fg, "chrome")
    c.rect(0, 84, c.w, 1, mix(bg, fg, 0.12))
    dot(c, c.w / 2 - 40, 104, 80, rng, k["asker"])
    name_w = c.width(k["asker"], 17, True)
    c.text((c.w - name_w) / 2, 194, k["asker"], 17, fg, "meta", bold=True)
    sub = ui(rng, k, ["{h} · {n} 粉丝", "{h} · {n} 位粉丝"], ["{h} · {n} followers"]).format(h=handle, n=count23(rng, k, 40, 90000))
    c.text((c.w - c.width(sub, 12)) / 2, 220, sub, 12, grey, "meta")
    c.rect(c.w / 2 - 54, 246, 108, 30, other, radius=8)
    c.text(c.w / 2 - c.width(ui(rng, k, ["查看主页"], ["View profile"]), 12) / 2, 253, ui(rng, k, ["查看主页"], ["View profile"]), 12,
           fg, "chrome")
    stamp = ui(rng, k, ["昨天 23:05", "周二 21:48"], ["Yesterday 11:05 PM", "Tue 9:48 PM"])
    c.text((c.w - c.width(stamp, 11)) / 2, 296, stamp, 11, grey, "time")
    parts = request_text2(rng, k, joined=rng.random() < 0.4).split("\n")
    requested = rng.random() < 0.35
    thread = sum(len(wrap(c, p, 14, 250)) * 14 * 1.45 + 22 - 14 * 0.45 + 6 for p in parts)
    y = 324
    if y + 230 + thread < c.h - (160 if requested else 130):  # the shared post scrolls away when the thread is long
        c.rect(14, y, 230, 218, other, radius=14)
        dot(c, 24, y + 10, 24, rng, d[0])
        c.text(56, y + 13, fit(c, d[0], 12, 180), 12, fg, "meta", bold=True)
        c.rect(14, y + 44, 230, 130, mix(rng.choice(gen.AVATARS), bg, 0.3))
        caption = pick(rng, k, ["冬日限定｜手绘杯套合集", "我们的新店开张啦"], ["Winter cup sleeves, all hand-drawn",
                                                                  "Our new shop is open!"])
        c.text(24, y + 182, fit(c, caption, 12, 210), 12, fg, "meta")
        c.text(24, y + 200, ui(rng, k, ["{n} 等 %d 人赞过"], ["Liked by {n} and %d others"]).format(n=d[1]) % rng.randrange(9, 400),
               10, grey, "meta")
        y += 230
    for part in parts:
        y = bubble(c, 14, y, part, 14, 250, fg, other, "body", pad=11) + 6
    if not requested and rng.random() < 0.6:
        y = bubble(c, 0, y + 8, pick(rng, k, ACKS23, EN_ACKS23), 14, 250, (255, 255, 255), own, "meta", right=c.w - 14, pad=11)
        c.text_right(c.w - 16, y + 4, ui(rng, k, ["已读"], ["Seen"]), 10, grey, "chrome")
    if requested:
        c.rect(0, c.h - 150, c.w, 150, mix(bg, fg, 0.05))
        note = ui(rng, k, ["{n} 想给你发消息。接受后对方可以看到你的在线状态和已读。"],
                  ["{n} wants to send you a message. If you accept, they'll see when you've read it."]).format(n=k["asker"])
        lines_at(c, 20, c.h - 136, note, 12, grey, "meta", c.w - 40, 1.45)
        for i, label in enumerate(ui(rng, k, [["屏蔽", "删除", "接受"]], [["Block", "Delete", "Accept"]])):
            c.text(40 + i * 130, c.h - 52, label, 14, own if i == 2 else fg, "chrome", bold=True)
    else:
        c.rect(12, c.h - 58, c.w - 24, 42, other, radius=21)
        c.text(30, c.h - 47, ui(rng, k, ["发消息…"], ["Message..."]), 14, grey, "chrome")
    return c, k["truth"]


def stream_line(c, x, y, name, text, size, fg, name_colour, role, right, badge=None):
    """A chat line as stream sites print it: a badge, the name in its colour and a colon, the message after it,
    its further lines under the message. Returns the line's bottom."""
    if badge:
        x = chip(c, x, y - 3, badge, size - 3, (255, 255, 255), (0, 150, 60), "chrome")
    c.text(x, y, name + ":", size, name_colour, "sender" if role == "body" else "meta", bold=True)
    x += c.width(name + ": ", size, True)
    return lines_at(c, x, y, text, size, fg, role, right - x, 1.45)


def j_stream_chat(rng, scale, fonts):
    """A live stream in a browser, dark: an artist drawing on stream with the streamer's name and viewer count
    under it, the chat down the right as "name: text" lines with badges, the asker's paid message highlighted
    among them and pinned at the top; now and then photographed off the monitor."""
    k = content23(rng, STREAM23, STREAM_SIZES23, STREAM_ASKS23)
    bg, panel, fg, grey = (14, 14, 18), (24, 24, 30), (230, 230, 236), (150, 150, 162)
    accent = rng.choice([(145, 70, 255), (0, 140, 90), (214, 50, 100)])
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    streamer = d[0]
    c.text(20, 14, ui(rng, k, ["萤火直播"], ["Glowcast"]), 17, accent, "chrome", bold=True)
    c.text(180, 16, ui(rng, k, ["关注   浏览   电竞   绘画"], ["Following   Browse   Esports   Art"]), 13, grey, "chrome")
    c.rect(0, 50, 900, 506, (0, 0, 0))
    c.rect(60, 70, 780, 466, (236, 232, 224))
    for _ in range(6):
        c.circle(rng.randrange(100, 700), rng.randrange(90, 420), rng.randrange(40, 120),
                 mix(rng.choice(gen.AVATARS), (236, 232, 224), 0.3))
    c.rect(700, 420, 180, 120, (60, 64, 72))
    chip(c, 14, 62, ui(rng, k, ["直播中"], ["LIVE"]), 11, (255, 255, 255), (230, 30, 40), "chrome")
    dot(c, 20, 572, 52, rng, streamer)
    c.text(86, 572, streamer, 17, fg, "meta", bold=True)
    title = pick(rng, k, ["深夜画画｜接受点图，随便聊", "周末慢慢画 · 冬日小镇"], ["Cosy late-night painting, come hang out",
                                                                     "Sunday inking: a winter village"])
    c.text(86, 598, title, 14, fg, "meta")
    x = chip(c, 86, 626, ui(rng, k, ["绘画"], ["Art"]), 11, fg, panel, "chrome")
    chip(c, x, 626, ui(rng, k, ["中文"], ["English"]), 11, fg, panel, "chrome")
    c.text_right(880, 576, ui(rng, k, ["{n} 人在看"], ["{n} watching"]).format(n=count23(rng, k, 200, 30000)), 13, (255, 90, 90),
                 "meta")
    c.rect(760, 600, 120, 34, accent, radius=6)
    c.text(778, 608, ui(rng, k, ["关注主播"], ["Follow"]), 13, (255, 255, 255), "chrome", bold=True)
    cards = ui(rng, k, [["约稿须知", "直播时间表", "房间规则"]], [["Commissions", "Schedule", "Chat rules"]])
    for i, card in enumerate(cards):
        c.rect(20 + i * 292, 668, 276, 76, panel, radius=6)
        c.text(36 + i * 292, 682, card, 14, fg, "chrome", bold=True)
        c.text(36 + i * 292, 710, [ui(rng, k, ["目前排队 %d 单"], ["Queue: %d open"]) % rng.randrange(2, 12),
                                   ui(rng, k, ["周二 周四 周六 21:00"], ["Tue, Thu, Sat 9 PM"]),
                                   ui(rng, k, ["友善聊天，禁止刷屏"], ["Be kind, no spam"])][i], 12, grey, "meta")
    cx = 910
    c.rect(cx, 50, c.w - cx, c.h - 50, panel)
    c.text(cx + 16, 62, ui(rng, k, ["聊天室"], ["STREAM CHAT"]), 13, fg, "chrome", bold=True)
    amount = ui(rng, k, ["¥30", "¥50"], ["$5.00", "$10.00"])
    c.rect(cx + 10, 88, c.w - cx - 20, 30, mix(panel, accent, 0.35), radius=15)
    c.text(cx + 22, 95, fit(c, "%s  %s" % (amount, k["asker"]), 12, c.w - cx - 60), 12, fg, "meta", bold=True)
    colours = [(255, 127, 80), (100, 200, 255), (255, 215, 0), (150, 255, 150), (255, 140, 220)]
    talk = pick(rng, k, [CHATTER23 + ["这个配色绝了", "好治愈", "晚上好～", "刚下班赶来", "天空那块怎么画的", "手好稳"]],
                [EN_CHATTER23 + ["those colours!!", "so relaxing", "evening all", "just got off work", "how do you do the sky?",
                                 "steady hands wow"]])
    before = [(d[1 + i % 5], text, ui(rng, k, ["房管"], ["MOD"]) if i % 5 == 0 else None)
              for i, text in enumerate(rng.sample(talk, rng.randrange(4, 8)))]
    after = [(d[1], pick(rng, k, ["@{n} 主播下播后会看私信哦"], ["@{n} she checks DMs after stream!"]).format(n=k["asker"]),
              ui(rng, k, ["房管"], ["MOD"])), (d[5], pick(rng, k, ["哇有老板", "+1 我也想约"], ["ooh nice", "+1 want one too"]), None)]
    hue = {}
    y = 136
    for name, text, badge in before:
        colour = hue.setdefault(name, rng.choice(colours))
        y = stream_line(c, cx + 14, y, name, text, 13, fg, colour, "meta", c.w - 14, badge) + 10
    y += 4
    text = request_text2(rng, k, joined=True)
    lines = wrap(c, text, 13, c.w - cx - 52)
    h = 44 + len(lines) * 19
    c.rect(cx + 10, y, c.w - cx - 20, h, mix(panel, accent, 0.3), radius=8)
    c.text(cx + 22, y + 8, k["asker"], 13, fg, "sender", bold=True)
    c.text_right(c.w - 22, y + 8, amount, 13, fg, "meta", bold=True)
    for i, line in enumerate(lines):
        c.text(cx + 22, y + 32 + i * 19, line, 13, fg, "body")
    y += h + 12
    for name, text, badge in after[:rng.randrange(0, 3)]:
        if y + 40 > c.h - 70:
            break
        colour = hue.setdefault(name, rng.choice(colours))
        y = stream_line(c, cx + 14, y, name, text, 13, fg, colour, "meta", c.w - 14, badge) + 10
    c.rect(cx + 10, c.h - 56, c.w - cx - 20, 38, mix(panel, fg, 0.08), radius=6)
    c.text(cx + 22, c.h - 46, ui(rng, k, ["发个弹幕吧"], ["Send a message"]), 13, grey, "chrome")
    if rng.random() < 0.35:
        screen_photo(c, rng)
    return c, k["truth"]


def j_fan_group(rng, scale, fonts):
    """A fan club's board in a phone app: the club named after the star, a pinned notice, then the organiser's
    post (name, an organiser's chip, the time) asking the club's designers for the birthday project's goods, the
    star tagged in it; fans' comments under it, one putting forward another fan."""
    k = content23(rng, FAN23, FAN_SIZES23, FAN_ASKS23)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    star = d[0]
    while star in NICKS23 + EN_HANDLES23 or star in d[1:] + [k["asker"]]:  # a star goes by a name, not a screen name
        star = person23(rng, k["english"])
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, ui(rng, k, ["{s}全球后援会"], ["{s} Fan Club"]).format(s=star), 17, 270))
    c.text(16, 86, ui(rng, k, ["成员 {n} · 今日 %d 帖"], ["{n} members · %d posts today"]).format(n=count23(rng, k, 2000, 600000))
           % rng.randrange(8, 90), 12, grey, "meta")
    for i, tab in enumerate(ui(rng, k, [["最新", "精华", "应援", "相册"]], [["Latest", "Top", "Projects", "Photos"]])):
        c.text(16 + i * 70, 112, tab, 14, accent if i == 2 else fg, "chrome", bold=i == 2)
    c.rect(16, 136, c.w - 32, 34, panel, radius=6)
    c.text(26, 144, fit(c, ui(rng, k, ["置顶 | 【公告】%s 生日应援集资已开启"], ["Pinned | %s birthday fund is open"]) % star, 12,
                        c.w - 60), 12, fg, "meta")
    y = 182
    head = pick(rng, k, ["【生日应援】", "【应援物料征集】", ""], ["[Birthday project] ", "[Designers wanted] ", ""])
    text = head + request_text2(rng, k, joined=rng.random() < 0.6)
    tags = pick(rng, k, ["#{s}生日快乐# #应援#", "#{s}# #生日应援#"], ["#Happy{s}Day #fanproject"])
    tags = tags.format(s=star.replace(" ", ""))
    lines = wrap(c, text, 14, c.w - 56) + wrap(c, tags, 13, c.w - 56)
    h = 160 + len(lines) * 22
    c.rect(12, y, c.w - 24, h, panel, radius=10)
    dot(c, 24, y + 14, 40, rng, k["asker"])
    c.text(74, y + 14, fit(c, k["asker"], 14, 170), 14, fg, "sender", bold=True)
    chip(c, 80 + c.width(fit(c, k["asker"], 14, 170), 14, True), y + 12, ui(rng, k, ["会长", "管理员"], ["Organiser", "Admin"]), 10,
         (255, 255, 255), accent, "chrome")
    c.text(74, y + 36, when23(rng, k), 11, grey, "time")
    yy = y + 66
    for i, line in enumerate(lines):
        hashtag = line.startswith("#")
        c.text(24, yy, line, 13 if hashtag else 14, th["link"] if hashtag else fg, "meta" if hashtag else "body")
        yy += 22
    for i in range(3):
        c.rect(24 + i * 112, yy + 4, 104, 60, mix(rng.choice(gen.AVATARS), panel, 0.35), radius=4)
    c.text(24, yy + 76, ui(rng, k, ["转发 %d   评论 %d   赞 %d"], ["%d shares   %d comments   %d likes"])
           % (rng.randrange(3, 80), rng.randrange(10, 200), rng.randrange(40, 900)), 12, grey, "chrome")
    y += h + 10
    comments = [(d[1], pick(rng, k, ["@{n} 你不是学视觉传达的吗", "@{n} 姐妹来接"], ["@{n} you do graphic design right?",
                                                                         "@{n} this one's yours!"]).format(n=d[2])),
                (d[2], pick(rng, k, ACKS23, EN_ACKS23)),
                (d[3], pick(rng, k, ["冲冲冲！{s}生日快乐", "集资已参与～"], ["So excited!!", "Chipped in to the fund!"]).format(s=star)),
                (d[4], pick(rng, k, ["去年的手幅还留着呢", "坐等成品"], ["Still have last year's banner", "can't wait to see it"])),
                (d[5], pick(rng, k, ["印刷厂我认识一家，可以问问", "求问集资截止到哪天"], ["I know a print shop, can ask them",
                                                                          "when does the fund close?"])),
                (d[1], pick(rng, k, ["顶上去让更多人看到", "好期待今年的物料"], ["bump!", "this year's goods are going to be great"]))]
    shown = rng.randrange(3, 7)
    for name, text in comments[:shown]:
        lines = wrap(c, text, 13, c.w - 90)
        if y + 40 + len(lines) * 20 > c.h - 56:
            break
        dot(c, 16, y, 28, rng, name)
        c.text(54, y, fit(c, name, 12, 220), 12, grey, "meta", bold=True)
        y = lines_at(c, 54, y + 20, text, 13, fg, "meta", c.w - 90, 1.5) + 12
    if y < c.h - 90:
        c.text(54, y, ui(rng, k, ["查看全部 %d 条评论"], ["View all %d comments"]) % rng.randrange(12, 200), 12, th["link"], "chrome")
    c.rect(0, c.h - 50, c.w, 50, th["bar"])
    c.rect(14, c.h - 42, c.w - 28, 34, panel, radius=17)
    c.text(30, c.h - 34, ui(rng, k, ["说点什么…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def j_brand_inbox(rng, scale, fonts):
    """A creator's brand-deal inbox in a browser: proposals listed with brand, contact and budget, one open on the
    right with its terms as label and value rows (the contact, the agency's account lead, the deliverable, specs,
    due date) and the contact's message signed with their name."""
    k = content23(rng, BRAND23)
    c = Canvas(1280, 820, scale, (248, 247, 252), fonts)
    fg, grey = (28, 26, 36), (112, 110, 124)
    accent = rng.choice([(108, 62, 220), (232, 84, 60), (20, 130, 120)])
    d = k["decoys"]
    brands = pick(rng, k, [["茶里山房", "纸鸢文具", "栗子烘焙", "青苔户外", "半糖饮品"]],
                  [["Loomwell Tea", "Pennyroyal Paper", "Crumbside Bakery", "Fernhollow Outdoors", "Halfmoon Soda"]])
    c.rect(0, 0, 200, c.h, (255, 255, 255))
    c.text(22, 22, ui(rng, k, ["创作者中心"], ["Creator Hub"]), 17, accent, "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["数据概览", "品牌合作", "收益结算", "媒体资料包", "设置"]],
                                [["Overview", "Brand deals", "Payouts", "Media kit", "Settings"]])):
        if i == 1:
            c.rect(10, 70 + i * 38, 180, 30, mix((255, 255, 255), accent, 0.12), radius=6)
        c.text(24, 76 + i * 38, item, 13, accent if i == 1 else fg, "chrome")
    lx, lw = 216, 380
    c.text(lx, 22, ui(rng, k, ["合作邀约 ({n})"], ["Proposals ({n})"]).format(n=rng.randrange(5, 30)), 17, fg, "chrome", bold=True)
    here = rng.randrange(0, 4)
    contacts = [d[1], d[2], d[3], d[4]]
    contacts.insert(here, k["asker"])
    for i, who in enumerate(contacts):
        yy = 62 + i * 104
        mine = i == here
        c.rect(lx, yy, lw, 96, (255, 255, 255) if not mine else mix((255, 255, 255), accent, 0.1), radius=8,
               outline=accent if mine else (230, 228, 238))
        c.text(lx + 14, yy + 12, brands[i], 14, fg, "meta", bold=True)
        c.text_right(lx + lw - 14, yy + 14, ui(rng, k, ["12月%d日"], ["Dec %d"]) % rng.randrange(1, 16), 11, grey, "time")
        c.text(lx + 14, yy + 36, fit(c, who, 12, 200), 12, grey, "meta")
        chip(c, lx + 14, yy + 60, ui(rng, k, ["¥%d,000"], ["$%d,000"]) % rng.randrange(1, 20), 11, fg, (240, 238, 246), "chrome")
    brand = brands[here]
    px = lx + lw + 20
    pw = c.w - px - 20
    c.rect(px, 20, pw, c.h - 40, (255, 255, 255), radius=10)
    c.text(px + 24, 40, brand, 21, fg, "meta", bold=True)
    chip(c, px + 24, 76, ui(rng, k, ["新邀约"], ["New offer"]), 11, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["对接人"], ["Contact"]), k["asker"], "sender"),
            (ui(rng, k, ["代理公司"], ["Agency lead"]), d[0], "meta"),
            (ui(rng, k, ["合作内容"], ["Deliverable"]), k["deliverable"], "meta"),
            (ui(rng, k, ["规格"], ["Specs"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"]), "meta"),
            (ui(rng, k, ["交稿日期"], ["Draft due"]), due(k) or ui(rng, k, ["可协商"], ["Flexible"]), "meta"),
            (ui(rng, k, ["预算"], ["Budget"]), ui(rng, k, ["¥%d,000"], ["$%d,000"]) % rng.randrange(2, 20), "meta")]
    y = 116
    for label, value, role in rows:
        field(c, px + 24, y, label, fit(c, value, 13, pw - 160), 13, fg, grey, role, 120)
        y += 32
    c.rect(px + 24, y + 4, pw - 48, 1, (232, 230, 240))
    y += 22
    greet = pick(rng, k, ["你好！我是{b}的品牌负责人，", "哈喽～关注你很久了，"], ["Hi there! I look after partnerships at {b}.",
                                                                   "Hello! Big fans of your work over at {b}."]).format(b=brand)
    y = lines_at(c, px + 24, y, greet, 14, fg, "meta", pw - 48, 1.6)
    y = lines_at(c, px + 24, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", pw - 48, 1.6) + 12
    sign = pick(rng, k, ["期待合作！\n{n}\n{b} · 市场部"], ["Best,\n{n}\nPartnerships, {b}"]).format(n=k["asker"], b=brand)
    y = lines_at(c, px + 24, y, sign, 13, grey, "meta", pw - 48, 1.55)
    c.text(px + 24, y + 10, ui(rng, k, ["抄送：{n}"], ["cc {n}"]).format(n=d[5]), 12, grey, "meta")
    files = ui(rng, k, [["品牌视觉规范.pdf", "产品图.zip", "参考案例.png"]], [["brand-guidelines.pdf", "product-shots.zip", "moodboard.png"]])
    for i, f in enumerate(files[:rng.randrange(1, 4)]):
        c.rect(px + 24, y + 44 + i * 46, 300, 38, (247, 246, 251), radius=6, outline=(232, 230, 240))
        c.text(px + 38, y + 54 + i * 46, f, 12, fg, "meta")
        c.text_right(px + 310, y + 54 + i * 46, "%d KB" % rng.randrange(80, 4000), 11, grey, "meta")
    for i, (label, fill) in enumerate(ui(rng, k, [[("接受", accent), ("议价", None), ("婉拒", None)]],
                                         [[("Accept", accent), ("Counter", None), ("Decline", None)]])):
        bx = px + 24 + i * 120
        c.rect(bx, c.h - 84, 108, 38, fill or (255, 255, 255), radius=8, outline=accent)
        c.text(bx + 54 - c.width(label, 13) / 2, c.h - 74, label, 13, (255, 255, 255) if fill else accent, "chrome", bold=True)
    return c, k["truth"]


def j_qa_thread(rng, scale, fonts):
    """A question-and-answer site: the asker's question with its details (the request) and a byline under it, an
    editor named beside it, then answers from designers with their bios and vote counts; related questions and
    suggested answerers down the right."""
    k = content23(rng, asks=QA_ASKS23)
    c = Canvas(1200, 820, scale, (246, 246, 246), fonts)
    fg, grey = (18, 18, 18), (133, 144, 166)
    accent = rng.choice([(5, 109, 232), (0, 132, 255), (217, 83, 79)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.text(40, 14, ui(rng, k, ["问津"], ["Askwell"]), 22, accent, "chrome", bold=True)
    c.text(150, 19, ui(rng, k, ["首页   关注   热榜   等你来答"], ["Home   Following   Trending   Unanswered"]), 14, fg, "chrome")
    c.rect(640, 12, 300, 34, (246, 246, 246), radius=17)
    c.text(660, 20, ui(rng, k, ["搜索你感兴趣的内容…"], ["Search questions"]), 13, grey, "chrome")
    x, w = 40, 780
    c.rect(0, 56, c.w, 1, (235, 235, 235))
    top = 76
    question = pick(rng, k, ["找人设计{d}，有靠谱的设计师推荐吗？", "第一次约稿{d}，该怎么找设计师？"],
                    ["Where do I find a designer for a {d}?", "Recommendations for someone to design our {d}?"])
    lines = wrap(c, question.format(d=k["deliverable"]), 22, w - 90)
    body = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 15, w - 40)
    h = 150 + len(lines) * 32 + len(body) * 26
    c.rect(x, top, w, h, (255, 255, 255))
    tx = x + 20
    for tag in ui(rng, k, [["平面设计", "插画", "约稿"]], [["graphic-design", "illustration", "commissions"]]):
        tx = chip(c, tx, top + 16, tag, 12, accent, mix((255, 255, 255), accent, 0.1), "chrome")
    y = top + 54
    for line in lines:
        c.text(x + 20, y, line, 22, fg, "meta", bold=True)
        y += 32
    y += 6
    for line in body:
        c.text(x + 20, y, line, 15, fg, "body")
        y += 26
    y += 8
    by = ui(rng, k, ["{n} 提问 · %d 天前"], ["Asked by {n} · %d days ago"]) % rng.randrange(2, 9)
    c.text(x + 20, y, by.format(n=k["asker"]), 13, grey, "sender")
    c.text(x + 40 + c.width(by.format(n=k["asker"]), 13), y, ui(rng, k, ["{n} 编辑于 昨天"], ["edited by {n}"]).format(n=d[5]),
           13, grey, "meta")
    c.rect(x + 20, y + 30, 100, 32, accent, radius=4)
    c.text(x + 34, y + 37, ui(rng, k, ["关注问题"], ["Follow"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(x + 140, y + 37, ui(rng, k, ["写回答    %d 人关注    被浏览 {v}"], ["Answer    %d followers    {v} views"])
           .format(v=count23(rng, k, 300, 90000)) % rng.randrange(5, 400), 13, grey, "chrome")
    y = top + h + 12
    answers = [(d[0], pick(rng, k, ["品牌设计师 · 独立工作室主理人", "插画师，接商稿"], ["Brand designer, runs a small studio",
                                                                          "Illustrator, open for commissions"]),
                pick(rng, k, ["建议先写清楚用途、尺寸和预算，再去作品集平台上按风格找人，别只看价格。",
                              "我可以接，作品集在主页。另外提醒一句：定金和修改次数一定提前说好。"],
                     ["Write a short brief first: use, size, budget. Then look through portfolios for the style you like.",
                      "Happy to quote, portfolio is on my profile. Agree on revisions and a deposit up front."])),
               (d[1], pick(rng, k, ["前端工程师"], ["Product manager"]),
                pick(rng, k, ["同求，蹲一个推荐。"], ["Following, I need the same thing."])),
               (d[2], pick(rng, k, ["视觉设计 · 8 年"], ["Freelance art director"]),
                pick(rng, k, ["可以去看看本地的设计社群，很多人接这类小单，沟通也方便。"],
                     ["Try your local design meetup groups; plenty of people take on small jobs like this."]))]
    for name, bio, text in rng.sample(answers, rng.randrange(2, 4)):
        lines = wrap(c, text, 15, w - 40)
        h = 110 + len(lines) * 26
        if y + h > c.h - 10:
            break
        c.rect(x, y, w, h, (255, 255, 255))
        dot(c, x + 20, y + 18, 38, rng, name)
        c.text(x + 68, y + 18, name, 14, fg, "meta", bold=True)
        c.text(x + 68, y + 38, bio, 12, grey, "meta")
        yy = lines_at(c, x + 20, y + 70, text, 15, fg, "meta", w - 40, 1.7)
        c.text(x + 20, yy + 6, ui(rng, k, ["赞同 %d   %d 条评论   分享"], ["Upvote %d   %d comments   Share"])
               % (rng.randrange(3, 900), rng.randrange(0, 60)), 12, grey, "chrome")
        y += h + 10
    qa_side(c, rng, k, x + w + 20, accent, fg, grey)
    return c, k["truth"]


def qa_side(c, rng, k, sx, accent, fg, grey):
    """The Q&A site's right column: related questions, and answerers it suggests."""
    c.rect(sx, 76, c.w - sx - 40, 300, (255, 255, 255))
    c.text(sx + 16, 92, ui(rng, k, ["相关问题"], ["Related questions"]), 14, fg, "chrome", bold=True)
    related = pick(rng, k, [["设计师报价一般怎么算？", "约稿被拖稿怎么办？", "怎样写一份清楚的设计需求？"]],
                   [["How do designers price small jobs?", "What to do when a commission runs late?",
                     "How to write a design brief?"]])
    for i, q in enumerate(related):
        yy = lines_at(c, sx + 16, 126 + i * 78, q, 13, accent, "meta", c.w - sx - 72, 1.5)
        c.text(sx + 16, yy + 4, ui(rng, k, ["%d 个回答"], ["%d answers"]) % rng.randrange(3, 300), 11, grey, "meta")
    c.rect(sx, 392, c.w - sx - 40, 190, (255, 255, 255))
    c.text(sx + 16, 408, ui(rng, k, ["推荐答主"], ["Top answerers"]), 14, fg, "chrome", bold=True)
    d = k["decoys"]
    for i, name in enumerate([d[3], d[4], d[0]]):
        dot(c, sx + 16, 442 + i * 44, 30, rng, name)
        c.text(sx + 56, 448 + i * 44, fit(c, name, 13, c.w - sx - 120), 13, fg, "meta")


def j_collab_request(rng, scale, fonts):
    """A collaboration invitation open in a creator app on a phone: the inviting creator's card (name, niche,
    followers, mutual follows), the project as label and value rows, the inviter's note, their manager as the
    contact, and other pending invitations under it."""
    k = content23(rng)
    dark = rng.random() < 0.35
    bg, panel, fg, grey = ((18, 18, 22), (30, 30, 36), (236, 236, 240), (140, 140, 150)) if dark else \
        ((245, 245, 247), (255, 255, 255), (22, 22, 26), (128, 128, 136))
    accent = rng.choice([(254, 44, 85), (255, 100, 40), (40, 120, 255)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(16, 8, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text(14, 42, "<", 20, fg, "chrome")
    title = ui(rng, k, ["合作邀请"], ["Collab request"])
    c.text((c.w - c.width(title, 17, True)) / 2, 42, title, 17, fg, "chrome", bold=True)
    c.rect(12, 84, c.w - 24, 150, panel, radius=12)
    dot(c, 26, 100, 56, rng, k["asker"])
    c.text(96, 102, fit(c, k["asker"], 16, 180), 16, fg, "sender", bold=True)
    chip(c, 100 + c.width(fit(c, k["asker"], 16, 180), 16, True), 100, ui(rng, k, ["已认证"], ["Verified"]), 10, (255, 255, 255),
         accent, "chrome")
    niche = pick(rng, k, ["美食博主", "手工博主", "旅行 vlogger", "宠物博主"], ["Food creator", "Craft creator", "Travel vlogger"])
    c.text(96, 128, "%s · %s" % (niche, ui(rng, k, ["粉丝 {n}"], ["{n} followers"]).format(n=count23(rng, k, 5000, 2000000))), 12,
           grey, "meta")
    c.text(26, 172, fit(c, ui(rng, k, ["共同关注：{a}、{b}"], ["Followed by {a} and {b}"]).format(a=d[1], b=d[2]), 12, c.w - 70), 12,
           grey, "meta")
    c.text(26, 200, ui(rng, k, ["发起于 {t}"], ["Sent {t}"]).format(t=when23(rng, k)), 11, grey, "time")
    rows = [(ui(rng, k, ["合作类型"], ["Type"]), ui(rng, k, ["付费约稿", "联名合作"], ["Paid commission", "Joint project"])),
            (ui(rng, k, ["交付内容"], ["Deliverable"]), k["deliverable"]),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["待沟通"], ["To discuss"])),
            (ui(rng, k, ["期望时间"], ["Wanted by"]), due(k) or ui(rng, k, ["可商量"], ["Flexible"])),
            (ui(rng, k, ["预算"], ["Budget"]),
             ui(rng, k, ["¥%d–%d"], ["$%d–%d"]) % (rng.randrange(5, 15) * 100, rng.randrange(16, 40) * 100))]
    y = 250
    c.rect(12, y, c.w - 24, 30 + len(rows) * 34, panel, radius=12)
    for i, (label, value) in enumerate(rows):
        field(c, 26, y + 16 + i * 34, label, fit(c, value, 13, c.w - 150), 13, fg, grey, "meta", 96)
    y += 42 + len(rows) * 34
    note = pick(rng, k, ["很喜欢你的画风！", "刷到你的作品好久了～"], ["Love your style!", "Been following your work for ages."])
    text = note + (" " if k["english"] else "") + request_text2(rng, k, joined=True)
    lines = wrap(c, text, 13, c.w - 56)
    c.rect(12, y, c.w - 24, 44 + len(lines) * 20, panel, radius=12)
    c.text(26, y + 12, ui(rng, k, ["留言"], ["Note"]), 12, grey, "chrome")
    for i, line in enumerate(lines):
        c.text(26, y + 34 + i * 20, line, 13, fg, "body")
    y += 54 + len(lines) * 20
    agent = ui(rng, k, ["商务对接：{n}（经纪人）"], ["Contact: {n} (manager)"]).format(n=d[3])
    c.text(26, y, fit(c, agent, 12, c.w - 60), 12, grey, "meta")
    y += 30
    c.text(16, y, ui(rng, k, ["其他待处理邀请"], ["Other pending requests"]), 13, fg, "chrome", bold=True)
    y += 26
    for name in (d[4], d[5]):
        if y + 50 > c.h - 80:
            break
        dot(c, 16, y, 30, rng, name)
        c.text(56, y + 6, fit(c, name, 13, 150), 13, fg, "meta")
        kind = ui(rng, k, ["探店合拍", "直播连麦", "互推"], ["Joint video", "Live guest", "Shout-out swap"])
        c.text_right(c.w - 16, y + 6, kind, 12, grey, "meta")
        y += 44
    c.rect(0, c.h - 72, c.w, 72, panel)
    c.rect(16, c.h - 60, 160, 44, mix(panel, fg, 0.08), radius=22)
    c.text(96 - c.width(ui(rng, k, ["婉拒"], ["Decline"]), 14) / 2, c.h - 48, ui(rng, k, ["婉拒"], ["Decline"]), 14, fg, "chrome")
    c.rect(190, c.h - 60, c.w - 206, 44, accent, radius=22)
    c.text(214, c.h - 48, ui(rng, k, ["接受并回复"], ["Accept & reply"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def j_biz_messages(rng, scale, fonts):
    """A short-video platform's business account console: the studio's private-message list (nickname, last message,
    where the lead came from), the open conversation with a shop owner who found the studio through a video, the
    studio's staff replying under their names, and the customer card on the right with the follow-up owner."""
    k = content23(rng, SHOP23, SHOP_SIZES23, SHOP_ASKS23)
    c = Canvas(1280, 800, scale, (241, 242, 245), fonts)
    fg, grey = (22, 24, 30), (120, 124, 136)
    accent = rng.choice([(254, 44, 85), (22, 24, 35), (37, 99, 235)])
    d = k["decoys"]
    studio = pick(rng, k, ["木白设计工作室", "拾间品牌设计"], ["Northpaw Design Studio", "Quarry Lane Creative"])
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.text(20, 15, ui(rng, k, ["企业服务中心 · 私信管理"], ["Business Center · Messages"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 17, studio + ui(rng, k, ["  ·  客服 {n}"], ["  ·  agent {n}"]).format(n=d[0]), 13, grey, "meta")
    lw = 300
    c.rect(0, 52, lw, c.h - 52, (255, 255, 255))
    c.rect(12, 64, lw - 24, 32, (243, 244, 246), radius=6)
    c.text(24, 71, ui(rng, k, ["搜索用户昵称"], ["Search by nickname"]), 13, grey, "chrome")
    sources = ui(rng, k, [["视频评论", "主页私信", "直播间", "团购页"]], [["Video comment", "Profile", "Live room", "Deal page"]])
    here = rng.randrange(0, 3)
    people = [d[1], d[2], d[3], d[4]]
    people.insert(here, k["asker"])
    lasts = pick(rng, k, [["请问周末营业吗", "[图片]", "好的谢谢", "报价单收到了", "在吗"]],
                 [["Are you open Saturdays?", "[Photo]", "Thanks!", "Got the quote", "Hi, anyone there?"]])
    parts = request_text2(rng, k, joined=rng.random() < 0.5).split("\n")
    lasts[here] = parts[-1]
    for i, name in enumerate(people):
        yy = 108 + i * 76
        if i == here:
            c.rect(0, yy, lw, 76, mix((255, 255, 255), accent, 0.08))
        dot(c, 14, yy + 16, 42, rng, name)
        c.text(66, yy + 14, fit(c, name, 14, 140), 14, fg, "meta", bold=True)
        c.text_right(lw - 14, yy + 16, ui(rng, k, ["%d:%02d"], ["%d:%02d"]) % (rng.randrange(8, 23), rng.randrange(60)), 11, grey,
                     "time")
        last = "[%s] " % (sources[0] if i == here else rng.choice(sources)) + lasts[i]
        c.text(66, yy + 40, fit(c, last, 12, lw - 84), 12, grey, "meta")
    mx, mw = lw + 1, 660
    c.rect(mx, 52, mw, c.h - 52, (248, 248, 250))
    c.rect(mx, 52, mw, 56, (255, 255, 255))
    c.text(mx + 20, 62, k["asker"], 15, fg, "sender", bold=True)
    video = pick(rng, k, ["《三天改造一家老面馆》", "《小店招牌改造记》"], ["\"Turning a tired noodle bar around in 3 days\"",
                                                                    "\"A corner shop's new sign\""])
    c.text(mx + 20, 84, fit(c, ui(rng, k, ["来源：视频 {v} 评论区"], ["From: comments on {v}"]).format(v=video), 11, mw - 40), 11, grey,
           "meta")
    y = 126
    sys_line = ui(rng, k, ["对方通过视频发起了私信 · 今天 {t}"], ["Started from a video · today {t}"]).format(
        t="%d:%02d" % (rng.randrange(9, 12), rng.randrange(60)))
    c.text(mx + (mw - c.width(sys_line, 11)) / 2, y, sys_line, 11, grey, "time")
    y += 30
    auto = pick(rng, k, ["【自动回复】感谢关注{s}，设计需求请留下店名、尺寸和时间～"],
                ["[Auto-reply] Thanks for reaching {s}! Tell us your shop, sizes and timing."]).format(s=studio)
    y = bubble(c, 0, y, auto, 13, 360, fg, (225, 236, 255), "meta", right=mx + mw - 20) + 14
    hello = pick(rng, k, ["你好，在吗", "看了你们的视频，太喜欢了"], ["Hello!", "Loved your latest video"])
    y = bubble(c, mx + 20, y, hello, 14, 400, fg, (255, 255, 255), "meta") + 10
    for part in parts:
        y = bubble(c, mx + 20, y, part, 14, 400, fg, (255, 255, 255), "body") + 10
    if rng.random() < 0.7:
        c.text_right(mx + mw - 20, y + 6, ui(rng, k, ["客服 {n}"], ["Agent {n}"]).format(n=d[0]), 11, grey, "meta")
        y = bubble(c, 0, y + 24, pick(rng, k, ["收到！我让设计师{n}跟您对接", "好的，稍后给您报价"],
                                      ["Got it! {n} from our design team will follow up", "Thanks, we'll send a quote shortly"])
                   .format(n=d[5]), 14, 360, (255, 255, 255), accent, "meta", right=mx + mw - 20)
    c.rect(mx, c.h - 120, mw, 120, (255, 255, 255))
    for i, q in enumerate(ui(rng, k, [["报价单", "作品集", "预约到店"]], [["Send quote", "Portfolio", "Book a visit"]])):
        chip(c, mx + 20 + i * 110, c.h - 110, q, 12, fg, (241, 242, 245), "chrome")
    c.text(mx + 20, c.h - 74, ui(rng, k, ["输入消息，Enter 发送"], ["Type a message, Enter to send"]), 13, grey, "chrome")
    px = mx + mw + 1
    c.rect(px, 52, c.w - px, c.h - 52, (255, 255, 255))
    c.text(px + 18, 70, ui(rng, k, ["用户信息"], ["Customer"]), 14, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["昵称"], ["Name"]), k["asker"]), (ui(rng, k, ["地区"], ["Region"]), pick(rng, k, ["成都", "佛山", "青岛"],
                                                                                               ["Leeds", "Porto", "Adelaide"])),
            (ui(rng, k, ["来源"], ["Source"]), sources[0]), (ui(rng, k, ["跟进人"], ["Owner"]), d[5]),
            (ui(rng, k, ["线索阶段"], ["Stage"]), ui(rng, k, ["待报价"], ["Quote pending"]))]
    for i, (label, value) in enumerate(rows):
        field(c, px + 18, 104 + i * 32, label, fit(c, value, 13, c.w - px - 110), 13, fg, grey, "meta", 76)
    c.text(px + 18, 280, ui(rng, k, ["标签"], ["Tags"]), 13, grey, "chrome")
    x = px + 18
    for tag in ui(rng, k, [["餐饮", "高意向"]], [["Restaurant", "Hot lead"]]):
        x = chip(c, x, 304, tag, 11, accent, mix((255, 255, 255), accent, 0.12), "chrome")
    c.text(px + 18, 350, ui(rng, k, ["历史订单"], ["Past orders"]), 13, grey, "chrome")
    c.text(px + 18, 376, ui(rng, k, ["暂无"], ["None yet"]), 13, fg, "meta")
    return c, k["truth"]


LOOKS23 = {name[2:]: f for name, f in globals().items() if name.startswith("j_")}


if __name__ == "__main__":
    novel.main_of(LOOKS23, "novel23.")
