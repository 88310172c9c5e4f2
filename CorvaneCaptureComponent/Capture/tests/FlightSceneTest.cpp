/*
 * Checks the keyframes that a flight is turned into and the playback made from them. A setup
 * builds a scene from a small two-coloured photo, a capture rectangle and a plan; the scene holds
 * evenly spaced frames and a value track for each animated layer property. Until install is
 * called, stateAt gives the first frame; afterwards it picks or blends keyframes by time, and
 * paint draws that state until stop. The capture is given with y down, while the layers have y up.
 */
#include "CorvaneCaptureComponent/Capture/FlightLayerScene.h"
#include "CorvaneCaptureComponent/Capture/tests/CaptureTestApp.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace corvane {
namespace {

QImage photo(int w, int h)
{
    // Red above, blue below: shows whether the picture stays upright.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 40, 40));
    // The painter is a temporary, so painting ends with this statement, before the image is
    // returned. h - h / 2 also reaches the last row when h is odd.
    QPainter(&image).fillRect(0, h / 2, w, h - h / 2, QColor(30, 60, 220));
    return image;
}

struct SceneSetup {
    QSizeF canvas{1000, 700};
    // Empty by default, so each test sets it. Named initialisers must follow the order of these
    // members.
    QRectF capture;
    QPointF destination{900, 40};
    bool reducedMotion = false;

    CaptureMorphLayerScene build() const
    {
        const auto plan = CaptureMorphGeometry::makePlan(capture, QRectF(QPointF(0, 0), canvas), std::nullopt);
        return CaptureMorphLayerScene(photo(64, 48), canvas, capture, destination, plan, reducedMotion, 1);
    }
};

TEST(FlightSceneTest, KeyframeCountsFollowTheTier)
{
    struct Row {
        const char* tier;
        QRectF capture;
        int keyframes;
    } rows[] = {
        {"small, 600 ms", QRectF(100, 100, 500, 300), 73},
        {"medium, 700 ms", QRectF(0, 0, 900, 300), 85},
        {"large, 800 ms", QRectF(0, 0, 1000.5, 300), 97},
    };
    // 120 intervals a second and a closing key: 700 ms gives 84 + 1 = 85.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tier);
        const auto scene = SceneSetup{.capture = row.capture}.build();
        EXPECT_EQ(scene.sampleCount(), row.keyframes);
        ASSERT_EQ(int(scene.keyTimes().size()), row.keyframes);
        EXPECT_EQ(scene.keyTimes().front(), 0);
        EXPECT_EQ(scene.keyTimes().back(), 1);
        EXPECT_DOUBLE_EQ(scene.keyTimes()[1], 1.0 / (row.keyframes - 1));
        ASSERT_EQ(scene.tracks().size(), 30u);
        for (const auto& track : scene.tracks())
            EXPECT_EQ(int(track.values.size()), row.keyframes) << flightLayerName(track.layer) << " " << track.keyPath;
    }
}

TEST(FlightSceneTest, TracksComeInTheirOrder)
{
    const auto scene = SceneSetup{.capture = QRectF(100, 100, 300, 200)}.build();
    std::vector<std::string> names;
    for (const auto& track : scene.tracks())
        names.push_back(std::string(flightLayerName(track.layer)) + "." + track.keyPath);
    std::vector<std::string> expected{"flight.bounds", "flight.position", "flight.opacity", "paper.bounds",
                                      "outline-mask.bounds", "outline-mask.path"};
    // Five tracks for each of the four facets; with the six before and the four after, that makes
    // 30.
    for (int f = 0; f < 4; ++f) {
        const std::string n = std::to_string(f);
        expected.insert(expected.end(), {"facet-" + n + ".position", "facet-" + n + ".bounds", "facet-mask-" + n + ".bounds",
                                         "facet-mask-" + n + ".path", "gradient-" + n + ".transform"});
    }
    expected.insert(expected.end(), {"crease.bounds", "crease.path", "photo.bounds", "photo.opacity"});
    EXPECT_EQ(names, expected);
}

TEST(FlightSceneTest, FirstKeyframeIsTheCaptureRectangleInLayerSpace)
{
    const QRectF capture(100, 120, 300, 200);
    const auto scene = SceneSetup{.capture = capture}.build();
    const FlightLayerFrame& first = scene.frames().front();
    // Layer space: y up from the canvas bottom (700 high).
    EXPECT_EQ(first.position, QPointF(100, 700 - 320));
    // Bounds and outline start at the layer's own origin; the place on the canvas is held by the
    // position alone.
    EXPECT_EQ(first.bounds, QRectF(0, 0, 300, 200));
    EXPECT_EQ(first.paths[0].boundingRect(), QRectF(0, 0, 300, 200));
    EXPECT_EQ(first.opacity, 1);
    EXPECT_EQ(first.photoOpacity, 1);
    const FlightLayerFrame& last = scene.frames().back();
    EXPECT_NEAR(last.opacity, 0, 1e-12);
    EXPECT_NEAR(last.photoOpacity, 0, 1e-12);
}

TEST(FlightSceneTest, ReducedMotionHoldsTheScreenshotAndFadesTheWhole)
{
    const QRectF capture(100, 120, 300, 200);
    const auto scene = SceneSetup{.capture = capture, .reducedMotion = true}.build();
    // The last index, so i / n runs from 0 to 1: with 72, frame 36 has an opacity of 0.5. The
    // photo's own opacity stays 1, or the two fades would multiply.
    const int n = scene.sampleCount() - 1;
    for (int i = 0; i <= n; ++i) {
        const FlightLayerFrame& frame = scene.frames()[i];
        EXPECT_EQ(frame.position, QPointF(100, 380)) << i;
        EXPECT_EQ(frame.paths[0].boundingRect(), QRectF(0, 0, 300, 200)) << i;
        EXPECT_EQ(frame.photoOpacity, 1) << i;
        EXPECT_DOUBLE_EQ(frame.opacity, 1 - double(i) / n) << i;
    }
}

TEST(FlightSceneTest, CollapsedFacetsKeepAFiniteGradientScale)
{
    // A line from (5, 5) to (25, 5) has no height. make gives its bounds 0.000001 instead, so a
    // gradient scale that divides by the height stays finite. The path is moved to the facet's own
    // origin, and its old place goes into position.
    const FlightFacetFrame line = FlightFacetFrame::make([] {
        QPainterPath p;
        p.moveTo(5, 5);
        p.lineTo(25, 5);
        p.closeSubpath();
        return p;
    }());
    EXPECT_EQ(line.position, QPointF(5, 5));
    EXPECT_EQ(line.bounds.width(), 20);
    EXPECT_EQ(line.bounds.height(), 0.000001);
    EXPECT_EQ(line.path.boundingRect().topLeft(), QPointF(0, 0));
}

TEST(FlightSceneTest, PlaysFromThePausedFirstFrameToTheLastAndStops)
{
    test::captureTestApp();
    const QRectF capture(100, 120, 300, 200);
    auto scene = SceneSetup{.capture = capture}.build();
    // Paused (not installed): the first keyframe whatever the time.
    EXPECT_EQ(scene.stateAt(0.3).flightPosition, scene.frames().front().position);
    scene.install();
    EXPECT_EQ(scene.stateAt(-1).flightPosition, scene.frames().front().position);
    EXPECT_EQ(scene.stateAt(10).flightPosition, scene.frames().back().position);
    // Halfway between two keyframes the values are halfway too.
    const double d = scene.durationSeconds();
    const int n = scene.sampleCount() - 1;
    // 10.5 of the n intervals, midway between frames 10 and 11.
    const auto between = scene.stateAt(d * (10.5 / n));
    const QPointF a = scene.frames()[10].position, b = scene.frames()[11].position;
    EXPECT_NEAR(between.flightPosition.x(), (a.x() + b.x()) / 2, 1e-9);
    EXPECT_NEAR(between.flightPosition.y(), (a.y() + b.y()) / 2, 1e-9);

    // At the start the photo covers its rectangle on the canvas, upright.
    QImage canvas(1000, 700, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        scene.paint(p, scene.stateAt(0));
    }
    // The capture covers x 100 to 400 and y 120 to 320, with its middle at 220. So y 150 must be
    // red and 300 blue, and swapped colours would mean a flip; x 90 and y 330 lie just outside.
    EXPECT_EQ(QColor(canvas.pixel(250, 150)), QColor(200, 40, 40));
    EXPECT_EQ(QColor(canvas.pixel(250, 300)), QColor(30, 60, 220));
    EXPECT_EQ(qAlpha(canvas.pixel(90, 220)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(250, 330)), 0);

    scene.stop();
    // Cleared first, as the earlier painting would otherwise still be there and hide whether the
    // stopped scene draws.
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        scene.paint(p, scene.stateAt(0));
    }
    EXPECT_EQ(canvas.pixel(250, 150), 0u);
}

TEST(FlightSceneTest, ColoursAreSrgbBytes)
{
    // Red is the highest of the three bytes and blue the lowest; 0 gives opaque black, not a
    // transparent colour.
    EXPECT_EQ(CaptureMorphLayerScene::color(0xC3DFFF), QColor(0xC3, 0xDF, 0xFF));
    EXPECT_EQ(CaptureMorphLayerScene::color(0x000000), QColor(0, 0, 0));
    EXPECT_EQ(CaptureMorphLayerScene::facetStyles()[0].colors.size(), 3u);
    EXPECT_EQ(CaptureMorphLayerScene::facetStyles()[1].locations, (std::vector<double>{0, 1}));
}

} // namespace
} // namespace corvane
