#!/usr/bin/python3 -B
"""Makes the OCR engine's list of ordinary English words (corvane_ocr/common-words.txt)
from Debian's word list (the wamerican package): the words it holds in lower case
only, never capitalised as a name is ("flow", "paints"; not "grace", "brooks"),
three letters or more. The engine
reads it by binary search, so the list is sorted bytewise, one word a line.

    make_common_words.py [--words /usr/share/dict/american-english] [--out FILE]
"""

import argparse
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "resources", "OCR", "corvane_ocr", "common-words.txt")


def common_words(words):
    """The sorted list from the dictionary's words."""
    listed = set(words)
    return sorted(w for w in listed if re.fullmatch(r"[a-z]{3,20}", w) and w.capitalize() not in listed)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--words", default="/usr/share/dict/american-english")
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    with open(args.words, encoding="utf-8") as f:
        words = common_words(f.read().split())
    with open(args.out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(words) + "\n")


if __name__ == "__main__":
    main()
