#pragma once
// The attachments part of the store: how a capture's attachments are grouped
// into presented versions, and where a managed file to delete lies, all
// reading the committed state under the store's lock.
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
    std::string versionScope(const std::string& captureID) const { return m_store.versionScope(captureID); }
    // The presented versions of the capture's group from its implicit versions
    // (batches) and every layout, with final marks (reads only).
    std::vector<PresentedVersion> versionedBatches(const std::string& captureID,
                                                   std::vector<PresentedVersion> batches) const
    {
        return m_store.versionedBatches(captureID, std::move(batches));
    }
    // The rounds a task's payload is made of: its deliverable's rounds when one
    // holds the task (inRound), else one round of the task alone. Rounds
    // without captures are left out.
    std::vector<MaterialRound> payloadRounds(const TaskRecord& record, bool& inRound,
                                             const TaskStore::RoundsRule& rule = {}) const
    {
        return m_store.payloadRounds(record, inRound, rule);
    }
    // One implicit version per round, with the attachments of its captures
    // sorted by event time and sequence, without final marks.
    std::vector<PresentedVersion> roundBatches(const std::vector<MaterialRound>& rounds) const
    {
        return m_store.roundBatches(rounds);
    }
    // The checked location of a managed attachment file, absent when it (or a
    // folder on its way) does not exist.
    std::optional<std::string> deletionFile(const std::string& owner, const std::string& relativePath) const
    {
        return m_store.deletionFile(owner, relativePath);
    }

private:
    friend class TaskStore;
    explicit TaskStoreAttachments(TaskStore& store) : m_store(store) {}

    TaskStore& m_store;
};

} // namespace corvane
