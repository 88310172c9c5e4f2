// The host's attachment and version operations: adding files (off the main
// thread), resolving, opening, revealing and trashing a task's files, and the
// version edits, plus the recognised-text search.
//
// Files are opened through the desktop's default application for their type
// and shown through the file manager, never through a shell. A Trash move
// re-checks the file's identity under the store's lock right before it moves,
// so a file swapped since the host inspected it stays where it is.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/Component/HostParameters.h"
#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/JsonValues.h"
#include "platform/Workspace.h"

#include <QJsonArray>

#include <mutex>

namespace corvane {

namespace hp = host_parameters;

namespace {

// A required version parameter: a text of 1 to 256 characters.
std::string required(const QJsonObject& params, const char* key)
{
    // A missing value, an empty one and one longer than kMaxVersionParameter all become the same
    // refusal, so the branches of editHostVersion never have to handle an absent text. They call
    // this before they touch the store, which means a bad parameter leaves everything unchanged.
    std::optional<std::string> value = hp::boundedText(params, key, hp::kMaxVersionParameter);
    if (!value)
        throw TaskStoreError::invalidRecord(host_text::kBadVersionParameter);
    // The string sits inside a local optional, so a plain return of it would copy. The move hands
    // the text over instead.
    return std::move(*value);
}

// The file an owner's attachment names, for the "remove" refusal.
bool isOriginalScreenshot(const std::optional<TaskRecord>& owner, const std::string& attachmentID)
{
    // An unknown owner answers false, so this check does not refuse it. The deletion that follows
    // is left to deal with an owner that has no record.
    if (!owner)
        return false;
    // A task may have no original screenshot, hence the null test before the id is compared.
    const TaskAttachment* original = owner->originalAttachment();
    return original && original->id == attachmentID;
}

} // namespace

// The result is an error text: an empty optional means the file was shown, a filled one says why
// it was not. fromLocalFile treats the text as a path rather than a URL, so a name such as
// "a#b.png" keeps its "#" instead of losing the rest as a fragment.
std::optional<std::string> CorvaneComponent::selectInFileManager(const std::string& path)
{
    return DesktopLaunch::showInFileManager(QUrl::fromLocalFile(QString::fromStdString(path)));
}

// Checks the capture on the calling thread, imports on the m_imports queue and reports back on the
// main queue. A refused capture is answered through completion before this method returns, while
// an import is answered on a later turn, so callers must cope with both.
void CorvaneComponent::addHostAttachments(HostAttachmentImport request,
                                          std::function<void(Result<AttachmentImportOutcome>)> completion)
{
    if (Result<void> open = resultOf([&] { requireCapture(request.captureID); }); !open) {
        completion(open.error());
        return;
    }
    // Taken when the request arrives, not when the queue reaches it. A request made at second 100
    // that waits behind another import until second 130 is still recorded as received at 100.
    const double receivedAt = m_store->clock().nowSeconds();
    if (!m_imports)
        m_imports = std::make_unique<SerialQueue>("corvane.component.imports");
    // The worker gets the store as a plain pointer, so it does not go through the component's
    // members off the main thread. The token lets the final step on the main queue find out
    // whether the component still exists.
    TaskStore* store = m_store.get();
    const Lifetime::Token alive = m_lifetime.token();
    // The queue is drained before the store goes, so store stays valid here.
    m_imports->post([this, alive, store, request = std::move(request), receivedAt, completion = std::move(completion)] {
        // resultOf turns an exception from the import into an error value, which can travel to the
        // main queue and reach completion there.
        Result<AttachmentImportOutcome> outcome = resultOf([&] {
            TaskStore::AttachmentImportResult result = store->addAttachments({
                .taskID = request.captureID,
                .paths = request.files,
                .receivedAt = receivedAt,
                .operationID = request.operationID,
                .automaticScreenshot = request.automaticScreenshot,
                .targetVersionID = request.targetVersionID,
                .originals = request.originals,
            });
            // Failures of single files are part of a successful outcome. If one of three files
            // cannot be added, the caller gets an outcome naming it in failedPaths, not an error,
            // so it must look at these lists too.
            return AttachmentImportOutcome{std::move(result.operationID), std::move(result.anchorCaptureID),
                                           std::move(result.failures), std::move(result.failedPaths),
                                           std::move(result.importedAttachmentIDs)};
        });
        // The expiry test runs on the main queue, just before the component is used. An expired
        // token skips only the refresh; completion is still called, so it must not assume that the
        // component is alive. When there is a refresh, it comes before the caller hears the
        // outcome.
        postToMain([this, alive, outcome = std::move(outcome), completion] {
            if (outcome && !alive.expired())
                changed(EditorRefresh::reload);
            completion(outcome);
        });
    });
}

// Looks only through the batches of the given capture and returns the path of the first attachment
// with that id. An attachment owned by another capture is not found here, unlike in
// openTimelineAttachment, which takes the owner separately.
std::string CorvaneComponent::resolveHostAttachment(const std::string& captureID, const std::string& attachmentID)
{
    requireCapture(captureID);
    const std::optional<TaskRecord> record = m_store->task(captureID);
    if (record) {
        for (const TaskBatch& batch : record->batches) {
            for (const TaskAttachment& attachment : batch.attachments) {
                if (attachment.id != attachmentID)
                    continue;
                const std::string path = m_store->attachmentURL(attachment, captureID);
                // The path comes from a stored record, so it is checked against the store's root
                // before it is given out. The call returns nothing that is read here, so a refusal
                // can only arrive as an exception.
                OCRDiagnostics::requireSafe(path, m_store->root(), OCRDiagnostics::PathKind::file);
                return path;
            }
        }
    }
    // Reached both when the task has no record and when none of its batches holds the attachment;
    // the caller cannot tell the two apart.
    throw ComponentError(ComponentError::Kind::missingCapture);
}

void CorvaneComponent::openTimelineAttachment(const std::string& captureID, const std::string& ownerCaptureID,
                                              const std::string& attachmentID,
                                              std::function<void(Result<void>)> completion)
{
    // A refusal here or in the lookup below is thrown straight to the caller and completion is
    // never called. Only the opener's own answer goes through completion.
    requireOpen();
    const std::string file = m_store->timelineAttachmentForOpen(captureID, ownerCaptureID, attachmentID);
    // The opener may answer on any thread, or before returning; the caller
    // always hears later, on the main queue.
    attachmentOpener.open(file, [completion = std::move(completion)](Result<void> opened) {
        // Neither lambda captures the component, so the answer is delivered even if the component
        // has gone in the meantime.
        postToMain([completion, opened = std::move(opened)] { completion(opened); });
    });
}

QJsonObject CorvaneComponent::searchOCR(const std::string& query)
{
    requireOpen();
    const TaskStore::OCRSearchResult found = m_store->searchOCR(query);
    return QJsonObject{
        {QStringLiteral("storeID"), QString::fromStdString(found.storeID)},
        {QStringLiteral("revision"), static_cast<qint64>(found.revision)},
        {QStringLiteral("captureIDs"), json_value::toArray(found.captureIDs)},
    };
}

// Runs one named action on a capture. The actions that change the store go through
// announcingAdopted and then call changed themselves: on success the refresh comes from here, on a
// failure after adoption it comes from announcingAdopted. The reading actions "inspectRename",
// "inspectTrash" and "reveal" do neither. A new changing action needs both calls.
QJsonObject CorvaneComponent::editHostVersion(const QJsonObject& params)
{
    const auto captureID = hp::text(params, "captureID");
    const auto action = hp::text(params, "action");
    // A missing action is reported as missingCapture too, not as an unsupported action.
    if (!captureID || !action)
        throw ComponentError(ComponentError::Kind::missingCapture);
    requireCapture(*captureID);
    const std::string& id = *captureID;

    if (*action == "create") {
        // announcingAdopted takes a function without a result, so the answer is declared outside
        // and filled in by reference.
        QJsonObject answer;
        announcingAdopted([&] {
            const std::string versionID = m_store->createAttachmentVersion(id);
            answer = QJsonObject{{QStringLiteral("versionID"), QString::fromStdString(versionID)}};
        });
        changed(EditorRefresh::reload);
        return answer;
    }
    if (*action == "inspectRename") {
        const std::string versionID = required(params, "versionID");
        return task_payload::versionNameIntent(m_store->attachmentVersionNameIntent(id, versionID));
    }
    if (*action == "rename") {
        const std::string versionID = required(params, "versionID");
        const std::string name = required(params, "name");
        const auto expectedName = hp::text(params, "expectedName");
        const auto expectedRevision = hp::integer(params, "expectedRevision");
        // The rename needs the name and revision the host started from, and the store receives
        // both with the new name. Only presence is tested, so an expectedRevision of 0 counts as
        // given.
        if (!expectedName || !expectedRevision)
            throw TaskStoreError::invalidRecord(host_text::kRenameWithoutBaseline);
        QJsonObject answer;
        announcingAdopted([&] {
            answer = task_payload::versionRename(
                m_store->renameAttachmentVersion(id, versionID, name, *expectedName, *expectedRevision));
        });
        changed(EditorRefresh::reload);
        return answer;
    }
    if (*action == "delete") {
        // The list of attachments the host expects to delete is demanded before versionID is read,
        // so a request lacking both gets the confirmation refusal.
        const auto expected = hp::textList(params, "expectedAttachmentIDs");
        if (!expected)
            throw TaskStoreError::invalidRecord(host_text::kDeleteWithoutConfirmation);
        const std::string versionID = required(params, "versionID");
        announcingAdopted([&] {
            m_store->editAttachmentVersion({.captureID = id,
                                            .versionID = versionID,
                                            .action = TaskStore::AttachmentVersionEdit::Action::remove,
                                            .expectedAttachmentIDs = expected});
        });
        changed(EditorRefresh::reload);
        // An empty object is the success answer of the actions with nothing to report; failure is
        // always an exception.
        return {};
    }
    if (*action == "move") {
        const std::string owner = required(params, "ownerCaptureID");
        const std::string attachmentID = required(params, "attachmentID");
        const std::string versionID = required(params, "versionID");
        announcingAdopted([&] { m_store->moveVersionAttachments(id, owner, {attachmentID}, versionID); });
        changed(EditorRefresh::reload);
        return {};
    }
    if (*action == "remove") {
        const std::string owner = required(params, "ownerCaptureID");
        const std::string attachmentID = required(params, "attachmentID");
        announcingAdopted([&] {
            // One transaction spans the check and the deletion, so the owner's original screenshot
            // cannot change between them. It ends with the lambda, before changed runs.
            auto transaction = m_store->transaction();
            if (isOriginalScreenshot(transaction->task(owner), attachmentID))
                throw TaskStoreError::invalidRecord(host_text::kSourceScreenshotKept);
            transaction->deleteAttachment(id, owner, attachmentID);
        });
        changed(EditorRefresh::reload);
        return {};
    }
    if (*action == "reveal") {
        const std::string owner = required(params, "ownerCaptureID");
        const std::string attachmentID = required(params, "attachmentID");
        // The path comes from the store's lookup, not from the host's parameters. If
        // revealInFileManager is set it replaces selectInFileManager, and it must follow the same
        // rule: empty for success, a text for failure.
        const std::string path =
            m_store->timelineAttachment({.captureID = id, .owner = owner, .attachmentID = attachmentID}).identity.path;
        // A file manager that could not show the file is said so, not answered as done.
        if (const std::optional<std::string> error = revealInFileManager ? revealInFileManager(path)
                                                                          : selectInFileManager(path))
            throw ComponentMessageError(1, *error);
        return {};
    }
    if (*action == "inspectTrash") {
        const std::string owner = required(params, "ownerCaptureID");
        const std::string attachmentID = required(params, "attachmentID");
        // First half of a two-step move: the identity token returned here is what "trash" later
        // takes as expectedIdentity.
        const TaskStore::TimelineAttachment found = m_store->timelineAttachment(
            {.captureID = id, .owner = owner, .attachmentID = attachmentID, .forTrash = true});
        return QJsonObject{{QStringLiteral("identity"), QString::fromStdString(found.identity.token())},
                           {QStringLiteral("path"), QString::fromStdString(found.identity.path)},
                           {QStringLiteral("external"), found.file.externalOriginal.has_value()}};
    }
    if (*action == "trash") {
        const std::string owner = required(params, "ownerCaptureID");
        const std::string attachmentID = required(params, "attachmentID");
        const std::string expected = required(params, "expectedIdentity");
        // The store re-checks the identity and moves the file under its lock.
        announcingAdopted([&] { m_store->trashTimelineAttachment(id, owner, attachmentID, expected); });
        changed(EditorRefresh::reload);
        return {};
    }
    if (*action == "final") {
        const std::string owner = required(params, "ownerCaptureID");
        const std::string attachmentID = required(params, "attachmentID");
        // A request without "value" means false, so it asks for the final mark to be cleared, not
        // set.
        const bool value = hp::optionalBoolean(params, "value").value_or(false);
        announcingAdopted([&] {
            m_store->markAttachmentFinal(
                {.captureID = id, .owner = owner, .attachmentID = attachmentID, .isFinal = value});
        });
        changed(EditorRefresh::reload);
        return {};
    }
    // An unknown action ends here after the capture check, with no change made.
    throw TaskStoreError::invalidRecord(host_text::kUnsupportedVersionAction);
}

} // namespace corvane
