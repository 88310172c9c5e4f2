/*
 * Turns a local file into a small picture by trying three sources in turn: the desktop's thumbnail
 * cache, the file decoded as an image, and the first page of a PDF. Each source answers with
 * nothing when it cannot help, which sends make on to the next, and fitted trims whatever is found
 * to the wanted size.
 */
#include "CorvaneIsland/Kit/FilePreview.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

namespace corvane::FilePreview {

namespace {

// Whole seconds, because cachedThumbnail compares this with the thumbnail's recorded time as
// decimal text.
std::optional<qint64> modificationSeconds(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return static_cast<qint64>(status.st_mtim.tv_sec);
}

// Only shrinks: 800 x 600 into 200 x 200 gives 200 x 150, while a smaller image is returned as it
// is.
QImage fitted(const QImage& image, QSize pixelSize)
{
    if (image.width() <= pixelSize.width() && image.height() <= pixelSize.height())
        return image;
    return image.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString thumbnailCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
}

std::optional<QImage> cachedThumbnail(const QString& path)
{
    const std::optional<qint64> mtime = modificationSeconds(path);
    if (!mtime)
        return std::nullopt;
    // The cache names a thumbnail by the MD5 of the file's encoded URI, so the exact encoding
    // matters; another spelling finds nothing.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
                         QStringLiteral(".png");
    // Largest first; a missing, unreadable or stale entry falls through to the next size.
    for (const char* size : {"xx-large", "x-large", "large", "normal"}) {
        QImageReader reader(thumbnailCacheFolder() + QLatin1Char('/') + QLatin1String(size) + QLatin1Char('/') + name,
                            "png");
        // The reader's text() splits keys at ':'; the decoded image keeps them whole.
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        // A thumbnail made from another version of the file is stale.
        if (image.text(QStringLiteral("Thumb::URI")) != QString::fromLatin1(uri) ||
            image.text(QStringLiteral("Thumb::MTime")) != QString::number(*mtime))
            continue;
        return image;
    }
    return std::nullopt;
}

std::optional<QImage> decodedImage(const QString& path, QSize box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    // Scaling in the reader saves decoding at full size. A 10000 x 10 image in a 100 x 100 box
    // would get height 0, so each side is kept at 1 or more. The size is the stored one, before
    // any rotation, so a turned image can exceed a box that is not square; make fits it again.
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> firstPdfPage(const QString& path, QSize box)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return std::nullopt;
    const QSizeF points = document.pagePointSize(0);
    if (points.isEmpty())
        return std::nullopt;
    // Unlike the image path this also enlarges small pages: 612 x 792 points in a 200 x 200 box
    // render at 155 x 200.
    QImage page = document.render(0, points.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1)));
    if (page.isNull())
        return std::nullopt;
    return page;
}

std::optional<QImage> make(const QString& path, QSize pixelSize)
{
    const QFileInfo info(path);
    // Folders and missing paths stop here, before any source is tried.
    if (!info.isFile())
        return std::nullopt;
    if (auto image = cachedThumbnail(path))
        return fitted(*image, pixelSize);
    if (auto image = decodedImage(path, pixelSize))
        return fitted(*image, pixelSize);
    if (auto page = firstPdfPage(path, pixelSize))
        return fitted(*page, pixelSize);
    return std::nullopt;
}

} // namespace corvane::FilePreview
