/*
 * Runs work once after a delay, either on Qt timers or on a clock moved by hand. In both
 * schedulers a map from id to pending work decides what is still open: an entry leaves it before
 * its work starts, so cancel() succeeds only for work that has not begun. Ids count up from 1,
 * which leaves 0 free to mean no timer, and a negative delay counts as zero.
 */
#include "platform/Scheduler.h"

#include <QDebug>
#include <QObject>
#include <QTimer>

#include <exception>
#include <unordered_map>

namespace corvane {

namespace {

void runGuarded(const std::function<void()>& work)
{
    // No exception may cross the event loop.
    try {
        work();
    } catch (const std::exception& e) {
        qCritical("Scheduled work threw: %s", e.what());
    } catch (...) {
        qCritical("Scheduled work threw an unknown exception");
    }
}

} // namespace

struct QtScheduler::Impl {
    QObject context;                               // parent of the timers
    std::unordered_map<TimerId, QTimer*> pending;  // owner thread only
    TimerId next = 1;
};

QtScheduler::QtScheduler()
    : m_impl(std::make_unique<Impl>())
{
}

QtScheduler::~QtScheduler() = default; // the context deletes pending timers

TimerId QtScheduler::schedule(Duration delay, std::function<void()> work)
{
    const TimerId id = m_impl->next++;
    auto* timer = new QTimer(&m_impl->context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(std::max(delay, Duration::zero()));
    Impl* impl = m_impl.get();
    // impl can be captured as a raw pointer because the context inside it owns the timer: once the
    // scheduler is gone, no timeout can arrive.
    QObject::connect(timer, &QTimer::timeout, &impl->context, [impl, id, timer, work = std::move(work)]() mutable {
        // The work may destroy this scheduler: take everything needed first and
        // detach the timer so the scheduler's teardown cannot delete it mid-signal.
        std::function<void()> local = std::move(work);
        impl->pending.erase(id);
        timer->setParent(nullptr);
        timer->deleteLater();
        runGuarded(local);
    });
    m_impl->pending.emplace(id, timer);
    timer->start();
    return id;
}

bool QtScheduler::cancel(TimerId id)
{
    const auto it = m_impl->pending.find(id);
    if (it == m_impl->pending.end())
        return false;
    QTimer* timer = it->second;
    m_impl->pending.erase(it);
    timer->stop();
    timer->deleteLater();
    return true;
}

Scheduler::Duration QtScheduler::now() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

TimerId ManualScheduler::schedule(Duration delay, std::function<void()> work)
{
    const TimerId id = m_next++;
    m_pending.emplace(id, Entry{m_now + std::max(delay, Duration::zero()), std::move(work)});
    return id;
}

bool ManualScheduler::cancel(TimerId id)
{
    return m_pending.erase(id) > 0;
}

void ManualScheduler::advance(Duration by)
{
    // With work due at 5 and 12, advance(10) from 0 runs the first with now() at 5, leaves the
    // second pending and ends at 10.
    const Duration target = m_now + std::max(by, Duration::zero());
    for (;;) {
        // Earliest due first; equal times in the order scheduled (ids rise).
        auto due = m_pending.end();
        // Searched afresh in each round, since the work just run may have scheduled or cancelled
        // entries.
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->second.due <= target && (due == m_pending.end() || it->second.due < due->second.due))
                due = it;
        }
        if (due == m_pending.end())
            break;
        m_now = std::max(m_now, due->second.due);
        // Taken out of the map before it runs: if the work throws, its entry is already gone and
        // the clock stays at its due time.
        std::function<void()> work = std::move(due->second.work);
        m_pending.erase(due);
        work();
    }
    m_now = target;
}

} // namespace corvane
