#pragma once
// The capture's pixels from the screenshot tool, where this process may read
// the screen itself (X11, offscreen).
//
// The tool is a child process taking "-x -t png -R x,y,w,h <path>" with the
// origin at the top-left of the primary screen; it writes into a new file of
// the staging folder. An exit with status 0 hands that file on; any other end
// is an invalid screenshot. A tool still running after 12 seconds times out:
// it is asked to terminate and killed a second later if it has not ended.
// cancel() does the same without an answer; destroying the grabber asks a
// running tool to terminate, without the kill. A tool that ends after its
// grab was given up has its file removed then.
//
// The overlays show the live screen through translucent windows; without a
// compositing manager they would show black, so each panel then shows a still
// of its screen taken before it appears.
//
// Main thread only (see ScreenGrabber). Timers run on the Scheduler.

#include "CorvaneCaptureComponent/Capture/ScreenGrabber.h"

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

class QProcess;

namespace corvane {

class StagingFolder;

class ScreenshotToolGrabber final : public ScreenGrabber {
public:
    static constexpr std::chrono::milliseconds kTimeout{12000};
    static constexpr std::chrono::milliseconds kKillAfterTerminate{1000};

    // tool: the screenshot tool's path. staging outlives the grabber.
    ScreenshotToolGrabber(Scheduler& scheduler, StagingFolder& staging, QString tool);
    ~ScreenshotToolGrabber() override;
    ScreenshotToolGrabber(const ScreenshotToolGrabber&) = delete;
    ScreenshotToolGrabber& operator=(const ScreenshotToolGrabber&) = delete;

    void prepare(const ScreenSpace& space, Prepared prepared) override;
    void prepareOverlay(CapturePanel& panel, const ScreenFrame& screen) override;
    bool deactivationCancels() const override { return true; }
    void grab(const QRectF& rect, const ScreenSpace& space, Grabbed grabbed) override;
    void cancel() override;

private:
    struct Run {
        QPointer<QProcess> process;
        QString stagingPath;
        TimerId timeout = 0;
        Grabbed grabbed;
    };

    // The current run's tool has ended.
    void toolEnded(bool exitedWithZero);
    void timedOut();
    // Ends the run: no answer, the tool terminated (and killed later when
    // killLater), its file removed.
    void stop(bool killLater);

    Scheduler& m_scheduler;
    StagingFolder& m_staging;
    QString m_tool;
    bool m_stillBackdrop = false; // no compositing manager for this capture
    std::optional<Run> m_run;
    Lifetime m_lifetime; // tells the tool's exit notice and the time-out the grabber is gone
};

} // namespace corvane
