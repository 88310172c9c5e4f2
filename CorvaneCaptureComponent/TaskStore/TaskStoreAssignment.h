#pragma once
// The assignment part of the store: candidates, members and rounds of a
// capture's task, whether a deliverable choice is already applied, the merge
// candidate and the single-capture change, all expecting the store's lock held.
//
// A transaction hands it out (assignment()), so holding one means holding the
// lock; a ReadTransaction gives only its const members. Owned by the store;
// the reference lives as long as the transaction that gave it. Failures are
// those of TaskStore.h.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

namespace corvane {

class TaskStoreAssignment {
public:
    TaskStoreAssignment(const TaskStoreAssignment&) = delete;
    TaskStoreAssignment& operator=(const TaskStoreAssignment&) = delete;

    // The deliverables the rule scripts propose for a capture; empty for an
    // unknown capture or a rule failure.
    // (TaskStoreCaptureAssignment.cpp)
    std::vector<VeskMaterial> candidates(const std::string& id) const;
    // The project a deliverable newly created for the capture goes into (never fails).
    std::optional<std::string> creationProjectID(const std::string& captureID) const;
    // Members and rounds (never fail; TaskStoreRounds.cpp).
    std::set<std::string> assignmentMembers(const std::string& id) const;
    std::vector<MaterialRound> taskRounds(const std::string& id, const TaskStore::RoundsRule& rule = {}) const;
    std::vector<MaterialRound> captureRounds(const std::vector<TaskRecord>& records, const std::string& materialID,
                                             const TaskStore::RoundsRule& rule = {}) const;
    // Whether a capture-scope choice under this operation id is committed and
    // confirmed on disk (confirming a pending write first); a receipt that no
    // longer matches is refused (TaskStoreAssignmentTargets.cpp).
    bool materialAssignmentWasApplied(const MaterialAssignmentTarget& target);
    bool captureMaterialAssignmentWasApplied(const std::string& operationID, const std::string& captureID,
                                             const std::string& materialID,
                                             const std::optional<std::string>& destinationGroup);
    // The one existing task group a capture would join with the chosen
    // deliverable (never fails); TaskStore::mergeCapture commits the join
    // (TaskStoreMerge.cpp).
    std::optional<CaptureMergeCandidate> captureMergeCandidate(const std::string& id,
                                                               const std::string& materialID) const;
    // Moves one capture to another deliverable alone, with its attachment
    // version placements, and keeps a receipt; commits (TaskStoreSingleCapture.cpp).
    void changeCaptureMaterial(const std::string& materialID, const MaterialAssignmentTarget& target,
                               const std::optional<std::string>& destinationGroup);

private:
    friend class TaskStore;
    explicit TaskStoreAssignment(TaskStore& store) : m_store(store) {}

    const AssignmentState& committed() const { return m_store.m_state; }
    const HostMirror& mirror() const { return m_store.m_mirror; }
    HostMirror& mirror() { return m_store.m_mirror; }

    TaskStore& m_store;
};

} // namespace corvane
