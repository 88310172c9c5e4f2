// The capture road: windows step aside, the region is captured, imported as a
// new task and flown toward the island; undo.

#include "CorvaneCaptureComponent/Component/ComponentCaptureFlow.h"

#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/Uuid.h"

namespace corvane {

// The references must outlive this object; the two controllers are owned here and go with it.
CaptureFlow::CaptureFlow(ComponentContext& context, RecognitionFlow& recognition,
                         std::unique_ptr<CaptureController> capture, std::unique_ptr<FlightController> flight)
    : m_context(context), m_recognition(recognition), m_capture(std::move(capture)), m_flight(std::move(flight))
{
}

// The thread check comes first because it ends the process, while a closed component or an open
// manager is returned as a value. Closing counts as closed here, since isOpen is false for both.
// The manager refusal carries code 2, which tells it apart from the code 1 messages raised
// elsewhere.
std::optional<Error> CaptureFlow::refusal() const
{
    ComponentContext::requireMainThread();
    if (!m_context.isOpen())
        return ComponentError(ComponentError::Kind::closed);
    if (m_context.manager().isWindowVisible())
        return ComponentMessageError(2, component_text::kManagerOpen);
    return std::nullopt;
}

// A refusal reaches both onError and the completion, before prepare returns. An editor that keeps
// unsaved content reaches the completion alone.
void CaptureFlow::prepare(std::function<void(Result<void>)> completion)
{
    if (const std::optional<Error> refused = refusal()) {
        m_context.report(*refused);
        completion(*refused);
        return;
    }
    // The panel is dismissed before the editor is asked, so it stays dismissed even if the editor
    // then declines to step aside.
    m_context.panel().finish(PanelAction::dismiss);
    m_context.editor().suspendForCapture([completion = std::move(completion)](bool suspended) {
        if (suspended)
            completion({});
        else
            completion(ComponentError(ComponentError::Kind::editorUnsaved));
    });
}

void CaptureFlow::capture(const QUrl& output, CaptureController::DiagnosticTiming onTiming,
                          std::function<void(const CorvaneComponent::CaptureResult&)> completion)
{
    m_context.requireOpen();
    m_capture->start(output, std::move(onTiming), std::move(completion));
}

void CaptureFlow::capture(const QUrl& output,
                          std::function<void(const CorvaneComponent::CaptureResult&)> completion)
{
    capture(output, nullptr, std::move(completion));
}

std::string CaptureFlow::importScreenshot(const QUrl& image, double capturedAt)
{
    m_context.requireOpen();
    const std::string id = newUuid();
    const std::string path = image.isLocalFile() ? image.toLocalFile().toStdString() : image.toString().toStdString();
    const TaskRecord record =
        m_context.store().createCapture({.imagePath = path, .id = id, .capturedAt = capturedAt});
    m_context.changed(ComponentContext::EditorRefresh::reload);
    return record.id;
}

void CaptureFlow::animate(const QImage& image, const QRectF& from, const std::optional<QPointF>& releasePoint,
                          const QPointF& to, std::function<void()> completion)
{
    m_context.requireOpen();
    m_flight->fly(image, from, releasePoint, to, nullptr, std::move(completion));
}

// Checks the thread but not whether the component is open, so the editor can come back while
// closing is under way.
void CaptureFlow::resume()
{
    ComponentContext::requireMainThread();
    m_context.editor().resumeAfterCapture();
}

void CaptureFlow::remove(const std::string& captureID)
{
    m_context.requireCapture(captureID);
    TaskEditorWindow& editor = m_context.editor();
    if (editor.hasWindow() && editor.isWindowVisible())
        throw ComponentError(ComponentError::Kind::editorOpen);
    // The store's undo goes first: when it fails, the task and its running
    // recognition stay exactly as they were.
    {
        // The block ends the transaction before the recognition, the panel and the host are told.
        auto transaction = m_context.store().transaction();
        transaction->undo(captureID);
    }
    m_recognition.forget(captureID);
    // A panel showing another task stays up.
    if (m_context.panel().taskID() == captureID)
        m_context.panel().finish(PanelAction::dismiss);
    m_context.changed(ComponentContext::EditorRefresh::reload);
}

// Has no open check, because requireOpen would throw while the component is closing, which is when
// this runs.
void CaptureFlow::cancel()
{
    m_capture->cancel();
    m_flight->finish("cancelled", FlightController::Pipeline::stop);
}

} // namespace corvane
