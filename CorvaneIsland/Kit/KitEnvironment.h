#pragma once
// What the kit's widgets take from outside: the scheduler behind every delay and
// animation (its clock is the animations' media clock), the accessibility
// options, and the one hover hint of the island. main() may install its own;
// tests install a ManualScheduler and fixed settings. Main thread only.

#include "platform/Scheduler.h"

namespace corvane {

class AccessibilitySettings;
class WorkFileTooltip;

struct KitEnvironment {
    Scheduler* scheduler = nullptr;
    AccessibilitySettings* accessibility = nullptr;
    WorkFileTooltip* hints = nullptr;

    // Seconds of the scheduler's monotonic clock.
    double mediaSeconds() const { return static_cast<double>(scheduler->now().count()) / 1000.0; }

    // The environment widgets get when none is passed: the one installed, else
    // a Qt scheduler, the desktop's settings and a hint window made on first use
    // (kept for the life of the process).
    static KitEnvironment standard();
    // Replaces the standard environment for widgets created from now on.
    static void install(const KitEnvironment& environment);
    // Forgets the installed environment; the next standard() makes the defaults.
    static void uninstall();
};

} // namespace corvane
