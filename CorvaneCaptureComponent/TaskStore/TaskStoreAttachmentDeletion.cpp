// The two-phase attachment deletion's finishing half (also run by opening for
// requests a crash interrupted), the checked location of a managed attachment
// file, and the removal of an attachment from a state value.
//
// The walk to a managed file goes down from the store root through folder
// descriptors opened with O_DIRECTORY|O_NOFOLLOW, and the file is removed with
// unlinkat on its folder's descriptor, so a folder swapped for a link after the
// check can never redirect the removal.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "platform/Posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// The managed file reached by the walk: its folder's descriptor and its name.
struct ManagedFile {
    // Keeps the folder open for as long as this struct lives; the caller must hold it until the
    // removal is done.
    UniqueFd folder;
    // A single component, meaningful relative to the folder descriptor.
    std::string name;
    // Serves the path check and error messages; the removal does not go by it.
    std::string path;
};

// Walks root/"Tasks"/owner/relativePath without following a link; absent when
// something on the way does not exist.
std::optional<ManagedFile> walkToManagedFile(const std::string& root, const std::string& owner,
                                             const std::string& relativePath)
{
    // The owner becomes a folder name below, so it is checked before any path is built.
    TaskStore::validateID(owner);
    if (!isSafeAttachmentPath(relativePath))
        throw TaskStoreError::invalidAttachment(relativePath);
    std::vector<std::string> components{store_layout::kTasks, owner};
    // The added slash makes the relative path absolute for the split: "x/y.png" appends "x" and
    // "y.png" after "Tasks" and the owner.
    for (const std::string& piece : durable_walk::componentsBelow("/" + relativePath, "/"))
        components.push_back(piece);

    std::string location = root;
    // A missing root is an error, unlike a missing folder further down, which means the file is
    // absent.
    UniqueFd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) {
        // With O_DIRECTORY and O_NOFOLLOW together a link can fail with either code, so both get
        // the same refusal.
        if (errno == ELOOP || errno == ENOTDIR)
            throw TaskStoreError::invalidRecord(store_text::kAttachmentLink);
        throw PosixError(errno, "open", root);
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        location += "/" + components[i];
        std::optional<struct stat> st = durable_walk::statAt(folder.get(), components[i], location);
        if (!st)
            return std::nullopt;
        // Holds for the last component as well: a link in the file's place is refused, not
        // removed.
        if (S_ISLNK(st->st_mode))
            throw TaskStoreError::invalidRecord(store_text::kAttachmentLink);
        const bool last = i + 1 == components.size();
        // The file itself is not opened. Its parent's descriptor is handed over, which is what
        // unlinkat needs.
        if (last)
            return ManagedFile{std::move(folder), components[i], location};
        if (!S_ISDIR(st->st_mode))
            throw TaskStoreError::invalidRecord(store_text::kAttachmentFolder);
        // The entry may have changed since the stat above, so the flags test it again at the
        // moment of opening, and a folder that vanished in between counts as absent.
        UniqueFd next(::openat(folder.get(), components[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) {
            if (errno == ENOENT)
                return std::nullopt;
            if (errno == ELOOP || errno == ENOTDIR)
                throw TaskStoreError::invalidRecord(store_text::kAttachmentLink);
            throw PosixError(errno, "open", location);
        }
        folder = std::move(next);
    }
    return std::nullopt;
}

// Splits a key into owner and attachment ID. Empty pieces are dropped, so "a|b" and "|a||b" both
// give a and b, while "a" and "a|b|c" give nothing.
std::optional<std::pair<std::string, std::string>> splitAttachmentKey(const std::string& key)
{
    std::vector<std::string> pieces;
    // For "ab|c", of size 4, begin goes 0, 3, 5: "ab" and "c" are taken and 5 ends the loop.
    for (std::size_t begin = 0; begin <= key.size();) {
        std::size_t end = key.find('|', begin);
        if (end == std::string::npos)
            end = key.size();
        if (end > begin)
            pieces.push_back(key.substr(begin, end - begin));
        begin = end + 1;
    }
    if (pieces.size() != 2)
        return std::nullopt;
    return std::pair{pieces[0], pieces[1]};
}

} // namespace

// Gives the path of an existing managed file, or nothing when it is absent; links and unsafe paths
// throw. The descriptor closes on return, so finishAttachmentDeletion walks again rather than rely
// on this path.
std::optional<std::string> TaskStoreAttachments::deletionFile(const std::string& owner,
                                                              const std::string& relativePath) const
{
    const std::string& root = m_store.m_root;
    std::optional<ManagedFile> file = walkToManagedFile(root, owner, relativePath);
    if (!file)
        return std::nullopt;
    OCRDiagnostics::requireSafe(file->path, root, OCRDiagnostics::PathKind::file);
    return file->path;
}

// Changes the state passed in and leaves committing to the caller. An unknown owner or an unlisted
// attachment leaves it untouched, update time included.
void TaskStoreAttachments::removeAttachmentReference(const std::string& owner, const std::string& attachmentID,
                                                     AssignmentState& state) const
{
    auto found = state.records.find(owner);
    if (found == state.records.end())
        return;
    bool listed = false;
    for (const TaskBatch& batch : found->second.batches)
        for (const TaskAttachment& attachment : batch.attachments)
            listed = listed || attachment.id == attachmentID;
    if (!listed)
        return;
    // Edited as a copy and put back whole below.
    TaskRecord record = found->second;
    if (!record.originalAttachmentID) {
        // Deleting the first attachment must not turn another one into the screenshot.
        if (const TaskAttachment* original = record.originalAttachment())
            record.originalAttachmentID = original->id;
    }
    for (TaskBatch& batch : record.batches)
        std::erase_if(batch.attachments, [&](const TaskAttachment& a) { return a.id == attachmentID; });
    record.updatedAt = iso8601FromSeconds(m_store.m_clock->nowSeconds());
    state.records.insert_or_assign(owner, std::move(record));
    if (state.attachmentVersionLayouts) {
        const std::string key = attachmentKey(owner, attachmentID);
        // The key is erased from the layouts of all scopes; erasing one that is not there does
        // nothing.
        for (auto& [scope, layout] : *state.attachmentVersionLayouts) {
            layout.placements.erase(key);
            if (layout.finalAttachments)
                layout.finalAttachments->erase(key);
        }
    }
}

// Removes the file, syncs its folder, then commits a state without the reference and the pending
// entry. Because the entry stays until that commit, an interrupted run can be repeated, and a file
// already gone is no error.
void TaskStoreAttachments::finishAttachmentDeletion(const std::string& key)
{
    // A key that is not pending is refused, not taken as done: the caller would
    // otherwise report a deletion that never happened.
    if (!committed().pendingAttachmentDeletions || !committed().pendingAttachmentDeletions->count(key))
        throw TaskStoreError::invalidRecord(store_text::kBadDeletionKey);
    const std::string relativePath = committed().pendingAttachmentDeletions->at(key);
    const auto pieces = splitAttachmentKey(key);
    if (!pieces)
        throw TaskStoreError::invalidRecord(store_text::kBadDeletionKey);
    const auto& [owner, attachmentID] = *pieces;
    // The record, or the attachment in it, may be gone already; a refusal comes only if it is
    // still listed under another path.
    if (auto record = committed().records.find(owner); record != committed().records.end()) {
        for (const TaskBatch& batch : record->second.batches)
            for (const TaskAttachment& attachment : batch.attachments)
                if (attachment.id == attachmentID && attachment.relativePath != relativePath)
                    throw TaskStoreError::invalidRecord(store_text::kDeletionPathChanged);
    }

    if (std::optional<ManagedFile> file = walkToManagedFile(m_store.m_root, owner, relativePath)) {
        OCRDiagnostics::requireSafe(file->path, m_store.m_root, OCRDiagnostics::PathKind::file);
        // ENOENT means the file went between the walk and this call, which is the wanted result.
        if (::unlinkat(file->folder.get(), file->name.c_str(), 0) != 0 && errno != ENOENT)
            throw PosixError(errno, "unlink", file->path);
    }
    // Worked out from the stored path rather than the walk's result, because the sync is also
    // needed when an earlier run removed the file but stopped before syncing. It precedes the
    // commit: otherwise a crash could bring the file back with no pending entry left to remove it.
    const std::string folder = durable_walk::parentPath(
        standardizedFilePath(m_store.path(store_layout::kTasks) + "/" + owner + "/" + relativePath));
    m_store.m_durable->syncParents(folder, m_store.m_root);

    AssignmentState next = committed();
    removeAttachmentReference(owner, attachmentID, next);
    // Present in the copy, since the key was found in the committed state above.
    next.pendingAttachmentDeletions->erase(key);
    // An emptied map is stored as absent, as is the activity map below.
    if (next.pendingAttachmentDeletions->empty())
        next.pendingAttachmentDeletions.reset();
    std::optional<std::int64_t> requestedAt;
    if (next.pendingAttachmentActivity) {
        if (auto it = next.pendingAttachmentActivity->find(key); it != next.pendingAttachmentActivity->end()) {
            // Read before the erase, which invalidates the iterator.
            requestedAt = it->second;
            next.pendingAttachmentActivity->erase(it);
        }
        if (next.pendingAttachmentActivity->empty())
            next.pendingAttachmentActivity.reset();
    }
    // The request time is kept in milliseconds and passed on in seconds, 1500 becoming 1.5;
    // without a recorded time nothing is passed.
    m_store.commitState(std::move(next),
                        requestedAt ? std::optional<double>(static_cast<double>(*requestedAt) / 1000.0) : std::nullopt);
}

} // namespace corvane
