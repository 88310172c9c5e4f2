/*
 * Works out from four environment values whether Qt should run on xcb, then applies that to the
 * process. The outcome is a platform, a warning or neither, never both. A variable set to an empty
 * string counts as unset throughout.
 */
#include "platform/SessionPlatform.h"

#include <cstdlib>
#include <string_view>

namespace corvane {

namespace {

bool set(const char* value) { return value != nullptr && *value != '\0'; }

} // namespace

SessionPlatformChoice chooseSessionPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* display,
                                            const char* sessionType)
{
    // An explicit choice (offscreen in tests, a user's own) stands.
    if (set(qpaPlatform))
        return {};
    const bool wayland = set(waylandDisplay) || (set(sessionType) && std::string_view(sessionType) == "wayland");
    if (!wayland)
        return {};
    if (set(display))
        return {"xcb", {}};
    return {{}, kNoXWaylandWarning};
}

std::string applySessionPlatform()
{
    const SessionPlatformChoice choice = chooseSessionPlatform(std::getenv("QT_QPA_PLATFORM"),
                                                               std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                                                               std::getenv("XDG_SESSION_TYPE"));
    // The overwrite flag matters when QT_QPA_PLATFORM exists but is empty: that counts as unset
    // above, and setenv would otherwise keep the empty value.
    if (!choice.platform.empty())
        ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    return choice.warning;
}

} // namespace corvane
