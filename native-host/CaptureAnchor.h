#pragma once
// Where the result panel of a new capture is anchored and where its flight
// aims: the host's anchor (top-left origin on the first display) turned into
// the capture's global coordinates (bottom-left origin, y up), or a default
// square at the top right of the first display. Pure apart from reading Qt's
// screens in firstDisplayFrames(); main thread.

#include <QJsonObject>
#include <QJsonValue>
#include <QRectF>

#include <optional>

namespace corvane {

struct DisplayFrames {
    QRectF full;    // the whole display
    QRectF visible; // without panels and docks
};

// The first display's frames in global coordinates; none without a display.
std::optional<DisplayFrames> firstDisplayFrames();

// The host's "anchor" when it is an object of numbers holding "x" and "y".
std::optional<QJsonObject> usableCaptureAnchor(const QJsonValue& value);

// The anchor rectangle in global coordinates. Without a display the reference
// frame is 1440 x 900 at the origin.
QRectF captureAnchorRect(const std::optional<QJsonObject>& anchor, const std::optional<DisplayFrames>& display);

} // namespace corvane
