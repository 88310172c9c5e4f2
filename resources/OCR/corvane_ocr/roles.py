"""Reads each recognised line's role from its geometry, the colours around
it, its text and its neighbours, and turns the roles into messages.

Roles (ROLES): sender (a line naming who wrote what follows: a name row, a
"name time" header, a mail's From row, a banner's title), title (a
conversation's title bar), body (someone else's message), own (one's own
message), time, quote (a quoted or forwarded record, names in it included),
meta (mail To/Subject rows, reply links, list entries, app names) and chrome.

The model is a small neural network trained offline on rendered screenshots
(bench/ocr-gen) and shipped as role-model.json; it is evaluated here with
numpy alone. Feature order is the model's contract: a change to features()
needs a retrained model (FEATURES_VERSION guards it).
"""

import json
import math
import os
import re

from corvane_ocr import rules

MODEL_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "role-model.json")
ROLES = ["sender", "title", "body", "own", "time", "quote", "meta", "chrome"]
FEATURES_VERSION = 1

_SURNAMES = rules.SURNAMES
_CLOCK = re.compile(r"(?<!\d)\d{1,2}\s*[:：]\s*\d{2}(?!\d)")
_RELATIVE = re.compile(r"ago|刚刚|分钟前|小时前|天前|昨天|前天|yesterday|today|\bnow\b|现在|\d+\s*(?:min|h|m)\b", re.IGNORECASE)
_DATE = re.compile(r"\d{1,4}[-/.]\d{1,2}(?:[-/.]\d{1,2})?|\d{1,2}\s*月\s*\d{1,2}\s*日|星期[一二三四五六日天]|周[一二三四五六日天]")
_MAIL_LABEL = re.compile(r"^\s*(?:(?:from|to|cc|bcc|subject|sent|date)\b|发件人|收件人|抄送|主题|发送至|发给|日期)\s*[:：]?",
                         re.IGNORECASE)
_OWN_NAMES = rules.OWN_NAMES
_LINKS = re.compile(r"^(?:回复|编辑|删除|转发|解决|reply|edit|delete|forward|resolve|like|点赞|分享|share|[\d\s👍·]+)+$",
                    re.IGNORECASE)
_LATIN_NAME = rules.LATIN_NAME
_EMAIL = re.compile(r"<?[\w.+-]+@[\w-]+(?:\.[\w-]+)+>?")
_COUNT = re.compile(r"[(（]\d{1,4}[)）]")
_GROUP_WORDS = re.compile(r"群|组|团队|项目|team|group|channel|部门|协作|沟通|#", re.IGNORECASE)
_PHONE_TAIL = re.compile(r"(?<=\D)[\s,，]*(?:电话|手机|tel|phone|mobile)?\s*[:：]?\s*\+?\d[\d*＊\s-]{6,}\d$", re.IGNORECASE)
# a call's chat: "甘巍然 对 所有人", "Seraina Taugwalder to Everyone", "Ann to You (privately)"
_ADDRESSED = r"(?:\s*对\s*|\s+to\s+)(?:所有人|大家|everyone|all|你|您|me|you)(?:\s*[(（]?\s*(?:私聊|privately|direct message)\s*[)）]?)?"
_ADDRESSED_TAIL = re.compile(_ADDRESSED + r"\s*$", re.IGNORECASE)
_EDIT_STAMP = re.compile(r"^\s*(?:last\s*)?(?:edited|modified|updated)\s*by(?![a-z])|^\s*最后(?:编辑|修改|更新)", re.IGNORECASE)
_MONTH = (r"(?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|"
          r"nov(?:ember)?|dec(?:ember)?)(?![A-Za-z])\.?")
_ON_DAY = re.compile(r"(?:\s+|(?<=[\u4e00-\u9fff]))(?:on|at)\s+(?:[\s,，]*(?:\d{1,2}(?:st|nd|rd|th)?|%s|(?:mon|tues|wednes|thurs|fri|satur|sun)day|today|yesterday|"
                     r"\d{1,2}\s*[:：]\s*\d{2}(?:\s*[ap]\.?m\.?)?|at)(?![A-Za-z]))+$" % _MONTH, re.IGNORECASE)
_BRACKET_TAIL = re.compile(r"\s*[(（\[【][^)）\]】]{1,20}[)）\]】]\s*$")
_TAIL = re.compile(r"\s*(?:[|｜·•—–>〉›]|\s-\s).*$")
# what follows an author's name: "wrote", "发表于 …", the group a post is in ("Ann Lee in Marketing")
_AUTHOR_TAIL = re.compile(r"\s*(?:opened this issue|opened|commented|created|wrote|replied|创建于|创建了任务|创建了|发表于|评论于|"
                          r"发布于|回复了|评论了|提交于|提交了|(?:提交|创建)(?=\s*(?:$|[·•|｜]))|通过邮件|通过微信|"
                          r"(?<=[\u4e00-\u9fff]{2})留言?$|via e-?mail|发送至|与你共享|与你分享|与您共享|to me|"
                          r"(?<=\s)(?-i:in)\s+(?=[A-Z#])).*$",
                          re.IGNORECASE)
_CHIP = re.compile(r"\s*(?:市场|品牌|产品|运营|设计|销售|行政|人事|财务|技术|电商|商务|客服|研发|法务|公关|采购|总裁办)"
                   r"(?:部|组|中心|团队)?$")
# a chat's badge before a name, "Pinned" also as the recogniser misreads it ("Pirned")
_BADGE = re.compile(r"^[【\[(（]?(?:群主|管理员|群管理|管理|置顶|LV\s?[0-9SOIlZ]{1,2}|owner|admin|成员|p[il1r]{1,2}n{1,2}ed)(?-i:(?![a-z]))[】\])）]?\s*",
                    re.IGNORECASE)
_CJK = re.compile("[\u4e00-\u9fff]")
_NUMBERED = re.compile(r"^\s*(?:\d{1,2}\s*[.、)]|[(（]\d{1,2}[)）]|[●■◆▪•○◦▸►])\s*")  # also a list's bullet
_REQUIRED = re.compile(r"\s*[*＊]\s*$")
_TITLED = re.compile(r"(.+?)(?:\s*(?:产品|项目|运营|市场|品牌|设计|技术|研发|销售|行政|人事|财务)?(?:%s|负责人)|(?:\s+|(?<=[\u4e00-\u9fff]))(?:product\s*owner|product\s*manager|project\s*manager|"
                     r"designer|design|QA|PM|PO|lead|manager|engineer|intern|director|editor|coordinator|admin|marketing|sales|support|head\s*of\s*[a-z]+|"
                     r"operations|finance|legal|engineering|brand|growth|content))"
                     % "|".join(sorted(rules.TITLES, key=len, reverse=True)), re.IGNORECASE)
_QUALIFIED = re.compile(r"(.+?)\s+([A-Za-z]+)\s+(?:manager|lead|director|coordinator|officer|supervisor)", re.IGNORECASE)
# label rows of forms and cards: who asked, and who is only handling it; a Chinese label may
# run into a Latin name where the recogniser dropped the space ("发帖人Aneurin")
_CREATOR = re.compile(r"^\s*(?:(?:创建人|创建者|发起人|发起方|发起(?=\s*[:：])|发布(?=\s*[:：])|申请人|申请者|提交人|提出人|提议人|提需求的人|填报人|填表人|填写人|提报人|需求人|需求方|(?:[您你]的)?姓名|[您你]的名字|联系人|报告人|"
                      r"预约人|预订人|来电人|报修人|反馈人|投诉人|咨询人|求助人|委托人|委托方|登记人|报名人|发帖人|楼主|留言人|寄件人|询价人|提问人|"
                      r"发件人|发布人|发布者|分享人|作者|组织者|主持人|签名|签字|留言人|买家|顾客|客户姓名|下单人|订购人|from|creator|reporter|requester|author|"
                      r"organi[sz]er|host|buyer|customer|client|your\s*name|signed|signature|caller|applicant|submitter|requestor|"
                      r"full\s*name|name|contact(?:\s*person)?(?:\s*for\s*this\s*(?:request|job|order))?)(?:姓名|名字)?"
                      r"(?:(?<=[\u4e00-\u9fff])|(?![A-Za-z]))|(?:created|requested|submitted|shared|posted|organi[sz]ed|hosted|ordered|placed|filed|logged|raised|opened|asked|brought\s*up|proposed|booked|reserved|reported|started|initiated|launched|added|prepared|compiled)\s*by(?-i:(?![a-z])))\s*[:：]?\s*", re.IGNORECASE)
_HANDLER = re.compile(r"^\s*(?:(?:产品|项目|运营|市场|品牌|设计|技术|研发|销售|行政|人事|财务|活动|宣传|现场)?(?:负责人|对接人)|成员|members|处理人|经办人|执行人|审批人|指派给|分配给|分派给|收件人|发给|发送给|发送至|抄送|参与人|参与者|参会人|与会者|操作员|操作人|接单员|店员|客服|收货人|受理人|受理坐席|坐席|跟进人|接待人|派单人|to|cc|assignee|assigned to|approver|"
                      r"reviewer|handled by|designer|watchers?|watching|followers?|following|subscribers|关注人|关注者|guests|attendees|participants|invitees|operator|clerk|agent|owner|ship to|"
                      r"chair|facilitator|moderator|note-?taker|notes by|minutes by|scribe|记录人|纪要|主持|"
                      r"ship-to|deliver to)(?:(?<=[\u4e00-\u9fff])|(?![A-Za-z]))\s*[:：]?\s*", re.IGNORECASE)
# "王娜 共享给你", "Grace Liu shared this with you", "Ann Lee (organizer)", "Ann Lee left a note",
# "Peigi added this card to Requests": a byline naming who sent it
_SHARER = re.compile(r"^\s*(.{1,16}?)\s*[(（]?\s*(?:共享给你|分享给你|与你共享|与你分享|与您共享|共享了|分享了|发给你|给你发了|(?:给你)?发来(?:了)?(?:一条|\d+条)?(?:新)?(?:消息|信息|留言)|发起了|发起人|发起(?=\s*(?:$|[·•|]))|邀请(?:了)?(?:你|您)|拉(?:了)?(?:你|您)(?:进|加入)|新建了|创建了|提交了|提交的|创建的|发起的|提问|组织者|写了备注|写了评论|添加了备注|留言了|添加了\s*\d*\s*[张个]?(?:照片|图片|视频)|于\s*[\d\s年月日号:：./-]{2,24}(?:[上下]午[\d\s:：]*)?(?:下单|提交|创建|发起|发布)|submitted|organi[sz]er|sent\s*(?:this|it)\s*to\s*you|shared\s*(?:this\s*(?:[a-z]+?\s*)?|an?\s*[a-z]+?\s*|it\s*)?with\s*you|"
                     r"invited\s*you|added\s*you\s*to\b|sent\s*you|requested|created\s*this|added\s*this\s*(?:card|task|item)|(?:left|added)\s*an?\s*(?:internal\s*|private\s*)?(?:note|comment)|added\s*(?:\d+|an?)\s*(?:new\s*)?(?:photos?|pictures?|images?|videos?)|将此卡片添加到|raised\s*an?(?=\s|[a-z])|started(?=\s*$|\s*(?:this|a|an)\b)|posted\s*(?:an?\s*)?(?:update|request|question|idea)|asked\s*[:：]|asks\s*[:：])", re.IGNORECASE)
# "来自 齐昭", "Shared with you by Bella Gao", "New submission from Kenji Fischer": the name after the byline's words
_FROM = re.compile(r"^\s*(?:来自|shared with you by|sent in by|sent by|in by|by)\s*[:：]?\s*(.{1,40})$|"
                   r"(?:entry|submission|request|message)\s*from\s*(.{1,40})$|^\s*(?:update|post|question|idea) by\s+(.{1,40})$", re.IGNORECASE)
# "由 Greta 创建", "由王娜发起": the name inside the byline's words
# "由王娜 发起", "由肖玑然于9月4日15:22下单": the name inside the byline's words
_ON_DAY_ZH = r"(?:于\s*[\d\s年月日号:：./-]{2,24}(?:[上下]午[\d\s:：]*)?)?"
_BY_ZH = re.compile(r"^\s*由\s*(.{1,16}?)\s*" + _ON_DAY_ZH + r"(?:创建|发起|提交|发布|分享|共享|新建|添加|下单)")
_WROTE = re.compile(r"(?:写道|wrote)\s*[:：]?\s*$", re.IGNORECASE)
_UNIT = re.compile(r"^\s*(?:部门|所属部门|团队|小组|公司|单位|team|department|dept\.?|company|organi[sz]ation|business unit)"
                   r"(?![A-Za-z])\s*[:：]?\s*", re.IGNORECASE)
# a sender that is a program: "Formbot <no-reply@forms.io>"
_NO_REPLY = re.compile(r"no-?reply|do-?not-?reply|mailer-daemon", re.IGNORECASE)
# "尺寸／规格", "成品尺寸", "Size / format": a form field whose value is the size
_SIZE_WORD = r"(?:(?:成品|画面|输出|物料|设计|海报|图片)?(?:尺寸|规格|大小)|size|dimensions|format|specs?)"
_SIZE_LABEL = re.compile(r"^\s*%s(?:\s*[/／、|]\s*%s)?(?![A-Za-z])\s*[:：]?\s*" % (_SIZE_WORD, _SIZE_WORD), re.IGNORECASE)
# "期望上线时间", "Needed by", "Target date", "Artwork due": a form field whose value is the deadline
_DUE_LABEL = re.compile(r"^\s*(?:(?:artwork|art|files?|proofs?|print|design|final|copy|drafts?|creative|assets?)\s+(?=due\b|deadline))?"
                        r"(?:截止时间|截止日期|截止|(?:期望|希望|要求)(?:交付|完成|上线|交稿)(?:时间|日期)?|完成时间|(?:交付|上线|交稿)(?:时间|日期)|期望时间|时间要求|期限|(?:需用|需要)(?:日期|时间)|"
                        r"deadline|due date|due by|due|needed by|wanted by|required by|required date|date required|finish by|deliver by|install by|ready by|print by|live by|in place by|need(?:ed)? it by|target date|launch date|go-live|"
                        r"delivery date|date needed|when needed|when do you need it\??|when is it due\??|什么时候要\??|何时需要)"
                        r"(?![A-Za-z])\s*[:：]?\s*", re.IGNORECASE)
# a calendar invite's guest list: "5 guests", "3位参与者", "Attendees (4)", "5人受邀·2人会来" over rows of a name and
# its answer, beside or under it ("Yes", "已接受", "you · awaiting", "3人接受·1人未回复")
_GUESTS = re.compile(r"^\s*(?:\d{1,3}\s*[位人名]?\s*)?(?:guests?|attendees?|invitees?|participants?|参与者|参与人|参会人|参会者|与会者|嘉宾|受邀人|受邀者|邀请对象|受邀对象|受邀|invited)"
                     r"(?![A-Za-z])(?:\s*[(（]\s*\d{1,3}\s*[)）])?(?:\s*[·•,，|]\s*.*)?\s*[:：]?\s*$", re.IGNORECASE)
# a channel's or group's member list ("Members 22", "群成员 (12)"): names of people who may or may not ask
_MEMBERS = re.compile(r"^\s*(?:members|群成员|成员|在线成员)\s*(?:[(（]\s*\d{1,4}\s*[)）]|\d{1,4})?\s*$", re.IGNORECASE)
_ANSWER = (r"(?:\s*[·•,，|(（]?\s*(?:\d{1,3}\s*[位人名]?\s*)?(?:(?<![A-Za-z])(?:yes|no|maybe|going|not going|awaiting|accepted|declined|tentative|"
           r"pending|invited|no reply|not responded|attending|optional|organi[sz]er|you|me)(?![A-Za-z])|"
           r"已接受|接受|已拒绝|拒绝|待定|待回复|未回复|未响应|可能参加|可能|不参加|参加|暂定|组织者|我|你|您)\s*[)）]?)+\s*$")
_ANSWERS = re.compile(r"^[\s(（]*" + _ANSWER, re.IGNORECASE)
_ANSWER_TAIL = re.compile(_ANSWER, re.IGNORECASE)
_MENTION = re.compile(r"@\s?([\u4e00-\u9fff]{2,4}|[A-Z][a-z]{1,10}(?:\s[A-Z][a-z]{1,10})?)")
_TIME_WORDS = re.compile(r"\d{1,4}[-/.]\d{1,2}(?:[-/.]\d{1,4})?|\d{1,2}\s*[:：]\s*\d{2}|\d{1,2}\s*月\s*\d{1,2}\s*[日号]?|"
                         r"\d+\s*(?:hours?|hrs?|mins?|minutes?|days?|weeks?|h|m|d)\b|\d+\s*(?:分钟|小时|天|周)前|ago|刚刚|"
                         r"昨天|前天|今天|星期[一二三四五六日天]|周[一二三四五六日天]|[上下]午|中午|晚上|凌晨|yesterday|today|just now|"
                         r"\b[ap]m\b", re.IGNORECASE)


def _box(line):
    xs = [p[0] for p in line["box"]]
    ys = [p[1] for p in line["box"]]
    return min(xs), min(ys), max(xs), max(ys)


def _lum(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def _sat(c):
    return (max(c) - min(c)) / 255.0


def _colours(np, image, box):
    """(ground colour, text colour, left and right extent of the ground) around a box."""
    h, w = image.shape[:2]
    x0, y0, x1, y1 = [int(round(v)) for v in box]
    m = max(2, int(0.3 * (y1 - y0)))
    ox0, oy0, ox1, oy1 = max(0, x0 - m), max(0, y0 - m), min(w, x1 + m), min(h, y1 + m)
    if ox1 - ox0 < 2 or oy1 - oy0 < 2:
        return (0, 0, 0), (0, 0, 0), 0.0, 0.0
    patch = image[oy0:oy1, ox0:ox1].reshape(-1, 3)
    ring = np.concatenate([image[oy0:max(oy0 + 1, y0), ox0:ox1].reshape(-1, 3),
                           image[min(y1, oy1 - 1):oy1, ox0:ox1].reshape(-1, 3),
                           image[oy0:oy1, ox0:max(ox0 + 1, x0)].reshape(-1, 3),
                           image[oy0:oy1, min(x1, ox1 - 1):ox1].reshape(-1, 3)])
    ground = np.median(ring, axis=0)
    dist = np.abs(patch - ground).sum(axis=1)
    text = patch[int(np.argmax(dist))] if dist.size else ground
    # how far the ground reaches sideways along the row through the box
    yc = min(h - 1, max(0, (y0 + y1) // 2))
    row = np.abs(image[yc] - ground).sum(axis=1) > 30
    left = row[:max(0, x0 - m)]
    right = row[min(w, x1 + m):]
    reach_left = (x0 - m - (np.nonzero(left)[0][-1] if left.any() else 0)) / w
    reach_right = ((np.nonzero(right)[0][0] if right.any() else len(right))) / w
    return tuple(float(v) for v in ground), tuple(float(v) for v in text), float(reach_left), float(reach_right)


def _text_features(text, cues):
    t = rules.fold(text).strip()
    n = max(1, len(t))
    cjk = len(_CJK.findall(t))
    digits = sum(ch.isdigit() for ch in t)
    latin = sum(ch.isascii() and ch.isalpha() for ch in t)
    colon = rules.split_sender(t, cues)
    core = clean_name(t)
    surname = bool(core) and 2 <= len(core) <= 4 and bool(_CJK.fullmatch(core[-1])) and (
        core[0] in _SURNAMES or (rules.name_like(core) and bool(_CJK.fullmatch(core[0]))))
    return [
        math.log(n), cjk / n, digits / n, latin / n, float(" " in t),
        float(rules.is_timestamp(t)), float(bool(_CLOCK.search(t))), float(bool(_RELATIVE.search(t))),
        float(bool(_DATE.search(t))),
        float(t.endswith((":", "："))), float(colon is not None and rules.valid_name(colon[0], cues)),
        float(bool(re.search(r"[(（\[【].*[)）\]】]", t))), float(bool(re.search(r"[>〉›]\s*$", t))),
        float(bool(re.match(r"^\s*[<〈‹]", t))),
        float(bool(_EMAIL.search(t))), float(bool(_MAIL_LABEL.match(t))), float(surname),
        float(bool(_LATIN_NAME.match(core or ""))), float(rules.split_header(t, cues) is not None),
        float(bool(rules.find_size(t, cues))), float(bool(rules.find_deadline(t, cues))),
        float(rules.has_deliverable(t, cues)), float(rules.is_greeting(t, cues)),
        float(bool(_LINKS.match(t))), float(bool(re.search(r"[。！？!?，,；;…~～]", t))),
        float(bool(_COUNT.search(t))), float(bool(_GROUP_WORDS.search(t))),
        float(bool(re.match(r"^\s*(?:\d{1,2}\s*[.、)）]|[·•\-*])", t))),
        float(len(core or "") <= 4 and bool(core)), float(bool(_BADGE.match(t))),
        float(bool(re.fullmatch(r"[\W\d_]+", t))), float(n <= 2),
        float(bool(re.search(r"\d{1,3}\s*%$", t))),
    ]


N_OWN = 24  # geometry and colour features before the text's
N_NEIGHBOUR = 16


def _base(items, i, W, H, hm, np, image, page):
    it = items[i]
    x0, y0, x1, y1 = it["box"]
    h = max(1.0, y1 - y0)
    f = [x0 / W, x1 / W, (x0 + x1) / 2 / W, (y0 + y1) / 2 / H, (x1 - x0) / W, h / hm, math.log(h / hm),
         x0 / W - (1 - x1 / W), float(abs((x0 + x1) / 2 / W - 0.5) < 0.04)]
    if image is not None:
        ground, text, reach_l, reach_r = _colours(np, image, it["box"])
        # where the line's ground ends on the right: its bubble's edge, or the panel's
        it["edge"] = x1 + max(2, int(0.3 * h)) + reach_r * W
        pd = sum(abs(a - b) for a, b in zip(ground, page)) / 255.0
        f += [_lum(ground) / 255, _sat(ground), _lum(text) / 255, _sat(text), abs(_lum(text) - _lum(ground)) / 255,
              min(pd, 1.5), float(pd > 0.1), min(reach_l, 1.0) * 4, min(reach_r, 1.0) * 4, 1.0]
        it["ground"] = ground
    else:
        f += [0.0] * 9 + [0.0]
        it["ground"] = None
    # same row
    same = [o for o in items if o is not it and abs((o["box"][1] + o["box"][3]) / 2 - (y0 + y1) / 2) < 0.5 * h]
    right = [o for o in same if o["box"][0] >= x1 - 2]
    left = [o for o in same if o["box"][2] <= x0 + 2]
    gap_r = min((o["box"][0] - x1 for o in right), default=W) / hm
    gap_l = min((x0 - o["box"][2] for o in left), default=W) / hm
    f += [min(gap_r, 20) / 10, min(gap_l, 20) / 10, float(len(same)) / 3, float(any(rules.is_timestamp(o["text"]) for o in right))]
    # the rest of the image: how many lines share this left edge (a column)
    col = sum(1 for o in items if abs(o["box"][0] - x0) < 0.5 * hm)
    f += [min(col, 10) / 5]
    return f


def _above_below(items, i):
    """Nearest lines above and below that overlap the line horizontally."""
    x0, y0, x1, y1 = items[i]["box"]
    above = below = None
    for j, o in enumerate(items):
        if j == i:
            continue
        ox0, oy0, ox1, oy1 = o["box"]
        if min(x1, ox1) - max(x0, ox0) <= -0.5 * (y1 - y0):
            continue
        if oy1 <= (y0 + y1) / 2 and oy0 < y0:
            if above is None or oy1 > items[above]["box"][3]:
                above = j
        elif oy0 >= (y0 + y1) / 2 and oy1 > y1:
            if below is None or oy0 < items[below]["box"][1]:
                below = j
    return above, below


def _relation(items, i, j, hm, base):
    if j is None:
        return [0.0] * N_NEIGHBOUR
    a, b = items[i], items[j]
    ax0, ay0, ax1, ay1 = a["box"]
    bx0, by0, bx1, by1 = b["box"]
    gap = (by0 - ay1) if by0 >= ay1 else (ay0 - by1)
    same_ground = 0.0
    if a.get("ground") is not None and b.get("ground") is not None:
        same_ground = float(sum(abs(x - y) for x, y in zip(a["ground"], b["ground"])) < 30)
    bb = base[j]
    return [1.0, min(max(gap / hm, -2), 8) / 4, max(-10, min(10, (bx0 - ax0) / hm)) / 5,
            max(-10, min(10, (bx1 - ax1) / hm)) / 5, (by1 - by0) / max(1.0, ay1 - ay0), same_ground,
            bb[0], bb[4], bb[13],  # left, width, contrast
            ] + [bb[N_OWN + k] for k in (5, 8, 10, 16, 18, 19, 21)]  # timestamp, date, colon name, surname, header, size, deliverable


def features(lines, image=None, edges=None):
    """One feature vector per line (lines as the recogniser gives them); edges,
    when a list, gets where each line's ground ends on the right (None without pixels)."""
    np = None
    page = (0.0, 0.0, 0.0)
    if image is not None:
        import numpy as np
        # the page: the commonest colour, each channel in steps of 8
        small = (image[::8, ::8].reshape(-1, 3) // 8).astype(np.int64)
        code = int(np.argmax(np.bincount(small[:, 0] * 1024 + small[:, 1] * 32 + small[:, 2], minlength=32768)))
        page = (float(code // 1024) * 8 + 4, float(code // 32 % 32) * 8 + 4, float(code % 32) * 8 + 4)
    items = []
    for line in lines:
        items.append({"text": line["text"].strip(), "box": _box(line)})
    if not items:
        return []
    if image is not None:
        H, W = image.shape[:2]
    else:
        W = max(i["box"][2] for i in items) or 1.0
        H = max(i["box"][3] for i in items) or 1.0
    heights = sorted(i["box"][3] - i["box"][1] for i in items)
    hm = max(1.0, heights[len(heights) // 2])
    cues = _cues()
    base = []
    for i in range(len(items)):
        base.append(_base(items, i, W, H, hm, np, image, page) + _text_features(items[i]["text"], cues))
    out = []
    for i in range(len(items)):
        above, below = _above_below(items, i)
        out.append(base[i] + _relation(items, i, above, hm, base) + _relation(items, i, below, hm, base))
    if edges is not None:
        edges.extend(it.get("edge") for it in items)
    return out


_CUES = []


def _cues():
    if not _CUES:
        _CUES.append(rules.load_cues())
    return _CUES[0]


# ---------------------------------------------------------------- model

_MODEL = {}


def load_model(path=MODEL_PATH, features_version=FEATURES_VERSION, what="role model"):
    """A shipped model, read once per path; refused when its features are not the ones computed now."""
    if path not in _MODEL:
        with open(path, encoding="utf-8") as f:
            model = json.load(f)
        if model.get("features_version") != features_version:
            raise ValueError("%s was trained on other features" % what)
        _MODEL[path] = model
    return _MODEL[path]


def predict(model, rows):
    """Role probabilities [[p per ROLES]] of feature rows."""
    import numpy as np
    x = np.asarray(rows, dtype=float)
    if x.size == 0:
        return np.zeros((0, len(model["roles"])))
    x = (x - np.asarray(model["mean"])) / np.asarray(model["scale"])
    for k, layer in enumerate(model["layers"]):
        x = x @ np.asarray(layer["w"]) + np.asarray(layer["b"])
        if k < len(model["layers"]) - 1:
            x = np.tanh(x)
    x = x - x.max(axis=1, keepdims=True)
    e = np.exp(x)
    return e / e.sum(axis=1, keepdims=True)


def classify(lines, image=None, model=None):
    """(role, probability, right edge of its ground) of each line; role is a name in ROLES."""
    model = model or load_model()
    edges = []
    probs = predict(model, features(lines, image, edges))
    names = model["roles"]
    return [(names[int(p.argmax())], float(p.max()), edge) for p, edge in zip(probs, edges)]


# ---------------------------------------------------------------- names

def clean_name(text):
    """The person a sender or title line names: "发件人：李娜 <lina@x.com>" → "李娜",
    "周可可>" → "周可可", "李晓雯（市场部）" → "李晓雯", "群主 王珊珊" → "王珊珊",
    "Tony Wu 10:36" → "Tony Wu"."""
    t = rules.fold(text).strip()
    if _NO_REPLY.search(t) or _EDIT_STAMP.match(t):
        return ""  # a program's address, or who last edited a page, names no sender
    t = _MAIL_LABEL.sub("", t).strip()
    t = _EMAIL.sub("", t).strip()
    t = _BADGE.sub("", t.lstrip("·•・●○◦▪■□◆◇▸►* ")).strip()  # a list's bullet or a status dot read into the name ("·宿月笙")
    t = _AUTHOR_TAIL.sub("", t).strip()
    t = re.sub(r"^[fƒ]x\s+", "", t)  # a sheet's formula bar shows the chosen cell ("fx 周佑宁")
    t = (sharer(t) or t).strip()  # "祝红发起了审批 · 昨天": the byline's name
    t = re.sub(r"\s*(?:\d+\s*(?:hours?|hrs?|mins?|minutes?|days?|weeks?|h|m|d)\s*ago|刚刚|\d+\s*(?:分钟|小时|天|周)前|现在|now|just now)\s*$", "", t,
               flags=re.IGNORECASE).strip()
    t = _PHONE_TAIL.sub("", t).strip()  # "赵翠兰184****3603": a contact's number read into the name
    t = _ON_DAY.sub("", t).strip()  # "Placed by Aalin Crellin on 16 Oct at 14:05"
    t = _ADDRESSED_TAIL.sub("", t).strip()
    # a trailing time or date: "李娜 10:15", "李娜 12-15 10:36", "李娜 昨天"
    for _ in range(3):
        stripped = re.sub(r"[\s,，]*(?:\d{1,4}[-/.]\d{1,2}(?:[-/.]\d{1,2})?|\d{1,2}\s*[:：]\s*\d{2}(?:\s*[:：]\s*\d{2})?(?:\s*[ap]m)?|"
                          r"\d{1,2}\s*月\s*\d{1,2}\s*[日号]|昨天|前天|今天|星期[一二三四五六日天]|周[一二三四五六日天]|"
                          r"(?<![A-Za-z])\d{1,2}\s*%s(?:\s*\d{4})?|(?<![A-Za-z])%s\s*\d{1,2}(?:st|nd|rd|th)?(?:,?\s*\d{4})?|"
                          r"[上下]午|中午|晚上|凌晨|yesterday|today)\s*$" % (_MONTH, _MONTH), "", t,
                          flags=re.IGNORECASE).strip()
        if stripped == t:
            break
        t = stripped
    t = _BRACKET_TAIL.sub("", t).strip()
    t = _BRACKET_TAIL.sub("", _TAIL.sub("", t)).strip()  # "富知遥（店长）· 8:40": the role before the time
    team = re.match(r"(.+?)\s*[,，]\s*(.+)", t)
    if team and _name_like(team.group(1)) and not (re.fullmatch(r"[A-Z][a-z]+", team.group(1))
                                                    and re.fullmatch(r"[A-Z][a-z]+", team.group(2))):  # not "Liu, Grace"
        t = team.group(1)  # "关荔，People team": the name before its team
    t = re.sub(r"[:：]$", "", t).strip()
    t = re.sub(r"[\s\-–—_·•|]+$", "", t)  # a separator the recogniser read at its end ("Ryan-", "Lucy Liu -")
    if re.fullmatch(r"([\u4e00-\u9fff])\1[\u4e00-\u9fff]{1,2}", t):
        t = t[1:]  # "甄甄沛": the avatar's letter read into the name
    face = re.match(r"([A-Za-z])\s+([A-Z][a-z]+(?:\s+[A-Z][a-z]+)*)$", t)
    if face and face.group(1).lower() == face.group(2)[0].lower():
        t = face.group(2)  # "x Xandru", "s Shi Naiyan": the face's letter read before the name
    # a department chip read into the name's line ("李娜 市场部", "李娜市场部")
    chip = _CHIP.search(t)
    if chip and len(t[:chip.start()].strip()) >= 2:
        t = t[:chip.start()].strip()
    t = re.sub(r"^万侯(?=[\u4e00-\u9fff])", "万俟", t)  # the rarer surname as the recogniser tends to misread it
    # a role shown before the name, set apart from it ("站长 李汐远")
    before = re.fullmatch(r"(\S{2,3})\s+([\u4e00-\u9fff]{2,4})", t)
    if before and before.group(1) in rules.TITLES:
        t = before.group(2)
    # a role shown after the name ("索岫讲师", "龙向阳 队长", "Quintus Practice manager"); "王老师" is how that person is called
    qualified = _QUALIFIED.fullmatch(t)
    titled = qualified if qualified and rules.common_word(qualified.group(2)) else _TITLED.fullmatch(t)
    if titled and rules.name_like(titled.group(1)):
        t = titled.group(1)
    if not rules.name_like(t):
        t = _untitled(t, text) or t
    return t


def form_label(text):
    """A form's question as a label: "1. Full name *" → "Full name"."""
    return _REQUIRED.sub("", _NUMBERED.sub("", text))


def match_label(pattern, text):
    """(match, the text it matched in) of a label pattern, also where the recogniser split
    a word of the label ("Des igner"), else (None, text)."""
    text = form_label(text)
    found = pattern.match(text)
    if not found and re.match(r"[A-Za-z]+ [a-z]", text):
        joined = re.sub(r"(?<=[a-z]) (?=[a-z])", "", text)
        found = pattern.match(joined)
        text = joined if found else text
    return found, text


def sharer(text):
    """The name a byline gives, as read ("王娜 共享给你", "来自 齐昭 · 10:15"), or ""."""
    t = rules.fold(text).strip()
    given = not _BY_ZH.match(t) and _SHARER.match(t)  # "由王娜 发起": the name inside the byline's words
    if given:
        return given.group(1)
    sent = re.match(r"^\s*(.{1,24}?)\s*(?:→|->|⟶|➜|➔)\s*@?\S", t)  # "Kalani Szymanski → @Brand studio": from one to another
    if sent and _name_like(clean_name(sent.group(1))):
        return sent.group(1)
    parts = re.split(r"\s*[·•・|｜]\s*", t)
    given = _FROM.match(parts[0]) or _FROM.match(t) or _FROM.search(t) or _BY_ZH.match(t)  # "By Ann Lee · last edited by …"
    raw = next((g for g in given.groups() if g), "") if given else ""
    named = _person_in(raw) or next(filter(None, map(_byline_part, parts[1:])), "")
    if named:
        return named
    inside = _within(t)  # most lines hold no byline: the parts' patterns run only on one found inside
    return _byline_part(inside) if inside else ""


def _person_in(raw):
    """raw where it names someone: not "by Friday"."""
    name = clean_name(raw) if raw else ""
    return raw if _name_like(name) and not rules.find_deadline("by " + name, _cues()) else ""


# "Shop owners Posted by 金雁书 Yesterday 7:52 PM": a post's byline whose separators the recogniser dropped
# (not a document's "Created by", which names who made the file)
_BY_WITHIN = re.compile(r"(?<![A-Za-z])(?:posted|shared|submitted|requested|raised)\s*by\s*[:：]?\s*(.{1,40})$",
                        re.IGNORECASE)


def _within(t):
    """The byline inside a line that starts with something else; a line that starts with it is a label row."""
    found = _BY_WITHIN.search(t) or re.search(r"\s(由\s*.{1,16}?\s*(?:发布|发起|提交|分享|共享))", t)
    if not found or not t[:found.start()].strip():
        return ""
    return ("by " if found.re is _BY_WITHIN else "") + found.group(1)


def _byline_part(part):
    """The name one part of a post's meta row gives ("修表交流 · 由 熊恒顺 发布 · 5小时前",
    "店主互助区·发帖人白雁书·9分钟前", "Ideas · Posted by Ann Lee · 2h"), or ""."""
    given = _BY_ZH.match(part) or _FROM.match(part) or _SHARER.match(part)
    raw = next((g for g in given.groups() if g), "") if given else ""
    label, asked = match_label(_CREATOR, part)
    if not raw and label:
        raw = asked[label.end():].strip()
    return _person_in(raw)


# what someone is or where they work, written beside their name on a card, a byline or a signature
_ROLE_EN = (r"(?:manager|supervisor|secretary|keeper|lead|leader|officer|coordinator|director|editor|chair|head|captain|"
            r"convenor|organi[sz]er|assistant|admin|artist|founder|treasurer|president|branch|office|desk|department)")
_TITLE_BEFORE = re.compile(r"^(?:(?:[A-Za-z]+\s*){0,2}?%s\s*|[\u4e00-\u9fff]{0,4}?(?:%s)\s*)(?P<name>.+)$"
                           % (_ROLE_EN, "|".join(sorted(rules.TITLES, key=len, reverse=True))), re.IGNORECASE)
_TITLE_AFTER_EN = re.compile(r"^(?:[A-Za-z&-]+\s*){0,3}?[A-Za-z]*%s$" % _ROLE_EN, re.IGNORECASE)
_TITLE_AFTER_ZH = re.compile(r"^[\u4e00-\u9fff]{1,6}?(?:[部组处科室]|中心|支行|分行|营业部)$")
_TITLES_AFTER = rules.TITLES | {"编辑", "召集人"}
_GLUED_TITLE = re.compile(r"^([\u4e00-\u9fff]{2,4}?)([A-Za-z].*|%s)$" % "|".join(sorted(_TITLES_AFTER, key=len, reverse=True)))


def _untitled(t, text):
    """The name in a line that gives it with its bearer's title or workplace ("Manager Stuart Cottingham",
    "售后经理徐金生", "Marjorie Kettering supervisor", "杨腾飞Club secretary", "黄航宇 操作部",
    "周志远（Development&Reform）：", "一谷梁鸣玉，今天15:03" with its dash read as 一), or "".
    t: the line as clean_name has it so far; text: as read."""
    t = _BRACKET_TAIL.sub("", t).strip()  # "周志远（…）：": its colon kept the bracket on
    if re.search(r"[,，]\s*\S", text):
        t = re.sub(r"[\s,，]+$", "", t)  # what followed the comma is gone ("，今天15:03"); a salutation's own comma stays
    if _person(t):
        return t
    if t.startswith("一") and _person(clean_name(t[1:])):
        return clean_name(t[1:])
    before = _TITLE_BEFORE.match(t)
    if before and _person(before.group("name").strip()):
        return before.group("name").strip()
    words = t.split()
    for n in range(len(words) - 1, 0, -1):  # "Dale Stokes Club secretary": the longest name before a role
        name, rest = " ".join(words[:n]), " ".join(words[n:])
        if _person(name) and (_TITLE_AFTER_EN.match(rest) or _TITLE_AFTER_ZH.match(rest)):
            return name
    glued = _GLUED_TITLE.match(t)
    if glued and _person(glued.group(1)) and (glued.group(2) in _TITLES_AFTER or _TITLE_AFTER_EN.match(glued.group(2))):
        return glued.group(1)  # "张桐语编辑", "孙恒远Hi-Tech Park Branch"
    return ""


def _person(name):
    """A name, and no role's word ("Head office", "Branch manager" name no one), no greeting ("Hi Bethan")
    and no phrase ("吴俊驰的")."""
    if re.fullmatch(r"[\u4e00-\u9fff]{4}", name) and name[:2] not in rules.COMPOUND_SURNAMES or name.endswith("的") \
            or re.match(r"(?:hi|hello|hey|dear)\b", name, re.IGNORECASE):
        return False
    return _name_like(name) and rules.person_like(name) and not any(
        re.fullmatch(_ROLE_EN, word, re.IGNORECASE) for word in re.findall(r"[A-Za-z]+", name))


def names_person(text, cues):
    """Whether a title bar names one person (not a group or a channel)."""
    core = _BRACKET_TAIL.sub("", rules.fold(text))
    if _COUNT.search(text) or _GROUP_WORDS.search(core) or re.search(r"[&、,，+]|和", core):
        return False  # a group, or a chat of several people ("Lily&设计")
    name = clean_name(text)
    return bool(name) and rules.valid_name(name, cues) and len(name) <= 12


_name_like = rules.name_like


def _sender_name(name, p, cues):
    if not rules.valid_name(name, cues) or name.lower() in _OWN_NAMES or _LINKS.match(name):
        return False
    if rules.find_size(name, cues) or rules.find_deadline(name, cues):
        return False
    if any(len(w) > 1 and not w.isascii() and w in name for w in cues["deadline_words"]):
        return False  # "婚礼是周六": an event, not a name
    if rules.asks(name, cues):
        return False
    return p >= 0.75 or _name_like(name)


# ---------------------------------------------------------------- messages

def _time_row(text):
    """A whole row that is a time: "12-15 10:36", "2 hours ago", "3天前"."""
    t = rules.fold(text).strip()
    return bool(t) and (rules.is_timestamp(t) or (bool(re.search(r"\d|[刚昨前今]", t))
                                                  and not re.sub(r"[\s·,，]", "", _TIME_WORDS.sub("", t))))


def _mid(it):
    return (it["top"] + it["bottom"]) / 2


def _lone_label(text):
    t = rules.fold(text).strip()
    return any((m := p.match(t)) and not t[m.end():].strip() for p in (_CREATOR, _HANDLER, _UNIT, _SIZE_LABEL, _DUE_LABEL))


def _value_of(it, items, indent=1.0):
    """The value of a lone label: the nearest line right of it on its row, else
    the line right under it in its column (a form's or a sheet's header), set in
    from it by up to `indent` line heights; or None."""
    h = max(1.0, it["bottom"] - it["top"])
    beside = [o for o in items if o is not it and abs(_mid(o) - _mid(it)) < 0.5 * h
              and it["right"] - 2 <= o["left"] < it["right"] + 12 * h]
    right = [o for o in items if o is not it and abs(_mid(o) - _mid(it)) < 0.5 * h and o["left"] >= it["right"] - 2]
    beside = [o for o in beside if not _face_letter(o)] or beside
    first = min(beside, key=lambda o: o["left"]) if beside else None
    # by the middle: a value's box read a little askew starts above the label's bottom
    below = [o for o in items if o is not it and it["bottom"] < _mid(o) and o["top"] < it["bottom"] + 1.8 * h
             and -1.0 * h < o["left"] - it["left"] < (indent if not beside and not _led(o, items, it["left"] - h) else 1.0) * h]
    below = [o for o in below if not _face_letter(o)] or below
    under = min(below, key=lambda o: o["top"]) if below else None
    # a sheet's header row names the column under each label; a form's row of label-value pairs
    # ("客户姓名 阙砚秋  单位 和光健身") has its value beside the label and another label under it
    fits = _fits(it["text"])
    pairs = first is not None and fits(first["text"]) and not (under is not None and fits(under["text"]))
    header = (len(right) >= 2 and not pairs) or (first is not None and _lone_label(first["text"]))
    row = [o for o in items if o is not it and abs(_mid(o) - _mid(it)) < 0.5 * h]
    if first is not None and not header:
        # a sheet's header row, its next label read as the value ("Raised by  Status"): the column's cell
        cell = _open_row(it, items, h) if len(row) >= 4 and sum(_lone_label(o["text"]) for o in row) >= 2 else None
        return cell if cell is not None and not _lone_label(cell["text"]) and fits(cell["text"]) else first
    if header:
        return _open_row(it, items, h)
    # a sheet's last column: its header row's other labels stand left of it, its cells lower than a form's value
    cell = _open_row(it, items, h) if under is None and not right and len(row) >= 2 else None
    return cell or _captioned(it, items, h, under) or under


def _face_letter(it):
    """Whether a line is only a face's letter ("T", "余"), read beside or over the name it stands for."""
    return len(re.sub(r"\W", "", it["text"])) <= 1


def _led(it, items, start):
    """Whether a line has another one before it on its row, right of `start`, other than a face's letter:
    set in under a label, it is then the value of a label of its own ("收件人： 周行川")."""
    h = max(1.0, it["bottom"] - it["top"])
    return any(o is not it and abs(_mid(o) - _mid(it)) < 0.5 * h and start < o["right"] and o["left"] < it["left"] - 0.5 * h
               and not _face_letter(o) for o in items)


def _captioned(it, items, h, under):
    """The name a role is the caption of, in a list of people ("Lorcan Abiodun" / "Organiser"), or None:
    a label with no colon that sits closer to the name above it than to the line under it."""
    if re.search(r"[:：]\s*$", rules.fold(it["text"])):
        return None
    above = [o for o in items if o is not it and o["bottom"] <= _mid(it) and it["top"] - o["bottom"] < 0.8 * h
             and abs(o["left"] - it["left"]) < 1.0 * h]
    over = max(above, key=lambda o: o["bottom"]) if above else None
    name = over and clean_name(over["text"])
    if not name or _lone_label(over["text"]) or not rules.valid_name(name, _cues()):
        return None
    if under is not None and under["top"] - it["bottom"] < it["top"] - over["bottom"] + 0.3 * h:
        return None
    return over


def _fits(label):
    """Whether a text could be the value of this label: a size, a deadline or a person's name."""
    t = rules.fold(label).strip()
    if _SIZE_LABEL.match(t):
        return lambda text: bool(rules.find_size(text, _cues()))
    if _DUE_LABEL.match(t):
        return lambda text: bool(rules.deadline_value(text, _cues()))
    return lambda text: (lambda name: bool(name) and _name_like(name) and rules.valid_name(name, _cues()))(clean_name(text))


def _open_row(it, items, h):
    """A table column's cell for the request: the only row, else the one row that carries a request's size,
    deadline or deliverable, else the one row opened to show its text (the widest gap under it); None for
    a list of rows none of which stands out. A row of the table has cells under two of the header's labels."""
    heads = [o["left"] for o in items if abs(_mid(o) - _mid(it)) < 0.5 * h]

    def row_of(cell):
        return [o for o in items if abs(_mid(o) - _mid(cell)) < 0.5 * h]

    column = sorted((o for o in items if o is not it and o["top"] > _mid(it) + 0.5 * h
                     and abs(o["left"] - it["left"]) < 1.0 * h
                     and sum(any(abs(o["left"] - x) < 1.0 * h for x in heads) for o in row_of(o)) >= 2),
                    key=lambda o: o["top"])
    if len(column) <= 1:
        return column[0] if column else None
    cues = _cues()
    asking = [o for o in column if any(rules.find_size(c["text"], cues) or rules.find_deadline(c["text"], cues)
                                       for c in row_of(o) if c is not o)]
    if len(asking) == 1:
        return asking[0]
    if len(asking) > 1:  # several rows have dates: the one that asks for work the most
        def asks(o):  # its words of asking first, then how it reads as a request with its values
            text = " ".join(c["text"] for c in row_of(o) if c is not o)
            return (rules.asks(text, cues), rules.request_score(text, "", "", cues),
                    rules.request_score(text, rules.find_size(text, cues), rules.find_deadline(text, cues), cues))
        ranked = sorted(asking, key=asks, reverse=True)
        if asks(ranked[0]) > asks(ranked[1]):
            return ranked[0]
    gaps = [b["top"] - a["top"] for a, b in zip(column, column[1:])]
    widest = max(range(len(gaps)), key=gaps.__getitem__)
    others = sorted(g for i, g in enumerate(gaps) if i != widest)
    usual = others[len(others) // 2] if others else column[0]["top"] - it["top"]
    return column[widest] if gaps[widest] > 2.0 * usual else None


def _field_rows(items, cues, named):
    """"尺寸 / Size" and "截止 / Due" label rows: the size and deadline they give."""
    for it in items:
        t = rules.fold(it["text"]).strip()
        for key, pattern in (("size", _SIZE_LABEL), ("deadline", _DUE_LABEL)):
            label = pattern.match(t)
            if not label:
                continue
            rest = t[label.end():].strip()
            value = rest or (lambda o: o["text"] if o else "")(_value_of(it, items))
            found = rules.find_size(value, cues) if key == "size" else rules.deadline_value(value, cues)
            if found:
                named[key].append(found)
            break


def _label_rows(items, cues):
    """A form's or card's "创建人 / From: <name>" row names who asked, the value
    often in a box of its own on the same row or under it; "负责人 / Assignee"
    rows only name who handles it. Returns what labels, bylines and mentions
    give: {"askers", "others" (everyone "@"-mentioned too), "handlers" (the handler rows' names alone),
    "size", "deadline"}."""
    named = {"askers": [], "others": [], "handlers": [], "size": [], "deadline": []}
    records = []  # (label, value) of the rows that name who asked apart from their label
    _field_rows(items, cues, named)
    for it in items:
        t = rules.fold(it["text"]).strip()
        named["others"] += [m.group(1) for m in _MENTION.finditer(t)]
        if it.get("forwarded"):
            continue
        shared = sharer(t)
        if shared and not _CREATOR.match(t):
            name = clean_name(shared)
            if _name_like(name) and _sender_name(name, 1.0, cues):
                it.update(role="sender", p=1.0, text=name, label=True)
                named["askers"].append(name)
            continue
        for pattern, asker in ((_CREATOR, True), (_HANDLER, False), (_UNIT, None)):
            label, labelled = match_label(pattern, t)
            if not label:
                continue
            it["label"] = True
            rest = labelled[label.end():].strip()
            if asker is None:  # "Team / 部门": its value is a group, no one's name
                value = it if rest else _value_of(it, items)
                if value is not None and value["role"] == "sender":
                    value["role"] = "meta"
                if not rest:
                    it["role"] = "meta"
                break
            if rest:
                value, name = it, clean_name(rest)
            else:
                it["role"] = "meta"  # the label alone ("抄送", "Cc") names no one
                # a face can set who asked in from the label ("Organiser" over "(T) Torcuil"); a
                # list of handlers under theirs ("Members") is no one's value
                value = _value_of(it, items, 3.5 if asker else 1.0)
                if value is None:
                    break
                value["label"] = True
                name = clean_name(value["text"])
            if name and not re.search(r"\d", name) and rules.valid_name(name, cues):
                named["askers" if asker else "others"].append(name)
                if not asker:
                    named["handlers"].append(name)
            if asker and name and not re.search(r"\d", name) and _sender_name(name, 1.0, cues):
                # the text under a label row starts at the label, not at its value
                value.update(role="sender", p=1.0, text=name, column_left=min(it["left"], value["left"]))
                if value is not it:
                    it["role"] = "meta"
                    records.append((it, value))
            elif not asker and value["role"] == "sender" and (value is not it or rest):
                value["role"] = "meta"
            break
    if len(records) == 1:  # two records side by side ("Customer", "Submitted by") leave their rows be
        _other_fields(items, *records[0])
    for name in _guests(items, cues):
        named["others"].append(name)
        named["handlers"].append(name)
    return named


def _guests(items, cues):
    """The names an invite's guest list gives, its rows made fields: a guest is invited, not the one
    who asks. The list runs beside its heading or down its column, a row a name with its answer
    and perhaps its face's letter, until a line that is none of these. A member list's rows are
    fields too, though a member may well be the one who asks in the channel."""
    found = []
    for head in items:
        invited = _GUESTS.match(rules.fold(head["text"]).strip())
        if not invited and not _MEMBERS.match(rules.fold(head["text"]).strip()):
            continue
        h = max(1.0, head["bottom"] - head["top"])
        rows = sorted((o for o in items if o is not head and abs(_mid(o) - _mid(head)) < 0.5 * h
                       and head["right"] - 2 <= o["left"] < head["right"] + 12 * h), key=lambda o: o["left"])
        if not rows:
            rows = sorted((o for o in items if _mid(o) > head["bottom"] and -h <= o["left"] - head["left"] <= 4 * h),
                          key=lambda o: o["top"])
        edge = head
        for o in rows:
            if o["top"] - edge["bottom"] > 2.5 * h:
                break
            t = rules.fold(o["text"]).strip()
            bare = re.sub(r"^\W+", "", _ANSWER_TAIL.sub("", t))  # "）资琢秋": the face's edge read as a bracket
            name = clean_name(bare)
            if o.get("label") and o["role"] == "sender":  # the organiser's own row ("Ysolda 组织者")
                pass
            elif name and rules.valid_name(name, cues) and (_name_like(name) or bare != t or _answered(o, items)):
                o.update(role="meta", label=True)  # a field: no later reading makes it a sender
                found += [name] if invited else []
            elif not (_face_letter(o) or _ANSWERS.fullmatch(t)):
                break
            edge = o if o["bottom"] > edge["bottom"] else edge
    return found


def _answered(it, items):
    """Whether a guest's answer stands right of the row or under it: a name the name lists do not know
    ("资证衡  待定") is a guest all the same."""
    h = max(1.0, it["bottom"] - it["top"])
    return any(o is not it and _ANSWERS.fullmatch(rules.fold(o["text"]).strip())
               and (abs(_mid(o) - _mid(it)) < 0.5 * h and o["left"] > it["right"]
                    or it["bottom"] <= _mid(o) < it["bottom"] + 1.2 * h and abs(o["left"] - it["left"]) < 1.5 * h)
               for o in items)


def _other_fields(items, label, value):
    """A record whose label column names who asked ("申请人 阎棣华") gives its other rows' names as fields
    ("上门技术员 薛石泉"), not as senders of the text under them."""
    h = max(1.0, label["bottom"] - label["top"])
    labels = [o for o in items if o is not label and abs(o["left"] - label["left"]) < h and o["role"] in ("meta", "chrome")]
    for o in items:
        if o is not value and o["role"] == "sender" and abs(o["left"] - value["left"]) < h \
                and any(abs(_mid(o) - _mid(l)) < 0.5 * h for l in labels):
            o["role"] = "meta"


def _table_cells(items):
    """A name in a table's row ("W-40026  07:51  晋A-CEG06  Teilo Cang  光亮铜  1,420") is a cell, no sender:
    cells stand on both sides of it, three or more in all."""
    for it in items:
        if it["role"] != "sender" or it.get("label"):
            continue
        h = max(1.0, it["bottom"] - it["top"])
        row = [o for o in items if o is not it and abs(_mid(o) - _mid(it)) < 0.4 * h]
        if any(o.get("label") or _lone_label(o["text"]) for o in row):
            continue  # a form's row of label-value pairs
        if len(row) >= 3 and any(o["right"] <= it["left"] for o in row) and any(o["left"] >= it["right"] for o in row):
            it["role"] = "meta"


def _stacked_names(items):
    """A name with its time on the line under it heads a comment or a card."""
    for it in items:
        if it["role"] in ("sender", "time", "title") or _time_row(it["text"]):
            continue
        name = clean_name(it["text"])
        if not _name_like(name) or it.get("label"):
            continue
        h = max(1.0, it["bottom"] - it["top"])
        if any(o is not it and abs(_mid(o) - _mid(it)) < 0.5 * h and it["left"] - 12 * h < o["right"] <= it["left"] + 2
               for o in items):
            continue  # the value of a row with its label on the left ("审批人  王娜")
        below = [o for o in items if o is not it and _mid(it) < o["top"] < it["bottom"] + 1.2 * h
                 and abs(o["left"] - it["left"]) < 1.0 * h]
        if below and _time_row(min(below, key=lambda o: o["top"])["text"]):
            it["role"], it["p"] = "sender", max(it["p"], 0.9)


def _doubted_names(items):
    """A name the line model doubted, over a message in a column of name rows, is a sender row too."""
    senders = [o for o in items if o["role"] == "sender"]
    for it in items:
        if it["role"] not in ("chrome", "meta") or it["p"] >= 0.7 or it.get("label") or clean_name(it["text"]) != it["text"] \
                or not rules.name_like(it["text"]) or not rules.valid_name(it["text"], _cues()):
            continue
        h = max(1.0, it["bottom"] - it["top"])
        below = [o for o in items if o is not it and _mid(it) < o["top"] < it["bottom"] + 1.2 * h
                 and abs(o["left"] - it["left"]) < 1.0 * h]
        nearest = min(below, key=lambda o: o["top"]) if below else None
        if nearest is not None and nearest["role"] == "body" and nearest["p"] > 0.9 \
                and any(abs(o["left"] - it["left"]) < 1.0 * h for o in senders):
            it["role"], it["p"] = "sender", 0.9


def _timed_names(items):
    """"Jiang Ruohan 刚刚", "皇甫明哲 9:52 AM", "甘巍然 对 所有人": a name with its time or whom it is said to
    on one row heads the text right under it, whatever role the line model gave the row."""
    for it in items:
        if it["role"] not in ("time", "meta", "chrome") or it.get("label"):
            continue
        t = rules.fold(it["text"]).strip()
        name = clean_name(t)
        rest = t[len(name):].strip(" ·•|") if name and t.startswith(name) else ""
        said = bool(rest) and bool(_ADDRESSED_TAIL.fullmatch(" " + rest))
        if not rest or not (_time_row(rest) or said) or not rules.name_like(name) or not rules.valid_name(name, _cues()) \
                or (re.fullmatch(r"[A-Za-z]+", name) and not said):  # one Latin word beside a time is as often an app ("Relay · now")
            continue
        h = max(1.0, it["bottom"] - it["top"])
        below = [o for o in items if o is not it and _mid(it) < o["top"] < it["bottom"] + 1.5 * h
                 and abs(o["left"] - it["left"]) < 3.0 * h]
        nearest = min(below, key=lambda o: o["top"]) if below else None
        if nearest is not None and nearest["role"] == "body":
            it["role"], it["p"] = "sender", max(it["p"], 0.9)


def _colon_heads(items):
    """"令狐彬：" alone on its row heads the note under it; "贺听潮，早：" greets the one it is written to."""
    for it in items:
        head = re.fullmatch(r"(.{2,16}?)\s*[:：]", rules.fold(it["text"]).strip())
        greets = head and rules.is_greeting(re.split(r"[,，]", head.group(1))[-1], _cues())
        if head and not greets and it["role"] != "sender" and not it.get("label") and _name_like(clean_name(head.group(1))) \
                and rules.valid_name(clean_name(head.group(1)), _cues()):
            it.update(role="sender", p=max(it["p"], 0.9), text=clean_name(head.group(1)))


def _overlaps(a, b, slack=0.0):
    return min(a["right"], b["right"]) - max(a["left"], b["left"]) > -slack


def _new(it, sender, how, rows=(), own=False, quoted=False):
    return {"sender": sender, "how": how, "anchor": it, "rows": list(rows), "layout": True,
            "confidence": it["confidence"], "own": own, "quoted": quoted,
            "left": it.get("column_left", it["left"]), "right": it["right"]}


def _signer(text, cues):
    name = clean_name(text)
    if not name or name != rules.fold(text).strip(" —–-~～") or not _sender_name(name, 0.0, cues):
        return ""
    return name


def _continues(message, it):
    """Whether a line wraps on from a message's last row: right under it, at its left edge."""
    last = message["rows"][-1] if message["rows"] else message["anchor"]
    h = max(1.0, last["bottom"] - last["top"])
    return -0.3 * h < it["top"] - last["bottom"] < 0.8 * h and abs(it["left"] - last["left"]) < h


def _wraps(message, it):
    """Whether a line is the rest of a message's last row: it continues it, and that row was full."""
    last = message["rows"][-1] if message["rows"] else message["anchor"]
    return _continues(message, it) and last["right"] >= it["right"] - (last["bottom"] - last["top"])


def _notice_label(text, cues):
    """A pop-up's or a panel's own label ("New message", "新消息"): window words only."""
    t = rules.fold(text).strip().lower()
    words = cues["requester"].get("ui_words", ())
    return len(t) <= 16 and (any(w in words for w in t.split())
                             or any(t.endswith(w) for w in words if not w.isascii()))


def _under_sender(items, it, cues):
    """Whether a line stands right under a sender's name row, in its column."""
    h = max(1.0, it["bottom"] - it["top"])
    above = [o for o in items if o["bottom"] <= it["top"] + 0.3 * h and _overlaps(o, it)]
    last = max(above, key=lambda o: o["bottom"], default=None)
    return last is not None and last["role"] == "sender" and it["top"] - last["bottom"] < 1.5 * h \
        and _sender_name(clean_name(last["text"]), last["p"], cues)


def _quote_host(out, quoted):
    """The named message a quoted row stands in ("靳少卿" / "殷桂兰：…" / his reply): its sender
    row or text right above the quote, in its column; None when the quote stands alone."""
    at = next(k for k, m in enumerate(out) if m is quoted)
    top = quoted["anchor"]
    h = max(1.0, top["bottom"] - top["top"])
    for m in reversed(out[:at]):
        if m["quoted"]:
            continue
        last = m["rows"][-1] if m["rows"] else m["anchor"]
        if m["own"] or not m["sender"] or not _overlaps(m, top) or top["top"] - last["bottom"] > 1.5 * h:
            return None
        return m
    return None


def wrapped_name(above, it, name):
    """"Ryan" / "Xu：这边要…": a Latin name wrapped before its colon, whole
    with the lone given name on the line right above it; "" when it is not one."""
    given = rules.fold(above["text"]).strip() if above is not None else ""
    word = r"[A-Z][a-z]{1,10}"
    if re.fullmatch(word, given) and re.fullmatch(word, name) and _continues({"rows": [], "anchor": above}, it):
        return given + " " + name
    return ""


def _wrapped_name(out, it, name):
    """The colon row's name, with its given name when a name row right above holds it (which then heads nothing)."""
    head = out[-1] if out else None
    whole = wrapped_name(head["anchor"], it, name) if head and not head["rows"] and head["how"] == "name_row" else ""
    if whole:
        out.pop()
    return whole or name


def _wrote_name(text):
    """Who sent a quoted mail: "On Mon, Dec 14, Ann Lee <ann@x.com> wrote:", "在 12月14日，李娜写道：",
    "李娜<lina@x.com>于12月14日 11:20 写道："."""
    t = _WROTE.sub("", text)
    t = _EMAIL.sub(" ", t)
    t = re.sub(r"^(?:on|在)\s.*[,，]\s*", "", t, flags=re.IGNORECASE)
    t = re.sub(r"\s*于\s*(?=\d|[今昨前上下周星])\S.*$", "", t)
    return clean_name(t)


def _mail_quotes(items, cues):
    """A mail's quoted message: the line that says who wrote it ("X 写道：",
    "On …, X wrote:") heads the "> " lines under it; older quotes inside it
    (">>", "> … wrote:") are no part of it."""
    for it in items:
        t = rules.fold(it["text"]).strip()
        body = t.lstrip("> ")
        depth = t[:len(t) - len(body)].count(">")
        if _WROTE.search(body):
            name = _wrote_name(body) if depth == 0 else ""
            # a mail client's line carries an address or a date; "他在群里写道：" is someone's text
            if name and rules.valid_name(name, cues) and (_name_like(name) or _EMAIL.search(body) or re.search(r"\d", body)):
                it.update(role="sender", p=1.0, text=name)
            elif depth:
                it["role"] = "chrome"
        elif depth == 1 and body:
            it.update(role="body", text=body.strip())
        elif depth > 1:
            it["role"] = "chrome"


_FORWARD_LABEL = re.compile(r"^[\[【(（]?(?:转发的消息|转发的聊天记录|forwarded message)[\]】)）]?$", re.IGNORECASE)
# "Forwarded from Ann Lee · Customer care", "转发自 王娜": a forwarded message's header names who wrote it
_FORWARDED_FROM = re.compile(r"^(?:forwarded\s*from|转发自|转自)\s*\S", re.IGNORECASE)
# "在线", "online", "@yuzu80 · 5 分钟前在线", "Active 5m ago": a one-to-one chat's contact is over it
_PRESENCE = re.compile(r"^(?:@[\w.]+\s*[·•|]?\s*)?(?:(?:\d+\s*(?:分钟|小时|天)前|刚刚)\s*)?"
                       r"(?:在线|离线|正在输入.*|对方正在输入.*|online|offline|active now|active\s.*ago|typing.*|last seen.*)$",
                       re.IGNORECASE)


def _forwarded(items):
    """A forwarded message under its label ("转发的消息", "Forwarded message"): its
    "name：text" row is the forwarded party's, quoted, not the chat's; so is the line
    under a header that names who wrote it ("Forwarded from Ann Lee"), the header too."""
    for k, it in enumerate(items):
        text = rules.fold(it["text"]).strip()
        labelled, named = _FORWARD_LABEL.match(text), _FORWARDED_FROM.match(text)
        if labelled or named:
            it["role"] = "quote" if named else "chrome"
            nxt = _line_under(items, k)
            if nxt is not None and nxt["top"] - it["bottom"] < 1.5 * _height(it) and (named or rules.split_sender(nxt["text"], _cues())):
                nxt["role"] = "quote"


# "---------- Forwarded message ---------", "转发的邮件", "-----Original Message-----": a mail sent on
_FORWARDED_MAIL = re.compile(r"^[-—–_=\s]*(?:begin\s*)?(?:forwarded\s*(?:message|e-?mail)|original\s*message|"
                             r"转发的邮件|转发邮件|原始邮件|以下是转发的邮件|邮件原文)[-—–_=\s:：]*$", re.IGNORECASE)


def _forwarded_mail(items):
    """A mail sent on under its marker, its own header ("From:", "发件人：") right under it: the
    names below in its column, its header's and its signature, are the earlier mail's, quoted;
    whoever sends it on writes over it."""
    for k, it in enumerate(items):
        if not _FORWARDED_MAIL.match(rules.fold(it["text"]).strip()):
            continue
        h = _height(it)
        below = [o for o in items[k + 1:] if o["top"] >= it["bottom"] - 0.3 * h
                 and it["left"] - 4 * h <= o["left"] < it["right"]]
        if not below or below[0]["top"] - it["bottom"] > 2 * h or not any(
                _MAIL_LABEL.match(rules.fold(o["text"])) for o in below[:2]):
            continue
        it["role"] = "title"  # its text is no part of the message over it
        for o in below:  # its text keeps its role: a value in it may still be the one asked for
            o["forwarded"] = True  # its header's "From:" and "To:" name no one of this request
            if o["role"] == "sender" or _MAIL_LABEL.match(rules.fold(o["text"])):
                o["role"] = "quote"


def _height(it):
    return max(1.0, it["bottom"] - it["top"])


def _line_under(items, k):
    """The first line under items[k] that overlaps it sideways, or None."""
    it = items[k]
    return next((o for o in items[k + 1:] if _overlaps(o, it) and o["top"] >= it["bottom"] - 0.3 * _height(it)), None)


# the number under a contact card's name: "手机13570786883", "广告制作·13966075506", "Mobile +44 7700 900123"
_PHONE_LINE = re.compile(r"^[^\d]{0,12}?[·•:：\s]*\+?\d(?:[\s-]?\d){9,14}$")


def _contact_cards(items):
    """A contact card shared in a chat: the name over its phone number is nobody's message."""
    for k, it in enumerate(items):
        if it["role"] != "sender":
            continue
        below = _line_under(items, k)
        if below is not None and below["top"] - it["bottom"] < 0.8 * _height(it) and _PHONE_LINE.match(rules.fold(below["text"]).strip()):
            it["role"] = below["role"] = "meta"


def _presence_over(items, it):
    """Whether a line stands over a presence word ("在线", "online"): a chat's contact name."""
    h = max(1.0, it["bottom"] - it["top"])
    return any(_PRESENCE.match(rules.fold(o["text"]).strip()) and -0.3 * h <= o["top"] - it["bottom"] < h
               and abs(o["left"] - it["left"]) < h for o in items)


def _previewed(out, items, cues):
    """A message without a sender, a line of which a conversation list previews elsewhere on the screen,
    is the contact's named over that preview."""
    squeeze = lambda t: re.sub(r"\s+", "", rules.fold(t))
    for m in out:
        if m["sender"] or m["own"] or m["quoted"] or not m["rows"]:
            continue
        said = {squeeze(r["text"]) for r in m["rows"] if len(squeeze(r["text"])) >= 6}
        for twin in items:
            if any(twin is r for r in m["rows"]) or squeeze(twin["text"]) not in said or _overlaps(m, twin):
                continue
            h = max(1.0, twin["bottom"] - twin["top"])
            above = [o for o in items if twin["top"] - 1.5 * h < o["top"] < twin["top"] - 0.3 * h
                     and abs(o["left"] - twin["left"]) < 1.0 * h]
            name = clean_name(max(above, key=lambda o: o["top"])["text"]) if above else ""
            if name and _name_like(name) and rules.valid_name(name, cues):
                m["sender"], m["how"] = name, "title"
                break


def _one_to_one(out, title, contact):
    """In a chat with one contact (a name over "在线"), a name heading lines in the chat under it is a
    shared post's author, not a party to the chat: what follows is the contact's."""
    h = max(1.0, title["bottom"] - title["top"])
    for m in out:
        anchor = m["anchor"]
        if m["how"] == "name_row" and anchor is not None and anchor["top"] > title["bottom"] \
                and anchor["left"] >= title["left"] - 4 * h and not rules._same_name(m["sender"], contact):
            m["sender"], m["how"] = contact, "title"


def _sign(out, items, cues):
    """A text without a sender (a document's body, a mail's) signed by a name
    right under it in its column ("Thanks," / "Ryan", "李娜" / "市场部"): the
    name is its sender, whatever role the line was read in. A name with text of
    its own under it heads a message and signs nothing."""
    for m in out:
        if m["sender"] or m["how"] or m["own"] or m["quoted"] or not m["rows"]:
            continue
        rows = m["rows"]
        signed = rules.signature("\n".join(r["text"] for r in rows), cues)
        if signed:  # "谢谢！Ivan Smith", "— 李娜"
            m["sender"], m["how"] = signed, "signature"
            continue
        if len(rows) > 1 and _signer(rows[-1]["text"], cues):
            last = rows.pop()  # the name was read as the text's last row
            m["sender"], m["how"] = _signer(last["text"], cues), "signature"
            continue
        last, left, right = rows[-1], min(r["left"] for r in rows), max(r["right"] for r in rows)
        h = max(1.0, last["bottom"] - last["top"])
        # set under the text's left edge, or right-aligned under its right edge ("—— Annora" on a note)
        under = sorted((o for o in items if o["top"] >= last["bottom"] - 0.3 * h and not any(o is r for r in rows)
                        and (abs(o["left"] - left) < 2.5 * h or o["left"] > left and abs(o["right"] - right) < 2.5 * h)),
                       key=lambda o: o["top"])[:2]
        edge = last
        for o in under:
            if o["top"] - edge["bottom"] > 2 * h:
                break
            if rules.closing(o["text"], cues):
                edge = o
                continue
            name = _signer(o["text"], cues)
            heads = [n for n in out if n is not m and n["anchor"] is o]
            # a label with its value beside it ("Requester  白琪宇") signs nothing
            labelled = _CREATOR.match(o["text"]) or _HANDLER.match(o["text"]) or any(
                p is not o and abs(_mid(p) - _mid(o)) < 0.5 * h and 0 <= p["left"] - o["right"] < 4 * h for p in items)
            # the name read as a message of its own, set right as the phone's owner's are, heads nothing
            if name and not labelled and not any(r is not o for n in heads for r in n["rows"]):
                m["sender"], m["how"] = name, "signature"
                out[:] = [n for n in out if not any(n is k for k in heads)]
            break


def _signed_off(out, cues):
    """A note headed by one name and closed by another: "茹蕾 (design)" over the
    text, "Thank you!", then "—— Annora" set right under it. The closing name
    wrote it; the heading names whom it was for."""
    signers = [n for n in out if n["sender"] and n["how"] == "name_row" and not n["rows"] and n["anchor"] is not None]
    for n in signers:
        sign = n["anchor"]
        for m in out:
            if not (m["sender"] and m["how"] == "name_row" and m["rows"] and not m["own"]):
                continue
            last = m["rows"][-1]
            h = max(1.0, last["bottom"] - last["top"])
            left, right = min(r["left"] for r in m["rows"]), max(r["right"] for r in m["rows"])
            if rules.closing(last["text"], cues) and -0.3 * h <= sign["top"] - last["bottom"] < 2.5 * h \
                    and left + 2 * h < sign["left"] < right:
                m["sender"], m["how"] = n["sender"], "signature"
                out.remove(n)
                break


def messages(lines, roles, cues):
    """Messages [{"sender", "how", "rows", "confidence", "own", "quoted"}] from roles, in reading order.

    A message's text is the body lines under its sender row in the same
    column: side panels, lists and banners beside it never join it.
    """
    return read(lines, roles, cues)[0]


def read(lines, roles, cues):
    """(messages, names): the messages as messages() gives them, and the names
    label rows, bylines and mentions give ({"askers", "others"}, see _label_rows)."""
    items = []
    for line, labelled in zip(lines, roles):
        role, p = labelled[0], labelled[1]
        x0, y0, x1, y1 = _box(line)
        items.append({"text": line["text"].strip(), "left": x0, "top": y0, "right": x1, "bottom": y1,
                      "confidence": line.get("confidence", 1.0), "role": role, "p": p,
                      "edge": labelled[2] if len(labelled) > 2 else None})
    items = [i for i in items if i["text"]]
    items.sort(key=lambda i: ((i["top"] + i["bottom"]) / 2, i["left"]))
    width = max((i["right"] for i in items), default=0.0)
    _forwarded_mail(items)
    named = _label_rows(items, cues)
    _table_cells(items)
    _stacked_names(items)
    _doubted_names(items)
    _timed_names(items)
    _colon_heads(items)
    for it in items:
        # one's own messages sit on the right: a doubtful "own" on the left is
        # someone's (a bubble cut by the top edge, say)
        if it["role"] == "own" and it["p"] < 0.6 and it["left"] + it["right"] < width:
            it["role"] = "body"
    # A forwarded record holds a conversation: one "name：text" row taken for
    # a quote, with nothing quoted around it, is a message of its own.
    quoted = [it for it in items if it["role"] == "quote" and not _notice_label(it["text"], cues)]
    if len(quoted) == 1 and not _under_sender(items, quoted[0], cues):  # not a reply quoting someone
        quoted[0].update(role="body", alone=True)
    for it in items:
        # "祝勤发起了审批 · 刚刚" names who sent it, whatever the name's shape
        if sharer(it["text"]) and it["role"] in ("body", "meta") and rules.valid_name(clean_name(it["text"]), cues):
            it.update(role="sender", p=max(it["p"], 0.75))
    _mail_quotes(items, cues)
    _forwarded(items)
    _contact_cards(items)
    contact, present = "", None
    for it in items:
        if (it["role"] == "title" or _presence_over(items, it)) and names_person(it["text"], cues):
            contact = clean_name(it["text"])
            present = it if _presence_over(items, it) else None
            break
    out = []
    barriers = []  # (index in out, item): a title starts a new panel below it

    def current_for(it):
        """The latest message in the line's column, unless a title came between."""
        h = max(1.0, it["bottom"] - it["top"])
        columns = [k for k in range(len(out) - 1, -1, -1)
                   if _overlaps(out[k], it, 2 * h) and not (out[k]["own"] and out[k]["how"] != "own_header")]
        # a long line reaching into the next column belongs to the one it starts in
        aligned = [k for k in columns if it["left"] >= out[k]["left"] - 3 * h and it["left"] < out[k]["right"]]
        for k in (aligned or columns)[:1]:
            if any(b > k and _overlaps(t, it, 2 * h) for b, t in barriers):
                return None
            return out[k]
        return None

    for it in items:
        role = it["role"]
        h = max(1.0, it["bottom"] - it["top"])
        if role == "sender":
            name = clean_name(it["text"])
            if _sender_name(name, it["p"], cues):
                out.append(_new(it, name, "label" if it.get("label") else "name_row"))
                continue
            text = rules.fold(it["text"]).strip()
            timed = bool(name) and text.startswith(name) and _time_row(text[len(name):].strip(" ·•|"))
            if name and it["p"] < 0.9 and name.lower() not in _OWN_NAMES and not timed:
                role = "body"  # a doubtful name that reads as part of a request ("最晚周五下午")
            elif not name or name in rules.TITLES:
                continue  # a badge alone ("群主"): its name is the next line; "队长·8分钟前" under a name
            elif name.lower() in _OWN_NAMES:
                out.append(_new(it, "", "own_header", own=True))  # "我 10:13" heads one's own messages
                continue
            else:  # a sure sender row without a person's name, or a bot's with its time
                out.append(_new(it, "", "unread"))
                continue
        if role == "title":
            barriers.append((len(out), it))
            continue
        if role == "own":
            # a doubtful "own" line in line with someone's message under way is
            # part of it (a card on the right is not one's own bubble)
            current = current_for(it)
            last = current["rows"][-1] if current is not None and current["rows"] else None
            if it["p"] < 0.8 and last is not None and not current["own"] and current["sender"] \
                    and abs(last["left"] - it["left"]) < 0.6 * h and it["top"] - last["bottom"] < 1.5 * h:
                role = "body"
        if role == "own":
            out.append(_new(it, "", "", rows=[it], own=True))
            continue
        if role not in ("body", "quote"):
            continue
        colon = rules.split_sender(it["text"], cues, timed=True)
        if colon and colon[0].strip().lower() in _OWN_NAMES:
            continue  # "我：尺寸多少？" quotes one's own message
        current = current_for(it)
        if role == "quote":
            # a forwarded record's "name：text" rows: messages of their own, read
            # only when no one outside the record asks for anything
            if colon and _name_like(colon[0]):
                out.append(_new(it, colon[0], "colon", rows=[dict(it, text=colon[1])] if colon[1] else [], quoted=True))
            elif current is not None and current["how"] == "colon":
                current["rows"].append(it)
            continue
        # a row of a chat's log ("10:17 Talwyn Gilbey: …") starts a message of its own
        logged = bool(colon) and colon != rules.split_sender(it["text"], cues)
        if colon and _name_like(colon[0]) and rules.valid_name(colon[0], cues) \
                and (current is None or current["quoted"] or not current["rows"]
                     or current["sender"] == "" or it.get("alone") or logged):
            out.append(_new(it, _wrapped_name(out, it, colon[0]), "colon", rows=[dict(it, text=colon[1])] if colon[1] else []))
            continue
        if colon and _name_like(colon[0]) and not rules.valid_name(colon[0], cues):
            continue  # "Reminder: …", "Attendees: …": a window's notice, no one's message
        if current is not None and current["quoted"] and current["how"] == "colon" and _wraps(current, it):
            current["rows"].append(it)  # the quoted "name：text" row wraps on to this one
            continue
        if current is not None and current["quoted"]:
            current = _quote_host(out, current)  # a reply under the message it quotes is the replier's
        if current is None or current["quoted"]:
            current = _new(it, contact, "title" if contact else "")
            out.append(current)
        if current["own"]:
            it = dict(it, role="own")
        current["rows"].append(it)
        current["left"] = min(current["left"], it["left"])
        current["right"] = max(current["right"], it["right"])
    if present is not None:
        _one_to_one(out, present, contact)
    _previewed(out, items, cues)
    _sign(out, items, cues)
    _signed_off(out, cues)
    # A bubble cut by the screenshot's top edge lost its name: it is the next
    # sender's when only one's own messages come between.
    first = next((m for m in out if not m["own"]), None)
    if first is not None and not first["sender"] and first["how"] != "unread":
        following = [m for m in out[out.index(first) + 1:] if not m["own"]]
        if following and following[0]["sender"] and following[0]["how"] != "colon" \
                and _overlaps(first, following[0]["anchor"]):  # a name in another column heads nothing here
            first["sender"], first["how"] = following[0]["sender"], "next"
    for m in out:
        # a row that reaches as far right as the message's widest row wraps on to
        # the next (the bubble's or card's edge, when there is one, bounds it)
        edges = [r["edge"] for r in m["rows"] if r.get("edge") is not None]
        if edges and len(m["rows"]) > 1:
            m["bubble_right"] = min(max(edges), max(r["right"] for r in m["rows"]))
    return [m for m in out if m["rows"] or not m["own"]], named
