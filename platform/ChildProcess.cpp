/*
 * Starts child processes with null input, discarded error output, default signal handling and no
 * inherited descriptors above 2. launchChild takes one of two routes: posix_spawn, set up by
 * SpawnSetup, or a hand-written fork and exec for a child that must die with its parent. Both
 * return the pid or a negative error number, and after success the caller has to wait for the
 * child. environmentWith builds an environment list from this process's own, in the form a launch
 * expects.
 */
#include "platform/ChildProcess.h"

#include "platform/Posix.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace corvane {

namespace {

// Owns the spawn attributes and file actions, each destroyed only when its
// initialisation succeeded.
class SpawnSetup {
public:
    SpawnSetup()
    {
        // The results are kept because a constructor has no return value; prepare turns a failure
        // into an error number.
        m_actionsOk = posix_spawn_file_actions_init(&m_actions) == 0;
        m_attrOk = posix_spawnattr_init(&m_attr) == 0;
    }
    ~SpawnSetup()
    {
        if (m_actionsOk)
            posix_spawn_file_actions_destroy(&m_actions);
        if (m_attrOk)
            posix_spawnattr_destroy(&m_attr);
    }
    // A copy would destroy the same attributes and actions twice.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Returns 0 or an error number.
    int prepare(const ChildLaunch& launch)
    {
        if (!m_actionsOk || !m_attrOk)
            return ENOMEM;
        int error = 0;
        // File actions run in the child in the order they are added. The output descriptor must
        // therefore be duplicated onto 1 before everything from 3 up is closed.
        if ((error = posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0)))
            return error;
        // A negative outputFd means the child's output is thrown away.
        error = launch.outputFd >= 0 ? posix_spawn_file_actions_adddup2(&m_actions, launch.outputFd, 1)
                                     : posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0);
        if (error)
            return error;
        if ((error = posix_spawn_file_actions_addopen(&m_actions, 2, "/dev/null", O_WRONLY, 0)))
            return error;
        // Nothing of ours (sockets, pipes, lock files) leaks into the child.
        if ((error = posix_spawn_file_actions_addclosefrom_np(&m_actions, 3)))
            return error;
        if (launch.workingDirectory &&
            (error = posix_spawn_file_actions_addchdir_np(&m_actions, launch.workingDirectory->c_str())))
            return error;

        // The parent may block or ignore signals (SIGPIPE, say); the child
        // starts clean.
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        // The system does not let the handling of these two be changed, so they are left out of
        // the set.
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        if ((error = posix_spawnattr_setsigmask(&m_attr, &none)) ||
            (error = posix_spawnattr_setsigdefault(&m_attr, &all)))
            return error;
        // Attributes take effect only when their flag is set, so each value set above or below
        // needs its bit here.
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (launch.ownProcessGroup) {
            // Group 0 means a new group whose id is the child's own pid, so the parent can signal
            // the child and its descendants together.
            if ((error = posix_spawnattr_setpgroup(&m_attr, 0)))
                return error;
            flags |= POSIX_SPAWN_SETPGROUP;
        }
        return posix_spawnattr_setflags(&m_attr, flags);
    }

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attr() const { return &m_attr; }

private:
    posix_spawn_file_actions_t m_actions{};
    posix_spawnattr_t m_attr{};
    bool m_actionsOk = false;
    bool m_attrOk = false;
};

// Builds the null-terminated array that exec takes. The pointers borrow from texts, which must
// outlive the result and stay unchanged. The cast only satisfies the signature, as exec does not
// write to the strings.
std::vector<char*> pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        result.push_back(const_cast<char*>(text.c_str()));
    result.push_back(nullptr);
    return result;
}

// "PATH=/bin" gives "PATH". An entry without '=' is returned whole, because substr accepts npos as
// a length.
std::string_view nameOf(std::string_view entry)
{
    return entry.substr(0, entry.find('='));
}

// Reports a failure's errno to the parent and ends the forked child.
[[noreturn]] void failChild(int report, int error)
{
    (void)!::write(report, &error, sizeof error);
    ::_exit(127);
}

// In the forked child: only async-signal-safe calls until exec.
[[noreturn]] void execChild(const ChildLaunch& launch, char* const* argv, char* const* envp, pid_t parent,
                            int report)
{
    if (launch.ownProcessGroup && ::setpgid(0, 0) != 0)
        failChild(report, errno);
    // The request survives exec. Linux ties it to the thread that forked, not to the whole
    // process, so that thread has to live as long as the child should.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        failChild(report, errno);
    // The parent may have died before the request above: nothing would kill us then.
    if (::getppid() != parent)
        failChild(report, ESRCH);
    int nullFd = ::open("/dev/null", O_RDWR);
    if (nullFd < 0)
        failChild(report, errno);
    // If the parent runs with a standard descriptor closed, open may return 0, 1 or 2. With nullFd
    // at 1, for example, the second dup2 below would replace it with the output, and the third
    // would send errors there too.
    if (nullFd < 3 && (nullFd = ::fcntl(nullFd, F_DUPFD, 3)) < 0)
        failChild(report, errno);
    if (::dup2(nullFd, 0) < 0 || ::dup2(launch.outputFd >= 0 ? launch.outputFd : nullFd, 1) < 0
        || ::dup2(nullFd, 2) < 0)
        failChild(report, errno);
    // Nothing of ours (sockets, pipes, lock files) leaks into the child; the
    // report pipe closes itself at exec.
    if (report > 3)
        ::close_range(3, static_cast<unsigned>(report) - 1, 0);
    ::close_range(static_cast<unsigned>(report) + 1, ~0U, 0);
    // A relative program path is resolved after this, so it counts from the new directory.
    if (launch.workingDirectory && ::chdir(launch.workingDirectory->c_str()) != 0)
        failChild(report, errno);
    // Exec resets handlers by itself but keeps ignored signals ignored, so each one is set back
    // explicitly.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP)
            ::sigaction(signal, &standard, nullptr); // the C library's own signals refuse; fine
    }
    // Unblocked only after the reset, so a signal that arrived in between gets its default action
    // and not a handler of the parent.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(launch.program.c_str(), argv, envp);
    // Reached only when execve fails, since it does not return on success.
    failChild(report, errno);
}

// Returns only once the child has reached exec or failed, so a missing program comes back as
// -ENOENT and not as a child that exits at once. Both arrays are built by the caller before the
// fork, because allocating memory in the child could deadlock on a lock held by another thread.
pid_t forkChild(const ChildLaunch& launch, char* const* argv, char* const* envp)
{
    int pipeFds[2];
    // Close-on-exec makes a successful exec visible: the child's write end vanishes and the read
    // below sees end of file.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return -errno;
    UniqueFd readEnd(pipeFds[0]);
    UniqueFd writeEnd(pipeFds[1]);
    // Taken before the fork so that the child can compare it with getppid.
    const pid_t parent = ::getpid();
    // No handler of ours may run in the child before it resets them.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::fork();
    if (pid == 0)
        execChild(launch, argv, envp, parent, writeEnd.get());
    // Saved before later calls can overwrite it.
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0)
        return -forkError;
    // While the parent held its own write end open, the read would never see end of file.
    writeEnd.reset();
    int childError = 0;
    const ssize_t got = retryEintr([&] { return ::read(readEnd.get(), &childError, sizeof childError); });
    if (got <= 0)
        return pid; // the pipe closed at exec
    int status = 0;
    // The failed child has already ended or is about to; waiting for it here keeps it from staying
    // a zombie, as the caller never learns its pid.
    retryEintr([&] { return ::waitpid(pid, &status, 0); });
    // ECHILD stands in for a reported zero, so the result is negative and cannot pass for a pid.
    return -(childError != 0 ? childError : ECHILD);
}

} // namespace

pid_t launchChild(const ChildLaunch& launch)
{
    // posix_spawn has no attribute for a parent-death signal, so this case needs its own fork.
    if (launch.endsWithParent) {
        std::vector<char*> argv = pointers(launch.arguments);
        std::vector<char*> envp = pointers(launch.environment);
        return forkChild(launch, argv.data(), envp.data());
    }
    SpawnSetup setup;
    if (const int error = setup.prepare(launch))
        return -error;
    std::vector<char*> argv = pointers(launch.arguments);
    std::vector<char*> envp = pointers(launch.environment);
    pid_t pid = -1;
    // posix_spawn returns its error number directly and does not report through errno.
    const int error = posix_spawn(&pid, launch.program.c_str(), setup.actions(), setup.attr(), argv.data(),
                                  envp.data());
    return error ? -error : pid;
}

// With A=1, B=2 and C=3 set, overriding "B=9" and removing "C" gives A=1, B=9. Overrides are full
// NAME=value entries, while removed holds bare names.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides,
                                         const std::vector<std::string_view>& removed)
{
    std::vector<std::string> result;
    // environ itself can be null, for example after clearenv.
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = nameOf(text);
        const bool dropped = std::find(removed.begin(), removed.end(), name) != removed.end() ||
                             std::any_of(overrides.begin(), overrides.end(),
                                         [&](const std::string& o) { return nameOf(o) == name; });
        if (!dropped)
            result.emplace_back(text);
    }
    // Overrides are added unfiltered, so one whose name is also in removed still reaches the
    // child.
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

} // namespace corvane
