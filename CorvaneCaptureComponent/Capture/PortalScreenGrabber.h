#pragma once
// The capture's pixels from the desktop's screenshot portal, in a Wayland
// session, where no client reads the screen itself.
//
// prepare() asks the portal for one frame of every output before the overlays
// appear; the overlays show that frozen frame, and grab() cuts the chosen
// rectangle from it at the frame's pixel density into a new file of the
// staging folder. The portal's answers other than a frame: the user's cancel
// in the desktop's dialog is cancelled, a missing portal or a refusal the
// desktop keeps is permissionDenied, its silence is timedOut (the portal's own
// time-out), anything else an invalid screenshot. A frame whose proportions do
// not fit the screens (they changed meanwhile) is displayChanged.
//
// Main thread only (see ScreenGrabber); the portal's bus connection is served
// by the main thread's event loop.

#include "CorvaneCaptureComponent/Capture/ScreenGrabber.h"

#include "platform/Scheduler.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

namespace corvane {

class ScreenshotPortal;
class StagingFolder;
struct PortalFrame;

class PortalScreenGrabber final : public ScreenGrabber {
public:
    // busName: the named bus connection the portal is on; empty: the session
    // bus. staging outlives the grabber.
    PortalScreenGrabber(Scheduler& scheduler, StagingFolder& staging, QString busName);
    // A frame request still pending is closed.
    ~PortalScreenGrabber() override;
    PortalScreenGrabber(const PortalScreenGrabber&) = delete;
    PortalScreenGrabber& operator=(const PortalScreenGrabber&) = delete;

    void prepare(const ScreenSpace& space, Prepared prepared) override;
    void prepareOverlay(CapturePanel& panel, const ScreenFrame& screen) override;
    // The overlays are unmanaged XWayland windows; a compositor moves its
    // keyboard focus on its own when one is clicked, so "active" means nothing.
    bool deactivationCancels() const override { return false; }
    void grab(const QRectF& rect, const ScreenSpace& space, Grabbed grabbed) override;
    void cancel() override;

private:
    void frameArrived(const ScreenSpace& space, const PortalFrame& frame);

    Scheduler& m_scheduler;
    StagingFolder& m_staging;
    QString m_busName;
    std::unique_ptr<ScreenshotPortal> m_portal; // made on first use
    Prepared m_prepared;                        // while the frame is awaited
    // The frame of the whole desktop and where the screens lie in it.
    QImage m_frame;
    QRect m_frameDesktop;
    double m_frameScale = 1;
};

} // namespace corvane
