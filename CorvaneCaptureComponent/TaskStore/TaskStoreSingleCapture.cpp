// Moving one capture to another deliverable while the rest of its task group
// stays: which group it belongs to afterwards, carrying its attachments into
// the versions it was seen in, a hand-made stamp and a receipt, all in one
// commit. Runs under the caller's hold of the lock.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentSteps.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Uuid.h"

#include <algorithm>

namespace corvane {

using namespace assignment_text;
using namespace assignment_steps;

namespace {

// Counts across all batches. changeCaptureMaterial uses it to recognise a capture that holds a
// single attachment.
std::size_t attachmentCount(const TaskRecord& record)
{
    std::size_t n = 0;
    for (const TaskBatch& batch : record.batches)
        n += batch.attachments.size();
    return n;
}

// The round's last capture becomes the anchor, and a round without captures gets an empty one.
PresentedVersion versionOf(const MaterialRound& round)
{
    PresentedVersion version;
    version.id = round.id;
    version.sequence = round.index;
    version.firstCaptureAt = round.firstCaptureAt;
    version.lastCaptureAt = round.lastCaptureAt;
    version.anchorCaptureID = round.captureIDs.empty() ? std::string() : round.captureIDs.back();
    version.captureIDs = round.captureIDs;
    return version;
}

} // namespace

// Builds the list from the task's rounds plus stored versions anchored in the group, then hands
// each attachment to one version. Everything is read from committed state, so changes pending in a
// caller's next do not show. An unknown or unassigned capture gives an empty list.
std::vector<PresentedVersion> TaskStoreAssignment::presentedCaptureVersions(const std::string& id) const
{
    auto own = committed().records.find(id);
    if (own == committed().records.end() || !own->second.assignment)
        return {};
    const TaskRecord& capture = own->second;

    std::vector<PresentedVersion> versions;
    // The rounds are used only if one of them contains this capture, and then all of them are.
    // Otherwise the capture is presented alone below, under its own id.
    for (const MaterialRound& round : taskRounds(id)) {
        if (std::find(round.captureIDs.begin(), round.captureIDs.end(), id) == round.captureIDs.end())
            continue;
        versions.clear();
        for (const MaterialRound& r : taskRounds(id))
            versions.push_back(versionOf(r));
        break;
    }
    if (versions.empty()) {
        MaterialRound alone;
        alone.id = id;
        alone.firstCaptureAt = alone.lastCaptureAt = capture.assignment->capturedAt;
        alone.captureIDs = {id};
        versions.push_back(versionOf(alone));
    }

    // Stored versions anchored at a capture of the group, and where the user
    // placed attachments, across every layout.
    const std::string key = capture.taskGroupKey();
    std::set<std::string> group;
    for (const auto& [memberID, record] : committed().records) {
        if (record.taskGroupKey() == key)
            group.insert(memberID);
    }
    std::map<std::string, std::string> placements;
    if (committed().attachmentVersionLayouts) {
        for (const auto& [scope, layout] : *committed().attachmentVersionLayouts) {
            for (const AttachmentVersion& v : layout.versions) {
                // A stored version whose id is already listed is not added twice. Added ones carry
                // no capture ids, so they receive attachments only through a placement.
                if (group.count(v.anchorCaptureID) && !findVersion(versions, v.id)) {
                    PresentedVersion stored;
                    stored.id = v.id;
                    stored.sequence = v.sequence;
                    stored.firstCaptureAt = stored.lastCaptureAt = v.createdAt;
                    stored.anchorCaptureID = v.anchorCaptureID;
                    stored.implicit = false;
                    versions.push_back(std::move(stored));
                }
            }
            // Layouts are visited in ascending key order, so if two of them place the same
            // attachment, the later one wins.
            for (const auto& [attachment, version] : layout.placements)
                placements[attachment] = version;
        }
    }
    // The sort is stable and rounds were added first, so a round with sequence 1 stays ahead of a
    // stored version that also has sequence 1.
    std::stable_sort(versions.begin(), versions.end(),
                     [](const PresentedVersion& a, const PresentedVersion& b) { return a.sequence < b.sequence; });

    // The returned pointers stay valid because versions neither grows nor is reordered from here
    // on.
    const auto versionAt = [&](const std::string& versionID) -> PresentedVersion* {
        for (PresentedVersion& v : versions) {
            if (v.id == versionID)
                return &v;
        }
        return nullptr;
    };
    for (const PresentedVersion& implicit : std::vector<PresentedVersion>(versions)) {
        for (const std::string& owner : implicit.captureIDs) {
            auto record = committed().records.find(owner);
            if (record == committed().records.end())
                continue;
            for (const TaskBatch& batch : record->second.batches) {
                for (const TaskAttachment& attachment : batch.attachments) {
                    // An attachment starts in the version of its capture's round. A placement
                    // moves it only if the named version is in the list, so one pointing elsewhere
                    // cannot make the attachment disappear.
                    PresentedVersion* home = versionAt(implicit.id);
                    auto placed = placements.find(attachmentKey(owner, attachment.id));
                    if (placed != placements.end()) {
                        if (PresentedVersion* chosen = versionAt(placed->second))
                            home = chosen;
                    }
                    home->attachments.push_back(PresentedAttachment::of(record->second, attachment));
                }
            }
        }
    }
    return versions;
}

// Rewrites the moved capture's placements into the layout of its new group, so files shown in
// separate versions stay separate after the move. The versions are read from committed state,
// where the capture is still in its old group, while the result goes into next.
void TaskStoreAssignment::preserveCaptureVersionPlacements(const std::string& id, const std::string& newGroup,
                                                           AssignmentState& next) const
{
    auto inNext = next.records.find(id);
    if (inNext == next.records.end())
        return;
    const TaskRecord& capture = inNext->second;
    const TaskAttachment* original = capture.originalAttachment();

    // Versions anchored at this capture need no replacement: presentedCaptureVersions finds them
    // by anchor in any layout, whichever group that layout is filed under.
    std::set<std::string> ownVersions;
    auto& layouts = next.attachmentVersionLayouts;
    if (layouts) {
        for (const auto& [scope, layout] : *layouts) {
            for (const AttachmentVersion& v : layout.versions) {
                if (v.anchorCaptureID == id)
                    ownVersions.insert(v.id);
            }
        }
    }

    // Starts from a copy of the layout the destination may already have, so its versions,
    // placements and names survive when the result is written back.
    AttachmentVersionLayout built;
    const AttachmentVersionLayout* found = nullptr;
    if (layouts) {
        auto it = layouts->find(newGroup);
        if (it != layouts->end()) {
            built = it->second;
            found = &it->second;
        }
    }
    const std::optional<std::map<std::string, bool>> finals = found ? found->finalAttachments : std::nullopt;
    const std::optional<std::map<std::string, std::vector<std::string>>> deleted =
        found ? found->deletedVersions : std::nullopt;

    for (const PresentedVersion& version : presentedCaptureVersions(id)) {
        const std::string& versionID = version.id;
        if (versionID == id || ownVersions.count(versionID))
            continue;
        std::vector<const PresentedAttachment*> mine;
        for (const PresentedAttachment& attachment : version.attachments) {
            if (attachment.ownerCaptureID == id)
                mine.push_back(&attachment);
        }
        if (mine.empty())
            continue;
        // The version showing the original screenshot becomes the capture's own version, under the
        // capture's id. Any other version is recreated under a new id with the same sequence. So
        // with the screenshot in version 0 and a later file in version 1, the file moves to a new
        // version that again has sequence 1.
        const bool holdsScreenshot = original && std::any_of(mine.begin(), mine.end(), [&](const PresentedAttachment* a) {
            return a->file.id == original->id;
        });
        std::string targetVersion = id;
        if (!holdsScreenshot) {
            AttachmentVersion added;
            added.id = newUuid();
            added.sequence = version.sequence;
            added.createdAt = version.firstCaptureAt;
            added.anchorCaptureID = id;
            targetVersion = added.id;
            built.versions.push_back(std::move(added));
        }
        for (const PresentedAttachment* attachment : mine) {
            const std::string key = attachmentKey(id, attachment->file.id);
            // The old placement is removed from every layout, since presentedCaptureVersions
            // merges them all and one left under a later key would override the new one.
            if (layouts) {
                for (auto& [scope, layout] : *layouts)
                    layout.placements.erase(key);
            }
            built.placements.erase(key);
            built.placements[key] = targetVersion;
        }
        // A name given to the old version is carried over to its replacement. If several layouts
        // name it, the last in key order is used.
        std::optional<std::string> name;
        if (layouts) {
            for (const auto& [scope, layout] : *layouts) { // ascending group keys
                if (!layout.names)
                    continue;
                auto n = layout.names->find(versionID);
                if (n != layout.names->end())
                    name = n->second;
            }
        }
        if (name) {
            if (!built.names)
                built.names.emplace();
            (*built.names)[targetVersion] = *name;
        }
    }

    // Avoids storing an empty layout, whose mere presence would make changeCaptureMaterial treat
    // the group as having one.
    if (built.versions.empty() && built.placements.empty() && !built.names)
        return;
    built.finalAttachments = finals;
    built.deletedVersions = deleted;
    if (!layouts)
        layouts.emplace();
    layouts->insert_or_assign(newGroup, std::move(built));
}

// Prepares everything in a copy of the committed state and commits once, so an exception on the
// way stores nothing. Choosing the deliverable the capture already has is allowed: it is confirmed
// by hand and gets a receipt, but its group and correction id stay as they are.
void TaskStoreAssignment::changeCaptureMaterial(const std::string& materialID, const MaterialAssignmentTarget& target,
                                                const std::optional<std::string>& destinationGroup)
{
    const std::string& id = target.captureID;
    const TaskRecord read = m_store.currentRecord(id);
    AssignmentState next = committed();
    if (!read.assignment)
        throw TaskStoreError::invalidRecord(kMaterialUnavailable);
    const VeskMaterial* material = next.catalog.material(materialID);
    if (!material)
        throw TaskStoreError::invalidRecord(kMaterialUnavailable);
    const VeskProject* project = next.catalog.project(material->projectID);
    if (!project || !project->available)
        throw TaskStoreError::invalidRecord(kMaterialUnavailable);
    const std::string materialProject = material->projectID;

    TaskRecord record = read;
    // A capture that had no deliverable also counts as changed.
    const bool changes = read.assignment->materialID != materialID;
    if (changes) {
        catalog_steps::retainMaterialRelation(read, next.catalog);
        correctCaptureWorkflow(id, next);
        // Picks up whatever correctCaptureWorkflow did to this capture in next. Going on with the
        // earlier copy would overwrite it at the later insert_or_assign.
        if (auto again = next.records.find(id); again != next.records.end())
            record = again->second;

        const std::string key = record.taskGroupKey();
        // The capture has to leave its group if the request lists at least two captures or another
        // record has the same group key. Only then is destinationGroup used, or a new group made
        // when none is given.
        bool shared = target.captureIDs.size() >= 2;
        for (const auto& [other, r] : next.records) {
            if (shared)
                break;
            shared = other != id && r.taskGroupKey() == key;
        }
        if (shared) {
            const std::string group = destinationGroup ? *destinationGroup : capture_text::kCaptureGroupPrefix + newUuid();
            preserveCaptureVersionPlacements(id, group, next);
            record.taskGroupID = group;
        } else {
            const CaptureAssignment& a = *record.assignment;
            const bool noLayout = !next.attachmentVersionLayouts || !next.attachmentVersionLayouts->count(key);
            // A capture alone in its group may join an existing one, but only if it is still as
            // automatic assignment left it: no correction, no manual edit, just the original
            // screenshot, no stored layout, and already in the target project.
            if (a.source == assignment_source::kNewDeliverableAuto && !record.captureCorrectionID
                && !record.manuallyEdited && record.originalAttachment() && attachmentCount(record) == 1 && noLayout
                && a.requesterID && a.projectID && *a.projectID == materialProject) {
                std::set<std::string> keys;
                for (const auto& [other, r] : next.records) {
                    if (other != id && !mirror().excludedHostCaptureIDs.count(other) && r.assignment
                        && r.assignment->materialID == materialID && r.assignment->requesterID == a.requesterID)
                        keys.insert(r.taskGroupKey());
                }
                // Joins only when the same requester's captures on this deliverable all share one
                // group. With two groups the choice would be ambiguous, so the capture keeps its
                // own.
                if (keys.size() == 1)
                    record.taskGroupID = *keys.begin();
            }
        }
        // captureRounds uses this id to find the receipt stored below, so both must carry the same
        // operation id.
        record.captureCorrectionID = target.operationID;
    }

    const std::int64_t sequence = nextSequence(next);
    const double now = m_store.m_clock->nowSeconds();
    CaptureAssignment a = *record.assignment;
    // Filled only once, before projectID is overwritten. A capture moved from P1 to P2 and then to
    // P3 still has P1 as its source project.
    if (!a.sourceProject)
        a.sourceProject = CaptureSourceProject{a.projectID};
    a.materialID = materialID;
    a.projectID = materialProject;
    a.matchAudit = confirmMatch(a.matchAudit, materialID, next, now);
    a.addLocks({assignment_lock::kMaterial, assignment_lock::kProject});
    a.source = assignment_source::kManual;
    a.reason = kReasonSingleCapture;
    a.revision = incrementCounter(a.revision);
    a.relationSeq = sequence;
    a.relationAt = millisecondsFromSeconds(now);
    // These values describe the capture's time on the old deliverable. They are cleared before
    // reviveForDemand runs, because that call may set them afresh for the new one.
    if (changes) {
        a.forceNewRound.reset();
        if (a.matchAudit) {
            a.matchAudit->statusBefore.reset();
            a.matchAudit->statusAfter.reset();
        }
    }
    record.assignment = std::move(a);
    mutableMaterial(next.catalog, materialID)->needsReview = false;
    clearResolvedAssignmentReview(record, next);
    record.project = projectText(*record.assignment, next.catalog);
    // The capture must be in next before the revival, which looks it up by id and writes it back.
    // The result is ignored because having nothing to revive is a normal outcome.
    next.records.insert_or_assign(id, std::move(record));
    m_store.m_captures->reviveForDemand({.id = id, .trigger = id, .decision = decision_status::kUserConfirmed}, next);

    // Keeps the destination group as requested, not a generated one, so captureRounds treats the
    // capture as standalone only if the caller named the group.
    CaptureMaterialAssignmentReceipt receipt{target, materialID, destinationGroup};
    if (!next.captureMaterialAssignmentReceipts)
        next.captureMaterialAssignmentReceipts.emplace();
    next.captureMaterialAssignmentReceipts->insert_or_assign(target.operationID, std::move(receipt));
    m_store.commitState(std::move(next), now);

    // assignmentMembers prefers host membership to the group key, so an entry left behind would
    // keep listing the capture under its old task. It is dropped only after the commit, and only
    // if the group really changed.
    auto stored = committed().records.find(id);
    if (stored != committed().records.end() && stored->second.taskGroupKey() != target.originalGroup)
        mirror().hostTaskMembership.erase(id);
}

} // namespace corvane
