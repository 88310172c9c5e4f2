"""Command line of the OCR engine: bridge.py --image <png> --output <json>.

Run with "python3 -I -B", which leaves this script's folder off sys.path, so
the folder is added here.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import recognizer  # noqa: E402


def _image_argument(argv):
    """The value of --image, found without argparse: the recogniser starts
    before anything it does not need is imported."""
    for k, arg in enumerate(argv):
        if arg == "--image" and k + 1 < len(argv):
            return argv[k + 1]
        if arg.startswith("--image="):
            return arg[len("--image="):]
    return None


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    # The recogniser reads the image while the command line is checked and
    # the engine imported; the engine takes it over (or stops it when it
    # runs another command).
    image = _image_argument(argv)
    if image:
        recognizer.start_early(image)
    try:
        import argparse
        parser = argparse.ArgumentParser(description="Reads the request in a screenshot.")
        parser.add_argument("--image", required=True, help="the screenshot (PNG)")
        parser.add_argument("--output", required=True, help="where to write the result file")
        args = parser.parse_args(argv)
        from corvane_ocr import engine
        return engine.run(args.image, args.output)
    finally:
        recognizer.discard_early()


if __name__ == "__main__":
    sys.exit(main())
