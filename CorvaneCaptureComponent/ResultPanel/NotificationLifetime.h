#pragma once
// The result panel's countdown as a plain value: how long it runs, what holds
// it, and how much was left when it last stopped. Times are seconds on a
// monotonic clock the caller reads; wall-clock time never enters.
//
// Pure value; any thread.

#include <set>
#include <optional>

namespace corvane {

struct NotificationLifetime {
    enum class PauseReason { hover, keyboard, menu, setup, splitReview };

    double duration = 0;
    double interactionGrace = 0; // carried along; nothing reads it
    std::set<PauseReason> reasons;
    bool started = false;
    double storedRemaining = 0;
    std::optional<double> runningSince;

    // A fresh countdown of d seconds (negative or NaN counts as 0), not started.
    static NotificationLifetime fresh(double d);

    double elapsed(double now) const;
    // May be negative.
    double remaining(double now) const;
    bool paused() const { return !started || !reasons.empty(); }

    // Freezes the remaining time when the first reason arrives and runs again
    // from it when the last one goes.
    void replaceReasons(const std::set<PauseReason>& next, double now);

    bool operator==(const NotificationLifetime&) const = default;
};

// remaining clamped below at 0; NaN gives 0.
double clampedRemaining(double remaining);

} // namespace corvane
