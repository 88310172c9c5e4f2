"""Puts back the spaces between Latin words that the recognition model leaves
out ("WeneedanA4flyer", "A3folded": a fifth of word gaps), which glue sizes
and names to the words around them.

The recogniser says where each character stands along its line; a space is
where the screenshot shows no ink between two Latin letters or digits for a
good part of the line's height and the step between them is longer than the
line's usual one. Bounds measured on rendered screenshots (bench/ocr-gen):
three in four lost gaps come back, about one false space in 1,300 pairs.
"""

import re

BLANK = 0.18  # the widest inkless run of columns between the two, in line heights
STEP = 1.1    # the step between the two against the line's usual (median) step
_LATIN = re.compile(r"[A-Za-z0-9]")


def _pairs(text):
    return [i for i in range(1, len(text)) if _LATIN.match(text[i - 1]) and _LATIN.match(text[i])]


def _inked_columns(np, image, x0, y0, x1, y1):
    """Whether each column of the box shows ink in the middle of the line."""
    grey = image[y0:y1, x0:x1].mean(axis=2)
    diff = np.abs(grey - np.median(grey))
    threshold = max(30.0, 0.4 * float(diff.max()))
    h = y1 - y0
    band = diff[int(0.15 * h):max(int(0.15 * h) + 1, int(0.85 * h))]
    return (band > threshold).any(axis=0)


def _lone_letter(text, i):
    """Whether a space before i would leave a word's last letter alone ("Tunstal l"): the narrow
    "l" and "i" stand apart in white space of their own."""
    after = text[i + 1] if i + 1 < len(text) else " "
    return text[i].islower() and text[i] != "a" and text[i - 1].isalpha() and not after.isalpha()


def restore_line(line, image, np):
    """The line with its lost spaces put back (positions kept one per character),
    or the line itself."""
    text, positions = line["text"], line.get("positions")
    pairs = _pairs(text)
    if not positions or len(positions) != len(text) or len(pairs) < 3:
        return line
    xs = [p[0] for p in line["box"]]
    ys = [p[1] for p in line["box"]]
    h, w = image.shape[:2]
    x0, x1 = max(0, int(min(xs))), min(w, int(max(xs)) + 1)
    y0, y1 = max(0, int(min(ys))), min(h, int(max(ys)) + 1)
    if x1 - x0 < 4 or y1 - y0 < 4 or y1 - y0 >= 1.5 * (x1 - x0):  # tiny, or set vertically
        return line
    inked = _inked_columns(np, image, x0, y0, x1, y1)
    at = [p * (x1 - x0) for p in positions]
    steps = sorted(at[i] - at[i - 1] for i in pairs)
    usual = max(1e-6, steps[len(steps) // 2])
    gaps = set()
    for i in pairs:
        seg = inked[int(at[i - 1]):int(at[i]) + 1]
        run = best = 0
        for ink in seg:
            run = 0 if ink else run + 1
            best = max(best, run)
        # never inside a number: a narrow "1" stands in white space of its own
        digits = text[i - 1].isdigit() and text[i].isdigit()
        if best > BLANK * (y1 - y0) and at[i] - at[i - 1] > STEP * usual and not digits and not _lone_letter(text, i):
            gaps.add(i)
    if not gaps:
        return line
    out, where = [], []
    for i, ch in enumerate(text):
        if i in gaps:
            out.append(" ")
            where.append((positions[i - 1] + positions[i]) / 2)
        out.append(ch)
        where.append(positions[i])
    return dict(line, text="".join(out), positions=where)


# "lvan", "lnbox": a capital I read as l. No word starts with l and one of these.
_CAPITAL_I = re.compile(r"(?<![A-Za-z])l(?=[dgmnrsvz][a-z]*[aeiouy][a-z]*(?![a-z]))")


def capital_i(line):
    """The line with an I the recogniser read as l at a word's start put back."""
    text = _CAPITAL_I.sub("I", line["text"])
    return line if text == line["text"] else dict(line, text=text)


def restore(lines, image):
    """The lines with lost spaces and capital I's put back; only the I's without the screenshot's pixels."""
    lines = [capital_i(line) for line in lines]
    if image is None:
        return lines
    import numpy as np
    return [restore_line(line, image, np) for line in lines]
