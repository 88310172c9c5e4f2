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

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Error.h"
#include "platform/DurableFile.h"
#include "platform/Queues.h"
#include "platform/Uuid.h"

#include <mutex>

namespace corvane {

void CorvaneComponent::recognize(const std::string& captureID)
{
    requireCapture(captureID);
    const Lifetime::Token alive = m_lifetime.token();
    // The answer is always taken on a later turn of the main queue, so the
    // caller returns before the recognition starts.
    auto answered = [this, alive, captureID](bool ready) {
        postToMain([this, alive, captureID, ready] {
            if (alive.expired() || !ready || m_closed || m_closing)
                return;
            try {
                startRecognition(captureID);
            } catch (...) {
                reportCurrent();
            }
        });
    };
    if (m_editor->sessionClosing()) {
        answered(false);
        return;
    }
    if (m_editor->recognitionPreparing().count(captureID))
        return; // the preparation under way starts the recognition
    m_editor->recognitionPreparing().insert(captureID);
    m_editor->flush([this, alive, captureID, answered](bool saved) {
        if (alive.expired()) {
            answered(false);
            return;
        }
        m_editor->recognitionPreparing().erase(captureID);
        answered(saved && !m_editor->sessionClosing());
    });
}

void CorvaneComponent::startRecognition(const std::string& captureID)
{
    requireMainThread();
    if (m_closed || m_closing)
        throw ComponentError(ComponentError::Kind::closed);
    const std::optional<TaskRecord> task = m_store->task(captureID);
    if (!task)
        throw ComponentError(ComponentError::Kind::missingCapture);
    const TaskAttachment* original = task->originalAttachment();
    if (!original)
        throw ComponentError(ComponentError::Kind::missingCapture);
    const TaskAttachment screenshot = *original;
    {
        auto transaction = m_store->transaction();
        TaskRecord record = transaction.currentRecord(captureID);
        record.pendingOCRSplit.reset();
        record.ocrStatus = ocr_status::kPending;
        record.ocrError.clear();
        record.updatedAt = iso8601FromSeconds(m_store->clock().nowSeconds());
        transaction.commit(std::move(record));
    }
    const std::string attempt = newUuid();
    m_attempts.insert_or_assign(captureID, attempt);
    changed(EditorRefresh::reload);
    const std::string image = m_store->attachmentURL(screenshot, captureID);
    const Lifetime::Token alive = m_lifetime.token();
    m_ocr->recognize(captureID, image, [this, alive, captureID, attempt](OCRAnswer answer) {
        if (alive.expired())
            return;
        recognitionAnswered(captureID, attempt, std::move(answer));
    });
}

void CorvaneComponent::recognitionAnswered(const std::string& captureID, const std::string& attempt,
                                           OCRAnswer answer)
{
    if (m_closed)
        return;
    const auto current = m_attempts.find(captureID);
    if (current == m_attempts.end() || current->second != attempt)
        return;
    m_attempts.erase(current);

    if (const auto* failure = std::get_if<OCRServiceError>(&answer)) {
        try {
            markFailed(captureID, failure->description());
        } catch (...) {
            reportCurrent();
            return;
        }
        changed(EditorRefresh::reload);
        report(*failure);
        return;
    }
    const auto& result = std::get<OCRTaskResult>(answer);
    const Recognition recognition{result.title, result.requester, result.brief,
                                  result.size, result.rawText, result.resultJSON};
    try {
        saveRecognition(recognition, captureID);
    } catch (...) {
        reportCurrent();
    }
}

void CorvaneComponent::saveRecognition(const Recognition& recognition, const std::string& captureID)
{
    std::optional<TaskRecord> updated;
    std::exception_ptr storeError;
    bool adopted = false;
    {
        auto transaction = m_store->transaction();
        try {
            updated = transaction->saveRecognition(captureID, recognition.requester, recognition.brief,
                                               recognition.size, recognition.rawText, recognition.predictionJSON);
            adopted = true;
        } catch (...) {
            storeError = std::current_exception();
            // A commit that adopted its state before failing to confirm it
            // stored the result; any other failure stored nothing.
            const std::optional<TaskStore::CommitOutcome> commit = transaction.lastCommit();
            adopted = commit && *commit != TaskStore::CommitOutcome::unchanged;
        }
    }
    if (storeError && !adopted) {
        // Nothing was stored: a task left "pending" here would wait forever.
        const std::optional<TaskRecord> task = m_store->task(captureID);
        if (task && task->ocrStatus == ocr_status::kPending && !m_attempts.count(captureID)) {
            try {
                markFailed(captureID, describeFailure(storeError));
            } catch (...) {
                reportCurrent();
                std::rethrow_exception(storeError);
            }
            changed(EditorRefresh::reload);
        }
        std::rethrow_exception(storeError);
    }
    if (storeError) {
        // The result is stored even though its flush was not confirmed.
        if (m_expiredOCRNotification && m_expiredOCRNotification->first == captureID)
            m_expiredOCRNotification.reset();
        changed(EditorRefresh::reload);
        std::rethrow_exception(storeError);
    }

    std::exception_ptr showError;
    if (m_expiredOCRNotification && m_expiredOCRNotification->first == captureID) {
        const QRectF anchor = m_expiredOCRNotification->second;
        m_expiredOCRNotification.reset();
        const std::optional<std::string> editing = m_editor->sessionTaskID();
        if (updated->pendingOCRSplit && !m_notification->taskID() && editing != captureID) {
            try {
                showNotification(captureID, anchor);
            } catch (...) {
                showError = std::current_exception();
            }
        }
    }
    changed(EditorRefresh::reload);
    if (showError)
        std::rethrow_exception(showError);
}

void CorvaneComponent::applyRecognition(const Recognition& recognition, const std::string& captureID)
{
    requireOpen();
    m_ocr->cancel(captureID);
    m_attempts.erase(captureID);
    saveRecognition(recognition, captureID);
}

void CorvaneComponent::confirmOCRSplit(const std::string& captureID, const std::string& token,
                                       const std::vector<std::int64_t>& selected)
{
    requireCapture(captureID);
    try {
        auto transaction = m_store->transaction();
        transaction->confirmOCRSplit(captureID, token, selected);
    } catch (const DurableFiles::Failure& failure) {
        if (!failure.replaced())
            throw;
        // The state file was replaced but not confirmed: one more run settles it.
        auto transaction = m_store->transaction();
        transaction->confirmOCRSplit(captureID, token, selected);
    }
    changed(EditorRefresh::reload);
}

} // namespace corvane
