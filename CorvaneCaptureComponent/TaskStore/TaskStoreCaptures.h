#pragma once
// The captures part of the store: the recognition decisions and the recognition
// commit, which work on a pending state and expect the store's lock held.
//
// A transaction hands it out (captures()), so holding one means holding the
// lock; a ReadTransaction gives only its const members. Owned by the store;
// the reference lives as long as the transaction that gave it. Failures are
// those of TaskStore.h.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

namespace corvane {

class TaskStoreCaptures {
public:
    TaskStoreCaptures(const TaskStoreCaptures&) = delete;
    TaskStoreCaptures& operator=(const TaskStoreCaptures&) = delete;

    // Recognition decisions on a pending state (never throw for an unmet
    // condition, only RulesError).
    void materializeOCRDecision(CaptureAssignment& assignment, AssignmentState& next,
                                const std::string& sourceCaptureID) const
    {
        m_store.materializeOCRDecision(assignment, next, sourceCaptureID);
    }
    std::string automaticTaskGroup(const std::optional<std::string>& materialID, const std::string& captureID) const
    {
        return m_store.automaticTaskGroup(materialID, captureID);
    }
    void inheritDeadlineForNewGroupMember(TaskRecord& record, const std::optional<std::string>& previousGroup) const
    {
        m_store.inheritDeadlineForNewGroupMember(record, previousGroup);
    }
    // Reopens finished work of the task's deliverable for the demand in next.
    // Returns true when it reopened; an import then opens its own attachment
    // version for the imported files.
    bool reviveForDemand(const TaskStore::Demand& demand, AssignmentState& next) const
    {
        return m_store.reviveForDemand(demand, next);
    }
    // Stores one recognition result on a capture.
    TaskRecord commitOCR(const TaskRecord& record, const TaskStore::OCRResult& result)
    {
        return m_store.commitOCR(record, result);
    }

private:
    friend class TaskStore;
    explicit TaskStoreCaptures(TaskStore& store) : m_store(store) {}

    TaskStore& m_store;
};

} // namespace corvane
