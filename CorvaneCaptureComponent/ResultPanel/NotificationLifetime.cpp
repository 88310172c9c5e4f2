/*
 * Keeps a countdown as a stored remainder plus the moment it last began to run, so nothing has to
 * tick. Queries subtract the time since that moment, and pausing folds it into the remainder.
 */
#include "CorvaneCaptureComponent/ResultPanel/NotificationLifetime.h"

#include <cmath>

namespace corvane {

double clampedRemaining(double remaining)
{
    if (std::isnan(remaining) || remaining < 0)
        return 0;
    return remaining;
}

NotificationLifetime NotificationLifetime::fresh(double d)
{
    NotificationLifetime lifetime;
    lifetime.duration = d >= 0 ? d : 0; // NaN fails the test too
    lifetime.storedRemaining = lifetime.duration;
    return lifetime;
}

double NotificationLifetime::elapsed(double now) const
{
    if (!runningSince)
        return 0;
    const double difference = now - *runningSince;
    // A reading earlier than the start counts as no time passed.
    return difference >= 0 ? difference : 0;
}

double NotificationLifetime::remaining(double now) const
{
    return storedRemaining - elapsed(now);
}

void NotificationLifetime::replaceReasons(const std::set<PauseReason>& next, double now)
{
    if (next == reasons)
        return;
    if (!reasons.empty()) {
        reasons = next;
        // Only the last reason's going restarts the clock; swapping one reason for another leaves
        // the remainder frozen.
        if (next.empty() && started)
            runningSince = now;
        return;
    }
    if (!next.empty()) {
        // With 5 s stored, running since 10 and paused at 12, 3 s are kept.
        storedRemaining = clampedRemaining(remaining(now));
        runningSince.reset();
    }
    reasons = next;
}

} // namespace corvane
