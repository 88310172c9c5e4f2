"""The engine's command line: its arguments, and its modules compiled into the user's cache."""

import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

OCR_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, OCR_DIR)

import bridge  # noqa: E402

LINE = "120,276 194,276 194,303 121,303\t0.99\t王珊珊"


def listing(folder):
    """Every file under folder, relative to it."""
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


class ArgumentsTest(unittest.TestCase):
    def test_command_lines(self):
        rows = [
            (["--image", "a.png", "--output", "r.json"], {"image": "a.png", "output": "r.json"}),
            (["--output=r.json", "--image=a.png"], {"image": "a.png", "output": "r.json"}),
            (["--image", "a.png"], None),
            (["--image", "a.png", "--output"], None),
            (["--image", "a.png", "--output", "r.json", "--fast"], None),
            (["--help"], None),
            ([], None),
        ]
        for argv, expected in rows:
            with self.subTest(argv=argv):
                self.assertEqual(bridge.parse_arguments(argv), expected)

    def test_cache_folder(self):
        rows = [
            ({"XDG_CACHE_HOME": "/c", "HOME": "/h"}, "/c/Corvane/ocr-bytecode"),
            ({"XDG_CACHE_HOME": "relative", "HOME": "/h"}, "/h/.cache/Corvane/ocr-bytecode"),
            ({"HOME": "/h"}, "/h/.cache/Corvane/ocr-bytecode"),
            ({"HOME": ""}, None),
            ({}, None),
        ]
        for environ, expected in rows:
            with self.subTest(environ=environ):
                self.assertEqual(bridge.cache_folder(environ), expected)


class BytecodeCacheTest(unittest.TestCase):
    """The real engine in a copy of its folder, run as the process runs it."""

    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.dir = self.temp.name
        self.ocr = os.path.join(self.dir, "OCR")
        shutil.copytree(OCR_DIR, self.ocr, ignore=shutil.ignore_patterns("tests", "__pycache__"))
        self.home = os.path.join(self.dir, "home")
        os.mkdir(self.home)
        self.cache = os.path.join(self.home, ".cache", "Corvane", "ocr-bytecode")
        self.image = os.path.join(self.dir, "shot.png")
        with open(self.image, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR")
        program = os.path.join(self.dir, "corvane-ocr-recognizer")
        with open(program, "w") as f:
            f.write("#!/bin/sh\necho '%s'\n" % LINE)
        os.chmod(program, stat.S_IRWXU)
        self.env = {k: v for k, v in os.environ.items() if k not in ("XDG_CACHE_HOME", "PYTHONPATH", "PYTHONHOME")}
        self.env.update(HOME=self.home, CORVANE_OCR_RECOGNIZER=program, PYTHONDONTWRITEBYTECODE="1")
        self.sources = listing(self.ocr)

    def tearDown(self):
        self.temp.cleanup()

    def run_engine(self, image=None, status=0, **env):
        out = os.path.join(self.dir, "result.json")
        if os.path.exists(out):
            os.unlink(out)
        done = subprocess.run([sys.executable, "-I", "-B", os.path.join(self.ocr, "bridge.py"),
                               "--image", image or self.image, "--output", out],
                              env=dict(self.env, **env), cwd=self.dir, capture_output=True, timeout=120)
        self.assertEqual(done.returncode, status, done.stderr.decode())
        with open(out, encoding="utf-8") as f:
            result = json.load(f)
        if status == 0:
            self.assertIn("王珊珊", result["raw_text"])
        # nothing beside the sources, ever
        self.assertEqual(listing(self.ocr), self.sources)
        return result

    def test_exit_status_of_a_failed_reading(self):
        result = self.run_engine(image=os.path.join(self.dir, "missing.png"), status=1)
        self.assertEqual(result["error"]["message"], "找不到要识别的截图文件。")

    def cached(self, module):
        return os.path.join(self.cache, os.path.splitext(os.path.join(self.ocr, module).lstrip(os.sep))[0]
                            + "." + sys.implementation.cache_tag + ".pyc")

    def test_modules_are_compiled_once_into_the_users_cache(self):
        self.run_engine()
        entries = listing(self.cache)
        for module in ("recognizer.py", "corvane_ocr/engine.py", "corvane_ocr/roles.py"):
            self.assertIn(os.path.relpath(self.cached(module), self.cache), entries)
        self.assertTrue(all(name.endswith(".pyc") for name in entries), entries)
        first = os.stat(self.cached("corvane_ocr/engine.py"))
        self.run_engine()
        again = os.stat(self.cached("corvane_ocr/engine.py"))
        self.assertEqual((again.st_ino, again.st_mtime_ns), (first.st_ino, first.st_mtime_ns))
        self.assertEqual(listing(self.cache), entries)

    def test_an_edited_or_damaged_entry_is_compiled_again(self):
        # The recogniser's exit status for an undecodable image, edited to
        # another of the same size: only the modification time tells the
        # entry is old.
        probe = ("import sys; sys.path.insert(0, %r); import bridge; bridge.load_through_cache(); "
                 "import recognizer; print(recognizer._UNDECODABLE)"
                 % self.ocr)
        source = os.path.join(self.ocr, "recognizer.py")

        def value():
            done = subprocess.run([sys.executable, "-I", "-B", "-c", probe], env=self.env, capture_output=True,
                                  timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr.decode())
            return done.stdout.decode().strip()

        self.assertEqual(value(), "3")
        with open(source, encoding="utf-8") as f:
            text = f.read()
        with open(source, "w", encoding="utf-8") as f:
            f.write(text.replace("_UNDECODABLE = 3", "_UNDECODABLE = 8"))
        stamp = os.stat(source).st_mtime_ns
        os.utime(source, ns=(stamp + 1000, stamp + 1000))
        self.assertEqual(value(), "8")
        with open(self.cached("recognizer.py"), "r+b") as f:
            f.truncate(40)
        self.assertEqual(value(), "8")

    def test_the_engine_runs_without_a_cache_it_can_write(self):
        blocked = os.path.join(self.dir, "a-file")
        with open(blocked, "w") as f:
            f.write("not a folder")
        rows = [
            ("the cache home is a file", {"XDG_CACHE_HOME": blocked}),
            ("no home", {"HOME": ""}),
        ]
        for name, env in rows:
            with self.subTest(name=name):
                self.run_engine(**env)
                self.assertFalse(os.path.exists(self.cache))
                with open(blocked) as f:
                    self.assertEqual(f.read(), "not a folder")


if __name__ == "__main__":
    unittest.main()
