import json
import os
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import recognizer  # noqa: E402
from corvane_ocr import engine, rules  # noqa: E402


def tesseract_tsv(*lines):
    """What tesseract's TSV output holds for these lines: one level-4 line, its words at level 5."""
    rows = ["level\tpage_num\tblock_num\tpar_num\tline_num\tword_num\tleft\ttop\twidth\theight\tconf\ttext"]
    for n, line in enumerate(lines, 1):
        top = 20 * n
        rows.append("4\t1\t1\t1\t%d\t0\t10\t%d\t200\t16\t-1\t" % (n, top))
        for w, word in enumerate(line.split(), 1):
            rows.append("5\t1\t1\t1\t%d\t%d\t%d\t%d\t40\t16\t91.5\t%s" % (n, w, 10 + 50 * w, top, word))
    return "\n".join(rows) + "\n"


def print_script(text):
    """A shell body printing text exactly."""
    return "cat <<'END'\n" + text + "END"


def write_script(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, stat.S_IRWXU)
    return path


class EngineTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.dir = self.temp.name
        self.image = os.path.join(self.dir, "shot.png")
        with open(self.image, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n not really a png")
        self.output = os.path.join(self.dir, "result.json")

    def tearDown(self):
        self.temp.cleanup()

    def config(self, tesseract, timeout=30):
        config = engine.load_config()
        config["recognizer"] = ""  # these cases are about the tesseract fallback
        config["tesseract"] = tesseract
        config["timeout_seconds"] = timeout
        return config

    def test_missing_image_is_reported_in_the_result_file(self):
        status = engine.run(os.path.join(self.dir, "missing.png"), self.output)
        self.assertEqual(status, 1)
        with open(self.output, encoding="utf-8") as f:
            result = json.load(f)
        self.assertEqual(result["schema_version"], 1)
        self.assertIs(result["ok"], False)
        self.assertEqual(result["error"]["message"], "找不到要识别的截图文件。")
        self.assertEqual(sorted(os.listdir(self.dir)), ["result.json", "shot.png"])

    def test_recognizer_failures_become_user_messages(self):
        rows = [
            ("hangs", "exec sleep 30", 0.3, "文字识别超时，请重试。"),
            ("fails", "echo 'Error: bad image' >&2; exit 3", 30, "文字识别失败：Error: bad image"),
            ("missing", None, 30, "OCR 引擎缺少 tesseract 程序，请安装 tesseract-ocr。"),
        ]
        for name, body, timeout, message in rows:
            with self.subTest(name=name):
                program = (write_script(self.dir, name, body) if body
                           else os.path.join(self.dir, "no-such-program"))
                result = engine.read_image(self.image, self.config(program, timeout), {})
                self.assertIs(result["ok"], False)
                self.assertEqual(result["error"]["message"], message)

    def test_file_that_is_no_image_is_not_given_to_tesseract(self):
        # tesseract reads a file it cannot decode as a list of image paths.
        marker = os.path.join(self.dir, "ran")
        program = write_script(self.dir, "fake", "touch '%s'; echo text" % marker)
        rows = [
            ("path list", (self.image + "\n").encode()),
            ("empty", b""),
            ("truncated png", b"\x89PNG\r\n"),
        ]
        for name, content in rows:
            with self.subTest(name=name):
                listed = os.path.join(self.dir, "list.png")
                with open(listed, "wb") as f:
                    f.write(content)
                result = engine.read_image(listed, self.config(program), rules.load_cues())
                self.assertIs(result["ok"], False)
                self.assertEqual(result["error"]["message"], "截图文件无法读取，可能已损坏。")
                self.assertFalse(os.path.exists(marker))

    def test_image_formats_tesseract_reads_are_given_to_it(self):
        program = write_script(self.dir, "fake", print_script(tesseract_tsv("张三：做海报")))
        rows = [
            ("png", b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"),
            ("jpeg", b"\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01"),
            ("tiff", b"II*\0\x08\0\0\0\0\0\0\0"),
            ("bmp", b"BM" + b"\0" * 12),
            ("gif", b"GIF89a" + b"\0" * 8),
            ("webp", b"RIFF\0\0\0\0WEBPVP8 "),
        ]
        for name, content in rows:
            with self.subTest(name=name):
                image = os.path.join(self.dir, "shot." + name)
                with open(image, "wb") as f:
                    f.write(content)
                result = engine.read_image(image, self.config(program), rules.load_cues())
                self.assertIs(result["ok"], True, result)
                self.assertEqual(result["requester"], "张三")

    def test_recognised_text_becomes_fields(self):
        program = write_script(self.dir, "fake", print_script(tesseract_tsv("张 三：做海报 A4")))
        result = engine.read_image(self.image, self.config(program), rules.load_cues())
        self.assertIs(result["ok"], True)
        self.assertEqual((result["requester"], result["size"]), ("张三", "A4"))
        self.assertEqual(result["prediction"]["sender_results"][0]["detail"], "做海报 A4")
        self.assertEqual(result["prediction"]["engine"]["name"], "tesseract")

    def test_prediction_carries_title_and_boxed_lines(self):
        program = write_script(self.dir, "fake", print_script(tesseract_tsv("张三：做海报 A4", "明天交")))
        prediction = engine.read_image(self.image, self.config(program), rules.load_cues())["prediction"]
        self.assertEqual(prediction["task_title"], prediction["title"])
        self.assertEqual(prediction["requester"], "张三")
        self.assertEqual([line["text"] for line in prediction["ocr"]], ["张三：做海报 A4", "明天交"])
        first = prediction["ocr"][0]
        self.assertEqual(sorted(first), ["box", "confidence", "text"])
        self.assertEqual(first["box"], [[10, 20], [210, 20], [210, 36], [10, 36]])
        self.assertAlmostEqual(first["confidence"], 0.915)

    def test_write_result_replaces_the_file_whole(self):
        with open(self.output, "w") as f:
            f.write("old")
        engine.write_result(self.output, {"schema_version": 1, "ok": True})
        with open(self.output, encoding="utf-8") as f:
            self.assertEqual(json.load(f), {"schema_version": 1, "ok": True})
        self.assertEqual(sorted(os.listdir(self.dir)), ["result.json", "shot.png"])


if __name__ == "__main__":
    unittest.main()
