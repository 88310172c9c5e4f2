/*
 * Computes how a captured rectangle folds into a plane and where that plane is at a given moment.
 * A plan fixes the timing and launch point; sample() then maps real time to a shared 0 to 600
 * clock, takes the body's pose from flightAt() and blends the eleven vertices from photo to design
 * shape around that pose. Thresholds such as 140, 170 and 200 are times on that shared clock, so
 * rectangles of different sizes differ in folding speed but share one flight. Use the same plan
 * for a whole flight, or the clock and the anchor will jump.
 */
#include "CorvaneCaptureComponent/Capture/FlightGeometry.h"

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"

#include <cmath>
#include <numbers>

namespace corvane {

namespace {

struct VertexEntry {
    std::string_view name;
    CaptureMorphGeometry::NativePoint native;
    CaptureMorphGeometry::UvPoint uv;
};

// Rows are looked up by enumerator value, so they must stay in the order of CaptureMorphVertex.
// Several rows share a uv corner: R, RQ and W all start at (1, 1), which makes the rounded tip
// collapse to a sharp photo corner at time zero.
constexpr std::array<VertexEntry, kCaptureMorphVertexCount> kVertexTable{{
    {"T", {944, 32}, {1, 0}},
    {"R", {583, 616}, {1, 1}},
    {"RQ", {570, 645}, {1, 1}},
    {"W", {548, 633}, {1, 1}},
    {"C", {424, 554}, {0.64, 1}},
    {"K", {279, 655}, {0, 1}},
    {"A", {241, 455}, {0, 0.56}},
    {"L", {33, 340}, {0, 0}},
    {"LQ", {27, 334}, {0, 0}},
    {"LU", {38, 330}, {0, 0}},
    {"B", {354, 509}, {0.58, 0.72}},
}};

constexpr double kDesignCentreX = 620;
constexpr double kDesignCentreY = 300;
constexpr double kDesignUnit = 0.038;
constexpr double kPi = std::numbers::pi;

double clamp01(double x)
{
    if (std::isnan(x))
        return 0;
    return std::min(std::max(x, 0.0), 1.0);
}

// Has zero slope at both ends, so motions that start or stop with it do so without a jerk.
double smooth(double x)
{
    const double c = clamp01(x);
    return c * c * (3 - 2 * c);
}

// Starts fast and settles: halfway through, it has already covered 0.75 of the way.
double ease(double x)
{
    const double c = clamp01(x);
    return 1 - (1 - c) * (1 - c);
}

double clampElapsed(double elapsed, double duration)
{
    if (std::isnan(elapsed) || elapsed < 0)
        return 0;
    return std::min(elapsed, duration);
}

} // namespace

std::string_view vertexName(CaptureMorphVertex vertex)
{
    return kVertexTable[static_cast<std::size_t>(vertex)].name;
}

std::optional<CaptureMorphVertex> vertexFromName(std::string_view name)
{
    for (CaptureMorphVertex v : kCaptureMorphVertices) {
        if (vertexName(v) == name)
            return v;
    }
    return std::nullopt;
}

namespace CaptureMorphGeometry {

NativePoint native(CaptureMorphVertex vertex) { return kVertexTable[static_cast<std::size_t>(vertex)].native; }
UvPoint uv(CaptureMorphVertex vertex) { return kVertexTable[static_cast<std::size_t>(vertex)].uv; }

CaptureMorphPlan makePlan(const QRectF& captureRect, const std::optional<QRectF>& screenBounds,
                          const std::optional<QPointF>& releasePoint)
{
    const QRectF rect = standardized(captureRect);
    CaptureMorphPlan plan;
    const double longEdge = std::max(rect.width(), rect.height());
    if (longEdge <= 500) {
        plan.sizeTier = QStringLiteral("small");
        plan.preparationMilliseconds = 200;
    } else if (longEdge <= 1000) {
        plan.sizeTier = QStringLiteral("medium");
        plan.preparationMilliseconds = 300;
    } else {
        plan.sizeTier = QStringLiteral("large");
        plan.preparationMilliseconds = 400;
    }
    plan.durationMilliseconds = plan.preparationMilliseconds + 400;

    // Without a release point the bottom-right corner is chosen; the comparisons below also send a
    // point exactly on a midline to the bottom or right.
    const QPointF release = releasePoint.value_or(QPointF(maxX(rect), maxY(rect)));
    const bool bottom = release.y() >= midY(rect);
    const bool right = release.x() >= midX(rect);
    plan.launchCorner = QString(bottom ? "bottom_" : "top_") + (right ? "right" : "left");

    // The inset is capped at half the side, so a rectangle 40 wide gets 20 and the anchor falls on
    // its middle instead of past it.
    const double ix = std::min(rect.width() / 2, 32.0);
    const double iy = std::min(rect.height() / 2, 32.0);
    double ax = right ? maxX(rect) - ix : minX(rect) + ix;
    double ay = bottom ? maxY(rect) - iy : minY(rect) + iy;

    if (screenBounds) {
        const QRectF screen = standardized(*screenBounds);
        const bool usable = std::isfinite(screen.x()) && std::isfinite(screen.y()) && std::isfinite(screen.width())
            && std::isfinite(screen.height()) && screen.width() > 0 && screen.height() > 0;
        if (usable) {
            // The same cap keeps the lower clamp limit from exceeding the upper one on a very
            // small screen.
            const double mx = std::min(screen.width() / 2, 32.0);
            const double my = std::min(screen.height() / 2, 32.0);
            ax = std::min(std::max(ax, minX(screen) + mx), maxX(screen) - mx);
            ay = std::min(std::max(ay, minY(screen) + my), maxY(screen) - my);
        }
    }
    plan.anchor = QPointF(ax, ay);
    return plan;
}

double referenceMilliseconds(double elapsedMilliseconds, const CaptureMorphPlan& plan)
{
    const double e = clampElapsed(elapsedMilliseconds, plan.durationMilliseconds);
    // Folding fills all but the last 60 ms of the preparation and is stretched to 140 reference
    // units; the rest runs one to one. With 400 ms of preparation c is 340, so 170 ms maps to 70,
    // 340 to 140, 400 to 200 and 800 to 600. The pieces meet at both joints.
    const double c = plan.preparationMilliseconds - 60;
    if (e < c)
        return e * 140 / c;
    if (e < plan.preparationMilliseconds)
        return e + 140 - c;
    return e + 200 - plan.preparationMilliseconds;
}

CaptureMorphFlight flightAt(double referenceMs, const QPointF& start, const QPointF& end)
{
    const double r = std::isnan(referenceMs) ? 0.0 : std::min(std::max(referenceMs, 0.0), 600.0);
    const QPointF d = end - start;
    // The floor of 1 avoids dividing by zero when start and end coincide; u is then the zero
    // vector.
    const double dist = std::max(std::hypot(d.x(), d.y()), 1.0);
    const QPointF u = d / dist;
    const double a0 = std::atan2(d.y(), d.x());
    const QPointF back = start - 4 * u;

    CaptureMorphFlight flight;
    if (r <= 200) {
        flight.position = start - 4 * u * smooth(r / 140);
        // The nose turns one way by 0.244 rad until 140, then back by 0.297 by 200. The net 0.0524
        // rad is pi/60, the angle from which the flight branch below starts, so change these
        // numbers together.
        flight.angle = a0 - 0.24434609527920614 * smooth(r / 140) + 0.29670597283903605 * smooth((r - 140) / 60);
        flight.scale = 1;
        flight.opacity = 1;
        return flight;
    }
    const double m = r - 200;
    const double p = m / 400;
    // The weights add up to 1, so the path ends exactly at the destination. Progress lags slightly
    // before that: p = 0.5 gives 0.47.
    const double o = 0.88 * p + 0.12 * p * p;
    const double s = std::sin(kPi * o);
    // The sideways bulge is zero at both ends and peaks at 5 points when o is 0.5.
    const double lateral = 5 * s * s;
    const QPointF normal(-u.y(), u.x());
    const QPointF path = end - back;
    flight.position = back + o * path + lateral * normal;
    // This is the derivative of the lateral offset with respect to o; added to the path along the
    // normal it gives the tangent, so the nose follows the curve.
    const double t = 5 * kPi * std::sin(2 * kPi * o);
    const double a2 = std::atan2(path.y() + t * u.x(), path.x() - t * u.y());
    // Blends from the preparation's final angle to the tangent over the first 80 units to avoid a
    // snap at takeoff.
    flight.angle = lerp(a0 + kPi / 60, a2, smooth(m / 80));
    flight.scale = 1 - 0.76 * smooth((r - 540) / 60);
    flight.opacity = 1 - smooth((r - 575) / 25);
    return flight;
}

CaptureMorphSample sample(double elapsedMilliseconds, const QRectF& captureRect, const QPointF& destination,
                          const std::optional<CaptureMorphPlan>& givenPlan)
{
    const QRectF rect = standardized(captureRect);
    const CaptureMorphPlan plan = givenPlan ? *givenPlan : makePlan(rect, std::nullopt, std::nullopt);
    const double e = clampElapsed(elapsedMilliseconds, plan.durationMilliseconds);
    const double ref = referenceMilliseconds(e, plan);

    CaptureMorphSample out;
    out.elapsedMilliseconds = e;
    out.flight = flightAt(ref, plan.anchor, destination);

    const QPointF mid(midX(rect), midY(rect));
    // The centre glides from the photo's middle to the flight position and arrives at 170, when
    // the last vertices finish folding.
    const QPointF centre = mid + ease(ref / 170) * (out.flight.position - mid);

    const double travel = std::atan2(destination.y() - plan.anchor.y(), destination.x() - plan.anchor.x());
    const double w0 = travel - kNativeAngle;
    // Wrapping into the range from -pi to pi makes the shape turn the short way. A travel angle of
    // 3 gives 3.69, which becomes -2.59.
    const double wrapped = std::atan2(std::sin(w0), std::cos(w0));
    const double rot = (wrapped + out.flight.angle - travel) * smooth((ref - 140) / 30);
    const double cr = std::cos(rot);
    const double sr = std::sin(rot);
    const double k = out.flight.scale * kDesignUnit;

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (std::size_t i = 0; i < kCaptureMorphVertexCount; ++i) {
        const CaptureMorphVertex v = kCaptureMorphVertices[i];
        // Vertices finish at different times, T at 82, B at 130 and the others at 170, so the
        // sheet folds in stages instead of shrinking evenly.
        double progress;
        if (v == CaptureMorphVertex::T)
            progress = clamp01(ref / 82);
        else if (v == CaptureMorphVertex::B)
            progress = clamp01(ref / 130);
        else
            progress = clamp01(ref / 170);
        const double f = ease(progress);
        const UvPoint q = uv(v);
        const NativePoint n = native(v);
        // At f = 0 this is the vertex's place on the photo relative to its middle; at f = 1 it is
        // the design offset in points. At scale 1, T ends at (944 - 620) * 0.038 = 12.3 across and
        // (32 - 300) * 0.038 = -10.2 down.
        const double lx = lerp((q.u - 0.5) * rect.width(), (n.x - kDesignCentreX) * k, f);
        const double ly = lerp((q.v - 0.5) * rect.height(), (n.y - kDesignCentreY) * k, f);
        const QPointF point(centre.x() + lx * cr - ly * sr, centre.y() + lx * sr + ly * cr);
        out.points[i] = point;
        if (i == 0) {
            x1 = x2 = point.x();
            y1 = y2 = point.y();
        } else {
            x1 = std::min(x1, point.x());
            x2 = std::max(x2, point.x());
            y1 = std::min(y1, point.y());
            y2 = std::max(y2, point.y());
        }
    }
    // The box includes the control points RQ and LQ. A quadratic curve stays within the hull of
    // its control points, so the whole outline fits.
    out.photoBounds = QRectF(x1, y1, x2 - x1, y2 - y1);
    out.photoOpacity = 1 - smooth((ref - 80) / 75);
    if (ref < 170)
        out.stage = QStringLiteral("morph");
    else if (ref < 200)
        out.stage = QStringLiteral("charge");
    else if (ref < 600)
        out.stage = QStringLiteral("flight");
    else
        out.stage = QStringLiteral("done");
    return out;
}

} // namespace CaptureMorphGeometry

} // namespace corvane
