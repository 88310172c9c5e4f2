// The one-time requester identity repair of an older store (the requester name
// operations it relies on live in TaskStoreRequester.cpp). Runs inside the constructor, before the store is
// shared; every failure fails the opening, and the next opening tries again.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"
#include "platform/Posix.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// The task's recognition result files ("OCR/<run>/result.json"), newest first.
std::vector<std::string> resultFiles(const std::string& taskFolder)
{
    std::vector<std::string> candidates;
    // A task folder (or its "OCR") that is a link is not listed: it was
    // reported when the store opened, and is never followed.
    for (const std::string& folder : {taskFolder, taskFolder + "/OCR"}) {
        struct stat st {};
        if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return candidates;
    }
    std::error_code error;
    fs::directory_iterator it(taskFolder + "/OCR", error);
    if (error)
        return candidates; // a folder that cannot be listed counts as empty
    for (; it != fs::directory_iterator(); it.increment(error)) {
        const std::string candidate = taskFolder + "/OCR/" + it->path().filename().string() + "/result.json";
        if (::access(candidate.c_str(), F_OK) == 0)
            candidates.push_back(candidate);
    }
    store_order::resultFilesNewestFirst(candidates);
    return candidates;
}

// The result document's prediction when it reads and parses as an object.
std::optional<TaskStore::RequesterPrediction> readResult(const UniqueFd& fd)
{
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = retryEintr([&] { return ::read(fd.get(), buffer, sizeof buffer); });
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return capture_steps::requesterPrediction(bytes);
}

} // namespace

void TaskStore::repairRequesterIdentitiesIfNeeded()
{
    if (m_state.identityRepairVersion && *m_state.identityRepairVersion >= 1)
        return;
    AssignmentState next = m_state;
    const std::vector<const TaskRecord*> ordered = store_order::repairChronology(m_state);

    // Phase 1: requester ids from the recognised names.
    for (const TaskRecord* record : ordered) {
        const CaptureAssignment& assignment = *record->assignment;
        if (assignment.requesterID || assignment.hasLock(assignment_lock::kRequester))
            continue;
        std::optional<bool> reliable;
        const std::vector<std::string> candidates = resultFiles(path(store_layout::kTasks) + "/" + record->id);
        if (!candidates.empty()) {
            const UniqueFd fd = OCRDiagnostics::openSafe(candidates.front(), m_root, OCRDiagnostics::PathKind::file);
            if (std::optional<RequesterPrediction> prediction = readResult(fd))
                reliable = capture_steps::reliableRequester(rules(), record->requester, *prediction);
        }
        if (!reliable)
            reliable = record->requesterNameReliable.value_or(false);
        using Reading = capture_steps::NameReading;
        std::optional<std::string> id = capture_steps::resolveRequester(
            rules(), record->requester, *reliable ? Reading::reliable : Reading::unreliable, next.catalog,
            std::nullopt);
        TaskRecord changed = next.records.at(record->id);
        changed.assignment->requesterID = std::move(id);
        next.records.insert_or_assign(changed.id, std::move(changed));
    }

    // Phase 2: project and material from the relations up to each capture.
    for (const TaskRecord* ordinal : ordered) {
        auto found = next.records.find(ordinal->id);
        if (found == next.records.end() || !found->second.assignment)
            continue;
        TaskRecord record = found->second;
        const CaptureAssignment& assignment = *record.assignment;
        if (!assignment.requesterID || assignment.materialID || assignment.source == assignment_source::kManual
            || assignment.hasLock(assignment_lock::kMaterial) || assignment.hasLock(assignment_lock::kProject))
            continue;
        std::vector<const TaskRecord*> others;
        for (const auto& [id, other] : next.records) {
            if (id != record.id)
                others.push_back(&other);
        }
        std::vector<VeskRelation> relations;
        for (VeskRelation& relation : AssignmentRules::relations(rules(), others, next.catalog)) {
            const bool before = relation.effectiveAt < assignment.capturedAt
                || (relation.effectiveAt == assignment.capturedAt && relation.seq <= assignment.captureSeq);
            if (before)
                relations.push_back(std::move(relation));
        }
        CaptureAssignment resolved = AssignmentRules::resolve(rules(), assignment, next.catalog, relations, "", false);
        if (resolved.projectID) {
            resolved.relationAt = resolved.capturedAt;
            resolved.relationSeq = resolved.captureSeq;
        }
        resolved.revision = incrementCounter(resolved.revision);
        const VeskProject* project = resolved.projectID ? next.catalog.project(*resolved.projectID) : nullptr;
        record.project = project ? project->name : "";
        record.assignment = std::move(resolved);
        next.records.insert_or_assign(record.id, std::move(record));
    }

    // Backup of the file as it was, whether or not anything changed.
    const std::string recovery = path(store_layout::kRecovery);
    // Before creating it: a link in its place would take the backup elsewhere.
    m_durable->check(recovery, m_root);
    fs::create_directories(recovery);
    std::string bytes;
    if (const int rc = readFile(stateFilePath(), bytes, kMaximumStateFileBytes); rc != 0)
        throw PosixError(rc, "read", stateFilePath());
    m_durable->replace(bytes, recovery + "/" + store_layout::kRepairBackupPrefix + newUuid() + ".json", m_root);
    m_durable->syncParents(recovery, m_root);

    next.identityRepairVersion = kIdentityRepairVersion;
    commitState(std::move(next));
}

} // namespace corvane
