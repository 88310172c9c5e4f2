#include "platform/ChildProcess.h"
#include "platform/Posix.h"
#include "platform/XdgPaths.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace corvane {
namespace {

using test_support::ScopedEnvironment;

// Runs a shell line as a child with its output on a pipe; returns what it
// printed and its wait status.
std::pair<std::string, int> run(ChildLaunch launch)
{
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    UniqueFd readEnd(fds[0]);
    UniqueFd writeEnd(fds[1]);
    launch.outputFd = writeEnd.get();
    const pid_t pid = launchChild(launch);
    writeEnd.reset();
    if (pid < 0)
        return {"", pid};
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = retryEintr([&] { return ::read(readEnd.get(), buffer, sizeof buffer); })) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    retryEintr([&] { return ::waitpid(pid, &status, 0); });
    return {out, status};
}

ChildLaunch shell(const std::string& line)
{
    ChildLaunch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"sh", "-c", line};
    launch.environment = {"PATH=/usr/bin:/bin", "GREETING=hello"};
    return launch;
}

TEST(ChildProcessTest, RunsWithItsOwnEnvironmentAndOutput)
{
    const auto [out, status] = run(shell("printf '%s %s' \"$GREETING\" \"${HOME-unset}\""));
    EXPECT_EQ(out, "hello unset");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(ChildProcessTest, StartsInTheFolderAndGroupAsked)
{
    ChildLaunch launch = shell("pwd; ps -o pgid= -p $$ | tr -d ' '; echo $$");
    launch.workingDirectory = "/tmp";
    launch.ownProcessGroup = true;
    const auto [out, status] = run(launch);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const auto first = out.find('\n');
    const auto second = out.find('\n', first + 1);
    EXPECT_EQ(out.substr(0, first), "/tmp");
    EXPECT_EQ(out.substr(first + 1, second - first - 1), out.substr(second + 1, out.size() - second - 2))
        << "group id is its own pid";
}

TEST(ChildProcessTest, InheritsNoDescriptorsBeyondTheStandardOnes)
{
    UniqueFd open(::open("/dev/null", O_RDONLY)); // deliberately without O_CLOEXEC
    ASSERT_TRUE(open.valid());
    const auto [out, status] = run(shell("ls /proc/self/fd | sort -n | tr '\\n' ' '"));
    EXPECT_EQ(out, "0 1 2 3 ") << "3 is ls's own listing of the folder";
}

TEST(ChildProcessTest, AMissingProgramIsAnError)
{
    ChildLaunch launch = shell("true");
    launch.program = "/nonexistent/program";
    EXPECT_EQ(launchChild(launch), -ENOENT);
}

TEST(ChildProcessTest, EnvironmentWithRemovesAndOverrides)
{
    ScopedEnvironment a("CORVANE_TEST_A", "old");
    ScopedEnvironment b("CORVANE_TEST_B", "gone");
    ScopedEnvironment c("CORVANE_TEST_C", "kept");
    const std::vector<std::string> env = environmentWith({"CORVANE_TEST_A=new"}, {"CORVANE_TEST_B"});
    auto has = [&](const std::string& entry) { return std::count(env.begin(), env.end(), entry); };
    EXPECT_EQ(has("CORVANE_TEST_A=new"), 1);
    EXPECT_EQ(has("CORVANE_TEST_A=old"), 0);
    EXPECT_EQ(has("CORVANE_TEST_B=gone"), 0);
    EXPECT_EQ(has("CORVANE_TEST_C=kept"), 1);
    EXPECT_EQ(env.back(), "CORVANE_TEST_A=new") << "overrides come last, in order";
}

TEST(XdgPathsTest, DataHomeFollowsTheVariableOnlyWhenAbsolute)
{
    ScopedEnvironment home("HOME", "/home/someone");
    {
        ScopedEnvironment data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(xdgDataHome(), "/data/home");
    }
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnvironment data("XDG_DATA_HOME", ignored ? std::optional<std::string>(ignored) : std::nullopt);
        EXPECT_EQ(xdgDataHome(), "/home/someone/.local/share") << (ignored ? ignored : "unset");
    }
}

} // namespace
} // namespace corvane
