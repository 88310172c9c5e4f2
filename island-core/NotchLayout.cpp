/*
 * Computes the island's frame from the screen's rectangles, then draws its outline from that
 * frame's size. make() chooses between a plain form that paints its own background and one fitted
 * to the notch, and stores the shoulder and radius that outline() later reads. The overload taking
 * a rectangle reuses that path and only shifts it. The TodayWorkLayout functions are separate
 * height sums that share no state with the layout.
 */
#include "island-core/NotchLayout.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr double kDefaultNotchWidth = 184;
constexpr double kCurveFactor = 0.55;

double screenTop(const QRectF& r) { return r.y() + r.height(); }

} // namespace

OutlinePath OutlinePath::translated(double dx, double dy) const
{
    OutlinePath moved = *this;
    const QPointF by(dx, dy);
    for (Element& element : moved.elements) {
        // A close element has no points, so its unused ones stay at zero and do not affect
        // equality.
        if (element.kind == Kind::close)
            continue;
        element.to += by;
        if (element.kind == Kind::quadTo || element.kind == Kind::cubicTo)
            element.control1 += by;
        if (element.kind == Kind::cubicTo)
            element.control2 += by;
    }
    return moved;
}

NotchLayout NotchLayout::make(const QRectF& screen, const QRectF& visible, double safeTop,
                              std::optional<double> notchWidth, bool expanded, double contentWidth,
                              double contentHeight)
{
    // Written as a negated comparison so that a NaN safeTop also takes the plain form.
    const bool plain = expanded || !(safeTop > 0);
    const double notch = (notchWidth && std::isfinite(*notchWidth) && *notchWidth > 0) ? *notchWidth
                                                                                       : kDefaultNotchWidth;
    double width = 0;
    if (plain)
        width = std::min(expanded ? contentWidth + 48 : 196.0, std::max(screen.width() - 24, 1.0));
    else
        width = std::min(notch, std::max(screen.width(), 1.0));

    double topInset = 0;
    double wanted = 20;
    if (expanded) {
        const double band = screenTop(screen) - screenTop(visible);
        // The band is the strip between the two top edges. With a screen top of 1080, a visible
        // top of 1050 and safeTop 0, band is 30, topInset 34 and wanted contentHeight + 44.
        topInset = std::max(std::clamp(band, 26.0, 40.0), safeTop) + 4;
        wanted = contentHeight + topInset + 10;
    }

    double height = 0;
    // Keeps the lower edge at least 8 above the bottom of the visible area, unless that leaves
    // less than a height of 1.
    if (plain)
        height = std::min(wanted, std::max(screenTop(screen) - visible.y() - 8, 1.0));
    else
        height = std::min(safeTop, std::max(screen.height(), 1.0));

    NotchLayout layout;
    // With y upward, y is the lower edge; subtracting the final height pins the top to the
    // screen's top edge.
    layout.frame = QRectF(screen.center().x() - width / 2, screenTop(screen) - height, width, height);
    layout.contentFrame = expanded
        ? QRectF(24, topInset, std::max(width - 48, 1.0), std::max(height - topInset - 10, 1.0))
        : QRectF(0, 0, width, height);
    layout.shoulder = expanded ? 14 : 7;
    layout.bottomRadius = expanded ? 24 : 9;
    layout.topInset = topInset;
    layout.drawsBlackBackground = plain;
    return layout;
}

OutlinePath NotchLayout::outline() const
{
    using Kind = OutlinePath::Kind;
    const double w = frame.width();
    const double h = frame.height();
    // Both limits keep the corner curves from overlapping in a small frame. For 196 by 20 with
    // shoulder 7 and radius 9, e is 20 / 3 = 6.67 and r stays 9.
    const double e = std::min(shoulder, h / 3);
    const double r = std::min({bottomRadius, std::max(h - e, 0.0), (w - 2 * e) / 2});
    const double near = kCurveFactor;
    const double far = 1 - kCurveFactor;

    OutlinePath path;
    auto add = [&path](Kind kind, QPointF to, QPointF c1 = {}, QPointF c2 = {}) {
        path.elements.push_back({kind, to, c1, c2});
    };
    add(Kind::moveTo, {0, 0});
    add(Kind::cubicTo, {e, e}, {near * e, 0}, {e, far * e});
    add(Kind::lineTo, {e, h - r});
    add(Kind::quadTo, {e + r, h}, {e, h});
    add(Kind::lineTo, {w - e - r, h});
    add(Kind::quadTo, {w - e, h - r}, {w - e, h});
    add(Kind::lineTo, {w - e, e});
    add(Kind::cubicTo, {w, 0}, {w - e, far * e}, {w - near * e, 0});
    add(Kind::close, {});
    return path;
}

OutlinePath NotchLayout::outline(const QRectF& in) const
{
    // The rectangles run y upward but the path y downward, so the vertical shift is the distance
    // from the top of `in` down to the frame's top.
    return outline().translated(frame.x() - in.x(), screenTop(in) - screenTop(frame));
}

double TodayWorkLayout::viewportHeight(double pageHeight)
{
    // NaN compares false with everything, so the max and min below would pass it through.
    if (std::isnan(pageHeight))
        return 0;
    return std::min(std::max(pageHeight - taskTop - footerSpace, 0.0), taskViewportHeight);
}

double TodayWorkLayout::documentHeight(const std::vector<double>& rowHeights)
{
    double sum = 0;
    for (double height : rowHeights)
        sum += height;
    return sum;
}

double TodayWorkLayout::attachmentHeight(int count)
{
    if (count <= 0)
        return 90;
    // Adding 5 before the integer division rounds up: 7 attachments give 12 / 6 = 2 rows, hence 44
    // + 146 + 8 = 198.
    const int rows = (std::min(count, 12) + 5) / 6;
    return 44 + 73.0 * rows + 8.0 * (rows - 1);
}

} // namespace corvane
