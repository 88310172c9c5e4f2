/*
 * Fills buttons with file previews: a placeholder first, then a cached image or, on a miss, one
 * made on the serial queue and handed back to the main thread. The cache is a map plus a list of
 * its keys in order of use. Each map entry holds the list position of its own key, so the two have
 * to change together.
 */
#include "CorvaneIsland/Panel/AttachmentThumbnails.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"

#include <QFileInfo>
#include <QPointer>

namespace corvane {

namespace {

// 180 x 140 points at scale 2.
const QSize kPreviewPixels(360, 280);
// Records on the button which file it is meant to show, so that a late result can tell whether it
// is still wanted.
const char* const kUrlProperty = "corvanePreviewURL";

} // namespace

AttachmentThumbnails::AttachmentThumbnails() = default;

AttachmentThumbnails::~AttachmentThumbnails()
{
    m_lifetime.end();
}

std::optional<QImage> AttachmentThumbnails::cached(const QUrl& url)
{
    const auto found = m_cache.find(url.toString());
    if (found == m_cache.end())
        return std::nullopt;
    // splice relinks the node without copying it, so the stored position stays valid after the
    // move to the front.
    m_order.splice(m_order.begin(), m_order, found->second.position);
    return found->second.image;
}

void AttachmentThumbnails::store(const QUrl& url, const QImage& image)
{
    const QString key = url.toString();
    // An older entry leaves both containers first. Otherwise the key would stand in the list
    // twice, and evicting the stale one would drop the fresh image.
    if (const auto found = m_cache.find(key); found != m_cache.end()) {
        m_order.erase(found->second.position);
        m_cache.erase(found);
    }
    m_order.push_front(key);
    m_cache[key] = Entry{image, m_order.begin()};
    while (m_cache.size() > static_cast<std::size_t>(kCountLimit)) {
        // The map goes first because the key is read from the very list node that pop_back
        // destroys.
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
    Lifetime::Token alive = m_lifetime.token();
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
            // Stored even if the button has moved on or gone, so the next load() of this file
            // finds it.
            if (!alive.expired())
                store(url, *image);
            if (current)
                target->setImage(IslandImage::fromImage(*image));
        });
    });
}

} // namespace corvane
