#pragma once
// Screen coordinates of the capture and the flight.
//
// The capture's arithmetic works in global desktop points with the origin at
// the bottom-left corner of the primary screen and y growing upwards ("global"
// below). Qt reports screens, windows and mouse positions with the origin at
// the top-left of its virtual desktop and y growing downwards. ScreenSpace is
// the one place that converts between the two; everything else stays in one
// system or the other.
//
// Pure values; any thread.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

class QImage;

#include <algorithm>
#include <optional>
#include <vector>

namespace corvane {

// Edges of a rectangle by value, not by Qt's top/bottom naming (which assumes
// y down). A rectangle with negative size is read as its standardised form.
inline double minX(const QRectF& r) { return std::min(r.x(), r.x() + r.width()); }
inline double maxX(const QRectF& r) { return std::max(r.x(), r.x() + r.width()); }
inline double minY(const QRectF& r) { return std::min(r.y(), r.y() + r.height()); }
inline double maxY(const QRectF& r) { return std::max(r.y(), r.y() + r.height()); }
inline double midX(const QRectF& r) { return (minX(r) + maxX(r)) / 2; }
inline double midY(const QRectF& r) { return (minY(r) + maxY(r)) / 2; }

// Non-negative width and height, same area.
QRectF standardized(const QRectF& r);

// The overlap of two rectangles, edges included (touching rectangles give a
// zero-size overlap); nothing when they are apart.
std::optional<QRectF> intersection(const QRectF& a, const QRectF& b);

// The smallest rectangle with whole-number edges that holds r.
QRectF integral(const QRectF& r);

// Area of the overlap, 0 when apart.
double intersectionArea(const QRectF& a, const QRectF& b);

// One screen in both systems.
struct ScreenFrame {
    QRect qtGeometry;   // Qt's top-left virtual desktop coordinates
    QRectF frame;       // global coordinates, origin bottom-left of the primary
    double devicePixelRatio = 1;
};

// The screen arrangement at one moment. Screens are listed primary first, then
// the others in Qt's order.
class ScreenSpace {
public:
    ScreenSpace() = default;
    // qtGeometries: every screen's geometry; primary: index into it (the
    // first screen when out of range).
    ScreenSpace(const std::vector<QRect>& qtGeometries, std::size_t primary,
                const std::vector<double>& devicePixelRatios = {});

    // The application's screens now (needs a QGuiApplication).
    static ScreenSpace current();

    const std::vector<ScreenFrame>& screens() const { return m_screens; }
    bool empty() const { return m_screens.empty(); }
    // Top edge of the primary screen in global coordinates (its height).
    double primaryTop() const;

    QPointF toGlobal(const QPointF& qtPoint) const;
    QRectF toGlobal(const QRectF& qtRect) const;
    QPointF toQt(const QPointF& globalPoint) const;
    QRectF toQt(const QRectF& globalRect) const;

private:
    std::vector<ScreenFrame> m_screens;
    QRect m_primary; // Qt geometry of the primary screen
};

// The screenshot tool's region argument for a global rectangle: x, primary
// top minus the top edge, width and height, truncated, joined by "," (for
// example "0,25,640,400"). The tool reads it with the origin at the top-left
// of the primary screen.
QString captureRegionArgument(const QRectF& globalRect, double primaryTop);

// The tool's side: "x,y,w,h" with integers (x and y may be negative, w and h
// positive). Nothing for anything else.
std::optional<QRect> parseCaptureRegion(const QString& text);

// A frame of the whole desktop as the screenshot portal delivers it: the
// bounding box of every screen (Qt coordinates) at one pixel density.
// desktopBounds is that box for a list of screens.
QRect desktopBounds(const std::vector<ScreenFrame>& screens);
// Pixels per point of a frame of that box: nothing when the frame's sides do
// not scale the box alike (the screens changed since it was taken) or either
// is empty.
std::optional<double> frameScale(const QSize& frame, const QRect& desktop);
// The frame's pixels under a Qt rectangle of the desktop, each edge rounded
// to the nearest pixel.
QRect frameRegion(const QRectF& qtRect, const QRect& desktop, double scale);

// A rectangle of the desktop in Qt's coordinates, composed from every screen
// it touches at the highest pixel ratio among them; parts outside all screens
// stay black. Null when it touches no screen or a screen cannot be read.
// Needs a QGuiApplication; main thread.
QImage grabDesktopRegion(const QRect& qtRegion);

} // namespace corvane
