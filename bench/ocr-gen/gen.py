#!/usr/bin/python3 -B
"""Draws screenshots of design requests in many places a request reaches a
designer, with the role of every drawn line and the request's fields.

  /usr/bin/python3 -B gen.py --out DIR [--count N] [--seed S] [--genres a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json. A truth file holds
what score_engine.py and score.py read (id, image, lines, requester, size,
deadline_key, title_key), the genre, and "drawn": every drawn text with its
box in image pixels and its role:

  sender  a line naming who wrote the message below it (a name row, a
          "name time" header, a mail's From row, a banner's title)
  title   a conversation's title bar (a contact or a group)
  body    another person's message text
  own     one's own message text
  time    a time or date row
  quote   a quoted or forwarded record's text (names inside it included)
  meta    mail To/Cc/Subject rows, "回复 编辑" links, list entries, app names
  chrome  window chrome: status bars, menus, input bars, sidebars

Every case comes from its own seeded generator, so the same fonts and Pillow
give the same images. HELD_OUT genres are never trained or tuned on.
"""

import argparse
import glob
import json
import os
import random
import re

from PIL import ImageDraw, ImageFilter

import degrade
from draw import Canvas, wrap  # noqa: F401  (compose.py draws with them too)

NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-%s.ttc"
FONTS = [(NOTO % "Regular", 2, NOTO % "Bold", 2),
         (NOTO % "Regular", 0, NOTO % "Bold", 0),
         ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, NOTO % "Medium", 2),
         ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0),
         ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, NOTO % "Bold", 2),
         (NOTO % "DemiLight", 2, NOTO % "Medium", 2)]

TRAIN_GENRES = ["phone_group", "phone_direct", "desk_chat", "mail_desk", "tracker", "banner", "forward", "approval_form",
                "sms_thread"]
HELD_OUT = ["doc_comments", "phone_mail", "kanban_card", "post_comments"]
GENRES = TRAIN_GENRES + HELD_OUT

SURNAMES = "李王张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘蒋蔡余杜叶程苏魏吕丁沈任姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤欧阳"
GIVEN = "娜珊珊磊晓婷志强凡凯雪悦静洋晨丽可可晓雯思远嘉怡子涵雨桐梓萱浩然一鸣欣怡佳琪宇轩俊杰诗涵文博明轩晓峰美玲建国海燕丹丹"
EN_FIRST = ["Mia", "Grace", "Kevin", "Tony", "Lucy", "Jason", "Amy", "Leo", "Nina", "Eric", "Sophie", "Ryan", "Chloe", "Ivan"]
EN_LAST = ["Lin", "Wu", "Chen", "Zhang", "Li", "Wang", "Huang", "Xu", "Smith", "Park", "Liu", "Ho"]
DEPTS = ["市场部", "品牌部", "运营", "产品部", "电商组", "行政", "Marketing", "销售部"]
GROUPS = ["设计需求对接群", "市场部工作群", "品牌设计组", "618项目群", "新品上市沟通", "Design Team", "运营-设计协作"]

DELIVERABLES = [("详情页头图", "头图"), ("双十二活动主图", "主图"), ("618直播间背景图", "背景图"), ("新品发布会海报", "海报"),
                ("婚礼迎宾牌", "迎宾牌"), ("公众号封面图", "封面"), ("门店易拉宝", "易拉宝"), ("年会邀请函", "邀请函"),
                ("App启动页", "启动页"), ("课程PPT模板", "ppt"), ("春节礼盒包装", "包装"), ("店庆banner", "banner"),
                ("周年庆KV", "kv"), ("开业宣传单页", "单页"), ("小红书封面", "封面"), ("中秋节海报", "海报"),
                ("招聘长图", "长图"), ("展会背景板", "背景板"), ("产品手册", "手册"), ("会员卡", "会员卡|卡")]
EN_DELIVERABLES = [("launch poster", "poster"), ("event flyer", "flyer"), ("homepage banner", "banner"),
                   ("brochure cover", "brochure|cover"), ("menu design", "menu"), ("app splash screen", "splash|screen")]
OPENERS = ["帮忙做一张{d}", "麻烦出一版{d}", "{d}需要重新设计一下", "有个{d}要做", "想请你做个{d}",
           "Hi，{d}要改一版", "我们需要一个{d}", "需求背景：{d}要换新版", "{d}辛苦安排一下", "这边要一个{d}"]
EN_OPENERS = ["Could you make a {d} for us?", "We need a new {d}", "Please design a {d}", "Need a {d} for next campaign"]
SIZES = [("1080×1920", "1080×1920"), ("1080*1920px", "1080×1920"), ("宽1080高1920", "1080×1920"),
         ("750 x 1000", "750×1000"), ("宽3.6米高2.8米", "3.6m×2.8m"), ("A2", "A2"), ("80×180cm", "80cm×180cm"),
         ("60*160厘米", "60cm×160cm"), ("1242X2688", "1242×2688"), ("800x800", "800×800"), ("A3竖版", "A3"),
         ("宽 750 高 1334", "750×1334"), ("1920×1080", "1920×1080"), ("900x383", "900×383"), ("A4", "A4"),
         ("90×54mm", "90mm×54mm"), ("1200x628", "1200×628")]
SIZE_LINES = ["尺寸{s}", "尺寸：{s}", "{s}的", "规格 {s}", "size {s}", "做成{s}", "尺寸是{s}"]
EN_SIZE_LINES = ["Size: {s}", "{s} please", "size {s}"]
DEADLINES = [("周三之前给我", "周三之前"), ("今晚12点前发我邮箱", "今晚12点前"), ("明天下班前要", "明天下班前"),
             ("本周五交", "周五交"), ("3月8日前定稿", "3月8日前"), ("后天中午之前", "后天中午之前"),
             ("下周一上午给我", "下周一上午"), ("明早9点前发我", "明早9点前"), ("月底前交稿", "月底前"),
             ("本周内给我，下周一上线", "本周内"), ("ASAP，今天要发给客户", "ASAP"), ("周四前出初稿", "周四前"),
             ("12月20日之前", "12月20日"), ("最晚周五下午", "周五下午"), ("明天中午前给我", "明天中午前")]
EN_DEADLINES = [("by Friday EOD", "Friday"), ("need it by tomorrow", "tomorrow"), ("ASAP please", "ASAP"),
                ("due Dec 20", "Dec20")]
SIDES = ["主文案：全场满300减50", "风格简洁一点", "logo放右上角", "参考上次那版", "颜色偏暖一点", "logo用新版的",
         "文案我晚点发你", "主色用品牌蓝"]
DISTRACT = ["今天的会议纪要发群里了", "10点开会别忘了", "这张图不错", "大家今天辛苦了", "刚发的图收到了吗",
            "上次的海报客户很满意", "下午茶到了", "周报记得交", "服务器下周一上线", "打印机又卡纸了"]
EN_DISTRACT = ["Thanks everyone!", "Meeting moved to 3pm", "Lunch is here", "Great work on the launch"]
REPLIES = ["好的，收到", "OK", "什么时候要？", "尺寸多少？", "好的，我看下", "没问题", "收到👌", "行"]
TIMES = ["10:15", "昨天 18:42", "星期二 09:12", "14:03", "上午 9:30", "12-15 10:36", "2 hours ago", "Yesterday 4:20 PM",
         "3分钟前", "刚刚", "12月15日 下午3:05"]
CLOCKS = ["9:41", "10:02", "14:26", "08:57", "21:13"]

THEMES = {
    "light": dict(bg=(240, 240, 240), panel=(255, 255, 255), other=(255, 255, 255), own=(149, 236, 105), text=(26, 26, 26),
                  grey=(138, 138, 138), bar=(237, 237, 237), side=(46, 46, 46), side_text=(200, 200, 200), accent=(7, 193, 96),
                  rule=(220, 220, 220), link=(87, 107, 149)),
    "dark": dict(bg=(17, 17, 17), panel=(30, 30, 30), other=(44, 44, 44), own=(38, 140, 88), text=(222, 222, 222),
                 grey=(128, 128, 128), bar=(28, 28, 28), side=(24, 24, 24), side_text=(150, 150, 150), accent=(60, 200, 120),
                 rule=(50, 50, 50), link=(120, 150, 210)),
    "blue": dict(bg=(255, 255, 255), panel=(245, 246, 247), other=(238, 241, 245), own=(211, 230, 255), text=(31, 35, 41),
                 grey=(143, 149, 158), bar=(255, 255, 255), side=(36, 64, 120), side_text=(210, 220, 240), accent=(51, 112, 255),
                 rule=(226, 228, 232), link=(51, 112, 255)),
    "beige": dict(bg=(239, 231, 222), panel=(255, 255, 255), other=(255, 255, 255), own=(217, 253, 211), text=(17, 27, 33),
                  grey=(102, 119, 129), bar=(240, 242, 245), side=(0, 96, 84), side_text=(220, 240, 235), accent=(0, 168, 132),
                  rule=(209, 215, 219), link=(0, 120, 100)),
    "white": dict(bg=(255, 255, 255), panel=(250, 250, 250), other=(255, 255, 255), own=(255, 255, 255), text=(34, 34, 34),
                  grey=(153, 153, 153), bar=(255, 255, 255), side=(245, 245, 245), side_text=(90, 90, 90), accent=(230, 80, 60),
                  rule=(222, 222, 222), link=(40, 100, 200), outline=True),
}
AVATARS = [(78, 123, 217), (229, 161, 23), (214, 85, 60), (63, 167, 199), (132, 87, 192), (224, 123, 57), (42, 140, 133)]


# ---------------------------------------------------------------- content

def person(rng, english=False):
    if english or rng.random() < 0.15:
        return rng.choice(EN_FIRST) + (" " + rng.choice(EN_LAST) if rng.random() < 0.6 else "")
    name = rng.choice(SURNAMES[:-2])
    given = GIVEN[rng.randrange(len(GIVEN) - 1):][:rng.choice([1, 2, 2])]
    return name + given


def request(rng, english):
    """Messages of the asker, one string each, and the truth."""
    if english:
        d, key = rng.choice(EN_DELIVERABLES)
        size_text, size = rng.choice(SIZES[:5] + SIZES[9:11])
        deadline_text, deadline_key = rng.choice(EN_DEADLINES)
        opener = rng.choice(EN_OPENERS).format(d=d)
        size_line = rng.choice(EN_SIZE_LINES).format(s=size_text)
        parts = [opener, size_line + ", " + deadline_text]
        if rng.random() < 0.5:
            parts = [opener + " " + size_line, deadline_text[0].upper() + deadline_text[1:]]
        return parts, {"size": size, "deadline_key": deadline_key, "title_key": key}
    d, key = rng.choice(DELIVERABLES)
    size_text, size = rng.choice(SIZES)
    deadline_text, deadline_key = rng.choice(DEADLINES)
    opener = rng.choice(OPENERS).format(d=d)
    size_line = rng.choice(SIZE_LINES).format(s=size_text)
    side = rng.choice(SIDES) if rng.random() < 0.5 else None
    shape = rng.randrange(4)
    if shape == 0:
        parts = [opener + "，" + size_line + "，" + deadline_text]
    elif shape == 1:
        parts = [opener, size_line + ("，" + side if side else ""), deadline_text]
    elif shape == 2:
        lines = ["需求如下：", "1. " + d, "2. 尺寸：" + size_text]
        if side:
            lines.append("3. " + side)
        lines.append("%d. %s" % (len(lines), deadline_text))
        parts = [opener + "，具体要求我列一下", "\n".join(lines)]
    else:
        parts = [opener + ("，" + side if side else ""), size_line, deadline_text]
    return parts, {"size": size, "deadline_key": deadline_key, "title_key": key}


def case_content(rng):
    english = rng.random() < 0.2
    asker = person(rng, english and rng.random() < 0.7)
    others = [person(rng) for _ in range(3)]
    others = [o for o in others if o != asker] or ["赵磊"]
    parts, truth = request(rng, english)
    truth["requester"] = asker
    return english, asker, others, parts, truth


def theme(rng):
    name = rng.choice(list(THEMES))
    return name, THEMES[name]


def status_bar(c, th, rng, y=0):
    c.rect(0, y, c.w, 28, th["bar"])
    c.text(16, y + 6, rng.choice(CLOCKS), 13, th["text"], "chrome", bold=True)
    c.text_right(c.w - 14, y + 6, "%d%%" % rng.randrange(20, 100), 12, th["text"], "chrome")


def title_bar(c, th, rng, y, title, role="title"):
    c.rect(0, y, c.w, 44, th["bar"])
    c.text(12, y + 12, "<", 17, th["text"], "chrome")
    tw = c.width(title, 17, True)
    c.text((c.w - tw) / 2, y + 11, title, 17, th["text"], role, bold=True)
    c.text_right(c.w - 14, y + 10, "···", 17, th["text"], "chrome")
    c.rect(0, y + 44, c.w, 1, th["rule"])


def input_bar(c, th, rng, y):
    c.rect(0, y, c.w, c.h - y, th["bar"])
    c.rect(44, y + 8, c.w - 110, 32, th["panel"], radius=5)
    c.text(c.w - 56, y + 14, rng.choice(["发送", "Send", "按住 说话"]) if rng.random() < 0.6 else "+", 14, th["text"], "chrome")


def avatar(c, x, y, d, rng, name):
    c.rect(x, y, d, d, rng.choice(AVATARS), radius=d * rng.choice([0.1, 0.5]))
    if rng.random() < 0.4 and name:
        c.text(x + d * 0.25, y + d * 0.2, name[0], d * 0.45, (255, 255, 255), "chrome")


def bubble(c, th, rng, x, y, text, size, maxw, own, name=None, name_inside=False, right_edge=None, fill=None):
    """Draws one bubble; returns its bottom."""
    lines = wrap(c, text, size, maxw)
    pad = rng.choice([8, 10, 12])
    lh = size * 1.45
    wmax = max(c.width(l, size) for l in lines)
    head = 0
    if name and name_inside:
        wmax = max(wmax, c.width(name, size))
        head = lh
    w, h = wmax + 2 * pad, len(lines) * lh + 2 * pad - (lh - size) + head
    if own:
        x = right_edge - w
    colour = fill or (th["own"] if own else th["other"])
    c.rect(x, y, w, h, colour, radius=rng.choice([4, 6, 10]), outline=th["rule"] if th.get("outline") else None)
    ty = y + pad - 1
    if name and name_inside:
        c.text(x + pad, ty, name, size, th["accent"] if rng.random() < 0.5 else th["grey"], "sender")
        ty += lh
    for l in lines:
        c.text(x + pad, ty, l, size, th["text"], "own" if own else "body")
        ty += lh
    return y + h


def centred_time(c, th, y, text, size=12):
    c.text((c.w - c.width(text, size)) / 2, y, text, size, th["grey"], "time")


def name_text(rng, name, allow_dept=True):
    r = rng.random()
    if allow_dept and r < 0.15:
        return "%s（%s）" % (name, rng.choice(DEPTS))
    if allow_dept and r < 0.22:
        return "%s | %s" % (name, rng.choice(DEPTS))
    if r < 0.3:
        return rng.choice(["群主 ", "管理员 ", "[LV3] "]) + name
    return name


# ---------------------------------------------------------------- genres

def chat_pane(c, th, rng, x0, x1, y, bottom, items, avatars=True, size=15, name_mode="above", group=True):
    """Phone-style messages between x0 and x1 from y on; items: (kind, name, text)."""
    own_named = rng.choice(["", "", "我", person(rng)])
    lh_gap = rng.choice([10, 14, 18])
    ad = 36 if avatars else 0
    for kind, name, text in items:
        if y > bottom - 30:
            break
        if kind == "time":
            centred_time(c, th, y, text)
            y += 26
            continue
        if kind == "notice":
            c.text((x0 + x1 - c.width(text, 12)) / 2, y, text, 12, th["grey"], "chrome")
            y += 24
            continue
        own = kind == "own"
        maxw = (x1 - x0) * rng.uniform(0.55, 0.7)
        if own:
            if avatars:
                avatar(c, x1 - 10 - ad, y, ad, rng, "")
            if group and name_mode == "above" and own_named:
                c.text_right(x1 - 18 - ad, y, own_named, 12, th["grey"], "own")
                y += 18
            y = bubble(c, th, rng, 0, y, text, size, maxw, True, right_edge=x1 - 16 - ad) + lh_gap
            continue
        if kind == "quoted":
            # a reply quoting an earlier message, drawn as a grey strip under the bubble
            q = "%s：%s" % (name, text)
            w = min(x1 - x0 - 80, c.width(q, 12) + 16)
            c.rect(x0 + 16 + ad, y, w, 24, th["bar"], radius=4)
            c.text(x0 + 24 + ad, y + 5, q, 12, th["grey"], "quote")
            y += 24 + lh_gap
            continue
        if avatars:
            avatar(c, x0 + 10, y, ad, rng, name)
        bx = x0 + 16 + ad
        shown = name_text(rng, name) if group else None
        if group and name_mode == "above":
            c.text(bx + 2, y, shown, rng.choice([11, 12, 13]), th["grey"], "sender")
            y += 18
            y = bubble(c, th, rng, bx, y, text, size, maxw, False) + lh_gap
        elif group and name_mode == "inside":
            y = bubble(c, th, rng, bx, y, text, size, maxw, False, name=shown, name_inside=True) + lh_gap
        elif group and name_mode == "header":
            c.text(bx, y, shown, 14, th["text"], "sender", bold=True)
            c.text(bx + c.width(shown, 14, True) + 10, y + 2, rng.choice(TIMES[:5] + TIMES[6:]), 12, th["grey"], "time")
            y += 22
            for l in wrap(c, text, size, x1 - bx - 20):
                c.text(bx, y, l, size, th["text"], "body")
                y += size * 1.5
            y += lh_gap
        else:
            y = bubble(c, th, rng, bx, y, text, size, maxw, False) + lh_gap
    return y


def conversation(rng, asker, others, parts, english, direct=False):
    items = []
    other = asker if direct else rng.choice(others)
    if rng.random() < 0.7:
        items.append(("body", other, rng.choice(EN_DISTRACT if english else DISTRACT)))
        if rng.random() < 0.5:
            items.append(("own", "", rng.choice(REPLIES)))
    if rng.random() < 0.2:
        # one's own earlier ask of someone else reads like a request too
        d, _ = rng.choice(DELIVERABLES)
        items.append(("own", "", rng.choice(["我这边也要一张%s，尺寸%s", "上次的%s改好了，%s的"]) % (d, rng.choice(SIZES)[0])))
    if rng.random() < 0.6:
        items.append(("time", "", rng.choice(TIMES)))
    for i, p in enumerate(parts):
        items.append(("body", asker, p))
        if i == 0 and len(parts) > 1 and rng.random() < 0.3:
            items.append(("own", "", rng.choice(["什么时候要？", "尺寸多少？", "When do you need it?"])))
    if rng.random() < 0.6:
        items.append(("own", "", rng.choice(REPLIES)))
    if rng.random() < 0.25:
        items.append(("quoted", asker, parts[0][:14]))
        items.append(("body", rng.choice(others) if not direct else asker, rng.choice(["收到", "这个我来跟", "OK"])))
    if rng.random() < 0.4 and not direct:
        items.append(("body", rng.choice(others), rng.choice(["收到", "+1", "好的"])))
    return items


def g_phone_group(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(390, rng.choice([700, 780, 844]), scale, th["bg"], fonts)
    status_bar(c, th, rng)
    group = rng.choice(GROUPS) + rng.choice(["(%d)" % rng.randrange(3, 60), "（%d）" % rng.randrange(3, 60), ""])
    title_bar(c, th, rng, 28, group)
    items = conversation(rng, asker, others, parts, english)
    chat_pane(c, th, rng, 0, c.w, 86, c.h - 60, items, size=rng.choice([14, 15, 16]),
              name_mode=rng.choice(["above", "above", "inside", "header"]))
    input_bar(c, th, rng, c.h - 52)
    return c, truth


def g_phone_direct(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(390, rng.choice([700, 780]), scale, th["bg"], fonts)
    status_bar(c, th, rng)
    r = rng.random()
    shown = asker + ">" if r < 0.3 else ("%s（%s）" % (asker, rng.choice(DEPTS)) if r < 0.55 else asker)
    title_bar(c, th, rng, 28, shown)
    if rng.random() < 0.4:
        c.text((c.w - c.width("对方正在输入...", 11)) / 2, 58, "对方正在输入...", 11, th["grey"], "chrome")
    items = conversation(rng, asker, others, parts, english, direct=True)
    chat_pane(c, th, rng, 0, c.w, 86, c.h - 60, items, size=rng.choice([14, 15, 16]), group=False)
    input_bar(c, th, rng, c.h - 52)
    return c, truth


def sidebar(c, th, rng, x, w, items):
    c.rect(x, 0, w, c.h, th["side"])
    y = 60
    for t in items:
        c.text(x + 10, y, t, 12, th["side_text"], "chrome")
        y += 40


def conv_list(c, th, rng, x, w, names, dark):
    bg = th["side"] if dark else th["panel"]
    fg = th["side_text"] if dark else th["text"]
    c.rect(x, 0, w, c.h, bg)
    c.rect(x + 10, 14, w - 20, 26, th["bar"] if not dark else th["other"], radius=4)
    c.text(x + 18, 19, rng.choice(["搜索", "Search"]), 12, th["grey"], "chrome")
    y = 56
    for n in names:
        avatar(c, x + 10, y, 36, rng, "")
        c.text(x + 54, y, n, 13, fg, "meta")
        c.text_right(x + w - 10, y + 1, rng.choice(["10:21", "昨天", "星期一", "12/14"]), 11, th["grey"], "meta")
        c.text(x + 54, y + 20, rng.choice(["[图片]", "好的谢谢", "明天10点开会", "收到", "尺寸发你了", "今天下班前发你"]), 11,
               th["grey"], "meta")
        y += 60


def g_desk_chat(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(rng.choice([900, 1024, 1100]), rng.choice([600, 680]), scale, th["bg"], fonts)
    x = 0
    if rng.random() < 0.7:
        sidebar(c, th, rng, 0, 56, ["消息", "通讯录", "文档", "日历"] if not english else ["Chat", "Docs", "Cal"])
        x = 56
    if rng.random() < 0.8:
        w = rng.choice([220, 250])
        conv_list(c, th, rng, x, w, [rng.choice(GROUPS)] + rng.sample(others, min(2, len(others))) + [person(rng)],
                  rng.random() < 0.4)
        x += w
    c.rect(x, 0, c.w - x, 48, th["bar"])
    title = rng.choice(GROUPS) if rng.random() < 0.7 else "# " + rng.choice(["设计需求", "general", "市场部"])
    c.text(x + 16, 14, title, 15, th["text"], "title", bold=True)
    c.rect(x, 48, c.w - x, 1, th["rule"])
    right = c.w
    if rng.random() < 0.35:
        right = c.w - 180
        c.rect(right, 48, 180, c.h - 48, th["panel"])
        c.text(right + 12, 60, rng.choice(["群成员 (%d)" % rng.randrange(5, 40), "Members"]), 12, th["grey"], "chrome")
        for k, n in enumerate([asker] + others + [person(rng)]):
            avatar(c, right + 12, 86 + k * 34, 24, rng, "")
            c.text(right + 44, 89 + k * 34, n, 12, th["text"], "meta")
    items = conversation(rng, asker, others, parts, english)
    chat_pane(c, th, rng, x, right, 62, c.h - 70, items, size=rng.choice([13, 14]),
              name_mode=rng.choice(["header", "header", "above", "inside"]), avatars=rng.random() < 0.8)
    c.rect(x, c.h - 62, c.w - x, 62, th["bar"])
    c.text(x + 16, c.h - 40, rng.choice(["发送给 " + title, "Message " + title, "输入消息..."]), 12, th["grey"], "chrome")
    return c, truth


MAIL_LABELS = {"zh": ("发件人：", "收件人：", "抄送：", "主题："), "en": ("From:", "To:", "Cc:", "Subject:")}


def mail_body(c, th, rng, x, y, w, asker, parts, english, size=14):
    greet = rng.choice(["Hi,", "Hello team,"] if english else ["你好，", "Hi 设计同学，", "各位好："])
    c.text(x, y, greet, size, th["text"], "body")
    y += size * 1.8
    for p in parts:
        for l in wrap(c, p, size, w):
            c.text(x, y, l, size, th["text"], "body")
            y += size * 1.6
        y += size * 0.4
    if rng.random() < 0.7:
        y += 8
        c.text(x, y, rng.choice(["Thanks", "Best,", "谢谢！", "辛苦了"]), size, th["text"], "body")
        y += size * 1.6
        c.text(x, y, asker.split(" ")[0], size, th["text"], "body")
        y += size * 1.6
    return y


def mail_from(rng, asker, english, labels):
    mail = "%s@corp.com" % rng.choice(["lina", "design", "mkt", "grace", "ops"])
    r = rng.random()
    if r < 0.4:
        return labels[0] + " " + asker + " <%s>" % mail
    if r < 0.7:
        return labels[0] + asker
    return asker + " <%s>" % mail


def g_mail_desk(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(rng.choice([1000, 1100]), 680, scale, th["panel"], fonts)
    labels = MAIL_LABELS["en" if english or rng.random() < 0.3 else "zh"]
    c.rect(0, 0, c.w, 40, th["bar"])
    for i, t in enumerate(["文件", "编辑", "视图", "帮助"] if not english else ["File", "Edit", "View", "Help"]):
        c.text(12 + i * 56, 12, t, 13, th["text"], "chrome")
    c.rect(0, 40, 170, c.h, th["side"])
    for i, t in enumerate(["收件箱 (3)", "已发送", "草稿", "垃圾邮件"] if not english else ["Inbox (3)", "Sent", "Drafts", "Spam"]):
        c.text(16, 60 + i * 32, t, 13, th["side_text"], "chrome")
    lx, lw = 170, rng.choice([260, 290])
    c.rect(lx, 40, lw, c.h, th["bg"])
    subj = (rng.choice(["关于", "【需求】", "Re: ", ""]) + truth["title_key"].split("|")[0] + rng.choice(["设计需求", "", " request"]))
    names = [asker] + rng.sample(others, min(2, len(others)))
    rng.shuffle(names)
    y = 56
    for n in names + [person(rng)]:
        c.text(lx + 14, y, n, 13, th["text"], "meta", bold=True)
        c.text_right(lx + lw - 10, y + 1, rng.choice(["10:21", "昨天", "12/14"]), 11, th["grey"], "meta")
        c.text(lx + 14, y + 20, subj if n == asker else rng.choice(["周报", "Q4 预算", "会议纪要", "Lunch?"]), 12, th["text"], "meta")
        y += 62
    x = lx + lw + 24
    y = 60
    c.text(x, y, labels[3] + " " + subj if rng.random() < 0.4 else subj, 18, th["text"], "meta", bold=True)
    y += 40
    avatar(c, x, y, 36, rng, asker)
    c.text(x + 46, y, mail_from(rng, asker, english, labels), 13, th["text"], "sender")
    c.text_right(c.w - 20, y, rng.choice(["2026/12/15 10:36", "12月15日 周二 10:36", "Tue 10:36 AM"]), 12, th["grey"], "time")
    y += 20
    c.text(x + 46, y, labels[1] + " " + rng.choice(["设计组", "me", "design@corp.com", others[0]]), 12, th["grey"], "meta")
    y += 18
    if rng.random() < 0.5:
        c.text(x + 46, y, labels[2] + " " + others[-1], 12, th["grey"], "meta")
        y += 18
    c.rect(x, y + 10, c.w - x - 20, 1, th["rule"])
    mail_body(c, th, rng, x, y + 28, c.w - x - 40, asker, parts, english)
    return c, truth


def g_tracker(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(rng.choice([960, 1100]), rng.choice([700, 760]), scale, th["panel"], fonts)
    c.rect(0, 0, c.w, 44, th["side"])
    for i, t in enumerate(["项目", "需求", "缺陷", "迭代"] if not english else ["Projects", "Issues", "Boards"]):
        c.text(20 + i * 70, 14, t, 13, th["side_text"], "chrome")
    x, y = 40, 70
    c.text(x, y, rng.choice(["#%d " % rng.randrange(100, 999), "DES-%d " % rng.randrange(10, 99)]) +
           truth["title_key"].split("|")[0] + rng.choice(["设计", " design", "需求"]), 20, th["text"], "meta", bold=True)
    y += 40
    cards = rng.random() < 0.4
    in_description = rng.random() < 0.6
    author = asker if in_description else rng.choice(others)
    r = rng.random()
    if r < 0.4:
        c.text(x, y, "%s %s" % (author, rng.choice(["opened this issue 2 hours ago", "创建于 12-15 10:36", "创建了任务"])),
               12, th["grey"], "sender")
    else:
        c.text(x, y, author, 13, th["text"], "sender", bold=True)
        c.text(x + c.width(author, 13, True) + 10, y + 1, rng.choice(["2 hours ago", "12-15 10:36", "3天前"]), 12, th["grey"], "time")
    c.text(c.w - 220, y, rng.choice(["状态：进行中", "Status: Open", "优先级：高"]), 12, th["grey"], "meta")
    y += 30
    c.rect(x - 10, y - 6, c.w - 2 * x - 240, 1, th["rule"])
    if in_description:
        for p in parts:
            for l in wrap(c, p, 14, (c.w - 460) if cards else (c.w - 2 * x - 260)):
                c.text(x, y, l, 14, th["text"], "body")
                y += 22
    else:
        for l in wrap(c, rng.choice(["Q4 campaign assets", "双十二活动物料汇总", "详见需求文档"]), 14, 500):
            c.text(x, y, l, 14, th["text"], "body")
            y += 22
    y += 16
    comments = []
    if in_description:
        comments = [(rng.choice(others), rng.choice(["已分配给设计组", "收到，今天排期", "+1"]))]
    else:
        comments = [(asker, "\n".join(parts))]
        if rng.random() < 0.6:
            comments.insert(0, (rng.choice(others), rng.choice(["这个谁来跟一下？", "已分配给设计组"])))
    # comments under the description, or as cards in a panel on the right
    # (someone else's cards there, not one's own messages)
    stacked = rng.random() < 0.5  # the time on the line under the name
    px, pw = (c.w - 380, 350) if cards else (x, c.w - 2 * x - 220)
    if cards:
        c.text(px, 110, rng.choice(["评论", "Comments", "动态", "Activity"]), 15, th["text"], "chrome", bold=True)
        y = 144
    for name, text in comments:
        if y > c.h - 80:
            break
        lines = wrap(c, text, 13 if cards else 14, pw - 80)
        if cards:
            c.rect(px, y, pw, 60 + 20 * len(lines) + (0 if stacked else -18), th["panel"], radius=8, outline=th["rule"])
            y += 10
        else:
            c.rect(x - 10, y, pw, 1, th["rule"])
            y += 10
        lx = (px + 12) if cards else x
        avatar(c, lx, y, 28, rng, name)
        shown = name_text(rng, name)
        when = rng.choice(["2 hours ago", "12-15 10:36", "刚刚", "5 min ago", "今天 09:12", "3天前"])
        c.text(lx + 38, y, shown, 13, th["text"], "sender", bold=True)
        if stacked:
            c.text(lx + 38, y + 18, when, 11, th["grey"], "time")
            y += 40
        else:
            c.text(lx + 38 + c.width(shown, 13, True) + rng.choice([10, 70]), y + 1, when, 12, th["grey"], "time")
            y += 24
        if cards and rng.random() < 0.6:
            c.text_right(px + pw - 12, y - (40 if stacked else 24), rng.choice(["解决", "Resolve", "···"]), 11, th["link"], "meta")
        for l in lines:
            c.text(lx + 38, y, l, 13 if cards else 14, th["text"], "body")
            y += 20 if cards else 22
        if not cards or rng.random() < 0.3:
            c.text(lx + 38, y + 2, rng.choice(["回复  编辑", "Reply  Edit", "回复", "👍 1  回复"]), 12, th["link"], "meta")
            y += 12
        y += 22
    # the task's fields: labels with their values in boxes of their own
    sx, sy = (c.w - 200, 150) if not cards else (x, c.h - 90)
    creator = rng.choice(["创建人", "发起人", "报告人", "Reporter", "Created by", "From"] if english or rng.random() < 0.2
                         else ["创建人", "发起人", "报告人", "提出人"])
    handler = rng.choice(["负责人", "处理人", "指派给", "Assignee", "To"])
    fields = [(creator, author, "sender"), (handler, rng.choice(others), "meta"),
              ("标签" if not english else "Labels", rng.choice(["视觉", "visual", "设计组"]), "meta")]
    rng.shuffle(fields)
    for i, (label, value, role) in enumerate(fields):
        if cards:
            c.text(sx + i * 150, sy, label, 12, th["grey"], "meta")
            c.text(sx + i * 150, sy + 20, value, 13, th["text"], role)
        else:
            c.text(sx, sy + i * 26, label, 12, th["grey"], "meta")
            c.text(sx + 80, sy + i * 26, value, 13, th["text"], role)
    return c, truth


def background(c, rng):
    base = tuple(rng.randrange(30, 220) for _ in range(3))
    c.rect(0, 0, c.w, c.h, base)
    for _ in range(rng.randrange(3, 8)):
        c.rect(rng.uniform(0, c.w), rng.uniform(0, c.h), rng.uniform(40, 300), rng.uniform(40, 300),
               tuple(rng.randrange(0, 255) for _ in range(3)), radius=rng.choice([0, 12]))
    c.image = c.image.filter(ImageFilter.GaussianBlur(c.px(6)))
    c.draw = ImageDraw.Draw(c.image)


def g_banner(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    desktop = rng.random() < 0.5
    c = Canvas(1000 if desktop else 390, 620 if desktop else 760, scale, (0, 0, 0), fonts)
    background(c, rng)
    dark = rng.random() < 0.4
    card = (40, 40, 40) if dark else (246, 246, 246)
    fg = (235, 235, 235) if dark else (20, 20, 20)
    grey = (150, 150, 150) if dark else (110, 110, 110)
    if desktop:
        c.rect(0, 0, c.w, 26, (30, 30, 30))
        c.text(12, 5, rng.choice(["Finder  File  Edit", "文件  编辑  视图"]), 12, (230, 230, 230), "chrome")
        c.text_right(c.w - 12, 5, rng.choice(["周二 10:36", "Tue 10:36"]), 12, (230, 230, 230), "chrome")
        x, w, y = c.w - 380, 360, 40
    else:
        c.text(20, 8, rng.choice(CLOCKS), 14, (255, 255, 255), "chrome", bold=True)
        x, w, y = 10, 370, 50
    senders = [(rng.choice(others), rng.choice(EN_DISTRACT if english else DISTRACT))]
    # a preview shows a message's lines run together
    senders.insert(rng.randrange(2), (asker, ("， " if not english else ", ").join(parts).replace("\n", "，")))
    app = rng.choice(["微信", "企业微信", "钉钉", "飞书", "Slack", "Messages", "WeChat", "Mail"])
    for name, text in senders:
        body = wrap(c, text.replace("\n", " "), 13, w - 70)
        h = 52 + 19 * len(body)
        c.rect(x, y, w, h, card, radius=12)
        avatar(c, x + 12, y + 12, 32, rng, name)
        c.text(x + 54, y + 8, app, 11, grey, "meta")
        c.text_right(x + w - 12, y + 8, rng.choice(["现在", "now", "2分钟前", "1m ago"]), 11, grey, "time")
        group = rng.random() < 0.3
        if group:
            c.text(x + 54, y + 26, rng.choice(GROUPS), 13, fg, "title", bold=True)
            line0 = name + "：" + body[0] if not english else name + ": " + body[0]
            c.text(x + 54, y + 46, line0, 13, fg, "body")
            yy = y + 65
            for b in body[1:]:
                c.text(x + 54, yy, b, 13, fg, "body")
                yy += 19
        else:
            c.text(x + 54, y + 26, name, 13, fg, "sender", bold=True)
            yy = y + 46
            for b in body:
                c.text(x + 54, yy, b, 13, fg, "body")
                yy += 19
        y += h + (12 + 19 if group else 12)
    truth["text_final"] = True
    return c, truth


def g_forward(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(390, 800, scale, th["bg"], fonts)
    status_bar(c, th, rng)
    direct = rng.random() < 0.4
    title_bar(c, th, rng, 28, asker if direct else rng.choice(GROUPS) + "(%d)" % rng.randrange(3, 40))
    y = 90
    name_mode = rng.choice(["above", "inside"])
    ad = 36
    avatar(c, 10, y, ad, rng, asker)
    bx = 16 + ad
    if not direct:
        c.text(bx + 2, y, asker, 12, th["grey"], "sender")
        y += 18
    # the record card
    cw = 270
    inner = rng.sample(others, min(2, len(others))) + [person(rng)]
    rows = [(inner[0], rng.choice(["客户说" + truth["title_key"].split("|")[0] + "要大气一点", "预算有限", "参考竞品"])),
            (inner[1 % len(inner)], rng.choice(["尺寸按之前的800x800", "下周一上线", "明天10点开会"])),
            (inner[2 % len(inner)], rng.choice(["好的", "收到", "我问下老板"]))]
    ch = 40 + 22 * len(rows) + 30
    c.rect(bx, y, cw, ch, th["other"], radius=6, outline=th["rule"] if th.get("outline") else None)
    c.text(bx + 12, y + 10, rng.choice(["群聊的聊天记录", "%s和%s的聊天记录" % (inner[0], inner[1 % len(inner)]), "Chat History"]),
           14, th["text"], "quote", bold=True)
    yy = y + 36
    for n, t in rows:
        c.text(bx + 12, yy, ("%s：%s" % (n, t))[:20], 12, th["grey"], "quote")
        yy += 22
    c.rect(bx + 12, yy + 4, cw - 24, 1, th["rule"])
    c.text(bx + 12, yy + 10, "聊天记录" if not english else "Chat History", 11, th["grey"], "chrome")
    y += ch + 14
    for p in parts:
        avatar(c, 10, y, ad, rng, asker)
        if not direct and name_mode == "above":
            c.text(bx + 2, y, asker, 12, th["grey"], "sender")
            y += 18
        y = bubble(c, th, rng, bx, y, p, 15, 250, False, name=None if direct else asker,
                   name_inside=(not direct and name_mode == "inside")) + 12
    y = bubble(c, th, rng, 0, y, rng.choice(REPLIES), 15, 240, True, right_edge=c.w - 16 - ad) + 12
    input_bar(c, th, rng, c.h - 52)
    return c, truth


def g_approval_form(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(rng.choice([900, 1000]), 680, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 44, th["side"])
    c.text(16, 13, rng.choice(["审批", "OA 办公", "Approvals"]), 14, th["side_text"], "chrome", bold=True)
    x, w = rng.choice([40, 200]), 600
    if x == 200:
        c.rect(0, 44, 180, c.h, th["panel"])
        for k, t in enumerate(["待我审批", "我发起的", "抄送我的", "已处理"]):
            c.text(20, 70 + k * 34, t, 13, th["text"], "chrome")
    c.rect(x, 60, w, c.h - 80, th["panel"], radius=6)
    y = 80
    c.text(x + 20, y, rng.choice(["设计需求申请", "物料制作申请", "Design request"]), 18, th["text"], "meta", bold=True)
    c.text_right(x + w - 20, y + 4, rng.choice(["审批中", "待处理", "Pending"]), 12, th["accent"], "meta")
    y += 44
    label = rng.choice(["申请人", "提交人", "发起人", "需求人", "Requester"])
    c.text(x + 20, y, label, 13, th["grey"], "meta")
    c.text(x + 140, y, asker + rng.choice(["", "（%s）" % rng.choice(DEPTS)]), 13, th["text"], "sender")
    y += 30
    c.text(x + 20, y, rng.choice(["审批人", "Approver"]), 13, th["grey"], "meta")
    c.text(x + 140, y, rng.choice(others), 13, th["text"], "meta")
    y += 30
    c.text(x + 20, y, rng.choice(["提交时间", "Submitted"]), 13, th["grey"], "meta")
    c.text(x + 140, y, rng.choice(["2026-12-15 10:36", "12-15 10:36"]), 13, th["text"], "time")
    y += 40
    c.text(x + 20, y, rng.choice(["需求说明", "详细描述", "Details"]), 13, th["grey"], "meta")
    y += 26
    for p in parts:
        for l in wrap(c, p, 14, w - 60):
            c.text(x + 20, y, l, 14, th["text"], "body")
            y += 24
    y += 16
    c.text(x + 20, y, rng.choice(["同意", "Approve"]), 13, th["accent"], "meta")
    c.text(x + 90, y, rng.choice(["拒绝", "Reject"]), 13, th["grey"], "meta")
    return c, truth


def g_sms_thread(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    th = dict(th, own=rng.choice([(10, 132, 255), (52, 199, 89)]), other=rng.choice([(229, 229, 234), (58, 58, 60)]))
    dark = _lum_of(th["other"]) < 100
    th["text"] = (240, 240, 240) if dark else (20, 20, 20)
    c = Canvas(390, rng.choice([760, 844]), scale, (0, 0, 0) if dark else (255, 255, 255), fonts)
    status_bar(c, dict(th, bar=(0, 0, 0) if dark else (255, 255, 255)), rng)
    group = rng.random() < 0.5
    c.circle(c.w / 2 - 20, 34, 40, rng.choice(AVATARS))
    top = rng.choice(GROUPS) if group else asker
    c.text((c.w - c.width(top + " >", 12)) / 2, 78, top + " >", 12, th["text"], "title")
    items = conversation(rng, asker, others, parts, english, direct=not group)
    y = 110
    for kind, name, text in items:
        if y > c.h - 60:
            break
        if kind == "time":
            centred_time(c, th, y, text, 11)
            y += 22
        elif kind == "own":
            y = bubble(c, dict(th, text=(255, 255, 255)), rng, 0, y, text, 15, 240, True, right_edge=c.w - 12) + 8
        elif kind in ("body", "quoted"):
            if group:
                c.text(24, y, name, 11, th["grey"], "sender")
                y += 15
            y = bubble(c, th, rng, 12, y, text, 15, 240, False) + 8
    c.rect(0, c.h - 44, c.w, 44, (0, 0, 0) if dark else (255, 255, 255))
    c.text(60, c.h - 32, rng.choice(["iMessage", "短信", "Text Message"]), 13, th["grey"], "chrome")
    return c, truth


def _lum_of(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


# ------------------------------------------------ held-out genres (never tuned on)

def g_doc_comments(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(1100, 700, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 40, th["bar"])
    c.text(16, 11, rng.choice(["活动方案.docx", "Campaign brief", "Q4 视觉规划"]), 14, th["text"], "chrome", bold=True)
    c.text_right(c.w - 16, 11, rng.choice(["分享", "Share"]), 13, th["link"], "chrome")
    c.rect(60, 60, 620, c.h - 60, th["panel"])
    yy = 90
    for _ in range(8):
        t = rng.choice(["一、活动背景", "本次活动面向新客户，主打性价比", "二、时间安排", "活动时间 12月20日-12月25日",
                        "三、渠道", "线上商城、门店同步"])
        c.text(100, yy, t, 14, th["text"], "chrome")
        yy += 30
    x, w = 720, 350
    y = 70
    c.text(x, y, rng.choice(["评论", "Comments"]), 15, th["text"], "chrome", bold=True)
    y += 34
    threads = [(rng.choice(others), rng.choice(["这一段再斟酌一下", "时间确认了吗？"]))]
    threads.insert(rng.randrange(2), (asker, "\n".join(parts)))
    for name, text in threads:
        lines = wrap(c, text, 13, w - 60)
        h = 60 + 20 * len(lines)
        c.rect(x, y, w, h, th["panel"], radius=8, outline=th["rule"])
        avatar(c, x + 12, y + 12, 28, rng, name)
        c.text(x + 48, y + 10, name_text(rng, name), 13, th["text"], "sender", bold=True)
        c.text(x + 48, y + 28, rng.choice(["12-15 10:36", "2 hours ago", "今天 09:12"]), 11, th["grey"], "time")
        yy = y + 50
        for l in lines:
            c.text(x + 48, yy, l, 13, th["text"], "body")
            yy += 20
        c.text_right(x + w - 12, y + 10, rng.choice(["解决", "Resolve", "···"]), 11, th["link"], "meta")
        y += h + 14
    return c, truth


def g_phone_mail(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(390, 800, scale, th["panel"], fonts)
    status_bar(c, th, rng)
    c.text(12, 40, rng.choice(["< 收件箱", "< Inbox"]), 15, th["link"], "chrome")
    subj = truth["title_key"].split("|")[0] + rng.choice(["设计需求", "需求", " request"])
    y = 80
    for l in wrap(c, subj, 20, 350):
        c.text(16, y, l, 20, th["text"], "meta", bold=True)
        y += 30
    y += 8
    avatar(c, 16, y, 40, rng, asker)
    c.text(66, y, asker, 15, th["text"], "sender", bold=True)
    c.text_right(374, y + 2, rng.choice(["10:36", "昨天", "Yesterday"]), 12, th["grey"], "time")
    c.text(66, y + 22, rng.choice(["发送至 我", "to me", "收件人：设计组"]), 12, th["grey"], "meta")
    y += 60
    mail_body(c, th, rng, 16, y, 350, asker, parts, english, size=15)
    c.rect(0, c.h - 50, c.w, 50, th["bar"])
    c.text(30, c.h - 34, rng.choice(["回复", "Reply"]), 13, th["link"], "chrome")
    c.text(c.w - 80, c.h - 34, rng.choice(["转发", "Forward"]), 13, th["link"], "chrome")
    return c, truth


def g_kanban_card(rng, scale, fonts):
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(1100, 680, scale, th["bg"], fonts)
    cols = ["待处理", "进行中", "已完成"] if not english else ["To do", "Doing", "Done"]
    for i, col in enumerate(cols):
        c.text(20 + i * 200, 20, col, 14, th["text"], "chrome", bold=True)
        for j in range(3):
            c.rect(16 + i * 200, 50 + j * 70, 180, 60, th["panel"], radius=6)
            c.text(26 + i * 200, 60 + j * 70, rng.choice(["周报模板", "官网改版", "icon 更新", "直播物料"]), 12, th["text"], "meta")
    x, w = 640, 440
    c.rect(x, 10, w, c.h - 20, th["panel"], radius=8, outline=th["rule"])
    y = 30
    c.text(x + 20, y, truth["title_key"].split("|")[0] + rng.choice(["设计", " design"]), 18, th["text"], "meta", bold=True)
    y += 36
    for label, value in [("创建人" if not english else "Created by", asker),
                         ("负责人" if not english else "Assignee", rng.choice(others))]:
        c.text(x + 20, y, label, 12, th["grey"], "meta")
        c.text(x + 110, y, value, 13, th["text"], "sender" if value == asker else "meta")
        y += 26
    y += 10
    c.text(x + 20, y, "描述" if not english else "Description", 13, th["grey"], "meta", bold=True)
    y += 26
    for p in parts:
        for l in wrap(c, p, 14, w - 40):
            c.text(x + 20, y, l, 14, th["text"], "body")
            y += 22
    y += 20
    c.text(x + 20, y, rng.choice(others) + " " + rng.choice(["3天前", "2 days ago"]), 12, th["grey"], "sender")
    c.text(x + 20, y + 22, rng.choice(["已加入迭代", "收到"]), 13, th["text"], "body")
    return c, truth


def g_post_comments(rng, scale, fonts):
    """A social post (a shared draft) with comments under it: "name", the text,
    then "time · 回复"; the request is one of the comments."""
    english, asker, others, parts, truth = case_content(rng)
    _, th = theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    status_bar(c, dict(th, bar=th["panel"]), rng)
    c.rect(16, 40, 358, 200, rng.choice(AVATARS), radius=8)
    y = 252
    author = rng.choice(others)
    c.text(16, y, author, 15, th["text"], "meta", bold=True)
    c.text(16, y + 24, rng.choice(["新品海报初稿，大家看看", "Draft of the new campaign visual"]), 15, th["text"], "chrome")
    c.text(16, y + 48, rng.choice(["12-15 · 上海", "2h · Shanghai"]), 12, th["grey"], "time")
    y += 84
    c.rect(0, y, c.w, 1, th["rule"])
    c.text(16, y + 10, rng.choice(["共 %d 条评论" % rng.randrange(3, 40), "%d comments" % rng.randrange(3, 40)]), 13, th["grey"], "chrome")
    y += 40
    comments = [(rng.choice(others), rng.choice(["好看！", "配色不错", "+1"])), (asker, "，".join(parts).replace("\n", "，"))]
    if rng.random() < 0.5:
        comments.append((rng.choice(others), rng.choice(["同求", "收到"])))
    for name, text in comments:
        avatar(c, 16, y, 32, rng, name)
        c.text(58, y, name, 13, th["grey"], "sender")
        yy = y + 20
        for l in wrap(c, text, 14, 300):
            c.text(58, yy, l, 14, th["text"], "body")
            yy += 21
        c.text(58, yy + 2, rng.choice(["12-15 10:36", "3小时前", "2h"]), 11, th["grey"], "time")
        c.text(150, yy + 2, rng.choice(["回复", "Reply"]), 11, th["grey"], "meta")
        c.text_right(374, y, rng.choice(["♡ 3", "赞 2", "♡"]), 11, th["grey"], "meta")
        y = yy + 34
    return c, truth


RENDER = {name: globals()["g_" + name] for name in GENRES}


# The unseen looks' groups up to these may train the requester model (train_candidates.py) and the
# size and deadline model (train_values.py); the later ones are kept for the score alone, and no other
# model trains on any of them.
REQUESTER_TRAINED = 76
VALUES_TRAINED = 84


def novel_trainable(genre, last):
    """Whether a held-out look is of the unseen looks' groups 1 to last, which may train a model."""
    group = re.match(r"novel(\d*)\.", genre)
    return bool(group) and int(group.group(1) or 1) <= last


def held_out(genre):
    """Whether a genre, or a composed screen's pair of parts, is kept for the final score
    (the unseen looks, novel.py's and its sibling files', train no model but, for their
    first groups, the requester's and the size and deadline one: see novel_trainable)."""
    import compose
    return genre in HELD_OUT or genre in compose.HELD_OUT_COMBOS or bool(re.match(r"novel\d*\.", genre))


def render_case(index, seed, genre, degradation=None):
    """(image, whether JPEG, JPEG quality, truth) of one case; a degradation
    (degrade.KINDS) changes the image, never what the screen shows."""
    rng = random.Random("%s-%d-%s" % (seed, index, genre))
    fonts = rng.choice(FONTS)
    scale = rng.choice([1, 1, 1.5, 2])
    if "." in genre:  # "<container>.<means>": a screen composed of parts
        import compose
        c, truth = compose.render(rng, scale, fonts, genre)
    else:
        c, truth = RENDER[genre](rng, scale, fonts)
    image = c.image
    jpeg = rng.random() < 0.35
    case_id = "%s-%03d" % (genre, index)
    drawn = sorted(c.drawn, key=lambda d: (d["box"][1], d["box"][0]))
    truth.pop("text_final", None)
    truth.update({"id": case_id, "genre": genre, "held_out": held_out(genre), "scale": scale,
                  "image": case_id + (".jpg" if jpeg else ".png"), "lines": [d["text"] for d in drawn], "drawn": drawn,
                  "requests": [{"requester": truth["requester"], "size": truth["size"],
                                "deadline_key": truth["deadline_key"]}]})
    quality = rng.choice([60, 75, 90])
    if degradation:
        image, mover = degrade.apply(degradation, image, random.Random("%s-%d-%s-%s" % (seed, index, genre, degradation)),
                                     scale)
        degrade.move_boxes(drawn, mover, image.size)
        truth["degradation"] = degradation
    return image, jpeg, quality, truth


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--count", type=int, default=20, help="cases per genre")
    parser.add_argument("--seed", default="train")
    parser.add_argument("--genres", default=",".join(TRAIN_GENRES))
    parser.add_argument("--start", type=int, default=0)
    parser.add_argument("--degrade", choices=degrade.KINDS, help="blur or photograph every image (JPEG is drawn per case)")
    args = parser.parse_args()
    os.makedirs(os.path.join(args.out, "images"), exist_ok=True)
    os.makedirs(os.path.join(args.out, "truth"), exist_ok=True)
    for genre in args.genres.split(","):
        for i in range(args.start, args.start + args.count):
            image, jpeg, quality, truth = render_case(i, args.seed, genre, args.degrade)
            degrade.save(image, os.path.join(args.out, "images", truth["image"]), jpeg, quality)
            with open(os.path.join(args.out, "truth", truth["id"] + ".json"), "w", encoding="utf-8") as f:
                json.dump(truth, f, ensure_ascii=False, indent=1)


def recognised_cases(folder):
    """(truth, recognised lines, image path) of each case of a rendered set the recogniser has read."""
    for path in sorted(glob.glob(os.path.join(folder, "truth", "*.json"))):
        with open(path, encoding="utf-8") as f:
            truth = json.load(f)
        ocr = os.path.join(folder, "ocr", truth["id"] + ".json")
        if not os.path.exists(ocr):
            continue
        with open(ocr, encoding="utf-8") as f:
            lines = json.load(f)["lines"]
        yield truth, lines, os.path.join(folder, "images", truth["image"])


if __name__ == "__main__":
    main()
