"""Reads the layout of a chat screenshot from its pixels and the line boxes.

Every recognised line sits on a ground: the page, a bubble, a bar, a side
panel or an avatar. The ground's colour is taken from a ring around the
line's box and its extent from scanlines out of the box (other lines' boxes
count as ground, so text never stops a scan). From these regions:

- panels as tall as the window on the left (channel sidebars, conversation
  lists) and full-width bars at the top and bottom (status bar, title bar,
  input bar) are window chrome, never messages; the title bar's biggest line
  names the contact of a one-to-one chat;
- small square regions at the pane's edges holding one or two characters are
  avatars: their initials are no text of a message;
- the other small regions are bubbles, on the left for the other party and on
  the right for one's own; a short row right above a bubble, or a smaller
  first row inside it, names its sender; rows on the page ground without a
  bubble are read as "name time" header rows with text under them.

numpy and Pillow only: the engine runs once per screenshot, and OpenCV's
import alone would take a good part of the time budget.
"""

import re

from corvane_ocr import rules

_TOLERANCE = 8  # JPEG noise on flat ground stays under it; bubble and page differ by more
_OWN_NAMES = {"我", "me", "you", "自己"}
_BADGE = re.compile(r"^[【\[(（]?(?:群主|管理员|群管理|管理|LV\s?[0-9SOIlZ]{1,2}|owner|admin|成员)[】\])）]?\s*",
                    re.IGNORECASE)
_CHROME_TEXT = re.compile(r"^(?:发送(?:\s*[(（]S[)）])?|send|按住\s*说话|搜索|search|\d{1,3}\s*%)$", re.IGNORECASE)
# What an app prints beside one's own bubbles
_RECEIPT = re.compile(r"^(?:已读|未读|\d{1,4}\s*人(?:已读|未读)|全部已读|已送达|送达|read|delivered|seen|sent)$", re.IGNORECASE)
_QUOTE_BAR = re.compile(r"^[■▌▍▎▏│┃|｜丨]\s*")  # the bar before a quote, read as a sign
_HEADER_CLOCK = re.compile(r"\d{1,2}\s*[:：]\s*\d{2}(?:\s*[ap]\.?m\.?)?\s*$", re.IGNORECASE)
# "李娜（市场部）", "李娜 | 市场部", "Tony —": what follows a name on its row
_NAME_TAIL = re.compile(r"\s*(?:[(（\[【][^)）\]】]{1,12}[)）\]】]|(?:[|｜·•—–]|\s-\s).*)\s*$")
_COUNT = re.compile(r"\s*[(（]\d{1,5}[)）]\s*$")


_MAX_PIXELS = 40_000_000  # larger screenshots are read from the line boxes alone


def load_image(path):
    """The screenshot as an RGB array, or None when it cannot be read here."""
    try:
        import numpy
        from PIL import Image
    except ImportError:
        return None
    try:
        with Image.open(path) as image:
            if image.width * image.height > _MAX_PIXELS:
                return None
            return numpy.asarray(image.convert("RGB"), dtype=numpy.int16)
    except Exception:  # any decoder fault leaves the boxes to go by
        return None


def _items(lines):
    items = []
    for line in lines:
        text = line["text"].strip()
        if not text:
            continue
        xs = [p[0] for p in line["box"]]
        ys = [p[1] for p in line["box"]]
        items.append({"text": text, "left": min(xs), "right": max(xs), "top": min(ys),
                      "bottom": max(ys), "confidence": line.get("confidence", 1.0)})
    return items


def _ground(np, image, mask, item):
    h, w = image.shape[:2]
    m = max(3, int(0.3 * (item["bottom"] - item["top"])))
    x0, x1 = max(0, int(item["left"]) - m), min(w, int(item["right"]) + m + 1)
    y0, y1 = max(0, int(item["top"]) - m), min(h, int(item["bottom"]) + m + 1)
    patch = image[y0:y1, x0:x1]
    free = ~mask[y0:y1, x0:x1]
    pixels = patch[free]
    if len(pixels) == 0:
        return None
    packed = (pixels[:, 0] // 4) * 4096 + (pixels[:, 1] // 4) * 64 + pixels[:, 2] // 4
    values, counts = np.unique(packed, return_counts=True)
    best = values[counts.argmax()]
    chosen = pixels[packed == best]
    return chosen.mean(axis=0)


def _run(np, diff, start, step):
    """Index of the last ground pixel from start on, in direction step (diff:
    each pixel's distance from the ground colour, 0 where text may be). The run
    ends at a clear edge (a one-pixel divider) or at two off pixels in a row
    (one alone can be JPEG noise)."""
    seq = diff[:start + 1][::-1] if step < 0 else diff[start:]
    off = seq > _TOLERANCE
    edge = (seq > 1.5 * _TOLERANCE) | np.concatenate([off[:-1] & off[1:], [False]])
    stop = np.flatnonzero(edge)
    n = int(stop[0]) if len(stop) else len(seq)
    n = max(n, 1)
    return start + step * (n - 1)


def _region(np, image, mask, item, colour, centre=False, kin=()):
    """The extent of the item's ground: scanned sideways along its middle row
    (other lines' boxes count as ground) and up and down along a column in
    the padding left of the text, or, with centre, through the item's middle
    (an avatar's initial)."""
    h, w = image.shape[:2]
    height = item["bottom"] - item["top"]
    pad = max(2, int(round(0.25 * height)))
    y = min(h - 1, max(0, int((item["top"] + item["bottom"]) / 2)))
    row = np.abs(image[y] - colour).max(axis=1)
    row[mask[y]] = 0
    # A glyph can reach a little past its box: start on the ground beside it.
    x0, x1 = min(w - 1, max(0, int(item["left"]))), max(0, min(w - 1, int(item["right"])))
    while x0 > 0 and row[x0] > _TOLERANCE and int(item["left"]) - x0 < pad:
        x0 -= 1
    while x1 < w - 1 and row[x1] > _TOLERANCE and x1 - int(item["right"]) < pad:
        x1 += 1
    left = _run(np, row, x0, -1)
    right = _run(np, row, x1, 1)
    if centre:
        x = min(w - 1, max(0, int((item["left"] + item["right"]) / 2)))
    else:
        x = min(w - 1, max(0, int(item["left"]) - pad))
    # Up and down only the pixels count, not other lines' boxes: a name row
    # right above a bubble must end the bubble there.
    columns = [x]
    if not centre:
        if left + 3 < x:
            columns.append(left + 3)  # a stroke reaching left of the box can cut the first column
        # Through the middle of the text, over the lines on the same ground
        # (one bubble's rows): clear of the rounded corners.
        columns.append(min(w - 1, max(0, int((item["left"] + item["right"]) / 2))))
    top, bottom = int(item["top"]), int(item["bottom"])
    for x in columns:
        column = np.abs(image[:, x] - colour).max(axis=1)
        if centre:
            column[max(0, int(item["top"]) - pad):int(item["bottom"]) + pad + 1] = 0
        elif x == columns[-1]:
            for other in (item,) + tuple(kin):
                if other["left"] - pad <= x <= other["right"] + pad:
                    column[max(0, int(other["top"]) - 2):int(other["bottom"]) + 3] = 0
        if column[y] > _TOLERANCE:
            continue
        top = min(top, _run(np, column, y, -1))
        bottom = max(bottom, _run(np, column, y, 1))
    return (left, top, right, bottom)


def analyse(image, items):
    """Sets each item's "region" (left, top, right, bottom) and "ground" colour."""
    import numpy as np
    h, w = image.shape[:2]
    # Glyphs reach a little past their boxes: a quarter of the line's height
    # sideways stays inside any bubble's padding.
    mask = np.zeros((h, w), dtype=bool)
    for item in items:
        reach = max(2, int(0.25 * (item["bottom"] - item["top"])))
        mask[max(0, int(item["top"]) - 1):int(item["bottom"]) + 2,
             max(0, int(item["left"]) - reach):int(item["right"]) + reach + 1] = True
    for item in items:
        item["ground"] = _ground(np, image, mask, item)
    for item in items:
        colour = item["ground"]
        kin = tuple(o for o in items if o is not item and _same_colour(o["ground"], colour))
        item["region"] = _region(np, image, mask, item, colour, kin=kin) if colour is not None else None
        if colour is not None and len(item["text"].replace(" ", "")) <= 2:
            item["square"] = _region(np, image, mask, item, colour, centre=True)


def page_colour(image, left, right):
    """The commonest colour of the message pane, bars at the top and bottom left out."""
    import numpy as np
    h = image.shape[0]
    step = max(2, int((h * max(1, right - left) / 40000) ** 0.5))  # some 40000 pixels whatever the size
    sample = image[int(0.12 * h):max(int(0.88 * h), int(0.12 * h) + 1):step, left:right:step].reshape(-1, 3)
    if len(sample) == 0:
        sample = image[::4, ::4].reshape(-1, 3)
    packed = (sample[:, 0] // 4) * 4096 + (sample[:, 1] // 4) * 64 + sample[:, 2] // 4
    values, counts = np.unique(packed, return_counts=True)
    return sample[packed == values[counts.argmax()]].mean(axis=0)


def _height(item):
    return max(1.0, item["bottom"] - item["top"])


def _same_colour(a, b):
    return a is not None and b is not None and float(abs(a - b).max()) <= _TOLERANCE


def _rows(items):
    """Items of one kind grouped into rows, top to bottom."""
    rows = []
    for item in sorted(items, key=lambda i: ((i["top"] + i["bottom"]) / 2, i["left"])):
        centre = (item["top"] + item["bottom"]) / 2
        if rows:
            last = rows[-1]
            first = last["items"][0]
            if abs(centre - (first["top"] + first["bottom"]) / 2) < 0.5 * min(_height(item), _height(first)):
                last["items"].append(item)
                continue
        rows.append({"items": [item]})
    out = []
    for row in rows:
        parts = sorted(row["items"], key=lambda i: i["left"])
        out.append({"text": " ".join(i["text"] for i in parts), "top": min(i["top"] for i in parts),
                    "bottom": max(i["bottom"] for i in parts), "left": parts[0]["left"],
                    "right": max(i["right"] for i in parts),
                    "confidence": min(i["confidence"] for i in parts),
                    "height": sorted(_height(i) for i in parts)[len(parts) // 2]})
    return out


def strip_badges(name):
    previous = None
    while previous != name:
        previous = name
        name = _BADGE.sub("", name, count=1).strip()
    return name


def _without_initial(text):
    """"M Mia", "我 我 10:13": an avatar's initial read into the name's row."""
    parts = text.split(None, 1)
    if len(parts) == 2 and len(parts[0]) <= 2 and parts[1].upper().startswith(parts[0].upper()):
        return parts[1]
    return text


def _name_row(text, cues):
    """The sender a short row names ("王珊珊", "群主 王珊珊", "李娜 10:15"), else None."""
    text = strip_badges(_without_initial(text.strip()))
    header = rules.split_header(text, cues)
    if header:
        return strip_badges(_NAME_TAIL.sub("", header)) or None
    text = _NAME_TAIL.sub("", text) or text
    if rules.valid_name(text, cues) and rules.split_sender(text, cues) is None \
            and not rules.deliverable_phrase(text, cues) and not rules.find_size(text, cues) \
            and not rules.find_deadline(text, cues):
        return text
    return None


class Page:
    def __init__(self, items, width, height):
        self.items, self.width, self.height, self.colour = items, width, height, None
        self.pane_left, self.pane_right = 0, width

    @property
    def pane_width(self):
        return max(1, self.pane_right - self.pane_left)


def _classify(page, image, cues):
    items, w, h = page.items, page.width, page.height
    # Side panels: grounds as tall as half the window, narrow, on the left.
    for item in items:
        r = item["region"]
        if r and r[3] - r[1] >= 0.5 * h and 0.12 * w <= r[2] - r[0] <= 0.45 * w and r[2] <= 0.5 * w \
                and _straight_edge(image, r, item["ground"]):
            item["kind"] = "panel"
            page.pane_left = max(page.pane_left, r[2] + 1)
    for item in items:
        if item.get("kind") == "panel":
            continue
        if (item["left"] + item["right"]) / 2 < page.pane_left:
            item["kind"] = "panel"
    pane_l, pane_r, pane_w = page.pane_left, page.pane_right, page.pane_width
    page.colour = page_colour(image, int(pane_l), int(pane_r))
    body = [i for i in items if not i.get("kind")]
    for item in body:
        r = item["region"]
        text = item["text"]
        centre_y = (item["top"] + item["bottom"]) / 2
        if r is None:
            item["kind"] = "loose"
            continue
        rw, rh = r[2] - r[0] + 1, r[3] - r[1] + 1
        # Bars span the pane but for the icons at their ends.
        full = rw >= 0.6 * pane_w
        if full and r[1] <= 0.02 * h and r[3] <= 0.25 * h:
            item["kind"] = "top"
        elif full and r[3] >= h - 0.02 * h - 2 and r[1] >= 0.6 * h:
            item["kind"] = "bottom"
        elif _RECEIPT.match(text.replace(" ", "")):
            item["kind"] = "receipt"
        elif _BADGE.fullmatch(text):
            item["kind"] = "loose"  # a role badge read apart from the name it stands before
        elif _CHROME_TEXT.match(text) and (centre_y < 0.15 * h or centre_y > 0.8 * h):
            item["kind"] = "bottom" if centre_y > 0.5 * h else "top"
        elif _avatar(page, item):
            item["kind"] = "avatar"
        elif not _same_colour(item["ground"], page.colour) and rw < 0.9 * pane_w and rh < 0.6 * h \
                and rh >= 1.3 * _height(item):
            item["kind"] = "bubble"  # a pill as high as its text is a badge, no bubble
        elif rw < 0.9 * pane_w and rh < 0.6 * h and rh >= 1.3 * _height(item) and _outlined(image, page, r):
            item["kind"] = "bubble"  # drawn in the page's colour with a border round it
        else:
            item["kind"] = "loose"
    # A piece of a bubble's row read as a box of its own, whose column scan
    # ran into its neighbour's glyphs, lies inside the bubble's region.
    bubbles = [i for i in body if i["kind"] == "bubble"]
    for item in body:
        if item["kind"] != "loose" or item["region"] is None:
            continue
        cx, cy = (item["left"] + item["right"]) / 2, (item["top"] + item["bottom"]) / 2
        for b in bubbles:
            r = b["region"]
            if r[0] <= cx <= r[2] and r[1] <= cy <= r[3] and _same_colour(item["ground"], b["ground"]):
                item["kind"], item["region"] = "bubble", r
                break
    # Initials the colour test missed (a photo behind them, a gradient): one
    # or two characters in the column beside the bubbles where avatars sit.
    lefts = [i["region"][0] for i in body if i["kind"] == "bubble"]
    rights = [i["region"][2] for i in body if i["kind"] == "bubble"]
    for item in body:
        if item["kind"] in ("loose", "bubble") and len(item["text"].replace(" ", "")) <= 2 \
                and not re.search(r"\d", item["text"]):
            if (lefts and item["right"] < min(lefts) - 2 and item["left"] - pane_l <= 0.1 * pane_w) or \
                    (rights and item["left"] > max(rights) + 2 and pane_r - item["right"] <= 0.1 * pane_w) or \
                    (item["left"] - pane_l <= 0.1 * pane_w and _heads_a_row(item, body)):
                item["kind"] = "avatar"
    # Status bar texts above everything else (a clock, the battery) when the
    # bar shares the page's colour.
    for item in sorted((i for i in body if i["kind"] in ("loose", "bubble")), key=lambda i: i["top"]):
        if item["top"] > 0.06 * h:
            break
        text = item["text"]
        if rules.is_timestamp(text) or _CHROME_TEXT.match(text) or re.fullmatch(r"[^\u2e80-\u9fff]{1,4}", text):
            item["kind"] = "top"  # a clock, the battery, signal bars read as dots


def _straight_edge(image, r, colour):
    """Whether the region ends on the right at a straight line down its height
    (a divider, or the next pane's ground), as a side panel does."""
    x = r[2] + 1
    if x >= image.shape[1]:
        return False
    column = image[r[1]:r[3] + 1, x]
    return (abs(column - colour).max(axis=1) > _TOLERANCE).mean() >= 0.8


def _heads_a_row(item, items):
    """Whether a text row starts just right of the item, level with it: the
    item is the avatar before a "name time" header."""
    h = _height(item)
    for other in items:
        if other is item or other["left"] <= item["right"]:
            continue
        if other["left"] - item["right"] < 2.5 * h and other["top"] < item["bottom"] and other["bottom"] > item["top"] \
                and _HEADER_CLOCK.search(other["text"]):
            return True
    return False


def _outlined(image, page, r):
    """Whether a line frames the region on all four sides, away from the pane's edges."""
    h, w = image.shape[:2]
    x0, x1, y0, y1 = r[0] + 8, r[2] - 8, r[1] + 8, r[3] - 8
    if x1 - x0 < 8 or y1 - y0 < 2 or r[1] < 1 or r[3] + 1 >= h \
            or r[0] <= page.pane_left + 1 or r[2] + 1 >= min(w, page.pane_right):
        return False
    def framed(lines):  # a rounded corner can end a scan a few pixels short of the edge
        return any((abs(e - page.colour).max(axis=1) > _TOLERANCE).mean() >= 0.85 for e in lines)

    return (framed([image[y, x0:x1] for y in range(max(0, r[1] - 5), r[1])])
            and framed([image[y, x0:x1] for y in range(r[3] + 1, min(h, r[3] + 6))])
            and framed([image[y0:y1, x] for x in range(max(0, r[0] - 5), r[0])])
            and framed([image[y0:y1, x] for x in range(r[2] + 1, min(w, r[2] + 6))]))


def _avatar(page, item):
    """An initial on a square or round patch at the pane's edge."""
    r = item.get("square")
    if r is None or _same_colour(item["ground"], page.colour):
        return False
    rw, rh = r[2] - r[0] + 1, r[3] - r[1] + 1
    h = _height(item)
    edge = 0.1 * page.pane_width
    return 0.75 <= rw / rh <= 1.33 and 1.4 * h <= rw <= 4.8 * h \
        and (r[0] - page.pane_left <= edge or page.pane_right - r[2] <= edge)


def _centred(page, left, right):
    """Timestamps and system notices sit in the pane's middle; bubbles lean to a side."""
    lm, rm = left - page.pane_left, page.pane_right - right
    return abs(lm - rm) < 0.06 * page.pane_width and lm > 0.2 * page.pane_width


def _contact(page, cues):
    """The contact named in the title bar (None for a group: "设计群(12)")."""
    candidates = [i for i in page.items if i.get("kind") == "top"]
    if not candidates:
        # No bar region: a bigger row at the top of the pane, above the first bubble.
        first = min((i["top"] for i in page.items if i.get("kind") == "bubble"), default=None)
        body = [i for i in page.items if i.get("kind") == "loose" and first is not None and i["bottom"] < first]
        heights = sorted(_height(i) for i in page.items if i.get("kind") == "bubble") or [0]
        candidates = [i for i in body if _height(i) > 1.05 * heights[len(heights) // 2]]
    candidates = [i for i in candidates if not rules.is_timestamp(i["text"]) and not _CHROME_TEXT.match(i["text"])
                  and not re.fullmatch(r"[<>＜〈‹…·.。\s]+", i["text"])]
    if not candidates:
        return None
    title = max(candidates, key=lambda i: (_height(i), -i["top"]))
    text = title["text"].strip().lstrip("<＜‹").strip()
    if _COUNT.search(text):
        return None
    text = strip_badges(text)
    return text if rules.valid_name(text, cues) else None


def _blocks(page, cues):
    """Bubbles: items grouped by their region; a region inside another one (a
    quote) joins the outer bubble and is marked as quoted."""
    bubbles = []
    for item in sorted((i for i in page.items if i.get("kind") == "bubble"), key=lambda i: i["top"]):
        r = item["region"]
        for b in bubbles:
            br = b["region"]
            slack = 0.6 * _height(item)
            if all(abs(a - c) <= slack for a, c in zip(r, br)):
                b["items"].append(item)
                break
        else:
            bubbles.append({"region": r, "items": [item], "ground": item["ground"]})
    outer = []
    for b in sorted(bubbles, key=lambda b: (b["region"][2] - b["region"][0]) * (b["region"][3] - b["region"][1]),
                    reverse=True):
        r = b["region"]
        for o in outer:
            orr = o["region"]
            # Inside the bubble, or right on top of where a column scan
            # found it ended: a box drawn in the bubble's width.
            inside = r[0] >= orr[0] - 2 and r[2] <= orr[2] + 2 and r[1] >= orr[1] - 2 and r[3] <= orr[3] + 2
            on_top = r[0] >= orr[0] - 2 and r[2] <= orr[2] + 2 and r[0] > orr[0] and 0 <= orr[1] - r[3] <= 3
            if inside or on_top:
                if on_top:
                    o["region"] = (orr[0], r[1], orr[2], orr[3])
                if not _same_colour(b["ground"], o["ground"]):
                    for item in b["items"]:
                        item["quoted"] = True  # a quote box drawn inside the bubble
                o["items"] += b["items"]
                break
        else:
            outer.append(b)
    for b in outer:
        r = b["region"]
        b["top"], b["bottom"] = r[1], r[3]
        b["lean"] = (page.pane_right - r[2]) - (r[0] - page.pane_left)  # > 0: leans left
        b["centred"] = _centred(page, r[0], r[2])
        # The time an app prints inside the bubble is no text of the message.
        rows = _rows([i for i in b["items"] if not i.get("quoted")])
        rows = [r for r in rows if not rules.is_timestamp(r["text"])] or rows
        b["rows"] = _unquoted(rows, cues)
    outer.sort(key=lambda b: b["top"])
    _sides(page, outer)
    return outer


def _unquoted(rows, cues):
    """A bubble's rows without a quoted message: one "我：尺寸多少？" row in a
    smaller font on top, which repeats what someone else said. (A forwarded
    record has several such rows, and they are its text.)"""
    if len(rows) < 2:
        return rows
    colon = []
    for r in rows:
        named = rules.split_sender(r["text"], cues)
        colon.append(bool(named) and (named[0] == "我" or rules.valid_name(named[0], cues)))
    rest = sorted(r["height"] for r, c in zip(rows, colon) if not c)
    if colon[0] and sum(colon) == 1 and rest and rows[0]["height"] <= 0.9 * rest[-1]:
        return rows[1:]
    return rows


def _colour_key(colour):
    return tuple(int(v) // 12 for v in colour) if colour is not None else None


def _sides(page, bubbles):
    """Left (the other party) or right (one's own) for each bubble. A short
    bubble shows its side by where it sits; a long one fills the pane and
    takes the side of short bubbles of its colour, or of an avatar beside it."""
    avatars = [i for i in page.items if i.get("kind") == "avatar"]
    by_colour = {}
    for b in bubbles:
        if abs(b["lean"]) > 0.15 * page.pane_width:
            by_colour.setdefault(_colour_key(b["ground"]), []).append(b["lean"] > 0)
    for b in bubbles:
        r = b["region"]
        if abs(b["lean"]) > 0.15 * page.pane_width:
            b["side"] = "left" if b["lean"] > 0 else "right"
            continue
        beside = [a for a in avatars if a["region"][1] <= r[3] and a["region"][3] >= r[1] - 2 * _height(a)]
        votes = by_colour.get(_colour_key(b["ground"]))
        if votes and (all(votes) or not any(votes)):
            b["side"] = "left" if votes[0] else "right"
        elif beside:
            a = min(beside, key=lambda a: abs(a["region"][1] - r[1]))
            b["side"] = "left" if a["region"][2] <= r[0] + 2 else "right"
        else:
            b["side"] = None  # decided by a name row above it, else by the lean


def _bubble_sender(bubble, loose_rows, used, cues):
    """(name, how) of a bubble: a smaller first row inside it, or a short row right above it."""
    rows = bubble["rows"]
    if len(rows) >= 2:
        first, rest = rows[0], rows[1:]
        others = sorted(r["height"] for r in rest)
        # A smaller first row that is a name, or a "name time" first row
        header = rules.split_header(strip_badges(first["text"]), cues)
        if header or first["height"] <= 0.9 * others[len(others) // 2]:
            name = _name_row(first["text"], cues)
            if name:
                return name, "inline", 1
    r = bubble["region"]
    for index, row in enumerate(loose_rows):
        if index in used:
            continue
        h = row["height"]
        if row["bottom"] <= r[1] + 0.3 * h and r[1] - row["bottom"] < 1.2 * h \
                and -1.0 * h <= row["left"] - r[0] <= 2.5 * h and not row.get("centred"):
            name = _name_row(row["text"], cues)
            if name:
                used.add(index)
                return name, "name_row", 0
    return None, "", 0


def _cut_at_top(bubble, page):
    """Whether the bubble runs into the screenshot's top edge or a top bar:
    its name row was cropped away."""
    tops = [i["region"][3] for i in page.items if i.get("kind") == "top" and i["region"]]
    return bubble["region"][1] <= max(tops + [0]) + 3


def _next_name(bubbles, senders, bubble):
    """The sender of the next left bubble, if no one else spoke in between."""
    after = False
    for b, s in zip(bubbles, senders):
        if b is bubble:
            after = True
            continue
        if after and b["side"] == "left":
            return s[0] or ""
    return ""


def _colon_messages(rows, cues):
    """A forwarded chat record inside one bubble: "name：text" rows."""
    named = [rules.split_sender(r["text"], cues) for r in rows]
    good = [n for n in named if n and rules.valid_name(n[0], cues)]
    if len(good) < 2:
        return None
    messages, current = [], None
    for row, colon in zip(rows, named):
        if colon and rules.valid_name(colon[0], cues):
            own = colon[0].lower() in _OWN_NAMES
            current = {"sender": "" if own else colon[0], "how": "colon",
                       "rows": [dict(row, text=colon[1])] if colon[1] else [],
                       "confidence": row["confidence"], "own": own}
            messages.append(current)
        elif current is not None:
            current["rows"].append(row)
    return messages


def read_messages(image, lines, cues):
    """Messages [{"sender", "how", "rows", "confidence", "own", "bubble_right"}] in
    reading order, or None when the image shows no layout read here."""
    items = _items(lines)
    if not items or image is None:
        return None
    height, width = image.shape[:2]
    analyse(image, items)
    page = Page(items, width, height)
    _classify(page, image, cues)
    bubbles = [b for b in _blocks(page, cues) if not b["centred"]]
    loose_items = [i for i in items if i.get("kind") == "loose"]
    loose_rows = _rows(loose_items)
    for row in loose_rows:
        row["centred"] = _centred(page, row["left"], row["right"])
    if not bubbles and not any(_HEADER_CLOCK.search(r["text"]) and rules.split_header(r["text"], cues)
                               for r in loose_rows if not r["centred"]):
        return None
    contact = _contact(page, cues)
    used = set()
    senders = []
    for bubble in bubbles:
        if bubble["side"] == "right":
            senders.append((None, "", 0))
            continue
        sender = _bubble_sender(bubble, loose_rows, used, cues)
        if bubble["side"] is None:
            bubble["side"] = "left" if sender[0] or bubble["lean"] >= 0 else "right"
        senders.append(sender if bubble["side"] == "left" else (None, "", 0))
    any_named = any(s[0] for s in senders)
    elements = []
    for bubble, (name, how, skip) in zip(bubbles, senders):
        elements.append((bubble["top"], "bubble", bubble, name, how, skip))
    for index, row in enumerate(loose_rows):
        if index not in used:
            elements.append((row["top"], "row", row, None, "", 0))
    elements.sort(key=lambda e: e[0])
    messages = []
    current = None  # the header message loose rows are added to
    last_left = None
    for _, kind, element, name, how, skip in elements:
        if kind == "bubble":
            current = None
            rows = element["rows"][skip:]
            if element["side"] == "right":
                messages.append({"sender": "", "how": "", "rows": rows, "confidence": 1.0, "own": True,
                                 "bubble_right": None})
                continue
            record = _colon_messages(rows, cues)
            if record:
                messages.extend(record)
                continue
            if not name:
                if any_named and last_left is not None and messages and messages[-1] is last_left:
                    name, how = last_left["sender"], last_left["how"]
                elif any_named and not messages and len(element["rows"]) and _cut_at_top(element, page):
                    name, how = _next_name(bubbles, senders, element), "name_row"
                elif not any_named and contact:
                    name, how = contact, "title"
            message = {"sender": name or "", "how": how, "rows": rows,
                       "confidence": min([r["confidence"] for r in rows] or [1.0]), "own": False,
                       "bubble_right": element["region"][2] - (rows[0]["left"] - element["region"][0] if rows else 0)}
            messages.append(message)
            last_left = message
            continue
        row = element
        if row["centred"] or rules.is_timestamp(row["text"]):
            current = None
            last_left = None
            continue
        # A header row ends in a clock time; "婚礼是周六" is a message.
        header = _HEADER_CLOCK.search(row["text"]) and rules.split_header(strip_badges(_without_initial(row["text"])), cues)
        if header:
            header = strip_badges(_NAME_TAIL.sub("", header)) or header
            own = header.lower() in _OWN_NAMES
            current = {"sender": "" if own else header, "how": "header", "rows": [], "own": own,
                       "confidence": row["confidence"], "bubble_right": None, "anchor": row}
            messages.append(current)
            continue
        colon = rules.split_sender(_QUOTE_BAR.sub("", row["text"]), cues)
        if colon and not rules.valid_name(colon[0], cues):
            colon = None
        if colon and current is not None and (colon[0].lower() in _OWN_NAMES or _QUOTE_BAR.match(row["text"])):
            continue  # a quote under a header: what one said, repeated
        # Under a header every row is its text, but a "name：text" row is a
        # conversation list's preview or a forwarded record of its own.
        if current is not None and not colon and row["left"] >= current["anchor"]["left"] - 0.6 * row["height"]:
            current["rows"].append(row)
            continue
        if colon:
            own = colon[0].lower() in _OWN_NAMES
            messages.append({"sender": "" if own else colon[0], "how": "colon", "rows": [dict(row, text=colon[1])],
                             "confidence": row["confidence"], "own": own, "bubble_right": None})
        else:
            messages.append({"sender": "", "how": "", "rows": [row], "confidence": row["confidence"],
                             "own": False, "bubble_right": None})
        current = None
    _name_cut_header(messages, page)
    return messages


def _name_cut_header(messages, page):
    """Rows at the top of a screenshot cropped below their "name time" header
    belong to the next sender's header, if only one's own came in between."""
    lead = []
    for message in messages:
        if message["sender"] or message["own"] or message["how"]:
            break
        lead.append(message)
    if not lead or not lead[0]["rows"]:
        return
    tops = [i["region"][3] for i in page.items if i.get("kind") == "top" and i["region"]]
    first = lead[0]["rows"][0]
    if first["top"] > max(tops + [0]) + 2 * first["height"]:
        return
    for message in messages[len(lead):]:
        if message["own"]:
            continue
        if message["how"] == "header" and message["sender"]:
            for m in lead:
                m["sender"], m["how"] = message["sender"], "header"
        return
