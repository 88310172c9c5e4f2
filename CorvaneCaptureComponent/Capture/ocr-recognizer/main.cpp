// corvane-ocr-recognizer: prints the text lines of one image.
//
//   corvane-ocr-recognizer --image <file> [--models <folder>] [--threads <n>]
//                          [--detect-threads <n>] [--recognize-threads <n>]
//                          [--recognizers <n>] [--max-side <px>] [--min-side <px>]
//                          [--pixels-fd <descriptor>]
//
// --threads sets OpenCV's threads for both stages, --detect-threads and
// --recognize-threads for one (0: OpenCV's default); --recognizers is how
// many lines are recognised at once, each on a thread with a model of its
// own (1 to 8, default 2). --pixels-fd hands the decoded image to the
// engine, which reads colours from it, so that it need not decode the image
// again: a binary PPM ("P6\n<width> <height>\n255\n", then the RGB bytes)
// is written to that open descriptor (the engine's memory file) as soon as
// the image is decoded, and the descriptor is closed. Nothing is written when
// the image cannot be decoded; a failed write is not an error.
//
// One line per text line on standard output, in reading order:
//   x1,y1 x2,y2 x3,y3 x4,y4 <TAB> confidence <TAB> text <TAB> p1,p2,... <TAB> s1,s2,...
// (corners clockwise from top-left, in image pixels; p: where each character
// of the text stands along the line, as a fraction of its length; s: how sure
// the model was of each character, 0 to 1).
// Recognised text never holds a tab or a line break: the character list has
// neither.
//
// Exit status: 0 read (possibly no lines), 2 bad arguments, 3 the image
// cannot be decoded, 4 the models cannot be loaded, 5 recognition failed,
// 6 an image format this program does not decode (TIFF, WebP), 7 the engine
// that started it has ended already.
//
// CORVANE_OCR_PARENT (the engine sets it to its process id): this program is
// killed when that process ends, so nothing goes on reading a screenshot for
// nobody. It ties itself rather than being tied between fork and exec: the
// engine's interpreter then starts it without a fork, which alone took tens of
// milliseconds before this program ran.
//
// Images are decoded with stb_image rather than OpenCV's codecs: those pull
// in some 120 more shared libraries, whose loading alone took half a second.
// The models default to <folder of this program>/../share/corvane/ocr-models.

#include "TextLineReader.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include <fstream>

#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgproc.hpp>

#include <stb/stb_image.h>

namespace {

struct Arguments {
    std::string image;
    std::filesystem::path models;
    corvane::TextLineReaderOptions options;
    int pixelsFd = -1;
};

bool parseCount(const std::string& text, int& out)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used != text.size() || value < 0)
            return false;
        out = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<Arguments> parseArguments(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string value = argv[++i];
        if (name == "--image") {
            arguments.image = value;
        } else if (name == "--models") {
            arguments.models = value;
        } else if (name == "--threads") {
            if (!parseCount(value, arguments.options.detectionThreads))
                return std::nullopt;
            arguments.options.recognitionThreads = arguments.options.detectionThreads;
        } else if (name == "--detect-threads") {
            if (!parseCount(value, arguments.options.detectionThreads))
                return std::nullopt;
        } else if (name == "--recognize-threads") {
            if (!parseCount(value, arguments.options.recognitionThreads))
                return std::nullopt;
        } else if (name == "--recognizers") {
            if (!parseCount(value, arguments.options.recognizers) || arguments.options.recognizers < 1
                || arguments.options.recognizers > 8)
                return std::nullopt;
        } else if (name == "--max-side") {
            if (!parseCount(value, arguments.options.maxSide) || arguments.options.maxSide < 32)
                return std::nullopt;
        } else if (name == "--min-side") {
            if (!parseCount(value, arguments.options.minSide))
                return std::nullopt;
        } else if (name == "--pixels-fd") {
            if (!parseCount(value, arguments.pixelsFd))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (arguments.image.empty())
        return std::nullopt;
    if (arguments.models.empty()) {
        std::error_code error;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            return std::nullopt;
        arguments.models = self.parent_path().parent_path() / "share" / "corvane" / "ocr-models";
    }
    return arguments;
}

// Formats read elsewhere (the engine's fallback reads them).
bool isUndecodedFormat(const std::string& path)
{
    char head[12] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(head, sizeof head);
    const std::string_view bytes(head, static_cast<std::size_t>(in.gcount()));
    return bytes.starts_with(std::string_view("II*\0", 4)) || bytes.starts_with(std::string_view("MM\0*", 4))
        || (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP");
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The RGB pixels as a binary PPM on the descriptor, which is closed (see --pixels-fd).
void handOver(int fd, const unsigned char* rgb, int width, int height)
{
    char header[64];
    const int size = std::snprintf(header, sizeof header, "P6\n%d %d\n255\n", width, height);
    if (writeAll(fd, header, static_cast<std::size_t>(size)))
        writeAll(fd, reinterpret_cast<const char*>(rgb), std::size_t(width) * std::size_t(height) * 3);
    ::close(fd);
}

// The image as 8-bit BGR, or an empty matrix; its RGB pixels handed to
// pixelsFd, when one is given.
cv::Mat decodeImage(const std::string& path, int pixelsFd)
{
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!pixels) {
        if (pixelsFd >= 0)
            ::close(pixelsFd);
        return {};
    }
    if (pixelsFd >= 0)
        handOver(pixelsFd, pixels, width, height);
    cv::Mat bgr;
    cv::cvtColor(cv::Mat(height, width, CV_8UC3, pixels), bgr, cv::COLOR_RGB2BGR);
    stbi_image_free(pixels);
    return bgr;
}

int fail(int status, const std::string& message)
{
    std::fprintf(stderr, "corvane-ocr-recognizer: %s\n", message.c_str());
    return status;
}

// Whether this program is tied to the process CORVANE_OCR_PARENT names (or
// none is named): it may have ended before the tie was asked for.
bool tieToParent()
{
    const char* parent = std::getenv("CORVANE_OCR_PARENT");
    if (!parent)
        return true;
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return false;
    return std::to_string(::getppid()) == parent;
}

} // namespace

int main(int argc, char** argv)
{
    if (!tieToParent())
        return fail(7, "the engine that started this program has ended");
    // OpenCV frees and allocates every layer's buffers again for each new line
    // width; kept in the heap rather than handed back to the system, they are
    // not faulted in anew each time (a third of a recognition's time).
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // One heap for all threads (set before any starts): a heap of its own for
    // each thread that loads or runs a model faults all its memory in anew,
    // which took a third of the program's processor time.
    mallopt(M_ARENA_MAX, 1);
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);
    const auto arguments = parseArguments(argc, argv);
    if (!arguments)
        return fail(2, "usage: corvane-ocr-recognizer --image <file> [--models <folder>] [--threads <n>] "
                       "[--detect-threads <n>] [--recognize-threads <n>] [--recognizers <n>] "
                       "[--max-side <px>] [--min-side <px>] [--pixels-fd <descriptor>]");

    // CORVANE_OCR_TIMING set: the time of each stage goes to standard error,
    // and the processor time of all threads in it (a fair figure on a busy
    // machine, where the wall time mostly waits for a turn).
    const bool timing = std::getenv("CORVANE_OCR_TIMING") != nullptr;
    const auto cpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    auto mark = std::chrono::steady_clock::now();
    double cpuMark = cpuMs();
    const auto stage = [&](const char* name) {
        const auto now = std::chrono::steady_clock::now();
        const double cpuNow = cpuMs();
        if (timing)
            std::fprintf(stderr, "%s %.1f ms cpu %.1f ms\n", name,
                         std::chrono::duration<double, std::milli>(now - mark).count(), cpuNow - cpuMark);
        mark = now;
        cpuMark = cpuNow;
    };

    // The image is decoded while the models load; an image that cannot be
    // read is still told apart from missing models.
    auto decoding = std::async(std::launch::async, decodeImage, arguments->image, arguments->pixelsFd);
    std::optional<corvane::TextLineReader> reader;
    std::string modelError;
    try {
        reader.emplace(arguments->models, arguments->options);
    } catch (const std::exception& error) {
        modelError = error.what();
    }
    const cv::Mat image = decoding.get();
    if (image.empty()) {
        if (isUndecodedFormat(arguments->image))
            return fail(6, "not a format read here: " + arguments->image);
        return fail(3, "cannot decode " + arguments->image);
    }
    if (!reader)
        return fail(4, "cannot load the models: " + modelError);
    stage("load");

    std::string out;
    try {
        const auto boxes = reader->detect(image);
        stage("detect");
        std::vector<corvane::TextLine> lines;
        for (corvane::TextLine& line : reader->recognizeAll(image, boxes)) {
            if (reader->keeps(line))
                lines.push_back(std::move(line));
        }
        stage("recognize");
        for (const corvane::TextLine& line : lines) {
            char corners[128];
            std::snprintf(corners, sizeof corners, "%.0f,%.0f %.0f,%.0f %.0f,%.0f %.0f,%.0f\t%.4f\t",
                          line.box[0].x, line.box[0].y, line.box[1].x, line.box[1].y,
                          line.box[2].x, line.box[2].y, line.box[3].x, line.box[3].y, line.confidence);
            out += corners;
            out += line.text;
            out += '\t';
            for (std::size_t i = 0; i < line.positions.size(); ++i) {
                char position[16];
                std::snprintf(position, sizeof position, i ? ",%.3f" : "%.3f", line.positions[i]);
                out += position;
            }
            out += '\t';
            for (std::size_t i = 0; i < line.scores.size(); ++i) {
                char score[16];
                std::snprintf(score, sizeof score, i ? ",%.3f" : "%.3f", line.scores[i]);
                out += score;
            }
            out += '\n';
        }
    } catch (const std::exception& error) {
        return fail(5, std::string("recognition failed: ") + error.what());
    }
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0)
        return fail(5, std::string("cannot write the lines: ") + std::strerror(errno));
    return 0;
}
