/*
 * Finds out before start-up whether the X display can be opened. displayToCheck picks the display
 * from the arguments and environment, and unreachableDisplayMessage probes it with a brief xcb
 * connection. An absent result from either means there is nothing to report.
 */
#include "platform/DisplayConnection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace corvane {

namespace {

// Unset and empty variables look the same to the callers.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

const char* const kHowToRun = "。请在桌面会话中运行（X11，或带 XWayland 的 Wayland 会话），"
                              "或在虚拟显示器下运行，例如 xvfb-run -a";

} // namespace

std::optional<std::string> displayToCheck(const std::vector<std::string>& arguments)
{
    if (std::find(arguments.begin(), arguments.end(), "-platform") != arguments.end())
        return std::nullopt;
    const std::string platform = environment("QT_QPA_PLATFORM");
    const bool waylandSession = !environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland";
    // A list such as "xcb;wayland" is not an exact match, so it goes unchecked.
    if (platform == "xcb" || (platform.empty() && !waylandSession))
        return environment("DISPLAY");
    return std::nullopt;
}

std::optional<std::string> unreachableDisplayMessage(const std::vector<std::string>& arguments)
{
    const std::optional<std::string> display = displayToCheck(arguments);
    if (!display)
        return std::nullopt;
    if (display->empty())
        return std::string("没有可用的图形显示：未设置 DISPLAY") + kHowToRun;
    xcb_connection_t* connection = xcb_connect(display->c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    // xcb_connect returns an object even on failure, so it is released on both paths, after its
    // error state was read.
    xcb_disconnect(connection);
    if (!failed)
        return std::nullopt;
    return "无法连接图形显示 " + *display + kHowToRun;
}

} // namespace corvane
