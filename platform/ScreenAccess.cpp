#include "platform/ScreenAccess.h"

namespace corvane {

bool screenCaptureAllowed(std::string_view platformName, std::string_view waylandDisplay)
{
    if (platformName.starts_with("xcb") || platformName.starts_with("offscreen"))
        return true;
    if (platformName.starts_with("wayland"))
        return false;
    return waylandDisplay.empty();
}

} // namespace corvane
