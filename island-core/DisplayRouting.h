#pragma once
// Which screen shows the island, and when expanding plays a haptic pulse.
// Pure except for the gate's remembered time; any thread (the gate's owner on one).

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace corvane {

// One screen: its display number and its frame in global coordinates
// (origin bottom left, y upward).
struct DisplayRegion {
    std::int64_t id = 0;
    QRectF frame;
};

namespace DisplayRouting {

// Preferred (when present on a screen); else the current one while locked;
// else the first screen under the pointer; else the current one; else the first.
std::optional<std::int64_t> selectedID(const std::vector<DisplayRegion>& screens,
                                       std::optional<std::int64_t> preferredID, QPointF pointer,
                                       std::optional<std::int64_t> currentID, bool locked);

// Left and bottom edges inside, right and top edges outside.
bool frameContains(const QRectF& frame, QPointF point);

} // namespace DisplayRouting

struct HoverFeedbackGate {
    static constexpr double kMinimumSpacing = 0.8; // seconds of uptime
    double lastPulse = -std::numeric_limits<double>::infinity();

    // True (and remembers uptime) for a hover expansion from collapsed, with
    // haptics enabled, at least 0.8 s after the last pulse.
    bool shouldPerform(bool enabled, bool fromHover, bool wasExpanded, double uptime);
};

} // namespace corvane
