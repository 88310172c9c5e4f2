/*
 * Builds the JSON objects for a task, its attachments and its versions from what one store reading
 * holds. The task payload starts as the record's stored JSON form; derived keys are then written
 * into that same object, and a later write replaces an earlier value under the same key. Rounds
 * become batches, and batches pass through the version presenter, which in turn uses the
 * attachment presenter, so an attachment looks the same in a task payload as in a plain version
 * list. An entry with no JSON form is left out of its list, while a record with none ends the
 * whole payload.
 */
#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include "platform/JsonObjectForm.h"
#include "platform/JsonValues.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include <algorithm>

namespace corvane::task_payload {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Returns a pointer into the catalog, so it is valid only while the reading that owns the catalog
// is held. The result is nullptr both when the assignment names no requester and when the named id
// is not in the catalog; callers handle the two alike.
const VeskRequester* catalogRequester(const AssignmentCatalog& catalog, const CaptureAssignment& assignment)
{
    if (!assignment.requesterID)
        return nullptr;
    for (const VeskRequester& requester : catalog.requesters) {
        if (requester.id == *assignment.requesterID)
            return &requester;
    }
    return nullptr;
}

// Works as catalogRequester does, for the deliverable: a null result means none chosen or an id
// the catalog does not hold.
const VeskMaterial* catalogMaterial(const AssignmentCatalog& catalog, const CaptureAssignment& assignment)
{
    if (!assignment.materialID)
        return nullptr;
    for (const VeskMaterial& material : catalog.materials) {
        if (material.id == *assignment.materialID)
            return &material;
    }
    return nullptr;
}

// The group key of the gap rule: the stored group, else the deliverable, else the capture.
std::string gapGroupKey(const TaskRecord& record)
{
    // A stored group wins even when a deliverable is set. The prefixes keep the two fallbacks
    // apart, so a deliverable and a capture that share an id do not fall into one group.
    if (record.taskGroupID)
        return *record.taskGroupID;
    if (record.assignment && record.assignment->materialID)
        return "material:" + *record.assignment->materialID;
    // With neither a group nor a deliverable the key is made from the record's own id, so the
    // capture stands alone and gets no gap.
    return "capture:" + record.id;
}

// A record without an assignment counts as captured at 0, which places it before records with a
// positive time.
std::int64_t capturedAtOf(const TaskRecord& record)
{
    return record.assignment ? record.assignment->capturedAt : 0;
}

// The stored form without the split fields, with the split the user still
// has to choose on as a review.
std::optional<QJsonObject> storedForm(const TaskRecord& record)
{
    std::optional<QJsonObject> payload = jsonObjectForm(record);
    if (!payload)
        return std::nullopt;
    // The raw split fields leave the payload first; the review added below exposes just the token
    // and each option's name and title.
    payload->remove("pendingOCRSplit");
    payload->remove("ocrSplitReceipt");
    // The "ocrSplitReview" key is added only while a split is pending; otherwise no review is
    // written, not even an empty one.
    if (record.pendingOCRSplit) {
        QJsonArray options;
        for (const PendingOCRSplit::Option& option : record.pendingOCRSplit->options)
            options.append(QJsonObject{{"name", qs(option.name)}, {"title", qs(option.title)}});
        (*payload)["ocrSplitReview"] = QJsonObject{{"token", qs(record.pendingOCRSplit->token)}, {"options", options}};
    }
    return payload;
}

// The rounds, the screenshots among their attachments and the versions.
void addRoundsAndVersions(const TaskStore::LockedView& reading, const TaskRecord& record, QJsonObject& payload)
{
    const std::string& id = record.id;
    // Filled in by payloadRounds and read further down to choose between the round's name and the
    // fallback.
    bool inRound = false;
    const std::vector<MaterialRound> rounds = reading.attachments().payloadRounds(record, inRound);
    const std::vector<PresentedVersion> batches = reading.attachments().roundBatches(rounds);
    QJsonArray sourceAttachments;
    // Screenshots are gathered from the round batches, before versionedBatches turns these into
    // the version list, so the list follows the order of rounds.
    for (const PresentedVersion& batch : batches) {
        for (const PresentedAttachment& attachment : batch.attachments) {
            if (!attachment.isCapture)
                continue;
            if (std::optional<QJsonObject> entry = presentedAttachment(attachment))
                sourceAttachments.append(*entry);
        }
    }
    payload["sourceAttachments"] = sourceAttachments;
    payload["batches"] = presentedVersions(reading.attachments().versionedBatches(id, batches));

    // The search result is dereferenced without a check, which relies on payloadRounds setting
    // inRound only when one of the returned rounds lists this capture.
    if (inRound) {
        auto current = std::find_if(rounds.begin(), rounds.end(), [&](const MaterialRound& round) {
            return std::find(round.captureIDs.begin(), round.captureIDs.end(), id) != round.captureIDs.end();
        });
        payload["roundName"] = qs(current->name());
        payload["roundID"] = qs(current->id);
    } else {
        payload["roundName"] = "待归属";
        // Outside a round the capture's own id serves as the round id, so both keys are present in
        // either case.
        payload["roundID"] = qs(id);
    }
}

// The gap to the previous capture of the same group, in task-list order then
// by capture time.
void addGroupGap(const AssignmentState& state, const TaskRecord& record, QJsonObject& payload)
{
    const std::string key = gapGroupKey(record);
    std::vector<const TaskRecord*> group;
    // Collecting in task-list order matters: the sort below is stable, so captures with equal
    // times keep that order.
    for (const TaskRecord* other : store_order::taskOrder(state)) {
        if (gapGroupKey(*other) == key)
            group.push_back(other);
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const TaskRecord* a, const TaskRecord* b) { return capturedAtOf(*a) < capturedAtOf(*b); });
    // The record is looked up by id after sorting, because its neighbour in time is what counts.
    auto position = std::find_if(group.begin(), group.end(), [&](const TaskRecord* r) { return r->id == record.id; });
    // The first capture of a group gets no key at all, while one captured at the same time as its
    // predecessor gets 0. With times 1000, 4000 and 9000, the capture at 9000 gets 5000 and the
    // one at 1000 gets nothing. The cast selects the integer form of QJsonValue.
    if (position != group.end() && position != group.begin())
        payload["previousGapMs"] = static_cast<qint64>(capturedAtOf(record) - capturedAtOf(**(position - 1)));
}

} // namespace

std::optional<QJsonObject> assignmentPayload(const TaskStore::LockedView& reading, const std::string& id)
{
    const AssignmentState& state = reading.state();
    auto found = state.records.find(id);
    // The record's presence is tested first, since the other two tests and everything below
    // dereference what it found.
    if (found == state.records.end() || !found->second.assignment || !state.snapshotRevision)
        return std::nullopt;
    const TaskRecord& record = found->second;
    const CaptureAssignment& assignment = *record.assignment;
    const AssignmentCatalog& catalog = state.catalog;

    std::optional<QJsonObject> made = storedForm(record);
    if (!made)
        return std::nullopt;
    QJsonObject payload = std::move(*made);
    payload["assignmentRevision"] = static_cast<qint64>(*state.snapshotRevision);

    // The set gives the members sorted and without duplicates, so the array does not depend on how
    // they were found.
    const std::set<std::string> members = reading.assignment().assignmentMembers(id);
    payload["assignmentMembers"] = json_value::toArray({members.begin(), members.end()});
    QJsonArray history;
    for (const WorkflowRevival& revival : reading.captures().workflowHistory(id)) {
        if (std::optional<QJsonObject> entry = jsonObjectForm(revival))
            history.append(*entry);
    }
    payload["workflowHistory"] = history;

    // A present sourceProject takes precedence over the assignment's own project; when no id
    // results, the key holds an empty string.
    std::optional<std::string> sourceProject =
        assignment.sourceProject ? assignment.sourceProject->projectID : assignment.projectID;
    payload["sourceProjectID"] = qs(sourceProject.value_or(""));

    const VeskRequester* requester = catalogRequester(catalog, assignment);
    // When the catalog has no such requester, these two keys are not touched and keep whatever the
    // stored form gave them.
    if (requester) {
        payload["requester"] = qs(requester->displayName);
        payload["requesterSource"] = qs(requester->source);
    }

    addRoundsAndVersions(reading, record, payload);

    // The shortened title goes under both keys and replaces any "title" from the stored form.
    const std::string title = TaskRecord::summary(record.title);
    payload["title"] = qs(title);
    payload["modificationSummary"] = qs(title);

    const VeskMaterial* material = catalogMaterial(catalog, assignment);
    if (material && material->creationOrigin) {
        if (std::optional<QJsonObject> origin = jsonObjectForm(*material->creationOrigin))
            payload["creationOrigin"] = *origin;
    }
    // The fallback name also covers an assignment whose deliverable id is no longer found in the
    // catalog.
    payload["materialName"] = qs(material ? material->name : std::string("未选择"));

    const TaskAttachment* original = record.originalAttachment();
    payload["originalAttachmentID"] = qs(original ? original->id : std::string());

    // Unlike "requester", this key is written in each case: the catalog's display name, else the
    // name kept on the record, else the fixed text for an unrecognised requester.
    if (requester)
        payload["requesterLabel"] = qs(requester->displayName);
    else
        payload["requesterLabel"] = qs(record.requester.empty() ? std::string("未识别") : record.requester);

    addGroupGap(state, record, payload);
    return payload;
}

std::optional<QJsonObject> presentedAttachment(const PresentedAttachment& attachment)
{
    // The file's stored form is the base; the keys added below replace any stored ones of the same
    // name.
    std::optional<QJsonObject> entry = jsonObjectForm(attachment.file);
    if (!entry)
        return std::nullopt;
    (*entry)["ownerCaptureID"] = qs(attachment.ownerCaptureID);
    (*entry)["isCapture"] = attachment.isCapture;
    (*entry)["requester"] = qs(attachment.requester);
    (*entry)["name"] = qs(attachment.name);
    (*entry)["eventTime"] = static_cast<qint64>(attachment.eventTime);
    // The mark has three states: true and false are both written, while an attachment without a
    // mark gets no key here.
    if (attachment.isFinal)
        (*entry)["isFinal"] = *attachment.isFinal;
    return entry;
}

QJsonObject presentedVersion(const PresentedVersion& version)
{
    QJsonObject object;
    object["id"] = qs(version.id);
    object["name"] = qs(version.name);
    object["sequence"] = static_cast<double>(version.sequence);
    // A round's times are integers; a created version's are its creation
    // time as a double, as pages have always read them.
    if (version.implicit) {
        object["firstCaptureAt"] = static_cast<qint64>(version.firstCaptureAt);
        object["lastCaptureAt"] = static_cast<qint64>(version.lastCaptureAt);
    } else {
        // Whole doubles are still read by toInteger, so versionsByFirstCapture can sort rounds and
        // created versions together: 1000 and 1000.0 give the same key.
        object["firstCaptureAt"] = static_cast<double>(version.firstCaptureAt);
        object["lastCaptureAt"] = static_cast<double>(version.lastCaptureAt);
    }
    object["anchorCaptureID"] = qs(version.anchorCaptureID);
    object["captureIDs"] = json_value::toArray(version.captureIDs);
    QJsonArray attachments;
    for (const PresentedAttachment& attachment : version.attachments) {
        if (std::optional<QJsonObject> entry = presentedAttachment(attachment))
            attachments.append(*entry);
    }
    object["attachments"] = attachments;
    // A constant: nothing in the version is consulted to decide it.
    object["canDelete"] = true;
    return object;
}

QJsonArray presentedVersions(const std::vector<PresentedVersion>& versions)
{
    // Keeps the order of the input; any sorting is up to the caller.
    QJsonArray out;
    for (const PresentedVersion& version : versions)
        out.append(presentedVersion(version));
    return out;
}

QJsonObject versionNameIntent(const TaskStore::VersionNameIntent& intent)
{
    // The name is written twice from one value: an intent for "V2" gives "V2" as both "name" and
    // "expectedName", so the baseline stays known once the name is edited.
    return QJsonObject{{"versionID", qs(intent.versionID)},
                       {"name", qs(intent.name)},
                       {"expectedName", qs(intent.name)},
                       {"expectedRevision", static_cast<double>(intent.expectedRevision)}};
}

QJsonObject versionRename(const TaskStore::VersionRename& rename)
{
    // A rename whose baseline no longer matches is refused, so an answer always matches.
    return QJsonObject{{"versionID", qs(rename.versionID)},
                       {"changed", rename.changed},
                       {"currentNameMatches", true}};
}

} // namespace corvane::task_payload
