/*
 * Turns rectangles measured downwards from a screen's top-left into ones measured upwards from its
 * bottom-left, and works out the anchor rectangle in those terms. The host's value goes through
 * usableCaptureAnchor and the screen through firstDisplayFrames; captureAnchorRect takes both
 * results and copes with either being absent.
 */
#include "native-host/CaptureAnchor.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace corvane {

namespace {

constexpr double kAnchorSide = 22;
constexpr double kDefaultAnchorSide = 24;
constexpr double kDefaultAnchorRightInset = 40;
const QRectF kFallbackFrame(0, 0, 1440, 900);

// Qt measures from the top-left, y down; the capture's coordinates start at
// the bottom-left of the first display, y up.
QRectF fromPrimary(const QRect& primary, const QRect& rect)
{
    // With a 1440 x 900 primary at the origin, a rectangle at y 30 and 800 high gets y 900 - (30 +
    // 800) = 70.
    return QRectF(rect.x() - primary.x(), primary.y() + primary.height() - (rect.y() + rect.height()), rect.width(),
                  rect.height());
}

double maxX(const QRectF& r) { return std::max(r.left(), r.right()); }
double maxY(const QRectF& r) { return std::max(r.top(), r.bottom()); }

} // namespace

std::optional<DisplayFrames> firstDisplayFrames()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    const QRect frame = primary->geometry();
    return DisplayFrames{fromPrimary(frame, frame), fromPrimary(frame, primary->availableGeometry())};
}

std::optional<QJsonObject> usableCaptureAnchor(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject anchor = value.toObject();
    // One member that is not a number refuses the whole anchor, so the defaults used for width and
    // height only stand in for absent ones.
    for (auto it = anchor.begin(); it != anchor.end(); ++it) {
        if (!it.value().isDouble())
            return std::nullopt;
    }
    if (!anchor.contains("x") || !anchor.contains("y"))
        return std::nullopt;
    return anchor;
}

QRectF captureAnchorRect(const std::optional<QJsonObject>& anchor, const std::optional<DisplayFrames>& display)
{
    const QRectF reference = display ? display->visible : kFallbackFrame;
    if (anchor) {
        const double width = anchor->value("width").toDouble(kAnchorSide);
        const double height = anchor->value("height").toDouble(kAnchorSide);
        // The host's y counts from the display's top edge, hence the full frame: top 900, y 10 and
        // height 22 give 868.
        const double top = maxY(display ? display->full : reference);
        return QRectF(anchor->value("x").toDouble(), top - anchor->value("y").toDouble() - height, width, height);
    }
    return QRectF(maxX(reference) - kDefaultAnchorRightInset, maxY(reference) - kDefaultAnchorSide,
                  kDefaultAnchorSide, kDefaultAnchorSide);
}

} // namespace corvane
