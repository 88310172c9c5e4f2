// Moving one capture to another deliverable while the rest of its task group
// stays: which group it belongs to afterwards, carrying its attachments into
// the versions it was seen in, a hand-made stamp and a receipt, all in one
// commit. Runs under the caller's hold of the lock.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentSteps.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Uuid.h"

#include <QJsonArray>

#include <algorithm>

namespace corvane {

using namespace assignment_text;
using namespace assignment_steps;

namespace {

std::size_t attachmentCount(const TaskRecord& record)
{
    std::size_t n = 0;
    for (const TaskBatch& batch : record.batches)
        n += batch.attachments.size();
    return n;
}

QJsonObject presentedAttachment(const TaskAttachment& attachment, const TaskRecord& owner)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), QString::fromStdString(attachment.id));
    o.insert(QStringLiteral("name"), QString::fromStdString(attachment.name));
    o.insert(QStringLiteral("relativePath"), QString::fromStdString(attachment.relativePath));
    o.insert(QStringLiteral("addedAt"), QString::fromStdString(attachment.addedAt));
    if (attachment.isPastedScreenshot)
        o.insert(QStringLiteral("isPastedScreenshot"), *attachment.isPastedScreenshot);
    o.insert(QStringLiteral("ownerCaptureID"), QString::fromStdString(owner.id));
    const TaskAttachment* original = owner.originalAttachment();
    const bool isCapture = original && original->id == attachment.id;
    o.insert(QStringLiteral("isCapture"), isCapture);
    std::int64_t at = 0;
    if (isCapture && owner.assignment)
        at = owner.assignment->capturedAt;
    else if (auto parsed = parseIso8601(attachment.addedAt))
        at = *parsed;
    o.insert(QStringLiteral("eventTime"), static_cast<qint64>(at));
    return o;
}

} // namespace

QJsonArray TaskStore::presentedCaptureVersions(const std::string& id) const
{
    std::lock_guard guard(m_lock);
    auto own = m_state.records.find(id);
    if (own == m_state.records.end() || !own->second.assignment)
        return {};
    const TaskRecord& capture = own->second;

    struct Version {
        std::string id;
        std::int64_t sequence = 0;
        std::int64_t first = 0;
        std::int64_t last = 0;
        std::string anchor;
        std::vector<std::string> captureIDs;
        QJsonArray attachments;
    };
    std::vector<Version> versions;
    for (const MaterialRound& round : taskRounds(id)) {
        if (std::find(round.captureIDs.begin(), round.captureIDs.end(), id) == round.captureIDs.end())
            continue;
        versions.clear();
        for (const MaterialRound& r : taskRounds(id))
            versions.push_back({r.id, r.index, r.firstCaptureAt, r.lastCaptureAt,
                                r.captureIDs.empty() ? std::string() : r.captureIDs.back(), r.captureIDs, {}});
        break;
    }
    if (versions.empty())
        versions.push_back({id, 0, capture.assignment->capturedAt, capture.assignment->capturedAt, id, {id}, {}});

    // Stored versions anchored at a capture of the group, and where the user
    // placed attachments, across every layout.
    const std::string key = capture.taskGroupKey();
    std::set<std::string> group;
    for (const auto& [memberID, record] : m_state.records) {
        if (record.taskGroupKey() == key)
            group.insert(memberID);
    }
    std::map<std::string, std::string> placements;
    if (m_state.attachmentVersionLayouts) {
        for (const auto& [scope, layout] : *m_state.attachmentVersionLayouts) {
            for (const AttachmentVersion& v : layout.versions) {
                const bool known = std::any_of(versions.begin(), versions.end(),
                                               [&](const Version& have) { return have.id == v.id; });
                if (group.count(v.anchorCaptureID) && !known)
                    versions.push_back({v.id, v.sequence, v.createdAt, v.createdAt, v.anchorCaptureID, {}, {}});
            }
            for (const auto& [attachment, version] : layout.placements)
                placements[attachment] = version;
        }
    }
    std::stable_sort(versions.begin(), versions.end(),
                     [](const Version& a, const Version& b) { return a.sequence < b.sequence; });

    const auto versionAt = [&](const std::string& versionID) -> Version* {
        for (Version& v : versions) {
            if (v.id == versionID)
                return &v;
        }
        return nullptr;
    };
    for (const Version& implicit : std::vector<Version>(versions)) {
        for (const std::string& owner : implicit.captureIDs) {
            auto record = m_state.records.find(owner);
            if (record == m_state.records.end())
                continue;
            for (const TaskBatch& batch : record->second.batches) {
                for (const TaskAttachment& attachment : batch.attachments) {
                    Version* home = versionAt(implicit.id);
                    auto placed = placements.find(attachmentKey(owner, attachment.id));
                    if (placed != placements.end()) {
                        if (Version* chosen = versionAt(placed->second))
                            home = chosen;
                    }
                    home->attachments.append(presentedAttachment(attachment, record->second));
                }
            }
        }
    }

    QJsonArray out;
    for (const Version& v : versions) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), QString::fromStdString(v.id));
        o.insert(QStringLiteral("sequence"), static_cast<qint64>(v.sequence));
        o.insert(QStringLiteral("firstCaptureAt"), static_cast<qint64>(v.first));
        o.insert(QStringLiteral("lastCaptureAt"), static_cast<qint64>(v.last));
        o.insert(QStringLiteral("anchorCaptureID"), QString::fromStdString(v.anchor));
        QJsonArray ids;
        for (const std::string& c : v.captureIDs)
            ids.append(QString::fromStdString(c));
        o.insert(QStringLiteral("captureIDs"), ids);
        o.insert(QStringLiteral("attachments"), v.attachments);
        out.append(o);
    }
    return out;
}

void TaskStore::preserveCaptureVersionPlacements(const std::string& id, const std::string& newGroup,
                                                 AssignmentState& next) const
{
    auto inNext = next.records.find(id);
    if (inNext == next.records.end())
        return;
    const TaskRecord& capture = inNext->second;
    const TaskAttachment* original = capture.originalAttachment();
    const std::int64_t capturedAt = capture.assignment ? capture.assignment->capturedAt : 0;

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

    for (const QJsonValue& value : presentedCaptureVersions(id)) {
        const QJsonObject version = value.toObject();
        const QJsonValue versionIDValue = version.value(QStringLiteral("id"));
        if (!versionIDValue.isString())
            continue;
        const std::string versionID = versionIDValue.toString().toStdString();
        if (versionID == id || ownVersions.count(versionID))
            continue;
        std::vector<QJsonObject> mine;
        for (const QJsonValue& a : version.value(QStringLiteral("attachments")).toArray()) {
            const QJsonObject attachment = a.toObject();
            if (attachment.value(QStringLiteral("ownerCaptureID")).toString().toStdString() == id)
                mine.push_back(attachment);
        }
        if (mine.empty())
            continue;
        const bool holdsScreenshot = std::any_of(mine.begin(), mine.end(), [&](const QJsonObject& a) {
            const QJsonValue aid = a.value(QStringLiteral("id"));
            return original ? aid.isString() && aid.toString().toStdString() == original->id : !aid.isString();
        });
        std::string targetVersion = id;
        if (!holdsScreenshot) {
            AttachmentVersion added;
            added.id = newUuid();
            added.sequence = version.value(QStringLiteral("sequence")).toInteger(0);
            const QJsonValue first = version.value(QStringLiteral("firstCaptureAt"));
            added.createdAt = first.isDouble() ? first.toInteger() : capturedAt;
            added.anchorCaptureID = id;
            targetVersion = added.id;
            built.versions.push_back(std::move(added));
        }
        for (const QJsonObject& attachment : mine) {
            const QJsonValue aid = attachment.value(QStringLiteral("id"));
            if (!aid.isString())
                continue;
            const std::string key = attachmentKey(id, aid.toString().toStdString());
            if (layouts) {
                for (auto& [scope, layout] : *layouts)
                    layout.placements.erase(key);
            }
            built.placements.erase(key);
            built.placements[key] = targetVersion;
        }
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

    if (built.versions.empty() && built.placements.empty() && !built.names)
        return;
    built.finalAttachments = finals;
    built.deletedVersions = deleted;
    if (!layouts)
        layouts.emplace();
    layouts->insert_or_assign(newGroup, std::move(built));
}

void TaskStore::changeCaptureMaterial(const std::string& materialID, const MaterialAssignmentTarget& target,
                                      const std::optional<std::string>& destinationGroup)
{
    std::lock_guard guard(m_lock);
    const std::string& id = target.captureID;
    const TaskRecord read = currentRecord(id);
    AssignmentState next = m_state;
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
    const bool changes = read.assignment->materialID != materialID;
    if (changes) {
        retainMaterialRelation(read, next.catalog);
        correctCaptureWorkflow(id, next);
        if (auto again = next.records.find(id); again != next.records.end())
            record = again->second;

        const std::string key = record.taskGroupKey();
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
            if (a.source == assignment_source::kNewDeliverableAuto && !record.captureCorrectionID
                && !record.manuallyEdited && record.originalAttachment() && attachmentCount(record) == 1 && noLayout
                && a.requesterID && a.projectID && *a.projectID == materialProject) {
                std::set<std::string> keys;
                for (const auto& [other, r] : next.records) {
                    if (other != id && !m_excludedHostCaptureIDs.count(other) && r.assignment
                        && r.assignment->materialID == materialID && r.assignment->requesterID == a.requesterID)
                        keys.insert(r.taskGroupKey());
                }
                if (keys.size() == 1)
                    record.taskGroupID = *keys.begin();
            }
        }
        record.captureCorrectionID = target.operationID;
    }

    const std::int64_t sequence = nextSequence(next);
    const double now = m_clock->nowSeconds();
    CaptureAssignment a = *record.assignment;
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
    next.records.insert_or_assign(id, std::move(record));
    reviveForDemand({.id = id, .trigger = id, .decision = decision_status::kUserConfirmed}, next);

    CaptureMaterialAssignmentReceipt receipt{target, materialID, destinationGroup};
    if (!next.captureMaterialAssignmentReceipts)
        next.captureMaterialAssignmentReceipts.emplace();
    next.captureMaterialAssignmentReceipts->insert_or_assign(target.operationID, std::move(receipt));
    commitState(std::move(next), now);

    auto stored = m_state.records.find(id);
    if (stored != m_state.records.end() && stored->second.taskGroupKey() != target.originalGroup)
        m_hostTaskMembership.erase(id);
}

} // namespace corvane
