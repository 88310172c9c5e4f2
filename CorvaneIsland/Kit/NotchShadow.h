#pragma once
// The island shadow fed from the island's notch layout. Built only where the
// island model (island-core) is part of the build.

#include "CorvaneIsland/Kit/IslandShadow.h"
#include "island-core/NotchLayout.h"

#include <QPainterPath>

#include <optional>

namespace corvane {

QPainterPath painterPath(const OutlinePath& outline);

// topInset and outline() of the layout; none without a layout.
std::optional<IslandShadowShape> islandShadowShape(const std::optional<NotchLayout>& layout);

// IslandShadow::update with the island's layout.
void updateIslandShadow(IslandShadow& shadow, QWidget* island, const std::optional<NotchLayout>& layout,
                        bool visible);

} // namespace corvane
