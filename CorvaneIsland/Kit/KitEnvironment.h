#pragma once
// What the kit's widgets take from outside: the scheduler behind every delay and
// animation (its clock is the animations' media clock), the accessibility
// options, and the one hover hint of the island. Whoever builds the island
// (main, or a test fixture with a ManualScheduler and fixed settings) makes
// these once and passes them to every widget; nothing is looked up globally.
// Main thread only.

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
};

} // namespace corvane
