// The result panel's countdown: ticks every 50 ms on the scheduler, pauses
// while the pointer rests on the body (not the arrow strip), while a setup
// runs and while a split waits; a waiting split also holds off expiry.

#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"

#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"

#include <QJsonObject>

namespace corvane {

// Seconds on the scheduler's own clock, the one the ticks are armed on, so the lifetime arithmetic
// and the 50 ms ticks share one time base.
double ResultPanelController::uptime() const
{
    return std::chrono::duration<double>(m_env.scheduler->now()).count();
}

bool ResultPanelController::pointerOverBody() const
{
    if (!m_panel)
        return false;
    const QRectF f = frame();
    const QPointF p = m_env.pointer();
    // With y upwards the arrow strip is the top of the frame, so shortening the height leaves it
    // out: a 228-point panel at y = 100 has its body from 100 up to, but not including, 320.
    const double height = std::max(f.height() - kResultArrowStrip, 0.0);
    return p.x() >= f.x() && p.x() < f.x() + f.width() && p.y() >= f.y() && p.y() < f.y() + height;
}

bool ResultPanelController::splitPending() const
{
    return m_task && m_task->pendingOCRSplit.has_value();
}

std::set<NotificationLifetime::PauseReason> ResultPanelController::derivedReasons() const
{
    std::set<NotificationLifetime::PauseReason> reasons;
    if (pointerOverBody())
        reasons.insert(NotificationLifetime::PauseReason::hover);
    if (m_setupToken)
        reasons.insert(NotificationLifetime::PauseReason::setup);
    if (splitPending())
        reasons.insert(NotificationLifetime::PauseReason::splitReview);
    return reasons;
}

// May be called again while the countdown runs; it then only refreshes the state and arms no
// second chain of ticks.
void ResultPanelController::startTimer()
{
    if (m_timerRunning) {
        synchronizeCountdown();
        return;
    }
    // The reasons go in before the start is marked, so a countdown that begins paused gets no
    // runningSince and uses up no time.
    m_lifetime.replaceReasons(derivedReasons(), uptime());
    const double now = uptime();
    if (!m_lifetime.started) {
        m_lifetime.started = true;
        if (m_lifetime.reasons.empty())
            m_lifetime.runningSince = now;
    }
    sendTimer();
    m_timerRunning = true;
    scheduleTick();
    synchronizeCountdown();
}

void ResultPanelController::scheduleTick()
{
    const Lifetime::Token alive = m_controllerLifetime.token();
    const std::uint64_t generation = m_generation;
    m_timer = m_env.scheduler->schedule(std::chrono::milliseconds(50), [this, alive, generation] {
        // The token is tested first, as the members may be gone once it has expired; the
        // generation turns away ticks armed for an earlier panel.
        if (alive.expired() || generation != m_generation || !m_timerRunning)
            return;
        // Armed before synchronizing, because that call can end in finish(); arming afterwards
        // would set a new tick for a panel that has just finished.
        scheduleTick();
        synchronizeCountdown();
    });
}

void ResultPanelController::synchronizeCountdown()
{
    if (!m_panel || !m_lifetime.started)
        return;
    const double now = uptime();
    // Written as a negated comparison, so a remaining time that is not a number counts as expired
    // too.
    if (!splitPending() && !(m_lifetime.remaining(now) > 0)) {
        // A copy keeps the callable alive while it runs, even if it replaces m_onExpire.
        const std::function<void()> expire = m_onExpire;
        if (expire)
            expire();
        finish(Action::dismiss);
        return;
    }
    const bool wasPaused = m_lifetime.paused();
    m_lifetime.replaceReasons(derivedReasons(), now);
    // One reason taking over from another changes nothing for the page; a message goes out when
    // the countdown stops or resumes.
    if (m_lifetime.paused() == wasPaused)
        return;
    if (!m_lifetime.paused())
        send({{"type", "interactionReset"}});
    sendTimer();
}

void ResultPanelController::sendTimer()
{
    const double now = uptime();
    send({{"type", "timer"},
          {"duration", m_lifetime.duration},
          {"remaining", clampedRemaining(m_lifetime.remaining(now))},
          {"paused", m_lifetime.paused()},
          {"creating", m_setupToken.has_value()},
          {"reduceMotion", m_env.reduceMotion()}});
}

} // namespace corvane
