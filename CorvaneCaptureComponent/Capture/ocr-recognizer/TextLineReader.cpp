/*
 * Turns an image into text lines in two stages: detect() runs one network over the scaled image
 * and turns its probability map into corner boxes, then recognizeAll() cuts each box out and reads
 * it with a second network. Recognition models reach the stages through promises: startLoading()
 * fills them in the background and ready() collects each one on its first use, so detection can
 * run before any recogniser is loaded. The calling thread and its helpers share only an atomic
 * line counter and a failure flag, and each works on its own network. decodeCtc() turns a
 * network's scores into text, and keepsLine() decides which lines read() returns.
 */
#include "TextLineReader.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <numeric>
#include <fstream>
#include <stdexcept>

#include <opencv2/imgproc.hpp>

namespace corvane {
namespace {

constexpr int kRecognitionHeight = 48;
// A sliver of a box would otherwise ask for an input thousands of steps long
// (the attention layers grow with its square); longer lines are squeezed.
constexpr int kMaxRecognitionWidth = 3200;

// A path that is not a regular file is reported as std::runtime_error naming it, before OpenCV's
// importer sees it.
cv::dnn::Net loadNet(const std::filesystem::path& path)
{
    if (!std::filesystem::is_regular_file(path))
        throw std::runtime_error("no model at " + path.string());
    cv::dnn::Net net = cv::dnn::readNetFromONNX(path.string());
    net.enableFusion(false);
    net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    return net;
}

std::vector<std::string> loadCharacters(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // Class 0 is the CTC blank, so the empty entry here shifts the file's first line to index 1.
    // The order must match the model's classes: a line lost or added would shift every character
    // after it.
    std::vector<std::string> characters{""};
    std::string line;
    while (std::getline(in, line)) {
        // A list with Windows line ends would otherwise leave a carriage return in every decoded
        // character.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        characters.push_back(line);
    }
    // A list ending in a newline reads the same as one without it.
    if (characters.size() > 1 && characters.back().empty())
        characters.pop_back();
    characters.push_back(" ");
    return characters;
}

// Rounds to the nearest multiple of 32 but never below 32: 450 / 32 is 14.06, giving 448, and a
// side of 10 gives 32 rather than 0.
int roundTo32(double value)
{
    return std::max(32, static_cast<int>(std::lround(value / 32.0)) * 32);
}

// Mean of the probability map inside the box, as the detector's score.
float boxScore(const cv::Mat& probability, const std::vector<cv::Point>& contour)
{
    // Clipped to the map, since the region taken from it below must lie inside it.
    const cv::Rect bounds = cv::boundingRect(contour) & cv::Rect(0, 0, probability.cols, probability.rows);
    if (bounds.empty())
        return 0;
    // The mask covers only the contour's bounding rectangle, so the points are moved to its
    // origin. The mean is taken over the filled contour itself, not over the rotated rectangle
    // drawn round it.
    cv::Mat mask = cv::Mat::zeros(bounds.size(), CV_8U);
    std::vector<cv::Point> shifted;
    shifted.reserve(contour.size());
    for (const cv::Point& p : contour)
        shifted.emplace_back(p.x - bounds.x, p.y - bounds.y);
    cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{shifted}, cv::Scalar(1));
    return static_cast<float>(cv::mean(probability(bounds), mask)[0]);
}

// Straightens a possibly tilted box into an upright image. The longer of each pair of opposite
// edges sets the size, so a skewed box loses no detail, and each side is at least 1 pixel so that
// the warp has somewhere to write. The box must be in orderedCorners() order, as its corners are
// paired with the target's by index.
cv::Mat cropLine(const cv::Mat& image, const std::array<cv::Point2f, 4>& box)
{
    const float width = std::max(cv::norm(box[0] - box[1]), cv::norm(box[2] - box[3]));
    const float height = std::max(cv::norm(box[0] - box[3]), cv::norm(box[1] - box[2]));
    const cv::Size size(std::max(1, static_cast<int>(std::lround(width))),
                        std::max(1, static_cast<int>(std::lround(height))));
    const cv::Point2f target[4] = {{0, 0}, {float(size.width), 0},
                                   {float(size.width), float(size.height)}, {0, float(size.height)}};
    const cv::Mat transform = cv::getPerspectiveTransform(box.data(), target);
    cv::Mat crop;
    cv::warpPerspective(image, crop, transform, size, cv::INTER_CUBIC, cv::BORDER_REPLICATE);
    // A line taller than wide by half again is set vertically.
    if (crop.rows >= crop.cols * 1.5)
        cv::rotate(crop, crop, cv::ROTATE_90_COUNTERCLOCKWISE);
    // A 20 × 60 cut comes back as 60 × 20, with its former top at the left, so positions along the
    // line then run from top to bottom.
    return crop;
}

} // namespace

// The order of the members matters: m_recognizers must have its final size before startLoading()
// hands out the futures, and the background load is under way before the detector is read here. If
// a later member throws, destroying m_loading waits for that load to end. At least one recogniser
// exists, which the calls to front() rely on.
TextLineReader::TextLineReader(const std::filesystem::path& modelFolder, TextLineReaderOptions options)
    : m_recognizers(static_cast<std::size_t>(std::max(1, options.recognizers)))
    , m_loading(startLoading(modelFolder / "rec.onnx", m_recognizers))
    , m_detector(loadNet(modelFolder / "det.onnx"))
    , m_characters(loadCharacters(modelFolder / "ppocr_keys_v1.txt"))
    , m_options(options)
{
}

// The file check runs on the caller's thread, so a missing recognition model fails the
// constructor; a file that cannot be parsed shows up only in ready().
std::future<void> TextLineReader::startLoading(const std::filesystem::path& model,
                                               std::vector<Recognizer>& recognizers)
{
    if (!std::filesystem::is_regular_file(model))
        throw std::runtime_error("no model at " + model.string());
    std::vector<std::promise<cv::dnn::Net>> loads(recognizers.size());
    for (std::size_t i = 0; i < recognizers.size(); ++i)
        recognizers[i].load = loads[i].get_future();
    // The task owns the path and the promises and never touches the recognisers, so it needs
    // nothing from this call's frame once it has returned.
    return std::async(std::launch::async, [model, loads = std::move(loads)]() mutable {
        std::exception_ptr failure;
        for (std::promise<cv::dnn::Net>& load : loads) {
            if (!failure) {
                try {
                    load.set_value(loadNet(model));
                    continue;
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            // After the first failure the remaining promises get the same exception without
            // another attempt, so whoever waits in ready() sees the real cause and not a broken
            // promise.
            load.set_exception(failure);
        }
    });
}

// Blocks until this recogniser's model is loaded. get() leaves the future invalid, so later calls
// go straight to the stored network. Only one thread may use a given recogniser at a time.
cv::dnn::Net& TextLineReader::ready(Recognizer& recognizer)
{
    if (recognizer.load.valid())
        recognizer.net = recognizer.load.get(); // rethrows the load's failure
    return recognizer.net;
}

// A 300 × 30 cut gives 48 * 300 / 30 = 480. The result stays within 12 and 3200, and a height of 0
// is treated as 1 to avoid dividing by it.
int recognitionWidth(cv::Size crop)
{
    return std::clamp(
        static_cast<int>(std::ceil(double(kRecognitionHeight) * crop.width / std::max(1, crop.height))),
        kRecognitionHeight / 4, kMaxRecognitionWidth);
}

// With the default options 1920 × 1080 is scaled by 800 / 1920 to 800 × 450, then rounded to 800 ×
// 448. A longer side already between the limits keeps its scale and is only rounded.
cv::Size detectionSize(cv::Size image, const TextLineReaderOptions& options)
{
    const int longer = std::max(image.width, image.height);
    double scale = 1.0;
    if (longer > options.maxSide)
        scale = double(options.maxSide) / longer;
    else if (longer < options.minSide)
        scale = double(options.minSide) / longer;
    return {roundTo32(image.width * scale), roundTo32(image.height * scale)};
}

std::array<cv::Point2f, 4> orderedCorners(const cv::RotatedRect& rect)
{
    std::array<cv::Point2f, 4> points;
    rect.points(points.data());
    std::sort(points.begin(), points.end(), [](auto a, auto b) { return a.x < b.x; });
    // Of the two leftmost points the upper one is top-left; likewise on the right.
    cv::Point2f topLeft = points[0], bottomLeft = points[1];
    if (topLeft.y > bottomLeft.y)
        std::swap(topLeft, bottomLeft);
    cv::Point2f topRight = points[2], bottomRight = points[3];
    if (topRight.y > bottomRight.y)
        std::swap(topRight, bottomRight);
    return {topLeft, topRight, bottomRight, bottomLeft};
}

std::vector<std::array<cv::Point2f, 4>> TextLineReader::detect(const cv::Mat& image)
{
    if (m_options.detectionThreads > 0)
        cv::setNumThreads(m_options.detectionThreads);
    const cv::Size size = detectionSize(image.size(), m_options);
    cv::Mat resized;
    cv::resize(image, resized, size, 0, 0, cv::INTER_LINEAR);
    resized.convertTo(resized, CV_32FC3, 1.0 / 255.0);
    // The detector was trained on BGR images with ImageNet's statistics in that order.
    cv::subtract(resized, cv::Scalar(0.485, 0.456, 0.406), resized);
    cv::divide(resized, cv::Scalar(0.229, 0.224, 0.225), resized);
    m_detector.setInput(cv::dnn::blobFromImage(resized));
    const cv::Mat output = m_detector.forward();
    // A view of the output's memory with its two leading dimensions dropped, not a copy: output
    // has to stay alive as long as probability is used.
    const cv::Mat probability(output.size[2], output.size[3], CV_32F, const_cast<float*>(output.ptr<float>()));

    cv::Mat binary = probability > m_options.binaryThreshold;
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    if (static_cast<int>(contours.size()) > m_options.maxCandidates)
        contours.resize(m_options.maxCandidates);

    // The sides are rounded separately, so each axis needs its own factor back to image pixels:
    // for 1920 × 1080 read at 800 × 448 they are 2.4 and about 2.41.
    const float scaleX = float(image.cols) / size.width;
    const float scaleY = float(image.rows) / size.height;
    std::vector<std::array<cv::Point2f, 4>> boxes;
    for (const auto& contour : contours) {
        cv::RotatedRect rect = cv::minAreaRect(contour);
        // Measured in map pixels, before growing; it also keeps the perimeter below from being 0.
        if (std::min(rect.size.width, rect.size.height) < 3)
            continue;
        if (boxScore(probability, contour) < m_options.boxThreshold)
            continue;
        // Unclip: the shrunk text kernel is grown back by area * ratio / perimeter
        // on every side.
        const float area = rect.size.area();
        const float perimeter = 2 * (rect.size.width + rect.size.height);
        // A 100 × 20 kernel has area 2000 and perimeter 240, so at ratio 1.5 the distance is 12.5
        // and the box becomes 125 × 45.
        const float distance = area * m_options.unclipRatio / perimeter;
        rect.size.width += 2 * distance;
        rect.size.height += 2 * distance;
        if (std::min(rect.size.width, rect.size.height) < 5)
            continue;
        auto corners = orderedCorners(rect);
        for (cv::Point2f& p : corners) {
            // Growing can push corners past the image's edge; they are rounded to whole pixels and
            // held inside it.
            p.x = std::clamp(std::round(p.x * scaleX), 0.0f, float(image.cols - 1));
            p.y = std::clamp(std::round(p.y * scaleY), 0.0f, float(image.rows - 1));
        }
        if (cv::norm(corners[0] - corners[1]) <= 3 || cv::norm(corners[0] - corners[3]) <= 3)
            continue;
        boxes.push_back(corners);
    }
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) {
        if (std::abs(a[0].y - b[0].y) >= 10)
            return a[0].y < b[0].y;
        return a[0].x < b[0].x;
    });
    return boxes;
}

// Takes the best class of each step. A class counts as a new character only when it differs from
// the step before, so "a a" reads as "a", while "a blank a" reads as "aa". Text grows by whole
// UTF-8 characters, and positions and scores get one entry per character, not per byte.
TextLine decodeCtc(const cv::Mat& scores, const std::vector<std::string>& characters)
{
    TextLine line;
    int previous = 0;
    int runStart = 0; // the first step of the character being read
    double total = 0;
    int kept = 0;
    const float steps = static_cast<float>(std::max(1, scores.rows));
    for (int t = 0; t < scores.rows; ++t) {
        cv::Point best;
        double score = 0;
        cv::minMaxLoc(scores.row(t), nullptr, &score, nullptr, &best);
        const int index = best.x;
        // A class beyond the character list is skipped like a blank, which keeps the lookup in
        // range.
        const bool known = index != 0 && index < static_cast<int>(characters.size());
        if (known && index != previous) {
            line.text += characters[index];
            line.positions.push_back(0);
            line.scores.push_back(0);
            runStart = t;
            // Only the first step of a run counts towards the line's confidence: a run scoring 0.6
            // then 0.9 adds 0.6 here, while the character's own score ends at 0.9.
            total += score;
            ++kept;
        }
        if (known) { // the character read at runStart, still under way
            // Step t covers t to t + 1, so a run over steps 2 to 4 of 10 spans 0.2 to 0.5 and its
            // middle is (2 + 4 + 1) / 20 = 0.35. It is updated at each step as the run grows.
            line.positions.back() = (runStart + t + 1) / (2 * steps);
            line.scores.back() = std::max(line.scores.back(), static_cast<float>(score));
        }
        // Set for blanks too, which is what lets a repeated character after a blank count again.
        previous = index;
    }
    line.confidence = kept ? static_cast<float>(total / kept) : 0.0f;
    return line;
}

TextLine TextLineReader::recognize(const cv::Mat& image, const std::array<cv::Point2f, 4>& box)
{
    TextLine line = recognizeWith(ready(m_recognizers.front()), cropLine(image, box));
    line.box = box;
    return line;
}

std::vector<TextLine> TextLineReader::recognizeAll(const cv::Mat& image,
                                                   const std::vector<std::array<cv::Point2f, 4>>& boxes)
{
    if (m_options.recognitionThreads > 0)
        cv::setNumThreads(m_options.recognitionThreads);
    std::vector<cv::Mat> crops;
    crops.reserve(boxes.size());
    for (const auto& box : boxes)
        crops.push_back(cropLine(image, box));
    // Widest first: the threads end close together when each takes the next
    // line as it comes free.
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return recognitionWidth(crops[a].size()) > recognitionWidth(crops[b].size());
    });

    // Sized up front so that threads can write their results without a lock: each index is claimed
    // once from next, and order maps it back to the box's own place.
    std::vector<TextLine> lines(boxes.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    // Once a thread has failed, the others finish the line in hand and take no more. With no boxes
    // the loop ends at once, though the model is still waited for.
    const auto work = [&](Recognizer& recognizer) {
        cv::dnn::Net& net = ready(recognizer);
        for (std::size_t i = next++; i < order.size() && !failed; i = next++)
            lines[order[i]] = recognizeWith(net, crops[order[i]]);
    };
    // No more threads than pairs of lines: a thread for a single line costs more than it saves.
    const std::size_t threads = std::clamp<std::size_t>(boxes.size() / 2, 1, m_recognizers.size());
    std::vector<std::future<void>> helpers;
    // Starts at 1 because the calling thread works with the first recogniser. With two
    // recognisers, 3 boxes use one thread and 4 use two.
    for (std::size_t t = 1; t < threads; ++t)
        helpers.push_back(std::async(std::launch::async, [&, t] {
            try {
                work(m_recognizers[t]);
            } catch (...) {
                // The flag stops the other threads early; the rethrown exception is stored in the
                // helper's future and comes out at get().
                failed = true;
                throw;
            }
        }));
    std::exception_ptr failure;
    try {
        work(m_recognizers.front());
    } catch (...) {
        // The exception is held back rather than thrown here, so the helpers are collected first.
        // The calling thread's own failure takes precedence over theirs.
        failed = true;
        failure = std::current_exception();
    }
    for (std::future<void>& helper : helpers) { // they write into lines: all are waited for
        try {
            helper.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    // Set last, because the work above replaces each whole TextLine with one that has no box.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        lines[i].box = boxes[i];
    return lines;
}

// Runs on several threads at once, each passing its own network; the only member it uses is the
// character list, which it just reads.
TextLine TextLineReader::recognizeWith(cv::dnn::Net& net, const cv::Mat& crop)
{
    cv::Mat resized;
    cv::resize(crop, resized, cv::Size(recognitionWidth(crop.size()), kRecognitionHeight), 0, 0, cv::INTER_LINEAR);
    // Maps 0 to 255 onto -1 to 1, unlike the detector's input, which uses a mean and deviation per
    // channel.
    resized.convertTo(resized, CV_32FC3, 2.0 / 255.0, -1.0);
    net.setInput(cv::dnn::blobFromImage(resized));
    const cv::Mat output = net.forward(); // [1, time, classes]
    const cv::Mat scores(output.size[1], output.size[2], CV_32F, const_cast<float*>(output.ptr<float>()));
    return decodeCtc(scores, m_characters);
}

bool TextLineReader::keeps(const TextLine& line) const
{
    return keepsLine(line, m_options);
}

bool keepsLine(const TextLine& line, const TextLineReaderOptions& options)
{
    if (line.confidence < options.minConfidence || line.text.empty())
        return false;
    // Status-bar and toolbar icons come out as short unsure runs of Latin
    // marks ("..t!", "0000C"); text that unsure with a Chinese character in
    // it is still text.
    const bool latinOnly = std::all_of(line.text.begin(), line.text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // With the default options "OK" at 0.7 is dropped and at 0.85 kept, while a Chinese line at
    // 0.6 stays. The size is in bytes, which equals characters here since each one is ASCII.
    return !(latinOnly && line.text.size() <= 5 && line.confidence < options.iconConfidence);
}

std::vector<TextLine> TextLineReader::read(const cv::Mat& image)
{
    std::vector<TextLine> lines;
    for (TextLine& line : recognizeAll(image, detect(image))) {
        if (keeps(line))
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace corvane
