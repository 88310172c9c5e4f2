// The Qt platform chosen before the application exists, for each session.
#include "platform/SessionPlatform.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(SessionPlatformTest, WaylandSessionsRunOnXWaylandOrSaySoWhenThereIsNone)
{
    // A null pointer is an unset variable and "" one that is set but empty; the rows expect both
    // to count as absent. An explicit qpa value wins before anything else is looked at, so
    // "offscreen" gives no warning even on Wayland without a display.
    const struct Row {
        const char* name;
        const char* qpa;
        const char* wayland;
        const char* display;
        const char* session;
        const char* platform;
        bool warned;
    } rows[] = {
        {"X11 session", nullptr, nullptr, ":0", "x11", "", false},
        {"no session at all", nullptr, nullptr, nullptr, nullptr, "", false},
        {"Wayland with XWayland", nullptr, "wayland-1", ":1", "wayland", "xcb", false},
        {"Wayland display without a session type", nullptr, "wayland-0", ":0", nullptr, "xcb", false},
        {"Wayland session type without a display name", "", "", ":0", "wayland", "xcb", false},
        {"Wayland without XWayland", nullptr, "wayland-1", nullptr, "wayland", "", true},
        {"Wayland with an empty DISPLAY", nullptr, "wayland-1", "", "wayland", "", true},
        {"an explicit platform stands", "offscreen", "wayland-1", nullptr, "wayland", "", false},
        {"an explicit wayland stands", "wayland", "wayland-1", ":1", "wayland", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SessionPlatformChoice choice = chooseSessionPlatform(row.qpa, row.wayland, row.display, row.session);
        // An empty platform leaves Qt's choice as it stands. Only the two Wayland rows that lack
        // both a usable DISPLAY and an explicit platform expect a warning as well.
        EXPECT_EQ(choice.platform, row.platform);
        EXPECT_EQ(!choice.warning.empty(), row.warned);
    }
}

} // namespace
} // namespace corvane
