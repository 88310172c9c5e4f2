/*
 * Checks the arithmetic of the screenshot's flight without drawing anything. A rectangle, an
 * optional screen and an optional release point become a plan with a size tier, a launch corner,
 * an anchor and durations; a reference clock then maps elapsed time in that plan onto one 600 ms
 * timeline. From that time come the body's position, angle, scale and opacity and, in a full
 * sample, the outline points and the stage. Coordinates have y down here.
 */
#include "CorvaneCaptureComponent/Capture/FlightGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

using namespace CaptureMorphGeometry;
using V = CaptureMorphVertex;

constexpr double kEps = 1e-9;

TEST(FlightGeometryTest, VertexNamesRoundTrip)
{
    EXPECT_EQ(kCaptureMorphVertices.size(), 11u);
    for (V v : kCaptureMorphVertices)
        EXPECT_EQ(vertexFromName(vertexName(v)), v) << vertexName(v);
    EXPECT_FALSE(vertexFromName("X").has_value());
    EXPECT_FALSE(vertexFromName("t").has_value());
    // With y down this is about -0.69 radians, pointing up and to the right.
    EXPECT_NEAR(kNativeAngle, std::atan2(32.0 - 300, 944.0 - 620), 1e-15);
}

TEST(FlightGeometryTest, PlansTierCornerAndAnchor)
{
    // The anchor lies 32 in from the corner on each axis, or half the side where that is less: 40
    // by 30 at (10, 10) gives (10 + 20, 10 + 15). A release at the centre, or none, picks the
    // bottom right. With a usable screen the anchor is then held 32 inside it, so -50 - 25 = -75
    // becomes 32.
    struct Row {
        const char* name;
        QRectF rect;
        std::optional<QRectF> screen;
        std::optional<QPointF> release;
        const char* tier;
        double preparation;
        const char* corner;
        QPointF anchor;
    } rows[] = {
        {"long edge 500 is small", QRectF(0, 0, 500, 100), {}, {}, "small", 200, "bottom_right", QPointF(468, 68)},
        {"long edge 1000 is medium", QRectF(0, 0, 1000, 100), {}, {}, "medium", 300, "bottom_right", QPointF(968, 68)},
        {"long edge 1000.5 is large", QRectF(0, 0, 100, 1000.5), {}, {}, "large", 400, "bottom_right", QPointF(68, 968.5)},
        {"release top-left", QRectF(100, 100, 200, 200), {}, QPointF(110, 120), "small", 200, "top_left", QPointF(132, 132)},
        {"release on the middle lines", QRectF(100, 100, 200, 200), {}, QPointF(200, 200), "small", 200, "bottom_right", QPointF(268, 268)},
        {"release bottom-left", QRectF(100, 100, 200, 200), {}, QPointF(101, 299), "small", 200, "bottom_left", QPointF(132, 268)},
        {"40 by 30 anchors at its centre", QRectF(10, 10, 40, 30), {}, QPointF(10, 10), "small", 200, "top_left", QPointF(30, 25)},
        {"negative size is standardised", QRectF(300, 300, -200, -200), {}, {}, "small", 200, "bottom_right", QPointF(268, 268)},
        {"kept 32 inside the screen", QRectF(-100, 10, 50, 50), QRectF(0, 0, 800, 600), {}, "small", 200, "bottom_right", QPointF(32, 35)},
        {"small screen: half its size", QRectF(-100, 10, 50, 50), QRectF(0, 0, 40, 600), {}, "small", 200, "bottom_right", QPointF(20, 35)},
        {"zero-width screen ignored", QRectF(-100, 10, 50, 50), QRectF(0, 0, 0, 600), {}, "small", 200, "bottom_right", QPointF(-75, 35)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CaptureMorphPlan plan = makePlan(row.rect, row.screen, row.release);
        EXPECT_EQ(plan.sizeTier.toStdString(), row.tier);
        EXPECT_EQ(plan.preparationMilliseconds, row.preparation);
        EXPECT_EQ(plan.durationMilliseconds, row.preparation + 400);
        EXPECT_EQ(plan.launchCorner.toStdString(), row.corner);
        EXPECT_NEAR(plan.anchor.x(), row.anchor.x(), kEps);
        EXPECT_NEAR(plan.anchor.y(), row.anchor.y(), kEps);
    }
}

TEST(FlightGeometryTest, ReferenceClockStretchesOnlyThePreparation)
{
    // The last 60 ms of preparation run at normal speed, and the part before is stretched to end
    // at reference 140. With 300 ms, 240 map onto 140, so 120 gives 70, while 270 gives 140 + 30 =
    // 170. After the preparation the extra 100 ms is subtracted: 700 gives 600. Times outside the
    // plan are clamped, and NaN counts as 0.
    struct Row {
        double preparation;
        double elapsed;
        double reference;
    } rows[] = {
        {200, 0, 0}, {200, 70, 70}, {200, 140, 140}, {200, 170, 170}, {200, 200, 200}, {200, 600, 600},
        {300, 120, 70}, {300, 240, 140}, {300, 270, 170}, {300, 300, 200}, {300, 700, 600},
        {400, 340, 140}, {400, 370, 170}, {400, 400, 200}, {400, 800, 600},
        {200, 900, 600}, {200, -5, 0}, {400, std::nan(""), 0},
    };
    for (const auto& row : rows) {
        CaptureMorphPlan plan;
        plan.preparationMilliseconds = row.preparation;
        plan.durationMilliseconds = row.preparation + 400;
        EXPECT_NEAR(referenceMilliseconds(row.elapsed, plan), row.reference, kEps)
            << "preparation " << row.preparation << " elapsed " << row.elapsed;
    }
}

TEST(FlightGeometryTest, BodyDrawsBackTiltsAndArrives)
{
    const QPointF start(100, 100), end(500, 100); // straight to the right
    const CaptureMorphFlight rest = flightAt(0, start, end);
    EXPECT_EQ(rest.position, start);
    EXPECT_NEAR(rest.angle, 0, kEps);
    const CaptureMorphFlight drawn = flightAt(140, start, end);
    // Drawn back by 4 against the direction of travel, with a tilt of -14 degrees.
    EXPECT_NEAR(drawn.position.x(), 96, kEps);
    EXPECT_NEAR(drawn.angle, -0.24434609527920614, kEps);
    const CaptureMorphFlight charged = flightAt(200, start, end);
    // The charge adds 17 degrees to the -14, leaving a tilt of 3 at take-off; the scale has not
    // begun to shrink.
    EXPECT_NEAR(charged.angle, -0.24434609527920614 + 0.29670597283903605, kEps);
    EXPECT_EQ(charged.scale, 1);
    const CaptureMorphFlight mid = flightAt(400, start, end);
    EXPECT_GT(mid.position.y(), 100); // the arc leaves the line to one side
    EXPECT_LE(mid.position.y(), 105 + kEps);
    const CaptureMorphFlight arrived = flightAt(600, start, end);
    EXPECT_NEAR(arrived.position.x(), 500, 1e-9);
    EXPECT_NEAR(arrived.position.y(), 100, 1e-9);
    EXPECT_NEAR(arrived.scale, 0.24, kEps);
    EXPECT_NEAR(arrived.opacity, 0, kEps);
    // Same place: no division by zero, direction atan2(0, 0).
    const CaptureMorphFlight still = flightAt(300, start, start);
    EXPECT_TRUE(std::isfinite(still.position.x()) && std::isfinite(still.angle));
}

TEST(FlightGeometryTest, FirstSampleIsTheRectangleAndLastIsTheDestination)
{
    const QRectF rect(40, 60, 300, 200);
    const QPointF destination(900, 20);
    const CaptureMorphSample first = sample(0, rect, destination);
    // uv gives a place relative to the rectangle's sides, so u = 1, v = 1 stands for the corner at
    // (340, 260).
    for (V v : kCaptureMorphVertices) {
        const UvPoint q = uv(v);
        EXPECT_NEAR(first.point(v).x(), 40 + q.u * 300, kEps) << vertexName(v);
        EXPECT_NEAR(first.point(v).y(), 60 + q.v * 200, kEps) << vertexName(v);
    }
    EXPECT_EQ(first.photoBounds, rect);
    EXPECT_EQ(first.photoOpacity, 1);
    EXPECT_EQ(first.flight.opacity, 1);
    EXPECT_EQ(first.flight.scale, 1);
    EXPECT_EQ(first.stage, "morph");

    const CaptureMorphSample last = sample(600, rect, destination);
    EXPECT_EQ(last.stage, "done");
    EXPECT_NEAR(last.flight.position.x(), 900, 1e-9);
    EXPECT_NEAR(last.flight.position.y(), 20, 1e-9);
    EXPECT_NEAR(last.flight.scale, 0.24, kEps);
    EXPECT_NEAR(last.flight.opacity, 0, kEps);
    EXPECT_NEAR(last.photoOpacity, 0, kEps);
    // The long edge of 300 makes this a 600 ms plan, and later times are held at its end.
    EXPECT_EQ(sample(5000, rect, destination).elapsedMilliseconds, 600);
}

TEST(FlightGeometryTest, StagesFollowTheReferenceClock)
{
    const QRectF rect(0, 0, 1200, 300); // large: 400 ms preparation
    // Charge begins at reference 170, which is 340 + 30 = 370 elapsed in this plan, and flight at
    // 400. Each stage takes in its first moment and leaves out its end, so 799 is still flight and
    // 800 is done.
    const CaptureMorphPlan plan = makePlan(rect, std::nullopt, std::nullopt);
    struct Row {
        double elapsed;
        const char* stage;
    } rows[] = {{0, "morph"}, {369, "morph"}, {370, "charge"}, {399, "charge"}, {400, "flight"}, {799, "flight"}, {800, "done"}};
    for (const auto& row : rows)
        EXPECT_EQ(sample(row.elapsed, rect, QPointF(10, 10), plan).stage.toStdString(), row.stage) << row.elapsed;
}

TEST(FlightGeometryTest, NegativeSizeSamplesLikeItsStandardForm)
{
    const QRectF a(100, 100, 300, 200), b(400, 300, -300, -200);
    // b covers the same area as a, described from the opposite corner. The times fall at the
    // start, later in the morph, and in the flight.
    for (double t : {0.0, 150.0, 420.0}) {
        const auto sa = sample(t, a, QPointF(50, 700));
        const auto sb = sample(t, b, QPointF(50, 700));
        for (std::size_t i = 0; i < kCaptureMorphVertexCount; ++i)
            EXPECT_EQ(sa.points[i], sb.points[i]) << t << " " << i;
    }
}

} // namespace
} // namespace corvane
