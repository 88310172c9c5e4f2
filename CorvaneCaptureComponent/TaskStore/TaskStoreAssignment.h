#pragma once
// The assignment part of the store: candidates, members and rounds of a
// capture's task, whether a deliverable choice is already applied, the merge
// candidate and the single-capture change, all expecting the store's lock held.
//
// A transaction hands it out (assignment()), so holding one means holding the
// lock; a ReadTransaction gives only its const members. Owned by the store;
// the reference lives as long as the transaction that gave it. Failures are
// those of TaskStore.h.
//
// The group's parameter and result types are declared here too; TaskStore.h
// includes this header (never the other way round), so a caller of the part
// includes TaskStore.h as well.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"
#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/HostMirror.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane {

class TaskStore;

class TaskStoreAssignment {
public:
    TaskStoreAssignment(const TaskStoreAssignment&) = delete;
    TaskStoreAssignment& operator=(const TaskStoreAssignment&) = delete;

    // ---- what the group's operations take and answer ----
    // The rounds rule as the store applies it: the records it receives (each
    // carrying the deliverable, in store order) and the deliverable's id. Empty:
    // the store's own rules. One that throws RulesError counts as a failing rule.
    using RoundsRule = std::function<std::vector<MaterialRound>(const std::vector<const TaskRecord*>& records,
                                                                const std::string& materialID)>;
    // A change of the deliverable of a whole task. value: the deliverable id,
    // "" to clear it; createName: a deliverable to create (or reuse) by name
    // in projectID first, for creationRequesterID ("" for none; absent for
    // the capture's requester). hostTaskID or taskGroupID names the group the
    // members go to; captureIDs the members the caller saw. A host receipt is
    // kept when operationID, fingerprint and hostTaskID are all given. now:
    // seconds since 1970.
    struct TaskMaterialChange {
        std::string id{};
        std::string value{};
        std::optional<std::string> createName{};
        std::optional<std::string> projectID{};
        std::optional<std::string> creationRequesterID{};
        std::optional<std::string> hostTaskID{};
        std::optional<std::set<std::string>> captureIDs{};
        std::optional<std::string> taskGroupID{};
        std::optional<std::int64_t> expectedRevision{};
        std::optional<std::string> operationID{};
        std::optional<std::string> fingerprint{};
        double now = 0;
    };
    // An earlier host assignment found committed under its operation id, and
    // whether a later change has superseded it.
    struct AssignmentReceiptAnswer {
        std::string operationID;
        bool superseded = false;
    };

    // ---- members ----

    // The deliverables the rule scripts propose for a capture; empty for an
    // unknown capture or a rule failure.
    // (TaskStoreCaptureAssignment.cpp)
    std::vector<VeskMaterial> candidates(const std::string& id) const;
    // The project a deliverable newly created for the capture goes into (never fails).
    std::optional<std::string> creationProjectID(const std::string& captureID) const;
    // Members and rounds (never fail; TaskStoreRounds.cpp).
    std::set<std::string> assignmentMembers(const std::string& id) const;
    std::vector<MaterialRound> taskRounds(const std::string& id, const RoundsRule& rule = {}) const;
    std::vector<MaterialRound> captureRounds(const std::vector<TaskRecord>& records, const std::string& materialID,
                                             const RoundsRule& rule = {}) const;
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

    // The committed state and the host mirror (defined in TaskStore.h).
    inline const AssignmentState& committed() const;
    inline const HostMirror& mirror() const;
    inline HostMirror& mirror();

    TaskStore& m_store;
};

} // namespace corvane
