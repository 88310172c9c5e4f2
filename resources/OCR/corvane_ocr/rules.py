"""Turns recognised chat text into the fields of a request.

Chat apps lay messages out in a few ways, and the line boxes tell them apart:
a short row above an indented bubble names its sender; a "name HH:MM" row
heads the rows indented under it (desktop apps); forwarded records and
conversation lists write "name：text" on one row. Timestamp rows (the status
bar clock, "昨天 18:42", dates) separate messages and are never a sender,
brief or deadline. Consecutive messages of one sender are one request; the
request is the first message of a named sender that carries a size, a
deadline or a deliverable word (not a greeting).

Without boxes (plain text) only the colon and header forms can be read.
Everything here is pure text handling so it can be tested without running
the recogniser.
"""

import json
import mmap
import os
import re
import unicodedata

# How one names oneself ("我 10:13" heads one's own messages): never a requester.
OWN_NAMES = {"我", "me", "you", "自己", "本人"}

SURNAMES = set("李王张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘蒋蔡余杜叶程苏魏吕丁沈任姚卢姜阎"
                "崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤欧"
                # less common ones; those that also start everyday words ("安排", "文件", "颜色", "包装") left out
                "于康施牛樊葛邢乔伍庞倪庄聂章鲁岳翟殷詹耿兰俞柳甘宁尚符舒阮梅裴霍涂谷骆靳柴蒙鲍喻祁蒲滕屈饶牟艾"
                "缪褚娄窦戚岑瞿佟臧闵苟邬卞姬仇栾隋刁巫寇桑郎甄丛仲虞敖巩佘邝鞠荆冀郁胥储栗楚鄢谌奚粟冼蔺闻厉伊"
                "阚屠廉禹祖漆卿狄晋扈晁芮阙邸雍辜裘亓邰赫杭况逯慕嵇湛茅揭尉檀昝奉衡尧柯洪常盛穆卓吉卜晏柏桂宿茹"
                "笪钮羿庹禤鄯綦郗訾濮郜璩蒯隗淳仉佴邴冉萧傅寿闾乜缑谯匡郏宦汲荀竺沃宗骞汝雎郇禄庾钦"
                "尤酆贲糜宓钭蓟鄂莘逄郦暨殳夔厍毋巢桓亢禚甯蹇茆皋戎韶赖麦翁诸荣惠焦劳贡昌芦"
                "恽弋郄郅骈爨麹迮訚缐邶俎廪芈姒戢偃凃邾郈鄣嬴姞妫")
# surnames that also start everyday words: a name only where the text does not start with one of those words
WORD_SURNAMES = set("简凌祝左卫单冷练党巴季包毕井米商池花农封宫南景薄阴满沙权关容危步牧车弓伏查苗费东司易文安颜归索相蓬豆原扶盖全仰师慎蔚楼敬沐明解幸古项贝皮连双蓝童羊边宣弘越战信税寻苑衣铁冒纪谈凤怀浦竹那逢"
                    "温齐申游辛管房燕迟成曲路华应阳席官班乐")
EVERYDAY_WORDS = frozenset("""
    简单 简介 简洁 简约 简历 简报 简称 简直 简体 简易 凌晨 祝贺 祝福 祝你 祝大 祝好 祝愿 左边 左右 左侧 左上 左下 卫生 卫星
    卫衣 单位 单独 单页 单张 单品 单色 单面 单价 单个 单图 单人 单号 单据 单次 单行 单元 单一 单双 冷色 冷静 冷门 冷饮 冷淡
    练习 党建 党员 党委 党支 党群 党日 巴士 巴黎 季度 季节 季末 包装 包括 包含 包邮 包袋 包材 毕业 井号 米色 米白 商品 商家
    商场 商务 商城 商户 商标 商业 商量 商铺 商机 商圈 商超 商用 池子 花费 花样 花字 花朵 花束 花艺 花园 花纹 农历 农场 农业
    太好 太极 太多 太大 太小 太忙 太阳 太急 太久 太晚 太赶 太棒 封面 封底 封套 封口 封装 封皮 宫格 南方 南门 南京 南区 南北 景点 景色
    景区 景观 景深 薄款 阴影 阴天 满意 满减 满屏 满版 满了 满足 沙发 沙龙 沙滩 权限 权益 关于 关注 关键 关闭 关联 关系 关门
    容易 容量 容器 危险 步骤 牧场 车位 车贴 车身 车库 车展 弓形 伏天 查看 查收 查询 查一 苗头 费用 东西 东区 东门 东方 司机
    易拉 易用 易读 文件 文案 文字 文档 文章 文化 文创 文本 文具 安排 安装 安全 安静 安卓 颜色 颜值 归档 归类 归属 归还 归来
    归纳 索引 索取 索性 索要 索赔 相关 相同 相似 相比 相应 相信 相机 相册 相当 相对 相互 相处 相约 相聚 相遇 相框 相片
    相识 相簿 蓬松 蓬勃 豆腐 豆浆 豆瓣 豆子 豆包 豆芽 原因 原来 原稿 原图 原始 原本 原价 原创 原文 原则 原件 原版 原有 原先
    原定 原计 原样 原尺 原色 原片 原地 原装 原料 原理 扶手 扶持 盖章 盖子 盖住 盖印 全部 全体 全员 全新 全场 全国 全屏
    全套 全面 全是 全都 全年 全天 全程 全家 全球 全称 全选 全文 全彩 全价 全力 全景 仰望 师傅 师兄 师姐 师父 师生 师资
    慎重 蔚蓝 楼层 楼下 楼上 楼道 楼梯 楼主 楼盘 楼书 楼宇 楼顶 楼栋 敬请 敬礼 敬业 敬上 敬老 沐浴 明天 明早 明晚 明年
    明日 明确 明白 明显 明细 明亮 明星 明信 明后 明晰 明儿 解决 解释 解析 解答 解锁 解除 解说 解压 解读 解放 幸福 幸运
    幸好 幸亏 古风 古典 古代 古镇 古老 古城 古诗 古装 项目 项链 贝壳 皮肤 皮革 皮具 皮质 皮鞋 皮包 皮卡 连续 连接 连锁
    连载 连衣 连夜 连同 连带 连着 连线 连体 双面 双色 双十 双人 双层 双语 双方 双休 双倍 双页 双折 双开 双击 双周 双版
    双屏 双排 双行 蓝色 蓝底 蓝天 蓝牙 蓝图 蓝调 蓝白 蓝绿 童装 童年 童话 童趣 羊毛 羊肉 边框 边距 边缘 边上 边角 边界 边栏
    宣传 宣讲 宣布 宣发 宣导 弘扬 越来 越快 越好 越早 越多 越南 战略 战队 战报 战役 信息 信用 信号 信封 信任 信箱 信件
    信纸 信心 信的 税务 税费 税率 税号 税前 税后 寻找 寻求 寻物 寻人 衣服 衣架 衣物 铁路 铁板 铁艺 冒号 冒昧 冒险 纪念
    纪要 纪录 纪律 谈谈 谈判 谈话 凤梨 怀念 怀旧 浦东 浦西 竹子 竹林 竹制 竹编 那个 那些 那边 那天 那就 那么 那样 那里
    那位 那份 那张 那种 那次 逢年 逢节 逢周 逢单 逢双
    任务 任何 任意 高度 高级 黄色 白色 白板 金额 金色 方案 方式 方向 方法 方便 周报 周期 周末 周年 程序 程度 时间
    时长 时候 文号 马上 于是 江湖 钱包 毛坯 史上 陆续 刘海 龙头 曾经 韩国 孔位 石材 罗马 邓白
    温度 温馨 温暖 温柔 温和 温泉 温室 温控 温差 齐全 齐心 齐备 齐了 申请 申报 申领 申购 申诉 申明
    游戏 游客 游泳 游览 游玩 游乐 游园 游轮 游船 辛苦 辛勤 管理 管道 管家 管控 管用 管他 房间 房子 房屋
    房源 房产 房租 房型 房卡 燕窝 迟到 迟早 迟了 迟些 迟点 成品 成本 成功 成为 成员 成果 成都 成交 成绩
    成立 成熟 成长 成图 成稿 成片 成型 成套 成人 曲线 曲目 曲子 曲面 曲折 路线 路上 路口 路过 路演 路牌
    路边 路由 路径 路灯 路段 华为 华丽 华人 华东 华南 华北 华西 华中 应该 应用 应急 应聘 应对 应当 应付
    应答 应有 应届 应邀 阳光 阳台 阳历 阳性 席位 官方 官网 官宣 官微 班级 班车 班次 班组 班会 乐器 乐队
    乐园 乐团 乐趣 乐观 乐意 乐于 乐享 乐高""".split())
COMPOUND_SURNAMES = ("欧阳", "司马", "上官", "司徒", "慕容", "诸葛", "皇甫", "尉迟", "公孙", "长孙", "宇文", "令狐",
                     "夏侯", "端木", "独孤", "轩辕", "呼延", "澹台", "公冶", "申屠", "梁丘", "赫连", "钟离", "左丘", "拓跋",
                     "西门", "司空", "乐正", "南宫", "百里", "东郭", "闻人", "万俟", "濮阳", "太史", "仲孙", "宰父",
                     "谷梁", "段干", "漆雕", "公良", "巫马", "第五", "淳于", "鲜于", "公羊")
# what a person is, shown beside or for a name: never a name of its own
TITLES = frozenset("""
    老师 讲师 教授 助教 学生 同学 队长 队员 教练 经理 总监 主管 主任 店长 医生 护士 律师 工程师 设计师 专员 助理 组长 班长
    部长 科长 处长 校长 院长 老板 先生 女士 小姐 师傅 博士 会长 社长 站长 馆长 团长 志愿者 家长 业主 房东 楼主 版主 实习生
    顾问 秘书 主编 记者 员工 委员 书记 干事 理事 主席 导师 班主任 辅导员 客户 甲方 车主""".split())
LATIN_NAME = re.compile(r"^[A-Z][a-z]{1,10}$|^[A-Z][a-z]{1,12}\s[A-Z][a-z]{0,13}$")
_CJK_CHAR = re.compile("[\u4e00-\u9fff]")


def name_like(name):
    """Whether a text has the shape of a person's name: a Chinese surname and one
    to three characters, or capitalised Latin given and family names."""
    if not name:
        return False
    if _CJK_CHAR.fullmatch(name[0]) and 2 <= len(name) <= 4 and all(_CJK_CHAR.fullmatch(c) for c in name):
        if len(name) >= 3 and name[:2] in COMPOUND_SURNAMES:
            return True
        return (name[0] in SURNAMES or name[0] in WORD_SURNAMES) and name[:2] not in EVERYDAY_WORDS
    # "Freya 孙": an English given name with a Chinese surname
    mixed = re.fullmatch(r"[A-Z][a-z]{1,10} ?([\u4e00-\u9fff])", name)
    if mixed:
        return mixed.group(1) in SURNAMES or mixed.group(1) in WORD_SURNAMES
    # "TonySmith": the recogniser drops the space between given and family name
    return bool(LATIN_NAME.match(name) or re.fullmatch(r"[A-Z][a-z]{1,10}[A-Z][a-z]{1,10}", name))


# the lower-case words a family name can hold ("van Dijk", "de la Cruz")
_PARTICLES = frozenset(("van", "von", "der", "den", "de", "del", "della", "di", "da", "dos", "das", "du", "la", "le",
                        "ter", "bin", "binti", "al", "el", "y", "ibn", "st"))
COMMON_WORDS_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "common-words.txt")
# A Chinese syllable is never an English word here: "Fang", "Long", "Pan" are surnames.
_PINYIN = re.compile(r"(?:[bpmfdtnlgkhjqxrzcsyw]|zh|ch|sh)?(?:a|ai|an|ang|ao|e|ei|en|eng|er|i|ia|ian|iang|iao|ie|in|"
                     r"ing|iong|iu|o|ong|ou|u|ua|uai|uan|uang|ue|ui|un|uo|v|ve)")
_common_list = None


def _listed(data, word):
    """Whether a sorted list of lines (bytes) holds word: a binary search, so
    the list is never read whole."""
    target = word.encode("ascii")
    lo, hi = 0, len(data)
    while lo < hi:
        start = data.rfind(b"\n", 0, (lo + hi) // 2) + 1
        end = data.find(b"\n", start)
        end = len(data) if end < 0 else end
        line = data[start:end]
        if line == target:
            return True
        if line < target:
            lo = end + 1
        else:
            hi = start
    return False


def common_word(word):
    """Whether a Latin word is an ordinary English word that no one is named
    ("Flow", "Paints"), unlike "Grace" or "Brooks" (see common-words.txt)."""
    global _common_list
    w = word.lower()
    if len(w) < 3 or not (w.isascii() and w.isalpha()) or _PINYIN.fullmatch(w):
        return False
    if _common_list is None:
        try:
            with open(COMMON_WORDS_PATH, "rb") as f:
                _common_list = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
        except (OSError, ValueError):
            _common_list = b""
    return _listed(_common_list, w)


CUES_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "request-cues.json")

# Tesseract's chi_sim model tends to put spaces between Chinese characters.
_CJK = "\u2e80-\u9fff\uf900-\ufaff\u3000-\u303f\uff00-\uffef"
_CJK_GAP = re.compile("(?<=[%s])[ \t]+(?=[%s])" % (_CJK, _CJK))

# Timestamp rows: an optional day (relative, weekday, date) and an optional clock.
_DAY = (r"(?:昨天|前天|今天|星期[一二三四五六日天]|周[一二三四五六日天]|礼拜[一二三四五六日天]|"
        r"[上下]午|中午|晚上|凌晨|早上|yesterday|today|at|mon|tue|wed|thu|fri|sat|sun|"
        r"monday|tuesday|wednesday|thursday|friday|saturday|sunday|am|pm|"
        r"\d{4}\s*年\s*\d{1,2}\s*月\s*\d{1,2}\s*日|\d{1,2}\s*月\s*\d{1,2}\s*日|"
        r"\d{4}[/.-]\d{1,2}[/.-]\d{1,2}|\d{1,2}/\d{1,2}|"
        # "December 15, 2026", "15 Dec": a date in words, as Chinese dates above
        r"(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]{0,6}\.?\s*\d{1,2}(?:st|nd|rd|th)?(?:\s*,?\s*\d{4})?|"
        r"\d{1,2}(?:st|nd|rd|th)?\s+(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]{0,6}\.?(?:\s*,?\s*\d{4})?|"
        r"(?:19|20)\d{2}(?=\s+\d{1,2}\s*[:：]))")  # a year before a clock: "…, 2026 4:12 PM"
_TIMESTAMP = re.compile(r"(?:%s\s*)*(?:\d{1,2}\s*[:：]\s*\d{2}(?:[:：]\d{2})?)?(?:\s*(?:am|pm))?" % _DAY,
                        re.IGNORECASE)

_NUMBER = r"\d{1,5}(?:\.\d{1,2})?"
_UNIT = r"(?:px|cm|mm|厘米|公分|毫米|米|(?:centi|milli)?met(?:re|er)s?|m|inch(?:es)?|in(?=\s*(?:$|[,.;，。；)]|if\b|please\b)))(?!(?!wide|tall|high|by)[a-wyz])"  # "cmx200": x is the times sign
# Every way of writing the times sign, also OCR's doubled forms ("xX", "*x").
_TIMES = r"(?:(?:[x×*✕✖╳]\s{0,2}){1,2}|by\s{0,2})"
# A unit may run into the next list item's number ("80×180cm3.颜色"); "2.4米宽×1.2米高" names the sides.
_SIZE = re.compile(r"(?<![\d.])(?:宽\s{0,3})?(%s)\s{0,3}(%s)?\s{0,3}(?:宽\s{0,3})?%s(?:高\s{0,3})?(%s)\s{0,3}(?:(%s)|(?![\d.]))"
                   % (_NUMBER, _UNIT, _TIMES, _NUMBER, _UNIT), re.IGNORECASE)
# "400×300×250mm": a box's three sides, the unit given once
_BOX = re.compile(r"(?<![\d.])(%s)\s{0,3}(?:%s)?\s{0,3}%s(%s)\s{0,3}(?:%s)?\s{0,3}%s(%s)\s{0,3}(%s)"
                  % (_NUMBER, _UNIT, _TIMES, _NUMBER, _UNIT, _TIMES, _NUMBER, _UNIT), re.IGNORECASE)
# "直径50mm", "diameter 30 cm": a round thing's one measure
_DIAMETER = re.compile(r"(?:直径|diameter|Ø)\s{0,3}[:：]?\s{0,3}(%s)\s{0,3}(%s)" % (_NUMBER, _UNIT), re.IGNORECASE)
_SHAPE = "landscape|portrait|upright|sideways"
# "sizeA3", "A5landscape", "formatA3": a space OCR dropped; not room B2-03
_PAPER = re.compile(r"(?:(?<![a-z0-9–-])|(?<=size)|(?<=format)|(?<=at))([ab][0-6])(?!(?!%s|folded|tall|wide|double|single)[a-z0-9]|\s?[-–]\s?b?\d)|"
                    r"(?:(?<![a-z0-9])|(?<=size))([ab])o(?=\s?,?\s?(?:%s|横|竖))|"  # "Ao landscape": the zero read as an o
                    r"(?<=[\u4e00-\u9fff:：])(?-i:(A)O)(?![a-z0-9])" % (_SHAPE, _SHAPE),  # "成品AO满幅", "Size:AO 挂墙"
                    re.IGNORECASE)
# "Car park B2", "B4层", "levels B1-B3": a basement, not a paper size
_LEVEL = re.compile(r"(?:level|floor|car\s*park|basement|停车场|车库|负)\s*[:：]?\s*$|^\s*(?:层|楼|车库|停车)", re.IGNORECASE)
# "10寸", "10 inch": a photo print's one side
_INCHES = re.compile(r"(?<![\d.])([1-9]\d?(?:\.\d)?)\s{0,2}(寸|inch(?:es)?(?![a-z]))", re.IGNORECASE)
# "letter size", "US Letter": the paper
_LETTER = re.compile(r"\b(?:us\s*)?letter(?:[\s-]*(?:size|sized|paper)\b)|\bus\s*letter\b", re.IGNORECASE)
# "宽1080高1920", "宽3.6米，高2.8米", "长4米 高2.5米": no times sign between the numbers
_WIDTH_HEIGHT = re.compile(r"[宽长](?:度)?\s{0,3}[:：]?\s{0,3}(%s)\s{0,3}(%s)?\s{0,3}[，,、\s]?\s{0,3}高(?:度)?\s{0,3}[:：]?\s{0,3}(%s)\s{0,3}(%s)?(?![\d.])"
                           % (_NUMBER, _UNIT, _NUMBER, _UNIT), re.IGNORECASE)
# "2m wide x 1m tall", "1200 px wide by 630 high", "3.6m wide, 2.4m tall"
_WIDE_TALL = re.compile(r"(?<![\d.])(%s)\s{0,3}(%s)?\s{0,3}wide\s{0,3}(?:%s|[,，]\s{0,3}|and\s{1,3})(%s)\s{0,3}(%s)?\s{0,3}(?:tall|high)?"
                        % (_NUMBER, _UNIT, _TIMES, _NUMBER, _UNIT), re.IGNORECASE)
_SQUARE = re.compile(r"(?<![\d.])(\d{2,5})\s{0,2}(px|cm|mm)?\s{0,3}(?:的)?(?:正方形|方图|square)|"
                     r"(?:正方形|方图|square)\s{0,3}[:：]?\s{0,3}(\d{2,5})\s{0,2}(px|cm|mm)?(?![\d.])", re.IGNORECASE)
# a Chinese book or print format ("大度8开", "32开", "四开"), not "3点开始"
_FORMAT = re.compile(r"(?<![\d.])((?:大度|正度|大)?(?:2|4|8|16|32|64|对|四|八|十六|三十二)\s?开)(?!始|会|播|门|工|放|发|通|心|展|业|机|关|头|启|车|除|销|支|票|张|店|课|学)")
_RATIO = re.compile(r"(?<![\d.])(?<!\d[:：])(\d{1,2})\s{0,2}[:：比]\s{0,2}(\d{1,2})(?![\d:：.])")
_RATIOS = {(16, 9), (9, 16), (4, 3), (3, 4), (1, 1), (3, 2), (2, 3), (21, 9), (5, 4), (4, 5), (2, 1), (1, 2)}
_RATIO_CUE = re.compile(r"比例|尺寸|规格|size|ratio|做成|横版|竖版|画幅", re.IGNORECASE)
_RATIO_AFTER = re.compile(r"\s{0,2}(?:的)?(?:vertical|portrait|landscape|horizontal|format|ratio|aspect|竖版|横版|竖屏|横屏|竖图|横图|"
                          r"竖幅|横幅|比例)", re.IGNORECASE)
_RATIO_WORDED = re.compile(r"\d{1,2}\s{0,2}[:：]\s{0,2}\d{1,2}(?=%s)" % _RATIO_AFTER.pattern, re.IGNORECASE)
_UNIT_NAMES = dict({"厘米": "cm", "公分": "cm", "毫米": "mm", "米": "m", "px": "", "inch": "in", "inches": "in"},
                   **{prefix + word + plural: unit for prefix, unit in (("", "m"), ("centi", "cm"), ("milli", "mm"))
                      for word in ("metre", "meter") for plural in ("", "s")})


def load_cues(path=CUES_PATH):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def fold(text):
    """Full-width forms folded to their plain ones (１０８０＊８０ｃｍ → 1080*80cm)."""
    return unicodedata.normalize("NFKC", text)


def clean_text(text):
    """Trims each line, drops empty lines and the spaces OCR puts between Chinese characters."""
    lines = []
    for line in text.replace("\r\n", "\n").replace("\r", "\n").replace("\f", "\n").split("\n"):
        line = _CJK_GAP.sub("", line.strip())
        if line:
            lines.append(line)
    return "\n".join(lines)


def is_timestamp(text):
    """Whether a whole row is a time or date as chat apps print them (9:41, 昨天 18:42, 星期一)."""
    text = fold(text).strip()
    return bool(text) and _TIMESTAMP.fullmatch(text) is not None


# words of the work itself: in no one's name, though in a group's ("品牌设计组")
_WORK_WORDS = ("设计", "需求", "海报", "联系")


def _longest(name, rule):
    """A given and a family name in Latin letters runs longer than most ("Bartholomew Jovanovic", "Declan McAllister")."""
    return 24 if re.fullmatch(r"[A-Z][a-z]+(?: [A-Z][A-Za-z'-]+){1,2}", name) else rule["max_name_length"]


# a street's or a place's last word, a family name too ("Grace Lane", but "Noodle Lane")
_PLACES = {"lane", "street", "road", "avenue", "square", "plaza", "park", "court", "place", "centre", "center", "gardens"}


def _ends_with_word(text, word):
    """Whether text ends with word; a Latin word only as a word of its own ("Isolde Esposito" does not end with "to")."""
    return text.endswith(word) and not re.fullmatch(r"[a-z][a-z]", text[-len(word) - 1:-len(word) + 1])


# a letter's opening line: "Dear Ann Lee,", "Hi Sacha,", "尉银花，你好：", "贺听潮，早：", "韩秋棠老师：", "致居委会杨朗坤：",
# "岑橙屿（设计）："
SALUTATION = re.compile(r"^\s*(?:(?:dear|hi|hello|hey)\s+(?P<a>[^,，:：!！]{1,30}?)\s*[,，:：!！]|"
                        r"(?P<b>[^,，:：!！\s]{2,12})\s*(?:[,，]?\s*(?:你好|您好)|[,，]\s*(?:早上好|上午好|下午好|晚上好|早安|早))\s*[,，:：!！]?|"
                        r"(?P<c>[\u4e00-\u9fff]{2,4}?)(?:老师|老板|经理|主任|总|姐|哥|先生|女士|同学)\s*[,，:：]|"
                        r"致\s*(?:[\u4e00-\u9fff]{2,5}?(?:会|部|处|科|办|组|中心|公司))?(?P<d>[\u4e00-\u9fff]{2,4})\s*[:：]|"
                        r"(?P<e>[\u4e00-\u9fff]{2,4})\s*(?:[(（][^()（）]{1,8}[)）]\s*)?[:：])\s*$", re.IGNORECASE)


def valid_name(name, cues, conversation=False):
    """Whether a text can be a person's name; with conversation, also a chat's or a group's
    ("品牌设计组", "文件传输助手"), as a list's header row names them."""
    rule = cues["requester"]
    name = name.strip()
    if not name or len(name) > _longest(name, rule):
        return False
    if any(c in rule.get("name_forbidden", "") for c in name):
        return False
    if re.fullmatch(r"[\d\s.:：/_-]+", name) or is_timestamp(name):
        return False
    lowered = name.lower()
    if any(lowered == word.lower() or _ends_with_word(lowered, word.lower()) for word in rule["not_names"]):
        return False
    # a window's own labels ("Description", "收件箱") and meta rows ("Posted Dec 14")
    if lowered in rule.get("ui_words", ()) or lowered.startswith(tuple(rule.get("ui_prefixes", ()))):
        return False
    if " " in lowered and any(word in rule.get("ui_words", ()) for word in lowered.split()):
        return False  # two of a window's labels read as one line ("日期 抄送")
    if re.search(r"(?<![A-Za-z])\d[a-z]", name) or re.fullmatch(r"[\u4e00-\u9fff]", name) \
            or (re.search(r"\d\d", name) and re.search(r"\s|[\u4e00-\u9fff]", name)):
        return False  # "Amy 5mith": a letter read as a digit; "Sprint 21回顾会"; "谁"
    if re.search(r"\.[A-Za-z0-9]{1,5}$", name) or re.match(r"\d", name) \
            or (re.search(r"(?<!\S)\d+(?!\S)", name) and re.search(r"[A-Za-z]{2}", name)):
        return False  # a file ("PriceTag.jsx"), a list's item, a count or a place ("3. Type of work", "Level 2 pod")
    words = re.fullmatch(r"[A-Za-z]+(?:[ .'&-]+[A-Za-z]+)*", name) and re.split(r"[ .'&-]+", name)
    # a given name that is a word too before a family name that is none ("Verity Grimshaw", "Honor Carrington")
    surnamed = words and len(words) >= 2 and re.fullmatch(r"[A-Z][a-z]+", words[0]) \
        and re.fullmatch(r"[A-Z][A-Za-z]{3,}", words[-1]) and not common_word(words[-1]) \
        and words[-1].lower() not in _PLACES
    checked = words[-1:] if surnamed else words and (words[0], words[-1])
    if words and any((len(words) == 1 or len(word) >= 4) and common_word(word)
                     and word.lower() not in rule.get("word_names", ()) for word in checked):
        return False  # a window's word, a business or a place, not a person ("Flow", "Marlow Paints", "Noodle Lane")
    if re.match(r"(?:for|to|dear|hi|hello|hey|attn|from|cc|re|morning|evening|afternoon|thanks|cheers)\s", lowered):
        return False  # "For Hamo", "Morning Agnella": whom a note is for, or a greeting, read with the name
    glued = re.fullmatch(r"([A-Z][a-z]+)([A-Z][a-z]+)", name)
    if glued and all(common_word(word) for word in glued.groups()):
        return False  # a form's label read without its space ("YourAnswer"), unlike "TonySmith"
    if words and name[0].isupper() and any(len(word) > 2 and word[0].islower() and word not in _PARTICLES
                                           for word in words[1:]):
        return False  # a sentence's start ("Tell us more"); "tony wu" as typed and "Rya n" as read stay names
    if name in TITLES or re.search(r"[a-z]Bot$|(?<![A-Za-z])[vV]\d{1,2}$", name):
        return False  # "队长", "GuildBot", a file's version ("文化衫图案v2")
    if not conversation and re.fullmatch(r"[\u4e00-\u9fff]{2,4}", name) and any(word in name for word in _WORK_WORDS):
        return False  # "转设计：…" says where the text goes, not who wrote it
    if re.fullmatch(r"[\u4e00-\u9fff]{1,3}[了啦吧呢吗呀哦嘛]", name):
        return False  # a reply ("谢了", "收到啦") ends in a particle, a name never does
    if not conversation and re.fullmatch(r"[\u4e00-\u9fff]{2,3}[店馆厂站室坊社部所处组队场单局]", name):
        return False  # a shop, a branch or a form ("东坡站", "竹影茶室", "施工单"), where a chat's header may name a group
    if not conversation and not nickname(name):
        return False  # a form's or a panel's label ("需求或建议", "本地化经理")
    return not is_greeting(name, cues)


_QUOTING = re.compile(r"^\s*(?:引用|quoting|quote)\s*", re.IGNORECASE)
# a chat export's time before the sender: "[09:03] 邓嵩：", "[9:02 AM] Bryony:"
_STAMP = re.compile(r"^\s*[\[【(（]\s*\d{1,2}\s*[:：]\s*\d{2}(?:\s*[:：]\s*\d{2})?\s*(?:[ap]\.?m\.?)?\s*[\]】)）]\s*", re.IGNORECASE)
# a chat log's row: "10:17 Talwyn Gilbey: …"
_CLOCK_LEAD = re.compile(r"^\s*\d{1,2}\s*[:：]\s*\d{2}(?:\s*[ap]\.?m\.?)?\s+(?=\D)", re.IGNORECASE)


def split_sender(line, cues, timed=False):
    """Returns (name, body) when the line starts with a sender's name and a colon, else None;
    `timed` lets the line start with the time it was sent ("10:17 Talwyn Gilbey: …").

    A colon between digits (10:30, 16:9) is never a sender's.
    """
    rule = cues["requester"]
    line = _STAMP.sub("", line)
    if timed:
        line = _CLOCK_LEAD.sub("", line)
    cut = -1
    for i, c in enumerate(line):
        if c in rule["separators"]:
            if i > 0 and line[i - 1].isdigit() and i + 1 < len(line) and line[i + 1].isdigit():
                continue
            cut = i
            break
    if cut <= 0:
        return None
    name = _QUOTING.sub("", line[:cut]).strip()  # "引用郭予安：…" quotes what 郭予安 wrote
    body = line[cut + 1:].strip()
    if not name or len(name) > _longest(name, rule):
        return None
    if re.fullmatch(r"[\d\s.:：/-]+", name):  # a clock time such as 10:30
        return None
    lowered = name.lower()
    if any(lowered == word.lower() or lowered.endswith(word.lower()) for word in rule["not_names"]):
        return None
    if re.match(r"^\d+\s*[.、)]", name):  # a numbered list item ("3. 尺寸")
        return None
    return name, body


def nickname(name):
    """Whether a "name：" prefix can name a person: any but four or more Chinese
    characters with no name at their end ("产品小李", "市场部李娜" can; "申请设计" cannot)."""
    if not re.fullmatch(r"[\u4e00-\u9fff]{4,}", name) or name_like(name):
        return True
    return any(name_like(name[-n:]) for n in (2, 3)) or (name[-2] in "小老阿" and name[-1] in SURNAMES)


_NAME_PARTS = re.compile(r"[\s\-_–—·|/()（）]+")
_MONTH_OR_DAY = re.compile(r"january|february|march|july|september|october|november|december|monday|tuesday|wednesday|"
                           r"thursday|friday|saturday|sunday", re.IGNORECASE)
# the rest of the traditional single surnames: they start too many words for a list of those words
_BARE_SURNAMES = frozenset("水云华乐时齐元平和计成强路支管经房干应滑於曲家松富乌山班秋暴束印从咸籍能申宰却通燕温别充习"
                           "鱼戈终居都国广利隆勾融辛空养须丰后红游益公麻席苍堵")
_ROLE_END = re.compile(r"[人员处部组群单表报稿图务门诊]$|编制|审核|批准|备注|主题|日期|消息|通知|设计|需求")
_TEAM_END = re.compile(r"[部组科处室]$|中心$|团队$")


_COMPANY = re.compile(r"(?<![A-Za-z])(?:GmbH|Pty|Ltd|Inc|LLC|PLC|Corp|Co\.|S\.?A\.?|AG|BV|KK)(?![A-Za-z])|有限公司|公司$|集团$|工作室$")
_FUNCTION_WORDS = frozenset("a an the you we it is me my your this that to of and or for with on in at sent".split())


def person_like(name):
    """Whether a text reads as what someone is called: a name ("李娜", "Amy Zhang",
    "Freya 孙"), a familiar form ("老陈", "小李", "王老师"), or a name with a team or a
    handle beside it ("市场部-赵磊", "品牌部 宋佳", "小李-新媒体", "Vivian_2023",
    "市场部李娜"); not a title, a label or a phrase ("圣恩堂主日周报", "编制", "Class 4B")."""
    name = name.strip()
    if re.search(r"(?:大家|各位|你们|我们)$", name) or _MONTH_OR_DAY.fullmatch(name):
        return False  # "谢大家" thanks everyone; "January" heads a calendar
    if len(name.split()) >= 3 and any(w in _FUNCTION_WORDS for w in name.split()):
        return False  # a phrase ("you a DING"), though a name split as read stays one ("N ad ia Yilmaz")
    if re.fullmatch(r"[\u4e00-\u9fff][卡册签牌贴]", name):
        return False  # a thing ordered or made ("贺卡", "画册"), though its first character is a surname
    if _COMPANY.search(name):
        return False  # a firm ("Kraemer GmbH", "Bunyip Tools Pty")
    if _person_part(name):
        return True
    parts = [p for p in _NAME_PARTS.split(name) if p]
    if len(parts) > 1 and any(_person_part(p) for p in parts):
        return True
    return bool(re.fullmatch(r"[\u4e00-\u9fff]{4,}", name)) and any(
        _TEAM_END.search(name[:-n]) and _person_part(name[-n:]) for n in (2, 3))


# surnames too rare or too word-like for the lists above: a name only where the screen places it as someone's,
# and those that start everyday words ("门店", "年底") only with a two-character given name
RARE_SURNAMES = frozenset("迟鹿丘伦萨矫雒鄞杞琴斛粘铎泮侍眭郯盍淦邗佀仝郧邛邳")
RARE_WORD_SURNAMES = frozenset("门区官闪操过巨银才年阳福法撒由展修台言墨帅哈虎植淡冶")
_RARE_WORDS = frozenset("迟到 迟早 迟迟 鹿角 琴行 琴房 粘贴 粘土 侍者 丘陵".split())
RARE_COMPOUND_SURNAMES = ("微生", "公户", "子车", "叔孙", "宗政", "单于", "太叔", "闾丘", "亓官", "司寇", "颛孙", "公西", "壤驷",
                          "夹谷", "羊舌", "有琴", "东门", "商牟", "伯赏")


def unlisted_name(name):
    """Whether a name the lists above lack, for a rare surname ("斛志勇", "迟彩凤", "微生季同"), reads as one:
    only where the screen places it as someone's (a sender, a byline, an asker's label), and no word, role or team."""
    if not re.fullmatch(r"[\u4e00-\u9fff]{2,4}", name) or name[:2] in EVERYDAY_WORDS or name in TITLES \
            or _ROLE_END.search(name) or _TEAM_END.search(name) or any(word in name for word in _WORK_WORDS):
        return False
    if len(name) >= 3 and name[:2] in RARE_COMPOUND_SURNAMES:
        return True
    return len(name) <= 3 and name[:2] not in _RARE_WORDS and (
        name[0] in RARE_SURNAMES or (len(name) == 3 and name[0] in RARE_WORD_SURNAMES))


def _person_part(part):
    if re.fullmatch(r"[小老阿][\u4e00-\u9fff]", part):
        return part[1] in SURNAMES or part[1] in WORD_SURNAMES
    if re.fullmatch(r"[\u4e00-\u9fff]{2,3}", part):
        # a surname that also starts words ("水", "成") names someone where the rest is no word, label or role
        return name_like(part) or (part[0] in _BARE_SURNAMES and part[:2] not in EVERYDAY_WORDS
                                   and not _ROLE_END.search(part))
    if re.fullmatch(r"[a-z]{3,11}(?: [a-z]{2,14})?", part):
        part = part.title()  # a name as typed ("orla", "tony wu")
    if not name_like(part):
        return False
    latin = re.findall(r"[A-Za-z]+", part)
    if latin and not _CJK_CHAR.search(part):
        # a lone word of three or more letters that is no everyday word ("Of", "Class", "Fundraiser" are not)
        return (len(latin) > 1 or len(part) >= 3) and not all(common_word(w) for w in latin)
    return True


def split_header(text, cues):
    """The name of a "name HH:MM" (or "name 昨天") header row, else None."""
    text = text.strip()
    for start in range(1, len(text)):
        if text[start - 1].isdigit() and text[start].isdigit():
            continue
        if is_timestamp(text[start:]) and re.search(r"\d|[天期周午]", text[start:]):
            name = text[:start].strip()
            if valid_name(name, cues, conversation=True):
                return name
            return None
    return None


def is_greeting(text, cues):
    stripped = re.sub(r"[\s，。！？,.!?~～…、]+", "", fold(text)).lower()
    if not stripped:
        return False
    words = sorted((w.lower() for w in cues.get("greetings", [])), key=len, reverse=True)
    while stripped:
        for word in words:
            if stripped.startswith(word):
                stripped = stripped[len(word):]
                break
        else:
            return False
    return True


# ---------------------------------------------------------------- fields

# how a recogniser garbles a size: zeros read as "o" ("750 x 1oo0"), a size wrapped after its times sign
# ("1242X2" / "688": the second number's head is shorter than the first number)
_O_IN_NUMBER = re.compile(r"(?<=\d)[oO]+(?=\d|\s?(?:mm|cm|px)\b)")
_WRAPPED_SIZE = re.compile(r"(\d{2,5})(\s{0,2}[xX×*]\s{0,2})(\d{0,4})\n\s*(\d{1,5})(?![\d.、．])")


def _unwrap_size(match):
    head, times, tail, rest = match.groups()
    return head + times + tail + rest if len(tail) < len(head) else match.group(0)


def find_size(text, cues=None):
    """The size the text asks for, "" when none.

    The earliest written size wins: 1080×1920, 80cm×200cm, 宽1080高1920,
    宽3.6米高2.8米 (a unit given once counts for both numbers), a paper size
    (A4). An aspect ratio (16:9) is the size only when nothing else is given.
    """
    text = _WRAPPED_SIZE.sub(_unwrap_size, _O_IN_NUMBER.sub(lambda m: "0" * len(m.group(0)), fold(text)))
    found = []
    box = _BOX.search(text)
    if box:
        unit = _UNIT_NAMES.get(box.group(4).lower(), box.group(4).lower())
        found.append((box.start(), "×".join(side + unit for side in box.groups()[:3])))
    for match in _SIZE.finditer(text):
        if box and match.start() == box.start():
            break  # the box's first two sides, not a size of their own
        a, unit_a, b, unit_b = match.groups()
        unit = (unit_b or unit_a or "").lower()
        unit = _UNIT_NAMES.get(unit, unit)
        if not unit and ("." in a or "." in b or len(a) < 2 or len(b) < 2):
            continue  # bare pixel sizes are whole numbers of two digits or more
        found.append((match.start(), "%s×%sin" % (a, b) if unit == "in" else "%s%s×%s%s" % (a, unit, b, unit)))
        break
    for pattern in (_WIDTH_HEIGHT, _WIDE_TALL):
        for match in pattern.finditer(text):
            a, unit_a, b, unit_b = match.groups()
            unit = _UNIT_NAMES.get((unit_b or unit_a or "").lower(), (unit_b or unit_a or "").lower())
            found.append((match.start(), "%s%s×%s%s" % (a, unit, b, unit)))
            break
    for match in _SQUARE.finditer(text):  # "2000px 正方形", "正方形 1500px": one side given
        side = match.group(1) or match.group(3)
        unit = (match.group(2) or match.group(4) or "").lower().replace("px", "")
        found.append((match.start(), "%s%s×%s%s" % (side, unit, side, unit)))
        break
    for paper in _PAPER.finditer(text):
        if not (_LEVEL.search(text[max(0, paper.start() - 12):paper.start()]) or _LEVEL.search(text[paper.end():paper.end() + 3])):
            found.append((paper.start(), (paper.group(1) or (paper.group(2) or paper.group(3)) + "0").upper()))
            break
    diameter = _DIAMETER.search(text)
    if diameter:
        found.append((diameter.start(), diameter.group(1) + _UNIT_NAMES.get(diameter.group(2).lower(), diameter.group(2).lower())))
    inches = _INCHES.search(text)
    if inches:
        found.append((inches.start(), inches.group(1) + ("寸" if inches.group(2) == "寸" else "in")))
    letter = _LETTER.search(text)
    if letter:
        found.append((letter.start(), "letter"))
    book = _FORMAT.search(text)
    if book:
        found.append((book.start(), book.group(1).replace(" ", "")))
    if found:
        return min(found)[1]
    for match in _RATIO.finditer(text):
        a, b = int(match.group(1)), int(match.group(2))
        if (a, b) not in _RATIOS:
            continue
        # "9:16" could be a clock time; only a size word next to it makes it a ratio
        if b >= 10 and not _RATIO_CUE.search(text[max(0, match.start() - 6):match.start()]) \
                and not _RATIO_AFTER.match(text[match.end():]):
            continue
        return "%d:%d" % (a, b)
    return ""


# A list item run into the text before it ("尺寸：A3竖版3.颜色偏暖"): the number starts a clause.
_INLINE_ITEM = re.compile(r"(?<=[^\d.:：/×xX*])(?=\d{1,2}[.、．](?![\d]))")


def clauses(text, cues):
    separators = re.escape(cues["clause_separators"])
    out = []
    for c in re.split("[%s]" % separators, text):
        out.extend(_INLINE_ITEM.split(c))
    return [c.strip() for c in out if c.strip()]


# "Posted Dec 15", "提交时间：12月15日": when a text was written, not when work is due
# "Shared by Ann Lee · Nov 30", "Ursula Kirkpatrick approved · Dec 14": who did it, then when
_WRITTEN = re.compile(r"(?<!ideally\s)(?<!be\s)(?:posted|submitted|sent|created|updated|edited|modified|shared|published|uploaded|exported|approved|"
                      r"rejected|signed|reviewed)(?:\s+by\s+[^·•|]{1,40}?\s*[·•|]|\s*[·•|])?\s*(?:on\s*|at\s*)?"
                      r"(?:\d|jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec|mon|tue|wed|thu|fri|sat|sun|yesterday|today)|"
                      r"(?:提交|发布|创建|更新|发送|编辑|修改|下单|付款|导出|分享|上传|审批)(?:时间|日期|于)", re.IGNORECASE)
# "1:30 - 2:30 PM", "14:00–15:00": an event's slot in a calendar, not when work is due
_SLOT = re.compile(r"\d{1,2}(?::\d{2})?\s*(?:am|pm)?\s*[-–—~至到]\s*\d{1,2}(?::\d{2})\s*(?:am|pm)?|"
                   r"\d{1,2}\s*(?:am|pm)\s*[-–—~至到]\s*\d{1,2}\s*(?:am|pm)")


_FROM_ON = re.compile(r"(?:[周月天日号]|下周|明天|今天|本周)起(?![草稿])")


def _deadline_score(clause, cues):
    """0 for no deadline; a phrase that says when work is due ("前", "给我",
    "EOD") scores above a bare time, and an event's time ("今晚8点直播",
    "10点开会") is no deadline at all unless it says so."""
    clause = _RATIO_WORDED.sub(" ", clause)  # "9:16 vertical" is a shape, not a time
    lowered = _EOD_IN_WORD.sub("~", clause.lower())  # "Teodora" says no end of day, "saddle-stitched" no deadline
    marked = any(m in lowered for m in cues.get("deadline_markers", [])) or _WITHIN.search(lowered) or _BY_DAY.search(lowered)
    cue = _says_when(lowered, cues["deadline_words"])
    cue = cue or any(re.search(p, clause) for p in cues["deadline_patterns"])
    cue = cue or (marked and _DAY_MONTH.search(clause))  # "by 21 Dec"; a title's "notes 16 Dec" is when it was written
    if not cue:
        return 0
    if _WRITTEN.search(lowered) or _FROM_ON.search(lowered) or _HELP_GREETING.search(lowered):
        return 0  # "提交时间" holds 交, a strong marker, but says when the text was sent; "下周起" when something starts
    strong = any(m in lowered for m in cues.get("deadline_strong_markers", [])) or _DUE_USE.search(lowered)
    if strong:
        return 3
    if any(w in lowered for w in cues.get("event_words", [])) or _SLOT.search(lowered) or _PROGRAMME.search(lowered):
        return 0
    return 2 if marked else 1


# "21 Dec", also as the recogniser glues it ("by22Dec", "before 22 Decemberif")
_DAY_MONTH = re.compile(r"(?<![\d:])\d{1,2}\s*(?:january|february|march|april|may|june|july|august|september|october|november|"
                        r"december|(?:jan|feb|mar|apr|jun|jul|aug|sept?|oct|nov|dec)(?![a-z]))(?!\s*,?\s*\d{4})", re.IGNORECASE)
# "5:30 reception 6:30 dinner 8:30 awards": an evening's programme, no deadline
_PROGRAMME = re.compile(r"(?:(?<!\d)(?:[01]?\d|2[0-3])\s*[:：]\s*[0-5]\d(?!\d).*?){3}")
# "by8 January", "before21 December", "bythe end of next week": the space after the marker lost
_BY_DAY = re.compile(r"(?<![a-z])(?:by|before)(?=\d|the(?:\s|\d))")
# a day, a date or a time with what is to be done with the work then: "1月19日要用", "周六要摆", not "开会要用"
_DUE_USE = re.compile(r"(?:[日号天午上]|周[一二三四五六日天末]|点(?:半)?)\s*要(?:用|印|摆|贴|挂|上墙|交|到位)")
# "三个工作日内", "一周之内", "within a week": a span to do the work in
_WITHIN = re.compile(r"(?:天|周|工作日|营业日|小时|礼拜|个月)(?:之|以)?内|\bwithin\b|\binside\s+(?:\d+|one|two|three|four|five|six|seven|a|an)\s")
# "How can we help today?": a help desk's greeting, not when anything is due
_HELP_GREETING = re.compile(r"\bhow can (?:we|i) help\b|\bwhat can (?:we|i) do for you\b|有什么可以帮")
_EOD_IN_WORD = re.compile(r"(?<=[a-z])(?:e[o0]d|ddl)|(?:e[o0]d|ddl)(?=[a-z])")
_EOD_MISREAD = re.compile(r"(?<![A-Za-z])E0D", re.IGNORECASE)  # the O read as a zero
_NOON_MISREAD = re.compile(r"响午")  # 晌午 ("around noon"), its first character read as the commoner 响


_MARKER_ONLY = re.compile(r"^\W*(?:deadline|ddl|due(?:\s*date)?|截止(?:时间|日期)?|期限|交期)(?:[-\s]?wise)?\W*$",
                          re.IGNORECASE)


_CUT_NUMBER = re.compile(r"(\d)[ \t]*\n(?=[点号日月时:：])")
_MONTH_WORD = r"(?:jan(?:uary)?|feb(?:ruary)?|march|apr(?:il)?|june?|july?|aug(?:ust)?|sept?(?:ember)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\b"
# "…by close of" / "business Friday", "within a" / "week", "by January" / "12": one phrase
_BROKEN_OFF = re.compile(r"\b(of|the|this|next|end|close|within a|inside a|%s(?=[ \t]*\n\d))[ \t]*\n" % _MONTH_WORD, re.IGNORECASE)
# how the recogniser misreads a time: "1lam" for 11am, "moming" for morning
_ELEVEN_MISREAD = re.compile(r"(?<![\w])1\s?[lI](?=\s*[ap]m\b)")
_MORNING_MISREAD = re.compile(r"(?<=[Mm])om(?=ing\b)")
_MARK_AT_END = re.compile(r"(?:\bbefore|(?:(?<![a-z]ed )|(?<=wanted )|(?<=needed )|(?<=required ))\bby|\buntil|no later than|ahead of|\bdue|截止|最晚|最迟)\s*$", re.IGNORECASE)


_URGENT = frozenset(("急", "尽快", "马上", "越快越好", "asap", "as soon as you can", "as soon as possible"))


def _says_when(lowered, words):
    """Whether a clause holds one of the words, a phrase of them also with the spaces the recogniser lost
    ("end ofthemonth")."""
    squeezed = None
    for w in words:
        if w in lowered:
            return True
        if " " in w:
            squeezed = squeezed if squeezed is not None else lowered.replace(" ", "")
            if w.replace(" ", "") in squeezed:
                return True
    return False


def _dated(clause, cues):
    """Whether a clause says when, not only how urgently ("急需一个书签" does not)."""
    lowered = clause.lower()
    return _says_when(lowered, [w for w in cues["deadline_words"] if w not in _URGENT]) \
        or any(re.search(p, clause) for p in cues["deadline_patterns"]) or bool(_DAY_MONTH.search(clause))


def find_deadline(text, cues):
    """The clause that says when the work is due: the earliest of the best-marked ones.
    A marker alone ("deadline-wise, within a week") marks the clause after it."""
    best, best_score, marked = "", 0, False
    text = _MORNING_MISREAD.sub("orn", _ELEVEN_MISREAD.sub("11", text))
    # "…by close of" / "business Friday" is one phrase, and so is "今晚12" / "点前发我"
    for line in _CUT_NUMBER.sub(r"\1", _BROKEN_OFF.sub(r"\1 ", text)).split("\n"):
        # on the line that asks for the work, a due date outranks one as well marked elsewhere
        asks = 0.5 if find_size(line, cues) or has_deliverable(line, cues) else 0
        for clause in clauses(line, cues):
            if _MARKER_ONLY.match(fold(clause)):
                marked = True
                continue
            if is_timestamp(clause) and not marked:
                continue
            score = _deadline_score(fold(clause), cues)
            if marked and (score or _DAY_MONTH.fullmatch(fold(clause).strip())):
                score = 3  # "…we print by" / "9 January"
            marked = not score and bool(_MARK_AT_END.search(fold(clause)))  # "needed back before" / "Dec 21"
            bonus = asks if asks and _dated(fold(clause), cues) else 0
            if score and score + bonus > best_score:
                best, best_score = clause, score + bonus
    return _NOON_MISREAD.sub("晌午", _EOD_MISREAD.sub("EOD", best))


def deadline_value(text, cues):
    """A deadline field's value: the label says it is one, so a bare date or day ("12月23日", "Friday", "23 Dec"),
    which alone on a row reads as a timestamp, counts too."""
    found = find_deadline(text, cues)
    if found or len(text) > 24:
        return found
    return text.strip() if _deadline_score(fold(text), cues) or _DAY_MONTH.fullmatch(fold(text).strip()) else ""


def has_deliverable(text, cues):
    lowered = fold(text).lower()
    return any(w in lowered for w in cues.get("deliverable_words", []))


def _terms(cues):
    return sorted((w.lower() for w in cues["title"].get("deliverable_terms", [])), key=len, reverse=True)


def deliverable_phrase(text, cues):
    """The deliverable asked for with its qualifier ("双十二活动主图", "详情页头图"), or ""."""
    rule = cues["title"]
    terms = _terms(cues)
    stops = sorted(rule.get("qualifier_stops", []), key=len, reverse=True)
    for clause in clauses(text, cues):
        folded = fold(clause)
        lowered = folded.lower()
        hits = [(lowered.find(t), -len(t), t) for t in terms if t in lowered]
        if not hits:
            continue
        start, _, term = min(hits)
        end = start + len(term)
        extended = True
        while extended:  # "门头招牌", "画册封面": terms written one after another
            extended = False
            for t in terms:
                if lowered.startswith(t, end):
                    end += len(t)
                    extended = True
                    break
        begin = start
        while begin > 0:
            ch = folded[begin - 1]
            if not (ch.isalnum() or ch in "-_&+·") or ch.isspace():
                break
            if any(folded.startswith(stop, begin - len(stop)) for stop in stops if begin >= len(stop)):
                break
            begin -= 1
        phrase = folded[begin:end].strip()
        if is_timestamp(phrase):
            continue
        return phrase[:rule["max_length"]]
    return ""


def make_title(detail, size, deadline, cues):
    phrase = deliverable_phrase(detail, cues)
    if phrase:
        return phrase
    rule = cues["title"]
    for clause in clauses(detail, cues):
        if is_greeting(clause, cues):
            continue
        if clause == deadline or (size and find_size(clause, cues) == size and len(clause) < 24):
            continue
        if len(clause) <= 2:  # "好的", "要的": an answer, not what is asked for
            continue
        stripped = True
        while stripped:
            stripped = False
            for prefix in rule["strip_prefixes"]:
                if clause.startswith(prefix) and len(clause) > len(prefix):
                    clause = clause[len(prefix):].lstrip()
                    stripped = True
        return clause[:rule["max_length"]]
    return ""


def request_score(detail, size, deadline, cues):
    """How much a message reads as a request for design work."""
    score = 0
    if size:
        score += 3
    if deadline:
        score += _deadline_score(fold(deadline), cues)
    if deliverable_phrase(detail, cues):
        score += 2
    elif has_deliverable(detail, cues):
        score += 1
    return score + asks(detail, cues)


def asks(detail, cues):
    """Whether a text has words of asking ("帮忙", "could you")."""
    lowered = fold(detail).lower()
    return any(w in lowered for w in cues.get("request_words", []))


# ---------------------------------------------------------------- layout

def rows_from_lines(lines):
    """Boxed lines grouped into rows, top to bottom; boxes on one row left to right."""
    items = []
    for line in lines:
        xs = [p[0] for p in line["box"]]
        ys = [p[1] for p in line["box"]]
        items.append({"text": line["text"].strip(), "top": min(ys), "bottom": max(ys),
                      "left": min(xs), "right": max(xs), "confidence": line.get("confidence", 1.0)})
    items = [i for i in items if i["text"]]
    items.sort(key=lambda i: ((i["top"] + i["bottom"]) / 2, i["left"]))
    rows = []
    for item in items:
        centre = (item["top"] + item["bottom"]) / 2
        height = item["bottom"] - item["top"]
        if rows:
            last = rows[-1]
            last_centre = (last[0]["top"] + last[0]["bottom"]) / 2
            if abs(centre - last_centre) < 0.5 * min(height, last[0]["bottom"] - last[0]["top"]):
                last.append(item)
                continue
        rows.append([item])
    out = []
    for row in rows:
        row.sort(key=lambda i: i["left"])
        out.append({"text": " ".join(i["text"] for i in row),
                    "top": min(i["top"] for i in row), "bottom": max(i["bottom"] for i in row),
                    "left": row[0]["left"], "right": max(i["right"] for i in row),
                    "confidence": min(i["confidence"] for i in row)})
    return out


def _height(row):
    return max(1.0, row["bottom"] - row["top"])


def _indented_under(row, nxt):
    """Whether nxt starts a bubble under row: indented by the bubble's padding and close below."""
    if row.get("left") is None or nxt.get("left") is None:
        return False
    h = _height(nxt)
    return (_height(row) <= 1.25 * h and nxt["top"] - row["bottom"] < 1.8 * h
            and 0.2 * h <= nxt["left"] - row["left"] <= 2.5 * h)


def _continues(message, row):
    """Whether row belongs to the bubble(s) of the message being read."""
    last = message["rows"][-1] if message["rows"] else message["anchor"]
    if row.get("left") is None or last.get("left") is None:
        return True
    h = _height(row)
    if row["top"] - last["bottom"] >= 1.8 * h:
        return False
    anchor = message["anchor"]
    if message["layout"]:
        return 0.2 * h <= row["left"] - anchor["left"] <= 2.5 * h
    return abs(row["left"] - anchor["left"]) < 1.0 * h


def _name_of(rows, i, cues):
    """(name, how) when rows[i] names the sender of the bubble below it."""
    if i + 1 >= len(rows):
        return None
    row, nxt = rows[i], rows[i + 1]
    if is_timestamp(nxt["text"]) or not _indented_under(row, nxt):
        return None
    header = split_header(row["text"], cues)
    if header:
        return header, "header"
    if valid_name(row["text"], cues) and split_sender(row["text"], cues) is None:
        return row["text"].strip(), "name_row"
    return None


def _wrapped(previous, bubble_right, min_width=12):
    """Whether the row after previous continues it as one wrapped paragraph:
    previous reaches the widest a sender's bubble gets in this screenshot
    (or the edge of its own bubble, when the layout gave it)."""
    if previous.get("right") is None or bubble_right is None:
        return False
    h = _height(previous)
    if previous["right"] - previous["left"] < min_width * h:  # bubbles wrap only long rows
        return False
    if re.search(r"[。！？!?…~～：:]$", previous["text"]):
        return False
    return previous["right"] >= bubble_right - 1.0 * h


def _starts_anew(previous, row):
    """A row that begins a line of its own: a list item, a "label：" row, or a
    row in another font size (a card's footer)."""
    if _LIST_ITEM.match(row["text"]) or _LABEL.match(row["text"]):
        return True
    if previous.get("top") is None or row.get("top") is None:
        return False
    # Boxes of digits and Latin letters are lower than Chinese ones: compare Chinese rows only.
    if not (re.search("[\u4e00-\u9fff]", row["text"]) and re.search("[\u4e00-\u9fff]", previous["text"])):
        return False
    return abs(_height(row) - _height(previous)) > 0.3 * max(_height(row), _height(previous))


_LIST_ITEM = re.compile(r"^\s*(?:\d{1,2}\s*[.、)）]|[·•\-*]|[①-⑩])")
_LABEL = re.compile(r"^[^，。：:,\s]{1,8}[：:](?!\d)")


def _body(rows, bubble_right=None, min_width=12):
    """A message's text: wrapped rows joined, separate rows on lines of their own."""
    if not rows:
        return ""
    text = rows[0]["text"]
    for previous, row in zip(rows, rows[1:]):
        # "今晚12" / "点前发我邮箱": a number is never left at a line's end on purpose
        split_number = re.search(r"\d$", previous["text"]) and re.match(r"[点号日时月:：]", row["text"])
        if split_number or (_wrapped(previous, bubble_right, min_width) and not _starts_anew(previous, row)):
            ascii_edge = re.match(r"[A-Za-z]", row["text"]) and re.search(r"[A-Za-z]$", previous["text"])
            # "尺寸A4" / "3月8日前": glued, the size and the date would read as one number
            number_edge = re.match(r"\d", row["text"]) and re.search(r"[A-Za-z0-9]$", previous["text"])
            text += (" " if ascii_edge or (number_edge and not split_number) else "") + row["text"]
        else:
            text += "\n" + row["text"]
    return text


def split_messages_from_rows(rows, cues):
    """Messages [{"sender", "how", "rows", "confidence"}] in reading order."""
    messages = []
    current = None
    for i, row in enumerate(rows):
        if is_timestamp(row["text"]):
            current = None
            continue
        named = _name_of(rows, i, cues)
        # Of two stacked name candidates (a chat title above a name) the lower one names the bubble.
        if named and _name_of(rows, i + 1, cues) is not None and named[1] == "name_row":
            named = None
        if named:
            own = named[0].lower() in OWN_NAMES
            current = {"sender": "" if own else named[0], "how": named[1], "anchor": row, "rows": [],
                       "layout": True, "confidence": row["confidence"], "own": own}
            messages.append(current)
            continue
        # Inside a bubble every row is text, also "label：value" or "明天 10:00".
        if current is not None and current["layout"] and _continues(current, row):
            current["rows"].append(row)
            continue
        header = split_header(row["text"], cues)
        if header and row.get("left") is not None:
            current = None  # a header with nothing under it (a conversation list's title)
            continue
        colon = split_sender(row["text"], cues)
        if colon is not None and not nickname(colon[0]):
            colon = None  # "申请设计：…", "会上过一下：": a label before its text
        starts = colon is not None or header
        if current is not None and not current["layout"] and not starts and _continues(current, row):
            current["rows"].append(row)
            continue
        if colon is not None:
            body_row = dict(row, text=colon[1])
            current = {"sender": colon[0], "how": "colon", "anchor": row,
                       "rows": [body_row] if colon[1] else [], "layout": False,
                       "confidence": row["confidence"]}
        elif header:
            current = {"sender": header, "how": "header", "anchor": row, "rows": [],
                       "layout": False, "confidence": row["confidence"]}
        else:
            current = {"sender": "", "how": "", "anchor": row, "rows": [row], "layout": False,
                       "confidence": row["confidence"]}
        messages.append(current)
    return messages


def _same_name(a, b):
    """One name as OCR reads it twice: "Tony Wu" and "TonyWu", "曾海燕" and "詹海燕"
    (one character of three or more misread)."""
    a = re.sub(r"\s+", "", fold(a)).lower()
    b = re.sub(r"\s+", "", fold(b)).lower()
    if a == b:
        return True
    return len(a) == len(b) >= 3 and sum(x != y for x, y in zip(a, b)) == 1 and not a.isascii()


def _merge_runs(messages):
    """One named sender's consecutive messages become one, also across one's
    own replies in between ("什么时候要？" - "周三之前给我")."""
    merged = []
    for message in messages:
        if message.get("own") or not message["detail"].strip():
            continue
        if merged and message["requester"] and _same_name(merged[-1]["requester"], message["requester"]):
            merged[-1]["detail"] += "\n" + message["detail"]
            merged[-1]["confidence"] = min(merged[-1]["confidence"], message["confidence"])
            continue
        merged.append(dict(message))
    return merged


def _evidence(chosen, reading_confidence, cues):
    """The requester's evidence verdict: "supported" for a name the layout gives
    (a row above or atop the bubble, a label row or byline, a header row, a
    one-to-one chat's title bar) or a confident "name：" row, "uncertain" otherwise, "none" without a name."""
    if not chosen or not chosen["requester"]:
        return "none"
    if not valid_name(chosen["requester"], cues):
        return "uncertain"
    if chosen["confidence"] < cues["requester"].get("min_confidence", 0.85):
        return "uncertain"
    if chosen["how"] in ("name_row", "label", "signature", "header", "inline", "title"):
        return "supported"
    if chosen["how"] == "colon" and reading_confidence is not None:
        return "supported"
    return "uncertain"


_REQUEST_SCORE = 4  # a size and a deliverable, or a deliverable with a deadline
_DASH = re.compile(r"(?:^|(?<=[^\w\s]))\s*(?:[—–~～]{1,2}|-{1,2}|一{1,2}(?=[A-Za-z]))\s*(?=\S+(?:\s\S+)?$)")


# a forum's or a wiki's signature inside the row: "—ShiLanxin（留言）2026年12月6日 9:35"
_DASH_TALK = re.compile(r"(?:[—–]{1,3}|-{2})\s*([^—–()（）,，]{2,24}?)\s*[(（][^)）]{1,8}[)）][^—–]*$")


def closing(text, cues):
    """Whether a line is only a letter's closing ("Thanks,", "Cheers!", "谢谢！")."""
    return fold(text).strip().lower().strip(" ,，!！.。") in cues["requester"].get("closings", ())


def signature(detail, cues):
    """The name a message is signed with at its end ("— Grace Liu", "Thanks,\nMia",
    "谢谢！李娜", "李娜\n市场部"), or ""."""
    lines = [fold(l).strip() for l in detail.split("\n") if l.strip()][-3:]
    if not lines:
        return ""
    closings = cues["requester"].get("closings", ())
    last = lines[-1]
    tails = []
    # a closing or a dash before the name, also at the end of a row the name was read into
    lowered = last.lower()
    for word in closings:
        at = lowered.rfind(word)
        if at >= 0:
            tails.append(last[at + len(word):])
    dash = list(_DASH.finditer(last))
    if dash:
        tails.append(last[dash[-1].end():])
    talk = _DASH_TALK.search(last)
    if talk and sum(bool(_DASH_TALK.search(fold(l))) for l in detail.split("\n")) == 1:
        tails.append(talk.group(1))  # several signed rows are several people's messages
    closed = re.fullmatch(r"(.{2,12}?)\s*(?:敬上|谨上|谨启|敬启)", last)
    if closed:
        tails.append(closed.group(1))  # a letter's close: "杜宛白 敬上"
    if last.startswith("一") and len(last) <= 5:
        tails.append(last[1:])  # "一李娜": the dash read as 一
    if len(lines) > 1 and closing(lines[-2], cues):
        tails.append(last)
    if len(lines) > 1 and len(last) <= 8 and not name_like(last):
        tails.append(lines[-2])  # a name over its department ("李娜" / "市场部")
    for tail in tails:
        name = tail.strip(" ,，!！.。:：~～")
        if name_like(name) and valid_name(name, cues):
            return name
    return ""


def _doubt(chosen, named, is_clear, names):
    """Why the chosen requester is not clearly the asker, or "": a wrong name
    shown as read costs more than an empty one the user is asked for.

    "handler": the screen gives the name only as a handler's or a recipient's,
    or the request itself mentions it; where no label names who asked,
    someone else's reply mentioning the asker ("@Lars 收到") is no doubt.
    Unless the message is a clear request:
    "conflict", a label or byline names another asker; "contested", several
    people write and none asks clearly.
    """
    if not chosen or not chosen["requester"]:
        return ""
    name = chosen["requester"]
    askers = (names or {}).get("askers", [])
    # with a label or byline naming who asked, anyone mentioned counts as a handler
    handlers = (names or {}).get("others", []) if askers else (names or {}).get("handlers", [])
    mentioned = [m for m in re.findall(r"@\s?(\S+)", fold(chosen.get("detail", ""))) if _same_name(name, m)]
    if (any(_same_name(name, o) for o in handlers) or mentioned) and not any(_same_name(name, a) for a in askers):
        return "handler"
    if is_clear:
        return ""
    if askers and not any(_same_name(name, a) for a in askers):
        return "conflict"
    senders = {re.sub(r"\s+", "", fold(r["requester"])).lower() for r in named if not r["quoted"]}
    if len(senders) > 1 and chosen["how"] != "label":
        return "contested"
    return ""


def _labelled(chosen, names, cues):
    """The chosen request completed from label rows: "尺寸 / Size", "截止 / Due"
    when its text has none, "发起人 / Requester" when it names no one."""
    askers, sizes, deadlines = names.get("askers", []), names.get("size", []), names.get("deadline", [])
    if not (askers or sizes or deadlines):
        return chosen
    if chosen is None:
        chosen = {"requester": "", "detail": "", "how": "", "confidence": 1.0, "own": False, "quoted": False,
                  "size": "", "deadline": "", "title": "", "greeting": False, "score": 0}
    chosen = dict(chosen)
    if not chosen["size"] and len(set(sizes)) == 1:
        chosen["size"] = sizes[0]
    if not chosen["deadline"] and len(set(deadlines)) == 1:
        chosen["deadline"] = deadlines[0]
    if not chosen["requester"] and len(set(askers)) == 1 and valid_name(askers[0], cues):
        chosen["requester"], chosen["how"] = askers[0], "label"
    return chosen


def _answered(chosen, results):
    """The request with the size or the deadline its sender gave in a later message
    (an intake bot's "有尺寸要求吗？" answered "600×900mm")."""
    if chosen not in results:
        return chosen
    own = [r for r in results[results.index(chosen) + 1:]
           if r["requester"] and not r["quoted"] and _same_name(r["requester"], chosen["requester"])]
    fill = {k: next((r[k] for r in own if r[k]), "") for k in ("size", "deadline") if not chosen[k]}
    return dict(chosen, **{k: v for k, v in fill.items() if v}) if any(fill.values()) else chosen


def fields_of(messages, raw_text, cues, boxed, names=None):
    """Fields and prediction of messages; names: the names the screen gives
    by labels, bylines and mentions ({"askers", "others"}), when known."""
    # Only senders' bubbles: one's own (unnamed, right-aligned) reach further.
    bubble_right = max((r["right"] for m in messages if m["sender"] for r in m["rows"]
                        if r.get("right") is not None), default=None)
    results = []
    for message in messages:
        right = message.get("bubble_right") or bubble_right
        if message.get("bubble_right") is None and message.get("own") is not None:
            right = max((r["right"] for r in message["rows"] if r.get("right") is not None), default=None)
        detail = _body(message["rows"], right, 6 if message.get("bubble_right") else 12)
        results.append({"requester": message["sender"], "detail": detail, "how": message["how"],
                        "confidence": message["confidence"], "own": message.get("own", False),
                        "quoted": message.get("quoted", False)})
    results = _merge_runs(results)
    for r in results:
        r["size"] = find_size(r["detail"], cues)
        r["deadline"] = find_deadline(r["detail"], cues)
        r["title"] = make_title(r["detail"], r["size"], r["deadline"], cues)
        r["greeting"] = all(is_greeting(line, cues) for line in r["detail"].split("\n"))
        r["score"] = request_score(r["detail"], r["size"], r["deadline"], cues)
    candidates = [r for r in results if not r["greeting"]]
    # A forwarded record's rows count only when no one outside it asks for anything.
    if any(r["requester"] and not r["quoted"] and r["score"] >= _REQUEST_SCORE for r in candidates):
        candidates = [r for r in candidates if not r["quoted"]]
    named = [r for r in candidates if r["requester"]]
    # The first clear request; else the message that reads most like one.
    clear = [r for r in named if r["score"] >= _REQUEST_SCORE]
    requests = [r for r in named if r["size"] or r["deadline"] or has_deliverable(r["detail"], cues)]
    best = max(requests, key=lambda r: r["score"]) if requests else None
    # a clear request without a sender (a buyer's note, a form's answer) before a named message that asks less
    unnamed = [r for r in candidates if not r["requester"] and not r["own"] and r["score"] >= _REQUEST_SCORE]
    chosen = (clear or unnamed or ([best] if best else []) or named or candidates or [None])[0]
    is_clear = any(chosen is r for r in clear + unnamed)
    if chosen and not chosen["requester"]:
        # the same message shown twice, named in the chat and unnamed at the head of its thread
        text = re.sub(r"\s+", "", chosen["detail"])
        twin = next((r for r in named if len(re.sub(r"\s+", "", r["detail"])) >= 6
                     and text.startswith(re.sub(r"\s+", "", r["detail"].split("\n")[0]))), None)
        if twin is not None:
            chosen = dict(chosen, requester=twin["requester"], how=twin["how"])
    if chosen and not chosen["requester"]:
        signed = signature(chosen["detail"], cues)
        if signed:
            chosen = dict(chosen, requester=signed, how="signature")
    chosen = _labelled(chosen, names or {}, cues)
    if chosen and chosen["requester"]:
        chosen = _answered(chosen, candidates)
    doubt = _doubt(chosen, named, is_clear, names)
    evidence = "ambiguous" if doubt else _evidence(chosen, 1.0 if boxed else None, cues)
    requester = chosen["requester"] if chosen and not doubt else ""
    size = chosen["size"] if chosen else ""
    fields = {
        "title": chosen["title"] if chosen else "",
        "requester": requester,
        "brief": chosen["detail"] if chosen else "",
        # Another sender's size is not this request's; only a text without
        # senders falls back to the whole text.
        "size": size if chosen and chosen["requester"] else (size or find_size(raw_text, cues)),
        "raw_text": raw_text,
    }
    prediction = {
        "sender_results": [{k: r[k] for k in ("requester", "title", "detail", "size", "deadline")}
                           for r in candidates],
        "requester": requester,
        "title": fields["title"],
        "deadline": chosen["deadline"] if chosen else "",
        "requester_evidence": evidence,
        "requester_needs_review": evidence != "supported",
        "cues_version": cues.get("version", ""),
    }
    if doubt:
        # the name left out, and why, for the editor and a diagnosis export
        prediction["requester_doubt"] = doubt
        prediction["requester_candidate"] = chosen["requester"]
    return fields, prediction


def read_request(raw_text, cues):
    """Fields and prediction of plain recognised text (no boxes): every field a string."""
    text = clean_text(raw_text)
    rows = [{"text": line, "top": None, "bottom": None, "left": None, "right": None, "confidence": 1.0}
            for line in text.split("\n") if line]
    return fields_of(split_messages_from_rows(rows, cues), text, cues, False)
