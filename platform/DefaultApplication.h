#pragma once
// The application the desktop opens a file with, and launching it for one
// file. Applications come from the MIME database's defaults (GIO, which reads
// mimeapps.list and the desktop entries of the XDG data folders) and are
// started with an argument list, never through a shell.
// Any thread; launch returns once the program was started.

#include "platform/Error.h"

#include <optional>
#include <string>

namespace corvane {

// A launch's failure is an Error in one of these domains (or "GIO" with GIO's
// code), the system's message as its text.
namespace platform_error {
inline constexpr const char* kPosix = "POSIX";         // errno values
inline constexpr const char* kLauncher = "launcher";   // no application, no permission to launch
inline constexpr const char* kFileAccess = "file";     // file not readable, file missing
inline constexpr int kNoApplication = -10814;
inline constexpr int kNoLaunchPermission = -10826;
inline constexpr int kNoReadPermission = 257;
inline constexpr int kNoSuchFile = 260;
} // namespace platform_error

namespace DefaultApplication {
// The desktop entry id ("viewer.desktop") of the default application for the
// file's content type; absent when there is none or GIO is missing.
std::optional<std::string> forFile(const std::string& path);
// Starts the application of that desktop entry id with the one file.
Result<void> launch(const std::string& applicationID, const std::string& path);
} // namespace DefaultApplication

} // namespace corvane
