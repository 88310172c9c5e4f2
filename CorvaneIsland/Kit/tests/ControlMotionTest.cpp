/*
 * Checks the arithmetic behind animated control colours, and the end points of style sheet
 * gradients, without a window or a real clock. A curve turns elapsed time into eased progress, and
 * colours blend by that progress. IslandControlMotion joins the two: each advance call names a
 * target and a time, returns the colours to draw, and remembers what the next call needs. The
 * order of calls therefore matters, and each motion test starts with a call that only records the
 * resting colours.
 */
#include "CorvaneIsland/Kit/IslandCSSGradient.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandControlMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

// The two sets differ in all three colours, and the last one goes from clear to faint white, so a
// blend between them equals neither end.
const IslandControlColors kRest(srgb(185, 211, 228, 8), srgb(213, 228, 238), Qt::transparent);
const IslandControlColors kHover(srgb(104, 202, 255), srgb(16, 39, 51), srgb(255, 255, 255, 26));

TEST(IslandControlCurve, EndsAreExactAndTheCurvesRise)
{
    for (auto curve : {IslandControlCurve::control, IslandControlCurve::easeOut}) {
        EXPECT_EQ(curveValue(curve, -0.5), 0.0);
        EXPECT_EQ(curveValue(curve, 0.0), 0.0);
        EXPECT_EQ(curveValue(curve, 1.0), 1.0);
        EXPECT_EQ(curveValue(curve, 3.0), 1.0);
        double previous = 0;
        for (int i = 1; i < 100; ++i) {
            double v = curveValue(curve, i / 100.0);
            // The small slack allows for rounding between neighbouring samples.
            EXPECT_GE(v, previous - 1e-9);
            previous = v;
        }
    }
    // The control curve leaps early; ease-out starts linearly-ish and decelerates.
    EXPECT_GT(curveValue(IslandControlCurve::control, 0.2), 0.75);
    // Matches CSS ease-out, cubic-bezier(0, 0, 0.58, 1), at half time: x reaches 0.5 at a
    // parameter of about 0.626, where y is about 0.6846.
    EXPECT_NEAR(curveValue(IslandControlCurve::easeOut, 0.5), 0.68464, 1e-4);
}

// Qt::transparent is black with alpha 0, so mixing channels one by one would darken the fade: red
// would be 0.5 halfway. Weighting by alpha gives 0.5 red at alpha 0.5, which divided by that alpha
// is full red again.
TEST(IslandControlColors, FadeFromClearKeepsTheTargetHue)
{
    IslandControlColors clear(Qt::transparent, Qt::transparent, Qt::transparent);
    IslandControlColors red(QColor(255, 0, 0), QColor(255, 0, 0), QColor(255, 0, 0));
    for (double p : {0.1, 0.5, 0.9}) {
        IslandControlColors mid = clear.interpolated(red, p);
        EXPECT_NEAR(mid.values[0], 1.0, 1e-9) << p;
        EXPECT_NEAR(mid.values[1], 0.0, 1e-9) << p;
        EXPECT_NEAR(mid.values[3], p, 1e-9) << p;
    }
    // With both ends clear the blended alpha is 0, and dividing by it would give NaN, which
    // compares unequal to 0.
    IslandControlColors none = clear.interpolated(clear, 0.5);
    for (double v : none.values)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(kRest.interpolated(kHover, 7), kHover) << "progress is clamped";
}

TEST(IslandControlMotion, FirstDrawRecordsThenAChangeMoves)
{
    IslandControlMotion m;
    // With no earlier colours there is nothing to move from, so the target is returned at once.
    EXPECT_EQ(m.advance(kRest, 10, 0.16, IslandControlCurve::control, true), kRest);
    EXPECT_FALSE(m.runningAt(10));
    EXPECT_EQ(m.advance(kHover, 10, 0.16, IslandControlCurve::control, true), kRest) << "starts where it was";
    EXPECT_NEAR(m.end - m.start, 0.16, 1e-12);
    // This is 0.05 / 0.16, about 31 percent of the time, so the colours lie between the two ends.
    IslandControlColors mid = m.advance(kHover, 10.05, 0.16, IslandControlCurve::control, true);
    EXPECT_NE(mid, kRest);
    EXPECT_NE(mid, kHover);
    // A control asks again each time it draws. If each call restarted the clock, the motion would
    // not get to its end.
    EXPECT_DOUBLE_EQ(m.start, 10) << "asking for the same target does not restart";
    EXPECT_EQ(m.advance(kHover, 10.2, 0.16, IslandControlCurve::control, true), kHover);
}

// Follows the reversing rule of CSS transitions: a change turned back midway is shortened by the
// share already covered, so a short way back does not take the full time.
TEST(IslandControlMotion, ReversalTakesOnlyTheWayBack)
{
    const double d = 0.16;
    IslandControlMotion m;
    m.advance(kRest, 0, d, IslandControlCurve::control, true);
    m.advance(kHover, 0, d, IslandControlCurve::control, true);
    // Leave when the eased progress is q.
    const double t1 = 0.02;
    const double q = curveValue(IslandControlCurve::control, t1 / d);
    m.advance(kRest, t1, d, IslandControlCurve::control, true);
    EXPECT_NEAR(m.shortening, q, 1e-12);
    EXPECT_NEAR(m.end - m.start, q * d, 1e-12);
    // Enter again when that reversal is r of the way: (r q + 1 - q) of the full time.
    const double t2 = t1 + 0.3 * q * d;
    const double r = curveValue(IslandControlCurve::control, 0.3);
    m.advance(kHover, t2, d, IslandControlCurve::control, true);
    // With q = 0.8 and r = 0.5 the colours have gone back from 0.8 to 0.4 of the way, so 0.6 is
    // left, and r q + 1 - q gives the same.
    EXPECT_NEAR(m.shortening, r * q + 1 - q, 1e-9);
    EXPECT_NEAR(m.end - t2, (r * q + 1 - q) * d, 1e-9);
}

// No progress has been made, so the way back has length zero: it ends at its own start time and
// must not divide by that length.
TEST(IslandControlMotion, ReversalAtTheVeryStartEndsAtOnce)
{
    IslandControlMotion m;
    m.advance(kRest, 5, 0.16, IslandControlCurve::control, true);
    m.advance(kHover, 5, 0.16, IslandControlCurve::control, true);
    EXPECT_EQ(m.advance(kRest, 5, 0.16, IslandControlCurve::control, true), kRest);
    EXPECT_EQ(m.end, 5.0);
    EXPECT_FALSE(m.runningAt(5));
}

TEST(IslandControlMotion, NotAllowedShowsTheTargetAtOnce)
{
    IslandControlMotion m;
    m.advance(kRest, 1, 0.16, IslandControlCurve::control, true);
    EXPECT_EQ(m.advance(kHover, 1, 0.16, IslandControlCurve::control, false), kHover);
    EXPECT_FALSE(m.runningAt(1));
    // The stored starting points jump to the target too, so a later change sets out from what is
    // on screen.
    EXPECT_EQ(m.from, kHover);
    EXPECT_EQ(m.reversingStart, kHover);
}

TEST(IslandCSSGradient, EndpointsFollowTheStyleSheetAngle)
{
    // The last row has y growing upwards and a rectangle away from the origin. Its ends swap
    // between 10 and 50, which shows that the mirroring is about the rectangle and not about zero.
    struct Row {
        const char* name;
        double angle;
        QRectF rect;
        bool flipped;
        QPointF from, to;
    } rows[] = {
        {"0 runs bottom to top", 0, QRectF(0, 0, 100, 40), true, {50, 40}, {50, 0}},
        {"90 runs left to right", 90, QRectF(0, 0, 100, 40), true, {0, 20}, {100, 20}},
        {"180 runs top to bottom", 180, QRectF(0, 0, 100, 40), true, {50, 0}, {50, 40}},
        {"y-up mirrors inside the rect", 0, QRectF(10, 10, 100, 40), false, {60, 10}, {60, 50}},
    };
    for (const auto& row : rows) {
        auto [from, to] = IslandCSSGradient::endpoints(row.angle, row.rect, row.flipped);
        // Compared with a tolerance because the sine of 180 degrees in floating point is not
        // exactly 0.
        EXPECT_NEAR(from.x(), row.from.x(), 1e-9) << row.name;
        EXPECT_NEAR(from.y(), row.from.y(), 1e-9) << row.name;
        EXPECT_NEAR(to.x(), row.to.x(), 1e-9) << row.name;
        EXPECT_NEAR(to.y(), row.to.y(), 1e-9) << row.name;
    }
    // 145 degrees on 100 x 40, y down: from the upper left towards the lower right.
    auto [from, to] = IslandCSSGradient::endpoints(145, QRectF(0, 0, 100, 40), true);
    double t = 145 * M_PI / 180;
    // The CSS length of a gradient line, with which the corners get the pure end colours: 40 *
    // 0.819 + 100 * 0.574, about 90.1.
    double length = 40 * std::abs(std::cos(t)) + 100 * std::abs(std::sin(t));
    EXPECT_LT(from.x(), to.x());
    EXPECT_LT(from.y(), to.y());
    EXPECT_NEAR(std::hypot(to.x() - from.x(), to.y() - from.y()), length, 1e-9);
}

} // namespace
} // namespace corvane
