"""The line-role model (its evaluation and the shipped data) and the fields
read from lines whose roles are known."""

import json
import os
import sys
import tempfile
import unittest

import numpy
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from corvane_ocr import extract, roles, rules  # noqa: E402

CUES = rules.load_cues()
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def line(text, x, y, w=None, h=16):
    w = w if w is not None else 16 * len(text)
    return {"text": text, "confidence": 0.99, "box": [[x, y], [x + w, y], [x + w, y + h], [x, y + h]]}


def read(rows):
    """Fields and prediction of [(role, text, x, y)] lines."""
    lines = [line(text, x, y) for _, text, x, y in rows]
    return extract.read_roles(lines, [(role, 0.99) for role, _, _, _ in rows], CUES)


class ModelEvaluationTest(unittest.TestCase):
    def test_a_fixed_network_gives_fixed_probabilities(self):
        model = {"roles": ["a", "b"], "mean": [0.0, 0.0], "scale": [1.0, 2.0],
                 "layers": [{"w": [[1.0, 0.0], [0.0, 1.0]], "b": [0.0, 0.0]},
                            {"w": [[1.0, 0.0], [0.0, 1.0]], "b": [0.0, 0.5]}]}
        p = roles.predict(model, [[2.0, 0.0], [0.0, 4.0]])
        # tanh(2) = 0.9640 against 0.5: softmax gives 0.6140; tanh(2) + 0.5 = 1.4640 against 0
        self.assertAlmostEqual(float(p[0][0]), 0.61397, places=4)
        self.assertAlmostEqual(float(p[1][1]), 0.81214, places=4)
        self.assertEqual(roles.predict(model, []).shape, (0, 2))

    def test_the_shipped_model_fits_the_features(self):
        model = roles.load_model()
        self.assertEqual(model["roles"], roles.ROLES)
        self.assertEqual(model["features_version"], roles.FEATURES_VERSION)
        rows = roles.features([line("王珊珊", 10, 10), line("帮忙做一张海报", 20, 40)])
        self.assertEqual({len(r) for r in rows}, {len(model["mean"])})
        self.assertEqual(len(model["layers"][0]["w"]), len(model["mean"]))

    def test_a_model_of_other_features_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "role-model.json")
            with open(path, "w") as f:
                json.dump({"features_version": roles.FEATURES_VERSION + 1}, f)
            with self.assertRaises(ValueError):
                roles.load_model(path)

    def test_roles_on_a_drawn_group_chat(self):
        """Real glyphs, the line boxes as drawn: the shipped model names each line's role."""
        image = Image.new("RGB", (390, 520), (240, 240, 240))
        draw = ImageDraw.Draw(image)
        lines, want = [], []

        def text(x, y, t, size, colour, role):
            font = ImageFont.truetype(FONT, size, index=2)
            draw.text((x, y), t, font=font, fill=colour)
            box = draw.textbbox((x, y), t, font=font)
            lines.append({"text": t, "confidence": 0.99, "box": [[box[0], box[1]], [box[2], box[1]],
                                                                  [box[2], box[3]], [box[0], box[3]]]})
            want.append(role)

        draw.rectangle([0, 0, 390, 72], fill=(237, 237, 237))
        text(16, 6, "9:41", 13, (20, 20, 20), "chrome")
        text(130, 38, "设计需求群(12)", 17, (20, 20, 20), "title")
        draw.rectangle([0, 72, 390, 72], fill=(214, 214, 214))
        text(165, 90, "昨天 18:42", 12, (138, 138, 138), "time")
        draw.rounded_rectangle([10, 120, 46, 156], 4, fill=(78, 123, 217))
        text(58, 118, "王珊珊", 12, (138, 138, 138), "sender")
        draw.rounded_rectangle([56, 138, 300, 172], 6, fill=(255, 255, 255))
        text(66, 145, "帮忙做一张双十二活动海报", 15, (26, 26, 26), "body")
        draw.rounded_rectangle([250, 190, 334, 224], 6, fill=(149, 236, 105))
        draw.rounded_rectangle([344, 190, 380, 226], 4, fill=(229, 161, 23))
        text(262, 197, "好的收到", 15, (26, 26, 26), "own")
        got = [labelled[0] for labelled in roles.classify(lines, numpy.asarray(image, dtype=numpy.int16))]
        self.assertEqual(got, want)


class CleanNameTest(unittest.TestCase):
    def test_cases(self):
        """What a sender line names, also when it is a byline read without its spaces."""
        cases = [("发件人：李娜 <lina@corp.com>", "李娜"), ("From: Grace Lin", "Grace Lin"), ("Tony", "Tony"),
                 ("周可可>", "周可可"), ("李晓雯（市场部）", "李晓雯"), ("何俊 (电商组)", "何俊"), ("群主 王珊珊", "王珊珊"),
                 ("Tony Wu 10:36", "Tony Wu"), ("韦志强2hoursago", "韦志强"), ("廖美玲 3天前", "廖美玲"),
                 ("李娜 12-15 10:36", "李娜"), ("富知遥（店长）·08:40", "富知遥"),
                 ("Obadiah Saarinen (store manager) · 8:40", "Obadiah Saarinen"), ("管理员卢子涵12月15日下午3:05", "卢子涵"), ("闫怡子 | 品牌部", "闫怡子"),
                 ("Eric Park opened this issue 2 hours ago", "Eric Park"), ("2 hours ago", ""),
                 ("李娜 市场部", "李娜"), ("李娜市场部", "李娜"), ("市场部", "市场部"), ("Ryan-", "Ryan"),
                 ("Lucy Liu -", "Lucy Liu"), ("Vivian_2023", "Vivian_2023"), ("产品-罗佳", "产品-罗佳"),
                 ("祝红发起了审批·Yesterday 4:20 PM", "祝红"), ("凌泽提交于 2小时前", "凌泽"), ("俞振华wrote", "俞振华"),
                 ("甄甄沛新建了任务", "甄沛"), ("王丹丹", "王丹丹"), ("x Xandru", "Xandru"), ("s Shi Naiyan", "Shi Naiyan"), ("A Bo", "A Bo"), ("Peter Ng sharedthis withyou 12月15日下午3:05", "Peter Ng"),
                 ("置顶程春生", "程春生"), ("·宿月笙", "宿月笙"), ("●祝攸宁", "祝攸宁"), ("廉永康留", "廉永康"), ("田棣创建·禹弈最后编辑于2小时前", "田棣"), ("Winifred Farquhar 00:12:02", "Winifred Farquhar"), ("Pinned Zora", "Zora"), ("Pirned Winifred Drummond", "Winifred Drummond"), ("Ownerson Li", "Ownerson Li"), ("田棣创建", "田棣"), ("程梓潼通过邮件", "程梓潼"),
                 # a role after the name comes off; "王老师" is what that person is called
                 ("索岫讲师", "索岫"), ("龙向阳 队长", "龙向阳"), ("站长 李汐远", "李汐远"), ("兰炜Product owner", "兰炜"), ("严砚舟产品负责人", "严砚舟"),
                 ("Hyacinth Dalrymple Design", "Hyacinth Dalrymple"), ("王老师", "王老师"),
                 ("Petronella Yardley Practice manager", "Petronella Yardley"),
                 ("关荔，People team", "关荔"), ("Ann Lee, Marketing", "Ann Lee"), ("Liu, Grace", "Liu, Grace"),
                 ("胡松岚 客户", "胡松岚"), ("fx 周佑宁", "周佑宁"), ("fx   Ryker Kessler", "Ryker Kessler"),
                ("Emmerich Oakroyd in Marketing & design", "Emmerich Oakroyd"), ("Ann Lee in #design", "Ann Lee"),  # a feed's group
                ("Lin Ming", "Lin Ming"),
                # when a byline's person placed or wrote it
                ("Walpurga Matthey on 4 Sep,15:22", "Walpurga Matthey"), ("Aalin Crellin on 16 Oct at 14:05", "Aalin Crellin"),
                ("Beathag Munro today at 9:14 AM", "Beathag Munro"), ("Studio B at 19:00 confirmed", "Studio B at 19:00 confirmed"),
                ("Parthenia 14 Dec 2025,20:31", "Parthenia"), ("尹奇峰on 3 June at 22:14", "尹奇峰"), ("Decker 12", "Decker 12"),
                ("Lastedited by程若棋 3 Dec", ""), ("最后编辑：李娜", ""),
                 # a title or a workplace before or after the name, however the recogniser spaced it
                 ("Manager Stuart Cottingham", "Stuart Cottingham"), ("Station keeper Freja Fernsby", "Freja Fernsby"),
                 ("售后经理徐金生·10:15", "徐金生"), ("店长李泓宇", "李泓宇"), ("杨腾飞Club secretary", "杨腾飞"),
                 ("Dale Stokes Club secretary", "Dale Stokes"), ("Marjorie Kettering supervisor", "Marjorie Kettering"),
                 ("孙恒远Hi-Tech Park Branch", "孙恒远"), ("张桐语编辑", "张桐语"), ("周志远（Development&Reform）：", "周志远"),
                 ("一谷梁鸣玉，今天15:03", "谷梁鸣玉"), ("一虞启航，duty supervisor", "虞启航"),
                 # a role's words, a greeting or a phrase name no one
                 ("Head office", "Head office"), ("Hi Bethan,", "Hi Bethan,"), ("吴水生，", "吴水生,"),
                 ("转发自客户吴俊驰的留言", "转发自客户吴俊驰的")]
        for text, name in cases:
            with self.subTest(text=text):
                self.assertEqual(roles.clean_name(text), name)

    def test_bylines_name_who_sent_it(self):
        rows = [("康雅 给你发了一个文档", "康雅"), ("Bella Gao sent this to you", "Bella Gao"), ("来自 康雅 · 10:15", "康雅"),
                ("Shared with you by Bella Gao", "Bella Gao"), ("来自客户的需求，尺寸A3", ""), ("来自客户", ""),
                ("by Owen Patel", "Owen Patel"), ("by Friday", ""), ("柏安然新建了任务", "柏安然"),
                ("Sent in by Alaric Ngata", "Alaric Ngata"), ("Kalani Szymanski→@Brand studio", "Kalani Szymanski"),
                ("方凤仪 → @归稚鱼", "方凤仪"), ("英语→简体中文", ""), ("A3 → A4", ""), ("Benedikt asked:", "Benedikt"),
                ("瞿云舒写了备注", "瞿云舒"), ("Sent in by Bertram Chidozie, Events team", "Bertram Chidozie"),
                ("许仲谋提交的《宣传设计需求》", "许仲谋"), ("梁永红提问·3天前", "梁永红"), ("宰克勤发起", "宰克勤"),
                ("Konstantin posted an update · Dec 16", "Konstantin"), ("Update by Bertrand Xenakis", "Bertrand Xenakis"),
                ("Posted by Dec 14", ""), ("发起人：王娜", ""), ("许德馨 raised a print job", "许德馨"),
                ("侍麦冬started", "侍麦冬"), ("Ann started working on it", ""), ("由孙建伟添加·12月15日10:12", "孙建伟"),
                ("由徐恒远 发起·指派给 Zhao Ziqian", "徐恒远"), ("By Honorine Kennaway · last edited by 算黛西 3h ago", "Honorine Kennaway"),
                ("Requestfrom李言蹊", "李言蹊"), ("by Friday · 10:00", ""),
                # a post's meta row: the byline after the board's name, its separators kept or lost
                ("修表铺子交流·由 熊恒顺 发布·5小时前", "熊恒顺"), ("店主互助区·发帖人白雁书·9分钟前", "白雁书"),
                ("Ideas · Posted by Ann Lee · 2h", "Ann Lee"), ("Shop owners Posted by金雁书Yesterday 7:52PM", "金雁书"),
                ("Posted by朱观潮", ""), ("Stream schedule · week 51  Created by Paxton", ""), ("Notes · by Friday", ""),
                ("Lin Ming shared this with you", "Lin Ming"),
                # a note's or a card's activity line
                ("Jelle Beeby added a note", "Jelle Beeby"), ("龚韬墨left anote", "龚韬墨"), ("Peigi added this card to Requests", "Peigi"),
                ("Mairi Yin joined this card", ""), ("Jachen added an internal note· 20 min ago", "Jachen"),
                ("肖凛昭发来一条消息", "肖凛昭"), ("熊荆山shared afolderwithyou", "熊荆山"), ("柳莓予添加了3张照片", "柳莓予"), ("Ann Lee added 3 photos", "Ann Lee"),
                ("Leonora Cheveley uploaded a file", ""), ("Ann shared an album with you", "Ann"), ("肖凛昭 给你发来了2条新消息", "肖凛昭"), ("发来一条消息", ""),
                # an order's byline, with when it was placed
                ("肖玑然于9月4日15:22下单", "肖玑然"), ("由荀笙远于10月16日 下午2:05下单", "荀笙远"), ("于9月4日下单", ""),
                # an invite's byline
                ("纪菘宁邀请了你", "纪菘宁"), ("庞藤生 邀请您参加", "庞藤生"),
                # who added you to a shared album or a group
                ("强篱安拉你进了一个共享相册", "强篱安"), ("Tam Brodie added you to Club photos", "Tam Brodie")]
        for text, name in rows:
            with self.subTest(text=text):
                self.assertEqual(roles.clean_name(roles.sharer(text)) if roles.sharer(text) else "", name)

    def test_an_english_given_name_with_a_chinese_surname(self):
        for name, want in [("Freya 孙", True), ("Imogen 邴", True), ("Banner 图", False), ("Chapter 3", False),
                           ("Evangeline Bhattacharya", True), ("Designrequest", False)]:
            with self.subTest(name=name):
                self.assertEqual(rules.name_like(name), want)
        self.assertEqual(roles.sharer("Rory shared this notewithyou"), "Rory")
        self.assertEqual(roles.sharer("皇甫鹏与你共享了此笔记"), "皇甫鹏")
        self.assertEqual(roles.clean_name("柴芳提交"), "柴芳")
        self.assertEqual(roles.sharer("Reuben 湛 shared this note with you"), "Reuben 湛")

    def test_names_beyond_the_commonest_surnames(self):
        for name, like in [("葛荷蓉", True), ("裴慧巧", True), ("乔伟", True), ("俞滢", True), ("笪美华", True),
                           ("司徒振宇", True), ("慕容卫东", True), ("东方明珠", False),
                           ("安排一下", False), ("文件", False), ("颜色", False), ("包装", False), ("海报", False),
                           # surnames that start everyday words name where the text is not one of them
                           ("简芳", True), ("凌语嫣", True), ("左丘沁雪", True), ("傅雷", True), ("商机", False),
                           ("简单", False), ("凌晨三点", False), ("关于海报", False), ("单位", False),
                           ("相德顺", True), ("全含章", True), ("明韬", True), ("郇若水", True), ("淳于松涛", True),
                           ("相关", False), ("全部", False), ("明天见", False), ("原图", False), ("项目组", False), ("相簿", False),
                           ("太像样", False), ("太空房", False), ("太史慈", True), ("南北", False), ("南宫雪", True),  # "太" alone names no one
                           ("温桂澄", True), ("申坡禾", True), ("管骊雪", True), ("成雨杉", True), ("路驿帆", True),
                           ("申请设计", False), ("辛苦了", False), ("成品尺寸", False), ("管理员", False), ("路线图", False),
                           ("恽柏青", True), ("偃丝桐", True), ("迮词湄", True), ("俎岚泉", True)]:  # rarer surnames
            with self.subTest(name=name):
                self.assertEqual(rules.name_like(name), like)

    def test_a_title_names_a_person_only_without_a_group_sign(self):
        for text, person in [("周可可>", True), ("李晓雯（市场部）", True), ("设计需求对接群(12)", False),
                             ("# 设计需求", False), ("Design Team", False), ("市场部工作群", False)]:
            with self.subTest(text=text):
                self.assertEqual(roles.names_person(text, CUES), person)


class FieldsFromRolesTest(unittest.TestCase):
    """Line sets of the failure classes, their roles as the model gives them."""

    def test_mail_from_row_names_the_body(self):
        fields, p = read([("meta", "关于海报设计需求", 300, 20), ("sender", "发件人：李娜 <lina@corp.com>", 340, 60),
                          ("time", "12月15日 10:36", 700, 60), ("meta", "收件人：设计组", 340, 80),
                          ("meta", "主题：海报", 340, 100), ("body", "你好，", 300, 140),
                          ("body", "帮忙做一张新品海报，尺寸A2，周五前给我", 300, 170), ("meta", "赵磊", 40, 80)])
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("李娜", "A2", "周五前给我"))

    def test_tracker_comment_header_and_reply_links(self):
        fields, _ = read([("meta", "#512 详情页头图设计", 40, 20), ("sender", "韦志强 2 hours ago", 40, 60),
                          ("body", "这边要一个详情页头图，750x1000", 40, 90), ("meta", "回复 编辑", 40, 120),
                          ("sender", "Reply Edit", 40, 150), ("body", "收到", 40, 180)])
        self.assertEqual((fields["requester"], fields["size"], fields["title"]), ("韦志强", "750×1000", "详情页头图"))

    def test_a_banner_names_its_sender_not_its_app(self):
        fields, _ = read([("meta", "企业微信", 700, 40), ("time", "现在", 940, 40), ("sender", "何可晓", 700, 60),
                          ("body", "帮忙出一版店庆banner，1920x1080，明天下班前要", 700, 80)])
        self.assertEqual((fields["requester"], fields["size"]), ("何可晓", "1920×1080"))

    def test_a_group_banner_gives_the_name_before_the_colon(self):
        fields, _ = read([("meta", "钉钉", 700, 40), ("title", "设计需求对接群", 700, 60),
                          ("body", "何可晓：帮忙出一版店庆banner，A3", 700, 80)])
        self.assertEqual((fields["requester"], fields["size"]), ("何可晓", "A3"))

    def test_a_forwarded_record_leaves_the_ask_to_the_forwarder(self):
        fields, p = read([("title", "Ryan Wang", 180, 20), ("quote", "群聊的聊天记录", 60, 60),
                          ("quote", "徐可可：尺寸按之前的800x800", 60, 80), ("quote", "金然一：下周一上线", 60, 100),
                          ("body", "想请你做个中秋节海报", 60, 160), ("body", "规格900x383，本周五交", 60, 200),
                          ("own", "好的", 300, 240)])
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("Ryan Wang", "900×383", "本周五交"))

    def test_a_forwarded_record_alone_gives_its_own_sender(self):
        fields, _ = read([("title", "设计组(5)", 180, 20), ("quote", "群聊的聊天记录", 60, 60),
                          ("quote", "陈晓雨：展会易拉宝需要重新设计", 60, 80), ("quote", "陈晓雨：规格80cmx200cm", 60, 100),
                          ("quote", "刘洋：logo用新版的", 60, 120)])
        self.assertEqual((fields["requester"], fields["size"]), ("陈晓雨", "80cm×200cm"))

    def test_one_to_one_titles_with_chevrons_and_departments(self):
        for title, name in [("周可可>", "周可可"), ("李晓雯（市场部）", "李晓雯"), ("设计需求对接群(12)", "")]:
            with self.subTest(title=title):
                fields, _ = read([("title", title, 150, 20), ("body", "帮忙做一张门店易拉宝，80x180cm", 60, 80),
                                  ("body", "logo放右上角", 60, 110), ("own", "好的", 300, 150)])
                self.assertEqual(fields["requester"], name)
                self.assertEqual(fields["title"], "门店易拉宝")

    def test_a_label_row_is_no_sender(self):
        fields, _ = read([("sender", "王珊珊", 60, 40), ("body", "需求背景：双十二活动主图要换新版", 60, 70),
                          ("body", "尺寸800x800", 60, 100)])
        self.assertEqual((fields["requester"], fields["size"]), ("王珊珊", "800×800"))
        self.assertIn("需求背景", fields["brief"])

    def test_one_s_own_name_heads_one_s_own_messages(self):
        fields, _ = read([("sender", "Tony Wu 10:12", 60, 40), ("body", "我们需要一个公众号封面图", 60, 60),
                          ("sender", "我 10:13", 60, 90), ("body", "尺寸多少？A4吗", 60, 110),
                          ("sender", "Tony Wu 10:14", 60, 140), ("body", "900x383 px", 60, 160)])
        self.assertEqual((fields["requester"], fields["size"]), ("Tony Wu", "900×383"))

    def test_a_side_panel_s_names_stay_out_of_the_message(self):
        fields, _ = read([("sender", "卢子涵", 300, 40), ("meta", "群成员", 800, 40), ("body", "有个招聘长图要做", 300, 60),
                          ("title", "# 图片素材", 20, 70), ("body", "尺寸 A3", 300, 80), ("meta", "赵磊", 800, 80)])
        self.assertEqual((fields["requester"], fields["size"], fields["title"]), ("卢子涵", "A3", "招聘长图"))

    def test_a_chinese_label_run_into_a_latin_name(self):
        """The recogniser drops the space between a Chinese label and a Latin name; an English label
        is still no part of a longer word."""
        for text, creator, handler in [("发帖人Aneurin·3小时前", "发帖人", None), ("申请人Ann Lee", "申请人", None),
                                       ("负责人Ann Lee", None, "负责人"), ("●组织者 He Baokun", "组织者", None),
                                       ("Names to follow", None, None), ("Tomorrow 10:00", None, None),
                                       ("Authored", None, None),
                                       # a form's question in the polite form, a handler's label with what it handles
                                       ("您的姓名*", "您的姓名", None), ("现场对接人", None, "现场对接人")]:
            with self.subTest(text=text):
                found = [roles.match_label(pattern, roles.form_label(rules.fold(text)))[0] for pattern in (roles._CREATOR, roles._HANDLER)]
                self.assertEqual([m.group(0).strip() if m else None for m in found], [creator, handler])

    def test_a_label_row_s_value_names_who_asked(self):
        """"创建人 / Created by" rows with the name in a box of its own; the
        handler's row beside it names no one who asked."""
        for creator, handler, own_line in [("创建人", "负责人", False), ("Created by", "Assignee", False),
                                           ("创建人：", "负责人：", True), ("From:", "To:", False),
                                           ("发起方", "对接人", False), ("Submitted by", "Handled by", False),
                                           ("发件人：", "发给", True), ("发起：", "负责人：", True)]:
            with self.subTest(creator=creator):
                rows = [("meta", "迎宾牌设计", 660, 10)]
                if own_line:
                    rows += [("meta", creator + "任佳琪", 660, 40), ("sender", handler + "徐一鸣", 660, 70)]
                else:
                    rows += [("meta", creator, 660, 40), ("meta", "任佳琪", 860, 40), ("meta", handler, 660, 70),
                             ("sender", "徐一鸣", 860, 70)]
                rows += [("meta", "描述", 660, 100), ("body", "婚礼迎宾牌需要重新设计一下", 660, 130),
                         ("body", "做成750x1000", 660, 160)]
                fields, _ = read(rows)
                self.assertEqual((fields["requester"], fields["size"]), ("任佳琪", "750×1000"))

    def test_a_name_over_its_time_heads_a_comment_card(self):
        """Comment cards on the right: the name's line is not read as a sender
        by the model, the time under it says it is one; a doubtful "own" line
        inside the card is part of the comment."""
        rows = [("chrome", "一、活动背景", 100, 40), ("meta", "石俊（产品部）", 700, 40, 0.8),
                ("time", "12-15 10:36", 700, 60, 0.99), ("chrome", "二、时间安排", 100, 70),
                ("body", "Hi，中秋节海报要改一版", 700, 90), ("own", "宽750高1334的", 700, 112, 0.55),
                ("body", "明天中午前给我", 700, 134), ("meta", "Lucy Wu", 700, 180, 0.7),
                ("time", "2 hours ago", 700, 200, 0.99), ("body", "时间确认了吗？", 700, 230)]
        lines = [line(r[1], r[2], r[3]) for r in rows]
        fields, p = extract.read_roles(lines, [(r[0], r[4] if len(r) > 4 else 0.99) for r in rows], CUES)
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("石俊", "750×1334", "明天中午前给我"))

    def test_a_form_value_over_a_time_is_no_sender(self):
        fields, _ = read([("meta", "提交人", 60, 40), ("sender", "唐丹丹", 180, 40), ("meta", "审批人", 60, 70),
                          ("meta", "任美", 180, 70), ("meta", "提交时间", 60, 90), ("time", "12-15 10:36", 180, 90),
                          ("meta", "需求说明", 60, 130), ("body", "这边要一个展会背景板，尺寸A3", 60, 160)])
        self.assertEqual((fields["requester"], fields["size"]), ("唐丹丹", "A3"))

    def test_a_pop_up_s_message_over_a_chat(self):
        """A new-message pop-up over a chat's replies: its "name：text" row
        read as a quote keeps the lines it wraps on to, and a Latin name
        wrapped before its colon is read whole."""
        chat = [("sender", "武欣怡", 14, 80), ("body", "这个我看一下", 14, 100), ("sender", "Jason Li", 14, 138)]
        cases = [([("quote", "新消息", 100, 216), ("quote", "Sophie：我们需要一个公众号", 100, 244),
                   ("body", "封面图，尺寸：1920×1080", 100, 262), ("body", "本周内给我，下周一上线", 100, 280)],
                  ("Sophie", "1920×1080")),
                 ([("quote", "New message", 100, 216), ("quote", "Sophie: Could you make a", 100, 244),
                   ("body", "launch poster for us?", 100, 262), ("body", "宽3.6米高2.8米please，due Dec 20", 100, 280)],
                  ("Sophie", "3.6m×2.8m")),
                 ([("quote", "新消息", 100, 216), ("quote", "Sophie：我们需要一个公众号", 100, 244),
                   ("body", "封面图，尺寸：1920×1080", 100, 262), ("body", "本周内给我，下周一上线", 100, 280)],
                  ("Sophie", "1920×1080")),
                 ([("meta", "新消息", 100, 216), ("sender", "Ryan", 100, 240), ("body", "Xu：这边要一个店庆banner，", 100, 258),
                   ("body", "做成1200x628", 100, 276), ("body", "本周五交", 100, 294)],
                  ("Ryan Xu", "1200×628"))]
        for popup, want in cases:
            with self.subTest(want=want[0]):
                fields, _ = read(chat + popup)
                self.assertEqual((fields["requester"], fields["size"]), want)

    def test_a_lone_quoted_row_after_a_chat_message_is_a_message_of_its_own(self):
        fields, _ = read([("sender", "盛芬", 14, 139), ("body", "时间确认了吗？", 14, 160), ("meta", "New message", 100, 218),
                          ("quote", "牛芳敏：我们需要一个开业宣传", 100, 245), ("body", "单页", 100, 266),
                          ("body", "尺寸：1920×1080，最晚周五", 100, 286), ("body", "下午", 100, 307)])
        self.assertEqual((fields["requester"], fields["size"]), ("牛芳敏", "1920×1080"))

    def test_a_reply_quoting_an_earlier_message_is_the_replier_s(self):
        """"靳少卿" / a quote of 殷桂兰's message / his own ask under it: the ask is
        his, and the quote's words are no part of it."""
        fields, p = read([("sender", "殷桂兰", 110, 320), ("body", "周五前要的东西都发我", 128, 345),
                          ("sender", "靳少卿", 110, 400), ("quote", "殷桂兰：周五前要的东西都发我", 128, 425),
                          ("body", "开学季横幅麻烦你们帮个忙，1.2m×2.4m，本月25号前能出吗", 128, 443),
                          ("sender", "Marcus 单", 110, 500), ("body", "OK 我评估下工时", 128, 525)])
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("靳少卿", "1.2m×2.4m", "本月25号前能出吗"))

    def test_a_quoted_mail_is_its_writer_s(self):
        """A forward with the ask in the quoted mail: the quoted mail's writer
        asked, and the older mail quoted inside it is no part of it."""
        for header in ("揭雪松<u1709@qinghe.cn>于12月14日11:20 写道：", "在 2026年12月14日 11:20，揭雪松 <u1709@qinghe.cn>写道:",
                       "On Mon, Dec 14, 2026 at 11:20 AM, 揭雪松 <u1709@qinghe.cn> wrote:"):
            with self.subTest(header=header):
                fields, p = read([("sender", "郜念慈", 60, 20), ("body", "抄送设计部，揭雪松的需求请看下面", 60, 50),
                                  ("body", header, 60, 80), ("body", ">我们组要做荣誉证书模板，想请设计部支持", 60, 100),
                                  ("body", ">宽80cm高180cm的，明早十点前", 60, 120),
                                  ("body", ">在 2026年12月13日 16:31，Ingrid 周<ingrid@qinghe.cn>写道:", 60, 140),
                                  ("body", ">>请大家把需要的物料报上来，周五前", 60, 160)])
                self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("揭雪松", "80cm×180cm", "明早十点前"))
        fields, _ = read([("sender", "王娜", 60, 20), ("body", "他在群里写道：", 60, 50), ("body", "帮忙做一张海报，A3，周五前", 60, 70)])
        self.assertEqual(fields["requester"], "王娜")

    def test_a_mail_sent_on_is_its_forwarder_s(self):
        """The one who sends a mail on asks over it; the earlier mail's sender, in its header and
        under its text, is quoted, and the values the note asks for stay its own."""
        note = [("sender", "凤栖梧", 64, 150), ("time", "9月9日08:17", 303, 152), ("meta", "发给我、祁苇舟", 63, 170),
                ("body", "下面是管委会的通知，你先看看。", 16, 248),
                ("body", "能请设计做个园区导览册封面吗？幅面A4，", 16, 274), ("body", "9月27日上午十点前交到园里", 16, 298),
                ("body", "多谢！", 14, 329), ("sender", "凤栖梧", 13, 353), ("meta", "协会·秘书", 14, 374)]
        for marker in ("转发的邮件", "---------- Forwarded message ---------"):
            with self.subTest(marker=marker):
                sent_on = [("chrome", marker, 58, 408), ("sender", "发件人：岑望川<office@yuanlin.gov.cn>", 15, 425),
                           ("meta", "日期：2025年9月3日周三16:05", 16, 445), ("meta", "收件人：凤栖梧", 15, 479),
                           ("body", "各协会：请于9月20日前提交修订后的守则，排印一册。", 28, 509), ("sender", "岑望川", 27, 553)]
                fields, p = read(note + sent_on)
                self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("凤栖梧", "A4", "9月27日上午十点前交到园里"))

    def test_a_forwarded_message_in_a_one_to_one_chat_is_not_the_ask(self):
        """The contact's name over "在线" names the chat; a forwarded notice's
        "name：text" is the forwarded party's, and the contact asks under it."""
        fields, _ = read([("chrome", "赵淑贞", 78, 54), ("chrome", "在线", 78, 74), ("quote", "转发的消息", 20, 161),
                          ("body", "阎北辰：下周展会的展位号是B-12，物", 20, 181), ("body", "料清单我晚点发。", 20, 199),
                          ("body", "需要排一个产品说明书内页", 20, 245), ("body", "大小3m×2.5m", 20, 285),
                          ("body", "最好三天内", 20, 328), ("own", "收到，我问下排期", 248, 377)])
        self.assertEqual((fields["requester"], fields["size"]), ("赵淑贞", "3m×2.5m"))

    def test_a_forwarded_message_under_its_writer_s_name_is_quoted(self):
        """"Forwarded from 彭骋宇 · Customer care" heads what she wrote, not a message of hers:
        the ask under it is the chat's sender's."""
        rows = [("sender", "Clementina 10:02 AM", 360, 280), ("body", "Hi, quick one for you", 360, 307),
                ("sender", "Forwarded from 彭骋宇 · Customer care", 376, 341),
                ("body", "From renter Bertilda Shafto: nobody told me to photograph the car", 371, 369),
                ("body", "Could the studio make us a tariff lightbox? 3.6 m wide by 1.2 m tall", 359, 408),
                ("sender", "Heledd Ostler 10:21 AM", 357, 464), ("body", "Sure, send me a photo", 361, 492)]
        messages, _ = roles.read([line(text, x, y) for _, text, x, y in rows], [(role, 0.99) for role, _, _, _ in rows], CUES)
        asked = [m["sender"] for m in messages for r in m["rows"] if "lightbox" in r["text"]]
        self.assertEqual(asked, ["Clementina"])
        self.assertNotIn("彭骋宇", [roles.clean_name(m["sender"] or "") for m in messages])

    def test_a_contact_card_in_a_chat_is_nobody_s_message(self):
        """A card passed on in a one-to-one chat, its name over its number: the contact asks, not the card."""
        def senders(rows):
            messages, _ = roles.read([line(text, x, y) for _, text, x, y in rows], [(role, 0.99) for role, _, _, _ in rows], CUES)
            return [m["sender"] for m in messages if m["sender"]]

        for number in ("手机13570786883", "广告制作·13966075506"):
            with self.subTest(number=number):
                self.assertNotIn("叶耘田", senders([("title", "姚椿龄", 167, 36), ("body", "师傅你好，我是上次朋友介绍的", 68, 138),
                                                  ("sender", "叶耘田", 117, 240), ("time", number, 119, 258),
                                                  ("body", "叶耘田是跟我跑单的，有事也能找他", 66, 337),
                                                  ("body", "我们师傅想要个上门疏通服务名片，A6", 68, 482), ("own", "收到", 253, 578)]))
        # a message that is a long number is still his
        self.assertEqual(senders([("sender", "叶耘田", 117, 240), ("body", "订单号 2025121500012，帮忙做个A6名片", 119, 258)]), ["叶耘田"])

    def test_an_organiser_and_a_form_s_submitter_name_who_asked(self):
        rows = [[("meta", "聊一下周边贴纸", 70, 90), ("sender", "会议室B2-03", 70, 150), ("body", "卓知夏组织者", 100, 180),
                 ("body", "卓慕白已接受", 100, 240), ("body", "周边贴纸得重做一版，A1竖版", 70, 300)],
                [("sender", "Formbot <no-reply@forms.io>", 100, 40), ("body", "You have a new form submission:", 100, 80),
                 ("meta", "Your name", 100, 110), ("body", "Kenji Fischer", 100, 130), ("meta", "Request", 100, 160),
                 ("body", "I'd like to order a webinar thumbnail, A3", 100, 180)]]
        rows += [[("meta", "Loyalty card chat", 560, 100), ("time", "Wed, Dec 16 · 1:30 - 2:30 PM", 560, 128),
                  ("sender", "Nadia Petrov (organizer)", 560, 160), ("meta", "Guests: Rohan, 厍晗", 560, 184),
                  ("meta", "Notes", 560, 216), ("body", "Could we get a loyalty card designed? 1350 x 1080", 560, 240)],
                 [("meta", "Kickoff: name badge", 100, 130), ("time", "Tomorrow 10:00 - 11:00 AM", 100, 185),
                  ("sender", "Room Maple", 100, 225), ("meta", "Host:简星河", 100, 278), ("sender", "Attendees (4)", 100, 325),
                  ("body", "Requesting a name badge, size is A5 landscape", 100, 556)]]
        for screen, want in zip(rows, ["卓知夏", "Kenji Fischer", "Nadia Petrov", "简星河"]):
            with self.subTest(want=want):
                fields, _ = read(screen)
                self.assertEqual(fields["requester"], want)

    def test_a_post_shared_into_a_one_to_one_chat_is_not_its_author_s_ask(self):
        fields, _ = read([("sender", "桑岚", 962, 40), ("time", "@yuzu80·5 分钟前在线", 965, 58),
                          ("meta", "霍采薇", 283, 217), ("meta", "哈哈哈哈 太真实了", 281, 259), ("sender", "Greta", 951, 272),
                          ("meta", "新作品集更新啦", 886, 428), ("body", "冒昧打扰～是Greta介绍我来的", 891, 523),
                          ("body", "想请设计帮忙出一版H5 长页面，输出720×1560", 891, 607),
                          ("own", "收到，今天先出线稿", 2230, 709)])
        self.assertEqual((fields["requester"], fields["size"]), ("桑岚", "720×1560"))

    def test_a_thread_s_unnamed_head_is_its_message_in_the_chat(self):
        fields, p = read([("sender", "凌语嫣", 60, 40), ("body", "想麻烦设计同学做一下开学季横幅", 60, 62),
                          ("sender", "陈少卿", 60, 100), ("body", "这个我来跟", 60, 122),
                          ("body", "想麻烦设计同学做一下开学季横幅", 700, 62), ("body", "这周日前给我", 700, 84)])
        self.assertEqual(fields["requester"], "凌语嫣")
        self.assertIn("这周日前给我", p["deadline"])

    def test_a_clear_ask_without_a_sender_before_a_named_note(self):
        fields, p = read([("meta", "买家：宋煜", 913, 228), ("sender", "买家留言", 232, 421),
                          ("body", "我们要上外卖门头图，请设计同学支持，截稿下周五", 230, 445), ("sender", "商家备注", 231, 508),
                          ("body", "仇煜：已转给@韩念真跟进，素材在网盘", 231, 538)])
        self.assertEqual((fields["requester"], p["deadline"]), ("宋煜", "截稿下周五"))

    def test_a_doubted_name_over_a_message_in_a_column_of_name_rows_heads_it(self):
        rows = [("sender", 1.0, "林靖", 59, 105), ("body", 0.99, "空调遥控器在谁那", 67, 133), ("sender", 0.73, "郭望舒", 59, 172),
                ("chrome", 0.55, "司徒振宇", 59, 433), ("body", 1.0, "提个需求，小程序图标，1350x1080", 67, 462),
                ("body", 1.0, "大小，本周五18点前要看到初稿", 67, 484), ("sender", 1.0, "蔺子昂", 58, 569),
                ("body", 1.0, "@司徒振宇我来认领", 66, 598)]
        fields, _ = extract.read_roles([line(t, x, y) for _, _, t, x, y in rows], [(r, p) for r, p, _, _, _ in rows], CUES)
        self.assertEqual(fields["requester"], "司徒振宇")

    def test_a_conversation_s_preview_in_the_list_names_its_contact(self):
        fields, _ = read([("chrome", "Freya", 1128, 108), ("time", "Today 10:21 AM", 1092, 178),
                          ("meta", "Camille Varga", 108, 199), ("meta", "Sent you the weekly report", 106, 239),
                          ("body", "Hey, got a sec?", 720, 242), ("own", "Sure", 1660, 309),
                          ("body", "Could we get a gift card designed?", 718, 371), ("meta", "Freya", 106, 442),
                          ("body", "1000x1000 format", 720, 443), ("body", "Could we get a gift card designed?", 105, 461),
                          ("body", "before the holidays would be great", 721, 504), ("own", "Sketches tomorrow", 1508, 580)])
        self.assertEqual((fields["requester"], fields["size"]), ("Freya", "1000×1000"))

    def test_a_name_with_its_time_on_one_row_heads_the_text_under_it(self):
        rows = [("time", 0.8, "Jiang Ruohan 刚刚", 1599, 328), ("body", 0.99, "产品对比图这边得劳烦你们，按720×1560出", 1580, 348),
                ("body", 1.0, "图，周三上午十点前可以吗", 1580, 368), ("sender", 0.98, "Anika", 1610, 453),
                ("body", 0.98, "收到，今天先出线稿", 1613, 493)]
        fields, _ = extract.read_roles([line(t, x, y) for _, _, t, x, y in rows], [(r, p) for r, p, _, _, _ in rows], CUES)
        self.assertEqual(fields["requester"], "Jiang Ruohan")
        # one Latin word beside a time is as often an app's name
        rows = [("time", 0.8, "Relay · now", 100, 40), ("body", 0.99, "Banner for the launch, 1200x628 by Friday", 100, 62)]
        fields, _ = extract.read_roles([line(t, x, y) for _, _, t, x, y in rows], [(r, p) for r, p, _, _, _ in rows], CUES)
        self.assertNotEqual(fields["requester"], "Relay")
        # a call's chat: each message headed by whom it was said to
        for head in ("Corsin to Everyone", "邢崇岭 对 所有人", "Seraina Taugwalder 对所有人"):
            with self.subTest(head=head):
                rows = [("meta", 0.85, "甘巍然 对 所有人", 1345, 92), ("body", 0.99, "我这边能听清", 1345, 120),
                        ("meta", 0.8, head, 1345, 182), ("body", 0.99, "Could design do us a hut supply poster, A3, by Friday?", 1345, 210),
                        ("meta", 0.85, "你对所有人", 1346, 300), ("body", 0.99, "好的", 1346, 328)]
                fields, _ = extract.read_roles([line(t, x, y) for _, _, t, x, y in rows], [(r, p) for r, p, _, _, _ in rows], CUES)
                self.assertEqual(fields["requester"], roles.clean_name(head))

    def test_a_role_and_time_under_a_name_leave_the_message_its(self):
        fields, _ = read([("sender", "濮阳松涛", 90, 425), ("sender", "教练·刚刚", 90, 450),
                          ("body", "周四训练改到晚上八点，带好护腿板。", 90, 490), ("sender", "龙向阳", 90, 580),
                          ("sender", "队长·8分钟前", 90, 604), ("body", "看能不能帮我们做新赛季队服，尺寸需", 90, 643),
                          ("body", "要88×55mm，1月6号上午就要挂出去", 90, 675)])
        self.assertEqual(fields["requester"], "龙向阳")

    def test_a_name_and_colon_alone_heads_the_note_under_it(self):
        heads = [("发布日期", 76), ("渠道", 253), ("负责人", 841), ("设计需求", 1033), ("状态", 1420)]
        rows = [("meta", text, x, 237) for text, x in heads]
        rows += [("meta", text, x, 369) for text, x in (("12/7周一", 76), ("视频号", 253), ("冯鹏", 841), ("课程海报", 1033),
                                                         ("待设计", 1424))]
        rows += [("meta", "令狐彬：", 1617, 381), ("body", "可以帮忙做张课程海报吗？截稿这周四", 1617, 415)]
        fields, p = read(rows)
        self.assertEqual((fields["requester"], p["deadline"]), ("令狐彬", "截稿这周四"))

    def test_a_window_s_notice_is_no_one_s_message(self):
        fields, p = read([("sender", "高海生", 60, 40), ("body", "Lift B is out of service", 60, 62),
                          ("body", "Reminder: timesheets due Friday", 60, 100), ("sender", "Ayesha Kaminski", 60, 140),
                          ("body", "Any bandwidth for a recruitment poster? Spec is 3000 x 1000 px", 60, 162)])
        self.assertEqual(fields["requester"], "Ayesha Kaminski")
        self.assertNotIn("timesheets", fields["brief"])

    def test_a_name_in_another_column_heads_no_text_without_a_sender(self):
        """A sticky note's text with its author far below, beside another
        note's "作者：芮少卿": the other note's author asked for nothing."""
        messages, _ = roles.read([line("求一个员工名片，1280×720 px，下周三下班前要", 72, 108), line("作者：芮少卿", 640, 283)],
                                 [("body", 0.99), ("sender", 0.99)], CUES)
        self.assertEqual([m["sender"] for m in messages if m["rows"]], [""])

    def test_a_byline_read_without_its_space_still_names(self):
        fields, _ = read([("body", "brochure设计", 46, 127), ("sender", "Posted byTony·上午9:30", 44, 172),
                          ("meta", "Assignee", 45, 213), ("sender", "Lucy", 210, 213), ("meta", "Dimensions", 47, 258),
                          ("body", "800x800", 209, 258), ("sender", "Description", 46, 349),
                          ("body", "Could you make a brochure cover for us?", 47, 389), ("sender", "姚涵3天前", 46, 434),
                          ("body", "@Lucy Looks good", 48, 473)])
        self.assertEqual((fields["requester"], fields["size"]), ("Tony", "800×800"))

    def test_a_byline_heads_what_follows_whatever_the_name_s_shape(self):
        """A byline read as body or meta still names the sender: 祝 starts
        everyday words too, so 祝勤 alone is not read as a name."""
        for role in ("body", "meta"):
            with self.subTest(role=role):
                fields, _ = read([("meta", "海报设计", 50, 93), (role, "祝勤发起了审批·刚刚", 50, 141),
                                  ("meta", "抄送", 50, 179), ("body", "包萍", 215, 179), ("meta", "Description", 50, 318),
                                  ("body", "有个中秋节海报要做，尺寸A3", 50, 358), ("sender", "岳菊兰3天前", 50, 403),
                                  ("body", "@包萍收到", 50, 438)])
                self.assertEqual((fields["requester"], fields["size"]), ("祝勤", "A3"))

    def test_a_latin_name_read_without_its_space_still_names(self):
        rows = [("meta", "DES-75 poster设计", 40, 20, 0.8), ("sender", "TonySmith3天前", 40, 60, 0.56),
                ("body", "Please design a launch poster", 40, 90, 0.99), ("body", "800x800 please, by Friday EOD", 40, 120, 0.99),
                ("sender", "Eric Li", 80, 170, 0.99), ("time", "刚刚", 240, 170, 0.99), ("body", "收到，今天排期", 80, 200, 0.99)]
        lines = [line(r[1], r[2], r[3]) for r in rows]
        fields, _ = extract.read_roles(lines, [(r[0], r[4]) for r in rows], CUES)
        self.assertEqual((fields["requester"], fields["size"]), ("TonySmith", "800×800"))


class RequesterDoubtTest(unittest.TestCase):
    """A name that is not clearly the asker's is left empty and the prediction
    says why; a clear one is kept."""

    def test_doubtful_names_are_left_out(self):
        ask = [("body", "帮忙做一张年会邀请函", 60, 70), ("body", "尺寸A3，周五前", 60, 100)]
        rows = [
            # the only name beside the request is the assignee's
            ("handler", [("meta", "负责人：徐一鸣", 400, 10), ("sender", "徐一鸣", 60, 40)] + ask, "handler", "徐一鸣"),
            # the request is written by someone "@"-mentioned elsewhere
            ("mentioned", [("sender", "徐一鸣", 60, 40)] + ask + [("body", "@徐一鸣 你看下", 60, 130)],
             "handler", "徐一鸣"),
            # a label names the asker, a commenter writes a vague line
            ("conflict", [("meta", "发起人：任佳琪", 60, 10), ("sender", "徐一鸣", 60, 200),
                          ("body", "这个海报谁跟一下", 60, 230)], "conflict", "徐一鸣"),
            # two people write and neither asks clearly
            ("contested", [("sender", "徐一鸣", 60, 40), ("body", "这个海报要改吗", 60, 70),
                           ("sender", "任佳琪", 60, 110), ("body", "海报看一下", 60, 140)], "contested", "徐一鸣"),
        ]
        for name, fixture, doubt, candidate in rows:
            with self.subTest(name=name):
                fields, p = read(fixture)
                self.assertEqual((fields["requester"], p["requester"]), ("", ""))
                self.assertEqual((p["requester_evidence"], p["requester_needs_review"]), ("ambiguous", True))
                self.assertEqual((p["requester_doubt"], p["requester_candidate"]), (doubt, candidate))
                self.assertTrue(fields["title"])  # the rest of the request is still read

    def test_a_reply_mentioning_the_asker_leaves_no_doubt_unless_a_byline_names_another(self):
        chat = [("sender", "Lars", 60, 40), ("body", "Can design whip up a gift card? 1350 x 1080, by Friday", 60, 62),
                ("sender", "罗旭东", 60, 110), ("body", "@Lars 收到，明天给你方向稿", 60, 132)]
        self.assertEqual(read(chat)[0]["requester"], "Lars")
        card = [("sender", "Posted by 邹燕丹 · 3分钟前", 49, 141), ("sender", "Grace Wang", 217, 183), ("meta", "Size", 48, 224),
                ("body", "750 x 1000", 218, 227), ("meta", "描述", 50, 317), ("body", "Could you make a homepage banner for us?", 51, 358),
                ("sender", "覃宇 2 days ago", 52, 403), ("body", "@Grace Wang Any update?", 52, 442)]
        self.assertNotEqual(read(card)[0]["requester"], "Grace Wang")
        owner = [("sender", "Shared by Grace · 12月15日下午3:05", 31, 114), ("meta", "Owner", 31, 141), ("sender", "程萱浩", 139, 140),
                 ("meta", "Size", 30, 168), ("body", "宽1080高1920", 141, 168), ("meta", "描述", 29, 230),
                 ("body", "Could you make a launch poster for us?", 31, 257)]
        self.assertEqual(read(owner)[0]["requester"], "Grace")

    def test_clear_names_are_kept(self):
        rows = [
            # a clear request beside a labelled creator: the writer asks
            ("clear request", [("meta", "创建人", 60, 10), ("meta", "任佳琪", 180, 10), ("sender", "徐一鸣", 60, 40),
                               ("body", "帮忙做一张年会邀请函，尺寸A3，周五前", 60, 70)], "徐一鸣", "supported"),
            ("byline", [("meta", "Grace Liu shared this with you", 60, 10), ("body", "海报看一下", 60, 40),
                        ("sender", "Tony Wu", 60, 80), ("body", "收到", 60, 110)], "Grace Liu", "supported"),
            ("chinese byline", [("meta", "任佳琪 共享给你", 60, 10), ("body", "海报看一下", 60, 40)], "任佳琪", "supported"),
            ("one writer", [("sender", "徐一鸣", 60, 40), ("body", "这个海报要改吗", 60, 70)], "徐一鸣", "supported"),
        ]
        for name, fixture, requester, evidence in rows:
            with self.subTest(name=name):
                fields, p = read(fixture)
                self.assertEqual((fields["requester"], p["requester_evidence"]), (requester, evidence))
                self.assertNotIn("requester_doubt", p)

    def test_a_name_with_a_letter_read_as_a_digit_is_none(self):
        for name, valid in [("Amy 5mith", False), ("0livia", False), ("Amy Smith", True), ("Vivian_2023", True)]:
            with self.subTest(name=name):
                self.assertEqual(rules.valid_name(name, CUES), valid)

    def test_window_labels_are_no_names(self):
        for label in ["Description", "Inbox", "Posted Dec 14", "收件箱", "评论", "Item", "最后编辑", "Pinned", "Reminder", "Room Maple",
                      "买家留言", "Send", "Orders", "Designing", "Approvals", "Note from buyer", "华南大区"]:
            with self.subTest(label=label):
                self.assertFalse(rules.valid_name(label, CUES))
                fields, _ = read([("sender", label, 60, 40), ("body", "帮忙做一张海报，尺寸A3", 60, 70)])
                self.assertEqual(fields["requester"], "")


class LabelValueTest(unittest.TestCase):
    """Values in no message: label rows beside or over their values complete the request."""

    def test_a_card_s_rows_give_the_size_and_the_deadline(self):
        fields, p = read([("meta", "负责人", 60, 10), ("meta", "徐一鸣", 200, 10), ("meta", "规格", 60, 40),
                          ("meta", "90×54mm", 200, 40), ("meta", "Due", 60, 70), ("meta", "by Friday EOD", 200, 70),
                          ("sender", "任佳琪", 60, 120), ("body", "帮忙做一张会员卡", 60, 150)])
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("任佳琪", "90mm×54mm", "by Friday EOD"))

    def test_a_sheet_s_header_row_names_the_values_under_it(self):
        heads = [("需求人", "任佳琪"), ("物料", "门店易拉宝"), ("尺寸", "80×180cm"), ("截止", "周四前出初稿"), ("负责人", "徐一鸣")]
        rows = [("meta", head, 60 + 200 * k, 40) for k, (head, _) in enumerate(heads)]
        rows += [("body", value, 60 + 200 * k, 80) for k, (_, value) in enumerate(heads)]
        fields, p = read(rows)
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("任佳琪", "80cm×180cm", "周四前出初稿"))

    def test_a_sheet_s_header_label_beside_another_label_names_its_column(self):
        """"Raised by" with "Status" right of it: the cell under it in the row that asks, not the next label."""
        heads = ["Date", "Floor", "Needs", "Size", "Needed by", "Raised by", "Status"]
        table = [("12/15", "Studio B", "Two extra ring lights", "", "", "Tenley Stroud", "Done"),
                 ("12/17", "Studio A", "We're after a host cue board", "3.5m x 2.2m", "by Friday", "Ryker Kessler", "Open")]
        rows = [("meta", head, 60 + 200 * k, 40) for k, head in enumerate(heads)]
        rows += [("meta", cell, 60 + 200 * k, 90 + 40 * r) for r, cells in enumerate(table) for k, cell in enumerate(cells) if cell]
        fields, p = read(rows)
        self.assertEqual((fields["requester"], fields["size"]), ("Ryker Kessler", "3.5m×2.2m"))

    def test_a_greeting_over_a_note_names_whom_it_is_written_to(self):
        for opening, sender in [("贺听潮，早：", ""), ("贺听潮：", "贺听潮")]:
            with self.subTest(opening=opening):
                msgs = roles.messages([line(opening, 60, 40), line("想托设计部赶一份夜钓灯促销易拉宝", 60, 70)],
                                      [("body", 0.9), ("body", 0.9)], CUES)
                self.assertEqual([m["sender"] for m in msgs if m["rows"]], [sender])

    def test_a_sheet_whose_rows_all_have_sizes_names_the_row_that_asks(self):
        heads = ["档口", "物料内容", "尺寸", "要货日期", "需求人", "设计", "进度"]
        table = [("A-06", "价目表灯箱换片", "60×90cm", "1/06", "蔡渔舟", "林舟航", "已完成"),
                 ("B-14", "满减活动吊旗", "40×60cm", "1/07", "柯鲜蓉", "林舟航", "制作中"),
                 ("B-32", "年货节档口横额能帮忙排一下吗？", "1220×3650mm", "1月9日前", "翁渔舟", "林舟航", "待排期")]
        xs = [40, 120, 560, 720, 900, 1060, 1200]
        rows = [("meta", head, x, 40) for head, x in zip(heads, xs)]
        rows += [("meta", cell, x, 80 + 32 * r) for r, cells in enumerate(table) for cell, x in zip(cells, xs)]
        fields, _ = read(rows)
        self.assertEqual(fields["requester"], "翁渔舟")

    def test_a_record_s_other_rows_are_fields_not_senders(self):
        """A record whose label column names who asked: the technician's row above the request's text
        does not send it."""
        fields, _ = read([("meta", "申请人", 60, 40), ("sender", "阎棣华", 200, 40), ("meta", "处理人", 60, 70),
                          ("sender", "汪萱草", 200, 70), ("meta", "上门技术员", 60, 100), ("sender", "薛石泉", 200, 100),
                          ("meta", "需求说明", 60, 130), ("body", "想请你们帮忙设计一个除虫作业告示卡", 200, 130),
                          ("body", "尺寸A5", 200, 160)])
        self.assertEqual((fields["requester"], fields["size"]), ("阎棣华", "A5"))

    def test_a_sheet_s_last_column_names_the_value_of_the_row_that_asks(self):
        heads = ["事项", "说明", "发起人", "尺寸", "截止"]
        table = [("订种子", "番茄、豆角", "王茉衣", "", ""), ("浇水排班告示", "想麻烦你做一下浇水排班告示", "赵杏雨", "A3", "后天中午")]
        rows = [("meta", head, 60 + 220 * k, 40) for k, head in enumerate(heads)]
        rows += [("body", cell, 60 + 220 * k, 120 + 60 * r) for r, cells in enumerate(table) for k, cell in enumerate(cells) if cell]
        fields, p = read(rows)
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("赵杏雨", "A3", "后天中午"))


    def test_a_form_s_fields_under_their_labels(self):
        for size_label, due_label, due in [("尺寸／规格", "期望上线时间", "12月23日"), ("成品尺寸", "交付日期", "节前"),
                                           ("Size / format", "Needed by", "Friday"), ("Dimensions", "Target date", "Dec 23"),
                                           ("Size", "Artwork due", "23 Dec"), ("规格", "需用日期", "12月28日")]:
            with self.subTest(due_label=due_label):
                fields, p = read([("meta", "提交人", 60, 10), ("body", "邰晗", 60, 32), ("meta", "需要什么", 60, 70),
                                  ("body", "活动签到墙需要美化一下", 60, 92), ("meta", size_label, 60, 130),
                                  ("body", "宽45cm 高60cm", 60, 152), ("meta", due_label, 60, 190), ("body", due, 60, 212)])
                self.assertEqual((fields["requester"], fields["size"], p["deadline"]), ("邰晗", "45cm×60cm", due))

    def test_a_table_s_column_names_the_open_row_or_the_asking_row(self):
        heads = ["ID", "Title", "Requester", "Handler", "Status"]
        xs = [30, 120, 560, 740, 900]
        table = [[("#3097", "Gift card", "Gwen Beaumont", "Ines Ma", "Triage"),
                  ("#3955", "Onboarding illustration", "Theo Henriksen", "Camille Sorensen", "Done")],
                 [("#3709", "Loyalty card", "Declan Hollis", "Ines Ma", "In progress")]]
        rows = [("meta", head, x, 88) for head, x in zip(heads, xs)]
        y = 124
        for block, opened in zip(table, (True, False)):
            for cells in block:
                rows += [("meta", cell, x, y) for cell, x in zip(cells, xs)]
                y += 38
            if opened:  # the last row of the first block is open to show its text
                rows += [("meta", "Details", 60, y), ("body", "Could we get an onboarding illustration? 1000x1000", 60, y + 22),
                         ("meta", "Attachments: refs.zip", 60, y + 50)]
                y += 90
        fields, _ = read(rows)
        self.assertEqual(fields["requester"], "Theo Henriksen")
        # a list of rows none of which is open names no one
        closed = [r for r in rows if r[1] not in ("Details", "Attachments: refs.zip") and not r[1].startswith("Could")]
        closed = [(role, text, x, y if y < 200 else y - 90) for role, text, x, y in closed]
        self.assertNotIn(read(closed)[0]["requester"], ["Gwen Beaumont", "Theo Henriksen", "Declan Hollis"])
        # the one row that carries the ask's size and deadline
        heads = [("发起人", "赵静洋", "曾珊"), ("物料", "长图", "菜单"), ("尺寸", "1920×1080", ""), ("截止", "本周五交", ""),
                 ("负责人", "Mia Park", "Leo Wang")]
        rows = [("meta", head[0], 60 + 170 * k, 40) for k, head in enumerate(heads)]
        rows += [("body", head[r], 60 + 170 * k, 40 + 30 * r) for r in (1, 2) for k, head in enumerate(heads) if head[r]]
        fields, p = read(rows)
        self.assertEqual((fields["requester"], fields["size"]), ("赵静洋", "1920×1080"))

    def test_of_several_dated_rows_the_one_that_asks_for_work_names_the_asker(self):
        # meeting minutes' action items: every row has a due date, one asks for a poster
        heads = [("Item", 232), ("Brought up by", 526), ("Owner", 689), ("Due", 809)]
        rows = [("meta", head, x, 530) for head, x in heads]
        for k, cells in enumerate([("Collect the sign-up list", "Tamsin", "@Barnaby", "Next week"),
                                   ("Update the budget sheet", "Hamish", "@Florian Farrow", "Ongoing"),
                                   ("Would someone be able to design a poster?", "Leopold", "@Lachlan Iwasaki",
                                    "within 72 hours")]):
            rows += [("meta", cell, x, 565 + 35 * k) for cell, (_, x) in zip(cells, heads)]
        lines = [line(text, x, y, w=8 * len(text)) for _, text, x, y in rows]
        _, names = roles.read(lines, [(role, 0.99) for role, _, _, _ in rows], CUES)
        self.assertEqual(names["askers"], ["Leopold"])

    def test_a_meeting_s_chair_and_note_taker_are_no_askers(self):
        for label in ("Chair", "Facilitator", "Notes by", "记录人", "主持", "Watching", "Followers", "关注人"):
            with self.subTest(label=label):
                _, names = roles.read([line(label, 187, 218, w=8 * len(label)), line("Hamish Prescott", 278, 218, w=120)],
                                      [("meta", 0.99), ("sender", 0.99)], CUES)
                self.assertNotIn("Hamish Prescott", names["askers"])
                self.assertIn("Hamish Prescott", names["handlers"])

    def test_a_role_under_a_name_in_a_list_of_people_is_that_name_s_caption(self):
        # an event's guests: each name with its role or answer right under it
        guests = [("Lorcan Abiodun", 218), ("Organiser", 246), ("Nerys Ishikawa", 297), ("Yes", 329),
                  ("Dorothea Oduro", 380), ("Awaiting", 409)]
        rows = [("meta", "Kick-off: Hoarding graphic", 91, 122), ("meta", "Description", 93, 445),
                ("body", "Could I borrow a designer for a hoarding graphic? 2.4m by 1.2m", 90, 528)]
        rows += [("meta", text, 1237, y) for text, y in guests]
        _, names = roles.read([line(text, x, y, w=8 * len(text), h=24) for _, text, x, y in rows],
                              [(role, 0.99) for role, _, _, _ in rows], CUES)
        self.assertEqual(names["askers"], ["Lorcan Abiodun"])
        # a form's label over its value, under another field's value, still heads that value
        form = [("meta", "Requester", 60, 10), ("body", "Alice Wong", 60, 32), ("meta", "Assignee", 60, 70),
                ("body", "Bob Li", 60, 92)]
        _, names = roles.read([line(text, x, y, w=8 * len(text), h=18) for _, text, x, y in form],
                              [(role, 0.99) for role, _, _, _ in form], CUES)
        self.assertEqual(names["askers"], ["Alice Wong"])
        self.assertIn("Bob Li", names["handlers"])

    def test_a_card_s_labels_over_values_read_a_little_askew(self):
        lines = [line("填报人", 496, 332, h=30), line("需求类型", 951, 335, h=26),
                 {"text": "姚长风", "confidence": 0.99, "box": [[494, 364], [568, 358], [571, 393], [496, 399]]},
                 line("读书会书签", 946, 361, h=33), line("画幅", 496, 413, h=25), line("希望完成", 951, 412, h=27),
                 line("32开", 494, 442, h=30), line("明天傍晚", 947, 441, h=32), line("需求描述", 499, 569, h=27),
                 line("有个读书会书签想请你们操刀", 499, 601, h=29)]
        fields, p = extract.read_roles(lines, [("meta", 0.99)] * 9 + [("body", 0.99)], CUES)
        self.assertEqual((fields["requester"], p["deadline"]), ("姚长风", "明天傍晚"))

    def test_a_bot_s_post_is_a_message_of_its_own_named_by_its_labels(self):
        rows = [("sender", 1.0, "Anatoly Ye 9:52", 470, 117), ("body", 1.0, "Bagels in the kitchen", 469, 152),
                ("sender", 0.86, "Request Helper APP 10:21 AM", 471, 226),
                ("body", 0.97, "New design request submitted", 497, 283), ("meta", 0.94, "Logged by", 496, 332),
                ("meta", 0.71, "Wanted by", 951, 332), ("meta", 0.76, "Florian Aldridge", 496, 362),
                ("body", 1.0, "ahead of the Jan 6 launch", 951, 362), ("sender", 0.73, "Details", 499, 569),
                ("body", 1.0, "Could design put together a poster for the results?", 499, 601)]
        fields, p = extract.read_roles([line(text, x, y, w=8 * len(text), h=20) for _, _, text, x, y in rows],
                                       [r[:2] for r in rows], CUES)
        self.assertEqual(p["deadline"], "ahead of the Jan 6 launch")
        self.assertNotIn("Request Helper", fields["requester"] + p.get("requester_candidate", ""))
        self.assertNotIn("Helper", " ".join(rules.fold(m["sender"]) for m in roles.read(
            [line(text, x, y, w=8 * len(text), h=20) for _, _, text, x, y in rows], [r[:2] for r in rows], CUES)[0]))

    def test_a_form_s_row_of_label_value_pairs(self):
        fields, _ = read([("meta", "客户信息", 70, 186), ("meta", "客户姓名", 70, 248), ("sender", "阚砚秋", 217, 247),
                          ("meta", "单位", 882, 246), ("meta", "和光健身", 1029, 250), ("meta", "手机", 73, 322),
                          ("meta", "1380579 0052", 219, 323), ("meta", "品名", 82, 465), ("meta", "规格", 548, 465),
                          ("meta", "奶茶杯套", 83, 517), ("meta", "9:16竖版", 548, 517), ("sender", "设计要求", 71, 650),
                          ("body", "麻烦给出个奶茶杯套方案，9：16竖版规格，截稿：1月5号之前", 94, 713)])
        self.assertEqual((fields["requester"], fields["size"]), ("阚砚秋", "9:16"))

    def test_a_buyer_s_note_is_the_buyer_s(self):
        fields, _ = read([("meta", "买家下单", 226, 134), ("meta", "已付款", 480, 132), ("meta", "订单编号：25061434", 233, 228),
                          ("meta", "买家：Juno Szabo", 913, 228), ("meta", "收货人：Chiara 荆", 231, 265),
                          ("meta", "客服：霍念真", 572, 265), ("sender", "买家留言", 232, 421),
                          ("body", "Banner 轮播图能不能 support 一下，size 1200x630，周四 noon 要 final", 230, 445),
                          ("sender", "商家备注", 231, 508), ("body", "Liang Yutong：已转给@何海波跟进，素材在网盘", 231, 538)])
        self.assertEqual((fields["requester"], fields["size"]), ("Juno Szabo", "1200×630"))

    def test_a_task_s_assignee_is_no_asker_and_its_creator_is(self):
        fields, _ = read([("meta", "分配给", 701, 214), ("sender", "Rupert Eriksen", 802, 219), ("meta", "截止", 701, 245),
                          ("body", "1月5号之前", 802, 247), ("meta", "备注", 703, 296),
                          ("body", "有劳安排一下内头灯箱，成品尺寸750×1624，1月5号之前搞定就行", 702, 325),
                          ("meta", "动态", 701, 371), ("sender", "Greta 创建了此任务·12月14日", 702, 399),
                          ("body", "Greta 将任务分配给 Rupert Eriksen", 702, 423), ("meta", "由Greta 创建", 702, 763)])
        self.assertEqual(fields["requester"], "Greta")

    def test_a_form_s_answers_under_its_questions(self):
        fields, p = read([("meta", "Requester", 242, 263), ("sender", "Joaquin Osei", 239, 293), ("sender", "Team", 241, 358),
                          ("sender", "Store Ops", 242, 387), ("body", "What do you need designed?", 243, 455),
                          ("body", "Please could you put together a conference lanyard?", 241, 485),
                          ("body", "Dimensions", 242, 551), ("body", "9:16 vertical", 242, 580),
                          ("body", "When do you need it?", 241, 647), ("body", "before our offsite on the 21st", 241, 675)])
        self.assertEqual((fields["requester"], fields["size"], p["deadline"]),
                         ("Joaquin Osei", "9:16", "before our offsite on the 21st"))

    def test_a_message_book_s_signed_column_names_who_wrote_the_row_that_asks(self):
        for heads in (("日期", "留言", "签名"), ("Date", "Message", "Signed")):
            with self.subTest(heads=heads[2]):
                rows = [("meta", head, x, 86) for head, x in zip(heads, (569, 638, 915))]
                rows += [("meta", "10/15", 569, 140), ("body", "松香和E弦补货到了，放在柜台下面。", 638, 140), ("meta", "栾籁安", 912, 140),
                         ("meta", "10/16", 571, 218), ("body", "工坊这头要个店门玻璃刻字，大小照着160×210厘米来", 641, 250),
                         ("meta", "荀瑟言", 916, 250), ("meta", "10/17", 572, 392), ("body", "下午我去北岭送琴，店里四点关门。", 646, 389),
                         ("sender", "荀清微", 917, 389)]
                fields, _ = read(rows)
                self.assertEqual(fields["requester"], "荀瑟言")

    def test_a_name_in_a_table_s_row_is_a_cell_and_a_face_s_letter_no_value(self):
        heads = ["磅单", "时间", "车牌", "客户", "物料", "净重(kg)"]
        table = [("W-40026", "07:51", "晋A-CEG06", "Teilo Cang", "光亮铜", "1,420"),
                 ("W-40042", "08:39", "豫B-1988J", "Dwynwen Tong", "杂线", "24,240")]
        rows = [("meta", head, 550 + 130 * k, 120) for k, head in enumerate(heads)]
        rows += [("sender" if k == 3 else "meta", cell, 550 + 130 * k, 152 + 32 * r)
                 for r, cells in enumerate(table) for k, cell in enumerate(cells)]
        _, names = roles.read([line(text, x, y, w=14 * len(text), h=20) for _, text, x, y in rows],
                              [(role, 0.99) for role, _, _, _ in rows], CUES)
        messages = roles.messages([line(text, x, y, w=14 * len(text), h=20) for _, text, x, y in rows],
                                  [(role, 0.99) for role, _, _, _ in rows], CUES)
        self.assertEqual([m["sender"] for m in messages if m["sender"]], [])
        # a form's row of label-value pairs stays a record, the face's letter before its value left out
        fields, _ = read([("meta", "申请人", 629, 412), ("meta", "颜", 821, 412), ("sender", "颜映红", 858, 413),
                          ("meta", "经办人", 1292, 412), ("sender", "贺锦裁", 1474, 402),
                          ("body", "剧组取货须知单，尺寸55×95mm，10月28日下午四点前", 630, 480)])
        self.assertEqual(fields["requester"], "颜映红")

    def test_a_long_line_under_a_label_row_stays_in_its_column(self):
        # the document's line reaches into the comment column beside it
        ask = "麻烦出一版展会背景板，尺寸：1080*1920px，明早9点前发我，参考上次那版的风格，谢谢"
        fields, _ = read([("meta", "申请人", 60, 10), ("sender", "任佳琪", 160, 10), ("meta", "指派给", 60, 40),
                          ("meta", "徐一鸣", 160, 40), ("sender", "蒋诗涵", 700, 50), ("time", "10:15", 700, 70),
                          ("body", "这个我看一下", 700, 95), ("body", ask, 60, 100)])
        self.assertEqual((fields["requester"], fields["size"]), ("任佳琪", "1080×1920"))
        self.assertNotIn("这个我看一下", fields["brief"])


class PeopleListTest(unittest.TestCase):
    """Lists of people beside a request: an invite's organiser asks, its guests are only invited;
    a channel's members are no messages."""

    def read(self, rows, h=26):
        lines = [line(text, x, y, w=14 * len(text), h=h) for _, text, x, y in rows]
        fields, _ = extract.read_roles(lines, [(role, 0.99) for role, _, _, _ in rows], CUES)
        _, names = roles.read(lines, [(role, 0.99) for role, _, _, _ in rows], CUES)
        return fields["requester"], names

    def test_the_organiser_asks_and_the_guests_are_invited(self):
        ask = ("body", "Would you have time for a school trips poster? 1242 x 1660 px by the 20th", 1664, 850)
        invites = {
            # "Organiser" over its value, set in by the organiser's face; guests' answers on their right
            "label over a face": ([("meta", "Organiser", 1666, 379), ("meta", "T", 1678, 433), ("meta", "Torcuil", 1746, 433),
                                   ("meta", "5 guests", 1665, 518), ("meta", "Raonaid", 1734, 571), ("meta", "Awaiting", 2468, 570),
                                   ("sender", "Peigi Skelbo", 1738, 636), ("meta", "Yes", 2513, 635),
                                   ("sender", "阮泓渊", 1736, 703), ("meta", "Yes", 2513, 705)], "Torcuil"),
            # the organiser's own row in the list; a summary line; a guest's answer glued or under the name,
            # or right of a name the name lists do not know
            "organiser in the list": ([("meta", "5位参与者", 1665, 400), ("meta", "3人接受·1人未回复", 1665, 440),
                                       ("meta", "韦砺川组织者", 1710, 480), ("sender", "龚焕卿 (我)", 1710, 520),
                                       ("sender", "雷韬墨已接受", 1710, 560), ("sender", "资证衡", 1710, 600),
                                       ("meta", "待定", 2468, 600), ("sender", "Hereswith", 1710, 640),
                                       ("meta", "you·awaiting", 1712, 668)], "韦砺川"),
            # guests beside their label, a face's letter before the first
            "guests beside the label": ([("meta", "组织者", 1666, 379), ("meta", "苏", 1700, 433), ("sender", "苏嘉途", 1736, 433),
                                         ("meta", "参与者", 1666, 500), ("meta", "余", 1800, 500), ("sender", "余轩驰", 1830, 500),
                                         ("sender", "彭悦程", 2000, 500)], "苏嘉途"),
            # a summary of who is invited over the rows, each name over its answer
            "invited and answered": ([("meta", "5人受邀·2人会来·1人未定", 1665, 400), ("sender", "路岭安", 1710, 440),
                                      ("meta", "组织者", 1710, 470), ("sender", "安岩篱", 1710, 520), ("meta", "已接受", 1710, 550),
                                      ("sender", "左篱生", 1710, 600), ("meta", "未回复", 1710, 630)], "路岭安"),
        }
        for look, (rows, organiser) in invites.items():
            with self.subTest(look=look):
                requester, names = self.read(rows + [ask])
                self.assertEqual(requester, organiser)
                guests = [text for role, text, _, _ in rows if role == "sender" and organiser not in text]
                for guest in guests:
                    self.assertTrue(any(n in guest for n in names["handlers"]), (guest, names["handlers"]))

    def test_a_channel_s_members_beside_messages_stamped_with_their_time(self):
        rows = [("meta", "# design-asks", 258, 18), ("meta", "Members 22", 999, 74),
                ("body", "8:06 Goscelin Lapthorne: New volunteer starts 9am tomorrow", 260, 101),
                ("meta", "M", 999, 104), ("meta", "Mahaut", 1024, 109), ("meta", "G", 1002, 143),
                ("sender", "Goscelin Lapthorne", 1030, 143),
                ("body", "10:17 Talwyn Gilbey: We're after an aviary name plaque if you can fit it in, A6", 258, 168),
                ("sender", "童翱宇", 1027, 180), ("body", "sides, by the cafe's first birthday ideally", 303, 193),
                ("meta", "Ranulf", 1031, 217), ("body", "10:52 Hawisa: I'll rework last year's", 259, 222)]
        lines = [line(text, x, y, w=14 * len(text), h=22) for _, text, x, y in rows]
        messages = roles.messages(lines, [(role, 0.99) for role, _, _, _ in rows], CUES)
        said = {m["sender"]: " ".join(r["text"] for r in m["rows"]) for m in messages}
        self.assertEqual(sorted(said), ["Goscelin Lapthorne", "Hawisa", "Talwyn Gilbey"])
        self.assertTrue(said["Talwyn Gilbey"].startswith("We're after an aviary name plaque"))

    def test_a_value_set_in_under_a_label_is_not_another_label_s(self):
        # a mail's header: "收件人： 周行川" under "发件人：", whose own value is read a little low
        rows = [("meta", "发件人：", 617, 65), ("sender", "高驰远<hello@spokelane.bike>", 667, 58),
                ("meta", "收件人：", 617, 92), ("meta", "周行川", 668, 92),
                ("body", "二手车寄卖区展板谁有空帮做一下，成品出680×1020mm", 564, 211)]
        lines = [line(text, x, y, w=12 * len(text), h=40 if x == 667 else 20) for _, text, x, y in rows]
        _, names = roles.read(lines, [(role, 0.99) for role, _, _, _ in rows], CUES)
        self.assertNotIn("周行川", names["askers"])
        # a list of members under its label, set in by their faces, names no one's value
        members = [("meta", "Members", 1396, 90)] + [("meta", n, 1444, 135 + 50 * k) for k, n in enumerate(["谭诗", "范怡子", "姚洋晨"])]
        requester, names = self.read(members + [("sender", "谭诗（行政）", 95, 293),
                                                ("body", "我们需要一个App启动页，A3竖版的，3月8日前定稿", 94, 324)], h=20)
        self.assertEqual(requester, "谭诗")

class SignatureTest(unittest.TestCase):
    def test_the_name_a_text_is_signed_with(self):
        rows = [("— Grace Liu", "Grace Liu"), ("Thanks,\nMia", "Mia"), ("谢谢！李娜", "李娜"), ("一何怡佳", "何怡佳"),
                ("李娜\n市场部", "李娜"), ("Best,\nTony Wu", "Tony Wu"), ("多谢～牛寒伊", "牛寒伊"), ("Many thanks,\nBella Gao", "Bella Gao"),
                ("谢谢", ""), ("一个海报", ""), ("Thanks,\nDescription", ""), ("尺寸A3\n周五前", ""),
                # a forum's signature with its talk link and date on the row
                ("周五前给我 —ShiLanxin（留言）2026年12月6日（日）9:35（CST）", "ShiLanxin"), ("—— 何怡佳 (talk) 12:21", "何怡佳"),
                ("杜宛白 敬上", "杜宛白"), ("此致 敬上", "")]  # a letter's close
        for tail, name in rows:
            with self.subTest(tail=tail):
                self.assertEqual(rules.signature("帮忙做一张海报，尺寸A3\n" + tail, CUES), name)

    def test_an_unnamed_mail_body_is_its_signer_s(self):
        fields, p = read([("meta", "收件人：", 60, 10), ("meta", "徐一鸣", 160, 10), ("meta", "抄送：", 60, 40),
                          ("meta", "任佳琪", 160, 40), ("body", "帮忙做一张年会邀请函", 60, 80),
                          ("body", "尺寸A3，周五前", 60, 110), ("body", "Thanks,", 60, 150), ("body", "Grace Liu", 60, 180)])
        self.assertEqual((fields["requester"], p["requester_evidence"], fields["size"]), ("Grace Liu", "supported", "A3"))

    def test_a_document_signed_beside_its_comment_column(self):
        """The body has no sender; the name under it signs it, whatever role
        its line was read in, and the commenters beside it ask for nothing.
        A label row under the body signs nothing."""
        comments = [("sender", "Chloe Xu", 900, 70), ("time", "12-15 10:36", 900, 90), ("body", "时间确认了吗？", 900, 120),
                    ("sender", "王雪", 900, 170), ("time", "刚刚", 900, 190), ("body", "收到", 900, 220)]
        body = [("meta", "Campaign brief", 300, 20), ("body", "帮忙做一张产品手册", 300, 60),
                ("body", "做成90×54mm，周三之前给我", 300, 82)]
        for signed in [[("sender", "白浩然", 300, 110), ("meta", "市场部", 300, 132)],
                       [("meta", "Thanks,", 300, 110), ("chrome", "白浩然", 300, 134)],
                       [("body", "白浩然", 320, 110)],
                       [("body", "谢谢！白浩然", 300, 110)]]:
            with self.subTest(signed=signed[-1][1]):
                fields, p = read(body + signed + comments)
                self.assertEqual((fields["requester"], p["requester_evidence"], fields["size"], fields["title"]),
                                 ("白浩然", "supported", "90mm×54mm", "产品手册"))
        messages, _ = roles.read([line(r[1], r[2], r[3]) for r in body + [("meta", "Requester", 300, 110),
                                                                           ("sender", "白浩然", 420, 110)]],
                                 [(r[0], 0.99) for r in body + [("meta", "", 0, 0), ("sender", "", 0, 0)]], CUES)
        self.assertNotIn("Requester", [m["sender"] for m in messages])


    def test_a_note_signed_at_its_right_edge(self):
        """A pinned note's signature set right under its text is who wrote it: bare, or under a
        heading that names whom the note is for."""
        note = [("body", "We'd love a set of shelf labels", 500, 60), ("body", "from design, before Saturday", 500, 82),
                ("body", "Thank you!", 500, 104), ("sender", "Annora", 890, 130)]
        board = [("meta", "Bench duty:", 40, 20), ("meta", "Isolda Honeywell", 40, 44)]
        for title, head in [("bare", []), ("for the designer", [("sender", "茹蕾 (design)", 500, 30)])]:
            with self.subTest(title):
                fields, _ = read(board + head + note)
                self.assertEqual((fields["requester"], fields["size"]), ("Annora", ""))
        # the name set right is read as a message of the screen's owner: it still signs the note
        owned = note[:-1] + [("own", "Annora", 890, 130)]
        messages, _ = roles.read([line(r[1], r[2], r[3]) for r in owned], [(r[0], 0.99) for r in owned], CUES)
        self.assertEqual([m["sender"] for m in messages if m["rows"]], ["Annora"])
        # a name set right under a chat's message that ends in thanks heads a message of its own
        chat = [("sender", "白浩然", 40, 20), ("body", "帮忙做一张海报，尺寸A3", 40, 44), ("body", "谢谢", 40, 68),
                ("sender", "王雪", 40, 100), ("body", "收到", 40, 124)]
        self.assertEqual(read(chat)[0]["requester"], "白浩然")


class DeadlineChoiceTest(unittest.TestCase):
    def test_the_ask_s_deadline_wins_over_an_event(self):
        for text, want in [("本周内给我，下周一上线", "本周内给我"), ("ASAP，今天要发给客户", "ASAP"),
                           ("尽快，下周一开业", "尽快"), ("due Dec 20", "due Dec 20"), ("1.尺寸A3 2.月底前交稿", "2.月底前交稿")]:
            with self.subTest(text=text):
                self.assertEqual(rules.find_deadline(text, CUES), want)


if __name__ == "__main__":
    unittest.main()
