// Turning the rule scripts' assignment decision into changes of a pending
// state: materialising an automatic new deliverable, choosing a capture's task
// group, and passing a group's deadline on to a capture that joins it. None of
// these commits or takes the lock; an unmet condition returns with nothing
// changed, and only a rule failure throws (RulesError), before anything changes.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureOrder.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

#include <set>

namespace corvane {

using namespace capture_text;

namespace {

// Measured with characterCount, not in bytes: a trimmed name of 200 passes, while one of 201 makes
// materializeOCRDecision return early.
constexpr std::size_t kCreationNameLimit = 200;

// Whether a relation comes no later than the capture (time, then sequence).
bool notLaterThan(const VeskRelation& relation, std::int64_t capturedAt, std::int64_t captureSeq)
{
    // For a capture at time 1000 with sequence 5, a relation at 1000 with sequence 5 counts and
    // one with sequence 6 does not; at 999 the sequence no longer matters.
    return relation.effectiveAt < capturedAt || (relation.effectiveAt == capturedAt && relation.seq <= captureSeq);
}

// A suppression covers relations up to and including its stored time: one stored at 500 hides a
// relation effective at 500 but not one at 501, so later use brings the deliverable back.
bool suppressed(const AssignmentCatalog& catalog, const VeskRelation& relation)
{
    if (!catalog.suppressedRelations || !relation.materialID)
        return false;
    // The key joins requester and material, so a suppression for one requester leaves the
    // relations of others alone.
    auto it = catalog.suppressedRelations->find(AssignmentCatalog::suppressionKey(relation.requesterID, *relation.materialID));
    return it != catalog.suppressedRelations->end() && it->second >= relation.effectiveAt;
}

// Dereferences the requester, project, standard id and name, and both versions unchecked, so the
// caller must have tested them first. It only builds the material; the caller adds it to the
// catalog.
VeskMaterial createdDeliverable(const CaptureAssignment& a, const DeliverableMatchAudit& audit, const std::string& name,
                                const std::string& sourceCaptureID)
{
    VocabularyCreation origin;
    origin.kind = kVocabularyKind;
    origin.captureID = sourceCaptureID;
    origin.targetID = audit.targetID.value_or("");
    origin.requesterID = *a.requesterID;
    origin.projectID = *a.projectID;
    // Takes the first term present: the audit's raw term, then its raw candidate, then the trimmed
    // creation name.
    origin.rawTerm = audit.rawTerm ? *audit.rawTerm : audit.candidateRaw ? *audit.candidateRaw : name;
    origin.standardID = *audit.standardID;
    origin.standardName = *audit.standardName;
    origin.createdName = name;
    origin.sourceText = audit.sourceText.value_or("");
    origin.ruleVersion = *audit.ruleVersion;
    origin.vocabularyVersion = *audit.vocabularyVersion;
    // Dated by the capture rather than by the clock, and the material below takes the same text.
    origin.createdAt = iso8601FromMilliseconds(a.capturedAt);

    VeskMaterial material;
    material.id = newUuid();
    material.projectID = *a.projectID;
    material.name = name;
    material.available = true;
    material.completed = false;
    material.createdAt = origin.createdAt;
    // Moved last because the line above still reads createdAt from origin.
    material.creationOrigin = std::move(origin);
    return material;
}

} // namespace

void TaskStoreCaptures::materializeOCRDecision(CaptureAssignment& a, AssignmentState& next,
                                               const std::string& sourceCaptureID) const
{
    // Setting a material or changing the source below makes this test fail next time, so a capture
    // already decided is not decided again. A lock on either field also keeps the automatic choice
    // out.
    if (a.source != assignment_source::kNewDeliverableAuto || a.materialID || !a.projectID
        || a.hasLock(assignment_lock::kMaterial) || a.hasLock(assignment_lock::kProject))
        return;
    if (!a.matchAudit || a.matchAudit->actionable != true || !a.matchAudit->creationName)
        return;
    const std::string name = trimWhitespaceAndNewlines(*a.matchAudit->creationName);
    if (name.empty() || characterCount(name) > kCreationNameLimit)
        return;

    // These pointers refer into next.records, so that map must not lose records until the
    // relations are worked out.
    std::vector<const TaskRecord*> records;
    for (const auto& [id, record] : next.records) {
        // The capture this one was split from and the excluded host captures are left out, so that
        // neither counts as evidence of earlier use.
        if ((a.splitSourceCaptureID && id == *a.splitSourceCaptureID) || mirror().excludedHostCaptureIDs.count(id))
            continue;
        records.push_back(&record);
    }
    const std::vector<VeskRelation> relations = AssignmentRules::relations(m_store.rules(), records, next.catalog);

    // The requester's own deliverables in this project before this capture.
    std::set<std::string> own;
    for (const VeskRelation& relation : relations) {
        // Without a requester no relation passes, and own can then hold only the pending materials
        // added below.
        if (!relation.materialID || !a.requesterID || relation.requesterID != *a.requesterID
            || relation.projectID != *a.projectID || !notLaterThan(relation, a.capturedAt, a.captureSeq)
            || suppressed(next.catalog, relation))
            continue;
        own.insert(*relation.materialID);
    }
    // Pending materials go in without a relation test, so a second capture in the same operation
    // can be matched against what the first one created.
    for (const VeskMaterial& material : next.catalog.materials) {
        if (!committed().catalog.material(material.id))
            own.insert(material.id); // created earlier in this same pending operation
    }
    // One relation stands for each distinct material, however many real ones led to it, dated
    // exactly at this capture so that it counts as not later than the capture.
    std::vector<VeskRelation> hypothetical;
    for (const std::string& materialID : own) {
        VeskRelation relation;
        relation.requesterID = a.requesterID.value_or("");
        relation.projectID = *a.projectID;
        relation.materialID = materialID;
        relation.sourceEventID = sourceCaptureID;
        relation.effectiveAt = a.capturedAt;
        relation.seq = a.captureSeq;
        hypothetical.push_back(std::move(relation));
    }

    // This call can throw, so it has to stay ahead of the first write to a or next.
    const CreationDecision decision = AssignmentRules::creationResolution(m_store.rules(), *a.projectID, name,
                                                                          a.requesterID, true, next.catalog,
                                                                          hypothetical);
    DeliverableMatchAudit& audit = *a.matchAudit;
    // Reuse points the capture at an existing material and leaves the catalog as it is.
    if (decision.reusesExisting()) {
        a.materialID = decision.materialID;
        a.source = assignment_source::kExact;
        audit.decisionStatus = decision_status::kExact;
        audit.chosenDeliverableId = decision.materialID;
        a.reason = kReusedOwnDeliverable;
        return;
    }
    if (decision.creates()) {
        // createdDeliverable needs these values; if one is absent the capture keeps its source and
        // stays without a material.
        if (!a.requesterID || !audit.standardID || !audit.standardName || !audit.ruleVersion
            || !audit.vocabularyVersion)
            return;
        VeskMaterial material = createdDeliverable(a, audit, name, sourceCaptureID);
        // The id is copied out here because push_back below moves the material away.
        a.materialID = material.id;
        audit.chosenDeliverableId = material.id;
        audit.newDeliverableId = material.id;
        a.reason = std::string(kCreatedFromVocabularyOpen) + name + kCreatedFromVocabularyClose;
        next.catalog.materials.push_back(std::move(material));
        return;
    }
    // On refusal the material stays unset, and the reason comes from the decision itself.
    a.source = assignment_source::kNewDeliverableBlocked;
    audit.decisionStatus = decision_status::kNewDeliverableBlocked;
    a.reason = decision.refusalReason();
}

// Looks only at committed records, so captures still pending in the same operation do not
// influence the group. For material "m1" with no other capture and no group of that name, the
// result is kMaterialGroupPrefix followed by "m1".
std::string TaskStoreCaptures::automaticTaskGroup(const std::optional<std::string>& materialID,
                                                  const std::string& captureID) const
{
    const std::string own = kCaptureGroupPrefix + captureID;
    if (!materialID)
        return own;
    const TaskRecord* latest = latestCapture(committed().records, [&](const TaskRecord& r) {
        return r.id != captureID && !mirror().excludedHostCaptureIDs.count(r.id) && r.assignment
            && r.assignment->materialID == materialID;
    });
    // Follows the latest capture into whichever group it is in now, even one not named after the
    // material.
    if (latest)
        return latest->taskGroupKey();
    const std::string candidate = kMaterialGroupPrefix + *materialID;
    // Reached when no eligible capture has this material. Another record, perhaps excluded or
    // since given a different material, may still be in the group of that name; this capture then
    // stays in its own rather than joining it.
    for (const auto& [id, record] : committed().records) {
        if (id != captureID && record.taskGroupKey() == candidate)
            return own;
    }
    return candidate;
}

void TaskStoreCaptures::inheritDeadlineForNewGroupMember(TaskRecord& record,
                                                         const std::optional<std::string>& previousGroup) const
{
    const std::string group = record.taskGroupKey();
    // Only a capture leaving the group named after its own id inherits. One moving between other
    // groups keeps what it has, and a date or a time alone is enough to block both.
    if (!previousGroup || *previousGroup != kCaptureGroupPrefix + record.id || group == *previousGroup
        || !record.deadlineDate.empty() || !record.deadlineTime.empty())
        return;
    // A locked field may be empty on purpose, so a lock on either one stops the copy of both.
    if (record.assignment && (record.assignment->hasLock("deadlineDate") || record.assignment->hasLock("deadlineTime")))
        return;
    const TaskRecord* latest = latestCapture(committed().records, [&](const TaskRecord& r) {
        return r.id != record.id && r.taskGroupKey() == group && !mirror().excludedHostCaptureIDs.count(r.id);
    });
    if (!latest)
        return;
    // Date and time are copied as a pair from one capture, so they never mix two deadlines; if
    // that capture has none, both stay empty.
    record.deadlineDate = latest->deadlineDate;
    record.deadlineTime = latest->deadlineTime;
}

} // namespace corvane
