/*
 * Checks how the way of reading the screen is chosen, and how a permission probe's child process
 * is turned into a yes, a no or an error. Most probe tests run a short shell script in place of
 * the real probe, so each exit status and output can be produced on demand. A clear answer comes
 * back as a bool, while every other outcome is thrown, and the tests tell these apart by domain,
 * code and text.
 */
#include "native-host/HostError.h"
#include "native-host/ScreenPermission.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ScreenReading, FollowsPlatformAndSession)
{
    // The platform may carry options after a colon or be a list separated by semicolons. With an
    // empty platform the Wayland display decides: none gives direct, "wayland-0" gives portal.
    // "offscreen" stays direct even inside a Wayland session.
    const struct {
        const char* platform;
        const char* wayland;
        ScreenReading reading;
    } rows[] = {
        {"offscreen", "wayland-0", ScreenReading::direct}, {"xcb", "", ScreenReading::direct},
        {"xcb:display=:3", "", ScreenReading::direct},    {"", "", ScreenReading::direct},
        // XWayland's root window shows X11 windows only.
        {"xcb", "wayland-0", ScreenReading::portal},      {"wayland", "wayland-0", ScreenReading::portal},
        {"wayland-egl", "", ScreenReading::portal},       {"", "wayland-0", ScreenReading::portal},
        {"wayland;xcb", "", ScreenReading::portal},
    };
    for (const auto& row : rows)
        EXPECT_EQ(screenReadingFor(row.platform, row.wayland), row.reading)
            << "platform '" << row.platform << "' wayland '" << row.wayland << "'";
}

TEST(PermissionProbeOutput, IsSortedWithoutNewline)
{
    // The text is compared byte for byte, so key order and the escaped slash both count.
    EXPECT_EQ(permissionProbeOutput(true, ""), R"({"bundleIdentifier":"","granted":true})");
    EXPECT_EQ(permissionProbeOutput(false, "a/b"), R"({"bundleIdentifier":"a\/b","granted":false})");
}

// The arguments include the program's own name first, as exec expects. The environment is empty
// unless a test fills it in.
ProbeCommand shell(const std::string& script, std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    return ProbeCommand{"/bin/sh", {"sh", "-c", script}, {}, timeout};
}

TEST(PermissionProbe, ReadsGrantedFromTheChild)
{
    EXPECT_TRUE(runPermissionProbe(shell(R"(printf '{"granted":true,"bundleIdentifier":""}')")));
    // The identifier is left out here, which shows that only "granted" is needed for an answer.
    EXPECT_FALSE(runPermissionProbe(shell(R"(printf '{"granted":false}')")));
}

TEST(PermissionProbe, ChildSeesNullInputAndGivenEnvironment)
{
    // Reading from /dev/null ends at once and leaves the variable empty. If any link of the &&
    // chain fails, nothing is printed and the probe cannot return true.
    ProbeCommand command = shell(R"(read line; [ -z "$line" ] && [ "$PROBE_X" = 1 ] && printf '{"granted":true}')");
    command.environment = {"PROBE_X=1"};
    EXPECT_TRUE(runPermissionProbe(command));
}

TEST(PermissionProbe, IncompleteOutcomesAreCodeTwo)
{
    // The first row prints a valid yes but exits with 1, so the status outweighs the output. The
    // others exit normally with JSON of the wrong shape, except the last, where the shell kills
    // itself and leaves no exit status.
    const struct {
        const char* name;
        const char* script;
    } rows[] = {
        {"non-zero status", R"(printf '{"granted":true}'; exit 1)"},
        {"granted as text", R"(printf '{"granted":"true"}')"},
        {"granted missing", R"(printf '{}')"},
        {"array", R"(printf '[true]')"},
        {"bare value", R"(printf 'true')"},
        {"killed by signal", R"(kill -9 $$)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            runPermissionProbe(shell(row.script));
            ADD_FAILURE() << "no error";
        } catch (const HostError& error) {
            EXPECT_EQ(error.domain(), kPermissionErrorDomain);
            EXPECT_EQ(error.code(), 2);
            EXPECT_STREQ(error.what(), kProbeIncompleteMessage);
        }
    }
}

TEST(PermissionProbe, AChildTheScreenshotPortalLeftUnansweredIsATimeOutNotARefusal)
{
    try {
        runPermissionProbe(shell("exit " + std::to_string(kProbePortalSilentStatus)));
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        // The reserved exit status must survive as its own kind of error, so that silence from the
        // portal is not taken for a denied permission.
        EXPECT_TRUE(isPortalSilent(error)) << error.domain() << " " << error.code();
        EXPECT_STREQ(error.what(), kScreenshotTimedOutText);
    }
}

TEST(PermissionProbe, OutputThatIsNotJsonGivesTheParserText)
{
    try {
        runPermissionProbe(shell("printf 'granted'"));
        ADD_FAILURE() << "no error";
    } catch (const HostError& error) {
        // Broken JSON keeps the parser's own message, unlike valid JSON of the wrong shape, which
        // gets the fixed text.
        EXPECT_STRNE(error.what(), kProbeIncompleteMessage);
        EXPECT_GT(std::string(error.what()).size(), 0u);
    }
}

TEST(PermissionProbe, LaunchFailureIsPassedOn)
{
    ProbeCommand command{"/nonexistent/probe", {"probe"}, {}, std::chrono::seconds(5)};
    try {
        runPermissionProbe(command);
        ADD_FAILURE() << "no error";
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/probe"), std::string::npos) << error.what();
        // A different domain lets a caller tell a probe that never started from one that ran
        // without a usable answer.
        EXPECT_NE(error.domain(), kPermissionErrorDomain);
    }
}

// The watchdog is a real deadline on a blocking wait: a child that never ends
// is killed, and the outcome (not the time taken) is checked.
TEST(PermissionProbe, WatchdogKillsAHangingChild)
{
    try {
        // The script prints a valid yes before it hangs, so the test also shows that output from a
        // killed child is not accepted. With exec, sleep takes over the shell's process, and the
        // kill leaves no grandchild behind holding the output pipe.
        runPermissionProbe(shell("printf '{\"granted\":true}'; exec sleep 600", std::chrono::milliseconds(200)));
        ADD_FAILURE() << "no error";
    } catch (const HostError& error) {
        EXPECT_EQ(error.code(), 2);
    }
}

TEST(PermissionProbe, SelfCommandRunsThisExecutableWithOneArgument)
{
    // Only the command is inspected; nothing is launched. Until exec, a forked child's
    // /proc/self/exe still names the executable it was forked from.
    const ProbeCommand command = selfProbeCommand("offscreen");
    EXPECT_EQ(command.executable, "/proc/self/exe");
    ASSERT_EQ(command.arguments.size(), 2u);
    EXPECT_EQ(command.arguments[1], "--screen-permission-probe");
    EXPECT_EQ(command.environment, std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(command.timeout, std::chrono::milliseconds(5000));
}

} // namespace
} // namespace corvane
