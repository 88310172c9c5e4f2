// Whole-state commits. The new state is stamped, compared with the committed
// one through their state-file encodings (serialised once; the committed
// encoding is cached), checked, and written through DurableFiles; only then is
// it adopted. The current file is re-read before every write so that a file the
// store cannot decode is never overwritten; when its bytes are the ones the
// store last wrote, the decode is skipped.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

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

} // namespace

std::vector<bool> TaskStore::stampRecords(AssignmentState& next, std::optional<std::int64_t> stamp) const
{
    std::map<std::string, std::int64_t> usage;
    std::vector<bool> unchanged;
    unchanged.reserve(next.records.size());
    auto committed = m_state.records.begin();
    for (auto& [id, record] : next.records) {
        // Both maps are ordered alike: walk them side by side.
        while (committed != m_state.records.end() && committed->first < id)
            ++committed;
        const TaskRecord* old =
            committed != m_state.records.end() && committed->first == id ? &committed->second : nullptr;

        // A record equal to its committed counterpart, whose counters are all
        // set, comes out of every rule below as it went in; except a split
        // proposal beside a material, which the guard drops even then.
        const bool splitBesideMaterial =
            record.pendingOCRSplit && record.assignment && record.assignment->materialID;
        if (old && hasAllFieldVersions(*old) && !splitBesideMaterial && *old == record) {
            if (next.catalogTaskUsageAt) {
                if (auto it = next.catalogTaskUsageAt->find(id); it != next.catalogTaskUsageAt->end())
                    usage.emplace_hint(usage.end(), id, it->second);
            }
            unchanged.push_back(true);
            continue;
        }
        unchanged.push_back(false);

        if (record.pendingOCRSplit && old && old->pendingOCRSplit
            && record.pendingOCRSplit->token == old->pendingOCRSplit->token && splitOutdated(record, *old)) {
            record.pendingOCRSplit.reset();
            if (record.ocrStatus == ocr_status::kSplitReview)
                record.ocrStatus = ocr_status::kNeedsReview;
        }

        if (next.catalogTaskUsageAt) {
            if (auto it = next.catalogTaskUsageAt->find(id); it != next.catalogTaskUsageAt->end())
                usage[id] = it->second;
        }
        if (stamp && CatalogDisplayUsage::changed(record, old)) {
            std::int64_t& value = usage[id];
            value = std::max(value, *stamp);
        }

        if (!record.sourceFieldVersions)
            record.sourceFieldVersions.emplace();
        auto& versions = *record.sourceFieldVersions;
        bumpFieldVersion(versions, "title", record.title, old, old ? &old->title : nullptr);
        bumpFieldVersion(versions, "brief", record.brief, old, old ? &old->brief : nullptr);
        bumpFieldVersion(versions, "size", record.size, old, old ? &old->size : nullptr);
    }
    if (usage.empty())
        next.catalogTaskUsageAt.reset();
    else
        next.catalogTaskUsageAt = std::move(usage);
    return unchanged;
}

AssignmentState TaskStore::readStateFile() const
{
    std::string bytes;
    if (const int rc = readFile(stateFilePath(), bytes); rc != 0)
        throw PosixError(rc, "read", stateFilePath());
    return decodeStateFile(bytes);
}

namespace {

// Whether the file at path holds exactly expected, read in pieces so the usual
// case (the bytes this store wrote) needs no second copy of the state.
bool fileHolds(const std::string& path, const std::string& expected)
{
    UniqueFd fd(retryEintr([&] { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); }));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || static_cast<std::size_t>(st.st_size) != expected.size())
        return false;
    std::string chunk(1 << 20, '\0');
    std::size_t offset = 0;
    while (true) {
        const ssize_t n = retryEintr([&] { return ::read(fd.get(), chunk.data(), chunk.size()); });
        if (n < 0)
            return false;
        if (n == 0)
            return offset == expected.size();
        if (offset + static_cast<std::size_t>(n) > expected.size()
            || std::string_view(chunk.data(), n) != std::string_view(expected).substr(offset, n))
            return false;
        offset += static_cast<std::size_t>(n);
    }
}

} // namespace

void TaskStore::verifyCurrentFile()
{
    const std::string file = stateFilePath();
    if (::access(file.c_str(), F_OK) != 0)
        return;
    if (m_verifiedFile && fileHolds(file, *m_verifiedFile))
        return;
    std::string bytes;
    if (const int rc = readFile(file, bytes); rc != 0)
        throw PosixError(rc, "read", file);
    decodeStateFile(bytes); // throws: a file we cannot read is never overwritten
    m_verifiedFile = std::make_shared<const std::string>(std::move(bytes));
    m_stateIsVerifiedFile = false;
}

// A record equal to its committed counterpart passed validateRecord when it
// was committed, so only changed records are validated again; the catalog
// checks run for every record, since the catalog may have changed.
void TaskStore::checkFinalState(const AssignmentState& final, const std::vector<bool>& reused) const
{
    std::set<std::pair<std::string_view, std::string_view>> materials;
    for (const VeskMaterial& m : final.catalog.materials)
        materials.emplace(m.id, m.projectID);
    std::set<std::string_view> requesters;
    for (const VeskRequester& r : final.catalog.requesters)
        requesters.insert(r.id);

    std::size_t index = 0;
    for (const auto& [id, record] : final.records) {
        if (!reused[index++])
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

void TaskStore::flushNewAttachments(const AssignmentState& final, const std::vector<bool>& reused)
{
    std::size_t index = 0;
    for (const auto& [id, record] : final.records) {
        if (reused[index++])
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

void TaskStore::commitState(AssignmentState next, std::optional<double> activityAt)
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

    if (!m_encoding)
        m_encoding = encodeWithPlaces(m_state);
    RecordTexts texts = prepareRecordTexts(next, m_state, &*m_encoding, &unchanged);
    if (m_state.storeID && m_state.snapshotRevision && texts.sameAsCommitted && encodeStub(next) == m_encoding->stub)
        return;

    next.storeID = m_state.storeID ? m_state.storeID : std::optional<std::string>(newUuid());
    next.snapshotRevision =
        incrementCounter(std::max(m_state.snapshotRevision.value_or(0), next.snapshotRevision.value_or(0)));
    next.schemaVersion = kSchemaVersion;

    verifyCurrentFile();
    checkFinalState(next, texts.reused);
    StateEncoding encoding = assembleEncoding(next, encodeStub(next), texts, std::move(m_spareBytes));
    flushNewAttachments(next, texts.reused);

    auto adopt = [&] {
        auto retired = std::make_shared<AssignmentState>(std::exchange(m_state, std::move(next)));
        m_reclaimer.post([retired = std::move(retired)]() mutable { retired.reset(); });
        texts = RecordTexts{}; // views into the old encoding
        std::optional<StateEncoding> old = std::move(m_encoding);
        m_verifiedFile = encoding.bytes;
        m_encoding = std::move(encoding);
        m_stateIsVerifiedFile = true;
        if (old)
            m_spareBytes = takeBytes(std::move(*old));
    };
    try {
        m_durable->replace(*encoding.bytes, stateFilePath(), m_root);
    } catch (const DurableFiles::Failure& failure) {
        if (failure.replaced()) {
            adopt();
            m_durabilityPending = true;
        }
        throw;
    }
    adopt();
}

void TaskStore::commit(TaskRecord record)
{
    AssignmentState copy = m_state;
    const std::int64_t seq = record.assignment ? record.assignment->captureSeq : 0;
    copy.sequence = std::max(copy.sequence, seq);
    const std::string id = record.id;
    copy.records.insert_or_assign(id, std::move(record));
    commitState(std::move(copy));
}

void TaskStore::confirmDurability()
{
    if (!m_durabilityPending)
        return;
    m_durable->flushBelow(stateFilePath(), m_root, false);
    m_durable->syncParents(m_root, m_root);
    m_durabilityPending = false;
}

TaskRecord TaskStore::currentRecord(const std::string& id)
{
    confirmDurability();
    validateID(id);
    if (!m_state.records.count(id))
        throw TaskStoreError::missingTask(id);
    std::string bytes;
    if (const int rc = readFile(stateFilePath(), bytes); rc != 0)
        throw PosixError(rc, "read", stateFilePath());
    TaskRecord record;
    if (m_stateIsVerifiedFile && m_verifiedFile && *m_verifiedFile == bytes) {
        record = m_state.records.at(id); // the state is exactly this file's decoding
    } else {
        AssignmentState stored = decodeStateFile(bytes);
        auto it = stored.records.find(id);
        if (it == stored.records.end())
            throw TaskStoreError::missingTask(id);
        record = std::move(it->second);
    }
    validateRecord(record);
    return record;
}

void TaskStore::writeRecord(const TaskRecord& record, const std::string& directory) const
{
    validateRecord(record);
    writeFileReplacing(directory + "/" + store_layout::kTaskFile, encodeTaskFile(record));
}

void TaskStore::writeFileReplacing(const std::string& path, std::string_view bytes) const
{
    const DurableWriteResult result = replaceFileDurably(m_durable->calls(), path, bytes, 0644);
    // A file in place whose folder flush failed still stands: the tree or folder
    // flush that follows these writes confirms it.
    if (!result.succeeded() && !result.replaced)
        throw PosixError(result.error, durableStepName(result.step), path);
}

} // namespace corvane
