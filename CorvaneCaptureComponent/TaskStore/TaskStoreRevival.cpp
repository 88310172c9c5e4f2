// Demand revival: a real new demand for a deliverable whose work is finished
// reopens that work in the pending state, once per trigger, and is written into
// the workflow history. Whether an event is a real demand and whether the work
// counts as finished are the rule scripts' decisions ("acceptedDemand",
// "reviveIfCompleted"); a rule failure throws RulesError and the caller, which
// commits next only on success, stores nothing of it.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureOrder.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Text.h"

namespace corvane {

using namespace capture_text;

namespace {

// Snapshot of a record's status fields. reviveForDemand takes it before it overwrites any status,
// so the baseline holds the values from before the revival.
WorkflowStatusBaseline statusBaseline(const TaskRecord& record)
{
    return {record.status, record.workflowStatusRevision, record.workflowStatusChangedAt};
}

} // namespace

// Edits only next, and returns true only when a revival was written. False does not mean next is
// unchanged: the receipt for an accepted trigger is stored before the revive rule is asked, so a
// caller that commits after false still records that trigger as used.
bool TaskStoreCaptures::reviveForDemand(const Demand& demand, AssignmentState& next) const
{
    const std::string& id = demand.id;
    const std::string& trigger = demand.trigger;
    const std::string& decision = demand.decision;
    auto found = next.records.find(id);
    if (found == next.records.end())
        return false;
    // A working copy. Its changes reach next only through the insert_or_assign near the end, so
    // every early return leaves the stored capture as it was.
    TaskRecord record = found->second;
    if (!record.assignment || !record.assignment->materialID)
        return false;
    const std::string materialID = *record.assignment->materialID;
    const VeskMaterial* material = next.catalog.material(materialID);
    if (!material || !material->available || material->completed)
        return false;

    // The other captures of the same task group are gathered by id before any status changes. The
    // capture itself is left out because its own copy is written separately at the end.
    const std::string group = record.taskGroupKey();
    std::vector<std::string> mates;
    for (const auto& [otherID, other] : next.records) {
        if (otherID != id && other.taskGroupKey() == group)
            mates.push_back(otherID);
    }

    // The status handed to the rule comes from one of three places: the catalog material once the
    // host catalog is acknowledged, the capture itself for an import, and otherwise the latest
    // other capture committed on this deliverable. For example, a pending capture joining a
    // deliverable whose latest other capture is done is judged as done. With no other capture, its
    // own status is used.
    std::string status;
    if (next.hostCatalogAck) {
        status = material->workflowStatus.value_or("");
    } else if (demand.imported) {
        status = record.status;
    } else {
        const TaskRecord* previous = latestCapture(committed().records, [&](const TaskRecord& r) {
            return r.id != id && !mirror().excludedHostCaptureIDs.count(r.id) && r.assignment
                && r.assignment->materialID == materialID;
        });
        status = previous ? previous->status : record.status;
    }

    DemandEvent event;
    event.deliverableId = materialID;
    event.triggerTaskId = trigger;
    event.triggerDecisionStatus = decision;
    event.timestamp = iso8601FromSeconds(m_store.m_clock->nowSeconds());
    // An import counts as a real demand by itself. Any other capture needs both the flag and a
    // brief with more than whitespace in it.
    event.realDemand =
        demand.imported || (record.assignment->realDemand == true && !trimWhitespaceAndNewlines(record.brief).empty());
    if (!AssignmentRules::acceptedDemand(m_store.rules(), event))
        return false;

    // Receipts are keyed by trigger alone, so a trigger already recorded for one deliverable
    // cannot revive another while that receipt stands.
    std::map<std::string, std::string> receipts = next.workflowDemandReceipts.value_or(std::map<std::string, std::string>{});
    if (receipts.count(trigger))
        return false;
    receipts[trigger] = materialID;
    next.workflowDemandReceipts = receipts;

    const std::vector<WorkflowRevival> history = next.workflowHistory.value_or(std::vector<WorkflowRevival>{});
    std::optional<WorkflowRevival> revival =
        AssignmentRules::reviveIfCompleted(m_store.rules(), status, event, history);
    if (!revival)
        return false;

    // With an acknowledged host catalog the status lives on the material. Capture statuses and
    // match audits stay untouched here, and no baseline is kept.
    if (next.hostCatalogAck) {
        for (VeskMaterial& m : next.catalog.materials) {
            if (m.id == materialID)
                m.workflowStatus = kHostProcessing;
        }
    } else {
        if (!demand.imported) {
            CaptureWorkflowBaseline baseline;
            baseline.materialID = materialID;
            baseline.group = group;
            baseline.statuses[id] = statusBaseline(record);
            for (const std::string& mateID : mates)
                baseline.statuses[mateID] = statusBaseline(next.records.at(mateID));
            // receipts already contains the current trigger, so it has to be skipped by key. With
            // t1 and t3 recorded for this deliverable, t2 for another, and t3 as the trigger, only
            // t1 is a prior trigger.
            for (const auto& [key, deliverable] : receipts) {
                if (key != trigger && deliverable == materialID)
                    baseline.priorDemandTriggers.insert(key);
            }
            if (!next.captureWorkflowBaselines)
                next.captureWorkflowBaselines.emplace();
            (*next.captureWorkflowBaselines)[trigger] = std::move(baseline);
        }
        for (const std::string& mateID : mates) {
            TaskRecord mate = next.records.at(mateID);
            mate.status = kRevisingStatus;
            next.records.insert_or_assign(mateID, std::move(mate));
        }
        record.status = kRevisingStatus;
        if (record.assignment->matchAudit) {
            record.assignment->matchAudit->statusBefore = kDoneStatus;
            record.assignment->matchAudit->statusAfter = kRevisingStatus;
        }
    }

    // An import opens its own attachment version for the imported files.
    if (!demand.imported)
        record.assignment->forceNewRound = true;

    // Needed in both branches, because forceNewRound may have been set even when the capture's
    // status was not.
    next.records.insert_or_assign(id, std::move(record));
    if (!next.workflowHistory)
        next.workflowHistory.emplace();
    next.workflowHistory->push_back(std::move(*revival));
    return true;
}

// Selects by the deliverable the capture is on now, in stored order. Revivals triggered by other
// captures are therefore included, and a moved capture shows the history of its new deliverable.
// An unknown or unassigned capture gives an empty list.
std::vector<WorkflowRevival> TaskStoreCaptures::workflowHistory(const std::string& id) const
{
    std::vector<WorkflowRevival> out;
    auto found = committed().records.find(id);
    if (found == committed().records.end() || !found->second.assignment || !found->second.assignment->materialID
        || !committed().workflowHistory)
        return out;
    const std::string& materialID = *found->second.assignment->materialID;
    for (const WorkflowRevival& revival : *committed().workflowHistory) {
        if (revival.deliverableId == materialID)
            out.push_back(revival);
    }
    return out;
}

} // namespace corvane
