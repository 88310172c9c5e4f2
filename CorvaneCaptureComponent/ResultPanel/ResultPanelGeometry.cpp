/*
 * Turns anchors, screens and reported sizes into clamped frames and paths, keeping no state. A
 * placement first picks a visible area and then fits the panel into it; the arrow offset it
 * returns is what the outline functions take to draw the tip under the anchor's centre. In these
 * clamps the limit applied last wins, which decides what happens on very small screens.
 */
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelGeometry.h"

#include <QTransform>

#include <algorithm>

namespace corvane {

namespace {

// Half-open, as a point on a shared edge belongs to one screen only.
bool holds(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() < r.left() + r.width() && p.y() >= r.top() && p.y() < r.top() + r.height();
}

} // namespace

QRectF placementArea(const QRectF& anchor, const std::vector<ResultScreen>& screens)
{
    const QPointF centre(anchor.x() + anchor.width() / 2, anchor.y() + anchor.height() / 2);
    for (const ResultScreen& screen : screens)
        if (holds(screen.frame, centre))
            return screen.visible;
    if (!screens.empty())
        return screens.front().visible;
    return QRectF(0, 0, 1280, 800);
}

// An anchor centred at 640 on a 1280-wide area at 0 gives x = 340 and arrowLeft = 293; the tip, 7
// further right, then sits at 640 again.
ResultPlacement resultPanelPlacement(const QRectF& anchor, const std::vector<ResultScreen>& screens)
{
    const QRectF v = placementArea(anchor, screens);
    const double vMinX = v.x(), vMaxX = v.x() + v.width();
    const double vMinY = v.y(), vMaxY = v.y() + v.height();
    const double midX = anchor.x() + anchor.width() / 2;
    // The left margin is applied last, so in an area narrower than 354 the panel keeps its left
    // edge visible and runs over on the right.
    const double x = std::max(vMinX + 12, std::min(vMaxX - 342, midX - 300));
    const double arrowLeft = std::max(18.0, std::min(298.0, midX - x - 7));
    const double top = std::min(vMaxY - 4, anchor.y() - 4);
    // An anchor at y = 500 puts the panel at 268 to 496. One at y = 100 would need -132, so the
    // panel stays at 12 above the area's bottom and may cover the anchor.
    const double y = std::max(vMinY + 12, top - kResultPanelHeight);
    return {QRectF(x, y, kResultPanelWidth, kResultPanelHeight), arrowLeft};
}

double revealedHeight(double reported, std::optional<double> visibleHeight)
{
    const double available = visibleHeight.value_or(700) - 24;
    // The available height has the last word, even below the minimum of 100: a visible height of
    // 100 leaves 76. Without a screen 676 is available, so the cap of 620 decides.
    return std::min(available, std::max(100.0, std::min(reported, 620.0)));
}

QPainterPath resultSurfaceOutline(double w, double h, double arrowLeft)
{
    // Keeps the arrow's base, a - 1 to a + 15, on the straight top edge between 13 and w - 13,
    // clear of the corners.
    const double a = std::max(18.0, std::min(arrowLeft, w - 32));
    const double c = 5.8202982521996836; // 13 minus the quarter-circle Bézier handle of radius 13
    QPainterPath path;
    path.moveTo(0, h - 21);
    path.lineTo(2, h - 14);
    path.lineTo(6, h - 10);
    path.lineTo(13, h - 8);
    path.lineTo(a - 1, h - 8);
    path.lineTo(a + 7, h);
    path.lineTo(a + 15, h - 8);
    path.lineTo(w - 13, h - 8);
    path.lineTo(w - 6, h - 10);
    path.lineTo(w - 2, h - 14);
    path.lineTo(w, h - 21);
    path.lineTo(w, 13);
    path.cubicTo(w, c, w - c, 0, w - 13, 0);
    path.lineTo(13, 0);
    path.cubicTo(c, 0, 0, c, 0, 13);
    path.closeSubpath();
    return path;
}

QPainterPath resultSurfaceOutlineFlipped(double w, double h, double arrowLeft)
{
    // The matrix maps y to h - y and leaves x alone.
    return QTransform(1, 0, 0, -1, 0, h).map(resultSurfaceOutline(w, h, arrowLeft));
}

QSizeF thumbnailSize(const QSizeF& image)
{
    const double s = std::max(image.width(), image.height());
    // The test on s avoids dividing by zero for an empty image, which comes out as 1 × 1. An image
    // of 360 × 90 is halved to 180 × 45.
    const double f = s >= 1 ? std::min(kResultThumbnailSide / s, 1.0) : 1.0;
    return {std::max(image.width() * f, 1.0), std::max(image.height() * f, 1.0)};
}

QSizeF compactDialogSize(const std::optional<ResultScreen>& windowScreen, const std::vector<ResultScreen>& screens)
{
    QSizeF available(1256, 776);
    if (windowScreen)
        available = windowScreen->visible.size() - QSizeF(24, 24);
    else if (!screens.empty())
        available = screens.front().visible.size() - QSizeF(24, 24);
    return {std::min(available.width(), 488.0), std::min(available.height(), 468.0)};
}

} // namespace corvane
