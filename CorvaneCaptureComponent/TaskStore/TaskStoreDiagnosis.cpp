/*
 * Gathers the evidence of one task's recognition: its stored record, the path of its original
 * attachment and the paths of its result files, newest first. TaskStore::diagnosticSnapshot takes
 * the lock, checks the id and task.json, reads the record and hands it to makeSnapshot, which
 * walks the task's folder. Paths go through requireSafe before they are opened or listed, and one
 * that is refused ends the whole snapshot instead of being skipped.
 */
#include "CorvaneCaptureComponent/TaskStore/OCRDiagnosticSnapshot.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace corvane {
namespace {

// Whether something (a link included) exists at path; other lstat errors throw.
bool existsAt(const std::string& path)
{
    // lstat does not follow links, so a dangling link counts as present and goes on to requireSafe
    // instead of passing for a missing file.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw PosixError(errno, "lstat", path);
}

// "attachments/<plain name>" with no backslash or NUL.
bool wellFormedOriginalPath(const std::string& relativePath)
{
    if (relativePath.find('\\') != std::string::npos || relativePath.find('\0') != std::string::npos)
        return false;
    // Exactly one slash is allowed: "attachments/a.png" passes, "attachments/x/a.png" does not.
    const auto slash = relativePath.find('/');
    if (slash == std::string::npos || relativePath.find('/', slash + 1) != std::string::npos)
        return false;
    const std::string first = relativePath.substr(0, slash);
    const std::string second = relativePath.substr(slash + 1);
    return first == "attachments" && !second.empty() && second != "." && second != "..";
}

std::vector<std::string> visibleEntries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        throw PosixError(errno, "opendir", folder);
    std::vector<std::string> names;
    // readdir returns null both at the end and on failure; only errno tells them apart, so it is
    // cleared before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    // Saved first because closedir may change errno.
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw PosixError(error, "readdir", folder);
    return names;
}

struct Candidate {
    std::string path;
    std::int64_t modifiedNs;
};

} // namespace

OCRDiagnosticSnapshot OCRDiagnostics::makeSnapshot(const TaskRecord& record, const std::string& root)
{
    if (record.id.size() != 36 || !isUuid(record.id))
        throw OCRDiagnosticError::unsafePath();
    const std::string taskFolder = root + "/" + store_layout::kTasks + "/" + record.id;
    requireSafe(taskFolder, root, OCRDiagnostics::PathKind::directory);

    OCRDiagnosticSnapshot snapshot{record, root, std::nullopt, {}};
    if (const TaskAttachment* original = record.originalAttachment()) {
        if (!wellFormedOriginalPath(original->relativePath))
            throw OCRDiagnosticError::unsafePath();
        const std::string file = taskFolder + "/" + original->relativePath;
        requireSafe(file, root, OCRDiagnostics::PathKind::file);
        snapshot.original = file;
    }

    const std::string runs = taskFolder + "/OCR";
    // Without an OCR folder the snapshot is still valid, just with no results.
    if (!existsAt(runs))
        return snapshot;
    requireSafe(runs, root, OCRDiagnostics::PathKind::directory);
    std::vector<Candidate> kept;
    for (const std::string& name : visibleEntries(runs)) {
        // Entries not named by a UUID are passed over, not refused.
        if (name.size() != 36 || !isUuid(name))
            continue;
        const std::string run = runs + "/" + name;
        requireSafe(run, root, OCRDiagnostics::PathKind::directory);
        const std::string candidate = run + "/result.json";
        if (!existsAt(candidate))
            continue;
        requireSafe(candidate, root, OCRDiagnostics::PathKind::file);
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) != 0)
            throw PosixError(errno, "lstat", candidate);
        // A file of exactly kMaxResultBytes is kept; a larger one is left out without an error.
        if (st.st_size > kMaxResultBytes)
            continue;
        // Seconds and fraction become one number: 2 s and 5 ns give 2000000005.
        kept.push_back({candidate, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec});
    }
    // Equal times fall back to the path, descending, so the order does not depend on how readdir
    // lists the folder.
    std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
        if (a.modifiedNs != b.modifiedNs)
            return a.modifiedNs > b.modifiedNs;
        return a.path > b.path;
    });
    for (Candidate& candidate : kept)
        snapshot.results.push_back(std::move(candidate.path));
    return snapshot;
}

OCRDiagnosticSnapshot TaskStore::diagnosticSnapshot(const std::string& id)
{
    // Held until the snapshot is complete, so no other thread can commit through the store between
    // reading the record and listing its files.
    std::lock_guard guard(m_lock);
    validateID(id);
    OCRDiagnostics::requireSafe(m_root + "/" + store_layout::kTasks + "/" + id + "/" + store_layout::kTaskFile, m_root,
                                OCRDiagnostics::PathKind::file);
    const TaskRecord record = currentRecord(id);
    return OCRDiagnostics::makeSnapshot(record, m_root);
}

} // namespace corvane
