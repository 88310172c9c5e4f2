// The recognition flow: the editor's pending edits are saved first, the task
// is marked "pending", the OCR engine reads the original screenshot, and the
// answer is stored as a recognition run and committed, or the task is marked
// "failed". An answer counts only while its attempt is the capture's current
// one.
//
// Storing a result can fail before or after the store adopted its new state.
// Before: the task would sit "pending" with nothing running, so it is marked
// "failed" with the error's text. After (a commit whose flush to disk was not
// confirmed, or a panel that could not be shown again): the change is real, so
// it is always announced, and the error is reported besides.

#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"

#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Error.h"
#include "platform/DurableFile.h"
#include "platform/Queues.h"
#include "platform/Uuid.h"

#include <mutex>

namespace corvane {

namespace {

using EditorRefresh = ComponentContext::EditorRefresh;

} // namespace

RecognitionFlow::RecognitionFlow(ComponentContext& context, ResultPanelCoordinator& results,
                                 std::unique_ptr<OCRService> ocr)
    : m_context(context), m_results(results), m_ocr(std::move(ocr))
{
}

void RecognitionFlow::recognize(const std::string& captureID)
{
    m_context.requireCapture(captureID);
    const Lifetime::Token alive = m_context.token();
    TaskEditorWindow& editor = m_context.editor();
    // The answer is always taken on a later turn of the main queue, so the
    // caller returns before the recognition starts.
    auto answered = [this, alive, captureID](bool ready) {
        postToMain([this, alive, captureID, ready] {
            if (alive.expired() || !ready || !m_context.isOpen())
                return;
            try {
                start(captureID);
            } catch (...) {
                m_context.reportCurrent();
            }
        });
    };
    if (editor.sessionClosing()) {
        answered(false);
        return;
    }
    if (!editor.beginRecognitionPreparing(captureID))
        return; // the preparation under way starts the recognition
    editor.flush([this, alive, captureID, answered](bool saved) {
        if (alive.expired()) {
            answered(false);
            return;
        }
        m_context.editor().endRecognitionPreparing(captureID);
        answered(saved && !m_context.editor().sessionClosing());
    });
}

void RecognitionFlow::start(const std::string& captureID)
{
    m_context.requireOpen();
    TaskStore& store = m_context.store();
    const std::optional<TaskRecord> task = store.task(captureID);
    if (!task)
        throw ComponentError(ComponentError::Kind::missingCapture);
    const TaskAttachment* original = task->originalAttachment();
    if (!original)
        throw ComponentError(ComponentError::Kind::missingCapture);
    const TaskAttachment screenshot = *original;
    {
        auto transaction = store.transaction();
        TaskRecord record = transaction.currentRecord(captureID);
        record.pendingOCRSplit.reset();
        record.ocrStatus = ocr_status::kPending;
        record.ocrError.clear();
        record.updatedAt = iso8601FromSeconds(store.clock().nowSeconds());
        transaction.commit(std::move(record));
    }
    const std::string attempt = newUuid();
    m_attempts.insert_or_assign(captureID, attempt);
    m_context.changed(EditorRefresh::reload);
    const std::string image = store.attachmentURL(screenshot, captureID);
    const Lifetime::Token alive = m_context.token();
    m_ocr->recognize(captureID, image, [this, alive, captureID, attempt](Result<OCRTaskResult> answer) {
        if (alive.expired())
            return;
        answered(captureID, attempt, std::move(answer));
    });
}

void RecognitionFlow::answered(const std::string& captureID, const std::string& attempt,
                               Result<OCRTaskResult> answer)
{
    if (m_context.isClosed())
        return;
    const auto current = m_attempts.find(captureID);
    if (current == m_attempts.end() || current->second != attempt)
        return;
    m_attempts.erase(current);

    if (!answer.ok()) {
        try {
            markFailed(captureID, answer.error().text());
        } catch (...) {
            m_context.reportCurrent();
            return;
        }
        m_context.changed(EditorRefresh::reload);
        m_context.report(answer.error());
        return;
    }
    const OCRTaskResult& result = answer.value();
    const CorvaneComponent::Recognition recognition{result.title, result.requester, result.brief,
                                  result.size, result.rawText, result.resultJSON};
    try {
        save(recognition, captureID);
    } catch (...) {
        m_context.reportCurrent();
    }
}

void RecognitionFlow::save(const CorvaneComponent::Recognition& recognition, const std::string& captureID)
{
    TaskStore& store = m_context.store();
    std::optional<TaskRecord> updated;
    const std::optional<ComponentContext::FailedChange> failed = m_context.attempt([&] {
        updated = store.saveRecognition(captureID, recognition.requester, recognition.brief, recognition.size,
                                        recognition.rawText, recognition.predictionJSON);
    });
    // A commit that adopted its state before failing to confirm it stored the
    // result; any other failure stored nothing.
    if (failed && !failed->adopted) {
        // Nothing was stored: a task left "pending" here would wait forever.
        const std::optional<TaskRecord> task = store.task(captureID);
        if (task && task->ocrStatus == ocr_status::kPending && !m_attempts.count(captureID)) {
            try {
                markFailed(captureID, describeFailure(failed->failure));
            } catch (...) {
                m_context.reportCurrent();
                std::rethrow_exception(failed->failure);
            }
            m_context.changed(EditorRefresh::reload);
        }
        std::rethrow_exception(failed->failure);
    }
    if (failed) {
        // The result is stored even though its flush was not confirmed.
        m_results.forgetExpired(captureID);
        m_context.changed(EditorRefresh::reload);
        std::rethrow_exception(failed->failure);
    }

    std::exception_ptr showError;
    if (const std::optional<QRectF> anchor = m_results.forgetExpired(captureID)) {
        const std::optional<std::string> editing = m_context.editor().sessionTaskID();
        if (updated->pendingOCRSplit && !m_context.panel().taskID() && editing != captureID) {
            try {
                m_results.showNotification(captureID, *anchor);
            } catch (...) {
                showError = std::current_exception();
            }
        }
    }
    m_context.changed(EditorRefresh::reload);
    if (showError)
        std::rethrow_exception(showError);
}

void RecognitionFlow::apply(const CorvaneComponent::Recognition& recognition, const std::string& captureID)
{
    m_context.requireOpen();
    forget(captureID);
    save(recognition, captureID);
}

void RecognitionFlow::confirmSplit(const std::string& captureID, const std::string& token,
                                   const std::vector<std::int64_t>& selected)
{
    m_context.requireCapture(captureID);
    TaskStore& store = m_context.store();
    const auto confirm = [&] { store.confirmOCRSplit(captureID, token, selected); };
    if (const std::optional<ComponentContext::FailedChange> failed = m_context.attempt(confirm)) {
        if (!failed->adopted)
            std::rethrow_exception(failed->failure);
        // The state file was replaced but not confirmed: one more run settles it.
        confirm();
    }
    m_context.changed(EditorRefresh::reload);
}

void RecognitionFlow::forget(const std::string& captureID)
{
    m_ocr->cancel(captureID);
    m_attempts.erase(captureID);
}

void RecognitionFlow::stopAll()
{
    m_ocr->cancelAll();
}

void RecognitionFlow::interruptAll()
{
    for (const auto& [captureID, attempt] : m_attempts) {
        try {
            markFailed(captureID, component_text::kInterruptedByClose);
        } catch (...) {
            m_context.reportCurrent();
        }
    }
    m_attempts.clear();
}

bool RecognitionFlow::isReady() const
{
    ComponentContext::requireMainThread();
    return m_ocr->isReady();
}

std::vector<std::string> RecognitionFlow::running() const
{
    std::vector<std::string> ids;
    for (const auto& [id, attempt] : m_attempts)
        ids.push_back(id);
    return ids;
}

void RecognitionFlow::markFailed(const std::string& captureID, const std::string& text)
{
    TaskStore& store = m_context.store();
    auto transaction = store.transaction();
    TaskRecord record = transaction.currentRecord(captureID);
    record.pendingOCRSplit.reset();
    record.ocrStatus = ocr_status::kFailed;
    record.ocrError = text;
    record.updatedAt = iso8601FromSeconds(store.clock().nowSeconds());
    transaction.commit(std::move(record));
}

} // namespace corvane
