// Bringing a screenshot into the store as a new capture task, taking one out
// again, and the attachment primitives every other attachment operation uses.
//
// Creation stages the task in "Incoming/<id>" so a crash never leaves a half
// task in "Tasks": the screenshot is copied and flushed, "task.json" written,
// the folder flushed and then moved into place in one rename, and only then is
// the record committed. A refused commit takes the moved folder away again; a
// folder a crash leaves in either place is reported at opening.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskFileCopy.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace corvane {

namespace fs = std::filesystem;
using namespace capture_text;

namespace {

bool anythingAt(const std::string& path)
{
    return DurableFiles::metadata(path).has_value();
}

// Removes a staging or task folder after a failure; errors are ignored.
void removeQuietly(const std::string& folder)
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Length in bytes of the UTF-8 sequence that starts with lead.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1; // a stray byte counts alone
}

} // namespace

std::string attachment_files::safeAttachmentName(std::string_view name)
{
    constexpr std::size_t kLimit = 180;
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(name[i])), name.size() - i);
        if (out.size() + length > kLimit)
            break;
        const char c = name[i];
        if (length == 1 && (c == ':' || c == '\\' || c == '/'))
            out.push_back('_');
        else
            out.append(name.substr(i, length));
        i += length;
    }
    return out.empty() ? kFallbackAttachmentName : out;
}

TaskAttachment attachment_files::copyAttachment(const std::string& source, const std::string& folder,
                                                const std::string& addedAt)
{
    const std::string name = durable_walk::lastComponent(source);
    if (source.empty() || source.front() != '/')
        throw TaskStoreError::notRegularFile(name);
    // Checked before anything is created; copyFileExclusively checks again on
    // the descriptor it reads from.
    struct stat st {};
    if (::lstat(source.c_str(), &st) != 0)
        throw PosixError(errno, "stat", source);
    if (!S_ISREG(st.st_mode))
        throw TaskStoreError::notRegularFile(name);

    TaskAttachment attachment;
    attachment.id = newUuid();
    attachment.name = name;
    const std::string stored = attachment.id + "-" + safeAttachmentName(name);
    attachment.relativePath = std::string(kAttachments) + "/" + stored;
    attachment.addedAt = addedAt;

    const std::string attachments = folder + "/" + kAttachments;
    std::error_code error;
    fs::create_directories(attachments, error);
    if (error)
        throw PosixError(error.value(), "mkdir", attachments);
    copyFileExclusively(source, attachments + "/" + stored);
    return attachment;
}

std::string TaskStore::attachmentURL(const TaskAttachment& attachment, const std::string& taskID) const
{
    if (!isUuid(taskID) || !isSafeAttachmentPath(attachment.relativePath))
        return path(kUnavailableAttachment);
    return path(std::string(store_layout::kTasks) + "/" + taskID + "/" + attachment.relativePath);
}

TaskRecord TaskStore::createCapture(const TaskStoreCaptures::NewCapture& capture)
{
    const std::string& imagePath = capture.imagePath;
    const std::string& id = capture.id;
    const double capturedAt = capture.capturedAt;
    std::lock_guard guard(m_lock);
    TaskStore::validateID(id);
    const std::string taskFolder = path(std::string(store_layout::kTasks) + "/" + id);
    const std::string staging = path(std::string(store_layout::kIncoming) + "/" + id);
    if (anythingAt(taskFolder) || m_state.records.count(id) || anythingAt(staging))
        throw TaskStoreError::duplicateTask(id);
    // "Incoming" or "Tasks" swapped for a link since opening: nothing is made there.
    m_durable->check(staging, m_root);
    m_durable->check(taskFolder, m_root);
    if (::mkdir(staging.c_str(), 0755) != 0)
        throw PosixError(errno, "mkdir", staging);

    bool moved = false;
    const std::uint64_t adoptedBefore = m_adoptedCommits;
    try {
        const std::int64_t capturedAtMs = millisecondsFromSeconds(capturedAt);
        const std::string created = iso8601FromMilliseconds(capturedAtMs);
        TaskAttachment screenshot = attachment_files::copyAttachment(imagePath, staging, created);

        const std::int64_t seq = incrementCounter(m_state.sequence);
        bool clockWarning = false;
        if (!capture.simulated) {
            for (const auto& [otherID, other] : m_state.records) {
                if (other.assignment && other.assignment->capturedAt > capturedAtMs + 1000) {
                    clockWarning = true;
                    break;
                }
            }
        }
        screenshot.eventSeq = seq;
        screenshot.anchorCaptureID = id;

        TaskRecord record;
        record.id = id;
        record.createdAt = created;
        record.updatedAt = created;
        record.taskGroupID = kCaptureGroupPrefix + id;
        TaskBatch batch;
        batch.id = newUuid();
        batch.name = kFirstBatchName;
        batch.createdAt = created;
        batch.attachments.push_back(std::move(screenshot));
        record.batches.push_back(std::move(batch));
        record.assignment = CaptureAssignment::forNewCapture(capturedAtMs, seq,
                                                             localTimeZoneOffsetSeconds(capturedAtMs), clockWarning);

        writeRecord(record, staging);
        // The staged folder is complete on disk before it becomes a task folder.
        m_durable->syncTree(staging, m_root);
        if (const int rc = renameNoReplace(staging, taskFolder); rc != 0)
            throw PosixError(rc, "rename", staging);
        moved = true;
        m_durable->syncParents(durable_walk::parentPath(taskFolder), m_root);
        m_durable->syncParents(durable_walk::parentPath(staging), m_root);

        commit(record);
        return m_state.records.at(id);
    } catch (...) {
        removeQuietly(staging); // gone already after a successful move
        // Unless the commit adopted a state that names it, the moved folder is
        // this import's unfinished work.
        if (moved && m_adoptedCommits == adoptedBefore)
            removeQuietly(taskFolder);
        throw;
    }
}

void TaskStore::undo(const std::string& id)
{
    std::lock_guard guard(m_lock);
    currentRecord(id);

    const std::string trash = path(kTrash);
    std::error_code error;
    fs::create_directories(trash, error);
    if (error)
        throw PosixError(error.value(), "mkdir", trash);
    const std::string taskFolder = path(std::string(store_layout::kTasks) + "/" + id);
    const std::string copy = trash + "/" + id + "-" + newUuid();
    // A task folder that is a link would be copied as the link, and the
    // record written through it into the folder it points to.
    m_durable->check(taskFolder, m_root);
    m_durable->check(copy, m_root);
    fs::copy(taskFolder, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error)
        throw PosixError(error.value(), "copy", taskFolder);

    // The copy's record is the one the state holds, in the plain encoder's form.
    std::string recordJson = "null";
    if (auto it = m_state.records.find(id); it != m_state.records.end())
        recordJson = json::encode(it->second);
    writeFileReplacing(copy + "/" + store_layout::kTaskFile, recordJson);
    m_durable->syncTree(copy, m_root);
    m_durable->syncParents(trash, m_root);

    AssignmentState next = m_state;
    next.records.erase(id);
    if (next.captureMaterialAssignmentReceipts) {
        auto& receipts = *next.captureMaterialAssignmentReceipts;
        std::erase_if(receipts, [&](const auto& entry) { return entry.second.target.captureIDs.count(id) > 0; });
    }
    if (next.captureWorkflowBaselines) {
        auto& baselines = *next.captureWorkflowBaselines;
        std::erase_if(baselines,
                      [&](const auto& entry) { return entry.first == id || entry.second.statuses.count(id) > 0; });
    }
    commitState(std::move(next), m_clock->nowSeconds());
    removeQuietly(taskFolder);
}

} // namespace corvane
