/*
 * Picks the island's display through stateless fallbacks, and spaces out haptic pulses by the one
 * time the gate keeps between calls.
 */
#include "island-core/DisplayRouting.h"

#include <algorithm>

namespace corvane {

bool DisplayRouting::frameContains(const QRectF& frame, QPointF point)
{
    // Half-open ranges give a shared edge to one screen: with frames 0 to 1920 and 1920 to 3840, x
    // = 1920 fails the first and passes the second.
    return point.x() >= frame.x() && point.x() < frame.x() + frame.width() && point.y() >= frame.y()
        && point.y() < frame.y() + frame.height();
}

std::optional<std::int64_t> DisplayRouting::selectedID(const std::vector<DisplayRegion>& screens,
                                                       std::optional<std::int64_t> preferredID,
                                                       QPointF pointer,
                                                       std::optional<std::int64_t> currentID, bool locked)
{
    // An ID whose screen is gone counts as none and falls through to the next rule.
    auto present = [&screens](std::optional<std::int64_t> id) {
        return id && std::any_of(screens.begin(), screens.end(),
                                 [&](const DisplayRegion& region) { return region.id == *id; });
    };
    if (present(preferredID))
        return preferredID;
    if (locked && present(currentID))
        return currentID;
    for (const DisplayRegion& region : screens) {
        if (frameContains(region.frame, pointer))
            return region.id;
    }
    if (present(currentID))
        return currentID;
    if (!screens.empty())
        return screens.front().id;
    return std::nullopt;
}

bool HoverFeedbackGate::shouldPerform(bool enabled, bool fromHover, bool wasExpanded, double uptime)
{
    // Written as "not at least" so that an uptime that is no number never pulses.
    if (!enabled || !fromHover || wasExpanded || !(uptime - lastPulse >= kMinimumSpacing))
        return false;
    // Only an accepted pulse moves the mark: after one at 10.0, a refused call at 10.5 still lets
    // 10.9 pass.
    lastPulse = uptime;
    return true;
}

} // namespace corvane
