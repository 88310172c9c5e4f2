/*
 * Checks how a notch layout becomes a shadow. The layout's outline is converted to a painter path,
 * and the layout also decides whether an IslandShadow window appears around the island widget. One
 * shadow is driven through collapsed, missing and expanded layouts in turn, and then the same
 * outline is rendered off screen so that single pixels can be probed.
 */
#include "CorvaneIsland/Kit/NotchShadow.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

NotchLayout expandedLayout()
{
    // A 1440 x 900 screen (y up) with a 25-point menu bar; 600 x 300 content.
    return NotchLayout::make(QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 875), 0, std::nullopt, true, 600, 300);
}

TEST(NotchShadow, OutlineBecomesThePainterPath)
{
    NotchLayout layout = expandedLayout();
    QPainterPath path = painterPath(layout.outline());
    EXPECT_FALSE(path.isEmpty());
    // The outline is in the frame's own coordinates, so its box starts at 0, 0 wherever the frame
    // sits on the screen.
    QRectF box = path.boundingRect();
    EXPECT_NEAR(box.left(), 0, 1e-9);
    EXPECT_NEAR(box.top(), 0, 1e-9);
    EXPECT_NEAR(box.width(), layout.frame.width(), 1e-9);
    EXPECT_NEAR(box.height(), layout.frame.height(), 1e-9);
    EXPECT_TRUE(path.contains(QPointF(layout.frame.width() / 2, layout.frame.height() / 2)));
}

TEST(NotchShadow, OnlyTheExpandedIslandCastsOne)
{
    NotchLayout expanded = expandedLayout();
    NotchLayout collapsed =
        NotchLayout::make(QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 875), 0, std::nullopt, false, 0, 0);
    QWidget island;
    island.setGeometry(QRect(100, 0, static_cast<int>(expanded.frame.width()), static_cast<int>(expanded.frame.height())));
    island.show();
    IslandShadow shadow;
    updateIslandShadow(shadow, &island, collapsed, true);
    EXPECT_FALSE(shadow.window()->isVisible());
    updateIslandShadow(shadow, &island, std::nullopt, true);
    EXPECT_FALSE(shadow.window()->isVisible());
    updateIslandShadow(shadow, &island, expanded, true);
    EXPECT_TRUE(shadow.window()->isVisible());
    // A margin of 48 on both sides of each axis makes 96. The pixel probes below add the same 48
    // to get from island to image coordinates.
    EXPECT_EQ(shadow.window()->size(), island.size() + QSize(96, 96));

    QImage image = IslandShadow::render(shadow.window()->size(), painterPath(expanded.outline()));
    const int midX = image.width() / 2;
    EXPECT_EQ(qAlpha(image.pixel(midX, 48 + static_cast<int>(expanded.frame.height()) / 2)), 0)
        << "under the island: erased";
    EXPECT_GT(qAlpha(image.pixel(midX, 48 + static_cast<int>(expanded.frame.height()) + 6)), 10) << "below it: shadow";
}

} // namespace
} // namespace corvane
