// Opening the store: folders, version checks, schema migration, record checks,
// scratch clean-up, the one-time identity repair, the start-up pass with its
// commit, interrupted deletions, left-over files and the recovery report.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/JsonReader.h"
#include "platform/JsonValues.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

namespace corvane {

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// Reads and decodes the state file through one descriptor reached from the
// root without following a link; its identity (taken before reading) goes to
// st. A file another user owns or one beyond the size bound is refused as
// unreadable and left as it is.
AssignmentState readStateFileAt(const std::string& root, const std::string& name, struct stat& st)
{
    const std::string path = root + "/" + name;
    UniqueFd fd;
    if (const int error = openBelow(root, name, O_RDONLY | O_NONBLOCK, fd); error != 0)
        throw PosixError(error, "read", path);
    if (::fstat(fd.get(), &st) != 0)
        throw PosixError(errno, "read", path);
    if (!S_ISREG(st.st_mode))
        throw PosixError(EINVAL, "read", path);
    // Someone else's file in our folder could hand us any records.
    if (st.st_uid != ::geteuid())
        throw TaskStoreError::invalidRecord(errnoMessage("read", path, EPERM));
    try {
        return decodeStateFile(fd.get(), path, kMaximumStateFileBytes);
    } catch (const PosixError& error) {
        if (error.error() == EFBIG)
            throw TaskStoreError::invalidRecord(error.what());
        throw;
    }
}

std::string readWhole(const std::string& path)
{
    std::string bytes;
    if (const int rc = readFile(path, bytes, kMaximumStateFileBytes); rc != 0)
        throw PosixError(rc, "read", path);
    return bytes;
}

// The recognition service's per-job folders, beside the store's own.
constexpr const char* kOCRJobs = "OCRJobs";
constexpr const char* kLeftoverNotCleared = "中断操作的临时文件未能清理，请手动删除 ";
constexpr std::size_t kMaximumManifestBytes = std::size_t(16) << 20;
constexpr const char* kStartupPassUnwritten =
    "磁盘空间不足，启动时的整理（如标记中断的识别）尚未保存；腾出空间后，下一次修改会一并保存：";

// Takes back what a killed import had moved into the task folder but never
// committed: each copy its list names that the committed record does not,
// while the file there is still that copy. The original stays where it was.
void takeBackUncommittedCopies(const std::string& root, int callFd,
                               const std::function<bool(const std::string&, const std::string&)>& named)
{
    UniqueFd manifest;
    std::string bytes;
    if (openBelowAt(callFd, attachment_text::kImportManifest, O_RDONLY | O_NONBLOCK, manifest) != 0
        || readAll(manifest.get(), bytes, kMaximumManifestBytes) != 0)
        return; // killed before the moves began
    try {
        const JsonObjectReader list = JsonObjectReader::parse(bytes);
        const std::string taskID = list.requireString("taskID");
        TaskStore::validateID(taskID);
        const JsonArrayReader files = list.requireArray("files");
        for (std::size_t i = 0; i < files.size(); ++i) {
            const JsonObjectReader file = files.objectAt(i);
            const std::string relative = file.requireString("path");
            if (named(taskID, relative))
                continue;
            const std::string below = std::string(store_layout::kTasks) + "/" + taskID + "/" + relative;
            UniqueFd folder;
            if (openBelow(root, durable_walk::parentPath(below), O_RDONLY | O_DIRECTORY, folder) != 0)
                continue;
            const std::string name = durable_walk::lastComponent(below);
            struct stat st {};
            if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
                || static_cast<std::int64_t>(st.st_dev) != file.requireInt("device")
                || static_cast<std::int64_t>(st.st_ino) != file.requireInt("inode"))
                continue; // not the copy this import moved there
            ::unlinkat(folder.get(), name.c_str(), 0);
        }
    } catch (const std::exception&) {
        // A list cut short by the kill: its moves had not begun.
    }
}

// An attachment import stages its copies in AttachmentImports/<call>, and a
// recognition job works in OCRJobs/<job>; both folders live as long as their
// call. What a killed process left there holds nothing anyone can use (the
// originals stay where they were, the task keeps its screenshot) and nothing
// else runs on this folder while the lock is ours, so it goes now, with the
// copies a killed import had already moved into a task folder uncommitted. A
// link in either folder's place is left alone: it is refused where the folder
// is used.
void clearInterruptedWork(const std::string& root, std::vector<std::string>& warnings,
                          const std::function<bool(const std::string&, const std::string&)>& named)
{
    for (const char* name : {attachment_text::kImportStaging, kOCRJobs}) {
        const std::string folderPath = root + "/" + name;
        UniqueFd folder;
        if (openBelow(root, name, O_RDONLY | O_DIRECTORY, folder) != 0)
            continue;
        const bool imports = std::string_view(name) == attachment_text::kImportStaging;
        try {
            for (const std::string& entry : durable_walk::listFolder(folder.get(), folderPath)) {
                UniqueFd call;
                if (imports && openBelowAt(folder.get(), entry, O_RDONLY | O_DIRECTORY, call) == 0)
                    takeBackUncommittedCopies(root, call.get(), named);
                durable_walk::removeEntryAt(folder.get(), entry, folderPath + "/" + entry);
            }
        } catch (const std::exception& error) {
            warnings.push_back(std::string(kLeftoverNotCleared) + name + "：" + error.what());
        }
    }
}

// Task ids with a copy in the store's trash: a removal committed after the copy
// was made, whose folder may still be in "Tasks".
std::set<std::string> removedTaskIDs(const std::string& root)
{
    std::set<std::string> ids;
    UniqueFd trash;
    if (openBelow(root, capture_text::kTrash, O_RDONLY | O_DIRECTORY, trash) != 0)
        return ids;
    constexpr std::size_t kSuffix = 37; // "-" + UUID
    try {
        for (const std::string& name : durable_walk::listFolder(trash.get(), root + "/" + capture_text::kTrash)) {
            if (name.size() > kSuffix && name[name.size() - kSuffix] == '-')
                ids.insert(name.substr(0, name.size() - kSuffix));
        }
    } catch (const std::exception&) {
        return {};
    }
    return ids;
}

// Whether the newest start-up report already holds exactly these warnings.
bool sameAsLastReport(const std::string& root, const std::vector<std::string>& warnings)
{
    UniqueFd folder;
    if (openBelow(root, store_layout::kRecovery, O_RDONLY | O_DIRECTORY, folder) != 0)
        return false;
    const std::string folderPath = root + "/" + store_layout::kRecovery;
    std::string newestAt;
    bool same = false;
    try {
        for (const std::string& name : durable_walk::listFolder(folder.get(), folderPath)) {
            if (!name.starts_with(store_layout::kReportPrefix) || !name.ends_with(".json"))
                continue;
            UniqueFd file;
            std::string bytes;
            if (openBelowAt(folder.get(), name, O_RDONLY | O_NONBLOCK, file) != 0
                || readAll(file.get(), bytes, kMaximumStateFileBytes) != 0)
                continue;
            std::optional<JsonObjectReader> report;
            try {
                report.emplace(JsonObjectReader::parse(bytes));
            } catch (const JsonDecodeError&) {
                continue; // a damaged report is no report
            }
            const std::string at = json_value::text(report->object(), "createdAt").value_or(std::string());
            if (at.empty() || at < newestAt)
                continue;
            newestAt = at;
            // No list at all reads as an empty one.
            const QJsonValue listed = report->object().value(QStringLiteral("warnings"));
            same = (listed.isArray() ? json_value::textList(listed) : std::vector<std::string>{}) == warnings;
        }
    } catch (const std::exception&) {
        return false;
    }
    return same;
}

} // namespace

void TaskStore::open()
{
    m_durable->check(m_root, m_root);
    const std::string tasks = path(store_layout::kTasks);
    const std::string incoming = path(store_layout::kIncoming);
    // Before creating them: a link in their place would have us create or
    // list folders elsewhere.
    m_durable->check(tasks, m_root);
    m_durable->check(incoming, m_root);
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
    clearInterruptedWork(m_root, m_loadWarnings, [this](const std::string& taskID, const std::string& relative) {
        return namesAttachment(taskID, relative);
    });
    reportLeftovers();
    // The same left-overs at every start would add the same report each time.
    if (!m_loadWarnings.empty() && !sameAsLastReport(m_root, m_loadWarnings))
        writeRecoveryReport();
}

void TaskStore::openExisting()
{
    const std::string file = stateFilePath();
    // Confirms a replacement the previous run left unflushed before reading it.
    m_durable->flushBelow(file, m_root, false);
    struct stat st {};
    AssignmentState decoded = readStateFileAt(m_root, kStateFileName, st);
    if (decoded.hostSnapshotFormatVersion && *decoded.hostSnapshotFormatVersion > kHostSnapshotFormatVersion)
        throw TaskStoreError::invalidRecord(store_text::kNewerFormat);
    if (decoded.schemaVersion != 1 && decoded.schemaVersion != 2)
        throw TaskStoreError::invalidRecord(store_text::kUnknownSchema);
    m_state = std::move(decoded);
    m_fileIdentity = FileIdentity::of(st);
    m_stateIsFile = true;
    m_recordsChecked = false;
    m_recordsSettled = false;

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
    try {
        commitState(next);
    } catch (const DurableFiles::Failure& failure) {
        // A full disk must not keep the store from opening: the file still
        // holds everything committed, and the pass goes out with the next write.
        if (failure.replaced() || (failure.error() != ENOSPC && failure.error() != EDQUOT))
            throw;
        keepPassUnwritten(std::move(next));
        m_loadWarnings.push_back(std::string(kStartupPassUnwritten) + failure.what());
    }
}

// The passed state becomes the store's state, not yet on disk: reads see it,
// and the next commit writes it even when it changes nothing more.
void TaskStore::keepPassUnwritten(AssignmentState passed)
{
    passed.schemaVersion = kSchemaVersion;
    passed.snapshotRevision = incrementCounter(passed.snapshotRevision.value_or(0));
    m_state = std::move(passed);
    m_stub.reset();
    m_stateIsFile = false;
    m_recordsChecked = false;
    m_recordsSettled = false;
    m_stateUnwritten = true;
}

// Only the records the pass changes are replaced in next; the others stay the
// opened state's own entries, so the commit after it looks at those alone.
void TaskStore::startupPass(AssignmentState& next) const
{
    next.schemaVersion = kSchemaVersion;
    next.hostSnapshotFormatVersion = kHostSnapshotFormatVersion;
    next.taskGroupingVersion = kTaskGroupingVersion;
    for (VeskRelation& relation : next.catalog.relations) {
        if (m_state.records.count(relation.sourceEventID))
            relation.historical = true;
    }
    std::vector<TaskRecord> changed;
    for (const auto& [id, record] : next.records) {
        const bool ungrouped = !record.taskGroupID;
        const bool interrupted = record.ocrStatus == ocr_status::kPending;
        if (!ungrouped && !interrupted)
            continue;
        TaskRecord r = record;
        if (ungrouped) {
            if (r.assignment && r.assignment->materialID)
                r.taskGroupID = "material:" + *r.assignment->materialID;
            else
                r.taskGroupID = "capture:" + r.id;
        }
        if (interrupted) {
            r.ocrStatus = ocr_status::kInterrupted;
            r.ocrError = store_text::kInterruptedOCR;
        }
        changed.push_back(std::move(r));
    }
    for (TaskRecord& r : changed) {
        const std::string id = r.id;
        next.records.insert_or_assign(id, std::move(r));
    }
    for (VeskRequester& requester : next.catalog.requesters) {
        if (requester.source == store_text::kLegacyRequesterSource)
            requester.source = kScreenshotNicknameSource;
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
            m_attachments->finishAttachmentDeletion(key);
        } catch (const std::exception& error) {
            m_loadWarnings.push_back(std::string(store_text::kDeletionUnfinished) + error.what());
        }
    }
}

bool TaskStore::namesAttachment(const std::string& taskID, const std::string& relativePath) const
{
    auto record = m_state.records.find(taskID);
    if (record == m_state.records.end())
        return false;
    for (const TaskBatch& batch : record->second.batches) {
        for (const TaskAttachment& attachment : batch.attachments) {
            if (attachment.relativePath == relativePath)
                return true;
        }
    }
    return false;
}

// Entries of "Incoming" and "Tasks" that no record names stay where they are,
// reported at every start: they may be a person's only copy. The one exception
// is the store's own committed removal: a task folder whose copy is already in
// the trash goes. A task's place taken by a link is reported as such and never
// followed.
void TaskStore::reportLeftovers()
{
    const std::string incoming = path(store_layout::kIncoming);
    UniqueFd staging;
    if (const int error = openBelow(m_root, store_layout::kIncoming, O_RDONLY | O_DIRECTORY, staging); error != 0)
        throw PosixError(error, "open", incoming);
    std::vector<std::string> staged = durable_walk::listFolder(staging.get(), incoming);
    std::sort(staged.begin(), staged.end());
    for (const std::string& name : staged)
        m_loadWarnings.push_back("未完成截图保留在 Incoming/" + name + "，可通过导入图片恢复。");
    // One readdir pass over the task folders: thousands of them, names only.
    const std::string tasks = path(store_layout::kTasks);
    UniqueFd folder;
    if (const int error = openBelow(m_root, store_layout::kTasks, O_RDONLY | O_DIRECTORY, folder); error != 0)
        throw PosixError(error, "open", tasks);
    std::vector<std::string> names = durable_walk::listFolder(folder.get(), tasks);
    std::sort(names.begin(), names.end());
    std::optional<std::set<std::string>> removed; // listed only when needed
    for (const std::string& name : names) {
        const auto st = durable_walk::statAt(folder.get(), name, tasks + "/" + name);
        const bool isFolder = st && S_ISDIR(st->st_mode);
        if (m_state.records.count(name) != 0) {
            // Anything else under a task's name is not its folder: left as it
            // is, so that nothing is made in its place or read through it.
            if (st && S_ISLNK(st->st_mode))
                m_loadWarnings.push_back("任务文件夹 Tasks/" + name + " 是符号链接，未跟随读取；请把任务文件夹放回原处。");
            else if (!isFolder)
                m_loadWarnings.push_back("任务文件夹 Tasks/" + name + " 不是文件夹，已原样保留；请把任务文件夹放回原处。");
            continue;
        }
        if (!removed)
            removed = removedTaskIDs(m_root);
        if (isFolder && removed->count(name) != 0) {
            try {
                durable_walk::removeEntryAt(folder.get(), name, tasks + "/" + name);
            } catch (const std::exception& error) {
                m_loadWarnings.push_back("已撤销任务的文件夹未能清理，请手动删除 Tasks/" + name + "：" + error.what());
            }
            continue;
        }
        m_loadWarnings.push_back("未提交文件保留在 Tasks/" + name + "，未自动创建重复记录。");
    }
}

void TaskStore::writeRecoveryReport()
{
    try {
        const std::string folder = path(store_layout::kRecovery);
        // The report is written by its path: a link in the folder's place
        // would put it elsewhere.
        m_durable->check(folder, m_root);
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
