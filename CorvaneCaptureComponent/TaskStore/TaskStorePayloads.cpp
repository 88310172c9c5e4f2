// The two task payloads the pages show: the task with its assignment, rounds
// and versions, and the deliverable picker's catalog and candidates. The
// round batches made here are also what the store's own version operations
// look versions up in (presentedVersions), so a task's versions have one
// definition.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include "platform/JsonObjectForm.h"
#include "platform/JsonValues.h"

#include <QJsonDocument>

#include <algorithm>

namespace corvane {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

const VeskRequester* catalogRequester(const AssignmentCatalog& catalog, const CaptureAssignment& assignment)
{
    // The result points into the catalog and is null both when no requester is set and when the id
    // is not listed, so callers need a fallback for either case.
    if (!assignment.requesterID)
        return nullptr;
    for (const VeskRequester& requester : catalog.requesters) {
        if (requester.id == *assignment.requesterID)
            return &requester;
    }
    return nullptr;
}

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

// One attachment of owner as the pages list it.
std::optional<QJsonObject> attachmentEntry(const TaskRecord& owner, const TaskAttachment& attachment)
{
    std::optional<QJsonObject> entry = jsonObjectForm(attachment);
    // An attachment without a JSON form is left out of its batch; the rest of the batch is still
    // built.
    if (!entry)
        return std::nullopt;
    const TaskAttachment* original = owner.originalAttachment();
    const bool isCapture = original && original->id == attachment.id;
    (*entry)["ownerCaptureID"] = qs(owner.id);
    (*entry)["isCapture"] = isCapture;
    (*entry)["requester"] = qs(owner.requester);
    std::int64_t eventTime = 0;
    // The original screenshot is shown under the task's title and placed at its capture time.
    // Other attachments keep their own name and are placed by when they were added; a time that
    // does not parse becomes 0 and sorts ahead of positive times.
    if (isCapture) {
        (*entry)["name"] = qs(TaskRecord::summary(owner.title));
        eventTime = owner.assignment ? owner.assignment->capturedAt : 0;
    } else {
        eventTime = parseIso8601(attachment.addedAt, FractionRule::Required).value_or(0);
    }
    (*entry)["eventTime"] = static_cast<qint64>(eventTime);
    return entry;
}

// The group key of the gap rule: the stored group, else the deliverable, else the capture.
std::string gapGroupKey(const TaskRecord& record)
{
    // The fallbacks build the same strings the start-up pass stores, so a record without a stored
    // group still meets its group: deliverable m1 gives "material:m1", and capture c7 without a
    // deliverable gives "capture:c7".
    if (record.taskGroupID)
        return *record.taskGroupID;
    if (record.assignment && record.assignment->materialID)
        return "material:" + *record.assignment->materialID;
    return "capture:" + record.id;
}

std::int64_t capturedAtOf(const TaskRecord& record)
{
    return record.assignment ? record.assignment->capturedAt : 0;
}

} // namespace

// Gives either all non-empty rounds of the deliverable, when one of them holds the record, or a
// single round made for the record alone. The result is therefore never empty and each round has
// at least one capture, which roundBatches relies on. inRound tells the caller which case it got.
std::vector<MaterialRound> TaskStore::payloadRounds(const TaskRecord& record, bool& inRound) const
{
    // Rounds are those of a deliverable; a task without one is in none.
    std::vector<MaterialRound> rounds;
    if (record.assignment && record.assignment->materialID)
        rounds = taskRounds(record.id);
    // A round without captures has no anchor; such a round is left out.
    rounds.erase(std::remove_if(rounds.begin(), rounds.end(),
                                [](const MaterialRound& round) { return round.captureIDs.empty(); }),
                 rounds.end());
    inRound = std::any_of(rounds.begin(), rounds.end(), [&](const MaterialRound& round) {
        return std::find(round.captureIDs.begin(), round.captureIDs.end(), record.id) != round.captureIDs.end();
    });
    // If no round lists the record, the deliverable's rounds are dropped altogether, so the task
    // does not show versions it is not part of.
    if (inRound)
        return rounds;
    MaterialRound alone;
    alone.id = record.id;
    alone.index = 0;
    alone.firstCaptureAt = alone.lastCaptureAt = capturedAtOf(record);
    alone.captureIDs = {record.id};
    return {alone};
}

// Reads the records without taking m_lock itself; assignmentPayload calls it with the lock held.
QJsonArray TaskStore::roundBatches(const std::vector<MaterialRound>& rounds) const
{
    QJsonArray batches;
    for (const MaterialRound& round : rounds) {
        QJsonObject batch;
        batch["id"] = qs(round.id);
        batch["name"] = qs(attachmentVersionName(round.index));
        batch["sequence"] = static_cast<qint64>(round.index);
        batch["firstCaptureAt"] = static_cast<qint64>(round.firstCaptureAt);
        batch["lastCaptureAt"] = static_cast<qint64>(round.lastCaptureAt);
        // The anchor is the last capture in the round's order. back() needs a non-empty list,
        // which payloadRounds ensures by removing empty rounds.
        batch["anchorCaptureID"] = qs(round.captureIDs.back());
        batch["captureIDs"] = json_value::toArray(round.captureIDs);

        std::vector<QJsonObject> entries;
        for (const std::string& id : round.captureIDs) {
            auto member = m_state.records.find(id);
            // An id without a record adds no attachments but stays in captureIDs, and can still be
            // the anchor.
            if (member == m_state.records.end())
                continue;
            const TaskRecord& owner = member->second;
            for (const TaskBatch& stored : owner.batches) {
                for (const TaskAttachment& attachment : stored.attachments) {
                    if (std::optional<QJsonObject> entry = attachmentEntry(owner, attachment))
                        entries.push_back(std::move(*entry));
                }
            }
        }
        // Attachments of all the round's captures are mixed into one timeline: captures at 1000
        // and 2000 and a file added to the first at 3000 come out in that order. A missing or
        // unusable number counts as 0. attachmentEntry sets no eventSeq, so that key matters only
        // where the attachment's own JSON form has one; full ties keep capture order, then stored
        // order.
        std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject& a, const QJsonObject& b) {
            const auto ka = std::make_pair(json_value::safeInteger(a["eventTime"]).value_or(0), json_value::safeInteger(a["eventSeq"]).value_or(0));
            const auto kb = std::make_pair(json_value::safeInteger(b["eventTime"]).value_or(0), json_value::safeInteger(b["eventSeq"]).value_or(0));
            return ka < kb;
        });
        QJsonArray attachments;
        for (QJsonObject& entry : entries)
            attachments.append(std::move(entry));
        batch["attachments"] = attachments;
        batches.append(batch);
    }
    return batches;
}

// Starts from the record's JSON form and then overwrites or adds keys, so a later assignment to
// the same key wins. Nothing is returned for an unknown id, a task without an assignment or a
// state without a revision.
std::optional<QJsonObject> TaskStore::assignmentPayload(const std::string& id) const
{
    // Held to the end, because record, assignment and catalog are references into m_state and the
    // payload must match the one revision it reports. The mutex is recursive, so a helper may lock
    // it again on this thread.
    std::lock_guard guard(m_lock);
    auto found = m_state.records.find(id);
    if (found == m_state.records.end() || !found->second.assignment || !m_state.snapshotRevision)
        return std::nullopt;
    const TaskRecord& record = found->second;
    const CaptureAssignment& assignment = *record.assignment;
    const AssignmentCatalog& catalog = m_state.catalog;

    std::optional<QJsonObject> made = jsonObjectForm(record);
    if (!made)
        return std::nullopt;
    QJsonObject payload = std::move(*made);
    // The raw split data is not passed on; a pending split goes out below as its token and the
    // name and title of each option.
    payload.remove("pendingOCRSplit");
    payload.remove("ocrSplitReceipt");

    if (record.pendingOCRSplit) {
        QJsonArray options;
        for (const PendingOCRSplit::Option& option : record.pendingOCRSplit->options)
            options.append(QJsonObject{{"name", qs(option.name)}, {"title", qs(option.title)}});
        payload["ocrSplitReview"] = QJsonObject{{"token", qs(record.pendingOCRSplit->token)}, {"options", options}};
    }
    // This is the revision of the whole store, so it can move on when only other tasks changed.
    payload["assignmentRevision"] = static_cast<qint64>(*m_state.snapshotRevision);

    const std::set<std::string> members = assignmentMembers(id);
    payload["assignmentMembers"] = json_value::toArray({members.begin(), members.end()});
    QJsonArray history;
    for (const WorkflowRevival& revival : workflowHistory(id)) {
        if (std::optional<QJsonObject> entry = jsonObjectForm(revival))
            history.append(*entry);
    }
    payload["workflowHistory"] = history;

    // A present sourceProject decides alone: its project is used without falling back to the
    // assignment's projectID.
    std::optional<std::string> sourceProject =
        assignment.sourceProject ? assignment.sourceProject->projectID : assignment.projectID;
    payload["sourceProjectID"] = qs(sourceProject.value_or(""));

    const VeskRequester* requester = catalogRequester(catalog, assignment);
    // Without a catalog entry, the requester keys stay as the record's JSON form gave them.
    if (requester) {
        payload["requester"] = qs(requester->displayName);
        payload["requesterSource"] = qs(requester->source);
    }

    bool inRound = false;
    const std::vector<MaterialRound> rounds = payloadRounds(record, inRound);
    const QJsonArray batches = roundBatches(rounds);
    // Collects the captures of all the returned rounds, not just this task's own, from the batches
    // as they were before versionedBatches works on them.
    QJsonArray sourceAttachments;
    for (const QJsonValue& batch : batches) {
        for (const QJsonValue& entry : batch.toObject()["attachments"].toArray()) {
            if (entry.toObject()["isCapture"].toBool(false))
                sourceAttachments.append(entry);
        }
    }
    payload["sourceAttachments"] = sourceAttachments;
    payload["batches"] = versionedBatches(id, batches);

    const std::string title = TaskRecord::summary(record.title);
    payload["title"] = qs(title);
    payload["modificationSummary"] = qs(title);

    const VeskMaterial* material = catalogMaterial(catalog, assignment);
    if (material && material->creationOrigin) {
        if (std::optional<QJsonObject> origin = jsonObjectForm(*material->creationOrigin))
            payload["creationOrigin"] = *origin;
    }
    // The placeholder stands both for no chosen deliverable and for an id the catalog does not
    // list.
    payload["materialName"] = qs(material ? material->name : std::string("未选择"));

    if (inRound) {
        // The search cannot miss, so its result is used without an end check: inRound says a round
        // lists record.id, and records are stored under their own id.
        auto current = std::find_if(rounds.begin(), rounds.end(), [&](const MaterialRound& round) {
            return std::find(round.captureIDs.begin(), round.captureIDs.end(), id) != round.captureIDs.end();
        });
        payload["roundName"] = qs(current->name());
        payload["roundID"] = qs(current->id);
    } else {
        payload["roundName"] = "待归属";
        // The same id payloadRounds gave the lone round, so roundID matches the batch built from
        // it.
        payload["roundID"] = qs(id);
    }
    const TaskAttachment* original = record.originalAttachment();
    payload["originalAttachmentID"] = qs(original ? original->id : std::string());

    if (requester)
        payload["requesterLabel"] = qs(requester->displayName);
    else
        payload["requesterLabel"] = qs(record.requester.empty() ? std::string("未识别") : record.requester);

    // The gap to the previous capture of the same group, in task-list order
    // then by capture time.
    const std::string key = gapGroupKey(record);
    std::vector<const TaskRecord*> group;
    for (const TaskRecord* other : store_order::taskOrder(m_state)) {
        if (gapGroupKey(*other) == key)
            group.push_back(other);
    }
    // Equal times keep the task-list order, higher sequence first. With A at 1000 sequence 1, B at
    // 1000 sequence 2 and C at 4000, the order is B, A, C: C gets a gap of 3000, A gets 0 and B
    // none.
    std::stable_sort(group.begin(), group.end(),
                     [](const TaskRecord* a, const TaskRecord* b) { return capturedAtOf(*a) < capturedAtOf(*b); });
    auto position = std::find_if(group.begin(), group.end(), [&](const TaskRecord* r) { return r->id == id; });
    // The first of the group gets no key at all, which differs from a gap of 0. The ascending sort
    // keeps the gap from being negative.
    if (position != group.end() && position != group.begin())
        payload["previousGapMs"] = static_cast<qint64>(capturedAtOf(record) - capturedAtOf(**(position - 1)));
    return payload;
}

} // namespace corvane
