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

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace corvane {

class TimelineAttachmentOpenError : public std::exception {
public:
    enum class Case { notInTask, missing, permission, unsafe, noApplication, launchFailed };

    explicit TimelineAttachmentOpenError(Case c) : m_case(c) {}
    Case kind() const { return m_case; }
    const char* diagnosticCode() const;
    const char* errorDescription() const;
    const char* what() const noexcept override { return errorDescription(); }
    bool operator==(const TimelineAttachmentOpenError& other) const { return m_case == other.m_case; }

    // The real path of a regular file root/components..., checked without
    // following a link at every step, opened O_RDONLY|O_NONBLOCK|O_NOFOLLOW|
    // O_CLOEXEC and required to be the checked file with one link, inside root.
    static std::string readableURL(const std::string& root, const std::vector<std::string>& components);
    // The case a launch failure stands for.
    static TimelineAttachmentOpenError launchError(const PlatformError& error);

private:
    Case m_case;
};

struct TimelineAttachmentOpener {
    using Completion = std::function<void(std::optional<TimelineAttachmentOpenError>)>;
    // The application the desktop would open the file with.
    std::function<std::optional<std::string>(const std::string& file)> defaultApplication;
    // Opens the file with that application; calls done once (none on success).
    std::function<void(const std::string& file, const std::string& application,
                       std::function<void(std::optional<PlatformError>)> done)>
        launch;

    // Programs and desktop entries are refused as unsafe; then the default
    // application, then the launch.
    void open(const std::string& file, Completion completion) const;

    // The desktop's default applications, launched with an argument list.
    static TimelineAttachmentOpener system();
};

} // namespace corvane
