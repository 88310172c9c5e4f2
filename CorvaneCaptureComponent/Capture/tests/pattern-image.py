#!/usr/bin/python3
"""The capture tests' known pattern and its comparisons.

    make W H out.png           a W x H image where no two pixels are alike
    same a.png b.png           exit 0 when both hold the same pixels
    region shot.png pattern.png X Y W H
                               prints JSON: does shot.png equal the W x H
                               region of pattern.png at pixel X, Y?
"""
import json
import sys

import numpy
from PIL import Image


def make(width, height, path):
    x = numpy.arange(width, dtype=numpy.uint32)[None, :].repeat(height, 0)
    y = numpy.arange(height, dtype=numpy.uint32)[:, None].repeat(width, 1)
    rgb = numpy.stack([x & 255, y & 255, ((x >> 8) * 16 + (y >> 8)) & 255], axis=-1).astype(numpy.uint8)
    Image.fromarray(rgb, "RGB").save(path)


def pixels(path):
    return Image.open(path).convert("RGB")


def main():
    command = sys.argv[1]
    if command == "make":
        make(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
    elif command == "same":
        a, b = pixels(sys.argv[2]), pixels(sys.argv[3])
        sys.exit(0 if a.size == b.size and a.tobytes() == b.tobytes() else 1)
    elif command == "region":
        shot, pattern = pixels(sys.argv[2]), pixels(sys.argv[3])
        x, y, w, h = (int(v) for v in sys.argv[4:8])
        expected = pattern.crop((x, y, x + w, y + h))
        different = 0
        first = None
        if shot.size == expected.size:
            for index, (p, q) in enumerate(zip(shot.getdata(), expected.getdata())):
                if p != q:
                    different += 1
                    if first is None:
                        first = {"x": index % w, "y": index // w, "shot": p, "pattern": q}
        print(json.dumps({"size": list(shot.size), "expectedSize": [w, h], "different": different,
                          "firstDifference": first}))
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
