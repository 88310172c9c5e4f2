/*
 * Turns shelf items into preview images while file work stays off the main thread. load() starts
 * on the main thread, the file queue resolves the item, and resolved() takes over on the main
 * thread: it joins a running request, answers from the cache or a remembered failure, or calls the
 * generator. generated() records the outcome and finish() hands it to the waiters. The maps, cache
 * and generation number have no lock, so callbacks from other threads must return through
 * postToMain before using them.
 */
#include "CorvaneIsland/Shelf/ShelfThumbnails.h"

#include "CorvaneIsland/Kit/FilePreview.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"
#include "CorvaneIsland/Shelf/ShelfPreviewView.h"
#include "CorvaneIsland/Shelf/ShelfLook.h"
#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"

#include <QFileInfo>
#include <QUrl>

#include <cassert>

namespace corvane {

ShelfThumbnails::ShelfThumbnails(Scheduler& clock, Generator generator)
    : m_clock(clock), m_generator(std::move(generator)), m_cache(kCacheLimit),
      m_fileQueue(std::make_unique<SerialQueue>("com.corvane.island.shelf-reference")),
      m_fallbackQueue(std::make_unique<SerialQueue>("com.corvane.island.shelf-previews"))
{
    if (!m_generator) {
        SerialQueue* queue = m_fallbackQueue.get();
        m_generator = [queue](const QString& path, Done done) {
            queue->post([path, done = std::move(done)] {
                std::optional<QImage> image = cachedDesktopThumbnail(path);
                if (!image)
                    image = fallback(path);
                done(std::move(image));
            });
        };
    }
}

ShelfThumbnails::~ShelfThumbnails()
{
    // The queues finish what they hold before this object's fields go; their
    // results find this object gone on the main queue and are dropped.
    m_fileQueue.reset();
    m_fallbackQueue.reset();
}

QString ShelfThumbnails::imageKey(const QString& path, const ShelfFileVersion& version)
{
    // The version is part of the key, so a file whose version component changes misses its old
    // image and its old failure alike.
    return path + "|" + QString::fromStdString(version.cacheComponent());
}

void ShelfThumbnails::load(const ShelfItem& item, FileShelfStore& store, ShelfPreviewView* view, Completion completion)
{
    assert(isMainThread());
    if (view != nullptr)
        view->setImage(IslandGlyph::image("doc", kShelfGlyphStroke));
    const int generation = m_generation;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<ShelfPreviewView> weakView(view);
    Waiter waiter = [this, alive, weakView, generation, completion = std::move(completion)](
                        std::optional<QImage> image, const ShelfPreviewState& state) {
        // The token must be tested first, since reading m_generation needs a living object. A view
        // that is null, destroyed or taken out of its parent gets neither image nor completion.
        if (alive.expired() || m_generation != generation || weakView.isNull()
            || weakView->parentWidget() == nullptr)
            return;
        if (image)
            weakView->setThumbnail(*image);
        else if (state.kind == ShelfPreviewState::Kind::unavailable)
            weakView->setImage(IslandGlyph::image("exclamationmark.triangle", kShelfGlyphStroke));
        if (completion)
            completion(state);
    };
    // The item is copied into the job, but the store is held by reference and must outlive it.
    m_fileQueue->post([this, alive, item, &store, generation, waiter = std::move(waiter)]() mutable {
        RequestKey key;
        try {
            const QUrl url = store.resolve(item);
            key.version = ShelfFileVersion::read(url);
            key.path = url.toLocalFile();
        } catch (const std::exception& error) {
            // A file that can't be resolved has no complete key, so its waiter is called directly,
            // bypassing m_pending and the failure memory.
            const QString message = QString::fromStdString(describeFailure(error));
            postToMain([waiter = std::move(waiter), message] {
                waiter(std::nullopt, ShelfPreviewState::unavailable(message));
            });
            return;
        }
        key.id = item.id;
        key.bookmark = item.bookmark;
        key.identity = item.identity;
        key.generation = generation;
        postToMain([this, alive, key, waiter = std::move(waiter)]() mutable {
            if (!alive.expired())
                resolved(key, std::move(waiter));
        });
    });
}

void ShelfThumbnails::resolved(const RequestKey& key, Waiter waiter)
{
    if (key.generation != m_generation)
        return;
    auto pending = m_pending.find(key);
    // Two loads with equal keys share one generator run: the second only adds its waiter to the
    // list.
    if (pending != m_pending.end()) {
        pending->second.push_back(std::move(waiter));
        return;
    }
    // The waiter is registered before the lookups below because finish() finds its callers through
    // m_pending.
    m_pending[key].push_back(std::move(waiter));
    const QString imageKey = ShelfThumbnails::imageKey(key.path, key.version);
    if (const QImage* image = m_cache.object(imageKey)) {
        // The image is passed as a copy sharing its pixels, so a completion may clear the cache
        // without harm.
        finish(key, *image, ShelfPreviewState::available());
        return;
    }
    auto failure = m_failures.find(imageKey);
    // A failure noted at second 10 still answers at second 39; at second 40 the difference is no
    // longer below the limit and the generator runs again.
    if (failure != m_failures.end() && m_clock.now() - failure->second < kFailureMemory) {
        finish(key, std::nullopt, ShelfPreviewState::noPreview());
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    m_generator(key.path, [this, alive, key](std::optional<QImage> image) {
        postToMain([this, alive, key, image = std::move(image)]() mutable {
            if (!alive.expired())
                generated(key, std::move(image));
        });
    });
}

void ShelfThumbnails::generated(const RequestKey& key, std::optional<QImage> image)
{
    // A key no longer pending was already answered, so a second answer from the generator is
    // ignored.
    if (key.generation != m_generation || m_pending.find(key) == m_pending.end())
        return;
    const QString imageKey = ShelfThumbnails::imageKey(key.path, key.version);
    // A null image counts as a failure, just like no image.
    if (image && !image->isNull()) {
        // QCache owns the pointer. Each insert has the default cost of 1, so kCacheLimit counts
        // images.
        m_cache.insert(imageKey, new QImage(*image));
        finish(key, std::move(image), ShelfPreviewState::available());
        return;
    }
    // Expired entries aren't removed one by one; the whole map is emptied when a new failure finds
    // more than 120 in it.
    if (static_cast<int>(m_failures.size()) > kFailureLimit)
        m_failures.clear();
    m_failures[imageKey] = m_clock.now();
    finish(key, std::nullopt, ShelfPreviewState::noPreview());
}

void ShelfThumbnails::finish(const RequestKey& key, std::optional<QImage> image, const ShelfPreviewState& state)
{
    if (key.generation != m_generation)
        return;
    std::vector<Waiter> waiters;
    if (auto found = m_pending.find(key); found != m_pending.end()) {
        // The list leaves m_pending before any waiter runs, so a completion may call load() or
        // clear() without changing the list being walked.
        waiters = std::move(found->second);
        m_pending.erase(found);
    }
    for (Waiter& waiter : waiters)
        waiter(image, state);
}

void ShelfThumbnails::clear()
{
    assert(isMainThread());
    // Work already queued still runs, but it carries the old number and its result is dropped.
    // Waiters in m_pending are discarded uncalled.
    ++m_generation;
    m_pending.clear();
    m_cache.clear();
    m_failures.clear();
}

void ShelfThumbnails::drainQueues()
{
    // Preview jobs are queued only after resolved() has run on the main thread, so draining the
    // file queue alone doesn't bring them about.
    m_fileQueue->drain();
    m_fallbackQueue->drain();
}

std::optional<QImage> ShelfThumbnails::cachedDesktopThumbnail(const QString& path)
{
    return FilePreview::cachedThumbnail(path);
}

std::optional<QImage> ShelfThumbnails::fallback(const QString& path)
{
    const QSize box(kFallbackPixels, kFallbackPixels);
    if (auto image = FilePreview::decodedImage(path, box))
        return image;
    // Lower case lets "Plan.PDF" match. Other extensions stop here, without an attempt to read a
    // PDF page.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != "pdf" && extension != "ai" && extension != "ait")
        return std::nullopt;
    return FilePreview::firstPdfPage(path, box);
}

} // namespace corvane
