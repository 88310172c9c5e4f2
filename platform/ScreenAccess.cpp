#include "platform/ScreenAccess.h"

#include "platform/ScreenshotPortal.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace corvane {

namespace {

// Long enough for the bus to start the portal on first use.
constexpr std::chrono::milliseconds kPortalQuestionTimeout{3000};

std::string_view firstPlatform(std::string_view name) { return name.substr(0, name.find_first_of(":;")); }

} // namespace

ScreenReading screenReadingFor(std::string_view platformName, std::string_view waylandDisplay)
{
    const std::string_view platform = firstPlatform(platformName);
    if (platform.starts_with("offscreen"))
        return ScreenReading::direct;
    // Under a Wayland compositor XWayland's root window shows X11 windows only,
    // so an xcb client needs the portal as much as a Wayland one.
    if (!waylandDisplay.empty() || platform.starts_with("wayland"))
        return ScreenReading::portal;
    return ScreenReading::direct;
}

ScreenReading sessionScreenReading(std::string_view platformName)
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return screenReadingFor(platformName, wayland ? wayland : "");
}

bool sessionMayReadScreen(std::string_view platformName, std::chrono::milliseconds budget)
{
    if (sessionScreenReading(platformName) == ScreenReading::direct)
        return true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + budget;
    // What is left of the budget for the next question; none left is silence.
    auto timeout = [deadline] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw portalSilentError();
        return std::min(left, kPortalQuestionTimeout);
    };
    using Reply = ScreenshotPortal::Reply;
    const Reply present = ScreenshotPortal::answers(QString(), timeout());
    if (present == Reply::silent)
        throw portalSilentError();
    if (present == Reply::no)
        return false;
    // A desktop that asked the user keeps the answer; a kept refusal makes
    // every screenshot fail at once, so it counts as not granted.
    const Reply refused = ScreenshotPortal::storedRefusal(QString(), timeout());
    if (refused == Reply::silent)
        throw portalSilentError();
    return refused == Reply::no;
}

bool screenCaptureAllowedByEnvironment(std::chrono::milliseconds budget)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return sessionMayReadScreen(platform ? platform : "", budget);
}

} // namespace corvane
