#pragma once
// One strip of the shelf: a single row that scrolls sideways only. Any wheel
// or trackpad scroll over it moves it sideways and goes no further.
// Main thread only.

#include <QScrollArea>

namespace corvane {

class ShelfHorizontalScroll : public QScrollArea {
    Q_OBJECT
public:
    // A line-based wheel moves this many points per line.
    static constexpr double kLineStep = 10;

    explicit ShelfHorizontalScroll(QWidget* parent = nullptr);

    double offset() const;
    double largestOffset() const;
    // Moves the visible origin by delta points, clamped to the content.
    void shift(double delta);
    void scrollTo(double offset);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace corvane
