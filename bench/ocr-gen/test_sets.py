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
    def test_unseen_looks_train_the_models_only_up_to_their_last_trained_group(self):
        # genre, held out, may train the requester model, may train the size and deadline model
        rows = [("novel.invite", True, True, True), ("novel36.voice_memo", True, True, True),
                ("novel76.kit_order", True, True, True), ("novel77.groom_dm", True, False, True),
                ("novel84.job_board", True, False, True), ("novel85.any_look", True, False, False),
                ("novel92.any_look", True, False, False), ("novel116.any_look", True, False, False),
                ("novel220.any_look", True, False, False),
                ("doc.signature", True, False, False),
                ("doc.label", False, False, False), ("desk_chat", False, False, False)]
        for genre, held, requester, values in rows:
            with self.subTest(genre):
                self.assertEqual((gen.held_out(genre), gen.novel_trainable(genre, gen.REQUESTER_TRAINED),
                                  gen.novel_trainable(genre, gen.VALUES_TRAINED)), (held, requester, values))

    def test_a_trainer_refuses_what_it_may_not_read(self):
        cases = [("novel20.classifieds", 84, True), ("novel77.groom_dm", 76, False), ("novel77.groom_dm", 84, True),
                 ("novel85.any_look", 84, False), ("doc.signature", 84, False), ("doc.label", 76, True)]
        for genre, last, read in cases:
            with self.subTest(genre=genre, last=last), tempfile.TemporaryDirectory() as folder:
                one_case_set(folder, genre)
                if read:
                    self.assertEqual(len(list(train_candidates.recognised_cases(folder, False, last))), 1)
                else:
                    with self.assertRaises(SystemExit):
                        list(train_candidates.recognised_cases(folder, False, last))

if __name__ == "__main__":
    unittest.main()
