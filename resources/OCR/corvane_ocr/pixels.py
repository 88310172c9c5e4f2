"""The screenshot as the RGB array the line-role model reads its colours
from (numpy; Pillow only when the recogniser did not hand the pixels over;
no OpenCV, whose import alone would take a good part of the time budget)."""

_MAX_PIXELS = 40_000_000  # larger screenshots are read from the line boxes alone


def prepare():
    """Imports numpy (run while the recogniser reads: the import is most of
    the engine's start-up)."""
    try:
        import numpy  # noqa: F401
    except ImportError:
        pass


def from_rgb(pixels):
    """The array of the pixels the recogniser decoded ((width, height, RGB
    bytes), see recognizer.Reading), or None."""
    width, height, data = pixels
    if width * height > _MAX_PIXELS:
        return None
    try:
        import numpy
    except ImportError:
        return None
    # read as handed over, not copied: every use subtracts a float colour from it
    return numpy.frombuffer(data, dtype=numpy.uint8).reshape(height, width, 3)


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
            return numpy.asarray(image.convert("RGB"), dtype=numpy.uint8)
    except Exception:  # any decoder fault leaves the boxes to go by
        return None
