"""Decodes a screenshot into the RGB array the line-role model reads its
colours from (numpy and Pillow; no OpenCV, whose import alone would take a
good part of the time budget)."""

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
