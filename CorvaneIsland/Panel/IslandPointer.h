#pragma once
// Where the pointer is, which buttons are down and the system uptime, as the
// island's open/close rules read them. Tests place the pointer by hand.
// Main thread only.

#include <QPointF>

#include <Qt>

namespace corvane {

class IslandPointer {
public:
    virtual ~IslandPointer() = default;
    // Global position in the island's coordinates (origin bottom left, y up).
    virtual QPointF location() const = 0;
    virtual Qt::MouseButtons pressedButtons() const = 0;
    // Seconds since an arbitrary origin, monotonic.
    virtual double uptime() const = 0;
};

// QCursor and the application's view of the buttons (X11 tells a process only
// about presses in its own windows).
class QtIslandPointer final : public IslandPointer {
public:
    QPointF location() const override;
    Qt::MouseButtons pressedButtons() const override;
    double uptime() const override;
};

class ManualIslandPointer final : public IslandPointer {
public:
    QPointF location() const override { return position; }
    Qt::MouseButtons pressedButtons() const override { return buttons; }
    double uptime() const override { return seconds; }

    QPointF position{-10000, -10000};
    Qt::MouseButtons buttons = Qt::NoButton;
    double seconds = 100;
};

} // namespace corvane
