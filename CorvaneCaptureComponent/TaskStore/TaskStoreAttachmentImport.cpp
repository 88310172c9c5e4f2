// Files joining a task: copied without the store lock into a private staging
// folder, then moved into the task folder and committed under the lock, with a
// receipt under the caller's operation identifier so a repeat returns the first
// result. Identities of outside originals are kept only when they still check out.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <fcntl.h>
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

// The largest time a page's script holds exactly (2^53 ms either way).
constexpr std::int64_t kLargestExactTime = std::int64_t{1} << 53;

std::int64_t nextSequence(const std::vector<PresentedVersion>& versions)
{
    std::optional<std::int64_t> largest;
    for (const PresentedVersion& version : versions)
        largest = std::max(largest.value_or(version.sequence), version.sequence);
    return largest ? *largest + 1 : 0;
}

} // namespace

// One import run: its request, the staged copies and what failed to copy.
// Each member function is one stage, in the order run() calls them.
class TaskStoreAttachments::AttachmentImportRun {
public:
    AttachmentImportRun(TaskStore& store, const TaskStoreAttachments::AttachmentImport& request)
        : m_store(store), m_request(request), m_taskID(request.taskID),
          m_digest(attachmentImportInputDigest(request.automaticScreenshot, request.targetVersionID, request.paths))
    {
    }

    ImportResult run()
    {
        TaskRecord record;
        {
            std::lock_guard guard(m_store.m_lock);
            record = m_store.currentRecord(m_taskID);
        }
        if (std::optional<ImportResult> repeated = replay(record, m_request.operationID, m_digest))
            return *repeated;
        if (m_request.paths.empty())
            return resultOf(record, m_request.operationID);

        StagingFolder staging(makeStagingFolder());
        stage(staging.path());
        if (m_staged.empty()) {
            std::lock_guard guard(m_store.m_lock);
            return finalResult(m_store.currentRecord(m_taskID));
        }

        std::lock_guard guard(m_store.m_lock);
        record = m_store.currentRecord(m_taskID);
        if (std::optional<ImportResult> repeated = replay(record, m_request.operationID, m_digest))
            return *repeated;
        moveAndCommit(staging.path(), std::move(record));
        ImportResult result = finalResult(m_store.m_state.records.at(m_taskID));
        for (const TaskAttachment& attachment : m_staged)
            result.importedAttachmentIDs.push_back(attachment.id);
        return result;
    }

private:
    ImportResult finalResult(const TaskRecord& record)
    {
        ImportResult result = resultOf(record, m_request.operationID);
        result.failures = m_failures;
        result.failedPaths = m_failedPaths;
        return result;
    }

    // Copies land below the store root, on the task folders' volume.
    std::string makeStagingFolder() const
    {
        const std::string stagingRoot = m_store.path(attachment_text::kImportStaging);
        // The copies are written by path: a link in the staging folder's place
        // would have them written (and removed again) elsewhere.
        m_store.m_durable->check(stagingRoot, m_store.m_root);
        std::error_code error;
        fs::create_directories(stagingRoot, error);
        if (error)
            throw PosixError(error.value(), "mkdir", stagingRoot);
        const std::string stagingPath = stagingRoot + "/" + newUuid();
        if (::mkdir(stagingPath.c_str(), 0700) != 0)
            throw PosixError(errno, "mkdir", stagingPath);
        return stagingPath;
    }

    // Copies every distinct file into the staging folder without the lock; a
    // file that cannot be copied is a failure of its own, not of the import.
    void stage(const std::string& stagingPath)
    {
        m_store.m_durable->check(stagingPath, m_store.m_root);
        const std::string& root = m_store.m_root;
        const std::string addedAt = iso8601FromSeconds(m_request.receivedAt);
        const std::string dropBatchID = newUuid();
        const std::string ownArea = durable_walk::lastComponent(root) == attachment_text::kComponentFolder
            ? durable_walk::parentPath(root)
            : root;
        std::set<std::string> seen;
        for (const std::string& given : m_request.paths) {
            const std::string location = standardizedFilePath(given);
            if (!seen.insert(location).second)
                continue;
            std::optional<AttachmentFileIdentity> identity;
            if (auto original = m_request.originals.find(given); original != m_request.originals.end())
                identity = original->second;
            else if (!m_request.automaticScreenshot && m_request.fromNativePicker)
                identity = AttachmentFileIdentity::read(location, false);

            TaskAttachment attachment;
            try {
                attachment = attachment_files::copyAttachment(location, stagingPath, addedAt);
            } catch (const std::exception& e) {
                m_failures.push_back(durable_walk::lastComponent(location) + attachment_text::kFailureSeparator
                                     + e.what());
                m_failedPaths.push_back(given);
                continue;
            }
            attachment.savedAt = iso8601FromSeconds(m_store.m_clock->nowSeconds());
            attachment.dropBatchID = dropBatchID;
            attachment.anchorCaptureID = m_taskID;
            if (m_request.automaticScreenshot) {
                attachment.isPastedScreenshot = true;
            } else if (identity && identity->isOutside(ownArea)) {
                // Kept only while the recorded path is still exactly that file.
                if (AttachmentFileIdentity::read(identity->path, true) == identity)
                    attachment.externalOriginal = identity;
            }
            m_staged.push_back(std::move(attachment));
        }
    }

    // Under the lock: moves the copies into the task folder and commits them
    // with their version placement and receipt. Moved files go again when the
    // new state does not come into force.
    void moveAndCommit(const std::string& stagingPath, TaskRecord record)
    {
        const std::string taskFolder = m_store.path(store_layout::kTasks) + "/" + m_taskID;
        const std::string attachments = taskFolder + "/" + capture_text::kAttachments;
        // A task folder that became a link must not take the files elsewhere.
        m_store.m_durable->check(attachments, m_store.m_root);
        std::error_code error;
        fs::create_directories(attachments, error);
        if (error)
            throw PosixError(error.value(), "mkdir", attachments);

        writeManifest(stagingPath);
        std::vector<std::string> moved;
        const std::uint64_t adoptedBefore = m_store.m_adoptedCommits;
        try {
            for (const TaskAttachment& attachment : m_staged) {
                const std::string from = stagingPath + "/" + attachment.relativePath;
                const std::string to = taskFolder + "/" + attachment.relativePath;
                if (int failed = renameNoReplace(from, to); failed != 0)
                    throw PosixError(failed, "rename", to);
                moved.push_back(to);
            }
            if (record.batches.empty()) {
                TaskBatch batch;
                batch.id = newUuid();
                batch.name = attachment_text::kFirstBatchName;
                batch.createdAt = iso8601FromSeconds(m_store.m_clock->nowSeconds());
                record.batches.push_back(std::move(batch));
            }
            AssignmentState next = m_store.m_state;
            const std::optional<std::string> openedVersion = placeInVersion(next);
            const std::vector<std::string> imported = addToRecord(record, next);
            reopenForDemand(next, openedVersion, imported);
            m_store.commitState(std::move(next));
        } catch (...) {
            if (m_store.m_adoptedCommits == adoptedBefore)
                for (const std::string& file : moved)
                    ::unlink(file.c_str());
            throw;
        }
    }

    // Names each staged copy (by path and file identity) before it moves: a
    // kill between the moves and the commit leaves copies no record names,
    // which the next opening removes by this list.
    void writeManifest(const std::string& stagingPath) const
    {
        std::string bytes;
        {
            JsonWriter w(bytes);
            w.beginObject();
            w.field("taskID", m_taskID);
            w.key("files");
            w.beginArray();
            for (const TaskAttachment& attachment : m_staged) {
                const std::string from = stagingPath + "/" + attachment.relativePath;
                struct stat st {};
                if (::lstat(from.c_str(), &st) != 0)
                    throw PosixError(errno, "stat", from);
                w.beginObject();
                w.field("path", attachment.relativePath);
                w.field("device", static_cast<std::uint64_t>(st.st_dev));
                w.field("inode", static_cast<std::uint64_t>(st.st_ino));
                w.endObject();
            }
            w.endArray();
            w.endObject();
        }
        const std::string manifest = stagingPath + "/" + attachment_text::kImportManifest;
        UniqueFd fd(retryEintr([&] {
            return ::open(manifest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        }));
        if (!fd.valid())
            throw PosixError(errno, "open", manifest);
        if (const int error = writeAll(fd.get(), bytes); error != 0)
            throw PosixError(error, "write", manifest);
        if (const int error = fd.close(); error != 0)
            throw PosixError(error, "close", manifest);
    }

    // Places the imported files in the asked version, or a screenshot in the
    // version of its round (opening one when none fits). Returns the version
    // this import opened for exactly its own files, if any.
    std::optional<std::string> placeInVersion(AssignmentState& next) const
    {
        const std::string scope = m_store.m_attachments->versionScope(m_taskID);
        AttachmentVersionLayout layout;
        if (next.attachmentVersionLayouts) {
            if (auto found = next.attachmentVersionLayouts->find(scope); found != next.attachmentVersionLayouts->end())
                layout = found->second;
        }
        std::optional<std::string> openedVersion;
        std::optional<std::string> target;
        if (m_request.targetVersionID) {
            if (!findVersion(m_store.m_attachments->presentedVersions(m_taskID), *m_request.targetVersionID))
                throw TaskStoreError::invalidRecord(attachment_text::kTargetVersionGone);
            target = m_request.targetVersionID;
        } else if (m_request.automaticScreenshot) {
            target = screenshotVersion(layout, openedVersion);
        }
        if (target) {
            for (const TaskAttachment& attachment : m_staged)
                layout.placements.insert_or_assign(attachmentKey(m_taskID, attachment.id), *target);
            if (!next.attachmentVersionLayouts)
                next.attachmentVersionLayouts.emplace();
            next.attachmentVersionLayouts->insert_or_assign(scope, layout);
        }
        return openedVersion;
    }

    // The version holding the latest screenshot taken at or before this one,
    // while the rules see both in one round; else a new version in layout.
    std::string screenshotVersion(AttachmentVersionLayout& layout, std::optional<std::string>& openedVersion) const
    {
        const std::int64_t received = millisecondsFromSeconds(m_request.receivedAt);
        const std::vector<PresentedVersion> versions = m_store.m_attachments->presentedVersions(m_taskID);
        std::optional<std::int64_t> bestTime;
        std::string bestVersion;
        for (const PresentedVersion& version : versions) {
            for (const PresentedAttachment& attachment : version.attachments) {
                if (!attachment.isCapture && !attachment.file.isPastedScreenshot.value_or(false))
                    continue;
                // A time a page's script cannot hold exactly does not count.
                const std::int64_t time = attachment.eventTime;
                if (time > kLargestExactTime || time < -kLargestExactTime || time > received
                    || (bestTime && time <= *bestTime))
                    continue;
                bestTime = time;
                bestVersion = version.id;
            }
        }
        if (bestTime && AssignmentRules::sameScreenshotRound(m_store.rules(), *bestTime, received))
            return bestVersion;
        AttachmentVersion version;
        version.id = newUuid();
        version.sequence = nextSequence(versions);
        version.createdAt = received;
        version.anchorCaptureID = m_taskID;
        layout.versions.push_back(version);
        openedVersion = version.id;
        return version.id;
    }

    // Numbers the files, adds them to the record's first batch with the
    // receipt of this operation, and puts the record into next. Returns the
    // imported attachment ids.
    std::vector<std::string> addToRecord(TaskRecord& record, AssignmentState& next)
    {
        StoredAttachmentImportReceipt receipt;
        receipt.inputDigest = m_digest;
        receipt.failures = m_failures;
        receipt.failedPaths = m_failedPaths;
        for (TaskAttachment& attachment : m_staged) {
            next.sequence = incrementCounter(next.sequence);
            attachment.eventSeq = next.sequence;
            receipt.importedAttachmentIDs.push_back(attachment.id);
            record.batches.front().attachments.push_back(attachment);
        }
        if (!record.attachmentImportReceipts)
            record.attachmentImportReceipts.emplace();
        record.attachmentImportReceipts->insert_or_assign(m_request.operationID, receipt);
        record.updatedAt = iso8601FromSeconds(m_store.m_clock->nowSeconds());
        next.records.insert_or_assign(m_taskID, record);
        return receipt.importedAttachmentIDs;
    }

    // Reopened work gets its own version for the imported files; a version
    // this import already opened for them serves as that one.
    void reopenForDemand(AssignmentState& next, const std::optional<std::string>& openedVersion,
                         const std::vector<std::string>& imported) const
    {
        const std::string trigger = std::string(capture_text::kImportTriggerPrefix) + m_request.operationID;
        const TaskStoreCaptures::Demand demand{
            .id = m_taskID, .trigger = trigger, .decision = attachment_text::kImportDecision, .imported = true};
        if (!m_store.m_captures->reviveForDemand(demand, next) || openedVersion)
            return;
        const std::string reopenScope = m_store.m_attachments->versionScope(m_taskID);
        AttachmentVersionLayout reopened;
        if (next.attachmentVersionLayouts) {
            if (auto found = next.attachmentVersionLayouts->find(reopenScope);
                found != next.attachmentVersionLayouts->end())
                reopened = found->second;
        }
        AttachmentVersion version;
        version.id = newUuid();
        version.sequence = nextSequence(m_store.m_attachments->presentedVersions(m_taskID));
        version.createdAt = nowMilliseconds(*m_store.m_clock);
        version.anchorCaptureID = m_taskID;
        reopened.versions.push_back(version);
        for (const std::string& id : imported)
            reopened.placements.insert_or_assign(attachmentKey(m_taskID, id), version.id);
        if (!next.attachmentVersionLayouts)
            next.attachmentVersionLayouts.emplace();
        next.attachmentVersionLayouts->insert_or_assign(reopenScope, reopened);
    }

    TaskStore& m_store;
    const TaskStoreAttachments::AttachmentImport& m_request;
    const std::string& m_taskID;
    const std::string m_digest;
    std::vector<TaskAttachment> m_staged;
    std::vector<std::string> m_failures;
    std::vector<std::string> m_failedPaths;
};

TaskStore::AttachmentImportResult TaskStore::addAttachments(const TaskStoreAttachments::AttachmentImport& request)
{
    if (request.operationID.empty() || request.operationID.size() > 256)
        throw TaskStoreError::invalidRecord(attachment_text::kBadOperationID);
    return TaskStoreAttachments::AttachmentImportRun(*this, request).run();
}

} // namespace corvane
