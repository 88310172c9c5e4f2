// corvane-screenshot: captures a rectangle of the desktop into a PNG file.
// Exit status 0 with the file written, or non-zero with no file left behind.
// In a Wayland session the desktop comes from the screenshot portal (one frame
// of every output, cut at its pixel density); elsewhere it is read through Qt.

#include "CorvaneCaptureComponent/Capture/screenshot-tool/ScreenshotToolArguments.h"

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"

#include "platform/Posix.h"
#include "platform/Scheduler.h"
#include "platform/ScreenAccess.h"
#include "platform/ScreenshotPortal.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QScreen>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

enum Status { ok = 0, failed = 1, usage = 2 };

// zlib's fastest level that still compresses: the screenshot is waited for,
// so encoding time matters more than a smaller file. Qt takes 0-100 and maps
// it onto zlib's 0-9 by x * 9 / 91, so 11 is level 1 (10 would store raw).
constexpr int kPngCompression = 11;

// A new file only (never replacing one), readable by this user alone.
bool writeNewFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    corvane::UniqueFd fd(corvane::retryEintr(
        [&] { return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); }));
    if (!fd.valid()) {
        std::perror("corvane-screenshot: create");
        return false;
    }
    int error = corvane::writeAll(fd.get(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (error == 0)
        error = fd.close();
    if (error != 0) {
        ::unlink(name.constData());
        std::fprintf(stderr, "corvane-screenshot: write: %s\n", std::strerror(error));
        return false;
    }
    return true;
}

// The region (Qt coordinates) cut from the portal's frame of the desktop.
QImage grabThroughPortal(const QRect& region)
{
    corvane::QtScheduler scheduler;
    corvane::ScreenshotPortal portal(scheduler);
    corvane::PortalFrame frame;
    QEventLoop loop;
    portal.requestFrame([&](const corvane::PortalFrame& answer) {
        frame = answer;
        loop.quit();
    });
    loop.exec();
    if (frame.status != corvane::PortalFrame::Status::taken) {
        std::fprintf(stderr, "corvane-screenshot: screenshot portal: %s\n", frame.detail.toUtf8().constData());
        return {};
    }
    const QImage desktop = QImage::fromData(frame.bytes);
    std::vector<corvane::ScreenFrame> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), {}, 1});
    const QRect bounds = corvane::desktopBounds(screens);
    const std::optional<double> scale = corvane::frameScale(desktop.size(), bounds);
    if (!scale)
        return {};
    return desktop.copy(corvane::frameRegion(region, bounds, *scale));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const auto parsed = corvane::parseScreenshotToolArguments(arguments);
    if (!parsed) {
        std::fprintf(stderr, "usage: corvane-screenshot -x -t png -R x,y,w,h <file.png>\n");
        return usage;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        std::fprintf(stderr, "corvane-screenshot: no screen\n");
        return failed;
    }
    // The region's origin is the primary screen's top-left corner.
    const QRect region = parsed->region.translated(primary->geometry().topLeft());
    const bool portal =
        corvane::sessionScreenReading(QGuiApplication::platformName().toStdString()) == corvane::ScreenReading::portal;
    const QImage image = portal ? grabThroughPortal(region) : corvane::grabDesktopRegion(region);
    if (image.isNull()) {
        std::fprintf(stderr, "corvane-screenshot: nothing to capture there\n");
        return failed;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(kPngCompression);
    if (!writer.write(image)) {
        std::fprintf(stderr, "corvane-screenshot: PNG encoding failed\n");
        return failed;
    }
    return writeNewFile(parsed->outputPath, png) ? ok : failed;
}
