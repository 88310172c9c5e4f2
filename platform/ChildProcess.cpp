#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>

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
    int prepare(const ChildLaunch& launch)
    {
        if (!m_actionsOk || !m_attrOk)
            return ENOMEM;
        int error = 0;
        if ((error = posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0)))
            return error;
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
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        if ((error = posix_spawnattr_setsigmask(&m_attr, &none)) ||
            (error = posix_spawnattr_setsigdefault(&m_attr, &all)))
            return error;
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (launch.ownProcessGroup) {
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

std::vector<char*> pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        result.push_back(const_cast<char*>(text.c_str()));
    result.push_back(nullptr);
    return result;
}

std::string_view nameOf(std::string_view entry)
{
    return entry.substr(0, entry.find('='));
}

} // namespace

pid_t launchChild(const ChildLaunch& launch)
{
    SpawnSetup setup;
    if (const int error = setup.prepare(launch))
        return -error;
    std::vector<char*> argv = pointers(launch.arguments);
    std::vector<char*> envp = pointers(launch.environment);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, launch.program.c_str(), setup.actions(), setup.attr(), argv.data(),
                                  envp.data());
    return error ? -error : pid;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides,
                                         const std::vector<std::string_view>& removed)
{
    std::vector<std::string> result;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = nameOf(text);
        const bool dropped = std::find(removed.begin(), removed.end(), name) != removed.end() ||
                             std::any_of(overrides.begin(), overrides.end(),
                                         [&](const std::string& o) { return nameOf(o) == name; });
        if (!dropped)
            result.emplace_back(text);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

} // namespace corvane
