#pragma once
// Making a preview of a local file, for the work list's attachment tiles and
// the shelf's cards alike: the desktop's shared thumbnail cache when it holds
// one made from the file's current modification time, else the image itself
// decoded at about the size wanted, else the first page of a PDF.
// Any thread; every call blocks on the file.

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace corvane::FilePreview {

// The desktop thumbnail cache's folder ($XDG_CACHE_HOME/thumbnails).
QString thumbnailCacheFolder();
// A cached thumbnail of the file made from its current modification time,
// the largest the cache holds.
std::optional<QImage> cachedThumbnail(const QString& path);
// The image in the file, decoded to fit box when it is larger; none when the
// file is not an image Qt reads.
std::optional<QImage> decodedImage(const QString& path, QSize box);
// The first page of a PDF rendered to fit box; none for anything else.
std::optional<QImage> firstPdfPage(const QString& path, QSize box);
// The file's preview scaled to fit pixelSize from the first of the three
// sources that gives one; none when the file is missing, corrupt or neither
// an image nor a PDF.
std::optional<QImage> make(const QString& path, QSize pixelSize);

} // namespace corvane::FilePreview
