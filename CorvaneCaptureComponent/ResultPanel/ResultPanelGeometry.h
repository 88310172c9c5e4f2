#pragma once
// The result panel's arithmetic in global desktop points (origin at the
// bottom-left of the primary screen, y upwards): where the panel goes below
// its anchor, where its arrow points, how tall a page report makes it, the
// outline of its surface and the size of the screenshot's thumbnail.
//
// Pure functions; any thread.

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace corvane {

struct ResultScreen {
    QRectF frame;   // the whole screen
    QRectF visible; // without panels and docks
};

struct ResultPlacement {
    QRectF frame;     // the panel's frame at show
    double arrowLeft; // left end of the arrow's base inside the panel
    bool operator==(const ResultPlacement&) const = default;
};

inline constexpr double kResultPanelWidth = 330;
inline constexpr double kResultPanelHeight = 228;
inline constexpr double kResultArrowStrip = 8; // the top strip holding the arrow; never pauses
inline constexpr double kResultThumbnailSide = 180;

// The visible frame the panel is placed in: the first screen holding the
// anchor's centre, else the primary (first listed) one; (0, 0, 1280, 800)
// when there is no screen.
QRectF placementArea(const QRectF& anchor, const std::vector<ResultScreen>& screens);

ResultPlacement resultPanelPlacement(const QRectF& anchor, const std::vector<ResultScreen>& screens);

// The panel's height for a reported content height; visibleHeight is the
// height of the panel's screen's visible frame (none without a screen).
double revealedHeight(double reported, std::optional<double> visibleHeight);

// The surface's outline, y upwards, origin bottom-left.
QPainterPath resultSurfaceOutline(double width, double height, double arrowLeft);
// The same outline in widget coordinates (y downwards).
QPainterPath resultSurfaceOutlineFlipped(double width, double height, double arrowLeft);

// The compact create dialog's size: at most 488 × 468, and 24 points short
// of the visible frame of the window's own screen, else of the primary (first
// listed) one; 1256 × 776 to share when there is no screen at all.
QSizeF compactDialogSize(const std::optional<ResultScreen>& windowScreen, const std::vector<ResultScreen>& screens);

// At most 180 points on the longer side, never enlarged, never below 1.
QSizeF thumbnailSize(const QSizeF& image);

} // namespace corvane
