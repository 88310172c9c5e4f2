// Attachment imports of the editor session: saved page first, one import at a
// time, the store call off the main thread, and a retry record that keeps the
// operation identifier only while the outcome of the first attempt is unknown
// (the store answers a repeated identifier with its stored result).
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"

#include "platform/Error.h"
#include "platform/Uuid.h"

#include <utility>

namespace corvane {

void EditorSessionCoordinator::importAttachments(std::vector<std::string> paths, const std::string& anchor,
                                                 double receivedAt, bool automaticScreenshot,
                                                 std::optional<std::string> targetVersionID,
                                                 std::function<void()> started,
                                                 std::function<void(ImportOutcome)> completion)
{
    const std::optional<std::string> taskID = m_taskID;
    const std::string sessionID = m_editorSessionID;
    const Lifetime::Token alive = m_lifetime.token();
    flush([this, alive, taskID, sessionID, paths = std::move(paths), anchor, receivedAt, automaticScreenshot,
           targetVersionID = std::move(targetVersionID), started = std::move(started),
           completion = std::move(completion)](bool saved) mutable {
        if (!saved || alive.expired() || m_taskID != taskID || m_editorSessionID != sessionID || m_importing
            || m_closing || !m_view)
            return;
        startImport(std::move(paths), anchor, receivedAt, automaticScreenshot, std::move(targetVersionID),
                          std::move(started), std::move(completion));
    });
}

void EditorSessionCoordinator::startImport(std::vector<std::string> paths, const std::string& anchor,
                                           double receivedAt, bool automaticScreenshot,
                                           std::optional<std::string> targetVersionID,
                                           std::function<void()> started,
                                           std::function<void(ImportOutcome)> completion)
{
    const ImportRetry* retry = m_failedImport ? &*m_failedImport : nullptr;
    const bool repeat = retry && retry->resultUnknown && retry->sessionID == m_editorSessionID
                        && retry->anchorCaptureID == anchor && retry->targetVersionID == targetVersionID
                        && retry->automaticScreenshot == automaticScreenshot && retry->receivedAt == receivedAt
                        && retry->failedURLs == paths;
    const std::string operationID = repeat ? retry->operationID : newUuid();

    m_activeImportID = operationID;
    m_importing = true;
    const View view = *m_view;
    if (view.lock)
        view.lock(true);
    if (started)
        started();

    const std::optional<std::string> taskID = m_taskID;
    const std::string sessionID = m_editorSessionID;
    const Lifetime::Token alive = m_lifetime.token();
    TaskStore* store = &m_store;
    m_imports.post([this, alive, store, view, taskID, sessionID, operationID, paths = std::move(paths), anchor,
                    receivedAt, automaticScreenshot, targetVersionID = std::move(targetVersionID),
                    completion = std::move(completion)]() mutable {
        // The coordinator ends its lifetime before its destructor drains this queue.
        if (alive.expired())
            return;
        ImportOutcome outcome = resultOf([&] {
            return store->addAttachments({
                .taskID = anchor,
                .paths = paths,
                .receivedAt = receivedAt,
                .operationID = operationID,
                .automaticScreenshot = automaticScreenshot,
                .targetVersionID = targetVersionID,
                .fromNativePicker = true,
            });
        });
        postToMain([this, alive, view, taskID, sessionID, operationID, paths = std::move(paths), anchor, receivedAt,
                    automaticScreenshot, targetVersionID = std::move(targetVersionID),
                    completion = std::move(completion), outcome = std::move(outcome)]() mutable {
            if (!alive.expired())
                finishImport(std::move(outcome), operationID, sessionID, taskID, view, std::move(paths),
                                   anchor, receivedAt, automaticScreenshot, targetVersionID, completion);
        });
    });
}

void EditorSessionCoordinator::finishImport(ImportOutcome outcome, const std::string& operationID,
                                            const std::string& sessionID, const std::optional<std::string>& taskID,
                                            const View& view, std::vector<std::string> paths,
                                            const std::string& anchor, double receivedAt, bool automaticScreenshot,
                                            const std::optional<std::string>& targetVersionID,
                                            const std::function<void(ImportOutcome)>& completion)
{
    if (!m_activeImportID || *m_activeImportID != operationID)
        return;
    const Lifetime::Token alive = m_lifetime.token(); // the completion may end the coordinator
    m_activeImportID.reset();
    m_importing = false;

    if (m_editorSessionID == sessionID && m_taskID == taskID && m_view && m_view->identity == view.identity) {
        if (view.lock)
            view.lock(false);
        ImportRetry record;
        record.operationID = operationID;
        record.sessionID = sessionID;
        record.anchorCaptureID = anchor;
        record.automaticScreenshot = automaticScreenshot;
        record.targetVersionID = targetVersionID;
        record.receivedAt = receivedAt;
        if (!outcome) {
            if (!m_store.task(anchor)) {
                m_failedImport.reset();
            } else {
                record.failedURLs = std::move(paths);
                record.failures = {outcome.error().text()};
                record.resultUnknown = true;
                m_failedImport = std::move(record);
            }
            completion(outcome);
        } else {
            const auto& result = *outcome;
            if (result.operationID != operationID || result.anchorCaptureID != anchor) {
                if (view.report)
                    view.report(editor_text::kImportMismatch);
            } else {
                if (!result.failedPaths.empty()) {
                    record.failedURLs = result.failedPaths;
                    record.failures = result.failures;
                    m_failedImport = std::move(record);
                } else {
                    m_failedImport.reset();
                }
                completion(outcome);
            }
        }
    }

    if (view.changed)
        view.changed();
    if (alive.expired())
        return;
    std::vector<std::function<void()>> waiters;
    waiters.swap(m_importWaiters);
    for (auto& waiter : waiters)
        waiter();
}

} // namespace corvane
