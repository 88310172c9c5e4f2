#!/usr/bin/python3 -B
"""Scores engine results (evaluate.py's JSON lines) against truth files, with a
title column: the title is right when it contains the deliverable phrase.

  score.py --truth DIR [--titles FILE] [--name NAME] RESULTS.jsonl

--titles maps case ids to title keys for truth files that carry none.
"""

import argparse
import glob
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scoring import levenshtein, norm_size, squeeze, title_right  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--truth", required=True)
    parser.add_argument("--titles")
    parser.add_argument("--name", default="")
    parser.add_argument("--detail")
    parser.add_argument("results")
    args = parser.parse_args()
    titles = {}
    if args.titles:
        with open(args.titles, encoding="utf-8") as f:
            titles = json.load(f)
    records = {}
    with open(args.results, encoding="utf-8") as f:
        for line in f:
            r = json.loads(line)
            records[r["id"]] = r
    errors = length = 0
    hits = {"requester": 0, "size": 0, "deadline": 0, "title": 0}
    n = n_deadline = n_title = 0
    seconds, misses = [], []
    for path in sorted(glob.glob(os.path.join(args.truth, "*.json"))):
        with open(path, encoding="utf-8") as f:
            t = json.load(f)
        r = records[t["id"]]
        n += 1
        ref = squeeze("\n".join(t["lines"]))
        errors += levenshtein(ref, squeeze(r["text"]))
        length += len(ref)
        key = squeeze(t["deadline_key"])
        title_key = t.get("title_key", titles.get(t["id"], ""))
        got = {"requester": squeeze(r["requester"]) == squeeze(t["requester"]),
               "size": norm_size(r["size"]) == norm_size(t["size"]),
               "deadline": bool(key) and key in squeeze(r["deadline"]),
               "title": title_right(r.get("title", ""), title_key)}
        n_deadline += bool(key)
        n_title += bool(title_key)
        for k, v in got.items():
            hits[k] += v
        seconds.append(r["seconds"])
        wrong = [k for k, v in got.items() if not v and (k != "deadline" or key) and (k != "title" or title_key)]
        if wrong:
            misses.append({"id": t["id"], "look": t.get("look", ""), "wrong": wrong,
                           "want": {"requester": t["requester"], "size": t["size"], "deadline": t["deadline_key"],
                                    "title": title_key},
                           "got": {k: r.get(k, "") for k in ("requester", "size", "deadline", "title")}})
    print("| set | CER | requester | size | deadline | title | median s/image |")
    print("|---|---|---|---|---|---|---|")
    print("| %s | %.1f%% | %d/%d | %d/%d | %d/%d | %d/%d | %.2f |" % (
        args.name, 100.0 * errors / max(1, length), hits["requester"], n, hits["size"], n,
        hits["deadline"], n_deadline, hits["title"], n_title, statistics.median(seconds) if seconds else 0))
    if args.detail:
        with open(args.detail, "w", encoding="utf-8") as f:
            json.dump(misses, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
