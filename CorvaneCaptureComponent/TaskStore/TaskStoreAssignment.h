#pragma once
// The assignment part of the store: the steps the assignment operations (a
// capture's assignment, a whole task's deliverable change, assignment targets,
// merge) share: candidates, members and rounds of a capture's task, whether a
// deliverable choice is already applied, the merge candidate and the
// single-capture change, which expect the store's lock held; and, in
// assignment_steps below, the pure steps on a state value. User texts:
// TaskStoreAssignmentText.h. Refusals are TaskStoreError::invalidRecord;
// rule-script failures pass on as RulesError; a failing operation commits
// nothing. Times ("now") are seconds since 1970.
//
// A transaction hands it out (assignment()), so holding one means holding the
// lock; a LockedView gives only its const members. Owned by the store; the
// reference lives as long as the transaction that gave it. Failures are those
// of TaskStore.h.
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
#include "CorvaneCaptureComponent/TaskStore/PresentedVersion.h"

#include <cstdint>
#include <functional>
#include <map>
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

    // ---- members, each expecting the lock held ----
    // The versions of the capture's group with every attachment where the
    // layouts place it, ordered by stored sequence, from the committed state.
    // Empty without record or assignment.
    std::vector<PresentedVersion> presentedCaptureVersions(const std::string& id) const;

    // Steps on a pending state.
    // A person's choice confirms a recognised match; may add a confirmed alias
    // to the chosen deliverable in next. Returns the audit to store.
    std::optional<DeliverableMatchAudit> confirmMatch(const std::optional<DeliverableMatchAudit>& audit,
                                                      const std::string& materialID, AssignmentState& next,
                                                      double now) const;
    // Carries the capture's attachment placements into the layout of newGroup
    // in next. Never fails.
    void preserveCaptureVersionPlacements(const std::string& id, const std::string& newGroup,
                                          AssignmentState& next) const;

    // The deliverables the rule scripts propose for a capture; empty for an
    // unknown capture or a rule failure.
    std::vector<VeskMaterial> candidates(const std::string& id) const;
    // The project a deliverable newly created for the capture goes into (never fails).
    std::optional<std::string> creationProjectID(const std::string& captureID) const;
    // Members and rounds (never fail).
    std::set<std::string> assignmentMembers(const std::string& id) const;
    std::vector<MaterialRound> taskRounds(const std::string& id, const RoundsRule& rule = {}) const;
    std::vector<MaterialRound> captureRounds(const std::vector<TaskRecord>& records, const std::string& materialID,
                                             const RoundsRule& rule = {}) const;
    // Whether a capture-scope choice under this operation id is committed and
    // confirmed on disk (confirming a pending write first); a receipt that no
    // longer matches is refused.
    bool materialAssignmentWasApplied(const MaterialAssignmentTarget& target);
    bool captureMaterialAssignmentWasApplied(const std::string& operationID, const std::string& captureID,
                                             const std::string& materialID,
                                             const std::optional<std::string>& destinationGroup);
    // The one existing task group a capture would join with the chosen
    // deliverable (never fails); mergeCapture commits the join.
    std::optional<CaptureMergeCandidate> captureMergeCandidate(const std::string& id,
                                                               const std::string& materialID) const;
    // Moves one capture to another deliverable alone, with its attachment
    // version placements, and keeps a receipt; commits.
    void changeCaptureMaterial(const std::string& materialID, const MaterialAssignmentTarget& target,
                               const std::optional<std::string>& destinationGroup);

private:
    friend class TaskStore;
    explicit TaskStoreAssignment(TaskStore& store) : m_store(store) {}

    // One member's part of a task's deliverable change.
    struct MaterialChangeTarget;
    void changeMemberMaterial(const TaskMaterialChange& change, const MaterialChangeTarget& target,
                              const std::string& memberID, const std::string& groupKey, AssignmentState& next) const;

    // The committed state and the host mirror (defined in TaskStore.h).
    inline const AssignmentState& committed() const;
    inline const HostMirror& mirror() const;
    inline HostMirror& mirror();

    TaskStore& m_store;
};

// Pure steps on a state value: no lock, no part; any thread.
namespace assignment_steps {
// A settled capture leaves the review state. Never fails.
void clearResolvedAssignmentReview(TaskRecord& record, const AssignmentState& state);
// Puts back the workflow statuses the capture's demand changed, and drops its
// demand receipt, baseline and history entries. Never fails.
void correctCaptureWorkflow(const std::string& id, AssignmentState& next);
} // namespace assignment_steps

} // namespace corvane
