// The recogniser's pre- and post-processing, and the reader over the built
// models on an image drawn here.

#include "TextLineReader.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

namespace corvane {
namespace {

// Builds a steps-by-classes score matrix for decodeCtc. At step t the class best[t] gets 0.9 when
// t is even and 0.8 when it is odd, and the other classes get 0.01, so the winner of a step is
// known and neighbouring steps still differ in score. Entries of best must be below classes.
cv::Mat scoresOf(const std::vector<int>& best, int classes)
{
    cv::Mat scores(static_cast<int>(best.size()), classes, CV_32F, cv::Scalar(0.01f));
    for (int t = 0; t < static_cast<int>(best.size()); ++t)
        scores.at<float>(t, best[t]) = 0.9f - 0.1f * (t % 2);
    return scores;
}

TEST(TextLineReaderTest, CtcDecodingMergesRepeatsAndDropsBlanks)
{
    // A class number is an index into this list. Index 0 is the CTC blank, and the five entries
    // match the five classes passed to scoresOf.
    const std::vector<std::string> characters{"", "a", "b", "尺", " "};
    struct Row {
        const char* name;
        std::vector<int> best;
        std::string text;
    };
    const Row rows[] = {
        {"plain", {1, 2, 3}, "ab尺"},
        {"repeats merge", {1, 1, 1, 2, 2}, "ab"},
        {"a blank separates a doubled letter", {1, 0, 1}, "aa"},
        {"leading and trailing blanks", {0, 0, 3, 0}, "尺"},
        {"space is the last class", {1, 4, 2}, "a b"},
        {"all blank", {0, 0, 0}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TextLine line = decodeCtc(scoresOf(row.best, 5), characters);
        EXPECT_EQ(line.text, row.text);
        // Without characters there is nothing to score, so the confidence is exactly 0. Otherwise
        // each step scores 0.8 or 0.9, and the bound sits just under 0.8 to leave room for float
        // rounding.
        if (row.text.empty())
            EXPECT_EQ(line.confidence, 0.0f);
        else
            EXPECT_GT(line.confidence, 0.79f);
    }
}

TEST(TextLineReaderTest, EachCharacterStandsInTheMiddleOfItsSteps)
{
    // "a", a gap of three blank steps, "b" read over two steps: the gap shows
    // where the model left out a space.
    const std::vector<std::string> characters{"", "a", "b", "尺", " "};
    // With ten steps, each covers a tenth of the width. A position is the middle of the
    // character's run: step 0 gives 0.5 / 10 = 0.05, steps 4 to 5 span 0.4 to 0.6 and give 0.5,
    // and step 7 gives 7.5 / 10 = 0.75.
    const TextLine line = decodeCtc(scoresOf({1, 0, 0, 0, 2, 2, 0, 3, 0, 0}, 5), characters);
    EXPECT_EQ(line.text, "ab尺");
    ASSERT_EQ(line.positions.size(), 3u);
    EXPECT_FLOAT_EQ(line.positions[0], 0.05f); // step 0 of 10
    EXPECT_FLOAT_EQ(line.positions[1], 0.5f);  // steps 4 and 5
    EXPECT_FLOAT_EQ(line.positions[2], 0.75f); // step 7
    // each character's score is the surest of its steps: step 5's 0.8 does not lower "b"
    ASSERT_EQ(line.scores.size(), 3u);
    EXPECT_FLOAT_EQ(line.scores[0], 0.9f);
    EXPECT_FLOAT_EQ(line.scores[1], 0.9f);
    // Step 7 is odd, so scoresOf gave it 0.8, and this character has no other step to raise it.
    EXPECT_FLOAT_EQ(line.scores[2], 0.8f);
    EXPECT_TRUE(decodeCtc(scoresOf({0, 0}, 5), characters).positions.empty());
}

TEST(TextLineReaderTest, UnsureShortLatinRunsAreIconsNotText)
{
    struct Row {
        const char* text;
        float confidence;
        bool kept;
    };
    // The rows bracket the limits from both sides. A short Latin run is dropped at 0.75 and kept
    // at 0.85, while a longer word passes at 0.7. The two Chinese characters are not held to the
    // short-run limit: they pass at 0.6 and fail at 0.4. Empty text is dropped however high its
    // confidence.
    const Row rows[] = {
        {"..t!", 0.75f, false}, {"0000C", 0.57f, false}, {"9:41", 0.99f, true}, {"OK", 0.99f, true},
        {"00000", 0.85f, true}, {"Linkedln", 0.7f, true}, {"尺寸", 0.6f, true}, {"尺寸", 0.4f, false},
        {"", 0.99f, false},
    };
    // The expectations rest on the default thresholds, so changing a default may move a row to the
    // other side.
    const TextLineReaderOptions options;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TextLine line;
        line.text = row.text;
        line.confidence = row.confidence;
        EXPECT_EQ(keepsLine(line, options), row.kept);
    }
}

TEST(TextLineReaderTest, CornersRunClockwiseFromTopLeft)
{
    // At 90 degrees the 120 by 30 rectangle stands 30 wide and 120 high, so the corners have to be
    // ordered by where they lie in the image and not by the rectangle's own sides. Corners 0 to 3
    // are top-left, top-right, bottom-right and bottom-left.
    for (const float angle : {0.0f, 3.0f, -3.0f, 90.0f}) {
        SCOPED_TRACE(angle);
        const auto corners = orderedCorners(cv::RotatedRect({100, 50}, {120, 30}, angle));
        EXPECT_LT(corners[0].x, corners[1].x);
        EXPECT_LT(corners[3].x, corners[2].x);
        EXPECT_LT(corners[0].y, corners[3].y);
        EXPECT_LT(corners[1].y, corners[2].y);
    }
}

TEST(TextLineReaderTest, DetectionSizeIsAMultipleOf32WithinTheLimits)
{
    TextLineReaderOptions options;
    options.maxSide = 800;
    options.minSide = 640;
    struct Row {
        cv::Size image;
        cv::Size expected;
    };
    // The longer side is brought between minSide and maxSide, then both sides go to the nearest
    // multiple of 32. For 750x1334 the scale is 800 / 1334, which makes the width about 449.8 and
    // so 448. For 375x275 it is 640 / 375, which makes the height about 469.3 and so 480. For
    // 3000x20 the height shrinks to about 5.3, which would round to 0, so it is held at 32.
    const Row rows[] = {
        {{750, 1334}, {448, 800}},  // scaled down on the longer side
        {{1120, 811}, {800, 576}},
        {{375, 275}, {640, 480}},   // small screenshots scaled up
        {{700, 500}, {704, 512}},   // within the limits: only rounded
        {{10, 5}, {640, 320}},
        {{3000, 20}, {800, 32}},    // never below one step
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.image);
        const cv::Size size = detectionSize(row.image, options);
        EXPECT_EQ(size, row.expected);
        EXPECT_EQ(size.width % 32, 0);
        EXPECT_EQ(size.height % 32, 0);
    }
}

TEST(TextLineReaderTest, ReadsTheLinesOfAnImageTopToBottom)
{
    cv::Mat image(300, 640, CV_8UC3, cv::Scalar(255, 255, 255));
    cv::rectangle(image, {30, 140}, {560, 200}, cv::Scalar(120, 230, 150), cv::FILLED); // a green bubble
    cv::putText(image, "Poster 1080x1920", {40, 80}, cv::FONT_HERSHEY_SIMPLEX, 1.2, cv::Scalar(0, 0, 0), 2);
    cv::putText(image, "due Friday", {45, 185}, cv::FONT_HERSHEY_SIMPLEX, 1.2, cv::Scalar(40, 40, 40), 2);
    TextLineReader reader(corvane::test_support::requiredEnvironment("CORVANE_OCR_MODELS_DIR"));
    const auto lines = reader.read(image);
    // Stops the test here on a wrong count, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Poster 1080x1920");
    EXPECT_EQ(lines[1].text, "due Friday");
    for (const TextLine& line : lines) {
        EXPECT_GT(line.confidence, 0.8f);
        EXPECT_LT(line.box[0].x, line.box[1].x);
        EXPECT_LT(line.box[0].y, line.box[3].y);
    }
    // The first line's bottom-left corner lies above the second line's top-left corner, which
    // proves the order from the boxes as well as from the texts.
    EXPECT_LT(lines[0].box[3].y, lines[1].box[0].y);
    EXPECT_TRUE(reader.read(cv::Mat(200, 200, CV_8UC3, cv::Scalar(255, 255, 255))).empty());
}

TEST(TextLineReaderTest, RecognitionWidthFollowsTheLineWithinLimits)
{
    struct Row {
        cv::Size crop;
        int width;
    };
    // The widths correspond to scaling the crop to a height of 48. 50x23 gives 50 * 48 / 23 =
    // 104.3, rounded up to 105. 4x40 would give 4.8 and is raised to 12, 5000x10 would give 24000
    // and is cut to 3200, and a height of 0 counts as 1, so 30 * 48 = 1440.
    const Row rows[] = {
        {{200, 48}, 200}, {{100, 24}, 200}, {{50, 23}, 105}, // in proportion, rounded up
        {{4, 40}, 12},                                        // a quarter of the height at least
        {{5000, 10}, 3200},                                   // a sliver is squeezed
        {{30, 0}, 1440},                                      // no division by zero
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.crop);
        EXPECT_EQ(recognitionWidth(row.crop), row.width);
    }
}

// Lines recognised side by side come back in the boxes' order, each with
// its own box, the same as one at a time.
TEST(TextLineReaderTest, ParallelRecognitionKeepsEachLineWithItsBox)
{
    cv::Mat image(520, 640, CV_8UC3, cv::Scalar(255, 255, 255));
    const char* texts[] = {"Poster 1080x1920", "due Friday", "OK", "banner for the shop", "v2", "Monday 9am"};
    for (int i = 0; i < 6; ++i)
        cv::putText(image, texts[i], {40, 70 + 80 * i}, cv::FONT_HERSHEY_SIMPLEX, 1.2, cv::Scalar(0, 0, 0), 2);
    TextLineReaderOptions one;
    one.recognizers = 1;
    TextLineReader serial(corvane::test_support::requiredEnvironment("CORVANE_OCR_MODELS_DIR"), one);
    // The boxes are detected once and handed to each reader, so a difference in the results can
    // come from recognition alone.
    const auto boxes = serial.detect(image);
    ASSERT_EQ(boxes.size(), 6u);
    const auto expected = serial.recognizeAll(image, boxes);
    // Six lines are shared among fewer recognisers than lines, and with 8 among more recognisers
    // than there are lines.
    for (const int recognizers : {2, 3, 8}) {
        SCOPED_TRACE(recognizers);
        TextLineReaderOptions options;
        options.recognizers = recognizers;
        options.recognitionThreads = 1;
        TextLineReader parallel(corvane::test_support::requiredEnvironment("CORVANE_OCR_MODELS_DIR"), options);
        const auto lines = parallel.recognizeAll(image, boxes);
        ASSERT_EQ(lines.size(), boxes.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, expected[i].text);
            EXPECT_EQ(lines[i].box, boxes[i]);
        }
        EXPECT_TRUE(parallel.recognizeAll(image, {}).empty());
    }
    // Checks the serial result against the drawn texts, since the comparison above would also pass
    // if both readers were wrong in the same way.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(expected[i].text, texts[i]);
}

} // namespace
} // namespace corvane
