"""Spaces between Latin words put back from the pixels between characters."""

import os
import sys
import unittest

import numpy
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from corvane_ocr import spaces  # noqa: E402

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def drawn_line(text, size=20):
    """The line drawn as it reads, and the recogniser's reading of it with every
    space left out: each character's place along the box, as the recogniser gives it."""
    font = ImageFont.truetype(FONT, size, index=2)
    width = int(font.getlength(text)) + 40
    image = Image.new("RGB", (width, size * 3), "white")
    ImageDraw.Draw(image).text((20, size), text, font=font, fill=(30, 30, 30))
    left, right, top, bottom = 12, width - 12, size * 1.0, size * 2.5  # boxes stand about 1.5 sizes high
    chars, places = "", []
    for k, ch in enumerate(text):
        if ch != " ":
            chars += ch
            middle = 20 + font.getlength(text[:k]) + font.getlength(ch) / 2
            places.append((middle - left) / (right - left))
    line = {"text": chars, "confidence": 0.9, "positions": places,
            "box": [[left, top], [right, top], [right, bottom], [left, bottom]]}
    return numpy.asarray(image, dtype=numpy.int16), line


class SpacesTest(unittest.TestCase):
    def test_gaps_between_latin_words_become_spaces(self):
        rows = ["Grace Liu", "A3 folded", "Please design a flyer", "Size 1080x1920 please",
                "尺寸 1080 x 1920", "poster", "海报A3竖版"]
        for text in rows:
            with self.subTest(text=text):
                image, line = drawn_line(text)
                got = spaces.restore([line], image)[0]
                expected = text if text.isascii() else text.replace("尺寸 ", "尺寸")
                self.assertEqual(got["text"], expected)
                self.assertEqual(len(got["positions"]), len(got["text"]))
                self.assertEqual(spaces.restore([got], image)[0], got)  # never twice

    def test_a_word_s_last_letter_stays_on_it(self):
        """The recogniser places a line's last character late; a narrow "l" after it is still the word's."""
        for text in ("Valentine Tunstall", "Thanks Will"):
            with self.subTest(text=text):
                image, line = drawn_line(text)
                late = line["positions"][:-1] + [min(0.99, line["positions"][-1] + 0.04)]
                got = spaces.restore([dict(line, positions=late)], image)[0]
                self.assertTrue(got["text"].endswith(text.split()[-1]), got["text"])

    def test_lines_left_as_read(self):
        image, line = drawn_line("Grace Liu")
        no_positions = {k: v for k, v in line.items() if k != "positions"}
        short = dict(line, positions=line["positions"][:3])
        for name, lines, pixels in [("no pixels", [line], None), ("no positions", [no_positions], image),
                                    ("positions not one a character", [short], image)]:
            with self.subTest(name=name):
                self.assertEqual(spaces.restore(lines, pixels), lines)


class CapitalITest(unittest.TestCase):
    def test_an_i_read_as_l_at_a_word_s_start(self):
        rows = [("lvan Chen", "Ivan Chen"), ("lsabel：帮忙做个海报", "Isabel：帮忙做个海报"), ("hi lris", "hi Iris"),
                ("lnbox", "Inbox"), ("lots of lines", "lots of lines"), ("ls -l", "ls -l"), ("lsd", "lsd"),
                ("blvan", "blvan"), ("lucy", "lucy")]
        for text, want in rows:
            with self.subTest(text=text):
                line = {"text": text, "box": [[0, 0], [90, 0], [90, 16], [0, 16]], "confidence": 0.9,
                        "positions": [(i + 0.5) / len(text) for i in range(len(text))]}
                restored = spaces.restore([line], None)[0]
                self.assertEqual((restored["text"], len(restored["positions"])), (want, len(want)))


if __name__ == "__main__":
    unittest.main()
