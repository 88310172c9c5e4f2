#include "CorvaneCaptureComponent/Capture/OCREngineProcess.h"

#include "platform/Posix.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string_view>

extern char** environ;

namespace corvane {

namespace {

class SpawnSetup {
public:
    SpawnSetup()
    {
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
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Returns 0 or an error number.
    int prepare(const std::string& workingDirectory)
    {
        if (!m_actionsOk || !m_attrOk)
            return ENOMEM;
        int error = 0;
        const std::array<std::pair<int, int>, 3> streams{{{0, O_RDONLY}, {1, O_WRONLY}, {2, O_WRONLY}}};
        for (auto [fd, flags] : streams) {
            if ((error = posix_spawn_file_actions_addopen(&m_actions, fd, "/dev/null", flags, 0)))
                return error;
        }
        // Nothing of ours (sockets, pipes, lock files) leaks into the engine.
        if ((error = posix_spawn_file_actions_addclosefrom_np(&m_actions, 3)))
            return error;
        if ((error = posix_spawn_file_actions_addchdir_np(&m_actions, workingDirectory.c_str())))
            return error;

        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        if ((error = posix_spawnattr_setsigmask(&m_attr, &none)) ||
            (error = posix_spawnattr_setsigdefault(&m_attr, &all)) ||
            (error = posix_spawnattr_setpgroup(&m_attr, 0)))
            return error;
        const short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP;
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

std::vector<char*> pointers(const std::vector<std::string>& texts, const std::string* first = nullptr)
{
    std::vector<char*> result;
    result.reserve(texts.size() + 2);
    if (first)
        result.push_back(const_cast<char*>(first->c_str()));
    for (const std::string& text : texts)
        result.push_back(const_cast<char*>(text.c_str()));
    result.push_back(nullptr);
    return result;
}

} // namespace

pid_t launchEngine(const EngineLaunch& launch)
{
    SpawnSetup setup;
    if (int error = setup.prepare(launch.workingDirectory))
        return -error;
    std::vector<char*> argv = pointers(launch.arguments, &launch.program);
    std::vector<char*> envp = pointers(launch.environment);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, launch.program.c_str(), setup.actions(), setup.attr(),
                                  argv.data(), envp.data());
    return error ? -error : pid;
}

std::vector<std::string> engineEnvironment()
{
    constexpr std::array<std::string_view, 5> replaced{
        "PYTHONPATH", "PYTHONHOME", "PYTHONNOUSERSITE", "PYTHONDONTWRITEBYTECODE", "PYTHONUNBUFFERED"};
    std::vector<std::string> result;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        bool drop = false;
        for (std::string_view r : replaced)
            drop = drop || name == r;
        if (!drop)
            result.emplace_back(text);
    }
    result.emplace_back("PYTHONNOUSERSITE=1");
    result.emplace_back("PYTHONDONTWRITEBYTECODE=1");
    result.emplace_back("PYTHONUNBUFFERED=1");
    return result;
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
