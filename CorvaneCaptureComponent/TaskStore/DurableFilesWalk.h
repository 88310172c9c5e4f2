#pragma once
// Internal to the durable layer and the store: reaching folders below a root
// through descriptors, one component at a time with O_NOFOLLOW, so that what was
// checked is what is used. Paths given here are already standardized.

#include "CorvaneCaptureComponent/TaskStore/DurableFiles.h"
#include "platform/Posix.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::durable_walk {

bool isAtOrBelow(const std::string& item, const std::string& root);
inline std::string parentPath(const std::string& path) { return folderOfPath(path); }
inline std::string lastComponent(const std::string& path) { return nameOfPath(path); }
// Components of item below root (item must be at or below root).
std::vector<std::string> componentsBelow(const std::string& item, const std::string& root);

struct Folder {
    UniqueFd fd;
};

// Opens folder (at or below root) by walking down from root. A missing
// component throws PosixError(ENOENT); a link throws the unsafe-link refusal; a
// component that is not a folder throws the bad-kind refusal.
Folder openFolder(FileCalls& calls, const std::string& root, const std::string& folder);
// The same, but absent when a component does not exist.
std::optional<Folder> openFolderIfPresent(FileCalls& calls, const std::string& root, const std::string& folder);

// Descriptors of root and of each existing folder on the way down to folder,
// stopping at the first missing one. paths[i] names fds[i].
struct Chain {
    std::vector<UniqueFd> fds;
    std::vector<std::string> paths;
};
Chain openChain(FileCalls& calls, const std::string& root, const std::string& folder);

// fstatat without following a link; absent on ENOENT; other errors throw.
std::optional<struct stat> statAt(int dirFd, const std::string& name, const std::string& pathForErrors);

// Entry names of an open folder (hidden ones included, "." and ".." left out).
std::vector<std::string> listFolder(int dirFd, const std::string& pathForErrors);

// Removes the entry name of an open folder and, for a folder, everything in it,
// reaching each folder with O_NOFOLLOW: a link is removed as a link, never
// followed. A missing entry is nothing to do; other failures throw PosixError.
void removeEntryAt(int dirFd, const std::string& name, const std::string& pathForErrors);

// fstat of fd: a folder when directory, else a regular file with one link;
// otherwise the bad-kind refusal.
void requireKind(int fd, bool directory, const std::string& path);

} // namespace corvane::durable_walk
