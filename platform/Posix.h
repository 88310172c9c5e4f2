#pragma once
// Thin helpers over the POSIX calls the file layers use directly.
// Any thread.

#include "platform/Error.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace corvane {

// The folder part of a path as written ("." without a slash, "/" for the
// root's entries) and its last component; no standardising, no file access.
std::string folderOfPath(const std::string& path);
std::string nameOfPath(const std::string& path);

// Retries a call that failed with EINTR.
template <typename F>
auto retryEintr(F&& call) -> decltype(call()) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

// "<operation> <path>: <strerror(error)>"
std::string errnoMessage(std::string_view operation, std::string_view path, int error);

inline constexpr std::string_view kPosixErrorDomain = "POSIX";

// A failed system call: domain "POSIX", the call's errno as the code, and as
// text a sentence for a person followed by errnoMessage(operation, path, errno).
class PosixError : public Error {
public:
    PosixError(int error, std::string_view operation, std::string_view path);
    // The errno of the failed call.
    int error() const { return code(); }
};

// Owns a file descriptor; closes it (unchecked) when destroyed.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1);
    // Closes and reports the result of close() (0 or errno).
    int close();

private:
    int m_fd = -1;
};

// Writes all bytes, retrying short writes and EINTR. Returns 0 or errno
// (EIO when write() returns 0).
int writeAll(int fd, std::string_view bytes);
// Reads the whole file at path (no links followed) into out, replacing its
// contents. Returns 0, errno on failure (ELOOP for a link), or EFBIG when the
// file is larger than limit; out is empty after a failure.
int readFile(const std::string& path, std::string& out, std::size_t limit = SIZE_MAX);
// The same for the file open at fd, read from its current offset: EFBIG when
// fstat already shows more than limit bytes (nothing is read then) or when the
// read passes limit (a file growing while read, a pipe).
int readAll(int fd, std::string& out, std::size_t limit = SIZE_MAX);

// Opens relative ("a/b/c") below the folder root without following a link
// anywhere below root: each folder on the way with openat(O_DIRECTORY |
// O_NOFOLLOW) from the one above it, the last component with flags |
// O_NOFOLLOW | O_CLOEXEC. root itself is trusted as given. Returns 0 and sets
// out, or errno: ELOOP for a link below root, ENOTDIR for a component before
// the last that is no folder, EINVAL for an empty relative path or an empty,
// "." or ".." component. For joining a path under a root the caller trusts
// and opening it, instead of opening the joined text.
int openBelow(const std::string& root, std::string_view relative, int flags, UniqueFd& out, mode_t mode = 0);
// The same below a folder already open at rootFd.
int openBelowAt(int rootFd, std::string_view relative, int flags, UniqueFd& out, mode_t mode = 0);

// rename that refuses to replace an existing target (renameat2 RENAME_NOREPLACE,
// falling back to link + unlink where the file system refuses the flag).
int renameNoReplace(const std::string& from, const std::string& to);

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t birthSeconds = 0;     // 0 when the file system keeps no birth time
    std::uint32_t birthNanoseconds = 0;
    bool hasBirthTime = false;
};

// statx of path (links not followed when followLinks is false).
std::optional<FileIdentity> fileIdentity(const std::string& path, bool followLinks, int* error = nullptr);
std::optional<FileIdentity> fileIdentity(int fd, int* error = nullptr);

} // namespace corvane
