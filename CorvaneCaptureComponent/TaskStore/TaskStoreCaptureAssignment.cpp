// A person's direct correction of one capture's deliverable, requester or
// source project, and the steps it shares with the whole-task and
// single-capture changes: confirming a recognised match, leaving review, and
// putting back the workflow a withdrawn demand reopened. Every change works on
// a copy of the state and becomes visible in one commit.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentSteps.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"

#include <algorithm>

namespace corvane {

using namespace assignment_text;
using namespace assignment_steps;

namespace {

// An unplaced capture whose requester a person chose is resolved again by the
// rule scripts around that choice.
void resolveForChosenRequester(const RulesSource& rules, const std::string& id, const AssignmentState& next,
                               CaptureAssignment& a)
{
    const std::vector<VeskRelation> relations = relationsOf(rules, next, id);
    // Resolving replaces the whole assignment, so the chosen requester and the locks are copied
    // out first and put back afterwards.
    const std::optional<std::string> chosen = a.requesterID;
    const std::vector<std::string> locks = a.locks;
    a = AssignmentRules::resolve(rules, a, next.catalog, relations, "", false);
    // The person's choice outlives whatever the scripts answer, so the
    // next recognition cannot overwrite it.
    a.requesterID = chosen;
    // The earlier locks stay first, in their order, and the scripts' locks follow without
    // duplicates: held [x, y] and answered [y, z] give [x, y, z]. No lock the capture already had
    // can be lost by resolving.
    std::vector<std::string> merged = locks;
    for (const std::string& lock : a.locks) {
        if (std::find(merged.begin(), merged.end(), lock) == merged.end())
            merged.push_back(lock);
    }
    a.locks = std::move(merged);
}

// Whether a deliverable choice goes to the whole task: the capture's
// deliverable was chosen by a person, or one under review is being replaced.
bool choiceMovesWholeTask(const CaptureAssignment& old, const std::string& value, const AssignmentCatalog& catalog)
{
    // A locked deliverable takes the whole-task path even when value names the deliverable it
    // already has.
    if (old.hasLock(assignment_lock::kMaterial))
        return true;
    // Choosing again the deliverable the capture already has is a confirmation and stays with this
    // one capture. An empty value differs from every real id, so clearing a deliverable under
    // review still goes on to the check below.
    if (!old.materialID || *old.materialID == value)
        return false;
    const VeskMaterial* current = catalog.material(*old.materialID);
    return current && current->needsReview == std::optional<bool>(true);
}

// The chosen deliverable ("" for none) on the capture: confirms a recognised
// match, and a deliverable under review leaves it (the capture too, when its
// requester was read reliably).
void chooseMaterial(const TaskStoreAssignment& part, const std::string& value, double now, AssignmentState& next,
                    TaskRecord& record, CaptureAssignment& a)
{
    // Clearing leaves projectID as it was. An existing audit is kept but marked as cleared by the
    // user, with no chosen deliverable.
    if (value.empty()) {
        a.materialID.reset();
        if (a.matchAudit) {
            a.matchAudit->chosenDeliverableId.reset();
            a.matchAudit->decisionStatus = decision_status::kUserCleared;
        }
    } else {
        const VeskMaterial* material = usableMaterial(next.catalog, value);
        if (!material)
            throw TaskStoreError::invalidRecord(kMaterialUnavailable);
        const bool underReview = material->needsReview == std::optional<bool>(true);
        a.materialID = value;
        a.projectID = material->projectID;
        // This can throw on an alias conflict. Everything changed so far lives in the caller's
        // working copies, so the refusal leaves the stored state untouched.
        a.matchAudit = part.confirmMatch(a.matchAudit, value, next, now);
        if (underReview) {
            mutableMaterial(next.catalog, value)->needsReview = false;
            // Without a reliably read requester name the capture stays in review here, although
            // the deliverable has left it; clearResolvedAssignmentReview, run later in assign, can
            // still release it under its own conditions.
            if (record.ocrStatus == kReviewStatus && record.requesterNameReliable == std::optional<bool>(true)) {
                record.ocrStatus = kCompletedStatus;
                record.ocrError.clear();
            }
        }
    }
    // Both locks are set after clearing too, so "none" also counts as a person's choice. They also
    // keep a later requester choice from resolving the capture again.
    a.addLocks({assignment_lock::kMaterial, assignment_lock::kProject});
}

// The chosen source project ("" for none) on the capture.
void chooseProject(const std::string& value, const AssignmentCatalog& catalog, CaptureAssignment& a)
{
    // Only sourceProject is written in this step; projectID, which comes with a deliverable, is
    // not changed.
    if (value.empty()) {
        a.sourceProject = CaptureSourceProject{};
    } else {
        const VeskProject* project = catalog.project(value);
        if (!project || !project->available)
            throw TaskStoreError::invalidRecord(kProjectUnavailable);
        a.sourceProject = CaptureSourceProject{value};
    }
    a.addLocks({assignment_lock::kProject});
}

// The chosen requester ("" for none) on the capture, with its name.
void chooseRequester(const std::string& value, const AssignmentCatalog& catalog, TaskRecord& record,
                     CaptureAssignment& a)
{
    // The id and the displayed name are cleared together so that they cannot disagree. The lock
    // below is added in this case as well, which stops assign from filling the requester in again
    // on a later deliverable or project choice.
    if (value.empty()) {
        a.requesterID.reset();
        record.requester.clear();
    } else {
        const VeskRequester* requester = catalog.requester(value);
        if (!requester)
            throw TaskStoreError::invalidRecord(kRequesterMissing);
        a.requesterID = value;
        record.requester = requester->displayName;
    }
    a.addLocks({assignment_lock::kRequester});
}

// Marks the assignment as a person's choice of field, made now.
void stampManualChoice(const std::string& field, std::int64_t sequence, double now, CaptureAssignment& a)
{
    a.source = assignment_source::kManual;
    a.reason = field == assignment_lock::kProject ? kReasonSourceProject : kReasonManual;
    a.revision = incrementCounter(a.revision);
    a.relationSeq = sequence;
    // A relation time is kept only with a project; an assignment without one loses any earlier
    // time.
    if (a.projectID)
        a.relationAt = millisecondsFromSeconds(now);
    else
        a.relationAt.reset();
}

} // namespace

// Applies one field's choice under the lock: checks the baseline, works on copies of the state,
// record and assignment, then commits once and returns the committed record. A refusal thrown
// before the commit drops the copies. A deliverable choice that concerns the whole task is handed
// to changeTaskMaterial instead, with the lock still held.
TaskRecord TaskStore::assign(const std::string& id, const std::string& field, const std::string& value,
                             std::optional<std::int64_t> expectedRevision, double now)
{
    std::lock_guard guard(m_lock);
    // Without an expected revision the change applies to whatever state is current. With one, the
    // two must be equal: a caller that saw 7 is refused once the state is at 8.
    if (expectedRevision && m_state.snapshotRevision != expectedRevision)
        throw TaskStoreError::invalidRecord(kAssignRevisionStale);
    const TaskRecord before = currentRecord(id);
    if (!before.assignment)
        throw TaskStoreError::invalidRecord(id);
    const CaptureAssignment& old = *before.assignment;
    // Placed means having a project or belonging to a group other than the capture's own single
    // one. It is taken from the old values because the steps below change both, yet still need to
    // know how the capture started.
    const bool placed = old.projectID || before.taskGroupKey() != capture_text::kCaptureGroupPrefix + id;

    // This is decided before any copy is made, since the whole-task change does its own work and
    // none of the steps below may run on top of it.
    if (field == assignment_lock::kMaterial && choiceMovesWholeTask(old, value, m_state.catalog)) {
        changeTaskMaterial({.id = id, .value = value, .expectedRevision = expectedRevision, .now = now});
        return currentRecord(id);
    }

    AssignmentState next = m_state;
    const std::int64_t sequence = nextSequence(next);
    TaskRecord record = before;
    CaptureAssignment a = old;

    // A deliverable or project choice also fills in a missing requester from the recorded name. An
    // empty but locked requester is left alone, because a person chose to have none. Unset
    // reliability counts as unreliable.
    if (field != assignment_lock::kRequester && !a.requesterID && !a.hasLock(assignment_lock::kRequester)) {
        using Reading = capture_steps::NameReading;
        a.requesterID = capture_steps::resolveRequester(
            rules(), record.requester,
            record.requesterNameReliable.value_or(false) ? Reading::reliable : Reading::unreliable, next.catalog,
            millisecondsFromSeconds(now));
    }

    if (field == assignment_lock::kMaterial) {
        chooseMaterial(*m_assignment, value, now, next, record, a);
    } else if (field == assignment_lock::kProject) {
        chooseProject(value, next.catalog, a);
    } else if (field == assignment_lock::kRequester) {
        chooseRequester(value, next.catalog, record, a);
        // Only an unplaced capture without a chosen deliverable or project is resolved again, so a
        // requester correction cannot move work already placed. chooseRequester must run first, as
        // its id and lock are what the resolving step preserves.
        if (!placed && !a.hasLock(assignment_lock::kMaterial) && !a.hasLock(assignment_lock::kProject))
            resolveForChosenRequester(rules(), id, next, a);
    } else {
        throw TaskStoreError::invalidRecord(kUnknownField);
    }

    // The old record is passed because the working copy may already carry the new requester and
    // assignment.
    if (a.requesterID != old.requesterID || a.projectID != old.projectID || a.materialID != old.materialID)
        catalog_steps::retainMaterialRelation(before, next.catalog);
    // The stamp has to be set before the assignment is copied into the record below, or the commit
    // would lack it.
    stampManualChoice(field, sequence, now, a);

    // A deliverable choice regroups even when it clears the deliverable. For other fields the
    // group changes only if resolving gave an unplaced capture a different deliverable; a placed
    // capture keeps its group when its requester or source project is corrected.
    const bool regroup = field == assignment_lock::kMaterial || (!placed && a.materialID != old.materialID);
    record.assignment = a;
    if (regroup) {
        record.taskGroupID = m_captures->automaticTaskGroup(a.materialID, id);
        auto stored = m_state.records.find(id);
        // The former group is read from the stored record, as the working record already has its
        // new group id. It is absent when the store holds no record under this id.
        const std::optional<std::string> previousGroup = stored != m_state.records.end()
            ? std::optional<std::string>(stored->second.taskGroupKey())
            : std::nullopt;
        m_captures->inheritDeadlineForNewGroupMember(record, previousGroup);
    }
    record.project = projectText(a, next.catalog);
    record.updatedAt = iso8601FromSeconds(now);
    // This needs the new assignment on the record and the updated catalog, where a chosen
    // deliverable may just have left review.
    clearResolvedAssignmentReview(record, next);
    next.records.insert_or_assign(id, std::move(record));
    // The updated record must already be in the working state, since the revival is given only the
    // id and that state.
    if (field == assignment_lock::kMaterial)
        m_captures->reviveForDemand({.id = id, .trigger = id, .decision = decision_status::kUserConfirmed},
                                            next);
    commitState(std::move(next), now);
    return m_state.records.at(id);
}

std::vector<VeskMaterial> TaskStoreAssignment::candidates(const std::string& id) const
{
    // An unknown capture, one without an assignment and a failure of the rules all answer with an
    // empty list, so a caller cannot tell them apart.
    auto it = committed().records.find(id);
    if (it == committed().records.end() || !it->second.assignment)
        return {};
    try {
        const std::vector<VeskRelation> relations = relationsOf(m_store.rules(), committed());
        return AssignmentRules::candidates(m_store.rules(), *it->second.assignment, committed().catalog, relations);
    } catch (const RulesError&) {
        return {};
    }
}

// Prefers the project the rules name as recent for the capture's requester. If they name none or
// fail, the capture's own project is used, provided the catalog still lists it as available;
// otherwise there is no answer.
std::optional<std::string> TaskStoreAssignment::creationProjectID(const std::string& captureID) const
{
    auto it = committed().records.find(captureID);
    if (it == committed().records.end() || !it->second.assignment)
        return std::nullopt;
    const CaptureAssignment& a = *it->second.assignment;
    try {
        const std::vector<VeskRelation> relations = relationsOf(m_store.rules(), committed());
        const RecentDecision recent =
            AssignmentRules::recent(m_store.rules(), a.requesterID, committed().catalog, relations, std::nullopt);
        if (recent.projectID)
            return recent.projectID;
    } catch (const RulesError&) {
        // fall back to the capture's own project
    }
    if (a.projectID) {
        const VeskProject* project = committed().catalog.project(*a.projectID);
        if (project && project->available)
            return a.projectID;
    }
    return std::nullopt;
}

// Returns the audit as confirmed and may add an alias to the chosen deliverable in next. No audit
// gives none back, and a deliverable the catalog does not know returns the audit unchanged.
std::optional<DeliverableMatchAudit> TaskStoreAssignment::confirmMatch(
    const std::optional<DeliverableMatchAudit>& audit, const std::string& materialID, AssignmentState& next,
    double now) const
{
    if (!audit)
        return std::nullopt;
    const VeskMaterial* chosen = next.catalog.material(materialID);
    if (!chosen)
        return audit;
    // An alias is learned only from a pending approximate suggestion whose project is that of the
    // chosen deliverable. Any other confirmation skips to the audit update at the end.
    if (audit->decisionStatus == decision_status::kApproxSuggestPending && audit->candidateNormalized
        && audit->projectId && *audit->projectId == chosen->projectID) {
        const std::string& alias = *audit->candidateNormalized;
        const std::string projectID = chosen->projectID;
        // Within a project an alias must point to one deliverable. It may therefore not equal the
        // match key of another deliverable's name, nor, in the next loop, an alias confirmed for
        // another. Both checks come before the catalog is changed.
        for (const VeskMaterial& other : next.catalog.materials) {
            if (other.id != materialID && other.projectID == projectID
                && AssignmentRules::matchKey(m_store.rules(), other.name) == alias)
                throw TaskStoreError::invalidRecord(kAliasConflict);
        }
        for (const VeskMaterial& other : next.catalog.materials) {
            if (other.id == materialID || !other.confirmedAliases)
                continue;
            for (const ConfirmedDeliverableAlias& held : *other.confirmedAliases) {
                // The project compared is the one stored with the alias, so the same wording
                // confirmed under a different project does not conflict.
                if (held.projectId == projectID && held.aliasNormalized == alias)
                    throw TaskStoreError::invalidRecord(kAliasConflict);
            }
        }
        VeskMaterial& target = *mutableMaterial(next.catalog, materialID);
        // Confirming the same wording again adds no second entry.
        const bool known = target.confirmedAliases
            && std::any_of(target.confirmedAliases->begin(), target.confirmedAliases->end(),
                           [&](const ConfirmedDeliverableAlias& held) { return held.aliasNormalized == alias; });
        if (!known) {
            ConfirmedDeliverableAlias added;
            added.deliverableId = materialID;
            added.projectId = projectID;
            added.aliasNormalized = alias;
            added.source = kAliasSource;
            added.confirmedAt = iso8601FromSeconds(now);
            added.confirmedFromStatus = audit->decisionStatus;
            // The alias keeps the audit as it stood before confirmation, still showing the pending
            // status.
            added.confirmation = *audit;
            if (!target.confirmedAliases)
                target.confirmedAliases.emplace();
            target.confirmedAliases->push_back(std::move(added));
        }
    }
    DeliverableMatchAudit confirmed = *audit;
    // The previous status is recorded before it is replaced: a pending suggestion becomes
    // user-confirmed with "pending" as its origin, while confirming a second time records
    // user-confirmed as the origin.
    confirmed.confirmedFromStatus = audit->decisionStatus;
    confirmed.decisionStatus = decision_status::kUserConfirmed;
    confirmed.chosenDeliverableId = materialID;
    confirmed.needsReview = false;
    return confirmed;
}

void assignment_steps::clearResolvedAssignmentReview(TaskRecord& record, const AssignmentState& state)
{
    if (!record.assignment)
        return;
    const CaptureAssignment& a = *record.assignment;
    // Review ends only when requester and deliverable are both known and the content is explicitly
    // marked as not needing review; an unset mark keeps the capture in review.
    if (!a.requesterID || !a.materialID || a.contentNeedsReview != std::optional<bool>(false)
        || record.ocrStatus != kReviewStatus)
        return;
    const VeskMaterial* material = state.catalog.material(*a.materialID);
    if (material && material->needsReview == std::optional<bool>(true))
        return;
    record.ocrStatus = kCompletedStatus;
    record.ocrError.clear();
}

// Withdraws the demand recorded for this capture. The group's earlier statuses return only if
// nothing has changed since the baseline; the demand's traces are removed either way. Without a
// receipt nothing happens, so a repeated call has no effect.
void assignment_steps::correctCaptureWorkflow(const std::string& id, AssignmentState& next)
{
    if (!next.workflowDemandReceipts)
        return;
    auto receipt = next.workflowDemandReceipts->find(id);
    if (receipt == next.workflowDemandReceipts->end())
        return;
    // Copied rather than referenced, because the receipt is erased below while the history filter
    // still needs the deliverable.
    const std::string deliverable = receipt->second;

    const CaptureWorkflowBaseline* baseline = nullptr;
    if (next.captureWorkflowBaselines) {
        auto it = next.captureWorkflowBaselines->find(id);
        if (it != next.captureWorkflowBaselines->end())
            baseline = &it->second;
    }
    // Statuses are put back only when no host catalog acknowledgement is present and the baseline
    // belongs to this same deliverable.
    if (!next.hostCatalogAck && baseline && baseline->materialID == deliverable) {
        std::set<std::string> members;
        bool untouched = true;
        for (const auto& [memberID, record] : next.records) {
            if (record.taskGroupKey() != baseline->group)
                continue;
            members.insert(memberID);
            // One member that is new, no longer in the revising status, or has a different status
            // revision or change time blocks the restore for the whole group, so later work on a
            // task is not overwritten.
            auto status = baseline->statuses.find(memberID);
            if (status == baseline->statuses.end() || record.status != capture_text::kRevisingStatus
                || record.workflowStatusRevision != status->second.revision
                || record.workflowStatusChangedAt != status->second.changedAt)
                untouched = false;
        }
        // The loop above sees only current members. Comparing the sets also catches one that has
        // left: baseline {A, B} against a group of {A} restores nothing.
        std::set<std::string> baselineMembers;
        for (const auto& [memberID, status] : baseline->statuses)
            baselineMembers.insert(memberID);
        // The other demands on this deliverable must be exactly those known at the baseline. If
        // another has arrived since, the reopened status may rest on it and stays.
        std::set<std::string> prior;
        for (const auto& [trigger, material] : *next.workflowDemandReceipts) {
            if (trigger != id && material == deliverable)
                prior.insert(trigger);
        }
        if (untouched && members == baselineMembers && prior == baseline->priorDemandTriggers) {
            for (const auto& [memberID, status] : baseline->statuses) {
                // The lookup cannot miss, because the member sets were just found equal. Only the
                // status text goes back; its revision and change time keep their values.
                TaskRecord record = next.records.at(memberID);
                record.status = status.status;
                next.records.insert_or_assign(memberID, std::move(record));
            }
        }
    }

    // The baseline pointer refers into the map erased from next, so this cleanup has to follow the
    // restore.
    next.workflowDemandReceipts->erase(id);
    if (next.captureWorkflowBaselines)
        next.captureWorkflowBaselines->erase(id);
    if (next.workflowHistory) {
        auto& history = *next.workflowHistory;
        history.erase(std::remove_if(history.begin(), history.end(),
                                     [&](const WorkflowRevival& r) {
                                         // Both parts must match, so revivals triggered by other
                                         // captures or for other deliverables remain in the
                                         // history.
                                         return r.triggerTaskId == id && r.deliverableId == deliverable;
                                     }),
                      history.end());
    }
}

} // namespace corvane
