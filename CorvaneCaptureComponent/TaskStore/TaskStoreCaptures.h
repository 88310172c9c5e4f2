#pragma once
// The captures part of the store: the recognition decisions, demand revival
// and the recognition commit, which work on a pending state and expect the
// store's lock held. Its members are its own (TaskStoreDecisions.cpp,
// TaskStoreRevival.cpp, TaskStoreRecognition.cpp).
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
    // condition, only RulesError; TaskStoreDecisions.cpp): an automatic new
    // deliverable made real, a capture's task group, and the group's deadline
    // passed on to a capture that joins it.
    void materializeOCRDecision(CaptureAssignment& assignment, AssignmentState& next,
                                const std::string& sourceCaptureID) const;
    std::string automaticTaskGroup(const std::optional<std::string>& materialID, const std::string& captureID) const;
    void inheritDeadlineForNewGroupMember(TaskRecord& record, const std::optional<std::string>& previousGroup) const;
    // Reopens finished work of the task's deliverable for the demand in next.
    // Returns true when it reopened; an import then opens its own attachment
    // version for the imported files (TaskStoreRevival.cpp).
    bool reviveForDemand(const TaskStore::Demand& demand, AssignmentState& next) const;
    // Stores one recognition result on a capture (TaskStoreRecognition.cpp).
    TaskRecord commitOCR(const TaskRecord& record, const TaskStore::OCRResult& result);

private:
    friend class TaskStore;
    explicit TaskStoreCaptures(TaskStore& store) : m_store(store) {}

    // The recognition commit's stages over one pending state (TaskStoreRecognition.cpp).
    class OCRCommit;

    const AssignmentState& committed() const { return m_store.m_state; }
    const HostMirror& mirror() const { return m_store.m_mirror; }

    TaskStore& m_store;
};

} // namespace corvane
