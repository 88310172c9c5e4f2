#include "CorvaneCaptureComponent/Capture/OCREngineProcess.h"

#include "platform/ChildProcess.h"
#include "platform/Posix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string_view>

namespace corvane {

pid_t launchEngine(const EngineLaunch& launch)
{
    ChildLaunch child;
    child.program = launch.program;
    child.arguments.reserve(launch.arguments.size() + 1);
    child.arguments.push_back(launch.program);
    child.arguments.insert(child.arguments.end(), launch.arguments.begin(), launch.arguments.end());
    child.environment = launch.environment;
    child.workingDirectory = launch.workingDirectory;
    child.ownProcessGroup = true;
    // A killed host must not leave the engine working for nobody.
    child.endsWithParent = true;
    return launchChild(child);
}

std::vector<std::string> engineEnvironment()
{
    return environmentWith({"PYTHONNOUSERSITE=1", "PYTHONDONTWRITEBYTECODE=1", "PYTHONUNBUFFERED=1"},
                           {"PYTHONPATH", "PYTHONHOME"});
}

void signalEngine(pid_t pid, int signal)
{
    if (pid <= 0)
        return;
    // The group goes away with its last member; the engine itself is still
    // unreaped here, so its pid (and group id) cannot have been reused.
    if (::kill(-pid, signal) != 0)
        ::kill(pid, signal);
}

bool waitForEngineEnd(pid_t pid)
{
    siginfo_t info{};
    return retryEintr([&] { return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT); }) == 0;
}

int reapEngine(pid_t pid)
{
    int status = 0;
    if (retryEintr([&] { return ::waitpid(pid, &status, 0); }) != pid)
        return -1;
    return status;
}

} // namespace corvane
