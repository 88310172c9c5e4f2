#pragma once
// Starting, signalling and reaping the OCR engine's child process. OCRService
// does all of that on the main thread and only waits on its queue.

#include <sys/types.h>

#include <string>
#include <vector>

namespace corvane {

struct EngineLaunch {
    std::string program;            // absolute path, run as is (no PATH search, no shell)
    std::vector<std::string> arguments; // without the program name
    std::string workingDirectory;
    std::vector<std::string> environment; // "KEY=value"
};

// Starts the child in a process group of its own, standard streams on the null
// device, no other descriptors, default signal handling, killed when the
// calling thread or this process ends. Returns its pid, or
// -errno when it could not be started.
pid_t launchEngine(const EngineLaunch& launch);

// This process's environment without PYTHONPATH and PYTHONHOME, with
// PYTHONNOUSERSITE, PYTHONDONTWRITEBYTECODE and PYTHONUNBUFFERED set to "1".
std::vector<std::string> engineEnvironment();

// Signals the engine and whatever it started (its process group).
void signalEngine(pid_t pid, int signal);

// Blocks until the child has ended, leaving it waitable (not reaped).
// Returns false when it cannot be waited for.
bool waitForEngineEnd(pid_t pid);

// Reaps the child; returns its wait status, or -1 when it cannot be reaped.
int reapEngine(pid_t pid);

} // namespace corvane
