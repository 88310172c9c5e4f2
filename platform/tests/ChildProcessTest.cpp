/*
 * Launches real children through launchChild and judges them by what a shell line prints and how
 * the child ends; environmentWith and xdgDataHome are checked in the test process itself. A child
 * test usually builds its ChildLaunch with shell(), adjusts it and passes it to run(), which owns
 * the pipe, drains it and then reaps the child. Two tests call launchChild directly for a missing
 * program or for a child whose parent gets killed. The shell lines depend on ps and /proc, so the
 * tests need Linux.
 */
#include "platform/ChildProcess.h"
#include "platform/Posix.h"
#include "platform/XdgPaths.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using test_support::ScopedEnvironment;

// Runs a shell line as a child with its output on a pipe; returns what it
// printed and its wait status.
std::pair<std::string, int> run(ChildLaunch launch)
{
    int fds[2];
    // Close-on-exec on both ends: neither raw descriptor survives exec, and the child gets the
    // pipe only through outputFd.
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    UniqueFd readEnd(fds[0]);
    UniqueFd writeEnd(fds[1]);
    launch.outputFd = writeEnd.get();
    const pid_t pid = launchChild(launch);
    // Must come before the read loop. A pipe reports end of file only when every write end is
    // closed, so with this copy open the loop would never finish.
    writeEnd.reset();
    // On failure launchChild gives a negative errno. It travels in the status place, and there is
    // no child to wait for.
    if (pid < 0)
        return {"", pid};
    std::string out;
    char buffer[256];
    ssize_t n;
    // Draining to end of file before waiting keeps a child that prints more than a pipe holds from
    // blocking forever. An output of 300 bytes takes at least two reads here; 0 or an error ends
    // the loop.
    while ((n = retryEintr([&] { return ::read(readEnd.get(), buffer, sizeof buffer); })) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    // Reaps the child. The status is the raw wait status, so callers take it apart with WIFEXITED
    // and WEXITSTATUS.
    retryEintr([&] { return ::waitpid(pid, &status, 0); });
    return {out, status};
}

// The environment holds these two entries and nothing of the test's own, so HOME, for one, is not
// set in the child. The first argument is argv[0], given apart from the path of the program.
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
    // ${HOME-unset} prints "unset" only if HOME does not exist, which shows that the given
    // environment replaces the parent's instead of adding to it.
    const auto [out, status] = run(shell("printf '%s %s' \"$GREETING\" \"${HOME-unset}\""));
    EXPECT_EQ(out, "hello unset");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(ChildProcessTest, StartsInTheFolderAndGroupAsked)
{
    // Prints three lines: the folder, the group id without the padding ps adds, and the shell's
    // own pid.
    ChildLaunch launch = shell("pwd; ps -o pgid= -p $$ | tr -d ' '; echo $$");
    launch.workingDirectory = "/tmp";
    launch.ownProcessGroup = true;
    const auto [out, status] = run(launch);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const auto first = out.find('\n');
    const auto second = out.find('\n', first + 1);
    EXPECT_EQ(out.substr(0, first), "/tmp");
    // Compares line two with line three. For "/tmp\n41\n41\n", first is 4, second is 7 and the
    // size is 11: the left side is 2 characters from 5, the right side 2 characters from 8. The
    // final 2 taken off is the newline at second and the one at the end.
    EXPECT_EQ(out.substr(first + 1, second - first - 1), out.substr(second + 1, out.size() - second - 2))
        << "group id is its own pid";
}

TEST(ChildProcessTest, InheritsNoDescriptorsBeyondTheStandardOnes)
{
    // A plain fork and exec would hand this descriptor on, so it stays out of the listing only if
    // launchChild keeps it out.
    UniqueFd open(::open("/dev/null", O_RDONLY)); // deliberately without O_CLOEXEC
    ASSERT_TRUE(open.valid());
    // tr turns each newline into a space, hence the space at the end of the expected text.
    const auto [out, status] = run(shell("ls /proc/self/fd | sort -n | tr '\\n' ' '"));
    EXPECT_EQ(out, "0 1 2 3 ") << "3 is ls's own listing of the folder";
}

TEST(ChildProcessTest, AMissingProgramIsAnError)
{
    ChildLaunch launch = shell("true");
    launch.program = "/nonexistent/program";
    // The failed exec comes back from launchChild itself as a negative errno, not as a started
    // child with a failing exit code.
    EXPECT_EQ(launchChild(launch), -ENOENT);
}

// A child tied to its parent starts as any other does: the same folder,
// group, environment, streams and descriptors, and the same error for a
// missing program.
TEST(ChildProcessTest, AChildEndingWithItsParentStartsTheSameWay)
{
    UniqueFd open(::open("/dev/null", O_RDONLY)); // deliberately without O_CLOEXEC
    ASSERT_TRUE(open.valid());
    // Prints seven lines: folder, group id, pid, GREETING, the descriptors joined on one line that
    // the bare echo ends, then the blocked and ignored signal masks. Those masks are grep's own,
    // but signals that are blocked or ignored stay so across fork and exec, so they show what the
    // shell was started with.
    ChildLaunch launch = shell("pwd; ps -o pgid= -p $$ | tr -d ' '; echo $$; echo \"$GREETING\"; "
                               "ls /proc/self/fd | sort -n | tr '\\n' ' '; echo; "
                               "grep -E '^Sig(Blk|Ign)' /proc/self/status | tr -d '\\t'");
    launch.workingDirectory = "/tmp";
    launch.ownProcessGroup = true;
    launch.endsWithParent = true;
    // Ignored here, as the host ignores SIGPIPE: the child must start clean.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    const auto [out, status] = run(launch);
    ::sigaction(SIGPIPE, &previous, nullptr);
    // Checked only after SIGPIPE has its old action back: a failing ASSERT leaves the test at once
    // and would otherwise leave the signal ignored for later tests.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < out.size();) {
        // The last line may lack a newline. find then gives npos, min cuts it to the size, and at
        // ends up past the size, which stops the loop.
        const std::size_t end = std::min(out.find('\n', at), out.size());
        lines.push_back(out.substr(at, end - at));
        at = end + 1;
    }
    // An ASSERT, because the lines below index up to 6.
    ASSERT_EQ(lines.size(), 7u) << out;
    EXPECT_EQ(lines[0], "/tmp");
    EXPECT_EQ(lines[1], lines[2]) << "group id is its own pid";
    EXPECT_EQ(lines[3], "hello");
    EXPECT_EQ(lines[4], "0 1 2 3 ") << "3 is ls's own listing of the folder";
    EXPECT_EQ(lines[5], "SigBlk:0000000000000000");
    // SIGPIPE is signal 13, bit 12 of the mask; had it stayed ignored, this would read
    // 0000000000001000.
    EXPECT_EQ(lines[6], "SigIgn:0000000000000000");

    launch.program = "/nonexistent/program";
    EXPECT_EQ(launchChild(launch), -ENOENT);
}

// Kills a process that started a tied child and checks that the child, no
// child of ours and not waited for here, ends too.
TEST(ChildProcessTest, AChildEndingWithItsParentDiesWithAKilledParent)
{
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    UniqueFd readEnd(fds[0]);
    UniqueFd writeEnd(fds[1]);
    // A process in between plays the parent, so that it can be killed while the test lives on to
    // watch the child.
    const pid_t parent = ::fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        // exec makes sleep take over the shell's process, so the pid sent back is that of the one
        // process to watch.
        ChildLaunch launch = shell("exec sleep 1000");
        launch.ownProcessGroup = true;
        launch.endsWithParent = true;
        // A failed launch is sent through the pipe as well: its negative value is caught by the
        // ASSERT_GT on the other side.
        const pid_t child = launchChild(launch);
        (void)!::write(writeEnd.get(), &child, sizeof child);
        ::pause();
        ::_exit(0);
    }
    // Without this, a forked process that died before writing would leave the read below waiting
    // forever instead of returning 0.
    writeEnd.reset();
    pid_t child = -1;
    ASSERT_EQ(retryEintr([&] { return ::read(readEnd.get(), &child, sizeof child); }),
              static_cast<ssize_t>(sizeof child));
    ASSERT_GT(child, 0);
    // waitpid works only on our own children, and this one belongs to the forked process. A pidfd
    // can be polled for its end by anyone. It is taken while that parent is alive and not reaping,
    // so the pid cannot have passed to another process.
    UniqueFd childHandle(static_cast<int>(::syscall(SYS_pidfd_open, child, 0)));
    ASSERT_TRUE(childHandle.valid()) << std::strerror(errno);

    ASSERT_EQ(::kill(parent, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(retryEintr([&] { return ::waitpid(parent, &status, 0); }), parent);
    // Readable once the child has ended; the bound only keeps a failing run short.
    pollfd ended{childHandle.get(), POLLIN, 0};
    // Gives 1 once the child has ended and 0 after 20 seconds without that.
    const int ready = retryEintr([&] { return ::poll(&ended, 1, 20000); });
    if (ready != 1)
        ::kill(child, SIGKILL); // leave nothing behind
    EXPECT_EQ(ready, 1) << "the child outlived its killed parent";
}

TEST(ChildProcessTest, EnvironmentWithRemovesAndOverrides)
{
    ScopedEnvironment a("CORVANE_TEST_A", "old");
    ScopedEnvironment b("CORVANE_TEST_B", "gone");
    ScopedEnvironment c("CORVANE_TEST_C", "kept");
    const std::vector<std::string> env = environmentWith({"CORVANE_TEST_A=new"}, {"CORVANE_TEST_B"});
    // Counts instead of searching, so an overridden variable listed twice would fail too.
    auto has = [&](const std::string& entry) { return std::count(env.begin(), env.end(), entry); };
    EXPECT_EQ(has("CORVANE_TEST_A=new"), 1);
    EXPECT_EQ(has("CORVANE_TEST_A=old"), 0);
    EXPECT_EQ(has("CORVANE_TEST_B=gone"), 0);
    EXPECT_EQ(has("CORVANE_TEST_C=kept"), 1);
    EXPECT_EQ(env.back(), "CORVANE_TEST_A=new") << "overrides come last, in order";
}

TEST(XdgPathsTest, DataHomeFollowsTheVariableOnlyWhenAbsolute)
{
    // Qt takes the home folder from HOME, so fixing it here makes the fallback path predictable.
    ScopedEnvironment home("HOME", "/home/someone");
    {
        ScopedEnvironment data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(xdgDataHome(), "/data/home");
    }
    // Covers unset (null), set but empty, and relative; in the last two the first character is not
    // '/'. The cast gives the list one element type, const char*.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnvironment data("XDG_DATA_HOME", ignored ? std::optional<std::string>(ignored) : std::nullopt);
        EXPECT_EQ(xdgDataHome(), "/home/someone/.local/share") << (ignored ? ignored : "unset");
    }
}

} // namespace
} // namespace corvane
