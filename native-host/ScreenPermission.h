#pragma once
// Screen-recording permission. Linux has no such permission on X11, so capture
// is allowed there and on the offscreen platform; in a Wayland session (with
// or without XWayland) it is granted when the desktop's screenshot portal is
// on the session bus and answers, and not granted when it is missing.
//
// A fresh answer comes from a child: the process's own executable started with
// the single argument "--screen-permission-probe", which prints one JSON object
// and exits. The parent waits for it on the calling thread, at most the
// watchdog's time-out, after which the child is killed.

#include "platform/ScreenAccess.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr const char* kPermissionErrorDomain = "CorvanePermission";
inline constexpr const char* kProbeMissingMessage = "找不到权限检测程序";
inline constexpr const char* kProbeIncompleteMessage = "权限检测未完成，请重试；这不代表权限被拒绝";

// The bundle identifier set at build time, "" when none.
std::string bundleIdentifier();

// The probe mode's output: {"bundleIdentifier","granted"}, sorted, no newline.
std::string permissionProbeOutput(bool granted, const std::string& bundleIdentifier);

// How long the probe child may run before it is killed.
inline constexpr std::chrono::milliseconds kProbeWatchdog{5000};

struct ProbeCommand {
    std::string executable;              // exec'd directly, no PATH search
    std::vector<std::string> arguments;  // argv, element 0 included
    std::vector<std::string> environment; // KEY=VALUE added to (or replacing in) ours
    std::chrono::milliseconds timeout{kProbeWatchdog};
};

// The probe child's exit status when the desktop's screenshot portal did not
// answer it in time.
inline constexpr int kProbePortalSilentStatus = 3;

// Runs the probe child (stdin and stderr on the null device, stdout on a pipe)
// and returns its "granted". Throws portalSilentError() when the child says
// the portal did not answer; HostError: domain "CorvanePermission" code 2
// for any other non-zero status (a killed child included) or output that is JSON but
// not an object with a boolean "granted"; the parser's text for output that is
// not JSON; the launch error text when the child cannot start.
bool runPermissionProbe(const ProbeCommand& command);

// The probe of this process: /proc/self/exe with "--screen-permission-probe".
// platformName, when not empty, is passed to the child as QT_QPA_PLATFORM so it
// judges the platform the parent actually runs on. Throws code 1 when the
// executable cannot be found, else as runPermissionProbe.
ProbeCommand selfProbeCommand(const std::string& platformName);

// What the bridge asks of the permission service. Each call may block for
// seconds (a child, the session bus), so the bridge and the capture call them
// off the main thread, possibly at the same time: any thread. Each may throw
// portalSilentError() when the desktop's screenshot portal does not answer.
class ScreenPermission {
public:
    virtual ~ScreenPermission() = default;
    // In-process check; never prompts.
    virtual bool preflight() = 0;
    // Asks the system for access; the answer is only a hint.
    virtual bool requestAccess() = 0;
    // A fresh answer from the probe child; throws as runPermissionProbe.
    virtual bool fresh() = 0;
    virtual std::string bundleIdentifier() = 0;
};

// The real service; platformName is the running Qt platform.
class SystemScreenPermission final : public ScreenPermission {
public:
    explicit SystemScreenPermission(std::string platformName);
    bool preflight() override;
    bool requestAccess() override;
    bool fresh() override;
    std::string bundleIdentifier() override;

private:
    std::string m_platformName;
};

} // namespace corvane
