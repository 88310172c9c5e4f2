#pragma once
// One interactive region screenshot from start to end: the permission check,
// a selection overlay on every screen, the pixels of the chosen rectangle
// from the session's ScreenGrabber, the check that a real image came out, and
// the move into the caller's file. Exactly one CaptureOutcome per start().
//
// The grabber is chosen once, by where this session reads the screen: the
// screenshot tool (a child process) on X11 and offscreen, the desktop's
// screenshot portal in a Wayland session (ScreenGrabber.h says what each
// does). Either leaves its image in a new file of a private staging folder
// (0700), which the controller moves into place. The short pause between the
// selection and the grab goes through the Scheduler, as do the grabbers'
// timers.
//
// Main thread only. Completions run on the main thread; refusals before the
// overlays appear complete before start() returns, except those of a
// permission check that may block, which runs on a thread of its own, and
// those of a grabber that reads the screens before the overlays (the portal).
// Rectangles and points in outcomes are global points, origin bottom-left of
// the primary screen.

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"
#include "CorvaneCaptureComponent/Capture/ScreenGrabber.h"

#include "platform/Error.h"
#include "platform/Lifetime.h"
#include "platform/Scheduler.h"
#include "platform/ScreenAccess.h"
#include "platform/StagingFolder.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>
#include <optional>
#include <string_view>

namespace corvane {

// The region a capture saved to its output file.
struct CapturedRegion {
    QUrl outputURL;
    QRectF rect;          // the accepted selection
    QPointF releasePoint; // where the pointer let go of it
};

// A capture's failures: domain "Capture", code a CaptureFailure, text the
// sentence the user sees.
inline constexpr std::string_view kCaptureErrorDomain = "Capture";
enum class CaptureFailure {
    busy = 1,
    invalidOutput,
    permissionCheckFailed,
    permissionDenied,
    noScreens,
    displayChanged,
    toolLaunchFailed,
    toolTimedOut,
    invalidScreenshot,
    releasePointMissing,
    saveFailed,
};
Error captureError(CaptureFailure failure, const QString& text);

// How one capture ended: the saved region, none when the user cancelled, or
// the failure.
using CaptureOutcome = Result<std::optional<CapturedRegion>>;
inline CaptureOutcome captureCancelled() { return CaptureOutcome(std::optional<CapturedRegion>()); }

enum class CaptureDiagnosticStage { permissionCheck, overlayReady };
std::string_view captureDiagnosticStageName(CaptureDiagnosticStage stage); // "permission_check", "overlay_ready"

// Clears the refusal of screenshots the desktop portal's permission store
// keeps for applications outside a sandbox (the empty application id), so the
// desktop asks again; busctl comes with systemd on every Debian desktop.
inline constexpr const char* kForgetScreenshotRefusalCommand =
    "busctl --user call org.freedesktop.impl.portal.PermissionStore /org/freedesktop/impl/portal/PermissionStore "
    "org.freedesktop.impl.portal.PermissionStore DeletePermission sss screenshot screenshot \"\"";

// Failure texts.
namespace CaptureText {
extern const QString busy;
extern const QString invalidOutput;
extern const QString permissionCheckFailedPrefix;
extern const QString noScreens;
extern const QString displayChanged;
extern const QString toolLaunchFailedPrefix;
extern const QString toolTimedOut;
extern const QString invalidScreenshot;
extern const QString releasePointMissing;
extern const QString saveFailedPrefix;
QString permissionDenied(const QString& applicationName);
} // namespace CaptureText

class CaptureController {
public:
    struct Configuration {
        // The screenshot tool; empty: "corvane-screenshot" beside this executable.
        QString screenshotTool;
        // Folder for staging files; empty: a private folder under
        // $XDG_RUNTIME_DIR, else under the temporary folder.
        QString stagingDirectory;
        // Timing lines ("CORVANE_CAPTURE_TIMING" = "1"); default: standard error.
        std::function<void(const std::string& line)> timingOutput;
        // The screens now; default ScreenSpace::current().
        std::function<ScreenSpace()> screens;
        // Where frames come from; default: this session's source for the
        // running Qt platform.
        std::optional<ScreenReading> screenReading;
        // The named bus connection the screenshot portal is on; empty: the
        // session bus.
        QString portalBus;
    };

    using Completion = std::function<void(const CaptureOutcome&)>;
    using DiagnosticTiming = std::function<void(CaptureDiagnosticStage, double milliseconds, std::optional<int> screens)>;

    CaptureController(Scheduler& scheduler, Configuration configuration);
    explicit CaptureController(Scheduler& scheduler);
    // A session still running is torn down without calling its completion.
    ~CaptureController();
    CaptureController(const CaptureController&) = delete;
    CaptureController& operator=(const CaptureController&) = delete;

    // The screen-recording test; returns whether access is granted, throws
    // (std::exception) when it cannot tell. None: the platform's answer
    // (granted on X11; in a Wayland session, whether the portal answers).
    std::function<bool()> permissionCheck;
    // The application name of the permission message; none: the
    // application's display name, else "Corvane".
    std::optional<QString> permissionAppName;
    // The check may block (a child process, the session bus): it then runs on
    // a thread of its own and start() returns at once; its answer continues
    // the start on the main thread. A second start meanwhile is busy, and
    // cancel() ends the waiting capture.
    bool permissionCheckMayBlock = false;

    void start(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming, Completion completion);
    // Ends a running session with `cancelled`; nothing when idle.
    void cancel();

    bool isActive() const;
    // Active and not yet past the selection (checking, waiting for the
    // portal's frame, or the overlays up).
    bool isSelecting() const;
    // Active and still before the overlays: the permission check runs or the
    // portal's frame is awaited, so there is nothing Escape could end.
    bool isWaiting() const;
    // Test access to the live overlay panels (empty when none).
    std::vector<class CapturePanel*> panels() const;
    // The staging folder in use (created on first capture).
    QString stagingDirectory() const;

    // Ends the running session as when the screens change; the display
    // observers call this too.
    void displayConfigurationChanged();

private:
    struct Session;
    class Timing;
    using Clock = std::chrono::steady_clock;
    struct PermissionAnswer {
        bool granted = false;
        bool timedOut = false;        // the screenshot portal did not answer the check
        std::optional<QString> error; // the check failed with this text
    };
    // Runs the check (the configured one, else the platform's), turning its
    // failures into the answer. Any thread the check may run on.
    static PermissionAnswer askPermission(const std::function<bool()>& check);
    struct PermissionCheckThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void checkPermissionInBackground(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming, Completion completion,
                                     const std::shared_ptr<Timing>& timing, Clock::time_point permissionStart);
    void continueStart(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming, Completion completion,
                       const std::shared_ptr<Timing>& timing, Clock::time_point permissionStart,
                       const PermissionAnswer& answer);

    // A callable that runs body(session, args...) while the controller and
    // that session last, and does nothing after.
    template <class Fn>
    auto forSession(Session& session, Fn body);
    void selected(const std::optional<QRectF>& rect, const QPointF& releasePoint, Session& session);
    void hideOverlays(Session& session);
    void runCapture(const QRectF& rect, Session& session);
    void grabbed(Session& session, const Result<QString>& stagingFile);
    void finish(Session& session, const CaptureOutcome& outcome);
    void showOverlays(Session& session);
    void wireOverlay(Session& session, CapturePanel& panel, const ScreenFrame& screen, std::size_t index);
    void focusOverlays(Session& session);
    void observe(Session& session);
    void teardown(Session& session);
    CaptureOutcome outcomeOf(const Error& failure) const;
    QString applicationName() const;

    Scheduler& m_scheduler;
    Configuration m_configuration;
    StagingFolder m_staging;
    std::unique_ptr<ScreenGrabber> m_grabber;
    // The session in progress; it ends its Lifetime when it finishes, which
    // every callback it gave out checks.
    std::unique_ptr<Session> m_active;
    Lifetime m_lifetime; // tells delayed work the controller is gone
    std::vector<PermissionCheckThread> m_permissionChecks;
    std::unique_ptr<QObject> m_mainThread; // where background checks post their answers
};

} // namespace corvane
