// Files joining a task: copied without the store lock into a private staging
// folder, then moved into the task folder and committed under the lock, with a
// receipt under the caller's operation identifier so a repeat returns the first
// result. Identities of outside originals are kept only when they still check out.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/JsonValues.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace corvane {

namespace fs = std::filesystem;

namespace {

using ImportResult = TaskStore::AttachmentImportResult;

ImportResult resultOf(const TaskRecord& record, const std::string& operationID)
{
    ImportResult result;
    result.record = record;
    result.operationID = operationID;
    result.anchorCaptureID = record.id;
    return result;
}

// The answer of a stored receipt, or the refusal of a reused identifier.
std::optional<ImportResult> replay(const TaskRecord& record, const std::string& operationID, const std::string& digest)
{
    if (!record.attachmentImportReceipts)
        return std::nullopt;
    auto found = record.attachmentImportReceipts->find(operationID);
    if (found == record.attachmentImportReceipts->end())
        return std::nullopt;
    if (found->second.inputDigest != digest)
        throw TaskStoreError::invalidRecord(attachment_text::kOperationReused);
    ImportResult result = resultOf(record, operationID);
    result.failures = found->second.failures;
    result.failedPaths = found->second.failedPaths;
    result.importedAttachmentIDs = found->second.importedAttachmentIDs;
    return result;
}

// Removes the per-call staging folder however the call ends.
class StagingFolder {
public:
    explicit StagingFolder(std::string path) : m_path(std::move(path)) {}
    ~StagingFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::int64_t nextSequence(const QJsonArray& versions)
{
    std::optional<std::int64_t> largest;
    for (const QJsonValue& value : versions) {
        if (auto sequence = json_value::safeInteger(value.toObject()["sequence"]))
            largest = std::max(largest.value_or(*sequence), *sequence);
    }
    return largest ? *largest + 1 : 0;
}

} // namespace

TaskStore::AttachmentImportResult TaskStore::addAttachments(
    const std::string& taskID, const std::vector<std::string>& paths, double receivedAt,
    const std::string& operationID, bool automaticScreenshot, const std::optional<std::string>& targetVersionID,
    const std::map<std::string, AttachmentFileIdentity>& originals, bool fromNativePicker)
{
    if (operationID.empty() || operationID.size() > 256)
        throw TaskStoreError::invalidRecord(attachment_text::kBadOperationID);
    const std::string digest = attachmentImportInputDigest(automaticScreenshot, targetVersionID, paths);

    TaskRecord record;
    {
        std::lock_guard guard(m_lock);
        record = currentRecord(taskID);
    }
    if (std::optional<ImportResult> repeated = replay(record, operationID, digest))
        return *repeated;
    if (paths.empty())
        return resultOf(record, operationID);

    // Staging: copies land below the store root, on the task folders' volume.
    const std::string stagingRoot = path(attachment_text::kImportStaging);
    // The copies are written by path: a link in the staging folder's place
    // would have them written (and removed again) elsewhere.
    m_durable->check(stagingRoot, m_root);
    std::error_code error;
    fs::create_directories(stagingRoot, error);
    if (error)
        throw PosixError(error.value(), "mkdir", stagingRoot);
    const std::string stagingPath = stagingRoot + "/" + newUuid();
    if (::mkdir(stagingPath.c_str(), 0700) != 0)
        throw PosixError(errno, "mkdir", stagingPath);
    StagingFolder staging(stagingPath);
    m_durable->check(stagingPath, m_root);

    const std::string addedAt = iso8601FromSeconds(receivedAt);
    const std::string dropBatchID = newUuid();
    const std::string ownArea = durable_walk::lastComponent(m_root) == attachment_text::kComponentFolder
        ? durable_walk::parentPath(m_root)
        : m_root;

    std::vector<TaskAttachment> staged;
    std::vector<std::string> failures;
    std::vector<std::string> failedPaths;
    std::set<std::string> seen;
    for (const std::string& given : paths) {
        const std::string location = standardizedFilePath(given);
        if (!seen.insert(location).second)
            continue;
        std::optional<AttachmentFileIdentity> identity;
        if (auto original = originals.find(given); original != originals.end())
            identity = original->second;
        else if (!automaticScreenshot && fromNativePicker)
            identity = AttachmentFileIdentity::read(location, false);

        TaskAttachment attachment;
        try {
            attachment = copyAttachment(location, staging.path(), addedAt);
        } catch (const std::exception& e) {
            failures.push_back(durable_walk::lastComponent(location) + attachment_text::kFailureSeparator + e.what());
            failedPaths.push_back(given);
            continue;
        }
        attachment.savedAt = iso8601FromSeconds(m_clock->nowSeconds());
        attachment.dropBatchID = dropBatchID;
        attachment.anchorCaptureID = taskID;
        if (automaticScreenshot) {
            attachment.isPastedScreenshot = true;
        } else if (identity && identity->isOutside(ownArea)) {
            // Kept only while the recorded path is still exactly that file.
            if (AttachmentFileIdentity::read(identity->path, true) == identity)
                attachment.externalOriginal = identity;
        }
        staged.push_back(std::move(attachment));
    }

    if (staged.empty()) {
        std::lock_guard guard(m_lock);
        ImportResult result = resultOf(currentRecord(taskID), operationID);
        result.failures = failures;
        result.failedPaths = failedPaths;
        return result;
    }

    std::lock_guard guard(m_lock);
    record = currentRecord(taskID);
    if (std::optional<ImportResult> repeated = replay(record, operationID, digest))
        return *repeated;

    const std::string taskFolder = path(store_layout::kTasks) + "/" + taskID;
    const std::string attachments = taskFolder + "/" + capture_text::kAttachments;
    // A task folder that became a link must not take the files elsewhere.
    m_durable->check(attachments, m_root);
    fs::create_directories(attachments, error);
    if (error)
        throw PosixError(error.value(), "mkdir", attachments);

    std::vector<std::string> moved;
    try {
        for (const TaskAttachment& attachment : staged) {
            const std::string from = staging.path() + "/" + attachment.relativePath;
            const std::string to = taskFolder + "/" + attachment.relativePath;
            if (int failed = renameNoReplace(from, to); failed != 0)
                throw PosixError(failed, "rename", to);
            moved.push_back(to);
        }

        if (record.batches.empty()) {
            TaskBatch batch;
            batch.id = newUuid();
            batch.name = attachment_text::kFirstBatchName;
            batch.createdAt = iso8601FromSeconds(m_clock->nowSeconds());
            record.batches.push_back(std::move(batch));
        }

        AssignmentState next = m_state;
        const std::string scope = versionScope(taskID);
        AttachmentVersionLayout layout;
        if (next.attachmentVersionLayouts) {
            if (auto found = next.attachmentVersionLayouts->find(scope); found != next.attachmentVersionLayouts->end())
                layout = found->second;
        }
        // The version this import opened for exactly its own files, if any.
        std::optional<std::string> openedVersion;
        std::optional<std::string> target;
        if (targetVersionID) {
            bool presented = false;
            for (const QJsonValue& version : presentedVersions(taskID))
                presented = presented || version.toObject()["id"].toString().toStdString() == *targetVersionID;
            if (!presented)
                throw TaskStoreError::invalidRecord(attachment_text::kTargetVersionGone);
            target = targetVersionID;
        } else if (automaticScreenshot) {
            const std::int64_t received = millisecondsFromSeconds(receivedAt);
            const QJsonArray versions = presentedVersions(taskID);
            std::optional<std::int64_t> bestTime;
            std::string bestVersion;
            for (const QJsonValue& value : versions) {
                const QJsonObject version = value.toObject();
                if (!version["id"].isString())
                    continue;
                for (const QJsonValue& entry : version["attachments"].toArray()) {
                    const QJsonObject attachment = entry.toObject();
                    if (!attachment["isCapture"].toBool(false) && !attachment["isPastedScreenshot"].toBool(false))
                        continue;
                    std::optional<std::int64_t> time = json_value::safeInteger(attachment["eventTime"]);
                    if (!time || *time > received || (bestTime && *time <= *bestTime))
                        continue;
                    bestTime = time;
                    bestVersion = version["id"].toString().toStdString();
                }
            }
            if (bestTime && AssignmentRules::sameScreenshotRound(rules(), *bestTime, received)) {
                target = bestVersion;
            } else {
                AttachmentVersion version;
                version.id = newUuid();
                version.sequence = nextSequence(versions);
                version.createdAt = received;
                version.anchorCaptureID = taskID;
                layout.versions.push_back(version);
                target = version.id;
                openedVersion = version.id;
            }
        }
        if (target) {
            for (const TaskAttachment& attachment : staged)
                layout.placements.insert_or_assign(attachmentKey(taskID, attachment.id), *target);
            if (!next.attachmentVersionLayouts)
                next.attachmentVersionLayouts.emplace();
            next.attachmentVersionLayouts->insert_or_assign(scope, layout);
        }

        StoredAttachmentImportReceipt receipt;
        receipt.inputDigest = digest;
        receipt.failures = failures;
        receipt.failedPaths = failedPaths;
        for (TaskAttachment& attachment : staged) {
            next.sequence = incrementCounter(next.sequence);
            attachment.eventSeq = next.sequence;
            receipt.importedAttachmentIDs.push_back(attachment.id);
            record.batches.front().attachments.push_back(attachment);
        }
        if (!record.attachmentImportReceipts)
            record.attachmentImportReceipts.emplace();
        record.attachmentImportReceipts->insert_or_assign(operationID, receipt);
        record.updatedAt = iso8601FromSeconds(m_clock->nowSeconds());
        next.records.insert_or_assign(taskID, record);

        const std::string trigger = std::string(capture_text::kImportTriggerPrefix) + operationID;
        if (reviveForDemand(taskID, trigger, attachment_text::kImportDecision, next, true) && !openedVersion) {
            // Reopened work gets its own version for the imported files; a
            // version this import already opened for them serves as that one.
            const std::string reopenScope = versionScope(taskID);
            AttachmentVersionLayout reopened;
            if (next.attachmentVersionLayouts) {
                if (auto found = next.attachmentVersionLayouts->find(reopenScope);
                    found != next.attachmentVersionLayouts->end())
                    reopened = found->second;
            }
            AttachmentVersion version;
            version.id = newUuid();
            version.sequence = nextSequence(presentedVersions(taskID));
            version.createdAt = nowMilliseconds(*m_clock);
            version.anchorCaptureID = taskID;
            reopened.versions.push_back(version);
            for (const std::string& id : receipt.importedAttachmentIDs)
                reopened.placements.insert_or_assign(attachmentKey(taskID, id), version.id);
            if (!next.attachmentVersionLayouts)
                next.attachmentVersionLayouts.emplace();
            next.attachmentVersionLayouts->insert_or_assign(reopenScope, reopened);
        }

        commitState(std::move(next));
    } catch (const DurableFiles::Failure& failure) {
        if (!failure.replaced())
            for (const std::string& file : moved)
                ::unlink(file.c_str());
        throw;
    } catch (...) {
        for (const std::string& file : moved)
            ::unlink(file.c_str());
        throw;
    }

    ImportResult result = resultOf(m_state.records.at(taskID), operationID);
    result.failures = std::move(failures);
    result.failedPaths = std::move(failedPaths);
    for (const TaskAttachment& attachment : staged)
        result.importedAttachmentIDs.push_back(attachment.id);
    return result;
}

} // namespace corvane
