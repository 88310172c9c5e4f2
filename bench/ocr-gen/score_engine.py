#!/usr/bin/python3 -B
"""Runs the whole OCR engine (bridge.py, as the process starts it) over a set
of screenshots and scores what it returns against the truth files: character
error rate, requester (and how many were filled in with a wrong name), size,
deadline, title, and the median seconds per image.

  score_engine.py --truth DIR --images DIR [--bridge resources/OCR/bridge.py]
                  [--jobs N] [--titles FILE] [--name NAME] [--results FILE] [--detail FILE]
  score_engine.py --truth DIR --scored RESULTS.jsonl ...   (score results kept from an earlier run)

The engine finds its recogniser through CORVANE_OCR_RECOGNIZER. --results
keeps one JSON line per case (id, exit, seconds, text and the fields);
--detail the cases with a wrong field. A title is right when it contains the
deliverable phrase (title_key; --titles maps case ids to keys for truth
files that carry none). A wrong name is a requester filled in and not the
asker: worse than an empty field, which the editor asks about.
"""

import argparse
import concurrent.futures as futures
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scoring import levenshtein, norm_size, squeeze, title_right  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PYTHON = "/usr/bin/python3"


def run_one(bridge, image, case_id):
    """The engine's answer on one image, as a results record."""
    with tempfile.TemporaryDirectory(prefix="ocr-job-") as job:
        out = os.path.join(job, "result.json")
        env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "PYTHONHOME")}
        env.update(PYTHONNOUSERSITE="1", PYTHONDONTWRITEBYTECODE="1", PYTHONUNBUFFERED="1")
        start = time.monotonic()
        done = subprocess.run([PYTHON, "-I", "-B", bridge, "--image", image, "--output", out], cwd=job, env=env,
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=300)
        seconds = time.monotonic() - start
        result = {}
        if os.path.exists(out):
            with open(out, encoding="utf-8") as f:
                result = json.load(f)
    if done.returncode != 0:
        print("%s: engine exit %d: %s" % (case_id, done.returncode, done.stderr.decode("utf-8", "replace")[-300:]),
              file=sys.stderr)
    return {"id": case_id, "exit": done.returncode, "seconds": seconds, "text": result.get("raw_text", ""),
            "requester": result.get("requester", ""), "size": result.get("size", ""),
            "deadline": result.get("prediction", {}).get("deadline", ""), "title": result.get("title", "")}


def load_truths(folder):
    out = []
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        with open(path, encoding="utf-8") as f:
            out.append(json.load(f))
    return out


def score(truths, records, titles):
    """(table row counts, misses) of the records against the truths."""
    row = {"n": 0, "errors": 0, "length": 0, "requester": 0, "wrong_name": 0, "size": 0, "deadline": 0, "dated": 0,
           "title": 0, "titled": 0, "failed": 0}
    seconds, misses = [], []
    for t in truths:
        r = records[t["id"]]
        row["n"] += 1
        row["failed"] += r.get("exit", 0) != 0
        ref = squeeze("\n".join(t["lines"]))
        row["errors"] += levenshtein(ref, squeeze(r["text"]))
        row["length"] += len(ref)
        key = squeeze(t["deadline_key"])
        title_key = t.get("title_key", titles.get(t["id"], ""))
        got = {"requester": squeeze(r["requester"]) == squeeze(t["requester"]),
               "size": norm_size(r["size"]) == norm_size(t["size"]),
               "deadline": bool(key) and key.lower() in squeeze(r["deadline"]).lower(),
               "title": title_right(r.get("title", ""), title_key)}
        row["wrong_name"] += bool(squeeze(r["requester"])) and not got["requester"]
        row["dated"] += bool(key)
        row["titled"] += bool(title_key)
        for k, v in got.items():
            row[k] += v
        seconds.append(r["seconds"])
        wrong = [k for k, v in got.items() if not v and (k != "deadline" or key) and (k != "title" or title_key)]
        if wrong:
            misses.append({"id": t["id"], "look": t.get("look", t.get("genre", "")), "wrong": wrong,
                           "want": {"requester": t["requester"], "size": t["size"], "deadline": t["deadline_key"],
                                    "title": title_key},
                           "got": {k: r.get(k, "") for k in ("requester", "size", "deadline", "title")}})
    row["seconds"] = statistics.median(seconds) if seconds else 0.0
    return row, misses


def table(name, row):
    return "\n".join([
        "| set | CER | requester | wrong names | size | deadline | title | median s/image |",
        "|---|---|---|---|---|---|---|---|",
        "| %s | %.1f%% | %d/%d | %d | %d/%d | %d/%d | %d/%d | %.2f |" % (
            name, 100.0 * row["errors"] / max(1, row["length"]), row["requester"], row["n"], row["wrong_name"],
            row["size"], row["n"], row["deadline"], row["dated"], row["title"], row["titled"], row["seconds"])])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--truth", required=True)
    parser.add_argument("--images", help="the set's images (the engine runs on them)")
    parser.add_argument("--scored", help="results of an earlier run to score instead")
    parser.add_argument("--bridge", default=os.path.join(ROOT, "resources", "OCR", "bridge.py"))
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--titles")
    parser.add_argument("--name", default="")
    parser.add_argument("--results")
    parser.add_argument("--detail")
    args = parser.parse_args(argv)
    if bool(args.images) == bool(args.scored):
        parser.error("give --images (run the engine) or --scored (score earlier results)")
    truths = load_truths(args.truth)
    if not truths:
        parser.error("no truth files in %s" % args.truth)
    titles = {}
    if args.titles:
        with open(args.titles, encoding="utf-8") as f:
            titles = json.load(f)
    if args.scored:
        with open(args.scored, encoding="utf-8") as f:
            records = {r["id"]: r for r in map(json.loads, f)}
    else:
        with futures.ThreadPoolExecutor(args.jobs) as pool:
            found = pool.map(lambda t: run_one(args.bridge, os.path.join(args.images, t["image"]), t["id"]), truths)
            records = {r["id"]: r for r in found}
        if args.results:
            with open(args.results, "w", encoding="utf-8") as f:
                for case_id in sorted(records):
                    f.write(json.dumps(records[case_id], ensure_ascii=False) + "\n")
    row, misses = score(truths, records, titles)
    print(table(args.name, row))
    if args.detail:
        with open(args.detail, "w", encoding="utf-8") as f:
            json.dump(misses, f, ensure_ascii=False, indent=1)
    if row["failed"]:
        print("%d runs of the engine failed" % row["failed"])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
