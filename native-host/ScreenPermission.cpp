#include "native-host/ScreenPermission.h"

#include "native-host/CommandLine.h"
#include "native-host/HostError.h"
#include "native-host/HostJson.h"
#include "platform/ChildProcess.h"
#include "platform/Posix.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>


#ifndef CORVANE_BUNDLE_IDENTIFIER
#define CORVANE_BUNDLE_IDENTIFIER ""
#endif

namespace corvane {

std::string bundleIdentifier() { return CORVANE_BUNDLE_IDENTIFIER; }

std::string permissionProbeOutput(bool granted, const std::string& identifier)
{
    QJsonObject object{{"bundleIdentifier", QString::fromStdString(identifier)}, {"granted", granted}};
    return encodeProtocolLine(object).value_or(std::string());
}

namespace {

[[noreturn]] void throwIncomplete() { throw HostError(kPermissionErrorDomain, 2, kProbeIncompleteMessage); }

// Launches the child with its three standard descriptors set up; returns its
// pid and the read end of its output pipe.
pid_t launch(const ProbeCommand& command, UniqueFd& output)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw HostError("POSIX", errno, errnoMessage("pipe", command.executable, errno));
    output.reset(fds[0]);
    UniqueFd writeEnd(fds[1]);

    ChildLaunch child;
    child.program = command.executable;
    child.arguments = command.arguments;
    child.environment = environmentWith(command.environment);
    child.outputFd = writeEnd.get();
    const pid_t pid = launchChild(child);
    const int error = pid < 0 ? -pid : 0;
    if (error != 0)
        throw HostError("POSIX", error, errnoMessage("launch", command.executable, error));
    return pid;
}

// Reads the child's output until it exits or the deadline passes (then kills
// it). Reading while waiting keeps a chatty child from stalling on a full pipe.
int collect(pid_t pid, int outputFd, std::chrono::milliseconds timeout, std::string& out)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    constexpr std::size_t kOutputCap = 1 << 20;
    UniqueFd pidFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    bool outputOpen = true;
    bool killed = false;
    int status = 0;
    for (;;) {
        const pid_t done = retryEintr([&] { return ::waitpid(pid, &status, WNOHANG); });
        if (done == pid)
            break;
        if (done == -1) {
            status = -1; // lost track of the child: not a completed probe
            break;
        }
        auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (remaining.count() <= 0 && !killed) {
            ::kill(pid, SIGKILL);
            killed = true;
        }
        pollfd fds[2];
        nfds_t count = 0;
        if (outputOpen)
            fds[count++] = {outputFd, POLLIN, 0};
        if (pidFd.valid())
            fds[count++] = {pidFd.get(), POLLIN, 0};
        // Without a process descriptor fall back to short polls for the exit.
        int wait = killed ? 10 : static_cast<int>(std::max<std::int64_t>(1, remaining.count()));
        if (!pidFd.valid())
            wait = std::min(wait, 5);
        ::poll(fds, count, wait);
        if (outputOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[4096];
            const ssize_t n = retryEintr([&] { return ::read(outputFd, buffer, sizeof buffer); });
            if (n == 0 || (n < 0 && errno != EAGAIN))
                outputOpen = false;
            else if (out.size() < kOutputCap)
                out.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // Whatever the child wrote before exiting is still in the pipe.
    char buffer[4096];
    ssize_t n;
    while (outputOpen && (n = retryEintr([&] { return ::read(outputFd, buffer, sizeof buffer); })) > 0) {
        if (out.size() < kOutputCap)
            out.append(buffer, static_cast<std::size_t>(n));
    }
    return status;
}

} // namespace

bool runPermissionProbe(const ProbeCommand& command)
{
    UniqueFd output;
    const pid_t pid = launch(command, output);
    // The pipe's read end must not block once the child has exited and a
    // grandchild still holds the write end.
    ::fcntl(output.get(), F_SETFL, ::fcntl(output.get(), F_GETFL) | O_NONBLOCK);
    std::string bytes;
    const int status = collect(pid, output.get(), command.timeout, bytes);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kProbePortalSilentStatus)
        throw portalSilentError();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throwIncomplete();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // A bare value is JSON, just not an object: that is an incomplete probe.
        QJsonParseError wrappedError;
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + QByteArray::fromStdString(bytes) + "]", &wrappedError);
        if (wrappedError.error == QJsonParseError::NoError && wrapped.array().size() == 1)
            throwIncomplete();
        throw HostError(kPermissionErrorDomain, 2, parseError.errorString().toStdString());
    }
    const QJsonValue granted = document.object().value("granted");
    if (!document.isObject() || !granted.isBool())
        throwIncomplete();
    return granted.toBool();
}

ProbeCommand selfProbeCommand(const std::string& platformName)
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        throw HostError(kPermissionErrorDomain, 1, kProbeMissingMessage);
    ProbeCommand command;
    // Exec'ing the link itself runs this very binary even if its file was
    // replaced on disk meanwhile.
    command.executable = "/proc/self/exe";
    command.arguments = {std::string(path, static_cast<std::size_t>(length)), kPermissionProbeFlag};
    if (!platformName.empty())
        command.environment.push_back("QT_QPA_PLATFORM=" + platformName);
    return command;
}

SystemScreenPermission::SystemScreenPermission(std::string platformName) : m_platformName(std::move(platformName)) {}

bool SystemScreenPermission::preflight()
{
    return sessionMayReadScreen(m_platformName);
}

bool SystemScreenPermission::requestAccess()
{
    // There is no prompt that could change the answer; the re-check decides.
    return preflight();
}

bool SystemScreenPermission::fresh() { return runPermissionProbe(selfProbeCommand(m_platformName)); }

std::string SystemScreenPermission::bundleIdentifier() { return corvane::bundleIdentifier(); }

} // namespace corvane
