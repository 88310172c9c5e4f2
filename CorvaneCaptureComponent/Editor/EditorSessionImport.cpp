// Attachment imports of the editor session: saved page first, one import at a
// time, the store call off the main thread, and a retry record that keeps the
// operation identifier only while the outcome of the first attempt is unknown
// (the store answers a repeated identifier with its stored result).
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"

#include "platform/Error.h"
#include "platform/Uuid.h"

#include <utility>

namespace corvane {

// Task and session are noted before the flush and compared after it. If the save fails or anything
// no longer matches, neither started nor completion is called.
void EditorSessionCoordinator::importAttachments(ImportRequest request, std::function<void()> started,
                                                 std::function<void(ImportOutcome)> completion)
{
    const std::optional<std::string> taskID = m_taskID;
    const std::string sessionID = m_editorSessionID;
    const Lifetime::Token alive = m_lifetime.token();
    flush([this, alive, taskID, sessionID, request = std::move(request), started = std::move(started),
           completion = std::move(completion)](bool saved) mutable {
        // m_importing can be true here when an earlier caller in the same flush cycle has just
        // started its import.
        if (!saved || alive.expired() || m_taskID != taskID || m_editorSessionID != sessionID || m_importing
            || m_closing || !m_view)
            return;
        startImport(std::move(request), std::move(started), std::move(completion));
    });
}

// Needs an attached view and no import running; importAttachments() checks both right before the
// call.
void EditorSessionCoordinator::startImport(ImportRequest request, std::function<void()> started,
                                           std::function<void(ImportOutcome)> completion)
{
    const ImportRetry* retry = m_failedImport ? &*m_failedImport : nullptr;
    // Only an identical request repeats the old identifier. If {a, b} failed with an unknown
    // result, {a, b} with the same receivedAt reuses it, while {a} alone gets a new one.
    const bool repeat = retry && retry->resultUnknown && retry->sessionID == m_editorSessionID
        && retry->anchorCaptureID == request.anchor && retry->targetVersionID == request.targetVersionID
        && retry->automaticScreenshot == request.automaticScreenshot && retry->receivedAt == request.receivedAt
        && retry->failedURLs == request.paths;
    const std::string operationID = repeat ? retry->operationID : newUuid();

    // Set before the hooks below, so that a flush() made from them waits for this import.
    m_activeImportID = operationID;
    m_importing = true;
    const View view = *m_view;
    if (view.lock)
        view.lock(true);
    if (started)
        started();

    RunningImport run{std::move(request), operationID, m_editorSessionID, m_taskID, view};
    const Lifetime::Token alive = m_lifetime.token();
    // The worker uses this pointer and its own run, and reads no members of the coordinator, which
    // belong to the main thread.
    TaskStore* store = &m_store;
    m_imports.post([this, alive, store, run = std::move(run), completion = std::move(completion)]() mutable {
        // The coordinator ends its lifetime before its destructor drains this queue.
        if (alive.expired())
            return;
        ImportOutcome outcome = resultOf([&] {
            return store->addAttachments({
                .taskID = run.request.anchor,
                .paths = run.request.paths,
                .receivedAt = run.request.receivedAt,
                .operationID = run.operationID,
                .automaticScreenshot = run.request.automaticScreenshot,
                .targetVersionID = run.request.targetVersionID,
                .fromNativePicker = true,
            });
        });
        // The token is checked again on the main thread, as the coordinator may have gone while
        // the store worked.
        postToMain([this, alive, run = std::move(run), completion = std::move(completion),
                    outcome = std::move(outcome)]() mutable {
            if (!alive.expired())
                finishImport(std::move(outcome), std::move(run), completion);
        });
    });
}

// Frees the import slot, then updates the retry record and calls completion only if session, task
// and page are still the same. The changed hook and the parked flushes follow in either case.
void EditorSessionCoordinator::finishImport(ImportOutcome outcome, RunningImport run,
                                            const std::function<void(ImportOutcome)>& completion)
{
    const std::string& operationID = run.operationID;
    const std::string& sessionID = run.sessionID;
    const View& view = run.view;
    const std::string& anchor = run.request.anchor;
    if (!m_activeImportID || *m_activeImportID != operationID)
        return;
    const Lifetime::Token alive = m_lifetime.token(); // the completion may end the coordinator
    m_activeImportID.reset();
    // Cleared before any callback, so the completion can flush or import again.
    m_importing = false;

    if (m_editorSessionID == sessionID && m_taskID == run.taskID && m_view && m_view->identity == view.identity) {
        if (view.lock)
            view.lock(false);
        ImportRetry record;
        record.operationID = operationID;
        record.sessionID = sessionID;
        record.anchorCaptureID = anchor;
        record.automaticScreenshot = run.request.automaticScreenshot;
        record.targetVersionID = run.request.targetVersionID;
        record.receivedAt = run.request.receivedAt;
        if (!outcome) {
            // With the anchor gone from the store there is nothing left to retry against.
            if (!m_store.task(anchor)) {
                m_failedImport.reset();
            } else {
                record.failedURLs = std::move(run.request.paths);
                record.failures = {outcome.error().text()};
                // The error does not tell whether the store had written anything, so the whole
                // request is kept for a repeat under the same identifier.
                record.resultUnknown = true;
                m_failedImport = std::move(record);
            }
            completion(outcome);
        } else {
            const auto& result = *outcome;
            // An answer for another operation or anchor is only reported: the completion is not
            // called and the earlier retry record stays.
            if (result.operationID != operationID || result.anchorCaptureID != anchor) {
                if (view.report)
                    view.report(editor_text::kImportMismatch);
            } else {
                // The result is known here, so resultUnknown stays false. If b of {a, b, c}
                // failed, only b is kept, and its retry gets a new identifier.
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

    // Runs even when the page has changed, since the store may have. view belongs to run, so it
    // outlives a coordinator destroyed by the completion.
    if (view.changed)
        view.changed();
    if (alive.expired())
        return;
    std::vector<std::function<void()>> waiters;
    // Taken out first: if one waiter leads to a new import, the flushes of the next ones park
    // themselves in m_importWaiters again. Each waiter checks its own token.
    waiters.swap(m_importWaiters);
    for (auto& waiter : waiters)
        waiter();
}

} // namespace corvane
