/*
 * Plays one timed animation at a time in a window of its own and measures how evenly the main
 * thread kept up. fly() does the setup in one go, then passes through two zero-delay scheduler
 * callbacks, the first installing the keyframes and the second starting the clock. From there each
 * heartbeat moves the panel to the current time and schedules the next, until the duration has
 * passed and finish() tears everything down. m_token ties the callbacks to their run, and m_info
 * gathers the measurements on the way.
 */
#include "CorvaneCaptureComponent/Capture/FlightController.h"

#include "platform/WindowCompositing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <chrono>
#include <cmath>

namespace corvane {

namespace {

using namespace std::chrono_literals;

constexpr double kPreviewMaxEdge = 1600;
// Used both as the heartbeat period and as the lead between starting the timeline and its time
// zero.
constexpr double kHeartbeatInterval = 1.0 / 60; // 0.016666666666666666 s
// Only reported in the diagnostics; the running time comes from the plan's durationMilliseconds.
constexpr double kFlightMilliseconds = 400;
// Added on all four sides of the area that spans the capture and the destination.
constexpr double kPanelMargin = 48;

// The clock's zero point is arbitrary, so only differences between two readings mean anything.
double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DiagnosticEntries pointEntry(const QPointF& p) { return {{"x", p.x()}, {"y", p.y()}}; }
DiagnosticEntries sizeEntry(int w, int h) { return {{"width", w}, {"height", h}}; }
DiagnosticEntries rectEntry(const QRectF& r)
{
    return {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

} // namespace

// Takes media time in seconds, the same clock as animationStartedAt. The first gap is measured
// from the scheduled start, so a late first heartbeat counts as a gap too.
void FlightPlaybackMetrics::recordHeartbeat(double x)
{
    if (x < animationStartedAt)
        return;
    const double prev = previousHeartbeat.value_or(animationStartedAt);
    ++heartbeatCount;
    if (!firstHeartbeat)
        firstHeartbeat = x;
    const double gap = std::max(x - prev, 0.0);
    maxHeartbeatInterval = std::max(maxHeartbeatInterval, gap);
    // A gap belongs to the preparation if it began there, while the beat itself is counted by
    // where it lands. With a preparation of 100 ms, a beat at 120 ms after one at 90 ms raises the
    // preparation maximum to at least 30 ms but adds to flightHeartbeatCount.
    if ((prev - animationStartedAt) * 1000 < preparationMilliseconds)
        maxPreparationHeartbeatInterval = std::max(maxPreparationHeartbeatInterval, gap);
    if ((x - animationStartedAt) * 1000 < preparationMilliseconds)
        ++preparationHeartbeatCount;
    else
        ++flightHeartbeatCount;
    previousHeartbeat = x;
}

DiagnosticEntries FlightPlaybackMetrics::dictionary(double t, bool completed) const
{
    DiagnosticEntries d{
        {"measurement", "main-thread timer callbacks only; not draw calls, compositor presentations or display FPS"},
        {"heartbeat_count", heartbeatCount},
        {"preparation_heartbeat_count", preparationHeartbeatCount},
        {"flight_heartbeat_count", flightHeartbeatCount},
        {"max_heartbeat_interval_ms", maxHeartbeatInterval * 1000},
        {"max_preparation_overlap_interval_ms", maxPreparationHeartbeatInterval * 1000},
        {"elapsed_since_scheduled_start_ms", std::max(t - animationStartedAt, 0.0) * 1000},
    };
    if (firstHeartbeat)
        d.emplace_back("first_heartbeat_after_start_ms", (*firstHeartbeat - animationStartedAt) * 1000);
    // Lateness makes sense only for a run that reached its end. A 500 ms run finished at 512 ms
    // reports 12; a cancelled run leaves the entry out.
    if (completed)
        d.emplace_back("completion_lateness_ms",
                       std::max((t - animationStartedAt) * 1000 - durationMilliseconds, 0.0));
    return d;
}

FlightPanel::FlightPanel(const QRect& qtGeometry, const CaptureMorphLayerScene* scene)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                           | Qt::WindowDoesNotAcceptFocus | placedWindowFlags())
    , m_scene(scene)
{
    // Levels and spaces do not exist here; staying on top and ignoring input
    // is the nearest thing to a floating, click-through panel.
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt then does not erase the background before painting, so paintFrame has to clear the whole
    // panel itself.
    setAttribute(Qt::WA_NoSystemBackground);
    // Showing the panel must not take the keyboard focus away from the window the user is working
    // in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Corvane Flight"));
    setGeometry(qtGeometry);
}

// update() only asks for a repaint from the event loop, so several calls in a row can end in one
// paint of the latest time.
void FlightPanel::showTime(double seconds)
{
    m_seconds = seconds;
    update();
}

// Shared by paintEvent and renderFrame, so an image made by renderFrame goes through the same
// steps as the window.
void FlightPanel::paintFrame(QPainter& painter) const
{
    // Source mode overwrites pixels, alpha included. Filling with transparent in the usual
    // SourceOver mode would change nothing and leave the previous frame visible under the new one.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!m_backdrop.isNull())
        painter.drawImage(QRectF(rect()), m_backdrop);
    // The scene is null before buildScene attaches it and again after finish() detaches it; a
    // paint in either state draws just the cleared panel and any backdrop.
    if (m_scene)
        m_scene->paint(painter, m_scene->stateAt(m_seconds));
}

void FlightPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter);
}

QImage FlightPanel::renderFrame() const
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintFrame(painter);
    return image;
}

FlightController::FlightController(Scheduler& scheduler)
    : FlightController(scheduler, Configuration{})
{
}

FlightController::FlightController(Scheduler& scheduler, Configuration configuration)
    : m_scheduler(scheduler)
    , m_configuration(std::move(configuration))
{
    // Filling in the defaults here lets now() and layOut() call these functions without a check.
    // reduceMotion may stay empty, so layOut() tests it first.
    if (!m_configuration.mediaTime)
        m_configuration.mediaTime = steadySeconds;
    if (!m_configuration.screens)
        m_configuration.screens = [] { return ScreenSpace::current(); };
}

FlightController::~FlightController()
{
    // The zero-delay callbacks queued by fly() and submitPausedAnimation() are not kept in m_timer
    // and cannot be cancelled. Ending the lifetime expires their tokens, so they return without
    // touching the destroyed controller.
    m_lifetime.end();
    if (m_timer)
        m_scheduler.cancel(m_timer);
    if (m_scene)
        m_scene->stop();
    // The panel outlives the controller until the event loop deletes it, while the scene goes with
    // the controller, so the panel's raw scene pointer has to be cleared first.
    if (m_panel) {
        m_panel->setScene(nullptr);
        m_panel->hide();
        m_panel.release()->deleteLater();
    }
}

std::optional<FlightController::PreparedImage> FlightController::preparedImage(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    // The cap of 1.0 keeps small pictures at their own size. A 3200x1800 source gives 0.5 and a
    // 1600x900 preview; an 800x600 one stays as it is.
    const double scale = std::min(kPreviewMaxEdge / std::max(image.width(), image.height()), 1.0);
    // A very thin picture could round to nothing: 5000x1 scales by 0.32, and its height of 0.32
    // rounds to 0 and is raised to 1.
    const int w = std::max(1, int(std::lround(image.width() * scale)));
    const int h = std::max(1, int(std::lround(image.height() * scale)));
    // Always redrawn, so the picture is decoded before the flight plays.
    QImage preview(w, h, QImage::Format_ARGB32_Premultiplied);
    // QImage comes back null when its pixels cannot be allocated; the caller then treats the
    // flight as failed.
    if (preview.isNull())
        return std::nullopt;
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, w, h), image);
    painter.end();
    return PreparedImage{preview, image.width(), image.height(), true};
}

// Prefers the screens that contain the release point and, among several, the one that holds most
// of the capture. A missing, non-finite or off-screen release point makes every screen a
// candidate.
std::optional<std::size_t> FlightController::anchorScreen(const ScreenSpace& space, const QRectF& captureRect,
                                                          const std::optional<QPointF>& releasePoint)
{
    const auto& screens = space.screens();
    if (screens.empty())
        return std::nullopt;
    // Needs at least one candidate, since it reads the front. The strict comparison keeps the
    // earlier screen on a tie.
    auto best = [&](const std::vector<std::size_t>& candidates) {
        std::size_t chosen = candidates.front();
        double area = -1;
        for (std::size_t i : candidates) {
            const double a = intersectionArea(screens[i].frame, captureRect);
            if (a > area) {
                area = a;
                chosen = i;
            }
        }
        return chosen;
    };
    if (releasePoint && std::isfinite(releasePoint->x()) && std::isfinite(releasePoint->y())) {
        std::vector<std::size_t> containing;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            const QRectF& f = screens[i].frame;
            // Edges are inclusive on both sides, so a point on a shared border belongs to both
            // screens. With screens at x 0 to 1920 and 1920 to 3840, a release at 1920 matches
            // both, and a capture from 1900 to 2300 picks the second, 380 points against 20.
            if (releasePoint->x() >= minX(f) && releasePoint->x() <= maxX(f) && releasePoint->y() >= minY(f)
                && releasePoint->y() <= maxY(f))
                containing.push_back(i);
        }
        if (!containing.empty())
            return best(containing);
    }
    std::vector<std::size_t> all(screens.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    return best(all);
}

// Where a flight runs: the window's frame around the capture and the
// destination, and the plan in the window's canvas (origin top-left, y down).
struct FlightController::Layout {
    QRectF captureRect; // standardized, global, y up
    QRectF frame;       // the window, global, y up
    QRect qtFrame;      // the window in Qt's coordinates
    std::optional<QRectF> anchorScreen;
    QRectF canvasCapture;
    QPointF canvasDestination;
    CaptureMorphPlan plan;
    bool reducedMotion = false;
    double contentsScale = 0;
};

void FlightController::fly(const QImage& image, const QRectF& captureRectIn, const std::optional<QPointF>& releasePoint,
                           const QPointF& destination, Observer diagnostics, std::function<void()> completion)
{
    // Runs first because it closes a flight still in progress before any of the members are
    // reused.
    beginRun(std::move(diagnostics), std::move(completion));
    const std::optional<PreparedImage> prepared = predecode(image);
    // predecode() has already finished the run as failed, and its completion may have started
    // another flight, so nothing more may be touched here.
    if (!prepared)
        return;
    const double windowStart = now();
    const Layout layout = layOut(captureRectIn, releasePoint, destination);
    m_info.set("window_create_ms", (now() - windowStart) * 1000);
    buildScene(prepared->preview, layout);
    recordPlan(layout, releasePoint, destination);
    present(layout.qtFrame);

    // The rest is deferred so that control returns to the event loop once the window is up. The
    // run token is captured by value, so the callback can tell whether its own run is still the
    // current one.
    Lifetime::Token alive = m_lifetime.token();
    const std::uint64_t token = m_token;
    const double preparation = layout.plan.preparationMilliseconds;
    m_scheduler.schedule(0ms, [this, alive, token, preparation] {
        if (!alive.expired())
            submitPausedAnimation(token, preparation);
    });
}

void FlightController::beginRun(Observer diagnostics, std::function<void()> completion)
{
    // Has to come before the assignments below: it hands the old run's diagnostics to the old
    // observer, and both would otherwise be overwritten. The old completion is dropped.
    finish("cancelled", Pipeline::stop);
    // Tokens count up from 1 and are not reused, so a callback left over from run 1 does not match
    // once run 2 has begun. From here isFlying() is true, even before a window exists.
    m_token = m_nextToken++;
    m_setupStartedAt = now();
    m_completion = std::move(completion);
    m_diagnostics = std::move(diagnostics);

    m_info.clear();
    m_info.set("renderer", "core_animation_keyframes");
    m_info.set("measurement", "submitted keyframes and main-thread responsiveness; actual screen presentation is not measured");
    m_info.set("display_presentation_measured", false);
    m_info.set("timeline_started", false);
    // This repeats kPreviewMaxEdge, and the 60 below matches kHeartbeatInterval; change them
    // together or the report will be wrong.
    m_info.set("preview_max_edge_px", 1600);
    m_info.set("heartbeat_requested_hz", 60);
}

std::optional<FlightController::PreparedImage> FlightController::predecode(const QImage& image)
{
    const double predecodeStart = now();
    std::optional<PreparedImage> prepared = preparedImage(image);
    if (!prepared) {
        // finish() moves m_info out, so both entries must be set before it is called.
        m_info.set("failure_reason", "Could not create screenshot CGImage; animation was not started.");
        m_info.set("predecode_ms", (now() - predecodeStart) * 1000);
        finish("failed", Pipeline::advance);
        return std::nullopt;
    }
    m_info.set("predecode_ms", (now() - predecodeStart) * 1000);
    m_info.set("source_image_pixels", sizeEntry(prepared->sourceWidth, prepared->sourceHeight));
    m_info.set("preview_image_pixels", sizeEntry(prepared->preview.width(), prepared->preview.height()));
    m_info.set("preview_prepared", true);
    m_info.set("preview_downsampled",
               prepared->preview.width() < prepared->sourceWidth || prepared->preview.height() < prepared->sourceHeight);
    return prepared;
}

FlightController::Layout FlightController::layOut(const QRectF& captureRectIn, const std::optional<QPointF>& releasePoint,
                                                  const QPointF& destination)
{
    Layout layout;
    const QRectF captureRect = standardized(captureRectIn);
    layout.captureRect = captureRect;
    // Gives the destination point a small area of its own, one point to each side.
    const QRectF target(destination - QPointF(1, 1), QSizeF(2, 2));
    // Built from the edges because QRectF's own union ignores a null rectangle, which would lose
    // the position of a zero-size capture.
    const QRectF unite(std::min(minX(captureRect), minX(target)), std::min(minY(captureRect), minY(target)),
                       std::max(maxX(captureRect), maxX(target)) - std::min(minX(captureRect), minX(target)),
                       std::max(maxY(captureRect), maxY(target)) - std::min(minY(captureRect), minY(target)));
    // A capture at (100, 100) sized 200x100 with destination (500, 800) spans x 100 to 501 and y
    // 100 to 801. With the margin the frame runs from 52 to 549 and from 52 to 849.
    const QRectF frame = integral(unite.adjusted(-kPanelMargin, -kPanelMargin, kPanelMargin, kPanelMargin));
    layout.frame = frame;

    const ScreenSpace space = m_configuration.screens();
    layout.qtFrame = space.empty() ? frame.toRect() : space.toQt(frame).toRect();
    // The scene does not exist yet because it needs this layout; buildScene() attaches it later.
    if (m_configuration.showPanel)
        m_panel = std::make_unique<FlightPanel>(layout.qtFrame, nullptr);

    const auto anchorIndex = anchorScreen(space, captureRect, releasePoint);
    if (anchorIndex)
        layout.anchorScreen = space.screens()[*anchorIndex].frame;
    // Canvas space: origin at the window's top-left, y down.
    auto toCanvas = [&](const QPointF& p) { return QPointF(p.x() - minX(frame), maxY(frame) - p.y()); };
    // A rectangle's top edge is its maxY in global space, so that is what becomes the canvas y. In
    // a frame from x 52 and up to y 849, a capture at (100, 100) sized 200x100 lands at (48, 649).
    auto rectToCanvas = [&](const QRectF& r) {
        return QRectF(minX(r) - minX(frame), maxY(frame) - maxY(r), r.width(), r.height());
    };
    layout.canvasCapture = rectToCanvas(captureRect);
    layout.canvasDestination = toCanvas(destination);
    const std::optional<QRectF> canvasScreen =
        layout.anchorScreen ? std::optional<QRectF>(rectToCanvas(*layout.anchorScreen)) : std::nullopt;
    const std::optional<QPointF> canvasRelease =
        releasePoint ? std::optional<QPointF>(toCanvas(*releasePoint)) : std::nullopt;
    layout.plan = CaptureMorphGeometry::makePlan(layout.canvasCapture, canvasScreen, canvasRelease);
    // Kept as a member because the layout is local to fly(), while the heartbeat needs the
    // duration long after it returns.
    m_durationMilliseconds = layout.plan.durationMilliseconds;
    layout.reducedMotion = m_configuration.reduceMotion && m_configuration.reduceMotion();

    // Takes the highest pixel ratio of all screens, not just those under the window: screens at 1
    // and 1.5 give 1.5.
    for (const auto& screen : space.screens())
        layout.contentsScale = std::max(layout.contentsScale, screen.devicePixelRatio);
    if (space.empty())
        layout.contentsScale = 2;
    return layout;
}

void FlightController::buildScene(const QImage& preview, const Layout& layout)
{
    const double buildStart = now();
    m_scene = std::make_unique<CaptureMorphLayerScene>(preview, layout.frame.size(), layout.canvasCapture,
                                                       layout.canvasDestination, layout.plan, layout.reducedMotion,
                                                       layout.contentsScale);
    // The panel only borrows the scene. The controller owns it and must clear this pointer before
    // the scene is destroyed.
    if (m_panel)
        m_panel->setScene(m_scene.get());
    m_info.set("keyframe_build_ms", (now() - buildStart) * 1000);
}

void FlightController::recordPlan(const Layout& layout, const std::optional<QPointF>& releasePoint,
                                  const QPointF& destination)
{
    const CaptureMorphPlan& plan = layout.plan;
    const QRectF& frame = layout.frame;
    m_info.set("size_tier", plan.sizeTier.toStdString());
    m_info.set("preparation_ms", plan.preparationMilliseconds);
    m_info.set("flight_ms", kFlightMilliseconds);
    m_info.set("duration_ms", plan.durationMilliseconds);
    m_info.set("capture_long_edge_pt", std::max(layout.captureRect.width(), layout.captureRect.height()));
    m_info.set("coordinate_system", "global AppKit points, origin lower-left");
    // Undoes the canvas conversion of layOut(): with a frame from x 52 and up to y 849, the canvas
    // point (48, 649) is reported as (100, 200).
    m_info.set("launch_anchor", pointEntry(QPointF(minX(frame) + plan.anchor.x(), maxY(frame) - plan.anchor.y())));
    m_info.set("launch_corner", plan.launchCorner.toStdString());
    // The key is present either way; without a release point its value is an empty set of entries.
    m_info.set("release_point", releasePoint ? pointEntry(*releasePoint) : DiagnosticEntries{});
    m_info.set("target", pointEntry(destination));
    m_info.set("anchor_screen_bounds", layout.anchorScreen ? rectEntry(*layout.anchorScreen) : DiagnosticEntries{});
    m_info.set("anchor_screen_rule",
               "release-point candidate screens ordered by largest capture intersection; otherwise largest capture intersection");
    m_info.set("reduced_motion", layout.reducedMotion);
    m_info.set("keyframe_count", m_scene->sampleCount());
    m_info.set("keyframe_count_meaning", "samples per property submitted once; not rendered frames or FPS");
    m_info.set("keyframe_track_count", int(m_scene->tracks().size()));
    m_info.set("keyframe_sampling_hz", 120.0);
    m_info.set("layer_coordinates", "native y-up; geometry converted once per submitted sample; CGImage is not flipped");
}

void FlightController::present(const QRect& qtFrame)
{
    const double orderStart = now();
    if (m_panel) {
        // Without a compositing manager a translucent window shows black:
        // paint a still of what lies beneath instead.
        if (!windowsComposited())
            m_panel->setBackdrop(grabDesktopRegion(qtFrame));
        // Shown only after the grab above, or the still could include the panel itself.
        m_panel->show();
        m_panel->raise();
    }
    m_info.set("window_order_ms", (now() - orderStart) * 1000);
    // repaint() paints at once, unlike update(), so the painting falls inside the measured span.
    const double displayStart = now();
    if (m_panel)
        m_panel->repaint();
    m_info.set("initial_display_and_flush_ms", (now() - displayStart) * 1000);
    m_info.set("initial_flush_completed_after_request_ms", sinceSetup(now()));
}

void FlightController::submitPausedAnimation(std::uint64_t runToken, double preparationMilliseconds)
{
    // The run may have been finished, or replaced by a newer one, between scheduling and now.
    if (!m_scene || runToken != m_token)
        return;
    const double start = now();
    m_scene->install();
    if (m_panel)
        m_panel->repaint();
    m_info.set("keyframe_install_and_flush_ms", (now() - start) * 1000);
    m_info.set("full_keyframes_flush_after_request_ms", sinceSetup(now()));
    Lifetime::Token alive = m_lifetime.token();
    m_scheduler.schedule(0ms, [this, alive, runToken, preparationMilliseconds] {
        if (!alive.expired())
            startSubmittedAnimation(runToken, preparationMilliseconds);
    });
}

void FlightController::startSubmittedAnimation(std::uint64_t runToken, double preparationMilliseconds)
{
    if (!m_scene || runToken != m_token)
        return;
    const double now0 = now();
    // The first frame is due a display refresh after the timeline starts.
    const double start = now0 + kHeartbeatInterval;
    m_startedAt = start;
    m_metrics = FlightPlaybackMetrics{};
    m_metrics->animationStartedAt = start;
    m_metrics->preparationMilliseconds = preparationMilliseconds;
    m_metrics->durationMilliseconds = m_durationMilliseconds;
    // The time passed is one heartbeat interval below zero, which shows the first keyframe until
    // the timeline begins.
    if (m_panel)
        m_panel->showTime(now0 - start);
    const double now1 = now();
    m_info.set("timeline_started", true);
    m_info.set("setup_ms", sinceSetup(now0));
    m_info.set("scheduled_start_after_request_ms", sinceSetup(start));
    m_info.set("resume_commit_and_flush_ms", (now1 - now0) * 1000);
    // Negative when the work ended ahead of the scheduled start: 5 ms of work against a lead of
    // 16.67 ms gives about -11.67.
    m_info.set("resume_flush_vs_scheduled_start_ms", (now1 - start) * 1000);
    m_info.set("scheduled_start_lead_ms", 16.666666666666668);
    m_info.set("start_clock", "scheduled Core Animation media time; not measured first screen presentation");
    // Taken after the work above, so the first tick, one interval later, falls no earlier than the
    // scheduled start and is not discarded by recordHeartbeat().
    m_heartbeatOrigin = now1;
    scheduleHeartbeat(runToken, 1);
}

void FlightController::scheduleHeartbeat(std::uint64_t runToken, int index)
{
    // Ticks stay on the 1/60 s grid from the timer's start, rounded up to the
    // scheduler's milliseconds, so they do not drift.
    const double due = m_heartbeatOrigin + index * kHeartbeatInterval;
    // The small subtraction absorbs floating-point noise, so 17.0000000001 ms becomes 17 and not
    // 18. A tick already overdue gets a delay of 0.
    const auto delay = std::chrono::milliseconds(std::max<long long>(0, (long long)std::ceil((due - now()) * 1000 - 1e-9)));
    Lifetime::Token alive = m_lifetime.token();
    m_timer = m_scheduler.schedule(delay, [this, alive, runToken, index] {
        if (!alive.expired())
            heartbeat(runToken, index);
    });
}

void FlightController::heartbeat(std::uint64_t runToken, int index)
{
    // This timer has just fired; clearing its id keeps finish() from cancelling a timer that is no
    // longer pending.
    m_timer = 0;
    if (runToken != m_token || !m_startedAt || !m_metrics)
        return;
    const double t = now();
    m_metrics->recordHeartbeat(t);
    if (m_panel)
        m_panel->showTime(t - *m_startedAt);
    // The end is noticed only on a heartbeat. With beats at 498 and 515 ms, a 500 ms flight
    // finishes at 515, and the metrics report the 15 ms as lateness.
    if (m_durationMilliseconds <= (t - *m_startedAt) * 1000) {
        finish("completed", Pipeline::advance);
        return;
    }
    // As a repeating timer does: ticks whose time passed while the thread was
    // busy are skipped, not fired in a burst that would count as heartbeats.
    const double passed = std::floor((t - m_heartbeatOrigin) / kHeartbeatInterval);
    // If tick 3 runs 110 ms after the origin, 6 intervals have passed and tick 7 is next, skipping
    // 4 to 6. Taking at least index + 1 keeps the count moving when rounding puts the quotient
    // just under the current index.
    scheduleHeartbeat(runToken, std::max(index + 1, int(passed) + 1));
}

// The common end of completed, failed and cancelled runs. State is moved into locals and the
// members are reset before any callback runs, so a callback may start a new flight at once.
// Without a flight it does nothing and calls nobody.
void FlightController::finish(const std::string& status, Pipeline pipeline)
{
    if (m_token == 0)
        return;
    // Cleared first, so a nested call returns at the check above and callbacks still queued for
    // this run no longer match.
    m_token = 0;
    const double t = now();
    if (m_timer)
        m_scheduler.cancel(m_timer);
    m_timer = 0;

    std::function<void()> completion = pipeline == Pipeline::advance ? std::move(m_completion) : nullptr;
    Observer observer = std::move(m_diagnostics);
    FlightDiagnostics info = std::move(m_info);
    info.set("status", status);
    info.set("request_to_finish_ms", std::max(t - m_setupStartedAt, 0.0) * 1000);
    // The start lies slightly in the future when it is set, so a run cancelled just after that
    // would come out negative; it is reported as 0.
    if (m_startedAt)
        info.set("actual_elapsed_ms", std::max(t - *m_startedAt, 0.0) * 1000);
    if (m_metrics)
        info.set("playback", m_metrics->dictionary(t, status == "completed"));

    // A moved-from std::function has an unspecified value, so these are emptied explicitly. For
    // Pipeline::stop this is also where the completion is dropped.
    m_completion = nullptr;
    m_diagnostics = nullptr;
    m_info.clear();
    m_metrics.reset();
    m_startedAt.reset();

    if (m_scene)
        m_scene->stop();
    // The panel lets go of the scene before m_scene is reset below, because its deletion waits for
    // the event loop and it could still be asked to paint.
    if (m_panel) {
        m_panel->setScene(nullptr);
        m_panel->hide();
        m_panel->close();
        m_panel.release()->deleteLater(); // may be inside one of its own events
    }
    m_scene.reset();

    // From here on only locals are used, so whatever the callbacks do to the controller's state
    // does not disturb the calls.
    if (observer)
        observer(info.entries());
    if (completion)
        completion();
}

} // namespace corvane
