"""The requester as a learned choice among the names on a screen: the
candidates each screen gives, the shipped model and its data, and how a
doubtful best candidate leaves the requester empty."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from corvane_ocr import candidates, extract, rules  # noqa: E402
from test_screens import LIGHT, Screen  # noqa: E402

CUES = rules.load_cues()
BENCH = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))),
                     "bench", "ocr-gen")
TRAINER = os.path.join(BENCH, "train_candidates.py")
# Each shipped model and the trainer that refits it from its data.
TRAINERS = [TRAINER, os.path.join(BENCH, "train_values.py")]


def signed_document(signature="—— 王娜"):
    """A document whose text asks for the work and is signed, with two
    commenters beside it who only say something vague."""
    s = Screen(1100, 560, LIGHT, size=14)
    s.rect(0, 0, 1100, 40, LIGHT["bar"])
    s.text(16, 12, "文件", colour=LIGHT["grey"], size=13)
    s.text(80, 12, "评论", colour=LIGHT["grey"], size=13)
    s.text(20, 60, "活动方案.docx", size=18)
    s.text(20, 100, "帮忙做一张新品发布会海报，尺寸A3")
    s.text(20, 122, "周五之前给我")
    s.text(20, 150, signature)
    s.text(640, 70, "评论", size=14)
    for k, (name, said) in enumerate((("赵磊", "这一段再斟酌一下"), ("陈晓雯", "时间确认了吗？"))):
        y = 100 + 90 * k
        s.rect(640, y, 400, 76, (255, 255, 255))
        s.disc(652, y + 12, 28, (78, 123, 217))
        s.text(688, y + 10, name, size=13)
        s.text(688, y + 28, "10:3%d" % k, colour=LIGHT["grey"], size=11)
        s.text(688, y + 50, said, size=13)
    return s


class ChoiceTest(unittest.TestCase):
    # a network that passes one feature through: the candidate's score is its only feature
    MODEL = {"mean": [0.0], "scale": [1.0], "threshold": 0.6, "margin": 0.2,
             "layers": [{"w": [[1.0]], "b": [0.0]}, {"w": [[-4.0, 4.0]], "b": [0.0, 0.0]}]}

    def test_the_best_name_only_when_clearly_best(self):
        rows = [
            ("clearly best", [("李娜", [1.0]), ("赵磊", [-1.0])], "李娜"),
            ("alone and sure", [("李娜", [1.0])], "李娜"),
            ("alone and unsure", [("李娜", [0.0])], ""),
            ("two close", [("李娜", [1.0]), ("赵磊", [0.9])], ""),
            ("nobody", [], ""),
        ]
        for title, table, want in rows:
            with self.subTest(title):
                self.assertEqual(candidates.choose(table, self.MODEL)[0], want)

    def test_the_rules_sure_pick_stands_when_the_model_puts_it_first_by_a_little_and_a_label_names_it(self):
        table = [("李娜", [1.0]), ("赵磊", [0.9])]
        rows = [("sure, first and labelled", "李娜", "", ["李娜"], "李娜"), ("doubted", "李娜", "contested", ["李娜"], ""),
                ("sure but second", "赵磊", "", ["赵磊"], ""),
                ("sure and first, but no label names it", "李娜", "", [], ""),
                ("sure and first, a label names another", "李娜", "", ["赵磊"], "")]
        for title, rule, doubt, askers, want in rows:
            with self.subTest(title):
                fields = {"requester": rule}
                prediction = {"requester": rule, "requester_evidence": "supported", "requester_needs_review": False}
                if doubt:
                    prediction["requester_doubt"] = doubt
                extract._decide(fields, prediction, table, self.MODEL, askers=askers)
                self.assertEqual(fields["requester"], want)
                self.assertEqual(prediction["requester_needs_review"], not want)


    def test_the_name_over_the_request_stands_in_unless_the_model_is_sure_of_another(self):
        rows = [("the model sure of another", [("李娜", [1.0]), ("赵磊", [0.9])], "王芳", ""),
                ("the model unsure", [("李娜", [0.0]), ("赵磊", [-0.1])], "王芳", "王芳"),
                ("the model sure of the same", [("李娜", [1.0]), ("赵磊", [0.9])], "李娜", "李娜")]
        for title, table, heading, want in rows:
            with self.subTest(title):
                fields = {"requester": "", "brief": ""}
                prediction = {"requester": "", "requester_evidence": "none", "requester_needs_review": True}
                extract._decide(fields, prediction, table, self.MODEL, fallback=heading)
                self.assertEqual(fields["requester"], want)
                self.assertEqual(prediction["requester_needs_review"], not want)

    def test_the_pick_is_left_for_the_user_where_another_name_heads_the_request(self):
        rows = [("another heads it", "Lancelot曹", "隋锦瑟", [], ""), ("it heads it", "李娜", "李娜", [], "李娜"),
                ("a label names it", "李娜", "赵磊", ["李娜"], "李娜"), ("no one heads it", "李娜", "", [], "李娜")]
        for title, pick, heading, askers, want in rows:
            with self.subTest(title):
                fields = {"requester": pick}
                prediction = {"requester": pick, "requester_evidence": "supported", "requester_needs_review": False}
                extract._overruled(fields, prediction, heading, askers)
                self.assertEqual(fields["requester"], want)
                self.assertEqual(prediction["requester_needs_review"], not want)
                self.assertEqual(prediction.get("requester_candidate"), None if want else pick)

    def test_a_name_given_only_as_a_guest_or_an_assignee_asks_nothing(self):
        def sources(*named):
            return [float(s in named) for s in candidates.SOURCES]
        names = {"handlers": ["Milo Lugg", "欧钧正"], "askers": []}
        rows = [("a guest over the invite's text", sources("line", "signature"), [], True),
                ("one who writes too", sources("name_row", "line"), [], False),
                ("named by a label as who asked", sources("line"), ["Milo Lugg"], False)]
        for title, features, askers, want in rows:
            with self.subTest(title):
                table = [("Milo Lugg", features), ("单慕衡", sources("line"))]
                self.assertEqual(extract._handled_only("Milo Lugg", table, names, askers), want)
        self.assertFalse(extract._handled_only("单慕衡", [("单慕衡", sources("line"))], names, []))

    def test_a_name_read_with_little_confidence_is_left_for_the_user(self):
        low, high = {"text": "沈缩缩 10:32", "confidence": 0.62}, {"text": "@沈 缩缩 收到", "confidence": 0.95}
        for title, lines, want in [("read unsure", [low], True), ("read surely elsewhere", [low, high], False),
                                   ("on no line", [{"text": "周五前给我", "confidence": 0.5}], False)]:
            with self.subTest(title):
                self.assertEqual(extract._misread("沈缩缩", lines), want)

    def test_a_name_with_an_unsure_or_a_dropped_character_is_left_for_the_user(self):
        """By the recogniser's scores and positions for each character: "傅扬" read from "傅楫扬"
        leaves a character's room between its two; "原骁淞" read from "原骁凇" is unsure of its last."""
        def read_as(text, positions, scores=None, width=None, height=20):
            line = {"text": text, "confidence": 0.95, "positions": positions,
                    "box": [[0, 0], [width or 20 * len(text), 0], [width or 20 * len(text), height], [0, height]]}
            return dict(line, scores=scores) if scores else line
        rows = [("read surely", "原骁凇", [read_as("原骁凇", [0.17, 0.5, 0.83], [0.99, 0.95, 0.97])], False),
                ("one character unsure", "原骁淞", [read_as("原骁淞", [0.17, 0.5, 0.83], [0.99, 0.95, 0.41])], True),
                ("unsure, and read surely elsewhere", "原骁淞",
                 [read_as("原骁淞", [0.17, 0.5, 0.83], [0.99, 0.95, 0.41]), read_as("@原骁淞 收到", [0.07, 0.2, 0.35, 0.5, 0.7, 0.9])], False),
                ("a character more likely right than wrong", "顾一",
                 [read_as("顾一分享了此文档", [0.06, 0.18, 0.3, 0.42, 0.54, 0.66, 0.78, 0.9], [0.56, 0.98, 1, 1, 0.98, 1, 1, 1])], False),
                ("an unsure character outside the name", "原骁凇",
                 [read_as("原骁凇：好", [0.1, 0.3, 0.5, 0.7, 0.9], [0.99, 0.95, 0.97, 0.99, 0.4])], False),
                ("a character's room dropped", "傅扬", [read_as("傅扬 10:32", [0.07, 0.3, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95], width=160)], True),
                ("a tight box: the line's own steps measure", "张三",
                 [dict(read_as("张三：请做一张活动海报", [0.031, 0.117, 0.191, 0.315, 0.401, 0.488, 0.599, 0.685, 0.784, 0.87, 0.957]),
                       box=[[46, 60], [517, 60], [517, 95], [46, 95]])], False),
                ("a dropped one among the line's own steps", "张三",
                 [read_as("张三：请做一张活动海报", [0.031, 0.2, 0.25, 0.315, 0.401, 0.488, 0.599, 0.685, 0.784, 0.87, 0.957])], True),
                ("side by side", "傅扬", [read_as("傅扬 10:32", [0.07, 0.17, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95], width=160)], False),
                # alone in a box as wide as three characters, one at each end: the middle one was lost
                ("boxed round a lost middle character", "师宁", [read_as("师宁", [0.3, 0.8], width=60, height=27)], True),
                ("boxed tight", "师宁", [read_as("师宁", [0.25, 0.75], width=44, height=27)], False),
                ("after a dash it did not read", "肖文", [read_as("肖文", [0.46, 0.75], width=60, height=27)], False),
                ("Latin letters are narrow whatever their gaps", "Ann Lee",
                 [read_as("Ann Lee", [0.05, 0.2, 0.3, 0.45, 0.6, 0.8, 0.95], width=80)], False),
                ("no positions or scores: the line's confidence alone", "傅扬", [{"text": "傅扬", "confidence": 0.9}], False)]
        for title, name, lines, want in rows:
            with self.subTest(title):
                self.assertEqual(extract._misread(name, lines), want)

    def test_a_name_boxed_round_a_character_it_lost_is_left_for_the_user(self):
        """"边云" read alone from a box drawn round "边云鹄": the box runs on over a third character
        in the name's own ink; a presence dot after a name is another colour and shorter."""
        import numpy
        def screen(tail):
            image = numpy.full((40, 140, 3), 255, dtype=numpy.uint8)
            for left in (10, 40):
                image[8:32, left:left + 22] = 40  # the two characters read
            if tail == "character":
                image[8:32, 70:92] = 40
            elif tail == "dot":
                image[16:26, 72:82] = (40, 190, 90)
            return image
        line = {"text": "边云", "confidence": 0.99, "positions": [0.24, 0.6],
                "box": [[0, 4], [95, 4], [95, 36], [0, 36]]}
        tight = dict(line, positions=[0.33, 0.83], box=[[5, 4], [66, 4], [66, 36], [5, 36]])
        rows = [("a character's ink after the name", line, "character", True),
                ("a presence dot after the name", line, "dot", False),
                ("a box tight round the name", tight, "", False),
                ("the same ink with no pixels to see", line, None, False)]
        for title, read, tail, want in rows:
            with self.subTest(title):
                self.assertEqual(extract._misread("边云", [read], None if tail is None else screen(tail)), want)

    def test_a_title_or_a_label_is_no_one_to_ask_back(self):
        rows = [("a bulletin's title first", [("圣恩堂主日周报", [1.0]), ("Zhou Wangshu", [-1.0])], ""),
                ("a label first, a name clearly next", [("编制", [1.0]), ("贡彧", [0.9])], "贡彧"),
                ("the rules' label alone", [], "")]
        for title, table, want in rows:
            with self.subTest(title):
                fields = {"requester": "工单消息", "brief": ""}
                prediction = {"requester": "工单消息", "requester_evidence": "supported", "requester_needs_review": False}
                extract._decide(fields, prediction, table, self.MODEL)
                extract._named_or_unclear(fields, prediction)
                self.assertEqual(fields["requester"], want)
                self.assertEqual(prediction["requester_needs_review"], not want)

    def test_a_rare_surname_names_someone_where_a_byline_places_it(self):
        table = [("斛志勇", [1.0]), ("Zhou Wangshu", [-1.0])]
        for placed, want in [(frozenset(), ""), (frozenset(["斛志勇"]), "斛志勇")]:
            with self.subTest(placed=bool(placed)):
                fields = {"requester": "", "brief": ""}
                prediction = {"requester": "", "requester_evidence": "none", "requester_needs_review": True}
                extract._decide(fields, prediction, table, self.MODEL, placed=placed)
                extract._named_or_unclear(fields, prediction, placed)
                self.assertEqual(fields["requester"], want)
        features = [0.0] * len(candidates.SOURCES)
        self.assertFalse(candidates.placed_as_person("斛志勇", features))
        for source in ("byline", "colon"):
            placed = features[:]
            placed[candidates.SOURCES.index(source)] = 1.0
            self.assertTrue(candidates.placed_as_person("斛志勇", placed))
            self.assertFalse(candidates.placed_as_person("门店", placed))
        features[candidates.SOURCES.index("mention")] = 1.0
        self.assertFalse(candidates.placed_as_person("斛志勇", features))

    def test_the_one_the_request_mentions_is_asked_not_asking(self):
        table = [("Qin Yanan", [1.0]), ("巴骞", [-1.0])]
        for brief, want in [("@Qin Yanan 拜年电子贺卡想请你们出手，做成A1竖版大小", ""),
                            ("拜年电子贺卡想请你们出手，做成A1竖版大小\n@Qin Yanan 收到", "Qin Yanan")]:
            with self.subTest(brief=brief):
                fields = {"requester": "", "brief": brief}
                prediction = {"requester": "", "requester_evidence": "none", "requester_needs_review": True}
                extract._decide(fields, prediction, table, self.MODEL)
                self.assertEqual(fields["requester"], want)


def note(rows, role="body"):
    """Lines of [(text, x, y)] with their roles, as candidates.heading reads them."""
    lines = [{"text": t, "confidence": 0.99, "box": [[x, y], [x + 14 * len(t), y], [x + 14 * len(t), y + 18], [x, y + 18]]}
             for t, x, y in rows]
    return lines, [(role, 0.9)] * len(lines)


class GreetingTest(unittest.TestCase):
    def test_the_one_a_request_greets_is_who_it_is_written_to(self):
        for opening, greeted in [("尉银花，你好：", "尉银花"), ("Dear Ann Lee,", "Ann Lee"), ("Hi Sacha,", "Sacha"),
                                 ("韩秋棠老师：", "韩秋棠"), ("致居委会杨朗坤：", "杨朗坤"), ("贺听潮，早：", "贺听潮"),
                                 ("魏浩泳：", "魏浩泳"), ("岑橙屿（设计）：", "岑橙屿"),
                                 ("你好，梁扶摇", "")]:  # a portal greeting its user
            with self.subTest(opening=opening):
                lines, _ = note([(opening, 18, 347), ("会员积分兑换海报得靠设计帮忙啦，画布A1横向", 18, 375)])
                for brief in ("会员积分兑换海报得靠设计帮忙啦，画布A1横向", "Fitz Hall <fitz@x.com>\n会员积分兑换海报得靠设计帮忙啦"):
                    for name in ("尉银花", "Ann Lee", "Sacha", "梁扶摇", "韩秋棠", "杨朗坤", "贺听潮", "魏浩泳", "岑橙屿"):  # also where a mail's header was read into the request
                        self.assertEqual(extract._greeted(name, lines, {"brief": brief}), name == greeted)

    def test_a_side_panel_s_row_between_the_greeting_and_the_request(self):
        lines, _ = note([("贺听潮，早：", 270, 196), ("供应商", 25, 203), ("你先看下面厂家的来信", 270, 228),
                         ("想托设计部赶一份夜钓灯促销易拉宝", 270, 254)])
        brief = "贺听潮，早：\n你先看下面厂家的来信\n想托设计部赶一份夜钓灯促销易拉宝"
        self.assertTrue(extract._greeted("贺听潮", lines, {"brief": brief}))
        self.assertFalse(extract._greeted("朱望渊", lines, {"brief": brief}))


    def test_a_name_over_what_a_reply_quotes_of_it_is_not_greeted(self):
        lines, _ = note([("贾拓野发表于3小时前", 101, 195), ("球迷会围巾图案能不能帮忙设计一下，尺码给到宽8米", 99, 248),
                         ("贾拓野：", 114, 396), ("球迷会围巾图案能不能帮忙设计一下，尺码给到宽8米", 111, 413)])
        brief = "球迷会围巾图案能不能帮忙设计一下，尺码给到宽8米"
        self.assertFalse(extract._greeted("贾拓野", lines, {"brief": brief}))


    def test_a_mail_list_s_preview_of_the_note_is_no_quote(self):
        rows = [("钱律泉", 322, 386), ("华通色带厂的邮件在下面，你先看一下。", 327, 446),  # the list's row for the mail
                ("雷键澄：", 878, 389), ("华通色带厂的邮件在下面，你先看一下。", 878, 425),
                ("求设计同事给拾个柜台展示卡头，版面放成128×82毫米", 875, 463)]
        lines, _ = note(rows)
        brief = "华通色带厂的邮件在下面，你先看一下。\n求设计同事给拾个柜台展示卡头，版面放成128×82毫米"
        self.assertTrue(extract._greeted("雷键澄", lines, {"brief": brief}))


class HeadingTest(unittest.TestCase):
    ASK = [("Hoping to commission a cover for the", 160, 583), ("staff podcast poster, A3, any chance before Jan 9?", 160, 610)]

    def test_the_one_name_right_over_a_request_heads_it(self):
        self.assertEqual(candidates.heading(*note([("Octavia Ashdown -", 160, 550)] + self.ASK), CUES), "Octavia Ashdown")
        # a time under the name is no part of what it heads
        self.assertEqual(candidates.heading(*note([("索岫讲师", 560, 520), ("发布于12月15日16:20", 560, 545),
                                                   ("劳烦设计同学出一版讲座海报，尺寸1290×2796，新年假期前给到", 560, 575)]), CUES), "索岫")

    def test_a_signature_signs_what_is_above_it(self):
        cases = [("a note's footer", [(t, 160, y - 60) for t, _, y in self.ASK] + [("宣宝山·店长·7分钟前", 160, 556)], "宣宝山"),
                 ("a dash before it", [(t, 160, y - 60) for t, _, y in self.ASK] + [("-Emeric Penhaligon·GM·7min ago", 160, 556)],
                  "Emeric Penhaligon"),
                 ("an advert's contact", [(t, 160, y - 60) for t, _, y in self.ASK] + [("联系人：赵翠兰184****3603", 160, 556)],
                  "赵翠兰"),
                 # a name over its role and date at the text's foot, set in from it
                 ("a letter's sign-off", [(t, 160, y - 60) for t, _, y in self.ASK] + [("Lindsay陈", 200, 590),
                                                                                        ("Project manager, 2 Dec", 160, 615)], "Lindsay陈"),
                 # a footer under chatter signs nothing, and never the note below it
                 ("over the next note", [("Toner on level 3 is empty", 160, 500), ("宣宝山·店长·7分钟前", 160, 527)] + self.ASK,
                  ""),
                 ("a notice's sign-off, right of and well below it", [(t, 160, y - 60) for t, _, y in self.ASK]
                  + [("站长 李汐远", 900, 700), ("12月4日", 900, 728)], "李汐远"),
                 ("a comment card's header", [("Toner on level 3 is empty", 160, 500), ("Lindsay陈", 160, 527),
                                               ("2 Dec", 160, 552), ("ok, noted", 160, 580)], ""),
                 # a note for the designer, closed with thanks and the writer's name
                 ("signed under a closing", [("For Fiammetta (design):", 160, 490)] + [(t, 160, y - 60) for t, _, y in self.ASK]
                  + [("Cheers!", 160, 580), ("Pietrina", 160, 606)], "Pietrina"),
                 ("for someone, unsigned", [("For Fiammetta (design):", 160, 490)] + [(t, 160, y - 60) for t, _, y in self.ASK], ""),
                 ("a mail's greeting", [("Hi Dirk,", 160, 490)] + [(t, 160, y - 60) for t, _, y in self.ASK], ""),
                 ("a mail's greeting in Chinese", [("杨归雁，你好：", 160, 490)] + [(t, 160, y - 60) for t, _, y in self.ASK], ""),
                 ("greeted, then signed", [("杨归雁，你好：", 160, 490)] + [(t, 160, y - 60) for t, _, y in self.ASK]
                  + [("多谢！", 160, 580), ("韩翎秀", 160, 606)], "韩翎秀"),
                 # a note on a board signed at its right, its dash not read, a menu's lines in the column left of it
                 ("signed at its right", [(t, 160, y - 60) for t, _, y in self.ASK] + [("A dram on me for this!", 160, 577),
                  ("Hendrika", 560, 604), ("elderflower, lime", 0, 606)], "Hendrika"),
                 ("signed at its right with a dash", [(t, 160, y - 60) for t, _, y in self.ASK] + [("- Hendrika", 560, 580)],
                  "Hendrika"),
                 # a letter signed at its right over the signer's office, an afterthought under it
                 ("signed at its right over a role and a postscript", [(t, 160, y - 60) for t, _, y in self.ASK]
                  + [("封守一", 560, 580), ("(会长)", 570, 606), ("又及：旧照片都在甄柱远那里", 160, 634)], "封守一"),
                 ("an English letter's", [(t, 160, y - 60) for t, _, y in self.ASK]
                  + [("Hendrika", 560, 580), ("(President)", 560, 606), ("P.S. 甄柱远 has the old photos", 160, 634)], "Hendrika"),
                 ("a name with its time set right", [(t, 160, y - 60) for t, _, y in self.ASK] + [("Hendrika", 560, 580),
                  ("12:30", 700, 580)], ""),
                 ("signed at its right over its date, the dash read as a dot", [(t, 160, y - 60) for t, _, y in self.ASK]
                  + [("·顾浮岚", 560, 580), ("6/8, night", 560, 606)], "顾浮岚"),
                 ("a comment's author set right over its time and text", [(t, 160, y - 60) for t, _, y in self.ASK]
                  + [("余可", 560, 580), ("Yesterday 4:20 PM", 560, 606), ("Added to sprint", 560, 632)], "")]
        for what, rows, want in cases:
            with self.subTest(what):
                self.assertEqual(candidates.heading(*note(rows), CUES), want)

    def test_a_forum_poster_heads_the_post_beside_the_name(self):
        rows = [("郭予安", 20, 500), ("发表于2026-12-12 17:48", 200, 500), ("新手上路", 20, 527)] + [(t, 200, y - 50) for t, _, y in self.ASK]
        self.assertEqual(candidates.heading(*note(rows), CUES), "郭予安")
        rows[1] = ("Tags: events", 200, 500)  # no byline beside it
        self.assertEqual(candidates.heading(*note(rows), CUES), "")
        # the poster's card set lower in the left column, under an avatar's letter, beside the post's text
        card = [("发表于12-13 12:46", 200, 460), ("褚", 60, 480), ("褚承远", 20, 540), ("帖子3645", 20, 565)]
        self.assertEqual(candidates.heading(*note(card + [(t, 200, y - 90) for t, _, y in self.ASK]), CUES), "褚承远")

    def test_a_heading_s_text_ends_at_the_next_note_s_header(self):
        rows = [("Honorine彭", 20, 400), ("已截图，升级给运营处理", 30, 430), ("内部备注", 30, 470), ("曹贝贝", 150, 470)] \
            + [(t, 30, y - 80) for t, _, y in self.ASK]
        self.assertEqual(candidates.heading(*note(rows), CUES), "")

    def test_a_name_under_its_own_text_signs_it_where_every_name_does(self):
        board = [("明年还会继续混合办公吗？", 200, 100, "body"), ("Wendell Northcott", 200, 126, "meta"),
                 ("想请设计做一张开业海报，A3，周五前给我", 200, 220, "body"), ("罗烨", 200, 246, "meta"),
                 ("食堂能不能加个素食窗口？", 200, 340, "body"), ("曹秀芳", 200, 366, "meta")]
        chat = [("上一条的结尾，滚上去了", 200, 40, "body"), ("Wendell Northcott", 200, 100, "meta"), ("明年还会继续混合办公吗？", 200, 126, "body"),
                ("罗烨", 200, 220, "meta"), ("想请设计做一张开业海报，A3，周五前给我", 200, 246, "body"),
                ("曹秀芳", 200, 340, "meta"), ("食堂能不能加个素食窗口？", 200, 366, "body")]
        for title, rows, want in [("a Q&A board", board, "罗烨"), ("a chat's names head their messages", chat, ""),
                                  ("one name alone", board[2:4], "")]:
            with self.subTest(title):
                lines, _ = note([(t, x, y) for t, x, y, _ in rows])
                labelled = [(role, 0.9) for *_, role in rows]
                self.assertEqual(candidates.footer(lines, labelled, CUES), want)

    def test_no_heading_where_it_is_not_plain(self):
        cases = {"two names over asks": [("Octavia Ashdown", 160, 550)] + self.ASK + [("Seamus Hendricks", 160, 660)]
                 + [(t, x, y + 110) for t, x, y in self.ASK],
                 "a label's value": [("Picked up by", 0, 550), ("Octavia Ashdown", 200, 550)] + [(t, 200, y) for t, _, y in self.ASK],
                 "a name over chatter": [("Octavia Ashdown", 160, 550), ("Toner on level 3 is empty", 160, 583)],
                 "a mention": [("@Octavia Ashdown", 160, 550)] + self.ASK}
        for what, rows in cases.items():
            with self.subTest(what):
                self.assertEqual(candidates.heading(*note(rows), CUES), "")
        forwarded = note([("Octavia Ashdown", 160, 550)] + self.ASK, "quote")
        self.assertEqual(candidates.heading(*forwarded, CUES), "")

    def test_labels_name_their_values(self):
        for text, source in (("来电人：毛铁柱", "asker_label"), ("发布：毛铁柱", "asker_label"), ("1. Full name * 毛铁柱", "asker_label"),
                             ("Booked by 毛铁柱", "asker_label"), ("Started by 毛铁柱", "asker_label"),
                             ("Added by 毛铁柱 · 15 Dec, 10:12", "asker_label"), ("Prepared by 毛铁柱", "asker_label"),
                             ("Contact for this request: 毛铁柱 (ext. 6816)", "asker_label"),
                             ("Des igner：毛铁柱", "handler_label")):  # a label's word split
            with self.subTest(text):
                it = {"text": text, "left": 10, "top": 10, "right": 300, "bottom": 30, "role": "meta", "p": 0.9}
                self.assertIn(("毛铁柱", source), candidates._spans(it, [it], CUES))


class CandidateTableTest(unittest.TestCase):
    def test_every_name_on_a_signed_document_is_a_candidate(self):
        fields, _, table = extract.read_candidates(signed_document().lines, CUES, signed_document().pixels)
        names = [n for n, _ in table]
        for name in ("王娜", "赵磊", "陈晓雯"):
            self.assertIn(name, names)
        self.assertEqual({len(f) for _, f in table}, {len(candidates.load_model()["mean"])})

    def test_a_label_before_its_text_is_no_candidate(self):
        for text, names in [("会上过一下：周边贴纸", []), ("申请设计：一张海报", []), ("王娜：帮忙做个海报", ["王娜"]),
                            ("Grace Liu: poster please", ["Grace Liu"]), ("祝红：海报", ["祝红"]),
                            ("产品小李：帮忙做个海报", ["产品小李"]), ("van: poster please", []),
                            ("操作员：公孙梦溪", []), ("Placed: Dec 14, 2026 8:31 PM", [])]:
            with self.subTest(text=text):
                it = {"text": text, "left": 10, "top": 10, "right": 300, "bottom": 30, "role": "body", "p": 0.9}
                self.assertEqual([n for n, source in candidates._spans(it, [it], CUES) if source == "colon"], names)

    def test_a_label_row_read_as_a_message_names_no_one(self):
        def line(text, y):
            return {"text": text, "confidence": 0.99, "box": [[75, y], [75 + 16 * len(text), y], [75 + 16 * len(text), y + 30],
                                                               [75, y + 30]]}
        lines = [line("Retrospective - sprint 19", 40), line("Facilitator: Marisol 曹", 125),
                 line("这边有个播客单集封面要麻烦设计，后天上班前我们要", 300)]
        row = rules.rows_from_lines(lines)[1]
        said = [{"sender": name, "how": "colon", "own": False, "quoted": False, "anchor": row, "rows": []}
                for name in ("Facilitator", "Marisol 曹")]
        table = candidates.table(lines, [("body", 0.9)] * 3, said, [], None, ("", ""), CUES, (1000, 800))
        self.assertEqual([n for n, _ in table], ["Marisol 曹"])

    def test_a_chat_record_opened_alone_is_the_conversation_not_a_quote(self):
        s = Screen(390, 640, LIGHT, size=14)
        s.rect(0, 0, 390, 44, LIGHT["bar"])
        s.text(130, 14, "运营-设计对接", size=15)
        s.rect(62, 64, 280, 130, (255, 255, 255))
        s.text(74, 74, "运营群的聊天记录")
        for k, row in enumerate(("Tina：母亲节活动海报800X1200", "Tina：5月8号之前上线", "阿杰：收到")):
            s.text(74, 100 + 20 * k, row, colour=LIGHT["grey"], size=12)
        s.text(74, 170, "聊天记录", colour=LIGHT["grey"], size=11)
        fields, prediction = extract.read_lines(s.lines, CUES, s.pixels)
        self.assertEqual((fields["requester"], prediction["requester_needs_review"]), ("Tina", False))
        for name, f in extract.read_candidates(s.lines, CUES, s.pixels)[2]:
            with self.subTest(name):
                self.assertEqual((f[candidates._QUOTED_AT], f[candidates._QUOTE_CUE_AT]), (0.0, 0.0))

    def test_a_signed_document_names_its_signer_not_a_commenter(self):
        for signature in ("—— 王娜", "谢谢！王娜"):
            with self.subTest(signature):
                s = signed_document(signature)
                fields, prediction = s.read()
                self.assertIn(fields["requester"], ("王娜", ""))
                self.assertEqual(fields["requester"] == "", prediction["requester_needs_review"])


class ShippedModelTest(unittest.TestCase):
    def test_the_model_records_how_it_was_made(self):
        model = candidates.load_model()
        self.assertEqual(model["features_version"], candidates.FEATURES_VERSION)
        provenance = model["provenance"]
        self.assertTrue(provenance["sets"])
        self.assertIn("doc.signature", provenance["held_out_pairs"])
        self.assertLess(model["threshold"], 1.0)

    @unittest.skipUnless(os.path.exists(TRAINER), "the bench is not beside the engine")
    @unittest.skipIf(os.environ.get("CORVANE_OCR_REFIT") == "apart", "refitted by a test run of its own")
    def test_their_data_give_the_shipped_models_byte_for_byte(self):
        for trainer in TRAINERS:
            with self.subTest(os.path.basename(trainer)):
                done = subprocess.run([sys.executable, "-B", trainer, "check"], capture_output=True, text=True)
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


if __name__ == "__main__":
    unittest.main()
