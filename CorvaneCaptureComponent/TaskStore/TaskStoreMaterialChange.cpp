// Changing the deliverable of a whole task in one commit (optionally creating
// it by name first), and the receipts that let the host repeat such a change
// safely. Every step works on one copy of the state, so a refusal stores
// nothing; the check, the change and the commit happen under one hold of the
// lock.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentSteps.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

namespace corvane {

using namespace assignment_text;
using namespace assignment_steps;

namespace {

const VeskProject* availableProject(const AssignmentCatalog& catalog, const std::optional<std::string>& id)
{
    if (!id || id->empty())
        return nullptr;
    const VeskProject* project = catalog.project(*id);
    return project && project->available ? project : nullptr;
}

} // namespace

void TaskStore::changeTaskMaterial(const std::string& id, const std::string& value,
                                   const std::optional<std::string>& createName,
                                   const std::optional<std::string>& projectID,
                                   const std::optional<std::string>& creationRequesterID,
                                   const std::optional<std::string>& hostTaskID,
                                   const std::optional<std::set<std::string>>& captureIDs,
                                   const std::optional<std::string>& taskGroupID,
                                   std::optional<std::int64_t> expectedRevision,
                                   const std::optional<std::string>& operationID,
                                   const std::optional<std::string>& fingerprint, double now)
{
    std::lock_guard guard(m_lock);
    if (expectedRevision && m_state.snapshotRevision != expectedRevision)
        throw TaskStoreError::invalidRecord(kTaskRevisionStale);
    const TaskRecord capture = currentRecord(id);
    const std::string groupKey = hostTaskID ? kHostGroupPrefix + *hostTaskID
        : taskGroupID                       ? *taskGroupID
                                            : capture.taskGroupKey();

    const std::set<std::string> current = assignmentMembers(id);
    const std::set<std::string> members = captureIDs ? *captureIDs : current;
    if (!members.count(id) || members != current)
        throw TaskStoreError::invalidRecord(kTaskMembersChanged);

    AssignmentState next = m_state;
    if (projectID && !projectID->empty() && !availableProject(next.catalog, projectID))
        throw TaskStoreError::invalidRecord(kProjectUnavailable);

    std::string target = value;
    const std::string name = createName ? trimWhitespaceAndNewlines(*createName) : std::string();
    if (!name.empty()) {
        if (!availableProject(next.catalog, projectID))
            throw TaskStoreError::invalidRecord(kChooseProjectFirst);
        std::optional<std::string> requester;
        if (creationRequesterID)
            requester = creationRequesterID->empty() ? std::nullopt : creationRequesterID;
        else if (capture.assignment)
            requester = capture.assignment->requesterID;
        if (requester && !next.catalog.requester(*requester))
            throw TaskStoreError::invalidRecord(kCreationRequesterChanged);
        const CreationDecision decision = AssignmentRules::creationResolution(
            rules(), *projectID, name, requester, true, next.catalog, relationsOf(rules(), next));
        if (decision.reusesExisting()) {
            target = *decision.materialID;
        } else if (decision.creates()) {
            VeskMaterial created;
            created.id = newUuid();
            created.projectID = *projectID;
            created.name = name;
            created.available = true;
            created.completed = false;
            created.createdAt = iso8601FromSeconds(now);
            target = created.id;
            next.catalog.materials.push_back(std::move(created));
        } else {
            throw TaskStoreError::invalidRecord(decision.reason.value_or(kAmbiguousMaterial));
        }
    }

    bool targetUnderReview = false;
    std::string targetProject;
    if (!target.empty()) {
        const VeskMaterial* material = usableMaterial(next.catalog, target);
        if (!material)
            throw TaskStoreError::invalidRecord(kMaterialUnavailable);
        if (projectID && material->projectID != *projectID)
            throw TaskStoreError::invalidRecord(kNotInProject);
        targetProject = material->projectID;
        targetUnderReview = material->needsReview == std::optional<bool>(true);
        if (targetUnderReview)
            mutableMaterial(next.catalog, target)->needsReview = false;
    }

    for (const std::string& memberID : members) {
        auto found = next.records.find(memberID);
        if (found == next.records.end())
            continue;
        TaskRecord member = found->second;
        if (!member.assignment)
            throw TaskStoreError::invalidRecord(memberID);
        CaptureAssignment& a = *member.assignment;
        const std::optional<std::string> wanted = target.empty() ? std::nullopt : std::optional<std::string>(target);
        if (a.materialID != wanted)
            retainMaterialRelation(member, next.catalog);
        a.relationSeq = nextSequence(next);
        if (!a.sourceProject)
            a.sourceProject = CaptureSourceProject{a.projectID};
        if (wanted) {
            a.materialID = wanted;
            a.projectID = targetProject;
            a.matchAudit = confirmMatch(a.matchAudit, target, next, now);
        } else {
            a.materialID.reset();
            if (a.matchAudit) {
                a.matchAudit->chosenDeliverableId.reset();
                a.matchAudit->decisionStatus = decision_status::kUserCleared;
            }
            if (projectID)
                a.projectID = projectID->empty() ? std::nullopt : projectID;
        }
        a.addLocks({assignment_lock::kMaterial, assignment_lock::kProject});
        a.source = assignment_source::kManual;
        a.reason = kReasonTaskMaterial;
        a.revision = incrementCounter(a.revision);
        a.relationAt = nowMilliseconds(*m_clock);
        member.taskGroupID = groupKey;
        clearResolvedAssignmentReview(member, next);
        member.project = projectText(a, next.catalog);
        if (targetUnderReview && member.ocrError == capture_text::kNewDeliverableByOCR
            && member.requesterNameReliable == std::optional<bool>(true)) {
            member.ocrStatus = kCompletedStatus;
            member.ocrError.clear();
        }
        next.records.insert_or_assign(memberID, std::move(member));
        reviveForDemand(memberID, memberID, decision_status::kUserConfirmed, next, false);
    }

    if (operationID && fingerprint && hostTaskID) {
        HostAssignmentReceipt receipt;
        receipt.fingerprint = *fingerprint;
        receipt.hostTaskID = *hostTaskID;
        for (const std::string& memberID : members) {
            receipt.captureIDs.push_back(memberID);
            auto found = next.records.find(memberID);
            receipt.relationSequences[memberID] = found != next.records.end() && found->second.assignment
                ? found->second.assignment->relationSeq
                : 0;
        }
        if (!next.hostAssignmentReceipts)
            next.hostAssignmentReceipts.emplace();
        next.hostAssignmentReceipts->insert_or_assign(*operationID, std::move(receipt));
    }
    commitState(std::move(next), now);
}

std::optional<QJsonObject> TaskStore::assignmentReceipt(const std::string& operationID,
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
    if (receipt.fingerprint != fingerprint || receipt.hostTaskID != hostTaskID
        || std::set<std::string>(receipt.captureIDs.begin(), receipt.captureIDs.end()) != members)
        throw TaskStoreError::invalidRecord(kReceiptReused);
    bool consistent = !members.empty();
    if (consistent) {
        bool anyMatches = false;
        for (const std::string& member : members) {
            if (!m_state.records.count(member))
                consistent = false;
            else if (!anyMatches && assignmentMembers(member) == members)
                anyMatches = true;
        }
        consistent = consistent && anyMatches;
    }
    if (!consistent)
        throw TaskStoreError::invalidRecord(kReceiptMembersChanged);
    bool superseded = false;
    for (const std::string& member : members) {
        const TaskRecord& record = m_state.records.at(member);
        auto stamped = receipt.relationSequences.find(member);
        const bool hasStamp = stamped != receipt.relationSequences.end();
        if (hasStamp != record.assignment.has_value()
            || (hasStamp && stamped->second != record.assignment->relationSeq))
            superseded = true;
    }
    QJsonObject answer;
    answer.insert(QStringLiteral("found"), true);
    answer.insert(QStringLiteral("committed"), true);
    answer.insert(QStringLiteral("operationID"), QString::fromStdString(operationID));
    answer.insert(QStringLiteral("superseded"), superseded);
    return answer;
}

} // namespace corvane
