/*
 * Takes PNG or TIFF bytes out of MIME data and checks that they really are such an image. read()
 * looks only at the offered type and the size, and names the copy; validate() later examines the
 * bytes, so a payload from read() alone may still be unreadable.
 */
#include "CorvaneIsland/Shelf/ShelfImagePayload.h"

#include "island-core/IslandError.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>

namespace corvane {

namespace {

constexpr const char* kNoImage = "没有可暂存的 PNG/TIFF 图片。其他类型请先保存到本地，再拖入文件架。";
constexpr const char* kTooLarge = "图片超过 100 MB，请先保存到本地，再拖入文件架。";
constexpr const char* kUnreadable = "图片数据无法读取，未创建暂存副本。";

// The format the header says, so a mislabelled type cannot pass as an image.
QByteArray headerFormat(const QByteArray& data)
{
    static const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    if (data.startsWith(png))
        return "png";
    // The lengths are explicit because both TIFF marks, little-endian and big-endian, contain a
    // zero byte that would end a plain C string.
    if (data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)))
        return "tiff";
    return {};
}

} // namespace

ShelfImagePayload ShelfImagePayload::read(const QMimeData* mime, const QDateTime& now)
{
    struct Offer {
        const char* type;
        const char* extension;
    };
    for (Offer offer : {Offer{"image/png", "png"}, Offer{"image/tiff", "tiff"}}) {
        if (mime == nullptr || !mime->hasFormat(offer.type))
            continue;
        QByteArray data = mime->data(offer.type);
        // An empty PNG offer ends the search, even when a TIFF is offered as well, and leads to
        // the no-image error.
        if (data.isEmpty())
            break;
        // Exactly 104857600 bytes still pass; one more is refused.
        if (data.size() > kMaximumBytes)
            throw IslandError(kTooLarge);
        ShelfImagePayload payload;
        payload.data = std::move(data);
        payload.filename =
            "暂存图片-" + now.toString("yyyyMMdd-HHmmss").toStdString() + "." + offer.extension;
        return payload;
    }
    throw IslandError(kNoImage);
}

void ShelfImagePayload::validate() const
{
    const QByteArray format = headerFormat(data);
    if (format.isEmpty())
        throw IslandError(kUnreadable);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // Reads the header only; no pixels are decoded.
    const QSize size = reader.size();
    // QSize counts 0 by 10 as valid, hence the separate tests for a positive width and height.
    if (!reader.canRead() || !size.isValid() || size.width() <= 0 || size.height() <= 0)
        throw IslandError(kUnreadable);
}

} // namespace corvane
