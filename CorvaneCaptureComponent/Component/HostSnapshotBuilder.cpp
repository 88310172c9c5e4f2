/*
 * Builds the host's snapshot in two stages. prepare() reads the locked store, projects each
 * record's attachments onto the versions of its group, and collects the rule results into an
 * immutable Parts object. Prepared::write() then turns those parts into JSON without needing the
 * view, so failures of projection and rules come before any output. The RuleAnswers object carries
 * kept projections, rule results and the last text size from one snapshot to the next.
 * CorvaneComponent supplies the inputs and holds the read view during preparation.
 */
#include "CorvaneCaptureComponent/Component/HostSnapshot.h"
#include "CorvaneCaptureComponent/Component/HostSnapshotRules.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreActivity.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include "platform/JsonWriter.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace corvane::host_snapshot {

namespace {

void writeTexts(JsonWriter& w, const std::vector<std::string>& texts)
{
    w.beginArray();
    for (const std::string& text : texts)
        w.value(text);
    w.endArray();
}

template <typename Record>
void writeRecords(JsonWriter& w, const std::vector<Record>& records)
{
    w.beginArray();
    for (const Record& record : records)
        record.writeJson(w);
    w.endArray();
}

// A missing map and a missing key both give null. The pointer refers into the map and is valid
// only while that map is unchanged.
template <typename T>
const T* entry(const std::optional<std::map<std::string, T>>& map, const std::string& key)
{
    if (!map)
        return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : &it->second;
}

// Native id -> host id. A native id named twice keeps the first host id in key
// order, so the result does not depend on anything but the stored map.
std::map<std::string, std::string> inverse(const std::optional<std::map<std::string, std::string>>& hostMap)
{
    std::map<std::string, std::string> out;
    if (hostMap) {
        // emplace leaves an existing key alone: {"h1": "n", "h2": "n"} gives n -> h1.
        for (const auto& [hostID, nativeID] : *hostMap)
            out.emplace(nativeID, hostID);
    }
    return out;
}

// Strict reads of a version dictionary: integers must be whole JSON numbers.
bool readInteger(const QJsonObject& object, const char* key, std::int64_t& out)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // Above 2^53 a double can no longer represent each whole number, so larger magnitudes are
    // refused. 5.0 reads as 5, while 5.5 fails; out is untouched on failure.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.007199254740992e15)
        return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

bool readText(const QJsonObject& object, const char* key, std::string& out)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isString())
        return false;
    out = v.toString().toStdString();
    return true;
}

// Appends to out as it goes, so after a failure out may hold the items before the unfit one.
// ReadVersions::of marks such a version incomplete, and the projection throws before using its
// batch.
bool readTexts(const QJsonObject& object, const char* key, std::vector<std::string>& out)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isArray())
        return false;
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isString())
            return false;
        out.push_back(item.toString().toStdString());
    }
    return true;
}

// Gives the attachment as it looks outside any version: batchID stays unset and isFinal is false
// until projectedAttachments() fills in a placement. With a null originalID nothing counts as the
// capture.
Attachment projected(const TaskAttachment& stored, const std::string& captureID, const std::string* originalID)
{
    Attachment a;
    a.id = stored.id;
    a.name = stored.name;
    a.captureID = captureID;
    a.addedAt = stored.addedAt;
    a.ownerCaptureID = captureID;
    a.isCapture = originalID && *originalID == stored.id;
    a.isPastedScreenshot = stored.isPastedScreenshot.value_or(false);
    a.isFinal = false; // outside a version
    return a;
}

// Null means either no id or an id the catalog does not have. writeCapture() then uses the
// requester text of the record itself and an empty requesterSource.
const VeskRequester* catalogRequester(const AssignmentCatalog& catalog, const std::optional<std::string>& id)
{
    if (!id)
        return nullptr;
    for (const VeskRequester& requester : catalog.requesters) {
        if (requester.id == *id)
            return &requester;
    }
    return nullptr;
}

// Writes one record in a fixed member order, which is the wire order when keys are not sorted.
// Some values missing from the record are left out and others are written as empty text, 0 or
// false, so adding or removing a condition here changes what the host receives.
void writeCapture(JsonWriter& w, const AssignmentState& state, const TaskRecord& r,
                  const AttachmentPresentation& files)
{
    const std::optional<CaptureAssignment>& a = r.assignment;
    const VeskRequester* requester = a ? catalogRequester(state.catalog, a->requesterID) : nullptr;

    w.beginObject();
    w.field("id", r.id);
    if (a && a->materialID)
        w.field("materialID", *a->materialID);
    if (a && a->projectID)
        w.field("projectID", *a->projectID);
    w.field("taskGroupID", r.taskGroupKey());
    // A locked title wins over the pending-split placeholder. Pending and unlocked shows the
    // placeholder; pending and locked shows the summary of the record's own title.
    const bool titleLocked = a && a->hasLock("title");
    w.field("title", r.pendingOCRSplit && !titleLocked ? std::string(kSplitPendingTitle) : TaskRecord::summary(r.title));
    w.field("requester", requester ? requester->displayName : r.requester);
    w.field("brief", r.brief);
    w.field("size", r.size);
    w.field("capturedAt", a ? a->capturedAt : std::int64_t{0});
    w.field("captureSeq", a ? a->captureSeq : std::int64_t{0});
    w.field("updatedAt", r.updatedAt);
    // Without a date the result is empty even if a time is set. A date alone is written as it
    // stands, and with both the letter T joins them.
    w.field("due", r.deadlineDate.empty() ? std::string()
                   : r.deadlineTime.empty() ? r.deadlineDate
                                            : r.deadlineDate + "T" + r.deadlineTime);
    // A lock on either half of the deadline is enough, and it counts even when due is empty.
    w.field("dueExplicit", a && (a->hasLock("deadlineDate") || a->hasLock("deadlineTime")));
    w.field("priority", r.priority);
    w.field("status", r.status);
    w.field("ocrStatus", r.ocrStatus);
    if (r.workflowStatusRevision)
        w.field("workflowStatusRevision", *r.workflowStatusRevision);
    if (r.workflowStatusChangedAt)
        w.field("workflowStatusChangedAt", *r.workflowStatusChangedAt);
    w.key("attachments");
    writeRecords(w, files.attachments);
    // The fallback looks only at the first batch. If that batch has no attachments the key is left
    // out, even when a later batch has some.
    if (r.originalAttachmentID)
        w.field("originalAttachmentID", *r.originalAttachmentID);
    else if (!r.batches.empty() && !r.batches.front().attachments.empty())
        w.field("originalAttachmentID", r.batches.front().attachments.front().id);
    w.key("attachmentBatches");
    writeRecords(w, files.batches);
    std::string sourceProject;
    if (a) {
        // Once sourceProject is present it decides alone: without a projectID inside it the result
        // is empty, and the assignment's own projectID is not consulted.
        if (a->sourceProject)
            sourceProject = a->sourceProject->projectID.value_or("");
        else
            sourceProject = a->projectID.value_or("");
    }
    w.field("sourceProjectID", sourceProject);
    w.field("requesterID", a ? a->requesterID.value_or("") : std::string());
    w.field("requesterSource", requester ? requester->source : std::string());
    if (a && a->matchAudit) {
        w.key("matchAudit");
        a->matchAudit->writeJson(w);
    }
    // A brief of nothing but whitespace and newlines turns the mark off, whatever the assignment
    // says.
    w.field("realDemand", a && a->realDemand.value_or(false) && !trimWhitespaceAndNewlines(r.brief).empty());
    if (a && a->forceNewRound)
        w.field("forceNewRound", *a->forceNewRound);
    if (a && a->splitSourceCaptureID)
        w.field("splitSourceCaptureID", *a->splitSourceCaptureID);
    if (a && a->splitCaptureIDs) {
        w.key("splitCaptureIDs");
        writeTexts(w, *a->splitCaptureIDs);
    }
    if (a && a->splitIndex)
        w.field("splitIndex", *a->splitIndex);
    if (r.captureCorrectionID)
        w.field("captureCorrectionID", *r.captureCorrectionID);
    w.endObject();
}

} // namespace

// Reads the dictionaries without throwing and records defects as flags. projectedAttachments()
// turns those flags into errors, so one reading can serve each capture of the group.
ReadVersions ReadVersions::of(const std::vector<QJsonObject>& versions)
{
    ReadVersions out;
    out.versions.reserve(versions.size());
    for (const QJsonObject& version : versions) {
        Version& read = out.versions.emplace_back();
        AttachmentBatch& batch = read.batch;
        const QJsonValue listed = version.value(QLatin1String("attachments"));
        // The && chain stops at the first field that is missing or has the wrong type, leaving the
        // later ones at their defaults. The batch may therefore be used only when complete is
        // true.
        read.complete = readText(version, "id", batch.id) && readText(version, "name", batch.name)
            && readInteger(version, "sequence", batch.sequence)
            && readInteger(version, "firstCaptureAt", batch.firstCaptureAt)
            && readInteger(version, "lastCaptureAt", batch.lastCaptureAt)
            && readText(version, "anchorCaptureID", batch.anchorCaptureID)
            && readTexts(version, "captureIDs", batch.captureIDs) && listed.isArray();
        if (!read.complete)
            continue; // the projection stops here
        const QJsonArray list = listed.toArray();
        read.entries.reserve(static_cast<std::size_t>(list.size()));
        for (const QJsonValue& item : list) {
            // The entry is added before its type is checked, so a non-object leaves a marker with
            // isObject false for the projection to throw on. Entries after it need no reading.
            Entry& entry = read.entries.emplace_back();
            entry.isObject = item.isObject();
            if (!entry.isObject)
                break; // the projection stops here
            const QJsonObject object = item.toObject();
            const QJsonValue owner = object.value(QLatin1String("ownerCaptureID"));
            if (owner.isString())
                entry.owner = owner.toString().toStdString();
            const QJsonValue attachmentID = object.value(QLatin1String("id"));
            if (attachmentID.isString())
                entry.id = attachmentID.toString().toStdString();
            const QJsonValue finalMark = object.value(QLatin1String("isFinal"));
            // A missing or non-Boolean mark counts as not final and does not make the version
            // unfit.
            entry.isFinal = finalMark.isBool() && finalMark.toBool();
        }
    }
    return out;
}

AttachmentPresentation attachmentPresentation(const TaskStore::LockedView& view, const std::string& id,
                                              const std::vector<QJsonObject>& versions)
{
    // An unknown record fails before anything of the versions is read.
    if (!view.state().records.contains(id))
        throw TaskStoreError::invalidRecord(id);
    return projectedAttachments(view, id, ReadVersions::of(versions));
}

// Works in two passes over the capture's files. The first walks the versions, fills the batches
// and notes where each attachment was placed; the second lists the stored attachments in batch
// order and applies those placements. Both passes copy, so the record and the shared versions stay
// unchanged.
AttachmentPresentation projectedAttachments(const TaskStore::LockedView& view, const std::string& id,
                                            const ReadVersions& versions)
{
    const AssignmentState& state = view.state();
    auto found = state.records.find(id);
    if (found == state.records.end())
        throw TaskStoreError::invalidRecord(id);
    const TaskRecord& record = found->second;

    const TaskAttachment* original = record.originalAttachment();
    const std::string* originalID = original ? &original->id : nullptr;
    // First occurrence wins for a repeated attachment id.
    std::map<std::string, const TaskAttachment*> byID;
    // flat keeps stored order and repeated ids for the final list, while byID answers the lookups
    // by id from the versions. Both point into the record, which the view keeps in place for the
    // call.
    std::vector<const TaskAttachment*> flat;
    for (const TaskBatch& batch : record.batches) {
        for (const TaskAttachment& attachment : batch.attachments) {
            flat.push_back(&attachment);
            byID.emplace(attachment.id, &attachment);
        }
    }

    AttachmentPresentation out;
    // Attachment id -> id of the version that holds it and its final mark there.
    std::map<std::string, std::pair<std::string, bool>> placement;
    for (const ReadVersions::Version& version : versions.versions) {
        if (!version.complete)
            throw TaskStoreError::invalidRecord(kVersionMissingIdentity);
        // A copy, because the same ReadVersions is projected for other captures and must stay
        // without attachments.
        AttachmentBatch batch = version.batch;
        for (const ReadVersions::Entry& entry : version.entries) {
            if (!entry.isObject)
                throw TaskStoreError::invalidRecord(kVersionMissingIdentity);
            // The owner test comes before the lookup, so an entry of another capture, or one
            // without an owner, cannot fail this capture over an attachment it never had.
            if (!entry.owner || *entry.owner != id)
                continue;
            auto stored = entry.id ? byID.find(*entry.id) : byID.end();
            if (stored == byID.end())
                throw TaskStoreError::invalidRecord(kVersionAttachmentGone);
            // Assignment lets the last version win. An attachment final in v1 and not final in v2
            // ends in the flat list with batchID v2 and isFinal false, while the entry under v1
            // keeps its own true.
            placement[stored->first] = {batch.id, entry.isFinal};
            Attachment a = projected(*stored->second, id, originalID);
            a.batchID = batch.id;
            a.isFinal = entry.isFinal;
            batch.attachments.push_back(std::move(a));
        }
        // A version also concerns the capture when it is the anchor or is listed in captureIDs.
        // Such a version is kept even with an empty attachment list.
        const bool concerns = !batch.attachments.empty() || batch.anchorCaptureID == id
            || std::find(batch.captureIDs.begin(), batch.captureIDs.end(), id) != batch.captureIDs.end();
        if (concerns)
            out.batches.push_back(std::move(batch));
    }
    for (const TaskAttachment* stored : flat) {
        Attachment a = projected(*stored, id, originalID);
        // An attachment that no version names stays in the list, with no batchID and isFinal
        // false. Stored attachments sharing an id receive the same placement.
        if (auto p = placement.find(stored->id); p != placement.end()) {
            a.batchID = p->second.first;
            a.isFinal = p->second.second;
        }
        out.attachments.push_back(std::move(a));
    }
    return out;
}

// Gathers the records sharing this record's group key by scanning the whole store, then lets the
// rounds rule count them for the record's material. The gathered pointers refer into the view's
// state, so the view must stay held until the rule returns.
std::int64_t taskRoundCount(const TaskStore::LockedView& view, const TaskRecord& record)
{
    if (!record.assignment || !record.assignment->materialID)
        return 0; // the rounds rule only counts records carrying the deliverable
    const AssignmentState& state = view.state();
    const std::string key = record.taskGroupKey();
    std::vector<const TaskRecord*> group;
    for (const auto& [id, member] : state.records) {
        if (member.taskGroupKey() == key)
            group.push_back(&member);
    }
    const auto rounds = AssignmentRules::rounds(view->rules(), group, *record.assignment->materialID);
    return static_cast<std::int64_t>(rounds.size());
}

namespace {

void writeProjects(JsonWriter& w, const AssignmentState& state, const CatalogDisplayUsage::Usage& usage)
{
    const std::map<std::string, std::string> hostProjects = inverse(state.hostProjects);
    w.key("projects");
    w.beginArray();
    for (const VeskProject& p : state.catalog.projects) {
        // The prefix keeps projects and materials apart in the shared name maps: id "7" is looked
        // up here as "project:7" and in writeMaterials() as "material:7".
        const std::string key = "project:" + p.id;
        w.beginObject();
        w.field("id", p.id);
        if (auto host = hostProjects.find(p.id); host != hostProjects.end())
            w.field("hostID", host->second);
        w.field("name", p.name);
        w.field("available", p.available);
        const std::int64_t* nameVersion = entry(state.catalogNameVersions, key);
        // An entry without a recorded name version is reported as version 1.
        w.field("nameVersion", nameVersion ? *nameVersion : std::int64_t{1});
        if (const CatalogNameReceipt* receipt = entry(state.catalogNameReceipts, key)) {
            w.key("nameReceipt");
            receipt->writeJson(w);
        }
        if (p.createdAt)
            w.field("createdAt", *p.createdAt);
        // A use time of zero or less is treated as no use, and the key is left out.
        if (auto used = usage.projects.find(p.id); used != usage.projects.end() && used->second > 0)
            w.field("lastTaskUseAt", used->second);
        w.endObject();
    }
    w.endArray();
}

void writeMaterials(JsonWriter& w, const AssignmentState& state,
                    const decltype(RuleResults::requestersByMaterial)& requestersByMaterial)
{
    const std::map<std::string, std::string> hostMaterials = inverse(state.hostMaterials);
    w.key("materials");
    w.beginArray();
    for (const VeskMaterial& m : state.catalog.materials) {
        const std::string key = "material:" + m.id;
        w.beginObject();
        w.field("id", m.id);
        if (auto host = hostMaterials.find(m.id); host != hostMaterials.end())
            w.field("hostID", host->second);
        w.field("projectID", m.projectID);
        w.field("name", m.name);
        w.field("available", m.available);
        w.field("completed", m.completed);
        if (m.createdAt)
            w.field("createdAt", *m.createdAt);
        if (m.needsReview)
            w.field("needsReview", *m.needsReview);
        if (m.creationOrigin) {
            w.key("creationOrigin");
            m.creationOrigin->writeJson(w);
        }
        const std::int64_t* nameVersion = entry(state.catalogNameVersions, key);
        w.field("nameVersion", nameVersion ? *nameVersion : std::int64_t{1});
        if (const CatalogNameReceipt* receipt = entry(state.catalogNameReceipts, key)) {
            w.key("nameReceipt");
            receipt->writeJson(w);
        }
        w.key("requesterIDs");
        w.beginArray();
        // A material with no linked requesters still gets an empty array.
        if (auto linked = requestersByMaterial.find(m.id); linked != requestersByMaterial.end()) {
            for (const std::string& requesterID : linked->second)
                w.value(requesterID);
        }
        w.endArray();
        w.endObject();
    }
    w.endArray();
}

} // namespace

struct Prepared::Parts {
    // The committed state as it was taken; the records are the store's own
    // immutable entries, so the pointers below stay valid while this is held.
    std::shared_ptr<const AssignmentState> state;
    // Runs parallel to files: the record and the presentation at one index belong together, so
    // neither list may be sorted or filtered alone.
    std::vector<const TaskRecord*> ordered;
    std::vector<std::shared_ptr<const AttachmentPresentation>> files; // one per ordered record
    RuleResults rules;
    bool showCatalogAck = false;
    std::string componentVersion;
    std::vector<std::string> warnings;
    bool ocrReady = false;
    Encoding encoding;
    // Size of the last text in bytes, used only to reserve memory; a wrong or zero value does not
    // change the output.
    std::size_t sizeHint = 0;
};

Prepared::Prepared(std::shared_ptr<const Parts> parts) : m_parts(std::move(parts)) {}

// Collects everything the text needs while the view is held. Any step that throws does so before a
// Prepared exists, so a caller never holds a half-filled one.
Prepared prepare(const TaskStore::LockedView& view, const Inputs& inputs, RuleAnswers& answers,
                 const Encoding& encoding)
{
    auto parts = std::make_shared<Prepared::Parts>();
    // A copy shares every record with the store's state: a few pointers each.
    parts->state = std::make_shared<const AssignmentState>(view.state());
    // These pointers come from the view's state, not from the copy above. They outlast the view
    // only because the copy shares the same record entries.
    parts->ordered = store_order::taskOrder(view.state());

    // Everything that can fail is computed before the first byte is written.
    parts->files.reserve(parts->ordered.size());
    for (const TaskRecord* record : parts->ordered) {
        std::shared_ptr<const AttachmentPresentation> kept = answers.presentation(view, *record, inputs.versions);
        // Null means the answers have nothing usable for this record, so it is projected afresh.
        if (!kept) {
            std::vector<QJsonObject> versions;
            // Calling an empty std::function would throw, so without a source the version list
            // stays empty and the attachments carry no batchID.
            if (inputs.versions)
                versions = inputs.versions(view, *record);
            kept = std::make_shared<const AttachmentPresentation>(attachmentPresentation(view, record->id, versions));
        }
        parts->files.push_back(std::move(kept));
    }
    parts->rules = answers.evaluate(view, parts->ordered);
    // Decided here because write() no longer has a view to ask. An acknowledgement is left out
    // while the store reports that durability is pending.
    parts->showCatalogAck = parts->state->hostCatalogAck && !view->durabilityPending();
    parts->componentVersion = inputs.componentVersion;
    parts->warnings = inputs.warnings;
    parts->ocrReady = inputs.ocrReady;
    parts->encoding = encoding;
    parts->sizeHint = answers.lastSnapshotBytes();
    return Prepared(std::move(parts));
}

// Reads only the held parts and changes none of them, so repeated calls write the same members.
// The order of the calls below is the key order of an unsorted snapshot.
void Prepared::write(JsonWriter& w) const
{
    const Parts& p = *m_parts;
    const AssignmentState& state = *p.state;
    const AssignmentCatalog& catalog = state.catalog;
    static const std::map<std::string, std::int64_t> kNoUsage;
    // Derived from the held state's records and stored use times, with the static empty map
    // standing in when the state has none. No store access is needed at this point.
    const CatalogDisplayUsage::Usage usage =
        CatalogDisplayUsage::presentation(state.records, state.catalogTaskUsageAt ? *state.catalogTaskUsageAt : kNoUsage);

    w.beginObject();
    if (p.showCatalogAck) {
        // The acknowledgement can be dereferenced unchecked: showCatalogAck is true only if this
        // same state has one.
        w.key("catalogAck");
        state.hostCatalogAck->writeJson(w);
    }
    w.field("storeID", state.storeID.value_or(""));
    w.field("revision", state.snapshotRevision.value_or(0));
    w.field("protocolVersion", kProtocolVersion);
    w.field("componentVersion", p.componentVersion);

    writeProjects(w, state, usage);
    writeMaterials(w, state, p.rules.requestersByMaterial);

    w.key("captures");
    w.beginArray();
    for (std::size_t i = 0; i < p.ordered.size(); ++i)
        writeCapture(w, state, *p.ordered[i], *p.files[i]);
    w.endArray();

    w.key("deletedMaterials");
    w.beginArray();
    // An absent list is written as an empty array, so the key is present either way.
    if (state.deletedMaterials) {
        for (const DeletedMaterial& deleted : *state.deletedMaterials)
            deleted.writeJson(w);
    }
    w.endArray();

    w.key("taskRoundCounts");
    w.beginObject();
    for (const auto& [key, count] : p.rules.taskRounds)
        w.field(key, count);
    w.endObject();

    w.key("roundCounts");
    w.beginObject();
    for (const auto& [id, count] : p.rules.materialRounds)
        w.field(id, count);
    w.endObject();

    w.key("warnings");
    writeTexts(w, p.warnings);
    w.field("ocrReady", p.ocrReady);

    w.key("requesters");
    w.beginArray();
    for (const VeskRequester& requester : catalog.requesters) {
        w.beginObject();
        w.field("id", requester.id);
        w.field("displayName", requester.displayName);
        w.field("source", requester.source);
        w.endObject();
    }
    w.endArray();
    // Markers share the top-level object with the members above. Their names must differ from
    // those, since nothing here checks for a repeated key.
    for (const std::string& marker : p.encoding.markers)
        w.field(marker, std::int64_t{1});
    w.endObject();
}

std::string Prepared::text() const
{
    std::string out;
    // Sized from the snapshot before: growing a string of megabytes step by
    // step copies it over and over.
    out.reserve(m_parts->sizeHint + m_parts->sizeHint / 8);
    // An eighth is added to the hint for growth: a last size of 8000 bytes reserves 9000. A first
    // snapshot with hint 0 reserves nothing and grows as needed.
    JsonWriter w(out, JsonWriteOptions{.sortedKeys = m_parts->encoding.sortedKeys, .escapeSlashes = true});
    write(w);
    return out;
}

void write(JsonWriter& w, const TaskStore::LockedView& view, const Inputs& inputs, RuleAnswers& answers,
           const std::vector<std::string>& markers)
{
    // Only the markers go into the encoding. Key order and slash escaping follow the options of
    // the writer the caller passes in.
    prepare(view, inputs, answers, Encoding{.markers = markers}).write(w);
}

void write(JsonWriter& w, const TaskStore::LockedView& view, const Inputs& inputs)
{
    // A fresh object carries nothing over, so the projections and rule results are worked out
    // again for this one call.
    RuleAnswers answers;
    write(w, view, inputs, answers);
}

std::string encode(const TaskStore::LockedView& view, const Inputs& inputs, RuleAnswers& answers,
                   const Encoding& encoding)
{
    std::string out = prepare(view, inputs, answers, encoding).text();
    // Stored after the text is complete, so the next prepare() picks it up as its hint. If
    // preparing throws, the earlier size stays.
    answers.setLastSnapshotBytes(out.size());
    return out;
}

std::string encode(const TaskStore::LockedView& view, const Inputs& inputs)
{
    RuleAnswers answers;
    return encode(view, inputs, answers);
}

} // namespace corvane::host_snapshot

namespace corvane {

namespace {

// All or nothing: one value that is not a text discards the entries already gathered and gives an
// empty map. A missing value or one of another type gives the same result.
std::map<std::string, std::string> textMap(const QVariant& value)
{
    std::map<std::string, std::string> out;
    if (value.typeId() != QMetaType::QVariantMap)
        return out;
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            return {};
        out.emplace(it.key().toStdString(), it.value().toString().toStdString());
    }
    return out;
}

} // namespace

// The two maps are judged separately, so an unfit "titles" does not cost the requesters.
HostTaskPresentation::HostTaskPresentation(const QVariantMap& context)
    : titles(textMap(context.value(QStringLiteral("titles"))))
    , requesters(textMap(context.value(QStringLiteral("requesters"))))
{
}

std::pair<std::string, std::string> HostTaskPresentation::source(const std::optional<std::string>& captureID,
                                                                 std::string title, std::string requester) const
{
    // Title and requester are looked up independently, so a capture may have only one of them
    // replaced. An entry that is present replaces the given value even when it is empty; without a
    // capture id both pass through.
    if (captureID) {
        if (auto it = titles.find(*captureID); it != titles.end())
            title = it->second;
        if (auto it = requesters.find(*captureID); it != requesters.end())
            requester = it->second;
    }
    return {std::move(title), std::move(requester)};
}

} // namespace corvane

#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"
#include "CorvaneCaptureComponent/Capture/OCRService.h"

namespace corvane {

host_snapshot::Prepared CorvaneComponent::prepareHostSnapshot(const host_snapshot::Encoding& encoding)
{
    ComponentContext::requireMainThread();
    // One locked view serves both the version source and prepare(), so versions and records come
    // from the same state. It ends when this method returns, and the Prepared does not refer to
    // it.
    auto reading = m_store->read();
    host_snapshot::Inputs inputs;
    inputs.componentVersion = version;
    inputs.warnings = startupWarnings();
    inputs.ocrReady = m_recognition->isReady();
    // The versions the editor's payload lists, kept per group beside the rule answers.
    inputs.versions = m_snapshotAnswers.versionSource(reading);
    return host_snapshot::prepare(reading, inputs, m_snapshotAnswers, encoding);
}

std::string CorvaneComponent::hostSnapshot(const host_snapshot::Encoding& encoding)
{
    // The read view is already gone when text() runs, so the long write does not hold up the
    // store.
    std::string text = prepareHostSnapshot(encoding).text();
    // Prepared has no link back to the answers, so the size is handed over here for the next
    // snapshot's reservation.
    m_snapshotAnswers.setLastSnapshotBytes(text.size());
    return text;
}

} // namespace corvane
