#pragma once
// A repeating tick on a Scheduler, for animations that tests step by hand.
// Main thread only. The tick may stop or even destroy its own Ticker.

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"

#include <functional>
#include <memory>

namespace corvane {

class Ticker {
public:
    // tick answers whether to keep ticking.
    Ticker(Scheduler& scheduler, Scheduler::Duration interval, std::function<bool()> tick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    void start(); // no-op while running
    void stop();
    bool running() const { return m_pending != 0; }

private:
    void arm();

    Scheduler& m_scheduler;
    Scheduler::Duration m_interval;
    std::function<bool()> m_tick;
    TimerId m_pending = 0;
    Lifetime m_lifetime;
};

} // namespace corvane
