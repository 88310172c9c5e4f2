// The cleaning of the recognition evidence a diagnosis archive exports.

#include "CorvaneCaptureComponent/Capture/DiagnosisSanitizer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace corvane {
namespace {

// One input holds a case for each rule. A string under image or image_path becomes the given file
// name, also in nested objects and arrays; other strings are judged by their content; numbers,
// booleans and null pass through unchanged.
TEST(DiagnosisSanitizer, CleansPathsImagesAndTheHomeFolder)
{
    const QString home = "/home/ada";
    const QJsonObject input{
        {"image", "/Users/someone/shot.png"},
        {"image_path", 42},
        {"note", "~/Desktop/a.png"},
        {"url", "file:///tmp/a.png"},
        {"absolute", "/tmp/a.png"},
        {"sentence", "saved in /home/ada/work and /home/ada"},
        {"plain", "no path here"},
        {"count", 3},
        {"flag", true},
        {"nothing", QJsonValue::Null},
        {"list", QJsonArray{"/etc/passwd", "kept"}},
        {"nested", QJsonObject{{"image", "x"}, {"inner", QJsonArray{QJsonObject{{"image_path", "y"}}}}}},
    };
    // An array under image is a case of its own: if its elements inherited the key, both strings
    // would turn into original.png.
    const QJsonObject wrapped{{"image", QJsonArray{"plain text", "/abs/path"}}};

    const QJsonObject out = OCRDiagnostics::sanitized(input, "original.png", "", home).toObject();
    EXPECT_EQ(out.value("image").toString(), "original.png");
    EXPECT_EQ(out.value("image_path").toInt(), 42); // only strings are replaced
    EXPECT_EQ(out.value("note").toString(), QString::fromUtf8(OCRDiagnostics::kOmittedPath));
    EXPECT_EQ(out.value("url").toString(), QString::fromUtf8(OCRDiagnostics::kOmittedPath));
    EXPECT_EQ(out.value("absolute").toString(), QString::fromUtf8(OCRDiagnostics::kOmittedPath));
    // Unlike the strings above, which are a path as a whole, this one keeps its text and loses
    // just the home folder. Both occurrences go, the one before /work and the one at the end.
    EXPECT_EQ(out.value("sentence").toString(), QString::fromUtf8("saved in [用户目录]/work and [用户目录]"));
    EXPECT_EQ(out.value("plain").toString(), "no path here");
    EXPECT_EQ(out.value("count").toInt(), 3);
    EXPECT_TRUE(out.value("flag").toBool());
    EXPECT_TRUE(out.value("nothing").isNull());
    EXPECT_EQ(out.value("list").toArray(), (QJsonArray{QString::fromUtf8(OCRDiagnostics::kOmittedPath), "kept"}));
    EXPECT_EQ(out.value("nested").toObject().value("image").toString(), "original.png");
    EXPECT_EQ(out.value("nested").toObject().value("inner").toArray().at(0).toObject().value("image_path").toString(),
              "original.png");

    // Array elements under "image" are cleaned with no key.
    const QJsonArray cleaned = OCRDiagnostics::sanitized(wrapped, "original.png", "", home).toObject()
                                   .value("image").toArray();
    EXPECT_EQ(cleaned, (QJsonArray{"plain text", QString::fromUtf8(OCRDiagnostics::kOmittedPath)}));
}

TEST(DiagnosisSanitizer, RootOrEmptyHomeLeavesSlashesAlone)
{
    // A home of / would match the separators in ordinary text, so substituting it would put the
    // placeholder into this string twice. An empty home names no folder, so nothing may be
    // replaced for it either.
    for (const QString& home : {QString("/"), QString()}) {
        SCOPED_TRACE(home.toStdString());
        EXPECT_EQ(OCRDiagnostics::sanitized(QJsonValue("a/b and c/d"), "original.bin", "note", home).toString(),
                  "a/b and c/d");
    }
}

} // namespace
} // namespace corvane
