"""Times the OCR engine end to end against the bare recogniser, image by image.

    ocr_timing.py --recognizer <program> --bridge <bridge.py> --images <folder>
                  [--repeats N] [--stages] [--recognizer-args ...]

For every image it runs, one at a time: the recogniser alone (with the
arguments and environment the engine gives it), the whole engine (bridge.py
under the system interpreter, as the process starts it), and the engine's
start-up alone (the interpreter with every module the engine imports, no
image read). Wall time is taken around each child; CPU time is the user and
system time os.wait4 reports for the child and everything it waited for.

The table gives the medians over the images (each image's figure is the
median of its repeats): each row, the engine's own share (engine minus
recogniser, image by image), the ratio engine / recogniser, and the goals
(engine at most 1.2x the recogniser, 0.6 s and 1.5 CPU-s per image, on an idle
machine: the load average is printed before and after, and a loaded machine
is flagged, since CPU seconds too grow when cores are shared).
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

PYTHON = "/usr/bin/python3"
GOAL_RATIO, GOAL_WALL, GOAL_CPU = 1.2, 0.6, 1.5
# what the engine imports, loaded without reading an image
STARTUP = ("import sys; sys.path.insert(0, sys.argv[1]); import bridge; bridge.load_through_cache(); "
           "import recognizer; from corvane_ocr import engine, extract, pixels, roles, rules, spaces; "
           "import numpy")


def timed(args, env, cwd=None):
    """(wall seconds, CPU seconds, exit status, standard error) of one child."""
    start = time.monotonic()
    child = subprocess.Popen(args, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    error = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    child.stderr.close()
    return wall, usage.ru_utime + usage.ru_stime, child.returncode, error.decode("utf-8", "replace")


def stages_of(error):
    """The recogniser's "<stage> <ms> ms cpu <ms> ms" lines (CORVANE_OCR_TIMING): wall and CPU seconds."""
    out = {}
    for line in error.splitlines():
        parts = line.split()
        if len(parts) == 6 and parts[2] == "ms" and parts[3] == "cpu" and parts[5] == "ms":
            try:
                out[parts[0]] = (float(parts[1]) / 1000.0, float(parts[4]) / 1000.0)
            except ValueError:
                pass
    return out


def load_average():
    with open("/proc/loadavg") as f:
        return [float(v) for v in f.read().split()[:3]]


def median_of(values):
    return statistics.median(values) if values else float("nan")


def report(rows, stage_rows, load_before, load_after, images, repeats, extra, engine):
    try:
        cores = sorted(os.sched_getaffinity(0))
    except OSError:
        cores = []
    print("images %d, repeats %d, cores %s, load average %s before, %s after; recogniser options: %s"
          % (images, repeats, ",".join(map(str, cores)) or "?", " ".join("%.2f" % v for v in load_before),
             " ".join("%.2f" % v for v in load_after), " ".join(extra) or "(none)"))
    total_cores = os.cpu_count() or 1
    if max(load_before[0], load_after[0]) > 0.5 * total_cores:
        print("NOTE: the machine is not idle (load above half of its %d cores): the goals hold for an idle "
              "machine; compare the ratio and the engine's own share, not the seconds" % total_cores)
    m = {key: median_of(values) for key, values in rows.items()}
    print("| median per image | wall s | CPU s |")
    print("|---|---|---|")
    print("| recogniser alone | %.3f | %.3f |" % (m["recogniser wall"], m["recogniser cpu"]))
    if engine:
        print("| engine (bridge.py) | %.3f | %.3f |" % (m["engine wall"], m["engine cpu"]))
        print("| engine's own share (engine - recogniser) | %.3f | %.3f |" % (m["own wall"], m["own cpu"]))
        print("| of which start-up (interpreter, imports) | %.3f | %.3f |" % (m["startup wall"], m["startup cpu"]))
        ratio_wall = m["engine wall"] / m["recogniser wall"]
        ratio_cpu = m["engine cpu"] / m["recogniser cpu"]
        print("| engine / recogniser | %.2fx | %.2fx |" % (ratio_wall, ratio_cpu))
        goals = [("engine / recogniser (wall) <= %.1fx" % GOAL_RATIO, ratio_wall <= GOAL_RATIO),
                 ("engine wall <= %.1f s" % GOAL_WALL, m["engine wall"] <= GOAL_WALL),
                 ("engine CPU <= %.1f CPU-s" % GOAL_CPU, m["engine cpu"] <= GOAL_CPU)]
        print("goals: " + "; ".join("%s: %s" % (name, "met" if ok else "NOT met") for name, ok in goals))
    if stage_rows:
        print("recogniser stages (median s, wall / CPU): " + ", ".join(
            "%s %.3f / %.3f" % (name, median_of([v[0] for v in values]), median_of([v[1] for v in values]))
            for name, values in stage_rows.items()))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--recognizer", required=True)
    parser.add_argument("--bridge", required=True)
    parser.add_argument("--images", required=True)
    parser.add_argument("--repeats", type=int, default=1)
    parser.add_argument("--stages", action="store_true", help="also the recogniser's stage medians")
    parser.add_argument("--skip-engine", action="store_true", help="time the recogniser only")
    parser.add_argument("--recognizer-args", nargs=argparse.REMAINDER, default=None,
                        help="the recogniser's options instead of the engine's configuration")
    args = parser.parse_args(argv)
    # the engine runs in a scratch folder: paths given relative to here must still name the same files
    args.bridge, args.images = os.path.abspath(args.bridge), os.path.abspath(args.images)

    ocr_dir = os.path.dirname(args.bridge)
    sys.path.insert(0, ocr_dir)
    import recognizer  # noqa: E402

    with open(os.path.join(ocr_dir, "config.json"), encoding="utf-8") as f:
        config = json.load(f)
    extra = args.recognizer_args if args.recognizer_args is not None else recognizer.native_options(config)
    images = sorted(os.path.join(args.images, name) for name in os.listdir(args.images)
                    if name.lower().endswith(".png"))
    if not images:
        print("no PNG images in %s" % args.images, file=sys.stderr)
        return 2

    base = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "PYTHONHOME")}
    base["CORVANE_OCR_RECOGNIZER"] = args.recognizer
    rec_env = recognizer.child_environment(base)
    if args.stages:
        rec_env["CORVANE_OCR_TIMING"] = "1"
    bridge_env = dict(base, PYTHONNOUSERSITE="1", PYTHONDONTWRITEBYTECODE="1")

    keys = ("recogniser wall", "recogniser cpu", "engine wall", "engine cpu", "own wall", "own cpu",
            "startup wall", "startup cpu")
    rows = {key: [] for key in keys}
    stage_rows = {}
    failures = 0
    load_before = load_average()
    with tempfile.TemporaryDirectory(prefix="ocr-timing-") as scratch:
        for image in images:
            per = {key: [] for key in keys}
            per_stage = {}
            for _ in range(args.repeats):
                wall, cpu, code, error = timed([args.recognizer, "--image", image] + extra, rec_env)
                if code != 0:
                    failures += 1
                    print("%s: recogniser exit %d: %s" % (image, code, error.strip()[-200:]), file=sys.stderr)
                per["recogniser wall"].append(wall)
                per["recogniser cpu"].append(cpu)
                for name, seconds in stages_of(error).items():
                    per_stage.setdefault(name, []).append(seconds)
                if args.skip_engine:
                    continue
                out = os.path.join(scratch, "result.json")
                e_wall, e_cpu, code, error = timed([PYTHON, "-I", "-B", args.bridge, "--image", image,
                                                    "--output", out], bridge_env, cwd=scratch)
                if code != 0:
                    failures += 1
                    print("%s: engine exit %d: %s" % (image, code, error.strip()[-200:]), file=sys.stderr)
                per["engine wall"].append(e_wall)
                per["engine cpu"].append(e_cpu)
                per["own wall"].append(e_wall - wall)
                per["own cpu"].append(e_cpu - cpu)
                s_wall, s_cpu, code, error = timed([PYTHON, "-I", "-B", "-c", STARTUP, os.path.dirname(args.bridge)],
                                                   bridge_env, cwd=scratch)
                if code != 0:
                    failures += 1
                    print("engine start-up exit %d: %s" % (code, error.strip()[-200:]), file=sys.stderr)
                per["startup wall"].append(s_wall)
                per["startup cpu"].append(s_cpu)
            for key, values in per.items():
                if values:
                    rows[key].append(statistics.median(values))
            for name, values in per_stage.items():
                stage_rows.setdefault(name, []).append((statistics.median(v[0] for v in values),
                                                        statistics.median(v[1] for v in values)))
    report(rows, stage_rows, load_before, load_average(), len(images), args.repeats, extra, not args.skip_engine)
    if failures:
        print("%d runs failed" % failures)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
