#pragma once
// A test's view of a real X display (Xvfb, run through run-under-xvfb.sh):
// waiting until the server maps and exposes a window, reading back what the
// screen shows, and the real pointer's button. Main thread only.

#include "tests/support/EventLoopWaits.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QWidget;

namespace corvane::test_support {

// True once the widget's window exists and the server has exposed it.
bool isExposed(const QWidget& widget);
// Waits until isExposed(widget); false when the limit passed first.
bool waitUntilExposed(const QWidget& widget, std::chrono::milliseconds limit = kWaitLimit);

// What the screen shows there, read back from the server (windows of every
// depth composed as the user sees them).
QImage grabScreen(const QRect& area);
QColor screenPixel(const QPoint& at);

// A plain window of one colour standing for the desktop under the windows a
// test shows, so black corners or blocks show on screen reads; shown and
// exposed (null when the server never exposed it). One point short of the
// 1280 x 800 screen: openbox stacks an undecorated window that fills the
// monitor in its full-screen layer, above everything else.
std::unique_ptr<QWidget> showDesktop(const QColor& colour);

// Gives the display's root window a plain colour, which the server itself
// paints wherever a window uncovers the root: unlike a stand-in desktop
// window it needs no client to repaint. Only for the test's own display.
bool setRootBackground(const QColor& colour);

// Presses and releases the pointer's first button where the pointer is, through
// the server's test extension (xdotool); false when that failed.
bool clickPointer();

// Reads an area of the screen over and over on a connection and thread of its
// own, so it sees the states the server shows between the test's own requests
// (a window moved but not yet repainted) while the test's event loop runs.
class ScreenSampler {
public:
    explicit ScreenSampler(const QRect& area);
    ~ScreenSampler();
    ScreenSampler(const ScreenSampler&) = delete;
    ScreenSampler& operator=(const ScreenSampler&) = delete;

    // False when the display could not be opened.
    bool running() const { return m_thread.joinable(); }
    // Stops reading and hands over every frame read since the start.
    std::vector<QImage> stop();

private:
    QRect m_area;
    std::atomic<bool> m_stop{false};
    std::vector<QImage> m_frames;
    std::thread m_thread;
};

} // namespace corvane::test_support
