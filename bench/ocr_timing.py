"""Times the OCR engine end to end against the bare recogniser, image by image.

    ocr_timing.py --recognizer <program> --bridge <bridge.py> --images <folder>
                  [--repeats N] [--stages] [--recognizer-args ...]

For every image it runs the recogniser alone (with the arguments and
environment the engine gives it) and then the whole engine (bridge.py under
the system interpreter, as the process starts it), one at a time. Wall
time is taken around each child; CPU time is the user and system time
os.wait4 reports for the child and everything it waited for. The table
gives the medians over the images (each image's figure is the median of its
repeats) and the ratio engine / recogniser.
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

    ocr_dir = os.path.dirname(os.path.abspath(args.bridge))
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

    rows = {"recogniser wall": [], "recogniser cpu": [], "engine wall": [], "engine cpu": []}
    stage_rows = {}
    failures = 0
    with tempfile.TemporaryDirectory(prefix="ocr-timing-") as scratch:
        for image in images:
            per = {key: [] for key in rows}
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
                wall, cpu, code, error = timed([PYTHON, "-I", "-B", args.bridge, "--image", image,
                                                "--output", out], bridge_env, cwd=scratch)
                if code != 0:
                    failures += 1
                    print("%s: engine exit %d: %s" % (image, code, error.strip()[-200:]), file=sys.stderr)
                per["engine wall"].append(wall)
                per["engine cpu"].append(cpu)
            for key, values in per.items():
                if values:
                    rows[key].append(statistics.median(values))
            for name, values in per_stage.items():
                stage_rows.setdefault(name, []).append((statistics.median(v[0] for v in values),
                                                        statistics.median(v[1] for v in values)))

    with open("/proc/loadavg") as f:
        load = " ".join(f.read().split()[:3])
    try:
        cores = ",".join(str(c) for c in sorted(os.sched_getaffinity(0)))
    except OSError:
        cores = "?"
    print("images %d, repeats %d, cores %s, load %s, recogniser options: %s"
          % (len(images), args.repeats, cores, load, " ".join(extra) or "(none)"))
    print("%-16s %10s %10s" % ("median / image", "wall s", "CPU s"))
    medians = {key: statistics.median(values) for key, values in rows.items() if values}
    print("%-16s %10.3f %10.3f" % ("recogniser", medians["recogniser wall"], medians["recogniser cpu"]))
    if not args.skip_engine:
        print("%-16s %10.3f %10.3f" % ("engine", medians["engine wall"], medians["engine cpu"]))
        print("%-16s %10.2f %10.2f" % ("engine / recog.", medians["engine wall"] / medians["recogniser wall"],
                                       medians["engine cpu"] / medians["recogniser cpu"]))
    if stage_rows:
        print("recogniser stages (median s, wall / CPU): " + ", ".join(
            "%s %.3f / %.3f" % (name, statistics.median(v[0] for v in values), statistics.median(v[1] for v in values))
            for name, values in stage_rows.items()))
    if failures:
        print("%d runs failed" % failures)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
