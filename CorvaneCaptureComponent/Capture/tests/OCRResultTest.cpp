/*
 * Checks, with no child process, how a result file's text becomes a reading or an error. One group
 * of rows passes predictions through decodeOCRResult and compares the JSON text that comes out;
 * the other tests look at the service's error kinds and at how a kind survives in a plain Error.
 */
#include "CorvaneCaptureComponent/Capture/OCRService.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

std::string resultJSONOf(const std::string& prediction)
{
    // The prediction is pasted in unquoted, so a row must hold valid JSON. The title is the one
    // field with text, which is enough for the reading to be accepted.
    const std::string file = R"({"schema_version":1,"ok":true,"title":"t","requester":"","brief":"",)"
                             R"("size":"","raw_text":"","prediction":)" + prediction + "}";
    const Result<OCRTaskResult> answer = decodeOCRResult(file, 0);
    if (!answer)
        return "error: " + answer.error().text();
    return answer->resultJSON.value_or("<none>");
}

TEST(OCRResultTest, PredictionIsWrittenAgainWithSortedKeys)
{
    struct Row {
        const char* name;
        const char* prediction;
        const char* expected;
    };
    // 9007199254740993 is 2^53 + 1: read through a double it would come back ending in 2. The
    // other integer is the lowest a signed 64-bit value can hold.
    const Row rows[] = {
        {"empty", "{}", "{}"},
        {"keys sorted at every level", R"({"b":{"d":1,"c":2},"a":[{"z":0,"y":0}]})",
         R"({"a":[{"y":0,"z":0}],"b":{"c":2,"d":1}})"},
        {"large integers keep their digits", R"({"n":9007199254740993,"m":-9223372036854775808})",
         R"({"m":-9223372036854775808,"n":9007199254740993})"},
        {"fractions and exponents", R"({"x":0.1,"y":1e300,"z":2.0})", R"({"x":0.1,"y":1e+300,"z":2})"},
        {"slashes escaped, text as is", R"({"u":"a/b","t":"需求\n\"q\""})", R"({"t":"需求\n\"q\"","u":"a\/b"})"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(resultJSONOf(row.prediction), row.expected) << row.name;
}

TEST(OCRResultTest, ErrorKindsCarryTheirTexts)
{
    EXPECT_EQ(OCRServiceError::unavailable().kind(), OCRServiceError::Kind::unavailable);
    EXPECT_EQ(OCRServiceError::bridge("X").description(), "X");
    EXPECT_STREQ(OCRServiceError::timedOut().what(), "OCR 识别超过 90 秒，截图已保留。可以重试或手动填写。");
}

// What a completion receives is a plain Error: its domain and code still say
// which of the service's failures it is.
TEST(OCRResultTest, FailedResultKeepsTheKindAsDomainAndCode)
{
    const Result<OCRTaskResult> answer = decodeOCRResult(R"({"schema_version":1,"ok":false})", 0);
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error().domain(), "OCR");
    EXPECT_TRUE(OCRServiceError::isKind(answer.error(), OCRServiceError::Kind::invalidResult));
    EXPECT_FALSE(OCRServiceError::isKind(answer.error(), OCRServiceError::Kind::processFailed));
    // The code alone does not decide: the same number under another domain is not an OCR error.
    EXPECT_FALSE(OCRServiceError::isKind(Error("Other", static_cast<int>(OCRServiceError::Kind::invalidResult), "x"),
                                         OCRServiceError::Kind::invalidResult));
    EXPECT_EQ(answer.error(), static_cast<const Error&>(OCRServiceError::invalidResult()));
}

} // namespace
} // namespace corvane
