#include "CorvaneIsland/Kit/KitEnvironment.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"

#include <optional>

namespace corvane {

namespace {

std::optional<KitEnvironment>& installed()
{
    static std::optional<KitEnvironment> environment;
    return environment;
}

} // namespace

KitEnvironment KitEnvironment::standard()
{
    if (!installed()) {
        // Never freed: their timers and windows must not outlive the application
        // object in static destruction.
        KitEnvironment env;
        env.scheduler = new QtScheduler();
        env.accessibility = new SystemAccessibilitySettings();
        env.hints = new WorkFileTooltip(*env.scheduler);
        installed() = env;
    }
    return *installed();
}

void KitEnvironment::install(const KitEnvironment& environment)
{
    installed() = environment;
}

void KitEnvironment::uninstall()
{
    installed().reset();
}

} // namespace corvane
