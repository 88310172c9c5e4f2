// Deliverable choices bound to the situation they were offered in: a snapshot
// of a capture and its task, its check before applying, and the receipts that
// answer a repeated single-capture choice instead of applying it twice.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"
#include "platform/Uuid.h"

namespace corvane {

using namespace assignment_text;

namespace {

// Ties a deliverable choice to the state it was offered in. materialAssignmentTarget records the
// members and their relation sequences, and validateMaterialAssignmentTarget compares that
// snapshot with the present state before createMaterial or applyMaterial goes on. A receipt found
// under the operation ID, which has to be a UUID, marks a capture-scope choice as already applied
// and skips the comparison. The TaskStore methods take m_lock, which must be re-entrant because
// they call one another while holding it; the TaskStoreAssignment methods here take no lock
// themselves.
void requireOperationID(const std::string& operationID)
{
    if (!isUuid(operationID))
        throw TaskStoreError::invalidRecord(kTargetOperationInvalid);
}

} // namespace

// Builds the snapshot from the given capture set or, without one, from the records sharing the
// capture's group, less the exclusions. A given set is checked for existing records but not for
// belonging to the group; validation compares it with the real membership later.
MaterialAssignmentTarget TaskStore::materialAssignmentTarget(const std::string& id,
                                                             const std::optional<std::string>& hostTaskID,
                                                             const std::optional<std::set<std::string>>& captureIDs,
                                                             const std::set<std::string>& excludedCaptureIDs,
                                                             MaterialAssignmentScope scope, const std::string& operationID)
{
    std::lock_guard guard(m_lock);
    requireOperationID(operationID);
    const TaskRecord capture = currentRecord(id);
    const std::string group = capture.taskGroupKey();
    std::set<std::string> members;
    if (captureIDs) {
        members = *captureIDs;
    } else {
        for (const auto& [other, record] : m_state.records) {
            if (record.taskGroupKey() == group)
                members.insert(other);
        }
    }
    for (const std::string& excluded : excludedCaptureIDs)
        members.erase(excluded);
    // The exclusions, or a given set, may leave out the very capture the choice is about.
    if (!members.count(id))
        throw TaskStoreError::invalidRecord(kTargetSourceGone);
    MaterialAssignmentTarget target;
    for (const std::string& member : members) {
        auto found = m_state.records.find(member);
        if (found == m_state.records.end())
            throw TaskStoreError::invalidRecord(kTargetSourceGone);
        // Manual members are stamped in both maps, others in one. With A manual at 4, B automatic
        // at 7 and C unassigned, relationSequences is A 4, B 7, C 0 and manualRelationSequences is
        // A 4.
        const std::optional<CaptureAssignment>& a = found->second.assignment;
        if (a && a->source == assignment_source::kManual)
            target.manualRelationSequences[member] = a->relationSeq;
        target.relationSequences[member] = a ? a->relationSeq : 0;
    }
    target.captureID = id;
    // For host task "42" this is "host:42", while originalGroup keeps the group the record itself
    // had.
    target.taskGroupID = hostTaskID ? kHostGroupPrefix + *hostTaskID : group;
    target.hostTaskID = hostTaskID;
    target.captureIDs = std::move(members);
    target.originalGroup = group;
    target.scope = scope;
    target.operationID = operationID;
    return target;
}

// Returns false for task scope, which has no receipts, and when the operation ID is unknown. A
// receipt that differs from the target, or whose capture is gone, throws instead. A true answer
// may also drop a host membership entry from the mirror.
bool TaskStoreAssignment::materialAssignmentWasApplied(const MaterialAssignmentTarget& target)
{
    if (target.scope == MaterialAssignmentScope::Task || !committed().captureMaterialAssignmentReceipts)
        return false;
    auto receipt = committed().captureMaterialAssignmentReceipts->find(target.operationID);
    if (receipt == committed().captureMaterialAssignmentReceipts->end())
        return false;
    // Runs before the answer, so an exception here keeps the repeat from being reported as
    // applied.
    m_store.confirmDurability();
    if (!(receipt->second.target == target) || !committed().records.count(target.captureID))
        throw TaskStoreError::invalidRecord(kTargetReceiptStale);
    auto record = committed().records.find(target.captureID);
    const bool left = record == committed().records.end() || record->second.taskGroupKey() != target.originalGroup;
    if (left) {
        auto membership = mirror().hostTaskMembership.find(target.captureID);
        // With no entry and no host task both optionals are empty and compare equal, so the extra
        // test against end() below is what keeps erase off the end iterator.
        const std::optional<std::string> entry = membership == mirror().hostTaskMembership.end()
            ? std::nullopt
            : std::optional<std::string>(membership->second);
        // Only the host's stale view of this very task is dropped.
        if (entry == target.hostTaskID && membership != mirror().hostTaskMembership.end())
            mirror().hostTaskMembership.erase(membership);
    }
    return true;
}

// Looks the receipt up by operation ID alone, for callers that hold no target. A different
// capture, material or destination throws rather than returning false, since false would let the
// same ID be used for a second change.
bool TaskStoreAssignment::captureMaterialAssignmentWasApplied(const std::string& operationID,
                                                              const std::string& captureID,
                                                              const std::string& materialID,
                                                              const std::optional<std::string>& destinationGroup)
{
    requireOperationID(operationID);
    if (!committed().captureMaterialAssignmentReceipts)
        return false;
    auto found = committed().captureMaterialAssignmentReceipts->find(operationID);
    if (found == committed().captureMaterialAssignmentReceipts->end())
        return false;
    const CaptureMaterialAssignmentReceipt receipt = found->second;
    if (receipt.target.captureID != captureID || receipt.materialID != materialID
        || receipt.destinationGroup != destinationGroup)
        throw TaskStoreError::invalidRecord(kTargetOperationReused);
    // Passing the receipt's own target leaves the scope, the capture's existence and the mirror
    // cleanup to be dealt with there.
    return materialAssignmentWasApplied(receipt.target);
}

void TaskStore::validateMaterialAssignmentTarget(const MaterialAssignmentTarget& target)
{
    std::lock_guard guard(m_lock);
    // Must come first: an applied change may have altered the group or sequences, and the checks
    // below would then refuse a rightful repeat.
    if (m_assignment->materialAssignmentWasApplied(target))
        return;
    // The sets must be equal, so a member that joined is refused just like one that left.
    if (m_assignment->assignmentMembers(target.captureID) != target.captureIDs)
        throw TaskStoreError::invalidRecord(kTargetMembersChanged);
    auto capture = m_state.records.find(target.captureID);
    if (capture == m_state.records.end() || capture->second.taskGroupKey() != target.originalGroup)
        throw TaskStoreError::invalidRecord(kTargetMembersChanged);
    for (const std::string& member : target.captureIDs) {
        const TaskRecord record = currentRecord(member);
        // Such a member could be stamped with 0 in the snapshot, but it does not pass here.
        if (!record.assignment)
            throw TaskStoreError::invalidRecord(kTargetAssignmentMissing);
        const std::int64_t seq = record.assignment->relationSeq;
        // Capture scope demands an unchanged sequence from every member; task scope looks at
        // manual ones alone. A member stamped automatic at 7 and now automatic at 9 fails the
        // first and passes the second; if it is now manual at 9, task scope refuses too, for want
        // of a manual stamp.
        if (target.scope == MaterialAssignmentScope::Capture) {
            auto stamped = target.relationSequences.find(member);
            if (stamped == target.relationSequences.end() || stamped->second != seq)
                throw TaskStoreError::invalidRecord(kTargetCaptureChanged);
        }
        if (record.assignment->source == assignment_source::kManual) {
            auto stamped = target.manualRelationSequences.find(member);
            if (stamped == target.manualRelationSequences.end() || stamped->second != seq)
                throw TaskStoreError::invalidRecord(kTargetManualChanged);
        }
    }
}

std::string TaskStore::createMaterial(const std::map<std::string, std::string>& values,
                                      const MaterialAssignmentTarget& target)
{
    std::lock_guard guard(m_lock);
    validateMaterialAssignmentTarget(target);
    std::map<std::string, std::string> copy = values;
    auto capture = m_state.records.find(target.captureID);
    // The requester comes from the capture, not the caller: a value passed in is overwritten, or
    // dropped when the capture has none.
    if (capture != m_state.records.end() && capture->second.assignment && capture->second.assignment->requesterID)
        copy["requesterID"] = *capture->second.assignment->requesterID;
    else
        copy.erase("requesterID");
    return configure({
        .change = TaskStoreCatalog::CatalogChange::decode("material", copy),
        .now = m_clock->nowSeconds(),
        .reuseExistingMaterial = true,
        .operationID = target.operationID,
    });
}

void TaskStore::applyMaterial(const std::string& materialID, const MaterialAssignmentTarget& target)
{
    std::lock_guard guard(m_lock);
    // Asked before validation, which returns quietly for an applied target without looking at the
    // material. A repeat naming another material, or a receipt with a destination group, must be
    // refused here.
    if (m_assignment->materialAssignmentWasApplied(target)) {
        const auto& receipts = *m_state.captureMaterialAssignmentReceipts; // present: it answered true
        auto receipt = receipts.find(target.operationID);
        if (receipt != receipts.end() && receipt->second.materialID == materialID && !receipt->second.destinationGroup)
            return;
        throw TaskStoreError::invalidRecord(kTargetOperationReused);
    }
    validateMaterialAssignmentTarget(target);
    if (target.scope == MaterialAssignmentScope::Capture) {
        m_assignment->changeCaptureMaterial(materialID, target, std::nullopt);
        return;
    }
    // No operation ID goes along, in line with task scope having no receipts: a repeat is judged
    // by validation again.
    changeTaskMaterial({
        .id = target.captureID,
        .value = materialID,
        .hostTaskID = target.hostTaskID,
        .captureIDs = target.captureIDs,
        .taskGroupID = target.taskGroupID,
        .now = m_clock->nowSeconds(),
    });
}

} // namespace corvane
