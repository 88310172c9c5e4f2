"""The size and the deadline as a learned choice among every one on the
screen: the rules' value stands unless the model is sure of another, the
candidates a screen gives, and the shipped model's record (its refit is
checked beside the candidate model's)."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from corvane_ocr import extract, pixels, values  # noqa: E402
from test_candidates import CUES  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")


def comment_thread():
    """(lines, pixels) of a rendered comment thread, as the recogniser read it:
    "严博：We need a new app splash screen" over "1080x1920 please,ASAP please",
    then other people's replies."""
    with open(os.path.join(DATA, "comment-thread.json"), encoding="utf-8") as f:
        lines = json.load(f)["lines"]
    return lines, pixels.load_image(os.path.join(DATA, "comment-thread.png"))


class PickTest(unittest.TestCase):
    def test_the_rules_value_stands_unless_the_model_is_sure(self):
        rows = [
            ("sure of another", ["A3", "A4"], [0.95, 0.1], "A4", "A3"),
            ("sure of the rules' own", ["A3", "A4"], [0.1, 0.95], "A4", "A4"),
            ("not sure enough", ["A3", "A4"], [0.7, 0.1], "A4", "A4"),
            ("too close to the next", ["A3", "A4"], [0.95, 0.9], "A4", "A4"),
            ("the rules found none", ["A3"], [0.95], "", "A3"),
            ("the same value written otherwise", ["1080 x 1920"], [0.95], "1080×1920", "1080×1920"),
            ("no candidate", [], [], "A4", "A4"),
        ]
        for title, found, probs, rule, want in rows:
            with self.subTest(title):
                self.assertEqual(values.pick(found, probs, rule, "size", 0.8, 0.3), want)

    def test_filling_in_and_replacing_have_each_their_own_threshold(self):
        sure = {"threshold": 0.5, "margin": 0.1, "replace_threshold": 0.9, "replace_margin": 0.1}
        other_sender = [0.0] * 4 + [1.0]  # only in another named sender's message (see values.table)
        plain = [0.0] * 5
        rows = [
            ("filled in where the rules read none", "size", [("A3", plain)], [0.6], "", "A3"),
            ("not sure enough to replace", "size", [("A3", plain)], [0.6], "A4", "A4"),
            ("sure enough to replace", "size", [("A3", plain)], [0.95], "A4", "A3"),
            ("never another sender's over the rules' own", "deadline", [("周四前", other_sender)], [0.95], "周五前",
             "周五前"),
            ("but where the rules read none", "deadline", [("周四前", other_sender)], [0.95], "", "周四前"),
            ("a deadline that says no when", "deadline", [("设计部", plain)], [0.95], "", ""),
        ]
        for title, field, found, probs, rule, want in rows:
            with self.subTest(title):
                self.assertEqual(values.choose(field, found, probs, rule, sure, CUES), want)


class ScreenTest(unittest.TestCase):
    def test_every_size_and_deadline_on_the_screen_is_a_candidate(self):
        lines, image = comment_thread()
        context = {}
        fields, prediction, _ = extract.read_candidates(lines, CUES, image, True, context)
        width = len(values.load_model()["fields"]["size"]["mean"])
        for field, want in (("size", "1080×1920"), ("deadline", "ASAP please")):
            with self.subTest(field):
                rows = values.table(field, context["lines"], context["labelled"], prediction["sender_results"],
                                    context["names"], fields["requester"], "", CUES, context["size"])
                self.assertIn(values.key(field, want), [values.key(field, v) for v, _ in rows])
                self.assertEqual({len(f) for _, f in rows}, {width})

    def test_a_time_the_line_broke_is_one_value(self):
        from test_candidates import note
        lines, labelled = note([("规格800x800，今晚12", 20, 100), ("点前发我邮箱", 20, 122)])
        found = [v for v, _ in values.table("deadline", lines, labelled, [], {}, "", "", CUES, (800, 600))]
        self.assertIn("今晚12点前发我邮箱", found)
        self.assertNotIn("点前发我邮箱", found)

    def test_a_size_and_deadline_outside_the_chosen_message_are_read(self):
        lines, image = comment_thread()
        context = {}
        fields, prediction, _ = extract.read_candidates(lines, CUES, image, True, context)
        fields["size"] = prediction["deadline"] = ""  # as when the rules choose a message without them
        values.decide(fields, prediction, context, CUES)
        self.assertEqual((fields["size"], prediction["deadline"]), ("1080×1920", "ASAP please"))
        fields, prediction = extract.read_lines(lines, CUES, image)
        self.assertEqual((fields["size"], prediction["deadline"]), ("1080×1920", "ASAP please"))

    def test_another_sender_s_deadline_never_replaces_the_ask_s_own(self):
        from unittest import mock
        from test_roles import line
        texts = [("严博", 20), ("帮忙做个开屏图，1080x1920，截稿：周五", 44), ("Amy Li", 140), ("周四前把周报交了", 164)]
        lines = [line(t, 20, y) for t, y in texts]
        labelled = [("sender", 0.99), ("body", 0.99), ("sender", 0.99), ("body", 0.99)]
        results = [{"requester": "严博", "title": "", "detail": texts[1][0], "size": "1080×1920", "deadline": "截稿：周五"},
                   {"requester": "Amy Li", "title": "", "detail": texts[3][0], "size": "", "deadline": "周四前把周报交了"}]
        width = len(values.load_model()["fields"]["deadline"]["mean"])

        def model(weight_at):  # a network that passes one feature through
            w = [[0.0] for _ in range(width)]
            if weight_at is not None:
                w[weight_at] = [1.0]
            return {"mean": [0.0] * width, "scale": [1.0] * width, "roles": [0, 1], "threshold": 0.5, "margin": 0.1,
                    "replace_threshold": 0.5, "replace_margin": 0.1,
                    "layers": [{"w": w, "b": [0.0]}, {"w": [[-8.0, 8.0]], "b": [0.0, 0.0]}]}
        # sure of whatever another named sender wrote (see values.table)
        stub = {"fields": {"size": model(None), "deadline": model(4)}}
        fields = {"requester": "严博", "size": "1080×1920"}
        prediction = {"requester": "严博", "deadline": "截稿：周五", "sender_results": results}
        context = {"lines": lines, "labelled": labelled, "names": {}, "size": (900, 420)}
        with mock.patch.object(values, "load_model", return_value=stub):
            values.decide(fields, prediction, context, CUES)
        self.assertEqual(prediction["deadline"], "截稿：周五")

    def test_the_model_records_how_it_was_made(self):
        model = values.load_model()
        provenance = model["provenance"]
        self.assertTrue(provenance["sets"])
        self.assertIn("doc.signature", provenance["held_out_pairs"])
        for field in values.FIELDS:
            for kind in ("filled", "replaced"):  # on cases it was not trained on, it gains where it takes over
                with self.subTest(field=field, kind=kind):
                    got = provenance["left_out_" + field][kind]
                    self.assertGreaterEqual(got["mended"], 3 * got["broken"])


if __name__ == "__main__":
    unittest.main()
