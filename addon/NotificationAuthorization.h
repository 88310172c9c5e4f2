#pragma once
// Whether this session can show notifications. Linux has no per-application
// permission: a session whose notification service answers counts as
// authorized.

#include <chrono>
#include <cstdint>

namespace quaylet {

inline constexpr std::int32_t kAuthorizationAuthorized = 2;
inline constexpr std::int32_t kAuthorizationUnknown = -1;

// Asks org.freedesktop.Notifications on the session bus for its server
// information on a private connection, waiting at most `timeout` in all.
// Returns kAuthorizationAuthorized when it answers, else kAuthorizationUnknown
// (no bus, no service, an error or no answer in time). Blocks: call it on a
// worker thread. Never throws.
std::int32_t QueryNotificationAuthorization(std::chrono::milliseconds timeout);

} // namespace quaylet
