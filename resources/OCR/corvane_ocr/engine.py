"""Reads one screenshot and writes the result file.

The result file is written to a temporary file in the output's folder and
renamed into place, so a reader never sees half a file and nothing is
written anywhere else.
"""

import json
import os
import threading

import recognizer
from corvane_ocr import extract, pixels, rules

OCR_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG_PATH = os.path.join(OCR_DIR, "config.json")
SCHEMA_VERSION = 1


def load_config(path=CONFIG_PATH):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def success(fields, prediction):
    result = {"schema_version": SCHEMA_VERSION, "ok": True}
    result.update(fields)
    result["prediction"] = prediction
    return result


def failure(code, message):
    return {"schema_version": SCHEMA_VERSION, "ok": False,
            "error": {"code": code, "message": message}}


def _pixels_of(image_path, reading, decoded):
    """The array the line roles read: the pixels the recogniser handed over,
    else those decoded here."""
    if reading.pixels is not None:
        return pixels.from_rgb(reading.pixels)
    if "image" not in decoded:
        decoded["image"] = pixels.load_image(image_path)
    return decoded["image"]


def read_image(image_path, config, cues):
    # While the recogniser runs (the process only waits for it meanwhile),
    # numpy is imported, an image the recogniser does not hand over (see
    # recognizer.hands_over_pixels) is decoded here, and the extraction warmed up.
    decoded = {}
    handed_over = recognizer.hands_over_pixels(image_path)

    def load():
        if handed_over:
            pixels.prepare()
        else:
            decoded["image"] = pixels.load_image(image_path)
        extract.warm_up()
    loader = threading.Thread(target=load, daemon=True)
    loader.start()
    try:
        reading = recognizer.recognize(image_path, config)
    except recognizer.RecognizerError as error:
        return failure("recognition_failed", str(error))
    finally:
        loader.join()
    fields, prediction = extract.read_lines(reading.lines, cues, _pixels_of(image_path, reading, decoded))
    prediction["engine"] = reading.engine
    # What a diagnosis export shows of a run besides the requester: the title
    # and every recognised line with its box and confidence.
    prediction["task_title"] = fields["title"]
    prediction["ocr"] = [{"text": line["text"], "box": line["box"], "confidence": line["confidence"]}
                         for line in reading.lines]
    return success(fields, prediction)


def _scratch_file(folder):
    """A new file of this user's alone in folder: (descriptor, path). Not
    tempfile, whose imports alone cost more than the whole result file."""
    for _ in range(100):
        path = os.path.join(folder, ".result-%s.tmp" % os.urandom(8).hex())
        try:
            return os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_CLOEXEC, 0o600), path
        except FileExistsError:
            continue
    raise FileExistsError("no free scratch name in %s" % folder)


def write_result(output_path, result):
    output_path = os.path.abspath(output_path)
    folder = os.path.dirname(output_path)
    data = json.dumps(result, ensure_ascii=False, indent=2).encode("utf-8")
    fd, scratch = _scratch_file(folder)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.replace(scratch, output_path)
    except BaseException:
        try:
            os.unlink(scratch)
        except OSError:
            pass
        raise


def run(image_path, output_path):
    """Returns the process exit status: 0 for a reading, 1 for a failure report."""
    try:
        config = load_config()
        cues = rules.load_cues()
    except (OSError, ValueError) as error:
        result = failure("broken_installation", "OCR 引擎的配置文件无法读取：%s" % error)
    else:
        try:
            result = read_image(image_path, config, cues)
        except Exception as error:  # a fault of ours still leaves a result file
            result = failure("internal", "OCR 引擎内部错误：%s" % error)
    write_result(output_path, result)
    return 0 if result["ok"] else 1
