#pragma once
// The attachments part of the store: the steps the attachment operations
// (import, versions and their edits, timeline attachments, final marks and
// deletion) share: how a capture's attachments are grouped into presented
// versions, and where a managed file to delete lies, which expect the store's
// lock held; and, in attachment_files below, the file and name steps, which
// need neither. User texts: TaskStoreAttachmentText.h. Refusals are
// TaskStoreError::invalidRecord.
//
// A transaction hands it out (attachments()), so holding one means holding the
// lock; a LockedView gives only its const members. Owned by the store; the
// reference lives as long as the transaction that gave it. Failures are those
// of TaskStore.h.
//
// The group's parameter and result types are declared here too; TaskStore.h
// includes this header (never the other way round), so a caller of the part
// includes TaskStore.h as well.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/HostMirror.h"
#include "CorvaneCaptureComponent/TaskStore/PresentedVersion.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "platform/Trash.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TaskStore;

class TaskStoreAttachments {
public:
    TaskStoreAttachments(const TaskStoreAttachments&) = delete;
    TaskStoreAttachments& operator=(const TaskStoreAttachments&) = delete;

    // ---- what the group's operations take and answer ----
    // The outcome of one attachment import; never stored.
    struct AttachmentImportResult {
        TaskRecord record;
        std::vector<std::string> failures;
        std::vector<std::string> failedPaths;
        std::string operationID;
        std::string anchorCaptureID;
        std::vector<std::string> importedAttachmentIDs;
    };
    // One attachment import: the files (paths as given) joining taskID under
    // operationID, received at receivedAt (seconds since 1970).
    // automaticScreenshot: a screenshot taken for the task, placed in the
    // version of its round. targetVersionID: the version the files go to.
    // originals: identities of outside originals keyed by the path as given.
    // fromNativePicker: paths the user chose, whose identities are read here.
    struct AttachmentImport {
        std::string taskID{};
        std::vector<std::string> paths{};
        double receivedAt = 0;
        std::string operationID{};
        bool automaticScreenshot = false;
        std::optional<std::string> targetVersionID{};
        std::map<std::string, AttachmentFileIdentity> originals{};
        bool fromNativePicker = false;
    };
    // A rename of a presented version to name, or its deletion with its
    // non-screenshot attachments, which must be exactly expectedAttachmentIDs
    // (keys) when given.
    struct AttachmentVersionEdit {
        enum class Action { rename, remove };
        std::string captureID{};
        std::string versionID{};
        Action action = Action::rename;
        std::optional<std::string> name{};
        std::optional<std::vector<std::string>> expectedAttachmentIDs{};
    };
    // The baseline of a guarded rename: the version's name as presented now
    // and the state's revision.
    struct VersionNameIntent {
        std::string versionID;
        std::string name;
        std::int64_t expectedRevision = 0;
    };
    // What a guarded rename did: changed is false when the name was already
    // the asked one. A rename whose baseline no longer holds is refused.
    struct VersionRename {
        std::string versionID;
        bool changed = false;
    };
    // Timeline attachments.
    struct TimelineAttachment {
        TaskAttachment file;
        AttachmentFileIdentity identity;
    };
    using TrashMove = std::function<void(const std::string& path)>;
    // One attachment of owner seen from the timeline of captureID; forTrash
    // when it is about to go to the Trash (the source screenshot and an
    // attachment being deleted are refused then).
    struct TimelineAttachmentLookup {
        std::string captureID{};
        std::string owner{};
        std::string attachmentID{};
        bool forTrash = false;
    };
    // The final mark of owner's attachment seen from the group of captureID.
    struct FinalMark {
        std::string captureID{};
        std::string owner{};
        std::string attachmentID{};
        bool isFinal = false;
    };

    // ---- members, each expecting the lock held ----
    // The presented versions of a capture as the task payload shows them:
    // one implicit version per round of its deliverable that holds it, else one
    // for the capture alone, through versionedBatches. Empty without record or
    // assignment.
    // rule: where the rounds rule's answers come from (the same answers the
    // store's rules give, kept by a caller presenting many groups).
    std::vector<PresentedVersion> presentedVersions(const std::string& captureID,
                                                    const TaskStoreAssignment::RoundsRule& rule = {}) const;
    // Completes one pending deletion (key "owner|attachment") and commits;
    // every step tolerates its effect being there already.
    void finishAttachmentDeletion(const std::string& key);

    // Drops one attachment from a state value; never fails.
    void removeAttachmentReference(const std::string& owner, const std::string& attachmentID,
                                   AssignmentState& state) const;
    // The layout key of a capture: its group key, or "capture:" + id without record.
    std::string versionScope(const std::string& captureID) const;
    // The presented versions of the capture's group from its implicit versions
    // (batches) and every layout, with final marks (reads only).
    std::vector<PresentedVersion> versionedBatches(const std::string& captureID,
                                                   std::vector<PresentedVersion> batches) const;
    // The rounds a task's payload is made of: its deliverable's rounds when one
    // holds the task (inRound), else one round of the task alone. Rounds
    // without captures are left out.
    std::vector<MaterialRound> payloadRounds(const TaskRecord& record, bool& inRound,
                                             const TaskStoreAssignment::RoundsRule& rule = {}) const;
    // One implicit version per round, with the attachments of its captures
    // sorted by event time and sequence, without final marks.
    std::vector<PresentedVersion> roundBatches(const std::vector<MaterialRound>& rounds) const;
    // The checked location of a managed attachment file, absent when it (or a
    // folder on its way) does not exist.
    std::optional<std::string> deletionFile(const std::string& owner, const std::string& relativePath) const;
    // Where the attachment's managed copy belongs (its path need not be safe).
    std::string managedPath(const std::string& owner, const TaskAttachment& attachment) const;

private:
    friend class TaskStore;
    explicit TaskStoreAttachments(TaskStore& store) : m_store(store) {}

    // An attachment import's stages.
    class AttachmentImportRun;

    // The committed state and the host mirror (defined in TaskStore.h).
    inline const AssignmentState& committed() const;
    inline const HostMirror& mirror() const;

    TaskStore& m_store;
};

// Files and names: pure steps, no lock, no part; any thread.
namespace attachment_files {
// Copies a regular file (no link) into folder/"attachments" under a new
// attachment id + "-" + its safe name. Touches only source and folder.
TaskAttachment copyAttachment(const std::string& source, const std::string& folder, const std::string& addedAt);
// The stored file name's part after the id: ":" "\" "/" as "_", at most 180
// UTF-8 bytes cut at a scalar boundary, "attachment" when empty.
std::string safeAttachmentName(std::string_view name);
// Default name of the version at a 0-based position: "初稿", "第一版" ...
// "第十版", then "第11版".
std::string attachmentVersionName(std::int64_t position);
// The default trash move: reopens path without following a link, requires a
// regular file with identity's device, inode and birth, then moves it to
// trash. Refuses with "附件文件已变化，请重新核对".
void moveToTrashIfUnchanged(const std::string& path, const AttachmentFileIdentity& identity, Trash& trash);
} // namespace attachment_files

} // namespace corvane
