#pragma once
// Delayed work with cancellable handles. The Qt implementation runs callbacks
// on the thread that owns it (the main thread) from its event loop; the manual
// implementation runs them only when a test advances its clock, so time-outs of
// seconds are tested without sleeping.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace corvane {

using TimerId = std::uint64_t; // 0 is never a valid id

class Scheduler {
public:
    using Duration = std::chrono::milliseconds;
    virtual ~Scheduler() = default;
    // Runs work once after delay. Returns a handle for cancel().
    virtual TimerId schedule(Duration delay, std::function<void()> work) = 0;
    // Returns true when the work was pending and will now never run.
    virtual bool cancel(TimerId id) = 0;
    // Monotonic time since an arbitrary origin.
    virtual Duration now() const = 0;
};

// Owner thread only. Pending work is dropped when destroyed.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    TimerId schedule(Duration delay, std::function<void()> work) override;
    bool cancel(TimerId id) override;
    Duration now() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Single-threaded; for tests.
class ManualScheduler final : public Scheduler {
public:
    TimerId schedule(Duration delay, std::function<void()> work) override;
    bool cancel(TimerId id) override;
    Duration now() const override { return m_now; }
    // Moves time forward, running due work in time order, equal times in the
    // order scheduled (work scheduled by running work runs too if it falls due
    // within the step). While work runs, now() is its due time. Exceptions
    // from work propagate to the caller.
    void advance(Duration by);
    std::size_t pendingCount() const { return m_pending.size(); }

private:
    struct Entry {
        Duration due;
        std::function<void()> work;
    };
    Duration m_now{0};
    TimerId m_next = 1;
    std::map<TimerId, Entry> m_pending;
};

} // namespace corvane
