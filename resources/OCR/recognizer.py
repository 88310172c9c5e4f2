"""Runs the tesseract command on one image and returns the recognised text."""

import os
import shutil
import subprocess


# The first bytes of the formats leptonica decodes. tesseract takes any other
# file for a list of image paths and reads those images instead.
_SIGNATURES = (b"\x89PNG", b"\xff\xd8", b"II*\0", b"MM\0*", b"BM", b"GIF87a", b"GIF89a",
               b"\0\0\0\x0cjP  \r\n\x87\n", b"\xff\x4f\xff\x51", b"spix")


class RecognizerError(Exception):
    """A failure with a message meant for the user."""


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


def recognize(image_path, config):
    program = config["tesseract"]
    if os.path.sep not in program:
        program = shutil.which(program)
    if not program or not os.access(program, os.X_OK):
        raise RecognizerError("OCR 引擎缺少 tesseract 程序，请安装 tesseract-ocr。")
    # An absolute path never starts with "-", so tesseract cannot take it for an option.
    image_path = os.path.abspath(image_path)
    if not os.path.isfile(image_path):
        raise RecognizerError("找不到要识别的截图文件。")
    if not _is_image(image_path):
        raise RecognizerError("截图文件无法读取，可能已损坏。")
    args = [program, image_path, "stdout",
            "-l", config["languages"],
            "--psm", str(config["page_segmentation_mode"])]
    env = dict(os.environ)
    env["OMP_THREAD_LIMIT"] = "1"  # one image is faster on one thread than on many
    try:
        done = subprocess.run(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=env,
                              timeout=config["timeout_seconds"])
    except subprocess.TimeoutExpired:
        raise RecognizerError("文字识别超时，请重试。")
    except OSError as error:
        raise RecognizerError("无法启动 tesseract：%s" % error.strerror)
    if done.returncode != 0:
        detail = done.stderr.decode("utf-8", "replace").strip().splitlines()
        raise RecognizerError("文字识别失败：%s" % (detail[-1] if detail else "退出码 %d" % done.returncode))
    text = done.stdout[:config["max_text_bytes"]]
    return text.decode("utf-8", "replace")
