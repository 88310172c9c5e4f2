// Edits of the versions a task group shows: create, rename (plain and guarded
// by the baseline the user saw), delete with the attachments a version holds,
// and moving attachments between versions. Every edit checks the presented
// versions exactly as the user saw them before it changes anything, and
// commits once (a delete then finishes its file deletions).

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreActivity.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachmentText.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

#include <algorithm>

namespace corvane {

namespace {

// Creates the optional map and the scope's entry on demand, so a caller can write to the layout
// without checking for either. It takes the working copy rather than m_state: an entry made here
// reaches the store only when that copy goes through commitState.
AttachmentVersionLayout& groupLayout(AssignmentState& next, const std::string& scope)
{
    if (!next.attachmentVersionLayouts)
        next.attachmentVersionLayouts.emplace();
    return (*next.attachmentVersionLayouts)[scope];
}

// A missing name counts as an empty one and is refused like a name of blanks. The length is
// measured after trimming, so 100 characters with spaces around them pass and 101 do not.
std::string trimmedName(const std::optional<std::string>& name)
{
    const std::string trimmed = trimWhitespaceAndNewlines(name.value_or(""));
    if (trimmed.empty() || characterCount(trimmed) > attachment_text::kMaxVersionName)
        throw TaskStoreError::invalidRecord(attachment_text::kVersionNameLength);
    return trimmed;
}

} // namespace

std::string TaskStore::createAttachmentVersion(const std::string& captureID)
{
    std::lock_guard guard(m_lock);
    currentRecord(captureID);
    // Starting at -1 gives the first version sequence 0. The maximum is used instead of the list's
    // size because hidden deleted versions leave gaps: with 0 and 2 presented, the size would
    // repeat 2, while the maximum gives 3.
    std::int64_t largest = -1;
    for (const PresentedVersion& presented : m_attachments->presentedVersions(captureID))
        largest = std::max(largest, presented.sequence);
    AssignmentState next = m_state;
    AttachmentVersion version;
    version.id = newUuid();
    version.sequence = largest + 1;
    version.createdAt = nowMilliseconds(*m_clock);
    // The anchor decides where the version is shown: CombinedLayouts takes it only for the group
    // that holds this capture, whichever group key the layout is stored under.
    version.anchorCaptureID = captureID;
    groupLayout(next, m_attachments->versionScope(captureID)).versions.push_back(version);
    commitState(std::move(next));
    return version.id;
}

// Removes when the action says so and renames otherwise. Changes are made to a copy of the state,
// so a check that throws partway leaves m_state as it was.
void TaskStore::editAttachmentVersion(const AttachmentVersionEdit& edit)
{
    const std::string& captureID = edit.captureID;
    const std::string& versionID = edit.versionID;
    const std::optional<std::string>& name = edit.name;
    const bool del = edit.action == AttachmentVersionEdit::Action::remove;
    const std::optional<std::vector<std::string>>& expectedAttachmentIDs = edit.expectedAttachmentIDs;
    // renameAttachmentVersion calls in here with m_lock already held, so the lock has to stay one
    // that the same thread can take again.
    std::lock_guard guard(m_lock);
    currentRecord(captureID);
    const std::vector<PresentedVersion> presented = m_attachments->presentedVersions(captureID);
    const PresentedVersion* version = findVersion(presented, versionID);
    if (!version)
        throw TaskStoreError::invalidRecord(attachment_text::kVersionGone);
    const std::string scope = m_attachments->versionScope(captureID);
    const std::int64_t now = nowMilliseconds(*m_clock);
    // Reads the project from the committed record but writes the activity into the working copy,
    // so it is committed together with the edit. A capture without an assignment or project
    // touches nothing.
    auto touchProject = [&](AssignmentState& next) {
        auto record = m_state.records.find(captureID);
        if (record != m_state.records.end() && record->second.assignment && record->second.assignment->projectID)
            ProjectDisplayActivity::touch({*record->second.assignment->projectID}, next, now);
    };

    AssignmentState next = m_state;
    if (!del) {
        const std::string trimmed = trimmedName(name);
        // The old name is dropped under every group key, not just this one. When layouts are
        // combined the later key wins, so a name left under "b" would hide a new one written under
        // "a".
        if (next.attachmentVersionLayouts) {
            for (auto& [key, layout] : *next.attachmentVersionLayouts)
                if (layout.names)
                    layout.names->erase(versionID);
        }
        AttachmentVersionLayout& layout = groupLayout(next, scope);
        if (!layout.names)
            layout.names.emplace();
        (*layout.names)[versionID] = trimmed;
        // version->name may be a default name. Confirming it unchanged still stores it, which
        // fixes the name even if the version's position shifts later, but does not count as
        // project activity.
        if (version->name != trimmed)
            touchProject(next);
        commitState(std::move(next));
        return;
    }

    std::vector<std::pair<std::string, std::string>> doomed; // owner, attachment id
    std::set<std::string> keys;
    for (const PresentedAttachment& attachment : version->attachments) {
        // Source screenshots belong to the capture and are not deleted with the version.
        if (attachment.isCapture)
            continue;
        doomed.emplace_back(attachment.ownerCaptureID, attachment.file.id);
        keys.insert(attachmentKey(doomed.back().first, doomed.back().second));
    }
    // Compared as sets of attachment keys, so order and repeats in the caller's list do not
    // matter, but one attachment more or fewer refuses the delete. Without a list this check is
    // skipped.
    if (expectedAttachmentIDs
        && std::set<std::string>(expectedAttachmentIDs->begin(), expectedAttachmentIDs->end()) != keys)
        throw TaskStoreError::invalidRecord(attachment_text::kVersionAttachmentsChanged);

    std::vector<std::string> remembered;
    const std::string nowText = iso8601FromMilliseconds(now);
    for (const auto& [owner, attachmentID] : doomed) {
        // Looked up in next on each pass, because an earlier pass may have replaced the same
        // owner's record when it held several of the attachments.
        auto found = next.records.find(owner);
        const TaskAttachment* attachment = found == next.records.end() ? nullptr : found->second.findAttachment(attachmentID);
        const TaskAttachment* original = attachment ? found->second.originalAttachment() : nullptr;
        // The attachment must still exist, its owner must still be in this group, and it must not
        // be the owner's original.
        if (!attachment || found->second.taskGroupKey() != scope || (original && original->id == attachmentID))
            throw TaskStoreError::invalidRecord(attachment_text::kAttachmentIdentityChanged);
        m_attachments->deletionFile(owner, attachment->relativePath);
        const std::string key = attachmentKey(owner, attachmentID);
        if (!next.pendingAttachmentDeletions)
            next.pendingAttachmentDeletions.emplace();
        // The pending entry is committed together with the record that no longer lists the
        // attachment, so if the process ends before the file is dealt with, the state still names
        // its path.
        next.pendingAttachmentDeletions->insert_or_assign(key, attachment->relativePath);
        remembered.push_back(key);
        TaskRecord record = found->second;
        for (TaskBatch& batch : record.batches)
            std::erase_if(batch.attachments, [&id = attachmentID](const TaskAttachment& a) { return a.id == id; });
        record.updatedAt = nowText;
        // This overwrites the record that attachment and original point into, so neither may be
        // used after it.
        next.records.insert_or_assign(owner, std::move(record));
    }

    if (next.attachmentVersionLayouts) {
        for (auto& [key, layout] : *next.attachmentVersionLayouts) {
            std::erase_if(layout.versions, [&](const AttachmentVersion& v) { return v.id == versionID; });
            if (layout.names)
                layout.names->erase(versionID);
            // Dropping placements that target this version sends a screenshot moved here back to
            // the version of its own round.
            std::erase_if(layout.placements, [&](const auto& placement) { return placement.second == versionID; });
            if (layout.finalAttachments)
                for (const std::string& removed : remembered)
                    layout.finalAttachments->erase(removed);
        }
    }
    // Erasing the stored version is not enough: versions made from rounds are rebuilt on each
    // presentation. The mark hides them, and the capture IDs kept with it tie it to whichever
    // group holds one of those captures.
    AttachmentVersionLayout& layout = groupLayout(next, scope);
    if (!layout.deletedVersions)
        layout.deletedVersions.emplace();
    (*layout.deletedVersions)[versionID] = version->captureIDs;
    touchProject(next);
    commitState(std::move(next));

    // Runs only after the commit succeeded; a failed commit must not cost files that the records
    // still list.
    for (const std::string& key : remembered)
        m_attachments->finishAttachmentDeletion(key);
}

TaskStoreAttachments::VersionNameIntent TaskStore::attachmentVersionNameIntent(const std::string& captureID,
                                                                               const std::string& versionID)
{
    std::lock_guard guard(m_lock);
    const std::vector<PresentedVersion> presented = m_attachments->presentedVersions(captureID);
    const PresentedVersion* version = findVersion(presented, versionID);
    if (!version)
        throw TaskStoreError::invalidRecord(attachment_text::kVersionGoneReopen);
    // Name and revision are read under one lock and form the baseline for renameAttachmentVersion.
    // A state without a revision gives 0, which that method refuses.
    return {versionID, version->name, m_state.snapshotRevision.value_or(0)};
}

TaskStoreAttachments::VersionRename TaskStore::renameAttachmentVersion(const std::string& captureID,
                                                                       const std::string& versionID,
                                                                       const std::string& name,
                                                                       const std::string& expectedName,
                                                                       std::int64_t expectedRevision)
{
    // Held across the comparison and the edit, so no other change can come between them.
    std::lock_guard guard(m_lock);
    if (expectedRevision < 1 || characterCount(expectedName) > attachment_text::kMaxVersionName)
        throw TaskStoreError::invalidRecord(attachment_text::kRenameWithoutBaseline);
    const std::string trimmed = trimmedName(name);
    const std::string current = attachmentVersionNameIntent(captureID, versionID).name;
    // Tested before the baseline, so repeating a rename that already took effect reports no change
    // instead of a conflict over the newer revision.
    if (current == trimmed)
        return {versionID, false};
    // Both must match. With a baseline of revision 7 and a current revision of 8, the rename is
    // refused even if the name is still the expected one.
    if (m_state.snapshotRevision.value_or(0) != expectedRevision || current != expectedName)
        throw TaskStoreError::invalidRecord(attachment_text::kRenameConflict);
    editAttachmentVersion({.captureID = captureID, .versionID = versionID, .name = trimmed});
    return {versionID, true};
}

void TaskStore::moveVersionAttachments(const std::string& captureID, const std::string& owner,
                                       const std::vector<std::string>& attachmentIDs,
                                       const std::string& versionID)
{
    std::lock_guard guard(m_lock);
    const TaskRecord capture = currentRecord(captureID);
    const TaskRecord holder = currentRecord(owner);
    if (capture.taskGroupKey() != holder.taskGroupKey())
        throw TaskStoreError::invalidRecord(attachment_text::kNotInTask);
    const std::vector<PresentedVersion> presented = m_attachments->presentedVersions(captureID);
    const PresentedVersion* version = findVersion(presented, versionID);
    if (!version || attachmentIDs.empty())
        throw TaskStoreError::invalidRecord(attachment_text::kVersionOrAttachmentGone);
    // Every id is checked before the first placement is written, so one unknown id refuses the
    // whole move.
    for (const std::string& id : attachmentIDs)
        if (!holder.findAttachment(id))
            throw TaskStoreError::invalidRecord(attachment_text::kVersionOrAttachmentGone);

    AssignmentState next = m_state;
    const std::string scope = m_attachments->versionScope(captureID);
    // Called for its side effect: the loop below dereferences the optional map, which must exist
    // by then.
    groupLayout(next, scope);
    bool allShown = true;
    for (const std::string& id : attachmentIDs) {
        const std::string key = attachmentKey(owner, id);
        // As with names, a placement left under a later group key would override the new one.
        for (auto& [layoutKey, layout] : *next.attachmentVersionLayouts)
            layout.placements.erase(key);
        groupLayout(next, scope).placements[key] = versionID;
        const bool shown = std::any_of(version->attachments.begin(), version->attachments.end(),
                                       [&](const PresentedAttachment& attachment) {
                                           return attachment.ownerCaptureID == owner && attachment.file.id == id;
                                       });
        allShown = allShown && shown;
    }
    // The project is touched if at least one attachment was not yet in the target version. A move
    // that changes nothing visible is still committed, but is no activity.
    if (!allShown) {
        auto record = m_state.records.find(captureID);
        if (record != m_state.records.end() && record->second.assignment && record->second.assignment->projectID)
            ProjectDisplayActivity::touch({*record->second.assignment->projectID}, next,
                                          nowMilliseconds(*m_clock));
    }
    commitState(std::move(next));
}

} // namespace corvane
