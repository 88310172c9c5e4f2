#pragma once
// Whether the X display the windows will be shown on can be reached, asked
// before the application object exists: Qt ends the process with an abort
// when it cannot open its window system, which leaves a host nothing to show.
//
// Only the xcb platform is checked (X11, and XWayland in a Wayland session),
// and only where Qt will surely pick it: QT_QPA_PLATFORM is exactly "xcb", or
// it is unset outside a Wayland session and no "-platform" argument is given.
// Offscreen and every other choice are Qt's own to report.
//
// Any thread; connects to the display once and disconnects.

#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The display Qt's xcb platform would open: DISPLAY's value, "" when unset;
// nothing when another platform will be used.
std::optional<std::string> displayToCheck(const std::vector<std::string>& arguments);

// The fatal start-up message (Chinese, as the host shows it) when the display
// to check cannot be opened: it names the cause (DISPLAY unset, or which
// display refused) and the ways to run; nothing when it opens or when no
// display is to be checked.
std::optional<std::string> unreachableDisplayMessage(const std::vector<std::string>& arguments);

} // namespace corvane
