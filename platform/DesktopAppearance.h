#pragma once
// Whether the desktop asks for a dark appearance: in a Wayland session the
// desktop portal's "color-scheme" setting (1 prefers dark, 2 prefers light), else the
// application palette's window colour being dark. Main thread; needs a
// QGuiApplication. The portal call is bounded by a short D-Bus time-out.

namespace corvane {

bool desktopPrefersDark();

// The palette rule alone (exposed for tests).
bool paletteIsDark();

} // namespace corvane
