#pragma once
// The attachments part of the store: how a capture's attachments are grouped
// into presented versions, and where a managed file to delete lies, all
// reading the committed state under the store's lock. Its members are its own
// (TaskStoreAttachmentVersions.cpp, TaskStoreAttachmentDeletion.cpp); the
// store's attachment operations use them under the lock they hold.
//
// A transaction hands it out (attachments()), so holding one means holding the
// lock. Owned by the store; the reference lives as long as the transaction
// that gave it. Failures are those of TaskStore.h.
//
// The group's parameter and result types are declared here too; TaskStore.h
// includes this header (never the other way round), so a caller of the part
// includes TaskStore.h as well.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/PresentedVersion.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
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
    // Timeline attachments (TaskStoreTimeline.cpp).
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

    // ---- members ----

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

private:
    friend class TaskStore;
    explicit TaskStoreAttachments(TaskStore& store) : m_store(store) {}

    TaskStore& m_store;
};

} // namespace corvane
