/*
 * Turns samples of the motion into keyframe tracks and plays them back with a painter. The
 * constructor samples the flight at even steps, builds the paths of every keyframe and splits them
 * into one track per layer property. During playback stateAt() picks the keyframes around a time,
 * interpolates every track and collects the results in a FlightSceneState, which paint() composes
 * in an offscreen image and lays on the canvas. Until install() is called, stateAt() returns the
 * first keyframe whatever time it is given; after stop(), paint() draws nothing.
 */
#include "CorvaneCaptureComponent/Capture/FlightLayerScene.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace corvane {

namespace {

constexpr double kSamplingHz = 120;
constexpr double kMinimumFacetSize = 0.000001;

using V = CaptureMorphVertex;


// Both values must hold the same alternative, or std::get throws. Tracks meet this because one
// function produces all values of a track.
FlightTrackValue interpolate(const FlightTrackValue& a, const FlightTrackValue& b, double f)
{
    if (const auto* x = std::get_if<double>(&a))
        return lerp(*x, std::get<double>(b), f);
    if (const auto* p = std::get_if<QPointF>(&a)) {
        const QPointF& q = std::get<QPointF>(b);
        return QPointF(lerp(p->x(), q.x(), f), lerp(p->y(), q.y(), f));
    }
    if (const auto* r = std::get_if<QRectF>(&a)) {
        const QRectF& s = std::get<QRectF>(b);
        return QRectF(lerp(r->x(), s.x(), f), lerp(r->y(), s.y(), f), lerp(r->width(), s.width(), f),
                      lerp(r->height(), s.height(), f));
    }
    if (const auto* t = std::get_if<QTransform>(&a)) {
        const QTransform& u = std::get<QTransform>(b);
        // Blending matrix entries one by one would distort rotations, but the gradient tracks hold
        // pure scales, for which it gives the exact scale in between.
        return QTransform(lerp(t->m11(), u.m11(), f), lerp(t->m12(), u.m12(), f), lerp(t->m13(), u.m13(), f),
                          lerp(t->m21(), u.m21(), f), lerp(t->m22(), u.m22(), f), lerp(t->m23(), u.m23(), f),
                          lerp(t->m31(), u.m31(), f), lerp(t->m32(), u.m32(), f), lerp(t->m33(), u.m33(), f));
    }
    return interpolatePaths(std::get<QPainterPath>(a), std::get<QPainterPath>(b), f);
}

// Routes one track value to its field in the state. The key must match the value's type, or
// std::get throws; paper and gradient layers skip the key check because each has a single track.
void apply(FlightSceneState& s, FlightLayerId layer, const char* key, const FlightTrackValue& v)
{
    const bool bounds = std::strcmp(key, "bounds") == 0;
    const bool position = std::strcmp(key, "position") == 0;
    const bool opacity = std::strcmp(key, "opacity") == 0;
    const bool path = std::strcmp(key, "path") == 0;
    const int layerIndex = static_cast<int>(layer);
    switch (layer) {
    case FlightLayerId::flight:
        if (bounds) s.flightBounds = std::get<QRectF>(v);
        if (position) s.flightPosition = std::get<QPointF>(v);
        if (opacity) s.flightOpacity = std::get<double>(v);
        return;
    case FlightLayerId::paper:
        s.paperBounds = std::get<QRectF>(v);
        return;
    case FlightLayerId::outlineMask:
        if (bounds) s.outlineMaskBounds = std::get<QRectF>(v);
        if (path) s.outlinePath = std::get<QPainterPath>(v);
        return;
    case FlightLayerId::facet0: case FlightLayerId::facet1: case FlightLayerId::facet2: case FlightLayerId::facet3: {
        // Relies on the four enumerators of each group being consecutive, here and in the two
        // groups below: facetMask2 is 9 and facetMask0 is 7, which gives facet 2.
        auto& f = s.facets[layerIndex - int(FlightLayerId::facet0)];
        if (bounds) f.bounds = std::get<QRectF>(v);
        if (position) f.position = std::get<QPointF>(v);
        return;
    }
    case FlightLayerId::facetMask0: case FlightLayerId::facetMask1: case FlightLayerId::facetMask2: case FlightLayerId::facetMask3: {
        auto& f = s.facets[layerIndex - int(FlightLayerId::facetMask0)];
        if (bounds) f.maskBounds = std::get<QRectF>(v);
        if (path) f.maskPath = std::get<QPainterPath>(v);
        return;
    }
    case FlightLayerId::gradient0: case FlightLayerId::gradient1: case FlightLayerId::gradient2: case FlightLayerId::gradient3:
        s.facets[layerIndex - int(FlightLayerId::gradient0)].gradientTransform = std::get<QTransform>(v);
        return;
    case FlightLayerId::crease:
        if (bounds) s.creaseBounds = std::get<QRectF>(v);
        if (path) s.creasePath = std::get<QPainterPath>(v);
        return;
    case FlightLayerId::photo:
        if (bounds) s.photoBounds = std::get<QRectF>(v);
        if (opacity) s.photoOpacity = std::get<double>(v);
        return;
    }
}

} // namespace

const char* flightLayerName(FlightLayerId id)
{
    // Indexed by enumerator value, so the names must follow the order of FlightLayerId.
    static const char* const names[] = {"flight", "paper", "outline-mask", "facet-0", "facet-1", "facet-2", "facet-3",
                                        "facet-mask-0", "facet-mask-1", "facet-mask-2", "facet-mask-3",
                                        "gradient-0", "gradient-1", "gradient-2", "gradient-3", "crease", "photo"};
    return names[static_cast<int>(id)];
}

QPainterPath interpolatePaths(const QPainterPath& a, const QPainterPath& b, double f)
{
    // Paths with different element counts cannot be paired point by point, so the later keyframe
    // is shown whole and the shape steps instead of blending.
    if (a.elementCount() != b.elementCount())
        return b;
    QPainterPath out = a;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i);
        const QPainterPath::Element eb = b.elementAt(i);
        if (ea.type != eb.type)
            return b;
        // Moves the point but keeps the element's type. Qt stores curves as runs of elements, so
        // their control points are interpolated here too.
        out.setElementPositionAt(i, lerp(ea.x, eb.x, f), lerp(ea.y, eb.y, f));
    }
    return out;
}

FlightLayerFrame FlightLayerFrame::make(const CaptureMorphSample& sample, double canvasHeight, double opacity)
{
    const QRectF pb = sample.photoBounds;
    FlightLayerFrame frame;
    frame.bounds = QRectF(0, 0, pb.width(), pb.height());
    // The lower edge of the box becomes the origin: on a canvas 800 high, a box at y = 100 with
    // height 50 gets position 650.
    frame.position = QPointF(pb.x(), canvasHeight - (pb.y() + pb.height()));
    frame.opacity = opacity;
    frame.photoOpacity = sample.photoOpacity;
    // Local to the frame, y up.
    auto p = [&](V v) {
        // Subtracting from the lower edge flips y: in a box from 100 to 150, a point at 150
        // becomes 0 and one at 100 becomes 50.
        const QPointF q = sample.point(v);
        return QPointF(q.x() - pb.x(), (pb.y() + pb.height()) - q.y());
    };
    auto polygon = [&](std::initializer_list<V> vertices, bool close) {
        QPainterPath path;
        bool first = true;
        for (V v : vertices) {
            if (first)
                path.moveTo(p(v));
            else
                path.lineTo(p(v));
            first = false;
        }
        if (close)
            path.closeSubpath();
        return path;
    };

    QPainterPath outline;
    outline.moveTo(p(V::T));
    outline.lineTo(p(V::R));
    // RQ and LQ are control points that the outline only bends towards, which rounds the tips
    // between R and W and between L and LU.
    outline.quadTo(p(V::RQ), p(V::W));
    outline.lineTo(p(V::C));
    outline.lineTo(p(V::K));
    outline.lineTo(p(V::A));
    outline.lineTo(p(V::L));
    outline.quadTo(p(V::LQ), p(V::LU));
    outline.closeSubpath();
    // The index is a contract with the constructor: 0 is the outline, 1 to 4 are the facets in
    // style order and 5 is the crease.
    frame.paths[0] = outline;
    frame.paths[1] = polygon({V::A, V::T, V::B, V::K}, true);
    frame.paths[2] = polygon({V::K, V::B, V::C}, true);
    QPainterPath wing;
    wing.moveTo(p(V::LU));
    wing.lineTo(p(V::T));
    wing.lineTo(p(V::A));
    wing.lineTo(p(V::L));
    wing.quadTo(p(V::LQ), p(V::LU));
    wing.closeSubpath();
    frame.paths[3] = wing;
    QPainterPath tail;
    tail.moveTo(p(V::T));
    tail.lineTo(p(V::R));
    tail.quadTo(p(V::RQ), p(V::W));
    tail.lineTo(p(V::B));
    tail.closeSubpath();
    frame.paths[4] = tail;
    // Left open because the crease is stroked; closing it would add a line from T back to A.
    frame.paths[5] = polygon({V::A, V::K, V::B, V::T}, false);
    return frame;
}

FlightFacetFrame FlightFacetFrame::make(const QPainterPath& path)
{
    // The box of the curve itself, not of its control points.
    const QRectF bb = path.boundingRect();
    FlightFacetFrame facet;
    facet.position = bb.topLeft(); // the minimum corner
    // A facet can be flat or have no area. The minimum keeps the gradient's scale, which is
    // derived from this size, away from zero, where the transform could not be inverted.
    facet.bounds = QRectF(0, 0, std::max(bb.width(), kMinimumFacetSize), std::max(bb.height(), kMinimumFacetSize));
    // Moving the path to the origin is undone by painting it at position, so both must come from
    // the same box.
    facet.path = path.translated(-bb.x(), -bb.y());
    return facet;
}

const std::array<FlightFacetStyle, 4>& CaptureMorphLayerScene::facetStyles()
{
    // Every colour needs a location at the same index, since paint() walks the colours and reads
    // both lists.
    static const std::array<FlightFacetStyle, 4> styles{{
        {{0xC3DFFF, 0x8DBDF1, 0x73A9E5}, {0, 0.65, 1}, QPointF(0.7, 0), QPointF(0.15, 1)},
        {{0x80B3ED, 0x5694D6}, {0, 1}, QPointF(0, 0), QPointF(1, 0.6)},
        {{0xFFFFFF, 0xFFFFFF, 0xF2F8FF}, {0, 0.72, 1}, QPointF(0, 0), QPointF(0.65, 1)},
        {{0xFFFFFF, 0xFFFFFF, 0xF2F8FF}, {0, 0.72, 1}, QPointF(0, 0), QPointF(0.65, 1)},
    }};
    return styles;
}

QColor CaptureMorphLayerScene::color(std::uint32_t rgb)
{
    return QColor::fromRgbF(float(((rgb >> 16) & 0xff) / 255.0), float(((rgb >> 8) & 0xff) / 255.0),
                            float((rgb & 0xff) / 255.0), 1.0f);
}

CaptureMorphLayerScene::CaptureMorphLayerScene(QImage image, const QSizeF& canvasSize, const QRectF& captureRect,
                                               const QPointF& destination, const CaptureMorphPlan& plan,
                                               bool reducedMotion, double contentsScale)
    : m_image(std::move(image))
    , m_canvasSize(canvasSize)
    , m_contentsScale(contentsScale)
    , m_duration(plan.durationMilliseconds / 1000)
{
    // Rounding up keeps the spacing at or below 1/120 second. A plan of 800 ms gives 96 steps and,
    // with both ends included, 97 keyframes. The duration must be above zero because the key times
    // divide by n.
    const int n = int(std::ceil(plan.durationMilliseconds / 1000 * kSamplingHz));
    for (int i = 0; i <= n; ++i)
        m_keyTimes.push_back(double(i) / n);
    for (double t : m_keyTimes) {
        // With reduced motion every keyframe samples time zero, so the photo stays in its
        // rectangle and just fades out linearly.
        const double elapsed = reducedMotion ? 0 : plan.durationMilliseconds * t;
        const CaptureMorphSample sample = CaptureMorphGeometry::sample(elapsed, captureRect, destination, plan);
        const double opacity = reducedMotion ? 1 - t : sample.flight.opacity;
        m_frames.push_back(FlightLayerFrame::make(sample, canvasSize.height(), opacity));
    }
    std::array<std::vector<FlightFacetFrame>, 4> facets;
    for (const auto& frame : m_frames)
        for (std::size_t f = 0; f < 4; ++f)
            facets[f].push_back(FlightFacetFrame::make(frame.paths[f + 1]));

    const auto& F = m_frames;
    // addTrack() calls the function for every frame before it returns and does not keep it, so
    // capturing locals by reference works here and in the loop below.
    addTrack(FlightLayerId::flight, "bounds", [&](std::size_t i) { return F[i].bounds; });
    addTrack(FlightLayerId::flight, "position", [&](std::size_t i) { return F[i].position; });
    addTrack(FlightLayerId::flight, "opacity", [&](std::size_t i) { return F[i].opacity; });
    addTrack(FlightLayerId::paper, "bounds", [&](std::size_t i) { return F[i].bounds; });
    addTrack(FlightLayerId::outlineMask, "bounds", [&](std::size_t i) { return F[i].bounds; });
    addTrack(FlightLayerId::outlineMask, "path", [&](std::size_t i) { return F[i].paths[0]; });
    for (int f = 0; f < 4; ++f) {
        const auto& facet = facets[f];
        const auto layer = FlightLayerId(int(FlightLayerId::facet0) + f);
        const auto mask = FlightLayerId(int(FlightLayerId::facetMask0) + f);
        const auto gradient = FlightLayerId(int(FlightLayerId::gradient0) + f);
        addTrack(layer, "position", [&](std::size_t i) { return facet[i].position; });
        addTrack(layer, "bounds", [&](std::size_t i) { return facet[i].bounds; });
        addTrack(mask, "bounds", [&](std::size_t i) { return facet[i].bounds; });
        addTrack(mask, "path", [&](std::size_t i) { return facet[i].path; });
        addTrack(gradient, "transform", [&](std::size_t i) {
            // Maps the 256-point gradient square onto the facet's box: a facet of 64 by 32 gets
            // scales of 0.25 and 0.125.
            return QTransform::fromScale(facet[i].bounds.width() / 256, facet[i].bounds.height() / 256);
        });
    }
    addTrack(FlightLayerId::crease, "bounds", [&](std::size_t i) { return F[i].bounds; });
    addTrack(FlightLayerId::crease, "path", [&](std::size_t i) { return F[i].paths[5]; });
    addTrack(FlightLayerId::photo, "bounds", [&](std::size_t i) { return F[i].bounds; });
    addTrack(FlightLayerId::photo, "opacity", [&](std::size_t i) { return F[i].photoOpacity; });
}

// The track stores the keyPath pointer and not a copy, so the text must outlive the scene; the
// constructor passes literals.
void CaptureMorphLayerScene::addTrack(FlightLayerId layer, const char* keyPath,
                                      const std::function<FlightTrackValue(std::size_t)>& value)
{
    FlightLayerTrack track{layer, keyPath, {}};
    track.values.reserve(m_frames.size());
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        track.values.push_back(value(i));
    m_tracks.push_back(std::move(track));
}

// Clearing m_installed sends stateAt() back to the first keyframe. A later install() restarts the
// timeline, but m_stopped stays set and paint() still draws nothing.
void CaptureMorphLayerScene::stop()
{
    m_stopped = true;
    m_installed = false;
}

FlightSceneState CaptureMorphLayerScene::stateAt(double seconds) const
{
    FlightSceneState state;
    if (m_frames.empty())
        return state;
    std::size_t index = 0;
    double fraction = 0;
    if (m_installed && seconds > 0) {
        const double f = m_duration > 0 ? seconds / m_duration : 1;
        if (f >= 1) {
            index = m_frames.size() - 1;
        } else {
            // With 97 keyframes over 0.8 seconds, 0.305 gives f = 0.38125 and position 36.6, hence
            // index 36 and fraction 0.6.
            const double position = f * double(m_keyTimes.size() - 1);
            // The cap leaves a following keyframe to read even if rounding pushes position up to
            // the last index.
            index = std::min(std::size_t(position), m_keyTimes.size() - 2);
            fraction = (f - m_keyTimes[index]) / (m_keyTimes[index + 1] - m_keyTimes[index]);
        }
    }
    for (const auto& track : m_tracks) {
        // The next keyframe is read just for a positive fraction; at the end of the timeline the
        // index is the last one and has no successor.
        const FlightTrackValue value = fraction > 0 ? interpolate(track.values[index], track.values[index + 1], fraction)
                                                   : track.values[index];
        apply(state, track.layer, track.keyPath, value);
    }
    return state;
}

void CaptureMorphLayerScene::paint(QPainter& painter, const FlightSceneState& s) const
{
    // An empty box would give an image without pixels, and a fully transparent layer needs no
    // composing.
    if (m_stopped || s.flightBounds.width() <= 0 || s.flightBounds.height() <= 0 || s.flightOpacity <= 0)
        return;
    const double w = s.flightBounds.width();
    const double h = s.flightBounds.height();
    const double scale = std::max(m_contentsScale, 1.0);

    // The flight layer's subtree is composed on its own, then laid on the
    // canvas with the layer's opacity (group opacity, as a layer tree does).
    QImage layer(int(std::ceil(w * scale)), int(std::ceil(h * scale)), QImage::Format_ARGB32_Premultiplied);
    // Lets the painter below work in points while the image holds scale times as many pixels per
    // side.
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before the image is drawn onto the canvas.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Layer space: y up from the layer's bottom edge.
        p.translate(0, h);
        p.scale(1, -1);
        // Set after the flip because the path is in y-up layer coordinates. It stays in force for
        // the paper, facets, crease and photo alike.
        p.setClipPath(s.outlinePath);
        p.fillRect(s.paperBounds, color(0xFFFFFF));

        const auto& styles = facetStyles();
        for (std::size_t f = 0; f < 4; ++f) {
            const auto& facet = s.facets[f];
            const auto& style = styles[f];
            // Restoring drops this facet's offset, clip and gradient scale before the next one.
            p.save();
            p.translate(facet.position);
            // Intersecting keeps the outline clip; replacing it would let a facet paint outside
            // the outline. The mask is in facet points, so it is set before the gradient scale is
            // applied.
            p.setClipPath(facet.maskPath, Qt::IntersectClip);
            // The gradient spans a 256-point square scaled onto the facet.
            p.setTransform(facet.gradientTransform, true);
            // Styles count y from the top while the layer counts from the bottom, hence 1 - y. The
            // first facet's start (0.7, 0) becomes (179.2, 256), its top edge.
            QLinearGradient gradient(QPointF(style.from.x() * 256, (1 - style.from.y()) * 256),
                                     QPointF(style.to.x() * 256, (1 - style.to.y()) * 256));
            for (std::size_t c = 0; c < style.colors.size(); ++c)
                gradient.setColorAt(style.locations[c], color(style.colors[c]));
            p.fillRect(QRectF(0, 0, 256, 256), gradient);
            p.restore();
        }

        QPen crease(color(0xF5FAFF), 0.1);
        crease.setJoinStyle(Qt::RoundJoin);
        p.setPen(crease);
        p.setBrush(Qt::NoBrush);
        p.drawPath(s.creasePath);

        // Drawn last, the photo covers the plane at first and reveals it as its opacity falls.
        if (s.photoOpacity > 0 && !m_image.isNull()) {
            p.save();
            p.setOpacity(s.photoOpacity);
            // Upright: undo the layer flip for the picture.
            p.translate(0, s.photoBounds.height());
            p.scale(1, -1);
            p.drawImage(QRectF(QPointF(0, 0), s.photoBounds.size()), m_image);
            p.restore();
        }
    }
    painter.save();
    // Multiplying respects an opacity the caller has already set on the painter.
    painter.setOpacity(painter.opacity() * s.flightOpacity);
    // Reverses the conversion made for the keyframes: position 650 and height 50 on a canvas 800
    // high give a top edge of 100 again.
    const QRectF target(s.flightPosition.x(), m_canvasSize.height() - s.flightPosition.y() - h, w, h);
    painter.drawImage(target, layer);
    painter.restore();
}

} // namespace corvane
