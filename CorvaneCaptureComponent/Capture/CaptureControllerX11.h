#pragma once
// The few X11 calls the capture needs beyond Qt: handing keyboard focus back
// to the window that had it before the overlays, and reading one rectangle
// of the screen. Everything answers "no" or does nothing when the
// application does not run on X11.
//
// Main thread only.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>

namespace corvane::x11 {

// True when Qt runs on xcb.
bool available();

// The desktop's active window when it belongs to another process (its
// _NET_WM_PID differs from ours); nothing when there is none, it is ours,
// or the window manager does not say.
std::optional<std::uint32_t> activeWindowOfOtherProcess();

// Asks the window manager to activate the window, when it still exists.
void activateWindow(std::uint32_t window);

// The pixels of one rectangle of the root window (X's own coordinates; one X
// screen holds every monitor), read with a single GetImage of that rectangle
// only, as an RGB32 image. Null when not on X11, when the root window's
// pixels are not 24-bit true colour stored in 32 bits in this machine's byte
// order, or when the server refuses (a rectangle reaching past the root).
QImage grabRootRectangle(const QRect& rect);

} // namespace corvane::x11
