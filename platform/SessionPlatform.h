#pragma once
// Which Qt platform the process runs on in a Wayland session. The island, its
// panel and the selection overlay sit at exact places and above everything,
// which a native Wayland client cannot ask for (a tiling compositor fills the
// screen with the island). So unless QT_QPA_PLATFORM already names one, the
// process runs on XWayland ("xcb") in a Wayland session; a session without
// XWayland (no DISPLAY) is said in so many words, and the process runs as Qt
// would have it.
//
// Environment only: decided before the application object exists. Main thread.

#include <string>

namespace corvane {

struct SessionPlatformChoice {
    std::string platform; // the QT_QPA_PLATFORM to set; empty: leave as it is
    std::string warning;  // what the user is told; empty: nothing
};

// The choice for these environment values (null or empty: unset).
SessionPlatformChoice chooseSessionPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* display,
                                            const char* sessionType);

// Chooses for this process's environment and sets QT_QPA_PLATFORM; returns
// the warning, empty when there is none.
std::string applySessionPlatform();

// What the user is told when a Wayland session has no XWayland.
inline constexpr const char* kNoXWaylandWarning =
    "这个 Wayland 会话没有 XWayland（DISPLAY 未设置）：浮岛、结果面板和截图框选层无法放在准确的位置，"
    "可能被桌面铺满或挤压。请安装并启用 XWayland（Debian 软件包 xwayland）后重新启动；"
    "也可以设置 QT_QPA_PLATFORM 自行选择。";

} // namespace corvane
