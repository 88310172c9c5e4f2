#pragma once
// Opening a timeline attachment: a readable regular file found inside the
// store, then handed to the desktop's default application for its type.
// Every failure is one TimelineAttachmentOpenError with a user text and a
// stable code for the host.
//
// readableURL and launchError are pure functions of their input and the file
// system (any thread). TimelineAttachmentOpener::open returns at once; its
// completion runs exactly once, on whatever thread the launch reports on.

#include "platform/DefaultApplication.h"
#include "platform/Error.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace corvane {

// Domain "TimelineAttachment", the case as the code, and the host's diagnostic
// code for the case.
class TimelineAttachmentOpenError : public Error {
public:
    // inTrash: the managed copy is missing and the Trash keeps it; the host
    // hears the code of missing.
    enum class Case { notInTask, missing, permission, unsafe, noApplication, launchFailed, inTrash };

    explicit TimelineAttachmentOpenError(Case c);
    Case kind() const { return static_cast<Case>(code()); }
    const char* diagnosticCode() const { return Error::diagnosticCode().c_str(); }
    const char* errorDescription() const { return what(); }

    // The real path of a regular file root/components..., checked without
    // following a link at every step, opened O_RDONLY|O_NONBLOCK|O_NOFOLLOW|
    // O_CLOEXEC and required to be the checked file with one link, inside root.
    static std::string readableURL(const std::string& root, const std::vector<std::string>& components);
    // The case a launch failure stands for.
    static TimelineAttachmentOpenError launchError(const Error& error);
};

struct TimelineAttachmentOpener {
    // A failed result holds a TimelineAttachmentOpenError's error.
    using Completion = std::function<void(Result<void>)>;
    // The application the desktop would open the file with.
    std::function<std::optional<std::string>(const std::string& file)> defaultApplication;
    // Opens the file with that application; calls done once.
    std::function<void(const std::string& file, const std::string& application,
                       std::function<void(Result<void>)> done)>
        launch;

    // Programs and desktop entries are refused as unsafe; then the default
    // application, then the launch.
    void open(const std::string& file, Completion completion) const;

    // The desktop's default applications, launched with an argument list.
    static TimelineAttachmentOpener system();
};

} // namespace corvane
