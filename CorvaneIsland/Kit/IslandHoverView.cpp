/*
 * Paints a tile in layers, from the fill up to the bottom rule, and repaints when the pointer
 * enters or leaves.
 */
#include "CorvaneIsland/Kit/IslandHoverView.h"

#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandLayer.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

IslandHoverView::IslandHoverView(QWidget* parent) : FlippedWorkView(parent), hoverFill(srgb(193, 227, 255, 5)) {}

void IslandHoverView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    clipToLayers(p, this);
    QRectF bounds(rect());
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    p.fillPath(shape, fill);
    // Laid over the fill, not in place of it; an active drop wins over hovering.
    if (m_hovered || dropActive)
        p.fillPath(shape, dropActive ? srgbF(134, 202, 250, 0.1) : hoverFill);
    if (radius > 0) {
        QPainterPath outline;
        // Half a unit inside, so the 1-wide pen is not cut off: on a 100-wide tile the right edge
        // runs at 99.5 and covers 99 to 100.
        outline.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
        p.strokePath(outline, QPen(dropActive ? srgb(143, 206, 232) : border, 1));
    }
    if (bottomRule)
        p.fillRect(QRectF(0, bounds.height() - 1, bounds.width(), 1), srgb(200, 225, 245, 9));
}

void IslandHoverView::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    FlippedWorkView::enterEvent(event);
}

void IslandHoverView::leaveEvent(QEvent* event)
{
    setHovered(false);
    FlippedWorkView::leaveEvent(event);
}

void IslandHoverView::setHovered(bool hovered)
{
    m_hovered = hovered;
    update();
    // Called after the state is stored, so the closure already sees the new hovered().
    if (onHover)
        onHover(hovered);
}

} // namespace corvane
