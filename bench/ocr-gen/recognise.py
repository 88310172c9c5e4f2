#!/usr/bin/python3 -B
"""Runs the real recogniser over a rendered set once and keeps its lines, so
training and scoring the extraction need not recognise again.

  recognise.py --set DIR [--jobs 3] [--recognizer build/bin/corvane-ocr-recognizer]

writes DIR/ocr/<id>.json: {"lines": [...], "engine": ..., "seconds": ...}.
"""

import argparse
import glob
import json
import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "resources", "OCR"))

import recognizer  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--set", required=True)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--recognizer", default=os.path.join(ROOT, "build", "bin", "corvane-ocr-recognizer"))
    args = parser.parse_args()
    os.environ["CORVANE_OCR_RECOGNIZER"] = os.path.abspath(args.recognizer)
    with open(os.path.join(ROOT, "resources", "OCR", "config.json"), encoding="utf-8") as f:
        config = json.load(f)
    out = os.path.join(args.set, "ocr")
    os.makedirs(out, exist_ok=True)
    todo = []
    for path in sorted(glob.glob(os.path.join(args.set, "truth", "*.json"))):
        with open(path, encoding="utf-8") as f:
            truth = json.load(f)
        target = os.path.join(out, truth["id"] + ".json")
        if not os.path.exists(target):
            todo.append((os.path.join(args.set, "images", truth["image"]), target))

    def one(job):
        image, target = job
        start = time.monotonic()
        reading = recognizer.recognize(image, config)
        with open(target, "w", encoding="utf-8") as f:
            json.dump({"lines": reading.lines, "engine": reading.engine, "seconds": time.monotonic() - start},
                      f, ensure_ascii=False)

    with ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(one, todo))
    print("recognised %d images" % len(todo))


if __name__ == "__main__":
    main()
