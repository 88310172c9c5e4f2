/*
 * Computes where an angled gradient line starts and ends in a rectangle, and fills the rectangle
 * along it.
 */
#include "CorvaneIsland/Kit/IslandCSSGradient.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace corvane::IslandCSSGradient {

std::pair<QPointF, QPointF> endpoints(double angleDegrees, const QRectF& bounds, bool flipped)
{
    double t = angleDegrees * std::numbers::pi / 180.0;
    // Just long enough for the end colours to reach the corners. At 90 degrees in a 200 x 100
    // rectangle it is 200, running between the middles of the left and right edges.
    double length = std::abs(bounds.height() * std::cos(t)) + std::abs(bounds.width() * std::sin(t));
    double dx = std::sin(t) * length / 2;
    double dy = std::cos(t) * length / 2;
    QPointF from(bounds.center().x() - dx, bounds.center().y() + dy);
    QPointF to(bounds.center().x() + dx, bounds.center().y() - dy);
    if (!flipped) {
        // Reflects y about the rectangle's middle: with top 10 and bottom 50, 10 becomes 60 - 10 =
        // 50.
        double mirror = bounds.top() + bounds.bottom();
        from.setY(mirror - from.y());
        to.setY(mirror - to.y());
    }
    return {from, to};
}

void draw(QPainter& painter, const QColor& first, const QColor& second, double angleDegrees,
          const QRectF& bounds, bool flipped)
{
    if (!painter.isActive())
        return;
    auto [from, to] = endpoints(angleDegrees, bounds, flipped);
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, first.toRgb());
    gradient.setColorAt(1, second.toRgb());
    // The gradient line spans the rectangle's corners, so padding never shows
    // inside bounds.
    painter.fillRect(bounds, gradient);
}

} // namespace corvane::IslandCSSGradient
