"""Which rendered sets a trainer may read: held-out genres, pairs and unseen looks
never train; only the unseen looks' first groups may train the requester model."""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen  # noqa: E402
import train_candidates  # noqa: E402


def one_case_set(folder, genre):
    """A set of one recognised case of the genre."""
    for sub in ("truth", "ocr", "images"):
        os.makedirs(os.path.join(folder, sub))
    with open(os.path.join(folder, "truth", "c.json"), "w", encoding="utf-8") as f:
        json.dump({"id": "c", "genre": genre, "image": "c.png", "requester": ""}, f)
    with open(os.path.join(folder, "ocr", "c.json"), "w", encoding="utf-8") as f:
        json.dump({"lines": []}, f)


class TrainingSetsTest(unittest.TestCase):
    def test_unseen_looks_train_the_requester_model_only_up_to_their_last_trained_group(self):
        rows = [("novel.invite", True, True), ("novel36.voice_memo", True, True), ("novel37.pr_icon", True, True),
                ("novel76.kit_order", True, True), ("novel77.groom_dm", True, False), ("novel84.job_board", True, False),
                ("doc.signature", True, False), ("doc.label", False, False),
                ("desk_chat", False, False)]
        for genre, held, trainable in rows:
            with self.subTest(genre):
                self.assertEqual((gen.held_out(genre), gen.requester_trainable(genre)), (held, trainable))

    def test_a_trainer_refuses_what_it_may_not_read(self):
        cases = [("novel20.classifieds", False, False), ("novel20.classifieds", True, True),
                 ("novel77.groom_dm", True, False), ("doc.signature", True, False), ("doc.label", False, True)]
        for genre, requester, read in cases:
            with self.subTest(genre=genre, requester=requester), tempfile.TemporaryDirectory() as folder:
                one_case_set(folder, genre)
                if read:
                    self.assertEqual(len(list(train_candidates.recognised_cases(folder, False, requester))), 1)
                else:
                    with self.assertRaises(SystemExit):
                        list(train_candidates.recognised_cases(folder, False, requester))


if __name__ == "__main__":
    unittest.main()
