#pragma once
// Error values of the bridge: a domain, a code and a complete message, plus the
// diagnostic code some errors carry to the host as "errorCode".

#include <QJsonObject>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

namespace corvane {

class HostError : public std::runtime_error {
public:
    HostError(std::string domain, int code, const std::string& message, std::string diagnosticCode = {})
        : std::runtime_error(message), m_domain(std::move(domain)), m_code(code),
          m_diagnosticCode(std::move(diagnosticCode)) {}

    const std::string& domain() const { return m_domain; }
    int code() const { return m_code; }
    // "" when the error carries none.
    const std::string& diagnosticCode() const { return m_diagnosticCode; }

private:
    std::string m_domain;
    int m_code;
    std::string m_diagnosticCode;
};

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
