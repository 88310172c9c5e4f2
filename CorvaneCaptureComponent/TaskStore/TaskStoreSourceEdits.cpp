// Saving a user's edits of a capture's fields. With a baseline, the save is
// refused once recognition has rewritten any edited source field (title, brief,
// size) since the editor read it, judged by the field's value and its version
// counter, so a late save never overwrites newer recognised content. With an
// operation id, the save is applied once: a repeat with the same content is a
// no-op, with other content a refusal. The lock is held from the read of the
// stored record to the end of the commit.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Digest.h"
#include "platform/JsonWriter.h"
#include "platform/Text.h"

#include <algorithm>

namespace corvane {

using namespace capture_text;

namespace {

// Applies the fields a user edited to the stored capture and commits the result. TaskStore::update
// reads the stored record, answers a repeated operation from its receipt, lets checkBaseline
// refuse a save made against outdated values, then builds the new record and a copy of the state
// and hands that copy to commitState. The fingerprint kept in a receipt covers what the caller
// sent, not what was stored, so it can be recomputed from a repeated call alone.
constexpr std::size_t kOperationIDLimit = 256;
// sourceValue knows just these three names, so a new entry here needs a branch there as well.
const std::set<std::string> kSourceFields{"title", "brief", "size"};

// Any name other than title or brief yields size, so callers test kSourceFields first. The
// reference points into record and must not outlive it.
const std::string& sourceValue(const TaskRecord& record, const std::string& field)
{
    if (field == "title")
        return record.title;
    if (field == "brief")
        return record.brief;
    return record.size;
}

[[noreturn]] void staleFields()
{
    throw TaskStoreError::invalidRecord(kStaleSourceFields);
}

// Throws unless each edited field is a source field whose stored text and counter both equal what
// the editor read. Matching text is not enough: with title A in both baseline and record, a given
// version 1 against a stored 3 is still refused. An empty field set passes.
void checkBaseline(const TaskRecord& stored, const std::set<std::string>& fields,
                   const std::map<std::string, std::string>& baseline,
                   const std::optional<std::map<std::string, std::int64_t>>& versions)
{
    for (const std::string& field : fields) {
        if (!kSourceFields.count(field))
            staleFields();
        auto value = baseline.find(field);
        if (value == baseline.end() || value->second != sourceValue(stored, field))
            staleFields();
        if (!versions)
            staleFields();
        auto version = versions->find(field);
        // A field with no stored counter counts as version 0, and the caller must still send that
        // 0: leaving the field out of versions is refused.
        std::int64_t current = 0;
        if (stored.sourceFieldVersions) {
            if (auto it = stored.sourceFieldVersions->find(field); it != stored.sourceFieldVersions->end())
                current = it->second;
        }
        if (version == versions->end() || version->second != current)
            staleFields();
    }
}

} // namespace

std::string capture_steps::sourceEditFingerprint(const TaskRecord& record, const std::set<std::string>& fields,
                                                 const std::map<std::string, std::string>& baseline,
                                                 const std::map<std::string, std::int64_t>& versions)
{
    JsonWriteOptions options;
    options.sortedKeys = true;
    std::string text;
    {
        JsonWriter w(text, options);
        w.beginObject();
        w.field("captureID", record.id);
        w.key("fields");
        w.beginArray();
        for (const std::string& field : fields) // a std::set is already ascending
            w.value(field);
        w.endArray();
        w.key("values");
        // Values are written for source fields only; another edited field enters the hash by name
        // alone. They are the caller's values before update passes the title through summary.
        w.beginObject();
        for (const std::string& field : fields) {
            if (kSourceFields.count(field))
                w.field(field, sourceValue(record, field));
        }
        w.endObject();
        w.key("baseline");
        w.beginObject();
        for (const auto& [field, value] : baseline)
            w.field(field, value);
        w.endObject();
        w.key("versions");
        w.beginObject();
        for (const auto& [field, version] : versions)
            w.field(field, version);
        w.endObject();
        w.endObject();
    }
    return sha256Base64(text);
}

void TaskStore::update(const TaskRecord& given, const std::optional<std::set<std::string>>& fields,
                       const std::optional<std::map<std::string, std::string>>& baseline,
                       const std::optional<std::map<std::string, std::int64_t>>& versions,
                       const std::optional<std::string>& operationID)
{
    std::lock_guard guard(m_lock);
    const TaskRecord stored = currentRecord(given.id);

    std::optional<std::string> fingerprint;
    if (operationID) {
        // An id of 256 characters is still accepted, one of 257 is not. Fields, baseline and
        // versions are all required because the fingerprint is built from them.
        if (operationID->empty() || characterCount(*operationID) > kOperationIDLimit || !fields || !baseline
            || !versions)
            throw TaskStoreError::invalidRecord(kMissingBaseline);
        fingerprint = capture_steps::sourceEditFingerprint(given, *fields, *baseline, *versions);
        if (const auto& receipts = m_state.sourceEditReceipts) {
            if (auto it = receipts->find(*operationID); it != receipts->end()) {
                if (it->second == *fingerprint)
                    return;
                throw TaskStoreError::invalidRecord(kOperationReused);
            }
        }
    }
    // Must follow the receipt lookup: when a save turned title A into B, its repeat still carries
    // baseline A and would be refused here instead of being answered as done.
    if (baseline && fields)
        checkBaseline(stored, *fields, *baseline, versions);

    auto takes = [&](const char* field) { return !fields || fields->count(field) > 0; };
    const double now = m_clock->nowSeconds();
    const std::string nowText = iso8601FromSeconds(now);
    TaskRecord record = stored;
    if (takes("title"))
        record.title = TaskRecord::summary(given.title);
    // Also applies when the title was not edited, so an empty stored title is replaced by the
    // default on any save.
    if (record.title.empty())
        record.title = kDefaultTitle;
    if (takes("deadlineDate"))
        record.deadlineDate = given.deadlineDate;
    if (takes("deadlineTime"))
        record.deadlineTime = given.deadlineTime;
    // Comes after the time is taken, so a time sent together with an empty date is dropped. An
    // edit of the time alone does not clear it, even with no date stored.
    if (takes("deadlineDate") && record.deadlineDate.empty())
        record.deadlineTime.clear();
    if (takes("priority"))
        record.priority = given.priority;
    if (takes("status")) {
        record.status = given.status;
        // Counts on even when the status sent equals the stored one; a record without a revision
        // starts from 0.
        record.workflowStatusRevision = incrementCounter(stored.workflowStatusRevision.value_or(0));
        record.workflowStatusChangedAt = nowText;
    }
    if (takes("brief"))
        record.brief = given.brief;
    if (takes("size"))
        record.size = given.size;
    // Each edited field is locked once: with edits of title and priority and title already locked,
    // only priority is appended. A save without a field set locks the three source fields.
    if (record.assignment) {
        if (fields) {
            for (const std::string& field : *fields) {
                if (!record.assignment->hasLock(field))
                    record.assignment->locks.push_back(field);
            }
        } else {
            record.assignment->addLocks({"title", "brief", "size"});
        }
        record.assignment->revision = incrementCounter(record.assignment->revision);
    }
    record.manuallyEdited = true;
    record.updatedAt = nowText;

    // Changes go into a copy, so an exception before commitState leaves m_state as it was.
    AssignmentState next = m_state;
    // The sequence never goes down: 7 stays 7 for a capture numbered 3, and a capture without an
    // assignment counts as 0.
    next.sequence = std::max(next.sequence, record.assignment ? record.assignment->captureSeq : 0);
    // The receipt sits in the same state as the edited record, so one commit carries both.
    if (fingerprint) {
        if (!next.sourceEditReceipts)
            next.sourceEditReceipts.emplace();
        (*next.sourceEditReceipts)[*operationID] = *fingerprint;
    }
    next.records.insert_or_assign(record.id, std::move(record));
    commitState(std::move(next), now);
}

} // namespace corvane
