/*
 * Turns a root and a path below it into open descriptors, so that callers act on the folder that
 * was inspected and not on a path looked up again. The path is split into names, and each name is
 * inspected and opened relative to the descriptor of the folder before it. The three opening
 * functions share this walk and differ in what a missing component means: an error, an absent
 * result or an early stop. Removal and listing work from such a descriptor too. No state is kept
 * between calls, and path strings built along the way serve error texts and the chain's labels.
 */
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane::durable_walk {

bool isAtOrBelow(const std::string& item, const std::string& root)
{
    if (item == root)
        return true;
    if (root == "/")
        return !item.empty() && item.front() == '/';
    // The slash test keeps siblings apart: with root "/a/b", "/a/b/c" passes but "/a/bc" does not.
    // The size test also turns away "/a/b/", which names nothing below the root.
    return item.size() > root.size() + 1 && item.compare(0, root.size(), root) == 0 && item[root.size()] == '/';
}

std::vector<std::string> componentsBelow(const std::string& item, const std::string& root)
{
    std::vector<std::string> parts;
    if (item == root)
        return parts;
    // Root "/" already ends in the separator, so names start at index 1; any other root needs one
    // more character skipped. For item "/a/b//c" and root "/a" the scan starts at 3, takes "b",
    // skips the empty piece at 5 and takes "c".
    const std::size_t start = root == "/" ? 1 : root.size() + 1;
    std::size_t begin = start;
    while (begin <= item.size()) {
        std::size_t end = item.find('/', begin);
        if (end == std::string::npos)
            end = item.size();
        if (end > begin)
            parts.push_back(item.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

std::optional<struct stat> statAt(int dirFd, const std::string& name, const std::string& pathForErrors)
{
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return st;
    // Only ENOENT counts as absent. Other errors, such as a denied search permission, must not
    // pass for a missing entry.
    if (errno == ENOENT)
        return std::nullopt;
    throw PosixError(errno, "lstat", pathForErrors);
}

namespace {

UniqueFd openRoot(FileCalls& calls, const std::string& root)
{
    UniqueFd fd(calls.openAt(AT_FDCWD, root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
    if (!fd.valid()) {
        if (errno == ELOOP)
            throw TaskStoreError::invalidRecord(durable_text::kUnsafeLink);
        throw PosixError(errno, "open", root);
    }
    return fd;
}

// Opens one folder component; absent when it does not exist.
std::optional<UniqueFd> openComponent(FileCalls& calls, int dirFd, const std::string& name, const std::string& path)
{
    // The kind is inspected first so that a link and a non-folder each get their own refusal; the
    // open below still carries O_NOFOLLOW because the entry can change in between.
    auto st = statAt(dirFd, name, path);
    if (!st)
        return std::nullopt;
    if (S_ISLNK(st->st_mode))
        throw TaskStoreError::invalidRecord(durable_text::kUnsafeLink);
    if (!S_ISDIR(st->st_mode))
        throw TaskStoreError::invalidRecord(durable_text::kBadKind);
    UniqueFd fd(calls.openAt(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
    if (!fd.valid()) {
        // The folder can vanish between the inspection and the open; that counts as missing, just
        // as if it had never been seen.
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == ELOOP)
            throw TaskStoreError::invalidRecord(durable_text::kUnsafeLink);
        throw PosixError(errno, "open", path);
    }
    return fd;
}

} // namespace

std::optional<Folder> openFolderIfPresent(FileCalls& calls, const std::string& root, const std::string& folder)
{
    UniqueFd fd = openRoot(calls, root);
    std::string path = root;
    for (const std::string& name : componentsBelow(folder, root)) {
        path = path == "/" ? "/" + name : path + "/" + name;
        std::optional<UniqueFd> next = openComponent(calls, fd.get(), name, path);
        if (!next)
            return std::nullopt;
        // The child was opened relative to the old descriptor, so that one can be replaced now;
        // just the deepest folder stays open.
        fd = std::move(*next);
    }
    return Folder{std::move(fd)};
}

Folder openFolder(FileCalls& calls, const std::string& root, const std::string& folder)
{
    UniqueFd fd = openRoot(calls, root);
    std::string path = root;
    for (const std::string& name : componentsBelow(folder, root)) {
        path = path == "/" ? "/" + name : path + "/" + name;
        std::optional<UniqueFd> next = openComponent(calls, fd.get(), name, path);
        if (!next)
            throw PosixError(ENOENT, "open", path);
        fd = std::move(*next);
    }
    return Folder{std::move(fd)};
}

Chain openChain(FileCalls& calls, const std::string& root, const std::string& folder)
{
    Chain chain;
    // The root is pushed before the walk, so the chain is never empty and back() is valid in the
    // loop. Both vectors grow together to keep their indexes paired.
    chain.fds.push_back(openRoot(calls, root));
    chain.paths.push_back(root);
    std::string path = root;
    for (const std::string& name : componentsBelow(folder, root)) {
        path = path == "/" ? "/" + name : path + "/" + name;
        std::optional<UniqueFd> next = openComponent(calls, chain.fds.back().get(), name, path);
        if (!next)
            break; // the rest does not exist either
        chain.fds.push_back(std::move(*next));
        chain.paths.push_back(path);
    }
    return chain;
}

void removeEntryAt(int dirFd, const std::string& name, const std::string& pathForErrors)
{
    const std::optional<struct stat> st = statAt(dirFd, name, pathForErrors);
    if (!st)
        return;
    if (S_ISDIR(st->st_mode)) {
        UniqueFd folder(retryEintr(
            [&] { return ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
        if (!folder.valid())
            throw PosixError(errno, "open", pathForErrors);
        // The names are collected in full before the first removal, so deleting entries cannot
        // disturb the directory read. The folder has to be empty before the unlinkat below can
        // remove it.
        for (const std::string& entry : listFolder(folder.get(), pathForErrors))
            removeEntryAt(folder.get(), entry, pathForErrors + "/" + entry);
    }
    if (::unlinkat(dirFd, name.c_str(), S_ISDIR(st->st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
        throw PosixError(errno, "remove", pathForErrors);
}

std::vector<std::string> listFolder(int dirFd, const std::string& pathForErrors)
{
    // closedir closes the descriptor it was given, so a duplicate is used and the caller's stays
    // open. Both share one read position, hence the rewind before reading.
    const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        throw PosixError(errno, "dup", pathForErrors);
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        const int error = errno;
        ::close(copy);
        throw PosixError(error, "opendir", pathForErrors);
    }
    ::rewinddir(dir);
    std::vector<std::string> names;
    // readdir returns null both at the end and on failure; only errno tells them apart, so it is
    // cleared before each call.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    // Saved at once, since closedir may change errno.
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw PosixError(error, "readdir", pathForErrors);
    return names;
}

void requireKind(int fd, bool directory, const std::string& path)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw PosixError(errno, "fstat", path);
    // A link count above one means the same file is reachable under another name, possibly outside
    // the root, so it is refused.
    const bool ok = directory ? S_ISDIR(st.st_mode) : (S_ISREG(st.st_mode) && st.st_nlink == 1);
    if (!ok)
        throw TaskStoreError::invalidRecord(durable_text::kBadKind);
}

} // namespace corvane::durable_walk
