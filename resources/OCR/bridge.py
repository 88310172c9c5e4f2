"""Command line of the OCR engine: bridge.py --image <png> --output <json>.

Run with "python3 -I -B", which leaves this script's folder off sys.path, so
the folder is added here. -B keeps the interpreter from writing bytecode
beside the sources (a read-only install); the engine's own modules are
compiled once into the user's cache instead (see _CachedLoader).
"""

import marshal
import os
import sys
from importlib.machinery import SOURCE_SUFFIXES, FileFinder, SourceFileLoader
from importlib.util import MAGIC_NUMBER

OCR_DIR = os.path.dirname(os.path.abspath(__file__))
USAGE = "usage: bridge.py --image <png> --output <json>"


def cache_folder(environ=os.environ):
    """Where the engine's compiled modules are kept: the user's cache folder
    ($XDG_CACHE_HOME, else ~/.cache), or None when there is none."""
    base = environ.get("XDG_CACHE_HOME", "")
    if not os.path.isabs(base):
        home = environ.get("HOME", "")
        if not os.path.isabs(home):
            return None
        base = os.path.join(home, ".cache")
    return os.path.join(base, "Corvane", "ocr-bytecode")


class _CachedLoader(SourceFileLoader):
    """Loads the engine's modules from bytecode kept in the cache folder.

    Compiling them takes more processor time than any other part of the
    engine's start-up but numpy. An entry is used only while its source has
    the very modification time and size it was compiled from; one that
    cannot be read or written is compiled again, and nothing is written
    anywhere else."""

    folder = None

    def get_code(self, fullname):
        source = self.get_filename(fullname)
        stat = os.stat(source)
        header = (MAGIC_NUMBER + stat.st_mtime_ns.to_bytes(8, "little", signed=True)
                  + stat.st_size.to_bytes(8, "little"))
        cached = os.path.join(self.folder, os.path.splitext(source.lstrip(os.sep))[0]
                              + "." + sys.implementation.cache_tag + ".pyc")
        try:
            with open(cached, "rb") as f:
                data = f.read()
            if data.startswith(header):
                return marshal.loads(memoryview(data)[len(header):])
        except (OSError, ValueError, EOFError, TypeError):
            pass
        code = self.source_to_code(self.get_data(source), source)
        _store(cached, header + marshal.dumps(code))
        return code


def _store(path, data):
    """Writes data to path whole (a scratch file renamed into place), or not at all."""
    scratch = "%s.%d.tmp" % (path, os.getpid())
    try:
        os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
        fd = os.open(scratch, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_CLOEXEC, 0o600)
        try:
            with os.fdopen(fd, "wb") as f:
                f.write(data)
            os.replace(scratch, path)
        except BaseException:
            os.unlink(scratch)
            raise
    except OSError:
        pass


def _engine_modules(path):
    """The path hook of the engine's own folders: their modules load through the cache."""
    if path == OCR_DIR or path.startswith(OCR_DIR + os.sep):
        return FileFinder(path, (_CachedLoader, SOURCE_SUFFIXES))
    raise ImportError("not the engine's folder")


def load_through_cache():
    """From here on the engine's modules not yet loaded come through the cache."""
    _CachedLoader.folder = cache_folder()
    if _CachedLoader.folder and _engine_modules not in sys.path_hooks:
        sys.path_hooks.insert(0, _engine_modules)
        sys.path_importer_cache.pop(OCR_DIR, None)  # a finder made before the hook (this module imported)


sys.path.insert(0, OCR_DIR)


def parse_arguments(argv):
    """{"image", "output"} from --image/--output (also "--name=value"), or None.

    Not argparse: its import costs more than the whole command line is worth."""
    values = {}
    k = 0
    while k < len(argv):
        name, equals, value = argv[k].partition("=")
        if name not in ("--image", "--output"):
            return None
        if not equals:
            k += 1
            if k == len(argv):
                return None
            value = argv[k]
        values[name[2:]] = value
        k += 1
    return values if len(values) == 2 else None


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    # The recogniser reads the image while the command line is checked and
    # the engine imported; the engine takes it over (or stops it when it
    # runs another command).
    arguments = parse_arguments(argv)
    if arguments is None:
        print(USAGE, file=sys.stderr)
        return 2
    load_through_cache()
    import recognizer
    recognizer.start_early(arguments["image"])
    try:
        from corvane_ocr import engine
        return engine.run(arguments["image"], arguments["output"])
    finally:
        recognizer.discard_early()


if __name__ == "__main__":
    status = main()
    # All is done: the result file written and synced, every child reaped.
    # The interpreter's tear-down (numpy's too) would only cost time.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(status)
