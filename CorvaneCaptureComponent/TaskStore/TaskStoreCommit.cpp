// Whole-state commits. Records are shared between states, so the new state is
// compared with the committed one record by record through their entries: an
// entry that is the committed one is unchanged and skips stamping, checks,
// attachment flushes and encoding. Only then is the state checked, written
// through DurableFiles straight from the records' cached texts, and adopted.
// Before a write the current file is checked so that a file the store cannot
// decode is never overwritten: a file with the identity of the one this store
// last wrote or read passes as it is, any other is decoded in full.

#include "CorvaneCaptureComponent/TaskStore/TaskStoreCore.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreActivity.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreEncoding.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <utility>

namespace corvane {

namespace {

template <typename Map>
std::int64_t valueOr0(const std::optional<Map>& map, const std::string& key)
{
    if (!map)
        return 0;
    auto it = map->find(key);
    return it == map->end() ? 0 : it->second;
}

// The values of an assignment the split guard compares.
struct SplitScope {
    std::optional<std::string> requesterID;
    std::optional<std::string> projectID;
    std::optional<std::string> sourceProjectID;
    std::set<std::string> locks;

    bool operator==(const SplitScope&) const = default;
};

SplitScope splitScope(const TaskRecord& r)
{
    SplitScope scope;
    if (!r.assignment)
        return scope;
    const CaptureAssignment& a = *r.assignment;
    scope.requesterID = a.requesterID;
    scope.projectID = a.projectID;
    scope.sourceProjectID = a.sourceProject ? a.sourceProject->projectID : a.projectID;
    for (const std::string& lock : a.locks) {
        if (lock == assignment_lock::kMaterial || lock == assignment_lock::kProject
            || lock == assignment_lock::kRequester)
            scope.locks.insert(lock);
    }
    return scope;
}

// A pending split proposal no longer fits a record that moved away from it.
bool splitOutdated(const TaskRecord& record, const TaskRecord& old)
{
    if (record.assignment && record.assignment->materialID)
        return true;
    return record.taskGroupKey() != old.taskGroupKey() || !(splitScope(record) == splitScope(old));
}

void bumpFieldVersion(std::map<std::string, std::int64_t>& versions, const char* field, const std::string& value,
                      const TaskRecord* old, const std::string* oldValue)
{
    std::int64_t v = 0;
    if (old && old->sourceFieldVersions)
        v = valueOr0(old->sourceFieldVersions, field);
    versions[field] = (v != 0 && oldValue && *oldValue == value) ? v : incrementCounter(v);
}

} // namespace

namespace {

bool hasAllFieldVersions(const TaskRecord& r)
{
    if (!r.sourceFieldVersions)
        return false;
    for (const char* field : {"title", "brief", "size"}) {
        auto it = r.sourceFieldVersions->find(field);
        if (it == r.sourceFieldVersions->end() || it->second == 0)
            return false;
    }
    return true;
}

bool splitBesideMaterial(const TaskRecord& record)
{
    return record.pendingOCRSplit && record.assignment && record.assignment->materialID;
}

// A record the stamping leaves as it is.
bool settled(const TaskRecord& record)
{
    return hasAllFieldVersions(record) && !splitBesideMaterial(record);
}

} // namespace

std::vector<bool> TaskStoreCore::stampRecords(AssignmentState& next, std::optional<std::int64_t> stamp) const
{
    // Usage times are kept for the records that still exist; changed records
    // below may raise theirs.
    std::map<std::string, std::int64_t> usage;
    if (next.catalogTaskUsageAt) {
        for (const auto& [id, at] : *next.catalogTaskUsageAt) {
            if (next.records.contains(id))
                usage.emplace_hint(usage.end(), id, at);
        }
    }

    std::vector<bool> unchanged;
    unchanged.reserve(next.records.size());
    std::vector<std::shared_ptr<const TaskRecordEntry>> replaced; // put back after the walk
    auto committed = m_state.records.begin();
    for (auto it = next.records.begin(); it != next.records.end(); ++it) {
        // The committed record itself, with its counters set, comes out of every
        // rule below as it went in; except a split proposal beside a material,
        // which the guard drops even then. Once the store committed, its records
        // are known to be such; before, those read from disk may not be.
        if (committed != m_state.records.end() && it.entry() == committed.entry()
            && (m_recordsSettled || settled(it.entry()->record()))) {
            ++committed;
            unchanged.push_back(true);
            continue;
        }
        const auto& [id, record] = *it;
        // Both maps are ordered alike: walk them side by side.
        while (committed != m_state.records.end() && committed->first < id)
            ++committed;
        const bool counterpart = committed != m_state.records.end() && committed->first == id;
        const auto match = counterpart ? committed++ : m_state.records.end();
        const TaskRecord* old = counterpart ? &match->second : nullptr;

        // An equal copy counts as the record itself and is swapped back for it,
        // so the next commit sees the pointer.
        if (old && hasAllFieldVersions(*old) && !splitBesideMaterial(record) && *old == record) {
            replaced.push_back(match.entry());
            unchanged.push_back(true);
            continue;
        }
        unchanged.push_back(false);

        TaskRecord changed = record;
        if (changed.pendingOCRSplit && old && old->pendingOCRSplit
            && changed.pendingOCRSplit->token == old->pendingOCRSplit->token && splitOutdated(changed, *old)) {
            changed.pendingOCRSplit.reset();
            if (changed.ocrStatus == ocr_status::kSplitReview)
                changed.ocrStatus = ocr_status::kNeedsReview;
        }
        if (stamp && CatalogDisplayUsage::changed(changed, old)) {
            std::int64_t& value = usage[id];
            value = std::max(value, *stamp);
        }
        if (!changed.sourceFieldVersions)
            changed.sourceFieldVersions.emplace();
        auto& versions = *changed.sourceFieldVersions;
        bumpFieldVersion(versions, "title", changed.title, old, old ? &old->title : nullptr);
        bumpFieldVersion(versions, "brief", changed.brief, old, old ? &old->brief : nullptr);
        bumpFieldVersion(versions, "size", changed.size, old, old ? &old->size : nullptr);
        replaced.push_back(std::make_shared<const TaskRecordEntry>(id, std::move(changed)));
    }
    for (auto& entry : replaced)
        next.records.put(std::move(entry));
    if (usage.empty())
        next.catalogTaskUsageAt.reset();
    else
        next.catalogTaskUsageAt = std::move(usage);
    return unchanged;
}

TaskStoreCore::FileIdentity TaskStoreCore::FileIdentity::of(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

bool TaskStoreCore::fileIsKnown() const
{
    if (!m_fileIdentity)
        return false;
    struct stat st {};
    if (::lstat(stateFilePath().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return FileIdentity::of(st) == *m_fileIdentity;
}

void TaskStoreCore::verifyCurrentFile()
{
    const std::string file = stateFilePath();
    if (::access(file.c_str(), F_OK) != 0)
        return;
    // The file as this store left it needs no second look; any other file is
    // read and decoded in full, and one the store cannot read is never
    // overwritten.
    if (fileIsKnown())
        return;
    std::string bytes;
    if (const int rc = readFile(file, bytes, kMaximumStateFileBytes); rc != 0)
        throw PosixError(rc, "read", file);
    decodeStateFile(bytes); // throws
    m_stateIsFile = false;
}

// A record that is its committed counterpart passed validateRecord and the
// catalog checks when it was committed, so only changed records are checked
// again; all of them when the catalog changed, or when the records came from
// disk and were never checked.
void TaskStoreCore::checkFinalState(const AssignmentState& final, const std::vector<bool>& unchanged) const
{
    const bool catalogChanged = !m_recordsChecked || final.catalog.materials != m_state.catalog.materials
        || final.catalog.requesters != m_state.catalog.requesters;
    std::set<std::pair<std::string_view, std::string_view>> materials;
    for (const VeskMaterial& m : final.catalog.materials)
        materials.emplace(m.id, m.projectID);
    std::set<std::string_view> requesters;
    for (const VeskRequester& r : final.catalog.requesters)
        requesters.insert(r.id);

    std::size_t index = 0;
    for (const auto& [id, record] : final.records) {
        const bool same = unchanged[index++];
        if (same && !catalogChanged)
            continue;
        if (!same)
            validateRecord(record);
        if (!record.assignment)
            throw TaskStoreError::invalidRecord(store_text::kMissingAssignment);
        const CaptureAssignment& a = *record.assignment;
        if (a.materialID && (!a.projectID || !materials.count({*a.materialID, *a.projectID})))
            throw TaskStoreError::invalidRecord(store_text::kBadMaterial);
        if (a.requesterID && !requesters.count(*a.requesterID))
            throw TaskStoreError::invalidRecord(store_text::kUnknownRequester);
    }
}

void TaskStoreCore::flushNewAttachments(const AssignmentState& final, const std::vector<bool>& unchanged)
{
    std::size_t index = 0;
    for (const auto& [id, record] : final.records) {
        if (unchanged[index++])
            continue; // the same attachments as committed
        std::set<std::string_view> known;
        if (auto old = m_state.records.find(id); old != m_state.records.end()) {
            for (const TaskBatch& batch : old->second.batches)
                for (const TaskAttachment& attachment : batch.attachments)
                    known.insert(attachment.relativePath);
        }
        for (const TaskBatch& batch : record.batches) {
            for (const TaskAttachment& attachment : batch.attachments) {
                if (known.count(attachment.relativePath))
                    continue;
                const std::string file =
                    m_root + "/" + store_layout::kTasks + "/" + id + "/" + attachment.relativePath;
                m_durable->flushBelow(file, m_root, false);
                m_durable->syncParents(durable_walk::parentPath(standardizedFilePath(file)), m_root);
            }
        }
    }
}

TaskStoreCore::CommitOutcome TaskStoreCore::commitState(AssignmentState next, std::optional<double> activityAt)
{
    if (m_durabilityPending)
        confirmDurability();

    std::optional<std::int64_t> stamp;
    if (activityAt) {
        const std::int64_t ms = millisecondsFromSeconds(*activityAt);
        ProjectDisplayActivity::touch(ProjectDisplayActivity::changes(m_state, next), next, ms);
        if (ms > 0)
            stamp = ms;
    }

    // Name versions count renames of each project and material.
    std::map<std::string, const std::string*> currentNames;
    for (const VeskProject& p : m_state.catalog.projects)
        currentNames.emplace("project:" + p.id, &p.name);
    for (const VeskMaterial& m : m_state.catalog.materials)
        currentNames.emplace("material:" + m.id, &m.name);
    if (!next.catalogNameVersions)
        next.catalogNameVersions.emplace();
    auto bumpName = [&](const std::string& key, const std::string& name) {
        const std::int64_t v = valueOr0(m_state.catalogNameVersions, key);
        auto current = currentNames.find(key);
        const bool same = current != currentNames.end() && *current->second == name;
        (*next.catalogNameVersions)[key] = (v != 0 && same) ? v : incrementCounter(v);
    };
    for (const VeskProject& p : next.catalog.projects)
        bumpName("project:" + p.id, p.name);
    for (const VeskMaterial& m : next.catalog.materials)
        bumpName("material:" + m.id, m.name);

    const std::vector<bool> unchanged = stampRecords(next, stamp);
    // The unchanged records are settled (stamping passed them as they were);
    // of the others, only a split proposal kept beside a material is not.
    bool recordsSettled = true;
    {
        std::size_t index = 0;
        for (auto it = next.records.begin(); recordsSettled && it != next.records.end(); ++it, ++index)
            recordsSettled = unchanged[index] || settled(it->second);
    }

    // Nothing to write when every record is its committed counterpart and the
    // rest of the state encodes alike.
    if (!m_stub)
        m_stub = encodeStub(m_state);
    const bool sameRecords = next.records.size() == m_state.records.size()
        && std::find(unchanged.begin(), unchanged.end(), false) == unchanged.end();
    if (!m_stateUnwritten && m_state.storeID && m_state.snapshotRevision && sameRecords
        && encodeStub(next) == *m_stub)
        return CommitOutcome::unchanged;

    next.storeID = m_state.storeID ? m_state.storeID : std::optional<std::string>(newUuid());
    next.snapshotRevision =
        incrementCounter(std::max(m_state.snapshotRevision.value_or(0), next.snapshotRevision.value_or(0)));
    next.schemaVersion = kSchemaVersion;

    verifyCurrentFile();
    checkFinalState(next, unchanged);
    StateStub stub = encodeStub(next);
    const std::vector<std::string_view> pieces = statePieces(next, stub);
    flushNewAttachments(next, unchanged);

    DurableFiles::Replaced replaced;
    auto adopt = [&] {
        // The old state and the old file go on the reclaimer: the records only
        // the old state held, and the last close of the replaced file, are freed
        // there rather than on the caller's thread.
        auto retired = std::make_shared<AssignmentState>(std::exchange(m_state, std::move(next)));
        auto previous = std::make_shared<UniqueFd>(std::move(replaced.previous));
        m_reclaimer.post([retired = std::move(retired), previous = std::move(previous)]() mutable {
            retired.reset();
            previous->reset();
        });
        m_stub = std::move(stub);
        m_fileIdentity = FileIdentity::of(replaced.written);
        m_stateIsFile = true;
        m_stateUnwritten = false;
        m_recordsChecked = true;
        m_recordsSettled = recordsSettled;
        ++m_adoptedCommits;
    };
    try {
        m_durable->replace(pieces, stateFilePath(), m_root, &replaced);
    } catch (const DurableFiles::Failure& failure) {
        if (failure.replaced()) {
            adopt();
            m_durabilityPending = true;
        }
        throw;
    }
    adopt();
    return CommitOutcome::adopted;
}

TaskStoreCore::CommitOutcome TaskStoreCore::commit(TaskRecord record)
{
    AssignmentState copy = m_state; // shares every record: cheap
    const std::int64_t seq = record.assignment ? record.assignment->captureSeq : 0;
    copy.sequence = std::max(copy.sequence, seq);
    const std::string id = record.id;
    copy.records.insert_or_assign(id, std::move(record));
    return commitState(std::move(copy));
}

void TaskStoreCore::confirmDurability()
{
    if (!m_durabilityPending)
        return;
    m_durable->flushBelow(stateFilePath(), m_root, false);
    m_durable->syncParents(m_root, m_root);
    m_durabilityPending = false;
}

TaskRecord TaskStoreCore::currentRecord(const std::string& id)
{
    confirmDurability();
    validateID(id);
    if (!m_state.records.count(id))
        throw TaskStoreError::missingTask(id);
    TaskRecord record;
    // A state still to be written is ahead of the file it came from.
    if ((m_stateIsFile || m_stateUnwritten) && fileIsKnown()) {
        record = m_state.records.at(id); // the state is this file's decoding, or its successor
    } else {
        std::string bytes;
        if (const int rc = readFile(stateFilePath(), bytes, kMaximumStateFileBytes); rc != 0)
            throw PosixError(rc, "read", stateFilePath());
        AssignmentState stored = decodeStateFile(bytes);
        auto it = stored.records.find(id);
        if (it == stored.records.end())
            throw TaskStoreError::missingTask(id);
        record = it->second;
    }
    validateRecord(record);
    return record;
}

void TaskStoreCore::writeRecord(const TaskRecord& record, const std::string& directory) const
{
    validateRecord(record);
    writeFileReplacing(directory + "/" + store_layout::kTaskFile, encodeTaskFile(record));
}

void TaskStoreCore::writeFileReplacing(const std::string& path, std::string_view bytes) const
{
    const DurableWriteResult result = replaceFileDurably(m_durable->calls(), path, bytes, 0644);
    // A file in place whose folder flush failed still stands: the tree or folder
    // flush that follows these writes confirms it.
    if (!result.succeeded() && !result.replaced)
        throw PosixError(result.error, durableStepName(result.step), path);
}

} // namespace corvane
