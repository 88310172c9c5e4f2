#pragma once
// The shelf's preview cache. Resolves a shelf item to its file and stamps the
// file's version on a file queue, asks the generator for a thumbnail, caches
// images by path and version, merges requests for the same item and file state
// while one is running, remembers failures for 30 seconds, and drops every
// result of an older generation (clear() starts a new one).
//
// The default generator looks in the freedesktop thumbnail cache first, then
// reads the image itself (QImageReader), then the first page of a PDF.
//
// Main thread only for load() and clear(); completions run on the main thread,
// at most once, and not at all when their result is dropped.

#include "CorvaneIsland/Shelf/ShelfFileVersion.h"
#include "island-core/ShelfItem.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"
#include "platform/Scheduler.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class FileShelfStore;
class ShelfPreviewView;

struct ShelfPreviewState {
    enum class Kind { unavailable, available, noPreview };
    Kind kind = Kind::noPreview;
    QString message; // unavailable only: why

    static ShelfPreviewState unavailable(QString why) { return {Kind::unavailable, std::move(why)}; }
    static ShelfPreviewState available() { return {Kind::available, {}}; }
    static ShelfPreviewState noPreview() { return {Kind::noPreview, {}}; }
};

class ShelfThumbnails : public QObject {
    Q_OBJECT
public:
    // Answers once, on any thread, with an image or none.
    using Done = std::function<void(std::optional<QImage>)>;
    // Makes a thumbnail of the file at path, about 360 pixels; runs done once.
    using Generator = std::function<void(const QString& path, Done done)>;
    using Completion = std::function<void(const ShelfPreviewState&)>;

    static constexpr int kCacheLimit = 120;
    static constexpr int kFailureLimit = 120;
    static constexpr Scheduler::Duration kFailureMemory{30'000};
    static constexpr int kFallbackPixels = 360;

    // clock: the time failures are remembered by. generator: empty for the
    // system's (freedesktop cache, then the fallback on the preview queue).
    explicit ShelfThumbnails(Scheduler& clock, Generator generator = {});
    ~ShelfThumbnails() override;

    void load(const ShelfItem& item, FileShelfStore& store, ShelfPreviewView* view, Completion completion);
    void clear();

    int generation() const { return m_generation; }
    std::size_t pendingCount() const { return m_pending.size(); }
    std::size_t failureCount() const { return m_failures.size(); }
    bool cached(const QString& imageKey) const { return m_cache.contains(imageKey); }

    // Runs what the file and preview queues hold (tests).
    void drainQueues();

    // The freedesktop thumbnail of a file, when the cache holds one made
    // for its current modification time.
    static std::optional<QImage> cachedDesktopThumbnail(const QString& path);
    // Without the desktop cache: the image itself, at most 360 pixels on its
    // long side, else the first page of a PDF (".pdf", ".ai", ".ait").
    static std::optional<QImage> fallback(const QString& path);
    static QString imageKey(const QString& path, const ShelfFileVersion& version);

private:
    using Waiter = std::function<void(std::optional<QImage>, const ShelfPreviewState&)>;
    struct RequestKey {
        std::string id;
        QString path;
        std::optional<QByteArray> bookmark;
        std::optional<std::string> identity;
        int generation = 0;
        ShelfFileVersion version;

        auto tie() const
        {
            return std::tie(id, path, bookmark, identity, generation, version.identity, version.byteCount,
                            version.modifiedSeconds, version.modifiedNanoseconds, version.changedSeconds,
                            version.changedNanoseconds);
        }
        bool operator<(const RequestKey& other) const { return tie() < other.tie(); }
    };

    void resolved(const RequestKey& key, Waiter waiter);
    void generated(const RequestKey& key, std::optional<QImage> image);
    void finish(const RequestKey& key, std::optional<QImage> image, const ShelfPreviewState& state);

    Lifetime m_lifetime; // first, so it ends after the members below
    Scheduler& m_clock;
    Generator m_generator;
    QCache<QString, QImage> m_cache;
    std::map<RequestKey, std::vector<Waiter>> m_pending;
    std::map<QString, Scheduler::Duration> m_failures;
    int m_generation = 0;
    std::unique_ptr<SerialQueue> m_fileQueue;
    std::unique_ptr<SerialQueue> m_fallbackQueue;
};

} // namespace corvane
