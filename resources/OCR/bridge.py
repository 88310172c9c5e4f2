"""Command line of the OCR engine: bridge.py --image <png> --output <json>.

Run with "python3 -I -B", which leaves this script's folder off sys.path, so
the folder is added here.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import recognizer  # noqa: E402


def main(argv=None):
    parser = argparse.ArgumentParser(description="Reads the request in a screenshot.")
    parser.add_argument("--image", required=True, help="the screenshot (PNG)")
    parser.add_argument("--output", required=True, help="where to write the result file")
    args = parser.parse_args(argv)
    # The recogniser reads the image while the engine is imported; the engine
    # takes it over (or stops it when it runs another command).
    recognizer.start_early(args.image)
    try:
        from corvane_ocr import engine
        return engine.run(args.image, args.output)
    finally:
        recognizer.discard_early()


if __name__ == "__main__":
    sys.exit(main())
