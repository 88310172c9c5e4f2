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

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

namespace corvane {

class TaskStoreAttachments {
public:
    TaskStoreAttachments(const TaskStoreAttachments&) = delete;
    TaskStoreAttachments& operator=(const TaskStoreAttachments&) = delete;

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
                                             const TaskStore::RoundsRule& rule = {}) const;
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
