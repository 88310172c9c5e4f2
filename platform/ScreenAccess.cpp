#include "platform/ScreenAccess.h"

#include <cstdlib>

namespace corvane {

bool screenCaptureAllowed(std::string_view platformName, std::string_view waylandDisplay)
{
    if (platformName.starts_with("xcb") || platformName.starts_with("offscreen"))
        return true;
    if (platformName.starts_with("wayland"))
        return false;
    return waylandDisplay.empty();
}

bool sessionMayReadScreen(std::string_view platformName)
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return screenCaptureAllowed(platformName, wayland ? wayland : "");
}

bool screenCaptureAllowedByEnvironment()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::string_view name = platform ? platform : "";
    // "xcb:option" or a fallback list "wayland;xcb": the first platform is tried first.
    return sessionMayReadScreen(name.substr(0, name.find_first_of(":;")));
}

} // namespace corvane
