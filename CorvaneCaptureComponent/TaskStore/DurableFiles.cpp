/*
 * Replaces, removes and flushes files below a root folder so that the changes survive a crash.
 * Most operations first check the path from the item up to the root, then open folders and act on
 * names relative to those descriptors. They share the injected file calls and an optional hook
 * that is told of a step before it happens. Failures are thrown: a refused path as an invalid
 * record, a failed system call as a POSIX error, and a failed step of the replacement itself as
 * Failure.
 */
#include "CorvaneCaptureComponent/TaskStore/DurableFiles.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "platform/Posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace corvane {

// ---- errors ----

namespace {

// "持久化失败（<step>）：<what failed>", or the fixed text once the rename happened.
std::string failureText(const DurableStepError& failure)
{
    // After the rename the target already has its new content, so the text must not read like a
    // failure that left the old file in place.
    if (failure.replaced())
        return durable_text::kReplacedUnconfirmed;
    // The platform's text is "<step name>: <what failed>".
    const std::string_view step = durableStepName(failure.step());
    std::string_view cause = failure.text();
    // The step is already named in the brackets, so "<step>: disk full" shrinks to "disk full". A
    // cause that merely begins with the same letters, without the colon and space, stays whole.
    if (cause.starts_with(step) && cause.substr(step.size()).starts_with(": "))
        cause.remove_prefix(step.size() + 2);
    std::string text = "持久化失败（";
    text += step;
    text += "）：";
    text += cause;
    return text;
}

} // namespace

// Step and errno value carry over unchanged; only the domain and the text are new.
DurableFiles::Failure::Failure(const DurableStepError& failure)
    : DurableStepError(kDurableFilesErrorDomain, failure.step(), failure.error(), failureText(failure))
{
}

// ---- the layer ----

DurableFiles::DurableFiles(FileCalls& calls) : m_calls(calls) {}

// The hook is optional, and calling an empty std::function would throw. If the hook throws, the
// exception passes through here before the step is taken.
void DurableFiles::runHook(Step step, const std::string& path) const
{
    if (beforeStep)
        beforeStep(step, path);
}

// Empty means that nothing has this name. Other failures throw, so a caller cannot mistake an
// unreadable path for an absent one. A link is described itself, not its target.
std::optional<struct stat> DurableFiles::metadata(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return st;
    if (errno == ENOENT)
        return std::nullopt;
    throw PosixError(errno, "lstat", path);
}

// Looks at the item and each folder above it up to the root: /r/a/f, /r/a, then /r. Missing
// entries pass, so a target that does not exist yet can be checked.
void DurableFiles::check(const std::string& item, const std::string& root) const
{
    const std::string itemPath = standardizedFilePath(item);
    const std::string rootPath = standardizedFilePath(root);
    // The loop below relies on this: only from a path at or below the root does climbing to the
    // parent arrive at rootPath and end.
    if (!durable_walk::isAtOrBelow(itemPath, rootPath))
        throw TaskStoreError::invalidRecord(durable_text::kOutsideRoot);
    std::string current = itemPath;
    while (true) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) == 0) {
            const bool folder = S_ISDIR(st.st_mode);
            // The single-link rule applies to files only, as directories normally have a link
            // count above one. Links, sockets and devices fail both tests.
            const bool plainFile = S_ISREG(st.st_mode) && st.st_nlink == 1;
            if (!folder && !plainFile)
                throw TaskStoreError::invalidRecord(durable_text::kUnsafeLink);
        } else if (errno != ENOENT) {
            throw PosixError(errno, "lstat", current);
        }
        if (current == rootPath)
            break;
        current = durable_walk::parentPath(current);
    }
}

void DurableFiles::replace(std::string_view content, const std::string& target, const std::string& root)
{
    const std::string_view pieces[] = {content};
    replace(pieces, target, root);
}

// Writes the pieces to a scratch file beside the target and renames it over the target. Paths are
// checked first, a scratch file left by an earlier run is removed, and the target's kind and
// permissions are read before the replacement starts.
void DurableFiles::replace(std::span<const std::string_view> pieces, const std::string& target,
                           const std::string& root, Replaced* out)
{
    check(target, root);
    const std::string targetPath = standardizedFilePath(target);
    const std::string rootPath = standardizedFilePath(root);
    const std::string folder = durable_walk::parentPath(targetPath);
    const std::string leaf = durable_walk::lastComponent(targetPath);
    const std::string scratch = scratchPath(targetPath);
    // The leaf is used relative to the folder's descriptor, the full path for checks and messages,
    // so both must name the same file.
    const std::string scratchLeaf = leaf + ".tmp";

    // Remove a left-over scratch file (a crash between create and rename).
    check(scratch, root);
    // The later calls in this function go through this descriptor, so they stay in the opened
    // folder even if its path is renamed. It must outlive the replacement, because where holds
    // only the raw number.
    durable_walk::Folder parent = durable_walk::openFolder(m_calls, rootPath, folder);
    if (auto left = durable_walk::statAt(parent.fd.get(), scratchLeaf, scratch)) {
        if (!S_ISREG(left->st_mode))
            throw TaskStoreError::invalidRecord(durable_text::kBadScratch);
        if (m_calls.unlinkAt(parent.fd.get(), scratchLeaf.c_str(), 0) != 0)
            throw PosixError(errno, "unlink", scratch);
        // Syncing the folder makes the removal itself durable before a new scratch file takes the
        // same name.
        runHook(Step::DirectorySync, folder);
        if (m_calls.fsyncDirectory(parent.fd.get()) != 0)
            throw PosixError(errno, "fsync", folder);
    }

    ScratchReplacement where;
    where.folderFd = parent.fd.get();
    where.folderPath = folder;
    where.targetName = leaf;
    where.scratchName = scratchLeaf;
    // An existing file keeps its permission bits: 0100640 gives 0640, and set-ID and sticky bits
    // are dropped. Without an existing file the default mode of ScratchReplacement stands.
    if (auto existing = durable_walk::statAt(parent.fd.get(), leaf, targetPath)) {
        if (!S_ISREG(existing->st_mode))
            throw TaskStoreError::invalidRecord(durable_text::kTargetNotFile);
        where.mode = existing->st_mode & 0777;
    }

    try {
        // The path is checked again just before the rename, and after the hook, so the check also
        // sees anything the hook changed.
        replaceThroughScratch(m_calls, where, pieces, [&](Step step, const std::string& path) {
            runHook(step, path);
            if (step == Step::Rename)
                check(targetPath, rootPath); // a component swapped for a link meanwhile
        }, out);
    } catch (const DurableStepError& failure) {
        throw Failure(failure);
    }
}

// A missing folder or scratch file counts as done and syncs nothing. Otherwise the file is
// unlinked and the folder synced, so that the removal lasts.
void DurableFiles::discardScratch(const std::string& target, const std::string& root)
{
    const std::string targetPath = standardizedFilePath(target);
    const std::string scratch = scratchPath(targetPath);
    check(scratch, root);
    const std::string folder = durable_walk::parentPath(targetPath);
    std::optional<durable_walk::Folder> parent =
        durable_walk::openFolderIfPresent(m_calls, standardizedFilePath(root), folder);
    if (!parent)
        return;
    const std::string scratchLeaf = durable_walk::lastComponent(scratch);
    auto left = durable_walk::statAt(parent->fd.get(), scratchLeaf, scratch);
    if (!left)
        return;
    if (!S_ISREG(left->st_mode))
        throw TaskStoreError::invalidRecord(durable_text::kBadScratch);
    if (m_calls.unlinkAt(parent->fd.get(), scratchLeaf.c_str(), 0) != 0)
        throw PosixError(errno, "unlink", scratch);
    runHook(Step::DirectorySync, folder);
    if (m_calls.fsyncDirectory(parent->fd.get()) != 0)
        throw PosixError(errno, "fsync", folder);
}

void DurableFiles::syncParents(const std::string& folder, const std::string& root)
{
    check(folder, root);
    const std::string rootPath = standardizedFilePath(root);
    durable_walk::Chain chain = durable_walk::openChain(m_calls, rootPath, standardizedFilePath(folder));
    // Deepest first, the root last.
    for (std::size_t i = chain.fds.size(); i-- > 0;) {
        runHook(Step::DirectorySync, chain.paths[i]);
        if (m_calls.fsyncDirectory(chain.fds[i].get()) != 0)
            throw PosixError(errno, "fsync", chain.paths[i]);
    }
}

namespace {

// Works from the bottom up: a folder is synced only after everything listed in it. The first
// failure throws and leaves the rest unsynced. Names are listed once, so an entry removed
// meanwhile ends the walk with an error.
void syncTreeAt(const DurableFiles& files, int dirFd, const std::string& path)
{
    FileCalls& calls = files.calls();
    std::vector<std::string> names = durable_walk::listFolder(dirFd, path);
    for (const std::string& name : names) {
        const std::string entry = path + "/" + name;
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            throw PosixError(errno, "open", entry);
        if (S_ISDIR(st.st_mode)) {
            // The descriptor stays open during the recursion, so the walk holds one per level of
            // nesting.
            UniqueFd child(calls.openAt(dirFd, name.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
            if (!child.valid())
                throw PosixError(errno, "open", entry);
            syncTreeAt(files, child.get(), entry);
            continue;
        }
        // The status was read without following links, so a symbolic link ends here, as does a
        // file with a second hard link.
        if (!S_ISREG(st.st_mode) || st.st_nlink != 1)
            throw TaskStoreError::invalidRecord(durable_text::kUnsafeLink);
        if (files.beforeStep)
            files.beforeStep(DurableFiles::Step::FileSync, entry);
        UniqueFd file(calls.openAt(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
        if (!file.valid())
            throw PosixError(errno, "open", entry);
        // The entry could have been exchanged between fstatat and openAt, so its kind is checked
        // again on the open descriptor.
        durable_walk::requireKind(file.get(), false, entry);
        if (calls.fsyncFile(file.get()) != 0)
            throw PosixError(errno, "fsync", entry);
    }
    if (files.beforeStep)
        files.beforeStep(DurableFiles::Step::DirectorySync, path);
    if (calls.fsyncDirectory(dirFd) != 0)
        throw PosixError(errno, "fsync", path);
}

} // namespace

// Covers the folder and what lies below it. The folders above it, up to the root, are the work of
// syncParents.
void DurableFiles::syncTree(const std::string& folder, const std::string& root)
{
    check(folder, root);
    const std::string folderPath = standardizedFilePath(folder);
    durable_walk::Folder top = durable_walk::openFolder(m_calls, standardizedFilePath(root), folderPath);
    syncTreeAt(*this, top.fd.get(), folderPath);
}

// Takes no root and makes no path check. O_NOFOLLOW guards only the last component, and a relative
// path starts from the working directory. Use flushBelow where the item must lie inside a root.
void DurableFiles::flush(const std::string& item, bool directory)
{
    runHook(directory ? Step::DirectorySync : Step::FileSync, item);
    UniqueFd fd(m_calls.openAt(AT_FDCWD, item.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (!fd.valid())
        throw PosixError(errno, "open", item);
    durable_walk::requireKind(fd.get(), directory, item);
    const int rc = directory ? m_calls.fsyncDirectory(fd.get()) : m_calls.fsyncFile(fd.get());
    if (rc != 0)
        throw PosixError(errno, "fsync", item);
}

void DurableFiles::flushBelow(const std::string& item, const std::string& root, bool directory)
{
    check(item, root);
    const std::string itemPath = standardizedFilePath(item);
    const std::string rootPath = standardizedFilePath(root);
    runHook(directory ? Step::DirectorySync : Step::FileSync, itemPath);
    UniqueFd fd;
    // The root has no parent within the checked tree to open it from, so it is opened directly.
    // Any other item is opened by name through its parent's descriptor.
    if (itemPath == rootPath) {
        fd = durable_walk::openFolder(m_calls, rootPath, rootPath).fd;
    } else {
        durable_walk::Folder parent = durable_walk::openFolder(m_calls, rootPath, durable_walk::parentPath(itemPath));
        const std::string leaf = durable_walk::lastComponent(itemPath);
        fd.reset(m_calls.openAt(parent.fd.get(), leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
        if (!fd.valid())
            throw PosixError(errno, "open", itemPath);
    }
    durable_walk::requireKind(fd.get(), directory, itemPath);
    const int rc = directory ? m_calls.fsyncDirectory(fd.get()) : m_calls.fsyncFile(fd.get());
    if (rc != 0)
        throw PosixError(errno, "fsync", itemPath);
}

} // namespace corvane
