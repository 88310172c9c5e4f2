/*
 * Finds out whether a work link can still be refreshed and remembers the answer by bookmark for
 * five seconds. A fresh answer completes within the call. Otherwise the refresh runs on the queue,
 * and the main thread stores the result before passing it on.
 */
#include "CorvaneIsland/Panel/WorkFileAvailability.h"

#include "island-core/FileReference.h"

#include <chrono>

namespace corvane {

namespace {
constexpr std::chrono::seconds kFreshFor{5};
constexpr std::size_t kMaxAnswers = 64;
} // namespace

WorkFileAvailability::WorkFileAvailability(const Scheduler& clock) : m_clock(clock) {}

WorkFileAvailability::~WorkFileAvailability()
{
    m_lifetime.end();
}

void WorkFileAvailability::check(const WorkLink& link, std::function<void(bool)> completion)
{
    const auto found = m_cache.find(link.bookmark);
    if (found != m_cache.end() && m_clock.now() - found->second.time < kFreshFor) {
        completion(found->second.available);
        return;
    }
    Lifetime::Token alive = m_lifetime.token();
    m_queue.post([this, alive, link, completion = std::move(completion)] {
        bool available = false;
        try {
            FileReference::refreshedWorkLink(link);
            available = true;
        } catch (const std::exception&) {
            available = false;
        }
        postToMain([this, alive, bookmark = link.bookmark, available, completion] {
            // After destruction neither the cache nor the caller's completion is touched.
            if (alive.expired())
                return;
            store(bookmark, available);
            completion(available);
        });
    });
}

void WorkFileAvailability::store(const QByteArray& bookmark, bool available)
{
    // Tested before the insert, so the map can reach 65 bookmarks before a later store empties it.
    if (m_cache.size() > kMaxAnswers)
        m_cache.clear();
    m_cache[bookmark] = Cached{available, m_clock.now()};
}

} // namespace corvane
