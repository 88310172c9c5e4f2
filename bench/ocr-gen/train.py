#!/usr/bin/python3 -B
"""Trains the line-role model from rendered sets whose recognition is cached
(gen.py, then recognise.py) and writes it as the engine's role-model.json.

  train.py --set DIR [--set DIR2] [--out resources/OCR/corvane_ocr/role-model.json]

Each recognised line takes the role of the drawn text it covers most; a line
over a sender's name takes "sender" (the recogniser joins "name 10:36" into
one line); a line over nothing drawn (an avatar's shape) is chrome. Held-out
genres are refused. numpy only: a one-hidden-layer network trained with Adam.
"""

import argparse
import glob
import json
import os
import sys

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "resources", "OCR"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from corvane_ocr import pixels, roles  # noqa: E402
import gen  # noqa: E402


def label(line, drawn):
    xs = [p[0] for p in line["box"]]
    ys = [p[1] for p in line["box"]]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
    best, best_area = "chrome", 0.0
    for d in drawn:
        dx0, dy0, dx1, dy1 = d["box"]
        w = min(x1, dx1) - max(x0, dx0)
        h = min(y1, dy1) - max(y0, dy0)
        if w <= 0 or h <= 0:
            continue
        area = w * h
        own = max(1.0, (dx1 - dx0) * (dy1 - dy0))
        if d["role"] == "sender" and area >= 0.5 * own:
            return "sender"
        if area > best_area:
            best, best_area = d["role"], area
    return best


def load(sets, held_ok=False):
    xs, ys, groups = [], [], []
    for folder in sets:
        for path in sorted(glob.glob(os.path.join(folder, "truth", "*.json"))):
            with open(path, encoding="utf-8") as f:
                truth = json.load(f)
            if truth.get("genre") in gen.HELD_OUT and not held_ok:
                raise SystemExit("refusing to train on held-out genre %s" % truth["genre"])
            ocr = os.path.join(folder, "ocr", truth["id"] + ".json")
            if not os.path.exists(ocr):
                continue
            # features are kept beside the recognition, per version of them
            cache = os.path.join(folder, "features-%d" % roles.FEATURES_VERSION, truth["id"] + ".json")
            if os.path.exists(cache) and os.path.getmtime(cache) >= os.path.getmtime(roles.__file__):
                with open(cache, encoding="utf-8") as f:
                    feats, labels = json.load(f)
            else:
                with open(ocr, encoding="utf-8") as f:
                    lines = [l for l in json.load(f)["lines"] if l["text"].strip()]
                image = pixels.load_image(os.path.join(folder, "images", truth["image"]))
                feats = roles.features(lines, image)
                labels = [label(line, truth["drawn"]) for line in lines]
                os.makedirs(os.path.dirname(cache), exist_ok=True)
                with open(cache, "w", encoding="utf-8") as f:
                    json.dump([feats, labels], f)
            for x, role in zip(feats, labels):
                xs.append(x)
                ys.append(roles.ROLES.index(role))
                groups.append(truth.get("genre", ""))
    return np.asarray(xs, dtype=float), np.asarray(ys), groups


def train(x, y, hidden=32, epochs=1500, lr=0.01, l2=1e-3, seed=7, classes=None):
    """A one-hidden-layer network over the classes (the line roles unless given)."""
    classes = classes or roles.ROLES
    rng = np.random.default_rng(seed)
    mean = x.mean(axis=0)
    scale = x.std(axis=0)
    scale[scale < 1e-6] = 1.0
    xn = (x - mean) / scale
    k = len(classes)
    counts = np.bincount(y, minlength=k).astype(float)
    weight = (counts.sum() / np.maximum(counts, 1) / k) ** 0.5
    sw = weight[y]
    sw /= sw.mean()
    onehot = np.eye(k)[y]
    params = [rng.normal(0, 1 / np.sqrt(x.shape[1]), (x.shape[1], hidden)), np.zeros(hidden),
              rng.normal(0, 1 / np.sqrt(hidden), (hidden, k)), np.zeros(k)]
    m = [np.zeros_like(p) for p in params]
    v = [np.zeros_like(p) for p in params]
    for step in range(1, epochs + 1):
        w1, b1, w2, b2 = params
        h = np.tanh(xn @ w1 + b1)
        z = h @ w2 + b2
        z -= z.max(axis=1, keepdims=True)
        p = np.exp(z)
        p /= p.sum(axis=1, keepdims=True)
        g = (p - onehot) * sw[:, None] / len(y)
        gw2 = h.T @ g + l2 * w2
        gb2 = g.sum(axis=0)
        gh = g @ w2.T * (1 - h ** 2)
        gw1 = xn.T @ gh + l2 * w1
        gb1 = gh.sum(axis=0)
        for i, grad in enumerate([gw1, gb1, gw2, gb2]):
            m[i] = 0.9 * m[i] + 0.1 * grad
            v[i] = 0.999 * v[i] + 0.001 * grad ** 2
            params[i] -= lr * (m[i] / (1 - 0.9 ** step)) / (np.sqrt(v[i] / (1 - 0.999 ** step)) + 1e-8)
        if step % 500 == 0:
            loss = -(np.log(p[np.arange(len(y)), y] + 1e-12) * sw).mean()
            print("step %d loss %.4f accuracy %.3f" % (step, loss, (p.argmax(axis=1) == y).mean()), file=sys.stderr)
    w1, b1, w2, b2 = params
    return {"features_version": roles.FEATURES_VERSION, "roles": classes,
            "mean": [round(float(a), 6) for a in mean], "scale": [round(float(a), 6) for a in scale],
            "layers": [{"w": [[round(float(a), 5) for a in row] for row in w1], "b": [round(float(a), 5) for a in b1]},
                       {"w": [[round(float(a), 5) for a in row] for row in w2], "b": [round(float(a), 5) for a in b2]}]}


def confusion(model, x, y, title):
    """Prints the confusion table; returns the accuracy."""
    p = roles.predict(model, x.tolist()).argmax(axis=1)
    k = len(roles.ROLES)
    table = np.zeros((k, k), dtype=int)
    for a, b in zip(y, p):
        table[a, b] += 1
    print("%s: accuracy %.3f over %d lines" % (title, (p == y).mean(), len(y)))
    print("%8s " % "" + " ".join("%6s" % r[:6] for r in roles.ROLES))
    for i, r in enumerate(roles.ROLES):
        print("%8s " % r + " ".join("%6d" % c for c in table[i]))
    return round(float((p == y).mean()), 4)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--set", action="append", required=True)
    parser.add_argument("--check", action="append", default=[], help="sets to report accuracy on (held-out allowed)")
    parser.add_argument("--out", default=os.path.join(ROOT, "resources", "OCR", "corvane_ocr", "role-model.json"))
    parser.add_argument("--hidden", type=int, default=32)
    parser.add_argument("--epochs", type=int, default=1500)
    parser.add_argument("--seed", type=int, default=11)
    args = parser.parse_args()
    x, y, _ = load(args.set)
    model = train(x, y, args.hidden, args.epochs, seed=args.seed)
    confusion(model, x, y, "training")
    # how the model was made: the rendered sets (their folder names are gen.py's seeds), what was kept out
    import compose
    model["provenance"] = {"sets": [os.path.basename(s.rstrip("/")) for s in args.set], "seed": args.seed,
                           "held_out_genres": gen.HELD_OUT, "held_out_pairs": compose.HELD_OUT_COMBOS,
                           "line_accuracy": {}}
    for folder in args.check:
        cx, cy, _ = load([folder], held_ok=True)
        if len(cy):
            name = os.path.basename(folder.rstrip("/"))
            model["provenance"]["line_accuracy"][name] = confusion(model, cx, cy, name)
    with open(args.out, "w", encoding="utf-8") as f:
        json.dump(model, f, separators=(",", ":"))
    print("wrote %s (%d bytes)" % (args.out, os.path.getsize(args.out)))


if __name__ == "__main__":
    main()
