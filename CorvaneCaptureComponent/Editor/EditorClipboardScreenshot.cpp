/*
 * Decodes the clipboard's image and encodes it again, so a caller gets freshly written PNG bytes
 * and never the clipboard's own. Nothing usable gives no value, while an image that breaks a limit
 * throws.
 */
#include "CorvaneCaptureComponent/Editor/EditorClipboardScreenshot.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

namespace corvane {

namespace {

[[noreturn]] void refuse()
{
    throw TaskStoreError::invalidRecord(EditorClipboardScreenshot::kRefusal);
}

bool withinPixels(QSize size)
{
    if (size.width() < 1 || size.height() < 1)
        return false;
    // Dividing avoids a product that could overflow. At height 4000 the limit is 24,000,000 / 4000
    // = 6000, so 6000 wide passes and 6001 does not.
    return size.width() <= EditorClipboardScreenshot::kMaxPixels / size.height();
}

QByteArray encode(const QImage& image)
{
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        refuse();
    return png;
}

} // namespace

std::optional<QByteArray> EditorClipboardScreenshot::png(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    QByteArray bytes;
    if (data->hasFormat(QStringLiteral("image/png")))
        bytes = data->data(QStringLiteral("image/png"));
    // Also reached when PNG is offered but its data is empty.
    if (bytes.isEmpty() && data->hasFormat(QStringLiteral("image/tiff")))
        bytes = data->data(QStringLiteral("image/tiff"));
    if (bytes.isEmpty()) {
        // An image put there by this process (or decoded by Qt) has no bytes of its own.
        if (!data->hasImage())
            return std::nullopt;
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull() || !withinPixels(image.size()))
            refuse();
        return encode(image);
    }
    if (bytes.size() > kMaxBytes)
        refuse();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // If the reader cannot tell the size it returns an invalid one, which withinPixels() rejects.
    QImageReader reader(&buffer);
    // The header's size first, so a huge image is refused before it is decoded.
    if (!withinPixels(reader.size()))
        refuse();
    const QImage image = reader.read();
    // Checked again, as the decoded size need not match the header.
    if (image.isNull() || !withinPixels(image.size()))
        refuse();
    return encode(image);
}

} // namespace corvane
