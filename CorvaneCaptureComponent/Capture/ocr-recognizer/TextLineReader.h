#pragma once
// Reads the text lines of one image with the PP-OCR detection and recognition
// models on OpenCV's dnn module.
//
// Detection: the image is scaled so both sides are multiples of 32, the
// probability map is thresholded, each contour's minimum-area box is kept when
// the map's mean under it is high enough, and grown by the unclip ratio.
// Recognition: each box is cut out with a perspective transform, scaled to
// height 48 and decoded greedily (CTC: blank first, the character list, a
// space last). Lines are recognised on `recognizers` threads at once, each
// with a model of its own, widest first: the model's small layers keep
// OpenCV's own threads waiting on each other, while whole lines side by side
// do not. (Several lines in one pass are not possible: OpenCV 4.6 mixes up
// the batch in the recognition model's attention layers.)
//
// Not thread-safe: one reader per thread (it runs helper threads of its own
// while recognising). Layer fusion stays off: with it,
// OpenCV 4.6 returns an all-zero detection map once the input size changes.
// The recognition models load one after another on a thread of their own
// while the detector loads and runs: reading a model takes about as long as
// running it. Not side by side: the passing copies each load makes of its
// model file were then all in memory at once, and memory the program has not
// used before is costly to fault in (an eighth of its processor time).
// The thread counts set OpenCV's (process-wide) pool for each stage.

#include <array>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

namespace corvane {

struct TextLineReaderOptions {
    int maxSide = 800;        // the longer side is scaled down to this
    int minSide = 640;        // and small screenshots up to this
    float binaryThreshold = 0.3f;
    float boxThreshold = 0.6f;
    float unclipRatio = 1.5f;
    float minConfidence = 0.5f;
    float iconConfidence = 0.8f; // short Latin-only lines below this are icons
    int recognizers = 2;         // lines recognised at once, each on a thread with its own model
    int maxCandidates = 1000;
    int detectionThreads = 0;    // OpenCV's threads while detecting; 0 leaves its setting
    int recognitionThreads = 0;  // and within each line's recognition
};

struct TextLine {
    std::array<cv::Point2f, 4> box; // top-left, top-right, bottom-right, bottom-left
    std::string text;               // UTF-8
    float confidence = 0;
    // Where each decoded character stands along the line: the middle of the
    // steps that read it, as a fraction of the line's length (0 at its start).
    // The engine restores the spaces the model leaves out from the gaps.
    std::vector<float> positions;
    // How sure the model was of each decoded character: its best score over
    // the steps that read it. A name read with one unsure character is one
    // the engine would rather leave to the user than fill in wrong.
    std::vector<float> scores;
};

class TextLineReader {
public:
    // Throws cv::Exception when a model cannot be read, std::runtime_error
    // when the character list cannot (the recognition model's failure may
    // come from the first recognize() instead).
    TextLineReader(const std::filesystem::path& modelFolder, TextLineReaderOptions options = {});

    // Lines in reading order (top to bottom, then left to right).
    std::vector<TextLine> read(const cv::Mat& bgrImage);

    // Box finding and recognition on their own, for tests.
    std::vector<std::array<cv::Point2f, 4>> detect(const cv::Mat& bgrImage);
    TextLine recognize(const cv::Mat& bgrImage, const std::array<cv::Point2f, 4>& box);
    // Every box recognised (none dropped), in the boxes' order.
    std::vector<TextLine> recognizeAll(const cv::Mat& bgrImage,
                                       const std::vector<std::array<cv::Point2f, 4>>& boxes);
    // Whether read() keeps a recognised line (confident enough, not empty).
    bool keeps(const TextLine& line) const;

private:
    struct Recognizer {
        std::future<cv::dnn::Net> load; // valid until first used
        cv::dnn::Net net;
    };
    // Loads a model for each recogniser in turn (the first one first); the
    // future ends when all are loaded.
    static std::future<void> startLoading(const std::filesystem::path& model, std::vector<Recognizer>& recognizers);
    static cv::dnn::Net& ready(Recognizer& recognizer);
    TextLine recognizeWith(cv::dnn::Net& net, const cv::Mat& crop); // the box is left empty

    std::vector<Recognizer> m_recognizers; // at least one
    std::future<void> m_loading;           // waited for when the reader goes
    cv::dnn::Net m_detector;
    std::vector<std::string> m_characters; // index 0 is the blank
    TextLineReaderOptions m_options;
};

// Greedy CTC decoding of one [time, classes] score matrix: repeats merged,
// blanks (class 0) dropped. Confidence is the mean score of the kept steps;
// each character's position is the middle of its run of steps, its score
// the best of them.
TextLine decodeCtc(const cv::Mat& scores, const std::vector<std::string>& characters);

// Whether a recognised line is kept: confident enough, not empty, and not
// an icon read as a short unsure run of Latin marks.
bool keepsLine(const TextLine& line, const TextLineReaderOptions& options);

// Orders a minimum-area rectangle's corners: top-left, top-right,
// bottom-right, bottom-left.
std::array<cv::Point2f, 4> orderedCorners(const cv::RotatedRect& rect);

// The recognition input width of a line cut out at the given size: height
// 48, the width in proportion (within limits).
int recognitionWidth(cv::Size crop);

// The detection input size: scaled into [minSide, maxSide] on its longer side
// and rounded to multiples of 32.
cv::Size detectionSize(cv::Size image, const TextLineReaderOptions& options);

} // namespace corvane
