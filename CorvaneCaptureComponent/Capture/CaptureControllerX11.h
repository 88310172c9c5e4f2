#pragma once
// The few X11 calls the capture needs beyond Qt: whether a compositing
// manager shows translucent windows, and handing keyboard focus back to the
// window that had it before the overlays. Everything answers "no" or does
// nothing when the application does not run on X11.
//
// Main thread only.

#include <cstdint>
#include <optional>

namespace corvane::x11 {

// True when Qt runs on xcb.
bool available();

// True when a compositing manager owns the default screen's selection, so
// translucent windows show what lies beneath them.
bool compositingManagerRunning();

// The desktop's active window when it belongs to another process (its
// _NET_WM_PID differs from ours); nothing when there is none, it is ours,
// or the window manager does not say.
std::optional<std::uint32_t> activeWindowOfOtherProcess();

// Asks the window manager to activate the window, when it still exists.
void activateWindow(std::uint32_t window);

} // namespace corvane::x11
