#pragma once
// One frame of every output from the desktop's screenshot portal
// (org.freedesktop.portal.Screenshot on the session bus), the way a Wayland
// desktop lets a client read the screen.
//
// The portal answers through a request object: the call names a handle token,
// the reply is the request's object path, and the outcome arrives later as
// that object's Response signal (0 done, 1 refused by the user, 2 other). The
// signal is subscribed on the path derived from our unique bus name and the
// token before the call goes out, so an answer cannot overtake the reply. The
// frame is the file the answer's "uri" names; it is read once and removed.
// A request that gets no answer within the time-out is reported as timed out
// (the time-out runs on the Scheduler), and so is a call the portal never
// replies to. Such a request, and a cancelled one, is still listened to for a
// while: a desktop that asked the user first may answer late, and the frame it
// names then is removed unread.
//
// A desktop whose backend asks the user first keeps the answer in the portal's
// permission store (table and id "screenshot", this application's id, which is
// empty for an application outside a sandbox). A refusal answered with
// response 2 and stored as "no" is reported as denied.
//
// Main thread (the thread whose event loop serves the bus connection). The
// completion runs once on that thread, never from within requestFrame().

#include "platform/Scheduler.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace corvane {

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
inline constexpr const char* kScreenshotPortalInterface = "org.freedesktop.portal.Screenshot";
inline constexpr const char* kPortalRequestInterface = "org.freedesktop.portal.Request";

struct PortalFrame {
    enum class Status {
        taken,           // bytes hold the image file's contents
        refused,         // the user (or the desktop on their behalf) said no
        denied,          // the desktop keeps a refusal of screenshots for this application
        unavailable,     // no portal on the bus, or it has no screenshot interface
        malformedAnswer, // done, but without a local file URL under "uri"
        unreadable,      // the named file could not be read as ours
        timedOut,        // no answer within the time-out
        failed,          // any other failure; detail says which
    };
    Status status = Status::failed;
    QByteArray bytes;
    QString detail; // what the bus or the file system said, for logs and messages
};

class ScreenshotPortal {
public:
    using Completion = std::function<void(const PortalFrame&)>;
    static constexpr std::chrono::milliseconds kDefaultTimeout{12000};
    // How long a timed-out or cancelled request is still listened to.
    static constexpr std::chrono::milliseconds kLateAnswerWindow{10 * 60 * 1000};

    // busName: the name of a bus connection already made
    // (QDBusConnection::connectToBus); empty for the session bus.
    explicit ScreenshotPortal(Scheduler& scheduler, const QString& busName = {},
                              std::chrono::milliseconds timeout = kDefaultTimeout);
    // A request still pending is closed; its completion is not called.
    ~ScreenshotPortal();
    ScreenshotPortal(const ScreenshotPortal&) = delete;
    ScreenshotPortal& operator=(const ScreenshotPortal&) = delete;

    // Asks for one frame without the desktop's own selection ("interactive"
    // false). A request already pending is closed first without completing.
    void requestFrame(Completion completion);
    // Closes a pending request; its completion is not called.
    void cancel();
    bool pending() const;

    // What a blocking question to the portal got: yes, no, or no answer
    // within its time-out (the service is on the bus but does not reply).
    enum class Reply { yes, no, silent };
    // Whether the portal is on the bus and answers for its screenshot
    // interface (reads its "version"), waiting at most timeout. Blocks.
    static Reply answers(const QString& busName, std::chrono::milliseconds timeout);
    // Whether the portal's permission store keeps a refusal of screenshots
    // for this application, waiting at most timeout. Blocks.
    static Reply storedRefusal(const QString& busName, std::chrono::milliseconds timeout);

private:
    struct Request;
    void finish(const std::shared_ptr<Request>& request, PortalFrame frame);
    void respond(const std::shared_ptr<Request>& request, uint response, const QVariantMap& results);
    void subscribe(const std::shared_ptr<Request>& request, const QString& path);
    void unsubscribe(const std::shared_ptr<Request>& request);
    // Keeps listening to a request that will not complete, for its late frame.
    void linger(const std::shared_ptr<Request>& request);
    void lateResponse(const std::shared_ptr<Request>& request, uint response, const QVariantMap& results);
    void refusalOrFailure(const std::shared_ptr<Request>& request);

    struct Bus;
    Scheduler& m_scheduler;
    std::unique_ptr<Bus> m_bus;
    std::chrono::milliseconds m_timeout;
    std::shared_ptr<Request> m_pending;
    std::vector<std::shared_ptr<Request>> m_lingering;
    std::uint64_t m_nextToken = 1;
};

// The Response answer turned into a frame: reads the file "uri" names (a
// regular file of ours, not a link) and removes it. Exposed for tests.
PortalFrame portalFrameFromAnswer(uint response, const QVariantMap& results);

// Removes the file a late "uri" names when it is a plain file of ours; whether
// one was removed.
bool discardPortalFrame(const QVariantMap& results);

} // namespace corvane
