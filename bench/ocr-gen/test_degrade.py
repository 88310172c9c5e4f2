"""The generator's degradations: the same screen as the plain case, and drawn
boxes that still lie on their text after the image is warped."""

import os
import random
import sys
import unittest

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import degrade  # noqa: E402
import gen  # noqa: E402


class DegradeTest(unittest.TestCase):
    def test_warped_boxes_stay_on_their_ink(self):
        # dark blocks in the corners and the middle, where a wrong mapping strays furthest
        blocks = [[40, 30, 140, 60], [900, 640, 1040, 680], [500, 340, 600, 380], [960, 20, 1080, 50]]
        for seed in range(6):
            with self.subTest(seed=seed):
                image = Image.new("RGB", (1100, 720), (250, 250, 250))
                draw = ImageDraw.Draw(image)
                for box in blocks:
                    draw.rectangle([box[0], box[1], box[2] - 1, box[3] - 1], fill=(0, 0, 0))
                drawn = [{"text": "x", "box": list(box), "role": "body"} for box in blocks]
                shot, mover = degrade.photo(image, random.Random(seed), 1)
                degrade.move_boxes(drawn, mover, shot.size)
                grey = np.asarray(shot.convert("L"), dtype=np.int32)
                for d in drawn:
                    x0, y0, x1, y1 = d["box"]
                    inside = grey[y0:y1, x0:x1]
                    self.assertGreater(inside.size, 0)
                    # the block is still there: most of the moved box is ink
                    self.assertGreater(np.mean(inside < 100), 0.6, d["box"])

    def test_a_degraded_case_shows_the_plain_case_screen(self):
        for genre, kind in (("doc.signature", "photo"), ("phone_group", "blur"), ("mail.name_row", "photo")):
            with self.subTest(genre=genre, kind=kind):
                plain, jpeg, quality, truth = gen.render_case(3, "test", genre)
                again = gen.render_case(3, "test", genre)
                self.assertEqual(plain.tobytes(), again[0].tobytes())  # same seed, same image
                shot, jpeg_d, quality_d, truth_d = gen.render_case(3, "test", genre, kind)
                self.assertEqual((jpeg, quality), (jpeg_d, quality_d))
                self.assertEqual(truth_d.pop("degradation"), kind)
                self.assertEqual([d["text"] for d in truth.pop("drawn")], [d["text"] for d in truth_d.pop("drawn")])
                self.assertEqual(truth, truth_d)
                self.assertEqual(shot.size, plain.size)
                self.assertNotEqual(shot.tobytes(), plain.tobytes())

    def test_unknown_degradation_is_refused(self):
        with self.assertRaises(ValueError):
            degrade.apply("fog", Image.new("RGB", (10, 10)), random.Random(1), 1)


if __name__ == "__main__":
    unittest.main()
