// The finishing half of the two-phase attachment deletion, which the store's
// opening runs for requests a crash interrupted, and the checked location of a
// managed attachment file.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "platform/Posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

std::optional<std::string> TaskStore::deletionFile(const std::string& owner, const std::string& relativePath) const
{
    validateID(owner);
    if (!isSafeAttachmentPath(relativePath))
        throw TaskStoreError::invalidAttachment(relativePath);
    std::vector<std::string> components{store_layout::kTasks, owner};
    for (const std::string& piece : durable_walk::componentsBelow("/" + relativePath, "/"))
        components.push_back(piece);
    std::string location = m_root;
    for (std::size_t i = 0; i < components.size(); ++i) {
        location += "/" + components[i];
        struct stat st {};
        if (::lstat(location.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return std::nullopt;
            throw PosixError(errno, "lstat", location);
        }
        if (S_ISLNK(st.st_mode))
            throw TaskStoreError::invalidRecord(store_text::kAttachmentLink);
        if (i + 1 < components.size() && !S_ISDIR(st.st_mode))
            throw TaskStoreError::invalidRecord(store_text::kAttachmentFolder);
    }
    OCRDiagnostics::requireSafe(location, m_root, false);
    return location;
}

void TaskStore::removeAttachmentReference(const std::string& owner, const std::string& attachmentID,
                                          AssignmentState& state) const
{
    auto found = state.records.find(owner);
    if (found == state.records.end())
        return;
    TaskRecord record = found->second;
    bool listed = false;
    for (const TaskBatch& batch : record.batches)
        for (const TaskAttachment& attachment : batch.attachments)
            listed = listed || attachment.id == attachmentID;
    if (!listed)
        return;
    if (!record.originalAttachmentID) {
        // Deleting the first attachment must not turn another one into the screenshot.
        if (const TaskAttachment* original = record.originalAttachment())
            record.originalAttachmentID = original->id;
    }
    for (TaskBatch& batch : record.batches) {
        std::erase_if(batch.attachments, [&](const TaskAttachment& a) { return a.id == attachmentID; });
    }
    record.updatedAt = iso8601FromSeconds(m_clock->nowSeconds());
    state.records.insert_or_assign(owner, std::move(record));
    if (state.attachmentVersionLayouts) {
        const std::string key = attachmentKey(owner, attachmentID);
        for (auto& [scope, layout] : *state.attachmentVersionLayouts) {
            layout.placements.erase(key);
            if (layout.finalAttachments)
                layout.finalAttachments->erase(key);
        }
    }
}

void TaskStore::finishAttachmentDeletion(const std::string& key)
{
    std::lock_guard guard(m_lock);
    // A key that is not pending is refused, not taken as done: the caller would
    // otherwise report a deletion that never happened.
    if (!m_state.pendingAttachmentDeletions || !m_state.pendingAttachmentDeletions->count(key))
        throw TaskStoreError::invalidRecord(store_text::kBadDeletionKey);
    const std::string relativePath = m_state.pendingAttachmentDeletions->at(key);
    std::vector<std::string> pieces;
    for (std::size_t begin = 0; begin <= key.size();) {
        std::size_t end = key.find('|', begin);
        if (end == std::string::npos)
            end = key.size();
        if (end > begin)
            pieces.push_back(key.substr(begin, end - begin));
        begin = end + 1;
    }
    if (pieces.size() != 2)
        throw TaskStoreError::invalidRecord(store_text::kBadDeletionKey);
    const std::string& owner = pieces[0];
    const std::string& attachmentID = pieces[1];
    if (auto record = m_state.records.find(owner); record != m_state.records.end()) {
        for (const TaskBatch& batch : record->second.batches)
            for (const TaskAttachment& attachment : batch.attachments)
                if (attachment.id == attachmentID && attachment.relativePath != relativePath)
                    throw TaskStoreError::invalidRecord(store_text::kDeletionPathChanged);
    }

    if (std::optional<std::string> file = deletionFile(owner, relativePath)) {
        if (::unlink(file->c_str()) != 0 && errno != ENOENT)
            throw PosixError(errno, "unlink", *file);
    }
    const std::string folder = durable_walk::parentPath(
        standardizedFilePath(path(store_layout::kTasks) + "/" + owner + "/" + relativePath));
    m_durable->syncParents(folder, m_root);

    AssignmentState next = m_state;
    removeAttachmentReference(owner, attachmentID, next);
    next.pendingAttachmentDeletions->erase(key);
    if (next.pendingAttachmentDeletions->empty())
        next.pendingAttachmentDeletions.reset();
    std::optional<std::int64_t> requestedAt;
    if (next.pendingAttachmentActivity) {
        if (auto it = next.pendingAttachmentActivity->find(key); it != next.pendingAttachmentActivity->end()) {
            requestedAt = it->second;
            next.pendingAttachmentActivity->erase(it);
        }
        if (next.pendingAttachmentActivity->empty())
            next.pendingAttachmentActivity.reset();
    }
    commitState(std::move(next),
                requestedAt ? std::optional<double>(static_cast<double>(*requestedAt) / 1000.0) : std::nullopt);
}

} // namespace corvane
