/*
 * Builds the JSON reply that tells the host a request failed, and reads from a caught exception
 * the diagnostic code such a reply can carry.
 */
#include "native-host/HostError.h"

namespace corvane {

QJsonObject failureReply(const QString& id, const std::string& message,
                         const std::optional<std::string>& explicitCode,
                         const std::string& diagnosticCode)
{
    QJsonObject reply{{"id", id}};
    std::string_view text = message;
    // "[SCREEN_CAPTURE_PERMISSION]Denied" becomes the error "Denied"; the early return keeps both
    // code arguments from replacing the permission code.
    if (text.starts_with(kScreenCapturePermissionMarker)) {
        text.remove_prefix(kScreenCapturePermissionMarker.size());
        reply["error"] = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        reply["errorCode"] = QStringLiteral("SCREEN_CAPTURE_PERMISSION");
        return reply;
    }
    reply["error"] = QString::fromStdString(message);
    // Presence decides, not content: an explicit code that is empty still hides the diagnostic
    // one.
    if (explicitCode)
        reply["errorCode"] = QString::fromStdString(*explicitCode);
    else if (!diagnosticCode.empty())
        reply["errorCode"] = QString::fromStdString(diagnosticCode);
    return reply;
}

std::string diagnosticCodeOf(const std::exception& error)
{
    // The pointer cast gives null for other exception types, such as std::bad_alloc, instead of
    // throwing.
    if (const auto* hostError = dynamic_cast<const Error*>(&error))
        return hostError->diagnosticCode();
    return {};
}

} // namespace corvane
