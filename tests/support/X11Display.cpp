#include "tests/support/X11Display.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace corvane::test_support {

bool isExposed(const QWidget& widget)
{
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

bool clickPointer()
{
    // Requests already queued (a move, a raise) reach the server first.
    QCoreApplication::processEvents();
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

} // namespace corvane::test_support
