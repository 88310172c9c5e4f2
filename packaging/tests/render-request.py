"""Renders a design request as a chat screenshot: large, clear text on white.

    render-request.py <out.png>
"""
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

LINES = ["张三：请做一张活动海报", "尺寸 1080×1920，明天下午五点前交"]


def font(size):
    found = subprocess.run(["fc-match", "-f", "%{file}:%{index}", "Noto Sans CJK SC"],
                           capture_output=True, text=True, check=True).stdout
    path, _, index = found.rpartition(":")
    return ImageFont.truetype(path, size, index=int(index or 0))


def main(out):
    image = Image.new("RGB", (1100, 360), "white")
    draw = ImageDraw.Draw(image)
    face = font(44)
    for row, text in enumerate(LINES):
        draw.text((40, 40 + row * 64), text, fill="black", font=face)
    image.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
