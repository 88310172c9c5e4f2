#pragma once
// The flight's scene: the screenshot photo over a white paper shape clipped by
// the morphing outline, four gradient facets of the paper plane and a thin
// crease line, all as keyframe tracks computed once before the flight from
// 120 samples per second of the motion. While the flight plays, frames are
// painted from the tracks, interpolating linearly between keyframes; nothing
// about the motion is computed again.
//
// The tracks live in layer space: origin at the canvas's bottom-left, y up.
// Every sample is converted once (y' = canvas height - y); painting turns
// layer space back into the widget's y-down space with the painter's
// transform. The photo is drawn upright.
//
// Main thread (it paints with QPainter).

#include "CorvaneCaptureComponent/Capture/FlightGeometry.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <array>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

class QPainter;

namespace corvane {

// One keyframe of the flying shape.
struct FlightLayerFrame {
    QRectF bounds;      // (0, 0, photo bounds size)
    QPointF position;   // photo bounds' lower-left corner in layer space
    double opacity = 1;
    double photoOpacity = 1;
    std::array<QPainterPath, 6> paths; // outline, facets 0-3, crease; local, y up

    static FlightLayerFrame make(const CaptureMorphSample& sample, double canvasHeight, double opacity);
};

// One keyframe of one facet: its path's box and the path moved to its origin.
struct FlightFacetFrame {
    QPointF position;
    QRectF bounds; // never narrower or lower than 0.000001
    QPainterPath path;

    static FlightFacetFrame make(const QPainterPath& path);
};

struct FlightFacetStyle {
    std::vector<std::uint32_t> colors; // 24-bit RGB
    std::vector<double> locations;
    QPointF from; // top-down unit coordinates
    QPointF to;
};

// The layers that tracks animate.
enum class FlightLayerId {
    flight, paper, outlineMask,
    facet0, facet1, facet2, facet3,
    facetMask0, facetMask1, facetMask2, facetMask3,
    gradient0, gradient1, gradient2, gradient3,
    crease, photo,
};
const char* flightLayerName(FlightLayerId id);

using FlightTrackValue = std::variant<double, QPointF, QRectF, QPainterPath, QTransform>;

struct FlightLayerTrack {
    FlightLayerId layer;
    const char* keyPath; // "bounds", "position", "opacity", "path", "transform"
    std::vector<FlightTrackValue> values; // one per keyframe
};

// The properties of every layer at one moment.
struct FlightSceneState {
    QRectF flightBounds;
    QPointF flightPosition;
    double flightOpacity = 1;
    QRectF paperBounds;
    QRectF outlineMaskBounds;
    QPainterPath outlinePath;
    struct Facet {
        QPointF position;
        QRectF bounds;
        QRectF maskBounds;
        QPainterPath maskPath;
        QTransform gradientTransform;
    };
    std::array<Facet, 4> facets;
    QRectF creaseBounds;
    QPainterPath creasePath;
    QRectF photoBounds;
    double photoOpacity = 1;
};

class CaptureMorphLayerScene {
public:
    // image: the prepared screenshot; canvasSize: the flight window's size;
    // captureRect and destination: canvas space (top-left origin, y down).
    CaptureMorphLayerScene(QImage image, const QSizeF& canvasSize, const QRectF& captureRect,
                           const QPointF& destination, const CaptureMorphPlan& plan, bool reducedMotion,
                           double contentsScale);

    static const std::array<FlightFacetStyle, 4>& facetStyles();
    static QColor color(std::uint32_t rgb);

    const std::vector<FlightLayerTrack>& tracks() const { return m_tracks; }
    const std::vector<double>& keyTimes() const { return m_keyTimes; }
    const std::vector<FlightLayerFrame>& frames() const { return m_frames; }
    int sampleCount() const { return int(m_frames.size()); }
    double durationSeconds() const { return m_duration; }
    QSizeF canvasSize() const { return m_canvasSize; }
    double contentsScale() const { return m_contentsScale; }

    // The timeline: paused at the first keyframe until started; then every
    // track runs from start for the duration and holds its last value.
    bool installed() const { return m_installed; }
    void install() { m_installed = true; }
    bool stopped() const { return m_stopped; }
    // Removes every animation: nothing is painted any more.
    void stop();

    // The properties at `seconds` into the timeline (0 and below: the first
    // keyframe; the duration and beyond: the last).
    FlightSceneState stateAt(double seconds) const;
    // Paints the state into a canvas-sized, y-down painter.
    void paint(QPainter& painter, const FlightSceneState& state) const;

private:
    void addTrack(FlightLayerId layer, const char* keyPath, const std::function<FlightTrackValue(std::size_t)>& value);

    QImage m_image;
    QSizeF m_canvasSize;
    double m_contentsScale;
    double m_duration;
    std::vector<double> m_keyTimes;
    std::vector<FlightLayerFrame> m_frames;
    std::vector<FlightLayerTrack> m_tracks;
    bool m_installed = false;
    bool m_stopped = false;
};

// Element-wise interpolation of two paths of the same shape; b when the
// shapes differ.
QPainterPath interpolatePaths(const QPainterPath& a, const QPainterPath& b, double f);

} // namespace corvane
