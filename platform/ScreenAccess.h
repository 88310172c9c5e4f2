#pragma once
// Where the pixels of other windows come from, and whether this session may
// read them. On X11 every client may read the screen and the offscreen
// platform has nothing to hide. In a Wayland session (a compositor display is
// set) no client reads the screen directly, not even through XWayland, whose
// root window holds only X11 windows: frames come from the desktop's
// screenshot portal, and access is granted when that portal is there and
// answers, and its permission store keeps no refusal for this application.

#include <string_view>

namespace corvane {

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

// Whether this session may read the screen now: always for direct reading;
// for the portal, whether it is on the session bus and answers within a few
// seconds, and no refusal is kept for us (blocks meanwhile). Any thread that may use the session bus.
bool sessionMayReadScreen(std::string_view platformName);

// The same for the platform QT_QPA_PLATFORM asks for ("xcb:option" and
// fallback lists "wayland;xcb" count by their first platform).
bool screenCaptureAllowedByEnvironment();

} // namespace corvane
