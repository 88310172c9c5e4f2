/*
 * Turns one task's stored payload into the messages the editor page receives. buildEditorSnapshot
 * takes the payload from the caller's locked view, rebuilds its attachment lists with preview
 * addresses, overlays the host's values, and then settles which version and anchor may stay
 * selected. The helpers work on plain JSON arrays, while withPreviews goes back to the stored
 * records to find the real file behind each entry. The rebuilt batches decide version, anchor and
 * reveal target, so they have to be ready before those steps run.
 */
#include "CorvaneCaptureComponent/Editor/EditorTaskSnapshot.h"

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Editor/EditorAssignmentCommit.h"
#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/JsonValues.h"

#include <QFileInfo>
#include <QJsonArray>

#include <set>

namespace corvane {

namespace ej = json_value;

namespace {

// Keeps the object elements in order and drops the rest. QJsonValue::toArray gives an empty array
// for a missing or non-array value, so callers can pass a field without checking it first.
QJsonArray objectsOf(const QJsonValue& value)
{
    QJsonArray out;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            out.append(element);
    }
    return out;
}

// Searches every batch of the record and returns the first match. The pointer points into the
// record, so it is good only while that record stays in place, here under the locked view.
const TaskAttachment* storedAttachment(const TaskRecord& owner, const std::string& id)
{
    for (const TaskBatch& batch : owner.batches) {
        for (const TaskAttachment& attachment : batch.attachments) {
            if (attachment.id == id)
                return &attachment;
        }
    }
    return nullptr;
}

// Gives each image attachment of the list its preview.
QJsonArray withPreviews(const TaskStore::LockedView& view, const QJsonArray& attachments,
                        std::map<std::string, std::string>& previews)
{
    // An entry without a preview is still appended unchanged, so the result has the same length
    // and order as the input.
    const auto& records = view.state().records;
    QJsonArray out;
    for (const QJsonValue& value : attachments) {
        QJsonObject attachment = value.toObject();
        const auto owner = ej::text(attachment, "ownerCaptureID");
        const auto id = ej::text(attachment, "id");
        // Either id missing leads to end(), so the lookups below fall through to no file instead
        // of dereferencing an empty optional.
        const auto record = owner && id ? records.find(*owner) : records.end();
        const TaskAttachment* stored = record != records.end() ? storedAttachment(record->second, *id) : nullptr;
        const std::optional<std::string> file = stored ? safeAttachmentURL(*view.operator->(), *stored, *owner)
                                                       : std::nullopt;
        if (file && isPreviewImage(*file)) {
            const std::string token = *owner + "__" + *id;
            previews[token] = *file;
            attachment["previewURL"] = QString::fromStdString(kAttachmentPreviewPrefix + token);
            attachment["name"] = QString::fromStdString(stored->name);
        }
        out.append(attachment);
    }
    return out;
}

// A batch without a text id compares as an empty optional and therefore matches no version.
bool batchesHold(const QJsonArray& batches, const std::string& versionID)
{
    for (const QJsonValue& batch : batches) {
        if (ej::text(batch.toObject(), "id") == versionID)
            return true;
    }
    return false;
}

// Returns a copy of the first batch whose captureIDs list the capture. A batch whose list can't be
// read counts as having no members.
std::optional<QJsonObject> batchWithCapture(const QJsonArray& batches, const std::string& captureID)
{
    for (const QJsonValue& value : batches) {
        const QJsonObject batch = value.toObject();
        const auto members = ej::textList(batch.value("captureIDs")).value_or(std::vector<std::string>{});
        if (std::find(members.begin(), members.end(), captureID) != members.end())
            return batch;
    }
    return std::nullopt;
}

} // namespace

// QFileInfo::suffix takes what follows the last dot, so "scan.v2.PNG" becomes "png" and matches,
// while a name without a dot gives an empty suffix and doesn't.
bool isPreviewImage(const std::string& path)
{
    static const std::set<QString> kTypes{"png", "jpg", "jpeg", "heic", "heif", "gif", "tif", "tiff", "bmp", "webp"};
    return kTypes.count(QFileInfo(QString::fromStdString(path)).suffix().toLower()) > 0;
}

std::optional<EditorSnapshot> buildEditorSnapshot(const TaskStore::LockedView& view, const EditorSnapshotInput& input)
{
    const std::string& taskID = input.taskID;
    // This is the editor's own copy of the payload: the steps below change it in place and leave
    // the store as it is.
    std::optional<QJsonObject> payload = task_payload::assignmentPayload(view, taskID);
    if (!payload)
        return std::nullopt;
    const EditorHostState& host = *input.host;
    EditorSnapshot snapshot;
    // The target starts as the caller's choice and is corrected below once the batches are known;
    // the caller reads the final values from the snapshot.
    snapshot.attachmentVersionID = input.attachmentVersionID;
    snapshot.attachmentAnchorID = input.attachmentAnchorID;
    QJsonObject& task = *payload;

    // 4-6. Previews of the batches' and the source attachments.
    QJsonArray batches;
    // The batches are collected in a separate array, which is searched later for the version and
    // the anchor before and after it goes back into the task.
    for (const QJsonValue& value : objectsOf(task.value("batches"))) {
        QJsonObject batch = value.toObject();
        batch["attachments"] = withPreviews(view, objectsOf(batch.value("attachments")), snapshot.previews);
        batches.append(batch);
    }
    task["sourceAttachments"] = withPreviews(view, objectsOf(task.value("sourceAttachments")), snapshot.previews);

    // 7-9. The host's values and the stored source fields.
    if (auto status = host.hostStatuses.find(taskID); status != host.hostStatuses.end())
        task["status"] = QString::fromStdString(status->second);
    // A task without a stored record simply goes without these fields; the host's values below are
    // set either way.
    if (auto found = view.state().records.find(taskID); found != view.state().records.end()) {
        const TaskRecord* record = &found->second;
        // A record without field versions yields an empty object, so the page finds the key in
        // both cases. The cast to qint64 picks the integer type QJsonValue has a constructor for.
        task["sourceFieldVersions"] = [&] {
            QJsonObject versions;
            for (const auto& [key, version] : record->sourceFieldVersions.value_or(std::map<std::string, std::int64_t>{}))
                versions.insert(QString::fromStdString(key), static_cast<qint64>(version));
            return versions;
        }();
        task["sourceValues"] = QJsonObject{{"title", QString::fromStdString(record->title)},
                                           {"brief", QString::fromStdString(record->brief)},
                                           {"size", QString::fromStdString(record->size)}};
        // The page's tag changes name the group they were made in.
        task["taskGroupKey"] = QString::fromStdString(record->taskGroupKey());
    }
    auto fields = host.hostTaskFields.find(taskID);
    // A task the host has no fields for gets an empty object rather than a missing key.
    task["hostTaskFields"] = fields == host.hostTaskFields.end() ? QJsonObject() : fields->second;
    task["hostTaskID"] = QString::fromStdString(EditorHostState::entry(host.hostTaskIDs, taskID));
    task["hostStatusVersion"] = QString::fromStdString(EditorHostState::entry(host.hostStatusVersions, taskID));
    task["hostMutationSession"] = QString::fromStdString(host.hostMutationSession.value_or(""));
    task["batches"] = batches;
    task["hostSyncPending"] = host.hostSyncPending;
    task["hostNote"] = QString::fromStdString(EditorHostState::entry(host.hostNotes, taskID));

    // 11. The chosen version, while it still exists.
    if (snapshot.attachmentVersionID && !batchesHold(batches, *snapshot.attachmentVersionID))
        snapshot.attachmentVersionID.reset();
    // The payload's own selectedVersionID is removed first so that a stale one can't survive. With
    // "v2" chosen and batches "v1" and "v3", the choice was reset above and the task's roundID is
    // used; without a roundID the key stays absent.
    const QJsonValue roundID = task.value("roundID");
    task.remove("selectedVersionID");
    if (snapshot.attachmentVersionID)
        task["selectedVersionID"] = QString::fromStdString(*snapshot.attachmentVersionID);
    else if (!roundID.isUndefined())
        task["selectedVersionID"] = roundID;

    // 12. The anchor, while a batch holds it.
    if (!batchWithCapture(batches, snapshot.attachmentAnchorID.value_or("")))
        snapshot.attachmentAnchorID = taskID;

    // 13-15. The message.
    QJsonObject message = selectorPayload(view, taskID);
    message["type"] = "task";
    // The task is copied into the message here, so every change to it has to come before this
    // line.
    message["task"] = task;
    message["attachmentsOnly"] = input.attachmentsOnly;
    message["appearance"] = input.appearance;
    message["presentationID"] = input.presentationID;
    // A store without a snapshot revision is reported as revision 0.
    message["storeRevision"] = static_cast<qint64>(view.state().snapshotRevision.value_or(0));
    message["reducedTransparency"] = input.reducedTransparency;
    message["anchorCaptureID"] = QString::fromStdString(*snapshot.attachmentAnchorID);
    // The batch to reveal is taken from the first source that has one: the caller's explicit
    // request, then the surviving version, then the first batch that holds the anchor. If none
    // applies, the key is left out.
    if (input.revealBatchID) {
        message["revealBatchID"] = *input.revealBatchID;
    } else if (snapshot.attachmentVersionID) {
        message["revealBatchID"] = QString::fromStdString(*snapshot.attachmentVersionID);
    } else if (auto batch = batchWithCapture(batches, *snapshot.attachmentAnchorID)) {
        if (batch->contains("id"))
            message["revealBatchID"] = batch->value("id");
    }
    snapshot.messages.push_back(message);

    // 17. Import failures of this editor session.
    if (input.failedImport) {
        // The count comes from failedFiles and not from the number of failure texts. The notice
        // puts each text on its own line, so two texts give a notice of three lines with the
        // heading.
        snapshot.messages.push_back(QJsonObject{{"type", "importFailures"},
                                                {"count", static_cast<qint64>(input.failedImport->failedFiles)}});
        std::string text = std::string(kImportFailuresNotice);
        for (const std::string& failure : input.failedImport->failures)
            text += "\n" + failure;
        snapshot.messages.push_back(QJsonObject{{"type", "notice"}, {"message", QString::fromStdString(text)}});
    } else {
        // A zero count is sent as well, so each snapshot states the count and an earlier number on
        // the page can be replaced.
        snapshot.messages.push_back(QJsonObject{{"type", "importFailures"}, {"count", 0}});
    }
    return snapshot;
}

} // namespace corvane
