// Final marks of attachments and the first half of the two-phase deletion of
// one attachment. The mark lives only in the layouts, keyed by the attachment,
// so it follows the attachment between versions and groups.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreActivity.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachmentText.h"

namespace corvane {

// Works on a copy of the state and commits it once at the end, so a refusal on the way leaves
// m_state as it was. The capture names the scope the mark is written to, the owner names the
// record that holds the attachment, and the two may differ.
void TaskStore::markAttachmentFinal(const TaskStoreAttachments::FinalMark& mark)
{
    const std::string& captureID = mark.captureID;
    const std::string& owner = mark.owner;
    const std::string& attachmentID = mark.attachmentID;
    std::lock_guard guard(m_lock);
    const TaskRecord capture = currentRecord(captureID);
    const TaskRecord holder = currentRecord(owner);
    // Owner and capture need only share a task group, but the attachment must belong to the owner
    // itself.
    if (capture.taskGroupKey() != holder.taskGroupKey() || !holder.findAttachment(attachmentID))
        throw TaskStoreError::invalidRecord(attachment_text::kNotInTask);

    // The mark as presented before this change. The first matching attachment decides; one that is
    // not presented, or is presented without a mark, counts as not final.
    bool shown = false;
    bool found = false;
    for (const PresentedVersion& version : m_attachments->presentedVersions(captureID)) {
        for (const PresentedAttachment& attachment : version.attachments) {
            if (!found && attachment.ownerCaptureID == owner && attachment.file.id == attachmentID) {
                found = true;
                shown = attachment.isFinal.value_or(false);
            }
        }
    }

    const std::string key = attachmentKey(owner, attachmentID);
    AssignmentState next = m_state;
    if (!next.attachmentVersionLayouts)
        next.attachmentVersionLayouts.emplace();
    // The key is removed from each layout first, so a mark left under another scope cannot
    // contradict the one written below.
    for (auto& [scope, layout] : *next.attachmentVersionLayouts) {
        if (layout.finalAttachments)
            layout.finalAttachments->erase(key);
    }
    // Creates the layout when the scope has none yet. A false mark is stored as an entry too, not
    // expressed by leaving the key out.
    AttachmentVersionLayout& layout = (*next.attachmentVersionLayouts)[m_attachments->versionScope(captureID)];
    if (!layout.finalAttachments)
        layout.finalAttachments.emplace();
    (*layout.finalAttachments)[key] = mark.isFinal;

    // Project activity moves only when the visible value changes: marking an already final
    // attachment as final still commits, but does not touch the project.
    if (mark.isFinal != shown) {
        auto record = m_state.records.find(captureID);
        if (record != m_state.records.end() && record->second.assignment && record->second.assignment->projectID)
            ProjectDisplayActivity::touch({*record->second.assignment->projectID}, next,
                                          nowMilliseconds(*m_clock));
    }
    commitState(std::move(next));
}

// Records the deletion as pending, commits that, and only then has it finished. The attachment
// pointer refers into the local copy holder, so it stays valid across the commit.
void TaskStore::deleteAttachment(const std::string& captureID, const std::string& owner,
                                 const std::string& attachmentID)
{
    std::lock_guard guard(m_lock);
    const TaskRecord capture = currentRecord(captureID);
    const TaskRecord holder = currentRecord(owner);
    const TaskAttachment* attachment = holder.findAttachment(attachmentID);
    if (capture.taskGroupKey() != holder.taskGroupKey() || !attachment)
        throw TaskStoreError::invalidRecord(attachment_text::kNotInTaskOrDeleted);
    // Only the original attachment is held back while recognition is pending; the record's other
    // attachments can still be deleted.
    const TaskAttachment* original = holder.originalAttachment();
    if (original && original->id == attachmentID && holder.ocrStatus == ocr_status::kPending)
        throw TaskStoreError::invalidRecord(attachment_text::kScreenshotRecognising);
    // The result is not used. The call stands before the state is copied, so if it throws, no
    // pending entry has been recorded.
    m_attachments->deletionFile(owner, attachment->relativePath);

    const std::string key = attachmentKey(owner, attachmentID);
    AssignmentState next = m_state;
    // Has to be read before the insertion below, after which the key would be found on a first
    // request as well.
    const bool alreadyPending = next.pendingAttachmentDeletions && next.pendingAttachmentDeletions->count(key);
    if (!next.pendingAttachmentDeletions)
        next.pendingAttachmentDeletions.emplace();
    next.pendingAttachmentDeletions->insert_or_assign(key, attachment->relativePath);
    if (!alreadyPending) {
        // A repeated request keeps the time of the first one.
        if (!next.pendingAttachmentActivity)
            next.pendingAttachmentActivity.emplace();
        next.pendingAttachmentActivity->insert_or_assign(key, nowMilliseconds(*m_clock));
    }
    commitState(std::move(next));
    // Runs after the commit, so the pending entry is already part of the committed state if this
    // step fails.
    m_attachments->finishAttachmentDeletion(key);
}

} // namespace corvane
