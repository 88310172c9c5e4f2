#include "CorvaneIsland/Shelf/ShelfHorizontalScroll.h"

#include "CorvaneIsland/Kit/OverlayScrollStyle.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace corvane {

ShelfHorizontalScroll::ShelfHorizontalScroll(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    OverlayScrollStyle::apply(this);
    horizontalScrollBar()->setSingleStep(1);
}

double ShelfHorizontalScroll::offset() const
{
    return horizontalScrollBar()->value();
}

double ShelfHorizontalScroll::largestOffset() const
{
    // The strip has no frame and no vertical bar: its content view is as wide
    // as the strip itself, also before it was first laid out.
    const double document = widget() != nullptr ? widget()->width() : 0;
    return std::max(document - width(), 0.0);
}

void ShelfHorizontalScroll::scrollTo(double target)
{
    const double clamped = std::min(std::max(target, 0.0), largestOffset());
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, static_cast<int>(std::lround(largestOffset())));
    bar->setValue(static_cast<int>(std::lround(clamped)));
}

void ShelfHorizontalScroll::shift(double delta)
{
    scrollTo(offset() + delta);
}

void ShelfHorizontalScroll::wheelEvent(QWheelEvent* event)
{
    const bool precise = !event->pixelDelta().isNull();
    const QPointF delta = precise ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta()) / 120.0;
    // x wins only when strictly larger, so a vertical wheel moves the strip.
    const double along = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    shift(-along * (precise ? 1.0 : kLineStep));
    event->accept();
}

} // namespace corvane
