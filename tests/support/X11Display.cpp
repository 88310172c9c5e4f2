/*
 * Shows windows and colours on an X display and reads back what the server displays. The widget
 * helpers go through Qt and spin the event loop until a window is exposed, while setRootBackground
 * sends xcb requests on Qt's own connection. ScreenSampler opens a separate connection for its
 * thread, which appends frames until stop() raises a flag and joins it.
 */
#include "tests/support/X11Display.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace corvane::test_support {

bool isExposed(const QWidget& widget)
{
    // The handle is null until the widget has a native window, which counts as not exposed.
    const QWindow* window = widget.windowHandle();
    return window && window->isExposed();
}

bool waitUntilExposed(const QWidget& widget, std::chrono::milliseconds limit)
{
    return spinUntil([&] { return isExposed(widget); }, limit);
}

QImage grabScreen(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

QColor screenPixel(const QPoint& at) { return grabScreen(QRect(at, QSize(1, 1))).pixelColor(0, 0); }

std::unique_ptr<QWidget> showDesktop(const QColor& colour)
{
    auto desktop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    desktop->setAutoFillBackground(true);
    QPalette palette = desktop->palette();
    palette.setColor(QPalette::Window, colour);
    desktop->setPalette(palette);
    desktop->setGeometry(0, 0, 1280, 799);
    desktop->show();
    if (!waitUntilExposed(*desktop))
        return nullptr;
    return desktop;
}

bool setRootBackground(const QColor& colour)
{
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = native ? native->connection() : nullptr;
    if (!c)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // A 24-bit true-colour root: the pixel is the colour's RGB.
    const std::uint32_t pixel[] = {colour.rgb() & 0xffffffu};
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXEL, pixel);
    // Setting the background pixel repaints nothing by itself; this clear does, and a width and
    // height of 0 reach to the root's far edges.
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    xcb_generic_error_t* error = xcb_request_check(c, xcb_no_operation_checked(c));
    std::free(error);
    return error == nullptr;
}

bool clickPointer()
{
    // Requests already queued (a move, a raise) reach the server first.
    QCoreApplication::processEvents();
    // Blocks until xdotool exits. A failed start or a crash gives a negative code, so it counts as
    // failure too.
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

ScreenSampler::ScreenSampler(const QRect& area) : m_area(area)
{
    // xcb_connect returns an object even on failure, and it still has to be disconnected. No
    // thread starts then, so running() stays false and stop() returns no frames.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_thread = std::thread([this, c] {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        while (!m_stop.load()) {
            xcb_get_image_reply_t* reply = xcb_get_image_reply(
                c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(m_area.x()),
                              static_cast<int16_t>(m_area.y()), static_cast<uint16_t>(m_area.width()),
                              static_cast<uint16_t>(m_area.height()), ~0u),
                nullptr);
            // The request fails if the area reaches outside the root; sampling then ends, and the
            // frames read so far are kept.
            if (!reply)
                break;
            // A 24-bit root has 32 bits a pixel, rows without padding.
            if (reply->depth == 24 || reply->depth == 32) {
                const QImage frame(xcb_get_image_data(reply), m_area.width(), m_area.height(), m_area.width() * 4,
                                   QImage::Format_RGB32);
                // frame only borrows the reply's bytes, so it needs a deep copy before the reply
                // is freed.
                m_frames.push_back(frame.copy());
            }
            std::free(reply);
        }
        xcb_disconnect(c);
    });
}

ScreenSampler::~ScreenSampler() { stop(); }

std::vector<QImage> ScreenSampler::stop()
{
    m_stop.store(true);
    // The thread fills m_frames without a lock, so the join has to precede the move. After an
    // explicit stop() the destructor's call finds nothing to join.
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_frames);
}

} // namespace corvane::test_support
