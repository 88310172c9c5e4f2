"""What the OCR scorers share: the edit distance, and the forms under which a
size or a title counts as right. Each scorer passes its own way of squeezing
text (white space removed, wide forms folded)."""

import unicodedata


def squeeze(text):
    return "".join(unicodedata.normalize("NFKC", text or "").split())


def levenshtein(a, b):
    if len(a) < len(b):
        a, b = b, a
    previous = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        current = [i]
        for j, cb in enumerate(b, 1):
            current.append(min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (ca != cb)))
        previous = current
    return previous[-1]


def norm_size(size, squeeze=squeeze):
    size = squeeze(size)
    for sign in ("x", "X", "*"):
        size = size.replace(sign, "×")
    return size.replace("px", "").replace("PX", "").upper().replace("CM", "cm").replace("MM", "mm").replace("M", "m")


def title_right(title, key, squeeze=squeeze):
    title = squeeze(title).lower()
    return bool(key) and any(squeeze(k).lower() in title for k in key.split("|"))
