/*
 * Gets a capture's image by asking the desktop's screenshot portal for one still frame and cutting
 * what is needed out of it. prepare() sends the request; frameArrived() checks the answer and
 * keeps the frame with the desktop bounds and scale it was matched against. prepareOverlay() and
 * grab() both map Qt coordinates to frame pixels through those two values, so they need a
 * successful prepare() first. grab() finishes before it returns and uses the frame up, so the next
 * one needs a new prepare().
 */
#include "CorvaneCaptureComponent/Capture/PortalScreenGrabber.h"

#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"

#include "platform/ScreenshotPortal.h"
#include "platform/StagingFolder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPixmap>

#include <cstdio>

namespace corvane {

namespace {

// zlib's fastest level that still compresses, as the screenshot tool writes.
constexpr int kPngCompression = 11;

// The image as PNG bytes; empty when it cannot be encoded.
QByteArray encodePng(const QImage& image)
{
    QByteArray png;
    if (image.isNull())
        return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt takes PNG compression from 0 to 100 and scales it to zlib's 0 to 9; 11 comes out as level
    // 1.
    writer.setCompression(kPngCompression);
    // A failed write can leave part of an image in the buffer; clearing it keeps empty bytes the
    // one sign of failure that grab() tests.
    if (!writer.write(image))
        png.clear();
    return png;
}

} // namespace

PortalScreenGrabber::PortalScreenGrabber(Scheduler& scheduler, StagingFolder& staging, QString busName)
    : m_scheduler(scheduler)
    , m_staging(staging)
    , m_busName(std::move(busName))
{
}

// Defined here because the header only declares ScreenshotPortal, and unique_ptr needs the
// complete type to delete it.
PortalScreenGrabber::~PortalScreenGrabber() = default;

void PortalScreenGrabber::prepare(const ScreenSpace& space, Prepared prepared)
{
    // Drops an earlier request without calling its completion and frees the old frame, so a failed
    // request leaves no frame behind.
    cancel();
    if (!m_portal)
        m_portal = std::make_unique<ScreenshotPortal>(m_scheduler, m_busName);
    m_prepared = std::move(prepared);
    // The portal is ours: it never completes once cancelled or destroyed.
    m_portal->requestFrame([this, space](const PortalFrame& frame) { frameArrived(space, frame); });
}

void PortalScreenGrabber::frameArrived(const ScreenSpace& space, const PortalFrame& frame)
{
    // Emptied before the completion runs, since that may call prepare() or cancel() again. A
    // moved-from std::function has no promised state, hence the explicit null.
    Prepared prepared = std::move(m_prepared);
    m_prepared = nullptr;
    if (!prepared)
        return;
    switch (frame.status) {
    case PortalFrame::Status::taken:
        break;
    case PortalFrame::Status::refused:
        prepared(screenGrabError(ScreenGrabFailure::cancelled));
        return;
    case PortalFrame::Status::unavailable:
    case PortalFrame::Status::denied:
        prepared(screenGrabError(ScreenGrabFailure::permissionDenied));
        return;
    case PortalFrame::Status::timedOut:
        prepared(screenGrabError(ScreenGrabFailure::timedOut));
        return;
    case PortalFrame::Status::malformedAnswer:
    case PortalFrame::Status::unreadable:
    case PortalFrame::Status::failed:
        // The portal's detail goes to stderr only; the error handed on carries no text.
        std::fprintf(stderr, "Corvane capture: screenshot portal: %s\n", frame.detail.toUtf8().constData());
        prepared(screenGrabError(ScreenGrabFailure::invalidScreenshot));
        return;
    }
    QImage image = QImage::fromData(frame.bytes);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        prepared(screenGrabError(ScreenGrabFailure::invalidScreenshot));
        return;
    }
    const QRect desktop = desktopBounds(space.screens());
    const std::optional<double> scale = frameScale(image.size(), desktop);
    if (!scale) {
        prepared(screenGrabError(ScreenGrabFailure::displayChanged));
        return;
    }
    // Set together and only on success, before the completion, which may go straight on to
    // prepareOverlay().
    m_frameDesktop = desktop;
    m_frameScale = *scale;
    m_frame = std::move(image);
    prepared({});
}

void PortalScreenGrabber::prepareOverlay(CapturePanel& panel, const ScreenFrame& screen)
{
    panel.view()->setBackdrop(QPixmap::fromImage(m_frame.copy(frameRegion(screen.qtGeometry, m_frameDesktop, m_frameScale))));
    // A Wayland compositor places managed XWayland windows as it likes; the
    // overlay must lie exactly on its output. An ordinary window type, not a
    // tool's: wlroots compositors give the keyboard to an unmanaged window
    // only when it is not a utility, menu or the like, and Escape needs it.
    panel.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                         | Qt::X11BypassWindowManagerHint);
}

void PortalScreenGrabber::grab(const QRectF& rect, const ScreenSpace& space, Grabbed grabbed)
{
    const Result<QString> folder = m_staging.ensure();
    if (!folder) {
        m_frame = QImage();
        grabbed(screenGrabError(ScreenGrabFailure::saveFailed, folder.error().text()));
        return;
    }
    const QString stagingPath = m_staging.newFilePath(kStagingFilePrefix, kStagingFileSuffix);
    // rect is in global points but the frame was matched to Qt geometry, so toQt() comes first.
    // With no frame held, copy() gives a null image and encodePng() no bytes, which ends as
    // invalidScreenshot.
    const QByteArray png = encodePng(m_frame.copy(frameRegion(space.toQt(rect), m_frameDesktop, m_frameScale)));
    // The uncompressed frame of the whole desktop is large and no longer needed once the PNG
    // exists.
    m_frame = QImage();
    if (png.isEmpty()) {
        grabbed(screenGrabError(ScreenGrabFailure::invalidScreenshot));
        return;
    }
    if (const Result<void> written = writeNewPrivateFile(stagingPath, std::string_view(png.constData(), std::size_t(png.size())));
        !written) {
        std::fprintf(stderr, "Corvane capture: %s\n", written.error().text().c_str());
        grabbed(screenGrabError(ScreenGrabFailure::invalidScreenshot));
        return;
    }
    grabbed(stagingPath);
}

void PortalScreenGrabber::cancel()
{
    m_prepared = nullptr;
    if (m_portal)
        m_portal->cancel();
    m_frame = QImage();
}

} // namespace corvane
