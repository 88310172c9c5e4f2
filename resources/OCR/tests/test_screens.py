"""Fields read from a screenshot's pixels and lines: small drawn screens with the
lines a recogniser would report on them."""

import os
import sys
import tempfile
import unittest

import numpy

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from corvane_ocr import extract, pixels, rules  # noqa: E402

CUES = rules.load_cues()

LIGHT = dict(page=(237, 237, 237), other=(255, 255, 255), own=(149, 236, 105), ink=(25, 25, 25),
             grey=(136, 136, 136), bar=(237, 237, 237), rule=(214, 214, 214))
DARK = dict(page=(17, 17, 17), other=(44, 44, 44), own=(62, 181, 117), ink=(213, 213, 213),
            grey=(125, 125, 125), bar=(30, 30, 30), rule=(42, 42, 42))


class Screen:
    """A screenshot drawn from rectangles, with the recognised lines on it.
    Text is drawn as strokes inside its box, the way glyphs cover a line."""

    def __init__(self, width, height, theme, size=15):
        self.theme, self.size = theme, size
        self.pixels = numpy.zeros((height, width, 3), dtype=numpy.uint8)
        self.pixels[:, :] = theme["page"]
        self.lines = []
        self.width = width

    def rect(self, x, y, w, h, colour):
        self.pixels[y:y + h, x:x + w] = colour
        return self

    def disc(self, x, y, d, colour):
        yy, xx = numpy.mgrid[0:d, 0:d]
        inside = (xx - d / 2 + 0.5) ** 2 + (yy - d / 2 + 0.5) ** 2 <= (d / 2) ** 2
        self.pixels[y:y + d, x:x + d][inside] = colour
        return self

    def text(self, x, y, text, colour=None, size=None):
        size = size or self.size
        colour = colour or self.theme["ink"]
        width = int(sum(0.55 if ord(c) < 128 else 1.0 for c in text) * size)
        for i in range(0, width, max(3, size // 3)):
            self.pixels[y + 2:y + size - 2, x + i:x + i + 2] = colour
        self.lines.append({"text": text, "confidence": 0.98,
                           "box": [[x, y], [x + width, y], [x + width, y + size], [x, y + size]]})
        return width

    def bubble(self, x, y, rows, own=False, right_edge=None):
        """A bubble of text rows; on one's own side it ends at right_edge."""
        size = self.size
        inner = max(int(sum(0.55 if ord(c) < 128 else 1.0 for c in r) * size) for r in rows)
        w, h = inner + 24, len(rows) * (size + 7) + 16
        if own:
            x = right_edge - w
        self.rect(x, y, w, h, self.theme["own" if own else "other"])
        for i, row in enumerate(rows):
            self.text(x + 12, y + 9 + i * (size + 7), row)
        return y + h

    def avatar(self, x, y, initial, colour=(78, 123, 217), round_=False, d=40):
        (self.disc if round_ else self.rect)(x, y, d, colour) if round_ else self.rect(x, y, d, d, colour)
        self.text(x + (d - self.size) // 2, y + (d - self.size) // 2, initial, colour=(255, 255, 255))
        return self

    def phone_top(self, title, battery="86%"):
        self.rect(0, 0, self.width, 88, self.theme["bar"]).rect(0, 88, self.width, 1, self.theme["rule"])
        self.text(20, 14, "9:41")
        self.text(self.width - 90, 14, battery)
        self.text((self.width - len(title) * 17) // 2, 56, title, size=17)
        return 100

    def read(self):
        return extract.read_lines(self.lines, CUES, self.pixels.astype(numpy.int16))


def group_chat(theme, round_avatars=False, badge=None):
    """Initials avatars, names above bubbles, an earlier message by someone
    else with 图 and 今天, one's own question, the deadline after it."""
    s = Screen(390, 700, theme)
    y = s.phone_top("设计需求群(8)")
    s.avatar(12, y, "周", round_=round_avatars)
    s.text(62, y, "周婷", colour=theme["grey"], size=12)
    y = s.bubble(62, y + 18, ["今天那张图不错"]) + 14
    s.avatar(12, y, "李", colour=(230, 160, 20), round_=round_avatars)
    x = 62
    if badge:
        s.rect(62, y, 34, 14, (240, 160, 32))
        s.text(64, y + 1, badge, colour=(255, 255, 255), size=11)
        x = 102
    s.text(x, y, "李娜", colour=theme["grey"], size=12)
    y = s.bubble(62, y + 18, ["帮忙做一张双十二活动主图，尺寸", "宽1080高1920，今晚8点直播要用"]) + 14
    y = s.bubble(0, y, ["好的，什么时候要？"], own=True, right_edge=326) + 14
    s.avatar(12, y, "李", colour=(230, 160, 20), round_=round_avatars)
    s.text(62, y, "李娜", colour=theme["grey"], size=12)
    s.bubble(62, y + 18, ["周三之前给我"])
    return s


class ScreenTest(unittest.TestCase):
    def test_phone_chats(self):
        rows = [
            ("light, square avatars", group_chat(LIGHT)),
            ("dark, round avatars", group_chat(DARK, round_avatars=True)),
            ("role badge before the name", group_chat(LIGHT, badge="群主")),
        ]
        for name, screen in rows:
            with self.subTest(name=name):
                fields, prediction = screen.read()
                self.assertEqual(fields["requester"], "李娜")
                self.assertEqual(fields["size"], "1080×1920")
                # the event time loses to the deadline the asker adds after one's reply
                self.assertEqual(prediction["deadline"], "周三之前给我")
                self.assertEqual(fields["title"], "双十二活动主图")
                self.assertEqual(prediction["requester_evidence"], "supported")
                self.assertNotIn("李\n", fields["brief"] + "\n")
                self.assertNotIn("86%", prediction["deadline"])
                self.assertNotIn("什么时候", fields["brief"])

    def test_one_to_one_chat_names_the_contact_in_the_title_bar(self):
        s = Screen(390, 600, LIGHT)
        y = s.phone_top("Mia Chen")
        s.avatar(12, y, "M")
        y = s.bubble(62, y, ["hi～"]) + 14
        s.avatar(12, y, "M")
        y = s.bubble(62, y, ["详情页头图要改一版"]) + 14
        s.avatar(12, y, "M")
        y = s.bubble(62, y, ["16:9的，明早要上线"]) + 14
        s.bubble(0, y, ["收到"], own=True, right_edge=326)
        fields, prediction = s.read()
        self.assertEqual(fields["requester"], "Mia Chen")
        self.assertEqual(prediction["requester_evidence"], "supported")
        self.assertEqual(fields["size"], "16:9")
        self.assertEqual(fields["title"], "详情页头图")
        self.assertEqual(prediction["deadline"], "明早要上线")

    def test_a_group_title_is_no_contact(self):
        s = Screen(390, 400, LIGHT)
        y = s.phone_top("运营(12)")
        s.avatar(12, y, "G")
        s.bubble(62, y, ["海报 A2 周五交"])
        fields, _ = s.read()
        self.assertEqual(fields["requester"], "")
        self.assertEqual(fields["size"], "A2")

    def test_name_and_time_inside_the_bubble(self):
        s = Screen(390, 400, DARK)
        y = s.phone_top("项目对接")
        s.avatar(12, y, "何", round_=True)
        s.rect(62, y, 260, 80, DARK["other"])
        s.text(74, y + 8, "何静 10:15", colour=(60, 120, 216), size=12)
        s.text(74, y + 28, "618直播间背景图")
        s.text(74, y + 50, "尺寸：宽3.6米高2.8米")
        fields, _ = s.read()
        self.assertEqual((fields["requester"], fields["size"]), ("何静", "3.6m×2.8m"))
        self.assertEqual(fields["title"], "618直播间背景图")

    def test_desktop_sidebar_and_header_rows(self):
        s = Screen(1000, 520, LIGHT)
        s.rect(0, 0, 200, 520, (43, 45, 58))
        for i, channel in enumerate(["# 设计需求", "# 今天10点开会", "# 图片素材"]):
            s.text(16, 40 + 32 * i, channel, colour=(200, 200, 210), size=13)
        s.rect(200, 0, 800, 50, LIGHT["bar"]).rect(200, 50, 800, 1, LIGHT["rule"])
        s.text(220, 16, "市场部-设计", size=16)
        s.avatar(220, 70, "T", d=36)
        s.text(268, 70, "Tony Wu  10:12", size=14)
        s.text(268, 94, "我们需要一个公众号封面图")
        s.text(268, 118, "尺寸：900*383 px")
        s.avatar(220, 160, "我", d=36)
        s.text(268, 160, "我  10:13", size=14)
        s.text(268, 184, "什么时候要？")
        s.avatar(220, 220, "T", d=36)
        s.text(268, 220, "Tony Wu  10:14", size=14)
        s.text(268, 244, "EOD Friday please")
        fields, prediction = s.read()
        self.assertEqual(fields["requester"], "Tony Wu")
        self.assertEqual(fields["size"], "900×383")
        self.assertEqual(prediction["deadline"], "EOD Friday please")
        self.assertEqual(fields["title"], "公众号封面图")
        self.assertNotIn("设计需求", fields["brief"])

    def test_conversation_list_rows_are_no_senders(self):
        s = Screen(1000, 460, LIGHT)
        s.rect(0, 0, 260, 460, (247, 248, 250)).rect(260, 0, 1, 460, (220, 223, 228))
        s.text(20, 20, "搜索", colour=(154, 160, 168), size=13)
        for i, (name, preview) in enumerate([("王总", "王总：明天10点开会"), ("李娜", "图发我一下")]):
            s.avatar(12, 60 + 60 * i, name[0], round_=True, d=36)
            s.text(56, 60 + 60 * i, name, size=13)
            s.text(56, 80 + 60 * i, preview, colour=(143, 149, 158), size=12)
        s.rect(261, 0, 739, 50, LIGHT["bar"]).rect(261, 50, 739, 1, LIGHT["rule"])
        s.text(280, 16, "电商运营组(18)", size=16)
        s.avatar(275, 70, "孙")
        s.text(325, 70, "孙悦", colour=LIGHT["grey"], size=12)
        s.bubble(325, 88, ["店庆banner 750x1000，明天下班前要"])
        fields, prediction = s.read()
        self.assertEqual(fields["requester"], "孙悦")
        self.assertEqual(fields["size"], "750×1000")
        self.assertEqual(prediction["deadline"], "明天下班前要")
        self.assertEqual(fields["title"], "店庆banner")

    def test_a_quote_inside_a_bubble_keeps_the_message_whole(self):
        s = Screen(390, 500, LIGHT)
        y = s.phone_top("项目对接")
        s.avatar(12, y, "陈")
        s.text(62, y, "陈晓", colour=LIGHT["grey"], size=12)
        y = s.bubble(62, y + 18, ["年会邀请函需要重新设计一下"]) + 14
        y = s.bubble(0, y, ["尺寸和时间呢？"], own=True, right_edge=326) + 14
        s.avatar(12, y, "陈")
        s.text(62, y, "陈晓", colour=LIGHT["grey"], size=12)
        s.rect(62, y + 18, 280, 92, LIGHT["other"])
        s.rect(70, y + 26, 264, 22, (220, 220, 220))
        s.text(76, y + 30, "我：尺寸和时间呢？", colour=LIGHT["grey"], size=12)
        s.text(74, y + 58, "规格 60*160厘米，今晚12")
        s.text(74, y + 80, "点前发我邮箱")
        fields, prediction = s.read()
        self.assertEqual(fields["requester"], "陈晓")
        self.assertEqual(fields["size"], "60cm×160cm")
        self.assertEqual(prediction["deadline"], "今晚12点前发我邮箱")
        self.assertNotIn("我：", fields["brief"])
        self.assertEqual([r["requester"] for r in prediction["sender_results"]], ["陈晓"])

    def test_a_crop_through_the_top_bubble(self):
        s = Screen(390, 300, LIGHT)
        s.rect(62, 0, 220, 26, LIGHT["other"])  # cut through above its text
        s.text(74, 5, "有个门店易拉宝要做")
        s.bubble(0, 40, ["好的"], own=True, right_edge=326)
        s.avatar(12, 90, "M")
        s.text(62, 90, "Mia", colour=LIGHT["grey"], size=12)
        s.bubble(62, 108, ["80×180cm，月底前交稿"])
        fields, prediction = s.read()
        self.assertEqual(fields["requester"], "Mia")
        self.assertEqual(fields["title"], "门店易拉宝")
        self.assertEqual(fields["size"], "80cm×180cm")

    def test_own_messages_never_give_the_requester(self):
        s = Screen(390, 400, LIGHT)
        y = s.phone_top("小王")
        s.bubble(0, y, ["帮我做一张海报 A4，周五前"], own=True, right_edge=326)
        fields, _ = s.read()
        self.assertEqual(fields["requester"], "")


class ImageFileTest(unittest.TestCase):
    def test_screenshots_load_and_others_do_not(self):
        from PIL import Image
        with tempfile.TemporaryDirectory() as folder:
            rows = []
            for name, fmt in (("shot.png", "PNG"), ("shot.jpg", "JPEG")):
                path = os.path.join(folder, name)
                Image.new("RGB", (8, 6), (10, 20, 30)).save(path, fmt)
                rows.append((name, path, (6, 8, 3)))
            broken = os.path.join(folder, "broken.png")
            with open(broken, "wb") as f:
                f.write(b"\x89PNG\r\n\x1a\n not really a png")
            rows += [("broken", broken, None), ("missing", os.path.join(folder, "none.png"), None)]
            for name, path, shape in rows:
                with self.subTest(name=name):
                    image = pixels.load_image(path)
                    self.assertEqual(None if image is None else image.shape, shape)


if __name__ == "__main__":
    unittest.main()
