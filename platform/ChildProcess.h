#pragma once
// The one way this process starts a child: posix_spawn with an argument
// vector (no shell, no PATH search), an explicit environment, standard
// streams on the null device unless a descriptor is given for the output, no
// other inherited descriptors, an empty signal mask and default handling of
// every signal, and optionally a process group of its own (so the child and
// whatever it starts can be signalled together) and an end tied to ours. Any
// thread; with endsWithParent, a thread that outlives the child.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct ChildLaunch {
    std::string program;                  // absolute path, run as is
    std::vector<std::string> arguments;   // argv, argv[0] included
    std::vector<std::string> environment; // "KEY=value"
    std::optional<std::string> workingDirectory;
    int outputFd = -1; // becomes the child's standard output; -1: the null device
    bool ownProcessGroup = false;
    // The child is killed (SIGKILL) when the thread that started it ends,
    // which a killed process does with all its threads: nothing is left
    // running after a SIGKILL of ours. Started with fork and exec instead of
    // posix_spawn, which cannot ask for that.
    bool endsWithParent = false;
};

// Starts the child. Returns its pid, or -errno when it could not be started
// (a failed set-up step of the spawn attributes included).
pid_t launchChild(const ChildLaunch& launch);

// This process's environment without the variables named in removed and the
// ones overrides sets, then overrides ("KEY=value") in their order.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides,
                                         const std::vector<std::string_view>& removed = {});

} // namespace corvane
