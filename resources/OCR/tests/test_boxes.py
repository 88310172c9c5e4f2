"""The field extraction over boxed lines: chat layouts, timestamps, evidence."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from corvane_ocr import extract, rules  # noqa: E402

CUES = rules.load_cues()


def line(text, left, top, height=30, width=None, confidence=0.99):
    if width is None:  # Chinese characters about as wide as the row is high, Latin ones half
        width = int(sum(0.5 if ord(c) < 128 else 0.95 for c in text) * height)
    return {"text": text, "confidence": confidence,
            "box": [[left, top], [left + width, top], [left + width, top + height], [left, top + height]]}


class Chat:
    """Builds a screenshot's lines top to bottom, one row every `step` pixels."""

    def __init__(self, step=45):
        self.lines, self.top, self.step = [], 20, step

    def row(self, text, left, **kw):
        self.lines.append(line(text, left, self.top, **kw))
        self.top += self.step
        return self

    def gap(self, pixels):
        self.top += pixels
        return self


def mobile_chat():
    # Status bar clock, centred title, timestamp, a name over an indented
    # bubble of two rows, then the designer's own answer on the right.
    return (Chat().row("9:41", 40).row("设计需求对接群(12)", 230, height=36).row("昨天 18:42", 320)
            .row("王珊珊", 120).row("帮忙做一张双十二活动海报", 143, width=355)
            .row("尺寸 800×800，明天中午前给我", 141, width=434).row("好的，收到", 460))


class LayoutTest(unittest.TestCase):
    def read(self, chat):
        return extract.read_lines(chat.lines if isinstance(chat, Chat) else chat, CUES)

    def test_name_row_over_an_indented_bubble_names_the_sender(self):
        fields, prediction = self.read(mobile_chat())
        self.assertEqual(fields["requester"], "王珊珊")
        self.assertEqual(fields["size"], "800×800")
        self.assertEqual(prediction["deadline"], "明天中午前给我")
        self.assertEqual(fields["brief"], "帮忙做一张双十二活动海报\n尺寸 800×800，明天中午前给我")
        self.assertEqual(fields["title"], "双十二活动海报")
        self.assertEqual(prediction["requester"], "王珊珊")
        self.assertEqual(prediction["requester_evidence"], "supported")
        self.assertIs(prediction["requester_needs_review"], False)
        self.assertEqual(fields["raw_text"].split("\n")[0], "9:41")

    def test_timestamps_are_never_sender_brief_or_deadline(self):
        chat = (Chat().row("9:41", 40).row("星期二 09:12", 320).row("张伟", 120)
                .row("公众号头图麻烦出一版", 143).row("900＊383 px", 143).row("今天下班前要", 143))
        fields, prediction = self.read(chat)
        self.assertEqual(fields["requester"], "张伟")
        self.assertEqual(fields["size"], "900×383")
        self.assertEqual(prediction["deadline"], "今天下班前要")
        self.assertNotIn("09:12", fields["brief"])
        senders = [r["requester"] for r in prediction["sender_results"]]
        self.assertNotIn("星期二", senders)

    def test_name_and_time_header_rows_name_the_sender(self):
        chat = (Chat(step=30).row("活动运营", 19, height=17).row("孙悦  10:24", 55, height=14)
                .row("麻烦帮忙做个活动长图，宽度750，高度不限", 66, height=15)
                .row("孙悦  10:25", 55, height=14).row("周四之前要", 65, height=16)
                .gap(40).row("发送(S)", 480, height=16))
        fields, prediction = self.read(chat)
        self.assertEqual(fields["requester"], "孙悦")
        self.assertEqual(fields["size"], "")
        # One sender's consecutive messages are one request.
        self.assertEqual(prediction["deadline"], "周四之前要")
        self.assertEqual(fields["brief"], "麻烦帮忙做个活动长图，宽度750，高度不限\n周四之前要")
        self.assertEqual(prediction["requester_evidence"], "supported")

    def test_label_rows_inside_a_bubble_are_no_senders(self):
        chat = (Chat(step=22).row("行政部", 18, height=21).row("唐亮16:02", 56, height=14)
                .row("会议背景板：4m×2.5m", 64, height=19).row("明天 10:00", 64, height=17)
                .row("周末前出图", 66, height=17))
        fields, prediction = self.read(chat)
        self.assertEqual((fields["requester"], fields["size"]), ("唐亮", "4m×2.5m"))
        self.assertEqual(fields["brief"], "会议背景板：4m×2.5m\n明天 10:00\n周末前出图")
        self.assertEqual(prediction["deadline"], "周末前出图")
        self.assertEqual([r["requester"] for r in prediction["sender_results"] if r["requester"]], ["唐亮"])

    def test_forwarded_record_rows_with_colons_and_a_wrapped_line(self):
        chat = (Chat(step=40).row("群聊的聊天记录", 144).row("陈晓雨：展会易拉宝需要重新设计", 144, width=400)
                .row("陈晓雨：规格80cmx200cm，下周", 143, width=432).row("一上午发我确认", 142, width=189)
                .row("刘洋：logo用新版的", 143).row("聊天记录", 140))
        fields, prediction = self.read(chat)
        self.assertEqual(fields["requester"], "陈晓雨")
        self.assertEqual(fields["size"], "80cm×200cm")
        self.assertEqual(prediction["deadline"], "下周一上午发我确认")
        self.assertEqual([r["requester"] for r in prediction["sender_results"] if r["requester"]],
                         ["陈晓雨", "刘洋"])

    def test_conversation_list_header_without_a_bubble_names_nobody(self):
        chat = [line("消息", 33, 38, 45), line("品牌设计组", 152, 139, 35), line("09:30", 1030, 142, 25),
                line("林晨：画册封面改一下，A3横版，月底前", 151, 193, 28, width=472),
                line("文件传输助手", 153, 285, 30), line("昨天", 1041, 283, 30), line("[图片]", 148, 335, 35),
                line("运营小分队", 151, 427, 35), line("星期一", 1020, 429, 27), line("郭嘉：好的谢谢", 150, 482, 27)]
        fields, prediction = self.read(chat)
        self.assertEqual((fields["requester"], fields["size"]), ("林晨", "A3"))
        self.assertEqual(prediction["deadline"], "月底前")
        self.assertIn("品牌设计组 09:30", fields["raw_text"].split("\n"))

    def test_greeting_and_own_messages_are_not_the_request(self):
        chat = (Chat().row("9:41", 20).row("Lily&设计", 138).row("在吗？上次的海报还要改吗", 102)
                .row("Lily", 60).row("要的，把标题改成「夏日特惠」", 70).row("尺寸换成1080 × 1350", 72).row("下午5点前", 72))
        fields, prediction = self.read(chat)
        self.assertEqual(fields["requester"], "Lily")
        self.assertEqual(fields["size"], "1080×1350")
        self.assertEqual(prediction["deadline"], "下午5点前")

    def test_one_s_own_header_names_no_requester(self):
        # The asker's name was cut off at the top; "我 10:12" heads one's own question.
        chat = (Chat().row("想请你做个详情页头图，size 1242X2688", 143).row("后天中午之前", 143)
                .row("我 10:12", 120).row("尺寸多少？", 143))
        fields, prediction = self.read(chat)
        self.assertNotEqual(fields["requester"], "我")
        self.assertEqual(fields["size"], "1242×2688")

    def test_a_size_at_a_row_s_end_is_not_glued_to_the_next_row_s_date(self):
        # both rows reach the widest a message gets, so they read as one wrapped paragraph
        for first, second, size, deadline in [("有个背景板要做，尺寸A4", "3月8日前定稿", "A4", "3月8日前定稿"),
                                              ("帮忙做一张海报 1080x", "1920，周五前", "1080×1920", "周五前")]:
            with self.subTest(first=first):
                chat = Chat().row("王珊珊", 60).row(first, 70, width=500).row(second, 70, width=500)
                fields, prediction = self.read(chat)
                self.assertEqual(fields["size"], size)
                self.assertIn(deadline, prediction["deadline"])

    def test_first_named_message_with_a_request_wins_over_a_greeting(self):
        chat = (Chat().row("婚礼策划(3)", 200).row("钱多多", 120).row("在吗", 143)
                .row("设计师小王", 120).row("在的", 143)
                .row("钱多多", 120).row("帮我做个邀请函，尺寸 148mm×", 143, width=434).row("210mm", 143)
                .row("下周二之前都要", 143))
        fields, prediction = self.read(chat)
        self.assertEqual(fields["requester"], "钱多多")
        self.assertEqual(fields["size"], "148mm×210mm")
        self.assertEqual(prediction["deadline"], "下周二之前都要")
        self.assertEqual(fields["title"], "邀请函")

    def test_two_stacked_name_candidates_the_lower_one_names_the_bubble(self):
        chat = (Chat().row("品牌中心-设计需求", 42).row("市场部-赵磊", 80).row("需求说明：", 100)
                .row("3. 尺寸：1920×1080", 100).row("截止时间：3月15日", 100))
        fields, prediction = self.read(chat)
        self.assertEqual(fields["requester"], "市场部-赵磊")
        self.assertEqual(fields["size"], "1920×1080")
        self.assertEqual(prediction["deadline"], "截止时间：3月15日")

    def test_another_senders_size_is_not_the_requests(self):
        fields, prediction = rules.read_request("李四：做个活动长图，周五前\n王五：我的海报要 1080x1920", CUES)
        self.assertEqual((fields["requester"], fields["size"]), ("李四", ""))
        self.assertEqual([r["size"] for r in prediction["sender_results"]], ["", "1080×1920"])

    def test_evidence_follows_how_the_name_was_read(self):
        rows = [
            ("name row", mobile_chat().lines, "王珊珊", "supported"),
            ("unsure name", [dict(l, confidence=0.8) if l["text"] == "王珊珊" else l for l in mobile_chat().lines],
             "王珊珊", "uncertain"),
            # read with so little confidence that it is more often misread than right: left for the user
            ("likely misread", [dict(l, confidence=0.6) if l["text"] == "王珊珊" else l for l in mobile_chat().lines],
             "", "ambiguous"),
            ("no sender", [line("做一张海报 1080x1920", 40, 40)], "", "none"),
        ]
        for name, lines, requester, evidence in rows:
            with self.subTest(name=name):
                fields, prediction = extract.read_lines(lines, CUES)
                self.assertEqual(fields["requester"], requester)
                self.assertEqual(prediction["requester_evidence"], evidence)
                self.assertIs(prediction["requester_needs_review"], evidence != "supported")

    def test_plain_text_names_are_uncertain(self):
        fields, prediction = rules.read_request("张三：做海报 A4", CUES)
        self.assertEqual(fields["requester"], "张三")
        self.assertEqual(prediction["requester_evidence"], "uncertain")
        self.assertIs(prediction["requester_needs_review"], True)


class RowsTest(unittest.TestCase):
    def test_boxes_on_one_height_form_one_row_left_to_right(self):
        rows = rules.rows_from_lines([line("09:30", 1030, 142, 25), line("品牌设计组", 152, 139, 35),
                                      line("林晨：画册", 151, 193, 28)])
        self.assertEqual([r["text"] for r in rows], ["品牌设计组 09:30", "林晨：画册"])


class TimestampTest(unittest.TestCase):
    def test_cases(self):
        rows = [("9:41", True), ("昨天 18:42", True), ("星期二 09:12", True), ("Yesterday 21:03", True),
                ("上午 11:30", True), ("2024年3月12日 14:30", True), ("周一10:00", True), ("星期一", True),
                ("11:20", True), ("周五之前", False), ("明天中午前给我", False), ("16:9", False),
                ("deadline：周五 18:00", False), ("", False)]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertIs(rules.is_timestamp(text), expected)

    def test_headers(self):
        rows = [("孙悦  10:24", "孙悦"), ("唐亮16:02", "唐亮"), ("品牌设计组 09:30", "品牌设计组"),
                ("文件传输助手 昨天", "文件传输助手"), ("10:24", None), ("宽度750，高度不限", None),
                ("尺寸 800×800", None)]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(rules.split_header(text, CUES), expected)


class FieldsTest(unittest.TestCase):
    def test_sizes(self):
        rows = [
            ("尺寸 800×800，明天中午前给我", "800×800"),
            ("尺寸750*300，文案", "750×300"),
            ("900＊383 px", "900×383"),
            ("尺寸１０８０×１９２０", "1080×1920"),
            ("尺寸：３６０ｃｍ＊８０ｃｍ", "360cm×80cm"),
            ("规格 80cm x 200cm，下周", "80cm×200cm"),
            ("规格80cmx200cm", "80cm×200cm"),
            ("展架80x180cm", "80cm×180cm"),
            ("宽750 × 高3000", "750×3000"),
            ("电商首页焦点图 1920 px × 600 px", "1920×600"),
            ("公众号次图 200px x 200px", "200×200"),
            ("会议背景板：4m×2.5m", "4m×2.5m"),
            ("成品尺寸 21cm x 29.7cm", "21cm×29.7cm"),
            ("1080xX1920", "1080×1920"),
            ("1080*x1920", "1080×1920"),
            ("1080Xx1920", "1080×1920"),
            ("1080✕1920", "1080×1920"),
            ("做个邀请函 148mm×\n210mm", "148mm×210mm"),
            ("· 主海报 60cm×90cm\n· 朋友圈配图 1080*1080", "60cm×90cm"),
            ("A5 的桌卡，另有 1080x1920", "A5"),
            ("B站视频封面 1280×720", "1280×720"),
            ("另外PPT模板也做一下，16:9，1920×1080", "1920×1080"),
            ("切图记得导出2x和3x", ""),
            ("宽度750，高度不限", ""),
            ("尺寸宽1080高1920", "1080×1920"),
            ("宽 750 高 1334 的", "750×1334"),
            ("宽3.6米高2.8米", "3.6m×2.8m"),
            ("尺寸：16:9", "16:9"),
            ("做成16：9的，A2也要", "A2"),
            ("size 9:16", "9:16"),
            ("9:16开会", ""),
            ("10:15 开会", ""),
            ("A3竖版", "A3"),
        ]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(rules.find_size(text, CUES), expected)

    def test_deadlines(self):
        rows = [
            ("今天下班前要", "今天下班前要"),
            ("明早10点前发我，谢谢！", "明早10点前发我"),
            ("宣传单页需要排版，成品尺寸 21cm x 29.7cm，\n出血3mm\n本周五下午3点前交稿", "本周五下午3点前交稿"),
            ("下周的讲座海报做一下，A4竖版\n后天给我看初稿", "后天给我看初稿"),
            ("12月18日前给我，20号上线", "12月18日前给我"),
            ("5月8号之前上线", "5月8号之前上线"),
            ("by Thursday EOD please", "by Thursday EOD please"),
            ("明天中午前给我", "明天中午前给我"),
            ("尽快哈，老板催了", "尽快哈"),
            ("deadline：周五 18:00", "deadline：周五 18:00"),
            ("３月２０日前定稿", "３月２０日前定稿"),
            ("上次那个logo再改两版，颜色深一点\n明天上午给我", "明天上午给我"),
            ("成品尺寸 21cm x 29.7cm", ""),
            ("只是一句话", ""),
            ("今晚8点直播，周三之前给我", "周三之前给我"),
            ("婚礼是周六", ""),
            ("明天10点开会要用", ""),
            ("10点开会，明天下班前要", "明天下班前要"),
            ("E0D Friday please", "EOD Friday please"),
            ("明早要上线", "明早要上线"),
        ]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(rules.find_deadline(text, CUES), expected)

    def test_titles_name_the_deliverable(self):
        rows = [
            ("帮忙做一张双十二活动主图\n尺寸 800×800", "双十二活动主图"),
            ("明早要上线\n详情页头图", "详情页头图"),
            ("主文案：全场满300减50\n双十二活动主图", "双十二活动主图"),
            ("@设计 公众号头图麻烦出一版", "公众号头图"),
            ("门头招牌设计", "门头招牌"),
            ("下周的讲座海报做一下", "讲座海报"),
            ("上次那个logo再改两版", "logo"),
            ("Need a banner for the launch", "banner"),
            ("麻烦出一版课程PPT模板", "课程PPT模板"),
            ("要的，把标题改成「夏日特惠」", "把标题改成「夏日特惠」"),
        ]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(rules.make_title(text, rules.find_size(text, CUES),
                                                  rules.find_deadline(text, CUES), CUES), expected)

    def test_colon_between_digits_never_splits_off_a_sender(self):
        rows = [("另外PPT模板也做一下，16:9，1920×1080", None), ("比例 4:3 的图", None),
                ("韩梅梅：16:9 的横版", ("韩梅梅", "16:9 的横版")), ("3. 尺寸：1920×1080", None)]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(rules.split_sender(text, CUES), expected)

    def test_greetings(self):
        rows = [("在吗", True), ("在吗？", True), ("Hi，", True), ("你好在吗", True), ("在吗 做个海报", False),
                ("好的", False)]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertIs(rules.is_greeting(text, CUES), expected)


if __name__ == "__main__":
    unittest.main()
