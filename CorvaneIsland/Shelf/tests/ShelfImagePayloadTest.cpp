/*
 * Checks how image data on a mime object becomes a named payload, and which bytes the payload then
 * accepts. The work has two stages: reading picks a format, checks presence and size and builds
 * the filename, while validating looks at the bytes themselves. Both report refusal by throwing,
 * so each case turns the outcome into a string and compares it with the expected message or
 * "accepted".
 */
#include "CorvaneIsland/Shelf/ShelfImagePayload.h"

#include "island-core/IslandError.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace corvane {
namespace {

QByteArray encoded(const char* format, QSize size = QSize(3, 2))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Only IslandError is caught. Any other exception escapes and fails the test instead of passing
// for a refusal.
std::string messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const IslandError& error) {
        return error.message();
    }
    return "accepted";
}

TEST(ShelfImagePayloadTest, PrefersPngAndNamesTheCopyByTime)
{
    QMimeData mime;
    mime.setData("image/tiff", encoded("TIFF"));
    mime.setData("image/png", encoded("PNG"));
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
    const ShelfImagePayload payload = ShelfImagePayload::read(&mime, now);
    EXPECT_EQ(payload.filename, "暂存图片-20260304-050607.png");
    EXPECT_EQ(payload.data, mime.data("image/png"));
    EXPECT_EQ(messageOf([&] { payload.validate(); }), "accepted");
}

TEST(ShelfImagePayloadTest, RefusesMissingEmptyAndOversizedData)
{
    const std::string none = "没有可暂存的 PNG/TIFF 图片。其他类型请先保存到本地，再拖入文件架。";
    QMimeData text;
    text.setText("hello");
    EXPECT_EQ(messageOf([&] { ShelfImagePayload::read(&text); }), none);
    QMimeData empty;
    empty.setData("image/png", QByteArray());
    EXPECT_EQ(messageOf([&] { ShelfImagePayload::read(&empty); }), none);
    EXPECT_EQ(messageOf([&] { ShelfImagePayload::read(nullptr); }), none);

    // The limit is inclusive: exactly kMaximumBytes is read, and one byte more is refused. The
    // zeros are no image, yet they are accepted here because reading does not inspect the content.
    QByteArray exact(ShelfImagePayload::kMaximumBytes, '\0');
    QMimeData limit;
    limit.setData("image/png", exact);
    EXPECT_EQ(messageOf([&] { ShelfImagePayload::read(&limit); }), "accepted");
    exact.append('\0');
    limit.setData("image/png", exact);
    EXPECT_EQ(messageOf([&] { ShelfImagePayload::read(&limit); }), "图片超过 100 MB，请先保存到本地，再拖入文件架。");
}

TEST(ShelfImagePayloadTest, ValidationLooksAtTheBytesNotTheType)
{
    const std::string unreadable = "图片数据无法读取，未创建暂存副本。";
    QMimeData mislabelled;
    mislabelled.setData("image/tiff", encoded("PNG"));
    const ShelfImagePayload png = ShelfImagePayload::read(&mislabelled);
    // The extension follows the declared type even though the bytes are PNG. Validation still
    // accepts them, as it does not compare the bytes with the label.
    EXPECT_TRUE(png.filename.ends_with(".tiff"));
    EXPECT_EQ(messageOf([&] { png.validate(); }), "accepted");

    struct Row {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"text under tiff", "II*\0 not really a tiff"},
        {"jpeg", encoded("JPG")},
        {"truncated png", encoded("PNG").left(12)},
    };
    for (const Row& row : rows) {
        ShelfImagePayload payload{row.bytes, "x.tiff"};
        EXPECT_EQ(messageOf([&] { payload.validate(); }), unreadable) << row.name;
    }
    ShelfImagePayload tiff{encoded("TIFF"), "x.tiff"};
    EXPECT_EQ(messageOf([&] { tiff.validate(); }), "accepted");
}

} // namespace
} // namespace corvane
