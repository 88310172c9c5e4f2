"""scripts/check-layering over small trees of its own."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.environ.get("CORVANE_CHECK_LAYERING",
                        os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-layering"))


class CheckLayeringTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as out:
                    out.write(text)
            done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_allowed_edges_pass(self):
        cases = {
            "downward along the capture line": {
                "CorvaneCaptureComponent/Component/A.cpp": '#include "CorvaneCaptureComponent/TaskStore/T.h"\n'
                                                           '#include "platform/P.h"\n',
            },
            "the host uses both lines": {
                "native-host/Host.cpp": '#include "CorvaneIsland/Panel/X.h"\n#include "CorvaneCaptureComponent/Editor/E.h"\n',
            },
            "a folder's own headers, by path and beside it": {
                "island-core/Shelf.cpp": '#include "island-core/Shelf.h"\n#include "Shelf.h"\n',
                "island-core/Shelf.h": "",
            },
            "the failure form under the platform and the addon": {
                "addon/StorageCipher.h": '#include "error-core/Error.h"\n',
                "platform/Posix.h": '#include "error-core/Error.h"\n',
                "CorvaneCaptureComponent/Capture/C.cpp": '#include "error-core/Error.h"\n',
            },
            "system and generated headers": {
                "platform/Q.cpp": '#include <QString>\n#include "moc_Q.cpp"\n#include <vector>\n',
            },
            "tests use test support, their own tests and lower tests": {
                "CorvaneCaptureComponent/Component/tests/CTest.cpp":
                    '#include "tests/support/Waits.h"\n'
                    '#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"\n',
            },
        }
        for name, files in cases.items():
            with self.subTest(name):
                code, errors = self.run_on(files)
                self.assertEqual(code, 0, errors)

    def test_edges_outside_fail_and_are_named(self):
        cases = {
            "upward": ("platform/A.cpp", '#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"\n',
                       "platform may not use CorvaneCaptureComponent/TaskStore"),
            "across the two lines": ("island-core/B.cpp", '  #  include "CorvaneCaptureComponent/Assignment/R.h"\n',
                                     "island-core may not use CorvaneCaptureComponent/Assignment"),
            "between the two windows": ("CorvaneCaptureComponent/Editor/E.cpp",
                                        '#include "CorvaneCaptureComponent/ResultPanel/R.h"\n',
                                        "Editor may not use CorvaneCaptureComponent/ResultPanel"),
            "the addon on anything": ("addon/Binding.cpp", '#include <platform/Text.h>\n',
                                      "addon may not use platform"),
            "the failure form on anything": ("error-core/Error.h", '#include "platform/Text.h"\n',
                                             "error-core may not use platform"),
            "the island on the host": ("CorvaneIsland/Kit/K.cpp", '#include "native-host/Host.h"\n',
                                       "CorvaneIsland may not use native-host"),
            "a library on test support": ("platform/T.cpp", '#include "tests/support/Waits.h"\n',
                                          "platform includes test support"),
            "a library on its tests": ("platform/U.cpp", '#include "platform/tests/Helper.h"\n',
                                       "platform includes a test file"),
            "a test on a higher folder": ("CorvaneCaptureComponent/TaskStore/tests/S.cpp",
                                          '#include "CorvaneCaptureComponent/Component/C.h"\n',
                                          "TaskStore may not use CorvaneCaptureComponent/Component"),
        }
        for name, (path, text, expected) in cases.items():
            with self.subTest(name):
                code, errors = self.run_on({path: text})
                self.assertEqual(code, 1)
                self.assertIn(f"{path}:1: ", errors)
                self.assertIn(expected, errors)


if __name__ == "__main__":
    unittest.main()
