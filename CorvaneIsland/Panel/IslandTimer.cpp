/*
 * Keeps one scheduler entry per timer, with an id of 0 meaning that nothing is pending, and reads
 * the live pointer through Qt. Starting cancels the old entry before arming a new one. A firing
 * clears the id before the work runs, so isValid() is already false inside one-shot work.
 */
#include "CorvaneIsland/Panel/IslandTimer.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>

#include "CorvaneIsland/Panel/IslandPointer.h"
#include "CorvaneIsland/Runtime/IslandScreens.h"

namespace corvane {

void IslandTimer::start(Scheduler::Duration interval, std::function<void()> work, bool repeats)
{
    invalidate();
    m_interval = interval;
    m_repeats = repeats;
    m_work = std::move(work);
    arm();
}

void IslandTimer::arm()
{
    m_id = m_scheduler.schedule(m_interval, [this] {
        m_id = 0;
        auto work = m_work; // the work may restart or invalidate this timer
        if (m_repeats)
            arm();
        if (work)
            work();
    });
}

void IslandTimer::invalidate()
{
    if (m_id != 0)
        m_scheduler.cancel(m_id);
    m_id = 0;
}

QPointF QtIslandPointer::location() const
{
    return islandPointFromQt(QCursor::pos(), primaryScreenHeight());
}

Qt::MouseButtons QtIslandPointer::pressedButtons() const
{
    return QGuiApplication::mouseButtons();
}

double QtIslandPointer::uptime() const
{
    // Started by the first call, so only differences between readings mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

} // namespace corvane
