#pragma once
// Where a capture's pixels come from. The capture session asks its grabber,
// in order: prepare() before the overlays show, prepareOverlay() for each
// overlay panel, and grab() once the user has chosen a rectangle; cancel()
// whenever the session ends. The session does everything else (the overlays,
// the checks of the image, the move into place), so a back-end is only this:
//
// - ScreenshotToolGrabber: X11 and offscreen. The overlays show the live
//   screen; the screenshot tool, a child process, reads the chosen rectangle
//   into a staging file.
// - PortalScreenGrabber: a Wayland session. prepare() asks the desktop's
//   screenshot portal for one frame of every output; the overlays show that
//   frozen frame, and the chosen rectangle is cut from it into a staging file.
//
// Failures are Error values in kScreenGrabErrorDomain whose code is a
// ScreenGrabFailure and whose text is the detail that follows the capture's
// own message (empty where the message has none); the session turns them into
// its outcome.
//
// Main thread only. Each completion runs at most once, on the main thread,
// possibly before the call that takes it returns; never after cancel(), after
// the next prepare() or grab(), or once the grabber is destroyed.

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"

#include "platform/Error.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

class CapturePanel;

inline constexpr std::string_view kScreenGrabErrorDomain = "ScreenGrab";

enum class ScreenGrabFailure {
    cancelled = 1,     // the user said no in the desktop's own dialog
    permissionDenied,  // no way to read the screen, or the desktop keeps a refusal
    timedOut,          // no frame or no tool exit within the time allowed
    invalidScreenshot, // the back-end failed to produce an image
    displayChanged,    // the frame no longer fits the screens
    launchFailed,      // the tool could not start (detail: why)
    saveFailed,        // the image could not be staged (detail: why)
};

inline Error screenGrabError(ScreenGrabFailure failure, std::string detail = {})
{
    return Error(std::string(kScreenGrabErrorDomain), static_cast<int>(failure), std::move(detail));
}

class ScreenGrabber {
public:
    // Nothing, or why no overlay is to show.
    using Prepared = std::function<void(Result<void>)>;
    // The staging file holding the image, now the caller's to move or remove;
    // or why there is none.
    using Grabbed = std::function<void(Result<QString>)>;

    virtual ~ScreenGrabber() = default;

    // Readies what the overlays of a capture over these screens show.
    virtual void prepare(const ScreenSpace& space, Prepared prepared) = 0;
    // Sets up one screen's panel before it shows: what it shows under its
    // dimming and how the window system is to place it.
    virtual void prepareOverlay(CapturePanel& panel, const ScreenFrame& screen) = 0;
    // Whether this application ceasing to be active while the user selects
    // means the user went elsewhere.
    virtual bool deactivationCancels() const = 0;
    // Reads rect (global points) of the screens into a new staging file.
    virtual void grab(const QRectF& rect, const ScreenSpace& space, Grabbed grabbed) = 0;
    // Ends whatever the grabber is doing for the current capture; its
    // completion is not called and what it staged is removed.
    virtual void cancel() = 0;
};

// The staging file of one capture: "CorvaneCapture-" + a new UUID + ".png".
inline const QString kStagingFilePrefix = QStringLiteral("CorvaneCapture-");
inline const QString kStagingFileSuffix = QStringLiteral(".png");

} // namespace corvane
