// The real engine (resources/OCR over our recogniser, or tesseract where it
// was not built) reading a rendered screenshot, through the service.

#include "CorvaneCaptureComponent/Capture/OCRService.h"
#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"

#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace corvane {
namespace {

using test::chatScreenshot;

TEST(OCREngineTest, ScreenshotComesBackAsTheFieldsOfTheRequest)
{
    test::ensureApplication();
    QTemporaryDir dir;
    const std::string image = dir.path().toStdString() + "/capture.png";
    ASSERT_TRUE(chatScreenshot(QStringLiteral("张三：请做一张活动海报\n尺寸 1080×1920，明天下午五点前交"))
                    .save(QString::fromStdString(image)));

    ManualScheduler timers;
    OCRService ocr(dir.path().toStdString() + "/data", std::nullopt, timers);
    ASSERT_TRUE(ocr.isReady()) << "interpreter " << ocr.pythonExecutable();
    std::optional<Result<OCRTaskResult>> answer;
    ocr.recognize("A", image, [&](Result<OCRTaskResult> a) { answer = std::move(a); });
    ASSERT_TRUE(test::spinUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->ok()) << answer->error().text();
    const OCRTaskResult* result = &answer->value();
    EXPECT_EQ(result->requester, "张三");
    EXPECT_EQ(result->size, "1080×1920");
    EXPECT_NE(result->brief.find("活动海报"), std::string::npos) << result->brief;
    EXPECT_NE(result->rawText.find("张三"), std::string::npos) << result->rawText;
    ASSERT_TRUE(result->resultJSON);
    EXPECT_NE(result->resultJSON->find("\"sender_results\":[{"), std::string::npos) << *result->resultJSON;
}

TEST(OCREngineTest, UnreadableImageComesBackAsTheEnginesMessage)
{
    test::ensureApplication();
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // A real screenshot the other files could point tesseract at.
    const std::string image = folder + "/capture.png";
    ASSERT_TRUE(chatScreenshot(QStringLiteral("张三：请做一张活动海报")).save(QString::fromStdString(image)));
    struct Row {
        const char* name;
        std::optional<std::string> content; // none: no file
        std::string message; // the start of it for tesseract's own
    };
    // The engine's recogniser, when built, sits beside this test (the engine
    // looks beside the program that starts it) and tells an undecodable image
    // apart; tesseract only fails.
    const bool recogniser = QFileInfo(QCoreApplication::applicationDirPath()
                                      + QStringLiteral("/corvane-ocr-recognizer")).isExecutable();
    const Row rows[] = {
        {"missing", std::nullopt, "找不到要识别的截图文件。"},
        // tesseract would read a file it cannot decode as a list of images to read.
        {"list of images", image + "\n", "截图文件无法读取，可能已损坏。"},
        {"empty", std::string(), "截图文件无法读取，可能已损坏。"},
        {"broken png", std::string("\x89PNG\r\n\x1a\n broken broken broken"),
         recogniser ? "截图文件无法读取，可能已损坏。" : "文字识别失败："},
    };
    ManualScheduler timers;
    OCRService ocr(folder + "/data", std::nullopt, timers);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = folder + "/" + row.name + ".png";
        if (row.content)
            test::writeText(file, *row.content);
        std::optional<Result<OCRTaskResult>> answer;
        ocr.recognize("A", file, [&](Result<OCRTaskResult> a) { answer = std::move(a); });
        ASSERT_TRUE(test::spinUntil([&] { return answer.has_value(); }));
        ASSERT_FALSE(answer->ok()) << answer->value().rawText;
        const Error& error = answer->error();
        EXPECT_TRUE(OCRServiceError::isKind(error, OCRServiceError::Kind::bridge));
        if (row.message.ends_with("："))
            EXPECT_TRUE(error.text().starts_with(row.message)) << error.text();
        else
            EXPECT_EQ(error.text(), row.message);
    }
}

} // namespace
} // namespace corvane
