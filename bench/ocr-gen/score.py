#!/usr/bin/python3 -B
"""Scores the engine's extraction on rendered sets whose recognition is
cached (recognise.py), one row per genre, held-out genres apart, and sets
rendered with a degradation (gen.py --degrade) apart again: the same screens
blurred or photographed, so a drop against the plain rows shows.

  score.py --set DIR [--set DIR ...] [--titles FILE] [--old] [--misses FILE]

Extraction runs in this process on the cached lines and the image, as the
engine does after recognition (extract.read_lines); --old reads without the
role model (the rules over the line boxes alone), for comparison. CER compares the
recognised text with the drawn lines (white space removed, full-width forms
folded). A set without genres (the shared one) is one row named after its
folder; --titles gives title keys its truth files lack. On rendered sets the
CER compares each recognised line with the drawn text it lies on (reading
order across panels is not the recogniser's to get right).
"""

import argparse
import collections
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "resources", "OCR"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from corvane_ocr import extract, pixels, rules  # noqa: E402
import gen  # noqa: E402
import scoring  # noqa: E402
from scoring import levenshtein  # noqa: E402


def squeeze(text):
    return "".join(rules.fold(text or "").split())


def norm_size(size):
    return scoring.norm_size(size, squeeze)


def title_right(title, key):
    return scoring.title_right(title, key, squeeze)


def drawn_errors(drawn, lines):
    """Edit distance of the recognised text to the drawn text, piece by piece:
    each recognised line is compared with the drawn texts it covers ("name" and
    "10:36" read as one line are one piece), so panels side by side or rows the
    recogniser splits differently cost nothing."""
    parent = list(range(len(drawn)))

    def root(k):
        while parent[k] != k:
            k = parent[k]
        return k

    assigned = []
    extra = ""
    for line in lines:
        xs = [p[0] for p in line["box"]]
        ys = [p[1] for p in line["box"]]
        covered, best, area = [], None, 0.0
        for k, d in enumerate(drawn):
            w = min(max(xs), d["box"][2]) - max(min(xs), d["box"][0])
            h = min(max(ys), d["box"][3]) - max(min(ys), d["box"][1])
            if w <= 0 or h <= 0:
                continue
            own = max(1.0, (d["box"][2] - d["box"][0]) * (d["box"][3] - d["box"][1]))
            if w * h >= 0.5 * own:
                covered.append(k)
            if w * h > area:
                best, area = k, w * h
        if best is None:
            extra += line["text"]
            continue
        for k in covered:
            parent[root(k)] = root(best)
        assigned.append((best, min(xs), min(ys), line["text"]))
    groups = {}
    for k, d in enumerate(drawn):
        groups.setdefault(root(k), []).append(d)
    got = {}
    for best, x, y, text in assigned:
        got.setdefault(root(best), []).append((y, x, text))
    errors = len(squeeze(extra))
    for g, members in groups.items():
        ref = squeeze("".join(d["text"] for d in sorted(members, key=lambda d: (d["box"][1], d["box"][0]))))
        hyp = squeeze("".join(t for _, _, t in sorted(got.get(g, []))))
        errors += levenshtein(ref, hyp)
    return errors


def score_case(truth, lines, image, cues, use_roles, title_key):
    fields, prediction = extract.read_lines(lines, cues, image, use_roles=use_roles)
    if truth.get("drawn"):
        ref = squeeze("".join(d["text"] for d in truth["drawn"]))
        lines = [line for line in lines if line["text"].strip()]
        return_errors = drawn_errors(truth["drawn"], lines)
    else:
        ref = squeeze("\n".join(truth["lines"]))
        return_errors = levenshtein(ref, squeeze(fields["raw_text"]))
    key = squeeze(truth["deadline_key"])
    got = {"requester": squeeze(fields["requester"]) == squeeze(truth["requester"]),
           "size": norm_size(fields["size"]) == norm_size(truth["size"]),
           "deadline": bool(key) and key.lower() in squeeze(prediction["deadline"]).lower(),
           "title": title_right(fields["title"], title_key)}
    # a name filled in wrongly: worse than an empty field the user is asked for
    got["wrong_name"] = bool(squeeze(fields["requester"])) and not got["requester"]
    return got, return_errors, len(ref), {
        "requester": fields["requester"], "size": fields["size"], "deadline": prediction["deadline"],
        "title": fields["title"]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--set", action="append", required=True)
    parser.add_argument("--titles")
    parser.add_argument("--old", action="store_true")
    parser.add_argument("--misses")
    args = parser.parse_args()
    titles = {}
    if args.titles:
        with open(args.titles, encoding="utf-8") as f:
            titles = json.load(f)
    cues = rules.load_cues()
    rows = collections.OrderedDict()
    parts = collections.OrderedDict()  # tuned on, held out, and each degradation apart: the genres in each
    misses = []
    for folder in args.set:
        for truth, lines, image_path in gen.recognised_cases(folder):
            image = pixels.load_image(image_path)
            title_key = truth.get("title_key", titles.get(truth["id"], ""))
            got, errors, length, fields = score_case(truth, lines, image, cues, not args.old, title_key)
            genre = truth.get("genre") or os.path.basename(folder.rstrip("/"))
            part = "held out" if gen.held_out(genre) else "tuned on"
            if truth.get("degradation"):  # the same screens degraded: a part of their own, so a drop shows
                part += ", " + truth["degradation"]
                genre += " (%s)" % truth["degradation"]
            if genre not in rows:
                parts.setdefault(part, []).append(genre)
            row = rows.setdefault(genre, collections.Counter())
            row["n"] += 1
            row["errors"] += errors
            row["length"] += length
            row["titled"] += bool(title_key)
            row["dated"] += bool(truth["deadline_key"])
            for k, v in got.items():
                row[k] += v
            wrong = [k for k, v in got.items() if k != "wrong_name" and not v and (k != "title" or title_key)
                     and (k != "deadline" or truth["deadline_key"])]
            if wrong:
                misses.append({"id": truth["id"], "wrong": wrong, "got": fields,
                               "want": {"requester": truth["requester"], "size": truth["size"],
                                        "deadline": truth["deadline_key"], "title": title_key}})

    def line(name, r):
        n = max(1, r["n"])
        return "| %s | %d | %.1f%% | %d/%d (%d%%) | %d | %d/%d (%d%%) | %d/%d (%d%%) | %d/%d (%d%%) |" % (
            name, r["n"], 100.0 * r["errors"] / max(1, r["length"]),
            r["requester"], r["n"], 100 * r["requester"] // n, r["wrong_name"], r["size"], r["n"], 100 * r["size"] // n,
            r["deadline"], r["dated"], 100 * r["deadline"] // max(1, r["dated"]),
            r["title"], r["titled"], 100 * r["title"] // max(1, r["titled"]))

    print("| genre | n | CER | requester | wrong names | size | deadline | title |")
    print("|---|---|---|---|---|---|---|---|")
    for part in sorted(parts, key=lambda p: (not p.startswith("tuned"), "," in p, p)):
        names = parts[part]
        total = collections.Counter()
        for g in names:
            print(line(g, rows[g]))
            total.update(rows[g])
        if len(names) > 1:
            print(line("**all %s**" % part, total))
    if args.misses:
        with open(args.misses, "w", encoding="utf-8") as f:
            json.dump(misses, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
