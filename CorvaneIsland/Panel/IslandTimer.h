#pragma once
// One of the island's timers on the scheduler: started, stopped, and valid
// while it will still fire. Starting again replaces the pending firing. The
// work runs on the scheduler's thread (the main thread). A repeating timer
// rearms itself before its work runs, so the work may stop it.

#include "platform/Scheduler.h"

#include <functional>

namespace corvane {

class IslandTimer {
public:
    explicit IslandTimer(Scheduler& scheduler) : m_scheduler(scheduler) {}
    ~IslandTimer() { invalidate(); }
    IslandTimer(const IslandTimer&) = delete;
    IslandTimer& operator=(const IslandTimer&) = delete;

    void start(Scheduler::Duration interval, std::function<void()> work, bool repeats = false);
    void invalidate();
    bool isValid() const { return m_id != 0; }
    Scheduler::Duration interval() const { return m_interval; }

private:
    void arm();

    Scheduler& m_scheduler;
    TimerId m_id = 0;
    Scheduler::Duration m_interval{0};
    bool m_repeats = false;
    std::function<void()> m_work;
};

} // namespace corvane
