#pragma once
// Error values of the bridge: a domain, a code and a complete message, plus the
// diagnostic code some errors carry to the host as "errorCode". They are the one
// failure form every library throws.

#include "platform/Error.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <string>

namespace corvane {

using HostError = Error;

inline constexpr const char* kHostErrorDomain = "CorvaneHost";

// The bridge's own error: domain "CorvaneHost", code 1.
inline HostError hostFailure(const std::string& message) { return HostError(kHostErrorDomain, 1, message); }

// Marker a refusal for missing screen-recording permission starts with.
inline constexpr std::string_view kScreenCapturePermissionMarker = "[SCREEN_CAPTURE_PERMISSION]";

// The failure reply of a request. Rules in order: the permission marker wins
// (stripped from the text), then an explicit code, then the error's own
// diagnostic code, else no "errorCode".
QJsonObject failureReply(const QString& id, const std::string& message,
                         const std::optional<std::string>& explicitCode,
                         const std::string& diagnosticCode);

// The diagnostic code an error carries to the host ("" for none).
std::string diagnosticCodeOf(const std::exception& error);

} // namespace corvane
