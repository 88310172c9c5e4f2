"""What happens to a screenshot between the screen and the engine: saved as
JPEG, blurred (scaled or resent), or photographed off a monitor (the screen
seen in perspective on its bezel, the moire of the screen's pixel grid against
the camera's, uneven light and sensor noise).

Each degradation draws from its own generator, seeded by the case, so a
degraded set shows the same screens as the plain set of the same seed, and
the drop between the two is the degradation's alone. Drawn boxes are moved
with the image (their bounding box after the warp).
"""

import math

import numpy as np
from PIL import Image, ImageFilter

KINDS = ("blur", "photo")


def save(image, path, jpeg, quality):
    if jpeg:
        image.save(path, "JPEG", quality=quality)
    else:
        image.save(path, "PNG")


def blur(image, rng, scale):
    """Soft as a screenshot scaled down and up again, or sent through a chat app."""
    radius = rng.uniform(0.5, 1.2) * scale
    if rng.random() < 0.5:
        return image.filter(ImageFilter.GaussianBlur(radius)), None
    w, h = image.size
    factor = rng.uniform(0.55, 0.8)
    small = image.resize((max(1, int(w * factor)), max(1, int(h * factor))), Image.BILINEAR)
    return small.resize((w, h), Image.BICUBIC), None


def _homography(src, dst):
    """The 3x3 matrix taking the four points src onto dst."""
    rows, rhs = [], []
    for (x, y), (u, v) in zip(src, dst):
        rows.append([x, y, 1, 0, 0, 0, -u * x, -u * y])
        rows.append([0, 0, 0, x, y, 1, -v * x, -v * y])
        rhs += [u, v]
    h = np.linalg.solve(np.array(rows, dtype=float), np.array(rhs, dtype=float))
    return np.append(h, 1.0).reshape(3, 3)


def _apply(matrix, x, y):
    u, v, w = matrix @ np.array([x, y, 1.0])
    return u / w, v / w


def photo(image, rng, scale):
    """The screen photographed by a phone: returns the photo and the function
    that moves a point of the screenshot to where it lies in the photo."""
    w, h = image.size
    # the screen's softness through the camera's lens
    image = image.filter(ImageFilter.GaussianBlur(rng.uniform(0.3, 0.8) * scale))
    # the screen fills most of the frame, its corners pulled in unevenly
    margin = rng.uniform(0.03, 0.08)
    corners = [(0, 0), (w, 0), (w, h), (0, h)]
    placed = [(x + (1 if x == 0 else -1) * w * rng.uniform(0.2, 1.0) * margin,
               y + (1 if y == 0 else -1) * h * rng.uniform(0.2, 1.0) * margin) for x, y in corners]
    to_photo = _homography(corners, placed)
    to_screen = np.linalg.inv(to_photo)
    coeffs = (to_screen / to_screen[2, 2]).flatten()[:8]
    bezel = tuple(rng.randrange(8, 40) for _ in range(3))
    shot = image.transform((w, h), Image.PERSPECTIVE, tuple(coeffs), Image.BICUBIC, fillcolor=bezel)
    pixels = np.asarray(shot, dtype=np.float32)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    # moire: the screen's grid and the sensor's, a little apart in pitch and
    # angle, beat into broad bands; the fine grids themselves mostly blur away
    pitch = rng.uniform(2.2, 3.4) * scale
    a, b = rng.uniform(-0.2, 0.2), rng.uniform(-0.2, 0.2)
    p1 = 2 * math.pi * (xx * math.cos(a) + yy * math.sin(a)) / pitch
    p2 = 2 * math.pi * (xx * math.cos(b) + yy * math.sin(b)) / (pitch * rng.uniform(1.03, 1.09)) + rng.uniform(0, 6.3)
    moire = 1.0 + rng.uniform(0.04, 0.1) * (0.75 * np.cos(p1 - p2) + 0.25 * np.sin(p1) * np.sin(p2))
    # light falls off toward one side and the corners
    cx, cy = rng.uniform(0.3, 0.7) * w, rng.uniform(0.3, 0.7) * h
    light = 1.0 - rng.uniform(0.05, 0.18) * (((xx - cx) / w) ** 2 + ((yy - cy) / h) ** 2) * 2
    tint = np.array([rng.uniform(0.94, 1.04) for _ in range(3)], dtype=np.float32)
    noise = np.random.default_rng(rng.randrange(1 << 30)).normal(0.0, rng.uniform(2.0, 5.0), pixels.shape)
    pixels = pixels * (moire * light)[..., None] * tint + noise
    shot = Image.fromarray(np.clip(pixels, 0, 255).astype(np.uint8), "RGB")
    return shot, lambda x, y: _apply(to_photo, x, y)


def apply(kind, image, rng, scale):
    """(image, point mover or None) after the degradation kind."""
    if kind == "blur":
        return blur(image, rng, scale)
    if kind == "photo":
        return photo(image, rng, scale)
    raise ValueError("unknown degradation %r (one of %s)" % (kind, ", ".join(KINDS)))


def move_boxes(drawn, mover, size):
    """Drawn boxes after the image was warped: each box's corners moved, and
    their bounding box kept inside the image."""
    if mover is None:
        return
    w, h = size
    for d in drawn:
        x0, y0, x1, y1 = d["box"]
        points = [mover(x, y) for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y1))]
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        d["box"] = [max(0, int(min(xs))), max(0, int(min(ys))), min(w, int(math.ceil(max(xs)))),
                    min(h, int(math.ceil(max(ys))))]
