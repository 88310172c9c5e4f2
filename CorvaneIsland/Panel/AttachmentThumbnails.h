#pragma once
// Previews of task attachments for the work list's tiles. A preview comes from
// the desktop's shared thumbnail cache when it holds one made from the file's
// current modification time, else from decoding the image itself, else from
// the first page of a PDF. Previews are made on a serial queue; finished ones
// are kept in a small cache keyed by file URL (evicting the least recently
// used beyond 100), so the frequent redraws of the list do not make them
// again. The previews themselves are the kit's FilePreview, as the shelf's.
//
// load() and the cache: main thread only. A result reaches a button only while
// the button exists and still shows the same file; it is dropped otherwise.

#include "CorvaneIsland/Kit/FilePreview.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

namespace corvane {

class ActionButton;


class AttachmentThumbnails {
public:
    static constexpr int kCountLimit = 100;
    static constexpr const char* kMissingPrefix = "附件文件不存在：";

    AttachmentThumbnails();
    ~AttachmentThumbnails();

    // Shows the placeholder now and the preview when it is ready.
    void load(const QUrl& url, ActionButton* button);
    std::optional<QImage> cached(const QUrl& url);
    std::size_t cachedCount() const { return m_cache.size(); }
    // Waits for the previews already started (tests); their results are then
    // posted to the main thread.
    void drain() { m_queue.drain(); }

private:
    void store(const QUrl& url, const QImage& image);

    using Order = std::list<QString>;
    struct Entry {
        QImage image;
        Order::iterator position;
    };
    Order m_order; // most recently used first
    std::unordered_map<QString, Entry> m_cache;
    SerialQueue m_queue{"com.corvane.island.attachment-previews"};
    Lifetime m_lifetime;
};

} // namespace corvane
