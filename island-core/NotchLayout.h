#pragma once
// Where the island sits on a screen and the outline of its shape. Pure
// functions of the screen's frames; any thread.
//
// Coordinates: `frame` and the screen rectangles are global screen coordinates
// with the origin at the bottom left and y upward (QRectF x/y are the minimum
// corner, so the top edge is y() + height()). `contentFrame` and the outline
// are in the island's own coordinates, origin at its top left, y downward.
// Linux screens have no notch (safeTop 0); the notched cases still compute.

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace corvane {

// A path of the shapes the outline needs, convertible to any painter's path.
struct OutlinePath {
    enum class Kind { moveTo, lineTo, quadTo, cubicTo, close };
    struct Element {
        Kind kind;
        QPointF to;       // end point (unused for close)
        QPointF control1; // quadTo: the control point; cubicTo: the first
        QPointF control2; // cubicTo: the second control point
        bool operator==(const Element&) const = default;
    };
    std::vector<Element> elements;

    OutlinePath translated(double dx, double dy) const;
    bool operator==(const OutlinePath&) const = default;
};

struct NotchLayout {
    QRectF frame;
    QRectF contentFrame;
    double topInset = 0;
    double shoulder = 0;
    double bottomRadius = 0;
    bool drawsBlackBackground = false;

    static NotchLayout make(const QRectF& screen, const QRectF& visible, double safeTop,
                            std::optional<double> notchWidth, bool expanded, double contentWidth,
                            double contentHeight);

    // The shape in the island's own coordinates.
    OutlinePath outline() const;
    // The same shape placed inside another rectangle of global coordinates.
    OutlinePath outline(const QRectF& in) const;
};

namespace TodayWorkLayout {

inline constexpr int visibleRowCount = 3;
inline constexpr double collapsedRowHeight = 73;
inline constexpr double rowSpacing = 0;
inline constexpr double taskTop = 75;
inline constexpr double footerSpace = 28;
inline constexpr double taskViewportHeight = 219;
inline constexpr double homeHeight = 322;

// height − 75 − 28, clamped to 0…219; NaN gives 0.
double viewportHeight(double pageHeight);
double documentHeight(const std::vector<double>& rowHeights);
// 90 without attachments; else rows of six tiles, at most twelve tiles.
double attachmentHeight(int count);

} // namespace TodayWorkLayout

} // namespace corvane
