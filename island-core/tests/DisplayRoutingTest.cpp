/*
 * Checks which screen is selected from a list, a preferred ID, a point, a further ID and a flag,
 * and when the hover gate lets a pulse through. The gate cases call one gate several times, so
 * each result depends on the calls before it.
 */
#include "island-core/DisplayRouting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

const std::vector<DisplayRegion> kScreens = {{1, QRectF(0, 0, 1000, 800)}, {2, QRectF(1000, 0, 800, 600)}};
const QPointF kOnB(1200, 300);

TEST(DisplayRoutingTest, RulesInOrder)
{
    using DisplayRouting::selectedID;
    EXPECT_EQ(selectedID({}, 1, kOnB, 1, true), std::nullopt);
    EXPECT_EQ(selectedID(kScreens, 2, QPointF(10, 10), 1, true), 2);
    EXPECT_EQ(selectedID(kScreens, 9, kOnB, std::nullopt, false), 2); // unknown preferred ignored
    // With the flag set, the fourth argument beats the screen under the point; without it the
    // point wins. A point on no screen falls back to that argument, and an unknown ID there to
    // screen 1.
    EXPECT_EQ(selectedID(kScreens, std::nullopt, kOnB, 1, true), 1);
    EXPECT_EQ(selectedID(kScreens, std::nullopt, kOnB, 1, false), 2);
    EXPECT_EQ(selectedID(kScreens, std::nullopt, QPointF(-5, -5), 2, false), 2);
    EXPECT_EQ(selectedID(kScreens, std::nullopt, QPointF(-5, -5), 7, true), 1);
}

TEST(DisplayRoutingTest, ContainmentTakesLeftAndBottomEdgesOnly)
{
    const QRectF frame(0, 0, 100, 50);
    EXPECT_TRUE(DisplayRouting::frameContains(frame, QPointF(0, 0)));
    EXPECT_FALSE(DisplayRouting::frameContains(frame, QPointF(100, 10)));
    EXPECT_FALSE(DisplayRouting::frameContains(frame, QPointF(10, 50)));
    // The shared edge belongs to the screen on the right.
    EXPECT_EQ(DisplayRouting::selectedID(kScreens, std::nullopt, QPointF(1000, 10), std::nullopt, false), 2);
}

TEST(HoverFeedbackGateTest, SpacingAndConditions)
{
    HoverFeedbackGate gate;
    EXPECT_TRUE(gate.shouldPerform(true, true, false, 0.0)); // first ever, lastPulse is -inf
    EXPECT_FALSE(gate.shouldPerform(true, true, false, 0.5));
    EXPECT_TRUE(gate.shouldPerform(true, true, false, 0.8));
    EXPECT_FALSE(gate.shouldPerform(true, true, true, 5));
    EXPECT_FALSE(gate.shouldPerform(true, false, false, 5));
    EXPECT_FALSE(gate.shouldPerform(false, true, false, 5));
    // Refused calls must not move lastPulse. Had one stored 5, the next call at 5 would come too
    // soon.
    EXPECT_EQ(gate.lastPulse, 0.8);
    EXPECT_TRUE(gate.shouldPerform(true, true, false, 5));
}

TEST(HoverFeedbackGateTest, AnUptimeThatIsNoNumberNeverPulses)
{
    HoverFeedbackGate gate;
    EXPECT_FALSE(gate.shouldPerform(true, true, false, NAN));
    EXPECT_EQ(gate.lastPulse, -INFINITY);
    EXPECT_TRUE(gate.shouldPerform(true, true, false, 1));
}

} // namespace
} // namespace corvane
