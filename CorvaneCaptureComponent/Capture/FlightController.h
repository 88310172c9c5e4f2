#pragma once
// The screenshot's flight from its captured rectangle toward the island, one
// flight at a time: a bounded, pre-decoded copy of the screenshot, a
// click-through translucent window over the capture and the destination, the
// flight plan and scene, and frames painted from the scene's keyframes on a
// 60 Hz heartbeat that also measures how responsive the main thread was.
// When the duration has passed the window goes away, the observer gets the
// diagnostics and the completion runs.
//
// Positions given and reported are global points, origin at the bottom-left
// of the primary screen. Main thread only; delayed work goes through the
// Scheduler. The completion runs once for a flight that completes or fails,
// after the window is gone and after the observer; never for a cancelled one.

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"
#include "CorvaneCaptureComponent/Capture/FlightDiagnostics.h"
#include "CorvaneCaptureComponent/Capture/FlightLayerScene.h"

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

struct FlightPlaybackMetrics {
    double animationStartedAt = 0; // media time, seconds
    double preparationMilliseconds = 0;
    double durationMilliseconds = 0;
    int heartbeatCount = 0;
    int preparationHeartbeatCount = 0;
    int flightHeartbeatCount = 0;
    std::optional<double> previousHeartbeat;
    std::optional<double> firstHeartbeat;
    double maxHeartbeatInterval = 0;            // seconds
    double maxPreparationHeartbeatInterval = 0; // seconds

    void recordHeartbeat(double at);
    DiagnosticEntries dictionary(double finishedAt, bool completed) const;
};

// The flight's window: click-through, never focused, free to extend past a
// screen's edges.
class FlightPanel : public QWidget {
    Q_OBJECT
public:
    FlightPanel(const QRect& qtGeometry, const CaptureMorphLayerScene* scene);
    // Seconds into the timeline to show; below 0 or unstarted: the first keyframe.
    void showTime(double seconds);
    void setBackdrop(const QImage& backdrop) { m_backdrop = backdrop; }
    void setScene(const CaptureMorphLayerScene* scene) { m_scene = scene; update(); }
    // Paints the current frame into an image of the panel's size.
    QImage renderFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFrame(QPainter& painter) const;
    const CaptureMorphLayerScene* m_scene;
    double m_seconds = 0;
    QImage m_backdrop;
};

class FlightController {
public:
    struct Configuration {
        // Whether the desktop asks for reduced motion; none: never. The
        // island's settings provider sits above this folder, so it is handed
        // in as a plain question.
        std::function<bool()> reduceMotion;
        // Media time in seconds; default: a monotonic clock.
        std::function<double()> mediaTime;
        // The screens; default ScreenSpace::current().
        std::function<ScreenSpace()> screens;
        // Whether to show the window at all (tests of the timing alone).
        bool showPanel = true;
    };

    struct PreparedImage {
        QImage preview;   // at most 1600 pixels on its long edge, decoded
        int sourceWidth = 0;
        int sourceHeight = 0;
        bool prepared = true;
    };

    using Observer = std::function<void(const DiagnosticEntries&)>;

    FlightController(Scheduler& scheduler, Configuration configuration);
    explicit FlightController(Scheduler& scheduler);
    // Ends a running flight without calling anything.
    ~FlightController();
    FlightController(const FlightController&) = delete;
    FlightController& operator=(const FlightController&) = delete;

    void fly(const QImage& image, const QRectF& captureRect, const std::optional<QPointF>& releasePoint,
             const QPointF& destination, Observer diagnostics, std::function<void()> completion);
    // Whether the capture pipeline goes on after a flight: its completion
    // runs, or is dropped.
    enum class Pipeline { advance, stop };
    // status: "completed", "cancelled" or "failed".
    void finish(const std::string& status, Pipeline pipeline);

    bool isFlying() const { return m_token != 0; }
    FlightPanel* panel() const { return m_panel.get(); }
    const CaptureMorphLayerScene* scene() const { return m_scene.get(); }

    static std::optional<PreparedImage> preparedImage(const QImage& image);
    // Index into screens.screens(), or nothing without screens.
    static std::optional<std::size_t> anchorScreen(const ScreenSpace& screens, const QRectF& captureRect,
                                                   const std::optional<QPointF>& releasePoint);

private:
    struct Layout;
    // The stages of fly(), in order.
    void beginRun(Observer diagnostics, std::function<void()> completion);
    // The decoded preview; none when it cannot be made (the flight failed).
    std::optional<PreparedImage> predecode(const QImage& image);
    // The window's frame and the plan; makes the window when it is shown.
    Layout layOut(const QRectF& captureRect, const std::optional<QPointF>& releasePoint, const QPointF& destination);
    void buildScene(const QImage& preview, const Layout& layout);
    void recordPlan(const Layout& layout, const std::optional<QPointF>& releasePoint, const QPointF& destination);
    void present(const QRect& qtFrame);
    void submitPausedAnimation(std::uint64_t runToken, double preparationMilliseconds);
    void startSubmittedAnimation(std::uint64_t runToken, double preparationMilliseconds);
    void scheduleHeartbeat(std::uint64_t runToken, int index);
    void heartbeat(std::uint64_t runToken, int index);
    double now() const { return m_configuration.mediaTime(); }
    double sinceSetup(double t) const { return (t - m_setupStartedAt) * 1000; }

    Scheduler& m_scheduler;
    Configuration m_configuration;
    std::unique_ptr<FlightPanel> m_panel;
    std::unique_ptr<CaptureMorphLayerScene> m_scene;
    TimerId m_timer = 0;
    std::function<void()> m_completion;
    Observer m_diagnostics;
    FlightDiagnostics m_info;
    std::optional<FlightPlaybackMetrics> m_metrics;
    std::uint64_t m_token = 0; // 0: no flight
    std::uint64_t m_nextToken = 1;
    double m_setupStartedAt = 0;
    std::optional<double> m_startedAt;
    double m_durationMilliseconds = 0;
    double m_heartbeatOrigin = 0; // media time the heartbeat grid starts from
    Lifetime m_lifetime;
};

} // namespace corvane
