// Changing the deliverable of a whole task in one commit (optionally creating
// it by name first), and the receipts that let the host repeat such a change
// safely. Every step works on one copy of the state, so a refusal stores
// nothing; the check, the change and the commit happen under one hold of the
// lock.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentSteps.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

namespace corvane {

using namespace assignment_text;
using namespace assignment_steps;

namespace {

// Folds four cases into null: no id, an empty id, an unknown project and an unavailable one. The
// result points into the catalog passed in, so it must not outlive that catalog.
const VeskProject* availableProject(const AssignmentCatalog& catalog, const std::optional<std::string>& id)
{
    if (!id || id->empty())
        return nullptr;
    const VeskProject* project = catalog.project(*id);
    return project && project->available ? project : nullptr;
}

// The deliverable a task change names: value, or the one the rules resolve
// for createName (created in next when they ask for a new one).
std::string changeTarget(const TaskStore& store, const TaskStoreAssignment::TaskMaterialChange& change,
                         const TaskRecord& capture, AssignmentState& next)
{
    // A name of nothing but whitespace counts as no name: createName "  " with value "m1" yields
    // "m1". An empty value is passed on as well and later means that the deliverable is cleared.
    const std::string name = change.createName ? trimWhitespaceAndNewlines(*change.createName) : std::string();
    if (name.empty())
        return change.value;
    // Also guarantees that projectID holds a value, which the dereferences below rely on.
    if (!availableProject(next.catalog, change.projectID))
        throw TaskStoreError::invalidRecord(kChooseProjectFirst);
    // An absent creationRequesterID and an empty one differ: absent falls back to the capture's
    // own requester, empty means explicitly none. Whichever requester results must still be in the
    // catalog.
    std::optional<std::string> requester;
    if (change.creationRequesterID)
        requester = change.creationRequesterID->empty() ? std::nullopt : change.creationRequesterID;
    else if (capture.assignment)
        requester = capture.assignment->requesterID;
    if (requester && !next.catalog.requester(*requester))
        throw TaskStoreError::invalidRecord(kCreationRequesterChanged);
    // The rules have three outcomes: reuse an existing deliverable, create a new one, or neither,
    // which is refused with the rules' reason if they give one. Reuse is tested first, so a name
    // that resolves to an existing deliverable adds nothing to the catalog.
    const CreationDecision decision = AssignmentRules::creationResolution(
        store.rules(), *change.projectID, name, requester, true, next.catalog, relationsOf(store.rules(), next));
    if (decision.reusesExisting())
        return *decision.materialID;
    if (!decision.creates())
        throw TaskStoreError::invalidRecord(decision.reason.value_or(kAmbiguousMaterial));
    VeskMaterial created;
    created.id = newUuid();
    created.projectID = *change.projectID;
    created.name = name;
    created.available = true;
    created.completed = false;
    created.createdAt = iso8601FromSeconds(change.now);
    const std::string id = created.id;
    // Goes only into the copied state. The caller then looks the id up there like any other, and a
    // later refusal drops the new deliverable together with the copy.
    next.catalog.materials.push_back(std::move(created));
    return id;
}

// The host's receipt of the change: its fingerprint and each member's
// relation sequence as committed.
HostAssignmentReceipt hostReceipt(const TaskStoreAssignment::TaskMaterialChange& change,
                                  const std::set<std::string>& members, const AssignmentState& next)
{
    HostAssignmentReceipt receipt;
    // Dereferenced without a test here; the caller makes a receipt only when fingerprint and
    // hostTaskID are both present.
    receipt.fingerprint = *change.fingerprint;
    receipt.hostTaskID = *change.hostTaskID;
    for (const std::string& memberID : members) {
        receipt.captureIDs.push_back(memberID);
        auto found = next.records.find(memberID);
        receipt.relationSequences[memberID] =
            found != next.records.end() && found->second.assignment ? found->second.assignment->relationSeq : 0;
    }
    return receipt;
}

} // namespace

// The chosen deliverable as the members take it.
struct TaskStoreAssignment::MaterialChangeTarget {
    // Empty means that the members lose their deliverable; projectID is filled only when this is
    // not empty.
    std::string id{};
    std::string projectID{};
    // Kept separately because the catalog's review flag is reset before the members are changed,
    // so they could no longer read it there.
    bool wasUnderReview = false;
};

// Edits a copy of the member's record and puts it back into next at the end. A member without a
// record is skipped, while one without an assignment refuses the whole task change, since the
// caller then never reaches its commit.
void TaskStoreAssignment::changeMemberMaterial(const TaskStoreAssignment::TaskMaterialChange& change,
                                               const MaterialChangeTarget& target, const std::string& memberID,
                                               const std::string& groupKey, AssignmentState& next) const
{
    auto found = next.records.find(memberID);
    if (found == next.records.end())
        return;
    TaskRecord member = found->second;
    if (!member.assignment)
        throw TaskStoreError::invalidRecord(memberID);
    CaptureAssignment& a = *member.assignment;
    const std::optional<std::string> wanted = target.id.empty() ? std::nullopt : std::optional<std::string>(target.id);
    // Must come before materialID is overwritten, because the member still carries the old
    // relation at this point.
    if (a.materialID != wanted)
        catalog_steps::retainMaterialRelation(member, next.catalog);
    // Taken even when the deliverable stays the same. hostReceipt copies this number, and
    // assignmentReceipt later compares it to see whether the relation has changed since.
    a.relationSeq = nextSequence(next);
    // Filled only once and before projectID changes, so it holds the project from before this
    // change and later changes leave it alone.
    if (!a.sourceProject)
        a.sourceProject = CaptureSourceProject{a.projectID};
    if (wanted) {
        a.materialID = wanted;
        a.projectID = target.projectID;
        a.matchAudit = confirmMatch(a.matchAudit, target.id, next, change.now);
    } else {
        // Clearing keeps the match audit but drops its chosen deliverable and marks the decision
        // as cleared by the user.
        a.materialID.reset();
        if (a.matchAudit) {
            a.matchAudit->chosenDeliverableId.reset();
            a.matchAudit->decisionStatus = decision_status::kUserCleared;
        }
        // Three cases when clearing: an absent projectID keeps the member's project, an empty one
        // removes it, and any other value replaces it.
        if (change.projectID)
            a.projectID = change.projectID->empty() ? std::nullopt : change.projectID;
    }
    a.addLocks({assignment_lock::kMaterial, assignment_lock::kProject});
    a.source = assignment_source::kManual;
    a.reason = kReasonTaskMaterial;
    a.revision = incrementCounter(a.revision);
    a.relationAt = nowMilliseconds(*m_store.m_clock);
    // Each member gets the same key, so the task ends up as one group even if its members had
    // different keys before.
    member.taskGroupID = groupKey;
    clearResolvedAssignmentReview(member, next);
    // Derived from the assignment, so it has to follow the changes to materialID and projectID
    // above.
    member.project = projectText(a, next.catalog);
    // Completes a record only if its error is exactly the notice about a new deliverable, that
    // deliverable was under review until now, and the requester's name is reliable. A record with
    // a different error keeps its status.
    if (target.wasUnderReview && member.ocrError == capture_text::kNewDeliverableByOCR
        && member.requesterNameReliable == std::optional<bool>(true)) {
        member.ocrStatus = kCompletedStatus;
        member.ocrError.clear();
    }
    // Stored before the revival, which receives only the id and next and so has to find the
    // changed record there. The local member is moved from and must not be used afterwards.
    next.records.insert_or_assign(memberID, std::move(member));
    m_store.m_captures->reviveForDemand(
        {.id = memberID, .trigger = memberID, .decision = decision_status::kUserConfirmed}, next);
}

// Order matters: revision and membership are checked against the committed state, then the target
// is resolved in the copy, each member is changed, the receipt is made from the changed members,
// and one commit stores it all.
void TaskStore::changeTaskMaterial(const TaskStoreAssignment::TaskMaterialChange& change)
{
    std::lock_guard guard(m_lock);
    if (change.expectedRevision && m_state.snapshotRevision != change.expectedRevision)
        throw TaskStoreError::invalidRecord(kTaskRevisionStale);
    const std::string& id = change.id;
    const TaskRecord capture = currentRecord(id);
    // The host's task id wins over an explicit group, and that over the capture's present key:
    // with both hostTaskID "7" and taskGroupID "g", the key is the host prefix followed by "7".
    const std::string groupKey = change.hostTaskID ? kHostGroupPrefix + *change.hostTaskID
        : change.taskGroupID                       ? *change.taskGroupID
                                                   : capture.taskGroupKey();

    const std::set<std::string> current = m_assignment->assignmentMembers(id);
    const std::set<std::string> members = change.captureIDs ? *change.captureIDs : current;
    // The caller's set must match exactly, neither more nor fewer: sending {a, b} when the task
    // now holds {a, b, c} is refused. Without captureIDs, only the presence of id is tested.
    if (!members.count(id) || members != current)
        throw TaskStoreError::invalidRecord(kTaskMembersChanged);

    AssignmentState next = m_state;
    // An empty projectID passes, since it asks for no project rather than naming one.
    if (change.projectID && !change.projectID->empty() && !availableProject(next.catalog, change.projectID))
        throw TaskStoreError::invalidRecord(kProjectUnavailable);

    // May append to next.catalog.materials, so pointers into that catalog are taken only after
    // this call.
    TaskStoreAssignment::MaterialChangeTarget target{.id = changeTarget(*this, change, capture, next)};
    if (!target.id.empty()) {
        const VeskMaterial* material = usableMaterial(next.catalog, target.id);
        if (!material)
            throw TaskStoreError::invalidRecord(kMaterialUnavailable);
        // A present but empty projectID is compared like any other and does not stand for "any
        // project".
        if (change.projectID && material->projectID != *change.projectID)
            throw TaskStoreError::invalidRecord(kNotInProject);
        target.projectID = material->projectID;
        // Read before the reset below. Choosing a deliverable that was under review ends its
        // review, in the same commit as the task change.
        target.wasUnderReview = material->needsReview == std::optional<bool>(true);
        if (target.wasUnderReview)
            mutableMaterial(next.catalog, target.id)->needsReview = false;
    }

    for (const std::string& memberID : members)
        m_assignment->changeMemberMaterial(change, target, memberID, groupKey, next);

    // Without all three values the change is still committed, only without a receipt. The receipt
    // is made after the loop because it copies the members' new relation sequences, and it shares
    // the commit, so it cannot be stored without the change it confirms.
    if (change.operationID && change.fingerprint && change.hostTaskID) {
        if (!next.hostAssignmentReceipts)
            next.hostAssignmentReceipts.emplace();
        next.hostAssignmentReceipts->insert_or_assign(*change.operationID, hostReceipt(change, members, next));
    }
    commitState(std::move(next), change.now);
}

// Three outcomes: no value when the operation is unknown, an exception when it is known but does
// not fit the question or the present members, and otherwise an answer saying whether the change
// still stands.
std::optional<TaskStore::AssignmentReceiptAnswer> TaskStore::assignmentReceipt(const std::string& operationID,
                                                                               const std::string& fingerprint,
                                                                               const std::string& hostTaskID,
                                                                               const std::set<std::string>& members)
{
    std::lock_guard guard(m_lock);
    confirmDurability();
    if (!m_state.hostAssignmentReceipts)
        return std::nullopt;
    auto found = m_state.hostAssignmentReceipts->find(operationID);
    if (found == m_state.hostAssignmentReceipts->end())
        return std::nullopt;
    const HostAssignmentReceipt& receipt = found->second;
    // Compared as sets, so the order of the ids plays no part.
    if (receipt.fingerprint != fingerprint || receipt.hostTaskID != hostTaskID
        || std::set<std::string>(receipt.captureIDs.begin(), receipt.captureIDs.end()) != members)
        throw TaskStoreError::invalidRecord(kReceiptReused);
    // An empty set is refused. Each member must still have a record, while it is enough that one
    // member's task equals the whole set. The record check is also what lets the at() call below
    // find each member.
    bool consistent = !members.empty();
    if (consistent) {
        bool anyMatches = false;
        for (const std::string& member : members) {
            if (!m_state.records.count(member))
                consistent = false;
            else if (!anyMatches && m_assignment->assignmentMembers(member) == members)
                anyMatches = true;
        }
        consistent = consistent && anyMatches;
    }
    if (!consistent)
        throw TaskStoreError::invalidRecord(kReceiptMembersChanged);
    // A later change does not refuse the receipt, it only flags it. With 12 stamped for a member
    // whose relationSeq is now 15, the answer is superseded; so it is when a stamped record has
    // lost its assignment.
    bool superseded = false;
    for (const std::string& member : members) {
        const TaskRecord& record = m_state.records.at(member);
        auto stamped = receipt.relationSequences.find(member);
        const bool hasStamp = stamped != receipt.relationSequences.end();
        if (hasStamp != record.assignment.has_value()
            || (hasStamp && stamped->second != record.assignment->relationSeq))
            superseded = true;
    }
    return AssignmentReceiptAnswer{.operationID = operationID, .superseded = superseded};
}

} // namespace corvane
