"""The engine over the recogniser: fake ones for each exit, the real one when built."""

import json
import os
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import recognizer  # noqa: E402
from corvane_ocr import engine, rules  # noqa: E402

# The head of a 1x1 8-bit RGB PNG
PNG = b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0"


def write_script(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, stat.S_IRWXU)
    return path


def without_pixel_file(args):
    """The recogniser's arguments less the pixel file a PNG is read with."""
    assert args[-2] == "--pixels-fd" and int(args[-1]) >= 3, args
    return args[:-2]


def config_of(**changes):
    config = engine.load_config()
    config.update(changes)
    return config


class NativeOptionsTest(unittest.TestCase):
    def test_configuration_keys_become_options(self):
        rows = [
            ("shipped", {}, None),
            ("both stages", {"recognizer_threads": 3}, ["--threads", "3"]),
            ("each stage", {"detection_threads": 2, "recognition_threads": 1, "recognizers": 4,
                            "detection_max_side": 960, "detection_min_side": 512},
             ["--detect-threads", "2", "--recognize-threads", "1", "--recognizers", "4",
              "--max-side", "960", "--min-side", "512"]),
            ("left out, zero, not a count", {"detection_threads": 0, "recognizers": "4", "recognition_threads": True},
             []),
        ]
        for name, config, options in rows:
            with self.subTest(name=name):
                if options is None:
                    # What ships: each stage's threads and the parallel lines are set.
                    got = recognizer.native_options(engine.load_config())
                    self.assertEqual(got[0::2], ["--detect-threads", "--recognize-threads", "--recognizers"])
                else:
                    self.assertEqual(recognizer.native_options(config), options)


class FakeRecognizerTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.dir = self.temp.name
        self.image = os.path.join(self.dir, "shot.png")
        with open(self.image, "wb") as f:
            f.write(PNG)
        self.tesseract = write_script(self.dir, "tesseract", "echo 'level\tpage_num'; echo ran >> '%s/tesseract-ran'" % self.dir)

    def tearDown(self):
        self.temp.cleanup()

    def read(self, body, timeout=30):
        program = write_script(self.dir, "corvane-ocr-recognizer", body)
        config = engine.load_config()
        config.update(tesseract=self.tesseract, timeout_seconds=timeout)
        old = os.environ.get("CORVANE_OCR_RECOGNIZER")
        os.environ["CORVANE_OCR_RECOGNIZER"] = program
        try:
            return engine.read_image(self.image, config, rules.load_cues())
        finally:
            if old is None:
                del os.environ["CORVANE_OCR_RECOGNIZER"]
            else:
                os.environ["CORVANE_OCR_RECOGNIZER"] = old

    def test_lines_with_boxes_become_fields(self):
        output = ("10,10 60,10 60,40 10,40\t0.99\t9:41\n"
                  "120,276 194,276 194,303 121,303\t0.99\t王珊珊\n"
                  "143,340 498,341 498,371 143,370\t0.98\t帮忙做一张海报，尺寸 800x800\n"
                  "141,385 575,385 575,414 141,414\t0.97\t明天中午前给我\n")
        result = self.read("cat <<'END'\n%sEND\necho \"$@\" > '%s/args'" % (output, self.dir))
        self.assertIs(result["ok"], True, result)
        self.assertEqual((result["requester"], result["size"]), ("王珊珊", "800×800"))
        self.assertEqual(result["prediction"]["deadline"], "明天中午前给我")
        self.assertEqual(result["prediction"]["requester_evidence"], "supported")
        self.assertEqual(result["prediction"]["engine"]["name"], "pp-ocrv4")
        with open(os.path.join(self.dir, "args")) as f:
            self.assertEqual(without_pixel_file(f.read().split()),
                             ["--image", self.image] + recognizer.native_options(config_of()))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "tesseract-ran")))

    def test_failures_become_user_messages(self):
        rows = [
            ("undecodable", "exit 3", 30, "截图文件无法读取，可能已损坏。"),
            ("fails", "echo 'corvane-ocr-recognizer: recognition failed: boom' >&2; exit 5", 30,
             "文字识别失败：corvane-ocr-recognizer: recognition failed: boom"),
            ("crashes", "kill -SEGV $$", 30, "文字识别失败：信号 11"),
            ("hangs", "exec sleep 30", 0.3, "文字识别超时，请重试。"),
        ]
        for name, body, timeout, message in rows:
            with self.subTest(name=name):
                result = self.read(body, timeout)
                self.assertIs(result["ok"], False)
                self.assertEqual(result["error"]["message"], message)

    def test_recognizer_started_early_is_taken_over_once(self):
        line = "120,276 194,276 194,303 121,303\t0.99\t王珊珊"
        program = write_script(self.dir, "corvane-ocr-recognizer",
                               "echo \"$@\" >> '%s/runs'; echo '%s'" % (self.dir, line))
        other = os.path.join(self.dir, "other.png")
        with open(other, "wb") as f:
            f.write(PNG)
        config = config_of(tesseract=self.tesseract)
        # An early run for another command is stopped, maybe before it wrote
        # anything: the last run is the one read, and a matching one is the only one.
        rows = [
            # name, image started early, image read, config read, the only run
            ("same command", self.image, self.image, config, True),
            ("another image", other, self.image, config, False),
            ("other options", self.image, self.image, dict(config, recognizers=1, recognizer_threads=1), False),
            ("nothing started for a file that is no image", self.tesseract, self.image, config, True),
        ]
        old = os.environ.get("CORVANE_OCR_RECOGNIZER")
        os.environ["CORVANE_OCR_RECOGNIZER"] = program
        try:
            for name, early, image, config_read, only in rows:
                with self.subTest(name=name):
                    runs_path = os.path.join(self.dir, "runs")
                    if os.path.exists(runs_path):
                        os.unlink(runs_path)
                    recognizer.start_early(early)
                    reading = recognizer.recognize(image, config_read)
                    self.assertEqual([l["text"] for l in reading.lines], ["王珊珊"])
                    self.assertIsNone(recognizer._early)
                    with open(runs_path) as f:
                        runs = f.read().splitlines()
                    self.assertEqual(without_pixel_file(runs[-1].split()),
                                     ["--image", image] + recognizer.native_options(config_read))
                    if only:
                        self.assertEqual(len(runs), 1)
        finally:
            recognizer.discard_early()
            if old is None:
                del os.environ["CORVANE_OCR_RECOGNIZER"]
            else:
                os.environ["CORVANE_OCR_RECOGNIZER"] = old

    def test_bridge_starts_the_recogniser_first_and_once(self):
        # What the engine imports before the recogniser starts is time the
        # recogniser could have been reading: none of these may be loaded yet.
        import subprocess
        line = "120,276 194,276 194,303 121,303\t0.99\t王珊珊"
        program = write_script(self.dir, "corvane-ocr-recognizer",
                               "echo \"$@\" >> '%s/runs'; echo '%s'" % (self.dir, line))
        here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        probe = ("import sys; sys.path.insert(0, %r); import recognizer; start = recognizer.start_early\n"
                 "def early(image):\n"
                 "    print(' '.join(m for m in ('argparse', 'shutil', 'numpy', 'PIL', 'corvane_ocr.engine')"
                 " if m in sys.modules) or '-', flush=True)\n"
                 "    start(image)\n"
                 "recognizer.start_early = early\n"
                 "import bridge; sys.exit(bridge.main(sys.argv[1:]))" % here)
        out = os.path.join(self.dir, "result.json")
        rows = [
            # name, command line, exit status, what was loaded when the recogniser started
            ("image first", ["--image", self.image, "--output", out], 0, "-"),
            ("output first", ["--output", out, "--image", self.image], 0, "-"),
            ("with equals signs", ["--image=" + self.image, "--output=" + out], 0, "-"),
            ("no output: refused before the recogniser starts", ["--image", self.image], 2, ""),
            ("an unknown option: refused", ["--image", self.image, "--output", out, "--fast"], 2, ""),
        ]
        env = dict(os.environ, CORVANE_OCR_RECOGNIZER=program, XDG_CACHE_HOME=os.path.join(self.dir, "cache"))
        for name, argv, status, loaded in rows:
            with self.subTest(name=name):
                for path in (out, os.path.join(self.dir, "runs")):
                    if os.path.exists(path):
                        os.unlink(path)
                done = subprocess.run([sys.executable, "-I", "-B", "-c", probe] + argv, env=env, cwd=self.dir,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
                self.assertEqual(done.returncode, status)
                self.assertEqual(done.stdout.decode().split("\n")[0], loaded)
                if status == 0:
                    with open(out, encoding="utf-8") as f:
                        self.assertIn("王珊珊", json.load(f)["raw_text"])
                    with open(os.path.join(self.dir, "runs")) as f:
                        self.assertEqual(len(f.read().splitlines()), 1)
                else:
                    self.assertFalse(os.path.exists(out))

    def test_recognizer_started_early_and_not_claimed_is_stopped(self):
        program = write_script(self.dir, "corvane-ocr-recognizer", "exec sleep 30")
        old = os.environ.get("CORVANE_OCR_RECOGNIZER")
        os.environ["CORVANE_OCR_RECOGNIZER"] = program
        try:
            recognizer.start_early(self.image)
            child = recognizer._early[1]
            recognizer.discard_early()
            self.assertIsNotNone(child.returncode)  # killed and waited for
            self.assertIsNone(recognizer._early)
            recognizer.discard_early()  # nothing left to stop
        finally:
            if old is None:
                del os.environ["CORVANE_OCR_RECOGNIZER"]
            else:
                os.environ["CORVANE_OCR_RECOGNIZER"] = old

    def test_missing_models_and_other_formats_fall_back_to_tesseract(self):
        for status in (4, 6):
            with self.subTest(status=status):
                marker = os.path.join(self.dir, "tesseract-ran")
                if os.path.exists(marker):
                    os.unlink(marker)
                result = self.read("echo 'not here' >&2; exit %d" % status)
                self.assertIs(result["ok"], True, result)
                self.assertEqual(result["prediction"]["engine"]["name"], "tesseract")
                self.assertTrue(os.path.exists(marker))

    def test_malformed_output_lines_are_skipped(self):
        output = ("garbage\n"
                  "1,2 3,4\t0.9\ttoo few corners\n"
                  "1,2 3,4 5,6 7,8\tnot-a-number\ttext\n"
                  "1,2 3,4 5,6 7,8\t0.9\t   \n"
                  "1,2 3,4 5,6 7,8\t0.9\tkept\n"
                  "1,2 3,4 5,6 7,8\t0.9\tA3纸\t0.1,0.3,0.8\n"
                  "1,2 3,4 5,6 7,8\t0.9\tone short\t0.1,0.3\n"
                  "1,2 3,4 5,6 7,8\t0.9\tbad\t0.1,x,0.8\n"
                  "1,2 3,4 5,6 7,8\t0.9\t尺寸\t0.2,0.7\t0.99,0.61\n"
                  "1,2 3,4 5,6 7,8\t0.9\t周五\t0.2,0.7\t0.99\n").encode()
        lines = recognizer.parse_native(output, 1 << 20)
        self.assertEqual([l["text"] for l in lines], ["kept", "A3纸", "one short", "bad", "尺寸", "周五"])
        self.assertEqual(lines[0]["box"], [[1, 2], [3, 4], [5, 6], [7, 8]])
        # one position and one score for each character, or none kept
        self.assertEqual([l.get("positions") for l in lines], [None, [0.1, 0.3, 0.8], None, None, [0.2, 0.7], [0.2, 0.7]])
        self.assertEqual([l.get("scores") for l in lines], [None, None, None, None, [0.99, 0.61], None])

    def test_text_beyond_the_limit_is_cut_at_a_line(self):
        output = "".join("0,0 9,0 9,9 0,9\t0.9\t%s\n" % ("字" * 10) for _ in range(5)).encode()
        self.assertEqual(len(recognizer.parse_native(output, 70)), 2)

    def test_where_the_recogniser_is_found(self):
        program = write_script(self.dir, "corvane-ocr-recognizer", "exit 0")
        config = {"recognizer": "corvane-ocr-recognizer"}
        rows = [
            ("named", {"CORVANE_OCR_RECOGNIZER": program}, config, program),
            ("named but missing", {"CORVANE_OCR_RECOGNIZER": program + "-gone"}, config, None),
            ("turned off", {"CORVANE_OCR_RECOGNIZER": program}, {"recognizer": ""}, None),
        ]
        for name, environ, conf, expected in rows:
            with self.subTest(name=name):
                self.assertEqual(recognizer.find_native(conf, environ), expected)


RECOGNIZER = os.environ.get("CORVANE_OCR_RECOGNIZER")
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


class KilledEngineTest(unittest.TestCase):
    """What the engine starts goes with an engine that is killed while it reads:
    tesseract (tied by the engine) and the recogniser (which ties itself)."""

    def _engine(self, here, call):
        import subprocess
        return subprocess.Popen([sys.executable, "-I", "-B", "-c",
                                 "import sys; sys.path.insert(0, %r); import recognizer; %s" % (here, call)])

    @staticmethod
    def _child_running(engine_pid, program):
        """The engine's child once it runs the program, else None."""
        try:
            with open("/proc/%d/task/%d/children" % (engine_pid, engine_pid)) as f:
                children = [int(v) for v in f.read().split()]
        except OSError:
            return None
        for child in children:
            try:
                if os.readlink("/proc/%d/exe" % child) == program:
                    return child
            except OSError:
                pass
        return None

    def _assert_ends_with_engine(self, engine_child, find_reader):
        import select
        import signal
        try:
            reader = None
            for _ in range(2000):
                reader = find_reader()
                if reader is not None or engine_child.poll() is not None:
                    break
                select.select([], [], [], 0.01)
            self.assertIsNotNone(reader, "the reader never started")
            handle = os.pidfd_open(reader)
            try:
                engine_child.send_signal(signal.SIGKILL)
                engine_child.wait()
                # Readable once the reader has ended; the bound only keeps a
                # failing run short.
                ended, _, _ = select.select([handle], [], [], 20)
                if not ended:
                    os.kill(reader, signal.SIGKILL)
                self.assertTrue(ended, "the reader outlived its killed engine")
            finally:
                os.close(handle)
        finally:
            if engine_child.poll() is None:
                engine_child.kill()
                engine_child.wait()

    def test_a_killed_engine_takes_tesseract_with_it(self):
        here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        with tempfile.TemporaryDirectory() as folder:
            pid_file = os.path.join(folder, "reader-pid")
            slow = write_script(folder, "slow", "echo $$ > '%s.tmp'; mv '%s.tmp' '%s'; exec sleep 1000"
                                % (pid_file, pid_file, pid_file))

            def reader():
                if not os.path.exists(pid_file):
                    return None
                with open(pid_file) as f:
                    return int(f.read())
            self._assert_ends_with_engine(self._engine(here, "recognizer._run([%r], 1000, 'slow')" % slow), reader)

    @unittest.skipUnless(RECOGNIZER, "the recogniser is not built here")
    def test_a_killed_engine_takes_the_recogniser_with_it(self):
        here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        program = os.path.realpath(RECOGNIZER)
        with tempfile.TemporaryDirectory() as folder:
            # a pipe nobody writes to: the recogniser waits on it while the engine is killed
            image = os.path.join(folder, "never-written.png")
            os.mkfifo(image)
            engine_child = self._engine(here, "recognizer.recognize_native(%r, %r, {'timeout_seconds': 1000, "
                                        "'max_text_bytes': 1000})" % (program, image))
            self._assert_ends_with_engine(engine_child, lambda: self._child_running(engine_child.pid, program))


class PixelHandOverTest(unittest.TestCase):
    """The pixels of a PNG come from the recogniser, as the engine would have decoded them itself."""

    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.dir = self.temp.name

    def tearDown(self):
        self.temp.cleanup()

    def pixel_file(self, data):
        fd = os.memfd_create("test-pixels", os.MFD_CLOEXEC)
        self.addCleanup(os.close, fd)
        os.write(fd, data)
        return fd

    def test_pixel_files(self):
        rows = [
            ("whole", b"P6\n2 1\n255\n" + bytes(range(6)), (2, 1, bytes(range(6)))),
            ("cut short", b"P6\n2 1\n255\n" + bytes(5), None),
            ("too long", b"P6\n2 1\n255\n" + bytes(7), None),
            ("not a PPM", b"P5\n2 1\n255\n" + bytes(6), None),
            ("no size", b"P6\nx y\n255\n" + bytes(6), None),
            ("empty: the image was not decoded", b"", None),
        ]
        for name, data, expected in rows:
            with self.subTest(name=name):
                got = recognizer._read_pixels(self.pixel_file(data))
                self.assertEqual(None if got is None else (got[0], got[1], bytes(got[2])), expected)

    def test_an_unreadable_hand_over_leaves_the_engine_to_decode(self):
        from corvane_ocr import pixels
        try:
            from PIL import Image
        except ImportError:
            self.skipTest("no Pillow here")
        image = os.path.join(self.dir, "shot.png")
        Image.new("RGB", (3, 2), (10, 200, 30)).save(image)
        decoded = pixels.load_image(image)
        rows = [
            ("handed over", (3, 2, bytes([10, 200, 30] * 6))),
            ("none", None),
        ]
        for name, handed in rows:
            with self.subTest(name=name):
                got = engine._pixels_of(image, recognizer.Reading([], {}, handed), {})
                self.assertEqual(got.dtype, decoded.dtype)
                self.assertEqual(got.tolist(), decoded.tolist())

    @unittest.skipUnless(RECOGNIZER, "the recogniser is not built here")
    def test_the_recognisers_pixels_are_those_the_engine_decodes(self):
        from corvane_ocr import pixels
        try:
            from PIL import Image
        except ImportError:
            self.skipTest("no Pillow here")
        import numpy
        rng = numpy.random.default_rng(7)
        rgb = Image.fromarray(rng.integers(0, 256, (21, 34, 3), dtype=numpy.uint8), "RGB")
        rgba = Image.fromarray(rng.integers(0, 256, (21, 34, 4), dtype=numpy.uint8), "RGBA")
        palette = rgb.convert("P", palette=Image.ADAPTIVE, colors=16)
        with_transparency = palette.copy()
        with_transparency.info["transparency"] = 3
        kinds = [("RGB", rgb), ("RGBA", rgba), ("grey", rgb.convert("L")), ("grey and alpha", rgba.convert("LA")),
                 ("palette", palette), ("palette with a transparent colour", with_transparency),
                 ("one bit", rgb.convert("1"))]
        config = config_of()
        for name, image in kinds:
            with self.subTest(kind=name):
                path = os.path.join(self.dir, "kind.png")
                image.save(path)
                lines, handed = recognizer.recognize_native(RECOGNIZER, path, config)
                self.assertIsNotNone(handed)
                self.assertEqual(pixels.from_rgb(handed).tolist(), pixels.load_image(path).tolist())
        # Nothing handed over where the decodings differ: the engine decodes those itself.
        grey16 = Image.fromarray((numpy.arange(21 * 34).reshape(21, 34) * 90).astype(numpy.uint16), "I;16")
        for name, image in (("not a PNG", rgb), ("16-bit grey", grey16)):
            with self.subTest(kind=name):
                path = os.path.join(self.dir, "kind.bmp" if name == "not a PNG" else "kind.png")
                image.save(path)
                self.assertIsNone(recognizer.recognize_native(RECOGNIZER, path, config)[1])


@unittest.skipUnless(RECOGNIZER and os.path.exists(FONT), "the recogniser is not built here")
class RealRecognizerTest(unittest.TestCase):
    def test_exit_statuses(self):
        import subprocess
        with tempfile.TemporaryDirectory() as folder:
            files = {"broken.png": b"\x89PNG\r\n\x1a\n broken broken broken", "scan.tif": b"II*\0" + b"\0" * 64,
                     "photo.webp": b"RIFF\0\0\0\0WEBPVP8 " + b"\0" * 32}
            for name, content in files.items():
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(content)
            from PIL import Image
            Image.new("RGB", (64, 32), "white").save(os.path.join(folder, "blank.png"))
            blank = os.path.join(folder, "blank.png")
            gone = {"CORVANE_OCR_PARENT": str(os.getpid() + 10**6)}  # a process that is not its parent
            rows = [
                ("no arguments", [], 2),
                ("unknown option", ["--image", "x.png", "--colour", "red"], 2),
                ("bad thread count", ["--image", "x.png", "--threads", "many"], 2),
                ("negative thread count", ["--image", "x.png", "--detect-threads", "-1"], 2),
                ("no recognizers", ["--image", "x.png", "--recognizers", "0"], 2),
                ("too many recognizers", ["--image", "x.png", "--recognizers", "9"], 2),
                ("option without value", ["--image", "x.png", "--recognize-threads"], 2),
                ("missing file", ["--image", os.path.join(folder, "none.png")], 3),
                ("broken png", ["--image", os.path.join(folder, "broken.png")], 3),
                ("tiff", ["--image", os.path.join(folder, "scan.tif")], 6),
                ("webp", ["--image", os.path.join(folder, "photo.webp")], 6),
                ("no models", ["--image", blank, "--models", folder], 4),
                ("its engine ended", ["--image", blank], 7, gone),
            ]
            for name, args, status, *env in rows:
                with self.subTest(name=name):
                    done = subprocess.run([RECOGNIZER] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                          env=dict(os.environ, **(env[0] if env else {})))
                    self.assertEqual(done.returncode, status, done.stderr)
                    self.assertEqual(done.stdout, b"")
            done = subprocess.run([RECOGNIZER, "--image", blank], stdout=subprocess.PIPE)
            self.assertEqual((done.returncode, done.stdout), (0, b""))  # nothing to read is no failure

    def test_each_character_s_place_along_its_line(self):
        import subprocess
        from PIL import Image, ImageDraw, ImageFont
        image = Image.new("RGB", (640, 120), "white")
        ImageDraw.Draw(image).text((20, 30), "We need an A4 flyer 尺寸", font=ImageFont.truetype(FONT, 36), fill="black")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "line.png")
            image.save(path)
            done = subprocess.run([RECOGNIZER, "--image", path], stdout=subprocess.PIPE, check=True)
        lines = recognizer.parse_native(done.stdout, 1 << 20)
        self.assertEqual(len(lines), 1)
        positions = lines[0]["positions"]
        self.assertEqual(len(positions), len(lines[0]["text"]))
        self.assertEqual(positions, sorted(positions))
        self.assertTrue(0 < positions[0] < 0.1 and 0.9 < positions[-1] < 1, positions)
        scores = lines[0]["scores"]  # and how sure the model was of each: plain print, surely
        self.assertEqual(len(scores), len(positions))
        self.assertTrue(all(0.5 < s <= 1 for s in scores), scores)

    def test_chat_screenshot_end_to_end(self):
        from PIL import Image, ImageDraw, ImageFont
        small, body = ImageFont.truetype(FONT, 24), ImageFont.truetype(FONT, 28)
        image = Image.new("RGB", (750, 620), (237, 237, 237))
        draw = ImageDraw.Draw(image)
        draw.text((40, 20), "9:41", font=body, fill="black")
        draw.text((300, 120), "昨天 18:42", font=small, fill=(150, 150, 150))
        draw.text((120, 200), "王珊珊", font=small, fill=(120, 120, 120))
        draw.rounded_rectangle((120, 240, 560, 370), 10, fill="white")
        draw.text((140, 255), "帮忙做一张双十二活动海报", font=body, fill="black")
        draw.text((140, 310), "尺寸 800×800，明天中午前给我", font=body, fill="black")
        draw.rounded_rectangle((430, 430, 640, 490), 10, fill=(149, 236, 105))
        draw.text((450, 443), "好的，收到", font=body, fill="black")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "chat.png")
            image.save(path)
            output = os.path.join(folder, "result.json")
            self.assertEqual(engine.run(path, output), 0)
            with open(output, encoding="utf-8") as f:
                result = json.load(f)
        self.assertEqual(result["prediction"]["engine"]["name"], "pp-ocrv4")
        self.assertEqual((result["requester"], result["size"]), ("王珊珊", "800×800"))
        self.assertEqual(result["prediction"]["deadline"], "明天中午前给我")
        self.assertEqual(result["prediction"]["requester_evidence"], "supported")
        self.assertIs(result["prediction"]["requester_needs_review"], False)
        self.assertEqual(result["raw_text"].replace(" ", "").split("\n"),
                         ["9:41", "昨天18:42", "王珊珊", "帮忙做一张双十二活动海报", "尺寸800×800，明天中午前给我", "好的，收到"])


if __name__ == "__main__":
    unittest.main()
