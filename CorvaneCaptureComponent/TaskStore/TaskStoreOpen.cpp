// Opening the store: folders, version checks, schema migration, record checks,
// scratch clean-up, the one-time identity repair, the start-up pass with its
// commit, interrupted deletions, left-over files and the recovery report.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <unistd.h>

#include <filesystem>

namespace corvane {

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

std::string readWhole(const std::string& path)
{
    std::string bytes;
    if (const int rc = readFile(path, bytes); rc != 0)
        throw PosixError(rc, "read", path);
    return bytes;
}

} // namespace

void TaskStore::open()
{
    m_durable->check(m_root, m_root);
    const std::string tasks = path(store_layout::kTasks);
    const std::string incoming = path(store_layout::kIncoming);
    fs::create_directories(m_root);
    fs::create_directories(tasks);
    fs::create_directories(incoming);
    // The folder holding the root is flushed too, so it must not be a link either.
    m_durable->syncParents(tasks, durable_walk::parentPath(m_root));
    m_durable->syncParents(incoming, m_root);

    if (!exists(stateFilePath())) {
        AssignmentState first = m_state;
        first.identityRepairVersion = kIdentityRepairVersion;
        first.taskGroupingVersion = kTaskGroupingVersion;
        first.hostSnapshotFormatVersion = kHostSnapshotFormatVersion;
        commitState(std::move(first));
    } else {
        openExisting();
    }

    finishPendingDeletions();
    reportLeftovers();
    if (!m_loadWarnings.empty())
        writeRecoveryReport();
}

void TaskStore::openExisting()
{
    const std::string file = stateFilePath();
    // Confirms a replacement the previous run left unflushed before reading it.
    m_durable->flushBelow(file, m_root, false);
    auto bytes = std::make_shared<const std::string>(readWhole(file));
    AssignmentState decoded = decodeStateFile(*bytes);
    if (decoded.hostSnapshotFormatVersion && *decoded.hostSnapshotFormatVersion > kHostSnapshotFormatVersion)
        throw TaskStoreError::invalidRecord(store_text::kNewerFormat);
    if (decoded.schemaVersion != 1 && decoded.schemaVersion != 2)
        throw TaskStoreError::invalidRecord(store_text::kUnknownSchema);
    m_state = std::move(decoded);
    m_verifiedFile = std::move(bytes);
    m_stateIsVerifiedFile = true;

    if (m_state.schemaVersion == 1) {
        const std::string backup = path(store_layout::kSchema1Backup);
        if (!exists(backup))
            m_durable->replace(readWhole(file), backup, m_root); // once: a later start keeps the first copy
        // The version stays 1 in memory, as on disk, until the start-up pass
        // sets 2: the commit then sees the upgrade as a change and rewrites the
        // file even when nothing else changed.
    }

    for (const auto& [id, record] : m_state.records)
        validateRecord(record);
    m_durable->discardScratch(file, m_root);
    repairRequesterIdentitiesIfNeeded();

    AssignmentState next = m_state;
    startupPass(next);
    commitState(std::move(next));
}

void TaskStore::startupPass(AssignmentState& next) const
{
    next.schemaVersion = kSchemaVersion;
    next.hostSnapshotFormatVersion = kHostSnapshotFormatVersion;
    next.taskGroupingVersion = kTaskGroupingVersion;
    for (VeskRelation& relation : next.catalog.relations) {
        if (m_state.records.count(relation.sourceEventID))
            relation.historical = true;
    }
    for (auto& [id, record] : next.records) {
        if (!record.taskGroupID) {
            if (record.assignment && record.assignment->materialID)
                record.taskGroupID = "material:" + *record.assignment->materialID;
            else
                record.taskGroupID = "capture:" + record.id;
        }
    }
    for (VeskRequester& requester : next.catalog.requesters) {
        if (requester.source == store_text::kLegacyRequesterSource)
            requester.source = kScreenshotNicknameSource;
    }
    for (auto& [id, record] : next.records) {
        if (record.ocrStatus == ocr_status::kPending) {
            record.ocrStatus = ocr_status::kInterrupted;
            record.ocrError = store_text::kInterruptedOCR;
        }
    }
}

void TaskStore::finishPendingDeletions()
{
    if (!m_state.pendingAttachmentDeletions)
        return;
    std::vector<std::string> keys; // the map's order is ascending byte order
    for (const auto& [key, relativePath] : *m_state.pendingAttachmentDeletions)
        keys.push_back(key);
    for (const std::string& key : keys) {
        try {
            finishAttachmentDeletion(key);
        } catch (const std::exception& error) {
            m_loadWarnings.push_back(std::string(store_text::kDeletionUnfinished) + error.what());
        }
    }
}

void TaskStore::reportLeftovers()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(path(store_layout::kIncoming))) {
        m_loadWarnings.push_back("未完成截图保留在 Incoming/" + entry.path().filename().string()
                                 + "，可通过导入图片恢复。");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(path(store_layout::kTasks))) {
        const std::string name = entry.path().filename().string();
        if (!m_state.records.count(name))
            m_loadWarnings.push_back("未提交文件保留在 Tasks/" + name + "，未自动创建重复记录。");
    }
}

void TaskStore::writeRecoveryReport()
{
    try {
        const std::string folder = path(store_layout::kRecovery);
        fs::create_directories(folder);
        std::string bytes;
        {
            JsonWriter w(bytes, stateFileWriteOptions());
            w.beginObject();
            w.field("createdAt", iso8601FromSeconds(m_clock->nowSeconds()));
            w.key("warnings");
            w.beginArray();
            for (const std::string& warning : m_loadWarnings)
                w.value(warning);
            w.endArray();
            w.endObject();
        }
        writeFileReplacing(folder + "/" + store_layout::kReportPrefix + newUuid() + ".json", bytes);
    } catch (const std::exception& error) {
        m_loadWarnings.push_back(std::string(store_text::kReportFailed) + error.what());
    }
}

} // namespace corvane
