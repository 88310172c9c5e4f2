#pragma once
// Command line of corvane-screenshot, the capture's screenshot tool:
//   corvane-screenshot -x -t png -R x,y,w,h <file>
// "-x" (silent) is accepted and ignored; "-t" takes only "png"; the region is
// in points with the origin at the top-left of the primary screen, y down.
// Any thread.

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

struct ScreenshotToolArguments {
    QRect region;
    QString outputPath;
};

// Nothing for an unknown option, a missing or repeated value, a type other
// than png, a malformed region, or not exactly one output path.
std::optional<ScreenshotToolArguments> parseScreenshotToolArguments(const QStringList& arguments);

} // namespace corvane
