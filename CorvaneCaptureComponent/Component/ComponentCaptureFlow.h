#pragma once
// The capture road: the windows step aside, the region is captured, imported
// as a new task and flown toward the island; undo takes a capture back. Owns
// the capture and flight controllers.
//
// Main thread only. Failures: prepare never throws (its completion gets the
// refusal, which also goes to onError); the others throw ComponentError or the
// store's errors.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <memory>
#include <optional>
#include <string>

namespace corvane {

class ComponentContext;
class RecognitionFlow;

class CaptureFlow {
public:
    CaptureFlow(ComponentContext& context, RecognitionFlow& recognition, std::unique_ptr<CaptureController> capture,
                std::unique_ptr<FlightController> flight);

    std::optional<Error> refusal() const;
    void prepare(std::function<void(Result<void>)> completion);
    void capture(const QUrl& output, CaptureController::DiagnosticTiming onTiming,
                 std::function<void(const CorvaneComponent::CaptureResult&)> completion);
    std::string importScreenshot(const QUrl& image, double capturedAt);
    void animate(const QImage& image, const QRectF& from, const std::optional<QPointF>& releasePoint,
                 const QPointF& to, std::function<void()> completion);
    void resume();
    void remove(const std::string& captureID);
    // Closing: stops a selection and a flight under way.
    void cancel();

    CaptureController& controller() { return *m_capture; }
    FlightController& flight() { return *m_flight; }

private:
    ComponentContext& m_context;
    RecognitionFlow& m_recognition;
    std::unique_ptr<CaptureController> m_capture;
    std::unique_ptr<FlightController> m_flight;
};

} // namespace corvane
