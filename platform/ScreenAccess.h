#pragma once
// Whether other windows' pixels can be read. X11 lets every client read the
// screen and the offscreen platform has nothing to hide; under Wayland (without
// XWayland) a client cannot read other windows. Any thread.

#include <string_view>

namespace corvane {

// For the given Qt platform name. An empty name means Qt's default, which is
// Wayland when a Wayland display is set.
bool screenCaptureAllowed(std::string_view platformName, std::string_view waylandDisplay);

// This session's answer for the given Qt platform name (WAYLAND_DISPLAY read
// from the environment).
bool sessionMayReadScreen(std::string_view platformName);

// This session's answer for the platform QT_QPA_PLATFORM asks for, before any
// Qt application exists.
bool screenCaptureAllowedByEnvironment();

} // namespace corvane
