// Offering and committing the move of one capture into the existing task
// group of the deliverable the user is choosing. The proposal is recomputed at
// commit time under the same hold of the lock, so nothing can change between
// the re-check and the move.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"

#include <algorithm>

namespace corvane {

using namespace assignment_text;

// Changes nothing and returns no value as soon as one condition fails. The result carries both
// groups with their full member sets, so mergeCapture can compare a fresh proposal with the
// offered one and notice a change in either group.
std::optional<CaptureMergeCandidate> TaskStoreAssignment::captureMergeCandidate(const std::string& id,
                                                                                const std::string& materialID) const
{
    auto own = committed().records.find(id);
    if (own == committed().records.end() || !own->second.assignment)
        return std::nullopt;
    const TaskRecord& capture = own->second;
    const CaptureAssignment& a = *capture.assignment;
    if (!a.materialID || !a.projectID || !a.requesterID || a.requesterID->empty())
        return std::nullopt;
    const std::string m0 = *a.materialID;
    const std::string p = *a.projectID;
    const std::string r = *a.requesterID;
    // Moving to the deliverable it already has is no merge; a capture without an original
    // attachment or edited by hand is not offered either.
    if (m0 == materialID || !capture.originalAttachment() || capture.manuallyEdited)
        return std::nullopt;
    const VeskMaterial* material = committed().catalog.material(materialID);
    const VeskProject* project = committed().catalog.project(p);
    // The target must lie in the capture's present project, so a merge never crosses projects.
    if (!material || material->projectID != p || !material->available || material->completed || !project
        || !project->available)
        return std::nullopt;

    const std::string k = capture.taskGroupKey();
    std::vector<TaskRecord> source;
    std::set<std::string> sourceMembers;
    std::vector<const TaskRecord*> peers;
    // One pass collects two sets: the capture's whole present group, and the peers, which already
    // have the target deliverable with the same project and requester. Captures the mirror
    // excludes cannot be peers.
    for (const auto& [other, record] : committed().records) {
        if (record.taskGroupKey() == k) {
            source.push_back(record);
            sourceMembers.insert(other);
        }
        if (other != id && !mirror().excludedHostCaptureIDs.count(other) && record.assignment
            && record.assignment->materialID == materialID && record.assignment->requesterID == r
            && record.assignment->projectID == p)
            peers.push_back(&record);
    }
    // At least one member has to stay behind, and the records sharing the key must be exactly
    // those assignmentMembers reports.
    if (source.size() < 2 || sourceMembers != assignmentMembers(id))
        return std::nullopt;
    // The source group must be uniform: a single member with another deliverable, project or
    // requester, or with no assignment, ends the offer.
    for (const TaskRecord& member : source) {
        if (!member.assignment || member.assignment->materialID != m0 || member.assignment->projectID != p
            || member.assignment->requesterID != r)
            return std::nullopt;
    }

    std::set<std::string> peerGroups;
    std::set<std::string> peerIDs;
    for (const TaskRecord* peer : peers) {
        peerGroups.insert(peer->taskGroupKey());
        peerIDs.insert(peer->id);
    }
    // The destination must be unambiguous. No peers give no group, and peers spread over g1 and g2
    // give two; neither is offered, nor is a peer group that is the capture's own.
    if (peerGroups.size() != 1 || *peerGroups.begin() == k)
        return std::nullopt;
    const std::string d = *peerGroups.begin();
    std::set<std::string> destinationMembers;
    for (const auto& [other, record] : committed().records) {
        if (record.taskGroupKey() == d)
            destinationMembers.insert(other);
    }
    // The peers must make up their group completely. A member with another requester or
    // deliverable, or an excluded one, is in destinationMembers but not in peerIDs, so the sets
    // differ.
    if (destinationMembers != peerIDs
        || destinationMembers != assignmentMembers(peers.front()->id))
        return std::nullopt;
    // Without a host catalog acknowledgement, one finished peer is enough to block the offer.
    if (!committed().hostCatalogAck) {
        for (const TaskRecord* peer : peers) {
            if (peer->status == capture_text::kDoneStatus)
                return std::nullopt;
        }
    }

    // The source group's rounds may only lose this capture.
    std::vector<MaterialRound> expected;
    // For example, rounds [x, id] and [id] become the single expected round [x]: the capture is
    // struck out, and a round left empty is dropped.
    for (MaterialRound round : captureRounds(source, m0)) {
        round.captureIDs.erase(std::remove(round.captureIDs.begin(), round.captureIDs.end(), id),
                               round.captureIDs.end());
        if (!round.captureIDs.empty())
            expected.push_back(std::move(round));
    }
    std::vector<TaskRecord> rest;
    for (const TaskRecord& member : source) {
        if (member.id != id)
            rest.push_back(member);
    }
    // Computed afresh from the remaining members and compared position by position. A different
    // count, round id or member order means that the move would alter the rounds of the captures
    // left behind.
    const std::vector<MaterialRound> without = captureRounds(rest, m0);
    if (expected.size() != without.size())
        return std::nullopt;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].id != without[i].id || expected[i].captureIDs != without[i].captureIDs)
            return std::nullopt;
    }

    // Another member's attachment the user put into one of this capture's
    // versions would be torn away by the move.
    if (committed().attachmentVersionLayouts) {
        // Starts with the capture's own id, which also serves as a version id here, and adds each
        // version anchored to it in any layout. The set is completed before placements are read,
        // because a placement may refer to a version listed in a later layout.
        std::set<std::string> ownVersions{id};
        for (const auto& [scope, layout] : *committed().attachmentVersionLayouts) {
            for (const AttachmentVersion& v : layout.versions) {
                if (v.anchorCaptureID == id)
                    ownVersions.insert(v.id);
            }
        }
        for (const auto& [scope, layout] : *committed().attachmentVersionLayouts) {
            for (const auto& [key, version] : layout.placements) {
                // The owner is the part of the key before the first '|'. With captures c1 and c2
                // in one group, key "c2|f1" placed in a version of c1 blocks moving c1, while c1's
                // own attachments do not.
                const std::string owner = key.substr(0, key.find('|'));
                if (owner != id && sourceMembers.count(owner) && ownVersions.count(version))
                    return std::nullopt;
            }
        }
    }

    return CaptureMergeCandidate{id, materialID, p, r, k, sourceMembers, d, destinationMembers};
}

void TaskStore::mergeCapture(const CaptureMergeCandidate& candidate, const MaterialAssignmentTarget& target,
                             std::int64_t revision)
{
    std::lock_guard guard(m_lock);
    // Has to come before the comparison: once the move is committed, the capture already has the
    // deliverable, so no proposal would result and a repeated request would be refused instead of
    // ending quietly.
    if (m_assignment->captureMaterialAssignmentWasApplied(target.operationID, candidate.captureID, candidate.materialID,
                                            candidate.destinationGroup))
        return;
    // The target must concern this one capture, the snapshot revision must be the one the caller
    // saw, and the recomputed proposal must equal the offered one in full, member sets included.
    const bool unchanged = target.scope == MaterialAssignmentScope::Capture && target.captureID == candidate.captureID
        && m_state.snapshotRevision == std::optional<std::int64_t>(revision)
        && m_assignment->captureMergeCandidate(candidate.captureID, candidate.materialID) == std::optional(candidate);
    if (!unchanged)
        throw TaskStoreError::invalidRecord(kMergeChanged);
    validateMaterialAssignmentTarget(target);
    // The destination group is passed along so that the capture joins the peers' group together
    // with the change of deliverable.
    m_assignment->changeCaptureMaterial(candidate.materialID, target, candidate.destinationGroup);
}

} // namespace corvane
