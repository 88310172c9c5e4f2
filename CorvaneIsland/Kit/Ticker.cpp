/*
 * Repeats a callback by scheduling one delayed call at a time, the next only after the tick
 * answered true. A non-zero m_pending means a call is outstanding.
 */
#include "CorvaneIsland/Kit/Ticker.h"

namespace corvane {

Ticker::Ticker(Scheduler& scheduler, Scheduler::Duration interval, std::function<bool()> tick)
    : m_scheduler(scheduler), m_interval(interval), m_tick(std::move(tick))
{
}

Ticker::~Ticker()
{
    m_lifetime.end();
    stop();
}

void Ticker::start()
{
    if (!running())
        arm();
}

void Ticker::stop()
{
    if (m_pending != 0) {
        m_scheduler.cancel(m_pending);
        m_pending = 0;
    }
}

void Ticker::arm()
{
    Lifetime::Token alive = m_lifetime.token();
    m_pending = m_scheduler.schedule(m_interval, [this, alive] {
        if (alive.expired())
            return;
        // Cleared before the tick so that start() inside it can arm a new call, which the check
        // below then leaves alone.
        m_pending = 0;
        bool again = m_tick && m_tick();
        // The tick may have destroyed this ticker or restarted it.
        if (again && !alive.expired() && m_pending == 0)
            arm();
    });
}

} // namespace corvane
