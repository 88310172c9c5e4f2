"""What every screen of the generator is drawn with: a canvas in logical
pixels at a scale, with the fonts of one case, which keeps every drawn text
with its box and its role; and the wrapping of text as a screen wraps it.

The genres (gen.py), the composed screens (compose.py) and the chat looks of
the second evaluation set (chats.py) all draw through these, so a change here
changes every set: check the sets' hashes before and after.
"""

from PIL import Image, ImageDraw, ImageFont

# a closing mark never starts a line: it stays on the full one
CLOSERS = "，。、；：！？）」,.;:!?)"


class Canvas:
    """fonts: (regular path, face index, bold path, face index)."""

    def __init__(self, width, height, scale, colour, fonts):
        self.s = scale
        self.w, self.h = width, height
        self.image = Image.new("RGB", (self.px(width), self.px(height)), colour)
        self.draw = ImageDraw.Draw(self.image)
        self.fonts_spec = fonts
        self.fonts = {}
        self.drawn = []  # every visible text: text, box in image pixels, role
        self.placed = []  # every visible text where it was asked for: (top, left, size, text) in logical pixels

    def px(self, v):
        return int(round(v * self.s))

    def font(self, size, bold=False):
        key = (size, bold)
        if key not in self.fonts:
            regular, ri, bold_path, bi = self.fonts_spec
            path, index = (bold_path, bi) if bold else (regular, ri)
            self.fonts[key] = ImageFont.truetype(path, self.px(size), index=index)
        return self.fonts[key]

    def width(self, text, size, bold=False):
        return self.font(size, bold).getlength(text) / self.s

    def rect(self, x, y, w, h, colour, radius=0, outline=None):
        box = [self.px(x), self.px(y), self.px(x + w) - 1, self.px(y + h) - 1]
        if radius:
            self.draw.rounded_rectangle(box, radius=self.px(radius), fill=colour, outline=outline)
        else:
            self.draw.rectangle(box, fill=colour, outline=outline)

    def circle(self, x, y, d, colour):
        self.draw.ellipse([self.px(x), self.px(y), self.px(x + d) - 1, self.px(y + d) - 1], fill=colour)

    def text(self, x, y, text, size, colour, role=None, bold=False):
        if x >= self.w or y >= self.h:
            return
        font = self.font(size, bold)
        self.draw.text((self.px(x), self.px(y)), text, font=font, fill=colour)
        if not text.strip():
            return
        self.placed.append((y, x, size, text))
        box = self.draw.textbbox((self.px(x), self.px(y)), text, font=font)
        if box[1] < self.image.height:
            self.drawn.append({"text": text, "box": [box[0], box[1], min(box[2], self.image.width), min(box[3], self.image.height)],
                               "role": role})

    def text_right(self, right, y, text, size, colour, role, bold=False):
        self.text(right - self.width(text, size, bold), y, text, size, colour, role, bold)


def wrap(c, text, size, max_width, breaks="\n", words=True):
    """Lines of text as wrapped on screen; each of breaks forces a break, and
    with words English breaks at a space rather than inside a word."""
    lines = []
    for part in text.split(breaks):
        line = ""
        for ch in part:
            if line and c.width(line + ch, size) > max_width and ch not in CLOSERS:
                if words and " " in line and ch != " " and ch.isascii() and line[-1].isascii():
                    cut = line.rfind(" ")
                    lines.append(line[:cut])
                    line = line[cut + 1:] + ch
                    continue
                lines.append(line)
                line = ch.lstrip()
            else:
                line += ch
        lines.append(line)
    return [l for l in lines if l.strip()]
