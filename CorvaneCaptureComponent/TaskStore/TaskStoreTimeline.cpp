// Timeline attachments: any attachment of any capture of the task, resolved
// for opening (always the managed copy), revealing and trashing (the outside
// original when the import recorded one and it still checks out).

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Posix.h"
#include "platform/Trash.h"
#include "platform/Uuid.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace corvane {

namespace {

using OpenCase = TimelineAttachmentOpenError::Case;

// Resolves a timeline attachment to a file after checking that the viewed capture and the owning
// capture share a task. Opening yields a path to the managed copy, while the lookup for revealing
// and trashing yields the attachment with the identity of its file. Trashing runs that lookup
// again, compares the identity token with the caller's, moves the file and only then drops the
// reference and commits. The three TaskStore methods hold m_lock throughout, and belongsToHostTask
// serves opening when the two captures carry different group keys.
bool belongsToHostTask(const std::string& groupKey, const std::string& hostTask, const AssignmentState& state)
{
    using namespace attachment_text;
    if (groupKey == kHostPrefix + hostTask)
        return true;
    const std::string capturePrefix = capture_text::kCaptureGroupPrefix;
    // A capture group is decided here alone: a key ending in c1 after the prefix matches only
    // kHostCapturePrefix plus c1, and the material rules are not tried.
    if (groupKey.starts_with(capturePrefix))
        return hostTask == kHostCapturePrefix + groupKey.substr(capturePrefix.size());
    const std::string materialPrefix = capture_text::kMaterialGroupPrefix;
    if (groupKey.starts_with(materialPrefix)) {
        const std::string material = groupKey.substr(materialPrefix.size());
        if (hostTask == kHostMaterialPrefix + material)
            return true;
        // A host task whose own name does not carry the material can still be tied to it through
        // the hostMaterials map.
        if (state.hostMaterials) {
            auto mapped = state.hostMaterials->find(hostTask);
            return mapped != state.hostMaterials->end() && mapped->second == material;
        }
    }
    return false;
}

// The store's own area: the root's parent when the root is the component's folder.
std::string ownArea(const std::string& root)
{
    // For a root /data/X with X equal to kComponentFolder the area is /data, so files beside the
    // component's folder also count as the store's own.
    return durable_walk::lastComponent(root) == attachment_text::kComponentFolder ? durable_walk::parentPath(root)
                                                                                  : root;
}

} // namespace

std::string TaskStoreAttachments::managedPath(const std::string& owner, const TaskAttachment& attachment) const
{
    return m_store.path(std::string(store_layout::kTasks) + "/" + owner + "/" + attachment.relativePath);
}

// Throws kFileChanged unless path still opens as the regular file that identity describes,
// compared by device, inode and birth time.
void attachment_files::moveToTrashIfUnchanged(const std::string& path, const AttachmentFileIdentity& identity,
                                              Trash& trash)
{
    // O_NOFOLLOW makes a symbolic link in the last position fail to open, and O_NONBLOCK keeps a
    // FIFO without a writer from blocking the call.
    UniqueFd fd(retryEintr([&] { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); }));
    if (!fd.valid())
        throw TaskStoreError::invalidRecord(attachment_text::kFileChanged);
    struct stat st {};
    const std::optional<corvane::FileIdentity> now = fileIdentity(fd.get());
    // Birth time is one count of nanoseconds: 2 s and 5 ns give 2000000005. Where none is
    // available it is 0, and the identity must hold 0 as well to match.
    std::int64_t birth = now && now->hasBirthTime ? now->birthSeconds * 1000000000 + now->birthNanoseconds : 0;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || !now
        || std::to_string(now->device) != identity.device || std::to_string(now->inode) != identity.inode
        || std::to_string(birth) != identity.birth)
        throw TaskStoreError::invalidRecord(attachment_text::kFileChanged);
    trash.moveToTrash(path);
}

std::string TaskStore::timelineAttachmentForOpen(const std::string& captureID, const std::string& owner,
                                                 const std::string& attachmentID) const
{
    std::lock_guard guard(m_lock);
    const TimelineAttachmentOpenError notInTask(OpenCase::notInTask);
    auto viewed = m_state.records.find(captureID);
    auto holder = m_state.records.find(owner);
    if (viewed == m_state.records.end() || holder == m_state.records.end())
        throw notInTask;
    // The owner has to be a UUID because it becomes a folder name in the path built below.
    if (m_mirror.excludedHostCaptureIDs.count(captureID)
        || !m_assignment->assignmentMembers(captureID).count(owner) || !isUuid(owner))
        throw notInTask;
    const std::string key = attachmentKey(owner, attachmentID);
    if (m_state.pendingAttachmentDeletions && m_state.pendingAttachmentDeletions->count(key))
        throw notInTask;
    const TaskAttachment* attachment = holder->second.findAttachment(attachmentID);
    if (!attachment)
        throw notInTask;
    const std::string viewedGroup = viewed->second.taskGroupKey();
    const std::string ownerGroup = holder->second.taskGroupKey();
    // Different group keys are accepted only when the mirror places both captures in the same host
    // task and each key also belongs to that task; membership alone is not enough.
    if (viewedGroup != ownerGroup) {
        auto a = m_mirror.hostTaskMembership.find(captureID);
        auto b = m_mirror.hostTaskMembership.find(owner);
        if (a == m_mirror.hostTaskMembership.end() || b == m_mirror.hostTaskMembership.end() || a->second != b->second
            || !belongsToHostTask(viewedGroup, a->second, m_state)
            || !belongsToHostTask(ownerGroup, a->second, m_state))
            throw notInTask;
    }
    if (!isSafeAttachmentPath(attachment->relativePath))
        throw TimelineAttachmentOpenError(OpenCase::unsafe);
    // For attachments/a.png the list becomes kTasks, owner, attachments, a.png. The added slash
    // turns the relative path into one that lies below "/".
    std::vector<std::string> components{store_layout::kTasks, owner};
    for (const std::string& piece : durable_walk::componentsBelow("/" + attachment->relativePath, "/"))
        components.push_back(piece);
    try {
        return TimelineAttachmentOpenError::readableURL(m_root, components);
    } catch (const TimelineAttachmentOpenError& failure) {
        // A missing file is reported as inTrash when the trash holds one that came from this
        // managed path; other failures pass on unchanged.
        if (failure.kind() == OpenCase::missing
            && m_trash->holdsFileFrom(m_attachments->managedPath(owner, *attachment)))
            throw TimelineAttachmentOpenError(OpenCase::inTrash);
        throw;
    }
}

TaskStore::TimelineAttachment TaskStore::timelineAttachment(const TaskStoreAttachments::TimelineAttachmentLookup& lookup)
{
    const std::string& captureID = lookup.captureID;
    const std::string& owner = lookup.owner;
    const std::string& attachmentID = lookup.attachmentID;
    std::lock_guard guard(m_lock);
    const TaskRecord viewed = currentRecord(captureID);
    const TaskRecord holder = currentRecord(owner);
    // Points into holder, so holder must live until the return has copied the attachment.
    const TaskAttachment* attachment = holder.findAttachment(attachmentID);
    // Stricter than opening: the group keys must be equal, with no fallback to a shared host task.
    if (viewed.taskGroupKey() != holder.taskGroupKey() || !attachment)
        throw TaskStoreError::invalidRecord(attachment_text::kNotInTaskOrDeleted);
    // These refusals apply to trashing only; a lookup for revealing goes on for the source
    // screenshot and for an attachment awaiting deletion.
    if (lookup.forTrash) {
        const TaskAttachment* original = holder.originalAttachment();
        if (original && original->id == attachmentID)
            throw TaskStoreError::invalidRecord(attachment_text::kSourceScreenshotKept);
        if (m_state.pendingAttachmentDeletions
            && m_state.pendingAttachmentDeletions->count(attachmentKey(owner, attachmentID)))
            throw TaskStoreError::invalidRecord(attachment_text::kDeletionUnderway);
    }
    if (!attachment->externalOriginal) {
        const std::optional<std::string> file = m_attachments->deletionFile(owner, attachment->relativePath);
        std::optional<AttachmentFileIdentity> identity;
        if (file)
            identity = AttachmentFileIdentity::read(*file, false);
        // The trash is asked before a missing identity is reported, so a trashed file gives
        // inTrash rather than kFileGone.
        if (!file && m_trash->holdsFileFrom(m_attachments->managedPath(owner, *attachment)))
            throw TaskStoreError::inTrash(attachment_text::kFileInTrash);
        if (!identity)
            throw TaskStoreError::invalidRecord(attachment_text::kFileGone);
        return {*attachment, *identity};
    }
    const AttachmentFileIdentity& outside = *attachment->externalOriginal;
    struct stat st {};
    // lstat looks at the link itself, so a dangling link does not count as gone. Only ENOENT does;
    // after another error, such as EACCES, the check below decides.
    const bool outsideGone = ::lstat(outside.path.c_str(), &st) != 0 && errno == ENOENT;
    if (outsideGone && m_trash->holdsFileFrom(outside.path))
        throw TaskStoreError::inTrash(attachment_text::kFileInTrash);
    // The recorded original must lie outside the store's own area, and its identity read now must
    // equal the recorded one.
    if (!outside.isOutside(ownArea(m_root)) || AttachmentFileIdentity::read(outside.path, true) != outside)
        throw TaskStoreError::invalidRecord(attachment_text::kOriginalUnverifiable);
    return {*attachment, outside};
}

void TaskStore::trashTimelineAttachment(const std::string& captureID, const std::string& owner,
                                        const std::string& attachmentID, const std::string& expected,
                                        const TrashMove& move)
{
    // timelineAttachment takes m_lock again on the same thread, so the mutex has to be recursive.
    std::lock_guard guard(m_lock);
    const TimelineAttachment found =
        timelineAttachment({.captureID = captureID, .owner = owner, .attachmentID = attachmentID, .forTrash = true});
    // A file whose identity token differs from the one the caller holds is left where it is.
    if (found.identity.token() != expected)
        throw TaskStoreError::invalidRecord(attachment_text::kFileChanged);
    // The move precedes the state change: if it throws, the record still lists the attachment. A
    // supplied move replaces the built-in trash step and receives just the path.
    if (move)
        move(found.identity.path);
    else
        attachment_files::moveToTrashIfUnchanged(found.identity.path, found.identity, *m_trash);

    AssignmentState next = m_state;
    m_attachments->removeAttachmentReference(owner, attachmentID, next);
    try {
        commitState(std::move(next), m_clock->nowSeconds());
    } catch (const std::exception&) {
        // The move has already been made by now, so a failed commit is reported as inTrash with
        // its own text instead of the original error.
        throw TaskStoreError::inTrash(attachment_text::kTrashedUnconfirmed);
    }
}

} // namespace corvane
