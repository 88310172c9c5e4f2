#include "CorvaneCaptureComponent/Capture/OCRService.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

std::string resultJSONOf(const std::string& prediction)
{
    const std::string file = R"({"schema_version":1,"ok":true,"title":"t","requester":"","brief":"",)"
                             R"("size":"","raw_text":"","prediction":)" + prediction + "}";
    const OCRAnswer answer = decodeOCRResult(file, 0);
    const auto* result = std::get_if<OCRTaskResult>(&answer);
    if (!result)
        return "error: " + std::get<OCRServiceError>(answer).description();
    return result->resultJSON.value_or("<none>");
}

TEST(OCRResultTest, PredictionIsWrittenAgainWithSortedKeys)
{
    struct Row {
        const char* name;
        const char* prediction;
        const char* expected;
    };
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

} // namespace
} // namespace corvane
