#include "CorvaneIsland/Panel/AttachmentThumbnails.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>

#include <QPdfDocument>

#include <sys/stat.h>

namespace corvane {

namespace {

// 180 x 140 points at scale 2.
const QSize kPreviewPixels(360, 280);
const char* const kUrlProperty = "corvanePreviewURL";

std::optional<qint64> modificationSeconds(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return static_cast<qint64>(status.st_mtim.tv_sec);
}

QImage fitted(const QImage& image, QSize pixelSize)
{
    if (image.width() <= pixelSize.width() && image.height() <= pixelSize.height())
        return image;
    return image.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::optional<QImage> decoded(const QString& path, QSize pixelSize)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > pixelSize.width() || size.height() > pixelSize.height()))
        reader.setScaledSize(size.scaled(pixelSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> pdfPage(const QString& path, QSize pixelSize)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return std::nullopt;
    const QSizeF points = document.pagePointSize(0);
    if (points.isEmpty())
        return std::nullopt;
    QImage page = document.render(0, points.scaled(QSizeF(pixelSize), Qt::KeepAspectRatio).toSize());
    if (page.isNull())
        return std::nullopt;
    return page;
}

} // namespace

namespace FilePreview {

QString thumbnailCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
}

std::optional<QImage> cachedThumbnail(const QString& path)
{
    const std::optional<qint64> mtime = modificationSeconds(path);
    if (!mtime)
        return std::nullopt;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
                         QStringLiteral(".png");
    for (const char* size : {"x-large", "large", "normal"}) {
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

std::optional<QImage> make(const QString& path, QSize pixelSize)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    if (auto image = cachedThumbnail(path))
        return fitted(*image, pixelSize);
    if (auto image = decoded(path, pixelSize))
        return fitted(*image, pixelSize);
    if (auto page = pdfPage(path, pixelSize))
        return fitted(*page, pixelSize);
    return std::nullopt;
}

} // namespace FilePreview

AttachmentThumbnails::AttachmentThumbnails() = default;

AttachmentThumbnails::~AttachmentThumbnails()
{
    m_alive.reset();
}

std::optional<QImage> AttachmentThumbnails::cached(const QUrl& url)
{
    const auto found = m_cache.find(url.toString());
    if (found == m_cache.end())
        return std::nullopt;
    m_order.splice(m_order.begin(), m_order, found->second.position);
    return found->second.image;
}

void AttachmentThumbnails::store(const QUrl& url, const QImage& image)
{
    const QString key = url.toString();
    if (const auto found = m_cache.find(key); found != m_cache.end()) {
        m_order.erase(found->second.position);
        m_cache.erase(found);
    }
    m_order.push_front(key);
    m_cache[key] = Entry{image, m_order.begin()};
    while (m_cache.size() > static_cast<std::size_t>(kCountLimit)) {
        m_cache.erase(m_order.back());
        m_order.pop_back();
    }
}

void AttachmentThumbnails::load(const QUrl& url, ActionButton* button)
{
    button->setImage(IslandGlyph::image(QStringLiteral("doc"), 1.6));
    button->setProperty(kUrlProperty, url);
    if (const auto image = cached(url)) {
        button->setImage(IslandImage::fromImage(*image));
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    QPointer<ActionButton> target(button);
    const QString path = url.toLocalFile();
    m_queue.post([this, alive, target, url, path] {
        const bool exists = QFileInfo(path).isFile();
        std::optional<QImage> image = exists ? FilePreview::make(path, kPreviewPixels) : std::nullopt;
        postToMain([this, alive, target, url, exists, image = std::move(image)] {
            // A tile redrawn for another file, or gone, takes nothing.
            const bool current = target && target->property(kUrlProperty).toUrl() == url;
            if (!exists) {
                if (current)
                    target->setToolTip(QString::fromUtf8(kMissingPrefix) + url.fileName());
                return;
            }
            if (!image)
                return;
            if (alive.lock())
                store(url, *image);
            if (current)
                target->setImage(IslandImage::fromImage(*image));
        });
    });
}

} // namespace corvane
