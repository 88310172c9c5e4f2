"""Reads the text lines of one image, with their boxes.

The PP-OCR recogniser of ours (corvane-ocr-recognizer, built beside the
process) is used when it can be found and its models load; tesseract is the
fallback. Both give the same shape: a list of lines in reading order, each
{"text", "box": [[x, y] * 4 clockwise from top-left], "confidence"}.
"""

import os
import re
import signal
import subprocess


# The first bytes of the formats leptonica decodes. tesseract takes any other
# file for a list of image paths and reads those images instead.
_SIGNATURES = (b"\x89PNG", b"\xff\xd8", b"II*\0", b"MM\0*", b"BM", b"GIF87a", b"GIF89a",
               b"\0\0\0\x0cjP  \r\n\x87\n", b"\xff\x4f\xff\x51", b"spix")

OCR_DIR = os.path.dirname(os.path.abspath(__file__))

# tesseract's chi_sim model splits Chinese text into one-character words.
_CJK = "\u2e80-\u9fff\uf900-\ufaff\u3000-\u303f\uff00-\uffef"
_CJK_GAP = re.compile("(?<=[%s]) +(?=[%s])" % (_CJK, _CJK))

# The recogniser's exit statuses (see its main.cpp).
_UNDECODABLE = 3
_NO_MODELS = 4
_FORMAT_NOT_READ = 6  # TIFF and WebP, which tesseract reads


class RecognizerError(Exception):
    """A failure with a message meant for the user."""


class Reading:
    """lines; engine: what read them; pixels: the image as the recogniser
    decoded it, (width, height, RGB bytes), or None (see pixels.from_rgb)."""

    def __init__(self, lines, engine, pixels=None):
        self.lines = lines
        self.engine = engine
        self.pixels = pixels


def hands_over_pixels(path):
    """Whether the recogniser hands the engine the pixels of this file (see
    _pixel_file): PNGs of at most 8 bits a sample, which it decodes exactly as
    the engine would. Not 16-bit ones (grey of 16 bits is read differently)
    nor other formats."""
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK | os.O_CLOEXEC)  # a pipe with no writer: no wait
    except OSError:
        return False
    try:
        head = os.read(fd, 26)
    except OSError:
        return False
    finally:
        os.close(fd)
    return len(head) == 26 and head.startswith(b"\x89PNG\r\n\x1a\n") and head[12:16] == b"IHDR" and head[24] <= 8


def _is_image(path):
    try:
        with open(path, "rb") as f:
            head = f.read(12)
    except OSError:
        return False
    if len(head) < 12:  # leptonica reads nothing shorter either
        return False
    if head.startswith(b"RIFF") and head[8:12] == b"WEBP":
        return True
    if head[0:1] == b"P" and head[1:2] in (b"1", b"2", b"3", b"4", b"5", b"6", b"7"):  # PNM
        return True
    return head.startswith(_SIGNATURES)


def _executable(path):
    return path if path and os.path.isfile(path) and os.access(path, os.X_OK) else None


def find_native(config, environ=os.environ):
    """The recogniser's path, or None.

    CORVANE_OCR_RECOGNIZER names it outright. Else it is looked for where the
    process keeps its programs: the bin folder beside the resource folder
    (build and install trees), and the folder of the program that started
    the engine (the process, when the resources are the source tree's).
    """
    name = config.get("recognizer")
    if not name:
        return None
    named = environ.get("CORVANE_OCR_RECOGNIZER")
    if named:
        return _executable(named)
    resources = os.path.dirname(OCR_DIR)
    candidates = [os.path.join(resources, os.pardir, "bin", name),
                  os.path.join(resources, os.pardir, name),
                  os.path.join(resources, os.pardir, os.pardir, os.pardir, "bin", name)]
    try:
        parent = os.readlink("/proc/%d/exe" % os.getppid())
        candidates.append(os.path.join(os.path.dirname(parent), name))
    except OSError:
        pass
    for candidate in candidates:
        found = _executable(os.path.normpath(candidate))
        if found:
            return found
    return None


_PR_SET_PDEATHSIG = 1


def _ending_with_us():
    """Ties tesseract to this engine: killed when the engine ends (the host
    kills the engine when it dies itself, and nothing may go on reading the
    screenshot for nobody). The recogniser ties itself (see _start)."""
    import ctypes  # tesseract's only: not imported before the recogniser starts
    libc = ctypes.CDLL(None, use_errno=True)
    parent = os.getpid()

    def tie():
        if libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0) != 0:
            os._exit(127)
        # The engine may have died before the request above.
        if os.getppid() != parent:
            os._exit(127)
    return tie


def child_environment(base):
    """The environment both programs run in (the timing bench uses it too)."""
    env = dict(base)
    env["OMP_THREAD_LIMIT"] = "1"  # one image is faster on one thread than on many (tesseract)
    # The recogniser's layer buffers on huge pages: a third fewer cycles and a
    # quarter of the page faults. Set before the program starts, as glibc
    # reads it only then.
    tunables = [t for t in env.get("GLIBC_TUNABLES", "").split(":") if t]
    if not any(t.startswith("glibc.malloc.hugetlb=") for t in tunables):
        env["GLIBC_TUNABLES"] = ":".join(tunables + ["glibc.malloc.hugetlb=1"])
    return env


def _start(args, ties_itself=False, pixels=None):
    """The program started on the arguments, ending with this engine.

    A program that ties itself (the recogniser) is told the engine's process
    id (CORVANE_OCR_PARENT) and started without a fork of this interpreter:
    a fork alone takes tens of milliseconds here, before the recogniser runs.
    pixels: a memory file the recogniser writes the decoded image to.
    """
    env = child_environment(os.environ)
    if ties_itself:
        env["CORVANE_OCR_PARENT"] = str(os.getpid())
        if pixels is not None:
            args = args + ["--pixels-fd", str(pixels)]
        return subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, env=env, pass_fds=() if pixels is None else (pixels,))
    return subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=env, preexec_fn=_ending_with_us())


def _finish(child, timeout):
    """The child's CompletedProcess; killed and waited for on a time-out."""
    with child:
        try:
            stdout, stderr = child.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
            raise RecognizerError("文字识别超时，请重试。")
        except BaseException:
            child.kill()
            raise
    return subprocess.CompletedProcess(child.args, child.returncode, stdout, stderr)


def _run(args, timeout, program_name, child=None, ties_itself=False, pixels=None):
    try:
        return _finish(child or _start(args, ties_itself, pixels), timeout)
    except OSError as error:
        raise RecognizerError("无法启动 %s：%s" % (program_name, error.strerror))


# The recogniser started ahead (start_early), until recognize() claims it:
# (its arguments, the child, its pixel file or None).
_early = None


def _pixel_file(image_path):
    """A memory file for the recogniser to hand the decoded image over in,
    or None: the engine then decodes the image itself (see pixels)."""
    if not hands_over_pixels(image_path):
        return None
    try:
        return os.memfd_create("corvane-ocr-pixels", os.MFD_CLOEXEC)
    except (AttributeError, OSError):
        return None


def _read_pixels(fd):
    """(width, height, RGB bytes) from the recogniser's pixel file, or None."""
    try:
        with open(os.dup(fd), "rb") as f:
            f.seek(0)
            data = f.read()
    except OSError:
        return None
    parts = data[:64].split(b"\n", 3)
    if len(parts) < 4 or parts[0] != b"P6" or parts[2] != b"255":
        return None
    try:
        width, height = (int(v) for v in parts[1].split(b" "))
    except ValueError:
        return None
    start = len(parts[0]) + len(parts[1]) + len(parts[2]) + 3
    if width <= 0 or height <= 0 or len(data) - start != width * height * 3:
        return None
    return width, height, memoryview(data)[start:]


def start_early(image_path, config_path=None):
    """Starts the recogniser on the image before the engine's own imports.

    recognize() then takes it over when it would run the same command;
    anything that goes wrong here only leaves it to recognize() to start.
    """
    global _early
    discard_early()
    try:
        import json
        with open(config_path or os.path.join(OCR_DIR, "config.json"), encoding="utf-8") as f:
            config = json.load(f)
        image_path = os.path.abspath(image_path)
        program = find_native(config)
        if program and os.path.isfile(image_path) and _is_image(image_path):
            args = [program, "--image", image_path] + native_options(config)
            pixels = _pixel_file(image_path)
            try:
                _early = (args, _start(args, ties_itself=True, pixels=pixels), pixels)
            except BaseException:
                if pixels is not None:
                    os.close(pixels)
                raise
    except (OSError, ValueError, TypeError, AttributeError):
        _early = None


def discard_early():
    """Stops a recogniser started ahead that nothing claimed."""
    global _early
    if _early is None:
        return
    _, child, pixels = _early
    _early = None
    if pixels is not None:
        os.close(pixels)
    with child:
        child.kill()
        child.communicate()


def _claim_early(args):
    """(child, pixel file) of the recogniser started ahead on these arguments, or None."""
    global _early
    if _early is None:
        return None
    if _early[0] != args:
        discard_early()
        return None
    claimed = _early[1:]
    _early = None
    return claimed


def _failure(done):
    detail = done.stderr.decode("utf-8", "replace").strip().splitlines()
    if done.returncode < 0:
        reason = "信号 %d" % -done.returncode
    else:
        reason = "退出码 %d" % done.returncode
    return RecognizerError("文字识别失败：%s" % (detail[-1] if detail else reason))


def parse_native(output, limit):
    """Lines from the recogniser's output:
    "x,y x,y x,y x,y<TAB>confidence<TAB>text[<TAB>p,p,...[<TAB>s,s,...]]".

    The positions (where each character stands along the line, 0 to 1) are
    kept as "positions" when there is one for each character of the text, and
    the characters' scores (how sure the model was of each) as "scores" beside them.
    """
    lines = []
    size = 0
    for raw in output.decode("utf-8", "replace").split("\n"):
        fields = raw.split("\t", 4)
        if len(fields) < 3 or not fields[2].strip():
            continue
        try:
            box = [[float(v) for v in corner.split(",")] for corner in fields[0].split()]
            confidence = float(fields[1])
        except ValueError:
            continue
        if len(box) != 4 or any(len(corner) != 2 for corner in box):
            continue
        size += len(fields[2].encode("utf-8")) + 1
        if size > limit:
            break
        line = {"text": fields[2], "box": box, "confidence": confidence}
        positions = _positions(fields[3] if len(fields) > 3 else "", len(fields[2]))
        scores = _positions(fields[4] if len(fields) > 4 else "", len(fields[2]))
        if positions is not None:
            line["positions"] = positions
            if scores is not None:
                line["scores"] = scores
        lines.append(line)
    return lines


def _positions(field, count):
    try:
        positions = [float(v) for v in field.split(",")] if field else []
    except ValueError:
        return None
    return positions if len(positions) == count and count else None


# Configuration keys and the recogniser's options they set.
_NATIVE_OPTIONS = (("recognizer_threads", "--threads"),
                   ("detection_threads", "--detect-threads"),
                   ("recognition_threads", "--recognize-threads"),
                   ("recognizers", "--recognizers"),
                   ("detection_max_side", "--max-side"),
                   ("detection_min_side", "--min-side"))


def native_options(config):
    """The recogniser's options from the configuration (keys left out keep its defaults)."""
    options = []
    for key, option in _NATIVE_OPTIONS:
        value = config.get(key)
        if isinstance(value, int) and not isinstance(value, bool) and value > 0:
            options += [option, str(value)]
    return options


def recognize_native(program, image_path, config):
    """(the recogniser's lines, the pixels it decoded or None), or None when
    tesseract is to read the image instead."""
    args = [program, "--image", image_path] + native_options(config)
    child, pixels = _claim_early(args) or (None, _pixel_file(image_path))
    try:
        done = _run(args, config["timeout_seconds"], os.path.basename(program), child, ties_itself=True,
                    pixels=pixels)
        if done.returncode in (_NO_MODELS, _FORMAT_NOT_READ):
            return None
        if done.returncode == _UNDECODABLE:
            raise RecognizerError("截图文件无法读取，可能已损坏。")
        if done.returncode != 0:
            raise _failure(done)
        return (parse_native(done.stdout, config["max_text_bytes"]),
                None if pixels is None else _read_pixels(pixels))
    finally:
        if pixels is not None:
            os.close(pixels)


def parse_tsv(output, limit):
    """tesseract's TSV: its level-4 lines with their words, as boxed lines."""
    order, lines = [], {}
    for raw in output.decode("utf-8", "replace").splitlines()[1:]:
        f = raw.split("\t")
        if len(f) < 12:
            continue
        try:
            level, left, top, width, height = int(f[0]), int(f[6]), int(f[7]), int(f[8]), int(f[9])
            confidence = float(f[10])
        except ValueError:
            continue
        key = tuple(f[1:5])
        if level == 4:
            box = [[left, top], [left + width, top], [left + width, top + height], [left, top + height]]
            lines[key] = {"words": [], "box": box, "scores": []}
            order.append(key)
        elif level == 5 and key in lines and f[11].strip():
            lines[key]["words"].append(f[11].strip())
            lines[key]["scores"].append(max(confidence, 0.0) / 100.0)
    out, size = [], 0
    for key in order:
        line = lines[key]
        if not line["words"]:
            continue
        text = _CJK_GAP.sub("", " ".join(line["words"]))
        size += len(text.encode("utf-8")) + 1
        if size > limit:
            break
        out.append({"text": text, "box": line["box"],
                    "confidence": sum(line["scores"]) / len(line["scores"])})
    return out


def recognize_tesseract(image_path, config):
    program = config["tesseract"]
    if os.path.sep not in program:
        import shutil  # the fallback's only: not imported before the recogniser starts
        program = shutil.which(program)
    if not program or not os.access(program, os.X_OK):
        raise RecognizerError("OCR 引擎缺少 tesseract 程序，请安装 tesseract-ocr。")
    args = [program, image_path, "stdout",
            "-l", config["languages"],
            "--psm", str(config["page_segmentation_mode"]), "tsv"]
    done = _run(args, config["timeout_seconds"], "tesseract")
    if done.returncode != 0:
        raise _failure(done)
    return parse_tsv(done.stdout, config["max_text_bytes"])


def recognize(image_path, config):
    """Returns a Reading of the image; raises RecognizerError with the user's message."""
    # An absolute path never starts with "-", so no program takes it for an option.
    image_path = os.path.abspath(image_path)
    if not os.path.isfile(image_path):
        raise RecognizerError("找不到要识别的截图文件。")
    if not _is_image(image_path):
        raise RecognizerError("截图文件无法读取，可能已损坏。")
    native = find_native(config)
    if native:
        read = recognize_native(native, image_path, config)
        if read is not None:
            return Reading(read[0], {"name": "pp-ocrv4", "program": os.path.basename(native)}, read[1])
    lines = recognize_tesseract(image_path, config)
    return Reading(lines, {"name": "tesseract", "languages": config["languages"]})
