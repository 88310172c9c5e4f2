/*
 * Converts rectangles between Qt's coordinates, where y runs down, and global ones, where y runs
 * up from the primary screen's bottom edge, and reads desktop pixels for a region in Qt's
 * coordinates. A ScreenSpace fixes the primary screen first, since each conversion is measured
 * from it. Regions can also be written as text and parsed back, or mapped to the pixels of a frame
 * that shows the whole desktop. Reading pixels prefers the X server and falls back to painting
 * each touched screen through Qt.
 */
#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"

#include "CorvaneCaptureComponent/Capture/CaptureControllerX11.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>

namespace corvane {

// The conversions below call this before adding a width or height to an origin.
QRectF standardized(const QRectF& r)
{
    return QRectF(minX(r), minY(r), maxX(r) - minX(r), maxY(r) - minY(r));
}

// Rectangles that only touch still intersect, with zero size: spans 0 to 10 and 10 to 20 give
// width 0 at 10. Callers that need real overlap must check the area.
std::optional<QRectF> intersection(const QRectF& a, const QRectF& b)
{
    const double x1 = std::max(minX(a), minX(b));
    const double x2 = std::min(maxX(a), maxX(b));
    const double y1 = std::max(minY(a), minY(b));
    const double y2 = std::min(maxY(a), maxY(b));
    if (x2 < x1 || y2 < y1)
        return std::nullopt;
    return QRectF(x1, y1, x2 - x1, y2 - y1);
}

// Rounds outward by edges, so the result covers the input: a span from 1.2 to 3.5 becomes 1 to 4,
// width 3.
QRectF integral(const QRectF& r)
{
    const double x1 = std::floor(minX(r));
    const double y1 = std::floor(minY(r));
    const double x2 = std::ceil(maxX(r));
    const double y2 = std::ceil(maxY(r));
    return QRectF(x1, y1, x2 - x1, y2 - y1);
}

double intersectionArea(const QRectF& a, const QRectF& b)
{
    const auto overlap = intersection(a, b);
    return overlap ? overlap->width() * overlap->height() : 0.0;
}

ScreenSpace::ScreenSpace(const std::vector<QRect>& qtGeometries, std::size_t primary,
                         const std::vector<double>& devicePixelRatios)
{
    if (qtGeometries.empty())
        return;
    // An index out of range falls back to the first screen, so the primary is valid from here on.
    if (primary >= qtGeometries.size())
        primary = 0;
    // Must be set before add runs, because toGlobal measures from it.
    m_primary = qtGeometries[primary];
    auto add = [&](std::size_t i) {
        const QRect& g = qtGeometries[i];
        const double ratio = i < devicePixelRatios.size() ? devicePixelRatios[i] : 1.0;
        m_screens.push_back({g, toGlobal(QRectF(g)), ratio});
    };
    // The primary goes first, which primaryTop relies on, and the rest keep their order: with
    // primary 2 of three screens the list is 2, 0, 1.
    add(primary);
    for (std::size_t i = 0; i < qtGeometries.size(); ++i) {
        if (i != primary)
            add(i);
    }
}

// Uniting with a null rectangle returns the other one, so the first screen needs no special case;
// no screens give a null rectangle, which frameScale refuses.
QRect desktopBounds(const std::vector<ScreenFrame>& screens)
{
    QRect bounds;
    for (const ScreenFrame& screen : screens)
        bounds = bounds.united(screen.qtGeometry);
    return bounds;
}

std::optional<double> frameScale(const QSize& frame, const QRect& desktop)
{
    if (frame.isEmpty() || desktop.isEmpty())
        return std::nullopt;
    // The width sets the scale and the height must agree: a 1920 by 1080 frame of a 1536 by 864
    // desktop gives 1.25, while 1920 by 1200 is 120 pixels off and gives nothing.
    const double scale = double(frame.width()) / desktop.width();
    // A fractional scale may round each side to a whole pixel differently.
    if (std::abs(frame.height() - desktop.height() * scale) > 1.0)
        return std::nullopt;
    return scale;
}

QRect frameRegion(const QRectF& qtRect, const QRect& desktop, double scale)
{
    const QRectF r = standardized(qtRect);
    // Edges are rounded, not sizes, so neighbouring regions share an edge without gap or overlap.
    // At scale 1.5 with origin 0, x 1 and width 1 give edges 2 and 3, so width 1, where rounding
    // the width alone would give 2.
    const auto edge = [scale](double points, int origin) { return int(std::lround((points - origin) * scale)); };
    const int left = edge(r.x(), desktop.x());
    const int top = edge(r.y(), desktop.y());
    const int right = edge(r.x() + r.width(), desktop.x());
    const int bottom = edge(r.y() + r.height(), desktop.y());
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

ScreenSpace ScreenSpace::current()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<QRect> geometries;
    std::vector<double> ratios;
    std::size_t primary = 0;
    for (QScreen* screen : screens) {
        // The index is taken before the push, so it is this screen's own place in both lists. With
        // no match it stays 0.
        if (screen == QGuiApplication::primaryScreen())
            primary = geometries.size();
        geometries.push_back(screen->geometry());
        ratios.push_back(screen->devicePixelRatio());
    }
    return ScreenSpace(geometries, primary, ratios);
}

// The primary's bottom is global 0, so this equals its height.
double ScreenSpace::primaryTop() const
{
    return m_screens.empty() ? 0.0 : maxY(m_screens.front().frame);
}

// Qt's y runs down from the virtual desktop's top; global y runs up from the
// primary screen's bottom edge (its top plus its height, not QRect::bottom(),
// which is one pixel short).
QPointF ScreenSpace::toGlobal(const QPointF& p) const
{
    const double primaryBottom = double(m_primary.y()) + m_primary.height();
    return QPointF(p.x() - m_primary.x(), primaryBottom - p.y());
}

// Flipping y turns the lower edge into the origin: on a primary at 0,0 that is 1080 high, Qt y 100
// with height 200 becomes global y 780.
QRectF ScreenSpace::toGlobal(const QRectF& r) const
{
    const QRectF s = standardized(r);
    const double primaryBottom = double(m_primary.y()) + m_primary.height();
    return QRectF(s.x() - m_primary.x(), primaryBottom - (s.y() + s.height()), s.width(), s.height());
}

QPointF ScreenSpace::toQt(const QPointF& p) const
{
    const double primaryBottom = double(m_primary.y()) + m_primary.height();
    return QPointF(p.x() + m_primary.x(), primaryBottom - p.y());
}

// Undoes toGlobal: global y 780 with height 200 gives 1080 - 980, so Qt y 100 again.
QRectF ScreenSpace::toQt(const QRectF& r) const
{
    const QRectF s = standardized(r);
    const double primaryBottom = double(m_primary.y()) + m_primary.height();
    return QRectF(s.x() + m_primary.x(), primaryBottom - (s.y() + s.height()), s.width(), s.height());
}

// Writes "x,y,width,height" with y measured down from the primary's top. Each number is cut toward
// zero by itself, 10.7 to 10 and -10.7 to -10, so only whole-number rectangles pass unchanged.
QString captureRegionArgument(const QRectF& globalRect, double primaryTop)
{
    const QRectF r = standardized(globalRect);
    auto whole = [](double v) { return QString::number(static_cast<long long>(std::trunc(v))); };
    return whole(r.x()) + "," + whole(primaryTop - maxY(r)) + "," + whole(r.width()) + ","
        + whole(r.height());
}

std::optional<QRect> parseCaptureRegion(const QString& text)
{
    // Seven digits at most keep each number, and the sum of origin and size, well within an int.
    // Origins may be negative, for screens left of or above the primary.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d{1,7}),(-?\\d{1,7}),(\\d{1,7}),(\\d{1,7})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QRect r(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                  match.captured(4).toInt());
    // The pattern lets a size of 0 through, so "5,5,0,10" is refused here.
    if (r.width() <= 0 || r.height() <= 0)
        return std::nullopt;
    return r;
}

namespace {

// The part of one screen, read from the X server alone where Qt's points are
// X's pixels; null where that does not apply.
QImage grabScreenPartFromX11(const QScreen* screen, const QRect& part)
{
    if (!x11::available() || screen->devicePixelRatio() != 1)
        return {};
    return x11::grabRootRectangle(part);
}

// The part of one screen through Qt: the whole screen, then the part wanted
// (grab offsets are read differently by the platform plugins, the whole
// screen is not).
bool drawScreenPartFromQt(QPainter& painter, QScreen* screen, const QRect& part, const QRectF& target)
{
    const QPixmap whole = screen->grabWindow(0);
    if (whole.isNull())
        return false;
    const QRect g = screen->geometry();
    // The scale is measured from the pixmap itself: 2880 pixels for 1920 points give 1.5, so a
    // part starting 100 points in is read from pixel 150.
    const double sx = whole.width() / double(g.width());
    const double sy = whole.height() / double(g.height());
    const QRectF source((part.x() - g.x()) * sx, (part.y() - g.y()) * sy, part.width() * sx, part.height() * sy);
    painter.drawPixmap(target, whole, source);
    return true;
}

} // namespace

// The result uses the largest pixel ratio among the touched screens, at least 1: a 300 by 200
// region touching screens of ratio 1 and 2 becomes 600 by 400. It is null when the region touches
// no screen.
QImage grabDesktopRegion(const QRect& region)
{
    double ratio = 1;
    std::vector<QScreen*> touched;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(region)) {
            touched.push_back(screen);
            ratio = std::max(ratio, screen->devicePixelRatio());
        }
    }
    if (touched.empty())
        return {};
    // One screen holding the whole region: its pixels are the answer.
    if (touched.size() == 1 && touched.front()->geometry().contains(region)) {
        QImage direct = grabScreenPartFromX11(touched.front(), region);
        if (!direct.isNull())
            return direct;
    }
    QImage image(int(std::lround(region.width() * ratio)), int(std::lround(region.height() * ratio)),
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels; spots of the region that no screen covers stay black.
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QScreen* screen : touched) {
        const QRect part = screen->geometry().intersected(region);
        // Placed relative to the region's corner: with the region at x 1900, a screen starting at
        // 1920 and ratio 2, the part begins at pixel 40.
        const QRectF target((part.x() - region.x()) * ratio, (part.y() - region.y()) * ratio, part.width() * ratio,
                            part.height() * ratio);
        const QImage fromX11 = grabScreenPartFromX11(screen, part);
        // If neither source can read a screen, the whole grab fails, so a missing screen is not
        // passed off as black.
        if (!fromX11.isNull())
            painter.drawImage(target, fromX11);
        else if (!drawScreenPartFromQt(painter, screen, part, target))
            return {};
    }
    return image;
}

} // namespace corvane
