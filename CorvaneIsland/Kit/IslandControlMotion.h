#pragma once
// The colour transition of a button: eased moves between state colours, and
// reversals of a half-finished move that take only as long as the way back.
// Pure values; the button supplies the clock and redraws.

#include <QColor>

#include <array>
#include <optional>

namespace corvane {

// Fill, ink and gloss as sRGB red, green, blue, alpha (0...1), in that order.
struct IslandControlColors {
    std::array<double, 12> values{};

    IslandControlColors() = default;
    IslandControlColors(const QColor& fill, const QColor& ink, const QColor& gloss);

    QColor fill() const { return color(0); }
    QColor ink() const { return color(1); }
    QColor gloss() const { return color(2); }
    QColor color(int index) const;

    // Premultiplied interpolation, so a fade from or to clear keeps its hue.
    IslandControlColors interpolated(const IslandControlColors& to, double progress) const;

    friend bool operator==(const IslandControlColors&, const IslandControlColors&) = default;
};

enum class IslandControlCurve { control, easeOut };

// A cubic Bezier timing curve from (0, 0) to (1, 1), solved by 32 bisections.
double cubicTimingValue(double x1, double y1, double x2, double y2, double progress);
// control: (0.16, 1) (0.3, 1); easeOut: (0, 0) (0.58, 1).
double curveValue(IslandControlCurve curve, double progress);

struct IslandControlMotion {
    std::optional<IslandControlColors> target;
    std::optional<IslandControlColors> from;
    std::optional<IslandControlColors> reversingStart;
    double shortening = 1;
    double start = 0;
    double end = 0;
    IslandControlCurve curve = IslandControlCurve::control;

    // Moves towards want at now (seconds); duration and curve of a new move
    // by the button's style; allowed is false when motion is off or the
    // button is in no window. Answers the colours to draw now.
    IslandControlColors advance(const IslandControlColors& want, double now, double duration,
                                IslandControlCurve newCurve, bool allowed);

    bool runningAt(double now) const { return end > now; }
};

} // namespace corvane
