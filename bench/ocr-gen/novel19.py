#!/usr/bin/python3 -B
"""A nineteenth group of screens in looks none of the other renderers draws:
the business software of other trades, each carrying a design request (a
haulier's dispatch console with its radio log, a clinic's front desk with the
day's appointments and staff messages, a school office's request queue, a law
firm's matter with its correspondence, a finance requisition in an ERP, a
restaurant kitchen's prep tablet with the manager's note, a field service
app's job message signed at the foot, a factory line terminal photographed
on the shop floor), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel19.py --out DIR [--seed novel19] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel19.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageFilter

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES19 = "苑席衣信战芦铁宣胥伊卿亢皋寻税修"
COMMON19 = "田付傅邓吕苏蒋"
COMPOUND19 = ["公西", "巫马", "段干", "即墨", "羊舌"]
GIVEN19 = ["煦阳", "叙白", "汀兰", "朗月", "拾一", "岚清", "绍钧", "稚川", "既白", "野渡", "临川", "鸣岐", "尔雅", "谨言", "见微",
           "湉", "旻", "堃", "昉", "晞", "瑀", "炅", "彧", "淏", "永刚", "春梅", "秋生", "桂芝", "宝山", "福生", "雪梅"]
EN_FIRST19 = ["Cosmo", "Eulalia", "Caspar", "Honoria", "Lucasta", "Verity", "Cordelia", "Dashiell", "Hesper", "Jolyon",
              "Keturah", "Quintus", "Aldous", "Wolfram", "Yolanda", "Cyprian", "Emeric", "Godric", "Hildegard", "Petronella"]
EN_LAST19 = ["Fairbairn", "Haverford", "Ibekwe", "Kavanagh", "Ramaswamy", "Bellweather", "Fothergill", "Grimshaw",
             "Hollingsworth", "Loughran", "Ostrowski", "Penhaligon", "Rademacher", "Wainwright", "Yardley", "Ballantyne"]
PINYIN19 = ["Su Xubai", "Lyu Wangshu", "Xuan Jiashu", "Qing Yizhou", "Xun Tingfeng", "Zhan Lanqing"]

DELIVERABLES19 = [("年终答谢卡", "答谢卡"), ("年会合影墙", "合影墙"), ("入职伴手礼腰封", "腰封"), ("前台形象墙", "形象墙"),
                  ("新春福字贴", "福字"), ("展会门型展架", "门型展架"), ("服务介绍三折页", "三折页")]
EN_DELIVERABLES19 = [("year-end appreciation card", "appreciation"), ("staff handbook cover", "handbook"),
                     ("reception wall graphic", "wall graphic"), ("expo booth fascia", "booth fascia"),
                     ("tri-fold leaflet", "tri-fold"), ("newsletter header image", "header image")]
# what each trade's asker is most likely to want
FREIGHT19 = ([("挂车侧面喷绘", "挂车"), ("司机安全手册封面", "安全手册"), ("月台地面标识", "月台"), ("冷链车门贴", "车门贴")],
             [("trailer curtain-side graphic", "curtain-side"), ("driver safety booklet cover", "safety booklet"),
              ("dock bay floor marking", "dock bay"), ("reefer door sticker", "reefer")])
CLINIC19 = ([("候诊区健康宣教海报", "宣教海报"), ("体检套餐价目牌", "价目牌"), ("疫苗预约提醒卡", "提醒卡"), ("诊室门口指示牌", "指示牌")],
            [("waiting area health poster", "health poster"), ("check-up package price board", "price board"),
             ("vaccination recall postcard", "recall postcard"), ("consulting room direction sign", "direction sign")])
SCHOOL19 = ([("家长开放日邀请卡片", "邀请卡片"), ("运动会秩序册封面", "秩序册"), ("招生简章内页", "招生简章"), ("校园安全展板", "安全展板")],
            [("open morning invitation", "open morning"), ("sports day running order cover", "running order"),
             ("admissions booklet spread", "admissions booklet"), ("school gate safety banner", "safety banner")])
LEGAL19 = ([("普法讲座海报", "普法讲座"), ("业务领域介绍册", "介绍册"), ("客户通讯刊头", "刊头"), ("律所新年贺岁卡", "贺岁卡")],
           [("legal clinic evening flyer", "legal clinic"), ("practice areas brochure", "practice areas"),
            ("client briefing masthead", "briefing masthead"), ("firm New Year card", "New Year card")])
FINANCE19 = ([("年度报告封面", "年度报告"), ("基金产品单页", "基金"), ("客户对账单版式", "对账单"), ("投资者交流会邀请函", "交流会")],
             [("annual report cover", "annual report"), ("fund fact sheet", "fact sheet"),
              ("client statement layout", "statement layout"), ("investor breakfast invitation", "investor breakfast")])
KITCHEN19 = ([("冬季新品菜单", "新品菜单"), ("外卖袋封签", "封签"), ("员工招募海报", "招募"), ("桌面扫码点餐牌", "点餐牌")],
             [("winter seasonal menu", "seasonal menu"), ("delivery bag seal sticker", "seal sticker"),
              ("kitchen crew wanted poster", "crew wanted"), ("table QR ordering stand", "QR ordering")])
FIELD19 = ([("上门服务门挂卡", "门挂卡"), ("工程车车门磁贴", "磁贴"), ("延保服务卡", "延保"), ("保养提醒贴纸", "保养提醒")],
           [("door hanger for missed visits", "door hanger"), ("van panel magnet", "van panel"),
            ("extended warranty card", "extended warranty"), ("service due sticker", "service due")])
FACTORY19 = ([("车间安全警示牌", "警示牌"), ("设备点检看板", "点检看板"), ("产品包装彩盒", "彩盒"), ("消防疏散示意图", "疏散")],
             [("machine guarding safety sign", "guarding"), ("equipment check board", "check board"),
              ("retail carton artwork", "retail carton"), ("fire evacuation plan", "evacuation")])

ASKS19 = ["{d}想请设计这边出一版", "能不能排个人做{d}", "{d}这块想找设计帮忙", "要做一个{d}，麻烦安排下", "需要一份{d}，辛苦了",
          "{d}急需设计支持"]
EN_ASKS19 = ["Any chance design could make us a {d}?", "We need a {d} made up", "Could someone draft a {d} for us?",
             "Hoping to book design in for a {d}", "Can I ask for a {d}?", "Might design knock up a {d}?"]
SIZES19 = [("68×98厘米", "68cm×98cm"), ("A3 纵向", "A3"), ("长2.4米 高1.1米", "2.4m×1.1m"), ("1206×2622", "1206×2622"),
           ("86×54mm", "86mm×54mm"), ("215×280毫米", "215mm×280mm"), ("A2 单张", "A2"), ("500*750mm", "500mm×750mm"),
           ("1179×1572", "1179×1572"), ("45×65cm", "45cm×65cm")]
EN_SIZES19 = [("68 x 98 cm", "68cm×98cm"), ("A3 upright", "A3"), ("2.4 m x 1.1 m", "2.4m×1.1m"), ("1206 x 2622", "1206×2622"),
              ("86 x 54 mm", "86mm×54mm"), ("A2 poster", "A2"), ("500 x 750mm", "500mm×750mm")]
# what vehicles, walls and machines measure
SIGN_SIZES19 = ([("300×400mm", "300mm×400mm"), ("长4.2米 高2.2米", "4.2m×2.2m"), ("A2 单张", "A2"), ("宽1.2米 高0.8米", "1.2m×0.8m")],
                [("300 x 400 mm", "300mm×400mm"), ("4.2 m x 2.2 m", "4.2m×2.2m"), ("1.2m x 0.8m", "1.2m×0.8m")])
SIZE_FORMS19 = ["整幅{s}", "画幅定{s}", "{s}上下", "打样按{s}", "画面做{s}"]
EN_SIZE_FORMS19 = ["cut to {s}", "roughly {s}", "the space is {s}", "made at {s}"]
DEADLINES19 = [("下周四中午前", "下周四中午"), ("12月24号", "12月24号"), ("元旦放假前", "元旦放假"), ("后天开工前", "后天开工"),
               ("两周之内", "两周"), ("22号中午之前", "22号中午"), ("下礼拜一上午", "下礼拜一上午"), ("冬至前", "冬至")]
EN_DEADLINES19 = [("by Friday mid-morning", "Friday mid-morning"), ("before the 24th", "24th"),
                  ("by the tail end of next week", "tail end of next week"), ("by 21 Dec", "21 Dec"), ("inside ten days", "ten days"),
                  ("before the Christmas shutdown", "Christmas shutdown")]
DEADLINE_FORMS19 = ["{t}就得挂上", "{t}能出稿吗", "麻烦{t}给一稿", "{t}等着上墙", "希望{t}看到初稿"]
EN_DEADLINE_FORMS19 = ["wanted {t}", "{t} if at all doable", "we'd want it {t}", "{t} would be grand"]
ACKS19 = ["好的，我先出草图", "收到，明天给方向", "没问题，资料发我邮箱", "可以，周末前弄完"]
EN_ACKS19 = ["Sure thing, drafting now", "Noted, first pass tomorrow", "Send me the logo files and I'll start",
             "Happy to, give me a day"]


def person19(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST19)
        return first + (" " + rng.choice(EN_LAST19) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN19) if rng.random() < 0.5 else rng.choice(EN_FIRST19) + " " + rng.choice(COMMON19)
    if r < 0.27:
        return rng.choice(COMPOUND19) + rng.choice(GIVEN19)
    surname = rng.choice(COMMON19) if rng.random() < 0.45 else rng.choice(SURNAMES19)
    return surname + rng.choice(GIVEN19)


def mend19(form, deadline_text):
    """Phrasings as people write them: a span is not put on a wall, nor "seen" at."""
    if form in ("{t}等着上墙", "希望{t}看到初稿") and deadline_text.endswith("内"):
        return "麻烦{t}给一稿"
    return form


WORDS19 = dict(person=person19, deliverables=(DELIVERABLES19, EN_DELIVERABLES19), asks=(ASKS19, EN_ASKS19),
               sizes=(SIZES19, EN_SIZES19), deadlines=(DEADLINES19, EN_DEADLINES19),
               size_forms=(SIZE_FORMS19, EN_SIZE_FORMS19), deadline_forms=(DEADLINE_FORMS19, EN_DEADLINE_FORMS19), mend=mend19)


def content19(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a trade's own deliverables and sizes where given. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS19, deliverables=deliverables or WORDS19["deliverables"], sizes=sizes or WORDS19["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST19, EN_LAST19, (1, 4))
    return k


def more19(rng, k, n):
    """n more people for a screen's lists (patients, drivers, teachers), none of them the asker or a decoy."""
    taken = {k["asker"].split()[0]} | {d.split()[0] for d in k["decoys"]}
    out = []
    while len(out) < n:
        name = person19(rng, k["english"] and rng.random() < 0.7)
        if name.split()[0] not in taken:
            taken.add(name.split()[0])
            out.append(name)
    return out


def when19(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "10:48", "昨天 17:25"], ["moments ago", "7 min ago", "10:48 AM", "Yesterday 5:25 PM"])


def field(c, x, y, label, value, size, fg, grey, role, lw):
    c.text(x, y, label, size, grey, "chrome")
    c.text(x + lw, y, value, size, fg, role)


def monitor_photo(c, rng):
    """A phone's photo of a line-side monitor: turned a little, a touch soft, brighter at the centre."""
    c.image = c.image.rotate(rng.uniform(-1.5, 1.5), resample=Image.BICUBIC, fillcolor=(18, 18, 20))
    c.image = c.image.filter(ImageFilter.GaussianBlur(rng.uniform(0.4, 0.9) * c.s))
    light = Image.radial_gradient("L").resize(c.image.size)
    dim = Image.new("RGB", c.image.size, (10, 12, 16))
    c.image = Image.composite(dim, c.image, light.point(lambda v: max(0, v - 120) // 2))


# ---------------------------------------------------------------- looks

def said(c, x, y, head, text, size, fg, head_colour, role, maxw, gap=1.5):
    """A log line as "name: message", the name in bold and colour, the message running on under it."""
    lines = wrap(c, head + text, size, maxw)
    first = lines[0][len(head):] if lines[0].startswith(head) else lines[0]
    c.text(x, y, head, size, head_colour, "sender" if role == "body" else "meta", bold=True)
    c.text(x + c.width(head, size, True) + 2, y, first.strip(), size, fg, role)
    for line in lines[1:]:
        y += size * gap
        c.text(x, y, line, size, fg, role)
    return y + size * gap


def h_dispatch_log(rng, scale, fonts):
    """A haulier's dispatch console: today's loads with their drivers, trucks and states, and beside them the ops
    log where each line reads "time  name: message"; the fleet manager's line asks the designer for truck graphics
    between drivers' check-ins."""
    k = content19(rng, FREIGHT19, SIGN_SIZES19)
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((20, 24, 30), (30, 35, 44), (224, 228, 234), (136, 144, 158)) if dark else \
        ((236, 239, 243), (255, 255, 255), (30, 34, 42), (108, 116, 128))
    accent = rng.choice([(232, 128, 30), (30, 130, 220), (0, 150, 110)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    drivers = more19(rng, k, 3) + [d[1], d[2]]
    c.rect(0, 0, c.w, 50, (16, 22, 34))
    c.text(20, 14, ui(rng, k, ["运链通 TMS · 调度中心"], ["HaulDesk TMS · Dispatch"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(300, 17, ui(rng, k, ["运单   车辆   司机   线路   对账"], ["Loads   Fleet   Drivers   Lanes   Billing"]), 13,
           (196, 204, 216), "chrome")
    c.text_right(c.w - 20, 17, ui(rng, k, ["当班调度：{n}"], ["On shift: {n}"]).format(n=d[0]), 13, (196, 204, 216), "meta")
    c.text(20, 68, ui(rng, k, ["今日运单 · 12月16日 周三"], ["Today's loads · Wed 16 Dec"]), 18, fg, "chrome", bold=True)
    tiles = ui(rng, k, [["在途", "待装车", "已签收", "异常"]], [["In transit", "Loading", "Delivered", "Exceptions"]])
    for i, t in enumerate(tiles):
        c.rect(20 + i * 190, 104, 178, 64, panel, radius=6)
        c.text(34 + i * 190, 114, t, 12, grey, "chrome")
        c.text(34 + i * 190, 134, str(rng.randrange(2, 60)), 20, accent if i == 3 else fg, "meta", bold=True)
    heads = ui(rng, k, [["运单号", "线路", "司机", "车牌", "状态"]], [["Load", "Lane", "Driver", "Truck", "Status"]])
    xs = [34, 180, 380, 530, 660]
    c.rect(20, 184, 750, 596, panel, radius=6)
    for xx, h in zip(xs, heads):
        c.text(xx, 198, h, 12, grey, "chrome", bold=True)
    lanes = pick(rng, k, [["嘉兴 → 苏州", "上海 → 宁波", "昆山 → 南通", "杭州 → 义乌", "太仓 → 无锡"]],
                 [["Leeds → Hull", "Daventry → Bristol", "Felixstowe → Luton", "Crewe → Carlisle", "Dover → Reading"]])
    states = ui(rng, k, [["在途", "待装车", "已签收", "晚点"]], [["En route", "Loading", "Delivered", "Delayed"]])
    for i in range(12):
        yy = 232 + i * 44
        c.rect(30, yy - 12, 730, 1, mix(panel, fg, 0.1))
        plate = pick(rng, k, ["浙F·%05d", "沪D·%05d"], ["KX%02d HGV" % rng.randrange(10, 75), "YR%02d TRK" % rng.randrange(10, 75)])
        row = ["%s%07d" % (ui(rng, k, ["YD"], ["LD"]), rng.randrange(10 ** 7)), lanes[i % 5], drivers[i % 5],
               plate % rng.randrange(10 ** 5) if "%" in plate else plate, rng.choice(states)]
        for xx, v in zip(xs, row):
            c.text(xx, yy, v, 13, fg, "meta")
    return dispatch_log(c, rng, k, drivers, (panel, fg, grey, accent))


def dispatch_log(c, rng, k, drivers, colours):
    """The ops log beside the loads: drivers' check-ins, the dispatcher's replies and the request among them."""
    panel, fg, grey, accent = colours
    d = k["decoys"]
    px, pw = 790, c.w - 790 - 20
    c.rect(px, 68, pw, 712, panel, radius=6)
    c.text(px + 18, 84, ui(rng, k, ["调度对讲记录"], ["Ops log"]), 15, fg, "chrome", bold=True)
    c.text_right(px + pw - 18, 86, ui(rng, k, ["频道 2 · 全部车辆"], ["Channel 2 · all units"]), 11, grey, "chrome")
    colon = "：" if not k["english"] else ": "
    entries = [(drivers[0], pick(rng, k, ["G60 堵车，预计晚到四十分钟", "已到仓，排在 7 号月台后面"],
                                 ["Stuck on the M62, running 40 minutes behind", "At the depot, queued behind bay 7"])),
               (d[0], pick(rng, k, ["收到，已通知收货方", "好，卸完回个单"], ["Copy, I've told the consignee", "Fine, send the POD after"])),
               (drivers[1], pick(rng, k, ["回单拍照上传了", "车胎压报警，找个服务区看下"],
                                  ["POD photo uploaded", "Tyre pressure warning, pulling in at services"])),
               (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6)),
               (drivers[2], pick(rng, k, ["冷机温度正常，零下十八度", "签收了，空车返回"], ["Reefer holding at minus 18", "Signed off, heading back empty"]))]
    if rng.random() < 0.5:
        entries.insert(4, (d[4], pick(rng, k, ACKS19, EN_ACKS19)))
    minutes = sorted(rng.sample(range(8 * 60, 11 * 60), len(entries)))
    y = 120
    for (name, text), m in zip(entries, minutes):
        mine = name == k["asker"]
        c.text(px + 18, y, "%02d:%02d" % divmod(m, 60), 12, grey, "time")
        y = said(c, px + 66, y, name + colon, text, 13, fg, accent, "body" if mine else "meta", pw - 90) + 10
    c.rect(px + 18, 720, pw - 36, 40, mix(panel, fg, 0.06), radius=6)
    c.text(px + 30, 731, ui(rng, k, ["按住空格讲话，或输入消息"], ["Hold space to talk, or type"]), 12, grey, "chrome")
    return c, k["truth"]


def h_clinic_board(rng, scale, fonts):
    """A clinic's front desk workstation: the morning's appointments in a column per doctor, patients' names in the
    slots, and the staff messages beside it, each name over its message; the practice manager asks the designer
    for something for the waiting room."""
    k = content19(rng, CLINIC19)
    c = Canvas(1280, 800, scale, (243, 246, 248), fonts)
    fg, grey = (28, 36, 44), (106, 118, 130)
    accent = rng.choice([(0, 133, 140), (46, 110, 190), (120, 90, 170)])
    d = k["decoys"]
    patients = more19(rng, k, 9)
    c.rect(0, 0, c.w, 54, accent)
    c.text(20, 16, ui(rng, k, ["康和门诊 · 前台工作站"], ["Willowbank Practice · Front desk"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(340, 19, ui(rng, k, ["预约   挂号   收费   患者档案   库存"], ["Appointments   Check-in   Billing   Patients   Stock"]),
           13, (225, 240, 242), "chrome")
    c.text_right(c.w - 20, 19, ui(rng, k, ["前台：{n}"], ["Reception: {n}"]).format(n=d[5]), 13, (225, 240, 242), "meta")
    c.text(20, 72, ui(rng, k, ["今日预约 · 12月16日 上午"], ["Appointments · Wed 16 Dec, morning"]), 18, fg, "chrome", bold=True)
    c.text_right(860, 76, ui(rng, k, ["已到 %d / 共 %d"], ["%d arrived of %d"]) % (rng.randrange(4, 12), rng.randrange(14, 30)), 12,
                 grey, "meta")
    x0, cw = 90, 256
    c.rect(20, 108, 840, 672, (255, 255, 255), radius=6)
    for j in range(3):
        c.text(x0 + j * cw + 12, 120, ui(rng, k, ["{n} 医生"], ["Dr {n}"]).format(n=d[j]), 13, fg, "meta", bold=True)
        c.text(x0 + j * cw + 12, 140, ui(rng, k, [["全科", "儿科", "口腔科"]], [["GP", "Paediatrics", "Dental"]])[j], 11, grey, "chrome")
    kinds = ui(rng, k, [["复诊", "初诊", "体检", "疫苗接种", "换药"]], [["Follow-up", "New patient", "Check-up", "Vaccination",
                                                                   "Dressing"]])
    n = 0
    for i in range(8):
        yy = 170 + i * 76
        c.rect(20, yy, 840, 1, (230, 234, 238))
        c.text(34, yy + 10, "%02d:%02d" % divmod(8 * 60 + 30 + i * 30, 60), 12, grey, "time")
        for j in range(3):
            if rng.random() < 0.3:
                continue
            c.rect(x0 + j * cw + 6, yy + 6, cw - 12, 62, mix(accent, (255, 255, 255), 0.85), radius=5)
            c.rect(x0 + j * cw + 6, yy + 6, 4, 62, accent)
            c.text(x0 + j * cw + 18, yy + 14, patients[n % len(patients)], 13, fg, "meta")
            c.text(x0 + j * cw + 18, yy + 38, rng.choice(kinds), 11, grey, "chrome")
            n += 1
    return clinic_messages(c, rng, k, (fg, grey, accent))


def clinic_messages(c, rng, k, colours):
    """The staff messages beside the appointments: a name over each message, the request the manager's."""
    fg, grey, accent = colours
    d = k["decoys"]
    px, pw = 880, c.w - 880 - 20
    c.rect(px, 72, pw, 708, (255, 255, 255), radius=6)
    c.text(px + 16, 86, ui(rng, k, ["员工消息"], ["Staff messages"]), 15, fg, "chrome", bold=True)
    c.rect(px, 116, pw, 1, (230, 234, 238))
    posts = [(d[3], ui(rng, k, ["护士"], ["Nurse"]), pick(rng, k, ["3号诊室空调又不制冷了，报修了", "流感疫苗到货 40 支，已入冷柜"],
                                                           ["Room 3 aircon is off again, reported it",
                                                            "40 flu doses arrived, in the fridge"])),
             (k["asker"], ui(rng, k, ["诊所主管"], ["Practice manager"]), request_text2(rng, k, joined=rng.random() < 0.5)),
             (d[4], ui(rng, k, ["行政"], ["Admin"]), pick(rng, k, ACKS19, EN_ACKS19))]
    if rng.random() < 0.5:
        posts.insert(0, (d[1], ui(rng, k, ["医生"], ["Doctor"]), pick(rng, k, ["下午我晚到半小时，病人往后挪一下",
                                                                          "明天的体检名单发我一下"],
                                                                 ["Running 30 min late this afternoon",
                                                                  "Could someone send me tomorrow's check-up list?"])))
    if rng.random() < 0.3:
        posts.pop()
    y = 132
    for name, role_label, text in posts:
        mine = name == k["asker"]
        dot(c, px + 14, y, 30, rng, name)
        c.text(px + 52, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        c.text(px + 58 + c.width(name, 13, True), y + 1, role_label, 11, grey, "meta")
        c.text_right(px + pw - 14, y + 1, when19(rng, k), 11, grey, "time")
        y = bubble(c, px + 52, y + 22, text, 13, pw - 90, fg, (240, 244, 247), "body" if mine else "meta") + 18
    c.rect(px + 14, 730, pw - 28, 36, (243, 246, 248), radius=6)
    c.text(px + 26, 740, ui(rng, k, ["发消息给全体员工…"], ["Message all staff…"]), 12, grey, "chrome")
    return c, k["truth"]


def h_school_requests(rng, scale, fonts):
    """A school office's request platform: a table of this week's requests (rooms, repairs, minibus, printing) with
    who asked for each, the design one selected and its details open below; the details name the applicant only
    on some screens, the highlighted row always does."""
    k = content19(rng, SCHOOL19)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey = (33, 37, 41), (110, 117, 126)
    accent = rng.choice([(25, 118, 210), (46, 125, 50), (183, 28, 28)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (250, 250, 251))
    c.rect(0, 56, c.w, 1, (224, 226, 230))
    c.text(24, 17, ui(rng, k, ["明德实验学校 · 校务申请平台"], ["Hollins Green Academy · Office requests"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["教务处 {n}  |  退出"], ["{n}, school office  |  Log out"]).format(n=d[0]), 13, grey, "meta")
    x = 24
    tabs = ui(rng, k, [["全部 (%d)", "待审批", "处理中", "已完成"]], [["All (%d)", "Awaiting approval", "In progress", "Done"]])
    tx = x
    for i, t in enumerate(tabs):
        t = t % rng.randrange(20, 60) if "%" in t else t
        c.text(tx, 76, t, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
        tx += c.width(t, 14, True) + 32
    c.rect(x, 104, c.w - 48, 1, (224, 226, 230))
    heads = ui(rng, k, [["编号", "类型", "事项", "申请人", "部门", "提交时间", "状态"]],
               [["No.", "Type", "Item", "Requested by", "Department", "Submitted", "Status"]])
    xs = [x + 12, x + 100, x + 230, x + 560, x + 720, x + 880, x + 1060]
    c.rect(x, 112, c.w - 48, 36, (246, 247, 249))
    for xx, h in zip(xs, heads):
        c.text(xx, 122, h, 12, grey, "chrome", bold=True)
    teachers = more19(rng, k, 4) + [d[2], d[3]]
    others = pick(rng, k, [[("场地预约", "周五下午报告厅"), ("设备报修", "三楼投影仪不亮"), ("用车申请", "周六研学用大巴"),
                            ("文印", "期末试卷 600 份"), ("采购", "实验室烧杯 50 个"), ("场地预约", "体育馆篮球赛")]],
                  [[("Room booking", "Hall, Friday pm"), ("Repair", "Projector in S3 is dead"), ("Minibus", "Saturday museum trip"),
                    ("Print room", "Mock papers x 600"), ("Purchase", "50 beakers for the lab"), ("Room booking", "Gym for netball")]])
    rows = [(t, item, who) for (t, item), who in zip(others, teachers)]
    rows = rng.sample(rows, rng.randrange(4, 7))
    mine = rng.randrange(1, len(rows))
    rows.insert(mine, (ui(rng, k, ["设计制作"], ["Design"]), k["deliverable"], k["asker"]))
    depts = ui(rng, k, [["语文组", "数学组", "德育处", "总务处", "初二年级", "体育组", "英语组"]],
               [["English", "Maths", "Pastoral", "Site team", "Year 8", "PE", "Science"]])
    for i, (kind, item, who) in enumerate(rows):
        yy = 160 + i * 40
        if i == mine:
            c.rect(x, yy - 8, c.w - 48, 38, mix(accent, (255, 255, 255), 0.88))
        c.rect(x, yy + 30, c.w - 48, 1, (236, 238, 241))
        no = "SW%06d" % (261200 + rng.randrange(400))
        state = rng.choice(ui(rng, k, [["待审批", "处理中", "已完成"]], [["Pending", "In progress", "Done"]]))
        row = [no, kind, fit(c, item, 13, 310), who, depts[i % len(depts)], ui(rng, k, ["12-%02d 0%d:%02d"], ["%02d Dec, 0%d:%02d"])
               % (rng.randrange(10, 16), rng.randrange(7, 10), rng.randrange(60)), state]
        for j, (xx, v) in enumerate(zip(xs, row)):
            c.text(xx, yy, v, 13, fg, "sender" if j == 3 and i == mine else "meta")
    return school_detail(c, rng, k, 160 + len(rows) * 40 + 20, (fg, grey, accent))


def school_detail(c, rng, k, y, colours):
    """The selected request's details under the table: approver and copy named, the applicant on some screens."""
    fg, grey, accent = colours
    d = k["decoys"]
    x, w = 24, c.w - 48
    c.rect(x, y, w, c.h - y - 20, (250, 251, 252), radius=6, outline=(226, 228, 232))
    c.text(x + 18, y + 14, ui(rng, k, ["申请详情"], ["Request details"]), 15, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["审批人"], ["Approver"]), d[1]), (ui(rng, k, ["抄送"], ["Copied to"]), d[4]),
            (ui(rng, k, ["承办"], ["Handled by"]), ui(rng, k, ["宣传办"], ["Comms office"]))]
    if rng.random() < 0.5:
        rows.insert(0, (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"]))
    for i, (label, value) in enumerate(rows):
        field(c, x + 18 + (i % 2) * 360, y + 48 + (i // 2) * 28, label, value, 13, fg, grey,
              "sender" if value == k["asker"] else "meta", 90)
    yy = y + 48 + ((len(rows) + 1) // 2) * 28 + 8
    c.text(x + 18, yy, ui(rng, k, ["申请说明"], ["Details"]), 13, grey, "chrome")
    yy = lines_at(c, x + 108, yy, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w - 140, 1.6) + 14
    c.text(x + 18, yy, ui(rng, k, ["附件"], ["Files"]), 13, grey, "chrome")
    c.text(x + 108, yy, pick(rng, k, ["参考样式.jpg  ·  去年版本.pdf"], ["reference.jpg  ·  last-year.pdf"]), 13, accent, "meta")
    yy += 44
    c.text(x + 18, yy, ui(rng, k, ["处理记录"], ["History"]), 13, grey, "chrome")
    log = [ui(rng, k, ["12-15 08:14  提交申请"], ["15 Dec, 08:14  submitted"]),
           ui(rng, k, ["12-15 09:40  {n} 审批通过"], ["15 Dec, 09:40  approved by {n}"]).format(n=d[1]),
           ui(rng, k, ["12-15 10:05  已转 {n} 处理"], ["15 Dec, 10:05  passed to {n}"]).format(n=d[5])]
    for i, event in enumerate(log[:rng.randrange(1, 4)]):
        c.text(x + 108, yy + i * 26, event, 12, grey, "meta")
    c.rect(x + w - 220, c.h - 70, 90, 34, accent, radius=5)
    c.text(x + w - 205, c.h - 62, ui(rng, k, ["受理"], ["Accept"]), 13, (255, 255, 255), "chrome")
    c.rect(x + w - 116, c.h - 70, 90, 34, (255, 255, 255), radius=5, outline=(210, 214, 220))
    c.text(x + w - 101, c.h - 62, ui(rng, k, ["退回"], ["Return"]), 13, fg, "chrome")
    return c, k["truth"]


def mail_of(rng, k, name):
    """An address for a name: an English name's own, a Chinese name's team box."""
    domain = "@hartwell-law.com" if k["ui_en"] else "@zhengheng-law.cn"
    if name.isascii():
        return name.split()[0].lower() + ("." + name.split()[-1].lower() if " " in name else "") + domain
    return rng.choice(["bd", "market", "events"]) + domain


def h_matter_mail(rng, scale, fonts):
    """A law firm's matter management: the matter's parties and lawyers on the left, its correspondence tab with a
    list of mails, and the open mail where business development asks the firm's designer for collateral: the asker
    in the mail's From line and signature, the matter's lawyers and the other side named around it."""
    k = content19(rng, LEGAL19)
    c = Canvas(1280, 800, scale, (247, 246, 243), fonts)
    fg, grey = (30, 30, 34), (112, 110, 116)
    accent = rng.choice([(120, 30, 45), (30, 60, 110), (40, 90, 70)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(22, 15, ui(rng, k, ["正衡律师事务所 · 案件管理"], ["Hartwell & Pryce · Matters"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 17, ui(rng, k, ["计时 02:14:36    {n}"], ["Timer 02:14:36    {n}"]).format(n=d[2]), 13, (236, 230, 232), "meta")
    c.rect(20, 70, 290, 710, (255, 255, 255), radius=6)
    c.text(38, 86, ui(rng, k, ["案件"], ["Matter"]), 12, grey, "chrome")
    c.text(38, 106, pick(rng, k, ["(2026)沪0105民初%d号"], ["M-2026-%04d"]) % rng.randrange(1000, 9999), 14, fg, "meta", bold=True)
    c.text(38, 132, pick(rng, k, ["买卖合同纠纷", "租赁合同纠纷"], ["Commercial lease dispute", "Supply contract claim"]), 13, fg, "meta")
    facts = [(ui(rng, k, ["委托人"], ["Client"]), d[0]), (ui(rng, k, ["对方当事人"], ["Other side"]), d[1]),
             (ui(rng, k, ["承办律师"], ["Fee earner"]), d[2]), (ui(rng, k, ["律师助理"], ["Paralegal"]), d[3]),
             (ui(rng, k, ["对方代理人"], ["Opposing counsel"]), d[5]), (ui(rng, k, ["下次开庭"], ["Next hearing"]),
                                                                  ui(rng, k, ["2027-01-12 09:30"], ["12 Jan 2027, 9:30"]))]
    for i, (label, value) in enumerate(facts):
        c.text(38, 172 + i * 54, label, 12, grey, "chrome")
        c.text(38, 190 + i * 54, value, 13, fg, "time" if i == 5 else "meta")
    x, w = 330, c.w - 330 - 20
    tabs = ui(rng, k, [["概要", "文书 12", "往来邮件", "计时", "账单"]], [["Summary", "Documents 12", "Correspondence", "Time",
                                                                   "Billing"]])
    tx = x
    for i, t in enumerate(tabs):
        c.text(tx, 78, t, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 102, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 30
    c.rect(x, 110, 300, 670, (255, 255, 255), radius=6)
    subject = pick(rng, k, ["关于{d}的设计需求", "{d}，想请设计支持"], ["{d} for the firm", "Design help: {d}"]).format(d=k["deliverable"])
    mails = [(d[5], pick(rng, k, ["回复：调解方案", "证据目录补充"], ["RE: without prejudice offer", "Bundle index"])),
             (k["asker"], subject), (d[2], pick(rng, k, ["庭前会议纪要", "客户来电记录"], ["Attendance note, CMC", "Call note with client"])),
             (d[0], pick(rng, k, ["补充材料已寄出", "付款凭证"], ["Documents posted today", "Proof of payment"]))]
    for i, (name, subj) in enumerate(mails):
        yy = 120 + i * 74
        if i == 1:
            c.rect(x, yy - 6, 300, 70, mix(accent, (255, 255, 255), 0.9))
        c.text(x + 14, yy, fit(c, name, 13, 200), 13, fg, "meta", bold=True)
        c.text_right(x + 286, yy + 1, ui(rng, k, [["昨天", "今天 09:12", "12月10日", "12月9日"]], [["Yesterday", "09:12",
                                                                                              "10 Dec", "9 Dec"]])[i], 11, grey, "time")
        c.text(x + 14, yy + 22, fit(c, subj, 12, 270), 12, grey, "meta")
    return matter_reading(c, rng, k, subject, (fg, grey, accent))


def matter_reading(c, rng, k, subject, colours):
    """The open mail: subject, From/To/Cc header, the request and a signature with the asker's name and title."""
    fg, grey, accent = colours
    d = k["decoys"]
    x, w = 650, c.w - 650 - 20
    c.rect(x, 110, w, 670, (255, 255, 255), radius=6)
    lines_at(c, x + 20, 126, subject, 16, fg, "meta", w - 40, 1.4, bold=True)
    head = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], mail_of(rng, k, k["asker"])), "sender"),
            (ui(rng, k, ["收件人"], ["To"]), ui(rng, k, ["设计中心 <design@zhengheng-law.cn>"], ["Design <design@hartwell-law.com>"]), "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[2] + ui(rng, k, ["；"], ["; "]) + d[3], "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月15日 16:20"], ["Tue 15 Dec 2026, 16:20"]), "time")]
    y = 176
    for label, value, role in head:
        field(c, x + 20, y, label, fit(c, value, 12, w - 110), 12, fg, grey, role, 64)
        y += 24
    c.rect(x + 20, y + 6, w - 40, 1, (232, 230, 228))
    y += 24
    greet = pick(rng, k, ["设计中心的同事好：", "各位设计老师好，"], ["Hi all,", "Hello design team,"])
    c.text(x + 20, y, greet, 13, fg, "meta")
    context = pick(rng, k, ["{n}律师这边的客户想和我们合办一场活动。", "配合{n}律师团队下个月的客户活动。"],
                   ["{n}'s client wants to co-host an evening with us.", "For {n}'s client event next month."]).format(n=d[2])
    y = lines_at(c, x + 20, y + 30, context, 13, fg, "meta", w - 40, 1.6)
    y = lines_at(c, x + 20, y + 4, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w - 40, 1.6) + 16
    c.text(x + 20, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 13, fg, "meta")
    c.text(x + 20, y + 30, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 20, y + 52, ui(rng, k, ["品牌与市场部 · 业务拓展经理"], ["Business Development Manager"]), 12, grey, "meta")
    c.text(x + 20, y + 72, ui(rng, k, ["正衡律师事务所"], ["Hartwell & Pryce LLP"]), 12, grey, "meta")
    c.rect(x + 20, 730, 90, 34, accent, radius=5)
    c.text(x + 36, 738, ui(rng, k, ["回复"], ["Reply"]), 13, (255, 255, 255), "chrome")
    c.text(x + 130, 738, ui(rng, k, ["转发    归档到案件"], ["Forward    File to matter"]), 13, grey, "chrome")
    return c, k["truth"]


def h_requisition(rng, scale, fonts):
    """A finance house's ERP with an internal service requisition open: label and value rows (the applicant among
    the cost centre, budget line and the vendor's contact), the purpose in a box, a line item, and the approval
    chain with its approvers' remarks on the right."""
    k = content19(rng, FINANCE19)
    c = Canvas(1280, 820, scale, (240, 242, 245), fonts)
    fg, grey = (33, 37, 45), (110, 116, 128)
    accent = rng.choice([(0, 82, 155), (0, 120, 100), (150, 100, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, (30, 38, 52))
    c.text(20, 13, ui(rng, k, ["汇通财务云 ERP"], ["Ledgerline ERP"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(230, 16, ui(rng, k, ["总账   应付   费用   预算   报表"], ["GL   Payables   Expenses   Budgets   Reports"]), 13,
           (190, 198, 212), "chrome")
    c.text_right(c.w - 20, 16, ui(rng, k, ["{n}  ·  财务共享中心"], ["{n}  ·  Shared services"]).format(n=d[1]), 13,
                 (190, 198, 212), "meta")
    c.text(24, 64, ui(rng, k, ["费用 / 内部服务申请 / 详情"], ["Expenses / Internal service requests / Detail"]), 12, grey, "chrome")
    no = "FW%s%05d" % ("202612", rng.randrange(10 ** 5))
    c.text(24, 88, ui(rng, k, ["内部服务申请单 {n}"], ["Service requisition {n}"]).format(n=no), 19, fg, "meta", bold=True)
    chip(c, 24, 122, ui(rng, k, ["审批中"], ["Awaiting approval"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(24, 160, 800, 620, (255, 255, 255), radius=6)
    dept = pick(rng, k, ["财富管理部", "零售业务部", "投资者关系部"], ["Wealth Management", "Investor Relations", "Retail Banking"])
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"), (ui(rng, k, ["申请部门"], ["Department"]), dept, "meta"),
            (ui(rng, k, ["申请日期"], ["Date raised"]), ui(rng, k, ["2026-12-14"], ["14/12/2026"]), "time"),
            (ui(rng, k, ["服务方"], ["Service from"]), ui(rng, k, ["品牌设计中心"], ["Brand design studio"]), "meta"),
            (ui(rng, k, ["成本中心"], ["Cost centre"]), "CC-%04d" % rng.randrange(1000, 9999), "meta"),
            (ui(rng, k, ["预算科目"], ["Budget line"]), ui(rng, k, ["6601.12 业务宣传费"], ["6601.12 Marketing"]), "meta"),
            (ui(rng, k, ["印刷供应商联系人"], ["Printer contact"]), d[0], "meta"),
            (ui(rng, k, ["币种 / 金额"], ["Currency / amount"]), pick(rng, k, ["CNY 8,600.00"], ["GBP 1,240.00"]), "meta")]
    if rng.random() < 0.5:
        rows.append((ui(rng, k, ["代填人"], ["Entered by"]), d[5], "meta"))
    for i, (label, value, role) in enumerate(rows):
        field(c, 44 + (i % 2) * 390, 180 + (i // 2) * 36, label, value, 13, fg, grey, role, 130)
    y = 180 + ((len(rows) + 1) // 2) * 36 + 10
    c.text(44, y, ui(rng, k, ["申请事由"], ["Purpose"]), 13, grey, "chrome")
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    h = len(wrap(c, text, 13, 700)) * 21 + 24
    c.rect(44, y + 26, 760, h, (248, 249, 251), radius=4, outline=(224, 227, 232))
    lines_at(c, 58, y + 38, text, 13, fg, "body", 700, 1.6)
    y += h + 50
    heads = ui(rng, k, [["序号", "服务项目", "数量", "单价", "金额"]], [["#", "Item", "Qty", "Unit price", "Amount"]])
    xs = [44, 110, 480, 560, 680]
    c.rect(44, y, 760, 32, (246, 247, 249))
    for xx, hd in zip(xs, heads):
        c.text(xx + 8, y + 8, hd, 12, grey, "chrome", bold=True)
    item = [("1", fit(c, k["deliverable"], 13, 350), "1", "—", "—"), ("2", ui(rng, k, ["打样"], ["Proofs"]), "2", "—", "—")]
    for j, row in enumerate(item):
        for xx, v in zip(xs, row):
            c.text(xx + 8, y + 44 + j * 32, v, 13, fg, "meta")
    return requisition_flow(c, rng, k, accent)


def requisition_flow(c, rng, k, accent):
    """The requisition's approval chain on the right: each step's approver, state and remark."""
    fg, grey = (33, 37, 45), (110, 116, 128)
    d = k["decoys"]
    sx, sw = 844, c.w - 844 - 24
    c.rect(sx, 160, sw, 620, (255, 255, 255), radius=6)
    c.text(sx + 18, 176, ui(rng, k, ["审批流程"], ["Approval chain"]), 15, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["提交"], ["Submitted"]), k["asker"], ui(rng, k, ["已提交"], ["Done"]), ""),
             (ui(rng, k, ["部门负责人"], ["Head of department"]), d[2], ui(rng, k, ["已同意"], ["Approved"]),
              pick(rng, k, ["同意，控制在预算内", "可以"], ["Fine, keep it within budget", "OK"])),
             (ui(rng, k, ["财务复核"], ["Finance check"]), d[3], ui(rng, k, ["审批中"], ["Pending"]), ""),
             (ui(rng, k, ["分管领导"], ["Director"]), d[4], ui(rng, k, ["未开始"], ["Not started"]), "")]
    y = 216
    for i, (step, who, state, remark) in enumerate(steps):
        done = i < 2
        c.circle(sx + 18, y, 16, accent if done else (206, 210, 218))
        if i < len(steps) - 1:
            c.rect(sx + 25, y + 20, 2, 92, (220, 223, 230))
        c.text(sx + 46, y - 2, step, 13, fg, "chrome", bold=True)
        c.text(sx + 46, y + 20, who, 13, fg, "sender" if who == k["asker"] else "meta")
        c.text_right(sx + sw - 16, y + 20, state, 12, accent if done else grey, "chrome")
        if remark:
            c.text(sx + 46, y + 44, "“%s”" % remark, 12, grey, "meta")
        y += 116
    c.rect(sx + 18, 716, 100, 36, accent, radius=5)
    c.text(sx + 38, 725, ui(rng, k, ["同意"], ["Approve"]), 13, (255, 255, 255), "chrome")
    c.rect(sx + 132, 716, 100, 36, (255, 255, 255), radius=5, outline=(210, 214, 220))
    c.text(sx + 152, 725, ui(rng, k, ["驳回"], ["Reject"]), 13, fg, "chrome")
    return c, k["truth"]


def h_prep_tablet(rng, scale, fonts):
    """A restaurant kitchen's back-of-house tablet: the prep list by station with whose it is, what's running low,
    and a board of notes whose cards end in a footer naming their writer; the manager's card asks for design."""
    k = content19(rng, KITCHEN19)
    dark = rng.random() < 0.55
    bg, panel, fg, grey = ((18, 18, 20), (34, 34, 38), (232, 232, 228), (150, 150, 146)) if dark else \
        ((242, 238, 230), (255, 253, 248), (40, 34, 28), (120, 110, 100))
    accent = rng.choice([(230, 90, 40), (200, 160, 30), (70, 160, 90)])
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 20, ui(rng, k, ["后厨看板"], ["Back of House"]), 22, fg, "chrome", bold=True)
    c.text(24, 56, ui(rng, k, ["12月16日 周三 · 早班 · 主厨 {n}"], ["Wed 16 Dec · AM shift · Head chef {n}"]).format(n=d[0]), 13,
           grey, "meta")
    c.text_right(c.w - 24, 26, ui(rng, k, ["午市订座 %d 桌"], ["%d covers booked for lunch"]) % rng.randrange(20, 90), 14, accent,
                 "meta", bold=True)
    cooks = [d[1], d[2], d[3]]
    c.rect(24, 92, 520, 704, panel, radius=8)
    c.text(42, 108, ui(rng, k, ["备料清单"], ["Prep list"]), 15, fg, "chrome", bold=True)
    prep = pick(rng, k, [[("冷菜", "拍黄瓜 3 盆"), ("冷菜", "卤牛腱 2 公斤"), ("热灶", "高汤 20 升"), ("热灶", "葱油 1 桶"),
                          ("面点", "葱油饼面团 40 份"), ("面点", "酒酿圆子 3 盒"), ("砧板", "鸡腿去骨 30 只"), ("砧板", "土豆切丝 5 公斤")]],
                 [[("Larder", "Pickled shallots x2"), ("Larder", "Dress 3 salads"), ("Grill", "Marinate 30 thighs"),
                   ("Grill", "Chimichurri 1 tub"), ("Pastry", "Tart shells x24"), ("Pastry", "Custard 4 litres"),
                   ("Veg", "Peel 10kg potatoes"), ("Veg", "Pick herbs")]])
    for i, (station, task) in enumerate(prep):
        yy = 146 + i * 78
        done = rng.random() < 0.35
        c.rect(42, yy + 4, 18, 18, accent if done else panel, radius=4, outline=accent)
        c.text(74, yy, task, 14, grey if done else fg, "meta")
        c.text(74, yy + 26, "%s · %s" % (station, cooks[i // 3 % 3]), 12, grey, "meta")
        c.text_right(526, yy, ui(rng, k, ["%s前"], ["by %s"]) % rng.choice(["10:00", "10:30", "11:00"]), 12, grey, "time")
    c.rect(560, 92, 250, 300, panel, radius=8)
    c.text(578, 108, ui(rng, k, ["快用完了"], ["Running low"]), 15, fg, "chrome", bold=True)
    for i, item in enumerate(pick(rng, k, [["香菜", "淡奶油", "鸡蛋 (2 板)", "外卖盒 大号", "柠檬"]],
                                  [["Coriander", "Double cream", "Eggs (2 trays)", "Large takeaway tubs", "Lemons"]])):
        c.text(578, 146 + i * 44, "· " + item, 13, fg, "meta")
    c.rect(560, 408, 250, 388, panel, radius=8)
    c.text(578, 424, ui(rng, k, ["冷柜温度"], ["Fridge temps"]), 15, fg, "chrome", bold=True)
    for i in range(4):
        c.text(578, 462 + i * 40, ui(rng, k, ["冷藏 %d 号"], ["Fridge %d"]) % (i + 1), 13, fg, "meta")
        c.text_right(792, 462 + i * 40, "%d°C" % rng.randrange(1, 5), 13, fg, "meta")
    c.text(578, 640, ui(rng, k, ["07:40 记录 · {n}"], ["Logged 07:40 · {n}"]).format(n=d[5]), 12, grey, "meta")
    return kitchen_notes(c, rng, k, (panel, fg, grey, accent))


def kitchen_notes(c, rng, k, colours):
    """The board of notes: each card's text with its writer and time in the footer."""
    panel, fg, grey, accent = colours
    d = k["decoys"]
    x, w = 826, c.w - 826 - 24
    c.text(x, 96, ui(rng, k, ["留言板"], ["Notes"]), 15, fg, "chrome", bold=True)
    notes = [(d[4], ui(rng, k, ["采购"], ["Purchasing"]), pick(rng, k, ["明早海鲜到货改到七点，有人收一下", "油烟机周四清洗，别开火太早"],
                                                             ["Fish delivery moves to 7am tomorrow, someone sign for it",
                                                              "Extractor clean on Thursday, no early fires"])),
             (k["asker"], ui(rng, k, ["店长"], ["GM"]), request_text2(rng, k, joined=rng.random() < 0.5)),
             (d[5], ui(rng, k, ["服务员"], ["Floor"]), pick(rng, k, ["周六想跟人换个班", "12桌客人说汤偏咸"],
                                                          ["Anyone swap my Saturday close?", "Table 12 said the soup was salty"]))]
    rng.shuffle(notes)
    y = 126
    for name, role_label, text in notes:
        lines = wrap(c, text, 13, w - 32)
        h = len(lines) * 20 + 62
        if y + h > c.h - 20:
            break
        c.rect(x, y, w, h, panel, radius=8)
        c.rect(x, y, 4, h, rng.choice([accent, grey]))
        yy = y + 14
        for line in lines:
            c.text(x + 16, yy, line, 13, fg, "body" if name == k["asker"] else "meta")
            yy += 20
        c.rect(x + 16, yy + 4, w - 32, 1, mix(panel, fg, 0.12))
        foot = "— %s · %s · %s" % (name, role_label, when19(rng, k))
        c.text(x + 16, yy + 14, fit(c, foot, 11, w - 32), 11, grey, "sender" if name == k["asker"] else "meta")
        y += h + 14
    return c, k["truth"]


def h_field_job(rng, scale, fonts):
    """A field service company's technician app on a phone: a message from the shared service desk account about a
    job, the job's card (customer, site contact, engineer) above it; the message passes on what an engineer said
    and asks for design, and only its signature names who wrote it."""
    k = content19(rng, FIELD19)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["工单消息"], ["Job message"]), role="chrome")
    y = 86
    c.rect(12, y, c.w - 24, 118, panel, radius=10)
    job = "FS-%05d" % rng.randrange(10 ** 5)
    c.text(26, y + 12, "%s · %s" % (job, pick(rng, k, ["空调年度保养", "燃气热水器维修"], ["Boiler service", "Heat pump repair"])), 13, fg,
           "meta", bold=True)
    rows = [(ui(rng, k, ["客户"], ["Customer"]), d[0]), (ui(rng, k, ["现场联系人"], ["Site contact"]), d[1]),
            (ui(rng, k, ["工程师"], ["Engineer"]), d[2])]
    for i, (label, value) in enumerate(rows):
        field(c, 26, y + 40 + i * 24, label, fit(c, value, 12, 220), 12, fg, grey, "meta", 92)
    y += 132
    c.text(16, y, ui(rng, k, ["来自：售后服务台"], ["From: Service Desk"]), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, y, when19(rng, k), 11, grey, "time")
    c.text(16, y + 22, fit(c, ui(rng, k, ["发给：我、{n}"], ["To: me, {n}"]).format(n=d[3]), 12, c.w - 32), 12, grey, "meta")
    y += 52
    heard = pick(rng, k, ["{n}师傅反馈，客户老找不到我们的电话。", "{n}说好几家客户问有没有纸质的东西。"],
                 ["{n} says customers keep losing our number.", "{n} mentioned a few customers asked for something on paper."])
    text = "\n".join([pick(rng, k, ["你好，", "辛苦了，"], ["Hi,", "Morning,"]), heard.format(n=d[2]),
                      request_text2(rng, k, joined=rng.random() < 0.6)])
    for i, line in enumerate(wrap(c, text, 14, c.w - 32)):
        c.text(16, y, line, 14, fg, "body")
        y += 22
    y += 10
    sign = ([pick(rng, k, ["——"], ["Thanks,"]), k["asker"]] +
            pick(rng, k, [["售后服务部 · 调度主管", "服务热线 400-820-%04d"]], [["Service Coordinator", "0161 496 %04d"]]))
    for i, line in enumerate(sign):
        line = line % rng.randrange(10 ** 4) if "%" in line else line
        c.text(16, y, line, 14 if i < 2 else 12, fg if i < 2 else grey, "sender" if i == 1 else "meta", bold=i == 1)
        y += 22
    if y + 110 < c.h - 70:
        c.rect(12, y + 16, c.w - 24, 80, panel, radius=10)
        c.text(26, y + 28, ui(rng, k, ["更早 · {n}"], ["Earlier · {n}"]).format(n=d[4]), 12, grey, "meta")
        c.text(26, y + 52, fit(c, pick(rng, k, ["配件下午到，明早再去一趟", "客户改约到周五上午"],
                                       ["Valve arrives this afternoon, revisit tomorrow", "Customer moved to Friday am"]), 13,
                               c.w - 52), 13, fg, "meta")
    c.rect(0, c.h - 62, c.w, 62, th["bar"])
    for i, tab in enumerate(ui(rng, k, [["今日", "工单", "消息", "我的"]], [["Today", "Jobs", "Inbox", "Me"]])):
        c.text(34 + i * 92, c.h - 36, tab, 12, accent if i == 2 else grey, "chrome")
    return c, k["truth"]


def h_mes_terminal(rng, scale, fonts):
    """A factory line's MES terminal photographed with a phone: the line's counts, its work orders with operators,
    and the shift notes, each headed by name, role and time; the safety officer's note asks for signage."""
    k = content19(rng, FACTORY19, SIGN_SIZES19)
    bezel, bg, panel = (22, 22, 24), (14, 30, 52), (22, 44, 74)
    fg, grey, accent = (226, 234, 244), (140, 160, 186), rng.choice([(46, 204, 113), (255, 193, 7), (0, 188, 212)])
    c = Canvas(1024, 768, scale, bezel, fonts)
    d = k["decoys"]
    c.rect(22, 22, c.w - 44, c.h - 44, bg)
    c.rect(22, 22, c.w - 44, 50, panel)
    c.text(40, 34, ui(rng, k, ["MES 生产执行 · 3号冲压线"], ["MES · Press line 3"]), 18, fg, "chrome", bold=True)
    c.text_right(c.w - 40, 36, ui(rng, k, ["白班  12-16  10:%02d"], ["Day shift  16/12  10:%02d"]) % rng.randrange(60), 15, grey, "time")
    tiles = ui(rng, k, [["计划", "完成", "良率", "OEE"]], [["Plan", "Done", "Yield", "OEE"]])
    values = [str(rng.randrange(800, 2000)), str(rng.randrange(200, 800)), "%.1f%%" % rng.uniform(95, 99.8), "%d%%" % rng.randrange(60, 90)]
    for i, (t, v) in enumerate(zip(tiles, values)):
        c.rect(40 + i * 150, 90, 138, 80, panel, radius=4)
        c.text(52 + i * 150, 100, t, 14, grey, "chrome")
        c.text(52 + i * 150, 126, v, 24, accent if i == 3 else fg, "meta", bold=True)
    heads = ui(rng, k, [["工单", "零件", "操作员", "状态"]], [["Order", "Component", "Operator", "State"]])
    xs = [44, 170, 300, 440]
    c.rect(40, 188, 588, 540, panel, radius=4)
    for xx, h in zip(xs, heads):
        c.text(xx + 8, 200, h, 14, grey, "chrome", bold=True)
    parts = pick(rng, k, [["左前门内板", "后轮罩", "加强梁", "底板支架"]], [["LH door inner", "Rear arch", "Cross member", "Floor bracket"]])
    states = ui(rng, k, [["生产中", "换模", "待料", "完成"]], [["Running", "Changeover", "Waiting", "Complete"]])
    for i in range(8):
        yy = 238 + i * 58
        row = ["MO%06d" % rng.randrange(10 ** 6), parts[i % 4], [d[1], d[2], d[3]][i % 3], rng.choice(states)]
        for xx, v in zip(xs, row):
            c.text(xx + 8, yy, fit(c, v, 15, 128), 15, fg, "meta")
    return mes_notes(c, rng, k, (panel, fg, grey, accent))


def mes_notes(c, rng, k, colours):
    """The shift notes beside the orders, each under its writer's name, role and time; then the photo."""
    panel, fg, grey, accent = colours
    d = k["decoys"]
    x, w = 644, c.w - 644 - 40
    c.rect(x, 90, w, 638, panel, radius=4)
    c.text(x + 14, 102, ui(rng, k, ["交接留言"], ["Shift notes"]), 16, fg, "chrome", bold=True)
    notes = [(d[4], ui(rng, k, ["夜班班长"], ["Night lead"]), "06:50", pick(rng, k, ["2号模具有毛刺，已通知模修", "冲床 P3 异响，维修看过"],
                                                                              ["Burrs on die 2, toolroom told", "P3 noisy, maint checked it"])),
             (k["asker"], ui(rng, k, ["安全专员"], ["Safety officer"]), "09:15", request_text2(rng, k, joined=True)),
             (d[5], ui(rng, k, ["质检"], ["QC"]), "09:40", pick(rng, k, ["首件检验合格", "批次 B12 复检通过"],
                                                             ["First-off approved", "Batch B12 passed re-check"]))]
    y = 138
    for name, role_label, time, text in notes:
        mine = name == k["asker"]
        c.text(x + 14, y, name, 14, accent, "sender" if mine else "meta", bold=True)
        c.text(x + 14, y + 22, "%s · %s" % (role_label, time), 12, grey, "time")
        y = lines_at(c, x + 14, y + 46, text, 14, fg, "body" if mine else "meta", w - 28, 1.5) + 14
        c.rect(x + 14, y - 6, w - 28, 1, mix(panel, fg, 0.15))
    monitor_photo(c, rng)
    return c, k["truth"]


LOOKS19 = {name[2:]: f for name, f in globals().items() if name.startswith("h_")}


if __name__ == "__main__":
    novel.main_of(LOOKS19, "novel19.")
