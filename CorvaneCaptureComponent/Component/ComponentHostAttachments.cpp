// The host's attachment and version operations: adding files (off the main
// thread), resolving, opening, revealing and trashing a task's files, and the
// version edits, plus the recognised-text search.
//
// Files are opened through the desktop's default application for their type
// and shown through the file manager, never through a shell. A Trash move
// re-checks the file's identity under the store's lock right before it moves,
// so a file swapped since the host inspected it stays where it is.

#include "CorvaneCaptureComponent/Component/ComponentHostAttachments.h"

#include "CorvaneCaptureComponent/Component/ComponentContext.h"

#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/Component/HostParameters.h"
#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/JsonValues.h"
#include "platform/Workspace.h"

#include <QJsonArray>

#include <map>
#include <mutex>

namespace corvane {

namespace hp = host_parameters;

namespace {

// A required version parameter: a text of 1 to 256 characters.
std::string required(const QJsonObject& params, const char* key)
{
    // Absent and out-of-range values get the same refusal, so the edits below can use the result
    // without testing it again.
    std::optional<std::string> value = hp::boundedText(params, key, hp::kMaxVersionParameter);
    if (!value)
        throw TaskStoreError::invalidRecord(host_text::kBadVersionParameter);
    return std::move(*value);
}

// The file an owner's attachment names, for the "remove" refusal.
bool isOriginalScreenshot(const std::optional<TaskRecord>& owner, const std::string& attachmentID)
{
    // An unknown owner counts as having no original screenshot, which leaves the decision on such
    // a request to the store.
    if (!owner)
        return false;
    const TaskAttachment* original = owner->originalAttachment();
    return original && original->id == attachmentID;
}

// The version edits that change the store, by action: each reads its
// parameters (refusing a bad one before anything changes) and makes its change;
// an answer beyond success is the edit's own.
using VersionChange = QJsonObject (*)(TaskStore& store, const std::string& id, const QJsonObject& params);

// Takes no parameters; the store makes the new version's id, and the answer carries it so the host
// can address the version in later edits.
QJsonObject createVersion(TaskStore& store, const std::string& id, const QJsonObject&)
{
    const std::string versionID = store.createAttachmentVersion(id);
    return QJsonObject{{QStringLiteral("versionID"), QString::fromStdString(versionID)}};
}

QJsonObject renameVersion(TaskStore& store, const std::string& id, const QJsonObject& params)
{
    const std::string versionID = required(params, "versionID");
    const std::string name = required(params, "name");
    const auto expectedName = hp::text(params, "expectedName");
    const auto expectedRevision = hp::integer(params, "expectedRevision");
    // The name and revision the host last saw must both be present, since the store receives them
    // along with the new name. They are read without the length rule of required and have their
    // own refusal text.
    if (!expectedName || !expectedRevision)
        throw TaskStoreError::invalidRecord(host_text::kRenameWithoutBaseline);
    return task_payload::versionRename(
        store.renameAttachmentVersion(id, versionID, name, *expectedName, *expectedRevision));
}

QJsonObject deleteVersion(TaskStore& store, const std::string& id, const QJsonObject& params)
{
    const auto expected = hp::textList(params, "expectedAttachmentIDs");
    // This tests that the list is present, not how long it is. It runs before versionID is read,
    // so a request lacking both gets the confirmation refusal.
    if (!expected)
        throw TaskStoreError::invalidRecord(host_text::kDeleteWithoutConfirmation);
    const std::string versionID = required(params, "versionID");
    store.editAttachmentVersion({.captureID = id,
                                 .versionID = versionID,
                                 .action = TaskStore::AttachmentVersionEdit::Action::remove,
                                 .expectedAttachmentIDs = expected});
    return {};
}

// id is the task being edited and owner the capture named as holding the attachment; the two are
// passed separately. The store call takes a list, but this action moves one attachment at a time.
QJsonObject moveToVersion(TaskStore& store, const std::string& id, const QJsonObject& params)
{
    const std::string owner = required(params, "ownerCaptureID");
    const std::string attachmentID = required(params, "attachmentID");
    const std::string versionID = required(params, "versionID");
    store.moveVersionAttachments(id, owner, {attachmentID}, versionID);
    return {};
}

QJsonObject removeAttachment(TaskStore& store, const std::string& id, const QJsonObject& params)
{
    const std::string owner = required(params, "ownerCaptureID");
    const std::string attachmentID = required(params, "attachmentID");
    // One transaction covers both the check and the deletion, so the owner's original attachment
    // cannot change between them.
    auto transaction = store.transaction();
    if (isOriginalScreenshot(transaction->task(owner), attachmentID))
        throw TaskStoreError::invalidRecord(host_text::kSourceScreenshotKept);
    transaction->deleteAttachment(id, owner, attachmentID);
    return {};
}

QJsonObject trashAttachment(TaskStore& store, const std::string& id, const QJsonObject& params)
{
    const std::string owner = required(params, "ownerCaptureID");
    const std::string attachmentID = required(params, "attachmentID");
    // This is the identity text that inspectTrash answered earlier. The host has to send it back
    // unchanged, which ties the move to the file it inspected.
    const std::string expected = required(params, "expectedIdentity");
    // The store re-checks the identity and moves the file under its lock.
    store.trashTimelineAttachment(id, owner, attachmentID, expected);
    return {};
}

QJsonObject markFinal(TaskStore& store, const std::string& id, const QJsonObject& params)
{
    const std::string owner = required(params, "ownerCaptureID");
    const std::string attachmentID = required(params, "attachmentID");
    // Without a value the mark is cleared: a request naming only the owner and the attachment is
    // treated as value false.
    const bool value = hp::optionalBoolean(params, "value").value_or(false);
    store.markAttachmentFinal({.captureID = id, .owner = owner, .attachmentID = attachmentID, .isFinal = value});
    return {};
}

// Every action listed here is run by editVersion through announcingAdopted and followed by a full
// refresh. Actions that only read, such as inspectRename and inspectTrash, are handled separately
// so they do not trigger one. The transparent comparison permits lookups by other string types.
const std::map<std::string, VersionChange, std::less<>> kVersionChanges = {
    {"create", createVersion},     {"rename", renameVersion},     {"delete", deleteVersion},
    {"move", moveToVersion},       {"remove", removeAttachment},  {"trash", trashAttachment},
    {"final", markFinal},
};

using EditorRefresh = ComponentContext::EditorRefresh;
using AttachmentImportOutcome = CorvaneComponent::AttachmentImportOutcome;

} // namespace

// Returns an error text when the desktop could not show the file, or none on success. It is the
// fallback for reveal when no Reveal function was supplied.
std::optional<std::string> HostAttachmentOperations::selectInFileManager(const std::string& path)
{
    return DesktopLaunch::showInFileManager(QUrl::fromLocalFile(QString::fromStdString(path)));
}

HostAttachmentOperations::HostAttachmentOperations(ComponentContext& context, TimelineAttachmentOpener opener,
                                                   Reveal reveal)
    : m_context(context), m_opener(std::move(opener)), m_reveal(std::move(reveal))
{
}

// Queued imports hold a bare pointer to the store, so this must run before the store is destroyed.
// A later add would create a new queue, so adding has to have stopped by then.
void HostAttachmentOperations::drain()
{
    m_imports.reset();
}

// Checks the capture on the main thread, copies the files on a serial queue and answers back on
// the main thread. A refused capture is answered directly, before add returns, so callers must
// cope with the completion running inside the call.
void HostAttachmentOperations::add(CorvaneComponent::HostAttachmentImport request,
                                   std::function<void(Result<AttachmentImportOutcome>)> completion)
{
    if (Result<void> open = resultOf([&] { m_context.requireCapture(request.captureID); }); !open) {
        completion(open.error());
        return;
    }
    TaskStore* store = &m_context.store();
    // The time is taken when the request arrives, so an import that waits behind a long one still
    // records when it was received.
    const double receivedAt = store->clock().nowSeconds();
    // The queue is made on the first import. Being serial, it runs imports one after another in
    // the order they were requested.
    if (!m_imports)
        m_imports = std::make_unique<SerialQueue>("corvane.component.imports");
    const Lifetime::Token alive = m_context.token();
    // The queue is drained before the store goes, so store stays valid here.
    m_imports->post([this, alive, store, request = std::move(request), receivedAt, completion = std::move(completion)] {
        // resultOf turns a throw into an error result, so a store failure on the queue's thread
        // reaches the caller instead of escaping the job.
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
            // Files that could not be imported are listed inside a successful outcome. With three
            // files and one bad path, the caller may get a success and must still look at failures
            // and failedPaths.
            return AttachmentImportOutcome{std::move(result.operationID), std::move(result.anchorCaptureID),
                                           std::move(result.failures), std::move(result.failedPaths),
                                           std::move(result.importedAttachmentIDs)};
        });
        // The refresh has to go through the main thread, because the context stops the process
        // when called from any other.
        postToMain([this, alive, outcome = std::move(outcome), completion] {
            // Only a successful import refreshes the windows, and only while the component lives.
            // The completion below runs in either case, so it must not assume the component still
            // exists.
            if (outcome && !alive.expired())
                m_context.changed(EditorRefresh::reload);
            completion(outcome);
        });
    });
}

// Looks only through the batches of the given capture, so an attachment held by another task is
// not found here even if its id is valid. The path is returned after it passes the check against
// the store's root.
std::string HostAttachmentOperations::resolve(const std::string& captureID, const std::string& attachmentID)
{
    m_context.requireCapture(captureID);
    TaskStore& store = m_context.store();
    const std::optional<TaskRecord> record = store.task(captureID);
    if (record) {
        for (const TaskBatch& batch : record->batches) {
            for (const TaskAttachment& attachment : batch.attachments) {
                if (attachment.id != attachmentID)
                    continue;
                const std::string path = store.attachmentURL(attachment, captureID);
                try {
                    // The check takes the store's root and requires a file, so it must stay ahead
                    // of the return that hands the path out.
                    OCRDiagnostics::requireSafe(path, store.root(), OCRDiagnostics::PathKind::file);
                } catch (const OCRDiagnosticError&) {
                    // The check's own words are the diagnosis export's; a link
                    // or a moved folder here is the attachment's fault.
                    throw TimelineAttachmentOpenError(TimelineAttachmentOpenError::Case::unsafe);
                }
                return path;
            }
        }
    }
    // Reached when no batch holds the attachment, and also when the task disappeared between the
    // check above and the read.
    throw ComponentError(ComponentError::Kind::missingCapture);
}

// Failures come by two routes: a closed component or a failed store lookup throws from this call,
// while the opener's own result goes to the completion.
void HostAttachmentOperations::open(const std::string& captureID, const std::string& ownerCaptureID,
                                    const std::string& attachmentID, std::function<void(Result<void>)> completion)
{
    m_context.requireOpen();
    const std::string file = m_context.store().timelineAttachmentForOpen(captureID, ownerCaptureID, attachmentID);
    // The opener may answer on any thread, or before returning; the caller
    // always hears later, on the main queue.
    m_opener.open(file, [completion = std::move(completion)](Result<void> opened) {
        postToMain([completion, opened = std::move(opened)] { completion(opened); });
    });
}

QJsonObject HostAttachmentOperations::searchOCR(const std::string& query)
{
    m_context.requireOpen();
    const TaskStore::OCRSearchResult found = m_context.store().searchOCR(query);
    return QJsonObject{
        {QStringLiteral("storeID"), QString::fromStdString(found.storeID)},
        {QStringLiteral("revision"), static_cast<qint64>(found.revision)},
        {QStringLiteral("captureIDs"), json_value::toArray(found.captureIDs)},
    };
}

// Picks the operation by the action text. Changes come from the table and end with a refresh; the
// actions below it answer without one. For example, "final" is found in the table, runs markFinal,
// refreshes the windows and returns an empty object, while "inspectRename" misses the table and
// returns the store's answer directly.
QJsonObject HostAttachmentOperations::editVersion(const QJsonObject& params)
{
    TaskStore& store = m_context.store();
    const auto captureID = hp::text(params, "captureID");
    const auto action = hp::text(params, "action");
    if (!captureID || !action)
        throw ComponentError(ComponentError::Kind::missingCapture);
    // The capture is checked before the action is looked up, so an unknown capture is reported
    // even when the action is unknown too.
    m_context.requireCapture(*captureID);
    const std::string& id = *captureID;

    if (const auto change = kVersionChanges.find(*action); change != kVersionChanges.end()) {
        QJsonObject answer;
        // A throw, including a refused parameter, leaves through here and skips the refresh below.
        // If the failed change was adopted after all, announcingAdopted has already made the
        // announcement, so no path announces twice.
        m_context.announcingAdopted([&] { answer = change->second(store, id, params); });
        m_context.changed(EditorRefresh::reload);
        return answer;
    }
    if (*action == "inspectRename") {
        const std::string versionID = required(params, "versionID");
        return task_payload::versionNameIntent(store.attachmentVersionNameIntent(id, versionID));
    }
    if (*action == "reveal")
        return reveal(id, params);
    // Looks the file up for trashing without moving it. The identity goes back to the host, which
    // returns it as expectedIdentity when it asks for "trash"; external tells whether the file has
    // an original outside the task.
    if (*action == "inspectTrash") {
        const std::string owner = required(params, "ownerCaptureID");
        const std::string attachmentID = required(params, "attachmentID");
        const TaskStore::TimelineAttachment found = store.timelineAttachment(
            {.captureID = id, .owner = owner, .attachmentID = attachmentID, .forTrash = true});
        return QJsonObject{{QStringLiteral("identity"), QString::fromStdString(found.identity.token())},
                           {QStringLiteral("path"), QString::fromStdString(found.identity.path)},
                           {QStringLiteral("external"), found.file.externalOriginal.has_value()}};
    }
    // Anything not matched above ends here, so a new action needs either a table entry or a branch
    // before this line.
    throw TaskStoreError::invalidRecord(host_text::kUnsupportedVersionAction);
}

QJsonObject HostAttachmentOperations::reveal(const std::string& id, const QJsonObject& params) const
{
    const std::string owner = required(params, "ownerCaptureID");
    const std::string attachmentID = required(params, "attachmentID");
    // The path comes from the store's lookup of the attachment and not from the request, so the
    // host can only name an attachment, not a location.
    const std::string path = m_context.store()
                                 .timelineAttachment({.captureID = id, .owner = owner, .attachmentID = attachmentID})
                                 .identity.path;
    // A file manager that could not show the file is said so, not answered as done.
    if (const std::optional<std::string> error = m_reveal ? m_reveal(path) : selectInFileManager(path))
        throw ComponentMessageError(1, *error);
    // An empty object is the plain success answer, as for the edits that have nothing to add.
    return {};
}

} // namespace corvane
