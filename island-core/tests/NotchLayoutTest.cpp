/*
 * Feeds fixed screen rectangles to the layout code and compares the resulting frames, insets and
 * outlines with worked numbers. Screen rectangles have y growing upward, so the island hangs from
 * y 982, while content frames and outlines count y downward from the island's top. The outline
 * tests set a layout's fields by hand instead of going through make, and the last test covers the
 * height rules of the today list.
 */
#include "island-core/NotchLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

const QRectF kScreen(0, 0, 1512, 982);

// The band comes off the top because y grows upward: band 32 leaves a visible area from y 0 to
// 950.
QRectF visibleBelowBand(double band) { return QRectF(0, 0, 1512, 982 - band); }

TEST(NotchLayoutTest, CollapsedOnANotchedScreenIsTheNotch)
{
    const NotchLayout layout = NotchLayout::make(kScreen, visibleBelowBand(32), 32, 200.0, false, 0, 0);
    // Centred on x 756, a 200-wide notch starts at 656; being 32 high below the top edge, it
    // starts at y 950.
    EXPECT_EQ(layout.frame, QRectF(756 - 100, 982 - 32, 200, 32));
    EXPECT_FALSE(layout.drawsBlackBackground);
    EXPECT_EQ(layout.contentFrame, QRectF(0, 0, 200, 32));
    EXPECT_EQ(layout.shoulder, 7);
    EXPECT_EQ(layout.bottomRadius, 9);
    EXPECT_EQ(layout.topInset, 0);

    // An absent, NaN, infinite or zero notch width falls back to 184.
    for (std::optional<double> width : {std::optional<double>(), std::optional<double>(NAN),
                                        std::optional<double>(INFINITY), std::optional<double>(0.0)})
        EXPECT_EQ(NotchLayout::make(kScreen, visibleBelowBand(32), 32, width, false, 0, 0).frame.width(), 184);
}

TEST(NotchLayoutTest, CollapsedWithoutNotchIsASmallBlackTab)
{
    // The 500 by 500 content size has no effect while collapsed; the tab stays 196 by 20 even
    // though the band is 24 high.
    const NotchLayout layout = NotchLayout::make(kScreen, visibleBelowBand(24), 0, std::nullopt, false, 500, 500);
    EXPECT_EQ(layout.frame, QRectF(756 - 98, 982 - 20, 196, 20));
    EXPECT_TRUE(layout.drawsBlackBackground);
    const NotchLayout narrow =
        NotchLayout::make(QRectF(0, 0, 100, 500), QRectF(0, 0, 100, 476), 0, std::nullopt, false, 0, 0);
    // The 196-wide tab cannot fit a 100-wide screen, so its width drops to 24 less than the
    // screen's.
    EXPECT_EQ(narrow.frame.width(), 76);
}

TEST(NotchLayoutTest, ExpandedTopInsetTable)
{
    struct Case {
        double band;
        double safeTop;
        double topInset;
    };
    // Band 24 is raised to inset 30, band 50 is held at 44, and in the last row the safe top 37
    // outweighs band 30, giving 37 + 4 = 41.
    for (const Case& c : {Case{24, 0, 30}, Case{50, 0, 44}, Case{30, 37, 41}}) {
        const NotchLayout layout =
            NotchLayout::make(kScreen, visibleBelowBand(c.band), c.safeTop, 200.0, true, 400, 300);
        EXPECT_EQ(layout.topInset, c.topInset) << "band " << c.band << " safeTop " << c.safeTop;
        // For inset 30 this is 300 + 30 + 10 = 340; the width adds 24 on both sides of the
        // 400-wide content.
        EXPECT_EQ(layout.frame.height(), 300 + c.topInset + 10);
        EXPECT_EQ(layout.frame.width(), 448);
        EXPECT_EQ(layout.contentFrame, QRectF(24, c.topInset, 400, 300));
        EXPECT_TRUE(layout.drawsBlackBackground);
        EXPECT_EQ(layout.shoulder, 14);
        EXPECT_EQ(layout.bottomRadius, 24);
    }
}

TEST(NotchLayoutTest, ExpandedHeightStopsAboveTheVisibleBottom)
{
    const QRectF visible(0, 70, 1512, 982 - 24 - 70); // Dock at the bottom
    const NotchLayout layout = NotchLayout::make(kScreen, visible, 0, std::nullopt, true, 400, 5000);
    // Content of 5000 is cut to 904, which puts the bottom edge at y 78, 8 above the visible
    // bottom, while the top edge stays on the screen's top.
    EXPECT_EQ(layout.frame.height(), 982 - 70 - 8);
    EXPECT_EQ(layout.frame.y() + layout.frame.height(), 982);
}

TEST(NotchLayoutTest, OutlineOfACollapsedTab)
{
    NotchLayout layout;
    layout.frame = QRectF(0, 0, 196, 20);
    layout.shoulder = 7;
    layout.bottomRadius = 9;
    const OutlinePath path = layout.outline();
    using Kind = OutlinePath::Kind;
    ASSERT_EQ(path.elements.size(), 9u);
    // A third of the height, about 6.67, replaces the requested shoulder of 7 on so low a tab; the
    // bottom radius 9 is kept.
    const double e = 20.0 / 3;
    const double r = 9;
    EXPECT_EQ(path.elements[0].kind, Kind::moveTo);
    EXPECT_EQ(path.elements[1].kind, Kind::cubicTo);
    EXPECT_EQ(path.elements[1].to, QPointF(e, e));
    EXPECT_EQ(path.elements[1].control1.x(), 0.55 * e);
    // Plain doubles are compared exactly here, so the literal is 1 - 0.55 as floating point yields
    // it, not 0.45.
    EXPECT_EQ(path.elements[1].control2.y(), 0.44999999999999996 * e);
    EXPECT_EQ(path.elements[2].to, QPointF(e, 20 - r));
    EXPECT_EQ(path.elements[3].kind, Kind::quadTo);
    EXPECT_EQ(path.elements[3].to, QPointF(e + r, 20));
    EXPECT_EQ(path.elements[3].control1, QPointF(e, 20));
    EXPECT_EQ(path.elements[4].to, QPointF(196 - e - r, 20));
    EXPECT_EQ(path.elements[5].to, QPointF(196 - e, 20 - r));
    EXPECT_EQ(path.elements[6].to, QPointF(196 - e, e));
    EXPECT_EQ(path.elements[7].to, QPointF(196, 0));
    EXPECT_EQ(path.elements[7].control2, QPointF(196 - 0.55 * e, 0));
    EXPECT_EQ(path.elements[8].kind, Kind::close);
}

TEST(NotchLayoutTest, OutlineInAnotherRectangleIsTranslated)
{
    NotchLayout layout;
    layout.frame = QRectF(100, 900, 200, 82);
    layout.shoulder = 14;
    layout.bottomRadius = 24;
    const QRectF shadow(80, 860, 240, 140); // top at 1000, island top at 982
    const OutlinePath moved = layout.outline(shadow);
    // The shift is 100 - 80 = 20 to the right and 1000 - 982 = 18 down, since the outline measures
    // y from the target rectangle's top edge.
    EXPECT_EQ(moved, layout.outline().translated(20, 18));
    EXPECT_EQ(moved.elements[0].to, QPointF(20, 18));
}

TEST(TodayWorkLayoutTest, HeightsTable)
{
    struct Case {
        int count;
        double height;
    };
    // One to six attachments need one height and seven add 81; from there the height stays at 198,
    // even for 40. Zero and negative counts share 90.
    for (const Case& c : {Case{0, 90}, Case{-1, 90}, Case{1, 117}, Case{6, 117}, Case{7, 198}, Case{12, 198},
                          Case{40, 198}})
        EXPECT_EQ(TodayWorkLayout::attachmentHeight(c.count), c.height) << "count " << c.count;
    EXPECT_EQ(TodayWorkLayout::viewportHeight(322), 219);
    EXPECT_EQ(TodayWorkLayout::viewportHeight(200), 97);
    // The viewport is the given height less 103, so 50 would go negative and is held at 0; NaN
    // also gives 0.
    EXPECT_EQ(TodayWorkLayout::viewportHeight(50), 0);
    EXPECT_EQ(TodayWorkLayout::viewportHeight(NAN), 0);
    EXPECT_EQ(TodayWorkLayout::documentHeight({}), 0);
    // Row heights are simply added, with no gap between them: 73 + 73 + 100.5.
    EXPECT_EQ(TodayWorkLayout::documentHeight({73, 73, 100.5}), 246.5);
    EXPECT_EQ(TodayWorkLayout::homeHeight, TodayWorkLayout::taskTop + TodayWorkLayout::taskViewportHeight
                                              + TodayWorkLayout::footerSpace);
}

} // namespace
} // namespace corvane
