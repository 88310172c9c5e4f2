// The capture road: windows step aside, the region is captured, imported as a
// new task, flown toward the island and shown in the result panel; undo.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/Uuid.h"

#include <mutex>

namespace corvane {

// Returns the refusal instead of throwing, so a caller can ask without starting anything; nullopt
// means a capture may begin. The closed state is tested first, so the manager is not consulted
// once closing has begun.
std::optional<Error> CorvaneComponent::captureRefusal() const
{
    requireMainThread();
    if (m_closed || m_closing)
        return ComponentError(ComponentError::Kind::closed);
    if (m_manager->isWindowVisible())
        return ComponentMessageError(2, component_text::kManagerOpen);
    return std::nullopt;
}

// A refusal is both reported and answered with false. Otherwise the completion passes to the
// editor, which decides when and with what result it is called, so callers must wait for it before
// capturing.
void CorvaneComponent::prepareForCapture(Completion completion)
{
    if (const std::optional<Error> refusal = captureRefusal()) {
        report(*refusal);
        completion(false);
        return;
    }
    m_notification->finish(PanelAction::dismiss);
    m_editor->suspendForCapture(std::move(completion));
}

void CorvaneComponent::captureScreenshot(const QUrl& output, CaptureController::DiagnosticTiming onTiming,
                                         std::function<void(const CaptureResult&)> completion)
{
    requireOpen();
    // Translates the controller's outcome into the public result. Only a capture fills in the
    // file, rectangle and release point, and only a failure carries a message. The closure does
    // not capture `this`, so it needs no lifetime token.
    m_capture->start(output, std::move(onTiming), [completion = std::move(completion)](const CaptureOutcome& outcome) {
        CaptureResult result;
        switch (outcome.kind) {
        case CaptureOutcome::Kind::captured:
            result.kind = CaptureResult::Kind::saved;
            result.fileURL = outcome.outputURL;
            result.rect = outcome.rect;
            result.releasePoint = outcome.releasePoint;
            break;
        case CaptureOutcome::Kind::failed:
            result.kind = CaptureResult::Kind::failed;
            result.message = outcome.message;
            break;
        case CaptureOutcome::Kind::cancelled:
            result.kind = CaptureResult::Kind::cancelled;
            break;
        }
        completion(result);
    });
}

void CorvaneComponent::captureScreenshot(const QUrl& output, std::function<void(const CaptureResult&)> completion)
{
    captureScreenshot(output, nullptr, std::move(completion));
}

std::string CorvaneComponent::importScreenshot(const QUrl& image, double capturedAt)
{
    requireOpen();
    const std::string id = newUuid();
    const std::string path = image.isLocalFile() ? image.toLocalFile().toStdString() : image.toString().toStdString();
    const TaskRecord record = m_store->createCapture({.imagePath = path, .id = id, .capturedAt = capturedAt});
    // Reached only when the store accepted the capture; if `createCapture` throws, no window is
    // refreshed.
    changed(EditorRefresh::reload);
    return record.id;
}

void CorvaneComponent::animateScreenshot(const QImage& image, const QRectF& from,
                                         const std::optional<QPointF>& releasePoint, const QPointF& to,
                                         std::function<void()> completion)
{
    requireOpen();
    m_flight->fly(image, from, releasePoint, to, nullptr, std::move(completion));
}

void CorvaneComponent::showNotification(const std::string& captureID, const QRectF& anchor)
{
    requireCapture(captureID);
    // A new panel replaces any earlier one remembered as expired during recognition. This comes
    // after `requireCapture`, so a rejected call leaves that memory alone.
    m_expiredOCRNotification.reset();
    const std::optional<TaskRecord> record = m_store->task(captureID);
    if (!record)
        throw ComponentError(ComponentError::Kind::missingCapture);
    const Lifetime::Token alive = m_lifetime.token();
    ResultPanelWindow::Callbacks callbacks;
    callbacks.onEdit = [this, alive, captureID] {
        if (alive.expired())
            return;
        try {
            showEditor(captureID);
        } catch (...) {
            reportCurrent();
        }
    };
    // Errors are thrown to the panel rather than reported here, including those from
    // `removeCapture`, such as the refusal while the editor is visible.
    callbacks.onUndo = [this, alive, captureID] {
        if (alive.expired())
            throw ComponentMessageError(1, component_text::kComponentGone);
        removeCapture(captureID);
    };
    callbacks.onDismiss = [] {};
    callbacks.onExpire = [this, alive, captureID, anchor] {
        if (alive.expired())
            return;
        // The record is read again because recognition may have ended since the panel opened. Only
        // a capture still pending is remembered, with its anchor, and a single slot holds it, so a
        // later expiry overwrites an earlier one.
        const std::optional<TaskRecord> current = m_store->task(captureID);
        if (current && current->ocrStatus == ocr_status::kPending)
            m_expiredOCRNotification = std::make_pair(captureID, anchor);
    };
    m_notification->show(*record, anchor, std::move(callbacks));
}

// Checks the thread but not whether the component is open, so the call is not refused during
// closing.
void CorvaneComponent::resumeAfterCapture()
{
    requireMainThread();
    m_editor->resumeAfterCapture();
}

void CorvaneComponent::removeCapture(const std::string& captureID)
{
    requireCapture(captureID);
    // Undo is refused while the editor window is visible, whichever task it shows; a hidden window
    // does not block it.
    if (m_editor->hasWindow() && m_editor->isWindowVisible())
        throw ComponentError(ComponentError::Kind::editorOpen);
    // The store's undo goes first: when it fails, the task and its running
    // recognition stay exactly as they were.
    {
        // The block releases the transaction before recognition is cancelled and the windows are
        // refreshed, so neither runs under the store's lock.
        auto transaction = m_store->transaction();
        transaction->undo(captureID);
    }
    m_ocr->cancel(captureID);
    m_attempts.erase(captureID);
    // The panel may already show a newer capture, which must stay on screen, so it is dismissed
    // only when it belongs to the removed one.
    if (m_notification->taskID() == captureID)
        m_notification->finish(PanelAction::dismiss);
    changed(EditorRefresh::reload);
}

bool CorvaneComponent::isOCRReady() const
{
    requireMainThread();
    return m_ocr->isReady();
}

std::vector<std::string> CorvaneComponent::startupWarnings() const
{
    requireMainThread();
    std::vector<std::string> warnings = m_store->loadWarnings();
    // Added to the list returned by the store on each call, so asking repeatedly does not pile up
    // duplicates.
    if (m_resourceWarning)
        warnings.push_back(*m_resourceWarning);
    return warnings;
}

// Always throws and ignores both arguments; assignments go through a validated
// `MaterialAssignmentTarget` instead.
void CorvaneComponent::assignMaterial(const std::string&, const std::optional<std::string>&)
{
    throw TaskStoreError::invalidRecord(component_text::kLegacyAssignment);
}

std::string CorvaneComponent::createProject(const std::string& name)
{
    requireOpen();
    // The time comes from the store's own clock, and the ID returned is the one `configure` gives
    // back. A throw here skips the refresh.
    const std::string id = m_store->configure("project", {{"name", name}}, m_store->clock().nowSeconds());
    changed(EditorRefresh::reload);
    return id;
}

std::string CorvaneComponent::createMaterial(const std::string& name, const std::string& projectID)
{
    requireOpen();
    const std::string id =
        m_store->configure("material", {{"name", name}, {"projectID", projectID}}, m_store->clock().nowSeconds());
    changed(EditorRefresh::reload);
    return id;
}

std::string CorvaneComponent::exportReport()
{
    requireOpen();
    return m_store->assignmentReport();
}

} // namespace corvane
