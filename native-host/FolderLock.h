#pragma once
// The exclusive lock that keeps a second process off a folder: ".host.lock"
// inside it, created 0600 when missing, never written, locked with a
// non-blocking flock and held while its descriptor stays open (the system
// drops it when the process ends). Main thread.

#include "platform/Posix.h"

#include <string>

namespace corvane {

inline constexpr const char* kFolderLockName = ".host.lock";
// How the two locked folders are called in the user's texts.
inline constexpr const char* kDataFolderSubject = "截图目录";
inline constexpr const char* kIslandFolderSubject = "灵动岛目录";

// Opens and locks ".host.lock" in the folder open at folderFd, following no
// link, close-on-exec (a child holding it would keep the lock alive). Returns
// 0 and sets out, or errno: EWOULDBLOCK when another process holds the lock.
int lockFolderAt(int folderFd, UniqueFd& out);

// The user's text for a lock that could not be taken on the folder called
// subject ("截图目录"): held by another process, or the cause the system gave,
// with the system's detail about lockPath after it.
std::string folderLockFailure(const std::string& subject, int error, const std::string& lockPath);

// The user's text for a folder called subject that could not be made or
// found: the cause errno stands for, in a sentence, with detail (the system's
// own message) after it.
std::string folderFailure(const std::string& subject, int error, const std::string& detail);

// The island folder turned out to be the data folder itself (a data folder
// named like the island's): its own lock holds it, no other process.
inline constexpr const char* kIslandIsDataFolder =
    "灵动岛目录就是截图目录本身（截图目录名为 Island），请给截图目录换一个名称";

} // namespace corvane
