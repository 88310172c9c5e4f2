#pragma once
// Linear gradients given by an angle, the way a web style sheet draws them:
// 0 degrees runs from bottom to top, 90 from left to right.

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <utility>

class QPainter;

namespace corvane::IslandCSSGradient {

// Start and end of the gradient line. Qt widgets are y-down (flipped); a y-up
// space mirrors both y values inside the rectangle.
std::pair<QPointF, QPointF> endpoints(double angleDegrees, const QRectF& bounds, bool flipped);

// Fills bounds with the two-stop gradient; clipping is the caller's. Draws
// nothing on an inactive painter.
void draw(QPainter& painter, const QColor& first, const QColor& second, double angleDegrees,
          const QRectF& bounds, bool flipped = true);

} // namespace corvane::IslandCSSGradient
