// The assignment report: how captures were assigned, with the catalog and the
// versions of the report and of the rules. It deliberately carries no names
// or paths of attachments and no recognition error text: the one-task form
// travels in a diagnosis archive that may leave this machine.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/JsonWriter.h"
#include "platform/Time.h"

#include <algorithm>

namespace corvane {

namespace {

// Builds the report as one JSON text, with the store lock held from the first read to the last.
// With a task ID it covers that one capture and cuts the catalog down to the entries its
// assignment refers to; without one it writes the whole catalog, the assigned records with their
// reasons, and the load warnings. Both forms first gather pointers to all records, because a
// capture's round comes from comparing it with the others. writeEvent then turns a record and its
// round into one entry of "events".
constexpr const char* kReportVersion = "0.4.2";
constexpr const char* kRuleVersion = "request-policy-20261029-1";

// Asks the rules for the rounds of the record's material and returns the index of the one listing
// this capture. The answer is -1 when the record has no assignment or no material, when no round
// lists it, or when the rules fail. The rounds are computed anew on each call.
std::int64_t roundIndex(const RulesSource& rules, const TaskRecord& record, const std::vector<const TaskRecord*>& all)
{
    if (!record.assignment || !record.assignment->materialID)
        return -1;
    try {
        for (const MaterialRound& round : AssignmentRules::rounds(rules, all, *record.assignment->materialID))
            if (std::find(round.captureIDs.begin(), round.captureIDs.end(), record.id) != round.captureIDs.end())
                return round.index;
    } catch (const RulesError&) {
        // The report still goes out; the capture reads as in no round.
    }
    return -1;
}

// The record must have an assignment: it is dereferenced here without a test, so callers check
// first.
void writeEvent(JsonWriter& w, const TaskRecord& record, std::int64_t round, bool withReason)
{
    const CaptureAssignment& a = *record.assignment;
    w.beginObject();
    w.field("capture_id", record.id);
    w.field("captured_at", a.capturedAt);
    w.field("capture_seq", a.captureSeq);
    w.field("timezone_offset", a.timezoneOffset);
    // An absent ID is written as an empty string, so the key is there in either case.
    w.field("requester_id", a.requesterID.value_or(""));
    w.field("project_id", a.projectID.value_or(""));
    w.field("material_id", a.materialID.value_or(""));
    w.field("assignment_source", a.source);
    if (withReason)
        w.field("assignment_reason", a.reason);
    w.key("locks");
    w.beginArray();
    for (const std::string& lock : a.locks)
        w.value(lock);
    w.endArray();
    w.field("revision", a.revision);
    w.field("clock_warning", a.clockWarning);
    w.field("ocr_status", record.ocrStatus);
    // A fixed sentence stands in for the record's own error; any status but failed gives an empty
    // string.
    w.field("ocr_error", record.ocrStatus == ocr_status::kFailed ? catalog_text::kReportOCRFailed : "");
    w.field("round_index", round);
    w.key("files");
    w.beginArray();
    // Batches are flattened into one list; an attachment without an anchor counts as anchored to
    // this record.
    for (const TaskBatch& batch : record.batches) {
        for (const TaskAttachment& file : batch.attachments) {
            w.beginObject();
            w.field("id", file.id);
            w.field("anchor_capture_id", file.anchorCaptureID.value_or(record.id));
            w.field("drop_received_at", file.addedAt);
            w.field("saved_at", file.savedAt.value_or(""));
            w.field("batch_id", file.dropBatchID.value_or(""));
            w.field("event_seq", file.eventSeq.value_or(0));
            w.endObject();
        }
    }
    w.endArray();
    w.endObject();
}

// Writes the items whose ID equals the given one. An absent or unknown ID still yields the key,
// with an empty array.
template <typename T, typename F>
void writeMatching(JsonWriter& w, const char* key, const std::vector<T>& list, const std::optional<std::string>& id,
                   F&& write)
{
    w.key(key);
    w.beginArray();
    for (const T& item : list) {
        if (!id || item.id != *id)
            continue;
        w.beginObject();
        write(item);
        w.endObject();
    }
    w.endArray();
}

} // namespace

std::string TaskStore::assignmentReport(const std::optional<std::string>& taskID)
{
    std::lock_guard guard(m_lock);
    // These point into m_state.records, so they hold only while the lock is held and the map is
    // unchanged.
    std::vector<const TaskRecord*> all;
    all.reserve(m_state.records.size());
    for (const auto& [id, record] : m_state.records)
        all.push_back(&record);

    std::optional<TaskRecord> single;
    if (taskID) {
        TaskStore::validateID(*taskID);
        // A copy, not the object in the list above; roundIndex compares IDs, so it still finds its
        // round.
        single = currentRecord(*taskID);
        // The one-task branch and writeEvent dereference the assignment on the strength of this
        // refusal.
        if (!single->assignment)
            throw TaskStoreError::invalidRecord(*taskID);
    }

    std::string out;
    JsonWriter w(out, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = true, .pretty = true});
    w.beginObject();
    if (single) {
        const CaptureAssignment& a = *single->assignment;
        w.field("scope", "current_task");
        w.field("capture_id", *taskID);
        w.key("catalog");
        w.beginObject();
        writeMatching(w, "projects", m_state.catalog.projects, a.projectID,
                      [&](const VeskProject& p) { w.field("id", p.id); });
        writeMatching(w, "materials", m_state.catalog.materials, a.materialID, [&](const VeskMaterial& m) {
            w.field("id", m.id);
            w.field("project_id", m.projectID);
        });
        writeMatching(w, "requesters", m_state.catalog.requesters, a.requesterID,
                      [&](const VeskRequester& r) { w.field("id", r.id); });
        w.endObject();
        w.key("events");
        w.beginArray();
        writeEvent(w, *single, roundIndex(rules(), *single, all), false);
        w.endArray();
    } else {
        w.key("catalog");
        m_state.catalog.writeJson(w);
        w.key("events");
        w.beginArray();
        // Unassigned records are left out here, whereas asking for one by ID is refused.
        for (const TaskRecord* record : all)
            if (record->assignment)
                writeEvent(w, *record, roundIndex(rules(), *record, all), true);
        w.endArray();
        w.key("warnings");
        w.beginArray();
        for (const std::string& warning : m_loadWarnings)
            w.value(warning);
        w.endArray();
    }
    w.field("version", kReportVersion);
    w.field("rule_version", kRuleVersion);
    w.field("exported_at", iso8601FromSeconds(m_clock->nowSeconds()));
    w.endObject();
    return out;
}

} // namespace corvane
