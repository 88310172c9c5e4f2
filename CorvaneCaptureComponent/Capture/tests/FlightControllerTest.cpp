/*
 * Drives a screenshot flight on a hand-moved clock and checks what the controller shows and
 * reports. A flight test builds the controller through the fixture, calls fly, then advances the
 * scheduler; the observer collects diagnostic entries and the completion callback raises a
 * counter. Media time follows that scheduler plus an adjustable stall, so a blocked main thread
 * can be imitated without waiting. Separate tests cover the image preparation, the choice of
 * screen and the heartbeat arithmetic, which need no running flight.
 */
#include "CorvaneCaptureComponent/Capture/FlightController.h"
#include "CorvaneCaptureComponent/Capture/tests/CaptureTestApp.h"

#include "platform/Scheduler.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::chrono_literals;

// The first fill must cover the whole image, because QImage leaves new pixels uninitialised. At a
// height of 500 the last bar starts at 83 + 312 = 395 and is 20 high, so it stays inside.
QImage screenshot(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w, h, QColor(245, 246, 248));
    p.fillRect(0, 0, w, h / 6, QColor(52, 120, 246));
    for (int i = 1; i < 6; ++i)
        p.fillRect(w / 12, h / 6 + i * h / 8, w * 2 / 3, h / 24, QColor(120, 130, 140));
    return image;
}

// Linear search, the first match winning. An absent key throws, which fails the test at that
// point. The result refers into d, so d must outlive it; a temporary would leave it dangling.
const DiagnosticValue& at(const DiagnosticEntries& d, const std::string& key)
{
    for (const auto& [k, v] : d)
        if (k == key)
            return v;
    throw std::out_of_range(key);
}

// For checking that a key is absent, where at would throw.
bool has(const DiagnosticEntries& d, const std::string& key)
{
    for (const auto& [k, v] : d)
        if (k == key)
            return true;
    return false;
}

class FlightControllerTest : public ::testing::Test {
public:
    void SetUp() override { test::captureTestApp(); }

    // Replaces any earlier controller, so a second flight on the same one has to go through
    // m_controller.
    FlightController& controller(ScreenSpace screens = ScreenSpace({QRect(0, 0, 1280, 800)}, 0), bool reduce = false)
    {
        FlightController::Configuration c;
        // The main thread's stalls move media time on without the scheduler.
        c.mediaTime = [this] { return double(m_scheduler.now().count()) / 1000 + m_stall; };
        // Captured by value: the parameters are gone once this function returns, while the
        // controller keeps the callbacks.
        c.screens = [screens] { return screens; };
        c.reduceMotion = [reduce] { return reduce; };
        m_controller = std::make_unique<FlightController>(m_scheduler, c);
        return *m_controller;
    }

    // Runs the two later stages, then heartbeats until the flight ends.
    void play(int limitMs = 2000)
    {
        // The limit, 2000 steps of 1 ms by default, ends the loop even if a flight never lands;
        // the checks on its report then fail.
        for (int i = 0; i < limitMs && m_controller->isFlying(); ++i)
            m_scheduler.advance(1ms);
    }

    // Declared before m_controller and so destroyed after it, as the controller runs on it.
    ManualScheduler m_scheduler;
    double m_stall = 0; // seconds the main thread was blocked
    std::unique_ptr<FlightController> m_controller;
    std::vector<DiagnosticEntries> m_reports;
    int m_completions = 0;
};

TEST_F(FlightControllerTest, FliesToTheIslandAndReportsItsMetrics)
{
    // Capture 400 x 250 points, released near its top-right; the island at the top middle.
    controller().fly(screenshot(800, 500), QRectF(100, 200, 400, 250), QPointF(490, 440), QPointF(640, 790),
                     [this](const DiagnosticEntries& d) { m_reports.push_back(d); }, [this] { ++m_completions; });
    ASSERT_TRUE(m_controller->isFlying());
    // The expected geometry counts the island as a square of one point. x runs from 100 - 48 = 52
    // to 641 + 48 = 689, so the width is 637. With y up, the range is 152 to 839, which gives a
    // height of 687 and, from the top of the screen, 800 - 839 = -39.
    ASSERT_NE(m_controller->panel(), nullptr);
    // Union of the capture and the island point, 48 points around, in Qt's
    // coordinates (y down from the top of the 800-point screen).
    EXPECT_EQ(m_controller->panel()->geometry(), QRect(52, -39, 637, 687));
    EXPECT_TRUE(m_controller->panel()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(m_controller->panel()->windowFlags().testFlag(Qt::WindowTransparentForInput));

    // Frames for a person to look at, every 100 ms of the flight.
    m_scheduler.advance(0ms);
    // One zero-length step for each later stage, so the frame loop begins with the clock still
    // where fly left it.
    m_scheduler.advance(0ms);
    std::vector<QImage> frames;
    for (int ms = 0; m_controller->isFlying() && ms <= 600; ++ms) {
        if (ms % 50 == 0)
            frames.push_back(m_controller->panel()->renderFrame());
        m_scheduler.advance(1ms);
    }
    // An ASSERT, because the sheet below reads frames 0 to 11 without a check of its own.
    ASSERT_GE(frames.size(), 12u);
    // Nothing left of the screenshot where it was once the photo has faded.
    EXPECT_EQ(qAlpha(frames.back().pixel(100, 100)), 0);
    QImage sheet(frames[0].width() * 4, frames[0].height() * 3, QImage::Format_RGB32);
    sheet.fill(QColor(60, 64, 70));
    {
        QPainter p(&sheet);
        for (std::size_t i = 0; i < 12; ++i) {
            // Four columns, filled row by row: frame 5 lands in column 1, row 1 (from 0) and is
            // labelled 250 ms.
            const QPoint origin(int(i % 4) * frames[0].width(), int(i / 4) * frames[0].height());
            p.drawImage(origin, frames[i]);
            p.setPen(Qt::white);
            p.drawText(origin + QPoint(8, 16), QStringLiteral("%1 ms").arg(i * 50));
            p.drawRect(QRect(origin, frames[0].size()).adjusted(0, 0, -1, -1));
        }
    }
    ASSERT_TRUE(sheet.save(test::artefactPath(QStringLiteral("flight-frames.png"))));
    play();
    EXPECT_FALSE(m_controller->isFlying());
    EXPECT_EQ(m_controller->panel(), nullptr);
    EXPECT_EQ(m_completions, 1);
    ASSERT_EQ(m_reports.size(), 1u);
    const DiagnosticEntries& d = m_reports[0];

    EXPECT_EQ(d.front().first, "renderer");
    EXPECT_EQ(at(d, "status").asText(), "completed");
    EXPECT_EQ(at(d, "size_tier").asText(), "small");
    EXPECT_EQ(at(d, "duration_ms").asDouble(), 600);
    EXPECT_EQ(at(d, "launch_corner").asText(), "top_right"); // y up: 440 is near the top
    // 120 intervals a second over 600 ms give 72, plus the closing key.
    EXPECT_EQ(at(d, "keyframe_count").asInt(), 73);
    EXPECT_EQ(at(d, "keyframe_track_count").asInt(), 30);
    EXPECT_TRUE(at(d, "timeline_started").asBool());
    EXPECT_FALSE(at(d, "reduced_motion").asBool());
    EXPECT_EQ(at(d, "scheduled_start_lead_ms").asDouble(), 16.666666666666668);
    const auto& anchor = at(d, "launch_anchor").asObject();
    // The top-right corner, (500, 450) with y up, moved in by 32 on both axes.
    EXPECT_DOUBLE_EQ(at(anchor, "x").asDouble(), 468);
    EXPECT_DOUBLE_EQ(at(anchor, "y").asDouble(), 418);
    EXPECT_EQ(at(at(d, "anchor_screen_bounds").asObject(), "width").asDouble(), 1280);
    EXPECT_EQ(at(at(d, "preview_image_pixels").asObject(), "width").asInt(), 800);
    EXPECT_FALSE(at(d, "preview_downsampled").asBool());

    const auto& playback = at(d, "playback").asObject();
    const std::int64_t beats = at(playback, "heartbeat_count").asInt();
    EXPECT_EQ(beats, at(playback, "preparation_heartbeat_count").asInt() + at(playback, "flight_heartbeat_count").asInt());
    // 600 ms at 60 Hz, on a 1 ms clock.
    EXPECT_GE(beats, 35);
    EXPECT_LE(beats, 37);
    EXPECT_GE(at(playback, "completion_lateness_ms").asDouble(), 0);
    // A 60 Hz interval is 16.67 ms, at most 17 on a clock of whole milliseconds, so both the
    // lateness and the gaps are bounded by 17. The 1e-9 absorbs rounding in the change from
    // seconds.
    EXPECT_LT(at(playback, "completion_lateness_ms").asDouble(), 17);
    EXPECT_LE(at(playback, "max_heartbeat_interval_ms").asDouble(), 17.0 + 1e-9);
    EXPECT_GE(at(playback, "first_heartbeat_after_start_ms").asDouble(), 0);
    EXPECT_GE(at(d, "actual_elapsed_ms").asDouble(), 600);

    // Keys keep the order they were added in.
    std::vector<std::string> keys;
    for (const auto& [k, v] : d)
        keys.push_back(k);
    const std::vector<std::string> head{"renderer", "measurement", "display_presentation_measured", "timeline_started",
                                        "preview_max_edge_px", "heartbeat_requested_hz", "predecode_ms"};
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 7), head);
    EXPECT_EQ(keys.back(), "playback");
    EXPECT_FALSE(diagnosticsJson(d).empty());
}

TEST_F(FlightControllerTest, HeartbeatsMissedDuringAStallAreSkippedNotFiredInABurst)
{
    controller().fly(screenshot(300, 200), QRectF(10, 10, 300, 200), std::nullopt, QPointF(640, 790),
                     [this](const DiagnosticEntries& d) { m_reports.push_back(d); }, [this] { ++m_completions; });
    m_scheduler.advance(0ms);
    m_scheduler.advance(0ms);
    m_scheduler.advance(100ms);
    // Media time jumps while the scheduler stays put. 200 ms is 12 intervals at 60 Hz, so about 36
    // - 12 = 24 heartbeats are left to count.
    m_stall = 0.2; // the main thread was busy for 200 ms
    play();
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_completions, 1);
    const auto& playback = at(m_reports[0], "playback").asObject();
    // About 600 ms at 60 Hz less the 12 ticks that fell into the stall; a
    // burst of catch-up ticks would count 36 and gaps of 0.
    EXPECT_LE(at(playback, "heartbeat_count").asInt(), 25);
    EXPECT_GE(at(playback, "max_heartbeat_interval_ms").asDouble(), 200);
    // The end is judged by media time, so the stall uses up part of the flight. Were it judged by
    // scheduler time, the flight would end about 200 ms late.
    EXPECT_GE(at(playback, "completion_lateness_ms").asDouble(), 0);
    EXPECT_LT(at(playback, "completion_lateness_ms").asDouble(), 17);
}

TEST_F(FlightControllerTest, ASecondFlightCancelsTheFirstWithoutItsCompletion)
{
    std::vector<std::string> statuses;
    int firstDone = 0, secondDone = 0;
    auto observer = [&](const DiagnosticEntries& d) { statuses.push_back(at(d, "status").asText()); };
    controller().fly(screenshot(300, 200), QRectF(10, 10, 300, 200), std::nullopt, QPointF(640, 790), observer, [&] { ++firstDone; });
    m_scheduler.advance(0ms);
    // Called on the existing controller, since the helper would build a new one and there would be
    // no first flight to cancel.
    m_controller->fly(screenshot(300, 200), QRectF(10, 10, 300, 200), std::nullopt, QPointF(640, 790), observer, [&] { ++secondDone; });
    ASSERT_EQ(statuses, std::vector<std::string>{"cancelled"});
    play();
    EXPECT_EQ(statuses, (std::vector<std::string>{"cancelled", "completed"}));
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);

    // The owner's teardown: cancelled, no completion.
    m_controller->fly(screenshot(300, 200), QRectF(10, 10, 300, 200), std::nullopt, QPointF(640, 790), observer, [&] { ++firstDone; });
    m_scheduler.advance(30ms);
    // The last status was "completed" before this flight, so "cancelled" at the back shows that a
    // new report came. With Pipeline::stop the completion stays uncalled.
    m_controller->finish("cancelled", FlightController::Pipeline::stop);
    EXPECT_EQ(statuses.back(), "cancelled");
    EXPECT_EQ(firstDone, 0);
    // Nothing may remain queued: the callbacks hold references to locals of this test.
    EXPECT_EQ(m_scheduler.pendingCount(), 0u);
}

TEST_F(FlightControllerTest, AScreenshotWithoutPixelsFailsAndGoesOn)
{
    controller().fly(QImage(), QRectF(10, 10, 300, 200), std::nullopt, QPointF(640, 790),
                     [this](const DiagnosticEntries& d) { m_reports.push_back(d); }, [this] { ++m_completions; });
    // No scheduler step is taken. The failure, its report and the completion all come within fly,
    // so a caller that waits for the completion still goes on.
    EXPECT_FALSE(m_controller->isFlying());
    EXPECT_EQ(m_controller->panel(), nullptr);
    EXPECT_EQ(m_completions, 1);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(at(m_reports[0], "status").asText(), "failed");
    EXPECT_EQ(at(m_reports[0], "failure_reason").asText(), "Could not create screenshot CGImage; animation was not started.");
    EXPECT_FALSE(has(m_reports[0], "playback"));
}

TEST_F(FlightControllerTest, PreviewsAreBoundedAndAlwaysRedrawn)
{
    // The longer edge is limited to 1600 and the other follows in proportion. 1000 x 3201 scales
    // by 1600 / 3201, so 499.8 rounds to 500. For 5000 x 1 the height would be 0.32, and it is
    // held at 1 so the preview keeps a pixel. Smaller images keep their size.
    struct Row {
        QSize source;
        QSize preview;
    } rows[] = {{{4000, 1000}, {1600, 400}}, {{1000, 800}, {1000, 800}}, {{1000, 3201}, {500, 1600}}, {{5000, 1}, {1600, 1}}};
    for (const auto& row : rows) {
        QImage source(row.source, QImage::Format_RGB32);
        source.fill(Qt::gray);
        const auto prepared = FlightController::preparedImage(source);
        ASSERT_TRUE(prepared.has_value());
        EXPECT_EQ(prepared->preview.size(), row.preview) << row.source.width() << "x" << row.source.height();
        EXPECT_EQ(prepared->sourceWidth, row.source.width());
        EXPECT_TRUE(prepared->prepared);
    }
    EXPECT_FALSE(FlightController::preparedImage(QImage()).has_value());
}

TEST_F(FlightControllerTest, AnchorScreenPrefersTheReleasePointsScreen)
{
    // Primary 1280 x 800; a second screen to its left, in global coordinates (-1440, 0, 1440, 900).
    const ScreenSpace space({QRect(0, 0, 1440, 900), QRect(1440, 100, 1280, 800)}, 1);
    // 100 of its 600 points lie left of x = 0 and 500 on the primary, which therefore has the
    // larger share.
    const QRectF mostlyPrimary(-100, 100, 600, 300);
    struct Row {
        const char* name;
        std::optional<QPointF> release;
        // Counts the primary as 0 and the left screen as 1, the reverse of the order given to
        // ScreenSpace.
        std::optional<std::size_t> screen;
    } rows[] = {
        {"no release point: the larger share", std::nullopt, 0},
        {"released on the left screen", QPointF(-50, 150), 1},
        {"released on the shared edge", QPointF(0, 150), 0},
        {"released outside every screen", QPointF(5000, 5000), 0},
        {"not a number", QPointF(std::nan(""), 1), 0},
    };
    // A release point outside the screens, or with a NaN in it, falls back to the larger share. x
    // = 0 is the edge of both screens and goes to the primary.
    for (const auto& row : rows)
        EXPECT_EQ(FlightController::anchorScreen(space, mostlyPrimary, row.release), row.screen) << row.name;
    EXPECT_EQ(FlightController::anchorScreen(space, QRectF(5000, 5000, 10, 10), std::nullopt), std::optional<std::size_t>(0));
    EXPECT_FALSE(FlightController::anchorScreen(ScreenSpace(), mostlyPrimary, std::nullopt).has_value());
}

TEST_F(FlightControllerTest, WithoutScreensOrReleasePointTheEntriesAreEmpty)
{
    controller(ScreenSpace()).fly(screenshot(300, 200), QRectF(10, 10, 300, 200), std::nullopt, QPointF(640, 790),
                                  [this](const DiagnosticEntries& d) { m_reports.push_back(d); }, [this] { ++m_completions; });
    play();
    ASSERT_EQ(m_reports.size(), 1u);
    // at throws for an absent key, so the key itself must be there, with an empty object as its
    // value.
    EXPECT_TRUE(at(m_reports[0], "release_point").asObject().empty());
    EXPECT_TRUE(at(m_reports[0], "anchor_screen_bounds").asObject().empty());
    EXPECT_EQ(m_completions, 1);
}

TEST_F(FlightControllerTest, ReducedMotionComesFromTheConfiguration)
{
    // The completion is nullptr here; the flight must still end and report.
    controller(ScreenSpace({QRect(0, 0, 1280, 800)}, 0), true)
        .fly(screenshot(300, 200), QRectF(10, 10, 300, 200), std::nullopt, QPointF(640, 790),
             [this](const DiagnosticEntries& d) { m_reports.push_back(d); }, nullptr);
    play();
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_TRUE(at(m_reports[0], "reduced_motion").asBool());
}

TEST(FlightPlaybackMetricsTest, CountsHeartbeatsFromTheScheduledStart)
{
    // Preparation lasts until 10.2 and the flight until 10.6. Beats at 10.05 and 10.19 count as
    // preparation, 10.25 and 10.61 as flight. The longest gap is 10.61 - 10.25 = 0.36, and within
    // the preparation 10.19 - 10.05 = 0.14.
    FlightPlaybackMetrics m;
    m.animationStartedAt = 10.0;
    m.preparationMilliseconds = 200;
    m.durationMilliseconds = 600;
    m.recordHeartbeat(9.99); // before the start: ignored
    EXPECT_EQ(m.heartbeatCount, 0);
    m.recordHeartbeat(10.05);
    m.recordHeartbeat(10.19);
    m.recordHeartbeat(10.25); // gap began in the preparation
    m.recordHeartbeat(10.61);
    EXPECT_EQ(m.heartbeatCount, 4);
    EXPECT_EQ(m.preparationHeartbeatCount, 2);
    EXPECT_EQ(m.flightHeartbeatCount, 2);
    EXPECT_NEAR(m.maxHeartbeatInterval, 0.36, 1e-9);
    EXPECT_NEAR(m.maxPreparationHeartbeatInterval, 0.14, 1e-9);

    const DiagnosticEntries done = m.dictionary(10.62, true);
    EXPECT_NEAR(at(done, "first_heartbeat_after_start_ms").asDouble(), 50, 1e-6);
    EXPECT_NEAR(at(done, "completion_lateness_ms").asDouble(), 20, 1e-6);
    EXPECT_NEAR(at(done, "elapsed_since_scheduled_start_ms").asDouble(), 620, 1e-6);
    // 10.3 is before the planned end at 10.6; the lateness is held at 0 instead of going to -300.
    const DiagnosticEntries early = m.dictionary(10.3, true);
    EXPECT_EQ(at(early, "completion_lateness_ms").asDouble(), 0);
    EXPECT_FALSE(has(m.dictionary(10.62, false), "completion_lateness_ms"));
    EXPECT_FALSE(has(FlightPlaybackMetrics{}.dictionary(1, false), "first_heartbeat_after_start_ms"));
}

} // namespace
} // namespace corvane
