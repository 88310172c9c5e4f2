/*
 * Captures a rectangle by running the screenshot tool as a child process that writes the image
 * file itself. grab() starts one run and holds it in m_run; once started, the run ends through
 * toolEnded(), timedOut() or stop(). Whichever comes first empties m_run before a completion is
 * called, so the run is answered at most once. An exit notice that finds no matching run just
 * removes its file.
 */
#include "CorvaneCaptureComponent/Capture/ScreenshotToolGrabber.h"

#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"

#include "platform/StagingFolder.h"
#include "platform/WindowCompositing.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

namespace corvane {

ScreenshotToolGrabber::ScreenshotToolGrabber(Scheduler& scheduler, StagingFolder& staging, QString tool)
    : m_scheduler(scheduler)
    , m_staging(staging)
    , m_tool(std::move(tool))
{
}

ScreenshotToolGrabber::~ScreenshotToolGrabber()
{
    // Expires the tokens first, so the exit notice of a tool still running does not touch this
    // object.
    m_lifetime.end();
    stop(/*killLater=*/false);
}

void ScreenshotToolGrabber::prepare(const ScreenSpace&, Prepared prepared)
{
    stop(/*killLater=*/true);
    // Asked anew for each capture, since compositing can be switched on or off between two of
    // them.
    m_stillBackdrop = !windowsComposited();
    prepared({});
}

void ScreenshotToolGrabber::prepareOverlay(CapturePanel& panel, const ScreenFrame& screen)
{
    if (!m_stillBackdrop)
        return;
    for (QScreen* qscreen : QGuiApplication::screens()) {
        // Matched by exact geometry; when no screen matches, the panel is left without a still.
        if (qscreen->geometry() == screen.qtGeometry) {
            panel.view()->setBackdrop(qscreen->grabWindow(0));
            return;
        }
    }
}

void ScreenshotToolGrabber::grab(const QRectF& rect, const ScreenSpace& space, Grabbed grabbed)
{
    stop(/*killLater=*/true);
    const QString region = captureRegionArgument(rect, space.primaryTop());
    const Result<QString> folder = m_staging.ensure();
    if (!folder) {
        grabbed(screenGrabError(ScreenGrabFailure::launchFailed, folder.error().text()));
        return;
    }
    const QString stagingPath = m_staging.newFilePath(kStagingFilePrefix, kStagingFileSuffix);

    // Has no parent, so a tool still ending survives the grabber; the exit notice or the failed
    // start below deletes the object.
    auto* process = new QProcess();
    process->setProgram(m_tool);
    process->setArguments({QStringLiteral("-x"), QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-R"),
                           region, stagingPath});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    m_run = Run{process, stagingPath, 0, std::move(grabbed)};

    // The process object outlives the run (and the grabber) when the tool has
    // to be terminated; it deletes itself once the tool has ended, and a tool
    // that ends after its run was given up has its file removed then.
    QObject::connect(process, &QProcess::finished, process,
                     [this, alive = m_lifetime.token(), process, stagingPath](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         // The token is tested first because this may be gone. Comparing processes
                         // catches an old tool that ends after a newer grab() has put its own run
                         // in m_run.
                         if (alive.expired() || !m_run || m_run->process.data() != process) {
                             removeFileQuietly(stagingPath);
                             return;
                         }
                         toolEnded(status == QProcess::NormalExit && exitCode == 0);
                     });

    process->start(QIODevice::NotOpen);
    // Blocks until the tool has started or failed to. QProcess emits no finished signal for a
    // program that never started, so this branch has to delete the object itself.
    if (!process->waitForStarted(-1)) {
        const QString reason = process->errorString();
        Grabbed failed = std::move(m_run->grabbed);
        m_run.reset();
        process->deleteLater();
        failed(screenGrabError(ScreenGrabFailure::launchFailed, reason.toStdString()));
        return;
    }
    m_run->timeout = m_scheduler.schedule(kTimeout, [this, alive = m_lifetime.token()] {
        if (!alive.expired())
            timedOut();
    });
}

void ScreenshotToolGrabber::toolEnded(bool exitedWithZero)
{
    // Taken out before the completion runs, as that may call grab() and fill m_run again.
    Run run = std::move(*m_run);
    m_run.reset();
    if (run.timeout)
        m_scheduler.cancel(run.timeout);
    if (!exitedWithZero) {
        removeFileQuietly(run.stagingPath);
        run.grabbed(screenGrabError(ScreenGrabFailure::invalidScreenshot));
        return;
    }
    run.grabbed(run.stagingPath);
}

void ScreenshotToolGrabber::timedOut()
{
    if (!m_run)
        return;
    // This timer has already fired; 0 keeps stop() from cancelling its id. The completion is moved
    // out first because stop() discards the run.
    m_run->timeout = 0;
    Grabbed grabbed = std::move(m_run->grabbed);
    stop(/*killLater=*/true);
    grabbed(screenGrabError(ScreenGrabFailure::timedOut));
}

void ScreenshotToolGrabber::cancel()
{
    stop(/*killLater=*/true);
}

void ScreenshotToolGrabber::stop(bool killLater)
{
    if (!m_run)
        return;
    Run run = std::move(*m_run);
    m_run.reset();
    if (run.timeout)
        m_scheduler.cancel(run.timeout);
    if (run.process && run.process->state() != QProcess::NotRunning) {
        run.process->terminate();
        if (killLater) {
            // Captures no grabber, only a QPointer, which is null if the process object has
            // deleted itself in the meantime.
            m_scheduler.schedule(kKillAfterTerminate, [process = run.process] {
                if (process && process->state() != QProcess::NotRunning)
                    process->kill();
            });
        }
    }
    // Removes what is written so far; the exit notice removes whatever the tool still writes while
    // it is ending.
    removeFileQuietly(run.stagingPath);
}

} // namespace corvane
