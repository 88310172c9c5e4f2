#pragma once
// Whether a task's linked work file can still be found. Resolving a link
// touches the file system and may be slow, so it runs on a serial queue and
// each answer is remembered for 5 seconds per bookmark: the list is redrawn
// often and must not resolve the same link again and again. Requests in
// flight are not merged. Main thread only; completions run on the main
// thread, at once (fresh answer) or later (never after this object is gone).

#include "island-core/IslandTask.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"
#include "platform/Scheduler.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <memory>

namespace corvane {

class WorkFileAvailability {
public:
    // Answers are aged by the scheduler's clock.
    explicit WorkFileAvailability(const Scheduler& clock);
    ~WorkFileAvailability();

    void check(const WorkLink& link, std::function<void(bool available)> completion);

    std::size_t cachedCount() const { return m_cache.size(); }
    // Waits for the resolutions already started (tests); their answers are
    // then posted to the main thread.
    void drain() { m_queue.drain(); }

private:
    struct Cached {
        bool available = false;
        Scheduler::Duration time{0};
    };
    void store(const QByteArray& bookmark, bool available);

    const Scheduler& m_clock;
    std::map<QByteArray, Cached> m_cache; // main thread only
    SerialQueue m_queue{"com.corvane.island.work-file-availability"};
    Lifetime m_lifetime;
};

} // namespace corvane
