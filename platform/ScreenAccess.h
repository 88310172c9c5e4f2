#pragma once
// Where the pixels of other windows come from, and whether this session may
// read them. On X11 every client may read the screen and the offscreen
// platform has nothing to hide. In a Wayland session (a compositor display is
// set) no client reads the screen directly, not even through XWayland, whose
// root window holds only X11 windows: frames come from the desktop's
// screenshot portal, and access is granted when that portal is there and
// answers, and its permission store keeps no refusal for this application.

#include "platform/Error.h"

#include <chrono>
#include <string_view>

namespace corvane {

// A check that got no answer in time from the desktop's screenshot portal (or
// its permission store) fails with this error rather than answering "not
// granted": the portal is there but hung, which no permission setting mends.
inline constexpr std::string_view kScreenAccessErrorDomain = "ScreenAccess";
inline constexpr int kPortalSilentCode = 1;
// The text the user sees for it, the same as for a capture that timed out.
inline constexpr const char* kScreenshotTimedOutText = "系统截图响应超时，本次操作已停止。请检查权限后重试。";
inline Error portalSilentError()
{
    return Error(std::string(kScreenAccessErrorDomain), kPortalSilentCode, kScreenshotTimedOutText);
}
inline bool isPortalSilent(const Error& error) { return error.is(kScreenAccessErrorDomain, kPortalSilentCode); }

enum class ScreenReading {
    direct, // X11 or offscreen: read the screens through Qt
    portal, // a Wayland session: ask the screenshot portal
};

// For the given Qt platform name ("xcb", "offscreen", "wayland", or empty for
// Qt's default) and WAYLAND_DISPLAY's value.
ScreenReading screenReadingFor(std::string_view platformName, std::string_view waylandDisplay);

// This session's source for the given Qt platform name (WAYLAND_DISPLAY read
// from the environment).
ScreenReading sessionScreenReading(std::string_view platformName);

// How long the portal's questions of one check may take together: long
// enough for the bus to start the portal on first use.
inline constexpr std::chrono::milliseconds kPortalCheckBudget{6000};

// Whether this session may read the screen now: always for direct reading;
// for the portal, whether it is on the session bus and answers, and no
// refusal is kept for us (blocks meanwhile, at most budget, each question at
// most three seconds). Throws portalSilentError() when the portal or its
// permission store is on the bus but does not answer in time. Any thread
// that may use the session bus.
bool sessionMayReadScreen(std::string_view platformName,
                          std::chrono::milliseconds budget = kPortalCheckBudget);

// The same for the platform QT_QPA_PLATFORM asks for ("xcb:option" and
// fallback lists "wayland;xcb" count by their first platform).
bool screenCaptureAllowedByEnvironment(std::chrono::milliseconds budget = kPortalCheckBudget);

} // namespace corvane
