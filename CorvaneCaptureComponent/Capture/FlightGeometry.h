#pragma once
// The motion of a screenshot's flight toward the island: it folds into a
// paper-plane outline near one corner of the captured rectangle, tilts back,
// then flies along a slight arc to the destination while it shrinks and fades.
//
// Pure functions of time on the flight canvas (origin top-left, y down,
// points; angles as atan2 gives them there; times in milliseconds). Nothing
// here fails: times and ratios are clamped. Any thread.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace corvane {

// The eleven named points of the outline, in this order.
enum class CaptureMorphVertex { T, R, RQ, W, C, K, A, L, LQ, LU, B };
inline constexpr std::size_t kCaptureMorphVertexCount = 11;
inline constexpr std::array<CaptureMorphVertex, kCaptureMorphVertexCount> kCaptureMorphVertices{
    CaptureMorphVertex::T,  CaptureMorphVertex::R, CaptureMorphVertex::RQ, CaptureMorphVertex::W,
    CaptureMorphVertex::C,  CaptureMorphVertex::K, CaptureMorphVertex::A,  CaptureMorphVertex::L,
    CaptureMorphVertex::LQ, CaptureMorphVertex::LU, CaptureMorphVertex::B};

// The value a fraction f of the way from a to b.
inline double lerp(double a, double b, double f) { return a + (b - a) * f; }

std::string_view vertexName(CaptureMorphVertex vertex);
std::optional<CaptureMorphVertex> vertexFromName(std::string_view name);

struct CaptureMorphPlan {
    double preparationMilliseconds = 0; // 200, 300 or 400
    double durationMilliseconds = 0;    // preparation + 400
    QPointF anchor;                     // launch point, near the chosen corner
    QString sizeTier;                   // "small", "medium", "large"
    QString launchCorner;               // "bottom_right", "top_left", ...
};

struct CaptureMorphFlight {
    QPointF position;
    double angle = 0;
    double scale = 1;
    double opacity = 1;
};

using CaptureMorphPoints = std::array<QPointF, kCaptureMorphVertexCount>; // by vertex order

struct CaptureMorphSample {
    double elapsedMilliseconds = 0; // clamped real time
    CaptureMorphPoints points;
    CaptureMorphFlight flight;
    QRectF photoBounds;
    double photoOpacity = 1;
    QString stage; // "morph", "charge", "flight", "done"

    QPointF point(CaptureMorphVertex v) const { return points[static_cast<std::size_t>(v)]; }
};

namespace CaptureMorphGeometry {

struct NativePoint {
    double x;
    double y;
};
struct UvPoint {
    double u;
    double v;
};

// The plane's shape in its own design space (centre (620, 300), y down,
// 0.038 points per unit at scale 1) and each vertex's place on the captured
// rectangle as fractions from its top-left corner.
NativePoint native(CaptureMorphVertex vertex);
UvPoint uv(CaptureMorphVertex vertex);
inline constexpr double kNativeAngle = -0.6910842120702678; // atan2(32 - 300, 944 - 620)

CaptureMorphPlan makePlan(const QRectF& captureRect, const std::optional<QRectF>& screenBounds,
                          const std::optional<QPointF>& releasePoint);
// Real elapsed time to the fixed 0...600 reference clock.
double referenceMilliseconds(double elapsedMilliseconds, const CaptureMorphPlan& plan);
CaptureMorphFlight flightAt(double referenceMilliseconds, const QPointF& start, const QPointF& end);
CaptureMorphSample sample(double elapsedMilliseconds, const QRectF& captureRect, const QPointF& destination,
                          const std::optional<CaptureMorphPlan>& plan = std::nullopt);

} // namespace CaptureMorphGeometry

} // namespace corvane
